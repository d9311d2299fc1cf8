/* tst_oli_grafik_text.cpp -- graphic texts: records 2, 3, 9, 10, 14 and plan texts. */
#include "tst_oli_grafik_fixture.h"

#include <math.h>
#include <string.h>

#include <string>

using OliGrafikText = OliGrafikTest;

/* Aligned texts, turned (OliTextAlign: text-angle record 14 and record 10)
** and upright (OliRTextAlign: record 9): the alignment code of the record and
** the plan's reference point for each vertical and horizontal alignment. */
TEST_F(OliGrafikText, Ausrichtung)
{
    // Describes one text function under test together with the fixed parts of its expected graphic
    // record and plan entity. Only the alignment code and the reference point differ between
    // cases, so those two are spliced in between the Vor and Nach strings.
    struct Art {
        const char *name;
        void (*schreib)(int vertikal, int horizontal);
        double mx, my;        /* scales of the block */
        const char *recordVor, *recordNach;   /* the graphic record around the alignment code */
        const char *planVor, *planNach;       /* the plan entity around the reference point */
    };
    // OliTextAlign at (1.5, 2) under scales 2 and 2 lands at (3, 4) in record 10, while the plan
    // keeps the world point (1.5, 2). Record 14 carries text angle 0.
    const Art GEDREHT = {
        "OliTextAlign", [](int v, int h) { OliTextAlign(1.5, 2, v, h, "a%d", 1); }, 2.0, 2.0,
        " 14 0.000000 0\n 10 3.000000 4.000000 3.000000 4.000000 ", " \xAE" "a1\xAF\n",
        "-text / 1 3 0 2 1 ", " 1.500000 2.000000 0.000000 1.2 0. 0.\n    \xAE" "a1\xAF\n"};
    // OliRTextAlign at (1, 4) under scales 1 and 0.5 lands at (1, 2) in record 9. In the plan
    // entity the field after the leading 1 is one more than the text length: 2 for 'x', and 3 for
    // 'a1' above, as in every plan expectation in this file.
    const Art AUFRECHT = {
        "OliRTextAlign", [](int v, int h) { OliRTextAlign(1, 4, v, h, "%s", "x"); }, 1.0, 0.5,
        " 9 1.000000 2.000000 1.000000 2.000000 ", " \xAEx\xAF\n",
        "-text / 1 2 0 2 1 ", " 1.000000 4.000000 0.000000 1.2 0. 0.\n    \xAEx\xAF\n"};
    struct Fall {
        const Art *art;
        const char *name;
        int vertikal, horizontal;
        int code, plan;
    };
    // The plan points form a grid. Points 1 to 3 run along the top and 7 to 9 along the bottom,
    // from begin to end; 5 and 6 are middle/center and middle/end. Values 7, 7 give record code
    // 225, the same as bottom/begin, but plan point 5, the same as middle/middle.
    const Fall FAELLE[] = {
        {&GEDREHT, "oben, mittig", 0, 4, 202, 2},
        {&GEDREHT, "unten, endet am Punkt", 2, 1, 228, 9},
        {&GEDREHT, "unbekannte Werte", 7, 7, 225, 5},
        {&GEDREHT, "oben, beginnt am Punkt", 0, 3, 201, 1},
        {&GEDREHT, "mitte, mitte", 4, 4, 210, 5},
        {&GEDREHT, "mitte, endet", 4, 1, 212, 6},
        {&GEDREHT, "unten, beginnt", 2, 3, 225, 7},
        {&AUFRECHT, "oben, endet am Punkt", 0, 1, 204, 3},
        {&AUFRECHT, "mitte, unbekannt", 4, 7, 209, 5},
        {&AUFRECHT, "unten, mittig", 2, 4, 226, 8},
    };
    // Remembers which Art the current block was set up for. The cases are grouped by Art, so Block
    // runs once per group and the scales stay fixed within it.
    const Art *pBlock = nullptr;
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(std::string(f.art->name) + ": " + f.name);
        if (f.art != pBlock) {
            Block(0, 0, 10, 10, f.art->mx, f.art->my);
            pBlock = f.art;
        }
        // Clearing the graphic and reopening the plan stream before each case means each
        // comparison sees only this case's output. The guard skips fclose while plan is still
        // null.
        Leere();
        if (plan) fclose(plan);
        free(planBuf);
        planBuf = nullptr;
        PlanOffen();
        f.art->schreib(f.vertikal, f.horizontal);
        // The expected strings are assembled around the case's code and point. For 'oben, mittig'
        // the record reads '... 3.000000 4.000000 202', followed by the bracketed text.
        EXPECT_TRUE(GleicherText(Grafik(), f.art->recordVor + std::to_string(f.code) + f.art->recordNach));
        EXPECT_TRUE(GleicherText(Plan(), f.art->planVor + std::to_string(f.plan) + f.art->planNach));
    }
}

