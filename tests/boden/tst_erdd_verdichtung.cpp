/* tst_erdd_verdichtung.cpp -- increase of the active earth pressure by
** compaction. Sand phi' 30, gamma 20 under a cohesive top layer; the passive
** coefficient after Sokolovsky is 3, so the ramp of e reaches e at z = e / 60.
** Expected ordinates are the compaction line minus the soil-weight diagram. */
#include <math.h>

#include <cmath>

#include "erdd_liste_hilfe.h"
#include "erdd_mindest.h"
#include "erdd_resultante.h"
#include "erdd_system.h"
#include "erdd_verdichtung.h"

namespace {
const double EPS = 1e-6;
const double E_A = 30, Z_A = 4, E_0 = 60;
}  // namespace

class ErddVerdichtung : public ErddSystem {
protected:
    void TearDown() override
    {
        ListeFrei(nV, &vergleich);
        ErddSystem::TearDown();
    }
    /* 3 m of clay (c' 15) over 7 m of sand, wall 0..10. */
    void zweiSchichten()
    {
        profil(0, 0, 2);
        prof.schicht[0].d = 3;
        prof.schicht[0].c = 15;
        prof.schicht[1].d = 7;
        wand.z_foot = 10;
    }
    int verdichtung(double eta)
    {
        freeRes();
        n = Erdd_Verdichtung(&prof, &wand, eta, E_A, Z_A, E_0, 1, 0, NULL, &res);
        return n;
    }
    /* The soil-weight diagram per metre with the given share into vergleich. */
    void vergleichEgh(double share)
    {
        ListeFrei(nV, &vergleich);
        ERDDR_PROFIL p;
        memset(&p, 0, sizeof p);
        Erdd_Copy_ERDDR_PROFIL(&p, &prof);
        p.share = share;
        ERDDR_WAND w = wand;
        w.length = -1;
        nV = Erdd_Egh(1, &p, &w, &vergleich);
        Erdd_Free_ERDDR_PROFIL(&p);
    }
    double ehVergleich(double z)
    {
        double oben, unten;
        Erdd_EhZ(nV, vergleich, z, &oben, &unten);
        return unten;
    }
    int nV = 0;
    ERDDR_RES *vergleich = NULL;
};

TEST_F(ErddVerdichtung, ActivePartRampsToZpAndEndsAtZa)
{
    zweiSchichten();
    vergleichEgh(1);
    ASSERT_EQ(verdichtung(1), 3);
    const double Z[4] = {0, 0.5, 3, Z_A};
    const double E[3][2] = {{0, 30}, {30, 30}, {30, 30}};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(res[i].z_top, Z[i], EPS);
        EXPECT_NEAR(res[i].z_bottom, Z[i + 1], EPS);
        EXPECT_NEAR(res[i].eh_top, E[i][0] - ehVergleich(res[i].z_top), EPS);
        double oben, unten;
        Erdd_EhZ(nV, vergleich, res[i].z_bottom, &oben, &unten);
        EXPECT_NEAR(res[i].eh_bottom, E[i][1] - oben, EPS);
        EXPECT_GT(res[i].ev_bottom, 0);
        EXPECT_DOUBLE_EQ(res[i].ew_top, 0);
    }
}

TEST_F(ErddVerdichtung, AtRestPartHasNoDepthLimit)
{
    zweiSchichten();
    vergleichEgh(0); /* 10 kN/m2 per m: K_0 = 0.5 */
    ASSERT_EQ(verdichtung(0), 3);
    /* 60 z - 10 z down to 1 m, then 60 - 10 z down to 6 m. */
    const double Z[4] = {0, 1, 3, 6};
    const double E[3][2] = {{0, 50}, {50, 30}, {30, 0}};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(res[i].z_top, Z[i], EPS);
        EXPECT_NEAR(res[i].z_bottom, Z[i + 1], EPS);
        EXPECT_NEAR(res[i].eh_top, E[i][0], EPS);
        EXPECT_NEAR(res[i].eh_bottom, E[i][1], EPS);
    }
}

