/* scview_zeichnen.cpp -- drawing of a scrollable view area through the
** host's pixel layer. */
#include "scview.h"
#include "scview_intern.h"

#include "rivivizave.h"

static int s_grey = -1;

void SCVIEW_Draw_Reset_State(void)
{
    s_grey = -1;
}

int SCVIEW_Grey(void)
{
    if (s_grey < 0)
        s_grey = Nearest_Color_Index(190, 190, 190);
    return s_grey;
}

void SCVIEW_DrawArea(SCVIEW_AREA *, int, int, int, int, int, int)
{
}

void Draw_Scrollable_View_Area(int, int ox, int oy, int x1, int y1, int x2, int y2, void *slot)
{
    SCVIEW_AREA *a = static_cast<SCVIEW_AREA *>(slot);
    if (a && a->activ == 1)
        SCVIEW_DrawArea(a, ox, oy, x1, y1, x2, y2);
}

void SCVIEW_Redraw(int area)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!SCVIEW_Shown(a) || a->activ != 1)
        return;
    int ox = a->ox, oy = a->oy, x1, y1, x2, y2;
    Inquire_Scrollable_Area_PS(a->handle, &ox, &oy);
    SCVIEW_ScreenRect(a, &x1, &y1, &x2, &y2);
    SCVIEW_DrawArea(a, ox, oy, x1, y1, x2, y2);
}
