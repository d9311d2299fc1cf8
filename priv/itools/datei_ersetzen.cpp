/* datei_ersetzen.cpp -- the door of the files of a position: a name resolved
** once into an open folder, and every step made in that folder.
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
#include <time.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "zamalloc.h"

void (*DATEI_SCHRITT_FKT)(int nSchritt) = NULL;

void DateiErsetzen_Reset_State(void) { DATEI_SCHRITT_FKT = NULL; }

void DateiSchritt(int nSchritt)
{
    if (DATEI_SCHRITT_FKT != NULL) {
        const int nFehler = errno;
        DATEI_SCHRITT_FKT(nSchritt);
        errno = nFehler;
    }
}

/* The permissions a file made by fopen(..., "w") would get. */
static mode_t neueRechte(void)
{
    mode_t nMaske = umask(0);
    umask(nMaske);
    return (mode_t)0666 & ~nMaske;
}

/* A temporary file is named ".<target's base name>" TMP_MARKE and six
** letters or digits: hidden beside the target, and with a word in it that
** no user file carries, so that the clean-up of killed runs can never take a
** user's copy ("wand.oli.backup", "wand.oli.Kopie1") for one of ours. */
#define TMP_MARKE    ".varo-tmp."
#define TMP_ZEICHEN  6          /* letters or digits behind TMP_MARKE */
#define TMP_VERSUCHE 8          /* fresh names tried when one is taken from us */
#define TMP_NAMEN    100        /* names tried while each is in use */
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

/* 1 when the descriptor fd was opened with O_PATH: good for looking up
** names in it, not for reading, syncing or attributes. */
static int nurPfad(int fd)
{
    const int nFlags = fcntl(fd, F_GETFL);
    return nFlags < 0 || (nFlags & O_PATH) != 0;
}

/* The path by which the system reaches the open file fd itself, for the
** calls that take no descriptor. */
static void fdPfad(int fd, char *z, size_t n) { snprintf(z, n, "/proc/self/fd/%d", fd); }

/* ==================== Resolving a name ==================== */

/* The part of a path still to be walked: the rest of the name given, or of
** a link's text. A folder link's part carries its owner, who must own the
** folder the part ends in. */
typedef struct {
    char *z;            /* heap: the components */
    size_t i;           /* where the next one begins */
    uid_t uidOrdner;    /* (uid_t)-1: no owner to check */
} PFAD_TEIL;

/* The next component of t (its length in *pn) without moving on; NULL when
** there is none. */
static const char *naechstes(const PFAD_TEIL *t, size_t *pn)
{
    const char *z = t->z + t->i;
    while (*z == '/')
        z++;
    if (*z == '\0')
        return NULL;
    *pn = strcspn(z, "/");
    return z;
}

/* Moves t behind the component c of n bytes. */
static void weiter(PFAD_TEIL *t, const char *c, size_t n) { t->i = (size_t)(c + n - t->z); }

/* 1 when the component just passed is the last of the whole path: no part
** holds anything more, not even a '/' (which makes it a folder). */
static int istLetztes(const PFAD_TEIL *aTeil, int nTeil)
{
    for (int k = 0; k < nTeil; k++)
        if (aTeil[k].z[aTeil[k].i] != '\0')
            return 0;
    return 1;
}

/* The text of the symbolic link open as fdLink (O_PATH), as a heap string;
** NULL with errno. */
static char *linkLesen(int fdLink)
{
    char zLink[PATH_MAX];
    const ssize_t n = readlinkat(fdLink, "", zLink, sizeof zLink);
    if (n < 0)
        return NULL;
    if ((size_t)n >= sizeof zLink) {
        errno = ENAMETOOLONG;
        return NULL;
    }
    return kopie(zLink, (size_t)n);
}

/* Makes fdNeu the folder of the walk (*pfd), closing the last one. */
static void ordnerWechseln(int *pfd, int fdNeu)
{
    if (*pfd >= 0)
        close(*pfd);
    *pfd = fdNeu;
}

/* What a name given to pfadOeffnen stands for. */
enum { PFAD_DATEI, PFAD_ORDNER, PFAD_NAME };

static int pfadGehen(const char *zZiel, int nArt, char **pzEcht, uid_t *puidFremd, char **pzErreicht);

/* The open folder that holds the file the name zZiel stands for, resolved
** component by component without the system following any link (O_PATH,
** O_NOFOLLOW), and the file's name in it. nArt says what zZiel names:
** PFAD_DATEI a file, PFAD_ORDNER a folder, which is opened itself, PFAD_NAME
** a name taken as it stands, whatever is in its place (a link there is not
** walked: its name is the one in the folder).
**
** A link on the way to the last folder is followed where it is the runner's
** own or root's, or where its owner owns the folder it finally names. A
** link in the last place stands for the file it finally names: it is
** followed where it is the runner's own, or where the link's owner owns
** both that file and the folder that holds it (every link of a chain is
** checked; his own file in a folder only root may enter is out of his
** reach); a missing file only through links that are all the runner's own.
** Whoever owns a folder could otherwise make any runner read, replace or
** create a file the owner could not reach himself.
**
** Returns the folder's descriptor (opened for reading where the runner may,
** else O_PATH; closed on exec), the caller closes it. *pzEcht gets the
** file's path as a heap string, the name for messages, whose base name
** (behind its last '/') is the file's name in the folder; *puidFremd the
** owner of the other user's links in the last place, (uid_t)-1 when all are
** the runner's own, so that a caller can check the file he opens against
** it. -1 with errno on failure: DATEI_FREMDER_LINK, ELOOP, EISDIR (the name
** ends in a folder: "/", ".", ".."), or the system's reason (ENOENT,
** ENOTDIR, EACCES, ENAMETOOLONG, ...). */
static int pfadOeffnen(const char *zZiel, int nArt, char **pzEcht, uid_t *puidFremd)
{
    return pfadGehen(zZiel, nArt, pzEcht, puidFremd, NULL);
}

