/* nad_ec5.h -- the EN 1995 block of a national annex: partial factors,
** modification and deformation factors, deflection limits and the switches
** of the German annex's rules, with their body in the annex file.
**
** Compare_NAD_EC5_Params returns 1 when the blocks DIFFER and compares the
** doubles exactly, without a tolerance.
*/
#ifndef NAD_EC5_H
#define NAD_EC5_H

#include <stdio.h>

#include <type_traits>

/* Switches are 0 off, non-zero on. Defaults in brackets. */
typedef struct {
    int nation;                /* [0] non-zero: German annex */
    int version;               /* [16] format version last read */
    int tab_na1;               /* [0] table NA.1, actions to load-duration classes */
    int na11;                  /* [0] NA.11, nail penetration above 4 d */
    double gamma_m_lvl;        /* [1.2] LVL, plywood, OSB */
    double gamma_m_span;       /* [1.3] particleboard */
    double gamma_m_hart;       /* [1.3] hard fibreboard */
    double gamma_m_mittelhart; /* [1.3] medium fibreboard */
    double gamma_m_mdf;        /* [1.3] MDF */
    double gamma_m_weich;      /* [1.3] soft fibreboard */
    double gamma_m_verb;       /* [1.3] connections */
    double gamma_m_nagelpl;    /* [1.25] punched metal plate fasteners */
    double gamma_m_stahl;      /* [1.3] steel in connections */
    double gamma_m_gips;       /* [1.3] gypsum boards and similar */
    int tab_na4;               /* [0] table NA.4, modification factors */
    int tab_na15;              /* [0] table NA.15, profiled nails */
    int gewindestangen;        /* [0] threaded rods after the German annex */
    int bdk_na;                /* [0] lateral-torsional buckling, German annex */
    int vm_na;                 /* [0] simplified method for fasteners */
    int kmod_na1b;             /* [0] switch under table NA.1 index (b) */
    int flag_v10;              /* [1] stored and compared, shown nowhere */
    double gamma_m_vollholz;   /* [1.3] solid timber, persistent and transient */
    double gamma_m_bsh;        /* [1.25] glued laminated timber */
    double gamma_m_ausserg;    /* [1.0] accidental situation, all timber */
    double gamma_m_brand;      /* [1.0] fire design, all timber */
    double kmod[5][3];         /* [load-duration class][service class 1..3] */
    double kdef[3];            /* [0.6, 0.8, 2.0] per service class */
    double w_grenz[3][2];      /* l/x: [w inst, w fin, w net,fin][span, cantilever] */
    int kcr_mode;              /* [1] 1 the two values below, 2 the German rule */
    int nettow_mode;           /* [1] w inst of w net,fin: 1 characteristic,
                               ** 2 quasi-permanent combination */
    double kcr_vh_bsh;         /* [0.67] k cr of solid and glued laminated timber */
    double kcr_andere;         /* [1.0] k cr of other materials */
    int na20;                  /* [0] NA.20, wall diaphragms */
    int na21;                  /* [0] NA.21, capacity at sill pressure */
    int na816;                 /* [0] NA.8.1.6, symmetric tension joints */
    int na7;                   /* [0] NA.7, hole diameter in steel parts */
    double kshape_faktor;      /* [0.15] a of k shape = 1 + a h / b */
    double kshape_max;         /* [2.0] upper limit of k shape */
    double kipp_faktor;        /* [1.0] slenderness factor, glued laminated timber */
} NAD_EC5_PARAMS;
static_assert(std::is_trivially_copyable<NAD_EC5_PARAMS>::value, "");

/* Every field at its default (version 16). A NULL block is ignored. */
void Set_Default_NAD_EC5_Params(NAD_EC5_PARAMS *p);

/* nation = flag (nothing for a NULL block). */
void Set_NationFlag_EC5(NAD_EC5_PARAMS *p, int flag);

/* Writes the block body (format 16, 23 lines) at the current position; stops
** at the first failed write. gamma M of solid timber, glued laminated timber
** and the accidental situation are written twice, the second time rounded to
** two decimals, and that is the one read back. Nothing for a NULL stream or
** block. */
void Write_NAD_EC5_Params(FILE *f, const NAD_EC5_PARAMS *p);

/* Reads a block body into the defaults. positioned non-zero: f stands behind
** the block's marker; 0: an entry of the old annex list file, searched for
** its head " EC5 Parameter" up to a "#NAD" line (missing: the defaults, f
** back where the search began). Older formats read what they carry; the
** switches and the k shape of formats 11 to 15 follow the nation flag read.
** A missing value ends the reading: the values before stay, all others keep
** their defaults, version keeps the format read (16 when that failed). With
** a NULL stream only version is set to 0. */
void Read_NAD_EC5_Params(FILE *f, NAD_EC5_PARAMS *p, int positioned);

/* 1 when the blocks DIFFER: any field but version, ints and doubles compared
** exactly. 0 when they are equal or the version of either is 9 or less. A
** NULL pointer counts as different. */
int Compare_NAD_EC5_Params(const NAD_EC5_PARAMS *a, const NAD_EC5_PARAMS *b);

/* Copies every field but version, nation included; nothing when a pointer
** is NULL. */
void Copy_NAD_EC5_Params(NAD_EC5_PARAMS *ziel, const NAD_EC5_PARAMS *quelle);

/* The block has no plausibility rules: always 0. */
int Check_NAD_EC5_Params(void);

#endif
