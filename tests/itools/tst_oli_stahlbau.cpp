/* tst_oli_stahlbau.cpp -- screws in their views, weld seams with the plan's
** hatch, text flags and weld labels. */
#include "oli_symbol_hilfe.h"

#include "oli_stahlbau.h"

class OliStahlbauTest : public OliGrafikTest {
protected:
    void SetUp() override
    {
        OliGrafikTest::SetUp();
        Block(0, 0, 10, 10);
    }
};

/* d 20: hexagon corners 10 above and below the centre and 8.66 either side,
** centre cross of 16 either side. */
TEST_F(OliStahlbauTest, SchraubeSechskant)
{
    OLI_Screw(nullptr, 2, 20, 0, 0, 0);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 6 0.020000\n"
                             " 20  43\n"
                             " 18 6 8.660000 -5.000000 0.000000 -10.000000 -8.660000 -5.000000 "
                             "-8.660000 5.000000 0.000000 10.000000 8.660000 5.000000 \n"
                             " 6 0.015000\n"
                             " 38 0   0\n"
                             " 1  -16.000000 0.000000 16.000000 0.000000\n"
                             " 1  0.000000 -16.000000 0.000000 16.000000\n"
                             " 31\n"));

    /* Type 3 adds the inner hexagon of half the size. */
    Leere();
    OLI_Screw(nullptr, 3, 20, 0, 0, 0);
    std::vector<std::string> f = OliRecords(Grafik(), 18);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1], " 18 6 4.330000 -2.500000 0.000000 -5.000000 -4.330000 -2.500000 "
                    "-4.330000 2.500000 0.000000 5.000000 4.330000 2.500000 ");
    EXPECT_EQ(OliRecords(Grafik(), 20), (std::vector<std::string>{" 20  43", " 20  1"}));
}

/* d 20 at (100, 0): washer from x 96 to 100 and y -14 to 14, bands from x 86
** to 96, axis from 66 to 116. */
TEST_F(OliStahlbauTest, SchraubeSeitenansicht)
{
    OLI_Screw(nullptr, 0, 20, 100, 0, 999);
    EXPECT_TRUE(GleicherText(
        Grafik(),
        " 30\n"
        " 6 0.020000\n"
        " 20  1\n"
        " 18 4 96.000000 -14.000000 100.000000 -14.000000 100.000000 14.000000 96.000000 14.000000 \n"
        " 20  19\n"
        " 18 4 86.000000 -10.000000 96.000000 -10.000000 96.000000 -5.000000 86.000000 -5.000000 \n"
        " 20  11\n"
        " 18 4 86.000000 -5.000000 96.000000 -5.000000 96.000000 5.000000 86.000000 5.000000 \n"
        " 20  1\n"
        " 18 4 86.000000 5.000000 96.000000 5.000000 96.000000 10.000000 86.000000 10.000000 \n"
        " 6 0.015000\n"
        " 38 4 0.28 0.05 0.04 0.05 0\n"
        " 1  66.000000 0.000000 116.000000 0.000000\n"
        " 31\n"));

    /* Type 1 to the right with its end piece; against the paper the outer
    ** bands swap their fill styles. */
    Block(0, 10, 10, 0);
    OLI_Screw(nullptr, 1, 20, 0, 0, 0);
    std::string g = Grafik();
    std::vector<std::string> f = OliRecords(g, 18);
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0], " 18 4 0.000000 -14.000000 4.000000 -14.000000 4.000000 14.000000 0.000000 14.000000 ");
    EXPECT_EQ(f[4], " 18 4 14.000000 -6.800000 19.000000 -6.800000 19.000000 6.800000 14.000000 6.800000 ");
    EXPECT_EQ(OliRecords(g, 20),
              (std::vector<std::string>{" 20  1", " 20  1", " 20  11", " 20  19", " 20  20"}));
    EXPECT_EQ(OliRecords(g, 1), std::vector<std::string>{" 1  -16.000000 0.000000 34.000000 0.000000"});
}

