/* erdd_auflast.cpp -- earth pressure from one surcharge load.
**
** The load acts on the wall between four depths z1 <= z2 <= z3 <= z4, found
** from lines at the friction angle and the slip angle through its start and
** end; its figure over them (the load's shape) is turned into ordinates layer
** by layer with the load coefficients. Level offsets dz_start, dz_end are
** depth offsets (positive downwards) against the load's level z. The
** horizontal load h is the load's horizontal resultant (kN/m) and is spread
** like the vertical figure.
*/
#include <math.h>
#include <string.h>

#include "boden_global.h"
#include "erdd_beiwerte.h"
#include "erdd_diagramme.h"
#include "erdd_schichten.h"
#include "erdd_texte.h"
#include "erdd_wand.h"
#include "geometrie.h"
#include "runden.h"
#include "zamalloc.h"

using namespace erdd;

static const double RAD = 0.017453292519943295;

#define Q_DIN_2011 "DIN 4085: Baugrund, Berechnung des Erddrucks, Mai 2011"
#define Q_DIN_2017 "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017"
#define Q_RIL836                                                                          \
    "Richtlinie 836: Erdbauwerke und sonstige geotechnische Bauwerke planen, bauen und " \
    "instand halten, EBA, Februar 2013"

static double tanG(double x) { return tan(x * RAD); }
static double minD(double a, double b) { return a < b ? a : b; }
static double maxD(double a, double b) { return a > b ? a : b; }

/* A copy of a coefficient text, NULL for an empty one. */
static char *textKopie(const char *z) { return (z && *z) ? Erdd_ResText(z) : NULL; }

int Erdd_Elh_schmal(void) { return SCHMAL; }

void Erdd_Diagramme_Reset_State(void) {
    SCHMAL = 0;
    FREEN_(&SCHICHTEN_BETA_CALC);
    N_SCHICHTEN_BETA_CALC = 0;
    Erdd_Schichten_Reset_State();
}

/* ---------------------------------------------------------------- Per layer */

/* The load texts Kp0 and Kp1 as they stand, to be put back after helper calls
** that write their own. */
typedef struct {
    char erl0[ERDD_ERL_SIZE], quelle0[ERDD_QUELLE_SIZE];
    char erl1[ERDD_ERL_SIZE], quelle1[ERDD_QUELLE_SIZE];
} KP_TEXTE;

static void kpMerken(KP_TEXTE *t) {
    strncpy(t->erl0, Erdd_Kp0_Erl(), sizeof t->erl0 - 1);
    t->erl0[sizeof t->erl0 - 1] = 0;
    strncpy(t->quelle0, Erdd_Kp0_Quelle(), sizeof t->quelle0 - 1);
    t->quelle0[sizeof t->quelle0 - 1] = 0;
    strncpy(t->erl1, Erdd_Kp1_Erl(), sizeof t->erl1 - 1);
    t->erl1[sizeof t->erl1 - 1] = 0;
    strncpy(t->quelle1, Erdd_Kp1_Quelle(), sizeof t->quelle1 - 1);
    t->quelle1[sizeof t->quelle1 - 1] = 0;
}

static void kpZurueck(const KP_TEXTE *t) {
    Erdd_setKp0_Erl(t->erl0);
    Erdd_setKp0_Quelle(t->quelle0);
    Erdd_setKp1_Erl(t->erl1);
    Erdd_setKp1_Quelle(t->quelle1);
}

/* Linear value at z between (za, va) and (zb, vb); a zone of no height gives
** a jump marker where its values differ. */
static double linear(double za, double va, double zb, double vb, double z) {
    if (zb - za == 0) return va == vb ? va : (z >= 0 ? 1e100 : -1e100);
    return va + (vb - va) * (z - za) / (zb - za);
}

/* The coefficients of one layer for a load, with the inclinations of its
** pressure. */
typedef struct {
    double delta;   /* wall friction */
    double delta0;  /* inclination of the at-rest part, as for soil weight */
    double K, K0;   /* vertical load: active (or passive) and at-rest coefficient */
    double Kcal;    /* their blend by the active share */
    double Kcal0;   /* the blend for a smooth wall (narrow pressure areas) */
    double KH, KH0, KHcal; /* the same for the horizontal load */
} LAST_BEIWERTE;

