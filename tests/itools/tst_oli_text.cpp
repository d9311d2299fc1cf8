/* tst_oli_text.cpp -- text lines: markup tests, number compaction, exponent
** markup, the percent pass, old table forms, check and comparison lines, the
** version line and column text. */
#include "oli_fixture.h"

#include <stdlib.h>
#include <sys/stat.h>

#include "oli_absatz.h"
#include "oli_layout.h"
#include "oli_text.h"
#include "oli_zamversion.h"
#include "temp_ordner.h"

using OliText = OliTest;

/* A paragraph block of one text line in the font. */
static std::string Absatz(int font, const std::string &zeile)
{
    // Builds the expected print-list text for one plain line: a paragraph header with flag 0x0 and
    // the font number, the line after one leading space, and a closing record, so each test can
    // compare the whole output with concatenated blocks.
    return "\n#SHOWPARA\n0x0\n" + std::to_string(font) + "\n-1\n " + zeile +
           "\n#END_OF_TEXT\n0x0\n-1\n";
}

/* ---- Markup tests ------------------------------------------------------- */

TEST_F(OliText, AttributAnDerStelle)
{
    /* a, bold b, end, c, underline d, superscript e */
    static const char T[] = "a\xCE" "bb\xCErc\xCE_d\xCE/e";
    // strchr finds the 'b' of the bold marker itself, so +1 lands on the bold letter that follows
    // it.
    const char *pB = strchr(T, 'b') + 1;
    const char *pC = strchr(T, 'c');
    const char *pD = strchr(T, 'd');
    const char *pE = strchr(T, 'e');
    // Each case pairs one position test with a place in T and the 0 or 1 it must return.
    struct Fall {
        const char *name;
        int (*test)(const char *, const char *);
        const char *pos;
        int erwartet;
    };
    const Fall FAELLE[] = {
        {"fett nach b-Markierung", OliTxtPosFett, pB, 1},
        {"fett vor der Markierung", OliTxtPosFett, T, 0},
        {"fett nach dem Ende", OliTxtPosFett, pC, 0},
        {"unterstrichen", OliTxtPosUnterstreichen, pD, 1},
        {"hoch", OliTxtPosHoch, pE, 1},
        {"hoch vor der Markierung", OliTxtPosHoch, pD, 0},
        {"tief nie geoeffnet", OliTxtPosTief, pE, 0},
        {"klein nie geoeffnet", OliTxtPosKlein, pE, 0},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.test(T, c.pos), c.erwartet);
    }
    // A null text, a null marker or a null position each give 0 rather than a result.
    EXPECT_EQ(OliTxtPosAtribut(nullptr, "\xCE" "b", pB), 0);
    EXPECT_EQ(OliTxtPosAtribut(T, nullptr, pB), 0);
    EXPECT_EQ(OliTxtPosAtribut(T, "\xCE" "b", nullptr), 0);
}

/* ---- Text lines --------------------------------------------------------- */

TEST_F(OliText, ZeileAlsAbsatzblock)
{
    // An empty formatted line still yields its own paragraph block, and lines use font 7 until
    // OliTxtZeileFont changes it.
    OliTxtZeile(f, "Wand %d", 3);
    OliTxtZeile(f, "%s", "");
    OliTxtZeileFont(4);
    // The trailing newline is dropped from the paragraph text, as the expected "zwei" block shows.
    OliTxtZeile(f, "zwei\n");
    EXPECT_EQ(Text(), Absatz(7, "Wand 3") + Absatz(7, "") + Absatz(4, "zwei"));
    // The font set with OliTxtZeileFont persists after the line is written.
    EXPECT_EQ(OliTxtZeileGetFont(), 4);
}

TEST_F(OliText, ProzentZeichen)
{
    /* Four percent signs in the format give one in the print list. */
    OliTxtZeile(f, "%d%%%%", 50);
    // Formatting turns "%d%%%% und %%" into "20%% und %", and the percent pass then turns "%%"
    // into "%" while the lone "%" stays; the S variant writes font 3 and the B variant font 5.
    OliTxtZeileS(f, "%d%%%% und %%", 20);
    OliTxtZeileB(f, "100%%%%");
    EXPECT_EQ(Text(), Absatz(7, "50%") + Absatz(3, "20% und %") + Absatz(5, "100%"));
}

