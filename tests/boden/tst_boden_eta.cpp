/* tst_boden_eta.cpp -- the DIN 1054 (1976) record: its block, a refused
** newer block and a short one, the standard test, and the report: nothing at
** standard values, the golden nine-row table with one bold cell.
*/
#include <string.h>

#include <string>

#include "boden_eta.h"
#include "oli_erl.h"
#include "sicherheit_hilfe.h"
#include "sicherheit_oli_hilfe.h"

namespace {

// Each test starts from e as Init leaves it; the standard test and the report tests rely on that
// being the standard set.
class Eta : public SicherheitDateiTest {
protected:
    BODEN_ETA e;
    void SetUp() override {
        SicherheitDateiTest::SetUp();
        Init_BODEN_ETA(&e);
    }
};

TEST_F(Eta, Rundreise) {
    // Every cell gets its own value, so a swapped row or load case shows up: eta[2][1], for
    // instance, is 1 + 0.2 + 0.01 = 1.21.
    for (int r = 0; r < BODEN_ETA_N; r++)
        for (int j = 0; j < 3; j++) e.eta[r][j] = 1 + r * 0.1 + j * 0.01;
    schreiben();
    ASSERT_EQ(Schreib_BODEN_ETA(&e), 0);
    std::vector<std::string> z = TextZeilen(inhalt(datei));
    // Three lines in all: the structure version is z[1], and all 27 factors sit on z[2].
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[1], " 1.000000 # Strukturversionsnummer");
    /* LF 1 of rows 0-8 first */
    EXPECT_EQ(z[2].substr(0, 42), " 1.000000e+00  1.100000e+00  1.200000e+00 ");
    BODEN_ETA h;
    // Zeroing h first means a value that matches after reading must have come from the file.
    memset(&h, 0, sizeof h);
    zurueckLesen();
    ASSERT_EQ(Lies_BODEN_ETA(&h), 0);
    for (int r = 0; r < BODEN_ETA_N; r++)
        for (int j = 0; j < 3; j++) EXPECT_DOUBLE_EQ(h.eta[r][j], e.eta[r][j]);
    BODEN_ETA k;
    // Copy returns its destination, and the memcmp checks that the copy is byte for byte.
    EXPECT_EQ(Copy_BODEN_ETA(&k, &h), &k);
    EXPECT_EQ(memcmp(&k, &h, sizeof k), 0);
}

