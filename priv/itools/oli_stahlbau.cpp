/* oli_stahlbau.cpp -- screws, weld seams, text flags and weld labels of the
** print-list drawings.
**
** Where a plan file is open the symbols also choose its pen, pattern, line
** type and font; the state save and restore bring them back afterwards.
*/
#include "oli_stahlbau.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "geometrie.h"
#include "oli_grafik.h"
#include "oli_grafik_intern.h"
#include "zamconsole.h"

/* ==== Screws ============================================================= */

/* A filled rectangle of a screw's side view in its fill style and plan pattern. */
static void schraubenTeil(double xa, double xb, double ya, double yb, int fillstyle, int muster)
{
    // Corners in order (xa, ya), (xb, ya), (xb, yb), (xa, yb).
    double px[4] = {xa, xb, xb, xa};
    double py[4] = {ya, ya, yb, yb};

    OliSetFillStyle(fillstyle);
    // Plan line type, pen and pattern are set only while a plan file is open.
    if (PFP) {
        SetzeLinetypePlan(0);
        SetzePenPlan(1);
        SetzeMusterPlan(muster);
    }
    if (FILLING_ON)
        OliPolyFill(4, px, py);
}

/* A filled hexagon of half-width 0.433 k and half-height k/2 about (x, y). */
static void sechseck(double x, double y, double k, int fillstyle, int muster)
{
    // Corners lie at y ± k/2 on the vertical through x; the flat sides at x ± 0.433 k make the
    // hexagon regular, 0.433 being about √3/4.
    double px[6] = {x + 0.433 * k, x, x - 0.433 * k, x - 0.433 * k, x, x + 0.433 * k};
    double py[6] = {y - k / 4.0, y - k / 2.0, y - k / 4.0, y + k / 4.0, y + k / 2.0, y + k / 4.0};

    OliSetFillStyle(fillstyle);
    if (PFP) {
        SetzeLinetypePlan(0);
        SetzePenPlan(1);
        SetzeMusterPlan(muster);
    }
    if (FILLING_ON)
        OliPolyFill(6, px, py);
}

