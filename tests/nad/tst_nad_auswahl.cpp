/* tst_nad_auswahl.cpp -- the sheets of the annex registry on the scripted
** host: the list of the selection sheet, choosing, cancelling, the annex
** editor tool, and the warning sheet. */
#include "nad_baum.h"

#include <sstream>

#include "nad_aktiv.h"
#include "nad_aktiv_intern.h"
#include "nad_norm.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "scview_elemente.h"
#include "sctext.h"

namespace {

// These installed annex files and bitmaps are copied into each test's data folder.
const std::string INSTALLATION = VARO_SOURCE_DIR "/examples/DATA/NAD";

class NadAuswahl : public NadBaumTest {
protected:
    // The flag tests read EuroFlags.bmp from data_, and the host logs each sheet it defines into
    // px.log, which blaetter parses.
    void SetUp() override
    {
        NadBaumTest::SetUp();
        for (const char *name : {"Standard.NAD", "Deutschland.NAD", "EuroFlags.bmp", "Buttons.bmp"})
            std::filesystem::copy_file(INSTALLATION + "/" + name, data_ + "/NAD/" + name);
        ZAMSetBitmapFolder(data_.c_str());
        log_ = fopen(baum_.datei("px.log").c_str(), "w");
        ZAMSetPxLog(log_);
    }
    void TearDown() override
    {
        // The log is detached before it is closed, so the host never writes to a closed FILE; the
        // clear then drops any scripted events a test left unconsumed.
        ZAMSetPxLog(nullptr);
        if (log_)
            fclose(log_);
        ZAMScriptClear();
        NadBaumTest::TearDown();
    }

    /* The sheets defined so far, as their rectangles. */
    std::vector<std::vector<int>> blaetter()
    {
        // Flushing first makes the host's latest log lines visible to the read below.
        fflush(log_);
        std::vector<std::vector<int>> z;
        std::istringstream in(DateiLesen(baum_.datei("px.log")));
        std::string zeile;
        while (std::getline(in, zeile)) {
            std::istringstream w(zeile);
            std::string kopf;
            w >> kopf;
            // Only the sheet definitions count; other host log lines are skipped.
            if (kopf != "Define_Prop_Sheet")
                continue;
            std::vector<int> v;
            int n;
            // The integers after the key are gathered until the first token that is not a number;
            // for these sheets the tests compare four of them as the corners x1, y1, x2, y2.
            while (w >> n)
                v.push_back(n);
            z.push_back(v);
        }
        return z;
    }

    /* Two user annexes, the second with a name too wide for a row. */
    void zweiBenutzer()
    {
        ASSERT_TRUE(benutzer(1, satz(3, "Testland", 0)));
        // The second name is exactly NAD_NAME_MAX characters, so the list keeps it whole, but it
        // is too wide for the 180-pixel label.
        ASSERT_TRUE(benutzer(2, satz(4, "MUSTERLAND WOHNUNGSBAU 1234", 1)));
    }

