/* iqcss.cpp -- assembling style sheets and expanding their macros.
**
** Names are replaced from the last in sorted order to the first: a longer
** name sorts after every name that begins it, so "$farbe2" is replaced
** before "$farbe" could eat its prefix.
*/
#include "iqcss.h"

#include "datei_ersetzen.h"
#include "datei_lesen.h"

#include <QFile>
#include <QMap>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

/* Appends the file's bytes, as Latin-1 up to the first zero byte, without
** carriage returns (as a text read of the file gives it). Returns 0 when the file is there but is refused, with the
** reason in errno: no regular file (EINVAL; a pipe or a device could block
** for ever), another user's link (DATEI_FREMDER_LINK) or a file beyond
** DATEI_GRENZE_KLEIN (EFBIG, its sizes in *pUmfang). Else 1, also for a
** file that is missing or cannot be read. */
static int anhaengen(QString &text, const QString &pfad, DATEI_UMFANG *pUmfang)
{
    /* Opened without waiting for a writer, and by the rules every file of
    ** the program is read by; a giant file is refused before it is read. */
    FILE *f = DateiLesenBegrenzt(QFile::encodeName(pfad).constData(), DATEI_GRENZE_KLEIN, pUmfang);
    if (f == nullptr)
        return errno == EINVAL || errno == DATEI_FREMDER_LINK || errno == EFBIG ? 0 : 1;
    char *zDaten = nullptr;
    size_t nDaten = 0;
    const int rc = DateiGanzLesen(f, DATEI_GRENZE_KLEIN, &zDaten, &nDaten, pUmfang);
    const int nFehler = errno;
    fclose(f);
    if (rc != 0) {
        errno = nFehler;
        return nFehler == EFBIG ? 0 : 1;
    }
    /* Up to the first zero byte, which ends the block. */
    QByteArray daten(zDaten);
    free(zDaten);
    daten.replace(QByteArray("\r"), QByteArray());
    text += QString::fromLatin1(daten);
    return 1;
}

/* Position of the first character from i on that is no space. */
static int ohneBlanks(const QString &text, int i)
{
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        i++;
    return i;
}

/* Collects "$name" -> value; the first definition of a name wins. */
static QMap<QString, QString> definitionen(const QString &text)
{
    QMap<QString, QString> defs;
    int iAt = -1, iGleich = -1, iStern = -1;
    for (int i = 0; i < text.size(); i++) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('@')) {
            iAt = i;
            iGleich = -1;
            iStern = -1;
        } else if (c == QLatin1Char('=')) {
            iGleich = i;
        } else if (c == QLatin1Char('*')) {
            iStern = i;
        }
        if (iAt < 0 || iGleich < 0 || iStern < 0)
            continue;

        int iName = ohneBlanks(text, iAt + 1);
        int iEnde = iName;
        while (iEnde < text.size() && iEnde != iGleich && text.at(iEnde) != QLatin1Char(' '))
            iEnde++;
        const QString name = QStringLiteral("$") + text.mid(iName, iEnde - iName);

        QString wert;
        if (iStern > iGleich) {
            const int iWert = ohneBlanks(text, iGleich + 1);
            int iWertEnde = iStern;
            while (iWertEnde > iWert && text.at(iWertEnde - 1) == QLatin1Char(' '))
                iWertEnde--;
            if (iWertEnde > iWert)
                wert = text.mid(iWert, iWertEnde - iWert);
        }
        if (!defs.contains(name))
            defs.insert(name, wert);
        iAt = -1;
    }
    return defs;
}

IQcss::IQcss(QString folder, QString file)
    : QObject(nullptr),
      m_folder(folder),
      m_file(file)
{
}

void IQcss::getMyStyleSheet(bool common)
{
    m_styleSheet.clear();
    m_abgewiesen.clear();
    m_abgewiesenGrund.clear();
    m_abgewiesenUmfang.clear();
    QString text;
    QStringList pfade;
    if (common)
        pfade << m_folder + QStringLiteral("/zeze.css");
    pfade << m_folder + QStringLiteral("/") + m_file;
    for (const QString &pfad : pfade) {
        DATEI_UMFANG umfang = {0, 0, 0};
        if (!anhaengen(text, pfad, &umfang)) {
            m_abgewiesen << pfad;
            m_abgewiesenGrund << errno;
            m_abgewiesenUmfang << umfang;
        }
    }

    const QMap<QString, QString> defs = definitionen(text);
    for (auto it = defs.constEnd(); it != defs.constBegin();) {
        --it;
        text.replace(it.key(), it.value(), Qt::CaseSensitive);
    }
    m_styleSheet = text;
}

QString IQcss::styleSheet() const
{
    return m_styleSheet;
}

QStringList IQcss::abgewiesen() const
{
    return m_abgewiesen;
}

int IQcss::abgewiesenGrund(const QString &pfad) const
{
    const int i = m_abgewiesen.indexOf(pfad);
    return i >= 0 ? m_abgewiesenGrund.at(i) : 0;
}

DATEI_UMFANG IQcss::abgewiesenUmfang(const QString &pfad) const
{
    const int i = m_abgewiesen.indexOf(pfad);
    const DATEI_UMFANG leer = {0, 0, 0};
    return i >= 0 && m_abgewiesenGrund.at(i) == EFBIG ? m_abgewiesenUmfang.at(i) : leer;
}
