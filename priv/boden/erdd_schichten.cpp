/* erdd_schichten.cpp -- working state of the diagram builders: the copies of
** profile and wall, the per-layer working values, layer splits and the
** scaling of ordinates.
*/
#include "erdd_schichten.h"

#include <string.h>

#include "boden_global.h"
#include "runden.h"
#include "zamalloc.h"

namespace erdd {
// P owns its layer array of n_schicht_mem slots and is released only through
// Erdd_Free_ERDDR_PROFIL in _ErddArbeitEnde, while W is filled by plain struct assignment and
// nothing in it is released here.
ERDDR_PROFIL P;
ERDDR_WAND W;
// CV grows only through cvSlots and never shrinks before _ErddArbeitEnde, so N_CV can exceed
// P.n_schicht; each of the N_CV blocks owns its three arrays.
SCHICHT_CLC_VAL *CV;
int N_CV;
}  // namespace erdd

using namespace erdd;

/* ---------------------------------------------------------------- Working values */

static void freeCVArrays(SCHICHT_CLC_VAL *cv) {
    FREEN_(&cv->seg_factor);
    FREEN_(&cv->seg_z1);
    FREEN_(&cv->seg_z2);
}

// For n of 0 or less the result is NULL, so a profile without terrain segments leaves all three
// per-segment arrays NULL and the loop in copyCV never runs.
static double *nullen(int n) {
    if (n <= 0) return NULL;
    double *a = (double *)ReallocCheck_(NULL, (size_t)n * sizeof(double));
    for (int i = 0; i < n; i++) a[i] = 0;
    return a;
}

// Releasing the arrays first lets a block be reinitialised any number of times without leaking;
// seg -1 means no segment, and the factors of 1 leave later products unchanged.
void InitAlloc_SCHICHT_CLC_VAL(SCHICHT_CLC_VAL *cv) {
    freeCVArrays(cv);
    cv->gamma = 0;
    cv->c_cal = 0;
    cv->kc = 0;
    cv->kc0 = 0;
    cv->seg = -1;
    cv->beta = 0;
    cv->slope_factor = 1;
    cv->q_slope = 0;
    // The arrays take the size of n_boeschung of P at this call; copyCV relies on every block
    // having that same size.
    cv->seg_factor = nullen(P.n_boeschung);
    cv->seg_z1 = nullen(P.n_boeschung);
    cv->seg_z2 = nullen(P.n_boeschung);
    cv->shadow_top = 1;
    cv->shadow_bottom = 1;
}

static void cvSlots(int n) {
    if (n <= N_CV) return;
    CV = (SCHICHT_CLC_VAL *)ReallocCheck_(CV, (size_t)n * sizeof(SCHICHT_CLC_VAL));
    /* New blocks own nothing yet; InitAlloc releases what a block holds. */
    memset(CV + N_CV, 0, (size_t)(n - N_CV) * sizeof(SCHICHT_CLC_VAL));
    // Only the added blocks are initialised, and blocks already present keep their values: with
    // N_CV 3 and n 5, blocks 3 and 4 are set up.
    for (int i = N_CV; i < n; i++) InitAlloc_SCHICHT_CLC_VAL(&CV[i]);
    N_CV = n;
}

void _ErddSchichtSlots(int n) {
    if (n > P.n_schicht_mem) {
        P.schicht = (ERDDR_SCHICHT *)ReallocCheck_(P.schicht, (size_t)n * sizeof(ERDDR_SCHICHT));
        for (int i = P.n_schicht_mem; i < n; i++) Init_ERDDR_SCHICHT(&P.schicht[i], P.hooks);
        P.n_schicht_mem = n;
    }
    // CV is grown even when P already had room, so both always hold at least n slots after this
    // call.
    cvSlots(n);
}

void _ErddCVVorbereiten(int n) {
    cvSlots(n);
    // Unlike _ErddSchichtSlots, every one of the first n blocks loses its values here, and P's
    // layer array is not grown.
    for (int i = 0; i < n; i++) InitAlloc_SCHICHT_CLC_VAL(&CV[i]);
    EDDR_NS_MEMSIZE = n;
}

/* ---------------------------------------------------------------- Start and end */

void _ErddArbeitEnde(void) {
    // Each block's arrays must go before CV itself, because freeing CV releases only the array of
    // blocks; N_CV 0 makes the next cvSlots start from scratch.
    for (int i = 0; i < N_CV; i++) freeCVArrays(&CV[i]);
    FREEN_(&CV);
    N_CV = 0;
    Erdd_Free_ERDDR_PROFIL(&P);
}

void _ErddArbeitStart(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand) {
    // Ending the work first would release P, so a profile that is P itself must not be copied into
    // P.
    if (profil != &P) {
        _ErddArbeitEnde();
        Erdd_Copy_ERDDR_PROFIL(&P, profil);
    }
    if (wand != &W) W = *wand;
}

