/* tst_boden_oli_gamma2005.cpp -- the print-list sections of the DIN 1054
** (2005) factors: the sentences at standard values, the golden resistance
** table without piles and anchors, the 17 action rows, and a deviation in a
** group that is not shown.
*/
#include <string>

#include "boden_gamma2005.h"
#include "oli_erl.h"
#include "sicherheit_oli_hilfe.h"

namespace {

// These are short names for the control sequences in the print text, so the expected strings can
// be spelled the way the writer emits them.
#define B "\xCE" "b"
#define U "\xCE" "_"
#define R "\xCE" "r"
#define SUB "\xCE\\"
#define GAM "\xC0"
#define PHI "\xDA"

class OliGamma2005 : public BodenOliTest {
protected:
    BODEN_GAMMA_2005 g;
    void SetUp() override {
        BodenOliTest::SetUp();
        // Flags 0xf switch on all four action groups that EinwirkungenAlleGruppen expects.
        Init_BODEN_GAMMA_2005(&g, 1, 1, 0xf);
    }
};

TEST_F(OliGamma2005, Standardwerte) {
    Oli_BODEN_GAMMA_2005_E(oli, 2, &g);
    // At standard values each section writes only its sentence. With -1 the resistance section
    // also leaves out its heading, which the absent "Widerstandsseite" shows.
    Oli_BODEN_GAMMA_2005_R(oli, -1, &g);
    std::string t = Text();
    EXPECT_NE(t.find("Entsprechend [1] Tab.2, inklusive der Berichtigungen 1 bis 4.\n"), std::string::npos);
    EXPECT_NE(t.find("Entsprechend [1] Tab.3.\n"), std::string::npos);
    EXPECT_NE(t.find("Teilsicherheitsbeiwerte auf der Einwirkungsseite"), std::string::npos);
    EXPECT_EQ(t.find("Teilsicherheitsbeiwerte auf der Widerstandsseite"), std::string::npos);
    EXPECT_EQ(t.find("#SHOWTABLE"), std::string::npos);
    // Both sentences cite [1], yet the source is registered once.
    ASSERT_EQ(NQUELLEN, 1);
    EXPECT_STREQ(QUELLE[0], "DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005");
}

/* All four groups: 17 rows, the SLS factors with three decimals, only the
** changed cell bold. */
TEST_F(OliGamma2005, EinwirkungenAlleGruppen) {
    // 1.5 against the standard 1.35 for the H row in LF 3 makes the one bold cell. gz2_q 1.25
    // appears as text, not as a cell.
    g.einwirkung[4][2] = 1.5;
    g.gz2_q = 1.25;
    Oli_BODEN_GAMMA_2005_E(oli, 1, &g);
    std::string t = Text();
    EXPECT_NE(t.find("Die fettgedruckten Werte entsprechen nicht [1] Tab.2, inkl. Berichtigungen 1 bis 4.\n"),
              std::string::npos);
    std::string b = SiBlock(t);
    std::vector<std::string> z = TextZeilen(b);
    // SiZeilen counts only table rows. TextZeilen also returns the header lines, so the first
    // table row is z[5] and the seventeenth is z[21].
    ASSERT_EQ(SiZeilen(b), 17);
    EXPECT_EQ(z[3], " 66.000000 75.000000 81.000000 87.000000");
    EXPECT_EQ(z[4], " " R " Einwirkung bzw. Beanspruchung" + std::string(36, ' ') + R " Formel  " R " LF 1 " R
                    " LF 2 " R " LF 3 ");
    // Title rows of groups with factors carry dashes in the three number columns, while the
    // text-only rows under GZ 2 carry blanks.
    const std::string TITEL_S = SiTxt("       ", 7) + SI_STRICHE + SI_STRICHE + SI_STRICHE;
    const std::string TEXT_L = SiTxt("       ", 7) + SI_LEER + SI_LEER + SI_LEER;
    EXPECT_EQ(z[5], SiTxt(B U "GZ 1A: Grenzzustand des Verlustes der Lagesicherheit" R, 64) + TITEL_S);
    EXPECT_EQ(z[9], SiTxt("Str\x94mungskraft bei g\x81nstigem Untergrund", 64) + SiTxt(GAM SUB "H,inf" R, 7) +
                        SiZ("1.35") + SiZ("1.30") + SiZ("1.20"));
    EXPECT_EQ(z[10], SiTxt("Str\x94mungskraft bei ung\x81nstigem Untergrund", 64) + SiTxt("  " GAM SUB "H" R, 7) +
                         SiZ("1.80") + SiZ("1.60") + SiF("1.50"));
    EXPECT_EQ(z[11], SiTxt(B U "GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen" R, 64) + TITEL_S);
    EXPECT_EQ(z[16], SiTxt(B U "GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit" R, 64) + TITEL_S);
    EXPECT_EQ(z[19], SiTxt(B U "GZ 2: Grenzzustand der Gebrauchstauglichkeit" R, 64) + TEXT_L);
    EXPECT_EQ(z[20], SiTxt(GAM SUB "G" R " = 1.000 f\x81r st\x84ndige Einwirkungen bzw. Beanspruchungen", 64) +
                         TEXT_L);
    EXPECT_EQ(z[21],
              SiTxt(GAM SUB "Q" R " = 1.250 f\x81r ver\x84nderliche Einwirkungen bzw. Beanspruchungen", 64) +
                  TEXT_L);
    /* one bold cell in the whole table */
    EXPECT_EQ(b.find(B " "), b.rfind(B " "));
    // find and rfind are also equal when nothing is found, so this check is needed to require that
    // the bold cell exists.
    EXPECT_NE(b.find(B " "), std::string::npos);
}

/* GZ 1B without piles and anchors, and GZ 1C: 4 + 10 rows. */
TEST_F(OliGamma2005, WiderstaendeOhnePfaehleUndAnker) {
    // Of these flags, 0x200 and 0x400 drop the pile and anchor rows from GZ 1B.
    Init_BODEN_GAMMA_2005(&g, 1, 1, 0x2 | 0x200 | 0x400 | 0x4);
    // 1.5 in LF 1 of the soil-nail row is the only cell written with SiF.
    g.widerstand[9][0] = 1.5;
    g.widerstand[2][0] = 9.0;   /* hidden pile row: counts for the sentence only */
    Oli_BODEN_GAMMA_2005_R(oli, 1, &g);
    std::string t = Text();
    EXPECT_NE(t.find("Die fettgedruckten Werte entsprechen nicht [1] Tab.3.\n"), std::string::npos);
    auto L = [](const std::string &s) { return SiTxt(s, 64); };
    auto S = [](const std::string &s) { return SiTxt(s, 7); };
    auto Z3 = [](const char *a, const char *b, const char *c) { return SiZ(a) + SiZ(b) + SiZ(c) + "\n"; };
    // In this table the group titles and subheadings carry blank cells, not the dashes of the
    // action table.
    const std::string LEER = S("       ") + SI_LEER + SI_LEER + SI_LEER + "\n";
    const std::string SOLL =
        "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 4\n"
        " 66.000000 75.000000 81.000000 87.000000\n"
        " " R " Einwirkung bzw. Beanspruchung" + std::string(36, ' ') + R " Formel  " R " LF 1 " R
        " LF 2 " R " LF 3 \n" +
        L(B U "GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen" R) + LEER +
        L(B "Bodenwiderst\x84nde" R) + LEER +
        L("Erdwiderstand und Grundbruchwiderstand") + S(GAM SUB "Ep" R "," GAM SUB "Gr" R) + Z3("1.40", "1.30", "1.20") +
        L("Gleitwiderstand") + S(GAM SUB "Gl" R) + Z3("1.10", "1.10", "1.10") +
        L(B U "GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit" R) + LEER +
        L(B "Scherfestigkeit" R) + LEER +
        L("Reibungsbeiwert tan " PHI "' des dr\x84nierten Bodens") + S(GAM SUB PHI R "," GAM SUB "yu" R) +
        Z3("1.25", "1.15", "1.10") +
        L("und Reibungsbeiwert tan " PHI "  des undr\x84nierten Bodens") + LEER +
        L("Koh\x84sion c' des dr\x84nierten Bodens") + S(GAM SUB "c" R "," GAM SUB "cu" R) + Z3("1.25", "1.15", "1.10") +
        L("und Scherfestigkeit c" SUB "u" R " des undr\x84nierten Bodens") + LEER +
        L(B "Herausziehwiderst\x84nde" R) + LEER +
        L("Boden- bzw. Felsn\x84gel, Ankerzugpf\x84hle") + S(GAM SUB "N" R "," GAM SUB "Z" R) + SiF("1.50") +
        SiZ("1.30") + SiZ("1.20") + "\n" +
        L("Verpressk\x94rper von Verpressankern") + S("  " GAM SUB "A" R "  ") + Z3("1.10", "1.10", "1.10") +
        L("Flexible Bewehrungselemente") + S("  " GAM SUB "B" R "  ") + Z3("1.40", "1.30", "1.20") +
        "#END_OF_TEXT\n";
    EXPECT_TRUE(GleicherText(SiBlock(t), SOLL));
    EXPECT_EQ(SiZeilen(SiBlock(t)), 14);
}

/* GZ 1B with piles and anchors shows their rows and titles. */
TEST_F(OliGamma2005, WiderstaendeMitPfaehlenUndAnkern) {
    // Without 0x200 and 0x400, GZ 1B also shows the pile and anchor headings and rows.
    Init_BODEN_GAMMA_2005(&g, 1, 1, 0x2);
    g.widerstand[6][1] = 1.2;
    Oli_BODEN_GAMMA_2005_R(oli, 1, &g);
    std::vector<std::string> z = TextZeilen(SiBlock(Text()));
    // There are 6 header lines and 11 table rows. Resistance row 6 turns out to be "Herausziehen
    // des Verpressk\x94rpers", whose LF 2 cell is bold.
    ASSERT_EQ(z.size(), 6u + 11u);
    EXPECT_EQ(z[9], SiTxt(B "Pfahlwiderst\x84nde" R, 64) + SiTxt("       ", 7) + SI_LEER + SI_LEER + SI_LEER);
    EXPECT_EQ(z[12], SiTxt("Pfahlwiderstand auf Druck und Zug aufgr. v. Erfahrungswerten", 64) +
                         SiTxt("  " GAM SUB "P" R "  ", 7) + SiZ("1.40") + SiZ("1.40") + SiZ("1.40"));
    EXPECT_EQ(z[15], SiTxt("Herausziehen des Verpressk\x94rpers", 64) + SiTxt("  " GAM SUB "A" R "  ", 7) +
                         SiZ("1.10") + SiF("1.20") + SiZ("1.10"));
}

/* A deviation in a group whose flag is off: the sentence, the table of the
** flagged groups, nothing bold. With no flag at all: the sentence and no
** table, since the table writer writes none without rows. */
TEST_F(OliGamma2005, AbweichungInVerborgenerGruppe) {
    // Flag 0x2 alone hides GZ 1A, so the deviating row 0 is never printed.
    Init_BODEN_GAMMA_2005(&g, 1, 1, 0x2);
    g.einwirkung[0][0] = 0.5;
    Oli_BODEN_GAMMA_2005_E(oli, 1, &g);
    std::string t = Text();
    EXPECT_NE(t.find("Die fettgedruckten Werte entsprechen nicht"), std::string::npos);
    // Only the five rows of the shown group are printed. None is bold, because the deviating cell
    // is not among them.
    EXPECT_EQ(SiZeilen(SiBlock(t)), 5);
    EXPECT_EQ(SiBlock(t).find(B " "), std::string::npos);

    // The captured text is cleared so that the second run is checked on its own.
    Leeren();
    // With flags 0 no group has rows, yet the deviation still produces the sentence.
    g.flags = 0;
    Oli_BODEN_GAMMA_2005_E(oli, 1, &g);
    t = Text();
    EXPECT_NE(t.find("Die fettgedruckten Werte entsprechen nicht [1] Tab.2, inkl. Berichtigungen 1 bis 4.\n"),
              std::string::npos);
    EXPECT_EQ(t.find("#SHOWTABLE"), std::string::npos);
}

}  // namespace
