/* oli_fixture.h -- a print-list stream in memory for the print-list tests, and
** a stream whose writes start failing after a given number of bytes. */
#ifndef OLI_FIXTURE_H
#define OLI_FIXTURE_H

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string>

#include "basis_test.h"
#include "projekt.h"

/* Every test starts from the start-up state with the host's stdio table set,
** and writes into a memory stream. */
class OliTest : public BasisTest {
protected:
    FILE *f = nullptr;
    char *puffer = nullptr;
    size_t laenge = 0;

    void SetUp() override
    {
        BasisTest::SetUp();
        ZAMInitStdioFct();
        f = open_memstream(&puffer, &laenge);
        ASSERT_NE(f, nullptr);
    }

    void TearDown() override
    {
        fclose(f);
        free(puffer);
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

    /* Everything written so far. */
    std::string Text()
    {
        fflush(f);
        return std::string(puffer, laenge);
    }
};

/* An unbuffered stream that takes `grenze` bytes and then fails every write
** (after a failed write the C library may retry with stray bytes: those fail
** too). */
struct BegrenzterStrom {
    size_t grenze;
    size_t geschrieben = 0;
    bool gescheitert = false;
    std::string text;
    FILE *f = nullptr;

    explicit BegrenzterStrom(size_t g) : grenze(g)
    {
        cookie_io_functions_t io = {nullptr, &BegrenzterStrom::schreib, nullptr, nullptr};
        f = fopencookie(this, "w", io);
        setvbuf(f, nullptr, _IONBF, 0);
    }
    ~BegrenzterStrom() { fclose(f); }

    static ssize_t schreib(void *cookie, const char *buf, size_t size)
    {
        BegrenzterStrom *s = static_cast<BegrenzterStrom *>(cookie);
        if (s->gescheitert || s->geschrieben + size > s->grenze) {
            s->gescheitert = true;
            return -1;
        }
        s->text.append(buf, size);
        s->geschrieben += size;
        return (ssize_t)size;
    }
};

#endif
