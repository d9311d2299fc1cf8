/* iqstring.cpp -- conversion between host-charset text and QString.
**
** Every byte and every character is mapped on its own through the tables
** below, so a character that a table lacks becomes one substitute and can
** never shift the bytes that follow it.
*/
#include "iqstring.h"
#include "widgets_global.h"
#include "zeze.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

/* ==================== Tables ==================== */

/* The host's codes for Greek letters and signs, searched before the code
** page. The order matters on the way back: where a character has two codes,
** the first row wins (capital theta ZEZE_gtheta, capital zeta ZEZE_gzeta,
** small phi ZEZE_gphi). */
struct IQ_HOSTCODE {
    unsigned char code;
    unsigned short zeichen;     /* Unicode character */
};

/* The byte of a one-byte host code such as ZEZE_Alpha. */
#define HOSTBYTE(code) ((unsigned char)(code)[0])

static const IQ_HOSTCODE HOSTCODES[] = {
    /* Greek capitals */
    {HOSTBYTE(ZEZE_Alpha), 0x0391},
    {HOSTBYTE(ZEZE_Beta), 0x0392},
    {HOSTBYTE(ZEZE_Chi), 0x03A7},
    {HOSTBYTE(ZEZE_Delta), 0x0394},
    {HOSTBYTE(ZEZE_Epsilon), 0x0395},
    {HOSTBYTE(ZEZE_Phi), 0x03A6},
    {HOSTBYTE(ZEZE_Gamma), 0x0393},
    {HOSTBYTE(ZEZE_Eta), 0x0397},
    {HOSTBYTE(ZEZE_Iota), 0x0399},
    {HOSTBYTE(ZEZE_gtheta), 0x0398},
    {HOSTBYTE(ZEZE_Kappa), 0x039A},
    {HOSTBYTE(ZEZE_Lambda), 0x039B},
    {HOSTBYTE(ZEZE_Mue), 0x039C},
    {HOSTBYTE(ZEZE_Nue), 0x039D},
    {HOSTBYTE(ZEZE_Omikron), 0x039F},
    {HOSTBYTE(ZEZE_Pi), 0x03A0},
    {HOSTBYTE(ZEZE_Theta), 0x0398},         /* comes back as ZEZE_gtheta */
    {HOSTBYTE(ZEZE_Rho), 0x03A1},
    {HOSTBYTE(ZEZE_Sigma), 0x03A3},
    {HOSTBYTE(ZEZE_Tau), 0x03A4},
    {HOSTBYTE(ZEZE_GYpsilon), 0x03A5},
    {HOSTBYTE(ZEZE_gzeta), 0x0396},
    {HOSTBYTE(ZEZE_Omega), 0x03A9},
    {HOSTBYTE(ZEZE_Xsi), 0x039E},
    {HOSTBYTE(ZEZE_Psi), 0x03A8},
    {HOSTBYTE(ZEZE_Zeta), 0x0396},          /* comes back as ZEZE_gzeta */
    /* Greek small letters */
    {HOSTBYTE(ZEZE_alpha), 0x03B1},
    {HOSTBYTE(ZEZE_beta), 0x03B2},
    {HOSTBYTE(ZEZE_chi), 0x03C7},
    {HOSTBYTE(ZEZE_delta), 0x03B4},
    {HOSTBYTE(ZEZE_epsilon), 0x03B5},
    {HOSTBYTE(ZEZE_gphi), 0x03C6},
    {HOSTBYTE(ZEZE_gamma), 0x03B3},
    {HOSTBYTE(ZEZE_eta), 0x03B7},
    {HOSTBYTE(ZEZE_iota), 0x03B9},
    {HOSTBYTE(ZEZE_phi), 0x03C6},           /* comes back as ZEZE_gphi */
    {HOSTBYTE(ZEZE_kappa), 0x03BA},
    {HOSTBYTE(ZEZE_lambda), 0x03BB},
    {HOSTBYTE(ZEZE_mue), 0x03BC},
    {HOSTBYTE(ZEZE_nue), 0x03BD},
    {HOSTBYTE(ZEZE_omikron), 0x03BF},
    {HOSTBYTE(ZEZE_pi), 0x03C0},
    {HOSTBYTE(ZEZE_theta), 0x03B8},
    {HOSTBYTE(ZEZE_rho), 0x03C1},
    {HOSTBYTE(ZEZE_sigma), 0x03C3},
    {HOSTBYTE(ZEZE_tau), 0x03C4},
    {HOSTBYTE(ZEZE_omega), 0x03C9},
    {HOSTBYTE(ZEZE_xsi), 0x03BE},
    {HOSTBYTE(ZEZE_psi), 0x03C8},
    {HOSTBYTE(ZEZE_zeta), 0x03B6},
    {HOSTBYTE(ZEZE_gypsilon), 0x03C5},
    /* signs */
    {HOSTBYTE(ZEZE_Promille), 0x2030},      /* per mille */
    {HOSTBYTE(ZEZE_parallel), 0x2225},
    {HOSTBYTE(ZEZE_senkrecht), 0x22A5},     /* perpendicular */
    {HOSTBYTE(ZEZE_daraus_folgt), 0x21D2},  /* implication arrow */
    {HOSTBYTE(ZEZE_GEQ), 0x2265},
    {HOSTBYTE(ZEZE_LEQ), 0x2264},
    {HOSTBYTE(ZEZE_mult), 0x2022},          /* bullet */
    {HOSTBYTE(ZEZE_Durchmesser), 0x2300},   /* diameter */
    {HOSTBYTE(CP850_HOCH2), 0x00B2},        /* superscript two */
    /* Three signs the host prints in place of code page characters, which
    ** have no name of their own: 0xFA (middle dot in the code page), 0xF9
    ** (diaeresis) and 0xF7 (cedilla). */
    {0xFA, 0x00B3},                         /* superscript three */
    {0xF9, 0x2074},                         /* superscript four */
    {HOSTBYTE(CP850_PLUSMINUS), 0x00B1},    /* plus-minus */
    {HOSTBYTE(CP850_HALB), 0x00BD},         /* one half */
    {HOSTBYTE(CP850_VIERTEL), 0x00BC},      /* one quarter */
    {0xF7, 0x2245},                         /* approximately equal */
    {HOSTBYTE(CP850_GRAD), 0x00B0},         /* degree */
};
static const int NHOSTCODES = (int)(sizeof(HOSTCODES) / sizeof(HOSTCODES[0]));

