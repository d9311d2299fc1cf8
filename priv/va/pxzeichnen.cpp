/* pxzeichnen.cpp -- drawing in model coordinates through the host's pixel
** layer.
**
** This layer decides which host call draws what and where; colours, fonts and
** the look of styles and fills are the host's.
*/
#include "pxzeichnen.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometrie.h"
#include "rivivizave.h"
#include "runden.h"
#include "sctext.h"
#include "zamalloc.h"

// Keeps one model-to-pixel transform and a line width and style in process-wide variables, and
// draws every shape by passing model points through PXTransform, rounding them with rund and
// handing the pixels to the host's px calls. Outlines go through PXLinie and the static linie, so
// DLINE and LINIENTYP apply alike to rectangles, circles, polygons and arrow shafts, while fills
// go through fuelle and ignore the width. Any transform other than the identity needs
// PXTransformParam before drawing, and PXZEICHNEN_Reset_State returns all of this state to its
// start. PXMasslinieTextExp leaves the host's character height, spacing and orientation as it set
// them.
double PXDX = 0, PXDY = 0, PXALPHA = 0, PXMX = 1.0, PXMY = 1.0;
// Width 0 makes linie draw nothing; PXDot derives its dot radius from this width too.
int DLINE = 1;
int LINIENTYP = 0;

// Only these variables are reset; the host keeps the line style last passed to it by
// PXLinienTypSet.
void PXZEICHNEN_Reset_State(void)
{
    PXDX = PXDY = PXALPHA = 0;
    PXMX = PXMY = 1.0;
    DLINE = 1;
    LINIENTYP = 0;
}

/* ==================== Transform ==================== */

static int rund(double v)
{
    // Half away from zero: 2.5 gives 3 and -2.5 gives -3, so mirrored scales round symmetrically.
    return v >= 0 ? (int)(v + 0.5) : (int)(v - 0.5);
}

// Only stores the values; points transformed earlier are not touched, and every later call reads
// the new ones.
void PXTransformParam(double dx, double dy, double alpha, double mx, double my)
{
    PXDX = dx;
    PXDY = dy;
    PXALPHA = alpha;
    PXMX = mx;
    PXMY = my;
}

double PXMastabX(void)
{
    return PXMX;
}

double PXMastabY(void)
{
    return PXMY;
}

// With both pointers the point is shifted by (PXDX, PXDY), turned by -PXALPHA and scaled per axis;
// with PXALPHA 0, PXDX 10 and PXMX 2, x 15 becomes 10. With one pointer the value is treated as a
// length: it is only scaled, with no shift or rotation.
void PXTransform(double *x, double *y)
{
    if (x && y) {
        const double c = cos(PXALPHA), s = sin(PXALPHA);
        const double xs = *x - PXDX, ys = *y - PXDY;
        *x = (xs * c + ys * s) * PXMX;
        *y = (ys * c - xs * s) * PXMY;
    } else if (x) {
        *x *= PXMX;
    } else if (y) {
        *y *= PXMY;
    }
}

// Undoes PXTransform in reverse order: unscale, turn by +PXALPHA, shift back. A zero PXMX or PXMY
// gives infinite or NaN results.
void PXTransformR(double *x, double *y)
{
    if (!x || !y)
        return;
    const double c = cos(PXALPHA), s = sin(PXALPHA);
    const double x0 = *x / PXMX, y0 = *y / PXMY;
    *x = x0 * c - y0 * s + PXDX;
    *y = x0 * s + y0 * c + PXDY;
}

/* The rounded pixel of a model point. */
static void pixel(double x, double y, int *px, int *py)
{
    PXTransform(&x, &y);
    *px = rund(x);
    *py = rund(y);
}

// Measured after the transform, so the rotation does not change it, while unequal PXMX and PXMY
// do.
double PXGetDotLen(double x1, double y1, double x2, double y2)
{
    PXTransform(&x1, &y1);
    PXTransform(&x2, &y2);
    return hypot(x2 - x1, y2 - y1);
}

void PXLinienstaerke(int n)
{
    DLINE = n;
}

// The style goes to the host at once; linie sends LINIENTYP again before each copy of a styled
// wide line.
void PXLinienTypSet(int t)
{
    LINIENTYP = t;
    pxSLn(t);
}

int PXLinienTypGet(void)
{
    return LINIENTYP;
}

static void muster(const int *zeilen)
{
    pxSUFA(zeilen);
}

