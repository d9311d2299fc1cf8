/* erdd_oli_tabelle.cpp -- ordinate table of a pressure diagram: one row per
** depth with values, columns by the kind of diagram and the flag word, the
** coefficients' explanations and sources, and the resultants below.
**
** Values count as equal when their difference rounds to 0 at three decimals.
*/
#include "erdd_oli_tabelle.h"

#include <math.h>
#include <string.h>

#include "erdd_resultante.h"
#include "oli_erl.h"
#include "oli_layout.h"
#include "oli_text.h"
#include "runden.h"
#include "zamalloc.h"
#include "zeze.h"

/* In-text markup: subscript, superscript, back to normal. */
#define TIEF CP850_MARKUP "\\"
#define HOCH CP850_MARKUP "/"
#define ENDE CP850_MARKUP "r"

#define QUELLE_DIN4085 "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017"

/* ====================================================== Working data */

namespace {

/* The value columns, each with one entry per output row. */
enum Wert {
    W_Z, W_SIGMA, W_SIGMACAL, W_H, W_THETA,
    W_KGCAL, W_KG, W_KG0, W_CCAL, W_KC, W_KMIN,
    W_KPCAL, W_KP, W_KP0, W_KHCAL, W_KH, W_KH0,
    W_LG, W_LC, W_EH, W_DELTA, W_DELTA0, W_EV, W_ERES, W_EW,
    // W_ANZ is the count of value columns (25) and sizes the working block: each value column
    // takes 2n doubles there, ahead of the extra columns.
    W_ANZ
};

// One switch per optional column. The type's defaults are filled in first and the flag word then
// overrides them. res governs the resultant block under the table.
struct Schalter {
    bool nr, z, sigma, h, theta, kg, ccal, kc, kp, kh, lg, lc, lp;
    bool eh, ev, eres, ew, delta, delta0, res;
};

// Findings gathered while rows are written; they decide which conditional columns appear. The
// three-entry arrays are indexed 0 for g, 1 for p and 2 for H, as beiwertGruppe reads them.
struct Befund {
    bool sigmaCal, h, kohaesion, kmin, minDruck;
    bool erhoeht[3], gemischt[3];   /* g, p, H */
};

// The state shared by the row pass, both column passes and the resultants. It is zero-initialised
// by the caller, so aSpalte starts NULL for the counting pass.
struct Tabelle {
    FILE *f;
    const ERDDR_RES *aRes;
    int n;
    int type;
    bool passiv, vollErl;
    const char *zSeite;             /* subscript of every symbol */
    const char *zPraefix;           /* before the e of the ordinates */
    const char *zEinheit;           /* unit of the ordinates */
    // The active share: 0 at rest, otherwise the profile's share or 1 without a profile. It
    // decides whether the delta and delta0 columns appear.
    double share;
    Schalter sw;
    Befund bf;
    // The number of rows written so far. It is at most 2n, since each segment gives at most a top
    // row and a bottom row.
    int nZeilen;
    // Each entry points into the shared block and is indexed by output row, not by segment, so
    // dropped top rows leave no gaps.
    double *aWert[W_ANZ];
    int *aFuss;                     /* footnote key per row */
    int *aOben, *aUnten;            /* rows written per segment top and bottom */
    // The caller's extra columns. Their data holds two values per segment, at 2*i for the top and
    // 2*i+1 for the bottom.
    int nExtra;
    const OLITABSPALTE *aExtra;
    double **aExtraWert;            /* written rows of each numeric extra column */
    /* Columns: counted first (aSpalte NULL), then filled. */
    OLITABSPALTE *aSpalte;
    int nSpalten;
};

}  // namespace

static bool gleich3(double a, double b) { return roundXY(fabs(a - b), 3) == 0; }

/* The overburden the ordinate was computed from: under a slope steeper than
** phi' the engine multiplies it by tan(beta) / tan(phi'), so that the row
** checks by hand as e_h = K sigma_cal - c K_c. */
static double sigmaCal(const ERDDR_RES *r, int unten) {
    double s = unten ? r->svt_bottom : r->svt_top;
    // The factor counts only if it exceeds 1 after rounding at three decimals. A factor of 1.2
    // turns an overburden of 50 into 60, while 1.0004 leaves it at 50.
    return roundXY(r->slope_factor - 1, 3) > 0 ? s * r->slope_factor : s;
}

/* The slip angle as the angle of the slip line in (-90, 90]: the passive
** formula may return the same line turned by 180 degrees. */
static double gleitlinienWinkel(double theta) {
    // fmod keeps the sign of theta, so t lies in (-180, 180). For example, 235 gives 55, 120 gives
    // -60, -100 gives 80, and -90 becomes 90.
    double t = fmod(theta, 180.0);
    if (t > 90) t -= 180;
    else if (t <= -90) t += 180;
    return t;
}

/* ====================================================== Switches */

