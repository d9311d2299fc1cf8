/* tst_zamconsole.cpp -- console output, number words, version texts, point
** interpolation, text replacement in files, periodic callbacks and timing.
*/
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "basis_test.h"
#include "itools_global.h"
#include "rivivizave.h"
#include "temp_ordner.h"
#include "zamalloc.h"
#include "zamconsole.h"

namespace {

// TearDown calls ITOOLS_Reset_State after every test, because several tests below change global
// switches, counters and stacks that later tests would otherwise inherit.
class ZamConsole : public BasisTest {
protected:
    TempOrdner ordner;

    void SetUp() override
    {
        BasisTest::SetUp();
        // An empty folder path would make every file name built from it unusable, so the test
        // stops before any file is touched.
        ASSERT_FALSE(ordner.pfad().empty());
    }
    void TearDown() override { ITOOLS_Reset_State(); }
};

TEST_F(ZamConsole, CFprintfWithoutStreamWritesNothing)
{
    // Without a stream nothing is written and 0 comes back; with a stream the result is the number
    // of characters written, "h=1.50" being 6.
    EXPECT_EQ(CFprintf(nullptr, "%d", 12345), 0);
    FILE *f = tmpfile();
    EXPECT_EQ(CFprintf(f, "%s=%.2f", "h", 1.5), 6);
    fclose(f);
}

TEST_F(ZamConsole, ConsolePrintfCanBeSwitchedOff)
{
    testing::internal::CaptureStdout();
    // The result counts the characters printed, "a1\n" is 3; once switched off the call prints
    // nothing and returns 0, so only the first line is captured.
    EXPECT_EQ(consolePrintf("a%d\n", 1), 3);
    setConsolePrintfOn(0);
    EXPECT_EQ(consolePrintf("b%d\n", 2), 0);
    setConsolePrintfOn(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a1\n");
}

TEST_F(ZamConsole, IntZahlText)
{
    struct Fall {
        int n;
        const char *erwartet;
    };
    // Only 0 to 9 come back as words; 10 and every negative number come back as decimal digits.
    const Fall FAELLE[] = {{0, "keiner"}, {1, "einer"}, {5, "f\x81nf"}, {9, "neun"},
                           {10, "10"},    {-1, "-1"},   {-123456789, "-123456789"}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.n);
        EXPECT_STREQ(IntZahlText(f.n), f.erwartet);
    }
}

TEST_F(ZamConsole, StrClrEndeBlanks)
{
    struct Fall {
        const char *text, *erwartet;
        int index;
    };
    // The result is the index of the last character kept, or -1 when nothing is left: "abc  \n"
    // keeps a, b, c and gives 2, while blanks only or an empty text give -1.
    const Fall FAELLE[] = {{"   ", "", -1},
                           {"abc  \n", "abc", 2},
                           {"abc", "abc", 2},
                           {"", "", -1},
                           {"a b \n\n", "a b", 2}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.text);
        char buf[32];
        strcpy(buf, f.text);
        EXPECT_EQ(StrClrEndeBlanks(buf), f.index);
        EXPECT_STREQ(buf, f.erwartet);
    }
    // The same text again, to look at the bytes past the new end.
    char buf[] = "abc  \n";
    StrClrEndeBlanks(buf);
    EXPECT_EQ(buf[5], '\n'); /* the newline stays behind the terminators */
}

TEST_F(ZamConsole, StringLaengeNettoSkipsMarkup)
{
    // Each marker byte and the character after it are left out: of the ten characters only "h",
    // "w" and " = 3" count, giving 6.
    EXPECT_EQ(StringLaengeNetto("h\xCE\\w\xCEr = 3"), 6);
    EXPECT_EQ(StringLaengeNetto(""), 0);
}

TEST_F(ZamConsole, VrnsNrAnalyse)
{
    struct Fall {
        const char *text;
        int n1, n2;
        const char *suffix;
    };
    const Fall FAELLE[] = {
        {"VARO 1.48", 1, 48, "???"},
        {"VARO 2.01-b", 2, 1, "b"},
        {"Prog 3.7.beta", 3, 7, "beta"}, /* four characters fit with the terminator */
        {"Prog 3.7.betaversion", 3, 7, "beta"},
        {"VARO1.48", 0, 0, "???"},        /* no blank */
        {" 1.48", 0, 0, "???"},           /* blank at position 0 does not count */
        {"ab", 0, 0, "???"},
        {"Prog x", 0, 0, "???"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.text);
        // Starting at -7 shows that a failing text still writes 0 into both outputs.
        int a = -7, b = -7;
        char s[VRNSNR_SUFFIX_LEN];
        VrnsNrAnalyse(f.text, &a, &b, s);
        EXPECT_EQ(a, f.n1);
        EXPECT_EQ(b, f.n2);
        EXPECT_STREQ(s, f.suffix);
    }
    // Null output pointers are accepted.
    VrnsNrAnalyse("VARO 1.48", nullptr, nullptr, nullptr);
}

