/* tst_zeze.cpp -- host character codes, markup removal and delimited strings. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "basis_test.h"
#include "komma_locale.h"
#include "temp_ordner.h"
#include "zeze.h"

namespace {

class Zeze : public BasisTest {
protected:
    // Closes the stream from the last call to datei. Without this it would stay open after the
    // test.
    void TearDown() override
    {
        if (f_)
            fclose(f_);
    }
    // Writes bytes to a new file z0.txt, z1.txt and so on, then opens it with "r+" at its start.
    // The previous stream is closed first, so any FILE pointer from an earlier call is invalid
    // once this is called again.
    FILE *datei(const std::string &bytes)
    {
        std::string p = tmp_.datei("z" + std::to_string(n_++) + ".txt");
        EXPECT_TRUE(DateiSchreiben(p, bytes));
        if (f_)
            fclose(f_);
        f_ = fopen(p.c_str(), "r+");
        return f_;
    }
    // Reads the current stream from its present position to EOF. Tests use it to show exactly how
    // far a reader consumed the file.
    std::string rest()
    {
        std::string s;
        int c;
        while ((c = getc(f_)) != EOF)
            s.push_back((char)c);
        return s;
    }
    TempOrdner tmp_;
    FILE *f_ = nullptr;
    int n_ = 0;
};

// The constants are compared byte for byte with their host codes.
TEST_F(Zeze, CodesAndFormulaSymbols)
{
    EXPECT_STREQ(ZEZE_phi, "\xDA");
    EXPECT_STREQ(ZEZE_LEQ, "\xF3");
    // A sizeof of 2 means a single host byte plus the terminator.
    EXPECT_EQ(sizeof(ZEZE_Durchmesser), (size_t)2);
    EXPECT_STREQ(ZEZE_sigma_y, "\xCC\xCE\\y\xCEr");
    EXPECT_STREQ(ZEZE_cm2, "cm\xCE/2\xCEr");
    EXPECT_STREQ(ZEZE_sigma_ur, "\xCC\xCE\\u\xCEr\xCE/r\xCEr");
    // The literal is split after \xA9 because otherwise the hex escape would swallow the following
    // A.
    EXPECT_STREQ(ZEZE_c_theta_Ak, "c\xCE\\\xA9" "A,k\xCEr");
    EXPECT_STREQ(ZEZE_FARd, "F\xCE\\" "A,R,d\xCEr");
    EXPECT_STREQ(ZEZE_2UEisen, "\x91 \x92");
}

TEST_F(Zeze, ComparisonSigns)
{
    // Equal operands give the same byte as ZEZE_LEQ. Unequal operands give the plain sign of the
    // actual order, whichever macro is used.
    EXPECT_STREQ(ZEZE_CMP_LT(1.5f, 1.5f), "\xF3");
    EXPECT_STREQ(ZEZE_CMP_LT(1.0f, 2.0f), "<");
    EXPECT_STREQ(ZEZE_CMP_LT(3.0f, 2.0f), ">");
    EXPECT_STREQ(ZEZE_CMP_GT(2.0f, 1.0f), ">");
    EXPECT_STREQ(ZEZE_CMP_GT(1.0f, 2.0f), "<");
    EXPECT_STREQ(ZEZE_CMP_GT(2.0f, 2.0f), "\xF2");
}

TEST_F(Zeze, Formatter)
{
    EXPECT_STREQ(ZEZE_PRINTF("%s=%.2f", "x", 1.5), "x=1.50");
    std::string neunundneunzig(99, 'a');
    // A result of 99 characters is returned whole. One more character, 99 plus the '!', makes the
    // result empty instead of cut.
    EXPECT_STREQ(ZEZE_PRINTF("%s", neunundneunzig.c_str()), neunundneunzig.c_str());
    EXPECT_STREQ(ZEZE_PRINTF("%s!", neunundneunzig.c_str()), "");

    KommaLocale komma;
    if (!komma.aktiv())
        GTEST_SKIP() << "no German locale installed";
    // With a German LC_NUMERIC active, the output still keeps the decimal point.
    EXPECT_STREQ(ZEZE_PRINTF("%.1f", 2.5), "2.5");
}

TEST_F(Zeze, MarkupRemoval)
{
    struct Fall {
        const char *name;
        const char *text;
        const char *erwartet;
    };
    // Splitting after \xCE keeps b and r out of the hex escape. Each \xCE pair is removed, a
    // braced span runs to }, to a line end (which is kept) or to the string's end, and a lone
    // trailing \xCE is dropped.
    const Fall FAELLE[] = {
        {"pairs", "a\xCE" "bfett\xCE" "r normal", "afett normal"},
        {"braced span", "x\xCE{C 3}y", "xy"},
        {"braced span up to a line end", "x\xCE{offen\nweiter", "x\nweiter"},
        {"braced span to the end", "x\xCE{offen", "x"},
        {"ends in 0xCE", "abc\xCE", "abc"},
        {"index", ZEZE_sigma_y, "\xCCy"},
        {"nothing to remove", "plain", "plain"},
        {"empty", "", ""},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        char buf[64];
        strcpy(buf, f.text);
        // A second argument of 1 with a third of 0 only removes markup, in place. The return value
        // is the same pointer.
        EXPECT_EQ(ZEZE_CONVERT_STRING(buf, 1, 0), buf);
        EXPECT_STREQ(buf, f.erwartet);
    }
    EXPECT_EQ(ZEZE_CONVERT_STRING(nullptr, 1, 1), nullptr);
}

TEST_F(Zeze, ConversionToWindows1252)
{
    /* u umlaut, sharp s, a box corner, the markup byte kept when not stripped */
    char buf[] = "\x81\xE1\xDA\xCE" "b";
    // With a third argument of 1, each byte goes through OemToAnsi. When markup is not stripped,
    // the \xCE byte is converted like any other.
    ZEZE_CONVERT_STRING(buf, 0, 1);
    EXPECT_STREQ(buf, "\xFC\xDF++b");
    char beides[] = "\x94\xCE" "bx\xCE" "r\xFF";
    ZEZE_CONVERT_STRING(beides, 1, 1);
    // The markup pairs disappear before conversion could turn \xCE into '+'. Only 0x94 and 0xFF
    // are translated.
    EXPECT_STREQ(beides, "\xF6x ");
    struct Paar {
        unsigned char von, nach;
    };
    const Paar AUSNAHMEN[] = {{0x0F, 0xA4}, {0x14, 0xB6}, {0x15, 0xA7}, {0xB0, '_'},
                              {0xB3, 0xA6}, {0xC4, '-'},  {0xD5, 'i'},  {0xDF, 0xB7},
                              {0xFE, '_'},  {0xFF, ' '},  {'A', 'A'},   {0x84, 0xE4}};
    for (const Paar &p : AUSNAHMEN)
        EXPECT_EQ(OemToAnsi[p.von], p.nach) << std::hex << (int)p.von;
}

