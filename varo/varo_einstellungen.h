/* varo_einstellungen.h -- a settings file of the window (the position's
** window settings, the user's font settings) read and replaced whole through
** the file helpers, in the ini format of Qt's settings class.
**
** The settings class works on a private copy in a private temporary folder
** and never opens the file itself: it would follow any link and wait on a
** lock file that another user left beside the file.
*/
#ifndef VARO_EINSTELLUNGEN_H
#define VARO_EINSTELLUNGEN_H

#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

/* Appends the rest of the open stream f to *pBytes. Returns true when read
** to its end; false on a read error, with errno set (EIO where the stream
** gives none). The stream stays open. */
bool VaroStromLesen(FILE *f, QByteArray *pBytes);

class VaroEinstellungsDatei
{
public:
    /* Reads the file zDatei whole (DateiLesenOeffnen: a regular file, links
    ** only by the helpers' rule) and puts its bytes into the private copy;
    ** a missing file gives empty settings. */
    explicit VaroEinstellungsDatei(const char *zDatei);

    /* The settings, read from the private copy and set there. Null when no
    ** private folder could be made (lesefehler() then says why). */
    QSettings *settings() { return m_pSettings.get(); }

    /* True when the file was there and read. */
    bool gelesen() const { return m_bDa; }

    /* 0 when the file was read or is missing, else the reason (an error
    ** number) why it was not read. */
    int lesefehler() const { return m_nLesefehler; }

    /* Replaces the file with the settings as they now stand: the settings
    ** class writes its private copy, and those bytes replace the file in one
    ** rename (NeueDateiOeffnen), keeping its mode, group, attributes and
    ** links. A file whose bytes would not change is not written. Returns 0
    ** when written or unchanged, 2 when written but not confirmed on the
    ** disk, 1 when not written, with the reason in errno: a file that is
    ** there but was not read is not replaced by settings that lack its
    ** lines (its read error), the private copy could not be written (EIO),
    ** or the helpers' reason. */
    int schreiben();

private:
    QByteArray m_name;          /* the file, as the system names it */
    QTemporaryDir m_ordner;     /* the private folder of the copy */
    QString m_kopie;            /* the private copy's path */
    QByteArray m_alt;           /* the bytes read */
    bool m_bDa = false;         /* the file was there and read */
    int m_nLesefehler = 0;
    std::unique_ptr<QSettings> m_pSettings;
};

#endif
