/* nad_global.h -- process-wide state of the annex library and its reset. */
#ifndef NAD_GLOBAL_H
#define NAD_GLOBAL_H

/* Puts every process-wide variable of this library back to its start value:
** the trace switch off, both edition switches at their start values, the
** designation buffer and the reader's word buffer empty, no annex list,
** no active annex and an empty German default cache, the section flags of
** EN 1992 and 1993 cleared and those of EN 1995 set, no display filter
** and an empty literature buffer. Called at start-up
** and by the test fixtures before each test. */
void NAD_Reset_State(void);

#endif
