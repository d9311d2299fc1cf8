/* tst_oli_grafik_kreis.cpp -- arcs on the angle grid, filled circles, rings, ovals. */
#include "tst_oli_grafik_fixture.h"

#include <math.h>

// Each test starts on a block over 0..10 at scale 1, so world and paper coordinates agree.
class OliGrafikKreis : public OliGrafikTest {
protected:
    void SetUp() override
    {
        OliGrafikTest::SetUp();
        Block(0, 0, 10, 10);
    }

    /* The line records of the graphic text, as lists of numbers. */
    std::vector<std::vector<double>> Linien()
    {
        std::vector<std::vector<double>> v;
        // Line records start with " 1  "; substr(3) drops the code and keeps the four coordinates.
        for (const std::string &z : TextZeilen(Grafik()))
            if (z.compare(0, 4, " 1  ") == 0)
                v.push_back(OliZahlen(z.substr(3)));
        return v;
    }
};

TEST_F(OliGrafikKreis, BogenAufDemWinkelraster)
{
    /* Start -90 works on 270 degrees: the chords end on multiples of 5.625
    ** degrees up to 315, and the last chord ends at 315 itself. */
    OliKreisAusschnitt(0, 0, 2, -90, 45);
    // The third argument is a diameter: 2 puts the points on the unit circle, and the start (cos
    // 270°, sin 270°) prints as -0.000000 and -1.
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 1  -0.000000 -1.000000 0.098017 -0.995185\n"
                             " 1  0.098017 -0.995185 0.195090 -0.980785\n"
                             " 1  0.195090 -0.980785 0.290285 -0.956940\n"
                             " 1  0.290285 -0.956940 0.382683 -0.923880\n"
                             " 1  0.382683 -0.923880 0.471397 -0.881921\n"
                             " 1  0.471397 -0.881921 0.555570 -0.831470\n"
                             " 1  0.555570 -0.831470 0.634393 -0.773010\n"
                             " 1  0.634393 -0.773010 0.707107 -0.707107\n"
                             " 1  0.707107 -0.707107 0.707107 -0.707107\n"));
}

TEST_F(OliGrafikKreis, KurzerBogenIstEineSehne)
{
    OliKreisAusschnitt(0, 0, 2, 1, 3);
    // The last argument is the opening: 1 and 3 span 1 to 4 degrees, from (cos 1°, sin 1°) to (cos
    // 4°, sin 4°), which is shorter than one 5.625-degree step and so is one chord.
    EXPECT_TRUE(GleicherText(Grafik(), " 1  0.999848 0.017452 0.997564 0.069756\n"));
}

TEST_F(OliGrafikKreis, SehnenschrittNachOeffnungswinkel)
{
    struct Fall {
        const char *name;
        double winkel;
        size_t linien;
        double zweiterGrad;
    };
    const Fall FAELLE[] = {
        {"90 Grad: pi/32", 90, 17, 5.625},
        {"180 Grad: pi/32", 180, 33, 5.625},
        {"270 Grad: pi/16", 270, 25, 11.25},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        OliKreisAusschnitt(0, 0, 2, 0, f.winkel);
        std::vector<std::vector<double>> l = Linien();
        // 90 degrees in steps of 5.625 give 16 chords, 180 give 32, and 270 in steps of 11.25 give
        // 24, each plus the closing zero-length chord.
        ASSERT_EQ(l.size(), f.linien);
        EXPECT_NEAR(l[0][0], 1.0, 1e-6);
        EXPECT_NEAR(l[0][2], cos(f.zweiterGrad * OLI_TEST_PI / 180), 1e-6);
        // Each chord starts where the one before it ended.
        for (size_t i = 1; i < l.size(); i++) {
            EXPECT_EQ(l[i][0], l[i - 1][2]);
            EXPECT_EQ(l[i][1], l[i - 1][3]);
        }
        double e = f.winkel * OLI_TEST_PI / 180;
        EXPECT_NEAR(l.back()[2], cos(e), 1e-6);
        EXPECT_NEAR(l.back()[3], sin(e), 1e-6);
    }
}

