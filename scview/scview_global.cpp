/* scview_global.cpp -- process-wide state of the property-sheet library. */
#include "scview_global.h"
#include "scview.h"
#include "sctab.h"
#include "scbusy.h"
#include "scschnitt.h"
#include "sctext.h"
#include "scwerkzeug.h"
#include "sctextbox.h"
#include "ucomment.h"

void SCVIEW_Reset_State(void)
{
    SCTEXT_Reset_State();
    SCVIEW_Area_Reset_State();
    SCVT_Reset_State();
    SCBUSY_Reset_State();
    SCWERKZEUG_Reset_State();
    SCSCHNITT_Reset_State();
    SCTEXTBOX_Reset_State();
    UCOMMENT_Reset_State();
}
