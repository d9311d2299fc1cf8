/* erdd_diagramme.h -- the engine's diagram builders: soil weight and cohesion,
** surcharge loads, water, and the terrain pass they rest on.
**
** Each builder returns the number of segments and hands the caller a newly
** allocated array of ERDDR_RES (NULL for 0) through its out pointer; the
** caller releases each segment's texts with Erdd_Free_ERDDR_RES and the array
** with FREEN_. Whatever the out pointer held is reallocated, so it must be
** NULL or an array whose texts were released. Ordinates are kN/m2 per metre of
** wall; when the wall's length rounds above 0 at two decimals they are
** absolute values for that length (kN/m). No builder reports errors.
*/
#ifndef ERDD_DIAGRAMME_H
#define ERDD_DIAGRAMME_H

#include "erdd_records.h"

/* ---------------------------------------------------------------- Terrain pass */

/* Prepares the working values of the layers of P for the active (aktiv 1) or
** passive side: unit weight above and below groundwater, the equivalent
** terrain slope, slope factor and surcharge of every layer, cohesion and its
** coefficients, and the shadowing; splits layers where these change. Copies
** profil and wand into P and W first unless they are P and W. */
void _getSchichtenBetaCalc(int aktiv, const ERDDR_PROFIL *profil, const ERDDR_WAND *wand);

/* Shadowing of the overburden by the point (W.x_shadow, W.z_shadow) behind the
** wall. Returns 1 when applied, 0 when there is no such point above the foot. */
int _Abschattung(void);

/* Runs the terrain pass on a copy of the profile and returns the number of
** layers after it. With bRueckgabe != 0 the equivalent slope of every layer is
** also kept in SCHICHTEN_BETA_CALC (N_SCHICHTEN_BETA_CALC entries). P and CV
** stay allocated until the next builder or BODEN_Reset_State. */
int Erdd_Schichten_BetaCalc(int aktiv, const ERDDR_PROFIL *profil, const ERDDR_WAND *wand,
                            void *unbenutzt, int bRueckgabe);

extern double *SCHICHTEN_BETA_CALC;  /* slopes of the last Erdd_Schichten_BetaCalc, degrees */
extern int N_SCHICHTEN_BETA_CALC;    /* their number */

/* ---------------------------------------------------------------- Soil weight */

/* Earth-pressure diagram from the weight and cohesion of the layers, one
** segment per layer (after the splits of the terrain pass), for the active
** side (aktiv 1, including at-rest and increased active pressure by the
** profile's share) or the passive side (aktiv 0). */
int Erdd_Egh(int aktiv, const ERDDR_PROFIL *profil, const ERDDR_WAND *wand, ERDDR_RES **pRes);

/* ---------------------------------------------------------------- Surcharge loads */

/* Earth-pressure diagram of load iLast of the profile; 0 segments when the
** load does not reach the wall or has no load (or iLast is no load). */
int Erdd_Elh(int aktiv, int iLast, const ERDDR_PROFIL *profil, const ERDDR_WAND *wand,
             ERDDR_RES **pRes);

/* 1 when the last Erdd_Elh treated its load as narrow (spread along the wall,
** of no width, or redistributed into the narrow triangle), else 0. */
int Erdd_Elh_schmal(void);

/* Ordinates of one zone [z_from, z_to] of a load figure in the layers of P,
** written from res[index] on. Returns the next free index. res must have room
** for one segment per layer that the zone overlaps. */
int _GetAuflastSchichtenResults(int aktiv,
                                int kTyp,        /* coefficient type, ERDD_KTYP_... */
                                int form,        /* its shape, ERDD_FORM_... */
                                double z_from,   /* zone top and bottom */
                                double z_to,
                                double e_from,   /* load ordinates there */
                                double e_to,
                                double h_from,   /* horizontal ordinates there */
                                double h_to,
                                double beta,     /* surface inclination, degrees */
                                int lage,        /* 1 load from the wall, 2 from a distance */
                                int nSchicht,    /* layers: count and array */
                                ERDDR_SCHICHT *aSchicht,
                                int index,
                                ERDDR_RES *res);

extern int SCHMAL;  /* narrow flag of the last Erdd_Elh */

/* ---------------------------------------------------------------- Water */

/* Resulting water pressure on the wall from the water level z1 on the side
** whose pressure is computed and z2 on the other side, unit weights g1 and
** g2 (kN/m3); positive ordinates act from the side of z1. Segments follow the
** layers of the profile inside the wall; only ew and z_res are written. */
int Erdd_Ewh(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand, double z1, double z2, double g1,
             double g2, ERDDR_RES **pRes);

/* Releases the kept slopes and clears the narrow flag; part of BODEN_Reset_State. */
void Erdd_Diagramme_Reset_State(void);

#endif
