/* tst_varo_app_global.cpp -- start values of the application globals and
** their reset, which must release the title's block.
*/
#include <gtest/gtest.h>

#include <string.h>

#include "boden_global.h"
#include "host_global.h"
#include "itools_global.h"
#include "varo_app_global.h"
#include "varo_global.h"
#include "zamalloc.h"
#include "va_global.h"
#include "zamlib_global.h"

namespace {

// Every test in this fixture resets all six modules first, so a value left behind by another test
// cannot pass for a start value.
class VaroAppGlobal : public ::testing::Test {
protected:
    void SetUp() override
    {
        VARO_Reset_State();
        BODEN_Reset_State();
        VALIB_Reset_State();
        ZAMLIB_Reset_State();
        ITOOLS_Reset_State();
        HOST_Reset_State();
    }
    // The reset in TearDown also runs when a check fails before the test's own reset, so the title
    // string does not stay allocated after the test.
    void TearDown() override { VARO_Reset_State(); }
};

TEST_F(VaroAppGlobal, ResetGivesTheStartValuesAndReleasesTheTitle)
{
    // Only the ZAMStrdup call for POSTEXT allocates between this count and the ASSERT, so the
    // ASSERT expects exactly one more block.
    const long nBloecke = N_DEBUG_ALLOC_BLOCK;
    strcpy(PRESUFFIX, "_07");
    REFRESH_CALC = true;
    POSTEXT = ZAMStrdup("POS. 12: Wall A");
    DETAILNACHWEIS = 0;
    strcpy(INPUT_FILE, "/p/proj_07.inp");
    strcpy(OLI_FILE, "/p/proj_07.oli");
    strcpy(INIFILENAME, "/p/proj_07.ini");
    strcpy(INIFILENAME_FONTS, "/u/varo_fonts");
    ASSERT_EQ(N_DEBUG_ALLOC_BLOCK, nBloecke + 1);

    // After this reset the block count must return to nBloecke.
    VARO_Reset_State();

    EXPECT_STREQ(PRESUFFIX, "");
    EXPECT_FALSE(REFRESH_CALC);
    EXPECT_EQ(POSTEXT, nullptr);
    EXPECT_EQ(DETAILNACHWEIS, 1);
    EXPECT_STREQ(INPUT_FILE, "");
    EXPECT_STREQ(OLI_FILE, "");
    EXPECT_STREQ(INIFILENAME, "");
    EXPECT_STREQ(INIFILENAME_FONTS, "");
    /* The title's block went back to the checking allocator. */
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nBloecke);
}

} // namespace
