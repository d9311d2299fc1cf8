/* tst_scview_bild.cpp -- one view area holding every element type, scrolled,
** saved as screen images while a float field is in its short editor and
** while a string list's pop-up opens upwards near the screen's bottom.
** The images go to the build folder ("sva_editor.png", "sva_popup.png").
*/
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bitmap_test.h"
#include "sva_fixture.h"
#include "temp_ordner.h"
#include "varivivoziz.h"

namespace {

using SvaBild = SvaTest;

// Draw callback that sets red as the foreground and draws both diagonals of the element's
// rectangle, giving a cross; the void pointer argument is ignored.
void kreuz(int x1, int y1, int x2, int y2, void *)
{
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxLine(x1, y1, x2, y2);
    pxLine(x1, y2, x2, y1);
}

// Returns true on the first recorded screen text that matches t exactly and has its baseline at y;
// any other text or height does not count.
bool TextBei(const char *t, int y)
{
    for (int i = 0; i < ZAMScreenTextCount(); i++)
        if (strcmp(ZAMScreenText(i)->text, t) == 0 && ZAMScreenText(i)->y == y)
            return true;
    return false;
}

TEST_F(SvaBild, EveryElementTypeScrolledWithEditorAndPopup)
{
    TempOrdner ordner;
    ASSERT_TRUE(BmpSchreiben(ordner.datei("bild.bmp"), 60, 40,
                             [](int x, int y) { return (x * 4) << 16 | (y * 6) << 8 | 0x80; }));
    /* Symbols 16 x 16 in two columns (active, inactive), four of them. */
    const int SYM[4] = {0xFF0000, 0x00A000, 0x0000FF, 0xFF8000};
    // Four rows of 16 x 16 cells: the left column takes its colour from SYM by row (y / 16), the
    // right column is grey, and each cell keeps a white margin of three pixels. For example, x =
    // 20, y = 40 gives x % 16 = 4 and y % 16 = 8, so grey.
    ASSERT_TRUE(BmpSchreiben(ordner.datei("symbole.bmp"), 32, 64, [&](int x, int y) {
        int c = x < 16 ? SYM[y / 16] : 0x909090;
        return (x % 16 > 2 && x % 16 < 13 && y % 16 > 2 && y % 16 < 13) ? c : 0xFFFFFF;
    }));
    const int KNOPF[4] = {0xA0A0A0, 0x3070C0, 0x50A0F0, 0x204080};
    // Four frames of 24 pixels side by side, chosen by x / 24, each coloured only on rows 3 to 16.
    ASSERT_TRUE(BmpSchreiben(ordner.datei("knopf.bmp"), 96, 20,
                             [&](int x, int y) { return (y > 2 && y < 17) ? KNOPF[x / 24] : 0xFFFFFF; }));
    ZAMSetBitmapFolder(ordner.pfad().c_str());

    // Static, so the pattern outlives the raster built from it. Bytes alternate in pairs: i = 0
    // and 1 give 0x55, i = 2 and 3 give 0xAA.
    static unsigned char schach[32];
    for (int i = 0; i < 32; i++)
        schach[i] = (i / 2) % 2 ? 0xAA : 0x55;
    RASTERDEF raster = {16, 16, 2, schach};
    static const unsigned char BAUM[] = {0x18, 0x3C, 0x7E, 0xFF, 0x18, 0x18, 0x18, 0x00};
    TREEVIEW_LAYER ebene = {8, 8, 1, BAUM};
    int farbe = Nearest_RGB_Color(0, 128, 0);
    TREEVIEW_IMAGE baum = {1, &farbe, 0, &ebene};

    Blatt();
    int a = Add_Scrollable_View_Area(40, 560, 760, 1000, 1, 1);
    ASSERT_GE(a, 0);
    int schwarz = BLACK_CI, blau = Nearest_RGB_Color(0, 0, 200);
    int an = 1, aus = 0, wahl = 2, ziel = 1, index = 3, symbol = 2, code = 0, eins = 1;
    double pi = 3.14159, grau = 7.5;
    char bez[] = "Bezeichnung";
    // Static buffer of 200 bytes, handed on with a limit of 199, which leaves room for the
    // terminator.
    static char kasten[200] = "Ein Textkasten\nmit zwei Zeilen\n";
    SCVIEW_STRINGITEM items[12];
    std::string texte[12];
    for (int i = 0; i < 12; i++) {
        texte[i] = "Eintrag " + std::to_string(i);
        // The items point into texte, which must live as long as the list. Items 0, 3, 6 and 9 are
        // blue, the rest black.
        items[i] = {i % 3 ? schwarz : blau, texte[i].c_str()};
    }

    Add_Text_to_Scrollable_View_Area(a, 60, 90, "Text", 4096, schwarz, 0);
    Add_Text_to_Scrollable_View_Area(a, 110, 90, "fett", 4096 | 0x10000, schwarz, 0);
    Add_Text_to_Scrollable_View_Area(a, 160, 90, "Schatten", 4096 | 0x20000, blau, 0);
    Add_Line_to_Scrollable_View_Area(a, 60, 100, 300, 100, blau);
    Add_Picture_to_Scrollable_View_Area(a, "bild.bmp", 320, 70, 379, 109, schwarz);
    Add_DrawFunc_to_Scrollable_View_Area(a, 400, 70, 440, 110, nullptr, kreuz);
    Add_RasterDef_to_Scrollable_View_Area(a, 460, 80, &raster, blau);
    Add_Rotated_Text_to_Scrollable_View_Area(a, 500, 110, "gedreht", 4096, schwarz, 90);
    Add_LBUT_to_Scrollable_View_Area(a, 80, 140, "Kontrollkasten", 4096, schwarz, &an, &eins);
    Add_LBUT_to_Scrollable_View_Area(a, 240, 140, "grau", 4096, schwarz, &an, &aus);
    Add_ABUT_to_Scrollable_View_Area(a, 80, 165, "eins", 4096, schwarz, 1, &wahl, &eins);
    Add_ABUT_to_Scrollable_View_Area(a, 160, 165, "zwei", 4096, schwarz, 2, &wahl, &eins);
    Add_SingleSelectableText_to_Scrollable_View_Area(a, 80, 190, "auswaehlbar", 4096, schwarz, 0,
                                                     Nearest_RGB_Color(255, 255, 0), 1, &ziel);
    Add_Float_to_Scrollable_View_Area(a, 80, 220, &pi, "%8.3f", 0, schwarz, &eins);
    Add_Float_to_Scrollable_View_Area(a, 200, 220, &grau, "%6.2f", 0, schwarz, &aus);
    Set_InactivSubstituteText_to_last_Float_of_SVA(a, "n.b.");
    Add_Rectangle_to_Scrollable_View_Area(a, 320, 130, 380, 160, Nearest_RGB_Color(255, 200, 120));
    Add_SingleSelectableArea_to_Scrollable_View_Area(a, 400, 130, 460, 160, 2, &ziel);
    Add_InfoText_to_last_SingleSelectableArea_of_SVA(a, "unsichtbar", 4096, schwarz, 0);
    Add_ControllPoint_to_Scrollable_View_Area(a, 1);
    Add_TreeViewImage_to_Scrollable_View_Area(a, &baum, 480, 130, 500, 150, schwarz);
    Add_EditText_to_Scrollable_View_Area(a, 80, 250, bez, 0, schwarz, &eins);
    Add_Symbollist_to_Scrollable_View_Area(a, 320, 240, "symbole.bmp", 16, 16, 4, 0, &symbol, &eins);
    Add_ActionButton_to_Scrollable_View_Area(a, 400, 240, 24, 20, "knopf.bmp", 0, WHITE_CI, 0, "Aktion", 5, &code,
                                             &eins);
    Add_TextBox_to_Scrollable_View_Area(a, 80, 280, 300, 380, kasten, 199, schwarz, WHITE_CI, 1, &eins);
    Add_Stringlist_to_Scrollable_View_Area(a, 80, 420, items, 4096, 12, 12, &index, &eins);
    Add_Text_to_Scrollable_View_Area(a, 700, 500, "rechts unten", 4096, schwarz, 0);

    int typen = 0;
    // Each element sets the bit of its type, so 0xFFFFE means bits 1 to 19 are set and bit 0 is
    // not.
    for (const SCVIEW_ELEMENT *e = SCVIEW[a].head; e; e = e->next)
        typen |= 1 << e->type;
    EXPECT_EQ(typen, 0xFFFFE);   /* types 1 to 19 */

    Activate_Prop_Sheet();
    // Scrolls by setting the origin directly; the refresh then redraws with it.
    SCVIEW[a].ox = 30;
    SCVIEW[a].oy = 60;
    Refresh_Scrollable_View_Area(a);

    /* The float field in its short editor. */
    const std::string editor = std::string(VARO_BINARY_DIR) + "/sva_editor.png";
    const std::string popup = std::string(VARO_BINARY_DIR) + "/sva_popup.png";
    remove(editor.c_str());
    remove(popup.c_str());
    // Screen position of the first float: 40 + 80 - 30 = 90 and 560 + 220 - 60 = 720.
    int sx = 40 + 80 - 30, sy = 560 + 220 - 60;
    ZAMScriptClick(sx + 10, sy - 4);
    // The move between the click and the text keeps the typed keys from being discarded when the
    // editor opens.
    ZAMScriptMove(sx + 10, sy - 4);
    ZAMScriptText("2.71828");
    // The scripted events are queued and only run inside the check below, so the image is taken
    // while the editor still holds the typed text.
    ZAMScriptSavePNG(editor.c_str());
    ZAMScriptKey(ZAM_KEY_ENTER);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    EXPECT_DOUBLE_EQ(pi, 2.71828);

    /* The string list near the screen's bottom opens upwards. */
    sy = 560 + 420 - 60;   /* 920: 104 pixels below */
    // The pop-up height is 12 rows of 13 plus 6 = 162; it opens above the field, so top = 920 -
    // 162 - 13 = 745.
    int top = sy - (13 * 12 + 6) - 13;
    ZAMScriptClick(sx + 10, sy - 4);
    // Puts the mouse on item 5: 745 + 2 + 65 + 6 = 818.
    ZAMScriptMove(sx + 10, top + 2 + 13 * 5 + 6);
    ZAMScriptSavePNG(popup.c_str());
    ZAMScriptKey(ZAM_KEY_ESC);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(a), 1);
    // Esc leaves the pop-up without storing, so the index keeps its 3.
    EXPECT_EQ(index, 3);
    // Rows have baselines at top plus 13 per row: item 0 at 758, item 11 at 901.
    EXPECT_TRUE(TextBei("Eintrag 0", top + 13));
    EXPECT_TRUE(TextBei("Eintrag 11", top + 13 * 12));

    // Opening each image for reading only checks that it was written.
    FILE *f = fopen(editor.c_str(), "rb");
    EXPECT_NE(f, nullptr);
    if (f)
        fclose(f);
    f = fopen(popup.c_str(), "rb");
    EXPECT_NE(f, nullptr);
    if (f)
        fclose(f);
}

} // namespace
