/* oli_linien.cpp -- straight-edged primitives of a graphic block.
**
** Every primitive widens the drawn-extent box with its world points, turns
** them by the drawing's rotation, writes its records in cm and, while the plan
** stream is open, its plan entities. Caller's arrays are read, never changed.
*/
#include "oli_grafik.h"
#include "oli_grafik_intern.h"

#include <math.h>
#include <string.h>

#include "geometrie.h"
#include "oli_text.h"
#include "projekt.h"
#include "rivivizave.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zeze.h"

/* ============================== Helpers ================================== */

/* Turned copies of a polygon's points: short polygons (most of them) stay in
** the record itself, longer ones get arrays of the checked allocator. */
#define GEDREHT_KURZ 16
typedef struct {
    double ax[GEDREHT_KURZ], ay[GEDREHT_KURZ];
    double *x, *y;
} GEDREHT;

/* Copies n points into g and turns the copies by the drawing's rotation;
** the caller releases g with gedrehtFrei. */
static void OliKopieGedreht(int n, const double x[], const double y[], GEDREHT *g)
{
    if (n <= GEDREHT_KURZ) {
        g->x = g->ax;
        g->y = g->ay;
    } else {
        g->x = (double *)ReallocCheck_(NULL, (size_t)n * sizeof *g->x);
        g->y = (double *)ReallocCheck_(NULL, (size_t)n * sizeof *g->y);
    }
    memcpy(g->x, x, (size_t)n * sizeof *g->x);
    memcpy(g->y, y, (size_t)n * sizeof *g->y);
    TransformXYL(g->x, g->y, n, 0.0, 0.0, OLIALPHA, 1.0);
}

static void gedrehtFrei(GEDREHT *g)
{
    if (g->x != g->ax) {
        FREEN_(&g->x);
        FREEN_(&g->y);
    }
    g->x = g->y = NULL;
}

static void OliSchreibPunkte(int n, const double x[], const double y[])
{
    int i;
    CFprintf(OFP, " 18 %d", n);
    for (i = 0; i < n; i++)
        CFprintf(OFP, " %lf %lf", x[i] * MX, y[i] * MY);
}

/* A ring of n plan edges with the given flag, starting at the point id ip and
** pointing back to it from the last edge. */
static void OliPlanRing(int n, const double x[], const double y[], int flag)
{
    int i, erster = ip;
    for (i = 0; i < n; i++)
        CFprintf(PFP, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d 0.0 )\n",
                 il + i, erster + i, x[i], OliPlanY(y[i]),
                 i < n - 1 ? erster + i + 1 : erster, PEN, flag);
    il += n;
    ip += n;
}

/* ================================ Lines ================================== */

void OliLine(double x1, double y1, double x2, double y2)
{
    OliWkBoxPunkt(x1, y1);
    OliWkBoxPunkt(x2, y2);
    OliDrehePunkt(&x1, &y1);
    OliDrehePunkt(&x2, &y2);
    CFprintf(OFP, " 1  %lf %lf %lf %lf\n", x1 * MX, y1 * MY, x2 * MX, y2 * MY);
    OliPlanLinie(x1, y1, x2, y2);
}

void OliPoly(int n, const double x[], const double y[])
{
    int i, m;
    if (n >= 2) {
        for (i = 0; i < n - 1; i++)
            OliLine(x[i], y[i], x[i + 1], y[i + 1]);
        OliLine(x[0], y[0], x[n - 1], y[n - 1]);
    } else if (n <= -2) {
        m = -n;
        for (i = 0; i < m - 1; i++)
            OliLine(x[i], y[i], x[i + 1], y[i + 1]);
    }
}

/* ============================ Filled polygons ============================ */

void OliPolyFill(int n, const double x[], const double y[])
{
    GEDREHT g;
    int i;
    if (!FILLING_ON || n < 1)
        return;
    for (i = 0; i < n; i++)
        OliWkBoxPunkt(x[i], y[i]);
    OliKopieGedreht(n, x, y, &g);
    OliSchreibPunkte(n, g.x, g.y);
    CFprintf(OFP, " \n");
    if (PFP && MUSTER >= 0) {
        CFprintf(PFP, "-area / 0 %d\n %d", MUSTER, n);
        OliPlanRing(n, g.x, g.y, 1);
    }
    gedrehtFrei(&g);
}

/* ============================== Rectangles =============================== */

void OliRechteck(double x1, double y1, double x2, double y2)
{
    OliLine(x1, y1, x1, y2);
    OliLine(x1, y2, x2, y2);
    OliLine(x2, y2, x2, y1);
    OliLine(x2, y1, x1, y1);
}

void OliRechteckSP(double xc, double yc, double breite, double hoehe)
{
    OliRechteck(xc - breite / 2, yc - hoehe / 2, xc + breite / 2, yc + hoehe / 2);
}