/* True when passive pressure in soil of friction angle phi takes plane slip
** surfaces (the rule of Erdd_Kgh_Clc). */
static int passivEben(double phi) { return roundXY(phi - P.phi_curved, 3) < 0; }

/* The coefficient type the engine takes for a load of type kTyp. */
static int beiwertTyp(int aktiv, int kTyp, int form, int lage, double phi) {
    if (kTyp != ERDD_KTYP_AUTO) return kTyp;
    /* On plane slip surfaces an area load shares the soil weight's critical
    ** plane, so it takes the plane coefficient; on curved ones Sokolovsky's. */
    if (!aktiv) return passivEben(phi) ? ERDD_KTYP_ALLGEMEIN : ERDD_KTYP_SOKOLOVSKY;
    if (form != ERDD_FORM_STANDARD) return ERDD_KTYP_LINIE;
    if (lage == 2 && SCHMAL) return TAMSEL_WIRKA ? ERDD_KTYP_LINIE_TAMSEL : ERDD_KTYP_LINIE;
    return ERDD_KTYP_ALLGEMEIN;
}

/* Ratio of the surcharge coefficient (per horizontal length of terrain) to
** the soil-weight coefficient of a plane wedge: on every trial plane the
** wedge's weight is gamma/2 (1 - tan(alpha) tan(beta)) times the loaded
** length, so the two forces are proportional with this factor. */
static double flaechenFaktor(double alpha, double beta) {
    return 1 / (1 - tanG(alpha) * tanG(beta));
}

/* The area-load coefficients through the soil-weight rule; on a plane wedge
** (active, or passive below phi_g) carried over to a surcharge per horizontal
** length of an inclined terrain by the factor of flaechenFaktor. */
static void beiwerteAllgemein(int aktiv, double alpha, double beta, double phi, LAST_BEIWERTE *b) {
    double kS, k0S;
    b->Kcal0 = Erdd_Kgh_Clc(P.edition, aktiv, 'p', P.share, alpha, beta, 0, phi, P.phi_curved,
                            P.passive_method, &kS, &k0S, NULL);
    b->Kcal = Erdd_Kgh_Clc(P.edition, aktiv, 'p', P.share, alpha, beta, b->delta, phi,
                           P.phi_curved, P.passive_method, &b->K, &b->K0, NULL);
    Erdd_setKp1_Erl(Erdd_Kg1_Erl());
    Erdd_setKp1_Quelle(Erdd_Kg1_Quelle());
    Erdd_setKp0_Erl(Erdd_Kg0_Erl());
    Erdd_setKp0_Quelle(Erdd_Kg0_Quelle());
    if (!aktiv && !passivEben(phi)) return;
    if (roundXY(fabs(alpha), 2) == 0 || roundXY(fabs(beta), 2) == 0) return;
    double f = flaechenFaktor(alpha, beta);
    b->K *= f;
    b->K0 *= f;
    b->Kcal *= f;
    b->Kcal0 *= f;
    if (aktiv) {
        Erdd_setKp1_Erl("Abschn. 6.2.1, Gl.(9)");
        Erdd_setKp1_Quelle(Q_DIN_2017);
    }
    Erdd_setKp0_Erl("Abschn. 6.4.2, Gl.(59)");
    Erdd_setKp0_Quelle(Q_DIN_2011);
}