// With compaction on, zeros after a decimal point are dropped, and the point goes too when only
// zeros followed it; a point with no digit before it or none after it is left alone.
TEST_F(OliText, ZahlenVerdichten)
{
    struct Fall {
        const char *name;
        const char *text;
        const char *erwartet;
    };
    // In "Tiefe 4.0." the number 4.0 loses ".0" and the sentence's own period stays, giving "Tiefe
    // 4.".
    static const Fall FAELLE[] = {
        {"Nachkommanullen", "12.500", "12.5"},
        {"nur Nullen", "3.000", "3"},
        {"Buchstabe danach", "2.10b", "2.1b"},
        {"ohne Nullen", "0.25", "0.25"},
        {"keine Ziffer vor dem Punkt", "x.5", "x.5"},
        {"Punkt am Ende", "12.", "12."},
        {"negativ mit Einheit", "e = -0.50 kN/m", "e = -0.5 kN/m"},
        {"mehrere Zahlen", "10.00; 7.250; 1.05", "10; 7.25; 1.05"},
        {"Satzende", "Tiefe 4.0.", "Tiefe 4."},
    };
    // The option is global state, so it is switched off again below; the last check shows "12.500"
    // passes unchanged when it is off.
    OliTxtValSpaceOpt(1);
    EXPECT_EQ(OliTxtValSpaceOptStatus(), 1);
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        // A fresh stream per case keeps Text() limited to the block of that case.
        NeuerStrom();
        OliTxtZeile(f, "%s", c.text);
        EXPECT_EQ(Text(), Absatz(7, c.erwartet));
    }
    OliTxtValSpaceOpt(0);
    NeuerStrom();
    OliTxtZeile(f, "12.500");
    EXPECT_EQ(Text(), Absatz(7, "12.500"));
}

// Each exponent byte becomes a superscript sequence that ends with a reset, and any attribute
// still open before it is reopened after the reset; underline and small come back in a fixed
// order, and nothing is reopened once the attribute was already ended.
TEST_F(OliText, ExponentenMitWiederGeoeffnetenAttributen)
{
    struct Fall {
        const char *name;
        const char *text;
        const char *erwartet;
    };
    static const Fall FAELLE[] = {
        {"fett bleibt fett", "\xCE" "bA m\xFD kN", "\xCE" "bA m\xCE/2\xCEr\xCE" "b kN"},
        {"unterstrichen und klein in fester Folge", "\xCE_\xCEsV m\xFA",
         "\xCE_\xCEsV m\xCE/3\xCEr\xCE_\xCEs"},
        {"nach dem Ende nichts", "\xCE" "bA\xCEr m\xFD", "\xCE" "bA\xCEr m\xCE/2\xCEr"},
        {"tief und u", "\xCE\\x\xCEu\xFD", "\xCE\\x\xCEu\xCE/2\xCEr\xCE\\\xCEu"},
        {"beide Exponenten", "m\xFD/m\xFA", "m\xCE/2\xCEr/m\xCE/3\xCEr"},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        NeuerStrom();
        OliTxtZeile(f, "%s", c.text);
        EXPECT_EQ(Text(), Absatz(7, c.erwartet));
    }
}

TEST_F(OliText, LangeZeileWirdNichtGekuerzt)
{
    /* 254 exponent bytes grow to 1270 bytes: more than the text writer takes
    ** in one piece, and the line still arrives whole. */
    std::string exp(254, '\xFD');
    // Each exponent byte expands to the same five-byte sequence, so the expected line is 254
    // copies of it.
    std::string erwartet;
    for (int i = 0; i < 254; i++) erwartet += "\xCE/2\xCEr";
    OliTxtZeile(f, "%s", exp.c_str());
    EXPECT_EQ(Text(), Absatz(7, erwartet));
}

