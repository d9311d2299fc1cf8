/* stb_din1045_1.cpp -- DIN 1045-1 and EN 1992 grades: tables, initialisers,
** data-file blocks and material functions.
**
** Inside the material functions fcm = fck/1000 + 8 is the mean strength in
** N/mm2; every result is back in kN/m2.
*/
#include "stb_din1045_1.h"

#include <assert.h>
#include <math.h>
#include <stdio.h>

#include "datei.h"
#include "runden.h"
#include "stb_din1045.h"
#include "zeze.h"

/* ==== Grade tables ====================================================== */

const char CONCRETBEZ_1[DIN1045_1_N_BETON][9] = {
    "C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55",
    "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
// Eleven lightweight names against fifteen normal grades. InitBetonDIN1045_1 gives lightweight
// indices 11 to 14 an empty name but still takes their fck and strains.
const char CONCRETBEZ_L1[DIN1045_1_N_LBETON][9] = {
    "LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
    "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};
// In kN/m2, 1000 times the first number of the grade name: C20/25 is 20000.
const double FCK[DIN1045_1_N_BETON] = {12000, 16000, 20000, 25000, 30000, 35000, 40000, 45000,
                                       50000, 55000, 60000, 70000, 80000, 90000, 100000};
// The strains are negative, as compressive strains are stored here.
const double EPSC1[DIN1045_1_N_BETON] = {-0.0018, -0.0019, -0.0021, -0.0022, -0.0023,
                                         -0.0024, -0.0025, -0.00255, -0.0026, -0.00265,
                                         -0.0027, -0.0028, -0.0029, -0.00295, -0.003};
const double EPSC1U[DIN1045_1_N_BETON] = {-0.0035, -0.0035, -0.0035, -0.0035, -0.0035,
                                          -0.0035, -0.0035, -0.0035, -0.0035, -0.0034,
                                          -0.0033, -0.0032, -0.0031, -0.003, -0.003};
const double EPSC2[DIN1045_1_N_BETON] = {-0.002, -0.002, -0.002, -0.002, -0.002,
                                         -0.002, -0.002, -0.002, -0.002, -0.00203,
                                         -0.00206, -0.0021, -0.00214, -0.00217, -0.0022};
const double EPSC2U[DIN1045_1_N_BETON] = {-0.0035, -0.0035, -0.0035, -0.0035, -0.0035,
                                          -0.0035, -0.0035, -0.0035, -0.0035, -0.0031,
                                          -0.0027, -0.0025, -0.0024, -0.0023, -0.0022};
const double NC[DIN1045_1_N_BETON] = {2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0,
                                      2.0, 2.0, 1.9, 1.8, 1.7, 1.6, 1.55};

// Same index order as EC2_STEELBEZ. Init_EC2_Stahl relies on that and only swaps the name.
const char STEELBEZ_1[DIN1045_1_N_STAHL][13] = {"BSt 500 (A)", "BSt 500 (B)"};
const char EC2_STEELBEZ[DIN1045_1_N_STAHL][13] = {"B500A", "B500B"};
const double FYK[DIN1045_1_N_STAHL] = {500000, 500000};
// The ratio ftk/fyk: 500000 * 1.05 gives ftk 525000.
const double FT_FY[DIN1045_1_N_STAHL] = {1.05, 1.05};
const double EPSUK[DIN1045_1_N_STAHL] = {0.025, 0.025};

// Set to 0 here; nothing in this file reads or changes it.
int DIN1045_1_08 = 0;

/* Structure versions of the two blocks. */
#define VERSION_BETON 1.2
#define VERSION_STAHL 1.0

// Names grades taken over from the old edition, for example "B25 (nicht mehr genormt!)".
static const char NICHT_GENORMT[] = "%s (nicht mehr genormt!)";

/* ==== Material functions ================================================ */

double Ec0m(double fck)
{
    double fcm = fck / 1000.0 + 8.0;
    // Example: fck 30000 gives fcm 38. 38^(1/3) is about 3.362, so the result is about 31.94e6
    // kN/m2.
    return 9500000.0 * pow(fcm, 1.0 / 3.0);
}

double Ecm(double fck)
{
    double fcm = fck / 1000.0 + 8.0;
    /* The bound is the double 1 - 0.8, a hair below 0.2: it decides which
    ** side a strength with fcm/440 exactly 0.2 falls on. */
    double alpha_i = fcm / 440.0 < 1.0 - 0.8 ? 0.8 + fcm / 440.0 : 1.0;
    // The factor reaches 1 at fcm 88, which is fck 80000. For fck 30000 it is 0.8 + 38/440, about
    // 0.886, so Ecm is about 28.3e6.
    return alpha_i * Ec0m(fck);
}

// The factor is 0.6 / 2200, so rho 2200 gives 0.4 + 0.6 = 1.0.
double eta1(double rho) { return 0.4 + rho * 0.00027272727272727274; }

/* The tensile strength in N/mm2, rounded to 1 decimal as the standard's
** table gives it. */
static double fctm_tabelle(double fck)
{
    double f = fck / 1000.0;
    // The grade is rounded to whole N/mm2 before choosing between the power law and the log
    // formula. For fck 30000, 0.30 * 30^(2/3) is about 2.897, which rounds to 2.9.
    double t = roundXY(f, 0) < 55 ? 0.30 * pow(f, 2.0 / 3.0) : 2.12 * log(1.0 + (f + 8.0) / 10.0);
    return roundXY(t, 1);
}

double fctm(double fck, double rho) { return fctm_tabelle(fck) * eta1(rho) * 1000.0; }

// 700 is 0.7 times the 1000 of fctm. At eta1 = 1 and fck 30000 this gives 2030.
double fctk_005(double fck, double rho) { return fctm_tabelle(fck) * eta1(rho) * 700.0; }

double beta_cc(double t, int klasse)
{
    double s;
    switch (klasse) {
    case 1: s = 0.38; break;
    case 2: s = 0.25; break;
    case 3: s = 0.20; break;
    default: s = 0.21; break;
    }
    // At t = 28 the exponent is 0 and the result is 1 as well. Class values other than 1 to 3 take
    // 0.21.
    if (t <= 1.0)
        return 1.0;
    return exp(s * (1.0 - sqrt(28.0 / t)));
}

double GammaC_1045_1(double fck, int bemsit)
{
    // Situation 1 gives 1.3, situation 4 gives 1.0 and every other value 1.5.
    double basis = bemsit == 1 ? 1.3 : bemsit == 4 ? 1.0 : 1.5;
    /* fck / 500000 is fck in N/mm2 over 500. */
    double erhoehung = 1.0 / (1.1 - fck / 500000.0);
    // The increase applies only once 1.1 - fck/500000 drops below 1, that is above fck 50000. For
    // fck 60000 the factor is 1/0.98, about 1.0204.
    return basis * (erhoehung > 1.0 ? erhoehung : 1.0);
}

double GammaS_1045_1(int bemsit) { return bemsit == 1 || bemsit == 4 ? 1.0 : 1.15; }

/* ==== Initialisers ====================================================== */

void InitBetonDIN1045_1(BetonDIN1045_1 *b, int index, int leicht, double rho)
{
    assert(index >= 0);
    // leicht and rho are set before the index check, so an index past the table changes only these
    // two fields.
    b->leicht = leicht;
    b->rho = leicht ? rho : DIN1045_1_RHO_NORMAL;
    if (index >= DIN1045_1_N_BETON)
        return;
    /* The lightweight table is shorter: its missing grades have no name. */
    const char *name = !leicht ? CONCRETBEZ_1[index] : index < DIN1045_1_N_LBETON ? CONCRETBEZ_L1[index] : "";
    snprintf(b->name, sizeof b->name, "%s", name);
    b->fck = FCK[index];
    b->alpha = leicht ? 0.80 : 0.85;
    // Lightweight concrete takes eps_c1 and eps_c1u from the formula below rather than the table.
    if (!leicht) {
        b->eps_c1 = EPSC1[index];
        b->eps_c1u = EPSC1U[index];
    }
    b->ecm_auto = 1;
    b->eps_c2 = EPSC2[index];
    b->eps_c2u = EPSC2U[index];
    b->n = NC[index];
    b->E_cm = Ecm(b->fck);
    if (leicht) {
        double e0 = Ec0m(b->fck);
        // Example: fck 20000 gives Ec0m about 28.85e6, so eps is -1.2 * 28000 / 28.85e6, about
        // -0.00116. The guard leaves 0 when Ec0m is near zero.
        double eps = fabs(e0) < 1e-5 ? 0.0 : -1.2 * (b->fck + 8000.0) / e0;
        b->eps_c1 = eps;
        b->eps_c1u = eps;
        /* (rho / 2200)^2 */
        b->E_cm = b->E_cm * 2.0661157024793388e-7 * rho * rho;
    }
}

void cal_epsc1(double *eps_c1, double *eps_c1u, double fck)
{
    // At or below the lowest grade the first row is used; above the highest, -0.003 is used for
    // both.
    if (fck <= FCK[0]) {
        *eps_c1 = EPSC1[0];
        *eps_c1u = EPSC1U[0];
        return;
    }
    if (fck > FCK[DIN1045_1_N_BETON - 1]) {
        *eps_c1 = -0.003;
        *eps_c1u = -0.003;
        return;
    }
    int i = 1;
    while (fck > FCK[i])
        i++;
    // Linear in fck between the neighbouring rows. For fck 19531.25 between 16000 and 20000, s is
    // about 0.883 and eps_c1 is about -0.00208, while eps_c1u stays -0.0035.
    double s = (fck - FCK[i - 1]) / (FCK[i] - FCK[i - 1]);
    *eps_c1 = EPSC1[i - 1] + s * (EPSC1[i] - EPSC1[i - 1]);
    *eps_c1u = EPSC1U[i - 1] + s * (EPSC1U[i] - EPSC1U[i - 1]);
}

void InitOldBetonDIN1045_1(BetonDIN1045_1 *b, int k)
{
    assert(k >= 0 && k < DIN1045_N_BETON);
    snprintf(b->name, sizeof b->name, NICHT_GENORMT, CONCRETBEZ[k]);
    // For B25 this gives 0.78125 * 25000 = 19531.25, which cal_epsc1 then interpolates.
    b->fck = 0.78125 * BETAWN[k];
    b->alpha = 0.85;
    cal_epsc1(&b->eps_c1, &b->eps_c1u, b->fck);
    b->eps_c2 = -0.002;
    b->eps_c2u = -0.0035;
    b->n = 2.0;
    b->leicht = 0;
    b->ecm_auto = 1;
    b->rho = DIN1045_1_RHO_NORMAL;
    // The modulus comes from the old table, not from Ecm.
    b->E_cm = EMODB1045[k];
}

void InitStahlDIN1045_1(StahlDIN1045_1 *s, int index)
{
    assert(index >= 0);
    // An index past the table leaves the record untouched.
    if (index >= DIN1045_1_N_STAHL)
        return;
    snprintf(s->name, sizeof s->name, "%s", STEELBEZ_1[index]);
    s->fyk = FYK[index];
    s->ftk = s->fyk * FT_FY[index];
    s->eps_uk = EPSUK[index];
    s->E_s = DIN1045_1_E_STAHL;
}

void Init_EC2_Stahl(StahlDIN1045_1 *s, int index)
{
    assert(index >= 0);
    if (index >= DIN1045_1_N_STAHL)
        return;
    // Fills all values first, then overwrites only the name with the EC2 one.
    InitStahlDIN1045_1(s, index);
    snprintf(s->name, sizeof s->name, "%s", EC2_STEELBEZ[index]);
}

void InitOldStahlDIN1045_1(StahlDIN1045_1 *s, int k)
{
    assert(k >= 0 && k < DIN1045_N_STAHL);
    snprintf(s->name, sizeof s->name, NICHT_GENORMT, STEELBEZ[k]);
    s->fyk = BETAS[k];
    // Old steels carry their tensile strength from BETAZ and the old edition's modulus.
    s->ftk = BETAZ[k];
    s->eps_uk = EPSU[k];
    s->E_s = DIN1045_E_STAHL;
}

/* ==== Data-file blocks ================================================== */

/* Opens the block and reads its name into name (DIN1045_1_NAME bytes, cut to
** 55 characters). A first word that begins with a digit is the version line
** of a block with one; otherwise the block has the oldest layout and gets a
** level of version 0. Returns 0 with the level open, 1 on a read error. */
static int liesBlockAnfang(char *name, double version)
{
    char wort[LIES_WORT_MAX + 1];
    // The position is saved so that a version word can be read again by LiesStructStart after
    // rewinding.
    long pos = GetINPosition();
    if (Lies(wort, 't', GetDVersnr(), 0))
        return 1;
    if (wort[0] >= '0' && wort[0] <= '9') {
        if (SetINPsoition(pos) || LiesStructStart(version) || Lies(wort, 't', GetDVersnr(), 0))
            return 1;
    } else {
        // Returns 1 rather than opening a level beyond DATEI_MAX_EBENEN.
        if (NDVERSNR + 1 >= DATEI_MAX_EBENEN)
            return 1;
        // Opens a level of version 0 by hand; the word already read is the name.
        NDVERSNR++;
        DVERSNR[NDVERSNR] = 0.0;
    }
    Copy_String_Spaces(wort, name, DIN1045_1_NAME, 0);
    return 0;
}

int LiesBetonDIN1045_1(BetonDIN1045_1 *b)
{
    double reserviert;
    if (liesBlockAnfang(b->name, VERSION_BETON))
        return 1;
    /* The block's own version as the minimum reads a value in every version. */
    double alle = GetDVersnr();
    if (Lies(&b->fck, 'd', alle, 0) || Lies(&b->alpha, 'd', alle, 0) ||
        Lies(&b->eps_c2, 'd', alle, 0) || Lies(&b->eps_c2u, 'd', alle, 0) ||
        Lies(&b->n, 'd', alle, 0) || Lies(&b->leicht, 'i', alle, 0) || Lies(&b->rho, 'd', alle, 0))
        return 1;
    // A non-lightweight block gets the normal density whatever the file holds.
    if (!b->leicht)
        b->rho = DIN1045_1_RHO_NORMAL;
    // The reserved value is read and discarded. ecm_auto carries version 1.2 and value 1 where the
    // other fields carry the block's own version and 0.
    if (Lies(&reserviert, 'd', alle, 0) || Lies(&b->ecm_auto, 'i', 1.2, 1))
        return 1;
    // The value passed with E_cm is computed with the same lightweight scaling as
    // InitBetonDIN1045_1.
    double ecm = Ecm(b->fck);
    if (b->leicht)
        ecm = ecm * 2.0661157024793388e-7 * b->rho * b->rho;
    if (Lies(&b->E_cm, 'd', 1.1, ecm))
        return 1;
    LiesStructEnd();
    return 0;
}

int LiesStahlDIN1045_1(StahlDIN1045_1 *s)
{
    double reserviert;
    if (liesBlockAnfang(s->name, VERSION_STAHL))
        return 1;
    double alle = GetDVersnr();
    if (Lies(&s->fyk, 'd', alle, 0) || Lies(&s->ftk, 'd', alle, 0) || Lies(&s->eps_uk, 'd', alle, 0) ||
        Lies(&s->E_s, 'd', alle, 0) || Lies(&reserviert, 'd', alle, 0))
        return 1;
    LiesStructEnd();
    return 0;
}

int SchreibBetonDIN1045_1(const BetonDIN1045_1 *b)
{
    const double reserviert = 0.0;
    // The field order must match LiesBetonDIN1045_1: name, fck, alpha, eps_c2, eps_c2u, n, leicht,
    // rho, reserved, ecm_auto, E_cm. eps_c1 and eps_c1u are neither written nor read.
    SchreibStructStart(VERSION_BETON);
    // Stops at the first failing write and returns 1.
    if (Schreib(b->name, 't') || Schreib(&b->fck, 'd') || Schreib(&b->alpha, 'd') ||
        Schreib(&b->eps_c2, 'd') || Schreib(&b->eps_c2u, 'd') || Schreib(&b->n, 'd') ||
        Schreib(&b->leicht, 'i') || Schreib(&b->rho, 'd') || Schreib(&reserviert, 'd') ||
        Schreib(&b->ecm_auto, 'i') || Schreib(&b->E_cm, 'd') || SchreibLEnd())
        return 1;
    return 0;
}

int SchreibStahlDIN1045_1(const StahlDIN1045_1 *s)
{
    const double reserviert = 0.0;
    // Order as in LiesStahlDIN1045_1: name, fyk, ftk, eps_uk, E_s, then the reserved 0 that the
    // reader discards.
    SchreibStructStart(VERSION_STAHL);
    if (Schreib(s->name, 't') || Schreib(&s->fyk, 'd') || Schreib(&s->ftk, 'd') ||
        Schreib(&s->eps_uk, 'd') || Schreib(&s->E_s, 'd') || Schreib(&reserviert, 'd') || SchreibLEnd())
        return 1;
    return 0;
}
