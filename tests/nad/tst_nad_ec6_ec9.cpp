/* tst_nad_ec6_ec9.cpp -- the EN 1996 and EN 1999 blocks: defaults, their
** sections, and their compares that return 1 for EQUAL blocks. */
#include "nad_fixture.h"

#include <cstring>

#include "nad_ec6.h"
#include "nad_ec9.h"

namespace {

// Uses the NadTest helpers: geschrieben returns the text a writer produced, datei opens text as a
// FILE, and rest returns what is left unread in it.
class NadEc6Ec9 : public NadTest {};

TEST_F(NadEc6Ec9, Ec6SectionAndRoundTrip)
{
    NAD_EC6_PARAMS en, b;
    memset(&en, 0, sizeof en); /* the padding behind nation, for memcmp */
    memset(&b, 0, sizeof b);
    Set_Default_NAD_EC6_Params(&en);
    // The EN block writes its first word 1, then the nation 0, then the four factors with six
    // decimals.
    EXPECT_EQ(geschrieben(Write_NAD_EC6_Params, &en), " 1\n 0\n 1.500000 1.500000 1.500000 1.000000\n");
    Read_NAD_EC6_Params(datei(geschrieben(Write_NAD_EC6_Params, &en)), &b);
    // Writing and reading back gives a byte-equal block; this needs the zeroed padding.
    EXPECT_EQ(memcmp(&b, &en, sizeof b), 0);

    NAD_EC6_PARAMS de;
    // Returns its argument, and returns nullptr for NULL.
    EXPECT_EQ(Set_GermanDefault_NAD_EC6_Params(&de), &de);
    EXPECT_EQ(de.nation, 1);
    EXPECT_EQ(de.gamM[1], 1.3);
    EXPECT_EQ(de.gamM[2], 1.2);
    EXPECT_EQ(Set_GermanDefault_NAD_EC6_Params(NULL), nullptr);
}

TEST_F(NadEc6Ec9, Ec6ShortSections)
{
    NAD_EC6_PARAMS b;
    Set_Default_NAD_EC6_Params(&b);
    // Words are read across whitespace regardless of lines. Factors that are missing become 0
    // rather than keeping the default.
    Read_NAD_EC6_Params(datei(" 1 1 2 3"), &b);
    EXPECT_EQ(b.nation, 1);
    EXPECT_EQ(b.gamM[0], 2.0);
    EXPECT_EQ(b.gamM[1], 3.0);
    EXPECT_EQ(b.gamM[2], 0.0);
    EXPECT_EQ(b.gamM[3], 0.0);

    FILE *f = datei(" 0\n 1\n 1.5 1.5 1.5 1.0\n");
    // A first word of 0 still reads the nation, but zeroes all factors and reads no further.
    Read_NAD_EC6_Params(f, &b);
    EXPECT_EQ(b.nation, 1);
    for (double g : b.gamM)
        EXPECT_EQ(g, 0.0);
    EXPECT_EQ(rest(f), "\n 1.5 1.5 1.5 1.0\n") << "the factors stay unread";
}

TEST_F(NadEc6Ec9, Ec6CompareReturnsOneForEqual)
{
    NAD_EC6_PARAMS a, b;
    Set_Default_NAD_EC6_Params(&a);
    Set_Default_NAD_EC6_Params(&b);
    EXPECT_EQ(Compare_NAD_EC6_Params(&a, &b), 1);
    // A difference of 0.0001 still compares equal, while 0.01 does not.
    b.gamM[3] += 0.0001;
    EXPECT_EQ(Compare_NAD_EC6_Params(&a, &b), 1);
    b.gamM[3] = 1.01;
    EXPECT_EQ(Compare_NAD_EC6_Params(&a, &b), 0);
    // A different nation flag alone makes the blocks unequal.
    Set_NationFlag_EC6(&b, 1);
    b.gamM[3] = 1.0;
    EXPECT_EQ(Compare_NAD_EC6_Params(&a, &b), 0);
    EXPECT_EQ(Compare_NAD_EC6_Params(&a, NULL), 0);
    Copy_NAD_EC6_Params(&a, &b);
    EXPECT_EQ(Compare_NAD_EC6_Params(&a, &b), 1);
}

TEST_F(NadEc6Ec9, Ec9SectionAndRoundTrip)
{
    NAD_EC9_PARAMS en, b;
    Set_Default_NAD_EC9_Params(&en);
    // Format: version 3, nation, eight factors on one line, and the ninth factor on its own line.
    EXPECT_EQ(geschrieben(Write_NAD_EC9_Params, &en),
              " 3\n 0\n 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000\n 1.200000\n");
    memset(&b, 0, sizeof b);
    Read_NAD_EC9_Params(datei(geschrieben(Write_NAD_EC9_Params, &en)), &b);
    EXPECT_EQ(memcmp(&b, &en, sizeof b), 0);

    NAD_EC9_PARAMS de;
    EXPECT_EQ(Set_GermanDefault_NAD_EC9_Params(&de), &de);
    EXPECT_EQ(de.nation, 1);
    // The German EC9 preset changes only the nation; all factors keep their EN values.
    EXPECT_EQ(memcmp(de.gamM, en.gamM, sizeof de.gamM), 0);
}

/* The older versions read fewer factors; the rest keep the EN values. */
TEST_F(NadEc6Ec9, Ec9OlderVersions)
{
    const double en[9] = {1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};
    NAD_EC9_PARAMS b;

    // Version 2 reads eight factors, and the ninth keeps its EN value of 1.2.
    Read_NAD_EC9_Params(datei(" 2\n 1\n 9 8 7 6 5 4 3 2\n"), &b);
    EXPECT_EQ(b.version, 2);
    EXPECT_EQ(b.nation, 1);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(b.gamM[i], 9 - i);
    EXPECT_EQ(b.gamM[8], 1.2);

    // Version 1 takes only the first three factors, although eight numbers follow; the rest are
    // reset to EN.
    Read_NAD_EC9_Params(datei(" 1\n 0\n 2 2 2 2 2 2 2 2\n 2\n"), &b);
    EXPECT_EQ(b.version, 1);
    EXPECT_EQ(b.gamM[2], 2.0);
    for (int i = 3; i < 9; i++)
        EXPECT_EQ(b.gamM[i], en[i]);

    // Version 0 reads the nation but no factors.
    Read_NAD_EC9_Params(datei(" 0\n 1\n 2 2 2\n"), &b);
    EXPECT_EQ(b.version, 0);
    EXPECT_EQ(b.nation, 1);
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(b.gamM[i], en[i]);

    /* Version without a nation flag: the preset with version 3. */
    Read_NAD_EC9_Params(datei(" 2\n"), &b);
    EXPECT_EQ(b.version, 3);
    EXPECT_EQ(b.nation, 0);
    // A NULL file returns 0.
    EXPECT_EQ(Read_NAD_EC9_Params(NULL, &b), 0);
}

TEST_F(NadEc6Ec9, Ec9CompareReturnsOneForEqual)
{
    NAD_EC9_PARAMS a, b;
    Set_Default_NAD_EC9_Params(&a);
    Set_Default_NAD_EC9_Params(&b);
    EXPECT_EQ(Compare_NAD_EC9_Params(&a, &b), 1);
    // The version is not part of the compare, but a 0.01 change in a factor is.
    b.version = 1;
    EXPECT_EQ(Compare_NAD_EC9_Params(&a, &b), 1);
    b.gamM[8] = 1.21;
    EXPECT_EQ(Compare_NAD_EC9_Params(&a, &b), 0);
    EXPECT_EQ(Compare_NAD_EC9_Params(NULL, &b), 0);
    Set_NationFlag_EC9(&b, 1);
    // Copy carries the version and the nation flag along with the factors.
    Copy_NAD_EC9_Params(&a, &b);
    EXPECT_EQ(a.version, 3);
    EXPECT_EQ(a.nation, 1);
    EXPECT_EQ(Compare_NAD_EC9_Params(&a, &b), 1);
}

// Under a comma-decimal locale the writers must still print '.' and the readers must parse it
// back.
TEST_F(NadEc6Ec9, CommaLocaleKeepsThePoint)
{
    if (!kommaLocale())
        GTEST_SKIP() << "no German locale installed";
    NAD_EC6_PARAMS e6, b6;
    NAD_EC9_PARAMS e9, b9;
    Set_GermanDefault_NAD_EC6_Params(&e6);
    Set_Default_NAD_EC9_Params(&e9);
    std::string t6 = geschrieben(Write_NAD_EC6_Params, &e6);
    EXPECT_EQ(t6, " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
    Read_NAD_EC6_Params(datei(t6), &b6);
    EXPECT_EQ(Compare_NAD_EC6_Params(&b6, &e6), 1);
    EXPECT_EQ(b6.gamM[1], 1.3);
    Read_NAD_EC9_Params(datei(geschrieben(Write_NAD_EC9_Params, &e9)), &b9);
    EXPECT_EQ(memcmp(&b9, &e9, sizeof b9), 0);
}

} // namespace
