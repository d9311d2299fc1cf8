/* tst_nad_aktiv.cpp -- the registry of national annexes: the annex list, the
** lazy activation of the accessors, the detailed name, the project entry and
** the export of the active annex. */
#include "nad_baum.h"

#include <cstring>

#include "nad_aktiv.h"
#include "nad_aktiv_intern.h"
#include "nad_norm.h"

namespace {

// The fixture adds nothing to NadBaumTest, so each test here starts from its set-up of the user
// folder dram_ and the data folder data_.
class NadAktiv : public NadBaumTest {};

// No list has been built and no annex activated; the first accessor call must find "Deutschland"
// on its own and load it from the built-in file that eingebaut writes.
TEST_F(NadAktiv, FirstAccessorActivatesDeutschlandFromItsFile)
{
    NAD_DATA de = satz(18, "Deutschland", 1);
    // These German EC6 defaults are what the file carries, so gamM[1] 1.3 and nation 1 below can
    // only come from reading the file.
    Set_GermanDefault_NAD_EC6_Params(&de.ec6);
    ASSERT_TRUE(eingebaut("Deutschland", de));

    NAD_EC6_PARAMS *p = Inquire_ActivNadEC6Params();
    // The accessor hands out a pointer into ACTIV_NAD_DATA itself, so writes through it change the
    // active record.
    EXPECT_EQ(p, &ACTIV_NAD_DATA.ec6);
    EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
    // Two entries are the two built-ins, EC-Standardparameter and Deutschland; the user folder is
    // empty here.
    EXPECT_EQ(N_NADNAMES, 2);
    EXPECT_EQ(p->gamM[1], 1.3);
    EXPECT_EQ(p->nation, 1);
    // userdef 0 marks an annex loaded from the data folder rather than from the user's NADS
    // folder.
    EXPECT_EQ(ACTIV_NAD_DATA.userdef, 0);
    EXPECT_EQ(Inquire_Activ_GermanFlag(), 1);
    EXPECT_EQ(Inquire_ActivNadSymbol(), 18);
}

} // namespace

