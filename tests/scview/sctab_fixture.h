/* sctab_fixture.h -- a sheet with a view area and a table of rows for the
** table tests: building, rebuilding, clicking at contents points and
** checking the row list and the elements. */
#ifndef SCTAB_FIXTURE_H
#define SCTAB_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "basis_test.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "scview_global.h"
#include "sctab.h"
#include "varivivoziz.h"
#include "zamalloc.h"


/* A row record: the sortable column first, then what the row shows. */
struct ZEILE {
    double wert;
    int nr;
    char name[20];
};

inline int s_aktiv = 1;

/* Adds one row's elements: the value as a float field and the name. */
inline void zeichneZeile(int, int area, int x, int y, void *record)
{
    ZEILE *z = static_cast<ZEILE *>(record);
    Add_Float_to_Scrollable_View_Area(area, x + 70, y + 15, &z->wert, "%8.2f", 4096, BLACK_CI,
                                      &s_aktiv);
    Add_Text_to_Scrollable_View_Area(area, x + 200, y + 15, z->name, 4096, BLACK_CI, 0);
}

inline ZEILE zeile(double wert, int nr)
{
    ZEILE z;
    memset(&z, 0, sizeof z);
    z.wert = wert;
    z.nr = nr;
    snprintf(z.name, sizeof z.name, "Zeile %d", nr);
    return z;
}

/* Layout of the table in its area (contents pixels). */
constexpr int TOP = 34, LEFT = 10, RIGHT = 330, DY = 22;
constexpr int MENU_X = 165, MENU_Y = 14;

class SctabTest : public BasisTest {
protected:
    int area = -1;
    int tab = -1;

    void SetUp() override
    {
        BasisTest::SetUp();
        s_aktiv = 1;
    }

    /* Nothing may stay allocated past the test (the leak checker sees it). */
    void TearDown() override
    {
        SCVIEW_Reset_State();
        while (ZAMSheetCount() > 0)
            Undefine_Prop_Sheet();
    }

    /* A sheet with a view area of the given visible height and a table of n
    ** rows (values 10, 20, ...) with every row function and one column menu
    ** on the values. */
    void tabelle(int n, int hoehe = 300)
    {
        Define_Prop_Sheet(100, 100, 500, 160 + hoehe + 60, 1, 1, "Tabelle", 40, 1);
        area = Add_Scrollable_View_Area(120, 140, 480, 140 + hoehe, 0, 1);
        ASSERT_GE(area, 0);
        Add_Single_Button_to_PS(110, 160 + hoehe + 20, 1, 2, 0, SYMBOLIC_BREAK_RASTER, 0);
        Activate_Prop_Sheet();
        tab = Add_Tabel_to_Scrollable_View_Area(area, TOP, LEFT, RIGHT, DY, (int)sizeof(ZEILE),
                                                zeichneZeile);
        ASSERT_GE(tab, 0);
        Use_Function_in_Scrollable_Table(tab, SCVT_REMOVE, 4, 3);
        Use_Function_in_Scrollable_Table(tab, SCVT_DUPLIC, 22, 3);
        Use_Function_in_Scrollable_Table(tab, SCVT_CREATE, 4, 2);
        Use_Function_in_Scrollable_Table(tab, SCVT_NUMBERS, 64, 15);
        ASSERT_NE(Add_ColumnMenue_t0_Scrollable_Table(tab, MENU_X, MENU_Y, 0,
                                                      SCVT_SORT_ALLOWED | SCVT_FILL_ALLOWED,
                                                      "%8.2f", 0),
                  nullptr);
        for (int i = 1; i <= n; i++) {
            ZEILE z = zeile(10.0 * i, i);
            Fill_Line_of_Scrollable_Table(tab, &z);
        }
        neuAufbauen();
    }

    /* What the caller does after every change: clear, add, refresh. */
    void neuAufbauen()
    {
        Clear_Scrollable_View_Area(area);
        Refresh_Scrollable_Table(tab);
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

    /* A press at the contents point, as the dialog's loop sees it: the button
    ** is down and the release waits in the queue, followed by a menu pick
    ** when menue is given. Then the table's edit. */
    int klick(int cx, int cy, int menue = 0)
    {
        int x, y;
        bildschirm(cx, cy, &x, &y);
        ZAMScriptClick(x, y);
        if (menue)
            ZAMScriptMenu(menue);
        Get_Mouse_Event();
        Get_Mouse_Event();
        EXPECT_EQ(M_LEFT, 1);
        return Edit_Scrollable_Table(tab);
    }

    /* Row y of row k (1-based) in contents pixels. */
    static int zeileY(int k) { return TOP + (k - 1) * DY; }

    std::vector<int> nummern()
    {
        std::vector<int> v;
        for (void *p = First_Line_of_Scrollable_Table(tab); p; p = Next_Line_of_Scrollable_Table(tab))
            v.push_back(static_cast<ZEILE *>(p)->nr);
        return v;
    }

    std::vector<double> werte()
    {
        std::vector<double> v;
        for (void *p = First_Line_of_Scrollable_Table(tab); p; p = Next_Line_of_Scrollable_Table(tab))
            v.push_back(static_cast<ZEILE *>(p)->wert);
        return v;
    }

    /* The row list read forwards and backwards agrees with the count. */
    void erwarteGesund()
    {
        const SCVT_TABLE *t = &TAB[tab];
        int n = 0;
        const SCVT_LINE *vorher = nullptr;
        for (const SCVT_LINE *l = t->first; l; l = l->next, n++) {
            EXPECT_EQ(l->prev, vorher);
            vorher = l;
        }
        EXPECT_EQ(t->last, vorher);
        EXPECT_EQ(n, t->nline);
        int m = 0;
        for (const SCVT_LINE *l = t->last; l; l = l->prev)
            m++;
        EXPECT_EQ(m, n);
        EXPECT_EQ(ZAMCheckAlloc(), 0);
    }

    /* Tree-image elements of the area showing image. */
    int bilder(const TREEVIEW_IMAGE *image)
    {
        int n = 0;
        for (const SCVIEW_ELEMENT *e = SCVIEW[area].head; e; e = e->next)
            if (e->type == SCVIEW_TREEIMAGE && e->image2 == image)
                n++;
        return n;
    }

    /* Selectable areas that store into target. */
    int waehlbar(const int *target)
    {
        int n = 0;
        for (const SCVIEW_ELEMENT *e = SCVIEW[area].head; e; e = e->next)
            if (e->type == SCVIEW_SELAREA && e->target == target)
                n++;
        return n;
    }
};

#endif
