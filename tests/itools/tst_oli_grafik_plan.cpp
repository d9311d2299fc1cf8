/* tst_oli_grafik_plan.cpp -- plan file: headers, attributes and entity ids. */
#include "tst_oli_grafik_fixture.h"

#include "oli_grafik_intern.h"

/* The 42 pens both headers share: six widths and a hairline in each of the
** six colours 0 to 5. */
#define STIFTE_0_BIS_41 \
    " 0  0.180000 0\n" \
    " 1  0.200000 0\n" \
    " 2  0.350000 0\n" \
    " 3  0.500000 0\n" \
    " 4  0.750000 0\n" \
    " 5  1.000000 0\n" \
    " 6  0.020000 0\n" \
    " 7  0.180000 1\n" \
    " 8  0.200000 1\n" \
    " 9  0.350000 1\n" \
    " 10  0.500000 1\n" \
    " 11  0.750000 1\n" \
    " 12  1.000000 1\n" \
    " 13  0.020000 1\n" \
    " 14  0.180000 2\n" \
    " 15  0.200000 2\n" \
    " 16  0.350000 2\n" \
    " 17  0.500000 2\n" \
    " 18  0.750000 2\n" \
    " 19  1.000000 2\n" \
    " 20  0.020000 2\n" \
    " 21  0.180000 3\n" \
    " 22  0.200000 3\n" \
    " 23  0.350000 3\n" \
    " 24  0.500000 3\n" \
    " 25  0.750000 3\n" \
    " 26  1.000000 3\n" \
    " 27  0.020000 3\n" \
    " 28  0.180000 4\n" \
    " 29  0.200000 4\n" \
    " 30  0.350000 4\n" \
    " 31  0.500000 4\n" \
    " 32  0.750000 4\n" \
    " 33  1.000000 4\n" \
    " 34  0.020000 4\n" \
    " 35  0.180000 5\n" \
    " 36  0.200000 5\n" \
    " 37  0.350000 5\n" \
    " 38  0.500000 5\n" \
    " 39  0.750000 5\n" \
    " 40  1.000000 5\n" \
    " 41  0.020000 5\n"

