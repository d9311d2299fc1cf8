/* erdd_system.h -- fixture of the diagram-builder tests: one profile, one wall
** and the segment list the last builder returned, all released after each test. */
#ifndef ERDD_SYSTEM_H
#define ERDD_SYSTEM_H

#include <string.h>

#include "boden_fixture.h"
#include "erdd_diagramme.h"
#include "erdd_records.h"
#include "zamalloc.h"

class ErddSystem : public BodenTest {
protected:
    ERDDR_PROFIL prof;
    ERDDR_WAND wand;
    ERDDR_RES *res = nullptr;
    int n = 0;

    void SetUp() override {
        BodenTest::SetUp();
        memset(&prof, 0, sizeof prof);
        Erdd_Init_ERDDR_WAND(&wand, NULL);
    }
    void TearDown() override {
        freeRes();
        Erdd_Free_ERDDR_PROFIL(&prof);
    }
    /* A fresh profile with the given counts, every layer d thick. */
    void profil(int nLast, int nBoeschung, int nSchicht, double d = 10) {
        Erdd_Free_ERDDR_PROFIL(&prof);
        Erdd_Init_ERDDR_PROFIL(&prof, nLast, nBoeschung, nSchicht, NULL);
        for (int i = 0; i < nSchicht; i++) prof.schicht[i].d = d;
    }
    void freeRes() {
        for (int i = 0; i < n; i++) Erdd_Free_ERDDR_RES(&res[i]);
        FREEN_(&res);
        n = 0;
    }
    int egh(int aktiv) {
        freeRes();
        n = Erdd_Egh(aktiv, &prof, &wand, &res);
        return n;
    }
    int elh(int aktiv, int i = 0) {
        freeRes();
        n = Erdd_Elh(aktiv, i, &prof, &wand, &res);
        return n;
    }
    int ewh(double z1, double z2, double g1 = 10, double g2 = 10) {
        freeRes();
        n = Erdd_Ewh(&prof, &wand, z1, z2, g1, g2, &res);
        return n;
    }
    /* Horizontal force of the list, kN/m (or kN). */
    double kraftH() const {
        double E = 0;
        for (int i = 0; i < n; i++)
            E += (res[i].z_bottom - res[i].z_top) * (res[i].eh_top + res[i].eh_bottom) / 2;
        return E;
    }
};

#endif
