/* tst_erdd_records.cpp -- init, deep copy and free of the engine records,
** with hooks that count their calls and own an extension block each. */
#include <string.h>

#include "boden_fixture.h"
#include "erdd_records.h"
#include "zamalloc.h"

namespace {

/* Calls per record kind (loads, segments, layers, profile, wall). */
struct Zaehler {
    int init[5], copy[5], free[5];
};
Zaehler Z;

/* Every init and copy hook hangs a block of its own on ext; free releases it,
** so a leak or double release shows in the allocator's live count. */
template <class T, int K>
void hInit(T *r) {
    Z.init[K]++;
    r->ext = ZAMMalloc(8);
}
template <class T, int K>
void hCopy(T *d, const T *) {
    Z.copy[K]++;
    ZAMFree(d->ext);
    d->ext = ZAMMalloc(8);
}
template <class T, int K>
void hFree(T *r) {
    Z.free[K]++;
    ZAMFree(r->ext);
    r->ext = NULL;
}

const ERDDR_HOOKS HOOKS = {
    hInit<ERDDR_AUFLAST, 0>,   hCopy<ERDDR_AUFLAST, 0>,   NULL, NULL, hFree<ERDDR_AUFLAST, 0>,
    hInit<ERDDR_BOESCHUNG, 1>, hCopy<ERDDR_BOESCHUNG, 1>, NULL, NULL, hFree<ERDDR_BOESCHUNG, 1>,
    hInit<ERDDR_SCHICHT, 2>,   hCopy<ERDDR_SCHICHT, 2>,   NULL, NULL, hFree<ERDDR_SCHICHT, 2>,
    hInit<ERDDR_PROFIL, 3>,    hCopy<ERDDR_PROFIL, 3>,    NULL, NULL, hFree<ERDDR_PROFIL, 3>,
    hInit<ERDDR_WAND, 4>,      hCopy<ERDDR_WAND, 4>,      NULL, NULL, hFree<ERDDR_WAND, 4>,
};

}  // namespace

class ErddRecords : public BodenTest {
protected:
    void SetUp() override {
        BodenTest::SetUp();
        memset(&Z, 0, sizeof Z);
        nLive = N_DEBUG_ALLOC_BLOCK;
    }
    long nLive = 0;
};

TEST_F(ErddRecords, InitGivesTheDefaults) {
    ERDDR_PROFIL p;
    Erdd_Init_ERDDR_PROFIL(&p, 1, 1, 2, NULL);
    EXPECT_EQ(p.edition, 0);
    EXPECT_EQ(p.cover_gamma, 19);
    EXPECT_EQ(p.z_water, 100);
    EXPECT_EQ(p.share, 1);
    EXPECT_EQ(p.cap_load_k0, 1);
    EXPECT_EQ(p.k_min, -1);
    EXPECT_EQ(p.min_factor, 1);
    EXPECT_EQ(p.phi_curved, 30);
    EXPECT_EQ(p.narrow_formula, 2);
    EXPECT_EQ(p.narrow_per_width, 1);
    EXPECT_EQ(p.ext, nullptr);
    EXPECT_EQ(p.hooks, nullptr);

    EXPECT_EQ(p.auflast[0].a, -1);
    EXPECT_EQ(p.auflast[0].angle, 45);
    EXPECT_EQ(p.auflast[0].equal_area, 1);
    EXPECT_EQ(p.auflast[0].ident, -1);
    EXPECT_EQ(p.boeschung[0].phi, 25);
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.schicht[i].d, 0);
        EXPECT_EQ(p.schicht[i].phi, 30);
        EXPECT_EQ(p.schicht[i].gamma_b, 10);
        EXPECT_EQ(p.schicht[i].delta, -1);
        EXPECT_DOUBLE_EQ(p.schicht[i].delta_a_ratio, 2.0 / 3.0);
        EXPECT_EQ(p.schicht[i].delta_p_max, 99);
        EXPECT_EQ(p.schicht[i].k0_user, 0.5);
        EXPECT_EQ(p.schicht[i].n_sub, 1);
    }
    Erdd_Free_ERDDR_PROFIL(&p);

    ERDDR_WAND w;
    Erdd_Init_ERDDR_WAND(&w, NULL);
    EXPECT_EQ(w.z_foot, 10);
    EXPECT_EQ(w.x_shadow, -1);
    EXPECT_EQ(w.length, -1);
    EXPECT_EQ(w.b_narrow, -1);

    ERDDR_RES r;
    Init_ERDDR_RES(1, &r);
    EXPECT_EQ(r.layer, -1);
    EXPECT_EQ(r.l_factor, -1);
    EXPECT_EQ(r.k_min, -1);
    EXPECT_EQ(r.slope_factor, 1);
    EXPECT_EQ(r.lg_bottom, 1);
    EXPECT_EQ(r.lc_top, 1);
    EXPECT_EQ(r.erl_k1, nullptr);
    EXPECT_EQ(r.quelle_kc, nullptr);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
}

