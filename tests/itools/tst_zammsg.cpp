/* tst_zammsg.cpp -- messages by output mode: framing, markup, buffers, the Qt
** mode and the view area.
*/
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rivivizave_skript.h"
#include "basis_test.h"
#include "itools_global.h"
#include "rivivizave.h"
#include "scview_elemente.h"
#include "va_dialog.h"
#include "va_register.h"
#include "va_text.h"
#include "zamalloc.h"
#include "zammsg.h"

namespace {

// TearDown resets the global message state after every test. openBuffer marks buffer n as in use
// and current, as the buffer operations do. line reads slot i of buffer n, since the slots lie
// MSGBUFFER_SLOT characters apart in one block.
class ZamMsg : public BasisTest {
protected:
    void TearDown() override { ITOOLS_Reset_State(); }

    /* Opens buffer n as the current one, as the buffer operations do. */
    static void openBuffer(int n)
    {
        MSGBUFFERFREE[n] = 0;
        AKTBUFFER = n;
    }
    static std::string line(int n, int i) { return MSGBUFFER[n] + (size_t)i * MSGBUFFER_SLOT; }
};

TEST_F(ZamMsg, FramedErrorKeepsMarkupInBufferAndDropsItOnConsoleAndWindow)
{
    // Mode 2 stores the framed text with its "^b" markup in the current buffer; mode 1 writes it
    // to stdout and mode 0 to stderr, both without markup.
    openBuffer(0);
    MsgModeSet(2);
    MsgError("Datei %s fehlt", "x.inp");
    ASSERT_EQ(MSGLINE[0], 1);
    EXPECT_EQ(line(0, 0), "^bFEHLER: Datei x.inp fehlt!\n");

    MsgModeSet(1);
    testing::internal::CaptureStdout();
    MsgError("Datei %s fehlt", "x.inp");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FEHLER: Datei x.inp fehlt!\n");

    MsgModeSet(0);
    testing::internal::CaptureStderr();
    MsgError("Datei %s fehlt", "x.inp");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "FEHLER: Datei x.inp fehlt!\n");
}

TEST_F(ZamMsg, FramesOfWarningAndHint)
{
    openBuffer(3);
    struct Fall {
        const char *name;
        void (*send)(void);
        const char *erwartet;
    };
    // Errors and warnings end in "!", hints in "."; the M variants frame their text the same way,
    // whatever their first argument, -1 included.
    const Fall FAELLE[] = {
        {"warning", [] { MsgWarning("Wand %d zu kurz", 2); }, "^bWARNUNG: Wand 2 zu kurz!\n"},
        {"hint", [] { MsgHinweis("Nur %s", "aktiv"); }, "^bHINWEIS: Nur aktiv.\n"},
        {"M error", [] { MsgMError(2, "a%sc", "b"); }, "^bFEHLER: abc!\n"},
        {"M warning", [] { MsgMWarning(-1, "w"); }, "^bWARNUNG: w!\n"},
        {"M hint", [] { MsgMHinweis(2, "h"); }, "^bHINWEIS: h.\n"},
    };
    MsgModeSet(2);
    int i = 0;
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        f.send();
        ASSERT_EQ(MSGLINE[3], i + 1);
        EXPECT_EQ(line(3, i), f.erwartet);
        i++;
    }
    // The M calls leave the mode at 2.
    EXPECT_EQ(OUTPUT_MODE, 2);
}

TEST_F(ZamMsg, PercentFromArgumentsIsDeliveredUnchanged)
{
    openBuffer(0);
    MsgModeSet(2);
    // Text passed as an argument is not read as a format again, so "%d", "%s" and "%n" arrive as
    // written.
    Msg("%s", "Ausnutzung 100%d %s");
    MsgM(2, "%s", "50%");
    MsgError("%s", "10%n");
    EXPECT_EQ(line(0, 0), "Ausnutzung 100%d %s\n");
    EXPECT_EQ(line(0, 1), "50%\n");
    EXPECT_EQ(line(0, 2), "^bFEHLER: 10%n!\n");

    MsgModeSet(1);
    testing::internal::CaptureStdout();
    // On the console only the markup goes: "^b" is dropped, "5%s" stays.
    Msg("%s", "^b5%s");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "5%s\n");
}

TEST_F(ZamMsg, QtModeTurnsWindowAndViewAreaIntoConsole)
{
    // With the Qt flag set, a message leaves the mode at 1, and MsgM with mode 4 also writes to
    // stdout and then returns to mode 0; stderr stays empty.
    iMsgSetQt(1);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Msg("eins");
    EXPECT_EQ(OUTPUT_MODE, 1);
    MsgModeSet(0);
    MsgM(4, "zwei %d", 2);
    EXPECT_EQ(OUTPUT_MODE, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "eins\nzwei 2\n");
}

