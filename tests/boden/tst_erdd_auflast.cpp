/* tst_erdd_auflast.cpp -- earth pressure from surcharge loads: zones,
** figures, narrow loads, horizontal loads and the equal-area trapezoid. */
#include <math.h>

#include "erdd_beiwerte.h"
#include "erdd_schichten.h"
#include "erdd_system.h"
#include "erdd_wand.h"
#include "gleitkeil.h"

namespace {
const double T30 = 0.57735026918962573; /* tan 30 degrees */
}

class ErddAuflast : public ErddSystem {
protected:
    ERDDR_AUFLAST *L = nullptr;
    /* One layer phi 30, gamma 20, wall 0..10, one load of p = 10 from a to a_end. */
    void last(double a, double aEnd, int form = 0) {
        profil(1, 0, 1, 10);
        wand.z_top = 0;
        wand.z_foot = 10;
        L = &prof.auflast[0];
        L->a = a;
        L->a_end = aEnd;
        L->p = 10;
        L->shape = form;
    }
    /* depth where the slip line of the active side from x at the stack top meets the wall */
    double zTheta(double x) const { return x * tan(Erdd_Theta(1, 0, 0, 20, 30) * M_PI / 180); }
    double integral(double ERDDR_RES::*top, double ERDDR_RES::*bot) const {
        double I = 0;
        for (int i = 0; i < n; i++) I += (res[i].z_bottom - res[i].z_top) * (res[i].*top + res[i].*bot) / 2;
        return I;
    }
};

TEST_F(ErddAuflast, NothingToCarry) {
    struct Fall {
        const char *name;
        double a, aEnd, p, h;
        int iLast;
    };
    const Fall FAELLE[] = {
        {"no vertical and no horizontal load", 2, 3, 0, 0, 0},
        {"end before the start", 3, 2, 10, 0, 0},
        {"no width", 2, 2, 10, 0, 0},
        {"no such load", 2, 3, 10, 0, 1},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        last(f.a, f.aEnd);
        L->p = f.p;
        L->h = f.h;
        EXPECT_EQ(elh(1, f.iLast), 0);
        EXPECT_EQ(res, nullptr);
    }
}

TEST_F(ErddAuflast, UnlimitedAreaLoadActsOverTheWholeWall) {
    last(0, -1);
    ASSERT_EQ(elh(1), 1);
    EXPECT_DOUBLE_EQ(res[0].z_top, 0);
    EXPECT_DOUBLE_EQ(res[0].z_bottom, 10);
    EXPECT_DOUBLE_EQ(res[0].sv_top, 10);
    EXPECT_DOUBLE_EQ(res[0].sv_bottom, 10);
    EXPECT_NEAR(res[0].kp_cal, Erdd_Kgh(1, 0, 0, 20, 30), 1e-12);
    EXPECT_NEAR(res[0].eh_top, 10 * res[0].kp_cal, 1e-12);
    EXPECT_NEAR(res[0].z_res, 5, 1e-12);
    EXPECT_EQ(Erdd_Elh_schmal(), 0);
    ASSERT_NE(res[0].erl_k1, nullptr) << "active area loads carry the soil-weight texts";
}

TEST_F(ErddAuflast, StripLoadShapes) {
    /* strip 1 m wide, 2 m from the wall */
    double z1 = 2 * T30, z4 = zTheta(3);

    last(2, 3, 7);
    ASSERT_EQ(elh(1), 1);
    EXPECT_NEAR(res[0].z_top, z1, 1e-9);
    EXPECT_NEAR(res[0].z_bottom, z4, 1e-9);
    EXPECT_NEAR(res[0].sv_top, 10 / (z4 - z1), 1e-9);
    EXPECT_NEAR(res[0].sv_bottom, 10 / (z4 - z1), 1e-9);
    EXPECT_NEAR(res[0].kp_cal, Erdd_KaVh(0, 0, 0, 20, 30), 1e-12) << "line-load coefficient";
    EXPECT_STREQ(res[0].erl_k1, "Abschn. 6.2.6, Gl.(15)");
    EXPECT_STREQ(res[0].erl_k0, "Abschn. 6.4.3, Gl.(61)");
    EXPECT_EQ(Erdd_Elh_schmal(), 0);

    /* The zones of start and end overlap: the standard figure becomes the
    ** narrow triangle peaking at the slip-line depth of the start. */
    last(2, 3, 0);
    ASSERT_EQ(elh(1), 2);
    EXPECT_EQ(Erdd_Elh_schmal(), 1);
    EXPECT_NEAR(res[0].z_bottom, zTheta(2), 1e-9);
    EXPECT_NEAR(res[0].sv_bottom, 2 * 10 / (z4 - z1), 1e-9);
    EXPECT_NEAR(integral(&ERDDR_RES::sv_top, &ERDDR_RES::sv_bottom), 10, 1e-9);
}

