/* erdd_wasser.cpp -- the resulting water pressure from the water levels on
** both sides of the wall.
**
** Above the upper level there is no pressure; between the levels it grows
** with the unit weight of the higher side; below the lower level with the
** difference of the two unit weights.
*/
#include "erdd_diagramme.h"
#include "erdd_schichten.h"
#include "runden.h"
#include "zamalloc.h"

int Erdd_Ewh(const ERDDR_PROFIL *profil, const ERDDR_WAND *wand, double z1, double z2, double g1,
             double g2, ERDDR_RES **pRes) {
    double zu, zl, s1;
    if (z2 >= z1) {
        zu = z1;
        zl = z2;
        s1 = g1;
    } else {
        zu = z2;
        zl = z1;
        s1 = -g2;
    }
    double s2 = g1 - g2;
    auto e = [&](double z) {
        if (z <= zu) return 0.0;
        if (z <= zl) return s1 * (z - zu);
        return s1 * (zl - zu) + s2 * (z - zl);
    };

    int nRes = (profil->n_schicht > 0 ? profil->n_schicht : 0) + 10;
    ERDDR_RES *res = (ERDDR_RES *)ReallocCheck_(*pRes, (size_t)nRes * sizeof(ERDDR_RES));
    Init_ERDDR_RES(nRes, res);
    int n = 0;

    auto stueck = [&](double za, double zb) {
        ERDDR_RES *r = &res[n++];
        r->z_top = za;
        r->z_bottom = zb;
        r->ew_top = za == zu ? 0 : e(za);
        r->ew_bottom = e(zb);
    };

    double zt = profil->z_top;
    for (int i = 0; i < profil->n_schicht; i++) {
        double zb = zt + profil->schicht[i].d;
        double za = zt;
        zt = zb;
        if (roundXY(zb - wand->z_top, 5) <= 0) continue;
        if (za < wand->z_top) za = wand->z_top;
        if (roundXY(za - wand->z_foot, 5) >= 0) break;
        int bLetzte = roundXY(zb - wand->z_foot, 5) >= 0;
        if (bLetzte) zb = wand->z_foot;

        if (roundXY(zb - zu, 5) > 0) {
            if (za < zu) za = zu;
            if (roundXY(zl - za, 5) > 0 && roundXY(zb - zl, 5) > 0) {
                stueck(za, zl);
                stueck(zl, zb);
            } else {
                stueck(za, zb);
            }
        }
        if (bLetzte) break;
    }

    if (n == 0) {
        FREEN_(&res);
        *pRes = NULL;
        return 0;
    }
    _ErddZRes(n, res, 1);
    res = (ERDDR_RES *)ReallocCheck_(res, (size_t)n * sizeof(ERDDR_RES));
    *pRes = res;
    if (roundXY(wand->length, 2) > 0) _lfdm2absWerte(n, res, wand->length);
    return n;
}
