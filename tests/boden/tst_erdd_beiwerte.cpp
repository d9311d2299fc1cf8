/* tst_erdd_beiwerte.cpp -- earth-pressure coefficients, their texts and the
** mended inclined-wall forms. Expected values are the worked figures or were
** worked out by hand from the formulas. */
#include <math.h>

#include <cmath>

#include "boden_fixture.h"
#include "erdd_beiwerte.h"
#include "erdd_texte.h"
#include "gleitkeil.h"

class ErddBeiwerte : public BodenTest {};

static const double EPS5 = 5e-6;  /* five places */

#define DIN2017 "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017"
#define DIN2011 "DIN 4085: Baugrund, Berechnung des Erddrucks, Mai 2011"
#define TAMSEL "Tamsel/Wirka/Brosen: Grundbau in Beispielen, Teil 1, Werner Verlag, 5.Aufl., 2013"

/* ---------------------------------------------------------------- Soil weight */

TEST_F(ErddBeiwerte, KghWorkedValues) {
    struct Fall {
        const char *name;
        int aktiv;
        double alpha, beta, delta, phi, erwartet;
    };
    const Fall FAELLE[] = {
        {"active plain", 1, 0, 0, 0, 30, 1.0 / 3.0},
        {"passive plain", 0, 0, 0, 0, 30, 3.0},
        {"active delta 20", 1, 0, 0, 20, 30, 0.27938},
        {"passive delta -20", 0, 0, 0, -20, 30, 5.73716},
        {"active inclined wall and slope", 1, 10, 15, 20, 35, 0.21177},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(Erdd_Kgh(f.aktiv, f.alpha, f.beta, f.delta, f.phi), f.erwartet, EPS5);
        EXPECT_STREQ(Erdd_Kg1_Erl(), "Abschn. 6.2.1, Gl.(7) (Ansatz nach M\x81ller-Breslau)");
        EXPECT_STREQ(Erdd_Kg1_Quelle(), DIN2017);
    }
}

TEST_F(ErddBeiwerte, KghSteeperSlopeThanPhiIsNotANumber) {
    EXPECT_TRUE(isnan(Erdd_Kgh(1, 0, 35, 0, 30)));
}

/* The book's passive form took the wall friction without its sign and fell
** from 3.0 to 1.647 with 20 degrees of wall friction. */
TEST_F(ErddBeiwerte, TamselPassiveRisesWithWallFriction) {
    TAMSEL_WIRKA = 1;
    EXPECT_NEAR(Erdd_Kgh(0, 0, 0, 0, 30), 3.0, EPS5);
    double K20 = Erdd_Kgh(0, 0, 0, 20, 30);
    EXPECT_GT(K20, 3.0);
    EXPECT_NEAR(K20, 6.10536, EPS5);  /* 5.73716 / cos 20: total, not horizontal */
    EXPECT_NEAR(Erdd_Kgh(0, 0, 0, -20, 30), K20, 1e-12);
    EXPECT_NEAR(Erdd_Kgh(1, 0, 0, 20, 30), 0.29731, EPS5);
    EXPECT_STREQ(Erdd_Kg1_Erl(), "Abschn. 6.02.3, Gl.(6.02)");
    EXPECT_STREQ(Erdd_Kg1_Quelle(), TAMSEL);
}

/* ---------------------------------------------------------------- At rest */

