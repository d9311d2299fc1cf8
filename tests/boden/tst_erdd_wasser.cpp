/* tst_erdd_wasser.cpp -- the resulting water pressure from two water levels. */
#include "erdd_system.h"

// Fixture whose einfach() resets the profile to one layer and a wall from 0 to 8, so every case of
// the table starts from the same geometry.
class ErddWasser : public ErddSystem {
protected:
    /* One layer from 0 to 8, wall 0..8. */
    void einfach() {
        profil(0, 0, 1, 8);
        wand.z_top = 0;
        wand.z_foot = 8;
    }
};

TEST_F(ErddWasser, LevelsAndSides) {
    struct Stueck {
        double zo, zu, eo, eu;
    };
    struct Fall {
        const char *name;
        double z1, z2;
        int n;
        Stueck s[2];
    };
    // The expected figures imply 10 per metre of level difference: with levels 2 and 5 the
    // pressure rises from 0 at z 2 to 30 at z 5, then stays 30 to the foot. The sign flips when
    // the other side is higher, and equal levels give one zero segment.
    const Fall FAELLE[] = {
        {"own side higher", 2, 5, 2, {{2, 5, 0, 30}, {5, 8, 30, 30}}},
        {"other side higher", 5, 2, 2, {{2, 5, 0, -30}, {5, 8, -30, -30}}},
        {"equal levels", 3, 3, 1, {{3, 8, 0, 0}}},
        {"other level below the foot", 6, 20, 1, {{6, 8, 0, 20}}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        einfach();
        ASSERT_EQ(ewh(f.z1, f.z2), f.n);
        for (int i = 0; i < f.n; i++) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(res[i].z_top, f.s[i].zo);
            EXPECT_DOUBLE_EQ(res[i].z_bottom, f.s[i].zu);
            EXPECT_DOUBLE_EQ(res[i].ew_top, f.s[i].eo);
            EXPECT_DOUBLE_EQ(res[i].ew_bottom, f.s[i].eu);
            // Every segment carries layer -1 and no earth pressure at its bottom.
            EXPECT_EQ(res[i].layer, -1);
            EXPECT_DOUBLE_EQ(res[i].eh_bottom, 0);
        }
    }
    ASSERT_EQ(ewh(2, 5), 2);
    // The resultant of the triangle from 2 to 5 lies two thirds down, 2 + 2 = 4; the constant part
    // from 5 to 8 has it at its middle, 6.5.
    EXPECT_NEAR(res[0].z_res, 2 + 3 * 2.0 / 3, 1e-12);
    EXPECT_NEAR(res[1].z_res, 6.5, 1e-12);
}

TEST_F(ErddWasser, BothLevelsBelowTheFoot) {
    einfach();
    EXPECT_EQ(ewh(9, 12), 0);
    // With no segment, res stays null.
    EXPECT_EQ(res, nullptr);
}

TEST_F(ErddWasser, SegmentsFollowTheLayersInsideTheWall) {
    profil(0, 0, 3, 3);
    wand.z_top = 1;
    wand.z_foot = 7.5;
    // The segments break at the layer bounds 3 and 6 and at level 4, clipped to the wall from 1 to
    // 7.5.
    ASSERT_EQ(ewh(0, 4, 10, 9), 4);
    const double zo[] = {1, 3, 4, 6}, zu[] = {3, 4, 6, 7.5};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(res[i].z_top, zo[i]);
        EXPECT_DOUBLE_EQ(res[i].z_bottom, zu[i]);
    }
    EXPECT_DOUBLE_EQ(res[0].ew_top, 10);
    EXPECT_DOUBLE_EQ(res[2].ew_top, 40);
    EXPECT_DOUBLE_EQ(res[3].ew_bottom, 40 + 3.5) << "below both levels the difference of the unit weights";
}

TEST_F(ErddWasser, LayersEndingAboveTheFootLeaveTheRestOut) {
    profil(0, 0, 1, 5);
    wand.z_foot = 8;
    ASSERT_EQ(ewh(2, 2), 1);
    EXPECT_DOUBLE_EQ(res[0].z_bottom, 5);
}

TEST_F(ErddWasser, WallLengthGivesAbsoluteValues) {
    einfach();
    wand.length = 2.5;
    ASSERT_EQ(ewh(2, 5), 2);
    // The constant 30 times the wall length 2.5 gives 75.
    EXPECT_DOUBLE_EQ(res[1].ew_bottom, 75);
    EXPECT_DOUBLE_EQ(res[1].l_factor, 2.5);
}
