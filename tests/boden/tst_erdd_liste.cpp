/* tst_erdd_liste.cpp -- scaling, appending and superposing segment lists,
** with and without the minimum earth pressure. Expected ordinates were worked
** out by hand from straight lines over the depth. */
#include <math.h>

#include <cmath>
#include <stdio.h>
#include <string.h>

#include <vector>

#include "boden_fixture.h"
#include "erdd_beiwerte.h"
#include "erdd_liste.h"
#include "erdd_liste_hilfe.h"

// Tolerance for ordinates that come from interpolation; values that are only copied or scaled are
// compared with EXPECT_DOUBLE_EQ.
static const double EPS = 1e-9;

/* A profile of one 10 m layer whose minimum settings add no grid depth. */
class ErddListe : public BodenTest {
protected:
    // One layer of 10 m; z_p and z_cut at -1 keep them out of the superposition grid, while tests
    // that set them to 0, 2 or 3 show those depths entering it.
    void SetUp() override
    {
        BodenTest::SetUp();
        Erdd_Init_ERDDR_PROFIL(&p, 0, 0, 1, NULL);
        p.schicht[0].d = 10;
        p.z_p = -1;
        p.z_cut = -1;
        // The wall keeps its defaults and is passed to every superposition.
        Erdd_Init_ERDDR_WAND(&w, NULL);
    }
    // Frees the fixture's two lists, so a test that leaves its result in n/res or nMin/aMin needs
    // no cleanup; local lists are freed in the test itself.
    void TearDown() override
    {
        ListeFrei(n, &res);
        ListeFrei(nMin, &aMin);
        Erdd_Free_ERDDR_PROFIL(&p);
    }
    ERDDR_PROFIL p;
    ERDDR_WAND w;
    // n and res are always updated together because the list functions may move the array or set
    // it to null.
    int n = 0;
    ERDDR_RES *res = NULL;
    int nMin = 0;
    ERDDR_RES *aMin = NULL;
};

/* ---------------------------------------------------------------- Scaling and appending */

TEST_F(ErddListe, ResFakScalesTheFactoredSetOnly)
{
    // Segment(z_top, z_bottom, eh_top, eh_bottom): here the segment runs from 1 to 3 m with eh
    // going from 10 to 20.
    ERDDR_RES s = Segment(1, 3, 10, 20);
    s.sv_top = 5;
    s.c_cal = 4;
    s.ew_bottom = 7;
    s.h_top = 3;
    s.kg = 0.3;
    n = 1;
    res = Liste({s});
    // With factor 2, eh goes 10→20 and 20→40, sv 5→10, c_cal 4→8 and ew 7→14, while the height
    // h_top, the coefficient kg and the depth z_bottom keep their values.
    Erdd_ResFak(n, res, 2.0);
    EXPECT_DOUBLE_EQ(res[0].eh_top, 20);
    EXPECT_DOUBLE_EQ(res[0].eh_bottom, 40);
    EXPECT_DOUBLE_EQ(res[0].sv_top, 10);
    EXPECT_DOUBLE_EQ(res[0].c_cal, 8);
    EXPECT_DOUBLE_EQ(res[0].ew_bottom, 14);
    EXPECT_DOUBLE_EQ(res[0].h_top, 3);
    EXPECT_DOUBLE_EQ(res[0].kg, 0.3);
    EXPECT_DOUBLE_EQ(res[0].z_bottom, 3);
}

