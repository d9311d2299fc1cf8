/* va_zeichnen.cpp -- sketches in model coordinates in the current view area.
**
** DLINE here is the line flag of this layer (static); the pixel layer's line
** width of the same name is a different variable.
*/
#include "va_zeichnen.h"
#include "va_intern.h"
#include "va_text.h"

#include "geometrie.h"
#include "rivivizave.h"
#include "scview.h"
#include "zamalloc.h"

#include <cmath>

/* ---------------------------------------------------------------------------
** Transform
** ------------------------------------------------------------------------- */

static double VADX = 0.0;     /* pixel offsets subtracted after scaling */
static double VADY = 0.0;
static double VAALPHA = 0.0;  /* rotation in radians */
static double VAM = 1.0;      /* pixels per model unit */
static int DLINE = 1;         /* lines are added only while 1 */

void VA_ZEICHNEN_Reset_State(void)
{
    VADX = VADY = VAALPHA = 0.0;
    VAM = 1.0;
    DLINE = 1;
}

void VA_TransformParamSet(double dx, double dy, double alpha, double scale)
{
    VADX = dx;
    VADY = dy;
    VAALPHA = alpha;
    VAM = scale;
}

double VA_Mastab(void)
{
    return VAM;
}

void VA_Transform(double *x, double *y)
{
    double X = *x * VAM - VADX, Y = *y * VAM - VADY;
    double c = cos(VAALPHA), s = sin(VAALPHA);
    *x = c * X + s * Y;
    *y = -s * X + c * Y;
}

void VA_TransformR(double *x, double *y)
{
    double c = cos(VAALPHA), s = sin(VAALPHA);
    double X = c * *x - s * *y, Y = s * *x + c * *y;
    *x = (X + VADX) / VAM;
    *y = (Y + VADY) / VAM;
}

double VA_DotLenGet(double x1, double y1, double x2, double y2)
{
    VA_Transform(&x1, &y1);
    VA_Transform(&x2, &y2);
    return hypot(x2 - x1, y2 - y1);
}

void VA_LinieDSet(int flag)
{
    DLINE = flag;
}

/* The model point as rounded area pixels. */
static void pixel(double x, double y, int *px, int *py)
{
    VA_Transform(&x, &y);
    *px = VA_Runden(x);
    *py = VA_Runden(y);
}

/* A line element between two model points, whatever the line flag. */
static void linie(double x1, double y1, double x2, double y2)
{
    int a, b, c, d;
    pixel(x1, y1, &a, &b);
    pixel(x2, y2, &c, &d);
    Add_Line_to_Scrollable_View_Area(VA_GetArea(), a, b, c, d, VA_GetFgc());
}

/* ---------------------------------------------------------------------------
** Shapes
** ------------------------------------------------------------------------- */

void VA_Linie(double x1, double y1, double x2, double y2)
{
    if (DLINE == 1)
        linie(x1, y1, x2, y2);
}

void VA_Rechteck(double x1, double y1, double x2, double y2)
{
    VA_Linie(x1, y1, x2, y1);
    VA_Linie(x2, y1, x2, y2);
    VA_Linie(x2, y2, x1, y2);
    VA_Linie(x1, y2, x1, y1);
}

void VA_RechteckFill(double x1, double y1, double x2, double y2)
{
    int a, b, c, d;
    pixel(x1, y1, &a, &b);
    pixel(x2, y2, &c, &d);
    Add_Rectangle_to_Scrollable_View_Area(VA_GetArea(), a, b, c, d, VA_GetBgc());
}

/* Point at angle k * 5 degrees from phi0 on the circle. */
static void kreisPunkt(double xm, double ym, double r, double phi, double *x, double *y)
{
    *x = xm + r * cos(phi);
    *y = ym + r * sin(phi);
}

void VA_Kreis(double xm, double ym, double r)
{
    const double step = M_PI / 36.0;
    double x0, y0, xa, ya;
    kreisPunkt(xm, ym, r, 0.0, &x0, &y0);
    xa = x0;
    ya = y0;
    for (int k = 1; k < 72; k++) {
        double x, y;
        kreisPunkt(xm, ym, r, k * step, &x, &y);
        VA_Linie(xa, ya, x, y);
        xa = x;
        ya = y;
    }
    VA_Linie(xa, ya, x0, y0);
}

void VA_KreisAbschnitt(double xm, double ym, double r, double phi1, double phi2)
{
    if (phi1 >= phi2)
        return;
    const double step = M_PI / 36.0;
    double x0, y0, xa, ya;
    kreisPunkt(xm, ym, r, phi1, &x0, &y0);
    xa = x0;
    ya = y0;
    int n = 1;
    /* Counting the steps keeps the angles free of summed rounding errors. */
    for (int k = 1; k < 72 && phi1 + k * step < phi2; k++, n++) {
        double x, y;
        kreisPunkt(xm, ym, r, phi1 + k * step, &x, &y);
        VA_Linie(xa, ya, x, y);
        xa = x;
        ya = y;
    }
    if (n == 72)
        VA_Linie(xa, ya, x0, y0);
}

