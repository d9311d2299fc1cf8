/* tst_erdd_gleitkeil.cpp -- the active coefficients against an independent
** trial-wedge computation (gleitkeil.h), and curved passive surfaces against
** the plane passive wedge, their upper bound. */
#include <math.h>

#include "boden_fixture.h"
#include "erdd_beiwerte.h"
#include "gleitkeil.h"

using namespace gleitkeil;

class ErddGleitkeil : public BodenTest {};

TEST_F(ErddGleitkeil, ActiveCoefficientsMatchTrialWedge) {
    struct Fall {
        const char *name;
        double alpha, beta, delta, phi;
    };
    const Fall FAELLE[] = {
        {"vertical wall, level", 0, 0, 0, 30},
        {"wall 10, slope 15", 10, 15, 20, 35},
        {"wall -10, slope 15", -10, 15, 20, 35},
        {"wall 10, level", 10, 0, 0, 30},
        {"wall -15, falling slope", -15, -10, 10, 32.5},
        {"wall 20, slope 10", 20, 10, 15, 30},
        {"vertical wall, slope 20", 0, 20, 25, 30},
        {"wall 5, falling slope 20", 5, -20, 0, 27.5},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        double theta, Eh, thetaQ, Ehq;
        suche(f.alpha, f.beta, f.delta, f.phi, BODEN, &theta, &Eh);
        /* E_h = gamma H^2 K / 2 */
        EXPECT_NEAR(Erdd_Kgh(1, f.alpha, f.beta, f.delta, f.phi), 2 * Eh, 1e-8);
        EXPECT_NEAR(Erdd_Theta(1, f.alpha, f.beta, f.delta, f.phi), theta, 1e-4);

        /* E_h = q H K */
        suche(f.alpha, f.beta, f.delta, f.phi, FLAECHE, &thetaQ, &Ehq);
        EXPECT_NEAR(Erdd_Kaph(f.alpha, f.beta, f.delta, f.phi), Ehq, 1e-8);

        /* Line loads act on the soil-weight wedge: E_h = V K */
        EXPECT_NEAR(Erdd_KaVh(0, f.alpha, f.beta, f.delta, f.phi),
                    wandKraftH(f.alpha, f.beta, f.delta, f.phi, theta, LINIE_V), 1e-6);
        EXPECT_NEAR(Erdd_KaHh(0, f.alpha, f.beta, f.delta, f.phi),
                    wandKraftH(f.alpha, f.beta, f.delta, f.phi, theta, LINIE_H), 1e-6);
        /* The worked-examples form lacks the factor cos(delta - alpha) of the
        ** line-load form; with it, it is the wedge's value too. */
        EXPECT_NEAR(Erdd_KaVh_Tamsel(0, f.alpha, f.beta, f.delta, f.phi) *
                        cos((f.delta - f.alpha) * GRAD),
                    wandKraftH(f.alpha, f.beta, f.delta, f.phi, theta, LINIE_V), 1e-6);
    }
}

/* The plane passive coefficient is the wedge's minimum; curved slip surfaces
** never give more than that bound. The curved forms read the inclination
** with the opposite sign before: the engine's -20 (phi 30, delta 0) gave
** 4.491 against the bound 2.137. */
TEST_F(ErddGleitkeil, CurvedPassiveBelowPlaneWedge) {
    EXPECT_NEAR(passivKeil(-20, 0, 0, 30), 2.137, 5e-4);
    int nFaelle = 0;
    for (double phi = 15; phi <= 40; phi += 5) {
        for (double alpha = -30; alpha <= 30; alpha += 10) {
            for (double delta = 0; delta <= phi + 1e-9; delta += phi / 2) {
                SCOPED_TRACE(testing::Message() << "phi " << phi << " alpha " << alpha
                                                << " delta " << delta);
                double keil = passivKeil(alpha, 0, delta, phi);
                /* An overhang with a wall friction this large closes no
                ** wedge (the plane formula runs away there). */
                if (keil > 1e299) continue;
                EXPECT_NEAR(Erdd_Kgh(0, alpha, 0, delta, phi), keil, 1e-4 * keil);
                double K = 0, K0 = 0;
                double Kcal = Erdd_Kgh_Clc(1, 0, 'g', 1, alpha, 0, delta, phi, 0,
                                           ERDD_PASSIV_SOKOLOVSKY, &K, &K0, NULL);
                EXPECT_LE(Kcal, keil * (1 + 1e-4));
                /* the table and Streck's form carried over by the ratio */
                Erdd_Kgh_Clc(1, 0, 'g', 1, alpha, 0, delta, phi, 0, ERDD_PASSIV_STRECK, &K, &K0,
                             NULL);
                EXPECT_LE(K, keil * (1 + 1e-4));
                nFaelle++;
            }
        }
    }
    EXPECT_EQ(nFaelle, 6 * 7 * 3 - 7);
}
