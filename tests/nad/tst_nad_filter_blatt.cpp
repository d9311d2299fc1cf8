/* tst_nad_filter_blatt.cpp -- the sheet "Darstellungsoptionen" on the
** scripted host: choosing all rules or one program, confirming, cancelling. */
#include <string.h>

#include <string>

#include "nad_baum.h"
#include "nad_baum_datei.h"
#include "nad_filter.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"

namespace {

/* The sheet's frame while it is open, taken by the sheet's periodic call. */
int RAHMEN[4];
void rahmenMerken(void)
{
    ZAMSheetRect(&RAHMEN[0], &RAHMEN[1], &RAHMEN[2], &RAHMEN[3]);
}

/* 1 when a text drawn since the last screen clear equals text. */
bool gezeichnet(const char *text)
{
    for (int i = 0; i < ZAMScreenTextCount(); i++)
        if (strcmp(ZAMScreenText(i)->text, text) == 0)
            return true;
    return false;
}

class FilterBlattTest : public NadBaumTest {
protected:
    /* Two programs, 32 (EN 1990 and 1992) and 45 (EN 1993), with 32 the
    ** host's current program. */
    void SetUp() override
    {
        NadBaumTest::SetUp();
        ASSERT_TRUE(BaumSchreiben(exec_ + "/Statik/APP0032.DEF", "#NADS 5\n"));
        ASSERT_TRUE(BaumSchreiben(exec_ + "/Stahl/APP0045.DEF", "#NADS 8\n#NAME\n\xAEStahlbau\xAF\n"));
        Set_CurOb_Application_Number(32);
        Prepare_Filter();
        ASSERT_EQ(N_FILTER, 2);
        ASSERT_EQ(BASE, 1);
        ASSERT_EQ(FILT[APP].appnum, 32);
        ZAMScriptClear();
    }

    /* Where a point of the sheet's contents lies on the screen while the
    ** sheet stands at the screen centre: list contents (x, y), and the two
    ** buttons of the lower strip. */
    int links() const { return NPIXEL_X / 2 - 160; }
    int oben() const { return NPIXEL_Y / 2 - (18 * N_FILTER + 130) / 2; }
    int unten() const { return oben() + 18 * N_FILTER + 130 - 1; }
    void liste(int x, int y) { ZAMScriptClick(links() + 10 + x, oben() + 39 + y); }
    /* A choice button: its hit zone reaches 20 pixels left of its x. */
    void wahl(int x, int y) { liste(x - 10, y - 4); }
    void abbrechen() { ZAMScriptClick(links() + 10 + 250, unten() - 28 + 11); }
    void ok() { ZAMScriptClick(links() + 10 + 272, unten() - 28 + 11); }
};

TEST_F(FilterBlattTest, AllRulesAndOk)
{
    wahl(30, 20);
    ok();
    EXPECT_EQ(Select_ProgFilter(), 1);
    EXPECT_EQ(BASE, 0);
    EXPECT_EQ(SELECTIONCODE, NAD_FILTER_ALLE);
    EXPECT_EQ(ACTIV_APPNUM, 0);
    EXPECT_EQ(ALL_PROGS, 1);
    EXPECT_EQ(ShowPartMethod(), 1);
    EXPECT_EQ(ZAMSheetCount(), 0);
}

TEST_F(FilterBlattTest, OtherProgramAndOk)
{
    const int stahl = FILT[0].appnum == 45 ? 0 : 1;
    wahl(50, 58 + 18 * stahl);
    ok();
    EXPECT_EQ(Select_ProgFilter(), 1);
    EXPECT_EQ(BASE, 1);
    EXPECT_EQ(APP, stahl);
    EXPECT_EQ(SELECTIONCODE, 8);
    EXPECT_EQ(ACTIV_APPNUM, 45);
    EXPECT_EQ(ALL_PROGS, 0);
}

TEST_F(FilterBlattTest, ProgramsCannotBeChosenWhileAllRulesAreOn)
{
    const int app = APP;
    wahl(30, 20);
    wahl(50, 58 + 18 * (1 - app));
    ok();
    EXPECT_EQ(Select_ProgFilter(), 1);
    EXPECT_EQ(APP, app);
    EXPECT_EQ(ALL_PROGS, 1);
}

TEST_F(FilterBlattTest, CancelRestoresTheSelection)
{
    /* The click wrote BASE at once; cancel puts back what was in force. */
    const int app = APP;
    wahl(30, 20);
    abbrechen();
    EXPECT_EQ(Select_ProgFilter(), 0);
    EXPECT_EQ(BASE, 1);
    EXPECT_EQ(APP, app);
    EXPECT_EQ(SELECTIONCODE, 5);
    EXPECT_EQ(ACTIV_APPNUM, 32);
    EXPECT_EQ(ALL_PROGS, 0);
    EXPECT_EQ(ShowPartMethod(), 0);

    /* The same with the window's close key. */
    wahl(30, 20);
    ZAMScriptKey(ZAM_KEY_ESC);
    EXPECT_EQ(Select_ProgFilter(), 0);
    EXPECT_EQ(BASE, 1);
    EXPECT_EQ(ZAMSheetCount(), 0);
}

TEST_F(FilterBlattTest, EmptyTableOffersOnlyAllRules)
{
    NAD_Filter_Reset_State();
    BASE = 1;
    ok();
    EXPECT_EQ(Select_ProgFilter(), 1);
    EXPECT_EQ(BASE, 0);
    EXPECT_EQ(ALL_PROGS, 1);
    EXPECT_EQ(SELECTIONCODE, NAD_FILTER_ALLE);
    EXPECT_EQ(ShowPart(0, 0), 1);
}

TEST_F(FilterBlattTest, SheetListsTheProgramsWithTheirService)
{
    ZAMScreenClear();
    Set_CallSometimesFunc_to_PS(rahmenMerken);
    ZAMScriptKey(ZAM_KEY_ESC);
    EXPECT_EQ(Select_ProgFilter(), 0);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(RAHMEN[0], NPIXEL_X / 2 - 160);
    EXPECT_EQ(RAHMEN[2], NPIXEL_X / 2 + 159);
    EXPECT_EQ(RAHMEN[3] - RAHMEN[1] + 1, 18 * 2 + 130);
    for (const char *t : {"alle Regeln darstellen", "Darstellung optimieren f\x81r", "STATIK", "STAHLBAU", "(Bauteil)"})
        EXPECT_TRUE(gezeichnet(t)) << t;
}

TEST_F(FilterBlattTest, LongListTakesTheScreenHeight)
{
    NAD_Filter_Reset_State();
    for (int i = 1; i <= 60; i++)
        ASSERT_TRUE(BaumSchreiben(exec_ + "/P" + std::to_string(i) + "/APP" + std::to_string(100 + i) + ".DEF",
                                  "#NADS 1\n"));
    Prepare_Filter();
    ASSERT_EQ(N_FILTER, 62);
    Set_CallSometimesFunc_to_PS(rahmenMerken);
    ZAMScriptKey(ZAM_KEY_ESC);
    EXPECT_EQ(Select_ProgFilter(), 0);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(RAHMEN[1], 0);
    EXPECT_EQ(RAHMEN[3], NPIXEL_Y - 1);
}

} // namespace
