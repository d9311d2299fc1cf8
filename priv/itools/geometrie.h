/* geometrie.h -- plane geometry: transformations, angles, line, circle and
** polygon crossings, polygon section values and polygon reshaping.
**
** Points are two doubles or two parallel arrays (x values, y values) with a
** signed 32-bit count. Angles are radians, anticlockwise from the x axis with
** the y axis up, unless a name ends in Grad. A vertical line has the slope 1e100.
*/
#ifndef GEOMETRIE_H
#define GEOMETRIE_H

/* ---- Transformations ------------------------------------------------------
** n < 1 does nothing. The scale must not be 0. */

/* World to local, in place: the origin moves to (x0, y0), the axes turn by
** angle and every coordinate is multiplied by scale. */
void TransformXYL(double *x, double *y, int n, double x0, double y0, double angle, double scale);

/* Local to world, in place: the inverse of TransformXYL with the same arguments. */
void TransformXYR(double *x, double *y, int n, double x0, double y0, double angle, double scale);

/* TransformXYL in place, then every value rounded half away from zero into
** ix[] and iy[]. */
void TransformXYi(double *x,     /* x values, transformed in place */
                  double *y,     /* y values, transformed in place */
                  int n,         /* number of points */
                  double x0,     /* origin of the local system */
                  double y0,
                  double angle,  /* turn of the local axes, radians */
                  double scale,  /* local units per world unit */
                  int *ix,       /* out: rounded x values */
                  int *iy);      /* out: rounded y values */

/* ---- Angles --------------------------------------------------------------- */

/* Direction angle from point 1 to point 2 in (-pi/2, 3pi/2]; coincident
** points give 3pi/2. */
double WinkelSteigungGerade(double x1, double y1, double x2, double y2);

/* Direction angle from point 1 to point 2 in [0, 2pi). */
double WinkelSteigungGerade360(double x1, double y1, double x2, double y2);

/* Angle between the directions 1->2 and 3->4, in [0, pi]; 0 when one of the
** directions has no length. */
double WinkelGeradeGerade(double x1, double y1, double x2, double y2,
                          double x3, double y3, double x4, double y4);

/* Direction of the bisector of the smaller angle between a and b, degrees,
** not negative. */
double WinkelHalbierendGrad(double a, double b);

/* WinkelHalbierendGrad in radians. */
double WinkelHalbierend(double a, double b);

/* The angle lifted into the non-negative range by whole turns (a value that
** rounds to 0 at 4 places stays as it is). */
double WinkelPositiv(double a);

/* ---- Points, shifts, projections, distances ------------------------------- */

/* The point of the line 1->2 at the signed distance d from point 1
** (fromEnd 0) or from point 2 (fromEnd non-zero), positive towards 2. */
void PunktAufGerade(double x1, double y1, double x2, double y2, double d, int fromEnd,
                    double *x, double *y);

/* The point at the distance d on the segment: d > 0 from point 1 towards
** point 2, d <= 0 from point 2. Returns 1 when |d| exceeds the segment's
** length (the point lies beyond it), else 0; the point is written in both cases. */
int PunktAufStrecke(double x1, double y1, double x2, double y2, double d, double *x, double *y);

/* Moves the segment in place by d to the left of its direction 1->2. */
void ParallelverschiebungStrecke(double *x1, double *y1, double *x2, double *y2, double d);

/* Length of the shadow of the points on a line of the given direction;
** 2e100 for n < 1. */
double ProjektionPolygonGerade(int n, const double *x, const double *y, double angle);

/* Replaces every point by its orthogonal projection on the line 1->2. */
void ProjektionPolygonGeradeKoord(int n, double *x, double *y, double x1, double y1, double x2,
                                  double y2);

/* Distance (not negative) of (x, y) from the line through points 1 and 2;
** coincident line points stand for the vertical through them. */
double AbstandPunktGerade(double x, double y, double x1, double y1, double x2, double y2);

/* 2m - a, the mirror of a at m. */
double Spieg1D(double a, double m);

/* ---- Crossings of lines and segments -------------------------------------- */