TEST_F(ErddListe, ResAddFakScalesOnlyBeyondThreeDecimals)
{
    struct Fall {
        const char *name;
        double f, erwartet;
    };
    // The boundary lies between 1.0004 and 1.0006: a factor that rounds to 1.000 at three decimals
    // appends an unscaled copy.
    const Fall FAELLE[] = {
        {"1.0004 copies unscaled", 1.0004, 10},
        {"1.0006 scales", 1.0006, 10.006},
        {"0.5 scales", 0.5, 5},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ERDDR_RES s = Segment(0, 1, 10, 10);
        s.erl_k1 = ZAMStrdup("Erl");
        ERDDR_RES *src = Liste({s});
        ERDDR_RES *ziel = Liste({Segment(0, 1, 1, 1)});
        // The list is passed by address because the append may move it; the result is the new
        // count, 1 + 1.
        int m = Erdd_ResAddFak(1, &ziel, 1, src, f.f);
        ASSERT_EQ(m, 2);
        EXPECT_DOUBLE_EQ(ziel[0].eh_top, 1);
        EXPECT_NEAR(ziel[1].eh_top, f.erwartet, EPS);
        ASSERT_NE(ziel[1].erl_k1, nullptr);
        EXPECT_STREQ(ziel[1].erl_k1, "Erl");
        // A different pointer with equal text shows that the appended segment got its own text.
        EXPECT_NE(ziel[1].erl_k1, src[0].erl_k1);
        ListeFrei(1, &src);
        ListeFrei(m, &ziel);
    }
}

TEST_F(ErddListe, ResAddOntoEmptyAndOntoItself)
{
    ERDDR_RES s = Segment(0, 2, 4, 8);
    s.erl_kc = ZAMStrdup("Kc");
    ERDDR_RES *src = Liste({s});
    // Appending onto an empty list (count 0, null pointer) allocates it.
    n = Erdd_ResAdd(0, &res, 1, src);
    ASSERT_EQ(n, 1);
    /* The list appended to itself reads its source after the move. */
    n = Erdd_ResAdd(n, &res, n, res);
    ASSERT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(res[1].eh_bottom, 8);
    EXPECT_STREQ(res[1].erl_kc, "Kc");
    /* Each segment holds a reference of its own: the copy's text outlives
    ** the release of the original's. */
    Erdd_ResTextFrei(&res[0].erl_kc);
    EXPECT_STREQ(res[1].erl_kc, "Kc");
    // Appending zero segments leaves the list alone and returns the old count.
    EXPECT_EQ(Erdd_ResAdd(n, &res, 0, src), 2);
    ERDDR_RES *leer = NULL;
    // Zero segments onto an empty list keep it null.
    EXPECT_EQ(Erdd_ResAdd(0, &leer, 0, src), 0);
    EXPECT_EQ(leer, nullptr);
    ListeFrei(1, &src);
}

TEST_F(ErddListe, ClrMindestdruckFlag)
{
    ERDDR_RES a = Segment(0, 1, 0, 0), b = Segment(1, 2, 0, 0);
    a.min_flag = b.min_flag = 1;
    n = 2;
    res = Liste({a, b});
    // Every segment's flag is cleared, not only the first.
    Erdd_ResClrMindestdruckFlag(n, res);
    EXPECT_EQ(res[0].min_flag, 0);
    EXPECT_EQ(res[1].min_flag, 0);
}

/* ---------------------------------------------------------------- Superposition */

TEST_F(ErddListe, OverlappingListsGiveThreeSegmentsWithSummedPairs)
{
    // a covers 0..2 with eh 0→20 and b covers 1..3 with eh 10→30; the bounds 0, 1, 2, 3 give three
    // intervals. In 1..2 both add 10→20, giving 20→40. sv comes only from a and h only from b.
    ERDDR_RES a = Segment(0, 2, 0, 20), b = Segment(1, 3, 10, 30);
    a.sv_top = 0;
    a.sv_bottom = 40;
    b.h_top = 2;
    b.h_bottom = 4;
    n = 2;
    res = Liste({a, b});
    n = Erdd_Ueberlagerung(0, &p, &w, n, &res, NULL, NULL);
    ASSERT_EQ(n, 3);
    const double Z[4] = {0, 1, 2, 3};
    const double EH[3][2] = {{0, 10}, {20, 40}, {20, 30}};
    const double SV[3][2] = {{0, 20}, {20, 40}, {0, 0}};
    const double H[3][2] = {{0, 0}, {2, 3}, {3, 4}};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(res[i].z_top, Z[i], EPS);
        EXPECT_NEAR(res[i].z_bottom, Z[i + 1], EPS);
        EXPECT_NEAR(res[i].eh_top, EH[i][0], EPS);
        EXPECT_NEAR(res[i].eh_bottom, EH[i][1], EPS);
        EXPECT_NEAR(res[i].sv_top, SV[i][0], EPS);
        EXPECT_NEAR(res[i].sv_bottom, SV[i][1], EPS);
        EXPECT_NEAR(res[i].h_top, H[i][0], EPS);
        EXPECT_NEAR(res[i].h_bottom, H[i][1], EPS);
    }
    /* Centroid of the trapezoid 20 -> 40 over 1..2. */
    EXPECT_NEAR(res[1].z_res, 1 + (10 + 20.0 / 3) / 30, EPS);
    // Rectangle 20 × 1 gives moment 10 and triangle area 10 gives moment 20/3, over area 30. The
    // triangle 0→10 in 0..1 alone puts the centroid two thirds down.
    EXPECT_NEAR(res[0].z_res, 1 * 2.0 / 3, EPS);
}

