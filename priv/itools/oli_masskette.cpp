/* oli_masskette.cpp -- dimension lines and chains of the print-list drawings.
**
** A dimension is drawn on paper: its points are first turned by the drawing's
** rotation and the rotation is switched off inside the state bracket, so that
** every offset below is an offset in cm on paper (x divided by MX, y by MY).
*/
#include "oli_masskette.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "geometrie.h"
#include "oli_grafik.h"
#include "oli_grafik_intern.h"
#include "runden.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zeze.h"

/* ==== Process-wide state ================================================= */

int MASSKETTE_MODE = 0;

/* Work arrays of the polygon chain, released at the end of every call. */
static double *xm = nullptr;
static double *ym = nullptr;
static int *im = nullptr;

void OliMasskette_Reset_State(void)
{
    MASSKETTE_MODE = 0;
    FREEN_(&xm);
    FREEN_(&ym);
    FREEN_(&im);
}

/* Bar diameters in mm by index; 10 mm is not among them. */
static const int MK_DURCHMESSER[10] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
static const char *const MK_STAHL[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};

/* ==== Drawing one dimension ============================================== */

void OliMassketteMode(int mode)
{
    MASSKETTE_MODE = mode;
}

/* Text direction a, signed by the block, reduced to 2 pi at most. */
static void setzeTextRichtung(double a)
{
    OLIALPHATEXT = OliWinkelAbsenken(a * OLIALPHATEXTVZ, OLI_2PI);
}

/* The oblique end tick across the dimension line at (x, y). */
static void schraegstrich(double x, double y, double a, double size, int spiegeln)
{
    double tx = cos(a + OLI_PI / 4.0) * 0.5656854249492381 * size / MX * 1.5;
    double ty = sin(a + OLI_PI / 4.0) * 0.5656854249492381 * size / MY * 1.5;
    if (spiegeln)
        ty = -ty;
    OliLine(x - tx, y - ty, x + tx, y + ty);
}