namespace {

class NadListe : public NadBaumTest {};

// The scan of NADS stops at the first missing number, so 3.NAD sits behind the gap at 2 and is
// never listed.
TEST_F(NadListe, UserFilesAreNumberedWithoutGaps)
{
    ASSERT_TRUE(benutzer(1, satz(3, "Eins", 0)));
    ASSERT_TRUE(benutzer(3, satz(4, "Drei", 0)));
    Load_NADNames();
    // 3 = two built-ins + file 1; "Drei" is missing.
    ASSERT_EQ(N_NADNAMES, 3);
    EXPECT_STREQ(NADNAME[0], "EC-Standardparameter");
    EXPECT_EQ(NADSYMBOL[0], 19);
    EXPECT_STREQ(NADNAME[1], "Deutschland");
    EXPECT_EQ(NADSYMBOL[1], 18);
    EXPECT_STREQ(NADNAME[2], "Eins");
    EXPECT_EQ(NADSYMBOL[2], 3);
    // NADNUMBER keeps the file number behind a user row, here 1 for 1.NAD, while NADSYMBOL keeps
    // the annex's flag symbol.
    EXPECT_EQ(NADNUMBER[2], 1);
    /* Only the name is set; nothing is loaded by the list build. */
    EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
    // -1 shows the record has not been loaded yet, although a name is already set.
    EXPECT_EQ(ACTIV_NAD_DATA.symbol, -1);

    /* A rebuild drops what is gone and keeps the built-ins. */
    std::filesystem::remove(dram_ + "/NADS/1.NAD");
    // With 1.NAD gone the scan stops at number 1 at once, leaving only the built-ins.
    Load_NADNames();
    EXPECT_EQ(N_NADNAMES, 2);
}

TEST_F(NadListe, WithoutUserFolderOnlyTheBuiltIns)
{
    // Without DRAM there is no user folder, and whatever the list build prints is captured so the
    // output stays quiet.
    unsetenv("DRAM");
    testing::internal::CaptureStdout();
    Load_NADNames();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(N_NADNAMES, 2);
    // Without a user folder the build sets no active name at all, unlike the case above where it
    // sets "Deutschland".
    EXPECT_EQ(ACTIV_NADNAME, nullptr);
}

TEST_F(NadListe, AtMostThreeHundredEntriesAndNamesCut)
{
    std::string lang(40, 'x');
    for (int k = 1; k <= 301; k++)
        ASSERT_TRUE(benutzer(k, satz(k, k == 1 ? lang.c_str() : ("U" + std::to_string(k)).c_str(), 0)));
    /* The header writer keeps 27 characters already: put the long name in
    ** by hand, as another tool might have written it. */
    ASSERT_TRUE(DateiSchreiben(dram_ + "/NADS/1.NAD", "NAD/Version 1\n\n 1 \xAE" + lang + "\xAF 0\n"));
    Load_NADNames();
    // Entry index 2 holds file 1 and index k+1 holds file k, so the last index NAD_MAX_NAMES-1 =
    // 299 holds file 298; files 299 to 301 are dropped.
    EXPECT_EQ(N_NADNAMES, NAD_MAX_NAMES);
    EXPECT_STREQ(NADNAME[NAD_MAX_NAMES - 1], "U298");
    // The 40-character header name of file 1 is cut to NAD_NAME_MAX characters when the list is
    // built.
    EXPECT_EQ(std::string(NADNAME[2]), std::string(NAD_NAME_MAX, 'x'));

    /* The cut name is the annex's name everywhere: it activates file 1. */
    EXPECT_EQ(Set_Activ_NADName(lang.c_str()), 0);
    EXPECT_EQ(std::string(ACTIV_NADNAME), std::string(NAD_NAME_MAX, 'x'));
    // userdef 1 confirms the user file was loaded, not a built-in.
    EXPECT_EQ(ACTIV_NAD_DATA.userdef, 1);
}

TEST_F(NadListe, UserAnnexNamedLikeABuiltInLosesToIt)
{
    NAD_DATA std_ = satz(19, "EC-Standardparameter", 0);
    // The built-in file is named "Standard" while its header name is "EC-Standardparameter"; the
    // list shows the header name.
    ASSERT_TRUE(eingebaut("Standard", std_));
    NAD_DATA u = satz(5, "EC-Standardparameter", 0);
    u.ec6.gamM[0] = 2.5;
    ASSERT_TRUE(benutzer(1, u));
    Load_NADNames();
    ASSERT_EQ(N_NADNAMES, 3);
    // The user row still appears in the list with the clashing name.
    EXPECT_STREQ(NADNAME[2], "EC-Standardparameter");

    EXPECT_EQ(Set_Activ_NADName("EC-Standardparameter"), 0);
    EXPECT_EQ(ACTIV_NAD_DATA.userdef, 0);
    EXPECT_EQ(ACTIV_NADSYMBOL, 19);
    // 1.5 is the built-in's value, not the user's 2.5, so the built-in won the lookup.
    EXPECT_EQ(ACTIV_NAD_DATA.ec6.gamM[0], 1.5);
}

TEST_F(NadListe, UnknownNameFallsBackSilently)
{
    NAD_DATA de = satz(18, "Deutschland", 1);
    ASSERT_TRUE(eingebaut("Deutschland", de));
    Load_NADNames();
    NAD_Setze_AktivName("Gibtsnicht");
    IODUMP = 1;
    testing::internal::CaptureStdout();
    // The return value 1 is the load status of the fall-back "Deutschland", which is loaded in
    // place of the unknown name.
    EXPECT_EQ(Prepare_Activ_NAD(), 1);
    std::string konsole = testing::internal::GetCapturedStdout();
    EXPECT_NE(konsole.find("Can't find Gibtsnicht, taking Deutschland instead\n"), std::string::npos);
    EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
    EXPECT_EQ(ACTIV_NADSYMBOL, 18);
    EXPECT_EQ(ACTIV_NAD_DATA.germanflag, 1);
}

TEST_F(NadListe, MissingAnnexFileLeavesTheDefaultRecord)
{
    NAD_DATA u = satz(5, "Weg", 1);
    ASSERT_TRUE(benutzer(1, u));
    Load_NADNames();
    std::filesystem::remove(dram_ + "/NADS/1.NAD");
    NAD_Setze_AktivName("Weg");
    EXPECT_EQ(Prepare_Activ_NAD(), 0);
    // The file vanished after the list was built: the record keeps its default set (symbol 19,
    // "EC-Standard", data1 2) and Prepare_Activ_NAD returns 0.
    EXPECT_EQ(ACTIV_NAD_DATA.symbol, 19);
    EXPECT_EQ(ACTIV_NAD_DATA.germanflag, 0);
    EXPECT_STREQ(ACTIV_NAD_DATA.name, "EC-Standard");
    EXPECT_EQ(ACTIV_NAD_DATA.ec1.data1, 2);
    // ACTIV_NADSYMBOL still comes from the list row (5), so it no longer agrees with
    // ACTIV_NAD_DATA.symbol.
    EXPECT_EQ(ACTIV_NADSYMBOL, 5);
}

TEST_F(NadListe, NameSetWithoutLoadGivesTheDefaultsNotTheFile)
{
    NAD_DATA de = satz(18, "Deutschland", 1);
    de.ec6.gamM[0] = 9.0;
    ASSERT_TRUE(eingebaut("Deutschland", de));
    Load_NADNames();
    NAD_EC6_PARAMS *p = Inquire_ActivNadEC6Params();
    // Once Load_NADNames has set the name, the EC6 accessor gives the defaults (1.5), not the
    // file's 9.0.
    EXPECT_EQ(p->gamM[0], 1.5);
    EXPECT_EQ(ACTIV_NAD_DATA.symbol, 19);
    /* The name-only accessors do not reset anything. */
    ACTIV_NAD_DATA.symbol = -1;
    EXPECT_STREQ(Inquire_ActivNadName(), "Deutschland");
    // Still -1: the accessor returned the name without touching the record.
    EXPECT_EQ(ACTIV_NAD_DATA.symbol, -1);
}

TEST_F(NadListe, DetailedNames)
{
    ASSERT_TRUE(benutzer(1, satz(5, "Test", 0)));
    // Nothing has been activated yet, so the detailed name falls back to "Deutschland".
    EXPECT_STREQ(Inquire_DetailedActivNadName(), "Deutschland");
    // For a built-in annex the same pointer as ACTIV_NADNAME comes back, not a copy.
    EXPECT_EQ(Inquire_DetailedActivNadName(), ACTIV_NADNAME);
    Set_Activ_NADName("EC-Standardparameter");
    EXPECT_STREQ(Inquire_DetailedActivNadName(), "EC-Standardparameter");
    Set_Activ_NADName("Test");
    EXPECT_STREQ(Inquire_DetailedActivNadName(), "Test (benutzerdefiniert)");
    /* The longest name fits the buffer whole. */
    std::string lang(NAD_NAME_MAX, 'q');
    ASSERT_TRUE(benutzer(2, satz(5, lang.c_str(), 0)));
    Set_Activ_NADName(lang.c_str());
    EXPECT_EQ(std::string(Inquire_DetailedActivNadName()), lang + " (benutzerdefiniert)");
}

TEST_F(NadListe, ActivationsReloadFromTheFile)
{
    NAD_DATA u = satz(5, "Test", 0);
    u.ec9.gamM[0] = 1.7;
    ASSERT_TRUE(benutzer(1, u));
    EXPECT_EQ(Set_Activ_NADName("Test"), 0);
    EXPECT_EQ(ACTIV_NAD_DATA.userdef, 1);
    Inquire_ActivNadEC9Params()->gamM[0] = 4.0;
    EXPECT_EQ(Set_Activ_NADName("Test"), 0);
    // Activating the same name again discards the 4.0 written through the accessor and reads 1.7
    // from the file once more.
    EXPECT_EQ(Inquire_ActivNadEC9Params()->gamM[0], 1.7);
    /* Passing the registry's own text is safe. */
    EXPECT_EQ(Set_Activ_NADName(Inquire_ActivNadName()), 0);
    EXPECT_STREQ(ACTIV_NADNAME, "Test");
}

TEST_F(NadListe, NullAndLocalDefinitionsMeanDeutschland)
{
    ASSERT_TRUE(eingebaut("Deutschland", satz(18, "Deutschland", 1)));
    ASSERT_TRUE(benutzer(1, satz(5, "Test", 0)));
    for (const char *name : {(const char *)NULL, "lokale Definitionen"}) {
        SCOPED_TRACE(name ? name : "null");
        // "Test" is activated first, so each pass shows a real switch to "Deutschland".
        Set_Activ_NADName("Test");
        IODUMP = 1;
        testing::internal::CaptureStdout();
        // Both NULL and "lokale Definitionen" return 1, the status of loading the built-in file.
        EXPECT_EQ(Set_Activ_NADName(name), 1);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("\nSET: Preparing Deutschland ...\n"),
                  std::string::npos);
        IODUMP = 0;
        EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
        EXPECT_EQ(ACTIV_NAD_DATA.germanflag, 1);
    }
    /* Without the built-in file the load status is 0. */
    std::filesystem::remove(data_ + "/NAD/Deutschland.NAD");
    EXPECT_EQ(Set_Activ_NADName(NULL), 0);
}

