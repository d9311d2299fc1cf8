/* tst_erdd_mindest.cpp -- the active soil-weight diagram with the minimum
** earth pressure, ordinate by ordinate and layer by layer. Expected ordinates
** come from the soil-weight diagram of the same soil (phi' 30, gamma 20) and of
** the minimum soil (phi' 40, c' 0), read off straight lines over the depth. */
#include <math.h>

#include <cmath>

#include "erdd_beiwerte.h"
#include "erdd_liste_hilfe.h"
#include "erdd_mindest.h"
#include "erdd_resultante.h"
#include "erdd_system.h"

namespace {
const double EPS = 1e-9;
}  // namespace

/* phi' 40 with the ratio 2/3 of the layers: delta 26.67 degrees. */
#define K_MIN Erdd_Kgh(1, 0, 0, 80.0 / 3, 40)

class ErddMindest : public ErddSystem {
protected:
    void TearDown() override
    {
        ListeFrei(nV, &vergleich);
        ErddSystem::TearDown();
    }
    /* A cohesive layer of 3 m (c' 15) over 7 m of sand, wall 0..10. */
    void zweiSchichten()
    {
        profil(0, 0, 2);
        prof.schicht[0].d = 3;
        prof.schicht[0].c = 15;
        prof.schicht[1].d = 7;
        wand.z_top = 0;
        wand.z_foot = 10;
    }
    /* The plain diagram of a profile into vergleich. */
    int vergleichEgh(const ERDDR_PROFIL *p)
    {
        ListeFrei(nV, &vergleich);
        nV = Erdd_Egh(1, p, &wand, &vergleich);
        return nV;
    }
    int nV = 0;
    ERDDR_RES *vergleich = NULL;
};

TEST_F(ErddMindest, MindesterddIsTheDiagramOfPhi40WithoutCohesion)
{
    profil(0, 0, 1);
    prof.schicht[0].c = 10;
    wand.z_foot = 10;
    ASSERT_EQ(n = Erdd_Mindesterdd(&prof, &wand, &res), 1);
    /* The caller's profile keeps its soil. */
    EXPECT_DOUBLE_EQ(prof.schicht[0].phi, 30);
    EXPECT_DOUBLE_EQ(prof.schicht[0].c, 10);
    prof.schicht[0].phi = 40;
    prof.schicht[0].c = 0;
    ASSERT_EQ(vergleichEgh(&prof), 1);
    EXPECT_NEAR(res[0].eh_bottom, vergleich[0].eh_bottom, EPS);
    EXPECT_NEAR(res[0].eh_bottom, 200 * K_MIN, 1e-6);
    EXPECT_DOUBLE_EQ(res[0].ec_top, 0);
    EXPECT_DOUBLE_EQ(res[0].k_min, res[0].kg_cal);
    EXPECT_NEAR(res[0].k_min, K_MIN, 1e-8);

    /* A wall of 2 m length: absolute values, converted once. */
    freeRes();
    wand.length = 2;
    ASSERT_EQ(n = Erdd_Mindesterdd(&prof, &wand, &res), 1);
    EXPECT_NEAR(res[0].eh_bottom, 2 * 200 * K_MIN, 1e-6);
    EXPECT_DOUBLE_EQ(res[0].l_factor, 2);
}

