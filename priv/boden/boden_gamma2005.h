/* boden_gamma2005.h -- partial safety factors of DIN 1054 (January 2005,
** corrections 1 to 4) for the load cases LF 1 to LF 3, their standard
** values, their data-file block and the print-list sections of both sides.
**
** Column index of every table: 0 LF 1, 1 LF 2, 2 LF 3.
*/
#ifndef BODEN_GAMMA2005_H
#define BODEN_GAMMA2005_H

#include <stdio.h>

#include <type_traits>

/* Group flags of BODEN_GAMMA_2005.flags; they only decide what pages and
** reports show and are not stored in the data file. */
#define GAM2005_GZ1A       0x001   /* actions 0-4 */
#define GAM2005_GZ1B       0x002   /* actions 5-8; resistances 0-6 */
#define GAM2005_GZ1C       0x004   /* actions 9-10; resistances 7-11 */
#define GAM2005_GZ2        0x008   /* gz2_g, gz2_q */
#define GAM2005_OHNE_PFAHL 0x200   /* resistances 2-4 left out */
#define GAM2005_OHNE_ANKER 0x400   /* resistances 5-6 left out */

#define GAM2005_NE 11   /* action rows */
#define GAM2005_NW 12   /* resistance rows */

typedef struct BODEN_GAMMA_2005 {
    double einwirkung[GAM2005_NE][3];   /* action factors [row][load case] */
    double gz2_g;                       /* GZ 2 factor of permanent actions */
    double gz2_q;                       /* GZ 2 factor of variable actions */
    double widerstand[GAM2005_NW][3];   /* resistance factors [row][load case] */
    int flags;                          /* GAM2005_... */
} BODEN_GAMMA_2005;
static_assert(std::is_trivially_copyable<BODEN_GAMMA_2005>::value, "");

/* ---- Standard values ------------------------------------------------------ */
extern const double GAM1A_GSTB[3], GAM1A_GDST[3], GAM1A_QDST[3], GAM1A_HINF[3], GAM1A_H[3];
extern const double GAM1B_G[3], GAM1B_E0G[3], GAM1B_GINF[3], GAM1B_Q[3];
extern const double GAM1C_G[3], GAM1C_Q[3];
extern const double GAM2_G, GAM2_Q;
extern const double GAM1B_EP[3], GAM1B_GL[3], GAM1B_PC[3], GAM1B_PT[3], GAM1B_P[3];
extern const double GAM1B_M[3], GAM1B_A[3];
extern const double GAM1C_PHI[3], GAM1C_C[3], GAM1C_N[3], GAM1C_A[3], GAM1C_B[3];
/* Offered to the family's modules; nothing here reads them. */
extern const double GAM1B_GR[3];
extern const double GAM_DIN1055_LAGEVERLUST_GSUP[3], GAM_DIN1055_LAGEVERLUST_GINF[3];
extern const double GAM_DIN1055_LAGEVERLUST_Q[3], GAM_DIN1055_LAGEVERLUST_A[3];

/* The standard table of each action and resistance row, in record order. */
extern const double *const GAM2005_EINWIRKUNG_STANDARD[GAM2005_NE];
extern const double *const GAM2005_WIDERSTAND_STANDARD[GAM2005_NW];

/* ---- Record operations ------------------------------------------------------ */

/* einwirkung != 0: action and GZ 2 factors take their standard values;
** widerstand != 0: the resistance factors do; flags is always set. Returns g. */
BODEN_GAMMA_2005 *Init_BODEN_GAMMA_2005(BODEN_GAMMA_2005 *g, int einwirkung, int widerstand,
                                        int flags);

/* Copies every factor and flags. Returns ziel. */
BODEN_GAMMA_2005 *Copy_BODEN_GAMMA_2005(BODEN_GAMMA_2005 *ziel, const BODEN_GAMMA_2005 *quelle);

/* Reads the block (structure version up to 1.3) from the data file open for
** reading; values older blocks lack get their defaults, flags is left alone.
** Returns 0 when read, 1 on failure; values read before a failure stay, and
** after the structure start the structure level is left open. */
int Lies_BODEN_GAMMA_2005(BODEN_GAMMA_2005 *g);

/* Writes the block (structure version 1.3) into the data file open for
** writing. Returns 0 when written, 1 at the first failed write. */
int Schreib_BODEN_GAMMA_2005(const BODEN_GAMMA_2005 *g);

/* 1 when every action and GZ 2 factor (resistance factor) is its standard
** value at two decimals, else 0. The group flags do not enter. */
int Standard_BODEN_GAMMA_2005_E(const BODEN_GAMMA_2005 *g);
int Standard_BODEN_GAMMA_2005_R(const BODEN_GAMMA_2005 *g);

/* ---- Print list -------------------------------------------------------------- */

/* The section of the action side (resistance side) at heading level ebene
** (negative: no heading): at standard values one sentence citing DIN 1054
** (2005), else a sentence and a table of the groups whose flags are set with
** the deviating factors bold. A null stream writes nothing. */
void Oli_BODEN_GAMMA_2005_E(FILE *f, int ebene, const BODEN_GAMMA_2005 *g);
void Oli_BODEN_GAMMA_2005_R(FILE *f, int ebene, const BODEN_GAMMA_2005 *g);

#endif
