/* tst_pxzeichnen.cpp -- drawing in model coordinates: the transform, the line
** rule with widths and styles, dots, thick lines, arrows, polygons, the
** texts of dimension lines and their pixel conversion under rotation.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "basis_test.h"
#include "pxzeichnen.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "temp_ordner.h"

namespace {

// Each test starts on a white 400 by 400 field with black as the foreground. schwarz asks about
// one pixel, muster flattens the square row by row, and leeren whitens the field again between
// drawings.
class PxZeichnen : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        pxFgc(WHITE_CI);
        pxRect(0, 0, 400, 400);
        pxFgc(BLACK_CI);
    }

    static int schwarz(int x, int y) { return ZAMScreenColor(x, y) == BLACK_CI; }

    /* The set pixels of the square (0, 0)-(n, n). */
    static std::vector<int> muster(int n)
    {
        // Entry y * (n + 1) + x, so for n = 70 a row is 71 entries long.
        std::vector<int> v;
        for (int y = 0; y <= n; y++)
            for (int x = 0; x <= n; x++)
                v.push_back(schwarz(x, y));
        return v;
    }

    static void leeren()
    {
        pxFgc(WHITE_CI);
        pxRect(0, 0, 400, 400);
        pxFgc(BLACK_CI);
    }
};

TEST_F(PxZeichnen, TransformAndItsInverse)
{
    PXTransformParam(2.0, 1.0, 0.3, 50.0, -40.0);
    double x = 3.5, y = -2.0;
    PXTransform(&x, &y);
    const double xs = 1.5, ys = -3.0, c = cos(0.3), s = sin(0.3);
    // The expected values show the order of steps: the offsets 2 and 1 are subtracted, giving
    // (1.5, -3); then the point is rotated by 0.3 and scaled by 50 and -40.
    EXPECT_DOUBLE_EQ(x, (xs * c + ys * s) * 50.0);
    EXPECT_DOUBLE_EQ(y, (ys * c - xs * s) * -40.0);
    // PXTransformR undoes this, returning to the start point within 1e-12.
    PXTransformR(&x, &y);
    EXPECT_NEAR(x, 3.5, 1e-12);
    EXPECT_NEAR(y, -2.0, 1e-12);

    double nur = 2.0;
    // With the other pointer null, only the scale applies, with no offset or rotation: 2 * 50 =
    // 100 and 2 * -40 = -80.
    PXTransform(&nur, nullptr);
    EXPECT_DOUBLE_EQ(nur, 100.0);
    nur = 2.0;
    PXTransform(nullptr, &nur);
    EXPECT_DOUBLE_EQ(nur, -80.0);
    EXPECT_DOUBLE_EQ(PXMastabY(), -40.0);
    PXTransformParam(5.0, 5.0, 0.0, 50.0, -40.0);
    // The dot length is the pixel length of the vector, each part scaled by the size of its scale:
    // hypot(3, 3.2).
    EXPECT_NEAR(PXGetDotLen(0, 0, 0.06, 0.08), std::hypot(0.06 * 50, 0.08 * 40), 1e-9);
}

TEST_F(PxZeichnen, WidthZeroDrawsNoLinesButFills)
{
    // Offset 0, no rotation and scale 1 on both axes: model and pixel coordinates coincide here
    // and in the tests below that set the same transform.
    PXTransformParam(0, 0, 0, 1, 1);
    PXLinienstaerke(0);
    PXLinie(10, 10, 100, 10);
    PXRechteck(10, 20, 100, 40);
    PXKreis(200, 200, 30);
    const double px[3] = {10, 60, 10}, py[3] = {300, 300, 350};
    PXPoly(3, px, py);
    EXPECT_FALSE(schwarz(50, 10));
    EXPECT_FALSE(schwarz(50, 20));
    EXPECT_FALSE(schwarz(230, 200));
    EXPECT_FALSE(schwarz(30, 300));
    PXRechteckFill(10, 50, 20, 60);
    PXKreisFill(300, 100, 10);
    // PXLinieD carries its own width of 4, so it still draws while the line width is 0.
    PXLinieD(100, 300, 150, 300, 4, nullptr);
    EXPECT_TRUE(schwarz(15, 55));
    EXPECT_TRUE(schwarz(300, 100));
    EXPECT_TRUE(schwarz(120, 301));
    PXDot(5, 5);
    EXPECT_TRUE(schwarz(5, 5));
}