TEST_F(OliGrafikKreis, BogenImPlanAlsGruppe)
{
    PlanOffen();
    OliKreisAusschnitt(0, 0, 2, 1, 3);
    EXPECT_TRUE(GleicherText(Plan(),
                             "-opengroup\n"
                             "-line @1 ( @1 0.999848 0.017452 ) #2 0 0 1 0.0\n"
                             "-point @2 0.997564 0.069756\n"
                             "-closegroup\n"));
    /* The paper-round arc writes no plan lines, only the brackets. */
    Leere();
    OliKreisAusschnittMX(0, 0, 2, 1, 3);
    // The last 23 characters are the two brackets, 11 + 12.
    EXPECT_TRUE(GleicherText(Plan().substr(Plan().size() - 23), "-opengroup\n-closegroup\n"));
}

TEST_F(OliGrafikKreis, BogenRundAufDemPapier)
{
    /* x at 2 cm, y at 1 cm per unit: the offsets are scaled by MX in both. */
    Block(0, 0, 10, 10, 2.0, 1.0);
    OliKreisAusschnittMX(1, 1, 2, 1, 3);
    // The centre is scaled per axis and the offsets by MX: x = 2 x (1 + cos 1°) = 3.999695, and y
    // = 1 + 2 sin 1° = 1.034905.
    EXPECT_TRUE(GleicherText(Grafik(), " 1  3.999695 1.034905 3.995128 1.139513\n"));
    double xmin, ymin, xmax, ymax;
    OliWkMinMax(&xmin, &ymin, &xmax, &ymax);
    // The drawn box holds the world points 1 + cos 4° and 1 + sin 4°, not the paper values.
    EXPECT_NEAR(xmin, 1.997564, 1e-6);
    EXPECT_NEAR(ymax, 1.069756, 1e-6);
}

TEST_F(OliGrafikKreis, WinkelnormierungEndet)
{
    OliKreisAusschnitt(0, 0, 2, 1e300, 90);
    OliKreisAusschnitt(0, 0, 2, -1e300, 45);
    OliKreisAusschnitt(0, 0, 2, 10, -1e300);
    OliKreisAusschnittFill(0, 0, 2, -INFINITY, 45);
    OliKreisAusschnitt(0, 0, 2, NAN, 45);
    OliKreisAusschnitt(0, 0, 2, 0, INFINITY);
    // Huge, infinite and NaN angles must still let the angle normalisation end, so that each call
    // returns.
    EXPECT_FALSE(Grafik().empty());
}

TEST_F(OliGrafikKreis, GefuellterSektor)
{
    OliKreisAusschnittFill(0, 0, 2, 0, 90);
    OliKreisAusschnittFill(0, 0, 2, 0, 30);
    // A sector is one fill record: the centre, the arc points every 11.25 degrees, and the end
    // repeated. 90 degrees gives 1 + 9 + 1 = 11 points; 30 degrees gives 1 + 3 + 1 = 5, the last
    // at (cos 30°, sin 30°).
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 18 11 0.000000 0.000000 1.000000 0.000000 0.980785 0.195090"
                             " 0.923880 0.382683 0.831470 0.555570 0.707107 0.707107"
                             " 0.555570 0.831470 0.382683 0.923880 0.195090 0.980785"
                             " 0.000000 1.000000 0.000000 1.000000\n"
                             " 18 5 0.000000 0.000000 1.000000 0.000000 0.980785 0.195090"
                             " 0.923880 0.382683 0.866025 0.500000\n"));
}

TEST_F(OliGrafikKreis, GefuellterKreisUndRundAufDemPapier)
{
    Block(0, 0, 10, 10, 2.0, 1.0);
    OliKreisFill(0, 0, 2);
    OliKreisFillMX(0, 0, 2);
    std::vector<std::string> z = TextZeilen(Grafik());
    ASSERT_EQ(z.size(), 2u);
    // 32 points make 65 numbers with the count; the plain circle scales y by MY = 1 and the MX
    // variant by MX = 2, so 0.195090 doubles to 0.390181.
    EXPECT_EQ(z[0].rfind(" 18 32 2.000000 0.000000 1.961571 0.195090 1.847759 0.382683 ", 0), 0u) << z[0];
    EXPECT_EQ(z[1].rfind(" 18 32 2.000000 0.000000 1.961571 0.390181 1.847759 0.765367 ", 0), 0u) << z[1];
    EXPECT_EQ(OliZahlen(z[0].substr(3)).size(), 65u);
    EXPECT_EQ(OliZahlen(z[1].substr(3)).size(), 65u);
}

