/* oli_achsen.cpp -- axes, level marks and bearings of the print-list drawings.
**
** Level marks and bearings keep their look on paper whichever way the block's
** axes run: their offsets carry the signed factors sx and sy.
*/
#include "oli_achsen.h"

#include <math.h>
#include <string.h>

#include "geometrie.h"
#include "oli_grafik.h"
#include "oli_grafik_intern.h"
#include "runden.h"
#include "zamconsole.h"

static const char *nichtNull(const char *text)
{
    return text ? text : "";
}

/* s signed by the orientation of the block's x and y axes. */
static double signX(double s)
{
    return XRICHTUNG == 1 ? s : -s;
}

static double signY(double s)
{
    return YRICHTUNG == 0 ? s : -s;
}

/* ==== Coordinate cross and single axis =================================== */

/* Shaft, filled head and label of one arrow of six points (origin, shaft end,
** tip, two head corners, label point), already turned into place. */
static void pfeilMitKopf(const double *px, const double *py)
{
    OliLine(px[0], py[0], px[1], py[1]);
    if (FILLING_ON)
        OliPolyFill(3, px + 2, py + 2);
}

void OliXYKos(double x, double y, const char *xlabel, const char *ylabel, double length,
              double alpha)
{
    double e, f, g;

    OliPushState();
    CFprintf(OFP, " 4 %d\n", 4);
    OliSetLinePatternTyp(0);
    OliSetFillStyle(55);
    CFprintf(OFP, " 13 %lf\n", 0.25 * length > 0.1875 ? 0.25 * length : 0.1875);
    CFprintf(OFP, " 8 %d\n", 6);

    e = length / MMAX;
    f = e / 5.0;
    g = f / 2.0;

    double ax[6] = {0.0, e - g, e, e - f, e - f, e};
    double ay[6] = {0.0, 0.0, 0.0, g, -g, -1.5 * f};
    TransformXYR(ax, ay, 6, x, y, alpha, 1.0);
    pfeilMitKopf(ax, ay);
    OliRTextZentriert(ax[5], ay[5], nichtNull(xlabel));

    double bx[6] = {0.0, 0.0, 0.0, -g, g, -1.5 * f};
    double by[6] = {0.0, e - g, e, e - f, e - f, e};
    TransformXYR(bx, by, 6, x, y, alpha, 1.0);
    pfeilMitKopf(bx, by);
    OliRTextZentriert(bx[5], by[5], nichtNull(ylabel));

    OliPopState();
}

void Oli_Achse(double x, double y, double length, double alpha, const char *label)
{
    double a, b, L;

    OliPushState();
    CFprintf(OFP, " 4 %d\n", 4);
    OliSetLinePatternTyp(0);
    OliSetFillStyle(55);
    CFprintf(OFP, " 13 %lf\n", 0.25 * length);
    CFprintf(OFP, " 8 %d\n", 6);

    a = length / 5.0 / MX;
    b = length / 5.0 / MY;
    /* The length on paper is kept along the paper's axes; other directions
    ** take the larger scale. */
    if (alpha == 0.0 || alpha == OLI_PI)
        L = length / MX;
    else if (roundXY(fabs(alpha - OLI_PI / 2.0), 4) == 0.0 ||
             roundXY(fabs(alpha - 3.0 * OLI_PI / 2.0), 4) == 0.0)
        L = length / MY;
    else
        L = length / MMAX;

    double px[6] = {0.0, L - a / 2.0, L, L - a, L - a, L + a};
    double py[6] = {0.0, 0.0, 0.0, b / 2.0, -b / 2.0, 0.0};
    TransformXYR(px, py, 6, x, y, alpha, 1.0);
    pfeilMitKopf(px, py);
    OliTextZentriert(px[5], py[5], nichtNull(label));

    double qx[2] = {-a / 2.0, a / 2.0};
    double qy[2] = {0.0, 0.0};
    TransformXYR(qx, qy, 2, x, y, alpha + OLI_PI / 2.0, 1.0);
    OliLine(qx[0], qy[0], qx[1], qy[1]);

    OliPopState();
}

/* ==== Level marks ======================================================== */

/* The triangle of a level mark: apex on the point, top edge 0.22 s cm away. */
static void koteDreieck(double x, double y, double s, double *px, double *py)
{
    double sx = signX(s), sy = signY(s);
    px[0] = x;
    py[0] = y;
    px[1] = x + 0.16 * sx / MX;
    py[1] = y + 0.22 * sy / MY;
    px[2] = x - 0.16 * sx / MX;
    py[2] = y + 0.22 * sy / MY;
}

void OliKote_(double x, double y, const char *text, int filled, double s)
{
    double px[3], py[3];

    OliPushState();
    koteDreieck(x, y, s, px, py);
    OliSetFillStyle(filled ? 64 : 0);
    if (FILLING_ON)
        OliPolyFill(3, px, py);
    OliPoly(3, px, py);
    CFprintf(OFP, " 13 %lf\n", 0.24 * s);
    OLIALPHATEXT = 0.0 * OLIALPHATEXTVZ;
    OliText(x - 0.14 * signX(s) / MX, y + 0.33 * signY(s) / MY, nichtNull(text));
    OliPopState();
}

void OliGWKotesize(double x, double y, const char *text, double s)
{
    double sx = signX(s), sy = signY(s);

    OliPushState();
    OliKote_(x, y, text, 1, s);
    OliLine(x - 0.16 * sx / MX, y - 0.08 * sy / MY, x + 0.16 * sx / MX, y - 0.08 * sy / MY);
    OliLine(x - 0.1 * sx / MX, y - 0.16 * sy / MY, x + 0.1 * sx / MX, y - 0.16 * sy / MY);
    OliPopState();
}

