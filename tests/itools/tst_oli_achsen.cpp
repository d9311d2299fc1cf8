/* tst_oli_achsen.cpp -- coordinate cross, single axis, level and groundwater
** marks in both axis orientations, bearings, fixed supports, arrow line. */
#include "oli_symbol_hilfe.h"

#include <math.h>

#include "oli_achsen.h"

// Checks, record by record, what the level marks, the groundwater mark, bearings, the fixed
// support, the coordinate cross, the single axis and the arrow line write to the graphic output.
// Each test sets the world-to-paper mapping with Block and calls one drawing routine. It then
// reads the output back through Grafik() and either compares it whole with GleicherText or takes
// the records with one leading code through OliRecords. Block and Leere both leave the output
// empty, as the record counts after them show, so one test can check several calls in turn. The
// rotation OLIALPHA and the text direction OLIALPHATEXT are shared by every routine and must come
// back unchanged.
class OliAchsenTest : public OliGrafikTest {
protected:
    void SetUp() override
    {
        OliGrafikTest::SetUp();
        // Every test starts from a block over 0..10 in both directions with both axes along the
        // paper, so world and paper coordinates agree; a test that needs a mirrored or scaled
        // block calls Block again, which also drops the earlier output.
        Block(0, 0, 10, 10);
    }
};

/* Scale 1, axes with the paper: corners 0.16 cm either side and 0.22 cm
** above the point, the text at -0.14, +0.33. */
TEST_F(OliAchsenTest, Kote)
{
    // Flag 0 with the default filling gives 0 in record 20; the triangle is written twice, once as
    // record 18 and once as its three edges, before the text size 0.24 is set.
    OliKote_(2, 3, "+1.50", 0, 1.0);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 20  0\n"
                             " 18 3 2.000000 3.000000 2.160000 3.220000 1.840000 3.220000 \n"
                             " 1  2.000000 3.000000 2.160000 3.220000\n"
                             " 1  2.160000 3.220000 1.840000 3.220000\n"
                             " 1  2.000000 3.000000 1.840000 3.220000\n"
                             " 13 0.240000\n"
                             " 14 0.000000 0\n"
                             " 3 1.860000 3.330000 \xAE+1.50\xAF\n"
                             " 31\n"));
}

/* With the y axis against the paper the world offsets in y change sign, so
** the mark looks the same on paper; the text direction is 0 times the
** block's negative sign. */
TEST_F(OliAchsenTest, KoteGespiegelt)
{
    // Block(0, 10, 10, 0) runs y from 10 at the bottom to 0 at the top, so the offsets become
    // 3-0.22=2.78 for the corners and 3-0.33=2.67 for the text.
    Block(0, 10, 10, 0);
    // Flag 1 gives 64 in record 20 here, against 0 for flag 0 in Kote.
    OliKote_(2, 3, "+1.50", 1, 1.0);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 20  64\n"
                             " 18 3 2.000000 3.000000 2.160000 2.780000 1.840000 2.780000 \n"
                             " 1  2.000000 3.000000 2.160000 2.780000\n"
                             " 1  2.160000 2.780000 1.840000 2.780000\n"
                             " 1  2.000000 3.000000 1.840000 2.780000\n"
                             " 13 0.240000\n"
                             " 14 -0.000000 0\n"
                             " 3 1.860000 2.670000 \xAE+1.50\xAF\n"
                             " 31\n"));

    /* x against the paper as well: the corners swap sides in world x. */
    Block(10, 10, 0, 0);
    // At scale 2 every offset doubles and x flips as well: corners at 2-0.32=1.68 and 2+0.32=2.32
    // with 3-0.44=2.56, text at 2+0.28=2.28 and 3-0.66=2.34; an empty text still yields its record
    // 3.
    OliKote_(2, 3, "", 0, 2.0);
    EXPECT_EQ(OliRecords(Grafik(), 18),
              std::vector<std::string>{
                  " 18 3 2.000000 3.000000 1.680000 2.560000 2.320000 2.560000 "});
    EXPECT_EQ(OliRecords(Grafik(), 3), std::vector<std::string>{" 3 2.280000 2.340000 \xAE\xAF"});
}

TEST_F(OliAchsenTest, KoteOhneFuellung)
{
    // With filling switched off, flag 1 no longer gives 64: record 20 holds 0, no record 18 is
    // written and only the three edge lines remain.
    OliSetFilling(0);
    OliKote_(2, 3, "x", 1, 1.0);
    std::string g = Grafik();
    EXPECT_NE(g.find(" 20  0\n"), std::string::npos);
    EXPECT_TRUE(OliRecords(g, 18).empty());
    EXPECT_EQ(OliRecords(g, 1).size(), 3u);
}

