/* varo_treiber.h -- the engine driver of the calculation run: one diagram
** slot per partial result and the order in which the engine fills them.
**
** Slot indices and their count live in the run's working state (varo_lauf.h);
** a slot that does not exist in a run is -1.
*/
#ifndef VARO_TREIBER_H
#define VARO_TREIBER_H

/* Lays out the diagram slots of this run from P, SYS and L: soil weight
** (active or passive part, cohesion, at-rest part and the shares), compaction,
** redistribution, resultant, water, one slot per load image and one per load
** combination. Sets every IED... index and NED and returns NED. */
int _SetDiagrammSlots(void);

#endif