/* Crossing of the lines 1-2 and 3-4. Returns 1 when they are parallel (out
** point 0, 0), else 0 with the crossing point. */
int SchnittpunktGeradeGerade(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double *x, double *y);

/* Crossing of the segments 1-2 and 3-4. Returns 1 when it lies in both
** segments at 5 places, else 0 (parallel: out point 0, 0). */
int SchnittpunktStreckeStrecke(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double *x, double *y);

/* Crossing of the half-line from point 1 through point 2 with the segment
** 3-4. Returns 1 when it lies on the half-line and in the segment at 5
** places, else 0 (parallel: out point 0, 0). */
int SchnittpunktHalbgeradeStrecke(double x1, double y1, double x2, double y2, double x3,
                                  double y3, double x4, double y4, double *x, double *y);

/* Crossing of the line (lx[0], ly[0])-(lx[1], ly[1]) with the segment
** (sx[0], sy[0])-(sx[1], sy[1]). Returns 1 when it lies in the segment at 8
** places, 2 when both are parallel and the segment lies on the line, else 0
** (parallel: out point 0, 0). */
int SchnittpunktGeradeStrecke(double *x, double *y, const double *lx, const double *ly,
                              const double *sx, const double *sy);

/* Common x and y ranges of two parallel segments whose boxes overlap.
** Returns 1 with (xa, ya)..(xb, yb), else 0 (the outputs then mean nothing). */
int LineInto(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
             double y4, double *xa, double *ya, double *xb, double *yb);

/* ---- Circles --------------------------------------------------------------- */

/* Common area A of two circles of radii r1, r2 whose centres lie d apart,
** with the overlap depth w along the centre line and the chord c. Returns 0
** when the circles lie apart (all outputs 0), else 1. A circle lying wholly
** inside the other gives its own area, depth and chord its diameter. */
int SchnittflaecheKreisKreis2(double r1, double r2, double d, double *A, double *w, double *c);

/* The common area of SchnittflaecheKreisKreis2, 0 when the circles lie apart. */
double SchnittflaecheKreisKreis(double r1, double r2, double d);

/* Crossings of the circle (xm, ym, r) with the line (lx[0], ly[0])-(lx[1],
** ly[1]) into px[2], py[2]. Returns 0 when the line misses (outputs left as
** they were), 1 for a tangent (both slots hold the touching point) or 2 (slot 0
** is the crossing met first walking from the line's first point). */
int SchnittpunktKreisGerade(double xm, double ym, double r, const double *lx, const double *ly,
                            double *px, double *py);

/* Crossings of the circle with the segment (sx[0], sy[0])-(sx[1], sy[1]) that
** lie in the segment at 5 places, from slot 0 on; only a secant counts. Both
** slots are cleared first. Returns their number, 0 to 2. */
int SchnittpunktKreisStrecke(double xm, double ym, double r, const double *sx, const double *sy,
                             double *px, double *py);

/* SchnittpunktKreisStrecke; with endpunkte 0 the result is 0 when the first
** crossing is the segment's first point or the second its second point. */
int SchnittpunktKreisStreckeX(double xm,         /* circle centre and radius */
                              double ym,
                              double r,
                              const double *sx,  /* segment, two points */
                              const double *sy,
                              int endpunkte,     /* 0: crossings at the end points suppress */
                              double *px,        /* out: crossings, two slots */
                              double *py);

/* Crossings of the circle with the half-line from (hx[0], hy[0]) through
** (hx[1], hy[1]) at 5 places; both slots are cleared first. Returns 0 to 2. */
int SchnittpunktKreisHalbgerade(double xm, double ym, double r, const double *hx,
                                const double *hy, double *px, double *py);

/* 0 outside, 1 inside, 2 on the circle at 5 places. */
int PunktInKreis(double xm, double ym, double r, double x, double y);

/* ---- Polygon crossings, containment, inside length, common area ------------
** Grown result arrays: *px and *py are null or blocks of the checking
** allocator. They are reallocated, filled and shrunk to the number of points
** found, or released and set to null when none was found; the caller owns them
** and frees them with FREEN_. Arrays of the ...10 forms belong to the caller. */

