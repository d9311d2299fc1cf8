/* ibak.cpp -- temporary and calculation backups and the change test.
**
** Nothing here is reported to the user: every failure becomes the result 1,
** which callers read as "changed" or "not written".
*/
#include "ibak.h"
#include "datei_ersetzen.h"
#include "datei_lesen.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>

/* ==== Process-wide state ============================================== */

char BACKUP_DAT[IBAK_NAME_BUF];
char CLC_BACKUP_DAT[IBAK_NAME_BUF];
char CMP_DAT[IBAK_NAME_BUF];
char SPERR_DAT[IBAK_NAME_BUF];
IBAK_SCHREIBFKT SCHREIBALLFKT = NULL;
int IBAK_ON = 1;

/* The position as this process has it open: the lock file, or -1, and
** whether this process keeps the temporary backup. */
enum { IBAK_ZU, IBAK_HALTER, IBAK_WARTEND };
static int s_fdSperre = -1;
static int s_nRolle = IBAK_ZU;

/* A file in the backup's place as this process knows it. */
typedef struct {
    int bDa;                    /* anything noted */
    dev_t nGeraet;
    ino_t nInode;
    off_t nGroesse;
    struct timespec mtime, ctime;
    unsigned long long nHash;   /* of the bytes written (own backup only) */
} IBAK_KENNUNG;

static IBAK_KENNUNG s_eigene;    /* the backup this process wrote last */
static IBAK_KENNUNG s_uebrig;    /* the left-over kept until let go */
static int s_bUebrigFrei = 0;    /* the left-over may be replaced */
static IBAK_GRUND s_grund;       /* as found at the last look */
static IBAK_SPERRE s_sperre;     /* why no lock is held */

/* The bytes of the lock file (see ibak.h). */
#define BYTE_HALTER 0
#define BYTE_OFFEN 1

/* The reason as a process without a backup of any kind starts. */
static void ibak_grundLeeren(IBAK_GRUND *pGrund)
{
    memset(pGrund, 0, sizeof *pGrund);
    pGrund->nGrund = IBAK_GRUND_KEINER;
    pGrund->uidEigner = (uid_t)-1;
}

/* Forgets every backup noted: the own and the left-over. */
static void ibak_vergessen(void)
{
    memset(&s_eigene, 0, sizeof s_eigene);
    memset(&s_uebrig, 0, sizeof s_uebrig);
    s_bUebrigFrei = 0;
    ibak_grundLeeren(&s_grund);
}

/* Closing the lock file lets go of every lock this process holds on it. */
static void ibak_sperreLoesen(void)
{
    if (s_fdSperre >= 0)
        close(s_fdSperre);
    s_fdSperre = -1;
    s_nRolle = IBAK_ZU;
    memset(&s_sperre, 0, sizeof s_sperre);
    s_sperre.uidEigner = (uid_t)-1;
}

void IBAK_Reset_State(void)
{
    BACKUP_DAT[0] = '\0';
    CLC_BACKUP_DAT[0] = '\0';
    CMP_DAT[0] = '\0';
    SPERR_DAT[0] = '\0';
    SCHREIBALLFKT = NULL;
    IBAK_ON = 1;
    ibak_sperreLoesen();
    ibak_vergessen();
}

/* ==== Internals ======================================================== */

/* name = stem + suffix + endung; 1 when it does not fit. */
static int ibak_name(char *name, const char *stamm, const char *suffix, const char *endung)
{
    int n = snprintf(name, IBAK_NAME_BUF, "%s%s%s", stamm, suffix, endung);
    return (n < 0 || n >= IBAK_NAME_BUF) ? 1 : 0;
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
    int rc = SCHREIBALLFKT(f);
    if (!NeueDateiBeenden(&neu, rc == 0, NULL) && rc == 0)
        rc = 1;
    return rc;
}

