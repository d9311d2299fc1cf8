/* datei_lesen.cpp -- bounded whole-file reads on top of DateiLesenOeffnen.
**
** The size is taken from the opened file, so that the file checked is the
** file read; a file that grows behind the check is caught by the read.
*/
#include "datei_lesen.h"

#include "datei_ersetzen.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

static void umfangSetzen(DATEI_UMFANG *pUmfang, long long nGroesse, long long nGrenze)
{
    if (pUmfang != NULL) {
        pUmfang->nGroesse = nGroesse;
        pUmfang->nGrenze = nGrenze;
        pUmfang->bMehrAls = 0;
    }
}

int DateiGroessePruefen(FILE *f, long long nGrenze, DATEI_UMFANG *pUmfang)
{
    umfangSetzen(pUmfang, 0, nGrenze);
    struct stat st;
    if (f == NULL) {
        errno = EINVAL;
        return 1;
    }
    if (fstat(fileno(f), &st) != 0)
        return 1;
    umfangSetzen(pUmfang, (long long)st.st_size, nGrenze);
    if ((long long)st.st_size > nGrenze) {
        errno = EFBIG;
        return 1;
    }
    return 0;
}

FILE *DateiLesenBegrenzt(const char *zName, long long nGrenze, DATEI_UMFANG *pUmfang)
{
    umfangSetzen(pUmfang, 0, nGrenze);
    FILE *f = DateiLesenOeffnen(zName);
    if (f == NULL)
        return NULL;
    if (DateiGroessePruefen(f, nGrenze, pUmfang) != 0) {
        const int nFehler = errno;
        fclose(f);
        errno = nFehler;
        return NULL;
    }
    return f;
}

int DateiGanzLesen(FILE *f, long long nGrenze, char **pzDaten, size_t *pnDaten, DATEI_UMFANG *pUmfang)
{
    *pzDaten = NULL;
    *pnDaten = 0;
    umfangSetzen(pUmfang, 0, nGrenze);
    if (f == NULL || nGrenze < 0) {
        errno = EINVAL;
        return 1;
    }
    DateiSchritt(DATEI_SCHRITT_GANZ_LESEN);
    /* The file's size is only a hint for the first block: what counts is
    ** what the stream gives. */
    size_t nPlatz = nGrenze < 8192 ? (size_t)nGrenze + 1 : 8192;
    struct stat st;
    if (fstat(fileno(f), &st) == 0 && st.st_size > 0 && (long long)st.st_size <= nGrenze)
        nPlatz = (size_t)st.st_size + 1;
    char *zDaten = (char *)malloc(nPlatz + 1);
    if (zDaten == NULL) {
        errno = ENOMEM;
        return 1;
    }
    size_t nDaten = 0;
    errno = 0;
    for (;;) {
        if (nDaten == nPlatz) {
            /* One byte beyond the bound is enough to know the file is too large. */
            const size_t nMehr = (long long)nPlatz * 2 > nGrenze + 1 ? (size_t)nGrenze + 1 : nPlatz * 2;
            if (nMehr <= nPlatz)
                break;
            char *zNeu = (char *)realloc(zDaten, nMehr + 1);
            if (zNeu == NULL) {
                free(zDaten);
                errno = ENOMEM;
                return 1;
            }
            zDaten = zNeu;
            nPlatz = nMehr;
        }
        const size_t n = fread(zDaten + nDaten, 1, nPlatz - nDaten, f);
        nDaten += n;
        if (n == 0 || (long long)nDaten > nGrenze)
            break;
    }
    if ((long long)nDaten > nGrenze) {
        free(zDaten);
        /* Reading stopped one byte beyond the bound: how much more the
        ** file holds is not known. */
        umfangSetzen(pUmfang, (long long)nDaten, nGrenze);
        if (pUmfang != NULL)
            pUmfang->bMehrAls = 1;
        errno = EFBIG;
        return 1;
    }
    if (ferror(f)) {
        free(zDaten);
        if (errno == 0)
            errno = EIO;
        return 1;
    }
    zDaten[nDaten] = '\0';
    umfangSetzen(pUmfang, (long long)nDaten, nGrenze);
    *pzDaten = zDaten;
    *pnDaten = nDaten;
    return 0;
}

char *DateiZuGrossText(const DATEI_UMFANG *pUmfang, char *zZiel, size_t nZiel)
{
    if (zZiel == NULL || nZiel == 0)
        return zZiel;
    if (pUmfang != NULL && pUmfang->bMehrAls)
        snprintf(zZiel, nZiel, "zu gro\xE1 (mehr als %lld Bytes, h\x94" "chstens %lld)", pUmfang->nGrenze,
                 pUmfang->nGrenze);
    else
        snprintf(zZiel, nZiel, "zu gro\xE1 (%lld Bytes, h\x94" "chstens %lld)", pUmfang ? pUmfang->nGroesse : 0LL,
                 pUmfang ? pUmfang->nGrenze : 0LL);
    return zZiel;
}

/* ==================== A file's identity ==================== */

static long long nanoSekunden(const struct timespec *t)
{
    return (long long)t->tv_sec * 1000000000LL + (long long)t->tv_nsec;
}

void DateiKennungVon(const struct stat *pSt, const struct timespec *pJetzt, DATEI_KENNUNG *pKennung)
{
    memset(pKennung, 0, sizeof *pKennung);
    pKennung->bBekannt = 1;
    pKennung->nGeraet = pSt->st_dev;
    pKennung->nInode = pSt->st_ino;
    pKennung->nGroesse = (long long)pSt->st_size;
    pKennung->nMtime = nanoSekunden(&pSt->st_mtim);
    pKennung->nCtime = nanoSekunden(&pSt->st_ctim);
    /* Every later change sets the ctime to the clock of that moment, which
    ** is then at least a tick after this one's: an older ctime differs from
    ** it. A ctime within a tick of now might be that of the next change as
    ** well, and says nothing. */
    pKennung->bVerlaesslich = pKennung->nCtime < nanoSekunden(pJetzt) - DATEI_ZEITKORN_NS;
}

int DateiKennungLesen(int fd, DATEI_KENNUNG *pKennung)
{
    memset(pKennung, 0, sizeof *pKennung);
    struct stat st;
    if (fstat(fd, &st) != 0)
        return 1;
    /* The clock after fstat: a change after the look has a ctime of at
    ** least this moment's tick. */
    struct timespec jetzt;
    if (clock_gettime(CLOCK_REALTIME, &jetzt) != 0)
        return 1;
    DateiKennungVon(&st, &jetzt, pKennung);
    return 0;
}

int DateiKennungUnveraendert(const DATEI_KENNUNG *pAlt, const DATEI_KENNUNG *pNeu)
{
    return pAlt->bBekannt && pNeu->bBekannt && pAlt->bVerlaesslich && pAlt->nGeraet == pNeu->nGeraet
           && pAlt->nInode == pNeu->nInode && pAlt->nGroesse == pNeu->nGroesse && pAlt->nMtime == pNeu->nMtime
           && pAlt->nCtime == pNeu->nCtime;
}