TEST_F(ErddListe, UncoveredIntervalGetsInitialValues)
{
    // Depth 0 opens an interval 0..2 that no source covers.
    p.z_p = 0; /* adds depth 0 to the grid */
    ERDDR_RES s = Segment(2, 4, 5, 5);
    s.layer = 0;
    s.kg = 0.3;
    n = 1;
    res = Liste({s});
    // The uncovered interval keeps the initial values: layer -1, k_min -1, lg_top 1, and z_res at
    // its middle, 1.
    n = Erdd_Ueberlagerung(0, &p, &w, n, &res, NULL, NULL);
    ASSERT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(res[0].z_top, 0);
    EXPECT_DOUBLE_EQ(res[0].z_bottom, 2);
    EXPECT_EQ(res[0].layer, -1);
    EXPECT_DOUBLE_EQ(res[0].eh_top, 0);
    EXPECT_DOUBLE_EQ(res[0].eh_bottom, 0);
    EXPECT_DOUBLE_EQ(res[0].k_min, -1);
    EXPECT_DOUBLE_EQ(res[0].lg_top, 1);
    EXPECT_DOUBLE_EQ(res[0].z_res, 1);
    EXPECT_EQ(res[1].layer, 0);
    EXPECT_DOUBLE_EQ(res[1].eh_top, 5);
}

TEST_F(ErddListe, SharedBoundsStayAndCutDepthSplits)
{
    // z_cut adds depth 2 inside the second segment, where eh is interpolated to 10 + 20 × (2 - 1)
    // / 2 = 20.
    p.z_cut = 2;
    n = 2;
    res = Liste({Segment(0, 1, 0, 10), Segment(1, 3, 10, 30)});
    n = Erdd_Ueberlagerung(0, &p, &w, n, &res, NULL, NULL);
    ASSERT_EQ(n, 3);
    // The bound 1 shared by both segments stays a single grid depth and gives no zero-length
    // interval.
    EXPECT_DOUBLE_EQ(res[0].z_bottom, 1);
    EXPECT_DOUBLE_EQ(res[1].z_bottom, 2);
    EXPECT_NEAR(res[1].eh_bottom, 20, EPS);
    EXPECT_NEAR(res[2].eh_top, 20, EPS);
    EXPECT_DOUBLE_EQ(res[2].z_bottom, 3);
}

TEST_F(ErddListe, DegenerateSegmentsAreIgnored)
{
    n = 3;
    // The second segment is only 4e-6 m long and the third has zero length; neither their depths
    // nor their ordinates 500 and 9 enter the result.
    res = Liste({Segment(0, 2, 0, 20), Segment(1, 1.000004, 500, 500), Segment(2, 2, 9, 9)});
    n = Erdd_Ueberlagerung(0, &p, &w, n, &res, NULL, NULL);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(res[0].eh_bottom, 20, EPS);
}