static Schalter standardSchalter(int type) {
    // Zero-initialised, so any switch not named below starts off. z and res are on for every type,
    // and any unlisted type takes the default branch.
    Schalter s = {};
    s.z = s.res = true;
    switch (type) {
    case 1:
        s.sigma = s.kg = s.delta0 = s.eh = s.ev = s.eres = true;
        break;
    case 2:
    case 6:
        s.sigma = s.h = s.kp = s.kh = s.eh = s.ev = s.eres = true;
        s.lg = type == 6;
        break;
    case 3:
        s.ew = true;
        break;
    case 4:
    case 7:
    case 8:
        s.eh = s.ev = s.eres = true;
        break;
    case 5:
        s.lg = s.lc = s.sigma = s.ccal = s.kg = s.kc = s.eh = s.ev = s.eres = true;
        break;
    default:
        s.sigma = s.ccal = s.kg = s.kc = s.eh = s.ev = s.eres = true;
        break;
    }
    return s;
}

// When both bits are set, the on bit wins. With neither bit set, the switch keeps its current
// value.
static void schalterPaar(bool *pSchalter, int64_t flags, int64_t ein, int64_t aus) {
    if (flags & ein)
        *pSchalter = true;
    else if (flags & aus)
        *pSchalter = false;
}

static Schalter schalter(int type, int64_t flags, int delta_switch, int theta_switch) {
    Schalter s = standardSchalter(type);
    // With a flag word of 0 the type defaults stand and the two int switches are ignored, so delta
    // and theta stay off.
    if (flags == 0) return s;
    // kh and h have no flag pair and always keep the type default. delta, delta0 and theta are set
    // from the int arguments below.
    schalterPaar(&s.nr, flags, ERDD_TAB_NR_EIN, ERDD_TAB_NR_AUS);
    schalterPaar(&s.z, flags, ERDD_TAB_Z_EIN, ERDD_TAB_Z_AUS);
    schalterPaar(&s.sigma, flags, ERDD_TAB_SIGMA_EIN, ERDD_TAB_SIGMA_AUS);
    schalterPaar(&s.ccal, flags, ERDD_TAB_CCAL_EIN, ERDD_TAB_CCAL_AUS);
    schalterPaar(&s.kg, flags, ERDD_TAB_KG_EIN, ERDD_TAB_KG_AUS);
    schalterPaar(&s.kc, flags, ERDD_TAB_KC_EIN, ERDD_TAB_KC_AUS);
    schalterPaar(&s.kp, flags, ERDD_TAB_KP_EIN, ERDD_TAB_KP_AUS);
    schalterPaar(&s.lg, flags, ERDD_TAB_LG_EIN, ERDD_TAB_LG_AUS);
    schalterPaar(&s.lc, flags, ERDD_TAB_LC_EIN, ERDD_TAB_LC_AUS);
    schalterPaar(&s.lp, flags, ERDD_TAB_LP_EIN, ERDD_TAB_LP_AUS);
    schalterPaar(&s.eh, flags, ERDD_TAB_EH_EIN, ERDD_TAB_EH_AUS);
    schalterPaar(&s.ev, flags, ERDD_TAB_EV_EIN, ERDD_TAB_EV_AUS);
    schalterPaar(&s.eres, flags, ERDD_TAB_ERES_EIN, ERDD_TAB_ERES_AUS);
    schalterPaar(&s.ew, flags, ERDD_TAB_EW_EIN, ERDD_TAB_EW_AUS);
    schalterPaar(&s.res, flags, ERDD_TAB_RES_EIN, ERDD_TAB_RES_AUS);
    // delta and theta are assigned outright, so a zero switch turns them off. delta0 is only ever
    // forced on here; with a zero switch it keeps its default, which is on for type 1.
    s.delta = delta_switch != 0;
    if (delta_switch) s.delta0 = true;
    s.theta = theta_switch != 0;
    return s;
}

/* ====================================================== Units */

/* Whether the ordinates are absolute values (kN/m) rather than per metre of
** wall (kN/m2): a wall length turns them absolute, and so does a narrow
** pressure area whose ordinates are totals over its width (not divided by
** it). The unit printed must be the unit of the values. */
static bool absoluteWerte(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand, bool passiv,
                          int type) {
    // Without a wall the values are per metre.
    if (!wand) return false;
    // The length counts only if it rounds above 0 at two decimals, so 0.004 does not count.
    if (roundXY(wand->length, 2) > 0) return true;
    // Type 3 ignores the narrow-area case.
    if (type == 3) return false;
    // On the passive side a positive b_narrow alone makes the area narrow; on the other sides a
    // positive b_extra is needed as well.
    bool schmal = wand->b_narrow > 0 && (passiv || wand->b_extra > 0);
    // A narrow_per_width of exactly 1, or no profile at all, keeps per-metre values.
    return schmal && profil && profil->narrow_per_width != 1;
}

/* ====================================================== Rows */

static bool extraDouble(const Tabelle *t, int k) {
    // Only extra columns that hold doubles and have data take part. The others are left out of the
    // rows, the comparisons and the columns alike.
    return OliTabSpalteDouble(&t->aExtra[k]) == 1 && t->aExtra[k].data;
}

