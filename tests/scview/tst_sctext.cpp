/* tst_sctext.cpp -- text, file and pick utilities: keyword lines and quoted
** strings (also in files with CR LF line ends), names, umlauts, file-name
** checks and the pick test of a line.
*/
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rivivizave_skript.h"
#include "basis_test.h"
#include "host_konsole.h"
#include "rivivizave.h"
#include "sctext.h"
#include "temp_ordner.h"

namespace {

// Fixture for the text tests: the base fixture plus a host console and a temporary folder that
// holds the files the tests read.
class SctextTest : public BasisTest {
protected:
    HostKonsole konsole;   /* messages are compared in the host's bytes */
    TempOrdner ordner;

    /* A file with the bytes of inhalt, open for reading. */
    FILE *datei(const std::string &inhalt)
    {
        // Every call writes the same name d.txt, so each test case reads only the bytes it has
        // just written.
        std::string pfad = ordner.datei("d.txt");
        EXPECT_TRUE(DateiSchreiben(pfad, inhalt));
        // Binary mode keeps CR LF pairs byte for byte, which the CR LF cases depend on.
        FILE *f = fopen(pfad.c_str(), "rb");
        EXPECT_NE(f, nullptr);
        return f;
    }
};

TEST_F(SctextTest, SpoolToKeywordFindsLineStartsOnly)
{
    struct Fall {
        const char *name;
        const char *inhalt;
        int gefunden, wert;
    };
    const Fall FAELLE[] = {
        {"value after the keyword", "ANFANG\nMULTICUT 3\nENDE\n", 1, 3},
        {"keyword alone keeps the value", "MULTICUT\n", 1, -7},
        {"keyword inside a line is not found", "X MULTICUT 4\n", 0, -7},
        {"CR LF lines", "A\r\nMULTICUT 12\r\n", 1, 12},
    };
    for (const Fall &fa : FAELLE) {
        SCOPED_TRACE(fa.name);
        FILE *f = datei(fa.inhalt);
        // Each case starts at -7, so an expected -7 shows that the value was left alone: either
        // the keyword was not found, or no number followed it.
        int v = -7;
        EXPECT_EQ(Spool_to_Keyword("MULTICUT", f, &v), fa.gefunden);
        EXPECT_EQ(v, fa.wert);
        fclose(f);
    }
    // One character is read before the call. Finding the keyword on the first line shows the
    // search starts from the file's beginning, and fgets_nl then reads REST, so the stream stands
    // after the keyword line.
    FILE *f = datei("MULTICUT 1\nREST\n");
    fgetc(f);
    EXPECT_EQ(Spool_to_Keyword("MULTICUT", f, nullptr), 1); /* rewinds */
    char zeile[16];
    EXPECT_STREQ(fgets_nl(zeile, sizeof zeile, f), "REST");
    fclose(f);
}

TEST_F(SctextTest, SpecialStringsBetweenHostQuotes)
{
    // 256 bytes hold the 255-character maximum plus the terminator.
    char puffer[256];
    FILE *f = datei(" \r\n\t\xAE\xAF" "x\xAE" "ab c\xAF\r\n\xAE" "offen");
    // Whitespace, including CR LF and tab, is skipped. An empty quoted pair gives 0, a character
    // outside quotes gives -1, the inner space of "ab c" is kept (length 4), and an unclosed
    // string is ended by end of file (length 5).
    EXPECT_EQ(Get_Special_String(f, puffer), 0);
    EXPECT_STREQ(puffer, "");
    EXPECT_EQ(Get_Special_String(f, puffer), -1); /* x consumed */
    EXPECT_EQ(Get_Special_String(f, puffer), 4);
    EXPECT_STREQ(puffer, "ab c");
    EXPECT_EQ(Get_Special_String(f, puffer), 5); /* ends with the file */
    EXPECT_STREQ(puffer, "offen");
    EXPECT_EQ(Get_Special_String(f, puffer), -1);
    fclose(f);

    /* 255 characters at most; the rest stays in the file. */
    std::string lang = "\xAE" + std::string(300, 'a') + "\xAF";
    f = datei(lang);
    // Of 300 quoted characters, 255 are taken and the call returns 255; the next byte in the file
    // is still an 'a' of the remainder.
    EXPECT_EQ(Get_Special_String(f, puffer), 255);
    EXPECT_EQ(std::string(puffer), std::string(255, 'a'));
    EXPECT_EQ(fgetc(f), 'a');
    fclose(f);

    f = datei(" \r\n\tz");
    EXPECT_EQ(Get_Next_Special_Character(f), 'z');
    EXPECT_EQ(Get_Next_Special_Character(f), EOF);
    fclose(f);
}

// Every line fits the 8-byte buffer. An empty line gives "", and the last line needs no newline;
// after that the result is null, as it is for size 0, a null buffer or a null file.
TEST_F(SctextTest, FgetsNlRemovesOneLineEnd)
{
    char b[8];
    FILE *f = datei("ab\r\ncd\n\nlast");
    EXPECT_STREQ(fgets_nl(b, sizeof b, f), "ab");
    EXPECT_STREQ(fgets_nl(b, sizeof b, f), "cd");
    EXPECT_STREQ(fgets_nl(b, sizeof b, f), "");
    EXPECT_STREQ(fgets_nl(b, sizeof b, f), "last");
    EXPECT_EQ(fgets_nl(b, sizeof b, f), nullptr);
    EXPECT_EQ(fgets_nl(b, 0, f), nullptr);
    EXPECT_EQ(fgets_nl(nullptr, 8, f), nullptr);
    EXPECT_EQ(fgets_nl(b, 8, nullptr), nullptr);
    fclose(f);
}

TEST_F(SctextTest, NamesWidthsAndPadding)
{
    EXPECT_STREQ(Stripname("   "), "");
    EXPECT_STREQ(Stripname("  a b  "), "a b");
    // Expand_Name pads with spaces or cuts to the width; a negative width gives "", and 900 is
    // capped at 511 characters.
    EXPECT_STREQ(Expand_Name("ab", 4), "ab  ");
    EXPECT_STREQ(Expand_Name("abcdef", 3), "abc");
    EXPECT_STREQ(Expand_Name("ab", -2), "");
    EXPECT_EQ(strlen(Expand_Name("x", 900)), 511u);
    EXPECT_EQ(Significant_Text_Length("ab  "), 2);
    EXPECT_EQ(Significant_Text_Length(nullptr), 0);

    char s[] = "a b c";
    // Spaces become '?' and back again; both calls return the length, 5.
    EXPECT_EQ(Pack_SendingString(s), 5);
    EXPECT_STREQ(s, "a?b?c");
    EXPECT_EQ(UnPack_SendingString(s), 5);
    EXPECT_STREQ(s, "a b c");

    EXPECT_EQ(Get_TextLength(nullptr), 0);
    EXPECT_EQ(Get_TextLength("abcd"), ZAMTextWidth(4096, "abcd", 4));
    // Font 0 measures 8 pixels per character: 4 * 8 = 32.
    EXPECT_EQ(Get_TextLength_Using_Font("abcd", 0), 4 * 8);
    EXPECT_EQ(Get_RFont(), 4096);
    // Zero counts as positive, and even -1e-300 as negative.
    EXPECT_EQ(signum(0.0), 1);
    EXPECT_EQ(signum(-1e-300), -1);
}

TEST_F(SctextTest, UmlautsBetweenCodePagesAndHtml)
{
    const char *win = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF x'";
    EXPECT_STREQ(ZezeCharName(win), "\x8E\x99\x9A\x84\x94\x81\xE1 x'");
    EXPECT_STREQ(WinCharName(ZezeCharName(win)), win);
    EXPECT_STREQ(HTMLCharName("Gr\x94\xE1" "e \x9A"), "Gr&ouml;&szlig;e &Uuml;");
    EXPECT_STREQ(FORTRAN_String("it's"), "it\xB4s");
    /* Conversion stops at position 504: at most 510 characters. */
    std::string viele(400, '\x81');
    // 400 characters would expand to 2400 characters of entities, so the result is cut to at most
    // 510.
    EXPECT_LE(strlen(HTMLCharName(viele.c_str())), 510u);
    EXPECT_EQ(std::string(HTMLCharName(viele.c_str())).substr(0, 12), "&uuml;&uuml;");
}

TEST_F(SctextTest, WindowsFileNames)
{
    testing::internal::CaptureStderr();
    // A call with 0 rejects "a:b" without printing; rejections with 1 print one line each on
    // stderr.
    EXPECT_EQ(ValidWinFileName("", 1), 1);
    EXPECT_EQ(ValidWinFileName("a:b", 0), 0);
    EXPECT_EQ(ValidWinFileName("pos_01.inp", 1), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(ValidWinFileName("..", 1), 0);
    EXPECT_EQ(ValidWinFileName("a|b", 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Eine Datei darf weder '.' noch '..' hei\xE1" "en!\n"
              "Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!\n");
}

TEST_F(SctextTest, MallocExitEndsWithCodeZero)
{
    // EXPECT_EXIT runs the call in a child process, which must exit with code 0 and print the
    // message on stderr.
    EXPECT_EXIT(Malloc_Exit(), testing::ExitedWithCode(0), "Sitzung mu\xE1 leider abgebrochen");
}

TEST_F(SctextTest, PickWithinTheTolerance)
{
    struct Fall {
        const char *name;
        int x1, y1, x2, y2, px, py, erwartet;
    };
    // With the default tolerance, 3 pixels beside or beyond an end still picks and 4 does not; a
    // zero-length segment misses even its own point. After setting the value to 5, the 4-pixel
    // case picks.
    const Fall FAELLE[] = {
        {"3 pixels beside a horizontal segment", 10, 10, 50, 10, 30, 13, 1},
        {"4 pixels beside", 10, 10, 50, 10, 30, 14, 0},
        {"4 pixels beyond an end on the extension", 10, 10, 50, 10, 54, 10, 0},
        {"3 pixels beyond an end", 10, 10, 50, 10, 53, 10, 1},
        {"segment of length 0", 10, 10, 10, 10, 10, 10, 0},
        {"diagonal, 2 pixels off", 0, 0, 40, 40, 21, 19, 1},
    };
    for (const Fall &f : FAELLE)
        EXPECT_EQ(Check_Single_Line_Pick(f.x1, f.y1, f.x2, f.y2, f.px, f.py), f.erwartet) << f.name;
    Set_Grafity_Value(5);
    EXPECT_EQ(Inquire_Grafity_Value(), 5);
    EXPECT_EQ(Check_Single_Line_Pick(10, 10, 50, 10, 30, 14), 1);
}

} // namespace