void OliKoteFillsize(double x, double y, double linelen, const char *text, const char *text2,
                     int fillstyle, double s)
{
    double px[3], py[3];
    double sx = signX(s), sy = signY(s);

    OliPushState();
    koteDreieck(x, y, s, px, py);
    CFprintf(OFP, " 6 %lf\n", 0.035 * s);
    OliSetFillStyle(fillstyle);
    /* Outline first, fill second: the reverse of the plain level mark. */
    OliPoly(3, px, py);
    if (FILLING_ON)
        OliPolyFill(3, px, py);
    OliLine(x - 0.17 * sx / MX, y, x + linelen * sx / MX, y);

    CFprintf(OFP, " 13 %lf\n", 0.24 * s);
    OLIALPHATEXT = 0.0 * OLIALPHATEXTVZ;
    OliText(x - 0.14 * sx / MX, y + 0.33 * sy / MY, nichtNull(text));

    CFprintf(OFP, " 13 %lf\n", 0.2 * s);
    CFprintf(OFP, " 8 %d\n", 0);
    CFprintf(OFP, " 6 %lf\n", 0.02 * s);
    CFprintf(OFP, " 16 %lf\n", 0.05 * s / MX);
    OliText(x + 0.25 * sx / MX, y + 0.1 * sy / MY, nichtNull(text2));
    OliPopState();
}

/* ==== Bearings =========================================================== */

void OliLagerX(double x, double y, double angle, int fillstyle, int gelenk, int grundlinie,
               double s)
{
    double sx = signX(s), sy = signY(s);
    /* Apex, two base corners, two ends of the ground line. */
    double px[5] = {0.0, 0.08 * sx / MX, -0.08 * sx / MX, 0.08 * sx / MX, -0.08 * sx / MX};
    double py[5] = {0.0, -0.15 * sy / MY, -0.15 * sy / MY, -0.19 * sy / MY, -0.19 * sy / MY};

    OliPushState();
    TransformXYR(px, py, 5, x, y, -angle * OLI_PI / 180.0, 1.0);
    OliSetFillStyle(fillstyle);
    if (FILLING_ON)
        OliPolyFill(3, px, py);
    CFprintf(OFP, " 6 %lf\n", 0.015 * s);
    OliPoly(3, px, py);
    if (grundlinie)
        OliLine(px[3], py[3], px[4], py[4]);
    if (gelenk) {
        double d = 0.065 * s / MX;
        OliSetFillStyle(0);
        OliKreisAusschnitt(x, y, d, 0.0, 360.0);
        OliKreisFill(x, y, d);
    }
    OliPopState();
}

void OliFestLager(double x, double y, double angle, double s)
{
    /* B1, T1, T0, B0: the ground line and its parallel 0.1 s cm away. */
    double px[4] = {0.15 * s / MX, 0.15 * s / MX, -0.15 * s / MX, -0.15 * s / MX};
    double py[4] = {0.0, 0.1 * s / MY, 0.1 * s / MY, 0.0};
    double dx, dy;
    int k;

    OliPushState();
    TransformXYR(px, py, 4, x, y, -angle * OLI_PI / 180.0, 1.0);
    CFprintf(OFP, " 6 %lf\n", 0.015 * s);
    OliLine(px[0], py[0], px[3], py[3]);
    CFprintf(OFP, " 4 %d\n", 1);
    dx = (px[0] - px[3]) / 6.0;
    dy = (py[0] - py[3]) / 6.0;
    /* Each stroke slants back by one step from the ground line. */
    for (k = 1; k <= 6; k++)
        OliLine(px[3] + k * dx, py[3] + k * dy, px[2] + (k - 1) * dx, py[2] + (k - 1) * dy);
    OliPopState();
}

/* ==== Arrow line ========================================================= */

void OliArrowLine(double x1, double y1, double x2, double y2, const char *text1,
                  const char *text2)
{
    double h = 0.35 / MMAX;
    double a, c, s, mx, my, g, k;

    text1 = nichtNull(text1);
    text2 = nichtNull(text2);
    OliPushState();
    CFprintf(OFP, " 6 %lf\n", 0.017);
    a = WinkelSteigungGerade(x1, y1, x2, y2);
    c = cos(a);
    s = sin(a);
    mx = (x1 + x2) / 2.0;
    my = (y1 + y2) / 2.0;

    /* Without a first text the second one stands in a gap of the line. */
    g = text1[0] ? 0.0 : (double)strlen(text2) * 0.25 / MMAX * 0.25;
    OliLine(x1, y1, mx - c * g, my - s * g);
    OliLine(mx + c * g, my + s * g, x2, y2);

    k = OLI_PI / 10.0;
    OliLine(x1 + h * cos(a + k), y1 + h * sin(a + k), x1, y1);
    OliLine(x1 + h * cos(a - k), y1 + h * sin(a - k), x1, y1);
    OliLine(x2 - h * cos(a + k), y2 - h * sin(a + k), x2, y2);
    OliLine(x2 - h * cos(a - k), y2 - h * sin(a - k), x2, y2);

    OLIALPHATEXT = OliWinkelAbsenken(a * OLIALPHATEXTVZ, OLI_2PI);
    CFprintf(OFP, " 13 %lf\n", 0.25);
    OliTextZentriert(mx - s * 0.2 / MY, my + c * 0.2 / MY, text1);
    if (text1[0])
        OliTextZentriert(mx + s * 0.2 / MY, my - c * 0.2 / MY, text2);
    else
        OliTextZentriert(mx, my, text2);
    OliPopState();
}
