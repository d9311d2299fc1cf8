/* tst_nad_ec2_deutsch.cpp -- the EN 1992 block of the built-in annex
** "Deutschland": read once per process, the EN set when the file is
** missing or has no EN 1992 section. */
#include "nad_baum.h"

#include <cstring>

namespace {

class NadEc2Deutsch : public NadBaumTest {};

TEST_F(NadEc2Deutsch, ReadOnceAndCopiedOnEveryCall)
{
    NAD_DATA de = satz(18, "Deutschland", 1);
    de.ec2.minc[2] = 2.5;
    de.ec2.opt_nu_1 = 1;
    ASSERT_TRUE(eingebaut("Deutschland", de));

    NAD_EC2_PARAMS a, b;
    memset(&a, 0, sizeof a);
    a.version = 33;
    a.spare1 = 7.0;
    Set_GermanDefault_NAD_EC2_Params(&a);
    EXPECT_EQ(a.minc[2], 2.5);
    EXPECT_EQ(a.opt_nu_1, 1);
    EXPECT_EQ(a.nation, 1) << "as loading set it from the German flag";
    EXPECT_EQ(a.version, 1) << "the EN set's version on the first call";
    EXPECT_EQ(a.spare1, 0.0);

    /* The second call does not read the file again. */
    std::filesystem::remove(data_ + "/NAD/Deutschland.NAD");
    Set_Default_NAD_EC2_Params(&b);
    b.version = 44;
    b.spare2 = 3.0;
    Set_GermanDefault_NAD_EC2_Params(&b);
    EXPECT_EQ(b.minc[2], 2.5);
    EXPECT_EQ(b.version, 44);
    EXPECT_EQ(b.spare2, 3.0);
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 0);

    Set_GermanDefault_NAD_EC2_Params(NULL);
}

TEST_F(NadEc2Deutsch, WithoutFileOrSectionTheEnSet)
{
    NAD_EC2_PARAMS en;
    Set_Default_NAD_EC2_Params(&en);
    /* No file at all. */
    NAD_EC2_PARAMS a;
    memset(&a, 0x55, sizeof a);
    Set_GermanDefault_NAD_EC2_Params(&a);
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &en), 0);
    EXPECT_EQ(a.gamc[0], en.gamc[0]);
    EXPECT_NE(a.gamc[0], 0.0);

    /* A file without "#EC2": still the EN set, with the file's nation. */
    NAD_Reset_State();
    ASSERT_TRUE(DateiSchreiben(data_ + "/NAD/Deutschland.NAD", "NAD/Version 1\n\n 18 \xAE" "Deutschland\xAF 1\n"));
    memset(&a, 0, sizeof a);
    Set_GermanDefault_NAD_EC2_Params(&a);
    EXPECT_EQ(a.gamc[0], en.gamc[0]);
    EXPECT_EQ(a.minc[5], en.minc[5]);
    EXPECT_EQ(a.nation, 1);
}

} // namespace