/* A filled mark and two lines 0.32 and 0.2 long, 0.08 and 0.16 below the level. */
TEST_F(OliAchsenTest, Grundwasser)
{
    // The mark sits in its own 30/31 pair inside the outer one, and the two ground lines follow
    // the inner 31.
    OliGWKotesize(2, 3, "GW", 1.0);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 30\n"
                             " 20  64\n"
                             " 18 3 2.000000 3.000000 2.160000 3.220000 1.840000 3.220000 \n"
                             " 1  2.000000 3.000000 2.160000 3.220000\n"
                             " 1  2.160000 3.220000 1.840000 3.220000\n"
                             " 1  2.000000 3.000000 1.840000 3.220000\n"
                             " 13 0.240000\n"
                             " 14 0.000000 0\n"
                             " 3 1.860000 3.330000 \xAEGW\xAF\n"
                             " 31\n"
                             " 1  1.840000 2.920000 2.160000 2.920000\n"
                             " 1  1.900000 2.840000 2.100000 2.840000\n"
                             " 31\n"));

    Block(0, 10, 10, 0);
    // Scale 0.6 with y mirrored: the lines move up to 3+0.6*0.08=3.048 and 3+0.6*0.16=3.096, with
    // half lengths 0.6*0.16=0.096 and 0.6*0.10=0.06.
    OliGWKotesize(2, 3, "GW", 0.6);
    std::vector<std::string> l = OliRecords(Grafik(), 1);
    // The three edge lines of the mark come first, so the two ground lines are entries 3 and 4.
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[3], " 1  1.904000 3.048000 2.096000 3.048000");
    EXPECT_EQ(l[4], " 1  1.940000 3.096000 2.060000 3.096000");
}

TEST_F(OliAchsenTest, KoteMitLinie)
{
    // The 5 passed here reappears in record 20, and unlike OliKote_ the edges come before record
    // 18. The line runs from 2-0.17=1.83 to 2+1.0=3.0, matching the third argument. The second
    // text gets size 0.2 and stands at 2.25, 3.1.
    OliKoteFillsize(2, 3, 1.0, "+1.50", "OK", 5, 1.0);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 6 0.035000\n"
                             " 20  5\n"
                             " 1  2.000000 3.000000 2.160000 3.220000\n"
                             " 1  2.160000 3.220000 1.840000 3.220000\n"
                             " 1  2.000000 3.000000 1.840000 3.220000\n"
                             " 18 3 2.000000 3.000000 2.160000 3.220000 1.840000 3.220000 \n"
                             " 1  1.830000 3.000000 3.000000 3.000000\n"
                             " 13 0.240000\n"
                             " 14 0.000000 0\n"
                             " 3 1.860000 3.330000 \xAE+1.50\xAF\n"
                             " 13 0.200000\n"
                             " 8 0\n"
                             " 6 0.020000\n"
                             " 16 0.050000\n"
                             " 14 0.000000 0\n"
                             " 3 2.250000 3.100000 \xAEOK\xAF\n"
                             " 31\n"));
}

/* Turned clockwise by 90 degrees the base lies left of the apex; with both
** flags off only the triangle is drawn. */
TEST_F(OliAchsenTest, Lager)
{
    // Triangle height 0.15 and base half-width 0.08: turned by 90 degrees the base stands at
    // 5-0.15=4.85 and spans 5-0.08 to 5+0.08; the 3 passed reappears in record 20.
    OliLagerX(5, 5, 90, 3, 0, 0, 1.0);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 20  3\n"
                             " 18 3 5.000000 5.000000 4.850000 4.920000 4.850000 5.080000 \n"
                             " 6 0.015000\n"
                             " 1  5.000000 5.000000 4.850000 4.920000\n"
                             " 1  4.850000 4.920000 4.850000 5.080000\n"
                             " 1  5.000000 5.000000 4.850000 5.080000\n"
                             " 31\n"));

    /* Ground line 0.04 beyond the base, hinge circle of 0.065 cm. */
    Leere();
    // At angle 0 the base lies below at 4.85, so the ground line is at 4.85-0.04=4.81 and spans
    // the base from 5.08 to 4.92; it is the fourth line, after the three edges.
    OliLagerX(5, 5, 0, 3, 1, 1, 1.0);
    std::string g = Grafik();
    std::vector<std::string> l = OliRecords(g, 1);
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[3], " 1  5.080000 4.810000 4.920000 4.810000");
    // The hinge is looked for only after a record 20 holding 0; its record 18 has 32 points, the
    // first at 5+0.0325, half of 0.065 to the right of the apex.
    size_t hinge = g.find(" 20  0\n");
    ASSERT_NE(hinge, std::string::npos);
    std::vector<std::string> kreis = OliRecords(g.substr(hinge), 18);
    ASSERT_EQ(kreis.size(), 1u);
    EXPECT_EQ(kreis[0].compare(0, 24, " 18 32 5.032500 5.000000"), 0) << kreis[0];
    // The output must end with the closing 31, so the hinge stays inside the symbol's group.
    EXPECT_EQ(g.substr(g.size() - 4), " 31\n");
}