/* The current data as the writer puts them on a stream, in memory: the
** writer's result (1 where the memory stream fails), and on 0 the text in
** *pzText (the caller frees it) and its length in *pnText. */
static int ibak_text(char **pzText, size_t *pnText)
{
    *pzText = NULL;
    *pnText = 0;
    char *zText = NULL;
    size_t nText = 0;
    FILE *f = open_memstream(&zText, &nText);
    if (f == NULL)
        return 1;
    int rc = SCHREIBALLFKT(f);
    if (fclose(f) != 0 && rc == 0)
        rc = 1;
    if (rc != 0) {
        free(zText);
        return rc;
    }
    *pzText = zText;
    *pnText = nText;
    return 0;
}

/* FNV-1a over n bytes: tells the bytes this process wrote from others. */
static unsigned long long ibak_hash(const char *z, size_t n)
{
    unsigned long long h = 14695981039346656037ULL;
    for (size_t i = 0; i < n; i++) {
        h ^= (unsigned char)z[i];
        h *= 1099511628211ULL;
    }
    return h;
}

static int ibak_zeitGleich(const struct timespec *a, const struct timespec *b)
{
    return a->tv_sec == b->tv_sec && a->tv_nsec == b->tv_nsec;
}

/* 1 when the file open as f, whose record is *pSt, is the backup this
** process wrote last: the same inode, and either untouched since (size and
** both times as noted) or holding the very bytes written, read from f. A
** match by content notes the new times, so that the next look reads
** nothing. */
static int ibak_istEigene(FILE *f, const struct stat *pSt)
{
    if (!s_eigene.bDa || pSt->st_dev != s_eigene.nGeraet || pSt->st_ino != s_eigene.nInode)
        return 0;
    if (pSt->st_size == s_eigene.nGroesse && ibak_zeitGleich(&pSt->st_mtim, &s_eigene.mtime) &&
        ibak_zeitGleich(&pSt->st_ctim, &s_eigene.ctime))
        return 1;
    if (pSt->st_size != s_eigene.nGroesse)
        return 0;
    char *zDaten = NULL;
    size_t nDaten = 0;
    DATEI_UMFANG umfang;
    if (DateiGanzLesen(f, DATEI_GRENZE_EINGABE, &zDaten, &nDaten, &umfang) != 0)
        return 0;
    const int bGleich = nDaten == (size_t)s_eigene.nGroesse && ibak_hash(zDaten, nDaten) == s_eigene.nHash;
    free(zDaten);
    if (bGleich) {
        s_eigene.mtime = pSt->st_mtim;
        s_eigene.ctime = pSt->st_ctim;
    }
    return bGleich;
}

/* What stands in the backup's place, opened through the door as
** IBAK_BackupAnsehen opens it: IBAK_PLATZ_LESBAR with the stream in *pf
** (the caller closes it) and its record in *pSt, or LEER, or UNLESBAR with
** the reason in *pPlatz. */
static void ibak_platzOeffnen(IBAK_PLATZ *pPlatz, FILE **pf, struct stat *pSt)
{
    memset(pPlatz, 0, sizeof *pPlatz);
    pPlatz->nArt = IBAK_PLATZ_LEER;
    pPlatz->uidEigner = (uid_t)-1;
    *pf = NULL;
    if (BACKUP_DAT[0] == '\0')
        return;
    /* Opened, not read: the door refuses a pipe or a device without
    ** waiting, and a giant file by its size. */
    FILE *f = DateiLesenBegrenzt(BACKUP_DAT, DATEI_GRENZE_EINGABE, &pPlatz->umfang);
    if (f == NULL) {
        const int nFehler = errno;
        /* A name in the place is something there, a dangling link too;
        ** a folder on the way that is missing or none leaves no place. */
        if ((nFehler == ENOENT || nFehler == ENOTDIR) && !IBAK_BackupExistiert())
            return;
        pPlatz->nArt = IBAK_PLATZ_UNLESBAR;
        pPlatz->nFehler = nFehler;
        return;
    }
    if (fstat(fileno(f), pSt) != 0) {
        pPlatz->nArt = IBAK_PLATZ_UNLESBAR;
        pPlatz->nFehler = errno;
        fclose(f);
        return;
    }
    pPlatz->nArt = IBAK_PLATZ_LESBAR;
    pPlatz->uidEigner = pSt->st_uid;
    *pf = f;
}

