/* tst_erdd_oli_tabelle.cpp -- the ordinate table of a pressure diagram: rows
** per depth, columns by type, flags and findings, coefficient groups by the
** active share, units, the minimum-pressure footnote, explanations with their
** sources, and the resultant lines below the table.
*/
#include <string.h>

#include <string>
#include <vector>

#include "erdd_oli_tabelle.h"
#include "erdd_liste_hilfe.h"
#include "oli_boden_fixture.h"
#include "oli_erl.h"
#include "zamalloc.h"
#include "zeze.h"

class ErddOliTabelle : public BodenOliTest {
protected:
    ERDDR_PROFIL profil;
    ERDDR_WAND wand;
    std::vector<ERDDR_RES> aRes;

    void SetUp() override {
        BodenOliTest::SetUp();
        Erdd_Init_ERDDR_PROFIL(&profil, 0, 0, 0, NULL);
        Erdd_Init_ERDDR_WAND(&wand, NULL);
    }

    void TearDown() override {
        for (ERDDR_RES &r : aRes) Erdd_Free_ERDDR_RES(&r);
        Erdd_Free_ERDDR_PROFIL(&profil);
        BodenOliTest::TearDown();
    }

    void Tabelle(char side, int type, int64_t flags, int delta = 0, int theta = 0,
                 const ERDDR_WAND *w = NULL) {
        Erdd_Oli_TabelleDeltaTheta(oli, side, &profil, w, (int)aRes.size(), aRes.data(), 0, 0,
                                   NULL, type, flags, delta, theta);
    }

    /* The lines of the table block from "#SHOWTABLE" to "#END_OF_TEXT". */
    std::vector<std::string> Block() {
        std::vector<std::string> z = TextZeilen(Text()), r;
        size_t i = 0;
        while (i < z.size() && z[i] != "#SHOWTABLE") i++;
        for (; i < z.size(); i++) {
            r.push_back(z[i]);
            if (z[i] == "#END_OF_TEXT") break;
        }
        return r;
    }

    /* Heading line, unit line and the rows of the table: the heading lines
    ** begin with the markup that resets the attributes. */
    std::vector<std::string> KopfZeilen() {
        std::vector<std::string> r;
        for (const std::string &z : Block())
            if (z.compare(0, 3, " \xCEr") == 0) r.push_back(z);
        return r;
    }
    std::string Kopf() {
        std::vector<std::string> k = KopfZeilen();
        return k.size() > 0 ? k[0] : "";
    }
    std::string Einheiten() {
        std::vector<std::string> k = KopfZeilen();
        return k.size() > 1 ? k[1] : "";
    }
    std::vector<std::string> Zeilen() {
        std::vector<std::string> b = Block(), r;
        size_t i = 0;
        while (i < b.size() && b[i].compare(0, 3, " \xCEr") != 0) i++;
        while (i < b.size() && b[i].compare(0, 3, " \xCEr") == 0) i++;
        for (; i + 1 < b.size(); i++) r.push_back(b[i]);
        return r;
    }
    /* The column line: number of heading lines, unit line, columns - 1. */
    std::string Spaltenzeile() {
        std::vector<std::string> b = Block();
        return b.size() > 2 ? b[2] : "";
    }

    /* The explanation lines now listed. */
    std::string Erlaeuterungen() {
        std::string s;
        for (int i = 0; i < NERL; i++) s += std::string(ERLAEUT[i]) + "\n";
        return s;
    }
};

static int Vorkommen(const std::string &s, const std::string &teil) {
    int n = 0;
    for (size_t i = s.find(teil); i != std::string::npos; i = s.find(teil, i + 1)) n++;
    return n;
}

