/* oli_lasten.h -- arrows and load symbols of the print-list drawings: arrows
** in three head styles, moments, point loads, vertical line loads and
** trapezoidal loads.
**
** Lengths are world units of the current graphic block unless marked cm;
** angles are radians. Every symbol saves the drawing state before it draws
** and restores it afterwards.
**
** Head styles: 0 open head, 1 closed head, 2 filled head; any other value
** draws no arrow.
*/
#ifndef OLI_LASTEN_H
#define OLI_LASTEN_H

/* Arrow with its tip at (x, y) pointing in the direction angle: length L,
** head length h, head width w. */
void OliPfeil(double x, double y, double angle, double L, double h, double w, int style);

/* OliPfeil with a text beyond the tail, aligned by the arrow's direction. */
void OliPfeilTxt(double x,         /* tip */
                 double y,
                 double angle,     /* direction, radians */
                 double L,         /* length */
                 double h,         /* head length */
                 double w,         /* head width */
                 int style,        /* head style */
                 double textsize,  /* cm */
                 const char *text);

/* Arrow from the tail (x2, y2) to the tip (x1, y1). */
void OliPfeil2(double x1, double y1, double x2, double y2, double h, double w, int style);

/* Moment: an arc of radius |r| about (x, y) from a0 to a1 (radians) with an
** arrow head of length L and width w along its end and the text beyond it. */
void OliMomentTxt(double x,        /* centre */
                  double y,
                  double r,        /* radius */
                  double a0,       /* start angle, radians */
                  double a1,       /* end angle, radians */
                  double L,        /* arrow head length */
                  double w,        /* arrow head width */
                  int style,       /* head style */
                  double textsize, /* cm */
                  const char *text);

/* Point loads with their tip at (x, y) and an arrow of length L pointing
** down (vertical) or to the left (horizontal) on paper, labelled at the tail. */
void OliVertikallast(double x, double y, double L, const char *text);
void OliHorizontallast(double x, double y, double L, const char *text);

/* Vertical line load on the line (x1, y1)-(x2, y2): arrows of length L about
** every 0.2 cm on paper and the text in a blank box over them. Nothing for a
** line with no x extent. */
void Oli_LinienlastV(double x1, double y1, double x2, double y2, double L, double textsize,
                     const char *text);

/* Vertical trapezoidal load: arrow lengths q1 and q2 at the two ends. */
void Oli_LastTrapezG(double x1, double y1, double x2, double y2, double q1, double q2,
                     double textsize, const char *text);

/* Trapezoidal load along an oblique line, every y drawn negated: arrows
** about every 200 world units (one interval at least) of lengths q1 to q2,
** standing on the left of the line in the mirrored picture. */
void Oli_LastTrapezW(double x1, double y1, double x2, double y2, double q1, double q2);

#endif
