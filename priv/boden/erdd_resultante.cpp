/* erdd_resultante.cpp -- resultant forces of pressure diagrams, net diagrams
** of an active and a passive list, and the ordinate at a depth.
**
** A trapezoid with ordinates a (top) and b (bottom) over the height dz has the
** force dz (a + b) / 2 and its centroid dz (a + 2b) / (3 (a + b)) below its
** top, at half height when a + b is smaller than 1e-5.
*/
#include "erdd_resultante.h"

#include <math.h>
#include <string.h>

#include "erdd_liste.h"
#include "runden.h"
#include "zamalloc.h"

static const double PI_180 = 3.141592653589793 / 180.0;
static const double KLEIN = 0.00001;

/* ============================================================ Forces */

/* Distance of a trapezoid's centroid from the end with ordinate a, as a share
** of its height. */
static double schwerpunktAnteil(double a, double b)
{
    if (fabs(a + b) < KLEIN)
        return 0.5;
    return (a + 2.0 * b) / (3.0 * (a + b));
}

/* Adds the force f acting at lage to the force *pSumme acting at *pLage: the
** common position is the weighted mean, kept as it was while the new sum is
** below 1e-5 in magnitude. */
static void kraftDazu(double *pSumme, double *pLage, double f, double lage)
{
    if (fabs(*pSumme + f) >= KLEIN)
        *pLage = (f * lage + *pSumme * *pLage) / (*pSumme + f);
    *pSumme += f;
}

void Erdd_ResIntegral(double *pEh, double *pEv, double *pXv, double *pZh, int n,
                      const ERDDR_RES *res)
{
    if (!res || n < 1)
        return;
    double eh = 0.0, zh = 0.0, ev = 0.0, xv = 0.0, x = 0.0;
    /* From the foot upwards: the wall face moves by tan(alpha) dz per segment. */
    for (int i = n - 1; i >= 0; i--) {
        const ERDDR_RES *s = &res[i];
        double dz = s->z_bottom - s->z_top;

        double f = dz * (s->eh_top + s->eh_bottom) / 2.0;
        double zc = s->z_top + dz * schwerpunktAnteil(s->eh_top, s->eh_bottom);
        kraftDazu(&eh, &zh, f, zc);

        double dx = tan(s->alpha * PI_180) * dz;
        double fv = dz * (s->ev_top + s->ev_bottom) / 2.0;
        double xc = x + dx * schwerpunktAnteil(s->ev_bottom, s->ev_top);
        kraftDazu(&ev, &xv, fv, xc);
        x += dx;
    }
    if (pEh)
        *pEh = eh;
    if (pEv)
        *pEv = ev;
    if (pXv)
        *pXv = xv;
    if (pZh)
        *pZh = zh;
}

double Erdd_ResEh(int n, const ERDDR_RES *res)
{
    double eh = 0.0;
    Erdd_ResIntegral(&eh, NULL, NULL, NULL, n, res);
    return eh;
}

double Erdd_ResEv(int n, const ERDDR_RES *res)
{
    double ev = 0.0;
    Erdd_ResIntegral(NULL, &ev, NULL, NULL, n, res);
    return ev;
}

void Erdd_ResIntegralW(double *pEw, double *pZw, int n, const ERDDR_RES *res)
{
    if (!res || n < 1)
        return;
    double ew = 0.0, zw = 0.0;
    for (int i = n - 1; i >= 0; i--) {
        const ERDDR_RES *s = &res[i];
        double dz = s->z_bottom - s->z_top;
        double f = dz * (s->ew_top + s->ew_bottom) / 2.0;
        double zc = s->z_top + dz * schwerpunktAnteil(s->ew_top, s->ew_bottom);
        kraftDazu(&ew, &zw, f, zc);
    }
    if (pEw)
        *pEw = ew;
    if (pZw)
        *pZw = zw;
}

/* ============================================================ Net diagrams */

static int zDegeneriert(const ERDDR_RES *s)
{
    return roundXY(s->z_bottom - s->z_top, 5) == 0.0;
}

static void rasterDazu(double *aZ, int *pnZ, int n, const ERDDR_RES *res)
{
    for (int i = 0; i < n; i++) {
        if (zDegeneriert(&res[i]))
            continue;
        double z[2] = {res[i].z_top, res[i].z_bottom};
        for (int k = 0; k < 2; k++) {
            int bNeu = 1;
            for (int j = 0; j < *pnZ && bNeu; j++)
                bNeu = roundXY(aZ[j] - z[k], 5) != 0.0;
            if (bNeu)
                aZ[(*pnZ)++] = z[k];
        }
    }
}

