/* boden_seiten_intern.h -- what the safety-factor pages of the three editions
** share: the state of a page's restore link, the page frame, the column
** heads and the factor rows. Internal to this library.
*/
#ifndef BODEN_SEITEN_INTERN_H
#define BODEN_SEITEN_INTERN_H

/* The value that a click on a restore link stores into its page's response.
** A fixed marker: an address would not fit the int the link stores. */
#define BODEN_SEITE_SETSTANDARD 1

/* The process-wide state of one partial-factor page. */
typedef struct BODEN_SEITE_ZUSTAND {
    int active;                  /* always 1: every text and field is active */
    int inactive;                /* always 0: the restore link not offered */
    int setstandard;             /* BODEN_SEITE_SETSTANDARD, stored by the link */
    int response;                /* target of the link; examined and cleared
                                 ** at the start of every drawing */
    int *activety_setstandard;   /* &active or &inactive: the link's state in
                                 ** the last drawing */
} BODEN_SEITE_ZUSTAND;

/* One state per page, and the activity int of the 1976 page (always 1). */
extern BODEN_SEITE_ZUSTAND BODEN_SEITE_2010_E;
extern BODEN_SEITE_ZUSTAND BODEN_SEITE_2010_R;
extern BODEN_SEITE_ZUSTAND BODEN_SEITE_2005_E;
extern BODEN_SEITE_ZUSTAND BODEN_SEITE_2005_R;
extern int BODEN_SEITE_ETA_active;

/* 1 when the page's restore link was clicked since its last drawing, else 0;
** response is cleared either way. */
int Boden_Seite_Angeklickt(BODEN_SEITE_ZUSTAND *s);

/* Where a partial-factor page puts its frame; positions are offsets from
** the page origin. */
typedef struct BODEN_SEITE_RAHMEN {
    const char *titel;          /* heading on the grey band */
    int xTitel;
    int xLink;                  /* the restore link at y + 28 */
    const char *quelle;         /* caption citing the table, at y + 38 */
    int xQuelle;
    const char *kopf;           /* head of the label column */
    const char *const *aKopf;   /* heads of the factor columns */
    int nSpalten;               /* 3 load cases or 4 design situations */
} BODEN_SEITE_RAHMEN;

/* The frame of a partial-factor page: heading, restore link and caption
** (grey and without click area while standard is non-zero, else dark blue),
** column heads and the double line at y + 78 and y + 79. Leaves the text
** colour black and the font normal. */
void Boden_Seite_Rahmen(BODEN_SEITE_ZUSTAND *s, int x, int y, const BODEN_SEITE_RAHMEN *r,
                        int standard);

/* Column heads with their top at y0: kopf (may be null) at (x, y0 + 28),
** "Formelzeichen" at (x + 260, y0 + 28), "Lastfall" at (x + 400, y0 + 22),
** the n heads 50 pixels apart from x + 360 at y0 + 35, and two lines from x
** to x + 350 + 50 n at y0 + 40 and y0 + 41. */
void Boden_Seite_Koepfe(int x, int y0, const char *kopf, const char *const *aKopf, int n,
                        int *aktiv);

/* A symbol: base with one index at x + 280, or with two or three indices
** from x + 273, the parts joined by ", ". Null indices end the list; base
** alone (i1 null) draws nothing. */
void Boden_Seite_Symbol(int x, int h, const char *base, const char *i1, const char *i2,
                        const char *i3, int *aktiv);

/* n number fields (4 wide, 2 decimals) 50 pixels apart from x + 350, bound
** to werte[0..n-1], red where a factor is not exactly its standard value,
** else black. */
void Boden_Seite_Felder(int x, int h, double *werte, const double *standard, int n, int *aktiv);

/* A factor row: label at x, the gamma symbol, the fields. */
void Boden_Seite_Zeile(int x, int h, const char *label, const char *i1, const char *i2,
                       const char *i3, double *werte, const double *standard, int n, int *aktiv);

/* A serviceability line at x: gamma with index, "=", the field of *wert (red
** when not exactly standard), then text. */
void Boden_Seite_Gebrauch(int x, int h, const char *index, double *wert, double standard,
                          const char *text, int *aktiv);

/* The second label line of the cohesion rows: "Scherfestigkeit ", c with
** index u, " des undraenierten Bodens ". */
void Boden_Seite_Undraeniert(int x, int h, int *aktiv);

#endif
