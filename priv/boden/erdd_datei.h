/* erdd_datei.h -- the engine's record file: one profile with its loads,
** terrain segments and layers, and one wall, as a versioned text data file. */
#ifndef ERDD_DATEI_H
#define ERDD_DATEI_H

#include <stdio.h>

#include "erdd_records.h"

/* Data version the engine writes and the newest it reads. */
#define ERDDR_DATENVERSION 1.27

/* Most loads, terrain segments or layers a record file may announce. */
#define ERDDR_MAX_ANZAHL 10000

/* Writes profile and wall to the open stream f, with the write hooks of the
** profile's hook table behind each record. Returns 0 when written, 1 when a
** write failed (the stream then holds a partial file) or when a count is
** positive while its array is missing. */
int Erddr_Schreib(FILE *f, const ERDDR_PROFIL *profil, const ERDDR_WAND *wand);

/* Reads profile and wall from the open stream f and installs hooks (may be
** NULL) in the profile. Fields newer than the file get their defaults.
** Returns 0 when read: the profile's old contents were freed and replaced,
** the caller frees the new ones with Erdd_Free_ERDDR_PROFIL. Returns 1 for a
** read error, a file without data (version -1), a file newer than this
** program, a damaged value or a count below 0 or above ERDDR_MAX_ANZAHL;
** profile and wall are then left as they were. The profile must have been
** initialised (or zero-filled) before. */
int Erddr_Lies(FILE *f, ERDDR_PROFIL *profil, ERDDR_WAND *wand, const ERDDR_HOOKS *hooks);

#endif
