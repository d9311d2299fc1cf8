/* tst_zamalloc.cpp -- the checking allocator: chain, numbering, fault reports,
** guards, dumps and the checked wrappers (out of memory ends the program).
*/
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "basis_test.h"
#include "itools_global.h"
#include "zamalloc.h"
#include "zammsg.h"

namespace {

DEBUG_ALLOC_BLOCK hdr(const DEBUG_ALLOC_BLOCK *h)
{
    DEBUG_ALLOC_BLOCK b;
    memcpy(&b, static_cast<const void *>(h), sizeof b);
    return b;
}

/* The dump's line of the key that n bytes c written over the start of a
** sound key leave behind. */
std::string keyZeile(size_t n, unsigned char c)
{
    unsigned int key = DEBUG_ALLOC_KEY;
    unsigned char k[4];
    memcpy(k, &key, 4);
    for (size_t i = 0; i < n && i < 4; i++)
        k[i] = c;
    memcpy(&key, k, 4);
    char z[48];
    snprintf(z, sizeof z, "        Key:   0x%lx\n", (unsigned long)key);
    return z;
}

/* Lengths of a run written past a block: up to the key, over id and group,
** onto the byte of the flags that holds DEBUG_ALLOC_REPORTED and over the
** whole flags, up to ptr, over ptr, over the older and the newer link. */
const size_t UEBERLAEUFE[] = {1,
                              4,
                              offsetof(DEBUG_ALLOC_BLOCK, flags) + 3,
                              offsetof(DEBUG_ALLOC_BLOCK, flags) + 4,
                              offsetof(DEBUG_ALLOC_BLOCK, ptr),
                              offsetof(DEBUG_ALLOC_BLOCK, older),
                              offsetof(DEBUG_ALLOC_BLOCK, newer),
                              sizeof(DEBUG_ALLOC_BLOCK)};

/* Reports go to a temporary file whose text the tests read back. */
class ZamAlloc : public BasisTest {
protected:
    FILE *rep = nullptr;

    void SetUp() override
    {
        BasisTest::SetUp();
        rep = tmpfile();
        ASSERT_NE(rep, nullptr);
        ZAMAllocDumpFILE(rep);
    }
    void TearDown() override
    {
        ZAMAllocDumpFILE(nullptr);
        fclose(rep);
        ITOOLS_Reset_State();
    }
    std::string report()
    {
        std::string s;
        fflush(rep);
        rewind(rep);
        int c;
        while ((c = fgetc(rep)) != EOF)
            s += (char)c;
        return s;
    }
};

TEST_F(ZamAlloc, NumbersBlocksAndMovesReallocatedToNewestEnd)
{
    char *a = static_cast<char *>(ZAMMalloc(10));
    char *b = static_cast<char *>(ZAMMalloc(20));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(hdr(FIRST_DEBUG_ALLOC_BLOCK).id, 1);
    EXPECT_EQ(hdr(LAST_DEBUG_ALLOC_BLOCK).id, 2);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 2);
    EXPECT_EQ(DEBUG_ALLOC_SIZE, 30);

    memcpy(a, "0123456789", 10);
    a = static_cast<char *>(ZAMRealloc(a, 1000));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(memcmp(a, "0123456789", 10), 0);
    DEBUG_ALLOC_BLOCK newest = hdr(LAST_DEBUG_ALLOC_BLOCK);
    EXPECT_EQ(newest.id, 1);
    EXPECT_EQ(newest.ptr, a);
    EXPECT_EQ(newest.older, FIRST_DEBUG_ALLOC_BLOCK);
    EXPECT_EQ(hdr(FIRST_DEBUG_ALLOC_BLOCK).ptr, b);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 2);
    EXPECT_EQ(DEBUG_ALLOC_SIZE, 1020);
    EXPECT_EQ(DEBUG_ALLOC_BLOCK_ID, 2);

    ZAMFree(a);
    ZAMFree(b);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
    EXPECT_EQ(DEBUG_ALLOC_SIZE, 0);
    EXPECT_EQ(FIRST_DEBUG_ALLOC_BLOCK, nullptr);
    EXPECT_EQ(LAST_DEBUG_ALLOC_BLOCK, nullptr);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 0);
    EXPECT_EQ(report(), "");
}

TEST_F(ZamAlloc, ReallocOfNullAllocatesAndSizeZeroGivesAValidBlock)
{
    void *p = ZAMRealloc(nullptr, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 1);
    EXPECT_EQ(hdr(LAST_DEBUG_ALLOC_BLOCK).size, 0);
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    ZAMFree(p);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
}

TEST_F(ZamAlloc, CallocZeroesAndStrdupCopies)
{
    unsigned char *z = static_cast<unsigned char *>(ZAMCalloc(7, 3));
    ASSERT_NE(z, nullptr);
    for (int i = 0; i < 21; i++)
        EXPECT_EQ(z[i], 0) << i;
    char *s = ZAMStrdup("Erddruck");
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, "Erddruck");
    EXPECT_EQ(hdr(LAST_DEBUG_ALLOC_BLOCK).size, 9);
    ZAMFree(z);
    ZAMFree(s);
}

/* Every odd size puts the header at an odd address: UBSan would report a
** misaligned access if it were read through a pointer. */
TEST_F(ZamAlloc, HeadersBehindOddSizesStayReadable)
{
    void *p[9];
    for (int i = 0; i < 9; i++) {
        p[i] = ZAMMalloc((size_t)i * 3 + 1);
        ASSERT_NE(p[i], nullptr);
    }
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    for (int i = 0; i < 9; i += 2)
        p[i] = ZAMRealloc(p[i], (size_t)i * 5 + 3);
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    for (int i = 8; i >= 0; i--)
        ZAMFree(p[i]);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 0);
}

TEST_F(ZamAlloc, NullArgumentsDoNothing)
{
    ZAMFree(nullptr);
    EXPECT_EQ(ZAMStrdup(nullptr), nullptr);
    char *q = nullptr;
    FREEN_(&q);
    EXPECT_EQ(q, nullptr);
    EXPECT_EQ(NALLOC, 0);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 0);
    EXPECT_EQ(report(), "");
}

TEST_F(ZamAlloc, DoubleFreeReportsNotFoundWithTheCallersLocation)
{
    void *p = ZAMMalloc(8);
    ZAMFree(p);
    _ZAMFree("pos.cpp", 42, "Rechne", p);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 1);
    EXPECT_EQ(report(),
              "*** ZAMAllocDumpState: Function=\"Rechne\", File=\"pos.cpp\", Line=42:\n"
              "    Anzahl Speicherbloecke = 0\n"
              "    Allokierter Speicher = 0 Bytes\n"
              "*** Function=\"Rechne (ZAMFree)\", File=\"pos.cpp\", Line=42:\n"
              "    Speicherinfo nicht gefunden\n");
}

