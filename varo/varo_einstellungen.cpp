/* varo_einstellungen.cpp -- settings files read and replaced whole through
** the file helpers; Qt's settings class sees only a private copy.
*/
#include "varo_einstellungen.h"

#include "datei_ersetzen.h"

#include <QFile>
#include <cerrno>
#include <cstdio>

bool VaroStromLesen(FILE *f, QByteArray *pBytes)
{
    char aPuffer[8192];
    size_t n;
    while ((n = std::fread(aPuffer, 1, sizeof aPuffer, f)) > 0)
        pBytes->append(aPuffer, (int)n);
    if (std::ferror(f)) {
        if (errno == 0)
            errno = EIO;
        return false;
    }
    return true;
}

VaroEinstellungsDatei::VaroEinstellungsDatei(const char *zDatei)
    : m_name(zDatei ? zDatei : "")
{
    errno = 0;
    FILE *f = DateiLesenOeffnen(m_name.constData());
    if (f != nullptr) {
        errno = 0;
        if (VaroStromLesen(f, &m_alt))
            m_bDa = true;
        else
            m_nLesefehler = errno;
        std::fclose(f);
    } else if (errno != ENOENT) {
        m_nLesefehler = errno != 0 ? errno : EINVAL;
    }
    if (!m_bDa)
        m_alt.clear();

    if (!m_ordner.isValid()) {
        if (m_nLesefehler == 0)
            m_nLesefehler = EIO;
        return;
    }
    m_kopie = m_ordner.filePath(QStringLiteral("einstellungen.ini"));
    if (m_bDa) {
        QFile kopie(m_kopie);
        if (!kopie.open(QIODevice::WriteOnly) || kopie.write(m_alt) != m_alt.size() || !kopie.flush()) {
            /* Settings read from half a copy would be written back as the
            ** whole file. */
            m_bDa = false;
            m_nLesefehler = EIO;
            kopie.close();
            QFile::remove(m_kopie);
        }
    }
    m_pSettings.reset(new QSettings(m_kopie, QSettings::IniFormat));
}

int VaroEinstellungsDatei::schreiben()
{
    if (m_nLesefehler != 0 || !m_pSettings) {
        errno = m_nLesefehler != 0 ? m_nLesefehler : EIO;
        return 1;
    }
    m_pSettings->sync();
    if (m_pSettings->status() != QSettings::NoError) {
        errno = EIO;
        return 1;
    }
    QByteArray neu;
    QFile kopie(m_kopie);
    if (kopie.exists()) {
        if (!kopie.open(QIODevice::ReadOnly)) {
            errno = EIO;
            return 1;
        }
        neu = kopie.readAll();
        if (kopie.error() != QFileDevice::NoError) {
            errno = EIO;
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
