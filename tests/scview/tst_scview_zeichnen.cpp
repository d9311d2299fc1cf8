/* tst_scview_zeichnen.cpp -- drawing a view area: only active areas, the
** culling of texts at the edges, float fields cut to their length, the
** substitute of an inactive field, fixed pictures, shadow colours, marks.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "bitmap_test.h"
#include "sva_fixture.h"
#include "temp_ordner.h"

namespace {

class SvaZeichnen : public SvaTest {
protected:
    int a = -1;
    int x1 = 100, y1 = 100, x2 = 300, y2 = 200;   /* the area on the screen */

    void SetUp() override
    {
        SvaTest::SetUp();
        a = Add_Scrollable_View_Area(x1, y1, x2, y2, 0, 0);
        Set_Scrollable_View_Area_FrameFlag(a, 0);
        Set_Scrollable_View_Area_BackgroundColor(a, WHITE_CI);
    }

    /* Draws the area as the host's callback would with the origin. */
    void Zeichnen(int ox = 0, int oy = 0)
    {
        Draw_Scrollable_View_Area(0, ox, oy, x1, y1, x2, y2, &SCVIEW[a]);
    }

    static const ZAM_TEXT_SATZ *Text(const char *t)
    {
        for (int i = ZAMScreenTextCount() - 1; i >= 0; i--)
            if (strcmp(ZAMScreenText(i)->text, t) == 0)
                return ZAMScreenText(i);
        return nullptr;
    }

    /* Pixels of colour ci in the column x from ya to yb, or in the row. */
    static int Spalte(int x, int ya, int yb, int ci)
    {
        int n = 0;
        for (int y = ya; y <= yb; y++)
            n += ZAMScreenColor(x, y) == ci;
        return n;
    }
    static int Zeile(int y, int xa, int xb, int ci)
    {
        int n = 0;
        for (int x = xa; x <= xb; x++)
            n += ZAMScreenColor(x, y) == ci;
        return n;
    }
};

TEST_F(SvaZeichnen, OnlyAnActiveAreaIsDrawn)
{
    Add_Rectangle_to_Scrollable_View_Area(a, 10, 10, 50, 50, 12);
    int leer = ZAMScreenColor(120, 120);
    Set_ActivState_of_Scrollable_View_Area(a, 0);
    Zeichnen();
    EXPECT_EQ(ZAMScreenColor(120, 120), leer);
    EXPECT_EQ(ZAMScreenColor(x1 + 60, y1 + 60), leer);
    Set_ActivState_of_Scrollable_View_Area(a, 1);
    Zeichnen();
    EXPECT_EQ(ZAMScreenColor(120, 120), 12);
    EXPECT_EQ(ZAMScreenColor(x1 + 60, y1 + 60), WHITE_CI);
    /* Nothing leaks out of the area. */
    EXPECT_EQ(ZAMScreenColor(x2 + 1, y1 + 5), leer);
}

TEST_F(SvaZeichnen, TextsAreCulledAboveAndJustBelowTheArea)
{
    /* Origin 50: contents y = screen y - 100 + 50. */
    struct Fall {
        const char *text;
        int ex, ey;
        bool gezeichnet;
    };
    const Fall FAELLE[] = {
        {"oben5", 10, 45, false},      /* 5 pixels above the top edge */
        {"oben0", 10, 50, true},       /* on the top edge */
        {"unten12", 10, 162, true},    /* baseline 12 below the bottom edge */
        {"unten13", 10, 163, false},
        {"rechts", 201, 100, false},   /* starts right of the area */
        {"rand", 200, 100, true},      /* starts on the right edge */
    };
    for (const Fall &c : FAELLE)
        Add_Text_to_Scrollable_View_Area(a, c.ex, c.ey, c.text, 4096, BLACK_CI, 0);
    Zeichnen(0, 50);
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.text);
        const ZAM_TEXT_SATZ *t = Text(c.text);
        EXPECT_EQ(t != nullptr, c.gezeichnet);
        if (t) {
            EXPECT_EQ(t->x, x1 + c.ex);
            EXPECT_EQ(t->y, y1 + c.ey - 50);
        }
    }
}