/* Chooses the coefficients of layer s for a load (type kTyp, shape form,
** position lage, surface inclination beta) and leaves their texts in the
** load text buffers. */
static void lastBeiwerte(int aktiv,                /* 1 active or at rest, 0 passive */
                         int kTyp,                 /* the load's k_type */
                         int form,                 /* its shape */
                         double beta,              /* surface inclination, degrees */
                         int lage,                 /* 1 from the wall, 2 from a distance */
                         const ERDDR_SCHICHT *s,   /* the layer */
                         LAST_BEIWERTE *b) {       /* out */
    double eta = P.share;
    double phi = s->phi, alpha = s->alpha;
    double bS = minD(beta, phi);
    b->delta = _ErddDelta(aktiv, s);
    Erdd_K0gh(P.edition, alpha, bS, b->delta, phi, &b->delta0);

    int k = beiwertTyp(aktiv, kTyp, form, lage, phi);
    switch (k) {
    case ERDD_KTYP_KAPH:
        b->K = Erdd_Kaph(alpha, bS, b->delta, phi);
        b->K0 = Erdd_Kap0h(P.edition, alpha, bS, b->delta, phi);
        b->Kcal = Erdd_KhErhoeht(aktiv, &b->K0, b->K, eta);
        b->Kcal0 = Erdd_Kaph(alpha, bS, 0, phi);
        break;
    case ERDD_KTYP_LINIE:
    case ERDD_KTYP_LINIE_TAMSEL: {
        if (k == ERDD_KTYP_LINIE_TAMSEL) {
            b->Kcal0 = Erdd_KaVh_Tamsel(P.plain_theta, alpha, bS, 0, phi);
            b->K = Erdd_KaVh_Tamsel(P.plain_theta, alpha, bS, b->delta, phi);
        } else {
            b->Kcal0 = Erdd_KaVh(P.plain_theta, alpha, bS, 0, phi);
            b->K = Erdd_KaVh(P.plain_theta, alpha, bS, b->delta, phi);
        }
        KP_TEXTE t;
        kpMerken(&t);
        double Kap = Erdd_Kaph(alpha, bS, b->delta, phi);
        double Kap0 = Erdd_Kap0h(P.edition, alpha, bS, b->delta, phi);
        kpZurueck(&t);
        b->K0 = Kap0 * b->K / Kap;
        Erdd_setKp0_Erl("Abschn. 6.4.3, Gl.(61)");
        Erdd_setKp0_Quelle(Q_DIN_2011);
        b->Kcal = Erdd_KhErhoeht(aktiv, &Kap0, Kap, eta) * b->K / Kap;
        break;
    }
    case ERDD_KTYP_SOKOLOVSKY:
        b->K = Erdd_Kpph_Sokolovsky(alpha, bS, b->delta, phi);
        b->K0 = Erdd_Kap0h(P.edition, alpha, bS, b->delta, phi);
        b->Kcal = Erdd_KhErhoeht(aktiv, &b->K0, b->K, eta);
        b->Kcal0 = Erdd_Kpph_Sokolovsky(alpha, bS, 0, phi);
        break;
    default:
        beiwerteAllgemein(aktiv, alpha, bS, phi, b);
        break;
    }

    if (form == ERDD_FORM_RIL836) {
        b->KH = b->KH0 = b->KHcal = 1;
        Erdd_setKH1_Erl("Bild 2");
        Erdd_setKH1_Quelle(Q_RIL836);
        Erdd_setKH0_Erl("Bild 2");
        Erdd_setKH0_Quelle(Q_RIL836);
    } else {
        KP_TEXTE t;
        kpMerken(&t);
        b->KH = Erdd_KaHh(P.plain_theta, alpha, bS, b->delta, phi);
        b->KH0 = Erdd_Kap0h(P.edition, alpha, bS, b->delta, phi) * b->KH /
                 Erdd_Kaph(alpha, bS, b->delta, phi);
        kpZurueck(&t);
        b->KHcal = Erdd_KhErhoeht(aktiv, &b->KH0, b->KH, eta);
    }
    /* At rest is never less than active: the at-rest coefficients of a
    ** load are bounded below by the active ones before the blend. */
    if (aktiv && P.cap_load_k0) {
        b->K0 = maxD(b->K, b->K0);
        b->KH0 = maxD(b->KH, b->KH0);
        b->Kcal = Erdd_KhErhoeht(aktiv, &b->K0, b->K, eta);
        b->KHcal = Erdd_KhErhoeht(aktiv, &b->KH0, b->KH, eta);
    }
}

/* The active share as the blend of Erdd_KhErhoeht counts it. */
static double anteilWirksam(double eta) {
    if (roundXY(eta, 3) <= 0) return 0;
    if (roundXY(eta - 1, 3) >= 0) return 1;
    return eta;
}

