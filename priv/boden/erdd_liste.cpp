/* erdd_liste.cpp -- scaling, appending and superposing segment lists.
**
** Two depths are the same when their difference rounds to 0 at five decimals;
** a segment thinner than that is degenerate and the superposition ignores it.
*/
#include "erdd_liste.h"

#include <math.h>
#include <stdint.h>
#include <string.h>

#include "erdd_beiwerte.h"
#include "geometrie.h"
#include "runden.h"
#include "zamalloc.h"

typedef double ERDDR_RES::*RES_WERT;
typedef char *ERDDR_RES::*RES_TEXT;

static const double PI_180 = 3.141592653589793 / 180.0;

/* What a load factor multiplies. */
static const RES_WERT FAKTOR_WERTE[] = {
    &ERDDR_RES::sv_top,     &ERDDR_RES::sv_bottom,  &ERDDR_RES::svt_top,   &ERDDR_RES::svt_bottom,
    &ERDDR_RES::c_cal,      &ERDDR_RES::ec_top,     &ERDDR_RES::ec_bottom, &ERDDR_RES::ep_top,
    &ERDDR_RES::ep_bottom,  &ERDDR_RES::epv_top,    &ERDDR_RES::epv_bottom, &ERDDR_RES::eH_top,
    &ERDDR_RES::eH_bottom,  &ERDDR_RES::eHv_top,    &ERDDR_RES::eHv_bottom, &ERDDR_RES::ek_top,
    &ERDDR_RES::ek_bottom,  &ERDDR_RES::e0_top,     &ERDDR_RES::e0_bottom, &ERDDR_RES::eh_top,
    &ERDDR_RES::eh_bottom,  &ERDDR_RES::ev_top,     &ERDDR_RES::ev_bottom, &ERDDR_RES::ew_top,
    &ERDDR_RES::ew_bottom,  &ERDDR_RES::ex_top,     &ERDDR_RES::ex_bottom,
};

/* The pairs the superposition sums, top and bottom in the same order. */
#define N_SUMME 14
static const RES_WERT SUMME_TOP[N_SUMME] = {
    &ERDDR_RES::sv_top,  &ERDDR_RES::svt_top, &ERDDR_RES::h_top,   &ERDDR_RES::ec_top,
    &ERDDR_RES::ep_top,  &ERDDR_RES::epv_top, &ERDDR_RES::eH_top,  &ERDDR_RES::eHv_top,
    &ERDDR_RES::ek_top,  &ERDDR_RES::e0_top,  &ERDDR_RES::eh_top,  &ERDDR_RES::ev_top,
    &ERDDR_RES::ew_top,  &ERDDR_RES::ex_top,
};
static const RES_WERT SUMME_BOTTOM[N_SUMME] = {
    &ERDDR_RES::sv_bottom,  &ERDDR_RES::svt_bottom, &ERDDR_RES::h_bottom,   &ERDDR_RES::ec_bottom,
    &ERDDR_RES::ep_bottom,  &ERDDR_RES::epv_bottom, &ERDDR_RES::eH_bottom,  &ERDDR_RES::eHv_bottom,
    &ERDDR_RES::ek_bottom,  &ERDDR_RES::e0_bottom,  &ERDDR_RES::eh_bottom,  &ERDDR_RES::ev_bottom,
    &ERDDR_RES::ew_bottom,  &ERDDR_RES::ex_bottom,
};

/* The pairs a split at a crossing interpolates (not ec, eh, ev, which the
** split sets itself, nor h, which both parts keep). */
#define N_TEIL 10
static const RES_WERT TEIL_TOP[N_TEIL] = {
    &ERDDR_RES::sv_top, &ERDDR_RES::svt_top, &ERDDR_RES::ep_top, &ERDDR_RES::epv_top,
    &ERDDR_RES::eH_top, &ERDDR_RES::eHv_top, &ERDDR_RES::ek_top, &ERDDR_RES::e0_top,
    &ERDDR_RES::ew_top, &ERDDR_RES::ex_top,
};
static const RES_WERT TEIL_BOTTOM[N_TEIL] = {
    &ERDDR_RES::sv_bottom, &ERDDR_RES::svt_bottom, &ERDDR_RES::ep_bottom, &ERDDR_RES::epv_bottom,
    &ERDDR_RES::eH_bottom, &ERDDR_RES::eHv_bottom, &ERDDR_RES::ek_bottom, &ERDDR_RES::e0_bottom,
    &ERDDR_RES::ew_bottom, &ERDDR_RES::ex_bottom,
};

