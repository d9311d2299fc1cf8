/* tst_zamparam.cpp -- host name and parameter records: their text form both
** ways (LF and CR LF), growth and shrinking, index lists, and that a failed
** allocation leaves every count matching its array. */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <cstring>

#include "komma_locale.h"
#include "txbpuffer.h"
#include "zamparam.h"
#include "zxp_datei.h"

namespace {

class ZamParamTest : public ZxpTest {
protected:
    ZAMParam p;
    ZAMName n;

    void SetUp() override
    {
        ZxpTest::SetUp();
        Init_ZAMParam(&p);
        Init_ZAMName(&n);
    }
    void TearDown() override
    {
        Destroy_ZAMParam(&p);
        Destroy_ZAMName(&n);
        ZxpTest::TearDown();
    }
    /* Every count matches its array, as the record's invariant demands. */
    static void erwarteKonsistent(const ZAMParam &q)
    {
        EXPECT_GE(q.nI, 0);
        EXPECT_GE(q.nR, 0);
        EXPECT_GE(q.nC, 0);
        EXPECT_EQ(q.nI > 0, q.I != nullptr);
        EXPECT_EQ(q.nR > 0, q.R != nullptr);
        EXPECT_EQ(q.nC > 0, q.C != nullptr);
    }
    /* The one real 0.25. */
    void setzeReals()
    {
        const double r[1] = {0.25};
        ASSERT_TRUE(Set_ZAMParam(&p, nullptr, nullptr, 0, nullptr, r, nullptr, 1, nullptr,
                                 nullptr, nullptr, 0, nullptr));
    }
    /* Stores the given strings as the record's strings 0..k-1. */
    void setzeStrings(std::initializer_list<const char *> texte)
    {
        std::vector<char *> c;
        for (const char *t : texte)
            c.push_back(const_cast<char *>(t));
        ASSERT_TRUE(Set_ZAMParam(&p, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr,
                                 c.data(), nullptr, (int)c.size(), nullptr));
    }
};

/* ---- Name records ----------------------------------------------------- */

TEST_F(ZamParamTest, NameRoundTripWithHexadecimalType)
{
    ASSERT_TRUE(Set_ZAMName(0x2F, 7, 3, "Trager", &n));
    FILE *f = datei();
    ASSERT_TRUE(Schreibe_ZAMName(f, &n));
    EXPECT_EQ(inhalt(f), "0x2f 7 \xAETrager\xAF 3 0\n");

    for (const std::string &text : {inhalt(f), crlf(inhalt(f))}) {
        ZAMName m;
        ASSERT_TRUE(Lies_ZAMName(datei(text), &m));
        EXPECT_EQ(m.type, 0x2F);
        EXPECT_EQ(m.id, 7);
        EXPECT_EQ(m.sub, 3);
        EXPECT_STREQ(m.name, "Trager");
        EXPECT_EQ(m.comment, nullptr);
        Destroy_ZAMName(&m);
    }
}

TEST_F(ZamParamTest, NameWithCommentIsFollowedByTheEndMarker)
{
    ASSERT_TRUE(Set_ZAMName(3, 12, 0, nullptr, &n)); /* a null name is written empty */
    ASSERT_TRUE(Set_ZAMName_Comment(Create_TextBoxBuffer("Zeile 1\nZeile 2\n", 40), &n));
    FILE *f = datei();
    ASSERT_TRUE(Schreibe_ZAMName(f, &n));
    fputs("weiter\n", f);
    EXPECT_EQ(inhalt(f), "0x3 12 \xAE\xAF 0 1\nTXB16\n\xAEZeile 1\x01Zeile 2\x01\xAF\n#EOC\nweiter\n");

    for (const std::string &text : {inhalt(f), crlf(inhalt(f))}) {
        FILE *g = datei(text);
        ZAMName m;
        ASSERT_TRUE(Lies_ZAMName(g, &m));
        EXPECT_EQ(m.type, 3);
        EXPECT_STREQ(m.name, "");
        ASSERT_NE(m.comment, nullptr);
        EXPECT_STREQ(m.comment, "Zeile 1\nZeile 2\n");
        EXPECT_EQ(restZeile(g).substr(0, 6), "weiter"); /* just after "#EOC" */
        Destroy_ZAMName(&m);
    }
}

TEST_F(ZamParamTest, NameLinesAsOtherProgramsWriteThem)
{
    struct Fall {
        const char *text;
        int ok, type, id, sub;
        const char *name;
    } faelle[] = {
        {"31 7 \xAE" "a b\xAF 2 0\n", 1, 31, 7, 2, "a b"},
        {"0x1F 7 \xAE" "a\xAF\n", 1, 31, 7, 0, "a"},     /* missing sub and flag */
        {"010 -2 x 5\n", 1, 8, -2, 5, ""},              /* octal type, no quoted name */
        {"\n\n 1 2 \xAE" "x\xAF 0x10 0\r\n", 1, 1, 2, 16, "x"},
        {"abc 2 \xAE" "x\xAF 0 0\n", 0, 0, 0, 0, nullptr},
        {"1\n", 0, 0, 0, 0, nullptr},
    };
    for (const Fall &t : faelle) {
        SCOPED_TRACE(t.text);
        ZAMName m;
        EXPECT_EQ(Lies_ZAMName(datei(t.text), &m), t.ok);
        EXPECT_EQ(m.type, t.type);
        EXPECT_EQ(m.id, t.id);
        EXPECT_EQ(m.sub, t.sub);
        if (t.name)
            EXPECT_STREQ(m.name, t.name);
        else
            EXPECT_EQ(m.name, nullptr);
        Destroy_ZAMName(&m);
    }
    /* A long name keeps 199 bytes and the line still ends in sub and flag. */
    ZAMName m;
    ASSERT_TRUE(Lies_ZAMName(datei("1 1 \xAE" + std::string(300, 'n') + "\xAF 4 0\n"), &m));
    EXPECT_EQ(strlen(m.name), 199u);
    EXPECT_EQ(m.sub, 4);
    Destroy_ZAMName(&m);
    EXPECT_EQ(Lies_ZAMName(nullptr, &m), 0);
    EXPECT_EQ(Schreibe_ZAMName(nullptr, &m), 0);
    EXPECT_EQ(Set_ZAMName(1, 1, 1, "x", nullptr), 0);
}

/* ---- Parameter records: text form ----------------------------------- */

TEST_F(ZamParamTest, RealsInExponentFormAndANullStringReadBackEmpty)
{
    const double r[2] = {1.5, 0.1};
    char *c[1] = {nullptr};
    ASSERT_TRUE(Set_ZAMParam(&p, nullptr, nullptr, 0, nullptr, r, nullptr, 2, nullptr, c, nullptr,
                             1, nullptr));
    FILE *f = datei();
    ASSERT_TRUE(Schreibe_ZAMParam(f, &p));
    EXPECT_EQ(inhalt(f), "0 2 1\n 1.500000e+00 1.000000e-01\n\xAE\xAF\n");

    for (const std::string &text : {inhalt(f), crlf(inhalt(f))}) {
        ZAMParam q;
        ASSERT_TRUE(Lies_ZAMParam(datei(text), 0, 0, 0, &q, 1));
        EXPECT_EQ(q.nI, 0);
        ASSERT_EQ(q.nR, 2);
        EXPECT_EQ(q.R[0], 1.5);
        EXPECT_EQ(q.R[1], 0.1);
        ASSERT_EQ(q.nC, 1);
        ASSERT_NE(q.C[0], nullptr); /* empty, not null */
        EXPECT_STREQ(q.C[0], "");
        erwarteKonsistent(q);
        Destroy_ZAMParam(&q);
    }
}

/* Reals keep their point under a process locale with a decimal comma. */
TEST_F(ZamParamTest, RealsUseThePointUnderAGermanLocale)
{
    KommaLocale komma;
    if (!komma.aktiv())
        GTEST_SKIP() << "no German locale installed";
    setzeReals();
    FILE *f = datei();
    int ok = Schreibe_ZAMParam(f, &p);
    rewind(f);
    ZAMParam q;
    int gelesen = Lies_ZAMParam(f, 0, 0, 0, &q, 1);
    komma.zurueck();
    ASSERT_TRUE(ok);
    EXPECT_EQ(inhalt(f), "0 1 0\n 2.500000e-01\n");
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(q.R[0], 0.25);
    Destroy_ZAMParam(&q);
}

TEST_F(ZamParamTest, AllThreeKindsRoundTrip)
{
    const int i[3] = {-4, 0, 2147483647};
    const double r[3] = {-2.5e-7, 1234567.0, 0.0};
    char *c[3] = {const_cast<char *>("Stab 1"), nullptr, const_cast<char *>("M" "\x81" "ller")};
    ASSERT_TRUE(Set_ZAMParam(&p, i, nullptr, 3, nullptr, r, nullptr, 3, nullptr, c, nullptr, 3,
                             nullptr));
    FILE *f = datei();
    ASSERT_TRUE(Schreibe_ZAMParam(f, &p));
    EXPECT_EQ(inhalt(f), "3 3 3\n -4 0 2147483647\n -2.500000e-07 1.234567e+06 0.000000e+00\n"
                         "\xAEStab 1\xAF\n\xAE\xAF\n\xAEM\x81ller\xAF\n");
    ZAMParam q;
    ASSERT_TRUE(Lies_ZAMParam(f, 0, 0, 0, &q, 1));
    EXPECT_EQ(std::vector<int>(q.I, q.I + 3), std::vector<int>(i, i + 3));
    EXPECT_EQ(std::vector<double>(q.R, q.R + 3), std::vector<double>(r, r + 3));
    EXPECT_STREQ(q.C[0], "Stab 1");
    EXPECT_STREQ(q.C[2], "M\x81ller");
    Destroy_ZAMParam(&q);
}

/* The arguments size the arrays without flag bit 0; surplus values are read
** and dropped, so the next record starts where it should. */
TEST_F(ZamParamTest, ReadingByArgumentsKeepsTheFirstValuesAndReadsPastTheRest)
{
    FILE *f = datei("4 0 0\n 1 2 3 4\n0 0 1\n\xAEnext\xAF\n");
    ASSERT_TRUE(Lies_ZAMParam(f, 2, 0, 0, &p, 0));
    ASSERT_EQ(p.nI, 2);
    EXPECT_EQ(p.I[0], 1);
    EXPECT_EQ(p.I[1], 2);
    ZAMParam q;
    ASSERT_TRUE(Lies_ZAMParam(f, 0, 0, 0, &q, 1));
    ASSERT_EQ(q.nC, 1);
    EXPECT_STREQ(q.C[0], "next");
    Destroy_ZAMParam(&q);

    /* Negative arguments: that count is not in the text. Larger arguments
    ** leave zeros behind the values read. */
    ASSERT_TRUE(Lies_ZAMParam(datei("2\n 1.5 2.5\n"), -1, 4, -1, &q, 0));
    EXPECT_EQ(q.nI, 0);
    ASSERT_EQ(q.nR, 4);
    EXPECT_EQ(std::vector<double>(q.R, q.R + 4), (std::vector<double>{1.5, 2.5, 0.0, 0.0}));
    Destroy_ZAMParam(&q);

    /* A string without its opening quote reads as empty. */
    ASSERT_TRUE(Lies_ZAMParam(datei("0 0 2\nx\n\xAEy\xAF\n"), 0, 0, 0, &q, 1));
    EXPECT_STREQ(q.C[0], "");
    EXPECT_STREQ(q.C[1], "y");
    Destroy_ZAMParam(&q);
}

TEST_F(ZamParamTest, UnreadableTextGivesZeroWithAConsistentRecord)
{
    ZAMAllocDumpFILE(nullptr); /* the refused blocks are reported */
    const char *faelle[] = {
        "",                        /* no counts */
        "1 x 0\n",                 /* a count that is no number */
        "-1 0 0\n",                /* a negative count */
        "0 2147483647 0\n 1.0\n",  /* a count no memory holds */
        "3 0 0\n 1 2\n",           /* values missing */
        "0 1 0\n abc\n",           /* a real that is no number */
        "0 0 2\n\xAE" "a\xAF\n",   /* a string missing */
    };
    for (const char *t : faelle) {
        SCOPED_TRACE(t);
        ZAMParam q;
        EXPECT_EQ(Lies_ZAMParam(datei(t), 0, 0, 0, &q, 1), 0);
        erwarteKonsistent(q);
        Destroy_ZAMParam(&q);
    }
    EXPECT_EQ(Lies_ZAMParam(nullptr, 0, 0, 0, &p, 1), 0);
    EXPECT_EQ(Lies_ZAMParam(datei("0 0 0\n"), 0, 0, 0, nullptr, 1), 0);
    EXPECT_EQ(Schreibe_ZAMParam(nullptr, &p), 0);
}

/* A damaged record claiming 268,435,455 reals once took 2 GB before its read
** failed. The claim is refused against the bytes the file has left; where
** that is not known (a pipe) the arrays grow only with the values read. */
TEST_F(ZamParamTest, CountsBeyondTheFileTakeNoMemory)
{
    const std::string zuViele = "0 268435455 0\n 1.5 2.5\n";
    {
        SCOPED_TRACE("file");
        const long vorher = DEBUG_ALLOC_SIZE;
        EXPECT_EQ(Lies_ZAMParam(datei(zuViele), 0, 0, 0, &p, 1), 0);
        EXPECT_EQ(p.nR, 0);
        EXPECT_EQ(DEBUG_ALLOC_SIZE, vorher);
        erwarteKonsistent(p);
    }
    {
        SCOPED_TRACE("pipe");
        ZAMParam q;
        EXPECT_EQ(Lies_ZAMParam(stromOhneGroesse(zuViele), 0, 0, 0, &q, 1), 0);
        ASSERT_GE(q.nR, 2);
        EXPECT_LE(q.nR, 64);
        EXPECT_EQ(q.R[0], 1.5);
        EXPECT_EQ(q.R[1], 2.5);
        erwarteKonsistent(q);
        Destroy_ZAMParam(&q);
    }
    {
        SCOPED_TRACE("counts the pipe holds");
        std::string text = "3 40 2\n 7 8 9\n";
        for (int i = 0; i < 40; i++)
            text += " " + std::to_string(i) + ".25";
        text += "\n\xAE" "a\xAF\n\xAE" "b\xAF\n";
        ZAMParam q;
        ASSERT_EQ(Lies_ZAMParam(stromOhneGroesse(text), 0, 0, 0, &q, 1), 1);
        ASSERT_EQ(q.nI, 3);
        ASSERT_EQ(q.nR, 40);
        ASSERT_EQ(q.nC, 2);
        EXPECT_EQ(q.I[2], 9);
        for (int i = 0; i < 40; i++)
            EXPECT_EQ(q.R[i], i + 0.25);
        EXPECT_STREQ(q.C[1], "b");
        Destroy_ZAMParam(&q);
    }
    {
        SCOPED_TRACE("exactly one byte per value");
        ZAMParam q;
        EXPECT_EQ(Lies_ZAMParam(datei("3 0 0\n1 2 3"), 0, 0, 0, &q, 1), 1);
        EXPECT_EQ(q.nI, 3);
        Destroy_ZAMParam(&q);
    }
}

/* ---- Parameter records: arrays and values ------------------------------ */

TEST_F(ZamParamTest, ReallocGrowsWithZerosAndShrinkingFreesTheStrings)
{
    const int i[2] = {5, 6};
    ASSERT_TRUE(Set_ZAMParam(&p, i, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                             nullptr, 0, nullptr));
    setzeStrings({"a", "b", "c"});
    long bloecke = N_DEBUG_ALLOC_BLOCK;

    ASSERT_TRUE(Realloc_ZAMParam(&p, 4, 0, 1));
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, bloecke - 2); /* strings 1 and 2 freed */
    ASSERT_EQ(p.nC, 1);
    EXPECT_STREQ(p.C[0], "a");
    ASSERT_EQ(p.nI, 4);
    EXPECT_EQ(std::vector<int>(p.I, p.I + 4), (std::vector<int>{5, 6, 0, 0}));