TEST_F(ErddAuflast, BlockLoadSpreadsAlongTheWall) {
    last(1, 3, 7);
    L->length = 2;
    ASSERT_EQ(elh(1), 1);
    EXPECT_EQ(Erdd_Elh_schmal(), 1);
    /* p * 2 / (2 * 3 + 2) over the width 2 */
    EXPECT_NEAR(integral(&ERDDR_RES::sv_top, &ERDDR_RES::sv_bottom), 10 * 2.0 / 8 * 2, 1e-9);
}

TEST_F(ErddAuflast, HorizontalLoad) {
    last(2, 3, 7);
    L->h = 5;
    ASSERT_EQ(elh(1), 1);
    /* the horizontal resultant is spread over the zone */
    EXPECT_NEAR(integral(&ERDDR_RES::h_top, &ERDDR_RES::h_bottom), 5, 1e-9);
    double KH = Erdd_KaHh(0, 0, 0, 20, 30);
    EXPECT_NEAR(res[0].kh_cal, KH, 1e-12);
    EXPECT_NEAR(res[0].eH_top, KH * res[0].h_top, 1e-12);
    EXPECT_NEAR(res[0].eh_top, res[0].ep_top + res[0].eH_top, 1e-12);
    double eh = res[0].eh_top;

    /* without a vertical load it still acts */
    L->p = 0;
    ASSERT_EQ(elh(1), 1);
    EXPECT_NEAR(res[0].eh_top, KH * 5 / (res[0].z_bottom - res[0].z_top), 1e-9);
    EXPECT_TRUE(isfinite(res[0].ev_top));

    /* a negative horizontal load is ignored */
    L->p = 10;
    L->h = -5;
    ASSERT_EQ(elh(1), 1);
    EXPECT_NEAR(res[0].eH_top, 0, 1e-12);
    EXPECT_LT(res[0].eh_top, eh);

    /* the railway figure: coefficient 1, no vertical component */
    L->shape = 5;
    L->h = 5;
    ASSERT_EQ(elh(1), 1);
    EXPECT_DOUBLE_EQ(res[0].kh_cal, 1);
    EXPECT_DOUBLE_EQ(res[0].kh0, 1);
    EXPECT_DOUBLE_EQ(res[0].eHv_top, 0);
    EXPECT_NEAR(res[0].ev_top, res[0].epv_top, 1e-12);
    EXPECT_STREQ(res[0].erl_kh1, "Bild 2");
}

/* Two layers of different friction give a figure whose ordinates jump at the
** layer boundary; the equal-area replacement turns it into one trapezoid of
** the same force, and the vertical components follow it with the wall
** friction of each layer. */
TEST_F(ErddAuflast, EqualAreaTrapezoid) {
    last(2, 6, 0);
    prof.schicht[0].d = 3;
    ASSERT_EQ(prof.n_schicht, 1);
    Erdd_Free_ERDDR_PROFIL(&prof);
    Erdd_Init_ERDDR_PROFIL(&prof, 1, 0, 2, NULL);
    prof.schicht[0].d = 3;
    prof.schicht[1].d = 7;
    prof.schicht[1].phi = 35;
    L = &prof.auflast[0];
    L->a = 2;
    L->a_end = 6;
    L->p = 10;
    ASSERT_GE(elh(1), 3);
    double F = integral(&ERDDR_RES::eh_top, &ERDDR_RES::eh_bottom);
    double zOben = res[0].z_top;

    L->equal_area = 0;
    ASSERT_GE(elh(1), 3);
    EXPECT_NEAR(integral(&ERDDR_RES::eh_top, &ERDDR_RES::eh_bottom), F, 1e-9);
    EXPECT_DOUBLE_EQ(res[0].z_top, zOben);
    EXPECT_NEAR(res[0].eh_top, 0, 1e-12);
    double z2 = zTheta(2), z3 = 6 * T30, mitte = -1;
    for (int i = 0; i < n; i++) {
        SCOPED_TRACE(i);
        const ERDDR_RES &r = res[i];
        double tanD = tan((r.alpha - r.delta) * M_PI / 180);
        EXPECT_NEAR(r.ev_top, -r.eh_top * tanD, 1e-9);
        EXPECT_NEAR(r.ev_bottom, -r.eh_bottom * tanD, 1e-9);
        if (r.z_top >= z2 - 1e-9 && r.z_bottom <= z3 + 1e-9) {
            if (mitte < 0) mitte = r.eh_top;
            EXPECT_NEAR(r.eh_top, mitte, 1e-9);
            EXPECT_NEAR(r.eh_bottom, mitte, 1e-9);
        }
    }
    EXPECT_GT(mitte, 0);
}

