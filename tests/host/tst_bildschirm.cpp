/* tst_bildschirm.cpp -- the host's screen: pixels of lines, fills, masks and
** clips, exclusive-or drawing, bitmaps with their source rectangles, fonts and
** saved screen parts.
*/
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host_global.h"
#include "bitmap_test.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "temp_ordner.h"

namespace {

// Each test starts from HOST_Reset_State and gets its own TempOrdner, so the bitmaps, PNG and log
// files it writes are removed when the test ends.
class Bildschirm : public ::testing::Test {
protected:
    TempOrdner ordner;

    void SetUp() override { HOST_Reset_State(); }

    /* RGB of palette index ci. */
    static int rgb(int ci)
    {
        // Packs the palette entry into 0xRRGGBB, the form ZAMScreenPixel is compared with; for
        // example r 255, g 0, b 0 gives 0xFF0000.
        int r, g, b;
        pxQCR(ci, &r, &g, &b);
        return (r << 16) | (g << 8) | b;
    }

    static std::vector<unsigned int> kopie()
    {
        // One entry per screen pixel, because ZAMScreenCopy fills the whole screen; the first
        // factor is cast so the product is computed in size_t.
        std::vector<unsigned int> v((size_t)NPIXEL_X * NPIXEL_Y);
        ZAMScreenCopy(v.data());
        return v;
    }
};

TEST_F(Bildschirm, LinesRectanglesAndFillsCoverTheirPixelsInclusively)
{
    const int rot = 9;
    pxFgc(rot);
    // Both end points are set and the neighbours at x 21 and x 9 are not, so the line covers its
    // end points inclusively.
    pxLine(10, 5, 20, 5);
    EXPECT_EQ(ZAMScreenPixel(10, 5), rgb(rot));
    EXPECT_EQ(ZAMScreenPixel(20, 5), rgb(rot));
    EXPECT_NE(ZAMScreenPixel(21, 5), rgb(rot));
    EXPECT_NE(ZAMScreenPixel(9, 5), rgb(rot));

    pxLine(30, 40, 30, 30); /* upwards */
    for (int y = 30; y <= 40; y++)
        EXPECT_EQ(ZAMScreenPixel(30, y), rgb(rot)) << y;

    pxFgc(12);
    // The corners are given with the larger values first; all pixels from 55,55 to 57,58 are set,
    // and 58,58 and 57,59 are not.
    pxRect(57, 58, 55, 55); /* corners in any order */
    EXPECT_EQ(ZAMScreenColor(55, 55), 12);
    EXPECT_EQ(ZAMScreenColor(57, 58), 12);
    EXPECT_NE(ZAMScreenColor(58, 58), 12);
    EXPECT_NE(ZAMScreenColor(57, 59), 12);

    int xs[3] = {100, 120, 100}, ys[3] = {100, 100, 120};
    pxFgc(10);
    // Triangle with corners 100,100, 120,100 and 100,120: the corner 100,100 is filled, but
    // 119,119 lies beyond the edge x + y = 220 (238 > 220), so it is not.
    pxFill(3, xs, ys);
    EXPECT_EQ(ZAMScreenColor(101, 101), 10);
    EXPECT_EQ(ZAMScreenColor(100, 100), 10);
    EXPECT_NE(ZAMScreenColor(119, 119), 10);

    pxFgc(13);
    // A width of 5 around y 200 reaches rows 198 to 202, so row 204 stays clear.
    pxTkLn(200, 200, 220, 200, 5);
    EXPECT_EQ(ZAMScreenColor(210, 198), 13);
    EXPECT_EQ(ZAMScreenColor(210, 202), 13);
    EXPECT_NE(ZAMScreenColor(210, 204), 13);
}

TEST_F(Bildschirm, MaskSetsOnlyItsOneBitsAndPatternsLeaveGaps)
{
    const unsigned char bits[4] = {0xA0, 0x01, 0xFF, 0x00};
    pxFgc(9);
    // Two bytes per row with the highest bit leftmost: 0xA0 sets x 300 and 302 but not 301, 0x01
    // sets x 315, and the second row's 0xFF sets x 300 to 307 but not 308.
    pxMask(300, 300, 315, 301, bits, 2);
    EXPECT_EQ(ZAMScreenColor(300, 300), 9);
    EXPECT_NE(ZAMScreenColor(301, 300), 9);
    EXPECT_EQ(ZAMScreenColor(302, 300), 9);
    EXPECT_EQ(ZAMScreenColor(315, 300), 9);
    EXPECT_EQ(ZAMScreenColor(307, 301), 9);
    EXPECT_NE(ZAMScreenColor(308, 301), 9);

    int rows[16];
    for (int i = 0; i < 16; i++)
        rows[i] = i % 2 ? 0 : 0x5555;
    pxFgc(WHITE_CI);
    pxRect(400, 400, 415, 415);
    pxFgc(BLACK_CI);
    // Even rows use 0x5555, whose highest bit is clear, so x 400 keeps white and x 401 turns
    // black; odd rows are 0, so 401,401 keeps white.
    pxSUFA(rows);
    pxRect(400, 400, 415, 415);
    pxSFA(0);
    EXPECT_EQ(ZAMScreenColor(401, 400), BLACK_CI);
    EXPECT_EQ(ZAMScreenColor(400, 400), WHITE_CI);
    EXPECT_EQ(ZAMScreenColor(401, 401), WHITE_CI);
}

TEST_F(Bildschirm, ViewPortClipsEveryCall)
{
    // The view port is inclusive, from 50 to 60: the rectangle and the line are cut to it, and the
    // dot at 70,70 is dropped entirely.
    pxView(50, 50, 60, 60);
    pxFgc(9);
    pxRect(0, 0, 100, 100);
    pxLine(0, 55, 100, 55);
    pxDot(70, 70);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 50);
    EXPECT_EQ(y2, 60);
    EXPECT_EQ(ZAMScreenColor(50, 50), 9);
    EXPECT_EQ(ZAMScreenColor(60, 60), 9);
    EXPECT_NE(ZAMScreenColor(49, 55), 9);
    EXPECT_NE(ZAMScreenColor(61, 55), 9);
    EXPECT_NE(ZAMScreenColor(70, 70), 9);
}

