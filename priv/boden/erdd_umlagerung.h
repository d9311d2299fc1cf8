/* erdd_umlagerung.h -- redistribution of a pressure diagram by the wall
** movement: the resultant (or a share of it) laid out over the diagram's
** depth range in the figure of the movement.
**
** Movement codes: 0 rotation about the foot, 1 parallel movement, 2 rotation
** about the head, 3 bending (active side only; passive 3 gives nothing).
*/
#ifndef ERDD_UMLAGERUNG_H
#define ERDD_UMLAGERUNG_H

#include "erdd_records.h"

#define ERDD_BEWEGUNG_FUSS 0u     /* rotation about the foot */
#define ERDD_BEWEGUNG_PARALLEL 1u /* parallel movement */
#define ERDD_BEWEGUNG_KOPF 2u     /* rotation about the head */
#define ERDD_BEWEGUNG_BIEGUNG 3u  /* bending */

/* Erdd_UmlagerungFaktor with the default share: 1 on the active side and for
** parallel movement; passive 0.75 for rotation about the head, 0 for bending,
** 0.5 otherwise. Returns the count of the redistributed diagram. */
int Erdd_Umlagerung(int aktiv, unsigned int bewegung, int n, const ERDDR_RES *res,
                    ERDDR_RES **pOut);

/* Redistributes the n segments of res (not changed) by the movement, keeping
** faktor times their horizontal and vertical resultants. *pOut is reused for
** the result (it must be NULL or an array without texts, and not res) and
** receives the returned number of segments; it is released (NULL) for an
** empty result: no input, a diagram without height, passive bending. On the
** passive side rotation about the head and the codes 0 and above 3 recompute
** the vertical ordinates with the redistributed wall friction. */
int Erdd_UmlagerungFaktor(int aktiv, unsigned int bewegung, int n, const ERDDR_RES *res,
                          double faktor, ERDDR_RES **pOut);

/* Lays the resultants of the n segments of res, times faktor, out in the
** figure of nPkt points (y[k] at depth z[k]): nPkt - 1 segments whose eh and
** ev follow y, every other field at its default. Returns nPkt - 1. Without
** points (nPkt < 1, y or z NULL) returns 0 and leaves *pOut alone; a figure
** of area 0 (and a single point) gives 0 with *pOut released. */
int Erdd_UmlagerungPolygonal(int nPkt, const double *y, const double *z, double faktor, int n,
                             const ERDDR_RES *res, ERDDR_RES **pOut);

#endif
