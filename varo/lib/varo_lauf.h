/* varo_lauf.h -- the calculation run: from the input record to the whole print
** list, and the working state that its parts share.
**
** A run works on its own copies of the record (P, SYS, L, OLI) and fills the
** engine's profile EP and wall EW from them; the caller's record is never
** changed. The run is not re-entrant: everything below is process-wide.
*/
#ifndef VARO_LAUF_H
#define VARO_LAUF_H

#include <stdio.h>

#include "erdd_diagramm.h"
#include "erdd_records.h"
#include "varo_daten.h"

#define VARO_RES_BEZ_LEN 100   /* bytes of one summary row name */

/* The literature the print list cites (numbered by AddOliQuelle). */
#define VARO_QUELLE_DIN4085 "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017"
#define VARO_QUELLE_TAMSEL                                                                   \
    "Tamsel/Wirka/Brosen: Grundbau in Beispielen, Teil 1, Werner Verlag, 5.Aufl., 2013"
#define VARO_QUELLE_RIL836                                                                   \
    "Richtlinie 836: Erdbauwerke und sonstige geotechnische Bauwerke planen, bauen und "  \
    "instand halten, EBA, Februar 2013"

/* ---------------------------------------------------------------------------
** Process-wide working state of the calculation run (varo_lauf_global.cpp).
** It lives in its own namespace because the engine keeps a working profile of
** its own under the name P; the run's files open the namespace with a using
** directive.
** ------------------------------------------------------------------------- */

namespace VaroLauf {

extern VARO_PARAM P;        /* working copy of the calculation options */
extern VARO_SYSTEM SYS;     /* working copy of the system; the engine input may cut its layers */
extern VARO_LAST L;         /* working copy of the loads; kept until the next run */
extern VARO_OLI OLI;        /* working copy of the print-list options */
extern ERDDR_PROFIL EP;     /* engine profile */
extern ERDDR_WAND EW;       /* engine wall */
extern double OLI_H_CM;     /* height of the system drawing, cm */

/* Diagram slots: index of each partial result in the diagram array, -1 when
** the diagram does not exist in this run. */
extern int IEDG1;           /* soil weight, active or passive part */
extern int IEDC;            /* cohesion part */
extern int IEDG1C;          /* soil weight and cohesion */
extern int IEDG0;           /* at rest from soil weight */
extern int IEDG1F;          /* active part times the active share */
extern int IEDG0F;          /* at-rest part times the at-rest share */
extern int IEDG;            /* soil weight as used further */
extern int IEDV;            /* increase from compaction */
extern int IEDUM;           /* soil weight after redistribution */
extern int IEDR;            /* resultant earth pressure */
extern int IEDW;            /* water pressure */
extern int IEDRW;           /* resultant earth and water pressure */
extern int IEDLB0;          /* first load-image diagram */
extern int IEDLK0;          /* first load-combination diagram */
extern int NED;             /* number of diagram slots */
extern ERDDR_DIAGRAMM *ED;  /* the diagrams, NED records; the side in use is res_r for
                            ** active pressure and pressure at rest, res_l for passive */

/* Summary of the resultant forces: NED entries each, NRES rows used. The
** arrays keep their blocks between runs. */
extern char (*RES_BEZ)[VARO_RES_BEZ_LEN]; /* row names */
extern int *RES_ID;                       /* diagram index, -1 free */
extern double *RES_EH;                    /* horizontal force, kN/m */
extern double *RES_EV;                    /* vertical force, kN/m */
extern double *RES_ERES;                  /* resultant force, kN/m */
extern double *RES_ZH;                    /* depth of the resultant, m */
extern int *RES_TRENNZEILE;               /* separator rule after the row */
extern int NRES;

extern int YPOS_DIAGRAMM;         /* print-position slot of the last diagram graphic, -1 none */
extern int *STREIFENLAST_SCHMAL;  /* per load of the profile: narrow-load flag of the engine */
extern int N_STREIFENLAST_SCHMAL; /* entries of STREIFENLAST_SCHMAL */

}  // namespace VaroLauf

/* Computes the record vrd and writes the whole print list into the file
** zDatei ("%s%s.oli" of the position): head block, remark, input protocol,
** the diagrams and tables of the soil weight, the load images and the
** combinations, summary and literature. Works on copies: vrd is never
** changed. Returns 0 when the print list was written completely (also when
** its place in the folder is not confirmed on the disk: a message names the
** file and the reason); 1 when the file cannot be opened (message with the
** file and the reason, no file written), when the engine cannot compute a
** diagram (the print list then ends with the block "Abbruch der
** Berechnung") or when the file cannot be written to the end or put in
** place (message with the file and the reason; the old one stays). Not
** re-entrant. */
int VARO_Calc(const char *zDatei, const VARO *vrd);

/* Frees every block of the run's working state and puts it back to its start
** value. Called from VARO_Reset_State. */
void VaroLauf_Reset_State(void);

#endif
