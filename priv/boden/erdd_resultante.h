/* erdd_resultante.h -- resultant forces of pressure diagrams.
**
** Forces are per metre of wall (kN/m) or absolute (kN) as the diagram's
** ordinates are; depths in m, z downwards. The vertical force's line of
** action is measured horizontally from the wall face at the bottom of the
** last segment.
*/
#ifndef ERDD_RESULTANTE_H
#define ERDD_RESULTANTE_H

#include "erdd_records.h"

/* Integrates the n segments: horizontal force *pEh and the depth of its line
** of action *pZh, vertical force *pEv and the horizontal position of its line
** of action *pXv. Each output may be NULL. With no list or n < 1 nothing is
** written at all. */
void Erdd_ResIntegral(double *pEh, double *pEv, double *pXv, double *pZh, int n,
                      const ERDDR_RES *res);

/* Horizontal and vertical force of Erdd_ResIntegral; 0 for no list or n < 1. */
double Erdd_ResEh(int n, const ERDDR_RES *res);
double Erdd_ResEv(int n, const ERDDR_RES *res);

/* Water-pressure force *pEw of the ew ordinates and the depth of its line of
** action *pZw (each may be NULL); nothing is written for no list or n < 1. */
void Erdd_ResIntegralW(double *pEw, double *pZw, int n, const ERDDR_RES *res);

/* Net horizontal diagram: active minus passive eh on the common depth grid of
** both lists, intervals split where the net ordinate changes sign, z_res set.
** *pRes is reused (it must be NULL or an array without texts) and receives
** *pn segments; NULL when there is none. The first two arguments are not
** read. */
void Erdd_ResAktivPassivH(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand,
                          int nAktiv, const ERDDR_RES *aktiv,
                          int nPassiv, const ERDDR_RES *passiv,
                          int *pn, ERDDR_RES **pRes);

/* The same for the vertical ordinates ev, active plus passive, without z_res. */
void Erdd_ResAktivPassivV(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand,
                          int nAktiv, const ERDDR_RES *aktiv,
                          int nPassiv, const ERDDR_RES *passiv,
                          int *pn, ERDDR_RES **pRes);

/* Horizontal ordinate at depth z: *pOben the value reached from above, *pUnten
** the value leaving downwards (they differ at a jump between segments); both
** 0 where no segment touches z. Depths are the same at three decimals. */
void Erdd_EhZ(int n, const ERDDR_RES *res, double z, double *pOben, double *pUnten);

#endif
