/* boden_gamma2010.cpp -- the DIN 1054:2010 partial safety factors: standard
** values, Init/Copy, the data-file block and the standard-values tests.
**
** Factors count as standard when they differ by less than 0.005 from the
** table, the precision the reports print them with.
*/
#include "boden_gamma2010.h"

#include <string.h>

#include "boden_sicherheit_intern.h"
#include "datei.h"

/* ==== Standard values ===================================================== */

const double GAM_EQU_GDST[4] = {1.10, 1.05, 1.00, 1.00};
// Every table holds one factor per design situation, columns 0 to 3 being BS-P, BS-T, BS-A and
// BS-E, and in every table of this file the BS-E column is 1.00.
const double GAM_EQU_GSTB[4] = {0.90, 0.90, 0.95, 1.00};
const double GAM_EQU_Q[4] = {1.50, 1.25, 1.00, 1.00};
const double GAM_GEO2_G[4] = {1.35, 1.20, 1.10, 1.00};
const double GAM_GEO2_GINF[4] = {1.00, 1.00, 1.00, 1.00};
const double GAM_GEO2_GE0[4] = {1.20, 1.10, 1.00, 1.00};
const double GAM_GEO2_Q[4] = {1.50, 1.30, 1.10, 1.00};
const double GAM_GEO3_G[4] = {1.00, 1.00, 1.00, 1.00};
const double GAM_GEO3_Q[4] = {1.30, 1.20, 1.00, 1.00};
// The SLS factors are single values, not one per design situation. Init sets them together with
// the action side, and LiesFP uses them as the defaults for sls_g and sls_q.
const double GAM_SLS_G = 1.0;
const double GAM_SLS_Q = 1.0;

// These are the resistance tables, in the same order as GAM2010_WIDERSTAND_STANDARD below. Rows 0
// and 1 are the GEO-2 shear factors, rows 2 and 3 the GEO-3 shear factors, rows 4 to 9 the GEO-2
// soil and pile factors, and rows 10 to 15 the pull-out factors of GEO-2 and GEO-3.
const double GAM_GEO2_PHI[4] = {1.00, 1.00, 1.00, 1.00};
const double GAM_GEO2_C[4] = {1.00, 1.00, 1.00, 1.00};
const double GAM_GEO3_PHI[4] = {1.25, 1.15, 1.10, 1.00};
const double GAM_GEO3_C[4] = {1.25, 1.15, 1.10, 1.00};
const double GAM_GEO2_RE[4] = {1.40, 1.30, 1.20, 1.00};
const double GAM_GEO2_RH[4] = {1.10, 1.10, 1.10, 1.00};
const double GAM_GEO2_B_PROBE[4] = {1.10, 1.10, 1.10, 1.00};
const double GAM_GEO2_ST_PROBE[4] = {1.15, 1.15, 1.15, 1.00};
const double GAM_GEO2_B[4] = {1.40, 1.40, 1.40, 1.00};
const double GAM_GEO2_ST[4] = {1.50, 1.50, 1.50, 1.00};
const double GAM_GEO2_A_NAEGEL[4] = {1.40, 1.30, 1.20, 1.00};
const double GAM_GEO2_A_VERPRESS[4] = {1.10, 1.10, 1.10, 1.00};
const double GAM_GEO2_A_BEWEHRUNG[4] = {1.40, 1.30, 1.20, 1.00};
const double GAM_GEO3_A_NAEGEL[4] = {1.40, 1.30, 1.20, 1.00};
const double GAM_GEO3_A_VERPRESS[4] = {1.10, 1.10, 1.10, 1.00};
const double GAM_GEO3_A_BEWEHRUNG[4] = {1.40, 1.30, 1.20, 1.00};

