/* polygon_form.cpp -- building and reshaping polygons: circle and rectangle
** polygons, bounding box, orientation, the part left of a line, scaling and
** widening about the centroid, parallel offsets and clean-ups.
**
** Most operations work in place; working copies come from the checking
** allocator and are released before returning.
*/
#include "geometrie.h"
#include "geometrie_intern.h"

#include <math.h>
#include <string.h>

/* ---- Orientation ---------------------------------------------------------- */

/* Makes the polygon positive (anticlockwise, bit 0 of 'positiv' set) or
** negative by reversing its point order; zero area leaves it unchanged. */
static void _PolygonDrehrichtung(int n, double *x, double *y, int positiv)
{
    if (n < 1)
        return;
    double A = 0;
    for (int i = 0; i < n; i++) {
        int j = i + 1 < n ? i + 1 : 0;
        A += 0.5 * (x[i] * y[j] - x[j] * y[i]);
    }
    if ((A < 0 && (positiv & 1)) || (A > 0 && !(positiv & 1))) {
        for (int i = 0, j = n - 1; i < j; i++, j--) {
            double t = x[i]; x[i] = x[j]; x[j] = t;
            t = y[i]; y[i] = y[j]; y[j] = t;
        }
    }
}

void MakePositivPolygon(int n, double *x, double *y)
{
    _PolygonDrehrichtung(n, x, y, 1);
}

void MakeNegativPolygon(int n, double *x, double *y)
{
    _PolygonDrehrichtung(n, x, y, 0);
}

void PolygonYTransformation(int n, const double *x, const double *y, double yRef, double *xo,
                            double *yo)
{
    for (int i = 0; i < n; i++) {
        xo[i] = x[i];
        yo[i] = yRef - y[i];
    }
    MakePositivPolygon(n, xo, yo);
}

/* ---- Construction ------------------------------------------------------------ */

int GetPolygonKreis(double r, double xm, double ym, int n, double *x, double *y)
{
    if (n == 1 || n == 2)
        return 1; /* no polygon of one or two points has the circle's area */
    double phi = GEO_2PI / n;
    double R = n > 0 ? r * sqrt(phi / sin(phi)) : 0;
    for (int i = 0; i < n; i++) {
        x[i] = xm + R * cos(i * phi);
        y[i] = ym + R * sin(i * phi);
    }
    return 0;
}

void GetPolygonRechteck(double b, double h, double xm, double ym, double *x, double *y)
{
    x[0] = xm - b / 2; y[0] = ym - h / 2;
    x[1] = xm + b / 2; y[1] = ym - h / 2;
    x[2] = xm + b / 2; y[2] = ym + h / 2;
    x[3] = xm - b / 2; y[3] = ym + h / 2;
}

int GetPolygonMinMax(int n, const double *x, const double *y, double *xmin, double *ymin,
                     double *xmax, double *ymax)
{
    *xmin = *ymin = 1e100;
    *xmax = *ymax = -1e100;
    for (int i = 0; i < n; i++) {
        if (x[i] < *xmin) *xmin = x[i];
        if (x[i] > *xmax) *xmax = x[i];
        if (y[i] < *ymin) *ymin = y[i];
        if (y[i] > *ymax) *ymax = y[i];
    }
    return 0;
}

/* ---- Part left of a line ------------------------------------------------------- */

int TeilPolygon(int n, const double *x, const double *y, const double *lx, const double *ly,
                int *anzahl, double **px, double **py)
{
    *anzahl = 0;
    if (n < 1)
        return 0;
    /* every vertex and one crossing per edge at most */
    *px = GeoArray(*px, 2 * n);
    *py = GeoArray(*py, 2 * n);

    double a = WinkelSteigungGerade(lx[0], ly[0], lx[1], ly[1]);
    double c = cos(a), s = sin(a);
    int nErg = 0, geschnitten = 0;
    for (int i = 0; i < n; i++) {
        int j = i + 1 < n ? i + 1 : 0;
        if (roundXY(c * (y[i] - ly[0]) - s * (x[i] - lx[0]), 4) > 0) {
            (*px)[nErg] = x[i];
            (*py)[nErg] = y[i];
            nErg++;
        }
        double ex[2] = { x[i], x[j] }, ey[2] = { y[i], y[j] };
        double sx, sy;
        if (SchnittpunktGeradeStrecke(&sx, &sy, lx, ly, ex, ey) == 1) {
            (*px)[nErg] = sx;
            (*py)[nErg] = sy;
            nErg++;
            geschnitten = 1;
        }
    }
    *anzahl = nErg;
    return geschnitten;
}

/* ---- Scaling and widening about the centroid ---------------------------------------- */

