/* tst_sctab_klick.cpp -- clicks on a scrollable table: removing, duplicating
** and appending rows, the click zone, the column menu, the Up/Down move to
** the same field in the next row with and without scrolling, and the
** screenshots of a table.
*/
#include "sctab_fixture.h"

namespace {

/* Contents point of row k's icons and field. */
int entfernenX() { return LEFT + 4 + 7; }
int duplizierenX() { return LEFT + 22 + 9; }
int iconY(int k) { return TOP + (k - 1) * DY + 3 + 8; }
int feldX() { return LEFT + 70 + 10; }
int feldY(int k) { return TOP + (k - 1) * DY + 15 - 5; }

/* The script of a field edit that leaves with key and goes on in the next
** field with text and Enter; the shielding moves stand for the user's hand
** (the release of a simulated click is the next event taken). */
void zweiFelder(int x, int y, const char *erster, int taste, const char *zweiter)
{
    ZAMScriptClick(x, y);
    ZAMScriptMove(x, y);
    ZAMScriptText(erster);
    ZAMScriptKey(taste);
    ZAMScriptMove(x, y);
    ZAMScriptMove(x, y);
    ZAMScriptText(zweiter);
    ZAMScriptKey(ZAM_KEY_ENTER);
    Get_Mouse_Event();
    Get_Mouse_Event();
}

TEST_F(SctabTest, RemovingFirstLastAndOnlyRowKeepsTheListSound)
{
    tabelle(3);
    EXPECT_EQ(klick(entfernenX(), iconY(1)), 2);
    EXPECT_EQ(nummern(), (std::vector<int>{2, 3}));
    erwarteGesund();
    neuAufbauen();
    EXPECT_EQ(klick(entfernenX(), iconY(2)), 2);
    EXPECT_EQ(nummern(), (std::vector<int>{2}));
    erwarteGesund();
    neuAufbauen();
    EXPECT_EQ(klick(entfernenX(), iconY(1)), 2);
    EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 0);
    EXPECT_EQ(TAB[tab].first, nullptr);
    EXPECT_EQ(TAB[tab].last, nullptr);
    EXPECT_EQ(TAB[tab].lineremove, 0);
    erwarteGesund();
}

TEST_F(SctabTest, DuplicateInsertsTheCopyDirectlyAfterItsRow)
{
    tabelle(3);
    EXPECT_EQ(klick(duplizierenX(), iconY(2)), 2);
    EXPECT_EQ(nummern(), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_NE(First_Line_of_Scrollable_Table(tab), nullptr);
    EXPECT_EQ(TAB[tab].lineduplic, 0);
    erwarteGesund();
    neuAufbauen();
    EXPECT_EQ(klick(duplizierenX(), iconY(4)), 2); /* the last row */
    EXPECT_EQ(nummern(), (std::vector<int>{1, 2, 2, 3, 3}));
    erwarteGesund();
}

/* The new-row row appends a copy of the default row, or without one a
** zero-filled row. */
TEST_F(SctabTest, NewRowAppendsTheDefaultRowOrZeros)
{
    tabelle(1);
    EXPECT_EQ(klick(LEFT + 4 + 17, zeileY(2) + 2 + 8), 2);
    ASSERT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 2);
    const ZEILE *z = static_cast<const ZEILE *>(TAB[tab].last->data);
    EXPECT_EQ(z->wert, 0.0);
    EXPECT_EQ(z->nr, 0);
    EXPECT_STREQ(z->name, "");
    EXPECT_EQ(TAB[tab].create, 0);

    ZEILE vorgabe = zeile(4.5, 77);
    Set_DefaultData_of_Scrollable_Table(tab, &vorgabe);
    neuAufbauen();
    EXPECT_EQ(klick(LEFT + 4 + 17, zeileY(3) + 2 + 8), 2);
    EXPECT_EQ(nummern(), (std::vector<int>{1, 0, 77}));
    erwarteGesund();
}

/* A row that no memory holds: a new-row click leaves the list as it was
** (and appending does nothing). */
TEST_F(SctabTest, NewRowWithoutMemoryLeavesTheListAsItWas)
{
    ZAMAllocDumpFILE(nullptr); /* the refused block is reported */
    tabelle(0);
    Free_Tabel_of_Scrollable_View_Area(tab);
    tab = Add_Tabel_to_Scrollable_View_Area(area, TOP, LEFT, RIGHT, DY, 2147483647 - 8, nullptr);
    Use_Function_in_Scrollable_Table(tab, SCVT_CREATE, 4, 2);
    double d = 1;
    Fill_Line_of_Scrollable_Table(tab, &d); /* the copy fails before reading */
    EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 0);
    neuAufbauen();
    EXPECT_EQ(klick(LEFT + 4 + 17, zeileY(1) + 2 + 8), 1);
    EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 0);
    EXPECT_EQ(TAB[tab].first, nullptr);
    EXPECT_EQ(TAB[tab].create, 0);
    EXPECT_EQ(ZAMCheckAlloc() & ~DEBUG_ALLOC_ERR_NOMEM, 0);
}

