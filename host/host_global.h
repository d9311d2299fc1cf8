/* host_global.h -- reset of the host stand-ins' process-wide state. */
#ifndef HOST_GLOBAL_H
#define HOST_GLOBAL_H

/* Puts every process-wide variable of the host stand-ins back to its start
** value. Called at start-up and by the test fixtures. */
void HOST_Reset_State(void);

#endif
