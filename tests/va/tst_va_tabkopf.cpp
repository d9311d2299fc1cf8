/* tst_va_tabkopf.cpp -- column descriptions, table headers, legends and the
** program-hints page.
*/
#include <gtest/gtest.h>

#include <string>

#include <cmath>
#include <cstring>
#include "rivivizave_skript.h"
#include "va_fixture.h"
#include "va_tabkopf.h"
#include "zamalloc.h"

namespace {

class VaTabKopf : public VaTest {
protected:
    // Zero-initialised because TearDown frees it after every test, including HintsPage, which
    // never initialises it.
    VA_TAB_KOPF kopf = {};

    void TearDown() override { VA_Tab_Kopf_Free(&kopf); }

    /* The texts of the area as one string per element, in order. */
    std::vector<std::string> Texte() const
    {
        std::vector<std::string> v;
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_TEXT))
            v.push_back(e->text);
        return v;
    }
};

TEST_F(VaTabKopf, ColumnWidthsAndTheTotal)
{
    // Room for four columns; n starts at 0, so AddSpalte fills from the first slot, though the
    // preset slots already carry x in 68-pixel steps.
    VA_InitAlloc_Tab_Kopf2(&kopf, 4);
    EXPECT_EQ(kopf.linienende, -1);
    EXPECT_EQ(kopf.spalte[3].x, 3 * 68);
    EXPECT_STREQ(kopf.spalte[3].name, "Welcher Faktor ?");
    struct Fall {
        const char *name;
        const char *titel, *index;
        int minBreite;
        int breite;
    };
    // The expected width is the larger of the text-derived width and minBreite: "ab" plus index
    // "c" gives 22, over 20; for 63 the minimum wins.
    const Fall FAELLE[] = {
        {"Text bestimmt", "ab", "c", 20, 22},
        {"Mindestbreite", "ab", "c", 63, 63},
        /* markup does not count: "\xCE" "Bfett\xCE" "r" has the net length 4 */
        {"ohne Markierung", "\xCE" "Bfett\xCE" "r", "", 0, 32},
    };
    // Each column starts where the previous one ended plus its gap of 5: x runs 0, 27, 95, so the
    // total is 95 + 32 + 5 = 132, trailing gap included.
    int x = 0;
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        VA_TAB_SPALTE *s = VA_Tab_Kopf_AddSpalte(&kopf, "Name", f.titel, f.index, "kN", 1, f.minBreite, 5);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->breite, f.breite);
        EXPECT_EQ(s->x, x);
        x += f.breite + 5;
    }
    EXPECT_EQ(VA_Tab_Kopf_Breite(&kopf), x);
    /* Room for four: the fifth is refused. */
    EXPECT_NE(VA_Tab_Kopf_AddSpalte(&kopf, "", "d", "", "", 0, 0, 5), nullptr);
    // The refusal is reported on stdout; the test needs some output and an unchanged count of 4.
    testing::internal::CaptureStdout();
    EXPECT_EQ(VA_Tab_Kopf_AddSpalte(&kopf, "", "e", "", "", 0, 0, 5), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(kopf.n, 4);
}

