/* tst_oli_absatz.cpp -- paragraph blocks: the text writer's blocks and
** transitions, its parameters and tab lists, the record API and failures. */
#include "oli_fixture.h"

#include <string.h>

#include "oli_absatz.h"

using OliAbsatz = OliTest;

/* ---- Text writer: blocks and lines -------------------------------------- */

TEST_F(OliAbsatz, ZweiAbsaetzeMitTabulatorUndAbstand)
{
    /* A block of two paragraphs in font 4, the second opened by a tab list of
    ** one position 8, with 0.1 cm of space before the block end. */
    double pos = 8.0;
    // The first text opens the block. The header is #SHOWPARA, a bit line, font 4 and -1, and
    // after it each line follows a blank.
    EXPECT_EQ(OLI_PRINTF_TEXT(f, "erster Text\n"), 0);
    // A tab list set between texts makes the next text close the paragraph with transition 0x4.
    // The new header then carries bit 0x40, the count line "0x0 1" and the position line "2 8".
    OLI_PRINTF_TEXT_Tabulator_List(2, nullptr, &pos, 1);
    EXPECT_EQ(OLI_PRINTF_TEXT(f, "zweiter Text\n"), 0);
    // Space asked for after the last text goes into the end record as 0x1000 and "2 0.1" before
    // -1, and the end sets the state back to 1.
    OLI_PRINTF_TEXT_SpaceCM(0.1);
    EXPECT_EQ(OLI_PRINTF_TEXT_End_Paragraph(f), 0);
    EXPECT_EQ(Text(),
              "\n#SHOWPARA\n0x0\n4\n-1\n erster Text\n#END_OF_TEXT\n"
              "0x4\n0x40\n4\n0x0 1\n2 8\n-1\n zweiter Text\n#END_OF_TEXT\n"
              "0x1000\n2 0.1\n-1\n");
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 1);
}

TEST_F(OliAbsatz, OffeneZeileWirdFortgesetzt)
{
    EXPECT_EQ(OLI_PRINTF_TEXT(f, "a"), 0);
    // The states seen here are 0 for uninitialised, 1 for no block open, 2 for a block open with
    // its last line ended, and 3 for a line open. Text in state 3 continues the open line, giving
    // " ab".
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 3);
    EXPECT_EQ(OLI_PRINTF_TEXT(f, "b\n"), 0);
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 2);
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x0\n4\n-1\n ab\n");
}

