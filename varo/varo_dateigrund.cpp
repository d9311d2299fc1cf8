/* varo_dateigrund.cpp -- regular files only, and the reasons of failed file
** operations as the window's boxes give them.
*/
#include "varo_dateigrund.h"

#include "datei_ersetzen.h"
#include "iqmsg.h"
#include "iqstring.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>

// EINVAL is read as a file that is no regular one, since VaroDateiHarmlos sets it for such a file.
// The file functions' own numbers get their own text, because strerror has none for them.
QString VaroDateiGrund(int nFehler)
{
    if (nFehler == EINVAL)
        return QStringLiteral("keine regul\u00E4re Datei");
    /* The file functions' own numbers lie beyond the system's: strerror
    ** knows nothing of them. */
    if (nFehler == DATEI_FREMDER_LINK || nFehler == DATEI_ORDNER_GESPERRT)
        return QString::fromLatin1(DateiFehlerText(nFehler));
    return QString::fromLocal8Bit(std::strerror(nFehler));
}

QString VaroDateiGrund(int nFehler, const DATEI_UMFANG *pUmfang)
{
    // The size text is used only for EFBIG with sizes that really exceed the limit, e.g. nGroesse
    // 2000 against nGrenze 1000. Without sizes, or with sizes within the limit, the plain text of
    // the number is used.
    if (nFehler == EFBIG && pUmfang != nullptr && pUmfang->nGroesse > pUmfang->nGrenze) {
        char zText[96];
        return convert_const_char_2_QString(DateiZuGrossText(pUmfang, zText, sizeof zText));
    }
    return VaroDateiGrund(nFehler);
}

QString VaroBenutzerName(uid_t uid)
{
    struct passwd eintrag;
    struct passwd *pGefunden = nullptr;
    char aPuffer[4096];
    // A failed lookup, a missing entry or an empty name all fall through to the number.
    if (getpwuid_r(uid, &eintrag, aPuffer, sizeof aPuffer, &pGefunden) == 0 && pGefunden != nullptr
        && pGefunden->pw_name != nullptr && pGefunden->pw_name[0] != '\0')
        return QString::fromLocal8Bit(pGefunden->pw_name);
    // A uid of 1234 with no entry gives "1234".
    return QString::number((qulonglong)uid);
}

QString VaroDateiName(const char *zDatei)
{
    // A null name gives an empty one rather than a crash.
    return QDir::toNativeSeparators(QString::fromLocal8Bit(zDatei ? zDatei : ""));
}

int VaroDateiHarmlos(const char *zDatei)
{
    struct stat st;
    // A missing file or a failing stat passes. Only what stat shows to be no regular file is
    // refused.
    if (zDatei == nullptr || stat(zDatei, &st) != 0 || S_ISREG(st.st_mode))
        return 1;
    // VaroDateiGrund and VaroDateiNichtGelesen both read this EINVAL as "no regular file".
    errno = EINVAL;
    return 0;
}

void VaroDateiAbweisen(const char *zDatei, const QString &folge)
{
    IQMsg box;
    // The literal is split so that the hex escape ends before the letters that follow.
    box.SetTitel("Datei \xFC" "bergangen");
    box.SetSymbol(IQMsg::MSG_WARNUNG);
    box.AddText(QStringLiteral("Die Datei\n") + VaroDateiName(zDatei)
                + QStringLiteral("\nist keine regul\u00E4re Datei und wird ") + folge + QStringLiteral("."));
    (void)box.Msg();
}

void VaroDateiNichtGelesen(const char *zDatei, int nFehler, const QString &folge, const DATEI_UMFANG *pUmfang)
{
    // This way a refused file gets the same box whether it was refused before opening or while
    // being read.
    if (nFehler == EINVAL) {
        VaroDateiAbweisen(zDatei, folge);
        return;
    }
    IQMsg box;
    box.SetTitel("Datei \xFC" "bergangen");
    box.SetSymbol(IQMsg::MSG_WARNUNG);
    box.AddText(QStringLiteral("Die Datei\n") + VaroDateiName(zDatei) + QStringLiteral("\nwird ") + folge
                + QStringLiteral(":\n") + VaroDateiGrund(nFehler, pUmfang) + QStringLiteral("."));
    (void)box.Msg();
}