/* Values where the larger one wins. */
static const RES_WERT GROESSER_WERTE[] = {
    &ERDDR_RES::c_cal,   &ERDDR_RES::theta,     &ERDDR_RES::k_min,  &ERDDR_RES::kp_cal,
    &ERDDR_RES::kh_cal,  &ERDDR_RES::slope_factor, &ERDDR_RES::lg_top, &ERDDR_RES::lg_bottom,
    &ERDDR_RES::lc_top,  &ERDDR_RES::lc_bottom,
};

/* Angles where the larger magnitude wins. */
static const RES_WERT WINKEL_WERTE[] = {&ERDDR_RES::alpha, &ERDDR_RES::delta, &ERDDR_RES::delta0};

/* Coefficients that carry an explanation and a source text. */
static const struct {
    RES_WERT k;
    RES_TEXT erl, quelle;
} BEIWERT_TEXTE[] = {
    {&ERDDR_RES::kg, &ERDDR_RES::erl_k1, &ERDDR_RES::quelle_k1},
    {&ERDDR_RES::kg0, &ERDDR_RES::erl_k0, &ERDDR_RES::quelle_k0},
    {&ERDDR_RES::kc, &ERDDR_RES::erl_kc, &ERDDR_RES::quelle_kc},
    {&ERDDR_RES::kp, &ERDDR_RES::erl_k1, &ERDDR_RES::quelle_k1},
    {&ERDDR_RES::kp0, &ERDDR_RES::erl_k0, &ERDDR_RES::quelle_k0},
    {&ERDDR_RES::kh, &ERDDR_RES::erl_kh1, &ERDDR_RES::quelle_kh1},
    {&ERDDR_RES::kh0, &ERDDR_RES::erl_kh0, &ERDDR_RES::quelle_kh0},
};

#define ANZAHL(a) ((int)(sizeof(a) / sizeof((a)[0])))

/* ============================================================ List API */

static void resFaktor(ERDDR_RES *res, double f)
{
    for (int i = 0; i < ANZAHL(FAKTOR_WERTE); i++)
        res->*FAKTOR_WERTE[i] *= f;
}

void Erdd_ResFak(int n, ERDDR_RES *res, double f)
{
    if (!res)
        return;
    for (int i = 0; i < n; i++)
        resFaktor(&res[i], f);
}

/* Slots for a list of n segments that grows by appending: a power of two,
** so that appending many short lists moves the block only a few times (a
** reallocation to the size the block already has keeps it in place). The
** slots beyond n hold nothing. */
static size_t listenPlatz(int n)
{
    size_t nPlatz = 16;
    while (nPlatz < (size_t)n)
        nPlatz *= 2;
    return nPlatz;
}

int Erdd_ResAddFak(int n, ERDDR_RES **pRes, int m, const ERDDR_RES *src, double f)
{
    if (n < 0)
        n = 0;
    if (m < 0 || !src)
        m = 0;
    if (m == 0)
        return n;
    ERDDR_RES *aAlt = *pRes;
    /* Appending a list to itself: find the source again after the move. */
    intptr_t iQuelle = -1;
    if (aAlt && (uintptr_t)src >= (uintptr_t)aAlt && (uintptr_t)src < (uintptr_t)(aAlt + n))
        iQuelle = (intptr_t)(src - aAlt);
    ERDDR_RES *aNeu = (ERDDR_RES *)ReallocCheck_(aAlt, listenPlatz(n + m) * sizeof(ERDDR_RES));
    *pRes = aNeu;
    if (iQuelle >= 0)
        src = aNeu + iQuelle;
    Init_ERDDR_RES(m, aNeu + n);
    int bFaktor = roundXY(f - 1.0, 3) != 0.0;
    for (int j = 0; j < m; j++) {
        Copy_ERDDR_RES(&aNeu[n + j], &src[j]);
        if (bFaktor)
            resFaktor(&aNeu[n + j], f);
    }
    return n + m;
}

