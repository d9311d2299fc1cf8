/* tst_oli_erl.cpp -- explanations (joined and two-column), the literature
** list, the text buffers in their styles, and included drawings. */
#include "oli_fixture.h"

#include <string.h>
#include <string>

#include "oli_erl.h"
#include "oli_layout.h"
#include "oli_text.h"
#include "zeze.h"

namespace {

using OliErl = OliTest;

/* A small line as the paragraph writer writes it. */
std::string KleineZeile(const std::string &text)
{
    // Builds the expected text of one small line: the paragraph head, the text after one leading
    // blank, and the end record; an empty text still gets the whole frame, as
    // TextpufferKleineZeilen relies on.
    return "\n#SHOWPARA\n0x0\n3\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

/* ---- Explanations ------------------------------------------------------- */

TEST_F(OliErl, ZweiErlaeuterungenInEinerZeile)
{
    /* a for Abstand and l for Laenge on 17 cm with left margin 0: one small
    ** line, the two finished lines with five blanks between and two after. */
    StartOliErl();
    // The return value is the byte length of the stored entry: a, the two bytes \xCE r, " - ",
    // Abstand and the two bytes again make 1 + 2 + 3 + 7 + 2 = 15.
    EXPECT_EQ(AddOliErl("a", "Abstand"), 15);
    // The CP850_ae byte counts as one, so the text is 5 bytes and the entry 1 + 2 + 3 + 5 + 2 =
    // 13.
    EXPECT_EQ(AddOliErl("l", "L" CP850_ae "nge"), 13);
    WriteOliErl(f);
    // Both entries share one small line, bracketed by a position record of 0.1 before and 0.4
    // after.
    EXPECT_EQ(Text(), "#OLI_YPOS 1 0.1\n" +
                          KleineZeile("a\xCEr - Abstand\xCEr     l\xCEr - L\x84nge\xCEr  ") +
                          "#OLI_YPOS 1 0.4\n");
}

TEST_F(OliErl, ZeilenumbruchNachBreiteUndRand)
{
    /* Left margin 8.5 cm leaves 80 characters; each entry counts 28 + 4, so
    ** two entries share a line. */
    OliSetLinkenRand(nullptr, 8.5);
    const char *const SYMBOLE[5] = {"a", "b", "c", "d", "e"};
    // Each entry is 1 + 2 + 3 + 20 + 2 = 28 bytes, the 28 counted in the comment above.
    for (const char *s : SYMBOLE) AddOliErl(s, "12345678901234567890");
    WriteOliErl(f);
    const std::string E1 = "a\xCEr - 12345678901234567890\xCEr";
    const std::string E2 = "b\xCEr - 12345678901234567890\xCEr";
    std::string t = Text();
    // 16 is the length of "#OLI_YPOS 1 0.1\n", so only the opening position record and the first
    // line are compared.
    EXPECT_EQ(t.substr(0, 16 + KleineZeile(E1 + "     " + E2 + "  ").size()),
              "#OLI_YPOS 1 0.1\n" + KleineZeile(E1 + "     " + E2 + "  "));
    size_t n = 0;
    // Counts the paragraph heads; p++ moves past the start of each match so the same head is not
    // found twice.
    for (size_t p = 0; (p = t.find("#SHOWPARA", p)) != std::string::npos; p++) n++;
    // Five entries at two per line give lines of 2, 2 and 1: 32 + 32 = 64 fits in 80, while a
    // third entry would make 96.
    EXPECT_EQ(n, 3u);
}

TEST_F(OliErl, SchalterOhneEintraegeOhneStrom)
{
    // With no entries neither writer puts anything on the stream.
    WriteOliErl(f);
    WriteOliErl2Sp(f);
    EXPECT_EQ(Text(), "");
    AddOliErl("a", "Abstand");
    // A null stream is accepted and writes nothing, even with an entry stored.
    WriteOliErl(nullptr);
    WriteOliErl2Sp(nullptr);
    OLIWRT_ERL = 0;
    WriteOliErl(f);
    WriteOliErl2Sp(f);
    // With OLIWRT_ERL off each writer still emits one position record of 0.19, but no entries.
    EXPECT_EQ(Text(), "#OLI_YPOS 1 0.19\n#OLI_YPOS 1 0.19\n");
}

TEST_F(OliErl, ZweispaltigMitFormatiertenTeilen)
{
    /* The symbol and the text as they were formatted, the text column one
    ** character right of the widest symbol. */
    AddOliErl("%s\xCE\\%s\xCEr", "%s des Bodens", "E", "h", "Erddruck");
    AddOliErl("l", "L" CP850_ae "nge");
    // The arguments are used in order: E and h fill the symbol format, Erddruck the text format;
    // the finished entry joins both with " - ", while the formats are kept unformatted beside it.
    EXPECT_STREQ(ERLAEUT[0], "E\xCE\\h\xCEr\xCEr - Erddruck des Bodens\xCEr");
    EXPECT_STREQ(ERLAEUTPARAM[0], "%s\xCE\\%s\xCEr");
    EXPECT_STREQ(ERLAEUTTEXT[0], "%s des Bodens");
    WriteOliErl2Sp(f);
    // The two-column form puts \xCE t between symbol and text instead of " - ", with all entries
    // inside one paragraph.
    EXPECT_EQ(Text(),
              "#OLI_YPOS 1 0.1\n"
              "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 3\n-1\n"
              " E\xCE\\h\xCEr\xCEtErddruck des Bodens\n"
              " l\xCEtL\x84nge\n"
              "#END_OF_TEXT\n0x0\n-1\n");
    // The writer leaves OLISPALTEN_FONT at 3 afterwards.
    EXPECT_EQ(OLISPALTEN_FONT, 3);
}

TEST_F(OliErl, GleichesSymbolNurEinmal)
{
    EXPECT_GT(AddOliErl("x", "erste"), 0);
    // A symbol already present is refused with 0, and the first text stays.
    EXPECT_EQ(AddOliErl("x", "zweite"), 0);
    EXPECT_EQ(AnzOliErl(), 1);
    EXPECT_STREQ(ERLAEUT[0], "x\xCEr - erste\xCEr");
}

TEST_F(OliErl, VariantenMitWertUndQuelle)
{
    AddOliQuelle("A");
    AddOliQuelle("B");
    AddOliQuelle("C");
    // A, B and C are sources 1 to 3, so citing C puts [3] into the text, while the value a fills
    // the symbol's %s.
    EXPECT_GT(AddOliErlGQ("K\xCE\\%s\xCEr", "Beiwert nach [%d]", "a", "C"), 0);
    EXPECT_STREQ(ERLAEUT[0], "K\xCE\\" "a\xCEr\xCEr - Beiwert nach [3]\xCEr");
    // An unknown source D is appended as number 4, and %% in the symbol stands as one %.
    EXPECT_GT(AddOliErlQ("K%%", "nach [%d]", "D"), 0);
    EXPECT_STREQ(ERLAEUT[1], "K%\xCEr - nach [4]\xCEr");
    EXPECT_EQ(NQUELLEN, 4);
    EXPECT_GT(AddOliErlG("%s", "Wichte", ZEZE_Gamma), 0);
    EXPECT_STREQ(ERLAEUT[2], ZEZE_Gamma "\xCEr - Wichte\xCEr");
    /* The same symbol formatted from another value is another entry. */
    EXPECT_GT(AddOliErlG("%s'", "Wichte unter Auftrieb", ZEZE_Gamma), 0);
    // The same format with the same value is a duplicate and returns 0, which leaves four entries:
    // K with a, K%, the plain symbol and the primed one.
    EXPECT_EQ(AddOliErlG("%s", "nochmal", ZEZE_Gamma), 0);
    EXPECT_EQ(AnzOliErl(), 4);
}

/* Regression: a value or a source holding '%' was formatted a second time
** (and "%n" wrote into memory); it now stands as it is. */
TEST_F(OliErl, ProzentInWertUndQuelleBleibt)
{
    // The value enters the symbol once through %s; its own % signs are copied as they stand.
    EXPECT_GT(AddOliErlG("%s", "Anteil", "50%n%s"), 0);
    EXPECT_STREQ(ERLAEUT[0], "50%n%s\xCEr - Anteil\xCEr");
    EXPECT_GT(AddOliErlGQ("%s", "nach [%d]", "q%d", "Norm 5%s"), 0);
    // The text reads [1] because Norm 5%s becomes the first source and is stored unchanged in
    // QUELLE[0].
    EXPECT_STREQ(ERLAEUT[1], "q%d\xCEr - nach [1]\xCEr");
    EXPECT_STREQ(QUELLE[0], "Norm 5%s");
    WriteOliErl(f);
    EXPECT_NE(Text().find(" 50%n%s\xCEr - Anteil\xCEr     q%d\xCEr"), std::string::npos);
}

TEST_F(OliErl, ObergrenzeDerErlaeuterungen)
{
    /* A symbol given as "%s" counts as one symbol, whatever its argument. */
    EXPECT_GT(AddOliErl("%s", "Text", "s"), 0);
    // Through AddOliErl the second "%s" is a duplicate; the AddOliErlG calls below tell entries
    // apart by their value instead.
    EXPECT_EQ(AddOliErl("%s", "Text", "t"), 0);
    char s[16];
    // The loop starts at 1 because the entry above already takes one place, so it fills the list
    // to exactly OLI_ERL_MAX.
    for (int i = 1; i < OLI_ERL_MAX; i++) {
        snprintf(s, sizeof s, "s%d", i);
        EXPECT_GT(AddOliErlG("%s", "Text", s), 0);
    }
    // On a full list both the plain and the value variant return 0.
    EXPECT_EQ(AddOliErl("neu", "abgewiesen"), 0);
    EXPECT_EQ(AddOliErlG("%s", "abgewiesen", "neu2"), 0);
    EXPECT_EQ(AnzOliErl(), OLI_ERL_MAX);
}

TEST_F(OliErl, LangeTexteGekuerzt)
{
    std::string lang(400, 'x');
    AddOliErl("%s", "%s", lang.c_str(), lang.c_str());
    // The format is kept as given, two characters, while the formatted entry is cut to
    // OLI_ERL_ZEILE_LEN - 1 characters, the buffer less its terminator.
    EXPECT_EQ(strlen(ERLAEUTPARAM[0]), 2u);
    EXPECT_EQ(strlen(ERLAEUT[0]), (size_t)OLI_ERL_ZEILE_LEN - 1);
}

TEST_F(OliErl, SpeichernZuruecksetzenEntfernen)
{
    AddOliErl("a", "1");
    // StoreOliNerl keeps the count of 1, and RestoreOliNerl goes back to it, dropping b and c.
    StoreOliNerl();
    AddOliErl("b", "2");
    AddOliErl("c", "3");
    RestoreOliNerl();
    EXPECT_EQ(AnzOliErl(), 1);
    // b is accepted again, so the dropped entry no longer counts as a duplicate.
    AddOliErl("b", "2");
    // With two entries, 1 is removed and returns 1; 5 beyond the list and the negative -2 return
    // 0.
    EXPECT_EQ(RMOliErl(1), 1);
    EXPECT_EQ(RMOliErl(5), 0);
    EXPECT_EQ(RMOliErl(-2), 0);
}

/* ---- Literature ------------------------------------------------------------ */

TEST_F(OliErl, LiteraturNummernUndBlock)
{
    EXPECT_EQ(AddOliQuelle("DIN 4085"), 1);
    // The same text keeps its number, a new one gets the next, a % in it stays, and a null text is
    // refused with 0.
    EXPECT_EQ(AddOliQuelle("DIN 4085"), 1);
    EXPECT_EQ(AddOliQuelle("EAB 50%"), 2);
    EXPECT_EQ(AddOliQuelle(nullptr), 0);
    WriteOliQuellen(f);
    // Each source is written as [n] after two blanks, below the heading, inside one table block.
    EXPECT_EQ(Text(),
              "#SHOWTABLE\n 0 1 2\n Literatur und Normen:\n"
              "  [1] DIN 4085\n"
              "  [2] EAB 50%\n"
              "0 0 -1 -1\n"
              "#END_OF_TEXT\n");
}

TEST_F(OliErl, LiteraturNichtsZuSchreiben)
{
    // Nothing is written for an empty list, for a null stream, or with OLIWRT_QUELLEN off.
    WriteOliQuellen(f);
    AddOliQuelle("A");
    WriteOliQuellen(nullptr);
    OLIWRT_QUELLEN = 0;
    WriteOliQuellen(f);
    EXPECT_EQ(Text(), "");
    // StartOliQuellenVerz empties the list, so numbering starts again at 1.
    StartOliQuellenVerz();
    EXPECT_EQ(NQUELLEN, 0);
    EXPECT_EQ(AddOliQuelle("B"), 1);
}

TEST_F(OliErl, LiteraturGrenzen)
{
    /* A text beyond 200 characters keeps its number when cited again; the
    ** 21st entry is refused. */
    std::string lang(250, 'q');
    EXPECT_EQ(AddOliQuelle(lang.c_str()), 1);
    // The repeated long text is still found, although only its first 200 characters were stored.
    EXPECT_EQ(AddOliQuelle(lang.c_str()), 1);
    EXPECT_EQ(strlen(QUELLE[0]), 200u);
    // Numbers 2 to OLI_QUELLEN_MAX follow in the order of first citation.
    for (int i = 2; i <= OLI_QUELLEN_MAX; i++) EXPECT_EQ(AddOliQuelle(std::to_string(i).c_str()), i);
    EXPECT_EQ(AddOliQuelle("zu viel"), 0);
    EXPECT_EQ(NQUELLEN, OLI_QUELLEN_MAX);
}

/* ---- Text buffers ---------------------------------------------------------- */

TEST_F(OliErl, TextpufferStile)
{
    struct Fall { const char *name; int stil; const char *zeilen; };
    // In the numbered style each line shows its index in the buffer: dritte is index 3, so it
    // reads 3 rather than 2.
    const Fall FAELLE[] = {
        {"Aufzaehlung", 1, " \xCE/o\xCEr erste\n   weiter\n \n \xCE/o\xCEr dritte\n"},
        {"nummeriert", 2, "  0 erste\n    weiter\n \n  3 dritte\n"},
        {"Warnungen", 3, " >>> erste !\n     weiter !\n \n >>> dritte !\n"},
        {"schlicht", 0, " erste\n weiter\n \n dritte\n"},
        {"unbekannt wie schlicht", 9, " erste\n weiter\n \n dritte\n"},
    };
    AddOliTextbuffer(3, "erste");
    // A leading + marks a continuation: the styles indent it under the line before it, without its
    // own bullet, number or marker.
    AddOliTextbuffer(3, "+%s", "weiter");
    // A line of blanks is written as an empty line that keeps only the leading blank.
    AddOliTextbuffer(3, "   ");
    AddOliTextbuffer(3, "%s", "dritte");
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh stream; writing leaves the buffer filled, so the same four lines
        // serve every style.
        NeuerStrom();
        WriteOliTextbuffer(3, c.stil, f);
        EXPECT_EQ(Text(), std::string("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n") + c.zeilen + "#END_OF_TEXT\n");
    }
}

TEST_F(OliErl, TextpufferKleineZeilen)
{
    AddOliTextbuffer(0, "erste");
    AddOliTextbuffer(0, "+weiter");
    AddOliTextbuffer(0, "%s", "");
    AddOliTextbuffer(0, "50%% sicher");
    // Style 4 writes each line as its own small line and leaves continuation lines out; the empty
    // %s line still gets a frame, and 50%% becomes 50%.
    WriteOliTextbuffer(0, 4, f);
    EXPECT_EQ(Text(), KleineZeile("erste") + KleineZeile("") + KleineZeile("50% sicher"));
}

TEST_F(OliErl, TextpufferLeerUngueltigVoll)
{
    // An empty buffer in a table style still writes the table frame.
    WriteOliTextbuffer(1, 2, f);
    EXPECT_EQ(Text(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n#END_OF_TEXT\n");
    NeuerStrom();
    // Style 4 on an empty buffer, buffer number 9 and a null stream all write nothing; buffer 9
    // also takes no lines.
    WriteOliTextbuffer(1, 4, f);
    WriteOliTextbuffer(9, 1, f);
    AddOliTextbuffer(9, "x");
    WriteOliTextbuffer(1, 1, nullptr);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(AnzLineOliTextbuffer(9), 0);
    EXPECT_STREQ(GetOliTextbuffer(9, 0), "?????");
    EXPECT_STREQ(GetOliTextbuffer(1, 0), "?????");
    EXPECT_STREQ(GetOliTextbuffer(1, -1), "?????");

    // Adding five more lines than fit stops the count at OLI_TEXTBUFFER_ZEILEN.
    for (int i = 0; i < OLI_TEXTBUFFER_ZEILEN + 5; i++) AddOliTextbuffer(8, "Zeile %d", i);
    EXPECT_EQ(AnzLineOliTextbuffer(8), OLI_TEXTBUFFER_ZEILEN);
    EXPECT_STREQ(GetOliTextbuffer(8, OLI_TEXTBUFFER_ZEILEN - 1), "Zeile 99");
    // StartOliTextbuffer empties the buffer and sets its longest length back to 0.
    StartOliTextbuffer(8);
    EXPECT_EQ(AnzLineOliTextbuffer(8), 0);
    EXPECT_EQ(TXTBUFFERMAXTXTLEN[8], 0);
}

TEST_F(OliErl, TextpufferLaengsteZeileOhneMarkup)
{
    std::string lang(400, 'y');
    // The literal is split because b is a hex digit and would join the \xCE escape; the longest
    // length of 4 counts only fett, not the bytes around it.
    AddOliTextbuffer(2, "\xCE" "b%s\xCEr", "fett");
    EXPECT_EQ(TXTBUFFERMAXTXTLEN[2], 4);
    AddOliTextbuffer(2, "%s", lang.c_str());
    // The 400 y's are cut to OLI_TEXTBUFFER_LEN - 1 characters, and the longest length follows the
    // cut line.
    EXPECT_EQ(strlen(GetOliTextbuffer(2, 1)), (size_t)OLI_TEXTBUFFER_LEN - 1);
    EXPECT_EQ(TXTBUFFERMAXTXTLEN[2], OLI_TEXTBUFFER_LEN - 1);
}

/* ---- Drawings -------------------------------------------------------------- */

TEST_F(OliErl, ZeichnungEinbinden)
{
    OliSetOCMPfad("zeichn/");
    // The path set before is put in front of the file name, the block takes 8 by 4 cm, and a
    // position record of -0.3 follows it.
    OliOCM(f, 8, 4, "bild.ocm");
    EXPECT_EQ(Text(),
              "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 8.0 0 4.0\n"
              " 27 0 4.0 %FONT%\\zeichn/bild.ocm\n-1\n"
              "#OLI_YPOS 1 -0.3\n");
}

TEST_F(OliErl, ZeichnungMitRahmen)
{
    OliSetOCMPfad("zeichn/");
    // The newline in the name is written as a blank, no path is put in front, and four lines frame
    // the 8 by 4 area; the null stream writes nothing.
    OliOCM_(f, 8, 4, "bild\n.ocm");
    OliOCM_(nullptr, 8, 4, "x");
    EXPECT_EQ(Text(),
              "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 8.0 0 4.0\n"
              " 27 0 4.0 %FONT%\\bild .ocm\n"
              " 1  0.000000 0.000000 0.000000 4.000000\n"
              " 1  0.000000 4.000000 8.000000 4.000000\n"
              " 1  8.000000 4.000000 8.000000 0.000000\n"
              " 1  8.000000 0.000000 0.000000 0.000000\n"
              "-1\n"
              "#OLI_YPOS 1 -0.3\n");
}

} // namespace

/* ---- Boxed text buffers ------------------------------------------------------ */

namespace {

TEST_F(OliErl, TextpufferImRahmenBreiteAusLaengsterZeile)
{
    /* Width -1 and a longest line of 50 characters: a 9 cm wide box of
    ** (2 + 0.8) x 0.38 cm, drawn at the stored position; the text follows
    ** 0.3 cm right of the margin. */
    const std::string A50(50, 'A');
    AddOliTextbuffer(5, "%s", A50.c_str());
    AddOliTextbuffer(5, "kurz");
    // Width -1 takes the width from the longest line; the reserve of 1.564 is the box height of
    // 1.064 plus 0.5.
    WriteOliTextbufferBoxed(f, 5, -1);
    EXPECT_EQ(Text(),
              "#OLI_RESERVE 1.564\n"
              "#OLI_STOREYPOS 0\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
              "0.000000 9.000000 0.000000 1.064000\n"
              " 1  0.000000 0.000000 0.000000 1.064000\n"
              " 1  0.000000 1.064000 9.000000 1.064000\n"
              " 1  9.000000 1.064000 9.000000 0.000000\n"
              " 1  9.000000 0.000000 0.000000 0.000000\n"
              " -1\n"
              "#OLI_RESTOREYPOS 0\n"
              "#OLI_YPOS 1 0.19\n"
              "#OLI_MARGINS 0x1 0.3 0\n"
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n " + A50 + "\n kurz\n#END_OF_TEXT\n"
              "#OLI_MARGINS 0x1 0 0\n");
    // Slot 0, taken for the box, is free again after the restore.
    EXPECT_EQ(OLIYPOS[0], 0);
}

TEST_F(OliErl, TextpufferImRahmenKleinAuchOhneSchalter)
{
    AddOliTextbuffer(1, "Hinweis");
    AddOliTextbuffer(1, "+weiter"); /* counts in the height, not written */
    OLIWRT_TEXT_SMALL = 0;
    // Two lines give a box of (2 + 0.8) x 0.286 = 0.8008 cm and a reserve of 0.8008 + 0.5 =
    // 1.3008; the S variant writes a small line although OLIWRT_TEXT_SMALL is 0, and it leaves the
    // switch at 0.
    WriteOliTextbufferBoxedS(f, 1, 5);
    EXPECT_EQ(OLIWRT_TEXT_SMALL, 0);
    EXPECT_EQ(Text(),
              "#OLI_RESERVE 1.3008\n"
              "#OLI_STOREYPOS 0\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
              "0.000000 5.000000 0.000000 0.800800\n"
              " 1  0.000000 0.000000 0.000000 0.800800\n"
              " 1  0.000000 0.800800 5.000000 0.800800\n"
              " 1  5.000000 0.800800 5.000000 0.000000\n"
              " 1  5.000000 0.000000 0.000000 0.000000\n"
              " -1\n"
              "#OLI_RESTOREYPOS 0\n"
              "#OLI_YPOS 1 0.19\n"
              "#OLI_MARGINS 0x1 0.3 0\n" +
                  KleineZeile("Hinweis") +
                  "#OLI_MARGINS 0x1 0 0\n");
}

TEST_F(OliErl, TextpufferImRahmenOhneFreienPlatz)
{
    /* All ten position slots taken: the box is drawn where the list stands,
    ** with the console line, and the text follows below it. */
    for (int i = 0; i < OLI_YPOS_SLOTS; i++) OLIYPOS[i] = 1;
    AddOliTextbuffer(0, "x");
    // Captures the console warning that is printed when no slot is free.
    testing::internal::CaptureStdout();
    WriteOliTextbufferBoxed(f, 0, 2);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Kein Positionierungsindex mehr frei"),
              std::string::npos);
    std::string t = Text();
    // Without a slot no store or restore records are written, so the text follows directly after
    // the box.
    EXPECT_EQ(t.find("#OLI_STOREYPOS"), std::string::npos);
    EXPECT_EQ(t.find("#OLI_RESTOREYPOS"), std::string::npos);
    EXPECT_NE(t.find(" -1\n#OLI_YPOS 1 0.19\n"), std::string::npos);
}

TEST_F(OliErl, TextpufferImRahmenOhneStrom)
{
    AddOliTextbuffer(0, "x");
    // A null stream takes no position slot and writes nothing.
    WriteOliTextbufferBoxed(nullptr, 0, -1);
    WriteOliTextbufferBoxedS(nullptr, 0, -1);
    EXPECT_EQ(OLIYPOS[0], 0);
    EXPECT_EQ(Text(), "");
}

} // namespace
