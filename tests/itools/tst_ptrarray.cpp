/* tst_ptrarray.cpp -- growth, insert and remove, sorting with null elements and
** the three searches of the pointer array.
*/
#include <gtest/gtest.h>

#include <climits>

#include "basis_test.h"
#include "itools_global.h"
#include "ptrarray.h"
#include "zamalloc.h"

namespace {

// w holds 30 ints whose addresses are the elements, so each pointer shows which value sits in a
// slot. a starts empty, and TearDown frees it and expects N_DEBUG_ALLOC_BLOCK to be back at 0.
class PtrArr : public BasisTest {
protected:
    int w[30];
    PtrArray a;

    void SetUp() override
    {
        BasisTest::SetUp();
        for (int i = 0; i < 30; i++)
            w[i] = i;
        // ASSERT stops the test when the allocation fails.
        ASSERT_EQ(AllocPtrArray(&a, 0), 1);
    }
    void TearDown() override
    {
        FreePtrArray(&a);
        EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, 0);
        ITOOLS_Reset_State();
    }
    /* The slots at and above the length must be null. */
    void expectTailNull()
    {
        // Checks the invariant that every slot from the length up to the capacity is null.
        for (int i = a.length; i < a.capacity; i++)
            EXPECT_EQ(a.items[i], nullptr) << i;
    }
};

int cmpInt(const void *x, const void *y)
{
    int a = *static_cast<const int *>(x), b = *static_cast<const int *>(y);
    // Compares with '<' and '>' rather than subtracting, so extreme ints cannot overflow the
    // result.
    return a < b ? -1 : (a > b ? 1 : 0);
}

/* Receives the address of an element and the address of the key. */
int cmpIntAddr(const void *pElement, const void *pKey)
{
    return cmpInt(*static_cast<const void *const *>(pElement), *static_cast<const void *const *>(pKey));
}

// Returns nonzero on equality; FindPtrArrayElementKey receives the element and the key themselves.
int matchInt(const void *element, const void *key)
{
    return *static_cast<const int *>(element) == *static_cast<const int *>(key);
}

// Setting index 25 in an empty array grows both capacity and length to 26 and leaves slots 0 to 24
// null. The call returns the previous element: nullptr the first time and &w[25] when the slot is
// overwritten.
TEST_F(PtrArr, SetFarBeyondTheEndGrowsToIndexPlusOne)
{
    EXPECT_EQ(SetPtrArrayElement(&a, 25, &w[25]), nullptr);
    EXPECT_EQ(PtrArraySize(&a), 26);
    EXPECT_EQ(PtrArrayLength(&a), 26);
    for (int i = 0; i < 25; i++)
        EXPECT_EQ(GetPtrArrayElement(&a, i), nullptr);
    EXPECT_EQ(GetPtrArrayElement(&a, 25), &w[25]);
    EXPECT_EQ(SetPtrArrayElement(&a, 25, &w[1]), &w[25]);
    // Indexes at or past the length, and negative ones, read as nullptr; a negative set is
    // refused.
    EXPECT_EQ(GetPtrArrayElement(&a, 26), nullptr);
    EXPECT_EQ(GetPtrArrayElement(&a, -1), nullptr);
    EXPECT_EQ(SetPtrArrayElement(&a, -1, &w[1]), nullptr);
}

// Setting inside the capacity raises only the length (index 3 gives 4); the gap at 2 stays null.
TEST_F(PtrArr, SetInsideTheCapacityKeepsIt)
{
    ASSERT_EQ(ResizePtrArray(&a, 5), 1);
    SetPtrArrayElement(&a, 0, &w[0]);
    SetPtrArrayElement(&a, 1, &w[1]);
    EXPECT_EQ(SetPtrArrayElement(&a, 3, &w[3]), nullptr);
    EXPECT_EQ(PtrArrayLength(&a), 4);
    EXPECT_EQ(PtrArraySize(&a), 5);
    EXPECT_EQ(GetPtrArrayElement(&a, 2), nullptr);
    expectTailNull();
}

// Inserting into a full array of 10 grows the capacity by 10 to 20, shifts the elements up and
// returns the inserted pointer.
TEST_F(PtrArr, InsertIntoAFullArrayGrowsByTenAndShifts)
{
    ASSERT_EQ(ResizePtrArray(&a, 10), 1);
    for (int i = 0; i < 10; i++)
        SetPtrArrayElement(&a, i, &w[i]);
    EXPECT_EQ(InsertPtrArrayElement(&a, 0, &w[20]), &w[20]);
    EXPECT_EQ(PtrArraySize(&a), 20);
    EXPECT_EQ(PtrArrayLength(&a), 11);
    EXPECT_EQ(GetPtrArrayElement(&a, 0), &w[20]);
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(GetPtrArrayElement(&a, i + 1), &w[i]);
    expectTailNull();

    // Inserting past the length (14 with length 11) extends the length to index + 1, which is 15.
    EXPECT_EQ(InsertPtrArrayElement(&a, 14, &w[14]), &w[14]);
    EXPECT_EQ(PtrArrayLength(&a), 15);
    EXPECT_EQ(InsertPtrArrayElement(&a, -1, &w[1]), nullptr);
}

// Remove returns the element, moves later ones down and clears the slot it frees. An index equal
// to the length, or a negative one, gives nullptr.
TEST_F(PtrArr, RemoveMovesDownAndClearsTheFreedSlot)
{
    for (int i = 0; i < 4; i++)
        InsertPtrArrayElement(&a, i, &w[i]);
    EXPECT_EQ(RemovePtrArrayElement(&a, 1), &w[1]);
    EXPECT_EQ(PtrArrayLength(&a), 3);
    EXPECT_EQ(GetPtrArrayElement(&a, 1), &w[2]);
    EXPECT_EQ(RemovePtrArrayElement(&a, 2), &w[3]);
    EXPECT_EQ(a.items[2], nullptr);
    EXPECT_EQ(RemovePtrArrayElement(&a, 2), nullptr); /* at the length */
    EXPECT_EQ(RemovePtrArrayElement(&a, -1), nullptr);
    expectTailNull();
}

