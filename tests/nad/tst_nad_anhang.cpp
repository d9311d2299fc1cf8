/* tst_nad_anhang.cpp -- the annex file: round trip, sections in any order,
** the frame's failures, loading by number and name, saving and deleting a
** user annex, and the one-time conversion of the legacy annex list. */
#include "nad_baum.h"

#include <sys/stat.h>

#include <cstring>

#include "datei_ersetzen.h"
#include "nad_aktiv.h"
#include "nad_anhang.h"
#include "nad_ec1.h"
#include "nad_norm.h"
#include "ordner_sync.h"

namespace {

class NadAnhang : public NadBaumTest {
protected:
    /* A record whose every block differs from its defaults. */
    static NAD_DATA markiert()
    {
        NAD_DATA d = satz(7, "Testland", 1);
        d.ec0.gam[0][0][0] = 1.42;
        d.ec2.minc[3] = 2.75;
        d.ec2.opt_vmin = 1;
        d.ec3.ec3_1.gamma_m[0][1] = 1.15;
        d.ec5.gamma_m_lvl = 1.4;
        Set_GermanDefault_NAD_EC6_Params(&d.ec6);
        d.ec9.gamM[8] = 1.33;
        /* The nation fields as loading a file with the German flag sets them. */
        Set_NationFlag_EC2(&d.ec2, 1);
        Set_NationFlag_EC3(&d.ec3, 1);
        Set_NationFlag_EC5(&d.ec5, 1);
        Set_NationFlag_EC9(&d.ec9, 1);
        Check_NAD_EC2_Params(&d.ec2, 0); /* the German block's fire factors */
        return d;
    }

    /* Every block of a equals that of b by the blocks' own compares. */
    static void gleicheBloecke(NAD_DATA a, const NAD_DATA &b)
    {
        /* The EN 1993 body carries no nation flag: loading sets it. */
        Set_NationFlag_EC3(&a.ec3, a.germanflag);
        EXPECT_EQ(Compare_NAD_EC0_Params(&a.ec0, &b.ec0), 0);
        EXPECT_EQ(Compare_NAD_EC2_Params(&a.ec2, &b.ec2), 0);
        EXPECT_EQ(Compare_NAD_EC3_Params(&a.ec3, &b.ec3), 0);
        EXPECT_EQ(Compare_NAD_EC5_Params(&a.ec5, &b.ec5), 0);
        EXPECT_EQ(Compare_NAD_EC6_Params(&a.ec6, &b.ec6), 1); /* 1: equal */
        EXPECT_EQ(Compare_NAD_EC9_Params(&a.ec9, &b.ec9), 1);
    }

