/* va_dienste.h -- stand-ins for the property-sheet services that the messages,
** message buffers and print-list tables call: view areas, the VA_ drawing
** layer and register sheets.
**
** There are no property sheets on this platform: a view area here only keeps
** a list of what was added to it (for the tests), a register sheet calls each
** register's refresh callback once and ends as cancelled. The bar table and the colour
** lightness live in bewehrung.h and psmenue.h. Text widths are 7 pixels per
** visible character. The full property-sheet library replaces this file.
*/
#ifndef VA_DIENSTE_H
#define VA_DIENSTE_H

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
** Scrollable view areas (indices 0..19)
** ------------------------------------------------------------------------- */

#define VA_NAREA    20
#define VA_NELEMENT 100   /* elements kept per area; further ones are counted only */
#define VA_ELTEXT   128   /* characters kept of an element's text */

/* Element kinds kept by a view area. */
#define VA_EL_TEXT      1
#define VA_EL_TEXTB     2
#define VA_EL_RECHTECK  3
#define VA_EL_RECHTFILL 4
#define VA_EL_LOGBUT    5

typedef struct VA_ELEMENT {
    int kind;              /* VA_EL_... */
    int x, y;              /* position (texts, buttons) or first corner */
    int x2, y2;            /* second corner of rectangles */
    int font;              /* font word in force */
    int fgc, bgc;          /* colours in force */
    int aktiv;             /* the activity flag's value (1 when none was given) */
    char text[VA_ELTEXT];  /* the text, cut to VA_ELTEXT - 1 characters */
} VA_ELEMENT;

/* A new view area on the current sheet; returns its index, -1 when all 20 are
** in use. */
int Add_Scrollable_View_Area(int x1, int y1, int x2, int y2, int hslider, int vslider);
void Set_Scrollable_View_Area_BackgroundColor(int area, int ci);
/* Removes the area's elements; the area stays. */
void Clear_Scrollable_View_Area(int area);
/* Releases the area; its elements stay readable until the slot is reused. */
void Free_Scrollable_View_Area(int area);
/* Redraws the area (nothing to draw here); returns 0. */
int Refresh_Scrollable_View_Area(int area);
void Set_ActivState_of_Scrollable_View_Area(int area, int state);

/* Number of elements added to the area since it was created or cleared (also
** those beyond VA_NELEMENT), and element i of them (null when not kept). */
int VA_ElementCount(int area);
const VA_ELEMENT *VA_Element(int area, int i);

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

/* Adds the text at (x, y) (greyed when *aktiv is 0; aktiv may be null);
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
/* Rectangle outline in the foreground colour; filled in the background. */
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
** (made current with VA_Area) and its callback is called once; the areas are
** then released. Without a user nothing is confirmed: returns 0 (also for
** n < 1). */
int VA_EditPropertySheetRegister2(VA_PS *ps, int n, VA_REG *reg);

/* The busy animation lives in scbusy.h. */

/* Puts the stand-ins' state back to its start values. */
void VA_DIENSTE_Reset_State(void);

#endif
