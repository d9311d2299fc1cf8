/* varo_app_global.h -- the application's process-wide values that the
** calculation run and the windows read: the position's file names, its
** title, the refresh switch.
**
** Start-up fills them once; until then each holds its start value. The
** window-side globals (module folder, main window) live with the window code.
*/
#ifndef VARO_APP_GLOBAL_H
#define VARO_APP_GLOBAL_H

#define VARO_APP_PFAD_LEN 260     /* bytes of each file name */
#define VARO_POSTEXT_MAX  299     /* longest position title kept */

/* ---------------------------------------------------------------------------
** Application globals (varo_app_global.cpp)
** ------------------------------------------------------------------------- */

extern bool REFRESH_CALC;     /* recompute the print list without a window */
extern char *POSTEXT;         /* position title "POS. %s: %s" or "???"; heap copy from
                              ** the checking allocator, null until start-up sets it */
extern int DETAILNACHWEIS;    /* 1: title and contents entry show POSTEXT, 0: the host's
                              ** base name of the current object */
extern char INPUT_FILE[VARO_APP_PFAD_LEN];        /* "%s%s.inp" */
extern char OLI_FILE[VARO_APP_PFAD_LEN];          /* "%s%s.oli" */
extern char INIFILENAME[VARO_APP_PFAD_LEN];       /* "%s%s.ini" */
extern char INIFILENAME_FONTS[VARO_APP_PFAD_LEN]; /* "<DRAM>/varo_fonts" */

/* Frees POSTEXT and puts every application global back to its start value.
** Called from VARO_Reset_State. */
void VaroApp_Reset_State(void);

#endif