/* Ordinates only (type 4) of three joined segments, one of no thickness and
** one below a jump: the joined top rows are left out, the zero-thickness
** segment gives none, the jump adds one; below the table the horizontal,
** vertical and total force and the point of application. */
TEST_F(ErddOliTabelle, OrdinatenMitResultanten) {
    aRes = {Segment(0, 2, 0, 10), Segment(2, 4, 10, 10), Segment(4, 4, 10, 10),
            Segment(4, 5, 30, 30)};
    aRes[0].ev_bottom = 5;
    aRes[1].ev_top = aRes[1].ev_bottom = 5;
    Tabelle('a', 4, 0);
    EXPECT_TRUE(GleicherText(Text(),
        "#OLI_YPOS 1 0.1\n"
        "#SHOWTABLE\n 0 0 0\n"
        " 1 1 -1 -1 3\n"
        " 8.000000 17.000000 26.000000\n"
        " \xCEr     z  \xCEr    e\xCE\\ah\xCEr  \xCEr    e\xCE\\av\xCEr  \xCEr  e\xCE\\ares\xCEr  \n"
        " \xCEr     m  \xCEr  kN/m\xFD  \xCEr  kN/m\xFD  \xCEr  kN/m\xFD  \n"
        "    0.00     0.00     0.00     0.00\n"
        "    2.00    10.00     5.00    11.18\n"
        "    4.00    10.00     5.00    11.18\n"
        "    4.00    30.00     0.00    30.00\n"
        "    5.00    30.00     0.00    30.00\n"
        "#END_OF_TEXT\n"
        "#OLI_YPOS 1 -0.4\n"
        "#OLI_YPOS 1 -0.114\n"
        "\n#SHOWPARA\n0x40\n3\n0x0 3\n2 4\n2 32\n2 34\n-1\n"
        " \xCEtHorizontaler Anteil der Erddruckkraft\xCEtE\xCE\\h\xCEr\xCEt= 60.00 kN/m\n"
        " \xCEtVertikaler Anteil der Erddruckkraft\xCEtE\xCE\\v\xCEr\xCEt= 15.00 kN/m\n"
        " \xCEtErddruckkraft\xCEtE\xCEt= 61.85 kN/m\n"
        " \xCEtAngriffspunkt der Erddruckkraft\xCEtz\xCE\\E\xCEr\xCEt= 3.47 m\n"
        "#END_OF_TEXT\n0x0\n-1\n"
        "#OLI_YPOS 1 0.285\n"));
    EXPECT_EQ(AnzOliErl(), 0);
}

/* Soil weight with a wall length: ordinates in kN/m and forces in kN; the
** minimum pressure governs in the lower segment, whose row carries the mark
** "*" in the three ordinate columns, with the footnote below the table; the
** full explanations are listed before the table, the coefficient's source
** enters the literature list once. */
TEST_F(ErddOliTabelle, MindestdruckFussnoteUndErlaeuterungen) {
    aRes = {Segment(0, 3, 0, 18), Segment(3, 5, 18, 30)};
    double sv[3] = {0, 60, 100}, ev[3] = {0, 6, 10};
    for (int i = 0; i < 2; i++) {
        ERDDR_RES &r = aRes[i];
        r.sv_top = r.svt_top = sv[i];
        r.sv_bottom = r.svt_bottom = sv[i + 1];
        r.ev_top = ev[i];
        r.ev_bottom = ev[i + 1];
        r.kg_cal = r.kg = 0.3;
        r.kg0 = 0.5;
        r.erl_k1 = ZAMStrdup("nach Coulomb");
        r.quelle_k1 = ZAMStrdup("DIN 4085");
        r.erl_k0 = ZAMStrdup("nach Jaky");
        r.quelle_k0 = ZAMStrdup("DIN 4085");
    }
    aRes[1].min_flag = 1;
    wand.length = 2.5;
    Tabelle('a', 0, ERDD_TAB_ERL_VOLL, 0, 0, &wand);

    EXPECT_TRUE(GleicherText(Erlaeuterungen(),
        ZEZE_Sigma "(" ZEZE_gamma "\xCE/.\xCErh)\xCEr - Summe Bodengewicht in der betrachteten "
        "Tiefe\xCEr\n"
        "K\xCE\\agh\xCEr\xCEr - Erddruckbeiwert entspr. [1] nach Coulomb\xCEr\n"
        "e\xCE\\ah\xCEr/e\xCE\\av\xCEr\xCEr - horiz. und vertikale Erddruckordinate\xCEr\n"
        "e\xCE\\ares\xCEr\xCEr - res. Erddruckordinate aus horizontal und vertikal Anteil\xCEr\n"));
    EXPECT_EQ(NQUELLEN, 1);
    EXPECT_STREQ(QUELLE[0], "DIN 4085");

    std::string s = Text();
    /* The list before the table: 4 explanations + 5 lines kept together. */
    size_t iListe = s.find("#OLI_RESERVE 3.42\n");
    EXPECT_NE(iListe, std::string::npos);
    EXPECT_LT(iListe, s.find("#SHOWTABLE"));

    /* Units centred and moved to end at most 2 (decimals) before the field's
    ** end; the ordinate columns are one wider for the mark. */
    EXPECT_EQ(Einheiten(),
              " \xCEr     m  \xCEr  kN/m  \xCEr   -   \xCEr    kN/m  \xCEr    kN/m  \xCEr    kN/m  ");
    std::vector<std::string> z = Zeilen();
    ASSERT_EQ(z.size(), 3u);   /* the lower segment's top repeats the row above */
    EXPECT_EQ(Vorkommen(z[0] + z[1], "*"), 0);
    EXPECT_EQ(Vorkommen(z[2], "\xCE/*\xCEr"), 3);
    EXPECT_NE(z[2].find("30.00\xCE/*\xCEr"), std::string::npos) << Cp850Utf8(z[2]);
    EXPECT_NE(s.find("\xCE/*\xCEr Mindesterddruck ma\xE1gebend"), std::string::npos);
    EXPECT_EQ(OliTabelle_AnzFussnoten(), 0);

    EXPECT_NE(s.find("\xCEt= 75.00 kN\n"), std::string::npos);
    EXPECT_NE(s.find("\xCEt= 25.00 kN\n"), std::string::npos);
    EXPECT_NE(s.find("\xCEtErddruckkraft\xCEtE\xCEt= 79.06 kN\n"), std::string::npos);
    EXPECT_NE(s.find("\xCEt= 3.33 m\n"), std::string::npos);
}

