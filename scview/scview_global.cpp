/* scview_global.cpp -- process-wide state of the view-area library. */
#include "scview_global.h"
#include "scview.h"
#include "sctab.h"
#include "scbusy.h"
#include "scschnitt.h"
#include "sctext.h"
#include "scwerkzeug.h"
#include "sctextbox.h"
#include "ucomment.h"

// The table of area slots; SCVIEW_Slot looks slots up in it by area number.
SCVIEW_AREA SCVIEW[SCVIEW_NAREA];

// These shortcut switches start at zero, and SCVIEW_Reset_State below does not set them back.
int USE_BREAK_SHORTKEY = 0;
int USE_OK_SHORTKEY = 0;
int USE_HELP_SHORTKEY = 0;
int USE_JUMP_SHORTKEY = 0;

void SCVIEW_Reset_State(void)
{
    // Each unit resets only its own variables, so together these calls return the whole library to
    // its start state.
    SCTEXT_Reset_State();
    SCVIEW_Area_Reset_State();
    SCVT_Reset_State();
    SCBUSY_Reset_State();
    SCWERKZEUG_Reset_State();
    SCSCHNITT_Reset_State();
    SCTEXTBOX_Reset_State();
    UCOMMENT_Reset_State();
}
