/* va_tabkopf.h -- two-line column headers and legends of tables in a view
** area, and the page that shows how many program hints are switched off.
**
** A column is described once (title with index text, unit, long name,
** width); the header and the legend are drawn from that description.
*/
#ifndef VA_TABKOPF_H
#define VA_TABKOPF_H

/* One table column. */
typedef struct VA_TAB_SPALTE {
    char name[101];     /* long name for the legend ("Welcher Faktor ?") */
    char titel[51];     /* header text ("???") */
    char index[11];     /* index text of the title ("") */
    char einheit[21];   /* unit line of the header ("???") */
    int x;              /* left edge relative to the header's start (68 x column) */
    int wert;           /* a caller value kept with the column (6) */
    int breite;         /* column width in pixels (63) */
    int abstand;        /* space after the column (5) */
} VA_TAB_SPALTE;

/* A header: the columns with their start. The fields a .. e are further
** settings that these functions only initialise. */
typedef struct VA_TAB_KOPF {
    int a;                  /* 0 */
    int x;                  /* start x (0) */
    int b;                  /* 0 */
    int c;                  /* 1 */
    int d;                  /* 1 */
    int e;                  /* 0 */
    int f;                  /* 0 */
    int n;                  /* column count */
    VA_TAB_SPALTE *spalte;  /* column array, or null */
    int linienende;         /* end of the line under the header (-1) */
    int kapazitaet;         /* columns the array has room for */
} VA_TAB_KOPF;

/* The four program hints: 1 shown, 0 switched off. */
typedef struct VA_HINWEISE {
    int hinweis[4];
} VA_HINWEISE;

/* (Re)allocates room for n columns in *spalten (null or an earlier array)
** with the defaults; initialises the header from its third field on, with
** no column array of its own. Out of memory ends the program. */
void VA_InitAlloc_Tab_Kopf(VA_TAB_KOPF *kopf, int n, VA_TAB_SPALTE **spalten);
/* The whole header with room for n columns in its own array; kopf->spalte
** must be null or an earlier array of this header. */
void VA_InitAlloc_Tab_Kopf2(VA_TAB_KOPF *kopf, int n);
/* Appends a column behind the last one (texts cut to 100, 50, 10 and 20
** characters; width the larger of 6 x index length + 8 x title length
** without markup and the minimum width). Returns the column, or null when
** the header's array is full or missing. */
VA_TAB_SPALTE *VA_Tab_Kopf_AddSpalte(VA_TAB_KOPF *kopf, const char *name, const char *titel,
                                     const char *index, const char *einheit, int wert,
                                     int minBreite, int abstand);
/* start x + the sum of width + gap over the columns. */
int VA_Tab_Kopf_Breite(const VA_TAB_KOPF *kopf);
/* Releases the column array; no columns. */
void VA_Tab_Kopf_Free(VA_TAB_KOPF *kopf);

/* Header of n >= 1 columns with its left edge x and the line under it at y;
** leaves font 4096, foreground black and the line flag 1. */
void VA_Refresh_Tab_Kopf(int x, int y, int reserved, int n, const VA_TAB_SPALTE *spalten);
/* The same from a header record; font and foreground colour are kept. */
void VA_Refresh_Tab_Kopf2(int x, int y, const VA_TAB_KOPF *kopf);
/* Legend: one line per column with a name, 18 pixels apart; leaves font
** 4096 and foreground grey. */
void VA_Refresh_Tab_Legende(int x, int y, int n, const VA_TAB_SPALTE *spalten);
/* Builds the program-hints page in area (width: the page width for
** centring); its button switches all hints on at the next build. */
void VA_Hinweis_Refresh(int area, VA_HINWEISE *hinweise, int breite);

/* Forgets a pending request of the hints page. */
void VA_TABKOPF_Reset_State(void);

#endif
