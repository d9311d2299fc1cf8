/* tst_oli_grafik_linien.cpp -- lines, polygons, rectangles, holes, bands and text boxes. */
#include "tst_oli_grafik_fixture.h"

#include <math.h>
#include <string.h>

#include "oli_grafik_intern.h"
#include "zamalloc.h"
#include "projekt.h"
#include "temp_ordner.h"

using OliGrafikLinien = OliGrafikTest;

TEST_F(OliGrafikLinien, LinieMitPlan)
{
    // The last two arguments scale the graphic output only: (1, 2)-(3, 4) is written as (2, 4)-(6,
    // 8), while the plan keeps the unscaled (1, 2)-(3, 4).
    Block(0, 0, 10, 5, 2.0, 2.0);
    PlanOffen();
    // Pen 3 and line type 2 set here reappear as the second and third numbers after the end point
    // reference of each plan line record.
    SetzePenPlan(3);
    SetzeLinetypePlan(2);
    OliLine(1, 2, 3, 4);
    OliLine(0, 0, 1, 0);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 1  2.000000 4.000000 6.000000 8.000000\n"
                             " 1  0.000000 0.000000 2.000000 0.000000\n"));
    EXPECT_TRUE(GleicherText(Plan(),
                             "-line @1 ( @1 1.000000 2.000000 ) #2 3 2 1 0.0\n"
                             "-point @2 3.000000 4.000000\n"
                             "-line @2 ( @3 0.000000 0.000000 ) #4 3 2 1 0.0\n"
                             "-point @4 1.000000 0.000000\n"));
    // Each plan line takes one line id and two point ids, and the counters hold the next free ids:
    // after two lines il is 3 and ip is 5.
    EXPECT_EQ(il, 3);
    EXPECT_EQ(ip, 5);
}

TEST_F(OliGrafikLinien, LinieGespiegeltImPlanUndGedreht)
{
    // This block's y runs from 10 down to 0, so the plan stores y mirrored as 10 - y: (1, 2)
    // becomes (1, 8) and (3, 4) becomes (3, 6), while x is kept.
    StartMasOliPlot(graf, 0, 10, 10, 0, 1.0, 0.0, nullptr);
    Leere();
    PlanOffen();
    OliLine(1, 2, 3, 4);
    EXPECT_TRUE(GleicherText(Plan(),
                             "-line @1 ( @1 1.000000 8.000000 ) #2 0 0 1 0.0\n"
                             "-point @2 3.000000 6.000000\n"));

    /* A quarter turn of the drawing: (x, y) is drawn at (y, -x). */
    Leere();
    OLIALPHA = OLI_TEST_PI / 2;
    OliLine(1, 0, 1, 2);
    // Traced through the quarter turn, (1, 0) goes to (0, -1) and (1, 2) to (2, -1), so the
    // vertical line comes out horizontal.
    EXPECT_TRUE(GleicherText(Grafik(), " 1  0.000000 -1.000000 2.000000 -1.000000\n"));
}

TEST_F(OliGrafikLinien, PolygonAnzahlen)
{
    struct Fall {
        const char *name;
        int n;
        const char *soll;
    };
    // The sign of n picks closed or open: positive n adds a closing edge from the first to the
    // last point, negative n draws only the |n| - 1 edges in order, and n of -1, 0 or 1 draws
    // nothing. With n = 2 the closing edge repeats the single edge, so it appears twice.
    const Fall FAELLE[] = {
        {"ein Punkt", 1, ""},
        {"minus ein Punkt", -1, ""},
        {"kein Punkt", 0, ""},
        {"zwei Punkte: die Strecke zweimal", 2,
         " 1  0.000000 0.000000 4.000000 0.000000\n"
         " 1  0.000000 0.000000 4.000000 0.000000\n"},
        {"offen aus zwei Punkten", -2, " 1  0.000000 0.000000 4.000000 0.000000\n"},
        {"geschlossen: vom ersten zum letzten", 3,
         " 1  0.000000 0.000000 4.000000 0.000000\n"
         " 1  4.000000 0.000000 4.000000 3.000000\n"
         " 1  0.000000 0.000000 4.000000 3.000000\n"},
        {"offen aus drei Punkten", -3,
         " 1  0.000000 0.000000 4.000000 0.000000\n"
         " 1  4.000000 0.000000 4.000000 3.000000\n"},
    };
    const double x[3] = {0, 4, 4};
    const double y[3] = {0, 0, 3};
    Block(0, 0, 10, 10);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        OliPoly(f.n, x, y);
        EXPECT_TRUE(GleicherText(Grafik(), f.soll));
    }
}

