/* tst_scwerkzeug.cpp -- the host's tools started from a temporary program
** folder (the fake tool under their names): result file of the object
** selection, open tools, the wait box, arguments that reach a tool unchanged,
** the photo viewer and 7-Zip extraction, with the fake and the real "7za".
*/
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bildschirm_test.h"
#include "bitmap_test.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scwerkzeug.h"
#include "werkzeug_test.h"

namespace {

// AUF and ZU are the opening and closing bytes around each text in the fake tool's result file.
// The "opening byte" case below drops AUF to show what the reader does without it.
const std::string AUF = "\xAE", ZU = "\xAF";

// q wraps one text in those bytes. A case string then reads like a result file: two numbers, six
// texts, the archived flag and the archive path. Only texts 1, 3, 4 and 6 are checked.
std::string q(const std::string &text)
{
    return AUF + text + ZU;
}

using WerkzeugStart = WerkzeugTest;

/* ---- Object selection ------------------------------------------------- */

TEST_F(WerkzeugStart, ObjectSelectionResultFiles)
{
    // One result file and the fields the reader must produce from it. An empty t1 means text1 must
    // hold the first 39 characters of lang, not a given string.
    struct Fall {
        const char *name;
        std::string datei;
        int n1, n2;
        const char *t1, *t3, *t4, *t6;
        int archiviert;
        const char *archiv;
    };
    // 300 characters overrun text1. The case expects only 39 to be kept and texts 2 to 6 to be
    // read from their own delimiters.
    const std::string lang(300, 'L');
    const Fall FAELLE[] = {
        {"plain, CR LF", "12 34\r\n" + q("Tr\x84ger 1") + "\r\n" + q("b") + " " + q("c") + "\r\n" + q("/d/pos1") +
                             q("e") + q("f") + "\r\n1\r\n" + q("/d/archiv 1.7z") + "\r\n",
         12, 34, "Tr\x84ger 1", "c", "/d/pos1", "f", 1, "/d/archiv 1.7z"},
        {"third text without its opening byte keeps the old one and consumes one byte",
         "1 2 " + q("a") + q("b") + "X" + q("d") + q("e") + q("f") + " 0", 1, 2, "a", "alt3", "d", "f", 0, ""},
        {"300 characters fill the 39 of text 1, the texts after it keep their places",
         "1 2 " + q(lang) + q("b") + q("c") + q("d") + q("e") + q("f") + " 0", 1, 2, "", "c", "d", "f", 0, ""},
        {"archived flag 0 leaves the archive path empty", "5 6 " + q("a") + q("b") + q("c") + q("d") + q("e") +
                                                               q("f") + " 0 " + q("/kein/archiv.7z"),
         5, 6, "a", "c", "d", "f", 0, ""},
        {"missing flag counts as 0", "5 6 " + q("a") + q("b") + q("c") + q("d") + q("e") + q("f"), 5, 6, "a",
         "c", "d", "f", 0, ""},
    };
    // Before each case, text3 is set to "alt3" and archiv to "alt". The skipped-third-text case
    // can then show the old value survives, and the flag-0 cases show archiv is cleared to "".
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        snprintf(CURRENT_EXPORT_OBJECT.text3, sizeof CURRENT_EXPORT_OBJECT.text3, "alt3");
        snprintf(CURRENT_EXPORT_OBJECT.archiv, sizeof CURRENT_EXPORT_OBJECT.archiv, "alt");
        // antwort sets the file the fake Velmora.exe writes when started. The 3 passed to the call
        // reaches the tool as its only argument, as the check after the loop shows.
        antwort("Velmora.exe", f.datei);
        ZAMObjectSelection *o = Spawn_ZAM_Object_Selection(3);
        // The call fills and returns the global CURRENT_EXPORT_OBJECT, so a field the parser
        // leaves alone keeps its value from the previous case.
        ASSERT_EQ(o, &CURRENT_EXPORT_OBJECT);
        EXPECT_EQ(o->nummer1, f.n1);
        EXPECT_EQ(o->nummer2, f.n2);
        if (f.t1[0])
            EXPECT_STREQ(o->text1, f.t1);
        else
            EXPECT_EQ(std::string(o->text1), lang.substr(0, 39));
        EXPECT_STREQ(o->text3, f.t3);
        EXPECT_STREQ(o->text4, f.t4);
        EXPECT_STREQ(o->text6, f.t6);
        EXPECT_EQ(o->archiviert, f.archiviert);
        EXPECT_STREQ(o->archiv, f.archiv);
        // Each call must delete Velmora.tmp after reading, so a later call cannot pick up an
        // earlier case's file.
        EXPECT_FALSE(DateiExistiert(temp.datei("Velmora.tmp"))); /* deleted after reading */
    }
    // Each case started the tool exactly once: five records, the first being the exec path plus
    // "3".
    const auto s = starts("Velmora.exe");
    ASSERT_EQ(s.size(), std::size(FAELLE));
    EXPECT_EQ(s[0], (std::vector<std::string>{exec.datei("Velmora.exe"), "3"}));
}