TEST_F(OliStahlbauTest, SchraubeVereinfacht)
{
    /* Side view with the hook at the end, xe = x + L + D. */
    OLI_Screw(nullptr, 4, 20, 0, 0, 50);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 6 0.020000\n"
                             " 6 0.035000\n"
                             " 38 0   0\n"
                             " 1  -10.000000 0.000000 60.000000 0.000000\n"
                             " 1  -5.000000 -5.000000 -5.000000 5.000000\n"
                             " 1  55.000000 -5.000000 55.000000 5.000000\n"
                             " 1  55.000000 5.000000 60.000000 10.000000\n"
                             " 1  60.000000 10.000000 62.400000 7.600000\n"
                             " 31\n"));
    Leere();
    OLI_Screw(nullptr, 5, 20, 0, 0, 50);
    EXPECT_EQ(OliRecords(Grafik(), 1).size(), 3u);

    /* End view: cross, a disc of 0.2 d and, for type 6, the stroke. */
    Leere();
    OLI_Screw(nullptr, 6, 20, 0, 0, 0);
    std::string g = Grafik();
    EXPECT_EQ(OliRecords(g, 1),
              (std::vector<std::string>{" 1  0.000000 -12.000000 0.000000 12.000000",
                                        " 1  -12.000000 0.000000 12.000000 0.000000",
                                        " 1  0.000000 0.000000 8.520000 8.520000",
                                        " 1  8.520000 8.520000 10.920000 4.920000"}));
    EXPECT_EQ(OliRecords(g, 20), std::vector<std::string>{" 20  64"});
    ASSERT_EQ(OliRecords(g, 18).size(), 1u);
    EXPECT_EQ(OliRecords(g, 18)[0].compare(0, 24, " 18 32 2.000000 0.000000"), 0);

    Block(0, 10, 10, 0);
    OLI_Screw(nullptr, 6, 20, 0, 0, 0);
    EXPECT_EQ(OliRecords(Grafik(), 1)[3], " 1  8.520000 -8.520000 10.920000 -4.920000");
}

TEST_F(OliStahlbauTest, SchraubeUnbekannt)
{
    OLI_Screw(nullptr, 8, 20, 0, 0, 0);
    EXPECT_TRUE(GleicherText(Grafik(), " 30\n 6 0.020000\n 31\n"));
}

/* A seam of thickness 2 along (0, 0)-(10, 0): the strip is filled in the
** print list only; the plan gets six hatch strokes 2 apart. */
TEST_F(OliStahlbauTest, Schweissnaht)
{
    const std::string soll = " 30\n"
                             " 6 0.000000\n"
                             " 38 2 0.01 0.55 0\n"
                             " 20  45\n"
                             " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 2.000000 0.000000 2.000000 \n"
                             " 31\n";
    Oli_Schweissnaht(0, 0, 10, 0, 2, 1);
    EXPECT_TRUE(GleicherText(Grafik(), soll));

    Leere();
    PlanOffen();
    SetzePenPlan(4);
    Oli_Schweissnaht(0, 0, 10, 0, 2, 1);
    EXPECT_TRUE(GleicherText(Grafik(), soll));
    const char *ende[6] = {"-1.994041", "0.005959", "2.005959", "4.005959", "6.005959", "8.005959"};
    std::string planSoll;
    for (int k = 0; k < 6; k++) {
        char z[200];
        snprintf(z, sizeof z,
                 "-line @%d ( @%d %d.000000 0.000000 ) #%d 0 0 1 0.0\n-point @%d %s 1.994041\n",
                 k + 1, 2 * k + 1, 2 * k, 2 * k + 2, 2 * k + 2, ende[k]);
        planSoll += z;
    }
    EXPECT_TRUE(GleicherText(Plan(), planSoll));
    EXPECT_EQ(PEN, 4);
}

TEST_F(OliStahlbauTest, SchweissnahtSeiten)
{
    struct Fall {
        const char *name;
        int typ;
        const char *streifen;
    };
    /* The edge (0, 0)-(10, 0), thickness 2. */
    const Fall FAELLE[] = {
        {"Typ 0", 0, " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 -2.000000 0.000000 -2.000000 "},
        {"Typ 2", 2, " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 -2.000000 0.000000 -2.000000 "},
        {"Typ 3", 3, " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 2.000000 0.000000 2.000000 "},
        {"ohne Breite", 9, " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 0.000000 0.000000 0.000000 "},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        Oli_Schweissnaht(0, 0, 10, 0, 2, f.typ);
        EXPECT_EQ(OliRecords(Grafik(), 18), std::vector<std::string>{f.streifen});
    }
}

/* A seam without width has no hatch step: with a plan open it must end
** without strokes. */
TEST_F(OliStahlbauTest, SchweissnahtOhneBreiteMitPlan)
{
    PlanOffen();
    Oli_Schweissnaht(0, 0, 10, 0, 2, 9);
    Oli_Schweissnaht(0, 0, 10, 0, 0, 1);
    EXPECT_EQ(Plan(), "");
}

