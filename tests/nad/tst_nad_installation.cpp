/* tst_nad_installation.cpp -- the shipped annex files and sheet pictures:
** written anew by their generator the annex files equal the files in
** examples/ and the pictures have their sizes, and the registry reads them
** as the built-in annexes. */
#include "nad_baum.h"

#include <cstring>

#include "nad_aktiv.h"
#include "nad_dateien.h"
#include "nad_ec0_bilder.h"
#include "nad_ec5_skizzen.h"

namespace {

const std::string INSTALLATION = VARO_SOURCE_DIR "/examples/DATA/NAD";

class NadInstallation : public NadBaumTest {};

TEST_F(NadInstallation, GeneratorWritesTheShippedFiles)
{
    TempOrdner neu;
    ASSERT_EQ(Nad_Installation_Schreiben(neu.pfad().c_str()), 0);
    std::vector<std::string> namen = {"Standard.NAD", "Deutschland.NAD", "EuroFlags.bmp", "Buttons.bmp"};
    namen.insert(namen.end(), std::begin(NAD_EC0_BILDER), std::end(NAD_EC0_BILDER));
    namen.push_back(NAD_EC5_SKIZZEN);
    /* Width and height from the header of a picture file. */
    auto masse = [](const std::string &bmp) {
        auto le16 = [&](size_t at) { return (int)((unsigned char)bmp[at] | (unsigned char)bmp[at + 1] << 8); };
        return std::pair<int, int>{le16(18), le16(22)};
    };
    for (const std::string &name : namen) {
        SCOPED_TRACE(name);
        std::string geschrieben = DateiLesen(neu.datei(name));
        ASSERT_FALSE(geschrieben.empty());
        std::string geliefert = DateiLesen(INSTALLATION + "/" + name);
        /* A picture's pixels are checked where the page shows it; here only
        ** that the generator gives the shipped size. */
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0) {
            ASSERT_GT(geschrieben.size(), 54u);
            ASSERT_GT(geliefert.size(), 54u);
            EXPECT_EQ(masse(geschrieben), masse(geliefert)) << "run nad_dateien_schreiben";
        } else {
            EXPECT_TRUE(geschrieben == geliefert) << "run nad_dateien_schreiben";
        }
    }
    /* Line ends are LF only. */
    EXPECT_EQ(DateiLesen(neu.datei("Deutschland.NAD")).find('\r'), std::string::npos);
}

TEST_F(NadInstallation, BuiltInsLoadAsTheirSets)
{
    for (const char *name : {"Standard.NAD", "Deutschland.NAD", "EuroFlags.bmp", "Buttons.bmp"})
        std::filesystem::copy_file(INSTALLATION + "/" + name, data_ + "/NAD/" + name);

    NAD_DATA en;
    memset(&en, 0, sizeof en);
    NAD_Vorgabe_Satz(&en, 0);

    EXPECT_EQ(Set_Activ_NADName("EC-Standardparameter"), 0);
    EXPECT_STREQ(ACTIV_NAD_DATA.name, "EC-Standardparameter");
    EXPECT_EQ(ACTIV_NAD_DATA.symbol, 19);
    EXPECT_EQ(ACTIV_NAD_DATA.germanflag, 0);
    EXPECT_EQ(Compare_NAD_EC0_Params(&ACTIV_NAD_DATA.ec0, &en.ec0), 0);
    EXPECT_EQ(Compare_NAD_EC2_Params(&ACTIV_NAD_DATA.ec2, &en.ec2), 0);
    EXPECT_EQ(Compare_NAD_EC6_Params(&ACTIV_NAD_DATA.ec6, &en.ec6), 1);

    EXPECT_EQ(Set_Activ_NADName("Deutschland"), 0);
    EXPECT_EQ(ACTIV_NAD_DATA.symbol, 18);
    EXPECT_EQ(Inquire_Activ_GermanFlag(), 1);
    /* The German sets the blocks define. */
    NAD_EC3_PARAMS de3;
    Set_GermanDefault_NAD_EC3_Params(&de3);
    EXPECT_EQ(Compare_NAD_EC3_Params(&ACTIV_NAD_DATA.ec3, &de3), 0);
    NAD_EC6_PARAMS de6;
    Set_GermanDefault_NAD_EC6_Params(&de6);
    EXPECT_EQ(Compare_NAD_EC6_Params(&ACTIV_NAD_DATA.ec6, &de6), 1);
    NAD_EC9_PARAMS de9;
    Set_GermanDefault_NAD_EC9_Params(&de9);
    EXPECT_EQ(Compare_NAD_EC9_Params(&ACTIV_NAD_DATA.ec9, &de9), 1);
    /* The EN set elsewhere: EN 1990 and the EN 1992 building values. */
    EXPECT_EQ(Compare_NAD_EC0_Params(&ACTIV_NAD_DATA.ec0, &en.ec0), 0);
    EXPECT_EQ(ACTIV_NAD_DATA.ec2.gamc[0], en.ec2.gamc[0]);
    EXPECT_EQ(ACTIV_NAD_DATA.ec2.minc[4], en.ec2.minc[4]);
    /* What the readers supply for a German block of an older version. */
    EXPECT_EQ(ACTIV_NAD_DATA.ec2.nu_1_br, 0.75);
    EXPECT_EQ(ACTIV_NAD_DATA.ec2.p_sup_nachtr, 1.10);
    EXPECT_EQ(ACTIV_NAD_DATA.ec5.na21, 1);
    EXPECT_EQ(ACTIV_NAD_DATA.ec5.kshape_max, 1.3);

    /* The German EN 1992 set offered to other modules is this file's. */
    NAD_EC2_PARAMS g;
    Set_GermanDefault_NAD_EC2_Params(&g);
    EXPECT_EQ(Compare_NAD_EC2_Params(&g, &ACTIV_NAD_DATA.ec2), 0);
}

} // namespace