TEST_F(WerkzeugStart, NoResultFileOrNoTempGivesNull)
{
    EXPECT_EQ(Spawn_ZAM_Object_Selection(1), nullptr); /* the tool wrote nothing */
    // The tool was started even though it wrote no result file. Null therefore means "nothing
    // read", not "not started".
    EXPECT_EQ(starts("Velmora.exe").size(), 1u);
    antwort("Velmora.exe", "1 2");
    unsetenv("TEMP");
    // An answer file is prepared, but without TEMP the call still returns null.
    EXPECT_EQ(Spawn_ZAM_Object_Selection(1), nullptr);
}

// With both tool windows already present, each spawner only prints a notice to stderr and returns
// its failure value. The empty start lists prove neither program ran.
TEST_F(WerkzeugStart, OpenToolIsToldAndNotStartedAgain)
{
    ZAMScriptWindow("ZAM - Bauteilauswahl", -1);
    ZAMScriptWindow("ZAM - Planbearbeitung", -1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Spawn_ZAM_Object_Selection(3), nullptr);
    EXPECT_EQ(Spawn_ZAM_Kestrix("plan.pdf"), 0);
    const std::string t = testing::internal::GetCapturedStderr();
    // The object-selection notice is matched whole, including its line breaks. For the plan tool
    // only the first line is checked.
    EXPECT_NE(t.find("Das ZAM-Werkzeug zur Auswahl von Bauteilen\n"
                     "ist bereits aktiv. Bitte schlie\xE1" "en Sie\n"
                     "das Fenster und versuchen es erneut.\n"),
              std::string::npos);
    EXPECT_NE(t.find("Das ZAM-Werkzeug zur Planbearbeitung\n"), std::string::npos);
    EXPECT_TRUE(starts("Velmora.exe").empty());
    EXPECT_TRUE(starts("Kestrix.exe").empty());
}

// Failure comes from two causes: tool programs missing, then EXEC unset. The unchanged test clock
// shows no wait box ran, and the screen snapshot shows nothing was drawn.
TEST_F(WerkzeugStart, ToolThatCannotStartGivesAtOnceWhatNoFolderGives)
{
    const std::vector<int> vorher = ausschnitt(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    entferne("Velmora.exe");
    entferne("Kestrix.exe");
    const long t0 = ZAMClock();
    EXPECT_EQ(Spawn_ZAM_Object_Selection(3), nullptr);
    EXPECT_EQ(Spawn_ZAM_Kestrix_OpenFile("a", "b"), 0);
    EXPECT_EQ(ZAMClock(), t0); /* no wait box */
    EXPECT_EQ(ausschnitt(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), vorher);
    unsetenv("EXEC");
    EXPECT_EQ(Spawn_ZAM_Object_Selection(3), nullptr);
    EXPECT_EQ(Spawn_ZAM_Kestrix("a"), 0);
    EXPECT_EQ(ZAMClock(), t0);
}

// The file name holds quotes, a semicolon, $(...) and backticks. The start records show each
// string arrives as exactly one unchanged argument, so no shell splits or expands it.
TEST_F(WerkzeugStart, ArgumentsArriveUnchangedOneEach)
{
    const std::string datei = "Plan \"1\"; rm -rf x $(HOME) `id`.pdf";
    EXPECT_EQ(Spawn_ZAM_Kestrix_OpenFile(datei.c_str(), "-o a;b"), 1);
    EXPECT_EQ(Spawn_ZAM_Kestrix(datei.c_str()), 1);
    const auto s = starts("Kestrix.exe");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], (std::vector<std::string>{exec.datei("Kestrix.exe"), datei, "-o a;b"}));
    EXPECT_EQ(s[1], (std::vector<std::string>{exec.datei("Kestrix.exe"), datei}));
}