/* 1 while no lock tells this process of the other windows. */
static int ibak_ohneSperre(void) { return s_nRolle == IBAK_HALTER && s_fdSperre < 0; }

/* Notes what stands in the backup's place when the position is opened or
** taken over: nothing, something unreadable, this process's own, a
** left-over kept until let go (only where the lock tells that no live
** window keeps it), or another's. */
static void ibak_platzMerken(void)
{
    IBAK_PLATZ platz;
    FILE *f;
    struct stat st;
    ibak_platzOeffnen(&platz, &f, &st);
    ibak_grundLeeren(&s_grund);
    memset(&s_uebrig, 0, sizeof s_uebrig);
    s_bUebrigFrei = 0;
    if (platz.nArt == IBAK_PLATZ_UNLESBAR) {
        s_grund.nGrund = IBAK_GRUND_UNLESBAR;
        s_grund.nFehler = platz.nFehler;
        s_grund.umfang = platz.umfang;
        return;
    }
    if (f == NULL)
        return;
    if (!ibak_istEigene(f, &st)) {
        s_grund.uidEigner = st.st_uid;
        if (ibak_ohneSperre()) {
            s_grund.nGrund = IBAK_GRUND_FREMD;
        } else {
            s_grund.nGrund = IBAK_GRUND_UEBRIG;
            s_uebrig.bDa = 1;
            s_uebrig.nGeraet = st.st_dev;
            s_uebrig.nInode = st.st_ino;
        }
    }
    fclose(f);
}

/* Writes the n bytes z as the temporary backup and notes the file written
** as this process's own. 0 when written (also when the folder's sync was
** not confirmed: the file holds the data); 1 with the reason in errno. */
static int ibak_backupSchreiben(const char *z, size_t n)
{
    NEUE_DATEI neu;
    FILE *f = NeueDateiOeffnen(&neu, BACKUP_DAT);
    if (f == NULL)
        return 1;
    const int bGeschrieben = fwrite(z, 1, n, f) == n;
    const int nFehlerSchreiben = errno;
    /* The inode that is renamed into place, for its record afterwards. */
    const int fdNeu = fcntl(fileno(f), F_DUPFD_CLOEXEC, 0);
    NEUE_DATEI_ERGEBNIS ergebnis;
    if (!NeueDateiBeenden(&neu, bGeschrieben, &ergebnis)) {
        const int nFehler = bGeschrieben ? ergebnis.nFehler : nFehlerSchreiben;
        if (fdNeu >= 0)
            close(fdNeu);
        errno = nFehler;
        return 1;
    }
    struct stat st;
    memset(&s_eigene, 0, sizeof s_eigene);
    if (fdNeu >= 0 && fstat(fdNeu, &st) == 0) {
        s_eigene.bDa = 1;
        s_eigene.nGeraet = st.st_dev;
        s_eigene.nInode = st.st_ino;
        s_eigene.nGroesse = st.st_size;
        s_eigene.mtime = st.st_mtim;
        s_eigene.ctime = st.st_ctim;
        s_eigene.nHash = ibak_hash(z, n);
    }
    if (fdNeu >= 0)
        close(fdNeu);
    return 0;
}

/* A text being compared: bytes in memory, or read from a stream in
** chunks, so that comparing with a file allocates nothing. */
typedef struct {
    const char *z;        /* the bytes at hand */
    size_t n;             /* how many there are */
    size_t i;             /* the next one */
    FILE *f;              /* where more come from; NULL for memory */
    int bFehler;          /* 1: reading f failed */
    char aPuffer[8192];   /* the chunk of f at hand */
} IBAK_TEXT;

static void ibak_textSpeicher(IBAK_TEXT *t, const char *z, size_t n)
{
    t->z = z;
    t->n = n;
    t->i = 0;
    t->f = NULL;
    t->bFehler = 0;
}

