/* tst_scview_ereignis.cpp -- the user in a view area, driven by scripted
** events: selections, buttons, action buttons with their hover look, the
** sheet short keys, the short editors and their chain, the pop-up lists.
**
** A script that types into an editor opened by a click puts a mouse move
** between the click and the keys: keys that are already pending when the
** editor opens are discarded, as keys typed ahead are.
*/
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rivivizave_skript.h"
#include "bitmap_test.h"
#include "sva_fixture.h"
#include "temp_ordner.h"

namespace {

class SvaEreignis : public SvaTest {
protected:
    int a = -1;
    /* The area on the screen: 100..483 x 100..400 with a vertical slider. */
    const int AX1 = 100, AY1 = 100, AX2 = 483, AY2 = 400;

    void Bereich()
    {
        Blatt();
        a = Add_Scrollable_View_Area(100, 100, 500, 400, 0, 1);
        ASSERT_GE(a, 0);
    }

    void Zeigen()
    {
        Activate_Prop_Sheet();
        Refresh_Scrollable_View_Area(a);
    }

    /* Clicks at the screen point and lets the area handle it. */
    int Klick(int x, int y)
    {
        ZAMScriptClick(x, y);
        return Check_Buttons_in_Scrollable_View_Area(a);
    }

    static const ZAM_TEXT_SATZ *Text(const char *t)
    {
        for (int i = ZAMScreenTextCount() - 1; i >= 0; i--)
            if (strcmp(ZAMScreenText(i)->text, t) == 0)
                return ZAMScreenText(i);
        return nullptr;
    }

    /* Items "<prefix>0", "<prefix>1", ... in black; texte keeps their texts. */
    static std::vector<SCVIEW_STRINGITEM> Liste(int n, const std::string &prefix, std::vector<std::string> &texte)
    {
        texte.clear();
        for (int i = 0; i < n; i++)
            texte.push_back(prefix + std::to_string(i));
        std::vector<SCVIEW_STRINGITEM> items;
        for (const std::string &t : texte)
            items.push_back({BLACK_CI, t.c_str()});
        return items;
    }