int Erdd_ResAdd(int n, ERDDR_RES **pRes, int m, const ERDDR_RES *src)
{
    return Erdd_ResAddFak(n, pRes, m, src, 1.0);
}

void Erdd_ResClrMindestdruckFlag(int n, ERDDR_RES *res)
{
    if (!res)
        return;
    for (int i = 0; i < n; i++)
        res[i].min_flag = 0;
}

void _resZRes(int n, ERDDR_RES *res)
{
    for (int i = 0; i < n; i++) {
        ERDDR_RES *r = &res[i];
        double dz = r->z_bottom - r->z_top, a = r->eh_top, b = r->eh_bottom;
        double nenner = a + (b - a) / 2.0;
        if (roundXY(dz, 5) == 0.0)
            r->z_res = r->z_top;
        else if (roundXY(b - a, 5) == 0.0 || roundXY(nenner, 5) == 0.0)
            /* A figure whose ordinates cancel (a = -b) has no centroid of its
            ** own; half height keeps the depth finite. */
            r->z_res = r->z_top + dz / 2.0;
        else
            r->z_res = r->z_top + dz * (a / 2.0 + (b - a) / 3.0) / nenner;
    }
}

void _ErddResFrei(int n, ERDDR_RES **pRes)
{
    for (int i = 0; *pRes && i < n; i++)
        Erdd_Free_ERDDR_RES(&(*pRes)[i]);
    FREEN_(pRes);
}

/* ============================================================ Superposition */

static int zDegeneriert(const ERDDR_RES *s)
{
    return roundXY(s->z_bottom - s->z_top, 5) == 0.0;
}

/* Adds z to the grid unless it already holds the same depth. */
static void rasterDazu(double *aZ, int *pnZ, double z)
{
    for (int i = 0; i < *pnZ; i++)
        if (roundXY(aZ[i] - z, 5) == 0.0)
            return;
    aZ[(*pnZ)++] = z;
}

static void textKopie(ERDDR_RES *r, const ERDDR_RES *s, RES_TEXT t)
{
    char *zNeu = Erdd_ResText(s->*t);
    Erdd_ResTextFrei(&(r->*t));
    r->*t = zNeu;
}

/* Whether source s overlaps the interval [z1, z2] of the grid. */
static int ueberlappt(const ERDDR_RES *s, double z1, double z2)
{
    return roundXY(z1 - s->z_bottom, 5) < 0.0 && roundXY(z2 - s->z_top, 5) > 0.0;
}