/* Level offsets are depths (positive downwards), as the terrain gives them:
** a load on a slope rising away from the wall starts on the slope and its
** coefficients see a rising surface. */
TEST_F(ErddAuflast, LoadOnARisingSurface) {
    profil(1, 1, 1, 10);
    prof.boeschung[0].length = 4;
    prof.boeschung[0].height = 2;
    prof.boeschung[0].phi = 30;
    prof.boeschung[0].gamma = 20;
    L = &prof.auflast[0];
    L->a = 1;
    L->a_end = 3;
    L->p = 10;
    L->shape = 7;
    L->k_type = 1;
    L->level_mode = -1;
    L->z = -0.5;       /* surface depth at a */
    L->dz_end = -1.0;  /* the surface at a_end lies 1 m higher */
    ASSERT_EQ(elh(1), 1);
    /* the friction line from (1, -0.5) reaches the stack top 0.866 m from the wall */
    EXPECT_NEAR(res[0].z_top, (1 - 0.5 / T30) * T30, 1e-9);
    double K, K0;
    double b = atan(0.5) * 180 / M_PI;
    double Kcal = Erdd_Kgh_Clc(0, 1, 'p', 1, 0, b, 20, 30, 30, 0, &K, &K0, NULL);
    EXPECT_NEAR(res[0].kp_cal, Kcal, 1e-12);
    EXPECT_GT(res[0].kp_cal, Erdd_Kgh(1, 0, 0, 20, 30));
}

TEST_F(ErddAuflast, LoadInFrontOfTheWallFace) {
    last(-1, 0, 0);
    L->level_mode = -1;
    EXPECT_EQ(elh(1), 0);
}

/* Spatial passive pressure of a load: its width acts once, as for soil weight. */
TEST_F(ErddAuflast, NarrowPassiveAreaAppliesItsWidthOnce) {
    last(0, -1, 0);
    prof.narrow_formula = 1;
    prof.schicht[0].n_sub = 4;
    wand.length = wand.b_narrow = 2;
    ASSERT_EQ(elh(0), 4);
    for (int i = 0; i < n; i++) {
        SCOPED_TRACE(i);
        const ERDDR_RES &r = res[i];
        EXPECT_NEAR(r.sv_bottom, 2 * 10, 1e-9);
        EXPECT_NEAR(r.eh_bottom, r.kp_cal * 10 * r.lg_bottom, 1e-9);
        EXPECT_GE(r.lg_bottom, 2);
    }
}

/* A load at rest, or under increased active pressure, blends its at-rest
** coefficient with the active one; the at-rest one must never be capped at
** the active one. Expected: K_0 = 1 - sin(phi) for level terrain and a
** vertical wall, the active coefficients from the trial wedge. */
TEST_F(ErddAuflast, LoadsAtRestAreNeverBelowActive) {
    struct Fall {
        const char *name;
        double eta, aEnd;
        int kTyp, form;
    };
    const Fall FAELLE[] = {
        {"area load at rest", 0, -1, 0, 0},
        {"area load, increased active 75 %", 0.75, -1, 0, 0},
        {"strip load at rest", 0, 2, 3, 7},
        {"strip load, increased active 50 %", 0.5, 2, 3, 7},
    };
    const double phi = 35, delta = 2.0 / 3 * phi, H = 4;
    const double K0 = 1 - sin(phi * M_PI / 180);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        last(f.aEnd < 0 ? 0 : 1, f.aEnd, f.form);
        prof.schicht[0].phi = phi;
        prof.schicht[0].d = H;
        wand.z_foot = H;
        prof.share = f.eta;
        prof.edition = 1;
        L->p = 20;
        L->k_type = f.kTyp;
        ASSERT_GE(elh(1), 1);
        double Kap = gleitkeil::kaph(0, 0, delta, phi);
        double Kakt = f.kTyp == 3 ? gleitkeil::kaVh(0, 0, delta, phi) : Kap;
        /* a line-load coefficient at rest: the surcharge ratio K_0 / K_ah */
        double Kruhe = f.kTyp == 3 ? K0 * Kakt / Kap : K0;
        double Kcal = Kruhe + f.eta * (Kakt - Kruhe);
        EXPECT_NEAR(res[0].kp_cal, Kcal, 1e-6);
        EXPECT_NEAR(res[0].kp0, Kruhe, 1e-6);
        EXPECT_NEAR(res[0].kp, Kakt, 1e-6);
        /* the load over the wall: 20 kN/m2 over 4 m, or 20 kN/m of strip */
        EXPECT_NEAR(kraftH(), (f.aEnd < 0 ? 20 * H : 20) * Kcal, 1e-4);
        if (f.kTyp == 0) {
            EXPECT_STREQ(res[0].erl_k0, "Abschn. 8.1, Gl.(55)") << "at-rest text";
        }
    }
}
