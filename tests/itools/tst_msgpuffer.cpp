/* tst_msgpuffer.cpp -- message buffers (open, title, show on the console, in
** the message window and in the view area, ask, close), the progress window
** and the busy box. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis_test.h"
#include "msgpuffer.h"
#include "oli_erl.h"
#include "rivivizave.h"
#include "scview_elemente.h"
#include "scbusy.h"
#include "va_dienste.h"
#include "zammsg.h"

namespace {

// Two helpers sit on top of BasisTest: one fills a buffer, one reads text back out of a view area.
// The progress-window fixture below derives from this class, so its tests can use both helpers.
class MsgPuffer : public BasisTest {
protected:
    /* A buffer opened and filled with the lines (through message mode 2). */
    int Gefuellt(const std::vector<std::string> &zeilen)
    {
        // The lines are added after the open because MsgAddBuffer takes no buffer number. It fills
        // whichever buffer is current, and an open makes the new buffer current, as
        // ZehnPufferDannVoll checks through AKTBUFFER.
        int nr = MsgBufferOpen();
        // Each line goes through "%s" so that a percent sign in the text, as in "Zwei 50%",
        // reaches the buffer literally instead of being read as a format directive.
        for (const std::string &z : zeilen) MsgAddBuffer("%s", z.c_str());
        return nr;
    }

    /* The texts of one element type that a view area holds. */
    static std::vector<std::string> Texte(int area, int art)
    {
        std::vector<std::string> t;
        // Elements of other types are skipped. A null text is kept as an empty string, so the
        // result has one entry per matching element, in element order.
        for (const SCVIEW_ELEMENT *e : SvaElemente(area))
            if (e->type == art) t.push_back(e->text ? e->text : "");
        return t;
    }
};

/* ---- Opening, numbers, closing --------------------------------------------- */

TEST_F(MsgPuffer, ZehnPufferDannVoll)
{
    // Numbers are handed out from 0 upward in order. After MSGBUFFER_N opens no slot is left, and
    // the next open answers -1.
    for (int i = 0; i < MSGBUFFER_N; i++) EXPECT_EQ(MsgBufferOpen(), i);
    EXPECT_EQ(MsgBufferOpen(), -1);
    // MsgBufferSet answers 2 for a number out of range and 0 for an open buffer, which it also
    // makes current, as AKTBUFFER 4 shows.
    EXPECT_EQ(MsgBufferSet(10), 2);
    EXPECT_EQ(MsgBufferSet(4), 0);
    EXPECT_EQ(AKTBUFFER, 4);
    // After slot 3 is closed, MsgBufferSet(3) answers 1 for a closed buffer. The next open reuses
    // slot 3 and makes it current.
    MsgBufferClose(3);
    EXPECT_EQ(MsgBufferSet(3), 1);
    EXPECT_EQ(MsgBufferOpen(), 3);
    EXPECT_EQ(AKTBUFFER, 3);
}

/* Regression: the -1 of a failed open reached the arrays as an index. Every
** operation now refuses a number outside 0..9. */
TEST_F(MsgPuffer, FehlgeschlagenesOeffnenIstKeinPuffer)
{
    // The three numbers lie just below, just above and far above the valid range. The symbol loop
    // afterwards shows that MsgBufferSetSymbol with such a number touched no slot.
    const int NUMMERN[3] = {-1, 10, 1000};
    for (int nr : NUMMERN) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(MsgBufferSet(nr), 2);
        EXPECT_EQ(MsgBufferTitel(nr, "Titel"), 2);
        EXPECT_EQ(MsgBufferNrGetLines(nr), 0);
        EXPECT_EQ(MsgBufferNrOut(nr, 1), 0);
        MsgBufferSetSymbol(nr, 5);
        MsgBufferClose(nr);
    }
    for (int i = 0; i < MSGBUFFER_N; i++) EXPECT_EQ(MSGBUFFERSYMBOL[i], -1);
}