TEST_F(ZamMsg, MsgMRestoresTheModeAndModeFourResetsThePen)
{
    openBuffer(1);
    MsgModeSet(3);
    // In mode 3 MsgAddBuffer still stores the line in buffer 1 and keeps the mode.
    MsgAddBuffer("gepuffert");
    EXPECT_EQ(OUTPUT_MODE, 3);
    EXPECT_EQ(MSGLINE[1], 1);
    XVA = 99;
    YVA = 99;
    // Switching to mode 4 puts the pen back to x 15, y 20.
    MsgModeSet(4);
    EXPECT_EQ(XVA, 15);
    EXPECT_EQ(YVA, 20);
}

TEST_F(ZamMsg, OffEmptyAndModeThreeDeliverNothing)
{
    openBuffer(0);
    MsgModeSet(2);
    // While switched off, no call stores anything.
    iMsgSetOff();
    Msg("aus");
    MsgError("aus");
    MsgAddBuffer("aus");
    EXPECT_EQ(MSGLINE[0], 0);
    iMsgSetOn();

    MsgModeSet(3);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Mode 3 writes to neither stream.
    Msg("nirgends");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(ZamMsg, BufferStoresARepeatedTextOnceButShortTextsTwice)
{
    openBuffer(0);
    MsgModeSet(2);
    // A text already stored, or the beginning of a stored line, is not added again, but "ab" is
    // stored twice, so three lines remain.
    Msg("Schicht fehlt");
    Msg("Schicht fehlt");
    Msg("Schicht");  /* the beginning of a stored line: not added */
    Msg("ab");
    Msg("ab");
    ASSERT_EQ(MSGLINE[0], 3);
    EXPECT_EQ(line(0, 1), "ab\n");
    EXPECT_EQ(line(0, 2), "ab\n");
}

TEST_F(ZamMsg, BufferThatIsNotOpenDropsTheText)
{
    // Without an opened buffer nothing is stored and no block is allocated.
    MsgModeSet(2);
    Msg("verloren");
    EXPECT_EQ(MSGLINE[0], 0);
    EXPECT_EQ(MSGBUFFER[0], nullptr);
}

TEST_F(ZamMsg, BufferGrowsByTenLines)
{
    openBuffer(2);
    MsgModeSet(2);
    // Eleven lines grow the buffer from 10 lines to 20.
    for (int i = 0; i < 11; i++)
        Msg("Zeile %d", i);
    EXPECT_EQ(MSGLINE[2], 11);
    EXPECT_EQ(MAXMSGLINE[2], 20);
    EXPECT_EQ(line(2, 10), "Zeile 10\n");
    EXPECT_EQ(ZAMCheckAlloc(), 0);
}

/* Regression: a message of 500 characters and its newline must fit a slot. */
TEST_F(ZamMsg, LongMessageFitsItsSlotWithNewline)
{
    openBuffer(0);
    MsgModeSet(2);
    std::string lang(700, 'x');
    // Both texts are cut so that each slot holds MSG_MAXLEN characters plus the newline; the
    // framed one keeps its frame at the front.
    Msg("%s", lang.c_str());
    MsgError("%s", lang.c_str());
    ASSERT_EQ(MSGLINE[0], 2);
    EXPECT_EQ(line(0, 0), std::string(MSG_MAXLEN, 'x') + "\n");
    std::string framed = line(0, 1);
    EXPECT_EQ(framed.size(), (size_t)MSG_MAXLEN + 1);
    EXPECT_EQ(framed.substr(0, 10), "^bFEHLER: ");
    EXPECT_EQ(framed.back(), '\n');
    EXPECT_EQ(ZAMCheckAlloc(), 0);
}

/* Mode 4 writes into the page of a register dialog: the refresh callback
** sends the messages, the page is read while the dialog waits. */
void seiteMitMeldungen(int, int)
{
    // Each run of the callback selects mode 4 before it sends.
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
    // The lambda runs while the dialog waits: it reads the page, records YVA and confirms, so the
    // dialog returns 1.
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
    // The pen moves 16 after the bold head and its newline, only 8 after the "^2" line and 16
    // after the normal one, ending at 60; the newline is not part of the drawn "Kopf".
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
    // The markers switch the colour to 9 for "rot", back for "r", and to bold for "fett", giving
    // four text elements.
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
    // The foreground colour is still the one set before drawing, although a span used colour 9.
    EXPECT_EQ(VA_GetFgc(), BLACK_CI);
}

TEST_F(ZamMsg, ViewAreaSkipsOtherSpansAndStopsBeforeALastCharacter)
{
    int area = Add_Scrollable_View_Area(0, 0, 300, 200, 0, 0);
    VA_Area(area);
    // The "s" span's text is not drawn, "Y" is drawn bold, and the closing marker with its newline
    // draws nothing.
    _MSG_MODE_VIEWAREA_Text(0, 0, "x\xCE" "sklein\xCE" "r\xCE" "bY\xCE" "r\n");
    auto el = SvaElemente(area);
    ASSERT_EQ(el.size(), 2u);
    EXPECT_STREQ(el[0]->text, "x");
    EXPECT_STREQ(el[1]->text, "Y");
    EXPECT_EQ(el[1]->x2, 2);   /* bold span: style 2 */
}

} // namespace
