/* tst_erdd_gleitkeil.cpp -- the active coefficients against an independent
** trial-wedge computation (gleitkeil.h). */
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
    }
}
