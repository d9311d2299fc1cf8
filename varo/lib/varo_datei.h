/* varo_datei.h -- the module's sections of the position's input file.
**
** The sections "VARO START" .. "VARO ENDE" and "TESTPARAM START" ..
** "TESTPARAM ENDE" hold VRD and the four test values in the versioned text
** data format. Files of every older data version are read, newer ones refused.
*/
#ifndef VARO_DATEI_H
#define VARO_DATEI_H

#include <stdio.h>

/* Data version written by VaroSchreibAll, the newest that VaroLiesAll reads. */
#define VARO_DATENVERSION 1.48

/* Largest count of layers, slope segments, load cases, load images or load
** combinations that a file may hold; a larger count is a damaged file. */
#define VARO_MAX_ANZAHL 10000

/* Writes VRD and the test values to the open stream f, starting with the
** version line. Returns 0, or 1 when any part of the file could not be
** written (the file is then incomplete). f stays open; the caller closes it. */
int VaroSchreibAll(FILE *f);

/* Reads VRD and the test values from the open stream f. The first call of the
** process initialises VRD first (as VaroInitAll). Returns 0 when the file was
** read, and also for a file without data (version -1), which leaves VRD as it
** was. Returns 1 for a file newer than VARO_DATENVERSION, a value that cannot
** be read, a count out of range or a remark length that is negative or
** beyond the end of the file; a message says why, and VRD and the test
** values are left as they were before the call.
** After a successful read the test values are back at 0, 0, 0, 45.0: values
** stored in a file never survive a read. f stays open. */
int VaroLiesAll(FILE *f);

#endif
