/* tst_oli_grafik.cpp -- graphic blocks: head, orientation, scale choice, transform. */
#include "tst_oli_grafik_fixture.h"

#include <math.h>
#include <string.h>

#include "zammsg.h"

using OliGrafikBlock = OliGrafikTest;

TEST_F(OliGrafikBlock, KopfUndAusdehnungMitGedrehterYAchse)
{
    // With corners (0,26) to (15,0), y runs against the paper: YRICHTUNG is 2, chain texts are
    // mirrored, the text sign turns to -1, and Y0WIN is y1 + y2 = 26.
    StartMasOliPlot(graf, 0, 26, 15, 0, 1.0, 0.0, nullptr);
    EXPECT_TRUE(GleicherText(Grafik(),
                             "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n"
                             "-1\n"
                             "0.000000 15.000000 26.000000 0.000000\n"));
    EXPECT_EQ(OFP, graf);
    EXPECT_EQ(XRICHTUNG, 1);
    EXPECT_EQ(YRICHTUNG, 2);
    EXPECT_EQ(MASSKETTE_TXT_SPIEGELN, 1);
    EXPECT_EQ(OLIALPHATEXTVZ, -1.0);
    EXPECT_EQ(Y0WIN, 26.0);
    // Starting a block resets UP to 0.
    EXPECT_EQ(UP, 0);
}

