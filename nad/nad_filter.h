/* nad_filter.h -- the per-program display filter of the annex pages: which
** Eurocode parts, and which rows of them, a program of the family uses.
**
** Each program declares them in a filter file APP<number>.DEF in its folder
** below the program folder (EXEC). The table is built once per process; the
** program the host is working in selects its entry, and the sheet
** "Darstellungsoptionen" lets the user switch between all rules and one
** program's.
*/
#ifndef NAD_FILTER_H
#define NAD_FILTER_H

#define NAD_MAX_FILTER 300      /* filter entries; the scan stops there */
#define NAD_FILTER_WORT 99      /* longest row string kept */
#define NAD_FILTER_TEXT 54      /* longest name and service text kept */
#define NAD_FILTER_TEILE 10     /* Eurocode parts 0 to 9 */
#define NAD_FILTER_ALLE 623     /* parts the annex record holds: EN 1990, 1991,
                                ** 1992, 1993, 1995, 1996, 1999 */

/* One program's filter entry. Texts are heap blocks of the table. */
typedef struct {
    char *name;                      /* program name in capitals */
    char *service;                   /* service or group text */
    char *parts[NAD_FILTER_TEILE];   /* row string per part ("0" hides a
                                     ** row), or NULL: every row shown */
    int mask;                        /* bit n set: EN 199n used */
    int appnum;                      /* the program's number */
    int method;                      /* 1 row strings, 0 only the mask */
} PROG_FILTER;

/* ---- Process-wide state ------------------------------------------------ */

extern PROG_FILTER FILT[NAD_MAX_FILTER];   /* the filter table */
extern int N_FILTER;          /* entries in FILT */
extern int SELECTIONCODE;     /* mask of the selected entry, NAD_FILTER_ALLE
                              ** when none is selected */
extern int ACTIV_APPNUM;      /* program the editors work for; -1 not
                              ** resolved yet, 0 none */
extern int ALL_PROGS;         /* 1 while no entry is selected */
extern int BASE;              /* 1 rules of one program, 0 all rules */
extern int APP;               /* index of the selected entry */

/* Frees the table and puts the filter and its sheet back to their start
** (nothing built, ACTIV_APPNUM -1). Part of NAD_Reset_State. */
void NAD_Filter_Reset_State(void);

/* ---- Filter ------------------------------------------------------------ */

/* Builds the table once per process from the files EXEC/<folder>/APP*.DEF
** and selects the entry of the host's current program (all rules when it
** has none). Without a program folder, or with no folder in it, nothing is
** built and the next call tries again. Files without "#NADS", with 0 behind
** it or without a positive number in their name are ignored. */
void Prepare_Filter(void);

/* The program number the editors work for, 0 for none; resolved from the
** current table and the host's current program while not yet known. */
int Wer_soll_ich_sein(void);

/* 1 when row pos (from 0) of Eurocode part (0 to 9) is to be shown, 0 when
** hidden: hidden only when one program's rules are in force, that program
** has a row string for the part and the string has "0" at pos or is shorter
** than pos + 1. */
int ShowPart(int part, int pos);

/* 1 when the editors follow the row strings (ShowPart), 0 when they apply
** their own choices for the selected program. */
int ShowPartMethod(void);

/* The sheet "Darstellungsoptionen": all rules or the rules of one listed
** program. Returns 1 when the user confirmed with "ok" (the selection then
** holds), 0 when the sheet was cancelled (the selection in force when it
** opened is restored). */
int Select_ProgFilter(void);

#endif
