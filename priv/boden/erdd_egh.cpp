/* erdd_egh.cpp -- earth pressure from the weight and cohesion of the soil layers.
**
** One segment per layer of the working profile after the terrain pass. Within
** a narrow pressure area (W.b_narrow above 0) the ordinates are first totals
** over the area's widths l_g, l_c (kN/m); with P.narrow_per_width set they are
** then divided by the area's width, so that the absolute-value step applies
** the wall length once.
*/
#include <math.h>

#include "boden_global.h"
#include "erdd_beiwerte.h"
#include "erdd_diagramme.h"
#include "erdd_schichten.h"
#include "erdd_texte.h"
#include "erdd_wand.h"
#include "runden.h"
#include "zamalloc.h"

using namespace erdd;

static const double RAD = 0.017453292519943295;

static double tanG(double x) { return tan(x * RAD); }

/* A copy of a coefficient text, NULL for an empty one. */
static char *textKopie(const char *z) { return (z && *z) ? Erdd_ResText(z) : NULL; }

/* Fits the layers to the wall foot: the last layer reaches down to it, the
** first layer that reaches it ends there, the layers below are dropped. */
static void fussAnpassen(void) {
    double z = P.z_top;
    double fuss = W.z_foot;
    for (int i = 0; i < P.n_schicht; i++) {
        ERDDR_SCHICHT *s = &P.schicht[i];
        double zb = z + s->d;
        if (i == P.n_schicht - 1 && roundXY(zb - fuss, 5) < 0) {
            s->d += fuss - zb;
            zb = fuss;
        }
        if (roundXY(zb - fuss, 5) >= 0) {
            s->d = fuss - z;
            P.n_schicht = roundXY(s->d, 5) > 0 ? i + 1 : i;
            return;
        }
        z = zb;
    }
}

/* The ordinate pairs that follow a layer's depth, in one place so that a cut
** to the wall treats them all alike. */
enum { V_S1, V_S2, V_LG, V_LC, V_EC, V_EK, V_E0, V_EH, V_EV, V_ANZ };

/* Value at depth z of the pair (top at zt, bottom at zb); a layer of no
** thickness gives a jump marker where its two values differ. */
static double anTiefe(double vt, double vb, double zt, double zb, double z) {
    if (zb - zt == 0) return vt == vb ? vt : (z >= 0 ? 1e100 : -1e100);
    return vt + (vb - vt) * (z - zt) / (zb - zt);
}

