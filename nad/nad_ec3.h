/* nad_ec3.h -- the EN 1993 block of a national annex: the EN 1993-1-1 part
** (member partial factors, the lateral-torsional buckling switch) and the
** part of EN 1993-1-8, 1-5, 1-9 and 6, with their defaults and their body
** in the annex file. Factors are dimensionless.
**
** Compares return 1 when the blocks or parts DIFFER and 0 when they are
** equal; a part whose version shows it was not read compares equal to any.
*/
#ifndef NAD_EC3_H
#define NAD_EC3_H

#include <stdio.h>

#include <type_traits>

typedef struct {
    int version;          /* format version last read; 2 after the defaults */
    double gamma_m[2][3]; /* [persistent and transient, accidental]
                          ** [gamma M0, gamma M1, gamma M2] */
    int chi_lt_mod;       /* 1: modification factor f applied to chi LT */
} NAD_EC3_1_PARAMS;

typedef struct {
    int version;           /* format version last read; 4 after the defaults */
    double gamma_m[6];     /* gamma M3, M4, M5, M6,ser, M7, M3,ser of joints */
    int anmerkung;         /* note of EN 1993-1-5 3.3(1) that applies: 2 or 3 */
    double eta;            /* eta of EN 1993-1-5 5.1(2) */
    double gamma_mf[2][2]; /* fatigue: [low, high consequence]
                           ** [damage tolerant, safe life] */
    double gamma_m_ser;    /* gamma M,ser of crane runways */
} NAD_EC3_8_PARAMS;

typedef struct {
    int nation;             /* 0 Eurocode defaults, non-zero German annex */
    NAD_EC3_1_PARAMS ec3_1;
    NAD_EC3_8_PARAMS ec3_8;
} NAD_EC3_PARAMS;
static_assert(std::is_trivially_copyable<NAD_EC3_PARAMS>::value, "");

/* ---- Defaults (a NULL pointer does nothing) ---------------------------- */

/* nation 0 and both parts at their defaults. */
void Set_Default_NAD_EC3_Params(NAD_EC3_PARAMS *p);
/* nation 1 and both parts at their German defaults. */
void Set_GermanDefault_NAD_EC3_Params(NAD_EC3_PARAMS *p);
/* version 2; 1.0, 1.0, 1.25 in both situations; chi_lt_mod 0. */
void Set_NAD_EC3_1_Default_Params(NAD_EC3_1_PARAMS *p);
/* version 2; 1.0, 1.1, 1.25 persistent, 1.0, 1.0, 1.15 accidental;
** chi_lt_mod 1. */
void Set_NAD_EC3_1_GermanDefault_Params(NAD_EC3_1_PARAMS *p);
/* version 4; joints 1.25, 1.0, 1.0, 1.0, 1.1, 1.1; note 3; eta 1.2; fatigue
** 1.0, 1.15, 1.15, 1.35; gamma M,ser 1.0. */
void Set_NAD_EC3_8_Default_Params(NAD_EC3_8_PARAMS *p);
/* The same values as Set_NAD_EC3_8_Default_Params. */
void Set_NAD_EC3_8_GermanDefault_Params(NAD_EC3_8_PARAMS *p);

/* nation = flag (nothing for a NULL block). */
void Set_NationFlag_EC3(NAD_EC3_PARAMS *p, int flag);

/* ---- Annex file ----------------------------------------------------------- */

/* Writes the block body at the current position: " EC3-1 Parameter", the
** EN 1993-1-1 line (format 2), " EC3-8 Parameter" and the four lines of the
** other part (format 4). nation is not written. Nothing for a NULL block. */
void Write_NAD_EC3_Params(FILE *f, const NAD_EC3_PARAMS *p);
void Write_NAD_EC3_1_Params(FILE *f, const NAD_EC3_1_PARAMS *p);
void Write_NAD_EC3_8_Params(FILE *f, const NAD_EC3_8_PARAMS *p);

/* Reads a block body. The block first gets nation 0 and the defaults with
** both versions 0. positioned non-zero: f stands behind the block's marker,
** the parts are found by their heads. positioned 0: an entry of the old
** annex list file, headed " EC3 Parameter" with the nation flag, or in the
** oldest layout " EC3-8 Parameter" with the nation flag, the EN 1993-1-1
** part and up to six joint factors. Every head search stops at a "#NAD"
** line and leaves f where it began when the head is missing. Values not read
** keep their defaults. Nothing for a NULL stream or block. */
void Read_NAD_EC3_Params(FILE *f, NAD_EC3_PARAMS *p, int positioned);

/* Read one part from the current position after setting its defaults with
** version 0. Return 0 when read, 1 when a value was missing (the values read
** so far stay; the EN 1993-1-8 part then keeps version 0) or p is NULL. */
int Read_NAD_EC3_1_Params(FILE *f, NAD_EC3_1_PARAMS *p);
int Read_NAD_EC3_8_Params(FILE *f, NAD_EC3_8_PARAMS *p);

/* ---- Compare, copy, check --------------------------------------------------- */

/* 1 when the parts, the nation flags or the other parts differ; else 0.
** version is never compared. A NULL pointer counts as different. */
int Compare_NAD_EC3_Params(const NAD_EC3_PARAMS *a, const NAD_EC3_PARAMS *b);
/* 0 when either version is below 2; else 1 when a factor differs by more
** than 0.0001 or chi_lt_mod differs. A NULL pointer counts as different. */
int Compare_NAD_EC3_1_Params(const NAD_EC3_1_PARAMS *a, const NAD_EC3_1_PARAMS *b);
/* 1 for a NULL pointer; 0 when either version is 0 or below; else 1 when a
** double differs by more than 0.0001 or anmerkung differs. */
int Compare_NAD_EC3_8_Params(const NAD_EC3_8_PARAMS *a, const NAD_EC3_8_PARAMS *b);

/* Copy both parts; the target keeps its nation and its versions. */
void Copy_NAD_EC3_Params(NAD_EC3_PARAMS *ziel, const NAD_EC3_PARAMS *quelle);
/* Copy every value but version; nothing when a pointer is NULL. */
void Copy_NAD_EC3_1_Params(NAD_EC3_1_PARAMS *ziel, const NAD_EC3_1_PARAMS *quelle);
void Copy_NAD_EC3_8_Params(NAD_EC3_8_PARAMS *ziel, const NAD_EC3_8_PARAMS *quelle);

/* The block has no plausibility rules: always 0. */
int Check_NAD_EC3_Params(void);
int Check_NAD_EC3_1_Params(void);
int Check_NAD_EC3_8_Params(void);

#endif
