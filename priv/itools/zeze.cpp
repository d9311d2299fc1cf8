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

const unsigned char OemToAnsi[256] = {
    /* 00 */ 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
    /* 08 */ 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0xA4,
    /* 10 */ 0x10, 0x11, 0x12, 0x13, 0xB6, 0xA7, 0x16, 0x17,
    /* 18 */ 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
    /* 20 */ 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27,
    /* 28 */ 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    /* 30 */ 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,
    /* 38 */ 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    /* 40 */ 0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47,
    /* 48 */ 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    /* 50 */ 0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57,
    /* 58 */ 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    /* 60 */ 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67,
    /* 68 */ 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    /* 70 */ 0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77,
    /* 78 */ 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
    /* 80 */ 0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7,
    /* 88 */ 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    /* 90 */ 0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9,
    /* 98 */ 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    /* A0 */ 0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA,
    /* A8 */ 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    /* B0 */ 0x5F, 0x5F, 0x5F, 0xA6, 0xA6, 0xC1, 0xC2, 0xC0,
    /* B8 */ 0xA9, 0xA6, 0xA6, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
    /* C0 */ 0x2B, 0x2D, 0x2D, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3,
    /* C8 */ 0x2B, 0x2B, 0x2D, 0x2D, 0xA6, 0x2D, 0x2B, 0xA4,
    /* D0 */ 0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE,
    /* D8 */ 0xCF, 0x2B, 0x2B, 0x5F, 0x5F, 0xA6, 0xCC, 0xB7,
    /* E0 */ 0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE,
    /* E8 */ 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    /* F0 */ 0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8,
    /* F8 */ 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x5F, 0x20,
};

/* ==== Signs and formatting ============================================= */

const char *ZEZE_CMP_LT(float a, float b)
{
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
    va_start(ap, format);
    locale_t alt = uselocale(DateiCLocale());
    int n = vsnprintf(ZEZE_PRINTF_TEXT, sizeof ZEZE_PRINTF_TEXT, format, ap);
    uselocale(alt);
    va_end(ap);
    if (n < 0 || n >= (int)sizeof ZEZE_PRINTF_TEXT)
        ZEZE_PRINTF_TEXT[0] = '\0';
    return ZEZE_PRINTF_TEXT;
}

char *ZEZE_CONVERT_STRING(char *text, int strip, int convert)
{
    if (text == NULL)
        return NULL;
    if (strip) {
        size_t r = 0, w = 0;
        while (text[r] != '\0') {
            if ((unsigned char)text[r] != 0xCE) {
                text[w++] = text[r++];
                continue;
            }
            r++;
            if (text[r] == '{') {
                /* A braced span ends at its '}' or before a line end. */
                while (text[r] != '\0' && text[r] != '}' && text[r] != '\n')
                    r++;
                if (text[r] == '}')
                    r++;
            } else if (text[r] != '\0') {
                r++;
            }
        }
        text[w] = '\0';
    }
    if (convert) {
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
    if (Get_Next_ZEZE_Character(f) != 0xAE)
        return 0;
    int n = 0, c;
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
        while (k < n && (c = getc(f)) != EOF && c != '\n')
            stueck[k++] = (char)c;
        if (k == n) {
            SkipLineFILE(f);
            if (memcmp(stueck, schluessel, n) == 0)
                return 1;
        }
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
    return n + 1;
}