TEST_F(PxZeichnen, DotsGrowWithTheLineWidth)
{
    PXTransformParam(0, 0, 0, 1, 1);
    // Widths come in pairs: 1 and 2 draw one pixel, 3 and 4 a dot of radius 2, and 5 and 6 a dot
    // of radius 3.
    const struct {
        int dline, radius;
    } FAELLE[] = {{1, 0}, {2, 0}, {3, 2}, {4, 2}, {5, 3}, {6, 3}};
    for (const auto &f : FAELLE) {
        leeren();
        PXLinienstaerke(f.dline);
        // (50.4, 50.6) must still set pixel (50, 50); on row 51, the column radius + 2 away must
        // stay white.
        PXDot(50.4, 50.6);
        EXPECT_TRUE(schwarz(50, 50)) << f.dline;
        EXPECT_EQ(schwarz(50 + f.radius, 51), f.radius > 0) << f.dline;
        EXPECT_FALSE(schwarz(50 + f.radius + 2, 51)) << f.dline;
    }
}

TEST_F(PxZeichnen, StyledWideLinesAreEquallyThickInEveryDirection)
{
    PXTransformParam(0, 0, 0, 1, 1);
    // Line type 1, checked for both widths 2 and 3.
    PXLinienTypSet(1);
    for (int breite = 2; breite <= 3; breite++) {
        PXLinienstaerke(breite);
        leeren();
        PXLinie(10, 20, 60, 20);
        const std::vector<int> hin = muster(70);
        leeren();
        PXLinie(60, 20, 10, 20);
        /* Same thickness: the same rows are touched. */
        std::vector<int> zurueck = muster(70);
        // A row counts once if any of its 71 pixels is black, so the sum is the line's thickness
        // in rows, which must not depend on the drawing direction.
        int zeilenHin = 0, zeilenZurueck = 0;
        for (int y = 0; y <= 70; y++) {
            int a = 0, b = 0;
            for (int x = 0; x <= 70; x++) {
                a |= hin[(size_t)y * 71 + x];
                b |= zurueck[(size_t)y * 71 + x];
            }
            zeilenHin += a;
            zeilenZurueck += b;
        }
        EXPECT_EQ(zeilenHin, breite);
        EXPECT_EQ(zeilenZurueck, breite);

        leeren();
        PXRechteck(10, 10, 60, 60);
        int links = 0, oben = 0;
        // Scans across the left side at rows 35 to 38 and across the top at columns 35 to 38; a
        // position counts if any of the four pixels is black.
        for (int x = 5; x <= 15; x++)
            links += schwarz(x, 35) || schwarz(x, 36) || schwarz(x, 37) || schwarz(x, 38);
        for (int y = 5; y <= 15; y++)
            oben += schwarz(35, y) || schwarz(36, y) || schwarz(37, y) || schwarz(38, y);
        EXPECT_EQ(links, breite);
        EXPECT_EQ(oben, breite);
    }
}

TEST_F(PxZeichnen, ThickVerticalLineAndArrowHeads)
{
    PXTransformParam(0, 0, 0, 1, 1);
    PXLinieD(100, 50, 100, 150, 10, nullptr);
    // Width 10 reaches 5 pixels on each side of x 100, but not 7.
    EXPECT_TRUE(schwarz(95, 100));
    EXPECT_TRUE(schwarz(105, 100));
    EXPECT_FALSE(schwarz(107, 100));

    /* Head longer than the shaft: cut to it; wider: cut to its length. */
    leeren();
    PXPfeil(200, 100, 210, 100, 50, 40, 1);
    // The 10-long shaft limits the head: at its base the head reaches row 104 but not 107, and the
    // tip reaches column 209.
    EXPECT_TRUE(schwarz(200, 104));
    EXPECT_FALSE(schwarz(200, 107));
    EXPECT_TRUE(schwarz(209, 100));

    leeren();
    const double x[1] = {30}, y[1] = {30};
    // A one-point polygon sets that single pixel; the calls with zero points must return without
    // failing.
    PXPoly(1, x, y);
    EXPECT_TRUE(schwarz(30, 30));
    PXPoly(0, x, y);
    PXPolyFill(0, x, y);
}