/* ---- Wait box --------------------------------------------------------- */

TEST_F(WerkzeugStart, WaitBoxWhileTheWindowIsOpen)
{
    const std::vector<int> vorher = ausschnitt(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;

    /* A window that never appears: three seconds of waiting, then gone. */
    long t0 = ZAMClock();
    // No window titled "ZAM - Test" exists, so the box gives up after exactly 3000 ms of test
    // clock. The screen and mouse cursor must then be as before.
    ZAMToolWaitBox("ZAM - Test", 10, "Bitte warten", -110);
    EXPECT_EQ(ZAMClock() - t0, 3000);
    EXPECT_EQ(ausschnitt(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), vorher);
    EXPECT_EQ(currentMouseCursor(), 0);

    /* Open for 600 ms: five steps of 120 ms with the squares. */
    ZAMScriptWindow("ZAM - Test", 600);
    t0 = ZAMClock();
    ZAMToolWaitBox("ZAM - Test", 10, "Bitte warten", -110);
    EXPECT_EQ(ZAMClock() - t0, 600);
    // The lookup covers a 3 by 3 pixel square around (cx - 110, cy - 10). Of the two drawn copies
    // it finds the one at cx - 109. The screen comparison that follows shows the box is erased
    // again.
    const ZAM_TEXT_SATZ *t = ZAMScreenTextAt(cx - 111, cy - 11, cx - 109, cy - 9);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->text, "Bitte warten");
    EXPECT_EQ(t->x, cx - 109); /* drawn twice, the second one pixel right */
    EXPECT_EQ(ausschnitt(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), vorher);
}

TEST_F(WerkzeugStart, ToolWindowCountsWhileItsProgramRuns)
{
    const char *titel = "ZAM - Bauteilauswahl";
    // The second argument is the number of title characters compared. "ZAM - Bauteilauswahl" has
    // 20 characters and "ZAM - Bauteil" has 13, which is why a prefix also matches.
    EXPECT_EQ(FindZAMWindow(titel, 20), 0);
    // The fake tool keeps running while its .halt file exists. Removing the file lets it end,
    // after which its window no longer counts.
    ASSERT_TRUE(DateiSchreiben(fake.datei("Velmora.exe.halt"), ""));
    std::string prog = exec.datei("Velmora.exe");
    char *argv[] = {&prog[0], nullptr};
    int id = ZAMSpawnv(2, prog.c_str(), argv);
    ASSERT_GT(id, 0);
    EXPECT_NE(FindZAMWindow(titel, 20), 0);
    EXPECT_NE(FindZAMWindow("ZAM - Bauteil", 13), 0); /* a title beginning */
    EXPECT_EQ(FindZAMWindow("ZAM - Planbearbeitung", 21), 0);
    std::filesystem::remove(fake.datei("Velmora.exe.halt"));
    // wartenAufEnde gives 0 once the process has ended, and only then is the window expected to be
    // gone.
    const int laeuft = wartenAufEnde(id);
    EXPECT_EQ(laeuft, 0);
    EXPECT_EQ(FindZAMWindow(titel, 20), 0);
}

/* ---- Photo viewer ----------------------------------------------------- */

TEST_F(WerkzeugStart, PhotoViewerRunningIsOnlyBroughtForward)
{
    // The .halt file keeps the first viewer running. The second call must keep the same
    // LUMIVEX_WIN_ID and start nothing, so only pictures 1 and 3 appear in the start records.
    ASSERT_TRUE(DateiSchreiben(fake.datei("LUMIVEX.EXE.halt"), ""));
    Run_Lumivex("bild 1.jpg");
    const int id = LUMIVEX_WIN_ID;
    ASSERT_GT(id, 0);
    Run_Lumivex("bild 2.jpg");
    EXPECT_EQ(LUMIVEX_WIN_ID, id);
    std::filesystem::remove(fake.datei("LUMIVEX.EXE.halt"));
    const int laeuft = wartenAufEnde(id);
    ASSERT_EQ(laeuft, 0);
    Run_Lumivex("bild 3.jpg"); /* the first has ended: a new one */
    // The new viewer's start record may appear late. The loop polls every 5 ms, at most 2000 times
    // (10 s), until there are two records.
    for (int i = 0; i < 2000 && starts("LUMIVEX.EXE").size() < 2; i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto s = starts("LUMIVEX.EXE");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0][1], "bild 1.jpg");
    EXPECT_EQ(s[1][1], "bild 3.jpg");
}

