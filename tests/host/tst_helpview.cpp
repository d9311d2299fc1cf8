/* tst_helpview.cpp -- the help viewer stand-in: console line without a help
** command, the configured command started without a shell, the base name of
** the current object.
*/
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "host_global.h"
#include "rivivizave.h"
#include "temp_ordner.h"

namespace {

class Helpview_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        HOST_Reset_State();
        unsetenv("ZAM_HELPVIEW_CMD");
    }
    void TearDown() override
    {
        unsetenv("ZAM_HELPVIEW_CMD");
        HOST_Reset_State();
    }

    /* A help command that writes its arguments, one per line, to ausgabe. */
    std::string aufzeichner(const std::string &ausgabe)
    {
        const std::string skript = ordner.datei("hilfe.sh");
        EXPECT_TRUE(DateiSchreiben(skript, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '"
                                               + ausgabe + "'\n"));
        EXPECT_EQ(chmod(skript.c_str(), 0700), 0);
        return skript;
    }

    TempOrdner ordner;
};

TEST_F(Helpview_, WithoutCommandTheTopicGoesToTheConsole)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(Helpview("System"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Helpview: System\n");

    Init_Helpview("/daten/", "VARO.HLP");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Helpview("options"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Helpview: options (/daten/VARO.HLP)\n");

    /* The reset forgets the help file. */
    HOST_Reset_State();
    testing::internal::CaptureStderr();
    (void)Helpview("options");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Helpview: options\n");
}

TEST_F(Helpview_, NullTopicDoesNothing)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(Helpview(nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Helpview_, CommandGetsTheTopicAsOneArgumentWithoutAShell)
{
    const std::string ausgabe = ordner.datei("themen.txt");
    setenv("ZAM_HELPVIEW_CMD", aufzeichner(ausgabe).c_str(), 1);

    EXPECT_EQ(Helpview("Lastkombinationen"), 1);
    /* A shell would split this and run the second command. */
    const std::string boese = "a b; touch " + ordner.datei("angriff");
    EXPECT_EQ(Helpview(boese.c_str()), 1);

    EXPECT_EQ(DateiLesen(ausgabe), "Lastkombinationen\n" + boese + "\n");
    EXPECT_FALSE(DateiExistiert(ordner.datei("angriff")));
}

TEST_F(Helpview_, CommandThatCannotStartIsReported)
{
    setenv("ZAM_HELPVIEW_CMD", ordner.datei("gibt_es_nicht").c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Helpview("System"), 0);
    const std::string meldung = testing::internal::GetCapturedStderr();
    EXPECT_NE(meldung.find("Helpview: System"), std::string::npos) << meldung;
}

TEST(CurOb_Basicname_, IsEmptyWithoutHostObject)
{
    HOST_Reset_State();
    ASSERT_NE(CurOb_Basicname(), nullptr);
    EXPECT_STREQ(CurOb_Basicname(), "");
}

} // namespace