TEST_F(Bildschirm, ExclusiveOrDrawnTwiceRestoresEveryPixel)
{
    pxFgc(11);
    pxRect(0, 0, 300, 300);
    pxFgc(9);
    int xs[4] = {10, 200, 150, 30}, ys[4] = {10, 40, 250, 200};
    pxFill(4, xs, ys);
    const std::vector<unsigned int> vorher = kopie();

    // Each shape is drawn twice in mode 3, so every pixel is flipped an even number of times,
    // overlaps included, and the copy must match the one taken before.
    pxSBop(3);
    pxFgc(1);
    for (int mal = 0; mal < 2; mal++) {
        pxLine(5, 5, 290, 170);
        pxLine(100, 280, 100, 3);
        pxRect(20, 20, 80, 60);
        pxDot(150, 150);
        pxFill(4, xs, ys);
        pxTkLn(0, 100, 300, 120, 3);
    }
    pxSBop(0);
    EXPECT_TRUE(kopie() == vorher);
}

TEST_F(Bildschirm, SourceRectangleFormsDrawTheIntendedFrame)
{
    /* Column x has the colour x in red and green 0x40: each frame is
    ** recognisable by the column its first pixel came from. */
    ASSERT_TRUE(std::filesystem::create_directory(ordner.datei("Bilder")));
    // The red part of each pixel is its column number, so the pixel read at 10,10 tells which
    // source column a frame started at.
    ASSERT_TRUE(BmpSchreiben(ordner.datei("Bilder/Anima2.BMP"), 260, 90,
                             [](int x, int) { return (x << 16) | 0x4000; }));
    ZAMSetBitmapFolder(ordner.pfad().c_str());

    struct Fall {
        const char *name;
        int sx1, sy1, sx2, sy2;
        int ersteSpalte, breite;
    };
    // The corner form copies columns 10 to 19 (10 wide). The 85k forms take x2 and y2 as a size of
    // 84, so frame k = 2 runs from column 171 to 254. A value of -1 takes the target's size, which
    // is 32 columns, so columns 62 to 93 are copied.
    const Fall FAELLE[] = {
        {"corners", 10, 0, 19, 9, 10, 10},
        {"first frame 1 + 85k, k = 0", 1, 1, 84, 84, 1, 84},
        {"second frame 1 + 85k, k = 1", 86, 1, 84, 84, 86, 84},
        {"third frame 1 + 85k, k = 2", 171, 1, 84, 84, 171, 84},
        {"negative: the target's size", 62, 0, -1, -1, 62, 32},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        pxFgc(WHITE_CI);
        pxRect(0, 0, 200, 200);
        /* Target of 32 x 62 for the last form, larger ones else. */
        int tx2 = f.sx2 < 0 ? 10 + 31 : 10 + 99, ty2 = f.sx2 < 0 ? 10 + 61 : 10 + 99;
        // The file was written as Bilder/Anima2.BMP but is asked for with a backslash and
        // different case, and it is still found.
        ASSERT_EQ(pxDrawPartialTransparentDIB("bilder\\ANIMA2.bmp", f.sx1, f.sy1, f.sx2, f.sy2, 10, 10, tx2, ty2,
                                              0, 0, 255, 255, 0),
                  1);
        EXPECT_EQ(ZAMScreenPixel(10, 10), (f.ersteSpalte << 16) | 0x4000);
        EXPECT_EQ(ZAMScreenPixel(10 + f.breite - 1, 10), ((f.ersteSpalte + f.breite - 1) << 16) | 0x4000);
        // The pixel just after the frame keeps the white background, so no more columns than the
        // frame's width were drawn.
        EXPECT_EQ(ZAMScreenPixel(10 + f.breite, 10), 0xFFFFFF);
    }

    /* A missing file draws nothing. */
    const std::vector<unsigned int> vorher = kopie();
    // A missing file returns 0 and leaves every pixel as it was.
    EXPECT_EQ(pxDrawTransparentDIB("fehlt.bmp", 0, 0, 50, 50, 201, -1, 192, 192, 192), 0);
    EXPECT_TRUE(kopie() == vorher);
}

