/* oli_lasten.cpp -- arrows and load symbols of the print-list drawings.
**
** One arrow figure serves every symbol: in its own frame the tip lies at the
** origin and the arrow points along +x; it is turned by the arrow's angle and
** moved to the tip. Loads negate their lengths when the block's y axis runs
** against the paper, so that they look the same on paper.
*/
#include "oli_lasten.h"

#include <math.h>
#include <string.h>

#include "geometrie.h"
#include "oli_grafik.h"
#include "oli_grafik_intern.h"
#include "zamconsole.h"

/* Points of the arrow figure. */
enum { P_SPITZE, P_ECKE1, P_ECKE2, P_ENDE, P_MITTE, P_TEXT, P_ANZAHL };

static const char *nichtNull(const char *text)
{
    return text ? text : "";
}

/* The arrow figure turned by angle and moved to the tip (x, y). */
static void pfeilFigur(double x, double y, double angle, double L, double h, double w,
                       double *px, double *py)
{
    px[P_SPITZE] = 0.0;     py[P_SPITZE] = 0.0;
    px[P_ECKE1] = -h;       py[P_ECKE1] = -w / 2.0;
    px[P_ECKE2] = -h;       py[P_ECKE2] = w / 2.0;
    px[P_ENDE] = -L;        py[P_ENDE] = 0.0;
    px[P_MITTE] = -h;       py[P_MITTE] = 0.0;
    px[P_TEXT] = -L - w;    py[P_TEXT] = 0.0;
    TransformXYR(px, py, P_ANZAHL, x, y, angle, 1.0);
}

/* Shaft and head of the figure in the head style. */
static void pfeilKopf(const double *px, const double *py, int style)
{
    switch (style) {
    case 0:
        OliLine(px[P_SPITZE], py[P_SPITZE], px[P_ENDE], py[P_ENDE]);
        OliLine(px[P_SPITZE], py[P_SPITZE], px[P_ECKE1], py[P_ECKE1]);
        OliLine(px[P_SPITZE], py[P_SPITZE], px[P_ECKE2], py[P_ECKE2]);
        break;
    case 1:
        OliLine(px[P_MITTE], py[P_MITTE], px[P_ENDE], py[P_ENDE]);
        OliPoly(3, px, py);
        break;
    case 2:
        OliSetFillStyle(55);
        OliLine(px[P_MITTE], py[P_MITTE], px[P_ENDE], py[P_ENDE]);
        if (FILLING_ON)
            OliPolyFill(3, px, py);
        break;
    default:
        break;
    }
}

/* Line class, solid pattern and filled heads of the load symbols. */
static void lastStil(void)
{
    CFprintf(OFP, " 4 %d\n", 2);
    OliSetLinePatternTyp(0);
    OliSetFillStyle(55);
}

/* ==== Arrows ============================================================= */

void OliPfeil(double x, double y, double angle, double L, double h, double w, int style)
{
    double px[P_ANZAHL], py[P_ANZAHL];

    OliPushState();
    pfeilFigur(x, y, angle, L, h, w, px, py);
    pfeilKopf(px, py, style);
    OliPopState();
}

void OliPfeilTxt(double x, double y, double angle, double L, double h, double w, int style,
                 double textsize, const char *text)
{
    double px[P_ANZAHL], py[P_ANZAHL];
    int vertikal, horizontal;

    OliPushState();
    angle = OliWinkelAnheben(angle, 0.0);
    pfeilFigur(x, y, angle, L, h, w, px, py);
    pfeilKopf(px, py, style);
    CFprintf(OFP, " 13 %lf\n", textsize);
    CFprintf(OFP, " 8 %d\n", 6);
    OLIALPHATEXT = 0.0;

    /* The text lies beyond the tail, on the side the arrow comes from. */
    if (angle >= OLI_PI / 4.0 && angle < 3.0 * OLI_PI / 4.0) {
        vertikal = 2;
        horizontal = 4;
    } else if (angle >= 3.0 * OLI_PI / 4.0 && angle < 5.0 * OLI_PI / 4.0) {
        vertikal = 4;
        horizontal = 3;
    } else if (angle >= 5.0 * OLI_PI / 4.0 && angle < 7.0 * OLI_PI / 4.0) {
        vertikal = 0;
        horizontal = 4;
    } else {
        vertikal = 4;
        horizontal = 1;
    }
    OliTextAlign(px[P_TEXT], py[P_TEXT], vertikal, horizontal, "%s", nichtNull(text));
    OliPopState();
}