TEST_F(OliAbsatz, EndeSchliesstOffeneZeile)
{
    // The end first closes the open line "y" with a newline. With no space pending, the end record
    // is just 0x0 and -1.
    EXPECT_EQ(OLI_PRINTF_TEXT(f, "x\ny"), 0);
    EXPECT_EQ(OLI_PRINTF_TEXT_End_Paragraph(f), 0);
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x0\n4\n-1\n x\n y\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(OliAbsatz, LeereZeilenUndLeererText)
{
    /* An empty text opens the block and writes no line; an empty line is a
    ** blank and a line feed. */
    EXPECT_EQ(OLI_PRINTF_TEXT(f, "%s", ""), 0);
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x0\n4\n-1\n");
    // Each newline ends one line, so two leading newlines give two lines that hold only the blank.
    EXPECT_EQ(OLI_PRINTF_TEXT(f, "\n\na\n"), 0);
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x0\n4\n-1\n \n \n a\n");
}

TEST_F(OliAbsatz, SchriftwechselOeffnetNeuenAbsatz)
{
    OLI_PRINTF_TEXT(f, "a\n");
    // The font already in force changes nothing. Font 5 ends the paragraph with 0x4 and opens a
    // new header. Repeating 5 while "c" is open is no change either, so "d" extends the line to "
    // cd".
    OLI_PRINTF_TEXT_Font(4); /* already current: no new paragraph */
    OLI_PRINTF_TEXT(f, "b\n");
    OLI_PRINTF_TEXT_Font(5);
    OLI_PRINTF_TEXT(f, "c");
    OLI_PRINTF_TEXT_Font(5);
    OLI_PRINTF_TEXT(f, "d\n");
    EXPECT_EQ(Text(),
              "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n cd\n");
}

TEST_F(OliAbsatz, WechselMitOffenerZeileUndAbstand)
{
    /* A change while a line is open ends the line first; space added while
    ** the paragraph is open goes into the transition with code 2. */
    OLI_PRINTF_TEXT(f, "a");
    // The font change ends the open line "a" first. The space added afterwards joins that
    // transition as 0x1004 with "2 0.25", ahead of the font-3 header.
    OLI_PRINTF_TEXT_Font(3);
    OLI_PRINTF_TEXT_SpaceCM(0.25);
    OLI_PRINTF_TEXT(f, "b\n");
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1004\n2 0.25\n0x0\n3\n-1\n b\n");
}

TEST_F(OliAbsatz, AbstandVorDemErstenText)
{
    /* Space before the first text goes into the header with its own size
    ** type, and it accumulates. */
    OLI_PRINTF_TEXT_SpaceCM(0.1);
    OLI_PRINTF_TEXT_SpaceCM(0.2);
    OLI_PRINTF_TEXT(f, "a\n");
    OLI_PRINTF_TEXT_End_Paragraph(f);
    // 0.1 + 0.2 adds up to 0.3, written as "2 0.3" after the font. The bit line becomes 0x10.
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(OliAbsatz, KopfzeilenInIhrerReihenfolge)
{
    /* Tab list, line-height factor, line space and indents in the header. */
    const double aPos[2] = {2.5, 8.0};
    OLI_PRINTF_TEXT_Font(7);
    OLI_PRINTF_TEXT_Tabulator_List(2, nullptr, aPos, 2);
    OLI_PRINTF_TEXT_LineHeightFactor(1.2);
    OLI_PRINTF_TEXT_LineSpaceCM(0.05);
    OLI_PRINTF_TEXT_IndentLeftCM(1.5);
    OLI_PRINTF_TEXT(f, "a\n");
    // The header order is fixed whatever the call order: font, then indents (left 1.5, right 0),
    // then tab list, line-height factor and line space. Here the calls came in the order tabs,
    // factor, space, indent.
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0xc60\n7\n2 1.5 2 0\n0x0 2\n2 2.5\n2 8\n1.2\n2 0.05\n-1\n a\n");
}

TEST_F(OliAbsatz, ZeilenhoeheEinsSchreibtNichts)
{
    // A factor of exactly 1.0 counts as unset, so neither a header line nor a bit appears.
    OLI_PRINTF_TEXT_LineHeightFactor(1.0);
    OLI_PRINTF_TEXT(f, "a\n");
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n");
}

TEST_F(OliAbsatz, GetterLesenDieAnstehendenWerte)
{
    OLI_PRINTF_TEXT_Font(6);
    OLI_PRINTF_TEXT_LineSpaceCM(0.2);
    OLI_PRINTF_TEXT_LineHeightFactor(1.5);
    OLI_PRINTF_TEXT_IndentLeftCM(1.0);
    OLI_PRINTF_TEXT_IndentRightCM(2.0);
    EXPECT_EQ(OLI_PRINTF_TEXT_GetFont(), 6);
    EXPECT_EQ(OLI_PRINTF_TEXT_GetLineSpaceCM(), 0.2);
    EXPECT_EQ(OLI_PRINTF_TEXT_GetLineHeightFactor(), 1.5);
    EXPECT_EQ(OLI_PRINTF_TEXT_GetIndentLeftCM(), 1.0);
    EXPECT_EQ(OLI_PRINTF_TEXT_GetIndentRightCM(), 2.0);
    // Reset_State sets the pending values back to font 4 and factor 1.0.
    OLI_PRINTF_TEXT_Reset_State();
    EXPECT_EQ(OLI_PRINTF_TEXT_GetFont(), 4);
    EXPECT_EQ(OLI_PRINTF_TEXT_GetLineHeightFactor(), 1.0);
}

TEST_F(OliAbsatz, FlagsUndStandardabstand)
{
    /* Only the bits 0x188 are the setter's; bit 0x80 on both records gives
    ** 0x100 in the end line, the standard spacing 0x2000. */
    EXPECT_EQ(OLI_PRINTF_TEXT_Flags(0xffffu), 0x188u);
    // The return is the flags now in force. After the masked 0x188, the call with 0x80 returns
    // 0x80, so each call replaces the bits rather than adding to them.
    EXPECT_EQ(OLI_PRINTF_TEXT_Flags(0x80u), 0x80u);
    OLI_PRINTF_TEXT(f, "a\n");
    OLI_PRINTF_TEXT_Flags(0x80u);
    OLI_PRINTF_TEXT_StdSpace();
    OLI_PRINTF_TEXT_End_Paragraph(f);
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x80\n4\n-1\n a\n#END_OF_TEXT\n0x2100\n-1\n");
}

TEST_F(OliAbsatz, StandardabstandVorDemNaechstenText)
{
    /* The standard spacing changes the current record, so the next text opens
    ** a paragraph whose transition carries it. */
    OLI_PRINTF_TEXT(f, "a\n");
    // 0x2004 is the standard-spacing bit 0x2000 plus the 0x4 that opens the next paragraph.
    OLI_PRINTF_TEXT_StdSpace();
    OLI_PRINTF_TEXT(f, "b\n");
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n b\n");
}

TEST_F(OliAbsatz, EndeZweimal)
{
    OLI_PRINTF_TEXT(f, "a\n");
    EXPECT_EQ(OLI_PRINTF_TEXT_End_Paragraph(f), 0);
    std::string nachErstem = Text();
    // The second end finds no open block, so it returns -1 and leaves the text unchanged.
    EXPECT_EQ(OLI_PRINTF_TEXT_End_Paragraph(f), -1);
    EXPECT_EQ(Text(), nachErstem);
}

TEST_F(OliAbsatz, EndeOhneInitialisierung)
{
    OLI_PRINTF_TEXT_SpaceCM(0.5); /* initialises: state 1 */
    OliAbsatz_Reset_State();      /* state 0 again */
    // On an uninitialised writer the end initialises it (state 1, tab id 1) but returns -1 and
    // writes nothing.
    EXPECT_EQ(OLI_PRINTF_TEXT_End_Paragraph(f), -1);
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 1);
    EXPECT_EQ(OLI_PRINTF_TEXT_TABS_ID, 1);
    EXPECT_EQ(Text(), "");
}

TEST_F(OliAbsatz, TextlaengeGrenze)
{
    std::string lang(999, 'x');
    // 999 characters plus "y" gives 1000 formatted characters, which is refused. The call fails
    // before initialising, so the state stays 0 and nothing is written. 999 characters alone are
    // accepted.
    EXPECT_EQ(OLI_PRINTF_TEXT(f, "%sy", lang.c_str()), -1);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 0);
    EXPECT_EQ(OLI_PRINTF_TEXT(f, "%s", lang.c_str()), 0);
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + lang);
}