/* tan of the inclination of a load's pressure, as -e_v / e_h: the active (or
** passive) part K leans at the wall friction delta, the at-rest part at
** delta0 as the soil weight's does (at delta, too, in the comparison mode).
** Kcal is the blend of the two by the active share. */
static double lastNeigung(int aktiv, double alpha, double delta, double delta0, double K,
                          double Kcal) {
    double tanD = aktiv ? tanG(alpha - fabs(delta)) : tanG(alpha + fabs(delta));
    double tanD0;
    if (VGL_ZUMPO) tanD0 = tanD;
    else tanD0 = aktiv ? tanG(alpha - delta0) : tanG(alpha + fabs(delta0));
    double a0 = Kcal != 0 ? 1 - anteilWirksam(P.share) * K / Kcal : 0;
    return (1 - a0) * tanD + a0 * tanD0;
}

/* Fills the segment r of layer i over [za, ze] with the coefficients b, the
** shadowed load ordinates e and horizontal ordinates h at its ends. */
static void segmentFuellen(int aktiv,                /* 1 active or at rest, 0 passive */
                           int form,                 /* the load's shape */
                           int i,                    /* layer index */
                           double za, double ze,     /* segment top and bottom */
                           const double *e,          /* load ordinates there */
                           const double *h,          /* horizontal ordinates there */
                           const ERDDR_SCHICHT *s,   /* the layer */
                           const LAST_BEIWERTE *b,   /* its coefficients */
                           ERDDR_RES *r) {           /* out */
    double bn = W.b_narrow, bx = W.b_extra;
    double alpha = s->alpha, phi = s->phi;
    double zz[2] = {za, ze};
    double lg[2] = {1, 1}, lc[2];
    if (!aktiv && bn > 0)
        for (int j = 0; j < 2; j++) _getLgLc(&lg[j], &lc[j], zz[j] - P.z_top, phi);

    double tanP = lastNeigung(aktiv, alpha, b->delta, b->delta0, b->K, b->Kcal);
    double tanH = lastNeigung(aktiv, alpha, b->delta, b->delta0, b->KH, b->KHcal);
    double tanD = aktiv ? tanG(alpha - fabs(b->delta)) : tanG(alpha + fabs(b->delta));
    double ep[2], epv[2], eH[2], eHv[2];
    for (int j = 0; j < 2; j++) {
        ep[j] = lg[j] * b->Kcal * e[j];
        epv[j] = -ep[j] * tanP;
        eH[j] = b->KHcal * h[j] * lg[j];
        eHv[j] = form == ERDD_FORM_RIL836 ? 0 : -eH[j] * tanH;
    }
    double D = 1;
    if (bn > 0 && bx > 0) {
        for (int j = 0; j < 2; j++) {
            double c = bn * b->Kcal * e[j] + bx * b->Kcal0 * e[j];
            double cv = -tanG(alpha) * bx * b->Kcal0 * e[j] - tanD * bn * b->Kcal * e[j];
            if (aktiv ? c > ep[j] : c < ep[j]) {
                ep[j] = c;
                epv[j] = cv;
                lg[j] = 1;
            }
        }
        if (P.narrow_per_width == 1) D = bn + bx;
    } else if (bn > 0 && !aktiv && P.narrow_per_width == 1) {
        /* the widths l_g made the ordinates totals over the area */
        D = bn;
    }

    r->layer = i;
    r->z_top = za;
    r->z_bottom = ze;
    r->sv_top = r->svt_top = e[0];
    r->sv_bottom = r->svt_bottom = e[1];
    r->h_top = h[0];
    r->h_bottom = h[1];
    r->alpha = alpha;
    r->delta = b->delta;
    r->delta0 = b->delta0;
    r->theta = Erdd_Theta(aktiv, alpha, i < N_CV ? CV[i].beta : 0, b->delta, phi);
    r->kp_cal = b->Kcal;
    r->kp = b->K;
    r->kp0 = b->K0;
    r->kh_cal = b->KHcal;
    r->kh = b->KH;
    r->kh0 = b->KH0;
    r->ep_top = ep[0] / D;
    r->ep_bottom = ep[1] / D;
    r->epv_top = epv[0] / D;
    r->epv_bottom = epv[1] / D;
    r->eH_top = eH[0] / D;
    r->eH_bottom = eH[1] / D;
    r->eHv_top = eHv[0] / D;
    r->eHv_bottom = eHv[1] / D;
    r->eh_top = r->ep_top + r->eH_top;
    r->eh_bottom = r->ep_bottom + r->eH_bottom;
    r->ev_top = r->epv_top + r->eHv_top;
    r->ev_bottom = r->epv_bottom + r->eHv_bottom;
    r->lg_top = lg[0];
    r->lg_bottom = lg[1];
    r->lc_top = r->lc_bottom = 0;
    r->omega_r = bn > 0 ? Erdd_OmegaR_Streck(b->Kcal, phi, bn, W.z_foot - P.z_top) : -1e100;
    r->erl_k1 = textKopie(Erdd_Kp1_Erl());
    r->erl_k0 = textKopie(Erdd_Kp0_Erl());
    r->erl_kh1 = textKopie(Erdd_KH1_Erl());
    r->erl_kh0 = textKopie(Erdd_KH0_Erl());
    r->quelle_k1 = textKopie(Erdd_Kp1_Quelle());
    r->quelle_k0 = textKopie(Erdd_Kp0_Quelle());
    r->quelle_kh1 = textKopie(Erdd_KH1_Quelle());
    r->quelle_kh0 = textKopie(Erdd_KH0_Quelle());
}

