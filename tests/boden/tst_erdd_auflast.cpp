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
    void last(double a, double aEnd, int form = ERDD_FORM_STANDARD) {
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

    last(2, 3, ERDD_FORM_RECHTECK_AUSLAUF);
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
    last(2, 3, ERDD_FORM_STANDARD);
    ASSERT_EQ(elh(1), 2);
    EXPECT_EQ(Erdd_Elh_schmal(), 1);
    EXPECT_NEAR(res[0].z_bottom, zTheta(2), 1e-9);
    EXPECT_NEAR(res[0].sv_bottom, 2 * 10 / (z4 - z1), 1e-9);
    EXPECT_NEAR(integral(&ERDDR_RES::sv_top, &ERDDR_RES::sv_bottom), 10, 1e-9);
}

TEST_F(ErddAuflast, BlockLoadSpreadsAlongTheWall) {
    last(1, 3, ERDD_FORM_RECHTECK_AUSLAUF);
    L->length = 2;
    ASSERT_EQ(elh(1), 1);
    EXPECT_EQ(Erdd_Elh_schmal(), 1);
    /* p * 2 / (2 * 3 + 2) over the width 2 */
    EXPECT_NEAR(integral(&ERDDR_RES::sv_top, &ERDDR_RES::sv_bottom), 10 * 2.0 / 8 * 2, 1e-9);
}

TEST_F(ErddAuflast, HorizontalLoad) {
    last(2, 3, ERDD_FORM_RECHTECK_AUSLAUF);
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
    L->shape = ERDD_FORM_RIL836;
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
    last(2, 6, ERDD_FORM_STANDARD);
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
    L->shape = ERDD_FORM_RECHTECK_AUSLAUF;
    L->k_type = ERDD_KTYP_ALLGEMEIN;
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
    last(-1, 0, ERDD_FORM_STANDARD);
    L->level_mode = -1;
    EXPECT_EQ(elh(1), 0);
}

/* Spatial passive pressure of a load: its width acts once, as for soil weight. */
TEST_F(ErddAuflast, NarrowPassiveAreaAppliesItsWidthOnce) {
    last(0, -1, ERDD_FORM_STANDARD);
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
        {"area load at rest", 0, -1, ERDD_KTYP_AUTO, ERDD_FORM_STANDARD},
        {"area load, increased active 75 %", 0.75, -1, ERDD_KTYP_AUTO, ERDD_FORM_STANDARD},
        {"strip load at rest", 0, 2, ERDD_KTYP_LINIE, ERDD_FORM_RECHTECK_AUSLAUF},
        {"strip load, increased active 50 %", 0.5, 2, ERDD_KTYP_LINIE, ERDD_FORM_RECHTECK_AUSLAUF},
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
        double Kakt = f.kTyp == ERDD_KTYP_LINIE ? gleitkeil::kaVh(0, 0, delta, phi) : Kap;
        /* a line-load coefficient at rest: the surcharge ratio K_0 / K_ah */
        double Kruhe = f.kTyp == ERDD_KTYP_LINIE ? K0 * Kakt / Kap : K0;
        double Kcal = Kruhe + f.eta * (Kakt - Kruhe);
        EXPECT_NEAR(res[0].kp_cal, Kcal, 1e-6);
        EXPECT_NEAR(res[0].kp0, Kruhe, 1e-6);
        EXPECT_NEAR(res[0].kp, Kakt, 1e-6);
        /* the load over the wall: 20 kN/m2 over 4 m, or 20 kN/m of strip */
        EXPECT_NEAR(kraftH(), (f.aEnd < 0 ? 20 * H : 20) * Kcal, 1e-4);
        if (f.kTyp == ERDD_KTYP_AUTO) {
            EXPECT_STREQ(res[0].erl_k0, "Abschn. 8.1, Gl.(55)") << "at-rest text";
        }
    }
}

/* ---------------------------------------------------------------- Loads on the plane wedge */

/* Vertical force and the depth of the horizontal resultant of the list. */
static double kraftV(int n, const ERDDR_RES *res) {
    double E = 0;
    for (int i = 0; i < n; i++)
        E += (res[i].z_bottom - res[i].z_top) * (res[i].ev_top + res[i].ev_bottom) / 2;
    return E;
}
static double tiefeResultante(int n, const ERDDR_RES *res) {
    double E = 0, M = 0;
    for (int i = 0; i < n; i++) {
        double zt = res[i].z_top, zb = res[i].z_bottom, et = res[i].eh_top, eb = res[i].eh_bottom;
        E += (zb - zt) * (et + eb) / 2;
        M += (zb - zt) / 6 * (et * (2 * zt + zb) + eb * (zt + 2 * zb));
    }
    return M / E;
}

