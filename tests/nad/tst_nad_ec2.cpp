/* tst_nad_ec2.cpp -- the EN 1992 block: default sets, the annex-file
** section of every block version, check, compare and copy. */
#include "nad_fixture.h"

#include <cstring>
#include <functional>

#include "nad_ec2.h"
#include "nad_norm.h"

namespace {

/* The section of the EN set, line by line, as worked out from the default
** table: ints with %d, doubles with six decimals, two blanks inside line 27. */
const std::vector<std::string> EN_ZEILEN = {
    /*  1 */ " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000",
    /*  2 */ " 0.260000 0.080000 1.000000 1.200000 0.440000 1.250000 0.540000 1.250000",
    /*  3 */ " 0.700000 0.800000 0.600000 0.180000 0.052500 0.150000 0.600000 0.150000 0.042000 0.150000",
    /*  4 */ " 0.500000 1.000000 2.500000 0.000000 0.600000 1.000000 0.400000 0.850000 3.400000 0.425000",
    /*  5 */ " 0.500000 0.900000 0.400000 0.700000 0.200000 0.600000 0.050000 0.500000",
    /*  6 */ " 0.000000 1.000000 1.500000 2.500000 2.500000 3.000000 3.500000 4.000000 4.500000 3.500000"
             " 4.000000 4.500000",
    /*  7 */ " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"
             " 0.000000 0.000000",
    /*  8 */ " 18",
    /*  9 */ " 2 0.500000 0.000000",
    /* 10 */ " 2 0.100000 2 0.002000",
    /* 11 */ " 1 0.500000 0",
    /* 12 */ " 1.000000 1.300000 1.500000 1.200000 0.400000",
    /* 13 */ " 1.000000 0.800000 0.800000",
    /* 14 */ " 1.500000",
    /* 15 */ " 0.150000 0.500000 1.000000 0.250000 1.000000 1.000000 0.002000 0.001300",
    /* 16 */ " 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.200000 1.000000",
    /* 17 */ " 0 0",
    /* 18 */ " 0.600000 0.600000 0.600000 0.600000",
    /* 19 */ " 0.850000 0.850000",
    /* 20 */ " 1 1.100000",
    /* 21 */ " 1.200000",
    /* 22 */ " 0.950000",
    /* 23 */ " 2 10.780000",
    /* 24 */ " 0.700000",
    /* 25 */ " 0.850000 1.000000 0.180000 0.052500 0.150000 1.000000 2.500000 1.000000 0.600000 0.850000"
             " 0.100000 0.002000",
    /* 26 */ " 2 2 2",
    /* 27 */ " 0.600000  0.450000  0.800000  1.000000 0.650000",
    /* 28 */ " 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.200000 1.000000",
    /* 29 */ " 1.050000 0.950000 1.100000 0.900000",
    /* 30 */ " 200.000000",
};

/* Lines 1 to bis of the EN section with the version line set to v and the
** given lines replaced (1-based). */
std::string Abschnitt(int v, int bis, const std::vector<std::pair<int, std::string>> &ersetzt = {})
{
    std::vector<std::string> z(EN_ZEILEN.begin(), EN_ZEILEN.begin() + bis);
    z[7] = " " + std::to_string(v);
    for (const auto &e : ersetzt)
        z[e.first - 1] = e.second;
    return Zeilen(z);
}

// Each test starts with en_ holding the EN default set and b_ all zero.
class NadEc2 : public NadTest {
protected:
    void SetUp() override
    {
        NadTest::SetUp();
        // Zeroing before the defaults also zeroes the padding, so whole blocks can be compared
        // with memcmp.
        memset(&en_, 0, sizeof en_);
        memset(&b_, 0, sizeof b_);
        Set_Default_NAD_EC2_Params(&en_);
    }
    NAD_EC2_PARAMS en_, b_;
};

/* ---- Default sets ---------------------------------------------------------- */

TEST_F(NadEc2, EnSetIsWrittenAsItsThirtyLines)
{
    EXPECT_EQ(en_.version, 1);
    EXPECT_EQ(en_.nation, 0);
    EXPECT_STREQ(en_.expo_name[1], "X0 ");
    EXPECT_STREQ(en_.expo_name[11], "XS3");
    EXPECT_STREQ(en_.oberfl_name[3], "sehr glatt");
    EXPECT_STREQ(en_.bemsit_name[0], "st\x84ndig/ver\x84nderlich");
    EXPECT_STREQ(en_.bemsit_name[3], "au\xE1" "ergew\x94hnlich");
    // GleicherText compares the written text with the thirty expected lines.
    EXPECT_TRUE(GleicherText(geschrieben(Write_NAD_EC2_Params, &en_), Zeilen(EN_ZEILEN)));
}

/* The DIN 1045-1 set: its own values, the bridge values copied from the
** building ones, and the joint coefficients of the chosen edition. */
TEST_F(NadEc2, DinSetFollowsTheEditionSwitch)
{
    // Both editions are run in turn, and each pass starts from a zeroed d.
    for (int ausgabe : {1, 0}) {
        SCOPED_TRACE(ausgabe);
        // Set_DIN_7_01 picks the edition that decides the joint coefficients fuge_c, fuge_mu and
        // fuge_nu.
        Set_DIN_7_01(ausgabe);
        NAD_EC2_PARAMS d;
        memset(&d, 0, sizeof d);
        // Set beforehand to show that the DIN defaults leave these fields alone.
        d.spann_k[0] = 9.5;
        d.p_sup_sofort = 7.5;
        // Id 1 gives the DIN set, in which each _br field equals its building counterpart; for
        // example, gamc_br[3] and gamc[3] are both 1.3.
        Set_NAD_EC2_Default_Params(1, &d);
        EXPECT_EQ(d.version, 1);
        EXPECT_EQ(d.gamc[3], 1.3);
        EXPECT_EQ(d.gamc_br[3], 1.3);
        EXPECT_EQ(d.alpha_cc, 0.85);
        EXPECT_EQ(d.alpha_cc_br, 0.85);
        EXPECT_EQ(d.cot_min, 0.5773503);
        EXPECT_EQ(d.cot_min_br, 0.5773503);
        EXPECT_EQ(d.cot_max_br, 3.0);
        EXPECT_EQ(d.crdc_br, 0.15);
        EXPECT_EQ(d.k1_ermued_br, 1.0);
        EXPECT_EQ(d.asmin_stuetze_br, 0.15);
        EXPECT_EQ(d.k4_riss, 5.0 / 18.0);
        EXPECT_EQ(d.dcdury[6], 1.0);
        EXPECT_EQ(d.minc[3], 2.0);
        EXPECT_EQ(d.opt_k2, 1);
        EXPECT_EQ(d.opt_nu_1_br, 2);
        EXPECT_EQ(d.lambda_lim, 16.0);
        /* Left as they were. */
        EXPECT_EQ(d.spann_k[0], 9.5);
        EXPECT_EQ(d.p_sup_sofort, 7.5);
        const double c1[4] = {2.4, 2.0, 1.4, 0.0}, mu1[4] = {1.0, 0.7, 0.6, 0.5};
        const double c8[4] = {0.5, 0.4, 0.2, 0.0}, mu8[4] = {0.9, 0.7, 0.6, 0.5}, nu8[4] = {0.7, 0.5, 0.2, 0.0};
        for (int i = 0; i < 4; i++) {
            // Edition 1 gives c1, mu1 and 0.75 for every nu; edition 0 gives c8, mu8 and nu8.
            EXPECT_EQ(d.fuge_c[i], ausgabe ? c1[i] : c8[i]);
            EXPECT_EQ(d.fuge_mu[i], ausgabe ? mu1[i] : mu8[i]);
            EXPECT_EQ(d.fuge_nu[i], ausgabe ? 0.75 : nu8[i]);
        }
        /* The ids of EN 1992-1-1 and -2 give the EN set, whatever the edition. */
        for (int id : {4, 21}) {
            // Ids 4 and 21 reset d to the EN set, joint coefficients included, which the memcmp
            // checks byte for byte.
            Set_NAD_EC2_Default_Params(id, &d);
            EXPECT_EQ(Compare_NAD_EC2_Params(&d, &en_), 0);
            EXPECT_EQ(memcmp(d.fuge_c, en_.fuge_c, sizeof d.fuge_c), 0);
        }
    }
}

/* ---- Round trip and the section of every version ------------------------------ */

TEST_F(NadEc2, EnSetRoundTripGivesVersion18)
{
    // Writing always puts 18 on the version line, so reading the written EN set gives version 18.
    FILE *f = datei(geschrieben(Write_NAD_EC2_Params, &en_));
    Read_NAD_EC2_Params(f, &b_);
    EXPECT_EQ(b_.version, 18);
    NAD_EC2_PARAMS erwartet;
    memcpy(&erwartet, &en_, sizeof erwartet); /* padding included, for memcmp */
    erwartet.version = 18;
    // Apart from the version, the read reproduces every byte of en_.
    EXPECT_EQ(memcmp(&b_, &erwartet, sizeof b_), 0);
    EXPECT_EQ(Compare_NAD_EC2_Params(&b_, &en_), 0);
}

/* The section of each older version: read with the lines that version has,
** the values it lacks supplied or converted, and the version kept. A read
** that fails gives version 0. */
TEST_F(NadEc2, EachVersionsSection)
{
    struct Fall {
        const char *name;
        int version, zeilen;
        std::vector<std::pair<int, std::string>> ersetzt;
        int gelesen;                                          /* version after the read */
        std::function<void(const NAD_EC2_PARAMS &b)> pruefe;  /* further checks */
    };
    const Fall FAELLE[] = {
        {"version 6 is converted", 6, 14,
         {{3, " 0.700000 0.800000 0.300000 0.180000 0.040000 0.150000 0.700000 0.150000 0.042000 0.150000"},
          {4, " 0.550000 1.000000 2.500000 0.000000 0.600000 1.000000 0.400000 0.850000 3.400000 0.425000"},
          {13, " 0.900000 0.800000 0.800000"}},
         6,
         [](const NAD_EC2_PARAMS &b) {
             EXPECT_DOUBLE_EQ(b.vmin, 0.06);
             EXPECT_EQ(b.nu_t, 0.7);
             EXPECT_EQ(b.nu_lt, 0.55);
             EXPECT_EQ(b.alpha_cc, 0.9);
             EXPECT_EQ(b.nation, 0);
             // Fields a 14-line section lacks are supplied rather than left at zero, e.g. gamc_gzg
             // 1.0, beta1 0.15 and beta2 0.25.
             EXPECT_EQ(b.gamc_gzg, 1.0);
             EXPECT_EQ(b.gams_gzg, 1.0);
             EXPECT_EQ(b.beta1, 0.15);
             EXPECT_EQ(b.beta2, 0.25);
             const double gamc[4] = {1.5, 1.5, 1.5, 1.2}, gams[4] = {1.15, 1.15, 1.15, 1.0};
             for (int i = 0; i < 4; i++) {
                 EXPECT_EQ(b.gamc[i], gamc[i]);
                 EXPECT_EQ(b.gamc_br[i], gamc[i]);
                 EXPECT_EQ(b.gams_br[i], gams[i]);
             }
             EXPECT_EQ(b.p_sup_sofort, 1.0);
             EXPECT_EQ(b.p_sup_nachtr, 1.0);
             EXPECT_EQ(b.p_inf_sofort, 1.0);
             EXPECT_EQ(b.p_inf_nachtr, 1.0);
         }},
        /* Version 12 carried words that are not numbers in its spare and
        ** serviceability positions; they are dropped. */
        {"version 12 drops its words", 12, 24,
         {{4, " 0.500000 1.000000 2.500000 abc 0.600000 1.000000 0.400000 0.850000 3.400000 0.425000"},
          {9, " 2 0.450000 xyz"},
          {15, " 0.150000 0.500000 1.000000 0.250000 foo bar 0.002000 0.001300"},
          {24, " 0.750000"}},
         12,
         [](const NAD_EC2_PARAMS &b) {
             // The words that are not numbers in this version-12 section are dropped: spare1 and
             // spare2 become 0, and gamc_gzg and gams_gzg take 1.0.
             EXPECT_EQ(b.spare1, 0.0);
             EXPECT_EQ(b.spare2, 0.0);
             EXPECT_EQ(b.nu_1l, 0.45);
             EXPECT_EQ(b.gamc_gzg, 1.0);
             EXPECT_EQ(b.gams_gzg, 1.0);
             EXPECT_EQ(b.asmin_balken_min, 0.0013);
             EXPECT_EQ(b.umlag_k[6], 0.75);
         }},
        {"the same word in a version that expects a number fails the read", 18, 30,
         {{4, " 0.500000 1.000000 2.500000 abc 0.600000 1.000000 0.400000 0.850000 3.400000 0.425000"}},
         0, nullptr},
        {"version 14 with nation supplies the German bridge values", 14, 24,
         {{15, " 0.150000 0.500000 1.000000 0.250000 1.100000 1.200000 0.002000 0.001300"},
          {17, " 0 1"},
          {20, " 1 1.700000"}},
         14,
         [](const NAD_EC2_PARAMS &b) {
             EXPECT_EQ(b.nation, 1);
             EXPECT_EQ(b.gamc_gzg, 1.1);
             EXPECT_EQ(b.gams_gzg, 1.2);
             EXPECT_EQ(b.cot_max_br, 1.75);
             EXPECT_EQ(b.crdc_br, 0.15);
             EXPECT_EQ(b.k1_crdc_br, 0.12);
             EXPECT_EQ(b.nu_1_br, 0.75);
             EXPECT_EQ(b.asmin_stuetze_min_br, 0.003);
             EXPECT_EQ(b.opt_nu_1_br, 1);
             EXPECT_EQ(b.opt_vmin_br, 2);
             const double spann[5] = {0.6, 0.45, 0.8, 1.0, 0.65};
             for (int i = 0; i < 5; i++)
                 EXPECT_EQ(b.spann_k[i], spann[i]);
             EXPECT_EQ(b.gamc_br[3], 1.3);
             EXPECT_EQ(b.gams_br[3], 1.0);
             EXPECT_EQ(b.p_inf_sofort, 0.95);
             EXPECT_EQ(b.p_sup_nachtr, 1.10);
             /* The check after reading: a German annex has no reduction factors. */
             EXPECT_EQ(b.k_hfb, 1.0);
             EXPECT_EQ(b.km_hfb, 1.0);
         }},
        {"version 19 reads all thirty lines", 19, 30, {{30, " 150.000000"}}, 19,
         [](const NAD_EC2_PARAMS &b) { EXPECT_EQ(b.theta0_nenner, 150.0); }},
    };
    // b_ is cleared for each case, so values left by an earlier case cannot pass as read.
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        memset(&b_, 0, sizeof b_);
        b_.version = -1;   /* the read must set it */
        FILE *f = datei(Abschnitt(c.version, c.zeilen, c.ersetzt));
        Read_NAD_EC2_Params(f, &b_);
        EXPECT_EQ(b_.version, c.gelesen);
        if (c.pruefe)
            c.pruefe(b_);
    }
}

