/* zamalloc.cpp -- the checking allocator and the checked wrappers around it.
**
** One system block per allocation: the user's bytes first (so the user
** pointer is also the system block's start), then the guard before the
** header, the header, and the guard behind it. The header follows the user's
** bytes at any byte offset, so it is only ever read and written as a copy
** (memcpy); a DEBUG_ALLOC_BLOCK pointer is an address, never dereferenced.
**
** So that a program with many live blocks does not pay for all of them on
** every call, a table from user pointer to header finds a block at once, and
** a chain longer than DEBUG_ALLOC_WALK_ALWAYS blocks is walked whole only
** every live count / DEBUG_ALLOC_WALK_SHARE calls; each call in between
** checks the blocks it touches and their neighbours on the chain.
**
** Whether a block's fault has been reported is kept beside the chain, not
** trusted from the header's flags: the header lies right behind the user's
** bytes, so a short overrun writes those flags, and a mark forged that way
** would hide the damage from every later walk.
*/
#include "zamalloc.h"
#include "zammsg.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

/* ---------------------------------------------------------------------------
** Process-wide state
** ------------------------------------------------------------------------- */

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

/* DEBUG_ALLOC_FILE was set (to stdout at first use, or by the caller, null
** included); a null stream only silences reports once it was set. */
static int s_fileSet = 0;
/* ZAMAllocExtraSpace takes effect once per process. */
static int s_extraSpaceSet = 0;
/* Copy of the header remembered in ERROR_DEBUG_ALLOC_BLOCK, taken when the
** damage was found: the block may be gone by the time of the dump. */
static DEBUG_ALLOC_BLOCK s_errorCopy;
/* Checking calls since the whole chain was last walked. */
static long s_callsSinceWalk = 0;

static const char *const ZAM_WRAPPER_FILE = "zamalloc.cpp";

/* ---------------------------------------------------------------------------
** Header access
** ------------------------------------------------------------------------- */

static DEBUG_ALLOC_BLOCK hdrGet(const DEBUG_ALLOC_BLOCK *h)
{
    DEBUG_ALLOC_BLOCK b;
    memcpy(&b, static_cast<const void *>(h), sizeof b);
    return b;
}

static void hdrPut(DEBUG_ALLOC_BLOCK *h, const DEBUG_ALLOC_BLOCK &b)
{
    memcpy(static_cast<void *>(h), &b, sizeof b);
}

/* Bytes of the guard before the header for a block of size bytes. */
static size_t guardBefore(long size)
{
    size_t n = 4 * (size_t)DEBUG_ALLOC_EXTRA_BEFORE;
    if (DEBUG_ALLOC_LONG_ALIGN && size > 0)
        n += (size_t)(size % 4);
    return n;
}

/* Words of the guard behind the header. */
static size_t guardAfterWords(long size)
{
    return (size_t)DEBUG_ALLOC_EXTRA_AFTER + (size_t)size * (size_t)DEBUG_ALLOC_EXTRA_SCALE;
}

/* Bytes the system allocator is asked for; 0 when the size cannot be held
** (above the signed 32-bit size of the header, or overflowing). */
static size_t totalSize(size_t size)
{
    if (size > (size_t)INT_MAX)
        return 0;
    size_t words = guardAfterWords((long)size);
    size_t before = guardBefore((long)size);
    if (words > (SIZE_MAX - size - before - sizeof(DEBUG_ALLOC_BLOCK)) / 4)
        return 0;
    return size + before + sizeof(DEBUG_ALLOC_BLOCK) + 4 * words;
}

static DEBUG_ALLOC_BLOCK *headerOf(void *user, size_t size)
{
    return reinterpret_cast<DEBUG_ALLOC_BLOCK *>(static_cast<char *>(user) + size +
                                                 guardBefore((long)size));
}

/* 1 when the header at h lies where a block of its size starting at its ptr
** puts its header: what a header says of its own block fits its place. */
static int headerPlaced(const DEBUG_ALLOC_BLOCK *h, const DEBUG_ALLOC_BLOCK &b)
{
    if (b.ptr == nullptr || b.size < 0)
        return 0;
    const char *begin = reinterpret_cast<const char *>(h) - guardBefore(b.size) - b.size;
    return begin == static_cast<const char *>(b.ptr);
}

static int headerSound(const DEBUG_ALLOC_BLOCK *h, const DEBUG_ALLOC_BLOCK &b)
{
    return b.key == DEBUG_ALLOC_KEY && headerPlaced(h, b);
}

static void rememberError(DEBUG_ALLOC_BLOCK *h)
{
    ERROR_DEBUG_ALLOC_BLOCK = h;
    s_errorCopy = hdrGet(h);
}

static void initFile(void)
{
    if (!s_fileSet) {
        DEBUG_ALLOC_FILE = stdout;
        s_fileSet = 1;
    }
}

/* ---------------------------------------------------------------------------
** Index from user pointer to header
**
** Open addressing with linear probing; its memory comes from the system
** allocator. A pointer it knows is decided by its entry alone, which names
** the block's header from the moment the header is written until the block
** leaves the chain: an overrun may write that pointer into another header.
** A pointer it does not know is still searched on the chain, so a table that
** could not grow costs time, never a wrong answer. The table keeps its size when blocks are released
** (fresh memory is dear to touch, and a program that once held many blocks
** tends to do so again); the test reset gives it back with an empty chain.
** ------------------------------------------------------------------------- */

typedef struct DEBUG_ALLOC_INDEX_SLOT {
    const void *user;           /* null: the slot is free */
    DEBUG_ALLOC_BLOCK *h;
} DEBUG_ALLOC_INDEX_SLOT;

#define DEBUG_ALLOC_INDEX_MIN 1024  /* slots of a new table (a power of 2) */

static DEBUG_ALLOC_INDEX_SLOT *s_index = nullptr;
static size_t s_indexSlots = 0;     /* a power of 2, or 0 */
static size_t s_indexUsed = 0;

