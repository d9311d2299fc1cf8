/* ibak.cpp -- temporary and calculation backups and the change test.
**
** Nothing here is reported to the user: every failure becomes the result 1,
** which callers read as "changed" or "not written".
*/
#include "ibak.h"
#include "datei_ersetzen.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

/* ==== Process-wide state ============================================== */

char BACKUP_DAT[IBAK_NAME_BUF];
char CLC_BACKUP_DAT[IBAK_NAME_BUF];
char CMP_DAT[IBAK_NAME_BUF];
IBAK_SCHREIBFKT SCHREIBALLFKT = NULL;
int IBAK_ON = 1;
int IBAK_SCHONEN = 0;

/* The lock by which this process holds the temporary backup on disk: a
** descriptor of its file, locked exclusively, or -1. It goes with the process
** however that ends, so a backup that nobody holds is a left-over. */
static int s_fdSperre = -1;

static void ibak_sperreLoesen(void)
{
    if (s_fdSperre >= 0)
        close(s_fdSperre);
    s_fdSperre = -1;
}

void IBAK_Reset_State(void)
{
    BACKUP_DAT[0] = '\0';
    CLC_BACKUP_DAT[0] = '\0';
    CMP_DAT[0] = '\0';
    SCHREIBALLFKT = NULL;
    IBAK_ON = 1;
    IBAK_SCHONEN = 0;
    ibak_sperreLoesen();
}

/* ==== Internals ======================================================== */

/* name = stem + suffix + endung; 1 when it does not fit. */
static int ibak_name(char *name, const char *stamm, const char *suffix, const char *endung)
{
    int n = snprintf(name, IBAK_NAME_BUF, "%s%s%s", stamm, suffix, endung);
    return (n < 0 || n >= IBAK_NAME_BUF) ? 1 : 0;
}

/* After a new temporary backup was written: when the file now in its place
** is the one locked by fdNeu, that lock becomes the process's hold on the
** backup, and the hold on the replaced file goes. The new file is locked
** from its creation and the old one released only afterwards, so that no
** moment shows a backup of a live window unlocked. Else fdNeu is closed. */
static void ibak_sperreUebernehmen(int fdNeu)
{
    if (fdNeu < 0)
        return;
    if (DateiGleicheDatei(fdNeu, BACKUP_DAT)) {
        ibak_sperreLoesen();
        s_fdSperre = fdNeu;
    } else {
        close(fdNeu);
    }
}

/* Writes the current data into pfad. The file is written beside it under a
** temporary name and renamed over it only when complete and on the disk, so
** that a crash or a full disk while writing leaves the last backup whole.
** A file in place whose folder could not be synced (written, not confirmed
** on the disk) counts as written: it holds the current data. */
static int ibak_schreib(const char *pfad)
{
    if (!IBAK_ON || SCHREIBALLFKT == NULL || pfad == NULL || pfad[0] == '\0')
        return 1;
    NEUE_DATEI neu;
    FILE *f = NeueDateiOeffnen(&neu, pfad);
    if (f == NULL)
        return 1;
    /* The writer's lock on the new file would end with the write: a copy of
    ** its descriptor keeps it for the temporary backup. */
    const int fdNeu = pfad == BACKUP_DAT && neu.fdSperre >= 0 ? fcntl(neu.fdSperre, F_DUPFD_CLOEXEC, 0) : -1;
    int rc = SCHREIBALLFKT(f);
    if (!NeueDateiBeenden(&neu, rc == 0, NULL) && rc == 0)
        rc = 1;
    ibak_sperreUebernehmen(fdNeu);
    return rc;
}

/* The next byte with "\r\n" read as "\n". */
static int ibak_getc(FILE *f)
{
    int c = getc(f);
    if (c == '\r') {
        int c2 = getc(f);
        if (c2 == '\n')
            return '\n';
        if (c2 != EOF)
            ungetc(c2, f);
    }
    return c;
}

/* 0 when the file a holds the n bytes of b, 1 when they differ or a cannot
** be opened or is no regular file: a pipe in the input's place (or a link
** to one) would be waited on for ever. */
static int _cmpDatText(const char *a, const char *b, size_t n)
{
    FILE *fa = DateiLesenOeffnen(a);
    if (fa == NULL)
        return 1;
    size_t i = 0;
    int rc = 1;
    for (;;) {
        int ca = ibak_getc(fa);
        int cb = EOF;
        if (i < n) {
            cb = (unsigned char)b[i++];
            if (cb == '\r' && i < n && b[i] == '\n')
                cb = (unsigned char)b[i++];
        }
        if (ca != cb)
            break;
        if (ca == EOF) {
            rc = 0;
            break;
        }
    }
    fclose(fa);
    return rc;
}

/* Writes the current data into memory and compares them with pfad. Nothing
** is written beside the files: the test whether the data changed must work
** where the position's folder takes no file, and must not leave one there. */
static int ibak_vergleich(const char *pfad)
{
    if (pfad == NULL || pfad[0] == '\0')
        return 1;
    char *zText = NULL;
    size_t nText = 0;
    if (IBAK_DatenText(&zText, &nText) != 0)
        return 1;
    const int rc = _cmpDatText(pfad, zText, nText);
    free(zText);
    return rc;
}

/* ==== Operations ======================================================= */

