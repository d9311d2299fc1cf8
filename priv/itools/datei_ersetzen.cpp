/* datei_ersetzen.cpp -- input files that are regular files, and output files
** replaced in one rename.
**
** rename() within one folder replaces the target atomically: the temporary
** file therefore lies beside the target, never in the system's temp folder.
** The writer holds an advisory lock on its temporary file until it is renamed
** or removed; an unlocked temporary file is the remnant of a killed run.
** The writer locks exclusively (its file is open for writing), the clean-up
** with a shared lock on a file it opens for reading only: flock gives each a
** conflict with the other, and so do the byte-range locks by which NFS
** carries flock, which refuse an exclusive lock on a read-only descriptor.
*/
#include "datei_ersetzen.h"

#include <ctype.h>
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <fcntl.h>
#include <limits.h>
#include <locale.h>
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
#define LINK_TIEFE   40         /* links followed before giving up, as the system does */

/* Bytes a temporary name adds to the target's base name. */
#define TMP_ZUSATZ (1 + (sizeof TMP_MARKE - 1) + TMP_ZEICHEN)

/* Where the base name of zPfad begins: behind its last '/'. */
static size_t basisAnfang(const char *zPfad)
{
    const char *z = strrchr(zPfad, '/');
    return z ? (size_t)(z - zPfad) + 1 : 0;
}

/* A heap copy of the first n bytes of z. */
static char *kopie(const char *z, size_t n)
{
    char *zNeu = (char *)ReallocCheck_(NULL, n + 1);
    memcpy(zNeu, z, n);
    zNeu[n] = '\0';
    return zNeu;
}

/* The file that the name zZiel stands for, as a heap string: zZiel itself,
** or, when it is a symbolic link, what the link points to, through every
** further link. The file need not exist: a link to a missing file stands
** for that file. NULL with errno when a link cannot be read or the links
** do not end. */
static char *zielAufloesen(const char *zZiel)
{
    char *zPfad = kopie(zZiel, strlen(zZiel));
    for (int i = 0;; i++) {
        struct stat st;
        if (lstat(zPfad, &st) != 0 || !S_ISLNK(st.st_mode))
            return zPfad;
        char zLink[PATH_MAX];
        ssize_t n = i < LINK_TIEFE ? readlink(zPfad, zLink, sizeof zLink) : -1;
        if (n < 0 || (size_t)n >= sizeof zLink) {
            int nFehler = i >= LINK_TIEFE ? ELOOP : n < 0 ? errno : ENAMETOOLONG;
            FREEN_(&zPfad);
            errno = nFehler;
            return NULL;
        }
        /* A relative link is read from the link's own folder. */
        size_t nOrdner = zLink[0] == '/' ? 0 : basisAnfang(zPfad);
        char *zNeu = (char *)ReallocCheck_(NULL, nOrdner + (size_t)n + 1);
        memcpy(zNeu, zPfad, nOrdner);
        memcpy(zNeu + nOrdner, zLink, (size_t)n);
        zNeu[nOrdner + (size_t)n] = '\0';
        FREEN_(&zPfad);
        zPfad = zNeu;
    }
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
** filled in; the result is the descriptor (closed on exec, so that no
** program started meanwhile holds the file or its lock), or -1. Between
** mkstemp and flock another run may take the still unlocked file for a
** remnant and remove it: that name is then given up for a fresh one. */
static int neueTempDatei(char *zTmp, size_t nVorX)
{
    for (int i = 0; i < TMP_VERSUCHE; i++) {
        memcpy(zTmp + nVorX, TMP_X, sizeof TMP_X);
        int fd = mkostemp(zTmp, O_CLOEXEC);
        if (fd < 0)
            return -1;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && gleicheDatei(fd, zTmp))
            return fd;
        close(fd);
    }
    errno = EEXIST;
    return -1;
}

/* The base name in the temporary name zName (its length in *pnBasis), or
** NULL when zName is none: '.', a base name, TMP_MARKE and exactly six
** letters or digits. */
static const char *tempBasis(const char *zName, size_t *pnBasis)
{
    const size_t nMarke = sizeof TMP_MARKE - 1;
    size_t n = strlen(zName);
    if (zName[0] != '.' || n <= TMP_ZUSATZ)
        return NULL;
    const char *zX = zName + n - TMP_ZEICHEN;
    for (int i = 0; i < TMP_ZEICHEN; i++)
        if (!isalnum((unsigned char)zX[i]))
            return NULL;
    if (strncmp(zX - nMarke, TMP_MARKE, nMarke) != 0)
        return NULL;
    *pnBasis = n - TMP_ZUSATZ;
    return zName + 1;
}

