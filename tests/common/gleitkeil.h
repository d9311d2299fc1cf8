/* gleitkeil.h -- an independent trial-wedge computation (Coulomb force
** polygon) in the engine's geometry, for expected figures of the engine and
** run tests: z downwards, x from the wall into the soil, the wall face through
** (0, 0) and the heel (-H tan(alpha), H), the terrain z = -x tan(beta).
**
** Angles in degrees; forces for a wall height of 1 and unit loads, so that the
** results are the coefficients themselves.
*/
#ifndef GLEITKEIL_H
#define GLEITKEIL_H

#include <math.h>

namespace gleitkeil {

/* Loads on the wedge: unit weight of the soil, a surcharge per horizontal
** length of terrain, a vertical and a horizontal line load (pushing towards
** the wall) at the wedge's top. */
struct Last {
    double gamma, q, V, H;
};

const Last BODEN = {1, 0, 0, 0}, FLAECHE = {0, 1, 0, 0}, LINIE_V = {0, 0, 1, 0},
           LINIE_H = {0, 0, 0, 1};

const double GRAD = M_PI / 180;

/* The wedge between the wall face (height 1), the terrain and the slip plane
** at theta (degrees above the horizontal, from the heel into the soil): its
** area and the distance of the plane's top from the wall head. False when
** the plane leaves no wedge. */
inline bool keil(double alpha, double beta, double theta, double *pFlaeche, double *pXs) {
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
inline double wandKraftH(double alpha, double beta, double delta, double phi, double theta,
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
inline double wandKraftPassivH(double alpha, double beta, double delta, double phi, double theta) {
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
** an upper bound of the passive pressure; 2e300 when no slip plane closes
** the force polygon. */
inline double passivKeil(double alpha, double beta, double delta, double phi) {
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
inline void suche(double alpha, double beta, double delta, double phi, const Last &last,
                  double *pTheta, double *pEh) {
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

/* Horizontal active coefficient of a surcharge per horizontal length: the
** largest wall force of a unit surcharge on a wall of height 1. */
inline double kaph(double alpha, double beta, double delta, double phi) {
    double theta, Eh;
    suche(alpha, beta, delta, phi, FLAECHE, &theta, &Eh);
    return Eh;
}

/* Horizontal active coefficient of soil weight: E_h = gamma H^2 K / 2. */
inline double kagh(double alpha, double beta, double delta, double phi) {
    double theta, Eh;
    suche(alpha, beta, delta, phi, BODEN, &theta, &Eh);
    return 2 * Eh;
}

/* Horizontal force of a vertical line load of 1 on the slip plane of the
** soil-weight wedge. */
inline double kaVh(double alpha, double beta, double delta, double phi) {
    double theta, Eh;
    suche(alpha, beta, delta, phi, BODEN, &theta, &Eh);
    return wandKraftH(alpha, beta, delta, phi, theta, LINIE_V);
}

}  // namespace gleitkeil

#endif