TEST_F(OliGrafikLinien, PolygonFuellungMitPlan)
{
    const double x[3] = {0, 4, 4};
    const double y[3] = {0, 0, 3};
    // The scales 0.5 and 2.0 act on the fill record only: (4, 0) is written as (2, 0) and (4, 3)
    // as (2, 6), while the plan area keeps (4, 0) and (4, 3).
    Block(0, 0, 10, 10, 0.5, 2.0);
    PlanOffen();
    SetzePenPlan(2);
    SetzeMusterPlan(4);
    OliPolyFill(3, x, y);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 18 3 0.000000 0.000000 2.000000 0.000000 2.000000 6.000000 \n"));
    // The area line ends with the pattern 4 and every edge carries pen 2; each edge's end
    // reference names the next edge's start, and the last one, #1, closes the ring.
    EXPECT_TRUE(GleicherText(Plan(),
                             "-area / 0 4\n"
                             " 3 0 ( @1 ( @1 0.000000 0.000000 ) #2 2 0 1 0.0 )\n"
                             " 0 ( @2 ( @2 4.000000 0.000000 ) #3 2 0 1 0.0 )\n"
                             " 0 ( @3 ( @3 4.000000 3.000000 ) #1 2 0 1 0.0 )\n"));
    // The filled triangle took three line ids and three point ids, so both counters stand at 4.
    EXPECT_EQ(il, 4);
    EXPECT_EQ(ip, 4);
}

TEST_F(OliGrafikLinien, PolygonFuellungAbgeschaltetOderOhnePlanflaeche)
{
    const double x[3] = {0, 4, 4};
    const double y[3] = {0, 0, 3};
    Block(0, 0, 10, 10);
    PlanOffen();
    // With filling switched off OliPolyFill writes to neither output, unlike OliPolyFehlFill,
    // which still draws with the switch off (see PolygonMitLoechernAuchOhneFuellung).
    OliSetFilling(0);
    OliPolyFill(3, x, y);
    EXPECT_EQ(Grafik(), "");
    EXPECT_EQ(Plan(), "");

    OliSetFilling(1);
    // SetzeMusterPlan clamps -3 to -1 (see the Attribute test of the plan tests); with that
    // pattern the fill still reaches the graphic, but no plan area is written.
    SetzeMusterPlan(-3);
    OliPolyFill(3, x, y);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 18 3 0.000000 0.000000 4.000000 0.000000 4.000000 3.000000 \n"));
    EXPECT_EQ(Plan(), "");
}

