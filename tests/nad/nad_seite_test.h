/* nad_seite_test.h -- fixture of the annex editor page tests: a shown sheet
** with one view area, the elements a fill added, and clicks on them through
** the scripted host. */
#ifndef NAD_SEITE_TEST_H
#define NAD_SEITE_TEST_H

#include <cstring>
#include <string>
#include <vector>

#include "nad_oli_test.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "scview_elemente.h"

class NadSeiteTest : public NadOliTest {
protected:
    int area = -1;
    /* The area's top-left corner on the screen. */
    static constexpr int AX = 100, AY = 50;

    void SetUp() override
    {
        NadOliTest::SetUp();
        ZAMScreenClear();
        ZAMScriptClear();
        ASSERT_EQ(Define_Prop_Sheet(10, 10, 1000, 900, 1, 1, "", 10, 1), 1);
        area = Add_Scrollable_View_Area(AX, AY, AX + 460, AY + 800, 0, 1);
        ASSERT_GE(area, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override
    {
        ZAMScriptClear();
        Destroy_Scrollable_View_Areas();
        while (ZAMSheetCount() > 0)
            Undefine_Prop_Sheet();
        NadOliTest::TearDown();
    }

    /* The elements of the area, in the order added, or those of one type. */
    std::vector<const SCVIEW_ELEMENT *> Elemente() const { return SvaElemente(area); }
    std::vector<const SCVIEW_ELEMENT *> Typ(int type) const
    {
        std::vector<const SCVIEW_ELEMENT *> v;
        for (const SCVIEW_ELEMENT *e : Elemente())
            if (e->type == type)
                v.push_back(e);
        return v;
    }

    /* The first text element with exactly this text, or null. */
    const SCVIEW_ELEMENT *Text(const char *t) const
    {
        for (const SCVIEW_ELEMENT *e : Elemente())
            if (e->type == SCVIEW_TEXT && e->text && strcmp(e->text, t) == 0)
                return e;
        return nullptr;
    }

    /* The float field bound to wert, or null. */
    const SCVIEW_ELEMENT *Feld(const double *wert) const
    {
        for (const SCVIEW_ELEMENT *e : Elemente())
            if (e->type == SCVIEW_FLOAT && e->number == wert)
                return e;
        return nullptr;
    }

    /* Clicks a button element (its box lies left of and above its x, y) with
    ** the area scrolled to its top; the result of the area's handling. */
    int Klick(const SCVIEW_ELEMENT *e)
    {
        Move_ViewPort_of_Scrollable_View_Area(area, 0, e->y1 - 20, 10, e->y1 + 10);
        Refresh_Scrollable_View_Area(area);
        ZAMScriptClick(AX + e->x1 - 10 - SCVIEW[area].ox, AY + e->y1 - 4 - SCVIEW[area].oy);
        return Check_Buttons_in_Scrollable_View_Area(area);
    }
};

#endif
