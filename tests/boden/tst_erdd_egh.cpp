/* tst_erdd_egh.cpp -- earth pressure from soil weight and cohesion. */
#include <math.h>
#include <string.h>

#include "erdd_beiwerte.h"
#include "erdd_schichten.h"
#include "erdd_system.h"
#include "erdd_wand.h"

namespace {
const double K_A = 0.27938363767335755; /* phi 30, delta 20, vertical wall, level terrain */
const double T20 = 0.36397023426620234; /* tan 20 degrees */
}  // namespace

class ErddEgh : public ErddSystem {
protected:
    /* One layer of 10 m, phi 30, gamma 20, on a wall from 0 to 10. */
    void einfach() {
        profil(0, 0, 1, 10);
        wand.z_top = 0;
        wand.z_foot = 10;
    }
};

TEST_F(ErddEgh, OneLayerTriangle) {
    einfach();
    ASSERT_EQ(egh(1), 1);
    const ERDDR_RES &r = res[0];
    EXPECT_EQ(r.layer, 0);
    EXPECT_DOUBLE_EQ(r.z_top, 0);
    EXPECT_DOUBLE_EQ(r.z_bottom, 10);
    EXPECT_DOUBLE_EQ(r.sv_top, 0);
    EXPECT_DOUBLE_EQ(r.sv_bottom, 200);
    EXPECT_DOUBLE_EQ(r.svt_bottom, 200);
    EXPECT_NEAR(r.delta, 20, 1e-12);
    EXPECT_NEAR(r.kg_cal, K_A, 1e-5);
    EXPECT_NEAR(r.eh_top, 0, 1e-12);
    EXPECT_NEAR(r.eh_bottom, 55.876, 1e-3);
    EXPECT_NEAR(r.ev_bottom, 55.876 * T20, 1e-3) << "active wall friction points down";
    EXPECT_NEAR(r.z_res, 6.667, 1e-3);
    EXPECT_NEAR(r.theta, Erdd_Theta(1, 0, 0, 20, 30), 1e-12);
    EXPECT_EQ(r.l_factor, -1) << "per metre";
    ASSERT_NE(r.erl_k1, nullptr);
    EXPECT_STREQ(r.erl_k1, "Abschn. 6.2.1, Gl.(7) (Ansatz nach M\x81ller-Breslau)");
    ASSERT_NE(r.quelle_k1, nullptr);
    EXPECT_STREQ(r.quelle_k1, "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017");
}

TEST_F(ErddEgh, LayersFittedToTheFoot) {
    struct Fall {
        const char *name;
        int nSchicht;
        double d[3];
        double fuss;
        int n;
        double unten[3];
    };
    const Fall FAELLE[] = {
        {"last layer lengthened to the foot", 2, {3, 5}, 10, 2, {3, 10}},
        {"layers below the foot dropped", 3, {4, 4, 4}, 6, 2, {4, 6}},
        {"a rest that rounds to nothing is not counted", 2, {4, 3}, 0.000004, 0, {0}},
        {"foot above the stack", 1, {5}, -1, 0, {0}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        profil(0, 0, f.nSchicht);
        for (int i = 0; i < f.nSchicht; i++) prof.schicht[i].d = f.d[i];
        wand.z_top = -2;
        wand.z_foot = f.fuss;
        ASSERT_EQ(egh(1), f.n);
        for (int i = 0; i < f.n; i++) EXPECT_NEAR(res[i].z_bottom, f.unten[i], 1e-9);
        if (f.n == 0) {
            EXPECT_EQ(res, nullptr);
        }
    }
}

TEST_F(ErddEgh, GivenCoefficientBlendedWithAtRest) {
    struct Fall {
        double k_user, erwartet;
    };
    const Fall FAELLE[] = {{0.6, 0.6}, {0.4, 0.45}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.k_user);
        einfach();
        prof.share = 0.5;
        prof.schicht[0].k_user = f.k_user;
        prof.schicht[0].k0_user = 0.5;
        ASSERT_EQ(egh(1), 1);
        EXPECT_NEAR(res[0].kg_cal, f.erwartet, 1e-12);
        EXPECT_NEAR(res[0].eh_bottom, 200 * f.erwartet, 1e-9);
        EXPECT_NEAR(res[0].ek_bottom + res[0].e0_bottom, res[0].eh_bottom, 1e-9);
    }
}

TEST_F(ErddEgh, ShareAndAtRest) {
    einfach();
    prof.share = 0;
    ASSERT_EQ(egh(1), 1);
    EXPECT_NEAR(res[0].kg_cal, 0.5, 1e-12);
    EXPECT_NEAR(res[0].eh_bottom, 100, 1e-9);
    EXPECT_NEAR(res[0].ek_bottom, 0, 1e-12);

    prof.share = 1.7; /* clamped */
    ASSERT_EQ(egh(1), 1);
    EXPECT_NEAR(res[0].eh_bottom, 200 * K_A, 1e-9);
}

