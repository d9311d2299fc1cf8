/* bewehrung.h -- reinforcing-bar helpers over the standard table of bar
** diameters (the bar-area sheet is in bewehrung_blatt.h).
**
** Lengths are in m and areas in m2 unless a name says cm2; "rounded" areas are
** rounded to 6 decimals (roundXY).
*/
#ifndef BEWEHRUNG_H
#define BEWEHRUNG_H

/* Reinforcing-bar diameters in metres, 6 to 32 mm. */
extern const double DSTABSTAHL[10];

/* One chosen bar reinforcement (one record per row of a GEW table column). */
typedef struct BEWEHRUNG_GEW {
    int n;       /* bar count: 0 no bars, negative not determined */
    int nlagen;  /* number of layers */
    int ids;     /* index into DSTABSTAHL */
} BEWEHRUNG_GEW;

/* The largest table diameter strictly below d (0.032 above it); -1 for
** d <= 0.006. */
double KonMaxDs(double d);
/* Axis distance c + s + d / 2, or c + s + d for a bundle (n > 1). */
double KonAchsabstand(double c, double s, int n, double d);
/* Bars of diameter d for the area A, rounded up; stirrups with |k| legs.
** A result that is no finite number in the int range (k = 0, d = 0) is 0. */
int KonNGew(double A, double d);
int KonNGewBuegel(double A, double d, int k);
/* Spacing in m for the area A per metre: whole centimetres, plus 0.5 cm when
** the fraction exceeds 0.4999; 0 for |A| < 1e-8. */
double KonSGew(double A, double d);
/* Index of the smallest diameter with m x rounded(n bars) >= A; -1 when none
** of the ten suffices. */
int KonDsGew(double A, int n, int m);
/* The first pair of count n = first, first + 1, ... and index i = i1..i2
** with A <= m x rounded(n bars of DSTABSTAHL[i]): stores both, returns n.
** Returns -1 with *n and *i untouched for i1 > i2, an index outside 0..9,
** m < 1, a non-finite A, or when no count within the int range suffices. */
int KonNDsGew(double A, int first, int i1, int i2, int m, int *n, int *i);
/* Rounded area of n bars; area of n bundles of k bars (at least 0). */
double KonAsVorh(int n, double d);
double KonAsVorhBuendel(int n, int k, double d);
/* Rounded area per metre of bars at spacing s; 0 for |s| < 1e-8. */
double KonAsFVorh(double s, double d);
/* Bars on a length l at spacing s: trunc(l / s + 1), at least 2. */
int KonNMins(double l, double s);
/* trunc((a - 2b - d) / (c + d)), or 0 when c + d > a - 2b - d. */
int KonNMins2(double a, double b, double c, double d);
/* Spacing of n bars on a line of length l, on a circle of radius r; 1e100
** for n < 2 (line) or n < 1 (circle). */
double KonLinieA(int n, double l);
double KonKreisA(int n, double r);
/* Bars on a circle of radius r at spacing s: trunc(pi / asin(s / 2r)); 0 for
** s <= 0, r <= 0 or s > 2r. */
int KonKreisN(double s, double r);

#endif