/* The next byte, or EOF. A byte returned is always t->z[t->i - 1], so it
** can be given back by t->i--. */
static int ibak_textByte(IBAK_TEXT *t)
{
    if (t->i < t->n)
        return (unsigned char)t->z[t->i++];
    if (t->f == NULL)
        return EOF;
    t->n = fread(t->aPuffer, 1, sizeof t->aPuffer, t->f);
    t->z = t->aPuffer;
    t->i = 0;
    if (t->n == 0) {
        if (ferror(t->f))
            t->bFehler = 1;
        return EOF;
    }
    return (unsigned char)t->z[t->i++];
}

/* The next character, "\r\n" read as "\n"; EOF at the end. */
static int ibak_textZeichen(IBAK_TEXT *t)
{
    const int c = ibak_textByte(t);
    if (c != '\r')
        return c;
    const int c2 = ibak_textByte(t);
    if (c2 == '\n')
        return '\n';
    if (c2 != EOF)
        t->i--;
    return c;
}

/* The one comparison of two texts: 0 same, 1 different or not read. */
static int ibak_textVergleich(IBAK_TEXT *a, IBAK_TEXT *b)
{
    for (;;) {
        const int ca = ibak_textZeichen(a);
        const int cb = ibak_textZeichen(b);
        if (ca != cb)
            return 1;
        if (ca == EOF)
            return a->bFehler || b->bFehler ? 1 : 0;
    }
}

