/* tst_erdd_wand.cpp -- narrow-area widths, lines through the soil to the wall
** face, the compaction ramp depth and the resultant ordinate. */
#include <math.h>

#include "erdd_beiwerte.h"
#include "erdd_schichten.h"
#include "erdd_system.h"
#include "erdd_wand.h"

using erdd::P;
using erdd::W;

// Fixture whose start opens the working state from prof and wand and prepares CV. The profile and
// wall must therefore be set up before start, and TearDown closes the state before the base
// cleanup.
class ErddWand : public ErddSystem {
protected:
    void start() {
        _ErddArbeitStart(&prof, &wand);
        _ErddCVVorbereiten(P.n_schicht);
    }
    void TearDown() override {
        _ErddArbeitEnde();
        ErddSystem::TearDown();
    }
};

TEST_F(ErddWand, NarrowWidthsWorkedValues) {
    profil(0, 0, 1);
    wand.b_narrow = 1;
    struct Fall {
        const char *name;
        int formel;
        double z, lg, lc;
    };
    // Width b is 1 and phi is 30. For z = 2 in sets 1 and 2, 0.3 z = 0.6 stays below b, so the
    // linear branch applies: set 1 adds 1.2 tan 30 to b for lg, and set 2 adds 1.8 tan 30. At z =
    // 10, 0.3 z = 3 exceeds b and the other branch applies. At z = 0 both widths equal b.
    const Fall FAELLE[] = {
        {"set 0, z/b = 2", 0, 2, 1.6, 2.8},
        {"set 0, z/b = 4", 0, 4, 1.095 * 2, 4 * 1.095},
        {"set 1, b < 0.3 z", 1, 10, 3.7475687572782186, 4.9847424593244245},
        {"set 1, b >= 0.3 z", 1, 2, 1 + 1.2 * tan(M_PI / 6), 0.6 * (1 + 1.5 * tan(M_PI / 6)) + 1},
        {"set 2, b < 0.3 z", 2, 10, 4.665063509461096, 14.892304845413262},
        {"set 2, b >= 0.3 z", 2, 2, 1 + 1.8 * tan(M_PI / 6), 1 + 3.6 * (tan(M_PI / 6) + 1)},
        {"at the top every set gives b", 1, 0, 1, 1},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        prof.narrow_formula = f.formel;
        start();
        double lg, lc;
        _getLgLc(&lg, &lc, f.z, 30);
        EXPECT_NEAR(lg, f.lg, 1e-9);
        EXPECT_NEAR(lc, f.lc, 1e-9);
    }
}

TEST_F(ErddWand, NarrowWidthsSet1MeetAtTheBranchPoint) {
    profil(0, 0, 1);
    prof.narrow_formula = 1;
    for (double phi : {0.0, 20.0, 30.0, 40.0}) {
        for (double b : {0.3, 1.0, 2.5}) {
            SCOPED_TRACE(testing::Message() << "phi " << phi << " b " << b);
            wand.b_narrow = b;
            start();
            // Set 1 changes branch at z = b / 0.3. Evaluating 1e-9 on either side must give widths
            // within 1 % of each other for every phi and b tried.
            double z = b / 0.3;
            double lg1, lc1, lg2, lc2;
            _getLgLc(&lg1, &lc1, z * (1 + 1e-9), phi);  /* root branch */
            _getLgLc(&lg2, &lc2, z * (1 - 1e-9), phi);  /* linear branch */
            EXPECT_NEAR(lg1 / lg2, 1, 0.01);
            EXPECT_NEAR(lc1 / lc2, 1, 0.01);
        }
    }
}

TEST_F(ErddWand, NarrowWidthsNeverBelowTheWidth) {
    profil(0, 0, 1);
    for (int formel = 0; formel <= 2; formel++) {
        for (double b : {0.2, 1.0, 4.0}) {
            // The grid covers all three formula sets, zero depth and phi 0. Neither width may fall
            // below b anywhere on it.
            for (double z : {0.0, 0.05, 0.5, 3.0, 30.0}) {
                for (double phi : {0.0, 15.0, 35.0}) {
                    SCOPED_TRACE(testing::Message() << formel << " b " << b << " z " << z << " phi "
                                                    << phi);
                    prof.narrow_formula = formel;
                    wand.b_narrow = b;
                    start();
                    double lg, lc;
                    _getLgLc(&lg, &lc, z, phi);
                    EXPECT_GE(lg, b);
                    EXPECT_GE(lc, b);
                }
            }
        }
    }
}