TEST_F(PxZeichnen, MeasureTextsOfDimensionLines)
{
    PXTransformParam(0, 0, 0, 100, -100);
    const struct {
        double laenge;
        const char *text, *exponent;
    } FAELLE[] = {{0.455, "45", "5"}, {0.458, "46", nullptr}, {1.2, "1.20", nullptr}, {1.237, "1.23", "5"},
                  {1.238, "1.24", nullptr}, {0.01, "1", nullptr}, {0.009, nullptr, nullptr}};
    // The cases fit the length rounded to the nearest 0.005. Below 1 it is shown in hundredths:
    // 0.455 as 45 with a raised 5, and 0.458 as 46. From 1 on it is shown with two decimals: 1.237
    // as 1.23 with a raised 5, and 1.238 as 1.24. A length of 0.01 gives 1, and 0.009 gives no
    // text at all.
    for (const auto &f : FAELLE) {
        ZAMScreenClear();
        PXMasslinie(2, 0.5, 0.5, 0.5 + f.laenge, 0.5, 10);
        if (!f.text) {
            EXPECT_EQ(ZAMScreenTextCount(), 0) << f.laenge;
            continue;
        }
        ASSERT_GE(ZAMScreenTextCount(), 1) << f.laenge;
        EXPECT_STREQ(ZAMScreenText(0)->text, f.text) << f.laenge;
        if (f.exponent) {
            ASSERT_EQ(ZAMScreenTextCount(), 2) << f.laenge;
            EXPECT_STREQ(ZAMScreenText(1)->text, f.exponent);
        } else {
            EXPECT_EQ(ZAMScreenTextCount(), 1) << f.laenge;
        }
    }
}

/* The px log of one call. */
std::string logVon(const std::function<void()> &zeichne)
{
    // Writes the px log of one drawing call into a file in its own temporary folder and returns
    // it, so two calls can be compared as text.
    TempOrdner o;
    FILE *f = fopen(o.datei("l").c_str(), "w");
    ZAMSetPxLog(f);
    zeichne();
    ZAMSetPxLog(nullptr);
    fclose(f);
    return DateiLesen(o.datei("l"));
}

TEST_F(PxZeichnen, PixelValuesOfDimensionLinesUnderRotation)
{
    /* Mode 1 takes x1 and x2 as pixels: drawn like mode 2 with the model
    ** points whose pixels they are, also when the transform is rotated. */
    for (double alpha : {0.0, 0.4}) {
        // For both angles, mode 1 receives the x pixels with model y, and mode 0 receives model x
        // with the y pixels; both logs must equal the mode 2 log exactly.
        PXTransformParam(-1.0, 2.0, alpha, 80.0, -80.0);
        const double ax = 1.0, ay = 0.5, bx = 3.0, by = 0.9;
        double pax = ax, pay = ay, pbx = bx, pby = by;
        PXTransform(&pax, &pay);
        PXTransform(&pbx, &pby);
        const std::string modell = logVon([&] { PXMasslinieTextExp(2, ax, ay, bx, by, "T", "", 10); });
        const std::string pixel = logVon([&] { PXMasslinieTextExp(1, pax, ay, pbx, by, "T", "", 10); });
        EXPECT_EQ(pixel, modell) << alpha;
        const std::string pixelY = logVon([&] { PXMasslinieTextExp(0, ax, pay, bx, pby, "T", "", 10); });
        EXPECT_EQ(pixelY, modell) << alpha;
    }
}

TEST_F(PxZeichnen, TextWidthsAndPlacementCodes)
{
    const int p = ZAMTextWidth(4096, "abc", 3);
    // The pixel length is the text width plus 3, plus 2 more with flag 0x10000; font 0 gives 8 per
    // character, so 24 for three.
    EXPECT_EQ(PXTextPixLen("abc", 4096), p + 3);
    EXPECT_EQ(PXTextPixLen("abc", 4096 | 0x10000), p + 5);
    EXPECT_EQ(PXTextPixLen("abc", 0), 24 + 3);
    PXTransformParam(0, 0, 0, 1, 1);
    PXTextRechts(100, 50, "abc", 4096);
    // A right-aligned text starts p - 2 to the left of x.
    EXPECT_EQ(ZAMScreenText(0)->x, 100 - (p - 2));

    const struct {
        int v, h, code;
    } FAELLE[] = {{0, 1, 204}, {0, 4, 202}, {0, 0, 201}, {4, 1, 212}, {4, 4, 210},
                  {4, 7, 209}, {2, 1, 228}, {2, 4, 226}, {9, 9, 225}};
    // The codes fit 200 plus a vertical part (0 for 0, 8 for 4, 24 for 2) plus a horizontal part
    // (4 for 1, 2 for 4, 1 otherwise); 9/9 gives 225, the same parts as vertical 2 with horizontal
    // 0.
    for (const auto &f : FAELLE) {
        const std::string l = logVon([&] { PXTextAlign(50, 50, "x", 4096, f.v, f.h); });
        // Only the first log line is compared; the box 45..55 around (50, 50) is the same for each
        // code.
        EXPECT_EQ(l.substr(0, l.find('\n')), "pxBTxt 45 45 55 55 x " + std::to_string(f.code)) << f.v << " " << f.h;
    }
    EXPECT_EQ(Get_RFont(), 4096);
}

} // namespace
