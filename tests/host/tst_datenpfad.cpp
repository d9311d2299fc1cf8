/* tst_datenpfad.cpp -- data paths of the current object in the host stand-in:
** the private path from DATA as a folder name, replacing it, refusing a path
** that does not fit, and the reset.
*/
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host_global.h"
#include "rivivizave.h"

namespace {

// DATA is cleared and the host reset both before and after each test, so a value set here never
// reaches another test.
class Datenpfad : public ::testing::Test {
protected:
    void SetUp() override
    {
        HOST_Reset_State();
        unsetenv("DATA");
    }
    void TearDown() override
    {
        unsetenv("DATA");
        HOST_Reset_State();
    }
};

TEST_F(Datenpfad, PrivatePathFromDataEndsWithASlash)
{
    struct Fall { const char *name; const char *data; const char *pfad; };
    static const Fall FAELLE[] = {
        {"unset", nullptr, ""},
        {"empty", "", ""},
        {"folder without slash", "/srv/host/data", "/srv/host/data/"},
        {"folder with slash", "/srv/host/data/", "/srv/host/data/"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // DATA is set after the reset, so the private path is taken from DATA when first asked
        // for. A slash is added only when one is missing, and an unset or empty DATA gives "".
        HOST_Reset_State();
        if (f.data)
            setenv("DATA", f.data, 1);
        else
            unsetenv("DATA");
        ASSERT_NE(CurOb_Privat_Datapath(), nullptr);
        EXPECT_STREQ(CurOb_Privat_Datapath(), f.pfad);
    }
}

TEST_F(Datenpfad, SetPathReplacesTheEnvironmentAndTooLongIsRefused)
{
    setenv("DATA", "/srv/data", 1);
    EXPECT_EQ(Set_CurOb_Privat_Datapath("/p/objekt/"), 1);
    EXPECT_EQ(Set_ZAM_Data_Path("/p/daten/"), 1);
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/p/objekt/");
    EXPECT_STREQ(ZAM_Data_Path(), "/p/daten/");

    // One character over ZAM_HOST_PFAD_MAX is refused and the old value kept, while exactly
    // ZAM_HOST_PFAD_MAX is accepted.
    const std::string lang(ZAM_HOST_PFAD_MAX + 1, 'x');
    EXPECT_EQ(Set_CurOb_Privat_Datapath(lang.c_str()), 0);
    EXPECT_EQ(Set_ZAM_Data_Path(lang.c_str()), 0);
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/p/objekt/");
    EXPECT_STREQ(ZAM_Data_Path(), "/p/daten/");

    const std::string passt(ZAM_HOST_PFAD_MAX, 'y');
    EXPECT_EQ(Set_ZAM_Data_Path(passt.c_str()), 1);
    EXPECT_EQ(std::string(ZAM_Data_Path()), passt);

    EXPECT_EQ(Set_CurOb_Privat_Datapath(nullptr), 1);
    EXPECT_STREQ(CurOb_Privat_Datapath(), "");

    // A reset drops the set paths: the private path comes again from DATA with its slash, and the
    // data path is empty.
    HOST_Reset_State();
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/srv/data/");
    EXPECT_STREQ(ZAM_Data_Path(), "");
}

}  // namespace