int Erdd_Egh(int aktiv, const ERDDR_PROFIL *profil, const ERDDR_WAND *wand, ERDDR_RES **pRes) {
    Erdd_resetErlQuellenKg();
    Erdd_resetErlQuellenKc();
    _ErddArbeitStart(profil, wand);
    if (W.b_narrow > 0) _SchichtenDiskretisieren();

    if (P.share < 0) P.share = 0;
    if (P.share > 1) P.share = 1;
    double eta = P.share;
    _ErddSchichtSlots(P.n_schicht + 10);
    int nRes = P.n_schicht + 2 * (P.n_boeschung > 0 ? P.n_boeschung : 0) + 10;
    ERDDR_RES *res = (ERDDR_RES *)ReallocCheck_(*pRes, (size_t)nRes * sizeof(ERDDR_RES));
    Init_ERDDR_RES(nRes, res);

    fussAnpassen();
    _getSchichtenBetaCalc(aktiv, &P, &W);

    double p = (P.n_boeschung <= 0 && (aktiv || P.cover_flag)) ? P.cover_gamma * P.cover_height : 0;
    int n = P.n_schicht;
    if (n <= 0) {
        FREEN_(&res);
        *pRes = NULL;
        _ErddArbeitEnde();
        return 0;
    }
    /* The terrain pass may split a layer more often than the room above allows. */
    if (n > nRes) {
        res = (ERDDR_RES *)ReallocCheck_(res, (size_t)n * sizeof(ERDDR_RES));
        Init_ERDDR_RES(n - nRes, res + nRes);
        nRes = n;
    }

    double sigma = aktiv ? -1.0 : 1.0;
    double b = W.b_narrow, bx = W.b_extra;
    int bSchmal = b > 0 && bx > 0;
    int bBreiten = b > 0 && !aktiv;
    double hWand = W.z_foot - P.z_top;
    double a = 0;
    int zustand = 0;
    double zNaechste = P.z_top;
    for (int i = 0; i < n; i++) {
        const ERDDR_SCHICHT *s = &P.schicht[i];
        const SCHICHT_CLC_VAL *cv = &CV[i];
        ERDDR_RES *r = &res[i];
        double zt = zNaechste;
        double zb = zt + s->d;
        double w = cv->gamma * s->d;
        /* overburden at the top of this layer; the next layer's top */
        double pO = p;
        p += w;
        zNaechste = zb;
        double ft = cv->shadow_top, fb = cv->shadow_bottom, q = cv->q_slope;
        r->z_top = zt;
        r->z_bottom = zb;

        double v[V_ANZ][2];
        v[V_S1][0] = ft * pO + (1 - ft) * a;
        v[V_S1][1] = w + fb * pO + (1 - fb) * a;
        v[V_S2][0] = ft * (pO + q) + (1 - ft) * a;
        v[V_S2][1] = fb * (pO + q) + (1 - fb) * a + w;

        switch (zustand) {
        case 0:
            if (roundXY(ft, 2) == 0) {
                zustand = 1;
                a += w;
            } else {
                a = 0;
            }
            break;
        case 1:
            if (roundXY(fabs(fb - 1), 2) == 0) {
                zustand = 2;
                a = 0;
            } else {
                a += w;
            }
            break;
        default:
            a = 0;
            break;
        }

        v[V_LG][0] = v[V_LC][0] = v[V_LG][1] = v[V_LC][1] = 1;
        if (bBreiten) {
            _getLgLc(&v[V_LG][0], &v[V_LC][0], zt - P.z_top, s->phi);
            _getLgLc(&v[V_LG][1], &v[V_LC][1], zb - P.z_top, s->phi);
        }

        double alpha = s->alpha, phi = s->phi;
        double delta = _ErddDelta(aktiv, s);
        double K, K0, delta0 = 0, kScratch, k0Scratch;
        /* The call with the layer's wall friction comes last, so that the
        ** coefficient texts copied below are its own. */
        double Kcal0 = Erdd_Kgh_Clc(P.edition, aktiv, 'g', eta, alpha, cv->beta, 0, phi,
                                    P.phi_curved, P.passive_method, &kScratch, &k0Scratch, NULL);
        double Kcal = Erdd_Kgh_Clc(P.edition, aktiv, 'g', eta, alpha, cv->beta, delta, phi,
                                   P.phi_curved, P.passive_method, &K, &K0, &delta0);

        if (s->k_user >= 0) {
            double f = 1;
            if (cv->beta > 0) {
                double z2 = i == 0 ? v[V_S2][1] : v[V_S2][0];
                double z1 = i == 0 ? v[V_S1][1] : v[V_S1][0];
                f = z2 != 0 ? z1 / z2 : 1;
            }
            K = s->k_user * f;
            K0 = s->k0_user * f;
            double Kneu = Erdd_KhErhoeht(aktiv, &K0, K, eta);
            Kcal0 = Kcal != 0 ? Kcal0 * Kneu / Kcal : Kneu;
            Kcal = Kneu;
        }

        double cs = cv->c_cal * eta;
        double F = cv->slope_factor;
        for (int j = 0; j < 2; j++) {
            double s2 = v[V_S2][j];
            v[V_EC][j] = sigma * v[V_LC][j] * cv->kc * cs;
            v[V_EK][j] = s2 * eta * K * F * v[V_LG][j] + v[V_EC][j];
            v[V_E0][j] = s2 * (1 - eta) * K0 * F * v[V_LG][j];
            v[V_EH][j] = v[V_EK][j] + v[V_E0][j];
        }
        /* The at-rest pressure on the active side is inclined by delta0 with
        ** its sign: on an overhanging face it acts upwards on the wall. */
        double tanD = aktiv ? tanG(alpha - fabs(delta)) : tanG(alpha + fabs(delta));
        double tanD0;
        if (VGL_ZUMPO) tanD0 = aktiv ? tanG(alpha - fabs(delta)) : tanG(alpha + fabs(delta));
        else tanD0 = aktiv ? tanG(alpha - delta0) : tanG(alpha + fabs(delta0));
        for (int j = 0; j < 2; j++) v[V_EV][j] = -v[V_EK][j] * tanD - v[V_E0][j] * tanD0;

        double D = 1, omegaR = 0, omegaK = 0;
        if (bSchmal) {
            double rr = P.narrow_formula == 2 ? sqrt(Kcal) : cv->kc0;
            double cr = rr * cs;
            double cn = P.narrow_formula == 2 ? cr : cs * cv->kc;
            double sg = aktiv ? -1.0 : 1.0;
            for (int j = 0; j < 2; j++) {
                double s2 = v[V_S2][j];
                double A = (s2 * Kcal0 + sg * cr) * bx;
                double B = (s2 * Kcal + sg * cn) * b;
                double eh = A + B;
                double ev = -A * tanG(alpha) - B * tanD;
                if (aktiv ? eh > v[V_EH][j] : eh < v[V_EH][j]) {
                    v[V_EH][j] = eh;
                    v[V_EV][j] = ev;
                    v[V_LG][j] = v[V_LC][j] = 1;
                }
                v[V_EC][j] = cr + cn;
            }
            omegaR = Erdd_OmegaR_Streck(Kcal, phi, b, hWand);
            omegaK = Erdd_OmegaK_Streck(cv->kc, phi, b, hWand);
            if (P.narrow_per_width == 1) D = b + bx;
        } else if (bBreiten && P.narrow_per_width == 1) {
            D = b;
        }

        /* Cut to the wall. */
        double zt0 = zt, zb0 = zb;
        double top = zt, bot = zb;
        if (roundXY(bot - W.z_top, 5) <= 0) continue;
        double vt[V_ANZ], vb[V_ANZ];
        for (int k = 0; k < V_ANZ; k++) {
            vt[k] = v[k][0];
            vb[k] = v[k][1];
        }
        if (roundXY(top - W.z_top, 5) < 0) {
            for (int k = 0; k < V_ANZ; k++) vt[k] = anTiefe(v[k][0], v[k][1], zt0, zb0, W.z_top);
            top = W.z_top;
        }
        if (roundXY(top - W.z_foot, 5) >= 0) continue;
        if (roundXY(bot - W.z_foot, 5) > 0) {
            for (int k = 0; k < V_ANZ; k++) vb[k] = anTiefe(v[k][0], v[k][1], zt0, zb0, W.z_foot);
            bot = W.z_foot;
        }

        r->layer = i;
        r->z_top = top;
        r->z_bottom = bot;
        r->sv_top = vt[V_S1];
        r->sv_bottom = vb[V_S1];
        r->svt_top = vt[V_S2];
        r->svt_bottom = vb[V_S2];
        r->c_cal = cv->c_cal;
        r->alpha = alpha;
        r->delta = delta;
        r->delta0 = delta0;
        r->theta = Erdd_Theta(aktiv, alpha, cv->beta, delta, phi);
        r->kg_cal = Kcal;
        r->kg = K;
        r->kg0 = K0;
        r->kc = cv->kc;
        r->slope_factor = F;
        r->lg_top = vt[V_LG];
        r->lg_bottom = vb[V_LG];
        r->lc_top = vt[V_LC];
        r->lc_bottom = vb[V_LC];
        r->omega_r = omegaR;
        r->omega_k = omegaK;
        r->ec_top = vt[V_EC] / D;
        r->ec_bottom = vb[V_EC] / D;
        r->ek_top = vt[V_EK] / D;
        r->ek_bottom = vb[V_EK] / D;
        r->e0_top = vt[V_E0] / D;
        r->e0_bottom = vb[V_E0] / D;
        r->eh_top = vt[V_EH] / D;
        r->eh_bottom = vb[V_EH] / D;
        r->ev_top = vt[V_EV] / D;
        r->ev_bottom = vb[V_EV] / D;
        r->erl_k1 = textKopie(Erdd_Kg1_Erl());
        r->erl_k0 = textKopie(Erdd_Kg0_Erl());
        r->erl_kc = textKopie(Erdd_Kc_Erl());
        r->quelle_k1 = textKopie(Erdd_Kg1_Quelle());
        r->quelle_k0 = textKopie(Erdd_Kg0_Quelle());
        r->quelle_kc = textKopie(Erdd_Kc_Quelle());
    }
    _ErddZRes(n, res, 0);
    if (n < nRes) res = (ERDDR_RES *)ReallocCheck_(res, (size_t)n * sizeof(ERDDR_RES));
    *pRes = res;
    _ErddAbsolut(n, res, (bSchmal || bBreiten) && P.narrow_per_width != 1);
    _ErddArbeitEnde();
    return n;
}