TEST_F(ZamConsole, VrnsNrCmpLetsTheSecondNumberDecide)
{
    // The second number is compared first and the first number only on a tie: 48 against 01 gives
    // 1, 01 against 48 gives -1, and with 05 on both sides 2 against 1 gives 1. With both numbers
    // equal the suffix decides, "b" against "a" being positive.
    EXPECT_EQ(VrnsNrCmp("VARO 1.48", "VARO 2.01"), 1);
    EXPECT_EQ(VrnsNrCmp("VARO 2.01", "VARO 1.48"), -1);
    EXPECT_EQ(VrnsNrCmp("VARO 2.05", "VARO 1.05"), 1);
    EXPECT_GT(VrnsNrCmp("VARO 1.5-b", "VARO 1.5-a"), 0);
    EXPECT_EQ(VrnsNrCmp("VARO 1.5-a", "VARO 1.5-a"), 0);
}

TEST_F(ZamConsole, FktInterpolOverUnsortedPoints)
{
    // The points come out of order, x = 2, 0, 1, yet every case follows y = 10x.
    const double xs[3] = {2, 0, 1};
    const double ys[3] = {20, 0, 10};
    struct Fall {
        int n;
        double x, erwartet;
    };
    // Outside the points the line is extended: x = 3 gives 30 and x = -1 gives -10. One point
    // gives its y everywhere, zero points give 0, and n = 2 uses only (2, 20) and (0, 0), so 1.5
    // gives 15.
    const Fall FAELLE[] = {{3, 3, 30}, {3, -1, -10}, {3, 0.5, 5}, {3, 2, 20},
                           {1, 5, 20}, {0, 5, 0},    {2, 1.5, 15}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.x);
        EXPECT_DOUBLE_EQ(FktInterpol(f.n, xs, ys, f.x), f.erwartet);
    }
    // Both allocation counters are back at zero, so any storage the interpolation takes is freed
    // again.
    EXPECT_EQ(NALLOC, 0);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
}

