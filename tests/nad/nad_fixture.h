/* nad_fixture.h -- fixture of the annex library tests: every library back to
** its start state, and annex-file sections as text in temporary files. */
#ifndef NAD_FIXTURE_H
#define NAD_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "basis_test.h"
#include "komma_locale.h"
#include "nad_global.h"
#include "text_vergleich.h"

class NadTest : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        NAD_Reset_State();
    }
    void TearDown() override
    {
        for (FILE *f : dateien_)
            fclose(f);
        dateien_.clear();
        komma_.reset();
    }

    /* A temporary file holding text, positioned at its start; closed by
    ** TearDown. */
    FILE *datei(const std::string &text)
    {
        FILE *f = tmpfile();
        EXPECT_NE(f, nullptr);
        if (f == nullptr)
            return nullptr;
        fwrite(text.data(), 1, text.size(), f);
        rewind(f);
        dateien_.push_back(f);
        return f;
    }

    /* An empty temporary file for a writer; closed by TearDown. */
    FILE *leer() { return datei(std::string()); }

    /* Everything in f from its start; f is left at its start. */
    static std::string inhalt(FILE *f)
    {
        rewind(f);
        std::string s = rest(f);
        rewind(f);
        return s;
    }

    /* What a writer puts into a fresh file. */
    template <typename T> std::string geschrieben(void (*schreib)(FILE *, const T *), const T *block)
    {
        FILE *f = leer();
        schreib(f, block);
        return inhalt(f);
    }

    /* The rest of f from its current position. */
    static std::string rest(FILE *f)
    {
        std::string s;
        int c;
        while ((c = getc(f)) != EOF)
            s.push_back((char)c);
        return s;
    }

    /* Switches LC_NUMERIC to a German locale; false when none is installed.
    ** TearDown (or the fixture's end) puts the old locale back. */
    bool kommaLocale()
    {
        komma_.reset(new KommaLocale);
        return komma_->aktiv();
    }

private:
    std::vector<FILE *> dateien_;
    std::unique_ptr<KommaLocale> komma_;
};

/* Lines joined, each with its line end. */
inline std::string Zeilen(const std::vector<std::string> &z)
{
    std::string s;
    for (const std::string &l : z)
        s += l + "\n";
    return s;
}

#endif
