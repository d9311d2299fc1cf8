/* oli_diagramm.cpp -- line diagrams of the print list.
**
** The frame opens a graphic block whose world units are the diagram's values;
** 0.1 cm on paper is dx = 0.1/mx in x values and dy = 0.1/my in y values.
** Tick numbers are written with as many decimals as the spacing needs.
*/
#include "oli_diagramm.h"

#include <math.h>
#include <string.h>

#include "oli_grafik.h"
#include "oli_grafik_intern.h"
#include "runden.h"
#include "zamconsole.h"

/* ==== Process-wide state ================================================= */

int DIAGRAMM_GUELTIG = 1;

/* Polygon of plot_z_Diagramm: n + 2 points, n at most 100. */
#define DIAGRAMM_MAXPUNKTE 102
// Polygon arrays of plot_z_Diagramm. The 102 slots hold n value points plus two closing points on
// the zero line, and wertDiagrammPasst rejects any n above 100.
static double xWert[DIAGRAMM_MAXPUNKTE];
static double yWert[DIAGRAMM_MAXPUNKTE];

// Makes the diagram state valid again and zeroes plot_z_Diagramm's polygon arrays.
void OliDiagramm_Reset_State(void)
{
    DIAGRAMM_GUELTIG = 1;
    memset(xWert, 0, sizeof xWert);
    memset(yWert, 0, sizeof yWert);
}

static const char *nichtNull(const char *text)
{
    return text ? text : "";
}

/* ==== Diagram frame ====================================================== */

OLIDIAGRAMM *InitOLIDIAGRAMM(OLIDIAGRAMM *d)
{
    // d must not be null; it is returned so the call can be chained. The defaults are a 5 x 5 cm
    // frame with 0.5 cm margins over 0..100 on both axes. Tick spacings of -1 switch ticks off,
    // since OliDiagrammStart draws ticks only for a spacing above 0.
    d->breite = 5.0;
    d->hoehe = 5.0;
    d->rand_ymax = 0.5;
    d->rand_xmax = 0.5;
    d->rand_ymin = 0.5;
    d->rand_xmin = 0.5;
    d->xmin = 0.0;
    d->xmax = 100.0;
    d->ymin = 0.0;
    d->ymax = 100.0;
    d->xrichtung = 1;
    d->yrichtung = 0;
    d->xteilung = -1.0;
    d->yteilung = -1.0;
    d->raster = 0;
    d->xtitel[0] = '\0';
    d->ytitel[0] = '\0';
    return d;
}

/* Decimals of the tick numbers for the spacing p. */
static int tickStellen(double p)
{
    // Picks the number of decimals from the spacing: for example 0.05 gives 2, 0.5 gives 1 and 2
    // gives 0.
    if (roundXY(p - 0.1, 2) < 0.0)
        return 2;
    if (roundXY(p - 1.0, 1) < 0.0)
        return 1;
    return 0;
}

