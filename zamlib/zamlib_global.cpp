/* zamlib_global.cpp -- definitions of this library's process-wide variables. */
#include "zamlib_global.h"

#include "zamexport.h"

void ZAMLIB_Reset_State(void)
{
    ZAMEXPORT_Reset_State();
}
