/* tst_boden_schicht_gezeigt.cpp -- the soil layer table as a user sees it on
** the host's screen: head, three rows, legend, the modulus switch and the
** "autom." fields, and the note after pile-tip resistances that decrease.
** The pictures are saved as PNG files in the folder named by
** ZAM_GEZEIGT_DIR (else a temporary one); the checks read the screen.
*/
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include "schicht_tab_fixture.h"
#include "temp_ordner.h"

namespace {

class SchichtGezeigt : public SchichtTabTest {
protected:
    TempOrdner ablage;
    std::string ordner;

    void SetUp() override
    {
        SchichtTabTest::SetUp();
        const char *d = getenv("ZAM_GEZEIGT_DIR");
        ordner = d && *d ? d : ablage.pfad();
    }

    std::string png(const char *name) { return ordner + "/" + name + ".png"; }

    /* Three layers: clay, sand with given wall friction, rock with the
    ** compression modulus given. */
    void dreiSchichten()
    {
        spalten({1, 0, 3, 6, 7, 9, 11, 12, 13, 16, 18, 19, 23, 24});
        profil.anzahl = 3;
        BODEN_SCHICHT *s = profil.schicht;
        s[1].delta_a_vorgabe = 1;
        s[1].delta_a = 20.0;
        s[2].typ = BODEN_FELSIG;
        strcpy(s[2].name, "Kalkstein");
        s[2].kappa = 2.0;
        for (int i = 0; i < 3; i++) {
            s[i].qbk[0] = 1000.0 * (i + 1);
            s[i].qbk[1] = 1500.0 * (i + 1);
            s[i].qbk[2] = 2000.0 * (i + 1);
        }
    }

    /* Is the picture file there and not empty? */
    static bool gespeichert(const std::string &pfad)
    {
        FILE *f = fopen(pfad.c_str(), "rb");
        if (!f)
            return false;
        fseek(f, 0, SEEK_END);
        long n = ftell(f);
        fclose(f);
        return n > 1000;
    }
};

TEST_F(SchichtGezeigt, TabelleMitKopfLegendeUndSchaltern)
{
    dreiSchichten();
    tabelle(1200, 420);
    zeile(2)->e_wahl = 2;
    aufbauen();
    const std::string datei = png("schichttabelle");
    ASSERT_EQ(ZAMScreenSavePNG(datei.c_str(), SHEET_X, SHEET_Y, SHEET_X + 1240, SHEET_Y + 500), 1);
    EXPECT_TRUE(gespeichert(datei)) << datei;

    /* The pictures of the switches (13 x 13 from 3 pixels above the row's
    ** y): a chosen or set switch shows its green track left of the knob, the
    ** other its grey track right of it. */
    const int gruen = 0x3CB043, grau = 0xC8C8C8;
    auto spur = [&](int k, int links, int zeile_, int dx) {
        int x, y;
        bildschirm(TAB_X + 45 + XS[k] - links + dx, TAB_Y + zeile_ * TAB_DY + 7 - 4, &x, &y);
        return ZAMScreenPixel(x, y);
    };
    EXPECT_EQ(spur(16, 13, 0, 3), gruen);  /* row 1: Es given */
    EXPECT_EQ(spur(19, 13, 0, 9), grau);
    EXPECT_EQ(spur(19, 13, 2, 3), gruen);  /* row 3: Em given */
    EXPECT_EQ(spur(16, 13, 2, 9), grau);
    EXPECT_EQ(spur(23, 15, 1, 3), gruen);  /* row 2: delta_a given */
    EXPECT_EQ(spur(23, 15, 0, 9), grau);

    /* "autom." in the two rows whose delta_a is computed, and the legend
    ** line of the pile-tip columns once (each place counted once: the
    ** area was drawn twice). */
    std::set<std::tuple<int, int, std::string>> orte;
    for (int i = 0; i < ZAMScreenTextCount(); i++) {
        const ZAM_TEXT_SATZ *t = ZAMScreenText(i);
        orte.insert(std::make_tuple(t->x, t->y, std::string(t->text)));
    }
    int autom = 0, pfahl = 0;
    for (const auto &o : orte) {
        autom += std::get<2>(o) == "autom.";
        pfahl += std::get<2>(o) == "Pfahlspitzenwiderstand";
    }
    EXPECT_EQ(autom, 2);
    EXPECT_EQ(pfahl, 1);
}

TEST_F(SchichtGezeigt, HinweisZuSpitzenwiderstand)
{
    dreiSchichten();
    tabelle(1200, 420);
    ASSERT_EQ(eingeben(feldX(11), feldY(0), {"3000", "2000", "2500"}), 1);
    const std::string datei = png("hinweis_spitzenwiderstand");
    /* The note's sheet first waits for the mouse button to be up (the move
    ** stands for the hand), then for the user: the picture, then Enter. */
    int mx, my;
    bildschirm(feldX(13), feldY(0), &mx, &my);
    ZAMScriptMove(mx, my);
    ZAMScriptSavePNG(datei.c_str());
    ZAMScriptKey(ZAM_KEY_ENTER);
    aufbauen();
    ZAMScriptClear();
    EXPECT_TRUE(gespeichert(datei)) << datei;
    const std::string text = gezeigt();
    EXPECT_NE(text.find("Hinweis zu Spitzenwiderstand"), std::string::npos) << text;
    EXPECT_NE(text.find("Der Spitzenwiderstand bei kleinerer Setzung"), std::string::npos);
    EXPECT_EQ(text.find("Mantelwiderstand"), std::string::npos);
    EXPECT_DOUBLE_EQ(zeile(0)->qbk[0], 2000);
    const std::string nachher = png("nach_hinweis");
    ASSERT_EQ(ZAMScreenSavePNG(nachher.c_str(), SHEET_X, SHEET_Y, SHEET_X + 1240, SHEET_Y + 500), 1);
}

}  // namespace
