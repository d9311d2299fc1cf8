/* tst_erdd_oli_diagramm.cpp -- the pressure diagram graphic: one complete
** block, the automatic scale with its shrinking steps and the turn to two
** lines, the fit test at a given scale and the drawing in several lines,
** level and groundwater marks, the legend, and scales of 0.
*/
#include <string.h>

#include "erdd_diagramm.h"
#include "oli_boden_fixture.h"

class ErddOliDiagramm : public BodenOliTest {
protected:
    ERDDR_DIAGRAMM aD[5];
    ERDDR_OLI_PARAM P;
    ERDDR_PROFIL profil;

    void SetUp() override {
        BodenOliTest::SetUp();
        for (ERDDR_DIAGRAMM &d : aD) Erdd_Init_ERDDR_DIAGRAMM(&d, 0, 0);
        Erdd_Default_ERDDR_OLI_PARAM(&P);
        Erdd_Init_ERDDR_PROFIL(&profil, 0, 0, 2, NULL);
        profil.schicht[0].d = 1;
        profil.schicht[1].d = 1.5;
        profil.z_water = 1.5;
    }

    void TearDown() override {
        for (ERDDR_DIAGRAMM &d : aD) Erdd_Free_ERDDR_DIAGRAMM(&d);
        Erdd_Free_ERDDR_PROFIL(&profil);
        BodenOliTest::TearDown();
    }

    /* Diagram i gets a right side of one segment z 0..2 with eh a -> b. */
    void Rechts(int i, double a, double b, int kind = 1) {
        Erdd_Free_ERDDR_DIAGRAMM(&aD[i]);
        Erdd_Init_ERDDR_DIAGRAMM(&aD[i], 0, 1);
        aD[i].kind = kind;
        aD[i].res_r[0].z_top = 0;
        aD[i].res_r[0].z_bottom = 2;
        aD[i].res_r[0].eh_top = a;
        aD[i].res_r[0].eh_bottom = b;
    }

    /* The parameters of the complete example: 6 cm wide, 0.1 cm per kN/m2,
    ** depth 0..2 m on 4.7 - 0.5 - 0.2 = 4 cm (2 cm per m). */
    void Beispiel() {
        P.width = 6;
        P.scale_x = 0.1;
        P.height = 4.7;
        P.z_from = 0;
        P.z_to = 2;
        Rechts(0, 0, 20);
        strcpy(aD[0].symbol_r, "e");
        strcpy(aD[0].index_r, "ah");
    }
};

/* The block of one right-hand diagram 0 -> 20 over 2 m at 0.1 cm per unit:
** t = 10 units, x from -2.5 to 20 + 2.5 + 10, depth 0.5 cm above z_from and
** 0.7 cm below z_to; the symbol ends 2 x 1.45 mm before the subscript, both
** at the outer edge of the text column; no legend: up by 0.5 cm. */
TEST_F(ErddOliDiagramm, VollstaendigeGrafik) {
    Beispiel();
    EXPECT_EQ(Erdd_Oli_Diagramm(oli, P, NULL, 1, aD), 0);
    EXPECT_TRUE(GleicherText(Text(),
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n"
        "-1\n"
        "-0.250000 3.250000 4.700000 -0.500000\n"
        " 13 0.200000\n"
        " 8 6\n"
        " 38 0   0\n"
        /* symbols: empty left side, then subscript and symbol of the right */
        " 7 4\n"
        " 9 -1.000000 -0.060000 -1.000000 -0.060000 225 \xAE\xAF\n"
        " 7 3\n"
        " 9 -1.000000 0.000000 -1.000000 0.000000 225 \xAE\xAF\n"
        " 7 3\n"
        " 9 3.000000 0.000000 3.000000 0.000000 228 \xAE" "ah\xAF\n"
        " 7 4\n"
        " 9 2.710000 -0.060000 2.710000 -0.060000 228 \xAE" "e\xAF\n"
        " 4 1\n"
        " 7 4\n"
        /* the right side */
        " 30\n"
        " 20  32\n"
        " 18 3 0.000000 0.000000 2.000000 4.000000 0.000000 4.000000 \n"
        " 1  0.000000 0.000000 2.000000 4.000000\n"
        " 20  11\n"
        " 18 3 0.000000 0.000000 2.000000 4.000000 0.000000 4.000000 \n"
        " 1  0.000000 0.000000 2.000000 4.000000\n"
        " 31\n"
        " 1  0.000000 0.000000 3.000000 0.000000\n"
        " 14 0.000000 0\n"
        " 10 3.000000 0.066667 3.000000 0.066667 204 \xAE" "0.0\xAF\n"
        " 14 0.000000 0\n"
        " 10 3.000000 3.933333 3.000000 3.933333 228 \xAE" "20.0\xAF\n"
        " 1  0.000000 4.000000 3.000000 4.000000\n"
        " 1  0.000000 4.000000 0.100000 4.050000\n"
        " 1  0.000000 4.000000 0.100000 3.950000\n"
        /* the wall line */
        " 4 3\n"
        " 1  0.000000 0.000000 0.000000 4.000000\n"
        " -1\n"
        "#OLI_YPOS 1 -0.5\n"));
    EXPECT_DOUBLE_EQ(Erdd_Oli_Diagramm_letzterMasstab(), 0.1);
    EXPECT_DOUBLE_EQ(Erdd_Oli_Diagramm_BreiteGesamtCM(), 3.5);
}

