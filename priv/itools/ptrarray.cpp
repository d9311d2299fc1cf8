/* ptrarray.cpp -- growable array of untyped pointers.
**
** Storage comes from the checking allocator; a failed allocation leaves the
** array as it was and is reported through the result.
*/
#include "ptrarray.h"
#include "zamalloc.h"

#include <cstdlib>
#include <cstring>

// File name passed with __LINE__ to each allocator call in this file.
static const char *const PA_FILE = "ptrarray.cpp";

/* The caller's comparison during SortPtrArray. */
static PTRARRAY_SORTFKT s_sortFkt = nullptr;

/* Capacity needed so that slot index exists. */
static int grownCapacity(const PtrArray *a, int index)
{
    // Grows by at least 10 slots, or further when the index lies beyond that. With capacity 4 and
    // index 5 the result is 14; with index 20 it is 21.
    int cap = a->capacity + 10;
    return index + 1 > cap ? index + 1 : cap;
}

PtrArray *CreatePtrArray(int n)
{
    // If AllocPtrArray fails, the record is released again, so the caller gets only null and
    // nothing to free.
    PtrArray *a = static_cast<PtrArray *>(_ZAMMalloc(PA_FILE, __LINE__, "null", sizeof(PtrArray)));
    if (!a)
        return nullptr;
    if (!AllocPtrArray(a, n)) {
        _ZAMFree(PA_FILE, __LINE__, "null", a);
        return nullptr;
    }
    return a;
}

int AllocPtrArray(PtrArray *a, int n)
{
    // Clears the fields first, so ResizePtrArray starts from a null pointer and capacity 0. Its
    // loop then nulls every slot 0..n-1.
    a->items = nullptr;
    a->length = 0;
    a->capacity = 0;
    return ResizePtrArray(a, n);
}

int ResizePtrArray(PtrArray *a, int n)
{
    // Used by FreePtrArray as well. Afterwards items is null and capacity 0, which the header
    // promises for an empty array.
    if (n <= 0) {
        if (a->items)
            _ZAMFree(PA_FILE, __LINE__, "null", a->items);
        a->items = nullptr;
        a->length = 0;
        a->capacity = 0;
        return 1;
    }
    void **q = static_cast<void **>(
        _ZAMRealloc(PA_FILE, __LINE__, "null", a->items, (size_t)n * sizeof(void *)));
    // On failure it returns before anything in a is written, so the old slots and length stay
    // valid.
    if (!q)
        return 0;
    // Nulls only the slots new beyond the old capacity; when shrinking the loop does not run.
    // Together with RemovePtrArrayElement this keeps every slot at or above the length null.
    for (int i = a->capacity; i < n; i++)
        q[i] = nullptr;
    a->items = q;
    a->capacity = n;
    // After a shrink the length must not point past the last slot.
    if (a->length > n)
        a->length = n;
    return 1;
}

void FreePtrArray(PtrArray *a)
{
    ResizePtrArray(a, 0);
}

void DestroyPtrArray(PtrArray *a)
{
    if (!a)
        return;
    FreePtrArray(a);
    _ZAMFree(PA_FILE, __LINE__, "null", a);
}

int PtrArrayLength(const PtrArray *a)
{
    return a->length;
}

int PtrArraySize(const PtrArray *a)
{
    return a->capacity;
}

void *GetPtrArrayElement(const PtrArray *a, int index)
{
    if (index < 0 || index >= a->length)
        return nullptr;
    return a->items[index];
}

void *SetPtrArrayElement(PtrArray *a, int index, void *p)
{
    if (index < 0)
        return nullptr;
    // Grows only when index is past the capacity. An index between length and capacity uses a slot
    // already there.
    if (index >= a->capacity && !ResizePtrArray(a, grownCapacity(a, index)))
        return nullptr;
    void *old = nullptr;
    // Writing past the length extends it. With length 3 and index 6 the length becomes 7, and
    // slots 3 to 5 are still null from the invariant. The return value is null then.
    if (index < a->length)
        old = a->items[index];
    else
        a->length = index + 1;
    a->items[index] = p;
    return old;
}

