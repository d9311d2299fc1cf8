/* boden_farben.h -- fill colours and fill patterns of soil layers in drawings.
**
** Colour and pattern follow from the friction angle (degrees) and the
** cohesion (kN/m2) alone, so the same soil looks the same in every drawing.
*/
#ifndef BODEN_FARBEN_H
#define BODEN_FARBEN_H

/* ---------------------------------------------------------------------------
** Process-wide state (defined in boden_farben.cpp)
** ------------------------------------------------------------------------- */

extern int PREV_MUSTERINDEX;        /* table index of the last pattern, -1 none */
extern int PREV_MUSTERINDEX_CHECK;  /* neighbouring layers get different patterns */

/* Puts PREV_MUSTERINDEX back to -1 and the check off; called by
** BODEN_Reset_State. */
void BodenFarben_Reset_State(void);

/* ---------------------------------------------------------------------------
** Look-ups. All take the friction angle phi in degrees, a lower bound for the
** cohesion key (drawings pass 0) and the cohesion c in kN/m2. Any cohesion of
** at least 0.005 kN/m2 makes the soil cohesive.
** ------------------------------------------------------------------------- */

/* The host's colour index (Nearest_RGB_Color) of the layer's screen colour. */
int Boden_Farbindex_Screen(double phi, double untergrenze, double c);

/* The packed print-list colour (Oli_GetCI) of the layer's print colour. */
int Boden_Farbindex_Oli(double phi, double untergrenze, double c);

/* The print-list fill-style number of the layer. While the check is on, a
** table index equal to the previous call's is raised by one (at most to the
** last row). Every call stores its index in PREV_MUSTERINDEX. */
int Boden_Musterindex_Oli(double phi, double untergrenze, double c);

/* Switches the check of neighbouring patterns on (non-zero) or off; leaves
** PREV_MUSTERINDEX as it is, so a drawing's first layer is compared with the
** last layer hatched before. */
void Boden_Musterindex_SetPrevCheck(int check);

#endif