/* The soil-weight coefficient columns by the active share: full share one
** column (main heading, kg_cal), half share three (main with kg, at rest
** with kg0, calculation with kg_cal), at rest one (at-rest heading, kg0);
** the explanations follow the columns. */
TEST_F(ErddOliTabelle, BeiwertspaltenNachAktivanteil) {
    struct Fall {
        const char *name;
        double kgCal;
        const char *koepfe;
        const char *werte;
        const char *erl;
    };
    const Fall FAELLE[] = {
        {"Anteil 1", 0.3, "K\xCE\\agh\xCEr", " 0.300",
         "K\xCE\\agh\xCEr\xCEr - Erddruckbeiwert entspr. [1] aktiv\xCEr\n"},
        {"Anteil 0.5", 0.4, "K\xCE\\agh\xCEr|K\xCE\\0gh\xCEr|K\xCE\\gh,cal\xCEr",
         " 0.300| 0.500| 0.400",
         "K\xCE\\agh\xCEr\xCEr - Erddruckbeiwert entspr. [1] aktiv\xCEr\n"
         "K\xCE\\0gh\xCEr\xCEr - Erdruhedruckbeiwert entspr. [2] ruhe\xCEr\n"
         "K\xCE\\gh,cal\xCEr\xCEr - rechn. Erddruckbeiwert entspr. Aktiv- und "
         "Ruhedruckanteil\xCEr\n"},
        {"Anteil 0", 0.5, "K\xCE\\0gh\xCEr", " 0.500",
         "K\xCE\\0gh\xCEr\xCEr - Erdruhedruckbeiwert entspr. [2] ruhe\xCEr\n"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leeren();
        StartOliQuellenVerz();
        AddOliQuelle("Quelle aktiv");
        AddOliQuelle("Quelle ruhe");
        for (ERDDR_RES &r : aRes) Erdd_Free_ERDDR_RES(&r);
        aRes = {Segment(0, 2, 0, 10)};
        ERDDR_RES &r = aRes[0];
        r.kg = 0.3;
        r.kg0 = 0.5;
        r.kg_cal = f.kgCal;
        r.erl_k1 = ZAMStrdup("aktiv");
        r.quelle_k1 = ZAMStrdup("Quelle aktiv");
        r.erl_k0 = ZAMStrdup("ruhe");
        r.quelle_k0 = ZAMStrdup("Quelle ruhe");
        /* K_g alone: z, K_g, e_h (no sigma, no e_v: no wall friction columns). */
        Tabelle('a', 0, ERDD_TAB_SIGMA_AUS | ERDD_TAB_EV_AUS | ERDD_TAB_ERES_AUS |
                            ERDD_TAB_RES_AUS);
        std::string koepfe, werte;
        std::string kopf = Kopf();
        for (size_t i = kopf.find("K\xCE\\"); i != std::string::npos;
             i = kopf.find("K\xCE\\", i + 1)) {
            size_t e = kopf.find("\xCEr", i + 3);
            koepfe += (koepfe.empty() ? "" : "|") + kopf.substr(i, e + 2 - i);
        }
        EXPECT_EQ(koepfe, f.koepfe);
        /* The coefficient cells of the top row stand between z and e_h. */
        std::vector<std::string> z = Zeilen();
        ASSERT_FALSE(z.empty());
        std::string zeile = z[0];
        for (size_t i = zeile.find("0."); i != std::string::npos; i = zeile.find("0.", i + 1)) {
            if (zeile.compare(i, 5, "0.300") == 0 || zeile.compare(i, 5, "0.500") == 0 ||
                zeile.compare(i, 5, "0.400") == 0)
                werte += (werte.empty() ? " " : "| ") + zeile.substr(i, 5);
        }
        EXPECT_EQ(werte, f.werte);
        EXPECT_TRUE(GleicherText(Erlaeuterungen(), f.erl));
    }
}

/* Without cohesion neither c_cal nor K_c is shown although both are
** switched on; with it, a row whose c_cal is 0 shows "---" in both. */
TEST_F(ErddOliTabelle, KohaesionsSpalten) {
    aRes = {Segment(0, 1, 0, 5), Segment(1, 2, 5, 10)};
    for (ERDDR_RES &r : aRes) r.kc = 0.5;
    const int64_t FLAGS = ERDD_TAB_SIGMA_AUS | ERDD_TAB_KG_AUS | ERDD_TAB_EV_AUS |
                          ERDD_TAB_ERES_AUS | ERDD_TAB_RES_AUS | ERDD_TAB_CCAL_EIN |
                          ERDD_TAB_KC_EIN;
    Tabelle('a', 0, FLAGS);
    EXPECT_EQ(Kopf().find("c\xCE\\cal"), std::string::npos);
    EXPECT_EQ(Kopf().find("K\xCE\\ach"), std::string::npos);
    EXPECT_EQ(Zeilen().size(), 3u);

    Leeren();
    aRes[1].c_cal = 10;
    Tabelle('a', 0, FLAGS);
    EXPECT_NE(Kopf().find("\xCEr c\xCE\\cal\xCEr"), std::string::npos) << Cp850Utf8(Kopf());
    EXPECT_NE(Kopf().find("K\xCE\\ach\xCEr"), std::string::npos);
    /* c_cal differs at z 1, but only e_h (and sigma) decide on a row. */
    std::vector<std::string> z = Zeilen();
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(Vorkommen(z[1], "---"), 2) << Cp850Utf8(z[1]);
    EXPECT_NE(z[2].find("10.00  0.500"), std::string::npos) << Cp850Utf8(z[2]);
}

/* On the passive side the wall friction angle is shown negative whatever its
** stored sign; the column needs a flag word other than 0, the vertical
** ordinates and an active share above 0. The at-rest angle, switched on
** with it, needs a share below 1. */
TEST_F(ErddOliTabelle, PassivDeltaNegativ) {
    aRes = {Segment(0, 2, 0, 50), Segment(2, 4, 50, 90)};
    aRes[0].delta = 20;
    aRes[1].delta = -25;
    const int64_t FLAGS = ERDD_TAB_SIGMA_AUS | ERDD_TAB_KG_AUS | ERDD_TAB_ERES_AUS |
                          ERDD_TAB_RES_AUS;
    Tabelle('p', 0, FLAGS, 1, 0);
    EXPECT_NE(Kopf().find("e\xCE\\ph\xCEr"), std::string::npos);
    EXPECT_NE(Kopf().find(ZEZE_delta "\xCE\\p\xCEr"), std::string::npos) << Cp850Utf8(Kopf());
    EXPECT_EQ(Kopf().find(ZEZE_delta "\xCE\\" "0"), std::string::npos);
    EXPECT_NE(Einheiten().find(CP850_GRAD), std::string::npos);
    std::vector<std::string> z = Zeilen();
    ASSERT_EQ(z.size(), 3u);
    EXPECT_NE(z[0].find("-20.00"), std::string::npos) << Cp850Utf8(z[0]);
    EXPECT_NE(z[2].find("-25.00"), std::string::npos) << Cp850Utf8(z[2]);
    EXPECT_TRUE(GleicherText(Erlaeuterungen(),
        ZEZE_delta "\xCE\\p\xCEr\xCEr - Neigungswinkel des Erddrucks bez\x81glich der "
        "Wandnormalen\xCEr\n"));

    /* Half share: the at-rest angle too. */
    Leeren();
    profil.share = 0.5;
    Tabelle('p', 0, FLAGS, 1, 0);
    EXPECT_NE(Kopf().find(ZEZE_delta "\xCE\\" "0\xCEr"), std::string::npos);

    /* A flag word of 0 does not consult the switch; no vertical ordinates, no
    ** angle either. */
    struct Fall {
        const char *name;
        int64_t flags;
        double share;
    };
    const Fall OHNE[] = {
        {"Flags 0", 0, 1.0},
        {"ohne e_v", FLAGS | ERDD_TAB_EV_AUS, 1.0},
        {"Anteil 0", FLAGS, 0.0},
    };
    for (const Fall &f : OHNE) {
        SCOPED_TRACE(f.name);
        Leeren();
        profil.share = f.share;
        Tabelle('p', 0, f.flags, 1, 0);
        EXPECT_EQ(Kopf().find(ZEZE_delta "\xCE\\p"), std::string::npos) << Cp850Utf8(Kopf());
    }
}

/* The at-rest part of an increased pressure (side '0') shows its own angle
** delta_0 once: the profile's blend of 0.75 gave a second column headed
** delta_0 that held the active angle. The blended diagram shows both. */
TEST_F(ErddOliTabelle, WandreibungswinkelNachDiagramm) {
    aRes = {Segment(0, 2, 0, 50)};
    aRes[0].delta = 20;
    aRes[0].delta0 = 7.5;
    profil.share = 0.75;
    const int64_t FLAGS = ERDD_TAB_SIGMA_AUS | ERDD_TAB_KG_AUS | ERDD_TAB_ERES_AUS |
                          ERDD_TAB_RES_AUS;
    struct Fall {
        char side;
        int nDelta0, nDeltaA;
        const char *wert;
    };
    const Fall FAELLE[] = {
        {'0', 1, 0, "7.50"},
        {'a', 1, 1, "20.00"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.side);
        Leeren();
        Tabelle(f.side, 0, FLAGS, 1, 0);
        EXPECT_EQ(Vorkommen(Kopf(), ZEZE_delta "\xCE\\" "0\xCEr"), f.nDelta0) << Cp850Utf8(Kopf());
        EXPECT_EQ(Vorkommen(Kopf(), ZEZE_delta "\xCE\\" "a\xCEr"), f.nDeltaA) << Cp850Utf8(Kopf());
        EXPECT_NE(Zeilen()[0].find(f.wert), std::string::npos) << Cp850Utf8(Zeilen()[0]);
    }
}

/* The slip angle is printed as the angle of the slip line in (-90, 90]: a
** passive angle of -119.48 is the line of 60.52 degrees. */
TEST_F(ErddOliTabelle, GleitflaechenwinkelAlsLinie) {
    aRes = {Segment(0, 2, 0, 50), Segment(2, 4, 50, 90), Segment(4, 6, 90, 95)};
    aRes[0].theta = -119.48;
    aRes[1].theta = 135;
    aRes[2].theta = -90;
    Tabelle('p', 4, ERDD_TAB_ERES_AUS | ERDD_TAB_RES_AUS, 0, 1);
    std::vector<std::string> z = Zeilen();
    ASSERT_EQ(z.size(), 4u);
    EXPECT_NE(z[0].find(" 60.52"), std::string::npos) << Cp850Utf8(z[0]);
    EXPECT_EQ(z[0].find("119.48"), std::string::npos);
    EXPECT_NE(z[2].find("-45.00"), std::string::npos) << Cp850Utf8(z[2]);
    EXPECT_NE(z[3].find(" 90.00"), std::string::npos) << Cp850Utf8(z[3]);
}

/* The unit of the ordinates and forces is that of the values: absolute for a
** wall length (kN/m, kN), per metre otherwise (kN/m2, kN/m); a narrow
** pressure area whose ordinates are totals over its width is absolute too. */
TEST_F(ErddOliTabelle, Einheiten) {
    struct Fall {
        const char *name;
        bool mitWand;
        double laenge, bSchmal, bExtra;
        int proBreite;
        char side;
        const char *einheit, *kraft;
    };
    const Fall FAELLE[] = {
        {"Wandlaenge 2.5", true, 2.5, -1, -1, 1, 'a', "   kN/m  ", "kN\n"},
        {"ohne Wand", false, 0, -1, -1, 1, 'a', "  kN/m\xFD  ", "kN/m\n"},
        {"Wandlaenge -1", true, -1, -1, -1, 1, 'a', "  kN/m\xFD  ", "kN/m\n"},
        {"Wandlaenge 0.004", true, 0.004, -1, -1, 1, 'a', "  kN/m\xFD  ", "kN/m\n"},
        {"zweite Breite ohne schmalen Bereich", true, -1, -1, 2, 1, 'a', "  kN/m\xFD  ", "kN/m\n"},
        {"schmal passiv, je Breite", true, -1, 1.5, -1, 1, 'p', "  kN/m\xFD  ", "kN/m\n"},
        {"schmal passiv, Summe", true, -1, 1.5, -1, 0, 'p', "   kN/m  ", "kN\n"},
        {"schmal aktiv mit zweiter Breite, Summe", true, -1, 1.5, 1, 0, 'a', "   kN/m  ", "kN\n"},
        {"schmal aktiv ohne zweite Breite", true, -1, 1.5, -1, 0, 'a', "  kN/m\xFD  ", "kN/m\n"},
    };
    aRes = {Segment(0, 2, 0, 10)};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leeren();
        wand.length = f.laenge;
        wand.b_narrow = f.bSchmal;
        wand.b_extra = f.bExtra;
        profil.narrow_per_width = f.proBreite;
        Tabelle(f.side, 4, ERDD_TAB_EV_AUS | ERDD_TAB_ERES_AUS, 0, 0, f.mitWand ? &wand : NULL);
        /* Centred in the field of 9, ending at least 2 before its end. */
        EXPECT_EQ(Einheiten(), std::string(" \xCEr     m  \xCEr") + f.einheit);
        EXPECT_NE(Text().find(std::string("\xCEt= 10.00 ") + f.kraft), std::string::npos)
            << Cp850Utf8(Text());
    }
}

