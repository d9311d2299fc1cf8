/* kreis.cpp -- circles: the lens area of two circles, the crossings of a
** circle with a line, a segment and a half-line, and the point test.
**
** The line crossings work in the frame of the line (u along it, v to its
** left), so slot 0 is always the crossing met first along the line.
*/
#include "geometrie.h"
#include "geometrie_intern.h"

#include <math.h>

/* ---- Lens area ----------------------------------------------------------- */

int SchnittflaecheKreisKreis2(double r1, double r2, double d, double *A, double *w, double *c)
{
    *A = *w = *c = 0;
    if (r1 + r2 - d < 0)
        return 0;
    *w = r1 + r2 - d;
    if (d < r1 && r1 + d <= r2) {
        *A = GEO_PI * r1 * r1;
        *w = *c = 2 * r1;
        return 1;
    }
    if (d < r2 && r2 + d <= r1) {
        *A = GEO_PI * r2 * r2;
        *w = *c = 2 * r2;
        return 1;
    }
    /* A small circle wholly inside a large one with its centre farther out
    ** than its own radius is missed by the two tests above: the circles do not
    ** cross, and the lens is the small circle. Touching from inside
    ** (d = |r2 - r1|) is left to the general steps. */
    if (d < fabs(r2 - r1) || d <= 0) {
        double r = r1 < r2 ? r1 : r2;
        *A = GEO_PI * r * r;
        *w = *c = 2 * r;
        return 1;
    }

    double s = (r1 + r2 + d) / 2;
    double heron = s * (s - d) * (s - r1) * (s - r2);
    if (heron < 0)
        heron = 0; /* touching circles can round just below 0 */
    *c = (4 / d) * sqrt(heron);

    /* a circle of radius 0 touching the other cuts off nothing */
    double q1 = r1 > 0 ? *c / (2 * r1) : 0, q2 = r2 > 0 ? *c / (2 * r2) : 0;
    if (q1 > 1) q1 = 1;
    if (q2 > 1) q2 = 1;
    double t1 = 2 * atan2(q1, sqrt(1 - q1 * q1));
    double t2 = 2 * atan2(q2, sqrt(1 - q2 * q2));
    double A1 = r1 * r1 / 2 * (t1 - sin(t1));
    double A2 = r2 * r2 / 2 * (t2 - sin(t2));

    double e = sqrt(d * d + *c * *c / 4);
    if (r1 > r2 && r1 > e) {
        /* the centre of circle 2 lies inside the lens: its larger part counts */
        A2 = GEO_PI * r2 * r2 - A2;
        double st = sin(t1 / 4);
        *w = 2 * r1 * st * st + r2;
    }
    if (r2 > r1 && r2 > e) {
        A1 = GEO_PI * r1 * r1 - A1;
        double st = sin(t2 / 4);
        *w = r1 + 2 * r2 * st * st;
    }
    *A = A1 + A2;
    return 1;
}

double SchnittflaecheKreisKreis(double r1, double r2, double d)
{
    double A, w, c;
    return SchnittflaecheKreisKreis2(r1, r2, d, &A, &w, &c) ? A : 0;
}

/* ---- Circle and line ------------------------------------------------------ */

int SchnittpunktKreisGerade(double xm, double ym, double r, const double *lx, const double *ly,
                            double *px, double *py)
{
    double a = WinkelSteigungGerade(lx[0], ly[0], lx[1], ly[1]);
    double co = cos(a), si = sin(a);
    double uM = xm * co + ym * si, vM = ym * co - xm * si;
    double uA = lx[0] * co + ly[0] * si, vA = ly[0] * co - lx[0] * si;
    double uB = lx[1] * co + ly[1] * si, vB = ly[1] * co - lx[1] * si;

    /* signed distance of the centre from the line through the frame points */
    double af = WinkelSteigungGerade(uA, vA, uB, vB);
    double d = (vM - vB) * cos(af) - (uM - uB) * sin(af);

    double e = fabs(d) - r;
    if (roundXY(e, 5) > 0)
        return 0;

    double u[2], v[2];
    int nErg;
    if (roundXY(fabs(e), 5) == 0) {
        u[0] = u[1] = uM;
        nErg = 1;
    } else {
        double h = sqrt(r * r - d * d);
        u[0] = uM - h;
        u[1] = uM + h;
        nErg = 2;
    }
    v[0] = v[1] = vA;
    for (int i = 0; i < 2; i++) {
        px[i] = u[i] * co - v[i] * si;
        py[i] = u[i] * si + v[i] * co;
    }
    return nErg;
}

int SchnittpunktKreisStreckeX(double xm, double ym, double r, const double *sx, const double *sy,
                              int endpunkte, double *px, double *py)
{
    double kx[2], ky[2];
    px[0] = px[1] = py[0] = py[1] = 0;
    if (SchnittpunktKreisGerade(xm, ym, r, sx, sy, kx, ky) < 2)
        return 0;
    if (!endpunkte && (GeoGleich(kx[0], ky[0], sx[0], sy[0], 5)
                       || GeoGleich(kx[1], ky[1], sx[1], sy[1], 5)))
        return 0;
    int nErg = 0;
    for (int i = 0; i < 2; i++) {
        if (GeoInBox(kx[i], ky[i], sx[0], sy[0], sx[1], sy[1], 5)) {
            px[nErg] = kx[i];
            py[nErg] = ky[i];
            nErg++;
        }
    }
    return nErg;
}

int SchnittpunktKreisStrecke(double xm, double ym, double r, const double *sx, const double *sy,
                             double *px, double *py)
{
    return SchnittpunktKreisStreckeX(xm, ym, r, sx, sy, 1, px, py);
}

int SchnittpunktKreisHalbgerade(double xm, double ym, double r, const double *hx,
                                const double *hy, double *px, double *py)
{
    /* The far point must lie beyond the circle and the given points: the
    ** largest absolute coordinate, so that figures on the negative side and a
    ** circle far out are reached too. */
    const double k[6] = { hx[0], hx[1], hy[0], hy[1], fabs(xm) + fabs(r), fabs(ym) + fabs(r) };
    double gross = 1000;
    for (int i = 0; i < 6; i++)
        if (fabs(k[i]) > gross)
            gross = fabs(k[i]);
    double sx[2], sy[2];
    sx[0] = hx[0];
    sy[0] = hy[0];
    PunktAufGerade(hx[0], hy[0], hx[1], hy[1], 1000 * gross, 0, &sx[1], &sy[1]);
    return SchnittpunktKreisStrecke(xm, ym, r, sx, sy, px, py);
}

int PunktInKreis(double xm, double ym, double r, double x, double y)
{
    double e = sqrt((xm - x) * (xm - x) + (ym - y) * (ym - y)) - r;
    if (roundXY(fabs(e), 5) == 0)
        return 2;
    return roundXY(e, 5) < 0 ? 1 : 0;
}