int PolygonZoom(int n, double *x, double *y, double f)
{
    double xs, ys;
    Polygon_Schwerpunkt(n, x, y, &xs, &ys);
    for (int i = 0; i < n; i++) {
        x[i] = (x[i] - xs) * f + xs;
        y[i] = (y[i] - ys) * f + ys;
    }
    return 0;
}

/* Moves a centroid-relative coordinate away from 0 by d; the second test sees
** the first one's result, so a negative d that would carry it across is undone. */
static double _Wegruecken(double v, double d)
{
    if (roundXY(v, 4) < 0)
        v -= d;
    if (roundXY(v, 4) > 0)
        v += d;
    return v;
}

int PolygonZoomDXDY(int n, double *x, double *y, double dx, double dy)
{
    double xs, ys;
    Polygon_Schwerpunkt(n, x, y, &xs, &ys);
    for (int i = 0; i < n; i++) {
        x[i] = _Wegruecken(x[i] - xs, dx) + xs;
        y[i] = _Wegruecken(y[i] - ys, dy) + ys;
    }
    return 0;
}

int PolygonZoomDL(int n, double *x, double *y, double dl)
{
    if (n < 1)
        return 0;
    double xs, ys;
    Polygon_Schwerpunkt(n, x, y, &xs, &ys);
    /* every vertex is computed from the unchanged polygon */
    double *kx = GeoArray(NULL, n), *ky = GeoArray(NULL, n);
    for (int i = 0; i < n; i++) {
        kx[i] = x[i] - xs;
        ky[i] = y[i] - ys;
    }
    for (int i = 0; i < n; i++) {
        int prev = i > 0 ? i - 1 : n - 1, next = i + 1 < n ? i + 1 : 0;
        double a1 = WinkelSteigungGerade(kx[prev], ky[prev], kx[i], ky[i]);
        double a2 = WinkelSteigungGerade(kx[next], ky[next], kx[i], ky[i]);
        double b = (a1 + a2) / 2;
        double dx = dl * cos(b), dy = dl * sin(b);
        /* of the two bisector directions take the one leading out of the polygon */
        if (PunktInPolygon(n, kx, ky, kx[i] + dx, ky[i] + dy) == 0) {
            x[i] = kx[i] + dx + xs;
            y[i] = ky[i] + dy + ys;
        } else {
            x[i] = kx[i] - dx + xs;
            y[i] = ky[i] - dy + ys;
        }
    }
    FREEN_(&kx);
    FREEN_(&ky);
    return 0;
}

/* ---- Parallel offset of a polyline -------------------------------------------------- */

/* The offset of the edge a -> b by d along its left normal; a zero-length
** edge moves by (d, 0), a d within the tolerance leaves it where it is. */
static void _KanteVersetzen(double ax, double ay, double bx, double by, double d, double *sx,
                            double *sy, double *ex, double *ey)
{
    double vx = 0, vy = 0;
    if (!GeoNull(d)) {
        double kx = bx - ax, ky = by - ay, l = sqrt(kx * kx + ky * ky);
        if (l > 0) {
            vx = -ky * d / l;
            vy = kx * d / l;
        } else {
            vx = d;
        }
    }
    *sx = ax + vx;
    *sy = ay + vy;
    *ex = bx + vx;
    *ey = by + vy;
}

