/* tst_erdd_umlagerung.cpp -- redistribution of a diagram by the wall movement.
** The input is a 10 m triangle with E_h = 100 kN/m; the figures' ordinates
** follow from E_h * factor * y / area. */
#include <math.h>

#include "boden_fixture.h"
#include "erdd_liste_hilfe.h"
#include "erdd_resultante.h"
#include "erdd_umlagerung.h"

static const double EPS = 1e-9;
static const double GRAD = M_PI / 180;

class ErddUmlagerung : public BodenTest {
protected:
    void SetUp() override
    {
        BodenTest::SetUp();
        ERDDR_RES s = Segment(0, 10, 0, 20);
        s.ek_bottom = 20;
        s.ev_bottom = -5;
        s.delta = -10;
        s.erl_k1 = ZAMStrdup("Kg");
        n = 1;
        res = Liste({s});
    }
    void TearDown() override
    {
        ListeFrei(n, &res);
        ListeFrei(nOut, &out);
    }
    int n = 0;
    ERDDR_RES *res = NULL;
    int nOut = 0;
    ERDDR_RES *out = NULL;
};

TEST_F(ErddUmlagerung, ActiveFigures)
{
    struct Fall {
        const char *name;
        unsigned int bewegung;
        int n;
        double z[3], eh[3];
    };
    const double v = 100 / 7.5;
    const Fall FAELLE[] = {
        {"rotation about the head", 2, 1, {0, 10}, {10, 10}},
        {"bending", 3, 1, {0, 10}, {10, 10}},
        {"parallel movement", 1, 2, {0, 5, 10}, {0, v, v}},
        {"rotation about the foot", 0, 1, {0, 10}, {0, 20}},
        {"unknown code", 7, 1, {0, 10}, {0, 20}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        nOut = Erdd_Umlagerung(1, f.bewegung, n, res, &out);
        ASSERT_EQ(nOut, f.n);
        for (int k = 0; k < f.n; k++) {
            EXPECT_NEAR(out[k].z_top, f.z[k], EPS);
            EXPECT_NEAR(out[k].z_bottom, f.z[k + 1], EPS);
            EXPECT_NEAR(out[k].eh_top, f.eh[k], EPS);
            EXPECT_NEAR(out[k].eh_bottom, f.eh[k + 1], EPS);
            EXPECT_EQ(out[k].erl_k1, nullptr);
        }
        EXPECT_NEAR(Erdd_ResEh(nOut, out), 100, EPS);
        /* The active side keeps its vertical ordinates. */
        EXPECT_NEAR(Erdd_ResEv(nOut, out), -25, EPS);
    }
    /* The input list is not changed. */
    EXPECT_DOUBLE_EQ(res[0].ev_bottom, -5);
    EXPECT_STREQ(res[0].erl_k1, "Kg");
}

/* Hand figures: the curve's ordinates at every metre are 0, 1, 2.55, 4.9525,
** 8.676375, 14.448381, 23.394991, 37.262236, 58.756466, 92.072522 and
** 143.712409 (each 1.55 times the one before plus 1); the trapezoids between
** them add up to A = 314.969675 m, so 75 kN/m of the 100 give the ordinates
** 75 y / A: 0.238118 kN/m2 at 1 m and 34.220535 kN/m2 at the foot. */
TEST_F(ErddUmlagerung, PassiveRotationAboutTheHeadKeeps75PercentIn155Curve)
{
    nOut = Erdd_Umlagerung(0, 2, n, res, &out);
    ASSERT_EQ(nOut, 10);
    const double y[11] = {0,         1,         2.55,      4.9525,    8.676375,  14.448381,
                          23.394991, 37.262236, 58.756466, 92.072522, 143.712409};
    const double A = 314.969675;
    for (int k = 0; k < 10; k++) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(out[k].z_top, k, EPS);
        EXPECT_NEAR(out[k].eh_top, 75 * y[k] / A, 1e-6);
        EXPECT_NEAR(out[k].eh_bottom, 75 * y[k + 1] / A, 1e-6);
    }
    EXPECT_NEAR(out[1].eh_top, 0.238118, 1e-6);
    EXPECT_NEAR(out[9].eh_bottom, 34.220535, 1e-6);
    EXPECT_NEAR(Erdd_ResEh(nOut, out), 75, EPS);
    /* Vertical ordinates with the full wall friction |delta| = 10 degrees. */
    EXPECT_NEAR(Erdd_ResEv(nOut, out), -0.75 * 100 * tan(10 * GRAD), 1e-9);
}

