/* tst_oli_lasten.cpp -- arrows in their three head styles, arrows with text,
** moments, point loads, vertical line loads and trapezoidal loads. */
#include "oli_symbol_hilfe.h"

#include <math.h>

#include "oli_lasten.h"

// Fixture for the load symbols: every test starts on a 10 by 10 block with default scales. A later
// Block call both changes the mapping and starts a fresh graphic, as the second drawings in
// Vertikallast and TrapezlastVertikal show.
class OliLastenTest : public OliGrafikTest {
protected:
    void SetUp() override
    {
        OliGrafikTest::SetUp();
        Block(0, 0, 10, 10);
    }
};

/* Pointing up (pi/2): the tail 1 below the tip, the head lines 0.2 below it
** and 0.05 to either side. */
TEST_F(OliLastenTest, PfeilKopfarten)
{
    struct Fall {
        const char *name;
        int stil;
        const char *soll;
    };
    // Arguments are tip, angle, length 1, head length 0.2, head width 0.1 and style, and each
    // arrow sits in a 30/31 bracket. The open head draws the full shaft from tip to tail plus two
    // head lines. The closed head starts the shaft at the head base and closes the triangle with a
    // third line. The filled head sets record 20 to 55 and writes the head as a three-point record
    // 18. Style 3 leaves only the empty bracket.
    const Fall FAELLE[] = {
        {"offen", 0,
         " 30\n"
         " 1  2.000000 2.000000 2.000000 1.000000\n"
         " 1  2.000000 2.000000 2.050000 1.800000\n"
         " 1  2.000000 2.000000 1.950000 1.800000\n"
         " 31\n"},
        {"geschlossen", 1,
         " 30\n"
         " 1  2.000000 1.800000 2.000000 1.000000\n"
         " 1  2.000000 2.000000 2.050000 1.800000\n"
         " 1  2.050000 1.800000 1.950000 1.800000\n"
         " 1  2.000000 2.000000 1.950000 1.800000\n"
         " 31\n"},
        {"gefuellt", 2,
         " 30\n"
         " 20  55\n"
         " 1  2.000000 1.800000 2.000000 1.000000\n"
         " 18 3 2.000000 2.000000 2.050000 1.800000 1.950000 1.800000 \n"
         " 31\n"},
        {"keiner", 3, " 30\n 31\n"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        OliPfeil(2, 2, OLI_TEST_PI / 2, 1.0, 0.2, 0.1, f.stil);
        EXPECT_TRUE(GleicherText(Grafik(), f.soll));
    }

    /* Filling off: the filled head has its shaft only. */
    Leere();
    // With filling off, record 20 carries 0 and no polygon is written, so only the shaft from the
    // head base remains. Filling stays off for the rest of this test.
    OliSetFilling(0);
    OliPfeil(2, 2, OLI_TEST_PI / 2, 1.0, 0.2, 0.1, 2);
    EXPECT_TRUE(GleicherText(Grafik(), " 30\n 20  0\n 1  2.000000 1.800000 2.000000 1.000000\n 31\n"));
}

TEST_F(OliLastenTest, PfeilMitText)
{
    // Angle 0 points right, so the tail lies at x = 1 and the head base at 1.8. The text of size
    // 0.3 (record 13) goes 0.1 past the tail, at (0.9, 2), with code 212, the middle/end code, so
    // it ends short of the arrow.
    OliPfeilTxt(2, 2, 0.0, 1.0, 0.2, 0.1, 0, 0.3, "F");
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 1  2.000000 2.000000 1.000000 2.000000\n"
                             " 1  2.000000 2.000000 1.800000 1.950000\n"
                             " 1  2.000000 2.000000 1.800000 2.050000\n"
                             " 13 0.300000\n"
                             " 8 6\n"
                             " 14 0.000000 0\n"
                             " 10 0.900000 2.000000 0.900000 2.000000 212 \xAE" "F\xAF\n"
                             " 31\n"));
}