static double extraWert(const Tabelle *t, int k, int j) {
    // The index runs per segment end: 2*i is the top of segment i and 2*i+1 its bottom, so the
    // caller's array needs 2n entries.
    return ((const double *)t->aExtra[k].data)[j];
}

/* The cells of one output row from the top (unten 0) or bottom of segment i. */
static void zeileFuellen(Tabelle *t, int i, int unten, double z_offset) {
    const ERDDR_RES *r = &t->aRes[i];
    // The row index is taken and the counter advanced at once, so rows are stored in the order
    // they are written.
    int z = t->nZeilen++;
    double **w = t->aWert;
    double eh = unten ? r->eh_bottom : r->eh_top;
    double ev = unten ? r->ev_bottom : r->ev_top;
    // Example: z_bottom 4.5 with z_offset 1.5 is shown as 3.00.
    w[W_Z][z] = (unten ? r->z_bottom : r->z_top) - z_offset;
    w[W_SIGMA][z] = unten ? r->sv_bottom : r->sv_top;
    w[W_SIGMACAL][z] = sigmaCal(r, unten);
    w[W_H][z] = unten ? r->h_bottom : r->h_top;
    // A c_cal that rounds to 0 or below is shown as dashes. The cohesion finding below then skips
    // that row.
    w[W_CCAL][z] = roundXY(r->c_cal, 3) <= 0 ? OLITAB_STRICHE : r->c_cal;
    // Passive angles are always stored negative, whatever sign the record carries.
    w[W_DELTA][z] = t->passiv ? -fabs(r->delta) : r->delta;
    w[W_DELTA0][z] = r->delta0;
    w[W_THETA][z] = gleitlinienWinkel(r->theta);
    w[W_KGCAL][z] = r->kg_cal;
    w[W_KG][z] = r->kg;
    w[W_KG0][z] = r->kg0;
    w[W_KPCAL][z] = r->kp_cal;
    w[W_KP][z] = r->kp;
    w[W_KP0][z] = r->kp0;
    w[W_KHCAL][z] = r->kh_cal;
    w[W_KH][z] = r->kh;
    w[W_KH0][z] = r->kh0;
    // A k_min that rounds below 0 is shown as dashes. A value of 0 stays a number but does not set
    // the kmin finding.
    w[W_KMIN][z] = roundXY(r->k_min, 3) < 0 ? OLITAB_STRICHE : r->k_min;
    // K_c is dashed where either it or c_cal rounds to 0 or below, so it stays blank without
    // cohesion.
    w[W_KC][z] = (roundXY(r->kc, 3) <= 0 || roundXY(r->c_cal, 3) <= 0) ? OLITAB_STRICHE : r->kc;
    w[W_LG][z] = unten ? r->lg_bottom : r->lg_top;
    w[W_LC][z] = unten ? r->lc_bottom : r->lc_top;
    w[W_EH][z] = eh;
    w[W_EV][z] = ev;
    // The resultant is the vector length: eh 3 and ev 4 give 5.
    w[W_ERES][z] = sqrt(eh * eh + ev * ev);
    w[W_EW][z] = unten ? r->ew_bottom : r->ew_top;
    // Rows of a segment with min_flag get footnote key 1, which is the '*' footnote registered
    // after the rows are built.
    t->aFuss[z] = r->min_flag ? 1 : 0;
    // Extra values are copied into row order so that each extra column lines up with the written
    // rows rather than with the segment ends.
    for (int k = 0; k < t->nExtra; k++)
        if (extraDouble(t, k)) t->aExtraWert[k][z] = extraWert(t, k, 2 * i + unten);

    /* Findings over the written rows. */
    Befund *b = &t->bf;
    // Findings are only ever set, never cleared, so each one holds if any written row has it.
    // Dropped top rows are not looked at.
    double sv = w[W_SIGMA][z], svt = w[W_SIGMACAL][z];
    if (roundXY(fabs(sv - svt), 3) != 0) b->sigmaCal = true;
    // h is tested at two decimals; the other values are tested at three.
    if (roundXY(fabs(w[W_H][z]), 2) != 0) b->h = true;
    double c = w[W_CCAL][z];
    // The dash marker is excluded explicitly, so a dashed cell never counts as cohesion.
    if (roundXY(c, 3) != 0 && c != OLITAB_STRICHE) b->kohaesion = true;
    if (w[W_KMIN][z] != OLITAB_STRICHE && roundXY(w[W_KMIN][z], 2) > 0) b->kmin = true;
    // erhoeht compares the raw coefficients without rounding. gemischt needs a difference that
    // survives rounding at three decimals.
    if (r->kg_cal > r->kg) b->erhoeht[0] = true;
    if (r->kp_cal > r->kp) b->erhoeht[1] = true;
    if (r->kh_cal > r->kh) b->erhoeht[2] = true;
    if (roundXY(fabs(r->kg0 - r->kg_cal), 3) != 0) b->gemischt[0] = true;
    if (roundXY(fabs(r->kp0 - r->kp_cal), 3) != 0) b->gemischt[1] = true;
    if (roundXY(fabs(r->kh0 - r->kh_cal), 3) != 0) b->gemischt[2] = true;
    if (t->aFuss[z] == 1) b->minDruck = true;
}