/* A segment governed by the minimum earth pressure: its mark, and the legend
** below the depth range; the position then moves up by 0.2 cm only. The
** dry run without a stream writes nothing and returns the same. */
TEST_F(ErddOliDiagramm, LegendeMindesterddruck) {
    Beispiel();
    aD[0].res_r[0].min_flag = 1;
    EXPECT_EQ(Erdd_Oli_Diagramm(NULL, P, NULL, 1, aD), 0);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Erdd_Oli_Diagramm(oli, P, NULL, 1, aD), 0);
    std::string s = Text();
    EXPECT_NE(s.find(" 7 3\n 9 0.666667 2.666667 0.666667 2.666667 210 \xAEM\xAF\n 31\n"),
              std::string::npos)
        << Cp850Utf8(s);
    const char *ende =
        " 7 3\n"
        " 9 0.000000 4.300000 0.000000 4.300000 225 \xAEM - Mindesterddruck ma\xE1gebend\xAF\n"
        " -1\n"
        "#OLI_YPOS 1 -0.2\n";
    ASSERT_GT(s.size(), strlen(ende));
    EXPECT_TRUE(GleicherText(s.substr(s.size() - strlen(ende)), ende));
    EXPECT_EQ(OLIDIAGRAMM_MINDESTERDDRUCK_MARKIERT, 1);
}

/* Two right sides of width 50 on 12 cm: available 12 - (0.25 + 0.25 + 2 +
** 0.5) = 9 cm >= 4 cm, so 0.09 cm per unit and result 0. */
TEST_F(ErddOliDiagramm, AutomatischerMasstabPasst) {
    Rechts(0, 0, 50);
    Rechts(1, 0, 50);
    P.width = 12;
    int zeilen = 0;
    double mx = 0;
    EXPECT_EQ(Erdd_Oli_Diagramm_XSpaceCheck(P, NULL, 2, aD, &zeilen, &mx), 0);
    EXPECT_EQ(zeilen, 1);
    EXPECT_NEAR(mx, 0.09, 1e-12);
    EXPECT_EQ(Text(), "");
}

