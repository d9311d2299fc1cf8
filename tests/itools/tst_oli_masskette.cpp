/* tst_oli_masskette.cpp -- dimension lines in m, cm and mm, text positions and
** their alternation, end marks, sorted and projected chains, the polygon chain
** and the reinforcement dimension. */
#include "oli_symbol_hilfe.h"

#include <math.h>

#include "oli_masskette.h"
#include "ptrarray.h"
#include "zamalloc.h"

class OliMassketteTest : public OliGrafikTest {
protected:
    PtrArray kette{};

    void SetUp() override
    {
        OliGrafikTest::SetUp();
        Block(0, 0, 10, 10);
    }

    void TearDown() override
    {
        for (int i = 0; i < PtrArrayLength(&kette); i++)
            free(GetPtrArrayElement(&kette, i));
        FreePtrArray(&kette);
        OliGrafikTest::TearDown();
    }

    void Punkte(std::initializer_list<std::pair<double, double>> p)
    {
        for (const auto &q : p)
            ASSERT_EQ(Add_Point_to_Sorted_Masskette(&kette, q.first, q.second), 1);
    }
};

/* 2.345 m in a block whose axes run with the paper: dimension line running on
** by size beyond both points, extension lines 4 size left and 2 size right,
** ticks of 1.2 sqrt 2 size, the text 1.6 size left of the middle and the
** raised 5 at the end of "2.34". */
TEST_F(OliMassketteTest, MeterMitHalbemZentimeter)
{
    EXPECT_EQ(OliMasskette(0, 0, 2.345, 0, 0.1), 0.0);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 4 1\n"
                             " 38 0   0\n"
                             " 1  -0.100000 0.000000 2.445000 0.000000\n"
                             " 1  0.000000 0.400000 0.000000 -0.200000\n"
                             " 1  2.345000 0.400000 2.345000 -0.200000\n"
                             " 1  -0.060000 -0.060000 0.060000 0.060000\n"
                             " 1  2.285000 -0.060000 2.405000 0.060000\n"
                             " 13 0.210000\n"
                             " 8 6\n"
                             " 14 0.000000 0\n"
                             " 10 1.172500 0.160000 1.172500 0.160000 210 \xAE" "2.34\xAF\n"
                             " 13 0.157500\n"
                             " 14 0.000000 0\n"
                             " 3 1.508500 0.212500 \xAE" "5\xAF\n"
                             " 31\n"));
}

/* With the y axis against the paper the texts are turned by 180 degrees, the
** ticks mirrored and the exponent stands on the other side of the text. */
TEST_F(OliMassketteTest, GespiegelterBlock)
{
    Block(0, 10, 10, 0);
    OliMasskette(0, 0, 2.345, 0, 0.1);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 4 1\n"
                             " 38 0   0\n"
                             " 1  -0.100000 0.000000 2.445000 0.000000\n"
                             " 1  0.000000 0.400000 0.000000 -0.200000\n"
                             " 1  2.345000 0.400000 2.345000 -0.200000\n"
                             " 1  -0.060000 0.060000 0.060000 -0.060000\n"
                             " 1  2.285000 0.060000 2.405000 -0.060000\n"
                             " 13 0.210000\n"
                             " 8 6\n"
                             " 14 -180.000000 0\n"
                             " 10 1.172500 0.160000 1.172500 0.160000 210 \xAE" "2.34\xAF\n"
                             " 13 0.157500\n"
                             " 14 -180.000000 0\n"
                             " 3 0.836500 0.212500 \xAE" "5\xAF\n"
                             " 31\n"));
}

