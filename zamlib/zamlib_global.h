/* zamlib_global.h -- process-wide state of this library and its reset. */
#ifndef ZAMLIB_GLOBAL_H
#define ZAMLIB_GLOBAL_H

/* Puts every process-wide variable of this library back to its start value.
** Called at start-up and by the test fixtures before each test. */
void ZAMLIB_Reset_State(void);

#endif
