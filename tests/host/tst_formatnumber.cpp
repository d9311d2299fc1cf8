/* tst_formatnumber.cpp -- the host's number formatter in the three forms the
** print list uses: table cells with decimals, integers, and trimmed factors. */
#include <gtest/gtest.h>

#include <locale.h>

#include <string>

#include "host_global.h"
#include "rivivizave.h"

namespace {

class FormatNumber : public ::testing::Test {
protected:
    void SetUp() override { HOST_Reset_State(); }
};

TEST_F(FormatNumber, FormenDerDruckliste)
{
    struct Fall { const char *name; double wert; int flags, breite, ziffern, nk; const char *text; };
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
        int n = formatNumber(c.wert, c.flags, c.breite, c.ziffern, c.nk, out);
        EXPECT_STREQ(out, c.text);
        EXPECT_EQ(n, (int)std::string(c.text).size());
    }
}

/* A module that switched to a comma locale still gets points in the print
** list. */
TEST_F(FormatNumber, KommaLocaleSchreibtPunkt)
{
    if (!setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 missing";
    char zelle[64], faktor[64];
    formatNumber(10.0, 0, 6, 0, 2, zelle);
    formatNumber(1.35, 882, 20, 5, 2, faktor);
    setlocale(LC_NUMERIC, "C");
    EXPECT_STREQ(zelle, " 10.00");
    EXPECT_STREQ(faktor, "1.35");
}

} // namespace
