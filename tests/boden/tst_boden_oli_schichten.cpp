/* tst_boden_oli_schichten.cpp -- the printed layer table of a soil profile:
** golden table blocks and explanation lines of a mixed, a one-layer and a
** non-cohesive profile, written by hand from the column rules and the table
** writer's layout; the column mask with a value array.
*/
#include <string.h>

#include <initializer_list>
#include <string>

#include "boden_oli_schichten.h"
#include "komma_locale.h"
#include "oli_boden_fixture.h"
#include "oli_erl.h"
#include "zamalloc.h"

namespace {

class BodenOliSchichten : public BodenOliTest {
protected:
    BODEN_PROFIL p;

    void SetUp() override {
        BodenOliTest::SetUp();
        InitBODEN_PROFIL(&p);
    }
    void TearDown() override {
        DestroyBODEN_PROFIL(&p);
        BodenOliTest::TearDown();
    }

    /* n layers with the defaults; the columns of the mask used. */
    void profil(int n, std::initializer_list<int> spalten) {
        DestroyBODEN_PROFIL(&p);
        InitAllocBODEN_SCHICHT(n, &p.schicht);
        p.anzahl = n;
        memset(p.spalte, 0, sizeof p.spalte);
        for (int k : spalten) p.spalte[k] = 1;
    }
    BODEN_SCHICHT &schicht(int i, int typ, const char *name, const char *kurz, double d) {
        BODEN_SCHICHT &s = p.schicht[i];
        s.typ = typ;
        strcpy(s.name, name);
        strcpy(s.kurzname, kurz);
        s.d = d;
        return s;
    }

