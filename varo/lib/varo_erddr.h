/* varo_erddr.h -- the engine's input from the run's working copies: profile,
** loads, ground surface, layers, wall and switches, the ground-surface depth
** and the wall-friction rule that the input protocol prints with the same code.
**
** Everything reads the working copies P, SYS and L of varo_lauf.h; depths in m
** downwards, angles in degrees.
*/
#ifndef VARO_ERDDR_H
#define VARO_ERDDR_H

#include <stdio.h>

/* Fills the engine profile EP from P, SYS and L and sets the engine switches
** from the test values. EP's earlier blocks are released first. May cut the
** layer list of SYS at the wall foot (SYS.anzSchicht shrinks); the profile
** keeps its layer count, the layers below the cut keep thickness 0. */
void _Set_ERDDR_PROFIL(void);

/* Fills the engine wall EW from SYS and P. */
void _Set_ERDDR_WAND(void);

/* Depth of the ground surface at the horizontal distance x from the wall: 0 at
** the level of the wall head, negative where the ground rises. */
double _zOberflaeche(double x);

/* Depth of the ground surface at x in the depth coordinate of the wall: the
** surface starts at the top of the soil stack, which is the wall head, so this
** is the wall-head depth plus _zOberflaeche(x). Loads on the surface stand
** here. */
double _zOberflaecheTiefe(double x);

/* 1 when a layer of SYS has a cohesion that rounds above 0 at two decimals. */
int _SchichtMitKohaesion(void);

/* 1 when cohesion acts in this run: active or passive pressure with its
** cohesion switch on, a percentage above 0 and a layer of SYS whose cohesion
** rounds above 0 at two decimals; 0 otherwise and always at rest. */
int _KohaesionVorhanden(void);

/* Ratio of wall friction angle to friction angle for the pressure kind art
** (VARO_ART_...) by the wall surface of P. Writes the paragraph "Wandreibung"
** of the input protocol to f (nothing for a null f).
** The passive upper limit of the wall friction angle (99 = none) and the
** margin below the friction angle go to *pMax and *pMargin when those are not
** null. */
double _OliProtokollWandreibung(FILE *f, int art, double *pMax, double *pMargin);

/* Active share of the run's pressure kind: active pressure 1 without the
** increased pressure, else 0.75, 0.5, 0.25 by the yielding of the support or
** the user share; at rest 0; passive 1. */
double _AnteilAktiv(void);

/* 1 when the active or passive pressure (P.art) is redistributed by the wall
** movement of P; 0 otherwise and always at rest. */
int _UmlagerungVorhanden(void);

/* 1 when SYS has groundwater with a level above the wall foot (the difference
** rounds above 0 at two decimals) in front of or behind the wall. */
int _GrundwasserVorhanden(void);

/* 1 when the water level z lies above the wall foot of SYS (the difference
** rounds above 0 at two decimals). */
int _WasserUeberWandfuss(double z);

#endif