// Entry r is the table of record row einwirkung[r]. The ranges 0-2, 3-6 and 7-8 used by the
// standard test and the indices used by the print list all depend on this order.
const double *const GAM2010_EINWIRKUNG_STANDARD[GAM2010_NE] = {
    GAM_EQU_GDST, GAM_EQU_GSTB, GAM_EQU_Q, GAM_GEO2_G, GAM_GEO2_GINF,
    GAM_GEO2_GE0, GAM_GEO2_Q,   GAM_GEO3_G, GAM_GEO3_Q,
};
// The index order also decides which rows widerstandAb treats as newer. Rows 6 and 7 (the
// load-test pile factors) are stored from 1.1, and rows 10 to 15 (the anchors) from 1.2.
const double *const GAM2010_WIDERSTAND_STANDARD[GAM2010_NW] = {
    GAM_GEO2_PHI,        GAM_GEO2_C,           GAM_GEO3_PHI,      GAM_GEO3_C,
    GAM_GEO2_RE,         GAM_GEO2_RH,          GAM_GEO2_B_PROBE,  GAM_GEO2_ST_PROBE,
    GAM_GEO2_B,          GAM_GEO2_ST,          GAM_GEO2_A_NAEGEL, GAM_GEO2_A_VERPRESS,
    GAM_GEO2_A_BEWEHRUNG, GAM_GEO3_A_NAEGEL,   GAM_GEO3_A_VERPRESS, GAM_GEO3_A_BEWEHRUNG,
};

// Only a block that starts its own file uses DATEN_VERSION. Every written block carries
// STRUKTUR_VERSION 1.2, which must stay at or above the 1.1 and 1.2 that widerstandAb returns.
#define DATEN_VERSION 1.0
#define STRUKTUR_VERSION 1.2

/* ==== Record operations ==================================================== */

void Init_BODEN_GAMMA_2010(BODEN_GAMMA_2010 *g, int einwirkung, int widerstand, int flags) {
    // Each memcpy copies one whole row of four doubles. The size is taken from the record row,
    // which has the same length as each table.
    if (einwirkung) {
        for (int r = 0; r < GAM2010_NE; r++)
            memcpy(g->einwirkung[r], GAM2010_EINWIRKUNG_STANDARD[r], sizeof g->einwirkung[r]);
        g->sls_g = GAM_SLS_G;
        g->sls_q = GAM_SLS_Q;
    }
    if (widerstand)
        for (int r = 0; r < GAM2010_NW; r++)
            memcpy(g->widerstand[r], GAM2010_WIDERSTAND_STANDARD[r], sizeof g->widerstand[r]);
    // The flags and the row switches are set whatever einwirkung and widerstand say. With both
    // zero, Init only resets the flags and turns on all 27 switches.
    g->flags = flags;
    for (int i = 0; i < GAM2010_NZ; i++) g->zeile_aktiv[i] = 1;
}

void Copy_BODEN_GAMMA_2010(BODEN_GAMMA_2010 *ziel, const BODEN_GAMMA_2010 *quelle) {
    // memcpy needs regions that do not overlap, so copying a record onto itself is skipped.
    if (ziel != quelle) memcpy(ziel, quelle, sizeof *ziel);
}

/* ==== Data file ============================================================== */

/* Structure version from which resistance row r is stored; alle stands for
** rows every version holds. */
static double widerstandAb(int r, double alle) {
    // For example, r = 6 gives 1.1, so a block written with structure version 1.0 has no value for
    // rows 6 and 7 and they take their table values. Rows 8 and 9 give alle, like rows 0 to 5.
    if (r == 6 || r == 7) return 1.1;
    if (r >= 10) return 1.2;
    return alle;
}

int LiesFP_BODEN_GAMMA_2010(FILE *f, BODEN_GAMMA_2010 *g) {
    if (f && LiesStart(f, DATEN_VERSION) != 0) return 1;
    if (LiesStructStart(STRUKTUR_VERSION) != 0) return 1;
    // The version that GetDVersnr reports serves as the from-version of every value that all block
    // versions hold.
    double alle = GetDVersnr();
    // Values are read column by column: for each design situation j, first the 9 action rows, then
    // the 16 resistance rows. This must match the order in which SchreibFP writes them.
    for (int j = 0; j < 4; j++) {
        for (int r = 0; r < GAM2010_NE; r++)
            if (Lies(&g->einwirkung[r][j], 'd', alle, GAM2010_EINWIRKUNG_STANDARD[r][j])) return 1;
        for (int r = 0; r < GAM2010_NW; r++)
            if (Lies(&g->widerstand[r][j], 'd', widerstandAb(r, alle),
                     GAM2010_WIDERSTAND_STANDARD[r][j]))
                return 1;
    }
    if (Lies(&g->sls_g, 'd', alle, GAM_SLS_G) || Lies(&g->sls_q, 'd', alle, GAM_SLS_Q)) return 1;
    // The flags are read into a local first, so a failed read leaves g->flags as it was. A block
    // without flags gives 0.
    int flags = 0;
    if (Lies(&flags, 'i', alle, 0)) return 1;
    g->flags = flags;
    LiesStructEnd();
    return 0;
}