/* Rows of every segment of positive thickness: top and bottom, the top left
** out where it repeats the bottom of the segment before it. */
static void zeilenAufbauen(Tabelle *t, double z_offset) {
    // bErste stays true until the first segment with thickness, so the first row written always
    // includes its top.
    bool bErste = true;
    for (int i = 0; i < t->n; i++) {
        const ERDDR_RES *r = &t->aRes[i];
        // A segment whose thickness rounds to 0 or below at three decimals gives no rows. For
        // example, z_top 2.0 and z_bottom 2.0004 are skipped.
        if (roundXY(r->z_bottom - r->z_top, 3) <= 0) continue;
        bool bOben = true;
        if (!bErste && i > 0) {
            const ERDDR_RES *v = &t->aRes[i - 1];
            // The top row repeats the row above when eh matches the bottom of segment i-1, when
            // sigma_cal matches too (checked only if the sigma column is on), and when every
            // numeric extra column matches. Example: 12.3401 and 12.3404 count as equal, so the
            // top row is dropped.
            bool bGleich = gleich3(r->eh_top, v->eh_bottom) &&
                           (!t->sw.sigma || gleich3(sigmaCal(r, 0), sigmaCal(v, 1)));
            for (int k = 0; k < t->nExtra && bGleich; k++)
                if (extraDouble(t, k) &&
                    !gleich3(extraWert(t, k, 2 * i), extraWert(t, k, 2 * (i - 1) + 1)))
                    bGleich = false;
            bOben = !bGleich;
        }
        if (bOben) {
            zeileFuellen(t, i, 0, z_offset);
            t->aOben[i] = 1;
        }
        // A segment with thickness always writes its bottom row.
        zeileFuellen(t, i, 1, z_offset);
        t->aUnten[i] = 1;
        bErste = false;
    }
}

/* ====================================================== Columns */

/* Adds a column (or only counts it while the descriptors are not allocated). */
static void spalte(Tabelle *t, const char *zHeader, const char *zTyp, int breite, int nk,
                   const double *aDaten, const int *aFuss = NULL) {
    // With aSpalte NULL only the count grows. The filling pass writes at the same indices, because
    // sw and bf are fixed by then and the column choices do not depend on erl.
    if (t->aSpalte) {
        OLITABSPALTE *s = &t->aSpalte[t->nSpalten];
        // Header and type are copied into the descriptor's buffers and cut to their size. The data
        // pointer itself is stored, so the arrays must live until the table is written.
        snprintf(s->header, sizeof s->header, "%s", zHeader);
        snprintf(s->typ, sizeof s->typ, "%s", zTyp);
        s->breite = breite;
        s->nk = nk;
        s->data = aDaten;
        s->fussnote = const_cast<int *>(aFuss);
    }
    t->nSpalten++;
}

/* Explanations are added only in the pass that fills the descriptors. Every
** symbol arrives formatted, so it is compared as it will be shown. */
static bool erl(const Tabelle *t) { return t->aSpalte != NULL; }

static void quellenErl(const Tabelle *t, const char *zSymbol, const char *zText,
                       char *const ERDDR_RES::*pErl, char *const ERDDR_RES::*pQuelle) {
    // One explanation is added per segment that has both a text and a source. The number returned
    // by AddOliQuelle fills the [%d] in zText, and the segment's text fills the %s.
    for (int i = 0; i < t->n; i++) {
        const char *zE = t->aRes[i].*pErl, *zQ = t->aRes[i].*pQuelle;
        if (!zE || !zQ) continue;
        int nr = AddOliQuelle(zQ);
        AddOliErl(zSymbol, zText, nr, zE);
    }
}

