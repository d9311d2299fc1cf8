/* tst_va_material.cpp -- grade lists and grade fields: the rows of every list
** form, row look-ups across separators, the lines under a concrete list, the
** parameter blocks with their scaled fields and the automatic modulus.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "rivivizave.h"
#include "stb_din1045.h"
#include "va_ebene.h"
#include "va_fixture.h"
#include "va_material.h"
#include "va_wert.h"
#include "zeze.h"

namespace {

// Rows lie at a fixed width in one text buffer, so row i starts at i times breite and is read up
// to its terminator; with breite 9, row 2 starts at offset 18. Both factors are widened to size_t
// before the product is formed.
std::string Zeile(const VA_STRLST_MATERIAL *l, int i)
{
    return std::string(l->text + (size_t)i * (size_t)l->breite);
}

/* ---- Lists ----------------------------------------------------------- */

class VaMaterialListe : public BasisTest {};

TEST_F(VaMaterialListe, BetonlistenJeForm)
{
    struct Fall {
        const char *name;
        int neu, flags;
        int n;
        const char *erste, *letzte;
        int alpha;
    };
    // The counts follow from the sections the flags switch on. With neu 1 and flags 7 there are 5
    // old grades, a separator, 15 new ones, a separator, 11 light ones, a separator and "frei":
    // 5+1+15+1+11+1+1 = 35. With flags 12 there are 15 new grades, a separator and "frei", which
    // makes 17, and the alpha mark is set. The old form with flags 6 is left empty.
    const Fall FAELLE[] = {
        {"alles", 1, 7, 35, "B15", "frei", 0},
        {"alt und neu", 1, 1, 21, "B15", "C100/115", 0},
        {"nur alt", 0, 1, 5, "B15", "B55", 0},
        {"alte Norm ohne alte Sorten", 0, 6, 0, "", "", 0},
        {"nur neu", 1, 0, 15, "C12/15", "C100/115", 0},
        {"neu und leicht", 1, 2, 27, "C12/15", "LC60/66", 0},
        {"neu und frei mit alpha", 1, 12, 17, "C12/15", "frei", 1},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        VA_STRLST_MATERIAL *l = VA_StrLstMaterial_Create_Beton(f.neu, f.flags);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->n, f.n);
        // Every concrete form is expected to use 9 characters per row.
        EXPECT_EQ(l->breite, 9);
        EXPECT_EQ(l->alpha, f.alpha);
        // An empty list has no first or last row to read.
        if (f.n > 0) {
            EXPECT_EQ(Zeile(l, 0), f.erste);
            EXPECT_EQ(Zeile(l, f.n - 1), f.letzte);
        }
        VA_StrLstMaterial_Destroy(l);
    }
    // Destroy is expected to accept a null list without effect.
    VA_StrLstMaterial_Destroy(nullptr);
}