TEST_F(ZamAlloc, NullLocationTextsArePrintedAsQuestionMarks)
{
    int x = 0;
    _ZAMFree(nullptr, 1, nullptr, &x);
    std::string r = report();
    EXPECT_NE(r.find("Function=\"?????\", File=\"?????\", Line=1:"), std::string::npos) << r;
    EXPECT_NE(r.find("Function=\"????? (ZAMFree)\""), std::string::npos) << r;
}

TEST_F(ZamAlloc, ReallocOfAnUnknownPointerMakesANewBlockAndLeavesItAlone)
{
    char foreign[4] = {'a', 'b', 'c', 'd'};
    void *p = ZAMRealloc(foreign, 16);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p, static_cast<void *>(foreign));
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 1);
    EXPECT_EQ(memcmp(foreign, "abcd", 4), 0);
    EXPECT_NE(report().find("(ZAMRealloc)\", File=\""), std::string::npos);
    EXPECT_NE(report().find("    Speicherinfo nicht gefunden\n"), std::string::npos);
    ZAMFree(p);
}

TEST_F(ZamAlloc, OverwrittenByteBehindBlockIsReportedOnceWithDump)
{
    char *a = static_cast<char *>(ZAMMalloc(5));
    char *b = static_cast<char *>(ZAMMalloc(3));
    a[5] = 'X'; /* without a guard this is the first byte of the header's key */

    testing::internal::CaptureStdout();
    void *c = ZAMMalloc(4);
    std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 1);
    std::string r = report();
    EXPECT_NE(r.find("*** Function=\"null (ZAMMalloc)\""), std::string::npos) << r;
    EXPECT_NE(r.find("    Speicherblock fehlerhaft\n"), std::string::npos) << r;
    EXPECT_NE(dump.find("        ID:    1\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("        size:  5\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("        Key:   0x"), std::string::npos) << dump;
    EXPECT_NE(c, nullptr);

    /* Marked as reported: later verifications pass over it. */
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 1);

    ZAMFree(b);
    ZAMFree(c);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 1);
    testing::internal::CaptureStdout();
    ZAMFree(a);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
}

/* Freeing a block whose key is damaged takes it off the chain, so the chain
** stays walkable and sound afterwards instead of reporting for ever. */
TEST_F(ZamAlloc, FreeOfDamagedBlockTakesItOffTheChain)
{
    char *a = static_cast<char *>(ZAMMalloc(6));
    char *b = static_cast<char *>(ZAMMalloc(6));
    char *c = static_cast<char *>(ZAMMalloc(6));
    b[6] = 0;
    testing::internal::CaptureStdout();
    ZAMFree(b);
    std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_NE(report().find("    Speicherblock fehlerhaft\n"), std::string::npos);
    EXPECT_NE(dump.find("        ID:    2\n"), std::string::npos) << dump;
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 2);
    EXPECT_EQ(DEBUG_ALLOC_SIZE, 12);
    EXPECT_EQ(hdr(FIRST_DEBUG_ALLOC_BLOCK).newer, LAST_DEBUG_ALLOC_BLOCK);
    EXPECT_EQ(hdr(LAST_DEBUG_ALLOC_BLOCK).older, FIRST_DEBUG_ALLOC_BLOCK);

    int before = N_DEBUG_ALLOC_BLOCK_ERROR;
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    ZAMFree(a);
    ZAMFree(c);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, before);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
}

TEST_F(ZamAlloc, ReallocOfDamagedBlockKeepsChainSound)
{
    char *a = static_cast<char *>(ZAMMalloc(3));
    char *b = static_cast<char *>(ZAMMalloc(3));
    strcpy(b, "ok");
    b[3] = 0x11;
    testing::internal::CaptureStdout();
    b = static_cast<char *>(ZAMRealloc(b, 64));
    testing::internal::GetCapturedStdout();
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b, "ok");
    EXPECT_NE(report().find("    Speicherblock fehlerhaft\n"), std::string::npos);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 2);
    int before = N_DEBUG_ALLOC_BLOCK_ERROR;
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    ZAMFree(a);
    ZAMFree(b);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, before);
}

TEST_F(ZamAlloc, SilencedReportsAreStillCounted)
{
    ZAMAllocDumpFILE(nullptr);
    int x;
    ZAMFree(&x);
    ZAMFree(&x);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 2);
    EXPECT_EQ(report(), "");
}

TEST_F(ZamAlloc, WrongLiveCountBreaksTheChain)
{
    void *p = ZAMMalloc(1);
    N_DEBUG_ALLOC_BLOCK = 2;
    EXPECT_EQ(ZAMCheckAlloc(), DEBUG_ALLOC_ERR_CHAIN);
    EXPECT_NE(report().find("    Speicherkette fehlerhaft\n"), std::string::npos);
    N_DEBUG_ALLOC_BLOCK = 1;
    ZAMFree(p);
}

TEST_F(ZamAlloc, GuardsFindOverwritesBeforeAndBehindTheHeader)
{
    ZAMAllocExtraSpace(0, 1, 2, 0);
    ZAMAllocExtraSpace(1, 5, 5, 5); /* the second call changes nothing */
    EXPECT_EQ(DEBUG_ALLOC_LONG_ALIGN, 0);
    EXPECT_EQ(DEBUG_ALLOC_EXTRA_BEFORE, 1);
    EXPECT_EQ(DEBUG_ALLOC_EXTRA_AFTER, 2);
    EXPECT_EQ(DEBUG_ALLOC_EXTRA_SCALE, 0);

    char *a = static_cast<char *>(ZAMMalloc(8));
    EXPECT_EQ(memcmp(a + 8, "vvvv", 4), 0);
    EXPECT_EQ(ZAMCheckAlloc(), 0);

    a[8] = 'X';
    EXPECT_EQ(ZAMCheckAlloc(), DEBUG_ALLOC_ERR_BEFORE);
    EXPECT_NE(report().find("    Bereich vor Speicherblock unzulaessig\n"), std::string::npos);
    a[8] = 'v';

    unsigned char *behind = reinterpret_cast<unsigned char *>(a) + 8 + 4 + sizeof(DEBUG_ALLOC_BLOCK);
    behind[5] ^= 0xFF;
    EXPECT_EQ(ZAMCheckAlloc(), DEBUG_ALLOC_ERR_AFTER);
    EXPECT_NE(report().find("    Bereich nach Speicherblock unzulaessig\n"), std::string::npos);
    behind[5] ^= 0xFF;
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    ZAMFree(a);
}

TEST_F(ZamAlloc, CheckFlagsSwitchVerificationAndBookkeepingOff)
{
    char *a = static_cast<char *>(ZAMMalloc(4));
    a[4] = 'X';
    EXPECT_EQ(ZAMAllocFlags(0x1), 0);
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    EXPECT_EQ(ZAMAllocFlags(0), 0x1);
    a[4] = static_cast<char>(DEBUG_ALLOC_KEY & 0xFF); /* repair the key */
    EXPECT_EQ(ZAMCheckAlloc(), 0);

    ZAMAllocFlags(DEBUG_ALLOC_NOBOOK);
    void *p = ZAMMalloc(100);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 1);
    ZAMFree(p);
    ZAMAllocFlags(0);
    ZAMFree(a);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 0);
}

