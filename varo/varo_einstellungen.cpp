/* varo_einstellungen.cpp -- settings files read and replaced whole through
** the file helpers; Qt's settings class sees only a private copy in a
** private folder that no one else can write.
*/
#include "varo_einstellungen.h"

#include "datei_ersetzen.h"
#include "datei_lesen.h"
#include "iqstring.h"
#include "varo_dateigrund.h"
#include "varo_ui_global.h"

#include <QDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

/* The private folder's name: the marker, the process id, six letters or
** digits. */
static const char ORDNER_MARKE[] = "varo-einstellungen.";
/* The private copy inside it: the marker, the folder's six, the ending. The
** settings class keeps every file it parsed by its path, and the path of
** the copy names the folder by its descriptor, whose number a later object
** may get again: the six make the path one no other object has. */
static const char KOPIE_MARKE[] = "einstellungen.";
static const char KOPIE_ENDE[] = ".ini";


bool VaroStromLesen(FILE *f, long long nGrenze, QByteArray *pBytes, DATEI_UMFANG *pUmfang)
{
    char *zDaten = nullptr;
    size_t nDaten = 0;
    if (DateiGanzLesen(f, nGrenze, &zDaten, &nDaten, pUmfang) != 0)
        return false;
    pBytes->append(zDaten, (int)nDaten);
    std::free(zDaten);
    return true;
}

/* The temporary folders to try, in order: $TMPDIR where it is set, then
** VARO_TMP_ERSATZ. Never an empty name: that would be the working folder. */
static QList<QByteArray> tmpOrdner()
{
    QList<QByteArray> liste;
    const char *zTmp = std::getenv("TMPDIR");
    if (zTmp != nullptr && zTmp[0] != '\0')
        liste << QByteArray(zTmp);
    if (VARO_TMP_ERSATZ != nullptr && VARO_TMP_ERSATZ[0] != '\0' && !liste.contains(QByteArray(VARO_TMP_ERSATZ)))
        liste << QByteArray(VARO_TMP_ERSATZ);
    return liste;
}

/* Opens the temporary folder zBasis by the file helpers' rule and checks
** that no one but the runner (and root) may swap what the runner makes in
** it. Returns the descriptor, or -1 with the reason: the system's in
** *pnFehler, or a text of its own in *pGrund (*pnFehler then EPERM). */
static int basisOeffnen(const char *zBasis, int *pnFehler, QString *pGrund)
{
    const int fd = DateiOrdnerOeffnen(zBasis);
    if (fd < 0) {
        *pnFehler = errno;
        return -1;
    }
    struct stat st, sw;
    if (fstat(fd, &st) != 0) {
        *pnFehler = errno;
        close(fd);
        return -1;
    }
    const uid_t uidIch = geteuid();
    /* A folder made at the root would be nobody's to clear. */
    if (stat("/", &sw) == 0 && sw.st_dev == st.st_dev && sw.st_ino == st.st_ino)
        *pGrund = QStringLiteral("die Wurzel des Dateisystems nimmt keinen privaten Ordner auf");
    /* The owner of a folder may rename what lies in it, sticky or not. */
    else if (st.st_uid != uidIch && st.st_uid != 0)
        *pGrund = QStringLiteral("der Ordner geh\u00F6rt einem anderen Benutzer");
    /* Whoever may write a folder that is not sticky may rename the private
    ** folder and put a link in its place. An ACL entry that grants writing
    ** shows in the group bits, which are then its mask. */
    else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (st.st_mode & S_ISVTX) == 0)
        *pGrund = QStringLiteral("andere Benutzer d\u00FCrfen darin schreiben, und er hat kein Sticky-Bit");
    if (!pGrund->isEmpty()) {
        *pnFehler = EPERM;
        close(fd);
        return -1;
    }
    return fd;
}