TEST_F(OliGrafikBlock, OrientierungAusDenEcken)
{
    struct Fall {
        const char *name;
        double x1, y1, x2, y2;
        int xr, yr, spiegeln;
        double vz;
    };
    const Fall FAELLE[] = {
        {"beide mit dem Papier", 0, 0, 4, 3, 1, 0, 0, 1.0},
        {"y gegen das Papier", 0, 3, 4, 0, 1, 2, 1, -1.0},
        {"x gegen das Papier", 4, 0, 0, 3, 3, 0, 0, -1.0},
        {"beide gegen das Papier", 4, 3, 0, 0, 3, 2, 1, 1.0},
        {"gleiche Ecken zaehlen als gegen", 1, 1, 1, 1, 3, 2, 1, 1.0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        UP = 5;
        OLIALPHATEXT = 0.7;
        // The sign is -1 exactly when one axis runs against the paper; UP and OLIALPHATEXT, set
        // before the call, are reset by every start.
        StartMasOliPlotMXY(graf, f.x1, f.y1, f.x2, f.y2, 2.0, 0.5, 0.0, nullptr);
        EXPECT_EQ(XRICHTUNG, f.xr);
        EXPECT_EQ(YRICHTUNG, f.yr);
        EXPECT_EQ(MASSKETTE_TXT_SPIEGELN, f.spiegeln);
        EXPECT_EQ(OLIALPHATEXTVZ, f.vz);
        EXPECT_EQ(Y0WIN, f.y1 + f.y2);
        EXPECT_EQ(MX, 2.0);
        EXPECT_EQ(MY, 0.5);
        // MMAX is 2.0, the larger of MX 2.0 and MY 0.5.
        EXPECT_EQ(MMAX, 2.0);
        EXPECT_EQ(UP, 0);
        EXPECT_EQ(OLIALPHATEXT, 0.0);
    }
}

TEST_F(OliGrafikBlock, GedrehteAusdehnungBehaeltDieRichtung)
{
    /* A quarter turn maps (x, y) to (y, -x): the box of (0,0)-(2,1) becomes
    ** x 0..1 and y -2..0, written at 2 and 3 cm per unit. */
    StartMasOliPlotMXY(graf, 0, 0, 2, 1, 2.0, 3.0, OLI_TEST_PI / 2, nullptr);
    EXPECT_TRUE(GleicherText(Grafik(),
                             "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                             "0.000000 2.000000 -6.000000 0.000000\n"));
    // The rotated box keeps the direction given by the corners, so y counts as running with the
    // paper.
    EXPECT_EQ(YRICHTUNG, 0);

    Leere();
    // Reversed corners turn (2,1) into (1,-2) and (0,0) into (0,0); the extent is written from the
    // first corner to the second, and both axes count as running against the paper.
    StartMasOliPlotMXY(graf, 2, 1, 0, 0, 1.0, 1.0, OLI_TEST_PI / 2, nullptr);
    EXPECT_TRUE(GleicherText(Grafik(),
                             "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                             "1.000000 0.000000 0.000000 -2.000000\n"));
    EXPECT_EQ(XRICHTUNG, 3);
    EXPECT_EQ(YRICHTUNG, 2);
}

TEST_F(OliGrafikBlock, KleineDrehungZaehltNurFuerDiePrimitive)
{
    // The extent is written unrotated; the angle 0.0004 is kept in OLIALPHA and is used only by
    // the transformation.
    StartMasOliPlot(graf, 0, 0, 10, 5, 1.0, 0.0004, nullptr);
    EXPECT_TRUE(GleicherText(Grafik(),
                             "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                             "0.000000 10.000000 0.000000 5.000000\n"));
    EXPECT_EQ(OLIALPHA, 0.0004);
    double px, py;
    // (10,0) turns to (10 cos a, -10 sin a), the same sense as the quarter turn above.
    MasOliTransformation(10, 0, &px, &py);
    EXPECT_NEAR(px, 10 * cos(0.0004), 1e-12);
    EXPECT_NEAR(py, -10 * sin(0.0004), 1e-12);
}

TEST_F(OliGrafikBlock, Titel)
{
    OLIPLOT_TITEL t;
    memset(&t, 0, sizeof t);
    strcpy(t.titel[0], "Kopf 1");
    strcpy(t.titel[2], "Kopf 3");
    strcpy(t.titel[3], "Fu\xE1 1");
    strcpy(t.titel[4], "Fu\xE1 2");
    strcpy(t.titel[5], "Fu\xE1 3");
    // The empty second head line is left out, and the three foot lines follow the heads.
    StartMasOliPlot(graf, 0, 0, 1, 1, 1.0, 0.0, &t);
    EXPECT_TRUE(GleicherText(Grafik(),
                             "#SHOWGRAFIC\n 1 0 1\n Kopf 1\n Kopf 3\n"
                             " 1 1 1\n Fu\xE1 1\n Fu\xE1 2\n Fu\xE1 3\n"
                             "-1\n0.000000 1.000000 0.000000 1.000000\n"));
}

TEST_F(OliGrafikBlock, OhneStromNurZustand)
{
    // With a null stream the state is still set, and later primitives write nothing.
    StartMasOliPlot(nullptr, 0, 26, 15, 0, 2.0, 0.0, nullptr);
    EXPECT_EQ(OFP, nullptr);
    EXPECT_EQ(YRICHTUNG, 2);
    OliLine(0, 0, 1, 1);
    EXPECT_EQ(Grafik(), "");
}

TEST_F(OliGrafikBlock, MasstabWahl)
{
    struct Fall {
        const char *name;
        double pw, ph, ww, wh;
        int index;
    };
    const Fall FAELLE[] = {
        {"1:40 in x, 1:20 in y gibt 1:50", 15, 10, 6, 2, 3},
        {"genau 1:100 gebraucht gibt 1:125", 10, 10, 10, 10, 6},
        {"Breite 0: die Hoehe entscheidet", 15, 10, 0, 2, 2},
        {"beide 0: 1:5", 15, 10, 0, 0, 0},
        {"knapp unter 1:1500", 15, 10, 200, 1, 17},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // In the first case, 6 m on 15 cm needs 1:40 and 2 m on 10 cm needs 1:20; the stricter
        // 1:40 rounds up to 1:50, index 3. An exact fit such as 1:100 is not taken, so it gives
        // 1:125, index 6.
        EXPECT_EQ(OliMasstabWaehlen(f.pw, f.ph, f.ww, f.wh), f.index);
    }
}

TEST_F(OliGrafikBlock, KeinMasstabPasst)
{
    struct Fall {
        const char *name;
        double pw, ph, ww, wh;
    };
    const Fall FAELLE[] = {
        {"20 m auf 1 cm", 1, 1, 20, 20},
        {"negative Ausdehnung", 15, 10, -6, 2},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // With message mode 1 the warning is printed; both streams are captured, the warning must
        // appear exactly once together with its hint line, and OUTPUT_MODE is 0 afterwards.
        MsgModeSet(1);
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(OliMasstabWaehlen(f.pw, f.ph, f.ww, f.wh), -1);
        std::string aus = ::testing::internal::GetCapturedStdout() +
                          ::testing::internal::GetCapturedStderr();
        const char *meldung = "Ben\x94tigter Ma\xE1stab f\x81r Darstellung in der Druckliste zu klein!";
        size_t pos = aus.find(meldung);
        EXPECT_NE(pos, std::string::npos) << Cp850Utf8(aus);
        EXPECT_EQ(aus.find(meldung, pos + 1), std::string::npos);
        EXPECT_NE(aus.find("  -> Geometriedaten \x81" "berpr\x81" "fen und korrigieren."),
                  std::string::npos);
        EXPECT_EQ(OUTPUT_MODE, 0);
    }
}

TEST_F(OliGrafikBlock, WeltUndPapier)
{
    StartMasOliPlotMXY(graf, 0, 0, 10, 10, 2.0, 4.0, 0.0, nullptr);
    double px = 0, py = 0;
    // At scales 2 and 4, (1.5, 2) maps to (3, 8); a null pointer skips that coordinate.
    MasOliTransformation(1.5, 2.0, &px, &py);
    EXPECT_DOUBLE_EQ(px, 3.0);
    EXPECT_DOUBLE_EQ(py, 8.0);
    MasOliTransformation(1.5, 2.0, nullptr, &py);
    EXPECT_DOUBLE_EQ(py, 8.0);

    double wx = 0, wy = 0;
    // 1 cm on the paper is 1/2 unit in x and 1/4 unit in y.
    OliCM2WK(1.0, &wx, &wy);
    EXPECT_DOUBLE_EQ(wx, 0.5);
    EXPECT_DOUBLE_EQ(wy, 0.25);
    EXPECT_EQ(Grafik(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 20.000000 0.000000 40.000000\n");
}

TEST_F(OliGrafikBlock, StromTauschenUndVergessen)
{
    OFP = graf;
    FILE *anderer = tmpfile();
    ASSERT_NE(anderer, nullptr);
    // OliSetNewFP keeps the old stream in OFPtmp, and OliSetOldFP puts it back.
    OliSetNewFP(anderer);
    EXPECT_EQ(OFP, anderer);
    EXPECT_EQ(OFPtmp, graf);
    OliSetOldFP();
    EXPECT_EQ(OFP, graf);

    /* Closing the print list: no later record may reach the closed stream. */
    OliSetNewFP(anderer);
    // OliClrFP forgets a stream wherever it is held: graf only in OFPtmp, then anderer in OFP, so
    // the later line and OliSetOldFP find no stream.
    OliClrFP(graf);
    EXPECT_EQ(OFP, anderer);
    EXPECT_EQ(OFPtmp, nullptr);
    OliClrFP(anderer);
    EXPECT_EQ(OFP, nullptr);
    fclose(anderer);
    OliLine(0, 0, 1, 1);
    OliSetOldFP();
    EXPECT_EQ(OFP, nullptr);
}

TEST_F(OliGrafikBlock, GezeichneteAusdehnung)
{
    double xmin, ymin, xmax, ymax;
    OliWkMinMax(&xmin, &ymin, &xmax, &ymax);
    // Before any drawing the box is empty, with minimum 1e100 and maximum -1e100.
    EXPECT_EQ(xmin, 1e100);
    EXPECT_EQ(ymax, -1e100);

    /* Points are taken before the drawing's rotation; a block start keeps the box. */
    Block(0, 0, 10, 10, 1.0, 1.0, 1.0);
    OliLine(-1, 2, 3, 4);
    StartMasOliPlot(graf, 0, 0, 1, 1, 1.0, 0.0, nullptr);
    const double px[3] = {0, 5, 2};
    const double py[3] = {-3, 1, 1};
    OliPolyFill(3, px, py);
    OliWkMinMax(&xmin, &ymin, &xmax, &ymax);
    // -1 and 4 come from the line drawn in the first block, and -3 and 5 from the polygon.
    EXPECT_EQ(xmin, -1.0);
    EXPECT_EQ(ymin, -3.0);
    EXPECT_EQ(xmax, 5.0);
    EXPECT_EQ(ymax, 4.0);
    // Null pointers skip the values not asked for.
    OliWkMinMax(nullptr, nullptr, &xmax, nullptr);
    EXPECT_EQ(xmax, 5.0);

    OliWkMinMaxReset();
    OliWkMinMax(&xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 1e100);
    EXPECT_EQ(ymin, 1e100);
    EXPECT_EQ(xmax, -1e100);
    EXPECT_EQ(ymax, -1e100);
}