TEST_F(ErddBeiwerte, AtRestByEdition) {
    struct Fall {
        const char *name;
        int edition;
        double alpha, beta, delta, phi, erwartet, delta0;
        const char *erl, *quelle;
    };
    const Fall FAELLE[] = {
        {"2011 level", 0, 0, 0, 0, 30, 0.5, 0, "Abschn. 6.4.1, Gl.(52)", DIN2011},
        {"2017 level", 1, 0, 0, 0, 30, 0.5, 0, "Abschn. 8.1, Gl.(55)", DIN2017},
        {"2017 slope 10", 1, 0, 10, 0, 30, 0.58333, 10, "Abschn. 2.1, Gl.(2132)",
         "Quembach: Baugruben, Teil 2, Berechnungsgrundlagen, Ernst und Sohn, 1.Nachdruck, 1985"},
        {"2011 slope 10", 0, 0, 10, 0, 30, 0.58089, 0, "Abschn. 6.4.1, Gl.(52)", DIN2011},
        {"2011 inclined, delta0 limited by delta", 0, 10, 15, 20, 35, 0.40724, 20,
         "Abschn. 6.4.1, Gl.(52)", DIN2011},
        /* The horizontal part of the stress vector (length 0.55353, 7.98055
        ** degrees off the face normal) per metre of depth: 0.55353
        ** cos(10 - 7.98055) / cos(10). */
        {"2017 inclined wall", 1, 10, 15, 0, 35, 0.56172, 7.98055, "S.103-118",
         "Pentrup: Berechnung des Erdruhedrucks bei geneigtem Gel\x84nde und geneigter "
         "Schnittfl\x84" "che, Geotechnik 40 (2017), Heft 2"},
        /* Level ground: sigma_h = (1 - sin phi) sigma_v on any face; the
        ** vertical part sigma_v tan(alpha) gives tan(alpha - delta0) =
        ** tan(alpha) / 0.5. */
        {"2017 wall only", 1, 10, 0, 0, 30, 0.5, 10 - atan(2 * tan(10 * M_PI / 180)) * 180 / M_PI,
         "S.103-118", nullptr},
        {"2017 overhanging wall", 1, 20, 0, 0, 30, 0.5,
         20 - atan(2 * tan(20 * M_PI / 180)) * 180 / M_PI, "S.103-118", nullptr},
        {"2017 wall leaning on the soil", 1, -20, 0, 0, 30, 0.5,
         -20 + atan(2 * tan(20 * M_PI / 180)) * 180 / M_PI, "S.103-118", nullptr},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double delta0 = -99;
        EXPECT_NEAR(Erdd_K0gh(f.edition, f.alpha, f.beta, f.delta, f.phi, &delta0), f.erwartet,
                    EPS5);
        EXPECT_NEAR(delta0, f.delta0, EPS5);
        EXPECT_STREQ(Erdd_Kg0_Erl(), f.erl);
        if (f.quelle) {
            EXPECT_STREQ(Erdd_Kg0_Quelle(), f.quelle);
        }
        EXPECT_NEAR(Erdd_K0gh(f.edition, f.alpha, f.beta, f.delta, f.phi, NULL), f.erwartet, EPS5);
    }
    EXPECT_NEAR(Erdd_delta0(10, 15, 35), 7.98055, EPS5);
}