/* Every row of the full list: text, colour, flag and grade index. */
TEST_F(VaMaterialListe, VolleBetonlisteZeileFuerZeile)
{
    VA_STRLST_MATERIAL *l = VA_StrLstMaterial_Create_Beton(1, 7);
    ASSERT_EQ(l->n, 35);
    const int gruen = Nearest_Color_Index(0, 164, 0), orange = Nearest_Color_Index(234, 164, 0);
    const int braun = Nearest_Color_Index(155, 126, 66), blau = Nearest_Color_Index(0, 0, 255);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(Zeile(l, i), CONCRETBEZ[i]);
        EXPECT_EQ(l->farbe[i], gruen);
        EXPECT_EQ(l->flag[i], 1);
        EXPECT_EQ(l->index[i], i);
    }
    // Separators carry flag 0x1000 and index -1, so no grade index can be taken from them.
    for (int s : {5, 21, 33}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(Zeile(l, s), "-------");
        EXPECT_EQ(l->farbe[s], orange);
        EXPECT_EQ(l->flag[s], 0x1000);
        EXPECT_EQ(l->index[s], -1);
    }
    for (int i = 0; i < 15; i++) {
        EXPECT_EQ(Zeile(l, 6 + i), CONCRETBEZ_1[i]);
        EXPECT_EQ(l->farbe[6 + i], BLACK_CI);
        EXPECT_EQ(l->flag[6 + i], 0);
        // The new grades continue the index after the five old ones, so C12/15 at row 6 has index
        // 5.
        EXPECT_EQ(l->index[6 + i], 5 + i);
    }
    for (int i = 0; i < 11; i++) {
        EXPECT_EQ(Zeile(l, 22 + i), CONCRETBEZ_L1[i]);
        EXPECT_EQ(l->farbe[22 + i], braun);
        EXPECT_EQ(l->flag[22 + i], 2);
        // The light grades also start at index 5. Index alone does not tell a light grade from a
        // normal one; only the flag (2 here, 0 for normal) separates them.
        EXPECT_EQ(l->index[22 + i], 5 + i);
    }
    EXPECT_EQ(Zeile(l, 34), "frei");
    EXPECT_EQ(l->farbe[34], blau);
    EXPECT_EQ(l->flag[34], 4);
    // The "frei" row takes index 20, one past the last new grade (5 + 15).
    EXPECT_EQ(l->index[34], 20);
    VA_StrLstMaterial_Destroy(l);
}

TEST_F(VaMaterialListe, Stahllisten)
{
    struct Fall {
        const char *name;
        int mode, n;
        const char *zeile4, *zeile5;
    };
    const Fall FAELLE[] = {
        {"nur alt", 0, 3, "", ""},
        {"DIN 1045-1", 1, 8, "BSt 500 (A)", "BSt 500 (B)"},
        {"EN 1992", 2, 8, "B500A", "B500B"},
        {"andere Form wie DIN 1045-1", 7, 8, "BSt 500 (A)", "BSt 500 (B)"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // Mode 0 gives only the three old steels. Every nonzero mode shown, including 7, gives
        // eight rows.
        VA_STRLST_MATERIAL *l = VA_StrLstMaterial_Create_Stahl(f.mode);
        ASSERT_EQ(l->n, f.n);
        EXPECT_EQ(l->breite, 13);
        EXPECT_EQ(Zeile(l, 0), "BSt 220/340");
        EXPECT_EQ(Zeile(l, 2), "BSt 500 S");
        // "BSt 500 S" is marked with flag 0x10, which differs from the flag of the new steels (0)
        // and that of "frei" (32).
        EXPECT_EQ(l->flag[2], 0x10);
        EXPECT_EQ(l->index[2], 2);
        if (f.n == 8) {
            EXPECT_EQ(l->flag[3], 0x1000);
            EXPECT_EQ(Zeile(l, 4), f.zeile4);
            EXPECT_EQ(Zeile(l, 5), f.zeile5);
            EXPECT_EQ(l->index[4], 3);
            EXPECT_EQ(l->index[5], 4);
            EXPECT_EQ(l->flag[6], 0x1000);
            EXPECT_EQ(Zeile(l, 7), "frei");
            EXPECT_EQ(l->flag[7], 32);
            EXPECT_EQ(l->index[7], 5);
        }
        VA_StrLstMaterial_Destroy(l);
    }
}

TEST_F(VaMaterialListe, GetIndexUndGetZeile)
{
    VA_STRLST_MATERIAL *l = VA_StrLstMaterial_Create_Beton(1, 7);
    struct Fall {
        const char *name;
        int zeile, index, flags;
    };
    const Fall FAELLE[] = {
        {"B25", 1, 1, 1},
        {"Trenner nach B55 steht fuer B55", 5, 4, 1},
        {"Trenner nach C100/115", 21, 19, 0},
        {"Trenner vor frei steht fuer LC60/66", 33, 15, 2},
        {"frei", 34, 20, 4},
        {"Zeile gleich Anzahl", 35, -1, 0},
        {"negative Zeile", -1, -1, 0},
    };
    // A separator row answers with the grade above it. Row 5 gives B55, with index 4 and flags 1.
    // Row 33 gives LC60/66, with index 15 and flags 2. Rows outside 0..n-1 give index -1 and flags
    // 0.
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // Both outputs are preset to 99, so the checks prove they are written even for rows out of
        // range.
        int index = 99, flags = 99;
        VA_StrLstMaterial_GetIndex(l, f.zeile, &index, &flags);
        EXPECT_EQ(index, f.index);
        EXPECT_EQ(flags, f.flags);
        index = 99;
        // A null flags pointer is accepted; only the index is returned then.
        VA_StrLstMaterial_GetIndex(l, f.zeile, &index, nullptr);
        EXPECT_EQ(index, f.index);
    }
    // GetZeile is the reverse look-up, from grade index and flag to row. Index 5 with flag 2 is
    // the first light grade, at row 22.
    EXPECT_EQ(VA_StrLstMaterial_GetZeile(l, 5, 2), 22);   /* LC12/13 */
    EXPECT_EQ(VA_StrLstMaterial_GetZeile(l, 5, 0), 6);    /* C12/15 */
    EXPECT_EQ(VA_StrLstMaterial_GetZeile(l, 4, 1), 4);    /* B55 */
    EXPECT_EQ(VA_StrLstMaterial_GetZeile(l, 20, 0), 34);
    // A pair with no row gives 0.
    EXPECT_EQ(VA_StrLstMaterial_GetZeile(l, 16, 2), 0);   /* no LC grade 16 */
    VA_StrLstMaterial_Destroy(l);

    VA_STRLST_MATERIAL *s = VA_StrLstMaterial_Create_Stahl(2);
    EXPECT_EQ(VA_StrLstMaterial_GetZeile(s, 5, 32), 7);
    EXPECT_EQ(VA_StrLstMaterial_GetZeile(s, 4, 0), 5);
    int index, flags;
    // Row 6 of the steel list is the separator after B500B, so it reports B500B's index 4 with
    // flags 0.
    VA_StrLstMaterial_GetIndex(s, 6, &index, &flags);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(flags, 0);
    VA_StrLstMaterial_Destroy(s);
}