    /* The text of the record written as an annex file. */
    std::string text(const NAD_DATA &d)
    {
        FILE *f = leer();
        Write_NAD(f, &d);
        return inhalt(f);
    }
};

TEST_F(NadAnhang, RoundTripKeepsHeaderAndEveryBlock)
{
    NAD_DATA d = markiert();
    std::string t = text(d);
    const std::string kopf = "NAD/Version 1\n\n 7 \xAETestland\xAF 1\n\n\n#EC0\n";
    EXPECT_EQ(t.substr(0, kopf.size()), kopf);
    for (const char *m : {"\n\n#EC2\n", "\n\n#EC3\n", "\n\n#EC5\n", "\n\n#EC6\n", "\n\n#EC9\n"})
        EXPECT_NE(t.find(m), std::string::npos) << m;

    NAD_DATA r = satz(19, "EC-Standard", 0);
    ASSERT_EQ(Read_NAD(datei(t), &r), 1);
    EXPECT_EQ(r.symbol, 7);
    EXPECT_STREQ(r.name, "Testland");
    EXPECT_EQ(r.germanflag, 1);
    gleicheBloecke(r, d);
    EXPECT_EQ(r.ec2.minc[3], 2.75);
    /* The EN 1992 compare holds a block equal to one read as version 0:
    ** make sure the section was really read. */
    EXPECT_EQ(r.ec2.version, 18);
}

TEST_F(NadAnhang, SectionsInAnyOrderOrOnlyOne)
{
    NAD_DATA d = markiert();
    std::string t = text(d);
    /* The header, then the sections from last to first. */
    size_t kopf = t.find("\n\n#EC0\n");
    std::vector<size_t> start;
    for (const char *m : {"\n\n#EC0\n", "\n\n#EC2\n", "\n\n#EC3\n", "\n\n#EC5\n", "\n\n#EC6\n", "\n\n#EC9\n"})
        start.push_back(t.find(m));
    start.push_back(t.size());
    std::string umgekehrt = t.substr(0, kopf);
    for (int i = 5; i >= 0; i--)
        umgekehrt += t.substr(start[i], start[i + 1] - start[i]);
    NAD_DATA r = satz(19, "EC-Standard", 0);
    ASSERT_EQ(Read_NAD(datei(umgekehrt), &r), 1);
    gleicheBloecke(r, d);

    /* Only the EN 1992 section: the other blocks keep their defaults. */
    std::string nur2 = t.substr(0, kopf) + t.substr(start[1], start[2] - start[1]);
    NAD_DATA e = satz(19, "EC-Standard", 0);
    NAD_DATA vorgabe = e;
    ASSERT_EQ(Read_NAD(datei(nur2), &e), 1);
    EXPECT_EQ(e.ec2.minc[3], 2.75);
    EXPECT_EQ(e.ec2.opt_vmin, 1);
    EXPECT_EQ(memcmp(&e.ec0, &vorgabe.ec0, sizeof e.ec0), 0);
    EXPECT_EQ(memcmp(&e.ec6, &vorgabe.ec6, sizeof e.ec6), 0);
    EXPECT_EQ(memcmp(&e.ec9, &vorgabe.ec9, sizeof e.ec9), 0);
}

TEST_F(NadAnhang, FrameFailuresAndKeptResults)
{
    /* Not an annex file: 0 and the record untouched. */
    NAD_DATA r = satz(19, "EC-Standard", 0), vorher = r;
    EXPECT_EQ(Read_NAD(datei("NAD/Versio 1\n 3 \xAEX\xAF 0\n"), &r), 0);
    EXPECT_EQ(memcmp(&r, &vorher, sizeof r), 0);
    EXPECT_EQ(Read_NAD(datei(""), &r), 0);

    /* A broken section still gives 1; the block shows its failure itself. */
    EXPECT_EQ(Read_NAD(datei("NAD/Version 3\n\n 4 \xAEKaputt\xAF 0\n\n\n#EC2\n 1.0 x\n"), &r), 1);
    EXPECT_EQ(r.ec2.version, 0);
    EXPECT_STREQ(r.name, "Kaputt");

    /* A header name beyond 27 characters is cut. */
    std::string lang(60, 'L');
    ASSERT_EQ(Read_NAD(datei("NAD/Version 1\n\n 4 \xAE" + lang + "\xAF 1\n"), &r), 1);
    EXPECT_EQ(std::string(r.name), std::string(NAD_NAME_MAX, 'L'));
    EXPECT_EQ(r.germanflag, 1);
}

TEST_F(NadAnhang, LoadByNumberAndByName)
{
    NAD_DATA d = markiert();
    ASSERT_TRUE(benutzer(2, d));
    d.symbol = 18;
    ASSERT_TRUE(eingebaut("Deutschland", d));

    NAD_DATA r = satz(19, "EC-Standard", 0);
    r.userdef = -1;
    ASSERT_EQ(Load_NAD(2, "egal", &r), 1);
    EXPECT_EQ(r.userdef, 1);
    EXPECT_EQ(r.symbol, 7);
    /* The German flag reaches every block with a nation field. */
    EXPECT_EQ(r.ec1.nation, 2);
    EXPECT_EQ(r.ec2.nation, 1);
    EXPECT_EQ(r.ec3.nation, 1);
    EXPECT_EQ(r.ec5.nation, 1);
    EXPECT_EQ(r.ec9.nation, 1);

    ASSERT_EQ(Load_NAD(0, "Deutschland", &r), 1);
    EXPECT_EQ(r.userdef, 0);
    EXPECT_EQ(r.symbol, 18);

    /* Missing file, missing folder setting: 0 and nothing changed. */
    NAD_DATA vorher = r;
    EXPECT_EQ(Load_NAD(3, NULL, &r), 0);
    EXPECT_EQ(Load_NAD(0, "Standard", &r), 0);
    unsetenv("DRAM");
    EXPECT_EQ(Load_NAD(2, NULL, &r), 0);
    unsetenv("DATA");
    EXPECT_EQ(Load_NAD(0, "Deutschland", &r), 0);
    EXPECT_EQ(memcmp(&r, &vorher, sizeof r), 0);
}

TEST_F(NadAnhang, SaveWritesWholeFilesOrReportsFailure)
{
    NAD_DATA d = markiert();
    /* No NADS folder yet: the file cannot be created. */
    EXPECT_EQ(Save_NAD(1, &d), -1);
    std::filesystem::create_directories(dram_ + "/NADS");
    ASSERT_EQ(Save_NAD(1, &d), 0);
    NAD_DATA r = satz(19, "EC-Standard", 0);
    ASSERT_EQ(Load_NAD(1, NULL, &r), 1);
    gleicheBloecke(r, d);
    EXPECT_STREQ(r.name, "Testland");

    /* Deleting: 0 once, -1 when there is nothing to delete. */
    EXPECT_EQ(Save_NAD(1, NULL), 0);
    EXPECT_FALSE(DateiExistiert(dram_ + "/NADS/1.NAD"));
    EXPECT_EQ(Save_NAD(1, NULL), -1);

    /* A target that cannot be replaced: -1, and no temporary file is left. */
    std::filesystem::create_directories(dram_ + "/NADS/4.NAD/x");
    EXPECT_EQ(Save_NAD(4, &d), -1);
    int n = 0;
    for (auto &e : std::filesystem::directory_iterator(dram_ + "/NADS"))
        n += e.path().filename() != "4.NAD";
    EXPECT_EQ(n, 0);

    unsetenv("DRAM");
    EXPECT_EQ(Save_NAD(1, &d), -1);
    EXPECT_EQ(Save_NAD(1, NULL), -1);
}

/* A file in place whose folder could not be synced is written, only not
** confirmed on the disk: the annex writers report it written, not failed. */
TEST_F(NadAnhang, AFileInPlaceButNotConfirmedCountsAsWritten)
{
    NAD_DATA d = markiert();
    std::filesystem::create_directories(dram_ + "/NADS");
    const std::string basis = baum_.datei("projekt");
    Set_Activ_NADName("Standard");
    g_nOrdnerSyncFehler = EIO;
    const int rcSave = Save_NAD(1, &d);
    const int rcAktiv = Write_Activ_NAD_Params(basis.c_str());
    const int rcEc1 = Write_NAD_EC1_Params(0, "Testland", &d.ec1);
    g_nOrdnerSyncFehler = 0;
    EXPECT_EQ(rcSave, 0);
    EXPECT_EQ(rcAktiv, 0);
    EXPECT_EQ(rcEc1, 1);
    NAD_DATA r = satz(19, "EC-Standard", 0);
    ASSERT_EQ(Load_NAD(1, NULL, &r), 1);
    gleicheBloecke(r, d);
    EXPECT_TRUE(DateiExistiert(basis + "_EC2.NAD"));
    EXPECT_EQ(DateiLesen(dram_ + "/VOKA-NADs.def").rfind("#NAD\nTestland\n", 0), 0u);
}

/* Writes of annexes killed in the middle leave their temporary files in the
** user folder; the annex list's start removes them: only the exact temporary
** names of the numbered annexes and of the user values file, and nothing a
** writer still holds. */
TEST_F(NadAnhang, RemnantsOfKilledAnnexWritesAreRemoved)
{
    std::filesystem::create_directories(dram_ + "/NADS");
    struct Fall { const char *name; bool bEntfernt; };
    const Fall FAELLE[] = {
        {"NADS/.3.NAD.varo-tmp.a1B2c3", true},
        {"NADS/.12.NAD.varo-tmp.Q9w8E7", true},
        {"NADS/.-1.NAD.varo-tmp.Q9w8E7", true},
        {".VOKA-NADs.def.varo-tmp.x0Y1z2", true},
        {"NADS/3.NAD", false},
        {"NADS/.03.NAD.varo-tmp.a1B2c3", false},   /* no annex is named 03.NAD */
        {"NADS/.3.nad.varo-tmp.a1B2c3", false},
        {"NADS/.3.NAD.varo-tmp.a1B2c", false},
        {"NADS/.Testland.NAD.varo-tmp.a1B2c3", false},
        {"NADS/3.NAD.Kopie1", false},
        {"NADS/.VOKA-NADs.def.varo-tmp.x0Y1z2", false},   /* not where that file lies */
        {".3.NAD.varo-tmp.a1B2c3", false},
        {"VOKA-NADs.def.a1B2c3", false},
        {".varo_fonts.varo-tmp.a1B2c3", false},
    };
    for (const Fall &f : FAELLE)
        ASSERT_TRUE(DateiSchreiben(dram_ + "/" + f.name, "rest\n"));
    /* A save still writing its file. */
    NAD_DATA d = markiert();
    NEUE_DATEI lebend;
    ASSERT_NE(NeueDateiOeffnen(&lebend, (dram_ + "/NADS/5.NAD").c_str()), nullptr);

    Load_NADNames();
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(DateiExistiert(dram_ + "/" + f.name), !f.bEntfernt);
    }
    EXPECT_TRUE(DateiExistiert(lebend.zTmp));
    Write_NAD(lebend.f, &d);
    EXPECT_EQ(NeueDateiAbschliessen(&lebend, 1), 0);
    EXPECT_EQ(NAD_ResteEntfernen(), 0);
    unsetenv("DRAM");
    EXPECT_EQ(NAD_ResteEntfernen(), 0);
}