TEST_F(ErddVerdichtung, SharesScaleTheTwoParts)
{
    zweiSchichten();
    verdichtung(1);
    const double eh1 = Erdd_ResEh(n, res);
    verdichtung(0);
    const double eh0 = Erdd_ResEh(n, res);
    ASSERT_GT(eh1, 0);
    ASSERT_GT(eh0, 0);
    struct Fall {
        const char *name;
        double eta, erwartet;
    };
    const Fall FAELLE[] = {
        {"0.3 and 0.7", 0.3, 0.3 * eh1 + 0.7 * eh0},
        {"0.004 leaves out the active part", 0.004, 0.996 * eh0},
        {"0.996 leaves out the at-rest part", 0.996, 0.996 * eh1},
        {"above 1 counts as 1", 1.5, eh1},
        {"below 0 counts as 0", -2, eh0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        verdichtung(f.eta);
        EXPECT_NEAR(Erdd_ResEh(n, res), f.erwartet, EPS);
    }
    /* Both parts superposed on one grid: 0.5 m, 1 m, 3 m, 4 m, 6 m. */
    ASSERT_EQ(verdichtung(0.3), 5);
    EXPECT_NEAR(res[4].z_bottom, 6, EPS);
}

TEST_F(ErddVerdichtung, NoExcessWhereTheDiagramIsAboveTheLine)
{
    /* Sand under 5 m of cover: 95 kN/m2 at the top, above 20 everywhere. */
    profil(0, 0, 1);
    prof.cover_height = 5;
    wand.z_foot = 10;
    res = Liste({Segment(0, 1, 0, 0)});
    n = 0; /* the old array is reused and released */
    EXPECT_EQ(Erdd_Verdichtung(&prof, &wand, 1, 20, 4, 20, 1, 0, NULL, &res), 0);
    EXPECT_EQ(res, nullptr);
}

/* The compaction pressure is per metre; the diagram it was compared with was
** in absolute values for a wall with a length. */
TEST_F(ErddVerdichtung, WallLengthScalesTheIncreaseOnce)
{
    zweiSchichten();
    const int nMeter = verdichtung(0.3);
    const double eh = Erdd_ResEh(n, res);
    wand.length = 2.5;
    ASSERT_EQ(verdichtung(0.3), nMeter);
    EXPECT_NEAR(Erdd_ResEh(n, res), 2.5 * eh, EPS);
    EXPECT_DOUBLE_EQ(res[0].l_factor, 2.5);
}

TEST_F(ErddVerdichtung, BaseCarriesTheMinimumAfterAPointwiseCall)
{
    zweiSchichten();
    verdichtung(1);
    const double ehOhne = Erdd_ResEh(n, res);
    ERDDR_RES *aG = NULL;
    int nG = Erdd_EghMindesterdd_Punktuell(&prof, &wand, 1, 0, &aG);
    ASSERT_GT(N_DELTA_MINDESTERDD, 0);
    verdichtung(1);
    /* The clay's tension no longer counts as excess: less increase. */
    EXPECT_LT(Erdd_ResEh(n, res), ehOhne - 1);
    EXPECT_NEAR(res[0].eh_top, 0, EPS);
    ListeFrei(nG, &aG);
}

/* Undrained clay (phi' 0) as a thin top layer with the minimum pressure kept
** from a pointwise call, compaction with both parts. */
TEST_F(ErddVerdichtung, FrictionlessThinTopLayerGivesFiniteResults)
{
    profil(0, 0, 3);
    prof.schicht[0].d = 0.3;
    prof.schicht[0].phi = 0;
    prof.schicht[0].c = 30;
    prof.schicht[1].d = 2;
    prof.schicht[1].phi = 0;
    prof.schicht[1].c = 40;
    prof.schicht[1].delta = 0;
    prof.schicht[2].d = 7;
    wand.z_foot = 10;
    wand.length = 2;
    ERDDR_RES *aG = NULL;
    int nG = Erdd_EghMindesterdd_Punktuell(&prof, &wand, 1, 0, &aG);
    ASSERT_GT(N_DELTA_MINDESTERDD, 0);
    for (double eta : {1.0, 0.5, 0.0}) {
        SCOPED_TRACE(eta);
        ASSERT_GT(verdichtung(eta), 0);
        for (int i = 0; i < n; i++) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(std::isfinite(res[i].eh_top) && std::isfinite(res[i].eh_bottom));
            EXPECT_TRUE(std::isfinite(res[i].ev_top) && std::isfinite(res[i].ev_bottom));
            EXPECT_TRUE(std::isfinite(res[i].z_top) && std::isfinite(res[i].z_bottom));
            EXPECT_TRUE(std::isfinite(res[i].z_res));
            EXPECT_GE(res[i].eh_top, -EPS);
        }
    }
    ListeFrei(nG, &aG);
}