static size_t indexHome(const void *p)
{
    uint64_t x = (uint64_t)(uintptr_t)p;
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    return (size_t)x & (s_indexSlots - 1);
}

static void indexRelease(void)
{
    free(s_index);
    s_index = nullptr;
    s_indexSlots = 0;
    s_indexUsed = 0;
}

/* Doubles the table; 0 when the memory cannot be had (the table is kept). */
static int indexGrow(void)
{
    size_t n = s_indexSlots ? 2 * s_indexSlots : DEBUG_ALLOC_INDEX_MIN;
    if (n < s_indexSlots || n > SIZE_MAX / sizeof(DEBUG_ALLOC_INDEX_SLOT))
        return 0;
    DEBUG_ALLOC_INDEX_SLOT *neu = static_cast<DEBUG_ALLOC_INDEX_SLOT *>(
        calloc(n, sizeof(DEBUG_ALLOC_INDEX_SLOT)));
    if (!neu)
        return 0;
    DEBUG_ALLOC_INDEX_SLOT *alt = s_index;
    size_t nAlt = s_indexSlots;
    s_index = neu;
    s_indexSlots = n;
    for (size_t i = 0; i < nAlt; i++) {
        if (!alt[i].user)
            continue;
        size_t k = indexHome(alt[i].user);
        while (s_index[k].user)
            k = (k + 1) & (n - 1);
        s_index[k] = alt[i];
    }
    free(alt);
    return 1;
}

/* The slot holding p, or -1. */
static long indexSlot(const void *p)
{
    if (!s_indexUsed || !p)
        return -1;
    for (size_t k = indexHome(p);; k = (k + 1) & (s_indexSlots - 1)) {
        if (!s_index[k].user)
            return -1;
        if (s_index[k].user == p)
            return (long)k;
    }
}

/* Records p -> h. Kept at most half full; when it cannot grow it takes up
** to three quarters and leaves further blocks to the search on the chain. */
static void indexPut(const void *p, DEBUG_ALLOC_BLOCK *h)
{
    long k = indexSlot(p);
    if (k >= 0) {
        s_index[k].h = h;
        return;
    }
    if (2 * (s_indexUsed + 1) > s_indexSlots && !indexGrow() &&
        4 * (s_indexUsed + 1) > 3 * s_indexSlots)
        return;
    size_t i = indexHome(p);
    while (s_index[i].user)
        i = (i + 1) & (s_indexSlots - 1);
    s_index[i].user = p;
    s_index[i].h = h;
    s_indexUsed++;
}

/* Forgets p; the entries behind it move up so that no probe sequence breaks. */
static void indexDrop(const void *p)
{
    long k = indexSlot(p);
    if (k < 0)
        return;
    const size_t mask = s_indexSlots - 1;
    size_t frei = (size_t)k;
    for (size_t j = (frei + 1) & mask; s_index[j].user; j = (j + 1) & mask) {
        /* An entry may fill the hole unless its home lies cyclically in
        ** (hole, j]. */
        size_t home = indexHome(s_index[j].user);
        if (((j - home) & mask) >= ((j - frei) & mask)) {
            s_index[frei] = s_index[j];
            frei = j;
        }
    }
    s_index[frei].user = nullptr;
    s_index[frei].h = nullptr;
    s_indexUsed--;
}

/* ---------------------------------------------------------------------------
** Reported blocks
**
** A block whose fault has been reported is passed over by later walks. The
** mark is kept here, by header address, where no overrun of a user block can
** reach it; the header's flag DEBUG_ALLOC_REPORTED is still set for whoever
** reads the header, but never trusted. With the mark go the block's links to
** its neighbours as the sound part of the chain gives them when it is marked
** (kept up to date as the chain changes): the links in a damaged header may
** be overwritten, and a walk passing over the block must not follow them.
** Marked blocks are few (they are damaged); the list is sorted by address.
** ------------------------------------------------------------------------- */

#define MARK_OLDER 0x1  /* DEBUG_ALLOC_MARK.older is known */
#define MARK_NEWER 0x2  /* DEBUG_ALLOC_MARK.newer is known */

typedef struct DEBUG_ALLOC_MARK {
    DEBUG_ALLOC_BLOCK *h;
    DEBUG_ALLOC_BLOCK *older;
    DEBUG_ALLOC_BLOCK *newer;
    int known;                  /* MARK_OLDER | MARK_NEWER */
} DEBUG_ALLOC_MARK;

static DEBUG_ALLOC_MARK *s_marks = nullptr;
static size_t s_nMarks = 0;
static size_t s_marksCap = 0;

