/* bewehrung.cpp -- reinforcing-bar helpers over the table of bar diameters.
**
** Counts that come from a division go through one conversion that keeps them
** in the int range: a division by zero gives no count instead of undefined
** behaviour.
*/
#include "bewehrung.h"

#include <climits>
#include <cmath>

#include "runden.h"

const double DSTABSTAHL[10] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016, 0.020, 0.025, 0.028, 0.032};

/* ==================== Bar helpers ==================== */

static double stabFlaeche(double d)
{
    return M_PI / 4.0 * d * d;
}

/* A count from a double: 0 when it is no finite number, else cut to the int
** range. */
static int anzahl(double v)
{
    if (!std::isfinite(v))
        return 0;
    if (v >= (double)INT_MAX)
        return INT_MAX;
    if (v <= (double)INT_MIN)
        return INT_MIN;
    return (int)v;
}

double KonMaxDs(double d)
{
    if (d <= DSTABSTAHL[0])
        return -1;
    for (int i = 9; i >= 0; i--)
        if (DSTABSTAHL[i] < d)
            return DSTABSTAHL[i];
    return -1;
}

double KonAchsabstand(double c, double s, int n, double d)
{
    return n > 1 ? c + s + d : c + s + d / 2.0;
}

int KonNGew(double A, double d)
{
    return anzahl(ceil(A / stabFlaeche(d)));
}

int KonNGewBuegel(double A, double d, int k)
{
    return anzahl(ceil(A / (abs(k) * stabFlaeche(d))));
}

double KonSGew(double A, double d)
{
    if (fabs(A) < 1e-8)
        return 0;
    double s = stabFlaeche(d) / A * 100.0;
    double ganz = floor(s);
    if (s - ganz > 0.4999)
        ganz += 0.5;
    return ganz * 0.01;
}

int KonDsGew(double A, int n, int m)
{
    for (int i = 0; i < 10; i++)
        if (m * roundXY(n * stabFlaeche(DSTABSTAHL[i]), 6) >= A)
            return i;
    return -1;
}

/* The smallest count from first on for which m bars' rounded area of
** diameter d reaches A; -1 when none in the int range does. The rounded area
** grows with the count, so the search starts just below the quotient. */
static long kleinsteAnzahl(double A, int first, int m, double d)
{
    const double a = stabFlaeche(d);
    const double q = A / (m * a);
    if (q > (double)INT_MAX - 4)
        return -1;
    long n = (long)floor(q) - 2;
    if (n < first)
        n = first;
    for (; n <= INT_MAX; n++)
        if (A <= m * roundXY(n * a, 6))
            return n;
    return -1;
}

int KonNDsGew(double A, int first, int i1, int i2, int m, int *n, int *i)
{
    if (i1 > i2 || i1 < 0 || i2 > 9 || m < 1 || !std::isfinite(A))
        return -1;
    long bestN = -1;
    int bestI = -1;
    for (int k = i1; k <= i2; k++) {
        long nk = kleinsteAnzahl(A, first, m, DSTABSTAHL[k]);
        if (nk >= 0 && (bestN < 0 || nk < bestN)) {
            bestN = nk;
            bestI = k;
        }
    }
    if (bestN < 0)
        return -1;
    if (n)
        *n = (int)bestN;
    if (i)
        *i = bestI;
    return (int)bestN;
}

double KonAsVorh(int n, double d)
{
    return roundXY(n * stabFlaeche(d), 6);
}

double KonAsVorhBuendel(int n, int k, double d)
{
    double de = sqrt((double)(k > 0 ? k : 0)) * d;
    double a = n * stabFlaeche(de);
    return a > 0 ? a : 0;
}

double KonAsFVorh(double s, double d)
{
    if (fabs(s) < 1e-8)
        return 0;
    return roundXY(stabFlaeche(d) / s, 6);
}

int KonNMins(double l, double s)
{
    int n = anzahl(l / s + 1.0);
    return n < 2 ? 2 : n;
}

int KonNMins2(double a, double b, double c, double d)
{
    double frei = a - 2.0 * b - d;
    if (c + d > frei)
        return 0;
    return anzahl(frei / (c + d));
}

double KonLinieA(int n, double l)
{
    return n < 2 ? 1e100 : l / (n - 1);
}

double KonKreisA(int n, double r)
{
    return n < 1 ? 1e100 : 2.0 * r * sin(M_PI / n);
}

int KonKreisN(double s, double r)
{
    if (!(s > 0) || !(r > 0) || s > 2.0 * r)
        return 0;
    return anzahl(M_PI / asin(0.5 * s / r));
}
