/* tst_varo_data.cpp -- file side of the binding QDATA: defaults, reading a
** good, a damaged and a too new file, writing to a stream and to a file that
** is replaced only when complete, and the backup writer.
*/
#include "varo_ui_test.h"
#include "ibak.h"
#include "varo_data.h"
#include "varo_datei.h"
#include "varo_daten.h"
#include "varo_start.h"
#include "zamalloc.h"
#include "zammsg.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace {

class VaroData : public VaroUiTest
{
protected:
    void SetUp() override
    {
        VaroUiTest::SetUp();
        /* The reader's messages would go to the message window. */
        MsgModeSet(3);
        VaroInitAll();
    }

    /* VRD and the test values as the module's writer puts them into a file. */
    static std::string alsDatei()
    {
        FILE *f = tmpfile();
        if (!f)
            return std::string();
        VaroSchreibAll(f);
        std::string s;
        rewind(f);
        int c;
        while ((c = getc(f)) != EOF)
            s.push_back((char)c);
        fclose(f);
        return s;
    }

    /* Reads the bytes as an input file through the binding. */
    static int lesen(const std::string &bytes)
    {
        FILE *f = tmpfile();
        if (!f)
            return -1;
        fwrite(bytes.data(), 1, bytes.size(), f);
        rewind(f);
        int rc = QDATA.read_data(f);
        fclose(f);
        return rc;
    }

    /* A record that differs from the defaults in every part. */
    static void veraendern()
    {
        VRD.param.art = VARO_ART_PASSIV;
        VRD.system.hoehe = 7.25;
        snprintf(VRD.system.schicht[0].name, sizeof VRD.system.schicht[0].name, "Ton");
        VRD.oli.zusammenfassung = 0;
        TEST_VGL_ZUMPO = 1;
        TEST_THETAZWANG = 30.0;
    }
};

TEST_F(VaroData, InitDataGivesTheDefaultsAndKeepsNoBlock)
{
    const std::string vorgabe = alsDatei();
    const long nBloecke = N_DEBUG_ALLOC_BLOCK;
    veraendern();
    EXPECT_NE(alsDatei(), vorgabe);

    EXPECT_EQ(QDATA.init_data(), 0);
    EXPECT_EQ(alsDatei(), vorgabe);
    EXPECT_EQ(TEST_VGL_ZUMPO, 0);
    EXPECT_DOUBLE_EQ(TEST_THETAZWANG, 45.0);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nBloecke);

    /* A read after the reset must not initialise the record a second time
    ** (which would lose its layer block). */
    EXPECT_EQ(lesen(vorgabe), 0);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nBloecke);
}

TEST_F(VaroData, InitDataRightAfterTheResetStartsTheRecordOnce)
{
    VARO_Reset_State();
    const long nBloecke = N_DEBUG_ALLOC_BLOCK;
    EXPECT_EQ(QDATA.init_data(), 0);
    EXPECT_EQ(VRD.system.anzSchicht, 1);
    EXPECT_EQ(lesen(alsDatei()), 0);
    EXPECT_EQ(N_DEBUG_ALLOC_BLOCK, nBloecke + 1);
}

TEST_F(VaroData, ReadTakesAGoodFileAndLeavesVrdForABadOne)
{
    veraendern();
    const std::string datei = alsDatei();
    QDATA.init_data();

    ASSERT_EQ(lesen(datei), 0);
    EXPECT_EQ(VRD.param.art, VARO_ART_PASSIV);
    EXPECT_DOUBLE_EQ(VRD.system.hoehe, 7.25);
    EXPECT_STREQ(VRD.system.schicht[0].name, "Ton");
    /* Test values never survive a read. */
    EXPECT_EQ(TEST_VGL_ZUMPO, 0);

    struct Fall { const char *name; std::string bytes; };
    const Fall FAELLE[] = {
        {"cut after the layers", datei.substr(0, datei.find("# VARO_LAST"))},
        {"newer data version", " 9.990000  # Datenversionsnummer\n" + datei.substr(datei.find('\n') + 1)},
        {"no version", "kein Eingabefile\n"},
        {"empty", ""},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(lesen(f.bytes), 1);
        EXPECT_EQ(VRD.param.art, VARO_ART_PASSIV);
        EXPECT_STREQ(VRD.system.schicht[0].name, "Ton");
    }
    EXPECT_EQ(QDATA.read_data(nullptr), 1);
}

