/* varo_reste.h -- the temporary files that killed runs left beside the
** position's files.
**
** The input, the print list, the three backups and the two settings files
** are each written under a temporary name and renamed over the old file when
** complete (NeueDateiOeffnen). A run killed in between leaves its temporary
** file; these are removed here.
*/
#ifndef VARO_RESTE_H
#define VARO_RESTE_H

/* Removes the remnants of killed writes of every file of the position that
** the program replaces by renaming: the input (INPUT_FILE), the print list
** (OLI_FILE), the temporary backup, the calculation backup and the compare
** file (the names IBAK_Init built), the window settings (INIFILENAME) and
** the user's font settings (INIFILENAME_FONTS), listing each folder once.
** A name not yet set is skipped. Only the program's own temporary names are
** taken, and only when no run is writing them (NeueDateienResteEntfernen);
** every other file stays as it is. Returns the number of files removed. */
int VaroResteEntfernen(void);

/* 1 when the remnants of the print list zDatei need not be looked for once
** more before it is written: in refresh mode, when VaroResteEntfernen has
** just removed them at the start of the run. Asked once per calculation. */
int VaroOliResteFrisch(const char *zDatei);

#endif