TEST_F(ErddEgh, CohesionLowersTheActivePressure) {
    einfach();
    prof.schicht[0].c = 10;
    ASSERT_EQ(egh(1), 1);
    const double kc = 0.9216049851068765;
    EXPECT_NEAR(res[0].kc, kc, 1e-9);
    EXPECT_NEAR(res[0].ec_top, -10 * kc, 1e-9);
    EXPECT_NEAR(res[0].eh_top, -10 * kc, 1e-9) << "no lower bound here";
    EXPECT_NEAR(res[0].eh_bottom, 200 * K_A - 10 * kc, 1e-9);
    EXPECT_DOUBLE_EQ(res[0].c_cal, 10);
    ASSERT_NE(res[0].erl_kc, nullptr);

    prof.c_factor_active = 0.5;
    ASSERT_EQ(egh(1), 1);
    EXPECT_NEAR(res[0].ec_bottom, -5 * kc, 1e-9);
}

TEST_F(ErddEgh, PassiveTableValue) {
    einfach();
    ASSERT_EQ(egh(0), 1);
    EXPECT_NEAR(res[0].kg_cal, 5.17, 1e-9);
    EXPECT_NEAR(res[0].eh_bottom, 1034, 1e-6);
    EXPECT_NEAR(res[0].ev_bottom, -1034 * T20, 1e-6) << "passive wall friction points up";
    EXPECT_STREQ(res[0].erl_k1, "Tafel 241.2");
}

TEST_F(ErddEgh, CoverAndGroundwater) {
    einfach();
    prof.cover_height = 2;
    prof.z_water = 4;
    ASSERT_EQ(egh(1), 2) << "split at the water level";
    EXPECT_DOUBLE_EQ(res[0].z_bottom, 4);
    EXPECT_DOUBLE_EQ(res[0].sv_top, 38);
    EXPECT_DOUBLE_EQ(res[0].sv_bottom, 38 + 80);
    EXPECT_DOUBLE_EQ(res[1].sv_bottom, 38 + 80 + 60) << "buoyant weight below the water";

    ASSERT_EQ(egh(0), 2);
    EXPECT_DOUBLE_EQ(res[0].sv_top, 0) << "passive side without the cover switch";
    prof.cover_flag = 1;
    ASSERT_EQ(egh(0), 2);
    EXPECT_DOUBLE_EQ(res[0].sv_top, 38);
}

TEST_F(ErddEgh, WallTopBelowTheStackTopCutsEveryOrdinate) {
    einfach();
    prof.schicht[0].c = 5;
    prof.share = 0.5;
    wand.z_top = 2;
    wand.z_foot = 8;
    ASSERT_EQ(egh(1), 1);
    const ERDDR_RES &r = res[0];
    EXPECT_DOUBLE_EQ(r.z_top, 2);
    EXPECT_DOUBLE_EQ(r.z_bottom, 8);
    EXPECT_NEAR(r.svt_top, 40, 1e-9);
    EXPECT_NEAR(r.svt_bottom, 160, 1e-9);
    EXPECT_NEAR(r.ek_top + r.e0_top, r.eh_top, 1e-9);
    EXPECT_NEAR(r.ek_bottom + r.e0_bottom, r.eh_bottom, 1e-9);
    EXPECT_NEAR(r.eh_top, 40 * r.kg_cal + r.ec_top, 1e-9);
}

TEST_F(ErddEgh, LayersOutsideTheWallKeepOnlyTheirDepths) {
    profil(0, 0, 2, 3);
    wand.z_top = 3;
    wand.z_foot = 6;
    ASSERT_EQ(egh(1), 2);
    EXPECT_EQ(res[0].layer, -1);
    EXPECT_DOUBLE_EQ(res[0].z_bottom, 3);
    EXPECT_DOUBLE_EQ(res[0].eh_bottom, 0);
    EXPECT_EQ(res[1].layer, 1);
    EXPECT_DOUBLE_EQ(res[1].sv_top, 60);
}

TEST_F(ErddEgh, WallLengthGivesAbsoluteValues) {
    einfach();
    prof.schicht[0].c = 10;
    wand.length = 3;
    ASSERT_EQ(egh(1), 1);
    EXPECT_DOUBLE_EQ(res[0].l_factor, 3);
    EXPECT_NEAR(res[0].sv_bottom, 600, 1e-9);
    EXPECT_NEAR(res[0].c_cal, 30, 1e-9);
    EXPECT_NEAR(res[0].eh_bottom, 3 * (200 * K_A - 10 * 0.9216049851068765), 1e-9);
    EXPECT_NEAR(res[0].ev_bottom, 3 * (200 * K_A - 10 * 0.9216049851068765) * T20, 1e-9);
}

