/* tst_varo_daten.cpp -- initial values, deep copies and release of the input record. */
#include <gtest/gtest.h>

#include <string.h>

#include "boden_global.h"
#include "host_global.h"
#include "itools_global.h"
#include "varo_daten.h"
#include "varo_global.h"
#include "varo_nachweis.h"
#include "zamalloc.h"
#include "va_global.h"
#include "zamlib_global.h"

namespace {

// Every test ends in TearDown, which destroys both records, including b in tests that never
// initialise it; SetUp zeroes a and b so that destroy always runs on a known state.
class VaroDaten : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The library states are reset before each test so that values one test sets, such as the
        // test switches in InitAllRunsOnlyOnce, cannot reach the next test.
        VARO_Reset_State();
        BODEN_Reset_State();
        VALIB_Reset_State();
        ZAMLIB_Reset_State();
        ITOOLS_Reset_State();
        HOST_Reset_State();
        memset(&a, 0, sizeof a);
        memset(&b, 0, sizeof b);
    }
    void TearDown() override
    {
        // Both records are destroyed even when a test has already destroyed one.
        // DestroyReleasesEveryBlock shows that Destroy_VARO leaves the counts at 0 and the remark
        // null.
        Destroy_VARO(&a);
        Destroy_VARO(&b);
        VARO_Reset_State();
    }

    /* A record with every array filled: two slope segments, two layers, one
    ** load case, three load images and two combinations, and a remark. */
    static void fuelle(VARO *v)
    {
        // _Init_VARO already allocates one layer, so the layer array below is grown from that
        // block and only layer 1 needs Init_VARO_SCHICHT. The slope and load arrays start from
        // nullptr.
        _Init_VARO(v);
        v->param.art = VARO_ART_PASSIV;
        v->system.hoehe = 4.5;
        v->system.anzBoeschung = 2;
        v->system.boeschung = (VRAO_BOESCHUNG *)ReallocCheck_(nullptr, 2 * sizeof(VRAO_BOESCHUNG));
        Init_VRAO_BOESCHUNG(&v->system.boeschung[0]);
        Init_VRAO_BOESCHUNG(&v->system.boeschung[1]);
        // Only the second segment differs from the defaults. This lets the copy tests tell the two
        // entries apart (3.5 against the default 2.0).
        v->system.boeschung[1].laenge = 3.5;
        v->system.schicht = (VARO_SCHICHT *)ReallocCheck_(v->system.schicht, 2 * sizeof(VARO_SCHICHT));
        v->system.anzSchicht = 2;
        Init_VARO_SCHICHT(&v->system.schicht[1]);
        strcpy(v->system.schicht[1].name, "Ton");
        v->system.schicht[1].kohaesion = 10.0;

        VARO_LAST *l = &v->last;
        l->anzLastfall = 1;
        l->lastfall = (VARO_LASTFALL *)ReallocCheck_(nullptr, sizeof(VARO_LASTFALL));
        Init_VARO_LASTFALL(&l->lastfall[0]);
        l->lastfall[0].nr = 3;
        l->anzLastbild = 3;
        l->lastbild = (VARO_LASTBILD *)ReallocCheck_(nullptr, 3 * sizeof(VARO_LASTBILD));
        for (int i = 0; i < 3; i++) {
            Init_VARO_LASTBILD(&l->lastbild[i]);
            l->lastbild[i].typ = i;
            l->lastbild[i].p = 10.0 * (i + 1);
        }
        // Each combination gets as many entries as there are load images (3). Combination i
        // switches on image i, and its factor for image 2 is 1.35 + i: 1.35 and 2.35. Later tests
        // expect exactly these two values.
        l->anzLk = 2;
        l->lk = (VARO_LK *)ReallocCheck_(nullptr, 2 * sizeof(VARO_LK));
        for (int i = 0; i < 2; i++) {
            InitAlloc_VARO_LK(&l->lk[i], 3);
            l->lk[i].nr = i;
            l->lk[i].ein[i] = 1;
            l->lk[i].faktor[2] = 1.35 + i;
        }

        const char *zText = "erste Zeile\nzweite Zeile";
        // The block is strlen + 1 bytes, so the terminator fits. The embedded newline lets the
        // copy tests check that the remark is copied whole and not just its first line.
        v->oli.text = (char *)ReallocCheck_(nullptr, strlen(zText) + 1);
        strcpy(v->oli.text, zText);
    }

    // a is the filled source in most tests, and b is the copy target.
    VARO a;
    VARO b;
};

