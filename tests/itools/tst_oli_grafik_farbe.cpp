/* tst_oli_grafik_farbe.cpp -- drawing state, colour records, fills and dash patterns. */
#include "tst_oli_grafik_fixture.h"

#include "rivivizave.h"

// Every test starts with a block over 0..10 at scale 1 and an emptied stream.
class OliGrafikFarbe : public OliGrafikTest {
protected:
    void SetUp() override
    {
        OliGrafikTest::SetUp();
        Block(0, 0, 10, 10);
    }
};

TEST_F(OliGrafikFarbe, ZustandOhneFarbausgabe)
{
    OLIALPHA = 0.25;
    OLIALPHATEXT = 0.5;
    OliPushState();
    OLIALPHA = 1.0;
    OLIALPHATEXT = 2.0;
    OliIfColor();
    OliElse();
    OliEndif();
    OliSetFgc(0x123456);
    OliSetBgcRGB(1, 2, 3);
    OliSetFgcHelligkeit(30);
    OliPopState();
    // With colour output off, only the push (30) and pop (31) records appear; the branch records
    // and the colour setters write nothing.
    EXPECT_TRUE(GleicherText(Grafik(), " 30\n 31\n"));
    // The pop restores both angles set before the push.
    EXPECT_EQ(OLIALPHA, 0.25);
    EXPECT_EQ(OLIALPHATEXT, 0.5);
    /* The setters keep the colour even while nothing is written. */
    EXPECT_EQ(FGC_RGB[0], 0x56);
    EXPECT_EQ(FGC_RGB[1], 0x34);
    EXPECT_EQ(FGC_RGB[2], 0x12);
    EXPECT_EQ(BGC_RGB[2], 3);
    EXPECT_EQ(FGC_HELL, 30.0);
}

TEST_F(OliGrafikFarbe, ZustandMitFarbausgabe)
{
    OliSetFarbStatus(1);
    EXPECT_EQ(OliGetFarbStatus(), 1);
    OliPushState();
    OliIfColor();
    OliSetFgcRGB(10, 200, 37);
    OliElse();
    OliSetBgc(Oli_GetCI(1, 2, 3));
    OliEndif();
    OliPopState();
    // With colour on, push and pop add a second record each (52, 53); the foreground set in the
    // colour branch is record 50 and the background in the else branch is record 51, placed
    // between 61, 59 and 60.
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n 52\n"
                             "61\n50 10 200 37\n"
                             "59\n51 1 2 3\n"
                             "60\n"
                             " 31\n 53\n"));
}

TEST_F(OliGrafikFarbe, PlanAttributeNurMitOffenemPlan)
{
    SetzePenPlan(3);
    OliPushState();
    SetzePenPlan(9);
    OliPopState();
    // Without an open plan, the pen set after the push survives the pop.
    EXPECT_EQ(PEN, 9);

    PlanOffen();
    SetzePenPlan(4);
    SetzeMusterPlan(2);
    SetzeLinetypePlan(1);
    SetzeFontPlan(5);
    OliPushState();
    SetzePenPlan(0);
    SetzeMusterPlan(-1);
    SetzeLinetypePlan(3);
    SetzeFontPlan(0);
    OliPopState();
    // With a plan open, the pop restores pen, pattern, line type and font, and the plan stream
    // stays empty.
    EXPECT_EQ(PEN, 4);
    EXPECT_EQ(MUSTER, 2);
    EXPECT_EQ(LINETYPE, 1);
    EXPECT_EQ(FONT, 5);
    EXPECT_EQ(Plan(), "");
}

TEST_F(OliGrafikFarbe, FuellStil)
{
    OliSetFillStyle(7);
    EXPECT_EQ(OliSetFilling(0), 0);
    OliSetFillStyle(7);
    // With filling off, the repeated style 7 is written as 0.
    EXPECT_TRUE(GleicherText(Grafik(), " 20  7\n 20  0\n"));
}

TEST_F(OliGrafikFarbe, FuellStilUndFarbe)
{
    /* Colour output off: nothing written, nothing kept. */
    OliSetFillStyleAndColor(255, 5);
    EXPECT_EQ(Grafik(), "");
    EXPECT_EQ(FILLSTYLEANDCOLOR, 0);

    OliSetFarbStatus(1);
    OliSetFillStyleAndColor(255, 5);
    // With colour on the value is kept; the colour goes into the colour branch and style 5 into
    // the else branch, while with filling off only a plain 20 0 is written.
    EXPECT_EQ(FILLSTYLEANDCOLOR, 255);
    OliSetFilling(0);
    OliSetFillStyleAndColor(65280, 6);
    EXPECT_EQ(FILLSTYLEANDCOLOR, 65280);
    EXPECT_TRUE(GleicherText(Grafik(),
                             "61\n62 255\n59\n 20  5\n60\n"
                             "20 0\n"));
}

TEST_F(OliGrafikFarbe, FarbIntegerUndKanaele)
{
    // Channels are limited to 0..255 and packed with red lowest: 300 becomes 255 and -5 becomes 0.
    EXPECT_EQ(Oli_GetCI(300, -5, 128), 128 * 65536 + 0 * 256 + 255);
    EXPECT_EQ(Oli_GetCI(1, 2, 3), 0x030201);
    int r = -1, g = -1, b = -1;
    Oli_GetRGB(0x030201, &r, &g, &b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 3);
    // A null pointer skips that channel.
    Oli_GetRGB(0x030201, nullptr, &g, nullptr);
    EXPECT_EQ(g, 2);
}