TEST_F(NadEc2, FileEndingInsideLine10)
{
    FILE *f = datei(Abschnitt(18, 9,
                              {{1, " 1 1 2 2 2 2 2 2 2 2.000000 0.000000 0.000000 1.000000 1.000000"},
                               {6, " 0.000000 1.100000 1.500000 2.500000 2.500000 3.000000 3.500000 4.000000"
                                   " 4.500000 3.500000 4.000000 4.500000"},
                               {9, " 1 0.450000 0.500000"}})
                    + " 2 0.300000");
    Read_NAD_EC2_Params(f, &b_);
    EXPECT_EQ(b_.version, 0);
    EXPECT_EQ(b_.opt_k2, 1);
    EXPECT_EQ(b_.dcdev, 2.0);
    EXPECT_EQ(b_.minc[1], 1.1);
    EXPECT_EQ(b_.opt_nu_1l, 1);
    EXPECT_EQ(b_.nu_1l, 0.45);
    EXPECT_EQ(b_.spare1, 0.5);
    EXPECT_EQ(b_.asmin_stuetze, 0.3);
    // b_ was zeroed, so asvmin_wand 0.002 and theta0_nenner 200 show that fields past the end of
    // the file hold the EN values.
    EXPECT_EQ(b_.asvmin_wand, 0.002);
    EXPECT_EQ(b_.theta0_nenner, 200.0);
    /* Such a block counts as equal to every block. */
    EXPECT_EQ(Compare_NAD_EC2_Params(&b_, &en_), 0);
}