TEST_F(VaroDaten, InitGivesOneLayerAndThePrintOptions)
{
    // Only a is initialised here. b stays zeroed and is still destroyed in TearDown.
    _Init_VARO(&a);

    EXPECT_EQ(a.param.art, VARO_ART_AKTIV);
    EXPECT_EQ(a.param.wandreibungAktiv, 1);
    EXPECT_EQ(a.param.deltaPhiAktiv, 2.0 / 3.0);
    EXPECT_EQ(a.param.deltaPhiRuhe, 0.0);
    EXPECT_EQ(a.param.kohaesionProzent, 100);
    EXPECT_EQ(a.param.evhNachgiebig, 25.0);
    EXPECT_EQ(a.param.einflusstiefe, 2.0);
    EXPECT_EQ(a.param.evhUnnachgiebig, 40.0);
    EXPECT_EQ(a.param.wandbewegungPassiv, 1);
    EXPECT_EQ(a.param.faktorEpgh, 0.5);

    EXPECT_EQ(a.system.hoehe, 3.0);
    EXPECT_EQ(a.system.proMeter, 1);
    EXPECT_EQ(a.system.zWasserVorn, 99.0);
    EXPECT_EQ(a.system.zWasserHinten, 99.0);
    EXPECT_EQ(a.system.anzBoeschung, 0);
    EXPECT_EQ(a.system.boeschung, nullptr);
    // The layer array is never empty after init: exactly one default layer. The slope and
    // combination pointers stay null with count 0.
    ASSERT_EQ(a.system.anzSchicht, 1);
    EXPECT_STREQ(a.system.schicht[0].name, "neue Schicht");
    EXPECT_EQ(a.system.schicht[0].dicke, 10.0);
    EXPECT_EQ(a.system.schicht[0].wichte, 19.0);
    EXPECT_EQ(a.system.schicht[0].wichteAuftrieb, 11.0);
    EXPECT_EQ(a.system.schicht[0].phi, 30.0);
    EXPECT_EQ(a.system.schicht[0].kohaesion, 0.0);

    EXPECT_EQ(a.last.anzLastfall, 0);
    EXPECT_EQ(a.last.anzLastbild, 0);
    EXPECT_EQ(a.last.anzLk, 0);
    EXPECT_EQ(a.last.lk, nullptr);

    EXPECT_EQ(a.oli.vorbemerkung, 0);
    EXPECT_EQ(a.oli.text, nullptr);
    EXPECT_EQ(a.oli.systemHoehe, 7.5);
    EXPECT_EQ(a.oli.diagrammFaktor, 0.705);
    EXPECT_EQ(a.oli.diagrammHoehe, 5.0);
    EXPECT_EQ(a.oli.tabellenFlagA, 0);
    EXPECT_EQ(a.oli.ohneVertikal, 0);
    EXPECT_EQ(a.oli.ohneResultierende, 1);
    EXPECT_EQ(a.oli.zusammenfassung, 1);
}

TEST_F(VaroDaten, ElementInitValues)
{
    VRAO_BOESCHUNG bo;
    VARO_LASTFALL lf;
    VARO_LASTBILD lb;
    VARO_LK lk;
    Init_VRAO_BOESCHUNG(&bo);
    Init_VARO_LASTFALL(&lf);
    // Init_VARO_LASTBILD returns the pointer it was given, so it can be used inside an expression.
    EXPECT_EQ(Init_VARO_LASTBILD(&lb), &lb);
    Init_VARO_LK(&lk);

    EXPECT_EQ(bo.abstand, 1.0);
    EXPECT_EQ(bo.laenge, 2.0);
    EXPECT_EQ(bo.hoehe, 1.0);
    EXPECT_EQ(bo.wichte, 19.0);
    EXPECT_EQ(lf.nr, -1);
    EXPECT_STREQ(lf.name, "neuer Lastfall");
    EXPECT_EQ(lb.lastfall, -1);
    EXPECT_STREQ(lb.name, "neues Lastbild");
    EXPECT_EQ(lb.p, 0.0);
    EXPECT_EQ(lb.verteilung, 0);
    EXPECT_EQ(lk.nr, -1);
    EXPECT_STREQ(lk.name, "neues Lastkombination");
    // Plain Init_VARO_LK allocates nothing and leaves g, w, fg and fw at 0, unlike
    // InitAlloc_VARO_LK below.
    EXPECT_EQ(lk.ein, nullptr);
    EXPECT_EQ(lk.faktor, nullptr);
    EXPECT_EQ(lk.g, 0);
    EXPECT_EQ(lk.w, 0);
    EXPECT_EQ(lk.fg, 0.0);
    EXPECT_EQ(lk.fw, 0.0);
}