/* Three characters and two blanks: a flag line of 4 x size; the leader goes
** to the nearer end. */
TEST_F(OliStahlbauTest, Textfahne)
{
    OliTextFahne(0, 0, 1, 1, 0.2, "%s  ", "abc");
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 4 1\n"
                             " 38 0   0\n"
                             " 1  0.000000 0.000000 1.000000 1.000000\n"
                             " 1  1.000000 1.000000 1.800000 1.000000\n"
                             " 14 0.000000 0\n"
                             " 10 1.120000 1.040000 1.120000 1.040000 225 \xAE" "abc\xAF\n"
                             " 31\n"));

    /* The point right of the far end: leader to the far end, text ending
    ** 0.6 size before it. */
    Leere();
    OliTextFahne(3, 0, 1, 1, 0.2, "abc");
    EXPECT_EQ(OliRecords(Grafik(), 1)[0], " 1  3.000000 0.000000 1.800000 1.000000");
    EXPECT_EQ(OliRecords(Grafik(), 10),
              std::vector<std::string>{" 10 1.680000 1.040000 1.680000 1.040000 228 \xAE" "abc\xAF"});

    /* Mirrored texts stand below the line. */
    Block(0, 10, 10, 0);
    OliTextFahne(0, 0, 1, 1, 0.2, "abc");
    std::vector<double> v = OliRecordZahlen(OliRecords(Grafik(), 10)[0]);
    EXPECT_NEAR(v[1], 0.96, 1e-9);
}

/* Plan attributes chosen by the flag come back afterwards. */
TEST_F(OliStahlbauTest, TextfahnePlanAttribute)
{
    PlanOffen();
    SetzePenPlan(3);
    SetzeFontPlan(1);
    SetzeMusterPlan(2);
    OliTextFahne(0, 0, 1, 1, 0.2, "x");
    EXPECT_EQ(PEN, 3);
    EXPECT_EQ(FONT, 1);
    EXPECT_EQ(MUSTER, 2);
    EXPECT_NE(Plan().find("-text / 1 2 4 2 1 7 "), std::string::npos) << Cp850Utf8(Plan());
}

TEST_F(OliStahlbauTest, Schweissnahtbeschriftung)
{
    OliSchweissnahtBeschriftung(0, 0, 1, 1, 0, 0.2, "a%d", 4);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 4 1\n"
                             " 38 0   0\n"
                             " 13 0.200000\n"
                             " 1  0.000000 0.000000 1.000000 1.000000\n"
                             " 1  1.000000 1.000000 1.656000 1.000000\n"
                             " 14 0.000000 0\n"
                             " 10 1.020000 1.040000 1.020000 1.040000 225 \xAE" "a4\xAF\n"
                             " 20  1\n"
                             " 18 3 1.384000 1.040000 1.584000 1.040000 1.384000 1.240000 \n"
                             " 4 2\n"
                             " 1  1.384000 1.040000 1.584000 1.040000\n"
                             " 1  1.584000 1.040000 1.384000 1.240000\n"
                             " 1  1.384000 1.040000 1.384000 1.240000\n"
                             " 31\n"));

    /* Another kind: leader, flag line and text, no triangle. */
    Leere();
    OliSchweissnahtBeschriftung(0, 0, 1, 1, 1, 0.2, "a4");
    std::string g = Grafik();
    EXPECT_EQ(OliRecords(g, 1).size(), 2u);
    EXPECT_TRUE(OliRecords(g, 18).empty());
    EXPECT_EQ(OliRecordTexte(g, 10), std::vector<std::string>{"a4"});
}

TEST_F(OliStahlbauTest, ZustandBleibt)
{
    Block(0, 0, 10, 10, 1, 1, 0.3);
    OLIALPHATEXT = 0.4;
    for (unsigned int t = 0; t <= 8; t++)
        OLI_Screw(nullptr, t, 20, 0, 0, 10);
    Oli_Schweissnaht(0, 0, 10, 3, 2, 0);
    OliTextFahne(0, 0, 1, 1, 0.2, "x");
    OliSchweissnahtBeschriftung(0, 0, 1, 1, 0, 0.2, "x");
    EXPECT_EQ(OLIALPHA, 0.3);
    EXPECT_EQ(OLIALPHATEXT, 0.4);
    std::string g = Grafik();
    EXPECT_EQ(OliRecords(g, 30).size(), 12u);
    EXPECT_EQ(OliRecords(g, 31).size(), 12u);
}
