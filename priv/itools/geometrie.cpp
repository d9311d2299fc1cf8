/* geometrie.cpp -- plane geometry: transformations, angles, points on lines,
** distances and the crossing of lines, segments and half-lines.
**
** The crossing rule of SchnittpunktGeradeGerade (slopes, 1e100 for vertical
** lines, parallel within 1e-5) is the one the polygon operations build on.
*/
#include "geometrie.h"
#include "geometrie_intern.h"

#include <math.h>

/* ---- Transformations ------------------------------------------------------ */

void TransformXYL(double *x, double *y, int n, double x0, double y0, double angle, double scale)
{
    double c = cos(angle), s = sin(angle);
    for (int i = 0; i < n; i++) {
        double dx = x[i] - x0, dy = y[i] - y0;
        x[i] = (dx * c + dy * s) * scale;
        y[i] = (dy * c - dx * s) * scale;
    }
}

void TransformXYR(double *x, double *y, int n, double x0, double y0, double angle, double scale)
{
    double c = cos(angle), s = sin(angle), f = 1.0 / scale;
    for (int i = 0; i < n; i++) {
        double X = x[i] * f, Y = y[i] * f;
        x[i] = X * c - Y * s + x0;
        y[i] = X * s + Y * c + y0;
    }
}

/* Half away from zero. */
static int _GeoRundeInt(double v)
{
    return v >= 0 ? (int)(v + 0.5) : (int)(v - 0.5);
}

void TransformXYi(double *x, double *y, int n, double x0, double y0, double angle, double scale,
                  int *ix, int *iy)
{
    TransformXYL(x, y, n, x0, y0, angle, scale);
    for (int i = 0; i < n; i++) {
        ix[i] = _GeoRundeInt(x[i]);
        iy[i] = _GeoRundeInt(y[i]);
    }
}

/* ---- Angles ------------------------------------------------------------------ */

double WinkelSteigungGerade(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1;
    if (GeoNull(dx))
        return y2 > y1 ? GEO_PI_2 : GEO_PI_3_2;
    double a = atan((y2 - y1) / dx);
    if (x1 > x2)
        a += GEO_PI;
    return a;
}

double WinkelSteigungGerade360(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1, dy = y2 - y1;
    if (GeoNull(dx))
        return dy > 0 ? GEO_PI_2 : GEO_PI_3_2;
    if (GeoNull(dy))
        return dx > 0 ? 0.0 : GEO_PI;
    double a = atan2(dy, dx);
    if (a < 0)
        a += GEO_2PI;
    return a;
}

double WinkelGeradeGerade(double x1, double y1, double x2, double y2,
                          double x3, double y3, double x4, double y4)
{
    double ax = x2 - x1, ay = y2 - y1, bx = x4 - x3, by = y4 - y3;
    double nenner = sqrt((bx * bx + by * by) * (ax * ax + ay * ay));
    if (nenner == 0)
        return 0.0; /* a direction without length has no angle; 0 rather than no number */
    double c = (ax * bx + ay * by) / nenner;
    /* rounding can carry parallel directions just beyond +-1 */
    if (c > 1)
        c = 1;
    else if (c < -1)
        c = -1;
    return atan2(sqrt(1 - c * c), c);
}

/* Lifts a by whole turns of 'turn' until it no longer rounds below 0 at k
** places. Very negative values are first reduced exactly with fmod, so that
** the loop ends after at most one step instead of running for ever. */
static double _GeoAnheben(double a, double turn, int k)
{
    if (a < -turn)
        a = fmod(a, turn);
    while (roundXY(a, k) < 0)
        a += turn;
    return a;
}

double WinkelHalbierendGrad(double a, double b)
{
    a = _GeoAnheben(a, 360.0, 3);
    b = _GeoAnheben(b, 360.0, 3);
    if (b > a) {
        double t = a;
        a = b;
        b = t;
    }
    double mid = b - (b - a) * 0.5;
    if (roundXY((a - b) - 180.0, 3) > 0)
        mid -= 180.0; /* the smaller angle lies the other way round */
    return _GeoAnheben(mid, 360.0, 3);
}

double WinkelHalbierend(double a, double b)
{
    return WinkelHalbierendGrad(a * GEO_RAD, b * GEO_RAD) * GEO_GRAD;
}

double WinkelPositiv(double a)
{
    return _GeoAnheben(a, GEO_2PI, 4);
}

/* ---- Points, shifts, projections, distances --------------------------------
** The line frame of a direction alpha: u = x cos + y sin along the line,
** v = y cos - x sin to its left; back: x = u cos - v sin, y = u sin + v cos. */

void PunktAufGerade(double x1, double y1, double x2, double y2, double d, int fromEnd,
                    double *x, double *y)
{
    double a = WinkelSteigungGerade(x1, y1, x2, y2);
    double c = cos(a), s = sin(a);
    double v = y1 * c - x1 * s;
    double u = fromEnd ? x2 * c + y2 * s : x1 * c + y1 * s;
    u += d;
    *x = u * c - v * s;
    *y = u * s + v * c;
}

int PunktAufStrecke(double x1, double y1, double x2, double y2, double d, double *x, double *y)
{
    PunktAufGerade(x1, y1, x2, y2, d, d > 0 ? 0 : 1, x, y);
    double l = sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
    return fabs(d) > l ? 1 : 0;
}

