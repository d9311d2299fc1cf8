/* tst_va_dienste.cpp -- the property-sheet service stand-ins: the register
** sheet run, colour lightness and the busy flag.
*/
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis_test.h"
#include "rivivizave.h"
#include "bewehrung.h"
#include "psmenue.h"
#include "scview_elemente.h"
#include "scbusy.h"
#include "va_dienste.h"

namespace {

using VaDienste = BasisTest;

// Areas are handed out as consecutive indices from 0 while free ones remain. The call after the
// last returns -1, so this only passes if no area is taken when the test starts.
TEST_F(VaDienste, AreasRunOutAfterTwenty)
{
    for (int i = 0; i < SCVIEW_NAREA; i++)
        EXPECT_EQ(Add_Scrollable_View_Area(0, 0, 1, 1, 0, 0), i);
    EXPECT_EQ(Add_Scrollable_View_Area(0, 0, 1, 1, 0, 0), -1);
}

// Set by the refresh callback so the test can find out which area the sheet gave the register.
int s_refreshArea = -1;
std::vector<std::string> s_refreshTexte;
// The refresh callback copies the texts the area holds right after its own VA_Text. This shows the
// text was added to the area being refreshed.
int fuelle(int area)
{
    s_refreshArea = area;
    VA_Text(15, 20, "Inhalt", nullptr);
    for (const SCVIEW_ELEMENT *e : SvaElemente(area))
        s_refreshTexte.push_back(e->text);
    return 40;
}

TEST_F(VaDienste, RegisterSheetFillsEachRegisterOnceAndIsCancelled)
{
    VA_PS ps;
    VA_REG reg[2];
    InitVA_PS(&ps);
    EXPECT_EQ(ps.hoehe, 150);
    EXPECT_EQ(ps.breite, 200);
    InitVA_REG(2, reg);
    EXPECT_EQ(reg[1].aktiv, 1);
    EXPECT_EQ(reg[1].refresh, nullptr);
    reg[0].refresh = fuelle;
    s_refreshTexte.clear();
    // Without scripted input the sheet ends cancelled and returns 0. The callback still ran once,
    // for the register it showed.
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 2, reg), 0);
    ASSERT_GE(s_refreshArea, 0);
    EXPECT_EQ(s_refreshTexte, std::vector<std::string>{"Inhalt"});
    EXPECT_EQ(SvaElemente(s_refreshArea).size(), 1u);
    /* The next sheet releases the areas of the last one. */
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 0, reg), 0);
    EXPECT_EQ(SCVIEW[s_refreshArea].handle, -1);
}

TEST_F(VaDienste, FarbHelligkeit)
{
    int grau = Nearest_RGB_Color(128, 128, 128);
    // The grey and red cases match moving each channel that percentage of its distance to 255: 128
    // + 0.5 * 127 = 191.5 gives 192, and 0.4 * 255 = 102. Black is expected back unchanged at 80
    // %, and 0 % changes nothing.
    EXPECT_EQ(FarbHelligkeit(grau, 50.0), Nearest_RGB_Color(192, 192, 192));
    EXPECT_EQ(FarbHelligkeit(BLACK_CI, 80.0), BLACK_CI);
    EXPECT_EQ(FarbHelligkeit(Nearest_RGB_Color(255, 0, 0), 40.0), Nearest_RGB_Color(255, 102, 102));
    EXPECT_EQ(FarbHelligkeit(grau, 0.0), grau);
}

TEST_F(VaDienste, BusyAnimationFlagAndBarTable)
{
    // Stopping first gives a flag of 0 whatever an earlier test left behind.
    Stop_BusyAnimation();
    EXPECT_EQ(BUSY_ANIMATION_FLAG, 0);
    EXPECT_EQ(Start_BusyAnimation(-1, 100), 0);
    EXPECT_EQ(BUSY_ANIMATION_FLAG, 1);
    Stop_BusyAnimation();
    EXPECT_EQ(BUSY_ANIMATION_FLAG, 0);
    EXPECT_DOUBLE_EQ(DSTABSTAHL[0], 0.006);
    EXPECT_DOUBLE_EQ(DSTABSTAHL[9], 0.032);
}

} // namespace
