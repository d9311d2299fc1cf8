/* scview_global.cpp -- process-wide state of the property-sheet library. */
#include "scview_global.h"
#include "scbusy.h"
#include "sctext.h"

void SCVIEW_Reset_State(void)
{
    SCTEXT_Reset_State();
    SCBUSY_Reset_State();
}