void ParallelverschiebungStrecke(double *x1, double *y1, double *x2, double *y2, double d)
{
    double a = WinkelSteigungGerade(*x1, *y1, *x2, *y2);
    double c = cos(a), s = sin(a);
    double u1 = *x1 * c + *y1 * s, v1 = *y1 * c - *x1 * s + d;
    double u2 = *x2 * c + *y2 * s, v2 = *y2 * c - *x2 * s + d;
    *x1 = u1 * c - v1 * s;
    *y1 = u1 * s + v1 * c;
    *x2 = u2 * c - v2 * s;
    *y2 = u2 * s + v2 * c;
}

double ProjektionPolygonGerade(int n, const double *x, const double *y, double angle)
{
    if (n < 1)
        return 2e100;
    double c = cos(angle), s = sin(angle);
    double pmax = -1e100, pmin = 1e100;
    for (int i = 0; i < n; i++) {
        double p = x[i] * c + y[i] * s;
        if (p > pmax)
            pmax = p;
        if (p < pmin)
            pmin = p;
    }
    return fabs(pmax - pmin);
}

void ProjektionPolygonGeradeKoord(int n, double *x, double *y, double x1, double y1, double x2,
                                  double y2)
{
    double a = WinkelSteigungGerade(x1, y1, x2, y2);
    double c = cos(a), s = sin(a);
    double v = y1 * c - x1 * s;
    for (int i = 0; i < n; i++) {
        double u = x[i] * c + y[i] * s;
        x[i] = u * c - v * s;
        y[i] = u * s + v * c;
    }
}

double AbstandPunktGerade(double x, double y, double x1, double y1, double x2, double y2)
{
    double a = WinkelSteigungGerade(x1, y1, x2, y2);
    return fabs((y - y2) * cos(a) - (x - x2) * sin(a));
}

double Spieg1D(double a, double m)
{
    return 2 * m - a;
}

/* ---- Crossings ------------------------------------------------------------- */

int SchnittpunktGeradeGerade(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double *x, double *y)
{
    int senk1 = GeoNull(x2 - x1), senk2 = GeoNull(x4 - x3);
    double m1 = senk1 ? GEO_STEIL : (y2 - y1) / (x2 - x1);
    double m2 = senk2 ? GEO_STEIL : (y4 - y3) / (x4 - x3);
    double b2 = y3 - m2 * x3;
    if (GeoNull(m1 - m2)) {
        *x = 0;
        *y = 0;
        return 1;
    }
    if (senk1) {
        *x = x1;
        *y = b2 + x1 * m2;
        return 0;
    }
    double b1 = y1 - x1 * m1;
    if (senk2) {
        *x = x3;
        *y = x3 * m1 + b1;
    } else {
        *x = (b2 - b1) / (m1 - m2);
        *y = b1 + *x * m1;
    }
    return 0;
}

int SchnittpunktStreckeStrecke(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double *x, double *y)
{
    if (SchnittpunktGeradeGerade(x1, y1, x2, y2, x3, y3, x4, y4, x, y))
        return 0;
    return GeoInBox(*x, *y, x1, y1, x2, y2, 5) && GeoInBox(*x, *y, x3, y3, x4, y4, 5);
}

int SchnittpunktHalbgeradeStrecke(double x1, double y1, double x2, double y2, double x3,
                                  double y3, double x4, double y4, double *x, double *y)
{
    /* The far point must lie beyond every given point: take the largest
    ** absolute coordinate, so that figures far on the negative side are reached. */
    const double k[8] = { x1, y1, x2, y2, x3, y3, x4, y4 };
    double gross = 1000;
    for (int i = 0; i < 8; i++)
        if (fabs(k[i]) > gross)
            gross = fabs(k[i]);
    double fx, fy;
    PunktAufGerade(x1, y1, x2, y2, 1000 * gross, 0, &fx, &fy);
    return SchnittpunktStreckeStrecke(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

int SchnittpunktGeradeStrecke(double *x, double *y, const double *lx, const double *ly,
                              const double *sx, const double *sy)
{
    if (!SchnittpunktGeradeGerade(lx[0], ly[0], lx[1], ly[1], sx[0], sy[0], sx[1], sy[1], x, y))
        return GeoInBox(*x, *y, sx[0], sy[0], sx[1], sy[1], 8);
    if (roundXY(AbstandPunktGerade(sx[0], sy[0], lx[0], ly[0], lx[1], ly[1]), 8) == 0)
        return 2;
    return 0;
}

int LineInto(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
             double y4, double *xa, double *ya, double *xb, double *yb)
{
    double t;
    /* each pair on its own: a falling segment becomes the rising diagonal of its box */
    if (x1 > x2) { t = x1; x1 = x2; x2 = t; }
    if (y1 > y2) { t = y1; y1 = y2; y2 = t; }
    if (x3 > x4) { t = x3; x3 = x4; x4 = t; }
    if (y3 > y4) { t = y3; y3 = y4; y4 = t; }

    double m1 = GeoSteigung(x1, y1, x2, y2);
    double m2 = GeoSteigung(x3, y3, x4, y4);
    if (!GeoNull(m1 - m2))
        return 0;

    if (x3 <= x1 && x1 <= x4)
        *xa = x1;
    else if (x1 <= x3 && x3 <= x2)
        *xa = x3;
    else
        return 0;
    *xb = x2 < x4 ? x2 : x4;

    if (GeoNull(m1)) {
        if (y1 != y3)
            return 0;
        *ya = *yb = y3;
        return 1;
    }
    if (y3 <= y1 && y1 <= y4)
        *ya = y1;
    else if (y1 <= y3 && y3 <= y2)
        *ya = y3;
    else
        return 0;
    *yb = y2 < y4 ? y2 : y4;
    return 1;
}
