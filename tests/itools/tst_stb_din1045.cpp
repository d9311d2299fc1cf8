/* tst_stb_din1045.cpp -- DIN 1045 (7.88) grades: table look-up with clamped
** indices and the substitution of freely defined grades on reading. */
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include "basis_test.h"
#include "datei.h"
#include "datei_strom.h"
#include "stb_din1045.h"

namespace {

class StbDin1045 : public BasisTest {};

// One row of expected values for a concrete grade: the table index passed to the initialiser, the
// name it should set and every number it should set, all compared exactly.
struct BetonFall {
    const char *name;
    int index;
    const char *grade;
    double betaWN, betaR, tau011, tau012, tau02, bondI, bondII, E;
};

TEST_F(StbDin1045, BetonAusTabelle)
{
    // Indices 0, 2 and 4 pick B15, B35 and B55 straight from the table. Index 7 lies beyond the
    // last row and is clamped to it, so its row repeats the B55 values.
    const BetonFall faelle[] = {
        {"B15", 0, "B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26e6},
        {"B35", 2, "B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34e6},
        {"B55", 4, "B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39e6},
        {"index above the table counts as B55", 7, "B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39e6},
    };
    for (const BetonFall &f : faelle) {
        // The loop body is shared by all rows, so the trace puts the row's name into any failure
        // message.
        SCOPED_TRACE(f.name);
        BetonDIN1045 b;
        // Filling every byte with 0x55 makes a field the initialiser forgot keep a pattern that
        // cannot equal the expected value. A zeroed record could hide that.
        memset(&b, 0x55, sizeof b);
        InitBetonDIN1045(&b, f.index);
        EXPECT_STREQ(b.name, f.grade);
        // Exact equality holds because the initialiser copies table constants rather than
        // computing them.
        EXPECT_EQ(b.betaWN, f.betaWN);
        EXPECT_EQ(b.betaR, f.betaR);
        EXPECT_EQ(b.tau011, f.tau011);
        EXPECT_EQ(b.tau012, f.tau012);
        EXPECT_EQ(b.tau02, f.tau02);
        EXPECT_EQ(b.zul_tau1_I, f.bondI);
        EXPECT_EQ(b.zul_tau1_II, f.bondII);
        EXPECT_EQ(b.E_b, f.E);
    }
}

TEST_F(StbDin1045, StahlAusTabelle)
{
    struct Fall {
        const char *name;
        int index;
        const char *grade;
        double betaS, alpha;
    } faelle[] = {
        {"BSt 220/340", 0, "BSt 220/340", 220000, 1.01},
        {"BSt 420 S", 1, "BSt 420 S", 420000, 1.3},
        {"index above the table counts as BSt 500 S", 5, "BSt 500 S", 500000, 1.4},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        StahlDIN1045 s;
        // The same 0x55 fill as for concrete. eps_u and E_s are checked as constants because every
        // steel row expects the same value.
        memset(&s, 0x55, sizeof s);
        InitStahlDIN1045(&s, f.index);
        EXPECT_STREQ(s.name, f.grade);
        EXPECT_EQ(s.betaS, f.betaS);
        EXPECT_EQ(s.eps_u, 0.005);
        EXPECT_EQ(s.alpha_s, f.alpha);
        EXPECT_EQ(s.E_s, 2.1e8);
    }
}

/* A freely defined grade of this edition cannot be read: the readers say so
** on the console (with the text users have always seen), substitute B25 or
** BSt 500 S, return 1 and leave the input file where it was. */
TEST_F(StbDin1045, LesenErsetztFreieSorteOhneDateiZuBeruehren)
{
    // " 1.0 " is five characters, so seeking to 5 leaves the reader at the free grade's name. The
    // reader is expected to return without moving from there.
    FILE *f = dateiMit(" 1.0 C25/30 30000\n");
    IN = f;
    fseek(f, 5, SEEK_SET);

    BetonDIN1045 b;
    memset(&b, 0, sizeof b);
    // Capture has to start before the call to catch the message. GetCapturedStdout ends it again
    // before the values are checked.
    testing::internal::CaptureStdout();
    EXPECT_EQ(LiesBetonDIN1045(&b), 1);
    std::string konsole = testing::internal::GetCapturedStdout();
    // Compared byte for byte, including the non-ASCII bytes and the missing final newline.
    EXPECT_EQ(konsole, "Freie Betondef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit B25.");
    EXPECT_EQ(GetINPosition(), 5);
    EXPECT_STREQ(b.name, "B25");
    EXPECT_EQ(b.betaWN, 25000);
    EXPECT_EQ(b.betaR, 17500);
    EXPECT_EQ(b.tau011, 350);
    EXPECT_EQ(b.tau012, 500);
    EXPECT_EQ(b.tau02, 1800);
    EXPECT_EQ(b.zul_tau1_I, 1800);
    EXPECT_EQ(b.zul_tau1_II, 900);
    EXPECT_EQ(b.E_b, 30e6);

    StahlDIN1045 s;
    memset(&s, 0, sizeof s);
    testing::internal::CaptureStdout();
    EXPECT_EQ(LiesStahlDIN1045(&s), 1);
    konsole = testing::internal::GetCapturedStdout();
    EXPECT_EQ(konsole, "Freie Stahldef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit BSt 500 S.");
    EXPECT_EQ(GetINPosition(), 5);
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_EQ(s.betaS, 500000);
    EXPECT_EQ(s.eps_u, 0.005);
    EXPECT_EQ(s.alpha_s, 1.4);
    EXPECT_EQ(s.E_s, 2.1e8);

    // IN is cleared before the stream is closed, so nothing after the test can reach a closed
    // FILE.
    IN = nullptr;
    fclose(f);
}

TEST_F(StbDin1045, SchreibenSchreibtNichts)
{
    // The writers go to a temporary file so that inhalt can show they return 1 and leave it empty.
    FILE *f = tmpfile();
    OUT = f;
    EXPECT_EQ(SchreibBetonDIN1045(), 1);
    EXPECT_EQ(SchreibStahlDIN1045(), 1);
    EXPECT_EQ(inhalt(f), "");
    // OUT is cleared before closing, for the same reason as IN above.
    OUT = nullptr;
    fclose(f);
}

} // namespace