/* The text is aligned by the arrow's direction; negative angles count from
** the full turn. A style without arrow still writes the text. */
TEST_F(OliLastenTest, PfeilTextAusrichtung)
{
    struct Fall {
        const char *name;
        double winkel;
        int code;
    };
    // The cases fix the sector edges. π/4 still counts as up (226), and just above 7π/4 counts as
    // right again (212). −π/2 behaves as 3π/2, giving 202.
    const Fall FAELLE[] = {
        {"nach rechts", 0.0, 212},
        {"nach oben", OLI_TEST_PI / 2, 226},
        {"Grenze 45 Grad", OLI_TEST_PI / 4, 226},
        {"nach links", OLI_TEST_PI, 209},
        {"nach unten", 3 * OLI_TEST_PI / 2, 202},
        {"minus 90 Grad", -OLI_TEST_PI / 2, 202},
        {"fast voll", 7 * OLI_TEST_PI / 4 + 0.01, 212},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        // Style 7 draws no arrow lines but still writes record 10. OliRecordZahlen drops the
        // record number, so index 4 is the alignment code after the two points.
        OliPfeilTxt(2, 2, f.winkel, 1.0, 0.2, 0.1, 7, 0.3, "F");
        std::vector<std::string> t = OliRecords(Grafik(), 10);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ((int)OliRecordZahlen(t[0])[4], f.code);
        EXPECT_TRUE(OliRecords(Grafik(), 1).empty());
    }
}

/* From the tail (1, 2) to the tip (3, 2). */
TEST_F(OliLastenTest, PfeilZwischenPunkten)
{
    // The tip comes first, then the tail: the output equals an arrow of angle 0 and length 2 with
    // its tip at (3, 2).
    OliPfeil2(3, 2, 1, 2, 0.2, 0.1, 0);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 1  3.000000 2.000000 1.000000 2.000000\n"
                             " 1  3.000000 2.000000 2.800000 1.950000\n"
                             " 1  3.000000 2.000000 2.800000 2.050000\n"
                             " 31\n"));
}

/* The head's base sits on the arc's end and it points along the tangent. */
TEST_F(OliLastenTest, Moment)
{
    OliMomentTxt(0, 0, 1.0, 0.0, OLI_TEST_PI / 2, 0.2, 0.1, 0, 0.3, "M");
    std::string g = Grafik();
    EXPECT_EQ(OliRecords(g, 30).size(), 2u);
    EXPECT_EQ(OliRecords(g, 31).size(), 2u);
    std::vector<std::string> l = OliRecords(g, 1);
    /* The arc's chords end at its end point (0, 1); the open head follows. */
    ASSERT_EQ(l.size(), 20u);
    std::vector<double> ende = OliRecordZahlen(l[16]);
    EXPECT_NEAR(ende[2], 0.0, 1e-9);
    EXPECT_NEAR(ende[3], 1.0, 1e-9);
    // The arrow's first line runs from its tip (−0.2, 1) to its base (0, 1). That is one head
    // length, 0.2, along the tangent (−1, 0) at the arc's end, so the head length doubles as the
    // arrow's length.
    std::vector<double> schaft = OliRecordZahlen(l[17]);
    EXPECT_NEAR(schaft[0], -0.2, 1e-9);
    EXPECT_NEAR(schaft[1], 1.0, 1e-9);
    EXPECT_NEAR(schaft[2], 0.0, 1e-9);
    EXPECT_NEAR(schaft[3], 1.0, 1e-9);
    std::vector<std::string> t = OliRecords(g, 10);
    ASSERT_EQ(t.size(), 1u);
    // The label sits at (0.1, 1.0) with code 209.
    std::vector<double> v = OliRecordZahlen(t[0]);
    EXPECT_NEAR(v[0], 0.1, 1e-9);
    EXPECT_NEAR(v[1], 1.0, 1e-9);
    EXPECT_EQ((int)v[4], 209);
}

