/* boden_gamma2005.cpp -- the DIN 1054 (2005) partial safety factors: standard
** values, Init/Copy, the data-file block and the standard-values tests.
**
** The block stores one reserved value between resistance rows 6 and 7 of each
** load case: written as 0.0, read and dropped.
*/
#include "boden_gamma2005.h"

#include <string.h>

#include "boden_sicherheit_intern.h"
#include "datei.h"

/* ==== Standard values ===================================================== */

const double GAM1A_GSTB[3] = {0.95, 0.95, 0.95};
// Action standards, one value per load case from LF 1 to LF 3; these GZ 1A tables become rows 1 to
// 4 of the record.
const double GAM1A_GDST[3] = {1.05, 1.05, 1.00};
const double GAM1A_QDST[3] = {1.50, 1.30, 1.00};
const double GAM1A_HINF[3] = {1.35, 1.30, 1.20};
const double GAM1A_H[3] = {1.80, 1.60, 1.35};
const double GAM1B_G[3] = {1.35, 1.20, 1.10};
const double GAM1B_E0G[3] = {1.20, 1.10, 1.00};
const double GAM1B_GINF[3] = {1.00, 1.00, 1.00};
const double GAM1B_Q[3] = {1.50, 1.30, 1.10};
const double GAM1C_G[3] = {1.00, 1.00, 1.00};
const double GAM1C_Q[3] = {1.30, 1.20, 1.00};
// The two GZ 2 factors are single values, not per load case, matching gz2_g and gz2_q.
const double GAM2_G = 1.0;
const double GAM2_Q = 1.0;

const double GAM1B_EP[3] = {1.40, 1.30, 1.20};
const double GAM1B_GL[3] = {1.10, 1.10, 1.10};
const double GAM1B_PC[3] = {1.20, 1.20, 1.20};
const double GAM1B_PT[3] = {1.30, 1.30, 1.30};
const double GAM1B_P[3] = {1.40, 1.40, 1.40};
const double GAM1B_M[3] = {1.15, 1.15, 1.15};
const double GAM1B_A[3] = {1.10, 1.10, 1.10};
const double GAM1C_PHI[3] = {1.25, 1.15, 1.10};
const double GAM1C_C[3] = {1.25, 1.15, 1.10};
const double GAM1C_N[3] = {1.40, 1.30, 1.20};
const double GAM1C_A[3] = {1.10, 1.10, 1.10};
const double GAM1C_B[3] = {1.40, 1.30, 1.20};

const double GAM1B_GR[3] = {1.40, 1.30, 1.20};
const double GAM_DIN1055_LAGEVERLUST_GSUP[3] = {1.10, 1.10, 1.00};
const double GAM_DIN1055_LAGEVERLUST_GINF[3] = {0.90, 0.90, 0.95};
const double GAM_DIN1055_LAGEVERLUST_Q[3] = {1.50, 1.50, 1.00};
const double GAM_DIN1055_LAGEVERLUST_A[3] = {0.00, 0.00, 1.00};

// Entry r is the standard of action row r; Init, the reader's defaults and the standard test all
// index it by row, so its order is the record's.
const double *const GAM2005_EINWIRKUNG_STANDARD[GAM2005_NE] = {
    GAM1A_GSTB, GAM1A_GDST, GAM1A_QDST, GAM1A_HINF, GAM1A_H, GAM1B_G,
    GAM1B_E0G,  GAM1B_GINF, GAM1B_Q,    GAM1C_G,    GAM1C_Q,
};
const double *const GAM2005_WIDERSTAND_STANDARD[GAM2005_NW] = {
    GAM1B_EP, GAM1B_GL, GAM1B_PC, GAM1B_PT, GAM1B_P, GAM1B_M,
    GAM1B_A,  GAM1C_PHI, GAM1C_C, GAM1C_N,  GAM1C_A, GAM1C_B,
};

#define STRUKTUR_VERSION 1.3

/* Blocks before 1.1 lack G,inf of GZ 1B, which then stands at 1.0. */
static const double GINF_ALT[3] = {1.0, 1.0, 1.0};

/* ==== Record operations ==================================================== */

BODEN_GAMMA_2005 *Init_BODEN_GAMMA_2005(BODEN_GAMMA_2005 *g, int einwirkung, int widerstand,
                                        int flags) {
    // The action side includes the two GZ 2 scalars, which the resistance switch never touches.
    if (einwirkung) {
        for (int r = 0; r < GAM2005_NE; r++)
            memcpy(g->einwirkung[r], GAM2005_EINWIRKUNG_STANDARD[r], sizeof g->einwirkung[r]);
        g->gz2_g = GAM2_G;
        g->gz2_q = GAM2_Q;
    }
    if (widerstand)
        for (int r = 0; r < GAM2005_NW; r++)
            memcpy(g->widerstand[r], GAM2005_WIDERSTAND_STANDARD[r], sizeof g->widerstand[r]);
    // flags is written even when both switches are zero, so a call with 0, 0 only sets the group
    // flags.
    g->flags = flags;
    return g;
}

