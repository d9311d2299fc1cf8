/* va_dienste.h -- stand-ins for the property-sheet services that the messages,
** message buffers and print-list tables call: the VA_ drawing layer, register
** sheets and the busy animation.
**
** The VA_ adders put their elements into the real view areas (scview.h); a
** register sheet here calls each register's refresh callback once and ends as
** cancelled, and the busy animation only sets and clears its flag. The bar
** table and the colour lightness live in bewehrung.h and psmenue.h. Text
** widths are 7 pixels per visible character. The full value-editor layer
** replaces this file.
*/
#ifndef VA_DIENSTE_H
#define VA_DIENSTE_H

#include "scview.h"   /* the view areas the adders fill */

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
** The VA_ drawing layer on the current view area
** ------------------------------------------------------------------------- */

/* Makes area current and resets font (4096), foreground (BLACK_CI) and
** background (WHITE_CI). While no area is current the adders add nothing. */
void VA_Area(int area);
/* Font word: 4096 plain, 4098 the second style, 0x10000 added for bold. */
void VA_Fnt(int font);
void VA_Fgc(int ci);
void VA_Bgc(int ci);
int VA_GetFgc(void);

/* Text width in pixels in the font (7 per visible character; markup spans
** count as the view area draws them). */
int VATxtPixLen(const char *text, int font);

/* Adds the text at (x, y) (in the grey of RGB 198, 195, 198 when *aktiv is
** 0; aktiv may be null);
** returns its width: p + 3 (p + 5 in a styled font) for a visible width
** p > 0, else 0 (2 in a styled font). */
int VA_Text(int x, int y, const char *text, int *aktiv);
/* As VA_Text in bold; returns p + 5, or 2 for an empty text. */
int VA_TextB(int x, int y, const char *text, int *aktiv);
/* Aligned text: vmode 0 moves it down 9 pixels, 4 down 5; align 1 ends it
** at x, 4 centres it on x, else it begins at x. Returns its width. */
int VA_TextAlign(int x, int y, const char *text, int vmode, int align, int *aktiv);
/* Check button with its label toggling *value; returns its width. */
int VA_LogBut(int x, int y, const char *text, int *value, int *aktiv);
/* Rectangle outline (four lines) in the foreground colour; filled in the
** background colour. */
void VA_Rechteck(double x1, double y1, double x2, double y2);
void VA_RechteckFill(double x1, double y1, double x2, double y2);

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

/* ---------------------------------------------------------------------------
** Colours and busy animation
** ------------------------------------------------------------------------- */

/* 1 while the busy animation runs. */
extern int BUSY_ANIMATION_FLAG;
/* Starts the busy animation at the screen position (negative: the middle of
** the screen); returns 0. */
int Start_BusyAnimation(int x, int y);
/* Stops it; nothing when none runs. */
void Stop_BusyAnimation(void);

/* Puts the stand-ins' state back to its start values. */
void VA_DIENSTE_Reset_State(void);

#endif