void OliPfeil2(double x1, double y1, double x2, double y2, double h, double w, int style)
{
    double px[P_ANZAHL], py[P_ANZAHL];
    double L = hypot(x2 - x1, y2 - y1);

    OliPushState();
    pfeilFigur(x1, y1, atan2(y2 - y1, x2 - x1) + OLI_PI, L, h, w, px, py);
    pfeilKopf(px, py, style);
    OliPopState();
}

void OliMomentTxt(double x, double y, double r, double a0, double a1, double L, double w,
                  int style, double textsize, const char *text)
{
    double c = cos(a1), s = sin(a1);

    OliPushState();
    OliKreisAusschnitt(x, y, 2.0 * fabs(r), a0 * 180.0 / OLI_PI, (a1 - a0) * 180.0 / OLI_PI);
    /* The head's base sits on the arc's end and it points along the tangent. */
    OliPfeilTxt(x + r * c + L * cos(a1 + OLI_PI / 2.0), y + r * s + L * sin(a1 + OLI_PI / 2.0),
                a1 + OLI_PI / 2.0, L, L, w, style, textsize, text);
    OliPopState();
}

/* ==== Point loads ======================================================== */

/* Shaft, head and label of a point load; horizontal 0 draws the vertical one. */
static void punktlast(double x, double y, double L, const char *text, int horizontal)
{
    double l, hx[3], hy[3];

    OliPushState();
    if (YRICHTUNG == 2)
        L = -L;
    l = 0.15 * L;
    lastStil();
    hx[0] = x;
    hy[0] = y;
    if (horizontal) {
        OliLine(x + l, y, x + L, y);
        hx[1] = x + l;  hy[1] = y + l / 2.0;
        hx[2] = x + l;  hy[2] = y - l / 2.0;
    } else {
        OliLine(x, y + l, x, y + L);
        hx[1] = x + l / 2.0;  hy[1] = y + l;
        hx[2] = x - l / 2.0;  hy[2] = y + l;
    }
    if (FILLING_ON)
        OliPolyFill(3, hx, hy);
    CFprintf(OFP, " 13 %lf\n", 0.22);
    CFprintf(OFP, " 8 %d\n", 6);
    if (horizontal)
        OliTextAlign(x + L + 1.5 * l, y, 2, 4, "%s", nichtNull(text));
    else
        OliTextAlign(x, y + L + 1.5 * l, 4, 4, "%s", nichtNull(text));
    OliPopState();
}

void OliVertikallast(double x, double y, double L, const char *text)
{
    punktlast(x, y, L, text, 0);
}

void OliHorizontallast(double x, double y, double L, const char *text)
{
    punktlast(x, y, L, text, 1);
}

/* ==== Line and trapezoidal loads ========================================= */

/* One arrow of a row, pointing down in world y with its tail q above the tip,
** bracketed by its own state save and restore. */
static void reihenPfeil(double x, double y, double q, double h, double angle, double textsize,
                        int mitText)
{
    double px[P_ANZAHL], py[P_ANZAHL];

    OliPushState();
    pfeilFigur(x, y, angle, q, h, h, px, py);
    OliSetFillStyle(55);
    OliLine(px[P_MITTE], py[P_MITTE], px[P_ENDE], py[P_ENDE]);
    if (FILLING_ON)
        OliPolyFill(3, px, py);
    if (mitText) {
        CFprintf(OFP, " 13 %lf\n", textsize);
        CFprintf(OFP, " 8 %d\n", 6);
        OLIALPHATEXT = 0.0;
        OliTextAlign(px[P_TEXT], py[P_TEXT], 0, 4, "%s", "");
    }
    OliPopState();
}