/* The coefficient columns of soil weight (L 'g'), vertical loads ('p') or
** horizontal loads ('H'), by whether the calculation coefficient is raised
** above the active or passive one and mixed from it and the at-rest one. */
static void beiwertGruppe(Tabelle *t, char L) {
    // k indexes the Befund arrays. Any letter other than 'g' or 'p' selects the horizontal-load
    // group.
    int k = L == 'g' ? 0 : L == 'p' ? 1 : 2;
    int wCal = k == 0 ? W_KGCAL : k == 1 ? W_KPCAL : W_KHCAL;
    int wAkt = k == 0 ? W_KG : k == 1 ? W_KP : W_KH;
    int wRuhe = k == 0 ? W_KG0 : k == 1 ? W_KP0 : W_KH0;
    // The g and p groups share the erl_k and quelle_k fields; only H has fields of its own.
    char *ERDDR_RES::*pErl1 = k == 2 ? &ERDDR_RES::erl_kh1 : &ERDDR_RES::erl_k1;
    char *ERDDR_RES::*pQue1 = k == 2 ? &ERDDR_RES::quelle_kh1 : &ERDDR_RES::quelle_k1;
    char *ERDDR_RES::*pErl0 = k == 2 ? &ERDDR_RES::erl_kh0 : &ERDDR_RES::erl_k0;
    char *ERDDR_RES::*pQue0 = k == 2 ? &ERDDR_RES::quelle_kh0 : &ERDDR_RES::quelle_k0;

    char zHaupt[40], zRuhe[40], zCal[40];
    // Example: side 'a' with L 'g' gives K subscript agh. The at-rest symbol carries 0 in place of
    // the side.
    snprintf(zHaupt, sizeof zHaupt, "K" TIEF "%s%ch" ENDE, t->zSeite, L);
    snprintf(zRuhe, sizeof zRuhe, "K" TIEF "0%ch" ENDE, L);
    snprintf(zCal, sizeof zCal, "K" TIEF "%ch,cal" ENDE, L);
    // The at-rest and calculated explanations always come for g, but for p and H only with full
    // explanations.
    bool bWeitere = erl(t) && (k == 0 || t->vollErl);

    // If the coefficient is not raised, the calculation coefficient goes under the main symbol. If
    // it is raised and mixed, the main, at-rest and calculation coefficients stand side by side.
    // If it is raised but not mixed, the calculation coefficient matches the at-rest one in every
    // row, so the at-rest column stands alone.
    if (!t->bf.erhoeht[k]) {
        spalte(t, zHaupt, "-", 6, 3, t->aWert[wCal]);
        if (erl(t)) quellenErl(t, zHaupt, "Erddruckbeiwert entspr. [%d] %s", pErl1, pQue1);
    } else if (t->bf.gemischt[k]) {
        spalte(t, zHaupt, "-", 6, 3, t->aWert[wAkt]);
        spalte(t, zRuhe, "-", 6, 3, t->aWert[wRuhe]);
        spalte(t, zCal, "-", 6, 3, t->aWert[wCal]);
        if (erl(t)) quellenErl(t, zHaupt, "Erddruckbeiwert entspr. [%d] %s", pErl1, pQue1);
        if (bWeitere) {
            quellenErl(t, zRuhe, "Erdruhedruckbeiwert entspr. [%d] %s", pErl0, pQue0);
            AddOliErl(zCal, "rechn. Erddruckbeiwert entspr. Aktiv- und Ruhedruckanteil");
        }
    } else {
        spalte(t, zRuhe, "-", 6, 3, t->aWert[wRuhe]);
        if (bWeitere) quellenErl(t, zRuhe, "Erdruhedruckbeiwert entspr. [%d] %s", pErl0, pQue0);
    }
}

