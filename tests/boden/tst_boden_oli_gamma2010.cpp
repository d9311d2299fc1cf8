/* tst_boden_oli_gamma2010.cpp -- the print-list sections of the DIN 1054:2010
** factors: the sentences at standard values, the golden tables of both sides
** (all groups; GEO-2 with a single anchor row), the GEO-3 title whole in its
** wider column, the marks and their tolerance, and the SLS labels in their
** slots.
*/
#include <string>

#include "boden_gamma2010.h"
#include "oli_erl.h"
#include "sicherheit_oli_hilfe.h"
#include "zamalloc.h"

namespace {

// Macros rather than string constants, so that they join neighbouring literals at compile time: B
// U "EQU: ..." R becomes a single literal. The expected tables compare these bytes exactly as they
// stand.
#define B "\xCE" "b"
#define U "\xCE" "_"
#define R "\xCE" "r"
#define SUB "\xCE\\"
#define GAM "\xC0"
#define PHI "\xDA"

// The fixture expects this exact text as the first registered source. The factor functions add it
// to QUELLE themselves, and StandardwerteMitUndOhneUeberschrift checks QUELLE[0] against it.
const char *const QUELLE_2010 =
    "DIN 1054: Baugrund - Sicherheitsnachweise im Erd- und Grundbau - Erg\x84nzende Regeln zu"
    " DIN EN 1997-1, Dezember 2010";
// Shared by the action and resistance tables, so one spelling of the GEO-2 title is checked
// everywhere. At 64 printed characters it just fits the narrow label column (see the check on z[9]
// in EinwirkungenOhneGeo3).
const std::string GEO2 = B U "GEO-2: Grenzzustd. des Versag. von Bauwerken,-teilen u. Baugrnd." R;
const std::string GEO3 =
    B U "GEO-3: Grenzzustand des Versagens durch Verlustes der Gesamtstandsicherheit" R;

// oli, Text, Leeren and the SiTxt/SiZ/SiF builders come from BodenOliTest. Each test owns one
// factor record g.
class OliGamma2010 : public BodenOliTest {
protected:
    BODEN_GAMMA_2010 g;
    void SetUp() override {
        BodenOliTest::SetUp();
        // The last argument is the group mask. Each test calls Init again with its own mask before
        // changing single factors. With 0 no group is printed, and KeineGruppeIstStandard shows
        // that this makes a side standard.
        Init_BODEN_GAMMA_2010(&g, 1, 1, 0);
    }
};

TEST_F(OliGamma2010, StandardwerteMitUndOhneUeberschrift) {
    // 1.354 is only 0.004 from the 1.35 that prints at two decimals. That is below half a cent, so
    // the side still counts as standard and no table is written.
    Init_BODEN_GAMMA_2010(&g, 1, 1, 0x1e);
    g.einwirkung[3][0] = 1.354;   /* standard at two decimals */
    // With heading mode 2 a heading line comes first, followed by the short sentence "Entsprechend
    // ...". Under mode -1, further down, there is no heading and the sentence names the side
    // instead.
    Oli_BODEN_GAMMA_2010_E(oli, 2, &g);
    std::string t = Text();
    EXPECT_NE(t.find("Teilsicherheitsbeiwerte auf der Einwirkungsseite"), std::string::npos);
    EXPECT_NE(t.find("Entsprechend [1] Tabelle A 2.1\n"), std::string::npos);
    EXPECT_EQ(t.find("#SHOWTABLE"), std::string::npos);
    // A second call to Init does not register the source again; registration happens once per
    // print.
    ASSERT_EQ(NQUELLEN, 1);
    EXPECT_STREQ(QUELLE[0], QUELLE_2010);

    /* The entry is reused; without a heading the sentence names the side. */
    Leeren();
    // The citation stays [1] and the count reaches only 2. This shows that Leeren keeps the source
    // list, and that the 2010 entry is found again rather than appended after the other work.
    AddOliQuelle("Anderes Werk");
    Oli_BODEN_GAMMA_2010_R(oli, -1, &g);
    t = Text();
    EXPECT_EQ(NQUELLEN, 2);
    EXPECT_NE(t.find("Teilsicherheitsbeiwerte auf der Widerstandsseite entsprechen [1] Tabellen A 2.2"
                     " und A 2.3\n"),
              std::string::npos);
    EXPECT_EQ(t.find("Entsprechend"), std::string::npos);
}

/* All four groups, one factor bold, one deviation below half a cent unmarked,
** the GEO-3 title whole in a label column of 76. */
TEST_F(OliGamma2010, EinwirkungenAlleGruppen) {
    Init_BODEN_GAMMA_2010(&g, 1, 1, 0x1e);
    // 1.40 differs from the GEO-2 standard 1.35 in the BS-P column, so that cell is built with SiF
    // (bold). The note sentence then says the values do not match.
    g.einwirkung[3][0] = 1.40;
    // 1.304 against 1.30 is a gap of 0.004, below half a cent. It prints as a plain SiZ("1.30")
    // and would not by itself force the table.
    g.einwirkung[6][1] = 1.304;
    Oli_BODEN_GAMMA_2010_E(oli, 1, &g);
    std::string t = Text();
    EXPECT_NE(t.find("Die fettgedruckten Werte entsprechen nicht [1] Tabelle A 2.1\n"), std::string::npos);

    // The label width of 75 applies only while GEO-3 is printed. Without GEO-3 it is 64, and every
    // tab stop moves by 11: 66→77, 75→86, 81→92 and so on.
    auto L = [](const std::string &s) { return SiTxt(s, 75); };
    auto S = [](const std::string &s) { return SiTxt(s, 7); };
    // Group title rows carry dashes in all four value columns. The text-only SLS rows (TEXT_L)
    // carry blanks instead.
    const std::string TITEL_S = S("       ") + SI_STRICHE + SI_STRICHE + SI_STRICHE + SI_STRICHE;
    const std::string TEXT_L = S("       ") + SI_LEER + SI_LEER + SI_LEER + SI_LEER;
    const std::string SOLL =
        "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 5\n"
        " 77.000000 86.000000 92.000000 98.000000 104.000000\n"
        " " R " Einwirkung bzw. Beanspruchung" + std::string(47, ' ') +
        R " Formel  " R " BS-P " R " BS-T " R " BS-A " R " BS-E \n" +
        L(B U "EQU: Grenzzustand des Verlusts der Lagesicherheit" R) + TITEL_S + "\n" +
        L("Ung\x81nstige st\x84ndige Einwirkungen") + S(GAM SUB "G,dst" R) + SiZ("1.10") +
        SiZ("1.05") + SiZ("1.00") + SiZ("1.00") + "\n" +
        L("G\x81nstige st\x84ndige Einwirkungen") + S(GAM SUB "G,stb" R) + SiZ("0.90") +
        SiZ("0.90") + SiZ("0.95") + SiZ("1.00") + "\n" +
        L("Ung\x81nstige ver\x84nderliche Einwirkungen") + S(GAM SUB "Q,dst" R) + SiZ("1.50") +
        SiZ("1.25") + SiZ("1.00") + SiZ("1.00") + "\n" +
        L(GEO2) + TITEL_S + "\n" +
        L("Beanspruchungen aus st\x84ndige Einwirkungen allgemein") + S("  " GAM SUB "G" R "  ") +
        SiF("1.40") + SiZ("1.20") + SiZ("1.10") + SiZ("1.00") + "\n" +
        L("Beanspruchungen aus st\x84ndigen Einwirkungen aus Erdruhedruck") +
        S(" " GAM SUB "E0g" R " ") + SiZ("1.20") + SiZ("1.10") + SiZ("1.00") + SiZ("1.00") + "\n" +
        /* eight characters: the second trailing blank is cut */
        L("Beanspruchungen aus g\x81nstigen st\x84ndigen Einwirkungen") + "  " GAM SUB "G,inf" R " " +
        SiZ("1.00") + SiZ("1.00") + SiZ("1.00") + SiZ("1.00") + "\n" +
        L("Beanspruchungen aus ung\x81nstigen ver\x84nderlichen Einwirkungen") +
        S("  " GAM SUB "Q" R "  ") + SiZ("1.50") + SiZ("1.30") + SiZ("1.10") + SiZ("1.00") + "\n" +
        L(GEO3) + TITEL_S + "\n" +
        L("St\x84ndige Einwirkungen") + S("  " GAM SUB "G" R "  ") + SiZ("1.00") + SiZ("1.00") +
        SiZ("1.00") + SiZ("1.00") + "\n" +
        L("Ung\x81nstige ver\x84nderliche Einwirkungen") + S("  " GAM SUB "Q" R "  ") + SiZ("1.30") +
        SiZ("1.20") + SiZ("1.00") + SiZ("1.00") + "\n" +
        L(B U "SLS: Grenzzustand der Gebrauchstauglichkeit" R) + TEXT_L + "\n" +
        L(GAM SUB "G" R " = 1.000 f\x81r st\x84ndige Einwirkungen bzw. Beanspruchungen") + TEXT_L + "\n" +
        L(GAM SUB "Q" R " = 1.000 f\x81r ver\x84nderliche Einwirkungen bzw. Beanspruchungen") + TEXT_L +
        "\n#END_OF_TEXT\n";
    // SiBlock cuts the text from #SHOWTABLE to #END_OF_TEXT, so the sentences before it do not
    // affect the comparison.
    EXPECT_TRUE(GleicherText(SiBlock(t), SOLL));
    // 15 rows: EQU 4 (title plus 3), GEO-2 5, GEO-3 3 and SLS 3.
    EXPECT_EQ(SiZeilen(SiBlock(t)), 15);
}

/* Without GEO-3 the label column keeps 65. */
TEST_F(OliGamma2010, EinwirkungenOhneGeo3) {
    // Mask 0x6 prints only EQU and GEO-2. That gives 4 + 5 = 9 rows, plus the six lines of block
    // frame and header.
    Init_BODEN_GAMMA_2010(&g, 1, 1, 0x6);
    // Row 1, column 3 is the favourable permanent action under BS-E. 0.9 against the standard 1.00
    // makes the last cell of z[7] bold.
    g.einwirkung[1][3] = 0.9;
    Oli_BODEN_GAMMA_2010_E(oli, 1, &g);
    std::string b = SiBlock(Text());
    std::vector<std::string> z = TextZeilen(b);
    ASSERT_EQ(z.size(), 6u + 9u);
    // z[3] holds the tab stops. With the label column at 64 they start at 66 instead of 77.
    EXPECT_EQ(z[3], " 66.000000 75.000000 81.000000 87.000000 93.000000");
    EXPECT_EQ(z[7], SiTxt("G\x81nstige st\x84ndige Einwirkungen", 64) + SiTxt(GAM SUB "G,stb" R, 7) +
                        SiZ("0.90") + SiZ("0.90") + SiZ("0.95") + SiF("0.90"));
    /* exactly 64 printed characters: the title fits with its reset */
    EXPECT_EQ(z[9], "  " + GEO2 + SiTxt("       ", 7) + SI_STRICHE + SI_STRICHE + SI_STRICHE + SI_STRICHE);
}

/* GEO-2 and GEO-3 with piles and every anchor: 29 rows. The symbol column is
** 9 wide: the compression-pile symbol prints 8 characters, and a cut at 7
** would leave its last subscript open for the rest of the row. */
TEST_F(OliGamma2010, WiderstaendeAlleZeilen) {
    // Mask 0xc prints the GEO-2 and GEO-3 resistance groups.
    Init_BODEN_GAMMA_2010(&g, 1, 1, 0xc);
    // This deviation shows up as the bold 1.20 in the BS-A cell of the sliding row, where the
    // standard is 1.10.
    g.widerstand[5][2] = 1.2;
    Oli_BODEN_GAMMA_2010_R(oli, 1, &g);
    std::string t = Text();
    EXPECT_NE(t.find("Die fettgedruckten Werte entsprechen nicht [1] Tabellen A 2.2 und A 2.3\n"),
              std::string::npos);

    auto L = [](const std::string &s) { return SiTxt(s, 75); };
    // Symbol cells here are 8 wide, and the tab stops are 77, 87, … instead of 77, 86, …. The
    // header's "Formel" gains a leading blank to match.
    auto S = [](const std::string &s) { return SiTxt(s, 8); };
    // Z4 builds the four plain value cells of a row and ends the line.
    auto Z4 = [](const char *a, const char *b, const char *c, const char *d) {
        return SiZ(a) + SiZ(b) + SiZ(c) + SiZ(d) + "\n";
    };
    const std::string LEER = S("        ") + SI_LEER + SI_LEER + SI_LEER + SI_LEER + "\n";
    // This pile symbol is the 8-character case that forces the wider symbol column.
    const std::string PFAHL = GAM SUB "b" R "," GAM SUB "s" R "," GAM SUB "t" R;
    const std::string SCHER_PHI = L("Reibungsbeiwert tan " PHI "' des dr\x84nierten Bodens") +
                                  S(GAM SUB PHI R "," GAM SUB PHI R);
    const std::string SCHER_PHI_U = L("und Reibungsbeiwert tan " PHI " des undr\x84nierten Bodens") + LEER;
    const std::string SCHER_C = L("Koh\x84sion c' des dr\x84nierten Bodens") + S(GAM SUB "c" R "," GAM SUB "cu" R);
    const std::string SCHER_C_U = L("und Scherfestigkeit c" SUB "u" R " des undr\x84nierten Bodens") + LEER;
    const std::string SOLL =
        "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 5\n"
        " 77.000000 87.000000 93.000000 99.000000 105.000000\n"
        " " R " Einwirkung bzw. Beanspruchung" + std::string(47, ' ') +
        R "  Formel  " R " BS-P " R " BS-T " R " BS-A " R " BS-E \n" +
        L(GEO2) + LEER +
        L(B "Bodenwiderst\x84nde" R) + LEER +
        L("Erdwiderstand und Grundbruchwiderstand") + S(GAM SUB "R,e/v" R) + Z4("1.40", "1.30", "1.20", "1.00") +
        L("Gleitwiderstand") + S(GAM SUB "R,h" R) + SiZ("1.10") + SiZ("1.10") + SiF("1.20") + SiZ("1.00") + "\n" +
        L(B "Pfahlwiderst\x84nde aus Probebelastung" R) + LEER +
        L("Druckpf\x84hle") + S(PFAHL) + Z4("1.10", "1.10", "1.10", "1.00") +
        L("Zugpf\x84hle") + S("  " GAM SUB "s,t" R "  ") + Z4("1.15", "1.15", "1.15", "1.00") +
        L(B "Pfahlwiderst\x84nde aus Erfahrungswerten" R) + LEER +
        L("Druckpf\x84hle") + S(PFAHL) + Z4("1.40", "1.40", "1.40", "1.00") +
        L("Zugpf\x84hle (nur in Ausnahmef\x84llen)") + S("  " GAM SUB "s,t" R "  ") + Z4("1.50", "1.50", "1.50", "1.00") +
        L(B "Herauszieh-Widerst\x84nde" R) + LEER +
        L("Boden bzw. Felsn\x84gel") + S(GAM SUB "a" R) + Z4("1.40", "1.30", "1.20", "1.00") +
        L("Verpressk\x94rper von Verpressankern") + S(GAM SUB "a" R) + Z4("1.10", "1.10", "1.10", "1.00") +
        L("Flexible Bewehrungselemente") + S(GAM SUB "a" R) + Z4("1.40", "1.30", "1.20", "1.00") +
        L(B "Scherfestigkeit" R) + LEER +
        SCHER_PHI + Z4("1.00", "1.00", "1.00", "1.00") + SCHER_PHI_U +
        SCHER_C + Z4("1.00", "1.00", "1.00", "1.00") + SCHER_C_U +
        L(GEO3) + LEER +
        L(B "Scherfestigkeit" R) + LEER +
        SCHER_PHI + Z4("1.25", "1.15", "1.10", "1.00") + SCHER_PHI_U +
        SCHER_C + Z4("1.25", "1.15", "1.10", "1.00") + SCHER_C_U +
        L(B "Herauszieh-Widerst\x84nde" R) + LEER +
        L("Boden bzw. Felsn\x84gel") + S(GAM SUB "a" R) + Z4("1.40", "1.30", "1.20", "1.00") +
        L("Verpressk\x94rper von Verpressankern") + S(GAM SUB "a" R) + Z4("1.10", "1.10", "1.10", "1.00") +
        L("Flexible Bewehrungselemente") + S(GAM SUB "a" R) + Z4("1.40", "1.30", "1.20", "1.00") +
        "#END_OF_TEXT\n";
    EXPECT_TRUE(GleicherText(SiBlock(t), SOLL));
    // 29 rows: GEO-2 20 (including its group titles and the undrained continuation lines) and
    // GEO-3 9.
    EXPECT_EQ(SiZeilen(SiBlock(t)), 29);
}

/* GEO-2 without piles and with only the grout-body anchor: 11 rows; a pile
** factor far off does not count, nor does a hidden GEO-3 anchor. */
TEST_F(OliGamma2010, WiderstaendeGeo2OhnePfaehleEinAnker) {
    // The extra 0x200 bit together with the two cleared rows leaves only the grout-body anchor
    // among the pull-out rows, as the expected table shows. The label column stays 64 because
    // GEO-3 is not printed.
    Init_BODEN_GAMMA_2010(&g, 1, 1, 0x204);
    g.zeile_aktiv[21] = g.zeile_aktiv[23] = 0;
    // 1.2 against 1.10 for the grout body makes BS-P bold.
    g.widerstand[11][0] = 1.2;
    // A pile factor of 3.0 on a row that is not printed changes neither the marks nor the standard
    // check.
    g.widerstand[8][0] = 3.0;
    // The same holds for this GEO-3 anchor factor while GEO-3 is switched off.
    g.widerstand[14][0] = 3.0;
    Oli_BODEN_GAMMA_2010_R(oli, 1, &g);
    auto L = [](const std::string &s) { return SiTxt(s, 64); };
    auto S = [](const std::string &s) { return SiTxt(s, 7); };
    const std::string LEER = S("       ") + SI_LEER + SI_LEER + SI_LEER + SI_LEER + "\n";
    const std::string SOLL =
        "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 5\n"
        " 66.000000 75.000000 81.000000 87.000000 93.000000\n"
        " " R " Einwirkung bzw. Beanspruchung" + std::string(36, ' ') +
        R " Formel  " R " BS-P " R " BS-T " R " BS-A " R " BS-E \n" +
        L(GEO2) + LEER +
        L(B "Bodenwiderst\x84nde" R) + LEER +
        L("Erdwiderstand und Grundbruchwiderstand") + S(GAM SUB "R,e/v" R) + SiZ("1.40") + SiZ("1.30") +
        SiZ("1.20") + SiZ("1.00") + "\n" +
        L("Gleitwiderstand") + S(GAM SUB "R,h" R) + SiZ("1.10") + SiZ("1.10") + SiZ("1.10") + SiZ("1.00") + "\n" +
        L(B "Herauszieh-Widerst\x84nde" R) + LEER +
        L("Verpressk\x94rper von Verpressankern") + S(GAM SUB "a" R) + SiF("1.20") + SiZ("1.10") +
        SiZ("1.10") + SiZ("1.00") + "\n" +
        L(B "Scherfestigkeit" R) + LEER +
        L("Reibungsbeiwert tan " PHI "' des dr\x84nierten Bodens") + S(GAM SUB PHI R "," GAM SUB PHI R) +
        SiZ("1.00") + SiZ("1.00") + SiZ("1.00") + SiZ("1.00") + "\n" +
        L("und Reibungsbeiwert tan " PHI " des undr\x84nierten Bodens") + LEER +
        L("Koh\x84sion c' des dr\x84nierten Bodens") + S(GAM SUB "c" R "," GAM SUB "cu" R) + SiZ("1.00") +
        SiZ("1.00") + SiZ("1.00") + SiZ("1.00") + "\n" +
        L("und Scherfestigkeit c" SUB "u" R " des undr\x84nierten Bodens") + LEER +
        "#END_OF_TEXT\n";
    EXPECT_TRUE(GleicherText(SiBlock(Text()), SOLL));
}

/* Only a deviation below half a cent: standard, no table, nothing bold. */
TEST_F(OliGamma2010, AbweichungUnterHalbemCent) {
    Init_BODEN_GAMMA_2010(&g, 1, 1, 0x1e);
    // 1.4049 against 1.40 and 0.9951 against 1.00 are both gaps of 0.0049, just under 0.005.
    // Neither side becomes non-standard.
    g.widerstand[4][0] = 1.4049;
    g.einwirkung[8][3] = 0.9951;
    Oli_BODEN_GAMMA_2010_R(oli, 1, &g);
    Oli_BODEN_GAMMA_2010_E(oli, 1, &g);
    std::string t = Text();
    EXPECT_EQ(t.find("#SHOWTABLE"), std::string::npos);
    EXPECT_EQ(t.find("fettgedruckten"), std::string::npos);
}

/* With no group switched on a side is standard whatever its factors. */
TEST_F(OliGamma2010, KeineGruppeIstStandard) {
    Init_BODEN_GAMMA_2010(&g, 1, 1, 0);
    // Even a factor of 5 is ignored when no group is printed.
    g.einwirkung[0][0] = 5;
    Oli_BODEN_GAMMA_2010_E(oli, 1, &g);
    EXPECT_NE(Text().find("Entsprechend [1] Tabelle A 2.1\n"), std::string::npos);
    EXPECT_EQ(Text().find("#SHOWTABLE"), std::string::npos);
}

/* SLS factors from a file: a large one cuts its label at the slot instead of
** writing past it; the row keeps its reset after the subscript. */
TEST_F(OliGamma2010, SlsLabelImSlot) {
    Init_BODEN_GAMMA_2010(&g, 1, 1, 0x10);
    // Very large values are written with all their digits. The label is then cut to the
    // 64-character slot instead of pushing the columns to the right.
    g.sls_q = 123456.789;
    // 1e300 prints so many digits that the text after the number is lost completely.
    g.sls_g = 1e300;
    Oli_BODEN_GAMMA_2010_E(oli, 1, &g);
    std::vector<std::string> z = TextZeilen(SiBlock(Text()));
    ASSERT_EQ(z.size(), 6u + 3u);
    const std::string TEXT_L = SiTxt("       ", 7) + SI_LEER + SI_LEER + SI_LEER + SI_LEER;
    /* 64 printed characters of the label */
    EXPECT_EQ(z[6], "  " GAM SUB "G" R " = 10000000000000000525047602552044202487044685811081591549158"
                    + TEXT_L);
    // Here the cut falls inside the last word, "Beanspruchun", at 64 printed characters. The reset
    // after the subscript is still kept.
    EXPECT_EQ(z[7], "  " GAM SUB "Q" R " = 123456.789 f\x81r ver\x84nderliche Einwirkungen bzw. Beanspruchun" +
                        TEXT_L);
}

TEST_F(OliGamma2010, OhneStromNichts) {
    Init_BODEN_GAMMA_2010(&g, 1, 1, 0x1e);
    g.einwirkung[0][0] = 5;
    g.widerstand[0][0] = 5;
    // A null stream must not allocate or write, even though the factors differ enough to force a
    // table.
    int nVorher = GetAllocCounter();
    Oli_BODEN_GAMMA_2010_E(NULL, 1, &g);
    // This checks the resistance side with heading mode -1 as well.
    Oli_BODEN_GAMMA_2010_R(NULL, -1, &g);
    EXPECT_EQ(GetAllocCounter(), nVorher);
    EXPECT_EQ(Text(), "");
}

}  // namespace
