/* zamalloc.h -- the checking allocator and the checked wrappers around it.
**
** Every live block sits on one chain; its control header lies behind the
** user's bytes (unaligned, so it is only ever copied with memcpy). The calls
** verify the chain and report damage on the report stream (standard output
** unless changed). Most code calls ReallocCheck_ and FREEN_, which end
** the program with "Speicher nicht aussreichend!" when memory runs out.
*/
#ifndef ZAMALLOC_H
#define ZAMALLOC_H

#include <cstddef>
#include <cstdio>

/* ---------------------------------------------------------------------------
** Records and process-wide state
** ------------------------------------------------------------------------- */

#define DEBUG_ALLOC_KEY 0x0EDCBA98u

/* Fault bits of a report. */
#define DEBUG_ALLOC_ERR_CHAIN    0x1   /* chain broken */
#define DEBUG_ALLOC_ERR_BLOCK    0x2   /* a header is not sound */
#define DEBUG_ALLOC_ERR_NOTFOUND 0x4   /* pointer is no live block */
#define DEBUG_ALLOC_ERR_BEFORE   0x8   /* guard before a header damaged */
#define DEBUG_ALLOC_ERR_AFTER    0x10  /* guard behind a header damaged */
#define DEBUG_ALLOC_ERR_NOMEM    0x20  /* the system allocator failed */

/* Header flag: a fault of the block has been reported. It is set for
** whoever reads the header; the allocator keeps the mark beside the chain
** and never trusts this flag, which an overrun of the user's bytes writes. */
#define DEBUG_ALLOC_REPORTED 0x10000
#define DEBUG_ALLOC_NOBOOK   0x10000000    /* check flag: no bookkeeping */

/* How often the whole chain is verified. With up to DEBUG_ALLOC_WALK_ALWAYS
** live blocks every allocating, reallocating or releasing call walks it.
** With more, such a call checks the blocks it touches and their neighbours
** on the chain (and walks the whole chain when they look wrong), and the
** whole chain is walked once live count / DEBUG_ALLOC_WALK_SHARE calls have
** passed since its last walk: damage to a block that is not touched is
** reported after that many calls at the latest, and the cost of a call stays
** bounded on average however many blocks are live. The explicit check and
** the dumps always walk the whole chain. */
#define DEBUG_ALLOC_WALK_ALWAYS 256
#define DEBUG_ALLOC_WALK_SHARE  8

/* Control header of one block (copied in and out with memcpy). */
typedef struct DEBUG_ALLOC_BLOCK {
    unsigned int key;                 /* DEBUG_ALLOC_KEY while sound */
    int id;                           /* block number from 1 upwards */
    int group;                        /* group in force at (re)allocation */
    unsigned int flags;               /* DEBUG_ALLOC_REPORTED */
    int size;                         /* user size in bytes */
    void *ptr;                        /* start of the user block */
    struct DEBUG_ALLOC_BLOCK *older;  /* next older block, or null */
    struct DEBUG_ALLOC_BLOCK *newer;  /* next newer block, or null */
} DEBUG_ALLOC_BLOCK;

extern DEBUG_ALLOC_BLOCK *FIRST_DEBUG_ALLOC_BLOCK;  /* oldest live block */
extern DEBUG_ALLOC_BLOCK *LAST_DEBUG_ALLOC_BLOCK;   /* newest live block */
extern long N_DEBUG_ALLOC_BLOCK;      /* number of live blocks */
extern long DEBUG_ALLOC_SIZE;         /* sum of their user sizes */
extern int DEBUG_ALLOC_BLOCK_ID;      /* last block number given */
extern int DEBUG_ALLOC_GROUP_ID;      /* group stamped on new blocks */
extern int DEBUG_ALLOC_CHECK_FLAGS;   /* 0x1|0x2: no verification; 0x10000000: no bookkeeping */
extern int DEBUG_ALLOC_EXTRA_BEFORE;  /* guard words before the header */
extern int DEBUG_ALLOC_EXTRA_AFTER;   /* guard words behind the header */
extern int DEBUG_ALLOC_EXTRA_SCALE;   /* further guard words per user byte */
extern int DEBUG_ALLOC_LONG_ALIGN;    /* pad the guard before by size mod 4 */
extern DEBUG_ALLOC_BLOCK *ERROR_DEBUG_ALLOC_BLOCK;  /* header last found damaged */
extern int N_DEBUG_ALLOC_BLOCK_ERROR; /* number of reports made */
extern FILE *DEBUG_ALLOC_FILE;        /* report stream (stdout once used) */

extern int NALLOC;                    /* blocks taken through the wrappers */
extern int REALLOCCHECKMEMADD;        /* margin added by ReallocCheck_ */

/* ---------------------------------------------------------------------------
** The checking allocator
**
** Each operation takes the caller's source file, line and function first
** (texts may be null and are printed as "?????"); the macros below supply
** them. Faults are reported, never fatal: a failed system allocation gives
** null after the report.
** ------------------------------------------------------------------------- */

