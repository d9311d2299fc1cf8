/* varo_ui_global.h -- process-wide state of the window side and its reset.
**
** The values that the calculation run also reads live in varolib
** (varo_app_global.h); here are only those that belong to the windows.
*/
#ifndef VARO_UI_GLOBAL_H
#define VARO_UI_GLOBAL_H

#include <QString>

#include "varo_daten.h"

class MainWindow;

/* The calculation run as the window calls it: writes the print list file
** from the record; 0 when it succeeded. */
typedef int (*VAROUI_CALC_FKT)(const char *oliFile, const VARO *v);

/* A host call that shows or prints a print-list file. */
typedef int (*VAROUI_OLI_FKT)(const char *project, const char *file, int a, int flags);

/* ==================== Extern declarations ==================== */

/* The one main window in window mode; null until it is built and in
** refresh mode. Not owned: start-up keeps the window on its stack. */
extern MainWindow *mainWin;

/* Module folder holding the default input and the style sheets; empty until
** start-up sets it. */
extern QString VARO_EXEC_PATH;

/* Model columns of the load tables and of the load-combination list, as
** addSpalte returned them while the main window was built; -1 before. */
extern int ISP_EINLEITUNG_SL;   /* strip loads: "Einleitung" */
extern int ISP_Z_SL;            /* strip loads: "z" */
extern int ISP_EINLEITUNG_BL;   /* block loads: "Einleitung" */
extern int ISP_Z_BL;            /* block loads: "z" */
extern int ISP_EINLEITUNG_LL;   /* line loads: "Einleitung" */
extern int ISP_Z_LL;            /* line loads: "z" */
extern int ISP_FAKTOREN;        /* load combinations: factor text */
extern int ISP_CALL_LKEDIT;     /* load combinations: edit icon */

/* What the window calls to compute the print list and to have it shown or
** printed: the calculation run and the host's viewer and printer. Tests put
** their own functions here; the reset puts the real ones back. */
extern VAROUI_CALC_FKT VAROUI_CALC;
extern VAROUI_OLI_FKT VAROUI_OLI_VIEW;
extern VAROUI_OLI_FKT VAROUI_OLI_PRINT;

/* The folder the settings' private copy goes to when $TMPDIR is unset or
** cannot take it: "/tmp"; tests point it elsewhere. */
extern const char *VARO_TMP_ERSATZ;

/* Puts the values above back to their start: no main window, empty module
** folder, every column index -1, the real calculation, viewer and printer,
** "/tmp" as the settings' fallback folder, no settings test seam.
** Called at start-up and by the test
** fixtures; destroys nothing. */
void VAROUI_Reset_State(void);

#endif
