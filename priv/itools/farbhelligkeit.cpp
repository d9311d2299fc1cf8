/* farbhelligkeit.cpp -- the lightness of colours in the HLS model, shared by
** the sheets and the print list's colours.
*/
#include "farbhelligkeit.h"

#include <cmath>

#include "rivivizave.h"

/* A component 0..1 as 0..255, half away from zero and not clamped; far
** outside any colour the conversion stays defined. */
static int kanal(double c)
{
    double v = c * 255.0;
    v = v < 0 ? ceil(v - 0.5) : floor(v + 0.5);
    if (!(v > -1e6))
        return -1000000;
    if (v > 1e6)
        return 1000000;
    return (int)v;
}

void FarbHelligkeitRGB(int *r, int *g, int *b, double percent)
{
    const double R = *r / 255.0, G = *g / 255.0, B = *b / 255.0;
    const double mx = fmax(R, fmax(G, B)), mn = fmin(R, fmin(G, B));
    double L = (mx + mn) / 2.0, H = 0.0, S = 0.0;
    if (L > 0.0) {
        const double d = mx - mn;
        if (d > 0.0) {
            S = L <= 0.5 ? d / (mx + mn) : d / (2.0 - mx - mn);
            const double rr = (mx - R) / d, gg = (mx - G) / d, bb = (mx - B) / d;
            if (R == mx)
                H = G == mn ? 5.0 + bb : 1.0 - gg;
            else if (G == mx)
                H = B == mn ? 1.0 + rr : 3.0 - bb;
            else
                H = R == mn ? 3.0 + gg : 5.0 - rr;
            H /= 6.0;
        }
    }
    L *= 1.0 + percent / 100.0;
    const double m2 = L <= 0.5 ? L * (1.0 + S) : L + S - L * S;
    if (m2 <= 0.0) {
        *r = *g = *b = 0;
        return;
    }
    double h = 6.0 * H;
    if (h == 6.0)
        h = 0.0;
    const int sektor = (int)h;
    const double f = h - sektor, m1 = 2.0 * L - m2;
    const double q = m2 - f * (m2 - m1), p = m1 + f * (m2 - m1);
    const double c[6][3] = {{m2, p, m1}, {q, m2, m1}, {m1, m2, p}, {m1, q, m2}, {p, m1, m2}, {m2, m1, q}};
    *r = kanal(c[sektor][0]);
    *g = kanal(c[sektor][1]);
    *b = kanal(c[sektor][2]);
}

int FarbHelligkeit(int ci, double percent)
{
    int r, g, b;
    pxQCR(ci, &r, &g, &b);
    FarbHelligkeitRGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}
