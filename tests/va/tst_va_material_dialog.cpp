/* tst_va_material_dialog.cpp -- the free-definition dialogs run by a scripted
** user: a free concrete defined and confirmed keeps its values, reopened and
** cancelled it keeps them still; the link under a list opens the dialog at
** the next build of the page.
**
** The user acts whenever a sheet waits for an event: each step reads the
** open sheet and queues its clicks and keys. With no step left nobody
** answers, and the sheet takes its way out, the cancel button.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "basis_test.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "scview_elemente.h"
#include "va_ebene.h"
#include "va_material.h"
#include "va_register.h"
#include "va_text.h"

namespace {

/* The scripted user: its steps, one per wait of a sheet. */
std::vector<std::function<void()>> s_schritte;
size_t s_naechster = 0;

int nutzer(int ms)
{
    if (ms >= 0)
        return 1;   /* a short look for events: nothing happened */
    if (s_naechster >= s_schritte.size() || ZAMSheetCount() == 0)
        return 0;
    s_schritte[s_naechster++]();
    return 1;
}

/* Screen point of a float field of the current page, a little inside it. */
bool feldPunkt(const double *zahl, int *x, int *y)
{
    int a = VA_GetArea();
    for (const SCVIEW_ELEMENT *e : SvaElemente(a))
        if (e->type == SCVIEW_FLOAT && e->number == zahl) {
            *x = SCVIEW[a].x1 + e->x1 - SCVIEW[a].ox + 10;
            *y = SCVIEW[a].y1 + e->y1 - SCVIEW[a].oy - 5;
            return true;
        }
    return false;
}

/* The user types text into the float field of zahl and ends with Enter. */
void eintippen(const double *zahl, const char *text)
{
    int x = 0, y = 0;
    ASSERT_TRUE(feldPunkt(zahl, &x, &y));
    ZAMScriptClick(x, y);
    ZAMScriptMove(x, y);
    ZAMScriptText(text);
    ZAMScriptKey(ZAM_KEY_ENTER);
}

/* Clicks on the confirm or cancel button of the open framed sheet (default
** margins of 8 pixels). */
void bestaetigen()
{
    int x1, y1, x2, y2;
    ASSERT_EQ(ZAMSheetRect(&x1, &y1, &x2, &y2), 1);
    ZAMScriptClick(x2 - 8 - 23 + 13, y2 - 29 + 11);
}

void abbrechen()
{
    int x1, y1, x2, y2;
    ASSERT_EQ(ZAMSheetRect(&x1, &y1, &x2, &y2), 1);
    ZAMScriptClick(x1 + 8 - 3 + 13, y2 - 29 + 11);
}

class VaMaterialDialog : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        s_schritte.clear();
        s_naechster = 0;
        ZAMSetWaitFunction(nutzer);
    }
    void TearDown() override
    {
        ZAMSetWaitFunction(nullptr);
        EXPECT_EQ(ZAMSheetCount(), 0);
        EXPECT_EQ(NPS, 0);
        BasisTest::TearDown();
    }
};

/* Define, confirm, reopen, cancel: the definition stays. */
TEST_F(VaMaterialDialog, FreierBetonBleibtNachAbbruchDefiniert)
{
    BetonDIN1045_1 b;
    memset(&b, 0, sizeof b);
    InitBetonDIN1045_1(&b, 0, 0, 2200.0);   /* C12/15 before the first definition */

    double gezeigt = -1;
    s_schritte = {
        [&] {
            /* The dialog opens with the standard values, shown in MN/m2. */
            ASSERT_EQ(C1_EDIT, &b);
            gezeigt = b.fck;
            eintippen(&b.fck, "30");
        },
        [&] { eintippen(&b.eps_c2u, "3.2"); },
        [&] { bestaetigen(); },
    };
    EXPECT_EQ(Edit_CONCRET_1_PARAM(&b), 1);
    EXPECT_EQ(s_naechster, 3u);
    EXPECT_DOUBLE_EQ(gezeigt, 25.0);
    EXPECT_EQ(C1_EDIT, nullptr);
    EXPECT_DOUBLE_EQ(b.fck, 30000);
    EXPECT_NEAR(b.eps_c2u, -0.0032, 1e-15);
    EXPECT_DOUBLE_EQ(b.eps_c2, -0.002);
    EXPECT_EQ(b.ecm_auto, 1);
    /* The modulus followed the entered strength: fcm 38, alpha i 0.8864. */
    EXPECT_NEAR(b.E_cm, (0.8 + 38.0 / 440.0) * 9500.0 * cbrt(38.0) * 1000.0, 1e-6);
    const BetonDIN1045_1 definiert = b;

    /* Reopened it shows the standard values again; the user changes fck and
    ** cancels. */
    s_naechster = 0;
    s_schritte = {
        [&] {
            gezeigt = b.fck;
            eintippen(&b.fck, "45");
        },
        [&] { abbrechen(); },
    };
    EXPECT_EQ(Edit_CONCRET_1_PARAM(&b), 0);
    EXPECT_EQ(s_naechster, 2u);
    EXPECT_DOUBLE_EQ(gezeigt, 25.0);
    EXPECT_EQ(memcmp(&b, &definiert, sizeof b), 0);
    EXPECT_DOUBLE_EQ(b.fck, 30000);

    /* Nobody answers: the sheet's way out is cancel, the record stays. */
    s_naechster = 0;
    s_schritte.clear();
    EXPECT_EQ(Edit_CONCRET_1_PARAM(&b), 0);
    EXPECT_EQ(memcmp(&b, &definiert, sizeof b), 0);
}

