/* ptrarray.h -- growable array of untyped pointers.
**
** The array does not own what its elements point to. Its storage comes from
** the checking allocator; running out of memory is reported to the caller
** (null or 0) and does not end the program. Elements at or above the length
** are always null.
*/
#ifndef PTRARRAY_H
#define PTRARRAY_H

typedef struct PtrArray {
    void **items;    /* capacity slots, null when the capacity is 0 */
    int length;      /* used elements 0..length-1 (they may be null) */
    int capacity;    /* allocated slots */
} PtrArray;

/* Comparison of two elements for SortPtrArray (receives the elements). */
typedef int (*PTRARRAY_SORTFKT)(const void *a, const void *b);
/* Comparison for the searches: receives the address of an element and the
** address of the key; 0 for a match, negative when the element sorts before
** the key. */
typedef int (*PTRARRAY_CMPFKT)(const void *pElement, const void *pKey);
/* Match function of FindPtrArrayElementKey: receives an element and the key;
** non-zero for a match. */
typedef int (*PTRARRAY_KEYFKT)(const void *element, const void *key);

/* A new array with n null slots (none for n <= 0) and length 0; null when
** memory runs out. Release with DestroyPtrArray. */
PtrArray *CreatePtrArray(int n);
/* Initialises an existing record like CreatePtrArray (its old storage is not
** released). 1 on success, 0 when memory runs out (the record then empty). */
int AllocPtrArray(PtrArray *a, int n);
/* Capacity to n (n <= 0 releases the storage and empties the array); new
** slots null; the length is cut to n. 1 on success, 0 when memory runs out
** (the array unchanged). */
int ResizePtrArray(PtrArray *a, int n);
/* Releases the storage; the record stays, empty with capacity 0. */
void FreePtrArray(PtrArray *a);
/* Releases the storage and the record (from CreatePtrArray). Null does nothing. */
void DestroyPtrArray(PtrArray *a);

int PtrArrayLength(const PtrArray *a);
int PtrArraySize(const PtrArray *a);

/* The element at index, null outside 0..length-1. */
void *GetPtrArrayElement(const PtrArray *a, int index);
/* Stores p at index; returns the element replaced, or null when index was at
** or above the length (the length then becomes index + 1). Null for a
** negative index or when memory runs out (nothing changed). */
void *SetPtrArrayElement(PtrArray *a, int index, void *p);
/* Inserts p at index, moving the elements from there one slot up; at or above
** the length it stores like SetPtrArrayElement. Returns p, or null for a
** negative index or when memory runs out (nothing changed). */
void *InsertPtrArrayElement(PtrArray *a, int index, void *p);
/* Removes the element at index, moving the following ones down; returns it,
** or null for an index outside 0..length-1. */
void *RemovePtrArrayElement(PtrArray *a, int index);

/* Sorts the used elements by cmp (qsort; the order of equal elements is not
** defined); null elements go last. Not re-entrant. */
void SortPtrArray(PtrArray *a, PTRARRAY_SORTFKT cmp);

/* Linear search: the first element for which cmp(&element, &key) is 0, its
** index in *index (may be null); else null and the length. */
void *FindPtrArrayElement(const PtrArray *a, const void *key, PTRARRAY_CMPFKT cmp,
                          int *index);
/* Binary search in an array sorted ascending by cmp: the matching element and
** its index, or null and the position at which the key would be inserted. */
void *FindSortedPtrArrayElement(const PtrArray *a, const void *key,
                                PTRARRAY_CMPFKT cmp, int *index);
/* Linear search: the first element for which match(element, key) is non-zero
** and its index; else null and the length. */
void *FindPtrArrayElementKey(const PtrArray *a, const void *key, PTRARRAY_KEYFKT match,
                             int *index);

#endif
