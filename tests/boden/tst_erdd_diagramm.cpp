/* tst_erdd_diagramm.cpp -- pressure diagram records: defaults, deep copy and
** free, and the outcome values before the first graphic. */
#include <string.h>

#include "boden_fixture.h"
#include "erdd_diagramm.h"
#include "zamalloc.h"

// The fixture records the allocator's two live counts once the base fixture is set up, so that
// every test can end with AllesFrei and show that init, copy and free give back everything they
// took.
class ErddDiagramm : public BodenTest {
protected:
    void SetUp() override {
        BodenTest::SetUp();
        // Taken after the base SetUp, so whatever the base fixture allocates is part of the
        // baseline and is not counted against the test.
        nBloecke = N_DEBUG_ALLOC_BLOCK;
        nArrays = NALLOC;
    }
    /* Every text block and every array handed out since SetUp is back. */
    void AllesFrei() {
        // The counts are compared for equality, so a count below the baseline fails as well as one
        // above it.
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nBloecke);
        EXPECT_EQ(NALLOC, nArrays);
    }
    // Both counts are overwritten in SetUp; the zero start values are never compared.
    long nBloecke = 0;
    long nArrays = 0;
};

/* Segment i of a list with an explanation text and a source text. */
static void MitTexten(ERDDR_RES *r, int i) {
    // 32 bytes hold "quelle " plus the digits and sign of any int.
    char z[32];
    // The ordinates 10 i and 10 i + 5 tie a copied segment to its source; for example, i = 2 gives
    // 20 and 25.
    r->eh_top = 10.0 * i;
    r->eh_bottom = 10.0 * i + 5;
    snprintf(z, sizeof z, "erl %d", i);
    // Each text is a separate allocator block, which the diagram's free has to release or
    // AllesFrei fails.
    r->erl_k1 = ZAMStrdup(z);
    snprintf(z, sizeof z, "quelle %d", i);
    r->quelle_kc = ZAMStrdup(z);
}

// Init with both list lengths zero must set every scalar default and leave both lists null.
TEST_F(ErddDiagramm, InitOhneListen) {
    ERDDR_DIAGRAMM d;
    // Filling with 0x5A makes any field that init leaves unwritten differ from its expected
    // default, so the checks show that init writes each one.
    memset(&d, 0x5A, sizeof d);
    Erdd_Init_ERDDR_DIAGRAMM(&d, 0, 0);
    EXPECT_EQ(d.show, 1);
    EXPECT_EQ(d.kind, 0);
    EXPECT_EQ(d.fill_style, -1);
    EXPECT_EQ(d.colour_neg2, -1);
    EXPECT_EQ(d.no_value, -1e100);
    EXPECT_STREQ(d.symbol_l, "");
    EXPECT_STREQ(d.text_r, "");
    EXPECT_EQ(d.res_l, nullptr);
    EXPECT_EQ(d.res_r, nullptr);
    EXPECT_EQ(d.factor_l, 1.0);
    EXPECT_EQ(d.decimals_r, 1);

    // Free is checked to reset the counts and pointers even when there is no list to release.
    Erdd_Free_ERDDR_DIAGRAMM(&d);
    EXPECT_EQ(d.n_l, 0);
    EXPECT_EQ(d.n_r, 0);
    EXPECT_EQ(d.res_l, nullptr);
    EXPECT_EQ(d.res_r, nullptr);
    AllesFrei();
}

TEST_F(ErddDiagramm, InitMitListenUndFreigabe) {
    ERDDR_DIAGRAMM d;
    // With lengths 2 and 3, init allocates both segment arrays and puts every segment to its
    // defaults.
    Erdd_Init_ERDDR_DIAGRAMM(&d, 2, 3);
    ASSERT_NE(d.res_l, nullptr);
    ASSERT_NE(d.res_r, nullptr);
    EXPECT_EQ(d.n_l, 2);
    EXPECT_EQ(d.n_r, 3);
    /* Segments carry their defaults. */
    EXPECT_EQ(d.res_r[2].lg_top, 1.0);
    EXPECT_EQ(d.res_r[2].k_min, -1.0);
    EXPECT_EQ(d.res_l[1].erl_k1, nullptr);
    // Only one segment gets texts, so free must cope with a mix of null and allocated text
    // pointers.
    MitTexten(&d.res_r[1], 1);
    Erdd_Free_ERDDR_DIAGRAMM(&d);
    EXPECT_EQ(d.n_r, 0);
    EXPECT_EQ(d.res_r, nullptr);
    AllesFrei();
}

