/* stbmat_oli.h -- print-list sections of the reinforced-concrete materials:
** a concrete, a steel, both side by side, a short summary, the material
** record of a member and the table of the material partial factors.
**
** Strengths and moduli are printed in MN/m2, strains in per mille. A null
** stream writes nothing.
*/
#ifndef STBMAT_OLI_H
#define STBMAT_OLI_H

#include <stdio.h>

#include "stb_din1045_1.h"
#include "stbmat.h"

/* Kinds of a steel block. */
#define STB_STAHL_OHNE  0   /* no kind text */
#define STB_STAHL_BIEGE 1   /* "(Biegebewehrung)" */
#define STB_STAHL_SCHUB 2   /* "(Schubbewehrung)" */

/* The design values of one concrete, then of one steel of the given kind, as
** a text block; each moves the print position up by 0.8 cm after it. */
void OLiProtokollBetonNeu(FILE *stream, BetonDIN1045_1 beton);
void OLiProtokollStahlNeu(FILE *stream, StahlDIN1045_1 stahl, int art);

/* Concrete in a left column, steel in a right column from 9 cm, then the
** line of the partial factors. The margins stay at 9 cm and 0 cm: the caller
** resets them. */
void OLiProtokollMatNeu(FILE *stream, BetonDIN1045_1 beton, StahlDIN1045_1 stahl, double gamma_c,
                        double gamma_s);
/* The grade names and the partial factors in three lines. */
void OLiProtokollMatNeuShort(FILE *stream, BetonDIN1045_1 beton, StahlDIN1045_1 stahl, double gamma_c,
                             double gamma_s);

/* The materials of a member: mode 0 the DIN 1045 (7.88) grade names, any
** other mode the new grades (full blocks when an old or freely defined grade
** is among them, else the names). A non-empty title (may be null) is
** written underlined before. */
void OliProtokollSTBMAT(FILE *stream, STBMAT mat, int modus, const char *titel);

/* The heading "Materialsicherheitsbeiwerte" at level ebene and a table of
** gamma c and gamma s per design situation 0 to 4 for which zeigen (five
** ints, null: all) is nonzero; a factor that differs at 2 decimals from the
** set of Init_STB_GAMMA_M(ref_modus, ...) is printed bold. */
void Oli_STB_GAMMA_M(FILE *stream, int ebene, const STB_GAMMA_M *gm, int ref_modus, int frei,
                     const int *zeigen);

#endif
