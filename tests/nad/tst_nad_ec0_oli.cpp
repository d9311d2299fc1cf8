/* tst_nad_ec0_oli.cpp -- the EN 1990 load-factor report and the sibling
** module's counts and sections, read back from the print list as code page
** 850 bytes. */
#include <string>

#include "nad_aktiv.h"
#include "nad_bericht.h"
#include "nad_filter.h"
#include "nad_oli_test.h"

namespace {

/* s filled with blanks to n places (the print list's "%-ns"). */
std::string Breit(const std::string &s, size_t n) { return s.size() >= n ? s : s + std::string(n - s.size(), ' '); }

using Ec0OliTest = NadOliTest;

// The expected opening of the buildings report: layout flags and reserve, the title table, then y
// position 4 stored so the next table can be placed beside the first one.
const char TITEL_HOCHBAU[] = "#OLI_FLAGS 0x380\n#OLI_RESERVE 6\n"
                             "#SHOWTABLE\n1 1 0\n Lastfaktoren (Hochbau) des nationalen Anhangs\n Deutschland\n"
                             "0 0 -1 -1\n#END_OF_TEXT\n"
                             "#OLI_YPOS 1 -0.5\n#OLI_STOREYPOS 4\n#OLI_MARGINS 0x1 0 0\n";

// The annexes block, expected in the bridges-only list and, with ALL_PROGS 0, between the two
// parts.
const char NATIONALE_ANHAENGE[] = "#SHOWTABLE\n1 0 0\n Nationale Anh\x84nge zu den Eurocodes\n0 0 -1 -1\n"
                                  "#END_OF_TEXT\n";

TEST_F(Ec0OliTest, BuildingsPartLayoutAndTables)
{
    std::string s = Liste(Write_NAD_EC0_Params_to_Oli);
    // rfind(x, 0) == 0 is a check that s starts with x.
    ASSERT_EQ(s.rfind(TITEL_HOCHBAU, 0), 0u) << s.substr(0, 300);

    /* The persistent table on the left, ständige Lasten 1.35 / 1.00. */
    const std::string links = "#SHOWTABLE\n0 1 1\n \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n"
                              "  der st\x84ndigen und vor\x81" "bergehenden Bemessungssituation\n"
                              "1 0 -1 -1 2\n 34 40\n " +
                              Breit("Einwirkungsart", 33) + "  \xC0\xCE\\Fsup\xCEr \xC0\xCE\\Finf\xCEr\n " +
                              Breit("st\x84ndige Lasten", 33) + "  1.35  1.00\n";
    // The persistent table must follow the title directly. Its first column is 33 wide, with
    // column stops 34 and 40.
    EXPECT_EQ(s.find(links), std::string(TITEL_HOCHBAU).size());

    /* The accidental table beside it from 9.5 cm; then the second pair. */
    EXPECT_NE(s.find("#END_OF_TEXT\n#OLI_RESTOREYPOS 4\n#OLI_MARGINS 0x10001 9.5 0\n#SHOWTABLE\n0 1 1\n"
                     " \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n  der au\xE1" "ergew\x94hnlichen "
                     "Bemessungssituation\n"),
              std::string::npos);
    // The next pair of tables starts a new row at the left margin, with reserve 5 and storey
    // position 4 stored again, beginning with the seismic table.
    EXPECT_NE(s.find("#END_OF_TEXT\n#OLI_YPOS 4 0\n#OLI_MARGINS 0x1 0 0\n#OLI_RESERVE 5\n#OLI_STOREYPOS 4\n"
                     "#SHOWTABLE\n0 1 1\n \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n"
                     "  der Erdbebenbemessungssituation\n"),
              std::string::npos);
    /* The seismic table skips the accidental row 5 and ends with Erdbeben. */
    size_t erdbeben = s.find("  der Erdbebenbemessungssituation\n");
    // The Vorspannung row is looked up after the seismic title, and the next line must be the
    // Erdbeben row. So row 5, the accidental row, does not appear in that table.
    size_t vorsp = s.find("\n " + Breit("Vorspannung", 33), erdbeben);
    ASSERT_NE(vorsp, std::string::npos);
    size_t naechste = s.find('\n', vorsp + 1);
    // 35 characters: the line end, the leading blank and the 33-wide field.
    EXPECT_EQ(s.compare(naechste, 35, "\n " + Breit("Erdbeben", 33)), 0);
    EXPECT_NE(s.find("  der Gebrauchstauglichkeits- und Erm\x81" "dungsnachweise\n"), std::string::npos);

    /* The combination table, heading markup, psi2E column. */
    EXPECT_NE(s.find("#OLI_YPOS 4 0\n#OLI_MARGINS 0x1 0 0\n#OLI_RESERVE 8\n#SHOWTABLE\n0 1 1\n"
                     " \xCEHKombinationsbeiwerte\n"
                     " Die Werte in der \xB8\xCE\\2E\xCEr-Spalte sind die \xB8\xCE\\2\xCEr-Werte f\x81r die "
                     "Erdbebenbemessungssituation\n1 0 -1 -1 4\n 30 41 47 53\n " +
                     Breit("Einwirkung", 30) + " " + Breit("Kategorie", 10) +
                     "  \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr    \xB8\xCE\\2E\xCEr \n"),
              std::string::npos);
    // The note table closes the buildings part, followed by the reset of the maximum margin.
    EXPECT_NE(s.find("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCEHAnmerkung:\xCEr Fl\x81ssigkeitsdruck/"
                     "Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"
                     "            sind nicht Teil der EN 1990 (Eurocode).\n#END_OF_TEXT\n#OLI_RESETMAXMARGIN\n"),
              std::string::npos);
    /* The building rows that the report leaves out are not there. */
    EXPECT_EQ(s.find("au\xE1" "ergew\x94hnliche Einwirkungen", s.find("Erdbebenbemessungssituation")),
              std::string::npos);
}

TEST_F(Ec0OliTest, CombinationRowsPrintPsi2EAndBlankCategories)
{
    // The report prints the active block, so changing it through this pointer changes the list.
    NAD_EC0_PARAMS *p = Inquire_ActivNadEC0Params();
    double werte[4] = {0.5, 0.2, 0.0, 0.5};
    for (int i = 0; i < 4; i++)
        p->psi[6][i] = werte[i];
    // Sets psi2E of row 0, which the test expects as the row's last value.
    p->psi[0][3] = 0.3;
    std::string s = Liste(Write_NAD_EC0_Params_to_Oli);
    EXPECT_NE(s.find("\n " + Breit("Schnee/Eis bis 1000 m \x81.NN", 30) + "   " + std::string(5, ' ') +
                     "    0.50  0.20  0.00  0.50\n"),
              std::string::npos)
        << "category of row 6 is five blanks, psi2E in the fourth column";
    // Row 0 prints its category "A, B" after the 30-wide text and three blanks.
    EXPECT_NE(s.find("\n " + Breit("Wohn-, B\x81ror\x84ume", 30) + "   A, B   "), std::string::npos);
    size_t zeile = s.find("\n " + Breit("Wohn-, B\x81ror\x84ume", 30));
    ASSERT_NE(zeile, std::string::npos);
    // The last five characters before the row's line end are its psi2E value.
    EXPECT_EQ(s.substr(s.find('\n', zeile + 1) - 5, 5), " 0.30");
}

TEST_F(Ec0OliTest, BridgesPartAndRailwayFactor)
{
    // As in the page tests, "01" leaves only the bridges part shown, and ShowPart(0, 0) confirms
    // the buildings part is hidden.
    Programm("01 0 0");
    ASSERT_EQ(ShowPart(0, 0), 0);
    NAD_EC0_PARAMS *p = Inquire_ActivNadEC0Params();
    // These three a factors must appear in the railway note at the end.
    p->a_bahn[0] = 1.0;
    p->a_bahn[1] = 0.9;
    p->a_bahn[2] = 0.75;
    std::string s = Liste(Write_NAD_EC0_Params_to_Oli);

    /* Only bridges: after the layout calls the block of the annexes, then the title. */
    EXPECT_EQ(s.rfind(std::string("#OLI_FLAGS 0x380\n#OLI_RESERVE 6\n") + NATIONALE_ANHAENGE +
                          "#SHOWTABLE\n1 1 0\n Lastfaktoren (Br\x81" "ckenbau) des nationalen Anhangs\n"
                          " Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n",
                      0),
              0u)
        << s.substr(0, 300);
    EXPECT_EQ(s.find("Hochbau"), std::string::npos);
    // Bridge tables sit beside each other at a 9 cm margin, never at the 9.5 cm of the buildings
    // part.
    EXPECT_NE(s.find("#OLI_RESTOREYPOS 4\n#OLI_MARGINS 0x10001 9 0\n"), std::string::npos);
    EXPECT_EQ(s.find("#OLI_MARGINS 0x10001 9.5"), std::string::npos);
    // Bridge gamma tables have a 37-wide first column with column stops 38 and 44.
    EXPECT_NE(s.find("1 0 -1 -1 2\n 38 44\n " + Breit("Einwirkungsart", 37) + "  \xC0"), std::string::npos);

    /* Road and footbridge tables on the left, the railway table to the right. */
    EXPECT_NE(s.find("#OLI_YPOS 4 0\n#OLI_MARGINS 0x1 0 0\n#OLI_STOREYPOS 4\n#OLI_RESERVE 11\n"
                     "#SHOWTABLE\n0 1 0\n \xCEHKombinationsbeiwerte Stra\xE1" "enbr\x81" "cken\n"
                     "1 0 -1 -1 3\n 34 40 46\n " +
                     Breit("Einwirkung", 33) + "   \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr \n"),
              std::string::npos);
    /* A footbridge text carries four markup bytes: its field is 37 wide. */
    EXPECT_NE(s.find("\n " + Breit("Q\xCE\\" "fwk\xCEr", 37) + " "), std::string::npos);
    // The railway table goes to the right at margin 9, with reserve 12 and a 34-wide first column.
    EXPECT_NE(s.find("#OLI_RESTOREYPOS 4\n#OLI_MARGINS 0x10001 9 0\n#OLI_RESERVE 12\n#SHOWTABLE\n0 1 0\n"
                     " \xCEHKombinationsbeiwerte Eisenbahnbr\x81" "cken\n1 0 -1 -1 3\n 35 41 47\n " +
                     Breit("Einwirkung", 34) + "   \xB8"),
              std::string::npos);
    /* Rows 0, 1 and 8 print the letter a for psi1; 8 and 25 have a second line. */
    EXPECT_NE(s.find("\n " + Breit("LM 71", 34) + " "), std::string::npos);
    size_t lm71 = s.find("\n " + Breit("LM 71", 34) + " ");
    // lm71 + 37 skips the line end, the blank, the 34-wide field and a blank. After the 5
    // characters of psi0 comes the letter a in place of psi1.
    EXPECT_EQ(s.substr(lm71 + 37 + 5, 7), "   a   ");
    EXPECT_NE(s.find("\n " + Breit("Horizontaler Erddruck infolge", 34)), std::string::npos);
    EXPECT_NE(s.find("   a   ", s.find("Horizontaler Erddruck infolge")), std::string::npos);
    // These rows carry a second line, so the padded text is followed directly by a line end, with
    // no values.
    EXPECT_NE(s.find("\n " + Breit("\x9A" "berschreitung der Verkehrslasten", 34) + "\n"), std::string::npos);
    EXPECT_NE(s.find("\n " + Breit("Instandhaltung f\x81r Dienstgehwege", 34) + "\n"), std::string::npos);
    // This row's text is padded to 40 places.
    EXPECT_NE(s.find("\n " + Breit("F\xCE\\W\xCE/**   \xCEr", 40) + " "), std::string::npos);

    // The note repeats the three a factors set above, then resets the margins.
    EXPECT_NE(s.find("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCE" "Ha \xCEr 1.00 wenn nur 1 Gleis belastet wird\n"
                     "    0.90 wenn 2 Gleise gleichzeitg belastet werden\n"
                     "    0.75 wenn 3 oder mehrere Gleise gleichzeitig\n    belastet werden\n#END_OF_TEXT\n"
                     "#OLI_MARGINS 0x1 0 0\n#OLI_RESETMAXMARGIN\n"),
              std::string::npos);
    // The list ends with the reset of the maximum margin.
    EXPECT_EQ(s.substr(s.size() - 21), "\n#OLI_RESETMAXMARGIN\n");
}

TEST_F(Ec0OliTest, AllProgramsOmitsTheAnnexesBlock)
{
    // With application number 0 and ALL_PROGS 1, both parts are written and the annexes block is
    // left out. The second "#OLI_FLAGS" (searched from 1) starts the bridges part directly with
    // its title.
    Set_CurOb_Application_Number(0);
    Inquire_ActivNadEC0Params();
    ALL_PROGS = 1;
    std::string s = Liste(Write_NAD_EC0_Params_to_Oli);
    EXPECT_EQ(s.find("Nationale Anh"), std::string::npos);
    size_t bruecke = s.find("#OLI_FLAGS 0x380", 1);
    ASSERT_NE(bruecke, std::string::npos);
    const std::string anfang = "#OLI_FLAGS 0x380\n#OLI_RESERVE 6\n#SHOWTABLE\n1 1 0\n Lastfaktoren (Br";
    EXPECT_EQ(s.substr(bruecke, anfang.size()), anfang);

    /* With ALL_PROGS 0 only the bridges part carries it. */
    ALL_PROGS = 0;
    // With ALL_PROGS 0, the block sits after the buildings title and before the bridges title.
    s = Liste(Write_NAD_EC0_Params_to_Oli);
    size_t block = s.find(NATIONALE_ANHAENGE);
    EXPECT_GT(block, s.find("Lastfaktoren (Hochbau)"));
    EXPECT_LT(block, s.find("Lastfaktoren (Br\x81" "ckenbau)"));
}

TEST_F(Ec0OliTest, HiddenPartsWriteNothing)
{
    Programm("00 0 0");
    EXPECT_EQ(Liste(Write_NAD_EC0_Params_to_Oli), "");
    // Only called to show that a null argument returns.
    Write_NAD_EC0_Params_to_Oli(nullptr);
}

TEST_F(Ec0OliTest, UnprintedBridgeRowsDoNotMatter)
{
    // Only bridges are shown. Rows 11, 13 and 14 are not printed in any situation, so changing
    // them leaves the list byte for byte the same.
    Programm("01 0 0");
    std::string vorher = Liste(Write_NAD_EC0_Params_to_Oli);
    NAD_EC0_PARAMS *p = Inquire_ActivNadEC0Params();
    for (int sit = 0; sit < 4; sit++)
        for (int r : {11, 13, 14})
            p->gambr[sit][r][0] = p->gambr[sit][r][1] = 7.77;
    EXPECT_EQ(Liste(Write_NAD_EC0_Params_to_Oli), vorher);
    // Row 12 is printed, so its new value shows up.
    p->gambr[0][12][0] = 7.77; /* Temperatur is printed */
    EXPECT_NE(Liste(Write_NAD_EC0_Params_to_Oli).find("Temperatur"), std::string::npos);
    EXPECT_NE(Liste(Write_NAD_EC0_Params_to_Oli).find(" 7.77"), std::string::npos);
}

/* ---- Sibling-module counts and sections ------------------------------ */

TEST_F(Ec0OliTest, CountsSumTheModuleAnswers)
{
    // With the default answer, each count is the number of types the module asks. For example, EC5
    // asks the four types 221, 222, 224 and 225 and returns 4.
    EXPECT_EQ(Inquire_Number_of_EC0_Nachweise_pelmo(), 4);
    EXPECT_EQ(Inquire_Number_of_EC2_Nachweise_pelmo(), 16);
    EXPECT_EQ(Inquire_Number_of_EC3_Nachweise_pelmo(), 3);
    EXPECT_EQ(Inquire_Number_of_EC5_Nachweise_pelmo(), 4);
    EXPECT_EQ(Inquire_Number_of_EC6_Nachweise_pelmo(), 0);

    NadNachweiseReset();
    Inquire_Number_of_EC5_Nachweise_pelmo();
    EXPECT_EQ(NAD_NACHWEISE.gefragt, (std::vector<int>{221, 222, 224, 225}));
    // With a default answer of 0, only the set answers count: 2 for type 43 plus 3 for type 99
    // gives 5 for EC2.
    NAD_NACHWEISE.vorgabe = 0;
    NAD_NACHWEISE.antwort[43] = 2;
    NAD_NACHWEISE.antwort[99] = 3;
    EXPECT_EQ(Inquire_Number_of_EC2_Nachweise_pelmo(), 5);
}

TEST_F(Ec0OliTest, LoadFactorSectionFollowsTheCounts)
{
    /* Every answer 1: the load factors. */
    std::string alle = Liste(Write_Pelmo_NAD_LFacs_to_Oli);
    // With every answer 1, the section is exactly the load-factor report.
    EXPECT_EQ(alle.rfind(TITEL_HOCHBAU, 0), 0u);
    EXPECT_EQ(alle, Liste(Write_NAD_EC0_Params_to_Oli));

    /* Every answer 0: an empty file; the EN 1990 types are never asked. */
    NAD_NACHWEISE.vorgabe = 0;
    // gefragt is cleared to record which types the section asks when every answer is 0. None of
    // them may be 900 or above.
    NAD_NACHWEISE.gefragt.clear();
    EXPECT_EQ(Liste(Write_Pelmo_NAD_LFacs_to_Oli), "");
    for (int t : NAD_NACHWEISE.gefragt)
        EXPECT_LT(t, 900) << "type " << t;

    /* Only type 212: the load factors. */
    NAD_NACHWEISE.antwort[212] = 1;
    // A single EC3 type answering 1 is enough for the section to print the full report again.
    EXPECT_EQ(Inquire_Number_of_EC3_Nachweise_pelmo(), 1);
    EXPECT_EQ(Liste(Write_Pelmo_NAD_LFacs_to_Oli), alle);
}

} // namespace
