/* va_wert.h -- value fields in the current view area bound to the caller's
** variables: numbers with format, scale factor and limits, integers edited as
** numbers, texts, string lists, check and alternative buttons.
**
** Each adder returns the pixels it used (0 without a current area) and makes
** the field's rectangle the target of a following VA_RollOverAddComment.
** Activity ints: 1 editable, -1 shown only (lighter text on light grey for
** numbers and lists), 0 grey; a null pointer counts as 1.
**
** Scaled numbers and integers belong to the innermost register dialog
** (va_ebene.h): the factor is applied to the caller's number once, when the
** field is first added in the dialog, and divided back when it ends.
*/
#ifndef VA_WERT_H
#define VA_WERT_H

#define VA_NWERTE 100   /* entries of each value table; 99 are used */

/* A scaled number, an integer field and a limited number of a dialog level. */
typedef struct VA_FFL {
    double *zahl;     /* the caller's number */
    double faktor;    /* display scale */
} VA_FFL;
typedef struct VA_INTL {
    int *wert;        /* the caller's integer */
    double kopie;     /* the working copy the field edits */
} VA_INTL;
typedef struct VA_FMM {
    double *zahl;
    double min, max;
} VA_FMM;

/* ---------------------------------------------------------------------------
** Process-wide state: the tables with their per-level counts
** ------------------------------------------------------------------------- */

extern VA_FFL FFL[VA_NWERTE];
extern int NFL;
extern int DNFL[5];
extern VA_INTL INTL[VA_NWERTE];
extern int NINT;
extern int DNINT[5];
extern VA_FMM FMM[VA_NWERTE];
extern int NFMM;
extern int DNFMM[5];

/* ---------------------------------------------------------------------------
** Numbers
** ------------------------------------------------------------------------- */

/* A number field of width characters with decimals digits; returns
** width * 8 + 15 (0 for width < 1). A factor other than 1 scales the caller's
** number in place on its first addition in the dialog. Outside a dialog, or
** with 99 scaled numbers registered, a scaled field is refused: nothing is
** scaled or added, one console line, the width is still returned. */
int VA_FloatF(int x, int y, double *number, double factor, int width, int decimals, int *aktiv);
int VA_Float(int x, int y, double *number, int width, int decimals, int *aktiv);
/* With the foreground colour colour for this field only. */
int VA_FloatC(int x, int y, double *number, int width, int decimals, int colour, int *aktiv);
/* Label, 3 pixels, the field, 3 pixels, unit (empty texts left out with their
** gap); returns the total width. The Ix form writes the label with an index
** and passes the factor on. */
int VA_TxtFloatTxt(int x, int y, const char *label, double *number, int width, int decimals,
                   const char *unit, int *aktiv);
int VA_TxtIxFloatFTxt(int x, int y, const char *label, const char *index, double *number,
                      double factor, int width, int decimals, const char *unit, int *aktiv);
/* VA_FloatF, then with a name a hint when the shown value rounded to the
** decimals lies above maximum or below minimum; the value is clamped to the
** limits in every case. */
int VA_FloatFMM(int x, int y, double *number, double factor, int width, int decimals,
                double minimum, double maximum, const char *name, int *aktiv);
/* Police of limited numbers (a float field's police callback): sets the
** number to the limits of its entry among the current level's limited
** numbers. Returns 0 (the view area does not use the result). */
int _FloatMM_Police(double *number);
/* Registers a limited number for the current level (once); returns 1 when it
** is registered, 0 when refused (no dialog or table full). */
int VA_FMM_Eintragen(double *number, double minimum, double maximum);

/* ---------------------------------------------------------------------------
** Integers
** ------------------------------------------------------------------------- */

/* An integer edited as a number in its working copy; the integer gets the
** copy rounded half away from zero at every call and when the dialog ends.
** Refused like a scaled number. Returns width * 8 + 15. */
int VA_Int(int x, int y, int *integer, int width, int *aktiv);
/* As VA_Int; the copy is then clamped to the limits. */
int VA_IntMM(int x, int y, int *integer, int width, int minimum, int maximum, int *aktiv);
/* Sets a registered integer and its copy to value. */
void VA_Int_Update(int *integer, int value);
/* The integer's value when registered, else -99999999. */
int VA_Int_Getvalue(int *integer);

/* ---------------------------------------------------------------------------
** Texts and lists
** ------------------------------------------------------------------------- */

/* Edits the buffer in place up to its current length; returns p + 16 for a
** width p > 0 in the fixed font, else 13. */
int VA_EditText(int x, int y, char *buffer, int reserved, int *aktiv);
/* First pads the buffer with blanks or cuts it to exactly length characters
** (at most 266; the buffer holds length + 1 bytes), then as VA_EditText. */
int VA_EditTextKonstLen(int x, int y, char *buffer, int length, int *aktiv);
/* As VA_EditTextKonstLen with the larger of length and visible, showing
** visible characters; returns visible * 8 + 19. */
int VA_EditTextViewLen(int x, int y, char *buffer, int length, int visible, int *aktiv);
/* A list of count texts stride bytes apart from first, item colours from
** colours (null: the text colour), *index the chosen one. Returns 33 + 8 c,
** c the widest text width / 8; 0 for count < 1 or stride < 2. The item
** array is released with the area's elements. */
int VA_StrLst(int x, int y, const char *first, const int *colours, int stride, int count,
              int *index, int *aktiv);
/* The width VA_StrLst would use in font; 33 for count 0. */
int VA_StrLstDX(const char *first, int stride, int count, int font);

/* ---------------------------------------------------------------------------
** Buttons
** ------------------------------------------------------------------------- */

/* Check button toggling *value; returns 13 for an empty label, else p + 23
** (+ 2 in a styled font), 20 (22) for p = 0. */
int VA_LogBut(int x, int y, const char *label, int *value, int *aktiv);
/* Alternative button setting *chosen to value; returns 13 for an empty or
** missing label, else p + s + 23, s + 20 for p = 0. */
int VA_AltBut(int x, int y, const char *label, int value, int *chosen, int *aktiv);

/* Empties the tables and sets NPS to 0. */
void VA_WERT_Reset_State(void);

#endif
