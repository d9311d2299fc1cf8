/* polygon_werte.cpp -- cross-section values of a closed polygon: centroid,
** area, perimeter, first and second moments and the equivalent rectangle.
**
** Sums run over the edges i -> j = i + 1 (0 after the last vertex) with the
** edge term c_i = u_i v_j - u_j v_i; moments are about the origin and carry
** the sign of the orientation (positive anticlockwise).
*/
#include "geometrie.h"
#include "geometrie_intern.h"

#include <math.h>

#define GEO_1_6   0.16666666666666666
#define GEO_1_12  0.08333333333333333
#define GEO_1_24  0.041666666666666664

/* The edge term and the neighbour index of vertex i. */
static double _Kante(int n, const double *u, const double *v, int i, int *j)
{
    *j = i + 1 < n ? i + 1 : 0;
    return u[i] * v[*j] - u[*j] * v[i];
}

int Polygon_Schwerpunkt(int n, const double *u, const double *v, double *us, double *vs)
{
    double a2 = 0, su = 0, sv = 0;
    for (int i = 0, j; i < n; i++) {
        double c = _Kante(n, u, v, i, &j);
        a2 += c;
        su += (u[i] + u[j]) * c;
        sv += (v[i] + v[j]) * c;
    }
    if (a2 == 0) {
        /* No area, no centroid: the mean of the vertices keeps callers that
        ** place a label or scale about this point on finite coordinates. */
        double mu = 0, mv = 0;
        for (int i = 0; i < n; i++) {
            mu += u[i];
            mv += v[i];
        }
        *us = n > 0 ? mu / n : 0;
        *vs = n > 0 ? mv / n : 0;
        return 1;
    }
    *us = su / (3 * a2);
    *vs = sv / (3 * a2);
    return 0;
}

void Polygon_SchwerpunktXY(double *s, int n, const double *u, const double *v)
{
    Polygon_Schwerpunkt(n, u, v, &s[0], &s[1]);
}

double Polygon_A(int n, const double *u, const double *v)
{
    double a = 0;
    for (int i = 0, j; i < n; i++)
        a += 0.5 * _Kante(n, u, v, i, &j);
    return fabs(a);
}

double Polygon_U(int n, const double *u, const double *v)
{
    double l = 0;
    for (int i = 0; i < n; i++) {
        int j = i + 1 < n ? i + 1 : 0;
        l += sqrt((u[i] - u[j]) * (u[i] - u[j]) + (v[i] - v[j]) * (v[i] - v[j]));
    }
    return l;
}

double Polygon_Sy(int n, const double *u, const double *v)
{
    double s = 0;
    for (int i = 0, j; i < n; i++) {
        double c = _Kante(n, u, v, i, &j);
        s += (v[i] + v[j]) * c * GEO_1_6;
    }
    return s;
}

double Polygon_Sz(int n, const double *u, const double *v)
{
    double s = 0;
    for (int i = 0, j; i < n; i++) {
        double c = _Kante(n, u, v, i, &j);
        s += (u[i] + u[j]) * c * GEO_1_6;
    }
    return s;
}

double Polygon_Iy(int n, const double *u, const double *v)
{
    double s = 0;
    for (int i = 0, j; i < n; i++) {
        double c = _Kante(n, u, v, i, &j);
        s += (v[i] * v[i] + v[i] * v[j] + v[j] * v[j]) * c * GEO_1_12;
    }
    return s;
}

double Polygon_Iz(int n, const double *u, const double *v)
{
    double s = 0;
    for (int i = 0, j; i < n; i++) {
        double c = _Kante(n, u, v, i, &j);
        s += (u[i] * u[i] + u[i] * u[j] + u[j] * u[j]) * c * GEO_1_12;
    }
    return s;
}

double Polygon_Iyz(int n, const double *u, const double *v)
{
    double s = 0;
    for (int i = 0, j; i < n; i++) {
        double c = _Kante(n, u, v, i, &j);
        s += c * GEO_1_24 * (u[j] * v[i] + u[i] * v[j] + 2 * u[i] * v[i] + 2 * u[j] * v[j]);
    }
    return s;
}

int Polygon_ErsatzRechteck(int n, double *u, double *v, double *b, double *h, double *phi)
{
    double us, vs;
    if (Polygon_Schwerpunkt(n, u, v, &us, &vs) != 0) {
        *b = *h = *phi = 0;
        return 1;
    }
    for (int i = 0; i < n; i++) {
        u[i] -= us;
        v[i] -= vs;
    }
    double A = Polygon_A(n, u, v);
    double Iy = Polygon_Iy(n, u, v), Iz = Polygon_Iz(n, u, v), Iyz = Polygon_Iyz(n, u, v);

    /* Equal principal moments (a square, a regular polygon): every direction
    ** is principal, and the angle formula would only divide rounding noise. */
    double skala = fabs(Iy) + fabs(Iz);
    if (fabs(Iy - Iz) <= 1e-12 * skala && fabs(Iyz) <= 1e-12 * skala) {
        *phi = 0;
        *b = *h = sqrt(A);
        return 0;
    }
    double f;
    if (Iy - Iz == 0)
        f = Iyz > 0 ? 0.25 * GEO_PI : -0.25 * GEO_PI;
    else
        f = 0.5 * atan(2 * Iyz / (Iy - Iz));
    *phi = f;

    double C = cos(2 * f), S = sin(2 * f);
    double I1 = ((Iy - Iz) * C + (Iy + Iz)) * 0.5 + Iyz * S;
    double I2 = 0.5 * ((Iy + Iz) + (Iz - Iy) * C) - Iyz * S;
    *h = sqrt(sqrt(I1 / I2) * A);
    *b = A / *h;
    return 0;
}