/* Crossing of the lines 1-2 and 3-4, or the midpoint of (mx1, my1) and
** (mx2, my2) when they are parallel. */
static void _Stoss(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, double mx1, double my1, double mx2, double my2, double *x,
                   double *y)
{
    if (SchnittpunktGeradeGerade(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) {
        *x = (mx1 + mx2) / 2;
        *y = (my1 + my2) / 2;
    }
}

void ParallelverschiebungGeradenzug(double *x, double *y, int n, double d)
{
    int geschlossen = n > 0, nP = n < 0 ? -n : n;
    if (nP < 2)
        return;
    /* the input points, since the result overwrites them (any count) */
    double *qx = GeoArray(NULL, nP), *qy = GeoArray(NULL, nP);
    memcpy(qx, x, (size_t)nP * sizeof(double));
    memcpy(qy, y, (size_t)nP * sizeof(double));

    double sx, sy, ex, ey; /* the offset edge just done */
    _KanteVersetzen(qx[0], qy[0], qx[1], qy[1], d, &x[0], &y[0], &ex, &ey);
    x[1] = ex;
    y[1] = ey;
    if (nP > 2) {
        for (int k = 1; k <= nP - 2; k++) {
            double vorEx = ex, vorEy = ey; /* end of the offset edge k - 1 */
            _KanteVersetzen(qx[k], qy[k], qx[k + 1], qy[k + 1], d, &sx, &sy, &ex, &ey);
            _Stoss(x[k - 1], y[k - 1], vorEx, vorEy, sx, sy, ex, ey, vorEx, vorEy, sx, sy,
                   &x[k], &y[k]);
            x[k + 1] = ex;
            y[k + 1] = ey;
        }
        if (geschlossen) {
            double csx, csy, cex, cey; /* the offset closing edge C */
            _KanteVersetzen(qx[nP - 1], qy[nP - 1], qx[0], qy[0], d, &csx, &csy, &cex, &cey);
            _Stoss(csx, csy, cex, cey, x[0], y[0], x[1], y[1], x[0], y[0], cex, cey, &x[0],
                   &y[0]);
            double lx = x[nP - 1], ly = y[nP - 1];
            _Stoss(x[nP - 2], y[nP - 2], lx, ly, csx, csy, cex, cey, lx, ly, csx, csy,
                   &x[nP - 1], &y[nP - 1]);
        }
    }
    FREEN_(&qx);
    FREEN_(&qy);
}

/* ---- Clean-ups -------------------------------------------------------------------- */

/* Copies the points whose flag is set to the front of the arrays when at
** least one is set; returns their number. */
static int _Verdichten(int n, double *x, double *y, const double *qx, const double *qy,
                       const char *behalten)
{
    int nErg = 0;
    for (int i = 0; i < n; i++)
        nErg += behalten[i] ? 1 : 0;
    if (nErg == 0)
        return 0;
    for (int i = 0, k = 0; i < n; i++) {
        if (behalten[i]) {
            x[k] = qx[i];
            y[k] = qy[i];
            k++;
        }
    }
    return nErg;
}

/* Working copies of the points and a keep flag per point, filled by 'regel'
** from the copies; the kept points go to the front. */
static int _Ausduennen(int n, double *x, double *y,
                       int (*regel)(int n, const double *x, const double *y, int i))
{
    if (n < 1)
        return 0;
    double *qx = GeoArray(NULL, n), *qy = GeoArray(NULL, n);
    char *behalten = (char *)ReallocCheck_(NULL, (size_t)n);
    memcpy(qx, x, (size_t)n * sizeof(double));
    memcpy(qy, y, (size_t)n * sizeof(double));
    for (int i = 0; i < n; i++)
        behalten[i] = (char)regel(n, qx, qy, i);
    int nErg = _Verdichten(n, x, y, qx, qy, behalten);
    FREEN_(&qx);
    FREEN_(&qy);
    FREEN_(&behalten);
    return nErg;
}

/* Left turn or straight on at vertex i. */
static int _LinksOderGerade(int n, const double *x, const double *y, int i)
{
    int prev = i > 0 ? i - 1 : n - 1, next = i + 1 < n ? i + 1 : 0;
    return (x[i] - x[prev]) * (y[next] - y[i]) - (y[i] - y[prev]) * (x[next] - x[i]) >= 0;
}

/* Vertex i differs from its successor at 5 places. */
static int _NichtDoppelt(int n, const double *x, const double *y, int i)
{
    int next = i + 1 < n ? i + 1 : 0;
    return !(roundXY(fabs(x[i] - x[next]), 5) == 0 && roundXY(fabs(y[i] - y[next]), 5) == 0);
}

int MakePolygonKonvex(int n, double *x, double *y)
{
    return _Ausduennen(n, x, y, _LinksOderGerade);
}

int PolygonNulllinenRed(int n, double *x, double *y)
{
    return _Ausduennen(n, x, y, _NichtDoppelt);
}

int PolygonUeberschneidungCheck(int n, const double *x, const double *y, int closed)
{
    int nKanten = n < 1 ? 0 : (closed ? n : n - 1);
    int nKreuz = 0;
    for (int i = 0; i < nKanten; i++) {
        int i2 = i + 1 < n ? i + 1 : 0;
        for (int k = i + 1; k < nKanten; k++) {
            int k2 = k + 1 < n ? k + 1 : 0;
            double sx, sy;
            if (SchnittpunktGeradeGerade(x[i], y[i], x[i2], y[i2], x[k], y[k], x[k2], y[k2], &sx,
                                         &sy))
                continue; /* parallel, also overlapping */
            if (!GeoInBox(sx, sy, x[i], y[i], x[i2], y[i2], 5)
                || !GeoInBox(sx, sy, x[k], y[k], x[k2], y[k2], 5))
                continue;
            /* the shared vertex of neighbouring edges is no crossing */
            if (GeoGleich(sx, sy, x[i], y[i], 5) || GeoGleich(sx, sy, x[i2], y[i2], 5))
                continue;
            nKreuz++;
        }
    }
    return nKreuz;
}
