/* zeze.cpp -- host character set: markup removal, conversion to Windows-1252,
** comparison signs, and strings between delimiters in host files.
**
** Host files may come from Windows: wherever a line end is read, "\r\n"
** counts as "\n".
*/
#include "zeze.h"

#include <cstdarg>
#include <cstring>

#include "datei.h"

/* Capacity of the buffer that Get_ZEZE_String fills, terminator included. */
#define ZEZE_STRING_BUF 100

/* Bytes of the ZEZE_PRINTF buffer, terminator included. */
#define ZEZE_PRINTF_BUF 100

/* The result of ZEZE_PRINTF; overwritten by the next call, so it needs no
** reset. */
static char ZEZE_PRINTF_TEXT[ZEZE_PRINTF_BUF];


/* ==== Signs and formatting ============================================= */

const char *ZEZE_CMP_LT(float a, float b)
{
    // Equal values fall through both tests, so this gives ZEZE_LEQ, and ZEZE_CMP_GT mirrors it
    // with ZEZE_GEQ: for a = b = 2.5 the caller reads "<=" in one and ">=" in the other.
    if (a < b)
        return "<";
    if (a > b)
        return ">";
    return ZEZE_LEQ;
}

const char *ZEZE_CMP_GT(float a, float b)
{
    if (a > b)
        return ">";
    if (a < b)
        return "<";
    return ZEZE_GEQ;
}

const char *ZEZE_PRINTF(const char *format, ...)
{
    if (format == NULL) {
        ZEZE_PRINTF_TEXT[0] = '\0';
        return ZEZE_PRINTF_TEXT;
    }
    va_list ap;
    // The C locale from DateiCLocale is put in place only around the formatting, so numbers always
    // get '.' and the thread's own locale comes back right after.
    va_start(ap, format);
    locale_t alt = uselocale(DateiCLocale());
    int n = vsnprintf(ZEZE_PRINTF_TEXT, sizeof ZEZE_PRINTF_TEXT, format, ap);
    uselocale(alt);
    va_end(ap);
    // vsnprintf reports the full length it wanted, so n of 100 or more means the text was cut; the
    // caller then gets the empty text rather than a cut one.
    if (n < 0 || n >= (int)sizeof ZEZE_PRINTF_TEXT)
        ZEZE_PRINTF_TEXT[0] = '\0';
    return ZEZE_PRINTF_TEXT;
}

char *ZEZE_CONVERT_STRING(char *text, int strip, int convert)
{
    if (text == NULL)
        return NULL;
    if (strip) {
        // Markup removal runs in one pass with a read index r and a write index w; w never passes
        // r, so the text can be rewritten in place. For "a\xCE" "bc" the pair "\xCE" "b" is
        // dropped and "ac" remains.
        size_t r = 0, w = 0;
        while (text[r] != '\0') {
            if ((unsigned char)text[r] != 0xCE) {
                text[w++] = text[r++];
                continue;
            }
            // r now points past 0xCE; a 0xCE as the last byte drops only itself, because the
            // terminator is not consumed.
            r++;
            if (text[r] == '{') {
                /* A braced span ends at its '}' or before a line end. */
                while (text[r] != '\0' && text[r] != '}' && text[r] != '\n')
                    r++;
                // An unclosed span stops before its line end, so the '\n' is copied on and the
                // next line keeps its text.
                if (text[r] == '}')
                    r++;
            } else if (text[r] != '\0') {
                r++;
            }
        }
        text[w] = '\0';
    }
    if (convert) {
        // The mapping runs after the removal, so markup bytes never reach OemToAnsi.
        for (unsigned char *p = (unsigned char *)text; *p != '\0'; p++)
            *p = OemToAnsi[*p];
    }
    return text;
}

/* ==== Delimited strings ================================================ */

