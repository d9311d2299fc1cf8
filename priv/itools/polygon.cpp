/* polygon.cpp -- a polygon against another figure: crossings with a circle,
** a line, a segment and a second polygon, the point-in-polygon test, the
** length of one boundary inside another and the raster estimate of a common area.
**
** A polygon's edges run from point i to point i + 1; a closed switch adds the
** edge from the last point to point 0.
*/
#include "geometrie.h"
#include "geometrie_intern.h"

#include <math.h>

/* ---- Internals -------------------------------------------------------------- */

/* Number of edges of a polygon of n points. */
static int _AnzahlKanten(int n, int closed)
{
    if (n < 1)
        return 0;
    return closed ? n : n - 1;
}

/* The crossing of the edge from point i to point j with the line y = m x + b,
** or with the vertical line x = xs when senk is set. Returns 0 when the two
** are parallel (both vertical, or slopes equal within 1e-5), else 1 with the
** point in (*sx, *sy). */
static int _KanteGerade(const double *x, const double *y, int i, int j, int senk, double m,
                        double b, double xs, double *sx, double *sy)
{
    if (GeoNull(x[j] - x[i])) {
        if (senk)
            return 0;
        *sx = x[i];
        *sy = m * x[i] + b;
        return 1;
    }
    double me = (y[j] - y[i]) / (x[j] - x[i]);
    if (GeoNull(me - m))
        return 0;
    double be = y[i] - x[i] * me;
    *sx = senk ? xs : (b - be) / (me - m);
    *sy = be + *sx * me;
    return 1;
}

/* Gives the grown result arrays exactly n entries, or releases them (null)
** when nothing was found. */
static void _ErgebnisFestlegen(double **px, double **py, int n)
{
    if (n > 0) {
        *px = GeoArray(*px, n);
        *py = GeoArray(*py, n);
    } else {
        FREEN_(px);
        FREEN_(py);
    }
}

/* ---- Polygon and circle ----------------------------------------------------- */

/* Crossings of the open polyline with the circle into px, py; stops after the
** edge that reaches 'grenze' points (0: no limit). */
static int _PolygonKreis(int n, const double *x, const double *y, double xm, double ym,
                         double r, double *px, double *py, int grenze)
{
    int nErg = 0;
    for (int i = 1; i < n; i++) {
        double kx[2], ky[2];
        if (SchnittpunktKreisGerade(xm, ym, r, x + i - 1, y + i - 1, kx, ky) == 2) {
            for (int k = 0; k < 2; k++) {
                if (GeoInBox(kx[k], ky[k], x[i - 1], y[i - 1], x[i], y[i], 5)) {
                    px[nErg] = kx[k];
                    py[nErg] = ky[k];
                    nErg++;
                }
            }
        }
        if (grenze > 0 && nErg >= grenze)
            break;
    }
    return nErg;
}

int SchnittpunktPolygonKreis(int n, const double *x, const double *y, double xm, double ym,
                             double r, double **px, double **py)
{
    int nErg = 0;
    if (n >= 2) {
        *px = GeoArray(*px, 2 * (n - 1));
        *py = GeoArray(*py, 2 * (n - 1));
        nErg = _PolygonKreis(n, x, y, xm, ym, r, *px, *py, 0);
    }
    _ErgebnisFestlegen(px, py, nErg);
    return nErg;
}

int SchnittpunktPolygonKreis10(int n, const double *x, const double *y, double xm, double ym,
                               double r, double *px, double *py)
{
    return _PolygonKreis(n, x, y, xm, ym, r, px, py, 10);
}

/* ---- Polygon and line --------------------------------------------------------- */

/* Crossings of the edges with the line; a point equal at 'stellen' places to
** the last one collected is dropped; stops at 'grenze' points (0: no limit). */
static int _PolygonGerade(int n, const double *x, const double *y, int closed,
                          const double *lx, const double *ly, double *px, double *py,
                          int stellen, int grenze)
{
    int nErg = 0, nKanten = _AnzahlKanten(n, closed);
    for (int i = 0; i < nKanten; i++) {
        int j = i + 1 < n ? i + 1 : 0;
        double ex[2] = { x[i], x[j] }, ey[2] = { y[i], y[j] };
        double sx, sy;
        if (SchnittpunktGeradeStrecke(&sx, &sy, lx, ly, ex, ey) != 1)
            continue; /* misses the edge, or parallel (also lying on the line) */
        if (nErg > 0 && GeoGleich(sx, sy, px[nErg - 1], py[nErg - 1], stellen))
            continue;
        px[nErg] = sx;
        py[nErg] = sy;
        nErg++;
        if (grenze > 0 && nErg >= grenze)
            break;
    }
    return nErg;
}