TEST_F(ErddUmlagerung, PassiveFactorGivesTriangleAtMidHeight)
{
    res[0].e0_bottom = 4; /* at-rest part: its own inclination delta0 = 5 */
    res[0].ek_bottom = 16;
    res[0].delta0 = 5;
    struct Fall {
        const char *name;
        int vgl;
        double ev;
    };
    const double d = 0.75 * 10 * GRAD;
    const Fall FAELLE[] = {
        {"own at-rest inclination", 0, -(80 * tan(d) + 20 * tan(5 * GRAD))},
        {"comparison mode", 1, -100 * tan(d)},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        VGL_ZUMPO = f.vgl;
        nOut = Erdd_UmlagerungFaktor(0, 0, n, res, 0.6, &out);
        ASSERT_EQ(nOut, 2);
        EXPECT_NEAR(out[0].eh_top, 0, EPS);
        EXPECT_NEAR(out[0].z_bottom, 5, EPS);
        EXPECT_NEAR(out[0].eh_bottom, 12, EPS);
        EXPECT_NEAR(out[1].eh_bottom, 0, EPS);
        EXPECT_NEAR(Erdd_ResEh(nOut, out), 60, EPS);
        EXPECT_NEAR(Erdd_ResEv(nOut, out), 0.6 * f.ev, 1e-9);
    }
}

TEST_F(ErddUmlagerung, EmptyResults)
{
    /* Passive bending has no figure; its old list is released. */
    nOut = Erdd_Umlagerung(1, 2, n, res, &out);
    ASSERT_EQ(nOut, 1);
    EXPECT_EQ(Erdd_Umlagerung(0, 3, n, res, &out), 0);
    EXPECT_EQ(out, nullptr);
    nOut = 0;

    /* No input: no figure between the scan's sentinels. */
    nOut = Erdd_Umlagerung(1, 1, n, res, &out);
    EXPECT_EQ(Erdd_Umlagerung(1, 1, 0, NULL, &out), 0);
    EXPECT_EQ(out, nullptr);
    nOut = 0;

    /* A diagram without height gives a figure of area 0. */
    ERDDR_RES *flach = Liste({Segment(4, 4, 5, 5)});
    for (unsigned int b = 0; b < 4; b++) {
        SCOPED_TRACE(b);
        EXPECT_EQ(Erdd_Umlagerung(1, b, 1, flach, &out), 0);
        EXPECT_EQ(out, nullptr);
    }
    ListeFrei(1, &flach);
}

TEST_F(ErddUmlagerung, PolygonalFigure)
{
    const double y[3] = {2, 2, 0}, z[3] = {1, 3, 4};
    nOut = Erdd_UmlagerungPolygonal(3, y, z, 0.5, n, res, &out);
    ASSERT_EQ(nOut, 2);
    /* Area 4 + 1 = 5: ordinate 100 * 0.5 * 2 / 5. */
    EXPECT_NEAR(out[0].eh_top, 20, EPS);
    EXPECT_NEAR(out[1].eh_bottom, 0, EPS);
    EXPECT_NEAR(out[1].z_bottom, 4, EPS);
    EXPECT_EQ(out[0].layer, -1);
    EXPECT_DOUBLE_EQ(out[0].k_min, -1);

    /* Without points the out list stays; one point gives an empty list. */
    EXPECT_EQ(Erdd_UmlagerungPolygonal(0, y, z, 1, n, res, &out), 0);
    EXPECT_NE(out, nullptr);
    EXPECT_EQ(Erdd_UmlagerungPolygonal(3, NULL, z, 1, n, res, &out), 0);
    EXPECT_NE(out, nullptr);
    EXPECT_EQ(Erdd_UmlagerungPolygonal(1, y, z, 1, n, res, &out), 0);
    EXPECT_EQ(out, nullptr);
    nOut = 0;
}
