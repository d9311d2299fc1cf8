/* varo_einstellungen.h -- a settings file of the window (the position's
** window settings, the user's font settings) read and replaced whole through
** the file helpers, in the ini format of Qt's settings class.
**
** The settings class works on a private copy in a private temporary folder
** and never opens the file itself: it would follow any link and wait on a
** lock file that another user left beside the file. The private folder is
** named "varo-einstellungen.<pid>.XXXXXX" and locked while it is used, so
** that a later start can tell the folder of a killed window from a live one.
** It is made in a temporary folder that no one else may swap it in, held
** open, and reached only through its descriptor: the settings class gets
** the copy as "/proc/self/fd/<n>/einstellungen.XXXXXX.ini".
*/
#ifndef VARO_EINSTELLUNGEN_H
#define VARO_EINSTELLUNGEN_H

#include "datei_lesen.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <memory>

/* Appends the rest of the open stream f to *pBytes, at most nGrenze bytes.
** Returns true when read to its end; false with errno set: EFBIG for a
** stream beyond nGrenze (the sizes in *pUmfang, which may be null), the
** system's reason or EIO for a read error. The stream stays open. */
bool VaroStromLesen(FILE *f, long long nGrenze, QByteArray *pBytes, DATEI_UMFANG *pUmfang = nullptr);

/* Removes the private folders that killed windows left in the temporary
** folders ($TMPDIR and VARO_TMP_ERSATZ, each where it could take a private
** folder): only folders named as this program names them, owned by this
** user and writable by him alone, whose process is gone and which nobody
** locks, and only when they hold nothing but his own files and links (a
** folder holding more is left whole). Returns the number of folders
** removed. */
int VaroEinstellungsResteEntfernen(void);

/* The steps of making the private folder, handed to the test seam
** DATEI_SCHRITT_FKT (datei_ersetzen.h) right after each, so that a test can
** swap the folder there without a race. */
enum {
    VARO_EINSTELLUNGEN_ANGELEGT = 40,  /* the folder is made, not yet opened */
    VARO_EINSTELLUNGEN_GEOEFFNET,      /* it is opened, not yet checked */
    VARO_EINSTELLUNGEN_GERICHTET       /* it is checked and given its mode, the mode not yet checked again */
};

class VaroEinstellungsDatei
{
public:
    /* Reads the file zDatei whole (DateiLesenBegrenzt with
    ** DATEI_GRENZE_KLEIN: a regular file, links only by the helpers' rule,
    ** a larger file refused before it is read) and puts its bytes into the
    ** private copy; a missing file gives empty settings. */
    explicit VaroEinstellungsDatei(const char *zDatei);
    ~VaroEinstellungsDatei();
    VaroEinstellungsDatei(const VaroEinstellungsDatei &) = delete;
    VaroEinstellungsDatei &operator=(const VaroEinstellungsDatei &) = delete;

    /* The settings, read from the private copy and set there. Null when no
    ** private folder could be made (lesefehler() then says why): where no
    ** temporary folder is there, opens or is safe from others (one that
    ** another user owns, one that others may write and that is not sticky,
    ** the root of the file system), where the folder made was swapped before
    ** it was checked, where it cannot be given the mode 0700 (a file system
    ** that keeps its own), or where /proc/self/fd cannot reach it. A folder
    ** this object made is removed again whenever it is not used. */
    QSettings *settings() { return m_pSettings.get(); }

    /* True when the file was there and read. */
    bool gelesen() const { return m_bDa; }

    /* 0 when the file was read or is missing and a private copy was made,
    ** else an error number: why the file was not read, or why no private
    ** copy could be made (see grund). */
    int lesefehler() const { return m_nLesefehler; }

    /* The reason for the error number nFehler of lesefehler() or of a
    ** failed schreiben(), for the user: the size of a file too large, the
    ** temporary folder that could not take the private copy, else the
    ** system's reason. Begins with a small letter or a name. */
    QString grund(int nFehler) const;

    /* Replaces the file with the settings as they now stand: the settings
    ** class writes its private copy, and those bytes replace the file in one
    ** rename (NeueDateiOeffnen), keeping its mode, group, attributes and
    ** links. A file whose bytes would not change is not written. Returns 0
    ** when written or unchanged, 2 when written but not confirmed on the
    ** disk, 1 when not written, with the reason in errno: a file that is
    ** there but was not read is not replaced by settings that lack its
    ** lines (its read error), the private copy could not be written or read
    ** (the temporary folder is then named by grund), or the helpers'
    ** reason. */
    int schreiben();

private:
    bool ordnerAnlegen();
    bool ordnerVersuchen(const QByteArray &basis);
    void ordnerEntfernen();

    QByteArray m_name;          /* the file, as the system names it */
    QByteArray m_ordner;        /* the private folder's path, for messages; empty when none */
    QByteArray m_ordnerName;    /* its name in the temporary folder */
    int m_fdBasis = -1;         /* the temporary folder that holds it */
    int m_fdOrdner = -1;        /* the private folder, locked while it is used */
    QByteArray m_kopieName;     /* the private copy's name in it */
    QString m_kopie;            /* the private copy's path through /proc/self/fd */
    QByteArray m_alt;           /* the bytes read */
    bool m_bDa = false;         /* the file was there and read */
    int m_nLesefehler = 0;
    DATEI_UMFANG m_umfang = {0, 0, 0};   /* the size of a file too large */
    QStringList m_tmpFehler;    /* the temporary folders tried in vain, each with its reason */
    bool m_bTmpSchuld = false;  /* the temporary folder is why it failed */
    std::unique_ptr<QSettings> m_pSettings;
};

#endif