int SchnittpunktPolygonGerade(int n, const double *x, const double *y, int closed,
                              const double *lx, const double *ly, double **px, double **py)
{
    int nErg = 0, nKanten = _AnzahlKanten(n, closed);
    if (nKanten > 0) {
        *px = GeoArray(*px, nKanten);
        *py = GeoArray(*py, nKanten);
        nErg = _PolygonGerade(n, x, y, closed, lx, ly, *px, *py, 6, 0);
    }
    _ErgebnisFestlegen(px, py, nErg);
    return nErg;
}

int SchnittpunktPolygonGerade10(int n, const double *x, const double *y, int closed,
                                const double *lx, const double *ly, double *px, double *py)
{
    return _PolygonGerade(n, x, y, closed, lx, ly, px, py, 5, 10);
}

/* ---- Polygon and segment -------------------------------------------------------- */

/* Crossings of the edges with the segment, in edge order; stops at 'grenze'
** points (0: no limit). */
static int _PolygonStrecke(int n, const double *x, const double *y, int closed, double sx1,
                           double sy1, double sx2, double sy2, double *px, double *py,
                           int grenze)
{
    int senkS = GeoNull(sx2 - sx1);
    double ms = senkS ? GEO_STEIL : (sy2 - sy1) / (sx2 - sx1);
    double bs = sy1 - ms * sx1;
    int nErg = 0, nKanten = _AnzahlKanten(n, closed);
    for (int i = 0; i < nKanten; i++) {
        int j = i + 1 < n ? i + 1 : 0;
        double kx, ky;
        if (!_KanteGerade(x, y, i, j, senkS, ms, bs, sx1, &kx, &ky))
            continue;
        if (GeoInBox(kx, ky, x[i], y[i], x[j], y[j], 5)
            && GeoInBox(kx, ky, sx1, sy1, sx2, sy2, 5)) {
            px[nErg] = kx;
            py[nErg] = ky;
            nErg++;
            if (grenze > 0 && nErg >= grenze)
                break;
        }
    }
    return nErg;
}

int SchnittpunktPolygonStrecke(int n, const double *x, const double *y, int closed, double sx1,
                               double sy1, double sx2, double sy2, double **px, double **py)
{
    int nErg = 0, nKanten = _AnzahlKanten(n, closed);
    if (nKanten > 0) {
        *px = GeoArray(*px, nKanten);
        *py = GeoArray(*py, nKanten);
        nErg = _PolygonStrecke(n, x, y, closed, sx1, sy1, sx2, sy2, *px, *py, 0);
        /* a crossing at point 0 comes once from the first and once from the closing edge */
        if (closed && nErg > 1 && (*px)[nErg - 1] == (*px)[0] && (*py)[nErg - 1] == (*py)[0])
            nErg--;
    }
    _ErgebnisFestlegen(px, py, nErg);
    return nErg;
}

int SchnittpunktPolygonStrecke10(int n, const double *x, const double *y, int closed,
                                 double sx1, double sy1, double sx2, double sy2, double *px,
                                 double *py)
{
    return _PolygonStrecke(n, x, y, closed, sx1, sy1, sx2, sy2, px, py, 10);
}

/* ---- Polygon and polygon ---------------------------------------------------------- */

int SchnittpunktPolygonPolygon(int n1, const double *x1, const double *y1, int closed1, int n2,
                               const double *x2, const double *y2, int closed2, double **px,
                               double **py)
{
    double *wx = NULL, *wy = NULL;
    int nErg = 0, nPlatz = 0, nKanten = _AnzahlKanten(n1, closed1);
    for (int i = 0; i < nKanten; i++) {
        int j = i + 1 < n1 ? i + 1 : 0;
        int k = SchnittpunktPolygonStrecke(n2, x2, y2, closed2, x1[i], y1[i], x1[j], y1[j], &wx,
                                           &wy);
        if (k == 0)
            continue;
        if (nErg + k > nPlatz) {
            nPlatz = 2 * (nErg + k);
            *px = GeoArray(*px, nPlatz);
            *py = GeoArray(*py, nPlatz);
        }
        for (int m = 0; m < k; m++) {
            /* the shared end point of two edges of polygon 1 comes from both */
            if (m == 0 && nErg > 0 && wx[0] == (*px)[nErg - 1] && wy[0] == (*py)[nErg - 1])
                continue;
            (*px)[nErg] = wx[m];
            (*py)[nErg] = wy[m];
            nErg++;
        }
    }
    FREEN_(&wx);
    FREEN_(&wy);
    _ErgebnisFestlegen(px, py, nErg);
    return nErg;
}