int Lies_BODEN_GAMMA_2010(BODEN_GAMMA_2010 *g) { return LiesFP_BODEN_GAMMA_2010(NULL, g); }

int SchreibFP_BODEN_GAMMA_2010(FILE *f, const BODEN_GAMMA_2010 *g) {
    if (f && SchreibStart(f, DATEN_VERSION)) return 1;
    if (SchreibStructStart(STRUKTUR_VERSION)) return 1;
    for (int j = 0; j < 4; j++) {
        for (int r = 0; r < GAM2010_NE; r++)
            if (Schreib(&g->einwirkung[r][j], 'd')) return 1;
        // Each column goes out as three lines: the 9 action factors, then resistance rows 0 to 3
        // (the shear factors), then rows 4 to 15. The SLS line and the flags line follow after all
        // four columns.
        if (SchreibLEnd()) return 1;
        for (int r = 0; r < GAM2010_NW; r++) {
            if (Schreib(&g->widerstand[r][j], 'd')) return 1;
            if ((r == 3 || r == GAM2010_NW - 1) && SchreibLEnd()) return 1;
        }
    }
    if (Schreib(&g->sls_g, 'd') || Schreib(&g->sls_q, 'd') || SchreibLEnd()) return 1;
    if (Schreib(&g->flags, 'i') || SchreibLEnd()) return 1;
    return 0;
}

int Schreib_BODEN_GAMMA_2010(const BODEN_GAMMA_2010 *g) { return SchreibFP_BODEN_GAMMA_2010(NULL, g); }

/* ==== Standard-values tests ================================================= */

/* 1 when action rows von..bis of column j are standard. */
static int einwirkungStandard(const BODEN_GAMMA_2010 *g, int j, int von, int bis) {
    // The range von..bis is inclusive. The first row that deviates ends the search with 0.
    for (int r = von; r <= bis; r++)
        if (Boden_Si_Abweichend(g->einwirkung[r][j], GAM2010_EINWIRKUNG_STANDARD[r][j])) return 0;
    return 1;
}

static int widerstandStandard(const BODEN_GAMMA_2010 *g, int j, int von, int bis) {
    for (int r = von; r <= bis; r++)
        if (Boden_Si_Abweichend(g->widerstand[r][j], GAM2010_WIDERSTAND_STANDARD[r][j])) return 0;
    return 1;
}

// Only the groups whose switch is set are compared, in each of the four columns. For example, with
// only GAM2010_GEO3 set, just rows 7 and 8 are tested.
int Standard_BODEN_GAMMA_2010_E(const BODEN_GAMMA_2010 *g) {
    int fl = g->flags;
    for (int j = 0; j < 4; j++) {
        if ((fl & GAM2010_EQU) && !einwirkungStandard(g, j, 0, 2)) return 0;
        if ((fl & GAM2010_GEO2) && !einwirkungStandard(g, j, 3, 6)) return 0;
        if ((fl & GAM2010_GEO3) && !einwirkungStandard(g, j, 7, 8)) return 0;
    }
    // The SLS factors are scalars, so they are tested once, outside the column loop.
    if ((fl & GAM2010_SLS) &&
        (Boden_Si_Abweichend(g->sls_g, GAM_SLS_G) || Boden_Si_Abweichend(g->sls_q, GAM_SLS_Q)))
        return 0;
    return 1;
}

int Standard_BODEN_GAMMA_2010_R(const BODEN_GAMMA_2010 *g) {
    int fl = g->flags;
    for (int j = 0; j < 4; j++) {
        if ((fl & GAM2010_GEO2) && !widerstandStandard(g, j, 0, 1)) return 0;
        if ((fl & GAM2010_GEO3) && !widerstandStandard(g, j, 2, 3)) return 0;
        if (fl & GAM2010_GEO2) {
            if (!widerstandStandard(g, j, 4, 5)) return 0;
            // With GAM2010_OHNE_PFAHL set, pile rows 6 to 9 are skipped, matching the print list,
            // which leaves them out. The anchor rows 10 to 15 are tested even when their row
            // switches hide them from the print list.
            if (!(fl & GAM2010_OHNE_PFAHL) && !widerstandStandard(g, j, 6, 9)) return 0;
            if (!widerstandStandard(g, j, 10, 12)) return 0;
        }
        if ((fl & GAM2010_GEO3) && !widerstandStandard(g, j, 13, 15)) return 0;
    }
    return 1;
}