/* The colour header of a plan for the corners (0, 0), (10, 5) at scale 1 and
** the grey header for (-2, -1), (8, 4) at scale 2, each followed by the start
** of the entities. */
static const char FARBKOPF[] =
    "zeze-Kestrix (1.0)A\n"
    "Plan 1\n"
    "10.000000 5.000000\n"
    "0\n"
    "\n"
    "*TABLES\n"
    "-colors 5\n"
    " 1  0 0 194\n"
    " 2  255 0 0\n"
    " 3  68 255 0\n"
    " 4  255 101 255\n"
    " 5  255 255 0\n"
    "-pens 42\n"
    STIFTE_0_BIS_41
    "-linetypes 4\n"
    " 0 0 1\n"
    " 1 1 0 2.0 1.0\n"
    " 2 2 0 3.0 1.0 1.0 1.0\n"
    " 3 1 0 1.0 2.0\n"
    "-fonts 12\n"
    " 0 \xAE" " 0.18  normal  \xAF" " 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
    " 1 \xAE" " 0.18  kursiv  \xAF" " 0 0 1.800000 0.700000 3.000000 15.000000 1\n"
    " 2 \xAE" " 0.20  normal  \xAF" " 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
    " 3 \xAE" " 0.20  kursiv  \xAF" " 0 0 2.000000 0.700000 3.000000 15.000000 1\n"
    " 4 \xAE" " 0.35  normal  \xAF" " 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
    " 5 \xAE" " 0.35  kursiv  \xAF" " 0 1 3.500000 0.700000 3.000000 15.000000 1\n"
    " 6 \xAE" " 0.50  normal  \xAF" " 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
    " 7 \xAE" " 0.50  kursiv  \xAF" " 0 0 5.000000 0.700000 3.000000 15.000000 1\n"
    " 8 \xAE" " 0.70  normal  \xAF" " 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
    " 9 \xAE" " 0.70  kursiv  \xAF" " 0 1 7.000000 0.700000 3.000000 15.000000 1\n"
    " 10 \xAE" " 1.0   normal  \xAF" " 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
    " 11 \xAE" " 1.0   kursiv  \xAF" " 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
    "-fillings 18\n"
    " 0 -45.000000 1   0 1.000000 6 0\n"
    " 1 45.000000 2   0 1.000000 6 0    1 1.000000 6 1 \n"
    " 2 0.000000 1   0 0.010000 0 0\n"
    " 3 -45.000000 1   0 1.000000 13 0\n"
    " 4 45.000000 2   0 1.000000 13 0    1 1.000000 13 1 \n"
    " 5 0.000000 1   0 0.010000 7 0\n"
    " 6 -45.000000 1   0 1.000000 20 0\n"
    " 7 45.000000 2   0 1.000000 20 0    1 1.000000 20 1 \n"
    " 8 0.000000 1   0 0.010000 14 0\n"
    " 9 -45.000000 1   0 1.000000 27 0\n"
    " 10 45.000000 2   0 1.000000 27 0    1 1.000000 27 1 \n"
    " 11 0.000000 1   0 0.010000 21 0\n"
    " 12 -45.000000 1   0 1.000000 34 0\n"
    " 13 45.000000 2   0 1.000000 34 0    1 1.000000 34 1 \n"
    " 14 0.000000 1   0 0.010000 28 0\n"
    " 15 -45.000000 1   0 1.000000 41 0\n"
    " 16 45.000000 2   0 1.000000 41 0    1 1.000000 41 1 \n"
    " 17 0.000000 1   0 0.010000 35 0\n"
    "-coordinates 1\n"
    " 0 \xAE" "1:100\xAF" " 100 0 0.000000 0.000000 0 0.0 0.0 0 0.0 0.0\n"
    "-layers 5\n"
    " 0 \xAE" "Folie 1\xAF" " 1 1 \xAE" "Schnitt\xAF" "\n"
    " 1 \xAE" "Folie 2\xAF" " 1 1 \xAE" "Bewehrung\xAF" "\n"
    " 2 \xAE" "Folie 3\xAF" " 1 1 \xAE" "Verma\xE1" "ung\xAF" "\n"
    " 3 \xAE" "Folie 4\xAF" " 1 1 \xAE" "Schraffur\xAF" "\n"
    " 4 \xAE" "Folie 5\xAF" " 1 1 \xAE" "Texte\xAF" "\n"
    "*EOT\n"
    "\n"
    "*ENTITIES\n"
    "-setcoorsys 0\n"
    "-setlayer 0\n";

