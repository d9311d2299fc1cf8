/* runden.cpp -- rounding, tolerant comparison, table interpolation and sorting.
**
** roundXY works in extended precision (long double) so that a double just
** below a half rounds down: roundXY(1.45, 1) is 1.4, roundXY(2.675, 2) 2.67.
** The sorts keep the array they compare in file-level pointers (qsort has no
** user argument); they are not re-entrant.
*/
#include "runden.h"
#include "zamalloc.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

/* 10^0 .. 10^18, exact in double. */
static const double ZEHNER[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

/* Printed number of roundXY above 13 places. */
static char s_rundenZahl[200];

/* Arrays compared by the index sorts, and the direction of the sorts. */
static const double *s_sortD = nullptr;
// The int array of SortIndexInt. Like s_sortD, it is set only for the duration of one qsort.
static const int *s_sortI = nullptr;
// Shared by cmpTol and cmpIndexI. Each sort sets it before calling qsort, and QsortD2 forces it to
// 1 for its secondary ordering.
static int s_sortAsc = 1;

/* ---------------------------------------------------------------------------
** Rounding and small numerics
** ------------------------------------------------------------------------- */

double roundXY(double x, int n)
{
    // A negative n uses 10^0 and so rounds to an integer. Halves go towards plus infinity:
    // roundXY(2.5, 0) is 3, roundXY(-2.5, 0) is -2.
    if (n <= 13) {
        long double p = ZEHNER[n < 0 ? 0 : n];
        long double f = floorl((long double)x * p + 0.5L);
        /* The integer is exact in double for every value worth rounding; the
        ** division in double then gives the double nearest the decimal. */
        return (double)f / (double)p;
    }
    // Above 13 places, 10^(-n-6) is added before printf rounds to n places, for example 1e-20 for
    // n = 14. The printed text is then read back.
    snprintf(s_rundenZahl, sizeof s_rundenZahl, "%.*f", n, x + pow(10.0, (double)(-n - 6)));
    return strtod(s_rundenZahl, nullptr);
}

double xpow(double base, double exponent)
{
    // Non-positive bases give 0 rather than pow's result.
    if (base <= 0.0)
        return 0.0;
    if (exponent == 2.0)
        return base * base;
    return pow(base, exponent);
}

static int tolEqual(double a, double b)
{
    double d = a - b;
    return -RUNDEN_TOL < d && d < RUNDEN_TOL;
}

/* ---------------------------------------------------------------------------
** Tables
** ------------------------------------------------------------------------- */

/* Steps 4 to 6 of both interpolations: between (k1, v1) and (k2, v2) at x. */
static double zwischen(double k1, double v1, double k2, double v2, double x)
{
    // Also covers a clamp to one row: there lo equals hi, so both values are equal and v1 is
    // returned without dividing.
    if (tolEqual(v1, v2))
        return v1;
    if (k1 != k2)
        return v1 + (v2 - v1) / (k2 - k1) * (x - k1);
    return x >= 0.0 ? 1e100 : -1e100;
}

double TabZInterpol(const double *tab, int n, int stride, double x, int keycol, int valcol,
                    int extrapolate)
{
#define KEY(i) tab[(size_t)(i) * (size_t)stride + (size_t)keycol]
#define VAL(i) tab[(size_t)(i) * (size_t)stride + (size_t)valcol]
    // The direction comes from comparing the last key with the first.
    int asc = KEY(n - 1) > KEY(0);
    int i = 0;
    // Stops at the first pair whose upper key reaches x. With ascending keys 0, 10, 20 and x = 15
    // it stops at i = 1 and interpolates between rows 1 and 2. Past the last key, i is held at n -
    // 2, so extrapolation uses the last pair.
    for (; i <= n - 2; i++)
        if (asc ? x <= KEY(i + 1) : KEY(i + 1) <= x)
            break;
    if (i > n - 2)
        i = n - 2;
    int lo = i, hi = i + 1;
    if (!extrapolate) {
        // Only x beyond the end keys by more than RUNDEN_TOL is clamped. Inside that band the end
        // pair is used, which then extrapolates by at most the tolerance.
        if (asc ? x < KEY(0) - RUNDEN_TOL : x > KEY(0) + RUNDEN_TOL)
            lo = hi = 0;
        else if (asc ? x > KEY(n - 1) + RUNDEN_TOL : x < KEY(n - 1) - RUNDEN_TOL)
            lo = hi = n - 1;
    }
    return zwischen(KEY(lo), VAL(lo), KEY(hi), VAL(hi), x);
#undef KEY
#undef VAL
}

double TabSZInterpol(const double *tab, int rows, int cols, double x, double y, int extrapolate)
{
    const double *c = tab; /* column keys at c[1..cols] */
    // Row 0 holds the column keys; their direction is read from the first two.
    int desc = c[1] > c[2];
    int h = 1, l = 2;
    // Moves the pair (h, l) along the columns until y lies between them, stopping at the last pair
    // so that extrapolation uses it.
    while ((desc ? y < c[l] : y > c[l]) && l < cols) {
        h = l;
        l++;
    }
    if (!extrapolate) {
        if (desc ? y > c[1] + RUNDEN_TOL : y < c[1] - RUNDEN_TOL)
            h = l = 1;
        else if (desc ? y < c[cols] - RUNDEN_TOL : y > c[cols] + RUNDEN_TOL)
            h = l = cols;
    }
    // Skips row 0. Each further row is a table for TabZInterpol with key column 0 and stride cols
    // + 1, so the two passes give the values in columns h and l at x, which are then interpolated
    // by y.
    const double *body = tab + (cols + 1);
    double rh = TabZInterpol(body, rows, cols + 1, x, 0, h, extrapolate);
    double rl = TabZInterpol(body, rows, cols + 1, x, 0, l, extrapolate);
    return zwischen(c[h], rh, c[l], rl, y);
}

int ZiffernInt(int m)
{
    double q = m;
    int count = 0;
    do {
        q = q * 0.1;
        count++;
    } while (!(floor((q - 1.0) * 1e8 + 0.5) * 1e-8 < 0.0));
    return count;
}

/* ---------------------------------------------------------------------------
** Sorting
** ------------------------------------------------------------------------- */

static int cmpTol(double a, double b)
{
    double d = a - b;
    // Values within RUNDEN_TOL compare equal. This comparison is not transitive, which qsort
    // tolerates.
    if (-RUNDEN_TOL < d && d < RUNDEN_TOL)
        return 0;
    int r = d > 0 ? 1 : -1;
    return s_sortAsc ? r : -r;
}

static int cmpIndexD(const void *a, const void *b)
{
    return cmpTol(s_sortD[*static_cast<const int *>(a)], s_sortD[*static_cast<const int *>(b)]);
}

static int cmpIndexI(const void *a, const void *b)
{
    int d = s_sortI[*static_cast<const int *>(a)] - s_sortI[*static_cast<const int *>(b)];
    if (d == 0)
        return 0;
    // Returns 1 when the sign of d agrees with the direction, so a descending sort simply flips
    // the result.
    return (d > 0) == (s_sortAsc != 0) ? 1 : -1;
}

static int cmpValueD(const void *a, const void *b)
{
    return cmpTol(*static_cast<const double *>(a), *static_cast<const double *>(b));
}

void SortIndex(int n, const double *v, int *idx, int asc)
{
    // idx is filled even for n < 2, so callers always get a valid permutation.
    for (int i = 0; i < n; i++)
        idx[i] = i;
    if (n < 2)
        return;
    s_sortD = v;
    s_sortAsc = asc != 0;
    qsort(idx, (size_t)n, sizeof *idx, cmpIndexD);
    s_sortD = nullptr;
}

void dindexsort(const double *v, int *idx, int n)
{
    SortIndex(n, v, idx, 1);
}

void SortIndexInt(int n, const int *v, int *idx, int asc)
{
    for (int i = 0; i < n; i++)
        idx[i] = i;
    if (n < 2)
        return;
    s_sortI = v;
    s_sortAsc = asc != 0;
    qsort(idx, (size_t)n, sizeof *idx, cmpIndexI);
    s_sortI = nullptr;
}

void QsortD(int n, double *v, int asc)
{
    if (n < 2)
        return;
    s_sortAsc = asc != 0;
    qsort(v, (size_t)n, sizeof *v, cmpValueD);
}

int QsortDClr(int n, double *v, int asc, int decimals)
{
    if (n <= 0)
        return 0;
    QsortD(n, v, asc);
    // Each value is compared with its sorted neighbour, not with the last value kept. With 1.0,
    // 1.004, 1.008 at 2 places both differences round to 0, so only 1.0 is kept.
    double *keep = static_cast<double *>(ZAMRealloc(nullptr, (size_t)n * sizeof(double)));
    IfNULLErrExit(keep);
    int m = 0;
    keep[m++] = v[0];
    for (int i = 1; i < n; i++)
        if (roundXY(v[i] - v[i - 1], decimals) != 0.0)
            keep[m++] = v[i];
    for (int i = 0; i < m; i++)
        v[i] = keep[i];
    ZAMFree(keep);
    return m;
}

void QsortD2(int n, double *keys, int asc, double *second, int secondary, int decimals)
{
    if (n <= 0)
        return;
    // The copies keep the original order, so idx can index them while keys and second are
    // overwritten at the end.
    double *k = static_cast<double *>(ZAMRealloc(nullptr, (size_t)n * sizeof(double)));
    IfNULLErrExit(k);
    double *s = static_cast<double *>(ZAMRealloc(nullptr, (size_t)n * sizeof(double)));
    IfNULLErrExit(s);
    int *idx = static_cast<int *>(ZAMRealloc(nullptr, (size_t)n * sizeof(int)));
    IfNULLErrExit(idx);
    for (int i = 0; i < n; i++) {
        k[i] = keys[i];
        s[i] = second[i];
    }
    SortIndex(n, k, idx, asc);

    if (secondary > 0) {
        for (int i = 0; i < n;) {
            int j = i;
            // Gathers a run in which each key rounds equal to the one before it in sorted order.
            while (j + 1 < n && roundXY(k[idx[j + 1]] - k[idx[j]], decimals) == 0.0)
                j++;
            if (j > i) {
                s_sortD = s;
                s_sortAsc = 1;
                // Only the run's slice of idx is sorted, by the second values ascending whatever
                // asc is, with the same 1e-5 tolerance.
                qsort(idx + i, (size_t)(j - i + 1), sizeof *idx, cmpIndexD);
                s_sortD = nullptr;
            }
            i = j + 1;
        }
    }

    for (int i = 0; i < n; i++) {
        keys[i] = k[idx[i]];
        second[i] = s[idx[i]];
    }
    /* Taken without the wrappers, so released without touching NALLOC. */
    ZAMFree(k);
    ZAMFree(s);
    ZAMFree(idx);
}

void swap(double *a, double *b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

int MinMax(int n, const double *v, int max)
{
    if (n < 2)
        return 0;
    int best = 0;
    // The strict comparison keeps the first of equal extremes.
    for (int i = 1; i < n; i++)
        if (max ? v[i] > v[best] : v[i] < v[best])
            best = i;
    return best;
}
