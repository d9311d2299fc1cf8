/* tst_sheet.cpp -- the scripted host's input and property sheets: the event
** queue and what a dry queue leaves, the clock, sheets as tables of members,
** their way out, nesting, dragging, float fields and short editors, menus.
*/
#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

#include "host_global.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"

namespace {

class Sheet : public ::testing::Test {
protected:
    void SetUp() override { HOST_Reset_State(); }

    // Takes a snapshot of every pixel, and the cast makes NPIXEL_X * NPIXEL_Y a size_t product.
    // Snapshots taken before and after sheets show whether the screen was restored.
    static std::vector<unsigned int> kopie()
    {
        std::vector<unsigned int> v((size_t)NPIXEL_X * NPIXEL_Y);
        ZAMScreenCopy(v.data());
        return v;
    }

    /* Middle of a member of the current sheet. */
    static void mitte(int handle, int *x, int *y)
    {
        int x1, y1, x2, y2;
        // A result other than 1 fails the test here instead of letting it use an unfilled
        // rectangle.
        ASSERT_EQ(ZAMSheetMemberRect(handle, &x1, &y1, &x2, &y2), 1);
        *x = (x1 + x2) / 2;
        *y = (y1 + y2) / 2;
    }
};

TEST_F(Sheet, DryQueueEndsPollingAndReleaseWaits)
{
    /* A press whose release never comes: the caller's release wait ends
    ** once the queue is dry, with the buttons up and the mouse far away. */
    ZAMScriptEvent(ZAM_EV_DRUECKEN, 10, 20, 1);
    // The move follows the press, so polling takes the press, then the move, and then meets the
    // dry queue.
    ZAMScriptMove(30, 40);
    int runden = 0;
    do {
        Get_Mouse_Event();
        runden++;
    } while (M_LEFT && runden < 100);
    // The three rounds are the press, the move, and the dry round that lets the button up and puts
    // the mouse at -10000. The limit of 100 ends the loop if the release never comes.
    EXPECT_EQ(runden, 3);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(M_XPOS, -10000);

    /* Keys taken by a mouse call stay pending for the key calls. */
    ZAMScriptKey(65);
    // The key is queued before the click, and the mouse call takes it along with the click.
    ZAMScriptClick(5, 5);
    EXPECT_EQ(Get_Mouse_Event(), 1);
    // hitkey reports the key without taking it, getkey takes it, and both give -1 afterwards.
    EXPECT_EQ(hitkey(), 65);
    EXPECT_EQ(getkey(), 65);
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(getkey(), -1);
    EXPECT_EQ(ZAMScriptPending(), 0);
}

/* A simulated click: the caller writes the button and the position; calls
** that take no event leave them, and the next event taken puts back the
** mouse as the events left it. */
TEST_F(Sheet, MouseStateWrittenByTheCallerStaysUntilAnEventIsTaken)
{
    // The caller writes the state the way a simulated click sets it.
    M_LEFT = 1;
    M_XPOS = 50;
    M_YPOS = 60;
    // hitkey and getkeymask take no event, so msStat still sees the written state.
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(getkeymask(), 0);
    int x = 0, y = 0, k = 0;
    msStat(&x, &y, &k);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 60);
    EXPECT_EQ(k, 1);
    ZAMScriptKey(65);
    EXPECT_EQ(Get_Mouse_Event(), 1);
    // Taking the key event puts the mouse back as the events left it: no button down and the far
    // position.
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(M_XPOS, -10000);

    /* Put by msStCu, the position is the mouse's own. */
    msStCu(70, 80);
    M_LEFT = 1;
    M_YPOS = 58;
    // The 2 in this event is the right button: the press sets M_RIGHT, clears the written M_LEFT,
    // and replaces M_YPOS 58 with 80.
    ZAMScriptEvent(ZAM_EV_DRUECKEN, 70, 80, 2);
    EXPECT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(M_RIGHT, 1);
    EXPECT_EQ(M_YPOS, 80);
    // The key queued earlier is still pending here.
    EXPECT_EQ(getkey(), 65);
}

