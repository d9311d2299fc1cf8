/* tst_nad_ec2_oli.cpp -- the EN 1992 section flags and the EN 1992 report,
** read back from the print list as code page 850 bytes. */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "nad_aktiv.h"
#include "nad_bericht.h"
#include "nad_ec2.h"
#include "nad_ec2_teile.h"
#include "nad_filter.h"
#include "nad_oli_test.h"
#include "nad_norm.h"
#include "rivivizave.h"

namespace {

// FLAG(n) pairs a section flag's name, made by the preprocessor's stringizing, with the address of
// that global int. The helpers below can then read every flag and report each one by its name.
#define FLAG(n) {#n, &n}
// Both helpers collect names into a std::set, so the order here does not matter. A flag left out
// of this list is checked by no section-flag expectation.
const std::vector<std::pair<std::string, int *>> FLAGS = {
    FLAG(Teilsicherheitsbeiwerte), FLAG(Teilsicherheitsbeiwerte_spec_Bemsit), FLAG(Betondruckfestigkeit),
    FLAG(Betonzugfestigkeit), FLAG(Betondruckzugfesigkeit_Leichtbeton), FLAG(Betondruckzugfestigkeit_unbewehrt),
    FLAG(Mindestbetondeckung), FLAG(Umlagerung), FLAG(Schlankheit_Einzeldruckglieder), FLAG(Knicksicherheit_EModul),
    FLAG(Querkraftbemessung), FLAG(Torsionsbemessung), FLAG(Torsionsbemessung_Leichtbeton),
    FLAG(Querkraftbemessung_unbewehrt), FLAG(Querkraftbemessung_Leichtbeton),
    FLAG(Querkraftbemessung_Balkensteg_und_Gurt), FLAG(Querkraftbemessung_Fuge), FLAG(Nachweis_Ermuedung),
    FLAG(Nachweis_Rissbreite), FLAG(Nachweis_Verformungen), FLAG(Stababstaende), FLAG(Mindestbewehrung_Balken),
    FLAG(Mindeststuetzmomente), FLAG(Mindestanteil_Feldbewehrung), FLAG(Mindestbewehrung_Querkraft),
    FLAG(Mindestbewehrung_Stuetze), FLAG(Mindestbewehrung_Waende), FLAG(Brandbemessung),
    FLAG(Brandbemessung_Stuetze), FLAG(Brandbemessung_Balken), FLAG(Hochbau), FLAG(Betonbruecke),
    FLAG(Imperfektion),
};
#undef FLAG

/* Names of the flags that are set. */
std::set<std::string> Gesetzt()
{
    std::set<std::string> s;
    for (const auto &f : FLAGS) {
        // Any value other than 0 or 1 fails the running test with the flag's name. A nonzero value
        // still counts as set below.
        EXPECT_TRUE(*f.second == 0 || *f.second == 1) << f.first;
        if (*f.second)
            s.insert(f.first);
    }
    return s;
}

// Alle returns every name in FLAGS. It is the expectation when a case must show every section.
std::set<std::string> Alle()
{
    std::set<std::string> s;
    for (const auto &f : FLAGS)
        s.insert(f.first);
    return s;
}

class Ec2OliTest : public NadOliTest {
protected:
    // Programm gets "1 1 " followed by the EN 1992 row string. The character positions of that
    // string select sections, as SectionFlagsFromRowStrings shows.
    void ProgrammMitZeilen(const std::string &ec2) { Programm("1 1 " + ec2); }

    std::string Bericht()
    {
        // Each call writes a whole new report into a scratch file from leer and returns its bytes.
        // A test may therefore change the active parameters between two calls and compare the
        // reports.
        FILE *f = leer();
        Write_NAD_EC2_Params_to_Oli(f);
        return inhalt(f);
    }