void PXSetPatternTransparent(void)
{
    int z[16];
    // Rows alternate between 0x5555 and 0 across the 16 rows of the host's user pattern.
    for (int i = 0; i < 16; i++)
        z[i] = i % 2 ? 0 : 0x5555;
    muster(z);
}

void PXSetPatternWasser(void)
{
    static const int WELLE[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    int z[16];
    // The four rows repeat four times to fill the 16 rows the host pattern takes.
    for (int i = 0; i < 16; i++)
        z[i] = WELLE[i % 4];
    muster(z);
}

void PXSetPatternVLast(void)
{
    int z[16];
    // The same row is used in all 16 rows.
    for (int i = 0; i < 16; i++)
        z[i] = 0x1111;
    muster(z);
}

/* ==================== Primitives ==================== */

/* The line rule of lines, outlines and segments, on rounded pixels. */
static void linie(int X1, int Y1, int X2, int Y2)
{
    if (DLINE == 0)
        return;
    if (DLINE == 1) {
        pxLine(X1, Y1, X2, Y2);
        return;
    }
    if (LINIENTYP == 0 || DLINE > 3) {
        pxTkLn(X1, Y1, X2, Y2, DLINE);
        return;
    }
    /* A styled line 2 or 3 pixels wide: one-pixel copies side by side, each
    ** starting its dash pattern at the same place. */
    static const int VERSATZ[3] = {1, 0, -1};
    // The copies are shifted across the line's main direction, up and down for flatter lines and
    // left and right for steeper ones; width 2 uses offsets 1 and 0, and width 3 adds -1.
    const int waagrecht = abs(X2 - X1) > abs(Y2 - Y1);
    for (int k = 0; k < DLINE; k++) {
        pxSLn(LINIENTYP);
        if (waagrecht)
            pxLine(X1, Y1 + VERSATZ[k], X2, Y2 + VERSATZ[k]);
        else
            pxLine(X1 + VERSATZ[k], Y1, X2 + VERSATZ[k], Y2);
    }
}

void PXLinie(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    pixel(x1, y1, &X1, &Y1);
    pixel(x2, y2, &X2, &Y2);
    linie(X1, Y1, X2, Y2);
}

/* Fills n model points as one polygon. */
static void fuelle(int n, const double *x, const double *y)
{
    // For n below 1 nothing is drawn and no memory is taken.
    if (n < 1)
        return;
    // One block holds the x array followed by the y array, so a single free releases both.
    int *xs = (int *)ZAMMalloc(2 * (size_t)n * sizeof(int));
    IfNULLErrExit(xs);
    int *ys = xs + n;
    for (int i = 0; i < n; i++)
        pixel(x[i], y[i], &xs[i], &ys[i]);
    pxFill(n, xs, ys);
    ZAMFree(xs);
}

void PXDot(double x, double y)
{
    // Radius in pixels: DLINE 1 or 2 gives 1 and a single pixel, DLINE 3 gives rund(1.5) = 2 and a
    // filled disc of 72 corners.
    const int r = rund(DLINE * 0.5);
    double X = x, Y = y;
    PXTransform(&X, &Y);
    if (r > 1) {
        int xs[72], ys[72];
        for (int i = 0; i < 72; i++) {
            const double phi = i * 5.0 * M_PI / 180.0;
            xs[i] = rund(X + r * cos(phi));
            ys[i] = rund(Y + r * sin(phi));
        }
        pxFill(72, xs, ys);
    } else {
        pxDot((int)X, (int)Y);
    }
}

void PXLinieD(double x1, double y1, double x2, double y2, double d, const int *pattern)
{
    // The half-width offset lies across the line; a near-vertical line (dx under 0.00001) is
    // offset along x alone. A horizontal line with d 2 gets phi 0, so ox 0 and oy 1, and a band
    // from y - 1 to y + 1.
    const double dx = x2 - x1;
    double sn = 1.0, cs = 0.0;
    if (fabs(dx) >= 0.00001) {
        const double phi = atan((y2 - y1) / dx);
        sn = sin(phi);
        cs = cos(phi);
    }
    const double ox = sn * d / 2.0, oy = cs * d / 2.0;
    const double xs[4] = {x1 - ox, x2 - ox, x2 + ox, x1 + ox};
    const double ys[4] = {y1 + oy, y2 + oy, y2 - oy, y1 - oy};
    if (pattern)
        pxSUFA(pattern);
    fuelle(4, xs, ys);
    // The host fill is set back to 0 only when a pattern was set here.
    if (pattern)
        pxSFA(0);
}

void PXRechteck(double x1, double y1, double x2, double y2)
{
    PXLinie(x1, y1, x2, y1);
    PXLinie(x2, y1, x2, y2);
    PXLinie(x2, y2, x1, y2);
    PXLinie(x1, y2, x1, y1);
}

void PXRechteckSP(double xc, double yc, double w, double h)
{
    const double xa = xc - w / 2, ya = yc - h / 2;
    PXRechteck(xa, ya, xa + w, ya + h);
}

void PXRechteckFill(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    pixel(x1, y1, &X1, &Y1);
    pixel(x2, y2, &X2, &Y2);
    pxRect(X1, Y1, X2, Y2);
}

void PXRechteckFillSP(double xc, double yc, double w, double h)
{
    const double xa = xc - w / 2, ya = yc - h / 2;
    PXRechteckFill(xa, ya, xa + w, ya + h);
}

void PXRechteckClr(double x1, double y1, double x2, double y2)
{
    const int fgc = pxQFgc();
    pxFgc(-1);
    PXRechteckFill(x1, y1, x2, y2);
    pxFgc(fgc);
}

/* The 73 points of a circle at 5-degree steps, in model units. */
static void kreisPunkte(double xm, double ym, double r, double *x, double *y)
{
    // There are 73 points and the last equals the first, so callers can treat the first 72 as a
    // closed ring.
    for (int i = 0; i <= 72; i++) {
        const double phi = i * M_PI / 36.0;
        x[i] = xm + r * cos(phi);
        y[i] = ym + r * sin(phi);
    }
}

void PXKreis(double xm, double ym, double r)
{
    double x[73], y[73];
    kreisPunkte(xm, ym, r, x, y);
    // Segments 0-1 through 70-71, then 71 back to 0 closes the ring; point 72 is not needed.
    for (int i = 0; i < 71; i++)
        PXLinie(x[i], y[i], x[i + 1], y[i + 1]);
    PXLinie(x[71], y[71], x[0], y[0]);
}

void PXKreisFill(double xm, double ym, double r)
{
    double x[73], y[73];
    kreisPunkte(xm, ym, r, x, y);
    fuelle(72, x, y);
}

void PXPoly(int n, const double *x, const double *y)
{
    // A single point (n 1) draws one zero-length line from the point to itself.
    if (n < 1 || !x || !y)
        return;
    for (int i = 0; i < n - 1; i++)
        PXLinie(x[i], y[i], x[i + 1], y[i + 1]);
    PXLinie(x[n - 1], y[n - 1], x[0], y[0]);
}

void PXPolyFill(int n, const double *x, const double *y)
{
    if (!x || !y)
        return;
    fuelle(n, x, y);
}

void PXPfeil(double x1, double y1, double x2, double y2, double l, double b, int filled)
{
    // The head is clamped to the shaft: its length to the shaft length L and its width to that
    // length; l 10 and b 8 on a shaft of 4 give a head 4 long and 4 wide.
    const double L = hypot(x2 - x1, y2 - y1);
    const double lh = l < L ? l : L;
    const double bh = b < lh ? b : lh;
    const double phi = WinkelSteigungGerade(x1, y1, x2, y2);
    double px[4] = {x1, x2, x2, x2}, py[4] = {y1, y2, y2, y2};
    // In the turned frame the two barb points are set back by lh along x and spread by bh / 2 to
    // either side, then turned back.
    TransformXYL(px, py, 4, 0, 0, phi, 1);
    px[2] -= lh;
    py[2] -= bh / 2;
    px[3] -= lh;
    py[3] += bh / 2;
    TransformXYR(px, py, 4, 0, 0, phi, 1);
    PXLinie(px[0], py[0], px[1], py[1]);
    // A filled head is the triangle of points 1 to 3; the shaft is drawn in either case.
    if (filled == 1) {
        fuelle(3, px + 1, py + 1);
    } else {
        PXLinie(px[2], py[2], px[1], py[1]);
        PXLinie(px[3], py[3], px[1], py[1]);
    }
}

void PXKos(double x0, double y0, const char *labelX, const char *labelY, double lx, double ly, double angle,
           double m)
{
    // f turns the axis lengths from pixels into model units, and s is 10 pixels in model units at
    // m pixels per unit.
    const double f = 1.0 / m, s = 10.0 * f;
    double px[2] = {0, lx * f}, py[2] = {0, ly * f};
    TransformXYR(px, py, 2, x0, y0, angle, 1);
    const double X0 = px[0], Y0 = py[0], X1 = px[1], Y1 = py[1];
    // Both arrows run parallel to the model axes, from the turned origin to the turned end point's
    // x and to its y.
    PXPfeil(X0, Y0, X1, Y0, s, 0.8 * s, 1);
    PXPfeil(X0, Y0, X0, Y1, s, 0.8 * s, 1);
    if (labelY)
        PXText(X0 + 0.6 * s, Y1, labelY, 4096);
    if (labelX)
        PXText(X1, Y0 - 0.6 * s, labelX, 4096);
}

/* ==================== Dimension lines ==================== */

/* The model coordinate of a point given partly in pixels: mode 1 finds x
** from the pixel x, mode 0 y from the pixel y, each point through the
** inverse transform with its own other coordinate. */
static void pixelZuModell(int mode, double *x, double *y)
{
    const double c = cos(PXALPHA), s = sin(PXALPHA);
    if (mode == 1) {
        // When the cosine is near zero, the rotation is ignored and only the scale and shift are
        // undone.
        if (fabs(c) < 1e-12)
            *x = *x / PXMX + PXDX;
        else
            *x = (*x / PXMX - (*y - PXDY) * s) / c + PXDX;
    } else if (mode == 0) {
        if (fabs(c) < 1e-12)
            *y = *y / PXMY + PXDY;
        else
            *y = (*y / PXMY + (*x - PXDX) * s) / c + PXDY;
    }
}

static int grafikBreite(const char *text)
{
    int box[4] = {0, 0, 0, 0};
    pxQGTX(text, (int)strlen(text), box);
    // The width is taken from the left and right of the text box the host returns for the current
    // font settings.
    return box[1] - box[0];
}

void PXMasslinieTextExp(int mode, double x1, double y1, double x2, double y2, const char *text,
                        const char *exponent, double offset)
{
    // Each width is measured at the height it is drawn with, 12 for the text and 8.4 for the
    // exponent, so W is their combined width.
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12);
    double W = 0;
    if (text) {
        pxOrnt(0, 0);
        W = grafikBreite(text);
    }
    pxChH(8.4);
    if (exponent) {
        pxOrnt(0, 0);
        W += grafikBreite(exponent);
    }
    if (mode == 0 || mode == 1) {
        pixelZuModell(mode, &x1, &y1);
        pixelZuModell(mode, &x2, &y2);
    }
    const double phi = WinkelSteigungGerade(x1, y1, x2, y2);
    double ex[2] = {x1, x2}, ey[2] = {y1, y2};
    // The end points are turned into the line's own frame, in which the dimension runs along x and
    // offsets given in pixels are converted to model units across it.
    TransformXYL(ex, ey, 2, 0, 0, phi, 1);
    const double X1 = ex[0], Y1 = ey[0], X2 = ex[1], Y2 = ey[1];
    // t is 5 pixels and o the offset, both in model units; s is the direction, so the overrun tx
    // points outward at both ends.
    const double o = offset / fabs(PXMY), t = 5.0 / fabs(PXMX), s = X2 >= X1 ? 1.0 : -1.0, tx = s * t;
    // Points 0 and 1 are the ends, 3 and 6 the dimension line extended by t at each end, 2-4 and
    // 5-7 the end ticks from -t to +o across the line, 8 the text 10 pixels off the middle, and 9
    // the exponent, half of W back from it.
    double px[10] = {X1, X2, X1, X1 - tx, X1, X2, X2 + tx, X2, (X1 + X2) / 2, 0};
    double py[10] = {Y1, Y2, Y1 - t, Y1, Y1 + o, Y2 - t, Y2, Y2 + o, Y1 + 10.0 / fabs(PXMY), 0};
    px[9] = px[8] - s * W / (2.0 * fabs(PXMX));
    py[9] = py[8] + s * o / 2.0;
    TransformXYR(px, py, 10, 0, 0, phi, 1);
    int X[10], Y[10];
    for (int i = 0; i < 10; i++)
        pixel(px[i], py[i], &X[i], &Y[i]);
    pxLine(X[3], Y[3], X[6], Y[6]);
    pxLine(X[2], Y[2], X[4], Y[4]);
    pxLine(X[5], Y[5], X[7], Y[7]);
    // The texts are oriented against the line's angle.
    pxOrnt(M_PI - phi, 0);
    if (text && *text) {
        pxChH(12);
        pxGBTt(X[8], Y[8], X[8], Y[8], text, (int)strlen(text), 210);
    }
    if (exponent && *exponent) {
        pxChH(8.4);
        pxGBTt(X[9], Y[9], X[9], Y[9], exponent, (int)strlen(exponent), 210);
    }
}

