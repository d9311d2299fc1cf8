/* boden_global.h -- process-wide state of this library and its reset. */
#ifndef BODEN_GLOBAL_H
#define BODEN_GLOBAL_H

/* ---------------------------------------------------------------- Engine switches */

/* Slip angle (degrees) forced for the load coefficients when it rounds above 0
** at two decimals; -1 = none. */
extern double THETAZWANG;
/* Nonzero = the worked-examples book's formulas for the soil-weight, cohesion
** and line-load coefficients. */
extern int TAMSEL_WIRKA;
/* Comparison mode of the at-rest part and the redistribution. */
extern int VGL_ZUMPO;
/* Layer slots prepared in the engine's working state. The free and copy of a
** profile reset it; the slots they release are the profile's own
** (ERDDR_PROFIL.n_schicht_mem), never this counter. */
extern int EDDR_NS_MEMSIZE;

/* Puts every process-wide variable of this library back to its start value.
** Called at start-up and by the test fixtures before each test. */
void BODEN_Reset_State(void);

#endif
