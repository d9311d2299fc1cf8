/* tst_boden_editor.cpp -- the register sheet of the DIN 1054 safety
** factors on the scripted host: which edition's pages it shows, its height
** from the group switches, confirm and cancel, and the editions that show
** nothing. */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "../va/va_dialog.h"
#include "boden_editor.h"
#include "boden_fixture.h"
#include "boden_global.h"
#include "va_ebene.h"
#include "va_register.h"
#include "va_text.h"

namespace {

/* Records that differ from every standard value, so that a restore or a lost
** edit shows. */
struct Saetze {
    BODEN_ETA eta;
    BODEN_GAMMA_2005 g05;
    BODEN_GAMMA_2010 g10;
};

Saetze Beispiel(int flags2005, int flags2010)
{
    Saetze s;
    memset(&s, 0, sizeof s);
    Init_BODEN_ETA(&s.eta);
    Init_BODEN_GAMMA_2005(&s.g05, 1, 1, flags2005);
    Init_BODEN_GAMMA_2010(&s.g10, 1, 1, flags2010);
    s.eta.eta[3][1] = 1.4;
    s.g05.einwirkung[5][0] = 1.4;
    s.g10.einwirkung[3][0] = 1.354;
    s.g10.zeile_aktiv[22] = 0;
    return s;
}

bool Gleich(const Saetze &a, const Saetze &b)
{
    return memcmp(&a.eta, &b.eta, sizeof a.eta) == 0 && memcmp(&a.g05, &b.g05, sizeof a.g05) == 0 &&
           memcmp(&a.g10, &b.g10, sizeof a.g10) == 0;
}

/* The action of NachAllem and its runner: it waits until the queue is empty,
** that is until every event queued before it was taken and handled. */
std::function<void()> &SpaeterAktion()
{
    static std::function<void()> f;
    return f;
}

void SpaeterAusfuehren()
{
    if (ZAMScriptPending() != 0)
        return;
    std::function<void()> f = SpaeterAktion();
    SpaeterAktion() = nullptr;
    Set_CallSometimesFunc_to_PS(nullptr);
    if (f)
        f();
}

/* Runs f inside the open dialog once the events queued so far have been
** handled and the page rebuilt: a last move is queued, after which f runs. */
void NachAllem(std::function<void()> f)
{
    SpaeterAktion() = std::move(f);
    ZAMScriptMove(1, 1);
    Set_CallSometimesFunc_to_PS(SpaeterAusfuehren);
}

class Editor : public BodenTest {
protected:
    /* The open dialog's description, registers and the area of register i. */
    static VA_PS *Ps() { return REG_PS[NPS - 1]; }
    static VA_REG *Reg(int i) { return &REG_REG[NPS - 1][i]; }
    static int Flaeche(int i) { return REG_AREA[NPS - 1][i]; }

    static bool HatText(int area, const char *t)
    {
        for (const VaElement &e : VaTyp(VaSeite(area), SCVIEW_TEXT))
            if (e.text == t)
                return true;
        return false;
    }

    /* The number field of area bound to d: its contents point, or false. */
    static bool FeldPunkt(int area, const double *d, int *x, int *y)
    {
        for (const SCVIEW_ELEMENT *e : SvaElemente(area))
            if (e->type == SCVIEW_FLOAT && e->number == d) {
                *x = e->x1 + 10;
                *y = e->y1 - 4;
                return true;
            }
        return false;
    }

    /* Queues an edit of the field bound to d on the shown register: a click
    ** opens the host's number editor, which takes the keys. Keys waiting
    ** when the editor opens are thrown away; the move between stands for the
    ** user's hand and keeps them. */
    static void Eingeben(int area, const double *d, const char *text)
    {
        int x = 0, y = 0;
        ASSERT_TRUE(FeldPunkt(area, d, &x, &y));
        int ax = 0, ay = 0, ox = 0, oy = 0;
        Inquire_Scrollable_View_Area_Position(area, &ax, &ay);
        Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
        KlickInSeite(area, x, y);
        ZAMScriptMove(ax + x - ox, ay + y - oy);
        ZAMScriptText(text);
        ZAMScriptKey(ZAM_KEY_ENTER);
    }

    /* Queues a click in the middle of tab k: the register row lies below the
    ** title row (33 pixels), its tabs share the width between the margins. */
    static void KlickAufTab(int k)
    {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_TRUE(ZAMSheetRect(&x1, &y1, &x2, &y2));
        const VA_PS *ps = Ps();
        const int n = NREG[NPS - 1];
        const int breite = (x2 - x1 + 1 - ps->leftmargin - ps->rightmargin - (n - 1)) / n;
        ZAMScriptClick(x1 + ps->leftmargin + k * (breite + 1) + breite / 2, y1 + 33 + ps->topmargin + 15);
    }

