/* oli_lk.h -- the load-combination factor table of the print list: per
** combination the factored sum of its load cases, such as
** 1.35.(Lf1+Lf2)+1.5.Lf3 with a raised dot, kept for later look-ups.
**
** A load case takes part in a combination when both of its factors are
** nonzero; load cases with equal factors are grouped in parentheses.
*/
#ifndef OLI_LK_H
#define OLI_LK_H

#include <stdio.h>
#include <type_traits>

/* Text of a design situation (by its number) or of a load case (by its
** index); null counts as "???". */
typedef const char *(*OLI_LK_TEXT_FKT)(int);

/* One load combination. */
typedef struct OLI_PROTKOLL_LK_KOMB {
    char *name;        /* owned (checking allocator); null shows "???" */
    int situation;     /* design situation, passed to the situation callback */
    double *faktor1;   /* first factor per load case, 1.0 */
    double *faktor2;   /* second factor per load case, 1.0 */
} OLI_PROTKOLL_LK_KOMB;
static_assert(std::is_trivially_copyable<OLI_PROTKOLL_LK_KOMB>::value, "");

/* The protocol record of the load combinations. */
typedef struct OLI_PROTKOLL_LK {
    int modus;                    /* 0: table without unit line, else with */
    int ohneBezeichnung;          /* 0: column "Bezeichnung" with the names (1) */
    int ohneSituation;            /* 0: column "Bemessungssit." (0) */
    int nlf;                      /* load cases */
    int *lfnr;                    /* number after "Lf"; -1: never takes part */
    int nlk;                      /* combinations */
    OLI_PROTKOLL_LK_KOMB *lk;     /* nlk combinations */
    OLI_LK_TEXT_FKT situationTxt; /* situation text, or null ("???") */
    OLI_LK_TEXT_FKT lfName;       /* replaces "Lf%d" by the load case's name */
} OLI_PROTKOLL_LK;
static_assert(std::is_trivially_copyable<OLI_PROTKOLL_LK>::value, "");

/* ---- Process-wide state ------------------------------------------------ */
extern char *TXTLKFAK;       /* texts of the last table, TXTLKFAK_LEN bytes each */
extern int TXTLKFAK_LEN;     /* element length, 10 to 75 */
extern int OLILKFAK_NLK;     /* combinations of the last table, -1 before the first */

/* Fills the record for nlf load cases and nlk combinations: load-case numbers
** 1..nlf, all factors 1, no names, situation 0, no callbacks, the name column
** off and the situation column on. Out of memory ends the program. */
void InitAlloc_OLI_PROTKOLL_LK(int nlf, int nlk, OLI_PROTKOLL_LK *p);
/* Frees the arrays and the names; counts and callbacks become 0. */
void Destroy_OLI_PROTKOLL_LK(OLI_PROTKOLL_LK *p);

/* Builds the combination texts (kept for GetTxt_LkFaktorisierung) and, with a
** stream, writes the table: host flags 640 before it for more than ten
** combinations, 896 after it always. */
void OliProtokoll_LkFaktorisierung(FILE *stream, const OLI_PROTKOLL_LK *p);

/* Text of combination k (0-based) of the last table, cut to 74 characters;
** "???" for k outside 0..OLILKFAK_NLK-1. */
const char *GetTxt_LkFaktorisierung(int k);

/* Frees the texts and puts the state back to its start value. */
void OliLk_Reset_State(void);

#endif