TEST_F(ZamConsole, FktInterpolAtAJump)
{
    /* Two points at x = 1: the earlier one comes first, so the interval
    ** below 1 ends at (1, 5) and the one above starts at (1, 8). */
    const double xs[4] = {0, 1, 1, 2};
    const double ys[4] = {0, 5, 8, 8};
    // 0.5 lies between (0, 0) and (1, 5), giving 2.5; 1.5 lies between (1, 8) and (2, 8), giving
    // 8.
    EXPECT_DOUBLE_EQ(FktInterpol(4, xs, ys, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(FktInterpol(4, xs, ys, 1.5), 8.0);
    const double jx[2] = {1, 1};
    const double jy[2] = {5, 7};
    // With both points at x = 1 there is no interval: x = 1 gives 1e100 and x = -1 gives -1e100.
    EXPECT_EQ(FktInterpol(2, jx, jy, 1), 1e100);
    EXPECT_EQ(FktInterpol(2, jx, jy, -1), -1e100);
}

TEST_F(ZamConsole, NovixSarnIsLookedUpOnce)
{
    // EXEC is saved here and restored at the end, since the test points it at the temporary
    // folder.
    const char *old = getenv("EXEC");
    std::string saved = old ? old : "";
    ASSERT_EQ(mkdir(ordner.datei("NOVX-SARN").c_str(), 0755), 0);
    ASSERT_TRUE(DateiSchreiben(ordner.datei("NOVX-SARN/S.exe"), "x"));
    setenv("EXEC", ordner.pfad().c_str(), 1);
    EXPECT_EQ(Novix_Sarn_Vorhanden(), 1);
    remove(ordner.datei("NOVX-SARN/S.exe").c_str());
    // The first answer is kept: removing S.exe changes nothing until ZAMCONSOLE_Reset_State drops
    // the stored result.
    EXPECT_EQ(Novix_Sarn_Vorhanden(), 1);
    ZAMCONSOLE_Reset_State();
    EXPECT_EQ(Novix_Sarn_Vorhanden(), 0);
    if (old)
        setenv("EXEC", saved.c_str(), 1);
    else
        unsetenv("EXEC");
}

TEST_F(ZamConsole, DateiReplaceInAFileInAFolder)
{
    ASSERT_EQ(mkdir(ordner.datei("pos").c_str(), 0755), 0);
    std::string path = ordner.datei("pos/a.inp");
    ASSERT_TRUE(DateiSchreiben(path, "alt und alt\nnichts\nalt\n"));
    // The result is the number of replacements over all lines, 3 here, and no "_a.inp" work file
    // is left in the subfolder.
    EXPECT_EQ(DateiReplace(path.c_str(), "alt", "neu"), 3);
    EXPECT_EQ(DateiLesen(path), "neu und neu\nnichts\nneu\n");
    EXPECT_FALSE(DateiExistiert(ordner.datei("pos/_a.inp")));
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
}

/* Regression: a replacement containing the pattern looped for ever. */
TEST_F(ZamConsole, DateiReplaceWithPatternInsideTheReplacementEnds)
{
    std::string path = ordner.datei("b.txt");
    ASSERT_TRUE(DateiSchreiben(path, "x-x\n"));
    // Matching resumes after each inserted replacement, so the new "x" characters are not matched
    // again: two hits, and the call ends.
    EXPECT_EQ(DateiReplace(path.c_str(), "x", "xx"), 2);
    EXPECT_EQ(DateiLesen(path), "xx-xx\n");
}

/* Regression: a piece that grows past the line buffer overflowed it. */
TEST_F(ZamConsole, DateiReplaceOfALongLineGrowsIt)
{
    std::string path = ordner.datei("c.txt");
    std::string zeile(300, 'a');
    ASSERT_TRUE(DateiSchreiben(path, zeile + "\n"));
    std::string ersatz(20, 'b');
    // 300 hits of 20 characters each give a line of 6000 characters, which must come out whole.
    EXPECT_EQ(DateiReplace(path.c_str(), "a", ersatz.c_str()), 300);
    std::string erwartet;
    for (int i = 0; i < 300; i++)
        erwartet += ersatz;
    EXPECT_EQ(DateiLesen(path), erwartet + "\n");
}

TEST_F(ZamConsole, DateiReplaceFailuresLeaveTheFile)
{
    // A missing file gives 0.
    EXPECT_EQ(DateiReplace(ordner.datei("fehlt.txt").c_str(), "a", "b"), 0);
    std::string path = ordner.datei("d.txt");
    ASSERT_TRUE(DateiSchreiben(path, "aaa\n"));
    /* The temporary file cannot be created: a folder has its name. */
    ASSERT_EQ(mkdir(ordner.datei("_d.txt").c_str(), 0755), 0);
    // With the work file's name taken by a folder the call gives 0 and the original text stays.
    EXPECT_EQ(DateiReplace(path.c_str(), "a", "b"), 0);
    EXPECT_EQ(DateiLesen(path), "aaa\n");
}

/* A pipe is no file to replace text in: refused, not waited on. */
TEST_F(ZamConsole, DateiReplaceOfAPipeIsRefusedWithoutWaiting)
{
    const std::string rohr = ordner.datei("e.txt");
    ASSERT_EQ(mkfifo(rohr.c_str(), 0600), 0);
    // Opening a FIFO with no writer can block; the alarm kills a waiting child after 10 seconds,
    // which fails the exit-code check, while a refusal exits with 0 at once.
    EXPECT_EXIT(
        {
            alarm(10);
            exit(DateiReplace(rohr.c_str(), "a", "b"));
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(DateiExistiert(ordner.datei("_e.txt")));
}

// Empty callbacks: only their addresses are compared.
void fktA(void) {}
void fktB(void) {}

TEST_F(ZamConsole, PeriodicCallbackStack)
{
    SomtimesFktPush(fktA);
    SomtimesFktPush(fktB);
    // The last push is the active callback; Off hides it but keeps both entries, and On brings it
    // back.
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &fktB);
    EXPECT_EQ(SOMTIMESFKT_ON, 1);
    SometimesFktOff();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    EXPECT_EQ(N_SOMTIMESFKT, 2);
    SometimesFktOn();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &fktB);
    SometimesFktPop();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &fktA);
    SometimesFktPop();
    // A pop on the empty stack leaves the count at 0.
    SometimesFktPop();
    EXPECT_EQ(N_SOMTIMESFKT, 0);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);

    for (int i = 0; i < 11; i++)
        SomtimesFktPush(i % 2 ? fktA : fktB);
    // Eleven pushes grow the storage in steps of ten, to 20; Clr then empties the stack.
    EXPECT_EQ(N_SOMTIMESFKTMEM, 20);
    SometimesFktClr();
    EXPECT_EQ(N_SOMTIMESFKT, 0);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
}

TEST_F(ZamConsole, ComputingTimeLines)
{
    testing::internal::CaptureStdout();
    // While timing is off Start and End print nothing; switching on prints the activation line.
    RechenzeitStart(1);
    RechenzeitEnde(1, "aus");
    RechenzeitSetOn(1);
    RechenzeitStart(3);
    RechenzeitEnde(3, "Erddruck");
    // Number 100 prints no line, number 0 prints one without a label, and a label appears in
    // parentheses.
    RechenzeitStart(100);
    RechenzeitEnde(100, nullptr);
    RechenzeitStart(0);
    RechenzeitEnde(0, nullptr);
    RechenzeitSetOn(0);
    // The second switch-off prints nothing more, so the deactivation line appears once.
    RechenzeitSetOn(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n>> Rechenzeitmessung aktiviert\n"
              ">> Rechenzeit  3:       0.00 sec (Erddruck)\n"
              ">> Rechenzeit  0:       0.00 sec\n"
              "\n>> Rechenzeitmessung deaktiviert\n");
}

} // namespace
