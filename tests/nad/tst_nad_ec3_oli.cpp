/* tst_nad_ec3_oli.cpp -- the EN 1993 section flags and the EN 1993 report,
** read back from the print list as code page 850 bytes. */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "nad_aktiv.h"
#include "nad_bericht.h"
#include "nad_ec3.h"
#include "nad_ec3_teile.h"
#include "nad_filter.h"
#include "nad_norm.h"
#include "nad_oli_test.h"
#include "rivivizave.h"

namespace {

// FLAG(n) pairs the flag's name as a string with the address of nad_ec3::n. NadGesetzt can then
// report the set flags by name, and a failing set comparison lists readable names.
#define FLAG(n) {#n, &nad_ec3::n}
// Holds one entry per section flag, nine in all. Alle() yields exactly these names, so a flag left
// out of this list is invisible to every test below.
const NadFlags FLAGS = {
    FLAG(Teilsicherheitsbeiwerte),
    FLAG(Teilsicherheitsbeiwerte_Zug),
    FLAG(Teilsicherheitsbeiwerte_Anschluesse),
    FLAG(Teilsicherheitsbeiwerte_Anschluesse_Gesamt),
    FLAG(Teilsicherheitsbeiwerte_spec_Bemsit),
    FLAG(Knicklinien),
    FLAG(Plattenbeulen),
    FLAG(Ermuedung),
    FLAG(Lasteinleitung),
};
#undef FLAG

// Gesetzt returns the names of the flags currently set. Alle returns every name in FLAGS, which is
// the expected result whenever all sections show.
std::set<std::string> Gesetzt() { return NadGesetzt(FLAGS); }
std::set<std::string> Alle() { return NadAlle(FLAGS); }

const std::string G = "\xC0";             /* gamma */
// SUB and RESET are two bytes each and bracket the index inside a symbol. Together with G they add
// 5 bytes of markup to every symbol Faktor builds.
const std::string SUB = "\xCE\\";
const std::string RESET = "\xCE" "r";

/* A factor row as the report writes it: the symbol gamma M<index> in a field
** of 11 bytes (markup counted), the value, the row text in 40 columns. */
std::string Faktor(const std::string &index, const std::string &wert, const std::string &text)
{
    // The symbol is 1 + 2 + 1 + index + 2 bytes. Index "0" gives 7 bytes and 4 blanks of padding;
    // "3,ser" gives exactly 11 and no padding. An index longer than 5 bytes does not fit the
    // field.
    std::string symbol = G + SUB + "M" + index + RESET;
    // The row text is padded to 40 bytes: "Querschnittsversagen" has 20 and gets 20 blanks. A text
    // must not be longer than 40.
    return "              " + symbol + std::string(11 - symbol.size(), ' ') + " = " + wert +
           std::string(16, ' ') + text + std::string(40 - text.size(), ' ') + "\n";
}

/* Heading and table head of a section with standard id. */
std::string Kopf(int id)
{
    // The heading names the standard through Normenbezeichnung for id. In the tests, 12 precedes
    // the steel factors, 13 the joint factors, and 24, 26 and 27 the further parts. The fixed
    // table head with the Kapitel, Wert and Bedeutung columns follows.
    return "#SHOWTABLE\n0 0 1\n " + std::string(Normenbezeichnung(id, 0, 0)) +
           ", NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.5\n"
           "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";
}

// Opens the EC3 report. OnlyPosition3GivesNoJointsSection expects it even when the one section
// below has no rows.
const std::string TITEL = "#OLI_FLAGS 0x380\n#OLI_MARGINS 0x1 0 0\n#OLI_RESERVE 6\n#SHOWTABLE\n1 1 0\n"
                          " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n"
                          "0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.5\n";

// Each test starts from the active EN 1993 block with distinct factor values set in SetUp. Report
// tests render it with Bericht and compare bytes.
class Ec3OliTest : public NadOliTest {
protected:
    void SetUp() override
    {
        NadOliTest::SetUp();
        // p_ points at the block the report writers read. Values set here and in the tests reach
        // every writer without the block being passed in.
        p_ = Inquire_ActivNadEC3Params();
        ASSERT_NE(p_, nullptr);
        /* Every factor its own value, so a row in the wrong place shows. */
        const double m[2][3] = {{1.00, 1.10, 1.25}, {1.01, 1.02, 1.03}};
        // By index in ec3_8.gamma_m, the reports show [0] 1.25 as M3, [1] 1.11 as M4, [3] 1.13 as
        // M6,ser and [5] 1.15 as M3,ser. [2] 1.12 and [4] 1.14 are never printed.
        const double v[6] = {1.25, 1.11, 1.12, 1.13, 1.14, 1.15};
        for (int s = 0; s < 2; s++)
            for (int i = 0; i < 3; i++)
                p_->ec3_1.gamma_m[s][i] = m[s][i];
        for (int i = 0; i < 6; i++)
            p_->ec3_8.gamma_m[i] = v[i];
        p_->ec3_1.chi_lt_mod = 1;
        // anmerkung and eta appear in the plate-buckling section as "Anmerkung 2" and "= 1.20".
        p_->ec3_8.anmerkung = 2;
        p_->ec3_8.eta = 1.2;
        // In gamma_mf[c][r] the first index picks the column (niedrig, then hoch) and the second
        // the row (Schadenstoleranz, then Versagen ohne Vorankündigung). The fatigue table
        // therefore reads 1.00 1.15 over 1.16 1.35.
        p_->ec3_8.gamma_mf[0][0] = 1.0;
        p_->ec3_8.gamma_mf[1][0] = 1.15;
        p_->ec3_8.gamma_mf[0][1] = 1.16;
        p_->ec3_8.gamma_mf[1][1] = 1.35;
        // gamma_m_ser prints as 1.05 in the crane-runway section.
        p_->ec3_8.gamma_m_ser = 1.05;
    }

