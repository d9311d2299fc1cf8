/* oli_masskette.h -- dimension lines and dimension chains of the print-list
** drawings: single dimensions in m, cm and mm, sorted chains of points, the
** chain of a polygon projected onto a line, and the reinforcement dimension.
**
** Coordinates are world units of the current graphic block; `size` is a
** length on paper in cm that scales the whole dimension (texts 2.1 x size).
*/
#ifndef OLI_MASSKETTE_H
#define OLI_MASSKETTE_H

#include <type_traits>

#include "ptrarray.h"

/* ---- Process-wide state ------------------------------------------------ */
/* End marks of the dimensions: bit 1 = nothing at the first point, bit 2 =
** nothing at the second, bit 8 = dots instead of oblique ticks. 0 at start. */
extern int MASSKETTE_MODE;

/* Puts the dimension state back to its start value and releases the work
** arrays of the polygon chain. */
void OliMasskette_Reset_State(void);

/* One point of a sorted chain; allocated with malloc by
** Add_Point_to_Sorted_Masskette and released with free by the plotters. */
typedef struct {
    double x;
    double y;
} OLI_MASSKETTE_PUNKT;
static_assert(std::is_trivially_copyable<OLI_MASSKETTE_PUNKT>::value, "");

/* ---- Single dimensions --------------------------------------------------
** The position of the length text: -2 before the first point when it does not
** fit between the points, -1 always before, 1 always behind the second point,
** 2 behind when it does not fit, any other value centred (texts that do not
** fit are then moved away from the line, alternately near and far).
**
** Every dimension returns 0.0, or the extra distance of an alternated text
** (2.0 near, 3.2 far, in units of size); 0.0 without writing anything when the
** points lie closer than 0.01 world units. */

void OliMassketteMode(int mode);

/* Draws one dimension with the given text and raised exponent text (empty:
** none). needed is the world length the text needs: longer than the
** dimension with position 0 makes the text alternate. */
double OliMassketteCharExp(double x1,            /* first point */
                           double y1,
                           double x2,            /* second point */
                           double y2,
                           double size,          /* cm on paper */
                           const char *text,     /* length text */
                           const char *exponent, /* raised text, "" for none */
                           double needed,        /* world length the text needs */
                           int position);        /* see above */

/* World units are metres; the text in cm below 1 m, else in m with two
** decimals; a half centimetre is the raised "5". */
double OliMasskette(double x1, double y1, double x2, double y2, double size);

/* unit is the world length of 1 cm; a negative unit shows the tenths digit as
** exponent instead of the half centimetre. A unit below 1e-5 in magnitude
** draws nothing. */
double OliMasskette_cm(double x1, double y1, double x2, double y2, double size,
                       double unit, int position);

/* World units are millimetres; the tenths digit is the exponent. */
double OliMasskette_mm(double x1, double y1, double x2, double y2, double size, int position);

/* As OliMasskette_mm, drawn delta world units to the left of the points. */
double OliMasskette_delta_mm(double x1, double y1, double x2, double y2, double delta,
                             double size, int position);

/* Projects the n polygon points onto the line (x1, y1)-(x2, y2) and
** dimensions them in metres from the line's first point towards its second.
** The caller's arrays are not changed. */
void OliMasskettePolygon(int n, const double *x, const double *y, double x1, double y1,
                         double x2, double y2, double size);

/* Reinforcement dimension between two points at least 5 world units apart:
** area, bar diameter and spacing, cover and V, steel grade. Draws nothing for
** a steel grade index outside 0..2 or a diameter index outside 0..9. */
void OliMassketteBewehrung_cm(double x1,       /* first point */
                              double y1,
                              double x2,       /* second point */
                              double y2,
                              double size,     /* cm on paper */
                              int stahl,       /* steel grade index 0..2 */
                              int durchmesser, /* bar diameter index 0..9 */
                              double abstand,  /* bar spacing, cm */
                              double flaeche,  /* area, cm2 */
                              double deckung,  /* cover, m */
                              double V,        /* printed with no decimals */
                              int nummer);     /* 1 and above: " Nr. %i" */

/* ---- Sorted chains --------------------------------------------------------
** The caller owns the PtrArray; the plotters consume its points (released,
** array emptied) unless they return early for a chain of fewer than 2 points
** or a bad type. */

/* Appends the point. Returns 1, or 0 when memory runs out (chain unchanged). */
int Add_Point_to_Sorted_Masskette(PtrArray *chain, double x, double y);

/* Sorts the chain (type 0 horizontal, larger x first; 1 vertical, larger y
** first; 2 and 3 the same mirrored), puts every segment at the level (y for
** horizontal chains, x for vertical ones) and dimensions it: unit NULL or any
** other text in metres, "cm" with OliMasskette_cm and the unit length, "mm"
** with OliMasskette_mm. Points closer than 1e-5 along the chain are passed
** over. Returns the largest result of the single dimensions, 0.0 when nothing
** was drawn. */
double Plot_Sorted_Masskette(PtrArray *chain, const char *unit, int type, double level,
                             double size, double unitlen, int position);

/* Projects the chain onto the line through (xr, yr) in the direction alpha
** (radians), sorts it by ascending x (by ascending y for a vertical line) and
** dimensions every segment as Plot_Sorted_Masskette does. */
double Plot_Sorted_Masskette_diag(PtrArray *chain, const char *unit, double xr, double yr,
                                  double alpha, double size, double unitlen, int position);

/* Comparisons of two OLI_MASSKETTE_PUNKT for SortPtrArray: -1, 0 or 1. */
int fct_sort_Masskette_H(const void *a, const void *b);        /* larger x first */
int fct_sort_Masskette_H_Spiegel(const void *a, const void *b); /* smaller x first */
int fct_sort_Masskette_V(const void *a, const void *b);        /* larger y first */
int fct_sort_Masskette_V_Spiegel(const void *a, const void *b); /* smaller y first */

#endif
