/* tst_va_register.cpp -- register property-sheet dialogs on the scripted
** host: building the sheet, the event cycle, confirm and cancel with their
** callbacks, nesting, and the older dialog.
*/
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis_test.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "va_dialog.h"
#include "va_register.h"
#include "va_text.h"
#include "va_wert.h"

namespace {

/* What the callbacks saw, reset per test. */
struct Protokoll {
    std::vector<std::string> ereignisse;
    // Call counts per page callback: index 0 for seiteWerte, 1 for seiteZwei, 2 for seiteDrei.
    int refreshs[8] = {};
    int letzteArea = -1;
};
// A global, because the page callbacks are plain functions with no context pointer. SetUp resets
// it for each test.
Protokoll P;

double s_dicke = 0.0025;   /* m, edited in mm */
int s_anzahl = 3;

void seiteWerte(int area, int)
{
    P.refreshs[0]++;
    P.letzteArea = area;
    VA_Text(10, 20, "Dicke", nullptr);
    VA_FloatF(80, 20, &s_dicke, 1000, 8, 2, nullptr);
    VA_Int(80, 45, &s_anzahl, 4, nullptr);
}

void seiteZwei(int area, int)
{
    P.refreshs[1]++;
    P.letzteArea = area;
    VA_Text(10, 20, "Seite zwei", nullptr);
}

// Registers 2 and 3 both use this callback, so refreshs[2] counts the pages of both.
void seiteDrei(int area, int)
{
    P.refreshs[2]++;
    P.letzteArea = area;
    VA_Text(10, 20, "Seite drei", nullptr);
}

class VaRegister : public BasisTest {
protected:
    VA_PS ps;
    VA_REG reg[4];

    // Screen, script, log and the edited globals are all reset, so no test sees input, sheets or
    // values left by another.
    void SetUp() override
    {
        BasisTest::SetUp();
        ZAMScreenClear();
        ZAMScriptClear();
        P = Protokoll();
        s_dicke = 0.0025;
        s_anzahl = 3;
        InitVA_PS(&ps);
        InitVA_REG(4, reg);
        reg[0].refresh = seiteWerte;
        reg[1].refresh = seiteZwei;
        reg[2].refresh = seiteDrei;
        reg[3].refresh = seiteDrei;
        snprintf(reg[0].name, sizeof reg[0].name, "Werte");
        snprintf(reg[1].name, sizeof reg[1].name, "Zwei");
        snprintf(reg[2].name, sizeof reg[2].name, "Drei");
        snprintf(reg[3].name, sizeof reg[3].name, "Vier");
    }

    // Closes any sheet a failed test left open, so the next test starts with none.
    void TearDown() override
    {
        while (ZAMSheetCount() > 0)
            Undefine_Prop_Sheet();
    }
};

/* ---- Defaults -------------------------------------------------------------- */

TEST_F(VaRegister, Vorgaben)
{
    EXPECT_EQ(ps.mode, 0);
    EXPECT_EQ(ps.memberreserve, 40);
    EXPECT_EQ(ps.height, 150);
    EXPECT_EQ(ps.width, 200);
    // Only the sum of the four margins is fixed by the defaults.
    EXPECT_EQ(ps.topmargin + ps.bottommargin + ps.leftmargin + ps.rightmargin, 32);
    EXPECT_EQ(ps.lastregister, -1);
    EXPECT_EQ(ps.forcedevent, -1);
    InitVA_REG(4, reg);
    EXPECT_EQ(reg[3].activity, 1);
    EXPECT_EQ(reg[3].labelcolour, -9);
    EXPECT_EQ(reg[3].inactivecolour, -6);
    EXPECT_EQ(reg[3].areax, -1);
    EXPECT_EQ(reg[3].hpos, -1);
    EXPECT_EQ(reg[3].tablex, 30);
    EXPECT_EQ(reg[3].tabley, 10);
    EXPECT_EQ(reg[3].tablewidth, -1);
    EXPECT_EQ(reg[3].refresh, nullptr);
}

/* ---- Confirm and cancel ------------------------------------------------------ */

TEST_F(VaRegister, ErzwungenesEreignisBestaetigtOhneWarten)
{
    // A forced event confirms without reading input. The Escape key stays pending (checked below),
    // and the event is reset to -1 after use.
    ps.forcedevent = 200;
    ZAMScriptKey(27);   /* would cancel, if the dialog waited */
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, reg), 1);
    EXPECT_EQ(ps.forcedevent, -1);
    EXPECT_EQ(ZAMScriptPending(), 1);
    EXPECT_EQ(P.refreshs[0], 1);
    EXPECT_EQ(NPS, 0);
    EXPECT_EQ(ZAMSheetCount(), 0);
    /* The scaled number went back to the caller's unit. */
    EXPECT_DOUBLE_EQ(s_dicke, 0.0025);
    // The unread key is discarded here so it cannot leak into a later dialog.
    ZAMScriptClear();
}

TEST_F(VaRegister, OhneBenutzerAbgebrochen)
{
    // With no scripted event the dialog cancels at once, returning 0 and recording register 0 as
    // the last one shown.
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 3, reg), 0);
    EXPECT_EQ(ps.lastregister, 0);
    EXPECT_EQ(NPS, 0);
    EXPECT_DOUBLE_EQ(s_dicke, 0.0025);
}

TEST_F(VaRegister, AnzahlNullZeigtNichts)
{
    // A count of zero, a negative count, a null sheet and the older dialog with no registers each
    // return 0. None of them calls a refresh callback or leaves a sheet.
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 0, reg), 0);
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, -1, reg), 0);
    EXPECT_EQ(VA_EditPropertySheetRegister2(nullptr, 1, reg), 0);
    EXPECT_EQ(VA_EditPropertySheetRegister(150, 200, "x", 0, reg, nullptr, ""), 0);
    EXPECT_EQ(P.refreshs[0], 0);
    EXPECT_EQ(NPS, 0);
}

/* The user clicks the confirm button in the sheet's bottom right corner. */
TEST_F(VaRegister, KlickAufBestaetigen)
{
    ImDialog([&] {
        int x1, y1, x2, y2;
        ZAMSheetRect(&x1, &y1, &x2, &y2);
        // The click point is derived from the sheet rectangle, the right margin and fixed offsets
        // from the bottom edge. If the button's place in the sheet changes, these offsets must
        // change with it.
        ZAMScriptClick(x2 - ps.rightmargin - 23 + 10, y2 - 29 + 10);
    });
    // Clicking that point confirms, so the dialog returns 1.
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 2, reg), 1);
}

} // namespace
