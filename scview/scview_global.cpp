/* scview_global.cpp -- process-wide state of the property-sheet library. */
#include "scview_global.h"
#include "scview.h"
#include "sctext.h"

void SCVIEW_Reset_State(void)
{
    SCTEXT_Reset_State();
    SCVIEW_Area_Reset_State();
}
