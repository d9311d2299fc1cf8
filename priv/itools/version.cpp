/* version.cpp -- reads a module's version text from its VERSION file.
**
** Later lines patch the end of the text: "<11" makes 2024.10 into 2024.11.
*/
#include "version.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "datei_ersetzen.h"
#include "datei_lesen.h"
#include "projekt.h"
#include "zammsg.h"

#define VERSION_BUF 256

/* The result; every call overwrites it, so it needs no reset. */
static char VERSION_TEXT[VERSION_BUF];

/* Treats a "\r\n" line end like "\n". */
static void zeilenende(char *zeile)
{
    size_t n = strlen(zeile);
    if (n >= 2 && zeile[n - 2] == '\r' && zeile[n - 1] == '\n') {
        zeile[n - 2] = '\n';
        zeile[n - 1] = '\0';
    }
}

char *Versionsnummer(const char *programm)
{
    char ordner[ZAM_NAME_BUF], pfad[ZAM_NAME_BUF];
    const char *exec = getenv("EXEC");
    if (exec == NULL || programm == NULL)
        return NULL;
    if (ZAMJoinPath(ordner, sizeof ordner, exec, programm) == NULL ||
        ZAMJoinPath(pfad, sizeof pfad, ordner, "VERSION") == NULL)
        return NULL;
    /* A pipe in the file's place would block the run for ever; a socket
    ** or another user's link is refused too, and a giant file before it is
    ** read through. Only a missing file is no news. */
    DATEI_UMFANG umfang;
    FILE *f = DateiLesenBegrenzt(pfad, DATEI_GRENZE_KLEIN, &umfang);
    if (f == NULL) {
        const int nFehler = errno;
        char zGross[96];
        if (nFehler == EINVAL)
            Msg("Datei '%s': keine regul\x84re Datei", pfad);
        else if (nFehler == EFBIG)
            Msg("Datei '%s': %s", pfad, DateiZuGrossText(&umfang, zGross, sizeof zGross));
        else if (nFehler != ENOENT && nFehler != ENOTDIR)
            Msg("Datei '%s': %s", pfad, DateiFehlerText(nFehler));
        return NULL;
    }

    if (fgets(VERSION_TEXT, VERSION_BUF, f) == NULL) {
        VERSION_TEXT[0] = '\0';
    } else {
        zeilenende(VERSION_TEXT);
        /* The last character goes: the line end, or the last character of a
        ** last line that has none. */
        size_t n = strlen(VERSION_TEXT);
        if (n > 0)
            VERSION_TEXT[n - 1] = '\0';
    }

    /* Two spare zero bytes behind the line, so that a '<' as the line's last
    ** character copies terminators and never reads beyond the buffer. */
    char zeile[VERSION_BUF + 2];
    for (;;) {
        memset(zeile, 0, sizeof zeile);
        if (fgets(zeile, VERSION_BUF, f) == NULL)
            break;
        zeilenende(zeile);
        size_t lz = strlen(zeile);
        for (size_t i = 0; i < lz; i++) {
            if (zeile[i] != '<')
                continue;
            size_t lt = strlen(VERSION_TEXT);
            if (lt < 2)
                continue;
            VERSION_TEXT[lt - 2] = zeile[i + 1];
            VERSION_TEXT[lt - 1] = zeile[i + 2];
        }
    }
    fclose(f);
    return VERSION_TEXT;
}