/* ---- Fields on a page of dialog level 1 ------------------------------- */

class VaMaterial : public VaTest {
protected:
    BetonDIN1045_1 beton;
    StahlDIN1045_1 stahl;

    // NPS 1 puts every test on dialog level 1. The records are zeroed before Init, so fields that
    // Init does not set start at zero.
    void SetUp() override
    {
        VaTest::SetUp();
        NPS = 1;
        memset(&beton, 0, sizeof beton);
        InitBetonDIN1045_1(&beton, 3, 0, 2200.0);
        memset(&stahl, 0, sizeof stahl);
        InitStahlDIN1045_1(&stahl, 0);
    }
    void TearDown() override
    {
        // Ending the level first hands the scaled fields back in the caller's units; only then is
        // the level count reset.
        VA_Ebene_Ende();
        NPS = 0;
        VaTest::TearDown();
    }

    /* The texts of the area, each with its position. */
    const SCVIEW_ELEMENT *Text(const char *t) const
    {
        // The first text element with exactly this content wins.
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_TEXT))
            if (strcmp(e->text, t) == 0)
                return e;
        return nullptr;
    }
    // A float field is found by the address of the number it edits, not by its position.
    const SCVIEW_ELEMENT *Feld(const double *z) const
    {
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_FLOAT))
            if (e->number == z)
                return e;
        return nullptr;
    }
};

