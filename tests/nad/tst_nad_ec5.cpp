/* tst_nad_ec5.cpp -- the EN 1995 block: defaults, its body of format 16 and
** of older formats, the legacy head, the exact compare and copy. */
#include "nad_fixture.h"

#include <cstring>

#include "nad_ec5.h"
#include "nad_norm.h"

namespace {

/* The body of the defaults, worked out from the default table. */
const std::vector<std::string> EC5_ZEILEN = {
    /*  1 */ " 16",
    /*  2 */ " 0",
    /*  3 */ " 0",
    /*  4 */ " 0 0.670000 0.670000 1.000000",
    /*  5 */ " 0",
    /*  6 */ " 1.300000 1.250000 1.200000 1.300000 1.300000 1.300000",
    /*  7 */ " 1.300000 1.300000 1.300000 1.250000 1.000000",
    /*  8 */ " 1.300000 1.300000",
    /*  9 */ " 0",
    /* 10 */ " 0",
    /* 11 */ " 0",
    /* 12 */ " 0 0",
    /* 13 */ " 0 1.30 1.25 1.00",
    /* 14 */ " 0.60 0.70 0.80 0.90 1.10",
    /* 15 */ " 0.60 0.70 0.80 0.90 1.10",
    /* 16 */ " 0.50 0.55 0.65 0.70 0.90",
    /* 17 */ " 0.60 0.80 2.00",
    /* 18 */ " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00",
    /* 19 */ " 0  ",
    /* 20 */ " 0  ",
    /* 21 */ " 0  ",
    /* 22 */ " 0  ",
    /* 23 */ " 0.150000 2.000000 1.000000",
};

// Gives each test the defaults in def_ and a zeroed b_ to read into.
class NadEc5 : public NadTest {
protected:
    void SetUp() override
    {
        NadTest::SetUp();
        // Zeroing both blocks first lets memcmp compare them whole, padding bytes included, after
        // a read or a copy.
        memset(&def_, 0, sizeof def_);
        memset(&b_, 0, sizeof b_);
        // def_ is the reference for EC5_ZEILEN: writing it must produce those 23 lines exactly.
        Set_Default_NAD_EC5_Params(&def_);
    }
    NAD_EC5_PARAMS def_, b_;
};

TEST_F(NadEc5, DefaultsWrittenAndReadBack)
{
    EXPECT_TRUE(GleicherText(geschrieben(Write_NAD_EC5_Params, &def_), Zeilen(EC5_ZEILEN)));
    // With a third argument of 1 the body is read straight from the stream's position.
    // OldFormatsAndLegacyHead uses 0, where a head line must come first.
    Read_NAD_EC5_Params(datei(Zeilen(EC5_ZEILEN)), &b_, 1);
    EXPECT_EQ(b_.version, 16);
    // The read restores every byte, so each default round-trips exactly at its printed precision.
    EXPECT_EQ(memcmp(&b_, &def_, sizeof b_), 0);
    // A result of 0 means equal.
    EXPECT_EQ(Compare_NAD_EC5_Params(&b_, &def_), 0);
}

/* Solid timber is written twice and read from the rounded line 13. */
TEST_F(NadEc5, SolidTimberComesFromLine13)
{
    def_.gamma_m_vollholz = 1.234;
    std::vector<std::string> z = TextZeilen(geschrieben(Write_NAD_EC5_Params, &def_));
    ASSERT_EQ(z.size(), 23u);
    EXPECT_EQ(z[5], " 1.234000 1.250000 1.200000 1.300000 1.300000 1.300000");
    EXPECT_EQ(z[12], " 0 1.23 1.25 1.00");
    Read_NAD_EC5_Params(datei(Zeilen(z)), &b_, 1);
    EXPECT_EQ(b_.gamma_m_vollholz, 1.23);
    EXPECT_EQ(Compare_NAD_EC5_Params(&b_, &def_), 1);
}

/* Format 9 ends with nettow_mode; what later formats added follows the
** nation flag of the file. */
TEST_F(NadEc5, Format9ByNation)
{
    for (int nation : {1, 0}) {
        SCOPED_TRACE(nation);
        std::vector<std::string> z(EC5_ZEILEN.begin(), EC5_ZEILEN.begin() + 17);
        z[0] = " 9";
        z[1] = " " + std::to_string(nation);
        z[11] = " 1 1";
        z.push_back(" 300 200 300 150 100 150 2 0.50 0.90 2");
        Read_NAD_EC5_Params(datei(Zeilen(z)), &b_, 1);
        EXPECT_EQ(b_.version, 9);
        EXPECT_EQ(b_.nation, nation);
        EXPECT_EQ(b_.bdk_na, 1);
        EXPECT_EQ(b_.kcr_mode, 2);
        EXPECT_EQ(b_.kcr_vh_bsh, 0.5);
        EXPECT_EQ(b_.nettow_mode, 2);
        // Fields after format 9 are not in the file. flag_v10, gamma_m_brand and kipp_faktor take
        // fixed values. na20, na21, na816, na7 and the kshape pair follow the nation flag: 1 gives
        // 0.05 and 1.3, 0 gives 0.15 and 2.0.
        EXPECT_EQ(b_.flag_v10, 1);
        EXPECT_EQ(b_.gamma_m_brand, 1.0);
        EXPECT_EQ(b_.na20, nation);
        EXPECT_EQ(b_.na21, nation);
        EXPECT_EQ(b_.na816, nation);
        EXPECT_EQ(b_.na7, nation);
        EXPECT_EQ(b_.kshape_faktor, nation ? 0.05 : 0.15);
        EXPECT_EQ(b_.kshape_max, nation ? 1.3 : 2.0);
        EXPECT_EQ(b_.kipp_faktor, 1.0);
        /* A block of format 9 or older counts as equal to every block. */
        NAD_EC5_PARAMS anders = def_;
        anders.gamma_m_gips = 9.0;
        // The compare treats a format-9 block as equal in both argument orders, even against a
        // different gypsum factor.
        EXPECT_EQ(Compare_NAD_EC5_Params(&b_, &anders), 0);
        EXPECT_EQ(Compare_NAD_EC5_Params(&anders, &b_), 0);
    }
}

TEST_F(NadEc5, BodyCutAfterLine12KeepsTheDefaults)
{
    std::vector<std::string> z(EC5_ZEILEN.begin(), EC5_ZEILEN.begin() + 12);
    z[1] = " 1";
    z[7] = " 1.400000 1.500000";
    z[11] = " 1 0";
    Read_NAD_EC5_Params(datei(Zeilen(z)), &b_, 1);
    EXPECT_EQ(b_.version, 16);
    EXPECT_EQ(b_.nation, 1);
    EXPECT_EQ(b_.gamma_m_gips, 1.5);
    EXPECT_EQ(b_.bdk_na, 1);
    EXPECT_EQ(b_.kmod[4][0], 1.10);
    EXPECT_EQ(b_.na21, 0) << "a failed read supplies nothing by nation";
    EXPECT_EQ(b_.kshape_faktor, 0.15);
}

TEST_F(NadEc5, OldFormatsAndLegacyHead)
{
    /* Format 0: one number after the nation flag, nothing else. */
    Read_NAD_EC5_Params(datei(" 0\n 1\n 5.0\n"), &b_, 1);
    // Format 0 still derives the nation-dependent fields: nation 1 gives na7 1 and kshape_max 1.3.
    EXPECT_EQ(b_.version, 0);
    EXPECT_EQ(b_.na7, 1);
    EXPECT_EQ(b_.kshape_max, 1.3);

    // Two heads: the first block is for EC3, the second for EC5.
    FILE *f = datei("#NAD Standard\n EC3 Parameter\n 0\n#NAD Deutschland\n EC5 Parameter\n 16\n 1\n");
    ASSERT_EQ(Spool_Forward_Until(f, "#NAD", NULL, NULL), 1);
    long start = ftell(f);
    // With 0 the reader expects its own head line. Meeting the EC3 one, it leaves the defaults in
    // b_ and puts the stream back where it started.
    Read_NAD_EC5_Params(f, &b_, 0);
    EXPECT_EQ(memcmp(&b_, &def_, sizeof b_), 0);
    EXPECT_EQ(ftell(f), start);

    /* The head found: the body follows it. */
    ASSERT_EQ(Spool_Forward_Until(f, "#NAD", NULL, NULL), 1);
    // After spooling to the second head, the EC5 head matches and the body follows.
    Read_NAD_EC5_Params(f, &b_, 0);
    EXPECT_EQ(b_.nation, 1);
    EXPECT_EQ(b_.version, 16);
    // The body stops after the nation flag, so tab_na1 keeps its default 0.
    EXPECT_EQ(b_.tab_na1, 0);
}

TEST_F(NadEc5, CompareIsExactAndCopyTakesNation)
{
    struct Fall {
        const char *name;
        void (*aendern)(NAD_EC5_PARAMS *);
        int erwartet;
    };
    const Fall faelle[] = {
        {"gamma_m_brand", [](NAD_EC5_PARAMS *p) { p->gamma_m_brand = 1.0 + 1e-9; }, 1},
        {"flag_v10", [](NAD_EC5_PARAMS *p) { p->flag_v10 = 0; }, 1},
        {"kmod", [](NAD_EC5_PARAMS *p) { p->kmod[4][2] = 0.91; }, 1},
        {"w_grenz", [](NAD_EC5_PARAMS *p) { p->w_grenz[2][1] = 151; }, 1},
        {"kipp_faktor", [](NAD_EC5_PARAMS *p) { p->kipp_faktor = 1.1; }, 1},
        {"nation", [](NAD_EC5_PARAMS *p) { p->nation = 1; }, 1},
        {"version", [](NAD_EC5_PARAMS *p) { p->version = 12; }, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        b_ = def_;
        f.aendern(&b_);
        // Any field difference, even 1e-9, makes the compare return 1; a difference in version
        // alone does not.
        EXPECT_EQ(Compare_NAD_EC5_Params(&def_, &b_), f.erwartet);
    }
    b_ = def_;
    b_.nation = 1;
    b_.version = 3;
    NAD_EC5_PARAMS ziel = def_;
    // Copy takes nation 1 from the source, but ziel keeps version 16 rather than the source's 3.
    Copy_NAD_EC5_Params(&ziel, &b_);
    EXPECT_EQ(ziel.nation, 1);
    EXPECT_EQ(ziel.version, 16);
    EXPECT_EQ(Check_NAD_EC5_Params(), 0);
}

TEST_F(NadEc5, TraceLinesAndNullStream)
{
    // IODUMP 1 makes each read print one trace line to stdout.
    IODUMP = 1;
    testing::internal::CaptureStdout();
    Read_NAD_EC5_Params(datei(Zeilen(EC5_ZEILEN)), &b_, 1);
    Read_NAD_EC5_Params(datei(" 16\n 0\n"), &b_, 1);
    // A full read shows the version. A read stopping after the nation flag shows "(failed)" with
    // the version field left blank.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " EC5: version=16  (ok)\n EC5:              (failed)\n");
    b_.version = 5;
    Read_NAD_EC5_Params(NULL, &b_, 1);
    // A null stream sets the version to 0.
    EXPECT_EQ(b_.version, 0);

    /* A missing block is refused rather than followed. */
    Read_NAD_EC5_Params(datei(Zeilen(EC5_ZEILEN)), NULL, 1);
    // Each function accepts a null block pointer, and Compare reports a null block as different.
    Write_NAD_EC5_Params(leer(), NULL);
    Set_Default_NAD_EC5_Params(NULL);
    Set_NationFlag_EC5(NULL, 1);
    Copy_NAD_EC5_Params(NULL, &def_);
    EXPECT_EQ(Compare_NAD_EC5_Params(NULL, &def_), 1);
}

TEST_F(NadEc5, CommaLocaleKeepsThePoint)
{
    if (!kommaLocale())
        GTEST_SKIP() << "no German locale installed";
    // Under a comma locale the writer still produces decimal points, and the reader takes them
    // back unchanged.
    EXPECT_EQ(geschrieben(Write_NAD_EC5_Params, &def_), Zeilen(EC5_ZEILEN));
    Read_NAD_EC5_Params(datei(Zeilen(EC5_ZEILEN)), &b_, 1);
    EXPECT_EQ(memcmp(&b_, &def_, sizeof b_), 0);
}

} // namespace