/* The label in a blank box centred on (cx, cy), over the arrows behind it. */
static void lastText(double cx, double cy, double textsize, const char *text)
{
    double H = 1.3 * textsize / MMAX;
    double W = (double)strlen(text) * textsize / MMAX * 0.75;

    OliSetFillStyle(0);
    OliRechteckFill(cx - W / 2.0, cy - H / 2.0, cx + W / 2.0, cy + H / 2.0);
    OLIALPHATEXT = 0.0;
    OliTextZentriert(cx, cy, text);
}

void Oli_LinienlastV(double x1, double y1, double x2, double y2, double L, double textsize,
                     const char *text)
{
    double dx = x2 - x1, dy = y2 - y1;
    double sx, sy, l;
    int k, n, i;

    if (fabs(dx) < 1e-5)
        return;
    text = nichtNull(text);
    /* About one arrow every 0.2 cm on paper, three at least. */
    k = (int)(dx / (0.2 / MMAX) + 0.0001);
    n = k < 2 ? 3 : k + 1;
    sx = dx / (n - 1);
    sy = dy / (n - 1);

    OliPushState();
    if (YRICHTUNG == 2)
        L = -L;
    lastStil();
    CFprintf(OFP, " 13 %lf\n", textsize);
    CFprintf(OFP, " 8 %d\n", 6);
    l = 0.15 * L;
    for (i = 0; i < n; i++)
        reihenPfeil(x1 + i * sx, y1 + i * sy, L, l, 3.0 * OLI_PI / 2.0, textsize, 1);
    OliLine(x1, y1, x2, y2);
    OliLine(x1, y1 + L, x2, y2 + L);
    lastText((x1 + x2) / 2.0, (y1 + y2 + L) / 2.0, textsize, text);
    OliPopState();
}

void Oli_LastTrapezG(double x1, double y1, double x2, double y2, double q1, double q2,
                     double textsize, const char *text)
{
    double dx = x2 - x1, dy = y2 - y1;
    double sx, sy, dq, q;
    int n, i;

    if (fabs(dx) < 1e-5)
        return;
    text = nichtNull(text);
    n = (int)(dx / (0.2 / MMAX) + 0.0001);
    if (n < 2)
        n = 2;
    sx = dx / n;
    sy = dy / n;

    OliPushState();
    if (YRICHTUNG == 2) {
        q1 = -q1;
        q2 = -q2;
    }
    dq = (q2 - q1) / n;
    lastStil();
    CFprintf(OFP, " 13 %lf\n", textsize);
    CFprintf(OFP, " 8 %d\n", 6);
    for (i = 0; i <= n; i++) {
        q = q1 + i * dq;
        reihenPfeil(x1 + i * sx, y1 + i * sy, q, 0.15 * q, -OLI_PI / 2.0, textsize, 0);
    }
    OliLine(x1, y1, x2, y2);
    OliLine(x1, y1 + q1, x2, y2 + q2);
    /* The label stands at the height one step beyond the last arrow. */
    q = q1 + (n + 1) * dq;
    lastText((x1 + x2) / 2.0, (y1 + y2 + q) / 2.0, textsize, text);
    OliPopState();
}

void Oli_LastTrapezW(double x1, double y1, double x2, double y2, double q1, double q2)
{
    double Ls = hypot(x2 - x1, y2 - y1);
    double s, th, S, C;
    int n, i;

    /* A line shorter than one interval gets one interval over its length. */
    n = (int)(Ls / 200.0);
    if (n < 1)
        n = 1;
    s = Ls / n;
    th = atan2(-(y2 - y1), x2 - x1);
    S = sin(th);
    C = cos(th);

    OliLine(x1, -y1, x2, -y2);
    OliLine(x1 - q1 * S, -(y1 - q1 * C), x2 - q2 * S, -(y2 - q2 * C));
    for (i = 0; i <= n; i++) {
        double bx = x1 + i * s * C, by = y1 - i * s * S;
        double q = q1 - i * (q1 - q2) / n;
        double tx = bx - q * S, ty = by - q * C;
        double px[P_ANZAHL], py[P_ANZAHL];

        OliPushState();
        pfeilFigur(bx, -by, atan2(by - ty, tx - bx) + OLI_PI, hypot(bx - tx, by - ty), 0.35 * q,
                   0.2 * s, px, py);
        pfeilKopf(px, py, 0);
        OliPopState();
    }
}
