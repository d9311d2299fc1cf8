/* oli_layout.h -- page layout of the print list: text width, vertical moves and
** reservations, stored vertical positions, text margins, characters per line,
** and short comparison texts for the report.
**
** All lengths are in cm on paper. Vertical positioning itself is done by the
** host layout library; this family keeps width, margins and slot occupancy.
*/
#ifndef OLI_LAYOUT_H
#define OLI_LAYOUT_H

#include <stdio.h>

#define OLI_ZEILE_CM       0.38   /* pitch of a text line */
#define OLI_ZEILE_KLEIN_CM 0.286  /* pitch of a small-font line */
#define OLI_YPOS_SLOTS     10     /* number of stored-position slots */

/* ---- Process-wide state ------------------------------------------------ */
extern double OLI_BREITE_CM;           /* text width, 17 cm */
extern float LINKERRAND;               /* current left text margin */
extern float RECHTERRAND;              /* current right text margin */
extern int OLIYPOS[OLI_YPOS_SLOTS];    /* 1 = a position is stored under the slot */

/* ---- Width and line geometry ------------------------------------------- */
double OliDarstellungsbreite(void);
void OliSetDarstellungsbreite(double cm);
/* Characters that fit between the left margin and the text width in the font
** (host font numbers 0 to 10, any other counts like font 4). */
int OliMaxZeichenZeileFnt(int font);
/* The same for the current font of the text lines. */
int OliMaxZeichenZeile(void);

/* ---- Vertical position (nothing happens for a null stream) ------------- */
/* Moves by lines text lines; negative moves up. */
void OliLinePos(FILE *stream, double lines);
/* Moves by cm; negative moves up. */
void OliSetYPosCM(FILE *stream, double cm);
/* Continues below the lowest point written since the last stored position. */
void OliSetMaxYPos(FILE *stream);
/* Keeps the following lines text lines (small lines) together on one page. */
void OliLineReserve(FILE *stream, double lines);
void OliLineReserveS(FILE *stream, double lines);

/* ---- Stored positions -------------------------------------------------- */
/* Stores the current position in the first free slot. Returns the slot 0..9,
** or -1 for a null stream or when all slots are taken (with a console line). */
int OliStoreYPos(FILE *stream);
/* Returns to the position of an occupied slot and frees it; a free slot is
** only marked free. Nothing happens for a null stream or a slot above 9. */
void OliRestoreYPos(FILE *stream, unsigned int slot);
/* Returns to the position of an occupied slot and keeps it occupied. Returns
** the host call's result; 0 for a free slot, a slot above 9 or a null stream. */
int OliRestoreYPos2(FILE *stream, unsigned int slot);
/* Frees one slot (0 to 9) without moving; other values are ignored. */
void OliClrYpos(int slot);
void OliClrAllYpos(void);

/* ---- Margins ----------------------------------------------------------- */
/* Store the margin and hand both margins to the host. */
void OliSetLinkenRand(FILE *stream, double cm);
void OliSetRechtenRand(FILE *stream, double cm);
double OliGetLinkenRand(void);
double OliGetRechtenRand(void);

/* ---- Comparison texts -------------------------------------------------- */
/* '=' when a - b rounds to 0 with n decimals, else '<' or '>'. */
char CmpSign(double a, double b, int n);
/* As CmpSign, but the approximately-equal sign (0xF7) when a and b differ by
** less than the relative tolerance tol. */
char CmpSignTol(double a, double b, int n, double tol);
/* "a <sign> b" with n decimals and the unit (may be null), followed by a
** conclusion "name = value" chosen by mode when name is not null. The text
** lies in a static buffer of 200 bytes that the next call overwrites; a longer
** text is cut. */
const char *CmpTxtMode(double a,          /* left value */
                       double b,          /* right value */
                       int n,             /* decimals */
                       double tol,        /* relative tolerance of the sign */
                       int mode,          /* which conclusion, 2, 3, 4 or other */
                       const char *name,  /* name in the conclusion, or null */
                       const char *unit); /* unit after each number, or null */
/* Length of s without trailing blanks; 0 for null, empty or all blanks. */
int StrLenOB(const char *s);

/* Puts the layout state back to its start value. */
void OliLayout_Reset_State(void);

#endif
