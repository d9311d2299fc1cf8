/* boden_editor.h -- the register sheet that edits the DIN 1054 safety
** factors of one edition: the 1976 global factors on one tab, the 2005 or
** 2010 partial factors on the tabs "Einwirkung" and "Widerstand".
**
** The pages edit the caller's records in place; a cancelled sheet writes the
** copies taken at its start back. One sheet at a time: the state below is
** process-wide and the editor is not re-entrant.
*/
#ifndef BODEN_EDITOR_H
#define BODEN_EDITOR_H

#include "boden_eta.h"
#include "boden_gamma2005.h"
#include "boden_gamma2010.h"

/* Editions of Edit_BODEN_ETA_GAMMA. */
#define BODEN_DIN1054_1976 0
#define BODEN_DIN1054_2005 1
#define BODEN_DIN1054_2010 2

/* ---------------------------------------------------------------------------
** Process-wide state
** ------------------------------------------------------------------------- */

/* The caller's record of the edition being edited, null for the others;
** cleared at the start of every call, left set after the sheet. */
extern BODEN_ETA *ETA_STAND;
extern BODEN_GAMMA_2005 *GAM_STAND;
extern BODEN_GAMMA_2010 *GAM_STAND10;
/* Copies of the records given to the last call, taken at its start. */
extern BODEN_ETA ETA_STAND_COPY;
extern BODEN_GAMMA_2005 GAM_STAND_COPY;
extern BODEN_GAMMA_2010 GAM_STAND10_COPY;

/* ---------------------------------------------------------------------------
** The sheet
** ------------------------------------------------------------------------- */

/* Edits the factors of one edition (BODEN_DIN1054_...) in a register sheet;
** each record pointer may be null. Returns 1 when the user confirmed (the
** records keep the edited values), 0 when the user cancelled (every record
** given is restored) or when nothing was shown: the edition's record
** missing, or an unknown edition. */
int Edit_BODEN_ETA_GAMMA(BODEN_ETA *eta, BODEN_GAMMA_2005 *g2005, BODEN_GAMMA_2010 *g2010, int ausgabe);

/* Refresh callbacks of the tabs: make area current and draw the page of the
** record being edited at (10, 30); the 2005 record comes before the 2010
** one. Return the page height, 0 when there is no record to draw. */
int _RefreshGammaE(int area);
int _RefreshGammaR(int area);
int _RefreshEta(int area);

/* Puts the sheet descriptions, record pointers and copies back to their
** start values. */
void Boden_Editor_Reset_State(void);

#endif
