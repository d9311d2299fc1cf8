/* tst_va_register.cpp -- register property-sheet dialogs on the scripted
** host: building the sheet, the event cycle, confirm and cancel with their
** callbacks, nesting, and the older dialog.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "basis_test.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "sctab.h"
#include "va_dialog.h"
#include "va_register.h"
#include "va_text.h"
#include "va_wert.h"

namespace {

/* What the callbacks saw, reset per test. */
struct Protokoll {
    std::vector<std::string> ereignisse;
    int refreshs[8] = {};
    int letzteArea = -1;
};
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
    ps.forcedevent = 200;
    ZAMScriptKey(ZAM_KEY_ESC);   /* would cancel, if the dialog waited */
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, reg), 1);
    EXPECT_EQ(ps.forcedevent, -1);
    EXPECT_EQ(ZAMScriptPending(), 1);
    EXPECT_EQ(P.refreshs[0], 1);
    EXPECT_EQ(NPS, 0);
    EXPECT_EQ(ZAMSheetCount(), 0);
    /* The scaled number went back to the caller's unit. */
    EXPECT_DOUBLE_EQ(s_dicke, 0.0025);
    ZAMScriptClear();
}

TEST_F(VaRegister, OhneBenutzerAbgebrochen)
{
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 3, reg), 0);
    EXPECT_EQ(ps.lastregister, 0);
    EXPECT_EQ(NPS, 0);
    EXPECT_DOUBLE_EQ(s_dicke, 0.0025);
}

TEST_F(VaRegister, AnzahlNullZeigtNichts)
{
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
        ZAMScriptClick(x2 - ps.rightmargin - 23 + 10, y2 - 29 + 10);
    });
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 2, reg), 1);
}

/* ---- Sheet rectangles --------------------------------------------------------- */

/* Sheets on the 1280 x 1024 screen, centred on (640, 512); the expected
** rectangles are worked out by hand from the sizes. */
TEST_F(VaRegister, BlattUndBereichAusDenGroessen)
{
    struct Fall {
        const char *name;
        int count, mode, width, height;
        int x1, y1, x2, y2;          /* sheet */
        int ax1, ay1, ax2, ay2;      /* view area of register 0 */
    };
    const Fall FAELLE[] = {
        /* w 200, 216 wide; 150 + 33 + 16 + 27 = 226 high. */
        {"ein Register", 1, 0, 200, 150, 532, 399, 747, 624, 540, 440, 739, 589},
        /* frame 10, register row 30 + 10: 236 x 276. */
        {"drei Register", 3, 0, 200, 150, 522, 374, 757, 649, 540, 455, 739, 604},
        /* no button row: 199 high. */
        {"Modus 2", 1, 2, 200, 150, 532, 413, 747, 611, 540, 454, 739, 603},
        /* capped at 1280 - 16 - 15 = 1249 and 1024 - 33 - 16 - 27 - 30 = 918. */
        {"zu gross", 1, 0, 5000, 5000, 8, 15, 1272, 1008, 16, 56, 1264, 973},
        /* the whole screen without title and button rows. */
        {"Modus 4", 1, 4, 200, 150, 0, 0, 1279, 1023, 8, 8, 1271, 1015},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        ps.mode = c.mode;
        ps.width = c.width;
        ps.height = c.height;
        ps.forcedevent = 200;
        int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
        reg[0].refresh = [](int area, int) {
            P.letzteArea = area;
        };
        ps.afterbuild = [](int a, int b, int c2, int d) {
            P.ereignisse.push_back(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c2) + " " +
                                   std::to_string(d));
        };
        P.ereignisse.clear();
        EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, c.count, reg), 1);
        ASSERT_EQ(P.ereignisse.size(), 1u);
        sscanf(P.ereignisse[0].c_str(), "%d %d %d %d", &x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, c.x1);
        EXPECT_EQ(y1, c.y1);
        EXPECT_EQ(x2, c.x2);
        EXPECT_EQ(y2, c.y2);
        /* The area's slot keeps its rectangle until the slot is reused. */
        EXPECT_EQ(SCVIEW[P.letzteArea].x1, c.ax1);
        EXPECT_EQ(SCVIEW[P.letzteArea].y1, c.ay1);
        EXPECT_EQ(SCVIEW[P.letzteArea].x2, c.ax2);
        EXPECT_EQ(SCVIEW[P.letzteArea].y2, c.ay2);
    }
}