/* Polygons of up to 16 points are turned on the stack, longer ones in blocks
** of their own: both are written whole and leave no block behind. */
TEST_F(OliGrafikLinien, LangeUndKurzePolygone)
{
    for (int n : {16, 17, 40}) {
        SCOPED_TRACE(n);
        std::vector<double> x(n), y(n);
        for (int i = 0; i < n; i++) {
            // The n points lie on a circle of radius 4 round (5, 5), so x and y stay between 1 and
            // 9.
            x[i] = 5 + 4 * cos(2 * OLI_TEST_PI * i / n);
            y[i] = 5 + 4 * sin(2 * OLI_TEST_PI * i / n);
        }
        // The live block count is read before drawing and must be the same afterwards, so a block
        // left allocated for the turned points of n = 17 or 40 fails the test.
        const long nLive = N_DEBUG_ALLOC_BLOCK;
        Block(0, 0, 10, 10, 0.5, 2.0);
        OliPolyFill(n, x.data(), y.data());
        std::vector<double> v = OliZahlen(Grafik());
        // The fill record holds its kind, the count and then x and y per point, so n = 17 gives 2
        // + 34 = 36 numbers.
        ASSERT_EQ(v.size(), (size_t)(2 + 2 * n));
        EXPECT_EQ(v[0], 18);
        EXPECT_EQ(v[1], n);
        for (int i = 0; i < n; i++) {
            // Each x is halved and each y doubled by the block's scales, compared within 1e-6
            // because the record prints six decimals.
            EXPECT_NEAR(v[2 + 2 * i], x[i] * 0.5, 1e-6);
            EXPECT_NEAR(v[3 + 2 * i], y[i] * 2.0, 1e-6);
        }
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
        OliClrFP(graf);
    }
}

TEST_F(OliGrafikLinien, AufrufersFelderBleibenUnveraendert)
{
    // An outline of four points, one triangle hole and one circle go through all three polygon
    // calls; x0, y0, hx0 and hy0 keep the bytes from before, so any write into these caller arrays
    // while scaling or turning shows up in memcmp.
    double x[4] = {0.1, 4.3, 4.7, 0.2};
    double y[4] = {0.3, 0.1, 3.9, 2.8};
    double hx[3] = {1, 2, 2}, hy[3] = {1, 1, 2};
    const int nh[1] = {3};
    double kx[1] = {3}, ky[1] = {2}, ka[1] = {0.5};
    double x0[4], y0[4], hx0[3], hy0[3];
    memcpy(x0, x, sizeof x);
    memcpy(y0, y, sizeof y);
    memcpy(hx0, hx, sizeof hx);
    memcpy(hy0, hy, sizeof hy);
    Block(0, 0, 10, 10, 1.0, 1.0, 0.3);
    PlanOffen();
    OliPoly(4, x, y);
    OliPolyFill(4, x, y);
    OliPolyFehlFill(4, x, y, 1, nh, hx, hy, 1, kx, ky, ka);
    EXPECT_EQ(memcmp(x, x0, sizeof x), 0);
    EXPECT_EQ(memcmp(y, y0, sizeof y), 0);
    EXPECT_EQ(memcmp(hx, hx0, sizeof hx), 0);
    EXPECT_EQ(memcmp(hy, hy0, sizeof hy), 0);
}

TEST_F(OliGrafikLinien, RechteckUndMittelpunktRechteck)
{
    Block(0, 0, 10, 10);
    // The outline starts at (x1, y1) and goes up the left edge, across the top, down the right and
    // back along the bottom: (1, 2), (1, 5), (3, 5), (3, 2).
    OliRechteck(1, 2, 3, 5);
    std::string a = Grafik();
    EXPECT_TRUE(GleicherText(a,
                             " 1  1.000000 2.000000 1.000000 5.000000\n"
                             " 1  1.000000 5.000000 3.000000 5.000000\n"
                             " 1  3.000000 5.000000 3.000000 2.000000\n"
                             " 1  3.000000 2.000000 1.000000 2.000000\n"));
    Leere();
    // Centre (2, 3.5) with width 2 and height 3 spans x 1 to 3 and y 2 to 5, the same rectangle as
    // OliRechteck(1, 2, 3, 5), so the output must equal a.
    OliRechteckSP(2, 3.5, 2, 3);
    EXPECT_TRUE(GleicherText(Grafik(), a));
}

