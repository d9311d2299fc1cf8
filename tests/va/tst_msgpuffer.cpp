/* tst_msgpuffer.cpp -- message buffers (open, title, show on the console, in
** the message window and in the view area, ask, close), the progress window
** and the busy box. */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <algorithm>
#include <cmath>
#include "rivivizave_skript.h"
#include "basis_test.h"
#include "msgpuffer.h"
#include "oli_erl.h"
#include "rivivizave.h"
#include "scview_elemente.h"
#include "scbusy.h"
#include "va_dialog.h"
#include "va_text.h"
#include "zammsg.h"

namespace {

class MsgPuffer : public BasisTest {
protected:
    /* A buffer opened and filled with the lines (through message mode 2). */
    int Gefuellt(const std::vector<std::string> &zeilen)
    {
        int nr = MsgBufferOpen();
        for (const std::string &z : zeilen) MsgAddBuffer("%s", z.c_str());
        return nr;
    }

    /* Runs f inside the next buffer sheet. The sheet first waits for the
    ** left button's release, which takes one event of its own. */
    static void ImPufferblatt(std::function<void()> f)
    {
        ZAMScriptMove(2, 2);
        ImDialog(std::move(f));
    }

    /* The texts of one element type that a view area holds. */
    static std::vector<std::string> Texte(int area, int art)
    {
        std::vector<std::string> t;
        for (const SCVIEW_ELEMENT *e : SvaElemente(area))
            if (e->type == art) t.push_back(e->text ? e->text : "");
        return t;
    }
};

/* ---- Opening, numbers, closing --------------------------------------------- */

TEST_F(MsgPuffer, ZehnPufferDannVoll)
{
    for (int i = 0; i < MSGBUFFER_N; i++) EXPECT_EQ(MsgBufferOpen(), i);
    EXPECT_EQ(MsgBufferOpen(), -1);
    EXPECT_EQ(MsgBufferSet(10), 2);
    EXPECT_EQ(MsgBufferSet(4), 0);
    EXPECT_EQ(AKTBUFFER, 4);
    MsgBufferClose(3);
    EXPECT_EQ(MsgBufferSet(3), 1);
    EXPECT_EQ(MsgBufferOpen(), 3);
    EXPECT_EQ(AKTBUFFER, 3);
}

/* Regression: the -1 of a failed open reached the arrays as an index. Every
** operation now refuses a number outside 0..9. */
TEST_F(MsgPuffer, FehlgeschlagenesOeffnenIstKeinPuffer)
{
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
    EXPECT_EQ(MsgBufferTitel(0, "zu frueh"), 1);
    int nr = Gefuellt({"^bEins", "Zwei 2", "Zwei 2"});
    EXPECT_EQ(MsgBufferNrGetLines(nr), 2);
    EXPECT_EQ(MsgBufferGetLines(), 2);
    EXPECT_EQ(MsgBufferNrGetLines(nr + 1), 0);
    EXPECT_EQ(MsgBufferTitel(nr, std::string(300, 't').c_str()), 0);
    EXPECT_EQ(std::string(MSGBUFFERTITEL[nr]).size(), (size_t)MSGBUFFERTITEL_LEN - 1);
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
    EXPECT_EQ(MsgBufferOut(0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Eins\nZwei\n");
    EXPECT_EQ(OUTPUT_MODE, 0);
}

TEST_F(MsgPuffer, NichtsOhneMeldungenOderOffenenPuffer)
{
    int nr = Gefuellt({"Eins"});
    iMsgSetOff();
    testing::internal::CaptureStdout();
    EXPECT_EQ(MsgBufferNrOut(nr, 1), 0);
    EXPECT_EQ(MsgBufferFrage(1), 0);
    EXPECT_EQ(MsgBufferVA_QuestionAgain(), 1);
    iMsgSetOn();
    EXPECT_EQ(MsgBufferNrOut(nr + 1, 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

/* The buffer in mode 4 is a register dialog with one button "Weiter"; the
** page is read while the dialog waits, and with no user the dialog ends
** through its only button as cancelled. */
TEST_F(MsgPuffer, AnzeigeImViewArea)
{
    int nr = Gefuellt({"^bEins", "Zwei 2"});
    MsgBufferTitel(nr, "Hinweise");
    std::vector<VaElement> el;
    int blaetter = 0;
    ImPufferblatt([&] {
        el = VaSeite(VA_GetArea());
        blaetter = ZAMSheetCount();
    });
    EXPECT_EQ(MsgBufferNrOut(nr, 4), 0);
    EXPECT_EQ(blaetter, 1);
    EXPECT_EQ(ZAMSheetCount(), 0);
    EXPECT_EQ(MSGBUFFERNR_VA, nr);
    /* the widest line, text width + 3 (a bold one + 5), and 40 */
    EXPECT_EQ(BVA, std::max(ZAMTextWidth(4096, "Zwei 2", 6) + 3, ZAMTextWidth(4096, "Eins", 4) + 5) + 40);
    ASSERT_EQ(el.size(), 2u);
    EXPECT_EQ(el[0].text, "Eins");
    EXPECT_EQ(el[0].x1, 15);
    EXPECT_EQ(el[0].y1, 20);
    EXPECT_EQ(el[0].font, 4096);
    EXPECT_EQ(el[0].x2, 1);   /* bold */
    EXPECT_EQ(el[1].text, "Zwei 2");
    EXPECT_EQ(el[1].y1, 36);
    EXPECT_EQ(el[1].font, 4096);
    EXPECT_EQ(el[1].x2, 0);
    EXPECT_EQ(OUTPUT_MODE, 4);
}

/* The sheet: mode 1 with the buffer's title, lines x 16 + 50 high, BVA
** wide; one register, so no register row and no frame around the area. */
TEST_F(MsgPuffer, BlattDesPuffers)
{
    int nr = Gefuellt({"Eins", "Zwei 2", "Drei"});
    MsgBufferTitel(nr, "Hinweise");
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, ax = 0, ay = 0, aw = 0, ah = 0;
    ImPufferblatt([&] {
        ZAMSheetRect(&x1, &y1, &x2, &y2);
        Inquire_Scrollable_View_Area_Position(VA_GetArea(), &ax, &ay);
        Inquire_Scrollable_View_Area_Size(VA_GetArea(), &aw, &ah);
    });
    MsgBufferNrOut(nr, 4);
    const int h = 3 * 16 + 50, w = BVA;
    EXPECT_EQ(x2 - x1 + 1, 8 + w + 8);
    EXPECT_EQ(y2 - y1 + 1, h + 33 + 8 + 8 + 27);
    EXPECT_EQ(x1, NPIXEL_X / 2 - (w + 16) / 2);
    EXPECT_EQ(ax, x1 + 8);
    EXPECT_EQ(ay, y1 + 33 + 8);
    EXPECT_EQ(ay + ah, y2 - 8 - 27);
}

TEST_F(MsgPuffer, BreiteDerViewAreaBegrenzt)
{
    struct Fall { const char *name; std::vector<std::string> zeilen; int bva; int hslider; };
    const Fall FAELLE[] = {
        {"leer", {}, 40, 0},
        {"lang", {std::string(150, 'x')}, 800, 1},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        int nr = Gefuellt(c.zeilen);
        int hslider = -1;
        ImPufferblatt([&] { hslider = SCVIEW[VA_GetArea()].hslider != 0; });
        MsgBufferNrOut(nr, 4);
        EXPECT_EQ(BVA, c.bva);
        EXPECT_EQ(hslider, c.hslider);
        MsgBufferClose(nr);
    }
}

TEST_F(MsgPuffer, FrageNichtNochmal)
{
    Gefuellt({"Eins", "Zwei 2"});
    std::vector<VaElement> el;
    ImPufferblatt([&] { el = VaSeite(VA_GetArea()); });
    EXPECT_EQ(MsgBufferVA_QuestionAgain(), 1);
    EXPECT_EQ(VA_QUESTION_NOTAGAIN, 0);
    std::vector<VaElement> knoepfe = VaTyp(el, SCVIEW_LBUT);
    ASSERT_EQ(knoepfe.size(), 1u);
    EXPECT_EQ(knoepfe[0].text, "Diesen Hinweis nicht nochmal anzeigen");
    ASSERT_EQ(el.size(), 3u);
    EXPECT_EQ(el[2].y1, 20 + 2 * 16 + 25);
    EXPECT_EQ(el[2].x1, (int)lround((BVA - 245) / 2.0) + 20); /* (BVA - 245) / 2, the box 20 pixels right of it */
}

/* The user ticks the check button and leaves with "Weiter": the hint is not
** to be shown again. */
TEST_F(MsgPuffer, NichtNochmalAngekreuzt)
{
    Gefuellt({"Ein etwas l\x84ngerer Hinweis an den Benutzer", "Zwei 2"});
    ImPufferblatt([&] {
        int area = VA_GetArea();
        for (const VaElement &e : VaSeite(area))
            if (e.type == SCVIEW_LBUT)
                KlickInSeite(area, e.x1 - 14, e.y1 - 4);
    });
    EXPECT_EQ(MsgBufferVA_QuestionAgain(), 0);
    EXPECT_EQ(VA_QUESTION_NOTAGAIN, 0);
}

TEST_F(MsgPuffer, FrageImMeldungsfenster)
{
    Gefuellt({"^bWirklich?"});
    testing::internal::CaptureStderr();
    EXPECT_EQ(MsgBufferFrage(1), 1);
    EXPECT_EQ(MsgBufferFrage(0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Wirklich?\nWirklich?\n");
    MsgModeSet(1);
    EXPECT_EQ(MsgBufferFrage(1), 0);
}

/* ---- Progress window ------------------------------------------------------- */

class MsgFortschritt : public MsgPuffer {
protected:
    MSG_CALC_INFO info[3];

    void SetUp() override
    {
        MsgPuffer::SetUp();
        Init_MSG_CALC_INFO(info, 2);
        snprintf(info[0].titel, sizeof info[0].titel, "Berechnung");
        snprintf(info[1].titel, sizeof info[1].titel, "Lastfaelle");
        info[1].breite = 10;
        info[1].anzahl = 1;
        snprintf(info[2].titel, sizeof info[2].titel, "Schichten");
    }
};

TEST_F(MsgFortschritt, BalkenZaehlen)
{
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
    MsgCalcBalkenIncT2(0, "Lastfall 2");
    EXPECT_EQ(BALKEN_VALUE[0], 2);
    MsgCalcBalkenSet(0, 5);
    std::vector<std::string> t = Texte(MSG_CLC_INFO_AREA, SCVIEW_TEXT);
    EXPECT_EQ(t, (std::vector<std::string>{"Lastfaelle", "Lastfall 2", "5 von maximal 10", "Schichten"}));

    /* Half of w - 64 = 136 pixels: seven fills ending at 22 + 68. */
    int nFuellung = 0;
    for (const SCVIEW_ELEMENT *e : SvaElemente(MSG_CLC_INFO_AREA))
        if (e->type == SCVIEW_RECTANGLE && e->x1 == 22 && e->x2 == 90) nFuellung++;
    EXPECT_EQ(nFuellung, 7);

    MsgCalcBalkenReset(1, 4);
    t = Texte(MSG_CLC_INFO_AREA, SCVIEW_TEXT);
    EXPECT_EQ(t.back(), "0 von 4");
    MsgCalcBalkenSetInaktiv(0);
    EXPECT_EQ(BALKEN_MAXVALUE[0], -1);
    EXPECT_EQ(BALKEN_VALUE[0], 0);
    MsgCalcBalkenSet(0, 3);
    EXPECT_EQ(BALKEN_VALUE[0], 0);

    MsgCalcInfoEnde();
    EXPECT_FALSE(MsgCalcInfoAktiv());
    EXPECT_EQ(CLC_INFO, nullptr);
    EXPECT_EQ(MSG_CLC_INFO_AREA, -1);
}

TEST_F(MsgFortschritt, BalkennummernAusserhalb)
{
    MsgCalcInfoStart(info);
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
    MsgCalcSetInaktiv();
    MsgCalcInfoStart(info);
    EXPECT_EQ(CLC_INFO, nullptr);
    EXPECT_FALSE(MsgCalcInfoAktiv());

    /* A window forbidden while it is shown is still released at its end. */
    MsgCalcSetAktiv();
    MsgCalcInfoStart(info);
    int area = MSG_CLC_INFO_AREA;
    MsgCalcSetInaktiv();
    MsgCalcInfoEnde();
    EXPECT_EQ(Add_Scrollable_View_Area(0, 0, 1, 1, 0, 0), area);
}

/* ---- Busy box ------------------------------------------------------------- */

TEST_F(MsgPuffer, Wartebox)
{
    IMsgBusyUpdate("nichts");
    EXPECT_EQ(MSG_BUSY_AKTIV, 0);
    testing::internal::CaptureStderr();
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
    FILE *f = open_memstream(&puffer, &laenge);
    ASSERT_NE(f, nullptr);
    AddOliTextbuffer(4, "alt");
    Gefuellt({"^bAchtung 50%", "Zeile"});
    MsgBufferOliOut(f);
    MsgBufferOliOut(nullptr);
    fclose(f);
    std::string t(puffer, laenge);
    free(puffer);
    EXPECT_EQ(AnzLineOliTextbuffer(4), 2);
    EXPECT_STREQ(GetOliTextbuffer(4, 0), "\xCE" "bAchtung 50%");
    EXPECT_STREQ(GetOliTextbuffer(4, 1), "\xCE" "bZeile");
    /* 11 characters of 0.18 cm: the box is 1.98 cm wide. */
    EXPECT_NE(t.find("0.000000 1.980000 0.000000 1.064000\n"), std::string::npos);
    EXPECT_NE(t.find("\n \xCE" "bAchtung 50%\n \xCE" "bZeile\n#END_OF_TEXT\n"), std::string::npos);
}

} // namespace
