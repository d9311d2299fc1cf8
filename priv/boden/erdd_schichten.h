/* erdd_schichten.h -- the working state shared by the engine's diagram builders.
**
** Each builder copies the caller's profile and wall into the working profile P
** and wall W, keeps one block of working values per layer slot in CV, splits
** and discretises the layers of P, and releases everything before it returns.
** The state is process-wide and not re-entrant; it lives in namespace erdd so
** that its short names cannot meet a caller's globals. Depths in m (z down),
** ordinates kN/m2 per metre of wall unless converted to absolute values.
*/
#ifndef ERDD_SCHICHTEN_H
#define ERDD_SCHICHTEN_H

#include <type_traits>

#include "erdd_records.h"

/* Working values of one layer. The three arrays have n_boeschung of P
** elements (NULL when P has no terrain segments) and belong to the block. */
typedef struct SCHICHT_CLC_VAL {
    double gamma;         /* unit weight used: gamma above groundwater, gamma_b below */
    double c_cal;         /* cohesion used (c' times the profile's factor) */
    double kc;            /* cohesion coefficient with the layer's wall friction */
    double kc0;           /* cohesion coefficient for delta = 0 */
    int seg;              /* terrain segment that sets the equivalent slope, -1 none */
    double beta;          /* equivalent terrain slope, degrees */
    double slope_factor;  /* terrain factor */
    double q_slope;       /* surcharge from the terrain above the stack, kN/m2 */
    double *seg_factor;   /* per terrain segment: factor of the slope line */
    double *seg_z1;       /* per terrain segment: first transition depth */
    double *seg_z2;       /* per terrain segment: second transition depth */
    double shadow_top;    /* weight of the overburden at the layer top (shadowing) */
    double shadow_bottom; /* the same at the layer bottom */
} SCHICHT_CLC_VAL;

static_assert(std::is_trivially_copyable<SCHICHT_CLC_VAL>::value, "");

namespace erdd {
extern ERDDR_PROFIL P;        /* working profile */
extern ERDDR_WAND W;          /* working wall */
extern SCHICHT_CLC_VAL *CV;   /* working values, one block per prepared slot */
extern int N_CV;              /* blocks allocated in CV (each with its arrays) */
}

/* ---------------------------------------------------------------- Working state */

/* Releases what a previous builder left, copies the profile into P (with its
** hooks) and the wall into W. A profile that is P itself is kept as it is. */
void _ErddArbeitStart(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand);

/* Releases the arrays of every CV block, CV itself and P (which resets
** EDDR_NS_MEMSIZE). Safe to call when nothing is allocated. */
void _ErddArbeitEnde(void);

/* Makes room for at least n layer slots in P and n blocks in CV; new layer
** slots get their defaults (with P's hooks), new blocks their initial values.
** Leaves n_schicht and EDDR_NS_MEMSIZE alone. */
void _ErddSchichtSlots(int n);

/* Gives the first n blocks of CV their initial values (growing CV when
** needed) and sets EDDR_NS_MEMSIZE to n. */
void _ErddCVVorbereiten(int n);

/* Sets the initial values of a block and allocates its three arrays with
** n_boeschung of P zeros. The block's array pointers must be NULL or its own
** (they are released first). */
void InitAlloc_SCHICHT_CLC_VAL(SCHICHT_CLC_VAL *cv);

/* Wall-friction angle of a layer, degrees: its delta when that rounds to 0 or
** more at two decimals; else on the active side delta_a_ratio * phi, on the
** passive side the passive ratio (or the rule phi - 2.5 up to 30, 27.5
** above), limited by delta_p_max and phi - delta_p_margin. */
double _ErddDelta(int aktiv, const ERDDR_SCHICHT *s);

/* Depth of the top of layer i of P (P.z_top plus the thicknesses above it). */
double _ErddSchichtOben(int i);

/* ---------------------------------------------------------------- Layers */

/* Splits layer i of P at t metres below its top: layer i keeps t, a new layer
** i + 1 (a copy with its working values) gets the rest. Returns 1 when split,
** 0 when t rounds to 0 or less or to the thickness or more (three decimals),
** or i is no layer of P. Grows P and CV by 10 slots beyond the layer count
** when EDDR_NS_MEMSIZE has no free slot. */
int _TeileSchichtS(int i, double t);

/* Replaces every layer of P by n_sub layers of d / n_sub (n_sub 1); a layer
** whose n_sub is 0 or less disappears. Nothing when the sum of n_sub equals
** the layer count. Working values are not kept (they are prepared later). */
void _SchichtenDiskretisieren(void);

/* ---------------------------------------------------------------- Ordinate scaling */

/* Multiplies sv, svt, c_cal and every ordinate pair from ec to ex of the
** segment by f. Returns the segment. */
ERDDR_RES *_resFak(ERDDR_RES *res, double f);

/* Turns per-metre values of n segments into absolute values for a wall length
** L: each segment is scaled by f = L / l_factor when l_factor rounds above 0
** at two decimals, else by L, and keeps f in l_factor. Scaled: sv, svt,
** c_cal, ec, ek, e0, eh, ev, ew, ex; the load components ep, epv, eH, eHv and
** the load ordinates h stay per metre. */
void _lfdm2absWerte(int n, ERDDR_RES *res, double L);

/* The absolute-value step that ends every builder: nothing unless the wall
** length of W rounds above 0 at two decimals. bBreite != 0 says that the
** ordinates already hold the widths of a narrow pressure area (totals over
** the area, not divided by its width): then only sv, svt and c_cal are
** scaled, so that the width is not applied twice. */
void _ErddAbsolut(int n, ERDDR_RES *res, int bBreite);

/* Depth of the resultant of each segment, from its horizontal earth-pressure
** ordinates eh (bWasser 0) or its water ordinates ew: z_top for a segment of
** no thickness (five decimals), the middle for a constant ordinate, else the
** centroid of the trapezoid (the middle when the two ordinates cancel). */
void _ErddZRes(int n, ERDDR_RES *res, int bWasser);

/* Puts the working state back to nothing allocated; part of BODEN_Reset_State. */
void Erdd_Schichten_Reset_State(void);

#endif