TEST_F(OliGrafikLinien, RechteckFuellungEckenJeAchsrichtung)
{
    struct Fall {
        const char *name;
        double x1, y1, x2, y2;
        const char *soll;
    };
    // Each axis whose block runs against the paper swaps that axis's pair in the fill record: for
    // x 1..3 and y 0..2, both with the paper gives 1 2 3 0, y against gives 1 0 3 2, x against 3 2
    // 1 0, and both against 3 0 1 2.
    const Fall FAELLE[] = {
        {"beide mit dem Papier", 0, 0, 10, 10, " 24  1.000000 2.000000 3.000000 0.000000\n"},
        {"y gegen das Papier", 0, 10, 10, 0, " 24  1.000000 0.000000 3.000000 2.000000\n"},
        {"x gegen das Papier", 10, 0, 0, 10, " 24  3.000000 2.000000 1.000000 0.000000\n"},
        {"beide gegen das Papier", 10, 10, 0, 0, " 24  3.000000 0.000000 1.000000 2.000000\n"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Block(f.x1, f.y1, f.x2, f.y2);
        OliRechteckFill(3, 0, 1, 2);
        EXPECT_TRUE(GleicherText(Grafik(), f.soll));
    }
    Block(0, 0, 10, 10, 2.0, 2.0);
    // Centre (2, 1) with width and height 2 spans x 1..3 and y 0..2; doubled by the block's scales
    // that is x 2..6 and y 0..4, written as 2 4 6 0.
    OliRechteckFillSP(2, 1, 2, 2);
    EXPECT_TRUE(GleicherText(Grafik(), " 24  2.000000 4.000000 6.000000 0.000000\n"));
}

TEST_F(OliGrafikLinien, RechteckFuellungImPlan)
{
    StartMasOliPlot(graf, 0, 10, 10, 0, 1.0, 0.0, nullptr);
    Leere();
    PlanOffen();
    SetzePenPlan(1);
    SetzeMusterPlan(2);
    // With y against the paper the graphic keeps the input order 1 2 3 4, as in the y case above,
    // while the plan gets four corner edges with pen 1 and pattern 2.
    OliRechteckFill(1, 2, 3, 4);
    EXPECT_TRUE(GleicherText(Grafik(), " 24  1.000000 2.000000 3.000000 4.000000\n"));
    /* y mirrored at Y0WIN = 10; the last edge with four decimals. */
    EXPECT_TRUE(GleicherText(Plan(),
                             "-area / 0 2\n"
                             " 4 0 ( @1 ( @1 1.000000 6.000000 ) #2 1 0 0 0.0 )\n"
                             " 0 ( @2 ( @2 1.000000 8.000000 ) #3 1 0 0 0.0 )\n"
                             " 0 ( @3 ( @3 3.000000 8.000000 ) #4 1 0 0 0.0 )\n"
                             " 0 ( @4 ( @4 3.0000 6.0000 ) #1 1 0 0 0.0 )\n"));
    /* The rectangle fill does not look at the fill switch. */
    Leere();
    OliSetFilling(0);
    OliRechteckFill(1, 2, 3, 4);
    EXPECT_TRUE(GleicherText(Grafik(), " 24  1.000000 2.000000 3.000000 4.000000\n"));
}

TEST_F(OliGrafikLinien, RechteckMitLoch)
{
    Block(0, 0, 10, 10);
    PlanOffen();
    // The hole is given from (3, 2) to (1, 1) and written after the outer fill and a record
    // starting with 20, in the order 1 2 3 1.
    OliRechteckFehlFill(0, 0, 4, 3, 3, 2, 1, 1);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 24  0.000000 3.000000 4.000000 0.000000\n"
                             " 20  0\n"
                             " 24  1.000000 2.000000 3.000000 1.000000\n"));
    // The first number after the slash matches the count of holes written: 1 here, 0 when the hole
    // is dropped, 3 for two polygon holes and a circle. The hole's four plan edges continue the
    // ids at @5 and close back to #5.
    EXPECT_TRUE(GleicherText(Plan(),
                             "-area / 1 0\n"
                             " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
                             " 0 ( @2 ( @2 0.000000 3.000000 ) #3 0 0 0 0.0 )\n"
                             " 0 ( @3 ( @3 4.000000 3.000000 ) #4 0 0 0 0.0 )\n"
                             " 0 ( @4 ( @4 4.0000 0.0000 ) #1 0 0 0 0.0 )\n"
                             " 4 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 0 0.0 )\n"
                             " 0 ( @6 ( @6 1.000000 2.000000 ) #7 0 0 0 0.0 )\n"
                             " 0 ( @7 ( @7 3.000000 2.000000 ) #8 0 0 0 0.0 )\n"
                             " 0 ( @8 ( @8 3.000000 1.000000 ) #5 0 0 0 0.0 )\n"));
}

