/* va_zeichnen.h -- sketches in model coordinates in the current view area:
** the transform to area pixels, lines, rectangles, circles, arcs, polygons,
** filled shapes and dimension lines.
**
** A model point (x, y) lands on X = x * VAM - VADX, Y = y * VAM - VADY turned
** by VAALPHA: x' = cos a * X + sin a * Y, y' = -sin a * X + cos a * Y; the
** view area gets x', y' rounded half away from zero. Angles are radians.
*/
#ifndef VA_ZEICHNEN_H
#define VA_ZEICHNEN_H

/* Sets the pixel offsets, the rotation and the scale (pixels per model
** unit) of the transform; VA_Mastab returns the scale. */
void VA_TransformParamSet(double dx, double dy, double alpha, double scale);
double VA_Mastab(void);

/* Model point to area pixels in place (not rounded), and back. */
void VA_Transform(double *x, double *y);
void VA_TransformR(double *x, double *y);
/* Distance in pixels between the two transformed points. */
double VA_DotLenGet(double x1, double y1, double x2, double y2);

/* Lines are added only while the flag is 1 (the start value). */
void VA_LinieDSet(int flag);

/* A line in the current foreground colour (subject to the flag above). */
void VA_Linie(double x1, double y1, double x2, double y2);
/* Rectangle outline as four VA_Linie calls. */
void VA_Rechteck(double x1, double y1, double x2, double y2);
/* Filled rectangle between the two corners in the current background
** colour; not subject to the line flag. */
void VA_RechteckFill(double x1, double y1, double x2, double y2);
/* Circle of 72 segments, and an arc from phi1 to phi2 (nothing for
** phi1 >= phi2; the span must not exceed one turn), both as VA_Linie. */
void VA_Kreis(double xm, double ym, double r);
void VA_KreisAbschnitt(double xm, double ym, double r, double phi1, double phi2);
/* Closed polygon of n points as VA_Linie segments; nothing for n < 1. */
void VA_Poly(int n, const double *x, const double *y);
/* Filled disc as filled rectangles in the background colour. */
void VA_KreisFill(double xm, double ym, double r);
/* Filled polygon of n points in the current background colour. The element
** keeps its own copy of the points and of the colour, released with the
** area's elements; nothing for n < 1. */
void VA_PolyFill(int n, const double *x, const double *y);
/* Dimension line between two points with extension lines reaching offset
** pixels across it. mode 1: x1, x2 are area pixels; mode 0: y1, y2; mode 3:
** all four; other modes: all four in model units. Not subject to the line
** flag. */
void VA_Masslinie(int mode, double x1, double y1, double x2, double y2, double offset);

/* Puts the transform and the line flag back to their start values. */
void VA_ZEICHNEN_Reset_State(void);

#endif