/* The sources of every interval of the grid aZ (nZ depths), in source
** order: interval k has the sources aListe[aBeginn[k]] .. aListe[aBeginn[k+1] - 1].
** Both tests of ueberlappt are monotone in the depths, so on an ascending grid
** the intervals of a source form one run found by bisection, and the
** superposition visits each source only where it lies instead of testing
** every source against every interval. Returns 0 (and allocates nothing) when
** the grid does not ascend: the tolerant sort may leave two depths closer than
** its tolerance in either order. The caller frees both arrays with FREEN_. */
static int quellenJeIntervall(int n, const ERDDR_RES *aQ, const unsigned char *abGueltig, int nZ,
                              const double *aZ, int **paBeginn, int **paListe)
{
    for (int k = 0; k + 1 < nZ; k++)
        if (aZ[k + 1] < aZ[k])
            return 0;
    int nIntervall = nZ - 1;
    int *aVon = (int *)ReallocCheck_(NULL, (size_t)(2 * n) * sizeof(int));
    int *aBeginn = (int *)ReallocCheck_(NULL, (size_t)(nIntervall + 1) * sizeof(int));
    for (int k = 0; k <= nIntervall; k++)
        aBeginn[k] = 0;
    for (int i = 0; i < n; i++) {
        int kVon = 0, kBis = 0;
        if (abGueltig[i]) {
            /* first interval whose bottom lies below the source's top */
            int lo = 0, hi = nIntervall;
            while (lo < hi) {
                int m = lo + (hi - lo) / 2;
                if (roundXY(aZ[m + 1] - aQ[i].z_top, 5) > 0.0)
                    hi = m;
                else
                    lo = m + 1;
            }
            kVon = lo;
            /* first interval whose top no longer lies above the source's bottom */
            lo = 0;
            hi = nIntervall;
            while (lo < hi) {
                int m = lo + (hi - lo) / 2;
                if (roundXY(aZ[m] - aQ[i].z_bottom, 5) < 0.0)
                    lo = m + 1;
                else
                    hi = m;
            }
            kBis = lo > kVon ? lo : kVon;
        }
        aVon[2 * i] = kVon;
        aVon[2 * i + 1] = kBis;
        for (int k = kVon; k < kBis; k++)
            aBeginn[k + 1]++;
    }
    for (int k = 0; k < nIntervall; k++)
        aBeginn[k + 1] += aBeginn[k];
    int nListe = aBeginn[nIntervall];
    int *aListe = (int *)ReallocCheck_(NULL, (size_t)(nListe > 0 ? nListe : 1) * sizeof(int));
    int *aFrei = (int *)ReallocCheck_(NULL, (size_t)nIntervall * sizeof(int));
    for (int k = 0; k < nIntervall; k++)
        aFrei[k] = aBeginn[k];
    for (int i = 0; i < n; i++)
        for (int k = aVon[2 * i]; k < aVon[2 * i + 1]; k++)
            aListe[aFrei[k]++] = i;
    FREEN_(&aFrei);
    FREEN_(&aVon);
    *paBeginn = aBeginn;
    *paListe = aListe;
    return 1;
}

/* Adds source segment s, which overlaps [z1, z2], to the result segment r. */
static void quelleDazu(ERDDR_RES *r, const ERDDR_RES *s, double z1, double z2, int bErste)
{
    r->layer = s->layer < 0 ? -1 : s->layer;
    for (int i = 0; i < ANZAHL(GROESSER_WERTE); i++)
        if (s->*GROESSER_WERTE[i] > r->*GROESSER_WERTE[i])
            r->*GROESSER_WERTE[i] = s->*GROESSER_WERTE[i];
    for (int i = 0; i < ANZAHL(WINKEL_WERTE); i++)
        if (fabs(s->*WINKEL_WERTE[i]) >= fabs(r->*WINKEL_WERTE[i]))
            r->*WINKEL_WERTE[i] = s->*WINKEL_WERTE[i];
    for (int i = 0; i < ANZAHL(BEIWERT_TEXTE); i++) {
        double k = s->*BEIWERT_TEXTE[i].k;
        if (k > r->*BEIWERT_TEXTE[i].k) {
            r->*BEIWERT_TEXTE[i].k = k;
            /* Tiny coefficients do not explain the diagram. */
            if (k > 0.05) {
                textKopie(r, s, BEIWERT_TEXTE[i].erl);
                textKopie(r, s, BEIWERT_TEXTE[i].quelle);
            }
        }
    }
    /* The mark survives only where a single source covers the interval. */
    r->min_flag = bErste ? s->min_flag : 0;
    double dz = s->z_bottom - s->z_top;
    double t1 = (z1 - s->z_top) / dz, t2 = (z2 - s->z_top) / dz;
    for (int i = 0; i < N_SUMME; i++) {
        double a = s->*SUMME_TOP[i], b = s->*SUMME_BOTTOM[i];
        r->*SUMME_TOP[i] += a + (b - a) * t1;
        r->*SUMME_BOTTOM[i] += a + (b - a) * t2;
    }
}

/* The layer whose range holds depth z (five decimals), else the last one;
** NULL for a profile without layers. */
static const ERDDR_SCHICHT *schichtBei(const ERDDR_PROFIL *p, double z)
{
    if (p->n_schicht < 1 || !p->schicht)
        return NULL;
    double zt = p->z_top;
    for (int i = 0; i < p->n_schicht; i++) {
        double zb = zt + p->schicht[i].d;
        if (roundXY(z - zt, 5) >= 0.0 && roundXY(zb - z, 5) >= 0.0)
            return &p->schicht[i];
        zt = zb;
    }
    return &p->schicht[p->n_schicht - 1];
}