    ASSERT_TRUE(Realloc_ZAMParam(&p, -3, 2, 3));
    erwarteKonsistent(p);
    EXPECT_EQ(p.nI, 0);
    EXPECT_EQ(p.R[1], 0.0);
    EXPECT_STREQ(p.C[0], "a");
    EXPECT_EQ(p.C[2], nullptr);
    EXPECT_EQ(Realloc_ZAMParam(nullptr, 1, 1, 1), 0);
}

/* A growth that cannot be had leaves that array as it was; the arrays before
** it in the order integers, reals, strings are already changed. */
TEST_F(ZamParamTest, FailedGrowthKeepsTheOldArray)
{
    ZAMAllocDumpFILE(nullptr);
    const double r[2] = {1.0, 2.0};
    ASSERT_TRUE(Set_ZAMParam(&p, nullptr, nullptr, 0, nullptr, r, nullptr, 2, nullptr, nullptr,
                             nullptr, 0, nullptr));
    setzeStrings({"s"});

    EXPECT_EQ(Realloc_ZAMParam(&p, 3, INT_MAX, 5), 0);
    EXPECT_EQ(p.nI, 3);
    ASSERT_EQ(p.nR, 2);
    EXPECT_EQ(p.R[1], 2.0);
    ASSERT_EQ(p.nC, 1);
    EXPECT_STREQ(p.C[0], "s");
    erwarteKonsistent(p);

    /* Set_ZAMParam to a destination no memory holds. */
    const int dst[1] = {INT_MAX - 1};
    const int v[1] = {9};
    EXPECT_EQ(Set_ZAMParam(&p, v, nullptr, 1, dst, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                           0, nullptr),
              0);
    EXPECT_EQ(p.nI, 3);
    erwarteKonsistent(p);
    EXPECT_EQ(ZAMCheckAlloc(), 0);
}

