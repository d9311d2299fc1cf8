/* tst_datei.cpp -- versioned text data files: format, versions, texts. */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <string>

#include "basis_test.h"
#include "datei.h"
#include "itools_global.h"
#include "komma_locale.h"
#include "temp_ordner.h"
#include "zamalloc.h"
#include "zammsg.h"
#include "zeze.h"

namespace {

// Each lesen or schreiben call uses a new numbered file in the temporary folder, so several files
// per test do not clash. TearDown closes whatever stream is still open.
class Datei : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        MsgModeSet(3); /* the refusal message is not what these tests check */
    }
    void TearDown() override
    {
        if (in_)
            fclose(in_);
        if (out_)
            fclose(out_);
    }

    /* Opens a file holding bytes as the reader's stream. */
    FILE *lesen(const std::string &bytes)
    {
        std::string p = tmp_.datei("in" + std::to_string(n_++) + ".dat");
        EXPECT_TRUE(DateiSchreiben(p, bytes));
        // Only one reader stream stays open; the previous one is closed before the next file is
        // opened.
        if (in_)
            fclose(in_);
        in_ = fopen(p.c_str(), "r");
        return in_;
    }
    /* Opens a fresh file for writing; schliessen() returns its bytes. */
    FILE *schreiben()
    {
        pout_ = tmp_.datei("out" + std::to_string(n_++) + ".dat");
        out_ = fopen(pout_.c_str(), "w");
        return out_;
    }
    // Closing first pushes all buffered bytes to the file before it is read back. Setting out_ to
    // nullptr keeps TearDown from closing it twice.
    std::string schliessen()
    {
        fclose(out_);
        out_ = nullptr;
        return DateiLesen(pout_);
    }

    TempOrdner tmp_;
    FILE *in_ = nullptr;
    FILE *out_ = nullptr;
    std::string pout_;
    int n_ = 0;
};

/* One record with every kind of value, written by one function so that the
** round trip can write it twice. */
struct Satz {
    char c;
    double d, klein, gross;
    int i;
    char s[LIES_WORT_MAX + 1];
    char t[LIES_WORT_MAX + 1];
    char t_leer[LIES_WORT_MAX + 1];
    int inner_i;
    char *lang;
    char *leer;
};

// Only SchreibStart gets the stream; the later calls write to that stream. The field order must
// match SatzLesen exactly, because reading is by position. Any failing call leaves a nonzero bit
// in e.
int SatzSchreiben(FILE *f, Satz *r)
{
    int e = SchreibStart(f, 1.27);
    e |= SchreibKommentar("Probe");
    e |= _Schreib(&r->c, 'c');
    e |= _Schreib(&r->d, 'd');
    e |= _Schreib(&r->klein, 'd');
    e |= _Schreib(&r->gross, 'd');
    e |= _Schreib(&r->i, 'i');
    e |= SchreibLEnd();
    e |= _Schreib(r->s, 's');
    e |= _Schreib(r->t, 't');
    e |= _Schreib(r->t_leer, 't');
    e |= SchreibLEnd();
    e |= SchreibStructStart(2.5);
    e |= _Schreib(&r->inner_i, 'i');
    e |= SchreibLEnd();
    e |= SchreibStructEnd();
    e |= SchreibText(&r->lang);
    e |= SchreibText(&r->leer);
    return e;
}

// Returns 1 without reading when LiesStart refuses the file. Passing the file's own version v to
// each field means no field counts as newer than the file, so none is defaulted.
int SatzLesen(FILE *f, Satz *r)
{
    if (LiesStart(f, 1.27) != 0)
        return 1;
    double v = GetDVersnr();
    int e = _Lies(&r->c, 'c', v, 0);
    e |= _Lies(&r->d, 'd', v, 0);
    e |= _Lies(&r->klein, 'd', v, 0);
    e |= _Lies(&r->gross, 'd', v, 0);
    e |= _Lies(&r->i, 'i', v, 0);
    e |= _Lies(r->s, 's', v, 0);
    e |= _Lies(r->t, 't', v, 0);
    e |= _Lies(r->t_leer, 't', v, 0);
    e |= LiesStructStart(2.5);
    // After LiesStructStart, GetDVersnr gives the structure's version rather than the file's.
    e |= _Lies(&r->inner_i, 'i', GetDVersnr(), 0);
    LiesStructEnd();
    e |= LiesTextV(&r->lang, 1.0, nullptr);
    // The file version 1.0 is not newer than the file, so the default is not used and the null
    // text written comes back as null.
    e |= LiesTextV(&r->leer, 1.0, "nicht benutzt");
    return e;
}

