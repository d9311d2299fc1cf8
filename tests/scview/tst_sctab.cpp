/* tst_sctab.cpp -- scrollable tables: slots and row lists, the elements a
** table adds to its view area, its icons, the column menu's sorting and fill
** sheet, and the release of everything.
*/
#include "sctab_fixture.h"

namespace {

/* ---- Slots and row lists ------------------------------------------------ */

TEST_F(SctabTest, FiftyFiveTablesThenMinusOneAndAFreedSlotIsTakenAgain)
{
    for (int i = 0; i < SCVT_NTAB; i++)
        ASSERT_EQ(Add_Tabel_to_Scrollable_View_Area(0, 0, 0, 100, 20, 8, nullptr), i);
    EXPECT_EQ(Add_Tabel_to_Scrollable_View_Area(0, 0, 0, 100, 20, 8, nullptr), -1);
    Free_Tabel_of_Scrollable_View_Area(3);
    EXPECT_EQ(Add_Tabel_to_Scrollable_View_Area(0, 0, 0, 100, 20, 8, nullptr), 3);
    Free_All_Tabels_of_Scrollable_View_Area(0);
    for (int i = 0; i < SCVT_NTAB; i++)
        EXPECT_EQ(TAB[i].inuse, 0);
    /* Bad indices and free slots are ignored. */
    double d = 1;
    for (int t : {-1, 0, SCVT_NTAB, 1000}) {
        Fill_Line_of_Scrollable_Table(t, &d);
        EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(t), 0);
        EXPECT_EQ(First_Line_of_Scrollable_Table(t), nullptr);
        EXPECT_EQ(Add_ColumnMenue_t0_Scrollable_Table(t, 0, 0, 0, 3, nullptr, 0), nullptr);
    }
}

TEST_F(SctabTest, RowsAreCopiesIteratedInOrderAndNumberedFromOne)
{
    tab = Add_Tabel_to_Scrollable_View_Area(0, 0, 0, 100, 20, (int)sizeof(ZEILE), nullptr);
    ZEILE z[3] = {zeile(3, 1), zeile(1, 2), zeile(2, 3)};
    for (const ZEILE &r : z)
        Fill_Line_of_Scrollable_Table(tab, &r);
    z[0].nr = 99; /* the table holds its own copies */
    EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 3);
    EXPECT_EQ(nummern(), (std::vector<int>{1, 2, 3}));
    int k = 1;
    for (void *p = First_Line_of_Scrollable_Table(tab); p; p = Next_Line_of_Scrollable_Table(tab))
        EXPECT_EQ(Inquire_LineNumber_of_Scrollable_Table_Line(tab, p), k++);
    EXPECT_EQ(Next_Line_of_Scrollable_Table(tab), nullptr);
    /* Pointers that are no row's record: 0. */
    EXPECT_EQ(Inquire_LineNumber_of_Scrollable_Table_Line(tab, &z[1]), 0);
    EXPECT_EQ(Inquire_LineNumber_of_Scrollable_Table_Line(tab, nullptr), 0);
    void *erste = First_Line_of_Scrollable_Table(tab);
    EXPECT_EQ(Inquire_LineNumber_of_Scrollable_Table_Line(tab, static_cast<char *>(erste) + 8), 0);
    Clear_TabLines_of_Scrollable_Table(tab);
    EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 0);
    EXPECT_EQ(First_Line_of_Scrollable_Table(tab), nullptr);
    EXPECT_EQ(ZAMCheckAlloc(), 0);
}

TEST_F(SctabTest, MoveTakesTheRightEdgeAndTheColumnMenusAlong)
{
    tab = Add_Tabel_to_Scrollable_View_Area(0, 30, 10, 300, 20, (int)sizeof(ZEILE), nullptr);
    SCVT_COLUMN_MENUE *m = Add_ColumnMenue_t0_Scrollable_Table(tab, 50, 12, 7, 1, nullptr, 0);
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->format, "%14.8f");
    EXPECT_EQ(m->value, 7);
    EXPECT_EQ(m->sort, 1);
    EXPECT_EQ(m->fill, 0);
    Move_Tabel_to_Scrollable_View_Area(tab, 40, 25);
    EXPECT_EQ(TAB[tab].y, 40);
    EXPECT_EQ(TAB[tab].x1, 25);
    EXPECT_EQ(TAB[tab].x2, 315);
    EXPECT_EQ(m->x, 65);
    EXPECT_EQ(m->y, 22);
    /* A column whose double would lie outside the record gets no menu. */
    EXPECT_EQ(Add_ColumnMenue_t0_Scrollable_Table(tab, 0, 0, 0, 1, nullptr, (int)sizeof(ZEILE) - 4),
              nullptr);
    EXPECT_EQ(Add_ColumnMenue_t0_Scrollable_Table(tab, 0, 0, 0, 1, nullptr, -1), nullptr);
}


