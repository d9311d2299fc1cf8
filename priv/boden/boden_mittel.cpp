/* boden_mittel.cpp -- thickness-weighted mean of a layer value over a depth interval. */
#include "boden_mittel.h"

double GewogenesMittel(double L, double z0, int n, const double *d, const double *v) {
    if (n <= 0) return 0;

    if (L <= 0) {
        double unten = 0;
        for (int i = 0; i < n; i++) {
            unten += d[i];
            if (unten >= z0) return v[i];
        }
        return v[n - 1];
    }

    double e = z0 + L;
    double T = 0, S = 0, z = z0;
    int i = -1;
    if (e > 0) {
        for (i = 0; i < n; i++) {
            double rest = d[i] - z;
            if (rest > 0) T += rest * v[i];
            z = z - d[i] > 0 ? z - d[i] : 0;
            S += d[i];
            if (S >= e) break;
        }
        if (i == n) i = n - 1;
        /* The last layer taken may reach below the interval's end. */
        if (S > e) T -= (S - e) * v[i];
    }
    return T / L;
}
