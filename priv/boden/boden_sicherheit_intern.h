/* boden_sicherheit_intern.h -- what the safety-factor records of the three
** editions share: the deviation rule and the print-list frame and table of
** their reports. Internal to this library.
*/
#ifndef BODEN_SICHERHEIT_INTERN_H
#define BODEN_SICHERHEIT_INTERN_H

#include <stdio.h>

/* 1 when v differs from its standard value s at two decimals (the rounded
** absolute difference is not 0), else 0. */
int Boden_Si_Abweichend(double v, double s);

/* Heading, literature entry and sentence of a report side. At standard values
** (standard != 0) writes "Entsprechend [n] <std>" at a level of 0 or more, or
** "<titel> entsprechen [n] <std>" at a negative level when bTitelSatz is set
** (else the first form), and returns 0. Otherwise writes "Die fettgedruckten
** Werte entsprechen nicht [n] <abw>" in the small font and returns 1: a table
** follows. n is the number of quelle in the literature list. */
int Boden_Si_Rahmen(FILE *f,
                    int ebene,            /* heading level, negative: none */
                    const char *titel,    /* heading */
                    int standard,         /* result of the side's standard test */
                    const char *quelle,   /* the cited work */
                    const char *zStd,     /* citation at standard values */
                    const char *zAbw,     /* citation of the deviation sentence */
                    int bTitelSatz);      /* negative level: sentence with the title */

/* Rows of a report table: a label and a symbol slot and nWerte factor cells
** with their marks per row. */
typedef struct BODEN_SI_TAB {
    int nMax;          /* rows allocated */
    int n;             /* rows filled */
    int nWerte;        /* factor columns, at most 4 */
    int nLabel;        /* label slot in bytes */
    int nSymbol;       /* symbol slot in bytes */
    char *aLabel;      /* nMax slots of nLabel bytes */
    char *aSymbol;     /* nMax slots of nSymbol bytes */
    double *aWert[4];  /* per column nMax factors */
    int *aFett[4];     /* per column nMax marks */
} BODEN_SI_TAB;

/* Allocates the buffers (out of memory ends the program). */
void Boden_Si_TabStart(BODEN_SI_TAB *t, int nMax, int nWerte, int nLabel, int nSymbol);
void Boden_Si_TabFrei(BODEN_SI_TAB *t);

/* A title or text row: label as given (cut to its slot, never inside a markup
** pair), 12 blanks as symbol, every cell the sentinel leer (OLITAB_...). */
void Boden_Si_TabText(BODEN_SI_TAB *t, const char *label, double leer);

/* A factor row: werte and standard hold nWerte values; a cell is marked when
** it deviates at two decimals. The symbol is cut to its slot like the label. */
void Boden_Si_TabFaktor(BODEN_SI_TAB *t, const char *label, const char *symbol,
                        const double *werte, const double *standard);

/* The four rows of the effects of actions that both partial-factor editions
** share, in this order: permanent in general, from earth pressure at rest,
** favourable permanent, unfavourable variable. aWert and aStd give each row's
** factors and standard values. */
void Boden_Si_TabBeanspruchungen(BODEN_SI_TAB *t, const double *const aWert[4],
                                 const double *const aStd[4]);

/* The two rows of permanent and unfavourable variable actions of the overall
** stability group. */
void Boden_Si_TabGesamtstandsicherheit(BODEN_SI_TAB *t, const double *g, const double *gStd,
                                       const double *q, const double *qStd);

/* The serviceability title and its two text rows with the factors of
** permanent and variable actions printed to three decimals. */
void Boden_Si_TabGebrauch(BODEN_SI_TAB *t, const char *titel, double g, double q);

/* Writes the table: label column "-<kopf>" of width wLabel, "Formel" of
** width wSymbol, the factor columns with heads aKopf (unit "-", width 5, two
** decimals), without a unit line. */
void Boden_Si_TabSchreib(FILE *f, const BODEN_SI_TAB *t, const char *kopf, int wLabel, int wSymbol,
                         const char *const *aKopf);

#endif