/* ---- What a table adds to its area ----------------------------------- */

TEST_F(SctabTest, RefreshAddsRowsIconsNumbersTheNewRowRowAndTheMenuIcon)
{
    tabelle(2);
    const SCVT_TABLE *t = &TAB[tab];
    EXPECT_EQ(bilder(&SCVT_Remove_IMAGE), 2);
    EXPECT_EQ(bilder(&SCVT_Duplic_IMAGE), 2);
    EXPECT_EQ(bilder(&SCVT_DuplicX_IMAGE), 0);
    EXPECT_EQ(bilder(&SCVT_Create_IMAGE), 1);
    EXPECT_EQ(bilder(&SCVT_Cmenue_IMAGE), 1);
    EXPECT_EQ(waehlbar(&t->lineremove), 2);
    EXPECT_EQ(waehlbar(&t->lineduplic), 2);
    EXPECT_EQ(waehlbar(&t->create), 1);
    EXPECT_EQ(waehlbar(&t->chosenmenue), 1);

    std::vector<std::string> texte;
    const int grau = Nearest_Color_Index(232, 232, 232);
    std::vector<int> rechtecke;
    for (const SCVIEW_ELEMENT *e = SCVIEW[area].head; e; e = e->next) {
        if (e->type == SCVIEW_TEXT && e->colour == Nearest_Color_Index(130, 130, 130))
            texte.push_back(e->text);
        if (e->type == SCVIEW_RECTANGLE && e->colour == grau) {
            rechtecke.push_back(e->y1);
            rechtecke.push_back(e->y2);
        }
        /* Icons and their areas share one rectangle. */
        if (e->type == SCVIEW_SELAREA && e->target == &t->lineremove) {
            EXPECT_EQ(e->x2 - e->x1, 14);
            EXPECT_EQ(e->y2 - e->y1, 16);
            EXPECT_EQ(e->x1, LEFT + 4);
            EXPECT_EQ(e->aux, 18); /* cursor shape */
            EXPECT_STREQ(e->text, "Zeile l\x94schen");
        }
        if (e->type == SCVIEW_SELAREA && e->target == &t->create) {
            EXPECT_EQ(e->selvalue, CREATE_HIT);
            EXPECT_EQ(e->y1, zeileY(3) + 2);
            EXPECT_STREQ(e->text, "neue Zeile anf\x81gen");
        }
        if (e->type == SCVIEW_SELAREA && e->target == &t->chosenmenue) {
            EXPECT_EQ(e->x1, MENU_X - 14);
            EXPECT_EQ(e->y2, MENU_Y + 8);
        }
    }
    EXPECT_EQ(texte, (std::vector<std::string>{"1:", "2:"}));
    /* Row backgrounds: the first reaches 6 pixels higher; the new-row row
    ** ends 5 pixels short of a full row. */
    EXPECT_EQ(rechtecke, (std::vector<int>{zeileY(1) - 6, zeileY(2), zeileY(2), zeileY(3), zeileY(3),
                                           zeileY(4) - 5}));
}

/* The maximum only hides icons: with 3 of 3 rows the duplicate icons are
** greyed without a selectable area and the new-row row is gone; with a row
** less both come back. */
TEST_F(SctabTest, MaximumReachedGreysDuplicateAndHidesTheNewRowRow)
{
    tabelle(3);
    Set_Maximum_Size_of_Scrollable_Tabel(tab, 3);
    neuAufbauen();
    const SCVT_TABLE *t = &TAB[tab];
    EXPECT_EQ(bilder(&SCVT_DuplicX_IMAGE), 3);
    EXPECT_EQ(bilder(&SCVT_Duplic_IMAGE), 0);
    EXPECT_EQ(waehlbar(&t->lineduplic), 0);
    EXPECT_EQ(bilder(&SCVT_Create_IMAGE), 0);
    EXPECT_EQ(waehlbar(&t->create), 0);
    EXPECT_EQ(bilder(&SCVT_Remove_IMAGE), 3);

    Clear_TabLines_of_Scrollable_Table(tab);
    for (int i = 1; i <= 2; i++) {
        ZEILE z = zeile(i, i);
        Fill_Line_of_Scrollable_Table(tab, &z);
    }
    neuAufbauen();
    EXPECT_EQ(bilder(&SCVT_DuplicX_IMAGE), 0);
    EXPECT_EQ(waehlbar(&t->lineduplic), 2);
    EXPECT_EQ(waehlbar(&t->create), 1);
}

