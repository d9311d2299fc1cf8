/* erdd_oli_diagramm_intern.h -- one side of one pressure diagram, drawn into
** the open graphic block of Erdd_Oli_Diagramm; internal to the diagram writer.
*/
#ifndef ERDD_OLI_DIAGRAMM_INTERN_H
#define ERDD_OLI_DIAGRAMM_INTERN_H

#include "erdd_diagramm.h"

/* Writes the areas, marks, lines and value texts of one side into OFP: the
** side's n segments, factor f and decimals; side 0 left, 1 right; x_w the
** world x of the wall line; v_max the largest scaled ordinate of the side
** (0 or more); t the width of the value-text column and h the text height
** in world units; ux, uy the world lengths of 1 cm of paper. Nothing is drawn
** for a factor that rounds to 0 or below. May set
** OLIDIAGRAMM_MINDESTERDDRUCK_MARKIERT. */
void _Erdd_Oli_Diagramm_Flaeche(const ERDDR_DIAGRAMM *d,
                                int n, const ERDDR_RES *aRes, /* the side's segments */
                                double f,                     /* factor on the ordinates */
                                int decimals,                 /* of the value texts */
                                int side,                     /* 0 left, 1 right */
                                double x_w,                   /* wall line, world x */
                                double v_max,                 /* largest scaled ordinate */
                                double t,                     /* value-text column, world x */
                                double h,                     /* text height as a depth */
                                double ux, double uy,         /* world per cm of paper */
                                const ERDDR_OLI_PARAM *P);

/* One lightning symbol (0.4 cm long) with its tip at the world point (x, y),
** reaching into the right side (side non-zero) or the left side. */
void _OliBlitz(int side, double x, double y, double ux, double uy);

#endif