TEST_F(OliGrafikKreis, KreisImPlanGespiegelt)
{
    StartMasOliPlot(graf, 0, 10, 10, 0, 1.0, 0.0, nullptr);
    PlanOffen();
    SetzePenPlan(6);
    SetzeMusterPlan(3);
    OliKreisFill(0, 0, 2);
    // The y axis runs against the paper, so the points (0,1) and (0,-1) are written at 10 - 1 = 9
    // and 10 + 1 = 11; pen 6 and pattern 3 go into the area.
    EXPECT_TRUE(GleicherText(Plan(),
                             "-opengroup\n"
                             "-area / 0 3\n"
                             " 2 0 ( @1 ( @1 0.000000 11.000000 ) #2 6 0 0 1.000000 )\n"
                             " 0 ( @2 ( @2 0.000000 9.000000 ) #1 6 0 0 1.000000 )\n"
                             "-closegroup\n"));
    SetzeMusterPlan(-1);
    OliKreisFill(0, 0, 2);
    // Pattern -1 writes no second area.
    EXPECT_EQ(Plan().find("-area", 20), std::string::npos);
}

TEST_F(OliGrafikKreis, Kreisring)
{
    PlanOffen();
    OliKreisringFill(1, 1, 4, 2);
    std::vector<std::string> z = TextZeilen(Grafik());
    ASSERT_EQ(z.size(), 1u);
    std::vector<double> v = OliZahlen(z[0].substr(3));
    // 66 points, 33 outer and 33 inner, give 1 + 132 = 133 numbers.
    ASSERT_EQ(v.size(), 133u);
    EXPECT_EQ(v[0], 66);
    /* 33 points of the outer circle, the first repeated at the end, then 33
    ** of the inner one in the same direction. */
    EXPECT_EQ(v[1], 3.0);
    EXPECT_EQ(v[2], 1.0);
    EXPECT_NEAR(v[65], 3.0, 1e-6);
    EXPECT_NEAR(v[66], 1.0, 1e-6);
    // The inner circle, of diameter 2, starts at (2,1); after 8 steps of 11.25 degrees its point
    // is (1,2).
    EXPECT_EQ(v[67], 2.0);
    EXPECT_EQ(v[68], 1.0);
    EXPECT_NEAR(v[67 + 16], 1.0, 1e-6);
    EXPECT_NEAR(v[68 + 16], 2.0, 1e-6);
    // In the plan each circle is two half arcs: the outer one of radius 2 and the inner one of
    // radius 1.
    EXPECT_TRUE(GleicherText(Plan(),
                             "-opengroup\n"
                             "-area / 1 0\n"
                             " 2 0 ( @1 ( @1 1.000000 3.000000 ) #2 0 0 0 2.000000 )\n"
                             " 0 ( @2 ( @2 1.000000 -1.000000 ) #1 0 0 0 2.000000 )\n"
                             " 2 0 ( @3 ( @3 1.000000 2.000000 ) #4 0 0 0 1.000000 )\n"
                             " 0 ( @4 ( @4 1.000000 0.000000 ) #3 0 0 0 1.000000 )\n"
                             "-closegroup\n"));
}

