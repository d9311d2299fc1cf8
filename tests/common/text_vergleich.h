/* text_vergleich.h -- byte comparison of print-list texts for the tests: on a
** mismatch the first differing line of each text, with the code page 850
** bytes of the print list shown as UTF-8. */
#ifndef TEXT_VERGLEICH_H
#define TEXT_VERGLEICH_H

#include <gtest/gtest.h>

#include <stdio.h>

#include <sstream>
#include <string>
#include <vector>

/* The code page 850 bytes the print list uses shown as UTF-8, every other
** byte from 0x80 up as \xNN. */
inline std::string Cp850Utf8(const std::string &s)
{
    std::string out;
    for (unsigned char c : s) {
        switch (c) {
        case 0x81: out += "\xC3\xBC"; break;      /* u umlaut */
        case 0x84: out += "\xC3\xA4"; break;      /* a umlaut */
        case 0x94: out += "\xC3\xB6"; break;      /* o umlaut */
        case 0xE1: out += "\xC3\x9F"; break;      /* sharp s */
        case 0xAE: out += "\xC2\xAB"; break;      /* opening quote */
        case 0xAF: out += "\xC2\xBB"; break;      /* closing quote */
        case 0xCE: out += "\xE2\x95\xAC"; break;  /* markup byte */
        default:
            if (c >= 0x80) {
                char buf[8];
                snprintf(buf, sizeof buf, "\\x%02X", c);
                out += buf;
            } else {
                out += (char)c;
            }
        }
    }
    return out;
}

/* The lines of a text without their line feeds. */
inline std::vector<std::string> TextZeilen(const std::string &s)
{
    std::vector<std::string> z;
    std::string zeile;
    std::istringstream in(s);
    while (std::getline(in, zeile))
        z.push_back(zeile);
    return z;
}

/* Byte comparison; on a mismatch the first differing line of each text. */
inline ::testing::AssertionResult GleicherText(const std::string &ist, const std::string &soll)
{
    if (ist == soll)
        return ::testing::AssertionSuccess();
    std::vector<std::string> a = TextZeilen(ist), b = TextZeilen(soll);
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        i++;
    return ::testing::AssertionFailure()
           << "texts differ at line " << i + 1 << "\n  got:      \""
           << (i < a.size() ? Cp850Utf8(a[i]) : std::string("<end>")) << "\"\n  expected: \""
           << (i < b.size() ? Cp850Utf8(b[i]) : std::string("<end>")) << "\"\n  (lengths "
           << ist.size() << " and " << soll.size() << ")";
}

#endif