TEST_F(VaMaterial, ListeVerlaesstTrennerUndZeigtAlleZeilen)
{
    VA_STRLST_MATERIAL *l = VA_StrLstMaterial_Create_Beton(1, 7);
    int zeile = 21;
    // Row 21 is a separator, so the list moves the selection to the grade above it (row 20) and
    // returns a height greater than 33.
    EXPECT_GT(VA_StrLstMaterial(40, 30, l, &zeile, nullptr), 33);
    EXPECT_EQ(zeile, 20);
    auto v = Typ(SCVIEW_STRINGLIST);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->aux2, 35);
    EXPECT_EQ(v[0]->value, &zeile);
    // The list starts 7 pixels right of the given x: 40 + 7.
    EXPECT_EQ(v[0]->x1, 47);
    EXPECT_STREQ(v[0]->items[34].text, "frei");
    EXPECT_EQ(v[0]->items[34].colour, Nearest_Color_Index(0, 0, 255));
    VA_StrLstMaterial_Destroy(l);

    /* An empty list adds nothing. */
    VA_STRLST_MATERIAL *leer = VA_StrLstMaterial_Create_Beton(0, 0);
    zeile = 0;
    // An empty list returns 0 and adds no element, so the count stays at the one list from before.
    EXPECT_EQ(VA_StrLstMaterial(40, 60, leer, &zeile, nullptr), 0);
    EXPECT_EQ(Typ(SCVIEW_STRINGLIST).size(), 1u);
    VA_StrLstMaterial_Destroy(leer);
}

TEST_F(VaMaterial, GuetefelderMitBeschriftung)
{
    VA_STRLST_MATERIAL *b = VA_StrLstMaterial_Create_Beton(0, 1);
    VA_STRLST_MATERIAL *s = VA_StrLstMaterial_Create_Stahl(0);
    int zb = 2, zs = 1;
    VA_Fgc(Nearest_Color_Index(200, 0, 0));
    EXPECT_EQ(VA_CONCRET(0, 10, 20, nullptr, b, &zb), 0);
    // The concrete field leaves the foreground colour at black, whatever colour was set before it.
    EXPECT_EQ(VA_GetFgc(), BLACK_CI);
    EXPECT_EQ(VA_STEEL(0, 10, 50, nullptr, s, &zs), 0);
    const SCVIEW_ELEMENT *t = Text("Betong" CP850_ue "te");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x1, 10);
    EXPECT_EQ(t->y1, 20);
    // The style of the label text is stored in its x2.
    EXPECT_EQ(t->x2, 2);   /* style 2 */
    ASSERT_NE(Text("Stahlg" CP850_ue "te"), nullptr);
    auto v = Typ(SCVIEW_STRINGLIST);
    ASSERT_EQ(v.size(), 2u);
    // The label takes 75 pixels and the list follows 7 further on.
    EXPECT_EQ(v[0]->x1, 10 + 75 + 7);
    EXPECT_EQ(v[0]->aux2, 5);
    EXPECT_EQ(v[1]->aux2, 3);
    EXPECT_EQ(v[1]->y1, 50);
    VA_StrLstMaterial_Destroy(b);
    VA_StrLstMaterial_Destroy(s);
}