TEST_F(Sheet, GetZamMessageWaitsForItsMaskAndTheClockRuns)
{
    ZAMMESSAGE rec;
    InitZAMMessage(&rec);
    ZAMScriptMove(3, 4);
    ZAMScriptKey(ZAM_KEY_DOWN);
    // The move before the key is taken on the way, so the record carries position 3,4 along with
    // the key, and getkey still finds the key afterwards.
    EXPECT_EQ(GetZAMMessage(ZAM_MSG_TASTE | ZAM_MSG_LINKS, &rec), ZAM_MSG_TASTE);
    EXPECT_EQ(rec.taste, ZAM_KEY_DOWN);
    EXPECT_EQ(rec.x, 3);
    EXPECT_EQ(getkey(), ZAM_KEY_DOWN);

    // warte sets how long the call waits. On a dry queue, the time message arrives after exactly
    // 100 clock units, and ZAMSleep adds its 10 to the same clock.
    rec.warte = 100;
    long t0 = ZAMClock();
    EXPECT_EQ(GetZAMMessage(ZAM_MSG_ZEIT | ZAM_MSG_BEWEGT, &rec), ZAM_MSG_ZEIT);
    EXPECT_EQ(ZAMClock() - t0, 100);
    ZAMSleep(10);
    EXPECT_EQ(ZAMClock() - t0, 110);
    // A dry queue with no time bit in the mask returns 0, and so does an immediate query with no
    // record.
    EXPECT_EQ(GetZAMMessage(ZAM_MSG_LINKS, &rec), 0);
    EXPECT_EQ(GetZAMMessage(ZAM_MSG_JETZT, nullptr), 0);
}