TEST_F(OliGrafikLinien, LochAmRandWirdNichtGezeichnet)
{
    Block(0, 0, 10, 10);
    PlanOffen();
    // The hole (0, 1)-(2, 2) lies on the outer edge x = 0, so it is dropped from both outputs; the
    // graphic still carries the record that follows the outer fill, and the plan count after the
    // slash is 0.
    OliRechteckFehlFill(0, 0, 4, 3, 0, 1, 2, 2);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 24  0.000000 3.000000 4.000000 0.000000\n"
                             " 20  0\n"));
    EXPECT_TRUE(GleicherText(Plan(),
                             "-area / 0 0\n"
                             " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
                             " 0 ( @2 ( @2 0.000000 3.000000 ) #3 0 0 0 0.0 )\n"
                             " 0 ( @3 ( @3 4.000000 3.000000 ) #4 0 0 0 0.0 )\n"
                             " 0 ( @4 ( @4 4.0000 0.0000 ) #1 0 0 0 0.0 )\n"));
}

TEST_F(OliGrafikLinien, LochAuchBeiGedrehterYAchse)
{
    /* The outer corners come out in the block's order (y descending here);
    ** a hole well inside must still be drawn. */
    StartMasOliPlot(graf, 0, 10, 10, 0, 1.0, 0.0, nullptr);
    Leere();
    // The outer fill comes out as 0 0 4 3, as for y against the paper, while the hole keeps the
    // order 1 2 3 1 seen with an upright block.
    OliRechteckFehlFill(0, 0, 4, 3, 1, 1, 3, 2);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 24  0.000000 0.000000 4.000000 3.000000\n"
                             " 20  0\n"
                             " 24  1.000000 2.000000 3.000000 1.000000\n"));
}

