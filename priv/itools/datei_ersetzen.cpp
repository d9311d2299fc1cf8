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

#define TMP_ENDUNG   ".XXXXXX"   /* mkstemp's pattern behind the target's name */
#define TMP_ZEICHEN  6           /* characters mkstemp puts in place of the X */
#define TMP_VERSUCHE 8           /* fresh names tried when one is taken from us */

/* 1 when fd and the name zName are the same file, as a lock is only worth
** anything on the file that the name still refers to. */
static int gleicheDatei(int fd, const char *zName)
{
    struct stat a, b;
    return fstat(fd, &a) == 0 && lstat(zName, &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

/* A new temporary file beside the target, locked: its name in zTmp (the
** target's name and TMP_ENDUNG, filled in) and the descriptor as result, or
** -1. Between mkstemp and flock another run may take the still unlocked file
** for a remnant and remove it: that name is then given up for a fresh one. */
static int neueTempDatei(char *zTmp, size_t nZiel)
{
    for (int i = 0; i < TMP_VERSUCHE; i++) {
        memcpy(zTmp + nZiel, TMP_ENDUNG, sizeof TMP_ENDUNG);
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

/* 1 when zName is the target's name followed by what mkstemp puts behind it. */
static int istTempName(const char *zName, const char *zBasis, size_t nBasis)
{
    if (strncmp(zName, zBasis, nBasis) != 0 || zName[nBasis] != '.')
        return 0;
    const char *z = zName + nBasis + 1;
    int n = 0;
    while (z[n] != '\0' && isalnum((unsigned char)z[n]) && n <= TMP_ZEICHEN)
        n++;
    return n == TMP_ZEICHEN && z[n] == '\0';
}

int NeueDateiResteEntfernen(const char *zZiel)
{
    if (zZiel == NULL || zZiel[0] == '\0')
        return 0;
    const char *zBasis = strrchr(zZiel, '/');
    size_t nOrdner = zBasis ? (size_t)(zBasis - zZiel) + 1 : 0;
    zBasis = zBasis ? zBasis + 1 : zZiel;
    size_t nBasis = strlen(zBasis);
    if (nBasis == 0)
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
    char *zPfad = (char *)ReallocCheck_(NULL, nOrdner + nBasis + sizeof TMP_ENDUNG + 1);
    while ((e = readdir(d)) != NULL) {
        if (!istTempName(e->d_name, zBasis, nBasis))
            continue;
        snprintf(zPfad, nOrdner + nBasis + sizeof TMP_ENDUNG + 1, "%s%s%s", zOrdner,
                 zOrdner[nOrdner - 1] == '/' ? "" : "/", e->d_name);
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
    if (zZiel == NULL || zZiel[0] == '\0')
        return NULL;

    size_t n = strlen(zZiel);
    char *zTmp = (char *)ReallocCheck_(NULL, n + sizeof TMP_ENDUNG);
    memcpy(zTmp, zZiel, n);
    int fd = neueTempDatei(zTmp, n);
    if (fd < 0) {
        FREEN_(&zTmp);
        return NULL;
    }

    /* mkstemp makes the file for its owner only; the print list is read by
    ** others as the old one was. */
    struct stat st;
    mode_t nRechte = stat(zZiel, &st) == 0 && S_ISREG(st.st_mode) ? (st.st_mode & 07777) : neueRechte();
    (void)fchmod(fd, nRechte);

    FILE *f = fdopen(fd, "w");
    if (f == NULL) {
        close(fd);
        remove(zTmp);
        FREEN_(&zTmp);
        return NULL;
    }
    p->zZiel = (char *)ReallocCheck_(NULL, n + 1);
    memcpy(p->zZiel, zZiel, n + 1);
    p->zTmp = zTmp;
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
    FREEN_(&p->zTmp);
    FREEN_(&p->zZiel);
    return rc;
}