TEST_F(ZamAlloc, DumpsOfGroupAndBlock)
{
    EXPECT_EQ(ZAMAllocGroup(3), 0);
    void *g3 = ZAMMalloc(11);
    ZAMAllocGroup(0);
    void *g0 = ZAMMalloc(22);

    testing::internal::CaptureStdout();
    _ZAMAllocDumpGroup("d.cpp", 5, "f", 3);
    std::string dump = testing::internal::GetCapturedStdout();
    std::string r = report();
    EXPECT_NE(r.find("*** _ZAMAllocDumpGroup(3): Function=\"f\", File=\"d.cpp\", Line=5:\n"
                     "    Speicherblock 1:\n"),
              std::string::npos)
        << r;
    EXPECT_EQ(r.find("    Speicherblock 2:"), std::string::npos) << r;
    EXPECT_NE(r.find("    Anzahl Speicherbloecke = 2\n    Allokierter Speicher = 33 Bytes\n"),
              std::string::npos);
    EXPECT_NE(dump.find("        group: 3\n        size:  11\n"), std::string::npos) << dump;

    testing::internal::CaptureStdout();
    _ZAMAllocDumpGroup("d.cpp", 6, "f", -1);
    dump = testing::internal::GetCapturedStdout();
    EXPECT_NE(report().find("    Speicherblock 2:\n"), std::string::npos);
    /* Newest first. */
    EXPECT_LT(dump.find("size:  22"), dump.find("size:  11")) << dump;

    testing::internal::CaptureStdout();
    ZAMAllocDumpBlock(g0);
    dump = testing::internal::GetCapturedStdout();
    EXPECT_NE(report().find("*** _ZAMAllocDumpBlock(g0=0x"), std::string::npos);
    EXPECT_NE(dump.find("        ID:    2\n"), std::string::npos) << dump;

    EXPECT_EQ(ZAMAllocDumpState(), 0);
    ZAMFree(g3);
    ZAMFree(g0);
}

/* Text run past a block lands in its header, which lies right behind the
** user's bytes. Whatever the run writes there, the flag that marks a reported
** fault included, the check of all blocks reports the block once, with the
** dump of what the header now holds, and walks on past it to the next
** damaged block. Only where two neighbours on the chain are overrun so far
** that both links between them are lost can the walk not pass: it then
** reports the chain broken (the second block is reported when released). */
TEST_F(ZamAlloc, OverrunIntoTheHeaderIsReportedByTheCheckOfAllBlocks)
{
    for (size_t groesse : {(size_t)1, (size_t)3, (size_t)8, (size_t)13})
        for (size_t n : UEBERLAEUFE)
            for (unsigned char c : {(unsigned char)'a', (unsigned char)0xFF})
                for (int zweiter : {3, 2}) {
                    SCOPED_TRACE("block of " + std::to_string(groesse) + " bytes, " +
                                 std::to_string(n) + " bytes of " + std::to_string(c) +
                                 ", blocks 2 and " + std::to_string(zweiter + 1));
                    const bool getrennt =
                        zweiter == 2 && n > offsetof(DEBUG_ALLOC_BLOCK, newer);
                    const int erwartet[3] = {DEBUG_ALLOC_ERR_BLOCK,
                                             getrennt ? DEBUG_ALLOC_ERR_CHAIN : DEBUG_ALLOC_ERR_BLOCK,
                                             getrennt ? DEBUG_ALLOC_ERR_CHAIN : 0};
                    const int vorher = N_DEBUG_ALLOC_BLOCK_ERROR;
                    char *p[5];
                    for (char *&q : p) {
                        q = static_cast<char *>(ZAMMalloc(groesse));
                        ASSERT_NE(q, nullptr);
                    }
                    const int kaputt[2] = {1, zweiter};
                    DEBUG_ALLOC_BLOCK heil[2];
                    for (int k = 0; k < 2; k++) {
                        memcpy(&heil[k], p[kaputt[k]] + groesse, sizeof heil[k]);
                        memset(p[kaputt[k]] + groesse, c, n);
                    }

                    for (int k = 0; k < 3; k++) {
                        testing::internal::CaptureStdout();
                        const int bits = ZAMCheckAlloc();
                        std::string dump = testing::internal::GetCapturedStdout();
                        EXPECT_EQ(bits, erwartet[k]) << "check " << k + 1;
                        if (erwartet[k] == DEBUG_ALLOC_ERR_BLOCK) {
                            EXPECT_NE(dump.find(keyZeile(n, c)), std::string::npos) << dump;
                            if (n <= offsetof(DEBUG_ALLOC_BLOCK, id)) {
                                EXPECT_NE(dump.find("        ID:    " +
                                                    std::to_string(heil[k].id) + "\n"),
                                          std::string::npos)
                                    << dump;
                            }
                        }
                    }
                    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, vorher + (getrennt ? 3 : 2));
                    std::string r = report();
                    EXPECT_NE(r.find("    Speicherblock fehlerhaft\n"), std::string::npos) << r;

                    /* Repaired, every block is released without a further
                    ** report, and nothing is left on the chain. */
                    const int gemeldet = N_DEBUG_ALLOC_BLOCK_ERROR;
                    for (int k = 0; k < 2; k++)
                        memcpy(p[kaputt[k]] + groesse, &heil[k], sizeof heil[k]);
                    for (char *q : p)
                        ZAMFree(q);
                    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
                    EXPECT_EQ(DEBUG_ALLOC_SIZE, 0);
                    EXPECT_EQ(FIRST_DEBUG_ALLOC_BLOCK, nullptr);
                    EXPECT_EQ(LAST_DEBUG_ALLOC_BLOCK, nullptr);
                    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, gemeldet);
                }
}

