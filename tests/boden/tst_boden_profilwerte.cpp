/* tst_boden_profilwerte.cpp -- profile questions: effective footing areas,
** build-up kinds, the layer at a depth, layer top and bottom, and the mean
** unit weight with groundwater, each against a hand calculation.
*/
#include <math.h>

#include <initializer_list>
#include <vector>

#include "boden_fixture.h"
#include "boden_profilwerte.h"
#include "zamalloc.h"

namespace {

// Each test starts from the example profile, which is initialised after the base SetUp and
// destroyed in TearDown.
class BodenProfilwerte : public BodenTest {
protected:
    BODEN_PROFIL p;
    void SetUp() override {
        BodenTest::SetUp();
        InitBODEN_PROFIL(&p);
    }
    void TearDown() override { DestroyBODEN_PROFIL(&p); }

    /* Layers (thickness, gamma, gamma_auf). */
    void schichten(std::initializer_list<std::vector<double>> werte) {
        // The old layers are released first, because InitAllocBODEN_SCHICHT would leave them live.
        // Each vector needs at least three entries.
        DestroyBODEN_PROFIL(&p);
        InitAllocBODEN_SCHICHT((int)werte.size(), &p.schicht);
        p.anzahl = (int)werte.size();
        int i = 0;
        for (const std::vector<double> &w : werte) {
            p.schicht[i].d = w[0];
            p.schicht[i].gamma = w[1];
            p.schicht[i++].gamma_auf = w[2];
        }
    }
};

TEST_F(BodenProfilwerte, ExzentrischesRechteck) {
    double a, b;
    /* eb = 10/100, ea = 20/100: a' = 2 - 0.4, b' = 3 - 0.2. */
    EXPECT_DOUBLE_EQ(ExLastTeilRechteck(100, 10, 20, 2, 3, &a, &b), 1.6 * 2.8);
    EXPECT_DOUBLE_EQ(a, 1.6);
    EXPECT_DOUBLE_EQ(b, 2.8);
    EXPECT_DOUBLE_EQ(ExLastTeilRechteck(100, 10, 20, 2, 3, &a, &b), 4.48);

    // A load of 0 gives area 0 and zeroes both sides.
    EXPECT_EQ(ExLastTeilRechteck(0, 10, 20, 2, 3, &a, &b), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    // A load of 0.000009 also counts as no load.
    EXPECT_EQ(ExLastTeilRechteck(0.000009, 0, 0, 2, 3, &a, &b), 0);

    /* A large moment about b leaves nothing of side a. */
    EXPECT_EQ(ExLastTeilRechteck(-100, 0, 500, 2, 3, &a, &b), 0);
    EXPECT_EQ(a, 0);
    // With eb 0 the side b keeps its full 3.
    EXPECT_DOUBLE_EQ(b, 3);
}

TEST_F(BodenProfilwerte, ExzentrischerKreis) {
    double r;
    // A load of 0 gives area 0 and r 0.
    EXPECT_EQ(ExLastTeilKreis(0, 30, 40, 1, &r), 0);
    EXPECT_EQ(r, 0);
    /* e = |(0.3, 0.4)| = 0.5. */
    EXPECT_DOUBLE_EQ(ExLastTeilKreis(100, 30, 40, 1, &r), 0.7853981633974483);
    EXPECT_DOUBLE_EQ(r, 0.5);
}

TEST_F(BodenProfilwerte, Aufbau) {
    struct Fall {
        const char *name;
        std::vector<int> typen;
        int soll;
    };
    // All layers of one known kind give that kind, and a mix of 0, 1 and 2 gives 3. A kind outside
    // these gives -1 unless a mix was already found before it, as {0, 1, 5} gives 3.
    const Fall FAELLE[] = {
        {"nichtbindig", {0, 0}, 0},       {"bindig", {1}, 1},
        {"felsig", {2, 2}, 2},            {"gemischt", {0, 2}, 3},
        {"fremde Art", {0, 5}, -1},       {"gemischt vor fremder Art", {0, 1, 5}, 3},
        {"fremde Art zuerst", {-1, 0, 1}, -1},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        DestroyBODEN_PROFIL(&p);
        InitAllocBODEN_SCHICHT((int)f.typen.size(), &p.schicht);
        p.anzahl = (int)f.typen.size();
        for (size_t i = 0; i < f.typen.size(); i++) p.schicht[i].typ = f.typen[i];
        EXPECT_EQ(BPAufbau(&p), f.soll);
    }
    DestroyBODEN_PROFIL(&p);
    // A profile with no layers gives -1.
    EXPECT_EQ(BPAufbau(&p), -1);
}

/* The example profile: kote 2.2, thicknesses 3, 2.5, 2.5, 100. */
TEST_F(BodenProfilwerte, SchichtInDerTiefe) {
    // The first bottom lies at 2.2 + 3 = 5.2. Exactly at 5.2 the upper layer is returned, while
    // the offset 0.001 moves to the next layer.
    EXPECT_EQ(BPSchicht(&p, 5.2, 0), &p.schicht[0]);
    EXPECT_EQ(BPSchicht(&p, 5.2, 0.001), &p.schicht[1]);
    EXPECT_EQ(BPSchicht(&p, 5.2004, 0), &p.schicht[0]);  /* within the rounding */
    EXPECT_EQ(BPSchicht(&p, 0, 0), &p.schicht[0]);       /* above the profile */
    EXPECT_EQ(BPSchicht(&p, 500, 0), &p.schicht[3]);
    // The top of layer 2 lies at 2.2 + 3 + 2.5 = 7.7, and its bottom 2.5 lower at 10.2.
    EXPECT_DOUBLE_EQ(BPSchichtKote(&p, &p.schicht[2]), 7.7);
    EXPECT_DOUBLE_EQ(BPSchichtZu(&p, &p.schicht[2]), 10.2);
    EXPECT_DOUBLE_EQ(BPSchichtKote(&p, &p.schicht[0]), 2.2);

    BODEN_SCHICHT fremd;
    InitBODEN_SCHICHT(&fremd);
    // A layer not in the profile gets -100 as its top, and its bottom adds its own d of 3.2.
    EXPECT_EQ(BPSchichtKote(&p, &fremd), -100);
    EXPECT_DOUBLE_EQ(BPSchichtZu(&p, &fremd), -100 + 3.2);
}

TEST_F(BodenProfilwerte, SchichtOhneSchichten) {
    DestroyBODEN_PROFIL(&p);
    EXPECT_EQ(BPSchicht(&p, 1, 0), nullptr);
    BODEN_SCHICHT s;
    InitBODEN_SCHICHT(&s);
    EXPECT_EQ(BPSchichtKote(&p, &s), -100);
}

/* Layers (3 m, 18/10) and (2.5 m, 19/11) over [0, 5.5]. */
TEST_F(BodenProfilwerte, WichteMitGrundwasser) {
    schichten({{3, 18, 10}, {2.5, 19, 11}});
    struct Fall {
        const char *name;
        double z1, z2, w, soll;
    };
    const Fall FAELLE[] = {
        /* 3 * 18 + 1 * 19 + 1.5 * 11 */
        {"Wasser in Schicht 2", 0, 5.5, 4, (54 + 19 + 16.5) / 5.5},
        /* water on the boundary: the second layer below it */
        {"Wasser an der Grenze", 0, 5.5, 3, (54 + 27.5) / 5.5},
        /* above the top: everything buoyant */
        {"Wasser ueber Gelaende", 0, 5.5, -1, (3 * 10 + 2.5 * 11) / 5.5},
        {"Wasser unter dem Profil", 0, 5.5, 20, (54 + 2.5 * 19) / 5.5},
        {"Punktwert", 1, 1, 4, 18},
        {"Punktwert unter Wasser", 5, 4, 4, 11},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // Above the water gamma counts, below it gamma_auf, each weighted by the thickness in the
        // range and divided by z2 - z1. A point range gives the value of the layer at that depth.
        EXPECT_NEAR(BPGamma_cal(&p, f.z1, f.z2, f.w), f.soll, 1e-12);
    }
    // These are the same four cases as literal results, a check on the sums written in the table.
    EXPECT_NEAR(BPGamma_cal(&p, 0, 5.5, 4), 16.272727272727273, 1e-12);
    EXPECT_NEAR(BPGamma_cal(&p, 0, 5.5, 3), 14.818181818181818, 1e-12);
    EXPECT_NEAR(BPGamma_cal(&p, 0, 5.5, -1), 10.454545454545455, 1e-12);
    EXPECT_NEAR(BPGamma_cal(&p, 0, 5.5, 20), 18.454545454545453, 1e-12);

    int nVorher = GetAllocCounter();
    BPGamma_cal(&p, 0, 5.5, 4);
    // Nothing allocated by the calculation is left live.
    EXPECT_EQ(GetAllocCounter(), nVorher);

    DestroyBODEN_PROFIL(&p);
    // With no layers the mean unit weight is 0.
    EXPECT_EQ(BPGamma_cal(&p, 0, 5.5, 4), 0);
}

}  // namespace
