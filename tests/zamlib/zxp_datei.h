/* zxp_datei.h -- fixture of the exchange-format tests: text fixtures as
** temporary files, the whole written text back as bytes, and a check that
** every block of the checking allocator was released. */
#ifndef ZXP_DATEI_H
#define ZXP_DATEI_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "basis_test.h"
#include "datei_strom.h"
#include "zamalloc.h"

class ZxpTest : public BasisTest {
protected:
    std::vector<FILE *> dateien_;

    void TearDown() override
    {
        for (FILE *f : dateien_)
            fclose(f);
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0) << "blocks left allocated";
        EXPECT_EQ(ZAMCheckAlloc(), 0);
    }
    /* A temporary file holding bytes, positioned at its start; closed by
    ** the fixture. */
    FILE *datei(const std::string &bytes = std::string())
    {
        FILE *f = dateiMit(bytes);
        EXPECT_NE(f, nullptr);
        if (f != nullptr)
            dateien_.push_back(f);
        return f;
    }
    /* A stream of bytes whose size the reader cannot learn (a pipe, as when
    ** a file comes from another program), closed by the fixture. */
    FILE *stromOhneGroesse(const std::string &bytes)
    {
        int fd[2];
        if (pipe(fd) != 0) {
            ADD_FAILURE() << "no pipe";
            return nullptr;
        }
        /* A pipe holds 64 KiB, more than any fixture here. */
        EXPECT_EQ(write(fd[1], bytes.data(), bytes.size()), (ssize_t)bytes.size());
        close(fd[1]);
        FILE *f = fdopen(fd[0], "r");
        EXPECT_NE(f, nullptr);
        if (f != nullptr)
            dateien_.push_back(f);
        return f;
    }
    /* Everything in f, which is left at its start for reading. */
    static std::string inhalt(FILE *f)
    {
        std::string s = ::inhalt(f);
        rewind(f);
        return s;
    }
    /* The rest of the current line of f (without its line end). */
    static std::string restZeile(FILE *f)
    {
        std::string s;
        int c;
        while ((c = getc(f)) != EOF && c != '\n')
            s += (char)c;
        return s;
    }
    /* The same text with every line feed written as CR LF. */
    static std::string crlf(const std::string &s)
    {
        std::string t;
        for (char c : s) {
            if (c == '\n')
                t += '\r';
            t += c;
        }
        return t;
    }
};

#endif
