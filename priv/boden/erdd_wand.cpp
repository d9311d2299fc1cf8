/* erdd_wand.cpp -- lines through the soil to the wall face, narrow-area widths
** and the compaction ramp depth.
**
** The wall face passes x = -z_top tan(wall_inclination) at the top of the layer
** stack and moves by -tan(alpha) per metre of depth through each layer; the
** terrain polygon starts on the wall line at the top of the stack.
*/
#include "erdd_wand.h"

#include <math.h>

#include "boden_mittel.h"
#include "erdd_beiwerte.h"
#include "erdd_schichten.h"
#include "geometrie.h"
#include "runden.h"
#include "zamalloc.h"

using namespace erdd;

static const double RAD = 0.017453292519943295;

static double tanG(double x) { return tan(x * RAD); }

/* ---------------------------------------------------------------- Narrow widths */

void _getLgLc(double *lg, double *lc, double z, double phi) {
    double b = W.b_narrow;
    double t = tanG(phi);
    double g, c;
    switch (P.narrow_formula) {
    case 0: {
        double r = z / b;
        double fg, fc;
        if (r < 3.33) {
            fg = 0.3 * z / b + 1;
            fc = 0.9 * z / b + 1;
        } else {
            fg = 1.095 * sqrt(r);
            fc = 2 * fg;
        }
        g = fg * b;
        c = fc * b;
        break;
    }
    case 1:
        /* Below b = 0.3 z the widths grow with sqrt(z b); the factor stands
        ** outside the root so that both branches meet at b = 0.3 z. */
        if (b < 0.3 * z) {
            g = 0.55 * (1 + 2 * t) * sqrt(z * b);
            c = 1.1 * (1 + 0.75 * t) * sqrt(z * b);
        } else {
            g = b + 0.6 * z * t;
            c = 0.3 * z * (1 + 1.5 * t) + b;
        }
        break;
    default: {
        double w = 0.3 * z > 0 ? sqrt(b / (0.3 * z)) : 0;
        double gs = 0.3 * z > 0 ? 0.5 * 3 * z * (0.9 * t + 1.2) * w : 0;
        if (b < 0.3 * z) {
            g = w * 1.25 * z * (0.6 * t + 0.3);
            c = gs;
        } else {
            g = b + 0.9 * z * t;
            c = b + 1.8 * z * (t + 1);
        }
        break;
    }
    }
    *lg = g > b ? g : b;
    *lc = c > b ? c : b;
}

/* ---------------------------------------------------------------- Lines to the wall */

/* x of the wall face at the top of layer i. */
static double wandX(int i) {
    double x = -P.z_top * tanG(P.wall_inclination);
    for (int j = 0; j < i && j < P.n_schicht; j++) x -= tanG(P.schicht[j].alpha) * P.schicht[j].d;
    return x;
}

/* Angle at which the line falls through layer i. A slip line takes the
** ground inclination beta (up to the region's phi, as the coefficients do). */
static double winkelSchicht(int aktiv, int bTheta, double beta, const ERDDR_SCHICHT *s) {
    if (!bTheta) return s->phi;
    if (P.plain_theta) return Erdd_Theta(aktiv, 0, 0, 0, s->phi);
    double b = beta < s->phi ? beta : s->phi;
    return Erdd_Theta(aktiv, s->alpha, b, _ErddDelta(aktiv, s), s->phi);
}

/* Angle at which the line falls through terrain segment j: its friction
** angle, or the slip angle of its soil with alpha and delta of the layer of
** the same index (the last layer when the terrain has more segments). */
static double winkelBoeschung(int aktiv, int bTheta, double beta, int j) {
    const ERDDR_BOESCHUNG *b = &P.boeschung[j];
    if (!bTheta) return b->phi;
    if (P.plain_theta || P.n_schicht < 1) return Erdd_Theta(aktiv, 0, 0, 0, b->phi);
    ERDDR_SCHICHT s = P.schicht[j < P.n_schicht ? j : P.n_schicht - 1];
    s.phi = b->phi;
    double bb = beta < b->phi ? beta : b->phi;
    return Erdd_Theta(aktiv, s.alpha, bb, _ErddDelta(aktiv, &s), b->phi);
}