/* Two overruns meet in a header's pointer: a text runs past block a onto the
** first byte of its header's pointer, and a table of two pointers in the
** newer block b is written four entries past its end, the last entry onto
** b's header's pointer, so that b's header names a. a is refused as not found
** (its header no longer names it) and b is never taken for it: a header is
** taken for a pointer only where it lies where a block starting there puts
** its header. Nothing is released, both keep their bytes, and once the
** headers are repaired both are released as usual. The same holds for a
** pointer released before that the table still held. */
TEST_F(ZamAlloc, OverrunThatNamesAnotherBlockInAHeaderNeverReleasesIt)
{
    enum Aufruf { FREIGEBEN, VERSCHIEBEN, AUSGEBEN, NOCHMALS_FREIGEBEN };
    const char *const namen[] = {"free", "realloc", "dump", "free of a released pointer"};
    const size_t n = 2 * sizeof(void *);
    const size_t zuPtr = offsetof(DEBUG_ALLOC_BLOCK, ptr);
    for (Aufruf w : {FREIGEBEN, VERSCHIEBEN, AUSGEBEN, NOCHMALS_FREIGEBEN}) {
        SCOPED_TRACE(namen[w]);
        char *a = static_cast<char *>(ZAMMalloc(n));
        char *b = static_cast<char *>(ZAMMalloc(n));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        memcpy(a, "Erddruck Wand 1", n);
        void *tabelle[6] = {a, b, a, a, a, a};
        memcpy(b, tabelle, n);
        const DEBUG_ALLOC_BLOCK heilA = hdr(reinterpret_cast<DEBUG_ALLOC_BLOCK *>(a + n));
        const DEBUG_ALLOC_BLOCK heilB = hdr(reinterpret_cast<DEBUG_ALLOC_BLOCK *>(b + n));
        if (w == NOCHMALS_FREIGEBEN)
            ZAMFree(a);
        else
            memset(a + n, 'a', zuPtr + 1);
        memcpy(b + n, &tabelle[2], zuPtr + sizeof(void *));
        ASSERT_EQ(hdr(reinterpret_cast<DEBUG_ALLOC_BLOCK *>(b + n)).ptr, static_cast<void *>(a));
        const long live = N_DEBUG_ALLOC_BLOCK;
        const int vorher = N_DEBUG_ALLOC_BLOCK_ERROR;

        testing::internal::CaptureStdout();
        void *q = nullptr;
        switch (w) {
        case FREIGEBEN:
        case NOCHMALS_FREIGEBEN: ZAMFree(a); break;
        case VERSCHIEBEN: q = ZAMRealloc(a, 3 * n); break;
        case AUSGEBEN: ZAMAllocDumpBlock(a); break;
        }
        testing::internal::GetCapturedStdout();
        std::string r = report();
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, vorher + 1);
        EXPECT_NE(r.find("    Speicherinfo nicht gefunden\n"), std::string::npos) << r;
        EXPECT_EQ(r.find("*** _ZAMAllocDumpBlock("), std::string::npos) << r;
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, live + (w == VERSCHIEBEN ? 1 : 0));
        EXPECT_EQ(memcmp(b, tabelle, n), 0);
        if (w != NOCHMALS_FREIGEBEN) {
            EXPECT_EQ(memcmp(a, "Erddruck Wand 1", n), 0);
        }
        if (w == VERSCHIEBEN) {
            ASSERT_NE(q, nullptr);
            EXPECT_NE(q, static_cast<void *>(a));
        }

        /* Repaired up to the pointer (the links are the chain's own). */
        const int gemeldet = N_DEBUG_ALLOC_BLOCK_ERROR;
        if (w != NOCHMALS_FREIGEBEN)
            memcpy(a + n, &heilA, zuPtr + sizeof(void *));
        memcpy(b + n, &heilB, zuPtr + sizeof(void *));
        testing::internal::CaptureStdout();
        if (w != NOCHMALS_FREIGEBEN)
            ZAMFree(a);
        ZAMFree(b);
        ZAMFree(q);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, gemeldet) << report();
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
        EXPECT_EQ(DEBUG_ALLOC_SIZE, 0);
        EXPECT_EQ(FIRST_DEBUG_ALLOC_BLOCK, nullptr);
        EXPECT_EQ(LAST_DEBUG_ALLOC_BLOCK, nullptr);
    }
}

/* ---------------------------------------------------------------------------
** Long chains: more live blocks than are walked whole on every call
** ------------------------------------------------------------------------- */

/* The chain holds nBlocks blocks of 1 to 7 bytes, oldest first in blk; the
** tests keep blk and len in step with what is live. */
class ZamAllocLang : public ZamAlloc {
protected:
    static const int nBlocks = 4 * DEBUG_ALLOC_WALK_ALWAYS;
    std::vector<char *> blk;
    std::vector<size_t> len;

    void SetUp() override
    {
        ZamAlloc::SetUp();
        fuellen();
    }
    void fuellen()
    {
        for (int i = 0; i < nBlocks; i++) {
            len.push_back((size_t)(i % 7 + 1));
            blk.push_back(static_cast<char *>(ZAMMalloc(len.back())));
            ASSERT_NE(blk.back(), nullptr);
        }
        ASSERT_EQ(N_DEBUG_ALLOC_BLOCK, (long)blk.size());
    }
    void TearDown() override
    {
        for (char *p : blk)
            ZAMFree(p);
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
        ZamAlloc::TearDown();
    }
    /* Block i's header (no guards: right behind its bytes). */
    DEBUG_ALLOC_BLOCK *kopf(size_t i) { return reinterpret_cast<DEBUG_ALLOC_BLOCK *>(blk[i] + len[i]); }
    /* The first byte of block i's key. */
    char &key(size_t i) { return blk[i][len[i]]; }
    void weg(size_t i)
    {
        blk.erase(blk.begin() + (long)i);
        len.erase(len.begin() + (long)i);
    }
    long summe() const
    {
        long n = 0;
        for (size_t l : len)
            n += (long)l;
        return n;
    }
    /* The numbers met walking from the oldest block, or an empty list when
    ** the links do not agree in both directions. */
    static std::vector<int> kette()
    {
        std::vector<int> ids;
        const DEBUG_ALLOC_BLOCK *older = nullptr;
        for (const DEBUG_ALLOC_BLOCK *h = FIRST_DEBUG_ALLOC_BLOCK; h; h = hdr(h).newer) {
            if (hdr(h).older != older || (long)ids.size() > N_DEBUG_ALLOC_BLOCK)
                return {};
            ids.push_back(hdr(h).id);
            older = h;
        }
        if (older != LAST_DEBUG_ALLOC_BLOCK)
            return {};
        return ids;
    }
};

/* A block no call touches is still found by the walks of the whole chain,
** which come at the latest after live count / DEBUG_ALLOC_WALK_SHARE calls. */
TEST_F(ZamAllocLang, DamageAnywhereIsReportedWithinTheBoundedNumberOfCalls)
{
    for (size_t ziel : {(size_t)0, (size_t)1, (size_t)nBlocks / 2, (size_t)nBlocks - 3}) {
        SCOPED_TRACE(ziel);
        const int vorher = N_DEBUG_ALLOC_BLOCK_ERROR;
        ASSERT_EQ(ZAMCheckAlloc(), 0); /* the count of calls starts here */
        key(ziel) ^= 0x5A;
        testing::internal::CaptureStdout();
        std::vector<void *> neu;
        while (N_DEBUG_ALLOC_BLOCK_ERROR == vorher && (int)neu.size() < nBlocks)
            neu.push_back(ZAMMalloc(3));
        std::string dump = testing::internal::GetCapturedStdout();
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, vorher + 1);
        EXPECT_LE((long)neu.size(), N_DEBUG_ALLOC_BLOCK / DEBUG_ALLOC_WALK_SHARE + 1);
        EXPECT_NE(dump.find("        ID:    " + std::to_string(ziel + 1) + "\n"), std::string::npos)
            << dump;
        EXPECT_NE(report().find("    Speicherblock fehlerhaft\n"), std::string::npos);
        /* Reported once: later walks pass over it. */
        EXPECT_EQ(ZAMCheckAlloc(), 0);
        key(ziel) ^= 0x5A;
        for (void *q : neu)
            ZAMFree(q);
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, vorher + 1);
    }
}