TEST_F(ErddWand, LinesToTheWall) {
    const double t30 = tan(M_PI / 6);
    struct Fall {
        const char *name;
        double z_top, alpha, phi2;
        int modus;
        double x, z, erwartet;
    };
    // A line rising at phi from the point (x, z) meets the vertical wall at z + x tan phi, for
    // example 2 tan 30 = 1.155. In the flatter case, 30 degrees crosses the 1 m top layer after 1
    // / tan 30 = 1.732 m. The remaining 2.268 m at 20 degrees climb 0.825, for 1.8255. A mode of
    // -1 finds the layer from the depth. The factor o is always set to 0.
    const Fall FAELLE[] = {
        {"vertical wall, one layer", 0, 0, 30, 0, 2, 0, 2 * t30},
        {"point on the stack top found from its depth", 0, 0, 30, -1, 2, 0, 2 * t30},
        {"stack from depth 1", 1, 0, 30, 0, 2, 1, 1 + 2 * t30},
        {"point inside a layer", 0, 0, 30, -1, 2, 3, 3 + 2 * t30},
        {"second layer flatter", 0, 0, 20, 0, 4, 0, 1.825465998873},
        {"inclined wall", 0, 10, 30, 0, 2, 0, 1.2855752193730785},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        profil(0, 0, 2, 1);
        prof.z_top = f.z_top;
        // The second layer is 50 m thick so that no line leaves the stack.
        prof.schicht[1].d = 50;
        prof.schicht[1].phi = f.phi2;
        for (int i = 0; i < 2; i++) prof.schicht[i].alpha = f.alpha;
        prof.wall_inclination = f.alpha;
        start();
        double o = -1;
        EXPECT_NEAR(_WandschnittpunktPhi(1, f.modus, &o, f.x, f.z), f.erwartet, 1e-9);
        EXPECT_EQ(o, 0);
    }
}

TEST_F(ErddWand, SlipLineAndMisses) {
    profil(0, 0, 1, 1);
    start();
    // Theta is in degrees; the slip line from 0.2 m meets the wall 0.2 tan theta deep.
    double theta = Erdd_Theta(1, 0, 0, 20, 30);
    EXPECT_NEAR(_WandschnittpunktTheta(1, 0, 0.2, 0), 0.2 * tan(theta * M_PI / 180), 1e-9);
    // The single layer is 1 m thick, but a line from 10 m needs 10 tan 30 = 5.77 m. Points above
    // level ground and segment indices that do not exist also give ERDD_KEIN_SCHNITT.
    EXPECT_EQ(_WandschnittpunktPhi(1, 0, NULL, 10, 0), ERDD_KEIN_SCHNITT) << "stack too shallow";
    EXPECT_EQ(_WandschnittpunktPhi(1, -1, NULL, 1, -2), ERDD_KEIN_SCHNITT)
        << "above a level terrain there is no soil";
    EXPECT_EQ(_WandschnittpunktPhi(1, 3, NULL, 1, 0), ERDD_KEIN_SCHNITT) << "no such segment";
}

TEST_F(ErddWand, LinesFromTheTerrain) {
    profil(0, 1, 1, 20);
    prof.boeschung[0].length = 4;
    prof.boeschung[0].height = 2;
    prof.boeschung[0].phi = 30;
    start();
    const double t30 = tan(M_PI / 6);
    double o = -1;
    /* the end of the segment, named or found from its depth */
    EXPECT_NEAR(_WandschnittpunktPhi(1, 1, &o, 4, -2), (4 - 2 / t30) * t30, 1e-9);
    EXPECT_EQ(o, 0);
    EXPECT_NEAR(_WandschnittpunktPhi(1, -1, &o, 4, -2), (4 - 2 / t30) * t30, 1e-9);
    EXPECT_NEAR(_WandschnittpunktPhi(1, -1, NULL, 3, -1.5), (3 - 1.5 / t30) * t30, 1e-9);

    /* A segment steeper than its friction angle: the line runs along it to
    ** the wall, and the factor of the first segment is handed out. */
    P.boeschung[0].phi = 20;
    EXPECT_NEAR(_WandschnittpunktPhi(1, 1, &o, 4, -2), 0, 1e-9);
    double d = 20 * P.schicht[0].delta_a_ratio;
    double K0 = Erdd_Kgh(1, 0, 0, d, 20), Kb = Erdd_Kgh(1, 0, 20, d, 20);
    EXPECT_NEAR(o, K0 / (Kb - K0), 1e-12);
    EXPECT_GT(o, 0);
}