TEST_F(VaTabKopf, HeaderOfThreeColumnsAndItsLine)
{
    VA_InitAlloc_Tab_Kopf2(&kopf, 3);
    VA_Tab_Kopf_AddSpalte(&kopf, "Teilsicherheitsbeiwert", "\xE2", "G", "-", 0, 63, 5);
    VA_Tab_Kopf_AddSpalte(&kopf, "Kombinationsbeiwert", "\xE8", "0", "-", 0, 63, 5);
    VA_Tab_Kopf_AddSpalte(&kopf, "", "Last", "", "kN/m", 0, 63, 5);
    // Three columns of 63 plus a gap of 5 each: 3 x 68 = 204.
    EXPECT_EQ(VA_Tab_Kopf_Breite(&kopf), 204);
    struct Fall {
        const char *name;
        int x, linienende, ende;
    };
    // The line ends at the larger of linienende and x plus the total width: -1 and 100 give 10 +
    // 204 = 214, while 500 extends it.
    const Fall FAELLE[] = {
        {"Gesamtbreite", 10, -1, 214},
        {"Linienende 500", 10, 500, 500},
        {"Linienende davor", 10, 100, 214},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Clear_Scrollable_View_Area(area);
        kopf.linienende = f.linienende;
        // Font and colour are set beforehand so the checks below can confirm the refresh restores
        // them.
        VA_Fnt(4098);
        VA_Fgc(9);
        VA_Refresh_Tab_Kopf2(f.x, 100, &kopf);
        auto l = Typ(SCVIEW_LINE);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0]->x1, f.x);
        // The header line sits 9 pixels above y: 100 - 9 = 91.
        EXPECT_EQ(l[0]->y1, 91);
        EXPECT_EQ(l[0]->x2, f.ende);
        EXPECT_EQ(VA_GetFnt(), 4098);   /* kept */
        EXPECT_EQ(VA_GetFgc(), 9);
    }
    /* Titles at y - 31, units at y - 15, both centred on the column. */
    auto t = Typ(SCVIEW_TEXT);
    // Only the last pass remains after the Clear in each loop. Two indexed titles each add an
    // index text, plus one plain title and three units.
    ASSERT_EQ(t.size(), 2u * 2 + 1 + 3);
    EXPECT_EQ(t[4]->y1, 69);
    EXPECT_STREQ(t[4]->text, "Last");
    /* "Last" in the bold font: W = p + 5, centred on 10 + 136 + 32 */
    const int W = ZAMTextWidth(4096, "Last", 4) + 5;
    // Centre of the third column: 10 + 136 + 32 = 178; the text starts at the centre minus half of
    // W, rounded up.
    EXPECT_EQ(t[4]->x1, 178 - (W + 1) / 2);
    EXPECT_EQ(t[5]->y1, 85);
    // The units line is drawn in grey, at 100 - 15 = 85.
    EXPECT_EQ(t[5]->colour, Nearest_Color_Index(160, 160, 164));
}

TEST_F(VaTabKopf, HeaderWithoutUnitsAndTheArrayForm)
{
    VA_TAB_SPALTE *spalten = nullptr;
    // The array form hands the columns back through spalten and leaves kopf.spalte null, so
    // AddSpalte has nowhere to append.
    VA_InitAlloc_Tab_Kopf(&kopf, 2, &spalten);
    EXPECT_EQ(kopf.spalte, nullptr);
    EXPECT_EQ(VA_Tab_Kopf_AddSpalte(&kopf, "", "x", "", "", 0, 0, 5), nullptr);
    /* The array's defaults: x 0 and 68, width 63, gap 5. */
    VA_Refresh_Tab_Kopf(20, 100, 0, 2, spalten);
    auto l = Typ(SCVIEW_LINE);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0]->x2, 20 + 68 + 63 + 5);
    // After the array form, font 4096 and black are current.
    EXPECT_EQ(VA_GetFnt(), 4096);
    EXPECT_EQ(VA_GetFgc(), BLACK_CI);
    FREEN_(&spalten);
    Clear_Scrollable_View_Area(area);
    // The same kopf is set up again in the owned form, which TearDown releases.
    VA_InitAlloc_Tab_Kopf2(&kopf, 1);
    VA_Tab_Kopf_AddSpalte(&kopf, "", "ab", "", "", 0, 63, 5);
    VA_Refresh_Tab_Kopf2(0, 100, &kopf);
    auto t = Typ(SCVIEW_TEXT);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->y1, 84);   /* no unit line: titles at y - 16 */
    EXPECT_EQ(t[0]->x2, 1);    /* bold */
}