/* Every column in its order; explanations only when the descriptors exist. */
static void spaltenAufbauen(Tabelle *t) {
    const Schalter &sw = t->sw;
    const Befund &bf = t->bf;
    const char *S = t->zSeite, *E = t->zEinheit;
    // The footnote keys go onto the ordinate columns only when some row carries the minimum
    // pressure.
    const int *aFussEh = bf.minDruck ? t->aFuss : NULL;
    // z has the header's size, so no formatted symbol is longer than spalte can store.
    char z[sizeof(OLITABSPALTE::header)], z2[80];
    // The count is reset so that the filling pass writes from index 0 after the counting pass.
    t->nSpalten = 0;

    if (sw.nr) spalte(t, "Nr.", "ZZ", 3, 0, NULL);
    if (sw.z) spalte(t, "z", "m", 7, 2, t->aWert[W_Z]);

    // Types 2 and 6 label the column as a load, type 3 uses the water unit weight, and the others
    // use the soil weight.
    const char *zSigma = (t->type == 2 || t->type == 6) ? "p(z)"
                         : t->type == 3 ? ZEZE_Sigma "(" ZEZE_gamma TIEF "w" ENDE HOCH "." ENDE "h)"
                                        : ZEZE_Sigma "(" ZEZE_gamma HOCH "." ENDE "h)";
    if (sw.sigma) {
        spalte(t, zSigma, E, 6, 2, t->aWert[W_SIGMA]);
        if (erl(t) && t->vollErl) {
            if (t->type == 2 || t->type == 6)
                AddOliErl(zSigma, "Wirksamer Anteil Auflast in der betrachteten Tiefe");
            else if (t->type != 3)
                AddOliErl(zSigma, "Summe Bodengewicht in der betrachteten Tiefe");
        }
        // The calculated overburden column appears only when some row differs from sigma, which
        // means a slope factor took effect.
        if (bf.sigmaCal) {
            snprintf(z, sizeof z, "%s" TIEF "cal" ENDE, zSigma);
            spalte(t, z, E, 6, 2, t->aWert[W_SIGMACAL]);
            if (erl(t) && t->vollErl)
                AddOliErl(z, "Summe Bodengewicht in der betrachteten Tiefe zuz" CP850_ue
                             "glich B" CP850_oe "schungseinflu" CP850_sz);
        }
    }
    // The h column and, below, the K_H group need both the switch and a row with nonzero h.
    if (sw.h && bf.h) {
        spalte(t, "h(z)", E, 6, 2, t->aWert[W_H]);
        if (erl(t) && t->vollErl)
            AddOliErl("h(z)", "Wirksamer Anteil Horizontallast in der betrachteten Tiefe");
    }
    if (sw.theta) {
        snprintf(z, sizeof z, ZEZE_gtheta TIEF "%s" ENDE, S);
        spalte(t, z, CP850_GRAD, 6, 2, t->aWert[W_THETA]);
        if (erl(t)) AddOliErl(ZEZE_gtheta, "Gleitfl" CP850_ae "chenwinkel");
    }
    if (sw.kg) beiwertGruppe(t, 'g');
    if (sw.ccal && bf.kohaesion) {
        spalte(t, "c" TIEF "cal" ENDE, E, 6, 2, t->aWert[W_CCAL]);
        if (erl(t)) AddOliErl("c" TIEF "cal" ENDE, "rechn. wirksame Koh" CP850_ae "sion");
    }
    if (sw.kc && bf.kohaesion) {
        snprintf(z, sizeof z, "K" TIEF "%sch" ENDE, S);
        spalte(t, z, "-", 6, 3, t->aWert[W_KC]);
        if (erl(t))
            quellenErl(t, z, "Erddruckbeiwert infolge Koh" CP850_ae "sion entspr. [%d] %s",
                       &ERDDR_RES::erl_kc, &ERDDR_RES::quelle_kc);
    }
    // K_min needs the kg switch as well as a row with a K_min above 0.
    if (sw.kg && bf.kmin) {
        snprintf(z, sizeof z, "K" TIEF "%sgh,min" ENDE, S);
        spalte(t, z, "-", 6, 3, t->aWert[W_KMIN]);
        if (erl(t)) {
            int nr = AddOliQuelle(QUELLE_DIN4085);
            AddOliErl(z, "Erddruckbeiwert zur Ber" CP850_ue "cksichtigung des "
                         "Mindesterddruckes nach [%d] Abschn. 6.2.5", nr);
        }
    }
    if (sw.kp) beiwertGruppe(t, 'p');
    if (sw.kh && bf.h) beiwertGruppe(t, 'H');
    if (sw.lg) spalte(t, "l" TIEF "g" ENDE, "m", 6, 2, t->aWert[W_LG]);
    if (sw.lc) spalte(t, "l" TIEF "c" ENDE, "m", 6, 2, t->aWert[W_LC]);
    if (sw.lp) spalte(t, "l" TIEF "p" ENDE, "m", 6, 2, t->aWert[W_LG]);
    if (sw.eh) {
        // zPraefix is the Delta sign for type 7 and empty otherwise.
        snprintf(z, sizeof z, "%se" TIEF "%sh" ENDE, t->zPraefix, S);
        spalte(t, z, E, 8, 2, t->aWert[W_EH], aFussEh);
        if (erl(t) && t->vollErl) {
            if (sw.ev) {
                // With both ordinates on, one explanation keyed by the combined symbol e_h/e_v
                // covers them both.
                snprintf(z2, sizeof z2, "%se" TIEF "%sh" ENDE "/e" TIEF "%sv" ENDE, t->zPraefix,
                         S, S);
                AddOliErl(z2, "horiz. und vertikale Erddruckordinate");
            } else {
                AddOliErl(z, "horiz. Erddruckordinate");
            }
        }
    }
    // Example: a share of 0.5 shows both delta and delta0 (given their switches), a share of 1
    // shows only delta, and an at-rest diagram with share 0 shows only delta0.
    if (sw.delta && sw.ev && roundXY(t->share, 2) > 0) {
        snprintf(z, sizeof z, ZEZE_delta TIEF "%s" ENDE, S);
        spalte(t, z, CP850_GRAD, 6, 2, t->aWert[W_DELTA]);
        if (erl(t))
            AddOliErl(z, "Neigungswinkel des Erddrucks bez" CP850_ue "glich der Wandnormalen");
    }
    if (sw.delta0 && sw.ev && roundXY(t->share - 1, 2) < 0) {
        spalte(t, ZEZE_delta TIEF "0" ENDE, CP850_GRAD, 6, 2, t->aWert[W_DELTA0]);
        if (erl(t))
            AddOliErl(ZEZE_delta TIEF "0" ENDE,
                      "Neigungswinkel des Erdruhedrucks bez" CP850_ue "glich der Wandnormalen");
    }
    if (sw.ev) {
        snprintf(z, sizeof z, "%se" TIEF "%sv" ENDE, t->zPraefix, S);
        spalte(t, z, E, 8, 2, t->aWert[W_EV], aFussEh);
    }
    if (sw.eres) {
        snprintf(z, sizeof z, "%se" TIEF "%sres" ENDE, t->zPraefix, S);
        spalte(t, z, E, 8, 2, t->aWert[W_ERES], aFussEh);
        if (erl(t) && t->vollErl)
            AddOliErl(z, "res. Erddruckordinate aus horizontal und vertikal Anteil");
    }
    if (sw.ew) {
        snprintf(z, sizeof z, "e" TIEF "%sw" ENDE, S);
        spalte(t, z, E, 8, 2, t->aWert[W_EW]);
        if (erl(t)) AddOliErl("e" TIEF "w" ENDE, "Wasserdruckordinate");
    }
    for (int k = 0; k < t->nExtra; k++) {
        if (!extraDouble(t, k)) continue;
        if (t->aSpalte) {
            OLITABSPALTE *s = &t->aSpalte[t->nSpalten];
            int nBis = s->nspalten;   /* the count of our own array stays */
            *s = t->aExtra[k];
            // The data is replaced by the row-ordered copy, because the caller's array runs by
            // segment end and would misalign with the rows wherever a top row was dropped.
            s->data = t->aExtraWert[k];
            s->stride = -1;
            s->nspalten = nBis;
        }
        t->nSpalten++;
    }
}

