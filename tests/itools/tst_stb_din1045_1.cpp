/* tst_stb_din1045_1.cpp -- DIN 1045-1 and EN 1992 grades: initialisers checked
** against hand calculations, the conversion of old grades, the material
** functions and the data-file blocks in every layout. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>

#include "basis_test.h"
#include "datei.h"
#include "datei_block.h"
#include "oli_fixture.h"
#include "stb_din1045_1.h"
#include "zammsg.h"

namespace {

class StbDin1045_1 : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        MsgModeSet(3); /* refusals of newer blocks are checked by their result */
    }
};

/* Mean modulus by hand: fcm in N/mm2, Ec0m = 9500 fcm^(1/3) N/mm2, alpha i =
** 0.8 + fcm/440 up to 1.0; result in kN/m2. */
double handEcm(double fckNmm2)
{
    double fcm = fckNmm2 + 8.0;
    double alpha_i = fmin(0.8 + fcm / 440.0, 1.0);
    return alpha_i * 9500.0 * cbrt(fcm) * 1000.0;
}

TEST_F(StbDin1045_1, C25_30)
{
    BetonDIN1045_1 b;
    memset(&b, 0, sizeof b);
    InitBetonDIN1045_1(&b, 3, 0, 1234.0);
    EXPECT_STREQ(b.name, "C25/30");
    EXPECT_EQ(b.fck, 25000);
    EXPECT_EQ(b.alpha, 0.85);
    EXPECT_EQ(b.eps_c1, -0.0022);
    EXPECT_EQ(b.eps_c1u, -0.0035);
    EXPECT_EQ(b.eps_c2, -0.002);
    EXPECT_EQ(b.eps_c2u, -0.0035);
    EXPECT_EQ(b.n, 2.0);
    EXPECT_EQ(b.leicht, 0);
    EXPECT_EQ(b.rho, 2200); /* the density argument counts for LC only */
    EXPECT_EQ(b.ecm_auto, 1);
    /* fcm = 33: alpha i = 0.8 + 33/440 = 0.875, Ec0m = 9500 * 33^(1/3)
    ** = 30 471.58 N/mm2, E_cm = 26 662.63 N/mm2. */
    EXPECT_NEAR(b.E_cm / 0.875, 30471.58e3, 10.0);   /* Ec0m to the hand figure's 0.01 N/mm2 */
    EXPECT_NEAR(b.E_cm, 0.875 * 9500.0 * cbrt(33.0) * 1000.0, 1e-6);
    EXPECT_NEAR(b.E_cm, 26662629, 1);
    EXPECT_NEAR(Ecm(25000), b.E_cm, 1e-9);
}

TEST_F(StbDin1045_1, LC25_28MitDichte1600)
{
    BetonDIN1045_1 b;
    memset(&b, 0, sizeof b);
    InitBetonDIN1045_1(&b, 3, 1, 1600.0);
    EXPECT_STREQ(b.name, "LC25/28");
    EXPECT_EQ(b.alpha, 0.80);
    EXPECT_EQ(b.leicht, 1);
    EXPECT_EQ(b.rho, 1600);
    /* eps c1 = -1.2 fcm / Ec0m = -1.2 * 33 / (9500 * 33^(1/3)) = -0.0012996 */
    double eps = -1.2 * 33.0 / (9500.0 * cbrt(33.0));
    EXPECT_NEAR(b.eps_c1, eps, 1e-15);
    EXPECT_NEAR(b.eps_c1u, eps, 1e-15);
    EXPECT_NEAR(b.eps_c1, -0.0012996, 5e-8);
    /* E_cm of C25/30 times (1600/2200)^2 = 26 662 629 * 0.528926 */
    EXPECT_NEAR(b.E_cm, handEcm(25) * (1600.0 / 2200.0) * (1600.0 / 2200.0), 1e-6);
    EXPECT_NEAR(b.E_cm, 14102548, 1);
    EXPECT_EQ(b.eps_c2, -0.002);
    EXPECT_EQ(b.n, 2.0);
}