    // Renders the whole report from the active block through Liste, which captures what
    // Write_NAD_EC3_Params_to_Oli writes.
    std::string Bericht() { return Liste(Write_NAD_EC3_Params_to_Oli); }

    // Not owned. Set in SetUp and changed by tests between Bericht calls to check that the report
    // follows the block.
    NAD_EC3_PARAMS *p_ = nullptr;
};

/* ---- Section flags ---------------------------------------------------- */

TEST_F(Ec3OliTest, SectionFlagsOfProgramsWithoutRowStrings)
{
    // One program number with the flag names it must set while ALL_PROGS is off.
    struct Fall {
        int nummer;
        std::set<std::string> soll;
    };
    // Programs 0 and 58 set no flag at all.
    const Fall faelle[] = {
        {150,
         {"Teilsicherheitsbeiwerte", "Teilsicherheitsbeiwerte_Zug", "Teilsicherheitsbeiwerte_Anschluesse",
          "Teilsicherheitsbeiwerte_Anschluesse_Gesamt"}},
        {151,
         {"Teilsicherheitsbeiwerte", "Teilsicherheitsbeiwerte_Zug", "Teilsicherheitsbeiwerte_spec_Bemsit",
          "Knicklinien"}},
        {153, {"Teilsicherheitsbeiwerte", "Teilsicherheitsbeiwerte_Zug", "Teilsicherheitsbeiwerte_Anschluesse"}},
        {154,
         {"Teilsicherheitsbeiwerte", "Teilsicherheitsbeiwerte_Zug", "Teilsicherheitsbeiwerte_Anschluesse",
          "Plattenbeulen"}},
        {242, {"Teilsicherheitsbeiwerte", "Teilsicherheitsbeiwerte_spec_Bemsit"}},
        {0, {}},
        {58, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE("program " + std::to_string(f.nummer));
        // ProgrammOhneZeilen selects the program without a row string, so the flags come from the
        // program number alone.
        ProgrammOhneZeilen(f.nummer);
        Set_Parts_EC3();
        EXPECT_EQ(Gesetzt(), f.soll);
        // With ALL_PROGS set, the same program must switch on every flag, whatever its own set
        // was.
        ALL_PROGS = 1;
        Set_Parts_EC3();
        EXPECT_EQ(Gesetzt(), Alle());
    }
}

TEST_F(Ec3OliTest, SectionFlagsFromRowStrings)
{
    // With a row string the flags follow its digits: "0001" sets only position 3,
    // Teilsicherheitsbeiwerte_Anschluesse_Gesamt.
    Programm("0 0 0 0001");
    ALL_PROGS = 1; /* not consulted on this path */
    Set_Parts_EC3();
    EXPECT_EQ(Gesetzt(), (std::set<std::string>{"Teilsicherheitsbeiwerte_Anschluesse_Gesamt"}));

    /* Without a filter entry every section shows; the reset clears them. */
    NAD_Reset_State();
    Set_CurOb_Application_Number(0);
    Set_Parts_EC3();
    EXPECT_EQ(Gesetzt(), Alle());
    NAD_Reset_State();
    EXPECT_TRUE(Gesetzt().empty());
}

/* ---- Report ------------------------------------------------------------ */

TEST_F(Ec3OliTest, Program150ConnectionWordingAndJoints)
{
    // Program 150 sets the connection flags. The M2 row gains two continuation lines about bolts
    // and welds, and the joints section follows with M3, M3,ser, M4 and M6,ser in that order.
    ProgrammOhneZeilen(150);
    const std::string soll =
        TITEL + Kopf(12) + " 6.1(1)                                     Teilsicherheitsbeiwerte f\x81r Baustahl\n" +
        Faktor("0", "1.00", "Querschnittsversagen") + Faktor("1", "1.10", "Stabilit\x84tsversagen") +
        Faktor("2", "1.25", "Bruchversagen infolge Zug") +
        "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
        "                                            Schwei\xE1n\x84hten, Blechen auf Lochleibung\n"
        "#END_OF_TEXT\n" +
        Kopf(13) + " 2.2(2)                                     Teilsicherheitsbeiwerte f\x81r Anschl\x81sse\n" +
        Faktor("3", "1.25", "Gleitfestigkeit (Kat.C, GZT)") + Faktor("3,ser", "1.15", "Gleitfestigkeit (Kat.B, GZG)") +
        Faktor("4", "1.11", "Injektionsschrauben") + Faktor("6,ser", "1.13", "Bolzen (GZG)") + "#END_OF_TEXT\n";
    // GleicherText compares the whole report, so any shifted column or extra row fails.
    EXPECT_TRUE(GleicherText(Bericht(), soll));
}

TEST_F(Ec3OliTest, Program151AccidentalSituationAndBuckling)
{
    // Program 151 prints the base factors twice: persistent from gamma_m[0], accidental from
    // gamma_m[1]. The lateral-torsional buckling row follows, and there is no joints section.
    ProgrammOhneZeilen(151);
    const std::string soll =
        TITEL + Kopf(12) +
        " 6.1(1)       st\x84ndige/vor\x81" "berg. Situation  Teilsicherheitsbeiwerte f\x81r Baustahl\n" +
        Faktor("0", "1.00", "Querschnittsversagen") + Faktor("1", "1.10", "Stabilit\x84tsversagen") +
        Faktor("2", "1.25", "Bruchversagen infolge Zug") +
        "              au\xE1" "ergew\x94hnliche Situation    Teilsicherheitsbeiwerte f\x81r Baustahl\n" +
        Faktor("0", "1.01", "Querschnittsversagen") + Faktor("1", "1.02", "Stabilit\x84tsversagen") +
        Faktor("2", "1.03", "Bruchversagen infolge Zug") +
        " 6.3.2.2(2)   Faktor f zur Modifizierung    Knicklinien Biegedrillknicken\n"
        "              von \xBC\xCE\\LT\xCEr ansetzen              Allgemeiner Fall\n"
        "#END_OF_TEXT\n";
    EXPECT_TRUE(GleicherText(Bericht(), soll));

    // Turning chi_lt_mod off changes only the wording. The row keeps its width and the section
    // still ends there.
    p_->ec3_1.chi_lt_mod = 0;
    EXPECT_NE(Bericht().find("              von \xBC\xCE\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n"
                             "#END_OF_TEXT\n"),
              std::string::npos);
}

TEST_F(Ec3OliTest, WithoutTensionOnlyM0AndM1)
{
    // Digits "10010" set positions 0 and 3. Position 2 is off, so the base section stops after M1.
    Programm("0 0 0 10010");
    std::string s = Bericht();
    EXPECT_NE(s.find(Faktor("1", "1.10", "Stabilit\x84tsversagen") + "#END_OF_TEXT\n"), std::string::npos);
    // "M2" must not occur anywhere, so neither the M2 row nor its continuation lines appear.
    EXPECT_EQ(s.find("M2"), std::string::npos);
    /* The joints section only needs positions 0 and 3. */
    EXPECT_NE(s.find(Kopf(13)), std::string::npos);
}

TEST_F(Ec3OliTest, OnlyPosition3GivesNoJointsSection)
{
    // Position 3 alone gives the title and an empty base-section table. There is no joints
    // section, since joints also need position 0.
    Programm("0 0 0 0001");
    EXPECT_EQ(Bericht(), TITEL + Kopf(12) + "#END_OF_TEXT\n");
}

TEST_F(Ec3OliTest, PlateBucklingFatigueAndCraneRunways)
{
    // Without a filter entry all sections print, including plate buckling (24), fatigue (26) and
    // crane runways (27) after the joints.
    Set_CurOb_Application_Number(0);
    std::string s = Bericht();
    EXPECT_NE(s.find(Kopf(24) +
                     " 3.3(1)       Anmerkung 2                   zur Ber\x81" "cksichtigung der Schubverzerrungen\n"
                     " 5.1(2)       \xC1 = 1.20                      Beiwert zur Berechnung des Schubbeulens\n"
                     "#END_OF_TEXT\n" +
                     Kopf(26) +
                     " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert f\x81r Erm\x81" "dung\n"
                     "              niedrig        hoch           \n"
                     "              \xC0\xCE\\Mf\xCEr = 1.00     \xC0\xCE\\Mf\xCEr = 1.15     Schadenstoleranz\n"
                     "              \xC0\xCE\\Mf\xCEr = 1.16     \xC0\xCE\\Mf\xCEr = 1.35     Versagen ohne "
                     "Vorank\x81ndigung\n"
                     "#END_OF_TEXT\n" +
                     Kopf(27) +
                     " 7.5(1)       \xC0\xCE\\M,ser\xCEr  = 1.05                Teilsicherheitsbeiwert (GZG)\n"
                     "#END_OF_TEXT\n"),
              std::string::npos);
    /* gamma M5 and M7 are never printed. */
    EXPECT_EQ(s.find("1.12"), std::string::npos);
    // 1.12 and 1.14 are gamma_m[2] and [4] from SetUp. No other factor has those values, so
    // finding either would mean one of them was printed.
    EXPECT_EQ(s.find("1.14"), std::string::npos);
    EXPECT_EQ(s.find("M5"), std::string::npos);
    EXPECT_EQ(s.find("M7"), std::string::npos);
}

TEST_F(Ec3OliTest, NullStreamWritesNothing)
{
    // Each writer accepts a null stream and writes nothing.
    Write_NAD_EC3_Params_to_Oli(nullptr);
    Write_NAD_EC3_1_Params_to_Oli(nullptr);
    Write_NAD_EC3_8_Params_to_Oli(nullptr);
    /* A single section stands alone, with its heading. */
    ProgrammOhneZeilen(150);
    // Program 150 does not set Lasteinleitung, so the crane-runway writer outputs nothing.
    EXPECT_EQ(Liste(Write_NAD_EC3_6_Params_to_Oli), "");
    // rfind(x, 0) == 0 tests for a prefix: the writer called alone still opens with its own
    // section heading.
    EXPECT_EQ(Liste(Write_NAD_EC3_8_Params_to_Oli).rfind(Kopf(13), 0), 0u);
}

TEST_F(Ec3OliTest, OnlyType212WritesTheSteelReport)
{
    // vorgabe 0 with only answer 212 set gives exactly one EC3 verification.
    NAD_NACHWEISE.vorgabe = 0;
    NAD_NACHWEISE.antwort[212] = 1;
    EXPECT_EQ(Inquire_Number_of_EC3_Nachweise_pelmo(), 1);
    std::string s = Liste(Write_Pelmo_NAD_Params_to_Oli);
    // The combined writer produces, byte for byte, the same text as the EC3 report alone.
    EXPECT_EQ(s, Bericht());
    EXPECT_EQ(s.rfind(TITEL + Kopf(12), 0), 0u);
    // The load-factor writer outputs something for the same selection.
    EXPECT_NE(Liste(Write_Pelmo_NAD_LFacs_to_Oli), "");
}

} // namespace