TEST_F(OliGrafikText, TextwinkelInRecordUndPlan)
{
    // Block with default scales, so the rotated point appears unscaled in both record and plan.
    Block(0, 0, 10, 10);
    PlanOffen();
    OLIALPHA = 0.5;
    OLIALPHATEXT = 0.5;
    /* The point turns with the drawing: (1, 0) lands at (cos 0.5, -sin 0.5). */
    OliText(1, 0, "t");
    // The expectations fit record 14 carrying OLIALPHATEXT minus OLIALPHA in degrees (0.5 − 0.5 =
    // 0 here, π/2 − 0 = 90 below) and the plan carrying their sum (1 rad = 57.295780 degrees). The
    // plan also holds the rotated point and reference point 7.
    EXPECT_TRUE(GleicherText(Grafik(), " 14 0.000000 0\n 3 0.877583 -0.479426 \xAEt\xAF\n"));
    EXPECT_TRUE(GleicherText(Plan(),
                             "-text / 1 2 0 2 1 7 0.877583 -0.479426 57.295780 1.2 0. 0.\n"
                             "    \xAEt\xAF\n"));

    Leere();
    OLIALPHA = 0.0;
    OLIALPHATEXT = OLI_TEST_PI / 2;
    // OliTextZentriert writes record 10 with code 210, the middle/middle code from the alignment
    // table.
    OliTextZentriert(2, 3, "z");
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 14 90.000000 0\n 10 2.000000 3.000000 2.000000 3.000000 210 \xAEz\xAF\n"));
}

TEST_F(OliGrafikText, AufrechteTexteMitGespiegeltemPlan)
{
    struct Fall {
        const char *name;
        void (*schreib)(double, double, const char *);
        const char *record;
        const char *plan;
    };
    // With scale 2, the point (1, 3) appears as (2, 6) in the record. OliRText writes plain record
    // 2 with no code and plan point 7; the others write record 9 with the code and point of their
    // alignment. OliRTextZentriert90 differs from OliRTextZentriert only by 256 in the code (466
    // vs 210) and by plan angle 90.
    const Fall FAELLE[] = {
        {"OliRText", OliRText, " 2 2.000000 6.000000 \xAEq\xAF\n",
         "-text / 1 2 0 2 1 7 1.000000 23.000000 0. 1.2 0. 0.\n    \xAEq\xAF\n"},
        {"OliRTextRechts", OliRTextRechts, " 9 2.000000 6.000000 2.000000 6.000000 212 \xAEq\xAF\n",
         "-text / 1 2 0 2 1 6 1.000000 23.000000 0. 1.2 0. 0.\n    \xAEq\xAF\n"},
        {"OliRTextZentriert", OliRTextZentriert, " 9 2.000000 6.000000 2.000000 6.000000 210 \xAEq\xAF\n",
         "-text / 1 2 0 2 1 5 1.000000 23.000000 0. 1.2 0. 0.\n    \xAEq\xAF\n"},
        {"OliRTextZentriert90", OliRTextZentriert90,
         " 9 2.000000 6.000000 2.000000 6.000000 466 \xAEq\xAF\n",
         "-text / 1 2 0 2 1 5 1.000000 23.000000 90. 1.2 0. 0.\n    \xAEq\xAF\n"},
        {"OliRTextBottom", OliRTextBottom, " 9 2.000000 6.000000 2.000000 6.000000 226 \xAEq\xAF\n",
         "-text / 1 2 0 2 1 8 1.000000 23.000000 0. 1.2 0. 0.\n    \xAEq\xAF\n"},
        {"OliRTextTop", OliRTextTop, " 9 2.000000 6.000000 2.000000 6.000000 202 \xAEq\xAF\n",
         "-text / 1 2 0 2 1 2 1.000000 23.000000 0. 1.2 0. 0.\n    \xAEq\xAF\n"},
    };
    /* y runs against the paper: the plan carries Y0WIN - y = 26 - 3. */
    StartMasOliPlot(graf, 0, 26, 15, 0, 2.0, 0.0, nullptr);
    OLIALPHA = 0.7;   /* upright texts do not turn with the drawing */
    Leere();
    PlanOffen();
    // The plan font set here survives the reopenings in the loop: every expectation carries 0 in
    // the third field.
    SetzeFontPlan(0);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        // PlanOffen above has already opened plan, so it is closed here without a null check.
        fclose(plan);
        free(planBuf);
        planBuf = nullptr;
        PlanOffen();
        f.schreib(1, 3, "q");
        EXPECT_TRUE(GleicherText(Grafik(), f.record));
        EXPECT_TRUE(GleicherText(Plan(), f.plan));
    }
}