/* Water pressure: the depth and the water ordinate only, and the two water
** resultant lines: a triangle 0 -> 30 over 3 m gives 45 at a depth of 2. */
TEST_F(ErddOliTabelle, Wasserdruck) {
    aRes = {Segment(0, 3, 7, 7)};
    aRes[0].ew_bottom = 30;
    aRes[0].sv_bottom = 60;
    Tabelle('w', 3, 0);
    EXPECT_EQ(Kopf(), " \xCEr     z  \xCEr     e\xCE\\w\xCEr  ");
    std::vector<std::string> z = Zeilen();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[1], "    3.00    30.00");
    std::string s = Text();
    std::string rest = s.substr(s.find("#END_OF_TEXT\n#OLI_YPOS 1 -0.4\n") + 30);
    EXPECT_TRUE(GleicherText(rest,
        "#OLI_YPOS 1 -0.114\n"
        "\n#SHOWPARA\n0x40\n3\n0x0 3\n2 4\n2 28\n2 30\n-1\n"
        " \xCEtHorizontale Wasserdruckkraft\xCEtE\xCE\\h\xCEr\xCEt= 45.00 kN/m\n"
        " \xCEtAngriffspunkt der Wasserdruckkraft\xCEtz\xCE\\E\xCEr\xCEt= 2.00 m\n"
        "#END_OF_TEXT\n0x0\n-1\n"
        "#OLI_YPOS 1 0.285\n"));
    EXPECT_TRUE(GleicherText(Erlaeuterungen(), "e\xCE\\w\xCEr\xCEr - Wasserdruckordinate\xCEr\n"));
}