TEST_F(ErddRecords, EmptyProfileHasNoArrays) {
    ERDDR_PROFIL p, q;
    memset(&q, 0, sizeof q);
    Erdd_Init_ERDDR_PROFIL(&p, 0, -1, 0, &HOOKS);
    EXPECT_EQ(p.auflast, nullptr);
    EXPECT_EQ(p.boeschung, nullptr);
    EXPECT_EQ(p.schicht, nullptr);
    Erdd_Copy_ERDDR_PROFIL(&q, &p);
    EXPECT_EQ(q.schicht, nullptr);
    EXPECT_EQ(q.hooks, &HOOKS);
    Erdd_Free_ERDDR_PROFIL(&q);
    Erdd_Free_ERDDR_PROFIL(&p);
    EXPECT_EQ(Z.init[2] + Z.free[2] + Z.copy[2], 0);
    EXPECT_EQ(Z.init[3], 2);
    EXPECT_EQ(Z.copy[3], 1);
    EXPECT_EQ(Z.free[3], 2); /* the zero-filled q had no hooks to free with */
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
}

TEST_F(ErddRecords, DeepCopyWithCountingHooks) {
    ERDDR_PROFIL src, dst;
    Erdd_Init_ERDDR_PROFIL(&src, 2, 1, 3, &HOOKS);
    src.share = 0.25;
    src.z_water = 4.5;
    src.passive_method = 3;
    src.auflast[1].p = 10;
    src.boeschung[0].height = 2;
    src.schicht[2].phi = 32.5;
    src.schicht[2].d = 1.5;

    /* a destination with other counts, which the copy replaces */
    Erdd_Init_ERDDR_PROFIL(&dst, 0, 2, 1, &HOOKS);
    memset(&Z, 0, sizeof Z);
    Erdd_Copy_ERDDR_PROFIL(&dst, &src);
    EXPECT_EQ(Z.free[1], 2);
    EXPECT_EQ(Z.free[2], 1);
    EXPECT_EQ(Z.init[0], 2);
    EXPECT_EQ(Z.copy[0], 2);
    EXPECT_EQ(Z.copy[1], 1);
    EXPECT_EQ(Z.copy[2], 3);
    EXPECT_EQ(Z.copy[3], 1);

    EXPECT_EQ(dst.n_auflast, 2);
    EXPECT_EQ(dst.n_boeschung, 1);
    EXPECT_EQ(dst.n_schicht, 3);
    EXPECT_EQ(dst.share, 0.25);
    EXPECT_EQ(dst.z_water, 4.5);
    EXPECT_EQ(dst.passive_method, 3);
    EXPECT_EQ(dst.auflast[1].p, 10);
    EXPECT_EQ(dst.boeschung[0].height, 2);
    EXPECT_EQ(dst.schicht[2].phi, 32.5);
    EXPECT_NE(dst.schicht, src.schicht);
    EXPECT_NE(dst.schicht[2].ext, src.schicht[2].ext);
    EXPECT_NE(dst.ext, src.ext);

    dst.schicht[2].phi = 20;
    EXPECT_EQ(src.schicht[2].phi, 32.5);

    Erdd_Copy_ERDDR_PROFIL(&src, &src); /* onto itself: nothing */
    EXPECT_EQ(src.schicht[2].phi, 32.5);

    Erdd_Free_ERDDR_PROFIL(&dst);
    EXPECT_EQ(dst.n_schicht, 3);
    EXPECT_EQ(dst.schicht, nullptr);
    EXPECT_EQ(dst.auflast, nullptr);
    Erdd_Free_ERDDR_PROFIL(&dst); /* a second free touches no element */
    Erdd_Free_ERDDR_PROFIL(&src);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
}