    /* 1 when the text was drawn with its baseline at y. */
    static bool TextBei(const char *t, int y)
    {
        for (int i = 0; i < ZAMScreenTextCount(); i++)
            if (strcmp(ZAMScreenText(i)->text, t) == 0 && ZAMScreenText(i)->y == y)
                return true;
        return false;
    }
};

std::vector<int> s_police;
int polizei(int v)
{
    s_police.push_back(v);
    return 0;
}
std::vector<double> s_policeZahl;
int polizeiZahl(double *v)
{
    s_policeZahl.push_back(v ? *v : -1);
    return 0;
}

TEST_F(SvaEreignis, SelectableTextsShareATargetAndAnEmptyClickResetsIt)
{
    Bereich();
    int ziel = 0;
    Add_SingleSelectableText_to_Scrollable_View_Area(a, 20, 30, "erste", 4096, BLACK_CI, 0, 11, 1, &ziel);
    Add_SingleSelectableText_to_Scrollable_View_Area(a, 20, 60, "zweite", 4096, BLACK_CI, 0, 11, 2, &ziel);
    Zeigen();
    EXPECT_EQ(Klick(AX1 + 25, AY1 + 56), 1);
    EXPECT_EQ(ziel, 2);
    EXPECT_EQ(ZAMScreenColor(AX1 + 19, AY1 + 51), 11);   /* redrawn with its mark */
    EXPECT_EQ(Klick(AX1 + 25, AY1 + 26), 1);
    EXPECT_EQ(ziel, 1);
    EXPECT_EQ(ZAMScreenColor(AX1 + 19, AY1 + 51), SCVIEW[a].bgcolor);
    EXPECT_EQ(Klick(AX1 + 300, AY1 + 200), 1);
    EXPECT_EQ(ziel, 0);
    EXPECT_EQ(Klick(AX1 + 300, AY1 + 200), 0);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(ZAMScriptPending(), 0);
}

TEST_F(SvaEreignis, CheckButtonFollowsItsActivityAndCallsItsPolice)
{
    Bereich();
    int wert = 0, aktiv = 0, wahl = 1;
    Add_LBUT_to_Scrollable_View_Area(a, 40, 30, "Knopf", 4096, BLACK_CI, &wert, &aktiv);
    Add_PoliceFunc_to_last_Member_of_SVA(a, polizei);
    Add_ABUT_to_Scrollable_View_Area(a, 40, 60, nullptr, 4096, BLACK_CI, 3, &wahl, nullptr);
    Add_PoliceFunc_to_last_Member_of_SVA(a, polizei);
    Zeigen();
    s_police.clear();
    EXPECT_EQ(Klick(AX1 + 35, AY1 + 25), 0);
    EXPECT_EQ(wert, 0);
    aktiv = 1;
    EXPECT_EQ(Klick(AX1 + 35, AY1 + 25), 1);
    EXPECT_EQ(wert, 1);
    const int W = ZAMTextWidth(4096, "Knopf", 5);
    EXPECT_EQ(Klick(AX1 + 40 + W, AY1 + 30), 1);   /* on the label's end */
    EXPECT_EQ(wert, 0);
    EXPECT_EQ(Klick(AX1 + 40 + W + 1, AY1 + 30), 0);   /* just behind it */
    /* Without a label the zone ends 9 pixels left of x. */
    EXPECT_EQ(Klick(AX1 + 40 - 8, AY1 + 55), 0);
    EXPECT_EQ(Klick(AX1 + 40 - 9, AY1 + 55), 1);
    EXPECT_EQ(wahl, 3);
    EXPECT_EQ(s_police, (std::vector<int>{1, 0, 3}));
}

TEST_F(SvaEreignis, ActionButtonStoresItsCodeWhereverReleasedAndHovers)
{
    TempOrdner ordner;
    /* Four frames of 20 x 10: inactive grey, normal green, hover yellow,
    ** pressed red. */
    const int FARBE[4] = {0x808080, 0x00FF00, 0xFFFF00, 0xFF0000};
    ASSERT_TRUE(BmpSchreiben(ordner.datei("knopf.bmp"), 80, 10, [&](int x, int) { return FARBE[x / 20]; }));
    ZAMSetBitmapFolder(ordner.pfad().c_str());
    Bereich();
    int code = 0, aktiv = 1;
    Add_ActionButton_to_Scrollable_View_Area(a, 50, 40, 20, 10, "knopf.bmp", 0, BLACK_CI, 18, "Tipp\nzweite Zeile", 7,
                                             &code, &aktiv);
    Zeigen();
    int bx = AX1 + 55, by = AY1 + 45;
    EXPECT_EQ(ZAMScreenColor(bx, by), Nearest_RGB_Color(0, 255, 0));

    /* Hover: the hover frame, the cursor shape and the tip, then all back. */
    LogStart();
    ZAMScriptMove(bx, by);
    ZAMScriptMove(AX1 + 200, AY1 + 200);
    Check_MouseCursors_in_Scrollable_View_Area(a);
    EXPECT_EQ(LogAnzahl("setMouseCursor 18"), 1);
    EXPECT_EQ(LogAnzahl("setMouseCursor 0"), 1);
    const ZAM_TEXT_SATZ *tip = Text("zweite Zeile");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->x, bx + 5);
    EXPECT_EQ(tip->y, by + 20 + 2 * ZAMFontHeight(4096));
    EXPECT_EQ(ZAMScreenColor(bx, by), Nearest_RGB_Color(0, 255, 0));
    EXPECT_EQ(ZAMScreenColor(bx + 5, by + 25), SCVIEW[a].bgcolor);   /* tip removed */

    /* Pressed on it, released outside: the code is stored. */
    ZAMScriptDrag(bx, by, AX1 + 300, AY1 + 250);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_EQ(code, 7);
    EXPECT_EQ(ZAMScreenColor(bx, by), Nearest_RGB_Color(0, 255, 0));
    code = 0;
    aktiv = 0;
    Refresh_Scrollable_View_Area(a);
    EXPECT_EQ(ZAMScreenColor(bx, by), Nearest_RGB_Color(128, 128, 128));
    EXPECT_EQ(Klick(bx, by), 0);
    EXPECT_EQ(code, 0);
}