TEST_F(OliAbsatz, OhneStromWirdNichtsGeschrieben)
{
    OLI_PRINTF_TEXT(f, "a\n");
    OLI_PRINTF_TEXT_Font(5);
    // Without a stream the text fails and the block stays in state 2, but the font change remains
    // pending.
    EXPECT_EQ(OLI_PRINTF_TEXT(nullptr, "b\n"), -1);
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 2);
    EXPECT_EQ(OLI_PRINTF_TEXT_GetFont(), 5);
    /* The end without a stream still returns to "no block open". */
    EXPECT_EQ(OLI_PRINTF_TEXT_End_Paragraph(nullptr), -1);
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 1);
    EXPECT_EQ(OLI_PRINTF_TEXT_GetFont(), 4);
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n");
}

TEST_F(OliAbsatz, ResetLaesstDenBlockOffen)
{
    /* Reset clears the pending parameters and counts a tab-list change: the
    ** next text continues the block in a new paragraph. */
    OLI_PRINTF_TEXT_Font(5);
    OLI_PRINTF_TEXT(f, "a\n");
    // The text after the reset starts a new paragraph with 0x4 and the default font 4, not the
    // font 5 set before it.
    OLI_PRINTF_TEXT_Reset_State();
    OLI_PRINTF_TEXT(f, "b\n");
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x0\n5\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n");
}

/* ---- Tab lists ---------------------------------------------------------- */