/* Above the table only leicht and the density change; a lightweight grade
** beyond the shorter LC table has no name. */
TEST_F(StbDin1045_1, IndexGrenzen)
{
    BetonDIN1045_1 b, vorher;
    memset(&b, 0, sizeof b);
    InitBetonDIN1045_1(&b, 3, 0, 0);
    memcpy(&vorher, &b, sizeof b);
    InitBetonDIN1045_1(&b, 15, 1, 1500.0);
    EXPECT_EQ(b.leicht, 1);
    EXPECT_EQ(b.rho, 1500);
    b.leicht = vorher.leicht;
    b.rho = vorher.rho;
    EXPECT_EQ(memcmp(&b, &vorher, sizeof b), 0);

    InitBetonDIN1045_1(&b, 12, 1, 1800.0);
    EXPECT_STREQ(b.name, "");
    EXPECT_EQ(b.fck, 80000);
    InitBetonDIN1045_1(&b, 14, 0, 0);
    EXPECT_STREQ(b.name, "C100/115");
    EXPECT_EQ(b.n, 1.55);
    EXPECT_EQ(b.eps_c2u, -0.0022);

    StahlDIN1045_1 s, sVorher;
    memset(&s, 0x33, sizeof s);
    sVorher = s;
    InitStahlDIN1045_1(&s, 2);
    Init_EC2_Stahl(&s, 2);
    EXPECT_EQ(memcmp(&s, &sVorher, sizeof s), 0);
}

TEST_F(StbDin1045_1, Stahlsorten)
{
    StahlDIN1045_1 s;
    InitStahlDIN1045_1(&s, 1);
    EXPECT_STREQ(s.name, "BSt 500 (B)");
    EXPECT_EQ(s.fyk, 500000);
    EXPECT_NEAR(s.ftk, 500000 * 1.05, 1e-9);
    EXPECT_EQ(s.eps_uk, 0.025);
    EXPECT_EQ(s.E_s, 2.0e8);
    Init_EC2_Stahl(&s, 0);
    EXPECT_STREQ(s.name, "B500A");
    EXPECT_EQ(s.fyk, 500000);

    InitOldStahlDIN1045_1(&s, 0);
    EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_EQ(s.fyk, 220000);
    EXPECT_EQ(s.ftk, 340000);
    EXPECT_EQ(s.eps_uk, 0.005);
    EXPECT_EQ(s.E_s, 2.1e8);
}

/* Old grades: fck = 0.78125 beta WN with the strains interpolated there, the
** old modulus kept. B25: fck 19 531.25 lies between C16/20 and C20/25. */
TEST_F(StbDin1045_1, AlteBetonsorteUmgerechnet)
{
    BetonDIN1045_1 b;
    memset(&b, 0, sizeof b);
    InitOldBetonDIN1045_1(&b, 1);
    EXPECT_STREQ(b.name, "B25 (nicht mehr genormt!)");
    EXPECT_EQ(b.fck, 19531.25);
    double s = (19531.25 - 16000.0) / (20000.0 - 16000.0);
    EXPECT_NEAR(b.eps_c1, -0.0019 + s * (-0.0021 + 0.0019), 1e-15);
    EXPECT_NEAR(b.eps_c1u, -0.0035, 1e-15);
    EXPECT_EQ(b.alpha, 0.85);
    EXPECT_EQ(b.eps_c2, -0.002);
    EXPECT_EQ(b.eps_c2u, -0.0035);
    EXPECT_EQ(b.n, 2.0);
    EXPECT_EQ(b.leicht, 0);
    EXPECT_EQ(b.ecm_auto, 1);
    EXPECT_EQ(b.rho, 2200);
    EXPECT_EQ(b.E_cm, 30e6);

    InitOldBetonDIN1045_1(&b, 4); /* B55: fck 42 968.75, between C40/50 and C45/55 */
    double t = (42968.75 - 40000.0) / 5000.0;
    EXPECT_NEAR(b.eps_c1, -0.0025 + t * (-0.00255 + 0.0025), 1e-15);
    EXPECT_EQ(b.E_cm, 39e6);
}