/* Two right sides of width 50 on 4 cm: the spacing shrinks by 0.9, 0.8
** (text height raised to 0.15, text space to 0.75), 0.7, 0.6, 0.5 and 0.4,
** giving 1.3, 1.78, 1.996, 2.1976, 2.3488 and 2.43952 cm; the seventh step
** tries two lines, 8 - 1.56048 = 6.43952 cm. The needed width (twice
** min_width) decides where the sequence stops. */
TEST_F(ErddOliDiagramm, AutomatischerMasstabSchrumpft) {
    struct Fall {
        const char *name;
        double minBreite;
        int ergebnis, zeilen;
        double verfuegbar;
    };
    const Fall FAELLE[] = {
        {"0.9", 0.6, -1, 1, 1.3},       {"0.8", 0.8, -1, 1, 1.78},
        {"0.7", 0.95, -1, 1, 1.996},    {"0.6", 1.05, -1, 1, 2.1976},
        {"0.5", 1.15, -1, 1, 2.3488},   {"0.4", 1.2, -1, 1, 2.43952},
        {"zwei Zeilen", 2.0, 1, 2, 6.43952},
    };
    Rechts(0, 0, 50);
    Rechts(1, 0, 50);
    P.width = 4;
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        P.min_width = f.minBreite;
        int zeilen = 0;
        double mx = 0;
        EXPECT_EQ(Erdd_Oli_Diagramm_XSpaceCheck(P, NULL, 2, aD, &zeilen, &mx), f.ergebnis);
        EXPECT_EQ(zeilen, f.zeilen);
        EXPECT_NEAR(mx, f.verfuegbar / 100, 1e-12);
        EXPECT_NEAR(MX_OLI_DIAGRAMM, f.verfuegbar / 100, 1e-12);
    }
    /* Two lines: nothing is drawn even with a stream. */
    EXPECT_EQ(Erdd_Oli_Diagramm(oli, P, NULL, 2, aD), 1);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(NL_OLI_DIAGRAMM, 2);

    /* Keeping the spacing goes to a second line at once: 8 - 3 = 5 cm. */
    P.keep_spacing = 1;
    EXPECT_EQ(Erdd_Oli_Diagramm(NULL, P, NULL, 2, aD), 1);
    EXPECT_NEAR(MX_OLI_DIAGRAMM, 0.05, 1e-12);
}

/* The shrunk text height and spacing are those of the drawn graphic. */
TEST_F(ErddOliDiagramm, GeschrumpfteTexthoehe) {
    Rechts(0, 0, 50);
    Rechts(1, 0, 50);
    P.width = 4;
    P.min_width = 0.8;
    P.z_from = 0;
    P.z_to = 2;
    EXPECT_EQ(Erdd_Oli_Diagramm(oli, P, NULL, 2, aD), -1);
    EXPECT_NE(Text().find("\n 13 0.150000\n 8 6\n"), std::string::npos);
}

/* Five diagrams of 1 cm each at 0.1 cm per unit on 7 cm: the third does not
** fit, so IL_OLI_DIAGRAMM = 1 and nothing is drawn; in several lines the
** first two, the next two and the last one each get a block. */
TEST_F(ErddOliDiagramm, MehrereZeilen) {
    for (int i = 0; i < 5; i++) Rechts(i, 10, 10);
    P.width = 7;
    P.scale_x = 0.1;
    P.z_from = 0;
    P.z_to = 2;
    EXPECT_EQ(Erdd_Oli_Diagramm(oli, P, NULL, 5, aD), 1);
    EXPECT_EQ(IL_OLI_DIAGRAMM, 1);
    EXPECT_EQ(Text(), "");

    EXPECT_EQ(Erdd_Oli_Diagramm_MultiLines(oli, P, NULL, 5, aD), 0);
    std::string s = Text();
    EXPECT_TRUE(GleicherText(BodenRecords(s, "#"),
        "#SHOWGRAFIC\n#OLI_YPOS 1 -0.5\n#OLI_YPOS 4 0\n"
        "#SHOWGRAFIC\n#OLI_YPOS 1 -0.5\n#OLI_YPOS 4 0\n"
        "#SHOWGRAFIC\n#OLI_YPOS 1 -0.5\n#OLI_YPOS 4 0\n"));
    /* Wall lines: two, two and one. */
    EXPECT_EQ(BodenRecords(s, " 4 3").size(), 5 * strlen(" 4 3\n"));
}

/* Level marks at z_from, the profile's top, the layer bottoms inside the
** range and z_to; the groundwater mark only when the array's first diagram
** has kind 1, 2 or 4, even when that diagram is hidden. */
TEST_F(ErddOliDiagramm, KotenUndGrundwasser) {
    struct Fall {
        const char *name;
        int kind0, zeige0;
        bool grundwasser;
    };
    const Fall FAELLE[] = {
        {"Art 1", 1, 1, true},
        {"Art 3", 3, 1, false},
        {"Art 4 verborgen", 4, 0, true},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leeren();
        Beispiel();
        Rechts(1, 0, 10);
        aD[0].kind = f.kind0;
        aD[0].show = f.zeige0;
        Erdd_Oli_Diagramm(oli, P, &profil, 2, aD);
        std::string s = Text();
        std::string texte;
        for (const std::string &z : TextZeilen(s)) {
            if (z.compare(0, 3, " 3 ") != 0) continue;
            size_t a = z.find('\xAE'), b = z.find('\xAF');
            texte += z.substr(a + 1, b - a - 1) + "|";
        }
        EXPECT_EQ(texte, std::string("0.00 m|0.00 m|1.00 m|2.00 m|") +
                             (f.grundwasser ? "1.50 m|" : ""));
        EXPECT_EQ(s.find(" 20  64\n") != std::string::npos, f.grundwasser);
    }
}

