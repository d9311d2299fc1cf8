/* geometrie_intern.h -- tolerances, small tests and working arrays shared by
** the geometry files; not part of the library's interface.
**
** Every comparison with zero in the slope arithmetic uses the open interval
** (-1e-5, 1e-5); "at k places" means the difference rounds to 0 with roundXY.
*/
#ifndef GEOMETRIE_INTERN_H
#define GEOMETRIE_INTERN_H

#include "runden.h"
#include "zamalloc.h"

#define GEO_PI      3.141592653589793
#define GEO_PI_2    1.5707963267948966   /* pi/2 */
#define GEO_PI_3_2  4.71238898038469     /* 3pi/2 */
#define GEO_2PI     6.283185307179586
#define GEO_GRAD    0.017453292519943295 /* pi/180 */
#define GEO_RAD     57.29577951308232    /* 180/pi */
#define GEO_STEIL   1e100                /* slope of a vertical line */

/* A difference of x values that counts as zero; strict on both sides. */
static inline int GeoNull(double d) { return -1e-5 < d && d < 1e-5; }

/* Slope of the line 1->2, GEO_STEIL when it is vertical. */
static inline double GeoSteigung(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1;
    return GeoNull(dx) ? GEO_STEIL : (y2 - y1) / dx;
}

/* s lies between a and b (either order) at k places. */
static inline int GeoZwischen(double s, double a, double b, int k)
{
    return (roundXY(a - s, k) <= 0 && roundXY(s - b, k) <= 0)
        || (roundXY(b - s, k) <= 0 && roundXY(s - a, k) <= 0);
}

/* (x, y) lies in the box of the segment 1-2 at k places. */
static inline int GeoInBox(double x, double y, double x1, double y1, double x2, double y2, int k)
{
    return GeoZwischen(x, x1, x2, k) && GeoZwischen(y, y1, y2, k);
}

/* Both coordinate differences round to 0 at k places. */
static inline int GeoGleich(double x1, double y1, double x2, double y2, int k)
{
    return roundXY(x1 - x2, k) == 0 && roundXY(y1 - y2, k) == 0;
}

/* Grows (or shrinks) an array of doubles to n > 0 entries through the checking
** allocator; running out of memory ends the program there. Release with FREEN_. */
static inline double *GeoArray(double *p, int n)
{
    return (double *)ReallocCheck_(p, (size_t)n * sizeof(double));
}

#endif