/* Which base names a clean-up takes: those of a list, or those a function
** accepts. */
typedef struct {
    const char *const *azBasis;
    const size_t *anBasis;
    int n;
    int (*pfZiel)(const char *zBasis);
} RESTE_ZIELE;

static int istZiel(const RESTE_ZIELE *pZiele, const char *zBasis, size_t nBasis)
{
    if (pZiele->pfZiel != NULL) {
        char zKopie[NAME_MAX + 1];
        if (nBasis >= sizeof zKopie)
            return 0;
        memcpy(zKopie, zBasis, nBasis);
        zKopie[nBasis] = '\0';
        return pZiele->pfZiel(zKopie);
    }
    for (int i = 0; i < pZiele->n; i++)
        if (pZiele->anBasis[i] == nBasis && memcmp(pZiele->azBasis[i], zBasis, nBasis) == 0)
            return 1;
    return 0;
}

/* Removes the remnants of the targets pZiele in the folder zOrdner (nOrdner
** bytes, with its '/'; 0 for the working folder) in one listing. */
static int resteImOrdner(const char *zOrdner, size_t nOrdner, const RESTE_ZIELE *pZiele)
{
    char *zListe = nOrdner > 0 ? kopie(zOrdner, nOrdner) : kopie(".", 1);
    DIR *d = opendir(zListe);
    FREEN_(&zListe);
    if (d == NULL)
        return 0;

    int nEntfernt = 0;
    struct dirent *e;
    char *zPfad = (char *)ReallocCheck_(NULL, nOrdner + NAME_MAX + 1);
    memcpy(zPfad, zOrdner, nOrdner);
    while ((e = readdir(d)) != NULL) {
        size_t nBasis;
        const char *zBasis = tempBasis(e->d_name, &nBasis);
        if (zBasis == NULL || !istZiel(pZiele, zBasis, nBasis))
            continue;
        snprintf(zPfad + nOrdner, NAME_MAX + 1, "%s", e->d_name);
        /* A link or a file that is not ours is left alone. */
        int fd = open(zPfad, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        /* The lock is free only when no run is writing the file; it is then
        ** held while the name is checked and removed. */
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
            flock(fd, LOCK_SH | LOCK_NB) == 0 && gleicheDatei(fd, zPfad) && unlink(zPfad) == 0)
            nEntfernt++;
        close(fd);
    }
    closedir(d);
    FREEN_(&zPfad);
    return nEntfernt;
}

/* 1 when the path z (may be NULL) lies directly in the folder zOrdner
** (nOrdner bytes, with its '/'). */
static int imOrdner(const char *z, const char *zOrdner, size_t nOrdner)
{
    return z != NULL && basisAnfang(z) == nOrdner && memcmp(z, zOrdner, nOrdner) == 0;
}

