/* va_fixture.h -- fixture of the value-editor layer's tests: a view area of
** 300 x 200 pixels made current, and its elements by type. */
#ifndef VA_FIXTURE_H
#define VA_FIXTURE_H

#include <vector>

#include "basis_test.h"
#include "rivivizave.h"
#include "scview_elemente.h"
#include "va_text.h"

class VaTest : public BasisTest {
protected:
    int area = -1;

    void SetUp() override
    {
        BasisTest::SetUp();
        area = Add_Scrollable_View_Area(0, 0, 300, 200, 0, 0);
        VA_Area(area);
    }

    /* The area's elements of one type, in the order added. */
    std::vector<const SCVIEW_ELEMENT *> Typ(int type) const
    {
        std::vector<const SCVIEW_ELEMENT *> v;
        for (const SCVIEW_ELEMENT *e : SvaElemente(area))
            if (e->type == type)
                v.push_back(e);
        return v;
    }

    static int Grau() { return Nearest_Color_Index(198, 195, 198); }
};

#endif
