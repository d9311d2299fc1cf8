/* tst_boden_gamma2005.cpp -- the DIN 1054 (2005) record: blocks of the older
** structure versions, the refusal of a newer one, the round trip with its
** reserved value, Init and the standard-values tests.
*/
#include <string.h>

#include <string>
#include <vector>

#include "boden_gamma2005.h"
#include "sicherheit_hilfe.h"

namespace {

// Each test starts with every factor at its standard value and flags at 0.
class Gamma2005 : public SicherheitDateiTest {
protected:
    BODEN_GAMMA_2005 g;
    void SetUp() override {
        SicherheitDateiTest::SetUp();
        Init_BODEN_GAMMA_2005(&g, 1, 1, 0);
    }
};

/* The k-th action value of the file is 3 + k/100, the k-th resistance value
** 4 + k/100; the reserved value is 9. */
struct Version {
    const char *name;
    const char *zeile;
    std::vector<int> aktionen;   /* action rows the block holds */
};
// Version 1.0 lacks action rows 3, 4 and 7, version 1.1 lacks rows 3 and 4, and version 1.3 holds
// all eleven.
const Version VERSIONEN[] = {
    {"1.0", " 1.0\n", {0, 1, 2, 5, 6, 8, 9, 10}},
    {"1.1", " 1.1\n", {0, 1, 2, 5, 6, 7, 8, 9, 10}},
    {"1.3", " 1.3\n", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

TEST_F(Gamma2005, AeltereStrukturversionen) {
    for (const Version &v : VERSIONEN) {
        SCOPED_TRACE(v.name);
        // After the version line come gz2_g and gz2_q, which the test later expects as 1.25 and
        // 1.5.
        std::string text = std::string(v.zeile) + " 1.25 1.5\n";
        int ke = 0, kw = 0;
        for (int j = 0; j < 3; j++) {
            // For each load case the block holds the version's action rows, then 7 resistances,
            // the reserved value and 5 more. For version 1.0, ke runs 0, 8, 16, so the first
            // action of LF 2 is 3.08.
            text += Zahlen((int)v.aktionen.size(), 3 + ke / 100.0, 0.01);
            ke += (int)v.aktionen.size();
            text += Zahlen(7, 4 + kw / 100.0, 0.01) + " 9\n" + Zahlen(5, 4 + (kw + 7) / 100.0, 0.01);
            kw += 12;
        }
        lesen(text);
        BODEN_GAMMA_2005 h;
        memset(&h, 0, sizeof h);
        // The file holds no flags, so this preset must survive the read unchanged.
        h.flags = 0x40b;
        ASSERT_EQ(Lies_BODEN_GAMMA_2005(&h), 0);

        ke = kw = 0;
        for (int j = 0; j < 3; j++) {
            for (int r = 0; r < GAM2005_NE; r++) {
                bool bDa = false;
                for (int a : v.aktionen) bDa = bDa || a == r;
                // Rows the block lacks are not simply standard: row 7 is forced to 1.0, and only
                // the other missing rows take GAM2005_EINWIRKUNG_STANDARD.
                double soll = bDa ? 3 + ke++ / 100.0 : r == 7 ? 1.0 : GAM2005_EINWIRKUNG_STANDARD[r][j];
                EXPECT_DOUBLE_EQ(h.einwirkung[r][j], soll) << "row " << r << " LF " << j + 1;
            }
            for (int r = 0; r < GAM2005_NW; r++) EXPECT_DOUBLE_EQ(h.widerstand[r][j], 4 + kw++ / 100.0);
        }
        EXPECT_DOUBLE_EQ(h.gz2_g, 1.25);
        EXPECT_DOUBLE_EQ(h.gz2_q, 1.5);
        EXPECT_EQ(h.flags, 0x40b);
    }
}

/* The defaults of the missing rows in detail: G,inf 1.0 (not its standard,
** which happens to be 1.0 too), H,inf and H at their standard values. */
TEST_F(Gamma2005, VorgabenFehlenderZeilen) {
    // In version 1.0 order, rows 0, 1, 2, 5, 6, 8, 9, 10, each load case carries 8 actions and 13
    // resistance values including the reserved one.
    lesen(" 1.0\n 1 1\n" + Zahlen(8, 2, 0) + Zahlen(13, 2, 0) + Zahlen(8, 2, 0) + Zahlen(13, 2, 0) +
          Zahlen(8, 2, 0) + Zahlen(13, 2, 0));
    ASSERT_EQ(Lies_BODEN_GAMMA_2005(&g), 0);
    const double HINF[3] = {1.35, 1.30, 1.20}, H[3] = {1.80, 1.60, 1.35};
    for (int j = 0; j < 3; j++) {
        EXPECT_DOUBLE_EQ(g.einwirkung[7][j], 1.0);
        EXPECT_DOUBLE_EQ(g.einwirkung[3][j], HINF[j]);
        EXPECT_DOUBLE_EQ(g.einwirkung[4][j], H[j]);
        // Row 8 is the sixth value of each action group, so it is read from the file as 2.0.
        EXPECT_DOUBLE_EQ(g.einwirkung[8][j], 2.0);
    }
}

TEST_F(Gamma2005, NeuereStrukturWirdAbgelehnt) {
    // A version of 1.31 is already newer than the 1.3 the reader knows.
    lesen(" 1.31\n" + Zahlen(80, 1, 0));
    int rc = -1;
    std::string meldung = MeldungVon([&] { return Lies_BODEN_GAMMA_2005(&g); }, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(meldung.find("Alte Programmversion -> kann Daten nicht lesen!"), std::string::npos);
    // The read stops at "x". The SLS pair and the first two actions of LF 1 have been read by then
    // and are kept.
    lesen(" 1.3\n 1 1\n 2 2 x\n");
    EXPECT_EQ(Lies_BODEN_GAMMA_2005(&g), 1);
    EXPECT_DOUBLE_EQ(g.einwirkung[1][0], 2);
}

TEST_F(Gamma2005, Rundreise) {
    for (int j = 0; j < 3; j++) {
        for (int r = 0; r < GAM2005_NE; r++) g.einwirkung[r][j] = 1.0 + r * 0.01 + j * 0.1234;
        for (int r = 0; r < GAM2005_NW; r++) g.widerstand[r][j] = 2.0 + r * 0.01 + j * 0.4321;
    }
    g.gz2_g = 1.05;
    g.gz2_q = 1.15;
    g.flags = 0x60f;
    schreiben();
    ASSERT_EQ(Schreib_BODEN_GAMMA_2005(&g), 0);
    std::vector<std::string> z = TextZeilen(inhalt(datei));
    // z[3] holds the actions of LF 1 and z[4] its resistances, so the block runs one action line
    // and one resistance line per load case.
    ASSERT_EQ(z.size(), 9u);
    EXPECT_EQ(z[1], " 1.300000 # Strukturversionsnummer");
    EXPECT_EQ(z[2], " 1.050000e+00  1.150000e+00 ");
    /* Resistance rows 0-6, the reserved 0.0, rows 7-11. */
    EXPECT_EQ(z[4], " 2.000000e+00  2.010000e+00  2.020000e+00  2.030000e+00  2.040000e+00 "
                    " 2.050000e+00  2.060000e+00  0.000000e+00  2.070000e+00  2.080000e+00 "
                    " 2.090000e+00  2.100000e+00  2.110000e+00 ");

    BODEN_GAMMA_2005 h;
    memset(&h, 0, sizeof h);
    // flags is neither written nor read, so the preset 0x3 comes back rather than 0x60f.
    h.flags = 0x3;
    zurueckLesen();
    ASSERT_EQ(Lies_BODEN_GAMMA_2005(&h), 0);
    for (int j = 0; j < 3; j++) {
        for (int r = 0; r < GAM2005_NE; r++) EXPECT_DOUBLE_EQ(h.einwirkung[r][j], g.einwirkung[r][j]);
        for (int r = 0; r < GAM2005_NW; r++) EXPECT_DOUBLE_EQ(h.widerstand[r][j], g.widerstand[r][j]);
    }
    // Exact equality holds here, because the six printed decimals parse back to the same double as
    // the literals 1.05 and 1.15.
    EXPECT_EQ(h.gz2_g, g.gz2_g);
    EXPECT_EQ(h.gz2_q, g.gz2_q);
    EXPECT_EQ(h.flags, 0x3);
}

TEST_F(Gamma2005, InitOhneFaktorenSetztNurFlags) {
    BODEN_GAMMA_2005 h, vorher;
    // The 0x5a filler makes any write by Init visible. The memcmp covers every byte before flags,
    // so the factors stay untouched when both switches are 0.
    memset(&h, 0x5a, sizeof h);
    Copy_BODEN_GAMMA_2005(&vorher, &h);
    EXPECT_EQ(Init_BODEN_GAMMA_2005(&h, 0, 0, 0x6), &h);
    EXPECT_EQ(memcmp(&h, &vorher, offsetof(BODEN_GAMMA_2005, flags)), 0);
    EXPECT_EQ(h.flags, 0x6);
    Init_BODEN_GAMMA_2005(&h, 1, 1, 0);
    EXPECT_DOUBLE_EQ(h.einwirkung[4][2], 1.35);
    EXPECT_DOUBLE_EQ(h.widerstand[5][0], 1.15);
    EXPECT_DOUBLE_EQ(h.gz2_g, 1.0);
}

/* The flags do not enter the tests: a deviation in a group that is switched
** off still makes the side non-standard. */
TEST_F(Gamma2005, StandardTests) {
    struct Fall {
        const char *name;
        bool bWiderstand;
        int zeile, lf;
        double wert;
        int erwartet;
    };
    // Each case keeps to the half-cent tolerance. For example, 1.1549 is only 0.0049 from 1.15,
    // while 1.36 is 0.01 from 1.35.
    const Fall FAELLE[] = {
        {"1.351 against 1.35", false, 5, 0, 1.351, 1},
        {"1.36 against 1.35", false, 5, 0, 1.36, 0},
        {"GZ 1A off, deviating", false, 4, 2, 1.5, 0},
        {"resistance below half a cent", true, 7, 1, 1.1549, 1},
        {"pile row with 0x200", true, 3, 0, 1.5, 0},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        Init_BODEN_GAMMA_2005(&g, 1, 1, c.bWiderstand ? 0x204 : 0x2);
        (c.bWiderstand ? g.widerstand : g.einwirkung)[c.zeile][c.lf] = c.wert;
        EXPECT_EQ(c.bWiderstand ? Standard_BODEN_GAMMA_2005_R(&g) : Standard_BODEN_GAMMA_2005_E(&g),
                  c.erwartet);
        // A change on one side never makes the other side non-standard.
        EXPECT_EQ(c.bWiderstand ? Standard_BODEN_GAMMA_2005_E(&g) : Standard_BODEN_GAMMA_2005_R(&g), 1);
    }
    Init_BODEN_GAMMA_2005(&g, 1, 1, 0);
    // gz2_q is checked by the action-side test: 1.2 against the Init value 1.0 fails it.
    g.gz2_q = 1.2;
    EXPECT_EQ(Standard_BODEN_GAMMA_2005_E(&g), 0);
}

}  // namespace