/* The spare word is kept in a buffer of 512 characters: one character more
** fails the read instead of running past it. */
TEST_F(NadEc2, SpareWordIsBounded)
{
    for (size_t laenge : {511u, 512u, 5000u}) {
        SCOPED_TRACE(laenge);
        // The word is "0.", laenge - 3 zeros and "5", exactly laenge characters long: 511 fits the
        // buffer, 512 and 5000 do not.
        std::string wort = "0." + std::string(laenge - 3, '0') + "5";
        FILE *f = datei(Abschnitt(18, 30,
                                  {{4, " 0.500000 1.000000 2.500000 " + wort
                                           + " 0.600000 1.000000 0.400000 0.850000 3.400000 0.425000"}}));
        Read_NAD_EC2_Params(f, &b_);
        EXPECT_EQ(b_.version, laenge <= 511 ? 18 : 0);
    }
}

TEST_F(NadEc2, VersionZeroAndNullArguments)
{
    FILE *f = datei(Abschnitt(0, 8) + " 2 9.0 9.0\n");
    Read_NAD_EC2_Params(f, &b_);
    EXPECT_EQ(b_.version, 0);
    EXPECT_EQ(b_.nu_1l, 0.5) << "line 9 is not read for version 0";
    EXPECT_EQ(b_.vmin, 0.0525 * 1.5) << "version 0 still converts";

    // A null stream or block is ignored. Check of null reports 0, and compare with null reports 1
    // (different).
    Read_NAD_EC2_Params(NULL, &b_);
    Read_NAD_EC2_Params(f, NULL);
    Write_NAD_EC2_Params(NULL, &en_);
    EXPECT_EQ(Check_NAD_EC2_Params(NULL, 1), 0);
    EXPECT_EQ(Compare_NAD_EC2_Params(NULL, &en_), 1);
    Copy_NAD_EC2_Params(NULL, &en_);
    EXPECT_EQ(Set_NationFlag_EC2(NULL, 1), nullptr);
    // Set_NationFlag_EC2 stores the flag as given and returns the block, or null for a null block.
    EXPECT_EQ(Set_NationFlag_EC2(&b_, 3), &b_);
    EXPECT_EQ(b_.nation, 3);
}