TEST_F(OliGrafikLinien, PolygonMitLoechernAuchOhneFuellung)
{
    const double x[4] = {0, 10, 10, 0};
    const double y[4] = {0, 0, 10, 10};
    const int nh[2] = {3, 3};
    const double hx[6] = {1, 2, 2, 7, 8, 8};
    const double hy[6] = {1, 1, 2, 1, 1, 2};
    // A circular hole is given by centre and area: area pi means radius 1, so the circle passes
    // through (6, 5) and (4, 5).
    const double kx[1] = {5}, ky[1] = {5}, ka[1] = {OLI_TEST_PI};
    Block(0, 0, 10, 10);
    PlanOffen();
    // The switch is off, yet OliPolyFehlFill still writes the outline, both holes and the circle
    // to both outputs.
    OliSetFilling(0);
    OliPolyFehlFill(4, x, y, 2, nh, hx, hy, 1, kx, ky, ka);
    // The circle is drawn as 32 points, starting at angle 0 and stepping 2 pi / 32
    // counter-clockwise: the second point is (5 + cos(pi/16), 5 + sin(pi/16)) = (5.980785,
    // 5.195090).
    EXPECT_TRUE(GleicherText(
        Grafik(),
        " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 10.000000 0.000000 10.000000 \n"
        " 20  0\n"
        " 18 3 1.000000 1.000000 2.000000 1.000000 2.000000 2.000000 \n"
        " 18 3 7.000000 1.000000 8.000000 1.000000 8.000000 2.000000 \n"
        " 18 32 6.000000 5.000000 5.980785 5.195090 5.923880 5.382683 5.831470 5.555570"
        " 5.707107 5.707107 5.555570 5.831470 5.382683 5.923880 5.195090 5.980785"
        " 5.000000 6.000000 4.804910 5.980785 4.617317 5.923880 4.444430 5.831470"
        " 4.292893 5.707107 4.168530 5.555570 4.076120 5.382683 4.019215 5.195090"
        " 4.000000 5.000000 4.019215 4.804910 4.076120 4.617317 4.168530 4.444430"
        " 4.292893 4.292893 4.444430 4.168530 4.617317 4.076120 4.804910 4.019215"
        " 5.000000 4.000000 5.195090 4.019215 5.382683 4.076120 5.555570 4.168530"
        " 5.707107 4.292893 5.831470 4.444430 5.923880 4.617317 5.980785 4.804910\n"));
    // In the plan the circle becomes a two-edge ring through (5, 6) and (5, 4), one radius above
    // and below the centre, whose last field carries 1.000000 where straight edges carry 0.0.
    EXPECT_TRUE(GleicherText(Plan(),
                             "-area / 3 0\n"
                             " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
                             " 0 ( @2 ( @2 10.000000 0.000000 ) #3 0 0 0 0.0 )\n"
                             " 0 ( @3 ( @3 10.000000 10.000000 ) #4 0 0 0 0.0 )\n"
                             " 0 ( @4 ( @4 0.000000 10.000000 ) #1 0 0 0 0.0 )\n"
                             " 3 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 0 0.0 )\n"
                             " 0 ( @6 ( @6 2.000000 1.000000 ) #7 0 0 0 0.0 )\n"
                             " 0 ( @7 ( @7 2.000000 2.000000 ) #5 0 0 0 0.0 )\n"
                             " 3 0 ( @8 ( @8 7.000000 1.000000 ) #9 0 0 0 0.0 )\n"
                             " 0 ( @9 ( @9 8.000000 1.000000 ) #10 0 0 0 0.0 )\n"
                             " 0 ( @10 ( @10 8.000000 2.000000 ) #8 0 0 0 0.0 )\n"
                             " 2 0 ( @11 ( @11 5.000000 6.000000 ) #12 0 0 0 1.000000 )\n"
                             " 0 ( @12 ( @12 5.000000 4.000000 ) #11 0 0 0 1.000000 )\n"));
}

TEST_F(OliGrafikLinien, NegativeLochflaecheSchreibtKeinNaN)
{
    const double x[3] = {0, 10, 10};
    const double y[3] = {0, 0, 10};
    // Neither the area -1 nor the NaN area yields a circle in either output, so no NaN is printed
    // and the count after the slash stays 0.
    const double kx[2] = {5, 8}, ky[2] = {5, 2}, ka[2] = {-1.0, NAN};
    Block(0, 0, 10, 10);
    PlanOffen();
    // With no polygon holes the count 0 goes with null arrays, and the call must still draw the
    // outline.
    OliPolyFehlFill(3, x, y, 0, nullptr, nullptr, nullptr, 2, kx, ky, ka);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 18 3 0.000000 0.000000 10.000000 0.000000 10.000000 10.000000 \n"
                             " 20  0\n"));
    EXPECT_TRUE(GleicherText(Plan(),
                             "-area / 0 0\n"
                             " 3 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
                             " 0 ( @2 ( @2 10.000000 0.000000 ) #3 0 0 0 0.0 )\n"
                             " 0 ( @3 ( @3 10.000000 10.000000 ) #1 0 0 0 0.0 )\n"));
}