// Formatted text is cut to 254 characters in both the normal line (font 7) and the small line
// (font 3).
TEST_F(OliText, FormatierterTextHoechstens254Zeichen)
{
    std::string lang(300, 'x');
    OliTxtZeile(f, "%s", lang.c_str());
    OliTxtZeileS(f, "%s", lang.c_str());
    EXPECT_EQ(Text(), Absatz(7, std::string(254, 'x')) + Absatz(3, std::string(254, 'x')));
}

// OLIWRT_TEXT = 0 suppresses OliTxtZeile, and OLIWRT_TEXT_SMALL = 0 makes OliTxtZeileS return 0
// and write nothing.
TEST_F(OliText, SchalterUndOhneStrom)
{
    OLIWRT_TEXT = 0;
    OliTxtZeile(f, "aus");
    OLIWRT_TEXT = 1;
    OLIWRT_TEXT_SMALL = 0;
    EXPECT_EQ(OliTxtZeileS(f, "klein aus"), 0);
    // The explicit variant writes the small line anyway and leaves the switch at 0.
    OliTxtZeileSExplizit(f, "klein");
    EXPECT_EQ(OLIWRT_TEXT_SMALL, 0);
    // Every writer given a null stream writes nothing; OliTxtTabZeile also reports that with -1.
    OliTxtZeile(nullptr, "a");
    OliTxtZeileS(nullptr, "a");
    OliTxtZeileSExplizit(nullptr, "a");
    OliTxtZeileB(nullptr, "a");
    OliTxtZeileCheck(nullptr, "a", 0);
    EXPECT_EQ(OliTxtTabZeile(nullptr, 2.0, "a"), -1);
    EXPECT_EQ(Text(), Absatz(3, "klein"));
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 1);
}

// Version 334 selects the table form: each line becomes a #SHOWTABLE record followed by a
// y-position step.
TEST_F(OliText, AlteTabellenformen)
{
    OliSetZAMVersion(334);
    OliTxtZeile(f, "abc");
    // A trailing newline adds an empty row and an extra y step of -0.38 before the usual
    // -0.601133.
    OliTxtZeile(f, "\xCE_u\xCEr\n");
    OliTxtZeile(f, "%d%%%%", 50); /* one pass only */
    // Small and bold lines use their own table headers and y steps of -0.85 and -0.9.
    OliTxtZeileS(f, "s");
    OliTxtZeileB(f, "b\n");
    EXPECT_EQ(Text(),
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n abc\n#END_OF_TEXT\n#OLI_YPOS 1 -0.601133\n"
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \xCE_u\xCEr\n \n#END_OF_TEXT\n"
              "#OLI_YPOS 1 -0.38\n#OLI_YPOS 1 -0.601133\n"
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n 50%%\n#END_OF_TEXT\n#OLI_YPOS 1 -0.601133\n"
              "#SHOWTABLE\n 0 0 1\n s\n 0 0 0 0\n#OLI_YPOS 1 -0.85\n"
              "#SHOWTABLE\n 1 0 0\n b\n 0 0 0 0\n#OLI_YPOS 1 -0.9\n");
}

// Only the failed check (flag 0) is shown: after its line come a step back of -0.38, the margin
// moved to 17, a bold "!!" block, and the margin restored to the current left margin of 1.5.
TEST_F(OliText, PruefzeileMitWarnzeichen)
{
    OliTxtZeileCheck(f, "e < 5", 1);
    NeuerStrom();
    OliSetLinkenRand(nullptr, 1.5);
    OliTxtZeileCheck(f, "e > 5", 0);
    EXPECT_EQ(Text(), Absatz(7, "e > 5") + "#OLI_YPOS 1 -0.38\n#OLI_MARGINS 0x1 17 0\n" +
                          Absatz(7, "\xCE" "b!!") + "#OLI_MARGINS 0x1 1.5 0\n");
    EXPECT_FLOAT_EQ(LINKERRAND, 1.5f);
}