TEST_F(NadEc2, TraceLines)
{
    IODUMP = 1;
    testing::internal::CaptureStdout();
    Read_NAD_EC2_Params(datei(Zeilen(EN_ZEILEN)), &b_);
    Read_NAD_EC2_Params(datei(" 2 2\n"), &b_);
    // The failed read prints its trace line with the version left blank.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " EC2: version=18  (ok)\n EC2:              (failed)\n");
}

/* ---- Check, compare, copy ------------------------------------------------------- */

TEST_F(NadEc2, CheckCountsAndRepairsTheChoiceFields)
{
    EXPECT_EQ(Check_NAD_EC2_Params(&en_, 1), 0);
    // The sixteen option fields, each set to 3, which lies outside their range; repair sets each
    // of them to 2.
    int *opts[] = {&b_.opt_asmin_balken, &b_.opt_asmin_stuetze, &b_.opt_asvmin_wand, &b_.opt_k2,
                   &b_.opt_k4, &b_.opt_vmin, &b_.opt_nu_vt, &b_.opt_vlmin, &b_.opt_nu_l, &b_.opt_nu_1,
                   &b_.opt_nu_1l, &b_.opt_rho_wmin, &b_.opt_lambda_lim, &b_.opt_asmin_stuetze_br,
                   &b_.opt_vmin_br, &b_.opt_nu_1_br};
    b_ = en_;
    for (int *o : opts)
        *o = 3;
    // Three further fields out of range, so 16 + 3 = 19 problems are counted.
    b_.stahl_klasse_brand = 2;
    b_.hfb_klasse = 0;
    b_.extra_opt = -1;
    b_.opt_lambda_c = 7; /* not examined */
    // Repair flag 0 only counts. Flag 1 counts the same 19 and sets every option to 2,
    // stahl_klasse_brand to 0, and hfb_klasse and extra_opt to 1.
    EXPECT_EQ(Check_NAD_EC2_Params(&b_, 0), 19);
    EXPECT_EQ(b_.opt_k2, 3) << "without repair nothing changes";
    EXPECT_EQ(Check_NAD_EC2_Params(&b_, 1), 19);
    for (int *o : opts)
        EXPECT_EQ(*o, 2);
    EXPECT_EQ(b_.stahl_klasse_brand, 0);
    EXPECT_EQ(b_.hfb_klasse, 1);
    EXPECT_EQ(b_.extra_opt, 1);
    EXPECT_EQ(b_.opt_lambda_c, 7);
    // After the repair nothing is left to count.
    EXPECT_EQ(Check_NAD_EC2_Params(&b_, 0), 0);
}