int IBAK_Init(IBAK_SCHREIBFKT fkt, const char *stamm, const char *suffix)
{
    if (stamm == NULL)
        stamm = "";
    if (suffix == NULL)
        suffix = "";
    if (ibak_name(BACKUP_DAT, stamm, suffix, ".bak") != 0 ||
        ibak_name(CLC_BACKUP_DAT, stamm, suffix, ".clcbak") != 0 ||
        ibak_name(CMP_DAT, stamm, suffix, ".cmp") != 0) {
        BACKUP_DAT[0] = CLC_BACKUP_DAT[0] = CMP_DAT[0] = '\0';
        SCHREIBALLFKT = NULL;
        return 1;
    }
    /* A hold on the backup of other names is no hold on these. */
    ibak_sperreLoesen();
    IBAK_SCHONEN = 0;
    SCHREIBALLFKT = fkt;
    return 0;
}

void IBAK_Ausschalten(void) { IBAK_ON = 0; }

void IBAK_BackupSchonen(int bSchonen) { IBAK_SCHONEN = bSchonen ? 1 : 0; }

int IBAK_DatenText(char **pzText, size_t *pnText)
{
    *pzText = NULL;
    *pnText = 0;
    if (!IBAK_ON || SCHREIBALLFKT == NULL)
        return 1;
    char *zText = NULL;
    size_t nText = 0;
    FILE *f = open_memstream(&zText, &nText);
    if (f == NULL)
        return 1;
    const int rcSchreiber = SCHREIBALLFKT(f);
    if (fclose(f) != 0 || rcSchreiber != 0) {
        free(zText);
        return 1;
    }
    *pzText = zText;
    *pnText = nText;
    return 0;
}

void IBAK_Einschalten(void) { IBAK_ON = 1; }

int IBAK_BackupExistiert(void)
{
    struct stat st;
    return (BACKUP_DAT[0] != '\0' && stat(BACKUP_DAT, &st) == 0) ? 1 : 0;
}

int IBAK_BackupPruefen(void)
{
    /* A live process replaces its backup by a new file, locked before the
    ** rename, and releases the old one after it: a lock won on a file that
    ** is no longer the backup proves nothing, so the test starts again. */
    for (int i = 0; i < 100; i++) {
        struct stat st;
        if (BACKUP_DAT[0] == '\0' || stat(BACKUP_DAT, &st) != 0)
            return IBAK_KEINE;
        /* No device or pipe is opened: opening one may wait or act. */
        if (!S_ISREG(st.st_mode))
            return IBAK_UEBRIG;
        /* Opened without waiting, and nothing is written: for writing where
        ** the runner may, as NFS grants an exclusive lock only then, else for
        ** reading only. */
        int fd = open(BACKUP_DAT, O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            fd = open(BACKUP_DAT, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return IBAK_UEBRIG;
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            close(fd);
            return IBAK_UEBRIG;
        }
        /* Exclusive where the system grants it; where it does not (NFS, a
        ** descriptor for reading only), shared, which conflicts with a live
        ** window's exclusive lock all the same. */
        int rc = flock(fd, LOCK_EX | LOCK_NB);
        if (rc != 0 && errno == EBADF)
            rc = flock(fd, LOCK_SH | LOCK_NB);
        if (rc != 0 && errno == EWOULDBLOCK) {
            close(fd);
            if (!IBAK_BackupExistiert())
                continue;
            IBAK_SCHONEN = 1;
            return IBAK_IN_BENUTZUNG;
        }
        if (rc != 0) {
            /* No locks here: nothing tells a live window from a left-over. */
            close(fd);
            return IBAK_UEBRIG;
        }
        if (!DateiGleicheDatei(fd, BACKUP_DAT)) {
            close(fd);
            continue;
        }
        ibak_sperreLoesen();
        s_fdSperre = fd;
        return IBAK_UEBRIG;
    }
    IBAK_SCHONEN = 1;
    return IBAK_IN_BENUTZUNG;
}

FILE *IBAK_oeffnen_zum_lesen(void)
{
    if (!IBAK_ON || IBAK_SCHONEN || BACKUP_DAT[0] == '\0')
        return NULL;
    /* A device or pipe in the backup's place would be read for ever. */
    return DateiLesenOeffnen(BACKUP_DAT);
}

int IBAK_Schreib(void) { return IBAK_SCHONEN ? 1 : ibak_schreib(BACKUP_DAT); }

int IBAK_SchreibClc(void) { return ibak_schreib(CLC_BACKUP_DAT); }

int IBAK_SchreibDatei(const char *pfad) { return ibak_schreib(pfad); }

int IBAK_cmpAktuell(const char *pfad) { return ibak_vergleich(pfad); }

int IBAK_cmpClc(void) { return ibak_vergleich(CLC_BACKUP_DAT); }

int IBAK_Datenaenderung(void) { return ibak_vergleich(BACKUP_DAT); }

int IBAK_LoescheBackup(void)
{
    /* Removed only where they could be written: a colleague's link in a
    ** shared folder, or a file the runner may not write, stays. */
    if (IBAK_ON) {
        if (BACKUP_DAT[0] != '\0' && !IBAK_SCHONEN)
            (void)DateiEntfernen(BACKUP_DAT);
        /* Released after the removal: a window starting meanwhile finds
        ** either a held backup or none. */
        ibak_sperreLoesen();
        if (CLC_BACKUP_DAT[0] != '\0')
            (void)DateiEntfernen(CLC_BACKUP_DAT);
        if (CMP_DAT[0] != '\0')
            (void)DateiEntfernen(CMP_DAT);
    }
    return 0;
}