/* An area load behind an inclined wall under a constant slope: on every trial
** plane the wedge's weight and the surcharge on its top are proportional, so
** the load's coefficient is the trial wedge's surcharge coefficient, not the
** soil weight's. Rough wall (delta 20), phi 30, slope 10 degrees, H 4 m,
** 20 kN/m2: E_h = 80 K_aph = 31.125 kN/m for the wall leaning back over its
** foot (engine alpha -15, K_aph 0.38906), 19.006 kN/m for the overhanging
** one (+15, K_aph 0.23757); the soil weight's K_agh would give 32.60 and
** 18.11. */
TEST_F(ErddAuflast, AreaLoadBehindAnInclinedWallUnderASlope) {
    struct Fall {
        const char *name;
        double alpha, beta, Eh;
    };
    const Fall FAELLE[] = {
        {"wall leaning back", -15, 10, 31.125},
        {"overhanging wall", 15, 10, 19.006},
        {"vertical wall", 0, 10, 80 * gleitkeil::kagh(0, 10, 20, 30)},
        {"level ground", -15, 0, 80 * gleitkeil::kagh(-15, 0, 20, 30)},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        last(0, -1);
        prof.schicht[0].d = 4;
        prof.schicht[0].delta = 20;
        prof.schicht[0].alpha = f.alpha;
        prof.wall_inclination = -f.alpha;
        wand.z_foot = 4;
        L->p = 20;
        L->beta = f.beta;
        ASSERT_EQ(elh(1), 1);
        double Kaph = gleitkeil::kaph(f.alpha, f.beta, 20, 30);
        EXPECT_NEAR(res[0].kp_cal, Kaph, 1e-5);
        EXPECT_NEAR(kraftH(), 20 * 4 * Kaph, 1e-4);
        EXPECT_NEAR(kraftH(), f.Eh, 0.001);
    }
}

/* A strip and a line load on a slope: the zone reaches down to the slip line
** of the load's own critical plane (theta 51.99 degrees under a 20 degree
** slope, not the level ground's 60). Smooth vertical wall, H 6 m, phi 30,
** slope 20 degrees. The strip (15 kN/m2 from 1.5 to 3 m) spreads as the
** trapezoid of DIN 4085 Tab. C.2 from 0.32 m (friction line of the near edge,
** drawn from its point on the slope) to 2.75 m (slip line of the far edge):
** E_h 9.08 kN/m at z_E 1.33 m. The line load (25 kN/m at 2.5 m) spreads as a
** triangle from 0.53 to 2.29 m: E_h 10.09 kN/m at z_E 1.12 m. */
TEST_F(ErddAuflast, StripAndLineLoadOnASlopeFollowTheirSlipPlane) {
    const double t20 = tan(20 * M_PI / 180), t30 = T30;
    double theta, Eh;
    gleitkeil::suche(0, 20, 0, 30, gleitkeil::BODEN, &theta, &Eh);
    ASSERT_NEAR(theta, 51.99, 0.005);
    const double tT = tan(theta * M_PI / 180);
    const double Kv = gleitkeil::kaVh(0, 20, 0, 30);

    struct Fall {
        const char *name;
        double a, b, p;
        int form;
        double zOben, zUnten, zE, Eh;
    };
    /* edges on the slope at the depth -x tan 20 */
    const double z1s = -1.5 * t20 + 1.5 * t30, z4s = -3 * t20 + 3 * tT;
    const double z1l = -2.5 * t20 + 2.5 * t30, z4l = -2.51 * t20 + 2.51 * tT;
    const Fall FAELLE[] = {
        {"strip load, trapezoid", 1.5, 1.5, 15, ERDD_FORM_TRAPEZ, z1s, z4s,
         z1s + (z4s - z1s) * 2.5 / 6, Kv * 15 * 1.5},
        {"line load as a strip of 0.01 m, triangle", 2.5, 0.01, 25 / 0.01, ERDD_FORM_DREIECK, z1l,
         z4l, z1l + (z4l - z1l) / 3, Kv * 25},
    };
    const double rund[][4] = {{0.32, 2.75, 1.33, 9.08}, {0.53, 2.29, 1.12, 10.09}};
    for (int k = 0; k < 2; k++) {
        const Fall &f = FAELLE[k];
        SCOPED_TRACE(f.name);
        profil(1, 1, 1, 6);
        prof.schicht[0].phi = 30;
        prof.schicht[0].gamma = 19;
        prof.schicht[0].delta = 0;
        prof.boeschung[0].length = 18;
        prof.boeschung[0].height = 18 * t20;
        prof.boeschung[0].phi = 30;
        prof.boeschung[0].gamma = 19;
        wand.z_top = 0;
        wand.z_foot = 6;
        L = &prof.auflast[0];
        L->a = f.a;
        L->a_end = f.a + f.b;
        L->p = f.p;
        L->shape = f.form;
        L->k_type = ERDD_KTYP_LINIE;
        L->level_mode = -1;
        L->z = -f.a * t20;
        L->dz_end = -f.b * t20;
        ASSERT_GE(elh(1), 1);
        EXPECT_NEAR(res[0].z_top, f.zOben, 1e-6);
        EXPECT_NEAR(res[n - 1].z_bottom, f.zUnten, 1e-4);
        EXPECT_NEAR(kraftH(), f.Eh, 1e-4);
        EXPECT_NEAR(tiefeResultante(n, res), f.zE, 1e-4);
        /* the rounded figures of a load on a line (the strip is 0.01 m wide) */
        EXPECT_NEAR(f.zOben, rund[k][0], 0.01);
        EXPECT_NEAR(f.zUnten, rund[k][1], 0.01);
        EXPECT_NEAR(f.zE, rund[k][2], 0.01);
        EXPECT_NEAR(f.Eh, rund[k][3], 0.01);
    }
}

