/* host_global.cpp -- process-wide state of the host stand-ins. */
#include "host_global.h"
#include "rivivizave.h"

void HOST_Reset_State(void)
{
    RIVIVIZAVE_Reset_State();
    RIVIVIZAVE_Hilfe_Reset_State();
    RIVIVIZAVE_Objekt_Reset_State();
    RIVIVIZAVE_Oli_Reset_State();
}
