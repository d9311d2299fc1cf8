/* ibak.h -- backups of the current data and the test whether they changed.
**
** The application registers a writer that puts the current data on a stream.
** From it come the temporary backup (".bak"), the calculation backup
** (".clcbak") and the compare file (".cmp"), all beside the position's files.
*/
#ifndef IBAK_H
#define IBAK_H

#include <stdio.h>

/* Bytes of a backup name buffer: 260 characters and the terminator. */
#define IBAK_NAME_BUF 261

/* Writes the current data to an open stream; 0 means success. */
typedef int (*IBAK_SCHREIBFKT)(FILE *f);

/* ---- Process-wide state ----------------------------------------------- */

extern char BACKUP_DAT[IBAK_NAME_BUF];      /* stem, suffix, ".bak" */
extern char CLC_BACKUP_DAT[IBAK_NAME_BUF];  /* stem, suffix, ".clcbak" */
extern char CMP_DAT[IBAK_NAME_BUF];         /* stem, suffix, ".cmp" */
extern IBAK_SCHREIBFKT SCHREIBALLFKT;       /* the registered writer */
extern int IBAK_ON;                         /* backups on (non-zero) */

/* Empty names, no writer, backups on. Part of ITOOLS_Reset_State. */
void IBAK_Reset_State(void);

/* ---- Operations ------------------------------------------------------- */

/* Stores the writer and builds the three names from stem and suffix (NULL as
** empty). Returns 0; 1 when the names would exceed 260 characters: then no
** name and no writer are kept, so every later write and comparison gives 1. */
int IBAK_Init(IBAK_SCHREIBFKT fkt, const char *stamm, const char *suffix);

/* Switch backups off or on for the rest of the process. */
void IBAK_Ausschalten(void);
void IBAK_Einschalten(void);

/* 1 when the temporary backup exists, else 0, whatever the switch. */
int IBAK_BackupExistiert(void);

/* The temporary backup opened for reading (the caller closes it); NULL when
** backups are off or it cannot be opened. */
FILE *IBAK_oeffnen_zum_lesen(void);

/* Write the current data into the temporary backup, the calculation backup
** or the file pfad. Return the writer's result; 1 when backups are off, no
** writer is registered or the file cannot be created. */
int IBAK_Schreib(void);
int IBAK_SchreibClc(void);
int IBAK_SchreibDatei(const char *pfad);

/* 1 when the current data differ from the file pfad, from the calculation
** backup or from the temporary backup, else 0. The current data are written
** to the compare file first; 1 also when backups are off, no writer is
** registered, the writer fails or a file cannot be opened. A line end
** "\r\n" counts as "\n". */
int IBAK_cmpAktuell(const char *pfad);
int IBAK_cmpClc(void);
int IBAK_Datenaenderung(void);

/* Removes the three files while backups are on, each only where a new
** version could replace it (DateiEntfernen). Returns 0. */
int IBAK_LoescheBackup(void);

#endif
