/* oli_boden_fixture.h -- engine tests that write into a print list in memory:
** the stream, its text and helpers to pick records out of a graphic block;
** texts are compared with GleicherText (text_vergleich.h).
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
#include "text_vergleich.h"

/* The lines of a text that begin with the prefix, each with its line feed. */
inline std::string BodenRecords(const std::string &s, const std::string &prefix) {
    std::string out;
    for (const std::string &z : TextZeilen(s))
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
