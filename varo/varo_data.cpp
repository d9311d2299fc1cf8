/* varo_data.cpp -- file side of the binding between the window and VRD.
**
** Every write copies the widgets into VRD first (getQtData, in
** varo_data_qt.cpp), so that a file always holds what the window shows; the
** reads fill VRD only.
*/
#include "varo_data.h"

#include "datei_ersetzen.h"
#include "varo_app_global.h"
#include "varo_datei.h"
#include "varo_daten.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

VARO_DATA QDATA;

VARO_DATA::VARO_DATA()
    : QObject(nullptr)
{
    VaroInitAll();
}

int VARO_DATA::init_data()
{
    Destroy_VARO(&VRD);
    _Init_VARO(&VRD);
    /* Reading after a reset must not initialise VRD a second time. */
    VARO_ERSTER_AUFRUF = 0;
    TEST_VGL_ZUMPO = 0;
    TEST_TAMSEL_WIRKA = 0;
    TEST_ZWANGSGLEITFLAECHE = 0;
    TEST_THETAZWANG = 45.0;
    return 0;
}

int VARO_DATA::read_data(FILE *f)
{
    if (VaroInitAll() != 0)
        return 1;
    return VaroLiesAll(f);
}

int VARO_DATA::write_data(FILE *f)
{
    getQtData();
    if (f == nullptr)
        return 1;
    return VaroSchreibAll(f) != 0 ? 1 : 0;
}

int VARO_DATA::write_data(char *outfilename)
{
    /* Rendered once into memory and written as those bytes, so that what a
    ** save remembers for its next comparison is what the file holds. */
    QByteArray text;
    if (write_text(&text) != 0) {
        /* A failure of the writer itself has no system reason. */
        errno = 0;
        return 1;
    }
    return write_bytes(outfilename, text);
}

int VARO_DATA::write_text(QByteArray *pText)
{
    pText->clear();
    char *zText = nullptr;
    size_t nText = 0;
    FILE *f = open_memstream(&zText, &nText);
    const int rc = write_data(f);
    const bool bZu = f == nullptr || fclose(f) == 0;
    if (rc == 0 && bZu)
        *pText = QByteArray(zText != nullptr ? zText : "", (int)nText);
    free(zText);
    return rc == 0 && bZu ? 0 : 1;
}

int VARO_DATA::write_bytes(char *outfilename, const QByteArray &bytes)
{
    if (outfilename == nullptr || outfilename[0] == '\0') {
        errno = ENOENT;
        return 1;
    }

    /* A temporary file of its own beside the input, renamed over it only when
    ** complete and on the disk: two windows on one position never share it,
    ** and a crash or a full disk leaves the old input byte for byte. */
    NEUE_DATEI neu;
    FILE *f = NeueDateiOeffnen(&neu, outfilename);
    if (f == nullptr)
        return 1;
    const size_t n = (size_t)bytes.size();
    const bool bGeschrieben = fwrite(bytes.constData(), 1, n, f) == n;
    /* A stream error is handed on, so that its system reason is found;
    ** written but not confirmed on the disk goes to the caller as it is:
    ** the input is saved, and the user is told the rest. */
    NEUE_DATEI_ERGEBNIS erg;
    if (!NeueDateiBeenden(&neu, bGeschrieben || ferror(f), &erg))
        return 1;
    return erg.bUnbestaetigt ? VARO_DATA_UNBESTAETIGT : 0;
}

int VARO_DATA::write_data_input()
{
    return write_data(INPUT_FILE);
}