TEST_F(VaMaterialDialog, FreierStahl)
{
    StahlDIN1045_1 s;
    memset(&s, 0, sizeof s);
    Init_EC2_Stahl(&s, 1);
    double gezeigt = -1;
    s_schritte = {
        [&] {
            ASSERT_EQ(S1_EDIT, &s);
            gezeigt = s.E_s;
            eintippen(&s.fyk, "550");
        },
        [&] { eintippen(&s.eps_uk, "50"); },
        [&] { bestaetigen(); },
    };
    EXPECT_EQ(Edit_STEEL_1_PARAM(&s), 1);
    EXPECT_DOUBLE_EQ(gezeigt, 200000.0);   /* standard steel, in MN/m2 */
    EXPECT_STREQ(s.name, "BSt 500 (A)");
    EXPECT_DOUBLE_EQ(s.fyk, 550000);
    EXPECT_DOUBLE_EQ(s.ftk, 525000);
    EXPECT_DOUBLE_EQ(s.eps_uk, 0.05);
    const StahlDIN1045_1 definiert = s;
    s_naechster = 0;
    s_schritte = {[&] { eintippen(&s.fyk, "600"); }, [&] { abbrechen(); }};
    EXPECT_EQ(Edit_STEEL_1_PARAM(&s), 0);
    EXPECT_EQ(memcmp(&s, &definiert, sizeof s), 0);
}

/* A page with two free concrete lists and their links inside a register
** dialog: the click on the second link opens the free-definition dialog at the
** next build, on the second record (the first list, built first, keeps its
** record); confirmed, the page goes on in its own area and font. */
BetonDIN1045_1 s_ersterBeton, s_seitenBeton;
int s_ersteZeile;
VA_STRLST_MATERIAL *s_liste;
int s_zeile;
int s_seitenArea = -1;

void seite(int area, int)
{
    s_seitenArea = area;
    Set_VA_MATERIAL_PARAM_NEW_SHEET(1);
    VA_CONCRET_1(area, 10, 30, &s_ersterBeton, s_liste, &s_ersteZeile);
    VA_Fnt(4096 | 0x10000);
    VA_CONCRET_1(area, 10, 80, &s_seitenBeton, s_liste, &s_zeile);
    /* What follows the list lands on the page, not in the closed dialog, and
    ** in the page's bold font. */
    VA_Text(10, 150, "nach der Liste", &_active);
}