const ERDDR_SCHICHT *_ErddSchichtBei(const ERDDR_PROFIL *p, double z)
{
    return schichtBei(p, z);
}

/* Wall friction of a layer on the active side: the given one, else the
** active ratio times phi. */
static double schichtDelta(const ERDDR_SCHICHT *s)
{
    if (roundXY(s->delta, 2) < 0.0)
        return s->delta_a_ratio * s->phi;
    return s->delta;
}

/* tan(alpha - |delta|) of the layer at depth z (0 without layers). */
static double tanNeigung(const ERDDR_PROFIL *p, double z)
{
    const ERDDR_SCHICHT *s = schichtBei(p, z);
    if (!s)
        return 0.0;
    return tan((s->alpha - fabs(schichtDelta(s))) * PI_180);
}

/* Coefficient of the minimum earth pressure for the layer s: the profile's
** k_min when given, else the Coulomb coefficient for phi' = 40 degrees with
** the layer's ratio delta/phi. A frictionless layer (phi = 0, undrained clay)
** has no such ratio: it keeps its stated active ratio, or its given delta. */
static double kMin(const ERDDR_PROFIL *p, const ERDDR_SCHICHT *s)
{
    if (p->k_min >= 0.0)
        return p->k_min;
    if (!s)
        return Erdd_Kgh(1, 0.0, 0.0, 0.0, 40.0);
    double delta40;
    if (roundXY(s->phi, 2) > 0.0)
        delta40 = schichtDelta(s) * 40.0 / s->phi;
    else if (roundXY(s->delta, 2) < 0.0)
        delta40 = s->delta_a_ratio * 40.0;
    else
        delta40 = s->delta;
    return Erdd_Kgh(1, s->alpha, 0.0, delta40, 40.0);
}

/* Vertical ordinate to a horizontal one e: a horizontal load part eH carries
** no wall friction unless the load gave it a vertical component eHv. */
static double vertikal(double tanD, double e, double eH, double eHv)
{
    if (roundXY(fabs(eHv), 2) == 0.0)
        return -tanD * (e - eH);
    return -tanD * e;
}

static void vertikalNeu(ERDDR_RES *r, double tanD)
{
    r->ev_top = vertikal(tanD, r->eh_top, r->eH_top, r->eHv_top);
    r->ev_bottom = vertikal(tanD, r->eh_bottom, r->eH_bottom, r->eHv_bottom);
}

