/* oli_text.h -- single text lines of the print list, in-text markup tests,
** comparison lines, the version line and column text.
**
** Markup is the byte 0xCE followed by one letter: r ends every attribute,
** b bold, _ underline, u host mark, s small, / superscript, \ subscript,
** H heading style, t tab, @ anchor. Texts are code page 850.
*/
#ifndef OLI_TEXT_H
#define OLI_TEXT_H

#include <stdio.h>

/* ---- Process-wide state ------------------------------------------------ */
extern int OLITXTZEILE_FONT;            /* font of OliTxtZeile, 7 */
extern int VALUE_SPACE_OPTIMIERUNG;     /* 1 = compact decimal numbers */
extern int OLIWRT_TEXT;                 /* 0 = OliTxtZeile writes nothing */
extern int OLIWRT_TEXT_SMALL;           /* 0 = OliTxtZeileS writes nothing */
extern int OLISPALTEN_FONT;             /* font of column text, 7 */
extern int OLI_SPALTEN_NSP;             /* columns of the open block */
extern int OLI_SPALTEN_ISP;             /* index of the next column, -1 = none */
extern int OLI_SPALTEN_AKTIV;           /* 1 = a column block is open */
extern int OLI_SPALTEN_ABSCHALTEN;      /* 1 = a start came while a block was open */
extern int OLI_SPALTEN_ZUERST_NULLTAB;  /* 1 = the first column starts at the margin */
extern const char OLI_TABULATOR_TEXT[]; /* the tab markup */

/* ---- Markup tests --------------------------------------------------------
** 1 when the attribute markup is open at pos inside text: its last occurrence
** before pos comes after the last end markup before pos. 0 otherwise, also
** for null arguments. */
int OliTxtPosAtribut(const char *text, const char *markup, const char *pos);
int OliTxtPosTief(const char *text, const char *pos);          /* subscript */
int OliTxtPosHoch(const char *text, const char *pos);          /* superscript */
int OliTxtPosUnterstreichen(const char *text, const char *pos);
int OliTxtPosFett(const char *text, const char *pos);
int OliTxtPosKlein(const char *text, const char *pos);

/* ---- Text lines ----------------------------------------------------------
** Each writes one paragraph block (a small table block for hosts up to
** version 334) and writes nothing for a null stream. Texts are formatted with
** printf rules and cut to 254 characters; in the paragraph form a doubled
** percent sign of the formatted text is written as one. */

/* A line in OLITXTZEILE_FONT, with number compaction when switched on and the
** exponent bytes 0xFD and 0xFA turned into superscript markup. */
void OliTxtZeile(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
/* A small line (font 3), skipped when OLIWRT_TEXT_SMALL is 0. Returns the
** result of the paragraph end (0 or -1), 0 when nothing was to be written. */
int OliTxtZeileS(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
/* A small line written even when OLIWRT_TEXT_SMALL is 0. */
void OliTxtZeileSExplizit(FILE *stream, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
/* A bold line (font 5). */
void OliTxtZeileB(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
/* OliTxtZeile of text; when ok is 0 a warning mark right of the text width. */
void OliTxtZeileCheck(FILE *stream, const char *text, int ok);
/* A line with one tab stop at position cm; the tab list is cleared and the
** paragraph ended afterwards. Returns the paragraph end's result (0 or -1),
** -1 for a null stream. */
int OliTxtTabZeile(FILE *stream, double position, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

void OliTxtZeileFont(int font);
int OliTxtZeileGetFont(void);
void OliTxtValSpaceOpt(int on);
int OliTxtValSpaceOptStatus(void);

/* The version line of a program, about 1 cm right of the text width, or its
** name in capitals with " Version: ???" when it has no version text. */
void OliVersionsnummer(FILE *stream, const char *program);

/* ---- Comparison lines ----------------------------------------------------
** op is one of "<=", "=<", ">=", "=>", "<", ">"; it is judged on a - b rounded
** to n decimals. Any other op counts as not holding. */

/* Writes "a <sign> b" with n decimals into out and, when a op b does not hold,
** the conclusion "name = b". Returns out. out must hold the two numbers, the
** name and 16 bytes more. */
char *OliTxtCmp(const char *name, double a, const char *op, double b, int n, char *out);
/* Writes the comparison line "prefix a <sign> b middle tail" and, when the
** condition fails and a fail text is given, the warning mark. Returns 1 when
** a op b holds, else 0 (also for a null stream). Null texts count as empty. */
int OliTxtZeileCmp(FILE *stream,
                   const char *prefix,     /* text before the comparison */
                   double a,               /* left value */
                   const char *op,         /* condition */
                   double b,               /* right value */
                   int n,                  /* decimals */
                   const char *middle,     /* text after the comparison */
                   const char *ok_text,    /* tail when the condition holds */
                   const char *fail_text); /* tail (bold) when it fails */

/* ---- Columns -------------------------------------------------------------
** A block of n columns whose cells begin at tab positions in cm; the block's
** paragraph stays open from cell to cell until OliSpaltenEnde. */
void OliSpaltenTxtFont(int font);
int OliSpaltenTxtGetFont(void);
void OliSpaltenStart(int n, const double *positions);
void Oli2SpaltenStart(double p0, double p1);
void Oli3SpaltenStart(double p0, double p1, double p2);
/* The next cell; the line ends after the last column of a row. */
void OliSpaltenTxt(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
/* Ends the block and its paragraph. */
void OliSpaltenEnde(FILE *stream);

/* Puts the text-line and column state back to its start value and frees the
** text-line buffer. */
void OliText_Reset_State(void);

#endif
