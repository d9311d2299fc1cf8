/* tst_zammsg.cpp -- messages by output mode: framing, markup, buffers, the Qt
** mode and the view-area mode's hook (the drawing itself:
** tests/va/tst_msg_viewarea.cpp).
*/
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "basis_test.h"
#include "itools_global.h"
#include "rivivizave.h"
#include "zamalloc.h"
#include "zammsg.h"

namespace {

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
    EXPECT_EQ(OUTPUT_MODE, 2);
}

TEST_F(ZamMsg, PercentFromArgumentsIsDeliveredUnchanged)
{
    openBuffer(0);
    MsgModeSet(2);
    Msg("%s", "Ausnutzung 100%d %s");
    MsgM(2, "%s", "50%");
    MsgError("%s", "10%n");
    EXPECT_EQ(line(0, 0), "Ausnutzung 100%d %s\n");
    EXPECT_EQ(line(0, 1), "50%\n");
    EXPECT_EQ(line(0, 2), "^bFEHLER: 10%n!\n");

    MsgModeSet(1);
    testing::internal::CaptureStdout();
    Msg("%s", "^b5%s");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "5%s\n");
}

TEST_F(ZamMsg, QtModeTurnsWindowAndViewAreaIntoConsole)
{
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
    MsgAddBuffer("gepuffert");
    EXPECT_EQ(OUTPUT_MODE, 3);
    EXPECT_EQ(MSGLINE[1], 1);
    XVA = 99;
    YVA = 99;
    MsgModeSet(4);
    EXPECT_EQ(XVA, 15);
    EXPECT_EQ(YVA, 20);
}

TEST_F(ZamMsg, OffEmptyAndModeThreeDeliverNothing)
{
    openBuffer(0);
    MsgModeSet(2);
    iMsgSetOff();
    Msg("aus");
    MsgError("aus");
    MsgAddBuffer("aus");
    EXPECT_EQ(MSGLINE[0], 0);
    iMsgSetOn();

    MsgModeSet(3);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Msg("nirgends");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(ZamMsg, BufferStoresARepeatedTextOnceButShortTextsTwice)
{
    openBuffer(0);
    MsgModeSet(2);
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
    MsgModeSet(2);
    Msg("verloren");
    EXPECT_EQ(MSGLINE[0], 0);
    EXPECT_EQ(MSGBUFFER[0], nullptr);
}

TEST_F(ZamMsg, BufferGrowsByTenLines)
{
    openBuffer(2);
    MsgModeSet(2);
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

/* Mode 4 draws through the sheet layer's hook; a program without that layer
** gets its mode-4 messages on the console, without the markup. */
TEST_F(ZamMsg, ViewAreaWithoutSheetLayerWritesToTheConsole)
{
    ASSERT_EQ(MSG_VIEWAREA_OUT, nullptr);
    MsgModeSet(4);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Msg("^bKopf");
    MsgError("fehlt");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Kopf\nFEHLER: fehlt!\n");
    EXPECT_EQ(OUTPUT_MODE, 4);
    EXPECT_EQ(YVA, 20);
}

/* Every mode-4 message reaches the hook whole, markup included. */
std::vector<std::string> s_gesehen;
void merke(const char *text) { s_gesehen.push_back(text); }

TEST_F(ZamMsg, ViewAreaHandsTheWholeMessageToTheHook)
{
    s_gesehen.clear();
    MSG_VIEWAREA_OUT = merke;
    MsgModeSet(4);
    Msg("^bKopf %d", 1);
    MsgHinweis("weiter");
    MsgModeSet(1);
    testing::internal::CaptureStdout();
    Msg("Konsole");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Konsole\n");
    MSG_VIEWAREA_OUT = nullptr;
    EXPECT_EQ(s_gesehen, (std::vector<std::string>{"^bKopf 1", "^bHINWEIS: weiter."}));
}

} // namespace
