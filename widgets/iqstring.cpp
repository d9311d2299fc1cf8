/* iqstring.cpp -- conversion between host-charset text and QString.
**
** Every byte and every character is mapped on its own through the host's one
** character table (rivivizave_zeichen.h), so a character that the table lacks
** becomes one substitute and can never shift the bytes that follow it.
*/
#include "iqstring.h"
#include "widgets_global.h"
#include "rivivizave_zeichen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

/* ==================== Internals ==================== */

/* The character of one host byte, through the host's one table. */
static QChar hostZeichen(unsigned char c)
{
    return QChar(ZAMHostZeichen(c));
}

/* The host byte of one character; 0 only for the zero character. */
static unsigned char hostByte(QChar ch)
{
    return ZAMHostByte(ch.unicode());
}

/* ==================== Conversion API ==================== */

QString convert_char_2_QString(char *text)
{
    QString s;
    if (!text)
        return s;
    const size_t n = std::strlen(text);
    s.reserve((int)n);
    for (size_t i = 0; i < n; i++)
        s.append(hostZeichen((unsigned char)text[i]));
    return s;
}

QString convert_const_char_2_QString(const char *text)
{
    std::free(IQSTRING_CONST_KOPIE);
    IQSTRING_CONST_KOPIE = nullptr;
    if (!text)
        return QString();
    IQSTRING_CONST_KOPIE = strdup(text);
    if (!IQSTRING_CONST_KOPIE) {
        std::fputs("Speicher nicht aussreichend!\n", stderr);
        std::abort();
    }
    return convert_char_2_QString(IQSTRING_CONST_KOPIE);
}

char *convert_QString_2_char(QString text)
{
    const int n = text.size();
    char *out = (char *)std::malloc((size_t)n + 1);
    if (!out) {
        std::fputs("Speicher nicht aussreichend!\n", stderr);
        std::abort();
    }
    int k = 0;
    for (; k < n; k++) {
        const unsigned char b = hostByte(text.at(k));
        if (b == 0)
            break;
        out[k] = (char)b;
    }
    out[k] = '\0';
    return out;
}

bool convert_QChar_haltbar(QChar zeichen)
{
    const QString s(zeichen);
    return convert_const_QString_2_QString(s) == s;
}

QString convertQString(QString text)
{
    static const struct { const char *escape; unsigned short zeichen; } ESCAPES[] = {
        {"~ae", 0x00E4}, {"~AE", 0x00C4}, {"~oe", 0x00F6}, {"~OE", 0x00D6},
        {"~ss", 0x00DF}, {"~ue", 0x00FC}, {"~UE", 0x00DC}, {"~^2", 0x00B2},
        {"~^3", 0x00B3}, {"~gamma", 0x03B3}, {"~phi", 0x03C6}, {"~grad", 0x00B0},
    };
    for (const auto &e : ESCAPES)
        text.replace(QLatin1String(e.escape), QString(QChar(e.zeichen)), Qt::CaseSensitive);
    return text;
}

QString convert_const_QString_2_QString(QString text)
{
    char *host = convert_QString_2_char(text);
    QString s = convert_char_2_QString(host);
    std::free(host);
    return s;
}
