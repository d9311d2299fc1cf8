/* varo_protokoll.h -- the input protocol of the print list: kind of
** calculation, system with its drawing, wall, ground surface, groundwater,
** cohesion, layers, compaction and redistribution, loads and combinations.
**
** Everything is written from the run's working copies (varo_lauf.h) before
** the engine input cuts the layers at the wall foot.
*/
#ifndef VARO_PROTOKOLL_H
#define VARO_PROTOKOLL_H

#include <stdio.h>

/* Writes the whole input protocol to f. Returns 1 for a null f (nothing
** written), else 0. */
int OliProtokoll(FILE *f);

/* The paragraphs of the protocol; each writes nothing for a null f. */
void _OliProtokollOberflaeche(FILE *f);   /* ground surface, nothing when level */
void _OliProtokollGrundwasser(FILE *f);   /* water levels above the wall foot */
void _OliProtokollKohaesion(FILE *f);     /* cohesion and minimum earth pressure */
void _OliProtokollBelastung(FILE *f);     /* one table per load type */

#endif
