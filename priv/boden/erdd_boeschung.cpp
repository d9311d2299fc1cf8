/* erdd_boeschung.cpp -- the terrain pass: groundwater, equivalent terrain slope
** and surcharge of every layer, cohesion values and shadowing.
**
** The terrain polygon starts on the wall line at the top of the layer stack
** (P.z_top): segment k starts at x = sum over j < k of (x_j + length_j) plus
** x_k and at the depth z_top - sum over j < k of height_j.
*/
#include <math.h>

#include "boden_global.h"
#include "erdd_beiwerte.h"
#include "erdd_diagramme.h"
#include "erdd_schichten.h"
#include "erdd_wand.h"
#include "geometrie.h"
#include "runden.h"
#include "zamalloc.h"

using namespace erdd;

double *SCHICHTEN_BETA_CALC = NULL;
int N_SCHICHTEN_BETA_CALC = 0;

static const double RAD = 0.017453292519943295;
static const double Z_KEIN_SCHNITT = 1000; /* transition depth of a line that misses the wall */

static double tanG(double x) { return tan(x * RAD); }
static double minD(double a, double b) { return a < b ? a : b; }

static double schichtUnten(int i) { return _ErddSchichtOben(i) + P.schicht[i].d; }

/* Index of the layer whose top and bottom enclose z (three decimals), -1 none. */
static int schichtMit(double z) {
    double zt = P.z_top;
    for (int i = 0; i < P.n_schicht; i++) {
        double zb = zt + P.schicht[i].d;
        if (roundXY(z - zt, 3) > 0 && roundXY(zb - z, 3) > 0) return i;
        zt = zb;
    }
    return -1;
}

static void teileBei(double z) {
    int i = schichtMit(z);
    if (i >= 0) _TeileSchichtS(i, z - _ErddSchichtOben(i));
}

/* ---------------------------------------------------------------- Groundwater */

static void grundwasser(void) {
    double zt = P.z_top;
    for (int i = 0; i < P.n_schicht; i++) {
        const ERDDR_SCHICHT *s = &P.schicht[i];
        double zb = zt + s->d;
        if (_TeileSchichtS(i, P.z_water - zt)) {
            CV[i].gamma = P.schicht[i].gamma;
            CV[i + 1].gamma = P.schicht[i + 1].gamma_b;
            i++;
        } else {
            CV[i].gamma = roundXY(zb - P.z_water, 3) <= 0 ? s->gamma : s->gamma_b;
        }
        zt = zb;
    }
}

/* ---------------------------------------------------------------- Terrain segments */

static double segStartX(int k) {
    double X = 0;
    for (int j = 0; j < k; j++) X += P.boeschung[j].x + P.boeschung[j].length;
    return X + P.boeschung[k].x;
}

static double segStartZ(int k) {
    double z = P.z_top;
    for (int j = 0; j < k; j++) z -= P.boeschung[j].height;
    return z;
}

/* Depth where the line from the start of rising segment k, falling towards
** the wall at min(eps, phi) of every region, meets the wall face above the
** foot; Z_KEIN_SCHNITT otherwise. */
static double anfangsLinie(int k, double eps) {
    double x = segStartX(k), zl = segStartZ(k);
    for (int j = k - 1; j >= 0; j--) {
        double s = segStartZ(j);
        if (s > zl) {
            double t = tanG(minD(eps, P.boeschung[j].phi));
            x = t > 1e-12 ? x - (s - zl) / t : -1e100;
            zl = s;
        }
    }
    double zt = P.z_top;
    double xwt = -P.z_top * tanG(P.wall_inclination);
    for (int i = 0; i < P.n_schicht; i++) {
        const ERDDR_SCHICHT *sch = &P.schicht[i];
        double zb = zt + sch->d;
        double xwb = xwt - tanG(sch->alpha) * sch->d;
        if (zb > zl) {
            double z0 = zl > zt ? zl : zt;
            double t = tanG(minD(eps, sch->phi));
            double xb = t > 1e-12 ? x - (zb - z0) / t : -1e100;
            double xs, zs;
            if (SchnittpunktStreckeStrecke(x, z0, xb, zb, xwt, zt, xwb, zb, &xs, &zs))
                return zs < W.z_foot ? zs : Z_KEIN_SCHNITT;
            x = xb;
        }
        zt = zb;
        xwt = xwb;
    }
    return Z_KEIN_SCHNITT;
}

/* Depth where the plane through the start of falling segment k, rising
** towards the wall at min(|eps|, phi of the segment), meets the wall face
** (the face continued above the stack with the first layer's inclination). */
static double fallendeEbene(int k, double eps) {
    double t = tanG(minD(fabs(eps), P.boeschung[k].phi));
    double X = segStartX(k), Z = segStartZ(k);
    double xw = -P.z_top * tanG(P.wall_inclination);
    double ta = P.n_schicht > 0 ? tanG(P.schicht[0].alpha) : 0;
    double xs, zs;
    if (SchnittpunktGeradeGerade(X, Z, X - 1, Z - t, xw, P.z_top, xw - ta, P.z_top + 1, &xs, &zs))
        return Z;
    return zs;
}