// Shrinking below the length cuts the length, for example 8 down to 3; a size of 0 releases items
// and leaves length 0.
TEST_F(PtrArr, ResizeCutsTheLengthAndZeroReleases)
{
    for (int i = 0; i < 8; i++)
        SetPtrArrayElement(&a, i, &w[i]);
    ASSERT_EQ(ResizePtrArray(&a, 3), 1);
    EXPECT_EQ(PtrArrayLength(&a), 3);
    EXPECT_EQ(PtrArraySize(&a), 3);
    ASSERT_EQ(ResizePtrArray(&a, 0), 1);
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(PtrArrayLength(&a), 0);
}

/* Out of memory is reported to the caller; the array stays as it was. */
TEST_F(PtrArr, FailedResizeLeavesTheArrayUnchanged)
{
    ZAMAllocDumpFILE(nullptr);
    SetPtrArrayElement(&a, 1, &w[1]);
    void **items = a.items;
    EXPECT_EQ(ResizePtrArray(&a, INT_MAX / 4), 0);
    EXPECT_EQ(a.items, items);
    EXPECT_EQ(PtrArrayLength(&a), 2);
    EXPECT_EQ(PtrArraySize(&a), 10);
    EXPECT_EQ(SetPtrArrayElement(&a, INT_MAX / 4, &w[2]), nullptr);
    EXPECT_EQ(PtrArrayLength(&a), 2);
    EXPECT_EQ(GetPtrArrayElement(&a, 1), &w[1]);
    EXPECT_EQ(ZAMCheckAlloc(), 0);
}

// Here cmpInt gets the element pointers themselves. The null slots end up after the three values,
// which come out in ascending order.
TEST_F(PtrArr, SortPutsNullsLast)
{
    SetPtrArrayElement(&a, 0, &w[7]);
    SetPtrArrayElement(&a, 1, nullptr);
    SetPtrArrayElement(&a, 2, &w[2]);
    SetPtrArrayElement(&a, 3, nullptr);
    SetPtrArrayElement(&a, 4, &w[5]);
    SortPtrArray(&a, cmpInt);
    EXPECT_EQ(GetPtrArrayElement(&a, 0), &w[2]);
    EXPECT_EQ(GetPtrArrayElement(&a, 1), &w[5]);
    EXPECT_EQ(GetPtrArrayElement(&a, 2), &w[7]);
    EXPECT_EQ(GetPtrArrayElement(&a, 3), nullptr);
    EXPECT_EQ(GetPtrArrayElement(&a, 4), nullptr);
}

// This is a binary search. A hit returns the element and its index. A miss returns nullptr and the
// index where the key would be inserted: 5 gives 2, 1 gives 0 and 9 gives 4, and an empty array
// gives 0.
TEST_F(PtrArr, SortedSearchGivesElementOrInsertPosition)
{
    const int keys[] = {2, 4, 6, 8};
    for (int i = 0; i < 4; i++)
        SetPtrArrayElement(&a, i, &w[keys[i]]);
    struct Fall {
        int key;
        bool found;
        int index;
    };
    const Fall FAELLE[] = {{5, false, 2}, {1, false, 0}, {9, false, 4}, {2, true, 0},
                           {8, true, 3},  {4, true, 1},  {6, true, 2},  {3, false, 1}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.key);
        int index = -7;
        void *r = FindSortedPtrArrayElement(&a, &w[f.key], cmpIntAddr, &index);
        EXPECT_EQ(r, f.found ? &w[f.key] : nullptr);
        EXPECT_EQ(index, f.index);
    }
    PtrArray leer;
    AllocPtrArray(&leer, 0);
    int index = -7;
    EXPECT_EQ(FindSortedPtrArrayElement(&leer, &w[1], cmpIntAddr, &index), nullptr);
    EXPECT_EQ(index, 0);
}

// The linear search returns the first match, index 1 of the two 9s. A miss sets the index to the
// length, 3. The Key variant accepts a null index pointer.
TEST_F(PtrArr, LinearSearches)
{
    SetPtrArrayElement(&a, 0, &w[3]);
    SetPtrArrayElement(&a, 1, &w[9]);
    SetPtrArrayElement(&a, 2, &w[9]);
    int index = -7;
    int neun = 9, vier = 4;
    EXPECT_EQ(FindPtrArrayElement(&a, &neun, cmpIntAddr, &index), &w[9]);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(FindPtrArrayElement(&a, &vier, cmpIntAddr, &index), nullptr);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(FindPtrArrayElementKey(&a, &neun, matchInt, &index), &w[9]);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(FindPtrArrayElementKey(&a, &vier, matchInt, nullptr), nullptr);
}

// CreatePtrArray(4) gives capacity 4, length 0 and null slots. A capacity of 0 leaves items null,
// and DestroyPtrArray accepts nullptr.
TEST_F(PtrArr, CreateAndDestroy)
{
    PtrArray *p = CreatePtrArray(4);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(PtrArraySize(p), 4);
    EXPECT_EQ(PtrArrayLength(p), 0);
    EXPECT_EQ(p->items[3], nullptr);
    DestroyPtrArray(p);
    PtrArray *q = CreatePtrArray(0);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->items, nullptr);
    DestroyPtrArray(q);
    DestroyPtrArray(nullptr);
}

} // namespace