/* Scales of exactly 0 are chosen automatically: 4.5 cm for a width of 20
** gives 0.225 cm per unit, and 2 cm per m from the height. */
TEST_F(ErddOliDiagramm, MasstabNullAutomatisch) {
    Beispiel();
    P.scale_x = 0;
    P.scale_y = 0;
    EXPECT_EQ(Erdd_Oli_Diagramm(oli, P, NULL, 1, aD), 0);
    EXPECT_NEAR(MX_OLI_DIAGRAMM, 0.225, 1e-12);
    std::vector<std::string> z = TextZeilen(Text());
    ASSERT_GE(z.size(), 5u);
    EXPECT_EQ(z[4], "-0.250000 5.750000 4.700000 -0.500000");
}

/* A depth range of 0.01 m or less gets 10 cm per m; with the symbols below
** (label_pos other than 2) the spare space lies above. */
TEST_F(ErddOliDiagramm, FlacherTiefenbereichUndSymboleUnten) {
    Beispiel();
    P.z_from = 1;
    P.z_to = 1.005;
    EXPECT_EQ(Erdd_Oli_Diagramm(oli, P, NULL, 1, aD), 0);
    std::vector<std::string> z = TextZeilen(Text());
    ASSERT_GE(z.size(), 5u);
    EXPECT_EQ(z[4], "-0.250000 3.250000 10.750000 9.500000");

    Leeren();
    P.label_pos = 0;
    P.z_to = 1;
    EXPECT_EQ(Erdd_Oli_Diagramm(oli, P, NULL, 1, aD), 0);
    std::string s = Text();
    z = TextZeilen(s);
    ASSERT_GE(z.size(), 5u);
    EXPECT_EQ(z[4], "-0.250000 3.250000 10.500000 9.300000");
    /* The right symbol stands 0.06 cm below its subscript at z_to. */
    EXPECT_NE(s.find(" 9 3.000000 10.000000 3.000000 10.000000 228 \xAE" "ah\xAF\n"
                     " 7 4\n"
                     " 9 2.710000 10.060000 2.710000 10.060000 228 \xAE" "e\xAF\n"),
              std::string::npos)
        << Cp850Utf8(s);
}

/* Equal widths: the extents 10 and 50 and a hidden diagram counting in the
** mean give (10 + 50) / 3 = 20 for each shown diagram: 40 units on 9 cm. */
TEST_F(ErddOliDiagramm, GleicheBreiten) {
    Rechts(0, 0, 10);
    Rechts(1, 0, 50);
    Rechts(2, 0, 30);
    aD[2].show = 0;
    P.width = 12;
    double mx = 0;
    Erdd_Oli_Diagramm_XSpaceCheck(P, NULL, 3, aD, NULL, &mx);
    EXPECT_NEAR(mx, 9.0 / 60, 1e-12);
    P.equalize = 1;
    Erdd_Oli_Diagramm_XSpaceCheck(P, NULL, 3, aD, NULL, &mx);
    EXPECT_NEAR(mx, 9.0 / 40, 1e-12);
}

TEST_F(ErddOliDiagramm, OhneDiagrammeNichts) {
    MX_OLI_DIAGRAMM = 0.5;
    int zeilen = -7;
    double mx = 0;
    EXPECT_EQ(Erdd_Oli_Diagramm_XSpaceCheck(P, NULL, 0, aD, &zeilen, &mx), 0);
    EXPECT_EQ(zeilen, 1);
    EXPECT_EQ(mx, 0.5);
    EXPECT_EQ(Erdd_Oli_Diagramm(oli, P, NULL, 0, aD), 0);
    EXPECT_EQ(Text(), "");
}