// The grey header for corners (-2, -1) and (8, 4) at scale 2: the size is (8 + 2) x 2 = 20 by (4 +
// 1) x 2 = 10, the scale entry reads 1:50 with 50, and the next two values 4 and 2 equal 2 x 2 and
// 1 x 2. Besides grey colours it adds pen 42, a fifth line type and eight fillings of its own.
static const char GRAUKOPF[] =
    "zeze-Kestrix (1.0)A\n"
    "Grau\n"
    "20.000000 10.000000\n"
    "0\n"
    "\n"
    "*TABLES\n"
    "-colors 5\n"
    " 1 100 100 100\n"
    " 2 133 133 133\n"
    " 3 165 165 165\n"
    " 4  198 198 198\n"
    " 5  230 230 230\n"
    "-pens 43\n"
    STIFTE_0_BIS_41
    " 42  0.0001 5\n"
    "\n"
    "-linetypes 5\n"
    "0 0 1\n"
    "1 1 0 2.0 1.0\n"
    "2 2 0 3.0 1.0 0.5 1.0\n"
    "3 1 0 1.0 2.0\n"
    "4 1 0 0.1 20.0\n"
    "-fonts 12\n"
    "  0 \xAE" " 0.18  normal  \xAF" " 0 0  1.800000 0.700000 3.000000 0.000000 1\n"
    "  1 \xAE" " 0.18  kursiv  \xAF" " 0 0  1.800000 0.700000 3.000000 15.000000 1\n"
    "  2 \xAE" " 0.20  normal  \xAF" " 0 0  2.000000 0.700000 3.000000 0.000000 1\n"
    "  3 \xAE" " 0.20  kursiv  \xAF" " 0 0  2.000000 0.700000 3.000000 15.000000 1\n"
    "  4 \xAE" " 0.35  normal  \xAF" " 0 1  3.500000 0.700000 3.000000 0.000000 1\n"
    "  5 \xAE" " 0.35  kursiv  \xAF" " 0 1  3.500000 0.700000 3.000000 15.000000 1\n"
    "  6 \xAE" " 0.50  normal  \xAF" " 0 0  5.000000 0.700000 3.000000 0.000000 1\n"
    "  7 \xAE" " 0.50  kursiv  \xAF" " 0 0  5.000000 0.700000 3.000000 15.000000 1\n"
    "  8 \xAE" " 0.70  normal  \xAF" " 0 1  7.000000 0.700000 3.000000 0.000000 1\n"
    "  9 \xAE" " 0.70  kursiv  \xAF" " 0 1  7.000000 0.700000 3.000000 15.000000 1\n"
    " 10 \xAE" " 1.0   normal  \xAF" " 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
    " 11 \xAE" " 1.00  kursiv  \xAF" " 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
    "-fillings 8\n"
    " 0 00.0 1 0 0.20000 2 0\n"
    " 1 00.0 1 0 0.20000 9 0\n"
    " 2 00.0 1 0 0.20000 16 0\n"
    " 3 00.0 1 0 0.20000 23 0\n"
    " 4 00.0 1 0 0.20000 30 0\n"
    " 5 00.0 1 0 0.20000 37 0\n"
    " 6 0.000000 1   0 1.000000 1 0\n"
    " 7 0.000000 1   0 10000.000000 1 4\n"
    "-coordinates 1\n"
    " 0 \xAE" "1:50\xAF" " 50 0 4.000000 2.000000 0 0.0 0.0 0 0.0 0.0\n"
    "-layers 5\n"
    " 0 \xAE" "Folie 1\xAF" " 1 1 \xAE" "Schnitt\xAF" "\n"
    " 1 \xAE" "Folie 2\xAF" " 1 1 \xAE" "Bewehrung\xAF" "\n"
    " 2 \xAE" "Folie 3\xAF" " 1 1 \xAE" "Verma\xE1" "ung\xAF" "\n"
    " 3 \xAE" "Folie 4\xAF" " 1 1 \xAE" "Schraffur\xAF" "\n"
    " 4 \xAE" "Folie 5\xAF" " 1 1 \xAE" "Texte\xAF" "\n"
    "*EOT\n"
    "\n"
    "*ENTITIES\n"
    "-setcoorsys 0\n"
    "-setlayer 0\n";

using OliGrafikPlan = OliGrafikTest;

TEST_F(OliGrafikPlan, FarbkopfUndEnde)
{
    // Pen 5 and font 3 are set before the start so the checks below show that StartMasOliPlan puts
    // pen, font, pattern and line type back to 0 and both id counters to 1.
    PlanOffen();
    SetzePenPlan(5);
    SetzeFontPlan(3);
    // The title is formatted from "Plan %d" and 1, giving the header line "Plan 1".
    StartMasOliPlan(plan, 0, 0, 10, 5, 1.0, 0.0, "Plan %d", 1);
    EXPECT_EQ(PFP, plan);
    EXPECT_EQ(PM, 1.0);
    EXPECT_EQ(PEN, 0);
    EXPECT_EQ(FONT, 0);
    EXPECT_EQ(MUSTER, 0);
    EXPECT_EQ(LINETYPE, 0);
    EXPECT_EQ(ip, 1);
    EXPECT_EQ(il, 1);
    // EndMasOliPlan appends "*EOI" and an empty line straight after the entity start, as nothing
    // was drawn, and clears PFP.
    EndMasOliPlan();
    EXPECT_EQ(PFP, nullptr);
    EXPECT_TRUE(GleicherText(PlanNachEnde(), std::string(FARBKOPF) + "*EOI\n\n"));
}

