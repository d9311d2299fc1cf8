/* tst_psmenue.cpp -- sheet text lines, the two button menus with their
** remembered cursor, the zoom animation and colour lightness.
*/
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "basis_test.h"
#include "psmenue.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "temp_ordner.h"
#include "zamalloc.h"

namespace {

// Each test may capture the px drawing log into a file in its own temporary folder. logStart opens
// the file and hands it to ZAMSetPxLog, and logZeilen detaches, closes and parses it. A second
// logStart in the same test begins with an empty log, because "w" truncates the file.
class PsMenue : public BasisTest {
protected:
    TempOrdner ordner;
    FILE *log = nullptr;

    void logStart()
    {
        log = fopen(ordner.datei("px.log").c_str(), "w");
        ASSERT_NE(log, nullptr);
        ZAMSetPxLog(log);
    }

    /* The logged lines that begin with word, each split into numbers. */
    std::vector<std::vector<int>> logZeilen(const std::string &wort)
    {
        // The log is detached before fclose so that no drawing writes into a closed stream, and
        // log is reset so TearDown does not close it a second time.
        ZAMSetPxLog(nullptr);
        fclose(log);
        log = nullptr;
        std::vector<std::vector<int>> z;
        std::istringstream in(DateiLesen(ordner.datei("px.log")));
        std::string zeile;
        while (std::getline(in, zeile)) {
            std::istringstream w(zeile);
            std::string kopf;
            w >> kopf;
            // A line counts when its first word equals wort: for "msStCu", a line "msStCu 120 137"
            // yields {120, 137}, and records of other kinds are skipped.
            if (kopf != wort)
                continue;
            std::vector<int> v;
            int n;
            // Reading stops at the first token that is not an integer, so only the leading numbers
            // of a record are kept.
            while (w >> n)
                v.push_back(n);
            z.push_back(v);
        }
        return z;
    }