void Erdd_Schichten_Reset_State(void) {
    _ErddArbeitEnde();
    // Zeroing after the release leaves no stale pointers for the next _ErddArbeitStart to release
    // again.
    memset(&P, 0, sizeof P);
    memset(&W, 0, sizeof W);
}

/* ---------------------------------------------------------------- Layer values */

double _ErddDelta(int aktiv, const ERDDR_SCHICHT *s) {
    // A delta that rounds to 0 or more is used as given, so any negative value asks for a derived
    // angle; the active result is not limited.
    if (roundXY(s->delta, 2) >= 0) return s->delta;
    if (aktiv) return s->delta_a_ratio * s->phi;
    double dp;
    // Rule 1 example: phi 20 gives 17.5 and phi 35 gives 27.5.
    if (s->delta_rule == 1) dp = s->phi > 30 ? 27.5 : s->phi - 2.5;
    else dp = s->delta_p_ratio * s->phi;
    if (s->delta_p_max < dp) dp = s->delta_p_max;
    // The smaller limit wins: phi 20, margin 5 and delta_p_max 30 cut 17.5 down to 15.
    if (s->phi - s->delta_p_margin < dp) dp = s->phi - s->delta_p_margin;
    /* A margin above phi leaves no wall friction; a negative angle would be
    ** taken by its magnitude and give friction instead. */
    if (dp < 0) dp = 0;
    return dp;
}

double _ErddSchichtOben(int i) {
    double z = P.z_top;
    // The bound j < n_schicht makes any i past the last layer return the bottom of the stack: with
    // z_top 0 and thicknesses 2 and 3, i = 2 and i = 5 both give 5.
    for (int j = 0; j < i && j < P.n_schicht; j++) z += P.schicht[j].d;
    return z;
}

/* ---------------------------------------------------------------- Splits */

static void copyCV(SCHICHT_CLC_VAL *dst, const SCHICHT_CLC_VAL *src) {
    dst->gamma = src->gamma;
    dst->c_cal = src->c_cal;
    dst->kc = src->kc;
    dst->kc0 = src->kc0;
    dst->seg = src->seg;
    dst->beta = src->beta;
    dst->slope_factor = src->slope_factor;
    dst->q_slope = src->q_slope;
    dst->shadow_top = src->shadow_top;
    dst->shadow_bottom = src->shadow_bottom;
    // The array contents are copied, not the pointers, so each block keeps owning its own arrays;
    // both must have n_boeschung elements.
    for (int k = 0; k < P.n_boeschung; k++) {
        dst->seg_factor[k] = src->seg_factor[k];
        dst->seg_z1[k] = src->seg_z1[k];
        dst->seg_z2[k] = src->seg_z2[k];
    }
}

int _TeileSchichtS(int i, double t) {
    if (i < 0 || i >= P.n_schicht) return 0;
    double d = P.schicht[i].d;
    // A cut within half a millimetre of either boundary is refused: with d 2.0, t 1.9996 rounds so
    // that t - d is 0.
    if (roundXY(t, 3) <= 0 || roundXY(t - d, 3) >= 0) return 0;

    int n = P.n_schicht;
    // Ten spare slots spare a reallocation on each following split; the call at 204 then only
    // guarantees n + 1 when there was already room.
    if (EDDR_NS_MEMSIZE < n + 1) {
        _ErddSchichtSlots(n + 10);
        EDDR_NS_MEMSIZE = n + 10;
    }
    _ErddSchichtSlots(n + 1);

    // Copying from the end downwards moves every layer before its slot is overwritten, and finally
    // duplicates layer i into i + 1, so both halves share properties and working values.
    for (int j = n - 1; j >= i; j--) {
        Copy_ERDDR_SCHICHT(&P.schicht[j + 1], &P.schicht[j], P.hooks);
        copyCV(&CV[j + 1], &CV[j]);
    }
    // Example: d 4 split at t 1.5 leaves 1.5 in layer i and 2.5 in layer i + 1.
    P.schicht[i].d = t;
    P.schicht[i + 1].d = d - t;
    P.n_schicht = n + 1;
    return 1;
}