/* Releasing or moving a block rewrites its neighbours' links: damage to the
** block or to either neighbour is reported by that very call, and the chain
** stays sound. */
TEST_F(ZamAllocLang, DamageOfATouchedBlockOrItsNeighbourIsReportedAtOnce)
{
    struct Fall {
        bool realloc;
        int nachbar; /* the damaged block relative to the touched one */
    };
    const Fall faelle[] = {{false, 0}, {false, -1}, {false, 1}, {true, 0}, {true, -1}, {true, 1}};
    size_t ziel = nBlocks / 2;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.realloc ? "realloc" : "free") + ", neighbour " +
                     std::to_string(f.nachbar));
        ASSERT_EQ(ZAMCheckAlloc(), 0);
        const int vorher = N_DEBUG_ALLOC_BLOCK_ERROR;
        const size_t kaputt = ziel + (size_t)(long)f.nachbar;
        const int id = hdr(kopf(kaputt)).id;
        key(kaputt) ^= 0x5A;

        testing::internal::CaptureStdout();
        if (f.realloc) {
            blk[ziel] = static_cast<char *>(ZAMRealloc(blk[ziel], len[ziel] + 1));
            len[ziel]++;
        } else {
            ZAMFree(blk[ziel]);
        }
        std::string dump = testing::internal::GetCapturedStdout();
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, vorher + 1);
        EXPECT_NE(dump.find("        ID:    " + std::to_string(id) + "\n"), std::string::npos)
            << dump;
        EXPECT_NE(report().find("    Speicherblock fehlerhaft\n"), std::string::npos);

        if (f.nachbar != 0)
            key(kaputt) ^= 0x5A;
        if (!f.realloc)
            weg(ziel);
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, (long)blk.size());
        EXPECT_EQ(DEBUG_ALLOC_SIZE, summe());
        EXPECT_EQ((long)kette().size(), N_DEBUG_ALLOC_BLOCK);
        EXPECT_EQ(ZAMCheckAlloc(), 0);
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, vorher + 1);
        ziel += 7; /* the next case works on untouched blocks */
    }
}

/* A pointer that is no live block is reported as not found and nothing is
** released, whether it was released before or its header no longer names it. */
TEST_F(ZamAllocLang, PointerThatIsNoLiveBlockIsNotFound)
{
    const size_t ziel = nBlocks / 3;
    ZAMFree(blk[ziel]);
    char *alt = blk[ziel];
    weg(ziel);
    const long n = (long)blk.size();
    const std::string zustand = "    Anzahl Speicherbloecke = " + std::to_string(n) +
                                "\n    Allokierter Speicher = " + std::to_string(summe()) +
                                " Bytes\n";

    _ZAMFree("pos.cpp", 42, "Rechne", alt);
    EXPECT_EQ(report(), "*** ZAMAllocDumpState: Function=\"Rechne\", File=\"pos.cpp\", Line=42:\n" +
                            zustand +
                            "*** Function=\"Rechne (ZAMFree)\", File=\"pos.cpp\", Line=42:\n"
                            "    Speicherinfo nicht gefunden\n");
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, n);

    /* The header of a live block names another pointer: not found either. */
    DEBUG_ALLOC_BLOCK b = hdr(kopf(ziel));
    void *echt = b.ptr;
    b.ptr = blk[ziel + 1];
    memcpy(static_cast<void *>(kopf(ziel)), &b, sizeof b);
    ZAMFree(blk[ziel]);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 2);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, n);
    b.ptr = echt;
    memcpy(static_cast<void *>(kopf(ziel)), &b, sizeof b);

    /* Reallocating a released pointer makes a new block and leaves it alone. */
    void *q = ZAMRealloc(alt, 5);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 3);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, n + 1);
    EXPECT_EQ(hdr(LAST_DEBUG_ALLOC_BLOCK).ptr, q);
    EXPECT_EQ(hdr(LAST_DEBUG_ALLOC_BLOCK).id, nBlocks + 1);
    std::string r = report();
    size_t nNicht = 0;
    for (size_t at = r.find("    Speicherinfo nicht gefunden\n"); at != std::string::npos;
         at = r.find("    Speicherinfo nicht gefunden\n", at + 1))
        nNicht++;
    EXPECT_EQ(nNicht, 3u) << r;
    ZAMFree(q);
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 3);
}

/* Every order of release and reallocation keeps the chain's links, count,
** size and order sound. */
TEST_F(ZamAllocLang, ReleaseAndReallocationInAnyOrderKeepTheChainSound)
{
    enum Ordnung { AELTESTE_ZUERST, NEUESTE_ZUERST, VON_DER_MITTE, JEDER_DRITTE };
    for (Ordnung o : {AELTESTE_ZUERST, NEUESTE_ZUERST, VON_DER_MITTE, JEDER_DRITTE}) {
        SCOPED_TRACE(o);
        if (blk.empty())
            fuellen();
        /* Moving every other block to the newest end, oldest first. */
        const size_t n = blk.size();
        std::vector<int> erwartet;
        for (size_t i = 0; i < n; i += 2)
            erwartet.push_back(hdr(kopf(i)).id);
        std::vector<int> bewegt;
        for (size_t i = 1; i < n; i += 2) {
            bewegt.push_back(hdr(kopf(i)).id);
            blk[i] = static_cast<char *>(ZAMRealloc(blk[i], 2 * len[i]));
            len[i] *= 2;
        }
        erwartet.insert(erwartet.end(), bewegt.begin(), bewegt.end());
        EXPECT_EQ(kette(), erwartet);
        EXPECT_EQ(DEBUG_ALLOC_SIZE, summe());

        size_t k = 0;
        while (!blk.empty()) {
            size_t i = 0;
            switch (o) {
            case AELTESTE_ZUERST: i = 0; break;
            case NEUESTE_ZUERST: i = blk.size() - 1; break;
            case VON_DER_MITTE: i = blk.size() / 2; break;
            case JEDER_DRITTE: i = (3 * k) % blk.size(); break;
            }
            ZAMFree(blk[i]);
            weg(i);
            if (++k % 100 == 0 || blk.size() < 3) {
                ASSERT_EQ(N_DEBUG_ALLOC_BLOCK, (long)blk.size()) << k;
                ASSERT_EQ(DEBUG_ALLOC_SIZE, summe()) << k;
                ASSERT_EQ((long)kette().size(), N_DEBUG_ALLOC_BLOCK) << k;
                ASSERT_EQ(ZAMCheckAlloc(), 0) << k;
            }
        }
        EXPECT_EQ(FIRST_DEBUG_ALLOC_BLOCK, nullptr);
        EXPECT_EQ(LAST_DEBUG_ALLOC_BLOCK, nullptr);
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 0);
        EXPECT_EQ(report(), "");
    }
}