/* With 3 of at most 3 rows the greyed duplicate icon takes no click; after a
** removal duplicating works again. */
TEST_F(SctabTest, MaximumOfThreeWithThreeRowsAndAfterARemoval)
{
    tabelle(3);
    Set_Maximum_Size_of_Scrollable_Tabel(tab, 3);
    neuAufbauen();
    EXPECT_EQ(klick(duplizierenX(), iconY(1)), 1);
    EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 3);
    EXPECT_EQ(klick(LEFT + 4 + 17, zeileY(4) + 2 + 8), 1); /* no new-row icon */
    EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 3);
    EXPECT_EQ(klick(entfernenX(), iconY(3)), 2);
    neuAufbauen();
    EXPECT_EQ(bilder(&SCVT_DuplicX_IMAGE), 0);
    EXPECT_EQ(bilder(&SCVT_Create_IMAGE), 1);
    EXPECT_EQ(klick(duplizierenX(), iconY(1)), 2);
    EXPECT_EQ(nummern(), (std::vector<int>{1, 1, 2}));
}

/* The click zone runs from 25 pixels above the top (column menus) to the end
** of the new-row row, between left and right x. */
TEST_F(SctabTest, ClickZoneOutsideGivesZeroAndNothingInsideGivesOne)
{
    tabelle(2, 200);
    const int unten = zeileY(4); /* end of the new-row row */
    struct Fall {
        const char *name;
        int x, y, erwartet;
    };
    const Fall FAELLE[] = {
        {"between the zone and the area's bottom", 100, unten + 20, 0},
        {"right of the table", RIGHT + 10, zeileY(1) + 5, 0},
        {"above the menu strip", 100, TOP - 30, 0},
        {"inside, on no element", RIGHT - 5, zeileY(1) + 5, 1},
        {"menu strip, on no element", RIGHT - 5, TOP - 20, 1},
        {"last pixel of the zone", RIGHT - 5, unten, 1},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(klick(f.x, f.y), f.erwartet);
        ZAMScriptClear();
        M_LEFT = 0;
        EXPECT_EQ(Inquire_Size_of_Scrollable_Tabel(tab), 2);
    }
    /* No press: nothing. */
    EXPECT_EQ(Edit_Scrollable_Table(tab), 0);
}