/* ---- Point in polygon ----------------------------------------------------------------
** A ray is cast from the point towards a far point F to the upper right of
** the polygon and its crossings with the edges are counted. When the ray's
** line runs exactly through a vertex the count would be ambiguous, so F is
** moved (Fy doubled) and the count starts again. */

#define PIP_NEUSTART  (-1)
/* Restarts before the half-open rule decides; each restart turns the ray to a
** new direction, so a polygon needs this many vertices lined up on the
** successive rays through the point to exhaust them. */
#define PIP_MAX_NEUSTARTS 32

/* One ray from P towards F: 0, 1, 2 as PunktInPolygon, or PIP_NEUSTART when
** the ray's line hits a vertex. */
static int _PipStrahl(int n, const double *x, const double *y, double px, double py, double fx,
                      double fy)
{
    int senk = GeoNull(px - fx);
    double m = senk ? GEO_STEIL : (fy - py) * (1 / (fx - px));
    double b = py - px * m;
    int nKreuz = 0;
    for (int i = 0; i < n; i++) {
        int j = i + 1 < n ? i + 1 : 0;
        double sx, sy;
        if (!_KanteGerade(x, y, i, j, senk, m, b, px, &sx, &sy))
            continue;
        if ((sx == x[i] && sy == y[i]) || (sx == x[j] && sy == y[j])) {
            if (sx == px && sy == py)
                return 2;
            return PIP_NEUSTART;
        }
        int inBox = ((x[i] <= sx && sx <= x[j]) || (x[j] <= sx && sx <= x[i]))
                 && ((y[i] <= sy && sy <= y[j]) || (y[j] <= sy && sy <= y[i]));
        if (inBox) {
            if (AbstandPunktGerade(px, py, x[i], y[i], x[j], y[j]) < 1e-5)
                return 2;
            if (sy >= py && sx >= px)
                nKreuz++;
        }
    }
    return nKreuz % 2;
}

/* The last resort when every ray met a vertex: the boundary within 1e-5,
** then a horizontal ray to the right whose crossings count each edge
** half-open (one end above, one not), so a vertex on the ray counts once or
** not at all and no restart is needed. */
static int _PipHalboffen(int n, const double *x, const double *y, double px, double py)
{
    int innen = 0;
    for (int i = 0; i < n; i++) {
        int j = i + 1 < n ? i + 1 : 0;
        double ex = x[j] - x[i], ey = y[j] - y[i], l2 = ex * ex + ey * ey;
        double t = l2 > 0 ? ((px - x[i]) * ex + (py - y[i]) * ey) / l2 : 0;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        double dx = px - (x[i] + t * ex), dy = py - (y[i] + t * ey);
        if (sqrt(dx * dx + dy * dy) < 1e-5)
            return 2;
        if ((y[i] > py) != (y[j] > py)) {
            double sx = x[i] + (py - y[i]) * ex / ey;
            if (sx > px)
                innen = !innen;
        }
    }
    return innen;
}

int PunktInPolygon(int n, const double *x, const double *y, double px, double py)
{
    if (n < 1)
        return 0;
    double xmax = x[MinMax(n, x, 1)], ymax = y[MinMax(n, y, 1)];
    double fx = xmax > 1 ? 2 * xmax : 1;
    double fy = ymax > 1 ? 2 * ymax : 1;

    for (int nNeu = 0; nNeu < PIP_MAX_NEUSTARTS; nNeu++) {
        int r = _PipStrahl(n, x, y, px, py, fx, fy);
        if (r != PIP_NEUSTART)
            return r;
        fy *= 2;
        /* A vertical ray stays vertical however far F moves up and would hit
        ** the same vertex for ever: tilt it to the right, about 45 degrees. */
        if (GeoNull(px - fx)) {
            double dy = fabs(fy - py);
            fx = px + (dy > 1 ? dy : 1);
        }
    }
    return _PipHalboffen(n, x, y, px, py);
}

/* ---- Inside length ---------------------------------------------------------------- */

/* Orders the k crossings of an edge by their distance from its start (ax, ay). */
static void _SortiereLaengs(int k, double *sx, double *sy, double ax, double ay)
{
    for (int i = 1; i < k; i++) {
        double tx = sx[i], ty = sy[i];
        double d = (tx - ax) * (tx - ax) + (ty - ay) * (ty - ay);
        int j = i - 1;
        while (j >= 0 && (sx[j] - ax) * (sx[j] - ax) + (sy[j] - ay) * (sy[j] - ay) > d) {
            sx[j + 1] = sx[j];
            sy[j + 1] = sy[j];
            j--;
        }
        sx[j + 1] = tx;
        sy[j + 1] = ty;
    }
}