TEST_F(ErddListe, CoefficientsAnglesAndKgCal)
{
    ERDDR_RES a = Segment(0, 1, 0, 0), b = Segment(0, 1, 0, 0);
    a.kg = 0.3;
    a.kg0 = 0.4;
    b.kg0 = 0.5;
    a.delta = -20;
    b.delta = 15;
    a.alpha = 5;
    b.alpha = -5; /* equal magnitude: the later source wins */
    a.c_cal = 12;
    b.c_cal = 8;
    p.share = 0.25;
    n = 2;
    res = Liste({a, b});
    // kg keeps the larger value, 0.3, and kg0 the larger, 0.5. kg_cal = share kg + (1 - share) kg0
    // = 0.25 × 0.3 + 0.75 × 0.5 = 0.45. delta keeps the larger magnitude, -20, and c_cal the
    // larger value, 12.
    n = Erdd_Ueberlagerung(0, &p, &w, n, &res, NULL, NULL);
    ASSERT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(res[0].kg, 0.3);
    EXPECT_DOUBLE_EQ(res[0].kg0, 0.5);
    EXPECT_NEAR(res[0].kg_cal, 0.45, EPS);
    EXPECT_DOUBLE_EQ(res[0].delta, -20);
    EXPECT_DOUBLE_EQ(res[0].alpha, -5);
    EXPECT_DOUBLE_EQ(res[0].c_cal, 12);
}

TEST_F(ErddListe, CoefficientTextComesFromTheGoverningSource)
{
    struct Fall {
        const char *name;
        double k1, k2;
        const char *erwartet;
    };
    const Fall FAELLE[] = {
        {"larger later source", 0.2, 0.3, "B"},
        {"smaller later source", 0.3, 0.2, "A"},
        {"equal later source", 0.3, 0.3, "A"},
        {"below 0.05 carries no text", 0.0, 0.04, NULL},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ERDDR_RES a = Segment(0, 1, 0, 0), b = Segment(0, 1, 0, 0);
        a.kh = f.k1;
        b.kh = f.k2;
        // A source with coefficient 0 gets no text, so in the last case only B has one; it is
        // dropped because the governing kh of 0.04 is below 0.05.
        if (f.k1 > 0.0) {
            a.erl_kh1 = ZAMStrdup("A");
            a.quelle_kh1 = ZAMStrdup("QA");
        }
        b.erl_kh1 = ZAMStrdup("B");
        b.quelle_kh1 = ZAMStrdup("QB");
        ERDDR_RES *l = Liste({a, b});
        int m = Erdd_Ueberlagerung(0, &p, &w, 2, &l, NULL, NULL);
        ASSERT_EQ(m, 1);
        EXPECT_DOUBLE_EQ(l[0].kh, fmax(f.k1, f.k2));
        if (f.erwartet) {
            EXPECT_STREQ(l[0].erl_kh1, f.erwartet);
            // The source text must belong to the same source as the explanation: "Q" followed by
            // its letter.
            EXPECT_EQ(l[0].quelle_kh1[0], 'Q');
            EXPECT_STREQ(l[0].quelle_kh1 + 1, f.erwartet);
        } else {
            EXPECT_EQ(l[0].erl_kh1, nullptr);
        }
        // Only the kh texts were set, so erl_k1 stays null.
        EXPECT_EQ(l[0].erl_k1, nullptr);
        ListeFrei(m, &l);
    }
}

TEST_F(ErddListe, MinimumFlagSurvivesOnlyUnderASingleSource)
{
    // Interval 0..1 lies under a alone and keeps the flag; 1..2 lies under both and loses it.
    ERDDR_RES a = Segment(0, 2, 0, 0), b = Segment(1, 2, 0, 0);
    a.min_flag = b.min_flag = 1;
    n = 2;
    res = Liste({a, b});
    n = Erdd_Ueberlagerung(0, &p, &w, n, &res, NULL, NULL);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(res[0].min_flag, 1);
    EXPECT_EQ(res[1].min_flag, 0);
}