TEST_F(StbDin1045_1, Cal_epsc1)
{
    struct Fall {
        const char *name;
        double fck, eps_c1, eps_c1u;
    } faelle[] = {
        {"below C12/15", 8000, -0.0018, -0.0035},
        {"C12/15", 12000, -0.0018, -0.0035},
        {"between C25/30 and C30/37", 27500, -0.00225, -0.0035},
        {"between C50/60 and C55/67", 52500, -0.002625, -0.00345},
        {"C100/115", 100000, -0.003, -0.003},
        {"above C100/115", 120000, -0.003, -0.003},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        double e1 = 1, e1u = 1;
        cal_epsc1(&e1, &e1u, f.fck);
        EXPECT_NEAR(e1, f.eps_c1, 1e-15);
        EXPECT_NEAR(e1u, f.eps_c1u, 1e-15);
    }
}

/* Tensile strengths: the value in N/mm2 rounded to 1 decimal as the
** standard's table, times eta1, in kN/m2. */
TEST_F(StbDin1045_1, Zugfestigkeiten)
{
    /* 0.30 * 30^(2/3) = 2.897 -> 2.9 */
    EXPECT_NEAR(fctm(30000, 2200), 2900, 1e-9);
    EXPECT_NEAR(fctk_005(30000, 2200), 0.7 * 2900, 1e-9);
    /* 2.12 ln(1 + 68/10) = 4.355 -> 4.4 */
    EXPECT_NEAR(fctm(60000, 2200), 4400, 1e-9);
    /* fck 54.6 rounds to 55: the high-strength formula, 2.12 ln(7.26) = 4.203 -> 4.2 */
    EXPECT_NEAR(fctm(54600, 2200), 4200, 1e-9);
    /* fck 54.4 rounds to 54: 0.30 * 54.4^(2/3) = 4.309 -> 4.3 */
    EXPECT_NEAR(fctm(54400, 2200), 4300, 1e-9);
    /* lightweight: eta1 = 0.4 + 0.6 * 1600/2200 */
    EXPECT_NEAR(fctm(30000, 1600), 2.9 * (0.4 + 0.6 * 1600.0 / 2200.0) * 1000.0, 1e-9);
    EXPECT_NEAR(eta1(2200), 1.0, 1e-15);
}

TEST_F(StbDin1045_1, Elastizitaetsmoduln)
{
    EXPECT_NEAR(Ec0m(25000), 9500.0 * cbrt(33.0) * 1000.0, 1e-6);
    /* fcm 78: alpha i = 0.8 + 78/440 = 0.97727 */
    EXPECT_NEAR(Ecm(70000), handEcm(70), 1e-6);
    /* fcm 88: fcm/440 = 0.2 is not below the bound, alpha i = 1 */
    EXPECT_NEAR(Ecm(80000), Ec0m(80000), 1e-6);
    EXPECT_NEAR(Ecm(100000), 9500.0 * cbrt(108.0) * 1000.0, 1e-6);
}

TEST_F(StbDin1045_1, TeilsicherheitsbeiwerteUndAlterung)
{
    struct Fall {
        const char *name;
        double ist, soll;
    } faelle[] = {
        {"gamma c C50/60 persistent", GammaC_1045_1(50000, 0), 1.5},
        {"gamma c C60/75 persistent: 1.5 / (1.1 - 60/500)", GammaC_1045_1(60000, 0), 1.5 / 0.98},
        {"gamma c C60/75 accidental", GammaC_1045_1(60000, 1), 1.3 / 0.98},
        {"gamma c C25/30 fire", GammaC_1045_1(25000, 4), 1.0},
        {"gamma c C25/30 fatigue", GammaC_1045_1(25000, 3), 1.5},
        {"gamma s persistent", GammaS_1045_1(0), 1.15},
        {"gamma s accidental", GammaS_1045_1(1), 1.0},
        {"gamma s earthquake", GammaS_1045_1(2), 1.15},
        {"gamma s fire", GammaS_1045_1(4), 1.0},
        {"beta cc 7 days class 2: exp(0.25 (1 - 2))", beta_cc(7, 2), exp(-0.25)},
        {"beta cc 1 day", beta_cc(1, 1), 1.0},
        {"beta cc 28 days", beta_cc(28, 3), 1.0},
        {"beta cc 7 days class 1", beta_cc(7, 1), exp(-0.38)},
        {"beta cc 14 days other class", beta_cc(14, 9), exp(0.21 * (1.0 - sqrt(2.0)))},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(f.ist, f.soll, 1e-12);
    }
    EXPECT_NEAR(GammaC_1045_1(60000, 0), 1.5306, 5e-5);
    EXPECT_NEAR(beta_cc(7, 2), 0.7788, 5e-5);
}

