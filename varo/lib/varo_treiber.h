/* varo_treiber.h -- the engine driver of the calculation run: one diagram
** slot per partial result and the order in which the engine fills them.
**
** Slot indices, the diagram array and its count live in the run's working
** state (varo_lauf.h); a slot that does not exist in a run is -1.
*/
#ifndef VARO_TREIBER_H
#define VARO_TREIBER_H

/* Lays out the diagram slots of this run from P, SYS and L: soil weight
** (active or passive part, cohesion, at-rest part and the shares), compaction,
** redistribution, resultant, water, one slot per load image and one per load
** combination. Sets every IED... index and NED and returns NED. */
int _SetDiagrammSlots(void);

/* 1 when the run has cohesion slots: active or passive pressure with its
** cohesion switch on, a percentage of at least 1 and a cohesive layer. */
int _KohaesionSlots(void);

/* Lays out the slots and allocates the diagram array ED (NED empty diagrams,
** component selector 1) and the summary arrays (NED free rows, NRES 0). The
** blocks of an earlier run are released first. */
void _InitDiagramme(void);

/* Has the engine compute every slot from the profile EP and the wall EW:
** soil weight, redistribution, compaction, resultant, water, the load images
** and the combinations, and labels each diagram. Returns 0 on success, 1 when
** a slot that the computation needs does not exist (with the console line
** ">>> ID nicht gueltig !!"). */
int _InterfaceErddruckCalc(void);

#endif
