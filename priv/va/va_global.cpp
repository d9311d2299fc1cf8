/* va_global.cpp -- definitions of this library's process-wide variables, its
** reset and its hooks into the base library.
*/
#include "va_global.h"

#include "bewehrung_blatt.h"
#include "msgpuffer.h"
#include "psmenue.h"
#include "pxzeichnen.h"
#include "va_material.h"
#include "va_register.h"
#include "va_text.h"
#include "zammsg.h"

/* ==================== Register dialogs, per level ==================== */

VA_PS *REG_PS[VA_NPS_MAX];
VA_REG *REG_REG[VA_NPS_MAX];
int NREG[VA_NPS_MAX];
int CURRENT_REG[VA_NPS_MAX];
int *REG_PAGE[VA_NPS_MAX];
int *REG_TAB[VA_NPS_MAX];
int *REG_TABAKTIV[VA_NPS_MAX];
int *REG_AREA[VA_NPS_MAX];
int *REG_ESC[VA_NPS_MAX];
int VA_PS_XM = -1, VA_PS_YM = -1;
int XA = 0, YA = 0;
int VA_PS_REG_ABBRECHEN = 0;
int VA_PS_REG_BESTAETIGEN = 0;
int VA_SECREFR = 0;
int VA_POS_MAUSZEIGER = 0;

/* ==================== Hooks and reset ==================== */

void VALIB_Einhaengen(void)
{
    MSG_VIEWAREA_OUT = _MSG_MODE_VIEWAREA_Out;
}

void VALIB_Reset_State(void)
{
    MSGPUFFER_Reset_State();
    BEWEHRUNG_Reset_State();
    PSMENUE_Reset_State();
    PXZEICHNEN_Reset_State();
    VA_REGISTER_Reset_State();
    VA_Reset_State();
    VA_MATERIAL_Reset_State();
    VALIB_Einhaengen();
}