/* Position of h in the sorted list, or where it would go. */
static size_t markPos(const DEBUG_ALLOC_BLOCK *h)
{
    size_t lo = 0, hi = s_nMarks;
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        if ((uintptr_t)s_marks[mid].h < (uintptr_t)h)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

/* The mark of h, or null when its fault has not been reported. */
static DEBUG_ALLOC_MARK *markOf(const DEBUG_ALLOC_BLOCK *h)
{
    if (!s_nMarks || !h)
        return nullptr;
    size_t i = markPos(h);
    return i < s_nMarks && s_marks[i].h == h ? &s_marks[i] : nullptr;
}

/* A new mark for h with no link known; null when no memory is left for it
** (the block is then reported again by the next walk). */
static DEBUG_ALLOC_MARK *markAdd(DEBUG_ALLOC_BLOCK *h)
{
    if (s_nMarks == s_marksCap) {
        size_t n = s_marksCap ? 2 * s_marksCap : 16;
        if (n > SIZE_MAX / sizeof(DEBUG_ALLOC_MARK))
            return nullptr;
        DEBUG_ALLOC_MARK *neu =
            static_cast<DEBUG_ALLOC_MARK *>(realloc(s_marks, n * sizeof(DEBUG_ALLOC_MARK)));
        if (!neu)
            return nullptr;
        s_marks = neu;
        s_marksCap = n;
    }
    size_t i = markPos(h);
    memmove(&s_marks[i + 1], &s_marks[i], (s_nMarks - i) * sizeof(DEBUG_ALLOC_MARK));
    s_nMarks++;
    s_marks[i].h = h;
    s_marks[i].older = nullptr;
    s_marks[i].newer = nullptr;
    s_marks[i].known = 0;
    return &s_marks[i];
}

/* Forgets the mark of a block that leaves the chain. */
static void markDrop(const DEBUG_ALLOC_BLOCK *h)
{
    DEBUG_ALLOC_MARK *m = markOf(h);
    if (!m)
        return;
    size_t i = (size_t)(m - s_marks);
    memmove(&s_marks[i], &s_marks[i + 1], (s_nMarks - i - 1) * sizeof(DEBUG_ALLOC_MARK));
    s_nMarks--;
}

static void marksRelease(void)
{
    free(s_marks);
    s_marks = nullptr;
    s_nMarks = 0;
    s_marksCap = 0;
}

static void hdrSetNewer(DEBUG_ALLOC_BLOCK *h, DEBUG_ALLOC_BLOCK *newer)
{
    DEBUG_ALLOC_BLOCK b = hdrGet(h);
    b.newer = newer;
    hdrPut(h, b);
    if (DEBUG_ALLOC_MARK *m = markOf(h)) {
        m->newer = newer;
        m->known |= MARK_NEWER;
    }
}

static void hdrSetOlder(DEBUG_ALLOC_BLOCK *h, DEBUG_ALLOC_BLOCK *older)
{
    DEBUG_ALLOC_BLOCK b = hdrGet(h);
    b.older = older;
    hdrPut(h, b);
    if (DEBUG_ALLOC_MARK *m = markOf(h)) {
        m->older = older;
        m->known |= MARK_OLDER;
    }
}

/* The newer (older) neighbour of h as far as it can be trusted: from its mark
** when it has one, else from its header when that is sound. 0 when neither
** tells it; a damaged header's links are never followed. */
static int trustedNewer(const DEBUG_ALLOC_BLOCK *h, DEBUG_ALLOC_BLOCK **newer)
{
    if (const DEBUG_ALLOC_MARK *m = markOf(h)) {
        *newer = m->newer;
        return (m->known & MARK_NEWER) != 0;
    }
    DEBUG_ALLOC_BLOCK b = hdrGet(h);
    if (!headerSound(h, b))
        return 0;
    *newer = b.newer;
    return 1;
}

static int trustedOlder(const DEBUG_ALLOC_BLOCK *h, DEBUG_ALLOC_BLOCK **older)
{
    if (const DEBUG_ALLOC_MARK *m = markOf(h)) {
        *older = m->older;
        return (m->known & MARK_OLDER) != 0;
    }
    DEBUG_ALLOC_BLOCK b = hdrGet(h);
    if (!headerSound(h, b))
        return 0;
    *older = b.older;
    return 1;
}

/* The neighbours of h on the chain, found from both ends along trusted links
** (never through h's own header); 0 in *known for a side that cannot be told. */
static void neighboursOf(const DEBUG_ALLOC_BLOCK *h, DEBUG_ALLOC_BLOCK **older,
                         DEBUG_ALLOC_BLOCK **newer, int *known)
{
    const long limit = N_DEBUG_ALLOC_BLOCK + 2;
    *older = *newer = nullptr;
    *known = 0;
    DEBUG_ALLOC_BLOCK *vor = nullptr, *x = FIRST_DEBUG_ALLOC_BLOCK;
    for (long k = 0; x && x != h && k < limit; k++) {
        vor = x;
        if (!trustedNewer(vor, &x))
            x = nullptr;
    }
    if (x == h) {
        *older = vor;
        *known |= MARK_OLDER;
    }
    DEBUG_ALLOC_BLOCK *nach = nullptr;
    x = LAST_DEBUG_ALLOC_BLOCK;
    for (long k = 0; x && x != h && k < limit; k++) {
        nach = x;
        if (!trustedOlder(nach, &x))
            x = nullptr;
    }
    if (x == h) {
        *newer = nach;
        *known |= MARK_NEWER;
    }
    if (*known == (MARK_OLDER | MARK_NEWER))
        return;
    /* Another damaged header on the way: the index names every live header,
    ** so the neighbour is the one whose link names h, or the one h's own link
    ** names. Reading a header the index gives is safe even when it is
    ** damaged, and no overrun writes the exact address of a live header by
    ** chance. */
    const DEBUG_ALLOC_BLOCK eigen = hdrGet(h);
    for (size_t i = 0; i < s_indexSlots; i++) {
        DEBUG_ALLOC_BLOCK *y = s_index[i].h;
        if (!s_index[i].user || y == h)
            continue;
        DEBUG_ALLOC_BLOCK b = hdrGet(y);
        if (const DEBUG_ALLOC_MARK *m = markOf(y)) {
            b.older = (m->known & MARK_OLDER) ? m->older : nullptr;
            b.newer = (m->known & MARK_NEWER) ? m->newer : nullptr;
        }
        if (!(*known & MARK_OLDER) && (b.newer == h || eigen.older == y)) {
            *older = y;
            *known |= MARK_OLDER;
        }
        if (!(*known & MARK_NEWER) && (b.older == h || eigen.newer == y)) {
            *newer = y;
            *known |= MARK_NEWER;
        }
    }
}

/* Marks h as reported: its mark with the links to its neighbours, and the
** header's flag. */
static void markReported(DEBUG_ALLOC_BLOCK *h)
{
    if (!markOf(h)) {
        DEBUG_ALLOC_BLOCK *older, *newer;
        int known;
        neighboursOf(h, &older, &newer, &known);
        if (DEBUG_ALLOC_MARK *m = markAdd(h)) {
            m->older = older;
            m->newer = newer;
            m->known = known;
        }
    }
    DEBUG_ALLOC_BLOCK b = hdrGet(h);
    b.flags |= DEBUG_ALLOC_REPORTED;
    hdrPut(h, b);
}

/* ---------------------------------------------------------------------------
** Chain
** ------------------------------------------------------------------------- */

/* Puts a fresh header for the block at user (size bytes, number id) on the
** newest end of the chain and fills both guards. */
static DEBUG_ALLOC_BLOCK *linkNew(void *user, size_t size, int id)
{
    DEBUG_ALLOC_BLOCK *h = headerOf(user, size);
    DEBUG_ALLOC_BLOCK b;
    memset(&b, 0, sizeof b);
    b.key = DEBUG_ALLOC_KEY;
    b.id = id;
    b.group = DEBUG_ALLOC_GROUP_ID;
    b.flags = 0;
    b.size = (int)size;
    b.ptr = user;
    b.older = LAST_DEBUG_ALLOC_BLOCK;
    b.newer = nullptr;
    hdrPut(h, b);
    if (LAST_DEBUG_ALLOC_BLOCK)
        hdrSetNewer(LAST_DEBUG_ALLOC_BLOCK, h);
    else
        FIRST_DEBUG_ALLOC_BLOCK = h;
    LAST_DEBUG_ALLOC_BLOCK = h;
    indexPut(user, h);

    memset(static_cast<char *>(user) + size, 'v', guardBefore((long)size));
    unsigned char *after = reinterpret_cast<unsigned char *>(h) + sizeof(DEBUG_ALLOC_BLOCK);
    const unsigned int key = DEBUG_ALLOC_KEY;
    for (size_t i = 0, n = guardAfterWords((long)size); i < n; i++)
        memcpy(after + 4 * i, &key, 4);
    return h;
}

/* Takes a block with a sound header off the chain through its own links. */
static void unlinkSound(const DEBUG_ALLOC_BLOCK &b)
{
    if (b.older)
        hdrSetNewer(b.older, b.newer);
    else
        FIRST_DEBUG_ALLOC_BLOCK = b.newer;
    if (b.newer)
        hdrSetOlder(b.newer, b.older);
    else
        LAST_DEBUG_ALLOC_BLOCK = b.older;
}

/* Takes a block whose header is damaged, or that was reported, off the chain
** without reading its own links: its neighbours are found by walking from
** both ends. Its mark goes with it. */
static void unlinkDamaged(DEBUG_ALLOC_BLOCK *h)
{
    DEBUG_ALLOC_BLOCK *older, *newer;
    int known;
    neighboursOf(h, &older, &newer, &known);
    markDrop(h);

    if (older)
        hdrSetNewer(older, newer);
    else if (FIRST_DEBUG_ALLOC_BLOCK == h)
        FIRST_DEBUG_ALLOC_BLOCK = newer;
    if (newer)
        hdrSetOlder(newer, older);
    else if (LAST_DEBUG_ALLOC_BLOCK == h)
        LAST_DEBUG_ALLOC_BLOCK = older;
}

/* Takes the block at h (header b) off the chain: through its own links when
** its header is sound and it was never reported, else by its neighbours. */
static void unlinkBlock(DEBUG_ALLOC_BLOCK *h, const DEBUG_ALLOC_BLOCK &b)
{
    if (!markOf(h) && headerSound(h, b))
        unlinkSound(b);
    else
        unlinkDamaged(h);
}

/* Fault bits of the two guards of a block with a sound header. */
static int guardBits(const DEBUG_ALLOC_BLOCK *h, const DEBUG_ALLOC_BLOCK &b)
{
    int bits = 0;
    const unsigned int key = DEBUG_ALLOC_KEY;
    const unsigned char *before = static_cast<const unsigned char *>(b.ptr) + b.size;
    for (size_t i = 0, n = guardBefore(b.size); i < n; i++)
        if (before[i] != 'v')
            bits |= DEBUG_ALLOC_ERR_BEFORE;
    const unsigned char *after = reinterpret_cast<const unsigned char *>(h) + sizeof b;
    for (size_t i = 0, n = guardAfterWords(b.size); i < n; i++) {
        unsigned int w;
        memcpy(&w, after + 4 * i, 4);
        if (w != key)
            bits |= DEBUG_ALLOC_ERR_AFTER;
    }
    return bits;
}

/* Walks the whole chain; returns the fault bits. */
static int Check_DEBUG_ALLOC_BLOCK(void)
{
    if (DEBUG_ALLOC_CHECK_FLAGS & 0x3)
        return 0;
    s_callsSinceWalk = 0;
    if (!FIRST_DEBUG_ALLOC_BLOCK)
        return N_DEBUG_ALLOC_BLOCK != 0 ? DEBUG_ALLOC_ERR_CHAIN : 0;
    if (N_DEBUG_ALLOC_BLOCK == 0) {
        markReported(FIRST_DEBUG_ALLOC_BLOCK);
        return DEBUG_ALLOC_ERR_CHAIN;
    }

    int bits = 0;
    long count = 0;
    for (DEBUG_ALLOC_BLOCK *h = FIRST_DEBUG_ALLOC_BLOCK; h;) {
        count++;
        if (count > N_DEBUG_ALLOC_BLOCK) {
            markReported(h);
            return bits | DEBUG_ALLOC_ERR_CHAIN;
        }
        if (DEBUG_ALLOC_MARK *m = markOf(h)) {
            /* Reported before: passed over by the links kept with its mark.
            ** When the newer one is not known it is looked for again (the
            ** blocks around may have changed); not found, the chain ends here
            ** for the walk, and the count tells that it is broken. */
            if (!(m->known & MARK_NEWER)) {
                DEBUG_ALLOC_BLOCK *older, *newer;
                int known;
                neighboursOf(h, &older, &newer, &known);
                if (!(known & MARK_NEWER))
                    break;
                m->newer = newer;
                m->known |= MARK_NEWER;
            }
            h = m->newer;
            continue;
        }
        DEBUG_ALLOC_BLOCK b = hdrGet(h);
        if (!headerSound(h, b)) {
            rememberError(h);
            markReported(h);
            s_errorCopy.flags |= DEBUG_ALLOC_REPORTED;
            return bits | DEBUG_ALLOC_ERR_BLOCK;
        }
        bits |= guardBits(h, b);
        h = b.newer;
    }
    if (count != N_DEBUG_ALLOC_BLOCK)
        bits |= DEBUG_ALLOC_ERR_CHAIN;
    return bits;
}

/* 1 when the block at h is sound or already reported and, when it has
** neighbours that are not reported, they are sound and point back to it; a
** block without an older (newer) neighbour must be the oldest (newest). A
** null h passes. */
static int neighbourhoodSound(DEBUG_ALLOC_BLOCK *h)
{
    if (!h || markOf(h))
        return 1;
    DEBUG_ALLOC_BLOCK b = hdrGet(h);
    if (!headerSound(h, b) || guardBits(h, b))
        return 0;
    if (b.older) {
        if (!markOf(b.older)) {
            DEBUG_ALLOC_BLOCK o = hdrGet(b.older);
            if (!headerSound(b.older, o) || guardBits(b.older, o) || o.newer != h)
                return 0;
        }
    } else if (FIRST_DEBUG_ALLOC_BLOCK != h) {
        return 0;
    }
    if (b.newer) {
        if (!markOf(b.newer)) {
            DEBUG_ALLOC_BLOCK n = hdrGet(b.newer);
            if (!headerSound(b.newer, n) || guardBits(b.newer, n) || n.older != h)
                return 0;
        }
    } else if (LAST_DEBUG_ALLOC_BLOCK != h) {
        return 0;
    }
    return 1;
}

/* The verification of one allocating, reallocating or releasing call that
** touches the blocks a and b (either may be null); returns the fault bits.
** A short chain is walked whole on every call. A longer one is walked whole
** when live count / DEBUG_ALLOC_WALK_SHARE calls have passed since its last
** walk, or at once when a touched block or a neighbour looks wrong; so each
** call costs a bounded time on average, and damage anywhere is reported
** after a bounded number of calls. */
static int checkCall(DEBUG_ALLOC_BLOCK *a, DEBUG_ALLOC_BLOCK *b)
{
    if (DEBUG_ALLOC_CHECK_FLAGS & 0x3)
        return 0;
    if (N_DEBUG_ALLOC_BLOCK <= DEBUG_ALLOC_WALK_ALWAYS || !FIRST_DEBUG_ALLOC_BLOCK ||
        !LAST_DEBUG_ALLOC_BLOCK ||
        ++s_callsSinceWalk >= N_DEBUG_ALLOC_BLOCK / DEBUG_ALLOC_WALK_SHARE ||
        !neighbourhoodSound(a) || !neighbourhoodSound(b))
        return Check_DEBUG_ALLOC_BLOCK();
    return 0;
}

/* Looks p up from the newest block; 0 and *found when found, else 0x4 or 0x5.
** The index names the header of every live block it holds, so a pointer it
** knows belongs to that header alone: the block is found while its header
** still names p, and otherwise not at all, since no other header can be p's
** (an overrun may have written p into one). A pointer the index does not
** know (released, foreign, or left out of a table that could not grow) is
** searched on the chain, where a header is taken only when it lies where a
** block of its size starting at p puts its header; the walk goes on past a
** damaged header only by the links kept when it was reported, and one not
** yet reported ends it (its links may be overwritten). The chain is walked
** for a pointer not found in either case, so that a chain longer than the
** live count still gives 0x5. */
static int searchBlock(const void *p, DEBUG_ALLOC_BLOCK **found)
{
    long k = indexSlot(p);
    DEBUG_ALLOC_BLOCK *bekannt = k >= 0 ? s_index[k].h : nullptr;
    if (bekannt && hdrGet(bekannt).ptr == p) {
        *found = bekannt;
        return 0;
    }
    long count = 0;
    for (DEBUG_ALLOC_BLOCK *h = LAST_DEBUG_ALLOC_BLOCK; h;) {
        count++;
        if (count > N_DEBUG_ALLOC_BLOCK)
            return DEBUG_ALLOC_ERR_NOTFOUND | DEBUG_ALLOC_ERR_CHAIN;
        DEBUG_ALLOC_BLOCK b = hdrGet(h);
        if (!bekannt && b.ptr == p && headerPlaced(h, b)) {
            *found = h;
            return 0;
        }
        if (!trustedOlder(h, &h))
            break;
    }
    return DEBUG_ALLOC_ERR_NOTFOUND;
}

/* ---------------------------------------------------------------------------
** Reports
** ------------------------------------------------------------------------- */

static const char *txt(const char *s)
{
    return s ? s : "?????";
}

static void dumpHeader(const DEBUG_ALLOC_BLOCK *h, const DEBUG_ALLOC_BLOCK &b)
{
    long size = b.size;
    const char *begin = reinterpret_cast<const char *>(h) - guardBefore(size >= 0 ? size : 0) - size;
    printf("        Key:   0x%lx\n", (unsigned long)b.key);
    printf("        ID:    %ld\n", (long)b.id);
    printf("        group: %ld\n", (long)b.group);
    printf("        size:  %ld\n", size);
    printf("        ptr:   %p\n", b.ptr);
    printf("        begin: %p\n", static_cast<const void *>(begin));
    fflush(stdout);
}

static void stateLines(const char *head, const char *file, int line, const char *func)
{
    fprintf(DEBUG_ALLOC_FILE, "*** %s: Function=\"%s\", File=\"%s\", Line=%d:\n", head,
            txt(func), txt(file), line);
    fprintf(DEBUG_ALLOC_FILE, "    Anzahl Speicherbloecke = %ld\n", N_DEBUG_ALLOC_BLOCK);
    fprintf(DEBUG_ALLOC_FILE, "    Allokierter Speicher = %ld Bytes\n", DEBUG_ALLOC_SIZE);
    fflush(DEBUG_ALLOC_FILE);
}

static void DEBUG_ALLOC_ERROR(int bits, const char *op, const char *file, int line,
                              const char *func)
{
    N_DEBUG_ALLOC_BLOCK_ERROR++;
    if (!DEBUG_ALLOC_FILE)
        return;
    stateLines("ZAMAllocDumpState", file, line, func);
    fprintf(DEBUG_ALLOC_FILE, "*** Function=\"%s (%s)\", File=\"%s\", Line=%d:\n", txt(func),
            txt(op), txt(file), line);
    if (bits & DEBUG_ALLOC_ERR_CHAIN)
        fprintf(DEBUG_ALLOC_FILE, "    Speicherkette fehlerhaft\n");
    if (bits & DEBUG_ALLOC_ERR_NOTFOUND)
        fprintf(DEBUG_ALLOC_FILE, "    Speicherinfo nicht gefunden\n");
    if (bits & DEBUG_ALLOC_ERR_BLOCK) {
        fprintf(DEBUG_ALLOC_FILE, "    Speicherblock fehlerhaft\n");
        if (ERROR_DEBUG_ALLOC_BLOCK) {
            fflush(DEBUG_ALLOC_FILE);
            dumpHeader(ERROR_DEBUG_ALLOC_BLOCK, s_errorCopy);
            ERROR_DEBUG_ALLOC_BLOCK = nullptr;
        }
    }
    if (bits & DEBUG_ALLOC_ERR_BEFORE)
        fprintf(DEBUG_ALLOC_FILE, "    Bereich vor Speicherblock unzulaessig\n");
    if (bits & DEBUG_ALLOC_ERR_AFTER)
        fprintf(DEBUG_ALLOC_FILE, "    Bereich nach Speicherblock unzulaessig\n");
    if (bits & DEBUG_ALLOC_ERR_NOMEM)
        fprintf(DEBUG_ALLOC_FILE, "    Speicher kann nicht allokiert werden\n");
    fflush(DEBUG_ALLOC_FILE);
}

/* ---------------------------------------------------------------------------
** Allocator API
** ------------------------------------------------------------------------- */

/* The three allocating operations; kind 0 malloc, 1 calloc, 2 strdup. */
static void *allocate(const char *op, const char *file, int line, const char *func,
                      size_t size, int kind, const char *text)
{
    if (DEBUG_ALLOC_CHECK_FLAGS & DEBUG_ALLOC_NOBOOK) {
        void *q = kind == 1 ? calloc(size ? size : 1, 1) : malloc(size ? size : 1);
        if (q && kind == 2)
            memcpy(q, text, size);
        return q;
    }
    initFile();
    /* The newest block gets a new neighbour. */
    int bits = checkCall(LAST_DEBUG_ALLOC_BLOCK, nullptr);
    size_t total = totalSize(size);
    void *user = total ? malloc(total) : nullptr;
    if (!user) {
        bits |= DEBUG_ALLOC_ERR_NOMEM;
    } else {
        DEBUG_ALLOC_BLOCK_ID++;
        linkNew(user, size, DEBUG_ALLOC_BLOCK_ID);
        N_DEBUG_ALLOC_BLOCK++;
        DEBUG_ALLOC_SIZE += (long)size;
        if (kind == 1)
            memset(user, 0, size);
        else if (kind == 2)
            memcpy(user, text, size);
    }
    if (bits)
        DEBUG_ALLOC_ERROR(bits, op, file, line, func);
    return user;
}

void *_ZAMMalloc(const char *file, int line, const char *func, size_t size)
{
    return allocate("ZAMMalloc", file, line, func, size, 0, nullptr);
}

void *_ZAMCalloc(const char *file, int line, const char *func, size_t n, size_t size)
{
    size_t bytes = (size && n > SIZE_MAX / size) ? SIZE_MAX : n * size;
    return allocate("ZAMCalloc", file, line, func, bytes, 1, nullptr);
}

char *_ZAMStrdup(const char *file, int line, const char *func, const char *s)
{
    if (!s)
        return nullptr;
    return static_cast<char *>(allocate("ZAMStrdup", file, line, func, strlen(s) + 1, 2, s));
}

static void freeBlock(const char *op, const char *file, int line, const char *func, void *p)
{
    if (!p)
        return;
    initFile();
    DEBUG_ALLOC_BLOCK *h = nullptr;
    int r = searchBlock(p, &h);
    if (r) {
        DEBUG_ALLOC_ERROR(r, op, file, line, func);
        return;
    }
    int bits = checkCall(h, nullptr);
    DEBUG_ALLOC_BLOCK b = hdrGet(h);
    indexDrop(p);
    if (b.key == DEBUG_ALLOC_KEY) {
        unlinkBlock(h, b);
        N_DEBUG_ALLOC_BLOCK--;
        DEBUG_ALLOC_SIZE -= b.size;
        if (ERROR_DEBUG_ALLOC_BLOCK == h)
            ERROR_DEBUG_ALLOC_BLOCK = nullptr;
        free(p);
        if (bits)
            DEBUG_ALLOC_ERROR(bits, op, file, line, func);
        return;
    }
    /* Damaged key: report it with its dump, then take it off the chain by its
    ** neighbours and release it, so later checks do not find it again. */
    rememberError(h);
    DEBUG_ALLOC_ERROR(bits | DEBUG_ALLOC_ERR_BLOCK, op, file, line, func);
    unlinkDamaged(h);
    N_DEBUG_ALLOC_BLOCK--;
    DEBUG_ALLOC_SIZE -= b.size;
    ERROR_DEBUG_ALLOC_BLOCK = nullptr;
    free(p);
}

void _ZAMFree(const char *file, int line, const char *func, void *p)
{
    if (DEBUG_ALLOC_CHECK_FLAGS & DEBUG_ALLOC_NOBOOK) {
        free(p);
        return;
    }
    freeBlock("ZAMFree", file, line, func, p);
}

void __ZAMFree(const char *op, const char *file, int line, const char *func, void *p)
{
    freeBlock(op, file, line, func, p);
}

static void *reallocBlock(const char *op, const char *file, int line, const char *func,
                          void *p, size_t size)
{
    initFile();
    int id = 0;
    long oldSize = 0;
    void *old = nullptr;    /* the found block's memory, handed to realloc */
    DEBUG_ALLOC_BLOCK *h = nullptr;
    int r = p ? searchBlock(p, &h) : 0;
    /* The search only reads, so verifying after it reports as before; the
    ** block leaves its place and joins the newest. */
    int bits = checkCall(h, LAST_DEBUG_ALLOC_BLOCK);
    if (p) {
        if (!r) {
            DEBUG_ALLOC_BLOCK b = hdrGet(h);
            indexDrop(p);
            if (b.key == DEBUG_ALLOC_KEY) {
                unlinkBlock(h, b);
                if (ERROR_DEBUG_ALLOC_BLOCK == h)
                    ERROR_DEBUG_ALLOC_BLOCK = nullptr;
            } else {
                /* Damaged header: report it; the block still moves on, taken
                ** off the chain by its neighbours so the chain stays sound. */
                bits |= DEBUG_ALLOC_ERR_BLOCK;
                rememberError(h);
                unlinkDamaged(h);
            }
            id = b.id;
            oldSize = b.size;
            old = p;
        } else {
            /* Unknown pointer: it is not touched; a new block is made. */
            bits |= r;
        }
    }

    size_t total = totalSize(size);
    void *user = total ? realloc(old, total) : nullptr;
    if (!user) {
        if (old) {
            /* The old block is still valid: put it back as the newest. */
            linkNew(old, (size_t)(oldSize >= 0 ? oldSize : 0), id);
        }
        DEBUG_ALLOC_ERROR(bits | DEBUG_ALLOC_ERR_NOMEM, op, file, line, func);
        return nullptr;
    }
    if (old) {
        linkNew(user, size, id);
        DEBUG_ALLOC_SIZE += (long)size - oldSize;
    } else {
        DEBUG_ALLOC_BLOCK_ID++;
        linkNew(user, size, DEBUG_ALLOC_BLOCK_ID);
        N_DEBUG_ALLOC_BLOCK++;
        DEBUG_ALLOC_SIZE += (long)size;
    }
    if (bits)
        DEBUG_ALLOC_ERROR(bits, op, file, line, func);
    return user;
}

void *_ZAMRealloc(const char *file, int line, const char *func, void *p, size_t size)
{
    if (DEBUG_ALLOC_CHECK_FLAGS & DEBUG_ALLOC_NOBOOK)
        return realloc(p, size ? size : 1);
    return reallocBlock("ZAMRealloc", file, line, func, p, size);
}

void *__ZAMRealloc(const char *op, const char *file, int line, const char *func, void *p,
                   size_t size)
{
    return reallocBlock(op, file, line, func, p, size);
}

int _ZAMCheckAlloc(const char *file, int line, const char *func)
{
    initFile();
    int bits = Check_DEBUG_ALLOC_BLOCK();
    if (bits)
        DEBUG_ALLOC_ERROR(bits, "ZAMCheckAlloc", file, line, func);
    return bits;
}

int _ZAMAllocDumpState(const char *file, int line, const char *func)
{
    initFile();
    if (DEBUG_ALLOC_FILE)
        stateLines("ZAMAllocDumpState", file, line, func);
    int bits = Check_DEBUG_ALLOC_BLOCK();
    if (bits)
        DEBUG_ALLOC_ERROR(bits, "ZAMAllocDumpState", file, line, func);
    return bits;
}

void _ZAMAllocDumpGroup(const char *file, int line, const char *func, int group)
{
    initFile();
    if (!DEBUG_ALLOC_FILE)
        return;
    int bits = Check_DEBUG_ALLOC_BLOCK();
    if (bits) {
        DEBUG_ALLOC_ERROR(bits, "ZAMAllocDumpGroup", file, line, func);
        fflush(DEBUG_ALLOC_FILE);
        return;
    }
    fprintf(DEBUG_ALLOC_FILE, "*** _ZAMAllocDumpGroup(%d): Function=\"%s\", File=\"%s\", Line=%d:\n",
            group, txt(func), txt(file), line);
    int k = 0;
    long count = 0;
    for (DEBUG_ALLOC_BLOCK *h = LAST_DEBUG_ALLOC_BLOCK; h && count < N_DEBUG_ALLOC_BLOCK; count++) {
        DEBUG_ALLOC_BLOCK b = hdrGet(h);
        if (group < 0 || b.group == group) {
            fprintf(DEBUG_ALLOC_FILE, "    Speicherblock %d:\n", ++k);
            fflush(DEBUG_ALLOC_FILE);
            dumpHeader(h, b);
        }
        if (!trustedOlder(h, &h))
            break;
    }
    stateLines("ZAMAllocDumpState", file, line, func);
}

void _ZAMAllocDumpBlock(const char *file, int line, const char *func, const char *name,
                        const void *p)
{
    initFile();
    if (!DEBUG_ALLOC_FILE)
        return;
    DEBUG_ALLOC_BLOCK *h = nullptr;
    int r = searchBlock(p, &h);
    if (r) {
        DEBUG_ALLOC_ERROR(r, "ZAMAllocDumpBlock", file, line, func);
        return;
    }
    fprintf(DEBUG_ALLOC_FILE, "*** _ZAMAllocDumpBlock(%s=0x%p): Function=\"%s\", File=\"%s\", Line=%d:\n",
            txt(name), p, txt(func), txt(file), line);
    fflush(DEBUG_ALLOC_FILE);
    dumpHeader(h, hdrGet(h));
    stateLines("ZAMAllocDumpState", file, line, func);
}

int ZAMAllocFlags(int flags)
{
    initFile();
    int old = DEBUG_ALLOC_CHECK_FLAGS;
    DEBUG_ALLOC_CHECK_FLAGS = flags;
    return old;
}

int ZAMAllocGroup(int group)
{
    initFile();
    int old = DEBUG_ALLOC_GROUP_ID;
    DEBUG_ALLOC_GROUP_ID = group;
    return old;
}

void ZAMAllocExtraSpace(int longAlign, int before, int after, int scale)
{
    initFile();
    if (s_extraSpaceSet)
        return;
    s_extraSpaceSet = 1;
    DEBUG_ALLOC_LONG_ALIGN = longAlign ? 1 : 0;
    DEBUG_ALLOC_EXTRA_BEFORE = before > 0 ? before : 0;
    DEBUG_ALLOC_EXTRA_AFTER = after > 0 ? after : 0;
    DEBUG_ALLOC_EXTRA_SCALE = scale > 0 ? scale : 0;
}

FILE *ZAMAllocDumpFILE(FILE *f)
{
    initFile();
    FILE *old = DEBUG_ALLOC_FILE;
    DEBUG_ALLOC_FILE = f;
    return old;
}

/* ---------------------------------------------------------------------------
** Checked wrappers
** ------------------------------------------------------------------------- */

void IfNULLErrExit(const void *p)
{
    if (p)
        return;
    Msg("Speicher nicht aussreichend!");
    fflush(stdout);
    fflush(stderr);
    exit(0);
}

void *ReallocCheck_(void *p, size_t size)
{
    if (!p)
        NALLOC++;
    size_t add = (size_t)REALLOCCHECKMEMADD;
    size_t total = size > SIZE_MAX - add ? SIZE_MAX : size + add;
    if (total == 0)
        return nullptr;
    void *q = _ZAMRealloc(ZAM_WRAPPER_FILE, __LINE__, "null", p, total);
    IfNULLErrExit(q);
    return q;
}

int SetReallocCheckMemAdd(int add)
{
    REALLOCCHECKMEMADD = add < 0 ? 0 : add;
    return REALLOCCHECKMEMADD;
}

double **ReallocDouble2D(double **p, int rows, int cols)
{
    if (rows <= 0 || cols <= 0)
        return nullptr;
    if (!p)
        NALLOC++;
    size_t nr = (size_t)rows, nc = (size_t)cols;
    size_t bytes = SIZE_MAX;
    if (nc <= (SIZE_MAX / sizeof(double) - nr) / nr)
        bytes = nr * sizeof(double *) + nr * nc * sizeof(double);
    double **q = static_cast<double **>(_ZAMRealloc(ZAM_WRAPPER_FILE, __LINE__, "null", p, bytes));
    IfNULLErrExit(q);
    double *area = reinterpret_cast<double *>(q + nr);
    for (size_t i = 0; i < nr; i++)
        q[i] = area + i * nc;
    return q;
}

void ArrayReallocCopy(int n, double **arr, const double *src)
{
    if (n <= 0) {
        /* Reallocated to 0 bytes: a valid empty block, nothing copied. */
        void *q = _ZAMRealloc(ZAM_WRAPPER_FILE, __LINE__, "null", *arr, 0);
        IfNULLErrExit(q);
        *arr = static_cast<double *>(q);
        return;
    }
    if (!*arr)
        NALLOC++;
    void *q = _ZAMRealloc(ZAM_WRAPPER_FILE, __LINE__, "null", *arr, (size_t)n * sizeof(double));
    IfNULLErrExit(q);
    *arr = static_cast<double *>(q);
    if (src)
        memmove(*arr, src, (size_t)n * sizeof(double));
}

void FREEN_void(void **pp)
{
    if (!pp)
        return;
    if (*pp) {
        _ZAMFree(ZAM_WRAPPER_FILE, __LINE__, "null", *pp);
        NALLOC--;
    }
    *pp = nullptr;
}

void InitDouble(int n, double *a, double v)
{
    for (int i = 0; i < n; i++)
        a[i] = v;
}

void ResetAllocCounter(void)
{
    NALLOC = 0;
}

int GetAllocCounter(void)
{
    return NALLOC;
}

void ZAMALLOC_Reset_State(void)
{
    /* Live blocks stay on the chain with their counts; their guards depend
    ** on the guard settings, so those are reset only with an empty chain. */
    if (!FIRST_DEBUG_ALLOC_BLOCK && N_DEBUG_ALLOC_BLOCK == 0) {
        DEBUG_ALLOC_EXTRA_BEFORE = 0;
        DEBUG_ALLOC_EXTRA_AFTER = 0;
        DEBUG_ALLOC_EXTRA_SCALE = 0;
        DEBUG_ALLOC_LONG_ALIGN = 0;
        s_extraSpaceSet = 0;
        DEBUG_ALLOC_SIZE = 0;
    }
    if (!FIRST_DEBUG_ALLOC_BLOCK) {
        indexRelease();
        marksRelease();
    }
    s_callsSinceWalk = 0;
    DEBUG_ALLOC_BLOCK_ID = 0;
    DEBUG_ALLOC_GROUP_ID = 0;
    DEBUG_ALLOC_CHECK_FLAGS = 0;
    ERROR_DEBUG_ALLOC_BLOCK = nullptr;
    memset(&s_errorCopy, 0, sizeof s_errorCopy);
    N_DEBUG_ALLOC_BLOCK_ERROR = 0;
    DEBUG_ALLOC_FILE = nullptr;
    s_fileSet = 0;
    NALLOC = 0;
    REALLOCCHECKMEMADD = 0;
}