TEST_F(OliGrafikKreis, KreisMitNummer)
{
    /* Number 12, size 0.3, scale 1: diameter 0.3 * 1.9 * 1.6 = 0.912. */
    OliKreisNr(0, 0, 0.3, 1.0, 12);
    std::vector<std::string> z = TextZeilen(Grafik());
    ASSERT_GE(z.size(), 8u);
    // Before the filled circle come the state push 30, the solid line pattern and filling style 0.
    EXPECT_EQ(z[0], " 30");
    EXPECT_EQ(z[1], " 38 0   0");
    EXPECT_EQ(z[2], " 20  0");
    EXPECT_EQ(z[3], " 4 2");
    EXPECT_TRUE(GleicherText(
        z[4] + "\n",
        " 18 32 0.456000 0.000000 0.447238 0.088961 0.421289 0.174504 0.379150 0.253340"
        " 0.322441 0.322441 0.253340 0.379150 0.174504 0.421289 0.088961 0.447238"
        " 0.000000 0.456000 -0.088961 0.447238 -0.174504 0.421289 -0.253340 0.379150"
        " -0.322441 0.322441 -0.379150 0.253340 -0.421289 0.174504 -0.447238 0.088961"
        " -0.456000 0.000000 -0.447238 -0.088961 -0.421289 -0.174504 -0.379150 -0.253340"
        " -0.322441 -0.322441 -0.253340 -0.379150 -0.174504 -0.421289 -0.088961 -0.447238"
        " -0.000000 -0.456000 0.088961 -0.447238 0.174504 -0.421289 0.253340 -0.379150"
        " 0.322441 -0.322441 0.379150 -0.253340 0.421289 -0.174504 0.447238 -0.088961\n"));
    /* The outline is a 360-degree arc: 32 chords on the grid of pi/16 and
    ** the closing zero-length chord. */
    EXPECT_EQ(Linien().size(), 33u);
    size_t n = z.size();
    // The number is written as text at the centre, and the pop record 31 ends the output.
    EXPECT_EQ(z[n - 3], " 14 0.000000 0");
    EXPECT_EQ(z[n - 2], " 10 0.000000 0.000000 0.000000 0.000000 210 \xAE" "12\xAF");
    EXPECT_EQ(z[n - 1], " 31");
}

TEST_F(OliGrafikKreis, KreisMitText)
{
    PlanOffen();
    OliKreisText(0, 0, 0.3, 1.0, "A");
    std::vector<std::vector<double>> l = Linien();
    // Diameter 0.3 x 1.9 = 0.57 gives a radius of 0.285; unlike the numbered circle, there is no
    // closing zero-length chord.
    ASSERT_EQ(l.size(), 32u);
    /* 32 chords from angle 0 back to angle 0; diameter 0.3 * 1.9 = 0.57. */
    EXPECT_EQ(l[0][0], 0.285);
    EXPECT_EQ(l[0][1], 0.0);
    EXPECT_EQ(l[31][2], 0.285);
    EXPECT_EQ(l[31][3], 0.0);
    std::string p = Plan();
    // The plan holds the filled area, then the outline group, then the text.
    EXPECT_EQ(p.find("-opengroup\n-area / 0 0\n"), 0u);
    EXPECT_NE(p.find("-closegroup\n-opengroup\n-line @3 "), std::string::npos);
    EXPECT_NE(p.find("\n-closegroup\n-text / 1 2 0 2 1 5 "), std::string::npos);
}

TEST_F(OliGrafikKreis, Ovale)
{
    OliOvalFillSP(0, 0, 4, 2);
    std::vector<std::string> z = TextZeilen(Grafik());
    ASSERT_EQ(z.size(), 1u);
    std::vector<double> v = OliZahlen(z[0].substr(3));
    // 34 points make 69 numbers with the count; the caps have radius h/2 = 1 around x = -1 and x =
    // 1.
    ASSERT_EQ(v.size(), 69u);
    EXPECT_EQ(v[0], 34);
    EXPECT_EQ(z[0].rfind(" 18 34 -1.000000 1.000000 -", 0), 0u) << z[0];
    EXPECT_EQ(v[33], 1.0);   /* (xr, yc - h/2) after the left cap */
    EXPECT_EQ(v[34], -1.0);
    EXPECT_EQ(v[67], -1.0);  /* (xl, yc + h/2) last */
    EXPECT_EQ(v[68], 1.0);

    Leere();
    OliOvalSP(0, 0, 4, 2);
    std::vector<std::vector<double>> l = Linien();
    ASSERT_EQ(l.size(), 34u);
    // The outline starts with the top and bottom straight lines, then 16 chords for each cap,
    // ending at (-1,-1) and (1,1).
    EXPECT_EQ(l[0], (std::vector<double>{-1, 1, 1, 1}));
    EXPECT_EQ(l[1], (std::vector<double>{1, -1, -1, -1}));
    EXPECT_NEAR(l[17][2], -1.0, 1e-6);
    EXPECT_NEAR(l[17][3], -1.0, 1e-6);
    EXPECT_NEAR(l[33][2], 1.0, 1e-6);
    EXPECT_NEAR(l[33][3], 1.0, 1e-6);
}