int NeueDateienResteEntfernen(const char *const *azZiel, int nZiel)
{
    if (azZiel == NULL || nZiel <= 0)
        return 0;
    /* The temporary files of a link's target lie beside the target. */
    char **azEcht = (char **)ReallocCheck_(NULL, (size_t)nZiel * sizeof *azEcht);
    const char **azBasis = (const char **)ReallocCheck_(NULL, (size_t)nZiel * sizeof *azBasis);
    size_t *anBasis = (size_t *)ReallocCheck_(NULL, (size_t)nZiel * sizeof *anBasis);
    for (int i = 0; i < nZiel; i++) {
        const char *z = azZiel[i];
        azEcht[i] = z != NULL && z[0] != '\0' ? zielAufloesen(z) : NULL;
        /* No temporary name can be made for a longer base name. */
        if (azEcht[i] != NULL) {
            size_t nBasis = strlen(azEcht[i] + basisAnfang(azEcht[i]));
            if (nBasis == 0 || nBasis + TMP_ZUSATZ > NAME_MAX)
                FREEN_(&azEcht[i]);
        }
    }

    int nEntfernt = 0;
    for (int i = 0; i < nZiel; i++) {
        if (azEcht[i] == NULL)
            continue;
        const size_t nOrdner = basisAnfang(azEcht[i]);
        char *zOrdner = kopie(azEcht[i], nOrdner);
        /* Every target in this folder, so that it is listed once. */
        int n = 0;
        for (int j = i; j < nZiel; j++) {
            if (!imOrdner(azEcht[j], zOrdner, nOrdner))
                continue;
            azBasis[n] = azEcht[j] + nOrdner;
            anBasis[n] = strlen(azBasis[n]);
            n++;
        }
        const RESTE_ZIELE ziele = {azBasis, anBasis, n, NULL};
        nEntfernt += resteImOrdner(zOrdner, nOrdner, &ziele);
        for (int j = nZiel - 1; j >= i; j--)
            if (imOrdner(azEcht[j], zOrdner, nOrdner))
                FREEN_(&azEcht[j]);
        FREEN_(&zOrdner);
    }
    FREEN_(&anBasis);
    FREEN_(&azBasis);
    FREEN_(&azEcht);
    return nEntfernt;
}

int NeueDateiResteEntfernen(const char *zZiel)
{
    return NeueDateienResteEntfernen(&zZiel, 1);
}

int NeueDateiResteImOrdner(const char *zOrdner, int (*pfZiel)(const char *zBasis))
{
    if (zOrdner == NULL || zOrdner[0] == '\0' || pfZiel == NULL)
        return 0;
    size_t n = strlen(zOrdner);
    char *zMitStrich = (char *)ReallocCheck_(NULL, n + 2);
    memcpy(zMitStrich, zOrdner, n);
    if (zMitStrich[n - 1] != '/')
        zMitStrich[n++] = '/';
    zMitStrich[n] = '\0';
    const RESTE_ZIELE ziele = {NULL, NULL, 0, pfZiel};
    int nEntfernt = resteImOrdner(zMitStrich, n, &ziele);
    FREEN_(&zMitStrich);
    return nEntfernt;
}

/* Gives the new file fd the owner and group of the old file st, as far as
** the process may: root keeps both; another user keeps the group when he is
** a member of it. A file that cannot keep them is written all the same. Then
** the permissions, which a change of owner may have cleared in part. */
static void alteRechte(int fd, const struct stat *st)
{
    if (fchown(fd, st->st_uid, st->st_gid) != 0)
        (void)fchown(fd, (uid_t)-1, st->st_gid);
    (void)fchmod(fd, st->st_mode & 07777);
}

FILE *NeueDateiOeffnen(NEUE_DATEI *p, const char *zZiel)
{
    p->f = NULL;
    p->zZiel = NULL;
    p->zTmp = NULL;
    p->fdSperre = -1;
    if (zZiel == NULL || zZiel[0] == '\0') {
        errno = ENOENT;
        return NULL;
    }
    /* A folder is no target. */
    if (zZiel[strlen(zZiel) - 1] == '/') {
        errno = EISDIR;
        return NULL;
    }
    char *zEcht = zielAufloesen(zZiel);
    if (zEcht == NULL)
        return NULL;

    size_t n = strlen(zEcht);
    size_t nOrdner = basisAnfang(zEcht);
    size_t nBasis = n - nOrdner;
    /* A base name too long for the temporary name is refused whole rather
    ** than shortened into another file's name. */
    struct stat st;
    int bAlt = stat(zEcht, &st) == 0;
    int nFehler = 0;
    if (nBasis == 0 || (bAlt && S_ISDIR(st.st_mode)))
        nFehler = EISDIR;
    else if (nBasis + TMP_ZUSATZ > NAME_MAX)
        nFehler = ENAMETOOLONG;
    else if (bAlt && !S_ISREG(st.st_mode))
        nFehler = EINVAL;
    if (nFehler != 0) {
        FREEN_(&zEcht);
        errno = nFehler;
        return NULL;
    }
    char *zTmp = (char *)ReallocCheck_(NULL, n + TMP_ZUSATZ + 1);
    memcpy(zTmp, zEcht, nOrdner);
    zTmp[nOrdner] = '.';
    memcpy(zTmp + nOrdner + 1, zEcht + nOrdner, nBasis);
    memcpy(zTmp + n + 1, TMP_MARKE, sizeof TMP_MARKE - 1);
    int fd = neueTempDatei(zTmp, n + sizeof TMP_MARKE);
    if (fd < 0) {
        nFehler = errno;
        FREEN_(&zTmp);
        FREEN_(&zEcht);
        errno = nFehler;
        return NULL;
    }

    /* mkstemp makes the file for its owner only; the print list is read by
    ** others as the old one was, also by the old file's group. */
    if (bAlt)
        alteRechte(fd, &st);
    else
        (void)fchmod(fd, neueRechte());

    /* A second descriptor keeps the lock after the stream is closed, until
    ** the file is renamed or removed: a clean-up running meanwhile must not
    ** take the finished file for a remnant. */
    int fdSperre = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    FILE *f = fdSperre >= 0 ? fdopen(fd, "w") : NULL;
    if (f == NULL) {
        nFehler = errno;
        remove(zTmp);
        close(fd);
        if (fdSperre >= 0)
            close(fdSperre);
        FREEN_(&zTmp);
        FREEN_(&zEcht);
        errno = nFehler;
        return NULL;
    }
    p->zZiel = zEcht;
    p->zTmp = zTmp;
    p->fdSperre = fdSperre;
    p->f = f;
    return f;
}

