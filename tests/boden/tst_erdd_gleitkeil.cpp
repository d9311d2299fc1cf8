/* tst_erdd_gleitkeil.cpp -- the active coefficients against an independent
** trial-wedge computation (Coulomb force polygon) in the engine's geometry:
** z downwards, x from the wall into the soil, the wall face through (0, 0) and
** the heel (-H tan(alpha), H), the terrain z = -x tan(beta). */
#include <math.h>

#include "boden_fixture.h"
#include "erdd_beiwerte.h"

namespace {

const double GRAD = M_PI / 180;

/* Loads on the wedge: unit weight of the soil, a surcharge per horizontal
** length of terrain, a vertical and a horizontal line load (pushing towards
** the wall) at the wedge's top. */
struct Last {
    double gamma, q, V, H;
};

/* The wedge between the wall face (height 1), the terrain and the slip plane
** at theta (degrees above the horizontal, from the heel into the soil): its
** area and the distance of the plane's top from the wall head. False when
** the plane leaves no wedge. */
bool keil(double alpha, double beta, double theta, double *pFlaeche, double *pXs) {
    double a = alpha * GRAD, b = beta * GRAD, t = theta * GRAD;
    double xh = -tan(a), zh = 1;
    double nenner = sin(t) - cos(t) * tan(b);
    if (nenner <= 1e-12) return false;
    double l = (zh + xh * tan(b)) / nenner;
    double xs = xh + l * cos(t), zs = zh - l * sin(t);
    if (xs <= 0) return false;
    *pFlaeche = fabs(xh * zs - xs * zh) / 2;
    *pXs = xs;
    return true;
}

/* Horizontal component of the wall force for the slip plane at theta, wall
** height 1; NAN when the plane leaves no wedge. */
double wandKraftH(double alpha, double beta, double delta, double phi, double theta,
                  const Last &last) {
    double a = alpha * GRAD, d = delta * GRAD, p = phi * GRAD, t = theta * GRAD;
    double flaeche, xs;
    if (!keil(alpha, beta, theta, &flaeche, &xs)) return NAN;
    double W = last.gamma * flaeche + last.q * xs + last.V;

    /* Wall on the wedge: normal into the soil turned by delta so that it
    ** resists the wedge sliding down. */
    double ex = cos(a) * cos(d) + sin(a) * sin(d);
    double ez = sin(a) * cos(d) - cos(a) * sin(d);
    /* Soil below on the wedge: normal of the slip plane turned by phi up the plane. */
    double qx = -sin(t) * cos(p) + cos(t) * sin(p);
    double qz = -cos(t) * cos(p) - sin(t) * sin(p);
    /* E e + Q q + (-H, W) = 0 */
    double det = ex * qz - ez * qx;
    double E = (last.H * qz + W * qx) / det;
    return E * ex;
}

/* Passive: the wall pushes the wedge up its slip plane, so both friction
** forces turn the other way; horizontal wall force for gamma 1 and height 1
** (NAN when the plane leaves no wedge or the polygon does not close). */
double wandKraftPassivH(double alpha, double beta, double delta, double phi, double theta) {
    double a = alpha * GRAD, d = delta * GRAD, p = phi * GRAD, t = theta * GRAD;
    double W, xs;
    if (!keil(alpha, beta, theta, &W, &xs)) return NAN;
    double ex = cos(a + d), ez = sin(a + d);
    double qx = -sin(t) * cos(p) - cos(t) * sin(p);
    double qz = -cos(t) * cos(p) + sin(t) * sin(p);
    double det = ex * qz - ez * qx;
    double E = W * qx / det;
    return E > 0 ? E * ex : NAN;
}

/* Coefficient of the plane passive wedge, K = 2 min E_h over the slip angle:
** an upper bound of the passive pressure. */
double passivKeil(double alpha, double beta, double delta, double phi) {
    double best = 1e300, thBest = 0;
    for (double th = 0.05; th < 180; th += 0.05) {
        double e = wandKraftPassivH(alpha, beta, delta, phi, th);
        if (!isnan(e) && e < best) {
            best = e;
            thBest = th;
        }
    }
    double lo = thBest - 0.05, hi = thBest + 0.05;
    const double g = (sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 80; i++) {
        double m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
        double e1 = wandKraftPassivH(alpha, beta, delta, phi, m1);
        double e2 = wandKraftPassivH(alpha, beta, delta, phi, m2);
        if (isnan(e2) || (!isnan(e1) && e1 < e2)) hi = m2;
        else lo = m1;
    }
    double e = wandKraftPassivH(alpha, beta, delta, phi, (lo + hi) / 2);
    return 2 * (isnan(e) || e > best ? best : e);
}

/* The slip angle that maximises the wall force and that force. */
void suche(double alpha, double beta, double delta, double phi, const Last &last, double *pTheta,
           double *pEh) {
    double best = -1, thBest = 0;
    for (double th = 0.01; th < 180; th += 0.01) {
        double e = wandKraftH(alpha, beta, delta, phi, th, last);
        if (!isnan(e) && e > best) {
            best = e;
            thBest = th;
        }
    }
    /* golden section around the best grid point */
    double lo = thBest - 0.01, hi = thBest + 0.01;
    const double g = (sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 100; i++) {
        double m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
        if (wandKraftH(alpha, beta, delta, phi, m1, last) <
            wandKraftH(alpha, beta, delta, phi, m2, last))
            lo = m1;
        else
            hi = m2;
    }
    *pTheta = (lo + hi) / 2;
    *pEh = wandKraftH(alpha, beta, delta, phi, *pTheta, last);
}

}  // namespace