TEST_F(Sheet, DryEditReturnsTheSheetsWayOut)
{
    /* close code, else click-outside code, else the break-raster button,
    ** else the only button */
    Define_Prop_Sheet(100, 100, 300, 300, 1, 1, "A", 10, 1);
    Add_Single_Button_to_PS(110, 260, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(250, 260, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
    // No close code or click-outside code is set yet, so the dry edit returns 1, the code of the
    // break-raster button.
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    Set_ClickOutsideEvent_to_PS(99);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    Set_Windows_Break_Button(7);
    // The close code set by Set_Windows_Break_Button wins over the click-outside code.
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    Undefine_Prop_Sheet();

    Define_Prop_Sheet(100, 100, 300, 300, 1, 1, "B", 10, 1);
    Add_Single_Button_to_PS(110, 260, 1, 5, 0, SYMBOLIC_OK_RASTER, 0);
    // With a single button and no other way out, its code 5 is returned.
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    Undefine_Prop_Sheet();
}

TEST_F(Sheet, SheetWithoutWayOutEndsTheProcess)
{
    // Two OK buttons leave no way out, so the child process ends with status 3 and a message
    // containing "keinen Ausweg".
    EXPECT_EXIT(
        {
            Define_Prop_Sheet(100, 100, 300, 300, 1, 1, "", 10, 1);
            Add_Single_Button_to_PS(110, 260, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
            Add_Single_Button_to_PS(150, 260, 1, 3, 0, SYMBOLIC_OK_RASTER, 0);
            Edit_Prop_Sheet();
        },
        testing::ExitedWithCode(3), "keinen Ausweg");
}

TEST_F(Sheet, PressOnAMemberEndsTheEditAndLeavesTheButtonDown)
{
    Define_Prop_Sheet(100, 100, 300, 300, 1, 1, "", 10, 1);
    int ok = Add_Single_Button_to_PS(110, 260, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    int grau = Add_Single_Button_to_PS(150, 260, 1, 3, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(250, 260, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    int flucht = Add_Escape_Area_to_PS(110, 110, 200, 150, 1, 40);
    // The second button is greyed, and the unknown handle on the next line is ignored.
    Change_Activity_PS(grau, 0);
    Change_Activity_PS(9999, 0); /* unknown: ignored */
    Activate_Prop_Sheet();

    int x, y, gx, gy;
    mitte(ok, &x, &y);
    mitte(grau, &gx, &gy);
    ZAMScriptClick(gx, gy);   /* grey: nothing */
    ZAMScriptClick(x, y);
    // The press on OK returns its code at once with the button still down, and the caller drains
    // the queue until the release.
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(M_LEFT, 1);
    do
        Get_Mouse_Event();
    while (M_LEFT);

    ZAMScriptClick(120, 120);
    // 120,120 lies in the escape area 110..200 by 110..150, which returns its code 40.
    EXPECT_EQ(Edit_Prop_Sheet(), 40);

    /* An escape area that reports mouse moves ends the edit when left. */
    Set_Escape_Area_to_MouseMoveEvent(flucht, 1);
    ZAMScriptMove(130, 130);
    // Moving into the area and then out of it ends the edit with the area's code.
    ZAMScriptMove(230, 230);
    EXPECT_EQ(Edit_Prop_Sheet(), 40);

    /* Outside without a click-outside code nothing happens; with one, the
    ** press returns it. */
    ZAMScriptClick(5, 5);
    // Outside the sheet with no click-outside code, the press is ignored, and the dry queue yields
    // the break button's 1.
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    Set_ClickOutsideEvent_to_PS(99);
    ZAMScriptClick(5, 5);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    Undefine_Prop_Sheet();
}

TEST_F(Sheet, NestedSheetsRestoreTheScreen)
{
    // A filled background makes a missing restore show up in the comparison.
    pxFgc(11);
    pxRect(0, 0, 600, 600);
    const std::vector<unsigned int> leer = kopie();
    Define_Prop_Sheet(100, 100, 400, 400, 1, 1, "Aussen", 10, 1);
    Add_Single_Button_to_PS(110, 360, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
    const std::vector<unsigned int> aussen = kopie();
    EXPECT_NE(aussen, leer);

    Define_Prop_Sheet(250, 250, 500, 500, 1, 1, "Innen", 10, 1);
    Add_Single_Button_to_PS(260, 460, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(ZAMSheetCount(), 2);
    Undefine_Prop_Sheet();
    // Removing the inner sheet brings back the screen as the outer sheet left it, and removing the
    // outer one brings back the background.
    EXPECT_TRUE(kopie() == aussen);
    Undefine_Prop_Sheet();
    EXPECT_TRUE(kopie() == leer);
    EXPECT_EQ(ZAMSheetCount(), 0);
}

TEST_F(Sheet, DragOfTheTitleBarMovesTheSheetAndItsDisplacement)
{
    pxFgc(11);
    pxRect(0, 0, 700, 700);
    const std::vector<unsigned int> leer = kopie();
    Define_Prop_Sheet(100, 100, 300, 300, 1, 1, "Titel", 10, 1);
    int b = Add_Single_Button_to_PS(110, 260, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
    int dx = -1, dy = -1;
    // The sheet keeps these addresses: the drag later writes into dx and dy without another call.
    Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, 0);

    // Dragging the title bar from 150,105 to 200,135 moves the sheet by 50,30.
    ZAMScriptDrag(150, 105, 200, 135);
    int x, y;
    mitte(b, &x, &y);
    // The button's middle moved with the drag, so a click at the shifted point hits it and returns
    // its code 1.
    ZAMScriptClick(x + 50, y + 30);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(dx, 50);
    EXPECT_EQ(dy, 30);
    int x1, y1;
    ZAMSheetRect(&x1, &y1, nullptr, nullptr);
    EXPECT_EQ(x1, 150);
    // The top left corner moves from 100,100 to 150,130.
    EXPECT_EQ(y1, 130);
    /* What lay under the old place is back. */
    EXPECT_EQ(ZAMScreenColor(110, 110), 11);
    Undefine_Prop_Sheet();
    EXPECT_TRUE(kopie() == leer);
}

TEST_F(Sheet, FloatFieldsEditTypedValuesAndSingleSteps)
{
    double v = 3.0, w = 1.5;
    Define_Prop_Sheet(100, 100, 400, 400, 1, 1, "F", 10, 1);
    // v gets code 10 and g gets code 11; the steps for v run from 0 by 1 up to 99.
    int f = Add_Float_to_PS(110, 130, 2, "%2.0f", 1, 10, &v);
    Add_SingleStep_to_Float(f, 0, 1, 99);
    int g = Add_Float_to_PS(110, 160, 6, "%6.2f", 1, 11, &w);
    Add_Single_Button_to_PS(110, 360, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
    int x1, y1, x2, y2;
    ZAMSheetMemberRect(f, &x1, &y1, &x2, &y2);

    struct Fall {
        const char *name;
        const char *tasten;
        int ende;
        double erwartet;
    };
    // Each row clicks into the field, types, and ends with Enter or Esc. The edit returns the
    // field code 10, and LAST_SHEET_EDIT_KEY holds the ending key. 150 exceeds the maximum of 99
    // and is clamped to it.
    const Fall FAELLE[] = {
        {"typed count replaces the old one", "12", ZAM_KEY_ENTER, 12.0},
        {"comma counts as the point", "7,0", ZAM_KEY_ENTER, 7.0},
        {"Esc keeps the old value", "55", ZAM_KEY_ESC, 7.0},
        {"no number keeps the old value", "x1", ZAM_KEY_ENTER, 7.0},
        {"above the steps' maximum", "150", ZAM_KEY_ENTER, 99.0},
    };
    for (const Fall &fa : FAELLE) {
        SCOPED_TRACE(fa.name);
        ZAMScriptClick(x1 + 3, y1 + 3);
        ZAMScriptText(fa.tasten);
        ZAMScriptKey(fa.ende);
        EXPECT_EQ(Edit_Prop_Sheet(), 10);
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, fa.ende);
        EXPECT_DOUBLE_EQ(v, fa.erwartet);
    }

    /* Step arrows right of the field: up adds, down takes, within 0..99. */
    ZAMScriptClick(x2 + 5, y1 + 2);
    // The upper arrow adds 1, but 99 is the maximum, so v stays at 99; the lower arrow then gives
    // 98.
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_DOUBLE_EQ(v, 99.0);
    ZAMScriptClick(x2 + 5, y2 - 2);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_DOUBLE_EQ(v, 98.0);

    /* Auto mode: Tab goes on to the next field on the next edit. */
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    ZAMScriptClick(x1 + 3, y1 + 3);
    ZAMScriptText("4");
    ZAMScriptKey(ZAM_KEY_TAB);
    ZAMScriptText("2.25");
    ZAMScriptKey(ZAM_KEY_ENTER);
    // Tab ends the first edit with code 10, and the next edit starts in the second field and
    // returns 11.
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    EXPECT_DOUBLE_EQ(v, 4.0);
    EXPECT_DOUBLE_EQ(w, 2.25);
    (void)g;
    Undefine_Prop_Sheet();
}

TEST_F(Sheet, RegistersRadiosAreasAndSliders)
{
    // Static so that the captureless lambda, used as a plain function pointer, can reach them.
    static int gezeichnet = 0;
    static int kennung = 77;
    gezeichnet = 0;
    int wahl = 1;
    Define_Prop_Sheet(100, 100, 500, 500, 1, 1, "R", 10, 1);
    // Members are given by an x range and a code and are numbered from 1; the third one is added
    // inactive.
    int reg = Add_Register_to_PS(110, 130, 490, 450, 160);
    EXPECT_EQ(Add_Member_to_Register(reg, 110, 200, 1000, 1), 1);
    EXPECT_EQ(Add_Member_to_Register(reg, 201, 290, 1001, 1), 2);
    EXPECT_EQ(Add_Member_to_Register(reg, 490, 490, 1002, 0), 3);
    int r2 = Add_Radio_Button_to_PS(120, 180, "zwei", 2, &wahl, 50);
    int area = Add_Scrollable_Area_to_PS(120, 220, 300, 300, 1, 0, 60, 10,
                                         [](int, int, int, int, int, int, int, void *user) {
                                             gezeichnet = *static_cast<int *>(user);
                                         },
                                         &kennung, 1);
    int vs = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Add_Single_Button_to_PS(110, 460, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
    // The draw callback ran during activation and received kennung through its user pointer.
    EXPECT_EQ(gezeichnet, 77);
    EXPECT_EQ(Inquire_Selected_Register_Member(reg), 1);

    ZAMScriptClick(250, 145);
    // x 250 lies in the second member's range 201..290, so the click returns 1001 and selects
    // member 2.
    EXPECT_EQ(Edit_Prop_Sheet(), 1001);
    EXPECT_EQ(Inquire_Selected_Register_Member(reg), 2);
    Set_Selected_Register_Member(reg, 1);
    EXPECT_EQ(Inquire_Selected_Register_Member(reg), 1);

    int x, y;
    mitte(r2, &x, &y);
    ZAMScriptClick(x, y);
    EXPECT_EQ(Edit_Prop_Sheet(), 50);
    // The radio button writes its value 2 to wahl and returns its code 50.
    EXPECT_EQ(wahl, 2);

    ZAMScriptClick(200, 250);
    // A press inside the scrollable area returns the area's code 60.
    EXPECT_EQ(Edit_Prop_Sheet(), 60);

    Resize_Origin_of_Scrollable_Area_PS(area, 180, 500);
    int sx1, sy1, sx2, sy2;
    ZAMSheetMemberRect(vs, &sx1, &sy1, &sx2, &sy2);
    ZAMScriptClick(sx1 + 5, sy2 - 3);
    ZAMScriptClick(sx1 + 5, sy2 - 3);
    // The two clicks on the slider's lower end scroll without ending the edit, so the dry queue
    // yields the break code 1. Each click moves the offset by 10, which gives 20.
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    int ox = -1, oy = -1;
    Inquire_Scrollable_Area_PS(area, &ox, &oy);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(oy, 20);
    Set_Scrollable_Area_PS(area, 0, 1000);
    Inquire_Scrollable_Area_PS(area, &ox, &oy);
    // An offset past the end is clamped to 500 - 80: the height 500 set by the resize minus the 80
    // rows (220..300) that are visible.
    EXPECT_EQ(oy, 500 - 80);
    Undefine_Prop_Sheet();
}

TEST_F(Sheet, ShortTextEditorMenusAndClipboard)
{
    char text[16] = "abc";
    Set_Short_Edit_Text_Scrollmode(10);
    ZAMScriptText("de");
    ZAMScriptKey(ZAM_KEY_BACKSPACE);
    ZAMScriptText("xyz");
    ZAMScriptKey(ZAM_KEY_TAB);
    // "abc" plus "de", then Backspace drops the "e", then "xyz" follows: seven characters, more
    // than the width of 5 passed to the call. Tab ends the editor with 1.
    EXPECT_EQ(Short_Edit_Text(10, 10, text, 5, 0), 1);
    EXPECT_STREQ(text, "abcdxyz");
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, ZAM_KEY_TAB);
    /* Up and Down end the chain: the caller moves to the row above or below. */
    for (int taste : {ZAM_KEY_UP, ZAM_KEY_DOWN}) {
        double v = 1;
        ZAMScriptText("2");
        ZAMScriptKey(taste);
        // Up and Down make the call return 0, but the typed value is still taken.
        EXPECT_EQ(Short_Edit_Float(10, 10, "%5.1f", &v), 0);
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, taste);
        EXPECT_EQ(v, 2.0);
    }

    // Static for the captureless lambdas, for the same reason as the sheet callback above.
    static int gerufen = 0;
    gerufen = 0;
    ZAM_MENUE_EINTRAG eintraege[2] = {{"eins", 1, nullptr, " ", 0, [] { gerufen = 1; }},
                                      {"zwei", 0, nullptr, " ", 0, [] { gerufen = 2; }}};
    ZAM_MENUE menue = {2, 10, 1, 0, 1, eintraege};
    ZAMScriptMenu(1);
    // Picking entry 1 runs its action and returns 1.
    EXPECT_EQ(Menue_Manager(&menue), 1);
    EXPECT_EQ(gerufen, 1);
    ZAMScriptMenu(2); /* inactive */
    // Entry 2 is inactive, so nothing runs and 0 is returned; with no pick queued, the menu also
    // gives 0.
    EXPECT_EQ(Menue_Manager(&menue), 0);
    EXPECT_EQ(Menue_Manager(&menue), 0); /* dry: closed */

    ZAMScriptMenu(0);
    // The chosen character comes from the queue, and once the queue is dry the call gives -1.
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0xA0);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);

    char puffer[4];
    ZAMSetClipboardText("Zwischen");
    // Four bytes hold three characters and the terminator, and the return value counts the three.
    EXPECT_EQ(ZAMGetClipboardText(puffer, sizeof puffer), 3);
    EXPECT_STREQ(puffer, "Zwi");
}

/* A column menu as tables use it: an entry with a sub-menu, picked by the
** script as 100 x entry + sub entry + 100; an inactive entry runs nothing. */
TEST_F(Sheet, SubMenuPickRunsTheSubEntrysAction)
{
    static int gerufen = 0;
    gerufen = 0;
    ZAM_MENUE_EINTRAG sortierung[2] = {{"aufsteigend", 1, nullptr, " ", 0, [] { gerufen = 11; }},
                                       {"absteigend", 1, nullptr, " ", 0, [] { gerufen = 12; }}};
    ZAM_MENUE unter = {2, 11, 1, 0, 1, sortierung};
    ZAM_MENUE_EINTRAG eintraege[2] = {{"Spalte sortieren", 1, &unter, " ", 0, nullptr},
                                      {"Spalte belegen", 0, nullptr, " ", 0, [] { gerufen = 2; }}};
    ZAM_MENUE menue = {2, 16, 1, 0, 1, eintraege};
    M_XPOS = 300;
    M_YPOS = 200;
    // 202 is entry 1, sub entry 2 (100 + 2 + 100), so the second sort action runs.
    ZAMScriptMenu(202);
    EXPECT_EQ(Menue_Manager(&menue), 1);
    EXPECT_EQ(gerufen, 12);
    ZAMScriptMenu(201);
    EXPECT_EQ(Menue_Manager(&menue), 1);
    EXPECT_EQ(gerufen, 11);
    gerufen = 0;
    ZAMScriptMenu(2);
    // The second entry is inactive, so nothing runs.
    EXPECT_EQ(Menue_Manager(&menue), 0);
    EXPECT_EQ(gerufen, 0);
    // An inactive entry also blocks the picks in its sub-menu.
    eintraege[0].aktiv = 0;
    ZAMScriptMenu(201);
    EXPECT_EQ(Menue_Manager(&menue), 0);
    EXPECT_EQ(gerufen, 0);
}

/* Round alternative buttons: a press chooses the value and ends the edit with
** the code; the chosen one shows its black dot, the other none. */
TEST_F(Sheet, AlternativeButtonsChooseAndShowTheirDot)
{
    int wahl = 1;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "A", 10, 1);
    int a1 = Add_Alternative_Button_to_PS(150, 150, RADIO_BUTTON_LAYOUT, 1, &wahl, 3);
    int a2 = Add_Alternative_Button_to_PS(150, 167, RADIO_BUTTON_LAYOUT, 2, &wahl, 3);
    Add_Single_Button_to_PS(110, 260, 1, 2, 0, SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
    // 155,155 lies in the first button, which wahl 1 chooses, so it shows the dot; the second
    // button at 155,172 does not.
    EXPECT_EQ(ZAMScreenColor(155, 155), BLACK_CI);
    EXPECT_EQ(ZAMScreenColor(155, 172), WHITE_CI);
    int x, y;
    mitte(a2, &x, &y);
    ZAMScriptClick(x, y);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(wahl, 2);
    EXPECT_EQ(ZAMScreenColor(155, 155), WHITE_CI);
    EXPECT_EQ(ZAMScreenColor(155, 172), BLACK_CI);
    // -1 leaves the button shown but ignores presses on it, so the edit ends on the dry queue with
    // the break code 2.
    Change_Activity_PS(a1, -1);
    mitte(a1, &x, &y);
    ZAMScriptClick(x, y);
    EXPECT_EQ(Edit_Prop_Sheet(), 2); /* shown only: the press is ignored, the queue runs dry */
    EXPECT_EQ(wahl, 2);
    Undefine_Prop_Sheet();
}

TEST_F(Sheet, AnswersComeFromTheQueue)
{
    testing::internal::CaptureStderr();
    ZAMScriptAnswer(0);
    // The queued 0 overrides the default 1, and once the queue is dry the default comes back.
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_EQ(Answer_is_Yes(1), 1);
    // The capture is ended without checking the text.
    testing::internal::GetCapturedStderr();
}

} // namespace

namespace {

TEST(Prozess, Mode2GivesTheIdAndTheEndIsSeenWithoutWaiting)
{
    HOST_Reset_State();
    char sh[] = "/bin/sh", c[] = "-c", cmd[] = "exit 4";
    char *argv[] = {sh, c, cmd, nullptr};
    // Mode 2 returns the id at once instead of waiting.
    int id = ZAMSpawnv(2, "/bin/sh", argv);
    ASSERT_GT(id, 0);
    int state = 1, runden = 0;
    // Polls until the process is seen to have ended, for at most about 5000 rounds of one
    // millisecond.
    while (CheckZAMProcess(id, &state) == 1 && state == 1 && runden++ < 5000)
        usleep(1000);
    EXPECT_EQ(state, 0);
    // The exit status stays available after the end has been seen.
    EXPECT_EQ(ZAMProcessExitStatus(id), 4);
    EXPECT_EQ(CheckZAMProcess(1, &state), 0);
    EXPECT_EQ(FindZAMWindow("x", 1), 0);
    EXPECT_EQ(_flushall(), 0);
}

} // namespace