/* ---- Buttons by mode -------------------------------------------------------- */

/* The comments of the sheet's buttons, in the order added. */
std::vector<std::string> Knoepfe()
{
    std::vector<std::string> k;
    for (int h = 1; ZAMSheetMemberRect(h, nullptr, nullptr, nullptr, nullptr); h++)
        if (ZAMSheetComment(h))
            k.push_back(ZAMSheetComment(h));
    return k;
}

TEST_F(VaRegister, KnoepfeNachModus)
{
    struct Fall {
        int mode;
        std::vector<std::string> knoepfe;
        int ohneBenutzer;   /* result when nobody operates the sheet */
    };
    const Fall FAELLE[] = {
        {0, {"abbrechen", "Hilfe", "best\x84tigen"}, 0},
        {5, {"abbrechen", "Hilfe", "best\x84tigen"}, 0},
        {6, {"best\x84tigen"}, 1},   /* the help key does not show */
        {7, {"abbrechen", "Hilfe"}, 0},
        {1, {}, 0},                  /* "Weiter": cancel */
        {3, {}, 1},                  /* "Weiter": confirm */
        {8, {}, 1},                  /* "Weiter" on the whole screen: confirm */
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.mode);
        InitVA_PS(&ps);
        ps.mode = c.mode;
        snprintf(ps.helpkey, sizeof ps.helpkey, "Thema");
        std::vector<std::string> k;
        ImDialog([&] { k = Knoepfe(); });
        EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, reg), c.ohneBenutzer);
        EXPECT_EQ(k, c.knoepfe);
    }
}

/* Mode 2 has no button: it ends through the event callback or a request. */
int s_modus2Ereignisse = 0;
int endetImEreignis(int code)
{
    s_modus2Ereignisse++;
    if (code == 7)
        VA_EditPropertySheetRegisterBestaetigen();
    return 1;
}

TEST_F(VaRegister, Modus2EndetNurDurchEreignisOderAnforderung)
{
    ps.mode = 2;
    ps.event = endetImEreignis;
    ps.forcedevent = 7;
    s_modus2Ereignisse = 0;
    std::vector<std::string> k;
    reg[0].refresh = [](int, int) { P.ereignisse = Knoepfe(); };
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, reg), 1);
    EXPECT_EQ(s_modus2Ereignisse, 1);
    EXPECT_TRUE(P.ereignisse.empty());
    /* The request flags are cleared when the dialog ends. */
    EXPECT_EQ(VA_PS_REG_BESTAETIGEN, 0);
    /* A request from the refresh callback acts after the next event. */
    ps.event = nullptr;
    ps.forcedevent = 5;
    reg[0].refresh = [](int, int) { VA_EditPropertySheetRegisterAbbrechen(); };
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, reg), 0);
}

/* ---- Registers ---------------------------------------------------------------- */

/* A click on visible tab k of a sheet of n visible registers: the row of
** 200 + 2 x 10 pixels is shared, (220 - (n - 1)) / n each and 1 between. */
void KlickAufTab(int k, int n = 3)
{
    int x1, y1;
    ZAMSheetRect(&x1, &y1, nullptr, nullptr);
    int tabw = (220 - (n - 1)) / n;
    ZAMScriptClick(x1 + 8 + k * (tabw + 1) + tabw / 2, y1 + 33 + 8 + 15);
}

TEST_F(VaRegister, RegisterwechselUndAktivitaet)
{
    struct Fall {
        const char *name;
        int akt1, akt2;      /* activity of registers 1 and 2 */
        int tab;             /* visible tab clicked */
        int erwartet;        /* register refreshed after the click */
    };
    const Fall FAELLE[] = {
        {"aktiv", 1, 1, 2, 2},
        /* register 1 hidden: the second tab is register 2 */
        {"verborgen", -2, 1, 1, 2},
        /* register 1 inactive: back to the register shown before */
        {"inaktiv", 0, 1, 1, 0},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        InitVA_PS(&ps);
        reg[1].activity = c.akt1;
        reg[2].activity = c.akt2;
        int n = 3 - (c.akt1 == -2);
        P = Protokoll();
        ImDialog([&] {
            /* Hidden registers give no tab: the row is shared by the others. */
            KlickAufTab(c.tab, n);
            ImDialog([&] { P.ereignisse.push_back(std::to_string(Get_VA_REG_CURRENT_REG())); });
        });
        EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 3, reg), 0);
        ASSERT_FALSE(P.ereignisse.empty());
        EXPECT_EQ(P.ereignisse.back(), std::to_string(c.erwartet));
        EXPECT_EQ(ps.lastregister, c.erwartet);
    }
}