/* An overrun into the header of a block no call touches is reported by the
** next walk of the whole chain, at the latest after live count /
** DEBUG_ALLOC_WALK_SHARE calls; one into the header of a released block's
** newer neighbour by that very release. */
TEST_F(ZamAllocLang, OverrunIntoAHeaderIsReportedWithinTheBoundedNumberOfCalls)
{
    struct Fall {
        size_t n;
        unsigned char c;
        bool nachbar; /* the block before the overrun one is released */
    };
    const Fall faelle[] = {{offsetof(DEBUG_ALLOC_BLOCK, flags) + 4, 'a', false},
                           {offsetof(DEBUG_ALLOC_BLOCK, flags) + 4, 0xFF, false},
                           {sizeof(DEBUG_ALLOC_BLOCK), 'a', false},
                           {offsetof(DEBUG_ALLOC_BLOCK, flags) + 4, 'a', true},
                           {offsetof(DEBUG_ALLOC_BLOCK, flags) + 4, 0xFF, true},
                           {sizeof(DEBUG_ALLOC_BLOCK), 0xFF, true}};
    size_t ziel = 10;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.n) + " bytes of " + std::to_string(f.c) +
                     (f.nachbar ? ", neighbour released" : ", untouched"));
        ASSERT_EQ(ZAMCheckAlloc(), 0); /* the count of calls starts here */
        const int vorher = N_DEBUG_ALLOC_BLOCK_ERROR;
        const DEBUG_ALLOC_BLOCK heil = hdr(kopf(ziel));
        memset(blk[ziel] + len[ziel], f.c, f.n);

        testing::internal::CaptureStdout();
        std::vector<void *> neu;
        if (f.nachbar) {
            ZAMFree(blk[ziel - 1]);
            weg(ziel - 1);
            ziel--;
        } else {
            while (N_DEBUG_ALLOC_BLOCK_ERROR == vorher && (int)neu.size() < nBlocks)
                neu.push_back(ZAMMalloc(3));
        }
        std::string dump = testing::internal::GetCapturedStdout();
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, vorher + 1);
        EXPECT_LE((long)neu.size(), N_DEBUG_ALLOC_BLOCK / DEBUG_ALLOC_WALK_SHARE + 1);
        EXPECT_NE(dump.find(keyZeile(f.n, f.c)), std::string::npos) << dump;
        EXPECT_EQ(ZAMCheckAlloc(), 0);

        /* Repaired; the release has set the older link anew. */
        DEBUG_ALLOC_BLOCK b = heil;
        if (f.nachbar)
            b.older = hdr(kopf(ziel)).older;
        memcpy(static_cast<void *>(kopf(ziel)), &b, sizeof b);
        for (void *q : neu)
            ZAMFree(q);
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, vorher + 1);
        EXPECT_EQ((long)kette().size(), N_DEBUG_ALLOC_BLOCK);
        ziel += 20;
    }
}

/* The index finds every live block, whatever was moved, released and added
** before. With the verification off nothing marks a damaged header as
** reported, so the search on the chain stops at it (its links are not to be
** trusted): every block older than the damaged newest one is found through
** the index alone. A block the index lost would be reported as not found and
** stay live. */
TEST_F(ZamAllocLang, IndexFindsEveryLiveBlockPastADamagedHeader)
{
    for (size_t i = 0; i < blk.size(); i += 3) {
        blk[i] = static_cast<char *>(ZAMRealloc(blk[i], len[i] + 5));
        len[i] += 5;
    }
    for (size_t i = blk.size(); i-- > 0;)
        if (i % 5 == 0) {
            ZAMFree(blk[i]);
            weg(i);
        }
    for (int i = 0; i < nBlocks / 2; i++) {
        len.push_back((size_t)(i % 5 + 1));
        blk.push_back(static_cast<char *>(ZAMMalloc(len.back())));
    }
    ASSERT_EQ(N_DEBUG_ALLOC_BLOCK, (long)blk.size());
    ASSERT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 0);
    const size_t neu = blk.size() - 1;
    ASSERT_EQ(hdr(LAST_DEBUG_ALLOC_BLOCK).ptr, blk[neu]);

    ZAMAllocFlags(0x1);
    memset(blk[neu] + len[neu], 'a', offsetof(DEBUG_ALLOC_BLOCK, flags) + 4);
    for (size_t k = 0; blk.size() > 1; k++) {
        const size_t i = (7 * k) % (blk.size() - 1);
        ZAMFree(blk[i]);
        weg(i);
    }
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 0) << report();
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 1);

    /* The damaged block itself, with the verification on again. */
    ZAMAllocFlags(0);
    testing::internal::CaptureStdout();
    ZAMFree(blk[0]);
    std::string dump = testing::internal::GetCapturedStdout();
    weg(0);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 1);
    EXPECT_NE(dump.find(keyZeile(4, 'a')), std::string::npos) << dump;
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
    EXPECT_EQ(DEBUG_ALLOC_SIZE, 0);
}

/* The test reset leaves a live chain alone: its blocks are still found. */
TEST_F(ZamAllocLang, ResetKeepsTheLiveBlocksReleasable)
{
    ZAMALLOC_Reset_State();
    ZAMAllocDumpFILE(rep);
    for (size_t i = 0; i < blk.size(); i += 2)
        ZAMFree(blk[i]);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nBlocks / 2);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 0);
    for (size_t i = 1; i < blk.size(); i += 2)
        ZAMFree(blk[i]);
    blk.clear();
    len.clear();
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, 0);
    EXPECT_EQ(report(), "");
}

/* ---------------------------------------------------------------------------
** A seeded load with overruns
** ------------------------------------------------------------------------- */

/* One block the load holds: its bytes are muster + 31 i. */
struct LastBlock {
    char *p;
    size_t n;
    unsigned char muster;
    int id;
};

DEBUG_ALLOC_BLOCK *kopfVon(const LastBlock &k)
{
    return reinterpret_cast<DEBUG_ALLOC_BLOCK *>(k.p + k.n); /* no guards */
}

unsigned char lastByte(const LastBlock &k, size_t i)
{
    return (unsigned char)(k.muster + 31 * i);
}