TEST_F(Datei, RoundTripIsByteExact)
{
    Satz a{};
    a.c = 'X';
    a.d = -1234.5678;
    a.klein = 4.940656e-324; /* a denormal: the C library flags it, the value is right */
    a.gross = 1.5e300;
    a.i = -42;
    strcpy(a.s, "Wort" CP850_ue);
    strcpy(a.t, " zwei  Leer zeichen ");
    a.t_leer[0] = '\0';
    a.inner_i = 7;
    a.lang = ZAMStrdup("Zeile 1\nZeile 2 mit # und \x8C\n\nEnde");
    a.leer = nullptr;
    ASSERT_EQ(SatzSchreiben(schreiben(), &a), 0);
    std::string erst = schliessen();

    Satz b{};
    ASSERT_EQ(SatzLesen(lesen(erst), &b), 0);
    EXPECT_EQ(b.c, 'X');
    EXPECT_DOUBLE_EQ(b.d, -1234.568); /* seven significant digits survive */
    EXPECT_GT(b.klein, 0.0);
    EXPECT_EQ(std::fpclassify(b.klein), FP_SUBNORMAL);
    EXPECT_DOUBLE_EQ(b.gross, 1.5e300);
    EXPECT_EQ(b.i, -42);
    EXPECT_STREQ(b.s, a.s);
    EXPECT_STREQ(b.t, " zwei  Leer zeichen ");
    EXPECT_STREQ(b.t_leer, "");
    EXPECT_EQ(b.inner_i, 7);
    ASSERT_NE(b.lang, nullptr);
    EXPECT_STREQ(b.lang, a.lang);
    EXPECT_EQ(b.leer, nullptr);

    // Writing what was read must reproduce the first file byte for byte.
    ASSERT_EQ(SatzSchreiben(schreiben(), &b), 0);
    EXPECT_EQ(schliessen(), erst);

    FREEN_(&a.lang);
    FREEN_(&b.lang);
}

// Fields on one line are separated by two blanks, and 'd' prints in six-digit exponent form.
// Blanks inside a 't' word become \x8C, and an empty 't' word becomes a single \x8C. The structure
// version is followed by one blank before its comment. A null long text writes length 0, and "x y"
// writes its length 3 and then the text unchanged.
TEST_F(Datei, WrittenFormat)
{
    int i = 5;
    double d = 2.5;
    char c = 'q';
    char s[] = "wort";
    char t[] = "a b";
    char leer[4] = "";
    char *text = nullptr;
    char *drei = (char *)"x y";
    ASSERT_EQ(SchreibStart(schreiben(), 1.48), 0);
    EXPECT_EQ(SchreibKommentar("Kopf"), 0);
    EXPECT_EQ(_Schreib(&i, 'i'), 0);
    EXPECT_EQ(_Schreib(&d, 'd'), 0);
    EXPECT_EQ(_Schreib(&c, 'c'), 0);
    EXPECT_EQ(_Schreib(s, 's'), 0);
    EXPECT_EQ(_Schreib(t, 't'), 0);
    EXPECT_EQ(_Schreib(leer, 't'), 0);
    EXPECT_EQ(SchreibLEnd(), 0);
    EXPECT_EQ(SchreibStructStart(1.1), 0);
    EXPECT_EQ(SchreibText(&text), 0);
    EXPECT_EQ(SchreibText(&drei), 0);
    EXPECT_EQ(schliessen(),
              " 1.480000  # Datenversionsnummer\n"
              "# Kopf\n"
              " 5  2.500000e+00  q  wort  a\x8C"
              "b  \x8C \n"
              " 1.100000 # Strukturversionsnummer\n"
              " 0 \n"
              " 3 x y\n");
    /* The caller's t text is left as it was. */
    EXPECT_STREQ(t, "a b");
}

// With the blank at offset 10, the cut word holds 244 w's after it. Finding a run of 245 would
// mean the word was not cut at 255 bytes.
TEST_F(Datei, LongTextWordIsCutTo255)
{
    std::string lang(300, 'w');
    lang[10] = ' ';
    ASSERT_EQ(SchreibStart(schreiben(), 1.0), 0);
    ASSERT_EQ(_Schreib(lang.c_str(), 't'), 0);
    std::string bytes = schliessen();
    std::string erwartet = lang.substr(0, 255);
    erwartet[10] = '\x8C';
    EXPECT_NE(bytes.find(" " + erwartet + " "), std::string::npos);
    EXPECT_EQ(bytes.find(std::string(256 - 11, 'w')), std::string::npos);
}