int _GetAuflastSchichtenResults(int aktiv, int kTyp, int form, double z_from, double z_to,
                                double e_from, double e_to, double h_from, double h_to,
                                double beta, int lage, int nSchicht, ERDDR_SCHICHT *aSchicht,
                                int index, ERDDR_RES *res) {
    double zt = P.z_top;
    for (int i = 0; i < nSchicht; i++) {
        const ERDDR_SCHICHT *s = &aSchicht[i];
        double zb = zt + s->d;
        double ztL = zt;
        zt = zb;
        if (roundXY(ztL - W.z_foot, 5) >= 0) break;
        if (!(roundXY(zb - z_from, 5) > 0 && roundXY(z_to - ztL, 5) > 0)) continue;
        Erdd_resetErlQuellenKp();

        LAST_BEIWERTE b;
        lastBeiwerte(aktiv, kTyp, form, beta, lage, s, &b);

        double za = maxD(ztL, z_from), ze = minD(zb, z_to);
        double zz[2] = {za, ze};
        double e[2], h[2];
        for (int j = 0; j < 2; j++) {
            double f = i < N_CV ? linear(ztL, CV[i].shadow_top, zb, CV[i].shadow_bottom, zz[j]) : 1;
            e[j] = linear(z_from, e_from, z_to, e_to, zz[j]) * f;
            h[j] = linear(z_from, h_from, z_to, h_to, zz[j]) * f;
        }
        segmentFuellen(aktiv, form, i, za, ze, e, h, s, &b, &res[index++]);
    }
    return index;
}

/* ---------------------------------------------------------------- The load */

/* Moves the start of a load on the terrain surface to where its surface line
** crosses the wall face. Returns 0 when the load lies wholly in front of the
** face, else 1. */
static int anWandflaeche(ERDDR_AUFLAST *L) {
    double xa = roundXY(L->a, 3) < 0 ? -1e100 : L->a;
    double xe = roundXY(L->a_end, 3) < 0 ? 1e100 : L->a_end;
    double za = L->z + (roundXY(L->a, 3) >= 0 ? L->dz_start : 0);
    double ze = L->z + (roundXY(L->a_end, 3) >= 0 ? L->dz_end : 0);
    double lx[2] = {xa, xe}, lz[2] = {za, ze};

    double xw = 0, zt = P.z_top;
    for (int i = 0; i < P.n_schicht; i++) {
        double zb = zt + P.schicht[i].d;
        double zo = maxD(zt, W.z_top);
        zt = zb;
        if (zb <= zo) continue;
        double xw2 = xw - tanG(P.schicht[i].alpha) * (zb - zo);
        double sx[2] = {xw, xw2}, sz[2] = {zo, zb};
        double xs, zs;
        if (zb - zo > 0.001 && SchnittpunktGeradeStrecke(&xs, &zs, lx, lz, sx, sz) == 1) {
            if (roundXY(xs - xe, 3) >= 0) return 0;
            if (xs > xa) {
                L->a = xs;
                L->dz_start = zs - L->z;
            }
            return 1;
        }
        xw = xw2;
    }
    return 1;
}

