/* tst_va_text.cpp -- the value-editor layer's state and text elements:
** widths with markup, positions of aligned and indexed texts, colour tables
** by column, the tabulator and the area without a current page.
**
** Fonts 4096 and 4098 have 7 pixels per character, font 0 has 8.
*/
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rivivizave_skript.h"
#include "va_fixture.h"
#include "va_knopf.h"
#include "va_text.h"

namespace {

using VaText = VaTest;

/* Widths: W = p + s + 3 for p > 0, else s (s = 2 with a style bit). */
TEST_F(VaText, WidthsOfTheTextElements)
{
    // One case: the adding function under test, the font with any style bits, the text and the
    // width that call must return.
    struct Fall {
        const char *name;
        // The signature shared by VA_Text, VA_TextB, VA_TextS, VA_TextU, VA_TextUB and VA_Text_:
        // x, y, the text and an activity pointer, returning the width in pixels.
        int (*adder)(int, int, const char *, int *);
        int font;
        const char *text;
        int breite;
    };
    /* p: the width of "abc" in font 4096 */
    const int p = ZAMTextWidth(4096, "abc", 3);
    // Empty texts give only the style part: 2 for the bold forms, 6 for U, 8 for UB and 4 for the
    // underscore form. With text, p + 3 comes on top of that part. The B and S forms keep s = 2
    // whatever style bit the font carries. Font 0 gives 3 * 8 + 3 = 27.
    const Fall FAELLE[] = {
        {"Text leer", VA_Text, 4096, "", 0},
        {"Text leer mit Stil", VA_Text, 4096 | 0x10000, "", 2},
        {"TextB leer", VA_TextB, 4096, "", 2},
        {"TextUB leer", VA_TextUB, 4096, "", 8},
        {"TextU leer", VA_TextU, 4096, "", 6},
        {"Text_ leer", VA_Text_, 4096, "", 4},
        {"Text", VA_Text, 4096, "abc", p + 3},
        {"Text fett", VA_Text, 4096 | 0x10000, "abc", p + 5},
        {"TextB", VA_TextB, 4096, "abc", p + 5},
        {"TextB misst ohne Stil", VA_TextB, 4096 | 0x20000, "abc", p + 5},
        {"TextS", VA_TextS, 4096, "abc", p + 5},
        {"TextS misst ohne Stil", VA_TextS, 4096 | 0x10000, "abc", p + 5},
        {"TextU", VA_TextU, 4096, "abc", p + 9},
        {"TextUB", VA_TextUB, 4096, "abc", p + 11},
        {"Text_", VA_Text_, 4096, "abc", p + 7},
        {"feste Schrift", VA_Text, 0, "abc", 27},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // The adders measure with the current font, so it is set before each call.
        VA_Fnt(f.font);
        // The activity pointer is null; only the returned width is checked here.
        EXPECT_EQ(f.adder(0, 20, f.text, nullptr), f.breite);
    }
}

// A 0xCE byte starts a markup letter, and the table below fixes which characters after it count
// towards the width.
TEST_F(VaText, MarkupCountsWhatTheAreaShows)
{
    struct Fall {
        const char *name;
        const char *text;
        int p;
    };
    auto w = [](const char *t) { return ZAMTextWidth(4096, t, (int)strlen(t)); };
    // B or b counts the characters up to the closing 0xCE r, and C skips its digits up to the
    // blank and counts what follows. Any other letter drops the run. A B run of one character, or
    // a trailing 0xCE with or without its letter, adds nothing.
    const Fall FAELLE[] = {
        {"B zaehlt", "ab\xCE" "Bcd\xCE" "r", w("abcd")},
        {"b klein zaehlt", "ab\xCE" "bcd\xCE" "r", w("abcd")},
        {"B mit einem Zeichen", "ab\xCE" "Bc\xCE" "r", w("ab")},
        {"C hinter dem Blank", "ab\xCE" "C12 cd\xCE" "r", w("abcd")},
        {"C ohne Text hinter dem Blank", "ab\xCE" "C12 \xCE" "r", w("ab")},
        {"anderer Buchstabe", "ab\xCE" "scd\xCE" "r", w("ab")},
        {"weiter hinter der Markierung", "a\xCE" "Bxy\xCE" "rzz", w("axyzz")},
        {"ohne schliessende Markierung", "ab\xCE" "Bcd", w("abcd")},
        {"0xCE als letztes Byte", "ab\xCE", w("ab")},
        {"0xCE und Buchstabe am Ende", "ab\xCE" "B", w("ab")},
        {"nur Markierung", "\xCE", 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // This w shadows the lambda: it is the expected plain width, p + 3 when anything is
        // visible and 0 otherwise.
        int w = f.p > 0 ? f.p + 3 : 0;
        EXPECT_EQ(VATxtPixLen(f.text, 4096), w);
        // Style bit 0x40000 adds 2 more, and it still adds those 2 when the text shows nothing.
        EXPECT_EQ(VATxtPixLen(f.text, 4096 | 0x40000), f.p > 0 ? f.p + 5 : 2);
    }
    // A null text measures 0.
    EXPECT_EQ(VATxtPixLen(nullptr, 4096), 0);
}

TEST_F(VaText, GreyWhenInactiveAndTheActiveFormsFormatWithABound)
{
    // aus makes the first text inactive; an keeps the second active.
    int aus = 0, an = 1;
    VA_Fgc(9);
    VA_Text(0, 20, "aus", &aus);
    VA_Text(0, 40, "an", &an);
    std::string lang(600, 'x');
    // The formatted text is cut to 255 bytes, so the trailing 7 never shows and the width is that
    // of 255 x: 255 * 7 + 3 = 1788 in font 4096.
    EXPECT_EQ(VA_TextActive(0, 60, "%s%d", lang.c_str(), 7), ZAMTextWidth(4096, lang.c_str(), 255) + 3);
    VA_TextBActive(0, 80, "%d Werte", 3);
    // The area's elements come back in the order they were added, one per call here.
    auto el = SvaElemente(area);
    ASSERT_EQ(el.size(), 4u);
    // An inactive text is grey whatever the foreground colour is.
    EXPECT_EQ(el[0]->colour, Grau());
    EXPECT_EQ(el[1]->colour, 9);
    EXPECT_EQ(strlen(el[2]->text), 255u);
    EXPECT_EQ(el[2]->colour, 9);
    EXPECT_STREQ(el[3]->text, "3 Werte");
    // x2 of a text element holds its style, so the bounded B form still stores style 2.
    EXPECT_EQ(el[3]->x2, 2);   /* style 2 */
}

TEST_F(VaText, AlignedTexts)
{
    struct Fall {
        const char *name;
        int vmode, align;
        int x, y;
    };
    /* "abcd": W = p + 3, halved rounding away from zero. */
    const int W = ZAMTextWidth(4096, "abcd", 4) + 3;
    // With 7 pixels per character, W = 28 + 3 = 31. Right alignment puts x at 69 and moves the
    // baseline down by 9. Centring puts x at 100 - 16 = 84 and moves the baseline by 5. Left
    // alignment in mode 2 leaves the point as given.
    const Fall FAELLE[] = {
        {"rechtsbuendig, Modus 0", 0, 1, 100 - W, 59},
        {"zentriert, Modus 4", 4, 4, 100 - (W + 1) / 2, 55},
        {"links, anderer Modus", 2, 0, 100, 50},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // Clearing first leaves exactly one element per case.
        Clear_Scrollable_View_Area(area);
        // Each alignment returns the same W; only the stored position changes.
        EXPECT_EQ(VA_TextAlign(100, 50, "abcd", f.vmode, f.align, nullptr), W);
        auto el = SvaElemente(area);
        ASSERT_EQ(el.size(), 1u);
        EXPECT_EQ(el[0]->x1, f.x);
        EXPECT_EQ(el[0]->y1, f.y);
    }
}

TEST_F(VaText, CentredInTheAreaItsEntryOrItsWidth)
{
    /* No entry: the area's own width of 300 pixels. */
    const int W = ZAMTextWidth(4096, "abcd", 4) + 3;
    // Without a rollover entry the centre is half the area's own width, 150.
    EXPECT_EQ(VA_TextZentriert(40, "abcd", nullptr), W);
    int dx = 0, dy = 0;
    // The entry spans 100 to 500. Once the area is selected again, the next centred text uses the
    // entry's width of 400.
    VA_RollOverStart(1, area, 100, 20, 500, 300, &dx, &dy);
    VA_Area(area);
    VA_TextBZentriert(60, "abcd", nullptr);
    auto el = SvaElemente(area);
    ASSERT_EQ(el.size(), 2u);
    // With W = 31 the first text starts at 150 - 16 = 134.
    EXPECT_EQ(el[0]->x1, 150 - (W + 1) / 2);
    EXPECT_EQ(el[1]->x1, 200 - (W + 1) / 2);   /* half of 400 */
    EXPECT_EQ(el[1]->y1, 60);
}

TEST_F(VaText, IndexedTexts)
{
    // One expected piece: its text, position, font and the style stored in x2.
    struct Teil {
        const char *text;
        int x, y, font, stil;
    };
    struct Fall {
        const char *name;
        int font;
        int art;   /* 0 Index, 1 IndexB, 2 IndexUO, 3 AlignIndex */
        int breite;
        Teil teile[3];
        int n;
    };
    /* The widths of the pieces: "ab" and "a" in 4096, "b" and "c" in the
    ** index font 4098. */
    const int ab = ZAMTextWidth(4096, "ab", 2), a = ZAMTextWidth(4096, "a", 1);
    const int b = ZAMTextWidth(4098, "b", 1), c = ZAMTextWidth(4098, "c", 1);
    // uo is the width up to the upper index: the main text, a + 3, and the lower index, b + 4.
    const int w1 = ab + 3, uo = a + 3 + b + 4;
    // wa is the plain AlignIndex width. was adds 2 on the main text and 2 on the index, because
    // the style bit reaches both pieces.
    const int wa = w1 + c + 4, was = ab + 5 + c + 6;
    // With 7 pixels per character, plain Index gives w1 = 14 + 3 = 17. The index "c" then sits at
    // 10 + 18 = 28, one pixel lower, and the total is 17 + 7 + 4 = 28.
    const Fall FAELLE[] = {
        /* w1 = p1 + 3; index at x + w1 + 1, width p2 + 4 */
        {"Index", 4096, 0, w1 + c + 4, {{"ab", 10, 50, 4096, 0}, {"c", 10 + w1 + 1, 51, 4098, 0}}, 2},
        /* bold: b = 2 before and after */
        {"Index fett", 4096 | 0x10000, 0, w1 + 4 + c + 4,
         {{"ab", 10, 50, 4096, 1}, {"c", 10 + w1 + 3, 51, 4098, 1}}, 2},
        {"IndexB", 4096, 1, w1 + 4 + c + 4, {{"ab", 10, 50, 4096, 1}, {"c", 10 + w1 + 3, 51, 4098, 1}}, 2},
        /* r = p1 + 3, lower at x + r + 1, r grows by p2 + 4; upper at x + r - 1, y - 5 */
        {"IndexUO", 4096, 2, uo + c + 3 - 1,
         {{"a", 10, 50, 4096, 0}, {"b", 10 + a + 4, 51, 4098, 0}, {"c", 10 + uo - 1, 45, 4098, 0}}, 3},
        /* w = W + p2 + 6 - 2, centred on 10, baseline 50 + 9 */
        {"AlignIndex", 4096, 3, wa, {{"ab", 10 - (wa + 1) / 2, 59, 4096, 0}, {"c", 10 - (wa + 1) / 2 + w1 + 1, 60, 4098, 0}}, 2},
        /* with style bits: W = p1 + 5, w = W + p2 + 6 */
        {"AlignIndex Stil", 4096 | 0x20000, 3, was,
         {{"ab", 10 - (was + 1) / 2, 59, 4096, 2}, {"c", 10 - (was + 1) / 2 + ab + 5 + 1, 60, 4098, 2}}, 2},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Clear_Scrollable_View_Area(area);
        // The font's style bit reaches both pieces, while the index pieces are stored in font
        // 4098.
        VA_Fnt(f.font);
        // Only art 0 reads its texts from the table; the other forms are called with the same
        // texts written out.
        int w = f.art == 0   ? VA_TextIndex(10, 50, f.teile[0].text, f.teile[1].text, nullptr)
                : f.art == 1 ? VA_TextIndexB(10, 50, "ab", "c", nullptr)
                : f.art == 2 ? VA_TextIndexUO(10, 50, "a", "b", "c", nullptr)
                             : VA_TextAlignIndex(10, 50, "ab", "c", 0, 4, nullptr);
        EXPECT_EQ(w, f.breite);
        auto el = SvaElemente(area);
        ASSERT_EQ((int)el.size(), f.n);
        // Pieces are stored in this order: main text, lower index, upper index.
        for (int i = 0; i < f.n; i++) {
            SCOPED_TRACE(i);
            EXPECT_STREQ(el[(size_t)i]->text, f.teile[i].text);
            EXPECT_EQ(el[(size_t)i]->x1, f.teile[i].x);
            EXPECT_EQ(el[(size_t)i]->y1, f.teile[i].y);
            EXPECT_EQ(el[(size_t)i]->font, f.teile[i].font);
            EXPECT_EQ(el[(size_t)i]->x2, f.teile[i].stil);
        }
    }
    /* Without an index text only the text counts. */
    EXPECT_EQ(VA_TextIndex(0, 0, "ab", "", nullptr), w1);
    // With empty lower and upper indices, IndexUO also returns only w1.
    EXPECT_EQ(VA_TextIndexUO(0, 0, "ab", "", "", nullptr), w1);
}

TEST_F(VaText, UnderlineBackgroundAndLink)
{
    // The background colour fills the U rectangle and the foreground colour draws the underscore
    // line.
    VA_Bgc(11);
    VA_Fgc(12);
    const int W = ZAMTextWidth(4096, "ab", 2) + 3;
    VA_Text_(10, 50, "ab", nullptr);
    VA_TextU(10, 80, "ab", nullptr);
    // ziel is the link's target; aktiv and aus decide whether each link is selectable.
    int ziel = 0, aktiv = 1, aus = 0;
    // A link is exactly as wide as a plain text.
    EXPECT_EQ(VA_TextLink(10, 110, "ab", 7, &ziel, &aktiv), W);
    VA_TextLink(10, 130, "ab", 8, &ziel, &aus);
    auto linien = Typ(SCVIEW_LINE);
    ASSERT_EQ(linien.size(), 1u);
    // The underscore line runs from x - 2 to x + W + 2 at y + 3. With W = 17 that is 8 to 29 at
    // height 53.
    EXPECT_EQ(linien[0]->x1, 8);
    EXPECT_EQ(linien[0]->y1, 53);
    EXPECT_EQ(linien[0]->x2, 10 + W + 2);
    EXPECT_EQ(linien[0]->colour, 12);
    auto rechtecke = Typ(SCVIEW_RECTANGLE);
    ASSERT_EQ(rechtecke.size(), 1u);
    // The U rectangle spans x - 3 to x + W + 3, and from y + 5 up to y - 12.
    EXPECT_EQ(rechtecke[0]->x1, 7);
    EXPECT_EQ(rechtecke[0]->y1, 85);
    EXPECT_EQ(rechtecke[0]->x2, 10 + W + 3);
    EXPECT_EQ(rechtecke[0]->y2, 68);
    EXPECT_EQ(rechtecke[0]->colour, 11);
    /* Only the active link is selectable. */
    auto flaechen = Typ(SCVIEW_SELAREA);
    ASSERT_EQ(flaechen.size(), 1u);
    // The selectable area covers the text's own width from y - 10 to y, and stores selection value
    // 7 and the target pointer.
    EXPECT_EQ(flaechen[0]->x1, 10);
    EXPECT_EQ(flaechen[0]->y1, 100);
    EXPECT_EQ(flaechen[0]->x2, 10 + W);
    EXPECT_EQ(flaechen[0]->y2, 110);
    EXPECT_EQ(flaechen[0]->aux, 18);
    EXPECT_EQ(flaechen[0]->selvalue, 7);
    EXPECT_EQ(flaechen[0]->target, &ziel);
}

TEST_F(VaText, NothingIsAddedWithoutACurrentArea)
{
    // -1 selects no area at all.
    VA_Area(-1);
    int ziel = 0;
    // With no area, each adder returns 0 instead of its width, and nothing is added to the
    // previous area.
    EXPECT_EQ(VA_Text(0, 20, "x", nullptr), 0);
    EXPECT_EQ(VA_TextB(0, 20, "x", nullptr), 0);
    EXPECT_EQ(VA_TextUB(0, 20, "x", nullptr), 0);
    EXPECT_EQ(VA_TextU(0, 20, "x", nullptr), 0);
    EXPECT_EQ(VA_Text_(0, 20, "x", nullptr), 0);
    EXPECT_EQ(VA_TextActive(0, 20, "%d", 1), 0);
    EXPECT_EQ(VA_TextIndexUO(0, 20, "a", "b", "c", nullptr), 0);
    EXPECT_EQ(VA_TextLink(0, 20, "x", 1, &ziel, nullptr), 0);
    EXPECT_EQ(VA_GetArea(), -1);
    EXPECT_TRUE(SvaElemente(area).empty());
}

TEST_F(VaText, ColourTablesByColumn)
{
    /* Default tabulator: margin 10, step 20. */
    struct Fall {
        double x;
        int eintrag;
    };
    // VA_xt(1) = 30 and VA_xt(2) = 50. So x below 30 picks entry 0, x from 30 to 49 picks entry 1,
    // and anything from 50 on picks entry 2, the last.
    const Fall FAELLE[] = {{0, 0}, {29.9, 0}, {30, 1}, {49, 1}, {50, 2}, {400, 2}};
    int standard[3] = {BLACK_CI, Nearest_Color_Index(100, 72, 49), Nearest_Color_Index(0, 0, 150)};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.x);
        EXPECT_EQ(VAGetFCI(f.x), standard[f.eintrag]);
    }
    // Indices above 2 write the last entry.
    VASetTCI(7, 200);            /* above 2: entry 2 */
    // Negative indices change neither table, as the black entry 0 below shows.
    VASetTCI(-1, 201);           /* negative: ignored */
    VASetFCI(-3, 202);
    EXPECT_EQ(VAGetTCI(60), 200);
    // Entry 1 of the text table keeps its default.
    EXPECT_EQ(VAGetTCI(35), Nearest_Color_Index(132, 97, 66));
    EXPECT_EQ(VAGetTCI(0), BLACK_CI);
    EXPECT_EQ(VAGetFCI(0), BLACK_CI);
    EXPECT_EQ(VAGetFCI(60), standard[2]);
}

