/* erdd_mindest.cpp -- the active soil-weight diagram with the minimum earth
** pressure, ordinate by ordinate or layer by layer.
**
** Inner diagrams are built per metre on copies of profile and wall (the
** copied wall has no length); only the final list is converted to absolute
** values.
*/
#include "erdd_mindest.h"

#include <math.h>
#include <string.h>

#include "erdd_diagramme.h"
#include "erdd_liste.h"
#include "erdd_schichten.h"
#include "runden.h"
#include "zamalloc.h"

/* ============================================================ State */

int MINDESTERDD_ZUG = -1;
int MINDESTERDD_SCHICHTWEISE = -1;
ERDDR_RES *DELTA_MINDESTERDD = NULL;
int N_DELTA_MINDESTERDD = 0;

static void deltaFrei(void)
{
    _ErddResFrei(N_DELTA_MINDESTERDD, &DELTA_MINDESTERDD);
    N_DELTA_MINDESTERDD = 0;
}

void Erdd_Mindest_Reset_State(void)
{
    deltaFrei();
    MINDESTERDD_ZUG = -1;
    MINDESTERDD_SCHICHTWEISE = -1;
}

/* ============================================================ Helpers */

/* Private copies of profile and wall (with the profile's hooks); the wall
** copy has no length, so that every inner diagram is per metre. */
static void kopien(const ERDDR_PROFIL *p, const ERDDR_WAND *w, ERDDR_PROFIL *pk, ERDDR_WAND *wk)
{
    memset(pk, 0, sizeof *pk);
    Erdd_Init_ERDDR_PROFIL(pk, 0, 0, 0, NULL);
    Erdd_Copy_ERDDR_PROFIL(pk, p);
    Erdd_Init_ERDDR_WAND(wk, p->hooks);
    Erdd_Copy_ERDDR_WAND(wk, w, p->hooks);
    wk->length = -1;
}

static void kopienFrei(ERDDR_PROFIL *pk, ERDDR_WAND *wk)
{
    const ERDDR_HOOKS *hooks = pk->hooks;
    Erdd_Free_ERDDR_PROFIL(pk);
    Erdd_Free_ERDDR_WAND(wk, hooks);
}

static void absolut(int n, ERDDR_RES *res, const ERDDR_WAND *w)
{
    if (n > 0 && roundXY(w->length, 2) > 0.0)
        _lfdm2absWerte(n, res, w->length);
}

/* ============================================================ Builders */

int Erdd_Mindesterdd(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand, ERDDR_RES **pRes)
{
    ERDDR_PROFIL pk;
    ERDDR_WAND wk;
    kopien(profil, wand, &pk, &wk);
    for (int i = 0; i < pk.n_schicht; i++) {
        pk.schicht[i].phi = 40;
        pk.schicht[i].c = 0;
    }
    int n = Erdd_Egh(1, &pk, &wk, pRes);
    for (int i = 0; i < n; i++) {
        ERDDR_RES *r = &(*pRes)[i];
        r->k_min = r->kg_cal;
        /* The coefficient takes the ratio delta/phi over to phi' = 40; the
        ** inclination of the pressure stays that of the layer's own wall
        ** friction, as ordinate by ordinate, which phi' of the layer bounds. */
        const ERDDR_SCHICHT *s = _ErddSchichtBei(profil, (r->z_top + r->z_bottom) / 2.0);
        if (!s || r->layer < 0) continue;
        r->delta = _ErddDelta(1, s);
        double tanD = tan((s->alpha - fabs(r->delta)) * 0.017453292519943295);
        r->ev_top = -tanD * r->eh_top;
        r->ev_bottom = -tanD * r->eh_bottom;
    }
    absolut(n, *pRes, wand);
    kopienFrei(&pk, &wk);
    return n;
}

int Erdd_EghMindesterdd_Punktuell(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand,
                                  int bMindest, int bZug, ERDDR_RES **pRes)
{
    deltaFrei();
    MINDESTERDD_ZUG = bZug;
    MINDESTERDD_SCHICHTWEISE = 0;
    ERDDR_PROFIL pk;
    ERDDR_WAND wk;
    kopien(profil, wand, &pk, &wk);
    int n = Erdd_Egh(1, &pk, &wk, pRes);
    pk.e_min_floor = bZug ? -1e100 : 0.0;
    if (bMindest) {
        /* Always the coefficient of phi' = 40, whatever the profile gives. */
        pk.k_min = -1;
        n = Erdd_Ueberlagerung(1, &pk, &wk, n, pRes, &N_DELTA_MINDESTERDD, &DELTA_MINDESTERDD);
    } else {
        pk.k_min = 0;
        n = Erdd_Ueberlagerung(0, &pk, &wk, n, pRes, NULL, NULL);
    }
    absolut(n, *pRes, wand);
    kopienFrei(&pk, &wk);
    return n;
}