TEST_F(OliText, TabulatorZeile)
{
    // The tab line opens a 0x40 paragraph with one tab stop at 5.5, the %s argument puts a tab
    // marker between a and b, and the percent pass reduces "%%%%" to one "%"; a return of 0 means
    // it was written.
    EXPECT_EQ(OliTxtTabZeile(f, 5.5, "a%sb%%%%", "\xCEt"), 0);
    // The next plain text opens its own paragraph, and the tab count is back at 0, so the tab stop
    // does not carry over.
    OLI_PRINTF_TEXT(f, "c\n");
    EXPECT_EQ(Text(),
              "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 5.5\n-1\n a\xCEtb%\n#END_OF_TEXT\n0x0\n-1\n"
              "\n#SHOWPARA\n0x0\n4\n-1\n c\n");
    EXPECT_EQ(N_OLI_PRINTF_TEXT_TABS, 0);
}

/* ---- Comparison lines --------------------------------------------------- */

TEST_F(OliText, VergleichstextMitSchluss)
{
    // In these cases the text shows the rounded values joined by the relation between them; when
    // the printed values are equal under a strict "<" or ">", a tail naming the variable with its
    // value is added.
    char out[100];
    EXPECT_STREQ(OliTxtCmp("x", 1.0, ">", 1.0, 1, out), "1.0 = 1.0  \x88  x = 1.0");
    EXPECT_EQ(OliTxtCmp("x", 1.0, ">", 1.0, 1, out), out);
    EXPECT_STREQ(OliTxtCmp("x", 1.0, "<=", 1.0, 1, out), "1.0 = 1.0");
    // With 2 decimals, 2.346 and 2.3 print as 2.35 and 2.30, and the relation shown is ">".
    EXPECT_STREQ(OliTxtCmp("e", 2.346, ">=", 2.3, 2, out), "2.35 > 2.30");
    // With precision 0, 2.3 prints as 2, so the printed values are equal and the tail appears.
    EXPECT_STREQ(OliTxtCmp("e", 2.0, "<", 2.3, 0, out), "2 = 2  \x88  e = 2");
    // The function writes into the caller's buffer and returns it, and a null buffer gives a null
    // result.
    EXPECT_EQ(OliTxtCmp("x", 1.0, "<", 2.0, 1, nullptr), nullptr);
}

// The comparison works on values rounded to the given 2 decimals: 1.004 counts as 1.00, so "<="
// holds while "<" fails, and 1.01 passes "<".
TEST_F(OliText, BedingungenDerVergleichszeile)
{
    struct Fall {
        const char *op;
        double a, b;
        int erwartet;
    };
    // "==" on equal values and a null operator both give 0; with a null stream nothing is written
    // at all.
    static const Fall FAELLE[] = {
        {"<=", 1.0, 1.004, 1}, {"=<", 1.0, 0.9, 0}, {">=", 1.0, 1.004, 1}, {"=>", 0.9, 1.0, 0},
        {"<", 1.0, 1.004, 0},  {"<", 1.0, 1.01, 1}, {">", 1.02, 1.0, 1},   {">", 1.0, 1.0, 0},
        {"==", 1.0, 1.0, 0},   {nullptr, 1.0, 1.0, 0},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(std::string(c.op ? c.op : "null") + " " + std::to_string(c.a) + " " +
                     std::to_string(c.b));
        EXPECT_EQ(OliTxtZeileCmp(nullptr, "p", c.a, c.op, c.b, 2, "m", "ok", "nein"), c.erwartet);
    }
    EXPECT_EQ(Text(), "");
}

