/* oli_tabelle.h -- result tables of the print list: column descriptors, the
** table writers, their footnotes and the inline rule and box objects of rows.
**
** A table is one "#SHOWTABLE" block of fixed-width text rows; widths are
** counted in characters. Numeric cells hold special values as tokens:
** +-1e100 infinity, 2e100 "n.e.", -2e100 "---", 3e100 "auto", -3e100 blank.
*/
#ifndef OLI_TABELLE_H
#define OLI_TABELLE_H

#include <stdio.h>
#include <type_traits>

/* Special cell values of numeric columns. */
#define OLITAB_UNENDLICH     1e100   /* infinity (negative: minus infinity) */
#define OLITAB_NE            2e100   /* "n.e.", not determined */
#define OLITAB_STRICHE      -2e100   /* "---" */
#define OLITAB_AUTO          3e100   /* "auto" */
#define OLITAB_LEER         -3e100   /* a blank cell */

/* Flags of OliTabelleSZUEK (the low 16 bits count). */
#define OLITAB_OHNE_EINHEIT     0x1    /* no unit line */
#define OLITAB_OHNE_NULLZEILEN  0x2    /* leave out rows whose numbers all round to 0 */
#define OLITAB_OHNE_YPOS        0x4    /* no vertical moves around the table */
#define OLITAB_ZUSATZ           0x8    /* the column line gets its addition */
#define OLITAB_CHARAKTERISTISCH 0x10   /* characteristic rows and min/max rows only */
#define OLITAB_BREITE_WERTE     0x20   /* widen numeric columns to their widest value */
#define OLITAB_HOSTFLAGS        0x40   /* host flags 640 before and 896 after */
#define OLITAB_BREITE_FEST      0x80   /* no widening for headings and units */
#define OLITAB_MINMAX           0x100  /* min/max rows of each numeric column only */
#define OLITAB_RUECKWAERTS      0x200  /* rows in reverse order */

/* One column of a table. The type field is a keyword or a unit: "TXT..."
** texts (the text after the fourth character is the unit), "CHAR" one byte per
** row, "GEW..." bar reinforcements (BEWEHRUNG_GEW, unit after the fourth
** character), "ZZ" the running row number; any other text makes a column of
** doubles with that unit. */
typedef struct OLITABSPALTE {
    char gruppe[100];   /* group heading; "=" first continues the group before */
    char header[75];    /* heading; "-" first flush left, "+" first flush right */
    char typ[45];       /* type keyword or unit */
    int breite;         /* minimum width in characters */
    int nk;             /* decimals; TXT: element length; ZZ: first row number */
    const void *data;   /* the column's values, one per row */
    int stride;         /* bytes between rows (numeric, TXT); < 1: packed */
    double faktor;      /* numeric values are multiplied by it */
    int markierung1;    /* extreme values marked with the markup u (mode) */
    int markierung2;    /* extreme values marked bold (mode) */
    int *fett;          /* per row: nonzero sets the cell bold, or null */
    int summe;          /* nonzero: the column is summed in a sum row */
    int *fussnote;      /* per output row: footnote key after the cell, or null */
    /* Set by InitAllocOLITABSPALTE: the number of descriptors from this one to
    ** the end of its array. The writers read it from the first descriptor they
    ** are given, so a table never reads past the array. */
    int nspalten;
} OLITABSPALTE;
static_assert(std::is_trivially_copyable<OLITABSPALTE>::value, "");

/* Parameters of OliTabelleX. */
typedef struct OLITABELLEX_PARAM {
    int flags;             /* flags of OliTabelleSZUEK */
    int *zeilen;           /* per row: 0 = not written; InitAlloc fills ones */
    int *linien;           /* per row: a rule at the row's foot, or null */
    int *trennzeilen;      /* per output row: a separating rule line, or null */
    int ixsp_koordinate;   /* coordinate column of the row selection, -1 none */
} OLITABELLEX_PARAM;
static_assert(std::is_trivially_copyable<OLITABELLEX_PARAM>::value, "");

/* One row of a row-and-column-swapped table (OliTabelleZ). */
typedef struct OLITABZEILE {
    char name[45];      /* row name, written bold */
    char typ[15];       /* type keyword or unit, as OLITABSPALTE.typ */
    int breite;         /* minimum width of the values */
    int nk;             /* decimals (TXT: element length, ZZ: first number) */
    const void *data;   /* the row's values, packed */
    double faktor;      /* numeric values are multiplied by it */
} OLITABZEILE;
static_assert(std::is_trivially_copyable<OLITABZEILE>::value, "");

/* ---- Process-wide state ------------------------------------------------ */
extern int NOLITABSPALTE;            /* descriptors of the last InitAllocOLITABSPALTE */
extern int ANZ_ZEILEN_MEHRSPALTIG;   /* tables of this many rows get host flags 640 */
extern int OLIWRT_TABELLE;           /* 0 = the table writers write nothing */
extern int *OLITAB_TRENNZEILE;       /* separator rows, only during OliTabelleX */
extern int IXSP_KOORDINATE;          /* coordinate column, only during OliTabelleX */
extern int N_OLITAB_FUSSNOTEN;       /* registered footnotes */

