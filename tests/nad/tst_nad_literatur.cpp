/* tst_nad_literatur.cpp -- the literature lines of the standards and the
** national annex lines that only the German annex cites. */
#include <string.h>

#include <string>

#include "nad_aktiv.h"
#include "nad_baum.h"
#include "nad_norm.h"

namespace {

// Fixture whose zeilen_ array receives the line pointers that Normenliteratur hands back; it
// returns how many of the leading slots it filled.
class LiteraturTest : public NadBaumTest {
protected:
    void SetUp() override
    {
        NadBaumTest::SetUp();
        // Every slot starts as nullptr, so a slot that Normenliteratur did not fill is read as
        // null rather than as a pointer left over from earlier.
        for (char *&z : zeilen_)
            z = nullptr;
    }
    /* Activates the built-in annex by name (its file need not exist). */
    void aktiv(const char *name) { Set_Activ_NADName(name); }

    // Room for NORMLIT_MAX pointers; the largest count these tests read back is 6 lines, for id 19
    // under the German annex.
    char *zeilen_[NORMLIT_MAX];
};

// The national annex lines show up as the difference between the two sets: for id 11 it is 3 lines
// against 2, and for id 19 it is 6 against 3.
TEST_F(LiteraturTest, NationalAnnexLinesOnlyForDeutschland)
{
    aktiv("Deutschland");
    ASSERT_STREQ(Inquire_ActivNadName(), "Deutschland");
    // Id 11 gives two lines for the standard and its German version, then the /NA line.
    ASSERT_EQ(Normenliteratur(11, zeilen_), 3);
    EXPECT_STREQ(zeilen_[0], "DIN EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;");
    EXPECT_STREQ(zeilen_[1], "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010");
    EXPECT_STREQ(zeilen_[2], "DIN EN 1990/NA, Nationaler Anhang zur DIN EN 1990, Ausgabe Dezember 2010");
    /* Three national annex lines of id 19, the last continuing the one above. */
    ASSERT_EQ(Normenliteratur(19, zeilen_), 6);
    EXPECT_STREQ(zeilen_[5], "  Teil 10: Erg\x84nzende Bestimmungen, Ausgabe Mai 2012");

    // With the built-in standard set the annex lines drop out: 3 - 1 = 2 for id 11 and 6 - 3 = 3
    // for id 19.
    aktiv("EC-Standardparameter");
    ASSERT_STREQ(Inquire_ActivNadName(), "EC-Standardparameter");
    EXPECT_EQ(Normenliteratur(11, zeilen_), 2);
    EXPECT_EQ(Normenliteratur(19, zeilen_), 3);
    EXPECT_EQ(Normenliteratur(14, zeilen_), 1) << "no annex lines to leave out";
}

// No annex is activated here, yet id 4 already ends with its /NA line, which shows that the German
// annex is in force before any Set_Activ_NADName call.
TEST_F(LiteraturTest, FirstCallActivatesDeutschland)
{
    EXPECT_EQ(Normenliteratur(4, zeilen_), 4);
    EXPECT_STREQ(zeilen_[3], "DIN EN 1992-1-1/NA, Nationaler Anhang zur DIN EN 1992-1-1, Ausgabe Januar 2011");
}

// Two kinds of empty answer: ids 6 and 7 return 0 and leave the array untouched, while ids outside
// the table return one empty line.
TEST_F(LiteraturTest, IdsWithoutLinesAndOutOfRange)
{
    char marke[] = "unberuehrt";
    for (int id : {6, 7}) {
        SCOPED_TRACE(id);
        zeilen_[0] = marke;
        EXPECT_EQ(Normenliteratur(id, zeilen_), 0);
        // Compares the pointer, not the text, so any write into slot 0 would be caught.
        EXPECT_EQ(zeilen_[0], marke);
    }
    for (int id : {31, -1, 1000}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(Normenliteratur(id, zeilen_), 1);
        EXPECT_STREQ(zeilen_[0], "");
    }
}

// Set_ENV_1992_1_2 swaps the texts of id 10 to the prestandard edition and keeps its count at 4;
// Set_DIN_7_01(0) changes the second line of id 1 and drops one line, from 4 to 3.
TEST_F(LiteraturTest, EditionSwitches)
{
    aktiv("Deutschland");
    ASSERT_EQ(Normenliteratur(10, zeilen_), 4);
    EXPECT_STREQ(zeilen_[0], "DIN EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
                             "Spannbetontragwerken -");
    Set_ENV_1992_1_2(1);
    ASSERT_EQ(Normenliteratur(10, zeilen_), 4);
    EXPECT_STREQ(zeilen_[0], "DIN V ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und "
                             "Spannbetontragwerken -");
    EXPECT_STREQ(zeilen_[3], "DIN V ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000");

    // With DIN_7_01 still at 1, id 1 cites the correction in its second line.
    EXPECT_EQ(Normenliteratur(1, zeilen_), 4);
    EXPECT_STREQ(zeilen_[1], "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005");
    Set_DIN_7_01(0);
    EXPECT_EQ(Normenliteratur(1, zeilen_), 3);
    EXPECT_STREQ(zeilen_[1], "  Ausgabe August 2008");
}

// Walks ids 0 to 30 under the German annex; ids without lines add 0 to the total and skip the
// inner loop.
TEST_F(LiteraturTest, EveryLineFitsAndUsesCodePage850)
{
    aktiv("Deutschland");
    size_t laengste = 0;
    int gesamt = 0;
    for (int id = 0; id <= 30; id++) {
        int n = Normenliteratur(id, zeilen_);
        gesamt += n;
        for (int i = 0; i < n; i++) {
            laengste = std::max(laengste, strlen(zeilen_[i]));
            EXPECT_NE(zeilen_[i][0], '\0') << id << "/" << i;
        }
    }
    // strlen counts each code page 850 umlaut as one byte, so 108 is the byte width of the widest
    // line.
    EXPECT_EQ(laengste, 108u);
    EXPECT_EQ(gesamt, 87) << "lines of the table, counted by hand";
    // Ids 3 and 2 check that umlauts arrive as single code page 850 bytes inside real table lines.
    ASSERT_EQ(Normenliteratur(3, zeilen_), 2);
    EXPECT_STREQ(zeilen_[0], "\x99NORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive "
                             "Durchbildung.");
    ASSERT_EQ(Normenliteratur(2, zeilen_), 1);
    EXPECT_STREQ(zeilen_[0], "DIN-Fachbericht 102: Betonbr\x81" "cken, M\x84rz 2009");
}

} // namespace