TEST_F(NadEc2, CheckResetsHighStrengthFactorsOfAGermanAnnex)
{
    for (int repair : {0, 1}) {
        b_ = en_;
        // For nation 1, k_hfb and km_hfb are reset to 1.0 with or without repair, and the reset is
        // not counted as a problem.
        b_.k_hfb = 1.7;
        b_.km_hfb = 0.8;
        EXPECT_EQ(Check_NAD_EC2_Params(&b_, repair), 0);
        EXPECT_EQ(b_.k_hfb, 1.7) << "nation 0 keeps them";
        b_.nation = 1;
        EXPECT_EQ(Check_NAD_EC2_Params(&b_, repair), 0);
        EXPECT_EQ(b_.k_hfb, 1.0);
        EXPECT_EQ(b_.km_hfb, 1.0);
    }
}

TEST_F(NadEc2, CompareToleranceAndIgnoredFields)
{
    struct Fall {
        const char *name;
        void (*aendern)(NAD_EC2_PARAMS *);
        int erwartet;
    };
    // Doubles match within 0.0001 inclusive. spare1, spare2, the names and the version are
    // ignored, while nation and the option fields are compared. A block of version 0 equals every
    // block.
    const Fall faelle[] = {
        {"same", [](NAD_EC2_PARAMS *) {}, 0},
        {"gamc by 0.0001", [](NAD_EC2_PARAMS *p) { p->gamc[0] += 0.0001; }, 0},
        {"gamc by 0.00011", [](NAD_EC2_PARAMS *p) { p->gamc[0] += 0.00011; }, 1},
        {"theta0 by 0.0001", [](NAD_EC2_PARAMS *p) { p->theta0_nenner -= 0.0001; }, 0},
        {"first double", [](NAD_EC2_PARAMS *p) { p->minc[0] = 0.5; }, 1},
        {"last double", [](NAD_EC2_PARAMS *p) { p->p_inf_nachtr = 1.0; }, 1},
        {"umlag_k 7", [](NAD_EC2_PARAMS *p) { p->umlag_k[6] = 0.9; }, 1},
        {"spare1", [](NAD_EC2_PARAMS *p) { p->spare1 = 5; }, 0},
        {"spare2", [](NAD_EC2_PARAMS *p) { p->spare2 = 5; }, 0},
        {"name", [](NAD_EC2_PARAMS *p) { strcpy(p->expo_name[2], "XX"); }, 0},
        {"version", [](NAD_EC2_PARAMS *p) { p->version = 7; }, 0},
        {"nation", [](NAD_EC2_PARAMS *p) { p->nation = 1; }, 1},
        {"extra_opt", [](NAD_EC2_PARAMS *p) { p->extra_opt = 2; }, 1},
        {"opt_lambda_c", [](NAD_EC2_PARAMS *p) { p->opt_lambda_c = 2; }, 1},
        {"hfb_klasse", [](NAD_EC2_PARAMS *p) { p->hfb_klasse = 2; }, 1},
        {"opt_nu_1_br", [](NAD_EC2_PARAMS *p) { p->opt_nu_1_br = 1; }, 1},
        {"version 0, other values", [](NAD_EC2_PARAMS *p) { p->version = 0; p->nation = 1; p->gamc[0] = 9; }, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        b_ = en_;
        f.aendern(&b_);
        // Each case is checked in both directions.
        EXPECT_EQ(Compare_NAD_EC2_Params(&en_, &b_), f.erwartet);
        EXPECT_EQ(Compare_NAD_EC2_Params(&b_, &en_), f.erwartet);
    }
}

TEST_F(NadEc2, CopyKeepsVersionAndSpares)
{
    // b_ gets the DIN set (gamc[3] 1.3) with its nation, spares, extra_opt and first name changed.
    Set_NAD_EC2_Default_Params(1, &b_);
    b_.nation = 1;
    b_.spare1 = 3;
    b_.spare2 = 4;
    b_.extra_opt = 2;
    strcpy(b_.expo_name[0], "abc");
    NAD_EC2_PARAMS z = en_;
    z.version = 18;
    z.spare1 = 7;
    // The destination comes first. z keeps its version and both spares, takes nation, extra_opt,
    // names and values from b_, and afterwards compares equal to it.
    Copy_NAD_EC2_Params(&z, &b_);
    EXPECT_EQ(z.version, 18);
    EXPECT_EQ(z.spare1, 7);
    EXPECT_EQ(z.spare2, 0);
    EXPECT_EQ(z.nation, 1);
    EXPECT_EQ(z.extra_opt, 2);
    EXPECT_STREQ(z.expo_name[0], "abc");
    EXPECT_EQ(z.gamc[3], 1.3);
    EXPECT_EQ(Compare_NAD_EC2_Params(&z, &b_), 0);
}

TEST_F(NadEc2, CommaLocaleKeepsThePoint)
{
    // kommaLocale reports false when no German locale is installed. With one, writing must still
    // give the lines with points, and reading must parse them.
    if (!kommaLocale())
        GTEST_SKIP() << "no German locale installed";
    std::string text = geschrieben(Write_NAD_EC2_Params, &en_);
    EXPECT_EQ(text, Zeilen(EN_ZEILEN));
    Read_NAD_EC2_Params(datei(text), &b_);
    EXPECT_EQ(b_.version, 18);
    EXPECT_EQ(b_.vmin, 0.0525);
    EXPECT_EQ(b_.spare2, 0.0);
    EXPECT_EQ(Compare_NAD_EC2_Params(&b_, &en_), 0);
}

} // namespace
