/* boden_gamma2010.h -- partial safety factors of DIN 1054:2010 for the four
** design situations BS-P, BS-T, BS-A and BS-E, their standard values, their
** data-file block and the print-list sections of both sides.
**
** Column index of every table: 0 BS-P, 1 BS-T, 2 BS-A, 3 BS-E.
*/
#ifndef BODEN_GAMMA2010_H
#define BODEN_GAMMA2010_H

#include <stdio.h>

#include <type_traits>

/* Group switches of BODEN_GAMMA_2010.flags. */
#define GAM2010_EQU       0x2     /* action rows 0-2 */
#define GAM2010_GEO2      0x4     /* action rows 3-6; resistance rows 0, 1, 4-12 */
#define GAM2010_GEO3      0x8     /* action rows 7-8; resistance rows 2, 3, 13-15 */
#define GAM2010_SLS       0x10    /* sls_g, sls_q */
#define GAM2010_OHNE_PFAHL 0x200  /* resistance rows 6-9 left out */

#define GAM2010_NE 9    /* action rows */
#define GAM2010_NW 16   /* resistance rows */
#define GAM2010_NZ 27   /* row switches: actions, the two SLS factors, resistances */

typedef struct BODEN_GAMMA_2010 {
    double einwirkung[GAM2010_NE][4];   /* action factors [row][design situation] */
    double sls_g;                       /* SLS factor of permanent actions */
    double sls_q;                       /* SLS factor of variable actions */
    double widerstand[GAM2010_NW][4];   /* resistance factors [row][design situation] */
    int flags;                          /* GAM2010_... group switches */
    /* 1 = row shown. Only 21-23 (GEO-2 anchors) and 24-26 (GEO-3 anchors)
    ** are consulted; not part of the data file. */
    int zeile_aktiv[GAM2010_NZ];
} BODEN_GAMMA_2010;
static_assert(std::is_trivially_copyable<BODEN_GAMMA_2010>::value, "");

/* ---- Standard values ------------------------------------------------------ */
/* Action rows 0-8. */
extern const double GAM_EQU_GDST[4], GAM_EQU_GSTB[4], GAM_EQU_Q[4];
extern const double GAM_GEO2_G[4], GAM_GEO2_GINF[4], GAM_GEO2_GE0[4], GAM_GEO2_Q[4];
extern const double GAM_GEO3_G[4], GAM_GEO3_Q[4];
extern const double GAM_SLS_G, GAM_SLS_Q;
/* Resistance rows 0-15. */
extern const double GAM_GEO2_PHI[4], GAM_GEO2_C[4], GAM_GEO3_PHI[4], GAM_GEO3_C[4];
extern const double GAM_GEO2_RE[4], GAM_GEO2_RH[4];
extern const double GAM_GEO2_B_PROBE[4], GAM_GEO2_ST_PROBE[4], GAM_GEO2_B[4], GAM_GEO2_ST[4];
extern const double GAM_GEO2_A_NAEGEL[4], GAM_GEO2_A_VERPRESS[4], GAM_GEO2_A_BEWEHRUNG[4];
extern const double GAM_GEO3_A_NAEGEL[4], GAM_GEO3_A_VERPRESS[4], GAM_GEO3_A_BEWEHRUNG[4];

/* The standard table of each action and resistance row, in record order. */
extern const double *const GAM2010_EINWIRKUNG_STANDARD[GAM2010_NE];
extern const double *const GAM2010_WIDERSTAND_STANDARD[GAM2010_NW];

/* ---- Record operations ------------------------------------------------------ */

/* einwirkung != 0: the action and SLS factors take their standard values;
** widerstand != 0: the resistance factors do. flags is always set and all
** 27 row switches become 1; factors not asked for keep their contents. */
void Init_BODEN_GAMMA_2010(BODEN_GAMMA_2010 *g, int einwirkung, int widerstand, int flags);

/* Copies every field, the switches included. */
void Copy_BODEN_GAMMA_2010(BODEN_GAMMA_2010 *ziel, const BODEN_GAMMA_2010 *quelle);

/* Reads the block (structure version up to 1.2). f != NULL starts f as a data
** file of its own (data version up to 1.0); f == NULL reads from the data
** file already open for reading. Values older blocks lack get their
** standard values. Returns 0 when read, 1 when reading failed; the values read
** before a failure stay in the record, the row switches are never touched. */
int LiesFP_BODEN_GAMMA_2010(FILE *f, BODEN_GAMMA_2010 *g);
int Lies_BODEN_GAMMA_2010(BODEN_GAMMA_2010 *g);

/* Writes the block (structure version 1.2); f != NULL starts f as a data file
** of its own with data version 1.0, f == NULL writes into the data file
** already open for writing. The row switches are not written. Returns 0 when
** written, 1 at the first failed write. */
int SchreibFP_BODEN_GAMMA_2010(FILE *f, const BODEN_GAMMA_2010 *g);
int Schreib_BODEN_GAMMA_2010(const BODEN_GAMMA_2010 *g);

/* 1 when every switched-on action and SLS factor (resistance factor) is its
** standard value at two decimals, else 0; 1 with no group switched on. The
** row switches do not enter. */
int Standard_BODEN_GAMMA_2010_E(const BODEN_GAMMA_2010 *g);
int Standard_BODEN_GAMMA_2010_R(const BODEN_GAMMA_2010 *g);

/* ---- Print list -------------------------------------------------------------- */

/* The section of the action side (resistance side) at heading level ebene
** (negative: no heading). At standard values one sentence citing DIN 1054:2010,
** else a sentence and a table of the switched-on groups with the deviating
** factors bold. Adds DIN 1054:2010 to the literature list. A null stream
** writes nothing. */
void Oli_BODEN_GAMMA_2010_E(FILE *f, int ebene, const BODEN_GAMMA_2010 *g);
void Oli_BODEN_GAMMA_2010_R(FILE *f, int ebene, const BODEN_GAMMA_2010 *g);

#endif