/* Layer 0: computed -13.82 -> 2.94 kN/m2, entirely below the minimum
** 0 -> 60 K_MIN; layer 1: computed above the minimum throughout. */
TEST_F(ErddMindest, PointwiseRaisesTheCohesiveLayerToTheMinimum)
{
    zweiSchichten();
    ASSERT_EQ(vergleichEgh(&prof), 2);
    ASSERT_LT(vergleich[0].eh_top, 0);
    n = Erdd_EghMindesterdd_Punktuell(&prof, &wand, 1, 0, &res);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(MINDESTERDD_SCHICHTWEISE, 0);
    EXPECT_EQ(MINDESTERDD_ZUG, 0);
    EXPECT_DOUBLE_EQ(res[0].eh_top, 0);
    EXPECT_NEAR(res[0].eh_bottom, 60 * K_MIN, 1e-6);
    EXPECT_DOUBLE_EQ(res[0].ec_top, 0);
    EXPECT_NEAR(res[0].k_min, K_MIN, 1e-8);
    EXPECT_NEAR(res[1].eh_top, vergleich[1].eh_top, EPS);
    EXPECT_NEAR(res[1].eh_bottom, vergleich[1].eh_bottom, EPS);

    /* The kept parts: the excess of the minimum in layer 0. */
    ERDDR_RES *aDelta = NULL;
    ASSERT_EQ(Erdd_DeltaMindesterdd(&aDelta), 1);
    EXPECT_EQ(aDelta, DELTA_MINDESTERDD);
    EXPECT_NEAR(aDelta[0].eh_top, -vergleich[0].eh_top, EPS);
    EXPECT_NEAR(aDelta[0].eh_bottom, 60 * K_MIN - vergleich[0].eh_bottom, 1e-6);
    EXPECT_DOUBLE_EQ(aDelta[0].z_bottom, 3);

    /* Without the minimum flag the tension stays and nothing is kept. */
    freeRes();
    n = Erdd_EghMindesterdd_Punktuell(&prof, &wand, 0, 1, &res);
    ASSERT_EQ(n, 2);
    EXPECT_NEAR(res[0].eh_top, vergleich[0].eh_top, EPS);
    EXPECT_EQ(N_DELTA_MINDESTERDD, 0);
    EXPECT_EQ(DELTA_MINDESTERDD, nullptr);
    EXPECT_EQ(MINDESTERDD_ZUG, 1);
}

TEST_F(ErddMindest, LayerwiseTakesTheDiagramWithTheLargestResultant)
{
    zweiSchichten();
    ASSERT_EQ(vergleichEgh(&prof), 2);
    /* A kept list of an earlier pointwise call goes. */
    ERDDR_RES *aAlt = NULL;
    ASSERT_EQ(Erdd_EghMindesterdd_Punktuell(&prof, &wand, 1, 0, &aAlt), 2);
    ListeFrei(2, &aAlt);
    ASSERT_GT(N_DELTA_MINDESTERDD, 0);

    struct Fall {
        const char *name;
        int bMindest, bZug;
        int n;
        double z[4];       /* segment bounds */
        double eh[3][2];
        int minFlag;       /* min_flag of layer 0 */
    };
    const double e3 = vergleich[0].eh_bottom;
    /* Layer 0 without tension is zero down to where -13.82 + 5.588 z crosses 0. */
    const double z0 = 3 * -vergleich[0].eh_top / (e3 - vergleich[0].eh_top);
    const double m3 = 60 * K_MIN;
    const double e1t = vergleich[1].eh_top, e1b = vergleich[1].eh_bottom;
    const Fall FAELLE[] = {
        {"minimum governs layer 0", 1, 0, 2, {0, 3, 10}, {{0, m3}, {e1t, e1b}}, 1},
        {"tension-free diagram governs layer 0", 0, 0, 3, {0, z0, 3, 10}, {{0, 0}, {0, e3}, {e1t, e1b}}, 0},
        {"no diagram for layer 0 with tension", 0, 1, 1, {3, 10}, {{e1t, e1b}}, 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        freeRes();
        n = Erdd_EghMindesterdd_Schichtweise(&prof, &wand, f.bMindest, f.bZug, &res);
        ASSERT_EQ(n, f.n);
        EXPECT_EQ(N_DELTA_MINDESTERDD, 0);
        EXPECT_EQ(DELTA_MINDESTERDD, nullptr);
        EXPECT_EQ(MINDESTERDD_SCHICHTWEISE, 1);
        for (int i = 0; i < n; i++) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(res[i].z_top, f.z[i], 1e-6);
            EXPECT_NEAR(res[i].z_bottom, f.z[i + 1], 1e-6);
            EXPECT_NEAR(res[i].eh_top, f.eh[i][0], 1e-6);
            EXPECT_NEAR(res[i].eh_bottom, f.eh[i][1], 1e-6);
            /* Cohesion and coefficients come from the computed diagram. */
            bool bOben = res[i].z_bottom <= 3 + EPS;
            EXPECT_DOUBLE_EQ(res[i].c_cal, bOben ? 15 : 0);
            EXPECT_DOUBLE_EQ(res[i].kg, vergleich[0].kg);
            EXPECT_EQ(res[i].min_flag, bOben ? f.minFlag : 0);
            if (f.bMindest) {
                EXPECT_NEAR(res[i].k_min, K_MIN, 1e-8);
            } else {
                EXPECT_DOUBLE_EQ(res[i].k_min, -1);
            }
        }
    }
}

