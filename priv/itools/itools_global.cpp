/* itools_global.cpp -- definitions of this library's process-wide variables. */
#include "itools_global.h"

#include "datei.h"
#include "ibak.h"

void ITOOLS_Reset_State(void)
{
    DATEI_Reset_State();
    IBAK_Reset_State();
}
