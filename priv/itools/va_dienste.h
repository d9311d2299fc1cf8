/* va_dienste.h -- stand-ins for the property-sheet services that the messages,
** message buffers and print-list tables call: the VA_ drawing layer and
** register sheets.
**
** The VA_ layer (va_text.h and its neighbours) fills the real view areas; a
** register sheet here calls each register's refresh callback once and ends as
** cancelled. The busy animation lives in scbusy.h, the bar table and the
** colour lightness in bewehrung.h and psmenue.h. The register dialogs
** replace this file.
*/
#ifndef VA_DIENSTE_H
#define VA_DIENSTE_H

#include "scview.h"   /* the view areas the adders fill */
#include "va_text.h"  /* the value-editor layer the register sheets fill */
#include "va_wert.h"
#include "va_zeichnen.h"

/* ---------------------------------------------------------------------------
** Records
** ------------------------------------------------------------------------- */

/* Register-sheet description. */
typedef struct VA_PS {
    int mode;            /* button layout; the messages use 1 (one button "Weiter") */
    char titel[100];     /* sheet title */
    int hoehe;           /* height of the register areas in pixels (150) */
    int breite;          /* width of the register areas in pixels (200) */
    char helpkey[52];    /* help topic, empty for none */
} VA_PS;

/* Refresh callback of a register: receives the register's view area, fills
** it through the VA_ calls and returns the contents' height. */
typedef int (*VA_REG_REFRESH)(int area);

/* One register of a register sheet. */
typedef struct VA_REG {
    int aktiv;           /* 1 active (default) */
    char name[50];       /* tab label */
    int hslider;         /* horizontal slider (0) */
    int vslider;         /* vertical slider (0) */
    VA_REG_REFRESH refresh;  /* fills the register's view area, or null */
} VA_REG;


/* ---------------------------------------------------------------------------
** Register sheets
** ------------------------------------------------------------------------- */

/* Defaults: mode 0, empty title and help key, height 150, width 200. Returns ps. */
VA_PS *InitVA_PS(VA_PS *ps);
/* Defaults for n registers: active, empty name, no sliders, no callback. */
void InitVA_REG(int n, VA_REG *reg);
/* Runs the sheet: each register with a refresh callback gets a view area
** (made current with VA_Area) and its callback is called once; the areas
** stay (readable) until the next sheet runs, which releases them first. Without a user nothing is confirmed: returns 0 (also for
** n < 1). */
int VA_EditPropertySheetRegister2(VA_PS *ps, int n, VA_REG *reg);

/* The busy animation lives in scbusy.h. */

/* Puts the stand-ins' state back to its start values. */
void VA_DIENSTE_Reset_State(void);

#endif
