/* txtpuf.h -- growing texts for the print-list writers, which build rows and
** lines of unknown length before they write them.
**
** The bytes live in one block of the checking allocator; TxtPufFrei releases
** it. A TXTPUF that was never added to holds no block and reads as "".
*/
#ifndef TXTPUF_H
#define TXTPUF_H

#include <stdarg.h>
#include <stddef.h>
#include <type_traits>

typedef struct TXTPUF {
    char *z;     /* null, or n bytes and a terminator */
    size_t n;    /* bytes held */
    size_t cap;  /* size of the block */
} TXTPUF;
static_assert(std::is_trivially_copyable<TXTPUF>::value, "");

#define TXTPUF_LEER {NULL, 0, 0}

/* Appends n bytes, a terminated text, n blanks (none for n <= 0), or a
** formatted text. Out of memory ends the program. */
void TxtPufAdd(TXTPUF *p, const char *z, size_t n);
void TxtPufAddS(TXTPUF *p, const char *z);
void TxtPufBlanks(TXTPUF *p, int n);
void TxtPufAddF(TXTPUF *p, const char *format, ...) __attribute__((format(printf, 2, 3)));
void TxtPufAddV(TXTPUF *p, const char *format, va_list ap) __attribute__((format(printf, 2, 0)));

/* The text ("" while empty). */
const char *TxtPufText(const TXTPUF *p);
/* Empties the text and keeps the block; releases the block. */
void TxtPufLeeren(TXTPUF *p);
void TxtPufFrei(TXTPUF *p);

/* Recycling of blocks between short-lived texts. While switched on,
** TxtPufFrei keeps a released block (up to a few) and the next text's first
** add takes it instead of a new one; a writer that builds many short texts
** (a table's cells) switches it on around its work and off at its end. The
** switches nest; the outermost TxtPufRecycelnAus releases the kept blocks, so
** that a writer leaves as many live blocks as it found. */
void TxtPufRecycelnAn(void);
void TxtPufRecycelnAus(void);

/* Releases the kept blocks and switches recycling off. Part of
** ITOOLS_Reset_State. */
void TxtPuf_Reset_State(void);

/* Copies at most nVisible visible characters of the first n bytes of z
** (stopping at a terminator): markup pairs (0xCE and a letter) and inline
** objects (0xCE '{' up to '}') count nothing and are never split. Past the
** cut the markup pairs are still copied (a cut text keeps its closing reset),
** the objects are not. Returns the visible characters taken. */
int TxtPufSichtbar(TXTPUF *p, const char *z, size_t n, int nVisible);

/* Copies src into dst of size bytes (size >= 1), cut where needed so that no
** markup pair is split: a cut that would leave a lone 0xCE at the end drops
** it. A null src gives "". */
void TxtKopieren(char *dst, size_t size, const char *src);

#endif
