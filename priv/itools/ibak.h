/* ibak.h -- backups of the current data and the test whether they changed.
**
** The application registers a writer that puts the current data on a stream.
** From it come the temporary backup (".bak") and the calculation backup
** (".clcbak") beside the position's files; the test whether the data changed
** compares in memory.
*/
#ifndef IBAK_H
#define IBAK_H

#include "datei_lesen.h"

#include <stdio.h>
#include <sys/types.h>
#include <type_traits>

/* Bytes of a backup name buffer: 260 characters and the terminator. */
#define IBAK_NAME_BUF 261

/* Writes the current data to an open stream; 0 means success. */
typedef int (*IBAK_SCHREIBFKT)(FILE *f);

/* ---- Process-wide state ----------------------------------------------- */

extern char BACKUP_DAT[IBAK_NAME_BUF];      /* stem, suffix, ".bak" */
extern char CLC_BACKUP_DAT[IBAK_NAME_BUF];  /* stem, suffix, ".clcbak" */
extern char CMP_DAT[IBAK_NAME_BUF];         /* stem, suffix, ".cmp": written by
                                            ** earlier versions, only removed */
extern char SPERR_DAT[IBAK_NAME_BUF];       /* stem, suffix, ".lck": the lock
                                            ** file of the position */
extern IBAK_SCHREIBFKT SCHREIBALLFKT;       /* the registered writer */
extern int IBAK_ON;                         /* backups on (non-zero) */

/* Empty names, no writer, backups on, the position let go (the lock file
** closed, not removed), no backup noted as this process's own nor as a
** left-over. Part of ITOOLS_Reset_State. */
void IBAK_Reset_State(void);

/* ---- Operations ------------------------------------------------------- */

/* Stores the writer and builds the four names from stem and suffix (NULL as
** empty); a position held under the former names is let go. Returns 0; 1 when the names would exceed 260 characters: then no
** name and no writer are kept, so every later write and comparison gives 1. */
int IBAK_Init(IBAK_SCHREIBFKT fkt, const char *stamm, const char *suffix);

/* Switch backups off or on for the rest of the process. */
void IBAK_Ausschalten(void);
void IBAK_Einschalten(void);

/* 1 when something stands in the temporary backup's place, else 0,
** whatever the switch. Looked at by the door's rule (DateiNameDa): a link
** there counts, dangling or another user's, and is not followed. */
int IBAK_BackupExistiert(void);

/* What stands in the temporary backup's place (IBAK_BackupAnsehen). */
#define IBAK_PLATZ_LEER 0       /* nothing */
#define IBAK_PLATZ_LESBAR 1     /* a regular file the door reads, within the
                                ** input's bound */
#define IBAK_PLATZ_UNLESBAR 2   /* something the door does not read */
typedef struct {
    int nArt;               /* IBAK_PLATZ_... */
    uid_t uidEigner;        /* LESBAR: the owner of the file read */
    int nFehler;            /* UNLESBAR: the door's reason (errno): EINVAL no
                            ** regular file, EFBIG too large (the sizes in
                            ** umfang), DATEI_FREMDER_LINK another user's link
                            ** not followed, EACCES, ENOENT (a dangling
                            ** link), ... */
    DATEI_UMFANG umfang;    /* EFBIG: the file's size and the bound */
} IBAK_PLATZ;

/* Looks at the temporary backup's place, whatever the switch and whoever
** keeps the backup: opens what stands there through the door
** (DateiLesenBegrenzt with DATEI_GRENZE_EINGABE), without reading it, and
** closes it again. Nothing is written or removed. */
void IBAK_BackupAnsehen(IBAK_PLATZ *pPlatz);

/* What IBAK_BackupPruefen found. */
#define IBAK_KEINE 0         /* no temporary backup */
#define IBAK_UEBRIG 1        /* a backup that no live process holds */
#define IBAK_IN_BENUTZUNG 2  /* the position is open in another process */