void _SchichtenDiskretisieren(void) {
    int N = 0;
    for (int i = 0; i < P.n_schicht; i++)
        if (P.schicht[i].n_sub > 0) N += P.schicht[i].n_sub;
    // When every n_sub is 1 the sum equals the count and nothing is rebuilt.
    if (N == P.n_schicht) return;

    ERDDR_SCHICHT *aTmp = NULL;
    if (N > 0) {
        aTmp = (ERDDR_SCHICHT *)ReallocCheck_(NULL, (size_t)N * sizeof(ERDDR_SCHICHT));
        int k = 0;
        for (int i = 0; i < P.n_schicht; i++) {
            const ERDDR_SCHICHT *s = &P.schicht[i];
            for (int j = 0; j < s->n_sub; j++, k++) {
                Init_ERDDR_SCHICHT(&aTmp[k], P.hooks);
                Copy_ERDDR_SCHICHT(&aTmp[k], s, P.hooks);
                // Example: d 3 with n_sub 3 gives three layers of 1.0.
                aTmp[k].d = s->d / s->n_sub;
                aTmp[k].n_sub = 1;
            }
        }
    }

    /* The old layers (every prepared slot) go with their extension data. */
    int nAlt = P.n_schicht_mem > P.n_schicht ? P.n_schicht_mem : P.n_schicht;
    for (int i = 0; i < nAlt; i++) Free_ERDDR_SCHICHT(&P.schicht[i], P.hooks);
    if (N > 0) {
        // The array is resized to exactly N and each temporary copy is moved in with a fresh Init
        // and Copy, then freed.
        P.schicht = (ERDDR_SCHICHT *)ReallocCheck_(P.schicht, (size_t)N * sizeof(ERDDR_SCHICHT));
    } else {
        FREEN_(&P.schicht);
    }
    P.n_schicht = N;
    P.n_schicht_mem = N;
    for (int k = 0; k < N; k++) {
        Init_ERDDR_SCHICHT(&P.schicht[k], P.hooks);
        Copy_ERDDR_SCHICHT(&P.schicht[k], &aTmp[k], P.hooks);
        Free_ERDDR_SCHICHT(&aTmp[k], P.hooks);
    }
    FREEN_(&aTmp);
}

/* ---------------------------------------------------------------- Scaling */

ERDDR_RES *_resFak(ERDDR_RES *r, double f) {
    // Depths, l_factor and the angles are not scaled.
    r->sv_top *= f;
    r->sv_bottom *= f;
    r->svt_top *= f;
    r->svt_bottom *= f;
    r->c_cal *= f;
    double *a[] = {&r->ec_top, &r->ec_bottom, &r->ep_top,  &r->ep_bottom,  &r->epv_top,
                   &r->epv_bottom, &r->eH_top, &r->eH_bottom, &r->eHv_top, &r->eHv_bottom,
                   &r->ek_top, &r->ek_bottom, &r->e0_top,  &r->e0_bottom,  &r->eh_top,
                   &r->eh_bottom, &r->ev_top,  &r->ev_bottom, &r->ew_top,  &r->ew_bottom,
                   &r->ex_top, &r->ex_bottom};
    for (double *p : a) *p *= f;
    return r;
}

static double faktorLaenge(ERDDR_RES *r, double L) {
    // Example: L 10 with l_factor 2.5 gives f 4 and stores 4; l_factor 0 gives f 10.
    double f = roundXY(r->l_factor, 2) > 0 ? L / r->l_factor : L;
    r->l_factor = f;
    return f;
}

static void absSpannungen(ERDDR_RES *r, double f) {
    r->sv_top *= f;
    r->sv_bottom *= f;
    r->svt_top *= f;
    r->svt_bottom *= f;
    r->c_cal *= f;
}

void _lfdm2absWerte(int n, ERDDR_RES *res, double L) {
    for (int i = 0; i < n; i++) {
        ERDDR_RES *r = &res[i];
        double f = faktorLaenge(r, L);
        absSpannungen(r, f);
        double *a[] = {&r->ec_top, &r->ec_bottom, &r->ek_top, &r->ek_bottom, &r->e0_top,
                       &r->e0_bottom, &r->eh_top, &r->eh_bottom, &r->ev_top, &r->ev_bottom,
                       &r->ew_top, &r->ew_bottom, &r->ex_top, &r->ex_bottom};
        for (double *p : a) *p *= f;
    }
}

void _ErddAbsolut(int n, ERDDR_RES *res, int bBreite) {
    if (roundXY(W.length, 2) <= 0) return;
    if (!bBreite) {
        _lfdm2absWerte(n, res, W.length);
        return;
    }
    // The same factor is computed and stored as in _lfdm2absWerte, but it is applied only to sv,
    // svt and c_cal.
    for (int i = 0; i < n; i++) absSpannungen(&res[i], faktorLaenge(&res[i], W.length));
}

void _ErddZRes(int n, ERDDR_RES *res, int bWasser) {
    for (int i = 0; i < n; i++) {
        ERDDR_RES *r = &res[i];
        double a = bWasser ? r->ew_top : r->eh_top;
        double b = bWasser ? r->ew_bottom : r->eh_bottom;
        double h = r->z_bottom - r->z_top;
        double dE = b - a;
        double nenner = dE / 2 + a;
        if (roundXY(h, 5) == 0) r->z_res = r->z_top;
        else if (roundXY(dE, 5) == 0 || nenner == 0) r->z_res = r->z_top + h / 2;
        else r->z_res = r->z_top + h * (dE / 3 + a / 2) / nenner;
    }
}