TEST_F(ZamParamTest, SetFollowsIndexListsAndSkipsNegativeIndices)
{
    const int i[3] = {10, 20, 30};
    const int iSrc[3] = {2, 0, -1};
    const int iDst[3] = {4, -1, 1};
    const double r[2] = {1.5, 2.5};
    const int rDst[2] = {1, 0};
    ASSERT_TRUE(Set_ZAMParam(&p, i, iSrc, 3, iDst, r, nullptr, 2, rDst, nullptr, nullptr, 0,
                             nullptr));
    ASSERT_EQ(p.nI, 5); /* largest destination + 1 */
    EXPECT_EQ(std::vector<int>(p.I, p.I + 5), (std::vector<int>{0, 0, 0, 0, 30}));
    ASSERT_EQ(p.nR, 2);
    EXPECT_EQ(p.R[0], 2.5);
    EXPECT_EQ(p.R[1], 1.5);

    /* Never shrinks: a short list changes only its places. */
    const int eins[1] = {7};
    ASSERT_TRUE(Set_ZAMParam(&p, eins, nullptr, 1, nullptr, nullptr, nullptr, -2, nullptr, nullptr,
                             nullptr, 0, nullptr));
    EXPECT_EQ(p.nI, 5);
    EXPECT_EQ(p.I[0], 7);

    /* Strings: a copy is stored; a negative source clears the destination. */
    setzeStrings({"a", "b", "c"});
    char *c[2] = {const_cast<char *>("neu"), nullptr};
    const int cSrc[3] = {0, -1, 1};
    const int cDst[3] = {2, 0, 1};
    ASSERT_TRUE(Set_ZAMParam(&p, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, c, cSrc,
                             3, cDst));
    ASSERT_EQ(p.nC, 3);
    EXPECT_EQ(p.C[0], nullptr);
    EXPECT_EQ(p.C[1], nullptr); /* a null source string clears too */
    EXPECT_STREQ(p.C[2], "neu");
    EXPECT_NE(p.C[2], c[0]);
    EXPECT_EQ(Set_ZAMParam(nullptr, eins, nullptr, 1, nullptr, nullptr, nullptr, 0, nullptr,
                           nullptr, nullptr, 0, nullptr),
              0);
}

