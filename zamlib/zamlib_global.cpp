/* zamlib_global.cpp -- definitions of this library's process-wide variables. */
#include "zamlib_global.h"

void ZAMLIB_Reset_State(void) {}