class ErddGleitkeil : public BodenTest {};

TEST_F(ErddGleitkeil, ActiveCoefficientsMatchTrialWedge) {
    struct Fall {
        const char *name;
        double alpha, beta, delta, phi;
    };
    const Fall FAELLE[] = {
        {"vertical wall, level", 0, 0, 0, 30},
        {"wall 10, slope 15", 10, 15, 20, 35},
        {"wall -10, slope 15", -10, 15, 20, 35},
        {"wall 10, level", 10, 0, 0, 30},
        {"wall -15, falling slope", -15, -10, 10, 32.5},
        {"wall 20, slope 10", 20, 10, 15, 30},
        {"vertical wall, slope 20", 0, 20, 25, 30},
        {"wall 5, falling slope 20", 5, -20, 0, 27.5},
    };
    const Last BODEN = {1, 0, 0, 0}, FLAECHE = {0, 1, 0, 0}, LINIE_V = {0, 0, 1, 0},
               LINIE_H = {0, 0, 0, 1};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double theta, Eh, thetaQ, Ehq;
        suche(f.alpha, f.beta, f.delta, f.phi, BODEN, &theta, &Eh);
        /* E_h = gamma H^2 K / 2 */
        EXPECT_NEAR(Erdd_Kgh(1, f.alpha, f.beta, f.delta, f.phi), 2 * Eh, 1e-8);
        EXPECT_NEAR(Erdd_Theta(1, f.alpha, f.beta, f.delta, f.phi), theta, 1e-4);

        /* E_h = q H K */
        suche(f.alpha, f.beta, f.delta, f.phi, FLAECHE, &thetaQ, &Ehq);
        EXPECT_NEAR(Erdd_Kaph(f.alpha, f.beta, f.delta, f.phi), Ehq, 1e-8);

        /* Line loads act on the soil-weight wedge: E_h = V K */
        EXPECT_NEAR(Erdd_KaVh(0, f.alpha, f.beta, f.delta, f.phi),
                    wandKraftH(f.alpha, f.beta, f.delta, f.phi, theta, LINIE_V), 1e-6);
        EXPECT_NEAR(Erdd_KaHh(0, f.alpha, f.beta, f.delta, f.phi),
                    wandKraftH(f.alpha, f.beta, f.delta, f.phi, theta, LINIE_H), 1e-6);
        /* The worked-examples form lacks the factor cos(delta - alpha) of the
        ** line-load form; with it, it is the wedge's value too. */
        EXPECT_NEAR(Erdd_KaVh_Tamsel(0, f.alpha, f.beta, f.delta, f.phi) *
                        cos((f.delta - f.alpha) * GRAD),
                    wandKraftH(f.alpha, f.beta, f.delta, f.phi, theta, LINIE_V), 1e-6);
    }
}

/* The plane passive coefficient is the wedge's minimum; curved slip surfaces
** never give more than that bound. The curved forms read the inclination
** with the opposite sign before: the engine's -20 (phi 30, delta 0) gave
** 4.491 against the bound 2.137. */
TEST_F(ErddGleitkeil, CurvedPassiveBelowPlaneWedge) {
    EXPECT_NEAR(passivKeil(-20, 0, 0, 30), 2.137, 5e-4);
    int nFaelle = 0;
    for (double phi = 15; phi <= 40; phi += 5) {
        for (double alpha = -30; alpha <= 30; alpha += 10) {
            for (double delta = 0; delta <= phi + 1e-9; delta += phi / 2) {
                SCOPED_TRACE(testing::Message() << "phi " << phi << " alpha " << alpha
                                                << " delta " << delta);
                double keil = passivKeil(alpha, 0, delta, phi);
                /* An overhang with a wall friction this large closes no
                ** wedge (the plane formula runs away there). */
                if (keil > 1e299) continue;
                EXPECT_NEAR(Erdd_Kgh(0, alpha, 0, delta, phi), keil, 1e-4 * keil);
                double K = 0, K0 = 0;
                double Kcal = Erdd_Kgh_Clc(1, 0, 'g', 1, alpha, 0, delta, phi, 0,
                                           ERDD_PASSIV_SOKOLOVSKY, &K, &K0, NULL);
                EXPECT_LE(Kcal, keil * (1 + 1e-4));
                /* the table and Streck's form carried over by the ratio */
                Erdd_Kgh_Clc(1, 0, 'g', 1, alpha, 0, delta, phi, 0, ERDD_PASSIV_STRECK, &K, &K0,
                             NULL);
                EXPECT_LE(K, keil * (1 + 1e-4));
                nFaelle++;
            }
        }
    }
    EXPECT_EQ(nFaelle, 6 * 7 * 3 - 7);
}