/* Widens the box by both corners, turns them and puts them in the order in
** which the block's axes run; writes record 24. */
static void OliRechteckRecord(double *x1, double *y1, double *x2, double *y2)
{
    double t;
    OliWkBoxPunkt(*x1, *y1);
    OliWkBoxPunkt(*x2, *y2);
    OliDrehePunkt(x1, y1);
    OliDrehePunkt(x2, y2);
    if ((*x1 > *x2 && XRICHTUNG == 1) || (*x1 < *x2 && XRICHTUNG == 3)) {
        t = *x1; *x1 = *x2; *x2 = t;
    }
    if ((*y1 > *y2 && YRICHTUNG == 0) || (*y1 < *y2 && YRICHTUNG == 2)) {
        t = *y1; *y1 = *y2; *y2 = t;
    }
    CFprintf(OFP, " 24  %lf %lf %lf %lf\n", *x1 * MX, *y2 * MY, *x2 * MX, *y1 * MY);
}

/* The outer ring of a rectangle fill; its last edge carries four decimals. */
static void OliPlanRechteckRing(double x1, double y1, double x2, double y2)
{
    int erster = ip;
    y1 = OliPlanY(y1);
    y2 = OliPlanY(y2);
    CFprintf(PFP, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", il, ip, x1, y1, ip + 1, PEN);
    CFprintf(PFP, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", il + 1, ip + 1, x1, y2, ip + 2, PEN);
    CFprintf(PFP, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", il + 2, ip + 2, x2, y2, ip + 3, PEN);
    CFprintf(PFP, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", il + 3, ip + 3, x2, y1, erster, PEN);
    il += 4;
    ip += 4;
}

void OliRechteckFill(double x1, double y1, double x2, double y2)
{
    OliRechteckRecord(&x1, &y1, &x2, &y2);
    if (PFP && MUSTER >= 0) {
        CFprintf(PFP, "-area / 0 %d\n %d", MUSTER, 4);
        OliPlanRechteckRing(x1, y1, x2, y2);
    }
}

void OliRechteckFillSP(double xc, double yc, double breite, double hoehe)
{
    OliRechteckFill(xc - breite / 2, yc - hoehe / 2, xc + breite / 2, yc + hoehe / 2);
}

void OliRechteckFehlFill(double x1, double y1, double x2, double y2,
                         double hx1, double hy1, double hx2, double hy2)
{
    double t;
    int loch;

    OliRechteckRecord(&x1, &y1, &x2, &y2);
    OliSetFillStyle(0);

    OliDrehePunkt(&hx1, &hy1);
    OliDrehePunkt(&hx2, &hy2);
    if (hx1 > hx2) { t = hx1; hx1 = hx2; hx2 = t; }
    if (hy1 > hy2) { t = hy1; hy1 = hy2; hy2 = t; }

    /* The hole must lie strictly inside the outer rectangle, whichever way
    ** the block's axes run. */
    loch = hx1 > fmin(x1, x2) && fmax(x1, x2) > hx2 &&
           hy1 > fmin(y1, y2) && fmax(y1, y2) > hy2;
    if (loch)
        CFprintf(OFP, " 24  %lf %lf %lf %lf\n", hx1 * MX, hy2 * MY, hx2 * MX, hy1 * MY);

    if (PFP && MUSTER >= 0) {
        CFprintf(PFP, "-area / %d %d\n %d", loch ? 1 : 0, MUSTER, 4);
        OliPlanRechteckRing(x1, y1, x2, y2);
        if (loch) {
            double lx[4] = {hx1, hx1, hx2, hx2};
            double ly[4] = {hy1, hy2, hy2, hy1};
            CFprintf(PFP, " %d", 4);
            OliPlanRing(4, lx, ly, 0);
        }
    }
}

/* ====================== Polygons with holes ============================== */

void OliPolyFehlFill(int n, const double x[], const double y[],
                     int nloch, const int nlp[], const double lx[], const double ly[],
                     int nkreis, const double kx[], const double ky[], const double kflaeche[])
{
    GEDREHT g;
    int i, k, j, start, nkreisgut = 0, plan;

    if (n < 1)
        return;
    if (nloch < 0) nloch = 0;
    if (nkreis < 0) nkreis = 0;
    /* A circular hole of negative (or no number) area has no radius. */
    for (k = 0; k < nkreis; k++)
        if (kflaeche[k] >= 0.0)
            nkreisgut++;

    for (i = 0; i < n; i++)
        OliWkBoxPunkt(x[i], y[i]);
    OliKopieGedreht(n, x, y, &g);
    OliSchreibPunkte(n, g.x, g.y);
    CFprintf(OFP, " \n");
    plan = PFP && MUSTER >= 0;
    if (plan) {
        CFprintf(PFP, "-area / %d %d\n %d", nloch + nkreisgut, MUSTER, n);
        OliPlanRing(n, g.x, g.y, 0);
    }
    gedrehtFrei(&g);

    OliSetFillStyle(0);

    for (k = 0, start = 0; k < nloch; k++) {
        int m = nlp[k];
        if (m < 1)
            continue;
        OliKopieGedreht(m, lx + start, ly + start, &g);
        OliSchreibPunkte(m, g.x, g.y);
        CFprintf(OFP, " \n");
        if (plan) {
            CFprintf(PFP, " %d", m);
            OliPlanRing(m, g.x, g.y, 0);
        }
        gedrehtFrei(&g);
        start += m;
    }

    for (k = 0; k < nkreis; k++) {
        double r, cx = kx[k], cy = ky[k];
        if (!(kflaeche[k] >= 0.0))
            continue;
        r = sqrt(kflaeche[k] / OLI_PI);
        OliDrehePunkt(&cx, &cy);
        CFprintf(OFP, " 18 %d", 32);
        for (j = 0; j < 32; j++)
            CFprintf(OFP, " %lf %lf", (cx + r * cos(j * OLI_PI / 16)) * MX,
                     (cy + r * sin(j * OLI_PI / 16)) * MY);
        CFprintf(OFP, "\n");
        if (plan) {
            CFprintf(PFP, " 2");
            OliPlanKreisKanten(cx, OliPlanY(cy), r);
        }
    }
}

/* ================================ Bands ================================== */

void OliLineFill(double x1, double y1, double x2, double y2, double breite, int umrandung)
{
    double a = WinkelSteigungGerade360(x1, y1, x2, y2);
    double px[4] = {x1, x2, x2, x1};
    double py[4] = {y1, y2, y2, y1};
    /* In the segment's own frame the band runs along the u axis. */
    TransformXYL(px, py, 4, x1, y1, a, 1.0);
    py[0] -= breite / 2;
    py[1] -= breite / 2;
    py[2] += breite / 2;
    py[3] += breite / 2;
    TransformXYR(px, py, 4, x1, y1, a, 1.0);
    if (FILLING_ON)
        OliPolyFill(4, px, py);
    if (umrandung)
        OliPoly(4, px, py);
}

/* =============================== Text boxes ============================== */

/* A blank, framed box of height h (world units) fitting the text, and the
** text centred in it; the state is saved around it. */
static void OliTextBox(double x, double y, double h, const char *text)
{
    double l = OliRecTextLaenge(text);
    double w, xl, xr, yu, yo;
    OliPushState();
    if (l > 1.1)
        l *= 0.8;
    w = l * h;
    xl = x - w / 2;
    xr = x + w / 2;
    yu = y - h / 2;
    yo = y + h / 2;
    OliSetFillStyle(0);
    OliRechteckFill(xl, yu, xr, yo);
    OliLine(xl, yu, xl, yo);
    OliLine(xl, yo, xr, yo);
    OliLine(xr, yo, xr, yu);
    OliLine(xr, yu, xl, yu);
    OliTextZentriert(x, y, text);
    OliPopState();
}

void OliTextRechteck(double x, double y, double size, const char *text)
{
    CFprintf(OFP, " 13 %lf\n", size);
    OliTextBox(x, y, size / MY * 1.6, text);
}

void OliTextRechteckNr(double x, double y, double size, int nr)
{
    char text[16];
    snprintf(text, sizeof text, "%d", nr);
    OliTextRechteck(x, y, size, text);
}

void OliRechteckText(double x, double y, double size, double scale, const char *text)
{
    CFprintf(OFP, " 4 %d\n", 2);
    OliTextBox(x, y, size / scale * 1.6, text);
}

/* ========================== Fill-style samples =========================== */

void OliKonturauswahl(FILE *f)
{
    double x = 0.0, y = 0.0;
    char nr[16];
    int i;

    OliTxtZeile(f, "%s", CP850_MARKUP "bAuswahl an F" CP850_ue "llmustern zur Schichtdarstelllung im Ausdruck:");
    StartMasOliPlot(f, 0.0, 26.0, 15.0, 0.0, 1.0, 0.0, NULL);
    for (i = 0; i <= 64; i++) {
        OliSetFillStyle(i);
        OliRechteckFill(x, y, x + 2.5, y + 2.0);
        OliLine(x, y, x, y + 2.0);
        OliLine(x, y + 2.0, x + 2.5, y + 2.0);
        OliLine(x + 2.5, y + 2.0, x + 2.5, y);
        OliLine(x + 2.5, y, x, y);
        OliSetFillStyle(0);
        OliRechteckFillSP(x + 1.25, y + 1.0, 0.5, 0.5);
        snprintf(nr, sizeof nr, "%d", i);
        OliRTextZentriert(x + 1.25, y + 1.0, nr);
        if (x + 2.5 >= 15.0) {
            x = 0.0;
            y += 2.0;
        } else {
            x += 2.5;
        }
    }
    CFprintf(f, " -1\n");
}

int OliKonturauswahlView(void)
{
    char name[261];
    FILE *f = OpenProjectFILE(".TMP", "w");
    if (!f)
        return 0;
    OliKonturauswahl(f);
    OliClrFP(f);
    fclose(f);
    if (!copyProjectFileName(name, ".TMP", (int)sizeof name))
        return 0;
    return Quick_OLI_View(ProjectName(), name);
}