void VA_Poly(int n, const double *x, const double *y)
{
    if (n < 1 || !x || !y)
        return;
    for (int i = 0; i + 1 < n; i++)
        VA_Linie(x[i], y[i], x[i + 1], y[i + 1]);
    VA_Linie(x[n - 1], y[n - 1], x[0], y[0]);
}

void VA_KreisFill(double xm, double ym, double r)
{
    double d = r < 10.0 ? M_PI / 32.0 : r < 100.0 ? M_PI / 64.0 : M_PI / 128.0;
    for (int k = 0;; k++) {
        double phi = k * d;
        VA_RechteckFill(xm + r * sin(phi), ym + r * cos(phi), xm - r * sin(phi), ym - r * cos(phi));
        if (phi + 2.0 * d >= M_PI / 2.0)
            break;
    }
}

/* ---------------------------------------------------------------------------
** Filled polygons
** ------------------------------------------------------------------------- */

/* The points of one filled polygon, owned by its view-area element. */
typedef struct VA_POLYFILL {
    int nki;      /* number of points */
    int farbe;    /* fill colour, the background colour when added */
    int *xi;      /* area pixels */
    int *yi;
} VA_POLYFILL;

static void polyFillFrei(void *user)
{
    VA_POLYFILL *p = (VA_POLYFILL *)user;
    if (!p)
        return;
    FREEN_(&p->xi);
    FREEN_(&p->yi);
    FREEN_(&p);
}

/* Draw callback: the stored points shifted by the element's screen corner;
** the stored points stay as they are. */
static void polyFillZeichnen(int x1, int y1, int x2, int y2, void *user)
{
    const VA_POLYFILL *p = (const VA_POLYFILL *)user;
    if (!p || p->nki < 1)
        return;
    int *xs = (int *)ReallocCheck_(nullptr, (size_t)p->nki * sizeof(int));
    int *ys = (int *)ReallocCheck_(nullptr, (size_t)p->nki * sizeof(int));
    for (int i = 0; i < p->nki; i++) {
        xs[i] = p->xi[i] + x1;
        ys[i] = p->yi[i] + y1;
    }
    pxFgc(p->farbe);
    pxFill(p->nki, xs, ys);
    pxLine(x1, y1, x2, y2);
    FREEN_(&xs);
    FREEN_(&ys);
}

void VA_PolyFill(int n, const double *x, const double *y)
{
    if (n < 1 || !x || !y || VA_GetArea() < 0)
        return;
    VA_POLYFILL *p = (VA_POLYFILL *)ReallocCheck_(nullptr, sizeof(VA_POLYFILL));
    p->nki = n;
    p->farbe = VA_GetBgc();
    p->xi = (int *)ReallocCheck_(nullptr, (size_t)n * sizeof(int));
    p->yi = (int *)ReallocCheck_(nullptr, (size_t)n * sizeof(int));
    int mx = 0, my = 0;
    for (int i = 0; i < n; i++) {
        pixel(x[i], y[i], &p->xi[i], &p->yi[i]);
        if (p->xi[i] < mx)
            mx = p->xi[i];
        if (p->yi[i] < my)
            my = p->yi[i];
    }
    Add_DrawFunc_to_Scrollable_View_Area(VA_GetArea(), 0, 0, mx, my, p, polyFillZeichnen);
    VA_EigentumAnLetztes(VA_GetArea(), SCVIEW_DRAWFUNC, p, polyFillFrei);
}

/* ---------------------------------------------------------------------------
** Dimension lines
** ------------------------------------------------------------------------- */

void VA_Masslinie(int mode, double x1, double y1, double x2, double y2, double offset)
{
    if (mode == 1 || mode == 0 || mode == 3) {
        /* Pixel coordinates of the mode, the partner coordinate taken as 0. */
        double ax = mode == 0 ? 0.0 : x1, ay = mode == 1 ? 0.0 : y1;
        double bx = mode == 0 ? 0.0 : x2, by = mode == 1 ? 0.0 : y2;
        VA_TransformR(&ax, &ay);
        VA_TransformR(&bx, &by);
        if (mode != 0) {
            x1 = ax;
            x2 = bx;
        }
        if (mode != 1) {
            y1 = ay;
            y2 = by;
        }
    }
    double d = 5.0 / VAM, o = offset / VAM;
    double w = WinkelSteigungGerade(x1, y1, x2, y2);
    /* Into the line's frame: a along the line, c across it. */
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    TransformXYL(px, py, 2, 0.0, 0.0, w, 1.0);
    double s = px[1] >= px[0] ? d : -d;
    double lx[6] = {px[0] - s, px[1] + s, px[0], px[0], px[1], px[1]};
    double ly[6] = {py[0], py[1], py[0] - d, py[0] + o, py[1] - d, py[1] + o};
    TransformXYL(lx, ly, 6, 0.0, 0.0, -w, 1.0);
    for (int i = 0; i < 6; i += 2)
        linie(lx[i], ly[i], lx[i + 1], ly[i + 1]);
}
