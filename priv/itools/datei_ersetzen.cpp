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
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "zamalloc.h"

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

/* The folder of zPfad as a heap string, with its '/': its first nOrdner
** bytes, or "." (the working folder) for nOrdner 0. */
static char *ordnerKopie(const char *zPfad, size_t nOrdner)
{
    return nOrdner > 0 ? kopie(zPfad, nOrdner) : kopie(".", 1);
}

/* The owner of the folder that holds the file zPfad, in *puid; 0 when it
** cannot be told. */
static int ordnerEigner(const char *zPfad, uid_t *puid)
{
    char *zOrdner = ordnerKopie(zPfad, basisAnfang(zPfad));
    struct stat so;
    const int bDa = stat(zOrdner, &so) == 0;
    FREEN_(&zOrdner);
    if (bDa)
        *puid = so.st_uid;
    return bDa;
}

/* The file that the name zZiel stands for, as a heap string: zZiel itself,
** or, when it is a symbolic link, what the link points to, through every
** further link. The file need not exist: a link to a missing file stands
** for that file. NULL with errno when a link cannot be read or the links
** do not end (ELOOP), or when a link would be followed that gives its owner
** a reach he does not have (DATEI_FREMDER_LINK): whoever owns a folder could
** otherwise make any runner read, replace or create a file the owner could
** not reach himself. A link is followed where it is the runner's own, or
** where the link's owner owns both the file at the end of the chain and
** the folder that holds it (his own file in a folder only root may enter
** is out of his reach); a missing file only through links that are all the
** runner's own. *puidFremd gets the owner of the other user's links on the
** way, (uid_t)-1 when all are the runner's own, so that a caller can check
** the file he opens against it. */
static char *zielAufloesen(const char *zZiel, uid_t *puidFremd)
{
    const uid_t uidIch = geteuid();
    uid_t auidFremd[LINK_TIEFE];   /* owners of other users' links on the way */
    int nFremd = 0;
    char *zPfad = kopie(zZiel, strlen(zZiel));
    *puidFremd = (uid_t)-1;
    for (int i = 0;; i++) {
        struct stat st;
        const int bDa = lstat(zPfad, &st) == 0;
        if (!bDa || !S_ISLNK(st.st_mode)) {
            uid_t uidOrdner = 0;
            const int bOrdner = nFremd > 0 && bDa && ordnerEigner(zPfad, &uidOrdner);
            for (int k = 0; k < nFremd; k++) {
                if (!bDa || auidFremd[k] != st.st_uid || !bOrdner || auidFremd[k] != uidOrdner) {
                    FREEN_(&zPfad);
                    errno = DATEI_FREMDER_LINK;
                    return NULL;
                }
            }
            if (nFremd > 0)
                *puidFremd = auidFremd[0];
            return zPfad;
        }
        if (i < LINK_TIEFE && st.st_uid != uidIch)
            auidFremd[nFremd++] = st.st_uid;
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

FILE *DateiLesenOeffnen(const char *zName)
{
    if (zName == NULL)
        return NULL;
    uid_t uidFremd;
    char *zEcht = zielAufloesen(zName, &uidFremd);
    if (zEcht == NULL)
        return NULL;
    /* O_NONBLOCK: opening a pipe must not wait for a writer. O_NOFOLLOW:
    ** a link put in the checked file's place meanwhile is not followed. */
    int fd = open(zEcht, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    const int nOffen = errno;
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
** mkstemp and flock a clean-up of another run may take the still unlocked
** file for a remnant: it then holds the lock ("would block") and removes the
** file, whose name is given up for a fresh one. A file system that grants no
** locks at all (ENOLCK, as NFS without its lock service) gets the file
** without the lock; its clean-up, unable to lock, leaves every file. Any
** other failure of the lock removes the file and is the result. */
static int neueTempDatei(char *zTmp, size_t nVorX)
{
    for (int i = 0; i < TMP_VERSUCHE; i++) {
        memcpy(zTmp + nVorX, TMP_X, sizeof TMP_X);
        int fd = mkostemp(zTmp, O_CLOEXEC);
        if (fd < 0)
            return -1;
        const int nSperre = flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        if (nSperre != 0 && nSperre != ENOLCK && nSperre != EWOULDBLOCK) {
            if (gleicheDatei(fd, zTmp))
                unlink(zTmp);
            close(fd);
            errno = nSperre;
            return -1;
        }
        /* Locked (or no locks here) only counts while the name is still
        ** ours; would block: a clean-up holds it and removes it. */
        if (nSperre != EWOULDBLOCK && gleicheDatei(fd, zTmp))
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
    char *zListe = ordnerKopie(zOrdner, nOrdner);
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

/* A heap copy of the path z when a temporary name can be made for it (its
** base name is neither empty nor too long), else NULL. */
static char *resteZiel(char *z)
{
    if (z != NULL) {
        size_t nBasis = strlen(z + basisAnfang(z));
        if (nBasis == 0 || nBasis + TMP_ZUSATZ > NAME_MAX)
            FREEN_(&z);
    }
    return z;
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
    char **azEcht = (char **)ReallocCheck_(NULL, (size_t)nOrte * sizeof *azEcht);
    const char **azBasis = (const char **)ReallocCheck_(NULL, (size_t)nOrte * sizeof *azBasis);
    size_t *anBasis = (size_t *)ReallocCheck_(NULL, (size_t)nOrte * sizeof *anBasis);
    for (int i = 0; i < nZiel; i++) {
        const char *z = azZiel[i];
        const int bName = z != NULL && z[0] != '\0';
        azEcht[2 * i] = resteZiel(bName ? kopie(z, strlen(z)) : NULL);
        uid_t uidFremd;
        azEcht[2 * i + 1] = resteZiel(bName ? zielAufloesen(z, &uidFremd) : NULL);
        if (azEcht[2 * i] != NULL && azEcht[2 * i + 1] != NULL && strcmp(azEcht[2 * i], azEcht[2 * i + 1]) == 0)
            FREEN_(&azEcht[2 * i + 1]);
    }

    int nEntfernt = 0;
    for (int i = 0; i < nOrte; i++) {
        if (azEcht[i] == NULL)
            continue;
        const size_t nOrdner = basisAnfang(azEcht[i]);
        char *zOrdner = kopie(azEcht[i], nOrdner);
        /* Every target in this folder, so that it is listed once. */
        int n = 0;
        for (int j = i; j < nOrte; j++) {
            if (!imOrdner(azEcht[j], zOrdner, nOrdner))
                continue;
            azBasis[n] = azEcht[j] + nOrdner;
            anBasis[n] = strlen(azBasis[n]);
            n++;
        }
        const RESTE_ZIELE ziele = {azBasis, anBasis, n, NULL};
        nEntfernt += resteImOrdner(zOrdner, nOrdner, &ziele);
        for (int j = nOrte - 1; j >= i; j--)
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

/* The value of the extended attribute zAttr of the file zPfad (not
** followed if a link) as a heap block of *pn bytes, or NULL. */
static unsigned char *attributLesen(const char *zPfad, const char *zAttr, size_t *pn)
{
    for (int i = 0; i < 4; i++) {
        ssize_t n = lgetxattr(zPfad, zAttr, NULL, 0);
        if (n < 0)
            return NULL;
        unsigned char *a = (unsigned char *)ReallocCheck_(NULL, (size_t)n + 1);
        ssize_t m = lgetxattr(zPfad, zAttr, a, (size_t)n);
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

/* Copies the extended attributes of the old file zAlt to the new file fd,
** each that the process may set; a failure drops that attribute and no
** more. The ACL is handled by the caller (pAcl, nAcl: the old one, or NULL):
** it is set here, with the owning group's entry from the others' where the
** group was not kept (bGruppe 0). 1 when the new file has the old ACL. */
static int attributeKopieren(int fd, const char *zAlt, unsigned char *pAcl, size_t nAcl, int bGruppe)
{
    ssize_t nListe = llistxattr(zAlt, NULL, 0);
    char *zListe = NULL;
    if (nListe > 0) {
        zListe = (char *)ReallocCheck_(NULL, (size_t)nListe + 1);
        nListe = llistxattr(zAlt, zListe, (size_t)nListe);
    }
    for (ssize_t i = 0; zListe != NULL && i < nListe; i += (ssize_t)strlen(zListe + i) + 1) {
        const char *zAttr = zListe + i;
        if (zAttr[0] == '\0' || strcmp(zAttr, ACL_NAME) == 0)
            continue;
        size_t n = 0;
        unsigned char *a = attributLesen(zAlt, zAttr, &n);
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
** of zZiel gets where that folder has a default ACL: the default ACL with
** the owner's, the group class's (the mask, else the owning group) and the
** others' permissions cut to those of mode 0666, the umask not applied, as
** the system does on a create. The temporary file, made for its writer
** only, got the default ACL cut to 0600, with no rights for the group
** class. 1 when given, 0 when the folder has no default ACL or it cannot be
** set. */
static int vorgabeAclGeben(int fd, const char *zZiel)
{
    char *zOrdner = ordnerKopie(zZiel, basisAnfang(zZiel));
    size_t nAcl = 0;
    unsigned char *pAcl = attributLesen(zOrdner, ACL_VORGABE, &nAcl);
    FREEN_(&zOrdner);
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

/* Gives the new file fd, just before it replaces zZiel, what protected the
** old file: its owner and group as far as the process may (root keeps
** both; another user keeps the group when he is a member of it), its
** extended attributes and ACL, and its permissions. No one gains by a
** change: where the owner changes, the set-user-id bit goes; where the
** group changes, the set-group-id bit too, and the new group gets what
** others had. An ACL that cannot be set is dropped with the group bits at
** what it gave the owning group (the group bits of a file with an ACL are
** its mask, the most that any named user or group may have). A file that
** keeps nothing is written all the same. Without an old file, what a file
** made by fopen(..., "w") would get. Given so late, a run killed before
** leaves a remnant of its own, which its clean-up removes. */
static void rechteGeben(int fd, const char *zZiel)
{
    struct stat alt, neu;
    if (lstat(zZiel, &alt) != 0 || !S_ISREG(alt.st_mode)) {
        if (!vorgabeAclGeben(fd, zZiel))
            (void)fchmod(fd, neueRechte());
        return;
    }
    if (fchown(fd, alt.st_uid, alt.st_gid) != 0)
        (void)fchown(fd, (uid_t)-1, alt.st_gid);
    const int bDa = fstat(fd, &neu) == 0;
    const int bEigner = bDa && neu.st_uid == alt.st_uid;
    const int bGruppe = bDa && neu.st_gid == alt.st_gid;

    size_t nAcl = 0;
    unsigned char *pAcl = attributLesen(zZiel, ACL_NAME, &nAcl);
    /* What the old ACL gave the owning group; nothing where it cannot be
    ** read. */
    int nGruppeAcl = -1;
    if (pAcl != NULL && (nGruppeAcl = aclRechte(pAcl, nAcl, ACL_GRUPPE_EIG)) < 0)
        nGruppeAcl = 0;
    const int bAcl = attributeKopieren(fd, zZiel, pAcl, nAcl, bGruppe);
    FREEN_(&pAcl);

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

/* 1 when the old file st in the folder of zEcht (nOrdner bytes, with its
** '/') could not be renamed over: in a sticky folder only the owner of the
** file or of the folder, or root, may replace a file. */
static int stickyFremd(const char *zEcht, size_t nOrdner, const struct stat *st)
{
    const uid_t uidIch = geteuid();
    if (uidIch == 0 || st->st_uid == uidIch)
        return 0;
    char *zOrdner = ordnerKopie(zEcht, nOrdner);
    struct stat so;
    const int bFremd = stat(zOrdner, &so) == 0 && (so.st_mode & S_ISVTX) != 0 && so.st_uid != uidIch;
    FREEN_(&zOrdner);
    return bFremd;
}

/* 1 when the file zPfad is marked immutable or append-only (chattr +i,
** +a): the system then refuses to replace it, for root too. Read from the
** file's status where the file system gives those marks there, else from
** its inode flags. 0 when it is neither, or cannot be told. */
static int unveraenderlich(const char *zPfad)
{
    const unsigned long long nMarken = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    struct statx sx;
    if (statx(AT_FDCWD, zPfad, 0, STATX_BASIC_STATS, &sx) == 0 && (sx.stx_attributes_mask & nMarken) == nMarken)
        return (sx.stx_attributes & nMarken) != 0;
    int fd = open(zPfad, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int nFlags = 0;
    const int bGesperrt = ioctl(fd, FS_IOC_GETFLAGS, &nFlags) == 0 && (nFlags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    close(fd);
    return bGesperrt;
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
    uid_t uidFremd;
    char *zEcht = zielAufloesen(zZiel, &uidFremd);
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
    /* A file the runner may not write himself is not replaced, as it would
    ** not be written in place: the user's own write-protected file, a
    ** colleague's that his permissions or ACL keep from the runner. */
    else if (bAlt && faccessat(AT_FDCWD, zEcht, W_OK, AT_EACCESS) != 0)
        nFehler = errno;
    else if (bAlt && stickyFremd(zEcht, nOrdner, &st))
        nFehler = EPERM;
    /* An immutable file refuses every write; an append-only one any but at
    ** its end, and the rename over it: only after the whole file. */
    else if (bAlt && unveraenderlich(zEcht))
        nFehler = EPERM;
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

    /* The file stays its writer's own, for him only, until it is complete:
    ** NeueDateiAbschliessen gives it the old file's owner and permissions.
    ** A second descriptor keeps the lock after the stream is closed, until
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
** done, or when the file system cannot sync a folder; else the error number.
** A folder that cannot be opened for it (the runner may write it but not
** read it) gets the whole file system of the file fdDatei synced instead. */
static int ordnerSyncen(const char *zPfad, int fdDatei)
{
    char *zOrdner = ordnerKopie(zPfad, basisAnfang(zPfad));
    int fd = open(zOrdner, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    FREEN_(&zOrdner);
    if (fd < 0)
        return fdDatei >= 0 && syncfs(fdDatei) == 0 ? 0 : errno;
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
        /* The data go to the disk while the file is still the writer's own:
        ** a run killed during that long wait leaves a remnant its own clean-
        ** up removes. Owner and permissions then follow, and a second sync
        ** takes them to the disk before the rename. */
        if (rc == 0 && fsync(fileno(p->f)) != 0) {
            rc = 1;
            nFehler = errno;
        }
        if (rc == 0)
            rechteGeben(fileno(p->f), p->zZiel);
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
        } else if ((nFehler = ordnerSyncen(p->zZiel, p->fdSperre)) != 0) {
            /* The new file is in place, but not known to be on the disk:
            ** the caller must not report it saved as usual. */
            rc = 2;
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
    if (nFehler == DATEI_FREMDER_LINK)
        return "symbolic link of another user, not followed";
    /* strerror follows the user's locale, whose texts need not be ASCII. */
    if (s_cLocale == (locale_t)0)
        s_cLocale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return s_cLocale != (locale_t)0 ? strerror_l(nFehler, s_cLocale) : strerror(nFehler);
}

/* ==================== Removing ==================== */

int DateiEntfernen(const char *zName)
{
    /* The open makes every check a replacement makes and names the file
    ** that would be replaced; its temporary file goes again unused. */
    NEUE_DATEI neu;
    if (NeueDateiOeffnen(&neu, zName) == NULL)
        return 1;
    const size_t n = strlen(neu.zZiel);
    char *zEcht = (char *)ReallocCheck_(NULL, n + 1);
    memcpy(zEcht, neu.zZiel, n + 1);
    (void)NeueDateiAbschliessen(&neu, 0);

    int nFehler = 0;
    struct stat st;
    if (lstat(zEcht, &st) != 0)
        nFehler = errno;
    else if (!S_ISREG(st.st_mode))
        nFehler = EINVAL;   /* put in its place meanwhile */
    else if (unlink(zEcht) != 0)
        nFehler = errno;
    FREEN_(&zEcht);
    if (nFehler != 0) {
        errno = nFehler;
        return 1;
    }
    return 0;
}

/* ==================== Lock files ==================== */

/* The file that the lock file's name stands for, by the link rule of
** reading; NULL with errno. *puidFremd as zielAufloesen gives it. */
static char *sperreAufloesen(const char *zName, uid_t *puidFremd)
{
    if (zName == NULL || zName[0] == '\0' || zName[strlen(zName) - 1] == '/') {
        errno = zName == NULL || zName[0] == '\0' ? ENOENT : EISDIR;
        return NULL;
    }
    return zielAufloesen(zName, puidFremd);
}

int DateiSperreOeffnen(const char *zName)
{
    uid_t uidFremd;
    char *zEcht = sperreAufloesen(zName, &uidFremd);
    if (zEcht == NULL)
        return -1;
    /* O_NOFOLLOW: a link put in the checked name's place meanwhile is not
    ** followed. O_NONBLOCK: a pipe put there makes the open return at once,
    ** to be refused below. */
    const int nArt = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    int nFehler = 0;
    /* A missing file is made; one made by another process between the two
    ** opens is then opened as it is. */
    for (int i = 0; i < TMP_VERSUCHE && fd < 0; i++) {
        fd = open(zEcht, O_RDWR | nArt);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY))
            fd = open(zEcht, O_RDONLY | nArt);
        if (fd >= 0 || errno != ENOENT) {
            nFehler = errno;
            break;
        }
        /* The system gives a new file 0666 less the umask, or the folder's
        ** default ACL, as fopen(..., "w") would. */
        fd = open(zEcht, O_RDWR | O_CREAT | O_EXCL | nArt, 0666);
        nFehler = errno;
        if (fd < 0 && nFehler != EEXIST)
            break;
    }
    if (fd < 0) {
        FREEN_(&zEcht);
        /* ENXIO: a socket, which no open reaches; ELOOP: a link there now. */
        errno = nFehler == ENXIO || nFehler == ELOOP ? EINVAL : nFehler == EEXIST ? EAGAIN : nFehler;
        return -1;
    }
    struct stat st;
    nFehler = 0;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        nFehler = EINVAL;
    else if (uidFremd != (uid_t)-1 && st.st_uid != uidFremd)
        nFehler = DATEI_FREMDER_LINK;   /* another file was put there after the check */
    else if (stickyFremd(zEcht, basisAnfang(zEcht), &st))
        nFehler = EPERM;
    FREEN_(&zEcht);
    if (nFehler != 0) {
        close(fd);
        errno = nFehler;
        return -1;
    }
    return fd;
}

int DateiSperreGleich(int fd, const char *zName)
{
    uid_t uidFremd;
    char *zEcht = sperreAufloesen(zName, &uidFremd);
    if (zEcht == NULL)
        return 0;
    const int bGleich = gleicheDatei(fd, zEcht);
    FREEN_(&zEcht);
    return bGleich;
}

int DateiSperreEntfernen(int fd, const char *zName)
{
    uid_t uidFremd;
    char *zEcht = sperreAufloesen(zName, &uidFremd);
    if (zEcht == NULL)
        return 1;
    int nFehler = 0;
    struct stat st;
    if (lstat(zEcht, &st) != 0)
        nFehler = errno;
    else if (!gleicheDatei(fd, zEcht))
        nFehler = ESTALE;
    else if (stickyFremd(zEcht, basisAnfang(zEcht), &st))
        nFehler = EPERM;
    else if (unlink(zEcht) != 0)
        nFehler = errno;
    FREEN_(&zEcht);
    if (nFehler != 0) {
        errno = nFehler;
        return 1;
    }
    return 0;
}