/* Six letters or digits, at random, into z (seven bytes with the end). */
static void zufallsSechs(char *z)
{
    static const char ZEICHEN[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static unsigned s_nZaehler = 0;
    unsigned char a[6];
    if (getrandom(a, sizeof a, GRND_NONBLOCK) != (ssize_t)sizeof a) {
        /* No random source: the clock and a counter still differ from
        ** one call to the next. */
        struct timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        unsigned long long x = (unsigned long long)ts.tv_nsec * 2654435761ULL ^ (unsigned long long)getpid() << 20
                               ^ ++s_nZaehler;
        for (unsigned char &c : a) {
            c = (unsigned char)x;
            x = x * 6364136223846793005ULL + 1442695040888963407ULL;
            c ^= (unsigned char)(x >> 33);
        }
    }
    for (int i = 0; i < 6; i++)
        z[i] = ZEICHEN[a[i] % (sizeof ZEICHEN - 1)];
    z[6] = '\0';
}

/* Writes all n bytes of z to fd; false with errno on failure. */
static bool allesSchreiben(int fd, const char *z, size_t n)
{
    while (n > 0) {
        const ssize_t k = write(fd, z, n);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0) {
            if (k == 0)
                errno = EIO;
            return false;
        }
        z += k;
        n -= (size_t)k;
    }
    return true;
}

