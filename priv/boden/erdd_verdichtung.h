/* erdd_verdichtung.h -- increase of the active earth pressure by compacting
** the backfill.
*/
#ifndef ERDD_VERDICHTUNG_H
#define ERDD_VERDICHTUNG_H

#include "erdd_records.h"

/* The part by which the compaction pressure line exceeds the active
** soil-weight diagram, as a segment list: an active part (compaction pressure
** e_a, ramped from depth 0 to the depth where the passive pressure reaches
** it, ending at z_a) scaled by eta, and an at-rest part (e_0, no depth limit)
** scaled by 1 - eta. eta is clamped to 0..1; a part whose share rounds to 0
** at two decimals is left out. The base diagram carries the minimum earth
** pressure when the last minimum-pressure call kept parts.
** Pressures in kN/m2; the comparison is made per metre and the result is in
** absolute values when the wall's length rounds above 0 at two decimals, like
** every other diagram of that wall. *pRes is reused for the result (NULL or
** an array without texts); NULL when there is no excess. Returns the count.
** Replaces the minimum-pressure state when that is used for the base. */
int Erdd_Verdichtung(const ERDDR_PROFIL *profil,
                     const ERDDR_WAND *wand,
                     double eta,          /* active share */
                     double e_a,          /* compaction pressure of the active part */
                     double z_a,          /* depth limit of the active part */
                     double e_0,          /* compaction pressure of the at-rest part */
                     int methode,         /* 1 = passive coefficient after Sokolovsky */
                     int nUnbenutzt,      /* not read */
                     const ERDDR_RES *aUnbenutzt, /* not read */
                     ERDDR_RES **pRes);

#endif