/* Spatial passive pressure as the calculation run asks for it: the narrow
** width is the wall's width and its length, sub-layers of about 0.3 m. The
** widths l_g must act once: the absolute ordinate is the pressure times l_g
** (kN/m, the unit the ordinate table prints for a wall with a length). */
TEST_F(ErddEgh, NarrowPassiveAreaAppliesItsWidthOnce) {
    einfach();
    prof.schicht[0].n_sub = 33;
    prof.narrow_formula = 1;
    prof.narrow_per_width = 1;
    wand.length = wand.b_narrow = 2;
    ASSERT_EQ(egh(0), 33);
    for (int i = 0; i < n; i++) {
        SCOPED_TRACE(i);
        const ERDDR_RES &r = res[i];
        double lg, lc;
        erdd::W.b_narrow = 2;
        erdd::P.narrow_formula = 1;
        _getLgLc(&lg, &lc, r.z_bottom, 30);
        EXPECT_NEAR(r.lg_bottom, lg, 1e-9);
        EXPECT_NEAR(r.eh_bottom, 20 * r.z_bottom * r.kg_cal * lg, 1e-6);
        EXPECT_NEAR(r.svt_bottom, 2 * 20 * r.z_bottom, 1e-6);
    }
    EXPECT_NEAR(res[0].eh_top, 0, 1e-12);

    /* Without a wall length the ordinates are per metre of the area. */
    wand.length = -1;
    ASSERT_EQ(egh(0), 33);
    EXPECT_NEAR(res[32].eh_bottom, 200 * res[32].kg_cal * res[32].lg_bottom / 2, 1e-6);

    /* Not divided by the width: totals over the area, the length not applied again. */
    prof.narrow_per_width = 0;
    wand.length = 2;
    ASSERT_EQ(egh(0), 33);
    EXPECT_NEAR(res[32].eh_bottom, 200 * res[32].kg_cal * res[32].lg_bottom, 1e-6);
}

TEST_F(ErddEgh, NarrowAreaWithCohesionHalvesIt) {
    einfach();
    prof.schicht[0].c = 8;
    prof.schicht[0].n_sub = 2;
    wand.b_narrow = 1;
    ASSERT_EQ(egh(0), 2);
    EXPECT_DOUBLE_EQ(res[0].c_cal, 4);
    EXPECT_GT(res[0].ec_top, 0) << "passive cohesion adds";
    EXPECT_NEAR(res[0].ec_top, res[0].lc_top * res[0].kc * 4, 1e-9);

    prof.c_mode = 2;
    ASSERT_EQ(egh(0), 2);
    EXPECT_DOUBLE_EQ(res[0].c_cal, 8);
}

TEST_F(ErddEgh, NoLayersGiveNoList) {
    profil(0, 0, 0);
    res = (ERDDR_RES *)ReallocCheck_(NULL, 3 * sizeof(ERDDR_RES));
    Init_ERDDR_RES(3, res);
    EXPECT_EQ(Erdd_Egh(1, &prof, &wand, &res), 0);
    EXPECT_EQ(res, nullptr) << "the caller's array is released";
}

/* Both widths of a narrow area: where the area's own pressure over the two
** widths is smaller than the spatial one, it governs, and the ordinates are
** divided by the total width. */
TEST_F(ErddEgh, NarrowAreaWithSecondWidth) {
    einfach();
    prof.schicht[0].n_sub = 2;
    wand.b_narrow = 1;
    wand.b_extra = 0.5;
    ASSERT_EQ(egh(0), 2);
    const ERDDR_RES &r = res[1];
    double K, K0;
    double Kcal0 = Erdd_Kgh_Clc(0, 0, 'g', 1, 0, 0, 0, 30, 30, 0, &K, &K0, NULL);
    EXPECT_NEAR(r.eh_bottom, 200 * (Kcal0 * 0.5 + r.kg_cal * 1) / 1.5, 1e-9);
    EXPECT_DOUBLE_EQ(r.lg_bottom, 1);
    EXPECT_GT(r.omega_r, 0);
}

/* At rest on an inclined face in level ground the soil keeps its stress
** state sigma_h = (1 - sin phi) sigma_v, sigma_v: per metre of depth the face
** takes sigma_h horizontally and sigma_v tan(alpha) vertically, downwards
** where the soil lies on the face (alpha < 0), upwards under an overhanging
** face (alpha > 0). The coefficient was the length of the stress vector, and
** the overhang lost the sign of its vertical part. */
TEST_F(ErddEgh, AtRestOnInclinedWall) {
    for (double alpha : {20.0, -20.0, 10.0}) {
        SCOPED_TRACE(alpha);
        einfach();
        prof.edition = 1;
        prof.share = 0;
        prof.schicht[0].alpha = alpha;
        ASSERT_EQ(egh(1), 1);
        EXPECT_NEAR(res[0].eh_bottom, 0.5 * 200, 1e-9);
        EXPECT_NEAR(res[0].ev_bottom, -200 * tan(alpha * M_PI / 180), 1e-9);
        /* E_h = 0.5 gamma H^2 (1 - sin phi) = 500 kN/m */
        EXPECT_NEAR(kraftH(), 500, 1e-9);
    }
}