/* ---- Data-file blocks ---------------------------------------------------- */

BetonDIN1045_1 gelesenerBeton(const std::string &block, int *ergebnis, std::string *rest = nullptr)
{
    BetonDIN1045_1 b;
    memset(&b, 0, sizeof b);
    b.eps_c1 = 0.123; /* not stored: the reader keeps them */
    b.eps_c1u = 0.456;
    *ergebnis = BlockGelesen(block, [&] { return LiesBetonDIN1045_1(&b); }, rest);
    return b;
}

TEST_F(StbDin1045_1, BetonblockHinUndZurueck)
{
    struct Fall {
        const char *name;
        int index, leicht;
        double rho;
    } faelle[] = {{"C25/30", 3, 0, 0}, {"LC25/28 with rho 1600", 3, 1, 1600}, {"C100/115", 14, 0, 0}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        BetonDIN1045_1 b;
        InitBetonDIN1045_1(&b, f.index, f.leicht, f.rho);
        b.ecm_auto = 0;
        b.E_cm = 31234560.0;
        int r = -1;
        std::string block = BlockGeschrieben([&] { return SchreibBetonDIN1045_1(&b); }, &r);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(block.rfind(" 1.200000 # Strukturversionsnummer\n", 0), 0u) << block;
        std::string rest;
        BetonDIN1045_1 g = gelesenerBeton(block + "ENDE", &r, &rest);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(rest, " \nENDE");
        EXPECT_EQ(NDVERSNR, 0);
        EXPECT_STREQ(g.name, b.name);
        EXPECT_EQ(g.fck, b.fck);
        EXPECT_EQ(g.alpha, b.alpha);
        EXPECT_EQ(g.eps_c2, b.eps_c2);
        EXPECT_EQ(g.eps_c2u, b.eps_c2u);
        EXPECT_EQ(g.n, b.n);
        EXPECT_EQ(g.leicht, b.leicht);
        EXPECT_EQ(g.rho, b.rho);
        EXPECT_EQ(g.ecm_auto, 0);
        EXPECT_EQ(g.E_cm, 31234560.0);
        EXPECT_EQ(g.eps_c1, 0.123);
        EXPECT_EQ(g.eps_c1u, 0.456);
    }
}

TEST_F(StbDin1045_1, BetonblockAlteFassungen)
{
    int r = -1;
    /* Normal-weight concrete gets 2200 whatever density the block holds. */
    BetonDIN1045_1 g = gelesenerBeton(
        " 1.2 # Strukturversionsnummer\n C30/37 30000 0.85 -0.002 -0.0035 2 0 1800 0 0 29000000\n", &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g.rho, 2200);
    EXPECT_EQ(g.ecm_auto, 0);

    /* Version 1.1: E_cm stored, ecm_auto not. */
    g = gelesenerBeton(" 1.1\n LC20/22 20000 0.8 -0.002 -0.0035 2 1 1500 0 12345678\n", &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g.rho, 1500);
    EXPECT_EQ(g.ecm_auto, 1);
    EXPECT_EQ(g.E_cm, 12345678);

    /* The oldest layout has no version line and no modulus: E_cm from fck
    ** (for LC times (rho/2200)^2); nothing behind the block is consumed. */
    std::string rest;
    g = gelesenerBeton(" C30/37 30000 0.85 -0.002 -0.0035 2 0 2400 0\n 77", &r, &rest);
    EXPECT_EQ(r, 0);
    EXPECT_STREQ(g.name, "C30/37");
    EXPECT_EQ(g.ecm_auto, 1);
    EXPECT_NEAR(g.E_cm, handEcm(30), 1e-6);
    EXPECT_EQ(g.rho, 2200);
    EXPECT_EQ(rest, "\n 77");
    EXPECT_EQ(NDVERSNR, 0);

    g = gelesenerBeton(" LC20/22 20000 0.8 -0.002 -0.0035 2 1 1500 0\n", &r);
    EXPECT_EQ(r, 0);
    EXPECT_NEAR(g.E_cm, handEcm(20) * (1500.0 / 2200.0) * (1500.0 / 2200.0), 1e-6);
}

