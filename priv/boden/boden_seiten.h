/* boden_seiten.h -- the editor pages of the DIN 1054 safety factors: the two
** pages (actions, resistances) of the 2010 and 2005 partial factors and the
** page of the 1976 global factors.
**
** A page draws into the view area its caller made current with VA_Area; its
** number fields are bound to the record, so an edit changes the record at
** once. x, y is the page origin in area pixels (the register sheet passes 10
** and 30); each page returns the height it drew, the last line's y minus y.
*/
#ifndef BODEN_SEITEN_H
#define BODEN_SEITEN_H

#include "boden_eta.h"
#include "boden_gamma2005.h"
#include "boden_gamma2010.h"

/* DIN 1054:2010, tab "Einwirkung": the switched-on groups of action and SLS
** factors, four design situations each. After a click on the restore link
** the drawing first sets every action and SLS factor (also of groups not
** shown) to its standard value and all 27 row switches to 1. area is not
** used. Returns the height, 74 with no group switched on. */
int Refresh_BODEN_GAMMA_2010_E(int area, int x, int y, BODEN_GAMMA_2010 *g);
/* Tab "Widerstand": the resistance factors of GEO-2 (piles unless flag
** 0x200, each anchor row only while its row switch 21-23 is set) and GEO-3
** (anchor rows by switches 24-26). The restore sets every resistance factor
** to its standard value and all 27 row switches to 1; flags is kept.
** Returns the height, 74 with neither group switched on. */
int Refresh_BODEN_GAMMA_2010_R(int area, int x, int y, BODEN_GAMMA_2010 *g);

/* DIN 1054:2005, the same for the load cases LF 1 to LF 3: the actions page
** restores all 33 action factors and both GZ 2 factors, the resistances page
** all 36 resistance factors; flags is kept. */
int Refresh_BODEN_GAMMA_2005_E(int area, int x, int y, BODEN_GAMMA_2005 *g);
int Refresh_BODEN_GAMMA_2005_R(int area, int x, int y, BODEN_GAMMA_2005 *g);

/* DIN 1054:1976: all 27 global factors; no restore link. Returns 323. */
int Refresh_BODEN_ETA(int area, int x, int y, BODEN_ETA *e);

/* Puts the process-wide state of all pages (their restore links) back to
** its start values. */
void Boden_Seiten_Reset_State(void);

#endif