    /* Queues a click on the sheet's confirm or cancel button. */
    static void Knopf(bool bestaetigen)
    {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_TRUE(ZAMSheetRect(&x1, &y1, &x2, &y2));
        const VA_PS *ps = Ps();
        int x = bestaetigen ? x2 - ps->rightmargin - 23 : x1 + ps->leftmargin - 3;
        ZAMScriptClick(x + 13, y2 - 29 + 11);
    }
};

/* ==================== Nothing shown ==================== */

struct Nichts {
    const char *name;
    int ausgabe;
    bool eta, g05, g10;
};
const Nichts NICHTS[] = {
    {"1976 with only a 2010 record", 0, false, false, true},
    {"1976 without its record", 0, false, true, true},
    {"2005 without its record", 1, true, false, true},
    {"2010 without its record", 2, true, true, false},
    {"2010 without any partial factors", 2, true, false, false},
    {"edition 3", 3, true, true, true},
    {"edition -1", -1, true, true, true},
};

TEST_F(Editor, EditionsWithoutTheirRecordShowNothingAndReturnZero)
{
    for (const Nichts &f : NICHTS) {
        SCOPED_TRACE(f.name);
        Saetze s = Beispiel(0x2, 0x4);
        const Saetze vorher = s;
        bool bGezeigt = false;
        ImDialog([&] { bGezeigt = true; });
        EXPECT_EQ(Edit_BODEN_ETA_GAMMA(f.eta ? &s.eta : nullptr, f.g05 ? &s.g05 : nullptr,
                                       f.g10 ? &s.g10 : nullptr, f.ausgabe),
                  0);
        EXPECT_FALSE(bGezeigt);
        EXPECT_EQ(ZAMScriptPending(), 1);   /* the move of ImDialog, untaken */
        EXPECT_TRUE(Gleich(s, vorher));
        EXPECT_EQ(ETA_STAND, nullptr);
        EXPECT_EQ(GAM_STAND, nullptr);
        EXPECT_EQ(GAM_STAND10, nullptr);
        ZAMScriptClear();
        Set_CallSometimesFunc_to_PS(nullptr);
    }
}

/* ==================== The 2010 sheet ==================== */

TEST_F(Editor, Edition2010ShowsThe2010PagesAndRestoresBothRecordsOnCancel)
{
    Saetze s = Beispiel(0x2, 0x4 | 0x10);
    const Saetze vorher = s;
    bool bGezeigt = false;
    ImDialog([&] {
        bGezeigt = true;
        EXPECT_EQ(GAM_STAND, nullptr);
        EXPECT_EQ(GAM_STAND10, &s.g10);
        EXPECT_EQ(ETA_STAND, nullptr);
        EXPECT_STREQ(Ps()->title, "Sicherheitsbeiwerte DIN 1054:2010-12");
        EXPECT_EQ(Ps()->width, 590);
        EXPECT_EQ(Ps()->height, 430);
        EXPECT_STREQ(Ps()->helpkey, "Sicherheitsbeiwerte_1054");
        EXPECT_EQ(NREG[NPS - 1], 2);
        EXPECT_STREQ(Reg(0)->name, "Einwirkung");
        EXPECT_STREQ(Reg(1)->name, "Widerstand");
        EXPECT_EQ(Reg(1)->vslider, 1);
        EXPECT_EQ(Reg(1)->hslider, 0);
        EXPECT_TRUE(HatText(Flaeche(0), "BS-E"));
        EXPECT_TRUE(HatText(Flaeche(0), "SLS: Grenzzustand der Gebrauchstauglichkeit"));
        /* Someone changes both records while the sheet is open. */
        s.g05.widerstand[0][0] = 9.0;
        s.g10.sls_g = 2.0;
        s.g10.zeile_aktiv[0] = 5;
        Knopf(false);
    });
    EXPECT_EQ(Edit_BODEN_ETA_GAMMA(&s.eta, &s.g05, &s.g10, 2), 0);
    EXPECT_TRUE(bGezeigt);
    EXPECT_TRUE(Gleich(s, vorher));
}

struct Hoehe {
    const char *name;
    int ausgabe;
    int flags;
    int erwartet;
};
const Hoehe HOEHEN[] = {
    {"2010 GEO-2 and SLS: the resistances decide", 2, 0x4 | 0x10, 430},
    {"2010 EQU, SLS, no piles: the actions decide", 2, 0x2 | 0x10 | 0x200, 320},
    {"2010 everything", 2, 0x2 | 0x4 | 0x8 | 0x10, 600},
    {"2005 GZ 1A-1C and GZ 2", 1, 0x1 | 0x2 | 0x4 | 0x8, 550},
    {"2005 GZ 1B without piles and anchors", 1, 0x2 | 0x200 | 0x400, 235},
};

TEST_F(Editor, SheetHeightFromTheGroupSwitches)
{
    for (const Hoehe &f : HOEHEN) {
        SCOPED_TRACE(f.name);
        Saetze s = Beispiel(f.flags, f.flags);
        int hoehe = -1;
        ImDialog([&] {
            hoehe = Ps()->height;
            Knopf(true);
        });
        EXPECT_EQ(Edit_BODEN_ETA_GAMMA(nullptr, &s.g05, &s.g10, f.ausgabe), 1);
        EXPECT_EQ(hoehe, f.erwartet);
    }
}

TEST_F(Editor, ConfirmKeepsAnEditAndCancelRestoresIt)
{
    for (bool bestaetigen : {true, false}) {
        SCOPED_TRACE(bestaetigen ? "confirm" : "cancel");
        Saetze s = Beispiel(0, 0x4 | 0x10);
        ImDialog([&] {
            Eingeben(Flaeche(0), &s.g10.einwirkung[6][2], "1.75");
            NachAllem([&] {
                EXPECT_EQ(s.g10.einwirkung[6][2], 1.75);
                Knopf(bestaetigen);
            });
        });
        EXPECT_EQ(Edit_BODEN_ETA_GAMMA(nullptr, nullptr, &s.g10, 2), bestaetigen ? 1 : 0);
        EXPECT_EQ(s.g10.einwirkung[6][2], bestaetigen ? 1.75 : GAM_GEO2_Q[2]);
        EXPECT_EQ(s.g10.einwirkung[3][0], 1.354);
        ZAMScriptClear();
    }
}

TEST_F(Editor, RestoreLinkOnTheResistancesTab)
{
    Saetze s = Beispiel(0, 0x4 | 0x10);
    s.g10.widerstand[5][1] = 1.5;
    int bereich = -1;
    bool bGrau = false;
    ImDialog([&] {
        bereich = Flaeche(1);
        KlickAufTab(1);
        /* The link at (x + 160, y + 28) of the page at (10, 30). */
        KlickInSeite(bereich, 10 + 160 + 20, 30 + 28 - 4);
        NachAllem([&] {
            /* Rebuilt after the click: standard values, grey link. */
            EXPECT_EQ(CURRENT_REG[NPS - 1], 1);
            bGrau = VaTyp(VaSeite(bereich), SCVIEW_SELAREA).empty();
            Knopf(true);
        });
    });
    EXPECT_EQ(Edit_BODEN_ETA_GAMMA(nullptr, nullptr, &s.g10, 2), 1);
    EXPECT_EQ(s.g10.widerstand[5][1], GAM_GEO2_RH[1]);
    EXPECT_TRUE(bGrau);
    /* The restore brought the hidden anchor row back; the actions stay. */
    EXPECT_EQ(s.g10.zeile_aktiv[22], 1);
    EXPECT_EQ(s.g10.einwirkung[3][0], 1.354);
}

/* ==================== 1976 and 2005 ==================== */

TEST_F(Editor, Edition1976HasOneTabWithTheGlobalFactors)
{
    Saetze s = Beispiel(0x2, 0x4);
    ImDialog([&] {
        EXPECT_EQ(ETA_STAND, &s.eta);
        EXPECT_EQ(NREG[NPS - 1], 1);
        EXPECT_EQ(Ps()->height, 350);
        EXPECT_EQ(Ps()->width, 530);
        EXPECT_STREQ(Ps()->title, "Sicherheitsbeiwerte DIN 1054:1976-11");
        EXPECT_TRUE(HatText(Flaeche(0), "Globale Sicherheiten"));
        s.eta.eta[0][0] = 3.0;
        Knopf(true);
    });
    EXPECT_EQ(Edit_BODEN_ETA_GAMMA(&s.eta, &s.g05, &s.g10, 0), 1);
    EXPECT_EQ(s.eta.eta[0][0], 3.0);
}

TEST_F(Editor, Edition2005PrefersItsRecord)
{
    Saetze s = Beispiel(0x2, 0x4);
    ImDialog([&] {
        EXPECT_EQ(GAM_STAND, &s.g05);
        EXPECT_EQ(GAM_STAND10, nullptr);
        EXPECT_STREQ(Ps()->title, "Sicherheitsbeiwerte DIN 1054:2005-01");
        EXPECT_EQ(Ps()->width, 530);
        EXPECT_TRUE(HatText(Flaeche(0), "LF 1"));
        EXPECT_FALSE(HatText(Flaeche(0), "BS-P"));
        Knopf(false);
    });
    EXPECT_EQ(Edit_BODEN_ETA_GAMMA(&s.eta, &s.g05, &s.g10, 1), 0);
}

/* The callbacks draw the 2005 record when both are set, and nothing
** without a record. */
TEST_F(Editor, RefreshCallbacks)
{
    Saetze s = Beispiel(0x2 | 0x4 | 0x200 | 0x400, 0x4);
    int area = Add_Scrollable_View_Area(0, 0, 600, 400, 0, 1);
    EXPECT_EQ(_RefreshGammaR(area), 0);
    EXPECT_EQ(_RefreshEta(area), 0);
    GAM_STAND = &s.g05;
    GAM_STAND10 = &s.g10;
    EXPECT_EQ(_RefreshGammaR(area), 338);
    EXPECT_EQ(VA_GetArea(), area);
    GAM_STAND = nullptr;
    Clear_Scrollable_View_Area(area);
    EXPECT_EQ(_RefreshGammaR(area), 379 + 21 + 42);   /* anchor 22 hidden */
    ETA_STAND = &s.eta;
    EXPECT_EQ(_RefreshEta(area), 323);
    BODEN_Reset_State();
    EXPECT_EQ(GAM_STAND10, nullptr);
    EXPECT_EQ(ETA_STAND, nullptr);
}

}  // namespace
