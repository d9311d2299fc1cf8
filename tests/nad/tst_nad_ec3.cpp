/* tst_nad_ec3.cpp -- the EN 1993 block: defaults, its body in the annex
** file and in the old annex list file, compare and copy. */
#include "nad_fixture.h"

#include <cstring>

#include "nad_ec3.h"
#include "nad_norm.h"

namespace {

// The fixture gives each test def_, filled with the defaults, and b_, a zeroed target for reads,
// compares and copies.
class NadEc3 : public NadTest {
protected:
    void SetUp() override
    {
        NadTest::SetUp();
        // Zeroing both structs before they are filled makes their padding bytes equal, so the
        // tests can compare whole structs with memcmp.
        memset(&def_, 0, sizeof def_);
        memset(&b_, 0, sizeof b_);
        Set_Default_NAD_EC3_Params(&def_);
    }
    NAD_EC3_PARAMS def_, b_;
};

// This is the text the defaults are expected to write: an EC3-1 head with its format-2 line, then
// an EC3-8 head with its format-4 body spread over four lines.
const char EC3_TEXT[] = " EC3-1 Parameter\n"
                        " 2 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0\n"
                        " EC3-8 Parameter\n"
                        " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
                        " 3 1.200000\n"
                        " 1.000000 1.150000 1.150000 1.350000\n"
                        " 1.000000\n";

TEST_F(NadEc3, DefaultsWrittenAndReadBack)
{
    EXPECT_TRUE(GleicherText(geschrieben(Write_NAD_EC3_Params, &def_), EC3_TEXT));
    // Passing 1 reads the annex file layout, where the body follows the part heads directly; the
    // tests pass 0 for the old annex list layout.
    Read_NAD_EC3_Params(datei(EC3_TEXT), &b_, 1);
    EXPECT_EQ(memcmp(&b_, &def_, sizeof b_), 0);
    EXPECT_EQ(b_.ec3_1.version, 2);
    EXPECT_EQ(b_.ec3_8.version, 4);
    EXPECT_EQ(Compare_NAD_EC3_Params(&b_, &def_), 0);
}

TEST_F(NadEc3, PartFormat0ReadsThePersistentFactorsOnly)
{
    NAD_EC3_1_PARAMS t;
    // A format-0 line carries three factors; chi_lt_mod is expected to come out 0.
    EXPECT_EQ(Read_NAD_EC3_1_Params(datei(" 0 1.0 1.1 1.25\n"), &t), 0);
    EXPECT_EQ(t.version, 0);
    EXPECT_EQ(t.gamma_m[0][1], 1.1);
    EXPECT_EQ(t.gamma_m[1][0], 1.0);
    EXPECT_EQ(t.gamma_m[1][1], 1.0);
    EXPECT_EQ(t.gamma_m[1][2], 1.25);
    EXPECT_EQ(t.chi_lt_mod, 0);
    // The two structs differ only in gamma_m[0][0], and Compare returns 0 in both argument orders,
    // so that factor is not compared.
    NAD_EC3_1_PARAMS anders = def_.ec3_1;
    anders.gamma_m[0][0] = 3.0;
    EXPECT_EQ(Compare_NAD_EC3_1_Params(&t, &anders), 0);
    EXPECT_EQ(Compare_NAD_EC3_1_Params(&anders, &t), 0);
}

TEST_F(NadEc3, Part8FormatsAndFailure)
{
    NAD_EC3_8_PARAMS t;
    // Format 1 holds only six gamma_m factors; anmerkung, eta, gamma_mf and gamma_m_ser are
    // expected at fixed values that are not on the line.
    EXPECT_EQ(Read_NAD_EC3_8_Params(datei(" 1 1.3 1.1 1.1 1.1 1.2 1.2\n"), &t), 0);
    EXPECT_EQ(t.version, 1);
    EXPECT_EQ(t.gamma_m[0], 1.3);
    EXPECT_EQ(t.anmerkung, 3);
    EXPECT_EQ(t.eta, 1.2);
    EXPECT_EQ(t.gamma_mf[1][1], 1.35);
    EXPECT_EQ(t.gamma_m_ser, 1.0);

    /* Format 2 breaking off after the note number. */
    EXPECT_EQ(Read_NAD_EC3_8_Params(datei(" 2 1.3 1.1 1.1 1.1 1.2 1.2\n 2\n"), &t), 1);
    // After a failed read the version is 0, but the factors and note number read before the break
    // stay in t.
    EXPECT_EQ(t.version, 0);
    EXPECT_EQ(t.gamma_m[5], 1.2);
    EXPECT_EQ(t.anmerkung, 2);
    EXPECT_EQ(t.eta, 1.2);

    EXPECT_EQ(Read_NAD_EC3_8_Params(datei(" 3 1.3 1.1 1.1 1.1 1.2 1.2\n 2 1.0\n 1.1 1.2 1.3 1.4\n"), &t), 0);
    EXPECT_EQ(t.version, 3);
    EXPECT_EQ(t.gamma_mf[1][0], 1.3);
    EXPECT_EQ(t.gamma_m_ser, 1.0);
    // Empty input with a NULL target still returns 1 for failure.
    EXPECT_EQ(Read_NAD_EC3_8_Params(datei(""), NULL), 1);
}

TEST_F(NadEc3, OldListEntryWithNationHead)
{
    // The reader has to pass over the EC2 block and find the EC3 head with its nation line. It
    // stops before the line end that precedes "#NAD", so that line is left for the next reader.
    FILE *f = datei(std::string(" EC2 Parameter\n 1\n EC3 Parameter 7\n 1\n") + EC3_TEXT + "#NAD Deutschland\n");
    Read_NAD_EC3_Params(f, &b_, 0);
    EXPECT_EQ(b_.nation, 1);
    EXPECT_EQ(b_.ec3_1.version, 2);
    EXPECT_EQ(b_.ec3_8.version, 4);
    EXPECT_EQ(b_.ec3_8.gamma_m_ser, 1.0);
    EXPECT_EQ(rest(f), "\n#NAD Deutschland\n");
}

TEST_F(NadEc3, OldestListLayout)
{
    // In this layout the six factors of the first line fill ec3_1, and the next line fills
    // ec3_8.gamma_m until a value is missing.
    FILE *f = datei(" EC3-8 Parameter\n 1\n 1 1.0 1.1 1.2 1.0 1.0 1.1\n 1.3 1.4 1.5\n#NAD x\n");
    Read_NAD_EC3_Params(f, &b_, 0);
    EXPECT_EQ(b_.nation, 1);
    EXPECT_EQ(b_.ec3_1.version, 1);
    EXPECT_EQ(b_.ec3_1.gamma_m[1][2], 1.1);
    EXPECT_EQ(b_.ec3_1.chi_lt_mod, 0);
    EXPECT_EQ(b_.ec3_8.version, 0);
    EXPECT_EQ(b_.ec3_8.gamma_m[2], 1.5);
    EXPECT_EQ(b_.ec3_8.gamma_m[3], 1.0) << "up to six factors, stopping at the first missing";
}

TEST_F(NadEc3, OldListEntryWithoutHeads)
{
    // The "#NAD" line comes before any EC3 head, so only the versions change to 0. The file is
    // rewound to its start.
    FILE *f = datei(" EC2 Parameter\n 1\n#NAD Deutschland\n EC3-1 Parameter\n 0 3.0 3.0 3.0\n");
    Read_NAD_EC3_Params(f, &b_, 0);
    NAD_EC3_PARAMS erwartet;
    memcpy(&erwartet, &def_, sizeof erwartet); /* padding included, for memcmp */
    erwartet.ec3_1.version = 0;
    erwartet.ec3_8.version = 0;
    EXPECT_EQ(memcmp(&b_, &erwartet, sizeof b_), 0);
    EXPECT_EQ(ftell(f), 0L);

    /* In the annex file a missing part head ends the reading as well. */
    Read_NAD_EC3_Params(datei(" 2 1.0\n#EC5\n"), &b_, 1);
    EXPECT_EQ(memcmp(&b_, &erwartet, sizeof b_), 0);
}

TEST_F(NadEc3, CompareAndCopy)
{
    b_ = def_;
    b_.ec3_1.gamma_m[1][2] = 1.15;
    EXPECT_EQ(Compare_NAD_EC3_Params(&b_, &def_), 1);
    b_ = def_;
    // Compare ignores both version fields but not nation.
    b_.ec3_1.version = 7;
    b_.ec3_8.version = 9;
    EXPECT_EQ(Compare_NAD_EC3_Params(&b_, &def_), 0);
    b_.nation = 1;
    EXPECT_EQ(Compare_NAD_EC3_Params(&b_, &def_), 1);
    b_ = def_;
    b_.ec3_8.anmerkung = 2;
    // The note number only counts while the EC3-8 version is nonzero: with version 4 it differs,
    // with version 0 it compares equal.
    EXPECT_EQ(Compare_NAD_EC3_Params(&b_, &def_), 1);
    b_.ec3_8.version = 0;
    EXPECT_EQ(Compare_NAD_EC3_Params(&b_, &def_), 0);
    EXPECT_EQ(Compare_NAD_EC3_8_Params(NULL, &def_.ec3_8), 1);
    EXPECT_EQ(Compare_NAD_EC3_1_Params(&def_.ec3_1, NULL), 1);
    EXPECT_EQ(Compare_NAD_EC3_Params(NULL, &def_), 1);
    // Copy and Read are called with a NULL target only to run them through; no result is checked.
    Copy_NAD_EC3_Params(NULL, &def_);
    Read_NAD_EC3_Params(datei(EC3_TEXT), NULL, 1);

    NAD_EC3_PARAMS de;
    Set_GermanDefault_NAD_EC3_Params(&de);
    EXPECT_EQ(de.nation, 1);
    b_ = def_;
    b_.ec3_1.version = 0;
    // Copy takes the factors and chi_lt_mod from the German defaults but keeps the target's nation
    // and both versions.
    Copy_NAD_EC3_Params(&b_, &de);
    EXPECT_EQ(b_.ec3_1.gamma_m[0][1], 1.1);
    EXPECT_EQ(b_.ec3_1.gamma_m[1][2], 1.15);
    EXPECT_EQ(b_.ec3_1.chi_lt_mod, 1);
    EXPECT_EQ(b_.nation, 0);
    EXPECT_EQ(b_.ec3_1.version, 0);
    EXPECT_EQ(b_.ec3_8.version, 4);
    EXPECT_EQ(Check_NAD_EC3_Params() + Check_NAD_EC3_1_Params() + Check_NAD_EC3_8_Params(), 0);
}

TEST_F(NadEc3, TraceLines)
{
    // Setting IODUMP makes the readers print a status line per part, ok or failed, to stdout.
    IODUMP = 1;
    testing::internal::CaptureStdout();
    Read_NAD_EC3_Params(datei(EC3_TEXT), &b_, 1);
    NAD_EC3_8_PARAMS t;
    Read_NAD_EC3_8_Params(datei(" 2 1\n"), &t);
    std::string konsole = testing::internal::GetCapturedStdout();
    EXPECT_NE(konsole.find(" EC3_1: version= 2  (ok)\n EC3_8: version= 4  (ok)\n"), std::string::npos) << konsole;
    EXPECT_NE(konsole.find(" EC3_8:              (failed)\n"), std::string::npos) << konsole;
}

TEST_F(NadEc3, CommaLocaleKeepsThePoint)
{
    if (!kommaLocale())
        GTEST_SKIP() << "no German locale installed";
    // Even under a comma locale the writer must put a decimal point, and the reader must read it
    // back unchanged.
    EXPECT_EQ(geschrieben(Write_NAD_EC3_Params, &def_), EC3_TEXT);
    Read_NAD_EC3_Params(datei(EC3_TEXT), &b_, 1);
    EXPECT_EQ(memcmp(&b_, &def_, sizeof b_), 0);
}

} // namespace