TEST_F(OliText, VergleichszeileErfuelltUndNicht)
{
    // A condition that holds returns 1 and writes one plain line: name, values, relation, reset
    // marker, limit text and pass text.
    EXPECT_EQ(OliTxtZeileCmp(f, "Nachweis", 1.0, "<", 1.5, 2, "zul.", "ok", "nicht ok"), 1);
    EXPECT_EQ(Text(), Absatz(7, "Nachweis 1.00 < 1.50\xCEr zul. ok"));

    NeuerStrom();
    // A failed condition returns 0: the values are printed bold with the relation that actually
    // holds (">"), the fail text is bold, and the same warning block as a failed check line
    // follows.
    EXPECT_EQ(OliTxtZeileCmp(f, nullptr, 2.0, "<=", 1.5, 2, nullptr, "ok", "nicht ok"), 0);
    EXPECT_EQ(Text(), Absatz(7, " \xCE" "b2.00 > 1.50\xCEr  \xCE" "bnicht ok") +
                          "#OLI_YPOS 1 -0.38\n#OLI_MARGINS 0x1 17 0\n" +
                          Absatz(7, "\xCE" "b!!") + "#OLI_MARGINS 0x1 0 0\n");

    /* Without a fail text: no tail and no mark. */
    NeuerStrom();
    EXPECT_EQ(OliTxtZeileCmp(f, "N", 2.0, "<=", 1.5, 1, "zul.", nullptr, nullptr), 0);
    EXPECT_EQ(Text(), Absatz(7, "N \xCE" "b2.0 > 1.5\xCEr zul. \xCE" "b"));
}

/* ---- Version line ------------------------------------------------------- */

class OliVersion : public OliTest {
protected:
    // altExec and hatteExec record the caller's EXEC so that TearDown can restore or remove it.
    TempOrdner ordner;
    std::string altExec;
    bool hatteExec = false;

    void SetUp() override
    {
        OliTest::SetUp();
        const char *e = getenv("EXEC");
        hatteExec = e != nullptr;
        if (e) altExec = e;
    }
    void TearDown() override
    {
        if (hatteExec)
            setenv("EXEC", altExec.c_str(), 1);
        else
            unsetenv("EXEC");
        OliTest::TearDown();
    }
};

TEST_F(OliVersion, OhneVersionsdateiPlatzhalter)
{
    unsetenv("EXEC");
    OliVersionsnummer(f, "novx-varo");
    /* 18 cm - 0.13333 cm * 22 characters */
    EXPECT_EQ(Text(), "#OLI_MARGINS 0x1 15.0667 0\n" + Absatz(3, "NOVX-VARO Version: ???") +
                          "#OLI_MARGINS 0x1 0 0\n");
}

// The first line of EXEC/PROG/VERSION is printed alone, without the name, right-aligned from the
// left margin of 1 cm, and that margin of 1 is restored afterwards.
TEST_F(OliVersion, VersionstextRechtsbuendig)
{
    ASSERT_FALSE(ordner.pfad().empty());
    ASSERT_EQ(mkdir(ordner.datei("PROG").c_str(), 0700), 0);
    ASSERT_TRUE(DateiSchreiben(ordner.datei("PROG/VERSION"), "2.3a\n"));
    setenv("EXEC", ordner.pfad().c_str(), 1);
    OliSetLinkenRand(nullptr, 1.0);
    OliVersionsnummer(f, "PROG");
    /* 1 cm + 18 cm - 0.13333 cm * 4 characters */
    EXPECT_EQ(Text(), "#OLI_MARGINS 0x1 18.4667 0\n" + Absatz(3, "2.3a") +
                          "#OLI_MARGINS 0x1 1 0\n");
}

// An empty version file writes nothing, and a null stream writes nothing either.
TEST_F(OliVersion, LeererVersionstextSchreibtNichts)
{
    ASSERT_EQ(mkdir(ordner.datei("LEER").c_str(), 0700), 0);
    ASSERT_TRUE(DateiSchreiben(ordner.datei("LEER/VERSION"), ""));
    setenv("EXEC", ordner.pfad().c_str(), 1);
    OliVersionsnummer(f, "LEER");
    OliVersionsnummer(nullptr, "PROG");
    EXPECT_EQ(Text(), "");
}