/* The load figure for the load ordinate pp: ordinates e[0..3] at the depths
** z[0..3] (the zones of a uniform figure are set in z as well). */
static void figur(int form, double pp, double b, double a, double a_end, double f_top,
                  double f_bottom, double *z, double *e) {
    switch (form) {
    case ERDD_FORM_RECHTECK:
    case ERDD_FORM_RIL836:
    case ERDD_FORM_RECHTECK_AUSLAUF:
        z[1] = z[0];
        z[2] = z[3];
        e[0] = e[1] = e[2] = e[3] = b * pp / (z[3] - z[0]);
        break;
    case ERDD_FORM_FAKTOREN:
        z[1] = z[0];
        z[2] = z[3];
        e[0] = e[1] = f_top * pp;
        e[2] = e[3] = f_bottom * pp;
        break;
    case ERDD_FORM_TRAPEZ: {
        z[1] = z[0];
        z[2] = z[3];
        double e0 = b * pp / (z[3] - z[0]);
        double r = a_end > 0 ? maxD(a, 0) / a_end : 0;
        e[0] = e[1] = (1 + r) * e0;
        e[2] = e[3] = (1 - r) * e0;
        break;
    }
    case ERDD_FORM_DREIECK:
        z[1] = z[0];
        z[2] = z[3];
        e[0] = e[1] = 2 * b * pp / (z[3] - z[0]);
        e[2] = e[3] = 0;
        break;
    default:
        if (SCHMAL) {
            z[2] = z[1];
            e[0] = e[3] = 0;
            e[1] = e[2] = 2 * pp * b / (z[3] - z[0]);
        } else {
            e[0] = e[3] = 0;
            e[1] = e[2] = pp;
        }
        break;
    }
}

/* Value at z of the trapezoid 0 at z1, m from z2 to z3, 0 at z4; unten says
** that z is a segment's bottom (a ramp of no height takes the value above it). */
static double trapez(const double *z, double m, double t, int unten) {
    if (m == 0) return 0;
    if (t < z[0] || t > z[3]) return 0;
    if (t < z[1] || (unten && t == z[1])) {
        if (roundXY(z[1] - z[0], 5) == 0) return unten ? 0 : m;
        return m * (t - z[0]) / (z[1] - z[0]);
    }
    if (t > z[2] || (!unten && t == z[2])) {
        if (roundXY(z[3] - z[2], 5) == 0) return unten ? m : 0;
        return m * (z[3] - t) / (z[3] - z[2]);
    }
    return m;
}

static void gleicheFlaeche(int n, ERDDR_RES *res, const double *z, int form, int aktiv) {
    double nenner = (z[1] - z[0]) / 2 + (z[2] - z[1]) + (z[3] - z[2]) / 2;
    double Ieh = 0, Iep = 0, IeH = 0;
    for (int i = 0; i < n; i++) {
        const ERDDR_RES *r = &res[i];
        double dz = r->z_bottom - r->z_top;
        Ieh += dz * (r->eh_top + r->eh_bottom) / 2;
        Iep += dz * (r->ep_top + r->ep_bottom) / 2;
        IeH += dz * (r->eH_top + r->eH_bottom) / 2;
    }
    double mh = Ieh / nenner, mp = Iep / nenner, mH = IeH / nenner;
    for (int i = 0; i < n; i++) {
        ERDDR_RES *r = &res[i];
        r->eh_top = trapez(z, mh, r->z_top, 0);
        r->eh_bottom = trapez(z, mh, r->z_bottom, 1);
        r->ep_top = trapez(z, mp, r->z_top, 0);
        r->ep_bottom = trapez(z, mp, r->z_bottom, 1);
        r->eH_top = trapez(z, mH, r->z_top, 0);
        r->eH_bottom = trapez(z, mH, r->z_bottom, 1);
        /* The vertical components follow the new figure with the wall
        ** friction of the segment's layer (and delta0 for its at-rest part). */
        double tanP = lastNeigung(aktiv, r->alpha, r->delta, r->delta0, r->kp, r->kp_cal);
        double tanH = lastNeigung(aktiv, r->alpha, r->delta, r->delta0, r->kh, r->kh_cal);
        r->epv_top = -r->ep_top * tanP;
        r->epv_bottom = -r->ep_bottom * tanP;
        r->eHv_top = form == ERDD_FORM_RIL836 ? 0 : -r->eH_top * tanH;
        r->eHv_bottom = form == ERDD_FORM_RIL836 ? 0 : -r->eH_bottom * tanH;
        r->ev_top = r->epv_top + r->eHv_top;
        r->ev_bottom = r->epv_bottom + r->eHv_bottom;
    }
}

