/* tst_formatnumber.cpp -- the host's number formatter in the three forms the
** print list uses: table cells with decimals, integers, and trimmed factors. */
#include <gtest/gtest.h>


#include <string>

#include "host_global.h"
#include "komma_locale.h"
#include "rivivizave.h"

namespace {

// Every test starts from HOST_Reset_State, so settings made by an earlier test cannot change what
// is formatted.
class FormatNumber : public ::testing::Test {
protected:
    void SetUp() override { HOST_Reset_State(); }
};

TEST_F(FormatNumber, FormenDerDruckliste)
{
    // Each row is one call: wert is formatted with flags, field width breite, ziffern and nk
    // decimals, and text is the exact string expected back.
    struct Fall { const char *name; double wert; int flags, breite, ziffern, nk; const char *text; };
    // The rows with flags 0 are cells, 16 integers and 882 factors. For example, 0.125 rounds to
    // 0.13 and gets two blanks to fill width 6, and 12345.678 needs 8 characters, so it goes past
    // a width of 3 rather than being cut.
    const Fall FAELLE[] = {
        {"Zelle mit Nachkommastellen", 1.5, 0, 6, 0, 2, "  1.50"},
        {"Zelle negativ", -2.0, 0, 6, 0, 2, " -2.00"},
        {"Zelle gerundet auf null ohne Minus", -0.004, 0, 6, 0, 2, "  0.00"},
        {"Zelle halb weg von null", 0.125, 0, 6, 0, 2, "  0.13"},
        {"Zelle zu breit bleibt ganz", 12345.678, 0, 3, 0, 2, "12345.68"},
        {"ganze Zahl", 12.0, 16, 3, 0, 0, " 12"},
        {"ganze Zahl gerundet", 2.5, 16, 4, 0, 2, "   3"},
        {"Faktor zwei Stellen", 1.35, 882, 20, 5, 2, "1.35"},
        {"Faktor ohne Nullen", 1.5, 882, 20, 5, 2, "1.5"},
        {"Faktor eins", 1.0, 882, 20, 5, 2, "1"},
        {"Faktor gerundet", 1.3333, 882, 20, 5, 2, "1.33"},
        {"Faktor klein", 0.05, 882, 20, 5, 2, "0.05"},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        char out[64];
        int n = formatNumber(c.wert, c.flags, c.breite, c.ziffern, c.nk, out, sizeof out);
        EXPECT_STREQ(out, c.text);
        // The return value must equal the length of the written text, without its terminator.
        EXPECT_EQ(n, (int)std::string(c.text).size());
    }
}

/* A number that does not fit the caller's buffer is marked with '*' and
** never written beyond it: a factor of 1e80 once overran 64 bytes. */
TEST_F(FormatNumber, BleibtImPuffer)
{
    struct Fall { const char *name; double wert; int flags, breite, nk; size_t nPuffer; const char *text; };
    // A null text means the expected result is derived. Below 100 bytes, the whole buffer except
    // its terminator must be stars; otherwise, the digits of the largest double must begin with
    // 1797. 123.25 needs 6 characters plus the terminator, exactly 7 bytes. 1e31 prints as 31
    // digits and fits 32 bytes, and 1e32 does not.
    const Fall FAELLE[] = {
        {"Faktor 1e80 in 64 Bytes", 1e80, 882, 20, 2, 64, nullptr},
        {"Faktor 1e32 in 32 Bytes", 1e32, 882, 20, 2, 32, nullptr},
        {"Faktor 1e31 passt in 32 Bytes", 1e31, 882, 20, 2, 32, "9999999999999999635896294965248"},
        {"Faktor passt genau", 123.25, 882, 20, 2, 7, "123.25"},
        {"Zelle breiter als der Puffer", 1.5, 0, 12, 2, 8, "*******"},
        {"Zahl breiter als Feld und Puffer", 123456.0, 0, 4, 2, 8, "****"},
        {"groesste Zahl im grossen Puffer", 1.7976931348623157e308, 0, 0, 15, 400, nullptr},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        // Sixteen '#' guard bytes follow the nPuffer bytes handed to the call, so any write past
        // them shows.
        std::string puffer(c.nPuffer + 16, '#');
        // ziffern is 5 for every row here.
        int n = formatNumber(c.wert, c.flags, c.breite, 5, c.nk, &puffer[0], c.nPuffer);
        EXPECT_EQ(puffer.substr(c.nPuffer), std::string(16, '#')) << "written beyond the buffer";
        const std::string text = puffer.c_str();
        // c_str stops at the first terminator, so a length below nPuffer proves the terminator
        // lies inside the given bytes.
        EXPECT_LT(text.size(), c.nPuffer);
        EXPECT_EQ(n, (int)text.size());
        if (c.text)
            EXPECT_EQ(text, c.text);
        else if (c.nPuffer < 100)
            EXPECT_EQ(text, std::string(c.nPuffer - 1, '*'));
        else
            EXPECT_EQ(text.substr(0, 4), "1797");
    }
}

/* A module that switched to a comma locale still gets points in the print
** list. */
TEST_F(FormatNumber, KommaLocaleSchreibtPunkt)
{
    KommaLocale komma;
    // Where the comma locale cannot be set, the test is skipped, not failed.
    if (!komma.aktiv()) GTEST_SKIP() << "no German locale installed";
    char zelle[64], faktor[64];
    formatNumber(10.0, 0, 6, 0, 2, zelle, sizeof zelle);
    formatNumber(1.35, 882, 20, 5, 2, faktor, sizeof faktor);
    // Both strings are formatted while the comma locale is active, and the locale goes back before
    // any check runs.
    komma.zurueck();
    EXPECT_STREQ(zelle, " 10.00");
    EXPECT_STREQ(faktor, "1.35");
}

} // namespace
