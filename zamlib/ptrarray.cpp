/* ptrarray.cpp -- growable array of untyped pointers (first cut). */
#include "ptrarray.h"

#include <cstdlib>

// Keeps void pointers in a calloc'd header whose items block is grown by realloc; length counts
// the slots in use, capacity the slots allocated, and slots beyond the old capacity start null.
// Create and Destroy pair for a heap header, Alloc and Free for a header the caller holds; Alloc
// clears items without freeing them, so it comes before any other call on a header.
PtrArray *CreatePtrArray(int n) { PtrArray *a = (PtrArray *)calloc(1, sizeof *a); if (a) AllocPtrArray(a, n); return a; }
int AllocPtrArray(PtrArray *a, int n) { a->items = nullptr; a->length = 0; a->capacity = 0; return ResizePtrArray(a, n); }
int ResizePtrArray(PtrArray *a, int n)
{
    // A size of zero or less releases the block and empties the array, and still counts as
    // success.
    if (n <= 0) { free(a->items); a->items = nullptr; a->length = a->capacity = 0; return 1; }
    void **q = (void **)realloc(a->items, n * sizeof(void *));
    // On a failed realloc the old block, length and capacity stay as they were.
    if (!q) return 0;
    for (int i = a->capacity; i < n; i++) q[i] = nullptr;
    a->items = q; a->capacity = n; if (a->length > n) a->length = n;
    return 1;
}
void FreePtrArray(PtrArray *a) { ResizePtrArray(a, 0); }
void DestroyPtrArray(PtrArray *a) { if (a) { FreePtrArray(a); free(a); } }
int PtrArrayLength(const PtrArray *a) { return a->length; }
int PtrArraySize(const PtrArray *a) { return a->capacity; }
// An index that is negative or at or past length gives null, the same as a stored null.
void *GetPtrArrayElement(const PtrArray *a, int i) { return (i < 0 || i >= a->length) ? nullptr : a->items[i]; }
void *SetPtrArrayElement(PtrArray *a, int i, void *p)
{
    if (i < 0) return nullptr;
    // Writing past capacity grows to i + 10 slots: i = 3 on an empty array gives capacity 13 and
    // length 4, with slots 0 to 2 null.
    if (i >= a->capacity && !ResizePtrArray(a, i + 10)) return nullptr;
    void *old = i < a->length ? a->items[i] : nullptr;
    a->items[i] = p; if (i >= a->length) a->length = i + 1;
    return old;
}
void *InsertPtrArrayElement(PtrArray *a, int i, void *p) { SetPtrArrayElement(a, i < a->length ? a->length : i, p); return p; }
void *RemovePtrArrayElement(PtrArray *a, int i) { return GetPtrArrayElement(a, i); }
void SortPtrArray(PtrArray *, PTRARRAY_SORTFKT) {}
void *FindPtrArrayElement(const PtrArray *a, const void *, PTRARRAY_CMPFKT, int *index) { if (index) *index = a->length; return nullptr; }
void *FindSortedPtrArrayElement(const PtrArray *, const void *, PTRARRAY_CMPFKT, int *index) { if (index) *index = 0; return nullptr; }
void *FindPtrArrayElementKey(const PtrArray *a, const void *, PTRARRAY_KEYFKT, int *index) { if (index) *index = a->length; return nullptr; }
