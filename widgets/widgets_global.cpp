/* widgets_global.cpp -- definitions of the widget toolkit's process-wide state.
**
** Everything here is put back by WIDGETS_Reset_State, so that the program and
** the tests start from the same state.
*/
#include "widgets_global.h"
#include "iqmsg.h"

#include <cstdlib>

/* ==================== Global state ==================== */

bool IQMsg::MSG_ON = true;
WIDGETS_HELPVIEW_FCT WIDGETS_HELPVIEW = nullptr;
WIDGETS_BEGRENZT_FCT WIDGETS_WERT_BEGRENZT = nullptr;
WIDGETS_BEHALTEN_FCT WIDGETS_WERT_BEHALTEN = nullptr;
bool WIDGETS_TASTATUR = false;
WIDGETS_GERUNDET_FCT WIDGETS_WERT_GERUNDET = nullptr;
WIDGETS_TEXT_FCT WIDGETS_TEXT_GEKUERZT = nullptr;
char *IQSTRING_CONST_KOPIE = nullptr;

void WIDGETS_Helpview(const char *topic)
{
    if (WIDGETS_HELPVIEW)
        (void)WIDGETS_HELPVIEW(topic);
}

void WIDGETS_Reset_State(void)
{
    IQMsg::MSG_ON = true;
    WIDGETS_HELPVIEW = nullptr;
    WIDGETS_WERT_BEGRENZT = nullptr;
    WIDGETS_WERT_BEHALTEN = nullptr;
    WIDGETS_TASTATUR = false;
    WIDGETS_WERT_GERUNDET = nullptr;
    WIDGETS_TEXT_GEKUERZT = nullptr;
    std::free(IQSTRING_CONST_KOPIE);
    IQSTRING_CONST_KOPIE = nullptr;
}
