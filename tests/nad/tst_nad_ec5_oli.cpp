/* tst_nad_ec5_oli.cpp -- the EN 1995 section flags and the EN 1995 report,
** read back from the print list as code page 850 bytes. */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "nad_aktiv.h"
#include "nad_bericht.h"
#include "nad_ec5.h"
#include "nad_ec5_teile.h"
#include "nad_filter.h"
#include "nad_oli_test.h"
#include "rivivizave.h"

namespace {

// The nine part flags in position order. Flags() prints them as digits in this order, matching the
// digits of a row string.
int *const FLAGS[NAD_EC5_TEILE] = {
    &EC5_Part00_Stabwerksprogramm,     &EC5_Part01_Materialsicherheit,    &EC5_Part02_Modifikationsbeiwerte,
    &EC5_Part03_Verformungsbeiwerte,   &EC5_Part04_Verformungsgrenzwerte, &EC5_Part05_Rissfaktor,
    &EC5_Part06_Gebrauchstauglichkeit3, &EC5_Part07_Detailnachweise,      &EC5_Part08_TorsionShape,
};

/* The flags as a string of digits, position 0 first. */
std::string Flags()
{
    std::string s;
    // Each flag is expected to be 0 or 1, so each adds exactly one digit.
    for (int *f : FLAGS)
        s += std::to_string(*f);
    return s;
}

// KCR and GM are the crack-factor and material-factor symbols with their index markup, as the
// report writes them.
const std::string KCR = "k\xCE\\" "cr\xCEr";
const std::string GM = "\xC0\xCE\\M\xCEr";

// Heading of the crack-factor table, used both when it stands in its own place and when it follows
// the chapter table.
const std::string RISS_KOPF = "#SHOWTABLE\n0 1 2\n Rissfaktor\n Rissfaktor " + KCR +
                              " zur Festlegung der effektiven Querschnittsbreite\n"
                              " bei der Ermittlung der Schubspannungen aus Querkraft\n0 0 -1 -1 0\n";
// The four fixed crack-factor lines that replace the stored kcr_vh_bsh and kcr_andere. The tests
// below expect them whenever the block has nation 1.
const std::string KCR_DEUTSCH = " " + KCR + " = 2.0/fv,k   f\x81r Nadelholz\n " + KCR + " = 0.67       f\x81r Laubholz\n " +
                                KCR + " = 2.5/fv,k   f\x81r Brettschichtholz\n " + KCR + " = 1.0        sonst\n";

// Each test starts with the active EN 1995 block at its defaults, plus distinct kmod values and
// deflection limits.
class Ec5OliTest : public NadOliTest {
protected:
    void SetUp() override
    {
        NadOliTest::SetUp();
        p_ = Inquire_ActivNadEC5Params();
        ASSERT_NE(p_, nullptr);
        Set_Default_NAD_EC5_Params(p_);
        // kmod[r][c] = 0.5 + 0.1 r + 0.01 c gives each cell its own value. For example, kmod[1][2]
        // is 0.62 and prints in the "lange" row under class 3, so a transposed table fails.
        for (int r = 0; r < 5; r++)
            for (int c = 0; c < 3; c++)
                p_->kmod[r][c] = 0.5 + 0.1 * r + 0.01 * c;
        // w_grenz[r][0] is the normal limit and [r][1] the cantilever, for the rows inst, fin and
        // net,fin: l/300 l/150, l/200 l/100, l/250 l/125.
        p_->w_grenz[0][0] = 300;
        p_->w_grenz[0][1] = 150;
        p_->w_grenz[1][0] = 200;
        p_->w_grenz[1][1] = 100;
        p_->w_grenz[2][0] = 250;
        p_->w_grenz[2][1] = 125;
    }

    // Renders the active block through Write_NAD_EC5_Params_to_Oli.
    std::string Bericht() { return Liste(Write_NAD_EC5_Params_to_Oli); }