/* The reason of a write error the stream noted earlier: the error number
** the failed write left, when it is one a write gives, else EIO. */
static int schreibFehler(int nFehler)
{
    switch (nFehler) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
    case EIO:
    case EROFS:
        return nFehler;
    default:
        return EIO;
    }
}

/* Syncs the folder of zPfad, so that a rename in it is on the disk. 0 when
** done, or when the file system cannot sync a folder or the folder cannot
** be opened for it; else the error number. */
static int ordnerSyncen(const char *zPfad)
{
    size_t nOrdner = basisAnfang(zPfad);
    char *zOrdner = nOrdner > 0 ? kopie(zPfad, nOrdner) : kopie(".", 1);
    int fd = open(zOrdner, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    FREEN_(&zOrdner);
    if (fd < 0)
        return 0;
    int nFehler = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    close(fd);
    return nFehler;
}

int NeueDateiAbschliessen(NEUE_DATEI *p, int bUebernehmen)
{
    const int nEingang = errno;
    int rc = bUebernehmen ? 0 : 1;
    int nFehler = bUebernehmen ? 0 : nEingang;
    if (p->f != NULL) {
        /* A full disk shows in the flush, the sync or the close. */
        if (rc == 0 && ferror(p->f)) {
            rc = 1;
            nFehler = schreibFehler(nEingang);
        }
        if (fflush(p->f) != 0 && rc == 0) {
            rc = 1;
            nFehler = errno;
        }
        if (rc == 0 && fsync(fileno(p->f)) != 0) {
            rc = 1;
            nFehler = errno;
        }
        if (fclose(p->f) != 0 && rc == 0) {
            rc = 1;
            nFehler = errno;
        }
        p->f = NULL;
    } else if (rc == 0) {
        rc = 1;
        nFehler = EBADF;
    }
    if (p->zTmp != NULL) {
        if (rc == 0 && rename(p->zTmp, p->zZiel) != 0) {
            rc = 1;
            nFehler = errno;
        }
        if (rc != 0) {
            remove(p->zTmp);
        } else if ((nFehler = ordnerSyncen(p->zZiel)) != 0) {
            /* The new file is in place, but not known to be on the disk:
            ** the caller must not report it saved. */
            rc = 1;
        }
    }
    if (p->fdSperre >= 0)
        close(p->fdSperre);
    p->fdSperre = -1;
    FREEN_(&p->zTmp);
    FREEN_(&p->zZiel);
    errno = rc != 0 ? nFehler : nEingang;
    return rc;
}

/* The C locale for the error texts, made at the first one and kept: it never
** changes, so no reset needs to give it back. */
static locale_t s_cLocale = (locale_t)0;

const char *DateiFehlerText(int nFehler)
{
    /* strerror follows the user's locale, whose texts need not be ASCII. */
    if (s_cLocale == (locale_t)0)
        s_cLocale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return s_cLocale != (locale_t)0 ? strerror_l(nFehler, s_cLocale) : strerror(nFehler);
}