void PXMasslinie(int mode, double x1, double y1, double x2, double y2, double offset)
{
    const double L = roundXY(hypot(x2 - x1, y2 - y1), 3);
    // Lines shorter than 0.01 get no dimension.
    if (L < 0.01)
        return;
    // L 0.5 gives v 50 and text "50"; L 0.125 gives v 12.5, n 12 and a fraction of 0.5, so text
    // "12" and exponent "5"; L 1.125 gives "1.12" with "5"; L 1.5 gives "1.50".
    const double v = 100.0 * L;
    int n = (int)(v + 0.0001);
    const double f = v - n, fr = roundXY(f, 2);
    const int fuenf = fr >= 0.25 && fr < 0.74999;
    char text[64];
    if (L < 1) {
        if (fuenf)
            snprintf(text, sizeof text, "%d", n);
        else
            snprintf(text, sizeof text, "%.0f", v);
    } else {
        // From L 1 up, a fraction of 0.75 or more rounds the hundredths up, a fraction from 0.25
        // to below 0.75 is shown by the exponent, and a smaller one is dropped.
        if (roundXY(f - 0.75, 2) >= 0)
            n++;
        snprintf(text, sizeof text, "%.2f", n * 0.01);
    }
    PXMasslinieTextExp(mode, x1, y1, x2, y2, text, fuenf ? "5" : "", offset);
}