/* L 1 with the y axis along the paper: tail at y + 1, head base at y + 0.15,
** label at y + 1.225. */
TEST_F(OliLastenTest, Vertikallast)
{
    // Head length and head width both come out as 0.15 for length 1: the head polygon has its tip
    // on (1, 1) and its base 0.075 to either side at y 1.15. The label has size 0.22 and code 210.
    OliVertikallast(1, 1, 1.0, "10 kN");
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 4 2\n"
                             " 38 0   0\n"
                             " 20  55\n"
                             " 1  1.000000 1.150000 1.000000 2.000000\n"
                             " 18 3 1.000000 1.000000 1.075000 1.150000 0.925000 1.150000 \n"
                             " 13 0.220000\n"
                             " 8 6\n"
                             " 14 0.000000 0\n"
                             " 10 1.000000 2.225000 1.000000 2.225000 210 \xAE" "10 kN\xAF\n"
                             " 31\n"));

    /* Against the paper the world offsets change sign: the same picture. */
    Block(0, 10, 10, 0);
    OliVertikallast(1, 1, 1.0, "10 kN");
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 4 2\n"
                             " 38 0   0\n"
                             " 20  55\n"
                             " 1  1.000000 0.850000 1.000000 0.000000\n"
                             " 18 3 1.000000 1.000000 0.925000 0.850000 1.075000 0.850000 \n"
                             " 13 0.220000\n"
                             " 8 6\n"
                             " 14 0.000000 0\n"
                             " 10 1.000000 -0.225000 1.000000 -0.225000 210 \xAE" "10 kN\xAF\n"
                             " 31\n"));
}

TEST_F(OliLastenTest, Horizontallast)
{
    // The same proportions apply along x: the arrow points left onto (1, 1) from its tail at x 2,
    // and the label sits at x 2.225 with code 226.
    OliHorizontallast(1, 1, 1.0, "H");
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 4 2\n"
                             " 38 0   0\n"
                             " 20  55\n"
                             " 1  1.150000 1.000000 2.000000 1.000000\n"
                             " 18 3 1.000000 1.000000 1.150000 1.075000 1.150000 0.925000 \n"
                             " 13 0.220000\n"
                             " 8 6\n"
                             " 14 0.000000 0\n"
                             " 10 2.225000 1.000000 2.225000 1.000000 226 \xAEH\xAF\n"
                             " 31\n"));
}

/* A line load as the system drawing draws it: 0.3 cm of paper gives 3
** arrows, each in its own state bracket with an empty text at its tail, and
** the label in a blank box over them. */
TEST_F(OliLastenTest, Linienlast)
{
    // Arguments are the two line ends, the arrow height 0.5, the text size 0.22 and the label.
    // Three arrows over 0.3 are 0.15 apart. Each head is 0.075 long (0.15 × 0.5) with a half width
    // of 0.0375, just as the head in Vertikallast is 0.15 × 1.
    Oli_LinienlastV(0, 0, 0.3, 0, 0.5, 0.22, "q=5");
    std::string pfeile;
    const char *X[3] = {"0.000000", "0.150000", "0.300000"};
    const char *XL[3] = {"-0.037500", "0.112500", "0.262500"};
    const char *XR[3] = {"0.037500", "0.187500", "0.337500"};
    for (int i = 0; i < 3; i++) {
        std::string x = X[i];
        pfeile += " 30\n 20  55\n";
        pfeile += " 1  " + x + " 0.075000 " + x + " 0.500000\n";
        pfeile += " 18 3 " + x + " 0.000000 " + XL[i] + " 0.075000 " + XR[i] + " 0.075000 \n";
        pfeile += " 13 0.220000\n 8 6\n 14 0.000000 0\n";
        // Each empty text sits 0.075 above its tail, at y 0.575, with code 202.
        pfeile += " 10 " + x + " 0.575000 " + x + " 0.575000 202 \xAE\xAF\n";
        pfeile += " 31\n";
    }
    // After the arrows come the base line and the top line at 0.5, then record 20 with 0 and
    // record 24 with the box around the label. The label itself sits at the middle (0.15, 0.25) of
    // the load.
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 4 2\n"
                             " 38 0   0\n"
                             " 20  55\n"
                             " 13 0.220000\n"
                             " 8 6\n" +
                                    pfeile +
                                    " 1  0.000000 0.000000 0.300000 0.000000\n"
                                    " 1  0.000000 0.500000 0.300000 0.500000\n"
                                    " 20  0\n"
                                    " 24  -0.097500 0.393000 0.397500 0.107000\n"
                                    " 14 0.000000 0\n"
                                    " 10 0.150000 0.250000 0.150000 0.250000 210 \xAEq=5\xAF\n"
                                    " 31\n"));
}