// The name is cut to 99 characters and then upper-cased.
TEST_F(OliVersion, LangerProgrammnameWirdGekuerzt)
{
    unsetenv("EXEC");
    std::string name(150, 'p');
    OliVersionsnummer(f, name.c_str());
    EXPECT_NE(Text().find(" " + std::string(99, 'P') + " Version: ???\n"), std::string::npos);
}

/* ---- Columns ------------------------------------------------------------ */

TEST_F(OliText, DreiSpalten)
{
    // The first column at 0 needs no tab stop, so only 13 and 22 become stops; cells are joined
    // with tab markers, and "%d%%" with 5 gives "5%".
    Oli3SpaltenStart(0, 13, 22);
    OliSpaltenTxt(f, "a");
    OliSpaltenTxt(f, "%d%%", 5);
    OliSpaltenTxt(f, "c");
    OliSpaltenEnde(f);
    EXPECT_EQ(Text(),
              "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 13\n2 22\n-1\n a\xCEt" "5%\xCEtc\n"
              "#END_OF_TEXT\n0x0\n-1\n");
    // Ending the block clears the active flag and sets the cell index to -1.
    EXPECT_EQ(OLI_SPALTEN_AKTIV, 0);
    EXPECT_EQ(OLI_SPALTEN_ISP, -1);
}

TEST_F(OliText, ZweiSpaltenVierZellen)
{
    // The column font set before the start applies, and four cells in two columns wrap into two
    // rows.
    OliSpaltenTxtFont(4);
    Oli2SpaltenStart(0, 18);
    for (const char *z : {"a", "b", "c", "d"}) OliSpaltenTxt(f, "%s", z);
    OliSpaltenEnde(f);
    EXPECT_EQ(Text(),
              "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 18\n-1\n a\xCEtb\n c\xCEtd\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(OliSpaltenTxtGetFont(), 4);
}

// A first column at a nonzero position becomes a tab stop too, so each row starts with a tab
// marker.
TEST_F(OliText, ErsteSpalteAmTabulator)
{
    const double aPos[3] = {2, 9, 13};
    OliSpaltenStart(3, aPos);
    OliSpaltenTxt(f, "a");
    OliSpaltenTxt(f, "b");
    OliSpaltenTxt(f, "c");
    OliSpaltenEnde(f);
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x40\n7\n0x0 3\n2 2\n2 9\n2 13\n-1\n \xCEta\xCEtb\xCEtc\n"
                      "#END_OF_TEXT\n0x0\n-1\n");
}

// A cell written before any start, or after a start with no positions, writes nothing and leaves
// columns off.
TEST_F(OliText, ZellenOhneBlockUndLeererStart)
{
    OliSpaltenTxt(f, "ohne Start");
    OliSpaltenStart(0, nullptr);
    OliSpaltenTxt(f, "abgeschaltet");
    EXPECT_EQ(OLI_SPALTEN_AKTIV, 0);
    Oli2SpaltenStart(0, 10);
    // A cell for a null stream is not counted: the index stays 0, and ending with a null stream
    // writes nothing.
    OliSpaltenTxt(nullptr, "ohne Strom");
    EXPECT_EQ(OLI_SPALTEN_ISP, 0);
    OliSpaltenEnde(nullptr);
    EXPECT_EQ(Text(), "");
}

TEST_F(OliText, StartBeiOffenemBlock)
{
    /* The second start ends the open paragraph at its first cell and the new
    ** block goes on with its own tab stops; no cell is lost. */
    Oli2SpaltenStart(0, 10);
    OliSpaltenTxt(f, "a");
    Oli3SpaltenStart(0, 5, 12);
    // The second start sets the switch-off flag while it closes the open paragraph.
    EXPECT_EQ(OLI_SPALTEN_ABSCHALTEN, 1);
    OliSpaltenTxt(f, "x");
    OliSpaltenTxt(f, "y");
    OliSpaltenTxt(f, "z");
    OliSpaltenEnde(f);
    EXPECT_EQ(Text(),
              "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 10\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n"
              "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 5\n2 12\n-1\n x\xCEty\xCEtz\n#END_OF_TEXT\n0x0\n-1\n");
}
