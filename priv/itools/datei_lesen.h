/* datei_lesen.h -- files read whole, each only up to a bound that fits its
** kind, so that no giant file (a sparse one costs no disk) can exhaust the
** memory or hold the program for minutes.
**
** A file beyond its bound is refused when it is opened, by its size on the
** opened file, before a byte is read. Opening follows DateiLesenOeffnen.
*/
#ifndef DATEI_LESEN_H
#define DATEI_LESEN_H

#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

/* Bounds in bytes. The input of the doubled bench position is 70 kB; an
** input a thousand times as large is no position any more, and a settings
** file, a style sheet, a position text or a VERSION file is a few kB. */
#define DATEI_GRENZE_EINGABE (64LL * 1024 * 1024)  /* input, its backups, the module's default input */
#define DATEI_GRENZE_KLEIN (1024LL * 1024)         /* settings, style sheets, position text, VERSION */

/* The size of a refused file, for the message naming it. */
typedef struct {
    long long nGroesse;  /* bytes the file holds (at least, for one that grew while read) */
    long long nGrenze;   /* the most it may hold */
    int bMehrAls;        /* 1: the size is not known, only that the file holds
                         ** more than nGrenze (it grew while it was read) */
} DATEI_UMFANG;

/* Checks the size of the open file f against nGrenze (bytes) by fstat,
** without reading. Returns 0 when it fits; 1 with errno EFBIG when it is
** larger (the sizes in *pUmfang, which may be NULL), or with the system's
** errno when its size cannot be told. f is left open and where it was. */
int DateiGroessePruefen(FILE *f, long long nGrenze, DATEI_UMFANG *pUmfang);

/* DateiLesenOeffnen (see there: regular files only, links by its rule),
** and a file larger than nGrenze bytes is refused at once: NULL with errno
** EFBIG and the sizes in *pUmfang (may be NULL). Every other refusal as
** DateiLesenOeffnen gives it. The caller closes. */
FILE *DateiLesenBegrenzt(const char *zName, long long nGrenze, DATEI_UMFANG *pUmfang);

/* Reads the rest of the open stream f into a new block: 0 and the bytes in
** *pzDaten (allocated with malloc and ended by a zero byte not counted in
** *pnDaten; the caller frees it with free). 1 on failure, *pzDaten NULL and
** *pnDaten 0, with the reason in errno: EFBIG when the stream holds more
** than nGrenze bytes (a file that grew after it was opened: *pUmfang, which
** may be NULL, tells only that it holds more, bMehrAls set), EIO where a
** read error gives no reason.
** The stream stays open; never holds more than nGrenze + 1 bytes. */
int DateiGanzLesen(FILE *f, long long nGrenze, char **pzDaten, size_t *pnDaten, DATEI_UMFANG *pUmfang);

/* The reason of a refusal for a too large file, in code page 850, as
** "zu gro\xE1 (<n> Bytes, h\x94" "chstens <m>)", or for one whose size is not
** known (bMehrAls) as "zu gro\xE1 (mehr als <m> Bytes, h\x94" "chstens <m>)",
** into zZiel of nZiel bytes (cut to fit). Returns zZiel. */
char *DateiZuGrossText(const DATEI_UMFANG *pUmfang, char *zZiel, size_t nZiel);

/* ==================== A file's identity ==================== */

/* How long after a file's last change (its ctime) its times are not trusted
** to show the next change, in ns: a change within the same tick of the file
** system's clock leaves size and times as they were. A tick is a few ms on
** local file systems; FAT, HFS+ and some network shares count whole seconds
** (FAT two). */
#define DATEI_ZEITKORN_NS (2LL * 1000 * 1000 * 1000)

/* An open file as fstat showed it, to tell later, without reading it,
** whether it may have changed. */
typedef struct {
    int bBekannt;         /* 1: noted from an open file; 0: nothing known */
    dev_t nGeraet;        /* st_dev */
    ino_t nInode;         /* st_ino */
    long long nGroesse;   /* st_size, bytes */
    long long nMtime;     /* st_mtim, ns since the epoch */
    long long nCtime;     /* st_ctim, ns since the epoch */
    int bVerlaesslich;    /* 1: the ctime lay more than DATEI_ZEITKORN_NS before
                          ** the moment it was noted, so that any later change
                          ** gives the file another ctime */
} DATEI_KENNUNG;

/* Notes in *pKennung what *pSt shows of a file, looked at at the moment
** *pJetzt (CLOCK_REALTIME). Pure: no system call. */
void DateiKennungVon(const struct stat *pSt, const struct timespec *pJetzt, DATEI_KENNUNG *pKennung);

/* Notes the identity of the open file fd by fstat, and the clock after it.
** Returns 0 when noted; 1 with errno when fstat failed (*pKennung then
** holds nothing known). Reads nothing of the file. */
int DateiKennungLesen(int fd, DATEI_KENNUNG *pKennung);

/* 1 when pNeu shows the file pAlt showed, unchanged: both known, pAlt
** trusted (bVerlaesslich), and device, inode, size, mtime and ctime alike.
** 0 otherwise: the file may have changed and must be read to tell.
** Not caught: a change that leaves all five as they were, which takes a
** clock set back, a file system whose clock runs behind this machine's by
** more than DATEI_ZEITKORN_NS with a change within one of its ticks, or a
** change behind a device the system does not see (a block device written
** beneath the file system). */
int DateiKennungUnveraendert(const DATEI_KENNUNG *pAlt, const DATEI_KENNUNG *pNeu);

#endif
