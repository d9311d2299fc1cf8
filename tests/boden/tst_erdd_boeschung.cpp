/* tst_erdd_boeschung.cpp -- the terrain pass (groundwater, equivalent slopes,
** surcharge of raised terrain, cohesion values, shadowing) and the
** soil-weight diagram under a sloping terrain, checked against an
** independent trial-wedge computation. */
#include <math.h>

#include "erdd_beiwerte.h"
#include "erdd_schichten.h"
#include "erdd_system.h"

using erdd::CV;
using erdd::P;

namespace {

const double GRAD = M_PI / 180;

/* A terrain segment: level gap, horizontal length, rise (negative: fall). */
struct Segment {
    double x, length, height;
};

/* The terrain as a polyline of depths z(x) from the wall head (x 0, z 0);
** level beyond its last point. */
struct Gelaende {
    int n;
    double x[12], z[12];
    Gelaende(int nSeg, const Segment *s) : n(1) {
        x[0] = z[0] = 0;
        double X = 0, Z = 0;
        for (int k = 0; k < nSeg; k++) {
            X += s[k].x;
            if (s[k].x > 0) {
                x[n] = X;
                z[n++] = Z;
            }
            X += s[k].length;
            Z -= s[k].height;
            x[n] = X;
            z[n++] = Z;
        }
    }
    double tiefe(double xx) const {
        for (int i = 1; i < n; i++)
            if (xx <= x[i]) return z[i - 1] + (z[i] - z[i - 1]) * (xx - x[i - 1]) / (x[i] - x[i - 1]);
        return z[n - 1];
    }
};

/* Horizontal active force on a vertical wall of height H (cohesionless soil,
** wall friction delta) by the largest Coulomb wedge: slip planes from the
** heel at theta, weight of the soil between plane, wall and terrain. */
double keilKraft(const Gelaende &g, double H, double phi, double delta, double gamma) {
    double best = 0;
    for (double th = phi + 0.02; th < 89.99; th += 0.02) {
        double t = tan(th * GRAD);
        auto ueber = [&](double x) { return (H - x * t) - g.tiefe(x); };
        double lo = 0, hi = 1;
        while (ueber(hi) > 0) hi *= 2;
        for (int i = 0; i < 100; i++) {
            double m = (lo + hi) / 2;
            (ueber(m) > 0 ? lo : hi) = m;
        }
        /* the area is exact per polyline piece: integrate piecewise */
        double A = 0, xa = 0;
        for (int i = 1; i <= g.n && xa < hi; i++) {
            double xb = i < g.n ? g.x[i] : hi;
            if (xb > hi) xb = hi;
            if (xb > xa) A += (xb - xa) * (ueber(xa) + ueber(xb)) / 2;
            xa = xb;
        }
        double W = gamma * A;
        double E = W * sin((th - phi) * GRAD) * cos(delta * GRAD) / cos((th - phi - delta) * GRAD);
        if (E > best) best = E;
    }
    return best;
}

}  // namespace

class ErddBoeschung : public ErddSystem {
protected:
    /* One layer phi 30, gamma 20 down to H, wall 0..H, the given terrain. */
    void system(int nSeg, const Segment *s, double H) {
        profil(0, nSeg, 1, H);
        for (int k = 0; k < nSeg; k++) {
            prof.boeschung[k].x = s[k].x;
            prof.boeschung[k].length = s[k].length;
            prof.boeschung[k].height = s[k].height;
            prof.boeschung[k].phi = 30;
            prof.boeschung[k].gamma = 20;
        }
        wand.z_top = 0;
        wand.z_foot = H;
    }
    void TearDown() override {
        _ErddArbeitEnde();
        ErddSystem::TearDown();
    }
};

TEST_F(ErddBoeschung, LevelOrAlmostLevelTerrain) {
    const Segment FAST_EBEN[] = {{0, 10, 0.0005}};
    for (int nSeg = 0; nSeg < 2; nSeg++) {
        SCOPED_TRACE(nSeg ? "rise of 0.5 mm over 10 m" : "no segment");
        system(nSeg, FAST_EBEN, 10);
        prof.schicht[0].d = 4;
        ASSERT_EQ(Erdd_Schichten_BetaCalc(1, &prof, &wand, NULL, 1), 1);
        EXPECT_EQ(CV[0].beta, 0);
        EXPECT_EQ(CV[0].slope_factor, 1);
        EXPECT_EQ(CV[0].q_slope, 0);
        EXPECT_EQ(CV[0].seg, -1);
        EXPECT_EQ(CV[0].shadow_top, 1);
        EXPECT_EQ(CV[0].shadow_bottom, 1);
        EXPECT_DOUBLE_EQ(CV[0].gamma, 20);
        ASSERT_EQ(N_SCHICHTEN_BETA_CALC, 1);
        EXPECT_EQ(SCHICHTEN_BETA_CALC[0], 0);
    }
}

