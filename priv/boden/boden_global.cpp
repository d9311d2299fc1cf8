/* boden_global.cpp -- definitions of this library's process-wide variables. */
#include "boden_global.h"

void BODEN_Reset_State(void) {}