TEST_F(SvaEreignis, ShortKeysStoreTheirValuesOrStayPending)
{
    Bereich();
    Zeigen();
    int ende = 0;
    USE_OK_SHORTKEY = 1;
    ZAMScriptKey(ZAM_KEY_ENTER);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 0);
    EXPECT_EQ(hitkey(), ZAM_KEY_ENTER);
    Add_ShortKey_OKEvent_to_Scrollable_View_Area(a, 2, &ende);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_EQ(ende, 2);
    EXPECT_EQ(hitkey(), -1);

    struct Fall {
        const char *name;
        int taste;
        int *setting;
        int ende;
    };
    Add_ShortKey_BreakEvent_to_Scrollable_View_Area(a, 5, &ende);
    Add_ShortKey_HelpEvent_to_Scrollable_View_Area(a, 6, &ende);
    const Fall FAELLE[] = {
        {"Esc", ZAM_KEY_ESC, &USE_BREAK_SHORTKEY, 5},
        {"F1", ZAM_KEY_F1, &USE_HELP_SHORTKEY, 6},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        ende = 0;
        ZAMScriptKey(c.taste);
        EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 0);   /* setting off */
        EXPECT_EQ(getkey(), c.taste);
        *c.setting = 1;
        ZAMScriptKey(c.taste);
        EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
        EXPECT_EQ(ende, c.ende);
        EXPECT_EQ(hitkey(), -1);
    }
    ZAMScriptKey('x');
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 0);
    EXPECT_EQ(getkey(), 'x');
}

TEST_F(SvaEreignis, EditingChainMovesOnAndScrollsIntoView)
{
    Bereich();
    double f1 = 1.0, f2 = 2.0;
    int aus = 0;
    char name[] = "abcdef";
    Add_Float_to_Scrollable_View_Area(a, 20, 30, &f1, "%6.2f", 0, BLACK_CI, nullptr);
    Add_PoliceFunc_to_last_Member_of_SVA(a, polizeiZahl);
    Add_Float_to_Scrollable_View_Area(a, 20, 200, &f1, "%6.2f", 0, BLACK_CI, &aus);   /* skipped */
    Add_Text_to_Scrollable_View_Area(a, 20, 300, "Zwischentext", 4096, BLACK_CI, 0);
    Add_Float_to_Scrollable_View_Area(a, 20, 600, &f2, "%6.2f", 0, BLACK_CI, nullptr);
    Add_PoliceFunc_to_last_Member_of_SVA(a, polizeiZahl);
    Add_EditText_to_Scrollable_View_Area(a, 20, 640, name, 0, BLACK_CI, nullptr);
    Zeigen();
    s_policeZahl.clear();

    ZAMScriptClick(AX1 + 30, AY1 + 25);
    ZAMScriptMove(AX1 + 30, AY1 + 25);
    ZAMScriptText("7.5");
    ZAMScriptKey(ZAM_KEY_TAB);          /* Tab: on to the next active field */
    ZAMScriptText("3,25");
    ZAMScriptKey(ZAM_KEY_TAB);          /* Tab: on again (Up and Down end the chain) */
    ZAMScriptKey(ZAM_KEY_BACKSPACE);
    ZAMScriptKey(ZAM_KEY_BACKSPACE);
    ZAMScriptKey(ZAM_KEY_BACKSPACE);
    ZAMScriptText("xyz!");    /* the buffer takes no more than it held */
    ZAMScriptKey(ZAM_KEY_ENTER);         /* Enter ends the chain */
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_DOUBLE_EQ(f1, 7.5);
    EXPECT_DOUBLE_EQ(f2, 3.25);
    EXPECT_STREQ(name, "abcxyz");
    EXPECT_EQ(s_policeZahl, (std::vector<double>{7.5, 3.25}));
    /* 600 lies below the view: it came to 5 pixels above the bottom edge,
    ** then the edit text at 640 too. */
    EXPECT_EQ(SCVIEW[a].oy, AY1 + 640 - AY2 + 5);
    int ox, oy;
    Inquire_Scrollable_Area_PS(SCVIEW[a].handle, &ox, &oy);
    EXPECT_EQ(oy, SCVIEW[a].oy);
    EXPECT_EQ(ZAMScriptPending(), 0);
    /* The logical mouse stands at the last field. */
    EXPECT_EQ(M_XPOS, AX1 + 20);
    EXPECT_EQ(M_YPOS, AY1 + 640 - SCVIEW[a].oy - 8);
}

