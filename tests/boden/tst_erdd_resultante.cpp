/* tst_erdd_resultante.cpp -- resultant forces, net diagrams and the ordinate
** at a depth. Expected forces and depths are worked by hand from trapezoids. */
#include <math.h>

#include "boden_fixture.h"
#include "erdd_liste_hilfe.h"
#include "erdd_resultante.h"

static const double EPS = 1e-9;

// Fixture owning two lists, res with n entries and out with nOut entries; TearDown passes both to
// ListeFrei with their counts, so a test that stores a call's list there needs no cleanup of its
// own.
class ErddResultante : public BodenTest {
protected:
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

TEST_F(ErddResultante, HorizontalForceAndDepth)
{
    struct Fall {
        const char *name;
        std::initializer_list<ERDDR_RES> segs;
        double eh, zh;
    };
    // Depths count down from 0. The triangle 0 to 10 over 3 m gives 3 * 10 / 2 = 15 at 2/3 of its
    // height, 2.0 m. The rectangle gives 30 at 1.5 m. The two segments give a triangle of 10 at
    // 4/3 m and a rectangle of 20 at 3 m. The falling triangle from 2 m to 5 m has its centroid 1
    // m below its top, at 3.0 m.
    const Fall FAELLE[] = {
        {"triangle", {Segment(0, 3, 0, 10)}, 15, 2.0},
        {"rectangle", {Segment(0, 3, 10, 10)}, 30, 1.5},
        {"two segments", {Segment(0, 2, 0, 10), Segment(2, 4, 10, 10)}, 30, (10 * 4.0 / 3 + 20 * 3) / 30},
        {"triangle below 2 m", {Segment(2, 5, 10, 0)}, 15, 3.0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ERDDR_RES *l = Liste(f.segs);
        int m = (int)f.segs.size();
        // Every output starts at -1, so a value the call fails to write shows up; ev and xv must
        // come back as exactly 0.
        double eh = -1, ev = -1, xv = -1, zh = -1;
        Erdd_ResIntegral(&eh, &ev, &xv, &zh, m, l);
        EXPECT_NEAR(eh, f.eh, EPS);
        EXPECT_NEAR(zh, f.zh, EPS);
        EXPECT_DOUBLE_EQ(ev, 0);
        EXPECT_DOUBLE_EQ(xv, 0);
        // The single-value sum must agree with the eh that the full integral gives.
        EXPECT_NEAR(Erdd_ResEh(m, l), f.eh, EPS);
        ListeFrei(m, &l);
    }
}

TEST_F(ErddResultante, VerticalForceAndItsLineOfAction)
{
    struct Fall {
        const char *name;
        double alpha, xv;
    };
    /* ev 0 -> 10 over 3 m: its centroid lies 1 m above the foot, where the
    ** face has moved back by tan(alpha) * 1 m. */
    const Fall FAELLE[] = {
        {"vertical wall", 0, 0},
        {"face at 45 degrees", 45, 1},
        {"face at -20 degrees", -20, tan(-20 * M_PI / 180)},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // The segment has zero horizontal ordinates and only ev rising from 0 to 10, so ev = 3 *
        // 10 / 2 = 15 for every face angle; only xv follows alpha.
        ERDDR_RES s = Segment(0, 3, 0, 0);
        s.ev_bottom = 10;
        s.alpha = f.alpha;
        ERDDR_RES *l = Liste({s});
        double ev = 0, xv = -1;
        // The outputs for eh and zh are passed as NULL, and only ev and xv are asked for.
        Erdd_ResIntegral(NULL, &ev, &xv, NULL, 1, l);
        EXPECT_NEAR(ev, 15, EPS);
        EXPECT_NEAR(xv, f.xv, EPS);
        EXPECT_NEAR(Erdd_ResEv(1, l), 15, EPS);
        ListeFrei(1, &l);
    }
}

TEST_F(ErddResultante, WaterForce)
{
    // The horizontal ordinates of 99 must not enter the water result: ew_bottom 30 over 3 m gives
    // 45, acting at 2/3 of the height, 2.0 m.
    ERDDR_RES s = Segment(0, 3, 99, 99);
    s.ew_bottom = 30;
    n = 1;
    res = Liste({s});
    double ew = 0, zw = 0;
    Erdd_ResIntegralW(&ew, &zw, n, res);
    EXPECT_NEAR(ew, 45, EPS);
    EXPECT_NEAR(zw, 2.0, EPS);
}

TEST_F(ErddResultante, EmptyListLeavesTheOutputs)
{
    double eh = 7, ev = 8, xv = 9, zh = 10, ew = 11, zw = 12;
    Erdd_ResIntegral(&eh, &ev, &xv, &zh, 0, NULL);
    Erdd_ResIntegralW(&ew, &zw, 0, NULL);
    n = 1;
    res = Liste({Segment(0, 3, 0, 10)});
    Erdd_ResIntegral(&eh, &ev, &xv, &zh, 0, res);
    EXPECT_EQ(eh, 7);
    EXPECT_EQ(ev, 8);
    EXPECT_EQ(xv, 9);
    EXPECT_EQ(zh, 10);
    EXPECT_EQ(ew, 11);
    EXPECT_EQ(zw, 12);
    EXPECT_EQ(Erdd_ResEh(0, NULL), 0);
    EXPECT_EQ(Erdd_ResEv(0, res), 0);
}

TEST_F(ErddResultante, OrdinateAtADepth)
{
    // The diagram rises from 0 to 12 down to 2 m, jumps to 20 and stays there to 4 m.
    n = 2;
    res = Liste({Segment(0, 2, 0, 12), Segment(2, 4, 20, 20)});
    struct Fall {
        const char *name;
        double z, oben, unten;
    };
    // At 2.0004 m the call still reports the jump, 12 above and 20 below. Halfway down the first
    // segment, at 1 m, both ordinates are 6. At the foot only the ordinate above is 20. Below the
    // diagram both ordinates are 0.
    const Fall FAELLE[] = {
        {"jump", 2.0004, 12, 20},
        {"inside", 1, 6, 6},
        {"top", 0, 0, 0},
        {"foot", 4, 20, 0},
        {"below", 5, 0, 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double oben = -1, unten = -1;
        Erdd_EhZ(n, res, f.z, &oben, &unten);
        EXPECT_NEAR(oben, f.oben, EPS);
        EXPECT_NEAR(unten, f.unten, EPS);
    }
}

TEST_F(ErddResultante, NetHorizontalSplitsWhereTheSignChanges)
{
    // Active side 10 down to 4 m; passive side 0 to 5 down to 2 m, then 5 to 20. The net diagram
    // is 10 to 5 on 0..2 m, then 5 to -10, which crosses zero where 5 - 15 * (z - 2) / 2 = 0, at z
    // = 2 + 2/3 m.
    ERDDR_RES *aktiv = Liste({Segment(0, 4, 10, 10)});
    ERDDR_RES *passiv = Liste({Segment(0, 2, 0, 5), Segment(2, 4, 5, 20)});
    Erdd_ResAktivPassivH(NULL, NULL, 1, aktiv, 2, passiv, &nOut, &out);
    ASSERT_EQ(nOut, 3);
    const double zx = 2 + 2 * 5.0 / 15;
    const double Z[3][2] = {{0, 2}, {2, zx}, {zx, 4}};
    const double E[3][2] = {{10, 5}, {5, 0}, {0, -10}};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(out[i].z_top, Z[i][0], EPS);
        EXPECT_NEAR(out[i].z_bottom, Z[i][1], EPS);
        EXPECT_NEAR(out[i].eh_top, E[i][0], EPS);
        EXPECT_NEAR(out[i].eh_bottom, E[i][1], EPS);
    }
    // z_res is an absolute depth. The trapezoid 10 to 5 over 2 m has its centroid h (a + 2b) / (3
    // (a + b)) = 2 * 20 / 45 = 0.889 m down. The last triangle, 0 to -10, acts at 2/3 of its
    // height below zx.
    EXPECT_NEAR(out[0].z_res, 2 * (5 - 5.0 / 3) / 7.5, EPS);
    EXPECT_NEAR(out[2].z_res, zx + (4 - zx) * 2 / 3, EPS);

    /* Vertical: both lists added, no split without a sign change. */
    ListeFrei(nOut, &out);
    // Vertical sum: -2 on 0..2 m, and -2 plus 1 to 3, that is -1 to 1, on 2..4 m. That sum crosses
    // zero at 3 m, which gives the third segment. The vertical call leaves z_res at 0.
    aktiv[0].ev_top = aktiv[0].ev_bottom = -2;
    passiv[1].ev_top = 1;
    passiv[1].ev_bottom = 3;
    Erdd_ResAktivPassivV(NULL, NULL, 1, aktiv, 2, passiv, &nOut, &out);
    ASSERT_EQ(nOut, 3);
    EXPECT_NEAR(out[0].ev_bottom, -2, EPS);
    EXPECT_NEAR(out[1].z_top, 2, EPS);
    EXPECT_NEAR(out[1].z_bottom, 3, EPS);
    EXPECT_NEAR(out[1].ev_top, -1, EPS);
    EXPECT_NEAR(out[1].ev_bottom, 0, EPS);
    EXPECT_NEAR(out[2].ev_bottom, 1, EPS);
    EXPECT_DOUBLE_EQ(out[2].z_res, 0);

    /* Nothing on either side: no segment. */
    ListeFrei(nOut, &out);
    Erdd_ResAktivPassivH(NULL, NULL, 0, NULL, 0, NULL, &nOut, &out);
    EXPECT_EQ(nOut, 0);
    EXPECT_EQ(out, nullptr);
    // aktiv and passiv are local to this test and are not held by the fixture, so they are
    // released here.
    ListeFrei(1, &aktiv);
    ListeFrei(2, &passiv);
}
