/* tst_quick_oli.cpp -- the print-list viewer and printer of the host stand-in:
** console line without a command, the configured command started without a
** shell with the path as its one argument.
*/
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "host_global.h"
#include "rivivizave.h"
#include "temp_ordner.h"

namespace {

// Quick_OLI_View_Ex and Quick_OLI_Print_Ex share this signature, so one table can drive both.
typedef int (*QUICK_OLI_FKT)(const char *, const char *, int, int);

// Each row covers one function: a trace name, the function, the environment variable that names
// its command, and the console line expected when no command is set.
struct Aufruf {
    const char *name;
    QUICK_OLI_FKT fkt;
    const char *variable;
    const char *zeile;   /* console line for /tmp/wand_01.oli */
};

const Aufruf AUFRUFE[] = {
    {"view", Quick_OLI_View_Ex, "ZAM_OLI_VIEW_CMD", "Druckliste anzeigen: /tmp/wand_01.oli\n"},
    {"print", Quick_OLI_Print_Ex, "ZAM_OLI_PRINT_CMD", "Druckliste drucken: /tmp/wand_01.oli\n"},
};

class QuickOli : public ::testing::Test {
protected:
    // Both variables are cleared, so a command set in the calling environment is never started by
    // these tests.
    void SetUp() override
    {
        HOST_Reset_State();
        unsetenv("ZAM_OLI_VIEW_CMD");
        unsetenv("ZAM_OLI_PRINT_CMD");
    }
    void TearDown() override
    {
        unsetenv("ZAM_OLI_VIEW_CMD");
        unsetenv("ZAM_OLI_PRINT_CMD");
    }

    /* A command that appends its arguments, one per line, to ausgabe and
    ** ends with the given status. */
    std::string aufzeichner(const std::string &ausgabe, int status)
    {
        // The status is part of the script name, so scripts for different statuses in one folder
        // do not overwrite each other.
        const std::string skript = ordner.datei("oli_" + std::to_string(status) + ".sh");
        // Each argument is appended as its own line, so the output file shows how many arguments
        // arrived and how they were split.
        EXPECT_TRUE(DateiSchreiben(skript, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '"
                                               + ausgabe + "'\nexit " + std::to_string(status) + "\n"));
        // The script must be executable because it is started directly, not through a shell.
        EXPECT_EQ(chmod(skript.c_str(), 0700), 0);
        return skript;
    }

    TempOrdner ordner;
};

TEST_F(QuickOli, WithoutCommandOneConsoleLineNamesTheFile)
{
    for (const Aufruf &a : AUFRUFE) {
        SCOPED_TRACE(a.name);
        testing::internal::CaptureStdout();
        // Without a command, the call returns 0 and prints exactly the line from the table.
        EXPECT_EQ(a.fkt("wand", "/tmp/wand_01.oli", 0, 0x2000), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), a.zeile);
    }
}

