/* tst_version.cpp -- a module's version text from its VERSION file. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "basis_test.h"
#include "datei_ersetzen.h"
#include "temp_ordner.h"
#include "version.h"
#include "zammsg.h"

namespace {

// Fixture for Versionsnummer: EXEC points at a fresh temporary folder with an empty NOVX-VARO
// folder, where each test writes the VERSION file it needs.
class Version : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        // EXEC is saved before it is overwritten so TearDown can restore it; hatte_exec_ tells an
        // unset variable apart from an empty one.
        const char *e = getenv("EXEC");
        hatte_exec_ = e != nullptr;
        if (e)
            alt_exec_ = e;
        setenv("EXEC", tmp_.pfad().c_str(), 1);
        mkdir(tmp_.datei("NOVX-VARO").c_str(), 0700);
    }
    void TearDown() override
    {
        // Puts EXEC back as it was, or unsets it, because some tests unset or change it
        // themselves.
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
    // The expected texts show the rule. The first line loses its last character, so "2024.10"
    // without a line end gives "2024.1". Then each '<' in a later line overwrites the end of that
    // text with what follows it, and the last '<' wins: "<11" and then "x<12" turn "2024.10" into
    // "2024.12".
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
    // Every case rewrites the same file, so a result only matches if Versionsnummer reads the file
    // anew on each call.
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

    // A failed lookup returns null without clearing the text that an earlier successful call
    // returned.
    EXPECT_EQ(Versionsnummer("NOVX-FEHLT"), nullptr);
    EXPECT_STREQ(v, "1.5"); /* the buffer keeps its text */
    // Without EXEC nothing is found, even though the folder and its file still exist.
    unsetenv("EXEC");
    EXPECT_EQ(Versionsnummer("NOVX-VARO"), nullptr);
    EXPECT_EQ(Versionsnummer(nullptr), nullptr);
}

/* A pipe in the place of the VERSION file, read on every run, is no
** version, and no wait. */
TEST_F(Version, APipeIsNoVersionFile)
{
    // Opening a FIFO for reading blocks until a writer appears. The child therefore arms
    // alarm(10): if it hangs, SIGALRM kills it and the exit code check fails instead of the whole
    // test run hanging.
    ASSERT_EQ(mkfifo(tmp_.datei("NOVX-VARO/VERSION").c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            alarm(10);
            exit(Versionsnummer("NOVX-VARO") == nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

/* A socket in the place of the VERSION file does not even open; like a
** link of another user (to a file only root may read) it is no version,
** and the message names the file and why. */
TEST_F(Version, ASocketOrAnotherUsersLinkIsNamedWithTheReason)
{
    const std::string pfad = tmp_.datei("NOVX-VARO/VERSION");
    // bRoot marks the link case, which needs root because lchown must hand the link to another
    // user; it is skipped for other users.
    struct Fall { const char *name; bool bRoot; std::string grund; };
    const Fall FAELLE[] = {
        {"a socket", false, "keine regul\x84re Datei"},
        {"another user's link to root's file", true, DateiFehlerText(DATEI_FREMDER_LINK)},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (f.bRoot && geteuid() != 0)
            continue;
        int fdSocket = -1;
        if (!f.bRoot) {
            fdSocket = socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_GE(fdSocket, 0);
            struct sockaddr_un adr = {};
            adr.sun_family = AF_UNIX;
            // sun_path has a fixed size, so a longer temporary path could not be bound.
            ASSERT_LT(pfad.size(), sizeof adr.sun_path);
            std::strcpy(adr.sun_path, pfad.c_str());
            // Binding creates the socket node at the VERSION path itself.
            ASSERT_EQ(bind(fdSocket, (struct sockaddr *)&adr, sizeof adr), 0);
        } else {
            const std::string geheim = tmp_.datei("geheim");
            ASSERT_EQ(mkdir(geheim.c_str(), 0700), 0);
            ASSERT_TRUE(DateiSchreiben(geheim + "/VERSION", "2024.10 geheim\n"));
            ASSERT_EQ(symlink((geheim + "/VERSION").c_str(), pfad.c_str()), 0);
            // lchown changes the owner of the link itself, not of the file it points to, so the
            // link belongs to uid 4242.
            ASSERT_EQ(lchown(pfad.c_str(), 4242, 4242), 0);
        }
        // The reason is looked for in captured standard output, so this case relies on message
        // mode 1 printing there.
        MsgModeSet(1);
        testing::internal::CaptureStdout();
        const char *zVersion = Versionsnummer("NOVX-VARO");
        const std::string ausgabe = testing::internal::GetCapturedStdout();
        EXPECT_EQ(zVersion, nullptr);
        EXPECT_NE(ausgabe.find("Datei '" + pfad + "': " + f.grund), std::string::npos) << ausgabe;
        // Closing the socket and removing the node or link frees the VERSION path for the next
        // case.
        if (fdSocket >= 0)
            close(fdSocket);
        std::remove(pfad.c_str());
    }
}

} // namespace
