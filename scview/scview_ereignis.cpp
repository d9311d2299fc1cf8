/* scview_ereignis.cpp -- mouse and keys in a scrollable view area. */
#include "scview.h"
#include "scview_intern.h"

void SCVIEW_Event_Reset_State(void)
{
}

int Check_Buttons_in_Scrollable_View_Area(int)
{
    return 0;
}

void Check_MouseCursors_in_Scrollable_View_Area(int)
{
}
