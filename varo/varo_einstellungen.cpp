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
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

/* The private folder's name: the marker, the process id, mkdtemp's six. */
static const char ORDNER_MARKE[] = "varo-einstellungen.";
/* The private copy inside it. */
static const char KOPIE_NAME[] = "einstellungen.ini";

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
** VARO_TMP_ERSATZ. Never an empty name, never the root of the file system:
** a folder made there would be nobody's. */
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

/* Removes every entry of the open folder fdOrdner that is no folder; false
** when something stays (a folder in it, or a removal refused). */
static bool ordnerLeeren(int fdOrdner)
{
    const int fd = fcntl(fdOrdner, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return false;
    DIR *d = fdopendir(fd);
    if (d == nullptr) {
        close(fd);
        return false;
    }
    rewinddir(d);
    bool bLeer = true;
    for (struct dirent *e; (e = readdir(d)) != nullptr;) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat st;
        if (fstatat(fdOrdner, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)
            || unlinkat(fdOrdner, e->d_name, 0) != 0)
            bLeer = false;
    }
    closedir(d);
    return bLeer;
}

bool VaroEinstellungsDatei::ordnerVersuchen(const QByteArray &basis)
{
    QByteArray muster = basis;
    if (!muster.endsWith('/'))
        muster += '/';
    muster += ORDNER_MARKE + QByteArray::number((qlonglong)getpid()) + ".XXXXXX";
    int nFehler = 0;
    if (QDir::cleanPath(QString::fromLocal8Bit(basis)) == QLatin1String("/"))
        nFehler = EACCES;
    else if (mkdtemp(muster.data()) == nullptr)
        nFehler = errno;
    if (nFehler == 0) {
        m_ordner = muster;
        m_fdOrdner = open(m_ordner.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fdOrdner < 0)
            nFehler = errno;
        /* The lock tells a later start that this folder is in use; where
        ** the file system grants none, the process id alone tells it. */
        else
            (void)flock(m_fdOrdner, LOCK_EX | LOCK_NB);
    }
    if (nFehler == 0 && m_bDa) {
        const int fd = openat(m_fdOrdner, KOPIE_NAME, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            nFehler = errno;
        } else {
            if (!allesSchreiben(fd, m_alt.constData(), (size_t)m_alt.size()))
                nFehler = errno;
            if (close(fd) != 0 && nFehler == 0)
                nFehler = errno;
        }
    }
    if (nFehler == 0) {
        m_kopie = QString::fromLocal8Bit(m_ordner) + QLatin1Char('/') + QLatin1String(KOPIE_NAME);
        return true;
    }
    ordnerEntfernen();
    m_tmpFehler << QDir::toNativeSeparators(QString::fromLocal8Bit(basis)) + QStringLiteral(" (")
                       + VaroDateiGrund(nFehler) + QLatin1Char(')');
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
    if (m_fdOrdner >= 0) {
        if (ordnerLeeren(m_fdOrdner))
            (void)rmdir(m_ordner.constData());
        close(m_fdOrdner);
    } else if (!m_ordner.isEmpty()) {
        (void)rmdir(m_ordner.constData());
    }
    m_fdOrdner = -1;
    m_ordner.clear();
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
    const int fd = openat(m_fdOrdner, KOPIE_NAME, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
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

/* Removes the dead private folders in the folder zBasis; the count. */
static int resteInOrdner(const char *zBasis)
{
    const int fdBasis = open(zBasis, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdBasis < 0)
        return 0;
    const int fdListe = fcntl(fdBasis, F_DUPFD_CLOEXEC, 0);
    DIR *d = fdListe >= 0 ? fdopendir(fdListe) : nullptr;
    if (d == nullptr) {
        if (fdListe >= 0)
            close(fdListe);
        close(fdBasis);
        return 0;
    }
    const uid_t uidIch = geteuid();
    int nEntfernt = 0;
    for (struct dirent *e; (e = readdir(d)) != nullptr;) {
        const pid_t pid = ordnerProzess(e->d_name);
        if (pid == 0 || pid == getpid())
            continue;
        struct stat st;
        if (fstatat(fdBasis, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)
            || st.st_uid != uidIch)
            continue;
        /* A live process, whoever's, keeps its folder. */
        if (kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        const int fd = openat(fdBasis, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat so;
        /* The lock of a window living elsewhere (another process-id space
        ** sharing the folder) keeps it too. */
        const bool bFrei = fstat(fd, &so) == 0 && so.st_dev == st.st_dev && so.st_ino == st.st_ino
                           && so.st_uid == uidIch
                           && (flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK);
        if (bFrei && ordnerLeeren(fd) && unlinkat(fdBasis, e->d_name, AT_REMOVEDIR) == 0)
            nEntfernt++;
        close(fd);
    }
    closedir(d);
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