TEST_F(ErddListe, WaterGoesIntoEhAndTheSparePairIntoEv)
{
    // The water ordinate 0→30 is added to eh, giving 10 + 30 = 40 at the bottom, and ew is zeroed;
    // the ex pair 4 is added to ev 1, giving 5, and ex is zeroed.
    ERDDR_RES a = Segment(0, 3, 0, 10), wasser = Segment(0, 3, 0, 0);
    wasser.ew_top = 0;
    wasser.ew_bottom = 30;
    a.ex_bottom = 4;
    a.ev_bottom = 1;
    n = 2;
    res = Liste({a, wasser});
    n = Erdd_Ueberlagerung(0, &p, &w, n, &res, NULL, NULL);
    ASSERT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(res[0].eh_bottom, 40);
    EXPECT_DOUBLE_EQ(res[0].ew_bottom, 0);
    EXPECT_DOUBLE_EQ(res[0].ev_bottom, 5);
    EXPECT_DOUBLE_EQ(res[0].ex_bottom, 0);
}

TEST_F(ErddListe, NothingToSuperpose)
{
    // An empty input returns count 0.
    EXPECT_EQ(Erdd_Ueberlagerung(0, &p, &w, 0, &res, NULL, NULL), 0);
    /* Only degenerate segments and no z_p, z_cut: the list is emptied. */
    ERDDR_RES s = Segment(1, 1, 3, 3);
    s.erl_k1 = ZAMStrdup("weg");
    res = Liste({s});
    // nMin is preset to 5 to show that the superposition resets it along with aMin.
    nMin = 5;
    EXPECT_EQ(Erdd_Ueberlagerung(1, &p, &w, 1, &res, &nMin, &aMin), 0);
    EXPECT_EQ(res, nullptr);
    EXPECT_EQ(nMin, 0);
    EXPECT_EQ(aMin, nullptr);
}

/* ---------------------------------------------------------------- Minimum earth pressure */

/* One interval 0..4 m: computed eh = -10 + 10 z (cohesion part -10), the
** minimum 0.25 sv = 5 z. They cross at 2 m with 10 kN/m2. */
TEST_F(ErddListe, CrossingSplitsWithTheMinimumInTheUpperPart)
{
    p.k_min = 0.25;
    p.schicht[0].delta = 20;
    // sv runs 0→80, so the minimum is 0.25 × 20 z = 5 z against the computed -10 + 10 z; at z = 2
    // both are 10.
    ERDDR_RES s = Segment(0, 4, -10, 30);
    s.sv_bottom = 80;
    s.ec_top = s.ec_bottom = -10;
    s.ek_top = -10;
    s.ek_bottom = 30;
    n = 1;
    res = Liste({s});
    n = Erdd_Ueberlagerung(1, &p, &w, n, &res, &nMin, &aMin);
    ASSERT_EQ(n, 2);
    const double t20 = tan(20 * M_PI / 180);
    EXPECT_NEAR(res[0].z_bottom, 2, EPS);
    EXPECT_NEAR(res[0].eh_top, 0, EPS);
    EXPECT_NEAR(res[0].eh_bottom, 10, EPS);
    // Above the crossing the minimum governs, so the cohesion part is zeroed there.
    EXPECT_DOUBLE_EQ(res[0].ec_top, 0);
    EXPECT_DOUBLE_EQ(res[0].ec_bottom, 0);
    EXPECT_NEAR(res[0].sv_bottom, 40, EPS);
    EXPECT_NEAR(res[0].ek_bottom, 10, EPS);
    // ev follows eh with the layer's delta 20: 10 × tan 20°.
    EXPECT_NEAR(res[0].ev_bottom, 10 * t20, EPS);
    EXPECT_DOUBLE_EQ(res[0].k_min, 0.25);
    EXPECT_NEAR(res[1].z_top, 2, EPS);
    EXPECT_NEAR(res[1].sv_top, 40, EPS);
    EXPECT_NEAR(res[1].eh_top, 10, EPS);
    EXPECT_NEAR(res[1].eh_bottom, 30, EPS);
    EXPECT_NEAR(res[1].ev_bottom, 30 * t20, EPS);
    // Below the crossing the computed ordinates and their cohesion part -10 stay.
    EXPECT_DOUBLE_EQ(res[1].ec_bottom, -10);

    /* The excess of the minimum: 10 at the top down to 0 at the crossing. */
    ASSERT_EQ(nMin, 1);
    EXPECT_DOUBLE_EQ(aMin[0].z_top, 0);
    EXPECT_NEAR(aMin[0].z_bottom, 2, EPS);
    EXPECT_NEAR(aMin[0].eh_top, 10, EPS);
    // The excess is minimum minus computed: 0 - (-10) = 10 at the top and 0 at 2 m.
    EXPECT_DOUBLE_EQ(aMin[0].eh_bottom, 0);
    EXPECT_NEAR(aMin[0].ev_top, 10 * t20, EPS);
    EXPECT_DOUBLE_EQ(aMin[0].kg_cal, 0.25);
    EXPECT_DOUBLE_EQ(aMin[0].k_min, 0.25);
}

