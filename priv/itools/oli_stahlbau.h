/* oli_stahlbau.h -- symbols of steel-connection drawings in the print list:
** screws in eight views, weld seams, text flags and weld labels.
**
** Coordinates are world units of the current graphic block. Every symbol saves
** the drawing state before it draws and restores it afterwards.
*/
#ifndef OLI_STAHLBAU_H
#define OLI_STAHLBAU_H

/* Screw of diameter d at (x, y), the axis along x. Views: 0 and 1 side view
** with washer and hatched bands left of x (0) or right of it with an end
** piece (1), 2 and 3 end view with the hexagon (3 with the inner one), 4 and
** 5 simplified side view (4 with a hook), 6 and 7 simplified end view (6 with
** a stroke); a type above 7 draws nothing. L is the length of the simplified
** side view. The first argument is not used. Rectangles of the side view run
** counter-clockwise from their lower left corner. */
void OLI_Screw(const void *unbenutzt, unsigned int type, double d, double x, double y, double L);

/* Weld seam of thickness a along the edge (x1, y1)-(x2, y2); type 0..3 puts
** the seam on one of the four sides, another type gives no width. */
void Oli_Schweissnaht(double x1, double y1, double x2, double y2, double a, int type);

/* Text flag: a leader from (x0, y0) to the nearer end of a horizontal line
** from (x1, y1) that carries the text (formatted printf-style, at most 255
** characters, trailing blanks removed). size is the text size on paper, cm. */
void OliTextFahne(double x0, double y0, double x1, double y1, double size, const char *format,
                  ...) __attribute__((format(printf, 6, 7)));

/* Weld label: a text flag of text height h; kind 0 adds the fillet-weld
** triangle behind the text. */
void OliSchweissnahtBeschriftung(double x0, double y0, double x1, double y1, int kind, double h,
                                 const char *format, ...) __attribute__((format(printf, 7, 8)));

#endif
