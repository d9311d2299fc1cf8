/* tst_nad_aktiv.cpp -- the registry of national annexes: the annex list, the
** lazy activation of the accessors, the detailed name, the project entry and
** the export of the active annex. */
#include "nad_baum.h"

#include <cstring>

#include "nad_aktiv.h"
#include "nad_norm.h"

namespace {

class NadAktiv : public NadBaumTest {};

TEST_F(NadAktiv, FirstAccessorActivatesDeutschlandFromItsFile)
{
    NAD_DATA de = satz(18, "Deutschland", 1);
    Set_GermanDefault_NAD_EC6_Params(&de.ec6);
    ASSERT_TRUE(eingebaut("Deutschland", de));

    NAD_EC6_PARAMS *p = Inquire_ActivNadEC6Params();
    EXPECT_EQ(p, &ACTIV_NAD_DATA.ec6);
    EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
    EXPECT_EQ(N_NADNAMES, 2);
    EXPECT_EQ(p->gamM[1], 1.3);
    EXPECT_EQ(p->nation, 1);
    EXPECT_EQ(ACTIV_NAD_DATA.userdef, 0);
    EXPECT_EQ(Inquire_Activ_GermanFlag(), 1);
    EXPECT_EQ(Inquire_ActivNadSymbol(), 18);
}

} // namespace