/* ====================================================== Resultants */

static void resultanten(const Tabelle *t, const char *zKraft) {
    FILE *f = t->f;
    const Schalter &sw = t->sw;
    // The wider column layout is used when the resultant E can appear.
    if (sw.eres && t->type != 3)
        Oli3SpaltenStart(4, 32, 34);
    else
        Oli3SpaltenStart(4, 28, 30);
    OliSpaltenTxtFont(3);
    OliLinePos(f, -0.3);
    // Type 3 integrates the water ordinates into a force and its point of application; the other
    // types use the earth pressure integral.
    if (t->type == 3) {
        double ew = 0, zw = 0;
        Erdd_ResIntegralW(&ew, &zw, t->n, t->aRes);
        OliSpaltenTxt(f, "Horizontale Wasserdruckkraft");
        OliSpaltenTxt(f, "E" TIEF "h" ENDE);
        OliSpaltenTxt(f, "= %.2lf %s", ew, zKraft);
        OliSpaltenTxt(f, "Angriffspunkt der Wasserdruckkraft");
        OliSpaltenTxt(f, "z" TIEF "E" ENDE);
        OliSpaltenTxt(f, "= %.2lf m", zw);
    } else {
        double eh = 0, ev = 0, zh = 0;
        Erdd_ResIntegral(&eh, &ev, NULL, &zh, t->n, t->aRes);
        double e = sqrt(eh * eh + ev * ev);
        // When the resultant is shown, eh and ev are labelled as components of the force.
        if (sw.eh) {
            OliSpaltenTxt(f, sw.eres ? "Horizontaler Anteil der Erddruckkraft"
                                     : "Horizontale Erddruckkraft");
            OliSpaltenTxt(f, "E" TIEF "h" ENDE);
            OliSpaltenTxt(f, "= %.2lf %s", eh, zKraft);
        }
        if (sw.ev && sw.eres) {
            OliSpaltenTxt(f, "Vertikaler Anteil der Erddruckkraft");
            OliSpaltenTxt(f, "E" TIEF "v" ENDE);
            OliSpaltenTxt(f, "= %.2lf %s", ev, zKraft);
            OliSpaltenTxt(f, "Erddruckkraft");
            OliSpaltenTxt(f, "E");
            OliSpaltenTxt(f, "= %.2lf %s", e, zKraft);
        } else if (sw.ev) {
            OliSpaltenTxt(f, "Vertikale Erddruckkraft");
            OliSpaltenTxt(f, "E" TIEF "v" ENDE);
            OliSpaltenTxt(f, "= %.2lf %s", ev, zKraft);
        } else if (sw.eres) {
            OliSpaltenTxt(f, "Erddruckkraft");
            OliSpaltenTxt(f, "E");
            OliSpaltenTxt(f, "= %.2lf %s", e, zKraft);
        }
        // The point of application follows whenever any force line was written.
        if (sw.eh || sw.ev || sw.eres) {
            OliSpaltenTxt(f, "Angriffspunkt der Erddruckkraft");
            OliSpaltenTxt(f, "z" TIEF "E" ENDE);
            OliSpaltenTxt(f, "= %.2lf m", zh);
        }
    }
    OliSpaltenEnde(f);
    OliLinePos(f, 0.75);
}

/* ====================================================== Table */