TEST_F(ZamParamTest, SingleValuesOutsideTheArraysAreZeroOrTheSharedEmptyString)
{
    setzeStrings({"a", nullptr});
    char *leer = Get_ZAM_CParam(&p, -1);
    ASSERT_NE(leer, nullptr);
    EXPECT_STREQ(leer, "");
    EXPECT_EQ(Get_ZAM_CParam(&p, 2), leer); /* index = nC */
    EXPECT_EQ(Get_ZAM_CParam(nullptr, 0), leer);
    EXPECT_EQ(Get_ZAM_CParam(&p, 1), nullptr); /* a null string stays null */
    EXPECT_STREQ(Get_ZAM_CParam(&p, 0), "a");
    EXPECT_EQ(Get_ZAM_IParam(&p, 0), 0);
    EXPECT_EQ(Get_ZAM_RParam(&p, 0), 0.0);
    EXPECT_EQ(Get_ZAM_IParam(nullptr, 0), 0);
}

TEST_F(ZamParamTest, GetFillsBeyondTheRecordWithDefaultsOrZeros)
{
    const int i[2] = {1, 2};
    ASSERT_TRUE(Set_ZAMParam(&p, i, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                             nullptr, 0, nullptr));
    setzeStrings({"s"});
    int I[4] = {-1, -1, -1, -1};
    const int Idef[4] = {7, 7, 8, 9};
    double R[2] = {-1, -1};
    char *C[2] = {nullptr, nullptr};
    char *Cdef[2] = {const_cast<char *>("d0"), const_cast<char *>("d1")};
    ASSERT_TRUE(Get_ZAMParam(&p, I, Idef, 4, R, nullptr, 2, C, Cdef, 2));
    EXPECT_EQ(std::vector<int>(I, I + 4), (std::vector<int>{1, 2, 8, 9}));
    EXPECT_EQ(R[0], 0.0);
    EXPECT_EQ(R[1], 0.0);
    EXPECT_EQ(C[0], p.C[0]); /* a pointer into the record */
    EXPECT_EQ(C[1], Cdef[1]);
    ASSERT_TRUE(Get_ZAMParam(&p, I, nullptr, 3, nullptr, nullptr, 0, C, nullptr, 2));
    EXPECT_EQ(I[2], 0);
    EXPECT_EQ(C[1], Get_ZAM_CParam(nullptr, 0));
    EXPECT_EQ(Get_ZAMParam(nullptr, I, nullptr, 1, nullptr, nullptr, 0, nullptr, nullptr, 0), 0);
}

