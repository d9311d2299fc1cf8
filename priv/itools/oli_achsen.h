/* oli_achsen.h -- coordinate cross, single axis, level and groundwater marks,
** bearings, fixed supports and the double-arrowed line of the print-list
** drawings.
**
** Coordinates are world units of the current graphic block; symbol sizes are
** cm on paper (times the scale factor s where one is passed). Every symbol
** saves the drawing state before it draws and restores it afterwards.
*/
#ifndef OLI_ACHSEN_H
#define OLI_ACHSEN_H

/* Two labelled arrows of length cm from (x, y), the x arrow turned by alpha
** (radians), the y arrow square to it. */
void OliXYKos(double x, double y, const char *xlabel, const char *ylabel, double length,
              double alpha);

/* One axis arrow of length cm from (x, y) in the direction alpha (radians),
** labelled beyond its head, with a short cross line at its origin. */
void Oli_Achse(double x, double y, double length, double alpha, const char *label);

/* Level mark with a level line of linelen x s cm to the right of the point,
** the level text above and a second, smaller text beside the triangle. */
void OliKoteFillsize(double x,          /* the level's point */
                     double y,
                     double linelen,    /* factor of s, cm */
                     const char *text,  /* level text */
                     const char *text2, /* second text */
                     int fillstyle,     /* fill style of the triangle */
                     double s);         /* scale factor */

/* Level mark: a triangle standing with its apex on (x, y), filled (fill
** style 64) when filled is not 0, and its text. */
void OliKote_(double x, double y, const char *text, int filled, double s);

/* Groundwater level mark: a filled level mark with two short lines beneath. */
void OliGWKotesize(double x, double y, const char *text, double s);

/* Bearing at (x, y), turned clockwise by angle degrees: triangle, optional
** hinge circle and optional ground line. */
void OliLagerX(double x, double y, double angle, int fillstyle, int gelenk, int grundlinie,
               double s);

/* Fixed support at (x, y), turned clockwise by angle degrees: ground line with
** six hatch strokes. */
void OliFestLager(double x, double y, double angle, double s);

/* Line with arrow heads at both ends; text1 left of its middle, text2 right
** of it, or in a gap in the line when text1 is empty. */
void OliArrowLine(double x1, double y1, double x2, double y2, const char *text1,
                  const char *text2);

#endif