TEST_F(ErddBoeschung, GroundwaterSplitsALayer) {
    system(0, NULL, 10);
    prof.schicht[0].gamma_b = 11;
    prof.z_water = 3.5;
    ASSERT_EQ(Erdd_Schichten_BetaCalc(1, &prof, &wand, NULL, 0), 2);
    EXPECT_DOUBLE_EQ(P.schicht[0].d, 3.5);
    EXPECT_DOUBLE_EQ(CV[0].gamma, 20);
    EXPECT_DOUBLE_EQ(CV[1].gamma, 11);
}

TEST_F(ErddBoeschung, FallingSlopeFromTheWall) {
    const Segment S[] = {{0, 10, -10 * tan(15 * GRAD)}};
    system(1, S, 6);
    ASSERT_EQ(Erdd_Schichten_BetaCalc(1, &prof, &wand, NULL, 1), 1);
    EXPECT_NEAR(SCHICHTEN_BETA_CALC[0], -15, 1e-9);
    EXPECT_EQ(CV[0].slope_factor, 1);

    const Segment STEIL[] = {{0, 1, -3}};
    system(1, STEIL, 6);
    ASSERT_EQ(Erdd_Schichten_BetaCalc(1, &prof, &wand, NULL, 1), 1);
    EXPECT_NEAR(SCHICHTEN_BETA_CALC[0], -30, 1e-9) << "limited to phi";
}

TEST_F(ErddBoeschung, BenchSetsSlopeThenSurcharge) {
    const Segment S[] = {{0, 4, 2}};
    system(1, S, 10);
    ASSERT_EQ(Erdd_Schichten_BetaCalc(1, &prof, &wand, NULL, 1), 2);
    /* The slope plane starts at the wall head; below z2 the bench acts as a
    ** surcharge of 2 m of soil. z2 is where K(beta) gamma z meets
    ** K(0) (40 + gamma z). */
    double K1 = Erdd_Kgh(1, 0, 0, 20, 30), K2 = Erdd_Kgh(1, 0, atan(0.5) / GRAD, 20, 30);
    double z2 = 40 * K1 / (20 * (K2 - K1));
    EXPECT_NEAR(P.schicht[0].d, z2, 1e-9);
    EXPECT_NEAR(CV[0].beta, atan(0.5) / GRAD, 1e-9);
    EXPECT_DOUBLE_EQ(CV[0].q_slope, 0);
    EXPECT_EQ(CV[0].seg, 0);
    EXPECT_DOUBLE_EQ(CV[1].beta, 0);
    EXPECT_DOUBLE_EQ(CV[1].q_slope, 40);

    /* the diagram joins at z2 */
    ASSERT_EQ(egh(1), 2);
    EXPECT_NEAR(res[0].eh_bottom, res[1].eh_top, 1e-9);
}

/* The cohesion term lowers the slope line and both level lines alike, so
** it cannot move the transitions: cohesion leaves the layering alone. */
TEST_F(ErddBoeschung, CohesionDoesNotMoveTheTransitions) {
    const Segment S[] = {{1, 4, 2}, {1, 3, -1}};
    double d[2][8], beta[2][8], q[2][8];
    int nL[2];
    for (int mitC = 0; mitC < 2; mitC++) {
        system(2, S, 10);
        prof.schicht[0].c = mitC ? 15 : 0;
        nL[mitC] = Erdd_Schichten_BetaCalc(1, &prof, &wand, NULL, 0);
        ASSERT_LE(nL[mitC], 8);
        for (int i = 0; i < nL[mitC]; i++) {
            d[mitC][i] = P.schicht[i].d;
            beta[mitC][i] = CV[i].beta;
            q[mitC][i] = CV[i].q_slope;
        }
        if (mitC) {
            EXPECT_GT(CV[0].kc, 0);
            EXPECT_DOUBLE_EQ(CV[0].c_cal, 15);
        }
    }
    ASSERT_EQ(nL[0], nL[1]);
    EXPECT_GE(nL[0], 3);
    for (int i = 0; i < nL[0]; i++) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(d[0][i], d[1][i]);
        EXPECT_DOUBLE_EQ(beta[0][i], beta[1][i]);
        EXPECT_DOUBLE_EQ(q[0][i], q[1][i]);
    }
}