TEST_F(SctabTest, IconsHaveThePartSizesAndTheirLayerColours)
{
    tabelle(0);
    struct Fall {
        const TREEVIEW_IMAGE *bild;
        int breite;
        std::vector<int> rgb;
    };
    const Fall FAELLE[] = {
        {&SCVT_Remove_IMAGE, 13, {0, 0, 0, 255, 255, 255, 255, 255, 0, 239, 195, 0, 224, 160, 64}},
        {&SCVT_Duplic_IMAGE, 17, {0, 0, 0, 255, 255, 255, 0, 0, 255, 255, 138, 138, 187, 187, 187, 255, 0, 0}},
        {&SCVT_DuplicX_IMAGE, 17,
         {208, 208, 208, 240, 240, 240, 64, 160, 192, 128, 192, 192, 176, 176, 176}},
        {&SCVT_Create_IMAGE, 35, {0, 0, 0, 255, 255, 255, 255, 0, 0}},
        {&SCVT_Cmenue_IMAGE, 27,
         {0, 0, 0, 255, 255, 255, 0, 0, 255, 0, 128, 128, 128, 128, 128, 200, 200, 170, 0, 160, 192}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.breite);
        ASSERT_EQ(f.bild->n * 3, (int)f.rgb.size());
        for (int e = 0; e < f.bild->n; e++) {
            EXPECT_EQ(f.bild->ebenen[e].breite, f.breite);
            EXPECT_EQ(f.bild->ebenen[e].hoehe, 16);
            EXPECT_EQ(f.bild->farben[e], Nearest_Color_Index(f.rgb[3 * e], f.rgb[3 * e + 1], f.rgb[3 * e + 2]));
            /* Every layer draws something. */
            int bits = 0;
            for (int i = 0; i < 16 * f.bild->ebenen[e].bytes; i++)
                bits |= f.bild->ebenen[e].maske[i];
            EXPECT_NE(bits, 0) << "layer " << e;
        }
    }
}

/* ---- Column menu: sorting and filling --------------------------------- */

class SctabSpalteTest : public SctabTest {
protected:
    SCVT_COLUMN_MENUE *spalte = nullptr;

    /* A table of the values without an area; the column menu's actions act on
    ** it as during a menu pick. */
    void werteTabelle(const std::vector<double> &v)
    {
        tab = Add_Tabel_to_Scrollable_View_Area(0, 0, 0, 100, 20, (int)sizeof(ZEILE), nullptr);
        spalte = Add_ColumnMenue_t0_Scrollable_Table(tab, 10, 10, 0, 3, "%8.2f", 0);
        ASSERT_NE(spalte, nullptr);
        for (size_t i = 0; i < v.size(); i++) {
            ZEILE z = zeile(v[i], (int)i + 1);
            Fill_Line_of_Scrollable_Table(tab, &z);
        }
        WORK_TAB = &TAB[tab];
        WORK_COLUMN_MENUE = spalte;
    }

    /* Fill-sheet positions: the sheet is 326 x 238, first centred. */
    int X = 640 - 163, Y = 512 - 119;

    void feld(int dx, int dy, const char *text)
    {
        ZAMScriptClick(X + dx + 10, Y + dy + 8);
        ZAMScriptText(text);
        ZAMScriptKey(ZAM_KEY_ENTER);
    }
    void ersteZeile(const char *text) { feld(90, 91, text); }
    void letzteZeile(const char *text) { feld(237, 91, text); }
    void startwert(const char *text) { feld(197, 133, text); }
    void inkrement(const char *text) { feld(197, 165, text); }
    void ausschnitt() { ZAMScriptClick(X + 115, Y + 72); }
    void ok() { ZAMScriptClick(X + 297, Y + 221); }
    void abbrechen() { ZAMScriptClick(X + 31, Y + 221); }
};

