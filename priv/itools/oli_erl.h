/* oli_erl.h -- material a report section collects while it is written and
** prints afterwards: symbol explanations, the literature list, nine text
** buffers, and prepared drawings included as graphic blocks.
**
** All lists have fixed capacities (below); an entry beyond them is refused,
** never written past the end. Stored texts are never used as formats again.
*/
#ifndef OLI_ERL_H
#define OLI_ERL_H

#include <stdio.h>

#define OLI_ERL_MAX        75   /* explanations */
#define OLI_ERL_PARAM_LEN  26   /* symbol as passed, 25 characters */
#define OLI_ERL_TEXT_LEN   201  /* text as passed, 200 characters */
#define OLI_ERL_ZEILE_LEN  236  /* finished line, 235 characters */
#define OLI_QUELLEN_MAX    20   /* literature entries */
#define OLI_QUELLE_LEN     201  /* one entry, 200 characters */
#define OLI_TEXTBUFFER_N   9    /* text buffers 0 to 8 */
#define OLI_TEXTBUFFER_ZEILEN 100  /* lines per buffer */
#define OLI_TEXTBUFFER_LEN 300  /* one line, 299 characters */

/* ---- Process-wide state ------------------------------------------------ */
extern char ERLAEUTPARAM[OLI_ERL_MAX][OLI_ERL_PARAM_LEN];  /* symbols as passed */
extern char ERLAEUTTEXT[OLI_ERL_MAX][OLI_ERL_TEXT_LEN];    /* texts as passed */
extern char ERLAEUT[OLI_ERL_MAX][OLI_ERL_ZEILE_LEN];       /* finished lines */
extern int NERL;                                           /* explanations */
extern int NERL_OLD;                                       /* saved count */
extern char QUELLE[OLI_QUELLEN_MAX][OLI_QUELLE_LEN];       /* literature entries */
extern int NQUELLEN;                                       /* literature entries */
extern char TEXT[OLI_TEXTBUFFER_N][OLI_TEXTBUFFER_ZEILEN][OLI_TEXTBUFFER_LEN];
extern int NTEXTZEILEN[OLI_TEXTBUFFER_N];                  /* lines per buffer */
extern int TXTBUFFERMAXTXTLEN[OLI_TEXTBUFFER_N];           /* longest line without markup */
extern int OLIWRT_ERL;                                     /* 0: no explanations */
extern int OLIWRT_QUELLEN;                                 /* 0: no literature list */
extern char OCMPFAD[100];                                  /* folder of included drawings */

/* ---- Explanations ----------------------------------------------------------
** An entry is a symbol and its explanation, finished as "symbol - text". The
** adders return the length of the finished line, or 0 when the symbol (as
** passed) is listed already or the list is full. */

void StartOliErl(void);
int AnzOliErl(void);

/* symbol and text are printf formats taking the further arguments in one
** pass, the symbol's conversions first. Data that may hold a '%' goes in as
** an argument ("%s"). */
int AddOliErl(const char *symbol, const char *text, ...);
/* The symbol is formatted with the text value (a Greek letter code, for
** instance); the text format gets the value too. */
int AddOliErlG(const char *symbol_format, const char *text, const char *value);
/* The symbol format is taken as it stands ("%%" gives "%"); the source is
** entered in the literature list and the text format gets its number. */
int AddOliErlQ(const char *symbol_format, const char *text_format, const char *source);
/* As AddOliErlQ with the symbol formatted with the value. */
int AddOliErlGQ(const char *symbol_format,   /* format of the symbol, with value */
                const char *text_format,     /* format of the text, with the number */
                const char *value,           /* argument of the symbol format */
                const char *source);         /* literature entry */

/* Saves the count; sets it back, dropping the entries added since. */
void StoreOliNerl(void);
void RestoreOliNerl(void);
/* Removes the last n entries (not below none); returns the new count. */
int RMOliErl(int n);

/* The finished lines joined into small lines across the width. Nothing for a
** null stream or no entries; while OLIWRT_ERL is 0 only a move of 0.19 cm. */
void WriteOliErl(FILE *stream);
/* The explanations as a two-column block of small text: symbol, explanation.
** Leaves the column font at 3. Same conditions as WriteOliErl. */
void WriteOliErl2Sp(FILE *stream);

/* ---- Literature ----------------------------------------------------------- */

void StartOliQuellenVerz(void);
/* Number (from 1) of the source in the list: an identical text (after the cut
** to 200 characters) keeps its number, a new one is appended. 0 for null or
** when the list is full. */
int AddOliQuelle(const char *source);
/* The block "Literatur und Normen:" with [n] before each entry; nothing for a
** null stream, an empty list or while OLIWRT_QUELLEN is 0. */
void WriteOliQuellen(FILE *stream);

/* ---- Text buffers (numbers 0 to 8; others are ignored) ---------------------
** A line beginning with "+" continues the item before it. */

void StartOliTextbuffer(unsigned int buffer);
/* Appends a formatted line (cut to 299 characters); a full buffer (100 lines)
** ignores it. */
void AddOliTextbuffer(unsigned int buffer, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
/* The line's text; "?????" for a buffer above 8 or a line not held. */
const char *GetOliTextbuffer(unsigned int buffer, int line);
int AnzLineOliTextbuffer(unsigned int buffer);
/* Writes the buffer: style 1 bullets, 2 numbers (from 0), 3 warnings, 4 small
** lines without a block, any other plain lines. Nothing for a null stream. */
void WriteOliTextbuffer(unsigned int buffer, int style, FILE *stream);
/* The buffer inside a drawn rectangle of width cm (negative: 0.18 cm per
** character of the longest line) and (lines + 0.8) line pitches: lines of
** 0.38 cm in plain lines, or with the S form 0.286 cm in small lines (written
** even while OLIWRT_TEXT_SMALL is 0). The position is stored while the box is
** drawn and restored for the text; with no free slot the text follows below
** the box. Nothing for a null stream. */
void WriteOliTextbufferBoxed(FILE *stream, unsigned int buffer, double width);
void WriteOliTextbufferBoxedS(FILE *stream, unsigned int buffer, double width);

/* ---- Drawings --------------------------------------------------------------
** A prepared drawing file as a graphic block of width x height cm, followed
** by a move up of 0.3 cm. OliOCM takes the file from the stored folder,
** OliOCM_ draws a frame around it. Line breaks in names become blanks. */

void OliSetOCMPfad(const char *path);
void OliOCM(FILE *stream,
            double width,         /* cm */
            double height,        /* cm */
            const char *file);    /* file name inside OCMPFAD */
void OliOCM_(FILE *stream, double width, double height, const char *file);

/* Empties every list and buffer and puts the switches back to 1. */
void OliErl_Reset_State(void);

#endif