TEST_F(Eta, FehlerhafteBloecke) {
    // The block is full length, 27 values for 9 rows by 3 load cases. It is still refused because
    // its version, 1.1, is newer than the reader knows.
    lesen(" 1.1\n" + Zahlen(27, 1, 0));
    int rc = -1;
    std::string meldung = MeldungVon([&] { return Lies_BODEN_ETA(&e); }, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(meldung.find("Alte Programmversion -> kann Daten nicht lesen!"), std::string::npos);
    /* 26 values: the first 26 are kept, the reader fails */
    lesen(" 1.0\n" + Zahlen(26, 1, 0));
    // The 26 values overwrite every cell up to eta[8][1]. The last cell, eta[8][2], keeps its Init
    // value of 1.75, and the reader returns 1.
    EXPECT_EQ(Lies_BODEN_ETA(&e), 1);
    EXPECT_DOUBLE_EQ(e.eta[7][2], 1);
    EXPECT_DOUBLE_EQ(e.eta[8][2], 1.75);
}

TEST_F(Eta, Standardtest) {
    EXPECT_EQ(Standard_BODEN_ETA(&e), 1);
    // The tolerance is half a cent against the standard 1.35. A deviation of 0.004 still counts as
    // standard, while 0.006 at the next step does not.
    e.eta[3][1] = 1.354;
    EXPECT_EQ(Standard_BODEN_ETA(&e), 1);
    e.eta[3][1] = 1.356;
    EXPECT_EQ(Standard_BODEN_ETA(&e), 0);
    Init_BODEN_ETA(&e);
    // Setting only the last cell shows that the test reaches the end of the table.
    e.eta[8][2] = 1.7;
    EXPECT_EQ(Standard_BODEN_ETA(&e), 0);
}

class OliEta : public BodenOliTest {
protected:
    BODEN_ETA e;
    void SetUp() override {
        BodenOliTest::SetUp();
        Init_BODEN_ETA(&e);
    }
};

TEST_F(OliEta, StandardSchreibtNichts) {
    // 1.254 lies within the tolerance of its standard 1.25, so the report writes nothing and
    // registers no source.
    e.eta[1][0] = 1.254;
    Oli_BODEN_ETA(oli, 1, &e);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(NQUELLEN, 0);
}

TEST_F(OliEta, EinGeaenderterFaktor) {
    e.eta[3][1] = 1.4;
    e.eta[0][0] = 2.004;   /* not marked */
    Oli_BODEN_ETA(oli, 2, &e);
    std::string t = Text();
    EXPECT_NE(t.find("Erforderlich Sicherheiten"), std::string::npos);
    EXPECT_NE(t.find("Die fettgedruckten Werte entsprechen nicht dem Standard nach [1].\n"), std::string::npos);
    // Only one source is registered, and it is the one the table's footnote [1] refers to.
    ASSERT_EQ(NQUELLEN, 1);
    EXPECT_STREQ(QUELLE[0], "DIN 1054: Baugrund, Zul\x84ssige Belastung des Baugrunds, November 1976");

    // L pads text to the 64-wide description column and S to the 7-wide formula column; Z3 writes
    // three plain number cells and ends the row.
    auto L = [](const std::string &s) { return SiTxt(s, 64); };
    auto S = [](const std::string &s) { return SiTxt(s, 7); };
    auto Z3 = [](const char *a, const char *b, const char *c) { return SiZ(a) + SiZ(b) + SiZ(c) + "\n"; };
    // Values are printed with two decimals, so the unmarked 2.004 appears as 2.00. Only the
    // Gleiten LF 2 cell is written with SiF.
    const std::string SOLL =
        "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 4\n"
        " 66.000000 75.000000 81.000000 87.000000\n"
        " \xCEr Nachweis" + std::string(57, ' ') + "\xCEr Formel  \xCEr LF 1 \xCEr LF 2 \xCEr LF 3 \n" +
        L("Grundbruch (Bezugsgr\x94\xE1" "e Last)") + S("\xC1\xCE\\p\xCEr") + Z3("2.00", "1.50", "1.30") +
        L("Grundbruch (Bezugsgr\x94\xE1" "e Scherbeiwerte, Reibungswinkel)") + S("\xC1\xCE\\r\xCEr") +
        Z3("1.25", "1.15", "1.10") +
        L("Grundbruch (Bezugsgr\x94\xE1" "e Scherbeiwerte, Koh\x84sion)") + S("\xC1\xCE\\" "c\xCEr") +
        Z3("2.00", "1.50", "1.30") +
        L("Gleiten") + S("\xC1\xCE\\g\xCEr") + SiZ("1.50") + SiF("1.40") + SiZ("1.20") + "\n" +
        L("Auftrieb") + S("\xC1\xCE\\" "a\xCEr") + Z3("1.10", "1.10", "1.05") +
        L("Druckpfahl") + S("") + Z3("2.00", "1.75", "1.50") +
        L("Zugpfahl mit Neigung bis 2:1") + S("") + Z3("2.00", "2.00", "1.75") +
        L("Zugpfahl mit Neigung bis 1:1") + S("") + Z3("1.75", "1.75", "1.50") +
        L("Pfahl mit Wechselbeanspruchung") + S("") + Z3("2.00", "2.00", "1.75") +
        "#END_OF_TEXT\n";
    EXPECT_TRUE(GleicherText(SiBlock(t), SOLL));
}

}  // namespace