/* Depth window of one layer as the soil-weight diagram fits the layers to the
** wall foot: the last layer reaches down to the foot, the first layer that
** reaches or passes it ends there, the layers below are dropped. */
typedef struct FENSTER {
    double z1, z2;
} FENSTER;

static int schichtFenster(const ERDDR_PROFIL *p, const ERDDR_WAND *w, FENSTER *aF)
{
    int nF = 0;
    double z = p->z_top;
    for (int i = 0; i < p->n_schicht; i++) {
        double zb = z + p->schicht[i].d;
        if (i == p->n_schicht - 1 && roundXY(zb - w->z_foot, 5) < 0.0)
            zb = w->z_foot;
        if (roundXY(zb - w->z_foot, 5) >= 0.0) {
            if (roundXY(w->z_foot - z, 5) > 0.0) {
                aF[nF].z1 = z;
                aF[nF++].z2 = w->z_foot;
            }
            break;
        }
        aF[nF].z1 = z;
        aF[nF++].z2 = zb;
        z = zb;
    }
    return nF;
}

static int imFenster(const ERDDR_RES *s, const FENSTER *f)
{
    return roundXY(s->z_top - f->z1, 2) >= 0.0 && roundXY(f->z2 - s->z_bottom, 2) >= 0.0;
}

/* Resultant of the horizontal ordinates of a diagram's segments in a window. */
static double fensterKraft(int n, const ERDDR_RES *res, const FENSTER *f)
{
    double e = 0.0;
    for (int i = 0; i < n; i++)
        if (imFenster(&res[i], f))
            e += (res[i].z_bottom - res[i].z_top) * (res[i].eh_top + res[i].eh_bottom) / 2.0;
    return e;
}

/* The first segment of a diagram that belongs to a layer inside the window,
** NULL when there is none. The segments' layer indices count the layers as
** the builder split them (groundwater, terrain), so the window, not the
** index, tells which layer a segment lies in. */
static const ERDDR_RES *ersteImFenster(int n, const ERDDR_RES *res, const FENSTER *f)
{
    for (int i = 0; i < n; i++)
        if (res[i].layer >= 0 && imFenster(&res[i], f))
            return &res[i];
    return NULL;
}

/* The segment of a diagram inside the window that covers depth z (the
** first one in the window when none does), NULL when the window has none.
** A layer split by the terrain pass has other coefficients in each part. */
static const ERDDR_RES *beiTiefe(int n, const ERDDR_RES *res, const FENSTER *f, double z)
{
    for (int i = 0; i < n; i++)
        if (res[i].layer >= 0 && imFenster(&res[i], f) && roundXY(z - res[i].z_top, 5) >= 0.0 &&
            roundXY(res[i].z_bottom - z, 5) >= 0.0)
            return &res[i];
    return ersteImFenster(n, res, f);
}

