/* tst_scschnitt.cpp -- the internal-force import with the fake tools: one-cut
** and multi-cut result files, the accessors, the question about the previous
** object, archived data files and the tool's arguments.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scschnitt.h"
#include "werkzeug_test.h"
#include "zamexport.h"

namespace {

// Opening and closing marks that the result files put around every text field; q() wraps a text in
// them so that names may hold blanks.
const std::string AUF = "\xAE", ZU = "\xAF";

std::string q(const std::string &text)
{
    return AUF + text + ZU;
}

/* An object record as the object selection gives it. */
ZAMObjectSelection objekt(const char *name, const std::string &pfad)
{
    // Zero-initialised so every field not set below is empty, as a record from the object
    // selection would be.
    ZAMObjectSelection o = {};
    snprintf(o.text1, sizeof o.text1, "%s", name);
    // text4 holds the object's path. The data file the tool is handed is this path plus ".EX2", as
    // the SetUp file and the expected tool arguments show.
    snprintf(o.text4, sizeof o.text4, "%s", pfad.c_str());
    return o;
}

class Schnitt : public WerkzeugTest {
protected:
    ZAMObjectSelection obj;

    void SetUp() override
    {
        WerkzeugTest::SetUp();
        // The SetUp object lives at temp "pos 1" and gets a data file "pos 1.EX2" beside it, so
        // each import has a data file to hand to the tool.
        obj = objekt("Tr\x84ger 1", temp.datei("pos 1"));
        ASSERT_TRUE(DateiSchreiben(temp.datei("pos 1.EX2"), "Daten"));
    }

    /* The multi-cut file of n export objects named "Schnitt k" with the
    ** line counts and the lines given. */
    std::string mehrschnitt(int n, int kopf, const std::string &zaehler, const std::string &zeilen)
    {
        // The export objects are written with the library's own writer into a scratch file and
        // read back as text, so the test never builds their format by hand.
        const std::string pfad = fake.datei("objekte.txt");
        FILE *f = fopen(pfad.c_str(), "w");
        EXPECT_NE(f, nullptr);
        for (int k = 0; k < n; k++) {
            std::string name = "Schnitt " + std::to_string(k + 1);
            // Object k gets id k + 1 and name "Schnitt k+1"; MultiCutFiles relies on this when it
            // expects id 2 and "Schnitt 2" at index 1.
            ZAMExportObject *o = Create_ZAMExportObject(3, k + 1, 0, name.c_str(), 1, nullptr);
            EXPECT_NE(o, nullptr);
            EXPECT_EQ(Write_ZAMExportObject(f, o), 1);
            Free_ZAMExportObject(o);
        }
        fclose(f);
        // Layout: version line, "MULTICUT" with kopf (the cut count the file claims, which may
        // differ from n), the objects, "RESULTS", one line of per-cut line counts, then the value
        // lines. With counts "1 2", cut 0 owns one line and cut 1 owns two, so three lines in all.
        return "V:1\nMULTICUT " + std::to_string(kopf) + "\n" + DateiLesen(pfad) + "\nRESULTS\n" + zaehler + "\n" +
               zeilen;
    }
};

/* The file with its RESULTS line renamed. */
std::string ohneResults(std::string s)
{
    // Only the marker's name changes, so the file stays identical otherwise and the import fails
    // on the missing RESULTS line alone.
    s.replace(s.find("RESULTS"), 7, "RESULTX");
    return s;
}

/* A line of m values v, v + 1, ... with situation and kmod and two texts. */
std::string zeile(int m, int v, int sit, const char *kmod, const std::string &name, const std::string &kommentar)
{
    std::string s;
    // Each value is v + j followed by ".5". For m = 3 and v = 20 this gives 20.5 21.5 22.5, the
    // numbers the tests read back at indexes 0 and 2.
    for (int j = 0; j < m; j++)
        s += std::to_string(v + j) + ".5 ";
    // The CR LF ending checks that a trailing carriage return is not taken into the comment text.
    return s + std::to_string(sit) + " " + kmod + " " + q(name) + " " + q(kommentar) + "\r\n";
}

/* ---- One cut ---------------------------------------------------------- */

