/* erdd_umlagerung.cpp -- redistribution of a pressure diagram by the wall
** movement.
**
** A figure is a polygon of points (z_k, y_k) over the diagram's depth range;
** the redistributed ordinate at z_k is E * faktor * y_k / A, A being the area
** under the figure, so the new diagram keeps faktor times the resultant E.
*/
#include "erdd_umlagerung.h"

#include <math.h>

#include "boden_global.h"
#include "erdd_liste.h"
#include "erdd_resultante.h"
#include "runden.h"
#include "zamalloc.h"

static const double PI_180 = 3.141592653589793 / 180.0;

/* Points of the passive figure for rotation about the head. */
#define N_KOPF_PASSIV 11

int Erdd_Umlagerung(int aktiv, unsigned int bewegung, int n, const ERDDR_RES *res,
                    ERDDR_RES **pOut)
{
    double faktor = 1.0;
    if (!aktiv && bewegung != ERDD_BEWEGUNG_PARALLEL) {
        if (bewegung == ERDD_BEWEGUNG_KOPF)
            faktor = 0.75;
        else if (bewegung == ERDD_BEWEGUNG_BIEGUNG)
            faktor = 0.0;
        else
            faktor = 0.5;
    }
    return Erdd_UmlagerungFaktor(aktiv, bewegung, n, res, faktor, pOut);
}

int Erdd_UmlagerungFaktor(int aktiv, unsigned int bewegung, int n, const ERDDR_RES *res,
                          double faktor, ERDDR_RES **pOut)
{
    /* No diagram, nothing to redistribute: the figure would span the empty
    ** range between the scan's start values. */
    if (!res || n < 1) {
        FREEN_(pOut);
        return 0;
    }
    double zMin = 1e100, zMax = -1e100, deltaMax = -1.0;
    for (int i = 0; i < n; i++) {
        zMin = fmin(zMin, res[i].z_top);
        zMax = fmax(zMax, res[i].z_bottom);
        deltaMax = fmax(deltaMax, fabs(res[i].delta));
    }
    double h = zMax - zMin, zMitte = zMin + h / 2.0;

    double y[N_KOPF_PASSIV], z[N_KOPF_PASSIV];
    int nPkt = 0;
    int bVertikalNeu = 0;
    double deltaNeu = 0.0;
#define PUNKT(zz, yy) (z[nPkt] = (zz), y[nPkt] = (yy), nPkt++)
    if (aktiv) {
        if (bewegung == ERDD_BEWEGUNG_PARALLEL) {
            PUNKT(zMin, 0.0);
            PUNKT(zMitte, 1.0);
            PUNKT(zMax, 1.0);
        } else if (bewegung == ERDD_BEWEGUNG_KOPF || bewegung == ERDD_BEWEGUNG_BIEGUNG) {
            PUNKT(zMin, 1.0);
            PUNKT(zMax, 1.0);
        } else {
            PUNKT(zMin, 0.0);
            PUNKT(zMax, 1.0);
        }
    } else if (bewegung == ERDD_BEWEGUNG_PARALLEL) {
        PUNKT(zMin, 0.0);
        PUNKT(zMax, 1.0);
    } else if (bewegung == ERDD_BEWEGUNG_KOPF) {
        for (int k = 0; k < N_KOPF_PASSIV; k++)
            PUNKT(zMin + k * h / 10.0, (pow(1.55, k) - 1.0) / 0.55);
        bVertikalNeu = 1;
        deltaNeu = deltaMax;
    } else if (bewegung == ERDD_BEWEGUNG_BIEGUNG) {
        FREEN_(pOut);
        return 0;
    } else {
        PUNKT(zMin, 0.0);
        PUNKT(zMitte, 1.0);
        PUNKT(zMax, 0.0);
        bVertikalNeu = 1;
        deltaNeu = 0.75 * deltaMax;
    }
#undef PUNKT

    ERDDR_RES *aKopie = (ERDDR_RES *)ReallocCheck_(NULL, (size_t)n * sizeof(ERDDR_RES));
    Init_ERDDR_RES(n, aKopie);
    for (int i = 0; i < n; i++) {
        ERDDR_RES *s = &aKopie[i];
        Copy_ERDDR_RES(s, &res[i]);
        if (!bVertikalNeu)
            continue;
        double tanNeu = tan((s->alpha + deltaNeu) * PI_180);
        if (VGL_ZUMPO) {
            s->ev_top = -(s->ek_top + s->e0_top) * tanNeu;
            s->ev_bottom = -(s->ek_bottom + s->e0_bottom) * tanNeu;
        } else {
            double tan0 = tan((s->alpha + fabs(s->delta0)) * PI_180);
            s->ev_top = -s->ek_top * tanNeu - s->e0_top * tan0;
            s->ev_bottom = -s->ek_bottom * tanNeu - s->e0_bottom * tan0;
        }
        s->delta = deltaNeu;
    }

    int nOut = Erdd_UmlagerungPolygonal(nPkt, y, z, faktor, n, aKopie, pOut);

    _ErddResFrei(n, &aKopie);
    return nOut;
}

int Erdd_UmlagerungPolygonal(int nPkt, const double *y, const double *z, double faktor, int n,
                             const ERDDR_RES *res, ERDDR_RES **pOut)
{
    if (!y || !z || nPkt <= 0)
        return 0;
    double a = 0.0;
    for (int k = 0; k + 1 < nPkt; k++)
        a += (y[k] + y[k + 1]) / 2.0 * (z[k + 1] - z[k]);
    /* A figure without area cannot carry a resultant. */
    if (roundXY(a, 5) == 0.0) {
        FREEN_(pOut);
        return 0;
    }
    double eh = Erdd_ResEh(n, res), ev = Erdd_ResEv(n, res);
    int nOut = nPkt - 1;
    ERDDR_RES *aOut = (ERDDR_RES *)ReallocCheck_(*pOut, (size_t)nOut * sizeof(ERDDR_RES));
    *pOut = aOut;
    Init_ERDDR_RES(nOut, aOut);
    for (int k = 0; k < nOut; k++) {
        ERDDR_RES *s = &aOut[k];
        s->z_top = z[k];
        s->z_bottom = z[k + 1];
        s->min_flag = 0;
        s->eh_top = eh * faktor * y[k] / a;
        s->eh_bottom = eh * faktor * y[k + 1] / a;
        s->ev_top = ev * faktor * y[k] / a;
        s->ev_bottom = ev * faktor * y[k + 1] / a;
    }
    return nOut;
}
