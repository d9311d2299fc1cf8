/* runden.cpp -- rounding, interpolation and sorting (first cut). */
#include "runden.h"

#include <cmath>

double roundXY(double x, int n)
{
    long double p = powl(10.0L, n);
    return (double)(floorl((long double)x * p + 0.5L) / p);
}
double xpow(double b, double e) { return b <= 0 ? 0 : (e == 2 ? b * b : pow(b, e)); }
double TabZInterpol(const double *, int, int, double, int, int, int) { return 0; }
double TabSZInterpol(const double *, int, int, double, double, int) { return 0; }
int ZiffernInt(int) { return 1; }
void SortIndex(int n, const double *, int *idx, int) { for (int i = 0; i < n; i++) idx[i] = i; }
void dindexsort(const double *, int *idx, int n) { for (int i = 0; i < n; i++) idx[i] = i; }
void SortIndexInt(int n, const int *, int *idx, int) { for (int i = 0; i < n; i++) idx[i] = i; }
void QsortD(int, double *, int) {}
int QsortDClr(int n, double *, int, int) { return n; }
void QsortD2(int, double *, int, double *, int, int) {}
void swap(double *a, double *b) { double t = *a; *a = *b; *b = t; }
int MinMax(int, const double *, int) { return 0; }