TEST_F(VaRegister, InaktiverTabInSeinerFarbe)
{
    reg[1].activity = 0;
    const ZAM_TEXT_SATZ *t = nullptr;
    int farbe = -1;
    ImDialog([&] {
        int x1, y1;
        ZAMSheetRect(&x1, &y1, nullptr, nullptr);
        t = ZAMScreenTextAt(x1 + 8 + 73, y1 + 33, x1 + 8 + 2 * 73 - 1, y1 + 33 + 8 + 30);
        if (t)
            farbe = t->farbe;
    });
    VA_EditPropertySheetRegister2(&ps, 3, reg);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(farbe, GetZAMColor(-6));
}

int s_wechselAlt = -1, s_wechselNeu = -1;
int verweigert(int alt, int neu)
{
    s_wechselAlt = alt;
    s_wechselNeu = neu;
    return 1;
}

TEST_F(VaRegister, VerweigerterRegisterwechsel)
{
    ps.registerchange = verweigert;
    ImDialog([&] {
        KlickAufTab(2);
        ImDialog([&] { P.ereignisse.push_back(std::to_string(Get_VA_REG_CURRENT_REG())); });
    });
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 3, reg), 0);
    EXPECT_EQ(s_wechselAlt, 0);
    EXPECT_EQ(s_wechselNeu, 2);
    EXPECT_EQ(P.refreshs[2], 0);
    EXPECT_EQ(P.ereignisse.back(), "0");
    EXPECT_EQ(ps.lastregister, 0);
    /* The accessor asks the callback too. */
    s_wechselNeu = -1;
    reg[0].refresh = [](int, int) {
        Set_VA_REG_CURRENT_REG(1);
        P.ereignisse.push_back(std::to_string(Get_VA_REG_CURRENT_REG()));
    };
    ps.forcedevent = 100;
    VA_EditPropertySheetRegister2(&ps, 3, reg);
    EXPECT_EQ(s_wechselNeu, 1);
    EXPECT_EQ(P.ereignisse.back(), "0");
}

/* ---- Values ------------------------------------------------------------------- */

int s_werteAufrufe = 0;
int verweigertEinmal(int)
{
    return ++s_werteAufrufe == 1 ? 3 : 0;
}

std::vector<double> s_gezeigt;
void seiteGezeigt(int area, int table)
{
    seiteWerte(area, table);
    s_gezeigt.push_back(s_dicke);
}

TEST_F(VaRegister, WerteRueckrufVerweigertBestaetigen)
{
    s_werteAufrufe = 0;
    s_gezeigt.clear();
    reg[0].refresh = seiteGezeigt;
    reg[1].values = verweigertEinmal;
    ps.forcedevent = 200;
    ImDialog([&] {
        /* Second cycle: the first confirm was refused. */
        KlickBestaetigen();
    });
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 2, reg), 1);
    EXPECT_EQ(s_werteAufrufe, 2);
    /* Shown scaled in both cycles; the caller holds metres again. */
    EXPECT_EQ(s_gezeigt, (std::vector<double>{2.5, 2.5}));
    EXPECT_DOUBLE_EQ(s_dicke, 0.0025);
}

/* The scripted run: change the register, edit the scaled field, confirm;
** the caller gets the value divided back. */
TEST_F(VaRegister, RegisterWechselnFeldBearbeitenBestaetigen)
{
    reg[0].refresh = seiteZwei;
    reg[1].refresh = seiteWerte;
    ImDialog([&] {
        KlickAufTab(1, 2);
        ImDialog([&] {
            int area = VA_GetArea();
            for (const VaElement &e : VaSeite(area))
                if (e.type == SCVIEW_FLOAT && e.y1 == 20)
                    FeldEingabe(area, e.x1 + 10, e.y1 - 5, "3.5");
            ImDialog([&] {
                P.ereignisse.push_back(std::to_string(s_dicke));
                KlickBestaetigen();
            });
        });
    });
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 2, reg), 1);
    ASSERT_EQ(P.ereignisse.size(), 1u);
    EXPECT_EQ(P.ereignisse[0], "3.500000");   /* in mm on the page */
    EXPECT_DOUBLE_EQ(s_dicke, 0.0035);
    EXPECT_EQ(s_anzahl, 3);
    EXPECT_EQ(ps.lastregister, 1);
}