TEST_F(MsgPuffer, TitelZeilenUndSchliessen)
{
    // Titling a slot that was never opened gives 1, the same answer MsgBufferSet gives for a
    // closed buffer; 0 means success.
    EXPECT_EQ(MsgBufferTitel(0, "zu frueh"), 1);
    // "Zwei 2" is added twice, yet the buffer reports two lines in all, so the repeated line is
    // not counted again.
    int nr = Gefuellt({"^bEins", "Zwei 2", "Zwei 2"});
    EXPECT_EQ(MsgBufferNrGetLines(nr), 2);
    EXPECT_EQ(MsgBufferGetLines(), 2);
    EXPECT_EQ(MsgBufferNrGetLines(nr + 1), 0);
    // A 300-character title still returns 0. It is cut to MSGBUFFERTITEL_LEN - 1 characters, which
    // leaves room for the terminating zero.
    EXPECT_EQ(MsgBufferTitel(nr, std::string(300, 't').c_str()), 0);
    EXPECT_EQ(std::string(MSGBUFFERTITEL[nr]).size(), (size_t)MSGBUFFERTITEL_LEN - 1);
    // Closing empties the title and sets the line store to null. The freed number comes back from
    // the next open with no lines.
    MsgBufferClose(nr);
    EXPECT_STREQ(MSGBUFFERTITEL[nr], "");
    EXPECT_EQ(MSGBUFFER[nr], nullptr);
    EXPECT_EQ(MsgBufferNrGetLines(nr), 0);
    EXPECT_EQ(MsgBufferOpen(), nr);
    EXPECT_EQ(MsgBufferGetLines(), 0);
}

/* ---- Showing ---------------------------------------------------------------- */

