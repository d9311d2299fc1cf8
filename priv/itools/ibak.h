/* ibak.h -- backups of the current data and the test whether they changed.
**
** The application registers a writer that puts the current data on a stream.
** From it come the temporary backup (".bak") and the calculation backup
** (".clcbak") beside the position's files; the test whether the data changed
** compares in memory.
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
extern char CMP_DAT[IBAK_NAME_BUF];         /* stem, suffix, ".cmp": written by
                                            ** earlier versions, only removed */
extern IBAK_SCHREIBFKT SCHREIBALLFKT;       /* the registered writer */
extern int IBAK_ON;                         /* backups on (non-zero) */
extern int IBAK_SCHONEN;                    /* the temporary backup on disk is
                                            ** left alone (non-zero) */

/* Empty names, no writer, backups on and none held. Part of
** ITOOLS_Reset_State. */
void IBAK_Reset_State(void);

/* ---- Operations ------------------------------------------------------- */

/* Stores the writer and builds the three names from stem and suffix (NULL as
** empty); a backup held under the former names is let go. Returns 0; 1 when the names would exceed 260 characters: then no
** name and no writer are kept, so every later write and comparison gives 1. */
int IBAK_Init(IBAK_SCHREIBFKT fkt, const char *stamm, const char *suffix);

/* Switch backups off or on for the rest of the process. */
void IBAK_Ausschalten(void);
void IBAK_Einschalten(void);

/* 1 when the temporary backup exists, else 0, whatever the switch. */
int IBAK_BackupExistiert(void);

/* What IBAK_BackupPruefen found. */
#define IBAK_KEINE 0         /* no temporary backup */
#define IBAK_UEBRIG 1        /* a backup that no live process holds */
#define IBAK_IN_BENUTZUNG 2  /* the backup of a live process */

/* Tells a temporary backup left over from a run that ended (killed, crashed)
** from that of a process still running on the same files. A process holds
** its backup by an advisory lock (flock) from the moment it writes or takes
** one until it removes it or ends; the lock goes with the process however it
** ends. Never waits, and reads nothing.
**   IBAK_KEINE         there is no backup;
**   IBAK_UEBRIG        there is one that nobody holds: this process holds
**                      it from now on, so that a process starting later
**                      finds it in use (also given where the file cannot
**                      be opened or locked at all: no lock tells then);
**   IBAK_IN_BENUTZUNG  a live process holds it: from now on this process
**                      leaves it alone (IBAK_BackupSchonen(1)). */
int IBAK_BackupPruefen(void);

/* With bSchonen set, the temporary backup on disk is left alone: it is
** neither read, written nor removed (the functions below say what they give
** instead) until bSchonen 0 switches this off again. */
void IBAK_BackupSchonen(int bSchonen);

/* The temporary backup opened for reading (the caller closes it); NULL when
** backups are off, it is left alone (IBAK_BackupSchonen) or it cannot be
** opened. */
FILE *IBAK_oeffnen_zum_lesen(void);

/* Write the current data into the temporary backup, the calculation backup
** or the file pfad. Return the writer's result; 1 when backups are off, no
** writer is registered or the file cannot be created, and for the temporary
** backup while it is left alone (IBAK_BackupSchonen). The temporary backup
** written is held by this process (see IBAK_BackupPruefen). */
int IBAK_Schreib(void);
int IBAK_SchreibClc(void);
int IBAK_SchreibDatei(const char *pfad);

/* The current data as the writer puts them on a stream, in memory: 0 and
** the text in *pzText (allocated, the caller frees it with free) and its
** length in *pnText; 1 and NULL, 0 when backups are off, no writer is
** registered or the writer fails. */
int IBAK_DatenText(char **pzText, size_t *pnText);

/* 1 when the current data differ from the file pfad, from the calculation
** backup or from the temporary backup, else 0. The current data are written
** into memory for it, not into the compare file, so that nothing is written
** beside the files; 1 also when backups are off, no writer is registered,
** the writer fails or a file cannot be opened. A line end "\r\n" counts as
** "\n". */
int IBAK_cmpAktuell(const char *pfad);
int IBAK_cmpClc(void);
int IBAK_Datenaenderung(void);

/* Removes the three files while backups are on, each only where a new
** version could replace it (DateiEntfernen), the temporary backup not while
** it is left alone, and lets go of the temporary backup. Returns 0. */
int IBAK_LoescheBackup(void);

#endif