/* GetAllValues collects the innermost level and asks every level's values. */
std::vector<int> s_werteEbenen;
int werteEbene(int) { s_werteEbenen.push_back(NPS); return 0; }

TEST_F(VaRegister, AlleWerteAllerEbenen)
{
    EXPECT_EQ(VA_EditPropertySheetRegister_GetAllValues(), 0);
    s_werteEbenen.clear();
    reg[0].values = werteEbene;
    reg[1].refresh = [](int, int) {
        static VA_PS inner;
        static VA_REG innerReg[1];
        InitVA_PS(&inner);
        InitVA_REG(1, innerReg);
        innerReg[0].values = werteEbene;
        innerReg[0].refresh = [](int, int) {
            VA_FloatF(10, 10, &s_dicke, 1000, 8, 2, nullptr);
            P.ereignisse.push_back(std::to_string(s_dicke));
            VA_EditPropertySheetRegister_GetAllValues();
            P.ereignisse.push_back(std::to_string(s_dicke));
        };
        inner.forcedevent = 100;
        VA_EditPropertySheetRegister2(&inner, 1, innerReg);
    };
    ps.lastregister = 1;
    ps.registerchange = verweigert;   /* keeps register 1, shown first */
    ps.forcedevent = 100;
    VA_EditPropertySheetRegister2(&ps, 2, reg);
    EXPECT_EQ(P.ereignisse, (std::vector<std::string>{"2.500000", "0.002500"}));
    EXPECT_EQ(s_werteEbenen, (std::vector<int>{2, 2}));
}

/* ---- Nesting ------------------------------------------------------------------ */

VA_PS s_ebenePs[6];
VA_REG s_ebeneReg[6];
int s_sechsteErgebnis = -1;
int s_blaetterBeiFuenf = -1;
std::string s_konsole;

void ebeneOeffnen(int, int)
{
    int e = NPS;   /* 1 .. 5 */
    if (e == 5) {
        s_blaetterBeiFuenf = ZAMSheetCount();
        testing::internal::CaptureStdout();
        s_sechsteErgebnis = VA_EditPropertySheetRegister2(&s_ebenePs[5], 1, &s_ebeneReg[5]);
        s_konsole = testing::internal::GetCapturedStdout();
        return;
    }
    VA_EditPropertySheetRegister2(&s_ebenePs[e], 1, &s_ebeneReg[e]);
}

TEST_F(VaRegister, SechsteEbeneVerweigert)
{
    for (int i = 0; i < 6; i++) {
        InitVA_PS(&s_ebenePs[i]);
        s_ebenePs[i].forcedevent = 200;
        InitVA_REG(1, &s_ebeneReg[i]);
        s_ebeneReg[i].refresh = ebeneOeffnen;
    }
    s_sechsteErgebnis = -1;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&s_ebenePs[0], 1, &s_ebeneReg[0]), 1);
    EXPECT_EQ(s_sechsteErgebnis, 0);
    EXPECT_EQ(s_blaetterBeiFuenf, 5);
    EXPECT_EQ(std::count(s_konsole.begin(), s_konsole.end(), '\n'), 1);
    EXPECT_EQ(s_ebenePs[5].forcedevent, 200);   /* never shown */
    EXPECT_EQ(NPS, 0);
    EXPECT_EQ(ZAMSheetCount(), 0);
}

/* ---- Slider positions ------------------------------------------------------------ */

void langeSeite(int area, int)
{
    P.letzteArea = area;
    for (int i = 0; i < 30; i++)
        VA_TextActive(10, 20 + 20 * i, "Zeile %d", i);
}