/* The height under the list's line and what is shown there, by row. */
TEST_F(VaMaterial, ZeilenUnterDerBetonliste)
{
    struct Fall {
        const char *name;
        // hoehe is the height added under the list. Each added line takes 23 pixels, so density
        // and alpha together give 46.
        int flags, zeile, neuesBlatt;
        int hoehe;
        bool dichte, alpha, link, block;
    };
    /* Rows of the list 1, 7 (| 8): 1 B25, 9 C25/30, 25 LC25/28, 34 frei. */
    const Fall FAELLE[] = {
        {"alte Sorte", 7, 1, 0, 0, false, false, false, false},
        {"neue Sorte", 7, 9, 0, 0, false, false, false, false},
        {"Leichtbeton: Rohdichte", 7, 25, 0, 23, true, false, false, false},
        {"neue Sorte mit alpha", 15, 9, 0, 23, false, true, false, false},
        {"Leichtbeton mit alpha", 15, 25, 0, 46, true, true, false, false},
        {"frei: Block", 15, 34, 0, 183, false, false, false, true},
        {"frei: Verweis", 15, 34, 1, 23, false, false, true, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Clear_Scrollable_View_Area(area);
        Set_VA_MATERIAL_PARAM_NEW_SHEET(f.neuesBlatt);
        VA_STRLST_MATERIAL *l = VA_StrLstMaterial_Create_Beton(1, f.flags);
        int zeile = f.zeile;
        // The returned height is also where the next line would go. For a light grade with alpha,
        // density sits at 40+23 = 63 and alpha at 40+46 = 86.
        EXPECT_EQ(VA_CONCRET_1(area, 10, 40, &beton, l, &zeile), f.hoehe);
        const SCVIEW_ELEMENT *dichte = Feld(&beton.rho);
        EXPECT_EQ(Text("Rohdichte") != nullptr, f.dichte || f.block);
        EXPECT_EQ(dichte != nullptr, f.dichte || f.block);
        if (f.dichte) {
            EXPECT_EQ(Text("Rohdichte")->x1, 10);
            EXPECT_EQ(Text("Rohdichte")->y1, 63);
            EXPECT_EQ(dichte->x1, 85 + 7);
            EXPECT_STREQ(dichte->text, "%8.1f");
            EXPECT_NE(Text("kg/m" CP850_PUNKT), nullptr);
        }
        const SCVIEW_ELEMENT *alpha = Feld(&beton.alpha);
        EXPECT_EQ(alpha != nullptr, f.alpha || f.block);
        if (f.alpha) {
            // Alpha is always the last added line, so it sits at the top plus the whole added
            // height.
            EXPECT_EQ(alpha->y1, 40 + f.hoehe);
            EXPECT_STREQ(alpha->text, "%8.3f");
        }
        auto links = Typ(SCVIEW_SELAREA);
        EXPECT_EQ(links.size(), f.link ? 1u : 0u);
        if (f.link) {
            const SCVIEW_ELEMENT *t = Text("-> Betonparameter definieren");
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->x1, 10);
            EXPECT_EQ(t->y1, 63);
            EXPECT_EQ(t->colour, Nearest_Color_Index(0, 0, 255));
            // After the blue link text the foreground colour is back to black.
            EXPECT_EQ(VA_GetFgc(), BLACK_CI);
        }
        EXPECT_EQ(Feld(&beton.fck) != nullptr, f.block);
        VA_StrLstMaterial_Destroy(l);
    }
}

TEST_F(VaMaterial, RohdichteBegrenztDurchDiePolizei)
{
    VA_STRLST_MATERIAL *l = VA_StrLstMaterial_Create_Beton(1, 2);
    // A light concrete record is initialised here with density 1600.
    InitBetonDIN1045_1(&beton, 3, 1, 1600.0);
    int zeile = VA_StrLstMaterial_GetZeile(l, 8, 2);   /* LC25/28 */
    // With the list at x 85, only the density line is added, which gives 23.
    EXPECT_EQ(VA_CONCRET_1_Liste(area, 85, 40, &beton, l, &zeile), 23);
    const SCVIEW_ELEMENT *e = Feld(&beton.rho);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->policeFloat, nullptr);
    /* What the user types beyond the limits comes back to them. */
    beton.rho = 300;
    // The field's police function clamps an entry to the range 500..2200 and leaves values inside
    // it unchanged.
    e->policeFloat(&beton.rho);
    EXPECT_DOUBLE_EQ(beton.rho, 500);
    beton.rho = 2500;
    e->policeFloat(&beton.rho);
    EXPECT_DOUBLE_EQ(beton.rho, 2200);
    beton.rho = 1800;
    e->policeFloat(&beton.rho);
    EXPECT_DOUBLE_EQ(beton.rho, 1800);
    /* A rebuild registers the limits once. */
    VA_CONCRET_1_Liste(area, 85, 40, &beton, l, &zeile);
    // NFMM counts registered limits. A second build must not register the same limits again.
    EXPECT_EQ(NFMM, 1);
    VA_StrLstMaterial_Destroy(l);
}

