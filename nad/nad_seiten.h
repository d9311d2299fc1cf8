/* nad_seiten.h -- the editor pages of the annex parameters: one fill per
** Eurocode part, laying the part's block out on a scrollable view area of
** the caller's property sheet.
**
** Every field stays bound to the block handed in, so the block must stay in
** place while the area shows the page. A page shows a change (a fold button,
** a choice) only when its caller fills it again, which the caller does after
** every change that Check_Buttons_in_Scrollable_View_Area reports.
*/
#ifndef NAD_SEITEN_H
#define NAD_SEITEN_H

#include "nad_ec0.h"
#include "nad_ec2.h"
#include "nad_ec3.h"
#include "nad_ec5.h"
#include "nad_ec6.h"

/* Each fill clears the area, adds the page's elements and refreshes the
** area. editable non-zero makes the value fields and choices editable; 0
** shows them grey and inert, while the fold buttons keep working. An area
** index that names no open area leaves the page empty. No result. */
void Fill_NAD_EC0_Parameters_Area(int area, NAD_EC0_PARAMS *p, int editable);
void Fill_NAD_EC2_Parameters_Area(int area, NAD_EC2_PARAMS *p, int editable);
void Fill_NAD_EC3_Parameters_Area(int area, NAD_EC3_PARAMS *p, int editable);
void Fill_NAD_EC5_Parameters_Area(int area, NAD_EC5_PARAMS *p, int editable);
void Fill_NAD_EC6_Parameters_Area(int area, NAD_EC6_PARAMS *p, int editable);

/* ---- Process-wide state of the pages ----------------------------------- */

/* Each page file keeps its colours, fonts and fold flags for the process;
** these put one page file back to its start (colours unset, every part at
** its initial fold state). Part of NAD_Reset_State. */
void NAD_EC0_Seite_Reset_State(void);
void NAD_EC2_Seite_Reset_State(void);
void NAD_EC6_Seite_Reset_State(void);
void NAD_EC3_Seite_Reset_State(void);
void NAD_EC5_Seite_Reset_State(void);

/* ---- EN 1993 sub-pages ------------------------------------------------- */

/* Draw the parts of EN 1993-1-1, and of EN 1993-1-8, 1-5, 1-9 and 6, from
** the header position *yb on, and store there where the next part starts.
** They neither clear nor refresh the area; nothing for a NULL pointer. */
void Fill_NAD_EC3_1_Parameters_Area(int area, int *yb, NAD_EC3_1_PARAMS *p, int editable);
void Fill_NAD_EC3_8_Parameters_Area(int area, int *yb, NAD_EC3_8_PARAMS *p, int editable);

/* ---- EN 1995 page -------------------------------------------------------- */

/* The block of the last EN 1995 fill (NULL before the first); Kcr_Police
** writes into it. */
extern NAD_EC5_PARAMS *ACTIV_EC5_PARAMS;

/* Draw callback of the sketch areas: draws band *(int *)nummer (1 to 9) of
** the sketch picture with its top-left corner at (left, top). Nothing for a
** NULL pointer or another number. */
void Draw_Skizze(int left, int top, int right, int bottom, void *nummer);

/* Check callback of the German k cr button: stores kcr_mode 2 for a set
** button, 1 for a cleared one, into ACTIV_EC5_PARAMS (nothing without a
** block), and returns that mode. */
int Kcr_Police(int state);

#endif