static int ist_leer(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int Get_Next_ZEZE_Character(FILE *f)
{
    int c;
    if (f == NULL)
        return EOF;
    do {
        c = getc(f);
    } while (c == '\t' || c == '\n' || c == ' ' || c == '\r');
    return c;
}

int Get_ZEZE_String(FILE *f, char *buffer)
{
    if (buffer == NULL)
        return 0;
    buffer[0] = '\0';
    // getc yields bytes as 0 to 255, so the guillemet 0xAE compares as a positive value.
    if (Get_Next_ZEZE_Character(f) != 0xAE)
        return 0;
    int n = 0, c;
    // Characters past the 99th are still read up to 0xAF, so the stream ends up behind the closing
    // guillemet.
    while ((c = getc(f)) != EOF && c != 0xAF) {
        if (n < ZEZE_STRING_BUF - 1)
            buffer[n++] = (char)c;
    }
    buffer[n] = '\0';
    return n;
}

int Put_ZEZE_String(FILE *f, const char *text)
{
    if (f == NULL)
        return 1;
    int n = fprintf(f, "\xAE%s\xAF", text != NULL ? text : "");
    // At least the two guillemets must be written, so a count of 0 counts as failure as well as a
    // negative one.
    return n <= 0 ? 1 : 0;
}

int Get_Quoted_String(FILE *f, char *buffer, int groesse, int auf, int zu)
{
    if (f == NULL || buffer == NULL || groesse <= 0)
        return -1;
    buffer[0] = '\0';
    int c;
    do {
        c = getc(f);
    } while (c != EOF && ist_leer(c));
    // auf and zu are masked to a byte because a char such as '\xAE' passed as int may be negative,
    // while getc delivers 0 to 255.
    if (c == EOF || c != (auf & 0xFF))
        return 0;
    int n = 0;
    while ((c = getc(f)) != EOF && c != (zu & 0xFF)) {
        if (n < groesse - 1)
            buffer[n++] = (char)c;
    }
    buffer[n] = '\0';
    return n;
}

int Put_Quoted_String(FILE *f, const char *text, int auf, int zu)
{
    if (f == NULL)
        return 1;
    int n = fprintf(f, "%c%s%c", auf, text != NULL ? text : "", zu);
    return n <= 0 ? 1 : 0;
}

int Remove_String_Spaces(char *text, int flags)
{
    if (text == NULL)
        return 0;
    size_t n = strlen(text);
    // Trailing white space goes first, so the later memmove shifts fewer bytes.
    if (flags & 2) {
        while (n > 0 && ist_leer((unsigned char)text[n - 1]))
            n--;
        text[n] = '\0';
    }
    if (flags & 1) {
        size_t k = 0;
        while (k < n && ist_leer((unsigned char)text[k]))
            k++;
        if (k > 0) {
            // n - k + 1 bytes include the terminator, so the moved text stays terminated.
            memmove(text, text + k, n - k + 1);
            n -= k;
        }
    }
    return (int)n;
}

int Copy_String_Spaces(const char *quelle, char *ziel, int groesse, int flags)
{
    if (ziel == NULL || groesse <= 0)
        return 0;
    int n = 0;
    if (quelle != NULL) {
        while (n < groesse - 1 && quelle[n] != '\0') {
            ziel[n] = quelle[n];
            n++;
        }
    }
    ziel[n] = '\0';
    n = Remove_String_Spaces(ziel, flags & 3);
    // Padding follows the trimming: with groesse 6, quelle "ab " and flags 6, "ab" becomes "ab   "
    // and 5 is returned.
    if (flags & 4) {
        while (n < groesse - 1)
            ziel[n++] = ' ';
        ziel[n] = '\0';
    }
    return n;
}

void SkipLineFILE(FILE *f)
{
    int c;
    if (f == NULL)
        return;
    while ((c = getc(f)) != EOF && c != '\n') {
    }
}

int SpoolFILE(FILE *f, const char *schluessel, int zurueckspulen)
{
    if (f == NULL || schluessel == NULL || schluessel[0] == '\0')
        return 0;
    if (zurueckspulen)
        rewind(f);
    size_t n = strlen(schluessel);
    if (n > 100)
        n = 100;
    char stueck[101];
    for (;;) {
        size_t k = 0;
        int c = 0;
        // Only the first n characters of each line are read. A shorter line is ended by its '\n'
        // here and never compared: for the key "ABC", "AB\n" is passed over, while "ABCD\n"
        // matches and the rest of it is skipped.
        while (k < n && (c = getc(f)) != EOF && c != '\n')
            stueck[k++] = (char)c;
        if (k == n) {
            SkipLineFILE(f);
            if (memcmp(stueck, schluessel, n) == 0)
                return 1;
        }
        // After a full key the last c is a character, so feof catches an end of file met inside
        // SkipLineFILE.
        if (c == EOF || feof(f))
            return 0;
    }
}

int ReadLineFILE(FILE *f, char *buffer, int groesse)
{
    if (buffer == NULL || groesse < 1)
        return -1;
    buffer[0] = '\0';
    if (f == NULL)
        return 1;
    int n = 0, c;
    while ((c = getc(f)) != EOF && c != '\n') {
        // A '\r' followed by '\n' ends the line; a lone '\r' is pushed back and kept as a
        // character.
        if (c == '\r') {
            int c2 = getc(f);
            if (c2 == '\n')
                break;
            if (c2 != EOF)
                ungetc(c2, f);
        }
        if (n == groesse - 1) {
            /* Full: c and the rest of the line are dropped. */
            SkipLineFILE(f);
            break;
        }
        buffer[n++] = (char)c;
    }
    buffer[n] = '\0';
    // An empty line and an end of file at once both give 1. With groesse 4 and the line "abcdef",
    // "abc" is stored and 4 is returned.
    return n + 1;
}