/* With a plan open the dimension draws with pen 1 and line type 0 and writes
** its text in font 2; the plan attributes come back afterwards. */
TEST_F(OliMassketteTest, PlanAttribute)
{
    PlanOffen();
    SetzePenPlan(5);
    SetzeLinetypePlan(3);
    SetzeFontPlan(7);
    OliMasskette(0, 0, 2, 0, 0.1);
    std::string p = Plan();
    const std::string linie = "-line @1 ( @1 -0.100000 0.000000 ) #2 1 0 1 0.0\n";
    EXPECT_EQ(p.compare(0, linie.size(), linie), 0) << Cp850Utf8(p);
    EXPECT_NE(p.find("-text / 1 5 2 2 1 5 1.000000 0.160000 "), std::string::npos)
        << Cp850Utf8(p);
    EXPECT_EQ(PEN, 5);
    EXPECT_EQ(LINETYPE, 3);
    EXPECT_EQ(FONT, 7);
}

TEST_F(OliMassketteTest, MeterTexte)
{
    struct Fall {
        const char *name;
        double laenge;
        const char *text;
        const char *exponent; /* nullptr: no exponent record */
    };
    const Fall FAELLE[] = {
        {"85 mit 5", 0.853, "85", "5"},
        {"86 aufgerundet", 0.858, "86", nullptr},
        {"85 abgerundet", 0.851, "85", nullptr},
        {"2.34 mit 5", 2.345, "2.34", "5"},
        {"2.35 aufgerundet", 2.348, "2.35", nullptr},
        {"2.34 abgerundet", 2.342, "2.34", nullptr},
        {"genau 1 m", 1.0, "1.00", nullptr},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        OliMasskette(1, 1, 1 + f.laenge, 1, 0.1);
        std::string g = Grafik();
        EXPECT_EQ(OliRecordTexte(g, 10), std::vector<std::string>{f.text});
        if (f.exponent)
            EXPECT_EQ(OliRecordTexte(g, 3), std::vector<std::string>{f.exponent});
        else
            EXPECT_TRUE(OliRecordTexte(g, 3).empty());
    }
}

/* Too short a segment writes nothing and leaves the drawing state alone: no
** saved state waits for its restore, the rotation stays. */
TEST_F(OliMassketteTest, ZuKurzSchreibtNichtsUndLaesstZustand)
{
    Block(0, 0, 10, 10, 1, 1, 0.3);
    OLIALPHATEXT = 0.7;
    ALPHA_OLD = 5.0;
    EXPECT_EQ(OliMasskette(1, 1, 1.009, 1, 0.1), 0.0);
    EXPECT_EQ(OliMassketteCharExp(1, 1, 1.004, 1, 0.1, "x", "", 0.0, 0), 0.0);
    EXPECT_EQ(OliMasskette_mm(1, 1, 1.004, 1, 0.1, 0), 0.0);
    EXPECT_EQ(Grafik(), "");
    EXPECT_EQ(OLIALPHA, 0.3);
    EXPECT_EQ(OLIALPHATEXT, 0.7);
    EXPECT_EQ(ALPHA_OLD, 5.0);
}

/* In a turned drawing the dimension is drawn on paper and the rotation and
** text direction are the same afterwards. */
TEST_F(OliMassketteTest, GedrehteZeichnung)
{
    Block(0, 0, 10, 10, 1, 1, 0.5);
    OLIALPHATEXT = 0.25;
    OliMasskette(1, 0, 3, 0, 0.1);
    EXPECT_EQ(OLIALPHA, 0.5);
    EXPECT_EQ(OLIALPHATEXT, 0.25);
    std::vector<std::string> linien = OliRecords(Grafik(), 1);
    ASSERT_FALSE(linien.empty());
    std::vector<double> v = OliRecordZahlen(linien[0]);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0], 0.789824, 1e-6);
    EXPECT_NEAR(v[1], -0.431483, 1e-6);
    EXPECT_NEAR(v[2], 2.720506, 1e-6);
    EXPECT_NEAR(v[3], -1.486219, 1e-6);
    /* Text along the paper direction of the segment: -0.5 rad. */
    std::vector<std::string> w = OliRecords(Grafik(), 14);
    ASSERT_FALSE(w.empty());
    EXPECT_NEAR(OliRecordZahlen(w[0])[0], -0.5 * 180 / OLI_TEST_PI, 1e-5);
}