/* 0 when the file a holds the text of the n bytes of b, 1 when they differ
** or a cannot be opened or read or is no regular file: a pipe in the
** input's place (or a link to one) would be waited on for ever. A file of
** more than twice n bytes cannot hold that text, even with every line end
** as "\r\n": it is refused by its size before a byte is read. */
static int _cmpDatText(const char *a, const char *b, size_t n)
{
    FILE *fa = DateiLesenBegrenzt(a, 2 * (long long)n, NULL);
    if (fa == NULL)
        return 1;
    IBAK_TEXT tDatei, tDaten;
    ibak_textSpeicher(&tDatei, NULL, 0);
    tDatei.f = fa;
    ibak_textSpeicher(&tDaten, b, n);
    const int rc = ibak_textVergleich(&tDatei, &tDaten);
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

/* fcntl's byte-range command nCmd (F_OFD_SETLK, F_OFD_GETLK) on byte nByte
** of the lock file with the lock type nTyp; *pfl holds what it gives. */
static int ibak_bereich(int nCmd, struct flock *pfl, short nTyp, off_t nByte)
{
    memset(pfl, 0, sizeof *pfl);
    pfl->l_type = nTyp;
    pfl->l_whence = SEEK_SET;
    pfl->l_start = nByte;
    pfl->l_len = 1;
    return fcntl(s_fdSperre, nCmd, pfl);
}

/* A lock of type nTyp (F_RDLCK, F_WRLCK, F_UNLCK) on byte nByte of the
** lock file, without waiting; 0 when set, else -1 with errno. */
static int ibak_sperre(short nTyp, off_t nByte)
{
    struct flock fl;
    return ibak_bereich(F_OFD_SETLK, &fl, nTyp, nByte);
}

/* 1 when another open file holds a lock on byte nByte that a lock of type
** nTyp would conflict with; 0 when none does, or when it cannot be told. */
static int ibak_andere(short nTyp, off_t nByte)
{
    struct flock fl;
    return ibak_bereich(F_OFD_GETLK, &fl, nTyp, nByte) == 0 && fl.l_type != F_UNLCK;
}

/* Takes the backup (byte 0): 1 when this process keeps it now. A lock file
** the runner may only read takes no write lock: a shared one then stands
** for it, given up again at once where another process holds the byte as
** well, so that two such processes never both keep the backup (at worst
** both try again later). */
static int ibak_halterWerden(void)
{
    const int nModus = fcntl(s_fdSperre, F_GETFL);
    if (nModus >= 0 && (nModus & O_ACCMODE) != O_RDONLY)
        return ibak_sperre(F_WRLCK, BYTE_HALTER) == 0;
    if (ibak_sperre(F_RDLCK, BYTE_HALTER) != 0)
        return 0;
    if (!ibak_andere(F_WRLCK, BYTE_HALTER))
        return 1;
    (void)ibak_sperre(F_UNLCK, BYTE_HALTER);
    return 0;
}

/* Opens the position (see IBAK_BackupPruefen), once. */
static void ibak_positionOeffnen(void)
{
    if (s_nRolle != IBAK_ZU)
        return;
    /* Where no lock tells, this process keeps the backup as if alone. */
    s_nRolle = IBAK_HALTER;
    if (SPERR_DAT[0] == '\0')
        return;
    /* The last process of the position removes the lock file while it holds
    ** byte 1 exclusively: a process that opened the file before that finds
    ** the byte taken for that moment, or the name gone or given to a new file
    ** afterwards, and opens the file anew. */
    int nFehler = EAGAIN;
    int bKeineSperren = 0;
    for (int i = 0; i < 200; i++) {
        const int fd = DateiSperreOeffnen(SPERR_DAT);
        if (fd < 0) {
            nFehler = errno;
            break;
        }
        s_fdSperre = fd;
        DateiSchritt(IBAK_SCHRITT_GEOEFFNET);
        if (ibak_sperre(F_RDLCK, BYTE_OFFEN) == 0) {
            if (DateiGleicheDatei(fd, SPERR_DAT))
                break;
        } else if (errno != EAGAIN && errno != EACCES) {
            /* No such locks here (ENOLCK, EINVAL). */
            nFehler = errno;
            bKeineSperren = 1;
            close(fd);
            s_fdSperre = -1;
            break;
        }
        close(fd);
        s_fdSperre = -1;
        const struct timespec warte = {0, 5 * 1000 * 1000};
        nanosleep(&warte, NULL);
    }
    if (s_fdSperre < 0) {
        /* What stands there, for the message that says why no window of
        ** the position can be seen. */
        struct stat st;
        s_sperre.bOhne = 1;
        s_sperre.nFehler = nFehler;
        s_sperre.bKeineSperren = bKeineSperren;
        if (DateiNameAnsehen(SPERR_DAT, &st)) {
            s_sperre.nTyp = st.st_mode & S_IFMT;
            s_sperre.uidEigner = st.st_uid;
        }
        return;
    }
    DateiSchritt(IBAK_SCHRITT_GETEILT);
    if (ibak_andere(F_WRLCK, BYTE_OFFEN)) {
        s_nRolle = IBAK_WARTEND;
        return;
    }
    DateiSchritt(IBAK_SCHRITT_HALTER);
    if (!ibak_halterWerden())
        s_nRolle = IBAK_WARTEND;
}

/* The end of the work on the position: the backup is let go, and the last
** process of the position removes the lock file (only it can take byte 1
** exclusively), before it closes it. */
static void ibak_positionSchliessen(void)
{
    if (s_fdSperre >= 0) {
        (void)ibak_sperre(F_UNLCK, BYTE_HALTER);
        if (ibak_sperre(F_WRLCK, BYTE_OFFEN) == 0)
            (void)DateiSperreEntfernen(s_fdSperre, SPERR_DAT);
    }
    ibak_sperreLoesen();
}

/* 1 while backups are on, named, and not kept by another process. */
static int ibak_darf(void)
{
    return IBAK_ON && s_nRolle != IBAK_WARTEND && BACKUP_DAT[0] != '\0';
}

/* Removes the backup where it is this process's own: the file it opened
** and checked is the one removed, or none. */
static void ibak_eigeneEntfernen(void)
{
    if (!s_eigene.bDa)
        return;
    IBAK_PLATZ platz;
    FILE *f;
    struct stat st;
    ibak_platzOeffnen(&platz, &f, &st);
    if (f == NULL)
        return;
    if (ibak_istEigene(f, &st))
        (void)DateiEntfernenWennGleich(BACKUP_DAT, fileno(f));
    fclose(f);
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
        ibak_name(CMP_DAT, stamm, suffix, ".cmp") != 0 ||
        ibak_name(SPERR_DAT, stamm, suffix, ".lck") != 0) {
        BACKUP_DAT[0] = CLC_BACKUP_DAT[0] = CMP_DAT[0] = SPERR_DAT[0] = '\0';
        SCHREIBALLFKT = NULL;
        return 1;
    }
    /* A position opened under other names is not this one. */
    ibak_sperreLoesen();
    ibak_vergessen();
    SCHREIBALLFKT = fkt;
    return 0;
}