/* 1 means "not empty". */
TEST_F(ZamParamTest, IsEmptyIsOneWhenAnythingIsSet)
{
    EXPECT_EQ(Is_Empty_ZAMParam(&p), 0);
    ASSERT_TRUE(Realloc_ZAMParam(&p, 0, 1, 0));
    EXPECT_EQ(Is_Empty_ZAMParam(&p), 0); /* one real 0.0 */
    p.R[0] = -0.5;
    EXPECT_EQ(Is_Empty_ZAMParam(&p), 1);
    ASSERT_TRUE(Zero_ZAMParam(&p));
    EXPECT_EQ(Is_Empty_ZAMParam(&p), 0);
    setzeStrings({""});
    EXPECT_EQ(Is_Empty_ZAMParam(&p), 1); /* an empty string is set */
    ASSERT_TRUE(Zero_ZAMParam(&p));
    EXPECT_EQ(p.nC, 1);
    EXPECT_EQ(p.C[0], nullptr);
    EXPECT_EQ(Is_Empty_ZAMParam(nullptr), 0);
}

TEST_F(ZamParamTest, CopyIsDeepAndANullSourceEmptiesTheTarget)
{
    const int i[1] = {3};
    const double r[3] = {1, 2, 3};
    ASSERT_TRUE(Set_ZAMParam(&p, i, nullptr, 1, nullptr, r, nullptr, 3, nullptr, nullptr, nullptr,
                             0, nullptr));
    setzeStrings({"x", nullptr});
    ZAMParam q;
    Init_ZAMParam(&q);
    char *alt[3] = {const_cast<char *>("1"), const_cast<char *>("2"), const_cast<char *>("3")};
    ASSERT_TRUE(Set_ZAMParam(&q, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, alt,
                             nullptr, 3, nullptr));
    ASSERT_TRUE(Copy_ZAMParam(&q, &p));
    EXPECT_EQ(q.nI, 1);
    EXPECT_EQ(q.I[0], 3);
    ASSERT_EQ(q.nR, 3);
    EXPECT_EQ(q.R[2], 3.0);
    ASSERT_EQ(q.nC, 2);
    EXPECT_STREQ(q.C[0], "x");
    EXPECT_NE(q.C[0], p.C[0]);
    EXPECT_EQ(q.C[1], nullptr);
    EXPECT_TRUE(Copy_ZAMParam(&q, &q));
    ASSERT_TRUE(Copy_ZAMParam(&q, nullptr));
    EXPECT_EQ(q.nI + q.nR + q.nC, 0);
    erwarteKonsistent(q);
    Destroy_ZAMParam(&q);
}

} // namespace
