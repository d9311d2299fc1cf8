/* tst_va_wert.cpp -- value fields bound to the caller's variables: scaled
** numbers written back at the level's end, limits, integer copies, edit
** texts, string lists and buttons.
*/
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <algorithm>
#include "rivivizave_skript.h"
#include "psmenue.h"
#include "va_ebene.h"
#include "va_fixture.h"
#include "va_knopf.h"
#include "va_wert.h"
#include "zamalloc.h"
#include "zammsg.h"

namespace {

/* A page on dialog level 1. */
class VaWert : public VaTest {
protected:
    // Level 1 is needed, because scaled and integer fields are refused at level 0.
    void SetUp() override
    {
        VaTest::SetUp();
        NPS = 1;
    }
};

TEST_F(VaWert, Factor1000RoundTrip)
{
    double d = 0.0025;
    // The field is 8 characters of 8 pixels plus 15. The variable is multiplied at once: 0.0025 *
    // 1000 = 2.5.
    EXPECT_EQ(VA_FloatF(10, 20, &d, 1000, 8, 3, nullptr), 8 * 8 + 15);
    EXPECT_DOUBLE_EQ(d, 2.5);
    /* A rebuild of the page does not scale again. */
    Clear_Scrollable_View_Area(area);
    // The same pointer is already registered on this level, so it is not multiplied again.
    VA_FloatF(10, 20, &d, 1000, 8, 3, nullptr);
    EXPECT_DOUBLE_EQ(d, 2.5);
    auto f = Typ(SCVIEW_FLOAT);
    ASSERT_EQ(f.size(), 1u);
    // The element points at the caller's variable, and its format comes from the length and the
    // decimals.
    EXPECT_EQ(f[0]->number, &d);
    EXPECT_STREQ(f[0]->text, "%8.3f");
    // The field starts 7 pixels right of the given x.
    EXPECT_EQ(f[0]->x1, 17);
    // Ending the level divides by the factor and empties both the list and the level's count.
    VA_Ebene_Ende();
    EXPECT_DOUBLE_EQ(d, 0.0025);
    EXPECT_EQ(NFL, 0);
    EXPECT_EQ(DNFL[0], 0);
}

TEST_F(VaWert, NestedLevelsWriteBackOnlyTheirOwn)
{
    double a = 1.5, b = 2.5;
    // On level 1, a becomes 15.
    VA_FloatF(0, 20, &a, 10, 6, 1, nullptr);
    NPS = 2;
    // On level 2, b becomes 250, and a, registered again here, is scaled a second time to 150.
    VA_FloatF(0, 40, &b, 100, 6, 1, nullptr);
    VA_FloatF(0, 40, &a, 10, 6, 1, nullptr);   /* registered again on level 2 */
    EXPECT_DOUBLE_EQ(a, 150);
    // Only level 2's entries are divided back: b to 2.5, and a once, to 15.
    VA_Ebene_WerteZurueck();
    EXPECT_DOUBLE_EQ(b, 2.5);
    EXPECT_DOUBLE_EQ(a, 15);
    NPS = 1;
    // Level 1's own entry then restores a to 1.5.
    VA_Ebene_Ende();
    EXPECT_DOUBLE_EQ(a, 1.5);
}

TEST_F(VaWert, ScaledFieldsBeyond99AndOutsideADialogAreRefused)
{
    // The array is static so the registered pointers stay valid.
    static double zahl[100];
    for (int i = 0; i < 99; i++) {
        zahl[i] = 1;
        VA_FloatF(0, 20, &zahl[i], 2, 4, 1, nullptr);
    }
    // 99 entries fill the list.
    EXPECT_EQ(NFL, 99);
    zahl[99] = 1;
    Clear_Scrollable_View_Area(area);
    testing::internal::CaptureStdout();
    // The hundredth field is refused with a message on stdout, yet it still returns the width 4 *
    // 8 + 15 = 47.
    EXPECT_EQ(VA_FloatF(0, 20, &zahl[99], 2, 4, 1, nullptr), 4 * 8 + 15);
    EXPECT_EQ(testing::internal::GetCapturedStdout().empty(), false);
    EXPECT_DOUBLE_EQ(zahl[99], 1);   /* not scaled */
    // A refused field adds no element.
    EXPECT_TRUE(SvaElemente(area).empty());
    // At the level's end, each of the 99 fields is divided back by 2, returning to 1.
    VA_Ebene_Ende();
    EXPECT_DOUBLE_EQ(zahl[0], 1);
    EXPECT_DOUBLE_EQ(zahl[98], 1);
    /* Outside a dialog a factor 1 field still works, a scaled one and an
    ** integer field do not. */
    NPS = 0;
    double d = 3;
    int n = 4;
    testing::internal::CaptureStdout();
    // At level 0 the factor-1000 field is refused, so d stays 3.
    VA_FloatF(0, 20, &d, 1000, 4, 1, nullptr);
    // The integer field returns its width but registers no copy.
    EXPECT_EQ(VA_Int(0, 40, &n, 4, nullptr), 4 * 8 + 15);
    EXPECT_NE(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(NINT, 0);
    EXPECT_DOUBLE_EQ(d, 3);
    VA_Float(0, 20, &d, 4, 1, nullptr);
    // Only the factor-free field adds an element; the two refused calls add none.
    EXPECT_EQ(Typ(SCVIEW_FLOAT).size(), 1u);
}

TEST_F(VaWert, LimitsRoundedToTheDecimals)
{
    struct Fall {
        const char *name;
        double wert;
        const char *meldung;
        double danach;
    };
    // Limits are compared after rounding to 2 decimals. So 10.004 counts as 10.00 and passes
    // silently, while 10.006 counts as 10.01 and is over. Each value ends rounded or clamped into
    // the range.
    const Fall FAELLE[] = {
        {"knapp drueber", 10.004, "", 10},
        {"drueber", 10.006, "HINWEIS: Wert darf den Wert 10.00 nicht \x81" "berschreiten.\n", 10},
        {"drunter", 0.99, "HINWEIS: Wert darf den Wert 1.00 nicht unterschreiten.\n", 1},
        {"knapp drunter", 0.996, "", 1},
        {"drin", 5.5, "", 5.5},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double d = f.wert;
        testing::internal::CaptureStderr();
        // Factor 1, 8 characters, 2 decimals, range 1 to 10, and the name used in the stderr
        // message.
        VA_FloatFMM(0, 20, &d, 1, 8, 2, 1, 10, "Wert", nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), f.meldung);
        EXPECT_DOUBLE_EQ(d, f.danach);
    }
    /* A name with a percent sign is printed as it stands. */
    double d = 20;
    testing::internal::CaptureStderr();
    // The limit in the message has as many decimals as the field, here one.
    VA_FloatFMM(0, 20, &d, 1, 8, 1, 1, 10, "Anteil %s %n", nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "HINWEIS: Anteil %s %n darf den Wert 10.0 nicht \x81" "berschreiten.\n");
    /* Without a name: clamped silently. */
    d = 20;
    testing::internal::CaptureStderr();
    VA_FloatFMM(0, 20, &d, 1, 8, 1, 1, 10, nullptr, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_DOUBLE_EQ(d, 10);
}

TEST_F(VaWert, LimitedNumbersPolice)
{
    double dichte = 3000, andere = 3000;
    // Registering returns 1, also for a pointer already registered; the first limits stay in
    // force.
    EXPECT_EQ(VA_FMM_Eintragen(&dichte, 500, 2200), 1);
    EXPECT_EQ(VA_FMM_Eintragen(&dichte, 0, 1), 1);   /* already there */
    _FloatMM_Police(&dichte);
    // An unregistered pointer is left alone.
    _FloatMM_Police(&andere);
    EXPECT_DOUBLE_EQ(dichte, 2200);
    EXPECT_DOUBLE_EQ(andere, 3000);
    dichte = 100;
    // Below the range, the value goes to the lower limit.
    _FloatMM_Police(&dichte);
    EXPECT_DOUBLE_EQ(dichte, 500);
    // The level's end drops the registrations.
    VA_Ebene_Ende();
    EXPECT_EQ(NFMM, 0);
}

TEST_F(VaWert, IntegerCopies)
{
    int n = 7;
    // The integer is shown through a double copy, formatted without decimals.
    VA_Int(10, 20, &n, 4, nullptr);
    ASSERT_EQ(NINT, 1);
    EXPECT_DOUBLE_EQ(INTL[0].kopie, 7.0);
    auto f = Typ(SCVIEW_FLOAT);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_STREQ(f[0]->text, "%4.0f");
    *f[0]->number = 7.6;   /* the user's edit */
    // The next build rounds the copy back into n: 7.6 gives 8.
    VA_Int(10, 20, &n, 4, nullptr);
    EXPECT_EQ(n, 8);
    *f[0]->number = -2.5;
    VA_Ebene_Ende();
    EXPECT_EQ(n, -3);      /* half away from zero */
    int m = 0;
    // An unregistered pointer yields -99999999.
    EXPECT_EQ(VA_Int_Getvalue(&m), -99999999);
    // The level's end emptied the list, so m takes slot 0. Its copy is clamped into the range 1 to
    // 5.
    VA_IntMM(10, 20, &m, 3, 1, 5, nullptr);
    EXPECT_EQ(m, 0);       /* the copy is clamped, the integer follows later */
    EXPECT_DOUBLE_EQ(INTL[0].kopie, 1);
    VA_IntMM(10, 20, &m, 3, 1, 5, nullptr);
    EXPECT_EQ(m, 1);
    // Update sets both the integer and its copy.
    VA_Int_Update(&m, 4);
    EXPECT_EQ(VA_Int_Getvalue(&m), 4);
    EXPECT_DOUBLE_EQ(INTL[0].kopie, 4);
}

TEST_F(VaWert, EditTextsPadOrCutInPlace)
{
    struct Fall {
        const char *name;
        const char *vorher;
        int laenge;
        const char *nachher;
    };
    // For example, laenge 5 gives the width 5 * 8 + 16 = 56, and the terminator is written at
    // index laenge.
    const Fall FAELLE[] = {
        {"aufgefuellt", "ab", 5, "ab   "},
        {"abgeschnitten", "abcdefg", 5, "abcde"},
        {"genau", "abcde", 5, "abcde"},
        {"leer", "", 3, "   "},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        char puffer[16];
        // Filling with Z shows which bytes the call leaves untouched.
        memset(puffer, 'Z', sizeof puffer);
        strcpy(puffer, f.vorher);
        EXPECT_EQ(VA_EditTextKonstLen(10, 20, puffer, f.laenge, nullptr), f.laenge * 8 + 16);
        EXPECT_STREQ(puffer, f.nachher);
        // The byte after the terminator is unchanged: the old text's byte when that text was
        // longer, Z otherwise.
        EXPECT_EQ(puffer[f.laenge + 1], f.laenge + 1 < (int)strlen(f.vorher) ? f.vorher[f.laenge + 1] : 'Z');
    }
    char kurz[32] = "abc";
    // Length 10 with a view of 4: the width follows the view, 4 * 8 + 19 = 51, while aux keeps the
    // length and y2 keeps the view.
    EXPECT_EQ(VA_EditTextViewLen(10, 20, kurz, 10, 4, nullptr), 4 * 8 + 19);
    auto e = Typ(SCVIEW_EDITTEXT);
    EXPECT_EQ(e.back()->aux, 10);
    EXPECT_EQ(e.back()->y2, 4);
    char nichts[4] = "";
    // Length 0 leaves only the 13 pixels of the frame.
    EXPECT_EQ(VA_EditText(10, 20, nichts, 0, nullptr), 13);
}

TEST_F(VaWert, StringListsAndTheirItems)
{
    // Rows of 8 bytes, the stride passed to VA_StrLst.
    static const char TEXTE[3][8] = {"C20/25", "C30/37", "C100"};
    int index = 1;
    int vorher = NALLOC;
    /* the widest W = p + 3, in whole 8-pixel characters, times 8 less 7 */
    int breit = 0;
    for (const char *t : TEXTE)
        breit = std::max(breit, ZAMTextWidth(4096, t, (int)strlen(t)) + 3);
    // With 7 pixels per character, "C20/25" gives 42 + 3 = 45. Then 45 / 8 * 8 = 40 and dx = 33,
    // so the list is 73 wide.
    const int dx = breit / 8 * 8 - 7;
    EXPECT_EQ(VA_StrLst(10, 20, TEXTE[0], nullptr, 8, 3, &index, nullptr), dx + 40);
    EXPECT_EQ(VA_StrLstDX(TEXTE[0], 8, 3, 4096), dx + 40);
    // With 0 items breit stays 0, giving -7 + 40 = 33.
    EXPECT_EQ(VA_StrLstDX(TEXTE[0], 8, 0, 4096), 33);
    auto l = Typ(SCVIEW_STRINGLIST);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_STREQ(l[0]->items[2].text, "C100");
    // Without a colour table each item is black.
    EXPECT_EQ(l[0]->items[2].colour, BLACK_CI);
    // A stride of 1 or a count of 0 adds nothing and returns 0.
    EXPECT_EQ(VA_StrLst(10, 20, TEXTE[0], nullptr, 1, 3, &index, nullptr), 0);
    EXPECT_EQ(VA_StrLst(10, 20, TEXTE[0], nullptr, 8, 0, &index, nullptr), 0);
    EXPECT_EQ(Typ(SCVIEW_STRINGLIST).size(), 1u);
    /* The item array goes with the area's elements. */
    Clear_Scrollable_View_Area(area);
    // Clearing the area frees the item array together with the element.
    EXPECT_EQ(NALLOC, vorher);
    const int FARBEN[3] = {9, 10, 12};
    // With a colour table each item takes its own entry.
    VA_StrLst(10, 20, TEXTE[0], FARBEN, 8, 3, &index, nullptr);
    EXPECT_EQ(Typ(SCVIEW_STRINGLIST)[0]->items[1].colour, 10);
}

TEST_F(VaWert, LooksByActivity)
{
    double d = 1;
    // an is active, zeigen at -1 is shown only, and aus is inactive.
    int an = 1, zeigen = -1, aus = 0;
    VA_Fgc(Nearest_Color_Index(0, 0, 150));
    VA_Float(10, 20, &d, 4, 1, &an);
    VA_Float(10, 40, &d, 4, 1, &zeigen);
    VA_Float(10, 60, &d, 4, 1, &aus);
    auto f = Typ(SCVIEW_FLOAT);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0]->colour, VA_GetFgc());
    EXPECT_EQ(*f[0]->activity, 1);
    // A shown-only field is lightened by 40, and its activity is set to 0.
    EXPECT_EQ(f[1]->colour, FarbHelligkeit(VA_GetFgc(), 40));
    EXPECT_EQ(*f[1]->activity, 0);
    EXPECT_EQ(f[2]->colour, Grau());
    auto r = Typ(SCVIEW_RECTANGLE);
    // The rectangle is one field wide, 47 pixels from x.
    ASSERT_EQ(r.size(), 1u);   /* the light-grey background of the shown-only field */
    EXPECT_EQ(r[0]->x1, 10);
    EXPECT_EQ(r[0]->x2, 10 + 47 - 1);
    EXPECT_EQ(r[0]->colour, Nearest_Color_Index(220, 220, 220));
    // The light grey stays as the background colour after the call.
    EXPECT_EQ(VA_GetBgc(), Nearest_Color_Index(220, 220, 220));
    /* The comment target of the last field. */
    EXPECT_EQ(XL_COM, 10);
    EXPECT_EQ(XR_COM, 57);
    EXPECT_EQ(YO_COM, 47);
    EXPECT_EQ(YU_COM, 65);
    EXPECT_EQ(ACTIVE_COM, 0);
}

