/* boden_oli_schichten.h -- the layers of a soil profile as one table of the
** print list, with the explanations of its symbols.
*/
#ifndef BODEN_OLI_SCHICHTEN_H
#define BODEN_OLI_SCHICHTEN_H

#include <stdio.h>

#include "boden_profil.h"

/* Writes one row per layer and one column per property the profile's spalte
** (combined with werte when given, as for the screen table) selects, then
** the explanation lines. Strengths and moduli are printed in MN/m2 and
** MN/m3. The cohesion, undrained strength, cone resistance and compressive
** strength columns appear only when a layer of the matching kind exists; a
** layer of another kind shows "---" there. Sets SAKTIVE and puts BREITE back
** to its start values; clears the explanation list. Writes nothing for a
** profile without layers; a null stream writes nothing. */
void Oli_BODEN_PROFIL_SCHICHTEN(FILE *f, BODEN_PROFIL *p, const int *werte);

#endif
