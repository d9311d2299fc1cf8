/* tst_erdd_schichten.cpp -- the builders' working state: layer splits,
** sub-layers, ordinate scaling and the release of what a builder leaves. */
#include "erdd_schichten.h"
#include "erdd_system.h"

using erdd::CV;
using erdd::P;

// Fixture for the working copy P. start builds three layers of 2, 3 and 5 m from depth 1 with phi
// 25, 26 and 27, so a moved layer can be told by its phi. start then opens the working state and
// prepares CV.
class ErddSchichten : public ErddSystem {
protected:
    /* Working state of three layers 2, 3, 5 m from depth 1, CV prepared. */
    void start(int nBoeschung = 0) {
        profil(0, nBoeschung, 3);
        prof.z_top = 1;
        prof.schicht[0].d = 2;
        prof.schicht[1].d = 3;
        prof.schicht[2].d = 5;
        for (int i = 0; i < 3; i++) prof.schicht[i].phi = 25 + i;
        _ErddArbeitStart(&prof, &wand);
        // CV is sized from the working copy's layer count, so this call has to come after
        // _ErddArbeitStart.
        _ErddCVVorbereiten(P.n_schicht);
    }
    void TearDown() override {
        // The working state is closed before the base fixture tears down the profile and wall it
        // was built from.
        _ErddArbeitEnde();
        ErddSystem::TearDown();
    }
};

TEST_F(ErddSchichten, SplitRefusedAtTheLayerEdges) {
    start();
    struct Fall {
        const char *name;
        int i;
        double t;
    };
    // t is a depth inside layer i measured from its top. Splits within 0.0004 of either edge, at
    // or outside the edges, and on an index outside 0..2 must all return 0 and leave the three
    // layers untouched.
    const Fall FAELLE[] = {
        {"0.0004 below the top", 1, 0.0004},
        {"0.0004 above the bottom", 1, 3 - 0.0004},
        {"at the bottom", 1, 3},
        {"negative depth", 1, -1},
        {"no such layer", 3, 1},
        {"negative index", -1, 1},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(_TeileSchichtS(f.i, f.t), 0);
        EXPECT_EQ(P.n_schicht, 3);
        EXPECT_DOUBLE_EQ(P.schicht[1].d, 3);
    }
}

TEST_F(ErddSchichten, SplitCopiesLayerAndWorkingValues) {
    // Splitting layer 1 (3 m) at 1.25 m gives 1.25 and 1.75 m. Every later layer and its CV entry
    // move up one index, so phi 27 and q_slope 9 reach index 3. The new layer 2 copies layer 1's
    // CV values, including gamma and the seg_z1 ordinate.
    start(2);
    CV[1].gamma = 17;
    CV[1].seg_z1[1] = 4.5;
    CV[2].q_slope = 9;
    ASSERT_EQ(_TeileSchichtS(1, 1.25), 1);
    ASSERT_EQ(P.n_schicht, 4);
    EXPECT_DOUBLE_EQ(P.schicht[1].d, 1.25);
    EXPECT_DOUBLE_EQ(P.schicht[2].d, 1.75);
    EXPECT_DOUBLE_EQ(P.schicht[2].phi, 26);
    EXPECT_DOUBLE_EQ(P.schicht[3].phi, 27);
    EXPECT_DOUBLE_EQ(CV[2].gamma, 17);
    EXPECT_DOUBLE_EQ(CV[2].seg_z1[1], 4.5);
    EXPECT_DOUBLE_EQ(CV[3].q_slope, 9);
    /* the copy has arrays of its own */
    EXPECT_NE(CV[2].seg_z1, CV[1].seg_z1);
    // The top of layer 3 is 1 + 2 + 1.25 + 1.75 = 6 m.
    EXPECT_DOUBLE_EQ(_ErddSchichtOben(3), 6);
}

