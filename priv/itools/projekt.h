/* projekt.h -- the project name, file names built from it, temporary files,
** lines of default numbers and the start-up hooks towards the host.
**
** All files of a calculation position share one stem, the project name
** (folder and base name). A file name is that stem plus a suffix; names are
** at most ZAM_MAX_NAME characters, and a longer one is refused, never cut.
*/
#ifndef PROJEKT_H
#define PROJEKT_H

#include <stddef.h>
#include <stdio.h>

#include "rivivizave.h"

/* Longest file name and the bytes of a buffer that holds one. */
#define ZAM_MAX_NAME 260
#define ZAM_NAME_BUF (ZAM_MAX_NAME + 1)

/* Number of temporary files OpenTmpFILE hands out at a time. */
#define ZAM_TMP_SLOTS 5

/* ---- Process-wide state ----------------------------------------------- */

extern char PROJECT[ZAM_NAME_BUF];       /* the project name */
extern unsigned int PROJECT_LEN;         /* its length, 0 to 260 */
extern char PROJECT_PATH[ZAM_NAME_BUF];  /* the project folder, no '/' at the end */

/* One temporary file of OpenTmpFILE: its stream (NULL: slot free) and name. */
typedef struct ZAM_TMPFILE_DESC {
    FILE *fp;
    char name[ZAM_NAME_BUF];
} ZAM_TMPFILE_DESC;
extern ZAM_TMPFILE_DESC _TmpFileDesc[ZAM_TMP_SLOTS];

/* The program's own stdio functions for the host library (count 18). */
extern ZAM_STDIO_FCT_TAB _ZAM_STDIO_FCT;

/* Empty project name and folder; closes and removes temporary files still
** open. Part of ZAMLIB_Reset_State. */
void PROJEKT_Reset_State(void);

/* ---- Paths ------------------------------------------------------------ */

/* Joins ordner and name with one '/' into ziel of groesse bytes (an empty or
** NULL ordner gives name alone, a NULL name ordner alone). Returns ziel, or
** NULL when ziel is NULL, groesse is 0 or the result does not fit (ziel is
** then empty). */
char *ZAMJoinPath(char *ziel, size_t groesse, const char *ordner, const char *name);

/* ---- Project name and file names -------------------------------------- */

/* Stores name (NULL: empty; more than 260 characters: its first 260) and
** derives the folder: the text before the last '/' or '\\', else up to and
** including the last ':', else the current working folder. Returns PROJECT. */
char *SetProjectName(const char *name);

char *ProjectName(void);
char *ProjectPath(void);

/* Project name plus suffix (NULL as empty) in a buffer of this file that the
** next call overwrites. NULL when the name would exceed 260 characters. */
char *ProjectFileName(const char *suffix);

/* Project name plus suffix into ziel of groesse bytes. Returns ziel; NULL for
** a NULL ziel or groesse <= 0, and NULL when the name had to be cut to
** groesse - 1 characters or exceeds 260 characters (ziel then holds what
** fitted). */
char *copyProjectFileName(char *ziel, const char *suffix, int groesse);

/* The project file opened with mode; NULL when the name does not fit or the
** file cannot be opened. The caller closes it. */
FILE *OpenProjectFILE(const char *suffix, const char *mode);

/* 1 when the project file exists, else 0 (also when the name does not fit). */
int ExistProjectFile(const char *suffix);

/* Removes the project file: 0 on success, 1 on failure or when the name does
** not fit. */
int RemoveProjectFile(const char *suffix);

/* Copies project file quelle to project file ziel with the host's
** ZAMCopyFile (flag passed on). Returns 1 when the host reports success,
** else 0; 0 when a name does not fit. */
int CopyProjectFile(const char *quelle, const char *ziel, int flag);

/* Renames project file alt to project file neu: 1 on success, 0 on failure
** or when a name does not fit. */
int RenameProjectFile(const char *alt, const char *neu);

/* Removes every file that matches project name plus a suffix with the
** wildcards '*' and '?'. Only files whose names begin with the project's own
** base name exactly are removed, so another position never loses files.
** Returns the number removed, -1 when the name does not fit. */
int RemoveProjectFileList(const char *suffix);

/* ---- Temporary files -------------------------------------------------- */

/* Creates a new empty file with a unique name in the folder of the host
** setting "TEMP" (else the system's temporary folder) and writes its name
** into buffer, which holds ZAM_NAME_BUF bytes. The file is created
** exclusively and left in place for the caller, who removes it. Returns
** buffer; NULL for a NULL buffer or when no file can be made. */
char *ZAMTmpName(char *buffer);

/* A new temporary file opened with mode in one of ZAM_TMP_SLOTS slots; NULL
** when all slots are in use or no file can be made. Close it with
** CloseTmpFILE, which also removes it. */
FILE *OpenTmpFILE(const char *mode);

/* Closes a stream of OpenTmpFILE, frees its slot and removes its file.
** Returns 1 when the stream closed without error, else 0 (also for a stream
** that is not one of the slots'). */
int CloseTmpFILE(FILE *f);

/* ---- Default values --------------------------------------------------- */

/* Reads the next line (up to 199 characters) and takes up to n numbers from
** it (integers with base prefix: 0x hexadecimal, a leading 0 octal); places
** without a number become 0. Returns 1 when a line was read (also for
** n <= 0), else 0 with all n places 0. */
int ReadDefaultValues(FILE *f, double *werte, int n);
int ReadDefaultInts(FILE *f, int *werte, int n);

/* Reads up to n numbers across line ends; the places not read become 0.
** Returns the number read; 0 for a NULL stream or array or n <= 0. */
int ReadValues(FILE *f, double *werte, int n);
int ReadInts(FILE *f, int *werte, int n);

/* ---- Host start-up ---------------------------------------------------- */

/* Start-up of a program with a Qt window, first thing after the application
** object exists: SetZAMDllDirectory(0), ZAMCheckCWD(), ZAMInitStdioFct(). */
void ZAMInitQT(void);

/* Changes the working folder to the host setting "_ZAM_CWD_" when it is set;
** a failure is reported on standard output and start-up goes on. */
void ZAMCheckCWD(void);

/* Hands _ZAM_STDIO_FCT to the host library (ZAM_STDIO_FCT points to it). */
void ZAMInitStdioFct(void);

#endif
