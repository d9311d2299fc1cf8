/* oli_ueberschrift.h -- numbered headings of the print list (levels 1 to 6,
** level 0 for run-in headings) with bookmarks for the viewer's contents.
**
** After a numbered heading the left margin stands at the heading's text column
** (in cm), so that the following text lines up with it.
*/
#ifndef OLI_UEBERSCHRIFT_H
#define OLI_UEBERSCHRIFT_H

#include <stdio.h>

#define OLI_UE_EBENEN 6 /* deepest heading level */

/* ---- Process-wide state ------------------------------------------------ */
extern int NR[OLI_UE_EBENEN];           /* current number of levels 1 to 6 */
extern int MAXE;                        /* levels in the number column, at most 6 */
extern int ZIFFERBREITE[OLI_UE_EBENEN]; /* digit width per level */
extern double DHN[OLI_UE_EBENEN];       /* width of each level's number part, cm */
extern int KEINENR;                     /* 1 = headings without numbers */
extern int TEXTLINKS;                   /* 1 = text one blank after the number */
extern int MAXEBOOK;                    /* deepest level with a bookmark */
extern int MAXEBLOCK;                   /* deepest level that opens a bookmark group */
extern int LAST_BOOKMARK_E;             /* level of the last group opened, -1 = none */
extern char LAST_UE_NUMMER[100];        /* number string of the last numbered heading */

/* Starts a numbering: all numbers 0, levels (at most 6) in the number column,
** the digit width for every level; flags bit 0 = text after the number, bit 1
** = no numbers. */
void OliUeberschriftStart(int levels, int digit_width, unsigned int flags);
void OliUeberschriftSetNummerierungOff(void);
void OliUeberschriftSetNummerierungOn(void);
/* Copies MAXE digit widths (when MAXE > 0) and recomputes the number widths. */
void OliUeberschrifteSetZiffernbreite(const int *widths);
void OliUeberschriftSetBookmarkEbene(int level);
void OliUeberschriftSetBookmarkMaxBlockEbene(int level);

/* Numbers by level; the level is clamped to 1..6. SetNr and Inc return the
** clamped level. */
int OliUeberschriftGetNr(int level);
int OlieUberschriftSetNr(int level, int nr);
int OliUeberschriftInc(int level);
/* Number string of the last numbered heading ("???" before the first). */
const char *OliUberschrift_LetzteNummerierung(void);

/* Headings; nothing happens for a null stream or a negative level, levels
** above 6 are written as level 6. The text is formatted with printf rules and
** cut to 254 characters. OliUeberschrift opens and closes bookmark groups,
** _No_Bookmark sets no bookmark, BMT sets the bookmark code given. */
void OliUeberschrift(FILE *stream, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
void OliUeberschrift_No_Bookmark(FILE *stream, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
void OliUeberschriftBMT(FILE *stream, int level, int code, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
/* Closes the open bookmark groups. */
void OliUeberschriftEnde(FILE *stream);

/* Puts the numbering state back to its start value. */
void OliUeberschrift_Reset_State(void);

#endif