TEST_F(ErddSchichten, SplitWithAllSlotsUsedGrowsByTen) {
    start();
    // The slot count starts equal to the three layers. A split with every slot in use adds ten
    // slots to the profile and to CV. The next split, from 4 to 5 layers, fits in them. Layer 3
    // here is the 4 m rest of the first split, which splits into 1 m and 3 m.
    ASSERT_EQ(EDDR_NS_MEMSIZE, 3);
    ASSERT_EQ(_TeileSchichtS(2, 1), 1);
    EXPECT_EQ(EDDR_NS_MEMSIZE, 13);
    EXPECT_EQ(P.n_schicht_mem, 13);
    EXPECT_GE(erdd::N_CV, 13);
    /* a further split uses the room made */
    ASSERT_EQ(_TeileSchichtS(3, 1), 1);
    EXPECT_EQ(EDDR_NS_MEMSIZE, 13);
    EXPECT_EQ(P.n_schicht, 5);
    EXPECT_DOUBLE_EQ(P.schicht[4].d, 3);
}

TEST_F(ErddSchichten, SubLayers) {
    start();
    _SchichtenDiskretisieren();
    EXPECT_EQ(P.n_schicht, 3) << "all n_sub 1 leaves the layers alone";

    // A layer with n_sub 0 disappears, since phi 25 is gone from the result. Layer 1 (0.9 m, 3
    // parts) becomes three layers of 0.3 m, and layer 2 (5 m, 2 parts) becomes two of 2.5 m. Every
    // result has n_sub 1.
    P.schicht[0].n_sub = 0;
    P.schicht[1].d = 0.9;
    P.schicht[1].n_sub = 3;
    P.schicht[2].n_sub = 2;
    _SchichtenDiskretisieren();
    ASSERT_EQ(P.n_schicht, 5);
    const double d[] = {0.3, 0.3, 0.3, 2.5, 2.5};
    const double phi[] = {26, 26, 26, 27, 27};
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(P.schicht[i].d, d[i], 1e-12);
        EXPECT_EQ(P.schicht[i].n_sub, 1);
        EXPECT_DOUBLE_EQ(P.schicht[i].phi, phi[i]);
    }
}

TEST_F(ErddSchichten, ScalingByFactorAndToAbsoluteValues) {
    ERDDR_RES r[3];
    Init_ERDDR_RES(3, r);
    for (ERDDR_RES &x : r) {
        x.sv_top = x.eh_bottom = x.ep_top = x.ew_bottom = x.ek_top = x.h_top = 2;
        x.c_cal = 1;
    }
    // _resFak scales the pressure ordinates sv, ep and ew by 3 (2 to 6) and leaves the load
    // ordinate h_top.
    _resFak(&r[0], 3);
    EXPECT_DOUBLE_EQ(r[0].sv_top, 6);
    EXPECT_DOUBLE_EQ(r[0].ep_top, 6);
    EXPECT_DOUBLE_EQ(r[0].ew_bottom, 6);
    EXPECT_DOUBLE_EQ(r[0].h_top, 2) << "the load ordinate is no pressure ordinate";

    r[2].l_factor = 2;
    // The factor applied is 2.5 over the old l_factor, and it is stored as the new l_factor. r[1]
    // (1) gets 2.5: eh 2 to 5, c_cal 1 to 2.5. r[2] (2) gets 1.25: eh 2 to 2.5. ep_top is not
    // scaled.
    _lfdm2absWerte(2, r + 1, 2.5);
    EXPECT_DOUBLE_EQ(r[1].l_factor, 2.5);
    EXPECT_DOUBLE_EQ(r[1].eh_bottom, 5);
    EXPECT_DOUBLE_EQ(r[1].c_cal, 2.5);
    EXPECT_DOUBLE_EQ(r[1].ek_top, 5);
    EXPECT_DOUBLE_EQ(r[1].ep_top, 2) << "load components stay per metre";
    EXPECT_DOUBLE_EQ(r[2].l_factor, 1.25);
    EXPECT_DOUBLE_EQ(r[2].eh_bottom, 2.5);

    /* Ordinates that already hold the widths of a narrow area keep them. */
    erdd::W.length = 2;
    Init_ERDDR_RES(1, r);
    r[0].sv_bottom = r[0].eh_bottom = 3;
    // With a wall length of 2, sv_bottom doubles from 3 to 6 while eh_bottom stays at 3.
    _ErddAbsolut(1, r, 1);
    EXPECT_DOUBLE_EQ(r[0].sv_bottom, 6);
    EXPECT_DOUBLE_EQ(r[0].eh_bottom, 3);
}