static void schraubeSeite(unsigned int type, double d, double x, double y)
{
    // D is the radius; washer, bands and axis are measured from it and from fixed lengths of 4 and
    // 5 world units.
    double D = d / 2.0;
    /* Washer and bands lie left of x for type 0, right of it for type 1. */
    double wa = type == 0 ? x - 4.0 : x;
    double wb = type == 0 ? x : x + 4.0;
    double ba = type == 0 ? x - 4.0 - D : x + 4.0;
    double bb = type == 0 ? x - 4.0 : x + 4.0 + D;
    // With YRICHTUNG 2 the lower and upper bands trade fill style and pattern.
    int gegen = YRICHTUNG == 2;

    // The washer is 4 wide and reaches 4 beyond the radius on both sides of the axis.
    schraubenTeil(wa, wb, y - D - 4.0, y + D + 4.0, 1, 4);
    // The bands split the diameter at ±d/4 into a quarter, a half and a quarter; d 16 gives y - 8
    // to y - 4, y - 4 to y + 4 and y + 4 to y + 8.
    schraubenTeil(ba, bb, y - D, y - d / 4.0, gegen ? 1 : 19, gegen ? 4 : 1);
    schraubenTeil(ba, bb, y - d / 4.0, y + d / 4.0, 11, 3);
    schraubenTeil(ba, bb, y + d / 4.0, y + D, gegen ? 19 : 1, gegen ? 1 : 4);
    // The end piece of type 1 is 5 long beyond the bands and 0.16 d narrower on each side.
    if (type == 1)
        schraubenTeil(x + 4.0 + D, x + 9.0 + D, y - D + 0.16 * d, y + D - 0.16 * d, 20, 3);

    CFprintf(OFP, " 6 %lf\n", 0.015);
    CFprintf(OFP, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    SetzeLinetypePlan(2);
    // The axis reaches d beyond the bands at both ends.
    if (type == 0)
        OliLine(x - 4.0 - D - d, y, x - 4.0 + d, y);
    else
        OliLine(x + 4.0 - d, y, x + 4.0 + D + d, y);
}

static void schraubeKopf(unsigned int type, double d, double x, double y)
{
    // The outer hexagon has corner radius d/2; type 3 adds one of half that size with its own fill
    // style and pattern.
    sechseck(x, y, d, 43, 3);
    if (type == 3)
        sechseck(x, y, d / 2.0, 1, 4);
    CFprintf(OFP, " 6 %lf\n", 0.015);
    OliSetLinePatternTyp(0);
    // The cross, 1.6 d each way, is drawn over the hexagons.
    OliLine(x - 0.8 * d, y, x + 0.8 * d, y);
    OliLine(x, y - 0.8 * d, x, y + 0.8 * d);
}

static void schraubeSeiteEinfach(unsigned int type, double d, double x, double y, double L)
{
    double D = d / 2.0;
    // xe is the far end: the axis runs from x - D to x + L + D, so its length is L + d.
    double xe = x + L + D;

    CFprintf(OFP, " 6 %lf\n", 0.035);
    OliSetLinePatternTyp(0);
    SetzePenPlan(3);
    SetzeLinetypePlan(0);
    OliLine(x - D, y, xe, y);
    // Two strokes d/2 tall stand a quarter diameter inside each end.
    OliLine(x - D + d / 4.0, y - d / 4.0, x - D + d / 4.0, y + d / 4.0);
    OliLine(xe - d / 4.0, y - d / 4.0, xe - d / 4.0, y + d / 4.0);
    if (type == 4) {
        // The hook of type 4 runs to the lower side when YRICHTUNG is 2 and to the upper side
        // otherwise.
        if (YRICHTUNG == 2) {
            OliLine(xe - d / 4.0, y - d / 4.0, xe, y - D);
            OliLine(xe, y - D, xe + 0.12 * d, y - 0.38 * d);
        } else {
            OliLine(xe - d / 4.0, y + d / 4.0, xe, y + D);
            OliLine(xe, y + D, xe + 0.12 * d, y + 0.38 * d);
        }
    }
}

static void schraubeKopfEinfach(unsigned int type, double d, double x, double y)
{
    CFprintf(OFP, " 6 %lf\n", 0.035);
    OliSetLinePatternTyp(0);
    SetzePenPlan(3);
    SetzeLinetypePlan(0);
    OliLine(x, y - 0.6 * d, x, y + 0.6 * d);
    OliLine(x - 0.6 * d, y, x + 0.6 * d, y);
    OliSetFillStyle(64);
    SetzeMusterPlan(0);
    // A filled dot of radius 0.2 d marks the centre over the cross.
    OliKreisFill(x, y, 0.2 * d);
    if (type == 6) {
        double e = 0.426 * d;
        // As with the hook, the stroke of type 6 goes downwards when YRICHTUNG is 2.
        if (YRICHTUNG == 2) {
            OliLine(x, y, x + e, y - e);
            OliLine(x + e, y - e, x + e + 0.12 * d, y - e + 0.18 * d);
        } else {
            OliLine(x, y, x + e, y + e);
            OliLine(x + e, y + e, x + e + 0.12 * d, y + e - 0.18 * d);
        }
    }
}

// The first argument is ignored; each view is drawn between one push and pop, and a type above 7
// only sets and restores the state.
void OLI_Screw(const void *unbenutzt, unsigned int type, double d, double x, double y, double L)
{
    (void)unbenutzt;
    OliPushState();
    CFprintf(OFP, " 6 %lf\n", 0.02);
    switch (type) {
    case 0:
    case 1:
        schraubeSeite(type, d, x, y);
        break;
    case 2:
    case 3:
        schraubeKopf(type, d, x, y);
        break;
    case 4:
    case 5:
        schraubeSeiteEinfach(type, d, x, y, L);
        break;
    case 6:
    case 7:
        schraubeKopfEinfach(type, d, x, y);
        break;
    default:
        break;
    }
    OliPopState();
}

/* ==== Weld seams ========================================================= */

void Oli_Schweissnaht(double x1, double y1, double x2, double y2, double a, int type)
{
    double phi = WinkelSteigungGerade(x1, y1, x2, y2);
    double S = sin(phi), C = cos(phi);
    double ox = 0.0, oy = 0.0, hx = 0.0, hy = 0.0;
    double xa, xb, ya, yb;

    // (ox, oy) moves the edge to the seam's far side and (hx, hy) is one hatch stroke of length
    // 1.41 a at 45° to the edge. Example: type 1 on a horizontal edge (phi 0) gives (0, a) and
    // about (-a, a). Another type leaves all four at 0.
    switch (type) {
    case 0:
        ox = -a * S;
        oy = -a * C;
        hx = 1.41 * a * sin(phi - OLI_PI / 4.0);
        hy = -1.41 * a * cos(phi - OLI_PI / 4.0);
        break;
    case 1:
        ox = a * S;
        oy = a * C;
        hx = 1.41 * a * sin(phi - OLI_PI / 4.0);
        hy = 1.41 * a * cos(phi - OLI_PI / 4.0);
        break;
    case 2:
        ox = a * S;
        oy = -a * C;
        hx = 1.41 * a * sin(phi + OLI_PI / 4.0);
        hy = 1.41 * a * cos(phi + OLI_PI / 4.0);
        break;
    case 3:
        ox = -a * S;
        oy = a * C;
        hx = 1.41 * a * sin(phi - OLI_PI / 4.0);
        hy = 1.41 * a * cos(phi - OLI_PI / 4.0);
        break;
    default:
        break;
    }

    OliPushState();
    CFprintf(OFP, " 6 %lf\n", 0.0);
    CFprintf(OFP, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    OliSetFillStyle(45);

    // x and y are sorted apart: xa ≤ xb, and ya is the larger y when YRICHTUNG is 2, else the
    // smaller; the strip's edge runs from (xa, ya) to (xb, yb).
    xa = x1 < x2 ? x1 : x2;
    xb = x1 < x2 ? x2 : x1;
    if (YRICHTUNG == 2) {
        ya = y1 > y2 ? y1 : y2;
        yb = y1 > y2 ? y2 : y1;
    } else {
        ya = y1 < y2 ? y1 : y2;
        yb = y1 < y2 ? y2 : y1;
    }
    // The strip: the edge, then the edge moved by (ox, oy) back to its start.
    double px[4] = {xa, xb, xb + ox, xa + ox};
    double py[4] = {ya, yb, yb + oy, ya + oy};

    if (PFP) {
        /* The plan gets the hatch as single strokes, in plan coordinates. */
        double pya = ya, pyb = yb, pyo = yb + oy;
        double xlo, xhi, ylo, yhi, u, v;
        SetzeLinetypePlan(0);
        SetzePenPlan(0);
        if (YRICHTUNG == 2) {
            // For YRICHTUNG 2 the plan's y values are measured down from Y0WIN.
            pya = Y0WIN - pya;
            pyb = Y0WIN - pyb;
            pyo = Y0WIN - pyo;
        }
        xlo = fmin(xa, xb + ox);
        xhi = fmax(xa, xb + ox);
        ylo = fmin(pya, pyo);
        yhi = fmax(pya, pyo);
        /* A seam without width has no step: it gets no strokes. */
        if (xlo <= xb && ylo <= pyb && (fabs(oy) > 0.0 || fabs(ox) > 0.0)) {
            // Strokes start at the lower left of the strip's box and step |oy| in x and |ox| in y
            // together until one of them passes the edge's far end (xb or pyb).
            for (u = xlo, v = ylo; u <= xb && v <= pyb; u += fabs(oy), v += fabs(ox)) {
                // A stroke is written only when its end stays strictly inside the box.
                if (u + hx < xhi && v + hy < yhi) {
                    // Each stroke writes one line record and its end point; il and ip count the
                    // plan's lines and points, one line number and two point numbers per stroke.
                    CFprintf(PFP, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", il, ip, u, v,
                             ip + 1, PEN, LINETYPE);
                    CFprintf(PFP, "-point @%d %lf %lf\n", ip + 1, u + hx, v + hy);
                    il += 1;
                    ip += 2;
                }
            }
        }
    }

    /* The strip is filled in the print list only. */
    FILE *plan = PFP;
    PFP = nullptr;
    if (FILLING_ON)
        OliPolyFill(4, px, py);
    PFP = plan;
    OliPopState();
}

/* ==== Text flags ========================================================= */

/* The formatted text without its trailing blanks; returns its length. */
static int flaggenText(char *text, size_t size, const char *format, va_list ap)
{
    int n;
    // A null format gives an empty text; vsnprintf cuts the text at size - 1 characters.
    vsnprintf(text, size, format ? format : "", ap);
    n = (int)strlen(text);
    // Only trailing blanks go; leading ones stay and count in the length.
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
    return n;
}

/* Leader from (x0, y0) to the nearer end of the flag line (x1..xe at y1) and
** the flag line. Returns 1 when the leader went to xe. */
static int flaggenLinien(double x0, double y0, double x1, double y1, double xe)
{
    // Squared distances are compared; on a tie the leader goes to x1.
    int zuEnde = (xe - x0) * (xe - x0) + (y1 - y0) * (y1 - y0) <
                 (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
    OliLine(x0, y0, zuEnde ? xe : x1, y1);
    OliLine(x1, y1, xe, y1);
    return zuEnde;
}

void OliTextFahne(double x0, double y0, double x1, double y1, double size, const char *format,
                  ...)
{
    char text[256];
    va_list ap;
    double xe, ty;
    int n;

    va_start(ap, format);
    n = flaggenText(text, sizeof text, format, ap);
    va_end(ap);

    OliPushState();
    CFprintf(OFP, " 4 %d\n", 1);
    OliSetLinePatternTyp(0);
    // The flag line is n + 1 text sizes long: 10 characters at size 0.3 give 3.3 cm, i.e. 3.3 /
    // MY.
    xe = x1 + (n + 1) * size / MY;
    if (PFP) {
        SetzeLinetypePlan(0);
        SetzePenPlan(0);
        SetzeMusterPlan(5);
        SetzeFontPlan(4);
    }
    // The text stands 0.2 size above the line, or below it when MASSKETTE_TXT_SPIEGELN is set.
    ty = MASSKETTE_TXT_SPIEGELN ? y1 - 0.2 * size / MY : y1 + 0.2 * size / MY;
    // The text is placed 0.6 size inside the end the leader reaches: at xe when the leader went
    // there, otherwise at x1.
    if (flaggenLinien(x0, y0, x1, y1, xe))
        OliTextAlign(xe - 0.6 * size / MY, ty, 2, 1, "%s", text);
    else
        OliTextAlign(x1 + 0.6 * size / MY, ty, 2, 3, "%s", text);
    OliPopState();
}

void OliSchweissnahtBeschriftung(double x0, double y0, double x1, double y1, int kind, double h,
                                 const char *format, ...)
{
    char text[256];
    va_list ap;
    double xe, hs, ty;
    int n;

    va_start(ap, format);
    n = flaggenText(text, sizeof text, format, ap);
    va_end(ap);

    OliPushState();
    CFprintf(OFP, " 4 %d\n", 1);
    OliSetLinePatternTyp(0);
    CFprintf(OFP, " 13 %lf\n", h);
    // Each character takes 0.82 h, plus room for two more: 5 characters at h 0.4 give 7 · 0.328 ≈
    // 2.30 cm, i.e. 2.30 / MY.
    xe = x1 + h * 0.82 * (n + 2) / MY;
    flaggenLinien(x0, y0, x1, y1, xe);

    // hs carries the mirroring: a negative height puts both the text offset and the triangle below
    // the line.
    hs = MASSKETTE_TXT_SPIEGELN ? -h : h;
    ty = y1 + 0.2 * hs / MY;
    OliTextAlign(x1 + 0.1 * h / MY, ty, 2, 3, "%s", text);
    OliSetFillStyle(1);

    if (kind == 0) {
        /* Fillet-weld triangle behind the text. */
        double ax = x1 + 0.96 * h * n / MY;
        double tx[3] = {ax, ax + h / MY, ax};
        double tyy[3] = {ty, ty, ty + hs / MY};
        if (PFP)
            SetzeMusterPlan(0);
        if (FILLING_ON)
            OliPolyFill(3, tx, tyy);
        // Its outline is drawn even when filling is off.
        CFprintf(OFP, " 4 %d\n", 2);
        OliLine(tx[0], tyy[0], tx[1], tyy[1]);
        OliLine(tx[1], tyy[1], tx[2], tyy[2]);
        OliLine(tx[0], tyy[0], tx[2], tyy[2]);
    }
    OliPopState();
}