/* A Windows-1252 byte to its code page 850 byte: bytes 0x80 to 0x9F go to a
** look-alike, the no-break space to a blank, the middle dot to the host's
** multiplication sign, every other Latin-1 character to its own byte. */
static const unsigned short _AnsiToOem[256] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,  /* 0x00 */
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,  /* 0x10 */
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,  /* 0x20 */
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,  /* 0x30 */
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,  /* 0x40 */
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,  /* 0x50 */
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,  /* 0x60 */
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,  /* 0x70 */
    0x80, 0x81, 0x2C, 0x9F, 0x2C, 0x5F, 0xFD, 0xFC, 0x88, 0x25, 0x53, 0x3C, 0x4F, 0x8D, 0x8E, 0x8F,  /* 0x80 */
    0x90, 0x60, 0x27, 0x22, 0x22, 0x95, 0x2D, 0x5F, 0x98, 0x99, 0x73, 0x3E, 0x6F, 0x9D, 0x9E, 0x59,  /* 0x90 */
    0x20, 0xAD, 0xBD, 0x9C, 0xCF, 0xBE, 0xDD, 0xF5, 0xF9, 0xB8, 0xA6, 0xAE, 0xAA, 0xF0, 0xA9, 0xEE,  /* 0xA0 */
    0xF8, 0xF1, 0xFD, 0xFC, 0xEF, 0xE6, 0xF4, 0xDF, 0xF7, 0xFB, 0xA7, 0xAF, 0xAC, 0xAB, 0xF3, 0xA8,  /* 0xB0 */
    0xB7, 0xB5, 0xB6, 0xC7, 0x8E, 0x8F, 0x92, 0x80, 0xD4, 0x90, 0xD2, 0xD3, 0xDE, 0xD6, 0xD7, 0xD8,  /* 0xC0 */
    0xD1, 0xA5, 0xE3, 0xE0, 0xE2, 0xE5, 0x99, 0x9E, 0x9D, 0xEB, 0xE9, 0xEA, 0x9A, 0xED, 0xE8, 0xE1,  /* 0xD0 */
    0x85, 0xA0, 0x83, 0xC6, 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,  /* 0xE0 */
    0xD0, 0xA4, 0x95, 0xA2, 0x93, 0xE4, 0x94, 0xF6, 0x9B, 0x97, 0xA3, 0x96, 0x81, 0xEC, 0xE7, 0x98,  /* 0xF0 */
};

/* Unicode characters of the Windows-1252 bytes 0x80 to 0x9F; the five bytes
** the code page leaves free stand for the C1 controls of the same value. */
static const unsigned short CP1252_80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  /* 0x80 */
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  /* 0x88 */
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  /* 0x90 */
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  /* 0x98 */
};

/* ==================== Internals ==================== */

/* The Unicode character of one Windows-1252 byte. */
static QChar cp1252Zeichen(unsigned char b)
{
    if (b >= 0x80 && b < 0xA0)
        return QChar(CP1252_80[b - 0x80]);
    return QChar((ushort)b);
}

/* The Unicode character of one host byte: its host code, else its code page
** character as the host shows it (the base library's table to Windows-1252,
** which folds box drawing to '+', '-', U+00A6 and '_' and shows a few control
** bytes as the signs the host prints for them). */
static QChar hostZeichen(unsigned char c)
{
    for (int i = 0; i < NHOSTCODES; i++)
        if (HOSTCODES[i].code == c)
            return QChar(HOSTCODES[i].zeichen);
    return cp1252Zeichen(OemToAnsi[c]);
}

/* The Windows-1252 byte of one character, '?' when the code page lacks it. */
static unsigned char cp1252Byte(QChar ch)
{
    const unsigned short u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return (unsigned char)u;
    for (int i = 0; i < 32; i++)
        if (CP1252_80[i] == u)
            return (unsigned char)(0x80 + i);
    return '?';
}

/* The host byte of one character; 0 only for the zero character. */
static unsigned char hostByte(QChar ch)
{
    for (int i = 0; i < NHOSTCODES; i++)
        if (HOSTCODES[i].zeichen == ch.unicode())
            return HOSTCODES[i].code;
    return (unsigned char)_AnsiToOem[cp1252Byte(ch)];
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