TEST_F(Zeze, GuillemetStrings)
{
    char buf[100];
    FILE *f = datei(" \r\n\t\xAEHallo Welt\xAF" "danach");
    EXPECT_EQ(Get_ZEZE_String(f, buf), 10);
    EXPECT_STREQ(buf, "Hallo Welt");
    EXPECT_EQ(rest(), "danach");

    f = datei("x\xAE" "a\xAF");
    strcpy(buf, "alt");
    // The first non-blank byte is not the opening 0xAE, so the call returns 0 and empties buf.
    EXPECT_EQ(Get_ZEZE_String(f, buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(rest(), "\xAE" "a\xAF"); /* only the x was consumed */

    f = datei("\xAE" "ohne Ende");
    // Without the closing 0xAF, reading stops at EOF and the text read so far still counts.
    EXPECT_EQ(Get_ZEZE_String(f, buf), 9);
    EXPECT_STREQ(buf, "ohne Ende");

    f = datei("");
    EXPECT_EQ(Get_ZEZE_String(f, buf), 0);
    EXPECT_STREQ(buf, "");
}

/* A string longer than the buffer is cut; the next read starts behind it,
** not in the middle of the cut string. */
TEST_F(Zeze, OverlongGuillemetStringKeepsReadingInStep)
{
    std::string lang(120, 'q');
    char buf[101];
    memset(buf, 'U', sizeof buf);
    FILE *f = datei("\xAE" + lang + "\xAF \xAEnext\xAF");
    // At most 99 characters and the terminator are written, so buf[100] keeps its 'U'. The rest of
    // the long string and its closer are skipped.
    EXPECT_EQ(Get_ZEZE_String(f, buf), 99);
    EXPECT_EQ(std::string(buf), lang.substr(0, 99));
    EXPECT_EQ(buf[100], 'U');
    EXPECT_EQ(Get_ZEZE_String(f, buf), 4);
    EXPECT_STREQ(buf, "next");
}

TEST_F(Zeze, PutStrings)
{
    std::string p = tmp_.datei("put.txt");
    FILE *f = fopen(p.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // A null text still writes an empty guillemet pair. A return of 0 means written, and a null
    // file gives 1.
    EXPECT_EQ(Put_ZEZE_String(f, "abc"), 0);
    EXPECT_EQ(Put_ZEZE_String(f, nullptr), 0);
    EXPECT_EQ(Put_Quoted_String(f, "q", '"', '"'), 0);
    EXPECT_EQ(Put_Quoted_String(f, nullptr, '(', ')'), 0);
    fclose(f);
    EXPECT_EQ(DateiLesen(p), "\xAE" "abc\xAF\xAE\xAF\"q\"()");
    EXPECT_EQ(Put_ZEZE_String(nullptr, "a"), 1);
    EXPECT_EQ(Put_Quoted_String(nullptr, "a", '"', '"'), 1);
}

TEST_F(Zeze, QuotedStrings)
{
    char buf[8];
    FILE *f = datei("  \"kurz\" \"viel zu lang\"rest");
    EXPECT_EQ(Get_Quoted_String(f, buf, sizeof buf, '"', '"'), 4);
    EXPECT_STREQ(buf, "kurz");
    // With a size of 8, at most 7 characters fit: "viel zu lang" becomes "viel zu", and the rest
    // up to the closing quote is skipped.
    EXPECT_EQ(Get_Quoted_String(f, buf, sizeof buf, '"', '"'), 7);
    EXPECT_STREQ(buf, "viel zu");
    EXPECT_EQ(rest(), "rest");

    f = datei("x(a)");
    // The first byte is not the opener, so it is consumed and 0 returned. The next call then finds
    // "(a)".
    EXPECT_EQ(Get_Quoted_String(f, buf, sizeof buf, '(', ')'), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Get_Quoted_String(f, buf, sizeof buf, '(', ')'), 1);
    EXPECT_STREQ(buf, "a");

    f = datei("\xAE\x84\xAF");
    // Delimiters above 0x7F are passed as ints and still match the file's bytes.
    EXPECT_EQ(Get_Quoted_String(f, buf, sizeof buf, 0xAE, 0xAF), 1);
    EXPECT_STREQ(buf, "\x84");

    // A null file, a null buffer or a size of 0 each give -1.
    EXPECT_EQ(Get_Quoted_String(nullptr, buf, sizeof buf, '"', '"'), -1);
    EXPECT_EQ(Get_Quoted_String(f, nullptr, 8, '"', '"'), -1);
    EXPECT_EQ(Get_Quoted_String(f, buf, 0, '"', '"'), -1);
}

TEST_F(Zeze, TrimAndPad)
{
    struct Fall {
        const char *name;
        const char *quelle;
        int groesse, flags;
        const char *erwartet;
    };
    // Flag 1 trims leading blanks, 2 trims trailing ones and 4 pads with spaces up to groesse-1
    // characters. In the cut case, groesse 5 keeps "ab  " and trimming then leaves "ab".
    const Fall FAELLE[] = {
        {"trim both, pad", "  abc  ", 10, 1 | 2 | 4, "abc      "},
        {"leading only", "  abc  ", 10, 1, "abc  "},
        {"trailing only", "  abc  ", 10, 2, "  abc"},
        {"cut first, then trim", "ab   cdef", 5, 2, "ab"},
        {"blanks only", " \t\r\n ", 10, 1 | 2, ""},
        {"null source padded", nullptr, 4, 4, "   "},
        {"size 1", "abc", 1, 4, ""},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        char buf[16];
        memset(buf, 'U', sizeof buf);
        EXPECT_EQ(Copy_String_Spaces(f.quelle, buf, f.groesse, f.flags), (int)strlen(f.erwartet));
        EXPECT_STREQ(buf, f.erwartet);
        // The byte at buf[groesse] is untouched, so no call writes past groesse bytes.
        EXPECT_EQ(buf[f.groesse], 'U');
    }
    char buf[4] = "ab";
    EXPECT_EQ(Copy_String_Spaces("x", nullptr, 4, 0), 0);
    // Nothing is written when the target is null or the size is 0.
    EXPECT_EQ(Copy_String_Spaces("x", buf, 0, 0), 0);
    EXPECT_STREQ(buf, "ab");
    char t[] = "\t x y \n";
    // Trims both sides in place and returns the new length.
    EXPECT_EQ(Remove_String_Spaces(t, 3), 3);
    EXPECT_STREQ(t, "x y");
    EXPECT_EQ(Remove_String_Spaces(nullptr, 3), 0);
}

TEST_F(Zeze, SpoolToKeyword)
{
    const char *text = "kurz\n"
                       "[ABSCHNIT]\n"
                       "[ABSCHNITT] mit Text\r\n"
                       "erste Zeile\n"
                       "[ABSCHNITT]\n"
                       "zweite Zeile\n";
    FILE *f = datei(text);
    // "[ABSCHNIT]" does not match. The next line does, and the rest of that line including \r\n is
    // skipped, so the following read starts at 'e'.
    EXPECT_EQ(SpoolFILE(f, "[ABSCHNITT]", 0), 1);
    EXPECT_EQ(getc(f), 'e');
    EXPECT_EQ(SpoolFILE(f, "[ABSCHNITT]", 0), 1);
    EXPECT_EQ(getc(f), 'z');
    // With 0, the search continues from the current position and reports 0 at EOF. With 1, it
    // starts again from the top.
    EXPECT_EQ(SpoolFILE(f, "[ABSCHNITT]", 0), 0);
    EXPECT_EQ(SpoolFILE(f, "[ABSCHNITT]", 1), 1);
    EXPECT_EQ(getc(f), 'e');
    // A keyword longer than every line, an empty keyword, a null keyword and a null file each give
    // 0.
    EXPECT_EQ(SpoolFILE(f, "kurz und lang", 1), 0);
    EXPECT_EQ(SpoolFILE(f, "", 1), 0);
    EXPECT_EQ(SpoolFILE(f, nullptr, 1), 0);
    EXPECT_EQ(SpoolFILE(nullptr, "x", 1), 0);
    /* A keyword on the last line without a line end. */
    f = datei("a\nEND");
    EXPECT_EQ(SpoolFILE(f, "END", 1), 1);
}

TEST_F(Zeze, ReadLines)
{
    char buf[4];
    FILE *f = datei("\nabc\nabcdef\nx\r\ny\rz\n");
    // Each call returns the line's kept length plus 1. For example, "x\r\n" yields "x" and 2.
    EXPECT_EQ(ReadLineFILE(f, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(ReadLineFILE(f, buf, sizeof buf), 4);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(ReadLineFILE(f, buf, sizeof buf), 4); /* cut, rest of the line skipped */
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(ReadLineFILE(f, buf, sizeof buf), 2);
    EXPECT_STREQ(buf, "x");
    EXPECT_EQ(ReadLineFILE(f, buf, sizeof buf), 4);
    // A lone \r inside a line is kept, and only \r\n counts as a line end.
    EXPECT_STREQ(buf, "y\rz");
    EXPECT_EQ(ReadLineFILE(f, buf, sizeof buf), 1); /* end of file */

    // A null file gives 1 with an empty buffer, like EOF.
    EXPECT_EQ(ReadLineFILE(nullptr, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(ReadLineFILE(f, nullptr, 4), -1);
    EXPECT_EQ(ReadLineFILE(f, buf, 0), -1);

    f = datei("abc\ndef\n");
    SkipLineFILE(f);
    EXPECT_EQ(rest(), "def\n");
}

TEST_F(Zeze, NextCharacter)
{
    FILE *f = datei(" \t\r\n x");
    // Blanks, tabs and line ends are skipped, and the next byte is returned.
    EXPECT_EQ(Get_Next_ZEZE_Character(f), 'x');
    EXPECT_EQ(Get_Next_ZEZE_Character(f), EOF);
    EXPECT_EQ(Get_Next_ZEZE_Character(nullptr), EOF);
}

} // namespace
