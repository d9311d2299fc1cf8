/* varo_kurzbez.h -- short labels of the load components: "G" for the soil
** weight, "W" for the water pressure and "F1", "S1", "B1", "L1", ... for the
** load images, numbered per load type in the order of the list.
*/
#ifndef VARO_KURZBEZ_H
#define VARO_KURZBEZ_H

#include <stddef.h>

#include "varo_daten.h"

#define VARO_KURZBEZ_LEN 16   /* bytes of a short label */

/* Short name of load image i of l ("F%d", "S%d", "B%d" or "L%d", "?" for an
** unknown type or an index outside the list) into buf of n bytes; returns buf. */
char *_LastKurzname(const VARO_LAST *l, int i, char *buf, size_t n);

/* Label of load component i: 0 "G", 1 "W", 2 .. anzLastbild + 1 the short
** name of load image i - 2. A negative or larger i returns the previous
** label. The text lies in one process-wide buffer (initially "?") that the
** next call overwrites. */
const char *LfKurzBez(int i, const VARO_LAST *l);

/* LfKurzBez on the calculation run's working copy of the loads. */
const char *_LfKurzBez_lokal(int i);

/* Puts the label buffer back to "?". Called from VARO_Reset_State. */
void VaroKurzbez_Reset_State(void);

#endif
