/* va_global.h -- process-wide state of the property-sheet library, its reset
** and the functions it hands the layers below.
*/
#ifndef VA_GLOBAL_H
#define VA_GLOBAL_H

/* Hands the base library the functions of this library that it calls at run
** time: the messages' mode 4 draws through _MSG_MODE_VIEWAREA_Out
** (MSG_VIEWAREA_OUT of zammsg.h). Called at start-up by every program that
** links this library, and by VALIB_Reset_State. */
void VALIB_Einhaengen(void);

/* Puts every process-wide variable of this library back to its start value
** and hooks the library in again (VALIB_Einhaengen). Called by the test
** fixtures and tools before the base library's reset, as its blocks belong to
** the base library's allocator. */
void VALIB_Reset_State(void);

#endif