TEST_F(SctabSpalteTest, SortingThreeOneTwoBothWays)
{
    werteTabelle({3, 1, 2});
    SCVT_Sort_Column_Up();
    EXPECT_EQ(werte(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(nummern(), (std::vector<int>{2, 3, 1})); /* whole records move */
    SCVT_Sort_Column_Down();
    EXPECT_EQ(werte(), (std::vector<double>{3, 2, 1}));
    erwarteGesund();
    WORK_TAB = nullptr;
    SCVT_Sort_Column_Up(); /* no table at work: nothing */
}

TEST_F(SctabSpalteTest, FillingRowsTwoToTenOfFiveRows)
{
    werteTabelle({1, 2, 3, 4, 5});
    ausschnitt();
    ersteZeile("2");
    letzteZeile("10");
    startwert("100");
    inkrement("10");
    ok();
    SCVT_Fill_Column();
    EXPECT_EQ(werte(), (std::vector<double>{1, 100, 110, 120, 130}));
    EXPECT_EQ(ZAMSheetCount(), 0);
}

TEST_F(SctabSpalteTest, WholeColumnAndCancel)
{
    werteTabelle({1, 2, 3});
    startwert("0.5");
    inkrement("-1");
    ok();
    SCVT_Fill_Column();
    EXPECT_EQ(werte(), (std::vector<double>{0.5, -0.5, -1.5}));
    startwert("7");
    abbrechen();
    SCVT_Fill_Column();
    EXPECT_EQ(werte(), (std::vector<double>{0.5, -0.5, -1.5}));
}

/* A first row above the last raises the last row; the field shows it. */
TEST_F(SctabSpalteTest, FirstRowFiftyAgainstLastRowTwentyRaisesTheLastRow)
{
    std::vector<double> v(60, 0.0);
    werteTabelle(v);
    ausschnitt();
    letzteZeile("20");
    ersteZeile("50");
    startwert("7");
    ok();
    SCVT_Fill_Column();
    const ZAM_TEXT_SATZ *t = ZAMScreenTextAt(X + 237, Y + 91, X + 290, Y + 108);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->text, "   50");
    std::vector<double> erwartet(60, 0.0);
    erwartet[49] = 7;
    EXPECT_EQ(werte(), erwartet);

    /* And a last row below the first lowers the first. */
    ausschnitt();
    ersteZeile("30");
    letzteZeile("10");
    startwert("8");
    ok();
    SCVT_Fill_Column();
    erwartet[9] = 8;
    EXPECT_EQ(werte(), erwartet);
}

/* Typed row numbers that no int holds are held within the rows first; rows
** beyond the table are left out. */
TEST_F(SctabSpalteTest, RowNumbersOutsideTheTableAreHeldWithinIt)
{
    struct Fall {
        const char *name, *erste, *letzte;
        std::vector<double> erwartet;
    };
    const Fall FAELLE[] = {
        {"-5 to 1e12: every row", "-5", "1e12", {9, 9, 9}},
        {"1e12 to 1e12: beyond the rows", "1e12", "1e12", {1, 2, 3}},
        {"2.4 to 2.6 as shown: rows 2 to 3", "2.4", "2.6", {1, 9, 9}},
        {"0 to 1: row 1", "0", "1", {9, 2, 3}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        SCVIEW_Reset_State();
        werteTabelle({1, 2, 3});
        ausschnitt();
        letzteZeile(f.letzte);
        ersteZeile(f.erste);
        startwert("9");
        ok();
        SCVT_Fill_Column();
        EXPECT_EQ(werte(), f.erwartet);
    }
}

/* The sheet opens centred, and where the user left it the next time. */
TEST_F(SctabSpalteTest, FillSheetKeepsItsPlaceBetweenCalls)
{
    /* Where the sheet stands at the first event of a call. */
    static int rect[4], erstes;
    Set_CallSometimesFunc_to_PS([] {
        if (erstes)
            ZAMSheetRect(&rect[0], &rect[1], &rect[2], &rect[3]);
        erstes = 0;
    });
    erstes = 1;
    werteTabelle({1});
    ZAMScriptDrag(X + 100, Y + 8, X + 140, Y + 38);
    abbrechen();
    SCVT_Fill_Column();
    EXPECT_EQ(rect[0], X);
    EXPECT_EQ(rect[1], Y);
    EXPECT_EQ(rect[2], X + 325);
    EXPECT_EQ(rect[3], Y + 237);
    /* The second time: at the new place (the script's positions follow). */
    X += 40;
    Y += 30;
    erstes = 1;
    abbrechen();
    SCVT_Fill_Column();
    EXPECT_EQ(rect[0], X);
    EXPECT_EQ(rect[1], Y);
    Set_CallSometimesFunc_to_PS(nullptr);
}

/* ---- Release ------------------------------------------------------------ */

TEST_F(SctabTest, FreeReleasesRowsDefaultRowAndMenus)
{
    const long vorher = N_DEBUG_ALLOC_BLOCK;
    tab = Add_Tabel_to_Scrollable_View_Area(0, 0, 0, 100, 20, (int)sizeof(ZEILE), nullptr);
    ZEILE z = zeile(1, 1);
    Set_DefaultData_of_Scrollable_Table(tab, &z);
    Set_DefaultData_of_Scrollable_Table(tab, &z); /* the default row is reused */
    Fill_Line_of_Scrollable_Table(tab, &z);
    Fill_Line_of_Scrollable_Table(tab, &z);
    Add_ColumnMenue_t0_Scrollable_Table(tab, 0, 0, 0, 3, nullptr, 0);
    Add_ColumnMenue_t0_Scrollable_Table(tab, 0, 0, 0, 3, nullptr, 0);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, vorher + 5);
    Free_Tabel_of_Scrollable_View_Area(tab);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, vorher);
    EXPECT_EQ(TAB[tab].inuse, 0);
    EXPECT_EQ(ZAMCheckAlloc(), 0);
}

}  // namespace