TEST_F(VaRegister, SchieberstellungBleibtJeRegister)
{
    reg[0].refresh = langeSeite;
    reg[0].vslider = 1;
    int oy = -1;
    ImDialog([&] {
        int ax, ay, aw, ah;
        Inquire_Scrollable_View_Area_Position(P.letzteArea, &ax, &ay);
        Inquire_Scrollable_View_Area_Size(P.letzteArea, &aw, &ah);
        /* Twice on the lower half of the slider: 20 pixels on. */
        ZAMScriptClick(ax + aw + 9, ay + ah - 5);
        ZAMScriptClick(ax + aw + 9, ay + ah - 5);
    });
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 2, reg), 0);
    EXPECT_EQ(reg[0].vpos, 20);
    EXPECT_EQ(reg[0].hpos, 0);
    EXPECT_EQ(reg[1].vpos, 0);
    ImDialog([&] {
        Inquire_Scrollable_View_Area_Sliders(P.letzteArea, nullptr, &oy);
        P.ereignisse.push_back(std::to_string(reg[0].vpos));
    });
    VA_EditPropertySheetRegister2(&ps, 2, reg);
    EXPECT_EQ(oy, 20);
    EXPECT_EQ(P.ereignisse, (std::vector<std::string>{"-1"}));
}

/* ---- Requests and callbacks ----------------------------------------------------- */

int s_abbrechenRufe = 0;
int abbrechenEinmalVerweigert() { return ++s_abbrechenRufe == 1; }
int s_zweiteRefreshs = 0;
void zweimal(int, int)
{
    if (++s_zweiteRefreshs == 1)
        VA_SecondRefresh();
}

TEST_F(VaRegister, AbbruchVerweigertUndZweiterAufbau)
{
    s_abbrechenRufe = 0;
    s_zweiteRefreshs = 0;
    ps.cancel = abbrechenEinmalVerweigert;
    reg[0].refresh = zweimal;
    ps.forcedevent = 100;
    /* Refused once: the next cycle waits, and nobody is there. */
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, reg), 0);
    EXPECT_EQ(s_abbrechenRufe, 2);
    /* Cycle 1 with its second rebuild, cycle 2. */
    EXPECT_EQ(s_zweiteRefreshs, 3);
    EXPECT_EQ(VA_SECREFR, 0);
}

/* ---- The older dialog ------------------------------------------------------------ */

TEST_F(VaRegister, AelterDialog)
{
    /* One register: frame 7, 228 x 229 on the centre; cancel with code 1. */
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    std::vector<std::string> k;
    ImDialog([&] {
        ZAMSheetRect(&x1, &y1, &x2, &y2);
        k = Knoepfe();
    });
    EXPECT_EQ(VA_EditPropertySheetRegister(150, 200, "Alt", 1, reg, nullptr, "Thema"), 0);
    EXPECT_EQ(x1, 526);
    EXPECT_EQ(y1, 398);
    EXPECT_EQ(x2, 753);
    EXPECT_EQ(y2, 626);
    EXPECT_EQ(SCVIEW[P.letzteArea].x1, 540);
    EXPECT_EQ(SCVIEW[P.letzteArea].y1, 440);
    EXPECT_EQ(SCVIEW[P.letzteArea].x2, 739);
    EXPECT_EQ(SCVIEW[P.letzteArea].y2, 589);
    EXPECT_EQ(k, (std::vector<std::string>{"abbrechen", "Hilfe", "best\x84tigen"}));
    EXPECT_EQ(VA_PS_XM, 639);
    EXPECT_DOUBLE_EQ(s_dicke, 0.0025);

    /* Confirm: the button at x2 - 7 - 20 with code 2. */
    ImDialog([&] { KlickBestaetigen(7 - 3); });
    EXPECT_EQ(VA_EditPropertySheetRegister(150, 200, "Alt", 1, reg, nullptr, ""), 1);
}