TEST_F(OliMassketteTest, ZentimeterTexte)
{
    struct Fall {
        const char *name;
        double laenge;
        double einheit;
        const char *text;
        const char *exponent;
    };
    const Fall FAELLE[] = {
        {"halber Zentimeter", 2.343, 0.01, "2.34", "5"},
        {"Zehntel", 2.343, -0.01, "2.34", "3"},
        {"ohne Exponent", 0.452, 0.01, "45", nullptr},
        {"Zehntel null", 0.45, -0.01, "45", "0"},
        {"aufgerundet", 2.348, 0.01, "2.35", nullptr},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        OliMasskette_cm(1, 1, 1 + f.laenge, 1, 0.1, f.einheit, 0);
        std::string g = Grafik();
        EXPECT_EQ(OliRecordTexte(g, 10), std::vector<std::string>{f.text});
        if (f.exponent)
            EXPECT_EQ(OliRecordTexte(g, 3), std::vector<std::string>{f.exponent});
        else
            EXPECT_TRUE(OliRecordTexte(g, 3).empty());
    }
    Leere();
    EXPECT_EQ(OliMasskette_cm(1, 1, 3, 1, 0.1, 5e-6, 0), 0.0);
    EXPECT_EQ(OliMasskette_cm(1, 1, 3, 1, 0.1, -5e-6, 0), 0.0);
    EXPECT_EQ(Grafik(), "");
}

TEST_F(OliMassketteTest, MillimeterTexte)
{
    Block(0, 0, 500, 500);
    OliMasskette_mm(0, 0, 123.4, 0, 1, 0);
    EXPECT_EQ(OliRecordTexte(Grafik(), 10), std::vector<std::string>{"123"});
    EXPECT_EQ(OliRecordTexte(Grafik(), 3), std::vector<std::string>{"4"});
    /* No tenths: a single blank, still written as a text record. */
    Leere();
    OliMasskette_mm(0, 0, 123.02, 0, 1, 0);
    EXPECT_EQ(OliRecordTexte(Grafik(), 10), std::vector<std::string>{"123"});
    EXPECT_EQ(OliRecordTexte(Grafik(), 3), std::vector<std::string>{" "});
}

/* 3 mm with size 2 needs 4 mm for its text: position -2 puts it before the
** first point, 2 behind the second; 10 mm has room and is centred. */
TEST_F(OliMassketteTest, TextPositionen)
{
    struct Fall {
        const char *name;
        double laenge;
        int position;
        const char *rec10;
    };
    const Fall FAELLE[] = {
        {"-2 passt nicht", 3, -2, " 10 -2.000000 3.200000 -2.000000 3.200000 210 \xAE" "3\xAF"},
        {"2 passt nicht", 3, 2, " 10 5.000000 3.200000 5.000000 3.200000 210 \xAE" "3\xAF"},
        {"-2 passt", 10, -2, " 10 5.000000 3.200000 5.000000 3.200000 210 \xAE" "10\xAF"},
        {"-1 immer davor", 10, -1, " 10 -4.000000 3.200000 -4.000000 3.200000 210 \xAE" "10\xAF"},
        {"1 immer dahinter", 10, 1, " 10 14.000000 3.200000 14.000000 3.200000 210 \xAE" "10\xAF"},
    };
    Block(0, 0, 100, 100);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        EXPECT_EQ(OliMasskette_mm(0, 0, f.laenge, 0, 2, f.position), 0.0);
        EXPECT_EQ(OliRecords(Grafik(), 10), std::vector<std::string>{f.rec10});
    }
    /* The blank exponent stands raised at the end of the text. */
    Leere();
    OliMasskette_mm(0, 0, 3, 0, 2, -2);
    EXPECT_EQ(OliRecords(Grafik(), 3),
              std::vector<std::string>{" 3 -0.320000 4.250000 \xAE \xAF"});
}