TEST_F(VaWert, LabelledNumbersAndButtons)
{
    double d = 2;
    /* "b" 10, gap 3, field 47, gap 3, "m" 10 */
    EXPECT_EQ(VA_TxtFloatTxt(0, 20, "b", &d, 4, 1, "m", nullptr), 73);
    // Empty texts add no gaps, leaving only the field's 47.
    EXPECT_EQ(VA_TxtFloatTxt(0, 20, "", &d, 4, 1, "", nullptr), 47);
    /* text W = p + 3, index p + 4 in the index font */
    EXPECT_EQ(VA_TxtIxFloatFTxt(0, 20, "b", "w", &d, 1, 4, 1, "m", nullptr),
              ZAMTextWidth(4096, "b", 1) + 3 + ZAMTextWidth(4098, "w", 1) + 4 + 3 + 47 + 3 + ZAMTextWidth(4096, "m", 1) + 3);
    // wahl 2 selects the alternative whose value is 2.
    int wert = 1, wahl = 2, an = 1, aus = 0;
    // A logical button is its text's pixel width plus 23; an empty text gives 13.
    EXPECT_EQ(VA_LogBut(5, 60, "Diesen Hinweis nicht nochmal anzeigen", &wert, nullptr),
              ZAMTextWidth(4096, "Diesen Hinweis nicht nochmal anzeigen", 37) + 23);
    EXPECT_EQ(VA_LogBut(5, 60, "", &wert, nullptr), 13);
    const int pab = ZAMTextWidth(4096, "ab", 2);
    EXPECT_EQ(VA_AltBut(5, 80, "ab", 2, &wahl, &an), pab + 23);
    // A null text also gives 13.
    EXPECT_EQ(VA_AltBut(5, 80, nullptr, 3, &wahl, &aus), 13);
    VA_Fnt(4096 | 0x20000);
    // The style bit adds 2.
    EXPECT_EQ(VA_LogBut(5, 60, "ab", &wert, &aus), pab + 25);
    auto lb = Typ(SCVIEW_LBUT);
    ASSERT_EQ(lb.size(), 3u);
    // The button text starts 20 right of x.
    EXPECT_EQ(lb[0]->x1, 25);
    EXPECT_EQ(lb[0]->x2, 1);   /* set and active: bold */
    // An inactive button is not bold and is drawn grey.
    EXPECT_EQ(lb[2]->x2, 0);
    EXPECT_EQ(lb[2]->colour, Grau());
    auto ab = Typ(SCVIEW_ABUT);
    ASSERT_EQ(ab.size(), 2u);
    // The alternative button whose value equals wahl is bold.
    EXPECT_EQ(ab[0]->x2, 1);
    // The element stores the activity pointer itself.
    EXPECT_EQ(ab[1]->activity, &aus);
}

} // namespace