/* pfadOeffnen; where the walk fails, *pzErreicht (unless pzErreicht is NULL)
** gets the path of the file as far as the walk had read it (the texts of
** the links in the last place put in), as a heap string the caller frees,
** so that a message can name the folder that is missing or refused. */
static int pfadGehen(const char *zZiel, int nArt, char **pzEcht, uid_t *puidFremd, char **pzErreicht)
{
    const int bOrdner = nArt == PFAD_ORDNER;
    const uid_t uidIch = geteuid();
    uid_t auidFremd[LINK_TIEFE];   /* owners of other users' links in the last place */
    int nFremd = 0, nLinks = 0, nFehler = 0, fd = -1;
    PFAD_TEIL aTeil[LINK_TIEFE + 1];
    int nTeil = 0;
    char *zEcht = NULL;
    *pzEcht = NULL;
    *puidFremd = (uid_t)-1;
    if (pzErreicht != NULL)
        *pzErreicht = NULL;
    if (zZiel == NULL || zZiel[0] == '\0') {
        errno = ENOENT;
        return -1;
    }
    zEcht = kopie(zZiel, strlen(zZiel));
    aTeil[nTeil++] = PFAD_TEIL{kopie(zZiel, strlen(zZiel)), 0, (uid_t)-1};
    fd = open(zZiel[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        nFehler = errno;
        goto fehler;
    }
    for (;;) {
        size_t n = 0;
        const char *c = naechstes(&aTeil[nTeil - 1], &n);
        if (c == NULL) {
            /* A part walked to its end: a folder link's owner must own the
            ** folder it led to. */
            PFAD_TEIL *t = &aTeil[--nTeil];
            if (t->uidOrdner != (uid_t)-1) {
                struct stat so;
                if (fstat(fd, &so) != 0 || so.st_uid != t->uidOrdner) {
                    FREEN_(&t->z);
                    nFehler = DATEI_FREMDER_LINK;
                    goto fehler;
                }
            }
            FREEN_(&t->z);
            if (nTeil > 0)
                continue;
            if (bOrdner)
                break;
            nFehler = EISDIR;   /* the name ends in '/' or in a folder link's text */
            goto fehler;
        }
        PFAD_TEIL *t = &aTeil[nTeil - 1];
        weiter(t, c, n);
        if (n >= NAME_MAX + 1) {
            nFehler = ENAMETOOLONG;
            goto fehler;
        }
        char zName[NAME_MAX + 1];
        memcpy(zName, c, n);
        zName[n] = '\0';
        const int bLetztes = !bOrdner && istLetztes(aTeil, nTeil);
        if (bLetztes) {
            if (strcmp(zName, ".") == 0 || strcmp(zName, "..") == 0) {
                nFehler = EISDIR;
                goto fehler;
            }
            if (nArt == PFAD_NAME)
                break;
            struct stat st;
            if (fstatat(fd, zName, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT) {
                    nFehler = errno;
                    goto fehler;
                }
                /* A missing file only through the runner's own links. */
                if (nFremd > 0) {
                    nFehler = DATEI_FREMDER_LINK;
                    goto fehler;
                }
                break;
            }
            if (!S_ISLNK(st.st_mode)) {
                if (nFremd > 0) {
                    struct stat so;
                    const int bOrdnerDa = fstat(fd, &so) == 0;
                    for (int k = 0; k < nFremd; k++)
                        if (auidFremd[k] != st.st_uid || !bOrdnerDa || auidFremd[k] != so.st_uid) {
                            nFehler = DATEI_FREMDER_LINK;
                            goto fehler;
                        }
                    *puidFremd = auidFremd[0];
                }
                break;
            }
        } else if (strcmp(zName, ".") == 0) {
            continue;
        } else {
            /* ".." is no link: the folder above the one reached. */
            const int bHoch = strcmp(zName, "..") == 0;
            const int fdNeu = openat(fd, zName, O_PATH | O_DIRECTORY | O_CLOEXEC | (bHoch ? 0 : O_NOFOLLOW));
            if (fdNeu >= 0) {
                ordnerWechseln(&fd, fdNeu);
                continue;
            }
            if (errno != ENOTDIR) {
                nFehler = errno;
                goto fehler;
            }
        }
        /* A symbolic link (or no folder where one is needed): its text is
        ** walked next, from the folder that holds it. */
        const int fdLink = openat(fd, zName, O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat sl;
        if (fdLink < 0 || fstat(fdLink, &sl) != 0) {
            nFehler = errno;
            if (fdLink >= 0)
                close(fdLink);
            goto fehler;
        }
        if (!S_ISLNK(sl.st_mode)) {
            close(fdLink);
            nFehler = ENOTDIR;
            goto fehler;
        }
        if (++nLinks > LINK_TIEFE || nTeil > LINK_TIEFE) {
            close(fdLink);
            nFehler = ELOOP;
            goto fehler;
        }
        char *zLink = linkLesen(fdLink);
        nFehler = errno;
        close(fdLink);
        if (zLink == NULL)
            goto fehler;
        nFehler = 0;
        uid_t uidOrdner = (uid_t)-1;
        if (bLetztes) {
            if (sl.st_uid != uidIch)
                auidFremd[nFremd++] = sl.st_uid;
            /* The name for messages: a relative link is read from the
            ** link's own folder. */
            const size_t nOrdner = zLink[0] == '/' ? 0 : basisAnfang(zEcht);
            const size_t nLink = strlen(zLink);
            char *zNeu = (char *)ReallocCheck_(NULL, nOrdner + nLink + 1);
            memcpy(zNeu, zEcht, nOrdner);
            memcpy(zNeu + nOrdner, zLink, nLink + 1);
            FREEN_(&zEcht);
            zEcht = zNeu;
        } else if (sl.st_uid != uidIch && sl.st_uid != 0) {
            uidOrdner = sl.st_uid;
        }
        if (zLink[0] == '/') {
            const int fdWurzel = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (fdWurzel < 0) {
                nFehler = errno;
                FREEN_(&zLink);
                goto fehler;
            }
            ordnerWechseln(&fd, fdWurzel);
        }
        aTeil[nTeil++] = PFAD_TEIL{zLink, 0, uidOrdner};
    }
    for (int k = 0; k < nTeil; k++)
        FREEN_(&aTeil[k].z);
    {
        /* Read where the runner may read the folder: its sync, attributes
        ** and flags need that; "." is the folder itself, no name looked up
        ** again. */
        const int fdLesen = openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fdLesen >= 0)
            ordnerWechseln(&fd, fdLesen);
    }
    *pzEcht = zEcht;
    return fd;

fehler:
    for (int k = 0; k < nTeil; k++)
        FREEN_(&aTeil[k].z);
    if (pzErreicht != NULL) {
        *pzErreicht = zEcht;
        zEcht = NULL;
    }
    FREEN_(&zEcht);
    if (fd >= 0)
        close(fd);
    *puidFremd = (uid_t)-1;
    errno = nFehler;
    return -1;
}

/* The open folder of the file zZiel stands for, and its path (see
** pfadOeffnen): the file's name in the folder is the base name of *pzEcht,
** behind its last '/'. */
static int ordnerOeffnen(const char *zZiel, char **pzEcht, uid_t *puidFremd)
{
    return pfadOeffnen(zZiel, PFAD_DATEI, pzEcht, puidFremd);
}

/* The name of the file in the folder, within the path zEcht. */
static const char *basis(const char *zEcht) { return zEcht + basisAnfang(zEcht); }

/* ==================== Reading ==================== */

FILE *DateiLesenOeffnen(const char *zName)
{
    if (zName == NULL)
        return NULL;
    uid_t uidFremd;
    char *zEcht = NULL;
    const int fdOrdner = ordnerOeffnen(zName, &zEcht, &uidFremd);
    if (fdOrdner < 0) {
        /* A name that ends in a folder is no regular file either. */
        if (errno == EISDIR)
            errno = EINVAL;
        return NULL;
    }
    DateiSchritt(DATEI_SCHRITT_LESEN);
    /* O_NONBLOCK: opening a pipe must not wait for a writer. O_NOFOLLOW:
    ** a link put in the checked file's place meanwhile is not followed. */
    int fd = openat(fdOrdner, basis(zEcht), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    const int nOffen = errno;
    close(fdOrdner);
    FREEN_(&zEcht);
    if (fd < 0) {
        /* ENXIO: a socket, which no open reads. */
        errno = nOffen == ENXIO ? EINVAL : nOffen;
        return NULL;
    }
    struct stat st;
    int nFehler = 0;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        nFehler = EINVAL;
    else if (uidFremd != (uid_t)-1 && st.st_uid != uidFremd)
        nFehler = DATEI_FREMDER_LINK;   /* another file was put there after the check */
    if (nFehler != 0) {
        close(fd);
        errno = nFehler;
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

int DateiNameDa(const char *zName)
{
    struct stat st;
    return DateiNameAnsehen(zName, &st);
}

int DateiNameAnsehen(const char *zName, struct stat *pSt)
{
    memset(pSt, 0, sizeof *pSt);
    if (zName == NULL || zName[0] == '\0') {
        errno = ENOENT;
        return 0;
    }
    /* The folder alone is resolved (a link in the last place is not, as a
    ** file would be): the name is looked at in the folder reached. */
    const size_t nBasis = basisAnfang(zName);
    const char *zBasis = zName + nBasis;
    if (zBasis[0] == '\0' || strcmp(zBasis, ".") == 0 || strcmp(zBasis, "..") == 0) {
        errno = EISDIR;
        return 0;
    }
    char *zOrdner = nBasis == 0 ? kopie(".", 1) : kopie(zName, nBasis);
    char *zEcht = NULL;
    uid_t uidFremd;
    const int fdOrdner = pfadOeffnen(zOrdner, 1, &zEcht, &uidFremd);
    FREEN_(&zOrdner);
    FREEN_(&zEcht);
    if (fdOrdner < 0)
        return 0;
    const int bDa = fstatat(fdOrdner, zBasis, pSt, AT_SYMLINK_NOFOLLOW) == 0;
    const int nFehler = errno;
    close(fdOrdner);
    if (!bDa)
        memset(pSt, 0, sizeof *pSt);
    errno = bDa ? 0 : nFehler;
    return bDa;
}

/* ==================== Temporary files ==================== */

/* 1 when fd and the name zName in the folder fdOrdner are the same file, as
** a lock is only worth anything on the file that the name still refers to. */
static int gleicheDatei(int fd, int fdOrdner, const char *zName)
{
    struct stat a, b;
    return fstat(fd, &a) == 0 && fstatat(fdOrdner, zName, &b, AT_SYMLINK_NOFOLLOW) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/* Counts the names made without the system's random source; it only
** mixes in, so no reset needs to give it back. */
static unsigned s_nZaehler = 0;

/* Puts TMP_ZEICHEN fresh letters or digits at z: from the system's random
** source, else from the clock, the process and a counter. */
static void zufallsZeichen(char *z)
{
    static const char ZEICHEN[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char a[TMP_ZEICHEN];
    if (getrandom(a, sizeof a, GRND_NONBLOCK) != (ssize_t)sizeof a) {
        struct timespec ts;
        clock_gettime(CLOCK_REALTIME, &ts);
        unsigned long long n = (unsigned long long)ts.tv_nsec ^ ((unsigned long long)ts.tv_sec << 20) ^
                               ((unsigned long long)getpid() << 40) ^ (unsigned long long)(++s_nZaehler * 2654435761u);
        for (int i = 0; i < TMP_ZEICHEN; i++, n = n * 6364136223846793005ull + 1442695040888963407ull)
            a[i] = (unsigned char)(n >> 56);
    }
    for (int i = 0; i < TMP_ZEICHEN; i++)
        z[i] = ZEICHEN[a[i] % (sizeof ZEICHEN - 1)];
}

/* A new temporary file in the folder fdOrdner, locked: zTmp holds '.', the
** target's base name and TMP_MARKE, with room for the six characters, which
** are filled in; the result is the descriptor (closed on exec, so that no
** program started meanwhile holds the file or its lock), or -1. The file is
** made for its writer only (0600), never through a link (O_EXCL). Between
** the create and flock a clean-up of another run may take the still
** unlocked file for a remnant: it then holds the lock ("would block") and
** removes the file, whose name is given up for a fresh one. A file system
** that grants no locks at all (ENOLCK, as NFS without its lock service) gets
** the file without the lock; its clean-up, unable to lock, leaves every
** file. Any other failure of the lock removes the file and is the result. */
static int neueTempDatei(int fdOrdner, char *zTmp, size_t nVorX)
{
    for (int i = 0; i < TMP_VERSUCHE; i++) {
        int fd = -1;
        for (int k = 0; k < TMP_NAMEN && fd < 0; k++) {
            zufallsZeichen(zTmp + nVorX);
            zTmp[nVorX + TMP_ZEICHEN] = '\0';
            fd = openat(fdOrdner, zTmp, O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST)
                return -1;
        }
        if (fd < 0)
            return -1;
        const int nSperre = flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        if (nSperre != 0 && nSperre != ENOLCK && nSperre != EWOULDBLOCK) {
            if (gleicheDatei(fd, fdOrdner, zTmp))
                unlinkat(fdOrdner, zTmp, 0);
            close(fd);
            errno = nSperre;
            return -1;
        }
        /* Locked (or no locks here) only counts while the name is still
        ** ours; would block: a clean-up holds it and removes it. */
        if (nSperre != EWOULDBLOCK && gleicheDatei(fd, fdOrdner, zTmp))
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

/* Removes the remnants of the targets pZiele in the open folder fdOrdner in
** one listing: every step by a name in that folder. */
static int resteImOrdner(int fdOrdner, const RESTE_ZIELE *pZiele)
{
    const int fdListe = openat(fdOrdner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *d = fdListe >= 0 ? fdopendir(fdListe) : NULL;
    if (d == NULL) {
        if (fdListe >= 0)
            close(fdListe);
        return 0;
    }

    int nEntfernt = 0;
    struct dirent *e;
    while ((e = readdir(d)) != NULL) {
        size_t nBasis;
        const char *zBasis = tempBasis(e->d_name, &nBasis);
        if (zBasis == NULL || !istZiel(pZiele, zBasis, nBasis))
            continue;
        /* A link or a file that is not ours is left alone. */
        int fd = openat(fdOrdner, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        /* The lock is free only when no run is writing the file; it is then
        ** held while the name is checked and removed. */
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
            flock(fd, LOCK_SH | LOCK_NB) == 0 && gleicheDatei(fd, fdOrdner, e->d_name) &&
            unlinkat(fdOrdner, e->d_name, 0) == 0)
            nEntfernt++;
        close(fd);
    }
    closedir(d);
    return nEntfernt;
}

/* One place to look for remnants: an open folder and a target's name in
** it. */
typedef struct {
    int fd;          /* -1: none */
    struct stat so;  /* the folder, to find the places in one folder */
    char *zPfad;     /* heap: the target's path, its base name the name */
} RESTE_ORT;

/* The place of the target zPfad (heap, taken over) in the open folder fd;
** none where no temporary name can be made for its base name (empty or too
** long). */
static RESTE_ORT resteOrt(int fd, char *zPfad)
{
    RESTE_ORT o = {-1, {}, NULL};
    const size_t nBasis = zPfad != NULL ? strlen(basis(zPfad)) : 0;
    if (fd >= 0 && nBasis > 0 && nBasis + TMP_ZUSATZ <= NAME_MAX && fstat(fd, &o.so) == 0) {
        o.fd = fd;
        o.zPfad = zPfad;
        return o;
    }
    if (fd >= 0)
        close(fd);
    FREEN_(&zPfad);
    return o;
}

int NeueDateienResteEntfernen(const char *const *azZiel, int nZiel)
{
    if (azZiel == NULL || nZiel <= 0)
        return 0;
    /* Two places per target: beside its own name (where a run wrote before
    ** the name became a link), and beside the file a link stands for, where
    ** the temporary files of a link's target lie; only where a writer would
    ** follow that link. */
    const int nOrte = 2 * nZiel;
    RESTE_ORT *aOrt = (RESTE_ORT *)ReallocCheck_(NULL, (size_t)nOrte * sizeof *aOrt);
    const char **azBasis = (const char **)ReallocCheck_(NULL, (size_t)nOrte * sizeof *azBasis);
    size_t *anBasis = (size_t *)ReallocCheck_(NULL, (size_t)nOrte * sizeof *anBasis);
    for (int i = 0; i < nZiel; i++) {
        const char *z = azZiel[i];
        const int bName = z != NULL && z[0] != '\0';
        int fd = -1;
        char *zPfad = NULL;
        uid_t uidFremd;
        if (bName) {
            /* The folder the name itself lies in, walked as any path. */
            const size_t nOrdner = basisAnfang(z);
            char *zOrdner = nOrdner > 0 ? kopie(z, nOrdner) : kopie(".", 1);
            char *zOrdnerEcht = NULL;
            fd = pfadOeffnen(zOrdner, PFAD_ORDNER, &zOrdnerEcht, &uidFremd);
            FREEN_(&zOrdnerEcht);
            FREEN_(&zOrdner);
            zPfad = kopie(z, strlen(z));
        }
        aOrt[2 * i] = resteOrt(fd, zPfad);
        zPfad = NULL;
        fd = bName ? ordnerOeffnen(z, &zPfad, &uidFremd) : -1;
        aOrt[2 * i + 1] = resteOrt(fd, zPfad);
    }

    int nEntfernt = 0;
    for (int i = 0; i < nOrte; i++) {
        if (aOrt[i].fd < 0)
            continue;
        /* Every target in this folder, so that it is listed once. */
        int n = 0;
        for (int j = i; j < nOrte; j++) {
            if (aOrt[j].fd < 0 || aOrt[j].so.st_dev != aOrt[i].so.st_dev || aOrt[j].so.st_ino != aOrt[i].so.st_ino)
                continue;
            azBasis[n] = basis(aOrt[j].zPfad);
            anBasis[n] = strlen(azBasis[n]);
            n++;
        }
        const RESTE_ZIELE ziele = {azBasis, anBasis, n, NULL};
        nEntfernt += resteImOrdner(aOrt[i].fd, &ziele);
        for (int j = nOrte - 1; j >= i; j--) {
            if (aOrt[j].fd < 0 || aOrt[j].so.st_dev != aOrt[i].so.st_dev || aOrt[j].so.st_ino != aOrt[i].so.st_ino)
                continue;
            close(aOrt[j].fd);
            aOrt[j].fd = -1;
            FREEN_(&aOrt[j].zPfad);
        }
    }
    FREEN_(&anBasis);
    FREEN_(&azBasis);
    FREEN_(&aOrt);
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
    char *zEcht = NULL;
    uid_t uidFremd;
    const int fd = pfadOeffnen(zOrdner, PFAD_ORDNER, &zEcht, &uidFremd);
    FREEN_(&zEcht);
    if (fd < 0)
        return 0;
    const RESTE_ZIELE ziele = {NULL, NULL, 0, pfZiel};
    const int nEntfernt = resteImOrdner(fd, &ziele);
    close(fd);
    return nEntfernt;
}

/* The access ACL as the kernel keeps it in an extended attribute: a
** version word and entries of a tag, the permissions and an id, all little
** endian. Entries are found by their tag; what is not read or set here is
** copied as it is. */
#define ACL_NAME       "system.posix_acl_access"
#define ACL_VERSION    2u
#define ACL_KOPF       4u
#define ACL_EINTRAG    8u
#define ACL_VORGABE    "system.posix_acl_default"   /* a folder's, for new files */
#define ACL_EIGNER     0x01u   /* the owner */
#define ACL_GRUPPE_EIG 0x04u   /* the owning group */
#define ACL_MASKE      0x10u   /* the mask: the most a group-class entry gives */
#define ACL_ANDERE     0x20u   /* others */

static unsigned leWort(const unsigned char *a) { return (unsigned)a[0] | (unsigned)a[1] << 8; }

/* 1 when the n bytes at a are an ACL of a version this code knows. */
static int aclLesbar(const unsigned char *a, size_t n)
{
    return n >= ACL_KOPF && (n - ACL_KOPF) % ACL_EINTRAG == 0 && leWort(a) == ACL_VERSION && a[2] == 0 &&
           a[3] == 0;
}

/* The permissions (0..7) of the ACL's entry nTag, or -1 when it has none. */
static int aclRechte(const unsigned char *a, size_t n, unsigned nTag)
{
    if (!aclLesbar(a, n))
        return -1;
    for (size_t i = ACL_KOPF; i < n; i += ACL_EINTRAG)
        if (leWort(a + i) == nTag)
            return (int)(leWort(a + i + 2) & 7u);
    return -1;
}

/* Sets the permissions of the ACL's entry nTag; 0 when there is none. */
static int aclRechteSetzen(unsigned char *a, size_t n, unsigned nTag, unsigned nRechte)
{
    if (!aclLesbar(a, n))
        return 0;
    for (size_t i = ACL_KOPF; i < n; i += ACL_EINTRAG)
        if (leWort(a + i) == nTag) {
            a[i + 2] = (unsigned char)(nRechte & 7u);
            a[i + 3] = 0;
            return 1;
        }
    return 0;
}

/* Where the extended attributes of a file are read: its descriptor where it
** could be opened for reading, else (an O_PATH descriptor, which the
** attribute calls refuse) the path by which the system reaches it. No name
** in a folder is looked up again either way. */
typedef struct {
    int fd;
    int bPfad;            /* 1: read through zPfad */
    char zPfad[40];       /* "/proc/self/fd/<fd>" */
} ATTR_QUELLE;

static ATTR_QUELLE attrQuelle(int fd)
{
    ATTR_QUELLE q;
    q.fd = fd;
    q.bPfad = nurPfad(fd);
    fdPfad(fd, q.zPfad, sizeof q.zPfad);
    return q;
}

static ssize_t attrListe(const ATTR_QUELLE *q, char *z, size_t n)
{
    return q->bPfad ? listxattr(q->zPfad, z, n) : flistxattr(q->fd, z, n);
}

static ssize_t attrWert(const ATTR_QUELLE *q, const char *zAttr, void *p, size_t n)
{
    return q->bPfad ? getxattr(q->zPfad, zAttr, p, n) : fgetxattr(q->fd, zAttr, p, n);
}

/* The value of the extended attribute zAttr of the file q as a heap block
** of *pn bytes, or NULL. */
static unsigned char *attributLesen(const ATTR_QUELLE *q, const char *zAttr, size_t *pn)
{
    for (int i = 0; i < 4; i++) {
        ssize_t n = attrWert(q, zAttr, NULL, 0);
        if (n < 0)
            return NULL;
        unsigned char *a = (unsigned char *)ReallocCheck_(NULL, (size_t)n + 1);
        ssize_t m = attrWert(q, zAttr, a, (size_t)n);
        if (m >= 0) {
            *pn = (size_t)m;
            return a;
        }
        FREEN_(&a);
        if (errno != ERANGE)   /* ERANGE: it grew meanwhile */
            return NULL;
    }
    return NULL;
}

/* Copies the extended attributes of the old file qAlt to the new file fd,
** each that the process may set; a failure drops that attribute and no
** more. The ACL is handled by the caller (pAcl, nAcl: the old one, or NULL):
** it is set here, with the owning group's entry from the others' where the
** group was not kept (bGruppe 0). 1 when the new file has the old ACL. */
static int attributeKopieren(int fd, const ATTR_QUELLE *qAlt, unsigned char *pAcl, size_t nAcl, int bGruppe)
{
    ssize_t nListe = attrListe(qAlt, NULL, 0);
    char *zListe = NULL;
    if (nListe > 0) {
        zListe = (char *)ReallocCheck_(NULL, (size_t)nListe + 1);
        nListe = attrListe(qAlt, zListe, (size_t)nListe);
    }
    for (ssize_t i = 0; zListe != NULL && i < nListe; i += (ssize_t)strlen(zListe + i) + 1) {
        const char *zAttr = zListe + i;
        if (zAttr[0] == '\0' || strcmp(zAttr, ACL_NAME) == 0)
            continue;
        size_t n = 0;
        unsigned char *a = attributLesen(qAlt, zAttr, &n);
        if (a != NULL)
            (void)fsetxattr(fd, zAttr, a, n, 0);
        FREEN_(&a);
    }
    FREEN_(&zListe);

    /* Without an old ACL the new file has none either, also where a
    ** folder's default ACL gave it one; an ACL whose group entry cannot be
    ** set for a new group is not copied. */
    int bAcl = pAcl != NULL;
    if (bAcl && !bGruppe) {
        const int nAndere = aclRechte(pAcl, nAcl, ACL_ANDERE);
        bAcl = aclRechteSetzen(pAcl, nAcl, ACL_GRUPPE_EIG, nAndere > 0 ? (unsigned)nAndere : 0u);
    }
    if (bAcl && fsetxattr(fd, ACL_NAME, pAcl, nAcl, 0) == 0)
        return 1;
    (void)fremovexattr(fd, ACL_NAME);
    return 0;
}

/* Gives the new file fd what a file made by fopen(..., "w") in the folder
** fdOrdner gets where that folder has a default ACL: the default ACL with
** the owner's, the group class's (the mask, else the owning group) and the
** others' permissions cut to those of mode 0666, the umask not applied, as
** the system does on a create. The temporary file, made for its writer
** only, got the default ACL cut to 0600, with no rights for the group
** class. 1 when given, 0 when the folder has no default ACL or it cannot be
** set. */
static int vorgabeAclGeben(int fd, int fdOrdner)
{
    const ATTR_QUELLE qOrdner = attrQuelle(fdOrdner);
    size_t nAcl = 0;
    unsigned char *pAcl = attributLesen(&qOrdner, ACL_VORGABE, &nAcl);
    if (pAcl == NULL)
        return 0;
    int bGesetzt = 0;
    if (aclLesbar(pAcl, nAcl)) {
        const unsigned nModus = 0666;
        const int bMaske = aclRechte(pAcl, nAcl, ACL_MASKE) >= 0;
        for (size_t i = ACL_KOPF; i < nAcl; i += ACL_EINTRAG) {
            const unsigned nTag = leWort(pAcl + i);
            unsigned nMit = 7;
            if (nTag == ACL_EIGNER)
                nMit = nModus >> 6 & 7u;
            else if (nTag == ACL_MASKE || (nTag == ACL_GRUPPE_EIG && !bMaske))
                nMit = nModus >> 3 & 7u;
            else if (nTag == ACL_ANDERE)
                nMit = nModus & 7u;
            pAcl[i + 2] = (unsigned char)(pAcl[i + 2] & nMit);
        }
        bGesetzt = fsetxattr(fd, ACL_NAME, pAcl, nAcl, 0) == 0;
    }
    FREEN_(&pAcl);
    return bGesetzt;
}

/* The old file zName in the folder fdOrdner, opened without following a
** link: for reading where the runner may (its attributes are read through
** it), else O_PATH. -1 when there is none. */
static int altOeffnen(int fdOrdner, const char *zName)
{
    int fd = openat(fdOrdner, zName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT)
        fd = openat(fdOrdner, zName, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    return fd;
}

/* Gives the new file fd, just before it replaces the file zName in the
** folder fdOrdner, what protected the old file: its owner and group as far
** as the process may (root keeps both; another user keeps the group when he
** is a member of it), its extended attributes and ACL, and its
** permissions. No one gains by a change: where the owner changes, the
** set-user-id bit goes; where the group changes, the set-group-id bit too,
** and the new group gets what others had. An ACL that cannot be set is
** dropped with the group bits at what it gave the owning group (the group
** bits of a file with an ACL are its mask, the most that any named user or
** group may have). A file that keeps nothing is written all the same.
** Without an old file, what a file made by fopen(..., "w") would get. Given
** so late, a run killed before leaves a remnant of its own, which its
** clean-up removes. */
static void rechteGeben(int fd, int fdOrdner, const char *zName)
{
    struct stat alt, neu;
    const int fdAlt = altOeffnen(fdOrdner, zName);
    if (fdAlt < 0 || fstat(fdAlt, &alt) != 0 || !S_ISREG(alt.st_mode)) {
        if (fdAlt >= 0)
            close(fdAlt);
        if (!vorgabeAclGeben(fd, fdOrdner))
            (void)fchmod(fd, neueRechte());
        return;
    }
    const ATTR_QUELLE qAlt = attrQuelle(fdAlt);
    if (fchown(fd, alt.st_uid, alt.st_gid) != 0)
        (void)fchown(fd, (uid_t)-1, alt.st_gid);
    const int bDa = fstat(fd, &neu) == 0;
    const int bEigner = bDa && neu.st_uid == alt.st_uid;
    const int bGruppe = bDa && neu.st_gid == alt.st_gid;

    size_t nAcl = 0;
    unsigned char *pAcl = attributLesen(&qAlt, ACL_NAME, &nAcl);
    /* What the old ACL gave the owning group; nothing where it cannot be
    ** read. */
    int nGruppeAcl = -1;
    if (pAcl != NULL && (nGruppeAcl = aclRechte(pAcl, nAcl, ACL_GRUPPE_EIG)) < 0)
        nGruppeAcl = 0;
    const int bAcl = attributeKopieren(fd, &qAlt, pAcl, nAcl, bGruppe);
    FREEN_(&pAcl);
    close(fdAlt);

    mode_t nModus = alt.st_mode & 07777;
    if (!bEigner)
        nModus &= ~(mode_t)S_ISUID;
    if (!bGruppe)
        nModus &= ~(mode_t)S_ISGID;
    if (bAcl && fstat(fd, &neu) == 0) {
        /* Setting the ACL gave the permission bits. */
        nModus = (nModus & 07000) | (neu.st_mode & 0777);
    } else {
        mode_t nGruppe = (nModus & 070) >> 3;
        if (nGruppeAcl >= 0)
            nGruppe &= (mode_t)nGruppeAcl;
        if (!bGruppe)
            nGruppe = nModus & 07;
        nModus = (nModus & ~(mode_t)070) | nGruppe << 3;
    }
    (void)fchmod(fd, nModus);
}

/* 1 when the old file st in the folder so could not be renamed over: in a
** sticky folder only the owner of the file or of the folder, or root, may
** replace a file. */
static int stickyFremd(const struct stat *so, const struct stat *st)
{
    const uid_t uidIch = geteuid();
    return uidIch != 0 && st->st_uid != uidIch && (so->st_mode & S_ISVTX) != 0 && so->st_uid != uidIch;
}

/* 1 when the file zName in the folder fdOrdner (zName NULL: the folder
** itself) is marked immutable or append-only (chattr +i, +a): the system
** then refuses to replace it, or in a folder to remove or rename any name,
** for root too. Read from the status where the file system gives those
** marks there, else from the inode flags. 0 when it is neither, or cannot
** be told. */
static int unveraenderlich(int fdOrdner, const char *zName)
{
    const unsigned long long nMarken = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    struct statx sx;
    if (statx(fdOrdner, zName != NULL ? zName : "", zName != NULL ? AT_SYMLINK_NOFOLLOW : AT_EMPTY_PATH,
              STATX_BASIC_STATS, &sx) == 0 &&
        (sx.stx_attributes_mask & nMarken) == nMarken)
        return (sx.stx_attributes & nMarken) != 0;
    int fd = -1;
    if (zName != NULL)
        fd = openat(fdOrdner, zName, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    else if (!nurPfad(fdOrdner))
        fd = fcntl(fdOrdner, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    int nFlags = 0;
    const int bGesperrt = ioctl(fd, FS_IOC_GETFLAGS, &nFlags) == 0 && (nFlags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    close(fd);
    return bGesperrt;
}

/* ==================== Replacing ==================== */

/* NeueDateiOeffnen; with bVorhanden set a missing file is refused at once
** (ENOENT), whatever its folder would say: there is nothing to remove. */
static FILE *neuOeffnen(NEUE_DATEI *p, const char *zZiel, int bVorhanden)
{
    p->f = NULL;
    p->zZiel = NULL;
    p->zTmp = NULL;
    p->fdSperre = -1;
    p->fdOrdner = -1;
    if (zZiel == NULL || zZiel[0] == '\0') {
        errno = ENOENT;
        return NULL;
    }
    /* A folder is no target. */
    if (zZiel[strlen(zZiel) - 1] == '/') {
        errno = EISDIR;
        return NULL;
    }
    uid_t uidFremd;
    char *zEcht = NULL;
    const int fdOrdner = ordnerOeffnen(zZiel, &zEcht, &uidFremd);
    if (fdOrdner < 0)
        return NULL;
    DateiSchritt(DATEI_SCHRITT_GEPRUEFT);

    const size_t n = strlen(zEcht);
    const size_t nOrdner = basisAnfang(zEcht);
    const size_t nBasis = n - nOrdner;
    const char *zBasis = zEcht + nOrdner;
    /* Every check on the name in the open folder, no link followed: a link
    ** put in the file's place after the walk is no regular file. */
    struct stat st, so;
    int bAlt = fstatat(fdOrdner, zBasis, &st, AT_SYMLINK_NOFOLLOW) == 0;
    int nFehler = 0;
    /* A base name too long for the temporary name is refused whole rather
    ** than shortened into another file's name. */
    if (nBasis == 0 || (bAlt && S_ISDIR(st.st_mode)))
        nFehler = EISDIR;
    else if (bVorhanden && !bAlt)
        nFehler = ENOENT;
    else if (nBasis + TMP_ZUSATZ > NAME_MAX)
        nFehler = ENAMETOOLONG;
    else if (bAlt && !S_ISREG(st.st_mode))
        nFehler = EINVAL;
    /* A folder that refuses the rename or the removal of a name would keep
    ** every temporary file made in it. */
    else if (unveraenderlich(fdOrdner, NULL))
        nFehler = DATEI_ORDNER_GESPERRT;
    /* A file the runner may not write himself is not replaced, as it would
    ** not be written in place: the user's own write-protected file, a
    ** colleague's that his permissions or ACL keep from the runner. */
    else if (bAlt && faccessat(fdOrdner, zBasis, W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        nFehler = errno;
    else if (bAlt && fstat(fdOrdner, &so) == 0 && stickyFremd(&so, &st))
        nFehler = EPERM;
    /* An immutable file refuses every write; an append-only one any but at
    ** its end, and the rename over it: only after the whole file. */
    else if (bAlt && unveraenderlich(fdOrdner, zBasis))
        nFehler = EPERM;
    if (nFehler != 0) {
        close(fdOrdner);
        FREEN_(&zEcht);
        errno = nFehler;
        return NULL;
    }
    DateiSchritt(DATEI_SCHRITT_TEMP);
    char *zTmp = (char *)ReallocCheck_(NULL, n + TMP_ZUSATZ + 1);
    memcpy(zTmp, zEcht, nOrdner);
    zTmp[nOrdner] = '.';
    memcpy(zTmp + nOrdner + 1, zBasis, nBasis);
    memcpy(zTmp + n + 1, TMP_MARKE, sizeof TMP_MARKE - 1);
    int fd = neueTempDatei(fdOrdner, zTmp + nOrdner, nBasis + sizeof TMP_MARKE);
    if (fd < 0) {
        nFehler = errno;
        close(fdOrdner);
        FREEN_(&zTmp);
        FREEN_(&zEcht);
        errno = nFehler;
        return NULL;
    }

    /* The file stays its writer's own, for him only, until it is complete:
    ** NeueDateiAbschliessen gives it the old file's owner and permissions.
    ** A second descriptor keeps the lock after the stream is closed, until
    ** the file is renamed or removed: a clean-up running meanwhile must not
    ** take the finished file for a remnant. */
    int fdSperre = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    FILE *f = fdSperre >= 0 ? fdopen(fd, "w") : NULL;
    if (f == NULL) {
        nFehler = errno;
        unlinkat(fdOrdner, basis(zTmp), 0);
        close(fd);
        if (fdSperre >= 0)
            close(fdSperre);
        close(fdOrdner);
        FREEN_(&zTmp);
        FREEN_(&zEcht);
        errno = nFehler;
        return NULL;
    }
    p->zZiel = zEcht;
    p->zTmp = zTmp;
    p->fdSperre = fdSperre;
    p->fdOrdner = fdOrdner;
    p->f = f;
    return f;
}

FILE *NeueDateiOeffnen(NEUE_DATEI *p, const char *zZiel) { return neuOeffnen(p, zZiel, 0); }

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

/* Syncs the open folder fdOrdner, so that a rename in it is on the disk. 0
** when done, or when the file system cannot sync a folder; else the error
** number. A folder that could not be opened for reading (the runner may
** write it but not read it) gets the whole file system of the file fdDatei
** synced instead. */
static int ordnerSyncen(int fdOrdner, int fdDatei)
{
    if (nurPfad(fdOrdner))
        return fdDatei >= 0 && syncfs(fdDatei) == 0 ? 0 : errno;
    return fsync(fdOrdner) == 0 || errno == EINVAL ? 0 : errno;
}

int NeueDateiAbschliessen(NEUE_DATEI *p, int bUebernehmen)
{
    const int nEingang = errno;
    int rc = bUebernehmen ? 0 : 1;
    int nFehler = bUebernehmen ? 0 : nEingang;
    const char *zBasis = p->zZiel != NULL ? basis(p->zZiel) : NULL;
    const char *zTmpBasis = p->zTmp != NULL ? basis(p->zTmp) : NULL;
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
        /* The data go to the disk while the file is still the writer's own:
        ** a run killed during that long wait leaves a remnant its own clean-
        ** up removes. Owner and permissions then follow, and a second sync
        ** takes them to the disk before the rename. */
        if (rc == 0 && fsync(fileno(p->f)) != 0) {
            rc = 1;
            nFehler = errno;
        }
        if (rc == 0 && p->fdOrdner >= 0 && zBasis != NULL) {
            DateiSchritt(DATEI_SCHRITT_RECHTE);
            rechteGeben(fileno(p->f), p->fdOrdner, zBasis);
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
    if (zTmpBasis != NULL && p->fdOrdner >= 0) {
        if (rc == 0) {
            DateiSchritt(DATEI_SCHRITT_UMBENENNEN);
            if (renameat(p->fdOrdner, zTmpBasis, p->fdOrdner, zBasis) != 0) {
                rc = 1;
                nFehler = errno;
            }
        }
        if (rc != 0) {
            unlinkat(p->fdOrdner, zTmpBasis, 0);
        } else {
            DateiSchritt(DATEI_SCHRITT_SYNC);
            if ((nFehler = ordnerSyncen(p->fdOrdner, p->fdSperre)) != 0) {
                /* The new file is in place, but not known to be on the disk:
                ** the caller must not report it saved as usual. */
                rc = 2;
            }
        }
    }
    if (p->fdSperre >= 0)
        close(p->fdSperre);
    p->fdSperre = -1;
    if (p->fdOrdner >= 0)
        close(p->fdOrdner);
    p->fdOrdner = -1;
    FREEN_(&p->zTmp);
    FREEN_(&p->zZiel);
    errno = rc != 0 ? nFehler : nEingang;
    return rc;
}

int NeueDateiBeenden(NEUE_DATEI *p, int bUebernehmen, NEUE_DATEI_ERGEBNIS *pErgebnis)
{
    const int rc = NeueDateiAbschliessen(p, bUebernehmen);
    const int nFehler = errno;
    if (pErgebnis != NULL) {
        pErgebnis->bGeschrieben = rc != 1;
        pErgebnis->bUnbestaetigt = rc == 2;
        pErgebnis->nFehler = rc != 0 ? nFehler : 0;
        pErgebnis->zGrund = pErgebnis->nFehler != 0 ? DateiFehlerText(pErgebnis->nFehler) : "";
    }
    errno = nFehler;
    return rc != 1;
}

/* The C locale for the error texts, made at the first one and kept: it never
** changes, so no reset needs to give it back. */
static locale_t s_cLocale = (locale_t)0;

const char *DateiFehlerText(int nFehler)
{
    if (nFehler == DATEI_FREMDER_LINK)
        return "symbolic link of another user, not followed";
    if (nFehler == DATEI_ORDNER_GESPERRT)
        return "folder is immutable or append-only";
    /* strerror follows the user's locale, whose texts need not be ASCII. */
    if (s_cLocale == (locale_t)0)
        s_cLocale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return s_cLocale != (locale_t)0 ? strerror_l(nFehler, s_cLocale) : strerror(nFehler);
}

/* ==================== Removing ==================== */

/* Removes the name zBasis from the open folder fdOrdner, only while it is a
** regular file, the file open as fdGleich (when fdGleich >= 0) and not
** protected by a sticky folder from this runner. 0 when removed, else the
** error number: EINVAL when something else was put in its place, ESTALE
** when another file was, EPERM for the sticky folder, or the system's. */
static int imOrdnerEntfernen(int fdOrdner, const char *zBasis, int fdGleich)
{
    struct stat st, so;
    if (fstatat(fdOrdner, zBasis, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    if (fdGleich >= 0 && !gleicheDatei(fdGleich, fdOrdner, zBasis))
        return ESTALE;
    if (fstat(fdOrdner, &so) == 0 && stickyFremd(&so, &st))
        return EPERM;
    return unlinkat(fdOrdner, zBasis, 0) == 0 ? 0 : errno;
}

/* DateiEntfernen, and with fdGleich >= 0 only while the name names the
** file open as fdGleich. */
static int entfernen(const char *zName, int fdGleich)
{
    /* The open makes every check a replacement makes and names the file
    ** that would be replaced; its temporary file goes again unused. The
    ** folder it checked stays open for the removal. */
    NEUE_DATEI neu;
    if (neuOeffnen(&neu, zName, 1) == NULL)
        return 1;
    const int fdOrdner = fcntl(neu.fdOrdner, F_DUPFD_CLOEXEC, 0);
    const int nDup = errno;
    char *zEcht = kopie(neu.zZiel, strlen(neu.zZiel));
    (void)NeueDateiAbschliessen(&neu, 0);

    int nFehler = nDup;
    if (fdOrdner >= 0) {
        DateiSchritt(DATEI_SCHRITT_ENTFERNEN);
        nFehler = imOrdnerEntfernen(fdOrdner, basis(zEcht), fdGleich);
        close(fdOrdner);
    }
    FREEN_(&zEcht);
    if (nFehler != 0) {
        errno = nFehler;
        return 1;
    }
    return 0;
}

int DateiEntfernen(const char *zName) { return entfernen(zName, -1); }

int DateiEntfernenWennGleich(const char *zName, int fd) { return entfernen(zName, fd); }

/* ==================== Shared rules ==================== */

/* The open folder of the lock file zName and its path (see pfadOeffnen):
** links on the way to the folder by the rule of every name, but the name
** itself as it stands. A lock needs no link, and one in its place, the
** runner's own included, would make him lock, or remove, a file that is
** not the position's. */
static int sperrOrdnerOeffnen(const char *zName, char **pzEcht)
{
    uid_t uidFremd;
    return pfadOeffnen(zName, PFAD_NAME, pzEcht, &uidFremd);
}

int DateiGleicheDatei(int fd, const char *zName)
{
    char *zEcht = NULL;
    const int fdOrdner = sperrOrdnerOeffnen(zName, &zEcht);
    if (fdOrdner < 0)
        return 0;
    const int bGleich = gleicheDatei(fd, fdOrdner, basis(zEcht));
    close(fdOrdner);
    FREEN_(&zEcht);
    return bGleich;
}

int DateiKlebrigFremd(const char *zName)
{
    char *zEcht = NULL;
    uid_t uidFremd;
    const int fdOrdner = ordnerOeffnen(zName, &zEcht, &uidFremd);
    if (fdOrdner < 0)
        return 0;
    struct stat so, st;
    const int bFremd = fstat(fdOrdner, &so) == 0 && fstatat(fdOrdner, basis(zEcht), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                       stickyFremd(&so, &st);
    close(fdOrdner);
    FREEN_(&zEcht);
    return bFremd;
}

/* The folder part of the path zPfad (up to its last '/', "/" for the
** root, "." for none) as an absolute path for a message: a relative one is
** read from the working folder. A heap string from malloc; NULL without
** memory. */
static char *ordnerName(const char *zPfad)
{
    size_t nOrdner = basisAnfang(zPfad);
    while (nOrdner > 1 && zPfad[nOrdner - 1] == '/')
        nOrdner--;
    char zHier[PATH_MAX];
    const int bRelativ = zPfad[0] != '/';
    if (bRelativ && getcwd(zHier, sizeof zHier) == NULL)
        snprintf(zHier, sizeof zHier, ".");
    const size_t nHier = bRelativ ? strlen(zHier) : 0;
    char *z = (char *)malloc(nHier + 1 + nOrdner + 1);
    if (z == NULL)
        return NULL;
    size_t n = 0;
    if (bRelativ) {
        memcpy(z, zHier, nHier);
        n = nHier;
        if (nOrdner > 0 && (n == 0 || z[n - 1] != '/'))
            z[n++] = '/';
    }
    memcpy(z + n, zPfad, nOrdner);
    n += nOrdner;
    /* "a/" names the folder "a", "/" the root. */
    if (n > 1 && z[n - 1] == '/')
        n--;
    z[n] = '\0';
    return z;
}

int DateiOrdnerDerDatei(const char *zName, char **pzOrdner)
{
    if (pzOrdner != NULL)
        *pzOrdner = NULL;
    char *zEcht = NULL, *zErreicht = NULL;
    uid_t uidFremd;
    const int fdOrdner = pfadGehen(zName, PFAD_DATEI, &zEcht, &uidFremd, &zErreicht);
    const int nFehler = errno;
    if (pzOrdner != NULL) {
        /* The system's own name of the folder that was opened: the very
        ** folder checked, whatever a link on the way says by now. A folder
        ** removed meanwhile has none ("... (deleted)"), and a system
        ** without /proc gives none: then the path that was walked. */
        struct stat so;
        char zFd[64], zPfad[PATH_MAX];
        ssize_t n = -1;
        if (fdOrdner >= 0 && fstat(fdOrdner, &so) == 0 && so.st_nlink > 0) {
            fdPfad(fdOrdner, zFd, sizeof zFd);
            n = readlink(zFd, zPfad, sizeof zPfad);
        }
        if (n > 0 && (size_t)n < sizeof zPfad && zPfad[0] == '/') {
            zPfad[n] = '\0';
            *pzOrdner = strdup(zPfad);
        } else if (zEcht != NULL || zErreicht != NULL) {
            *pzOrdner = ordnerName(zEcht != NULL ? zEcht : zErreicht);
        }
    }
    FREEN_(&zEcht);
    FREEN_(&zErreicht);
    errno = nFehler;
    return fdOrdner;
}

int DateiOrdnerOeffnen(const char *zOrdner)
{
    char *zEcht = NULL;
    uid_t uidFremd;
    const int fd = pfadOeffnen(zOrdner, PFAD_ORDNER, &zEcht, &uidFremd);
    FREEN_(&zEcht);
    return fd;
}

/* ==================== Lock files ==================== */

int DateiSperreOeffnen(const char *zName)
{
    if (zName == NULL || zName[0] == '\0' || zName[strlen(zName) - 1] == '/') {
        errno = zName == NULL || zName[0] == '\0' ? ENOENT : EISDIR;
        return -1;
    }
    char *zEcht = NULL;
    const int fdOrdner = sperrOrdnerOeffnen(zName, &zEcht);
    if (fdOrdner < 0) {
        if (errno == EISDIR)
            errno = EINVAL;
        return -1;
    }
    const char *zBasis = basis(zEcht);
    /* O_NOFOLLOW: a link in the name's place, there before or put there
    ** meanwhile, is not followed but refused. O_NONBLOCK: a pipe there
    ** makes the open return at once, to be refused below. */
    const int nArt = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    int nFehler = 0;
    /* A missing file is made; one made by another process between the two
    ** opens is then opened as it is. */
    for (int i = 0; i < TMP_VERSUCHE && fd < 0; i++) {
        fd = openat(fdOrdner, zBasis, O_RDWR | nArt);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY))
            fd = openat(fdOrdner, zBasis, O_RDONLY | nArt);
        if (fd >= 0 || errno != ENOENT) {
            nFehler = errno;
            break;
        }
        /* The system gives a new file 0666 less the umask, or the folder's
        ** default ACL, as fopen(..., "w") would. */
        fd = openat(fdOrdner, zBasis, O_RDWR | O_CREAT | O_EXCL | nArt, 0666);
        nFehler = errno;
        if (fd < 0 && nFehler != EEXIST)
            break;
    }
    if (fd < 0) {
        close(fdOrdner);
        FREEN_(&zEcht);
        /* ENXIO: a socket, which no open reaches; ELOOP: a link there now;
        ** EISDIR: a folder, which no open for writing takes. */
        errno = nFehler == ENXIO || nFehler == ELOOP || nFehler == EISDIR ? EINVAL
                : nFehler == EEXIST                                    ? EAGAIN
                                                                       : nFehler;
        return -1;
    }
    struct stat st, so;
    nFehler = 0;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        nFehler = EINVAL;
    else if (fstat(fdOrdner, &so) == 0 && stickyFremd(&so, &st))
        nFehler = EPERM;
    close(fdOrdner);
    FREEN_(&zEcht);
    if (nFehler != 0) {
        close(fd);
        errno = nFehler;
        return -1;
    }
    return fd;
}

int DateiSperreEntfernen(int fd, const char *zName)
{
    char *zEcht = NULL;
    const int fdOrdner = sperrOrdnerOeffnen(zName, &zEcht);
    if (fdOrdner < 0)
        return 1;
    const int nFehler = imOrdnerEntfernen(fdOrdner, basis(zEcht), fd);
    close(fdOrdner);
    FREEN_(&zEcht);
    if (nFehler != 0) {
        errno = nFehler;
        return 1;
    }
    return 0;
}
