/* tst_bewehrung_blatt.cpp -- the bar-area sheet run by a script, and boxed
** text on sheets.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "basis_test.h"
#include "bewehrung_blatt.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"

namespace {

class Bewehrung : public BasisTest {};

/* Area of n bars of d metres rounded to 6 decimals, computed here. */
double stabA(int n, double d)
{
    return std::round(n * M_PI / 4.0 * d * d * 1e6) / 1e6;
}

/* The bar-area sheet at the screen's centre: top-left (531, 347). */
class StabstahlSheet : public Bewehrung {
protected:
    const int X = 640 - 109, Y = 512 - 165;

    void zaehle(int i, const char *anzahl)
    {
        ZAMScriptClick(X + 16, Y + 45 + 25 * i);
        ZAMScriptText(anzahl);
        ZAMScriptKey(ZAM_KEY_ENTER);
    }

    static std::string textBei(int x, int y)
    {
        const ZAM_TEXT_SATZ *t = ZAMScreenTextAt(x, y, x, y);
        return t ? t->text : "";
    }
};

TEST_F(StabstahlSheet, FourTwelveAndTwoSixteenGiveTheirSum)
{
    zaehle(3, "4");
    zaehle(5, "2");
    ZAMScriptClick(X + 185, Y + 310);
    const double summe = EditCalcAsStabstahlPropertySheet();
    EXPECT_NEAR(summe, 0.000854, 1e-12);
    EXPECT_EQ(summe, stabA(4, 0.012) + stabA(2, 0.016));
    EXPECT_EQ(textBei(X + 123, Y + 54 + 25 * 3), "  4.52 cm\xFD");
    EXPECT_EQ(textBei(X + 123, Y + 54 + 25 * 5), "  4.02 cm\xFD");
    EXPECT_EQ(textBei(X + 123, Y + 283), "  8.54 cm\xFD");
    EXPECT_EQ(ZAMSheetCount(), 0);

    /* The counts stay for the next call; cancel returns -1, and so does a
    ** dry script (the cancel button is the way out). */
    ZAMScriptClick(X + 20, Y + 310);
    EXPECT_EQ(EditCalcAsStabstahlPropertySheet(), -1);
    EXPECT_EQ(textBei(X + 123, Y + 283), "  8.54 cm\xFD");
    EXPECT_EQ(EditCalcAsStabstahlPropertySheet(), -1);
}

TEST_F(StabstahlSheet, StepsAndFractionsCountWholeBars)
{
    /* Two steps up on the 6 mm field, then 2.7 typed on 8 mm: 2 bars each. */
    ZAMScriptClick(X + 13 + 21 + 5, Y + 44);
    ZAMScriptClick(X + 13 + 21 + 5, Y + 44);
    zaehle(1, "2.7");
    ZAMScriptClick(X + 185, Y + 310);
    EXPECT_EQ(EditCalcAsStabstahlPropertySheet(), stabA(2, 0.006) + stabA(2, 0.008));
}

TEST_F(StabstahlSheet, TheMovedSheetDrawsWhereItStandsAndIsRememberedThere)
{
    ZAMScriptDrag(X + 50, Y + 8, X + 150, Y + 28);
    ZAMScriptClick(X + 100 + 16, Y + 20 + 45 + 25 * 2);
    ZAMScriptText("1");
    ZAMScriptKey(ZAM_KEY_ENTER);
    ZAMScriptClick(X + 100 + 185, Y + 20 + 310);
    EXPECT_EQ(EditCalcAsStabstahlPropertySheet(), stabA(1, 0.010));
    EXPECT_EQ(textBei(X + 100 + 123, Y + 20 + 54 + 50), "  0.79 cm\xFD");
    /* Next time the sheet opens at its new place. */
    ZAMScriptClick(X + 100 + 20, Y + 20 + 310);
    EXPECT_EQ(EditCalcAsStabstahlPropertySheet(), -1);
    EXPECT_EQ(textBei(X + 100 + 123, Y + 20 + 283), "  0.79 cm\xFD");
}

TEST_F(Bewehrung, BoxedTextIsClippedFramedAndFilled)
{
    pxFgc(13);
    pxView(0, 0, 200, 200);
    Draw_Box_Text(10, 10, 60, 30, "Text", 209, 1, 4096, BLACK_CI, WHITE_CI);
    EXPECT_EQ(ZAMScreenColor(11, 11), WHITE_CI);
    EXPECT_EQ(ZAMScreenColor(59, 29), WHITE_CI);
    EXPECT_NE(ZAMScreenColor(61, 20), WHITE_CI);
    EXPECT_EQ(pxQFgc(), 13);
    int x2;
    pxQVwp(nullptr, nullptr, &x2, nullptr);
    EXPECT_EQ(x2, 200);
    const ZAM_TEXT_SATZ *t = ZAMScreenTextAt(0, 0, 100, 100);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->text, "Text");
    EXPECT_EQ(t->x, 10 + 1 + 3);
}

} // namespace
