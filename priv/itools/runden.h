/* runden.h -- rounding, tolerant comparison, table interpolation and sorting.
**
** Two doubles count as equal when roundXY of their difference is 0 at the
** caller's number of places; the sorts treat values closer than 1e-5 as
** equal. Such comparisons are not transitive, so sorting goes through qsort,
** which tolerates that, never through std::sort.
*/
#ifndef RUNDEN_H
#define RUNDEN_H

#define RUNDEN_TOL 1e-5   /* tolerance of the interpolations and sorts */

/* x rounded to n decimal places (n >= 0), halves upwards: floor(x * 10^n +
** 0.5) / 10^n in extended precision for n <= 13, through the printed form
** above. */
double roundXY(double x, int n);

/* 0 for base <= 0; base * base for exponent exactly 2; else pow. */
double xpow(double base, double exponent);

/* Value at key x in a table of n >= 2 rows of stride doubles (row-major),
** keys in column keycol (ascending or descending), values in valcol. Without
** extrapolation x is clamped to the end rows (with a tolerance of 1e-5).
** Two equal keys with different values give +1e100 (x >= 0) or -1e100. */
double TabZInterpol(const double *tab, int n, int stride, double x,
                    int keycol, int valcol, int extrapolate);

/* Value at (x, y) in a two-way table of (rows + 1) x (cols + 1) doubles: row 0
** holds the column keys at 1..cols, rows 1..rows the row key at 0 and the
** values at 1..cols. rows, cols >= 2. */
double TabSZInterpol(const double *tab, int rows, int cols, double x, double y,
                     int extrapolate);

/* Number of decimal digits of m (1 for 0..9 and for every negative value). */
int ZiffernInt(int m);

/* Fills idx with 0..n-1 sorted so that v[idx[i]] runs ascending (asc
** non-zero) or descending. */
void SortIndex(int n, const double *v, int *idx, int asc);
/* As SortIndex, always ascending (note the argument order). */
void dindexsort(const double *v, int *idx, int n);
/* As SortIndex over ints (exact comparison). */
void SortIndexInt(int n, const int *v, int *idx, int asc);

/* Sorts n doubles in place. */
void QsortD(int n, double *v, int asc);
/* Sorts, then drops each value equal to its sorted predecessor at decimals
** places; returns the new count (0 for n <= 0). Out of memory ends the
** program. */
int QsortDClr(int n, double *v, int asc, int decimals);
/* Sorts the pairs (keys[i], second[i]) by key; with secondary > 0 pairs whose
** keys are equal at decimals places are ordered by second value ascending.
** Out of memory ends the program. */
void QsortD2(int n, double *keys, int asc, double *second, int secondary,
             int decimals);

/* Exchanges *a and *b. */
void swap(double *a, double *b);

/* Index of the largest (max non-zero) or smallest value, the first of equal
** extremes; 0 for n < 2. */
int MinMax(int n, const double *v, int max);

#endif
