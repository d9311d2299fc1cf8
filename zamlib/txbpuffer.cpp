/* txbpuffer.cpp -- text-box buffers: create, write, read, size and free.
**
** Buffers come from the checking allocator. A declared length is taken in
** size_t, so that "TXB2147483647" cannot wrap to a tiny block, and a buffer
** being read grows with the text actually read.
*/
#include "txbpuffer.h"

#include <cstring>

#include "datei.h"
#include "zamalloc.h"
#include "zeze.h"

#define TXB_CHUNK_MAX   100     /* bytes of text per written chunk */
#define TXB_LESE_MAX    255     /* bytes a chunk may hold when read */
#define TXB_CHUNKS_MAX  100000  /* chunks read at most per block */
#define TXB_PLATZ_START 4096    /* bytes of text a buffer first has room for */

char *Create_TextBoxBuffer(const char *text, int maximum)
{
    if (maximum < 0)
        return nullptr;
    char *buf = static_cast<char *>(ZAMCalloc((size_t)maximum + 1, 1));
    if (buf == nullptr)
        return nullptr;
    if (text == nullptr) {
        if (maximum > 0)
            buf[0] = '\n';
    } else {
        size_t n = strlen(text);
        if (n > (size_t)maximum)
            n = (size_t)maximum;
        memcpy(buf, text, n);
    }
    return buf;
}

int Write_TextBoxText(FILE *f, const char *text)
{
    if (f == nullptr)
        return 0;
    size_t n = text ? strlen(text) : 0;
    if (fprintf(f, "TXB%zu\n", n) < 0)
        return 0;
    for (size_t i = 0; i < n; i += TXB_CHUNK_MAX) {
        size_t m = n - i < TXB_CHUNK_MAX ? n - i : TXB_CHUNK_MAX;
        char chunk[TXB_CHUNK_MAX + 3];
        size_t k = 0;
        chunk[k++] = '\xAE';
        for (size_t j = 0; j < m; j++)
            chunk[k++] = text[i + j] == '\n' ? '\x01' : text[i + j];
        chunk[k++] = '\xAF';
        chunk[k++] = '\n';
        if (fwrite(chunk, 1, k, f) != k)
            return 0;
    }
    return ferror(f) ? 0 : 1;
}

/* One chunk between 0xAE and 0xAF after blanks, tabs and line ends (CR
** too): up to TXB_LESE_MAX bytes into buf, terminated; a longer chunk is
** cut and its rest stays in the file. Returns the count, or -1 when the next
** byte is not 0xAE; that byte is put back, so that a reader spooling on to
** its end marker after a truncated block still finds it. */
static int liesChunk(FILE *f, char *buf)
{
    int c0 = Get_Next_ZEZE_Character(f);
    if (c0 != 0xAE) {
        if (c0 != EOF)
            ungetc(c0, f);
        return -1;
    }
    int n = 0, c;
    while (n < TXB_LESE_MAX && (c = getc(f)) != EOF && c != 0xAF)
        buf[n++] = (char)c;
    buf[n] = '\0';
    return n;
}

char *Read_TextBoxText(FILE *f)
{
    if (f == nullptr)
        return nullptr;
    if (Get_Next_ZEZE_Character(f) != 'T')
        return nullptr;
    int laenge = 0;
    if (fscanf(f, "XB%d", &laenge) != 1 || laenge <= 0)
        return nullptr;
    /* The declared length is a claim of the file. Every byte of text takes
    ** at least one byte of the file, so a longer claim is a damaged block,
    ** refused before anything behind the header is read. Where the size is
    ** not known the buffer grows with the chunks actually read and reaches
    ** length + 1 bytes only when the file holds that much text. */
    const long long nRest = DateiRestBytes(f);
    if (nRest >= 0 && (long long)laenge > nRest)
        return nullptr;
    size_t soll = (size_t)laenge;
    size_t platz = (soll < TXB_PLATZ_START ? soll : TXB_PLATZ_START) + 1;
    char *buf = static_cast<char *>(ZAMCalloc(platz, 1));
    if (buf == nullptr)
        return nullptr;
    size_t ist = 0;
    char chunk[TXB_LESE_MAX + 1];
    for (int k = 0; k < TXB_CHUNKS_MAX && ist < soll; k++) {
        int n = liesChunk(f, chunk);
        if (n < 0)
            break;
        if (ist + (size_t)n + 1 > platz && platz < soll + 1) {
            size_t neu = 2 * platz;
            if (neu < ist + (size_t)n + 1)
                neu = ist + (size_t)n + 1;
            if (neu > soll + 1)
                neu = soll + 1;
            char *groesser = static_cast<char *>(ZAMCalloc(neu, 1));
            if (groesser == nullptr) {
                ZAMFree(buf);
                return nullptr;
            }
            memcpy(groesser, buf, ist);
            ZAMFree(buf);
            buf = groesser;
            platz = neu;
        }
        for (int j = 0; j < n && ist < soll; j++)
            buf[ist++] = chunk[j] == '\x01' ? '\n' : chunk[j];
    }
    return buf;
}

size_t Sizeof_TextBoxText(const char *text)
{
    return text ? strlen(text) + 1 : 0;
}

void Free_TextBoxText(char *text)
{
    ZAMFree(text);
}
