/* tst_stbmat_oli.cpp -- the material sections of the print list, written into
** a print-list file and read back as code page 850: the blocks of one grade,
** the two-column block, the summary, the record of a member in its modes and
** the table of the material partial factors. */
#include "nad_fixture.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "oli_layout.h"
#include "projekt.h"
#include "stbmat.h"
#include "stbmat_oli.h"
#include "temp_ordner.h"
#include "text_vergleich.h"

namespace {

/* The print list's markup and the host's signs, as bytes. */
#define M "\xCE"
#define B M "b"
#define R M "r"
#define U M "_"
#define SUB(x) M "\\" x M "r"
#define SUP(x) M "/" x M "r"
#define ALPHA "\xBA"
#define EPS "\xBE"
#define GAM "\xC0"
#define RHO "\xCB"
#define PROMILLE "\x89"
#define MNM2 "MN/m" SUP("2")
#define KGM3 "kg/m" SUP("3")

#define ENDE "0 0 -1 -1\n#END_OF_TEXT\n"
#define HOCH "#OLI_YPOS 1 -0.8\n"

/* A concrete block with alpha 0.85, eps c2 -2.0 and c2u -3.5 per mille,
** n 2 and the density 2200. */
#define BETON(name, fck, ecm)                                                                \
    "#SHOWTABLE\n0 1 7\n"                                                                    \
    " Betonfestigkeitsklasse " B name "\n"                                                   \
    "  charakteristische Zylinderdruckfestigkeit f" SUB("ck") " = " fck " " MNM2 "\n"         \
    "  Abminderungswert zur Ber\x81" "cksichtigung der Langzeitwirkung " ALPHA " = 0.850\n"   \
    "  Dehnung bei Erreichen der Festigkeitsgrenze " EPS SUB("c2") " = -2.00 " PROMILLE "\n" \
    "  maximale Dehnung " EPS SUB("c2u") " = -3.50 " PROMILLE "\n"                           \
    "  Exponent in Gl.65 (Parabelabschn. des Parabel-Rechteck Diagr.) n = 2.00\n"            \
    "  Dichte " RHO SUB("c") " = 2200 " KGM3 "\n"                                             \
    "  mittlerer Elastizit\x84tsmodul E" SUB("cm") " = " ecm " " MNM2 "\n" ENDE HOCH

/* C25/30: fck 25, E_cm = 0.875 * 9500 * 33^(1/3) = 26 662.6 MN/m2. */
const char BETON_C25[] = BETON("C25/30", "25.0", "26662.6");

/* B500A: fyk 500, ftk 1.05 * 500 = 525, eps uk 25 per mille, Es 200 000. */
#define STAHL(art, name, fyk, ftk, eps, es)                                          \
    "#SHOWTABLE\n0 1 4\n"                                                            \
    " Betonstahlsorte " art B name "\n"                                              \
    "  charakteristischer Wert der Streckgrenze f" SUB("yk") " = " fyk " " MNM2 "\n" \
    "  charakteristischer Wert der Zugfestigkeit f" SUB("tk") " = " ftk " " MNM2 "\n" \
    "  rechnerische Bruchdehnung " EPS SUB("su") " = " eps " " PROMILLE "\n"         \
    "  Elastizit\x84tsmodul E" SUB("s") " = " es " " MNM2 "\n" ENDE HOCH

class StbmatOli : public NadTest {
protected:
    TempOrdner tmp_;
    std::string pfad_;
    FILE *oli = nullptr;