/* ---- Column descriptors ------------------------------------------------- */

/* (Re)allocates *cols to n descriptors and gives every one its start value
** (header "Nr", type "ZZ", width 4, stride -1, factor 1, the rest empty).
** The caller frees the array with FREEN_. n < 1 frees the array and leaves
** null. Out of memory ends the program. */
void InitAllocOLITABSPALTE(int n, OLITABSPALTE **cols);

/* 1 for a column of doubles, 0 for TXT, CHAR, GEW and ZZ (and null). */
int OliTabSpalteDouble(const OLITABSPALTE *col);

/* Width a text needs in a column: its length without markup, less one
** character for every five raised or lowered characters beyond the first
** five. 0 for null. */
int OliTabelle_TXT_erfSpaltenbreite(const char *text);

/* ---- Table writers ------------------------------------------------------
** Nothing is written for a null stream, while OLIWRT_TABELLE is 0, or for
** fewer than one column or row. A descriptor array that holds fewer than ncols
** descriptors (by its first descriptor's count) is a programming error: the
** message "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! ->
** Programmabbruch" goes to the host's message window, an open paragraph of the
** stream is ended and the stream flushed, and the program ends with status 0. */

/* Writes a table of nrows rows. rows (per row, 0 = not written) and rule_rows
** (per row, a rule at the row's foot) may be null. extreme selects an overall
** extreme cell (0: none). caption_counts (three counts) and captions head the
** block when both are given; the nlines lines go as small lines below the
** table. Work arrays come from the checking allocator and are released. */
void OliTabelleSZUEK(FILE *stream,
                     int ncols,                          /* columns */
                     int nrows,                          /* rows */
                     const OLITABSPALTE *cols,           /* ncols descriptors */
                     const int *rows,                    /* row switches, or null */
                     const int *rule_rows,               /* rule rows, or null */
                     int extreme,                        /* extreme-cell selector */
                     unsigned int flags,                 /* OLITAB_... */
                     const int *caption_counts,          /* int[3], or null */
                     const char *const *captions,        /* caption lines, or null */
                     int nlines,                         /* lines after the table */
                     const char *const *lines);          /* those lines, or null */

/* OliTabelleSZUEK with the parameter record's rows, rule rows and flags, its
** separator rows and coordinate column; null param: every row, flags 0. */
void OliTabelleX(FILE *stream,
                 int nrows,                         /* rows */
                 int ncols,                         /* columns */
                 const OLITABSPALTE *cols,          /* ncols descriptors */
                 const OLITABELLEX_PARAM *param);   /* parameters, or null */

/* Flags 0, nrows ones in a new rows array, no rule or separator rows, no
** coordinate column. Out of memory ends the program. */
void InitAlloc_OLITABELLEX_PARAM(OLITABELLEX_PARAM *param, int nrows);
/* Frees the rows array only (the caller owns the others). */
void Destroy_OLITABELLEX_PARAM(OLITABELLEX_PARAM *param);

/* A table whose rows are the records: name, unit and nvalues cells each. */
void OliTabelleZ(FILE *stream, int nrecords, int nvalues, const OLITABZEILE *records);

/* Tables of at least n rows get the host flags 640 before them. */
void OliTabelle_SetNZ_Mehrspaltig(int n);

/* ---- Footnotes ------------------------------------------------------------
** Registered footnotes stay until OliTabelle_ClrFussnoten; a cell whose key
** matches gets the raised mark, and every footnote used so far is written as
** a small line after each table. */

/* Registers a footnote (mark cut to 9, text to 199 characters); nothing when
** the key or the mark is registered already or mark is null. */
void OliTabelle_AddFussnote(int key, const char *mark, const char *text);
int OliTabelle_AnzFussnoten(void);
void OliTabelle_ClrFussnoten(void);

/* ---- Inline objects of a table row (written with CFprintf) --------------
** y values are fractions of the row height, clamped to 0..1. */
void OliTabLinie(FILE *stream,
                 double x1, double x2,    /* start and end across the row */
                 double y1, double y2);   /* heights at start and end */
void OliTabLinieH(FILE *stream, double y);
/* Two rules at y - 0.1 and y + 0.1. */
void OliTab2LinieH(FILE *stream, double y);
/* A box in colour (0 for colours above 64), filled when fill is set. */
void OliTabBox(FILE *stream,
               int fill,                /* nonzero: filled */
               int colour,              /* host colour, 0..64 */
               double x1, double x2,    /* left and right */
               double y1, double y2);   /* bottom and top, in any order */
/* A box over the whole cell. */
void OliTabZBox(FILE *stream, int fill, int colour);

/* Puts the table state back to its start value and frees the footnotes. */
void OliTabelle_Reset_State(void);

#endif