TEST_F(OliAbsatz, TabulatorlistenFormen)
{
    // Each case sets one kind of list on a fresh stream. The check covers the header between
    // #SHOWPARA and -1 and a fixed block end.
    struct Fall {
        const char *name;
        void (*setzen)();
        const char *kopf;
    };
    // A deleted list still sets bit 0x40 and writes a count of 0. An empty list when none was set
    // leaves the header plain. The types 17, 50 and 4 come out as 1, 2 and 4.
    static const Fall FAELLE[] = {
        {"gleichabstaendig",
         [] { OLI_PRINTF_TEXT_Equidistant_Tabulator_List(2, 1.5); },
         "0x40\n4\n0x2\n2 1.5\n"},
        {"einzelne Typen je Position",
         [] {
             static const int aTyp[3] = {17, 50, 4};
             static const double aPos[3] = {1.14, 3, 5};
             OLI_PRINTF_TEXT_Tabulator_List(0, aTyp, aPos, 3);
         },
         "0x40\n4\n0x0 3\n1 1.14\n2 3\n4 5\n"},
        {"geloescht, Schreiber bleibt",
         [] {
             double pos = 3.0;
             OLI_PRINTF_TEXT_Tabulator_List(2, nullptr, &pos, 1);
             OLI_PRINTF_TEXT_No_Tabulator_List();
         },
         "0x40\n4\n0x0 0\n"},
        {"leere Liste ohne gesetzte",
         [] { OLI_PRINTF_TEXT_Tabulator_List(2, nullptr, nullptr, 0); },
         "0x0\n4\n"},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        // The writer goes back to state 0 and Font then initialises it, since a list set before
        // that is dropped. The stream is replaced afterwards so the expected text starts at the
        // block.
        OliAbsatz_Reset_State();
        OLI_PRINTF_TEXT_Font(4); /* initialises before the tab list is set */
        NeuerStrom();
        c.setzen();
        OLI_PRINTF_TEXT(f, "a\n");
        OLI_PRINTF_TEXT_End_Paragraph(f);
        EXPECT_EQ(Text(),
                  std::string("\n#SHOWPARA\n") + c.kopf + "-1\n a\n#END_OF_TEXT\n0x0\n-1\n");
    }
}

TEST_F(OliAbsatz, TabulatorlisteVorDerInitialisierungVerfaellt)
{
    double pos = 8.0;
    // The writer is not initialised yet, so the list is dropped and the header has no tab bit.
    OLI_PRINTF_TEXT_Tabulator_List(2, nullptr, &pos, 1);
    OLI_PRINTF_TEXT(f, "a\n");
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n");
}

TEST_F(OliAbsatz, HoechstensHundertPositionen)
{
    double aPos[120];
    for (int i = 0; i < 120; i++) aPos[i] = i + 1;
    OLI_PRINTF_TEXT_Font(4);
    // 120 positions are cut to 100. The count line reads 100, the positions run from 1 to 100, and
    // 101 never appears.
    OLI_PRINTF_TEXT_Tabulator_List(2, nullptr, aPos, 120);
    EXPECT_EQ(N_OLI_PRINTF_TEXT_TABS, 100);
    OLI_PRINTF_TEXT(f, "a\n");
    std::string t = Text();
    EXPECT_NE(t.find("0x0 100\n2 1\n2 2\n"), std::string::npos);
    EXPECT_NE(t.find("\n2 100\n-1\n a\n"), std::string::npos);
    EXPECT_EQ(t.find("\n2 101\n"), std::string::npos);
}

TEST_F(OliAbsatz, NeueTabulatorlisteImOffenenAbsatz)
{
    /* An equal list set again still counts as a change. */
    double pos = 4.0;
    OLI_PRINTF_TEXT_Font(4);
    OLI_PRINTF_TEXT_Tabulator_List(2, nullptr, &pos, 1);
    OLI_PRINTF_TEXT(f, "a\n");
    // Setting the same list again ends the paragraph with 0x4 and repeats the whole list in the
    // new header.
    OLI_PRINTF_TEXT_Tabulator_List(2, nullptr, &pos, 1);
    OLI_PRINTF_TEXT(f, "b\n");
    EXPECT_EQ(Text(),
              "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 4\n-1\n a\n#END_OF_TEXT\n"
              "0x4\n0x40\n4\n0x0 1\n2 4\n-1\n b\n");
}

/* ---- Record API --------------------------------------------------------- */

static int schreibeZeileA(FILE *f, void *daten)
{
    // Writers report success by returning nonzero; scheitert returns 0, which the begin call
    // counts as failure.
    fprintf(f, "A %s\n", static_cast<const char *>(daten));
    return 1;
}

static int schreibeZeileB(FILE *f, void *)
{
    fprintf(f, "B\n");
    return 1;
}

static int scheitert(FILE *, void *)
{
    return 0;
}

static int schreibeTabs(FILE *f, void *)
{
    static const double aPos[2] = {1, 2};
    // Writes a two-position list through the record API and passes on its return, 1 on success.
    return OLI_TEXT_Print_Tabulator_List(f, 1, nullptr, aPos, 2);
}