/* Applies the minimum earth pressure to the result segment aR[iR] (the
** interval after all its sources were added). May split the interval at
** the crossing of the minimum with the computed line; the lower part then
** goes to aR[iR + 1]. Appends the excess of the minimum to aMin when that
** is given. Returns the number of result segments used, 1 or 2. */
static int mindestdruck(const ERDDR_PROFIL *p, ERDDR_RES *aR, int iR, ERDDR_RES *aMin, int *pnMin)
{
    ERDDR_RES *r = &aR[iR];
    double z1 = r->z_top, z2 = r->z_bottom;
    const ERDDR_SCHICHT *s = schichtBei(p, (z1 + z2) / 2.0);
    double kmin = kMin(p, s);
    r->k_min = kmin;

    double e1 = kmin * p->min_factor * r->sv_top;
    double e2 = kmin * p->min_factor * r->sv_bottom;
    if (!(p->z_cut >= 0.0 && roundXY(z2 - p->z_cut, 5) > 0.0)) {
        double boden = p->min_factor * p->e_min_floor;
        e1 = fmax(e1, boden);
        e2 = fmax(e2, boden);
    }
    /* Linear ramp from depth 0 to z_p (z_p 0 means no ramp). */
    if (roundXY(p->z_p, 2) > 0.0) {
        if (roundXY(p->z_p - z1, 2) > 0.0)
            e1 *= z1 / p->z_p;
        if (roundXY(p->z_p - z2, 2) > 0.0)
            e2 *= z2 / p->z_p;
    }

    if (aMin) {
        double d1 = e1 - r->eh_top, d2 = e2 - r->eh_bottom;
        if (roundXY(d1, 3) > 0.0 || roundXY(d2, 3) > 0.0) {
            ERDDR_RES *t = &aMin[(*pnMin)++];
            t->k_min = t->kg_cal = kmin;
            double zs = z1;
            if (roundXY(d1, 3) < 0.0 || roundXY(d2, 3) < 0.0)
                zs = z1 + (z2 - z1) * d1 / (d1 - d2);
            t->z_top = z1;
            t->eh_top = d1;
            t->z_bottom = z2;
            t->eh_bottom = d2;
            if (roundXY(d1, 3) < 0.0) {
                t->z_top = zs;
                t->eh_top = 0.0;
            }
            if (roundXY(d2, 3) < 0.0) {
                t->z_bottom = zs;
                t->eh_bottom = 0.0;
            }
            double tanT = tanNeigung(p, (t->z_top + t->z_bottom) / 2.0);
            t->ev_top = -tanT * t->eh_top;
            t->ev_bottom = -tanT * t->eh_bottom;
        }
    }

    double tanD = s ? tan((s->alpha - fabs(schichtDelta(s))) * PI_180) : 0.0;
    double zx = 0.0, ex = 0.0;
    int bParallel = SchnittpunktGeradeGerade(z1, e1, z2, e2, z1, r->eh_top, z2, r->eh_bottom, &zx, &ex);
    if (bParallel) {
        r->eh_top = fmax(r->eh_top, e1);
        r->eh_bottom = fmax(r->eh_bottom, e2);
        vertikalNeu(r, tanD);
        return 1;
    }
    if (roundXY(z1 - zx, 2) < 0.0 && roundXY(zx - z2, 2) < 0.0) {
        ERDDR_RES *u = &aR[iR + 1];
        Copy_ERDDR_RES(u, r);
        double t = (zx - z1) / (z2 - z1);
        for (int i = 0; i < N_TEIL; i++) {
            double v = r->*TEIL_TOP[i] + (r->*TEIL_BOTTOM[i] - r->*TEIL_TOP[i]) * t;
            r->*TEIL_BOTTOM[i] = v;
            u->*TEIL_TOP[i] = v;
        }
        r->z_bottom = zx;
        u->z_top = zx;
        r->ec_top = r->ec_bottom = 0.0;
        r->eh_top = fmax(r->eh_top, e1);
        r->eh_bottom = ex;
        u->eh_top = ex;
        u->eh_bottom = fmax(u->eh_bottom, e2);
        vertikalNeu(r, tanD);
        vertikalNeu(u, tanD);
        return 2;
    }
    /* A crossing at or above the top leaves the interval alone only when the
    ** computed line is the upper one there; a minimum line steeper than the
    ** computed one (phi' above 40 degrees, a compaction ramp) governs the
    ** whole interval and is applied like a crossing below it. */
    if (roundXY(z1 - zx, 2) >= 0.0 &&
        roundXY((e1 + e2) / 2.0 - (r->eh_top + r->eh_bottom) / 2.0, 3) <= 0.0)
        return 1;
    r->ec_top = r->ec_bottom = 0.0;
    r->eh_top = fmax(r->eh_top, e1);
    r->eh_bottom = fmax(r->eh_bottom, e2);
    vertikalNeu(r, tanD);
    return 1;
}