TEST_F(VaRegister, AelterDialogBehaeltDasRegisterDerEbene)
{
    /* Three registers 228 + 20 wide: tabs (240 - 2) / 3 = 79 from x1 + 10. */
    ImDialog([&] {
        int x1, y1;
        ZAMSheetRect(&x1, &y1, nullptr, nullptr);
        ZAMScriptClick(x1 + 10 + 2 * 80 + 30, y1 + 40 + 15);
    });
    EXPECT_EQ(VA_EditPropertySheetRegister(150, 200, "Alt", 3, reg, nullptr, ""), 0);
    EXPECT_EQ(P.refreshs[2], 1);
    P = Protokoll();
    EXPECT_EQ(VA_EditPropertySheetRegister(150, 200, "Alt", 3, reg, nullptr, ""), 0);
    EXPECT_EQ(P.refreshs[0], 0);
    EXPECT_EQ(P.refreshs[2], 1);
    /* Fewer registers: limited to the last one. */
    P = Protokoll();
    EXPECT_EQ(VA_EditPropertySheetRegister(150, 200, "Alt", 2, reg, nullptr, ""), 0);
    EXPECT_EQ(P.refreshs[1], 1);
    /* An inactive current register is left for the one before it. */
    P = Protokoll();
    reg[1].activity = 0;
    EXPECT_EQ(VA_EditPropertySheetRegister(150, 200, "Alt", 3, reg, nullptr, ""), 0);
    EXPECT_EQ(P.refreshs[0], 1);
    EXPECT_EQ(P.refreshs[1], 0);
}

/* A register switched inactive while the older dialog runs: its tab takes
** no press any more. */
TEST_F(VaRegister, AelterDialogSchaltetTabsNachAktivitaet)
{
    reg[0].refresh = [](int area, int) {
        P.refreshs[0]++;
        P.letzteArea = area;
        Set_VA_REG_Aktivety(2, 0);
    };
    ImDialog([&] {
        int x1, y1;
        ZAMSheetRect(&x1, &y1, nullptr, nullptr);
        /* A press on the empty page starts the next cycle, which switches
        ** the tab; then the press on it. */
        KlickInSeite(P.letzteArea >= 0 ? P.letzteArea : 0, 150, 120);
        ZAMScriptClick(x1 + 10 + 2 * 80 + 30, y1 + 40 + 15);
    });
    EXPECT_EQ(VA_EditPropertySheetRegister(150, 200, "Alt", 3, reg, nullptr, ""), 0);
    /* Had the press reached the tab, register 2 would have been left for
    ** register 1. */
    EXPECT_EQ(P.refreshs[2], 0);
    EXPECT_EQ(P.refreshs[1], 0);
    EXPECT_GE(P.refreshs[0], 1);
    EXPECT_EQ(reg[2].activity, 0);
}

/* The user drags the sheet 60 pixels right by its title bar; a refused
** confirm and the final one move the sheet centre by the drag once. */
int s_bestaetigenRufe = 0;
int bestaetigenEinmalVerweigert() { return ++s_bestaetigenRufe == 1; }

TEST_F(VaRegister, VerschobenesBlattVerschiebtDieMitteEinmal)
{
    s_bestaetigenRufe = 0;
    ps.confirm = bestaetigenEinmalVerweigert;
    snprintf(ps.title, sizeof ps.title, "Titel");
    int xa = -1, ya = -1;
    ImDialog([&] {
        int x1, y1;
        ZAMSheetRect(&x1, &y1, nullptr, nullptr);
        ZAMScriptDrag(x1 + 100, y1 + 10, x1 + 160, y1 + 10);
        ImDialog([&] {
            KlickBestaetigen();
            ImDialog([&] {
                VA_EditPropertySheetRegister_GetXYA(&xa, &ya);
                KlickBestaetigen();
            });
        });
    });
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, reg), 1);
    EXPECT_EQ(s_bestaetigenRufe, 2);
    EXPECT_EQ(xa, 532 + 60);
    EXPECT_EQ(ya, 399);
    EXPECT_EQ(VA_PS_XM, NPIXEL_X / 2 + 60);
    EXPECT_EQ(VA_PS_YM, NPIXEL_Y / 2);
}

void infoText(char *text)
{
    /* The buffer comes zeroed: a short text needs no terminator of its own. */
    memcpy(text, "Lastfall 2 von 5", 16);
}