/* Crossings of the open polyline (edges i-1 -> i) with the circle; at most
** two per edge. Returns their number (grown arrays). */
int SchnittpunktPolygonKreis(int n, const double *x, const double *y, double xm, double ym,
                             double r, double **px, double **py);

/* SchnittpunktPolygonKreis into caller arrays of 11 entries; stops after the
** edge that brings the count to 10 or more. */
int SchnittpunktPolygonKreis10(int n, const double *x, const double *y, double xm, double ym,
                               double r, double *px, double *py);

/* Crossings of the polygon's edges (closing edge when closed is non-zero)
** with the line (lx[0], ly[0])-(lx[1], ly[1]); a point equal to the last one
** collected is dropped. Returns their number (grown arrays). */
int SchnittpunktPolygonGerade(int n, const double *x, const double *y, int closed,
                              const double *lx, const double *ly, double **px, double **py);

/* SchnittpunktPolygonGerade into caller arrays; at most 10 points. */
int SchnittpunktPolygonGerade10(int n, const double *x, const double *y, int closed,
                                const double *lx, const double *ly, double *px, double *py);

/* Crossings of the polygon's edges with the segment (sx1, sy1)-(sx2, sy2),
** in the polygon's edge order. Returns their number (grown arrays). */
int SchnittpunktPolygonStrecke(int n,            /* polygon */
                               const double *x,
                               const double *y,
                               int closed,       /* non-zero: with the closing edge */
                               double sx1,       /* segment */
                               double sy1,
                               double sx2,
                               double sy2,
                               double **px,      /* in/out: grown result arrays */
                               double **py);

/* SchnittpunktPolygonStrecke into caller arrays; at most 10 points. */
int SchnittpunktPolygonStrecke10(int n, const double *x, const double *y, int closed,
                                 double sx1, double sy1, double sx2, double sy2, double *px,
                                 double *py);

/* Crossings of the boundaries of two polygons. Returns their number (grown arrays). */
int SchnittpunktPolygonPolygon(int n1,            /* polygon 1 */
                               const double *x1,
                               const double *y1,
                               int closed1,
                               int n2,            /* polygon 2 */
                               const double *x2,
                               const double *y2,
                               int closed2,
                               double **px,       /* in/out: grown result arrays */
                               double **py);

/* Position of (px, py) to the closed polygon: 0 outside, 1 inside, 2 on the
** boundary. Always ends. */
int PunktInPolygon(int n, const double *x, const double *y, double px, double py);

/* Length of the boundary of the closed polygon 1 that lies inside or on the
** closed polygon 2. */
double LaengePolygon1inPolygon2(int n1, const double *x1, const double *y1, int n2,
                                const double *x2, const double *y2);

/* Raster estimate of the area common to two polygons with the width and
** height of the common cells' centres (-2e100 when none). Returns 1 when the
** area is greater than 0, else 0. */
int SchnittflaechePolygonPolygon2(int n1,            /* polygon 1 */
                                  const double *x1,
                                  const double *y1,
                                  int n2,            /* polygon 2 */
                                  const double *x2,
                                  const double *y2,
                                  double *flaeche,   /* out: common area */
                                  double *breite,    /* out: width */
                                  double *hoehe);    /* out: height */

/* The area of SchnittflaechePolygonPolygon2, or 0. */
double SchnittflaechePolygonPolygon(int n1, const double *x1, const double *y1, int n2,
                                    const double *x2, const double *y2);

/* ---- Polygon section values -------------------------------------------------
** Closed polygon of n vertices (u[], v[]); moments about the origin, with the
** sign of the orientation (positive anticlockwise); only Polygon_A is absolute.
** n < 1 gives 0 for area, perimeter and moments. */

/* Centroid (us, vs). Returns 0; returns 1 when the polygon has no area
** (n < 1 or zero area), with the mean of the vertices ((0, 0) for n < 1). */
int Polygon_Schwerpunkt(int n, const double *u, const double *v, double *us, double *vs);

/* Polygon_Schwerpunkt into s[0], s[1] (the output comes first). */
void Polygon_SchwerpunktXY(double *s, int n, const double *u, const double *v);