TEST_F(OliGrafikPlan, GrauerKopf)
{
    PlanOffen();
    NCOL = 7;
    // The grey start sets NCOL to 5 from the 7 set before, matching its five grey colours.
    StartMasOliPlanGrey(plan, -2, -1, 8, 4, 2.0, 0.0, "%s", "Grau");
    EXPECT_EQ(NCOL, 5);
    EXPECT_TRUE(GleicherText(Plan(), GRAUKOPF));
    /* The grey header defines a line type 4, the setter still stops at 3. */
    SetzeLinetypePlan(4);
    EXPECT_EQ(LINETYPE, 3);
}

TEST_F(OliGrafikPlan, FarbkopfMitSiebenFarben)
{
    PlanOffen();
    NCOL = 7;
    // With NCOL at 7 the colour header lists seven colours and the per-colour tables grow with it:
    // 7 pens for each colour 0 to 7 give 56 pens (42 for 0 to 5), and 3 fillings per colour give
    // 24 (18). The last filling, 23, uses pen 49 = 7 x 7, as filling 17 of FARBKOPF uses pen 35 =
    // 5 x 7.
    Start_Spf_File(plan, "T", 0, 0, 1, 1);
    std::string p = Plan();
    EXPECT_NE(p.find("-colors 7\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
                     " 5  255 255 0\n6  20 20 20\n7  40 40 40\n-pens 56\n"),
              std::string::npos);
    EXPECT_NE(p.find(" 55  0.020000 7\n-linetypes 4\n"), std::string::npos);
    EXPECT_NE(p.find("-fillings 24\n"), std::string::npos);
    EXPECT_NE(p.find(" 23 0.000000 1   0 0.010000 49 0\n-coordinates 1\n"), std::string::npos);
}

TEST_F(OliGrafikPlan, GroesseUndMassstab)
{
    PlanOffen();
    // Scale 2 doubles the plan size to 20 x 10, and the scale entry becomes 1:50 with 50, against
    // 1:100 and 100 at scale 1 in FARBKOPF.
    StartMasOliPlan(plan, 0, 0, 10, 5, 2.0, 0.0, "x");
    std::string p = Plan();
    EXPECT_EQ(p.find("zeze-Kestrix (1.0)A\nx\n20.000000 10.000000\n0\n\n"), 0u);
    EXPECT_NE(p.find(" 0 \xAE" "1:50\xAF 50 0 0.000000 0.000000 0 0.0 0.0 0 0.0 0.0\n"), std::string::npos);
}

TEST_F(OliGrafikPlan, GedrehteEcken)
{
    /* A quarter turn maps the corners of (0,0)-(10,5) to x 0..5, y -10..0. */
    PlanOffen();
    // Turned a quarter, the 10 x 5 drawing needs a plan 5 wide and 10 high, and the two values
    // after the scale become 0 and 10, the extent of the negative y range.
    StartMasOliPlan(plan, 0, 0, 10, 5, 1.0, OLI_TEST_PI / 2, "x");
    std::string p = Plan();
    EXPECT_EQ(p.find("zeze-Kestrix (1.0)A\nx\n5.000000 10.000000\n0\n\n"), 0u);
    EXPECT_NE(p.find(" 0 \xAE" "1:100\xAF 100 0 0.000000 10.000000 0"), std::string::npos);
}

TEST_F(OliGrafikPlan, OhneStromNurMassstab)
{
    SetzePenPlan(4);
    // Without a stream nothing is written and PFP stays null, yet PM takes the scale 3.0, and the
    // pen set before keeps its value 4, unlike a start with a stream, which puts it back to 0.
    StartMasOliPlan(nullptr, 0, 0, 10, 5, 3.0, 0.0, "x");
    EXPECT_EQ(PFP, nullptr);
    EXPECT_EQ(PM, 3.0);
    EXPECT_EQ(PEN, 4);
    // EndMasOliPlan with no plan stream leaves PFP null.
    EndMasOliPlan();
    EXPECT_EQ(PFP, nullptr);
}