TEST_F(ErddDiagramm, KopieLinksDreiRechtsKeine) {
    ERDDR_DIAGRAMM s, d;
    // The source has three left segments and no right list; the copy must keep the empty side null
    // rather than allocate it.
    Erdd_Init_ERDDR_DIAGRAMM(&s, 3, 0);
    for (int i = 0; i < 3; i++) MitTexten(&s.res_l[i], i);
    s.kind = 7;
    s.no_value = -5;
    strcpy(s.symbol_l, "e");
    strcpy(s.index_l, "ph");
    strcpy(s.text_r, "rechts");
    s.factor_l = 0.5;
    s.decimals_r = 2;

    // d is initialised before the copy because the copy releases whatever lists d already holds.
    Erdd_Init_ERDDR_DIAGRAMM(&d, 0, 0);
    Erdd_Copy_ERDDR_DIAGRAMM(&d, &s);
    ASSERT_EQ(d.n_l, 3);
    ASSERT_NE(d.res_l, nullptr);
    // A different array pointer shows that the copy allocates its own segments.
    EXPECT_NE(d.res_l, s.res_l);
    EXPECT_EQ(d.n_r, 0);
    EXPECT_EQ(d.res_r, nullptr);
    EXPECT_EQ(d.kind, 7);
    EXPECT_EQ(d.no_value, -5);
    EXPECT_STREQ(d.symbol_l, "e");
    EXPECT_STREQ(d.index_l, "ph");
    EXPECT_STREQ(d.text_r, "rechts");
    EXPECT_EQ(d.factor_l, 0.5);
    EXPECT_EQ(d.decimals_r, 2);
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.res_l[i].eh_bottom, 10.0 * i + 5);
        ASSERT_NE(d.res_l[i].erl_k1, nullptr);
        EXPECT_NE(d.res_l[i].erl_k1, s.res_l[i].erl_k1);   /* duplicated, not shared */
        EXPECT_STREQ(d.res_l[i].erl_k1, s.res_l[i].erl_k1);
        EXPECT_STREQ(d.res_l[i].quelle_kc, s.res_l[i].quelle_kc);
    }
    /* The copy outlives its source. */
    Erdd_Free_ERDDR_DIAGRAMM(&s);
    // Reading d's text after s is freed shows the copy holds blocks of its own.
    EXPECT_STREQ(d.res_l[2].erl_k1, "erl 2");
    Erdd_Free_ERDDR_DIAGRAMM(&d);
    AllesFrei();
}

/* Copying into a diagram that already holds lists with texts releases them:
** nothing of the old lists stays allocated. */
TEST_F(ErddDiagramm, KopieUeberVolleListenVerliertNichts) {
    ERDDR_DIAGRAMM s, d;
    Erdd_Init_ERDDR_DIAGRAMM(&s, 1, 0);
    MitTexten(&s.res_l[0], 4);
    // d starts with more segments than s on both sides, each with texts, so the copy must release
    // the old left and right lists and their texts.
    Erdd_Init_ERDDR_DIAGRAMM(&d, 2, 2);
    for (int i = 0; i < 2; i++) {
        MitTexten(&d.res_l[i], i);
        MitTexten(&d.res_r[i], i);
    }
    Erdd_Copy_ERDDR_DIAGRAMM(&d, &s);
    EXPECT_EQ(d.n_l, 1);
    EXPECT_EQ(d.n_r, 0);
    EXPECT_EQ(d.res_r, nullptr);
    EXPECT_STREQ(d.res_l[0].erl_k1, "erl 4");

    Erdd_Copy_ERDDR_DIAGRAMM(&d, &d);   /* onto itself: unchanged */
    EXPECT_STREQ(d.res_l[0].erl_k1, "erl 4");

    // Both diagrams are freed, so AllesFrei covers the self-copy as well.
    Erdd_Free_ERDDR_DIAGRAMM(&s);
    Erdd_Free_ERDDR_DIAGRAMM(&d);
    AllesFrei();
}

// These are the values the two queries report when no graphic has been produced yet, together with
// the fixed index, count and symbol constants.
TEST_F(ErddDiagramm, AusgangswerteVorDerErstenGrafik) {
    EXPECT_EQ(Erdd_Oli_Diagramm_letzterMasstab(), -1.0);
    EXPECT_EQ(Erdd_Oli_Diagramm_BreiteGesamtCM(), 0.0);
    EXPECT_EQ(IL_OLI_DIAGRAMM, -1);
    EXPECT_EQ(NL_OLI_DIAGRAMM, 1);
    EXPECT_STREQ(OLIDIAGRAMM_MINDESTERDDRUCK_SYMBOL, "M");
}

TEST_F(ErddDiagramm, StandardParameter) {
    ERDDR_OLI_PARAM p;
    // The same 0x5A fill as above proves that Default writes every checked field.
    memset(&p, 0x5A, sizeof p);
    // Default returns its argument, so it can be used inside an expression.
    EXPECT_EQ(Erdd_Default_ERDDR_OLI_PARAM(&p), &p);
    EXPECT_STREQ(p.unit, "m");
    EXPECT_EQ(p.decimals, 2);
    EXPECT_EQ(p.label_pos, 2);
    EXPECT_EQ(p.z_from, 0.0);
    EXPECT_EQ(p.z_to, 100.0);
    EXPECT_EQ(p.scale_x, -1.0);
    EXPECT_EQ(p.scale_y, -1.0);
    EXPECT_EQ(p.layout_auto, 1);
    EXPECT_EQ(p.x_first, 2.5);
    EXPECT_EQ(p.x_step, 5.0);
    EXPECT_EQ(p.min_width, 2.0);
    EXPECT_EQ(p.margin_foot, 0.2);
    EXPECT_EQ(p.text_space, 1.0);
    EXPECT_EQ(p.text_height, 0.2);
    EXPECT_EQ(p.keep_spacing, 0);
}