    /* A fresh start: program 7 with the EN 1995 row string, the active
    ** block at its defaults with the nation flag. */
    void Neu(const std::string &zeile, int nation = 0)
    {
        // The reset puts every part flag back to shown before the new row string applies.
        NAD_Reset_State();
        // The digits follow five "0" fields; that is where the EC5 part positions are read from in
        // these tests.
        Programm("0 0 0 0 0 " + zeile);
        // p_ is fetched again after the reset and set to defaults, so edits made earlier in the
        // test do not carry over.
        p_ = Inquire_ActivNadEC5Params();
        ASSERT_NE(p_, nullptr);
        Set_Default_NAD_EC5_Params(p_);
        p_->nation = nation;
    }

    static size_t Anzahl(const std::string &s, const std::string &teil)
    {
        // The search resumes one byte after each hit, so overlapping matches count: "aa" occurs
        // twice in "aaa".
        size_t n = 0;
        for (size_t i = s.find(teil); i != std::string::npos; i = s.find(teil, i + 1))
            n++;
        return n;
    }

    NAD_EC5_PARAMS *p_ = nullptr;
};

/* ---- Section flags ---------------------------------------------------- */

TEST_F(Ec5OliTest, SectionFlagsOfProgramsWithoutRowStrings)
{
    // 220 lacks torsion (position 8) and 242 lacks position 7. 73 and 76 set only position 7. 77,
    // 0 and 58 show every part, unlike EC3, where 0 and 58 set nothing.
    const std::pair<int, const char *> faelle[] = {
        {220, "111111100"}, {242, "111111101"}, {73, "000000010"}, {76, "000000010"},
        {77, "111111111"},  {0, "111111111"},   {58, "111111111"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE("program " + std::to_string(f.first));
        ProgrammOhneZeilen(f.first);
        Set_Parts_EC5();
        EXPECT_EQ(Flags(), f.second);
        // ALL_PROGS forces all nine flags on for each program.
        ALL_PROGS = 1;
        Set_Parts_EC5();
        EXPECT_EQ(Flags(), "111111111");
    }
}

TEST_F(Ec5OliTest, SectionFlagsFromRowStrings)
{
    // Before any Set_Parts_EC5 call every flag is 1.
    EXPECT_EQ(Flags(), "111111111") << "the flags start shown";
    // A three-digit string: the missing trailing digits leave their parts off, giving "101000000".
    Programm("0 0 0 0 0 101");
    ALL_PROGS = 1; /* not consulted on this path */
    Set_Parts_EC5();
    EXPECT_EQ(Flags(), "101000000");
    NAD_Reset_State();
    // Unlike the EC3 reset, which clears the flags, the EC5 reset shows every part again.
    EXPECT_EQ(Flags(), "111111111");
}

/* ---- Report ------------------------------------------------------------ */

TEST_F(Ec5OliTest, BarProgramGermanTwoColumns)
{
    // Program 242 sets position 0, which gives the two-column layout. The material factors come
    // first; the y position is then restored with margin 11 for the kmod, creep and deflection
    // tables.
    ProgrammOhneZeilen(242);
    p_->nation = 1;
    // kcr_mode 2 selects the fixed crack-factor lines and nettow_mode 2 the quasi-permanent
    // wording of the net deflection. kipp_faktor prints as 1.10.
    p_->kcr_mode = 2;
    p_->nettow_mode = 2;
    p_->kipp_faktor = 1.1;
    const std::string soll =
        "#OLI_FLAGS 0x380\n#OLI_MARGINS 0x1 0 0\n#OLI_RESERVE 6\n"
        "#SHOWTABLE\n1 3 0\n Ausgew\x84hlte Nachweisparameter des nationalen Anhangs\n Deutschland\n \n"
        " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n#OLI_YPOS 1 -0.5\n#OLI_STOREYPOS 4\n"
        "#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n"
        " Bemessungssituation         Holzart            Wert\n"
        " st\x84ndig und vor\x81" "bergehend   Vollholz           1.30\n"
        "                             Brettschichtholz   1.25\n"
        " au\xE1" "ergew\x94hnlich             alle Arten         1.00\n"
        " Brandschutz                 alle Arten         1.00\n#END_OF_TEXT\n"
        "#OLI_RESTOREYPOS 4\n#OLI_MARGINS 0x1 11 0\n"
        "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n"
        " KLED        1     2     3\n"
        " st\x84ndig    0.50  0.51  0.52\n"
        " lange      0.60  0.61  0.62\n"
        " mittel     0.70  0.71  0.72\n"
        " kurz       0.80  0.81  0.82\n"
        " sehr kurz  0.90  0.91  0.92\n#END_OF_TEXT\n"
        "#SHOWTABLE\n0 1 0\n Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n"
        " KLED        1     2     3\n"
        " k\xCE\\" "def\xCEr =     0.60  0.80  2.00\n#END_OF_TEXT\n"
        "#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n gem\x84\xE1 DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"
        "1 0 -1 -1 1\n 10\n Nachweis     normal    Kragarm\n"
        " w\xCE\\inst\xCEr         l/300    l/150\n"
        " w\xCE\\" "fin\xCEr          l/200    l/100\n"
        " w\xCE\\net,fin\xCEr      l/250    l/125\n#END_OF_TEXT\n"
        "#OLI_MARGINS 0x1 0 0\n#OLI_YPOS 1 -6.2\n" +
        RISS_KOPF + KCR_DEUTSCH + "#END_OF_TEXT\n" +
        "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
        " k\xCE\\shape\xCEr = 1 + 0.15 h/b, jedoch maximal 2.00\n0 0 0 0 0\n"
        "#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n"
        " w\xCE\\net,fin\xCEr = w\xCE\\inst\xCEr + w\xCE\\" "creep\xCEr - w\xCE\\" "c\xCEr   mit w\xCE\\inst\xCEr aus\n"
        " quasist\x84ndiger Kombination\n gem\x84\xE1 NAD Deutschland \x8Enderung A1, (NA.A1)\n0 0 0 0 0\n"
        "#SHOWTABLE\n0 2 0\n Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur f\x81r "
        "Brettschichtholz):\n Faktor gem\x84\xE1 NCI Zu 6.3.3(2) = 1.10\n0 0 0 0 0\n";
    // Compared whole, so the order of the tables and the layout commands between them are fixed as
    // well.
    EXPECT_TRUE(GleicherText(Bericht(), soll));

    /* Program 220 leaves out the torsion table; the net deflection of the
    ** characteristic combination. */
    ProgrammOhneZeilen(220);
    // nettow_mode 1 switches the net-deflection note to the characteristic combination with its
    // EC5 reference.
    p_->nettow_mode = 1;
    std::string s = Bericht();
    // Position 8 is off for program 220, so no torsion table appears.
    EXPECT_EQ(s.find("Torsion"), std::string::npos);
    EXPECT_NE(s.find(" charakteristischer Kombination\n gem\x84\xE1 EC5 (7.2) (2.2)...(2.5)\n0 0 0 0 0\n"),
              std::string::npos);
}

TEST_F(Ec5OliTest, WithoutBarProgramsOneColumn)
{
    // Position 0 is off: every other part is shown, but in one column.
    Programm("0 0 0 0 0 011111111");
    std::string s = Bericht();
    // The title table still opens the report.
    EXPECT_NE(s.find("#SHOWTABLE\n1 3 0\n"), std::string::npos);
    for (const char *fehlt : {"#OLI_STOREYPOS", "#OLI_RESTOREYPOS", "#OLI_MARGINS 0x1 11 0", "#OLI_YPOS 1 -6.2",
                              "Kippschlankheit"}) {
        SCOPED_TRACE(fehlt);
        EXPECT_EQ(s.find(fehlt), std::string::npos);
    }
    /* Only the torsion table: no title. */
    Neu("000000001");
    EXPECT_EQ(Bericht(), "#OLI_FLAGS 0x380\n#OLI_MARGINS 0x1 0 0\n#OLI_RESERVE 6\n"
                         "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
                         " k\xCE\\shape\xCEr = 1 + 0.15 h/b, jedoch maximal 2.00\n0 0 0 0 0\n");
}

TEST_F(Ec5OliTest, ChapterTableOfTheEnSet)
{
    // Position 7 alone gives the chapter table. With nation 0 it lists the EN factors, and the
    // crack-factor table with the stored values follows it.
    Programm("0 0 0 0 0 000000010");
    const std::string kapitel =
        "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
        " 2.3.1.2(2)P  Tabelle NA.1 nicht anwenden   Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n"
        "\n"
        " 2.4.1                                      Teilsicherheitsbeiwerte\n"
        " Tab. 2.3     " + GM + " = 1.30                     Vollholz\n"
        "              " + GM + " = 1.25                     Brettschichtholz\n"
        "              " + GM + " = 1.20                     LVL, Sperrholz, OSB\n"
        "              " + GM + " = 1.30                     Spanplatten\n"
        "              " + GM + " = 1.30                     Harte Faserplatten\n"
        "              " + GM + " = 1.30                     Mittelharte Faserplatten\n"
        "              " + GM + " = 1.30                     MDF-Faserplatten\n"
        "              " + GM + " = 1.30                     Weiche Faserplatten\n"
        "              " + GM + " = 1.30                     Verbindungen\n"
        "              " + GM + " = 1.25                     Nagelplatten\n"
        "\n\n#END_OF_TEXT\n" +
        RISS_KOPF + " " + KCR + " = 0.67   f\x81r Voll- und Brettschichtholz\n " + KCR +
        " = 1.00   sonst                         \n#END_OF_TEXT\n"
        "\n#END_OF_TEXT\n";
    std::string s = Bericht();
    // Everything before the chapter table is skipped; from there on the text must match to the
    // end.
    size_t a = s.find("#SHOWTABLE\n0 0 0\n");
    ASSERT_NE(a, std::string::npos);
    EXPECT_TRUE(GleicherText(s.substr(a), kapitel));

    // tab_na1 1 turns the first row to "anwenden".
    p_->tab_na1 = 1;
    EXPECT_NE(Bericht().find(" 2.3.1.2(2)P  Tabelle NA.1 anwenden         Zuordnung"), std::string::npos);
}

TEST_F(Ec5OliTest, ChapterTableOfAGermanBlock)
{
    Programm("0 0 0 0 0 000000010");
    // Nation 1 adds rows for steel in connections and plasterboard, plus the NA rows at the end.
    // The other fields set here choose each row's wording.
    p_->nation = 1;
    p_->gamma_m_stahl = 1.31;
    p_->gamma_m_gips = 1.32;
    p_->tab_na4 = 1;
    p_->na11 = 1;
    p_->bdk_na = 1;
    p_->vm_na = 0; /* independent of bdk_na */
    p_->na21 = 1;
    p_->na7 = 1;
    const std::string ende =
        "              " + GM + " = 1.25                     Nagelplatten\n"
        "              " + GM + " = 1.31                     Stahl in Verbindungen\n"
        "              " + GM + " = 1.32                     Gipskarton, etc.\n"
        "\n"
        " 3.1.3        Tabelle NA.4 anwenden         Modifikationsbeiwerte\n\n"
        " 8.3.2        Tabelle NA.15 nicht anwenden  f\xCE\\" "ax\xCEr, f\xCE\\head\xCEr f\x81r profilierte N\x84gel\n\n"
        " 8.3.1.2      NA.11 anwenden                Einschlagtiefen > 4 d\n\n"
        " 8.5.3 (2)    keine Gewindestangen          Gewindestangen zulassen\n\n"
        " 6.3.3 (7)    Biegedrillknicken nach NAD    Biegedrillknicknachweis\n\n"
        " 8.2.4 (1)    Verfahren nach EC 5           Verbindungsmittel\n\n"
        " 9.2.4.2      Keine Abminderung der Tragf.\n (NA.20)  \n"
        " 9.2.4.2      Erh\x94hung der char. Tragf.     bei Schwellenpressung um 20%\n (NA.21)  \n"
        " 6.1          keine Abm. der Zugfestigkeit      bei sym. ausgef\x81hrten Zugverbindungen.\n (NA.8.1.6)  \n"
        " 8.6          Bohrlochdurchmesser bei       Stahlteilen um 1mm erh\x94hen\n (NA.7)  \n"
        "\n#END_OF_TEXT\n" +
        RISS_KOPF + KCR_DEUTSCH + "#END_OF_TEXT\n\n\n#END_OF_TEXT\n";
    std::string s = Bericht();
    // The match starts at the last factor row both blocks share, so the German additions and
    // everything after them are checked to the end.
    size_t a = s.find("              " + GM + " = 1.25                     Nagelplatten\n");
    ASSERT_NE(a, std::string::npos);
    EXPECT_TRUE(GleicherText(s.substr(a), ende));

    // Flipping the two fields swaps both wordings, each row following its own field.
    p_->vm_na = 1;
    p_->bdk_na = 0;
    s = Bericht();
    EXPECT_NE(s.find(" 6.3.3 (7)    Biegedrillknicken nach EC 5   Biegedrillknicknachweis\n"), std::string::npos);
    EXPECT_NE(s.find(" 8.2.4 (1)    vereinfachtes Verf. nach NAD  Verbindungsmittel\n"), std::string::npos);
}

TEST_F(Ec5OliTest, CrackFactorTableWrittenOnce)
{
    for (int nation : {0, 1}) {
        SCOPED_TRACE("nation " + std::to_string(nation));
        /* Positions 5 and 7: in its own place, before the chapter table. */
        Neu("000001010", nation);
        std::string s = Bericht();
        EXPECT_EQ(Anzahl(s, " Rissfaktor\n"), 1u);
        EXPECT_LT(s.find(RISS_KOPF), s.find("#SHOWTABLE\n0 0 0\n"));
        /* Without position 5: after the chapter table. */
        Neu("000000010", nation);
        s = Bericht();
        EXPECT_EQ(Anzahl(s, " Rissfaktor\n"), 1u);
        EXPECT_GT(s.find(RISS_KOPF), s.find("#SHOWTABLE\n0 0 0\n"));
    }
}

TEST_F(Ec5OliTest, StoredCrackFactorsArePrinted)
{
    /* The defaults print as the fixed values always did. */
    Programm("0 0 0 0 0 000001000");
    // The defaults print 0.67 and 1.00 from kcr_vh_bsh and kcr_andere. In this place each line has
    // no leading blank.
    EXPECT_EQ(Bericht(), "#OLI_FLAGS 0x380\n#OLI_MARGINS 0x1 0 0\n#OLI_RESERVE 6\n"
                         "#SHOWTABLE\n1 3 0\n Ausgew\x84hlte Nachweisparameter des nationalen Anhangs\n Deutschland\n \n"
                         " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n#OLI_YPOS 1 -0.5\n" +
                             RISS_KOPF + KCR + " = 0.67   f\x81r Voll- und Brettschichtholz\n" + KCR +
                             " = 1.00   sonst                         \n#END_OF_TEXT\n");
    /* An edited value shows, in its own place ... */
    p_->kcr_vh_bsh = 0.5;
    // kcr_andere 0.9 prints as 0.90 in the "sonst" line.
    p_->kcr_andere = 0.9;
    std::string s = Bericht();
    EXPECT_NE(s.find(KCR + " = 0.50   f\x81r Voll- und Brettschichtholz\n" + KCR + " = 0.90   sonst"),
              std::string::npos);
    /* ... and after the chapter table. */
    Neu("000000010");
    // After the chapter table the lines carry a leading blank, and the unedited kcr_andere still
    // prints its default 1.00.
    p_->kcr_vh_bsh = 0.5;
    s = Bericht();
    EXPECT_NE(s.find(RISS_KOPF + " " + KCR + " = 0.50   f\x81r Voll- und Brettschichtholz\n " + KCR + " = 1.00   sonst"),
              std::string::npos);
    /* The German rule keeps its fixed lines. */
    p_->kcr_mode = 2;
    // kcr_mode 2 drops the stored values, so 0.50 disappears.
    EXPECT_EQ(Bericht().find("0.50"), std::string::npos);
}

TEST_F(Ec5OliTest, NullStreamWritesNothing)
{
    // A null stream is ignored.
    Write_NAD_EC5_Params_to_Oli(nullptr);
    NAD_NACHWEISE.vorgabe = 0;
    // With only answer 222 set, the combined writer gives the EC5 report byte for byte.
    NAD_NACHWEISE.antwort[222] = 1;
    EXPECT_EQ(Liste(Write_Pelmo_NAD_Params_to_Oli), Bericht());
}

} // namespace
