/* tst_varivivoziz.cpp -- layout records of the host layout library stand-in and
** the net length of marked-up texts.
*/
#include <gtest/gtest.h>

#include <string>

#include "host_global.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "varivivoziz.h"

namespace {

// Each test starts from the reset host state and gets its own temporary file. The records one test
// writes are read back only from that file.
class Varivivoziz : public ::testing::Test {
protected:
    FILE *f = nullptr;
    void SetUp() override
    {
        // The host state is reset before the file is opened, so state left by an earlier test in
        // the same process does not carry over.
        HOST_Reset_State();
        f = tmpfile();
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override { fclose(f); }
    // Flushes pending writes, rewinds and reads every byte back. The result is everything the
    // layout calls have written so far.
    std::string text()
    {
        std::string s;
        fflush(f);
        rewind(f);
        int c;
        while ((c = fgetc(f)) != EOF)
            s += (char)c;
        return s;
    }
};

// Each call adds one line that starts with its #OLI_ keyword, in call order. The layout number
// prints in decimal, while the flags (896 becomes 0x380) and the margin masks print in hex.
TEST_F(Varivivoziz, RecordsOfEveryCall)
{
    OLI_setLayout(f, 4115);
    OLI_setFlags(f, 896);
    OLI_setYPositionCM(f, 1, -0.38f);
    OLI_setYPositionCM(f, 4, 0.0f);
    OLI_reserveSpaceCM(f, 12.5f);
    OLI_setMarginsCM(f, 0x10001, 1.4f, 0.0f);
    OLI_storeYPosition(f, 1);
    OLI_restoreYPosition(f, 9);
    // Bookmark text is framed by the bytes \xAE and \xAF. A nullptr text (17) writes no text part
    // at all, while an empty text (15) writes the two framing bytes with nothing between them.
    OLI_setBookmark(f, 0, "1 Erddruck");
    OLI_setBookmark(f, 17, nullptr);
    OLI_setBookmark(f, 15, "");
    OLI_pushMargins(f);
    OLI_popMargins(f, 0x100000);
    OLI_resetMaxMargin(f);
    EXPECT_EQ(text(),
              "#OLI_LAYOUT 4115\n"
              "#OLI_FLAGS 0x380\n"
              "#OLI_YPOS 1 -0.38\n"
              "#OLI_YPOS 4 0\n"
              "#OLI_RESERVE 12.5\n"
              "#OLI_MARGINS 0x10001 1.4 0\n"
              "#OLI_STOREYPOS 1\n"
              "#OLI_RESTOREYPOS 9\n"
              "#OLI_BOOKMARK 0 \xAE" "1 Erddruck\xAF\n"
              "#OLI_BOOKMARK 17\n"
              "#OLI_BOOKMARK 15 \xAE\xAF\n"
              "#OLI_PUSHMARGINS\n"
              "#OLI_POPMARGINS 0x100000\n"
              "#OLI_RESETMAXMARGIN\n");
}

TEST_F(Varivivoziz, LengthsPrintTheirFloatAsShortDecimalsAndNoNegativeZero)
{
    OLI_setYPositionCM(f, 1, 0.286f);
    OLI_setYPositionCM(f, 1, -0.6011333f);
    OLI_setYPositionCM(f, 1, -0.0f);
    OLI_reserveSpaceCM(f, 3.0f);
    EXPECT_EQ(text(), "#OLI_YPOS 1 0.286\n#OLI_YPOS 1 -0.601133\n#OLI_YPOS 1 0\n#OLI_RESERVE 3\n");
}

TEST_F(Varivivoziz, BookmarkTextStaysOnOneLine)
{
    // The newline inside the text is replaced by a blank, so the record still ends at its own line
    // end.
    OLI_setBookmark(f, 16, "Lasten\nund Kombinationen");
    EXPECT_EQ(text(), "#OLI_BOOKMARK 16 \xAELasten und Kombinationen\xAF\n");
}

// With a null stream every call returns 0, and there is no stream to read back, so only the return
// values are checked.
TEST_F(Varivivoziz, NullStreamWritesNothing)
{
    EXPECT_EQ(OLI_setYPositionCM(nullptr, 1, 1.0f), 0);
    EXPECT_EQ(OLI_reserveSpaceCM(nullptr, 1.0f), 0);
    EXPECT_EQ(OLI_setMarginsCM(nullptr, 1, 0.0f, 0.0f), 0);
    EXPECT_EQ(OLI_storeYPosition(nullptr, 0), 0);
    EXPECT_EQ(OLI_restoreYPosition(nullptr, 0), 0);
    EXPECT_EQ(OLI_setBookmark(nullptr, 0, "x"), 0);
    EXPECT_EQ(OLI_setFlags(nullptr, 640), 0);
    EXPECT_EQ(OLI_setLayout(nullptr, 4115), 0);
    EXPECT_EQ(OLI_pushMargins(nullptr), 0);
    EXPECT_EQ(OLI_popMargins(nullptr, 0), 0);
    EXPECT_EQ(OLI_resetMaxMargin(nullptr), 0);
}

// The expected counts treat the marker byte \xCE and the byte after it as markup. For example,
// "z\xCE\\W\xCEr = 2,0 m" keeps z, W and the eight characters " = 2,0 m", which is 10. An inline
// object from \xCE{ to } is skipped whole, and an unclosed one swallows the rest of the text. A
// lone marker at the end counts nothing, and a byte above 127 counts as one character.
TEST(MT_String_Length, SkipsMarkupAndInlineObjects)
{
    struct Fall {
        const char *name;
        const char *text;
        int erwartet;
    };
    const Fall FAELLE[] = {
        {"plain", "Erddruck", 8},
        {"bold span", "\xCE" "bfett\xCE" "r", 4},
        {"subscript", "z\xCE\\W\xCEr = 2,0 m", 10},
        {"superscript exponent", "kN/m\xCE/2\xCEr", 5},
        {"inline rule", "a \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }b", 3},
        {"unclosed inline object", "a\xCE{\xCEL 0 1", 1},
        {"marker at the end", "ab\xCE", 2},
        {"empty", "", 0},
        {"cp850 letters count", "f\x81r", 3},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(MT_String_Length(f.text), f.erwartet);
    }
    // A null text counts as length 0.
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

} // namespace

/* Layered icons: each layer's mask in its own colour, later layers over
** earlier ones, centred on the point; a layer colour of -1 takes the caller's
** colour, and the foreground colour is kept. */
TEST(Draw_TreeViewImage, LayersInTheirColoursCentredOnThePoint)
{
    HOST_Reset_State();
    static const unsigned char GANZ[3] = {0xE0, 0xE0, 0xE0};   /* 3 x 3 filled */
    static const unsigned char MITTE[3] = {0x00, 0x40, 0x00};  /* its middle */
    static const unsigned char RAND[3] = {0x80, 0x00, 0x00};   /* top-left */
    const TREEVIEW_LAYER ebenen[3] = {{3, 3, 1, GANZ}, {3, 3, 1, MITTE}, {3, 3, 1, RAND}};
    const int farben[3] = {12, 9, -1};
    const TREEVIEW_IMAGE bild = {3, farben, 0, ebenen};
    // The black background lets the test tell pixels the icon leaves untouched from drawn ones.
    pxFgc(BLACK_CI);
    pxRect(0, 0, 20, 20);
    pxFgc(WHITE_CI);
    // Centred on (10, 10), the 3 x 3 icon covers 9..11 in both directions. At (9, 9) the last
    // layer wins in the caller's colour 10, at (10, 10) the second layer's 9 covers the first, and
    // (11, 11) has only the first layer's 12. The points (8, 10) and (12, 10) lie outside the icon
    // and stay black.
    Draw_TreeViewImage(&bild, 10, 10, 10);
    EXPECT_EQ(pxQFgc(), WHITE_CI);
    EXPECT_EQ(ZAMScreenColor(9, 9), 10);  /* -1: the caller's colour */
    EXPECT_EQ(ZAMScreenColor(10, 10), 9);
    EXPECT_EQ(ZAMScreenColor(11, 11), 12);
    EXPECT_EQ(ZAMScreenColor(8, 10), BLACK_CI);
    EXPECT_EQ(ZAMScreenColor(12, 10), BLACK_CI);
    Draw_TreeViewImage(nullptr, 10, 10, 10); /* nothing */
}