double OliMassketteCharExp(double x1, double y1, double x2, double y2, double size,
                           const char *text, const char *exponent, double needed, int position)
{
    double px[2] = {x1, x2};
    double py[2] = {y1, y2};
    double L, a, c, s, mx, my, tx, ty, h, ergebnis;
    int d;

    TransformXYL(px, py, 2, 0.0, 0.0, OLIALPHA, 1.0);
    x1 = px[0];
    y1 = py[0];
    x2 = px[1];
    y2 = py[1];
    /* A segment that is too short is refused before the state is saved, so
    ** that nothing is written and the state stays as it was. */
    L = roundXY(hypot(x2 - x1, y2 - y1), 2);
    if (L < 0.01)
        return 0.0;

    OliPushState();
    OLIALPHA = 0.0;

    CFprintf(OFP, " 4 %d\n", 1);
    OliSetLinePatternTyp(0);
    if (PFP) {
        SetzePenPlan(1);
        SetzeLinetypePlan(0);
    }

    a = WinkelSteigungGerade(x1, y1, x2, y2);
    c = cos(a);
    s = sin(a);

    OliLine(x1 - c * size / MX, y1 - s * size / MY, x2 + c * size / MX, y2 + s * size / MY);

    /* Extension lines: 4 x size to the left, 2 x size to the right. */
    if (!(MASSKETTE_MODE & 1))
        OliLine(x1 - 4.0 * s * size / MX, y1 + 4.0 * c * size / MY,
                x1 + 2.0 * s * size / MX, y1 - 2.0 * c * size / MY);
    if (!(MASSKETTE_MODE & 2))
        OliLine(x2 - 4.0 * s * size / MX, y2 + 4.0 * c * size / MY,
                x2 + 2.0 * s * size / MX, y2 - 2.0 * c * size / MY);

    if (!(MASSKETTE_MODE & 8)) {
        if (!(MASSKETTE_MODE & 1))
            schraegstrich(x1, y1, a, size, MASSKETTE_TXT_SPIEGELN);
        if (!(MASSKETTE_MODE & 2))
            schraegstrich(x2, y2, a, size, MASSKETTE_TXT_SPIEGELN);
    } else {
        double g = 0.075 / MX;
        OliSetFillStyle(0);
        if (!(MASSKETTE_MODE & 1)) {
            OliKreisFill(x1, y1, g);
            OliKreisAusschnitt(x1, y1, g, 0.0, 360.0);
        }
        if (!(MASSKETTE_MODE & 2)) {
            OliKreisFill(x2, y2, g);
            OliKreisAusschnitt(x2, y2, g, 0.0, 360.0);
        }
    }

    setzeTextRichtung(MASSKETTE_TXT_SPIEGELN ? a + OLI_PI : a);

    if (PFP)
        SetzeFontPlan(2);
    h = 2.0 * 1.05 * size;
    CFprintf(OFP, " 13 %lf\n", h);
    CFprintf(OFP, " 8 %d\n", 6);

    if (!text)
        text = "";
    d = (int)strlen(text);
    mx = (x1 + x2) / 2.0;
    my = (y1 + y2) / 2.0;
    if (needed > L && position == 0) {
        /* Texts that do not fit stand away from the line, near and far in turn. */
        double k;
        if (UP == 0) {
            k = 2.8;
            ergebnis = 2.0;
            UP = 1;
        } else {
            k = 4.0;
            ergebnis = 3.2;
            UP = 0;
        }
        tx = mx - s * 2.0 * k * size / MY;
        ty = my + c * 2.0 * k * size / MY;
    } else {
        double o = 2.0 * 0.8 * size / MY;
        UP = 0;
        ergebnis = 0.0;
        if (position == -1) {
            tx = x1 - s * o - c * d * size / MX;
            ty = y1 + c * o - s * d * size / MY;
        } else if (position == 1) {
            tx = x2 - s * o + c * d * size / MX;
            ty = y2 + c * o + s * d * size / MY;
        } else {
            tx = mx - s * o;
            ty = my + c * o;
        }
    }
    OliTextZentriert(tx, ty, text);

    if (exponent && exponent[0]) {
        double along = d * h * 0.8 * OLIALPHATEXTVZ * 0.5 / MX;
        double up = (h - 0.75 * h) / MY;
        CFprintf(OFP, " 13 %lf\n", 0.75 * h);
        OliText(tx + c * along - s * up, ty + s * along + c * up, exponent);
    }

    OliPopState();
    return ergebnis;
}

/* ==== Length texts ======================================================= */

double OliMasskette(double x1, double y1, double x2, double y2, double size)
{
    char text[64];
    const char *exponent = "";
    double m, cm, f;

    m = roundXY(hypot(x2 - x1, y2 - y1), 3);
    if (m < 0.01)
        return 0.0;
    cm = 100.0 * m;
    if (m < 1.0) {
        snprintf(text, sizeof text, "%.0f", cm);
        f = cm - (int)(cm + 0.0001);
    } else {
        /* Whole centimetres without an int cast, which long lengths would overflow. */
        double n = trunc(cm + 0.0001);
        f = cm - n;
        if (roundXY(f - 0.75, 2) >= 0.0)
            n += 1.0;
        snprintf(text, sizeof text, "%.2f", n / 100.0);
    }
    f = roundXY(f, 2);
    if (!(f >= 0.74999 || f < 0.25)) {
        exponent = "5";
        /* Below 1 m the half is shown by the exponent alone: cut, not rounded. */
        if (m < 1.0)
            snprintf(text, sizeof text, "%d", (int)(cm + 0.0001));
    }
    return OliMassketteCharExp(x1, y1, x2, y2, size, text, exponent,
                               (double)strlen(text) * 1.05 * size * 2.0 * 0.8 / MX, 0);
}

/* Where the text of a unit dimension stands, and what the drawing is told it
** needs: -2 and 2 decide the fit here (v against the needed length) and tell
** the drawing 0, so that it never alternates. */
static int textPosition(int position, double v, double needed, double *told)
{
    if (position == -2 || position == 2) {
        *told = 0.0;
        if (v < needed)
            return position / 2;
        return 0;
    }
    *told = needed;
    if (position == -1 || position == 1)
        return position;
    return 0;
}

