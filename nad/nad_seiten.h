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

#endif
