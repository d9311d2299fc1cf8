/* varo_ui_global.cpp -- definitions of the window side's process-wide state. */
#include "varo_ui_global.h"
#include "rivivizave.h"
#include "varo_lauf.h"
#include "dialoglkedit.h"

MainWindow *mainWin = nullptr;
QString VARO_EXEC_PATH;

int ISP_EINLEITUNG_SL = -1;
int ISP_Z_SL = -1;
int ISP_EINLEITUNG_BL = -1;
int ISP_Z_BL = -1;
int ISP_EINLEITUNG_LL = -1;
int ISP_Z_LL = -1;
int ISP_FAKTOREN = -1;
int ISP_CALL_LKEDIT = -1;

// These start with the same functions the reset restores, so a process that never calls
// VAROUI_Reset_State still uses the real calculation, viewer and printer.
VAROUI_CALC_FKT VAROUI_CALC = VARO_Calc;
VAROUI_OLI_FKT VAROUI_OLI_VIEW = Quick_OLI_View_Ex;
VAROUI_OLI_FKT VAROUI_OLI_PRINT = Quick_OLI_Print_Ex;

const char *VARO_TMP_ERSATZ = "/tmp";

// Each value set here must equal its initialiser above; a global that is added above but not here
// keeps a test's value into the next fixture.
void VAROUI_Reset_State(void)
{
    mainWin = nullptr;
    VARO_EXEC_PATH.clear();
    ISP_EINLEITUNG_SL = -1;
    ISP_Z_SL = -1;
    ISP_EINLEITUNG_BL = -1;
    ISP_Z_BL = -1;
    ISP_EINLEITUNG_LL = -1;
    ISP_Z_LL = -1;
    ISP_FAKTOREN = -1;
    ISP_CALL_LKEDIT = -1;
    VAROUI_CALC = VARO_Calc;
    VAROUI_OLI_VIEW = Quick_OLI_View_Ex;
    VAROUI_OLI_PRINT = Quick_OLI_Print_Ex;
    VARO_TMP_ERSATZ = "/tmp";
    DIALOGLKEDIT_Reset_State();
}