TEST_F(VaroDaten, InitAllocCombination)
{
    VARO_LK lk;
    // With zero entries no arrays are allocated, yet g, w, fg and fw are still set to 1.
    InitAlloc_VARO_LK(&lk, 0);
    EXPECT_EQ(lk.ein, nullptr);
    EXPECT_EQ(lk.faktor, nullptr);
    EXPECT_EQ(lk.g, 1);
    EXPECT_EQ(lk.w, 1);
    EXPECT_EQ(lk.fg, 1.0);
    EXPECT_EQ(lk.fw, 1.0);
    Destroy_VARO_LK(&lk);

    // With 4 entries every switch starts at 0 and every factor at 1.0. Destroy_VARO_LK then sets
    // both pointers back to null.
    InitAlloc_VARO_LK(&lk, 4);
    ASSERT_NE(lk.ein, nullptr);
    ASSERT_NE(lk.faktor, nullptr);
    for (int j = 0; j < 4; j++) {
        EXPECT_EQ(lk.ein[j], 0);
        EXPECT_EQ(lk.faktor[j], 1.0);
    }
    Destroy_VARO_LK(&lk);
    EXPECT_EQ(lk.ein, nullptr);
    EXPECT_EQ(lk.faktor, nullptr);
}

TEST_F(VaroDaten, CopyIsDeepAndSharesNoBlock)
{
    fuelle(&a);
    _Init_VARO(&b);
    // b is initialised first, so Copy_VARO writes over its default layer block instead of over
    // zeroed memory.
    Copy_VARO(&b, &a);

    EXPECT_EQ(b.param.art, VARO_ART_PASSIV);
    EXPECT_EQ(b.system.hoehe, 4.5);
    ASSERT_EQ(b.system.anzBoeschung, 2);
    // Pointer inequality for each array, per combination and for the remark shows that no block of
    // a is shared with b.
    EXPECT_NE(b.system.boeschung, a.system.boeschung);
    EXPECT_EQ(b.system.boeschung[1].laenge, 3.5);
    ASSERT_EQ(b.system.anzSchicht, 2);
    EXPECT_NE(b.system.schicht, a.system.schicht);
    EXPECT_STREQ(b.system.schicht[1].name, "Ton");
    ASSERT_EQ(b.last.anzLastfall, 1);
    EXPECT_EQ(b.last.lastfall[0].nr, 3);
    ASSERT_EQ(b.last.anzLastbild, 3);
    EXPECT_NE(b.last.lastbild, a.last.lastbild);
    EXPECT_EQ(b.last.lastbild[2].p, 30.0);
    ASSERT_EQ(b.last.anzLk, 2);
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        EXPECT_NE(b.last.lk[i].ein, a.last.lk[i].ein);
        EXPECT_NE(b.last.lk[i].faktor, a.last.lk[i].faktor);
        EXPECT_EQ(b.last.lk[i].ein[i], 1);
        EXPECT_EQ(b.last.lk[i].faktor[2], 1.35 + i);
        // g is 1 because InitAlloc_VARO_LK set it in fuelle, and the copy carries it over.
        EXPECT_EQ(b.last.lk[i].g, 1);
    }
    ASSERT_NE(b.oli.text, nullptr);
    EXPECT_NE(b.oli.text, a.oli.text);
    EXPECT_STREQ(b.oli.text, "erste Zeile\nzweite Zeile");

    /* Changing the source afterwards leaves the copy alone. */
    a.system.schicht[1].phi = 12.0;
    a.last.lk[0].faktor[2] = 9.0;
    a.oli.text[0] = 'X';
    // 30.0 is the default phi from Init_VARO_SCHICHT. The later write of 12.0 to a must not show
    // up in b.
    EXPECT_EQ(b.system.schicht[1].phi, 30.0);
    EXPECT_EQ(b.last.lk[0].faktor[2], 1.35);
    EXPECT_EQ(b.oli.text[0], 'e');
}