/* Weight of the layer soil from the top of the stack down to z. */
static double gewichtBis(double z) {
    double G = 0, zt = P.z_top;
    for (int i = 0; i < P.n_schicht && zt < z; i++) {
        double zb = zt + P.schicht[i].d;
        G += CV[i].gamma * ((zb < z ? zb : z) - zt);
        zt = zb;
    }
    return G;
}

/* Depth where two straight ordinate lines over [zt, zb] cross; 0 for parallel lines. */
static double kreuzung(double zt, double zb, double a1, double b1, double a2, double b2) {
    double z, e;
    if (SchnittpunktGeradeGerade(zt, a1, zb, b1, zt, a2, zb, b2, &z, &e)) return 0;
    return z;
}

/* Slope line of segment k against the level lines, per layer: the pressure
** of an endless slope through the segment's start, bounded by the level
** terrain with the surcharge of the segments before it (line 2) and with
** that of segment k too (line 3). A rising slope lies between the two lines
** from z1 to z2; a falling one (whose plane rises towards the wall and may
** meet it above the stack, carrying the segment's soil there) likewise. */
static void segmentLinien(int aktiv, int k, double eps) {
    double eta = P.share;
    double Q0;
    if (eps >= 0) {
        Q0 = -gewichtBis(anfangsLinie(k, eps));
    } else {
        double zk = fallendeEbene(k, eps);
        Q0 = zk < P.z_top ? P.boeschung[k].gamma * (P.z_top - zk) : -gewichtBis(zk);
    }
    double Q = Q0;
    double A = 0;
    for (int j = 0; j < k; j++) A += P.boeschung[j].gamma * P.boeschung[j].height;
    double B = A + P.boeschung[k].gamma * P.boeschung[k].height;

    double zt = P.z_top;
    for (int i = 0; i < P.n_schicht; i++) {
        const ERDDR_SCHICHT *s = &P.schicht[i];
        double zb = zt + s->d;
        double w = CV[i].gamma * s->d;
        double delta = _ErddDelta(aktiv, s);
        double K, K0;
        double K1 = Erdd_Kgh_Clc(P.edition, aktiv, 'g', eta, s->alpha, 0, delta, s->phi,
                                 P.phi_curved, P.passive_method, &K, &K0, NULL);
        double bK = eps >= 0 ? minD(s->phi, eps) : -minD(s->phi, -eps);
        double K2 = Erdd_Kgh_Clc(P.edition, aktiv, 'g', eta, s->alpha, bK, delta, s->phi,
                                 P.phi_curved, P.passive_method, &K, &K0, NULL);
        if (s->k_user >= 0) {
            double k0 = s->k0_user;
            double Ku = Erdd_KhErhoeht(aktiv, &k0, s->k_user, eta);
            K2 = K2 - K1 + Ku;
            K1 = Ku;
        }
        double f = eps > 0 ? tanG(eps) / tanG(s->phi) : 1;
        if (!(f > 1)) f = 1;
        /* A cohesion term would lower all three lines alike and so cannot move
        ** their crossings; the lines are drawn without it. */
        double z1 = kreuzung(zt, zb, K2 * f * Q, K2 * f * (Q + w), K1 * A, K1 * (A + w));
        double z2 = kreuzung(zt, zb, K2 * f * Q, K2 * f * (Q + w), K1 * B, K1 * (B + w));
        CV[i].seg_factor[k] = f;
        CV[i].seg_z1[k] = z1;
        CV[i].seg_z2[k] = z2;
        Q += w;
        A += w;
        B += w;
        zt = zb;
    }
    /* Layers above the transitions keep their state; between them the slope of
    ** segment k governs; below them its soil acts as a surcharge. */
    double q = P.boeschung[k].gamma * P.boeschung[k].height;
    for (int i = 0; i < P.n_schicht;) {
        double top = _ErddSchichtOben(i), bot = top + P.schicht[i].d;
        double z1 = CV[i].seg_z1[k], z2 = CV[i].seg_z2[k];
        if (roundXY(bot - z1, 3) <= 0) {
            i++;
            continue;
        }
        if (roundXY(top - z2, 3) >= 0) {
            CV[i].q_slope += q;
            i++;
            continue;
        }
        if (roundXY(top - z1, 3) < 0) {
            /* z1 inside: the upper part stays, the lower part (if the split
            ** was made) is looked at next */
            _TeileSchichtS(i, z1 - top);
            i++;
            continue;
        }
        if (roundXY(bot - z2, 3) > 0) _TeileSchichtS(i, z2 - top);
        CV[i].seg = k;
        CV[i].beta = eps >= 0 ? minD(P.schicht[i].phi, eps) : -minD(P.schicht[i].phi, -eps);
        CV[i].slope_factor = CV[i].seg_factor[k];
        CV[i].q_slope = Q0;
        i++;
    }
}

