/* oli_boden_fixture.h -- engine tests that write into a print list in memory:
** the stream, its text, a byte comparison that shows the first differing
** line, and helpers to pick records out of a graphic block.
*/
#ifndef OLI_BODEN_FIXTURE_H
#define OLI_BODEN_FIXTURE_H

#include <stdio.h>
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "boden_fixture.h"
#include "oli_grafik.h"
#include "projekt.h"

/* The code-page-850 bytes of the print list shown as UTF-8 (others as \xNN). */
inline std::string BodenCp850Utf8(const std::string &s) {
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

inline std::vector<std::string> BodenZeilen(const std::string &s) {
    std::vector<std::string> z;
    std::string zeile;
    std::istringstream in(s);
    while (std::getline(in, zeile)) z.push_back(zeile);
    return z;
}

/* Byte comparison; on a mismatch the first differing line of each text. */
inline ::testing::AssertionResult BodenGleicherText(const std::string &ist,
                                                    const std::string &soll) {
    if (ist == soll) return ::testing::AssertionSuccess();
    std::vector<std::string> a = BodenZeilen(ist), b = BodenZeilen(soll);
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) i++;
    return ::testing::AssertionFailure()
           << "texts differ at line " << i + 1 << "\n  got:      \""
           << (i < a.size() ? BodenCp850Utf8(a[i]) : std::string("<end>"))
           << "\"\n  expected: \""
           << (i < b.size() ? BodenCp850Utf8(b[i]) : std::string("<end>")) << "\"\n  (lengths "
           << ist.size() << " and " << soll.size() << ")";
}

/* The lines of a text that begin with the prefix, each with its line feed. */
inline std::string BodenRecords(const std::string &s, const std::string &prefix) {
    std::string out;
    for (const std::string &z : BodenZeilen(s))
        if (z.compare(0, prefix.size(), prefix) == 0) out += z + "\n";
    return out;
}

/* Every test starts from the start-up state with a print list in memory,
** which is also the graphic stream. */
class BodenOliTest : public BodenTest {
protected:
    char *oliBuf = nullptr;
    size_t oliLen = 0;
    FILE *oli = nullptr;

    void SetUp() override {
        BodenTest::SetUp();
        ZAMInitStdioFct();   /* paragraphs go through the host's stdio table */
        oli = open_memstream(&oliBuf, &oliLen);
        ASSERT_NE(oli, nullptr);
        OFP = oli;
    }

    void TearDown() override {
        OliClrFP(oli);
        if (oli) fclose(oli);
        free(oliBuf);
    }

    /* A graphic state without a block head: world units times mx and my. */
    void Grafik(double mx, double my) {
        OFP = oli;
        MX = mx;
        MY = my;
        MMAX = mx > my ? mx : my;
        OLIALPHA = 0;
        OLIALPHATEXT = 0;
    }

    /* Forgets what was written so far: a fresh memory stream that takes the
    ** old one's place as graphic stream. */
    void Leeren() {
        bool warOFP = OFP == oli;
        fclose(oli);
        free(oliBuf);
        oliBuf = nullptr;
        oliLen = 0;
        oli = open_memstream(&oliBuf, &oliLen);
        ASSERT_NE(oli, nullptr);
        if (warOFP) OFP = oli;
    }

    std::string Text() {
        fflush(oli);
        return std::string(oliBuf, oliLen);
    }
};

#endif