/* The names in the open folder fdOrdner, "." and ".." left out; false when
** it cannot be listed. */
static bool ordnerListe(int fdOrdner, QList<QByteArray> *pNamen)
{
    const int fd = fcntl(fdOrdner, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return false;
    DIR *d = fdopendir(fd);
    if (d == nullptr) {
        close(fd);
        return false;
    }
    /* The copy shares its position with fdOrdner. */
    rewinddir(d);
    errno = 0;
    for (struct dirent *e; (e = readdir(d)) != nullptr; errno = 0)
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            *pNamen << QByteArray(e->d_name);
    const bool bGanz = errno == 0;
    closedir(d);
    return bGanz;
}

/* Empties the open private folder fdOrdner, only when it holds nothing but
** the runner's own files and links: everything is looked at first and
** removed only then, so that a folder holding more (a folder, another
** user's file, a pipe) is left whole. True when it is empty. */
static bool ordnerLeeren(int fdOrdner)
{
    QList<QByteArray> namen;
    if (!ordnerListe(fdOrdner, &namen))
        return false;
    const uid_t uidIch = geteuid();
    for (const QByteArray &name : namen) {
        struct stat st;
        if (fstatat(fdOrdner, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
            || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) || st.st_uid != uidIch)
            return false;
    }
    bool bLeer = true;
    for (const QByteArray &name : namen)
        if (unlinkat(fdOrdner, name.constData(), 0) != 0 && errno != ENOENT)
            bLeer = false;
    return bLeer;
}

/* 1 when the name zName in the open folder fdBasis still names the folder
** open as fd. */
static bool nochDerOrdner(int fdBasis, const char *zName, int fd)
{
    struct stat sn, so;
    return fstatat(fdBasis, zName, &sn, AT_SYMLINK_NOFOLLOW) == 0 && fstat(fd, &so) == 0
           && S_ISDIR(sn.st_mode) && sn.st_dev == so.st_dev && sn.st_ino == so.st_ino;
}

bool VaroEinstellungsDatei::ordnerVersuchen(const QByteArray &basis)
{
    int nFehler = 0;
    QString grundText;
    m_fdBasis = basisOeffnen(basis.constData(), &nFehler, &grundText);
    char zSechs[7] = "";
    bool bGetauscht = false;
    if (m_fdBasis >= 0) {
        /* A new folder of the runner's only, under a name no one has. */
        const QByteArray stamm = ORDNER_MARKE + QByteArray::number((qlonglong)getpid()) + '.';
        nFehler = EEXIST;
        for (int i = 0; i < 100 && nFehler == EEXIST; i++) {
            zufallsSechs(zSechs);
            m_ordnerName = stamm + QByteArray(zSechs);
            nFehler = mkdirat(m_fdBasis, m_ordnerName.constData(), 0700) == 0 ? 0 : errno;
        }
        if (nFehler != 0)
            m_ordnerName.clear();
    }
    if (nFehler == 0) {
        m_ordner = basis;
        if (!m_ordner.endsWith('/'))
            m_ordner += '/';
        m_ordner += m_ordnerName;
        DateiSchritt(VARO_EINSTELLUNGEN_ANGELEGT);
        m_fdOrdner = openat(m_fdBasis, m_ordnerName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fdOrdner < 0) {
            nFehler = errno;
            bGetauscht = nFehler == ELOOP || nFehler == ENOTDIR;
            /* A folder that was made but cannot be opened (a umask that
            ** took the owner's right to read it) goes by its name: nobody
            ** else may rename in the temporary folder, and only an empty
            ** folder is removed that way. */
            if (!bGetauscht)
                (void)unlinkat(m_fdBasis, m_ordnerName.constData(), AT_REMOVEDIR);
        }
    }
    if (nFehler == 0) {
        DateiSchritt(VARO_EINSTELLUNGEN_GEOEFFNET);
        /* What was opened must be the folder just made: the runner's, a
        ** folder, empty, and locked by no one else. The lock tells a later
        ** start that this folder is in use; where the file system grants
        ** none, the process id alone tells it. */
        struct stat so;
        QList<QByteArray> namen;
        if (fstat(m_fdOrdner, &so) != 0 || !S_ISDIR(so.st_mode) || so.st_uid != geteuid()
            || !ordnerListe(m_fdOrdner, &namen) || !namen.isEmpty()
            || (flock(m_fdOrdner, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)) {
            nFehler = ESTALE;
            bGetauscht = true;
        } else {
            /* A umask or an ACL may have taken rights from the owner; the
            ** set-group-ID bit that a folder inherits gives no one any, nor
            ** does the sticky bit. The owner's rights are needed to use it,
            ** and no one else's may be left. */
            if ((so.st_mode & 0777) != 0700)
                (void)fchmod(m_fdOrdner, 0700);
            DateiSchritt(VARO_EINSTELLUNGEN_GERICHTET);
            if (fstat(m_fdOrdner, &so) != 0) {
                nFehler = errno;
            } else if ((so.st_mode & 0777) != 0700) {
                nFehler = EPERM;
                grundText = QStringLiteral("der private Ordner %1 hat die Rechte 0%2 statt 0700")
                                .arg(QDir::toNativeSeparators(QString::fromLocal8Bit(m_ordner)),
                                     QString::number(so.st_mode & 0777, 8).rightJustified(3, QLatin1Char('0')));
            }
        }
    }
    if (bGetauscht)
        grundText = QStringLiteral("der private Ordner %1 wurde ausgetauscht")
                        .arg(QDir::toNativeSeparators(QString::fromLocal8Bit(m_ordner)));
    if (nFehler == 0) {
        /* The settings class is given the folder by its descriptor: every
        ** access it makes, its lock file and its save's temporary file
        ** included, is resolved in the folder that was checked, whatever
        ** happens to the folder's name. Where the system cannot reach a
        ** folder that way, no copy is made. */
        char zFd[64];
        std::snprintf(zFd, sizeof zFd, "/proc/self/fd/%d", m_fdOrdner);
        struct stat sp, so;
        if (stat(zFd, &sp) != 0 || fstat(m_fdOrdner, &so) != 0 || sp.st_dev != so.st_dev || sp.st_ino != so.st_ino) {
            nFehler = ENOENT;
            grundText = QStringLiteral("/proc/self/fd ist nicht verf\u00FCgbar");
        } else {
            m_kopieName = QByteArray(KOPIE_MARKE) + QByteArray(zSechs) + KOPIE_ENDE;
            m_kopie = QString::fromLocal8Bit(zFd) + QLatin1Char('/') + QString::fromLatin1(m_kopieName);
        }
    }
    if (nFehler == 0 && m_bDa) {
        const int fd = openat(m_fdOrdner, m_kopieName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0600);
        if (fd < 0) {
            nFehler = errno;
        } else {
            /* The settings class refuses to replace a copy it may not write,
            ** as a umask may have made it; where the mode cannot be set,
            ** its save tells. */
            (void)fchmod(fd, 0600);
            if (!allesSchreiben(fd, m_alt.constData(), (size_t)m_alt.size()))
                nFehler = errno;
            if (close(fd) != 0 && nFehler == 0)
                nFehler = errno;
        }
    }
    if (nFehler == 0)
        return true;
    /* A folder that is not the one made is none of this object's to empty. */
    if (bGetauscht && m_fdOrdner >= 0) {
        close(m_fdOrdner);
        m_fdOrdner = -1;
    }
    ordnerEntfernen();
    m_tmpFehler << QDir::toNativeSeparators(QString::fromLocal8Bit(basis)) + QStringLiteral(" (")
                       + (grundText.isEmpty() ? VaroDateiGrund(nFehler) : grundText) + QLatin1Char(')');
    errno = nFehler;
    return false;
}

bool VaroEinstellungsDatei::ordnerAnlegen()
{
    for (const QByteArray &basis : tmpOrdner())
        if (ordnerVersuchen(basis))
            return true;
    return false;
}

void VaroEinstellungsDatei::ordnerEntfernen()
{
    /* Only the folder open as m_fdOrdner is emptied and removed, and only
    ** while its name still names it. */
    if (m_fdOrdner >= 0) {
        if (ordnerLeeren(m_fdOrdner) && nochDerOrdner(m_fdBasis, m_ordnerName.constData(), m_fdOrdner))
            (void)unlinkat(m_fdBasis, m_ordnerName.constData(), AT_REMOVEDIR);
        close(m_fdOrdner);
    }
    if (m_fdBasis >= 0)
        close(m_fdBasis);
    m_fdOrdner = -1;
    m_fdBasis = -1;
    m_ordner.clear();
    m_ordnerName.clear();
    m_kopieName.clear();
    m_kopie.clear();
}

VaroEinstellungsDatei::VaroEinstellungsDatei(const char *zDatei)
    : m_name(zDatei ? zDatei : "")
{
    errno = 0;
    FILE *f = DateiLesenBegrenzt(m_name.constData(), DATEI_GRENZE_KLEIN, &m_umfang);
    if (f != nullptr) {
        errno = 0;
        if (VaroStromLesen(f, DATEI_GRENZE_KLEIN, &m_alt, &m_umfang))
            m_bDa = true;
        else
            m_nLesefehler = errno != 0 ? errno : EIO;
        std::fclose(f);
    } else if (errno != ENOENT) {
        m_nLesefehler = errno != 0 ? errno : EINVAL;
    }
    if (!m_bDa)
        m_alt.clear();

    if (!ordnerAnlegen()) {
        /* Settings read from half a copy would be written back as the
        ** whole file: without a copy there are none. */
        m_bDa = false;
        if (m_nLesefehler == 0) {
            m_nLesefehler = errno != 0 ? errno : EIO;
            m_bTmpSchuld = true;
        }
        return;
    }
    m_pSettings.reset(new QSettings(m_kopie, QSettings::IniFormat));
}

VaroEinstellungsDatei::~VaroEinstellungsDatei()
{
    /* The settings class may still write its copy when it goes. */
    m_pSettings.reset();
    ordnerEntfernen();
}

QString VaroEinstellungsDatei::grund(int nFehler) const
{
    if (m_bTmpSchuld) {
        const QString ordner = m_tmpFehler.join(QStringLiteral(", "));
        return m_tmpFehler.size() > 1
                   ? QStringLiteral("keiner der tempor\u00E4ren Ordner nimmt die Arbeitskopie auf: ") + ordner
                   : QStringLiteral("der tempor\u00E4re Ordner nimmt die Arbeitskopie nicht auf: ") + ordner;
    }
    if (nFehler == EFBIG && m_umfang.nGroesse > m_umfang.nGrenze) {
        char zText[96];
        return convert_const_char_2_QString(DateiZuGrossText(&m_umfang, zText, sizeof zText));
    }
    return VaroDateiGrund(nFehler);
}

int VaroEinstellungsDatei::schreiben()
{
    if (m_nLesefehler != 0 || !m_pSettings) {
        errno = m_nLesefehler != 0 ? m_nLesefehler : EIO;
        return 1;
    }
    m_pSettings->sync();
    if (m_pSettings->status() != QSettings::NoError) {
        m_tmpFehler << QDir::toNativeSeparators(QString::fromLocal8Bit(m_ordner));
        m_bTmpSchuld = true;
        errno = EIO;
        return 1;
    }
    QByteArray neu;
    const int fd = openat(m_fdOrdner, m_kopieName.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        FILE *f = fdopen(fd, "r");
        const bool bGelesen = f != nullptr && VaroStromLesen(f, DATEI_GRENZE_KLEIN, &neu);
        const int nFehler = errno;
        if (f != nullptr)
            std::fclose(f);
        else
            close(fd);
        if (!bGelesen) {
            m_tmpFehler << QDir::toNativeSeparators(QString::fromLocal8Bit(m_ordner)) + QStringLiteral(" (")
                               + VaroDateiGrund(nFehler) + QLatin1Char(')');
            m_bTmpSchuld = true;
            errno = nFehler;
            return 1;
        }
    } else if (!m_bDa) {
        /* Nothing was set: no file to make. */
        return 0;
    }
    if (m_bDa && neu == m_alt)
        return 0;

    NEUE_DATEI datei;
    FILE *f = NeueDateiOeffnen(&datei, m_name.constData());
    if (f == nullptr)
        return 1;
    errno = 0;
    const bool bGeschrieben = std::fwrite(neu.constData(), 1, (size_t)neu.size(), f) == (size_t)neu.size();
    NEUE_DATEI_ERGEBNIS erg;
    if (!NeueDateiBeenden(&datei, bGeschrieben || std::ferror(f), &erg)) {
        if (!bGeschrieben && errno == 0)
            errno = EIO;
        return 1;
    }
    /* What the file now holds, for a second write of the same object. */
    m_alt = neu;
    m_bDa = true;
    return erg.bUnbestaetigt ? 2 : 0;
}

/* ==================== Left-overs of killed windows ==================== */

/* The process id in a private folder's name, or 0 when the name is not of
** the form ORDNER_MARKE, digits, '.', six letters or digits. */
static pid_t ordnerProzess(const char *zName)
{
    const size_t nMarke = sizeof ORDNER_MARKE - 1;
    if (std::strncmp(zName, ORDNER_MARKE, nMarke) != 0)
        return 0;
    const char *p = zName + nMarke;
    long long n = 0;
    const char *zZiffern = p;
    while (*p >= '0' && *p <= '9' && n < 100000000LL)
        n = n * 10 + (*p++ - '0');
    if (p == zZiffern || *p != '.' || n <= 0)
        return 0;
    p++;
    for (int i = 0; i < 6; i++, p++)
        if (!((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')))
            return 0;
    return *p == '\0' ? (pid_t)n : 0;
}

/* Removes the dead private folders in the temporary folder zBasis; the
** count. Only a temporary folder that could take a private folder is looked
** at, opened as it is then. */
static int resteInOrdner(const char *zBasis)
{
    int nFehler = 0;
    QString grund;
    const int fdBasis = basisOeffnen(zBasis, &nFehler, &grund);
    if (fdBasis < 0)
        return 0;
    QList<QByteArray> namen;
    (void)ordnerListe(fdBasis, &namen);
    const uid_t uidIch = geteuid();
    int nEntfernt = 0;
    for (const QByteArray &name : namen) {
        const pid_t pid = ordnerProzess(name.constData());
        if (pid == 0 || pid == getpid())
            continue;
        struct stat st;
        if (fstatat(fdBasis, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)
            || st.st_uid != uidIch)
            continue;
        /* A live process, whoever's, keeps its folder. */
        if (kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        const int fd = openat(fdBasis, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat so;
        /* The lock of a window living elsewhere (another process-id space
        ** sharing the folder) keeps it too; a folder others may write is
        ** none that this program made. */
        const bool bFrei = fstat(fd, &so) == 0 && so.st_dev == st.st_dev && so.st_ino == st.st_ino
                           && so.st_uid == uidIch && (so.st_mode & (S_IWGRP | S_IWOTH)) == 0
                           && (flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK);
        if (bFrei && ordnerLeeren(fd) && nochDerOrdner(fdBasis, name.constData(), fd)
            && unlinkat(fdBasis, name.constData(), AT_REMOVEDIR) == 0)
            nEntfernt++;
        close(fd);
    }
    close(fdBasis);
    return nEntfernt;
}

int VaroEinstellungsResteEntfernen(void)
{
    int n = 0;
    for (const QByteArray &basis : tmpOrdner())
        n += resteInOrdner(basis.constData());
    return n;
}
