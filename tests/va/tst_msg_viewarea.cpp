/* tst_msg_viewarea.cpp -- messages of mode 4 drawn into the view area of a
** sheet: line step and font, colour and bold spans.
*/
#include <gtest/gtest.h>

#include <vector>

#include "basis_test.h"
#include "itools_global.h"
#include "msgpuffer.h"
#include "rivivizave.h"
#include "scview_elemente.h"
#include "va_dialog.h"
#include "va_register.h"
#include "va_text.h"
#include "zammsg.h"

namespace {

class ZamMsg : public BasisTest {
protected:
    void TearDown() override
    {
        VALIB_Reset_State();
        ITOOLS_Reset_State();
    }
};

/* Mode 4 writes into the page of a register dialog: the refresh callback
** sends the messages, the page is read while the dialog waits. */
void seiteMitMeldungen(int, int)
{
    MsgModeSet(4);
    Msg("^bKopf\n");
    Msg("^2klein");
    Msg("normal");
}

TEST_F(ZamMsg, ViewAreaDrawsLinesWithFontAndLineStep)
{
    VA_PS ps;
    VA_REG reg[1];
    InitVA_PS(&ps);
    InitVA_REG(1, reg);
    reg[0].vslider = 1;
    reg[0].refresh = seiteMitMeldungen;
    std::vector<VaElement> el;
    int yva = -1;
    ImDialog([&] {
        el = VaSeite(VA_GetArea());
        yva = YVA;
        KlickBestaetigen();
    });
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, reg), 1);
    ASSERT_EQ(el.size(), 3u);
    EXPECT_EQ(el[0].text, "Kopf");
    EXPECT_EQ(el[0].x1, 15);
    EXPECT_EQ(el[0].y1, 20);
    EXPECT_EQ(el[0].font, 4096);
    EXPECT_EQ(el[0].x2, 1);   /* bold */
    EXPECT_EQ(el[1].y1, 36);
    EXPECT_EQ(el[1].font, 4096);
    EXPECT_EQ(el[1].x2, 0);
    EXPECT_EQ(el[2].y1, 44);
    EXPECT_EQ(yva, 60);
}

TEST_F(ZamMsg, ViewAreaRendersColourAndBoldSpans)
{
    int area = Add_Scrollable_View_Area(0, 0, 300, 200, 0, 0);
    VA_Area(area);
    VA_Fgc(BLACK_CI);
    _MSG_MODE_VIEWAREA_Text(10, 30, "ab\xCE" "C9 rot\xCE" "r\xCE" "Bfett\xCE" "rzz");
    auto el = SvaElemente(area);
    ASSERT_EQ(el.size(), 4u);
    struct Fall {
        const char *text;
        int bold, x, fgc;
    };
    /* Widths: the text's pixels plus 3, bold plus 5; bold spans are drawn
    ** in style 2. */
    auto w = [](const char *t) { return ZAMTextWidth(4096, t, (int)strlen(t)); };
    const int rot = 10 + w("ab") + 3, fett = rot + w("rot") + 3, zz = fett + w("fett") + 5;
    const Fall FAELLE[] = {{"ab", 0, 10, BLACK_CI},
                           {"rot", 0, rot, 9},
                           {"fett", 2, fett, BLACK_CI},
                           {"zz", 0, zz, BLACK_CI}};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(FAELLE[i].text);
        const SCVIEW_ELEMENT *e = el[(size_t)i];
        EXPECT_STREQ(e->text, FAELLE[i].text);
        EXPECT_EQ(e->type, SCVIEW_TEXT);
        EXPECT_EQ(e->x2, FAELLE[i].bold);
        EXPECT_EQ(e->x1, FAELLE[i].x);
        EXPECT_EQ(e->y1, 30);
        EXPECT_EQ(e->colour, FAELLE[i].fgc);
    }
    EXPECT_EQ(VA_GetFgc(), BLACK_CI);
}

TEST_F(ZamMsg, ViewAreaSkipsOtherSpansAndStopsBeforeALastCharacter)
{
    int area = Add_Scrollable_View_Area(0, 0, 300, 200, 0, 0);
    VA_Area(area);
    _MSG_MODE_VIEWAREA_Text(0, 0, "x\xCE" "sklein\xCE" "r\xCE" "bY\xCE" "r\n");
    auto el = SvaElemente(area);
    ASSERT_EQ(el.size(), 2u);
    EXPECT_STREQ(el[0]->text, "x");
    EXPECT_STREQ(el[1]->text, "Y");
    EXPECT_EQ(el[1]->x2, 2);   /* bold span: style 2 */
}

} // namespace
