/* erdd_verdichtung.cpp -- increase of the active earth pressure by compacting
** the backfill.
**
** The compaction line is the minimum-pressure line of the superposition with
** k_min = 0: the floor e_min_floor (the compaction pressure) ramped from depth
** 0 to z_p and ending below z_cut. Its parts above the active diagram are the
** increase.
*/
#include "erdd_verdichtung.h"

#include <string.h>

#include "erdd_diagramme.h"
#include "erdd_liste.h"
#include "erdd_mindest.h"
#include "erdd_schichten.h"
#include "erdd_wand.h"
#include "runden.h"
#include "zamalloc.h"

/* How the base diagram is built, read once from the minimum-pressure state of
** the last calculation (the builders called here replace that state). */
typedef struct BASIS {
    int bMindest;     /* the last calculation kept minimum parts */
    int bSchichtweise;
    int bZug;
} BASIS;

/* Appends the excess of the compaction line (pressure e, ramp from the
** profile's layers, cut at zCut) over the base diagram of the copy pk, with
** the share eta of the copy, scaled by f. */
static void teil(ERDDR_PROFIL *pk, const ERDDR_WAND *wk, const BASIS *b, double share, double e,
                 double zCut, int methode, double f, int *pnR, ERDDR_RES **paR)
{
    pk->share = share;
    pk->k_min = 0;
    pk->e_min_floor = e;
    pk->z_p = _zp(&pk->n_schicht, &pk->schicht, methode, e);
    pk->z_cut = zCut;
    pk->min_factor = 1;

    ERDDR_RES *aB = NULL;
    int nB;
    if (!b->bMindest)
        nB = Erdd_Egh(1, pk, wk, &aB);
    else if (!b->bSchichtweise)
        nB = Erdd_EghMindesterdd_Punktuell(pk, wk, 1, b->bZug, &aB);
    else
        nB = Erdd_EghMindesterdd_Schichtweise(pk, wk, 1, b->bZug, &aB);

    int nT = 0;
    ERDDR_RES *aT = NULL;
    nB = Erdd_Ueberlagerung(1, pk, wk, nB, &aB, &nT, &aT);
    Erdd_ResFak(nT, aT, f);
    *pnR = Erdd_ResAdd(*pnR, paR, nT, aT);
    _ErddResFrei(nT, &aT);
    _ErddResFrei(nB, &aB);
}

int Erdd_Verdichtung(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand, double eta, double e_a,
                     double z_a, double e_0, int methode, int nUnbenutzt,
                     const ERDDR_RES *aUnbenutzt, ERDDR_RES **pRes)
{
    (void)nUnbenutzt;
    (void)aUnbenutzt;
    BASIS b = {N_DELTA_MINDESTERDD >= 1, MINDESTERDD_SCHICHTWEISE != 0, MINDESTERDD_ZUG};

    ERDDR_PROFIL pk;
    memset(&pk, 0, sizeof pk);
    Erdd_Init_ERDDR_PROFIL(&pk, 0, 0, 0, NULL);
    Erdd_Copy_ERDDR_PROFIL(&pk, profil);
    /* The compaction pressure is per metre: compare it with the per-metre
    ** diagram and convert the increase for a wall with a length at the end. */
    ERDDR_WAND wk;
    Erdd_Init_ERDDR_WAND(&wk, profil->hooks);
    Erdd_Copy_ERDDR_WAND(&wk, wand, profil->hooks);
    wk.length = -1;

    eta = eta <= 0.0 ? 0.0 : (eta >= 1.0 ? 1.0 : eta);
    int nR = 0;
    ERDDR_RES *aR = *pRes;
    if (roundXY(eta, 2) > 0.0)
        teil(&pk, &wk, &b, 1.0, e_a, z_a, methode, eta, &nR, &aR);
    if (roundXY(1.0 - eta, 2) > 0.0)
        teil(&pk, &wk, &b, 0.0, e_0, -1.0, methode, 1.0 - eta, &nR, &aR);

    nR = Erdd_Ueberlagerung(0, profil, &wk, nR, &aR, NULL, NULL);
    if (nR > 0 && roundXY(wand->length, 2) > 0.0)
        _lfdm2absWerte(nR, aR, wand->length);
    if (nR < 1)
        FREEN_(&aR);
    *pRes = aR;

    const ERDDR_HOOKS *hooks = pk.hooks;
    Erdd_Free_ERDDR_PROFIL(&pk);
    Erdd_Free_ERDDR_WAND(&wk, hooks);
    return nR;
}