TEST_F(SvaZeichnen, FloatFieldShowsItsFieldLengthInAWhiteBox)
{
    double v = 12345.678;
    int aktiv = 1;
    Add_Float_to_Scrollable_View_Area(a, 20, 30, &v, "%6.2f", 0, BLACK_CI, &aktiv);
    Zeichnen();
    ASSERT_NE(Text("12345."), nullptr);
    EXPECT_EQ(Text("12345.68"), nullptr);
    int sx = x1 + 20, sy = y1 + 30, w = 48;
    EXPECT_EQ(ZAMScreenColor(sx - 6, sy + 5), WHITE_CI);
    EXPECT_EQ(ZAMScreenColor(sx + w + 6, sy - 13), WHITE_CI);
    /* Dotted black frame one pixel outside the box. */
    EXPECT_GT(Zeile(sy - 13, sx - 7, sx + w + 7, BLACK_CI), 10);
    EXPECT_GT(Spalte(sx + w + 7, sy - 13, sy + 5, BLACK_CI), 5);
    EXPECT_LT(Zeile(sy - 13, sx - 7, sx + w + 7, BLACK_CI), w + 15);

    /* A huge value in a long format never overflows the copies. */
    double riesig = 1e300;
    Add_Float_to_Scrollable_View_Area(a, 20, 80, &riesig, "%14.8f", 0, BLACK_CI, &aktiv);
    EXPECT_EQ(SCVIEW[a].tail->aux, 14);
    Zeichnen();
    const ZAM_TEXT_SATZ *t = Text("10000000000000");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->y, y1 + 80);
}

TEST_F(SvaZeichnen, InactiveFieldShowsItsSubstituteInAGreyFrameSizedToTheValue)
{
    double v = 2.5;
    int aktiv = 0;
    Add_Float_to_Scrollable_View_Area(a, 20, 30, &v, "%8.3f", 0, BLACK_CI, &aktiv);
    Set_InactivSubstituteText_to_last_Float_of_SVA(a, "n.b.");
    Zeichnen();
    const ZAM_TEXT_SATZ *t = Text("n.b.");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->font, 4096);
    EXPECT_EQ(Text("   2.500"), nullptr);
    int sx = x1 + 20, sy = y1 + 30, w = 64;   /* 8 characters of font 0 */
    int grau = Nearest_Color_Index(190, 190, 190);
    EXPECT_GT(Spalte(sx + w + 7, sy - 13, sy + 5, grau), 5);
    EXPECT_EQ(Spalte(sx + w + 9, sy - 13, sy + 5, grau), 0);
    EXPECT_EQ(Zeile(sy - 13, sx - 7, sx + w + 7, BLACK_CI), 0);
    /* No white box behind an inactive field. */
    EXPECT_EQ(ZAMScreenColor(sx - 6, sy + 4), WHITE_CI);   /* the background */
    Set_Scrollable_View_Area_BackgroundColor(a, 11);
    Zeichnen();
    EXPECT_EQ(ZAMScreenColor(sx - 6, sy + 4), 11);

    /* Without a substitute the value shows, in grey frame too. */
    aktiv = 0;
    char puffer[] = "abcdefghij";
    Add_EditText_to_Scrollable_View_Area(a, 20, 60, puffer, 0, BLACK_CI, &aktiv);
    Reduce_VisibleSize_to_Last_EditText_of_SVA(a, 4);
    Zeichnen();
    EXPECT_NE(Text("abcd"), nullptr);
}

TEST_F(SvaZeichnen, FixedPictureStaysWhenScrolled)
{
    TempOrdner ordner;
    ASSERT_TRUE(BmpSchreiben(ordner.datei("rot.bmp"), 10, 10, [](int, int) { return 0xFF0000; }));
    ZAMSetBitmapFolder(ordner.pfad().c_str());
    int rot = Nearest_RGB_Color(255, 0, 0);
    Add_Picture_to_Scrollable_View_Area(a, "rot.bmp", 20, 20, 29, 29, BLACK_CI);
    Set_WaterProofFlag_to_last_Picture_of_SVA(a);
    Add_Picture_to_Scrollable_View_Area(a, "rot.bmp", 60, 20, 69, 29, BLACK_CI);
    for (int oy : {0, 15}) {
        SCOPED_TRACE(oy);
        Zeichnen(0, oy);
        EXPECT_EQ(ZAMScreenColor(x1 + 20, y1 + 20), rot);
        EXPECT_EQ(ZAMScreenColor(x1 + 29, y1 + 29), rot);
        EXPECT_EQ(ZAMScreenColor(x1 + 60, y1 + 20 - oy), rot);
        EXPECT_EQ(ZAMScreenColor(x1 + 60, y1 + 29 - oy + 1), WHITE_CI);
    }
}