TEST_F(ErddSchichten, LeftoverStateIsReleasedByTheNextBuilder) {
    profil(0, 1, 2, 4);
    prof.boeschung[0].length = 5;
    prof.boeschung[0].height = 1;
    prof.boeschung[0].gamma = 18;
    // N_DEBUG_ALLOC_BLOCK counts the blocks that are live. The pass returns at least 2 and keeps
    // blocks afterwards. The next builder, egh, releases them except one.
    // Erdd_Diagramme_Reset_State brings the count back to where it started.
    long vorher = N_DEBUG_ALLOC_BLOCK;
    EXPECT_GE(Erdd_Schichten_BetaCalc(1, &prof, &wand, NULL, 1), 2);
    EXPECT_GT(N_DEBUG_ALLOC_BLOCK, vorher) << "the pass keeps its working state";
    egh(1);
    freeRes();
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, vorher + 1) << "only the kept slopes remain";
    Erdd_Diagramme_Reset_State();
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, vorher);
}

namespace {
/* Hooks that hang a block of their own on every record, so that a working
** copy which loses or doubles an extension shows in the allocator. */
template <class T>
void hInit(T *r) {
    // Each record gets one 8-byte block of its own. A record that is lost or freed twice then
    // changes the block count.
    r->ext = ZAMMalloc(8);
}
template <class T>
void hCopy(T *d, const T *) {
    // The destination's block is freed and replaced, so a copy never shares the source's block and
    // does not leak its old one.
    ZAMFree(d->ext);
    d->ext = ZAMMalloc(8);
}
template <class T>
void hFree(T *r) {
    ZAMFree(r->ext);
    r->ext = NULL;
}
// Five entries for each of the five record types, in order: init, copy, two unused slots and free.
const ERDDR_HOOKS HOOKS = {
    hInit<ERDDR_AUFLAST>,   hCopy<ERDDR_AUFLAST>,   NULL, NULL, hFree<ERDDR_AUFLAST>,
    hInit<ERDDR_BOESCHUNG>, hCopy<ERDDR_BOESCHUNG>, NULL, NULL, hFree<ERDDR_BOESCHUNG>,
    hInit<ERDDR_SCHICHT>,   hCopy<ERDDR_SCHICHT>,   NULL, NULL, hFree<ERDDR_SCHICHT>,
    hInit<ERDDR_PROFIL>,    hCopy<ERDDR_PROFIL>,    NULL, NULL, hFree<ERDDR_PROFIL>,
    hInit<ERDDR_WAND>,      hCopy<ERDDR_WAND>,      NULL, NULL, hFree<ERDDR_WAND>,
};
}  // namespace

/* Splits, sub-layers and slot growth of the working copy run the profile's
** hooks on every slot, and every builder leaves nothing behind. */
TEST_F(ErddSchichten, BuildersWithHooksLeaveNothingBehind) {
    // The hooked profile has two layers (3 m in 3 parts, 4 m in 2 parts), water at 2 m, one slope,
    // a load of 10 from 1 to 4 and a wall foot at 6 m. This exercises splits, sub-layers and slot
    // growth in one run.
    Erdd_Init_ERDDR_PROFIL(&prof, 1, 1, 2, &HOOKS);
    prof.schicht[0].d = 3;
    prof.schicht[1].d = 4;
    prof.schicht[0].n_sub = 3;
    prof.schicht[1].n_sub = 2;
    prof.z_water = 2;
    prof.boeschung[0].length = 5;
    prof.boeschung[0].height = 1;
    prof.boeschung[0].gamma = 18;
    prof.auflast[0].a = 1;
    prof.auflast[0].a_end = 4;
    prof.auflast[0].p = 10;
    wand.z_foot = 6;
    // The baseline is taken after the profile's own blocks exist. After egh and elh for each side
    // and each narrow width (off at -1, on at 1), the count must return to it.
    long vorher = N_DEBUG_ALLOC_BLOCK;
    for (int aktiv = 0; aktiv < 2; aktiv++) {
        for (double b : {-1.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << "aktiv " << aktiv << " b " << b);
            wand.b_narrow = b;
            EXPECT_GT(egh(aktiv), 0);
            freeRes();
            elh(aktiv);
            freeRes();
            EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, vorher);
        }
    }
    EXPECT_EQ(ZAMCheckAlloc(), 0);
}
