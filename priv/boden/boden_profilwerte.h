/* boden_profilwerte.h -- questions a soil profile or a loaded footing
** answers: effective footing areas, the kind of build-up, the layer at a
** depth, layer top and bottom, the mean unit weight with groundwater.
**
** Depths in m, measured downwards. BPSchicht, BPSchichtKote and BPSchichtZu
** use the profile's own reference (the first layer's top lies at kote);
** BPGamma_cal measures from the first layer's top (depth 0).
*/
#ifndef BODEN_PROFILWERTE_H
#define BODEN_PROFILWERTE_H

#include "boden_profil.h"

/* Effective area a' * b' of a rectangular footing a x b under the vertical
** load V with the moments M1 (eccentricity along b) and M2 (along a):
** a' = max(a - 2 |M2 / V|, 0), b' = max(b - 2 |M1 / V|, 0), stored in
** *a_red and *b_red. |V| < 0.00001 leaves no effective area. */
double ExLastTeilRechteck(double V,        /* vertical load */
                          double M1,       /* moment about the a axis */
                          double M2,       /* moment about the b axis */
                          double a,        /* side a */
                          double b,        /* side b */
                          double *a_red,   /* out: a' */
                          double *b_red);  /* out: b' */

/* Effective area pi r'^2 of a circular footing of radius r:
** r' = max(r - e, 0) with e = |(M1, M2)| / |V|, stored in *r_red.
** |V| < 0.00001 leaves no effective area. */
double ExLastTeilKreis(double V, double M1, double M2, double r, double *r_red);

/* Kind of build-up: 0 only non-cohesive, 1 only cohesive, 2 only rock,
** 3 mixed (as soon as two kinds have occurred), -1 no layers or a layer of
** another kind before the profile was found mixed. */
int BPAufbau(const BODEN_PROFIL *p);

/* The first layer whose bottom, taken to three decimals, is not above the
** depth z + dz; the last layer when z + dz lies below the profile. Null for
** a profile without layers. */
BODEN_SCHICHT *BPSchicht(const BODEN_PROFIL *p, double z, double dz);

/* Depth of the top of layer s, found by its address in the profile's array;
** -100 when s is not one of its layers. */
double BPSchichtKote(const BODEN_PROFIL *p, const BODEN_SCHICHT *s);

/* BPSchichtKote plus the thickness of s (so -100 + d for a stranger). */
double BPSchichtZu(const BODEN_PROFIL *p, const BODEN_SCHICHT *s);

/* Mean unit weight over [z1, z2] with the water level at depth w: gamma
** above the water, gamma_auf below it (the last layer reaches 1000 m below
** its top). z2 <= z1 gives the unit weight at z1; no layers give 0. The
** working arrays live only for the call. */
double BPGamma_cal(const BODEN_PROFIL *p, double z1, double z2, double w);

#endif