TEST_F(OliAbsatz, SatzApiVollerKopf)
{
    static char daten[] = "daten";
    OLI_PARAGRAPH_ARGS a = {0x8,  schreibeZeileA, schreibeZeileB, 6,    0.5, 0.1, 1,  5,   1.0,
                            -2.0, 2,              0,              0.8,  3,   0,   schreibeTabs,
                            daten};
    EXPECT_EQ(OLI_TEXT_Paragraph_begin(f, &a), 0);
    EXPECT_EQ(OLI_TEXT_Paragraph_Begin_Of_Text(f), 0);
    EXPECT_EQ(OLI_TEXT_Paragraph_End_Of_Text(f), 0);
    EXPECT_EQ(Text(),
              "\n#SHOWPARA\n0xe7b\nA daten\nB\n6\n1 0.5\n2 1 4 -2\n0x0 2\n1 1\n1 2\n0.8\n1 0.1\n3 0\n"
              "-1\n#END_OF_TEXT\n");
}

TEST_F(OliAbsatz, SatzApiStandardsatz)
{
    // A null record writes the default header with bits 0 and font 4. No -1 follows until the text
    // begins.
    EXPECT_EQ(OLI_TEXT_Paragraph_begin(f, nullptr), 0);
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x0\n4\n");
}

TEST_F(OliAbsatz, SatzApiUebergaengeUndEnden)
{
    // With the nonzero space, transitions gain 0x1000 and a "1 0.2" line. With space 0.0, the
    // 0x1000 given in ohneAbstand is dropped (0x1104 becomes 0x104) and no size line appears.
    const OLI_PARAGRAPH_NEXT mitAbstand = {0x2000, 0.2, 1};
    const OLI_PARAGRAPH_NEXT ohneAbstand = {0x1004 | 0x100, 0.0, 2};
    struct Fall {
        const char *name;
        int (*schreib)(FILE *, const OLI_PARAGRAPH_NEXT *);
        const OLI_PARAGRAPH_NEXT *next;
        const char *erwartet;
    };
    auto weiter = [](FILE *s, const OLI_PARAGRAPH_NEXT *n) {
        return OLI_TEXT_Paragraph_next(s, n, nullptr);
    };
    // A next record always adds 0x4 and the default header, while an end has neither and closes
    // with -1. A null record reduces the transition to plain 0x4, or to 0x0 for an end.
    const Fall FAELLE[] = {
        {"weiter mit Abstand", weiter, &mitAbstand, "0x3004\n1 0.2\n0x0\n4\n"},
        {"weiter ohne Abstand", weiter, &ohneAbstand, "0x104\n0x0\n4\n"},
        {"weiter ohne Satz", weiter, nullptr, "0x4\n0x0\n4\n"},
        {"Ende mit Abstand", OLI_TEXT_Paragraph_end, &mitAbstand, "0x3000\n1 0.2\n-1\n"},
        {"Ende ohne Abstand", OLI_TEXT_Paragraph_end, &ohneAbstand, "0x100\n-1\n"},
        {"Ende ohne Satz", OLI_TEXT_Paragraph_end, nullptr, "0x0\n-1\n"},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        NeuerStrom();
        EXPECT_EQ(c.schreib(f, c.next), 0);
        EXPECT_EQ(Text(), c.erwartet);
    }
}

TEST_F(OliAbsatz, SatzApiTabulatorlisten)
{
    const int aTyp[2] = {17, 0};
    const double aPos[2] = {1.25, 7};
    // Types 17 and 0 print as 1 and 4. A negative count prints as 0. The equidistant list writes
    // 0x2 and then its spacing. Each call returns 1, and 0 when given a null stream.
    EXPECT_EQ(OLI_TEXT_Print_Tabulator_List(f, 2, aTyp, aPos, 2), 1);
    EXPECT_EQ(OLI_TEXT_Print_Tabulator_List(f, 2, nullptr, aPos, -3), 1);
    EXPECT_EQ(OLI_TEXT_Print_Equidistant_Tabulator_List(f, 1, 2.5), 1);
    EXPECT_EQ(Text(), "0x0 2\n1 1.25\n4 7\n0x0 0\n0x2\n1 2.5\n");
    EXPECT_EQ(OLI_TEXT_Print_Tabulator_List(nullptr, 2, aTyp, aPos, 2), 0);
    EXPECT_EQ(OLI_TEXT_Print_Equidistant_Tabulator_List(nullptr, 2, 1.0), 0);
    EXPECT_EQ(OLI_PRINTF_TEXT_Print_Tabs(nullptr, nullptr), 0);
}