TEST_F(ErddMindest, LayerwiseMinimumWithHalfShareIsHalfAtRest)
{
    profil(0, 0, 1);
    prof.schicht[0].c = 100;
    prof.share = 0.5;
    wand.z_foot = 10;
    n = Erdd_EghMindesterdd_Schichtweise(&prof, &wand, 1, 0, &res);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(res[0].min_flag, 1);
    prof.share = 0;
    ASSERT_EQ(vergleichEgh(&prof), 1);
    const double e0 = vergleich[0].eh_bottom; /* at rest: K_0 = 0.5 */
    EXPECT_NEAR(e0, 100, 1e-9);
    EXPECT_NEAR(res[0].eh_bottom, 0.5 * 200 * K_MIN + 0.5 * e0, 1e-6);
    EXPECT_DOUBLE_EQ(res[0].eh_top, 0);
}

/* The layer windows were the layers' own thicknesses: a last layer that the
** soil-weight diagram lengthens to the wall foot lost its pressure below. */
TEST_F(ErddMindest, LayerwiseKeepsThePressureDownToTheFoot)
{
    profil(0, 0, 2);
    prof.schicht[0].d = 2;
    prof.schicht[1].d = 6;
    wand.z_foot = 10;
    for (int bMindest = 0; bMindest <= 1; bMindest++) {
        SCOPED_TRACE(bMindest);
        freeRes();
        n = Erdd_EghMindesterdd_Schichtweise(&prof, &wand, bMindest, 0, &res);
        ASSERT_EQ(n, 2);
        EXPECT_DOUBLE_EQ(res[1].z_bottom, 10);
        EXPECT_NEAR(Erdd_ResEh(n, res), 0.5 * 200 * 10 * 0.27938364, 1e-4);
    }

    /* Layers reaching below the foot end there. */
    profil(0, 0, 3, 4);
    wand.z_foot = 6;
    freeRes();
    n = Erdd_EghMindesterdd_Schichtweise(&prof, &wand, 1, 0, &res);
    ASSERT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(res[1].z_top, 4);
    EXPECT_DOUBLE_EQ(res[1].z_bottom, 6);
}

/* Groundwater splits layer 0 inside the builder, so segment layer indices no
** longer count the profile's layers; the sand below took the clay's values. */
TEST_F(ErddMindest, LayerwiseValuesFollowTheLayerUnderGroundwater)
{
    zweiSchichten();
    prof.z_water = 1.5;
    n = Erdd_EghMindesterdd_Schichtweise(&prof, &wand, 1, 0, &res);
    ASSERT_GE(n, 3);
    for (int i = 0; i < n; i++) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(res[i].c_cal, res[i].z_bottom <= 3 + EPS ? 15 : 0);
    }
    EXPECT_DOUBLE_EQ(res[n - 1].z_bottom, 10);
}