TEST_F(VaroDaten, CopyOverAFilledTargetFreesItsBlocks)
{
    fuelle(&a);
    fuelle(&b);
    // Both records have the same shape, so the count stays equal only if every block of b is
    // released as each new one is allocated.
    int nVorher = GetAllocCounter();
    Copy_VARO(&b, &a);
    EXPECT_EQ(GetAllocCounter(), nVorher);

    /* A target without remark, layers or loads: the copy adds the blocks. */
    Destroy_VARO(&b);
    _Init_VARO(&b);
    // Here the bare record is the source and the filled a is the target. a loses its remark and
    // combinations and drops back to the single default layer.
    Copy_VARO(&a, &b);
    EXPECT_EQ(a.oli.text, nullptr);
    EXPECT_EQ(a.last.anzLk, 0);
    EXPECT_EQ(a.last.lk, nullptr);
    EXPECT_EQ(a.system.anzSchicht, 1);
}

TEST_F(VaroDaten, CopyOntoItselfChangesNothing)
{
    fuelle(&a);
    // Target and source are the same record. The combinations and remark must survive: 2.35 is
    // combination 1's 1.35 + 1 from fuelle.
    Copy_VARO(&a, &a);
    ASSERT_EQ(a.last.anzLk, 2);
    EXPECT_EQ(a.last.lk[1].faktor[2], 2.35);
    EXPECT_STREQ(a.oli.text, "erste Zeile\nzweite Zeile");
}

/* The combinations of the target were made for another number of load
** images; afterwards they have as many entries as the source's images. */
TEST_F(VaroDaten, CopyLastGivesTheSourcesNumberOfLoadImages)
{
    VARO_LAST ziel;
    Init_VARO_LAST(&ziel);
    ziel.anzLastbild = 1;
    ziel.lastbild = (VARO_LASTBILD *)ReallocCheck_(nullptr, sizeof(VARO_LASTBILD));
    Init_VARO_LASTBILD(&ziel.lastbild[0]);
    ziel.anzLk = 1;
    ziel.lk = (VARO_LK *)ReallocCheck_(nullptr, sizeof(VARO_LK));
    // The target's combination is sized for its one load image, but the source has three.
    InitAlloc_VARO_LK(&ziel.lk[0], 1);

    fuelle(&a);
    Copy_VARO_LAST(&ziel, &a.last);
    ASSERT_EQ(ziel.anzLastbild, 3);
    ASSERT_EQ(ziel.anzLk, 2);
    for (int j = 0; j < 3; j++) {
        /* Reading all three entries would fault under the sanitizer if the
        ** arrays had kept their old single entry. */
        EXPECT_EQ(ziel.lk[1].ein[j], j == 1 ? 1 : 0);
        // The expected values come from fuelle: combination 1 switches on image 1 and has factor
        // 2.35 for image 2. All other entries keep InitAlloc_VARO_LK's 0 and 1.0.
        EXPECT_EQ(ziel.lk[1].faktor[j], j == 2 ? 2.35 : 1.0);
    }
    // Destroy_VARO_LAST leaves the count at 0 and the pointers null.
    Destroy_VARO_LAST(&ziel);
    EXPECT_EQ(ziel.anzLk, 0);
    EXPECT_EQ(ziel.lk, nullptr);
    EXPECT_EQ(ziel.lastbild, nullptr);
}