static double _Abstand(double x1, double y1, double x2, double y2)
{
    return sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

/* Adds the length of the piece a-b when its midpoint lies inside or on
** polygon 2. */
static double _StueckInnen(int n2, const double *x2, const double *y2, double ax, double ay,
                           double bx, double by)
{
    double l = _Abstand(ax, ay, bx, by);
    if (l == 0 || PunktInPolygon(n2, x2, y2, (ax + bx) / 2, (ay + by) / 2) == 0)
        return 0;
    return l;
}

double LaengePolygon1inPolygon2(int n1, const double *x1, const double *y1, int n2,
                                const double *x2, const double *y2)
{
    if (n1 < 1)
        return 0;
    double *sx = NULL, *sy = NULL;
    double prevX = x1[n1 - 1], prevY = y1[n1 - 1], laenge = 0;
    int prevIn = PunktInPolygon(n2, x2, y2, prevX, prevY);

    for (int i = 0; i < n1; i++) {
        int curIn = PunktInPolygon(n2, x2, y2, x1[i], y1[i]);
        int k = SchnittpunktPolygonStrecke(n2, x2, y2, 1, prevX, prevY, x1[i], y1[i], &sx, &sy);
        if (k == 0) {
            if (prevIn && curIn)
                laenge += _Abstand(prevX, prevY, x1[i], y1[i]);
        } else {
            /* The crossings come in polygon 2's edge order: sort them along
            ** the edge. Each piece between neighbouring points is then wholly
            ** inside or outside; its midpoint decides, which also holds where
            ** a crossing is listed twice (a vertex of polygon 2) or the piece
            ** runs along polygon 2's boundary. */
            _SortiereLaengs(k, sx, sy, prevX, prevY);
            laenge += _StueckInnen(n2, x2, y2, prevX, prevY, sx[0], sy[0]);
            for (int j = 1; j < k; j++)
                laenge += _StueckInnen(n2, x2, y2, sx[j - 1], sy[j - 1], sx[j], sy[j]);
            laenge += _StueckInnen(n2, x2, y2, sx[k - 1], sy[k - 1], x1[i], y1[i]);
        }
        prevX = x1[i];
        prevY = y1[i];
        prevIn = curIn;
    }
    FREEN_(&sx);
    FREEN_(&sy);
    return laenge;
}

/* ---- Common area ------------------------------------------------------------------- */

int SchnittflaechePolygonPolygon2(int n1, const double *x1, const double *y1, int n2,
                                  const double *x2, const double *y2, double *flaeche,
                                  double *breite, double *hoehe)
{
    double xmin = 1e100, xmax = -1e100, ymin = 1e100, ymax = -1e100;
    for (int i = 0; i < n1 + n2; i++) {
        double x = i < n1 ? x1[i] : x2[i - n1];
        double y = i < n1 ? y1[i] : y2[i - n1];
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
    }
    double W = xmax - xmin, H = ymax - ymin;
    *flaeche = 0;
    *breite = *hoehe = -2e100;
    if (n1 < 1 || n2 < 1 || (W == 0 && H == 0))
        return 0;

    /* At most 100 x 200 cells, whatever the extent. */
    int nSpalten, nZeilen;
    double dx, dy;
    if (W <= H) {
        nSpalten = 100;
        nZeilen = W == 0 ? 200 : (int)(100 * H / W < 200 ? 100 * H / W : 200);
        dx = W / nSpalten;
        dy = H / nZeilen;
    } else {
        nZeilen = 100;
        nSpalten = H == 0 ? 200 : (int)(100 * W / H < 200 ? 100 * W / H : 200);
        dx = W / nSpalten;
        dy = H / nZeilen;
    }
    double zelle = dx * dy;
    double cxmin = 1e100, cxmax = -1e100, cymin = 1e100, cymax = -1e100;
    double y = ymin + dy / 2;
    for (int iz = 0; iz < nZeilen; iz++, y += dy) {
        double x = xmin + dx / 2;
        for (int is = 0; is < nSpalten; is++, x += dx) {
            if (PunktInPolygon(n1, x1, y1, x, y) == 0 || PunktInPolygon(n2, x2, y2, x, y) == 0)
                continue;
            *flaeche += zelle;
            if (x < cxmin) cxmin = x;
            if (x > cxmax) cxmax = x;
            if (y < cymin) cymin = y;
            if (y > cymax) cymax = y;
        }
    }
    if (cxmax >= cxmin) {
        *breite = cxmax - cxmin;
        *hoehe = cymax - cymin;
    }
    return *flaeche > 0 ? 1 : 0;
}

double SchnittflaechePolygonPolygon(int n1, const double *x1, const double *y1, int n2,
                                    const double *x2, const double *y2)
{
    double a, b, h;
    return SchnittflaechePolygonPolygon2(n1, x1, y1, n2, x2, y2, &a, &b, &h) ? a : 0;
}