/* Column switches of the flag word and the resultant lines they leave. */
TEST_F(ErddOliTabelle, SchalterUndResultantenzeilen) {
    aRes = {Segment(0, 2, 0, 10)};
    aRes[0].ev_bottom = 4;
    struct Fall {
        const char *name;
        int64_t flags;
        const char *kopf;
        std::vector<const char *> zeilen;
    };
    const Fall FAELLE[] = {
        {"ohne e_v und e_res", ERDD_TAB_EV_AUS | ERDD_TAB_ERES_AUS,
         " \xCEr     z  \xCEr    e\xCE\\ah\xCEr  ",
         {"Horizontale Erddruckkraft", "Angriffspunkt der Erddruckkraft"}},
        {"ohne e_res (0x2000000)", ERDD_TAB_ERES_AUS,
         " \xCEr     z  \xCEr    e\xCE\\ah\xCEr  \xCEr    e\xCE\\av\xCEr  ",
         {"Horizontale Erddruckkraft", "Vertikale Erddruckkraft",
          "Angriffspunkt der Erddruckkraft"}},
        {"ohne e_h und e_v", ERDD_TAB_EH_AUS | ERDD_TAB_EV_AUS,
         " \xCEr     z  \xCEr  e\xCE\\ares\xCEr  ",
         {"Erddruckkraft", "Angriffspunkt der Erddruckkraft"}},
        {"Nummer, ohne z und Ordinaten", ERDD_TAB_NR_EIN | ERDD_TAB_Z_AUS | ERDD_TAB_EH_AUS |
                                             ERDD_TAB_EV_AUS | ERDD_TAB_ERES_AUS,
         " \xCErNr. ", {}},
        {"ohne Resultanten", ERDD_TAB_RES_AUS,
         " \xCEr     z  \xCEr    e\xCE\\ah\xCEr  \xCEr    e\xCE\\av\xCEr  \xCEr  e\xCE\\ares\xCEr  ",
         {}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leeren();
        Tabelle('a', 4, f.flags);
        EXPECT_EQ(Kopf(), f.kopf);
        std::string s = Text(), ist;
        for (const std::string &z : TextZeilen(s))
            if (z.compare(0, 3, " \xCEt") == 0) ist += z.substr(3, z.find('\xCE', 3) - 3) + "|";
        std::string soll;
        for (const char *z : f.zeilen) soll += std::string(z) + "|";
        EXPECT_EQ(ist, soll);
        EXPECT_EQ(s.find("#SHOWPARA") != std::string::npos, !f.zeilen.empty());
    }
}

/* Rows: n joined segments give n + 1 rows, a jump of e_h adds the lower
** segment's top row, with the sigma column on a jump of sigma_cal too, a
** segment of no thickness gives none (and the next top is compared with
** its bottom), and an extra column whose values jump adds a row. Extra
** columns of doubles follow the written rows; a text column is left out. */
TEST_F(ErddOliTabelle, Zeilenzahl) {
    struct Fall {
        const char *name;
        std::vector<ERDDR_RES> seg;
        int64_t flags;
        bool extraSprung;
        size_t zeilen;
        const char *spaltenzeile;
    };
    std::vector<ERDDR_RES> drei = {Segment(0, 1, 0, 5), Segment(1, 2, 5, 8), Segment(2, 4, 8, 12)};
    std::vector<ERDDR_RES> sprung = drei;
    sprung[2].eh_top = 9;
    std::vector<ERDDR_RES> sigma = drei;
    sigma[1].svt_top = 3;
    std::vector<ERDDR_RES> null = {Segment(0, 1, 0, 5), Segment(1, 1, 5, 7), Segment(1, 2, 7, 8)};
    std::vector<ERDDR_RES> dick = {Segment(0, 1, 0, 5), Segment(1, 1.0004, 5, 7),
                                   Segment(1.0004, 2, 7, 8)};
    const int64_t OHNE = ERDD_TAB_RES_AUS;
    const int64_t SIGMA = ERDD_TAB_RES_AUS | ERDD_TAB_SIGMA_EIN;
    const char *vier = " 1 1 -1 -1 4";   /* z, e_h, e_v, e_res, x */
    const Fall FAELLE[] = {
        {"drei verbunden", drei, OHNE, false, 4, vier},
        {"Sprung von e_h", sprung, OHNE, false, 5, vier},
        {"sigma_cal springt, sigma aus", sigma, OHNE, false, 4, vier},
        /* z, sigma, sigma_cal, e_h, e_v, e_res, x */
        {"sigma_cal springt, sigma an", sigma, SIGMA, false, 5, " 1 1 -1 -1 6"},
        {"Dicke 0, naechster oben wie ihr unten", null, OHNE, false, 3, vier},
        {"Dicke rundet auf 0", dick, OHNE, false, 3, vier},
        {"Zusatzspalte springt", drei, OHNE, true, 5, vier},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leeren();
        std::vector<double> extra;
        for (size_t i = 0; i < f.seg.size(); i++) {
            extra.push_back(100 + i);
            extra.push_back(101 + i + (f.extraSprung && i == 0 ? 5 : 0));
        }
        OLITABSPALTE *aExtra = NULL;
        InitAllocOLITABSPALTE(2, &aExtra);
        snprintf(aExtra[0].header, sizeof aExtra[0].header, "x");
        snprintf(aExtra[0].typ, sizeof aExtra[0].typ, "kN");
        aExtra[0].breite = 7;
        aExtra[0].nk = 1;
        aExtra[0].data = extra.data();
        snprintf(aExtra[1].typ, sizeof aExtra[1].typ, "TXT");
        Erdd_Oli_TabelleDeltaTheta(oli, 'a', &profil, NULL, (int)f.seg.size(), f.seg.data(), 0,
                                   2, aExtra, 4, f.flags, 0, 0);
        FREEN_(&aExtra);
        std::vector<std::string> z = Zeilen();
        EXPECT_EQ(z.size(), f.zeilen);
        EXPECT_EQ(Spaltenzeile(), f.spaltenzeile);
        ASSERT_FALSE(z.empty());
        EXPECT_EQ(z[0].substr(z[0].size() - 6), " 100.0");
        EXPECT_EQ(z.back().substr(z.back().size() - 6), " 103.0");
    }
}

/* Every switch and finding at once asks for 27 own columns; the descriptors
** are sized for them (a fixed 20 would be written past). */
TEST_F(ErddOliTabelle, SiebenundzwanzigSpalten) {
    aRes = {Segment(0, 2, 0, 10)};
    ERDDR_RES &r = aRes[0];
    r.sv_bottom = 10;
    r.svt_top = 1;
    r.svt_bottom = 12;
    r.h_top = r.h_bottom = 2;
    r.theta = 30;
    r.c_cal = 5;
    r.kc = 0.4;
    r.k_min = 0.2;
    r.kg = r.kp = r.kh = 0.3;
    r.kg0 = r.kp0 = r.kh0 = 0.5;
    r.kg_cal = r.kp_cal = r.kh_cal = 0.4;
    r.lg_top = r.lg_bottom = 1.2;
    r.lc_top = r.lc_bottom = 1.1;
    r.ev_bottom = 3;
    r.ew_bottom = 20;
    r.delta = 20;
    r.delta0 = 10;
    profil.share = 0.5;
    const int64_t ALLE = 0x15555555;   /* every on bit */
    Tabelle('a', 2, ALLE, 1, 1);

    EXPECT_EQ(Spaltenzeile(), " 1 1 -1 -1 26");
    const char *KOEPFE[] = {
        "Nr.", "z", "p(z)", "p(z)\xCE\\cal\xCEr", "h(z)", ZEZE_gtheta "\xCE\\a\xCEr",
        "K\xCE\\agh\xCEr", "K\xCE\\0gh\xCEr", "K\xCE\\gh,cal\xCEr", "c\xCE\\cal\xCEr",
        "K\xCE\\ach\xCEr", "K\xCE\\agh,min\xCEr", "K\xCE\\aph\xCEr", "K\xCE\\0ph\xCEr",
        "K\xCE\\ph,cal\xCEr", "K\xCE\\aHh\xCEr", "K\xCE\\0Hh\xCEr", "K\xCE\\Hh,cal\xCEr",
        "l\xCE\\g\xCEr", "l\xCE\\c\xCEr", "l\xCE\\p\xCEr", "e\xCE\\ah\xCEr",
        ZEZE_delta "\xCE\\a\xCEr", ZEZE_delta "\xCE\\" "0\xCEr", "e\xCE\\av\xCEr",
        "e\xCE\\ares\xCEr", "e\xCE\\aw\xCEr",
    };
    std::string kopf = Kopf();
    size_t pos = 0;
    for (const char *k : KOEPFE) {
        SCOPED_TRACE(Cp850Utf8(k));
        size_t i = kopf.find(k, pos);
        ASSERT_NE(i, std::string::npos) << Cp850Utf8(kopf.substr(pos));
        pos = i + strlen(k);
    }
    std::vector<std::string> z = Zeilen();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].substr(0, 4), "   1");

    /* Explanations without the full ones: slip angle, cohesion, the minimum
    ** coefficient with the standard's number, the water ordinate. */
    std::string erl = Erlaeuterungen();
    EXPECT_NE(erl.find(ZEZE_gtheta "\xCEr - Gleitfl\x84" "chenwinkel\xCEr\n"), std::string::npos);
    EXPECT_NE(erl.find("c\xCE\\cal\xCEr\xCEr - rechn. wirksame Koh\x84sion\xCEr\n"), std::string::npos);
    EXPECT_NE(erl.find("K\xCE\\agh,min\xCEr\xCEr - Erddruckbeiwert zur Ber\x81" "cksichtigung des "
                       "Mindesterddruckes nach [1] Abschn. 6.2.5\xCEr\n"),
              std::string::npos);
    EXPECT_STREQ(QUELLE[0], "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017");
    EXPECT_NE(erl.find("e\xCE\\w\xCEr\xCEr - Wasserdruckordinate\xCEr\n"), std::string::npos);
    /* Not full: no sigma, e_h or e_res explanations, and the at-rest and
    ** calculation explanations of the load coefficients are left out. */
    EXPECT_EQ(erl.find("p(z)"), std::string::npos);
    EXPECT_EQ(erl.find("Erddruckordinate"), std::string::npos);
    EXPECT_NE(erl.find("K\xCE\\gh,cal\xCEr\xCEr"), std::string::npos);
    EXPECT_EQ(erl.find("K\xCE\\ph,cal"), std::string::npos);
    EXPECT_EQ(erl.find("K\xCE\\Hh,cal"), std::string::npos);
    EXPECT_EQ(Text().find("#OLI_RESERVE"), std::string::npos);
}