int Erdd_EghMindesterdd_Schichtweise(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand,
                                     int bMindest, int bZug, ERDDR_RES **pRes)
{
    deltaFrei();
    MINDESTERDD_SCHICHTWEISE = 1;
    MINDESTERDD_ZUG = bZug;
    double eta = profil->share < 0.0 ? 0.0 : (profil->share > 1.0 ? 1.0 : profil->share);
    ERDDR_PROFIL pk;
    ERDDR_WAND wk;
    kopien(profil, wand, &pk, &wk);

    /* M: the minimum-pressure diagram, share eta of it and 1 - eta at rest. */
    int nM = 0;
    ERDDR_RES *aM = NULL;
    if (bMindest) {
        pk.share = 1;
        nM = Erdd_Mindesterdd(&pk, &wk, &aM);
        for (int i = 0; i < nM; i++)
            _resFak(&aM[i], eta);
        if (roundXY(eta - 1.0, 2) < 0.0) {
            pk.share = 0;
            ERDDR_RES *a0 = NULL;
            int n0 = Erdd_Egh(1, &pk, &wk, &a0);
            for (int i = 0; i < n0; i++)
                _resFak(&a0[i], 1.0 - eta);
            nM = Erdd_ResAddFak(nM, &aM, n0, a0, 1.0);
            _ErddResFrei(n0, &a0);
        }
        nM = Erdd_Ueberlagerung(0, profil, &wk, nM, &aM, NULL, NULL);
        for (int i = 0; i < nM; i++)
            aM[i].min_flag = 1;
    }

    /* E: the computed diagram. */
    ERDDR_RES *aE = NULL;
    int nE = Erdd_Egh(1, profil, &wk, &aE);
    nE = Erdd_Ueberlagerung(0, profil, &wk, nE, &aE, NULL, NULL);

    /* Z: the computed diagram with every negative ordinate raised to 0. */
    int nZ = 0;
    ERDDR_RES *aZ = NULL;
    if (!bZug) {
        Erdd_Copy_ERDDR_PROFIL(&pk, profil);
        pk.k_min = 0;
        pk.e_min_floor = 0;
        nZ = Erdd_Egh(1, profil, &wk, &aZ);
        nZ = Erdd_Ueberlagerung(1, &pk, &wk, nZ, &aZ, NULL, NULL);
    }

    FENSTER *aF = NULL;
    int nF = 0;
    if (profil->n_schicht > 0) {
        aF = (FENSTER *)ReallocCheck_(NULL, (size_t)profil->n_schicht * sizeof(FENSTER));
        nF = schichtFenster(profil, wand, aF);
    }

    /* Each layer takes its segments from one diagram; room for all of them. */
    int nMax = nM + nE + nZ, nR = 0;
    ERDDR_RES *aR = *pRes;
    if (nMax > 0)
        aR = (ERDDR_RES *)ReallocCheck_(aR, (size_t)nMax * sizeof(ERDDR_RES));
    for (int k = 0; k < nF; k++) {
        const FENSTER *f = &aF[k];
        double kraftZ = fensterKraft(nZ, aZ, f);
        double kraftE = fensterKraft(nE, aE, f);
        double kraftM = fensterKraft(nM, aM, f);

        int nWahl = 0;
        const ERDDR_RES *aWahl = NULL;
        double kraft = 0.0;
        if (roundXY(kraftZ, 2) > 0.0) {
            nWahl = nZ;
            aWahl = aZ;
            kraft = kraftZ;
        }
        if (roundXY(kraft - kraftE, 2) < 0.0) {
            nWahl = nE;
            aWahl = aE;
            kraft = kraftE;
        }
        if (roundXY(kraft - kraftM, 2) < 0.0) {
            nWahl = nM;
            aWahl = aM;
            kraft = kraftM;
        }
        for (int i = 0; i < nWahl; i++) {
            if (!imFenster(&aWahl[i], f))
                continue;
            /* A segment thinner than the window tolerance may sit in two. */
            if (nR == nMax)
                aR = (ERDDR_RES *)ReallocCheck_(aR, (size_t)++nMax * sizeof(ERDDR_RES));
            ERDDR_RES *r = &aR[nR++];
            Init_ERDDR_RES(1, r);
            Copy_ERDDR_RES(r, &aWahl[i]);
            double zm = (r->z_top + r->z_bottom) / 2.0;
            const ERDDR_RES *sE = beiTiefe(nE, aE, f, zm);
            const ERDDR_RES *sM = beiTiefe(nM, aM, f, zm);
            r->c_cal = sE ? sE->c_cal : -1;
            r->kg_cal = sE ? sE->kg_cal : -1;
            r->kg = sE ? sE->kg : -1;
            r->kg0 = sE ? sE->kg0 : -1;
            r->kc = sE ? sE->kc : -1;
            r->k_min = sM ? sM->k_min : -1;
        }
    }
    if (nR > 0) {
        aR = (ERDDR_RES *)ReallocCheck_(aR, (size_t)nR * sizeof(ERDDR_RES));
        absolut(nR, aR, wand);
    } else {
        FREEN_(&aR);
    }
    *pRes = aR;

    FREEN_(&aF);
    _ErddResFrei(nM, &aM);
    _ErddResFrei(nE, &aE);
    _ErddResFrei(nZ, &aZ);
    kopienFrei(&pk, &wk);
    return nR;
}

int Erdd_DeltaMindesterdd(ERDDR_RES **pRes)
{
    *pRes = DELTA_MINDESTERDD;
    return N_DELTA_MINDESTERDD;
}