/* Several windows may have one position open; exactly one of them at a time
** keeps the temporary backup, so that no two write or remove it under each
** other, whatever the timing of their starts. They tell of each other by
** byte-range locks (fcntl F_OFD_SETLK) on the position's lock file
** SPERR_DAT, a file that is never written nor replaced, beside the backup:
**   byte 1, shared   held by every process that has the position open, for
**                    as long as it has it open;
**   byte 0, exclusive held by the one process that keeps the backup.
** The locks belong to the open file and go with the process however it
** ends, so a backup whose keeper is gone is a left-over, and another window
** can take it over (IBAK_Uebernehmen).
**
** IBAK_BackupPruefen opens the position: it holds byte 1 and then asks
** whether another process holds it too. Only when none does, it takes byte
** 0: two starts at the same moment each see the other and neither keeps the
** backup at first; one of them takes it over later. Never waits long, and
** neither opens nor locks the backup itself (a name in its place, a link
** included, is only looked at).
**   IBAK_KEINE         this process keeps the backup; there is none yet;
**   IBAK_UEBRIG        this process keeps the backup, and one is there: the
**                      left-over of a run that ended without removing it;
**   IBAK_IN_BENUTZUNG  the position is open in another process: this one
**                      keeps no backup (it neither reads, writes nor
**                      removes it) until IBAK_Uebernehmen succeeds.
** Where no lock tells (the lock file cannot be made or opened, a symbolic
** link stands in its place, the file system grants no locks) the process
** keeps a backup of its own only, and says why (IBAK_SperreGrund): a
** backup found there may be a live window's, and is another's (see
** IBAK_GRUND_FREMD); a link in the lock file's place is never followed nor
** removed. Whatever stands in the backup's place is noted: a readable file
** found while the lock is held is a left-over kept until it is let go
** (IBAK_UebrigErsetzen). A process that writes its backup without having
** opened the position opens it then (IBAK_Schreib). */
int IBAK_BackupPruefen(void);

/* For a process that has the position open without keeping the backup:
** takes the backup over when no other process keeps it any more (its keeper
** ended or was killed), without waiting. Returns 1 when it took it over now:
** this process keeps the backup from now on, like one that found the
** position free at its start: a file found in the backup's place is noted
** as a left-over (the caller lets it go, or keeps it); 0 otherwise
** (nothing changes). */
int IBAK_Uebernehmen(void);

/* 1 while this process has the position open without keeping the backup:
** IBAK_Uebernehmen is worth trying; else 0. */
int IBAK_Wartet(void);

/* 1 while this process keeps the temporary backup (it has the position
** open, or no lock tells); 0 while it waits for it, and once the position
** was closed (IBAK_LoescheBackup) or not yet opened. */
int IBAK_Haelt(void);

/* ---- Whose backup, and why this process keeps none -------------------- */

/* A process writes over, and removes at its end, only a backup that is its
** own: the file it wrote last, known by device and inode and, where its size
** or times changed since, by the bytes it wrote; or a place where nothing
** stands. What else stands in the backup's place is left as it is:
**   a left-over that a run which ended without removing it left there, found
**   when the position was opened (IBAK_BackupPruefen) or taken over
**   (IBAK_Uebernehmen) while this process holds the lock, stays until the
**   caller lets it go (IBAK_UebrigErsetzen); it counts as replaced only once
**   a write has put the current data in its place;
**   anything else is another's: of a window that no lock tells of, of a
**   program, of a user. Where no lock tells of the other windows, every
**   backup this process did not write is such a one.
** Whether this process keeps a backup is read again from what stands in
** the place at every write: once the place is free (what stood there was
** removed), the next write makes the backup again. */

/* Why this process keeps no temporary backup (IBAK_GRUND.nGrund). */
enum {
    IBAK_GRUND_KEINER = 0,      /* it keeps it: its own stands there, or none */
    IBAK_GRUND_AUS,             /* backups off, or no names or no writer */
    IBAK_GRUND_GESCHLOSSEN,     /* the position is not open (not yet, or
                                ** closed by IBAK_LoescheBackup) */
    IBAK_GRUND_ANDERES_FENSTER, /* another process keeps it (IBAK_Wartet) */
    IBAK_GRUND_UEBRIG,          /* a left-over stands there and is kept until
                                ** it is let go (IBAK_UebrigErsetzen) */
    IBAK_GRUND_UNLESBAR,        /* something the door does not read stands
                                ** there: nFehler, umfang */
    IBAK_GRUND_FREMD,           /* a file this process did not write stands
                                ** there, and no lock tells whose it is:
                                ** uidEigner */
    IBAK_GRUND_SCHREIBFEHLER    /* its last write failed: nFehler (0 where the
                                ** writer failed) */
};

typedef struct {
    int nGrund;             /* IBAK_GRUND_... */
    int nFehler;            /* UNLESBAR: the door's reason, as in IBAK_PLATZ;
                            ** SCHREIBFEHLER: the write's error number */
    DATEI_UMFANG umfang;    /* UNLESBAR with EFBIG: size and bound */
    uid_t uidEigner;        /* UEBRIG, FREMD: the owner of the file there;
                            ** (uid_t)-1 otherwise */
    int bUebrig;            /* SCHREIBFEHLER: a left-over that was let go
                            ** stands there still, as it was */
    int bErsetzt;           /* KEINER: the last write put the current data in
                            ** the place of a left-over that was let go */
} IBAK_GRUND;
static_assert(std::is_trivially_copyable<IBAK_GRUND>::value, "");

