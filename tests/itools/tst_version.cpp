/* tst_version.cpp -- a module's version text from its VERSION file. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "basis_test.h"
#include "temp_ordner.h"
#include "version.h"

namespace {

class Version : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        const char *e = getenv("EXEC");
        hatte_exec_ = e != nullptr;
        if (e)
            alt_exec_ = e;
        setenv("EXEC", tmp_.pfad().c_str(), 1);
        mkdir(tmp_.datei("NOVX-VARO").c_str(), 0700);
    }
    void TearDown() override
    {
        if (hatte_exec_)
            setenv("EXEC", alt_exec_.c_str(), 1);
        else
            unsetenv("EXEC");
    }
    void version(const std::string &bytes)
    {
        ASSERT_TRUE(DateiSchreiben(tmp_.datei("NOVX-VARO/VERSION"), bytes));
    }

    TempOrdner tmp_;
    bool hatte_exec_ = false;
    std::string alt_exec_;
};

TEST_F(Version, Texts)
{
    struct Fall {
        const char *name;
        const char *datei;
        const char *erwartet;
    };
    const Fall FAELLE[] = {
        {"one line", "2024.10\n", "2024.10"},
        {"one line without line end loses its last character", "2024.10", "2024.1"},
        {"patch lines, the last one wins", "2024.10\n<11 patch\nx<12\n", "2024.12"},
        {"lines without '<' change nothing", "2024.10\nnichts\n\n", "2024.10"},
        {"several '<' on one line", "2024.10\na<13 b<14\n", "2024.14"},
        {"'<' in the first line is text", "V<1.0\n", "V<1.0"},
        {"'<' before the line end", "2024.10\nx<\n", "2024.\n"},
        {"'<' at the very end of the file", "2024.10\nx<", "2024."},
        {"windows line ends", "2024.10\r\n<11\r\n", "2024.11"},
        {"empty file", "", ""},
        {"one character", "7", ""},
        {"only a line end", "\n", ""},
        {"text too short to patch", "x\n<12\n", "x"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        version(f.datei);
        const char *v = Versionsnummer("NOVX-VARO");
        ASSERT_NE(v, nullptr);
        EXPECT_STREQ(v, f.erwartet);
    }
}

TEST_F(Version, NullWithoutExecOrFile)
{
    version("1.5\n");
    const char *v = Versionsnummer("NOVX-VARO");
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v, "1.5");

    EXPECT_EQ(Versionsnummer("NOVX-FEHLT"), nullptr);
    EXPECT_STREQ(v, "1.5"); /* the buffer keeps its text */
    unsetenv("EXEC");
    EXPECT_EQ(Versionsnummer("NOVX-VARO"), nullptr);
    EXPECT_EQ(Versionsnummer(nullptr), nullptr);
}

/* A pipe in the place of the VERSION file, read on every run, is no
** version, and no wait. */
TEST_F(Version, APipeIsNoVersionFile)
{
    ASSERT_EQ(mkfifo(tmp_.datei("NOVX-VARO/VERSION").c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            alarm(10);
            exit(Versionsnummer("NOVX-VARO") == nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
