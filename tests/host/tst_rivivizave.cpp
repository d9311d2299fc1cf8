/* tst_rivivizave.cpp -- the host window library stand-in: number formatting,
** palette, environment, message window, sheets, file search, copy and spawn.
*/
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>

#include "host_global.h"
#include "rivivizave.h"
#include "temp_ordner.h"

namespace {

class Rivivizave : public ::testing::Test {
protected:
    TempOrdner ordner;

    void SetUp() override
    {
        HOST_Reset_State();
        // The file tests need the temporary folder, so without one the test stops here.
        ASSERT_FALSE(ordner.pfad().empty());
    }
};

TEST_F(Rivivizave, FormatNumber)
{
    struct Fall {
        const char *name;
        double v;
        int flags, width, digits, decimals;
        const char *erwartet;
    };
    // 2.675 is stored slightly below 2.675 in binary, so it rounds to 2.67. The exact tie 0.125
    // goes away from zero to 0.13, and -0.125 to -0.13. -0.001 becomes 0.00 with no minus sign.
    const Fall FAELLE[] = {
        {"factor trimmed", 1.35, 882, 20, 5, 2, "1.35"},
        {"factor one", 1.0, 882, 20, 5, 2, "1"},
        {"factor one half", 1.5, 882, 20, 5, 2, "1.5"},
        {"factor rounded", 1.349999, 882, 20, 5, 2, "1.35"},
        {"factor zero", 0.0, 882, 20, 5, 2, "0"},
        {"factor negative", -0.5, 882, 20, 5, 2, "-0.5"},
        {"integer form", 12.0, 16, 5, 0, 0, "   12"},
        {"integer form rounds halves up", 2.5, 16, 4, 0, 0, "   3"},
        {"decimals flush right", 3.14159, 0, 8, 0, 3, "   3.142"},
        {"exact tie away from zero", 0.125, 0, 6, 0, 2, "  0.13"},
        {"negative tie", -0.125, 0, 6, 0, 2, " -0.13"},
        {"binary just below the half", 2.675, 0, 6, 0, 2, "  2.67"},
        {"no negative zero", -0.001, 0, 6, 0, 2, "  0.00"},
        {"wider than the field", 12345.678, 0, 3, 0, 1, "12345.7"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        char out[64];
        int n = formatNumber(f.v, f.flags, f.width, f.digits, f.decimals, out, sizeof out);
        EXPECT_STREQ(out, f.erwartet);
        EXPECT_EQ(n, (int)strlen(f.erwartet));
    }
}

TEST_F(Rivivizave, PaletteNearestColour)
{
    // Among the first 16 entries, black sits at 0 and white at 15.
    EXPECT_EQ(Nearest_RGB_Color(0, 0, 0), BLACK_CI);
    EXPECT_EQ(Nearest_RGB_Color(255, 255, 255), WHITE_CI);
    EXPECT_EQ(BLACK_CI, 0);
    EXPECT_EQ(WHITE_CI, 15);
    EXPECT_EQ(Nearest_RGB_Color(250, 4, 3), 9);
    // Components outside 0..255 are clamped, so this is pure red and gives the same index 9 as
    // (250,4,3).
    EXPECT_EQ(Nearest_RGB_Color(300, -20, -1), 9); /* clamped to pure red */
    // Colour cube entries sit at 16 + 36r + 6g + b for steps r, g and b; (95,135,175) is steps 1,
    // 2, 3, which is index 67.
    EXPECT_EQ(Nearest_RGB_Color(95, 135, 175), 16 + 36 * 1 + 6 * 2 + 3);
    EXPECT_EQ(Nearest_RGB_Color(18, 18, 18), 233);
    EXPECT_EQ(GetZAMColor(-1), 7);

    /* Every entry maps back to an index of the same colour. */
    for (int i = 0; i < ZAM_PALETTE_SIZE; i++) {
        int r, g, b, r2, g2, b2;
        // Entries may share a colour, so only the colour behind the found index is compared, not
        // the index itself.
        ASSERT_EQ(pxQCR(i, &r, &g, &b), 1);
        pxQCR(Nearest_RGB_Color(r, g, b), &r2, &g2, &b2);
        EXPECT_EQ(r, r2);
        EXPECT_EQ(g, g2);
        EXPECT_EQ(b, b2);
    }
    // An index past the palette returns 0 without writing through the null output pointers.
    EXPECT_EQ(pxQCR(256, nullptr, nullptr, nullptr), 0);
}

TEST_F(Rivivizave, EnvironmentAndStdioTable)
{
    setenv("VARO_HOST_TEST", "/daten/", 1);
    // ZAMGetEnv gives the current value, and gives null once the variable is unset or when the
    // name is null.
    ASSERT_NE(ZAMGetEnv("VARO_HOST_TEST"), nullptr);
    EXPECT_STREQ(ZAMGetEnv("VARO_HOST_TEST"), "/daten/");
    unsetenv("VARO_HOST_TEST");
    EXPECT_EQ(ZAMGetEnv("VARO_HOST_TEST"), nullptr);
    EXPECT_EQ(ZAMGetEnv(nullptr), nullptr);

    // Static because the host keeps the table's address, as the next checks show, so the table
    // must outlive the test.
    static ZAM_STDIO_FCT_TAB tab = {};
    tab.n = 18;
    tab.pfprintf = fprintf;
    EXPECT_EQ(SetZAMDllDirectory(nullptr), 1);
    ZAMSetStdioFctPtr(&tab);
    EXPECT_EQ(ZAM_STDIO_FCT, &tab);
    EXPECT_EQ(ZAM_STDIO_FCT->pfprintf, &fprintf);
}

TEST_F(Rivivizave, MessageWindowWritesToStandardError)
{
    testing::internal::CaptureStderr();
    PrintMessage("Hinweis");
    Init_Message();
    Fill_Message("Zeile 1");
    // A line containing a percent sign is written as it stands, not used as a format.
    Fill_Message("100%d");
    Set_Message_Symbol(2, 1, 0, 0);
    EXPECT_EQ(Draw_Message(), 0);
    Quit_Message();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Hinweis\nZeile 1\n100%d\n");
    // With no scripted answer, Answer_is_Yes returns the default it is given.
    EXPECT_EQ(Answer_is_Yes(1), 1);
    EXPECT_EQ(Answer_is_Yes(0), 0);
}

TEST_F(Rivivizave, SheetsFramesAndFonts)
{
    int x1 = -30, y1 = 1000, x2 = 170, y2 = 1100;
    // The frame is moved onto the screen at its own size: x -30..170 becomes 0..200, and y
    // 1000..1100 is moved to end at the bottom row NPIXEL_Y-1, keeping its height of 100.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 200);
    EXPECT_EQ(y2, NPIXEL_Y - 1);
    EXPECT_EQ(y1, NPIXEL_Y - 101);

    Set_Windows_Break_Button(9);
    // With no sheet defined, the edit returns the break button code at once, and the displacement
    // reads 0.
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    int dx = 5, dy = 5;
    Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);

    // pxBuff returns the previous setting, and -1 only asks, so the calls read 0, then 0, then the
    // 1 just set.
    EXPECT_EQ(pxBuff(-1), 0);
    EXPECT_EQ(pxBuff(1), 0);
    EXPECT_EQ(pxBuff(-1), 1);

    // 0x1002 equals 4098. Pop_RFont sets a font and keeps the old one, Push_RFont goes back one
    // step, and a step on an empty stack keeps 4096.
    EXPECT_EQ(Get_RFont(), 4096);
    Pop_RFont(4098);
    Pop_RFont(0x1002);
    EXPECT_EQ(Get_RFont(), 0x1002);
    Push_RFont();
    EXPECT_EQ(Get_RFont(), 4098);
    Push_RFont();
    Push_RFont();
    EXPECT_EQ(Get_RFont(), 4096);
}

TEST_F(Rivivizave, FileSearchByWildcards)
{
    ASSERT_TRUE(DateiSchreiben(ordner.datei("pos_01.bak"), "a"));
    ASSERT_TRUE(DateiSchreiben(ordner.datei("POS_02.BAK"), "b"));
    ASSERT_TRUE(DateiSchreiben(ordner.datei("pos_01.inp"), "c"));
    ASSERT_EQ(mkdir(ordner.datei("pos_03.bak").c_str(), 0755), 0);

    std::set<std::string> gefunden;
    DOS_FIND_DATA fd;
    // '?' stands for exactly one character, and the match ignores case, so POS_02.BAK is found
    // while pos_01.inp and the directory pos_03.bak are not.
    for (int r = DOSFindFirstFile(ordner.datei("pos_??.bak").c_str(), &fd); r == 0; r = DOSFindNext(&fd))
        gefunden.insert(fd.name);
    DOSFindClose(&fd);
    EXPECT_EQ(gefunden, (std::set<std::string>{"pos_01.bak", "POS_02.BAK"}));

    gefunden.clear();
    // The directory search reports only directories, so the three files are left out.
    for (int r = DOSFindFirstDirectory(ordner.datei("*.*").c_str(), &fd); r == 0; r = DOSFindNext(&fd))
        gefunden.insert(fd.name);
    DOSFindClose(&fd);
    EXPECT_EQ(gefunden, (std::set<std::string>{"pos_03.bak"}));

    // No match and a missing folder both give a non-zero result, and DOSFindClose is called even
    // then.
    EXPECT_NE(DOSFindFirstFile(ordner.datei("*.xyz").c_str(), &fd), 0);
    DOSFindClose(&fd);
    EXPECT_NE(DOSFindFirstFile(ordner.datei("fehlt/*.*").c_str(), &fd), 0);
    DOSFindClose(&fd);
}

TEST_F(Rivivizave, CopyFile)
{
    std::string a = ordner.datei("a.inp"), b = ordner.datei("b.inp");
    ASSERT_TRUE(DateiSchreiben(a, "Daten\n"));
    // A third argument of 0 overwrites an existing target; 1 refuses with 0 and leaves the target
    // as it was.
    EXPECT_EQ(ZAMCopyFile(a.c_str(), b.c_str(), 0), 1);
    EXPECT_EQ(DateiLesen(b), "Daten\n");
    ASSERT_TRUE(DateiSchreiben(a, "neu\n"));
    EXPECT_EQ(ZAMCopyFile(a.c_str(), b.c_str(), 1), 0); /* target exists */
    EXPECT_EQ(DateiLesen(b), "Daten\n");
    EXPECT_EQ(ZAMCopyFile(a.c_str(), b.c_str(), 0), 1);
    EXPECT_EQ(DateiLesen(b), "neu\n");
    // A missing source gives 0 and creates no target.
    EXPECT_EQ(ZAMCopyFile(ordner.datei("fehlt").c_str(), ordner.datei("c").c_str(), 0), 0);
    EXPECT_FALSE(DateiExistiert(ordner.datei("c")));
}

TEST_F(Rivivizave, SpawnWaitsForTheExitStatus)
{
    char sh[] = "/bin/sh", c[] = "-c", cmd[] = "exit 3";
    char *argv[] = {sh, c, cmd, nullptr};
    // Mode 0 waits and returns the child's exit status, and a program that cannot start gives -1.
    EXPECT_EQ(ZAMSpawnv(0, "/bin/sh", argv), 3);
    char fehlt[] = "/nicht/da";
    char *argv2[] = {fehlt, nullptr};
    EXPECT_EQ(ZAMSpawnv(0, "/nicht/da", argv2), -1);
}

TEST_F(Rivivizave, PeriodicCallbackAndCurrentObject)
{
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    Set_CallSometimesFunc_to_PS(Show_Message);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &Show_Message);
    // The reset clears the periodic callback, and without a host object the application number is
    // 0.
    HOST_Reset_State();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    EXPECT_EQ(CurOb_Application_Number(), 0);
}

} // namespace

TEST(QuickOliView, NamesTheFileOnTheConsole)
{
    testing::internal::CaptureStdout();
    // The plain form writes the same console line as Quick_OLI_View_Ex does without a command.
    EXPECT_EQ(Quick_OLI_View("wand", "/tmp/wand_01.oli"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Druckliste anzeigen: /tmp/wand_01.oli\n");
}
