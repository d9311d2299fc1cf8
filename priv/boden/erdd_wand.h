/* erdd_wand.h -- geometry the diagram builders share: where lines through the
** soil meet the wall face, the widths of a narrow pressure area and the ramp
** depth of the compaction pressure.
**
** All work on the working profile P and wall W (erdd_schichten.h). Depths in m,
** z downwards; x from the wall into the soil; angles in degrees.
*/
#ifndef ERDD_WAND_H
#define ERDD_WAND_H

#include "erdd_records.h"

/* Depth a line never reaches the wall at, and the largest ramp depth. */
#define ERDD_KEIN_SCHNITT 1e100
#define ERDD_ZP_MAX 1000.0

/* Widths l_g (soil weight, loads) and l_c (cohesion) of a narrow pressure area
** of width b = W.b_narrow at the depth z below the top of the layer stack, by
** the formula set P.narrow_formula (0, 1 or 2; any other value as 2). Neither
** width is smaller than b. In m. */
void _getLgLc(double *lg, double *lc, double z, double phi);

/* Depth at which a line from the point (x, z), falling towards the wall at the
** friction angle of each soil region it crosses, meets the wall face; 1e100
** when it never does. modus is a load's level_mode: k > 0 the point lies on
** terrain segment k (from 1), -1 find the segment (or layer) from z, 0 the
** point lies on the top of the layer stack. pFaktor (may be NULL) receives 0,
** or K_0 / (K_beta - K_0) when the line runs along a first terrain segment
** that is steeper than its friction angle. aktiv: 1 active, 0 passive. */
double _WandschnittpunktPhi(int aktiv, int modus, double *pFaktor, double x, double z);

/* As _WandschnittpunktPhi, the line falling at the slip angle of each region
** for level ground. */
double _WandschnittpunktTheta(int aktiv, int modus, double x, double z);

/* As _WandschnittpunktTheta, the slip angle taken for the ground inclination
** beta (degrees, at most each region's phi): the slip line of a load on a
** slope is the critical plane of the load's own coefficient. beta 0 gives
** _WandschnittpunktTheta. */
double _WandschnittpunktThetaBeta(int aktiv, int modus, double x, double z, double beta);

/* Depth z_p at which the passive pressure K * gamma * z of the layers reaches
** the compaction ordinate e (kN/m2): K from the Sokolovsky formula when
** sokolovsky != 0, else the plane passive formula, both for delta = 0, with
** alpha, beta (CV.beta while the working values are prepared), phi and gamma
** averaged by thickness from depth 0 to the current estimate. Soil below the
** stack counts as its last layer. The fixed-point iteration stops when the
** estimate no longer grows at two decimals, after 100 rounds at the latest;
** a depth that is never reached (gamma 0, a non-number, or more than
** ERDD_ZP_MAX) gives ERDD_ZP_MAX. No layers give 0. */
double _zp(int *nSchicht, ERDDR_SCHICHT **aSchicht, int sokolovsky, double e);

/* Resultant ordinate of the horizontal ordinate e: e / cos(alpha - |delta|) on
** the active side (aktiv != 0), e / cos(alpha + |delta|) on the passive side. */
double Erdd_Eres(double e, int aktiv, double alpha, double delta);

#endif
