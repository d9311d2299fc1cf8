/* va_dienste.cpp -- stand-ins for the property-sheet services.
**
** The VA_ adders put their elements into the real view areas, so that callers
** (the message view area, the buffer sheet) can be tested on the element list.
*/
#include "va_dienste.h"
#include "rivivizave.h"
#include "scview.h"

#include <cctype>
#include <cmath>
#include <cstring>

/* The view areas of the last register sheet: kept until the next sheet (or
** a reset), so that what the sheet showed can be read back. */
static int s_sheetAreas[SCVIEW_NAREA];
static int s_nSheetAreas = 0;

static void releaseLastSheet(void)
{
    for (int i = 0; i < s_nSheetAreas; i++)
        Free_Scrollable_View_Area(s_sheetAreas[i]);
    s_nSheetAreas = 0;
}

void VA_DIENSTE_Reset_State(void)
{
    s_nSheetAreas = 0;   /* the view areas themselves are reset with scview */
}

/* ---------------------------------------------------------------------------
** Register sheets
** ------------------------------------------------------------------------- */

VA_PS *InitVA_PS(VA_PS *ps)
{
    memset(ps, 0, sizeof *ps);
    ps->hoehe = 150;
    ps->breite = 200;
    return ps;
}

void InitVA_REG(int n, VA_REG *reg)
{
    for (int i = 0; i < n; i++) {
        memset(&reg[i], 0, sizeof reg[i]);
        reg[i].aktiv = 1;
    }
}

int VA_EditPropertySheetRegister2(VA_PS *ps, int n, VA_REG *reg)
{
    releaseLastSheet();
    if (!ps || !reg || n < 1)
        return 0;
    for (int i = 0; i < n; i++) {
        if (!reg[i].refresh || reg[i].aktiv == -2)
            continue;
        int area = Add_Scrollable_View_Area(0, 0, ps->breite, ps->hoehe, reg[i].hslider,
                                            reg[i].vslider);
        if (area < 0)
            continue;
        VA_Area(area);
        reg[i].refresh(area);
        s_sheetAreas[s_nSheetAreas++] = area;
    }
    VA_Area(-1);
    return 0;
}

