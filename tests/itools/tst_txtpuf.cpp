/* tst_txtpuf.cpp -- growing texts and the recycling of their blocks. */
#include <string.h>

#include "basis_test.h"
#include "txtpuf.h"
#include "zamalloc.h"

class TxtPuf : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        nLive = N_DEBUG_ALLOC_BLOCK;
        nAlloc = GetAllocCounter();
    }
    long nLive = 0;
    int nAlloc = 0;
};

TEST_F(TxtPuf, WithoutRecyclingEachTextHasItsOwnBlock)
{
    TXTPUF a = TXTPUF_LEER;
    EXPECT_STREQ(TxtPufText(&a), "");
    TxtPufAddS(&a, "abc");
    TxtPufAddF(&a, "%d", 42);
    EXPECT_STREQ(TxtPufText(&a), "abc42");
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive + 1);
    TxtPufFrei(&a);
    EXPECT_EQ(a.z, nullptr);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
    EXPECT_EQ(GetAllocCounter(), nAlloc);
}

/* While recycling is on, a released block serves the next text (which starts
** empty, without the old one's bytes); the outermost switch-off releases what
** is kept, so the work leaves the live blocks and the counter as it found
** them. */
TEST_F(TxtPuf, RecyclingReusesBlocksAndLeavesNothingBehind)
{
    TxtPufRecycelnAn();
    TXTPUF a = TXTPUF_LEER;
    TxtPufAddS(&a, "erste Zelle");
    char *zBlock = a.z;
    TxtPufFrei(&a);
    EXPECT_EQ(a.z, nullptr);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive + 1) << "kept for the next text";

    TXTPUF b = TXTPUF_LEER;
    TxtPufAddS(&b, "x");
    EXPECT_EQ(b.z, zBlock);
    EXPECT_STREQ(TxtPufText(&b), "x");
    /* a reused block still grows when the text outgrows it */
    char zLang[1000];
    memset(zLang, 'y', sizeof zLang - 1);
    zLang[sizeof zLang - 1] = '\0';
    TxtPufAddS(&b, zLang);
    EXPECT_EQ(strlen(TxtPufText(&b)), 1 + strlen(zLang));

    /* nested switches: only the outermost releases */
    TxtPufRecycelnAn();
    TXTPUF aViele[20];
    for (TXTPUF &t : aViele) {
        t = TXTPUF_LEER;
        TxtPufAddF(&t, "%s", "Zelle");
    }
    for (TXTPUF &t : aViele)
        TxtPufFrei(&t);
    TxtPufRecycelnAus();
    EXPECT_GT(N_DEBUG_ALLOC_BLOCK, nLive + 1);
    EXPECT_LT(N_DEBUG_ALLOC_BLOCK, nLive + 1 + 20) << "only a few blocks are kept";

    TxtPufFrei(&b);
    TxtPufRecycelnAus();
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
    EXPECT_EQ(GetAllocCounter(), nAlloc);

    /* off again: a released block goes at once; an extra switch-off is harmless */
    TxtPufRecycelnAus();
    TxtPufAddS(&a, "z");
    TxtPufFrei(&a);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 0);
}

TEST_F(TxtPuf, ResetReleasesKeptBlocks)
{
    TxtPufRecycelnAn();
    TXTPUF a = TXTPUF_LEER;
    TxtPufAddS(&a, "abc");
    TxtPufFrei(&a);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive + 1);
    TxtPuf_Reset_State();
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive);
    TxtPufAddS(&a, "abc");
    TxtPufFrei(&a);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nLive) << "recycling is off after the reset";
}