void IBAK_Ausschalten(void) { IBAK_ON = 0; }

int IBAK_DatenText(char **pzText, size_t *pnText)
{
    *pzText = NULL;
    *pnText = 0;
    if (!IBAK_ON || SCHREIBALLFKT == NULL)
        return 1;
    return ibak_text(pzText, pnText) != 0 ? 1 : 0;
}

void IBAK_Einschalten(void) { IBAK_ON = 1; }

int IBAK_TextVergleich(const char *z1, size_t n1, const char *z2, size_t n2)
{
    /* The same bytes are the same text: most comparisons end here. */
    if (n1 == n2 && (n1 == 0 || z1 == z2 || memcmp(z1, z2, n1) == 0))
        return 0;
    IBAK_TEXT t1, t2;
    ibak_textSpeicher(&t1, z1, n1);
    ibak_textSpeicher(&t2, z2, n2);
    return ibak_textVergleich(&t1, &t2);
}

int IBAK_BackupExistiert(void)
{
    return (BACKUP_DAT[0] != '\0' && DateiNameDa(BACKUP_DAT)) ? 1 : 0;
}

void IBAK_BackupAnsehen(IBAK_PLATZ *pPlatz)
{
    FILE *f;
    struct stat st;
    ibak_platzOeffnen(pPlatz, &f, &st);
    if (f != NULL)
        fclose(f);
}

int IBAK_BackupPruefen(void)
{
    ibak_positionOeffnen();
    if (s_nRolle == IBAK_WARTEND)
        return IBAK_IN_BENUTZUNG;
    /* Whatever is there, a link of another user included, is only opened
    ** through the door's rule, never read here. */
    ibak_platzMerken();
    return IBAK_BackupExistiert() ? IBAK_UEBRIG : IBAK_KEINE;
}

int IBAK_Uebernehmen(void)
{
    if (s_nRolle != IBAK_WARTEND || s_fdSperre < 0 || !ibak_halterWerden())
        return 0;
    s_nRolle = IBAK_HALTER;
    ibak_platzMerken();
    return 1;
}

int IBAK_UebrigErsetzen(void)
{
    /* Without a lock nothing is noted as a left-over (ibak_platzMerken):
    ** the file may be a live window's backup. */
    if (!s_uebrig.bDa || s_fdSperre < 0)
        return 0;
    s_bUebrigFrei = 1;
    return 1;
}

void IBAK_GrundLesen(IBAK_GRUND *pGrund)
{
    *pGrund = s_grund;
    if (!IBAK_ON || SCHREIBALLFKT == NULL || BACKUP_DAT[0] == '\0') {
        ibak_grundLeeren(pGrund);
        pGrund->nGrund = IBAK_GRUND_AUS;
    } else if (s_nRolle == IBAK_ZU) {
        ibak_grundLeeren(pGrund);
        pGrund->nGrund = IBAK_GRUND_GESCHLOSSEN;
    } else if (s_nRolle == IBAK_WARTEND) {
        ibak_grundLeeren(pGrund);
        pGrund->nGrund = IBAK_GRUND_ANDERES_FENSTER;
    }
}

void IBAK_SperreGrund(IBAK_SPERRE *pSperre)
{
    *pSperre = s_sperre;
}

int IBAK_Wartet(void) { return s_nRolle == IBAK_WARTEND ? 1 : 0; }

