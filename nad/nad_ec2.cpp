/* nad_ec2.cpp -- the EN 1992 block: defaults, annex-file section, check,
** compare and copy.
**
** The section grew from block version 1 to 18 by whole lines; one table of
** lines drives the writer and the reader, and the reader supplies what an
** older version lacks.
*/
#include "nad_ec2.h"

#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "nad_intern.h"
#include "nad_norm.h"
#include "zamconsole.h"
#include "zeze.h"

/* ==== Name tables ====================================================== */

const char *const expo_bew_EC2[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                      "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
// The DIN set's exposure names; ec2_din_satz copies them into expo_name just as ec2_en_satz copies
// expo_bew_EC2, entry for entry at the same 12 indices.
const char *const expo_bew_1045[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                       "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
// Four names each; ec2_namen copies both tables into every block, whichever set it builds.
const char *const oberfl_EC2[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
const char *const bemsit[4] = {
    "st" CP850_ae "ndig/ver" CP850_ae "nderlich",
    "Erm" CP850_ue "dung",
    "Erdbeben",
    "au" CP850_sz "ergew" CP850_oe "hnlich",
};
// Sixteen slots, of which indices 11 to 15 hold NULL, not names.
const char *const expo_btn_EC2[16] = {"---", "XF1", "XF2", "XF3", "XF4", "XA1", "XA2", "XA3",
                                      "???", "???", "???", NULL,  NULL,  NULL,  NULL,  NULL};
const char *const expo_btn_1045[16] = {"---", "XF1", "XF2", "XF3", "XF4", "XA1", "XA2", "XA3",
                                       "XM1", "XM2", "XM3", NULL,  NULL,  NULL,  NULL,  NULL};
// Five names, then NULL from index 5 to 11.
const char *const expo_akr_1045[12] = {"---", "WO ", "WF ", "WA ", "WS ", NULL,
                                       NULL,  NULL,  NULL,  NULL,  NULL,  NULL};

/* ==== Process-wide state ============================================== */

/* The word of spare2, held between reading it and knowing the version. */
#define EC2_WORT_BUF 512
static char EC2_WORT[EC2_WORT_BUF];

// Empties the word buffer; ec2_wort also clears it before each word it reads.
void NAD_EC2_Reset_State(void) { EC2_WORT[0] = '\0'; }

/* ==== Default sets ===================================================== */

static const double minc_EC2[12] = {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5};
static const double gamc_EC2[4] = {1.5, 1.5, 1.5, 1.2};
static const double gams_EC2[4] = {1.15, 1.15, 1.15, 1.0};
// ec2_en_satz copies betact_EC2 into fuge_c and nuect_EC2 into fuge_mu.
static const double betact_EC2[4] = {0.5, 0.4, 0.2, 0.05};
static const double nuect_EC2[4] = {0.9, 0.7, 0.6, 0.5};

// Indexed like the 12 exposure names: minc_1045[2] goes with "XC1", for example.
static const double minc_1045[12] = {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
static const double dcdury_1045[12] = {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0};
static const double gamc_1045[4] = {1.5, 1.5, 1.5, 1.3};
static const double gams_1045[4] = {1.15, 1.15, 1.15, 1.0};
// ec2_din_satz uses the _1 pair when Get_DIN_7_01() is true and the _8 trio otherwise.
static const double betact_1045_1[4] = {2.4, 2.0, 1.4, 0.0};
static const double nuect_1045_1[4] = {1.0, 0.7, 0.6, 0.5};
static const double betact_1045_8[4] = {0.5, 0.4, 0.2, 0.0};
static const double nuect_1045_8[4] = {0.9, 0.7, 0.6, 0.5};
static const double muect_1045_8[4] = {0.7, 0.5, 0.2, 0.0};

// Copies n doubles, so the source must hold at least n.
static void ec2_werte(double *ziel, const double *quelle, int n)
{
    memcpy(ziel, quelle, (size_t)n * sizeof(double));
}

static void ec2_fuellen(double *ziel, double wert, int n)
{
    for (int i = 0; i < n; i++)
        ziel[i] = wert;
}

// snprintf with "%s" cuts each name to its field size minus one and terminates it; expo must have
// 12 non-NULL entries.
static void ec2_namen(NAD_EC2_PARAMS *p, const char *const *expo)
{
    for (int i = 0; i < 12; i++)
        snprintf(p->expo_name[i], sizeof p->expo_name[i], "%s", expo[i]);
    for (int i = 0; i < 4; i++) {
        snprintf(p->oberfl_name[i], sizeof p->oberfl_name[i], "%s", oberfl_EC2[i]);
        snprintf(p->bemsit_name[i], sizeof p->bemsit_name[i], "%s", bemsit[i]);
    }
}

/* The two sets share these: identification, the spare values and the
** choices that are the same in both. */
static void ec2_gemeinsam(NAD_EC2_PARAMS *p)
{
    p->nation = 0;
    // Version 1 marks the block as holding a set, which Compare_NAD_EC2_Params needs before it
    // compares anything; Read_NAD_EC2_Params sets it to 0 again before reading.
    p->version = 1;
    p->spare1 = 0;
    p->spare2 = 0;
    p->extra_opt = 0;
    p->gamc_gzg = 1.0;
    p->gams_gzg = 1.0;
    p->dcdur_st = 0;
    p->dcdur_add = 0;
    p->alpha_ct = 1.0;
    p->alpha_cw = 1.0;
    p->cot_fz = 1.0;
    p->cot_fd = 1.2;
    p->gamF_fat = 1.0;
    p->k1_stab = 1.0;
    p->beta2 = 0.25;
    p->theta0_nenner = 200;
    p->clrdc = 0.15;
    p->opt_asmin_balken = 2;
    p->opt_asmin_stuetze = 2;
    p->opt_asvmin_wand = 2;
    p->opt_vmin = 2;
    p->opt_nu_vt = 2;
    p->opt_vlmin = 2;
    p->opt_nu_l = 2;
    p->opt_nu_1 = 2;
    p->opt_nu_1l = 2;
    p->opt_rho_wmin = 2;
    p->opt_lambda_c = 1;
    p->stahl_klasse_brand = 0;
    p->hfb_klasse = 1;
    p->opt_lambda_lim = 2;
}

// Read_NAD_EC2_Params builds on this set, so every line that an older file version lacks keeps the
// value set here.
static void ec2_en_satz(NAD_EC2_PARAMS *p)
{
    static const double umlag_k[7] = {0.44, 1.25, 0.54, 1.25, 0.7, 0.8, 0.7};
    static const double verf_K[5] = {1.0, 1.3, 1.5, 1.2, 0.4};
    static const double spann_k[5] = {0.6, 0.45, 0.8, 1.0, 0.65};

    ec2_gemeinsam(p);
    ec2_namen(p, expo_bew_EC2);
    ec2_werte(p->minc, minc_EC2, 12);
    ec2_fuellen(p->dcdury, 0, 12);
    ec2_werte(p->gamc, gamc_EC2, 4);
    ec2_werte(p->gams, gams_EC2, 4);
    ec2_werte(p->gamc_br, gamc_EC2, 4);
    ec2_werte(p->gams_br, gams_EC2, 4);
    p->dcdev = 1.0;
    p->alpha_cc = 1.0;
    p->alpha_ccpl = 0.8;
    p->alpha_ctpl = 0.8;
    p->alpha_lcc = 0.85;
    p->alpha_lct = 0.85;
    p->gamcE = 1.2;
    p->asmin_balken = 0.26;
    p->asmin_stuetze = 0.1;
    p->asvmin_wand = 0.002;
    p->asmin_balken_min = 0.0013;
    p->asmin_stuetze_min = 0.002;
    ec2_werte(p->umlag_k, umlag_k, 7);
    p->crdc = 0.18;
    p->vmin = 0.0525;
    p->k1_crdc = 0.15;
    p->nu_v = 0.6;
    p->nu_t = 0.6;
    p->vlmin = 0.042;
    p->kl1 = 0.15;
    p->nu_l = 0.5;
    p->nu_lt = 0.5;
    p->cot_min = 1.0;
    p->cot_max = 2.5;
    p->nu_1 = 0.6;
    p->nu_1l = 0.5;
    p->k_anschl = 0.4;
    ec2_werte(p->fuge_c, betact_EC2, 4);
    ec2_werte(p->fuge_mu, nuect_EC2, 4);
    // fuge_nu takes the nu_v assigned above, so this step must come after that assignment.
    ec2_fuellen(p->fuge_nu, p->nu_v, 4);
    p->rho_wmin = 0.08;
    p->k_p = 1.5;
    p->k3_riss = 3.4;
    p->k4_riss = 0.425;
    p->k1_ermued = 0.85;
    ec2_werte(p->verf_K, verf_K, 5);
    p->beta1 = 0.15;
    p->lambda_c_fak = 0.5;
    p->k_hfb = 1.1;
    p->km_hfb = 0.95;
    p->lambda_lim = 10.78;
    p->alpha_cc_br = 0.85;
    p->alpha_ct_br = 1.0;
    p->crdc_br = 0.18;
    p->vmin_br = 0.0525;
    p->k1_crdc_br = 0.15;
    p->cot_min_br = 1.0;
    p->cot_max_br = 2.5;
    p->alpha_cw_br = 1.0;
    p->nu_1_br = 0.6;
    p->k1_ermued_br = 0.85;
    ec2_werte(p->spann_k, spann_k, 5);
    p->asmin_stuetze_br = 0.1;
    p->asmin_stuetze_min_br = 0.002;
    p->p_sup_sofort = 1.05;
    p->p_sup_nachtr = 1.10;
    p->p_inf_sofort = 0.95;
    p->p_inf_nachtr = 0.90;
    p->opt_k2 = 2;
    p->opt_k4 = 2;
    p->opt_asmin_stuetze_br = 2;
    p->opt_vmin_br = 2;
    p->opt_nu_1_br = 2;
}

/* spann_k and the four prestress factors stay as they are. */
static void ec2_din_satz(NAD_EC2_PARAMS *p)
{
    static const double umlag_k[7] = {0.64, 0.8, 0.72, 0.8, 0.7, 0.85, 0.8};
    static const double verf_K[5] = {1.0, 0.8, 0.6, 0.7, 2.4};

    ec2_gemeinsam(p);
    ec2_namen(p, expo_bew_1045);
    ec2_werte(p->minc, minc_1045, 12);
    ec2_werte(p->dcdury, dcdury_1045, 12);
    ec2_werte(p->gamc, gamc_1045, 4);
    ec2_werte(p->gams, gams_1045, 4);
    ec2_werte(p->gamc_br, gamc_1045, 4);
    ec2_werte(p->gams_br, gams_1045, 4);
    p->dcdev = 1.5;
    p->alpha_cc = 0.85;
    p->alpha_ccpl = 0.85;
    p->alpha_ctpl = 1.0;
    p->alpha_lcc = 0.75;
    p->alpha_lct = 1.0;
    p->gamcE = 1.5;
    p->asmin_balken = 1.0;
    p->asmin_stuetze = 0.15;
    p->asvmin_wand = 0.0015;
    p->asmin_balken_min = 0;
    p->asmin_stuetze_min = 0;
    ec2_werte(p->umlag_k, umlag_k, 7);
    p->crdc = 0.15;
    p->vmin = 0;
    p->k1_crdc = 0.12;
    p->nu_v = 0.75;
    p->nu_t = 0.75;
    p->vlmin = 0;
    p->kl1 = 0.12;
    p->nu_l = 0.75;
    p->nu_lt = 0.75;
    p->cot_min = 0.5773503;
    p->cot_max = 3.0;
    p->nu_1 = 0.75;
    p->nu_1l = 0.75;
    p->k_anschl = 0;
    // The joint values depend on a global switch at the moment the set is built: one variant
    // repeats nu_v into fuge_nu, the other takes its own list.
    if (Get_DIN_7_01()) {
        ec2_werte(p->fuge_c, betact_1045_1, 4);
        ec2_werte(p->fuge_mu, nuect_1045_1, 4);
        ec2_fuellen(p->fuge_nu, p->nu_v, 4);
    } else {
        ec2_werte(p->fuge_c, betact_1045_8, 4);
        ec2_werte(p->fuge_mu, nuect_1045_8, 4);
        ec2_werte(p->fuge_nu, muect_1045_8, 4);
    }
    p->rho_wmin = 0.16;
    p->k_p = 1.0;
    p->k3_riss = 0;
    p->k4_riss = 5.0 / 18.0;
    p->k1_ermued = 1.0;
    ec2_werte(p->verf_K, verf_K, 5);
    p->beta1 = 0.25;
    p->lambda_c_fak = 0;
    p->k_hfb = 1.0;
    p->km_hfb = 1.0;
    p->lambda_lim = 16.0;
    p->opt_k2 = 1;
    p->opt_k4 = 1;
    /* Bridges take the building values. */
    p->alpha_cc_br = p->alpha_cc;
    // These copies read fields assigned earlier in this function or in ec2_gemeinsam, so they must
    // stay after those assignments.
    p->alpha_ct_br = p->alpha_ct;
    p->crdc_br = p->crdc;
    p->vmin_br = p->vmin;
    p->k1_crdc_br = p->k1_crdc;
    p->cot_min_br = p->cot_min;
    p->cot_max_br = p->cot_max;
    p->alpha_cw_br = p->alpha_cw;
    p->nu_1_br = p->nu_1;
    p->k1_ermued_br = 1.0;
    p->asmin_stuetze_br = p->asmin_stuetze;
    p->asmin_stuetze_min_br = p->asmin_stuetze_min;
    p->opt_asmin_stuetze_br = p->opt_asmin_stuetze;
    p->opt_vmin_br = p->opt_vmin;
    p->opt_nu_1_br = p->opt_nu_1;
}

// The plain default is always the EN set, whatever the nation flag says.
void Set_Default_NAD_EC2_Params(NAD_EC2_PARAMS *p)
{
    if (p != NULL)
        ec2_en_satz(p);
}

void Set_NAD_EC2_Default_Params(int id, NAD_EC2_PARAMS *p)
{
    if (p == NULL)
        return;
    // Ids 4 and 21 get the EN set; every other id gets the DIN set.
    if (id == 4 || id == 21)
        ec2_en_satz(p);
    else
        ec2_din_satz(p);
}

// Stores flag unchanged and returns p so the call can be chained; Check_NAD_EC2_Params and the
// reader treat any non-zero value alike.
NAD_EC2_PARAMS *Set_NationFlag_EC2(NAD_EC2_PARAMS *p, int flag)
{
    if (p != NULL)
        p->nation = flag;
    return p;
}

/* ==== The section in the annex file ==================================== */

#define EC2_SCHREIB_VERSION 18

/* One value of a line: 'i' an int, 'd' a double, 'v' the block version. */
struct EC2_WERT {
    // 'i', 'd' or 'v'; it decides how the writer prints the value and how the reader reads it.
    char typ;
    // Byte offset into NAD_EC2_PARAMS; it is ignored for 'v'.
    size_t off;
};

/* One line: the block version that added it and its values. */
struct EC2_ZEILE {
    // Lowest block version whose files contain the line; the reader skips the line for older
    // versions, while the writer always writes it.
    int ab;
    int n;
    // Room for 14 values, the longest line; only the first n count.
    EC2_WERT w[14];
};

// Offsets of named fields, array elements included, so each table entry can point into any block.
#define EI(f) {'i', offsetof(NAD_EC2_PARAMS, f)}
#define ED(f) {'d', offsetof(NAD_EC2_PARAMS, f)}

/* Lines 1 to 30 of the section. */
static const EC2_ZEILE EC2_ZEILEN[30] = {
    /*  1 */ {1, 14, {EI(opt_k2), EI(opt_k4), EI(opt_asmin_balken), EI(opt_vmin), EI(opt_nu_vt), EI(opt_vlmin),
                      EI(opt_nu_l), EI(opt_nu_1), EI(opt_rho_wmin), ED(dcdev), ED(dcdur_st), ED(dcdur_add),
                      ED(gamF_fat), ED(alpha_ct)}},
    /*  2 */ {1, 8, {ED(asmin_balken), ED(rho_wmin), ED(cot_fz), ED(cot_fd), ED(umlag_k[0]), ED(umlag_k[1]),
                     ED(umlag_k[2]), ED(umlag_k[3])}},
    /*  3 */ {1, 10, {ED(umlag_k[4]), ED(umlag_k[5]), ED(nu_t), ED(crdc), ED(vmin), ED(k1_crdc), ED(nu_v),
                      ED(clrdc), ED(vlmin), ED(kl1)}},
    /*  4 */ {1, 10, {ED(nu_l), ED(cot_min), ED(cot_max), ED(spare2), ED(nu_1), ED(alpha_cw), ED(k_anschl),
                      ED(k1_ermued), ED(k3_riss), ED(k4_riss)}},
    /*  5 */ {1, 8, {ED(fuge_c[0]), ED(fuge_mu[0]), ED(fuge_c[1]), ED(fuge_mu[1]), ED(fuge_c[2]), ED(fuge_mu[2]),
                     ED(fuge_c[3]), ED(fuge_mu[3])}},
    /*  6 */ {1, 12, {ED(minc[0]), ED(minc[1]), ED(minc[2]), ED(minc[3]), ED(minc[4]), ED(minc[5]), ED(minc[6]),
                      ED(minc[7]), ED(minc[8]), ED(minc[9]), ED(minc[10]), ED(minc[11])}},
    /*  7 */ {1, 12, {ED(dcdury[0]), ED(dcdury[1]), ED(dcdury[2]), ED(dcdury[3]), ED(dcdury[4]), ED(dcdury[5]),
                      ED(dcdury[6]), ED(dcdury[7]), ED(dcdury[8]), ED(dcdury[9]), ED(dcdury[10]), ED(dcdury[11])}},
    /*  8 */ {1, 1, {{'v', 0}}},
    /*  9 */ {1, 3, {EI(opt_nu_1l), ED(nu_1l), ED(spare1)}},
    /* 10 */ {2, 4, {EI(opt_asmin_stuetze), ED(asmin_stuetze), EI(opt_asvmin_wand), ED(asvmin_wand)}},
    /* 11 */ {3, 3, {EI(opt_lambda_c), ED(lambda_c_fak), EI(stahl_klasse_brand)}},
    /* 12 */ {4, 5, {ED(verf_K[0]), ED(verf_K[1]), ED(verf_K[2]), ED(verf_K[3]), ED(verf_K[4])}},
    /* 13 */ {5, 3, {ED(alpha_cc), ED(alpha_ccpl), ED(alpha_ctpl)}},
    /* 14 */ {6, 1, {ED(k_p)}},
    /* 15 */ {7, 8, {ED(beta1), ED(nu_lt), ED(k1_stab), ED(beta2), ED(gamc_gzg), ED(gams_gzg),
                     ED(asmin_stuetze_min), ED(asmin_balken_min)}},
    /* 16 */ {7, 8, {ED(gamc[0]), ED(gams[0]), ED(gamc[1]), ED(gams[1]), ED(gamc[2]), ED(gams[2]), ED(gamc[3]),
                     ED(gams[3])}},
    /* 17 */ {7, 2, {EI(extra_opt), EI(nation)}},
    /* 18 */ {7, 4, {ED(fuge_nu[0]), ED(fuge_nu[1]), ED(fuge_nu[2]), ED(fuge_nu[3])}},
    /* 19 */ {7, 2, {ED(alpha_lcc), ED(alpha_lct)}},
    /* 20 */ {8, 2, {EI(hfb_klasse), ED(k_hfb)}},
    /* 21 */ {9, 1, {ED(gamcE)}},
    /* 22 */ {10, 1, {ED(km_hfb)}},
    /* 23 */ {11, 2, {EI(opt_lambda_lim), ED(lambda_lim)}},
    /* 24 */ {12, 1, {ED(umlag_k[6])}},
    /* 25 */ {15, 12, {ED(alpha_cc_br), ED(alpha_ct_br), ED(crdc_br), ED(vmin_br), ED(k1_crdc_br), ED(cot_min_br),
                       ED(cot_max_br), ED(alpha_cw_br), ED(nu_1_br), ED(k1_ermued_br), ED(asmin_stuetze_br),
                       ED(asmin_stuetze_min_br)}},
    /* 26 */ {15, 3, {EI(opt_asmin_stuetze_br), EI(opt_vmin_br), EI(opt_nu_1_br)}},
    /* 27 */ {16, 5, {ED(spann_k[0]), ED(spann_k[1]), ED(spann_k[2]), ED(spann_k[3]), ED(spann_k[4])}},
    /* 28 */ {17, 8, {ED(gamc_br[0]), ED(gams_br[0]), ED(gamc_br[1]), ED(gams_br[1]), ED(gamc_br[2]),
                      ED(gams_br[2]), ED(gamc_br[3]), ED(gams_br[3])}},
    /* 29 */ {17, 4, {ED(p_sup_sofort), ED(p_inf_sofort), ED(p_sup_nachtr), ED(p_inf_nachtr)}},
    /* 30 */ {18, 1, {ED(theta0_nenner)}},
};

// These turn a table offset into a field of p; the entry's typ must match the field's real type,
// since nothing here checks it.
static int *ec2_int(NAD_EC2_PARAMS *p, const EC2_WERT *w) { return (int *)((char *)p + w->off); }
static double *ec2_double(NAD_EC2_PARAMS *p, const EC2_WERT *w) { return (double *)((char *)p + w->off); }
static int ec2_int_wert(const NAD_EC2_PARAMS *p, const EC2_WERT *w)
{
    return *(const int *)((const char *)p + w->off);
}
static double ec2_double_wert(const NAD_EC2_PARAMS *p, const EC2_WERT *w)
{
    return *(const double *)((const char *)p + w->off);
}

void Write_NAD_EC2_Params(FILE *f, const NAD_EC2_PARAMS *p)
{
    if (f == NULL || p == NULL)
        return;
    for (int z = 1; z <= 30; z++) {
        for (int k = 0; k < EC2_ZEILEN[z - 1].n; k++) {
            const EC2_WERT *w = &EC2_ZEILEN[z - 1].w[k];
            /* Line 27 has always carried two blanks between its middle values. */
            const char *vor = (z == 27 && k >= 1 && k <= 3) ? "  " : " ";
            // The version value prints the constant, not a field of the block.
            if (w->typ == 'v')
                DateiFprintf(f, "%s%d", vor, EC2_SCHREIB_VERSION);
            else if (w->typ == 'i')
                DateiFprintf(f, "%s%d", vor, ec2_int_wert(p, w));
            else
                DateiFprintf(f, "%s%lf", vor, ec2_double_wert(p, w));
        }
        // One output line per table line; the reader does not depend on these line ends, because
        // it reads value by value.
        DateiFprintf(f, "\n");
    }
}

/* Reads one word of at most EC2_WORT_BUF - 1 characters into EC2_WORT;
** 0 when there is none or it is longer. */
static int ec2_wort(FILE *f)
{
    // n stays -1 unless a word matched, so at the end of the file the function returns 0.
    int n = -1;
    EC2_WORT[0] = '\0';
    DateiFscanf(f, " %511s%n", EC2_WORT, &n);
    if (n < 0)
        return 0;
    // The width 511 stops at the end of the buffer; a non-blank character right after the word
    // means the word went on, and it is refused. That character is pushed back either way.
    int c = getc(f);
    if (c == EOF)
        return 1;
    ungetc(c, f);
    return isspace(c) ? 1 : 0;
}

/* The spare word as a number (a leading number, as scanf takes it); 0 when
** the word does not begin with one. */
static int ec2_wort_zahl(double *ziel)
{
    char *ende;
    // With the C locale a point is the decimal sign whatever the user's locale: "0.25x" gives
    // 0.25, while "x" returns 0 and leaves ziel unchanged.
    double d = strtod_l(EC2_WORT, &ende, DateiCLocale());
    if (ende == EC2_WORT)
        return 0;
    *ziel = d;
    return 1;
}

/* Reads line z (the version line excepted) of a file of block version v;
** 0 at the first value missing. spare2 goes to the word buffer; in version
** 12 the spare value of line 9 and the serviceability factors of line 15
** are words that are dropped. */
static int ec2_zeile(FILE *f, NAD_EC2_PARAMS *p, int z, int v)
{
    for (int k = 0; k < EC2_ZEILEN[z - 1].n; k++) {
        const EC2_WERT *w = &EC2_ZEILEN[z - 1].w[k];
        int ok;
        if (z == 4 && k == 3)
            ok = ec2_wort(f);
        else if (v == 12 && ((z == 9 && k == 2) || (z == 15 && (k == 4 || k == 5))))
            ok = NadUeberspringWort(f);
        else if (w->typ == 'i')
            ok = NadLiesInt(f, ec2_int(p, w));
        else
            ok = NadLiesDouble(f, ec2_double(p, w));
        if (!ok)
            return 0;
    }
    return 1;
}

/* Lines von to bis when the version reaches them; 0 at a value missing. */
static int ec2_zeilen(FILE *f, NAD_EC2_PARAMS *p, int von, int bis, int v)
{
    for (int z = von; z <= bis; z++) {
        if (v >= EC2_ZEILEN[z - 1].ab && !ec2_zeile(f, p, z, v))
            return 0;
    }
    return 1;
}

/* Supplies what a file of version v lacks, by the nation flag read. */
static void ec2_ergaenzen(NAD_EC2_PARAMS *p, int v)
{
    if (v <= 14 && p->nation != 0) {
        p->alpha_cc_br = 0.85;
        p->alpha_ct_br = 1.0;
        p->crdc_br = 0.15;
        p->vmin_br = 0.0525;
        p->k1_crdc_br = 0.12;
        p->cot_min_br = 1.0;
        p->cot_max_br = 1.75;
        p->alpha_cw_br = 1.0;
        p->nu_1_br = 0.75;
        p->k1_ermued_br = 1.0;
        p->asmin_stuetze_br = 0.15;
        p->asmin_stuetze_min_br = 0.003;
        p->opt_asmin_stuetze_br = 2;
        p->opt_vmin_br = 2;
        p->opt_nu_1_br = 1;
    }
    if (v <= 15 && p->nation != 0) {
        static const double spann_k[5] = {0.6, 0.45, 0.8, 1.0, 0.65};
        ec2_werte(p->spann_k, spann_k, 5);
    }
    if (v <= 16) {
        ec2_werte(p->gamc_br, p->nation != 0 ? gamc_1045 : gamc_EC2, 4);
        ec2_werte(p->gams_br, gams_EC2, 4);
        if (p->nation != 0) {
            p->p_sup_sofort = 1.05;
            p->p_sup_nachtr = 1.10;
            p->p_inf_sofort = 0.95;
            p->p_inf_nachtr = 0.90;
        } else {
            p->p_sup_sofort = p->p_sup_nachtr = p->p_inf_sofort = p->p_inf_nachtr = 1.0;
        }
    }
    /* Up to version 17 theta0_nenner keeps the preset. */
}

/* Steps of the reading; 0 at the first value missing. */
static int ec2_lesen(FILE *f, NAD_EC2_PARAMS *p, int *pv)
{
    int v;
    if (!ec2_zeilen(f, p, 1, 7, 1) || !NadLiesInt(f, &v))
        return 0;
    *pv = v;
    // For version 12 the word stays unparsed and spare2 keeps the 0 of the EN set; for any other
    // version, a word without a leading number ends the read.
    if (v != 12 && !ec2_wort_zahl(&p->spare2))
        return 0;
    if (v >= 1 && !ec2_zeilen(f, p, 9, 14, v))
        return 0;
    if (v >= 7 && !ec2_zeilen(f, p, 15, 19, v))
        return 0;
    // For versions up to 6, vmin is scaled, so 0.035 read becomes 0.0525, and the torsion values
    // nu_t and nu_lt take the shear values just read.
    if (v <= 6) {
        /* Older content: v min without gamma c, one nu for shear and torsion. */
        p->vmin = p->vmin * 1.5;
        p->nu_t = p->nu_v;
        p->nu_lt = p->nu_l;
    }
    if (!ec2_zeilen(f, p, 20, 24, v))
        return 0;
    if (v <= 13) {
        p->gamc_gzg = 1.0;
        p->gams_gzg = 1.0;
    }
    if (!ec2_zeilen(f, p, 25, 30, v))
        return 0;
    ec2_ergaenzen(p, v);
    return 1;
}

void Read_NAD_EC2_Params(FILE *f, NAD_EC2_PARAMS *p)
{
    int v = 0;
    if (f == NULL || p == NULL)
        return;
    // A section cut short still leaves every value it lacks at the EN set. Version 0 stays when
    // the read fails, and Compare_NAD_EC2_Params then treats the block as equal to any other.
    ec2_en_satz(p);
    p->version = 0;
    if (!ec2_lesen(f, p, &v)) {
        if (IODUMP)
            consolePrintf(" EC2:              (failed)\n");
        return;
    }
    if (v != 0)
        p->version = v;
    // With repair 0, out-of-range choices are only counted, and the count is dropped here; for a
    // non-zero nation, k_hfb and km_hfb are still forced to 1.0.
    Check_NAD_EC2_Params(p, 0);
    if (IODUMP)
        consolePrintf(" EC2: version=%2d  (ok)\n", v);
}

/* ==== Check, compare, copy ============================================= */

/* The choice fields with their valid range and the value a repair sets. */
struct EC2_WAHL {
    // min and max are inclusive; reparatur is the value written when repair is asked for.
    size_t off;
    int min, max, reparatur;
};

// Each opt_ field accepts 1 or 2 and is repaired to 2.
#define EC2_OPT(f) {offsetof(NAD_EC2_PARAMS, f), 1, 2, 2}
static const EC2_WAHL EC2_WAHLEN[] = {
    EC2_OPT(opt_asmin_balken), EC2_OPT(opt_asmin_stuetze), EC2_OPT(opt_asvmin_wand), EC2_OPT(opt_k2),
    EC2_OPT(opt_k4), EC2_OPT(opt_vmin), EC2_OPT(opt_nu_vt), EC2_OPT(opt_vlmin), EC2_OPT(opt_nu_l),
    EC2_OPT(opt_nu_1), EC2_OPT(opt_nu_1l), EC2_OPT(opt_rho_wmin), EC2_OPT(opt_lambda_lim),
    EC2_OPT(opt_asmin_stuetze_br), EC2_OPT(opt_vmin_br), EC2_OPT(opt_nu_1_br),
    {offsetof(NAD_EC2_PARAMS, stahl_klasse_brand), 0, 1, 0},
    {offsetof(NAD_EC2_PARAMS, hfb_klasse), 1, 3, 1},
    {offsetof(NAD_EC2_PARAMS, extra_opt), 0, 2, 1},
};

// Returns how many choice fields are out of range: hfb_klasse 4 and extra_opt -1 give 2, and with
// repair both become 1. The k_hfb reset happens with or without repair and is not counted.
int Check_NAD_EC2_Params(NAD_EC2_PARAMS *p, int repair)
{
    int n = 0;
    if (p == NULL)
        return 0;
    if (p->nation != 0) {
        p->k_hfb = 1.0;
        p->km_hfb = 1.0;
    }
    for (const EC2_WAHL &w : EC2_WAHLEN) {
        int *wert = (int *)((char *)p + w.off);
        if (*wert < w.min || *wert > w.max) {
            n++;
            if (repair)
                *wert = w.reparatur;
        }
    }
    return n;
}

/* The compared doubles lie back to back from minc to p_inf_nachtr, the
** choice ints from opt_asmin_balken to opt_nu_1_br. */
#define EC2_N_DOUBLES \
    ((offsetof(NAD_EC2_PARAMS, p_inf_nachtr) - offsetof(NAD_EC2_PARAMS, minc)) / sizeof(double) + 1)
#define EC2_N_WAHLEN \
    ((offsetof(NAD_EC2_PARAMS, opt_nu_1_br) - offsetof(NAD_EC2_PARAMS, opt_asmin_balken)) / sizeof(int) + 1)
// Ensures that the span from opt_asmin_balken to opt_nu_1_br is 19 ints, so the comparison loop
// covers exactly those fields; moving a field into or out of that span stops the build.
static_assert(EC2_N_WAHLEN == 19, "the choice ints of NAD_EC2_PARAMS must be contiguous");

int Compare_NAD_EC2_Params(const NAD_EC2_PARAMS *a, const NAD_EC2_PARAMS *b)
{
    if (a == NULL || b == NULL)
        return 1;
    // A block with version below 1, that is never set or after a failed read, counts as equal to
    // anything.
    if (a->version < 1 || b->version < 1)
        return 0;
    if (a->nation != b->nation || a->extra_opt != b->extra_opt)
        return 1;
    const int *ia = &a->opt_asmin_balken, *ib = &b->opt_asmin_balken;
    for (size_t i = 0; i < EC2_N_WAHLEN; i++) {
        if (ia[i] != ib[i])
            return 1;
    }
    // The names, the version and every field outside the two spans are left out of the comparison.
    return NadVerschiedenN(a->minc, b->minc, (int)EC2_N_DOUBLES);
}

void Copy_NAD_EC2_Params(NAD_EC2_PARAMS *ziel, const NAD_EC2_PARAMS *quelle)
{
    // When both pointers are the same block, the function returns at once.
    if (ziel == NULL || quelle == NULL || ziel == quelle)
        return;
    // The destination keeps its own version and spare values; everything else, the names included,
    // comes from the source by one struct assignment.
    int version = ziel->version;
    double spare1 = ziel->spare1, spare2 = ziel->spare2;
    *ziel = *quelle;
    ziel->version = version;
    ziel->spare1 = spare1;
    ziel->spare2 = spare2;
}