/* Why this process keeps no temporary backup, as found at the last opening
** of the position, takeover or write of the backup (the switch, the names
** and the role in the position as they are now). Fills *pGrund whole. */
void IBAK_GrundLesen(IBAK_GRUND *pGrund);

/* Lets the left-over noted in the backup's place be replaced by the next
** write (the user loaded it, or chose to replace it, or it holds nothing
** that would be lost). Returns 1 when one was noted and is let go now; 0
** when none is noted, also where no lock is held: without a lock the file
** may be the live backup of a window this process cannot see, and is never
** replaced. */
int IBAK_UebrigErsetzen(void);

/* Why no lock tells this process of the other windows of the position. */
typedef struct {
    int bOhne;          /* 1: no lock tells; 0: it holds the lock, or has
                        ** not tried */
    int nFehler;        /* why: the door's reason for not opening the lock
                        ** file (EINVAL no regular file: a link, a folder,
                        ** a pipe; EPERM, EACCES, ...), ENOLCK or EINVAL
                        ** where the file system grants no locks (bKeineSperren),
                        ** EAGAIN where another holds the file against all */
    int bKeineSperren;  /* the file opened, but the system grants no locks */
    mode_t nTyp;        /* what stands at the lock file's name (S_IFMT bits
                        ** of lstat); 0 nothing, or not known */
    uid_t uidEigner;    /* its owner; (uid_t)-1 when not known */
} IBAK_SPERRE;
static_assert(std::is_trivially_copyable<IBAK_SPERRE>::value, "");

/* Fills *pSperre whole: why this process holds no lock, where it holds
** none although it has the position open. */
void IBAK_SperreGrund(IBAK_SPERRE *pSperre);

/* The temporary backup opened for reading (the caller closes it); NULL when
** backups are off, another process keeps it (IBAK_Wartet) or it cannot be
** opened (errno as DateiLesenOeffnen gives it). */
FILE *IBAK_oeffnen_zum_lesen(void);

/* Write the current data into the temporary backup, the calculation backup
** or the file pfad. Return the writer's result; 1 when backups are off, no
** writer is registered or the file cannot be created, and for the temporary
** backup where it is not this process's to write (IBAK_GrundLesen says why).
** The temporary backup is written only over this process's own or where
** nothing stands (see above); it is rendered into memory first, and those
** bytes are written and noted. A process that has not opened the position
** yet opens it first, as IBAK_BackupPruefen does. */
int IBAK_Schreib(void);
int IBAK_SchreibClc(void);
int IBAK_SchreibDatei(const char *pfad);

/* The current data as the writer puts them on a stream, in memory: 0 and
** the text in *pzText (allocated, the caller frees it with free) and its
** length in *pnText; 1 and NULL, 0 when backups are off, no writer is
** registered or the writer fails. */
int IBAK_DatenText(char **pzText, size_t *pnText);

/* 0 when the n1 bytes at z1 and the n2 bytes at z2 hold the same text, 1
** when they differ. A line end "\r\n" counts as "\n" on either side, and
** a lone "\r" as itself: the same input written with either line ends is
** no change. This is the one comparison of data with a file's bytes; the
** change test below compares by it. z1, z2 may be NULL with length 0. */
int IBAK_TextVergleich(const char *z1, size_t n1, const char *z2, size_t n2);

/* 1 when the current data differ from the file pfad, from the calculation
** backup or from the temporary backup, else 0. The current data are written
** into memory for it, not into the compare file, so that nothing is written
** beside the files; 1 also when backups are off, no writer is registered,
** the writer fails or a file cannot be opened. A line end "\r\n" counts as
** "\n". */
int IBAK_cmpAktuell(const char *pfad);
int IBAK_cmpClc(void);
int IBAK_Datenaenderung(void);

/* The end of the work on the position. Removes the three files while
** backups are on, each only where a new version could replace it
** (DateiEntfernen), the temporary backup only where it is this process's
** own and the very file it checked (DateiEntfernenWennGleich): a left-over
** and another's stay; then lets the backup go, and the process that has
** the position open last removes the lock file. The position is closed
** afterwards (a later write opens it anew). Returns 0. */
int IBAK_LoescheBackup(void);

/* ---- Test seam -------------------------------------------------------- */

/* The steps of opening a position (IBAK_BackupPruefen), in their order,
** handed to the test seam DATEI_SCHRITT_FKT (datei_ersetzen.h). */
enum {
    IBAK_SCHRITT_GEOEFFNET = 20,   /* the lock file is open, byte 1 not yet taken */
    IBAK_SCHRITT_GETEILT,         /* byte 1 is held on the file the name still
                                  ** names; whether another process holds it
                                  ** too is asked next */
    IBAK_SCHRITT_HALTER           /* no other process holds byte 1; byte 0 is
                                  ** taken next */
};

#endif
