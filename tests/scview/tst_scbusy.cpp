/* tst_scbusy.cpp -- busy animation in its worker thread, progress bars, stop
** watch, sand clock, zooming rectangle and rubber band on the scripted host.
*/
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "basis_test.h"
#include "bildschirm_test.h"
#include "bitmap_test.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scbusy.h"
#include "temp_ordner.h"

namespace {

class BusyTest : public BasisTest {
protected:
    TempOrdner bilder;

    void SetUp() override
    {
        BasisTest::SetUp();
        ZAMSetBitmapFolder(bilder.pfad().c_str());
        /* A background with a pattern, so that a wrong restore shows. */
        for (int y = 0; y < 400; y += 7) {
            pxFgc((y / 7) % 200 + 16);
            pxRect(0, y, 600, y + 6);
        }
    }
    void TearDown() override { ZAMSetBitmapFolder(nullptr); }

    /* The twelve frames of the strip: frame k is one colour, its border
    ** (the strip's grid) another. */
    void animationsBild()
    {
        ASSERT_TRUE(BmpSchreiben(bilder.datei("Anima2.bmp"), 1 + 85 * 12, 86, [](int x, int y) {
            if (x % 85 == 0 || y == 0 || y == 85)
                return 0x000000;
            return 0x102030 * (x / 85 + 1);
        }));
    }

};

TEST_F(BusyTest, StopJoinsTheWorkerAndRestoresTheSquare)
{
    animationsBild();
    const std::vector<int> a = ausschnitt(100, 100, 183, 183);
    const std::vector<int> b = ausschnitt(300, 200, 383, 283);
    Stop_BusyAnimation(); /* none runs: returns at once */

    ASSERT_EQ(Start_BusyAnimation(100, 100), 0);
    EXPECT_EQ(BUSY_ANIMATION_FLAG, 1);
    ASSERT_TRUE(neuesBusyBild(100, 100, a));
    /* The frame comes from the strip, one pixel inside the grid. */
    const int c = ZAMScreenPixel(120, 120);
    EXPECT_TRUE(c % 0x102030 == 0 && c / 0x102030 >= 1 && c / 0x102030 <= 12) << std::hex << c;

    /* A second start moves the animation: the first worker has ended and
    ** put its square back before the new one begins. */
    ASSERT_EQ(Start_BusyAnimation(300, 200), 0);
    EXPECT_EQ(ausschnitt(100, 100, 183, 183), a);
    ASSERT_TRUE(neuesBusyBild(300, 200, b));
    Stop_BusyAnimation();
    EXPECT_EQ(BUSY_ANIMATION_FLAG, 0);
    EXPECT_EQ(ausschnitt(300, 200, 383, 283), b);
    EXPECT_EQ(ausschnitt(100, 100, 183, 183), a);
}

TEST_F(BusyTest, NegativePositionCentresThePicture)
{
    ASSERT_EQ(Start_BusyAnimation(-1, 100), 0);
    EXPECT_EQ(BUSY_ANIMATION_XA, NPIXEL_X / 2 - 41);
    EXPECT_EQ(BUSY_ANIMATION_YA, NPIXEL_Y / 2 - 41);
    Stop_BusyAnimation();
    ASSERT_EQ(Start_BusyAnimation(50, -3), 0);
    EXPECT_EQ(BUSY_ANIMATION_XA, NPIXEL_X / 2 - 41);
    Stop_BusyAnimation();
}

/* ---- Progress bars ---------------------------------------------------- */

TEST_F(BusyTest, SixBarsAtMostAndSlotsAreReused)
{
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(Initialize_BusyEye(10, 20 + 20 * i, 100, 0), i);
    const std::vector<int> vorher = ausschnitt(0, 300, 200, 340);
    EXPECT_EQ(Initialize_BusyEye(10, 310, 100, 0), -1);
    EXPECT_EQ(ausschnitt(0, 300, 200, 340), vorher);
    Exit_BusyEye(2);
    EXPECT_EQ(Initialize_BusyEye(10, 310, 100, 0), 2);
    /* Invalid and free slots are ignored. */
    Exit_BusyEye(6);
    Exit_BusyEye(-1);
    Refresh_BusyEye(7, 0.5);
}

TEST_F(BusyTest, BarFillsShrinksAndMarksItsEnd)
{
    const int x = 50, y = 60, w = 100;
    const int hell = Nearest_Color_Index(235, 245, 225);
    const int blau1 = Nearest_Color_Index(32, 96, 192);
    const int blau5 = Nearest_Color_Index(32, 64, 128);
    const int schwarz = Nearest_Color_Index(0, 0, 0);
    int s = Initialize_BusyEye(x, y, w, 0);
    ASSERT_EQ(s, 0);
    EXPECT_EQ(ZAMScreenColor(x + 50, y + 3), hell);
    EXPECT_EQ(ZAMScreenColor(x - 1, y + 3), schwarz);     /* sunken frame */

    Refresh_BusyEye(s, 0.8);
    EXPECT_EQ(ZAMScreenColor(x + 10, y), blau1);
    EXPECT_EQ(ZAMScreenColor(x + 10, y + 7), blau5);
    EXPECT_EQ(ZAMScreenColor(x + 80, y + 3), schwarz);    /* end mark */
    EXPECT_EQ(ZAMScreenColor(x + 81, y + 3), hell);

    Refresh_BusyEye(s, 0.3); /* shrinks: the mark moves to the new end */
    EXPECT_EQ(ZAMScreenColor(x + 30, y + 3), schwarz);
    EXPECT_EQ(ZAMScreenColor(x + 31, y + 3), hell);
    EXPECT_EQ(ZAMScreenColor(x + 80, y + 3), hell);
    EXPECT_EQ(ZAMScreenColor(x + 29, y), blau1);

    Refresh_BusyEye(s, 7.0); /* above 1: full */
    EXPECT_EQ(ZAMScreenColor(x + w, y + 3), schwarz);
    EXPECT_EQ(ZAMScreenColor(x + w - 1, y), blau1);
    Refresh_BusyEye(s, -2.0); /* below 0: empty */
    EXPECT_EQ(ZAMScreenColor(x + 1, y + 3), hell);
    EXPECT_EQ(ZAMScreenColor(x, y + 3), schwarz);

    Exit_BusyEye(s); /* without save: cleared to the sheet background */
    EXPECT_EQ(ZAMScreenColor(x + 50, y + 3), GetZAMColor(-1));
    EXPECT_EQ(ZAMScreenColor(x - 1, y - 1), GetZAMColor(-1));
}

TEST_F(BusyTest, SameFractionTwiceNeitherDrawsNorWaits)
{
    int s = Initialize_BusyEye(50, 60, 100, 0);
    Set_WaitState_of_BusyEye(s, 1.0);
    long t0 = ZAMClock();
    Refresh_BusyEye(s, 0.5);
    EXPECT_EQ(ZAMClock() - t0, 1000); /* the wait is on the host clock */
    const std::vector<int> vorher = ausschnitt(40, 50, 170, 80);
    Refresh_BusyEye(s, 0.5);
    Refresh_BusyEye(s, 0.505); /* the same length in pixels */
    EXPECT_EQ(ZAMClock() - t0, 1000);
    EXPECT_EQ(ausschnitt(40, 50, 170, 80), vorher);
}

TEST_F(BusyTest, SavedBarPutsTheBackgroundBack)
{
    const std::vector<int> vorher = ausschnitt(30, 40, 200, 110);
    int s = Initialize_BusyEye(50, 60, 100, 1);
    Refresh_BusyEye(s, 0.6);
    EXPECT_NE(ausschnitt(30, 40, 200, 110), vorher);
    Exit_BusyEye(s);
    EXPECT_EQ(ausschnitt(30, 40, 200, 110), vorher);
}

TEST_F(BusyTest, SaveShowFrameClearsAndRestores)
{
    const std::vector<int> vorher = ausschnitt(10, 10, 90, 50);
    Save_Show_Frame(20, 20, 80, 40);
    EXPECT_EQ(ZAMScreenColor(50, 30), GetZAMColor(-1));
    Restore_Show_Frame();
    EXPECT_EQ(ausschnitt(10, 10, 90, 50), vorher);
}

/* ---- Stop watch and sand clock ---------------------------------------- */

TEST_F(BusyTest, StopWatchRunsOnTheHostClock)
{
    Init_Stop_Watch(2.0);
    EXPECT_EQ(Expired_Stop_Watch(), 0);
    ZAMSleep(1999);
    EXPECT_EQ(Expired_Stop_Watch(), 0);
    ZAMSleep(1);
    EXPECT_EQ(Expired_Stop_Watch(), 1);

    Init_Stop_Watch(5.0);
    Init_SandClockAnimation(400, 100, 3); /* moves the end time to now */
    EXPECT_EQ(Expired_Stop_Watch(), 1);
}

TEST_F(BusyTest, SandClockShowsTwelveFramesEveryFiftyMilliseconds)
{
    /* Frame k of the strip is 31 pixels wide and coloured by k. */
    ASSERT_TRUE(BmpSchreiben(bilder.datei("animsandclock.bmp"), 31 * 12, 62,
                             [](int x, int) { return 0x0A0B0C * (x / 31 + 1); }));
    Init_SandClockAnimation(400, 100, 3);
    auto bild = [] { return ZAMScreenPixel(410, 120) / 0x0A0B0C - 1; };
    Refresh_SandClockAnimation();
    EXPECT_EQ(bild(), 0);
    Refresh_SandClockAnimation(); /* not yet due */
    EXPECT_EQ(bild(), 0);
    ZAMSleep(49);
    Refresh_SandClockAnimation();
    EXPECT_EQ(bild(), 0);
    ZAMSleep(11);
    for (int k = 1; k <= 12; k++) { /* every 60 ms: due each time */
        Refresh_SandClockAnimation();
        EXPECT_EQ(bild(), k % 12) << k;
        ZAMSleep(40);
        Refresh_SandClockAnimation(); /* 40 ms after the last: not yet */
        EXPECT_EQ(bild(), k % 12) << k;
        ZAMSleep(20);
    }
}

/* ---- Zoom and rubber band --------------------------------------------- */

TEST_F(BusyTest, ZoomOptionsAndTheScreenAfterwards)
{
    struct Fall {
        int steps, delay;
        long dauer; /* (steps + 1) frames of delay ms each */
    };
    const Fall FAELLE[] = {{-5, 99, 11 * 15}, {3, 7, 4 * 7}, {0, 20, 20}};
    const std::vector<int> vorher = ausschnitt(0, 0, 600, 400);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.steps);
        Set_Animate_2Rectangles_Options(f.steps, f.delay);
        long t0 = ZAMClock();
        pxFgc(5);
        Animate_2Rectangles(10, 10, 40, 30, 200, 150, 500, 380);
        EXPECT_EQ(ZAMClock() - t0, f.dauer);
        EXPECT_EQ(pxQFgc(), 5);
        EXPECT_EQ(ausschnitt(0, 0, 600, 400), vorher); /* every frame erased */
    }
}

TEST_F(BusyTest, RubberBandFollowsTheHeldButton)
{
    const std::vector<int> vorher = ausschnitt(0, 0, 600, 400);
    /* Button already up: drawn and erased once, x2 and y2 untouched. */
    ZAMScriptMove(200, 150);
    int x2 = 7, y2 = 8;
    Gum_Rectangle(100, 100, &x2, &y2);
    EXPECT_EQ(x2, 7);
    EXPECT_EQ(y2, 8);
    EXPECT_EQ(ausschnitt(0, 0, 600, 400), vorher);

    ZAMScriptEvent(ZAM_EV_DRUECKEN, 200, 150, 1);
    ZAMScriptMove(250, 180);
    ZAMScriptMove(250, 180);
    ZAMScriptEvent(ZAM_EV_LOSLASSEN, 260, 190, 1);
    ZAMScriptMove(500, 500); /* after the release: not read */
    Gum_Rectangle(100, 100, &x2, &y2);
    EXPECT_EQ(x2, 260);
    EXPECT_EQ(y2, 190);
    EXPECT_EQ(ZAMScriptPending(), 1);
    EXPECT_EQ(ausschnitt(0, 0, 600, 400), vorher);
}

} // namespace