/* Tick line, and with the grid switch the dashed grid line. */
static void tickLinie(double ax, double ay, double bx, double by, int raster, double gx1,
                      double gy1, double gx2, double gy2)
{
    // Each tick starts solid again, because the dashed grid pattern set below stays in effect
    // after the call returns.
    CFprintf(OFP, " 4 %d\n", 2);
    OliSetLinePatternTyp(0);
    OliLine(ax, ay, bx, by);
    if (raster) {
        CFprintf(OFP, " 4 %d\n", 1);
        CFprintf(OFP, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
        OliLine(gx1, gy1, gx2, gy2);
    }
}

// Returns 1 and writes nothing for an empty range; otherwise returns 0. In either case
// DIAGRAMM_GUELTIG tells OliDiagrammEnde and OliDiagramm whether a block was opened.
int OliDiagrammStart(FILE *f, const OLIDIAGRAMM *d)
{
    double mx, my, x1, y1, x2, y2, dx, dy, t, p;
    int stellen, k;

    DIAGRAMM_GUELTIG = 1;
    if (roundXY(d->xmax - d->xmin, 3) <= 0.0 || roundXY(d->ymax - d->ymin, 3) <= 0.0) {
        DIAGRAMM_GUELTIG = 0;
        return 1;
    }

    // Scales are paper cm per value over the area inside the margins. With the defaults, mx = 4 /
    // 100 = 0.04, so dx = 0.1 / 0.04 = 2.5 values.
    mx = (d->breite - d->rand_xmin - d->rand_xmax) / (d->xmax - d->xmin);
    my = (d->hoehe - d->rand_ymin - d->rand_ymax) / (d->ymax - d->ymin);
    // The margins are converted to values and added outside the range. For direction 1 the
    // defaults give x1 = -12.5 and x2 = 112.5; any other direction swaps the two ends.
    if (d->xrichtung == 1) {
        x1 = d->xmin - d->rand_xmin / mx;
        x2 = d->xmax + d->rand_xmax / mx;
    } else {
        x1 = d->xmax + d->rand_xmin / mx;
        x2 = d->xmin - d->rand_xmax / mx;
    }
    if (d->yrichtung == 0) {
        y1 = d->ymin - d->rand_ymin / my;
        y2 = d->ymax + d->rand_ymax / my;
    } else {
        y1 = d->ymax + d->rand_ymin / my;
        y2 = d->ymin - d->rand_ymax / my;
    }
    StartMasOliPlotMXY(f, x1, y1, x2, y2, mx, my, 0.0, nullptr);
    dx = 0.1 / mx;
    dy = 0.1 / my;

    CFprintf(OFP, " 13 %lf\n", 0.25);
    CFprintf(OFP, " 16 %lf\n", 2.0);
    OliSetLinePatternTyp(0);

    /* x axis with its arrow head and title. */
    OliLine(d->xmin, 0.0, d->xmax, 0.0);
    // The arrow head's tip lies 0.2 cm beyond xmax, and its base reaches 0.1 cm to each side of
    // the axis.
    if (FILLING_ON) {
        double px[3] = {d->xmax + 2.0 * dx, d->xmax, d->xmax};
        double py[3] = {0.0, -dy, dy};
        OliPolyFill(3, px, py);
    }
    OliTextAlign(d->xmax + 3.0 * dx, 0.0, 4, d->xrichtung == 3 ? 1 : 3, "%s", d->xtitel);

    // No tick is drawn at 0. With xmin = -25, xmax = 100 and p = 20, ticks fall at -20, 20, 40, 60
    // and 80, since each bound is excluded.
    p = d->xteilung;
    if (p > 0.0) {
        stellen = tickStellen(p);
        CFprintf(OFP, " 13 %lf\n", 0.2);
        /* Negative ticks first, then the positive ones, outwards from 0. */
        for (k = 1; (t = -k * p) > d->xmin; k++) {
            // The label offset and its alignment change with yrichtung.
            if (d->yrichtung == 0)
                OliTextAlign(t, -2.0 * dy, 2, 4, "%.*f", stellen, t);
            else
                OliTextAlign(t, 1.5 * dy, 0, 4, "%.*f", stellen, t);
            tickLinie(t, -dy, t, dy, d->raster, t, d->ymin, t, d->ymax);
        }
        for (k = 1; (t = k * p) < d->xmax; k++) {
            if (d->yrichtung == 0)
                OliTextAlign(t, -2.0 * dy, 0, 4, "%.*f", stellen, t);
            else
                OliTextAlign(t, -1.5 * dy, 2, 4, "%.*f", stellen, t);
            tickLinie(t, -dy, t, dy, d->raster, t, d->ymin, t, d->ymax);
        }
    }

    /* y axis with its arrow head and title. */
    CFprintf(OFP, " 4 %d\n", 2);
    CFprintf(OFP, " 13 %lf\n", 0.25);
    OliSetLinePatternTyp(0);
    OliLine(0.0, d->ymin, 0.0, d->ymax);
    if (FILLING_ON) {
        double px[3] = {0.0, -dx, dx};
        double py[3] = {d->ymax + 2.0 * dy, d->ymax, d->ymax};
        OliPolyFill(3, px, py);
    }
    OliTextAlign(0.0, d->ymax + 2.5 * dy, d->yrichtung == 2 ? 0 : 2, 4, "%s", d->ytitel);

    p = d->yteilung;
    if (p > 0.0) {
        stellen = tickStellen(p);
        CFprintf(OFP, " 13 %lf\n", 0.2);
        // The loop runs over side -1 first, then +1, and uses the same exclusive bounds as the x
        // ticks.
        for (int seite = -1; seite <= 1; seite += 2) {
            for (k = 1;; k++) {
                t = seite * k * p;
                if (seite < 0 ? !(t > d->ymin) : !(t < d->ymax))
                    break;
                if (d->xrichtung == 1)
                    OliTextAlign(-1.5 * dx, t, 4, 1, "%.*f", stellen, t);
                else
                    OliTextAlign(1.5 * dx, t, 4, 3, "%.*f", stellen, t);
                tickLinie(-dx, t, dx, t, d->raster, d->xmin, t, d->xmax, t);
            }
        }
    }
    // Grid lines span the full value range, not the margins.
    return 0;
}

// Writes the closing line only when OliDiagrammStart opened a block.
void OliDiagrammEnde(void)
{
    if (DIAGRAMM_GUELTIG)
        CFprintf(OFP, " -1\n");
}

// Nothing is drawn after a failed OliDiagrammStart or for n < 1. Both ranges start at 0, so the
// axes through the origin always fit: x values 2..10 give xa = 0 and xb = 10.
void OliDiagramm(FILE *f, int n, const double *x, const double *y, int xdir, int ydir,
                 double breite, double hoehe)
{
    double xa = 0.0, xb = 0.0, ya = 0.0, yb = 0.0;
    int i;

    if (!DIAGRAMM_GUELTIG || n < 1)
        return;
    for (i = 0; i < n; i++) {
        xa = fmin(xa, x[i]);
        xb = fmax(xb, x[i]);
        ya = fmin(ya, y[i]);
        yb = fmax(yb, y[i]);
    }
    // Sets the graphic globals directly and writes its own block head and closing line. With xb -
    // xa = 10 and breite = 5, MX = 0.5, and the x extent written is -1..6 cm for xdir 1.
    OFP = f;
    UP = 0;
    MX = breite / (xb - xa);
    MY = hoehe / (yb - ya);
    MMAX = MX > MY ? MX : MY;
    OLIALPHATEXT = 0.0;
    OLIALPHA = 0.0;
    OLIALPHATEXTVZ = 1.0;

    CFprintf(OFP, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    CFprintf(OFP, "%d\n", -1);
    CFprintf(OFP, "%lf %lf %lf %lf\n", xdir == 1 ? xa * MX - 1.0 : xb * MX + 1.0,
             xdir == 1 ? xb * MX + 1.0 : xa * MX - 1.0, ydir == 0 ? ya * MY - 1.0 : yb * MY + 1.0,
             ydir == 0 ? yb * MY + 1.0 : ya * MY - 1.0);
    OliLine(xa, 0.0, xb, 0.0);
    OliLine(0.0, ya, 0.0, yb);
    // Draws n - 1 segments, so n = 1 draws only the axes.
    for (i = 0; i + 1 < n; i++)
        OliLine(x[i], y[i], x[i + 1], y[i + 1]);
    CFprintf(OFP, " -1\n");
}

/* ==== Value diagrams ===================================================== */

/* The common drawing of both value diagrams. The polygon arrays hold room for
** n + 2 points; yp[1..n] already holds the depth positions. */
static int wertDiagramm(double x1, double y1, double x2, double y2, const double *v, int n,
                        const char *label, const char *titel, double ts, double *xp,
                        double *yp, int mitZ)
{
    // The value area starts ts - 0.04 right of x1, which leaves room for the label.
    double xa = x1 + ts - 0.04;
    double vmin, vmax, vr, scale, x0, ylo, yhi, h, step, t, xlo, xhi;
    double v0, vn;
    int i, k;

    OliPushState();

    /* Values: the first and last of a constant run count as 0, so that the
    ** area has a width; the caller's array stays as it is. */
    vmin = vmax = v[0];
    for (i = 1; i < n; i++) {
        vmin = fmin(vmin, v[i]);
        vmax = fmax(vmax, v[i]);
    }
    vr = vmax - vmin;
    v0 = v[0];
    vn = v[n - 1];
    // For a constant run such as {3, 3, 3}, the range becomes 0..3 and the ends are drawn at 0, so
    // the area has a width. All zeros leave vr = 0, and then no polygon is drawn.
    if (fabs(vr) < 1e-5) {
        v0 = vn = 0.0;
        if (vmax > 0.0)
            vmin = 0.0;
        else if (vmin < 0.0)
            vmax = 0.0;
        vr = vmax - vmin;
    }
    scale = vr < 1e-5 ? 1.0 : (x2 - xa) / vr;

    OliSetFillStyle(11);
    CFprintf(OFP, " 6 %lf\n", 0.015);
    // The zero line's position: for vmin = -2, vmax = 6, xa = 1 and x2 = 9, scale = 1 and x0 = 3.
    if (vmin >= 0.0)
        x0 = xa;
    else if (vmax <= 0.0)
        x0 = x2;
    else
        x0 = xa - scale * vmin;
    for (i = 0; i < n; i++) {
        double w = i == 0 ? v0 : (i == n - 1 ? vn : v[i]);
        xp[i + 1] = (w - vmin) * scale + xa;
    }
    // The closing points drop from the first and last depth onto the zero line.
    xp[0] = x0;
    yp[0] = yp[1];
    xp[n + 1] = x0;
    yp[n + 1] = yp[n];
    if (vr > 1e-5) {
        if (FILLING_ON)
            OliPolyFill(n + 2, xp, yp);
        OliPoly(n + 2, xp, yp);
    }

    /* Zero line and value axis along the largest depth. */
    ylo = yhi = yp[0];
    xlo = xhi = xp[0];
    for (i = 1; i < n + 2; i++) {
        ylo = fmin(ylo, yp[i]);
        yhi = fmax(yhi, yp[i]);
        xlo = fmin(xlo, xp[i]);
        xhi = fmax(xhi, xp[i]);
    }
    // With depths (mitZ), the zero line and value axis span the polygon's depths; without them,
    // they span y1..y2.
    if (!mitZ) {
        ylo = y1;
        yhi = y2;
    }
    CFprintf(OFP, " 6 %lf\n", 0.04);
    OliLine(x0, ylo, x0, yhi);
    {
        double xvmin = xa, xvmax = (vmax - vmin) * scale + xa;
        if (vmax <= 0.0)
            OliLine(xvmax, yhi, xvmin, yhi);
        else
            OliLine(xvmin, yhi, xvmax, yhi);
    }

    /* Tick step: half the range rounded to one significant digit. */
    CFprintf(OFP, " 6 %lf\n", 0.01);
    // k is chosen so that h times 10^k lies between 1 and 10, and the result is rounded to a whole
    // digit. For example, a range of 0.3 gives h = 0.15 and 1.5 at k = 1, which rounds to 2, so
    // the step is 0.2 printed with one decimal.
    h = vr / 2.0;
    k = 0;
    // A half range of 1e-7 or less keeps k = 0.
    if (h > 1e-7) {
        while (h * pow(10.0, k) < 1.0 && k < 1000)
            k++;
        while (h * pow(10.0, k) > 10.0 && k > -10000)
            k--;
    }
    step = roundXY(h * pow(10.0, k) + 0.0001, 0) / pow(10.0, k);
    OLIALPHATEXT = 0.0 * OLIALPHATEXTVZ;
    CFprintf(OFP, " 8 %d\n", 6);
    CFprintf(OFP, " 13 %lf\n", 0.8 * ts);

    if (vr > 1e-5 && step > 0.0) {
        double abstand = 0.06 + 0.02 + 0.4 * ts;
        int stellen = k < 1 ? 0 : k;
        /* Only the multiples inside the range are visited, so the loops are
        ** short however far the range lies from 0 (and they stop where the
        ** index no longer changes). */
        double tol = step * 1e-9;
        // For vmin = -2, vmax = 6 and step 4: kmin is 0 and kmax is 1. The negative loop then
        // draws nothing, the positive one draws 4, and 0 gets only its text, since the zero line
        // stands there.
        double kmin = ceil((vmin - tol) / step);
        double kmax = floor((vmax + tol) / step);
        if (vmin < 0.0 && vmax > 0.0)
            OliTextZentriert(x0, yhi + abstand, "0");
        for (double j = fmin(-1.0, kmax); j >= kmin && j - 1.0 != j; j--) {
            t = j * step;
            double xt = (t - vmin) * scale + xa;
            OliLine(xt, yhi - 0.06, xt, yhi + 0.06);
            char zahl[400];
            snprintf(zahl, sizeof zahl, "%.*lf", stellen, t);
            OliTextZentriert(xt, yhi + abstand, zahl);
        }
        for (double j = fmax(1.0, kmin); j <= kmax && j + 1.0 != j; j++) {
            t = j * step;
            // When the values are not negative, no tick is drawn at vmin itself, which lies on the
            // zero line.
            if (vmin >= 0.0 && !(t > vmin + tol))
                continue;
            double xt = (t - vmin) * scale + xa;
            OliLine(xt, yhi - 0.06, xt, yhi + 0.06);
            char zahl[400];
            snprintf(zahl, sizeof zahl, "%.*lf", stellen, t);
            OliTextZentriert(xt, yhi + abstand, zahl);
        }
    }

    /* Label along the depth, then the title below the diagram. */
    CFprintf(OFP, " 7 %d\n", 7);
    OliSetFillStyle(0);
    CFprintf(OFP, " 23 %d %d\n", 1, 0);
    {
        // The label stands outside the area on the zero line's side, or right of x2 when every
        // value is 0 or below.
        double lx = vmax <= 0.0 ? x2 + 0.8 * ts + 0.04 : x0 - (0.8 * ts + 0.04);
        double ly = (ylo + yhi) / 2.0;
        if (mitZ) {
            CFprintf(OFP, " 13 %lf\n", ts);
            OliSetTextRichtung(OLI_PI / 2.0);
            OliTextZentriert(lx, ly, nichtNull(label));
            OliSetTextRichtung(0.0);
        } else {
            OliRTextZentriert90(lx, ly, nichtNull(label));
        }
    }
    // The title fills the 1.3 ts strip that wertDiagrammPasst reserved above the original y1.
    if (titel && titel[0]) {
        if (mitZ)
            OliTextZentriert((xlo + xhi) / 2.0, ylo - 0.95 * ts, titel);
        else
            OliRTextZentriert((xa + x2) / 2.0, y1 - 0.95 * ts, titel);
    }
    OliPopState();
    return 1;
}

/* The checks common to both value diagrams; y1 moves down for a title. */
static int wertDiagrammPasst(double x1, double *y1, double x2, double y2, double tiefe, int n,
                             const char *titel, double ts)
{
    // y1 moves before the checks, so they measure the area left over below the title. The bound n
    // <= 100 keeps n + 2 points within the 102-slot arrays.
    if (titel && titel[0])
        *y1 += 1.3 * ts;
    if (tiefe < 0.1)
        return 0;
    if (x2 - (x1 + ts - 0.04) < 0.1)
        return 0;
    if (y2 - *y1 < 0.1)
        return 0;
    if (n < 2 || n > 100)
        return 0;
    return 1;
}

int plot_yz_Diagramm(double x1, double y1, double x2, double y2, const double *z,
                     const double *v, int n, const char *label, const char *titel,
                     double textsize)
{
    double xp[DIAGRAMM_MAXPUNKTE], yp[DIAGRAMM_MAXPUNKTE];
    double zmin, zmax;
    int i;

    // Returns 0 before reading z[0] when n < 1.
    if (n < 1)
        return 0;
    zmin = zmax = z[0];
    for (i = 1; i < n; i++) {
        zmin = fmin(zmin, z[i]);
        zmax = fmax(zmax, z[i]);
    }
    if (!wertDiagrammPasst(x1, &y1, x2, y2, zmax - zmin, n, titel, textsize))
        return 0;
    /* Depths count from 0 at y1. */
    for (i = 0; i < n; i++)
        yp[i + 1] = z[i] * (y2 - y1) / (zmax - zmin) + y1;
    return wertDiagramm(x1, y1, x2, y2, v, n, label, titel, textsize, xp, yp, 1);
}

int plot_z_Diagramm(double x1, double y1, double x2, double y2, double z0, double z1,
                    const double *v, int n, const char *label, const char *titel,
                    double textsize)
{
    int i;

    // z1 - z0 serves only as the size check. The n depths are spaced evenly over y1..y2, so n = 3
    // with y1 = 1 and y2 = 5 gives 1, 3 and 5.
    if (!wertDiagrammPasst(x1, &y1, x2, y2, z1 - z0, n, titel, textsize))
        return 0;
    for (i = 0; i < n; i++)
        yWert[i + 1] = i * (y2 - y1) / (n - 1) + y1;
    return wertDiagramm(x1, y1, x2, y2, v, n, label, titel, textsize, xWert, yWert, 0);
}