TEST_F(ErddRecords, CopyWithoutHooksNullsExt) {
    ERDDR_PROFIL src, dst;
    Erdd_Init_ERDDR_PROFIL(&src, 1, 0, 1, NULL);
    src.ext = &src;
    src.schicht[0].ext = &src;
    memset(&dst, 0, sizeof dst);
    Erdd_Copy_ERDDR_PROFIL(&dst, &src);
    EXPECT_EQ(dst.ext, nullptr);
    EXPECT_EQ(dst.schicht[0].ext, nullptr);
    EXPECT_EQ(dst.auflast[0].ext, nullptr);
    Erdd_Free_ERDDR_PROFIL(&dst);
    Erdd_Free_ERDDR_PROFIL(&src);
}

/* A process-wide slot count used to decide how many layers a free or copy
** releases; a larger count left by a working copy ran past the array of the
** next, smaller profile. */
TEST_F(ErddRecords, SlotCountBelongsToTheProfile) {
    ERDDR_PROFIL gross, klein, kopie;
    Erdd_Init_ERDDR_PROFIL(&gross, 0, 0, 2, &HOOKS);
    /* a working copy grows its layer slots for splits */
    gross.schicht = (ERDDR_SCHICHT *)ReallocCheck_(gross.schicht, 12 * sizeof(ERDDR_SCHICHT));
    for (int i = 2; i < 12; i++) Init_ERDDR_SCHICHT(&gross.schicht[i], &HOOKS);
    gross.n_schicht_mem = 12;
    EDDR_NS_MEMSIZE = 12;

    Erdd_Init_ERDDR_PROFIL(&klein, 0, 0, 1, &HOOKS);
    memset(&kopie, 0, sizeof kopie);
    Erdd_Copy_ERDDR_PROFIL(&kopie, &klein);
    EDDR_NS_MEMSIZE = 12;
    Erdd_Free_ERDDR_PROFIL(&klein);
    EXPECT_EQ(EDDR_NS_MEMSIZE, 0);

    memset(&Z, 0, sizeof Z);
    Erdd_Free_ERDDR_PROFIL(&gross);
    EXPECT_EQ(Z.free[2], 12); /* every prepared slot, not only n_schicht */
    Erdd_Free_ERDDR_PROFIL(&kopie);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
}

TEST_F(ErddRecords, LayerAndWallOperations) {
    ERDDR_SCHICHT a, b;
    Init_ERDDR_SCHICHT(&a, &HOOKS);
    Init_ERDDR_SCHICHT(&b, &HOOKS);
    a.c = 5;
    Copy_ERDDR_SCHICHT(&b, &a, &HOOKS);
    EXPECT_EQ(b.c, 5);
    EXPECT_NE(b.ext, a.ext);
    EXPECT_NE(b.ext, nullptr);
    EXPECT_EQ(Free_ERDDR_SCHICHT(&a, &HOOKS), 0);
    EXPECT_EQ(a.ext, nullptr);
    Free_ERDDR_SCHICHT(&b, &HOOKS);

    ERDDR_WAND w, v;
    Erdd_Init_ERDDR_WAND(&w, &HOOKS);
    Erdd_Init_ERDDR_WAND(&v, NULL);
    w.z_foot = 7;
    Erdd_Copy_ERDDR_WAND(&v, &w, NULL);
    EXPECT_EQ(v.z_foot, 7);
    EXPECT_EQ(v.ext, nullptr);
    EXPECT_EQ(Erdd_Free_ERDDR_WAND(&w, &HOOKS), 0);
    EXPECT_EQ(Z.init[4], 1);
    EXPECT_EQ(Z.free[4], 1);
    EXPECT_EQ(Z.copy[2], 1);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
}