/* A falling segment that starts on the wall: its endless slope governs the
** whole wall. */
static void fallendesSegment(int k, double eps) {
    for (int i = 0; i < P.n_schicht; i++) {
        CV[i].beta = -minD(P.schicht[i].phi, fabs(eps));
        CV[i].seg = k;
        CV[i].slope_factor = 1;
        CV[i].q_slope = 0;
    }
}

/* ---------------------------------------------------------------- Cohesion */

static void kohaesion(int aktiv) {
    for (int i = 0; i < P.n_schicht; i++) {
        const ERDDR_SCHICHT *s = &P.schicht[i];
        SCHICHT_CLC_VAL *cv = &CV[i];
        if (aktiv) {
            cv->c_cal = s->c * P.c_factor_active;
        } else {
            cv->c_cal = s->c * P.c_factor_passive;
            if (W.b_narrow > 0) {
                cv->c_cal *= 0.5;
                if (P.c_mode == 2 || P.c_mode == 3) cv->c_cal *= 2;
            }
        }
        double delta = _ErddDelta(aktiv, s);
        double kc = Erdd_Kch(aktiv, s->alpha, cv->beta, delta, s->phi, P.phi_curved, P.c_mode);
        double kc0 = Erdd_Kch(aktiv, s->alpha, cv->beta, 0, s->phi, P.phi_curved, P.c_mode);
        if (s->kc_user < 0) {
            cv->kc = kc;
            cv->kc0 = kc0;
        } else {
            cv->kc = s->kc_user;
            cv->kc0 = kc != 0 ? s->kc_user * kc0 / kc : s->kc_user;
        }
    }
}

/* ---------------------------------------------------------------- Pass */

void _getSchichtenBetaCalc(int aktiv, const ERDDR_PROFIL *profil, const ERDDR_WAND *wand) {
    _ErddArbeitStart(profil, wand);
    if (P.share < 0) P.share = 0;
    if (P.share > 1) P.share = 1;
    _ErddCVVorbereiten(P.n_schicht);
    grundwasser();

    for (int k = 0; k < P.n_boeschung; k++) {
        const ERDDR_BOESCHUNG *b = &P.boeschung[k];
        if (b->length <= 0 && b->height == 0) continue;
        double eps = atan2(b->height, b->length) / RAD;
        if (roundXY(eps, 2) == 0) continue;
        /* The endless falling slope holds only where the terrain falls from
        ** the wall itself; further out it would wipe out what the segments
        ** before it put on the wall. */
        if (b->height < 0 && k == 0 && roundXY(b->x, 3) == 0) fallendesSegment(k, eps);
        else segmentLinien(aktiv, k, eps);
    }
    kohaesion(aktiv);
    _Abschattung();
}

int _Abschattung(void) {
    double zs = W.z_shadow, xs = W.x_shadow;
    if (!(roundXY(xs, 2) > 0 && roundXY(zs - W.z_foot, 2) < 0)) return 0;
    double zPhi = _WandschnittpunktPhi(1, -1, NULL, xs, zs);
    double zTheta = _WandschnittpunktTheta(1, -1, xs, zs);
    teileBei(zs);
    teileBei(zPhi);
    teileBei(zTheta);
    for (int i = 0; i < P.n_schicht; i++) {
        double zt = _ErddSchichtOben(i), zb = schichtUnten(i);
        if (!(roundXY(zb - zs, 2) > 0 && roundXY(zt - zTheta, 2) < 0)) continue;
        if (roundXY(zb - zPhi, 2) <= 0) {
            CV[i].shadow_top = CV[i].shadow_bottom = 0;
        } else if (roundXY(zt - zPhi, 2) >= 0 && roundXY(zb - zTheta, 2) <= 0) {
            double h = zTheta - zPhi;
            if (h == 0) {
                CV[i].shadow_top = zt >= 0 ? 1e100 : -1e100;
                CV[i].shadow_bottom = zb >= 0 ? 1e100 : -1e100;
            } else {
                CV[i].shadow_top = (zt - zPhi) / h;
                CV[i].shadow_bottom = (zb - zPhi) / h;
            }
        }
    }
    return 1;
}

int Erdd_Schichten_BetaCalc(int aktiv, const ERDDR_PROFIL *profil, const ERDDR_WAND *wand,
                            void *unbenutzt, int bRueckgabe) {
    (void)unbenutzt;
    _getSchichtenBetaCalc(aktiv, profil, wand);
    if (bRueckgabe) {
        FREEN_(&SCHICHTEN_BETA_CALC);
        N_SCHICHTEN_BETA_CALC = P.n_schicht;
        if (P.n_schicht > 0) {
            SCHICHTEN_BETA_CALC =
                (double *)ReallocCheck_(NULL, (size_t)P.n_schicht * sizeof(double));
            for (int i = 0; i < P.n_schicht; i++) SCHICHTEN_BETA_CALC[i] = CV[i].beta;
        }
    }
    return P.n_schicht;
}