TEST_F(QuickOli, EmptyVariableCountsAsUnset)
{
    setenv("ZAM_OLI_VIEW_CMD", "", 1);
    testing::internal::CaptureStdout();
    // A null path prints nothing after the colon.
    EXPECT_EQ(Quick_OLI_View_Ex("wand", nullptr, 0, 0x2000), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Druckliste anzeigen: \n");
}

TEST_F(QuickOli, CommandGetsThePathAsOneArgumentWithoutAShell)
{
    for (const Aufruf &a : AUFRUFE) {
        SCOPED_TRACE(a.name);
        const std::string ausgabe = ordner.datei(std::string(a.name) + ".txt");
        setenv(a.variable, aufzeichner(ausgabe, 0).c_str(), 1);
        /* A shell would split this path and run the second command. */
        const std::string boese = ordner.datei("a b; touch " + ordner.datei("angriff") + ".oli");
        testing::internal::CaptureStdout();
        // With a command set, the call returns 1 and writes nothing to standard output.
        EXPECT_EQ(a.fkt("wand", "/tmp/wand_01.oli", 0, 0x2000), 1);
        EXPECT_EQ(a.fkt("wand", boese.c_str(), 0, 0x2000), 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        // The path with a blank and a semicolon arrives as one line, which means one argument, and
        // no file named angriff appears.
        EXPECT_EQ(DateiLesen(ausgabe), "/tmp/wand_01.oli\n" + boese + "\n");
        EXPECT_FALSE(DateiExistiert(ordner.datei("angriff")));
        // The variable is cleared so the next row starts with only its own command set.
        unsetenv(a.variable);
    }
}

TEST_F(QuickOli, FailingOrMissingCommandGivesZero)
{
    setenv("ZAM_OLI_PRINT_CMD", aufzeichner(ordner.datei("aus.txt"), 4).c_str(), 1);
    // A command that runs but exits with status 4 gives 0, even though it received the path.
    EXPECT_EQ(Quick_OLI_Print_Ex("wand", "/tmp/x.oli", 0, 0x2000), 0);
    EXPECT_EQ(DateiLesen(ordner.datei("aus.txt")), "/tmp/x.oli\n");

    setenv("ZAM_OLI_VIEW_CMD", ordner.datei("gibt_es_nicht").c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Quick_OLI_View_Ex("wand", "/tmp/x.oli", 0, 0x2000), 0);
    // A program that cannot start also gives 0, and the path appears in the report on standard
    // error.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("/tmp/x.oli"), std::string::npos);
}

} // namespace

namespace {

// Records the calls to the RIV_OLI_STARTFEHLER hook: n counts them, and the defaults of -1 for
// drucken and 99 for status mark fields that no call has written.
struct Startfehler {
    int n = 0;
    std::string programm, datei;
    int drucken = -1;
    int status = 99;
};
// Global because the hook is a plain function pointer with no room for user data.
Startfehler STARTFEHLER;

// Copies each argument into STARTFEHLER, so the checks after the call do not depend on the
// caller's pointers staying valid.
void startfehlerMerken(const char *programm, const char *file, int drucken, int status)
{
    STARTFEHLER.n++;
    STARTFEHLER.programm = programm;
    STARTFEHLER.datei = file;
    STARTFEHLER.drucken = drucken;
    STARTFEHLER.status = status;
}

/* The window learns of a program that cannot be started and of one that
** runs and fails, with its exit status; a program that succeeds, or no
** program at all, is no such case. */
TEST_F(QuickOli, ProgramThatCannotBeStartedOrFailsIsReported)
{
    // Installed once for all rows, and HOST_Reset_State at the end must remove it again.
    RIV_OLI_STARTFEHLER = startfehlerMerken;
    const std::string fehlt = ordner.datei("gibt_es_nicht");
    for (const Aufruf &a : AUFRUFE) {
        SCOPED_TRACE(a.name);
        STARTFEHLER = Startfehler();
        setenv(a.variable, fehlt.c_str(), 1);
        testing::internal::CaptureStderr();
        // For a missing program: 0 is returned, and the hook is called once with drucken 1 for
        // printing or 0 for viewing and with status RIV_OLI_NICHT_GESTARTET.
        EXPECT_EQ(a.fkt("wand", "/tmp/x.oli", 0, 0x2000), 0);
        (void)testing::internal::GetCapturedStderr();
        EXPECT_EQ(STARTFEHLER.n, 1);
        EXPECT_EQ(STARTFEHLER.programm, fehlt);
        EXPECT_EQ(STARTFEHLER.datei, "/tmp/x.oli");
        EXPECT_EQ(STARTFEHLER.drucken, a.fkt == Quick_OLI_Print_Ex ? 1 : 0);
        EXPECT_EQ(STARTFEHLER.status, RIV_OLI_NICHT_GESTARTET);

        STARTFEHLER = Startfehler();
        // For a program that starts and exits with 4: the hook receives the real exit status, and
        // standard error names it.
        const std::string scheitert = aufzeichner(ordner.datei("aus.txt"), 4);
        setenv(a.variable, scheitert.c_str(), 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(a.fkt("wand", "/tmp/x.oli", 0, 0x2000), 0);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("endete mit Status 4"), std::string::npos);
        EXPECT_EQ(STARTFEHLER.n, 1);
        EXPECT_EQ(STARTFEHLER.programm, scheitert);
        EXPECT_EQ(STARTFEHLER.datei, "/tmp/x.oli");
        EXPECT_EQ(STARTFEHLER.status, 4);

        STARTFEHLER = Startfehler();
        setenv(a.variable, aufzeichner(ordner.datei("aus.txt"), 0).c_str(), 1);
        // Success gives 1. With the variable unset, the console line is printed and 0 returned.
        // The count staying 0 shows that neither path calls the hook.
        EXPECT_EQ(a.fkt("wand", "/tmp/x.oli", 0, 0x2000), 1);
        unsetenv(a.variable);
        testing::internal::CaptureStdout();
        EXPECT_EQ(a.fkt("wand", "/tmp/x.oli", 0, 0x2000), 0);
        (void)testing::internal::GetCapturedStdout();
        EXPECT_EQ(STARTFEHLER.n, 0);
    }
    HOST_Reset_State();
    EXPECT_EQ(RIV_OLI_STARTFEHLER, nullptr);
}

} // namespace
