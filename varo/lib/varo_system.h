/* varo_system.h -- the system drawing of the input protocol: soil layers,
** ground block, wall, broken ground line, water levels, loads, level marks
** and dimension chains, drawn from the run's working copies.
**
** Model coordinates in m: x from the wall into the retained soil (passive
** pressure: the soil in front of the wall lies at negative x), z the depth,
** downwards. Lengths on paper in cm.
*/
#ifndef VARO_SYSTEM_H
#define VARO_SYSTEM_H

#include <stdio.h>

#define VARO_N_MASSTAEBE 18

/* Scale denominators, indexed as OliMasstabWaehlen returns them. */
extern const double MASSTAEBE[VARO_N_MASSTAEBE];

/* Extent of the system in model coordinates. The caller sets all four to 0
** beforehand; each is written only when its computed value is not 0. */
void _GetMinMaxSysKoord(double *xMin, double *xMax, double *zMin, double *zMax);

/* Draws the system at the scale of index iMassstab (0 .. 17) as one graphic
** block into f and returns the drawing's width in cm. An index outside the
** table draws nothing and returns 0. */
double _OliSystemAnsicht(FILE *f, int iMassstab);

#endif
