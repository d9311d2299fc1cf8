/* datei_ersetzen.cpp -- input files that are regular files, and output files
** replaced in one rename.
**
** rename() within one folder replaces the target atomically: the temporary
** file therefore lies beside the target, never in the system's temp folder.
** The writer holds an advisory lock on its temporary file until it is renamed
** or removed; an unlocked temporary file is the remnant of a killed run.
*/
#include "datei_ersetzen.h"

#include <ctype.h>
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <fcntl.h>
#include <limits.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zamalloc.h"

FILE *DateiLesenOeffnen(const char *zName)
{
    if (zName == NULL)
        return NULL;
    /* O_NONBLOCK: opening a pipe must not wait for a writer. */
    int fd = open(zName, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return NULL;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return NULL;
    }
    int nFlags = fcntl(fd, F_GETFL);
    if (nFlags >= 0)
        (void)fcntl(fd, F_SETFL, nFlags & ~O_NONBLOCK);
    FILE *f = fdopen(fd, "r");
    if (f == NULL)
        close(fd);
    return f;
}

/* The permissions a file made by fopen(..., "w") would get. */
static mode_t neueRechte(void)
{
    mode_t nMaske = umask(0);
    umask(nMaske);
    return (mode_t)0666 & ~nMaske;
}

/* A temporary file is named ".<target's base name>" TMP_MARKE and the six
** characters of mkstemp: hidden beside the target, and with a word in it that
** no user file carries, so that the clean-up of killed runs can never take a
** user's copy ("wand.oli.backup", "wand.oli.Kopie1") for one of ours. */
#define TMP_MARKE    ".varo-tmp."
#define TMP_X        "XXXXXX"   /* mkstemp's pattern */
#define TMP_ZEICHEN  6          /* characters mkstemp puts in place of the X */
#define TMP_VERSUCHE 8          /* fresh names tried when one is taken from us */

/* Bytes a temporary name adds to the target's base name. */
#define TMP_ZUSATZ (1 + (sizeof TMP_MARKE - 1) + TMP_ZEICHEN)

/* Where the base name of zPfad begins: behind its last '/'. */
static size_t basisAnfang(const char *zPfad)
{
    const char *z = strrchr(zPfad, '/');
    return z ? (size_t)(z - zPfad) + 1 : 0;
}