/* ==================== Texts ==================== */

/* The text in font at the rounded pixel of (x, y), with fett a second time
** one pixel to the right. */
static void textAm(double x, double y, const char *text, int font, int fett)
{
    if (!text)
        return;
    int px, py;
    pixel(x, y, &px, &py);
    // Pop_RFont and Push_RFont bracket the drawing, as in every text function here.
    Pop_RFont(font);
    pxText(px, py, text, (int)strlen(text));
    if (fett)
        pxText(px + 1, py, text, (int)strlen(text));
    Push_RFont();
}

void PXText(double x, double y, const char *text, int font)
{
    textAm(x, y, text, font, 0);
}

void PXTextFett(double x, double y, const char *text, int font)
{
    textAm(x, y, text, font, 1);
}

void _PXText(double x, double y, const char *text, int font, int bold)
{
    if (bold)
        PXTextFett(x, y, text, font);
    else
        PXText(x, y, text, font);
}

int PXTextPixLen(const char *text, int font)
{
    // The bold bit 0x10000 is cleared for measuring and counted in the margin instead; a 40-pixel
    // text gives 43, or 45 when bold.
    Pop_RFont(font & ~0x10000);
    const int w = Get_TextLength(text);
    Push_RFont();
    return w + ((font & 0x10000) ? 5 : 3);
}

void PXTextRechts(double x, double y, const char *text, int font)
{
    if (!text)
        return;
    int px, py;
    pixel(x, y, &px, &py);
    Pop_RFont(font);
    // The text starts its length less 5 to the left, so a plain 40-pixel text starts 38 pixels
    // left of the point.
    pxText(px - (PXTextPixLen(text, font) - 5), py, text, (int)strlen(text));
    Push_RFont();
}

void PXTextAlign(double x, double y, const char *text, int font, int v, int h)
{
    if (!text)
        return;
    // Row by v (0, 4, anything else) and column by h (1, 4, anything else) pick the host's
    // box-text code; the box spans 5 pixels on each side of the point.
    static const int CODE[3][3] = {{204, 202, 201}, {212, 210, 209}, {228, 226, 225}};
    const int zeile = v == 0 ? 0 : (v == 4 ? 1 : 2), spalte = h == 1 ? 0 : (h == 4 ? 1 : 2);
    int px, py;
    pixel(x, y, &px, &py);
    Pop_RFont(font);
    pxBTxt(px - 5, py - 5, px + 5, py + 5, text, (int)strlen(text), CODE[zeile][spalte]);
    Push_RFont();
}
