/* tst_nad_ec0.cpp -- the EN 1990 block: defaults, the annex-file body of
** the format versions 2 to 5, the legacy head, compare and copy. */
#include "nad_fixture.h"

#include <cstring>

#include "nad_ec0.h"
#include "nad_norm.h"

namespace {

// Each test starts with def_ and b_ both set to the defaults: def_ stays the reference, and b_ is
// the block a test changes or reads a file into.
class NadEc0 : public NadTest {
protected:
    void SetUp() override
    {
        NadTest::SetUp();
        Set_Default_NAD_EC0_Params(&def_);
        Set_Default_NAD_EC0_Params(&b_);
    }
    NAD_EC0_PARAMS def_, b_;
};

// Writes one body line of two values with two decimals, a leading blank and a line end. For
// example, Paar(1.35, 1.0) gives " 1.35 1.00\n", the form the writer's first line z[0] is checked
// against.
std::string Paar(double a, double b)
{
    char buf[64];
    snprintf(buf, sizeof buf, " %.2f %.2f\n", a, b);
    return buf;
}

// Same line form as Paar, with three values, as the psi triples of the body use.
std::string Tripel(double a, double b, double c)
{
    char buf[64];
    snprintf(buf, sizeof buf, " %.2f %.2f %.2f\n", a, b, c);
    return buf;
}

/* Marked values for fixtures: gamma of situation s, row r is (s + r / 100,
** 0.5); psi triples of row r are (r / 100, 0.2, 0.3). */
std::string GamPaare(int situationen)
{
    // Each situation gets seven pairs whose first value is the situation number plus row / 100, so
    // row 6 of situation 3 reads 3.06.
    std::string s;
    // The loop starts at 4 - situationen, so the last groups are written. GamPaare(1) writes only
    // situation 3's rows (3.00 to 3.06), which is why the legacy test finds 3.06 in gam[0][6][0].
    // GamPaare(4) writes 28 lines.
    for (int sit = 4 - situationen; sit < 4; sit++) {
        for (int r = 0; r < 7; r++)
            s += Paar(sit + r / 100.0, 0.5);
    }
    return s;
}

std::string PsiTripel()
{
    std::string s;
    // Twelve rows whose first value is r / 100, so row 11 reads back as 0.11.
    for (int r = 0; r < 12; r++)
        s += Tripel(r / 100.0, 0.2, 0.3);
    return s;
}

/* The bridge, road, foot, railway and a values of a body of format v. */
std::string Bruecken(int v)
{
    // Four situations of 15 bridge pairs, each with the second value 0.25, then 14 + 7 + 31 + 1 =
    // 53 triples of 0.4 0.5 0.6. The last triple is the one the a values are read from, hence
    // a_bahn[0] of 0.4 in the format-3 test.
    std::string s;
    for (int sit = 0; sit < 4; sit++) {
        for (int r = 0; r < 15; r++) {
            // Formats up to 3 carry only 14 rows per situation: row 7 is left out, so file row 8
            // still holds s + 0.08. This lets the format-3 test see that the reader keeps rows
            // from 8 on at their index and fills row 7 itself.
            if (v <= 3 && r == 7)
                continue;
            s += Paar(sit + r / 100.0, 0.25);
        }
    }
    for (int r = 0; r < 14 + 7 + 31 + 1; r++)
        s += Tripel(0.4, 0.5, 0.6);
    return s;
}

TEST_F(NadEc0, DefaultsSample)
{
    // The defaults carry version 0. The reader sets the version to the format it found (2 to 5 in
    // the tests below).
    EXPECT_EQ(def_.version, 0);
    EXPECT_EQ(def_.gam[0][0][0], 1.35);
    EXPECT_EQ(def_.gam[1][5][1], 1.0);
    EXPECT_EQ(def_.gam[2][6][0], 1.0);
    EXPECT_EQ(def_.gam[3][5][0], 0.0);
    EXPECT_EQ(def_.psi[6][3], 0.5);
    EXPECT_EQ(def_.gambr[0][8][0], 1.45);
    EXPECT_EQ(def_.gambr[2][3][0], 1.0);
    EXPECT_EQ(def_.gambr[3][13][0], 0.0);
    EXPECT_EQ(def_.psi_str[13][2], 1.0);
    EXPECT_EQ(def_.psi_fuss[4][2], 0.5);
    EXPECT_EQ(def_.psi_bahn[8][1], -0.2);
    EXPECT_EQ(def_.psi_bahn[16][1], 0.8);
    EXPECT_EQ(def_.psi_bahn[17][1], 0.7);
    EXPECT_EQ(def_.psi_bahn[22][1], 0.7);
    EXPECT_EQ(def_.psi_bahn[23][1], 0.6);
    EXPECT_EQ(def_.psi_bahn[30][2], 1.0);
    EXPECT_EQ(def_.a_bahn[2], 0.6);
}

TEST_F(NadEc0, RowTextsKeepTheirSpelling)
{
    EXPECT_STREQ(gamtxtbr[13], "au\xE1" "ergw\x94hnliche Einwirkungen");
    EXPECT_STREQ(psi_bahn_txt[5], "Seitensto\x84");
    EXPECT_STREQ(gamtxt[5], "au\xE1" "ergew\x94hnliche Einwirkungen");
    EXPECT_STREQ(kattxt[2], "  E ");
    EXPECT_STREQ(kattxt[6], "");
    EXPECT_STREQ(psi_fuss_txt[0], "gr1\xCE\\ \xCEr");
    EXPECT_STREQ(psi_bahn_txt[27], "F\xCE\\W\xCE/**   \xCEr");
    EXPECT_STREQ(psi_bahn_txt[29], "Q\xCE\\Sn,k\xCEr (Bauausf\x81hrung)   ");
    // Every railway row text must fit in 39 bytes.
    for (const char *t : psi_bahn_txt)
        EXPECT_LE(strlen(t), 39u) << t;
}

TEST_F(NadEc0, WrittenBodyAndRoundTrip)
{
    std::string text = geschrieben(Write_NAD_EC0_Params, &def_);
    std::vector<std::string> z = TextZeilen(text);
    // 28 gamma pairs + 12 psi triples + 1 version line + 60 bridge pairs + 14 road, 7 foot and 31
    // railway triples + 1 a triple + 1 psi2E line. That puts the version at z[40], the bridges at
    // z[41], the road at z[101], the footbridge at z[115], the railway at z[122], the a triple at
    // z[153] and psi2E at z[154].
    ASSERT_EQ(z.size(), 28u + 12 + 1 + 60 + 14 + 7 + 31 + 1 + 1);
    EXPECT_EQ(z[0], " 1.35 1.00");
    // The serviceability situation is the fourth group of seven (z[21] to z[27]): z[25] is its row
    // 4 and z[27] its row 6.
    EXPECT_EQ(z[25], " 1.00 1.00") << "serviceability, prestressing row";
    EXPECT_EQ(z[27], " 0.00 0.00") << "serviceability, earthquake row";
    EXPECT_EQ(z[28], " 0.70 0.50 0.30");
    EXPECT_EQ(z[40], " 5");
    EXPECT_EQ(z[41], " 1.35 1.00");
    EXPECT_EQ(z[49], " 1.45 0.00");
    EXPECT_EQ(z[101], " 0.75 0.75 0.00");
    EXPECT_EQ(z[115], " 0.40 0.40 0.00");
    EXPECT_EQ(z[122], " 0.80 -0.10 0.00");
    EXPECT_EQ(z[152], " 1.00 0.00 1.00");
    EXPECT_EQ(z[153], " 0.80 0.70 0.60");
    /* psi2E closes the body without a line end. */
    EXPECT_EQ(z[154], " 0.30 0.60 0.80 0.60 0.30 0.00 0.50 0.50 0.00 0.00 1.00 0.50");
    EXPECT_NE(text.back(), '\n');

    // Zeroing b_ first means any field the reader skipped would stay 0 and make the compare fail.
    memset(&b_, 0, sizeof b_);
    // The tests pass 1 when the body starts right away, and 0 when a legacy head has to be found
    // first.
    Read_NAD_EC0_Params(datei(text), &b_, 1);
    EXPECT_EQ(b_.version, 5);
    EXPECT_EQ(Compare_NAD_EC0_Params(&b_, &def_), 0);
    // The railway middle value -0.10 of z[122] comes back with its sign.
    EXPECT_EQ(b_.psi_bahn[0][1], -0.1);
}

TEST_F(NadEc0, ValuesAreStoredWithTwoDecimals)
{
    // 1.234 is written with two decimals, so it reads back as 1.23. The compare then reports the
    // blocks as different (1).
    def_.psi[4][2] = 1.234;
    Read_NAD_EC0_Params(datei(geschrieben(Write_NAD_EC0_Params, &def_)), &b_, 1);
    EXPECT_EQ(b_.psi[4][2], 1.23);
    EXPECT_EQ(Compare_NAD_EC0_Params(&b_, &def_), 1);
}

TEST_F(NadEc0, Format2HasNoVersionLine)
{
    b_.gambr[1][4][0] = 9.99;
    b_.psi[3][3] = 9.99;
    // A format-2 body: gamma and psi only, no version line, followed by blank lines and the next
    // entry.
    Read_NAD_EC0_Params(datei(GamPaare(4) + PsiTripel() + "\n\n#EC2\n 1 2\n"), &b_, 1);
    EXPECT_EQ(b_.version, 2);
    EXPECT_EQ(b_.gam[3][6][0], 3.06);
    EXPECT_EQ(b_.psi[11][0], 0.11);
    // Bridge values and psi2E, which format 2 does not carry, keep whatever b_ held before (9.99),
    // and a_bahn keeps its default.
    EXPECT_EQ(b_.gambr[1][4][0], 9.99);
    EXPECT_EQ(b_.psi[3][3], 9.99);
    EXPECT_EQ(b_.a_bahn[0], 0.8);
}

TEST_F(NadEc0, Format3TakesTheFootbridgeRowFromRoadTraffic)
{
    b_.psi[3][3] = 9.99;
    // With 14 rows per situation, row 7 is filled from row 6: both columns equal s + 0.06 and
    // 0.25. Rows 8 to 14 land at their own index.
    Read_NAD_EC0_Params(datei(GamPaare(4) + PsiTripel() + " 3\n" + Bruecken(3)), &b_, 1);
    EXPECT_EQ(b_.version, 3);
    for (int s = 0; s < 4; s++) {
        SCOPED_TRACE(s);
        EXPECT_DOUBLE_EQ(b_.gambr[s][0][0], s);
        EXPECT_DOUBLE_EQ(b_.gambr[s][6][0], s + 0.06);
        EXPECT_DOUBLE_EQ(b_.gambr[s][7][0], s + 0.06);
        EXPECT_EQ(b_.gambr[s][7][1], 0.25);
        EXPECT_DOUBLE_EQ(b_.gambr[s][8][0], s + 0.08);
        EXPECT_DOUBLE_EQ(b_.gambr[s][14][0], s + 0.14);
    }
    EXPECT_EQ(b_.a_bahn[2], 0.6 - 0.0) << "the a triple of the file";
    EXPECT_EQ(b_.a_bahn[0], 0.4);
    // Format 3 has no psi2E line, so psi[3][3] keeps its earlier value.
    EXPECT_EQ(b_.psi[3][3], 9.99);
}

TEST_F(NadEc0, Format4KeepsPsi2E)
{
    b_.psi[3][3] = 9.99;
    // Format 4 carries all 15 bridge rows (row 7 reads s + 0.07). The values after the body are
    // not taken as psi2E: psi[3][3] stays 9.99 and psi[0][3] stays at its default 0.3.
    Read_NAD_EC0_Params(datei(GamPaare(4) + PsiTripel() + " 4\n" + Bruecken(4) + " 0.11 0.12"), &b_, 1);
    EXPECT_EQ(b_.version, 4);
    EXPECT_DOUBLE_EQ(b_.gambr[2][7][0], 2.07);
    EXPECT_EQ(b_.psi[3][3], 9.99);
    EXPECT_EQ(b_.psi[0][3], 0.3);
}

TEST_F(NadEc0, LegacyHeadAndItsLevel)
{
    // A preceding EC2 entry. After the spool to the first "#NAD", the reader called with 0 must
    // find the " Lastfaktoren" head before the next "#NAD" line.
    const std::string eintrag_vor = "#NAD Standard\n EC2 Parameter\n 1 2\n";
    // With a level of 0 or -1 in the head, one gamma group is read and it goes to the persistent
    // situation. The 7.77 marks in situations 1 and 3 must survive.
    for (int stufe : {0, -1}) {
        SCOPED_TRACE(stufe);
        Set_Default_NAD_EC0_Params(&b_);
        b_.gam[1][0][0] = 7.77;
        b_.gam[3][6][1] = 7.77;
        std::string head = " Lastfaktoren " + std::to_string(stufe) + "\n";
        FILE *f = datei(eintrag_vor + head + GamPaare(1) + PsiTripel() + " 5\n" + Bruecken(5)
                        + " 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19 0.20 0.21 0.22\n#NAD Deutschland\n");
        ASSERT_EQ(Spool_Forward_Until(f, "#NAD", NULL, NULL), 1);
        Read_NAD_EC0_Params(f, &b_, 0);
        EXPECT_EQ(b_.version, 5);
        EXPECT_DOUBLE_EQ(b_.gam[0][6][0], 3.06) << "the one group read goes to the persistent situation";
        EXPECT_EQ(b_.gam[1][0][0], 7.77);
        EXPECT_EQ(b_.gam[3][6][1], 7.77);
        EXPECT_EQ(b_.psi[11][0], 0.11);
        EXPECT_EQ(b_.psi[11][3], 0.22);
        EXPECT_EQ(rest(f), "\n#NAD Deutschland\n");
    }

    Set_Default_NAD_EC0_Params(&b_);
    // With no level in the head, all four gamma groups are read. gam[1][0][0] then becomes
    // situation 1's 1.00 and gam[3][6][0] becomes 3.06.
    FILE *f = datei(eintrag_vor + " Lastfaktoren\n" + GamPaare(4) + PsiTripel() + " 4\n" + Bruecken(4));
    ASSERT_EQ(Spool_Forward_Until(f, "#NAD", NULL, NULL), 1);
    Read_NAD_EC0_Params(f, &b_, 0);
    EXPECT_EQ(b_.version, 4);
    EXPECT_DOUBLE_EQ(b_.gam[1][0][0], 1.0);
    EXPECT_DOUBLE_EQ(b_.gam[3][6][0], 3.06);
}

TEST_F(NadEc0, MissingLegacyHeadChangesNothing)
{
    // Here the " Lastfaktoren" head only comes after the next "#NAD" line, so the read must fail.
    FILE *f = datei("#NAD Standard\n EC2 Parameter\n 1 2\n#NAD Deutschland\n Lastfaktoren\n 9.99 9.99\n");
    ASSERT_EQ(Spool_Forward_Until(f, "#NAD", NULL, NULL), 1);
    // The position is saved so the test can show the reader puts the file back where it found it
    // on failure.
    long start = ftell(f);
    b_.gam[0][0][0] = 4.44;
    NAD_EC0_PARAMS vorher;
    // memcpy copies the padding as well, so the memcmp below compares the whole block byte for
    // byte.
    memcpy(&vorher, &b_, sizeof vorher); /* padding included, for memcmp */
    // IODUMP = 1 makes the reader print its trace line, which must report "(failed)".
    IODUMP = 1;
    testing::internal::CaptureStdout();
    Read_NAD_EC0_Params(f, &b_, 0);
    std::string konsole = testing::internal::GetCapturedStdout();
    EXPECT_EQ(memcmp(&b_, &vorher, sizeof b_), 0);
    EXPECT_EQ(ftell(f), start);
    EXPECT_NE(konsole.find(" EC0:            (failed)\n"), std::string::npos);
}

TEST_F(NadEc0, CompareAndCopyLeaveVersionAlone)
{
    b_.version = 5;
    // b_ has version 5 and def_ has version 0, yet they compare equal: the version takes no part
    // in the compare.
    EXPECT_EQ(Compare_NAD_EC0_Params(&b_, &def_), 0);
    EXPECT_EQ(Compare_NAD_EC0_Params(&b_, &b_), 0);
    struct Fall {
        const char *name;
        double *wert;
        double neu;
        int erwartet;
    };
    // A difference of 0.0001 still counts as equal and 0.00011 does not, so the compare's
    // tolerance lies between the two. Bridge row 11, which the page shows no field for, is
    // compared as well.
    const Fall faelle[] = {
        {"first factor", &b_.gam[0][0][0], 1.35 + 0.0001, 0},
        {"first factor", &b_.gam[0][0][0], 1.35 + 0.00011, 1},
        {"psi2E", &b_.psi[11][3], 0.6, 1},
        {"bridge row carried in files only", &b_.gambr[3][11][0], 2.0, 1},
        {"railway middle value", &b_.psi_bahn[8][1], 0.0, 1},
        {"last factor", &b_.a_bahn[2], 0.5, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // The block is reset for each case, so exactly one value differs from def_.
        Set_Default_NAD_EC0_Params(&b_);
        *f.wert = f.neu;
        EXPECT_EQ(Compare_NAD_EC0_Params(&def_, &b_), f.erwartet);
    }

    NAD_EC0_PARAMS ziel;
    Set_Default_NAD_EC0_Params(&ziel);
    ziel.version = 2;
    // The copy keeps the target's version 2 and takes a_bahn[2] = 0.5, left in b_ by the last
    // case. Copying a block onto itself leaves it unchanged.
    Copy_NAD_EC0_Params(&ziel, &b_);
    EXPECT_EQ(ziel.version, 2);
    EXPECT_EQ(ziel.a_bahn[2], 0.5);
    Copy_NAD_EC0_Params(&ziel, &ziel);
    EXPECT_EQ(ziel.a_bahn[2], 0.5);
    EXPECT_EQ(Check_NAD_EC0_Params(), 0);
    // A null first block counts as different (1).
    EXPECT_EQ(Compare_NAD_EC0_Params(NULL, &b_), 1);
}

TEST_F(NadEc0, CommaLocaleKeepsThePoint)
{
    // The test runs only when a comma locale can be set. The writer must still write a point, and
    // the reader must read the text back equal.
    if (!kommaLocale())
        GTEST_SKIP() << "no German locale installed";
    std::string text = geschrieben(Write_NAD_EC0_Params, &def_);
    EXPECT_EQ(text.substr(0, 11), " 1.35 1.00\n");
    memset(&b_, 0, sizeof b_);
    Read_NAD_EC0_Params(datei(text), &b_, 1);
    EXPECT_EQ(b_.version, 5);
    EXPECT_EQ(Compare_NAD_EC0_Params(&b_, &def_), 0);
}

} // namespace