double OliMasskette_cm(double x1, double y1, double x2, double y2, double size, double unit,
                       int position)
{
    char text[64];
    char exponent[32] = "";
    double v, f, needed, told;
    int zehntel;

    if (fabs(unit) < 1e-5)
        return 0.0;
    /* A negative unit only asks for the tenths digit: the length itself is
    ** measured with its magnitude. */
    zehntel = unit < 0.0;
    unit = fabs(unit);

    v = roundXY(hypot(x2 - x1, y2 - y1) / unit, 1);
    f = v - trunc(v + 0.0001);
    if (zehntel) {
        snprintf(exponent, sizeof exponent, "%.0lf", 10.0 * f);
    } else if (f >= 0.74999) {
        v = roundXY(v, 0);
        f = 0.0;
    } else if (f >= 0.25) {
        strcpy(exponent, "5");
    }
    v -= f;
    if (v < 100.0)
        snprintf(text, sizeof text, "%.0f", v);
    else
        snprintf(text, sizeof text, "%.2f", v / 100.0);

    needed = 2.0 * (double)strlen(text) * size / MMAX / unit;
    position = textPosition(position, v, needed, &told);
    return OliMassketteCharExp(x1, y1, x2, y2, size, text, exponent, told * unit, position);
}

double OliMasskette_mm(double x1, double y1, double x2, double y2, double size, int position)
{
    char text[64];
    char exponent[32];
    double v, f, needed, told;

    v = roundXY(hypot(x2 - x1, y2 - y1), 1);
    f = v - trunc(v + 0.0001);
    if (f >= 0.05)
        snprintf(exponent, sizeof exponent, "%.0lf", 10.0 * f);
    else
        strcpy(exponent, " ");
    v -= f;
    snprintf(text, sizeof text, "%.0f", v);

    needed = 2.0 * (double)strlen(text) * size / MMAX;
    position = textPosition(position, v, needed, &told);
    return OliMassketteCharExp(x1, y1, x2, y2, size, text, exponent, told, position);
}

double OliMasskette_delta_mm(double x1, double y1, double x2, double y2, double delta,
                             double size, int position)
{
    double a = atan2(y2 - y1, x2 - x1);
    double dx = -delta * sin(a);
    double dy = delta * cos(a);
    return OliMasskette_mm(x1 + dx, y1 + dy, x2 + dx, y2 + dy, size, position);
}

/* ==== Polygon chain ====================================================== */

void OliMasskettePolygon(int n, const double *x, const double *y, double x1, double y1,
                         double x2, double y2, double size)
{
    int i;

    /* Fewer than two points have no segment to dimension. */
    if (n < 2)
        return;
    ArrayReallocCopy(n, &xm, x);
    ArrayReallocCopy(n, &ym, y);
    ProjektionPolygonGeradeKoord(n, xm, ym, x1, y1, x2, y2);
    im = static_cast<int *>(ReallocCheck_(im, (size_t)n * sizeof(int)));
    IfNULLErrExit(im);

    /* The chain runs from the line's first point towards its second. */
    if (roundXY(fabs(x2 - x1), 5) == 0.0)
        SortIndex(n, ym, im, y1 < y2);
    else
        SortIndex(n, xm, im, x1 < x2);

    for (i = 0; i + 1 < n; i++) {
        int p = im[i], q = im[i + 1];
        OliMasskette(xm[p], ym[p], xm[q], ym[q], size);
    }

    FREEN_(&im);
    FREEN_(&xm);
    FREEN_(&ym);
}

/* ==== Reinforcement dimension ============================================ */

