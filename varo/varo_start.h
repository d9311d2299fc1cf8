/* varo_start.h -- start of the program: the command line, the position's
** file names and title, a backup left over from an interrupted run, the
** input with its fallbacks, then refresh mode or the main window.
**
** The host starts one process per position:
**     varo <Bauteilkennung> <Nachweistyp> <ProcNr> <Plotfilename> [-refresh]
** and reads the outcome of refresh mode from the console lines.
*/
#ifndef VARO_START_H
#define VARO_START_H

#include <cstdio>

/* Exit code after a command line with fewer than four arguments: the usage
** line was written. */
#define VARO_EXIT_AUFRUF 2

/* The whole program. With fewer than four arguments it writes the usage line
** and returns VARO_EXIT_AUFRUF before any window system is touched.
** Otherwise it creates the application object (offscreen when "-refresh" is
** the fifth argument and the command line chooses no platform), numbers in
** the C locale, host start-up, then VaroStart. Returns the exit code: 0
** after an unreadable argument, 1 after every other end (also when the
** refresh calculation failed; its console line tells). */
int VaroMain(int argc, char **argv);

/* The steps after the application object exists, with the arguments that it
** left. Fills the application globals, loads the input into VRD and then
** recalculates the print list (refresh mode) or runs the main window until
** the application quits. Returns the exit code as VaroMain (also
** VARO_EXIT_AUFRUF when Qt's options left fewer than four arguments). */
int VaroStart(int argc, char **argv);

/* Reads the temporary backup BACKUP_DAT into VRD, as both a start and a
** window that took the backup over load it: VRD and the test values are
** initialised first; the file is opened through the door whoever keeps
** the backup, without waiting (a pipe is refused) and refused beyond
** DATEI_GRENZE_EINGABE before it is read; the reader's messages are
** collected. Returns 0 when read. Else 1, after an error box that names
** the file with the reason (the system's, or the reader's own message)
** and closes with zEnde (code page 850); VRD and the test values are then
** in their initial state or as the reader left them, and the caller puts
** back what it needs. */
int VaroSicherungLaden(const char *zEnde);

/* Backup writer registered with IBAK_Init: writes the current input to the
** open stream f (QDATA.write_data). Returns 0 when written, else 1. f stays
** open; the backup functions that opened it close it. */
int SchreibBackup(FILE *f);

#endif