static int leer(ERDDR_RES **pRes, ERDDR_RES *res, int n) {
    for (int i = 0; i < n; i++) Erdd_Free_ERDDR_RES(&res[i]);
    FREEN_(&res);
    *pRes = NULL;
    _ErddArbeitEnde();
    return 0;
}

int Erdd_Elh(int aktiv, int iLast, const ERDDR_PROFIL *profil, const ERDDR_WAND *wand,
             ERDDR_RES **pRes) {
    SCHMAL = 0;
    _ErddArbeitStart(profil, wand);
    if (W.b_narrow > 0) _SchichtenDiskretisieren();
    if (P.share < 0) P.share = 0;
    if (P.share > 1) P.share = 1;
    int nRes = P.n_schicht + 2 * (P.n_auflast > 0 ? P.n_auflast : 0) + 10;
    _ErddSchichtSlots(P.n_schicht + 10);
    _ErddCVVorbereiten(P.n_schicht);
    ERDDR_RES *res = *pRes;
    *pRes = NULL;
    if (iLast < 0 || iLast >= P.n_auflast) return leer(pRes, res, 0);

    ERDDR_AUFLAST *L = &P.auflast[iLast];
    if (roundXY(L->a, 3) >= 0 && roundXY(L->a_end, 3) >= 0 && roundXY(L->a_end - L->a, 3) <= 0)
        return leer(pRes, res, 0);
    if (roundXY(fabs(L->p), 2) == 0 && roundXY(fabs(L->h), 2) == 0) return leer(pRes, res, 0);

    if (L->level_mode < 0 && !anWandflaeche(L)) return leer(pRes, res, 0);

    if (P.n_schicht > 0) {
        ERDDR_SCHICHT *s = &P.schicht[P.n_schicht - 1];
        /* Every friction and slip line must meet the wall inside the stack,
        ** however deep the foot: the last layer reaches well below it. */
        s->d += maxD(100, 3 * W.z_foot);
        double zt = P.z_top;
        for (int i = 0; i < P.n_schicht; i++) {
            double zb = zt + P.schicht[i].d;
            if (roundXY(W.z_foot - zt, 5) > 0 && roundXY(zb - W.z_foot, 5) > 0) {
                _TeileSchichtS(i, W.z_foot - zt);
                break;
            }
            zt = zb;
        }
    }
    if (L->level_mode >= 0) L->dz_start = L->dz_end = 0;

    double a = L->a, aEnd = L->a_end, p = L->p;
    if (roundXY(a, 3) >= 0 && roundXY(aEnd, 3) >= 0 && roundXY(L->length, 3) >= 0) {
        SCHMAL = 1;
        p = p * L->length / (2 * aEnd + L->length);
    }
    /* A negative start stands for the wall itself. */
    double b = aEnd - maxD(a, 0);
    double zS = L->z + L->dz_start, zE = L->z + L->dz_end;

    double z[4], e[4], eu[4];
    int modus = L->level_mode;
    /* A start within 5 mm of the wall counts as at the wall. */
    int lage = (roundXY(a - 0.005, 3) > 0 || modus > 0) ? 2 : 1;

    /* Inclination of the loaded surface: it sets the load's coefficients
    ** and, through their critical plane, its slip lines. */
    double beta = L->beta;
    if (lage == 2 && b > 0 && roundXY(aEnd, 3) >= 0)
        beta = atan((L->dz_start - L->dz_end) / b) / RAD;

    if (lage == 2) {
        double o = 0;
        double zPhi = _WandschnittpunktPhi(aktiv, modus, &o, a, zS);
        if (o > 0) {
            z[0] = (1 + o) * zPhi;
            z[1] = (1 + 2 * o) * zPhi;
        } else {
            z[0] = zPhi;
            z[1] = _WandschnittpunktThetaBeta(aktiv, modus, a, zS, beta);
        }
    } else {
        z[0] = z[1] = modus == 0 ? P.z_top : zS;
    }

    int form = L->shape;
    /* Strips of 99 m and more count as unlimited, the engine's "no limit". */
    if (roundXY(aEnd, 3) < 0 || b > 99) {
        z[2] = z[3] = ERDD_KEIN_SCHNITT;
    } else if (roundXY(a, 3) < 0 && form != ERDD_FORM_RECHTECK && form != ERDD_FORM_FAKTOREN &&
               form != ERDD_FORM_RIL836) {
        z[2] = _WandschnittpunktThetaBeta(aktiv, modus, aEnd, zE, beta);
        /* A load from the wall has no start lines: its figure runs out below
        ** the slip line of its end, over half that depth again. */
        z[3] = 1.5 * z[2];
    } else {
        z[2] = _WandschnittpunktPhi(aktiv, modus, NULL, aEnd, zE);
        z[3] = _WandschnittpunktThetaBeta(aktiv, modus, aEnd, zE, beta);
        if (roundXY(z[3] - z[0], 3) <= 0) return leer(pRes, res, 0);
        if (z[1] > z[2]) {
            if (form != ERDD_FORM_STANDARD) z[2] = z[1];
            else SCHMAL = 1;
        }
    }
    if (roundXY(a, 3) >= 0 && roundXY(fabs(a - aEnd), 5) == 0) {
        z[1] = z[2] = z[0];
        SCHMAL = 1;
    }

    double zu[4] = {z[0], z[1], z[2], z[3]};
    figur(form, p, b, a, aEnd, L->f_top, L->f_bottom, z, e);
    /* The horizontal resultant is spread like the figure of a unit load, so
    ** that it acts also without a vertical load. */
    figur(form, 1, b, a, aEnd, L->f_top, L->f_bottom, zu, eu);
    double H = maxD(L->h, 0);
    double bH = b > 0 ? b : 1;

    /* The zones add at most two boundaries to the layers. */
    res = (ERDDR_RES *)ReallocCheck_(res, (size_t)nRes * sizeof(ERDDR_RES));
    Init_ERDDR_RES(nRes, res);
    int n = 0;
    for (int j = 0; j < 3; j++) {
        if (!(roundXY(z[j + 1] - z[j], 2) > 0)) continue;
        n = _GetAuflastSchichtenResults(aktiv, L->k_type, form, z[j], z[j + 1], e[j], e[j + 1],
                                        H * eu[j] / bH, H * eu[j + 1] / bH, beta, lage,
                                        P.n_schicht, P.schicht, n, res);
    }

    for (int j = 0; j < 4; j++) z[j] = minD(maxD(z[j], W.z_top), W.z_foot);
    if (roundXY(fabs(z[0] - z[3]), 3) == 0 || n == 0) return leer(pRes, res, n);

    if (L->equal_area == 0) gleicheFlaeche(n, res, z, form, aktiv);

    _ErddZRes(n, res, 0);
    res = (ERDDR_RES *)ReallocCheck_(res, (size_t)n * sizeof(ERDDR_RES));
    *pRes = res;
    int bBreite = W.b_narrow > 0 && (!aktiv || W.b_extra > 0) && P.narrow_per_width != 1;
    _ErddAbsolut(n, res, bBreite);
    _ErddArbeitEnde();
    return n;
}