TEST_F(ErddListe, MinimumBelowTheDiagramLeavesItAndGivesNoParts)
{
    // The minimum is 0.2 × 20 z = 4 z and the computed ordinate 10 z is never below it, so nothing
    // changes and the ec pair is left as given.
    p.k_min = 0.2;
    ERDDR_RES s = Segment(0, 4, 0, 40);
    s.sv_bottom = 80;
    s.ec_top = s.ec_bottom = -1;
    n = 1;
    res = Liste({s});
    n = Erdd_Ueberlagerung(1, &p, &w, n, &res, &nMin, &aMin);
    ASSERT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(res[0].eh_bottom, 40);
    EXPECT_DOUBLE_EQ(res[0].ec_top, -1);
    EXPECT_EQ(nMin, 0);
    EXPECT_EQ(aMin, nullptr);
}

TEST_F(ErddListe, ComputedMinimumCoefficientIsCoulombForPhi40)
{
    struct Fall {
        const char *name;
        double phi, delta, ratio, alpha, deltaK;
    };
    // deltaK is the wall friction the minimum uses at phi 40. A ratio gives 2/3 × 40 = 80/3; a
    // given delta 10 at phi 20 keeps its ratio 0.5, giving 20; at phi 0 the ratio 0.5 gives 20 and
    // a given delta 0 gives 0.
    const Fall FAELLE[] = {
        {"ratio 2/3 of phi 30", 30, -1, 2.0 / 3, 0, 80.0 / 3},
        {"given delta 10 of phi 20", 20, 10, 2.0 / 3, 0, 20},
        {"inclined wall", 30, 0, 2.0 / 3, 10, 0},
        /* Undrained clay: no ratio delta/phi, the stated ratio or delta counts. */
        {"phi 0 with ratio", 0, -1, 0.5, 0, 20},
        {"phi 0 with given delta", 0, 0, 2.0 / 3, 0, 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        p.schicht[0].phi = f.phi;
        p.schicht[0].delta = f.delta;
        p.schicht[0].delta_a_ratio = f.ratio;
        p.schicht[0].alpha = f.alpha;
        p.schicht[0].c = 50;
        /* Tension all over, steeper than the minimum: raised throughout. */
        ERDDR_RES s = Segment(0, 4, -60, -20);
        s.sv_bottom = 80;
        ERDDR_RES *l = Liste({s});
        // p.k_min keeps its init value; the checks show the coefficient then equals Erdd_Kgh at
        // phi 40 with deltaK.
        int m = Erdd_Ueberlagerung(1, &p, &w, 1, &l, NULL, NULL);
        ASSERT_GE(m, 1);
        double k = Erdd_Kgh(1, f.alpha, 0, f.deltaK, 40);
        for (int i = 0; i < m; i++) {
            EXPECT_NEAR(l[i].k_min, k, EPS);
            EXPECT_TRUE(std::isfinite(l[i].eh_top) && std::isfinite(l[i].eh_bottom));
            EXPECT_TRUE(std::isfinite(l[i].ev_top) && std::isfinite(l[i].ev_bottom));
        }
        // At the foot sv is 80, so the raised ordinate is 80 k.
        EXPECT_NEAR(l[m - 1].eh_bottom, 80 * k, 1e-6);
        ListeFrei(m, &l);
    }
}

TEST_F(ErddListe, FloorForbidsTensionAlsoBelowTheCut)
{
    /* k_min 0: the minimum is the floor alone. */
    p.k_min = 0;
    p.z_cut = 2;
    // -8→-4 is tension over the whole depth; the cut at 2 splits it into two intervals, and the
    // floor of 0 lifts both.
    ERDDR_RES s = Segment(0, 4, -8, -4);
    n = 1;
    res = Liste({s});
    n = Erdd_Ueberlagerung(1, &p, &w, n, &res, NULL, NULL);
    ASSERT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(res[0].eh_top, 0);
    EXPECT_DOUBLE_EQ(res[0].eh_bottom, 0);
    /* Below the cut the minimum ordinate K_min sv = 0 still governs. */
    EXPECT_DOUBLE_EQ(res[1].eh_bottom, 0);
}

/* The compaction line: floor 30 ramped from depth 0 to z_p = 2, cut below 3. */
TEST_F(ErddListe, RampAndCutOfTheMinimumParts)
{
    // The floor 30 ramps from 0 at depth 0 to 30 at z_p = 2, stays at 30 down to the cut at 3, and
    // stops there, which gives two minimum parts and three intervals.
    p.k_min = 0;
    p.e_min_floor = 30;
    p.z_p = 2;
    p.z_cut = 3;
    n = 1;
    res = Liste({Segment(0, 4, 0, 0)});
    n = Erdd_Ueberlagerung(1, &p, &w, n, &res, &nMin, &aMin);
    ASSERT_EQ(n, 3);
    ASSERT_EQ(nMin, 2);
    EXPECT_DOUBLE_EQ(aMin[0].z_top, 0);
    EXPECT_DOUBLE_EQ(aMin[0].z_bottom, 2);
    EXPECT_DOUBLE_EQ(aMin[0].eh_top, 0);
    EXPECT_DOUBLE_EQ(aMin[0].eh_bottom, 30);
    EXPECT_DOUBLE_EQ(aMin[1].z_top, 2);
    EXPECT_DOUBLE_EQ(aMin[1].z_bottom, 3);
    EXPECT_DOUBLE_EQ(aMin[1].eh_top, 30);
    EXPECT_DOUBLE_EQ(aMin[1].eh_bottom, 30);
    EXPECT_DOUBLE_EQ(aMin[1].kg_cal, 0);
    /* The diagram itself carries the line down to the cut. */
    EXPECT_DOUBLE_EQ(res[0].eh_bottom, 30);
    EXPECT_DOUBLE_EQ(res[1].eh_bottom, 30);
    // Below the cut neither floor nor ramp applies, so the zero diagram stays.
    EXPECT_DOUBLE_EQ(res[2].eh_bottom, 0);
}

/* A minimum line steeper than the computed one (here K_min 0.5 against 0.2,
** as for phi' above 40 degrees) crosses it at the top of the first interval;
** the interval was left at the computed ordinates although its minimum parts
** reported the excess. */
TEST_F(ErddListe, SteeperMinimumCrossingAtTheTopStillGoverns)
{
    // Minimum 0.5 × 20 z = 10 z against computed 16 / 4 z = 4 z: both are 0 at the top, so the
    // crossing is at 0. The whole interval takes 0→40, with an excess of 40 - 16 = 24 at the
    // bottom.
    p.k_min = 0.5;
    ERDDR_RES s = Segment(0, 4, 0, 16);
    s.sv_bottom = 80;
    n = 1;
    res = Liste({s});
    n = Erdd_Ueberlagerung(1, &p, &w, n, &res, &nMin, &aMin);
    ASSERT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(res[0].eh_top, 0);
    EXPECT_DOUBLE_EQ(res[0].eh_bottom, 40);
    ASSERT_EQ(nMin, 1);
    EXPECT_DOUBLE_EQ(aMin[0].eh_bottom, 24);
}

/* Ordinates -5 and 5 cancel: the centroid formula divided by zero. */
TEST_F(ErddListe, CancellingOrdinatesKeepAFiniteResultantDepth)
{
    n = 1;
    // The ordinates -5 and 5 over 1..3 give a zero net force; the resultant depth falls back to
    // the middle, 2.
    res = Liste({Segment(1, 3, -5, 5)});
    n = Erdd_Ueberlagerung(0, &p, &w, n, &res, NULL, NULL);
    ASSERT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(res[0].z_res, 2);
}

/* Many staggered sources in an order that is not their depth order: each
** interval sums exactly the sources that cover it, and its explanation comes
** from the first of them in list order (equal coefficients: the first one
** governs). Source i covers [0.25 k, 0.25 k + 1] for k = (7 i) mod 40 with
** the constant ordinate k + 1; every fifth source also has a degenerate twin. */
TEST_F(ErddListe, ManyStaggeredSourcesEachIntervalSumsItsCover)
{
    const int N_QUELLE = 40;
    std::vector<ERDDR_RES> aQ;
    char zText[16];
    for (int i = 0; i < N_QUELLE; i++) {
        // 7 and 40 share no factor, so k runs through each of 0..39 exactly once. The deepest
        // source covers 9.75..10.75, which gives 43 quarter-metre intervals.
        int k = (7 * i) % N_QUELLE;
        ERDDR_RES s = Segment(0.25 * k, 0.25 * k + 1, k + 1, k + 1);
        s.kg = 0.3;
        snprintf(zText, sizeof zText, "Q%d", k);
        s.erl_k1 = Erdd_ResText(zText);
        aQ.push_back(s);
        // The zero-length twin at 0.25 k + 0.5 carries 1000; it must add neither a value nor a
        // grid depth.
        if (i % 5 == 0)
            aQ.push_back(Segment(0.25 * k + 0.5, 0.25 * k + 0.5, 1000, 1000));
    }
    n = (int)aQ.size();
    // The array comes from the allocator so that the superposition and TearDown's ListeFrei can
    // move and free it. memcpy hands the text pointers over, and the vector's copies are never
    // freed on their own.
    res = (ERDDR_RES *)ReallocCheck_(NULL, aQ.size() * sizeof(ERDDR_RES));
    memcpy(res, aQ.data(), aQ.size() * sizeof(ERDDR_RES));
    n = Erdd_Ueberlagerung(0, &p, &w, n, &res, NULL, NULL);

    /* the grid: every quarter metre from 0 to 10.75 */
    ASSERT_EQ(n, 43);
    for (int j = 0; j < n; j++) {
        SCOPED_TRACE(j);
        double z1 = 0.25 * j, z2 = z1 + 0.25;
        EXPECT_NEAR(res[j].z_top, z1, EPS);
        EXPECT_NEAR(res[j].z_bottom, z2, EPS);
        double fSumme = 0.0;
        int iErste = -1;
        for (int i = 0; i < N_QUELLE; i++) {
            int k = (7 * i) % N_QUELLE;
            // A source counts for the interval only if it overlaps the interval by more than 1e-9;
            // sources that merely touch its bounds are left out.
            if (0.25 * k < z2 - 1e-9 && 0.25 * k + 1 > z1 + 1e-9) {
                fSumme += k + 1;
                // The first covering source in list order (smallest i), not the one with the
                // smallest k, supplies the expected text.
                if (iErste < 0)
                    iErste = k;
            }
        }
        EXPECT_NEAR(res[j].eh_top, fSumme, EPS);
        EXPECT_NEAR(res[j].eh_bottom, fSumme, EPS);
        ASSERT_GE(iErste, 0);
        snprintf(zText, sizeof zText, "Q%d", iErste);
        ASSERT_NE(res[j].erl_k1, nullptr);
        EXPECT_STREQ(res[j].erl_k1, zText);
    }
}