    // The log stays null when fopen fails; TearDown checks for that before closing.
    FILE *log_ = nullptr;
};

/* The elements of one type in an area. */
std::vector<const SCVIEW_ELEMENT *> VomTyp(int area, int typ)
{
    std::vector<const SCVIEW_ELEMENT *> v;
    // The elements keep their order in the area, so for a type drawn once per row index i is row
    // i.
    for (const SCVIEW_ELEMENT *e : SvaElemente(area))
        if (e->type == typ)
            v.push_back(e);
    return v;
}

TEST_F(NadAuswahl, ListShowsFlagsFramesTheActiveRowAndShortensLongNames)
{
    zweiBenutzer();
    Load_NADNames();
    NAD_Setze_AktivName("Testland");
    int area = Add_Scrollable_View_Area(0, 0, 263, 200, 0, 1);
    ASSERT_GE(area, 0);
    Fill_NADs_Area(area);

    auto texte = VomTyp(area, SCVIEW_TEXT);
    // Four rows: the two built-ins, then the user annexes 1 and 2.
    ASSERT_EQ(texte.size(), 4u);
    const int blau = Nearest_RGB_Color(0, 100, 150);
    EXPECT_STREQ(texte[0]->text, "EC-Standardparameter");
    // The built-in rows are blue; user rows such as "Testland" below are black.
    EXPECT_EQ(texte[0]->colour, blau);
    EXPECT_EQ(texte[1]->colour, blau);
    EXPECT_STREQ(texte[2]->text, "Testland");
    EXPECT_EQ(texte[2]->colour, BLACK_CI);
    EXPECT_EQ(texte[3]->x1, 37);
    // Rows are 25 pixels apart from a top margin of 5, and each text sits 14 below its row top: 5
    // + 75 + 14 = 94 for row 3.
    EXPECT_EQ(texte[3]->y1, 5 + 3 * 25 + 14);
    /* The longest shortening that fits 180 pixels with "...". */
    const std::string lang = "MUSTERLAND WOHNUNGSBAU 1234";
    const std::string label = texte[3]->text;
    ASSERT_GT(label.size(), 3u);
    EXPECT_EQ(label.substr(label.size() - 3), "...");
    std::string kern = label.substr(0, label.size() - 3);
    EXPECT_EQ(lang.compare(0, kern.size(), kern), 0);
    EXPECT_LE(Get_TextLength_Using_Font(label.c_str(), 4096), 180);
    // The shortening is maximal: one more character of the name plus "..." would exceed 180
    // pixels.
    EXPECT_GT(Get_TextLength_Using_Font((lang.substr(0, kern.size() + 1) + "...").c_str(), 4096), 180);
    EXPECT_STREQ(ACTIV_NADNAME, "Testland") << "the full name stays the active name";

    /* The active row (index 2) alone gets the white field and its frame. */
    auto felder = VomTyp(area, SCVIEW_RECTANGLE);
    ASSERT_EQ(felder.size(), 1u);
    EXPECT_EQ(felder[0]->colour, Nearest_RGB_Color(255, 255, 255));
    // Row 2 starts at 5 + 2 * 25 = 55, and the white field starts one pixel above it, at 54.
    EXPECT_EQ(felder[0]->y1, 5 + 2 * 25 - 1);
    EXPECT_EQ(felder[0]->x2, 240);
    // Four lines frame the active row's field.
    EXPECT_EQ(VomTyp(area, SCVIEW_LINE).size(), 4u);

    /* A flag and a clickable area per row, with the row's symbol. */
    auto flaggen = VomTyp(area, SCVIEW_DRAWFUNC);
    ASSERT_EQ(flaggen.size(), 4u);
    // Each flag element carries a pointer to its row's symbol: 19 and 18 for the built-ins, 4 for
    // the second user annex.
    EXPECT_EQ(*(int *)flaggen[0]->user, 19);
    EXPECT_EQ(*(int *)flaggen[1]->user, 18);
    EXPECT_EQ(*(int *)flaggen[3]->user, 4);
    auto wahl = VomTyp(area, SCVIEW_SELAREA);
    ASSERT_EQ(wahl.size(), 4u);
    // The clickable area carries the row index as its selection value, not the symbol.
    EXPECT_EQ(wahl[3]->selvalue, 3);
}

TEST_F(NadAuswahl, FlagsComeFromTheDataFolder)
{
    /* Symbol 18, the German flag: black, red and gold bands. */
    int symbol = 18;
    Draw_NAD_Symbol(10, 20, 0, 0, &symbol);
    // The three sample points lie 2, 8 and 14 pixels below the flag's top edge at y 20, one in
    // each band.
    EXPECT_EQ(ZAMScreenPixel(12, 22), 0x000000);
    EXPECT_EQ(ZAMScreenPixel(12, 28), 0xDD0000);
    EXPECT_EQ(ZAMScreenPixel(12, 34), 0xFFCE00);
    /* The active annex's flag, without activating anything. */
    ACTIV_NADSYMBOL = 18;
    Draw_ActivNadSymbol(100, 20);
    EXPECT_EQ(ZAMScreenPixel(102, 28), 0xDD0000);
    // Drawing the active flag uses ACTIV_NADSYMBOL alone and activates no annex, so the name stays
    // null.
    EXPECT_EQ(ACTIV_NADNAME, nullptr);

    /* Without a data folder nothing is drawn. */
    unsetenv("DATA");
    const int vorher = ZAMScreenPixel(202, 28);
    SCView_Activ_NAD_Symbol_DrawFunc(200, 20, 0, 0, NULL);
    EXPECT_EQ(ZAMScreenPixel(202, 28), vorher);
}

TEST_F(NadAuswahl, LongListIsScrolledToTheActiveRow)
{
    // Symbols are k % 18, so annex 18 gets symbol 0.
    for (int k = 1; k <= 20; k++)
        ASSERT_TRUE(benutzer(k, satz(k % 18, ("Annex " + std::to_string(k)).c_str(), 0)));
    Load_NADNames();
    NAD_Setze_AktivName("Annex 20");
    // The area is placed inside a sheet here and taken down at the end in reverse order: area
    // first, then sheet.
    ASSERT_EQ(Define_Prop_Sheet(100, 100, 400, 400, 1, 0, "Liste", 16, 1), 1);
    int area = Add_Scrollable_View_Area(112, 160, 375, 352, 0, 1);
    Fill_NADs_Area(area);
    /* Row 21: its band from 35 above to 35 below its lower edge is in view,
    ** as far as the contents reach. */
    int x = 0, y = 0, w = 0, h = 0, cw = 0, ch = 0;
    Inquire_Scrollable_View_Area_Sliders(area, &x, &y);
    Inquire_Scrollable_View_Area_Size(area, &w, &h);
    Inquire_Scrollable_View_Area_Contents_Size(area, &cw, &ch);
    // "Annex 20" is row 21 after the two built-ins; its lower edge is at 5 + 21 * 25 + 25 = 555,
    // so the view must cover 520 down to 589, or to the contents' end if that comes first.
    const int p = 5 + 21 * 25 + 25;
    EXPECT_LE(y, p - 35);
    EXPECT_GE(y + h, std::min(p + 35 - 1, ch));
    // A y above 0 shows the view really scrolled rather than fitting from the top.
    EXPECT_GT(y, 0);
    Free_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
}

TEST_F(NadAuswahl, SelectionWithoutUserFolderActivatesDeutschlandFirst)
{
    unsetenv("DRAM");
    testing::internal::CaptureStdout();
    // Without DRAM, "Deutschland" is loaded before the sheet opens; with no scripted events the
    // sheet is cancelled and the load stays.
    EXPECT_EQ(NAD_Selection(), 1); /* no events: the sheet is cancelled */
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
    EXPECT_EQ(ACTIV_NAD_DATA.symbol, 18);
    EXPECT_EQ(blaetter().size(), 1u);
}

TEST_F(NadAuswahl, CancelKeepsTheAnnexActiveBefore)
{
    zweiBenutzer();
    Set_Activ_NADName("Testland");
    ACTIV_NAD_DATA.ec6.gamM[0] = 9.0;
    EXPECT_EQ(NAD_Selection(), 1);
    EXPECT_STREQ(ACTIV_NADNAME, "Testland");
    // Cancelling loads the previous annex from its file again, so the edited 9.0 is replaced by
    // the file's 1.5.
    EXPECT_EQ(ACTIV_NAD_DATA.ec6.gamM[0], 1.5) << "loaded again from its file";
    /* The sheet: 290 x 289 pixels about the screen centre. */
    auto b = blaetter();
    ASSERT_EQ(b.size(), 1u);
    // The selection sheet spans 290 by 289 pixels: 145 to each side of the centre, 145 above and
    // 144 below.
    EXPECT_EQ(b[0], (std::vector<int>{NPIXEL_X / 2 - 145, NPIXEL_Y / 2 - 145, NPIXEL_X / 2 + 145,
                                      NPIXEL_Y / 2 + 144}));
    // No sheet is left open after the selection returns.
    EXPECT_EQ(ZAMSheetCount(), 0);
}

TEST_F(NadAuswahl, WarningSheetOnlyForAnAnnexThatIsMissing)
{
    zweiBenutzer();
    EXPECT_EQ(Set_Activ_NADName(NULL), 1);
    EXPECT_EQ(Set_Activ_NADName("lokale Definitionen"), 1);
    EXPECT_EQ(Set_Activ_NADName("Testland"), 0);
    // Known names and the two Deutschland aliases open no sheet.
    EXPECT_TRUE(blaetter().empty());

    /* Closed with OK (Enter): the fall-back stays active. */
    ZAMScriptKey(ZAM_KEY_ENTER);
    // For a missing name the warning sheet opens; Enter closes it and the return 0 goes with the
    // fall-back "Deutschland" staying active.
    EXPECT_EQ(Set_Activ_NADName("Atlantis"), 0);
    EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
    EXPECT_EQ(ACTIV_NAD_DATA.germanflag, 1);
    auto b = blaetter();
    ASSERT_EQ(b.size(), 1u);
    // The warning sheet is 260 by 224 pixels.
    EXPECT_EQ(b[0][2] - b[0][0], 260);
    EXPECT_EQ(b[0][3] - b[0][1], 224);
    EXPECT_EQ(ZAMSheetCount(), 0);
    EXPECT_EQ(ZAMScriptPending(), 0);
}

/* Screen points of the selection sheet about the screen centre. */
struct Auswahlblatt {
    // The corner matches the selection sheet's rectangle checked above.
    int x1 = NPIXEL_X / 2 - 145, y1 = NPIXEL_Y / 2 - 145;
    /* The middle of list row i (no scrolling). */
    int zeileX() const { return x1 + 12 + 100; }
    // The list area starts 60 below the sheet's top; row i starts 5 + 25 * i inside it, and 11
    // more reaches into the row; this holds only while the list is not scrolled.
    int zeileY(int i) const { return y1 + 60 + 5 + 25 * i + 11; }
    int okX() const { return x1 + 250 + 10; }
    int okY() const { return y1 + 261 + 10; }
    int abbruchX() const { return x1 + 16 + 10; }
    int editorX() const { return x1 + 12 + 251 + 4; }
    int editorY() const { return y1 + 35 + 7 + 3; }
};

TEST_F(NadAuswahl, ClickMarksTheRowAndOkLoadsIt)
{
    zweiBenutzer();
    Set_Activ_NADName("EC-Standardparameter");
    Auswahlblatt b;
    // Row 3 is the second user annex, "MUSTERLAND WOHNUNGSBAU 1234".
    ZAMScriptClick(b.zeileX(), b.zeileY(3));
    ZAMScriptClick(b.okX(), b.okY());
    IODUMP = 1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(NAD_Selection(), 1);
    std::string konsole = testing::internal::GetCapturedStdout();
    EXPECT_NE(konsole.find("\nSELECT: Preparing MUSTERLAND WOHNUNGSBAU 1234 ...\n"), std::string::npos);
    EXPECT_STREQ(ACTIV_NADNAME, "MUSTERLAND WOHNUNGSBAU 1234");
    EXPECT_EQ(ACTIV_NAD_DATA.userdef, 1);
    EXPECT_EQ(ACTIV_NAD_DATA.germanflag, 1);
    // The active symbol is the row's, 4, and userdef and germanflag come from its file.
    EXPECT_EQ(ACTIV_NADSYMBOL, 4);
}

TEST_F(NadAuswahl, CancelAfterAClickRestoresAndReloads)
{
    zweiBenutzer();
    Set_Activ_NADName("Testland");
    ACTIV_NAD_DATA.ec9.gamM[0] = 7.0;
    Auswahlblatt b;
    ZAMScriptClick(b.zeileX(), b.zeileY(1));
    // Cancel lies in the same button row as OK, at the sheet's left.
    ZAMScriptClick(b.abbruchX(), b.okY());
    EXPECT_EQ(NAD_Selection(), 1);
    EXPECT_STREQ(ACTIV_NADNAME, "Testland");
    EXPECT_EQ(ACTIV_NAD_DATA.userdef, 1);
    // The cancel undoes the click on row 1 and reloads "Testland" from its file, so the 7.0
    // written before gives way to 1.1.
    EXPECT_EQ(ACTIV_NAD_DATA.ec9.gamM[0], 1.1);
}

TEST_F(NadAuswahl, EditorToolGetsTheNameAsOneArgumentAndTheListIsRebuilt)
{
    zweiBenutzer();
    Set_Activ_NADName("MUSTERLAND WOHNUNGSBAU 1234");
    /* The tool records its arguments and adds a third user annex. */
    const std::string werkzeug = exec_ + "/NAD-Edit";
    ASSERT_TRUE(DateiSchreiben(werkzeug, "#!/bin/sh\n"
                                         "printf '%s\\n' \"$#\" \"$1\" > \"$0.args\"\n"
                                         "printf 'NAD/Version 1\\n\\n 6 \\256Neu\\257 0\\n' > \"$DRAM/NADS/3.NAD\"\n"));
    std::filesystem::permissions(werkzeug, std::filesystem::perms::owner_all);
    Auswahlblatt b;
    ZAMScriptClick(b.editorX(), b.editorY());
    /* Leaving the head reports a move there, which the head's hover takes. */
    ZAMScriptMove(b.zeileX(), b.zeileY(4));
    ZAMScriptClick(b.zeileX(), b.zeileY(4));
    ZAMScriptClick(b.okX(), b.okY());
    EXPECT_EQ(NAD_Selection(), 1);
    // "1" then the full name shows that the name with its spaces came through as one argument.
    EXPECT_EQ(DateiLesen(werkzeug + ".args"), "1\nMUSTERLAND WOHNUNGSBAU 1234\n");
    // After the tool the list was built again: two built-ins + three user annexes = 5, and row 4
    // is "Neu".
    ASSERT_EQ(N_NADNAMES, 5);
    EXPECT_STREQ(ACTIV_NADNAME, "Neu");
    EXPECT_EQ(ACTIV_NADSYMBOL, 6);
}

TEST_F(NadAuswahl, EditorToolThatCannotStartIsNamedAndTheListStays)
{
    zweiBenutzer();
    Set_Activ_NADName("Testland");
    // The first pass has no NAD-Edit in the EXEC folder; the second has no EXEC setting at all.
    for (bool ohneOrdner : {false, true}) {
        SCOPED_TRACE(ohneOrdner);
        if (ohneOrdner)
            unsetenv("EXEC");
        Auswahlblatt b;
        ZAMScriptClick(b.editorX(), b.editorY());
        ZAMScriptMove(b.zeileX(), b.zeileY(0));
        ZAMScriptClick(b.zeileX(), b.zeileY(0));
        ZAMScriptClick(b.okX(), b.okY());
        testing::internal::CaptureStderr();
        EXPECT_EQ(NAD_Selection(), 1);
        std::string meldung = testing::internal::GetCapturedStderr();
        // Either failure is reported on stderr with the tool's name, and the sheet keeps running.
        EXPECT_NE(meldung.find("NAD-Edit"), std::string::npos) << meldung;
        EXPECT_STREQ(ACTIV_NADNAME, "EC-Standardparameter") << "the list went on working";
        // "Testland" is activated again so the second pass starts from the same state.
        Set_Activ_NADName("Testland");
    }
}

TEST_F(NadAuswahl, WarningSheetOffersTheSelection)
{
    zweiBenutzer();
    /* The action button of the warning sheet, then a row and ok. */
    int wx1 = NPIXEL_X / 2 - 130, wy1 = NPIXEL_Y / 2 - 112;
    ZAMScriptClick(wx1 + 10 + 173 + 20, wy1 + 40 + 124 + 20);
    Auswahlblatt b;
    ZAMScriptClick(b.zeileX(), b.zeileY(2));
    ZAMScriptClick(b.okX(), b.okY());
    // The return value 1 goes with the annex chosen on the selection sheet, not with the
    // fall-back.
    EXPECT_EQ(Set_Activ_NADName("Atlantis"), 1);
    EXPECT_STREQ(ACTIV_NADNAME, "Testland");
    // Two sheets were defined: the warning, then the selection opened from it.
    EXPECT_EQ(blaetter().size(), 2u);
}

} // namespace
