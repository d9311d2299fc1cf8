/* erdd_liste.h -- scaling, appending and superposing the segment lists of
** pressure diagrams.
**
** A list is a count and an array of ERDDR_RES owned by the caller (each
** segment owns its texts). The operations grow or replace the caller's array
** in place through ReallocCheck_; out of memory ends the program.
*/
#ifndef ERDD_LISTE_H
#define ERDD_LISTE_H

#include "erdd_records.h"

/* Multiplies the factored set of n segments by f: sv, svt, c_cal and the
** ordinate pairs ec, ep, epv, eH, eHv, ek, e0, eh, ev, ew, ex (h is not
** factored). Nothing for n < 1. */
void Erdd_ResFak(int n, ERDDR_RES *res, double f);

/* Grows *pRes from n to n + m segments and appends initialised copies (texts
** duplicated) of the m segments of src; unless f - 1 rounds to 0 at three
** decimals the factored set of each appended copy is multiplied by f. src
** may lie inside *pRes. Returns n + m; the array is left alone when that is
** 0 or less. Negative counts count as 0. */
int Erdd_ResAddFak(int n, ERDDR_RES **pRes, int m, const ERDDR_RES *src, double f);

/* Erdd_ResAddFak without a factor. Returns n + m. */
int Erdd_ResAdd(int n, ERDDR_RES **pRes, int m, const ERDDR_RES *src);

/* Sets min_flag of n segments to 0. */
void Erdd_ResClrMindestdruckFlag(int n, ERDDR_RES *res);

/* Replaces the n segments of *pRes by their superposition: non-overlapping
** segments on the common grid of all segment depths (plus the profile's z_p
** and z_cut when they are 0 or more), ordinates summed, coefficients and
** angles combined, the texts of the governing coefficients carried along; the
** water ordinates end up in eh and ew is 0. With aktiv set, the minimum earth
** pressure of the profile (k_min, e_min_floor, z_p, z_cut, min_factor, the
** layers' phi, delta and alpha) is applied. The wall is not read.
** With both pnMin and pMin given, *pMin receives a new array of the parts
** where the minimum exceeds the computed ordinate (excess in eh, its vertical
** component in ev; NULL when there is none) and *pnMin its count; *pMin must
** be NULL or an array without texts that may be reused.
** Returns the new count. n < 1 returns 0 and changes nothing; a list without
** any interval (only degenerate segments and no z_p, z_cut) is emptied: the
** texts and the array are released, *pRes becomes NULL and 0 is returned. */
int Erdd_Ueberlagerung(int aktiv,
                       const ERDDR_PROFIL *profil, /* layers and minimum settings */
                       const ERDDR_WAND *wand,     /* not read */
                       int n,                      /* segments in *pRes */
                       ERDDR_RES **pRes,           /* in-out: the list */
                       int *pnMin,                 /* out: count of minimum parts, or NULL */
                       ERDDR_RES **pMin);          /* out: minimum parts, or NULL */

/* ------------------------------------------------------------ Engine-internal */

/* Depth of the resultant of the horizontal ordinates of n segments: z_top for
** a degenerate segment, half height for a rectangle (or ordinates that cancel),
** else the trapezoid's centroid. */
void _resZRes(int n, ERDDR_RES *res);

/* Releases a list: the texts of its n segments, then the array; *pRes
** becomes NULL. A NULL list releases nothing. */
void _ErddResFrei(int n, ERDDR_RES **pRes);

/* The profile's layer at depth z (the last one below the stack), NULL
** without layers. The minimum earth pressure takes the wall friction of
** this layer in both of its modes. */
const ERDDR_SCHICHT *_ErddSchichtBei(const ERDDR_PROFIL *p, double z);

#endif