TEST_F(NadListe, ProjectEntryRoundTrip)
{
    ASSERT_TRUE(benutzer(1, satz(5, "Erster", 0)));
    ASSERT_TRUE(benutzer(2, satz(6, "Zweiter Versuch", 1)));
    Set_Activ_NADName("Zweiter Versuch");
    FILE *f = leer();
    fputs("PROJEKT\n 1 2 3\n", f);
    // The return value counts only the name line: 1 + 15 + 1 + 1 = 18 bytes; the two blank lines
    // and the ACTIV_NADNAME key line are not counted.
    EXPECT_EQ(Write_Activ_NAD_ID(f), (int)strlen("\xAEZweiter Versuch\xAF\n"));
    fputs("WEITER\n", f);
    EXPECT_EQ(inhalt(f), "PROJEKT\n 1 2 3\n\n\nACTIV_NADNAME\n\xAEZweiter Versuch\xAF\nWEITER\n");

    // The state is reset first, so the values below can only come from reading the entry back.
    NAD_Reset_State();
    EXPECT_EQ(Read_Activ_NAD_ID(f), 0);
    EXPECT_STREQ(ACTIV_NADNAME, "Zweiter Versuch");
    EXPECT_EQ(ACTIV_NAD_DATA.userdef, 1);
    EXPECT_EQ(ACTIV_NADSYMBOL, 6);

    /* No entry, or an empty name: "Deutschland". */
    for (const char *text : {"PROJEKT\n", "ACTIV_NADNAME\n\xAE\xAF\n"}) {
        // "Erster" is activated before each read, so the switch to "Deutschland" can be seen.
        Set_Activ_NADName("Erster");
        Read_Activ_NAD_ID(datei(text));
        EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
    }
}

TEST_F(NadListe, ExportOfTheActiveAnnex)
{
    NAD_DATA u = satz(5, "Export", 1);
    u.ec2.minc[0] = 3.25;
    ASSERT_TRUE(benutzer(1, u));
    Set_Activ_NADName("Export");
    const std::string basis = baum_.datei("projekt");
    // The export writes basis + "_EC2.NAD", and its text must equal Write_NAD of the active
    // record.
    EXPECT_EQ(Write_Activ_NAD_Params(basis.c_str()), 0);
    FILE *f = leer();
    Write_NAD(f, &ACTIV_NAD_DATA);
    EXPECT_EQ(DateiLesen(basis + "_EC2.NAD"), inhalt(f));

    // A base path inside a folder that does not exist, or a NULL base, gives -1.
    EXPECT_EQ(Write_Activ_NAD_Params(baum_.datei("fehlt/projekt").c_str()), -1);
    EXPECT_EQ(Write_Activ_NAD_Params(NULL), -1);
}

} // namespace
