/* schicht_tab_fixture.h -- a sheet with a view area holding a soil layer
** table: built as a calling module builds it (head, rows through the row
** service, legend), with clicks at contents points and a look at the
** elements of each row. */
#ifndef SCHICHT_TAB_FIXTURE_H
#define SCHICHT_TAB_FIXTURE_H

#include <cstring>
#include <string>
#include <vector>

#include "boden_fixture.h"
#include "boden_profil.h"
#include "boden_schicht_tab.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "scview_elemente.h"
#include "sctab.h"
#include "va_text.h"
#include "va_wert.h"

/* The calling module's row service. */
inline void schichtZeileDienst(int modus, int area, int x, int y, void *zeile)
{
    Service_BODEN_SCHICHT(modus, area, x, y, 0, static_cast<BODEN_SCHICHT_ZEILE *>(zeile));
}

class SchichtTabTest : public BodenTest {
protected:
    /* Table placement in contents pixels: the head above TAB_Y. */
    static constexpr int TAB_X = 30, TAB_Y = 50, TAB_DY = 24;
    static constexpr int SHEET_X = 20, SHEET_Y = 20;

    int area = -1;
    int tab = -1;
    BODEN_PROFIL profil;
    const int *werte = nullptr;

    void SetUp() override
    {
        BodenTest::SetUp();
        ZAMScreenClear();
        ZAMScriptClear();
        ZAMSetBitmapFolder(VARO_SOURCE_DIR "/examples/DATA");
        InitBODEN_PROFIL(&profil);
    }

    void TearDown() override
    {
        DestroyBODEN_PROFIL(&profil);
        SCVIEW_Reset_State();
        while (ZAMSheetCount() > 0)
            Undefine_Prop_Sheet();
        ZAMSetBitmapFolder(nullptr);
    }

    /* Columns shown: the profile's spalte. */
    void spalten(std::initializer_list<int> k)
    {
        memset(profil.spalte, 0, sizeof profil.spalte);
        for (int i : k)
            profil.spalte[i] = 1;
    }
    void alleSpalten()
    {
        for (int &s : profil.spalte)
            s = 1;
    }

    /* A sheet of w x h pixels with the view area, the table filled from the
    ** profile, built once. */
    void tabelle(int w = 900, int h = 360)
    {
        Define_Prop_Sheet(SHEET_X, SHEET_Y, SHEET_X + w + 40, SHEET_Y + h + 80, 1, 1, "Bodenschichten",
                          40, 1);
        area = Add_Scrollable_View_Area(SHEET_X + 20, SHEET_Y + 40, SHEET_X + 20 + w,
                                        SHEET_Y + 40 + h, 1, 1);
        ASSERT_GE(area, 0);
        Activate_Prop_Sheet();
        tab = Add_Tabel_to_Scrollable_View_Area(area, TAB_Y, TAB_X, TAB_X + 60, TAB_DY,
                                                (int)sizeof(BODEN_SCHICHT_ZEILE), schichtZeileDienst);
        ASSERT_GE(tab, 0);
        SetValues_BODEN_SCHICHT(tab, 1, &profil);
        aufbauen();
    }

    /* What the caller does after every change: the whole area anew. */
    void aufbauen()
    {
        Clear_Scrollable_View_Area(area);
        Refresh_BODEN_SCHICHT(area, tab, &profil, werte);
        TAB[tab].x2 = TAB_X + 45 + _SetSchichtSpaltenX(SAKTIVE) + 10;
        Refresh_BODEN_SCHICHT_Tab_Kopf(TAB_X, TAB_Y);
        Refresh_Scrollable_Table(tab);
        const int n = Inquire_Size_of_Scrollable_Tabel(tab);
        VA_Area(area);
        Refresh_BODEN_SCHICHT_Tab_Legende(TAB_X + 45, TAB_Y + (n + 1) * TAB_DY + 25);
        Refresh_Scrollable_View_Area(area);
    }

    /* Screen point of a contents point of the area. */
    void bildschirm(int cx, int cy, int *x, int *y)
    {
        int ax = 0, ay = 0, ox = 0, oy = 0;
        Inquire_Scrollable_View_Area_Position(area, &ax, &ay);
        Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
        *x = ax + cx - ox;
        *y = ay + cy - oy;
    }

    /* Contents point of column k's field in row i (0-based). */
    static int feldX(int k) { return TAB_X + 45 + XS[k] + 7 + 8; }
    static int feldY(int i) { return TAB_Y + i * TAB_DY + 10 - 5; }
    /* Contents point of a switch button 13 or 15 pixels left of column k. */
    static int knopfX(int k, int links) { return TAB_X + 45 + XS[k] - links + 6; }
    static int knopfY(int i) { return TAB_Y + i * TAB_DY + 7 - 4; }

    /* A press at the contents point handed to the table, as the dialog's
    ** loop does; returns the table's answer. */
    int klick(int cx, int cy)
    {
        int x, y;
        bildschirm(cx, cy, &x, &y);
        ZAMScriptClick(x, y);
        Get_Mouse_Event();
        Get_Mouse_Event();
        return Edit_Scrollable_Table(tab);
    }

    /* Types texts into the field at the contents point and the fields that
    ** follow it (Tab between them, Enter after the last). */
    int eingeben(int cx, int cy, std::initializer_list<const char *> texte)
    {
        int x, y;
        bildschirm(cx, cy, &x, &y);
        ZAMScriptClick(x, y);
        ZAMScriptMove(x, y);
        size_t i = 0;
        for (const char *t : texte) {
            ZAMScriptText(t);
            ZAMScriptKey(++i < texte.size() ? ZAM_KEY_TAB : ZAM_KEY_ENTER);
        }
        Get_Mouse_Event();
        Get_Mouse_Event();
        return Edit_Scrollable_Table(tab);
    }

    BODEN_SCHICHT_ZEILE *zeile(int i)
    {
        void *z = First_Line_of_Scrollable_Table(tab);
        for (int j = 0; z && j < i; j++)
            z = Next_Line_of_Scrollable_Table(tab);
        return static_cast<BODEN_SCHICHT_ZEILE *>(z);
    }

    /* The float field of the area bound to number, or null. */
    const SCVIEW_ELEMENT *feld(const double *number)
    {
        for (const SCVIEW_ELEMENT *e : SvaElemente(area))
            if (e->type == SCVIEW_FLOAT && e->number == number)
                return e;
        return nullptr;
    }
    /* 1 when the field bound to number takes input. */
    int editierbar(const double *number)
    {
        const SCVIEW_ELEMENT *e = feld(number);
        return e && e->activity && *e->activity != 0;
    }

    /* Texts of the area's text elements, in the order added. */
    std::vector<const SCVIEW_ELEMENT *> texte()
    {
        std::vector<const SCVIEW_ELEMENT *> v;
        for (const SCVIEW_ELEMENT *e : SvaElemente(area))
            if (e->type == SCVIEW_TEXT)
                v.push_back(e);
        return v;
    }

    /* Every text that a message sheet showed: the elements of the view areas
    ** besides the table's and the texts drawn on the screen. */
    std::string gezeigt()
    {
        std::string s;
        for (int a = 0; a < SCVIEW_NAREA; a++)
            if (a != area)
                for (const SCVIEW_ELEMENT *e : SvaElemente(a))
                    if (e->text)
                        s += std::string(e->text) + "\n";
        for (int i = 0; i < ZAMScreenTextCount(); i++)
            s += std::string(ZAMScreenText(i)->text) + "\n";
        return s;
    }
};

#endif
