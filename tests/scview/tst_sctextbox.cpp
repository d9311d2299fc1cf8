/* tst_sctextbox.cpp -- text boxes: line layout, drawing with the marked-text
** underlay, and the editor driven by scripted keys, mouse and menu picks.
*/
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis_test.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "sctextbox.h"
#include "txbpuffer.h"

namespace {

/* Short names of the host's key codes, for the rows below. */
enum {
    CTRL_A = ZAM_KEY_CTRL_A, CTRL_C = ZAM_KEY_CTRL_C, BS = ZAM_KEY_BACKSPACE, ENTER = ZAM_KEY_ENTER,
    CTRL_V = ZAM_KEY_CTRL_V, CTRL_X = ZAM_KEY_CTRL_X, HOME = ZAM_KEY_HOME, UP = ZAM_KEY_UP,
    PGUP = ZAM_KEY_PAGE_UP, LEFT = ZAM_KEY_LEFT, RIGHT = ZAM_KEY_RIGHT, END = ZAM_KEY_END,
    DOWN = ZAM_KEY_DOWN, PGDN = ZAM_KEY_PAGE_DOWN, DEL = ZAM_KEY_DEL, CTRL_END = ZAM_KEY_CTRL_END,
    CTRL_HOME = ZAM_KEY_CTRL_HOME
};

/* A box of 10 characters of the box font (7 pixels each) per line: the
** available width is x2 - x1 - 20 = 70. */
const int BX1 = 100, BY1 = 100, BX2 = 190, BY2 = 200;

class TextBoxTest : public BasisTest {
protected:
    char *puffer = nullptr;
    SCVIEW_TEXTBOX *tb = nullptr;