TEST_F(VaText, Tabulator)
{
    // VA_xt(i) is margin + i * step, truncated: 10 + 2 * 20 = 50, and 10 + 59.8 gives 69.
    EXPECT_EQ(VA_xt(2), 50);
    EXPECT_EQ(VA_xt(2.99), 69);
    EXPECT_EQ(VA_xt(-1.2), -14);   /* truncated towards zero */
    VASetXRand(5);
    VASetXTabulator(12.5);
    // 5 + 3 * 12.5 = 42.5, cut to 42.
    EXPECT_EQ(VA_xt(3), 42);
    VASetDefaultXAbstaende();
    // Margin 10 and step 20 are back: 10 + 20 = 30.
    EXPECT_EQ(VA_xt(1), 30);
}

TEST_F(VaText, AreaResetsFontColoursAndTheCommentOrigin)
{
    int dx = 0, dy = 0;
    // A second area, so that switching away and back can be observed.
    int andere = Add_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    // Once the area is selected, the entry's first argument becomes ESC_COM and its corner 50, 60
    // becomes the comment origin.
    VA_RollOverStart(4, andere, 50, 60, 150, 160, &dx, &dy);
    VA_Area(andere);
    EXPECT_EQ(XA_COM, 50);
    EXPECT_EQ(YA_COM, 60);
    EXPECT_EQ(ESC_COM, 4);
    // Font and colours set while the other area is current must not carry over.
    VA_Fnt(0x11000);
    VA_Fgc(9);
    VA_Bgc(10);
    // Selecting an area without an entry resets the comment origin to -1000, the font to 4096 and
    // the colours to black on white.
    VA_Area(area);
    EXPECT_EQ(XA_COM, -1000);
    EXPECT_EQ(YA_COM, -1000);
    EXPECT_EQ(VA_GetFnt(), 4096);
    EXPECT_EQ(VA_GetFgc(), BLACK_CI);
    EXPECT_EQ(VA_GetBgc(), WHITE_CI);
    EXPECT_EQ(VA_GetArea(), area);
}

} // namespace
