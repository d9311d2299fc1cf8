/* erdd_oli_tabelle.h -- the ordinate table of a pressure diagram in the print
** list, with its coefficients, explanations, sources and resultants.
**
** Depths in m, ordinates kN/m2 per metre of wall or kN/m for absolute values,
** forces kN/m or kN, angles in degrees.
*/
#ifndef ERDD_OLI_TABELLE_H
#define ERDD_OLI_TABELLE_H

#include <stdint.h>
#include <stdio.h>

#include "erdd_records.h"
#include "oli_tabelle.h"

/* Column switches of the flag word: the on bit sets the switch, else the off
** bit clears it, else the default of the table type stands. */
#define ERDD_TAB_NR_EIN        0x1
#define ERDD_TAB_NR_AUS        0x2
#define ERDD_TAB_Z_EIN         0x4
#define ERDD_TAB_Z_AUS         0x8
#define ERDD_TAB_SIGMA_EIN     0x10
#define ERDD_TAB_SIGMA_AUS     0x20
#define ERDD_TAB_CCAL_EIN      0x40
#define ERDD_TAB_CCAL_AUS      0x80
#define ERDD_TAB_KG_EIN        0x100
#define ERDD_TAB_KG_AUS        0x200
#define ERDD_TAB_KC_EIN        0x400
#define ERDD_TAB_KC_AUS        0x800
#define ERDD_TAB_KP_EIN        0x1000
#define ERDD_TAB_KP_AUS        0x2000
#define ERDD_TAB_LG_EIN        0x4000
#define ERDD_TAB_LG_AUS        0x8000
#define ERDD_TAB_LC_EIN        0x10000
#define ERDD_TAB_LC_AUS        0x20000
#define ERDD_TAB_LP_EIN        0x40000
#define ERDD_TAB_LP_AUS        0x80000
#define ERDD_TAB_EH_EIN        0x100000
#define ERDD_TAB_EH_AUS        0x200000
#define ERDD_TAB_EV_EIN        0x400000
#define ERDD_TAB_EV_AUS        0x800000
#define ERDD_TAB_ERES_EIN      0x1000000
#define ERDD_TAB_ERES_AUS      0x2000000
#define ERDD_TAB_EW_EIN        0x4000000
#define ERDD_TAB_EW_AUS        0x8000000
#define ERDD_TAB_RES_EIN       0x10000000
#define ERDD_TAB_RES_AUS       0x20000000
#define ERDD_TAB_ERL_VOLL      0x40000000   /* full explanations, list before the table */
#define ERDD_TAB_ERL_LISTE     0x80000000LL /* the list before the table only */

/* Writes the n segments as a table: one row per depth with values (a segment's
** top row is left out where it repeats the row above), the columns chosen by
** the type (0..8) and the flags, the explanations collected for the caller
** (or written before the table with ERDD_TAB_ERL_VOLL / ERDD_TAB_ERL_LISTE)
** with their sources in the literature list, and below the table the
** resultant force and its point of application.
** side: '0' at rest, 'a'/'A' active, 'p'/'P' passive (angles shown
** negative), other without subscript. profile: its share decides the wall
** friction columns (NULL counts as full share); wall (or NULL): whether the
** ordinates are absolute values. z_offset is subtracted from the shown
** depths. The n_extra extra columns of doubles hold two values per segment
** (top, bottom); other extra columns are left out. With a flag word of 0
** the two switches are not consulted. n < 1 writes nothing. Working arrays
** are released before return; out of memory ends the program. */
void Erdd_Oli_TabelleDeltaTheta(FILE *stream,
                                char side,
                                const ERDDR_PROFIL *profil,
                                const ERDDR_WAND *wand,
                                int n, const ERDDR_RES *aRes,
                                double z_offset,
                                int n_extra, const OLITABSPALTE *extra,
                                int type,
                                int64_t flags,
                                int delta_switch,   /* wall friction angle column */
                                int theta_switch);  /* slip angle column */

/* Erdd_Oli_TabelleDeltaTheta without the two angle columns. */
void Erdd_Oli_Tabelle(FILE *stream, char side, const ERDDR_PROFIL *profil,
                      const ERDDR_WAND *wand, int n, const ERDDR_RES *aRes, double z_offset,
                      int n_extra, const OLITABSPALTE *extra, int type, int64_t flags);

#endif