/* Runs `schritte` steps of allocations, releases, reallocations, releases of
** pointers released before and overruns into the header behind a block, from
** the seed `saat`, after `grund` quiet blocks that only have to keep their
** bytes. An overrun writes 1 to 32 bytes past a block's end, up to the end of
** its header's pointer: one byte repeated, random bytes, or a table of
** pointers (to blocks the load holds or released before) run past its end.
** The links behind the pointer are left alone: where neighbouring headers
** lose their links, finding the chain again is a matter of its own.
** A call on a block whose header still names it must take that block; one
** whose header no longer names it, and a pointer released before, must be
** refused with nothing released. After every step each block the load holds
** keeps its bytes and the live count is the number of blocks held. At the
** end every header is repaired and every block released. */
void lastLaufen(uint32_t saat, int grund, int schritte)
{
    std::mt19937 zufall(saat); /* its output is fixed by the standard */
    std::vector<LastBlock> kette; /* in the chain's order, oldest first */
    std::vector<void *> frei;     /* released pointers, the latest last */

    auto groesse = [&]() -> size_t {
        return zufall() % 2 ? 8 * (size_t)(zufall() % 6) : 1 + (size_t)(zufall() % 40);
    };
    auto schreiben = [&](LastBlock &k, size_t ab) {
        for (size_t i = ab; i < k.n; i++)
            k.p[i] = (char)lastByte(k, i);
    };
    auto benannt = [&](const LastBlock &k) { return hdr(kopfVon(k)).ptr == k.p; };
    auto gehalten = [&](const void *q) {
        for (const LastBlock &k : kette)
            if (k.p == q)
                return true;
        return false;
    };
    auto neu = [&](void *q, size_t n) {
        LastBlock k = {static_cast<char *>(q), n, (unsigned char)zufall(), 0};
        k.id = hdr(kopfVon(k)).id;
        schreiben(k, 0);
        kette.push_back(k);
    };
    /* A block of the load, never one of the quiet ones before it. */
    auto waehlen = [&]() { return (size_t)grund + zufall() % (kette.size() - (size_t)grund); };
    auto loslassen = [&](void *q) {
        frei.push_back(q);
        if (frei.size() > 16)
            frei.erase(frei.begin());
    };

    for (int i = 0; i < grund; i++)
        neu(ZAMMalloc(8), 8);
    for (int s = 0; s < schritte; s++) {
        SCOPED_TRACE("step " + std::to_string(s));
        const long live = N_DEBUG_ALLOC_BLOCK;
        uint32_t w = zufall() % 100;
        if (w < 30 && kette.size() >= (size_t)grund + 60)
            w = 30;
        if (kette.size() == (size_t)grund || w < 30) {
            const size_t n = groesse();
            void *q = ZAMMalloc(n);
            ASSERT_NE(q, nullptr);
            ASSERT_EQ(N_DEBUG_ALLOC_BLOCK, live + 1);
            neu(q, n);
        } else if (w < 50) {
            const size_t i = waehlen();
            const bool findbar = benannt(kette[i]);
            ZAMFree(kette[i].p);
            if (findbar) {
                ASSERT_EQ(N_DEBUG_ALLOC_BLOCK, live - 1) << "released";
                loslassen(kette[i].p);
                kette.erase(kette.begin() + (long)i);
            } else {
                ASSERT_EQ(N_DEBUG_ALLOC_BLOCK, live) << "refused";
            }
        } else if (w < 65) {
            const size_t i = waehlen();
            const bool findbar = benannt(kette[i]);
            const size_t n = groesse();
            char *q = static_cast<char *>(ZAMRealloc(kette[i].p, n));
            ASSERT_NE(q, nullptr);
            if (findbar) {
                ASSERT_EQ(N_DEBUG_ALLOC_BLOCK, live) << "moved";
                LastBlock k = kette[i];
                for (size_t j = 0; j < k.n && j < n; j++)
                    ASSERT_EQ((unsigned char)q[j], lastByte(k, j)) << "byte " << j;
                kette.erase(kette.begin() + (long)i);
                if (q != k.p)
                    loslassen(k.p);
                const size_t alt = k.n;
                k.p = q;
                k.n = n;
                k.id = hdr(kopfVon(k)).id;
                schreiben(k, alt < n ? alt : n);
                kette.push_back(k);
            } else {
                ASSERT_EQ(N_DEBUG_ALLOC_BLOCK, live + 1) << "refused, a new block";
                neu(q, n);
            }
        } else if (w < 72) {
            if (frei.empty())
                continue;
            void *q = frei[zufall() % frei.size()];
            if (gehalten(q))
                continue; /* the system gave the memory out again */
            ZAMFree(q);
            ASSERT_EQ(N_DEBUG_ALLOC_BLOCK, live) << "released twice";
        } else {
            LastBlock &k = kette[waehlen()];
            unsigned char lauf[sizeof(DEBUG_ALLOC_BLOCK)];
            const size_t n = 1 + zufall() % offsetof(DEBUG_ALLOC_BLOCK, older);
            switch (zufall() % 3) {
            case 0: memset(lauf, (int)(zufall() & 0xFF), sizeof lauf); break;
            case 1:
                for (unsigned char &c : lauf)
                    c = (unsigned char)zufall();
                break;
            default:
                for (size_t j = 0; j + sizeof(void *) <= sizeof lauf; j += sizeof(void *)) {
                    void *z = kette[waehlen()].p;
                    if (!frei.empty() && zufall() % 4 == 0)
                        z = frei[zufall() % frei.size()];
                    memcpy(lauf + j, &z, sizeof z);
                }
                break;
            }
            memcpy(k.p + k.n, lauf, n);
        }
        ASSERT_EQ(N_DEBUG_ALLOC_BLOCK, (long)kette.size());
        for (const LastBlock &k : kette)
            for (size_t i = 0; i < k.n; i++)
                ASSERT_EQ((unsigned char)k.p[i], lastByte(k, i))
                    << "block " << k.id << ", byte " << i;
    }

    /* Every header repaired, with the links of the chain's order. */
    for (size_t j = 0; j < kette.size(); j++) {
        DEBUG_ALLOC_BLOCK b;
        memset(&b, 0, sizeof b);
        b.key = DEBUG_ALLOC_KEY;
        b.id = kette[j].id;
        b.size = (int)kette[j].n;
        b.ptr = kette[j].p;
        b.older = j > 0 ? kopfVon(kette[j - 1]) : nullptr;
        b.newer = j + 1 < kette.size() ? kopfVon(kette[j + 1]) : nullptr;
        memcpy(static_cast<void *>(kopfVon(kette[j])), &b, sizeof b);
    }
    EXPECT_EQ(FIRST_DEBUG_ALLOC_BLOCK, kette.empty() ? nullptr : kopfVon(kette.front()));
    EXPECT_EQ(LAST_DEBUG_ALLOC_BLOCK, kette.empty() ? nullptr : kopfVon(kette.back()));
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    for (const LastBlock &k : kette) {
        const long live = N_DEBUG_ALLOC_BLOCK;
        ZAMFree(k.p);
        ASSERT_EQ(N_DEBUG_ALLOC_BLOCK, live - 1) << "block " << k.id;
    }
    EXPECT_EQ(FIRST_DEBUG_ALLOC_BLOCK, nullptr);
    EXPECT_EQ(LAST_DEBUG_ALLOC_BLOCK, nullptr);
}

