/* host_global.cpp -- process-wide state of the host stand-ins. */
#include "host_global.h"

void HOST_Reset_State(void) {}