TEST_F(OliGrafikLinien, LinieMitBreite)
{
    Block(0, 0, 10, 10);
    // The band of width 2 round (0, 0)-(4, 0) reaches 1 to each side: the fill has the corners (0,
    // -1), (4, -1), (4, 1), (0, 1), and four outline edges follow, the last drawn from (0, -1) up
    // to (0, 1).
    OliLineFill(0, 0, 4, 0, 2, 1);
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 18 4 0.000000 -1.000000 4.000000 -1.000000"
                             " 4.000000 1.000000 0.000000 1.000000 \n"
                             " 1  0.000000 -1.000000 4.000000 -1.000000\n"
                             " 1  4.000000 -1.000000 4.000000 1.000000\n"
                             " 1  4.000000 1.000000 0.000000 1.000000\n"
                             " 1  0.000000 -1.000000 0.000000 1.000000\n"));
    Leere();
    OliSetFilling(0);
    // With filling off and the last argument 0, the call writes nothing at all.
    OliLineFill(0, 0, 4, 0, 2, 0);
    EXPECT_EQ(Grafik(), "");
}

/* The records of a text box of half width w and half height h around (x, y):
** the head line, the white fill, the four edges from the lower left corner
** clockwise, and the text centred on the point. */
static std::string TextKasten(const char *kopf, double x, double y, double w, double h, const char *text)
{
    // The fill corners go upper left then lower right, (x1, y2) and (x2, y1); the edges run up the
    // left side, along the top, down the right side and back along the bottom, and the text record
    // repeats the centre twice.
    const double x1 = x - w, x2 = x + w, y1 = y - h, y2 = y + h;
    char z[1024];
    snprintf(z, sizeof z,
             "%s\n 30\n 20  0\n"
             " 24  %f %f %f %f\n"
             " 1  %f %f %f %f\n 1  %f %f %f %f\n 1  %f %f %f %f\n 1  %f %f %f %f\n"
             " 14 0.000000 0\n"
             " 10 %f %f %f %f 210 \xAE%s\xAF\n"
             " 31\n",
             kopf, x1, y2, x2, y1, x1, y1, x1, y2, x1, y2, x2, y2, x2, y2, x2, y1, x2, y1, x1, y1, x, y, x, y,
             text);
    return z;
}

/* Text boxes: the height H of a text of 0.3 cm is 0.48, the width 0.8 H per
** character and at least H. */
TEST_F(OliGrafikLinien, TextKaesten)
{
    struct Fall {
        const char *name;
        void (*zeichne)();
        const char *kopf;
        double x, y, w, h;   /* centre, half width, half height */
        const char *text;
    };
    // One character gives 0.8 x 0.48 = 0.384, below H, so the width is raised to 0.48. The third
    // case passes size 0.6 at scale 2.0; 0.6 / 2.0 = 0.3 yields the same box as the second, but
    // its head record is " 4 2" in place of the height record.
    const Fall FAELLE[] = {
        {"5 characters: W = 5 x 0.8 x 0.48 = 1.92", [] { OliTextRechteck(5, 5, 0.3, "abcde"); }, " 13 0.300000",
         5, 5, 1.92 / 2, 0.48 / 2, "abcde"},
        {"one character: W = H = 0.48", [] { OliTextRechteckNr(1, 1, 0.3, 7); }, " 13 0.300000", 1, 1,
         0.48 / 2, 0.48 / 2, "7"},
        {"size per scale instead of per MY, line class 2 and no height record",
         [] { OliRechteckText(1, 1, 0.6, 2.0, "7"); }, " 4 2", 1, 1, 0.48 / 2, 0.48 / 2, "7"},
    };
    // An unscaled 10 x 10 block passes the centres and half sizes to the graphic unchanged.
    Block(0, 0, 10, 10);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        f.zeichne();
        EXPECT_TRUE(GleicherText(Grafik(), TextKasten(f.kopf, f.x, f.y, f.w, f.h, f.text)));
    }
}

