/* nad_anhang.h -- one national annex as a record, and its annex file: a
** version line, a header with symbol, name and German flag, then one marked
** section per Eurocode part (EN 1991 excepted, whose tables live in the
** values files).
**
** Files are code page 850, names between the bytes 0xAE and 0xAF. Built-in
** annexes are DATA/NAD/<name>.NAD, user annexes DRAM/NADS/<n>.NAD.
*/
#ifndef NAD_ANHANG_H
#define NAD_ANHANG_H

#include <stdio.h>

#include <type_traits>

#include "nad_ec0.h"
#include "nad_ec1.h"
#include "nad_ec2.h"
#include "nad_ec3.h"
#include "nad_ec5.h"
#include "nad_ec6.h"
#include "nad_ec9.h"

/* Longest annex name. Every name that enters (a file header, the annex list,
** a project entry, an activation by name, a legacy entry) is read through a
** buffer of NAD_NAME_LESEN bytes and cut to this length before it is kept or
** compared. */
#define NAD_NAME_MAX 27
#define NAD_NAME_LESEN 100

/* One national annex. */
typedef struct {
    int symbol;                  /* flag row in the flag bitmap; -1 in the active
                                 ** record while nothing was loaded */
    int userdef;                 /* 1 loaded from a numbered user file, 0 built-in
                                 ** or defaults; -1 initially */
    int germanflag;              /* the German flag of the file header */
    char name[NAD_NAME_MAX + 1]; /* the annex name */
    NAD_EC0_PARAMS ec0;          /* EN 1990 load factors */
    NAD_EC1_PARAMS ec1;          /* EN 1991 load tables (heap tables) */
    NAD_EC2_PARAMS ec2;          /* EN 1992 */
    NAD_EC3_PARAMS ec3;          /* EN 1993 */
    NAD_EC5_PARAMS ec5;          /* EN 1995 */
    NAD_EC6_PARAMS ec6;          /* EN 1996 */
    NAD_EC9_PARAMS ec9;          /* EN 1999 */
} NAD_DATA;
static_assert(std::is_trivially_copyable<NAD_DATA>::value, "");

/* Copies at most NAD_NAME_MAX characters of quelle (NULL as empty) into ziel
** (NAD_NAME_MAX + 1 bytes or more). */
void NAD_Name_Kuerzen(char *ziel, const char *quelle);

/* The default record: symbol 19, userdef 0, germanflag 0, name
** "EC-Standard" and every block at its EN defaults. The EN 1991 tables are
** kept and refilled with the defaults; with ec1 0 the EN 1991 block is left
** alone. Nothing for NULL. */
void NAD_Vorgabe_Satz(NAD_DATA *p, int ec1);

/* Writes the record as an annex file at the current position of f: the
** version line, the header and the six marked sections. The record is not
** changed; write errors show in ferror(f). Nothing for NULL. */
void Write_NAD(FILE *f, const NAD_DATA *p);

/* Reads an annex file from its start into p. Returns 0 and leaves p untouched
** when the file does not begin with the version line; else reads the header
** and every section whose marker the file has (each marker is sought from
** the start, so the sections may stand in any order; a missing one keeps its
** block) and returns 1, also when a section could not be read whole. Neither
** userdef nor the EN 1991 block is touched. */
int Read_NAD(FILE *f, NAD_DATA *p);

/* Loads annex nummer (> 0: DRAM/NADS/<nummer>.NAD) or, for nummer 0, the
** built-in DATA/NAD/<name>.NAD into p: the file over p's content, userdef,
** the EN 1991 entries by the name read, and the German flag handed to the
** blocks. Returns 1 when loaded; 0 when the folder is not set, the file does
** not open or is no annex file (p then untouched). */
int Load_NAD(int nummer, const char *name, NAD_DATA *p);

/* With a record: writes it as DRAM/NADS/<nummer>.NAD through a temporary
** file in the same folder that replaces the old file only when complete.
** Returns 0 when written and closed; -1 when there is no user folder or the
** file could not be created, written or closed (an old file then stays as it
** was). With NULL: deletes that file; 0 when deleted, -1 when not. */
int Save_NAD(int nummer, const NAD_DATA *p);

/* Converts the legacy annex list DRAM/NADs-EC2.DEF into the numbered files
** 1.NAD, 2.NAD, ... once: only while the folder DRAM/NADS does not exist
** yet, which it creates. Each entry starts from the default record. Prints
** "Safeguard_Proper_Version: ERROR n" on the console when there is no user
** folder (1) or the folder cannot be made (2, 3). */
void Safeguard_Proper_Version(void);

/* Removes the temporary files that writes killed in the middle left in the
** user folder: those of the numbered annexes DRAM/NADS/<n>.NAD and of the
** user values file (NAD_EC1_ResteEntfernen). Only the exact temporary names
** of those files, and only files no writer still holds; nothing without
** DRAM. Returns the number removed. */
int NAD_ResteEntfernen(void);

/* The conversion's scratch record back to zero. Part of NAD_Reset_State. */
void NAD_Anhang_Reset_State(void);

#endif