// Same or older versions give 0, a newer one gives 2, and -1 gives -1. An empty file, a non-number
// or a null stream gives 1. Comment and blank lines before the version are skipped.
TEST_F(Datei, StartVersions)
{
    struct Fall {
        const char *name;
        const char *datei;
        double programm;
        int erwartet;
    };
    const Fall FAELLE[] = {
        {"same version", " 1.480000  # Datenversionsnummer\n", 1.48, 0},
        {"older file", " 1.47  # x\n", 1.48, 0},
        {"newer file is refused", " 1.490000  # Datenversionsnummer\n", 1.48, 2},
        {"no data", " -1.000000  # Datenversionsnummer\n", 1.48, -1},
        {"comment before the version", "# Kopf\n\n 1.2\n", 1.48, 0},
        {"empty file", "", 1.48, 1},
        {"no number", "abc\n", 1.48, 1},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(LiesStart(lesen(f.datei), f.programm), f.erwartet);
    }
    EXPECT_EQ(LiesStart(nullptr, 1.0), 1);
}

TEST_F(Datei, NewerFileShowsMessage)
{
    /* In Qt mode the host's message window becomes the console; a message
    ** in the current mode (3, nowhere) would not be seen. */
    iMsgSetQt(1);
    MsgModeSet(3);
    testing::internal::CaptureStdout();
    int rc = LiesStart(lesen(" 1.49\n"), 1.48);
    std::string aus = testing::internal::GetCapturedStdout();
    iMsgSetQt(0);
    EXPECT_EQ(rc, 2);
    EXPECT_NE(aus.find("Alte Programmversion -> kann Daten nicht lesen!"), std::string::npos);
    // The message leaves the output mode set before it unchanged.
    EXPECT_EQ(OUTPUT_MODE, 3);
}

// The file is version 1.40, so fields asked for at 1.41 are newer, get their defaults and consume
// nothing. Int and enumeration defaults round half away from zero (2.5 gives 3, -2.5 gives -3).
// Char and string fields become empty.
TEST_F(Datei, FieldsNewerThanFileGetDefaults)
{
    ASSERT_EQ(LiesStart(lesen(" 1.40 # Daten\n 7 8.5 zz\n"), 1.5), 0);
    int i = 99;
    double d = 0;
    char c = 'x';
    char s[LIES_WORT_MAX + 1] = "alt";
    char t[LIES_WORT_MAX + 1] = "alt";
    struct Fall {
        const char *name;
        double vorgabe;
        int erwartet;
    };
    const Fall RUNDEN[] = {{"2.5 rounds up", 2.5, 3}, {"-2.5 rounds down", -2.5, -3}, {"2.4", 2.4, 2}};
    for (const Fall &f : RUNDEN) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(_Lies(&i, 'i', 1.41, f.vorgabe), 0);
        EXPECT_EQ(i, f.erwartet);
        EXPECT_EQ(LiesEnumV(1.41, f.vorgabe), f.erwartet);
    }
    EXPECT_EQ(_Lies(&d, 'd', 1.41, 19.0), 0);
    EXPECT_EQ(d, 19.0);
    EXPECT_EQ(_Lies(&c, 'c', 1.41, 0), 0);
    EXPECT_EQ(c, '\0');
    EXPECT_EQ(_Lies(s, 's', 1.41, 0), 0);
    EXPECT_STREQ(s, "");
    EXPECT_EQ(_Lies(t, 't', 1.41, 0), 0);
    EXPECT_STREQ(t, "");

    /* Nothing was consumed: the next fields come from the start. */
    EXPECT_EQ(_Lies(&i, 'i', 1.40, 0), 0);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(_Lies(&d, 'd', 1.0, 0), 0);
    EXPECT_EQ(d, 8.5);
    EXPECT_EQ(_Lies(s, 's', GetDVersnr(), 0), 0);
    EXPECT_STREQ(s, "zz");
    // The file held only three values, so the next int read fails with 1.
    EXPECT_EQ(_Lies(&i, 'i', 1.0, 0), 1); /* end of file */
}