TEST_F(OliGrafikFarbe, Helligkeit)
{
    struct Fall {
        const char *name;
        int r, g, b;
        double prozent;
        const char *soll;
    };
    const Fall FAELLE[] = {
        {"ohne Helligkeit unveraendert", 10, 200, 37, 0, "50 10 200 37\n"},
        {"Grau 50 Prozent heller", 128, 128, 128, 50, "50 192 192 192\n"},
        /* The lightness is not limited: 300 per channel, written as 255. */
        {"ueber Weiss hinaus begrenzt", 200, 200, 200, 50, "50 255 255 255\n"},
        {"Blau 20 Prozent heller", 0, 0, 255, 20, "50 51 51 255\n"},
        /* Red largest with green equal to blue lightens like any colour. */
        {"Rot 20 Prozent heller", 255, 0, 0, 20, "50 255 51 51\n"},
        {"Rot mit Grau 20 Prozent heller", 200, 20, 20, 20, "50 233 31 31\n"},
        {"Schwarz bleibt schwarz", 0, 0, 0, 50, "50 0 0 0\n"},
        {"ganz dunkel", 90, 60, 30, -100, "50 0 0 0\n"},
    };
    OliSetFarbStatus(1);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        OliSetFgcHelligkeit(0);
        OliSetFgcRGB(f.r, f.g, f.b);
        Leere();
        OliSetFgcHelligkeit(f.prozent);
        // For example, grey 128 lightened by 50 percent becomes 1.5 x 128 = 192, and 200 becomes
        // 300, written as 255.
        EXPECT_TRUE(GleicherText(Grafik(), f.soll));
        Leere();
    }
}

TEST_F(OliGrafikFarbe, HintergrundMitHelligkeit)
{
    OliSetFarbStatus(1);
    OliSetBgcHelligkeit(50);
    OliSetBgcRGB(128, 128, 128);
    OliSetBgc(Oli_GetCI(300, 300, 300));
    // The lightness set first applies to the later colours: black stays 0, 128 becomes 192, and
    // 255 stays 255.
    EXPECT_TRUE(GleicherText(Grafik(), "51 0 0 0\n51 192 192 192\n51 255 255 255\n"));
    /* Channels set outside 0..255 are kept as set, and written limited. */
    Leere();
    OliSetBgcHelligkeit(0);
    OliSetBgcRGB(-20, 300, 5);
    EXPECT_EQ(BGC_RGB[0], -20);
    EXPECT_EQ(BGC_RGB[1], 300);
    // With lightness 0 the raw channels -20 and 300 are written as 0 and 255.
    EXPECT_TRUE(GleicherText(Grafik(), "51 255 255 255\n51 0 255 5\n"));
}

TEST_F(OliGrafikFarbe, HostFarbindexHellerUndDunkler)
{
    EXPECT_EQ(OliGetCIheller(Oli_GetCI(128, 128, 128), 50), Nearest_RGB_Color(192, 192, 192));
    EXPECT_EQ(OliGetCIheller(Oli_GetCI(200, 200, 200), 50), Nearest_RGB_Color(255, 255, 255));
    EXPECT_EQ(OliGetCIDunkler(Oli_GetCI(0, 0, 255), 20), OliGetCIheller(Oli_GetCI(0, 0, 255), -20));
    // Darker by 20 percent equals lighter by -20: blue 255 becomes 0.8 x 255 = 204.
    EXPECT_EQ(OliGetCIDunkler(Oli_GetCI(0, 0, 255), 20), Nearest_RGB_Color(0, 0, 204));
}

TEST_F(OliGrafikFarbe, Linienmuster)
{
    struct Fall {
        const char *name;
        int typ;
        const char *soll;
    };
    const Fall FAELLE[] = {
        {"gestrichelt", 1, " 38 2 0.1 0.1 0\n"},
        {"fein", 2, " 38 2 0.03 0.05 0\n"},
        {"Strich-Punkt", 3, " 38 4 0.28 0.05 0.04 0.05 0\n"},
        {"Punkte", 4, " 38 2 0.01 0.28 0\n"},
        {"durchgezogen", 0, " 38 0   0\n"},
        {"unbekannt ist durchgezogen", 9, " 38 0   0\n"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        // Type 9 writes the same record as type 0.
        OliSetLinePatternTyp(f.typ);
        EXPECT_TRUE(GleicherText(Grafik(), f.soll));
    }
}

TEST_F(OliGrafikFarbe, ResetSetztFarbzustandZurueck)
{
    OliSetFarbStatus(1);
    OliSetFilling(0);
    OliSetFgcRGB(1, 2, 3);
    OliSetFgcHelligkeit(20);
    // The reset turns colour output off and filling on, and clears the foreground and its
    // lightness.
    ITOOLS_Reset_State();
    EXPECT_EQ(IOLIFARBE, 0);
    EXPECT_EQ(FILLING_ON, 1);
    EXPECT_EQ(FGC_RGB[0], 0);
    EXPECT_EQ(FGC_HELL, 0.0);
}