/* A new block of size bytes (uninitialised). */
void *_ZAMMalloc(const char *file, int line, const char *func, size_t size);
/* A new block of n * size bytes, all zero. */
void *_ZAMCalloc(const char *file, int line, const char *func, size_t n, size_t size);
/* The block resized to size bytes, contents kept up to the smaller size; a
** null p allocates. On failure null (the old block has then left the chain
** but is still valid memory; callers end the program). */
void *_ZAMRealloc(const char *file, int line, const char *func, void *p, size_t size);
/* Releases the block; null does nothing. A pointer that is no live block is
** reported and not released. */
void _ZAMFree(const char *file, int line, const char *func, void *p);
/* A new block holding a copy of s; null for a null s (with no verification). */
char *_ZAMStrdup(const char *file, int line, const char *func, const char *s);
/* As _ZAMFree and _ZAMRealloc, with op as the operation named in reports and
** without regard to the bookkeeping switch. */
void __ZAMFree(const char *op, const char *file, int line, const char *func, void *p);
void *__ZAMRealloc(const char *op, const char *file, int line, const char *func,
                   void *p, size_t size);
/* Verifies the chain; returns the fault bits, 0 when all is sound. */
int _ZAMCheckAlloc(const char *file, int line, const char *func);
/* Writes the state lines, then verifies as _ZAMCheckAlloc. */
int _ZAMAllocDumpState(const char *file, int line, const char *func);
/* Dumps the live blocks of one group (all for a negative group). */
void _ZAMAllocDumpGroup(const char *file, int line, const char *func, int group);
/* Dumps the block that starts at p; name is the pointer's name. */
void _ZAMAllocDumpBlock(const char *file, int line, const char *func,
                        const char *name, const void *p);

/* Setters; each returns the previous value. ZAMAllocExtraSpace has an effect
** only on its first call in a process (and returns nothing). A null stream
** silences every report (they are still counted). */
int ZAMAllocFlags(int flags);
int ZAMAllocGroup(int group);
void ZAMAllocExtraSpace(int longAlign, int before, int after, int scale);
FILE *ZAMAllocDumpFILE(FILE *f);

#define ZAMMalloc(size)        _ZAMMalloc(__FILE__, __LINE__, "null", (size))
#define ZAMCalloc(n, size)     _ZAMCalloc(__FILE__, __LINE__, "null", (n), (size))
#define ZAMRealloc(p, size)    _ZAMRealloc(__FILE__, __LINE__, "null", (p), (size))
#define ZAMFree(p)             _ZAMFree(__FILE__, __LINE__, "null", (p))
#define ZAMStrdup(s)           _ZAMStrdup(__FILE__, __LINE__, "null", (s))
#define ZAMCheckAlloc()        _ZAMCheckAlloc(__FILE__, __LINE__, "null")
#define ZAMAllocDumpState()    _ZAMAllocDumpState(__FILE__, __LINE__, "null")
#define ZAMAllocDumpGroup(g)   _ZAMAllocDumpGroup(__FILE__, __LINE__, "null", (g))
#define ZAMAllocDumpBlock(p)   _ZAMAllocDumpBlock(__FILE__, __LINE__, "null", #p, (p))

/* ---------------------------------------------------------------------------
** Checked wrappers (out of memory ends the program)
** ------------------------------------------------------------------------- */

/* Reallocates p (allocates for null) to size + REALLOCCHECKMEMADD bytes and
** returns it. A total of 0 returns null and leaves the old block untouched
** and live: never write `p = ReallocCheck_(p, 0)` for a live p, free it with
** FREEN_ instead. Increments NALLOC when p was null (also for a total of 0).
** Out of memory: "Speicher nicht aussreichend!" and exit status 0. */
void *ReallocCheck_(void *p, size_t size);

/* Sets REALLOCCHECKMEMADD (negative gives 0); returns the value set. */
int SetReallocCheckMemAdd(int add);

/* One block holding rows row pointers followed by rows * cols doubles; row i
** points to the doubles' area plus i * cols. rows or cols 0 (or less) give
** null and leave p alone. Increments NALLOC when p was null. Release with
** FREEN_. Out of memory ends the program. */
double **ReallocDouble2D(double **p, int rows, int cols);

/* Reallocates *arr to n doubles, copies n values from src (when src is set)
** and stores the new address in *arr. For n <= 0 the array is reallocated to
** a valid block of 0 bytes and nothing is copied (release it with FREEN_).
** Increments NALLOC when *arr was null and n > 0. Out of memory ends the
** program like ReallocCheck_. */
void ArrayReallocCopy(int n, double **arr, const double *src);

/* Releases the block *pp points to (nothing for null), decrements NALLOC
** when it was set, and sets *pp to null in every case. */
void FREEN_void(void **pp);
template <class T>
inline void FREEN_(T **pp)
{
    void *q = const_cast<void *>(static_cast<const void *>(*pp));
    FREEN_void(&q);
    *pp = nullptr;
}

/* When p is null: "Speicher nicht aussreichend!" through Msg in the current
** message mode, then exit status 0. Otherwise nothing. */
void IfNULLErrExit(const void *p);

/* Writes v into the first n elements of a; nothing for n < 1. */
void InitDouble(int n, double *a, double v);

/* NALLOC to 0; read NALLOC. */
void ResetAllocCounter(void);
int GetAllocCounter(void);

/* Puts the allocator's settings, counters and report state back to their
** start values. The chain itself is left alone (live blocks stay valid). */
void ZAMALLOC_Reset_State(void);

#endif