TEST_F(OliAchsenTest, FestLager)
{
    OliFestLager(1, 1, 0, 1.0);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 6 0.015000\n"
                             " 1  1.150000 1.000000 0.850000 1.000000\n"
                             " 4 1\n"
                             " 1  0.900000 1.000000 0.850000 1.100000\n"
                             " 1  0.950000 1.000000 0.900000 1.100000\n"
                             " 1  1.000000 1.000000 0.950000 1.100000\n"
                             " 1  1.050000 1.000000 1.000000 1.100000\n"
                             " 1  1.100000 1.000000 1.050000 1.100000\n"
                             " 1  1.150000 1.000000 1.100000 1.100000\n"
                             " 31\n"));
}

TEST_F(OliAchsenTest, Koordinatenkreuz)
{
    // Each axis is 1 cm long: the shaft stops 0.1 short of the tip at 2.0, the arrow head is 0.2
    // long and 0.2 wide, and each label sits 0.3 beside its tip, x below and y to the left.
    OliXYKos(1, 1, "x", "y", 1.0, 0.0);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 4 4\n"
                             " 38 0   0\n"
                             " 20  55\n"
                             " 13 0.250000\n"
                             " 8 6\n"
                             " 1  1.000000 1.000000 1.900000 1.000000\n"
                             " 18 3 2.000000 1.000000 1.800000 1.100000 1.800000 0.900000 \n"
                             " 9 2.000000 0.700000 2.000000 0.700000 210 \xAEx\xAF\n"
                             " 1  1.000000 1.000000 1.000000 1.900000\n"
                             " 18 3 1.000000 2.000000 0.900000 1.800000 1.100000 1.800000 \n"
                             " 9 0.700000 2.000000 0.700000 2.000000 210 \xAEy\xAF\n"
                             " 31\n"));

    /* The text size keeps its lower bound. */
    Leere();
    // Half the size gives 0.1875 in the only record 13, not 0.125, half of 0.25.
    OliXYKos(1, 1, "x", "y", 0.5, 0.0);
    EXPECT_EQ(OliRecords(Grafik(), 13), std::vector<std::string>{" 13 0.187500"});
}

TEST_F(OliAchsenTest, Achse)
{
    // Shaft and head are the same as in the cross, but the label goes 0.2 beyond the tip on the
    // axis line as a record 10, and a cross stroke 0.2 long marks the foot.
    Oli_Achse(1, 1, 1.0, 0.0, "x");
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 4 4\n"
                             " 38 0   0\n"
                             " 20  55\n"
                             " 13 0.250000\n"
                             " 8 6\n"
                             " 1  1.000000 1.000000 1.900000 1.000000\n"
                             " 18 3 2.000000 1.000000 1.800000 1.100000 1.800000 0.900000 \n"
                             " 14 0.000000 0\n"
                             " 10 2.200000 1.000000 2.200000 1.000000 210 \xAEx\xAF\n"
                             " 1  1.000000 0.900000 1.000000 1.100000\n"
                             " 31\n"));
}