/* Undrained clay (phi' 0) as a thin top layer: the minimum coefficient took
** delta * 40 / phi and filled the diagram with non-numbers. */
TEST_F(ErddMindest, PointwiseWithAFrictionlessTopLayerStaysFinite)
{
    profil(0, 0, 2);
    prof.schicht[0].d = 0.3;
    prof.schicht[0].phi = 0;
    prof.schicht[0].c = 30;
    prof.schicht[1].d = 7;
    wand.z_foot = 10;
    wand.length = 2.5;
    n = Erdd_EghMindesterdd_Punktuell(&prof, &wand, 1, 0, &res);
    ASSERT_EQ(n, 2);
    for (int i = 0; i < n; i++) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(std::isfinite(res[i].eh_top) && std::isfinite(res[i].eh_bottom));
        EXPECT_TRUE(std::isfinite(res[i].ev_top) && std::isfinite(res[i].ev_bottom));
        EXPECT_TRUE(std::isfinite(res[i].z_res));
        EXPECT_NEAR(res[i].k_min, K_MIN, 1e-8);
    }
    /* Clay raised to the minimum 0.3 m * 20 * K_MIN, times 2.5 m of wall. */
    EXPECT_NEAR(res[0].eh_bottom, 2.5 * 6 * K_MIN, 1e-6);
    ASSERT_GT(N_DELTA_MINDESTERDD, 0);
    EXPECT_TRUE(std::isfinite(DELTA_MINDESTERDD[0].eh_top));
}

TEST_F(ErddMindest, ResetReleasesTheKeptParts)
{
    zweiSchichten();
    n = Erdd_EghMindesterdd_Punktuell(&prof, &wand, 1, 1, &res);
    ASSERT_GT(N_DELTA_MINDESTERDD, 0);
    BODEN_Reset_State();
    EXPECT_EQ(N_DELTA_MINDESTERDD, 0);
    EXPECT_EQ(DELTA_MINDESTERDD, nullptr);
    EXPECT_EQ(MINDESTERDD_ZUG, -1);
    EXPECT_EQ(MINDESTERDD_SCHICHTWEISE, -1);
}

/* A cohesive layer of phi' 25 whose computed pressure stays below the
** minimum (c' 40 keeps it below 4 z down to 15 m): the
** minimum's coefficient takes the ratio 2/3 over to phi' 40, but its
** inclination is the layer's own wall friction, 2/3 x 25 degrees, in both
** modes (layer by layer took 26.7 degrees, above the layer's phi'). */
TEST_F(ErddMindest, BothModesInclineTheMinimumByTheLayersWallFriction)
{
    profil(0, 0, 1);
    prof.schicht[0].phi = 25;
    prof.schicht[0].c = 40;
    wand.z_foot = 10;
    const double tanD = tan(2.0 / 3 * 25 * M_PI / 180);
    double eh[2] = {0, 0}, ev[2] = {0, 0};
    for (int bSchichtweise = 0; bSchichtweise < 2; bSchichtweise++) {
        SCOPED_TRACE(bSchichtweise ? "layer by layer" : "ordinate by ordinate");
        freeRes();
        n = bSchichtweise ? Erdd_EghMindesterdd_Schichtweise(&prof, &wand, 1, 0, &res)
                          : Erdd_EghMindesterdd_Punktuell(&prof, &wand, 1, 0, &res);
        ASSERT_GE(n, 1);
        for (int i = 0; i < n; i++) {
            EXPECT_NEAR(res[i].ev_top, res[i].eh_top * tanD, 1e-9);
            EXPECT_NEAR(res[i].ev_bottom, res[i].eh_bottom * tanD, 1e-9);
        }
        Erdd_ResIntegral(&eh[bSchichtweise], &ev[bSchichtweise], NULL, NULL, n, res);
    }
    /* E_h = 0.5 x 20 x 10^2 x K_MIN in both */
    EXPECT_NEAR(eh[0], 1000 * K_MIN, 1e-6);
    EXPECT_NEAR(eh[1], eh[0], 1e-6);
    EXPECT_NEAR(ev[1], ev[0], 1e-6);
}
