/* tst_scview_area.cpp -- the table of view areas: slots running out and
** reused, prepared slots, the growth of the contents size, sliders by
** fraction and by steps, control points, clearing and moving the view port.
*/
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "rivivizave_skript.h"
#include "sva_fixture.h"
#include "varivivoziz.h"
#include "zamalloc.h"

namespace {

using SvaArea = SvaTest;

TEST_F(SvaArea, TwentyFirstAreaFailsAndAFreedSlotIsReused)
{
    // Each failing add or prepare prints one refusal line, so capturing stdout lets the test
    // compare both messages exactly.
    testing::internal::CaptureStdout();
    for (int i = 0; i < SCVIEW_NAREA; i++)
        EXPECT_EQ(Add_Scrollable_View_Area(0, 0, 100, 100, 0, 0), i);
    // With every slot taken, the next add returns -1; Prepare draws on the same table and fails
    // the same way.
    EXPECT_EQ(Add_Scrollable_View_Area(0, 0, 100, 100, 0, 0), -1);
    EXPECT_EQ(Prepare_Scrollable_View_Area(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "maximale Anzahl Scrollable_View_Areas erreicht\n"
              "maximale Anzahl Scrollable_View_Areas erreicht\n");
    // A text element is added first so the free has a list to release; afterwards head is null,
    // the next add takes the freed slot 3, and its width starts again at 0.
    Add_Text_to_Scrollable_View_Area(3, 10, 10, "weg", 4096, 0, 0);
    Free_Scrollable_View_Area(3);
    EXPECT_EQ(SCVIEW[3].head, nullptr);
    EXPECT_EQ(Add_Scrollable_View_Area(0, 0, 100, 100, 0, 0), 3);
    EXPECT_EQ(SCVIEW[3].width, 0);

    /* Bad indices and free slots do nothing. */
    Free_Scrollable_View_Area(5);
    // Slot 5 was just freed, so adding to it must leave its list empty, just as indices 20 and -1,
    // outside the table, must be ignored.
    Add_Text_to_Scrollable_View_Area(5, 10, 10, "x", 4096, 0, 0);
    Add_Text_to_Scrollable_View_Area(20, 10, 10, "x", 4096, 0, 0);
    Add_Text_to_Scrollable_View_Area(-1, 10, 10, "x", 4096, 0, 0);
    EXPECT_EQ(SCVIEW[5].head, nullptr);
    EXPECT_EQ(Inquire_Scrollable_View_Area_BackgroundColor(5), -1);
    EXPECT_EQ(Inquire_Scrollable_View_Area_BackgroundColor(20), -1);
    // Destroying the table leaves every slot with handle -1, the value the loop below checks.
    Destroy_Scrollable_View_Areas();
    for (int i = 0; i < SCVIEW_NAREA; i++)
        EXPECT_EQ(SCVIEW[i].handle, -1);
}

TEST_F(SvaArea, NewAreaDefaultsAndSliderStrips)
{
    Blatt();
    // The sixth argument adds a vertical slider and the fifth a horizontal one. Each takes 17
    // pixels off the far edge: x2 = 320 - 17 = 303 and y2 = 230 - 17 = 213.
    int a = Add_Scrollable_View_Area(20, 30, 320, 230, 1, 1);
    const SCVIEW_AREA &s = SCVIEW[a];
    EXPECT_EQ(s.x2, 303);
    EXPECT_EQ(s.y2, 213);
    // A new area gets a cream background by nearest colour index, a frame and the active state,
    // and is placed on the host at once, so its handle is positive.
    EXPECT_EQ(s.bgcolor, Nearest_Color_Index(255, 251, 240));
    EXPECT_EQ(s.frameflag, 1);
    EXPECT_EQ(s.activ, 1);
    EXPECT_GT(s.handle, 0);
    EXPECT_GT(s.vslider, 0);
    EXPECT_GT(s.hslider, 0);
    int x1, y1, x2, y2;
    // The vertical slider strip starts one pixel right of the shortened x2 (304) and reaches the
    // area's given right edge (320).
    ASSERT_EQ(ZAMSheetMemberRect(s.vslider, &x1, &y1, &x2, &y2), 1);
    EXPECT_EQ(x1, 304);
    EXPECT_EQ(x2, 320);
    // Without sliders no strip handle is made (0) and x2 keeps the given 320.
    int b = Add_Scrollable_View_Area(20, 30, 320, 230, 0, 0);
    EXPECT_EQ(SCVIEW[b].vslider, 0);
    EXPECT_EQ(SCVIEW[b].x2, 320);
}

/* Each case starts from contents of exactly 100 x 100. */
TEST_F(SvaArea, ContentsSizeGrowsByEachElementsRule)
{
    // Static storage lets the capture-free lambdas in the table use these variables' addresses;
    // only the raster is captured by reference.
    static char puffer[] = "abc";
    static int index = 0;
    static double zahl = 1.5;
    RASTERDEF raster = {16, 8, 2, nullptr};
    struct Fall {
        const char *name;
        std::function<void(int)> add;
        int w, h;
    };
    // Text-like elements extend the size by a margin of 10 past their far edge: text at y 90
    // reaches 100 and changes nothing, while text at y 91 gives 101. Rectangles and action buttons
    // add no margin.
    const Fall FAELLE[] = {
        /* 7 characters of 7 pixels right-aligned at 200: x1 = 151. */
        {"right-aligned text", [](int a) { Add_Text_to_Scrollable_View_Area(a, 200, 50, "abcdefg", 4096, 0, 1); },
         210, 100},
        {"text at y 95", [](int a) { Add_Text_to_Scrollable_View_Area(a, 10, 95, "x", 4096, 0, 0); }, 100, 105},
        {"text at y 80", [](int a) { Add_Text_to_Scrollable_View_Area(a, 10, 80, "x", 4096, 0, 0); }, 100, 100},
        {"text at y 90", [](int a) { Add_Text_to_Scrollable_View_Area(a, 10, 90, "x", 4096, 0, 0); }, 100, 100},
        {"text at y 91", [](int a) { Add_Text_to_Scrollable_View_Area(a, 10, 91, "x", 4096, 0, 0); }, 100, 101},
        {"check button without label", [](int a) { Add_LBUT_to_Scrollable_View_Area(a, 95, 10, nullptr, 4096, 0, &index, nullptr); },
         105, 100},
        {"edit text", [](int a) { Add_EditText_to_Scrollable_View_Area(a, 90, 10, puffer, 0, 0, nullptr); }, 124, 100},
        {"float field", [](int a) { Add_Float_to_Scrollable_View_Area(a, 90, 10, &zahl, "%5.2f", 0, 0, nullptr); },
         140, 100},
        {"string list: 4 characters of font 0", [](int a) {
             // Four characters of font 0 at 8 pixels each: 90 + 32 + 10 = 132.
             Add_Stringlist_to_Scrollable_View_Area(a, 90, 10, nullptr, 4096, 4, 0, &index, nullptr);
         },
         132, 100},
        {"rotated 270", [](int a) { Add_Rotated_Text_to_Scrollable_View_Area(a, 95, 95, "abc", 4096, 0, 270); }, 105,
         95 + ZAMTextWidth(4096, "abc", 3) + 10},
        {"rotated 0", [](int a) { Add_Rotated_Text_to_Scrollable_View_Area(a, 95, 95, "abc", 4096, 0, 45); },
         95 + ZAMTextWidth(4096, "abc", 3) + 10, 105},
        {"line", [](int a) { Add_Line_to_Scrollable_View_Area(a, 150, 50, 20, 120, 0); }, 160, 130},
        {"raster 16 x 8", [&raster](int a) { Add_RasterDef_to_Scrollable_View_Area(a, 90, 95, &raster, 0); },
         115, 112},
        {"selectable area: x2 and y1", [](int a) {
             // Only x2 and y1 count: 120 + 10 = 130 wide and 95 + 10 = 105 high; y2 = 300 is not
             // used.
             Add_SingleSelectableArea_to_Scrollable_View_Area(a, 10, 95, 120, 300, 1, &index);
         },
         130, 105},
        {"rectangle: no margin", [](int a) { Add_Rectangle_to_Scrollable_View_Area(a, 10, 10, 120, 99, 0); }, 120, 100},
        {"action button: no margin", [](int a) {
             // No margin here: 90 + 20 = 110 wide and 90 + 15 = 105 high.
             Add_ActionButton_to_Scrollable_View_Area(a, 90, 90, 20, 15, "b.bmp", 0, 0, 0, nullptr, 1, &index, nullptr);
         },
         110, 105},
        {"symbol list", [](int a) {
             Add_Symbollist_to_Scrollable_View_Area(a, 50, 80, "s.bmp", 20, 5, 3, 0, &index, nullptr);
         },
         101, 101},
        {"symbol list below the margin", [](int a) {
             // The same list moved 10 pixels left and up stays inside the 100 x 100 of the
             // rectangle.
             Add_Symbollist_to_Scrollable_View_Area(a, 40, 70, "s.bmp", 20, 5, 3, 0, &index, nullptr);
         },
         100, 100},
        {"text box", [](int a) {
             Add_TextBox_to_Scrollable_View_Area(a, 10, 10, 97, 96, puffer, 3, 0, 15, 1, nullptr);
         },
         101, 100},
        {"control point", [](int a) { Add_ControllPoint_to_Scrollable_View_Area(a, 7); }, 100, 100},
    };
    // Each case gets a fresh area whose 100 x 100 rectangle sets the baseline, so the expected
    // size shows only the growth caused by the case's own element. The area is freed at the end so
    // the next case takes the same slot.
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        // The area's own 50 x 50 view plays no part in the contents size.
        int a = Add_Scrollable_View_Area(0, 0, 50, 50, 0, 0);
        Add_Rectangle_to_Scrollable_View_Area(a, 0, 0, 100, 100, 0);
        c.add(a);
        // Presetting -1 makes a call that never writes the outputs fail the check.
        int w = -1, h = -1;
        Inquire_Scrollable_View_Area_Contents_Size(a, &w, &h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        Free_Scrollable_View_Area(a);
    }
}

TEST_F(SvaArea, AddersStoreTheirFieldsAndStripFontFlags)
{
    int a = Add_Scrollable_View_Area(0, 0, 200, 200, 0, 0);
    // Right-aligned text is stored with x1 = 200 minus the text's width, and the 0x10000 flag is
    // stripped from the font and kept in x2 as 1.
    Add_Text_to_Scrollable_View_Area(a, 200, 50, "abcdefg", 4096 | 0x10000, 5, 1);
    Add_Text_to_Scrollable_View_Area(a, 0, 0, "s", 4096 | 0x10000 | 0x20000 | 0x40000, 5, 0);
    Add_Text_to_Scrollable_View_Area(a, 0, 0, "s", 4096 | 0x10000 | 0x40000, 5, 0);
    double d = 0;
    // The 0x1000 flag turns the float's font into font 0; 0x10000 still shows as x2 = 1.
    Add_Float_to_Scrollable_View_Area(a, 0, 0, &d, "%8.3f", 0x1000 | 0x10000 | 4096, 5, nullptr);
    int idx = 7;
    // Given an index of 7, the string list adder resets it to 0; its aux is the width of three
    // font-0 characters.
    Add_Stringlist_to_Scrollable_View_Area(a, 0, 0, nullptr, 4096, 3, 5, &idx, nullptr);
    Add_Rotated_Text_to_Scrollable_View_Area(a, 0, 0, "r", 4096, 0, 180);
    // The list is walked from head through next: the six adds give six elements in the order
    // added, and tail is the last.
    auto el = std::vector<const SCVIEW_ELEMENT *>();
    for (const SCVIEW_ELEMENT *e = SCVIEW[a].head; e; e = e->next)
        el.push_back(e);
    ASSERT_EQ(el.size(), 6u);
    EXPECT_EQ(el[0]->x1, 200 - ZAMTextWidth(4096, "abcdefg", 7));
    EXPECT_EQ(el[0]->font, 4096);
    EXPECT_EQ(el[0]->x2, 1);
    EXPECT_EQ(el[1]->x2, 2);   /* 0x20000 wins */
    EXPECT_EQ(el[2]->x2, 3);   /* 0x40000 wins over bold */
    EXPECT_EQ(el[3]->font, 0);
    EXPECT_EQ(el[3]->aux, 8);  /* "%8.3f" of 0.0 */
    EXPECT_EQ(el[3]->x2, 1);
    EXPECT_EQ(el[4]->aux, 24); /* 3 characters of font 0 */
    EXPECT_EQ(idx, 0);         /* outside 0..4 */
    EXPECT_EQ(el[5]->y2, 512);
    EXPECT_EQ(SCVIEW[a].tail, el[5]);
}

TEST_F(SvaArea, SettersActOnlyOnTheirLastElement)
{
    int a = Add_Scrollable_View_Area(0, 0, 200, 200, 0, 0);
    double d = 1;
    Add_Float_to_Scrollable_View_Area(a, 0, 0, &d, "%4.1f", 0, 0, nullptr);
    // Two police functions are offered: the one taking a double pointer lands in policeFloat of
    // the float, while the int one leaves police null on it.
    Add_PoliceFunc_to_last_Member_of_SVA(a, [](double *) { return 0; });
    Add_PoliceFunc_to_last_Member_of_SVA(a, [](int) { return 0; });
    // The substitute text is stored in text2. The picture-only setter, called while a float is
    // last, leaves the float's aux at 4, the width of "%4.1f" of 1.0.
    Set_InactivSubstituteText_to_last_Float_of_SVA(a, "n.b.");
    Set_WaterProofFlag_to_last_Picture_of_SVA(a);
    const SCVIEW_ELEMENT *f = SCVIEW[a].tail;
    EXPECT_NE(f->policeFloat, nullptr);
    EXPECT_EQ(f->police, nullptr);
    EXPECT_STREQ(f->text2, "n.b.");
    EXPECT_EQ(f->aux, 4);
    char buf[] = "0123456789";
    Add_EditText_to_Scrollable_View_Area(a, 0, 0, buf, 0, 0, nullptr);
    // The visible size of an edit text starts at the buffer's length, 10. Asking for 4 gives 4,
    // but asking for 40 gives back no more than 10.
    Reduce_VisibleSize_to_Last_EditText_of_SVA(a, 4);
    EXPECT_EQ(SCVIEW[a].tail->y2, 4);
    Reduce_VisibleSize_to_Last_EditText_of_SVA(a, 40);
    EXPECT_EQ(SCVIEW[a].tail->y2, 10);
    int t = 0;
    Add_SingleSelectableArea_to_Scrollable_View_Area(a, 0, 0, 10, 10, 3, &t);
    // The mouse layout goes into aux; the info text call sets text, aux2 and colour on the same
    // selectable area.
    Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(a, 18);
    Add_InfoText_to_last_SingleSelectableArea_of_SVA(a, "Hilfe", 4096 | 0x10000, 9, 1);
    const SCVIEW_ELEMENT *s = SCVIEW[a].tail;
    EXPECT_EQ(s->aux, 18);
    EXPECT_STREQ(s->text, "Hilfe");
    EXPECT_EQ(s->aux2, 17);
    EXPECT_EQ(s->colour, 9);
    Add_Picture_to_Scrollable_View_Area(a, "p.bmp", 0, 0, 5, 5, 0);
    // Now a picture is last, so the waterproof setter marks it with aux = 1.
    Set_WaterProofFlag_to_last_Picture_of_SVA(a);
    EXPECT_EQ(SCVIEW[a].tail->aux, 1);
    /* The owned texts are copies: freeing the area frees them. */
    Free_Scrollable_View_Area(a);
    EXPECT_EQ(ZAMCheckAlloc(), 0);
}

TEST_F(SvaArea, ControlPointsCutTheListBack)
{
    int a = Add_Scrollable_View_Area(0, 0, 200, 200, 0, 0);
    // The list becomes control point 1, "a", control point 2, "b", "c": five elements.
    Add_ControllPoint_to_Scrollable_View_Area(a, 1);
    Add_Text_to_Scrollable_View_Area(a, 0, 10, "a", 4096, 0, 0);
    Add_ControllPoint_to_Scrollable_View_Area(a, 2);
    Add_Text_to_Scrollable_View_Area(a, 0, 20, "b", 4096, 0, 0);
    Add_Text_to_Scrollable_View_Area(a, 0, 30, "c", 4096, 0, 0);
    // Restoring an id that was never added leaves all five elements.
    Restore_ControllPoint_of_Scrollable_View_Area(a, 9);
    EXPECT_EQ(Anzahl(a), 5);
    // Restoring point 2 removes the point itself and everything after it, leaving point 1 and "a";
    // later adds append after "a".
    Restore_ControllPoint_of_Scrollable_View_Area(a, 2);
    EXPECT_EQ(Anzahl(a), 2);
    EXPECT_STREQ(SCVIEW[a].tail->text, "a");
    Add_Text_to_Scrollable_View_Area(a, 0, 40, "d", 4096, 0, 0);
    EXPECT_EQ(Anzahl(a), 3);
    EXPECT_STREQ(SCVIEW[a].tail->text, "d");
    // Restoring point 1 empties the list completely, tail included, so the next add becomes both
    // head and tail.
    Restore_ControllPoint_of_Scrollable_View_Area(a, 1);
    EXPECT_EQ(Anzahl(a), 0);
    EXPECT_EQ(SCVIEW[a].tail, nullptr);
    Add_Text_to_Scrollable_View_Area(a, 0, 40, "e", 4096, 0, 0);
    EXPECT_EQ(SCVIEW[a].head, SCVIEW[a].tail);
}

TEST_F(SvaArea, SlidersByFractionAndBySteps)
{
    Blatt();
    int a = Add_Scrollable_View_Area(0, 0, 117, 117, 0, 1);   /* 100 x 117 visible */
    int b = Add_Scrollable_View_Area(0, 0, 117, 117, 1, 0);   /* 117 x 100 visible */
    for (int i : {a, b})
        Add_Rectangle_to_Scrollable_View_Area(i, 0, 0, 400, 300, 0);

    // A fraction of -1 changes nothing on that axis. The vertical fraction 0.5 scales the
    // scrollable range: (300 - 117) * 0.5 = 91.5, stored as 91.
    Set_Scrollable_View_Area_Sliders(a, -1, 0.5);
    EXPECT_EQ(SCVIEW[a].ox, 0);
    EXPECT_EQ(SCVIEW[a].oy, 91);   /* (300 - 117) / 2, truncated */
    Set_Scrollable_View_Area_Sliders(b, -1, 0.5);
    EXPECT_EQ(SCVIEW[b].oy, 0);    /* no vertical slider */
    Set_Scrollable_View_Area_Sliders(a, 0.5, 7.0);
    EXPECT_EQ(SCVIEW[a].ox, 0);    /* no horizontal slider */
    EXPECT_EQ(SCVIEW[a].oy, 183);  /* fraction above 1 counts as 1 */
    double fx = -1, fy = -1;
    // Read back, the fractions are origin over range: 0 / 0 horizontally counts as 0.0, and 183 /
    // 183 is 1.0.
    Get_Scrollable_View_Area_Sliders(a, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 0.0);
    EXPECT_DOUBLE_EQ(fy, 1.0);

    /* Steps are cut to what can be scrolled; the host's origin comes first. */
    Refresh_Scrollable_View_Area(a);
    // Setting the host's origin to 150 directly shows that the step starts from the host's value,
    // not from oy: 150 + 50 = 200 is cut to the maximum 183, so the step actually made is 33.
    Set_Scrollable_Area_PS(SCVIEW[a].handle, 0, 150);
    int dx = 30, dy = 50;
    Set_Scrollable_View_Area_Sliders_Incremental(a, &dx, &dy);
    EXPECT_EQ(SCVIEW[a].oy, 183);
    EXPECT_EQ(dy, 33);
    EXPECT_EQ(dx, 30);   /* no horizontal slider: the step stays */
    EXPECT_EQ(SCVIEW[a].ox, 0);
    dy = -500;
    // A null horizontal step is accepted; -500 from 150 is cut at 0, reporting -150.
    Set_Scrollable_View_Area_Sliders_Incremental(a, nullptr, &dy);
    EXPECT_EQ(SCVIEW[a].oy, 0);
    EXPECT_EQ(dy, -150);   /* the host still stood at 150 */

    /* Contents smaller than the view: nothing to scroll. */
    int c = Add_Scrollable_View_Area(0, 0, 300, 300, 1, 1);
    Set_Scrollable_View_Area_Sliders(c, 1, 1);
    Get_Scrollable_View_Area_Sliders(c, &fx, &fy);
    EXPECT_EQ(SCVIEW[c].ox, 0);
    EXPECT_DOUBLE_EQ(fy, 0.0);
}

TEST_F(SvaArea, RefreshSetsSliderActivityAndDrawsThroughTheCallback)
{
    Blatt();
    // With both sliders, 267 - 17 - 50 = 200 pixels remain visible each way.
    int a = Add_Scrollable_View_Area(50, 50, 267, 267, 1, 1);   /* 200 x 200 */
    Add_Rectangle_to_Scrollable_View_Area(a, 0, 0, 150, 500, 12);
    Activate_Prop_Sheet();
    SCVIEW[a].oy = 80;
    LogStart();
    Refresh_Scrollable_View_Area(a);
    // Refresh hands the host the contents size 150 x 500; only the vertical slider is enabled (1),
    // since 500 exceeds 200 while 150 does not (-1).
    EXPECT_EQ(LogAnzahl("Resize_Origin_of_Scrollable_Area_PS " + std::to_string(SCVIEW[a].handle) + " 150 500"), 1);
    EXPECT_EQ(LogAnzahl("Change_Activity_PS " + std::to_string(SCVIEW[a].vslider) + " 1"), 1);
    EXPECT_EQ(LogAnzahl("Change_Activity_PS " + std::to_string(SCVIEW[a].hslider) + " -1"), 1);
    int ox = -1, oy = -1;
    Inquire_Scrollable_View_Area_Sliders(a, &ox, &oy);
    EXPECT_EQ(oy, 80);
    /* The rectangle is drawn scrolled by 80. */
    EXPECT_EQ(ZAMScreenColor(60, 60), 12);
    // With oy = 80, contents rows 80..279 fill screen rows 50..249, all inside the rectangle;
    // screen x 210 is contents x 160, right of its 150, so it shows the background.
    EXPECT_EQ(ZAMScreenColor(60, 249), 12);
    EXPECT_EQ(ZAMScreenColor(210, 60), SCVIEW[a].bgcolor);
}

TEST_F(SvaArea, PreparedSlotNeverReachesTheHost)
{
    Blatt();
    int a = Prepare_Scrollable_View_Area();
    ASSERT_GE(a, 0);
    EXPECT_EQ(SCVIEW[a].handle, SCVIEW_PREPARED);
    EXPECT_EQ(SCVIEW[a].activ, 0);
    Add_Rectangle_to_Scrollable_View_Area(a, 0, 0, 500, 500, 12);
    LogStart();
    // Every call on a prepared slot is kept from the host, so nothing is logged, yet frameflag and
    // x2 still take their new values.
    Refresh_Scrollable_View_Area(a);
    Resize_Scrollable_View_Area(a, 0, 0, 100, 100);
    Set_Scrollable_View_Area_FrameFlag(a, 0);
    Set_ActivState_of_Scrollable_View_Area(a, 1);
    Move_ViewPort_of_Scrollable_View_Area(a, 300, 300, 400, 400);
    Clear_Scrollable_View_Area(a);
    EXPECT_TRUE(LogZeilen().empty());
    EXPECT_EQ(SCVIEW[a].frameflag, 0);
    EXPECT_EQ(SCVIEW[a].x2, 100);
    // Resetting activ to 0 lets the check below show that Show sets it to 1.
    Set_ActivState_of_Scrollable_View_Area(a, 0);

    /* Show only a prepared slot; it then behaves as added. */
    Add_Text_to_Scrollable_View_Area(a, 10, 20, "vorher", 4096, 0, 0);
    // Show places a prepared slot on the host, keeping elements added before: x2 = 220 - 17 = 203
    // with the vertical slider. A second Show on a shown slot keeps its handle.
    Show_Scrollable_View_Area(a, 20, 30, 220, 230, 0, 1);
    EXPECT_NE(SCVIEW[a].handle, SCVIEW_PREPARED);
    EXPECT_EQ(SCVIEW[a].x2, 203);
    EXPECT_EQ(SCVIEW[a].activ, 1);
    EXPECT_GT(SCVIEW[a].vslider, 0);
    EXPECT_EQ(Anzahl(a), 1);
    int h = SCVIEW[a].handle;
    Show_Scrollable_View_Area(a, 0, 0, 10, 10, 0, 0);
    EXPECT_EQ(SCVIEW[a].handle, h);
}

TEST_F(SvaArea, ClearKeepsOrTakesTheOrigin)
{
    Blatt();
    int a = Add_Scrollable_View_Area(0, 0, 100, 100, 0, 1);
    Add_Rectangle_to_Scrollable_View_Area(a, 0, 0, 50, 400, 0);
    Refresh_Scrollable_View_Area(a);
    Set_Scrollable_Area_PS(SCVIEW[a].handle, 0, 120);
    SCVIEW[a].oy = 30;
    // While inactive, Clear keeps oy (30) and empties the list and height; once active, it takes
    // the host's origin, 120.
    Set_ActivState_of_Scrollable_View_Area(a, 0);
    Clear_Scrollable_View_Area(a);
    EXPECT_EQ(SCVIEW[a].oy, 30);
    EXPECT_EQ(SCVIEW[a].height, 0);
    EXPECT_EQ(SCVIEW[a].head, nullptr);
    Set_ActivState_of_Scrollable_View_Area(a, 1);
    Clear_Scrollable_View_Area(a);
    EXPECT_EQ(SCVIEW[a].oy, 120);
}

TEST_F(SvaArea, ViewPortMoves)
{
    Blatt();
    int a = Add_Scrollable_View_Area(0, 0, 117, 117, 1, 1);   /* 100 x 100 visible */
    Add_Rectangle_to_Scrollable_View_Area(a, 0, 0, 400, 400, 0);
    Activate_Prop_Sheet();
    Refresh_Scrollable_View_Area(a);

    /* Fully visible: no host call at all. */
    LogStart();
    // A rectangle already fully in view causes no host call.
    Move_ViewPort_of_Scrollable_View_Area(a, 10, 10, 50, 50);
    EXPECT_TRUE(LogZeilen().empty());

    /* Down to a narrow rectangle: its bottom right comes to the corner, in
    ** 10 steps of 30 ms. */
    long t0 = ZAMClock();
    // The bottom right corner of the target is brought to the view's corner: ox = 230 - 100 = 130
    // and oy = 280 - 100 = 180, reached in 10 host steps that advance ZAMClock by 30 each.
    Move_ViewPort_of_Scrollable_View_Area(a, 200, 250, 230, 280);
    EXPECT_EQ(SCVIEW[a].ox, 130);
    EXPECT_EQ(SCVIEW[a].oy, 180);
    EXPECT_EQ(LogAnzahl("Set_Scrollable_Area_PS "), 10);
    EXPECT_EQ(ZAMClock() - t0, 300);

    /* Up and left: the top-left corner comes into view. */
    Move_ViewPort_of_Scrollable_View_Area(a, 20, 30, 400, 60);
    EXPECT_EQ(SCVIEW[a].ox, 20);
    EXPECT_EQ(SCVIEW[a].oy, 30);

    /* Beyond the contents: cut to what can be scrolled. */
    Move_ViewPort_of_Scrollable_View_Area(a, 390, 390, 900, 900);
    EXPECT_EQ(SCVIEW[a].ox, 300);
    EXPECT_EQ(SCVIEW[a].oy, 300);
}

TEST_F(SvaArea, ViewPortMoveInSmallContentsKeepsTheOriginAtZero)
{
    Blatt();
    // A view of 200 x 200 around contents of 150 x 120 leaves a scrollable range of 0, so the only
    // reachable origin is 0.
    int a = Add_Scrollable_View_Area(0, 0, 217, 217, 1, 1);   /* 200 x 200 visible */
    Add_Rectangle_to_Scrollable_View_Area(a, 0, 0, 150, 120, 0);
    Activate_Prop_Sheet();
    Refresh_Scrollable_View_Area(a);
    /* An origin left by earlier, larger contents; the rectangle's top lies
    ** above it. No step may hand the host a negative origin. */
    SCVIEW[a].ox = 5;
    SCVIEW[a].oy = 10;
    LogStart();
    Move_ViewPort_of_Scrollable_View_Area(a, 100, 5, 140, 110);
    EXPECT_EQ(LogAnzahl("Set_Scrollable_Area_PS "), 10);
    for (const std::string &z : LogZeilen()) {
        // The 23 characters compared are "Set_Scrollable_Area_PS " with its trailing blank, so
        // only position-setting calls are checked for a minus sign.
        if (z.compare(0, 23, "Set_Scrollable_Area_PS ") == 0) {
            EXPECT_EQ(z.find('-'), std::string::npos) << z;
        }
    }
    EXPECT_EQ(SCVIEW[a].ox, 0);
    EXPECT_EQ(SCVIEW[a].oy, 0);
}

TEST_F(SvaArea, PositionSizeAndResizeFollowTheSheet)
{
    Blatt();
    int a = Add_Scrollable_View_Area(40, 50, 240, 150, 0, 0);
    Activate_Prop_Sheet();
    int x = 0, y = 0, w = 0, h = 0;
    Inquire_Scrollable_View_Area_Position(a, &x, &y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 50);
    Inquire_Scrollable_View_Area_Size(a, &w, &h);
    // With no sliders, the size is the given rectangle: 240 - 40 = 200 and 150 - 50 = 100.
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    // Resizing updates both the stored x2 and the host's sheet member rectangle.
    Resize_Scrollable_View_Area(a, 60, 70, 300, 200);
    EXPECT_EQ(SCVIEW[a].x2, 300);
    int x1, y1, x2, y2;
    ASSERT_EQ(ZAMSheetMemberRect(SCVIEW[a].handle, &x1, &y1, &x2, &y2), 1);
    EXPECT_EQ(x1, 60);
    EXPECT_EQ(y2, 200);
    // Get_TextLength_N measures only the first n characters, in font 4096, and gives 0 for n = 0.
    EXPECT_EQ(Get_TextLength_N("abcdef", 3), ZAMTextWidth(4096, "abc", 3));
    EXPECT_EQ(Get_TextLength_N("abc", 0), 0);
}

TEST_F(SvaArea, ShortKeySettingsAreReadOnceFromTheUserStrings)
{
    setenv("ZAM_USER_UseSheetBreakShortKey", "1", 1);
    setenv("ZAM_USER_UseSheetOkShortKey", "x", 1);
    setenv("ZAM_USER_UseSheetHelpShortKey", "2", 1);
    // The variables exist only around this add, so the expected values must have been read there:
    // "1" gives 1, the non-numeric "x" gives 0, and the unset jump key stays 0.
    int a = Add_Scrollable_View_Area(0, 0, 10, 10, 0, 0);
    unsetenv("ZAM_USER_UseSheetBreakShortKey");
    unsetenv("ZAM_USER_UseSheetOkShortKey");
    unsetenv("ZAM_USER_UseSheetHelpShortKey");
    EXPECT_EQ(USE_BREAK_SHORTKEY, 1);
    EXPECT_EQ(USE_OK_SHORTKEY, 0);
    EXPECT_EQ(USE_HELP_SHORTKEY, 2);
    EXPECT_EQ(USE_JUMP_SHORTKEY, 0);
    // With the variables gone, a second add still leaves the values as first read.
    Add_Scrollable_View_Area(0, 0, 10, 10, 0, 0);
    EXPECT_EQ(USE_BREAK_SHORTKEY, 1);
    Free_Scrollable_View_Area(a);
}

} // namespace
