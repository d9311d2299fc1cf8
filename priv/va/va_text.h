/* va_text.h -- the value-editor layer's state and its text elements.
**
** A page of a property-sheet dialog is written as a sequence of calls: each
** places one element into the current view area with the current font and
** colours and returns the pixels it used, so that the caller can lay a line
** out from left to right. x, y is a text's baseline start in area pixels.
** While no area is current (VA_Area with a negative index) every adder adds
** nothing and returns 0. Activity ints are the caller's: 0 draws grey, any
** other value (or a null pointer) in the foreground colour.
**
** Font codes: 4096 the standard font, 4098 the index font, 0 the fixed font;
** 0x10000 bold, 0x20000 and 0x40000 the two shadow styles ("style bits").
** Text width W of a text in a font: p + s + 3 for a markup-aware pixel length
** p > 0, else s, with s = 2 when the font has a style bit, else 0.
*/
#ifndef VA_TEXT_H
#define VA_TEXT_H

/* Activity ints handed to view-area elements: always 1 and always 0. */
extern int _active;
extern int _inactive;

/* ---------------------------------------------------------------------------
** State
** ------------------------------------------------------------------------- */

/* Makes area current for a fresh page: comments and roll-over buttons
** forgotten, font 4096, foreground black, background white, and the comment
** origin of its area-info entry (-1000, -1000 when it has none). */
void VA_Area(int area);
int VA_GetArea(void);
int VA_GetFnt(void);
int VA_GetFgc(void);
int VA_GetBgc(void);
void VA_Fnt(int font);
void VA_Fgc(int colour);
void VA_Bgc(int colour);

/* Colour indices by column of value fields (FCI) and texts (TCI). The
** defaults are set when a table's first entry is still unset. An index above
** 2 stores into entry 2; a negative index is ignored. */
void VASetDefaultCIs(void);
void VASetTCI(int index, int colour);
void VASetFCI(int index, int colour);
/* Entry 2 for x >= margin + 2 step, entry 1 for x >= margin + step, else 0. */
int VAGetTCI(double x);
int VAGetFCI(double x);

/* Column tabulator: margin 10 and step 20 pixels by default. */
void VASetDefaultXAbstaende(void);
void VASetXRand(double margin);
void VASetXTabulator(double step);
/* column * step + margin, truncated towards zero. */
int VA_xt(double column);

/* Text width W of the text in the font (see above). */
int VATxtPixLen(const char *text, int font);
/* Does nothing. */
void VA_Textbox(void);

/* ---------------------------------------------------------------------------
** Text elements; each returns the pixels used
** ------------------------------------------------------------------------- */

/* The text; returns W. */
int VA_Text(int x, int y, const char *text, int *aktiv);
/* The formatted text (cut to 255 characters), always active; returns W. */
int VA_TextActive(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
/* In style 2 (shadow); returns p + 5 for p > 0, else 2 (p measured without
** style bits). */
int VA_TextB(int x, int y, const char *text, int *aktiv);
int VA_TextBActive(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
/* In the font + 2 (the smaller one); returns W without style bits + 2. */
int VA_TextS(int x, int y, const char *text, int *aktiv);
/* Aligned text: alignment 1 ends it at x, 4 centres it on x; baseline mode
** 0 moves it 9 pixels down, 4 moves it 5 down. Returns W. */
int VA_TextAlign(int x, int y, const char *text, int vmode, int align, int *aktiv);
/* Centred in the current area; returns W. VA_TextBZentriert is the same. */
int VA_TextZentriert(int y, const char *text, int *aktiv);
int VA_TextBZentriert(int y, const char *text, int *aktiv);
/* The text and, while active, a selectable area over it that stores value
** into *target when clicked. Returns W. */
int VA_TextLink(int x, int y, const char *text, int value, int *target, int *aktiv);
/* Text in the standard font with an index text in the index font behind it
** (bold when the current font is bold; VA_TextIndexB always bold). */
int VA_TextIndex(int x, int y, const char *text, const char *index, int *aktiv);
int VA_TextIndexB(int x, int y, const char *text, const char *index, int *aktiv);
/* Text with a lower and an upper index. */
int VA_TextIndexUO(int x, int y, const char *text, const char *lower, const char *upper, int *aktiv);
/* Text with index, aligned as VA_TextAlign. */
int VA_TextAlignIndex(int x, int y, const char *text, const char *index, int vmode, int align, int *aktiv);
/* Underlined text; returns W + 4. */
int VA_Text_(int x, int y, const char *text, int *aktiv);
/* Text on a filled rectangle in the background colour; returns W + 6. */
int VA_TextU(int x, int y, const char *text, int *aktiv);
/* As VA_TextU in style 2; returns p + 11 for p > 0, else 8. */
int VA_TextUB(int x, int y, const char *text, int *aktiv);

/* Puts the layer's state (area, font, colours, column tables, tabulator,
** transform, buttons and comments) back to its start values. */
void VA_Reset_State(void);

#endif