TEST_F(OliLastenTest, LinienlastPfeilanzahl)
{
    struct Fall {
        const char *name;
        double x2;
        double mx;
        size_t pfeile;
    };
    // The count follows the paper length, x extent times MX: 0.5 world units at MX 2 give the same
    // 6 arrows as 1 unit at MX 1. Drawn backwards over 1 cm, the load gets 3 arrows, not 6.
    const Fall FAELLE[] = {
        {"1 cm: k = 5", 1.0, 1.0, 6},
        {"0.3 cm: k = 1", 0.3, 1.0, 3},
        {"1 cm bei MX 2", 0.5, 2.0, 6},
        {"rueckwaerts", -1.0, 1.0, 3},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // Block resets the graphic each pass, so each count covers only this case's record 18
        // polygons, one per filled head.
        Block(-10, 0, 10, 10, f.mx, f.mx);
        Oli_LinienlastV(0, 0, f.x2, 0, 0.5, 0.22, "q");
        EXPECT_EQ(OliRecords(Grafik(), 18).size(), f.pfeile);
    }
    Leere();
    // An x extent of 1e-6 draws nothing, even with a y difference of 3, for both the line load and
    // the trapezoidal one.
    Oli_LinienlastV(1, 0, 1.000001, 3, 0.5, 0.22, "q");
    Oli_LastTrapezG(1, 0, 1.000001, 3, 0.5, 1, 0.22, "q");
    EXPECT_EQ(Grafik(), "");
}

/* q1 = 1, q2 = 2 over 0.8 cm: n = 4, five arrows of 1, 1.25, 1.5, 1.75 and 2,
** the label at the height (y1 + y2 + 2.25) / 2. */
TEST_F(OliLastenTest, TrapezlastVertikal)
{
    // Each shaft runs from its head base, at 0.15 times its length, up to the full length. The
    // five shafts come first, then the base line, then the slanted top line from (0, 1) to (0.8,
    // 2).
    Oli_LastTrapezG(0, 0, 0.8, 0, 1.0, 2.0, 0.22, "q");
    std::string g = Grafik();
    std::vector<std::string> l = OliRecords(g, 1);
    ASSERT_EQ(l.size(), 7u);
    const double Q[5] = {1.0, 1.25, 1.5, 1.75, 2.0};
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        std::vector<double> v = OliRecordZahlen(l[i]);
        EXPECT_NEAR(v[0], 0.2 * i, 1e-9);
        EXPECT_NEAR(v[1], 0.15 * Q[i], 1e-9);
        EXPECT_NEAR(v[3], Q[i], 1e-9);
    }
    EXPECT_EQ(l[5], " 1  0.000000 0.000000 0.800000 0.000000");
    EXPECT_EQ(l[6], " 1  0.000000 1.000000 0.800000 2.000000");
    // (0 + 0 + 2.25) / 2 = 1.125 gives the label height, at mid span x 0.4.
    EXPECT_EQ(OliRecords(g, 10),
              std::vector<std::string>{" 10 0.400000 1.125000 0.400000 1.125000 210 \xAEq\xAF"});
    /* One bracket for the load and one per arrow. */
    EXPECT_EQ(OliRecords(g, 30).size(), 6u);

    /* Against the paper both lengths change sign. */
    Block(0, 10, 10, 0);
    // A fresh graphic again after Block; the top line's heights become −1 and −2.
    Oli_LastTrapezG(0, 0, 0.8, 0, 1.0, 2.0, 0.22, "q");
    l = OliRecords(Grafik(), 1);
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[6], " 1  0.000000 -1.000000 0.800000 -2.000000");
}