TEST_F(VaRegister, InfotextInDerKnopfzeile)
{
    ps.infotext = infoText;
    snprintf(ps.helpkey, sizeof ps.helpkey, "Thema");
    std::string text;
    int hilfeX = -1;
    ImDialog([&] {
        int x1, y1, x2, y2;
        ZAMSheetRect(&x1, &y1, &x2, &y2);
        const ZAM_TEXT_SATZ *t = ZAMScreenTextAt(x1 + 8 + 62, y2 - 26, (x1 + x2) / 2 - 20, y2 - 9);
        if (t)
            text = t->text;
        for (int h = 1; ZAMSheetMemberRect(h, nullptr, nullptr, nullptr, nullptr); h++)
            if (ZAMSheetComment(h) && std::string(ZAMSheetComment(h)) == "Hilfe")
                ZAMSheetMemberRect(h, &hilfeX, nullptr, nullptr, nullptr);
        hilfeX -= x1;
    });
    VA_EditPropertySheetRegister2(&ps, 1, reg);
    EXPECT_EQ(text, "Lastfall 2 von 5");
    /* With an info text the help button moves to the left. */
    EXPECT_EQ(hilfeX, 8 + 32);
}

/* ---- The register's table ------------------------------------------------------- */

struct ZEILE {
    double wert;
};

void zeileZeichnen(int, int area, int x, int y, void *record)
{
    Add_Float_to_Scrollable_View_Area(area, x + 60, y + 15, &static_cast<ZEILE *>(record)->wert, "%6.2f", 4096,
                                      BLACK_CI, nullptr);
}

void tabelleAnlegen(int tab)
{
    Use_Function_in_Scrollable_Table(tab, SCVT_DUPLIC, 22, 3);
    ZEILE z = {1.5};
    Fill_Line_of_Scrollable_Table(tab, &z);
}

int s_zeilen = -1;
int zeilenZaehlen(int tab)
{
    s_zeilen = Inquire_Size_of_Scrollable_Tabel(tab);
    return 0;
}

/* A press inside the page reaches the register's table: the duplicate icon
** of the first row (table at 30, 10; icon 22, 3 from the row). */
TEST_F(VaRegister, DruckAufDieSeiteErreichtDieTabelle)
{
    reg[0].refresh = [](int area, int) { P.letzteArea = area; };
    reg[0].tablerowsize = (int)sizeof(ZEILE);
    reg[0].rowcallback = zeileZeichnen;
    reg[0].tablecallback = tabelleAnlegen;
    reg[0].values = zeilenZaehlen;
    s_zeilen = -1;
    ImDialog([&] {
        KlickInSeite(P.letzteArea, 30 + 22 + 8, 10 + 3 + 8);
        ImDialog([&] { KlickBestaetigen(); });
    });
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, reg), 1);
    EXPECT_EQ(s_zeilen, 2);
    /* Without table activity the page holds no row. */
    reg[0].refresh = [](int area, int) { VA_EditPropertySheetRegister_SetTableActivity(0, 0); P.letzteArea = area; };
    std::vector<VaElement> el;
    ImDialog([&] {
        el = VaSeite(P.letzteArea);
        KlickBestaetigen();
    });
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, reg), 1);
    EXPECT_TRUE(VaTyp(el, SCVIEW_FLOAT).empty());
}

/* With the pointer switch on, the pointer stands on the default button when
** the first page is built. */
TEST_F(VaRegister, ZeigerAufDenVorgabeknopf)
{
    struct Fall {
        int mode, an;
        int dx;   /* pointer x from the sheet's left edge, -1: not moved */
    };
    const Fall FAELLE[] = {
        {0, 1, 8 - 3 + 12},          /* cancel */
        {5, 1, 216 - 1 - 8 - 23 + 12},   /* confirm */
        {0, 0, -1},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.mode);
        InitVA_PS(&ps);
        ps.mode = c.mode;
        VA_EditPropertySheetRegister_SetMausZeigerPos(c.an);
        msStCu(-5, -5);
        reg[0].refresh = [](int, int) {
            int x1;
            ZAMSheetRect(&x1, nullptr, nullptr, nullptr);
            P.ereignisse.push_back(std::to_string(M_XPOS < 0 ? -1 : M_XPOS - x1));
        };
        P.ereignisse.clear();
        ps.forcedevent = 100;
        VA_EditPropertySheetRegister2(&ps, 1, reg);
        ASSERT_EQ(P.ereignisse.size(), 1u);
        EXPECT_EQ(P.ereignisse[0], std::to_string(c.dx));
    }
    VA_EditPropertySheetRegister_SetMausZeigerPos_OFF();
    EXPECT_EQ(VA_POS_MAUSZEIGER, 0);
}

} // namespace