TEST_F(OliGrafikText, FetterText)
{
    Block(0, 0, 10, 10);
    PlanOffen();
    SetzeFontPlan(4);
    // Bold text is drawn as four copies, shifted by 0.01 in x, in y and in both. The plan gathers
    // the copies in one group and carries font 4 from SetzeFontPlan.
    OliRBoldText(1, 2, "B");
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 2 1.000000 2.000000 \xAE" "B\xAF\n"
                             " 2 1.010000 2.000000 \xAE" "B\xAF\n"
                             " 2 1.000000 2.010000 \xAE" "B\xAF\n"
                             " 2 1.010000 2.010000 \xAE" "B\xAF\n"));
    EXPECT_TRUE(GleicherText(Plan(),
                             "-opengroup\n"
                             "-text / 1 2 4 2 1 7 1.000000 2.000000 0. 1.2 0. 0.\n    \xAE" "B\xAF\n"
                             "-text / 1 2 4 2 1 7 1.010000 2.000000 0. 1.2 0. 0.\n    \xAE" "B\xAF\n"
                             "-text / 1 2 4 2 1 7 1.000000 2.010000 0. 1.2 0. 0.\n    \xAE" "B\xAF\n"
                             "-text / 1 2 4 2 1 7 1.010000 2.010000 0. 1.2 0. 0.\n    \xAE" "B\xAF\n"
                             "-closegroup\n"));
}

TEST_F(OliGrafikText, LeererTextUndZeilenvorschub)
{
    Block(0, 0, 10, 10);
    PlanOffen();
    // An empty text still yields a record with empty brackets and a plan entity whose length field
    // is 1.
    OliRText(0, 0, "");
    /* A line feed would break the record: the text is written without it. */
    OliRTextZentriert(0, 0, "a\nb\n");
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 2 0.000000 0.000000 \xAE\xAF\n"
                             " 9 0.000000 0.000000 0.000000 0.000000 210 \xAE" "ab\xAF\n"));
    EXPECT_TRUE(GleicherText(Plan(),
                             "-text / 1 1 0 2 1 7 0.000000 0.000000 0. 1.2 0. 0.\n    \xAE\xAF\n"
                             "-text / 1 3 0 2 1 5 0.000000 0.000000 0. 1.2 0. 0.\n    \xAE" "ab\xAF\n"));
}

TEST_F(OliGrafikText, FormatierterTextHoechstens255Zeichen)
{
    Block(0, 0, 10, 10);
    std::string lang(300, 'x');
    // 300 characters go through a '%s' format, and the formatted text is cut so that 255 bytes
    // remain between the 0xAE and 0xAF brackets.
    OliRTextAlign(0, 0, 4, 4, "%s", lang.c_str());
    std::string g = Grafik();
    // Locate the two bracket bytes; the count between them excludes both.
    size_t a = g.find('\xAE'), e = g.find('\xAF');
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(e, std::string::npos);
    EXPECT_EQ(e - a - 1, 255u);
}

TEST_F(OliGrafikText, TextRichtung)
{
    /* x with, y against the paper: the direction changes sign. */
    StartMasOliPlot(graf, 0, 26, 15, 0, 1.0, 0.0, nullptr);
    OliSetTextRichtung(7.0);
    // The sign flips without any wrapping: the size stays 7 although it is above 2π.
    EXPECT_EQ(OliGetTextRichtung(), -7.0);

    StartMasOliPlot(graf, 0, 0, 15, 26, 1.0, 0.0, nullptr);
    OliSetTextRichtung(7.0);
    // With both axes along the paper, a value above 2π is reduced by a full turn, while 2π itself
    // and the negative −1 are kept as given.
    EXPECT_DOUBLE_EQ(OliGetTextRichtung(), 7.0 - 2 * OLI_TEST_PI);
    OliSetTextRichtung(2 * OLI_TEST_PI);
    EXPECT_EQ(OliGetTextRichtung(), 2 * OLI_TEST_PI);
    OliSetTextRichtung(-1.0);
    EXPECT_EQ(OliGetTextRichtung(), -1.0);
}

TEST_F(OliGrafikText, TextRichtungEndetFuerJedenWert)
{
    StartMasOliPlot(graf, 0, 0, 15, 26, 1.0, 0.0, nullptr);
    // A huge value must still end up inside [0, 2π] and the call must return. 1e6 + 0.5 is
    // compared with fmod to within 1e-9.
    OliSetTextRichtung(1e300);
    EXPECT_GE(OliGetTextRichtung(), 0.0);
    EXPECT_LE(OliGetTextRichtung(), 2 * OLI_TEST_PI);
    OliSetTextRichtung(1e6 + 0.5);
    EXPECT_NEAR(OliGetTextRichtung(), fmod(1e6 + 0.5, 2 * OLI_TEST_PI), 1e-9);
    // NaN passes through as NaN, and infinity must not leave a value above 2π.
    OliSetTextRichtung(NAN);
    EXPECT_TRUE(isnan(OliGetTextRichtung()));
    OliSetTextRichtung(INFINITY);
    EXPECT_FALSE(OliGetTextRichtung() > 2 * OLI_TEST_PI);
}