int Erdd_Ueberlagerung(int aktiv, const ERDDR_PROFIL *profil, const ERDDR_WAND *wand, int n,
                       ERDDR_RES **pRes, int *pnMin, ERDDR_RES **pMin)
{
    (void)wand;
    if (n < 1 || !pRes || !*pRes || !profil)
        return 0;
    ERDDR_RES *aQ = *pRes;
    int bMin = pnMin && pMin;

    double *aZ = (double *)ReallocCheck_(NULL, (size_t)(2 * n + 2) * sizeof(double));
    int nZ = 0;
    for (int i = 0; i < n; i++) {
        if (zDegeneriert(&aQ[i]))
            continue;
        rasterDazu(aZ, &nZ, aQ[i].z_top);
        rasterDazu(aZ, &nZ, aQ[i].z_bottom);
    }
    if (profil->z_p >= 0.0)
        rasterDazu(aZ, &nZ, profil->z_p);
    if (profil->z_cut >= 0.0)
        rasterDazu(aZ, &nZ, profil->z_cut);
    QsortD(nZ, aZ, 1);

    if (nZ < 2) {
        for (int i = 0; i < n; i++)
            Erdd_Free_ERDDR_RES(&aQ[i]);
        FREEN_(pRes);
        if (bMin) {
            *pnMin = 0;
            FREEN_(pMin);
        }
        FREEN_(&aZ);
        return 0;
    }

    /* Room for one split per interval. */
    int nMax = 2 * nZ - 1;
    ERDDR_RES *aR = (ERDDR_RES *)ReallocCheck_(NULL, (size_t)nMax * sizeof(ERDDR_RES));
    Init_ERDDR_RES(nMax, aR);
    ERDDR_RES *aMin = NULL;
    int nMin = 0;
    if (bMin) {
        aMin = (ERDDR_RES *)ReallocCheck_(*pMin, (size_t)nMax * sizeof(ERDDR_RES));
        *pMin = aMin;
        Init_ERDDR_RES(nMax, aMin);
        *pnMin = 0;
    }

    /* Degenerate sources take no part; each is tested once. */
    unsigned char *abGueltig = (unsigned char *)ReallocCheck_(NULL, (size_t)n);
    for (int i = 0; i < n; i++)
        abGueltig[i] = !zDegeneriert(&aQ[i]);
    int *aBeginn = NULL, *aListe = NULL;
    int bListen = quellenJeIntervall(n, aQ, abGueltig, nZ, aZ, &aBeginn, &aListe);

    int nR = 0;
    for (int k = 0; k + 1 < nZ; k++) {
        double z1 = aZ[k], z2 = aZ[k + 1];
        ERDDR_RES *r = &aR[nR];
        r->z_top = z1;
        r->z_bottom = z2;
        int nQuellen = 0;
        if (bListen) {
            for (int j = aBeginn[k]; j < aBeginn[k + 1]; j++) {
                const ERDDR_RES *s = &aQ[aListe[j]];
                if (ueberlappt(s, z1, z2))
                    quelleDazu(r, s, z1, z2, nQuellen++ == 0);
            }
        } else {
            for (int i = 0; i < n; i++) {
                const ERDDR_RES *s = &aQ[i];
                if (abGueltig[i] && ueberlappt(s, z1, z2))
                    quelleDazu(r, s, z1, z2, nQuellen++ == 0);
            }
        }
        nR += aktiv ? mindestdruck(profil, aR, nR, aMin, &nMin) : 1;
    }
    FREEN_(&aListe);
    FREEN_(&aBeginn);
    FREEN_(&abGueltig);

    double eta = profil->share < 0.0 ? 0.0 : (profil->share > 1.0 ? 1.0 : profil->share);
    for (int i = 0; i < nR; i++) {
        ERDDR_RES *r = &aR[i];
        r->kg_cal = r->kg0 * (1.0 - eta) + r->kg * eta;
        r->eh_top += r->ew_top;
        r->eh_bottom += r->ew_bottom;
        r->ev_top += r->ex_top;
        r->ev_bottom += r->ex_bottom;
        r->ew_top = r->ew_bottom = r->ex_top = r->ex_bottom = 0.0;
    }

    /* The results own their texts; the sources' texts go. */
    for (int i = 0; i < n; i++)
        Erdd_Free_ERDDR_RES(&aQ[i]);
    aQ = (ERDDR_RES *)ReallocCheck_(aQ, (size_t)nR * sizeof(ERDDR_RES));
    memcpy(aQ, aR, (size_t)nR * sizeof(ERDDR_RES));
    *pRes = aQ;
    FREEN_(&aR);
    FREEN_(&aZ);
    _resZRes(nR, aQ);

    if (bMin) {
        if (nMin > 0)
            *pMin = (ERDDR_RES *)ReallocCheck_(aMin, (size_t)nMin * sizeof(ERDDR_RES));
        else
            FREEN_(pMin);
        *pnMin = nMin;
    }
    return nR;
}