/* The block shows MN/m2 and per mille; the dialog's end gives kN/m2 and
** fractions back. */
TEST_F(VaMaterial, BetonblockSkaliertUndZurueck)
{
    beton.ecm_auto = 0;
    beton.E_cm = 31000000;
    // Building the block converts the record in place. Stresses and the modulus are divided by
    // 1000, so fck 25000 becomes 25. Strains are multiplied by -1000, so -0.002 becomes 2.0.
    EXPECT_EQ(VA_CONCRET_1_PARAM(area, 20, 0, &beton), 183);
    EXPECT_DOUBLE_EQ(beton.fck, 25.0);
    EXPECT_DOUBLE_EQ(beton.eps_c2, 2.0);
    EXPECT_DOUBLE_EQ(beton.eps_c2u, 3.5);
    EXPECT_DOUBLE_EQ(beton.E_cm, 31000.0);
    EXPECT_DOUBLE_EQ(beton.alpha, 0.85);
    struct Zeile {
        const double *zahl;
        int y;
        const char *format;
    };
    // Rows are 23 pixels apart from y 57. The modulus stands lower, at 207 rather than 195.
    const Zeile ZEILEN[] = {{&beton.rho, 57, "%8.1f"},   {&beton.alpha, 80, "%8.3f"},
                            {&beton.fck, 103, "%8.2f"},  {&beton.eps_c2, 126, "%8.3f"},
                            {&beton.eps_c2u, 149, "%8.3f"}, {&beton.n, 172, "%8.2f"},
                            {&beton.E_cm, 207, "%8.1f"}};
    for (const Zeile &z : ZEILEN) {
        SCOPED_TRACE(z.y);
        const SCVIEW_ELEMENT *e = Feld(z.zahl);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->x1, 20 + 75 + 7);
        EXPECT_EQ(e->y1, z.y);
        EXPECT_STREQ(e->text, z.format);
        EXPECT_EQ(*e->activity, 1);
    }
    auto bilder = Typ(SCVIEW_PICTURE);
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_STREQ(bilder[0]->text, "tools\\vorer_fcd.bmp");
    EXPECT_EQ(bilder[0]->x1, 220);
    EXPECT_EQ(bilder[0]->x2, 440);
    EXPECT_EQ(bilder[0]->y2, 192);
    /* The reversed strains carry two minus signs before the field. */
    int minus = 0;
    for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_TEXT))
        if (strcmp(e->text, "-") == 0 && (e->x1 == 85 || e->x1 == 88))
            minus++;
    // Each of the two strain fields has two "-" texts, at x 85 and 88, which makes four.
    EXPECT_EQ(minus, 4);
    EXPECT_EQ(Typ(SCVIEW_LBUT).size(), 1u);
    /* A rebuild scales nothing again. */
    Clear_Scrollable_View_Area(area);
    // The record already holds the shown values, so a second build must not divide them again.
    VA_CONCRET_1_PARAM(area, 20, 0, &beton);
    EXPECT_DOUBLE_EQ(beton.fck, 25.0);
    // Ending the level reverses the scaling: fck 25 becomes 25000 and the strain 3.5 becomes
    // -0.0035.
    VA_Ebene_Ende();
    EXPECT_DOUBLE_EQ(beton.fck, 25000);
    EXPECT_DOUBLE_EQ(beton.eps_c2, -0.002);
    EXPECT_DOUBLE_EQ(beton.eps_c2u, -0.0035);
    EXPECT_DOUBLE_EQ(beton.E_cm, 31000000);
}