/* phi = 0 divided by zero in the slope ratio of the 2017 forms and gave 0/0
** in the level 2011 form; a frictionless soil rests with K0 = 1. */
TEST_F(ErddBeiwerte, AtRestFrictionlessSoilIsOne) {
    struct Fall {
        const char *name;
        int edition;
        double alpha, beta;
    };
    const Fall FAELLE[] = {
        {"2017 slope", 1, 0, 10},
        {"2017 inclined wall", 1, 10, 0},
        {"2017 inclined wall and rising slope", 1, 10, 15},
        {"2011 level", 0, 0, 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(Erdd_K0gh(f.edition, f.alpha, f.beta, 0, 0, NULL), 1.0, 1e-12);
    }
}

/* ---------------------------------------------------------------- Blend */

TEST_F(ErddBeiwerte, KhErhoehtBlendsWithShareRounding) {
    struct Fall {
        const char *name;
        int aktiv;
        double K0, K, eta, erwartet, K0nachher;
    };
    const Fall FAELLE[] = {
        {"active half", 1, 0.5, 1.0 / 3.0, 0.5, 0.41667, 0.5},
        {"active eta 0.0004 counts as 0", 1, 0.5, 1.0 / 3.0, 0.0004, 0.5, 0.5},
        {"active eta 0.9996 counts as 1", 1, 0.5, 1.0 / 3.0, 0.9996, 1.0 / 3.0, 0.5},
        {"active eta 0.0006 blends", 1, 0.5, 1.0 / 3.0, 0.0006, 0.5 - 0.0006 / 6, 0.5},
        {"active K0 below K is raised", 1, 0.2, 1.0 / 3.0, 0.0, 1.0 / 3.0, 1.0 / 3.0},
        {"passive half", 0, 0.5, 3.0, 0.5, 1.75, 0.5},
        {"passive K0 not raised", 0, 0.5, 0.3, 0.0, 0.5, 0.5},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double K0 = f.K0;
        EXPECT_NEAR(Erdd_KhErhoeht(f.aktiv, &K0, f.K, f.eta), f.erwartet, EPS5);
        EXPECT_NEAR(K0, f.K0nachher, 1e-12);
    }
}

/* ---------------------------------------------------------------- Erdd_Kgh_Clc */

TEST_F(ErddBeiwerte, KghClcActive) {
    Erdd_setKg1_Erl("alt");
    double K = 0, K0 = 0, delta0 = -1;
    double Kcal = Erdd_Kgh_Clc(1, 1, 'g', 0.5, 0, 0, 20, 30, 30, 0, &K, &K0, &delta0);
    EXPECT_NEAR(K, 0.27938, EPS5);
    EXPECT_NEAR(K0, 0.5, EPS5);
    EXPECT_EQ(delta0, 0);
    EXPECT_NEAR(Kcal, 0.5 + 0.5 * (0.27938364 - 0.5), EPS5);
    EXPECT_STREQ(Erdd_Kg0_Erl(), "Abschn. 8.1, Gl.(55)");
    EXPECT_STREQ(Erdd_Kg1_Quelle(), DIN2017);
    /* A NULL inclination pointer is allowed. */
    EXPECT_NEAR(Erdd_Kgh_Clc(1, 1, 'g', 1, 0, 0, 20, 30, 30, 0, &K, &K0, NULL), 0.27938, EPS5);
}

TEST_F(ErddBeiwerte, KghClcPassiveByMethod) {
    struct Fall {
        const char *name;
        int lastart;
        double alpha, beta, delta, phi, phi_g;
        int methode;
        double erwartet;
        const char *kg1;
    };
    const Fall FAELLE[] = {
        {"below phi_g: plane", 'g', 0, 0, 20, 30, 30.001, 0, 5.73716,
         "Abschn. 6.2.1, Gl.(7) (Ansatz nach M\x81ller-Breslau)"},
        {"table", 'g', 0, 0, 20, 30, 30, 0, 5.17, "Tafel 241.2"},
        {"table with inclination ratio", 'g', -10, 5, 20, 30, 30, 0, 4.45572,
         "Abschn. 7.1, Gl.(41)"},
        {"table with 0.004 inclination: no ratio", 'g', 0.004, -0.004, 20, 30, 30, 0, 5.17,
         "Tafel 241.2"},
        {"Sokolovsky soil weight", 'g', 0, 10, 20, 30, 30, 1, 6.60741, "Abschn. 7.1, Gl.(41)"},
        {"Sokolovsky surcharge", 'p', 0, 10, 20, 30, 30, 1, 5.92499, ""},
        {"unknown method as Sokolovsky", 'g', 0, 10, 20, 30, 30, 7, 6.60741,
         "Abschn. 7.1, Gl.(41)"},
        {"Streck", 'g', 0, 0, 20, 30, 30, 2, 4.65482, "Abschnitt C (Baugruben), Gl.(25)"},
        {"Streck capped, 20", 'g', 0, 0, 20, 35, 30, 3, 6.09704,
         "Abschnitt C (Baugruben), Gl.(25)"},
        /* The engine passes |delta|; the cap did not fire for a positive 30. */
        {"Streck capped, 30", 'g', 0, 0, 30, 35, 30, 3, 7.74893,
         "Abschnitt C (Baugruben), Gl.(25)"},
        {"Streck capped, -30", 'g', 0, 0, -30, 35, 30, 3, 7.74893,
         "Abschnitt C (Baugruben), Gl.(25)"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double K = 0, K0 = 0;
        double Kcal = Erdd_Kgh_Clc(1, 0, f.lastart, 1, f.alpha, f.beta, f.delta, f.phi, f.phi_g,
                                   f.methode, &K, &K0, NULL);
        EXPECT_NEAR(K, f.erwartet, EPS5);
        EXPECT_NEAR(Kcal, f.erwartet, EPS5);
        EXPECT_STREQ(Erdd_Kg1_Erl(), f.kg1);
    }
}

TEST_F(ErddBeiwerte, KghClcStreckCapSetsTunnelTexts) {
    double K, K0;
    Erdd_Kgh_Clc(1, 0, 'g', 1, 0, 0, 30, 35, 30, 3, &K, &K0, NULL);
    EXPECT_STREQ(Erdd_Kc_Erl(), "Abschnitt C (Baugruben), Gl.(34)");
    EXPECT_STREQ(Erdd_Kc_Quelle(), "Taschenbuch f\x81r den Tunnelbau 1985, Verlag Gl\x81" "ckauf");
    EXPECT_STREQ(Erdd_Kg1_Quelle(), "Tunnelbau, 1985");
}

TEST_F(ErddBeiwerte, KghClcPassiveShareBlendsWithoutRaising) {
    double K = 0, K0 = 0;
    double Kcal = Erdd_Kgh_Clc(1, 0, 'g', 0.5, 0, 0, 0, 30, 45, 0, &K, &K0, NULL);
    EXPECT_NEAR(K, 3.0, EPS5);
    EXPECT_NEAR(K0, 0.5, EPS5);
    EXPECT_NEAR(Kcal, 1.75, EPS5);
}

/* ---------------------------------------------------------------- Cohesion */

TEST_F(ErddBeiwerte, KchPlaneAndCurved) {
    struct Fall {
        const char *name;
        int aktiv;
        double alpha, beta, delta, phi, phi_g;
        int methode;
        double erwartet;
        const char *erl, *quelle;
    };
    const Fall FAELLE[] = {
        {"active plain", 1, 0, 0, 0, 30, 30, 2, 1.15470, "Abschn. 6.2.1, Gl.(10)", DIN2017},
        {"passive plain, table method", 0, 0, 0, 0, 30, 30, 0, 3.46410, "Abschn. 6.2.1, Gl.(10)",
         DIN2017},
        {"active delta 20", 1, 0, 0, 20, 30, 30, 1, 0.92160, "Abschn. 6.2.1, Gl.(10)", DIN2017},
        {"passive delta 20", 0, 0, 0, 20, 30, 45, 1, 6.95686, "Abschn. 6.2.1, Gl.(10)", DIN2017},
        {"passive Sokolovsky", 0, 0, 0, 0, 30, 30, 1, 3.46410, "Abschn. 7.1, Gl.(43)", DIN2017},
        {"passive Streck", 0, 0, 0, 0, 30, 30, 2, 1.73205, "Abschnitt C (Baugruben), Gl.(26)",
         "Tunnelbau, 1985"},
        {"passive Streck capped at 30", 0, 0, 0, 30, 35, 30, 3, 3.35329,
         "Abschnitt C (Baugruben), Gl.(35)", "Tunnelbau, 1985"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(Erdd_Kch(f.aktiv, f.alpha, f.beta, f.delta, f.phi, f.phi_g, f.methode),
                    f.erwartet, EPS5);
        EXPECT_STREQ(Erdd_Kc_Erl(), f.erl);
        EXPECT_STREQ(Erdd_Kc_Quelle(), f.quelle);
    }
}

TEST_F(ErddBeiwerte, KchVanishingDenominatorGivesZero) {
    /* passive: 1 - sin(phi + d + alpha + beta) = 0 for phi + d = 90 */
    EXPECT_EQ(Erdd_Kch(0, 0, 0, 45, 45, 60, 0), 0.0);
}

/* The book's cohesion form leaves out the factor cos(alpha - delta) of the
** standard's: for a smooth wall both give Rankine's 2 tan(45 - phi/2); with
** wall friction the book's value is the standard's divided by cos(delta).
** Hand figures for phi 30, delta 20: 2 cos 30 / (1 + sin 50) = 1.73205 /
** 1.76604 = 0.98075 (the standard's 0.92161 / cos 20). */
TEST_F(ErddBeiwerte, KchTamselForm) {
    TAMSEL_WIRKA = 1;
    struct Fall {
        const char *name;
        double delta, erwartet;
    };
    const Fall FAELLE[] = {
        {"smooth wall: Rankine", 0, 2 * tan(30 * M_PI / 180)},
        {"delta 20", 20, 0.98075},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(Erdd_Kch(1, 0, 0, f.delta, 30, 30, 0), f.erwartet, EPS5);
        EXPECT_STREQ(Erdd_Kc_Erl(), "Abschn. 6.02.6, Gl.(6.10)");
        EXPECT_STREQ(Erdd_Kc_Quelle(), TAMSEL);
    }
}

/* ---------------------------------------------------------------- Loads */

/* The surcharge and line-load forms took alpha with the opposite sign to the
** wall geometry; these figures come from the force polygon of the wedge. */
TEST_F(ErddBeiwerte, InclinedWallLoadCoefficients) {
    struct Fall {
        const char *name;
        double alpha, beta, delta, phi, kaph, kavh;
    };
    const Fall FAELLE[] = {
        {"alpha 10, beta 15", 10, 15, 20, 35, 0.22227, 0.30526},
        {"alpha -10, beta 15", -10, 15, 20, 35, 0.32815, 0.34782},
        {"alpha 10, level", 10, 0, 0, 30, 0.26618, 0.50808},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(Erdd_Kaph(f.alpha, f.beta, f.delta, f.phi), f.kaph, EPS5);
        EXPECT_NEAR(Erdd_KaVh(0, f.alpha, f.beta, f.delta, f.phi), f.kavh, EPS5);
    }
    EXPECT_NEAR(Erdd_Theta(1, 10, 0, 0, 30), 55.0, 1e-9);
    EXPECT_NEAR(Erdd_KaHh(0, 10, 0, 0, 30), 1.08959, EPS5);
    EXPECT_NEAR(Erdd_Kap0h(0, 10, 15, 20, 35), 0.42743, EPS5);
}

/* With the plain-theta flag the line-load coefficients take the slip plane of
** level ground and a smooth vertical wall (60 degrees for phi 30) whatever the
** wall, slope and friction: the force of the load on that plane from the
** trial wedge's force polygon. */
TEST_F(ErddBeiwerte, LineLoadsPlainTheta) {
    EXPECT_NEAR(Erdd_Theta(1, 0, 0, 0, 30), 60.0, 1e-9);
    EXPECT_NEAR(Erdd_KaVh(1, 10, 15, 20, 30),
                gleitkeil::wandKraftH(10, 15, 20, 30, 60, gleitkeil::LINIE_V), EPS5);
    EXPECT_NEAR(Erdd_KaVh(1, 0, 0, 0, 30), 0.57735, EPS5);
    EXPECT_NEAR(Erdd_KaHh(1, 0, 0, 0, 30), 1.0, EPS5);
    EXPECT_NEAR(Erdd_KaVh_Tamsel(1, 0, 0, 0, 30), 0.57735, EPS5);
}

TEST_F(ErddBeiwerte, ForcedSlipAngle) {
    THETAZWANG = 50;
    EXPECT_EQ(Erdd_Theta(1, 0, 0, 0, 30), 50.0);
    EXPECT_EQ(Erdd_Theta(0, 0, 0, 0, 30), 50.0);
    EXPECT_NEAR(Erdd_KaVh(1, 0, 0, 0, 30), sin(20 * M_PI / 180) / cos(20 * M_PI / 180), 1e-12);
    THETAZWANG = 0.004; /* rounds to 0: not forced */
    EXPECT_NEAR(Erdd_Theta(1, 0, 0, 0, 30), 60.0, 1e-9);
}

TEST_F(ErddBeiwerte, ThetaPassivePlain) {
    EXPECT_NEAR(Erdd_Theta(0, 0, 0, 0, 30), 30.0, 1e-9); /* 45 - phi/2 */
}

/* A slope of exactly phi made the active slip angle jump to 90 degrees, while
** a slope 0.001 degree flatter gives about phi. */
TEST_F(ErddBeiwerte, ThetaSlopeAtPhiStaysNearPhi) {
    struct Fall {
        const char *name;
        int aktiv;
        double beta, erwartet;
    };
    const Fall FAELLE[] = {
        {"active, slope phi", 1, 30, 30.0},
        {"active, slope just below phi", 1, 29.999, 30.0},
        {"passive, slope -phi", 0, -30, -30.0},
        {"passive, slope just above -phi", 0, -29.999, -30.0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(Erdd_Theta(f.aktiv, 0, f.beta, 0, 30), f.erwartet, 0.5);
    }
    EXPECT_NEAR(Erdd_Theta(1, 0, 30, 0, 30), Erdd_Theta(1, 0, 29.999, 0, 30), 1e-3);
}

TEST_F(ErddBeiwerte, SurchargeAtRest) {
    double K0 = Erdd_Kap0h(1, 0, 10, 0, 30);
    EXPECT_NEAR(K0, 0.58333, EPS5);
    EXPECT_STREQ(Erdd_Kp0_Erl(), "Abschn. 6.4.2, Gl.(59)");
    EXPECT_STREQ(Erdd_Kp0_Quelle(), DIN2011);
    EXPECT_STREQ(Erdd_Kg0_Erl(), "Abschn. 2.1, Gl.(2132)");
}

/* ---------------------------------------------------------------- Texts of each coefficient */

TEST_F(ErddBeiwerte, EachLoadCoefficientLeavesItsTexts) {
    Erdd_KaHh(0, 0, 0, 0, 30);
    EXPECT_STREQ(Erdd_KH1_Erl(), "Abschn. 6.2.8, Gl.(17)");
    EXPECT_STREQ(Erdd_KH1_Quelle(), DIN2017);
    EXPECT_STREQ(Erdd_KH0_Erl(), "");

    Erdd_KaVh(0, 0, 0, 0, 30);
    EXPECT_STREQ(Erdd_Kp1_Erl(), "Abschn. 6.2.6, Gl.(15)");
    EXPECT_STREQ(Erdd_Kp1_Quelle(), DIN2017);

    Erdd_KaVh_Tamsel(0, 0, 0, 0, 30);
    EXPECT_STREQ(Erdd_Kp1_Erl(), "Abschn. 6.02.4.3, Gl.(6.08)");
    EXPECT_STREQ(Erdd_Kp1_Quelle(), TAMSEL);

    Erdd_resetErlQuellenKg();
    Erdd_Kaph(0, 0, 0, 30);
    EXPECT_STREQ(Erdd_Kp1_Erl(), "Abschn. 6.2.1, Gl.(9)");
    EXPECT_STREQ(Erdd_Kp1_Quelle(), DIN2017);
    EXPECT_STREQ(Erdd_Kg1_Erl(), "Abschn. 6.2.1, Gl.(7) (Ansatz nach M\x81ller-Breslau)");

    Erdd_Kpph_Sokolovsky(0, 0, 0, 30);
    EXPECT_STREQ(Erdd_Kp1_Erl(), "Abschn. 7.1, Gl.(42)");
    EXPECT_STREQ(Erdd_Kp1_Quelle(), DIN2017);
}

/* ================================================================ Passive, curved */

TEST_F(ErddBeiwerte, CaquotKeriselTable) {
    struct Fall {
        const char *name;
        double delta, phi, erwartet;
    };
    const Fall FAELLE[] = {
        {"on a cell", -20, 30, 5.17},
        {"between columns", -31.25, 31.25, 6.165},
        {"between rows", -15, 30, 4.63},
        {"phi 50 extrapolated", -50, 50, 35.91},
        {"phi 5 extrapolated", -5, 5, 1.16},
        {"positive delta counts as passive", 20, 30, 5.17},
        {"frictionless soil", 0, 0, 1.0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(Erdd_Kpgh_Caquot_Kerisel(f.delta, f.phi), f.erwartet, 1e-9);
        EXPECT_STREQ(Erdd_Kg1_Erl(), "Tafel 241.2");
    }
    EXPECT_STREQ(Erdd_Kg1_Quelle(), "Zirnak, K.: Grundbau, T.1, 18.Aufl.");
}

/* No curved slip surface gives more passive resistance than the plane wedge,
** and a smooth wall has Rankine's tan^2(45 + phi/2). The table's row
** delta/phi = -1/3 lies above the plane wedge from phi 12.5 on (3.50 against
** 3.09 at phi 25), and extrapolating the rows to a smooth wall gave 3.32 at
** phi 25 against Rankine's 2.46. Expected: Rankine, the plane wedge of the
** trial-wedge helper, and between the row -1/3 and a smooth wall the straight
** line from the table's value to Rankine's. */
TEST_F(ErddBeiwerte, CaquotKeriselRespectsThePlaneWedge) {
    const double g = M_PI / 180;
    auto rankine = [g](double phi) { return pow(tan((45 + phi / 2) * g), 2); };
    struct Fall {
        const char *name;
        double delta, phi, erwartet;
        bool begrenzt;
    };
    const Fall FAELLE[] = {
        {"smooth wall, phi 25", 0, 25, rankine(25), false},
        {"smooth wall, phi 30", 0, 30, 3.0, false},
        {"row -1/3 above the plane wedge, phi 25", -25.0 / 3, 25,
         gleitkeil::passivKeil(0, 0, 25.0 / 3, 25), true},
        {"row -1/3 above the plane wedge, phi 22.5", -7.5, 22.5,
         gleitkeil::passivKeil(0, 0, 7.5, 22.5), true},
        {"half way to a smooth wall, phi 10", -10.0 / 6, 10, (rankine(10) + 1.40) / 2, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double K = Erdd_Kpgh_Caquot_Kerisel(f.delta, f.phi);
        EXPECT_NEAR(K, f.erwartet, 1e-4);
        EXPECT_LE(K, gleitkeil::passivKeil(0, 0, fabs(f.delta), f.phi) + 1e-4);
        if (f.begrenzt)
            EXPECT_STREQ(Erdd_Kg1_Erl(),
                         "Tafel 241.2, begrenzt auf ebene Gleitfl\x84" "che (Abschn. 6.2.1, Gl.(7))");
        else
            EXPECT_STREQ(Erdd_Kg1_Erl(), "Tafel 241.2");
    }
    EXPECT_NEAR(gleitkeil::passivKeil(0, 0, 25.0 / 3, 25), 3.09, 0.005) << "figure of the plane wedge";
    EXPECT_NEAR(rankine(25), 2.46, 0.005);

    /* the engine's coefficient with method 0 takes the same bound */
    double K, K0;
    EXPECT_NEAR(Erdd_Kgh_Clc(1, 0, 'g', 1, 0, 0, 25.0 / 3, 25, 0, ERDD_PASSIV_CAQUOT_KERISEL, &K,
                             &K0, NULL),
                gleitkeil::passivKeil(0, 0, 25.0 / 3, 25), 1e-4);
}

TEST_F(ErddBeiwerte, SokolovskyForms) {
    struct Fall {
        const char *name;
        double alpha, beta, delta, phi, kpgh, kpph, kpch;
    };
    const Fall FAELLE[] = {
        {"plain", 0, 0, 0, 30, 3.0, 3.0, 3.46410},
        /* The forms count the inclination the other way round: the engine's
        ** -20 is their 20, which below 0.5 rad keeps the form of their
        ** negative inclinations; -30 takes the other form. */
        {"alpha -20", -20, 0, 0, 30, 1.88494, 2.00480, 2.31495},
        {"alpha 20", 20, 0, 0, 30, 4.49130, 4.48922, 5.18370},
        {"alpha -30", -30, 0, 0, 30, 1.31117, 1.63888, 1.89241},
        {"rising slope", 0, 10, 20, 30, 6.60741, 5.92499, 6.58977},
        {"falling slope", 0, -10, 20, 30, 3.37499, 3.27061, 4.69040},
        {"inclined", -10, 15, 20, 35, 7.80160, 6.64332, 7.77410},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(Erdd_Kpgh_Sokolovsky(f.alpha, f.beta, f.delta, f.phi), f.kpgh, EPS5);
        EXPECT_NEAR(Erdd_Kpph_Sokolovsky(f.alpha, f.beta, f.delta, f.phi), f.kpph, EPS5);
        EXPECT_NEAR(Erdd_Kpch_Sokolovsky(f.alpha, f.beta, f.delta, f.phi), f.kpch, EPS5);
    }
    EXPECT_STREQ(Erdd_Kg1_Erl(), "Abschn. 7.1, Gl.(41)");
    EXPECT_STREQ(Erdd_Kc_Erl(), "Abschn. 7.1, Gl.(43)");
}

TEST_F(ErddBeiwerte, SokolovskyWithoutFriction) {
    const double r = M_PI / 180;
    EXPECT_NEAR(Erdd_Kpgh_Sokolovsky(-10, 5, 20, 0), cos(10 * r + 20 * r), 1e-12);
    EXPECT_NEAR(Erdd_Kpph_Sokolovsky(-10, 5, 20, 0), cos(30 * r) * cos(5 * r), 1e-12);
}

TEST_F(ErddBeiwerte, StreckAndOmega) {
    EXPECT_NEAR(Erdd_Kpgh_Streck(0, 30), 3.0, EPS5);
    EXPECT_NEAR(Erdd_Kpch_Streck(0, 30), 1.73205, EPS5);
    EXPECT_NEAR(Erdd_Kpgh_Streck(-20, 30), 4.65482, EPS5);
    EXPECT_NEAR(Erdd_Kpgh_Streck(20, 30), 4.65482, EPS5);
    EXPECT_NEAR(Erdd_Kpch_Streck(-20, 35), 2.97680, EPS5);
    EXPECT_NEAR(Erdd_OmegaR_Streck(1, 45, 2, 2), 1.6434, 1e-9);
    EXPECT_NEAR(Erdd_OmegaK_Streck(2, 45, 1, 4), 3.8346, 1e-9);
}

/* Streck's mechanism divided 0 by 0 at phi' = 0 and gave nan for a passive
** layer without friction (undrained clay, a fill entered without phi'). A
** smooth vertical wall in such soil has K_pgh = 1 (Rankine: tan^2(45 + 0)),
** and the wall cannot take friction the soil does not have. */
TEST_F(ErddBeiwerte, StreckWithoutFriction) {
    for (double delta : {0.0, 2.5, -2.5}) {
        SCOPED_TRACE(delta);
        EXPECT_NEAR(Erdd_Kpgh_Streck(delta, 0), 1.0, 1e-12);
        EXPECT_TRUE(std::isfinite(Erdd_Kpch_Streck(delta, 0)));
    }
    /* Just above 0 the formula tends to the same value. */
    EXPECT_NEAR(Erdd_Kpgh_Streck(0, 1e-6), 1.0, 1e-6);
}