TEST_F(WerkzeugStart, PhotoViewerInstallationMessages)
{
    entferne("LUMIVEX.EXE");
    testing::internal::CaptureStderr();
    Run_Lumivex("b.jpg");
    std::string t = testing::internal::GetCapturedStderr();
    // A missing program and an unknown EXEC folder give different stderr texts. In both cases no
    // viewer runs, so LUMIVEX_WIN_ID stays -1.
    EXPECT_EQ(t, "Installationsproblem\nDas ZAM-Werkzeug\n- LUMIVEX -\nist nicht installiert!\n");
    unsetenv("EXEC");
    testing::internal::CaptureStderr();
    Run_Lumivex("b.jpg");
    t = testing::internal::GetCapturedStderr();
    EXPECT_EQ(t, "Installationsfehler\nDas EXEC-Verzeichnis\nist nicht ermittelbar!\n");
    EXPECT_EQ(LUMIVEX_WIN_ID, -1);
}

/* ---- Archives --------------------------------------------------------- */

TEST_F(WerkzeugStart, ArchiveExtractionResults)
{
    // The archive name has blanks, quotes, a semicolon and $(...), to check it reaches 7za as one
    // argument. Its content "7z" only matters to the real tool.
    const std::string archiv = temp.datei("Ar chiv \"1\"; $(x).7z");
    ASSERT_TRUE(DateiSchreiben(archiv, "7z"));
    TempOrdner ziel;
    // The fake 7za writes "Inhalt" as the extracted member and prints the line found later in
    // 7zprot.txt under TEMP.
    antwort("7za", "Inhalt");

    EXPECT_EQ(GetFile_from_ExArchiv(archiv.c_str(), "AAAA.EX2", ziel.pfad().c_str()), 0);
    EXPECT_EQ(DateiLesen(ziel.datei("AAAA.EX2")), "Inhalt");
    EXPECT_EQ(DateiLesen(temp.datei("7zprot.txt")), "7za fertig\n");
    const auto s = starts("7za");
    ASSERT_EQ(s.size(), 1u);
    // Expected command line: e, the archive, the member, "-o" joined directly to the target
    // folder, then -y.
    EXPECT_EQ(s[0], (std::vector<std::string>{exec.datei("7za"), "e", archiv, "AAAA.EX2", "-o" + ziel.pfad(), "-y"}));

    // The return codes show the order of checks. Missing archive gives 1, missing target gives 2,
    // and a failing or absent 7za gives 5. Unsetting TEMP while 7za is absent gives 4, so TEMP is
    // checked before the tool. Unsetting EXEC as well gives 3, so EXEC is checked first.
    EXPECT_EQ(GetFile_from_ExArchiv(temp.datei("fehlt.7z").c_str(), "A", ziel.pfad().c_str()), 1);
    EXPECT_EQ(GetFile_from_ExArchiv(archiv.c_str(), "A", ziel.datei("fehlt").c_str()), 2);
    status("7za", 2);
    EXPECT_EQ(GetFile_from_ExArchiv(archiv.c_str(), "A", ziel.pfad().c_str()), 5);
    entferne("7za");
    EXPECT_EQ(GetFile_from_ExArchiv(archiv.c_str(), "A", ziel.pfad().c_str()), 5);
    unsetenv("TEMP");
    EXPECT_EQ(GetFile_from_ExArchiv(archiv.c_str(), "A", ziel.pfad().c_str()), 4);
    unsetenv("EXEC");
    EXPECT_EQ(GetFile_from_ExArchiv(archiv.c_str(), "A", ziel.pfad().c_str()), 3);
    EXPECT_EQ(currentMouseCursor(), 0);
}