    // Covers a test that stopped between logStart and logZeilen: the log is detached first, then
    // closed only if it is still open.
    void TearDown() override
    {
        ZAMSetPxLog(nullptr);
        if (log)
            fclose(log);
    }
};

TEST_F(PsMenue, TextLinesClearTheirRectangleAndDrawInTheStateColour)
{
    // The coloured variant fills in colour 12 and leaves 12 as the foreground; the fill reaches
    // column 124 and row 53 but neither column 125 nor row 54.
    PSClrTextLineC(100, 50, 3, 12);
    EXPECT_EQ(ZAMScreenColor(99, 40), 12);
    EXPECT_EQ(ZAMScreenColor(124, 53), 12);
    EXPECT_NE(ZAMScreenColor(125, 53), 12);
    EXPECT_NE(ZAMScreenColor(124, 54), 12);
    EXPECT_EQ(pxQFgc(), 12);

    pxFgc(9);
    // Without a colour the line is cleared in GetZAMColor(-1) and the foreground 9 comes back;
    // with 2.5 the fill ends at column 220.
    PSClrTextLine(200, 50, 2.5);
    EXPECT_EQ(ZAMScreenColor(220, 45), GetZAMColor(-1));
    EXPECT_NE(ZAMScreenColor(221, 45), GetZAMColor(-1));
    EXPECT_EQ(pxQFgc(), 9);

    // The state picks the text colour: a negative state gives colour -6, zero gives -1, and every
    // positive state, 1 and 5 alike, gives -9; each text is drawn in font 0.
    const struct {
        int state, farbe;
    } FAELLE[] = {{-1, GetZAMColor(-6)}, {0, GetZAMColor(-1)}, {1, GetZAMColor(-9)}, {5, GetZAMColor(-9)}};
    for (const auto &f : FAELLE) {
        PSDrawText(10, 10, "t", 0, f.state);
        EXPECT_EQ(ZAMScreenText(ZAMScreenTextCount() - 1)->farbe, f.farbe) << f.state;
        EXPECT_EQ(ZAMScreenText(ZAMScreenTextCount() - 1)->font, 0);
    }
    EXPECT_EQ(pxQFgc(), 9);
    // Get_RFont must read 4096 again, so the text calls put back any font they changed.
    EXPECT_EQ(Get_RFont(), 4096);
}

TEST_F(PsMenue, ZoomLeavesTheScreenAsItWasAndTakesSeventyMilliseconds)
{
    // The size is cast to size_t before multiplying, so the pixel count is computed in size_t.
    std::vector<unsigned int> vorher((size_t)NPIXEL_X * NPIXEL_Y), nachher(vorher.size());
    pxFgc(11);
    pxRect(0, 0, 400, 400);
    ZAMScreenCopy(vorher.data());
    long t0 = ZAMClock();
    _Animate_2Rectangles(10, 10, 40, 30, 100, 100, 300, 250);
    ZAMScreenCopy(nachher.data());
    EXPECT_TRUE(vorher == nachher);
    // There is no tolerance: the animation must advance ZAMClock by exactly 70, and the
    // full-screen comparison above demands every pixel back as it was.
    EXPECT_EQ(ZAMClock() - t0, 70);
    EXPECT_EQ(pxQFgc(), 11);
}

TEST_F(PsMenue, HorizontalMenuPutsTheCursorOnTheFirstButtonThenWhereTheUserLeft)
{
    const char *tips[3] = {"eins", "zwei", "drei"};
    /* Sheet at (100, 100): t = 3 * 24 + 10 + 16 = 98, first button at +7,
    ** buttons at y + 13 + 12; RFH of font 0 is 13. */
    logStart();
    // Aims at the second button: sheet x 100, plus 7 to the first button, plus one button step of
    // 29 (the step seen in the wide-title test), plus 10 inside; y is 100 + 25 + 10. The menu
    // returns the button's number, 2.
    ZAMScriptClick(100 + 7 + 29 + 10, 100 + 25 + 10);
    EXPECT_EQ(PSButtonMenueH(50, 50, 100, 100, "Wahl", 24, 24, 3, tips, "fehlt.bmp"), 2);
    auto cu = logZeilen("msStCu");
    ASSERT_EQ(cu.size(), 1u);
    // On the first call the cursor goes to 100 + 24 / 2 + 8 = 120 and 100 + 12 + RFH 13 + 12 =
    // 137.
    EXPECT_EQ(cu[0], (std::vector<int>{100 + 12 + 8, 100 + 12 + 13 + 12}));

    logStart();
    ZAMScriptClick(195, 155); /* inside the sheet, on no button: escape area */
    EXPECT_EQ(PSButtonMenueH(50, 50, 100, 100, "Wahl", 24, 24, 3, tips, "fehlt.bmp"), 99);
    cu = logZeilen("msStCu");
    ASSERT_EQ(cu.size(), 1u);
    // The remembered cursor is where the previous click left the mouse: 100 + 7 + 29 + 10 = 146
    // and 100 + 25 + 10 = 135.
    EXPECT_EQ(cu[0], (std::vector<int>{146, 135})); /* where the button was left */

    // A click outside the sheet also gives 99, and so does a call with no scripted input left;
    // neither call leaves a sheet behind.
    ZAMScriptClick(900, 900);
    EXPECT_EQ(PSButtonMenueH(50, 50, 100, 100, "Wahl", 24, 24, 3, tips, "fehlt.bmp"), 99);
    EXPECT_EQ(PSButtonMenueH(50, 50, 100, 100, "Wahl", 24, 24, 3, tips, "fehlt.bmp"), 99); /* dry */
    EXPECT_EQ(ZAMSheetCount(), 0);
    EXPECT_EQ(Get_RFont(), 4096);
}

TEST_F(PsMenue, WideTitleWidensTheMenuAndCentresTheButtons)
{
    /* Title of 20 characters in font 0: 160 pixels > 2 * 24 + 5 + 16, so
    ** t = 176, the spare half (176 - 53) / 2 = 61, first button at 60. */
    logStart();
    EXPECT_EQ(PSButtonMenueH(0, 0, 100, 100, "ABCDEFGHIJKLMNOPQRST", 24, 24, 2, nullptr, "x.bmp"), 99);
    auto def = logZeilen("Define_Prop_Sheet");
    ASSERT_EQ(def.size(), 1u);
    // The sheet runs from x 100 to 100 + t = 276, and from y 100 to 100 + bh 24 + RFH 13 + 20 =
    // 157.
    EXPECT_EQ(def[0], (std::vector<int>{100, 100, 276, 100 + 24 + 13 + 20}));
    // logZeilen has closed the capture, so the menu runs again with a fresh log to read the button
    // records.
    logStart();
    EXPECT_EQ(PSButtonMenueH(0, 0, 100, 100, "ABCDEFGHIJKLMNOPQRST", 24, 24, 2, nullptr, "x.bmp"), 99);
    auto knoepfe = logZeilen("Add_Single_Button_to_PS");
    ASSERT_EQ(knoepfe.size(), 2u);
    EXPECT_EQ(knoepfe[0][0], 160);
    // The first button sits at 100 + 60, and the second one step of 29 further.
    EXPECT_EQ(knoepfe[1][0], 160 + 29);
}

TEST_F(PsMenue, VerticalMenuPlacesButtonsRightOfTheLabels)
{
    const char *labels[2] = {"oben", "unten links"};
    /* v = 24 + 88 + 21 = 133; buttons at x + v - 24 - 8, one under the other. */
    logStart();
    // Aims inside the second button: x = 100 + 133 - 32 + 5 = 206, y = 100 + 25 + 29 + 5 = 159,
    // one step of 29 below the first row.
    ZAMScriptClick(100 + 133 - 32 + 5, 100 + 25 + 29 + 5);
    EXPECT_EQ(PSButtonMenueV(0, 0, 100, 100, "Art", 24, 24, 2, labels, "x.bmp"), 2);
    auto knoepfe = logZeilen("Add_Single_Button_to_PS");
    ASSERT_EQ(knoepfe.size(), 2u);
    // Each record holds x, y and the button number: x 201 = 100 + 133 - 24 - 8, on rows 125 and
    // 154.
    EXPECT_EQ(knoepfe[0], (std::vector<int>{201, 125, 1}));
    EXPECT_EQ(knoepfe[1], (std::vector<int>{201, 154, 2}));
    EXPECT_EQ(Get_RFont(), 4096);

    /* The first vertical call puts the cursor at bw/2 + 8, bh/2 + RFH + 12. */
    PSMENUE_Reset_State();
    logStart();
    PSButtonMenueV(0, 0, 100, 100, "Art", 24, 24, 2, labels, "x.bmp");
    auto cu = logZeilen("msStCu");
    ASSERT_EQ(cu.size(), 1u);
    // After the reset the call counts as the first one: 100 + 24 / 2 + 8 = 120 and 100 + 12 + 13 +
    // 12 = 137.
    EXPECT_EQ(cu[0], (std::vector<int>{100 + 20, 100 + 12 + 13 + 12}));
}

TEST_F(PsMenue, ButtonsAndRasters)
{
    Define_Prop_Sheet(100, 100, 300, 300, 1, 1, "", 5, 1);
    int b = AddPreviewButton(120, 120, 7);
    // The preview button carries a fixed comment and measures 36 by 21; Prepare_MainButton then
    // replaces the comment with the caption it is given.
    EXPECT_STREQ(ZAMSheetComment(b), "optische Kontrolle");
    int x1, y1, x2, y2;
    ZAMSheetMemberRect(b, &x1, &y1, &x2, &y2);
    EXPECT_EQ(x2 - x1, 36);
    EXPECT_EQ(y2 - y1, 21);
    Prepare_MainButton(b, 1, "Haupt");
    EXPECT_STREQ(ZAMSheetComment(b), "Haupt");
    EXPECT_EQ(Edit_Prop_Sheet(), 7); /* dry: the only button */
    Undefine_Prop_Sheet();

    RASTERDEF r;
    // An empty 17 by 9 raster reports 0 bytes yet gets a bit buffer whose first bytes are zero;
    // the buffer is released with ZAMFree.
    EXPECT_EQ(PSMakeLeerRaster(&r, 17, 9), 0);
    EXPECT_EQ(r.breite, 17);
    EXPECT_EQ(r.hoehe, 9);
    EXPECT_EQ(r.bytes, 0);
    ASSERT_NE(r.bits, nullptr);
    EXPECT_EQ(r.bits[0] | r.bits[1] | r.bits[2], 0);
    ZAMFree(r.bits);
}

TEST_F(PsMenue, LightnessInTheHlsModel)
{
    const struct {
        const char *name;
        int r, g, b;
        double prozent;
        int er, eg, eb;
    } FAELLE[] = {
        {"pure red 40 % lighter", 255, 0, 0, 40, 255, 102, 102},
        {"grey keeps hue and saturation", 100, 100, 100, 40, 140, 140, 140},
        {"black stays black", 0, 0, 0, 80, 0, 0, 0},
        {"darker", 0, 0, 200, -50, 0, 0, 100},
        {"large percentage above 255", 200, 200, 200, 100, 400, 400, 400},
        {"red with equal green and blue: a full turn is 0", 200, 50, 50, 0, 200, 50, 50},
    };
    // The cases fit lightness scaled by 1 + prozent / 100, with hue and saturation kept. Grey 100
    // at 40 % gives 140. Pure red has lightness 0.5, which becomes 0.7, so at full saturation its
    // weak channels become 255 * (2 * 0.7 - 1) = 102. No clamp applies: 200 doubled is 400.
    for (const auto &f : FAELLE) {
        int r = f.r, g = f.g, b = f.b;
        FarbHelligkeitRGB(&r, &g, &b, f.prozent);
        EXPECT_EQ(r, f.er) << f.name;
        EXPECT_EQ(g, f.eg) << f.name;
        EXPECT_EQ(b, f.eb) << f.name;
    }
    // The palette-index variant must agree with the RGB one on the nearest colours, and black must
    // stay black.
    EXPECT_EQ(FarbHelligkeit(Nearest_RGB_Color(255, 0, 0), 40.0), Nearest_RGB_Color(255, 102, 102));
    EXPECT_EQ(FarbHelligkeit(BLACK_CI, 80.0), BLACK_CI);
}

} // namespace