/* The terrain starts on the wall line at the top of the layer stack, so a
** stack (with wall and terrain) moved down by 3 m gives the same diagram
** 3 m lower. */
TEST_F(ErddBoeschung, StackTopBelowZeroMovesEverything) {
    const Segment S[] = {{0, 4, 2}, {2, 4, -3}};
    double eh[2][8], zo[2][8];
    int nn[2];
    for (int v = 0; v < 2; v++) {
        double dz = v ? 3 : 0;
        system(2, S, 10);
        prof.schicht[0].d = 4;
        prof.z_top = dz;
        prof.z_water = 6 + dz;
        prof.schicht[0].c = 5;
        wand.z_top = dz;
        wand.z_foot = 10 + dz;
        nn[v] = egh(1);
        ASSERT_LE(n, 8);
        for (int i = 0; i < n; i++) {
            eh[v][i] = res[i].eh_bottom;
            zo[v][i] = res[i].z_top - dz;
        }
    }
    ASSERT_EQ(nn[0], nn[1]);
    EXPECT_GE(nn[0], 4);
    for (int i = 0; i < nn[0]; i++) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(zo[0][i], zo[1][i], 1e-9);
        EXPECT_NEAR(eh[0][i], eh[1][i], 1e-9);
    }
}

TEST_F(ErddBoeschung, EndlessSlopesMatchTheTrialWedge) {
    struct Fall {
        const char *name;
        Segment s;
    };
    const Fall FAELLE[] = {
        {"rising 20 degrees", {0, 1000, 1000 * tan(20 * GRAD)}},
        {"falling 15 degrees", {0, 1000, -1000 * tan(15 * GRAD)}},
    };
    for (const Fall &f : FAELLE) {
        for (double H : {2.0, 7.0}) {
            SCOPED_TRACE(testing::Message() << f.name << ", H " << H);
            system(1, &f.s, H);
            egh(1);
            double Ek = keilKraft(Gelaende(1, &f.s), H, 30, 20, 20);
            EXPECT_NEAR(kraftH() / Ek, 1, 1e-6);
        }
    }
}

/* Broken terrain: the engine's transitions from level to slope to surcharge
** are an approximation; they stay on the safe side of the true wedge and
** within a few percent of it. A falling segment beyond a rise keeps the
** rise's share (the endless falling slope applies only to a segment that
** falls from the wall). */
TEST_F(ErddBoeschung, BrokenTerrainFollowsTheTrialWedge) {
    struct Fall {
        const char *name;
        int nSeg;
        Segment s[2];
    };
    const Fall FAELLE[] = {
        {"bench at the wall", 1, {{0, 4, 2}}},
        {"bench behind a level strip", 1, {{2, 4, 2}}},
        {"fall from the wall, then level", 1, {{0, 4, -2}}},
        {"fall behind a level strip", 1, {{2, 4, -2}}},
        {"rise, then fall back", 2, {{0, 4, 2}, {0, 4, -2}}},
        {"rise, then fall below the wall head", 2, {{1, 3, 1}, {1, 6, -2}}},
    };
    for (const Fall &f : FAELLE) {
        for (double H : {2.0, 5.0, 10.0}) {
            SCOPED_TRACE(testing::Message() << f.name << ", H " << H);
            system(f.nSeg, f.s, H);
            egh(1);
            double Ek = keilKraft(Gelaende(f.nSeg, f.s), H, 30, 20, 20);
            double r = kraftH() / Ek;
            EXPECT_GT(r, 0.995);
            EXPECT_LT(r, 1.08);
        }
    }
}

TEST_F(ErddBoeschung, ShadowingPointBehindTheWall) {
    system(0, NULL, 10);
    wand.x_shadow = 2;
    wand.z_shadow = 1;
    ASSERT_EQ(Erdd_Schichten_BetaCalc(1, &prof, &wand, NULL, 0), 4);
    double zPhi = 1 + 2 * tan(30 * GRAD);
    double zTheta = 1 + 2 * tan(Erdd_Theta(1, 0, 0, 20, 30) * GRAD);
    const double oben[] = {0, 1, zPhi, zTheta};
    const double fo[] = {1, 0, 0, 1}, fu[] = {1, 0, 1, 1};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(_ErddSchichtOben(i), oben[i], 1e-9);
        EXPECT_NEAR(CV[i].shadow_top, fo[i], 1e-9);
        EXPECT_NEAR(CV[i].shadow_bottom, fu[i], 1e-9);
    }

    /* below the shadowing point the overburden starts again from nothing */
    ASSERT_EQ(egh(1), 4);
    EXPECT_DOUBLE_EQ(res[1].sv_top, 0);
    EXPECT_NEAR(res[1].sv_bottom, 20 * (zPhi - 1), 1e-9);

    wand.z_shadow = 10; /* at the foot: nothing */
    ASSERT_EQ(Erdd_Schichten_BetaCalc(1, &prof, &wand, NULL, 0), 1);
}