TEST_F(WerkzeugStart, ArchiveExtractionWithTheReal7za)
{
    std::string echt;
    // The real 7za is taken from the first executable of three fixed paths. Symlinking it over the
    // fake one in the exec folder makes GetFile_from_ExArchiv run it unchanged.
    for (const char *pfad : {"/usr/bin/7za", "/usr/local/bin/7za", "/bin/7za"})
        if (access(pfad, X_OK) == 0) {
            echt = pfad;
            break;
        }
    if (echt.empty())
        GTEST_SKIP() << "no 7za installed (Debian package p7zip-full)";
    entferne("7za");
    std::filesystem::create_symlink(echt, exec.datei("7za"));

    TempOrdner quelle, ziel;
    ASSERT_TRUE(DateiSchreiben(quelle.datei("AAAA.EX2"), "Daten\r\n1 2 3\n"));
    const std::string archiv = quelle.datei("Bau teil's.7z");
    // execv-style argv needs writable char pointers, so every argument is copied into a
    // std::string first. "a" packs AAAA.EX2 into the archive, and the tool's output goes to
    // pack.txt.
    std::string prog = echt, a = "a", arch = archiv, mitglied = quelle.datei("AAAA.EX2");
    char *argv[] = {&prog[0], &a[0], &arch[0], &mitglied[0], nullptr};
    ASSERT_EQ(ZAMSpawnvOutput(prog.c_str(), argv, temp.datei("pack.txt").c_str()), 0);

    EXPECT_EQ(GetFile_from_ExArchiv(archiv.c_str(), "AAAA.EX2", ziel.pfad().c_str()), 0);
    // The CR LF and LF line ends must survive packing and extraction byte for byte.
    EXPECT_EQ(DateiLesen(ziel.datei("AAAA.EX2")), "Daten\r\n1 2 3\n");
    EXPECT_FALSE(DateiLesen(temp.datei("7zprot.txt")).empty());
    const std::string kaputt = quelle.datei("kaputt.7z");
    ASSERT_TRUE(DateiSchreiben(kaputt, "kein Archiv"));
    // A file that is not an archive makes the real 7za fail, which gives the same 5 as the failing
    // fake.
    EXPECT_EQ(GetFile_from_ExArchiv(kaputt.c_str(), "AAAA.EX2", ziel.pfad().c_str()), 5);
}

/* ---- Bitmap message --------------------------------------------------- */

TEST_F(WerkzeugStart, PictureMessageShowsTheBitmapUntilOk)
{
    TempOrdner bilder;
    ZAMSetBitmapFolder(bilder.pfad().c_str());
    // The picture is 40 by 30 pixels of one colour, written into the folder the message loads
    // bitmaps from.
    ASSERT_TRUE(BmpSchreiben(bilder.datei("bild.bmp"), 40, 30, [](int, int) { return 0x336699; }));
    const std::vector<int> vorher = ausschnitt(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const std::string log = temp.datei("px.log");
    // The pixel log records drawing calls. The pxDrawDIB line checked below spans x + 2 to x + 41
    // and y + 32 to y + 61, which is exactly 40 by 30 pixels inclusive.
    FILE *f = fopen(log.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ZAMSetPxLog(f);
    const int x = NPIXEL_X / 2 - 22, y = NPIXEL_Y / 2 - 48;
    // Scripted events are queued before the call and consumed by the message's own loop.
    ZAMScriptClick(NPIXEL_X / 2 - 10, y + 30 + 37 + 10); /* on the OK button */
    ZAMScriptKey('x'); /* left for later: the press ends the sheet */
    Show_Message_Picture("Bild", "bild.bmp", 40, 30);
    ZAMSetPxLog(nullptr);
    fclose(f);
    // Two events are left: the click's release and the key. So the press alone closed the sheet,
    // and the screen was restored.
    EXPECT_EQ(ZAMScriptPending(), 2); /* the release and the key */
    EXPECT_EQ(ZAMSheetCount(), 0);
    EXPECT_EQ(ausschnitt(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), vorher);
    const std::string zeilen = DateiLesen(log);
    EXPECT_NE(zeilen.find("pxDrawDIB bild.bmp " + std::to_string(x + 2) + " " + std::to_string(y + 32) + " " +
                          std::to_string(x + 41) + " " + std::to_string(y + 61)),
              std::string::npos)
        << zeilen.substr(0, 2000);
    // Resetting the bitmap folder keeps the temporary folder from leaking into later tests.
    ZAMSetBitmapFolder(nullptr);
}

} // namespace