TEST_F(VaroData, WriteToAStreamLeavesItOpen)
{
    veraendern();
    const std::string erwartet = alsDatei();

    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(QDATA.write_data(f), 0);
    /* Still open: the caller goes on with it. */
    EXPECT_EQ(fputs("#", f), 1);
    rewind(f);
    std::string s;
    int c;
    while ((c = getc(f)) != EOF)
        s.push_back((char)c);
    fclose(f);
    EXPECT_EQ(s, erwartet + "#");

    EXPECT_EQ(QDATA.write_data(static_cast<FILE *>(nullptr)), 1);
}

TEST_F(VaroData, WriteToAFileReplacesItOnlyWhenComplete)
{
    veraendern();
    const std::string erwartet = alsDatei();
    const std::string datei = ordner.datei("proj_03.inp");
    ASSERT_TRUE(DateiSchreiben(datei, "alter Inhalt\n"));

    std::string name = datei;
    EXPECT_EQ(QDATA.write_data(&name[0]), 0);
    EXPECT_EQ(DateiLesen(datei), erwartet);
    EXPECT_FALSE(DateiExistiert(datei + ".tmp"));

    /* The position's input file of start-up. */
    std::snprintf(INPUT_FILE, sizeof INPUT_FILE, "%s", ordner.datei("proj_04.inp").c_str());
    EXPECT_EQ(QDATA.write_data_input(), 0);
    EXPECT_EQ(DateiLesen(INPUT_FILE), erwartet);
}

/* Saving went through a fixed "<input>.tmp" opened in place: a second window
** on the same position wrote into the same file. Each save now has a
** temporary file of its own, and a failed write keeps the old input. */
TEST_F(VaroData, SavingUsesATemporaryFileOfItsOwn)
{
    veraendern();
    const std::string erwartet = alsDatei();
    const std::string datei = ordner.datei("proj_03.inp");
    ASSERT_TRUE(DateiSchreiben(datei, "alter Inhalt\n"));
    ASSERT_TRUE(DateiSchreiben(datei + ".tmp", "das andere Fenster\n"));

    std::string name = datei;
    EXPECT_EQ(QDATA.write_data(&name[0]), 0);
    EXPECT_EQ(DateiLesen(datei), erwartet);
    EXPECT_EQ(DateiLesen(datei + ".tmp"), "das andere Fenster\n");

    /* A file-size limit below the input's size: the write fails. */
    ASSERT_TRUE(DateiSchreiben(datei, "alter Inhalt\n"));
    void (*alt)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit grenze, klein;
    getrlimit(RLIMIT_FSIZE, &grenze);
    klein = grenze;
    klein.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &klein);
    const int rc = QDATA.write_data(&name[0]);
    setrlimit(RLIMIT_FSIZE, &grenze);
    signal(SIGXFSZ, alt);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(DateiLesen(datei), "alter Inhalt\n");
    size_t n = 0;
    for (const auto &e : std::filesystem::directory_iterator(ordner.pfad()))
        n += e.path().filename().string().rfind("proj_03.inp", 0) == 0;
    EXPECT_EQ(n, 2u); /* the input and the other window's file */
}

TEST_F(VaroData, WriteToAFileThatCannotBeMadeFails)
{
    struct Fall { const char *name; std::string pfad; };
    const Fall FAELLE[] = {
        {"folder does not exist", ordner.datei("fehlt/proj_03.inp")},
        /* written, but cannot take the place of a folder */
        {"a folder of that name", ordner.pfad()},
        {"empty name", ""},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        std::string name = f.pfad;
        std::vector<char> puffer(name.begin(), name.end());
        puffer.push_back('\0');
        EXPECT_EQ(QDATA.write_data(puffer.data()), 1);
        EXPECT_FALSE(DateiExistiert(f.pfad + ".tmp"));
    }
    EXPECT_EQ(QDATA.write_data(static_cast<char *>(nullptr)), 1);
}

TEST_F(VaroData, BackupWriterPutsTheInputIntoTheBackup)
{
    veraendern();
    const std::string erwartet = alsDatei();
    const std::string stamm = ordner.datei("proj");
    ASSERT_EQ(IBAK_Init(SchreibBackup, stamm.c_str(), "_03"), 0);
    EXPECT_EQ(IBAK_Schreib(), 0);
    EXPECT_EQ(DateiLesen(stamm + "_03.bak"), erwartet);
    /* The compare file of the change detection comes from the same writer. */
    EXPECT_EQ(IBAK_cmpAktuell((stamm + "_03.bak").c_str()), 0);
}

}  // namespace
