/* tst_projekt.cpp -- project name, project files, temporary files, default
** value lines and the host start-up hooks. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "basis_test.h"
#include "komma_locale.h"
#include "projekt.h"
#include "rivivizave.h"
#include "temp_ordner.h"
#include "itools_global.h"

namespace {

/* Keeps an environment variable and the working folder as they were. */
class Umgebung {
public:
    // Reads the variable once, when the object is built, and records whether it existed apart from
    // its value, so that an unset variable and a variable set to an empty value are put back
    // differently.
    explicit Umgebung(const char *name) : name_(name)
    {
        const char *v = getenv(name);
        hatte_ = v != nullptr;
        if (v)
            wert_ = v;
    }
    // Restores the value with overwrite on when the variable existed, and otherwise unsets it, so
    // a variable that a test created is removed again.
    ~Umgebung()
    {
        if (hatte_)
            setenv(name_, wert_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is stored, so the caller's string must outlive the object; every use here
    // passes a string literal.
    const char *name_;
    bool hatte_ = false;
    std::string wert_;
};

// Returns an empty string when getcwd fails, for example for a path longer than the 4096-byte
// buffer.
std::string Cwd()
{
    char buf[4096];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

// Gives each test its own TempOrdner with TEMP pointing at it. After each test the fixture closes
// the stream from zeilen, resets the library state and changes back to the working folder it saved
// before the test.
class Projekt : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        // Saved so TearDown can change back, because WorkingFolderFromHostSetting moves the
        // process into the test folder.
        cwd_ = Cwd();
        // Temporary files are then made inside tmp_; TemporaryFiles relies on this when it checks
        // the "ZAM" prefix under tmp_.
        setenv("TEMP", tmp_.pfad().c_str(), 1);
    }
    void TearDown() override
    {
        if (f_)
            fclose(f_);
        ITOOLS_Reset_State(); /* closes temporary files still open */
        // A failed chdir is recorded with ADD_FAILURE, which does not stop the rest of the
        // teardown.
        if (chdir(cwd_.c_str()) != 0)
            ADD_FAILURE() << "cannot return to " << cwd_;
    }
    /* A project below the test folder. */
    void projekt(const char *basis = "pos12")
    {
        // Uses a full path below tmp_, so ProjectPath is the test folder; "pos12" puts files such
        // as pos12_01.inp into tmp_.
        SetProjectName(tmp_.datei(basis).c_str());
    }
    // Writes the bytes to a new file and opens it for reading. Only the newest stream is kept in
    // f_, and calling zeilen again closes the previous one, so a test must be done with one stream
    // before it asks for the next.
    FILE *zeilen(const std::string &bytes)
    {
        // n_ makes each name distinct (werte0.txt, werte1.txt, ...), so an earlier file is never
        // overwritten.
        std::string p = tmp_.datei("werte" + std::to_string(n_++) + ".txt");
        EXPECT_TRUE(DateiSchreiben(p, bytes));
        if (f_)
            fclose(f_);
        f_ = fopen(p.c_str(), "r");
        return f_;
    }

    // Declared before tmp_, so it is built before SetUp changes TEMP and destroyed last, which
    // puts TEMP back after the test.
    Umgebung temp_{"TEMP"};
    TempOrdner tmp_;
    std::string cwd_;
    // Owned by the fixture and closed either by TearDown or by the next call to zeilen.
    FILE *f_ = nullptr;
    int n_ = 0;
};

// ProjectPath is everything before the last '/' or '\\' (for example "a\\b/c" from
// "a\\b/c\\pos12"). A drive colon or a root slash is kept ("C:", "/"), and a name with no
// separator gives the working folder.
TEST_F(Projekt, FolderFromName)
{
    struct Fall {
        const char *name;
        const char *projekt;
        const char *ordner; /* nullptr: the working folder */
    };
    const Fall FAELLE[] = {
        {"backslashes", "C:\\work\\pos12", "C:\\work"},
        {"drive and name", "C:pos12", "C:"},
        {"name only", "pos12", nullptr},
        {"slashes", "/home/user/pos12", "/home/user"},
        {"mixed, last separator wins", "a\\b/c\\pos12", "a\\b/c"},
        {"below the root", "/pos12", "/"},
        {"empty", "", nullptr},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_STREQ(SetProjectName(f.projekt), f.projekt);
        EXPECT_STREQ(ProjectName(), f.projekt);
        // PROJECT_LEN follows the stored name, for example 5 for "pos12".
        EXPECT_EQ(PROJECT_LEN, strlen(f.projekt));
        EXPECT_EQ(std::string(ProjectPath()), f.ordner ? std::string(f.ordner) : Cwd());
    }
    // A null name is stored as the empty string, with length 0.
    EXPECT_STREQ(SetProjectName(nullptr), "");
    EXPECT_EQ(PROJECT_LEN, 0u);
    // With an empty project, the file name is only the suffix; a null suffix gives "".
    EXPECT_STREQ(ProjectFileName(nullptr), "");
    EXPECT_STREQ(ProjectFileName(".inp"), ".inp");
}

// Names are cut to 260 characters. Any project name plus suffix longer than 260 is refused, and
// each file call then returns its own failure value: nullptr, 0 for Exist, Copy and Rename, 1 for
// Remove, and -1 for RemoveList.
TEST_F(Projekt, NameLengthLimits)
{
    std::string lang(300, 'p');
    SetProjectName(lang.c_str());
    EXPECT_EQ(PROJECT_LEN, 260u);
    EXPECT_EQ(std::string(ProjectName()), lang.substr(0, 260));
    EXPECT_EQ(ProjectFileName(".inp"), nullptr);
    EXPECT_EQ(ProjectFileName("x"), nullptr);
    // An empty or null suffix keeps the 260 characters, which still fit.
    ASSERT_NE(ProjectFileName(""), nullptr);
    EXPECT_EQ(strlen(ProjectFileName("")), (size_t)260);
    EXPECT_EQ(strlen(ProjectFileName(nullptr)), (size_t)260);
    EXPECT_EQ(OpenProjectFILE(".inp", "w"), nullptr);
    EXPECT_EQ(ExistProjectFile(".inp"), 0);
    EXPECT_EQ(RemoveProjectFile(".inp"), 1);
    EXPECT_EQ(CopyProjectFile("", ".inp", 0), 0);
    EXPECT_EQ(RenameProjectFile("", ".inp"), 0);
    EXPECT_EQ(RemoveProjectFileList("*"), -1);

    // With 255 characters, ".inp" gives 259 and "abcde" gives 260, which still fit.
    SetProjectName(std::string(255, 'p').c_str());
    ASSERT_NE(ProjectFileName(".inp"), nullptr);
    EXPECT_EQ(strlen(ProjectFileName(".inp")), (size_t)259);
    ASSERT_NE(ProjectFileName("abcde"), nullptr);
    EXPECT_EQ(strlen(ProjectFileName("abcde")), (size_t)260);
    EXPECT_EQ(ProjectFileName("_1.oli"), nullptr); /* 261 characters */
    // A length of 255 + 7 = 262 is refused as well.
    EXPECT_EQ(ProjectFileName("_01.inp"), nullptr);
}

// The limit 10 counts the terminator. "pos12" + "_01x" is 9 characters plus the terminator and
// returns buf. "_01.i" would be 10 characters, so it is cut to 9, and nullptr signals the cut.
TEST_F(Projekt, CopyIntoBuffer)
{
    SetProjectName("pos12");
    struct Fall {
        const char *name;
        const char *suffix;
        bool passt;
        const char *inhalt;
    };
    const Fall FAELLE[] = {
        {"9 characters fit", "_01x", true, "pos12_01x"},
        {"10 characters are cut", "_01.i", false, "pos12_01."},
        {"far longer", "_01.inp.bak", false, "pos12_01."},
        {"null suffix", nullptr, true, "pos12"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        char buf[12];
        // Filling with 'U' shows whether any byte past the limit was written.
        memset(buf, 'U', sizeof buf);
        char *r = copyProjectFileName(buf, f.suffix, 10);
        EXPECT_EQ(r, f.passt ? buf : nullptr);
        EXPECT_STREQ(buf, f.inhalt);
        // buf[10] is the first byte outside the limit of 10, and buf has 12 bytes, so a write past
        // the limit would be seen here.
        EXPECT_EQ(buf[10], 'U');
    }
    char buf[4];
    // A null buffer or a limit of 0 gives nullptr.
    EXPECT_EQ(copyProjectFileName(nullptr, ".inp", 10), nullptr);
    EXPECT_EQ(copyProjectFileName(buf, ".inp", 0), nullptr);
}

// A project file is the project name plus the suffix in the project folder. Rename returns 1 on
// success and 0 when the source is missing. Remove returns 0 on success and 1 when the file is
// missing.
TEST_F(Projekt, ProjectFiles)
{
    projekt();
    EXPECT_EQ(ExistProjectFile("_01.inp"), 0);
    FILE *f = OpenProjectFILE("_01.inp", "w");
    ASSERT_NE(f, nullptr);
    fputs("inhalt\n", f);
    fclose(f);
    EXPECT_EQ(ExistProjectFile("_01.inp"), 1);
    EXPECT_EQ(DateiLesen(tmp_.datei("pos12_01.inp")), "inhalt\n");
    // A null mode, or mode "r" on a file that does not exist, gives nullptr.
    EXPECT_EQ(OpenProjectFILE("_01.inp", nullptr), nullptr);
    EXPECT_EQ(OpenProjectFILE("_02.inp", "r"), nullptr);

    EXPECT_EQ(RenameProjectFile("_01.inp", "_02.inp"), 1);
    EXPECT_EQ(ExistProjectFile("_01.inp"), 0);
    EXPECT_EQ(ExistProjectFile("_02.inp"), 1);
    EXPECT_EQ(RenameProjectFile("_01.inp", "_03.inp"), 0);

    EXPECT_EQ(RemoveProjectFile("_02.inp"), 0);
    EXPECT_EQ(ExistProjectFile("_02.inp"), 0);
    EXPECT_EQ(RemoveProjectFile("_02.inp"), 1);
}

TEST_F(Projekt, CopyFileThroughHost)
{
    projekt();
    ASSERT_TRUE(DateiSchreiben(tmp_.datei("pos12.inp"), "abc"));
    // Returns 1 after copying pos12.inp to pos12.bak. A missing source returns 0 and creates no
    // target.
    EXPECT_EQ(CopyProjectFile(".inp", ".bak", 0), 1);
    EXPECT_EQ(DateiLesen(tmp_.datei("pos12.bak")), "abc");
    EXPECT_EQ(CopyProjectFile(".fehlt", ".neu", 0), 0);
    EXPECT_FALSE(DateiExistiert(tmp_.datei("pos12.neu")));
}

// The pattern is appended to the project name. "pos1" + "_*.tmp" matches pos1_01.tmp and
// pos1_02.tmp only. pos12_01.tmp does not match because '_' must follow "pos1" directly, and the
// call returns the count removed, 2.
TEST_F(Projekt, RemoveFileList)
{
    projekt("pos1");
    const char *DATEIEN[] = {"pos1_01.tmp", "pos1_02.tmp", "pos1_01.inp", "pos12_01.tmp",
                             "POS1_03.tmp", "anders.tmp"};
    for (const char *d : DATEIEN)
        ASSERT_TRUE(DateiSchreiben(tmp_.datei(d), "x"));
    EXPECT_EQ(RemoveProjectFileList("_*.tmp"), 2);
    EXPECT_FALSE(DateiExistiert(tmp_.datei("pos1_01.tmp")));
    EXPECT_FALSE(DateiExistiert(tmp_.datei("pos1_02.tmp")));
    EXPECT_TRUE(DateiExistiert(tmp_.datei("pos1_01.inp")));
    EXPECT_TRUE(DateiExistiert(tmp_.datei("pos12_01.tmp")));
    /* Another position whose name differs only in case keeps its files. */
    EXPECT_TRUE(DateiExistiert(tmp_.datei("POS1_03.tmp")));
    // Nothing is left to match, so the count is 0.
    EXPECT_EQ(RemoveProjectFileList("_*.tmp"), 0);
}

/* Wildcards in the project name itself match nothing but themselves. */
TEST_F(Projekt, RemoveFileListTakesProjectNameLiterally)
{
    // Here "pos*" + "_*.tmp" removes only "pos*_01.tmp", so the count is 1.
    projekt("pos*");
    ASSERT_TRUE(DateiSchreiben(tmp_.datei("pos1_01.tmp"), "x"));
    ASSERT_TRUE(DateiSchreiben(tmp_.datei("pos*_01.tmp"), "x"));
    EXPECT_EQ(RemoveProjectFileList("_*.tmp"), 1);
    EXPECT_TRUE(DateiExistiert(tmp_.datei("pos1_01.tmp")));
    EXPECT_FALSE(DateiExistiert(tmp_.datei("pos*_01.tmp")));
}

// ZAMTmpName writes a fresh name under TEMP into the buffer, creates that file and returns the
// buffer. OpenTmpFILE takes a free slot of _TmpFileDesc and stores its name and fp there.
// CloseTmpFILE closes and deletes the file, frees the slot and returns 1.
TEST_F(Projekt, TemporaryFiles)
{
    char a[ZAM_NAME_BUF], b[ZAM_NAME_BUF];
    ASSERT_EQ(ZAMTmpName(a), a);
    ASSERT_EQ(ZAMTmpName(b), b);
    EXPECT_STRNE(a, b);
    // rfind at position 0 returning 0 means the name starts with tmp_'s "ZAM" prefix.
    EXPECT_EQ(std::string(a).rfind(tmp_.datei("ZAM"), 0), 0u) << a;
    EXPECT_TRUE(DateiExistiert(a)); /* created, never handed out as a bare name */
    EXPECT_EQ(ZAMTmpName(nullptr), nullptr);

    FILE *f[ZAM_TMP_SLOTS];
    std::string namen[ZAM_TMP_SLOTS];
    for (int i = 0; i < ZAM_TMP_SLOTS; i++) {
        f[i] = OpenTmpFILE("w+");
        ASSERT_NE(f[i], nullptr) << i;
        // The names are kept so that deleting each file can be checked after its close.
        namen[i] = _TmpFileDesc[i].name;
        EXPECT_TRUE(DateiExistiert(namen[i]));
    }
    // All ZAM_TMP_SLOTS slots are taken, so a further open fails.
    EXPECT_EQ(OpenTmpFILE("w+"), nullptr);

    fputs("daten", f[2]);
    // A "w+" stream can read back what it wrote once it has been rewound.
    rewind(f[2]);
    char buf[8] = "";
    ASSERT_NE(fgets(buf, sizeof buf, f[2]), nullptr);
    EXPECT_STREQ(buf, "daten");

    EXPECT_EQ(CloseTmpFILE(f[2]), 1);
    EXPECT_FALSE(DateiExistiert(namen[2]));
    // A stream that is not in the table, or null, gives 0.
    EXPECT_EQ(CloseTmpFILE(stdout), 0);
    EXPECT_EQ(CloseTmpFILE(nullptr), 0);

    // The freed slot 2 is reused for the next open.
    FILE *neu = OpenTmpFILE("w");
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(_TmpFileDesc[2].fp, neu);
    EXPECT_EQ(OpenTmpFILE(nullptr), nullptr);
    for (int i = 0; i < ZAM_TMP_SLOTS; i++)
        EXPECT_EQ(CloseTmpFILE(_TmpFileDesc[i].fp), 1);
    for (const std::string &n : namen)
        EXPECT_FALSE(DateiExistiert(n));
}

TEST_F(Projekt, TemporaryFilesWithoutTempSetting)
{
    // temp_ puts TEMP back after the test. The test removes the file itself, because the test
    // cannot check where it was created.
    unsetenv("TEMP");
    char a[ZAM_NAME_BUF];
    ASSERT_EQ(ZAMTmpName(a), a);
    EXPECT_TRUE(DateiExistiert(a));
    remove(a);
}

// Each call reads one line. Numbers use C base prefixes (0x10 = 16, 010 = 8), slots with no number
// are set to 0, and the result is 1 while a line was read and 0 at end of file or for a null
// stream.
TEST_F(Projekt, DefaultIntsFromOneLine)
{
    int w[4] = {9, 9, 9, 9};
    FILE *f = zeilen("3 0x10 010\n1 2\r\n\n  -7 x 8\n");
    EXPECT_EQ(ReadDefaultInts(f, w, 3), 1);
    EXPECT_EQ(w[0], 3);
    EXPECT_EQ(w[1], 16);
    EXPECT_EQ(w[2], 8);
    // The line "1 2\r\n" fills 1 and 2, the carriage return stops nothing, and w[2] and w[3]
    // become 0.
    EXPECT_EQ(ReadDefaultInts(f, w, 4), 1);
    EXPECT_EQ(w[0], 1);
    EXPECT_EQ(w[1], 2);
    EXPECT_EQ(w[2], 0);
    EXPECT_EQ(w[3], 0);
    w[0] = 9;
    EXPECT_EQ(ReadDefaultInts(f, w, 2), 1); /* an empty line */
    EXPECT_EQ(w[0], 0);
    EXPECT_EQ(ReadDefaultInts(f, w, 3), 1); /* stops at the first non-number */
    EXPECT_EQ(w[0], -7);
    EXPECT_EQ(w[1], 0);
    EXPECT_EQ(w[2], 0);
    // In "  -7 x 8" the 8 after 'x' was never read, so the file now stands at its end.
    w[0] = 9;
    EXPECT_EQ(ReadDefaultInts(f, w, 2), 0); /* end of file */
    EXPECT_EQ(w[0], 0);
    w[0] = 9;
    // A null stream still sets the slots to 0.
    EXPECT_EQ(ReadDefaultInts(nullptr, w, 1), 0);
    EXPECT_EQ(w[0], 0);
    // A count of 0 with a line present returns 1.
    EXPECT_EQ(ReadDefaultInts(zeilen("1\n"), w, 0), 1);
}

// This is the double form of the same line rule. "0.25" fills w[0] and sets w[1] to 0, and at end
// of file the call returns 0 and sets w[0] to 0.
TEST_F(Projekt, DefaultValuesFromOneLine)
{
    double w[3] = {9, 9, 9};
    FILE *f = zeilen("1.5 -2e3 4.940656e-324\n0.25\n");
    EXPECT_EQ(ReadDefaultValues(f, w, 3), 1);
    EXPECT_EQ(w[0], 1.5);
    EXPECT_EQ(w[1], -2000.0);
    EXPECT_GT(w[2], 0.0); /* a denormal value is a value */
    EXPECT_EQ(ReadDefaultValues(f, w, 3), 1);
    EXPECT_EQ(w[0], 0.25);
    EXPECT_EQ(w[1], 0.0);
    EXPECT_EQ(ReadDefaultValues(f, w, 3), 0);
    EXPECT_EQ(w[0], 0.0);
}

// These readers collect count numbers across line breaks, skipping blank lines and carriage
// returns. They stop at the first non-number and return how many they stored: "1.5 2.5 3.5 x"
// gives 3, and d[3] is set to 0.
TEST_F(Projekt, ValuesAcrossLines)
{
    double d[4] = {9, 9, 9, 9};
    EXPECT_EQ(ReadValues(zeilen("1.5\r\n 2.5\n\n3.5 x 4\n"), d, 4), 3);
    EXPECT_EQ(d[0], 1.5);
    EXPECT_EQ(d[1], 2.5);
    EXPECT_EQ(d[2], 3.5);
    EXPECT_EQ(d[3], 0.0);
    int i[3] = {9, 9, 9};
    // Base prefixes apply here too: 0x1f = 31 and 010 = 8.
    EXPECT_EQ(ReadInts(zeilen("0x1f\n 010 5"), i, 3), 3);
    EXPECT_EQ(i[0], 31);
    EXPECT_EQ(i[1], 8);
    EXPECT_EQ(i[2], 5);
    // A null stream, a null array or a count of 0 returns 0.
    EXPECT_EQ(ReadValues(nullptr, d, 4), 0);
    EXPECT_EQ(ReadValues(zeilen("1\n"), nullptr, 4), 0);
    EXPECT_EQ(ReadInts(zeilen("1\n"), i, 0), 0);
}

// While the comma locale is active, both readers must still take '.' as the decimal point; the
// results are kept and the locale is switched back before the checks.
TEST_F(Projekt, ValuesInCommaLocale)
{
    KommaLocale komma;
    if (!komma.aktiv())
        GTEST_SKIP() << "no German locale installed";
    double d[2] = {0, 0};
    double e[2] = {0, 0};
    int rc = ReadDefaultValues(zeilen("1.5 2.25\n"), d, 2);
    int n = ReadValues(zeilen("3.5 4.75\n"), e, 2);
    komma.zurueck();
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(d[0], 1.5);
    EXPECT_EQ(d[1], 2.25);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(e[1], 4.75);
}

// Folder and name are joined with exactly one '/'. An empty or null folder gives the name alone,
// and a null name gives the folder alone. The size counts the terminator: "ab/cd" needs 6 and
// fits, while "ab/cde" needs 7 and fails, leaving buf as "".
TEST_F(Projekt, JoinPath)
{
    struct Fall {
        const char *name;
        const char *ordner, *datei;
        size_t groesse;
        const char *erwartet; /* nullptr: does not fit */
    };
    const Fall FAELLE[] = {
        {"plain", "/exec", "VARO", 64, "/exec/VARO"},
        {"folder ends in slash", "/exec/", "VARO", 64, "/exec/VARO"},
        {"both slashes", "/exec/", "/VARO", 64, "/exec/VARO"},
        {"no folder", "", "VARO", 64, "VARO"},
        {"null folder", nullptr, "VARO", 64, "VARO"},
        {"no name", "/exec", nullptr, 64, "/exec"},
        {"exactly fits", "ab", "cd", 6, "ab/cd"},
        {"one too long", "ab", "cde", 6, nullptr},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        char buf[64];
        char *r = ZAMJoinPath(buf, f.groesse, f.ordner, f.datei);
        if (f.erwartet) {
            EXPECT_EQ(r, buf);
            EXPECT_STREQ(buf, f.erwartet);
        } else {
            EXPECT_EQ(r, nullptr);
            EXPECT_STREQ(buf, "");
        }
    }
    // A null buffer gives nullptr.
    EXPECT_EQ(ZAMJoinPath(nullptr, 10, "a", "b"), nullptr);
}

// After ZAMInitQT, ZAM_STDIO_FCT points at _ZAM_STDIO_FCT, whose n is 18. The entries are the C
// library functions themselves, so a stream opened through the table is an ordinary FILE.
TEST_F(Projekt, StdioTableHandedToHost)
{
    ZAMInitQT();
    ASSERT_EQ(ZAM_STDIO_FCT, &_ZAM_STDIO_FCT);
    EXPECT_EQ(ZAM_STDIO_FCT->n, 18);
    EXPECT_EQ(ZAM_STDIO_FCT->pfopen, &fopen);
    EXPECT_EQ(ZAM_STDIO_FCT->pfclose, &fclose);
    EXPECT_EQ(ZAM_STDIO_FCT->pfgetc, &fgetc);
    EXPECT_EQ(ZAM_STDIO_FCT->psprintf, &sprintf);

    /* A stream the program opened is usable through the table. */
    std::string p = tmp_.datei("stdio.txt");
    FILE *f = ZAM_STDIO_FCT->pfopen(p.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // "Wert 5\n" is 7 characters, which is what fprintf returns.
    EXPECT_EQ(ZAM_STDIO_FCT->pfprintf(f, "%s %d\n", "Wert", 5), 7);
    ZAM_STDIO_FCT->pfclose(f);
    EXPECT_EQ(DateiLesen(p), "Wert 5\n");
}

TEST_F(Projekt, WorkingFolderFromHostSetting)
{
    // u puts _ZAM_CWD_ back after the test, and TearDown changes back to cwd_.
    Umgebung u("_ZAM_CWD_");
    unsetenv("_ZAM_CWD_");
    std::string vorher = Cwd();
    // With _ZAM_CWD_ unset, ZAMCheckCWD leaves the working folder alone.
    ZAMCheckCWD();
    EXPECT_EQ(Cwd(), vorher);

    setenv("_ZAM_CWD_", tmp_.pfad().c_str(), 1);
    ZAMInitQT();
    char echt[4096];
    // getcwd reports the resolved path, so the expected folder goes through realpath in case
    // tmp_.pfad() contains symbolic links.
    ASSERT_NE(realpath(tmp_.pfad().c_str(), echt), nullptr);
    EXPECT_EQ(Cwd(), std::string(echt));

    std::string fehlt = tmp_.datei("fehlt");
    setenv("_ZAM_CWD_", fehlt.c_str(), 1);
    testing::internal::CaptureStdout();
    // A folder that does not exist prints the message to stdout and leaves the working folder
    // where it was.
    ZAMCheckCWD();
    std::string aus = testing::internal::GetCapturedStdout();
    EXPECT_EQ(aus, "ZAMCheckCWD: Fehler beim Setzen des CWD=" + fehlt + "\n");
    EXPECT_EQ(Cwd(), std::string(echt));
}

} // namespace