    /* The EN 1992-1-1 table of a report, from its head to its end record. */
    static std::string Grundnorm(const std::string &s)
    {
        // The EN 1992-1-1 head table "0 0 1" comes first in the report. The end is the first end
        // record after the next body table "0 0 0" found from there. The result therefore covers
        // head and body and stops before the fire or bridge heads.
        size_t a = s.find("#SHOWTABLE\n0 0 1\n");
        size_t e = s.find("#END_OF_TEXT\n", s.find("#SHOWTABLE\n0 0 0\n", a));
        // If either record is missing, the result is empty. The tests check this with ASSERT_FALSE
        // before searching it.
        return a == std::string::npos || e == std::string::npos ? std::string() : s.substr(a, e - a);
    }
};

/* ---- Section flags ---------------------------------------------------- */

TEST_F(Ec2OliTest, SectionFlagsOfProgramsWithoutRowStrings)
{
    // Every program in the table gets these three flags, and each case lists only what it adds.
    const std::set<std::string> basis = {"Hochbau", "Betondruckfestigkeit", "Teilsicherheitsbeiwerte"};
    struct Fall {
        int nummer;
        std::set<std::string> dazu;
        // ohneHochbau marks the programs for which Set_Parts_EC2 leaves Hochbau clear, here 114
        // and 115.
        bool ohneHochbau;
    };
    // Programs 0 and 999 get the basis alone.
    const Fall faelle[] = {
        {0, {}, false},
        {58,
         {"Querkraftbemessung_Leichtbeton", "Querkraftbemessung", "Mindestbetondeckung",
          "Betondruckzugfesigkeit_Leichtbeton", "Betonzugfestigkeit", "Mindestbewehrung_Querkraft",
          "Mindestbewehrung_Balken", "Nachweis_Rissbreite"},
         false},
        {50,
         {"Betondruckzugfestigkeit_unbewehrt", "Betondruckzugfesigkeit_Leichtbeton", "Betonzugfestigkeit",
          "Teilsicherheitsbeiwerte_spec_Bemsit", "Querkraftbemessung_Leichtbeton", "Querkraftbemessung_unbewehrt",
          "Torsionsbemessung_Leichtbeton", "Torsionsbemessung", "Querkraftbemessung", "Mindestbewehrung_Balken",
          "Nachweis_Rissbreite", "Nachweis_Ermuedung", "Querkraftbemessung_Fuge",
          "Querkraftbemessung_Balkensteg_und_Gurt", "Brandbemessung_Stuetze", "Brandbemessung",
          "Mindestbewehrung_Waende", "Mindestbewehrung_Stuetze", "Mindestbewehrung_Querkraft", "Betonbruecke",
          "Brandbemessung_Balken"},
         false},
        {114,
         {"Querkraftbemessung", "Betonzugfestigkeit", "Teilsicherheitsbeiwerte_spec_Bemsit", "Nachweis_Rissbreite",
          "Nachweis_Ermuedung", "Torsionsbemessung", "Mindestbewehrung_Querkraft", "Mindestbewehrung_Balken",
          "Betonbruecke"},
         true},
        {115,
         {"Querkraftbemessung", "Betonzugfestigkeit", "Teilsicherheitsbeiwerte_spec_Bemsit", "Nachweis_Rissbreite",
          "Nachweis_Ermuedung", "Torsionsbemessung", "Mindestbewehrung_Waende", "Mindestbewehrung_Stuetze",
          "Mindestbewehrung_Querkraft", "Mindestbewehrung_Balken", "Betonbruecke"},
         true},
        {999, {}, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE("program " + std::to_string(f.nummer));
        // Without a row string, Set_Parts_EC2 takes the flags from the program number, which is
        // the path this test covers.
        ProgrammOhneZeilen(f.nummer);
        Set_Parts_EC2();
        std::set<std::string> soll = basis;
        soll.insert(f.dazu.begin(), f.dazu.end());
        if (f.ohneHochbau)
            soll.erase("Hochbau");
        EXPECT_EQ(Gesetzt(), soll);

        /* All programs' rules add every flag but Hochbau, which keeps its value. */
        ALL_PROGS = 1;
        // This second call comes without a reset, after ALL_PROGS is set. Every flag the first
        // call left clear, other than Hochbau, must be set by the all-programs rule.
        Set_Parts_EC2();
        // Example: for 114 the second set is every name but Hochbau, because Hochbau stays clear
        // from the first call.
        soll = Alle();
        if (f.ohneHochbau)
            soll.erase("Hochbau");
        EXPECT_EQ(Gesetzt(), soll);
    }
}

TEST_F(Ec2OliTest, SectionFlagsFromRowStrings)
{
    /* Positions 0, 2 and 10; without 30 and 31 the buildings are forced. */
    ProgrammMitZeilen("1010000000100");
    // Setting ALL_PROGS here proves the row-string path ignores it: the expected set below has
    // four flags, not all of them.
    ALL_PROGS = 1; /* not consulted on this path */
    // Positions 0, 2 and 10 give Teilsicherheitsbeiwerte, Betondruckfestigkeit and
    // Querkraftbemessung. Positions 30 and 31 are both 0, so Hochbau is set as well.
    Set_Parts_EC2();
    EXPECT_EQ(Gesetzt(),
              (std::set<std::string>{"Teilsicherheitsbeiwerte", "Betondruckfestigkeit", "Querkraftbemessung", "Hochbau"}));

    // The reset clears the flags of the first program, so the second expectation sees only what
    // the new row string sets.
    NAD_Reset_State();
    // Thirty-one zeros then "1" set only position 31. That yields Betonbruecke alone, and Hochbau
    // is not forced because position 31 is set.
    ProgrammMitZeilen(std::string(31, '0') + "1");
    Set_Parts_EC2();
    EXPECT_EQ(Gesetzt(), (std::set<std::string>{"Betonbruecke"}));
}

TEST_F(Ec2OliTest, NoFilterEntryShowsEverySection)
{
    // Application number 0 has no filter entry, and for it Set_Parts_EC2 sets every flag.
    Set_CurOb_Application_Number(0);
    Set_Parts_EC2();
    EXPECT_EQ(Gesetzt(), Alle());
    NAD_Reset_State();
    EXPECT_TRUE(Gesetzt().empty()) << "the reset clears the flags";
}

/* ---- Report ------------------------------------------------------------ */

TEST_F(Ec2OliTest, TitleAndEnSetWithEveryFlag)
{
    NAD_EC2_PARAMS *p = Inquire_ActivNadEC2Params();
    // The active block is set to the EN values before the report, so the printed numbers are those
    // of the EN set.
    Set_Default_NAD_EC2_Params(p);
    // Choice 2 selects the function form of the beam minimum row. That form prints its lower bound
    // on a continuation line.
    p->opt_asmin_balken = 2;
    std::string s = Bericht();
    const std::string titel = "#OLI_FLAGS 0x380\n#OLI_RESERVE 6\n#SHOWTABLE\n1 1 0\n"
                              " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n"
                              "0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.5\n";
    // rfind with position 0 matches only at the start, so this is a prefix test. On failure, the
    // first 200 bytes are shown.
    ASSERT_EQ(s.rfind(titel, 0), 0u) << s.substr(0, 200);
    // Normenbezeichnung(4, 0, 0) names the EN 1992-1-1 table. Its head is followed by the body
    // table with its column widths, the caption line and the first clause.
    const std::string kopf = "#SHOWTABLE\n0 0 1\n " + std::string(Normenbezeichnung(4, 0, 0)) +
                             ", NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.5\n#SHOWTABLE\n0 0 0\n"
                             "1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
                             " 2.4.2.4(1)   ";
    EXPECT_EQ(s.substr(titel.size(), kopf.size()), kopf);
    EXPECT_NE(s.find(" 9.2.1.2(1)   \xBB\xCE\\1\xCEr = 0.15                     Mindestst\x81tzmomente an gelenkigen "
                     "Endauflagern:\n"
                     "                                            Anteil des gr\x94\xE1ten Feldmoments am St\x81tzmoment\n"),
              std::string::npos);
    EXPECT_NE(s.find(" 9.2.1.4(1)   \xBB\xCE\\2\xCEr = 0.25                     Verankerung der unteren Bewehrung "
                     "an Endauflagern:\n"),
              std::string::npos);
    /* The EN set's lower bound reads as before: 0.0013. */
    EXPECT_NE(s.find(" 9.2.1.1(1)   A\xCE\\s,min\xCEr = "), std::string::npos);
    // The EN lower bound 0.0013 stands on its own continuation line under the formula, followed by
    // the explanation.
    EXPECT_NE(s.find(" f\xCE\\" "ctm\xCEr/f\xCE\\yk\xCEr b\xCE\\t\xCEr d\n                     \xF2 0.0013 b\xCE\\t\xCEr d"
                     "          Mindestbewehrung f\x81r Balken und Platten [cm\xFD]\n"),
              std::string::npos);
    /* Every part: fire and bridge tables follow. */
    EXPECT_NE(s.find("#OLI_RESERVE 4\n#SHOWTABLE\n0 0 1\n " + std::string(Normenbezeichnung(10, 0, 0)) + "\n"),
              std::string::npos);
    // With every section set, two more tables follow, each after its own reserve record: the fire
    // table (Normenbezeichnung 10) and the bridge table (21).
    EXPECT_NE(s.find("#OLI_RESERVE 4\n#SHOWTABLE\n0 0 1\n " + std::string(Normenbezeichnung(21, 0, 0)) + "\n"),
              std::string::npos);
    // The report ends with an end record, whose 13 bytes are compared here.
    EXPECT_EQ(s.substr(s.size() - 13), "#END_OF_TEXT\n");
}

TEST_F(Ec2OliTest, StoredLowerBoundOfBeamsIsPrinted)
{
    NAD_EC2_PARAMS *p = Inquire_ActivNadEC2Params();
    Set_Default_NAD_EC2_Params(p);
    p->opt_asmin_balken = 2;
    p->asmin_balken_min = 0.0015;
    // The stored bound is printed with four decimals. A bound of zero still prints, as 0.0000,
    // whereas the column row drops its bound line at zero.
    EXPECT_NE(Bericht().find("\xF2 0.0015 b\xCE\\t\xCEr d"), std::string::npos);
    p->asmin_balken_min = 0;
    EXPECT_NE(Bericht().find("\xF2 0.0000 b\xCE\\t\xCEr d"), std::string::npos);
}

TEST_F(Ec2OliTest, BridgeProgramUsesBridgeFactors)
{
    NAD_EC2_PARAMS *p = Inquire_ActivNadEC2Params();
    Set_Default_NAD_EC2_Params(p);
    // The buildings factors and the bridge factors get different values, so the table shows which
    // pair was taken.
    p->gamc[0] = 1.11;
    p->gams[0] = 1.12;
    p->gamc_br[0] = 1.21;
    p->gams_br[0] = 1.22;
    p->p_sup_sofort = 1.05;
    p->p_inf_sofort = 0.95;
    // Program 115 is a bridge program without Hochbau, as in the flag table of
    // SectionFlagsOfProgramsWithoutRowStrings.
    ProgrammOhneZeilen(115);
    std::string g = Grundnorm(Bericht());
    ASSERT_FALSE(g.empty());
    EXPECT_NE(g.find("              \xC0\xCE\\" "c\xCEr = 1.21   \xC0\xCE\\s\xCEr = 1.22         st\x84ndige und "
                     "vor\x81" "bergehende Bemessungssituation\n"),
              std::string::npos);
    EXPECT_NE(g.find(" 2.4.2.4(2)   "), std::string::npos);
    // The prestress spread row 5.10.9 appears in the EN 1992-1-1 table of a bridge program, with
    // both immediate factors on its second line.
    EXPECT_NE(g.find(" 5.10.9(1)P                                 Streuung der Vorspannkraft\n"
                     "              P\xCE\\sup\xCEr = 1.05   P\xCE\\inf\xCEr = 0.95     Sofortiger oder ohne Verbund\n"),
              std::string::npos);
    // Without Hochbau, these buildings clauses are left out of the EN 1992-1-1 table. Each one is
    // checked under its own trace.
    for (const char *fehlt : {" 3.1.6(", " 6.2.2(1)", " 6.2.3(", " 6.8.7(1)", " 9.5.2(2)"}) {
        SCOPED_TRACE(fehlt);
        EXPECT_EQ(g.find(fehlt), std::string::npos);
    }
    /* The bridge table carries its own rows. */
    EXPECT_NE(Bericht().find(" 6.2.2(101)   C\xCE\\Rd,c\xCEr = "), std::string::npos);

    /* A buildings program prints the buildings factors and no 5.10.9. */
    ProgrammOhneZeilen(58);
    // Program 58 keeps Hochbau, so the buildings factors 1.11 and 1.12 are printed, and the bridge
    // row 6.2.2(101) is looked up in the whole report rather than in Grundnorm.
    g = Grundnorm(Bericht());
    EXPECT_NE(g.find("\xC0\xCE\\" "c\xCEr = 1.11   \xC0\xCE\\s\xCEr = 1.12 "), std::string::npos);
    EXPECT_EQ(g.find("5.10.9"), std::string::npos);
}

TEST_F(Ec2OliTest, GermanAnnexReferences)
{
    NAD_EC2_PARAMS *p = Inquire_ActivNadEC2Params();
    Set_Default_NAD_EC2_Params(p);
    // With nation 1, a row whose choice is 2 prints "s. NA-DE" in place of its function.
    p->nation = 1;
    p->opt_lambda_lim = p->opt_asmin_balken = p->opt_rho_wmin = p->opt_asvmin_wand = 2;
    p->lambda_lim = 25;
    p->k_p = 1.5;
    std::string s = Bericht();
    EXPECT_NE(s.find(" 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE                 Grenzwert"), std::string::npos);
    EXPECT_NE(s.find(" 9.2.1.1(1)   A\xCE\\s,min\xCEr s. NA-DE               Mindestbewehrung f\x81r Balken"),
              std::string::npos);
    EXPECT_NE(s.find(" 9.2.2(5)     \xCB\xCE\\w,min\xCEr s. NA-DE               Mindestbewehrungsgrad"),
              std::string::npos);
    EXPECT_NE(s.find(" 9.6.2(1)     A\xCE\\s,vmin\xCEr s. NA-DE              Vertikale"), std::string::npos);
    // k_p prints the reference whatever its value is, here 1.5.
    EXPECT_NE(s.find(" 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE                   unbew.Beton"), std::string::npos);

    p->opt_lambda_lim = p->opt_asmin_balken = p->opt_rho_wmin = p->opt_asvmin_wand = 1;
    s = Bericht();
    // With choice 1, the constant is printed with two decimals: 25 gives 25.00.
    EXPECT_NE(s.find(" 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = 25.00                  Grenzwert"), std::string::npos);
    EXPECT_EQ(s.find(" 9.2.1.1(1)   A\xCE\\s,min\xCEr s. NA-DE"), std::string::npos);
    EXPECT_EQ(s.find(" 9.2.2(5)     \xCB\xCE\\w,min\xCEr s. NA-DE"), std::string::npos);
    // k p stays a reference with choice 1 as well, and no value for it is printed anywhere.
    EXPECT_NE(s.find(" 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE"), std::string::npos) << "k p never printed";
    EXPECT_EQ(s.find("k\xCE\\p\xCEr = "), std::string::npos);
}

TEST_F(Ec2OliTest, ColumnsWithoutLowerBound)
{
    NAD_EC2_PARAMS *p = Inquire_ActivNadEC2Params();
    Set_Default_NAD_EC2_Params(p);
    p->opt_asmin_stuetze = 2;
    p->asmin_stuetze = 0.15;
    p->asmin_stuetze_min = 0.003;
    std::string g = Grundnorm(Bericht());
    // The column lower bound 0.003 is printed with three decimals on a continuation line, with the
    // explanation behind it.
    EXPECT_NE(g.find(" 9.5.2(2)     A\xCE\\s,min\xCEr = 0.150 N\xCE\\" "Ed\xCEr/f\xCE\\yd\xCEr\n"
                     "                     \xF2 0.003 A\xCE\\" "c\xCEr             Mindestbewehrung f\x81r St\x81tzen "
                     "[cm\xFD]\n"),
              std::string::npos);
    // A bound of zero removes the continuation line, and the explanation moves up onto the
    // formula's line.
    p->asmin_stuetze_min = 0;
    g = Grundnorm(Bericht());
    EXPECT_NE(g.find(" 9.5.2(2)     A\xCE\\s,min\xCEr = 0.150 N\xCE\\" "Ed\xCEr/f\xCE\\yd\xCEr        Mindestbewehrung "
                     "f\x81r St\x81tzen [cm\xFD]\n"),
              std::string::npos);
}

TEST_F(Ec2OliTest, BridgePartWithoutRowFlagsIsHeadOnly)
{
    // Only Betonbruecke is set, so the bridge table has no clause rows.
    ProgrammMitZeilen(std::string(31, '0') + "1");
    std::string s = Bericht();
    // The report must end with the bridge head and its caption table, closed at once by the end
    // record.
    const std::string kopf = "#OLI_RESERVE 4\n#SHOWTABLE\n0 0 1\n " + std::string(Normenbezeichnung(21, 0, 0)) +
                             "\n0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.5\n#OLI_MARGINS 0x1 0 0\n"
                             "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                             " Kapitel      Wert                          Bedeutung\n#END_OF_TEXT\n";
    ASSERT_GE(s.size(), kopf.size());
    EXPECT_EQ(s.substr(s.size() - kopf.size()), kopf);
    // The first reserve-4 record is the bridge head's own, so no fire table stands before it.
    EXPECT_EQ(s.find("#OLI_RESERVE 4"), s.size() - kopf.size()) << "no fire table";
}

TEST_F(Ec2OliTest, ParameterSectionsFollowTheCounts)
{
    // The EC2 report is the reference for what Write_Pelmo_NAD_Params_to_Oli must produce with the
    // fixture's counts.
    std::string soll = Bericht();
    NAD_NACHWEISE.gefragt.clear();
    EXPECT_EQ(Liste(Write_Pelmo_NAD_Params_to_Oli), soll);
    // NAD_NACHWEISE.gefragt records each count the writer asked for, in order. The list must match
    // exactly, with none asked for EN 1996.
    EXPECT_EQ(NAD_NACHWEISE.gefragt, (std::vector<int>{41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98,
                                                       99, 211, 212, 213, 221, 222, 224, 225}))
        << "every count in order, EN 1996 asks nothing";
    // With vorgabe 0, the writer prints nothing at all.
    NAD_NACHWEISE.vorgabe = 0;
    EXPECT_EQ(Liste(Write_Pelmo_NAD_Params_to_Oli), "");
    // Both writers are called with a null file; the EC2 writer must return 0 for it.
    FILE *f = nullptr;
    Write_Pelmo_NAD_Params_to_Oli(f);
    EXPECT_EQ(Write_NAD_EC2_Params_to_Oli(nullptr), 0);
}

} // namespace