/* A first word that begins with a digit is taken for a version line, so an
** oldest-layout block whose name begins with a digit cannot be read. */
TEST_F(StbDin1045_1, ZifferAmNamensanfangIstVersionszeile)
{
    int r = -1;
    gelesenerBeton(" 25er 30000 0.85 -0.002 -0.0035 2 0 2400 0\n", &r);
    EXPECT_EQ(r, 1);
}

TEST_F(StbDin1045_1, BetonblockFehler)
{
    int r = -1;
    /* A newer block is refused. */
    gelesenerBeton(" 1.3\n C30/37 30000 0.85 -0.002 -0.0035 2 0 2400 0 1 29000000\n", &r);
    EXPECT_EQ(r, 1);
    /* A block cut short: the values read so far stay. */
    BetonDIN1045_1 g = gelesenerBeton(" 1.2\n C30/37 30000 0.85 -0.002", &r);
    EXPECT_EQ(r, 1);
    EXPECT_STREQ(g.name, "C30/37");
    EXPECT_EQ(g.alpha, 0.85);
    EXPECT_EQ(g.eps_c2, -0.002);
    /* A failing output after the version line. */
    BegrenzterStrom strom(40);
    OUT = strom.f;
    BetonDIN1045_1 b;
    InitBetonDIN1045_1(&b, 3, 0, 0);
    EXPECT_EQ(SchreibBetonDIN1045_1(&b), 1);
    StahlDIN1045_1 s;
    InitStahlDIN1045_1(&s, 0);
    EXPECT_EQ(SchreibStahlDIN1045_1(&s), 1);
    OUT = nullptr;
}

/* Names are read through a buffer of the reader's longest word and cut to
** the 55 characters of the record. */
TEST_F(StbDin1045_1, LangerNameGekuerzt)
{
    std::string lang(200, 'X');
    int r = -1;
    BetonDIN1045_1 g = gelesenerBeton(" 1.2\n " + lang + " 30000 0.85 -0.002 -0.0035 2 0 2400 0 1 29000000\n", &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(std::string(g.name), std::string(55, 'X'));
    EXPECT_EQ(g.fck, 30000);

    StahlDIN1045_1 s;
    r = BlockGelesen(" 1.0\n " + lang + " 1 2 3 4 0\n", [&] { return LiesStahlDIN1045_1(&s); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(std::string(s.name), std::string(55, 'X'));
    EXPECT_EQ(s.E_s, 4);
}

TEST_F(StbDin1045_1, StahlblockHinUndZurueck)
{
    StahlDIN1045_1 s;
    InitOldStahlDIN1045_1(&s, 1);
    int r = -1;
    std::string block = BlockGeschrieben([&] { return SchreibStahlDIN1045_1(&s); }, &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(block,
              " 1.000000 # Strukturversionsnummer\n"
              " BSt\x8C" "420\x8CS\x8C(nicht\x8Cmehr\x8C" "genormt!) "
              " 4.200000e+05  4.200000e+05  5.000000e-03  2.100000e+08  0.000000e+00 \n");
    StahlDIN1045_1 g;
    memset(&g, 0, sizeof g);
    r = BlockGelesen(block, [&] { return LiesStahlDIN1045_1(&g); });
    EXPECT_EQ(r, 0);
    EXPECT_STREQ(g.name, s.name);
    EXPECT_EQ(g.fyk, s.fyk);
    EXPECT_EQ(g.ftk, s.ftk);
    EXPECT_EQ(g.eps_uk, s.eps_uk);
    EXPECT_EQ(g.E_s, s.E_s);

    /* The oldest layout. */
    r = BlockGelesen(" B500B 500000 540000 0.05 2e8 0\n", [&] { return LiesStahlDIN1045_1(&g); });
    EXPECT_EQ(r, 0);
    EXPECT_STREQ(g.name, "B500B");
    EXPECT_EQ(g.ftk, 540000);
    EXPECT_EQ(NDVERSNR, 0);
}

} // namespace