/* Texts that do not fit stand near (5.6 size) and far (8.0 size) in turn; a
** text that fits starts the run again. */
TEST_F(OliMassketteTest, WechselndeTexte)
{
    EXPECT_EQ(OliMasskette(0, 0, 0.05, 0, 0.1), 2.0);
    EXPECT_EQ(OliMasskette(0.05, 0, 0.1, 0, 0.1), 3.2);
    EXPECT_EQ(OliMasskette(0.1, 0, 0.15, 0, 0.1), 2.0);
    EXPECT_EQ(OliMasskette(0.15, 0, 5, 0, 0.1), 0.0);
    EXPECT_EQ(OliMasskette(5, 0, 5.05, 0, 0.1), 2.0);
    std::vector<std::string> t = OliRecords(Grafik(), 10);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0], " 10 0.025000 0.560000 0.025000 0.560000 210 \xAE" "5\xAF");
    EXPECT_EQ(t[1], " 10 0.075000 0.800000 0.075000 0.800000 210 \xAE" "5\xAF");
    EXPECT_EQ(t[2], " 10 0.125000 0.560000 0.125000 0.560000 210 \xAE" "5\xAF");
    EXPECT_EQ(t[4], " 10 5.025000 0.560000 5.025000 0.560000 210 \xAE" "5\xAF");
    /* A block start begins near again. */
    Block(0, 0, 10, 10);
    UP = 1;
    Block(0, 0, 10, 10);
    EXPECT_EQ(OliMasskette(0, 0, 0.05, 0, 0.1), 2.0);
    /* The mm dimension passes its needed length on with position 0. */
    Block(0, 0, 100, 100);
    EXPECT_EQ(OliMasskette_mm(0, 0, 3, 0, 2, 0), 2.0);
}

TEST_F(OliMassketteTest, Endzeichen)
{
    OliMassketteMode(3);
    OliMasskette(0, 0, 2, 0, 0.1);
    /* Neither extension lines nor ticks: the dimension line alone. */
    EXPECT_EQ(OliRecords(Grafik(), 1),
              std::vector<std::string>{" 1  -0.100000 0.000000 2.100000 0.000000"});

    Leere();
    OliMassketteMode(1);
    OliMasskette(0, 0, 2, 0, 0.1);
    EXPECT_EQ(OliRecords(Grafik(), 1),
              (std::vector<std::string>{" 1  -0.100000 0.000000 2.100000 0.000000",
                                        " 1  2.000000 0.400000 2.000000 -0.200000",
                                        " 1  1.940000 -0.060000 2.060000 0.060000"}));

    /* Dots of 0.075 cm instead of ticks, filled and outlined. */
    Leere();
    OliMassketteMode(8);
    OliMasskette(0, 0, 2, 0, 0.1);
    std::string g = Grafik();
    EXPECT_NE(g.find(" 20  0\n"), std::string::npos);
    std::vector<std::string> kreise = OliRecords(g, 18);
    ASSERT_EQ(kreise.size(), 2u);
    EXPECT_EQ(kreise[0].compare(0, 30, " 18 32 0.037500 0.000000 0.036"), 0) << kreise[0];
    EXPECT_EQ(kreise[1].compare(0, 30, " 18 32 2.037500 0.000000 2.036"), 0) << kreise[1];
    EXPECT_EQ(g.find(" 1  -0.060000"), std::string::npos);

    /* The mode stays over a new block. */
    Block(0, 0, 10, 10);
    EXPECT_EQ(MASSKETTE_MODE, 8);
}