/* A name longer than 255 characters is cut, and the texts and lines after it
** are still read from their own places. */
TEST_F(Schnitt, OneCutOverlongName)
{
    const std::string lang(300, 'N');
    // Header "V:3 2 3" gives the version, N = 2 rows and M = 3 values per row.
    antwort("Quarnix.exe", "V:3 2 3\n" + zeile(3, 10, 1, "0.8", lang, "erste") + zeile(3, 20, 2, "0.9", "LK 2", "z"));
    // The import returns N, the number of rows read.
    ASSERT_EQ(Import_BeamCutResults0(&obj, 1, 2, 3, 4), 2);
    // The 300-character name comes back as its first 255 characters.
    EXPECT_EQ(std::string(Get_BeamCutResultName(0)), std::string(255, 'N'));
    EXPECT_STREQ(Get_BeamCutResultComment(0), "erste");
    EXPECT_STREQ(Get_BeamCutResultName(1), "LK 2");
    EXPECT_STREQ(Get_BeamCutResultComment(1), "z");
    float v[3];
    ASSERT_EQ(Get_BeamCutResultValues(1, v), 1);
    EXPECT_EQ(v[0], 20.5f);
    EXPECT_EQ(v[2], 22.5f);
}

TEST_F(Schnitt, OneCutFiles)
{
    const std::string zwei = zeile(3, 10, 1, "0.8", "LK 1", "erste") + zeile(3, 20, 2, "0.9", "LK 2", "");
    // The info block gives N, then five texts per row in row order: object name, user name,
    // material, check name and result title. "T2" is therefore row 1's title.
    const std::string info = "2 Info\n" + q("Obj") + q("Nutzer") + q("C30/37") + q("Biegung") + q("Titel") +
                             q("O2") + q("N2") + q("M2") + q("B2") + q("T2");
    struct Fall {
        const char *name;
        std::string datei;
        int ergebnis;
        bool mitInfo;
    };
    // The first case spreads the header over two CR LF lines, so the header counts need not be on
    // the version line. Each bad case must give 0 and leave no row behind.
    const Fall FAELLE[] = {
        {"with info block, CR LF", "V:3\r\n2 3\r\n" + zwei + info, 2, true},
        {"without info block", "V:3 2 3\n" + zwei, 2, false},
        {"info count other than N is ignored", "V:3 2 3\n" + zwei + "3 Info\n" + q("a") + q("b"), 2, false},
        {"info block cut short keeps the result", "V:3 2 3\n" + zwei + "2 Info\n" + q("Obj"), 2, false},
        {"N = 0", "V:3 0 3\n", 0, false},
        {"M = 0", "V:3 2 0\n" + zwei, 0, false},
        {"negative N", "V:3 -2 3\n" + zwei, 0, false},
        {"N far beyond the file", "V:3 2000000000 2000000000\n" + zwei, 0, false},
        {"N x M beyond the file", "V:3 90000 3\n" + zwei, 0, false},
        {"no version", "2 3\n" + zwei, 0, false},
        {"comment quote missing", "V:3 2 3\n" + zeile(3, 10, 1, "0.8", "LK 1", "x") + "1.5 2.5 3.5 1 0.8 " +
                                      q("LK 2") + " ohne\n",
         0, false},
        {"value missing", "V:3 2 3\n" + zeile(3, 10, 1, "0.8", "LK 1", "x") + "1.5 x", 0, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        antwort("Quarnix.exe", f.datei);
        EXPECT_EQ(Import_BeamCutResults0(&obj, 1, 2, 3, 4), f.ergebnis);
        // On failure the accessors report nothing and leave the caller's buffer untouched, which
        // is why the -1 placeholder is still there.
        if (f.ergebnis == 0) {
            float v[3] = {-1, -1, -1};
            EXPECT_EQ(Get_BeamCutResultValues(0, v), 0);
            EXPECT_EQ(v[0], -1.0f);
            EXPECT_EQ(Get_BeamCutResultName(0), nullptr);
            continue;
        }
        float v[3];
        ASSERT_EQ(Get_BeamCutResultValues(1, v), 1);
        EXPECT_EQ(v[0], 20.5f);
        EXPECT_EQ(v[2], 22.5f);
        EXPECT_EQ(Get_BeamCutResultBemessungssituation(0), 1);
        EXPECT_EQ(Get_BeamCutResultBemessungssituation(1), 2);
        EXPECT_FLOAT_EQ(Get_BeamCutResultKmod(1), 0.9f);
        EXPECT_STREQ(Get_BeamCutResultName(0), "LK 1");
        EXPECT_STREQ(Get_BeamCutResultComment(0), "erste");
        // An empty quoted text is returned as null, not as an empty string.
        EXPECT_EQ(Get_BeamCutResultComment(1), nullptr); /* empty text */
        if (f.mitInfo) {
            EXPECT_STREQ(Get_BeamCutResultObjectName(0), "Obj");
            EXPECT_STREQ(Get_BeamCutResultObjectUserName(0), "Nutzer");
            EXPECT_STREQ(Get_BeamCutResultObjectMatString(0), "C30/37");
            EXPECT_STREQ(Get_BeamCutResultObjectNachweisName(0), "Biegung");
            EXPECT_STREQ(Get_BeamCutResultObjectResultTitle(1), "T2");
        } else {
            /* Read as far as it goes: a block cut short keeps what it had. */
            const bool kurz = std::string(f.name).find("short") != std::string::npos;
            // Only the case whose info block is cut short after its first text keeps that text.
            if (kurz)
                EXPECT_STREQ(Get_BeamCutResultObjectName(0), "Obj");
            else
                EXPECT_EQ(Get_BeamCutResultObjectName(0), nullptr);
            EXPECT_EQ(Get_BeamCutResultObjectUserName(0), nullptr);
            EXPECT_EQ(Get_BeamCutResultObjectName(1), nullptr);
            EXPECT_EQ(Get_BeamCutResultObjectResultTitle(1), nullptr);
        }
        /* Outside 0 .. N-1 nothing. */
        EXPECT_EQ(Get_BeamCutResultValues(-1, v), 0);
        EXPECT_EQ(Get_BeamCutResultValues(2, v), 0);
        EXPECT_EQ(Get_BeamCutResultBemessungssituation(2), 0);
        EXPECT_EQ(Get_BeamCutResultKmod(-1), 0.0f);
        EXPECT_EQ(Get_BeamCutResultName(-1), nullptr);
        EXPECT_EQ(Get_BeamCutResultComment(2), nullptr);
        EXPECT_EQ(Get_BeamCutResultObjectUserName(2), nullptr);
        EXPECT_EQ(Get_BeamCutResultObjectMatString(-1), nullptr);
        EXPECT_EQ(Get_BeamCutResultObjectNachweisName(2), nullptr);
    }
    // After Destroy no earlier import's rows can be read.
    Destroy_BeamCutResults();
    EXPECT_EQ(Get_BeamCutResultName(0), nullptr);
}

TEST_F(Schnitt, ToolGetsTheDataFileAndTheCallersValues)
{
    // A minimal file with one row and one value: value 1, situation 1, kmod 1, name "a" and an
    // empty comment.
    antwort("Quarnix.exe", "V:1 1 1\n1 1 1 " + q("a") + q(""));
    EXPECT_EQ(Import_BeamCutResults0(&obj, 7, -8, 9, 10), 1);
    const auto s = starts("Quarnix.exe");
    ASSERT_EQ(s.size(), 1u);
    // The argument vector is the tool's path, the object's data file, then the four caller values
    // as decimal text, with the sign of -8 kept.
    EXPECT_EQ(s[0], (std::vector<std::string>{exec.datei("Quarnix.exe"), temp.datei("pos 1.EX2"), "7", "-8", "9",
                                              "10"}));
}

/* The tool closed without a choice writes no result: the result of the
** previous import must not come back as this one's. */
TEST_F(Schnitt, ToolClosedWithoutAChoiceImportsNothing)
{
    antwort("Quarnix.exe", "V:1 1 1\n1 1 1 " + q("alt") + q(""));
    ASSERT_EQ(Import_BeamCutResults0(&obj, 1, 2, 3, 4), 1);
    // With the fake's answer file gone, the tool runs but leaves no result. The import must then
    // give 0 rather than reread the earlier file.
    std::filesystem::remove(fake.datei("Quarnix.exe.ergebnis"));
    EXPECT_EQ(Import_BeamCutResults0(&obj, 1, 2, 3, 4), 0);
    // The tool still ran a second time; only the result is missing.
    EXPECT_EQ(starts("Quarnix.exe").size(), 2u);
    EXPECT_EQ(Get_BeamCutResultName(0), nullptr);
}

/* ---- Several cuts ----------------------------------------------------- */

TEST_F(Schnitt, MultiCutFiles)
{
    // The second name has a quote, a semicolon and a byte above 127. The expected argument list
    // shows it reaches the tool unchanged as one argument.
    const char *namen[] = {"Feld 1", "St\x81tze \"A\"; x"};
    const std::string drei = zeile(12, 1, 1, "1", "a", "") + zeile(12, 2, 1, "1", "b", "") +
                             zeile(12, 3, 2, "0.7", "c", "k");
    antwort("Quarnix.exe", mehrschnitt(2, 2, "1 2", drei));
    // Three rows: the counts "1 2" add up to 3.
    ASSERT_EQ(Import_BeamCutMultiResults0(&obj, 1, 2, 3, 4, 2, namen), 3);
    ZAMExportObject *o = Get_BeamCutObjectInfo(1);
    ASSERT_NE(o, nullptr);
    EXPECT_STREQ(o->name.name, "Schnitt 2");
    EXPECT_EQ(o->name.id, 2);
    EXPECT_EQ(Get_BeamCutObjectInfo(2), nullptr);
    EXPECT_EQ(Get_BeamCutObjectInfo(-1), nullptr);
    // Lines per cut follow the counts line. A cut index past the last one gives 0.
    EXPECT_EQ(Number_of_BeamCutDependResultlines(0), 1);
    EXPECT_EQ(Number_of_BeamCutDependResultlines(1), 2);
    EXPECT_EQ(Number_of_BeamCutDependResultlines(2), 0);
    float v[12];
    // With n = 2, M = 12. Row 2 was built with v = 3, so its twelfth value is 3 + 11 + 0.5 = 14.5.
    ASSERT_EQ(Get_BeamCutResultValues(2, v), 1); /* M = 6 n */
    EXPECT_EQ(v[11], 14.5f);
    EXPECT_STREQ(Get_BeamCutResultComment(2), "k");
    const auto s = starts("Quarnix.exe");
    ASSERT_EQ(s.size(), 1u);
    // Besides the four values, the tool receives the cut count and each name as its own argument.
    EXPECT_EQ(s[0], (std::vector<std::string>{exec.datei("Quarnix.exe"), temp.datei("pos 1.EX2"), "1", "2", "3",
                                              "4", "2", "Feld 1", "St\x81tze \"A\"; x"}));

    struct Fall {
        const char *name;
        std::string datei;
        int n;
    };
    // Each case sits in an otherwise valid file and has exactly one defect. The overflowing counts
    // add up past INT_MAX.
    const Fall FEHLER[] = {
        {"cut count other than n", mehrschnitt(2, 3, "1 2", drei), 2},
        {"no MULTICUT", "V:1\nRESULTS\n1\n" + zeile(6, 1, 1, "1", "a", ""), 1},
        {"no RESULTS", ohneResults(mehrschnitt(2, 2, "1 2", drei)), 2},
        {"negative line count", mehrschnitt(2, 2, "-1 4", drei), 2},
        {"line counts overflow", mehrschnitt(2, 2, "2147483647 2147483647", drei), 2},
        {"fewer lines than counted", mehrschnitt(2, 2, "2 2", drei), 2},
        {"zero cuts", "V:1\nMULTICUT 0\nRESULTS\n", 0},
    };
    for (const Fall &f : FEHLER) {
        SCOPED_TRACE(f.name);
        antwort("Quarnix.exe", f.datei);
        // Each failure also drops the result of the earlier successful import, as the checks that
        // follow confirm.
        EXPECT_EQ(Import_BeamCutMultiResults0(&obj, 1, 2, 3, 4, f.n, namen), 0);
        EXPECT_EQ(Get_BeamCutObjectInfo(0), nullptr);
        EXPECT_EQ(Number_of_BeamCutDependResultlines(0), 0);
        EXPECT_EQ(Get_BeamCutResultValues(0, v), 0);
    }
    /* Zero cuts hand the tool neither a count nor names. */
    EXPECT_EQ(starts("Quarnix.exe").back().size(), 6u);
}

TEST_F(Schnitt, MoreThanTenCutsEndBeforeTheToolStarts)
{
    const char *namen[11] = {};
    testing::internal::CaptureStdout();
    // n = 11 is refused before any tool is started, with a message on standard output.
    EXPECT_EQ(Import_BeamCutMultiResults0(&obj, 1, 2, 3, 4, 11, namen), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_TRUE(starts("Quarnix.exe").empty());
}

/* ---- The object ------------------------------------------------------- */

TEST_F(Schnitt, DeclinedQuestionAndCancelledSelectionKeepThePreviousObject)
{
    antwort("Quarnix.exe", "V:1 1 1\n1 1 1 " + q("a") + q(""));
    ASSERT_EQ(Import_BeamCutResults0(&obj, 1, 2, 3, 4), 1);
    ASSERT_NE(BEAMCUTRESULT_OBJECT, nullptr);
    // The stored object still shows the first name after the caller's record is overwritten.
    obj = objekt("anders", "x"); /* the caller's record may change: a copy is kept */
    EXPECT_STREQ(BEAMCUTRESULT_OBJECT->text1, "Tr\x84ger 1");

    /* No: the object selection runs (kind 3) and is cancelled. */
    ZAMScriptAnswer(0);
    // The yes/no question about the previous object is written to standard error on the scripted
    // host, and the test captures it there.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Import_BeamCutResults(1, 2, 3, 4), 0);
    const std::string t = testing::internal::GetCapturedStderr();
    EXPECT_NE(t.find("Gleiches Bauteil\n(Tr\x84ger 1)\nwie zuvor?\n"), std::string::npos);
    // Declining starts the object selection tool with kind 3 as its first argument. It has no
    // answer registered, so the selection is cancelled and the import tool never starts.
    const auto v = starts("Velmora.exe");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0][1], "3");
    EXPECT_EQ(starts("Quarnix.exe").size(), 1u);
    EXPECT_STREQ(BEAMCUTRESULT_OBJECT->text1, "Tr\x84ger 1");
    // A cancelled selection leaves the stored object as it was but leaves no result rows.
    EXPECT_EQ(Get_BeamCutResultName(0), nullptr);

    /* Yes: the previous object's data file goes to the tool. */
    ZAMScriptAnswer(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Import_BeamCutResults(1, 2, 3, 4), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(starts("Quarnix.exe").back()[1], temp.datei("pos 1.EX2"));

    /* No, and a new object picked. */
    ZAMScriptAnswer(0);
    // The selection's answer carries the name "Neu" and the path temp "neu". The tool is then
    // handed "neu.EX2".
    antwort("Velmora.exe", "1 2 " + q("Neu") + q("") + q("") + q(temp.datei("neu")) + q("") + q("") + " 0");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Import_BeamCutResults(1, 2, 3, 4), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(BEAMCUTRESULT_OBJECT->text1, "Neu");
    EXPECT_EQ(starts("Quarnix.exe").back()[1], temp.datei("neu.EX2"));
}

TEST_F(Schnitt, ArchivedDataFileIsExtractedHandedOnAndDeleted)
{
    const std::string archiv = fake.datei("archiv 1.7z");
    ASSERT_TRUE(DateiSchreiben(archiv, "7z"));
    // An archived object takes its data file from the archive, not from the path plus ".EX2".
    obj.archiviert = 1;
    snprintf(obj.archiv, sizeof obj.archiv, "%s", archiv.c_str());
    // The archive tool's fake answer is written as the extracted file, so its content shows up
    // unchanged in what the import tool received.
    antwort("7za", "entpackte Daten");
    antwort("Quarnix.exe", "V:1 1 1\n1 1 1 " + q("a") + q(""));
    EXPECT_EQ(Import_BeamCutResults0(&obj, 1, 2, 3, 4), 1);
    EXPECT_EQ(starts("Quarnix.exe").back()[1], temp.datei("AAAA.EX2"));
    EXPECT_EQ(DateiLesen(fake.datei("Quarnix.exe.daten")), "entpackte Daten");
    // The extracted file is removed once the import is over.
    EXPECT_FALSE(DateiExistiert(temp.datei("AAAA.EX2")));
    EXPECT_EQ(starts("7za").back()[3], "AAAA.EX2");

    /* A failed extraction ends the import before the tool starts. */
    status("7za", 2);
    EXPECT_EQ(Import_BeamCutResults0(&obj, 1, 2, 3, 4), 0);
    EXPECT_EQ(starts("Quarnix.exe").size(), 1u);

    /* The tool open already: told, the extracted file deleted, 0. */
    status("7za", 0);
    // The scripted host reports a window with the tool's title as already open. The import must
    // then stop before starting a second instance.
    ZAMScriptWindow("ZAM - Schnittgr\xF6\xDF" "enauswahl", -1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Import_BeamCutResults0(&obj, 1, 2, 3, 4), 0);
    const std::string t = testing::internal::GetCapturedStderr();
    EXPECT_NE(t.find("Das ZAM-Werkzeug zur Auswahl von Schnittgr\x94\xE1" "en-\n"
                     "s\x84tzen ist bereits aktiv. Bitte schlie\xE1" "en Sie\n"),
              std::string::npos);
    // Even on this early exit the file already extracted is deleted.
    EXPECT_FALSE(DateiExistiert(temp.datei("AAAA.EX2")));
    EXPECT_EQ(starts("Quarnix.exe").size(), 1u);
}

TEST_F(Schnitt, ImportEnabledOnlyWithTheToolInstalled)
{
    EXPECT_EQ(BeamCutImportEnabled(), 1);
    // Without the tool's file the import is disabled and cannot start.
    entferne("Quarnix.exe");
    EXPECT_EQ(BeamCutImportEnabled(), 0);
    EXPECT_EQ(Import_BeamCutResults0(&obj, 1, 2, 3, 4), 0); /* cannot start */
    installiere("Quarnix.exe");
    // The tool is found through EXEC, so the import is disabled with that variable unset even when
    // the tool is installed.
    unsetenv("EXEC");
    EXPECT_EQ(BeamCutImportEnabled(), 0);
    unsetenv("TEMP");
    // With EXEC back but TEMP unset, the import still gives 0 and the tool is never started.
    setenv("EXEC", exec.pfad().c_str(), 1);
    EXPECT_EQ(Import_BeamCutResults0(&obj, 1, 2, 3, 4), 0);
    EXPECT_TRUE(starts("Quarnix.exe").empty());
}

/* An export object in the result file whose counts claim 268,435,455 reals
** once took 2 GB before the import failed; the line counts were checked
** against the file, the embedded objects were not. */
TEST_F(Schnitt, ObjectClaimingMoreThanTheFileHoldsFailsAtOnce)
{
    FILE *f = fopen(VARO_SOURCE_DIR "/tests/fuzz/regression_zxp/schnitt_268435455_reals.txt", "rb");
    ASSERT_NE(f, nullptr);
    // Reading the result file directly must refuse the oversized object at once and leave no
    // object info behind.
    EXPECT_EQ(Read_BeamCutResults(f, 1, 1), 0);
    fclose(f);
    EXPECT_EQ(Get_BeamCutObjectInfo(0), nullptr);

    /* The same file as the tool's answer to an import. */
    const std::string text = DateiLesen(VARO_SOURCE_DIR "/tests/fuzz/regression_zxp/schnitt_268435455_reals.txt");
    ASSERT_FALSE(text.empty());
    antwort("Quarnix.exe", text);
    const char *namen[] = {"Feld 1"};
    // The same content, delivered through the import path, must fail in the same way.
    EXPECT_EQ(Import_BeamCutMultiResults0(&obj, 1, 2, 3, 4, 1, namen), 0);
    EXPECT_EQ(Get_BeamCutObjectInfo(0), nullptr);
    // A null file is refused with 0.
    EXPECT_EQ(Read_BeamCutResults(nullptr, 0, 0), 0);
}

} // namespace