// The structure version 1.10 is older than 1.20, so it is accepted and becomes the current
// version. The refused inner structure still raises NDVERSNR to 2, so two LiesStructEnd calls
// return to level 0. An extra call at level 0 stays there.
TEST_F(Datei, StructureVersions)
{
    const char *datei =
        " 1.30  # Datenversionsnummer\n"
        " 1 \n"
        " 1.10 # Strukturversionsnummer\n"
        " 2 \n"
        " 3 # Strukturversionsnummer\n"
        " 4 \n";
    ASSERT_EQ(LiesStart(lesen(datei), 1.30), 0);
    int i = 0;
    EXPECT_EQ(_Lies(&i, 'i', 1.30, 0), 0);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(LiesStructStart(1.20), 0);
    EXPECT_EQ(GetDVersnr(), 1.10);
    EXPECT_EQ(_Lies(&i, 'i', 1.20, -5), 0); /* newer than the structure */
    EXPECT_EQ(i, -5);
    EXPECT_EQ(_Lies(&i, 'i', 1.10, 0), 0);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(LiesStructStart(2.0), 2); /* a newer inner structure is refused */
    EXPECT_EQ(NDVERSNR, 2);
    LiesStructEnd();
    LiesStructEnd();
    EXPECT_EQ(NDVERSNR, 0);
    EXPECT_EQ(GetDVersnr(), 1.30);
    LiesStructEnd();
    EXPECT_EQ(NDVERSNR, 0);
}

// Level 0 is the file itself, so DATEI_MAX_EBENEN - 1 nested starts succeed. The next start is
// refused with 1 and leaves the level count unchanged.
TEST_F(Datei, NestingBeyondTheLevelsIsRefused)
{
    std::string datei = " 1\n";
    for (int k = 0; k < DATEI_MAX_EBENEN + 2; k++)
        datei += " 1\n";
    ASSERT_EQ(LiesStart(lesen(datei), 1.0), 0);
    for (int k = 1; k < DATEI_MAX_EBENEN; k++)
        ASSERT_EQ(LiesStructStart(1.0), 0) << k;
    EXPECT_EQ(NDVERSNR, DATEI_MAX_EBENEN - 1);
    EXPECT_EQ(LiesStructStart(1.0), 1);
    EXPECT_EQ(NDVERSNR, DATEI_MAX_EBENEN - 1);
}

// CRLF line ends, comments behind values, bare "#" lines and a tab before a value are all skipped.
// The " 999" inside the long comment must not be read as a value.
TEST_F(Datei, CommentsAndLineEnds)
{
    std::string langer_kommentar = "# " + std::string(400, 'k') + " 999\n";
    std::string datei = " 1.0  # Datenversionsnummer\r\n"
                        "# eine Zeile\r\n"
                        " 1 # hinter dem Wert\r\n" +
                        langer_kommentar +
                        "\t2.5\r\n"
                        "#\r\n"
                        " wort\r\n"
                        " a\x8C"
                        "b\r\n"
                        " Z\r\n";
    ASSERT_EQ(LiesStart(lesen(datei), 1.0), 0);
    int i = 0;
    double d = 0;
    char s[LIES_WORT_MAX + 1], t[LIES_WORT_MAX + 1];
    char c = 0;
    EXPECT_EQ(_Lies(&i, 'i', 1.0, 0), 0);
    EXPECT_EQ(i, 1);
    /* A comment longer than any buffer is still one comment. */
    EXPECT_EQ(_Lies(&d, 'd', 1.0, 0), 0);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(_Lies(s, 's', 1.0, 0), 0);
    EXPECT_STREQ(s, "wort");
    // Reading a 't' word turns \x8C back into a blank.
    EXPECT_EQ(_Lies(t, 't', 1.0, 0), 0);
    EXPECT_STREQ(t, "a b");
    EXPECT_EQ(_Lies(&c, 'c', 1.0, 0), 0);
    EXPECT_EQ(c, 'Z');
}