/* Along 1000 world units: six arrows 200 apart, every y drawn negated. */
TEST_F(OliLastenTest, TrapezlastSchraeg)
{
    // Arguments are the two line ends and the loads q1 and q2. The arrows use open heads drawn
    // from the base point. Each head is 17.5 high at load 50 and spreads 20 to either side, a
    // tenth of the 200 spacing.
    Oli_LastTrapezW(0, -100, 1000, -100, 50, 50);
    std::string soll = " 1  0.000000 100.000000 1000.000000 100.000000\n"
                       " 1  0.000000 150.000000 1000.000000 150.000000\n";
    for (int i = 0; i <= 5; i++) {
        char z[400];
        snprintf(z, sizeof z,
                 " 30\n"
                 " 1  %d.000000 100.000000 %d.000000 150.000000\n"
                 " 1  %d.000000 100.000000 %d.000000 117.500000\n"
                 " 1  %d.000000 100.000000 %d.000000 117.500000\n"
                 " 31\n",
                 200 * i, 200 * i, 200 * i, 200 * i - 20, 200 * i, 200 * i + 20);
        soll += z;
    }
    EXPECT_TRUE(GleicherText(Grafik(), soll));

    /* Lengths from q1 to q2. */
    Leere();
    // With q2 = 100 the top line rises from 150 to 200, and the six tails step by 10 from 150. The
    // index 2 + 3i picks each shaft, skipping the two lines and the three lines of each earlier
    // arrow.
    Oli_LastTrapezW(0, -100, 1000, -100, 50, 100);
    std::vector<std::string> l = OliRecords(Grafik(), 1);
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(l[1], " 1  0.000000 150.000000 1000.000000 200.000000");
    for (int i = 0; i <= 5; i++)
        EXPECT_NEAR(OliRecordZahlen(l[2 + 3 * i])[3], 150 + 10 * i, 1e-9);
}

/* Shorter than one interval: one interval over the whole line, no division
** by zero. */
TEST_F(OliLastenTest, TrapezlastSchraegKurz)
{
    // 100 units is below the 200 spacing, so arrows stand only at both ends: 2 lines plus 2 × 3.
    // The head half width drops to 10, a tenth of the 100 span.
    Oli_LastTrapezW(0, -100, 100, -100, 50, 50);
    std::string g = Grafik();
    EXPECT_EQ(g.find("nan"), std::string::npos);
    EXPECT_EQ(g.find("inf"), std::string::npos);
    std::vector<std::string> l = OliRecords(g, 1);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[2], " 1  0.000000 100.000000 0.000000 150.000000");
    EXPECT_EQ(l[5], " 1  100.000000 100.000000 100.000000 150.000000");
    EXPECT_EQ(l[6], " 1  100.000000 100.000000 90.000000 117.500000");

    Leere();
    // A line of zero length with equal loads must not produce NaN either.
    Oli_LastTrapezW(5, 5, 5, 5, 1, 1);
    EXPECT_EQ(Grafik().find("nan"), std::string::npos);
}

TEST_F(OliLastenTest, ZustandBleibt)
{
    // The check below expects OLIALPHA to read 0.3 after this Block call. Every load function must
    // leave OLIALPHA and OLIALPHATEXT as they were and close each bracket it opens.
    Block(0, 0, 10, 10, 1, 1, 0.3);
    OLIALPHATEXT = 0.4;
    OliPfeil(1, 1, 0.5, 1, 0.2, 0.1, 2);
    OliPfeilTxt(1, 1, 0.5, 1, 0.2, 0.1, 2, 0.3, "a");
    OliMomentTxt(1, 1, 1, 0, 1, 0.2, 0.1, 1, 0.3, "M");
    OliVertikallast(1, 1, 1, "a");
    OliHorizontallast(1, 1, 1, "a");
    Oli_LinienlastV(0, 0, 1, 0, 1, 0.22, "a");
    Oli_LastTrapezG(0, 0, 1, 0, 1, 2, 0.22, "a");
    Oli_LastTrapezW(0, 0, 500, 100, 10, 20);
    EXPECT_EQ(OLIALPHA, 0.3);
    EXPECT_EQ(OLIALPHATEXT, 0.4);
    std::string g = Grafik();
    // The eight calls yield more than eight brackets, and each 30 has its matching 31.
    EXPECT_GT(OliRecords(g, 30).size(), 8u);
    EXPECT_EQ(OliRecords(g, 30).size(), OliRecords(g, 31).size());
}