TEST_F(OliGrafikLinien, FuellmusterMuster)
{
    // OliKonturauswahl writes a heading, then a block starting at "#SHOWGRAFIC"; the heading is
    // looked for only before that marker and the cells only after it.
    OliKonturauswahl(graf);
    std::string g = Grafik();
    size_t kopf = g.find("#SHOWGRAFIC\n");
    ASSERT_NE(kopf, std::string::npos);
    EXPECT_NE(g.substr(0, kopf).find("\xCE" "bAuswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:"),
              std::string::npos);
    std::string block = g.substr(kopf);
    /* Head, the first cell (style 0 at the origin, y downwards) and the
    ** first cell of the second row. */
    const std::string anfang =
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
        "0.000000 15.000000 26.000000 0.000000\n"
        " 20  0\n"
        " 24  0.000000 0.000000 2.500000 2.000000\n"
        " 1  0.000000 0.000000 0.000000 2.000000\n"
        " 1  0.000000 2.000000 2.500000 2.000000\n"
        " 1  2.500000 2.000000 2.500000 0.000000\n"
        " 1  2.500000 0.000000 0.000000 0.000000\n"
        " 20  0\n"
        " 24  1.000000 0.750000 1.500000 1.250000\n"
        " 9 1.250000 1.000000 1.250000 1.000000 210 \xAE" "0\xAF\n"
        " 20  1\n"
        " 24  2.500000 0.000000 5.000000 2.000000\n";
    // Style k gets a 2.5 x 2 cell at x = 2.5 (k mod 6), y = 2 (k div 6), a box 0.5 wide round the
    // cell centre and its number printed there: style 0 sits at (0, 0)-(2.5, 2) with its label at
    // (1.25, 1).
    EXPECT_TRUE(GleicherText(block.substr(0, anfang.size()), anfang));
    // Style 6 opens the second row: 6 mod 6 = 0 and 6 div 6 = 1 give the cell (0, 2)-(2.5, 4).
    EXPECT_NE(block.find(" 20  6\n 24  0.000000 2.000000 2.500000 4.000000\n"), std::string::npos);
    /* 65 styles, 6 per row: the last one (64) sits in row 11, column 5. */
    EXPECT_NE(block.find(" 20  64\n 24  10.000000 20.000000 12.500000 22.000000\n"), std::string::npos);
    // For style 64, 64 mod 6 = 4 and 64 div 6 = 10 put the cell at x 10, y 20, so its label sits
    // at the centre (11.25, 21).
    EXPECT_NE(block.find(" 9 11.250000 21.000000 11.250000 21.000000 210 \xAE" "64\xAF\n"),
              std::string::npos);
    // No record for a style 65 may follow, and the block must end with the " -1" line.
    EXPECT_EQ(block.find(" 20  65\n"), std::string::npos);
    EXPECT_EQ(block.substr(block.size() - 4), " -1\n");
}

TEST_F(OliGrafikLinien, FuellmusterAnsicht)
{
    TempOrdner ordner;
    ASSERT_FALSE(ordner.pfad().empty());
    std::string projekt = ordner.datei("pos1");
    SetProjectName(projekt.c_str());
    // The view writes its block into the project name plus ".TMP", here pos1.TMP in the temporary
    // folder, and returns 0.
    EXPECT_EQ(OliKonturauswahlView(), 0);
    std::string datei = projekt + ".TMP";
    ASSERT_TRUE(DateiExistiert(datei));
    std::string inhalt = DateiLesen(datei);
    EXPECT_NE(inhalt.find("#SHOWGRAFIC\n"), std::string::npos);
    ASSERT_GE(inhalt.size(), 4u);
    EXPECT_EQ(inhalt.substr(inhalt.size() - 4), " -1\n");
    /* The file is closed: the graphic stream must not point at it. */
    EXPECT_EQ(OFP, nullptr);

    /* A folder that does not exist: no file, result 0. */
    SetProjectName(ordner.datei("fehlt/pos1").c_str());
    // Pointing the project into a missing subfolder still gives the result 0.
    EXPECT_EQ(OliKonturauswahlView(), 0);
    // Clears the project name again before ordner goes out of scope.
    SetProjectName(nullptr);
}