TEST_F(SvaZeichnen, ShadowStylesMixTheBackgroundIn)
{
    struct Fall {
        const char *text;
        int flags;
        int schatten;   /* expected shadow colour, -1: none */
        int fett;
    };
    /* Black text on white: 255 x 0.65 = 165.75 and 255 x 0.9 = 229.5. */
    const Fall FAELLE[] = {
        {"stil2", 0x20000, Nearest_RGB_Color(166, 166, 166), 0},
        {"stil3", 0x40000, Nearest_RGB_Color(230, 230, 230), 0},
        {"fett", 0x10000, -1, 1},
        {"plain", 0, -1, 0},
    };
    int y = 20;
    for (const Fall &c : FAELLE) {
        Add_Text_to_Scrollable_View_Area(a, 10, y, c.text, 4096 | c.flags, BLACK_CI, 0);
        y += 20;
    }
    Zeichnen();
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.text);
        int n = 0, nSchatten = 0, nRechts = 0;
        for (int i = 0; i < ZAMScreenTextCount(); i++) {
            const ZAM_TEXT_SATZ *t = ZAMScreenText(i);
            if (strcmp(t->text, c.text) != 0)
                continue;
            n++;
            if (t->x == x1 + 11) {
                nRechts++;
                if (t->farbe != BLACK_CI)
                    nSchatten++;
                if (c.schatten >= 0) {
                    EXPECT_EQ(t->farbe, c.schatten);
                }
            }
        }
        EXPECT_EQ(n, c.schatten >= 0 || c.fett ? 2 : 1);
        EXPECT_EQ(nSchatten, c.schatten >= 0 ? 1 : 0);
        EXPECT_EQ(nRechts, c.schatten >= 0 || c.fett ? 1 : 0);
    }
}

TEST_F(SvaZeichnen, ButtonsSelectionsAndListsDrawTheirMarks)
{
    int an = 1, aus = 0, wahl = 2, ziel = 5, idx = 1;
    Add_LBUT_to_Scrollable_View_Area(a, 40, 30, "an", 4096, BLACK_CI, &an, &an);
    Add_LBUT_to_Scrollable_View_Area(a, 40, 60, "grau", 4096, BLACK_CI, &aus, &aus);
    Add_ABUT_to_Scrollable_View_Area(a, 140, 30, "zwei", 4096, BLACK_CI, 2, &wahl, nullptr);
    Add_SingleSelectableText_to_Scrollable_View_Area(a, 140, 60, "markiert", 4096, BLACK_CI, 0, 12, 5, &ziel);
    static const SCVIEW_STRINGITEM ITEMS[] = {{BLACK_CI, "eins"}, {9, "zwei"}};
    Add_Stringlist_to_Scrollable_View_Area(a, 30, 90, ITEMS, 4096, 6, 2, &idx, nullptr);
    Zeichnen();
    int grau = Nearest_Color_Index(190, 190, 190);
    /* Check marks: the box's top row at (sx - 20, sy - 10). */
    EXPECT_EQ(ZAMScreenColor(x1 + 20, y1 + 20), BLACK_CI);
    EXPECT_EQ(ZAMScreenColor(x1 + 20, y1 + 50), grau);
    const ZAM_TEXT_SATZ *t = Text("grau");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->farbe, grau);
    /* The chosen alternative button has a filled dot in its middle. */
    EXPECT_EQ(ZAMScreenColor(x1 + 140 - 15, y1 + 30 - 5), BLACK_CI);
    wahl = 1;
    Zeichnen();
    EXPECT_EQ(ZAMScreenColor(x1 + 140 - 15, y1 + 30 - 5), WHITE_CI);
    /* The selected text lies on its mark colour. */
    EXPECT_EQ(ZAMScreenColor(x1 + 140 - 2, y1 + 60 - 10), 12);
    ziel = 0;
    Zeichnen();
    EXPECT_EQ(ZAMScreenColor(x1 + 140 - 2, y1 + 60 - 10), WHITE_CI);
    /* The string list shows its item in the item's colour. */
    t = Text("zwei");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->farbe, 9);
    EXPECT_EQ(t->x, x1 + 30);
}

} // namespace
