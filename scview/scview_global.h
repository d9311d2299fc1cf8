/* scview_global.h -- reset of the view-area library's process-wide state. */
#ifndef SCVIEW_GLOBAL_H
#define SCVIEW_GLOBAL_H

/* Puts every process-wide variable of this library back to its start value.
** Called at start-up and by the test fixtures. */
void SCVIEW_Reset_State(void);

#endif