TEST_F(VaTabKopf, LegendSkipsColumnsWithoutName)
{
    VA_InitAlloc_Tab_Kopf2(&kopf, 3);
    VA_Tab_Kopf_AddSpalte(&kopf, "Teilsicherheitsbeiwert", "\xE2", "G", "-", 0, 63, 5);
    VA_Tab_Kopf_AddSpalte(&kopf, "", "Last", "", "kN/m", 0, 63, 5);
    VA_Tab_Kopf_AddSpalte(&kopf, "Beiwert", "Faktor", "", "-", 0, 63, 5);
    // The middle column has an empty name and gets no legend entry.
    VA_Refresh_Tab_Legende(10, 200, kopf.n, kopf.spalte);
    auto t = Typ(SCVIEW_TEXT);
    ASSERT_EQ(t.size(), 5u);   /* title with index (2), name; title, name */
    EXPECT_STREQ(t[2]->text, "Teilsicherheitsbeiwert");
    EXPECT_EQ(t[2]->x1, 10 + 53);   /* 8 x 6 + 5 */
    EXPECT_STREQ(t[3]->text, "Faktor");
    // The second entry is 18 pixels below the first.
    EXPECT_EQ(t[3]->y1, 218);
    EXPECT_EQ(t[4]->colour, Nearest_Color_Index(128, 128, 128));
    Clear_Scrollable_View_Area(area);
    // A count of zero draws nothing at all.
    VA_Refresh_Tab_Legende(10, 200, 0, kopf.spalte);
    EXPECT_TRUE(SvaElemente(area).empty());
}

TEST_F(VaTabKopf, HintsPage)
{
    struct Fall {
        const char *name;
        VA_HINWEISE h;
        const char *ende;
        const char *zahl;
        int aktiv;
        const char *tip;
    };
    // A 0 in hinweis marks a hint as switched off; the number of zeros chooses the number word,
    // singular or plural verb, the tooltip count and whether the button is active.
    const Fall FAELLE[] = {
        {"alle an", {{1, 1, 1, 1}}, "Programmhinweisen ist", "keiner", 0, "0 Hinweis wieder aktivieren"},
        {"einer aus", {{1, 0, 1, 1}}, "Programmhinweisen ist", "einer", 1, "1 Hinweis wieder aktivieren"},
        {"zwei aus", {{0, 1, 0, 1}}, "Programmhinweisen sind", "zwei", 1, "2 Hinweise wieder aktivieren"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Clear_Scrollable_View_Area(area);
        // A copy, because the refresh may write back into the flags.
        VA_HINWEISE h = f.h;
        VA_Hinweis_Refresh(area, &h, 400);
        auto t = Texte();
        ASSERT_GE(t.size(), 8u);
        std::string erste = t[0];
        EXPECT_EQ(erste, std::string("Von insgesamt vier m\x94glichen ") + f.ende);
        EXPECT_EQ(t[1], f.zahl);
        EXPECT_EQ(t[2], "deaktiviert.");
        EXPECT_EQ(t[3], "Programmhinweise");
        EXPECT_EQ(t[7], "f\x81hren.");
        auto k = Typ(SCVIEW_ACTIONBUTTON);
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(*k[0]->activity, f.aktiv);
        EXPECT_STREQ(k[0]->text2, f.tip);
        // The button keeps the same place whatever the count.
        EXPECT_EQ(k[0]->x1, 94);
        EXPECT_EQ(k[0]->y1, 130);
    }
    /* Centred: the first line (W = p + 3) in 400 pixels. */
    auto el = Typ(SCVIEW_TEXT);
    // The texts come from the last case; the first line is centred as round((400 - W) / 2).
    const int W = ZAMTextWidth(4096, el[0]->text, (int)strlen(el[0]->text)) + 3;
    EXPECT_EQ(el[0]->x1, (int)lround((400 - W) / 2.0));
    /* The button's code, stored by a click, switches all on at the next build. */
    VA_HINWEISE h = {{0, 0, 1, 0}};
    VA_Hinweis_Refresh(area, &h, 400);
    const SCVIEW_ELEMENT *k = Typ(SCVIEW_ACTIONBUTTON).back();
    *k->value = k->font;
    Clear_Scrollable_View_Area(area);
    VA_Hinweis_Refresh(area, &h, 400);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(h.hinweis[i], 1);
    EXPECT_EQ(Texte()[1], "keiner");
}

} // namespace