TEST_F(SvaEreignis, LongEditBufferIsEditedOnA511CharacterCopy)
{
    Bereich();
    std::string lang(700, 'a');
    lang[600] = 'b';
    std::vector<char> puffer(lang.begin(), lang.end());
    puffer.push_back('\0');
    Add_EditText_to_Scrollable_View_Area(a, 20, 30, puffer.data(), 0, BLACK_CI, nullptr);
    Reduce_VisibleSize_to_Last_EditText_of_SVA(a, 20);
    Zeigen();
    /* Left with Enter unchanged: the buffer keeps all 700 characters. */
    ZAMScriptClick(AX1 + 30, AY1 + 26);
    ZAMScriptMove(AX1 + 30, AY1 + 26);
    ZAMScriptKey(ZAM_KEY_ENTER);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_EQ(std::string(puffer.data()), lang);
    /* Changed: the edited copy of at most 511 characters replaces it. */
    ZAMScriptClick(AX1 + 30, AY1 + 26);
    ZAMScriptMove(AX1 + 30, AY1 + 26);
    ZAMScriptKey(ZAM_KEY_BACKSPACE);
    ZAMScriptKey('z');
    ZAMScriptKey(ZAM_KEY_ENTER);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_EQ(std::string(puffer.data()), std::string(510, 'a') + "z");
}

TEST_F(SvaEreignis, FieldNearTheTopEdgeCannotBeClicked)
{
    Bereich();
    double f = 1.0;
    Add_Float_to_Scrollable_View_Area(a, 20, 40, &f, "%6.2f", 0, BLACK_CI, nullptr);
    Add_Rectangle_to_Scrollable_View_Area(a, 0, 0, 10, 900, BLACK_CI);
    Zeigen();
    SCVIEW[a].oy = 29;   /* the field's baseline 11 pixels inside */
    Refresh_Scrollable_View_Area(a);
    ZAMScriptClick(AX1 + 30, AY1 + 40 - 29 - 4);
    ZAMScriptMove(AX1 + 30, AY1 + 10);
    ZAMScriptText("5");
    ZAMScriptKey(ZAM_KEY_ENTER);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 0);
    EXPECT_DOUBLE_EQ(f, 1.0);
    ZAMScriptClear();
    SCVIEW[a].oy = 28;
    Refresh_Scrollable_View_Area(a);
    ZAMScriptClick(AX1 + 30, AY1 + 40 - 28 - 4);
    ZAMScriptMove(AX1 + 30, AY1 + 10);
    ZAMScriptText("5");
    ZAMScriptKey(ZAM_KEY_ENTER);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_DOUBLE_EQ(f, 5.0);
}

/* A string list of five items and a float after it. */
class SvaPopup : public SvaEreignis {
protected:
    SCVIEW_STRINGITEM items[5] = {{BLACK_CI, "null"}, {BLACK_CI, "eins"}, {9, "zwei"}, {BLACK_CI, "drei"},
                                  {BLACK_CI, "vier"}};
    int index = 1;
    double f = 0;
    int sx = 0, sy = 0, top = 0;

    void SetUp() override
    {
        SvaEreignis::SetUp();
        Bereich();
        Add_Stringlist_to_Scrollable_View_Area(a, 20, 50, items, 4096, 6, 5, &index, nullptr);
        Add_PoliceFunc_to_last_Member_of_SVA(a, polizei);
        Add_Float_to_Scrollable_View_Area(a, 20, 90, &f, "%6.2f", 0, BLACK_CI, nullptr);
        Zeigen();
        sx = AX1 + 20;
        sy = AY1 + 50;
        top = sy + 5;   /* room below: it opens there */
        s_police.clear();
    }