/* With MX 2 and MY 1 an axis of 1 cm along x is 0.5 world units long, along y
** 1 unit, and in an oblique direction it takes the larger scale. */
TEST_F(OliAchsenTest, AchsenlaengeNachMassstab)
{
    struct Fall {
        const char *name;
        double alpha;
        double px, py; /* label point on paper, cm */
    };
    // Along x the label point is 1.0+0.2=1.2 on paper and along y it is 1.1; the oblique point
    // takes 0.6 along 45 degrees with its x part doubled.
    const Fall FAELLE[] = {
        {"entlang x", 0.0, 1.2, 0.0},
        {"entlang y", OLI_TEST_PI / 2, 0.0, 1.1},
        {"schraeg", OLI_TEST_PI / 4, 2 * 0.6 * cos(OLI_TEST_PI / 4), 0.6 * sin(OLI_TEST_PI / 4)},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // The block is set again in each pass, which clears the previous pass's output, so exactly
        // one record 10 is found.
        Block(0, 0, 10, 10, 2.0, 1.0);
        Oli_Achse(0, 0, 1.0, f.alpha, "a");
        std::vector<std::string> t = OliRecords(Grafik(), 10);
        ASSERT_EQ(t.size(), 1u);
        // The first two numbers of the record are the label point; they are compared within 1e-6
        // because the oblique case goes through cos and sin.
        std::vector<double> v = OliRecordZahlen(t[0]);
        EXPECT_NEAR(v[0], f.px, 1e-6);
        EXPECT_NEAR(v[1], f.py, 1e-6);
    }
}

/* Without a first text the second stands in a gap of 8 x 0.125 cm. */
TEST_F(OliAchsenTest, Pfeillinie)
{
    // The gap is 8 x 0.125 = 1.0 centred at 2, so the line breaks at 1.5 and 2.5. Each arrow head
    // is two strokes 0.35 long at 18 degrees off the line: 0.35*cos 18 = 0.33287 and 0.35*sin 18 =
    // 0.108156. The empty first text is still written, 0.2 above the middle.
    OliArrowLine(0, 0, 4, 0, "", "12345678");
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 6 0.017000\n"
                             " 1  0.000000 0.000000 1.500000 0.000000\n"
                             " 1  2.500000 0.000000 4.000000 0.000000\n"
                             " 1  0.332870 0.108156 0.000000 0.000000\n"
                             " 1  0.332870 -0.108156 0.000000 0.000000\n"
                             " 1  3.667130 -0.108156 4.000000 0.000000\n"
                             " 1  3.667130 0.108156 4.000000 0.000000\n"
                             " 13 0.250000\n"
                             " 14 0.000000 0\n"
                             " 10 2.000000 0.200000 2.000000 0.200000 210 \xAE\xAF\n"
                             " 14 0.000000 0\n"
                             " 10 2.000000 0.000000 2.000000 0.000000 210 \xAE" "12345678\xAF\n"
                             " 31\n"));

    Leere();
    // With two texts the first line ends at the middle 2 with no gap, and the texts stand 0.2
    // above and below it.
    OliArrowLine(0, 0, 4, 0, "A", "B");
    std::string g = Grafik();
    EXPECT_EQ(OliRecords(g, 1)[0], " 1  0.000000 0.000000 2.000000 0.000000");
    EXPECT_EQ(OliRecords(g, 10),
              (std::vector<std::string>{" 10 2.000000 0.200000 2.000000 0.200000 210 \xAE" "A\xAF",
                                        " 10 2.000000 -0.200000 2.000000 -0.200000 210 \xAE" "B\xAF"}));
}

/* Every symbol leaves the rotation and the text direction as it found them. */
TEST_F(OliAchsenTest, ZustandBleibt)
{
    // Rotation 0.3 and text direction 0.4 are both non-zero, so a routine that resets either to 0
    // shows up.
    Block(0, 0, 10, 10, 1, 1, 0.3);
    OLIALPHATEXT = 0.4;
    OliKote_(1, 1, "a", 1, 1);
    OliGWKotesize(1, 1, "a", 1);
    OliKoteFillsize(1, 1, 1, "a", "b", 1, 1);
    OliArrowLine(0, 0, 1, 1, "a", "b");
    OliXYKos(1, 1, "x", "y", 1, 0.2);
    Oli_Achse(1, 1, 1, 0.2, "a");
    OliLagerX(1, 1, 30, 1, 1, 1, 1);
    OliFestLager(1, 1, 30, 1);
    // The comparison is exact, so each value must come back bit for bit.
    EXPECT_EQ(OLIALPHA, 0.3);
    EXPECT_EQ(OLIALPHATEXT, 0.4);
    std::string g = Grafik();
    // Eight calls, one of them with a nested group, give more than eight 30 records; equal counts
    // of 30 and 31 mean every group is closed.
    EXPECT_GT(OliRecords(g, 30).size(), 8u);
    EXPECT_EQ(OliRecords(g, 30).size(), OliRecords(g, 31).size());
}