/* One legacy entry: symbol, name, then the EN 1992, 1993, 1995 and, when
** gam00 is not negative, the EN 1990 block in their legacy forms. */
class NadAlt : public NadAnhang {
protected:
    std::string altlast(int symbol, const std::string &name, double minc0, double gam00)
    {
        NAD_DATA d = satz(symbol, "", 0);
        d.ec2.minc[0] = minc0;
        d.ec0.gam[0][0][0] = gam00 < 0 ? 1.0 : gam00;
        std::string s = "#NAD\n " + std::to_string(symbol) + " \xAE" + name + "\xAF\n";
        s += geschrieben(Write_NAD_EC2_Params, &d.ec2);
        s += " EC3 Parameter\n 0\n" + geschrieben(Write_NAD_EC3_Params, &d.ec3);
        s += " EC5 Parameter\n" + geschrieben(Write_NAD_EC5_Params, &d.ec5);
        if (gam00 >= 0)
            s += " Lastfaktoren\n" + geschrieben(Write_NAD_EC0_Params, &d.ec0) + "\n";
        return s;
    }
};

TEST_F(NadAlt, LegacyListBecomesNumberedFilesOnce)
{
    std::string lang(40, 'N');
    ASSERT_TRUE(DateiSchreiben(dram_ + "/NADs-EC2.DEF",
                               "# alte Liste\n" + altlast(3, "Alt A", 2.5, 1.77) + altlast(4, "Alt B", 3.5, -1)
                                   + altlast(5, lang, 4.5, 1.66)));
    Safeguard_Proper_Version();
    ASSERT_TRUE(DateiExistiert(dram_ + "/NADS"));

    struct Erwartet {
        int symbol;
        std::string name;
        double minc0, gam00;
    } erwartet[] = {
        {3, "Alt A", 2.5, 1.77},
        /* No " Lastfaktoren": the EN 1990 defaults, not entry 1's factors. */
        {4, "Alt B", 3.5, -1},
        {5, std::string(NAD_NAME_MAX, 'N'), 4.5, 1.66},
    };
    NAD_DATA en;
    memset(&en, 0, sizeof en);
    NAD_Vorgabe_Satz(&en, 0);
    for (int k = 1; k <= 3; k++) {
        SCOPED_TRACE(k);
        const Erwartet &e = erwartet[k - 1];
        std::string t = DateiLesen(dram_ + "/NADS/" + std::to_string(k) + ".NAD");
        NAD_DATA r = satz(0, "", 9);
        ASSERT_EQ(Read_NAD(datei(t), &r), 1);
        EXPECT_EQ(r.symbol, e.symbol);
        EXPECT_EQ(std::string(r.name), e.name);
        EXPECT_EQ(r.germanflag, 0);
        EXPECT_EQ(r.ec2.minc[0], e.minc0);
        EXPECT_EQ(r.ec0.gam[0][0][0], e.gam00 < 0 ? en.ec0.gam[0][0][0] : e.gam00);
        if (e.gam00 < 0) {
            EXPECT_EQ(Compare_NAD_EC0_Params(&r.ec0, &en.ec0), 0);
        }
        /* Blocks the legacy list does not carry: the EN sets, not zeros. */
        EXPECT_EQ(Compare_NAD_EC6_Params(&r.ec6, &en.ec6), 1);
        EXPECT_EQ(r.ec6.gamM[0], 1.5);
        EXPECT_EQ(r.ec6.gamM[3], 1.0);
        EXPECT_EQ(Compare_NAD_EC9_Params(&r.ec9, &en.ec9), 1);
    }
    EXPECT_FALSE(DateiExistiert(dram_ + "/NADS/4.NAD"));
    EXPECT_TRUE(DateiExistiert(dram_ + "/NADs-EC2.DEF"));

    /* With the folder there the legacy file is never read again. */
    ASSERT_TRUE(DateiSchreiben(dram_ + "/NADs-EC2.DEF", altlast(9, "Neu", 1.0, 1.0)));
    std::filesystem::remove(dram_ + "/NADS/1.NAD");
    Safeguard_Proper_Version();
    EXPECT_FALSE(DateiExistiert(dram_ + "/NADS/1.NAD"));
}

TEST_F(NadAlt, LegacyConversionWithoutUserFolder)
{
    unsetenv("DRAM");
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");

    /* A file where the folder should be: it cannot be made. */
    setenv("DRAM", dram_.c_str(), 1);
    ASSERT_TRUE(DateiSchreiben(dram_ + "/NADS", "kein Ordner"));
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 2\n");
}

} // namespace