void OliMassketteBewehrung_cm(double x1, double y1, double x2, double y2, double size, int stahl,
                              int durchmesser, double abstand, double flaeche, double deckung,
                              double V, int nummer)
{
    double a, c, s, mx, my, tx, ty;
    int i;

    if (hypot(x2 - x1, y2 - y1) < 5.0)
        return;
    /* The tables are only read for valid indexes. */
    if (stahl < 0 || stahl > 2 || durchmesser < 0 || durchmesser > 9)
        return;

    OliPushState();
    CFprintf(OFP, " 4 %d\n", 1);
    OliSetLinePatternTyp(0);

    /* Unlike a single dimension, this one is drawn with the drawing's rotation. */
    a = WinkelSteigungGerade(x1, y1, x2, y2);
    c = cos(a);
    s = sin(a);
    OliLine(x1 - c * size / MX, y1 - s * size / MY, x2 + c * size / MX, y2 + s * size / MY);
    for (i = 0; i < 2; i++) {
        double px = i ? x2 : x1, py = i ? y2 : y1;
        OliLine(px - 6.0 * s * size / MX, py + 6.0 * c * size / MY,
                px + 4.4 * s * size / MX, py - 4.4 * c * size / MY);
    }
    schraegstrich(x1, y1, a, size, 0);
    schraegstrich(x2, y2, a, size, 0);

    setzeTextRichtung(a);
    CFprintf(OFP, " 13 %lf\n", 2.1 * size);
    CFprintf(OFP, " 8 %d\n", 6);

    mx = (x1 + x2) / 2.0;
    my = (y1 + y2) / 2.0;
#define MK_TEXTPUNKT(k) (tx = mx - s * (k) * size / MY, ty = my + c * (k) * size / MY)

    char text[300];
    MK_TEXTPUNKT(1.6);
    snprintf(text, sizeof text, "%5.2f cm" CP850_HOCH2, flaeche);
    OliTextZentriert(tx, ty, text);

    MK_TEXTPUNKT(4.8);
    /* The host draws the diameter sign left of the text from its font folder. */
    CFprintf(OFP, " 27 %.1f %.1f %%FONT%%\\%s\n", (tx - 2.0 * 1.06 * size * 4.0 / MX) * MX,
             (ty + 1.3 * size / MY) * MY, "DURCHM.OCM");
    snprintf(text, sizeof text, "   %d/%4.1f", MK_DURCHMESSER[durchmesser], abstand);
    OliTextZentriert(tx, ty, text);

    CFprintf(OFP, " 13 %lf\n", 1.8 * size);
    MK_TEXTPUNKT(-1.6);
    snprintf(text, sizeof text, "C=%.0fcm V=%.0f", 100.0 * deckung, V);
    OliTextZentriert(tx, ty, text);

    MK_TEXTPUNKT(-4.0);
    if (nummer >= 1)
        snprintf(text, sizeof text, "%s Nr. %i", MK_STAHL[stahl], nummer);
    else
        snprintf(text, sizeof text, "%s", MK_STAHL[stahl]);
    OliTextZentriert(tx, ty, text);
#undef MK_TEXTPUNKT

    OliPopState();
}

/* ==== Sorted chains ====================================================== */

int Add_Point_to_Sorted_Masskette(PtrArray *chain, double x, double y)
{
    OLI_MASSKETTE_PUNKT *p;

    if (!chain)
        return 0;
    p = static_cast<OLI_MASSKETTE_PUNKT *>(malloc(sizeof *p));
    if (!p)
        return 0;
    p->x = x;
    p->y = y;
    if (!InsertPtrArrayElement(chain, PtrArrayLength(chain), p)) {
        free(p);
        return 0;
    }
    return 1;
}

