/* erdd_mindest.h -- the active soil-weight diagram with the minimum earth
** pressure (the pressure of the same soil with phi' = 40 degrees, c' = 0),
** applied ordinate by ordinate or layer by layer.
**
** Every builder works on private copies of profile and wall whose inner
** diagrams are per metre; the returned list is in absolute values when the
** wall's length rounds above 0 at two decimals. *pRes is reused for the
** returned array (NULL or an array without texts); the caller owns the
** result and releases each segment's texts and the array.
*/
#ifndef ERDD_MINDEST_H
#define ERDD_MINDEST_H

#include "erdd_records.h"

/* ------------------------------------------------------------ Process-wide state */

/* Tension flag of the last minimum-pressure call (nonzero = admitted); -1 before any. */
extern int MINDESTERDD_ZUG;
/* 1 = the last call was layer-wise, 0 = ordinate-wise; -1 before any. */
extern int MINDESTERDD_SCHICHTWEISE;
/* Parts of the last ordinate-wise call where the minimum governs (its excess
** over the computed ordinate, per metre), owned here; NULL when none. */
extern ERDDR_RES *DELTA_MINDESTERDD;
extern int N_DELTA_MINDESTERDD;

/* Releases the kept parts and puts the state back to its start values; part
** of BODEN_Reset_State. */
void Erdd_Mindest_Reset_State(void);

/* ------------------------------------------------------------ Builders */

/* The minimum-pressure diagram: the active soil-weight diagram of the
** profile with every layer at phi' = 40 and c' = 0; each segment's k_min is
** its kg_cal. Returns the number of segments. */
int Erdd_Mindesterdd(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand, ERDDR_RES **pRes);

/* The active soil-weight diagram superposed with the minimum line interval by
** interval (bMindest set; the minimum coefficient is that of phi' = 40
** whatever the profile's k_min), the parts where the minimum governs kept in
** DELTA_MINDESTERDD. bZug admits tension where the minimum does not govern.
** Without bMindest the diagram is only superposed. Returns the count. */
int Erdd_EghMindesterdd_Punktuell(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand,
                                  int bMindest, int bZug, ERDDR_RES **pRes);

/* Per layer the whole diagram with the largest resultant in that layer: the
** minimum-pressure diagram (bMindest set; segments marked min_flag 1), the
** computed diagram, or the computed diagram without tension (bZug 0). A
** layer where none has a positive resultant gets no segment. Leaves
** N_DELTA_MINDESTERDD at 0. Returns the count. */
int Erdd_EghMindesterdd_Schichtweise(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand,
                                     int bMindest, int bZug, ERDDR_RES **pRes);

/* Hands out the parts of the last ordinate-wise call (still owned here):
** *pRes = DELTA_MINDESTERDD; returns N_DELTA_MINDESTERDD. */
int Erdd_DeltaMindesterdd(ERDDR_RES **pRes);

#endif
