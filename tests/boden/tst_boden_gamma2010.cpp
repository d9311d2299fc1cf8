/* tst_boden_gamma2010.cpp -- the DIN 1054:2010 record: blocks of the older
** structure versions, the refusal of a newer one, the round trip, Init and
** the two standard-values tests with their tolerance and group switches.
*/
#include <string.h>

#include <string>
#include <vector>

#include "boden_gamma2010.h"
#include "sicherheit_hilfe.h"

namespace {

class Gamma2010 : public SicherheitDateiTest {
protected:
    BODEN_GAMMA_2010 g;
    void SetUp() override {
        SicherheitDateiTest::SetUp();
        Init_BODEN_GAMMA_2010(&g, 1, 1, 0);
    }
};

/* Resistance rows a block of each structure version holds, in file order. */
struct Version {
    const char *name;
    const char *zeile;
    std::vector<int> zeilen;
};
const Version VERSIONEN[] = {
    {"1.0", " 1.0 # Strukturversionsnummer\n", {0, 1, 2, 3, 4, 5, 8, 9}},
    {"1.1", " 1.1 # Strukturversionsnummer\n", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"1.2", " 1.2 # Strukturversionsnummer\n",
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
};

/* Every value of the block is 5 + k/100 for the k-th value in the file; rows
** the version lacks come out at their standard values. */
TEST_F(Gamma2010, AeltereStrukturversionen) {
    for (const Version &v : VERSIONEN) {
        SCOPED_TRACE(v.name);
        std::string text = " 1.0 # Datenversionsnummer\n";
        text += v.zeile;
        int k = 0;
        for (int j = 0; j < 4; j++) {
            text += "# BS " + std::to_string(j) + "\n";
            text += Zahlen(9, 5 + k / 100.0, 0.01), k += 9;
            text += Zahlen((int)v.zeilen.size(), 5 + k / 100.0, 0.01), k += (int)v.zeilen.size();
        }
        text += Zahlen(2, 5 + k / 100.0, 0.01) + " 28\n";

        BODEN_GAMMA_2010 h;
        memset(&h, 0, sizeof h);
        ASSERT_EQ(LiesFP_BODEN_GAMMA_2010(lesen(text, false), &h), 0);

        k = 0;
        for (int j = 0; j < 4; j++) {
            for (int r = 0; r < GAM2010_NE; r++) EXPECT_DOUBLE_EQ(h.einwirkung[r][j], 5 + k++ / 100.0);
            for (int r = 0; r < GAM2010_NW; r++) {
                bool bDa = false;
                for (int z : v.zeilen) bDa = bDa || z == r;
                double soll = bDa ? 5 + k++ / 100.0 : GAM2010_WIDERSTAND_STANDARD[r][j];
                EXPECT_DOUBLE_EQ(h.widerstand[r][j], soll) << "row " << r << " column " << j;
            }
        }
        EXPECT_DOUBLE_EQ(h.sls_g, 5 + k / 100.0);
        EXPECT_DOUBLE_EQ(h.sls_q, 5 + (k + 1) / 100.0);
        EXPECT_EQ(h.flags, 28);
    }
}

TEST_F(Gamma2010, NeuereStrukturWirdAbgelehnt) {
    lesen(" 1.3 # Strukturversionsnummer\n" + Zahlen(103, 1, 0));
    int rc = -1;
    std::string meldung = MeldungVon([&] { return Lies_BODEN_GAMMA_2010(&g); }, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(meldung.find("Alte Programmversion -> kann Daten nicht lesen!"), std::string::npos);
    /* A file of its own must not be newer than data version 1.0 either, and
    ** one without data (-1) is no block. */
    EXPECT_EQ(LiesFP_BODEN_GAMMA_2010(lesen(" 1.1\n 1.2\n", false), &g), 1);
    EXPECT_EQ(LiesFP_BODEN_GAMMA_2010(lesen(" -1\n", false), &g), 1);
}

/* A block that ends early fails; what was read stays, flags is not touched. */
TEST_F(Gamma2010, AbgebrochenerBlock) {
    g.flags = 0x1c;
    lesen(" 1.2\n 7 7 7\n");
    EXPECT_EQ(Lies_BODEN_GAMMA_2010(&g), 1);
    EXPECT_DOUBLE_EQ(g.einwirkung[2][0], 7);
    EXPECT_DOUBLE_EQ(g.einwirkung[3][0], GAM_GEO2_G[0]);
    EXPECT_EQ(g.flags, 0x1c);
}

/* Every factor and flags come back; the reader's row switches stay. */
TEST_F(Gamma2010, Rundreise) {
    for (int j = 0; j < 4; j++) {
        for (int r = 0; r < GAM2010_NE; r++) g.einwirkung[r][j] = 1.0 + r * 0.1 + j * 0.012345;
        for (int r = 0; r < GAM2010_NW; r++) g.widerstand[r][j] = 2.0 + r * 0.1 + j * 0.054321;
    }
    g.sls_g = 1.125;
    g.sls_q = 0.875;
    g.flags = 0x21e;
    schreiben(false);
    ASSERT_EQ(SchreibFP_BODEN_GAMMA_2010(datei, &g), 0);
    std::vector<std::string> z = TextZeilen(inhalt(datei));
    ASSERT_EQ(z.size(), 16u);
    EXPECT_EQ(z[0], " 1.000000  # Datenversionsnummer");
    EXPECT_EQ(z[1], " 1.200000 # Strukturversionsnummer");
    EXPECT_EQ(z[2], " 1.000000e+00  1.100000e+00  1.200000e+00  1.300000e+00  1.400000e+00 "
                    " 1.500000e+00  1.600000e+00  1.700000e+00  1.800000e+00 ");
    EXPECT_EQ(z[15], " 542 ");

    BODEN_GAMMA_2010 h;
    memset(&h, 0, sizeof h);
    for (int i = 0; i < GAM2010_NZ; i++) h.zeile_aktiv[i] = i % 3;
    zurueckLesen(false);
    ASSERT_EQ(LiesFP_BODEN_GAMMA_2010(datei, &h), 0);
    for (int j = 0; j < 4; j++) {
        for (int r = 0; r < GAM2010_NE; r++) EXPECT_DOUBLE_EQ(h.einwirkung[r][j], g.einwirkung[r][j]);
        for (int r = 0; r < GAM2010_NW; r++) EXPECT_DOUBLE_EQ(h.widerstand[r][j], g.widerstand[r][j]);
    }
    EXPECT_EQ(h.sls_g, g.sls_g);
    EXPECT_EQ(h.sls_q, g.sls_q);
    EXPECT_EQ(h.flags, 0x21e);
    for (int i = 0; i < GAM2010_NZ; i++) EXPECT_EQ(h.zeile_aktiv[i], i % 3);

    /* Into a data file already open: no data-version line. */
    schreiben();
    ASSERT_EQ(Schreib_BODEN_GAMMA_2010(&g), 0);
    z = TextZeilen(inhalt(datei));
    ASSERT_EQ(z.size(), 16u);
    EXPECT_EQ(z[1], " 1.200000 # Strukturversionsnummer");
}

TEST_F(Gamma2010, InitOhneFaktorenSetztNurSchalter) {
    BODEN_GAMMA_2010 h, vorher;
    memset(&h, 0x5a, sizeof h);
    Copy_BODEN_GAMMA_2010(&vorher, &h);
    Init_BODEN_GAMMA_2010(&h, 0, 0, 0x14);
    EXPECT_EQ(memcmp(h.einwirkung, vorher.einwirkung, offsetof(BODEN_GAMMA_2010, flags)), 0);
    EXPECT_EQ(h.flags, 0x14);
    for (int i = 0; i < GAM2010_NZ; i++) EXPECT_EQ(h.zeile_aktiv[i], 1);

    Init_BODEN_GAMMA_2010(&h, 1, 0, 0);
    EXPECT_DOUBLE_EQ(h.einwirkung[6][1], 1.30);
    EXPECT_DOUBLE_EQ(h.sls_q, 1.0);
    EXPECT_EQ(memcmp(h.widerstand, vorher.widerstand, sizeof h.widerstand), 0);
    Init_BODEN_GAMMA_2010(&h, 0, 1, 0);
    EXPECT_DOUBLE_EQ(h.widerstand[2][0], 1.25);
    EXPECT_DOUBLE_EQ(h.widerstand[12][2], 1.20);
}

/* One changed factor against the switches that decide whether it counts. */
struct StandardFall {
    const char *name;
    bool bWiderstand;   /* resistance row, else action row (-1: sls_q) */
    int zeile;
    int spalte;
    double wert;
    int flags;
    int erwartet;
};
const StandardFall STANDARD_FAELLE[] = {
    {"just below half a cent", false, 3, 0, 1.354, 0x4, 1},
    {"just above half a cent", false, 3, 0, 1.356, 0x4, 0},
    {"negative deviation", false, 6, 3, 0.994, 0x4, 0},
    {"EQU switched off", false, 0, 1, 2.0, 0x1c, 1},
    {"EQU switched on", false, 0, 1, 2.0, 0x2, 0},
    {"GEO-3 action", false, 8, 2, 1.2, 0x8, 0},
    {"SLS switched off", false, -1, 0, 1.1, 0xe, 1},
    {"SLS switched on", false, -1, 0, 1.1, 0x10, 0},
    {"pile row without piles", true, 8, 0, 2.0, 0x204, 1},
    {"pile row with piles", true, 8, 0, 2.0, 0x4, 0},
    {"pile row, GEO-2 off", true, 7, 0, 2.0, 0x8, 1},
    {"GEO-3 friction", true, 2, 1, 1.2, 0x8, 0},
    {"GEO-3 friction, GEO-3 off", true, 2, 1, 1.2, 0x204, 1},
    {"GEO-3 anchor", true, 15, 3, 1.1, 0x8, 0},
    {"GEO-2 anchor", true, 10, 0, 1.35, 0x204, 0},
    {"no group at all", true, 4, 0, 9.0, 0, 1},
};

TEST_F(Gamma2010, StandardTests) {
    for (const StandardFall &c : STANDARD_FAELLE) {
        SCOPED_TRACE(c.name);
        Init_BODEN_GAMMA_2010(&g, 1, 1, c.flags);
        if (c.bWiderstand)
            g.widerstand[c.zeile][c.spalte] = c.wert;
        else if (c.zeile < 0)
            g.sls_q = c.wert;
        else
            g.einwirkung[c.zeile][c.spalte] = c.wert;
        EXPECT_EQ(c.bWiderstand ? Standard_BODEN_GAMMA_2010_R(&g) : Standard_BODEN_GAMMA_2010_E(&g),
                  c.erwartet);
        /* The other side is untouched. */
        EXPECT_EQ(c.bWiderstand ? Standard_BODEN_GAMMA_2010_E(&g) : Standard_BODEN_GAMMA_2010_R(&g), 1);
    }
}

/* The row switches do not enter the test: a hidden anchor row still counts. */
TEST_F(Gamma2010, ZeilenschalterZaehlenNicht) {
    Init_BODEN_GAMMA_2010(&g, 1, 1, 0x4);
    g.widerstand[11][0] = 1.5;
    g.zeile_aktiv[22] = 0;
    EXPECT_EQ(Standard_BODEN_GAMMA_2010_R(&g), 0);
}

}  // namespace
