/* pxzeichnen.h -- drawing in the caller's model coordinates on the host's
** screen: one transform from model units to pixels, a line width and style,
** fill patterns, and dots, lines, rectangles, circles, polygons, arrows, an
** axis cross, dimension lines and texts drawn through it.
**
** Transform of a model point (x, y), a = PXALPHA: x' = x - PXDX,
** y' = y - PXDY; X = (x' cos a + y' sin a) PXMX; Y = (y' cos a - x' sin a) PXMY.
** Pixel values are rounded half away from zero (PXDot truncates).
*/
#ifndef PXZEICHNEN_H
#define PXZEICHNEN_H

extern double PXDX, PXDY;    /* model point of pixel (0, 0) */
extern double PXALPHA;       /* rotation in radians */
extern double PXMX, PXMY;    /* pixels per model unit; negative mirrors */
extern int DLINE;            /* line width in pixels */
extern int LINIENTYP;        /* line style last set (0 solid) */

void PXTransformParam(double dx, double dy, double alpha, double mx, double my);
double PXMastabX(void);
double PXMastabY(void);
/* Transforms a point in place, unrounded; with one pointer null only the
** other coordinate is scaled. */
void PXTransform(double *x, double *y);
/* The inverse transform in place (both pointers required). */
void PXTransformR(double *x, double *y);
/* Distance in pixels of the two transformed points. */
double PXGetDotLen(double x1, double y1, double x2, double y2);
void PXLinienstaerke(int n);
void PXLinienTypSet(int t);
int PXLinienTypGet(void);
void PXSetPatternTransparent(void);
void PXSetPatternWasser(void);
void PXSetPatternVLast(void);

void PXDot(double x, double y);
void PXLinie(double x1, double y1, double x2, double y2);
/* A line d model units wide as a filled quadrilateral, filled with pattern
** (16 rows) when it is not null. */
void PXLinieD(double x1, double y1, double x2, double y2, double d, const int *pattern);
void PXRechteck(double x1, double y1, double x2, double y2);
void PXRechteckSP(double xc, double yc, double w, double h);
void PXRechteckFill(double x1, double y1, double x2, double y2);
void PXRechteckFillSP(double xc, double yc, double w, double h);
/* PXRechteckFill in the host colour -1; the colour is restored. */
void PXRechteckClr(double x1, double y1, double x2, double y2);
void PXKreis(double xm, double ym, double r);
void PXKreisFill(double xm, double ym, double r);
void PXPoly(int n, const double *x, const double *y);
void PXPolyFill(int n, const double *x, const double *y);
/* Arrow with its head (length l, width b; filled 1, else barbs) at (x2, y2). */
void PXPfeil(double x1, double y1, double x2, double y2, double l, double b, int filled);
/* Axis cross at (x0, y0) turned by angle, axes lx and ly pixels long at m
** pixels per model unit, with their labels. */
void PXKos(double x0, double y0, const char *labelX, const char *labelY, double lx, double ly, double angle,
           double m);
/* Dimension line with the measured length as text; with a given text and
** exponent. mode 0: y1, y2 are pixels; mode 1: x1, x2 are pixels; else all
** model units. offset in pixels. */
void PXMasslinie(int mode, double x1, double y1, double x2, double y2, double offset);
void PXMasslinieTextExp(int mode, double x1, double y1, double x2, double y2, const char *text,
                        const char *exponent, double offset);

void PXText(double x, double y, const char *text, int font);
void PXTextFett(double x, double y, const char *text, int font);
void _PXText(double x, double y, const char *text, int font, int bold);
/* Pixel width in the font without the bold flag, plus 3 (plus 5 with it). */
int PXTextPixLen(const char *text, int font);
void PXTextRechts(double x, double y, const char *text, int font);
void PXTextAlign(double x, double y, const char *text, int font, int v, int h);

/* Puts transform, line width and style back to their start. */
void PXZEICHNEN_Reset_State(void);

#endif