// A word is stored as LIES_WORT_MAX bytes plus its terminator, and the rest of the word is
// skipped, so the next int is still 17.
TEST_F(Datei, OverlongWordIsCutAndReadingStaysInStep)
{
    std::string wort(300, 'x');
    wort[LIES_WORT_MAX] = 'y'; /* the first byte that does not fit */
    std::string datei = " 1\n " + wort + " 17\n " + wort + " 18\n";
    ASSERT_EQ(LiesStart(lesen(datei), 1.0), 0);
    char buf[LIES_WORT_MAX + 2];
    memset(buf, 'U', sizeof buf);
    int i = 0;
    EXPECT_EQ(_Lies(buf, 's', 1.0, 0), 0);
    EXPECT_EQ(strlen(buf), (size_t)LIES_WORT_MAX);
    EXPECT_EQ(buf[LIES_WORT_MAX + 1], 'U'); /* nothing written behind the 256 bytes */
    EXPECT_EQ(_Lies(&i, 'i', 1.0, 0), 0);
    EXPECT_EQ(i, 17);
    EXPECT_EQ(_Lies(buf, 't', 1.0, 0), 0);
    EXPECT_EQ(strlen(buf), (size_t)LIES_WORT_MAX);
    EXPECT_EQ(_Lies(&i, 'i', 1.0, 0), 0);
    EXPECT_EQ(i, 18);
}

// "abc" is no number: int and double reads return 1 and leave their destinations unchanged. An
// unknown letter fails for reading and writing alike.
TEST_F(Datei, ReadErrorsAndUnknownLetters)
{
    ASSERT_EQ(LiesStart(lesen(" 1\n abc \n"), 1.0), 0);
    int i = 5;
    double d = 6;
    EXPECT_EQ(_Lies(&i, 'i', 1.0, 0), 1);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(_Lies(&d, 'd', 1.0, 0), 1);
    EXPECT_EQ(d, 6);
    EXPECT_EQ(_Lies(&i, 'x', 1.0, 0), 1);
    EXPECT_EQ(_Lies(&i, 'x', 9.0, 0), 1); /* also when the field would be defaulted */
    EXPECT_EQ(LiesEnum(), 1);
    EXPECT_EQ(_Schreib(&i, 'x'), 1);   /* no output stream and no such letter */
    ASSERT_EQ(SchreibStart(schreiben(), 1.0), 0);
    EXPECT_EQ(_Schreib(&i, 'x'), 1);
}

/* No record holds nan or infinity, and an int that does not fit must not
** wrap into another value: all of these are read errors of the field, and
** the neighbours of the limits still read. */
TEST_F(Datei, NonFiniteAndWrappingNumbersAreReadErrors)
{
    struct Fall { const char *text; int typ; int ok; double wert; };
    const Fall FAELLE[] = {
        {"nan", 'd', 0, 0}, {"-nan", 'd', 0, 0}, {"inf", 'd', 0, 0}, {"-Infinity", 'd', 0, 0},
        {"1e309", 'd', 0, 0}, {"-1e400", 'd', 0, 0},
        {"1.797693e+308", 'd', 1, 1.797693e+308}, {"4.940656e-324", 'd', 1, 4.940656e-324},
        {"4294967299", 'i', 0, 0}, {"2147483648", 'i', 0, 0}, {"-2147483649", 'i', 0, 0},
        {"99999999999999999999999", 'i', 0, 0},
        {"2147483647", 'i', 1, 2147483647.0}, {"-2147483648", 'i', 1, -2147483648.0},
        {"+17", 'i', 1, 17}, {"-", 'i', 0, 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.text);
        // Each case writes the value followed by 7, so a successful read can show that reading
        // continues behind it.
        ASSERT_EQ(LiesStart(lesen(std::string(" 1\n ") + f.text + " 7 \n"), 1.0), 0);
        double d = 6;
        int i = 5;
        const int rc = f.typ == 'd' ? _Lies(&d, 'd', 1.0, 0) : _Lies(&i, 'i', 1.0, 0);
        EXPECT_EQ(rc, f.ok ? 0 : 1);
        if (f.ok) {
            EXPECT_EQ(f.typ == 'd' ? d : (double)i, f.wert);
            int n = 0;
            EXPECT_EQ(_Lies(&n, 'i', 1.0, 0), 0); /* reading goes on behind it */
            EXPECT_EQ(n, 7);
        } else {
            EXPECT_EQ(d, 6);   /* the destination is left alone */
            EXPECT_EQ(i, 5);
        }
    }
    /* The length of a long text and an enumeration are ints as well. */
    ASSERT_EQ(LiesStart(lesen(" 1\n 4294967297 abc\n"), 1.0), 0);
    char *t = nullptr;
    // The length 4294967297 does not fit an int, so the long text fails and stays null.
    EXPECT_EQ(LiesTextV(&t, 1.0, nullptr), 1);
    EXPECT_EQ(t, nullptr);
}

