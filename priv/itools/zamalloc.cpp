/* zamalloc.cpp -- the checking allocator (first cut: plain system allocator). */
#include "zamalloc.h"
#include "zammsg.h"

#include <cstdlib>
#include <cstring>

DEBUG_ALLOC_BLOCK *FIRST_DEBUG_ALLOC_BLOCK = nullptr;
DEBUG_ALLOC_BLOCK *LAST_DEBUG_ALLOC_BLOCK = nullptr;
long N_DEBUG_ALLOC_BLOCK = 0;
long DEBUG_ALLOC_SIZE = 0;
int DEBUG_ALLOC_BLOCK_ID = 0;
int DEBUG_ALLOC_GROUP_ID = 0;
int DEBUG_ALLOC_CHECK_FLAGS = 0;
int DEBUG_ALLOC_EXTRA_BEFORE = 0;
int DEBUG_ALLOC_EXTRA_AFTER = 0;
int DEBUG_ALLOC_EXTRA_SCALE = 0;
int DEBUG_ALLOC_LONG_ALIGN = 0;
DEBUG_ALLOC_BLOCK *ERROR_DEBUG_ALLOC_BLOCK = nullptr;
int N_DEBUG_ALLOC_BLOCK_ERROR = 0;
FILE *DEBUG_ALLOC_FILE = nullptr;
int NALLOC = 0;
int REALLOCCHECKMEMADD = 0;

void *_ZAMMalloc(const char *, int, const char *, size_t size) { return malloc(size ? size : 1); }
void *_ZAMCalloc(const char *, int, const char *, size_t n, size_t size) { return calloc(n ? n : 1, size ? size : 1); }
void *_ZAMRealloc(const char *, int, const char *, void *p, size_t size) { return realloc(p, size ? size : 1); }
void _ZAMFree(const char *, int, const char *, void *p) { free(p); }
char *_ZAMStrdup(const char *, int, const char *, const char *s) { return s ? strdup(s) : nullptr; }
void __ZAMFree(const char *, const char *, int, const char *, void *p) { free(p); }
void *__ZAMRealloc(const char *, const char *, int, const char *, void *p, size_t size) { return realloc(p, size ? size : 1); }
int _ZAMCheckAlloc(const char *, int, const char *) { return 0; }
int _ZAMAllocDumpState(const char *, int, const char *) { return 0; }
void _ZAMAllocDumpGroup(const char *, int, const char *, int) {}
void _ZAMAllocDumpBlock(const char *, int, const char *, const char *, const void *) {}
int ZAMAllocFlags(int flags) { int o = DEBUG_ALLOC_CHECK_FLAGS; DEBUG_ALLOC_CHECK_FLAGS = flags; return o; }
int ZAMAllocGroup(int group) { int o = DEBUG_ALLOC_GROUP_ID; DEBUG_ALLOC_GROUP_ID = group; return o; }
void ZAMAllocExtraSpace(int, int, int, int) {}
FILE *ZAMAllocDumpFILE(FILE *f) { FILE *o = DEBUG_ALLOC_FILE ? DEBUG_ALLOC_FILE : stdout; DEBUG_ALLOC_FILE = f; return o; }

void IfNULLErrExit(const void *p)
{
    if (!p) { Msg("Speicher nicht aussreichend!"); exit(0); }
}
void *ReallocCheck_(void *p, size_t size)
{
    if (!p) NALLOC++;
    size_t total = size + (size_t)REALLOCCHECKMEMADD;
    if (total == 0) return nullptr;
    void *q = realloc(p, total);
    IfNULLErrExit(q);
    return q;
}
int SetReallocCheckMemAdd(int add) { REALLOCCHECKMEMADD = add < 0 ? 0 : add; return REALLOCCHECKMEMADD; }
double **ReallocDouble2D(double **p, int rows, int cols)
{
    if (rows <= 0 || cols <= 0) return nullptr;
    if (!p) NALLOC++;
    double **q = (double **)realloc(p, rows * sizeof(double *) + (size_t)rows * cols * sizeof(double));
    IfNULLErrExit(q);
    double *d = (double *)(q + rows);
    for (int i = 0; i < rows; i++) q[i] = d + (size_t)i * cols;
    return q;
}
void ArrayReallocCopy(int n, double **arr, const double *src)
{
    if (n <= 0) { FREEN_(arr); return; }
    if (!*arr) NALLOC++;
    double *q = (double *)realloc(*arr, n * sizeof(double));
    IfNULLErrExit(q);
    memcpy(q, src, n * sizeof(double));
    *arr = q;
}
void FREEN_void(void **pp) { if (*pp) { free(*pp); NALLOC--; } *pp = nullptr; }
void InitDouble(int n, double *a, double v) { for (int i = 0; i < n; i++) a[i] = v; }
void ResetAllocCounter(void) { NALLOC = 0; }
int GetAllocCounter(void) { return NALLOC; }
void ZAMALLOC_Reset_State(void) {}