TEST_F(ErddRecords, ResultSegmentTexts) {
    ERDDR_RES a[2], b;
    Init_ERDDR_RES(2, a);
    Init_ERDDR_RES(1, &b);
    b.layer = 7;
    Init_ERDDR_RES(0, &b);
    Init_ERDDR_RES(-3, &b);
    EXPECT_EQ(b.layer, 7);

    /* null texts stay null */
    a[0].eh_top = 3.5;
    Copy_ERDDR_RES(&b, &a[0]);
    EXPECT_EQ(b.eh_top, 3.5);
    EXPECT_EQ(b.erl_k1, nullptr);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);

    /* texts are taken over; the destination's old ones are released */
    a[1].erl_k1 = ZAMStrdup("Abschn. 6.2.1");
    a[1].quelle_kc = ZAMStrdup("DIN");
    b.erl_k0 = ZAMStrdup("alt");
    b.quelle_kc = ZAMStrdup("alt");
    Copy_ERDDR_RES(&b, &a[1]);
    EXPECT_STREQ(b.erl_k1, "Abschn. 6.2.1");
    EXPECT_NE(b.erl_k1, a[1].erl_k1);
    EXPECT_EQ(b.erl_k0, nullptr);
    EXPECT_STREQ(b.quelle_kc, "DIN");
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive + 4);

    /* a shallow copy sharing its texts with the source survives a deep copy */
    ERDDR_RES c = a[1];
    Copy_ERDDR_RES(&c, &a[1]);
    EXPECT_STREQ(a[1].erl_k1, "Abschn. 6.2.1");
    Copy_ERDDR_RES(&c, &c);
    EXPECT_STREQ(c.erl_k1, "Abschn. 6.2.1");

    EXPECT_EQ(Erdd_Free_ERDDR_RES(&b), 0);
    EXPECT_EQ(b.erl_k1, nullptr);
    Erdd_Free_ERDDR_RES(&c);
    Erdd_Free_ERDDR_RES(&a[1]);
    Erdd_Free_ERDDR_RES(&a[0]);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
}

/* Segment texts are counted references: one block per distinct text however
** many segments show it, released with the last of them. */
TEST_F(ErddRecords, SegmentTextsAreSharedAndCounted) {
    const int N = 50;
    ERDDR_RES a[N];
    Init_ERDDR_RES(N, a);
    char zText[] = "Abschn. 6.2.1";
    for (int i = 0; i < N; i++) {
        a[i].erl_k1 = Erdd_ResText(zText);
        a[i].quelle_k1 = Erdd_ResText(i % 2 ? "DIN 4085" : "EAB");
    }
    zText[0] = 'X';   /* the shared text is a copy, not the caller's buffer */
    EXPECT_STREQ(a[N - 1].erl_k1, "Abschn. 6.2.1");
    EXPECT_EQ(a[0].erl_k1, a[N - 1].erl_k1);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive + 3);

    /* copies take references of their own, also from a text of its own */
    ERDDR_RES b, c;
    Init_ERDDR_RES(1, &b);
    Init_ERDDR_RES(1, &c);
    b.erl_kc = ZAMStrdup("eigen");
    Copy_ERDDR_RES(&c, &a[3]);
    Copy_ERDDR_RES(&c, &b);
    EXPECT_STREQ(c.erl_kc, "eigen");
    EXPECT_NE(c.erl_kc, b.erl_kc);
    EXPECT_EQ(c.erl_k1, nullptr);
    Erdd_Free_ERDDR_RES(&b);      /* frees its own text */
    EXPECT_STREQ(c.erl_kc, "eigen");
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive + 4);

    /* a text goes with its last reference, in any order of release */
    for (int i = 0; i < N; i += 2)
        Erdd_Free_ERDDR_RES(&a[i]);
    EXPECT_STREQ(a[1].erl_k1, "Abschn. 6.2.1");
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive + 3);
    for (int i = N - 1; i > 0; i -= 2)
        Erdd_Free_ERDDR_RES(&a[i]);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive + 1);
    Erdd_Free_ERDDR_RES(&c);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 0);

    /* a text released and asked for again is made anew */
    char *z = Erdd_ResText("neu");
    EXPECT_STREQ(z, "neu");
    Erdd_ResTextFrei(&z);
    EXPECT_EQ(z, nullptr);
    Erdd_ResTextFrei(&z);
    EXPECT_EQ(Erdd_ResText(NULL), nullptr);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
}

TEST_F(ErddRecords, IoDataIsZeroFilled) {
    ERDDR_IO_DATA io;
    memset(&io, 0x5a, sizeof io);
    EXPECT_EQ(Init_ERDDR_IO_DATA(&io), &io);
    for (char ch : io.data) ASSERT_EQ(ch, 0);
}