/* Sum of the ordinate pair (top, bottom) of the segments overlapping
** [z1, z2], interpolated at z1 (*pa) and z2 (*pb), times sign. */
static void summeDazu(int n, const ERDDR_RES *res, double ERDDR_RES::*top,
                      double ERDDR_RES::*bottom, double z1, double z2, double sign,
                      double *pa, double *pb)
{
    for (int i = 0; i < n; i++) {
        const ERDDR_RES *s = &res[i];
        if (zDegeneriert(s))
            continue;
        if (!(roundXY(z1 - s->z_bottom, 5) < 0.0 && roundXY(z2 - s->z_top, 5) > 0.0))
            continue;
        double dz = s->z_bottom - s->z_top, a = s->*top, b = s->*bottom;
        *pa += sign * (a + (b - a) * (z1 - s->z_top) / dz);
        *pb += sign * (a + (b - a) * (z2 - s->z_top) / dz);
    }
}

static void aktivPassiv(int bHorizontal, int nA, const ERDDR_RES *aA, int nP,
                        const ERDDR_RES *aP, int *pn, ERDDR_RES **pRes)
{
    if (!aA || nA < 0)
        nA = 0;
    if (!aP || nP < 0)
        nP = 0;
    double ERDDR_RES::*top = bHorizontal ? &ERDDR_RES::eh_top : &ERDDR_RES::ev_top;
    double ERDDR_RES::*bottom = bHorizontal ? &ERDDR_RES::eh_bottom : &ERDDR_RES::ev_bottom;
    double signP = bHorizontal ? -1.0 : 1.0;

    double *aZ = (double *)ReallocCheck_(NULL, (size_t)(2 * (nA + nP) + 1) * sizeof(double));
    int nZ = 0;
    rasterDazu(aZ, &nZ, nA, aA);
    rasterDazu(aZ, &nZ, nP, aP);
    QsortD(nZ, aZ, 1);
    if (nZ < 2) {
        FREEN_(&aZ);
        FREEN_(pRes);
        *pn = 0;
        return;
    }

    /* Each interval may split once where the ordinate changes sign. */
    int nMax = 2 * (nZ - 1);
    ERDDR_RES *aR = (ERDDR_RES *)ReallocCheck_(*pRes, (size_t)nMax * sizeof(ERDDR_RES));
    Init_ERDDR_RES(nMax, aR);
    int nR = 0;
    for (int k = 0; k + 1 < nZ; k++) {
        double z1 = aZ[k], z2 = aZ[k + 1], a = 0.0, b = 0.0;
        summeDazu(nA, aA, top, bottom, z1, z2, 1.0, &a, &b);
        summeDazu(nP, aP, top, bottom, z1, z2, signP, &a, &b);
        ERDDR_RES *r = &aR[nR++];
        r->z_top = z1;
        r->z_bottom = z2;
        r->*top = a;
        r->*bottom = b;
        if ((a < 0.0 && b >= 0.0) || (b < 0.0 && a >= 0.0)) {
            double zx = z1 + (z2 - z1) * a / (a - b);
            r->z_bottom = zx;
            r->*bottom = 0.0;
            ERDDR_RES *u = &aR[nR++];
            u->z_top = zx;
            u->z_bottom = z2;
            u->*top = 0.0;
            u->*bottom = b;
        }
    }
    FREEN_(&aZ);
    if (bHorizontal)
        _resZRes(nR, aR);
    *pRes = (ERDDR_RES *)ReallocCheck_(aR, (size_t)nR * sizeof(ERDDR_RES));
    *pn = nR;
}

void Erdd_ResAktivPassivH(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand, int nAktiv,
                          const ERDDR_RES *aktiv, int nPassiv, const ERDDR_RES *passiv, int *pn,
                          ERDDR_RES **pRes)
{
    (void)profil;
    (void)wand;
    aktivPassiv(1, nAktiv, aktiv, nPassiv, passiv, pn, pRes);
}

void Erdd_ResAktivPassivV(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand, int nAktiv,
                          const ERDDR_RES *aktiv, int nPassiv, const ERDDR_RES *passiv, int *pn,
                          ERDDR_RES **pRes)
{
    (void)profil;
    (void)wand;
    aktivPassiv(0, nAktiv, aktiv, nPassiv, passiv, pn, pRes);
}

/* ============================================================ Ordinate at a depth */

void Erdd_EhZ(int n, const ERDDR_RES *res, double z, double *pOben, double *pUnten)
{
    *pOben = 0.0;
    *pUnten = 0.0;
    if (!res)
        return;
    for (int i = 0; i < n; i++) {
        const ERDDR_RES *s = &res[i];
        if (roundXY(z - s->z_bottom, 3) == 0.0) {
            *pOben = s->eh_bottom;
            continue;
        }
        if (roundXY(z - s->z_top, 3) == 0.0) {
            *pUnten = s->eh_top;
            return;
        }
        if (roundXY(z - s->z_top, 3) > 0.0 && roundXY(s->z_bottom - z, 3) > 0.0) {
            double t = (z - s->z_top) / (s->z_bottom - s->z_top);
            *pOben = *pUnten = s->eh_top + (s->eh_bottom - s->eh_top) * t;
            return;
        }
    }
}