/* Type 7 shows differences: the prefix capital delta before every ordinate
** symbol. */
TEST_F(ErddOliTabelle, DifferenzenMitPraefix) {
    aRes = {Segment(0, 2, 0, 10)};
    Tabelle('a', 7, ERDD_TAB_RES_AUS);
    EXPECT_NE(Kopf().find(ZEZE_Delta "e\xCE\\ah\xCEr"), std::string::npos);
    EXPECT_NE(Kopf().find(ZEZE_Delta "e\xCE\\av\xCEr"), std::string::npos);
    EXPECT_NE(Kopf().find(ZEZE_Delta "e\xCE\\ares\xCEr"), std::string::npos);
}

/* The list of explanations before the table without the full explanations
** (bit 0x80000000): the explanations collected, and 5 lines more, kept
** together. */
TEST_F(ErddOliTabelle, ErlaeuterungslisteVorDerTabelle) {
    aRes = {Segment(0, 2, 0, 10)};
    Tabelle('a', 4, ERDD_TAB_ERL_LISTE, 0, 1);
    EXPECT_EQ(AnzOliErl(), 1);
    std::string s = Text();
    size_t i = s.find("#OLI_RESERVE 2.28\n");
    ASSERT_NE(i, std::string::npos);
    EXPECT_LT(i, s.find("#SHOWTABLE"));
    EXPECT_NE(s.find(ZEZE_gtheta "\xCEtGleitfl\x84" "chenwinkel\n"), std::string::npos);
}

/* No segment: nothing is written and nothing allocated. */
TEST_F(ErddOliTabelle, OhneSegmenteNichts) {
    int nAlloc = NALLOC;
    Tabelle('a', 0, 0);
    Erdd_Oli_Tabelle(oli, 'a', &profil, NULL, 0, NULL, 0, 0, NULL, 0, 0);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(NALLOC, nAlloc);
}
