/* itools_global.cpp -- definitions of this library's process-wide variables. */
#include "itools_global.h"

void ITOOLS_Reset_State(void) {}
