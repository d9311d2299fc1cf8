/* tst_varo_beispiele.cpp -- the shipped module folder and sample positions:
** the default input equals the built-in defaults, every sample reads and is
** written back unchanged, and each one exercises the case it stands for.
*/
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>

#include "boden_global.h"
#include "host_global.h"
#include "itools_global.h"
#include "temp_ordner.h"
#include "varo_datei.h"
#include "varo_daten.h"
#include "varo_global.h"
#include "va_global.h"
#include "zamlib_global.h"

namespace {

const std::string BEISPIELE = VARO_SOURCE_DIR "/examples";

class Beispiele : public ::testing::Test {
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
    void TearDown() override { VARO_Reset_State(); }

    /* VRD as the module's writer puts it into a file. */
    std::string geschrieben()
    {
        FILE *f = tmpfile();
        EXPECT_NE(f, nullptr);
        if (!f)
            return std::string();
        EXPECT_EQ(VaroSchreibAll(f), 0);
        std::string s;
        rewind(f);
        int c;
        while ((c = getc(f)) != EOF)
            s.push_back((char)c);
        fclose(f);
        return s;
    }

    /* Reads an input file into VRD; returns the reader's result. */
    int lesen(const std::string &pfad)
    {
        FILE *f = fopen(pfad.c_str(), "r");
        EXPECT_NE(f, nullptr) << pfad;
        if (!f)
            return 1;
        int rc = VaroLiesAll(f);
        fclose(f);
        return rc;
    }
};

TEST_F(Beispiele, ModuleDefaultInputIsTheBuiltInDefaults)
{
    VaroInitAll();
    const std::string vorgabe = geschrieben();
    EXPECT_EQ(DateiLesen(BEISPIELE + "/NOVX-VARO/varo.inp"), vorgabe);
    EXPECT_FALSE(DateiLesen(BEISPIELE + "/NOVX-VARO/VERSION").empty());
}

TEST_F(Beispiele, EachPositionReadsAndShowsItsCase)
{
    /* What each sample stands for: kind of pressure, layers, surface, water,
    ** load images by type (area, strip, block, line), combinations. */
    struct Fall {
        const char *stamm;
        int art, schichten, oberflaeche, grundwasser;
        int flaechen, streifen, bloecke, linien, kombinationen;
        int erhoeht, verdichtung, umlagerung, bemerkung;
        const char *nummer;
    };
    static const Fall FAELLE[] = {
        {"wand_01", VARO_ART_AKTIV, 3, 0, 1, 1, 0, 0, 0, 3, 0, 0, 0, 0, "1"},
        {"wand_02", VARO_ART_RUHE, 2, 0, 0, 2, 0, 0, 0, 2, 0, 1, 0, 0, "2"},
        {"wand_03", VARO_ART_AKTIV, 3, 0, 0, 1, 1, 0, 0, 3, 1, 0, 1, 1, "3"},
        {"wand_04", VARO_ART_PASSIV, 2, 0, 1, 1, 0, 0, 0, 2, 0, 0, 0, 0, "4"},
        {"wand_05", VARO_ART_AKTIV, 2, 2, 0, 1, 1, 1, 1, 5, 0, 0, 0, 0, "5"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.stamm);
        const std::string pfad = BEISPIELE + "/" + f.stamm + ".inp";
        VARO_Reset_State();
        ASSERT_EQ(lesen(pfad), 0);

        /* The files come from the module's own writer: reading and writing
        ** again gives the same bytes. */
        EXPECT_EQ(geschrieben(), DateiLesen(pfad));

        const VARO &v = VRD;
        EXPECT_EQ(v.param.art, f.art);
        EXPECT_EQ(v.system.anzSchicht, f.schichten);
        EXPECT_EQ(v.system.oberflaeche, f.oberflaeche);
        EXPECT_EQ(v.system.grundwasser != 0, f.grundwasser != 0);
        int anzahl[4] = {0, 0, 0, 0};
        for (int i = 0; i < v.last.anzLastbild; i++)
            anzahl[v.last.lastbild[i].typ & 3]++;
        EXPECT_EQ(anzahl[0], f.flaechen);
        EXPECT_EQ(anzahl[1], f.streifen);
        EXPECT_EQ(anzahl[2], f.bloecke);
        EXPECT_EQ(anzahl[3], f.linien);
        EXPECT_EQ(v.last.anzLk, f.kombinationen);
        EXPECT_EQ(v.param.erhoehterErddruck != 0 && v.param.nachgiebigkeit != 0, f.erhoeht != 0);
        EXPECT_EQ(v.param.verdichtung != 0, f.verdichtung != 0);
        EXPECT_EQ(v.param.umlagerung != 0 && v.param.wandbewegung != 0, f.umlagerung != 0);
        EXPECT_EQ(v.oli.vorbemerkung != 0 && v.oli.text != nullptr, f.bemerkung != 0);

        /* The position text file: a first line, the number, the title. */
        const std::string text = DateiLesen(BEISPIELE + "/" + f.stamm + ".txt");
        size_t z1 = text.find('\n');
        ASSERT_NE(z1, std::string::npos);
        size_t z2 = text.find('\n', z1 + 1);
        ASSERT_NE(z2, std::string::npos);
        EXPECT_EQ(text.substr(z1 + 1, z2 - z1 - 1), f.nummer);
        EXPECT_GT(text.size(), z2 + 10);
    }
}

/* The compaction values a sample stores are those the window sets for its
** intensity and fill width, so opening it changes nothing: intensive gives
** e_vh 25 kN/m2 to z_a = 2 m for a yielding wall and 40 - 10 (B - 1) kN/m2,
** held to 25..40, for an unyielding one; light gives 15, 2 and 15. */
TEST_F(Beispiele, CompactionValuesFollowTheIntensity)
{
    int nMitVerdichtung = 0;
    for (const char *zStamm : {"wand_01", "wand_02", "wand_03", "wand_04", "wand_05"}) {
        SCOPED_TRACE(zStamm);
        VARO_Reset_State();
        ASSERT_EQ(lesen(BEISPIELE + "/" + zStamm + ".inp"), 0);
        const VARO_PARAM &p = VRD.param;
        if (!p.verdichtung || p.verdichtungArt == 2)
            continue;
        nMitVerdichtung++;
        double e2 = 15.0;
        if (p.verdichtungArt == 0) {
            const double b = p.verfuellbreite;
            e2 = b <= 1.0 ? 40.0 : b >= 2.5 ? 25.0 : 40.0 - 10.0 * (b - 1.0);
        }
        EXPECT_DOUBLE_EQ(p.evhNachgiebig, p.verdichtungArt == 0 ? 25.0 : 15.0);
        EXPECT_DOUBLE_EQ(p.einflusstiefe, 2.0);
        EXPECT_NEAR(p.evhUnnachgiebig, e2, 1e-9);
    }
    EXPECT_EQ(nMitVerdichtung, 1);
    /* position 2: B = 1.20 m */
    ASSERT_EQ(lesen(BEISPIELE + "/wand_02.inp"), 0);
    EXPECT_NEAR(VRD.param.evhUnnachgiebig, 38.0, 1e-9);
}

TEST_F(Beispiele, PassiveSampleHasCurvedSlipSurfacesAndCohesion)
{
    ASSERT_EQ(lesen(BEISPIELE + "/wand_04.inp"), 0);
    ASSERT_EQ(VRD.param.art, VARO_ART_PASSIV);
    EXPECT_NE(VRD.param.gekruemmt, 0);
    EXPECT_NE(VRD.param.kohaesionPassiv, 0);
    EXPECT_GT(VRD.param.kohaesionProzentPassiv, 0);
    int mitKohaesion = 0;
    for (int i = 0; i < VRD.system.anzSchicht; i++)
        mitKohaesion += VRD.system.schicht[i].kohaesion > 0.0;
    EXPECT_EQ(mitKohaesion, VRD.system.anzSchicht);
}

}  // namespace