/* x after the line has dropped by dz at the angle psi; a level line runs off
** to the wall. */
static double fallen(double x, double dz, double psi) {
    if (dz <= 0) return x;
    double t = tanG(psi);
    if (!(t > 1e-12)) return -1e100;
    return x - dz / t;
}

/* The first terrain factor K_0 / (K_beta - K_0) of a line that runs along
** the first segment, steeper than its friction angle. */
static double boeschungsFaktor(int aktiv) {
    const ERDDR_BOESCHUNG *b = &P.boeschung[0];
    double eps = atan2(b->height, b->length) / RAD;
    if (!(b->phi < eps) || P.n_schicht < 1) return 0;
    const ERDDR_SCHICHT *s = &P.schicht[0];
    double delta = b->phi * (aktiv ? s->delta_a_ratio : s->delta_p_ratio);
    double beta = eps < b->phi ? eps : b->phi;
    double Kb = Erdd_Kgh(aktiv, s->alpha, beta, delta, b->phi);
    double K0 = Erdd_Kgh(aktiv, s->alpha, 0, delta, b->phi);
    if (fabs(Kb - K0) < 1e-12) return 0;
    return K0 / (Kb - K0);
}

/* Walk from the point (x, zs) in layer l downwards to the wall face. */
static double schichtLauf(int aktiv, int bTheta, double beta, int l, double x, double zs) {
    double zt = _ErddSchichtOben(l);
    for (int i = l; i < P.n_schicht; i++) {
        const ERDDR_SCHICHT *s = &P.schicht[i];
        double zb = zt + s->d;
        double xwt = wandX(i);
        double xwb = xwt - tanG(s->alpha) * s->d;
        double psi = winkelSchicht(aktiv, bTheta, beta, s);
        double t = tanG(psi);
        if (!(t > 1e-12)) return zs; /* a level line meets the face at its own depth */
        double xb = x - (zb - zs) / t;
        if (roundXY(xwb - xb, 5) >= 0) {
            double xs, z;
            if (SchnittpunktGeradeGerade(x, zs, xb, zb, xwt, zt, xwb, zb, &xs, &z)) return zs;
            return z;
        }
        x = xb;
        zs = zb;
        zt = zb;
    }
    return ERDD_KEIN_SCHNITT;
}

static double wandschnitt(int aktiv, int modus, double *pFaktor, double x, double z, int bTheta,
                          double beta) {
    if (pFaktor) *pFaktor = 0;
    int k = -1; /* terrain segment of the point, from 0 */

    if (modus > 0) {
        if (modus > P.n_boeschung) return ERDD_KEIN_SCHNITT;
        k = modus - 1;
    } else if (modus < 0 && roundXY(z - P.z_top, 3) < 0) {
        double c = P.z_top;
        for (int j = 0; j < P.n_boeschung; j++) {
            c -= P.boeschung[j].height;
            if (roundXY(z - c, 3) >= 0) {
                k = j;
                break;
            }
        }
        if (k < 0) return ERDD_KEIN_SCHNITT;
    } else if (modus < 0 && roundXY(z - P.z_top, 3) > 0) {
        double zt = P.z_top;
        for (int i = 0; i < P.n_schicht; i++) {
            double zb = zt + P.schicht[i].d;
            if (roundXY(z - zb, 3) <= 0) return schichtLauf(aktiv, bTheta, beta, i, x, z);
            zt = zb;
        }
        return ERDD_KEIN_SCHNITT;
    }

    if (k >= 0) {
        /* Start x and depth of every segment up to k. */
        double zl = z;
        for (int j = k; j >= 0; j--) {
            double X = 0, s = P.z_top;
            for (int i = 0; i < j; i++) {
                X += P.boeschung[i].x + P.boeschung[i].length;
                s -= P.boeschung[i].height;
            }
            X += P.boeschung[j].x;
            double psi = winkelBoeschung(aktiv, bTheta, beta, j);
            x = fallen(x, s - zl, psi);
            if (s > zl) zl = s;
            if (x < X) {
                x = X;
                if (j == 0 && !bTheta && pFaktor) *pFaktor = boeschungsFaktor(aktiv);
            }
        }
    }
    if (P.n_schicht < 1) return ERDD_KEIN_SCHNITT;
    return schichtLauf(aktiv, bTheta, beta, 0, x, P.z_top);
}