TEST_F(SctabTest, ColumnMenuSortsBothWaysAndHonoursItsFlags)
{
    tabelle(0);
    for (double v : {3.0, 1.0, 2.0}) {
        ZEILE z = zeile(v, (int)v);
        Fill_Line_of_Scrollable_Table(tab, &z);
    }
    neuAufbauen();
    EXPECT_EQ(klick(MENU_X, MENU_Y, 201), 1);
    EXPECT_EQ(werte(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(WORK_TAB, nullptr);
    EXPECT_EQ(TAB[tab].chosenmenue, 0);
    EXPECT_EQ(klick(MENU_X, MENU_Y, 202), 1);
    EXPECT_EQ(werte(), (std::vector<double>{3, 2, 1}));

    TAB[tab].firstmenue->sort = 0;
    EXPECT_EQ(klick(MENU_X, MENU_Y, 201), 1);
    EXPECT_EQ(werte(), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(Column_Menue->eintrag[0].aktiv, 0);
    EXPECT_EQ(Column_Menue->eintrag[1].aktiv, 1);
}

/* Leaving a row's field with Up opens the same field in the row above. */
TEST_F(SctabTest, UpOpensTheSameFieldInTheRowAbove)
{
    tabelle(3);
    int x, y;
    bildschirm(feldX(), feldY(3), &x, &y);
    zweiFelder(x, y, "5", ZAM_KEY_UP, "7");
    EXPECT_EQ(Edit_Scrollable_Table(tab), 1);
    EXPECT_EQ(werte(), (std::vector<double>{10, 7, 5}));
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
}

TEST_F(SctabTest, DownOpensTheSameFieldInTheRowBelow)
{
    tabelle(3);
    int x, y;
    bildschirm(feldX(), feldY(1), &x, &y);
    zweiFelder(x, y, "5", ZAM_KEY_DOWN, "6");
    EXPECT_EQ(Edit_Scrollable_Table(tab), 1);
    EXPECT_EQ(werte(), (std::vector<double>{5, 6, 30}));
}

/* Ten rows in an area of 120 pixels: Down from the last row whose field can
** be clicked scrolls by one row and opens the next row's field; Up from a
** row near the top of a scrolled area scrolls back by one row. */
TEST_F(SctabTest, UpAndDownScrollWhenTheNextRowIsOutOfSight)
{
    tabelle(10, 120);
    int aw = 0, ah = 0;
    Inquire_Scrollable_View_Area_Size(area, &aw, &ah);
    ASSERT_EQ(ah, 120);
    int k = 1; /* the last row whose field lies above the bottom edge */
    while (TOP + k * DY + 17 < ah)
        k++;
    std::vector<double> erwartet;
    for (int i = 1; i <= 10; i++)
        erwartet.push_back(10.0 * i);

    int x, y, ox = -1, oy = -1;
    bildschirm(feldX(), feldY(k), &x, &y);
    zweiFelder(x, y, "5", ZAM_KEY_DOWN, "6");
    EXPECT_EQ(Edit_Scrollable_Table(tab), 1);
    erwartet[(size_t)k - 1] = 5;
    erwartet[(size_t)k] = 6;
    EXPECT_EQ(werte(), erwartet) << "last clickable row " << k;
    Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
    EXPECT_EQ(oy, DY);

    /* Row 3 just below the top: Up would leave the area, so it scrolls. */
    int sx = 0, sy = 2 * DY + 20 - oy;
    Set_Scrollable_View_Area_Sliders_Incremental(area, &sx, &sy);
    Refresh_Scrollable_View_Area(area);
    Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
    ASSERT_EQ(oy, 2 * DY + 20);
    bildschirm(feldX(), feldY(3), &x, &y);
    zweiFelder(x, y, "8", ZAM_KEY_UP, "9");
    EXPECT_EQ(Edit_Scrollable_Table(tab), 1);
    erwartet[2] = 8;
    erwartet[1] = 9;
    EXPECT_EQ(werte(), erwartet);
    Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
    EXPECT_EQ(oy, DY + 20);
}

}  // namespace

namespace {

/* Screenshots for a person to look at (saved in the build folder): a table of
** five rows, and one at its maximum of three rows. The pixels checked here
** are those of the icons that must and must not be there. */
TEST_F(SctabTest, ScreenshotsOfFiveRowsAndOfAFullTable)
{
    const std::string ordner = VARO_BINARY_DIR;
    tabelle(5);
    Add_Text_to_Scrollable_View_Area(area, LEFT + 90, MENU_Y + 5, "Wert", 4096, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, LEFT + 200, MENU_Y + 5, "Name", 4096, BLACK_CI, 0);
    Refresh_Scrollable_View_Area(area);
    const std::string fuenf = ordner + "/tabelle_fuenf_zeilen.png";
    remove(fuenf.c_str());
    ZAMScriptSavePNG(fuenf.c_str());
    Get_Mouse_Event();
    FILE *f = fopen(fuenf.c_str(), "rb");
    EXPECT_NE(f, nullptr) << fuenf;
    if (f)
        fclose(f);
    int x, y;
    /* The red plus of the new-row icon below the fifth row. */
    bildschirm(LEFT + 4 + 31, zeileY(6) + 2 + 8, &x, &y);
    EXPECT_EQ(ZAMScreenColor(x, y), Nearest_Color_Index(255, 0, 0));

    SCVIEW_Reset_State();
    while (ZAMSheetCount() > 0)
        Undefine_Prop_Sheet();
    tabelle(3);
    Set_Maximum_Size_of_Scrollable_Tabel(tab, 3);
    neuAufbauen();
    Add_Text_to_Scrollable_View_Area(area, LEFT + 90, MENU_Y + 5, "Wert", 4096, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, LEFT + 200, MENU_Y + 5, "Name", 4096, BLACK_CI, 0);
    Refresh_Scrollable_View_Area(area);
    const std::string voll = ordner + "/tabelle_maximum_drei.png";
    remove(voll.c_str());
    ZAMScriptSavePNG(voll.c_str());
    Get_Mouse_Event();
    /* No new-row icon below the third row; the duplicate icons greyed. */
    bildschirm(LEFT + 4 + 31, zeileY(4) + 2 + 8, &x, &y);
    EXPECT_NE(ZAMScreenColor(x, y), Nearest_Color_Index(255, 0, 0));
    bildschirm(LEFT + 22 + 9, iconY(1), &x, &y);
    int grau = 0, blau = 0;
    for (int dy = -8; dy <= 8; dy++)
        for (int dx = -9; dx <= 9; dx++) {
            int c = ZAMScreenColor(x + dx, y + dy);
            grau += c == SCVT_DuplicX_IMAGE.farben[0];
            blau += c == SCVT_Duplic_IMAGE.farben[2];
        }
    EXPECT_GT(grau, 20);
    EXPECT_EQ(blau, 0);
}

}  // namespace