BODEN_GAMMA_2005 *Copy_BODEN_GAMMA_2005(BODEN_GAMMA_2005 *ziel, const BODEN_GAMMA_2005 *quelle) {
    if (ziel != quelle) memcpy(ziel, quelle, sizeof *ziel);
    return ziel;
}

/* ==== Data file ============================================================== */

int Lies_BODEN_GAMMA_2005(BODEN_GAMMA_2005 *g) {
    if (LiesStructStart(STRUKTUR_VERSION) != 0) return 1;
    double alle = GetDVersnr();
    // The GZ 2 pair comes first in the block, ahead of all three load cases.
    if (Lies(&g->gz2_g, 'd', alle, GAM2_G) || Lies(&g->gz2_q, 'd', alle, GAM2_Q)) return 1;
    for (int j = 0; j < 3; j++) {
        for (int r = 0; r < GAM2005_NE; r++) {
            double ab = alle, vorgabe = GAM2005_EINWIRKUNG_STANDARD[r][j];
            // Row 7 is G,inf of GZ 1B, stored only from version 1.1; reading a 1.0 block leaves it
            // at 1.0 for every load case.
            if (r == 7) {
                ab = 1.1;
                vorgabe = GINF_ALT[j];
            } else if (r == 3 || r == 4) {
                ab = 1.2;
            }
            if (Lies(&g->einwirkung[r][j], 'd', ab, vorgabe)) return 1;
        }
        double reserviert;
        for (int r = 0; r < GAM2005_NW; r++) {
            if (Lies(&g->widerstand[r][j], 'd', alle, 0)) return 1;
            // The reserved value after row 6 is read into a local and dropped; leaving this read
            // out would shift rows 7 to 11 onto the wrong values.
            if (r == 6 && Lies(&reserviert, 'd', alle, 0)) return 1;
        }
    }
    LiesStructEnd();
    return 0;
}

int Schreib_BODEN_GAMMA_2005(const BODEN_GAMMA_2005 *g) {
    // Written into the reserved slot so the layout matches what Lies_BODEN_GAMMA_2005 reads and
    // drops.
    const double reserviert = 0.0;
    if (SchreibStructStart(STRUKTUR_VERSION)) return 1;
    // The block is written in lines: one for the GZ 2 pair, then per load case a line of 11
    // actions and a line of 12 resistances plus the reserved value, 74 values in all.
    if (Schreib(&g->gz2_g, 'd') || Schreib(&g->gz2_q, 'd') || SchreibLEnd()) return 1;
    for (int j = 0; j < 3; j++) {
        for (int r = 0; r < GAM2005_NE; r++)
            if (Schreib(&g->einwirkung[r][j], 'd')) return 1;
        if (SchreibLEnd()) return 1;
        for (int r = 0; r < GAM2005_NW; r++) {
            if (Schreib(&g->widerstand[r][j], 'd')) return 1;
            if (r == 6 && Schreib(&reserviert, 'd')) return 1;
        }
        if (SchreibLEnd()) return 1;
    }
    return 0;
}

/* ==== Standard-values tests ================================================= */

int Standard_BODEN_GAMMA_2005_E(const BODEN_GAMMA_2005 *g) {
    for (int j = 0; j < 3; j++)
        for (int r = 0; r < GAM2005_NE; r++)
            if (Boden_Si_Abweichend(g->einwirkung[r][j], GAM2005_EINWIRKUNG_STANDARD[r][j])) return 0;
    // The GZ 2 pair belongs to the action side, so a changed GZ 2 factor alone makes this test
    // return 0.
    if (Boden_Si_Abweichend(g->gz2_g, GAM2_G) || Boden_Si_Abweichend(g->gz2_q, GAM2_Q)) return 0;
    return 1;
}

// Resistances only: the reserved slot has no field and is not compared.
int Standard_BODEN_GAMMA_2005_R(const BODEN_GAMMA_2005 *g) {
    for (int j = 0; j < 3; j++)
        for (int r = 0; r < GAM2005_NW; r++)
            if (Boden_Si_Abweichend(g->widerstand[r][j], GAM2005_WIDERSTAND_STANDARD[r][j])) return 0;
    return 1;
}