    void SetUp() override
    {
        NadTest::SetUp();
        ZAMInitStdioFct(); /* the print list's text writer needs the host's stdio table */
        pfad_ = tmp_.datei("material.oli");
        oli = fopen(pfad_.c_str(), "w");
        ASSERT_NE(oli, nullptr);
    }
    void TearDown() override
    {
        if (oli)
            fclose(oli);
        NadTest::TearDown();
    }
    /* Closes the print list and returns its bytes (code page 850). */
    std::string Liste()
    {
        fclose(oli);
        oli = nullptr;
        return DateiLesen(pfad_);
    }
};

TEST_F(StbmatOli, BetonUndStahlblock)
{
    BetonDIN1045_1 c25;
    InitBetonDIN1045_1(&c25, 3, 0, 0);
    StahlDIN1045_1 b500a;
    Init_EC2_Stahl(&b500a, 0);
    OLiProtokollBetonNeu(oli, c25);
    OLiProtokollStahlNeu(oli, b500a, 0);
    OLiProtokollStahlNeu(oli, b500a, 1);
    OLiProtokollStahlNeu(oli, b500a, 2);
    EXPECT_TRUE(GleicherText(
        Liste(), std::string(BETON_C25) + STAHL("", "B500A", "500.0", "525.0", "25.00", "200000.0") +
                     STAHL("(Biegebewehrung) ", "B500A", "500.0", "525.0", "25.00", "200000.0") +
                     STAHL("(Schubbewehrung) ", "B500A", "500.0", "525.0", "25.00", "200000.0")));
}

/* The concrete in the left column, the steel from 9 cm beside it, then the
** factors; the 9 cm margin stays for the caller to reset. */
TEST_F(StbmatOli, ZweiSpalten)
{
    BetonDIN1045_1 c25;
    InitBetonDIN1045_1(&c25, 3, 0, 0);
    StahlDIN1045_1 b500a;
    Init_EC2_Stahl(&b500a, 0);
    OLiProtokollMatNeu(oli, c25, b500a, 1.5, 1.15);
    EXPECT_TRUE(GleicherText(Liste(), std::string("#OLI_STOREYPOS 0\n#OLI_MARGINS 0x1 0 0\n") + BETON_C25 +
                                          "#OLI_RESTOREYPOS 0\n#OLI_MARGINS 0x1 9 0\n" +
                                          STAHL("", "B500A", "500.0", "525.0", "25.00", "200000.0") +
                                          "#SHOWTABLE\n0 1 0\n"
                                          " Materialsicherheitsbeiwerte " GAM SUB("c") " = 1.50, " GAM SUB("s")
                                          " = 1.15\n" ENDE));
    EXPECT_EQ(OLIYPOS[0], 0); /* the stored position was given back */
}

TEST_F(StbmatOli, Kurzfassung)
{
    BetonDIN1045_1 lc;
    InitBetonDIN1045_1(&lc, 3, 1, 1600);
    StahlDIN1045_1 s;
    InitStahlDIN1045_1(&s, 1);
    OLiProtokollMatNeuShort(oli, lc, s, 1.5, 1.15);
    BetonDIN1045_1 c25;
    InitBetonDIN1045_1(&c25, 3, 0, 0);
    OLiProtokollMatNeuShort(oli, c25, s, 1.3, 1.0);
    EXPECT_TRUE(GleicherText(Liste(), "#SHOWTABLE\n0 3 0\n"
                                      " Betonfestigkeitsklasse " B "LC25/28" R " mit " RHO SUB("c") " = 1600 " KGM3 "\n"
                                      " Betonstahlsorte " B "BSt 500 (B)\n"
                                      " Materialsicherheitsbeiwerte " GAM SUB("c") " = 1.50, " GAM SUB("s")
                                      " = 1.15\n" ENDE
                                      "#SHOWTABLE\n0 3 0\n"
                                      " Betonfestigkeitsklasse " B "C25/30" R "\n"
                                      " Betonstahlsorte " B "BSt 500 (B)\n"
                                      " Materialsicherheitsbeiwerte " GAM SUB("c") " = 1.30, " GAM SUB("s")
                                      " = 1.00\n" ENDE));
}

/* ---- The record of a member ------------------------------------------------ */

TEST_F(StbmatOli, NeueNormsortenNurNamen)
{
    STBMAT m;
    InitSTBMAT(&m, 1); /* C25/30 (8), both steels 3 */
    OliProtokollSTBMAT(oli, m, 1, "Baustoffe");
    InitBetonDIN1045_1(&m.beton_neu, 3, 1, 1600);
    OliProtokollSTBMAT(oli, m, 1, "");
    /* Equal indices, but the shear steel's fyk differs: both steels. */
    InitBetonDIN1045_1(&m.beton_neu, 3, 0, 0);
    m.stahl_schub_neu.fyk = 450000;
    strcpy(m.stahl_schub_neu.name, "BSt 450");
    OliProtokollSTBMAT(oli, m, 1, nullptr);
    EXPECT_TRUE(GleicherText(Liste(), "#SHOWTABLE\n0 1 0\n " U "Baustoffe:\n" ENDE HOCH
                                      "#SHOWTABLE\n0 2 0\n"
                                      " Betonfestigkeitsklasse " B "C25/30" R "\n"
                                      " Betonstahlsorte " B "BSt 500 (A)\n" ENDE
                                      "#SHOWTABLE\n0 2 0\n"
                                      " Betonfestigkeitsklasse " B "LC25/28" R " mit " RHO SUB("c") " = 1600 " KGM3 "\n"
                                      " Betonstahlsorte " B "BSt 500 (A)\n" ENDE
                                      "#SHOWTABLE\n0 3 0\n"
                                      " Betonfestigkeitsklasse " B "C25/30" R "\n"
                                      " Betonstahlsorte (Biegebewehrung) " B "BSt 500 (A)\n"
                                      " Betonstahlsorte (Schubbewehrung) " B "BSt 450\n" ENDE));
}

/* An old grade needs its design values: the full concrete block of the
** converted B25 (fck 0.78125 * 25 = 19.53, E 30 000) and one steel block. */
TEST_F(StbmatOli, AlteSorteVolleBloecke)
{
    STBMAT m;
    InitSTBMAT(&m, 1);
    m.beton = 1;
    InitOldBetonDIN1045_1(&m.beton_neu, 1);
    OliProtokollSTBMAT(oli, m, 1, nullptr);
    EXPECT_TRUE(GleicherText(
        Liste(),
        BETON("B25 (nicht mehr genormt!)", "19.5", "30000.0")
        STAHL("", "BSt 500 (A)", "500.0", "525.0", "25.00", "200000.0")));
}

/* A freely defined shear steel (5) differs from the bending steel by its
** index: both steel blocks with their kinds. */
TEST_F(StbmatOli, FreierSchubstahl)
{
    STBMAT m;
    InitSTBMAT(&m, 1);
    m.stahl_schub = 5;
    strcpy(m.stahl_schub_neu.name, "S 420");
    m.stahl_schub_neu.fyk = 420000;
    m.stahl_schub_neu.ftk = 441000;
    m.stahl_schub_neu.eps_uk = 0.05;
    OliProtokollSTBMAT(oli, m, 1, nullptr);
    EXPECT_TRUE(GleicherText(Liste(), std::string(BETON_C25) +
                                          STAHL("(Biegebewehrung) ", "BSt 500 (A)", "500.0", "525.0", "25.00",
                                                "200000.0") +
                                          STAHL("(Schubbewehrung) ", "S 420", "420.0", "441.0", "50.00",
                                                "200000.0")));
}

/* Mode 0: the old names; the steels differ by index only. */
TEST_F(StbmatOli, Modus0)
{
    STBMAT m;
    InitSTBMAT(&m, 0);
    m.stahl_schub_neu.fyk = 1; /* not compared in mode 0 */
    OliProtokollSTBMAT(oli, m, 0, nullptr);
    m.stahl_schub = 1;
    InitStahlDIN1045(&m.stahl_schub_alt, 1);
    OliProtokollSTBMAT(oli, m, 0, nullptr);
    EXPECT_TRUE(GleicherText(Liste(), "#SHOWTABLE\n0 2 0\n"
                                      " Betonfestigkeitsklasse " B "B25" R "\n"
                                      " Betonstahlsorte " B "BSt 500 S\n" ENDE
                                      "#SHOWTABLE\n0 3 0\n"
                                      " Betonfestigkeitsklasse " B "B25" R "\n"
                                      " Betonstahlsorte (Biegebewehrung) " B "BSt 500 S\n"
                                      " Betonstahlsorte (Schubbewehrung) " B "BSt 420 S\n" ENDE));
}

TEST_F(StbmatOli, OhneStromNichts)
{
    STBMAT m;
    InitSTBMAT(&m, 1);
    OliProtokollSTBMAT(nullptr, m, 1, "Titel");
    OLiProtokollMatNeu(nullptr, m.beton_neu, m.stahl_biege_neu, 1.5, 1.15);
    STB_GAMMA_M g;
    Init_STB_GAMMA_M(1, 0, &g);
    Oli_STB_GAMMA_M(nullptr, 1, &g, 1, 0, nullptr);
    EXPECT_EQ(Liste(), "");
    EXPECT_EQ(OLIYPOS[0], 0);
}

/* ---- Table of the material partial factors ------------------------------ */

/* The rows of the table block: the lines between the column line and
** "#END_OF_TEXT". */
std::vector<std::string> tabellenZeilen(const std::string &liste)
{
    std::vector<std::string> z = TextZeilen(liste), rows;
    size_t i = 0;
    while (i < z.size() && z[i] != "#SHOWTABLE")
        i++;
    for (i += 5; i < z.size() && z[i] != "#END_OF_TEXT"; i++)
        rows.push_back(z[i]);
    return rows;
}

/* Reference mode 1 with the DIN 1045-1 factors in the record: five rows,
** nothing bold. */
TEST_F(StbmatOli, FaktorentabelleReferenzsatz)
{
    STB_GAMMA_M g;
    Init_STB_GAMMA_M(1, 0, &g);
    Oli_STB_GAMMA_M(oli, 1, &g, 1, 0, nullptr);
    std::string t = Liste();
    EXPECT_NE(t.find("#OLI_BOOKMARK 16 \xAE" M "@1. Materialsicherheitsbeiwerte\xAF\n"), std::string::npos);
    EXPECT_NE(t.find("\n " M "@1." M "tMaterialsicherheitsbeiwerte\n"), std::string::npos) << Cp850Utf8(t);
    EXPECT_NE(t.find(" " R "      Bemessungssit.       " R "   " GAM SUB("c") "  " R "   " GAM SUB("s") "  \n"),
              std::string::npos)
        << Cp850Utf8(t);
    std::vector<std::string> z = tabellenZeilen(t);
    const std::vector<std::string> soll = {
        "  st\x84ndig und vor\x81" "bergehend   1.50   1.15",
        "  au\xE1" "ergew\x94hnlich             1.30   1.00",
        "  Erdbeben                    1.50   1.15",
        "  Erm\x81" "dung                    1.50   1.15",
        "  Brand                       1.00   1.00",
    };
    EXPECT_EQ(z, soll) << Cp850Utf8(t);
    EXPECT_EQ(t.find(B), std::string::npos);
}

/* One gamma c away from the reference at 2 decimals is one bold cell; a
** difference below half a hundredth is none. */
TEST_F(StbmatOli, FaktorentabelleAbweichungFett)
{
    STB_GAMMA_M g;
    Init_STB_GAMMA_M(1, 0, &g);
    g.gamma_c[2] = 1.6;
    g.gamma_s[3] = 1.1532;
    const int zeigen[5] = {0, 0, 1, 1, 0};
    Oli_STB_GAMMA_M(oli, 2, &g, 1, 0, zeigen);
    std::string t = Liste();
    std::vector<std::string> z = tabellenZeilen(t);
    const std::vector<std::string> soll = {
        "  Erdbeben      " B "  1.60" R "   1.15",
        "  Erm\x81" "dung        1.50   1.15",
    };
    EXPECT_EQ(z, soll) << Cp850Utf8(t);
}

/* Nothing to show: the heading alone, since the table writer writes no
** table without rows. */
TEST_F(StbmatOli, FaktorentabelleOhneZeilen)
{
    STB_GAMMA_M g;
    Init_STB_GAMMA_M(0, 0, &g);
    const int zeigen[5] = {0, 0, 0, 0, 0};
    Oli_STB_GAMMA_M(oli, 1, &g, 1, 0, zeigen);
    std::string t = Liste();
    EXPECT_NE(t.find("\n " M "@1." M "tMaterialsicherheitsbeiwerte\n"), std::string::npos) << Cp850Utf8(t);
    EXPECT_EQ(t.find("#SHOWTABLE"), std::string::npos) << Cp850Utf8(t);
}

} // namespace