TEST_F(VaMaterialDialog, VerweisOeffnetDenDialogAufSeinemSatz)
{
    InitBetonDIN1045_1(&s_ersterBeton, 1, 0, 2200.0);
    InitBetonDIN1045_1(&s_seitenBeton, 0, 0, 2200.0);
    const BetonDIN1045_1 erster = s_ersterBeton;
    s_liste = VA_StrLstMaterial_Create_Beton(1, VA_MAT_MIT_FREI);
    s_zeile = s_ersteZeile = VA_StrLstMaterial_GetZeile(s_liste, VA_MAT_BETON_FREI, 0);
    VA_PS ps;
    InitVA_PS(&ps);
    VA_REG reg;
    InitVA_REG(1, &reg);
    reg.refresh = seite;
    snprintf(ps.title, sizeof ps.title, "Seite");
    ps.height = 200;
    ps.width = 400;

    int aussen[4] = {0, 0, 0, 0}, innen[4] = {0, 0, 0, 0};
    bool textAufSeite = false;
    s_schritte = {
        [&] {
            ZAMSheetRect(&aussen[0], &aussen[1], &aussen[2], &aussen[3]);
            int a = VA_GetArea();
            std::vector<const SCVIEW_ELEMENT *> links;
            for (const SCVIEW_ELEMENT *e : SvaElemente(a))
                if (e->type == SCVIEW_SELAREA)
                    links.push_back(e);
            ASSERT_EQ(links.size(), 2u);
            ZAMScriptClick(SCVIEW[a].x1 + links[1]->x1 + 5 - SCVIEW[a].ox,
                           SCVIEW[a].y1 + links[1]->y2 - 4 - SCVIEW[a].oy);
        },
        [&] {
            /* The free dialog is open now, on top of the page. */
            EXPECT_EQ(ZAMSheetCount(), 2);
            EXPECT_EQ(NPS, 2);
            EXPECT_EQ(C1_EDIT, &s_seitenBeton);
            ZAMSheetRect(&innen[0], &innen[1], &innen[2], &innen[3]);
            eintippen(&s_seitenBeton.fck, "35");
        },
        [&] { bestaetigen(); },
        [&] {
            EXPECT_EQ(ZAMSheetCount(), 1);
            for (const SCVIEW_ELEMENT *e : SvaElemente(s_seitenArea))
                textAufSeite = textAufSeite || (e->type == SCVIEW_TEXT && strcmp(e->text, "nach der Liste") == 0
                                                && e->x2 == 1);
            bestaetigen();
        },
    };
    EXPECT_EQ(VA_EditPropertySheetRegister2(&ps, 1, &reg), 1);
    EXPECT_EQ(s_naechster, 4u);
    EXPECT_NE(innen[2] - innen[0], aussen[2] - aussen[0]);
    EXPECT_TRUE(textAufSeite);
    EXPECT_DOUBLE_EQ(s_seitenBeton.fck, 35000);
    EXPECT_EQ(memcmp(&s_ersterBeton, &erster, sizeof erster), 0);
    VA_StrLstMaterial_Destroy(s_liste);
}

}  // namespace

namespace {

/* More records with links than the table holds: the newest take the oldest
** entries, and a click still opens the dialog on its own record only. */
TEST_F(VaMaterialDialog, VolleVerweistabelle)
{
    int area = Add_Scrollable_View_Area(0, 0, 300, 200, 0, 0);
    VA_STRLST_MATERIAL *l = VA_StrLstMaterial_Create_Beton(1, VA_MAT_MIT_FREI);
    int zeile = VA_StrLstMaterial_GetZeile(l, VA_MAT_BETON_FREI, 0);
    Set_VA_MATERIAL_PARAM_NEW_SHEET(1);
    static BetonDIN1045_1 satz[25];
    for (BetonDIN1045_1 &b : satz) {
        InitBetonDIN1045_1(&b, 1, 0, 2200.0);
        Clear_Scrollable_View_Area(area);
        VA_Area(area);
        EXPECT_EQ(VA_CONCRET_1_Liste(area, 85, 30, &b, l, &zeile), 23);
    }
    /* The user clicks the link of the last record. */
    const SCVIEW_ELEMENT *link = nullptr;
    for (const SCVIEW_ELEMENT *e : SvaElemente(area))
        if (e->type == SCVIEW_SELAREA)
            link = e;
    ASSERT_NE(link, nullptr);
    const int wert = link->selvalue;
    *link->target = wert;

    BetonDIN1045_1 *geoeffnet = nullptr;
    s_schritte = {[&] {
        geoeffnet = C1_EDIT;
        abbrechen();
    }};
    /* The record whose entry the last one took opens nothing ... */
    Clear_Scrollable_View_Area(area);
    VA_CONCRET_1_Liste(area, 85, 30, &satz[wert - 1], l, &zeile);
    EXPECT_EQ(s_naechster, 0u);
    /* ... the clicked one opens its dialog, once. */
    Clear_Scrollable_View_Area(area);
    VA_Area(area);
    VA_CONCRET_1_Liste(area, 85, 30, &satz[24], l, &zeile);
    EXPECT_EQ(s_naechster, 1u);
    EXPECT_EQ(geoeffnet, &satz[24]);
    VA_Area(area);
    VA_CONCRET_1_Liste(area, 85, 30, &satz[24], l, &zeile);
    EXPECT_EQ(s_naechster, 1u);
    VA_StrLstMaterial_Destroy(l);
    Free_Scrollable_View_Area(area);
}

}  // namespace