TEST_F(Datei, LongTexts)
{
    struct Fall {
        const char *name;
        std::string datei;
        double version;
        const char *vorgabe;
        int rc;
        const char *erwartet; /* nullptr: no text */
    };
    const Fall FAELLE[] = {
        {"text", " 1\n 5 ab\ncd\n", 1.0, nullptr, 0, "ab\ncd"},
        {"length 0", " 1\n 0 \n", 1.0, "v", 0, nullptr},
        {"windows line ends count once", " 1\n 5 ab\r\ncd\r\n", 1.0, nullptr, 0, "ab\ncd"},
        {"newer than the file, default", " 1\n", 1.5, "abc", 0, "abc"},
        {"newer than the file, empty default", " 1\n", 1.5, "", 0, ""},
        {"newer than the file, no default", " 1\n", 1.5, nullptr, 0, nullptr},
        {"negative length", " 1\n -3 abc\n", 1.0, nullptr, 1, nullptr},
        {"file ends early", " 1\n 10 abc", 1.0, nullptr, 1, nullptr},
        {"absurd length", " 1\n 2000000000 abc\n", 1.0, nullptr, 1, nullptr},
        {"no length", " 1\n abc\n", 1.0, nullptr, 1, nullptr},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(LiesStart(lesen(f.datei), 1.0), 0);
        // Each case starts from an allocated old text. NALLOC after FREEN_ must not exceed its
        // earlier count, so a replaced or nulled text does not stay allocated. CRLF counts as one
        // byte of the length, and a length of 0 gives no text.
        char *text = ZAMStrdup("alter Text");
        int nalloc = NALLOC;
        EXPECT_EQ(LiesTextV(&text, f.version, f.vorgabe), f.rc);
        if (f.erwartet == nullptr) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(text, f.erwartet);
        }
        FREEN_(&text);
        EXPECT_LE(NALLOC, nalloc);
    }
}

TEST_F(Datei, TextAfterLongTextIsReadFromTheRightPlace)
{
    // The length 3 covers exactly "a b", so the next read starts at " 42".
    ASSERT_EQ(LiesStart(lesen(" 1\n 3 a b\n 42\n"), 1.0), 0);
    char *text = nullptr;
    int i = 0;
    EXPECT_EQ(LiesTextV(&text, 1.0, nullptr), 0);
    EXPECT_STREQ(text, "a b");
    EXPECT_EQ(_Lies(&i, 'i', 1.0, 0), 0);
    EXPECT_EQ(i, 42);
    FREEN_(&text);
}

// No SchreibStart has run yet in this test, so every writer returns 1. /dev/full is unbuffered, so
// each write fails at once.
TEST_F(Datei, WritersReportFailure)
{
    int i = 1;
    char *text = (char *)"abc";
    EXPECT_EQ(SchreibLEnd(), 1);
    EXPECT_EQ(SchreibText(&text), 1);
    EXPECT_EQ(SchreibKommentar("x"), 1);
    EXPECT_EQ(_Schreib(&i, 'i'), 1);

    FILE *voll = fopen("/dev/full", "w");
    if (voll == nullptr)
        GTEST_SKIP() << "no /dev/full";
    setvbuf(voll, nullptr, _IONBF, 0);
    EXPECT_EQ(SchreibStart(voll, 1.0), 1);
    EXPECT_EQ(SchreibLEnd(), 1);
    EXPECT_EQ(_Schreib(&i, 'i'), 1);
    EXPECT_EQ(SchreibText(&text), 1);
    fclose(voll);
}

// Fill turns every blank into \x8C and makes an empty text a single \x8C, returning the resulting
// length. Clear undoes this, so a single blank comes back empty.
TEST_F(Datei, StringSpaces)
{
    struct Fall {
        const char *name;
        const char *text;
        const char *gefuellt;
        int laenge;
    };
    const Fall FAELLE[] = {
        {"empty", "", "\x8C", 1},
        {"one blank", " ", "\x8C", 1},
        {"inner blanks", "a b c", "a\x8C" "b\x8C" "c", 5},
        {"no blank", "abc", "abc", 3},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        char buf[16];
        strcpy(buf, f.text);
        EXPECT_EQ(StringSpacesFill(buf), f.laenge);
        EXPECT_STREQ(buf, f.gefuellt);
        EXPECT_EQ(StringSpacesClear(buf), f.laenge);
        EXPECT_STREQ(buf, strcmp(f.text, " ") == 0 ? "" : f.text);
    }
    char leer[4] = "";
    EXPECT_EQ(StringSpacesClear(leer), 0);
}