TEST_F(Bildschirm, TransparentColourIsLeftOut)
{
    ASSERT_TRUE(BmpSchreiben(ordner.datei("t.bmp"), 4, 1,
                             [](int x, int) { return x % 2 ? 0xC0C0C0 : 0xFF0000; }));
    ZAMSetBitmapFolder(ordner.pfad().c_str());
    pxFgc(12);
    pxRect(0, 0, 10, 10);
    // Odd columns are 0xC0C0C0, which matches the 192,192,192 passed here, so they keep colour 12
    // of the rectangle underneath.
    ASSERT_EQ(pxDrawTransparentDIB("T.BMP", 0, 0, 10, 10, 201, -1, 192, 192, 192), 1);
    EXPECT_EQ(ZAMScreenPixel(0, 0), 0xFF0000);
    EXPECT_EQ(ZAMScreenColor(1, 0), 12);
    EXPECT_EQ(ZAMScreenPixel(2, 0), 0xFF0000);

    /* A full path is found outside the bitmap folder, parts without regard
    ** to case. */
    ZAMSetBitmapFolder("/nirgends");
    pxRect(0, 0, 10, 10);
    const std::string voll = ordner.datei("T.bmp");
    // The full path points at T.bmp, but the file on disk is t.bmp. It is found even though the
    // bitmap folder points elsewhere. The source covers columns 0 to 3 and is drawn to 5..8, so x
    // 5 is red and x 6 is the transparent one.
    ASSERT_EQ(pxDrawPartialTransparentDIB(voll.c_str(), 0, 0, 3, 0, 5, 5, 8, 5, 201, -1, 192, 192, 192), 1);
    EXPECT_EQ(ZAMScreenPixel(5, 5), 0xFF0000);
    EXPECT_EQ(ZAMScreenColor(6, 5), 12);
}

TEST_F(Bildschirm, FontsHaveFixedAdvancesAndTextsAreRecorded)
{
    int box[4];
    Pop_RFont(0);
    EXPECT_EQ(RFONT_HEIGHT, 13);
    pxQTxX("abc", 3, 0, 0, box, 0);
    // Font 0 is 13 high and advances 8 per character: 3 characters give 24.
    EXPECT_EQ(box[1] - box[0], 24);
    Pop_RFont(4096 | 0x10000);
    // Only the first 4 of the 10 characters are measured, matching ZAMTextWidth for "abcd".
    pxQTxX("abcdefghij", 4, 0, 0, box, 0);
    EXPECT_EQ(box[1] - box[0], ZAMTextWidth(4096 | 0x10000, "abcd", 4));
    EXPECT_EQ(RFONT_HEIGHT, 15);
    Push_RFont();
    Push_RFont();
    // Reads back 4096, without the 0x10000 bit that was passed to Pop_RFont.
    EXPECT_EQ(Get_RFont(), 4096);

    /* Without a GUI application texts are recorded only; nothing crashes. */
    pxFgc(9);
    pxText(40, 50, "Wert \x9A" "ber", 9);
    // With these arguments the recorded text ends at x2 and sits at y2 minus 3. The region
    // searched below contains that position.
    pxBTxt(100, 100, 200, 120, "rechts", 6, 228);
    ASSERT_EQ(ZAMScreenTextCount(), 2);
    EXPECT_STREQ(ZAMScreenText(0)->text, "Wert \x9A" "ber");
    EXPECT_EQ(ZAMScreenText(0)->farbe, 9);
    const ZAM_TEXT_SATZ *t = ZAMScreenTextAt(150, 100, 200, 130);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 200 - ZAMTextWidth(4096, "rechts", 6));
    EXPECT_EQ(t->y, 120 - 3);
}