int IBAK_Haelt(void) { return s_nRolle == IBAK_HALTER ? 1 : 0; }

FILE *IBAK_oeffnen_zum_lesen(void)
{
    if (!ibak_darf())
        return NULL;
    /* A device or pipe in the backup's place would be read for ever. */
    return DateiLesenOeffnen(BACKUP_DAT);
}

int IBAK_Schreib(void)
{
    if (!ibak_darf() || SCHREIBALLFKT == NULL)
        return 1;
    const int bOeffnen = s_nRolle == IBAK_ZU;
    ibak_positionOeffnen();
    if (s_nRolle == IBAK_WARTEND)
        return 1;
    if (bOeffnen) {
        /* Opened by its first write, the position had no question about a
        ** left-over: where the lock tells that no live window keeps what
        ** stands there, it is this process's to replace. */
        ibak_platzMerken();
        (void)IBAK_UebrigErsetzen();
    }

    char *zText = NULL;
    size_t nText = 0;
    const int rcText = ibak_text(&zText, &nText);
    if (rcText != 0) {
        ibak_grundLeeren(&s_grund);
        s_grund.nGrund = IBAK_GRUND_SCHREIBFEHLER;
        s_grund.bUebrig = s_uebrig.bDa;
        return rcText;
    }

    /* What stands in the place decides, anew at every write: a place freed
    ** since takes the backup again. */
    IBAK_PLATZ platz;
    FILE *f;
    struct stat st;
    ibak_platzOeffnen(&platz, &f, &st);
    IBAK_GRUND grund;
    ibak_grundLeeren(&grund);
    int bUebrigHier = 0;
    if (platz.nArt == IBAK_PLATZ_LEER) {
        /* A left-over removed by someone is nothing to keep any more. */
        memset(&s_uebrig, 0, sizeof s_uebrig);
        s_bUebrigFrei = 0;
    } else if (platz.nArt == IBAK_PLATZ_UNLESBAR) {
        grund.nGrund = IBAK_GRUND_UNLESBAR;
        grund.nFehler = platz.nFehler;
        grund.umfang = platz.umfang;
    } else if (!ibak_istEigene(f, &st)) {
        bUebrigHier = s_uebrig.bDa && st.st_dev == s_uebrig.nGeraet && st.st_ino == s_uebrig.nInode;
        grund.uidEigner = st.st_uid;
        if (bUebrigHier && !s_bUebrigFrei)
            grund.nGrund = IBAK_GRUND_UEBRIG;
        else if (!bUebrigHier)
            grund.nGrund = IBAK_GRUND_FREMD;
    }
    if (f != NULL)
        fclose(f);
    if (grund.nGrund != IBAK_GRUND_KEINER) {
        free(zText);
        s_grund = grund;
        return 1;
    }

    const int rc = ibak_backupSchreiben(zText, nText);
    const int nFehler = errno;
    free(zText);
    ibak_grundLeeren(&s_grund);
    if (rc != 0) {
        /* A left-over let go stays noted until its replacement is on the
        ** disk: it is there as it was. */
        s_grund.nGrund = IBAK_GRUND_SCHREIBFEHLER;
        s_grund.nFehler = nFehler;
        s_grund.bUebrig = bUebrigHier;
        return 1;
    }
    s_grund.bErsetzt = bUebrigHier;
    memset(&s_uebrig, 0, sizeof s_uebrig);
    s_bUebrigFrei = 0;
    return 0;
}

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
        if (ibak_darf())
            ibak_eigeneEntfernen();
        ibak_vergessen();
        /* Let go after the removal: a window taking the backup over
        ** meanwhile finds none to take for a left-over. */
        ibak_positionSchliessen();
        if (CLC_BACKUP_DAT[0] != '\0')
            (void)DateiEntfernen(CLC_BACKUP_DAT);
        if (CMP_DAT[0] != '\0')
            (void)DateiEntfernen(CMP_DAT);
    } else {
        ibak_sperreLoesen();
    }
    return 0;
}