TEST_F(Datei, InputPosition)
{
    ASSERT_EQ(LiesStart(lesen(" 1\n 10 20\n"), 1.0), 0);
    long pos = GetINPosition();
    int i = 0;
    EXPECT_EQ(_Lies(&i, 'i', 1.0, 0), 0);
    EXPECT_EQ(i, 10);
    // Restoring the saved position makes the same int read again. After ITOOLS_Reset_State there
    // is no input stream, so the calls give -1 and 1.
    EXPECT_EQ(SetINPsoition(pos), 0);
    EXPECT_EQ(_Lies(&i, 'i', 1.0, 0), 0);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(IRW_GetFpIn(), in_);
    ITOOLS_Reset_State();
    EXPECT_EQ(GetINPosition(), -1L);
    EXPECT_EQ(SetINPsoition(0), 1);
}

/* An assertion that fails under the comma locale ends the function early. */
static void kommaAbbruch()
{
    KommaLocale komma;
    // The failed ASSERT returns from this function only, and the guard's destructor runs on that
    // return.
    ASSERT_FALSE(komma.aktiv()) << "ends under the comma locale";
}

/* The guard puts the locale back when a failed assertion ends a test under
** the comma locale; the tests after it in the same process keep the point. */
TEST_F(Datei, CommaLocaleGuardRestoresAfterAFailedAssertion)
{
    {
        // The probe's scope ends at the brace, so its locale is restored before the real check.
        KommaLocale probe;
        if (!probe.aktiv())
            GTEST_SKIP() << "no German locale installed";
    }
    EXPECT_FATAL_FAILURE(kommaAbbruch(), "ends under the comma locale");
    EXPECT_STREQ(localeconv()->decimal_point, ".");
}

/* Numbers keep '.' in the file while the process runs in a comma locale,
** as a Qt application does after taking LC_NUMERIC from the environment. */
TEST_F(Datei, CommaLocaleStillWritesAndReadsPoint)
{
    KommaLocale komma;
    if (!komma.aktiv())
        GTEST_SKIP() << "no German locale installed";
    ASSERT_STREQ(localeconv()->decimal_point, ",");

    double d = 2.5, e = 0;
    ASSERT_EQ(SchreibStart(schreiben(), 1.27), 0);
    EXPECT_EQ(_Schreib(&d, 'd'), 0);
    std::string bytes = schliessen();
    // The 'd' value is written with a point although the process decimal point is a comma.
    EXPECT_EQ(bytes, " 1.270000  # Datenversionsnummer\n 2.500000e+00 ");

    EXPECT_EQ(LiesStart(lesen(bytes), 1.27), 0);
    EXPECT_EQ(GetDVersnr(), 1.27);
    EXPECT_EQ(_Lies(&e, 'd', 1.27, 0), 0);
    EXPECT_EQ(e, 2.5);
}

/* The plain-stream pair keeps '.' under a comma locale too, and a NULL
** stream is refused without touching anything. */
TEST_F(Datei, PlainStreamsUseTheCLocale)
{
    KommaLocale komma;
    if (!komma.aktiv())
        GTEST_SKIP() << "no German locale installed";

    // " 2.500000 1.23 7\n" is 17 characters.
    EXPECT_EQ(DateiFprintf(schreiben(), " %lf %.2f %d\n", 2.5, 1.234, 7), 17);
    EXPECT_EQ(schliessen(), " 2.500000 1.23 7\n");
    double a = 0, b = 0;
    // "1,5" reads as 1 and stops at the comma, so there are still two conversions.
    EXPECT_EQ(DateiFscanf(lesen(" 2.5 1,5"), "%lf%lf", &a, &b), 2);
    EXPECT_EQ(a, 2.5);
    EXPECT_EQ(b, 1.0) << "a comma is no decimal point in these files";
    // A null stream gives EOF for reading and -1 for writing.
    EXPECT_EQ(DateiFscanf(NULL, "%lf", &a), EOF);
    EXPECT_EQ(DateiFprintf(NULL, "%d", 1), -1);
}

} // namespace