/* The plane passive wedge under a unit surcharge per horizontal length of the
** terrain, wall height 1: the smallest horizontal wall force over the slip
** angle (the force polygon of gleitkeil::wandKraftPassivH with the surcharge
** on the wedge's top instead of its weight). */
static double passivFlaechenlast(double alpha, double beta, double delta, double phi) {
    const double g = M_PI / 180;
    auto kraft = [&](double theta) -> double {
        double flaeche, xs;
        if (!gleitkeil::keil(alpha, beta, theta, &flaeche, &xs)) return NAN;
        double a = alpha * g, d = delta * g, p = phi * g, t = theta * g;
        double ex = cos(a + d), ez = sin(a + d);
        double qx = -sin(t) * cos(p) - cos(t) * sin(p);
        double qz = -cos(t) * cos(p) + sin(t) * sin(p);
        double E = xs * qx / (ex * qz - ez * qx);
        return E > 0 ? E * ex : NAN;
    };
    double best = 1e300, thBest = 0;
    for (double th = 0.05; th < 180; th += 0.05) {
        double e = kraft(th);
        if (!isnan(e) && e < best) {
            best = e;
            thBest = th;
        }
    }
    double lo = thBest - 0.05, hi = thBest + 0.05;
    for (int i = 0; i < 80; i++) {
        double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        double e1 = kraft(m1), e2 = kraft(m2);
        if (isnan(e2) || (!isnan(e1) && e1 < e2)) hi = m2;
        else lo = m1;
    }
    double e = kraft((lo + hi) / 2);
    return isnan(e) || e > best ? best : e;
}

/* A passive area load on plane slip surfaces shares the soil weight's critical
** plane: K_pph = K_pgh of the plane wedge (3.8505 for phi 27.5 and a wall
** friction of -12 degrees), E_ph = 15 * 3 * 3.8505 = 173.27 kN/m over 3 m.
** Behind an inclined wall under a slope the surcharge's plane wedge differs
** from the soil weight's by the same factor as on the active side. With
** curved slip surfaces the load keeps its curved-surface coefficient, which
** lies below the plane bound. */
TEST_F(ErddAuflast, PassiveAreaLoadOnPlaneSlipSurfaces) {
    const double Kp = gleitkeil::passivKeil(0, 0, 12, 27.5);
    ASSERT_NEAR(Kp, 3.8505, 5e-5);
    struct Fall {
        const char *name;
        double phiCurved;
    };
    const Fall FAELLE[] = {{"plane slip surfaces", 99}, {"curved slip surfaces", 0}};
    EXPECT_NEAR(passivFlaechenlast(0, 0, 12, 27.5), Kp, 1e-4) << "the wedge under a surcharge";
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        last(0, -1);
        prof.schicht[0].phi = 27.5;
        prof.schicht[0].d = 3;
        prof.schicht[0].delta = 12;
        prof.phi_curved = f.phiCurved;
        prof.passive_method = ERDD_PASSIV_SOKOLOVSKY;
        wand.z_foot = 3;
        L->p = 15;
        ASSERT_EQ(elh(0), 1);
        if (f.phiCurved > 30) {
            EXPECT_NEAR(res[0].kp_cal, Kp, 1e-4);
            EXPECT_NEAR(kraftH(), 173.27, 0.005);
            EXPECT_STREQ(res[0].erl_k1, "Abschn. 6.2.1, Gl.(7) (Ansatz nach M\x81ller-Breslau)");
        } else {
            EXPECT_LT(res[0].kp_cal, 0.97 * Kp);
            EXPECT_STREQ(res[0].erl_k1, "Abschn. 7.1, Gl.(42)");
        }
    }

    struct Geneigt {
        const char *name;
        double alpha, beta;
    };
    const Geneigt GENEIGT[] = {{"wall 10, slope 10", 10, 10}, {"wall -10, slope 10", -10, 10}};
    for (const Geneigt &f : GENEIGT) {
        SCOPED_TRACE(f.name);
        last(0, -1);
        prof.schicht[0].phi = 27.5;
        prof.schicht[0].d = 1;
        prof.schicht[0].delta = 12;
        prof.schicht[0].alpha = f.alpha;
        prof.wall_inclination = -f.alpha;
        prof.phi_curved = 99;
        wand.z_foot = 1;
        L->p = 1;
        L->beta = f.beta;
        ASSERT_EQ(elh(0), 1);
        EXPECT_NEAR(res[0].kp_cal, passivFlaechenlast(f.alpha, f.beta, 12, 27.5), 1e-4);
    }
}