/* While the flag is set the modulus follows the strength shown, and is shown
** only; without it the field is the user's. */
TEST_F(VaMaterial, AutomatischerModul)
{
    // Init leaves the automatic modulus switched on.
    ASSERT_EQ(beton.ecm_auto, 1);
    VA_CONCRET_1_PARAM(area, 20, 0, &beton);
    /* fck 25: fcm 33, alpha i 0.875, Ec0m 9500 * 33^(1/3) N/mm2 */
    EXPECT_NEAR(beton.E_cm, 0.875 * 9500.0 * cbrt(33.0), 1e-9);
    EXPECT_EQ(*Feld(&beton.E_cm)->activity, 0);   /* the element of a shown-only field */
    /* The user enters fck 40 MN/m2: the next build gives Ecm of 40. */
    beton.fck = 40.0;
    Clear_Scrollable_View_Area(area);
    VA_CONCRET_1_PARAM(area, 20, 0, &beton);
    // fck 40 gives fcm 48 and an alpha of 0.8 + 48/440, about 0.909, which is then applied to 9500
    // times the cube root of 48.
    const double e40 = (0.8 + 48.0 / 440.0) * 9500.0 * cbrt(48.0);
    EXPECT_NEAR(beton.E_cm, e40, 1e-9);
    /* Switched off, an entered modulus stays. */
    beton.ecm_auto = 0;
    beton.E_cm = 12345.0;
    Clear_Scrollable_View_Area(area);
    VA_CONCRET_1_PARAM(area, 20, 0, &beton);
    EXPECT_DOUBLE_EQ(beton.E_cm, 12345.0);
    // With the switch off, the modulus field is editable again (activity 1).
    EXPECT_EQ(*Feld(&beton.E_cm)->activity, 1);
    VA_Ebene_Ende();
    EXPECT_DOUBLE_EQ(beton.fck, 40000);
    // The entered 12345 is multiplied back by 1000.
    EXPECT_NEAR(beton.E_cm, 12345000.0, 1e-6);
}

TEST_F(VaMaterial, StahlblockUndStahlfeld)
{
    VA_STRLST_MATERIAL *l = VA_StrLstMaterial_Create_Stahl(1);
    int zeile = 7;
    // The steel block adds four lines under the list and returns 107.
    EXPECT_EQ(VA_STEEL_1(area, 10, 30, &stahl, l, &zeile), 107);
    EXPECT_DOUBLE_EQ(stahl.fyk, 500.0);
    EXPECT_DOUBLE_EQ(stahl.ftk, 525.0);
    EXPECT_DOUBLE_EQ(stahl.eps_uk, 25.0);
    EXPECT_DOUBLE_EQ(stahl.E_s, 200000.0);
    const double *zahl[] = {&stahl.fyk, &stahl.ftk, &stahl.eps_uk, &stahl.E_s};
    for (int i = 0; i < 4; i++) {
        const SCVIEW_ELEMENT *e = Feld(zahl[i]);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->x1, 10 + 75 + 7);
        // The steel fields are 23 pixels apart, starting one line below y 30.
        EXPECT_EQ(e->y1, 30 + 23 * (i + 1));
    }
    auto bilder = Typ(SCVIEW_PICTURE);
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_STREQ(bilder[0]->text, "tools\\vorer_fyk.bmp");
    EXPECT_EQ(bilder[0]->x1, 230);
    VA_Ebene_Ende();
    EXPECT_DOUBLE_EQ(stahl.fyk, 500000);
    // The steel strain comes back positive (25 per mille gives 0.025), unlike the negated concrete
    // strains.
    EXPECT_DOUBLE_EQ(stahl.eps_uk, 0.025);

    /* A grade row gives nothing under the list; the link for "frei". */
    Clear_Scrollable_View_Area(area);
    zeile = 4;
    // A grade row such as 4 adds nothing under the list.
    EXPECT_EQ(VA_STEEL_1(area, 10, 30, &stahl, l, &zeile), 0);
    Set_VA_MATERIAL_PARAM_NEW_SHEET(1);
    zeile = 7;
    // With the new-sheet flag, "frei" gives a single link line of 23 pixels instead of the block.
    EXPECT_EQ(VA_STEEL_1(area, 10, 30, &stahl, l, &zeile), 23);
    ASSERT_NE(Text("-> Stahlparameter definieren"), nullptr);
    EXPECT_EQ(Text("-> Stahlparameter definieren")->y1, 53);
    VA_StrLstMaterial_Destroy(l);
}

}  // namespace