TEST_F(VaroDaten, CopiedNamesKeepTheirLimits)
{
    /* Unterminated source buffers: only the stated number of characters may
    ** arrive in the target. */
    VARO_LASTFALL lfQ, lfZ;
    VARO_LASTBILD lbQ, lbZ;
    VARO_LK lkQ, lkZ;
    Init_VARO_LASTFALL(&lfQ);
    Init_VARO_LASTBILD(&lbQ);
    // memset fills each whole name buffer without a terminator.
    memset(lfQ.name, 'f', sizeof lfQ.name);
    lfQ.nr = 2;
    memset(lbQ.name, 'b', sizeof lbQ.name);
    Init_VARO_LK(&lkQ);
    Init_VARO_LK(&lkZ);
    memset(lkQ.name, 'k', sizeof lkQ.name);

    Copy_VARO_LASTFALL(&lfZ, &lfQ);
    Copy_VARO_LASTBILD(&lbZ, &lbQ);
    Copy_VARO_LK(&lkZ, &lkQ, 0);
    // The expected lengths of 49 and 39 show that each copy keeps fewer characters than its source
    // buffer holds and terminates the string.
    EXPECT_EQ(strlen(lfZ.name), 49u);
    EXPECT_EQ(lfZ.nr, 2);
    EXPECT_EQ(strlen(lbZ.name), 39u);
    EXPECT_EQ(strlen(lkZ.name), 49u);

    _Init_VARO(&a);
    memset(a.system.schicht[0].name, 's', sizeof a.system.schicht[0].name);
    _Init_VARO(&b);
    // Layer names go through Copy_VARO_SYSTEM and have the same limit of 49 characters.
    Copy_VARO_SYSTEM(&b.system, &a.system);
    EXPECT_EQ(strlen(b.system.schicht[0].name), 49u);
}

TEST_F(VaroDaten, CopyOliWithoutRemark)
{
    VARO_OLI q, z;
    _Init_VARO(&a);
    // Both structs take a's print options, whose remark pointer is null after _Init_VARO. Only z
    // then gets its own block.
    q = a.oli;
    z = a.oli;
    z.text = (char *)ReallocCheck_(nullptr, 4);
    strcpy(z.text, "alt");
    q.systemHoehe = 9.0;
    // With a null source remark the copy returns 0. It leaves the target's remark null and still
    // copies the other fields, such as the 9.0.
    EXPECT_EQ(Copy_VARO_OLI(&z, &q), 0);
    EXPECT_EQ(z.text, nullptr);
    EXPECT_EQ(z.systemHoehe, 9.0);
}

TEST_F(VaroDaten, InitAllRunsOnlyOnce)
{
    // The first call in this test is expected to fill in the defaults (one layer, 45.0), so it
    // relies on the resets in SetUp.
    EXPECT_EQ(VaroInitAll(), 0);
    ASSERT_EQ(VRD.system.anzSchicht, 1);
    EXPECT_EQ(TEST_THETAZWANG, 45.0);

    VRD.system.hoehe = 8.0;
    TEST_ZWANGSGLEITFLAECHE = 1;
    TEST_THETAZWANG = 30.0;
    // The second call returns 0 but leaves the values changed above untouched.
    EXPECT_EQ(VaroInitAll(), 0);
    EXPECT_EQ(VRD.system.hoehe, 8.0);
    EXPECT_EQ(TEST_ZWANGSGLEITFLAECHE, 1);
    EXPECT_EQ(TEST_THETAZWANG, 30.0);
}

TEST_F(VaroDaten, DestroyReleasesEveryBlock)
{
    // The counter is read before fuelle, so the baseline also covers the default layer that
    // _Init_VARO allocates inside fuelle.
    int nVorher = GetAllocCounter();
    fuelle(&a);
    EXPECT_GT(GetAllocCounter(), nVorher);
    Destroy_VARO(&a);
    EXPECT_EQ(GetAllocCounter(), nVorher);
    EXPECT_EQ(a.system.anzSchicht, 0);
    EXPECT_EQ(a.system.anzBoeschung, 0);
    EXPECT_EQ(a.last.anzLastbild, 0);
    EXPECT_EQ(a.oli.text, nullptr);
}

/* The national-annex library adds the answers up per Eurocode part. */
TEST_F(VaroDaten, EveryProofTypeCountsAsActive)
{
    // The check is on the sum only, so it holds for any split of the four answers that adds up to
    // 4.
    const int aTyp[] = {988, 989, 998, 999};
    int nSumme = 0;
    for (int t : aTyp)
        nSumme += Inquire_Number_of_Activ_NachweisTyp(t);
    EXPECT_EQ(nSumme, 4);
    EXPECT_EQ(N_Nachweis(), 0);
    EXPECT_EQ(Nachweis_Index(), 0);
    EXPECT_EQ(Nachweis_Activity(), 0);
}

} // namespace