void Erdd_Oli_TabelleDeltaTheta(FILE *stream, char side, const ERDDR_PROFIL *profil,
                                const ERDDR_WAND *wand, int n, const ERDDR_RES *aRes,
                                double z_offset, int n_extra, const OLITABSPALTE *extra,
                                int type, int64_t flags, int delta_switch, int theta_switch) {
    // No segments, or no array, returns before anything is written or registered.
    if (n < 1 || !aRes) return;
    // A negative count or a missing array drops all extra columns.
    if (n_extra < 0 || !extra) n_extra = 0;

    Tabelle t = {};
    t.f = stream;
    t.aRes = aRes;
    t.n = n;
    t.type = type;
    t.passiv = side == 'P' || side == 'p';
    t.vollErl = (flags & ERDD_TAB_ERL_VOLL) != 0;
    // Any side other than '0', a/A or p/P gives an empty subscript.
    t.zSeite = side == '0' ? "0" : (side == 'A' || side == 'a') ? "a" : t.passiv ? "p" : "";
    t.zPraefix = type == 7 ? ZEZE_Delta : "";
    bool bAbsolut = absoluteWerte(profil, wand, t.passiv, type);
    t.zEinheit = bAbsolut ? "kN/m" : "kN/m" CP850_HOCH2;
    // Absolute values use kN/m for ordinates and kN for forces; otherwise the units are kN/m2 and
    // kN/m.
    const char *zKraft = bAbsolut ? "kN" : "kN/m";
    /* An at-rest diagram ('0') has no active share, whatever the profile's
    ** blend: it shows delta_0 alone, not also delta_a under the same heading. */
    if (side == '0') t.share = 0.0;
    else t.share = profil ? profil->share : 1.0;
    t.sw = schalter(type, flags, delta_switch, theta_switch);
    t.nExtra = n_extra;
    t.aExtra = extra;

    /* Working arrays: every value column, the footnote keys and the row marks,
    ** one entry per possible output row. */
    const size_t nMax = 2 * (size_t)n;
    // One block holds the W_ANZ value columns followed by the extra columns, each nMax doubles
    // long. For n 3 with one extra column that is 26*6 doubles. The block is not zeroed; only the
    // nZeilen rows written are ever read.
    double *aBlock = (double *)ReallocCheck_(NULL, (W_ANZ + n_extra) * nMax * sizeof(double));
    for (int k = 0; k < W_ANZ; k++) t.aWert[k] = aBlock + k * nMax;
    double **aExtraWert = NULL;
    if (n_extra > 0) {
        aExtraWert = (double **)ReallocCheck_(NULL, (size_t)n_extra * sizeof(double *));
        for (int k = 0; k < n_extra; k++) aExtraWert[k] = aBlock + (W_ANZ + k) * nMax;
    }
    t.aExtraWert = aExtraWert;
    // The int array holds nMax footnote keys, then n top marks and n bottom marks. It is zeroed so
    // that rows without min_flag read 0.
    int *aInt = (int *)ReallocCheck_(NULL, 2 * nMax * sizeof(int));
    for (size_t k = 0; k < 2 * nMax; k++) aInt[k] = 0;
    t.aFuss = aInt;
    t.aOben = aInt + nMax;
    t.aUnten = aInt + nMax + n;

    // Rows come first, because the findings they set decide which columns the passes below build.
    zeilenAufbauen(&t, z_offset);

    // The footnote is registered before the table that refers to it is written.
    if (t.bf.minDruck) OliTabelle_AddFussnote(1, "*", "Mindesterddruck ma" CP850_sz "gebend");

    // Explanations are started before both passes, but only the filling pass adds any.
    StartOliErl();
    spaltenAufbauen(&t);   /* counting pass */
    OLITABSPALTE *aSpalte = NULL;
    int nSpalten = t.nSpalten;
    // Without any column no table is written, though the resultants below may still follow.
    if (nSpalten > 0) {
        InitAllocOLITABSPALTE(nSpalten, &aSpalte);
        t.aSpalte = aSpalte;
        spaltenAufbauen(&t);
    }

    // Either explanation flag puts the collected explanations before the table.
    if (flags & (ERDD_TAB_ERL_VOLL | ERDD_TAB_ERL_LISTE)) {
        OliLineReserve(stream, AnzOliErl() + 5);
        WriteOliErl2Sp(stream);
        OliLinePos(stream, 0.3);
    }
    if (nSpalten > 0)
        OliTabelleSZUEK(stream, nSpalten, t.nZeilen, aSpalte, NULL, NULL, 0, OLITAB_BREITE_WERTE,
                        NULL, NULL, 0, NULL);
    // Footnotes are cleared after each table so that none carries over into the next one.
    OliTabelle_ClrFussnoten();

    if (t.sw.res) resultanten(&t, zKraft);

    // The descriptors borrow pointers into aBlock and aExtraWert, so everything is freed only
    // after the table has been written.
    FREEN_(&aSpalte);
    FREEN_(&aInt);
    FREEN_(&aExtraWert);
    FREEN_(&aBlock);
}

void Erdd_Oli_Tabelle(FILE *stream, char side, const ERDDR_PROFIL *profil,
                      const ERDDR_WAND *wand, int n, const ERDDR_RES *aRes, double z_offset,
                      int n_extra, const OLITABSPALTE *extra, int type, int64_t flags) {
    // Both angle switches are passed as 0, so with a nonzero flag word the delta and theta columns
    // are off, while delta0 keeps its type default.
    Erdd_Oli_TabelleDeltaTheta(stream, side, profil, wand, n, aRes, z_offset, n_extra, extra,
                               type, flags, 0, 0);
}