/* The load on a short chain, walked whole on every call, and on a long one,
** walked whole only at intervals. */
TEST_F(ZamAlloc, SeededLoadWithOverrunsReleasesOnlyTheBlockAskedFor)
{
    for (uint32_t saat = 1; saat <= 8; saat++)
        for (int grund : {0, 2 * DEBUG_ALLOC_WALK_ALWAYS}) {
            SCOPED_TRACE("seed " + std::to_string(saat) + ", " + std::to_string(grund) +
                         " quiet blocks");
            const bool schonFehler = HasFailure();
            testing::internal::CaptureStdout(); /* the dumps of the reports */
            lastLaufen(saat, grund, 1000);
            std::string aus = testing::internal::GetCapturedStdout();
            if (HasFailure() && !schonFehler) {
                /* The failures were written among the dumps. */
                std::istringstream zeilen(aus);
                for (std::string z; std::getline(zeilen, z);)
                    if (z.compare(0, 8, "        ") != 0)
                        std::cout << z << "\n";
            }
            if (HasFatalFailure())
                return;
            ITOOLS_Reset_State();
            ZAMAllocDumpFILE(rep);
        }
}

/* ---------------------------------------------------------------------------
** Checked wrappers
** ------------------------------------------------------------------------- */

TEST_F(ZamAlloc, ReallocCheckWithTotalZeroReturnsNullAndKeepsTheBlock)
{
    void *p = ReallocCheck_(nullptr, 16);
    EXPECT_EQ(NALLOC, 1);
    EXPECT_EQ(ReallocCheck_(p, 0), nullptr);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 1);
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    EXPECT_EQ(ReallocCheck_(nullptr, 0), nullptr);
    EXPECT_EQ(NALLOC, 2); /* counted even for a total of 0 */
    FREEN_(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(NALLOC, 1);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
}

TEST_F(ZamAlloc, ReallocCheckAddsTheMargin)
{
    EXPECT_EQ(SetReallocCheckMemAdd(-5), 0);
    EXPECT_EQ(SetReallocCheckMemAdd(8), 8);
    void *p = ReallocCheck_(nullptr, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(hdr(LAST_DEBUG_ALLOC_BLOCK).size, 8);
    p = ReallocCheck_(p, 10);
    EXPECT_EQ(hdr(LAST_DEBUG_ALLOC_BLOCK).size, 18);
    FREEN_(&p);
}

TEST_F(ZamAlloc, ReallocDouble2DRowsPointIntoOneBlock)
{
    double **m = ReallocDouble2D(nullptr, 3, 4);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(NALLOC, 1);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 1);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(m[i], reinterpret_cast<double *>(m + 3) + 4 * i);
        for (int j = 0; j < 4; j++)
            m[i][j] = i * 10 + j;
    }
    EXPECT_EQ(m[2][3], 23.0);
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    EXPECT_EQ(ReallocDouble2D(m, 0, 4), nullptr);
    EXPECT_EQ(ReallocDouble2D(m, 3, 0), nullptr);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 1);
    m = ReallocDouble2D(m, 5, 2);
    EXPECT_EQ(NALLOC, 1);
    EXPECT_EQ(m[4], reinterpret_cast<double *>(m + 5) + 8);
    FREEN_(&m);
    EXPECT_EQ(NALLOC, 0);
}

TEST_F(ZamAlloc, ArrayReallocCopyCopiesAndCounts)
{
    const double src[3] = {1.5, 2.5, 3.5};
    double *a = nullptr;
    ArrayReallocCopy(3, &a, src);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(NALLOC, 1);
    EXPECT_EQ(a[2], 3.5);
    ArrayReallocCopy(2, &a, src + 1);
    EXPECT_EQ(NALLOC, 1);
    EXPECT_EQ(a[0], 2.5);
    EXPECT_EQ(hdr(LAST_DEBUG_ALLOC_BLOCK).size, 16);
    ArrayReallocCopy(0, &a, src);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(hdr(LAST_DEBUG_ALLOC_BLOCK).size, 0);
    FREEN_(&a);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
}

TEST_F(ZamAlloc, InitDoubleAndAllocCounter)
{
    double v[4] = {0, 0, 0, 9};
    InitDouble(3, v, 2.5);
    EXPECT_EQ(v[2], 2.5);
    EXPECT_EQ(v[3], 9.0);
    InitDouble(0, v, 7.0);
    EXPECT_EQ(v[0], 2.5);
    NALLOC = 4;
    EXPECT_EQ(GetAllocCounter(), 4);
    ResetAllocCounter();
    EXPECT_EQ(GetAllocCounter(), 0);
}

/* A failed system allocation inside _ZAMRealloc leaves the old block valid
** and back on the chain. */
TEST_F(ZamAlloc, FailedReallocKeepsTheOldBlockLive)
{
    char *p = static_cast<char *>(ZAMMalloc(4));
    memcpy(p, "abc", 4);
    EXPECT_EQ(ZAMRealloc(p, (size_t)INT_MAX + 1), nullptr);
    EXPECT_NE(report().find("    Speicher kann nicht allokiert werden\n"), std::string::npos);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 1);
    EXPECT_EQ(hdr(LAST_DEBUG_ALLOC_BLOCK).ptr, p);
    EXPECT_STREQ(p, "abc");
    int before = N_DEBUG_ALLOC_BLOCK_ERROR;
    EXPECT_EQ(ZAMCheckAlloc(), 0);
    ZAMFree(p);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK_ERROR, before);
}

/* Out of memory: the message through Msg (mode 0: the host's message window,
** here standard error) and exit status 0. */
using ZamAllocDeathTest = ZamAlloc;

TEST_F(ZamAllocDeathTest, OutOfMemoryEndsTheProgramWithStatusZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ReallocCheck_(nullptr, (size_t)INT_MAX + 1), ::testing::ExitedWithCode(0),
                "Speicher nicht aussreichend!");
    EXPECT_EXIT(IfNULLErrExit(nullptr), ::testing::ExitedWithCode(0),
                "Speicher nicht aussreichend!");
    EXPECT_EXIT(ReallocDouble2D(nullptr, INT_MAX, INT_MAX), ::testing::ExitedWithCode(0),
                "Speicher nicht aussreichend!");
}

/* Regression: the copy ran into a null block when memory was exhausted. */
TEST_F(ZamAllocDeathTest, ArrayReallocCopyOutOfMemoryEndsBeforeCopying)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static const double src[1] = {1.0};
    EXPECT_EXIT(
        {
            double *a = nullptr;
            ArrayReallocCopy(INT_MAX, &a, src);
        },
        ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
}

} // namespace