TEST_F(ErddWand, CompactionDepthEnds) {
    struct Fall {
        const char *name;
        double d, phi, gamma, e, erwartet;
    };
    // The ramp reaches e where K gamma z = e. With phi 30 and gamma 18, 25 / 54 gives K gamma =
    // 54. The depth is 0.463 m, which lies below the 0.3 m layer and uses that layer's soil. A
    // weightless soil, or one whose depth runs past the limit, gives ERDD_ZP_MAX. For e = 0 the
    // depth is 0. Both values of soko must agree.
    const Fall FAELLE[] = {
        {"thick layer", 2, 30, 18, 25, 25.0 / 54},
        {"depth below a thin layer continues with its soil", 0.3, 30, 18, 25, 25.0 / 54},
        {"weightless soil never reaches the ordinate", 2, 30, 0, 25, ERDD_ZP_MAX},
        {"no compaction", 2, 30, 18, 0, 0},
        {"beyond the largest depth", 0.3, 30, 1e-6, 25, ERDD_ZP_MAX},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        profil(0, 0, 1, f.d);
        prof.schicht[0].phi = f.phi;
        prof.schicht[0].gamma = f.gamma;
        for (int soko = 0; soko < 2; soko++) {
            double z = _zp(&prof.n_schicht, &prof.schicht, soko, f.e);
            EXPECT_NEAR(z, f.erwartet, 1e-9);
        }
    }
}

/* With the soil weakening downwards the estimate grows until it settles on
** the depth where the mean soil above it gives the compaction ordinate. */
TEST_F(ErddWand, CompactionDepthSettlesOnTheMeans) {
    // Three layers of 0.5 m. The check assumes phi 30 and gamma 20 wherever the profile is left
    // unset, and continues the last layer down to z.
    profil(0, 0, 3, 0.5);
    prof.schicht[0].phi = 35;
    prof.schicht[1].gamma = 18;
    prof.schicht[2].phi = 25;
    prof.schicht[2].gamma = 17;
    double e = 60;
    double z = _zp(&prof.n_schicht, &prof.schicht, 0, e);
    /* means over [0, z], the last layer continued downwards */
    double d[3] = {0.5, 0.5, 0.5};
    if (z > 1.5) d[2] = z - 1.0;
    double phi = 0, gamma = 0, rest = z;
    const double aPhi[] = {35, 30, 25}, aGamma[] = {20, 18, 17};
    for (int i = 0; i < 3 && rest > 0; i++) {
        double t = rest < d[i] ? rest : d[i];
        phi += t * aPhi[i];
        gamma += t * aGamma[i];
        rest -= t;
    }
    phi /= z;
    gamma /= z;
    double K = Erdd_Kgh(0, 0, 0, 0, phi);
    EXPECT_GT(z, 0.5);
    // The depth must match e / (K gamma) from the thickness-weighted means over [0, z] within 5
    // mm.
    EXPECT_NEAR(z, e / (K * gamma), 0.005);
}

TEST_F(ErddWand, ResultantOrdinate) {
    // In both calls the ordinate 10 is divided by the cosine of the angle. In the second, 10 and
    // -20 differ by 30 degrees.
    EXPECT_NEAR(Erdd_Eres(10, 1, 0, 20), 10 / cos(20 * M_PI / 180), 1e-12);
    EXPECT_NEAR(Erdd_Eres(10, 0, 10, -20), 10 / cos(30 * M_PI / 180), 1e-12);
}