/* A horizontal chain: points closer than 1e-5 in x have no segment between
** them, every segment lies at the level, larger x first (so the texts stand
** below the level, left of the direction). */
TEST_F(OliMassketteTest, SortierteKetteHorizontal)
{
    Punkte({{0, 1}, {3, 2}, {1, 5}, {1.000004, 7}});
    EXPECT_EQ(Plot_Sorted_Masskette(&kette, nullptr, 0, 0.5, 0.1, 0.0, 0), 0.0);
    std::string g = Grafik();
    EXPECT_EQ(OliRecordTexte(g, 10), (std::vector<std::string>{"2.00", "1.00"}));
    std::vector<std::string> t = OliRecords(g, 10);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], " 10 2.000002 0.340000 2.000002 0.340000 210 \xAE" "2.00\xAF");
    EXPECT_EQ(t[1], " 10 0.500000 0.340000 0.500000 0.340000 210 \xAE" "1.00\xAF");
    /* Consumed: the points released and the array emptied. */
    EXPECT_EQ(PtrArrayLength(&kette), 0);
    EXPECT_EQ(PtrArraySize(&kette), 0);
}

TEST_F(OliMassketteTest, SortierteKetteArten)
{
    struct Fall {
        const char *name;
        int typ;
        std::vector<std::string> texte; /* centres of the texts in order */
    };
    /* The points (1, 0), (2, 3), (0, 1.5) at the level 4. */
    const Fall FAELLE[] = {
        {"horizontal", 0, {" 10 1.500000 3.840000", " 10 0.500000 3.840000"}},
        {"vertikal", 1, {" 10 4.160000 2.250000", " 10 4.160000 0.750000"}},
        {"horizontal gespiegelt", 2, {" 10 0.500000 4.160000", " 10 1.500000 4.160000"}},
        {"vertikal gespiegelt", 3, {" 10 3.840000 0.750000", " 10 3.840000 2.250000"}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        Punkte({{1, 0}, {2, 3}, {0, 1.5}});
        Plot_Sorted_Masskette(&kette, "", f.typ, 4.0, 0.1, 0.0, 0);
        std::vector<std::string> t = OliRecords(Grafik(), 10);
        ASSERT_EQ(t.size(), f.texte.size());
        for (size_t i = 0; i < t.size(); i++)
            EXPECT_EQ(t[i].substr(0, f.texte[i].size()), f.texte[i]);
        EXPECT_EQ(PtrArrayLength(&kette), 0);
    }
}

TEST_F(OliMassketteTest, SortierteKetteUngueltig)
{
    EXPECT_EQ(Plot_Sorted_Masskette(nullptr, nullptr, 0, 0, 0.1, 0, 0), 0.0);
    Punkte({{1, 0}});
    EXPECT_EQ(Plot_Sorted_Masskette(&kette, nullptr, 0, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(PtrArrayLength(&kette), 1);
    /* A bad type leaves the chain as it was, unsorted. */
    Punkte({{5, 0}});
    void *a = GetPtrArrayElement(&kette, 0);
    void *b = GetPtrArrayElement(&kette, 1);
    EXPECT_EQ(Plot_Sorted_Masskette(&kette, nullptr, 4, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Plot_Sorted_Masskette(&kette, nullptr, -1, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(PtrArrayLength(&kette), 2);
    EXPECT_EQ(GetPtrArrayElement(&kette, 0), a);
    EXPECT_EQ(GetPtrArrayElement(&kette, 1), b);
    EXPECT_EQ(Grafik(), "");
    EXPECT_EQ(Plot_Sorted_Masskette_diag(nullptr, nullptr, 0, 0, 0, 0.1, 0, 0), 0.0);
}

TEST_F(OliMassketteTest, SortierteKetteEinheitenUndErgebnis)
{
    /* Short neighbours alternate: the result is the largest, 3.2. */
    Punkte({{0, 0}, {0.05, 0}, {0.1, 0}});
    EXPECT_EQ(Plot_Sorted_Masskette(&kette, "m", 0, 0, 0.1, 0.0, 0), 3.2);

    Leere();
    Punkte({{0, 0}, {2.343, 0}});
    Plot_Sorted_Masskette(&kette, "cm", 2, 0, 0.1, -0.01, 0);
    EXPECT_EQ(OliRecordTexte(Grafik(), 10), std::vector<std::string>{"2.34"});
    EXPECT_EQ(OliRecordTexte(Grafik(), 3), std::vector<std::string>{"3"});

    /* A centimetre chain without a unit length draws nothing but is consumed. */
    Leere();
    Punkte({{0, 0}, {2.343, 0}});
    EXPECT_EQ(Plot_Sorted_Masskette(&kette, "cm", 2, 0, 0.1, 1e-6, 0), 0.0);
    EXPECT_EQ(Grafik(), "");
    EXPECT_EQ(PtrArrayLength(&kette), 0);

    Block(0, 0, 500, 500);
    Punkte({{0, 0}, {123.4, 0}});
    Plot_Sorted_Masskette(&kette, "mm", 2, 0, 1, 0.0, 0);
    EXPECT_EQ(OliRecordTexte(Grafik(), 10), std::vector<std::string>{"123"});
    EXPECT_EQ(OliRecordTexte(Grafik(), 3), std::vector<std::string>{"4"});
}

/* Points projected onto the line through (0, 0) at 45 degrees and dimensioned
** by ascending x; on a vertical line by ascending y. */
TEST_F(OliMassketteTest, SchraegeKette)
{
    Punkte({{2, 1}, {0, 0}, {1, 3}});
    Plot_Sorted_Masskette_diag(&kette, nullptr, 0, 0, OLI_TEST_PI / 4, 0.1, 0.0, 0);
    std::string g = Grafik();
    EXPECT_EQ(OliRecordTexte(g, 10), (std::vector<std::string>{"2.12", "70"}));
    EXPECT_EQ(OliRecordTexte(g, 3), std::vector<std::string>{"5"});
    std::vector<std::string> t = OliRecords(g, 10);
    ASSERT_EQ(t.size(), 2u);
    /* Midpoints (0.75, 0.75) and (1.75, 1.75), text 0.16 to the left. */
    std::vector<double> a = OliRecordZahlen(t[0]), b = OliRecordZahlen(t[1]);
    EXPECT_NEAR(a[0], 0.75 - 0.16 / sqrt(2.0), 1e-6);
    EXPECT_NEAR(a[1], 0.75 + 0.16 / sqrt(2.0), 1e-6);
    EXPECT_NEAR(b[0], 1.75 - 0.16 / sqrt(2.0), 1e-6);
    EXPECT_NEAR(b[1], 1.75 + 0.16 / sqrt(2.0), 1e-6);
    EXPECT_EQ(PtrArrayLength(&kette), 0);

    Leere();
    Punkte({{5, 2}, {0, 1}, {3, 3}});
    Plot_Sorted_Masskette_diag(&kette, nullptr, 1, 0, OLI_TEST_PI / 2, 0.1, 0.0, 0);
    t = OliRecords(Grafik(), 10);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(OliRecordZahlen(t[0])[1], 1.5, 1e-6);
    EXPECT_NEAR(OliRecordZahlen(t[1])[1], 2.5, 1e-6);
    EXPECT_NEAR(OliRecordZahlen(t[0])[0], 1 - 0.16, 1e-6);
}

TEST_F(OliMassketteTest, PolygonKette)
{
    const double x[3] = {0, 2, 1};
    const double y[3] = {1, 1, 3};
    int nalloc = NALLOC;

    /* The line's second point has the smaller x: descending x. */
    OliMasskettePolygon(3, x, y, 5, 0, 0, 0, 0.1);
    std::vector<std::string> t = OliRecords(Grafik(), 10);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(OliRecordZahlen(t[0])[0], 1.5, 1e-6);
    EXPECT_NEAR(OliRecordZahlen(t[1])[0], 0.5, 1e-6);
    EXPECT_EQ(OliRecordTexte(Grafik(), 10), (std::vector<std::string>{"1.00", "1.00"}));

    /* Vertical line downwards: descending y; the coinciding pair is passed over. */
    Leere();
    OliMasskettePolygon(3, x, y, 0, 5, 0, 0, 0.1);
    t = OliRecords(Grafik(), 10);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(OliRecordTexte(Grafik(), 10), std::vector<std::string>{"2.00"});
    EXPECT_NEAR(OliRecordZahlen(t[0])[1], 2.0, 1e-6);

    /* Ascending along a line to the right. */
    Leere();
    OliMasskettePolygon(3, x, y, 0, -1, 5, -1, 0.1);
    t = OliRecords(Grafik(), 10);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(OliRecordZahlen(t[0])[0], 0.5, 1e-6);
    EXPECT_NEAR(OliRecordZahlen(t[1])[0], 1.5, 1e-6);

    EXPECT_EQ(x[1], 2.0);
    EXPECT_EQ(y[2], 3.0);
    EXPECT_EQ(NALLOC, nalloc);
    Leere();
    OliMasskettePolygon(1, x, y, 0, 0, 5, 0, 0.1);
    OliMasskettePolygon(0, nullptr, nullptr, 0, 0, 5, 0, 0.1);
    EXPECT_EQ(Grafik(), "");
}

TEST_F(OliMassketteTest, Bewehrung)
{
    OliMassketteBewehrung_cm(0, 0, 10, 0, 0.1, 2, 4, 15.0, 13.4, 0.05, 3, 2);
    EXPECT_TRUE(GleicherText(
        Grafik(),
        " 30\n"
        " 4 1\n"
        " 38 0   0\n"
        " 1  -0.100000 0.000000 10.100000 0.000000\n"
        " 1  0.000000 0.600000 0.000000 -0.440000\n"
        " 1  10.000000 0.600000 10.000000 -0.440000\n"
        " 1  -0.060000 -0.060000 0.060000 0.060000\n"
        " 1  9.940000 -0.060000 10.060000 0.060000\n"
        " 13 0.210000\n"
        " 8 6\n"
        " 14 0.000000 0\n"
        " 10 5.000000 0.160000 5.000000 0.160000 210 \xAE" "13.40 cm\xFD\xAF\n"
        " 27 4.2 0.6 %FONT%\\DURCHM.OCM\n"
        " 14 0.000000 0\n"
        " 10 5.000000 0.480000 5.000000 0.480000 210 \xAE" "   16/15.0\xAF\n"
        " 13 0.180000\n"
        " 14 0.000000 0\n"
        " 10 5.000000 -0.160000 5.000000 -0.160000 210 \xAE" "C=5cm V=3\xAF\n"
        " 14 0.000000 0\n"
        " 10 5.000000 -0.400000 5.000000 -0.400000 210 \xAE" "BSt 500S Nr. 2\xAF\n"
        " 31\n"));

    /* Without a number only the steel grade. */
    Leere();
    OliMassketteBewehrung_cm(0, 0, 10, 0, 0.1, 0, 9, 10.0, 6.16, 0.04, 0, 0);
    EXPECT_EQ(OliRecordTexte(Grafik(), 10),
              (std::vector<std::string>{" 6.16 cm\xFD", "   28/10.0", "C=4cm V=0", "BSt 220/340"}));
}

TEST_F(OliMassketteTest, BewehrungNichtGezeichnet)
{
    struct Fall {
        const char *name;
        double x2;
        int stahl, durchmesser;
    };
    const Fall FAELLE[] = {
        {"kuerzer als 5", 4.99, 0, 0},
        {"Stahl zu gross", 10, 3, 0},
        {"Stahl negativ", 10, -1, 0},
        {"Durchmesser zu gross", 10, 0, 10},
        {"Durchmesser negativ", 10, 0, -1},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        OliMassketteBewehrung_cm(0, 0, f.x2, 0, 0.1, f.stahl, f.durchmesser, 10, 5, 0.05, 1, 0);
        EXPECT_EQ(Grafik(), "");
    }
}