TEST_F(Bildschirm, SavedRectanglesComeBack)
{
    pxFgc(10);
    pxRect(0, 0, 99, 99);
    const std::vector<unsigned int> vorher = kopie();
    // One area is saved by rectangle and restored by the same rectangle. The other is copied into
    // a buffer sized by pxQSvR and put back at its corner. Pixel 55,55 lies in neither area and
    // keeps the later colour 9.
    Save_Screen_Rectangle(10, 10, 50, 50);
    int n = pxQSvR(60, 60, 70, 70);
    std::vector<char> puffer((size_t)n);
    pxSvRc(60, 60, 70, 70, puffer.data());
    pxFgc(9);
    pxRect(0, 0, 99, 99);
    Restore_Screen_Rectangle(10, 10, 50, 50);
    pxStRc(60, 60, puffer.data());
    EXPECT_EQ(ZAMScreenColor(10, 10), 10);
    EXPECT_EQ(ZAMScreenColor(50, 50), 10);
    EXPECT_EQ(ZAMScreenColor(65, 65), 10);
    EXPECT_EQ(ZAMScreenColor(55, 55), 9);
}

TEST_F(Bildschirm, PngOfTheScreen)
{
    pxFgc(9);
    pxRect(0, 0, 9, 9);
    EXPECT_EQ(ZAMScreenSavePNG(ordner.datei("s.png").c_str(), 0, 0, 19, 19), 1);
    EXPECT_TRUE(std::filesystem::file_size(ordner.datei("s.png")) > 0);
    // A folder that does not exist makes the call return 0.
    EXPECT_EQ(ZAMScreenSavePNG(ordner.datei("fehlt/s.png").c_str(), 0, 0, 0, 0), 0);
}

TEST_F(Bildschirm, LogWritesOneLinePerCall)
{
    std::string pfad = ordner.datei("px.log");
    FILE *f = fopen(pfad.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ZAMSetPxLog(f);
    pxFgc(3);
    pxLine(1, 2, 3, 4);
    // The log is detached before the file is closed, so later calls write nothing into a closed
    // stream.
    ZAMSetPxLog(nullptr);
    fclose(f);
    EXPECT_EQ(DateiLesen(pfad), "pxFgc 3\npxLine 1 2 3 4\n");
}

} // namespace

#include "varivivoziz.h"

namespace {

TEST(TreeViewImage, LayersInTheirColoursCentred)
{
    HOST_Reset_State();
    const unsigned char voll[2] = {0xF0, 0xF0}, punkt[2] = {0x00, 0x40};
    const TREEVIEW_LAYER ebenen[2] = {{4, 2, 1, voll}, {4, 2, 1, punkt}};
    const int farben[2] = {12, -1};
    const TREEVIEW_IMAGE bild = {2, farben, 0, ebenen};
    pxFgc(3);
    // Layer one comes out in colour 12. Layer two, whose colour is -1, takes the 9 passed to the
    // call. The foreground set before the call is still 3 afterwards, and a null image is
    // accepted.
    Draw_TreeViewImage(&bild, 50, 50, 9);
    EXPECT_EQ(ZAMScreenColor(48, 49), 12);
    EXPECT_EQ(ZAMScreenColor(51, 49), 12);
    EXPECT_EQ(ZAMScreenColor(49, 50), 9);
    EXPECT_NE(ZAMScreenColor(52, 50), 12);
    EXPECT_EQ(pxQFgc(), 3);
    Draw_TreeViewImage(nullptr, 1, 1, 1);
}

} // namespace
