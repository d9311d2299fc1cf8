/* nad_seite.h -- the frame the annex editor pages share (internal to the
** page files): colours, fonts, part headers with their fold buttons, the
** column heading and the core of the row drawer.
**
** Each page file owns one NAD_SEITE and its fold flags at file level; no two
** pages share them. The page is a table of three columns: chapter (light
** band x 4 to 56, text at x 10), parameter (x 56 to 200, text at x 67) and
** explanation (light band x 200 to 382, text at x 206). y is a text's
** baseline, in view-area pixels.
*/
#ifndef NAD_SEITE_H
#define NAD_SEITE_H

/* Colours, fonts and the constant enable flags of one page file. */
typedef struct NAD_SEITE {
    int activ;    /* 1 when the page is editable; every input's activity */
    int spec_bg;  /* colour index of the light bands; 0 while unset */
    int dark_bg;  /* colour index of the part header bands */
    int grey_ci;  /* colour index of grey separator lines */
    int normal;   /* font word of normal text (0x1000) */
    int small;    /* font word of explanations and subscripts (0x1002) */
    int fett;     /* font word of headers (0x1000, bold) */
    int eins;     /* constant 1: enables the fold buttons on read-only pages */
    int null;     /* constant 0: enables inputs that always stay inert */
} NAD_SEITE;

/* Start value of a page file's NAD_SEITE. */
#define NAD_SEITE_START {0, 0, 0, 0, 0, 0, 0, 1, 0}

/* How a page file's row drawer draws its light bands. */
typedef struct NAD_ZEILENART {
    int oben;         /* bands begin this far above y */
    int obenSmall;    /* ... when the row's font is the page's small font */
    int einsWieZwei;  /* 1: height 1 draws and counts as height 2 */
} NAD_ZEILENART;

extern const NAD_ZEILENART NAD_ZEILE_EC2;    /* EN 1992, EN 1996: from y-5 */
extern const NAD_ZEILENART NAD_ZEILE_EC5;    /* EN 1995: from y-10 */
extern const NAD_ZEILENART NAD_ZEILE_EC3_1;  /* EN 1993-1-1: y-10, y-8 small */
extern const NAD_ZEILENART NAD_ZEILE_EC3_8;  /* EN 1993-1-8: from y-10 */

/* Column x positions and the page's right edge. */
#define NAD_X_KAPITEL   10
#define NAD_X_PARAMETER 67
#define NAD_X_ERKL      206
#define NAD_X_RECHTS    382

/* Puts s back to NAD_SEITE_START (colours unset). */
void NadSeite_Reset(NAD_SEITE *s);

/* The start of every fill: on the first fill of the page file the colours
** (light bands RGB 234 255 251, headers 205 254 244, grey 130 130 130) and
** the font words; activ from editable; the area cleared. */
void NadSeite_Beginn(NAD_SEITE *s, int area, int editable);

/* The shared row drawer: with a height above 0, light bands x 4 to 56 and
** x 200 to 382 from y - art->oben (art->obenSmall for the small font) to
** y + height; then each non-empty text (NULL counts as empty) at x 10, 67
** and 206 on y in font, black. Returns y + height; height 0 or less draws
** texts only. With art->einsWieZwei a height of 1 is taken as 2. */
int NadSeite_Zeile(const NAD_SEITE *s, const NAD_ZEILENART *art, int area, int y, int height,
                   const char *kapitel, const char *parameter, const char *erlaeuterung, int font);

/* A part header at yb: the band x 4 to 382 from yb-13 to yb+6 in dark_bg and
** the fold button at x 26, yb with the title in fett, bound to *fold and
** enabled by s->eins (s must stay in place: the button keeps its address). */
void NadSeite_Kopf(NAD_SEITE *s, int area, int yb, const char *titel, int *fold);

/* The column heading of an open part at yb: a spacer row at yLeer of height
** hLeer (most pages: yb+19 and 11), the caption row "Kapitel", "Parameter",
** "Erlaeuterung" at yb+30 of height 30 in fett, and a black line x 4 to 382 at
** yb+36. Returns yb+60, the y of the part's first row. */
int NadSeite_Spalten(const NAD_SEITE *s, const NAD_ZEILENART *art, int area, int yb, int yLeer, int hLeer);

/* The header position of the part that follows a part with its header at
** yb: 30 below the y after its last row (ende) while it is open, 30 below
** its own header when it is folded (offen 0). */
int NadSeite_Naechster(int yb, int offen, int ende);

/* A parameter symbol: the main letters in normal at (x, y), the subscript in
** small at (xIndex, y+2). An empty or NULL subscript adds nothing. */
void NadSeite_Symbol(const NAD_SEITE *s, int area, int x, int y, const char *zeichen, int xIndex,
                     const char *index);

/* Explanation lines in small at x 206: one line at y; two at y-5 and y+6;
** three at y-5, y+6 and y+16 (NULL ends the list). */
void NadSeite_Erklaerung(const NAD_SEITE *s, int area, int y, const char *z1, const char *z2, const char *z3);

/* A float field bound to *wert at (x, y) in format, black, enabled by activ. */
void NadSeite_Wert(NAD_SEITE *s, int area, int x, int y, double *wert, const char *format);

#endif