    /* Opens the pop-up with a click on the field, the mouse then on item i. */
    void Oeffnen(int i)
    {
        ZAMScriptClick(sx + 10, sy - 4);
        ZAMScriptMove(sx + 10, top + 2 + 13 * i + 6);
    }
};

TEST_F(SvaPopup, EscKeepsTheIndexAndEndsTheChain)
{
    Oeffnen(3);
    ZAMScriptKey(ZAM_KEY_ESC);
    ZAMScriptText("9");
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_EQ(index, 1);
    EXPECT_DOUBLE_EQ(f, 0.0);
    EXPECT_EQ(s_police, std::vector<int>{1});
    EXPECT_EQ(getkey(), '9');   /* not taken by any editor */
    /* The pop-up showed its items below the field. */
    const ZAM_TEXT_SATZ *t = Text("null");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->y, top + 13);
    EXPECT_EQ(t->x, sx);
}

TEST_F(SvaPopup, EnterStoresAndTheChainMovesOn)
{
    Oeffnen(2);
    ZAMScriptKey(ZAM_KEY_DOWN);
    ZAMScriptKey(ZAM_KEY_DOWN);
    ZAMScriptKey(ZAM_KEY_UP);
    ZAMScriptKey(ZAM_KEY_ENTER);
    ZAMScriptText("4.5");
    ZAMScriptKey(ZAM_KEY_ENTER);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_EQ(index, 3);
    EXPECT_DOUBLE_EQ(f, 4.5);
    EXPECT_EQ(ZAMScriptPending(), 0);
    const ZAM_TEXT_SATZ *t = Text("drei");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->y, sy);   /* the field shows the new item */
}

TEST_F(SvaPopup, PickStoresAndEndsTheChain)
{
    Oeffnen(4);
    ZAMScriptClick(sx + 10, top + 2 + 13 * 4 + 6);
    ZAMScriptText("4.5");
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_EQ(index, 4);
    EXPECT_DOUBLE_EQ(f, 0.0);
    EXPECT_EQ(s_police, std::vector<int>{4});
    ZAMScriptClear();

    /* A click outside and a dry queue change nothing. */
    Oeffnen(0);
    ZAMScriptClick(AX1 + 350, AY1 + 250);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_EQ(index, 4);
    Oeffnen(0);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_EQ(index, 4);
}

TEST_F(SvaEreignis, SymbolListPicksWithTheKeys)
{
    Bereich();
    int index = 0;
    Add_Symbollist_to_Scrollable_View_Area(a, 20, 50, "symbole.bmp", 16, 16, 4, 0, &index, nullptr);
    Add_PoliceFunc_to_last_Member_of_SVA(a, polizei);
    Zeigen();
    s_police.clear();
    int sx = AX1 + 20, sy = AY1 + 50;
    int top = sy + 22;   /* rows of 20 below the field box of 22 */
    ZAMScriptClick(sx + 5, sy + 5);
    ZAMScriptMove(sx + 5, top + 8);
    ZAMScriptKey(ZAM_KEY_DOWN);
    ZAMScriptKey(ZAM_KEY_DOWN);
    ZAMScriptKey(ZAM_KEY_ENTER);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(s_police, std::vector<int>{2});
    /* A pick with the mouse on the last row. */
    ZAMScriptClick(sx + 5, sy + 5);
    ZAMScriptClick(sx + 5, top + 2 + 3 * 20 + 10);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_EQ(index, 3);
}

TEST_F(SvaEreignis, LongListNearTheBottomOpensAboveTheField)
{
    NPIXEL_Y = 768;
    Blatt();
    a = Add_Scrollable_View_Area(100, 600, 500, 760, 0, 0);
    std::vector<std::string> texte;
    std::vector<SCVIEW_STRINGITEM> items = Liste(40, "Eintrag ", texte);
    int index = 0;
    Add_Stringlist_to_Scrollable_View_Area(a, 20, 100, items.data(), 4096, 10, 40, &index, nullptr);
    Zeigen();
    int sx = 120, sy = 700;
    ZAMScriptClick(sx + 5, sy - 4);
    ZAMScriptMove(sx + 5, sy - 4);
    ZAMScriptKey(ZAM_KEY_ESC);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    /* h = 13 x 40 + 6 = 526 > 68 - 30 below: above, top = 700 - 526 - 13. */
    EXPECT_TRUE(TextBei("Eintrag 0", 161 + 13));
    EXPECT_TRUE(TextBei("Eintrag 39", 161 + 13 * 40));
}

