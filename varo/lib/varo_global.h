/* varo_global.h -- reset of the module library's process-wide state.
**
** The variables themselves (VRD and the test values) are declared in
** varo_daten.h beside their record type.
*/
#ifndef VARO_GLOBAL_H
#define VARO_GLOBAL_H

/* Frees the blocks of VRD and puts every process-wide variable of this library
** back to its start value: VRD zeroed and not yet initialised, test values 0,
** 0, 0, 45.0. Called by the test fixtures before each test, before the base
** library's own reset, since VRD's blocks belong to its allocator. */
void VARO_Reset_State(void);

#endif
