/* varo_app_global.h -- the application's process-wide values that start-up
** derives from the command line, the environment and the position's files.
**
** Texts are 8-bit host text; file names are built with '/'. Start-up fills
** them once; the window and the calculation run only read them.
*/
#ifndef VARO_APP_GLOBAL_H
#define VARO_APP_GLOBAL_H

#define VARO_PRESUFFIX_LEN 10    /* "_" and the process number, terminated */
#define VARO_DATEINAME_LEN 260   /* a file name, terminated */

/* ==================== Extern declarations ==================== */

/* File-name suffix "_%02d" from the process number; empty until start-up. */
extern char PRESUFFIX[VARO_PRESUFFIX_LEN];

/* True when the program recomputes the print list without a window. */
extern bool REFRESH_CALC;

/* Position title "POS. %s: %s" (or "???") as a heap copy of the checking
** allocator; null until start-up sets it. */
extern char *POSTEXT;

/* 1: window title and print-list contents show POSTEXT; 0: the host's base
** name of the current object. */
extern int DETAILNACHWEIS;

/* The position's input file, print list and window settings ("%s%s.inp",
** "%s%s.oli", "%s%s.ini" from project name and PRESUFFIX). */
extern char INPUT_FILE[VARO_DATEINAME_LEN];
extern char OLI_FILE[VARO_DATEINAME_LEN];
extern char INIFILENAME[VARO_DATEINAME_LEN];

/* The user's font and toolbar settings, shared by all positions. */
extern char INIFILENAME_FONTS[VARO_DATEINAME_LEN];

/* Puts the values above back to their start: empty texts, POSTEXT released
** and null, REFRESH_CALC false, DETAILNACHWEIS 1. Called by VARO_Reset_State. */
void VARO_APP_Reset_State(void);

#endif