double _WandschnittpunktPhi(int aktiv, int modus, double *pFaktor, double x, double z) {
    return wandschnitt(aktiv, modus, pFaktor, x, z, 0, 0);
}

double _WandschnittpunktTheta(int aktiv, int modus, double x, double z) {
    return wandschnitt(aktiv, modus, NULL, x, z, 1, 0);
}

double _WandschnittpunktThetaBeta(int aktiv, int modus, double x, double z, double beta) {
    return wandschnitt(aktiv, modus, NULL, x, z, 1, beta);
}

/* ---------------------------------------------------------------- Compaction depth */

double _zp(int *nSchicht, ERDDR_SCHICHT **aSchicht, int sokolovsky, double e) {
    int n = nSchicht ? *nSchicht : 0;
    const ERDDR_SCHICHT *s = aSchicht ? *aSchicht : NULL;
    if (n < 1 || !s) return 0;

    double *d = (double *)ReallocCheck_(NULL, (size_t)n * 5 * sizeof(double));
    double *vAlpha = d + n, *vBeta = d + 2 * n, *vPhi = d + 3 * n, *vGamma = d + 4 * n;
    double summe = 0;
    for (int i = 0; i < n; i++) {
        d[i] = s[i].d;
        summe += s[i].d;
        vAlpha[i] = s[i].alpha;
        vBeta[i] = (CV && i < N_CV) ? CV[i].beta : 0;
        vPhi[i] = s[i].phi;
        vGamma[i] = s[i].gamma;
    }
    double dLetzte = d[n - 1];

    double z = s[0].d;
    double alpha = vAlpha[0], beta = vBeta[0], phi = vPhi[0], gamma = vGamma[0];
    double zp = ERDD_ZP_MAX;
    for (int it = 0; it < 100; it++) {
        double K = sokolovsky ? Erdd_Kpgh_Sokolovsky(alpha, beta, 0, phi)
                              : Erdd_Kgh(0, alpha, beta, 0, phi);
        double zNeu = e / (K * gamma);
        if (!isfinite(zNeu) || zNeu > ERDD_ZP_MAX) {
            zp = ERDD_ZP_MAX;
            break;
        }
        zp = zNeu;
        if (roundXY(zNeu - z, 2) <= 0) break;
        z = zNeu;
        /* Below the stack the soil is that of the last layer; averaging over
        ** nothing there would shrink the means and let the depth run away. */
        d[n - 1] = dLetzte + (z > summe ? z - summe : 0);
        alpha = GewogenesMittel(z, 0, n, d, vAlpha);
        beta = GewogenesMittel(z, 0, n, d, vBeta);
        phi = GewogenesMittel(z, 0, n, d, vPhi);
        gamma = GewogenesMittel(z, 0, n, d, vGamma);
    }
    FREEN_(&d);
    return zp;
}

/* ---------------------------------------------------------------- Resultant ordinate */

double Erdd_Eres(double e, int aktiv, double alpha, double delta) {
    double w = aktiv ? alpha - fabs(delta) : alpha + fabs(delta);
    return e / cos(w * RAD);
}