double Polygon_A(int n, const double *u, const double *v);   /* area, not negative */
double Polygon_U(int n, const double *u, const double *v);   /* perimeter */
double Polygon_Sy(int n, const double *u, const double *v);  /* integral of v dA */
double Polygon_Sz(int n, const double *u, const double *v);  /* integral of u dA */
double Polygon_Iy(int n, const double *u, const double *v);  /* integral of v^2 dA */
double Polygon_Iz(int n, const double *u, const double *v);  /* integral of u^2 dA */
double Polygon_Iyz(int n, const double *u, const double *v); /* integral of u v dA */

/* The rectangle b x h of the same area and ratio of principal moments, b along
** the direction at -phi from the u axis. Moves the polygon in place so that
** its centroid lies at the origin. Equal principal moments give phi = 0 and
** b = h = sqrt(A). Returns 0; returns 1 with b = h = phi = 0 and the polygon
** unchanged when it has no area. */
int Polygon_ErsatzRechteck(int n, double *u, double *v, double *b, double *h, double *phi);

/* ---- Polygon construction, orientation, reshaping --------------------------- */

/* Reverses the point order when the polygon runs clockwise (negative area). */
void MakePositivPolygon(int n, double *x, double *y);

/* Reverses the point order when the polygon runs anticlockwise. */
void MakeNegativPolygon(int n, double *x, double *y);

/* xo = x, yo = yRef - y, then made anticlockwise; the input is unchanged. */
void PolygonYTransformation(int n, const double *x, const double *y, double yRef, double *xo,
                            double *yo);

/* The n points of the regular polygon with the circle's area, anticlockwise
** from the positive x axis. Returns 0 (n < 1 writes nothing); returns 1 and
** writes nothing for n = 1 or 2, which enclose no area. */
int GetPolygonKreis(double r, double xm, double ym, int n, double *x, double *y);

/* The four corners of the rectangle b x h about (xm, ym), anticlockwise from
** the lower left. */
void GetPolygonRechteck(double b, double h, double xm, double ym, double *x, double *y);

/* Extremes of the points, started at 1e100 and -1e100. Returns 0. */
int GetPolygonMinMax(int n, const double *x, const double *y, double *xmin, double *ymin,
                     double *xmax, double *ymax);

/* The part of the polygon left of the directed line (lx[0], ly[0]) ->
** (lx[1], ly[1]) into the grown arrays *px, *py (not shrunk afterwards),
** *anzahl points. Returns 1 when the line crosses an edge, else 0. */
int TeilPolygon(int n,              /* polygon */
                const double *x,
                const double *y,
                const double *lx,   /* directed line, two points */
                const double *ly,
                int *anzahl,        /* out: number of points written */
                double **px,        /* in/out: grown result arrays */
                double **py);

/* Every point scaled by f about the centroid. Returns 0. */
int PolygonZoom(int n, double *x, double *y, double f);

/* Every point moved away from the centroid by dx and dy. Returns 0. */
int PolygonZoomDXDY(int n, double *x, double *y, double dx, double dy);

/* Every vertex moved by |dl| along its corner bisector away from the
** polygon's interior. Returns 0. */
int PolygonZoomDL(int n, double *x, double *y, double dl);

/* Parallel offset by d to the left, in place: n > 0 a closed polygon of n
** points, n < 0 an open polyline of -n points; -1, 0 and 1 do nothing. */
void ParallelverschiebungGeradenzug(double *x, double *y, int n, double d);

/* Drops the vertices at which the polygon turns right (one pass). Returns the
** number of points that remain at the front of the arrays. */
int MakePolygonKonvex(int n, double *x, double *y);

/* Drops the vertices equal to their successor at 5 places. Returns the number
** of points that remain at the front of the arrays. */
int PolygonNulllinenRed(int n, double *x, double *y);

/* Number of crossings between the polygon's edges (closing edge when closed is
** non-zero); 0 when it does not cross itself. */
int PolygonUeberschneidungCheck(int n, const double *x, const double *y, int closed);

#endif