void *InsertPtrArrayElement(PtrArray *a, int index, void *p)
{
    if (index < 0)
        return nullptr;
    // Checks the capacity here rather than leaving it to SetPtrArrayElement. Set returns null both
    // on success past the length and on failure, so only this check lets Insert report failure.
    if (index >= a->length) {
        if (index >= a->capacity && !ResizePtrArray(a, grownCapacity(a, index)))
            return nullptr;
        SetPtrArrayElement(a, index, p);
        return p;
    }
    // One free slot is needed for the shift; grownCapacity(a, length) gives at least length + 1.
    if (a->length == a->capacity && !ResizePtrArray(a, grownCapacity(a, a->length)))
        return nullptr;
    // Moves the length - index slots from index up by one. With length 4 and index 1, slots 1..3
    // go to 2..4.
    memmove(a->items + index + 1, a->items + index, (size_t)(a->length - index) * sizeof(void *));
    a->items[index] = p;
    a->length++;
    return p;
}

void *RemovePtrArrayElement(PtrArray *a, int index)
{
    if (index < 0 || index >= a->length)
        return nullptr;
    void *old = a->items[index];
    memmove(a->items + index, a->items + index + 1,
            (size_t)(a->length - index - 1) * sizeof(void *));
    a->length--;
    // Nulls the vacated last slot to keep the slots above the length null.
    a->items[a->length] = nullptr;
    return old;
}

/* Slot comparison: set elements by the caller's comparison, nulls last. */
static int cmpSlots(const void *x, const void *y)
{
    // qsort hands over slot addresses, so each is dereferenced to get the element. Null elements
    // never reach the caller's comparison.
    const void *a = *static_cast<void *const *>(x);
    const void *b = *static_cast<void *const *>(y);
    if (a && b)
        return s_sortFkt(a, b);
    if (a)
        return -1;
    if (b)
        return 1;
    return 0;
}

void SortPtrArray(PtrArray *a, PTRARRAY_SORTFKT cmp)
{
    if (a->length < 2 || !cmp)
        return;
    // The comparison goes through a file-level pointer because qsort has no user argument. It is
    // reset afterwards.
    s_sortFkt = cmp;
    qsort(a->items, (size_t)a->length, sizeof(void *), cmpSlots);
    s_sortFkt = nullptr;
}

void *FindPtrArrayElement(const PtrArray *a, const void *key, PTRARRAY_CMPFKT cmp, int *index)
{
    for (int i = 0; i < a->length; i++) {
        // The comparison gets the address of the slot and the address of the local key, as
        // PTRARRAY_CMPFKT expects.
        if (cmp(&a->items[i], &key) == 0) {
            if (index)
                *index = i;
            return a->items[i];
        }
    }
    if (index)
        *index = a->length;
    return nullptr;
}

void *FindSortedPtrArrayElement(const PtrArray *a, const void *key, PTRARRAY_CMPFKT cmp,
                                int *index)
{
    int found = -1, pos = 0;
    int n = a->length;
    if (n == 0) {
        pos = 0;
    } else {
        // Checks the last element and then the first before bisecting, so a key above all elements
        // or equal to the last costs one comparison.
        int c = cmp(&a->items[n - 1], &key);
        if (c < 0) {
            pos = n;
        } else if (c == 0) {
            found = pos = n - 1;
        } else {
            c = cmp(&a->items[0], &key);
            if (c == 0) {
                found = pos = 0;
            } else if (c > 0) {
                pos = 0;
            } else {
                // With keys 10, 20, 30 and key 25: mid 1 gives 20 < 25, so lo = 2. Mid 2 gives 30
                // > 25, so hi = 2. The position is then 2 and the result null. With equal keys,
                // the match found is whichever the halving meets first, not necessarily the lowest
                // index.
                int lo = 0, hi = n;
                while (lo < hi) {
                    int mid = (lo + hi) / 2;
                    c = cmp(&a->items[mid], &key);
                    if (c == 0) {
                        found = mid;
                        break;
                    }
                    if (c < 0)
                        lo = mid + 1;
                    else
                        hi = mid;
                }
                pos = found >= 0 ? found : lo;
            }
        }
    }
    if (index)
        *index = pos;
    return found >= 0 ? a->items[found] : nullptr;
}

void *FindPtrArrayElementKey(const PtrArray *a, const void *key, PTRARRAY_KEYFKT match,
                             int *index)
{
    for (int i = 0; i < a->length; i++) {
        // The match function gets the element itself, not its address, unlike the other two
        // searches.
        if (match(a->items[i], key)) {
            if (index)
                *index = i;
            return a->items[i];
        }
    }
    if (index)
        *index = a->length;
    return nullptr;
}
