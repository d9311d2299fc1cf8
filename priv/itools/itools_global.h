/* itools_global.h -- process-wide state of this library and its reset. */
#ifndef ITOOLS_GLOBAL_H
#define ITOOLS_GLOBAL_H

/* Puts every process-wide variable of this library back to its start value.
** Called at start-up and by the test fixtures before each test. */
void ITOOLS_Reset_State(void);

#endif