    /* The table block from "#SHOWTABLE" to "#END_OF_TEXT". */
    std::string Block() {
        std::string t = Text();
        size_t a = t.find("#SHOWTABLE\n"), e = t.find("#END_OF_TEXT\n", a);
        if (a == std::string::npos || e == std::string::npos) return "";
        return t.substr(a, e + 13 - a);
    }
    /* The finished explanation lines, one per line. */
    std::string Erlaeuterungen() {
        std::string s;
        for (int i = 0; i < NERL; i++) s += std::string(ERLAEUT[i]) + "\n";
        return s;
    }
};

/* Cohesive, non-cohesive and rock; delta_a given in the first layer only. */
TEST_F(BodenOliSchichten, GemischtesProfil) {
    profil(3, {1, 2, 0, 3, 4, 6, 7, 8, 9, 16, 17, 23});
    BODEN_SCHICHT &ton = schicht(0, 1, "Ton", "TM", 3.0);
    ton.gamma = 19.5;
    ton.phi = 22.5;
    ton.c = 10;
    ton.cu = 40;
    ton.es_o = 12000;
    ton.es_u = 14000;
    ton.delta_a_vorgabe = 1;
    ton.delta_a = 15;
    BODEN_SCHICHT &sand = schicht(1, 0, "Sand, dicht", "SE", 2.5);
    sand.gamma = 18;
    sand.phi = 35;
    sand.qc = 10000;
    sand.es_o = 50000;
    sand.es_u = 60000;
    BODEN_SCHICHT &fels = schicht(2, 2, "Fels", "F", 100);
    fels.gamma = 23;
    fels.phi = 40;
    fels.es_o = fels.es_u = 200000;
    fels.em_o = fels.em_u = 10000;

    Oli_BODEN_PROFIL_SCHICHTEN(oli, &p, NULL);

    EXPECT_EQ(SAKTIVE, p.spalte);
    const std::string TABELLE =
        "#SHOWTABLE\n 0 0 0\n"
        " 1 1 -1 -1 11\n"
        " 13.000000 21.000000 35.000000 42.000000 49.000000 55.000000 62.000000"
        " 69.000000 76.000000 84.000000 92.000000\n"
        " \xCEr Schicht     \xCEr Kurzb. \xCEr     Typ      \xCEr    d  \xCEr    \xC0  "
        "\xCEr    \xDA \xCEr    c\xCE\\k\xCEr \xCEr  c\xCE\\u,k\xCEr \xCEr   q\xCE\\c\xCEr  "
        "\xCEr  E\xCE\\s,o\xCEr  \xCEr  E\xCE\\s,u\xCEr  \xCEr    \xBD \n"
        " \xCEr             \xCEr        \xCEr              \xCEr    m  \xCEr kN/m\xCE/3 "
        "\xCEr    \xF8 \xCEr kN/m\xCE/2 \xCEr kN/m\xCE/2 \xCEr MN/m\xCE/2 "
        "\xCEr MN/m\xCE/2  \xCEr MN/m\xCE/2  \xCEr    \xF8 \n"
        "  Ton          TM      bindig         3.00  19.50  22.5   10.0   40.0    ---"
        "   12.00   14.00  15.0\n"
        "  Sand, dicht  SE      nicht bindig   2.50  18.00  35.0    ---    ---  10.00"
        "   50.00   60.00  auto\n"
        "  Fels         F       felsig          ---  23.00  40.0    ---    ---    ---"
        "  200.00  200.00  auto\n"
        "#END_OF_TEXT\n";
    EXPECT_TRUE(GleicherText(Block(), TABELLE));
    /* Five lines kept together, the table, half a line up, the explanations
    ** joined into small lines of at most 160 characters. */
    EXPECT_TRUE(GleicherText(Text(),
        "#OLI_RESERVE 1.9\n#OLI_YPOS 1 0.1\n" + TABELLE +
        "#OLI_YPOS 1 -0.4\n#OLI_YPOS 1 -0.19\n#OLI_YPOS 1 0.1\n"
        "\n#SHOWPARA\n0x0\n3\n-1\n"
        " \xC0\xCEr - Wichte\xCEr     \xDA\xCEr - Reibungswinkel\xCEr     "
        "c\xCE\\k\xCEr\xCEr - char. Koh\x84sion des dr\x84nierten Bodens\xCEr  \n"
        "#END_OF_TEXT\n0x0\n-1\n"
        "\n#SHOWPARA\n0x0\n3\n-1\n"
        " c\xCE\\u,k\xCEr\xCEr - char. Koh\x84sion bzw. Scherfestigkeit des undr\x84nierten"
        " Bodens\xCEr     q\xCE\\c\xCEr\xCEr - mittl. Spitzenwiederstand der Drucksonde"
        " (nichtbindig)\xCEr  \n"
        "#END_OF_TEXT\n0x0\n-1\n"
        "\n#SHOWPARA\n0x0\n3\n-1\n"
        " E\xCE\\s,o\xCEr\xCEr - Steifemodul (oben)\xCEr     E\xCE\\s,u\xCEr\xCEr - Steifemodul"
        " (unten)\xCEr     \xBD\xCEr - Wandreibungswinkel\xCEr  \n"
        "#END_OF_TEXT\n0x0\n-1\n"
        "#OLI_YPOS 1 0.4\n"));
    EXPECT_TRUE(GleicherText(Erlaeuterungen(),
        "\xC0\xCEr - Wichte\xCEr\n"
        "\xDA\xCEr - Reibungswinkel\xCEr\n"
        "c\xCE\\k\xCEr\xCEr - char. Koh\x84sion des dr\x84nierten Bodens\xCEr\n"
        "c\xCE\\u,k\xCEr\xCEr - char. Koh\x84sion bzw. Scherfestigkeit des undr\x84nierten"
        " Bodens\xCEr\n"
        "q\xCE\\c\xCEr\xCEr - mittl. Spitzenwiederstand der Drucksonde (nichtbindig)\xCEr\n"
        "E\xCE\\s,o\xCEr\xCEr - Steifemodul (oben)\xCEr\n"
        "E\xCE\\s,u\xCEr\xCEr - Steifemodul (unten)\xCEr\n"
        "\xBD\xCEr - Wandreibungswinkel\xCEr\n"));
}

/* One layer with equal moduli: no thickness column; E_s, delta and f_delta
** without their partners. */
TEST_F(BodenOliSchichten, EineSchicht) {
    profil(1, {1, 0, 3, 4, 16, 23, 24});
    BODEN_SCHICHT &kies = schicht(0, 0, "Kies", "GW", 5);
    kies.gamma = 20;
    kies.es_o = 80000;
    kies.f_a = 0.5;
    kies.em_o = 10000;
    kies.em_u = 10000.00004;  /* equal at four decimals */

    Oli_BODEN_PROFIL_SCHICHTEN(oli, &p, NULL);

    EXPECT_TRUE(GleicherText(Block(),
        "#SHOWTABLE\n 0 0 0\n"
        " 1 1 -1 -1 5\n"
        " 9.000000 23.000000 30.000000 37.000000 43.000000\n"
        " \xCEr Schicht \xCEr     Typ      \xCEr    \xC0  \xCEr   E\xCE\\s\xCEr  "
        "\xCEr    \xBD \xCEr  f\xCE\\\xBD\xCEr   \n"
        " \xCEr         \xCEr              \xCEr kN/m\xCE/3 \xCEr MN/m\xCE/2 "
        "\xCEr    \xF8 \xCEr   -   \n"
        "  Kies     nicht bindig  20.00  80.00  auto  0.500\n"
        "#END_OF_TEXT\n"));
    EXPECT_TRUE(GleicherText(Erlaeuterungen(),
        "\xC0\xCEr - Wichte\xCEr\n"
        "E\xCE\\s\xCEr\xCEr - Steifemodul\xCEr\n"
        "\xBD\xCEr - Wandreibungswinkel\xCEr\n"
        "f\xCE\\\xBD\xCEr\xCEr - Faktor zur Berechnung des Wandreibungswinkels"
        " (\xBD = f\xCE/.\xCEr\xDA)\xCEr\n"));
}

/* Non-cohesive layers only: no c and c_u columns although the mask asks for
** them; short names cut to four characters; three pile-tip columns give one
** explanation line. */
TEST_F(BodenOliSchichten, NurNichtbindig) {
    profil(2, {2, 3, 6, 7, 8, 9, 11, 12, 13});
    BODEN_SCHICHT &su = schicht(0, 0, "Schluffsand", "SU*xy", 1.5);
    su.phi = 30;
    su.qc = 7500;
    su.qbk[0] = 1000;
    su.qbk[1] = 1500;
    su.qbk[2] = 2000;
    BODEN_SCHICHT &se = schicht(1, 0, "Sand", "SE", 4);
    se.phi = 35;
    se.qc = 15000;
    se.qbk[0] = 2500;
    se.qbk[1] = 3000;
    se.qbk[2] = 3500;

    Oli_BODEN_PROFIL_SCHICHTEN(oli, &p, NULL);

    EXPECT_TRUE(GleicherText(Block(),
        "#SHOWTABLE\n 0 0 0\n"
        " 1 1 -1 -1 6\n"
        " 7.000000 14.000000 20.000000 27.000000 35.000000 43.000000\n"
        " \xCErKurzb. \xCEr    d  \xCEr    \xDA \xCEr   q\xCE\\c\xCEr  "
        "\xCEr    q\xCE\\bk\xCEr \xCEr    q\xCE\\bk\xCEr \xCEr    q\xCE\\bk\xCEr \n"
        " \xCEr       \xCEr    m  \xCEr    \xF8 \xCEr MN/m\xCE/2 "
        "\xCEr  kN/m\xFD \xCEr  kN/m\xFD \xCEr  kN/m\xFD \n"
        "  SU*x    1.50  30.0   7.50  1000.0  1500.0  2000.0\n"
        "  SE       ---  35.0  15.00  2500.0  3000.0  3500.0\n"
        "#END_OF_TEXT\n"));
    EXPECT_TRUE(GleicherText(Erlaeuterungen(),
        "\xDA\xCEr - Reibungswinkel\xCEr\n"
        "q\xCE\\c\xCEr\xCEr - mittl. Spitzenwiederstand der Drucksonde (nichtbindig)\xCEr\n"
        "q\xCE\\bk\xCEr\xCEr - Pfahlspitzenwiderstand\xCEr\n"));
}

/* A cohesion below half of the fourth decimal counts as none. */
TEST_F(BodenOliSchichten, KohaesionNahNull) {
    profil(2, {7});
    schicht(0, 1, "Ton", "T", 2).c = 0.00004;
    schicht(1, 1, "Lehm", "L", 2).c = 0.00005;
    Oli_BODEN_PROFIL_SCHICHTEN(oli, &p, NULL);
    std::vector<std::string> z = TextZeilen(Block());
    ASSERT_EQ(z.size(), 8u);
    /* width 6 from the unit "kN/m" with its raised 2 */
    EXPECT_EQ(z[5], "    ---");
    EXPECT_EQ(z[6], "    0.0");
}

/* With a value array the mask is the array where spalte is set: a value 0
** leaves a column out, a column not in spalte stays out whatever the array. */
TEST_F(BodenOliSchichten, MaskeMitWertefeld) {
    profil(1, {1, 4, 17});
    schicht(0, 0, "Sand", "S", 2);
    int werte[BODEN_SPALTEN];
    for (int &w : werte) w = -1;
    werte[4] = 0;
    Oli_BODEN_PROFIL_SCHICHTEN(oli, &p, werte);
    EXPECT_EQ(SAKTIVE, _SAKTIVE);
    EXPECT_EQ(_SAKTIVE[1], -1);
    EXPECT_EQ(_SAKTIVE[4], 0);
    EXPECT_EQ(_SAKTIVE[6], 0);
    std::vector<std::string> z = TextZeilen(Block());
    ASSERT_GT(z.size(), 4u);
    EXPECT_EQ(z[2], " 1 1 -1 -1 1");
    /* Column 17 alone keeps its own subscript. */
    EXPECT_NE(z[4].find("E\xCE\\s,u\xCEr"), std::string::npos);
    EXPECT_EQ(z[4].find("\xC0"), std::string::npos);
}

/* A profile without layers writes nothing; a null stream neither crashes nor
** writes, and leaves no block behind. */
TEST_F(BodenOliSchichten, OhneSchichtenUndOhneStrom) {
    profil(0, {1, 3});
    int nVorher = GetAllocCounter();
    Oli_BODEN_PROFIL_SCHICHTEN(oli, &p, NULL);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(SAKTIVE, p.spalte);

    profil(2, {1, 3, 4});
    Oli_BODEN_PROFIL_SCHICHTEN(NULL, &p, NULL);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(GetAllocCounter() - nVorher, 1);  /* only the profile's array */
}

/* Captions a calling module sets for the pile columns are printed as they
** stand: a percent sign in them is no format. */
TEST_F(BodenOliSchichten, PfahlspaltenMitEigenenTexten) {
    profil(1, {14});
    schicht(0, 0, "Sand", "S", 2).qsk_bruch = 45;
    Set_BODEN_SCHICHT_Tab_Kopf_Bezeichnung(14, "q%d");
    Set_BODEN_SCHICHT_Tab_Kopf_BezIndex(14, "s%s");
    Set_BODEN_SCHICHT_Tab_Kopf_Einheit(14, "%n%s");
    Set_BODEN_SCHICHT_Tab_Kopf_Erlaeuterung(14, "100%s Mantel");
    Oli_BODEN_PROFIL_SCHICHTEN(oli, &p, NULL);
    std::vector<std::string> z = TextZeilen(Block());
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[3], " \xCErq%d\xCE\\s%s\xCEr ");
    EXPECT_EQ(z[4], " \xCEr  %n%s ");
    EXPECT_EQ(z[5], "   45.0");
    EXPECT_TRUE(GleicherText(Erlaeuterungen(), "q%d\xCE\\s%s\xCEr\xCEr - 100%s Mantel\xCEr\n"));
}

/* Under a comma locale the table still prints its numbers with a point. */
TEST_F(BodenOliSchichten, KommaLocale) {
    KommaLocale komma;
    if (!komma.aktiv()) GTEST_SKIP() << "no German locale installed";
    profil(1, {9, 16});
    schicht(0, 0, "Sand", "S", 2).qc = 10000;
    p.schicht[0].es_o = 12000;
    Oli_BODEN_PROFIL_SCHICHTEN(oli, &p, NULL);
    komma.zurueck();
    std::vector<std::string> z = TextZeilen(Block());
    ASSERT_EQ(z.size(), 8u);
    EXPECT_EQ(z[6], "  10.00  12.00");
}

}  // namespace