TEST_F(MsgPuffer, AusgabeAufDieKonsole)
{
    int nr = Gefuellt({"^bEins", "Zwei 50%"});
    // In mode 1 the buffer goes to standard output. The "^b" prefix is dropped from the shown
    // text, the % passes through unchanged, and OUTPUT_MODE keeps the mode last used.
    testing::internal::CaptureStdout();
    EXPECT_EQ(MsgBufferNrOut(nr, 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Eins\nZwei 50%\n");
    EXPECT_EQ(OUTPUT_MODE, 1);
}

TEST_F(MsgPuffer, AusgabeImMeldungsfenster)
{
    int nr = Gefuellt({"^bEins", "Zwei"});
    MsgBufferSetSymbol(nr, 3);
    testing::internal::CaptureStderr();
    // MsgBufferOut works on the current buffer. In mode 0 its lines land on standard error, one
    // per line, and OUTPUT_MODE becomes 0.
    EXPECT_EQ(MsgBufferOut(0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Eins\nZwei\n");
    EXPECT_EQ(OUTPUT_MODE, 0);
}

TEST_F(MsgPuffer, NichtsOhneMeldungenOderOffenenPuffer)
{
    int nr = Gefuellt({"Eins"});
    // While messages are off, showing prints nothing, asking returns 0 and the question-again call
    // returns 1. Once they are back on, a number that was never opened still prints nothing.
    iMsgSetOff();
    testing::internal::CaptureStdout();
    EXPECT_EQ(MsgBufferNrOut(nr, 1), 0);
    EXPECT_EQ(MsgBufferFrage(1), 0);
    EXPECT_EQ(MsgBufferVA_QuestionAgain(), 1);
    iMsgSetOn();
    EXPECT_EQ(MsgBufferNrOut(nr + 1, 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(MsgPuffer, AnzeigeImViewArea)
{
    int nr = Gefuellt({"^bEins", "Zwei 2"});
    MsgBufferTitel(nr, "Hinweise");
    // Mode 4 puts the buffer into view area 0 and records the buffer's number in MSGBUFFERNR_VA.
    EXPECT_EQ(MsgBufferNrOut(nr, 4), 0);
    EXPECT_EQ(MSGBUFFERNR_VA, nr);
    EXPECT_EQ(BVA, 6 * 7 + 3 + 40); /* widest line: 6 characters of 7 pixels, text width + 3 */
    auto el = SvaElemente(0);
    ASSERT_EQ(el.size(), 2u);
    EXPECT_STREQ(el[0]->text, "Eins");
    // Each line becomes one text element. The first starts at x 15, y 20, and each further line
    // sits 16 pixels lower (36 for the second). The "^b" marker leaves the text and shows up as x2
    // = 1, while a plain line has 0.
    EXPECT_EQ(el[0]->x1, 15);
    EXPECT_EQ(el[0]->y1, 20);
    EXPECT_EQ(el[0]->font, 4096);
    EXPECT_EQ(el[0]->x2, 1);   /* bold */
    EXPECT_STREQ(el[1]->text, "Zwei 2");
    EXPECT_EQ(el[1]->y1, 36);
    EXPECT_EQ(el[1]->font, 4096);
    EXPECT_EQ(el[1]->x2, 0);
    EXPECT_EQ(OUTPUT_MODE, 4);
}

TEST_F(MsgPuffer, BreiteDerViewAreaBegrenzt)
{
    struct Fall { const char *name; std::vector<std::string> zeilen; int bva; };
    // An empty buffer gives 40, the width without any text. A 150-character line would give 150 *
    // 7 + 3 + 40 = 1093, so 800 is where the width is capped.
    const Fall FAELLE[] = {
        {"leer", {}, 40},
        {"lang", {std::string(150, 'x')}, 800},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        int nr = Gefuellt(c.zeilen);
        MsgBufferNrOut(nr, 4);
        EXPECT_EQ(BVA, c.bva);
        // Each buffer is closed before the next case, so the slot and its view area don't carry
        // over.
        MsgBufferClose(nr);
    }
}

TEST_F(MsgPuffer, FrageNichtNochmal)
{
    Gefuellt({"Eins", "Zwei 2"});
    // The call shows the current buffer in view area 0 with one button and returns 1 here, while
    // VA_QUESTION_NOTAGAIN stays 0.
    EXPECT_EQ(MsgBufferVA_QuestionAgain(), 1);
    EXPECT_EQ(VA_QUESTION_NOTAGAIN, 0);
    std::vector<std::string> knoepfe = Texte(0, SCVIEW_LBUT);
    ASSERT_EQ(knoepfe.size(), 1u);
    EXPECT_EQ(knoepfe[0], "Diesen Hinweis nicht nochmal anzeigen");
    // Element 2 is the button, after the two text lines. Its y is the first line's 20, plus two
    // lines of 16, plus a gap of 25, which gives 77.
    const SCVIEW_ELEMENT *k = SvaElemente(0).at(2);
    EXPECT_EQ(k->y1, 20 + 2 * 16 + 25);
    EXPECT_EQ(k->x1, -80 + 20); /* (85 - 245) / 2, the box 20 pixels right of it */
}

TEST_F(MsgPuffer, FrageImMeldungsfenster)
{
    Gefuellt({"^bWirklich?"});
    testing::internal::CaptureStderr();
    // In the message window each ask shows the text again and returns the value it was passed.
    // After MsgModeSet(1) the same ask returns 0.
    EXPECT_EQ(MsgBufferFrage(1), 1);
    EXPECT_EQ(MsgBufferFrage(0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Wirklich?\nWirklich?\n");
    MsgModeSet(1);
    EXPECT_EQ(MsgBufferFrage(1), 0);
}

/* ---- Progress window ------------------------------------------------------- */

class MsgFortschritt : public MsgPuffer {
protected:
    // Judging by BalkenZaehlen, info[1] and info[2] describe bars 0 and 1. info[0] is not a bar,
    // and no third bar gets a maximum.
    MSG_CALC_INFO info[3];

    void SetUp() override
    {
        MsgPuffer::SetUp();
        Init_MSG_CALC_INFO(info, 2);
        snprintf(info[0].titel, sizeof info[0].titel, "Berechnung");
        snprintf(info[1].titel, sizeof info[1].titel, "Lastfaelle");
        // breite 10 becomes bar 0's maximum of 10. Bar 1 keeps what Init_MSG_CLC_INFO gave it,
        // which shows up as maximum 0.
        info[1].breite = 10;
        info[1].anzahl = 1;
        snprintf(info[2].titel, sizeof info[2].titel, "Schichten");
    }
};

TEST_F(MsgFortschritt, BalkenZaehlen)
{
    // The start creates a view area for the window, and MSG_CLC_INFO_AREA holds its number until
    // MsgCalcInfoEnde.
    MsgCalcInfoStart(info);
    ASSERT_TRUE(MsgCalcInfoAktiv());
    ASSERT_GE(MSG_CLC_INFO_AREA, 0);
    EXPECT_EQ(BALKEN_MAXVALUE[0], 10);
    EXPECT_EQ(BALKEN_MAXVALUE[1], 0);
    EXPECT_EQ(BALKEN_MAXVALUE[2], -1);

    MsgCalcBalkenInc(1); /* inactive: nothing changes */
    EXPECT_EQ(BALKEN_VALUE[1], 0);
    MsgCalcBalkenInc(0);
    EXPECT_EQ(BALKEN_VALUE[0], 1);
    // IncT2 counts up once and also sets the bar's second title, which appears as "Lastfall 2"
    // among the texts.
    MsgCalcBalkenIncT2(0, "Lastfall 2");
    EXPECT_EQ(BALKEN_VALUE[0], 2);
    MsgCalcBalkenSet(0, 5);
    std::vector<std::string> t = Texte(MSG_CLC_INFO_AREA, SCVIEW_TEXT);
    // Only the bar with a maximum shows a value text, "5 von maximal 10". Bar 1 shows just its
    // title, "Schichten".
    EXPECT_EQ(t, (std::vector<std::string>{"Lastfaelle", "Lastfall 2", "5 von maximal 10", "Schichten"}));

    /* Half of w - 64 = 136 pixels: seven fills ending at 22 + 68. */
    int nFuellung = 0;
    for (const SCVIEW_ELEMENT *e : SvaElemente(MSG_CLC_INFO_AREA))
        if (e->type == SCVIEW_RECTANGLE && e->x1 == 22 && e->x2 == 90) nFuellung++;
    EXPECT_EQ(nFuellung, 7);

    // Reset gives bar 1 the maximum 4 and the value 0, and its value text then reads "0 von 4"
    // without "maximal".
    MsgCalcBalkenReset(1, 4);
    t = Texte(MSG_CLC_INFO_AREA, SCVIEW_TEXT);
    EXPECT_EQ(t.back(), "0 von 4");
    // Making bar 0 inactive sets its maximum to -1 and its value to 0. A later MsgCalcBalkenSet on
    // it is then ignored.
    MsgCalcBalkenSetInaktiv(0);
    EXPECT_EQ(BALKEN_MAXVALUE[0], -1);
    EXPECT_EQ(BALKEN_VALUE[0], 0);
    MsgCalcBalkenSet(0, 3);
    EXPECT_EQ(BALKEN_VALUE[0], 0);

    // The end releases CLC_INFO and the area and sets MSG_CLC_INFO_AREA back to -1.
    MsgCalcInfoEnde();
    EXPECT_FALSE(MsgCalcInfoAktiv());
    EXPECT_EQ(CLC_INFO, nullptr);
    EXPECT_EQ(MSG_CLC_INFO_AREA, -1);
}

TEST_F(MsgFortschritt, BalkennummernAusserhalb)
{
    MsgCalcInfoStart(info);
    // -1 lies below the bar numbers; 5 and 99 lie above the bars used here. None of the calls may
    // change bar 0's value or TITEL2 slot 4.
    const int NUMMERN[3] = {-1, 5, 99};
    for (int b : NUMMERN) {
        SCOPED_TRACE(b);
        MsgCalcBalkenReset(b, 3);
        MsgCalcBalkenInc(b);
        MsgCalcBalkenIncT2(b, "x");
        MsgCalcBalkenSet(b, 2);
        MsgCalcBalkenSetInaktiv(b);
        MsgCalcTitel2Set(b, "x");
    }
    EXPECT_EQ(BALKEN_VALUE[0], 0);
    EXPECT_STREQ(TITEL2[4], "");
    MsgCalcInfoEnde();
}

TEST_F(MsgFortschritt, NurWennErlaubt)
{
    // While the window is forbidden, a start keeps no record and does not become active.
    MsgCalcSetInaktiv();
    MsgCalcInfoStart(info);
    EXPECT_EQ(CLC_INFO, nullptr);
    EXPECT_FALSE(MsgCalcInfoAktiv());

    /* A window forbidden while it is shown is still released at its end. */
    MsgCalcSetAktiv();
    MsgCalcInfoStart(info);
    int area = MSG_CLC_INFO_AREA;
    // Forbidding after the start must not stop the end from freeing the area. The next new view
    // area then gets the same number back.
    MsgCalcSetInaktiv();
    MsgCalcInfoEnde();
    EXPECT_EQ(Add_Scrollable_View_Area(0, 0, 1, 1, 0, 0), area);
}

/* ---- Busy box ------------------------------------------------------------- */

TEST_F(MsgPuffer, Wartebox)
{
    // An update before any start is ignored, so MSG_BUSY_AKTIV stays 0.
    IMsgBusyUpdate("nichts");
    EXPECT_EQ(MSG_BUSY_AKTIV, 0);
    testing::internal::CaptureStderr();
    // The start prints a banner to standard error and sets both the active flag and the animation
    // flag. An update keeps the box active, and the end clears both flags.
    IMsgBusyStart("Schritt %d", 1);
    std::string t = testing::internal::GetCapturedStderr();
    EXPECT_NE(t.find("................... Bitte etwas Geduld ..................."), std::string::npos);
    EXPECT_EQ(MSG_BUSY_AKTIV, 1);
    EXPECT_EQ(BUSY_ANIMATION_FLAG, 1);
    IMsgBusyUpdate("Schritt %d", 2);
    EXPECT_EQ(MSG_BUSY_AKTIV, 1);
    IMsgBusyEnde();
    EXPECT_EQ(MSG_BUSY_AKTIV, 0);
    EXPECT_EQ(BUSY_ANIMATION_FLAG, 0);
}

} // namespace

/* ---- Into the print list ------------------------------------------------------ */

namespace {

TEST_F(MsgPuffer, PufferInDieDruckliste)
{
    char *puffer = nullptr;
    size_t laenge = 0;
    // open_memstream collects everything written to f in a malloc'd buffer that fclose finalizes.
    // The text can be read after closing and must then be freed.
    FILE *f = open_memstream(&puffer, &laenge);
    ASSERT_NE(f, nullptr);
    // Text buffer 4 is filled with "alt" beforehand. Afterwards it holds only the two buffer
    // lines, so the output replaced the old content.
    AddOliTextbuffer(4, "alt");
    Gefuellt({"^bAchtung 50%", "Zeile"});
    MsgBufferOliOut(f);
    // The call must also accept a null stream without failing.
    MsgBufferOliOut(nullptr);
    fclose(f);
    std::string t(puffer, laenge);
    free(puffer);
    EXPECT_EQ(AnzLineOliTextbuffer(4), 2);
    // Both stored lines get the same prefix whether or not the buffer line began with ^b, and the
    // % in the first line is kept.
    EXPECT_STREQ(GetOliTextbuffer(4, 0), "\xCE" "bAchtung 50%");
    EXPECT_STREQ(GetOliTextbuffer(4, 1), "\xCE" "bZeile");
    /* 11 characters of 0.18 cm: the box is 1.98 cm wide. */
    EXPECT_NE(t.find("0.000000 1.980000 0.000000 1.064000\n"), std::string::npos);
    // In the written block each line follows a blank, and the block ends with #END_OF_TEXT.
    EXPECT_NE(t.find("\n \xCE" "bAchtung 50%\n \xCE" "bZeile\n#END_OF_TEXT\n"), std::string::npos);
}

} // namespace