static int vergleiche(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int fct_sort_Masskette_H(const void *a, const void *b)
{
    return -vergleiche(static_cast<const OLI_MASSKETTE_PUNKT *>(a)->x,
                       static_cast<const OLI_MASSKETTE_PUNKT *>(b)->x);
}

int fct_sort_Masskette_H_Spiegel(const void *a, const void *b)
{
    return vergleiche(static_cast<const OLI_MASSKETTE_PUNKT *>(a)->x,
                      static_cast<const OLI_MASSKETTE_PUNKT *>(b)->x);
}

int fct_sort_Masskette_V(const void *a, const void *b)
{
    return -vergleiche(static_cast<const OLI_MASSKETTE_PUNKT *>(a)->y,
                       static_cast<const OLI_MASSKETTE_PUNKT *>(b)->y);
}

int fct_sort_Masskette_V_Spiegel(const void *a, const void *b)
{
    return vergleiche(static_cast<const OLI_MASSKETTE_PUNKT *>(a)->y,
                      static_cast<const OLI_MASSKETTE_PUNKT *>(b)->y);
}

/* One segment of a chain in the chain's unit. */
static double kettenSegment(const OLI_MASSKETTE_PUNKT *p, const OLI_MASSKETTE_PUNKT *q,
                            const char *unit, double size, double unitlen, int position)
{
    if (unit && strcmp(unit, "cm") == 0) {
        if (fabs(unitlen) < 1e-5)
            return 0.0;
        return OliMasskette_cm(p->x, p->y, q->x, q->y, size, unitlen, position);
    }
    if (unit && strcmp(unit, "mm") == 0)
        return OliMasskette_mm(p->x, p->y, q->x, q->y, size, position);
    return OliMasskette(p->x, p->y, q->x, q->y, size);
}

/* Dimensions the sorted chain pair by pair and consumes it. type < 0: no pair
** is passed over and no level set; else the chain type of Plot_Sorted_Masskette. */
static double ketteZeichnen(PtrArray *chain, const char *unit, int type, double level,
                            double size, double unitlen, int position)
{
    double ergebnis = 0.0;
    int n = PtrArrayLength(chain);
    int i;

    for (i = 0; i + 1 < n; i++) {
        OLI_MASSKETTE_PUNKT *p = static_cast<OLI_MASSKETTE_PUNKT *>(GetPtrArrayElement(chain, i));
        OLI_MASSKETTE_PUNKT *q =
            static_cast<OLI_MASSKETTE_PUNKT *>(GetPtrArrayElement(chain, i + 1));
        int zeichnen = 1;
        if (type == 0 || type == 2) {
            if (fabs(q->x - p->x) < 1e-5)
                zeichnen = 0;
            else
                p->y = q->y = level;
        } else if (type == 1 || type == 3) {
            if (fabs(q->y - p->y) < 1e-5)
                zeichnen = 0;
            else
                p->x = q->x = level;
        }
        if (zeichnen) {
            double r = kettenSegment(p, q, unit, size, unitlen, position);
            if (r > ergebnis)
                ergebnis = r;
        }
        free(p);
        SetPtrArrayElement(chain, i, nullptr);
    }
    free(GetPtrArrayElement(chain, n - 1));
    FreePtrArray(chain);
    return ergebnis;
}

double Plot_Sorted_Masskette(PtrArray *chain, const char *unit, int type, double level,
                             double size, double unitlen, int position)
{
    static const PTRARRAY_SORTFKT SORT[4] = {fct_sort_Masskette_H, fct_sort_Masskette_V,
                                             fct_sort_Masskette_H_Spiegel,
                                             fct_sort_Masskette_V_Spiegel};

    if (!chain || PtrArrayLength(chain) < 2 || type < 0 || type > 3)
        return 0.0;
    SortPtrArray(chain, SORT[type]);
    return ketteZeichnen(chain, unit, type, level, size, unitlen, position);
}

double Plot_Sorted_Masskette_diag(PtrArray *chain, const char *unit, double xr, double yr,
                                  double alpha, double size, double unitlen, int position)
{
    int n, i;

    if (!chain || PtrArrayLength(chain) < 2)
        return 0.0;
    TransformXYL(&xr, &yr, 1, 0.0, 0.0, alpha, 1.0);
    n = PtrArrayLength(chain);
    for (i = 0; i < n; i++) {
        OLI_MASSKETTE_PUNKT *p = static_cast<OLI_MASSKETTE_PUNKT *>(GetPtrArrayElement(chain, i));
        TransformXYL(&p->x, &p->y, 1, 0.0, 0.0, alpha, 1.0);
        p->y = yr;
        TransformXYR(&p->x, &p->y, 1, 0.0, 0.0, alpha, 1.0);
    }
    /* Projected points follow the chain in x, except on a vertical line,
    ** where their x values are all the same: there the order is by y. */
    if (fabs(cos(alpha)) < 1e-6)
        SortPtrArray(chain, fct_sort_Masskette_V_Spiegel);
    else
        SortPtrArray(chain, fct_sort_Masskette_H_Spiegel);
    return ketteZeichnen(chain, unit, -1, 0.0, size, unitlen, position);
}
