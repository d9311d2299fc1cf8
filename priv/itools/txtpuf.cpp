/* txtpuf.cpp -- growing texts for the print-list writers. */
#include "txtpuf.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "zamalloc.h"

/* Blocks kept for reuse while recycling is on (LIFO), and the nesting depth
** of the switch. */
#define VORRAT_MAX 8
static struct {
    char *z;
    size_t cap;
} s_aVorrat[VORRAT_MAX];
static int s_nVorrat = 0;
static int s_nRecyceln = 0;

void TxtPufRecycelnAn(void)
{
    s_nRecyceln++;
}

void TxtPufRecycelnAus(void)
{
    // Only the call that brings the nesting depth back to zero empties the pool; a call made while
    // the depth is already zero empties it too.
    if (s_nRecyceln > 0 && --s_nRecyceln > 0) return;
    while (s_nVorrat > 0) FREEN_(&s_aVorrat[--s_nVorrat].z);
}

void TxtPuf_Reset_State(void)
{
    s_nRecyceln = 0;
    // With the depth forced to zero, the call below always releases the kept blocks, however
    // deeply the switch was nested.
    TxtPufRecycelnAus();
}

void TxtPufAdd(TXTPUF *p, const char *z, size_t n)
{
    // A text that holds no block yet takes the most recently kept block, so blocks are reused
    // last-in first-out; n starts again at 0.
    if (!p->z && s_nVorrat > 0) {
        s_nVorrat--;
        p->z = s_aVorrat[s_nVorrat].z;
        p->cap = s_aVorrat[s_nVorrat].cap;
        s_aVorrat[s_nVorrat].z = NULL;
        p->n = 0;
    }
    // The extra byte is for the terminator. The capacity starts at 128 and doubles: n = 100 plus
    // 60 more bytes needs 161, so 128 becomes 256.
    if (p->n + n + 1 > p->cap) {
        size_t cap = p->cap ? p->cap : 128;
        while (p->n + n + 1 > cap) cap *= 2;
        p->z = (char *)ReallocCheck_(p->z, cap);
        p->cap = cap;
    }
    if (n) memcpy(p->z + p->n, z, n);
    p->n += n;
    p->z[p->n] = '\0';
}

void TxtPufAddS(TXTPUF *p, const char *z)
{
    TxtPufAdd(p, z, strlen(z));
}

void TxtPufBlanks(TXTPUF *p, int n)
{
    for (int i = 0; i < n; i++) TxtPufAdd(p, " ", 1);
}

void TxtPufAddV(TXTPUF *p, const char *format, va_list ap)
{
    char zKurz[256];
    va_list aq;
    // The first formatting pass uses up its argument list, so it works on a copy and ap stays
    // usable for the second pass.
    va_copy(aq, ap);
    int len = vsnprintf(zKurz, sizeof zKurz, format, aq);
    va_end(aq);
    if (len < 0) return;
    // len does not count the terminator, so results of up to 255 bytes fit the stack buffer and
    // need only one pass.
    if ((size_t)len < sizeof zKurz) {
        TxtPufAdd(p, zKurz, (size_t)len);
        return;
    }
    char *zLang = (char *)ReallocCheck_(NULL, (size_t)len + 1);
    vsnprintf(zLang, (size_t)len + 1, format, ap);
    TxtPufAdd(p, zLang, (size_t)len);
    FREEN_(&zLang);
}

void TxtPufAddF(TXTPUF *p, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    TxtPufAddV(p, format, ap);
    va_end(ap);
}

const char *TxtPufText(const TXTPUF *p)
{
    return p->z ? p->z : "";
}

void TxtPufLeeren(TXTPUF *p)
{
    p->n = 0;
    if (p->z) p->z[0] = '\0';
}

void TxtPufFrei(TXTPUF *p)
{
    // The block is kept only while recycling is on and the pool has room; because p->z is cleared,
    // the FREEN_ below does nothing for a kept block.
    if (p->z && s_nRecyceln > 0 && s_nVorrat < VORRAT_MAX) {
        s_aVorrat[s_nVorrat].z = p->z;
        s_aVorrat[s_nVorrat].cap = p->cap;
        s_nVorrat++;
        p->z = NULL;
    }
    FREEN_(&p->z);
    p->n = 0;
    p->cap = 0;
}

int TxtPufSichtbar(TXTPUF *p, const char *z, size_t n, int nVisible)
{
    size_t i = 0;
    int nTaken = 0;
    while (i < n && z[i]) {
        if ((unsigned char)z[i] == 0xCE) {
            if (i + 1 >= n || !z[i + 1]) break;
            size_t j = i + 2;
            if (z[i + 1] == '{') {
                while (j < n && z[j] && z[j] != '}') j++;
                if (j < n && z[j] == '}') j++;
            }
            /* Past the cut only the attribute switches go on, so that a
            ** cut text still closes its bold or underline; objects stay out. */
            if (nTaken < nVisible || z[i + 1] != '{') TxtPufAdd(p, z + i, j - i);
            i = j;
            continue;
        }
        // Every byte that is not markup counts as one visible character.
        if (nTaken < nVisible) {
            TxtPufAdd(p, z + i, 1);
            nTaken++;
        }
        i++;
    }
    return nTaken;
}

void TxtKopieren(char *dst, size_t size, const char *src)
{
    size_t n = 0;
    if (!dst || size == 0) return;
    if (src) {
        /* Walk in markup pairs so that the cut never falls inside one. */
        while (src[n] && n < size - 1) {
            if ((unsigned char)src[n] == 0xCE && src[n + 1]) {
                // A pair that would not fit before the terminator is left out: with size 4 and src
                // "ab" followed by a pair, dst becomes "ab".
                if (n + 2 > size - 1) break;
                n += 2;
            } else {
                n++;
            }
        }
        memcpy(dst, src, n);
    }
    dst[n] = '\0';
}
