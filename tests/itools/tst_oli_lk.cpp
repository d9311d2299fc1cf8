/* tst_oli_lk.cpp -- the load-combination factor table: grouped factor texts,
** their look-up, the table's columns and the host flags around it. */
#include "oli_fixture.h"

#include <string.h>
#include <vector>

#include "oli_lk.h"
#include "oli_tabelle.h"
#include "zamalloc.h"

namespace {

// The fixture zeroes the structure in SetUp, so TearDown and the looped tests can call Destroy on
// a structure that no Init has filled yet.
class OliLk : public OliTest {
protected:
    OLI_PROTKOLL_LK lk;

    void SetUp() override
    {
        OliTest::SetUp();
        memset(&lk, 0, sizeof lk);
    }
    void TearDown() override
    {
        Destroy_OLI_PROTKOLL_LK(&lk);
        OliTest::TearDown();
    }
};

// Gives a situation text only for situation 1. Every other number returns nullptr.
const char *Situation(int s)
{
    return s == 1 ? "St\x84ndig" : nullptr;
}

// Maps indices 0 to 2 to load-case names and returns nullptr outside that range.
// NamenDerLastfaelle shows that index j names load case j+1.
const char *LfName(int j)
{
    static const char *const NAMEN[3] = {"G", "W", "S1"};
    return j >= 0 && j < 3 ? NAMEN[j] : nullptr;
}

TEST_F(OliLk, TabelleMitGruppiertenFaktoren)
{
    /* Load cases 1 to 3 with the second factors 1.35, 1.35, 1.5. */
    InitAlloc_OLI_PROTKOLL_LK(3, 1, &lk);
    lk.lk[0].faktor2[0] = 1.35;
    lk.lk[0].faktor2[1] = 1.35;
    lk.lk[0].faktor2[2] = 1.5;
    // The factors left unset keep their Init values. Load cases 1 and 2 share 1.35, so they form
    // one bracketed group. Load case 3 stands alone with 1.5 and gets no brackets.
    OliProtokoll_LkFaktorisierung(f, &lk);
    EXPECT_EQ(Text(),
              "#OLI_YPOS 1 0.1\n"
              "#SHOWTABLE\n 0 0 0\n"
              " 1 0 -1 -1 2\n"
              " 4.000000 20.000000\n"
              " \xCEr LK \xCEr Bemessungssit. \xCEr     Faktorisierung     \n"
              "   1  ???             1.35\xCE/.\xCEr(Lf1+Lf2)+1.5\xCE/.\xCErLf3\n"
              "#END_OF_TEXT\n"
              "#OLI_YPOS 1 -0.4\n"
              "#OLI_FLAGS 0x380\n");
    EXPECT_STREQ(GetTxt_LkFaktorisierung(0), "1.35\xCE/.\xCEr(Lf1+Lf2)+1.5\xCE/.\xCErLf3");
    // TXTLKFAK_LEN is one more than the longest stored text. The expected text is 4+3+2+9+4+3+2+3
    // = 30 characters, which gives 31.
    EXPECT_EQ(OLILKFAK_NLK, 1);
    EXPECT_EQ(TXTLKFAK_LEN, 31);
}

// A load case drops out when either factor is 0 or its number is -1. A first factor other than 1
// is written before the second factor. Equal second factors share one group even when they are not
// adjacent, as with Lf100 and Lf1.
TEST_F(OliLk, FaktorTexte)
{
    struct Fall {
        const char *name;
        std::vector<double> f1, f2;
        std::vector<int> nr;
        const char *text;
    };
    const Fall FAELLE[] = {
        {"alle Faktoren 1", {1, 1, 1}, {1, 1, 1}, {1, 2, 3}, "Lf1+Lf2+Lf3"},
        {"zweiter Faktor 0", {1, 1, 1}, {1, 0, 1}, {1, 2, 3}, "Lf1+Lf3"},
        {"erster Faktor 0", {0, 1, 1}, {1.35, 1, 1}, {1, 2, 3}, "Lf2+Lf3"},
        {"Nummer -1", {1, 1, 1}, {1, 1, 1}, {1, -1, 3}, "Lf1+Lf3"},
        {"beide Faktoren", {2, 1, 1}, {1.35, 1, 1}, {1, 2, 3},
         "2\xCE/.\xCEr" "1.35\xCE/.\xCErLf1+Lf2+Lf3"},
        {"Einzelgruppe ohne Klammer", {1, 1, 1}, {1.5, 1, 1}, {1, 2, 3}, "1.5\xCE/.\xCErLf1+Lf2+Lf3"},
        {"gleiche Faktoren getrennt", {1, 1, 1}, {1.35, 1.5, 1.35}, {100, 101, 1},
         "1.35\xCE/.\xCEr(Lf100+Lf1)+1.5\xCE/.\xCErLf101"},
        {"keiner", {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, ""},
        {"Nullen gerundet", {1, 1, 1}, {0.5, 1.0, 1.0}, {1, 2, 3}, "0.5\xCE/.\xCErLf1+Lf2+Lf3"},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh allocation. On the first pass, Destroy runs on the zeroed
        // fixture structure.
        Destroy_OLI_PROTKOLL_LK(&lk);
        InitAlloc_OLI_PROTKOLL_LK(3, 1, &lk);
        for (int j = 0; j < 3; j++) {
            lk.lk[0].faktor1[j] = c.f1[j];
            lk.lk[0].faktor2[j] = c.f2[j];
            lk.lfnr[j] = c.nr[j];
        }
        // With a nullptr stream only the look-up is filled. The check after the loop expects no
        // text at all.
        OliProtokoll_LkFaktorisierung(nullptr, &lk);
        EXPECT_STREQ(GetTxt_LkFaktorisierung(0), c.text);
    }
    EXPECT_EQ(Text(), "");
}

/* Regression: a group without a written factor has no "(", so it must not
** get a ")" either ("Lf1+Lf2)" before). */
TEST_F(OliLk, KlammerZuNurNachKlammerAuf)
{
    // Load cases 1 and 2 keep the Init factors and are written without a factor or brackets. Load
    // cases 3 and 4 share 1.5, so only that group is bracketed.
    InitAlloc_OLI_PROTKOLL_LK(4, 1, &lk);
    lk.lk[0].faktor2[2] = 1.5;
    lk.lk[0].faktor2[3] = 1.5;
    OliProtokoll_LkFaktorisierung(nullptr, &lk);
    EXPECT_STREQ(GetTxt_LkFaktorisierung(0), "Lf1+Lf2+1.5\xCE/.\xCEr(Lf3+Lf4)");
}

TEST_F(OliLk, NamenDerLastfaelle)
{
    InitAlloc_OLI_PROTKOLL_LK(3, 1, &lk);
    lk.lfName = LfName;
    lk.lk[0].faktor2[0] = 1.35;
    lk.lk[0].faktor2[2] = 1.5;
    OliProtokoll_LkFaktorisierung(nullptr, &lk);
    EXPECT_STREQ(GetTxt_LkFaktorisierung(0), "1.35\xCE/.\xCErG+W+1.5\xCE/.\xCErS1");
}

TEST_F(OliLk, NachschlagenAusserhalb)
{
    EXPECT_STREQ(GetTxt_LkFaktorisierung(0), "???");
    EXPECT_EQ(OLILKFAK_NLK, -1);
    InitAlloc_OLI_PROTKOLL_LK(1, 2, &lk);
    OliProtokoll_LkFaktorisierung(nullptr, &lk);
    EXPECT_STREQ(GetTxt_LkFaktorisierung(1), "Lf1");
    EXPECT_STREQ(GetTxt_LkFaktorisierung(2), "???");
    EXPECT_STREQ(GetTxt_LkFaktorisierung(-1), "???");
}

TEST_F(OliLk, LangeTexteGekuerzt)
{
    /* 20 load cases with different factors give a text of more than 74
    ** characters: the look-up holds 74, with no markup pair cut apart. */
    InitAlloc_OLI_PROTKOLL_LK(20, 1, &lk);
    // The factors run from 1.01 to 1.20, and every one differs. That gives 20 single groups of
    // about 12 characters each, far beyond 74.
    for (int j = 0; j < 20; j++) lk.lk[0].faktor2[j] = 1.0 + (j + 1) * 0.01;
    OliProtokoll_LkFaktorisierung(nullptr, &lk);
    const char *t = GetTxt_LkFaktorisierung(0);
    // 75 is the 74 stored characters plus one.
    EXPECT_EQ(TXTLKFAK_LEN, 75);
    EXPECT_LE(strlen(t), 74u);
    EXPECT_GE(strlen(t), 73u);
    EXPECT_EQ(strncmp(t, "1.01\xCE/.\xCErLf1+1.02\xCE/.\xCErLf2+", 24), 0);
    // If the last byte were 0xCE, the cut would have split a markup pair.
    EXPECT_NE((unsigned char)t[strlen(t) - 1], 0xCE);
}

TEST_F(OliLk, NamenUndSituationen)
{
    InitAlloc_OLI_PROTKOLL_LK(1, 2, &lk);
    // Setting ohneBezeichnung to 0 adds the name column, which makes three column positions
    // instead of the two in TabelleMitGruppiertenFaktoren.
    lk.ohneBezeichnung = 0;
    lk.situationTxt = Situation;
    lk.lk[0].name = ZAMStrdup("Bauzustand mit einem sehr langen Namen");
    lk.lk[0].situation = 1;
    lk.lk[1].situation = 2;
    OliProtokoll_LkFaktorisierung(f, &lk);
    std::string t = Text();
    EXPECT_NE(t.find("\n 4.000000 35.000000 51.000000\n"), std::string::npos);
    /* The name cut to 29 characters fills its column (width 30). */
    EXPECT_NE(t.find("   1  Bauzustand mit einem sehr lan  St\x84ndig"), std::string::npos);
    EXPECT_NE(t.find("   2  ???"), std::string::npos);
}

TEST_F(OliLk, HostFlagsAbElfKombinationen)
{
    struct Fall { const char *name; int n; bool flags640; };
    const Fall FAELLE[] = {{"zehn", 10, false}, {"elf", 11, true}};
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        NeuerStrom();
        Destroy_OLI_PROTKOLL_LK(&lk);
        InitAlloc_OLI_PROTKOLL_LK(2, c.n, &lk);
        OliProtokoll_LkFaktorisierung(f, &lk);
        std::string t = Text();
        // Only at 11 or more combinations does the 0x280 flags record come before the table.
        EXPECT_EQ(t.rfind("#OLI_FLAGS 0x280\n#OLI_YPOS 1 0.1\n#SHOWTABLE", 0) == 0, c.flags640);
        // In both cases the text ends with the 0x380 flags record.
        EXPECT_EQ(t.size() - t.rfind("#OLI_FLAGS 0x380\n"), strlen("#OLI_FLAGS 0x380\n"));
        EXPECT_EQ(NOLITABSPALTE, 7);
    }
}

TEST_F(OliLk, TabellenmodusMitZusatz)
{
    InitAlloc_OLI_PROTKOLL_LK(1, 1, &lk);
    // With modus 1 and no situation column, the column record grows to 13 numbers and the table
    // keeps only the LK and factor columns.
    lk.modus = 1;
    lk.ohneSituation = 1;
    OliProtokoll_LkFaktorisierung(f, &lk);
    EXPECT_EQ(Text(),
              "#OLI_YPOS 1 0.1\n"
              "#SHOWTABLE\n 0 0 0\n"
              " 1 0 -1 -1 1 0 0 0 0 0 0 0 2\n"
              " 4.000000\n"
              " \xCEr LK \xCEr Faktorisierung \n"
              "   1  Lf1           \n"
              "#END_OF_TEXT\n"
              "#OLI_YPOS 1 -0.4\n"
              "#OLI_FLAGS 0x380\n");
}

TEST_F(OliLk, DestroyGibtAllesFrei)
{
    // The allocation counter is sampled first so the test can show that Destroy frees both Init's
    // memory and the name allocated by hand.
    int nVorher = GetAllocCounter();
    InitAlloc_OLI_PROTKOLL_LK(2, 3, &lk);
    lk.lk[1].name = (char *)ReallocCheck_(nullptr, 8);
    strcpy(lk.lk[1].name, "x");
    lk.lfName = LfName;
    // Init numbers the load cases from 1, so index 1 holds 2. It also sets ohneBezeichnung to 1
    // and ohneSituation to 0.
    EXPECT_EQ(lk.lfnr[1], 2);
    EXPECT_EQ(lk.ohneBezeichnung, 1);
    EXPECT_EQ(lk.ohneSituation, 0);
    Destroy_OLI_PROTKOLL_LK(&lk);
    EXPECT_EQ(GetAllocCounter(), nVorher);
    // Destroy also resets the counts, the array pointer and the name callback, which leaves the
    // structure ready for another Init.
    EXPECT_EQ(lk.nlf, 0);
    EXPECT_EQ(lk.nlk, 0);
    EXPECT_EQ(lk.lk, nullptr);
    EXPECT_EQ(lk.lfName, nullptr);
}

} // namespace