    void SetUp() override
    {
        BasisTest::SetUp();
        ZAMScreenClear();
    }
    void TearDown() override
    {
        Free_SCVIEW_TEXTBOX(tb);
        Free_TextBoxText(puffer);
    }
    void Neu(const char *text, int maximum)
    {
        Free_SCVIEW_TEXTBOX(tb);
        Free_TextBoxText(puffer);
        puffer = Create_TextBoxBuffer(text, maximum);
        ASSERT_NE(puffer, nullptr);
        tb = Create_SCVIEW_TEXTBOX(puffer, maximum);
    }
    /* Line starts as offsets into the text, the terminator's last. */
    std::vector<int> Starts()
    {
        std::vector<int> v;
        for (int i = 0; i < tb->nlines; i++)
            v.push_back((int)(tb->lines[i] - puffer));
        return v;
    }
    /* Runs the editor as the view area does after a press at (x, y): the
    ** release is still queued, the scripted events follow it. */
    void Editieren(int x, int y)
    {
        msStCu(x, y);
        M_LEFT = 1;
        Edit_TextBox(tb, BX1, BY1, BX2, BY2, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, BLACK_CI, WHITE_CI);
    }
    void Tasten(const std::vector<int> &k)
    {
        ZAMScriptEvent(ZAM_EV_LOSLASSEN, BX1 + 10, BY1 + 10, 1);
        for (int c : k)
            ZAMScriptKey(c);
    }
    int Cursor() { return (int)(tb->cursor - puffer); }
};

TEST_F(TextBoxTest, LayoutBreaksAtBlanksSplitsLongWordsAndKeepsEmptyLines)
{
    struct Fall {
        const char *name;
        const char *text;
        std::vector<int> starts;
    };
    const Fall FAELLE[] = {
        {"one short line", "abc\n", {0, 4}},
        {"empty buffer", "\n", {0, 1}},
        {"single character", "a\n", {0, 2}},
        {"no closing line feed", "ab", {0, 2}},
        {"empty line between", "ab\n\ncd\n", {0, 3, 4, 7}},
        {"11 characters fit: the last is not measured", "abcdefghijk\n", {0, 12}},
        {"break after the last blank that fits", "aaaa bbbb cccc\n", {0, 10, 15}},
        {"a long word is split after the 11th character", "abcdefghijklmno\n", {0, 11, 16}},
        {"blank found right of the width", "abcdefghij klm\n", {0, 11, 15}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Neu(f.text, 100);
        TextBox_Layout(tb, BX1, BX2);
        EXPECT_EQ(Starts(), f.starts);
    }
}

TEST_F(TextBoxTest, LayoutInFontZeroCountsEightPixelsLessThree)
{
    /* 8 n - 3 <= 70 for n <= 9: nine characters measured, the tenth not. */
    Neu("abcdefghijklm\n", 100);
    tb->font = 0;
    TextBox_Layout(tb, BX1, BX2);
    EXPECT_EQ(Starts(), (std::vector<int>{0, 10, 14}));
}

TEST_F(TextBoxTest, LineTableGrowsByFourWhenFull)
{
    Neu(std::string(60, '\n').c_str(), 100);
    TextBox_Layout(tb, BX1, BX2);
    EXPECT_EQ(tb->nlines, 61);
    EXPECT_EQ(tb->nlinemax, 200);
}

TEST_F(TextBoxTest, DrawsVisibleLinesAtTheirBaselinesWithoutTheLineFeed)
{
    /* Height 100: (100 - 22) / 14 = 5 visible lines; lines first .. first + 5
    ** are drawn (the last one clipped). */
    Neu("l0\nl1\nl2\nl3\nl4\nl5\nl6\nl7\n", 100);
    tb->first = 1;
    Draw_TextBox_Contents(tb, BX1, BY1, BX2, BY2, BLACK_CI, WHITE_CI);
    EXPECT_EQ(tb->visible, 5);
    ASSERT_EQ(ZAMScreenTextCount(), 6);
    for (int k = 1; k <= 6; k++) {
        const ZAM_TEXT_SATZ *t = ZAMScreenText(k - 1);
        SCOPED_TRACE(k);
        EXPECT_EQ(std::string(t->text), "l" + std::to_string(k));
        EXPECT_EQ(t->x, BX1 + 7);
        EXPECT_EQ(t->y, BY1 + 16 + 14 * (k - 1));
        EXPECT_EQ(t->font, 4099);
    }
    EXPECT_EQ(ZAMScreenColor(BX1 + 1, BY1 + 1), WHITE_CI);
    EXPECT_NE(ZAMScreenColor(BX1, BY1), WHITE_CI); /* the frame is the area's */
}

TEST_F(TextBoxTest, MarkedTextIsUnderlaidOnEveryLineItCovers)
{
    /* Lines "abcd\n" and "efgh\n"; the mark runs from 'b' to before 'g'. */
    Neu("abcd\nefgh\n", 100);
    tb->markstart = puffer + 1;
    tb->markend = puffer + 7;
    Draw_TextBox_Contents(tb, BX1, BY1, BX2, BY2, BLACK_CI, WHITE_CI);
    const int mark = Nearest_Color_Index(153, 180, 209);
    const int b0 = BY1 + 16, b1 = b0 + 14;
    /* First line: from x1 + 8 + w("a") to x1 + 7 + w("abcd") + 1. */
    EXPECT_EQ(ZAMScreenColor(BX1 + 8 + 7, b0 - 10), mark);
    EXPECT_EQ(ZAMScreenColor(BX1 + 7 + 28 + 1, b0 + 2), mark);
    EXPECT_EQ(ZAMScreenColor(BX1 + 8 + 7 - 1, b0 - 10), WHITE_CI);
    EXPECT_EQ(ZAMScreenColor(BX1 + 7 + 28 + 2, b0 - 5), WHITE_CI);
    EXPECT_EQ(ZAMScreenColor(BX1 + 20, b0 - 11), WHITE_CI);
    /* Second line: from x1 + 8 (mark started before) to x1 + 7 + w("ef") + 1. */
    EXPECT_EQ(ZAMScreenColor(BX1 + 8, b1 - 10), mark);
    EXPECT_EQ(ZAMScreenColor(BX1 + 7 + 14 + 1, b1), mark);
    EXPECT_EQ(ZAMScreenColor(BX1 + 7 + 14 + 2, b1 - 5), WHITE_CI);
}

TEST_F(TextBoxTest, EditKeys)
{
    struct Fall {
        const char *name;
        const char *text;
        int maximum;
        const char *ablage; /* clipboard before, or null */
        std::vector<int> tasten;
        const char *ergebnis;
        int cursor;
    };
    const Fall FAELLE[] = {
        {"Ctrl-A then Del leaves the closing line feed", "abc\ndef\n", 20, nullptr, {CTRL_A, DEL}, "\n", 0},
        {"Ctrl-A then Backspace", "abc\ndef\n", 20, nullptr, {CTRL_A, BS}, "\n", 0},
        {"Ctrl-A then a character replaces all", "abc\n", 20, nullptr, {CTRL_A, 'x'}, "x\n", 1},
        {"Del before the closing line feed does nothing", "ab\n", 20, nullptr, {CTRL_END, DEL}, "ab\n", 2},
        {"Right stops before the closing line feed", "ab\n", 20, nullptr, {CTRL_END, RIGHT, RIGHT, 'x'}, "abx\n", 3},
        {"Left stops at the text start", "ab\n", 20, nullptr, {CTRL_HOME, LEFT, 'x'}, "xab\n", 1},
        {"Backspace at the text start does nothing", "ab\n", 20, nullptr, {CTRL_HOME, BS}, "ab\n", 0},
        {"Del at the cursor", "abc\n", 20, nullptr, {CTRL_HOME, RIGHT, DEL}, "ac\n", 1},
        {"a full box ignores characters", "abcd\n", 5, nullptr, {CTRL_END, 'x', ENTER}, "abcd\n", 4},
        {"a full box still takes Backspace", "abcd\n", 5, nullptr, {CTRL_END, 'x', BS, 'y'}, "abcy\n", 4},
        {"Enter inserts a line feed", "ab\n", 20, nullptr, {CTRL_HOME, RIGHT, ENTER}, "a\nb\n", 2},
        {"host character above 127", "ab\n", 20, nullptr, {CTRL_HOME, 0x84}, "\x84" "ab\n", 1},
        {"Home goes to the start of a wrapped line", "aaaa bbbb cccc\n", 40, nullptr, {CTRL_END, HOME, 'X'},
         "aaaa bbbb Xcccc\n", 11},
        {"End goes to the blank that ends a wrapped line", "aaaa bbbb cccc\n", 40, nullptr, {CTRL_HOME, END, 'X'},
         "aaaa bbbbX cccc\n", 10},
        {"End on the last line goes before the line feed", "ab\ncd\n", 40, nullptr, {CTRL_HOME, DOWN, HOME, END, 'X'},
         "ab\ncdX\n", 6},
        {"Down keeps the pixel column or ends at the line feed", "abc\nde\nfghij\n", 40, nullptr,
         {CTRL_HOME, RIGHT, RIGHT, DOWN, DOWN, 'X'}, "abc\nde\nfgXhij\n", 10},
        {"Up from the first line stays there", "abc\nde\n", 40, nullptr, {CTRL_HOME, RIGHT, UP, 'X'}, "aXbc\nde\n", 2},
        {"Page down goes by the visible lines", "0\n1\n2\n3\n4\n5\n6\n7\n8\n", 40, nullptr,
         {CTRL_HOME, PGDN, 'X'}, "0\n1\n2\n3\n4\nX5\n6\n7\n8\n", 11},
        {"Page up keeps the pixel column", "0\n1\n2\n3\n4\n5\n6\n7\n8\n", 40, nullptr, {CTRL_END, PGUP, 'X'},
         "0\n1\n2\n3X\n4\n5\n6\n7\n8\n", 8},
        {"Ctrl-End goes to the last character", "ab\ncd\n", 40, nullptr, {CTRL_END, 'X'}, "ab\ncdX\n", 6},
        {"Tab does nothing", "ab\n", 20, nullptr, {CTRL_HOME, 9, 'x'}, "xab\n", 1},
        {"Ctrl-V pastes up to the maximum", "ab\n", 6, "12345", {CTRL_HOME, CTRL_V}, "123ab\n", 3},
        {"Ctrl-V replaces the mark", "abc\n", 20, "xy", {CTRL_A, CTRL_V}, "xy\n", 2},
        {"Ctrl-X then Ctrl-V gives the text back", "abc\n", 20, nullptr, {CTRL_A, CTRL_X, CTRL_V}, "abc\n", 3},
        {"Ctrl-C keeps the text", "abc\n", 20, nullptr, {CTRL_A, CTRL_C, CTRL_END, CTRL_V}, "abcabc\n", 6},
        {"Ctrl-C without a mark copies nothing", "abc\n", 20, "old", {CTRL_C, CTRL_HOME, CTRL_V}, "oldabc\n", 3},
        {"a moved cursor drops the mark", "abc\n", 20, nullptr, {CTRL_A, LEFT, DEL}, "ab\n", 2},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ZAMScriptClear();
        ZAMSetClipboardText(f.ablage ? f.ablage : "");
        Neu(f.text, f.maximum);
        Tasten(f.tasten);
        Editieren(BX1 + 10, BY1 + 10);
        EXPECT_EQ(std::string(puffer), f.ergebnis);
        EXPECT_EQ(Cursor(), f.cursor);
        EXPECT_EQ(ZAMScriptPending(), 0);
        EXPECT_EQ(ACTIV_BOX, nullptr);
    }
    /* The copy of Ctrl-C and Ctrl-X is the marked text without the closing
    ** line feed. */
    ZAMSetClipboardText("");
    Neu("abc\ndef\n", 20);
    Tasten({CTRL_A, CTRL_C});
    Editieren(BX1 + 10, BY1 + 10);
    char ablage[32];
    EXPECT_EQ(ZAMGetClipboardText(ablage, sizeof ablage), 7);
    EXPECT_STREQ(ablage, "abc\ndef");
}

TEST_F(TextBoxTest, ClickPlacesTheCursorAtTheNearerCharacterBoundary)
{
    /* Boundaries of "abcdef" lie at x1 + 7 (start) and x1 + 7 + 7 i + 2. */
    struct Fall {
        const char *name;
        int x, y;
        int cursor;
    };
    const Fall FAELLE[] = {
        {"left of the text", BX1 + 2, BY1 + 12, 0},
        {"nearer the boundary after b", BX1 + 7 + 14 + 2 + 3, BY1 + 12, 2},
        {"nearer the boundary after c", BX1 + 7 + 14 + 2 + 4, BY1 + 12, 3},
        {"right of the line: its last character", BX1 + 80, BY1 + 12, 6},
        {"second line", BX1 + 7 + 7 + 2, BY1 + 7 + 14, 8},
        {"below the text: its last character", BX1 + 20, BY1 + 90, 9},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ZAMScriptClear();
        Neu("abcdef\nxy\n", 40);
        Tasten({});
        Editieren(f.x, f.y);
        EXPECT_EQ(Cursor(), f.cursor);
    }
}

TEST_F(TextBoxTest, MouseMarkCutAndPaste)
{
    /* Mark "bc" by dragging from before b to after c, cut it, click after
    ** "ef" and paste it there. */
    Neu("abcd\nef\n", 40);
    Tasten({});
    const int y0 = BY1 + 12, y1 = y0 + 14;
    ZAMScriptDrag(BX1 + 7 + 7 + 2, y0, BX1 + 7 + 21 + 2, y0);
    ZAMScriptKey(CTRL_X);
    ZAMScriptClick(BX1 + 7 + 14 + 2, y1);
    ZAMScriptKey(CTRL_V);
    Editieren(BX1 + 10, y0);
    EXPECT_EQ(std::string(puffer), "ad\nefbc\n");
    char ablage[8];
    ZAMGetClipboardText(ablage, sizeof ablage);
    EXPECT_STREQ(ablage, "bc");
}

TEST_F(TextBoxTest, SmallMouseMovesMarkNothing)
{
    Neu("abcd\n", 40);
    Tasten({});
    ZAMScriptDrag(BX1 + 9, BY1 + 12, BX1 + 9 + 5, BY1 + 12 + 5);
    ZAMScriptKey(DEL);
    Editieren(BX1 + 10, BY1 + 12);
    EXPECT_EQ(std::string(puffer), "bcd\n");
}

TEST_F(TextBoxTest, ClickOutsideEndsEditingAndLeavesTheRestQueued)
{
    Neu("ab\n", 40);
    Tasten({'x'});
    ZAMScriptClick(BX2 + 5, BY1 + 10);
    ZAMScriptKey('y');
    Editieren(BX1 + 2, BY1 + 12);
    EXPECT_EQ(std::string(puffer), "xab\n");
    EXPECT_EQ(ZAMScriptPending(), 2); /* the release and 'y' */
    EXPECT_EQ(ACTIV_BOX, nullptr);
}

TEST_F(TextBoxTest, RightButtonMenuInsertsTheChosenSpecialCharacter)
{
    Neu("ab\n", 40);
    Tasten({CTRL_END});
    ZAMScriptEvent(ZAM_EV_DRUECKEN, BX1 + 20, BY1 + 20, 2);
    ZAMScriptMenu(1); /* "Sonderzeichen" */
    ZAMScriptMenu(0); /* the chooser's first character */
    ZAMScriptEvent(ZAM_EV_LOSLASSEN, BX1 + 20, BY1 + 20, 2);
    /* A chooser closed without a choice inserts nothing. */
    ZAMScriptEvent(ZAM_EV_DRUECKEN, BX1 + 20, BY1 + 20, 2);
    ZAMScriptMenu(1);
    ZAMScriptKey(ZAM_KEY_ESC);
    Editieren(BX1 + 10, BY1 + 12);
    EXPECT_EQ(std::string(puffer), "ab\xA0\n");
    EXPECT_EQ(ZAMScriptPending(), 0);
}

TEST_F(TextBoxTest, WheelScrollsAndTheCursorFollows)
{
    /* 9 lines, 5 visible: the wheel scrolls while first + visible < count - 2. */
    Neu("0\n1\n2\n3\n4\n5\n6\n7\n8\n", 40);
    Tasten({});
    for (int i = 0; i < 4; i++)
        ZAMScriptEvent(ZAM_EV_RAD, 0, 0, -1);
    ZAMScriptKey('X');
    Editieren(BX1 + 2, BY1 + 12);
    /* Scrolled by 3 lines (the 4th step stops), the cursor went down with it. */
    EXPECT_EQ(std::string(puffer), "0\n1\n2\nX3\n4\n5\n6\n7\n8\n");
    EXPECT_EQ(M_SCROLL, 0);
    EXPECT_EQ(tb->first, 0); /* editing ends at the top */
}

TEST_F(TextBoxTest, KeepsTheCursorLineVisible)
{
    Neu("0\n1\n2\n3\n4\n5\n6\n7\n8\n", 40);
    tb->visible = 5;
    Tasten({CTRL_END});
    Editieren(BX1 + 2, BY1 + 12);
    /* While editing, the last line (8) was drawn: first visible 3. After the
    ** end the box shows its top again. */
    bool acht = false;
    for (int i = 0; i < ZAMScreenTextCount(); i++)
        acht = acht || std::string(ZAMScreenText(i)->text) == "8";
    EXPECT_TRUE(acht);
    EXPECT_EQ(tb->first, 0);
}

/* A buffer without a closing line feed (an empty one, or a caller's text)
** must still take characters at its end, in the order typed. */
TEST_F(TextBoxTest, BufferWithoutClosingLineFeedAppendsInOrder)
{
    Neu(nullptr, 0); /* one zero byte: nothing fits */
    Tasten({'a', BS, DEL, CTRL_A, RIGHT});
    Editieren(BX1 + 10, BY1 + 12);
    EXPECT_EQ(std::string(puffer), "");

    Neu("", 3);
    Tasten({'a', 'b', LEFT, BS, 'c', 'd', 'e'});
    Editieren(BX1 + 10, BY1 + 12);
    EXPECT_EQ(std::string(puffer), "cdb");

    Neu("xy", 10);
    Tasten({CTRL_END, 'z', CTRL_A, DEL});
    Editieren(BX1 + 10, BY1 + 12);
    EXPECT_EQ(std::string(puffer), "");
}

TEST_F(TextBoxTest, SpecialExtentUsesTheFontZeroRuleOnlyWhileEditing)
{
    int box[4] = {9, 9, 9, 9};
    pxQTxX_Special("abc", 3, 0, 0, box, 0);
    EXPECT_EQ(box[1] - box[0], ZAMTextWidth(Get_RFont(), "abc", 3));
    Neu("ab\n", 10);
    tb->font = 0;
    ACTIV_BOX = tb;
    pxQTxX_Special("abc", 3, 0, 0, box, 0);
    EXPECT_EQ(box[0], 0);
    EXPECT_EQ(box[1], 21);
    pxQTxX_Special("abc", 0, 0, 0, box, 0);
    EXPECT_EQ(box[1], 0);
    ACTIV_BOX = nullptr;
}

} // namespace