TEST_F(OliGrafikPlan, Attribute)
{
    struct Fall {
        const char *name;
        void (*setze)(int);
        int *wert;
        int eingabe, soll;
    };
    // The clamped ranges match the colour header's tables: pens 0 to 41, line types 0 to 3, fonts
    // 0 to 11, and patterns -1 to 17, where -1 is what any negative input becomes.
    const Fall FAELLE[] = {
        {"Stift zu gross", SetzePenPlan, &PEN, 100, 41},
        {"Stift negativ", SetzePenPlan, &PEN, -1, 0},
        {"Stift im Bereich", SetzePenPlan, &PEN, 12, 12},
        {"Muster negativ", SetzeMusterPlan, &MUSTER, -3, -1},
        {"Muster zu gross", SetzeMusterPlan, &MUSTER, 100, 17},
        {"Linientyp zu gross", SetzeLinetypePlan, &LINETYPE, 4, 3},
        {"Linientyp negativ", SetzeLinetypePlan, &LINETYPE, -2, 0},
        {"Font zu gross", SetzeFontPlan, &FONT, 12, 11},
        {"Font negativ", SetzeFontPlan, &FONT, -1, 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        f.setze(f.eingabe);
        EXPECT_EQ(*f.wert, f.soll);
    }
}

TEST_F(OliGrafikPlan, Folie)
{
    // Only the three calls after PlanOffen show up in the plan text: 2 is written as is, 7 is
    // clamped to the last layer 4 and -1 to 0, matching the header's five layers 0 to 4.
    SetzeFoliePlan(2);
    PlanOffen();
    SetzeFoliePlan(2);
    SetzeFoliePlan(7);
    SetzeFoliePlan(-1);
    EXPECT_TRUE(GleicherText(Plan(), "-setlayer 2\n-setlayer 4\n-setlayer 0\n"));
}

TEST_F(OliGrafikPlan, IdsZaehlenUeberDieDatei)
{
    const double x[3] = {0, 4, 4};
    const double y[3] = {0, 0, 3};
    Block(0, 0, 10, 10);
    PlanOffen();
    StartMasOliPlan(plan, 0, 0, 10, 10, 1.0, 0.0, "x");
    // Setting both counters to 7 and starting again shows that each start resets them to 1.
    ip = il = 7;
    StartMasOliPlan(plan, 0, 0, 10, 10, 1.0, 0.0, "x");
    EXPECT_EQ(ip, 1);
    EXPECT_EQ(il, 1);
    // kopf marks the end of the second header, so only the entities written after it are compared.
    size_t kopf = Plan().size();
    OliLine(0, 0, 1, 1);
    OliPolyFill(3, x, y);
    OliLine(2, 2, 3, 3);
    // Line ids and point ids each run on across entity kinds: the first line takes line id 1 and
    // points 1 and 2, the area's three edges take line ids 2 to 4 and points 3 to 5, and the last
    // line goes on with line id 5 and points 6 and 7.
    EXPECT_TRUE(GleicherText(Plan().substr(kopf),
                             "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
                             "-point @2 1.000000 1.000000\n"
                             "-area / 0 0\n"
                             " 3 0 ( @2 ( @3 0.000000 0.000000 ) #4 0 0 1 0.0 )\n"
                             " 0 ( @3 ( @4 4.000000 0.000000 ) #5 0 0 1 0.0 )\n"
                             " 0 ( @4 ( @5 4.000000 3.000000 ) #3 0 0 1 0.0 )\n"
                             "-line @5 ( @6 2.000000 2.000000 ) #7 0 0 1 0.0\n"
                             "-point @7 3.000000 3.000000\n"));
}