TEST_F(SvaEreignis, ListTooLongForEitherSideGetsAScrollBar)
{
    NPIXEL_Y = 768;
    Blatt();
    a = Add_Scrollable_View_Area(100, 300, 500, 500, 0, 0);
    std::vector<std::string> texte;
    std::vector<SCVIEW_STRINGITEM> items = Liste(80, "E", texte);
    int index = 60;
    Add_Stringlist_to_Scrollable_View_Area(a, 20, 100, items.data(), 4096, 4, 80, &index, nullptr);
    Zeigen();
    /* sy = 400: below 368, above 400, 1046 fits neither: rows cut above,
    ** (400 - 48) / 13 = 27 rows from top (352 mod 13) + 29 = 30. */
    int sx = 120, sy = 400, top = 30;
    ZAMScriptClick(sx + 5, sy - 4);
    ZAMScriptMove(sx + 5, sy - 4);
    ZAMScriptEvent(ZAM_EV_RAD, 0, 0, -2);   /* outside the list: nothing */
    ZAMScriptMove(sx, top + 20);
    ZAMScriptEvent(ZAM_EV_RAD, 0, 0, -3);   /* three down */
    ZAMScriptKey(ZAM_KEY_ENTER);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    /* First visible 60 - 13 = 47; the mouse on row 1 = 48; three down. */
    EXPECT_EQ(index, 51);
    const ZAM_TEXT_SATZ *t = Text("E47");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->y, top + 13);
    EXPECT_EQ(Text("E46"), nullptr);
}

TEST_F(SvaEreignis, TimedWaitsEndWhenNoEventWillCome)
{
    Bereich();
    int flucht = 0;
    Set_EscapeFlag_to_Scrollable_View_Area(a, &flucht);
    Zeigen();
    /* The escape flag makes the hover phase wait 100 ms at a time. */
    ZAMScriptMove(AX1 + 50, AY1 + 50);
    long t0 = ZAMClock();
    Check_MouseCursors_in_Scrollable_View_Area(a);
    EXPECT_LE(ZAMClock() - t0, 100);
    /* A set flag ends it before any event is taken. */
    flucht = 1;
    ZAMScriptMove(AX1 + 60, AY1 + 60);
    Check_MouseCursors_in_Scrollable_View_Area(a);
    EXPECT_EQ(ZAMScriptPending(), 1);
    ZAMScriptClear();
    flucht = 0;

    /* A pop-up's arrow held down when the events run out. */
    std::vector<std::string> texte;
    std::vector<SCVIEW_STRINGITEM> items = Liste(200, "E", texte);
    int index = 0;
    Add_Stringlist_to_Scrollable_View_Area(a, 20, 100, items.data(), 4096, 4, 200, &index, nullptr);
    Refresh_Scrollable_View_Area(a);
    int sx = AX1 + 20, sy = AY1 + 100, right = sx - 7 + 32 + 32;
    ZAMScriptClick(sx + 5, sy - 4);
    ZAMScriptMove(sx + 5, sy + 30);
    ZAMScriptEvent(ZAM_EV_DRUECKEN, right - 8, sy + 5 + 5, 1);   /* up arrow, never released */
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(SvaEreignis, TextBoxClickGoesToTheEditorAndReturnsZero)
{
    Bereich();
    char text[] = "Zeile\n";
    Add_TextBox_to_Scrollable_View_Area(a, 20, 20, 200, 120, text, 5, BLACK_CI, WHITE_CI, 1, nullptr);
    Zeigen();
    EXPECT_EQ(Klick(AX1 + 50, AY1 + 50), 0);
}

} // namespace