/* 1 when fd and the name zName are the same file, as a lock is only worth
** anything on the file that the name still refers to. */
static int gleicheDatei(int fd, const char *zName)
{
    struct stat a, b;
    return fstat(fd, &a) == 0 && lstat(zName, &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

/* A new temporary file beside the target, locked: zTmp holds the target's
** folder, '.', its base name and TMP_MARKE, and gets the six characters
** filled in; the result is the descriptor, or -1. Between mkstemp and flock
** another run may take the still unlocked file for a remnant and remove it:
** that name is then given up for a fresh one. */
static int neueTempDatei(char *zTmp, size_t nVorX)
{
    for (int i = 0; i < TMP_VERSUCHE; i++) {
        memcpy(zTmp + nVorX, TMP_X, sizeof TMP_X);
        int fd = mkstemp(zTmp);
        if (fd < 0)
            return -1;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && gleicheDatei(fd, zTmp))
            return fd;
        close(fd);
    }
    errno = EEXIST;
    return -1;
}

/* 1 when zName is the temporary name of the base name zBasis (nBasis bytes):
** '.', the base name, TMP_MARKE and exactly six letters or digits. */
static int istTempName(const char *zName, const char *zBasis, size_t nBasis)
{
    const size_t nMarke = sizeof TMP_MARKE - 1;
    if (zName[0] != '.' || strncmp(zName + 1, zBasis, nBasis) != 0 ||
        strncmp(zName + 1 + nBasis, TMP_MARKE, nMarke) != 0)
        return 0;
    const char *z = zName + 1 + nBasis + nMarke;
    int n = 0;
    while (z[n] != '\0' && isalnum((unsigned char)z[n]) && n <= TMP_ZEICHEN)
        n++;
    return n == TMP_ZEICHEN && z[n] == '\0';
}

int NeueDateiResteEntfernen(const char *zZiel)
{
    if (zZiel == NULL || zZiel[0] == '\0')
        return 0;
    size_t nOrdner = basisAnfang(zZiel);
    const char *zBasis = zZiel + nOrdner;
    size_t nBasis = strlen(zBasis);
    /* No temporary name can be made for a longer base name. */
    if (nBasis == 0 || nBasis + TMP_ZUSATZ > NAME_MAX)
        return 0;

    char *zOrdner = (char *)ReallocCheck_(NULL, nOrdner + 2);
    if (nOrdner > 0)
        memcpy(zOrdner, zZiel, nOrdner);
    else
        zOrdner[nOrdner++] = '.';
    zOrdner[nOrdner] = '\0';
    DIR *d = opendir(zOrdner);
    if (d == NULL) {
        FREEN_(&zOrdner);
        return 0;
    }

    int nEntfernt = 0;
    struct dirent *e;
    const size_t nPfad = nOrdner + 1 + nBasis + TMP_ZUSATZ + 1;
    char *zPfad = (char *)ReallocCheck_(NULL, nPfad);
    while ((e = readdir(d)) != NULL) {
        if (!istTempName(e->d_name, zBasis, nBasis))
            continue;
        snprintf(zPfad, nPfad, "%s%s%s", zOrdner, zOrdner[nOrdner - 1] == '/' ? "" : "/", e->d_name);
        /* A link or a file that is not ours is left alone. */
        int fd = open(zPfad, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        /* The lock is free only when no run is writing the file; it is then
        ** held while the name is checked and removed. */
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 && gleicheDatei(fd, zPfad) && unlink(zPfad) == 0)
            nEntfernt++;
        close(fd);
    }
    closedir(d);
    FREEN_(&zPfad);
    FREEN_(&zOrdner);
    return nEntfernt;
}

FILE *NeueDateiOeffnen(NEUE_DATEI *p, const char *zZiel)
{
    p->f = NULL;
    p->zZiel = NULL;
    p->zTmp = NULL;
    p->fdSperre = -1;
    if (zZiel == NULL || zZiel[0] == '\0')
        return NULL;

    size_t n = strlen(zZiel);
    size_t nOrdner = basisAnfang(zZiel);
    size_t nBasis = n - nOrdner;
    /* A folder is no target; a base name too long for the temporary name is
    ** refused whole rather than shortened into another file's name. */
    if (nBasis == 0) {
        errno = EISDIR;
        return NULL;
    }
    if (nBasis + TMP_ZUSATZ > NAME_MAX) {
        errno = ENAMETOOLONG;
        return NULL;
    }
    char *zTmp = (char *)ReallocCheck_(NULL, n + TMP_ZUSATZ + 1);
    memcpy(zTmp, zZiel, nOrdner);
    zTmp[nOrdner] = '.';
    memcpy(zTmp + nOrdner + 1, zZiel + nOrdner, nBasis);
    memcpy(zTmp + n + 1, TMP_MARKE, sizeof TMP_MARKE - 1);
    int fd = neueTempDatei(zTmp, n + sizeof TMP_MARKE);
    if (fd < 0) {
        FREEN_(&zTmp);
        return NULL;
    }

    /* mkstemp makes the file for its owner only; the print list is read by
    ** others as the old one was. */
    struct stat st;
    mode_t nRechte = stat(zZiel, &st) == 0 && S_ISREG(st.st_mode) ? (st.st_mode & 07777) : neueRechte();
    (void)fchmod(fd, nRechte);

    /* A second descriptor keeps the lock after the stream is closed, until
    ** the file is renamed or removed: a clean-up running meanwhile must not
    ** take the finished file for a remnant. */
    int fdSperre = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    FILE *f = fdSperre >= 0 ? fdopen(fd, "w") : NULL;
    if (f == NULL) {
        remove(zTmp);
        close(fd);
        if (fdSperre >= 0)
            close(fdSperre);
        FREEN_(&zTmp);
        return NULL;
    }
    p->zZiel = (char *)ReallocCheck_(NULL, n + 1);
    memcpy(p->zZiel, zZiel, n + 1);
    p->zTmp = zTmp;
    p->fdSperre = fdSperre;
    p->f = f;
    return f;
}

int NeueDateiAbschliessen(NEUE_DATEI *p, int bUebernehmen)
{
    int rc = bUebernehmen ? 0 : 1;
    if (p->f != NULL) {
        /* A full disk shows in the flush, the sync or the close. */
        if (fflush(p->f) != 0 || ferror(p->f))
            rc = 1;
        if (rc == 0 && fsync(fileno(p->f)) != 0)
            rc = 1;
        if (fclose(p->f) != 0)
            rc = 1;
        p->f = NULL;
    } else {
        rc = 1;
    }
    if (p->zTmp != NULL) {
        if (rc == 0 && rename(p->zTmp, p->zZiel) != 0)
            rc = 1;
        if (rc != 0)
            remove(p->zTmp);
    }
    if (p->fdSperre >= 0)
        close(p->fdSperre);
    p->fdSperre = -1;
    FREEN_(&p->zTmp);
    FREEN_(&p->zZiel);
    return rc;
}