/* The at-rest part of a load's pressure leans at delta0 as the soil weight's
** does, the active part at the wall friction. Level ground and a vertical
** wall: delta0 = 0 (at rest the pressure on a vertical plane under level
** ground is horizontal); under a slope beta it is parallel to the slope
** (delta0 = beta). phi 32.5, wall friction 2/3 phi, 15 kN/m2 over 5 m:
** E_h = 15 (1 - sin 32.5) 5 = 34.70 kN/m at rest with E_v = 0. */
TEST_F(ErddAuflast, LoadsAtRestLeanAtTheAtRestInclination) {
    const double phi = 32.5, delta = 2.0 / 3 * phi, H = 5, g = M_PI / 180;
    const double K0 = 1 - sin(phi * g), Ka = gleitkeil::kaph(0, 0, delta, phi);
    const double EhRuhe = 15 * H * K0;
    ASSERT_NEAR(EhRuhe, 34.70, 0.005);
    struct Fall {
        const char *name;
        double eta, beta;
        int edition, vgl, kTyp, form, gleicheFlaeche;
        double EvZuEh; /* expected E_v / E_h; < -1: check E_v against the blend */
    };
    const Fall FAELLE[] = {
        {"area load at rest", 0, 0, 1, 0, ERDD_KTYP_AUTO, ERDD_FORM_STANDARD, 1, 0},
        {"area load at rest, 2011 formulas", 0, 0, 0, 0, ERDD_KTYP_AUTO, ERDD_FORM_STANDARD, 1, 0},
        {"area load, increased active 50 %", 0.5, 0, 1, 0, ERDD_KTYP_AUTO, ERDD_FORM_STANDARD, 1, -2},
        {"area load at rest under a 10 degree slope", 0, 10, 1, 0, ERDD_KTYP_AUTO,
         ERDD_FORM_STANDARD, 1, tan(10 * g)},
        {"strip load at rest, equal-area figure", 0, 0, 1, 0, ERDD_KTYP_LINIE, ERDD_FORM_STANDARD,
         0, 0},
        {"comparison mode: wall friction", 0, 0, 1, 1, ERDD_KTYP_AUTO, ERDD_FORM_STANDARD, 1,
         tan(delta * g)},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        last(f.kTyp == ERDD_KTYP_AUTO ? 0 : 1, f.kTyp == ERDD_KTYP_AUTO ? -1 : 3, f.form);
        prof.schicht[0].phi = phi;
        prof.schicht[0].d = H;
        prof.schicht[0].delta = delta;
        prof.share = f.eta;
        prof.edition = f.edition;
        wand.z_foot = H;
        VGL_ZUMPO = f.vgl;
        L->p = 15;
        L->beta = f.beta;
        L->k_type = f.kTyp;
        L->equal_area = f.gleicheFlaeche;
        ASSERT_GE(elh(1), 1);
        double Eh = kraftH(), Ev = kraftV(n, res);
        if (f.kTyp == ERDD_KTYP_AUTO && f.beta == 0) {
            EXPECT_NEAR(Eh, 15 * H * (K0 + f.eta * (Ka - K0)), 1e-4);
        }
        if (f.EvZuEh < -1) {
            /* only the active half leans, at the wall friction */
            EXPECT_NEAR(Ev, 15 * H * f.eta * Ka * tan(delta * g), 1e-4);
        } else {
            EXPECT_GT(Eh, 0);
            EXPECT_NEAR(Ev, Eh * f.EvZuEh, 1e-4);
        }
    }
    EXPECT_NEAR(15 * H * 0.5 * Ka * tan(delta * g), 3.73, 0.005) << "hand figure of the blend";
}
