/* seiten_fixture.h -- fixture of the safety-factor page tests: the value
** editor's view area made current with this library's state reset, and the
** page's elements found by text or bound number. */
#ifndef SEITEN_FIXTURE_H
#define SEITEN_FIXTURE_H

#include <cstring>
#include <vector>

#include "../va/va_fixture.h"
#include "boden_global.h"

class SeitenTest : public VaTest {
protected:
    void SetUp() override
    {
        VaTest::SetUp();
        BODEN_Reset_State();
    }

    /* Empties the area for the next drawing, as a sheet does. */
    void Neu()
    {
        Clear_Scrollable_View_Area(area);
        VA_Area(area);
    }

    /* The texts equal to t, in the order drawn. */
    std::vector<const SCVIEW_ELEMENT *> Texte(const char *t) const
    {
        std::vector<const SCVIEW_ELEMENT *> v;
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_TEXT))
            if (strcmp(e->text, t) == 0)
                v.push_back(e);
        return v;
    }

    /* The number field bound to d, or null. */
    const SCVIEW_ELEMENT *Feld(const double *d) const
    {
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_FLOAT))
            if (e->number == d)
                return e;
        return nullptr;
    }

    /* The restore link's click area, or null when the link is not offered. */
    const SCVIEW_ELEMENT *Link() const
    {
        auto v = Typ(SCVIEW_SELAREA);
        return v.size() == 1 ? v[0] : nullptr;
    }

    /* What a click on the link's area does: its value into its target. */
    void Klick()
    {
        const SCVIEW_ELEMENT *l = Link();
        ASSERT_NE(l, nullptr);
        *l->target = l->selvalue;
    }

    static int Rot() { return Nearest_RGB_Color(255, 0, 0); }
    static int Blau() { return Nearest_RGB_Color(0, 0, 160); }
};

#endif
