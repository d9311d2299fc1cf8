/* varo_lauf_fixture.h -- base fixture of the calculation-run tests: every
** library back to its start, the host's stdio table set, an input record to
** fill and helpers that load it into the run's working copies and write into
** a print-list stream in memory. */
#ifndef VARO_LAUF_FIXTURE_H
#define VARO_LAUF_FIXTURE_H

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "boden_global.h"
#include "host_global.h"
#include "itools_global.h"
#include "projekt.h"
#include "varo_daten.h"
#include "varo_global.h"
#include "varo_lauf.h"
#include "zamalloc.h"
#include "va_global.h"
#include "zamlib_global.h"

using namespace VaroLauf;

class VaroLaufTest : public ::testing::Test {
protected:
    VARO v;                  /* the record a test fills */
    FILE *f = nullptr;       /* print-list stream in memory */
    char *puffer = nullptr;
    size_t laenge = 0;

    void SetUp() override
    {
        VARO_Reset_State();
        BODEN_Reset_State();
        VALIB_Reset_State();
        ZAMLIB_Reset_State();
        ITOOLS_Reset_State();
        HOST_Reset_State();
        ZAMInitStdioFct();
        memset(&v, 0, sizeof v);
        _Init_VARO(&v);
        f = open_memstream(&puffer, &laenge);
        ASSERT_NE(f, nullptr);
    }

    void TearDown() override
    {
        fclose(f);
        free(puffer);
        Destroy_VARO(&v);
        VARO_Reset_State();
    }

    /* Copies the record into the run's working copies, as the run does. */
    void Laden()
    {
        Copy_VARO_PARAM(&P, &v.param);
        Copy_VARO_SYSTEM(&SYS, &v.system);
        Copy_VARO_LAST(&L, &v.last);
        Copy_VARO_OLI(&OLI, &v.oli);
    }

    /* Starts over with an empty stream. */
    void NeuerStrom()
    {
        fclose(f);
        free(puffer);
        puffer = nullptr;
        laenge = 0;
        f = open_memstream(&puffer, &laenge);
    }

    /* Everything written to the stream so far. */
    std::string Text()
    {
        fflush(f);
        return std::string(puffer, laenge);
    }

    /* ---- Building the record ------------------------------------------- */

    /* n layers with the initial values; returns the first. */
    VARO_SCHICHT *Schichten(int n)
    {
        v.system.schicht = (VARO_SCHICHT *)ReallocCheck_(v.system.schicht, n * sizeof(VARO_SCHICHT));
        for (int i = 0; i < n; i++) Init_VARO_SCHICHT(&v.system.schicht[i]);
        v.system.anzSchicht = n;
        return v.system.schicht;
    }

    /* Appends a slope segment of the broken ground line. */
    VRAO_BOESCHUNG *Berme(double abstand, double laenge_, double hoehe)
    {
        int n = v.system.anzBoeschung + 1;
        v.system.boeschung =
            (VRAO_BOESCHUNG *)ReallocCheck_(v.system.boeschung, n * sizeof(VRAO_BOESCHUNG));
        VRAO_BOESCHUNG *b = &v.system.boeschung[n - 1];
        Init_VRAO_BOESCHUNG(b);
        b->abstand = abstand;
        b->laenge = laenge_;
        b->hoehe = hoehe;
        v.system.anzBoeschung = n;
        v.system.oberflaeche = 2;
        return b;
    }

    /* Appends a load image; existing combinations get an entry for it (off,
    ** factor 1). */
    VARO_LASTBILD *Last(int typ, double p, const char *name = "Last")
    {
        VARO_LAST *l = &v.last;
        int n = l->anzLastbild + 1;
        l->lastbild = (VARO_LASTBILD *)ReallocCheck_(l->lastbild, n * sizeof(VARO_LASTBILD));
        VARO_LASTBILD *b = Init_VARO_LASTBILD(&l->lastbild[n - 1]);
        b->typ = typ;
        b->p = p;
        b->aufOberflaeche = 1;
        snprintf(b->name, sizeof b->name, "%s", name);
        for (int k = 0; k < l->anzLk; k++) {
            VARO_LK *lk = &l->lk[k];
            lk->ein = (int *)ReallocCheck_(lk->ein, n * sizeof(int));
            lk->faktor = (double *)ReallocCheck_(lk->faktor, n * sizeof(double));
            lk->ein[n - 1] = 0;
            lk->faktor[n - 1] = 1.0;
        }
        l->anzLastbild = n;
        return b;
    }

    /* Appends a combination over the current load images (all off, factor 1,
    ** G and W on with factor 1). */
    VARO_LK *Kombination(const char *name)
    {
        VARO_LAST *l = &v.last;
        int n = l->anzLk + 1;
        l->lk = (VARO_LK *)ReallocCheck_(l->lk, n * sizeof(VARO_LK));
        VARO_LK *lk = &l->lk[n - 1];
        InitAlloc_VARO_LK(lk, l->anzLastbild);
        lk->nr = n;
        snprintf(lk->name, sizeof lk->name, "%s", name);
        l->anzLk = n;
        return lk;
    }
};

/* Number of times needle occurs in text. */
inline int Anzahl(const std::string &text, const std::string &needle)
{
    int n = 0;
    for (size_t pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1))
        n++;
    return n;
}

#endif