TEST_F(OliAbsatz, SatzApiOhneStrom)
{
    const OLI_PARAGRAPH_NEXT n = {0, 1.0, 2};
    // Every paragraph and graphic call returns -1 for a null stream.
    EXPECT_EQ(OLI_TEXT_Paragraph_begin(nullptr, nullptr), -1);
    EXPECT_EQ(OLI_TEXT_Paragraph_Begin_Of_Text(nullptr), -1);
    EXPECT_EQ(OLI_TEXT_Paragraph_End_Of_Text(nullptr), -1);
    EXPECT_EQ(OLI_TEXT_Paragraph_next(nullptr, &n, nullptr), -1);
    EXPECT_EQ(OLI_TEXT_Paragraph_end(nullptr, &n), -1);
    EXPECT_EQ(OLI_GRAPHIC_beginGraphic(nullptr, nullptr), -1);
    EXPECT_EQ(OLI_GRAPHIC_endGraphic(nullptr), -1);
}

TEST_F(OliAbsatz, SchreiberMitNullIstFehler)
{
    OLI_PARAGRAPH_ARGS a = {0, nullptr, scheitert, 4,   0,   0, 2, 2, 0,
                            0, 2,       2,         1.0, 0,   0, nullptr, nullptr};
    EXPECT_EQ(OLI_TEXT_Paragraph_begin(f, &a), -1);
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x2\n");
}

TEST_F(OliAbsatz, GrafikblockKopf)
{
    static char titel[] = "titel";
    // beginGraphic writes writer A's line and then the record's fields. A null record uses
    // defaults instead. When the second writer is replaced by a failing one, begin returns -1.
    OLI_GRAPHIC_ARGS g = {0x10000, schreibeZeileA, nullptr, 3, {0, 17, -1, 4.5}, 25, {1, 2, 3, 4},
                          titel};
    EXPECT_EQ(OLI_GRAPHIC_beginGraphic(f, &g), 0);
    EXPECT_EQ(OLI_GRAPHIC_endGraphic(f), 0);
    EXPECT_EQ(OLI_GRAPHIC_beginGraphic(f, nullptr), 0);
    EXPECT_EQ(Text(),
              "\n\n#SHOWGRAFIC\nA titel\n0 0 0\n-999 65536 3\n1 2 3 4\n0 17 -1 4.5\n25\n0\n\n"
              "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
    g.writer2 = scheitert;
    EXPECT_EQ(OLI_GRAPHIC_beginGraphic(f, &g), -1);
}

/* ---- Failed writes ------------------------------------------------------ */

TEST_F(OliAbsatz, FehlschlagendesSchreibenGibtMinusEins)
{
    /* The block start is 20 bytes; the stream takes the first 18, so "-1"
    ** fails. */
    BegrenzterStrom s(18);
    EXPECT_EQ(OLI_PRINTF_TEXT(s.f, "a\n"), -1);
    EXPECT_EQ(s.text, "\n#SHOWPARA\n0x0\n4\n");
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 1); /* the block never opened */

    /* A block that opened, then a failing end. */
    BegrenzterStrom t(24);
    // The limit lets the block start and the open line through but not the end record. The end
    // returns -1 yet still sets the state back to 1.
    EXPECT_EQ(OLI_PRINTF_TEXT(t.f, "a"), 0);
    EXPECT_EQ(OLI_PRINTF_TEXT_End_Paragraph(t.f), -1);
    EXPECT_EQ(OLI_PRINTF_TEXT_STATE, 1);
    EXPECT_EQ(t.text, "\n#SHOWPARA\n0x0\n4\n-1\n a\n");
}

TEST_F(OliAbsatz, OhneStdioTabelleWirdNichtsGeschrieben)
{
    /* Before the host start-up handed the table over nothing can be written. */
    ZAMSetStdioFctPtr(nullptr);
    // With the stdio table cleared, every write fails with -1 and nothing reaches the stream.
    // ZAMInitStdioFct restores the table so later tests can write.
    EXPECT_EQ(OLI_PRINTF_TEXT(f, "a\n"), -1);
    EXPECT_EQ(OLI_TEXT_Paragraph_begin(f, nullptr), -1);
    EXPECT_EQ(Text(), "");
    ZAMInitStdioFct();
}
