/* tst_boden_seiten.cpp -- the editor pages of the DIN 1054 safety factors:
** heights by group switches, where rows and headings stand, which record
** values the fields edit, the red marking and the restore link. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boden_global.h"
#include "boden_seiten.h"
#include "seiten_fixture.h"

/* The page origin the register sheet uses. */
#define X0 10
#define Y0 30

// Returns a zero-filled 2010 record that Init_BODEN_GAMMA_2010 has filled for the given group
// flags. Tests take a second call with the same flags as the source of the standard values.
static BODEN_GAMMA_2010 G2010(int flags)
{
    BODEN_GAMMA_2010 g;
    // Zeroing first means that any member or padding Init leaves alone is the same in every call.
    // The memcmp checks of whole factor arrays rely on this.
    memset(&g, 0, sizeof g);
    Init_BODEN_GAMMA_2010(&g, 1, 1, flags);
    return g;
}

// The 2005 counterpart of G2010, zeroed and filled the same way.
static BODEN_GAMMA_2005 G2005(int flags)
{
    BODEN_GAMMA_2005 g;
    memset(&g, 0, sizeof g);
    Init_BODEN_GAMMA_2005(&g, 1, 1, flags);
    return g;
}

/* ==================== Heights ==================== */

/* Heights summed by hand from the line offsets of each group. */
struct Hoehe2010 {
    const char *name;
    int flags;
    int anker;      /* bits 0-5: row switches 21-26 */
    // Heights that Refresh_BODEN_GAMMA_2010_E and _R must return for this case.
    int erwartetE;
    int erwartetR;
};
// The sums of each row follow the line offsets. For all groups, the R page gives 379 + 21 + 63 +
// 131 + 63 = 657 and the E page gives 165 + 122 + 70 + 70 = 427.
static const Hoehe2010 HOEHEN_2010[] = {
    {"no group", 0, 0x3F, 74, 74},
    /* E: 165 after EQU, +122 GEO-2, +70 GEO-3, +70 SLS. */
    {"all groups", 0x2 | 0x4 | 0x8 | 0x10, 0x3F, 427, 379 + 21 + 63 + 131 + 63},
    {"GEO-2 without piles or anchors", 0x4 | 0x200, 0, 74 + 122, 247},
    {"GEO-2 with piles, no anchors", 0x4, 0, 196, 379},
    {"GEO-2 without piles, only reinforcement", 0x4 | 0x200, 0x04, 196, 289},
    {"GEO-3 without anchors", 0x8, 0, 74 + 70, 74 + 110},
    {"GEO-3 with one anchor", 0x8, 0x10, 144, 74 + 131 + 21},
    {"EQU and SLS", 0x2 | 0x10, 0, 165 + 70, 74},
};

class Seiten2010 : public SeitenTest {};

TEST_F(Seiten2010, HeightsFollowGroupAndRowSwitches)
{
    for (const Hoehe2010 &f : HOEHEN_2010) {
        SCOPED_TRACE(f.name);
        BODEN_GAMMA_2010 g = G2010(f.flags);
        for (int k = 0; k < 6; k++)
            g.zeile_aktiv[21 + k] = (f.anker >> k) & 1;
        // Neu() comes before each drawing, so the E height and the R height are checked on
        // separate drawings.
        Neu();
        EXPECT_EQ(Refresh_BODEN_GAMMA_2010_E(area, X0, Y0, &g), f.erwartetE);
        Neu();
        EXPECT_EQ(Refresh_BODEN_GAMMA_2010_R(area, X0, Y0, &g), f.erwartetR);
    }
}

TEST_F(Seiten2010, AnchorHeadingAndRowBelowTheSlidingRow)
{
    BODEN_GAMMA_2010 g = G2010(0x4 | 0x200);
    for (int k = 21; k < 27; k++)
        g.zeile_aktiv[k] = k == 23;
    EXPECT_EQ(Refresh_BODEN_GAMMA_2010_R(area, X0, Y0, &g), 289);
    auto kopf = Texte("Herauszieh-Widerst\x84nde");
    ASSERT_EQ(kopf.size(), 1u);
    EXPECT_EQ(kopf[0]->x1, X0);
    // The heading sits one 21 step above its row: 289 - 21 = 268.
    EXPECT_EQ(kopf[0]->y1, Y0 + 268);
    auto zeile = Texte("Flexible Bewehrungselemente");
    ASSERT_EQ(zeile.size(), 1u);
    EXPECT_EQ(zeile[0]->y1, Y0 + 289);
    /* Its fields edit resistance row 12 in the four design situations. */
    for (int j = 0; j < 4; j++) {
        const SCVIEW_ELEMENT *f = Feld(&g.widerstand[12][j]);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->y1, Y0 + 289);
        // Fields start 350 right of the origin, 50 apart, with an inset of 7. For j = 2 that is 10
        // + 350 + 100 + 7 = 467.
        EXPECT_EQ(f->x1, X0 + 350 + 50 * j + 7);
    }
    // With the pile flag 0x200 set and switches 21 and 22 off, neither the nail heading nor the
    // pile test heading may appear, and row 11 gets no field.
    EXPECT_EQ(Texte("Boden- bzw. Felsn\x84gel").size(), 0u);
    EXPECT_EQ(Feld(&g.widerstand[11][0]), nullptr);
    EXPECT_EQ(Texte("Pfahlwiderst\x84nde aus Probebelastungen").size(), 0u);
}

TEST_F(Seiten2010, GeoThreeAnchorsStepFromTheirHeading)
{
    BODEN_GAMMA_2010 g = G2010(0x8);
    for (int k = 21; k < 27; k++)
        g.zeile_aktiv[k] = k == 24 || k == 26;
    // The heading lies 131 below the section start, followed by one 21 step per shown row: 74 +
    // 131 + 2 * 21 = 247.
    EXPECT_EQ(Refresh_BODEN_GAMMA_2010_R(area, X0, Y0, &g), 74 + 131 + 42);
    auto kopf = Texte("Herauszieh-Widerst\x84nde");
    ASSERT_EQ(kopf.size(), 1u);
    EXPECT_EQ(kopf[0]->y1, Y0 + 74 + 131);
    ASSERT_NE(Feld(&g.widerstand[13][0]), nullptr);
    EXPECT_EQ(Feld(&g.widerstand[13][0])->y1, Y0 + 74 + 152);
    EXPECT_EQ(Feld(&g.widerstand[14][0]), nullptr);
    // Row 15 follows row 13 directly at 173, because hidden row 14 takes no space.
    EXPECT_EQ(Feld(&g.widerstand[15][3])->y1, Y0 + 74 + 173);
    /* GEO-3 shear strength binds rows 2 and 3, not those of GEO-2. */
    EXPECT_EQ(Feld(&g.widerstand[2][1])->y1, Y0 + 74 + 73);
    EXPECT_EQ(Feld(&g.widerstand[3][1])->y1, Y0 + 74 + 94);
    // Row 0 belongs to GEO-2, which is off here, so it has no field.
    EXPECT_EQ(Feld(&g.widerstand[0][0]), nullptr);
}

TEST_F(Seiten2010, ActionRowsBindTheirFactorsAndSymbols)
{
    BODEN_GAMMA_2010 g = G2010(0x2 | 0x4 | 0x8 | 0x10);
    Refresh_BODEN_GAMMA_2010_E(area, X0, Y0, &g);
    /* Row, baseline offset: EQU, GEO-2 (the at-rest row after the
    ** favourable one and the note), GEO-3. */
    const int aY[GAM2010_NE] = {123, 144, 165, 214, 235, 266, 287, 336, 357};
    // Each action factor of each situation must get a black field with two decimals while it
    // equals its standard.
    for (int i = 0; i < GAM2010_NE; i++)
        for (int j = 0; j < 4; j++) {
            // The trace value packs row and situation, e.g. 53 for row 5, situation 3.
            SCOPED_TRACE(i * 10 + j);
            const SCVIEW_ELEMENT *f = Feld(&g.einwirkung[i][j]);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->y1, Y0 + aY[i]);
            EXPECT_EQ(f->colour, BLACK_CI);
            EXPECT_STREQ(f->text, "%4.2f");
        }
    // 245 lies between the GEO-2 row at 235 and the GEO-3 rows that start at 266.
    EXPECT_EQ(Texte("(nur im Sonderfall nach 7.6.3.1 A(2))")[0]->y1, Y0 + 165 + 80);
    // sls_q ends at 357 + 70 = 427, the E height of the all-groups case in the height table.
    EXPECT_EQ(Feld(&g.sls_g)->y1, Y0 + 357 + 49);
    EXPECT_EQ(Feld(&g.sls_q)->y1, Y0 + 357 + 70);
    /* Symbols: gamma and the index, e.g. G,dst of the first row. */
    auto gamma = Texte("\xC0");
    ASSERT_FALSE(gamma.empty());
    // Single symbols start at x + 280; the resistance test looks for a double one at x + 273.
    EXPECT_EQ(gamma[0]->x1, X0 + 280);
    EXPECT_EQ(gamma[0]->y1, Y0 + 123);
    EXPECT_EQ(Texte("G,dst")[0]->y1, Y0 + 124);
    EXPECT_EQ(Texte("EQU: Grenzzustand des Verlustes der Lagesicherheit")[0]->y1, Y0 + 102);
    /* Heads of the four design situations over a double line to x + 550. */
    EXPECT_EQ(Texte("BS-E")[0]->x1, X0 + 510);
    auto linien = Typ(SCVIEW_LINE);
    ASSERT_GE(linien.size(), 2u);
    // 550 = 350 + 4 * 50, the end of the four situation columns.
    EXPECT_EQ(linien[0]->x2, X0 + 550);
    EXPECT_EQ(linien[1]->y1, Y0 + 79);
}

TEST_F(Seiten2010, ResistanceLabelsCarryTheHostSigns)
{
    BODEN_GAMMA_2010 g = G2010(0x4);
    Refresh_BODEN_GAMMA_2010_R(area, X0, Y0, &g);
    auto reibung = Texte("Reibungsbeiwert tan \xDA' des dr\x84nierten Bodens");
    ASSERT_EQ(reibung.size(), 1u);
    EXPECT_EQ(reibung[0]->y1, Y0 + 147);
    EXPECT_EQ(Texte("\xDA").size(), 1u);   /* the index of its symbol */
    /* Double symbols start left of the single ones, joined by ", ". */
    auto komma = Texte(", ");
    ASSERT_FALSE(komma.empty());
    auto gamma = Texte("\xC0");
    bool bDoppelt = false;
    for (const SCVIEW_ELEMENT *e : gamma)
        bDoppelt |= e->x1 == X0 + 273 && e->y1 == Y0 + 226;
    EXPECT_TRUE(bDoppelt);
    EXPECT_EQ(Texte("Teilsicherheitsbeiwerte f\x81r Widerst\x84nde")[0]->x1, X0 + 157);
    EXPECT_EQ(Texte("(entspr. DIN 1054:2010 Tab.A 2.2 und A.2.3)")[0]->x1, X0 + 173);
}

/* ==================== Red fields and the restore link ==================== */

TEST_F(Seiten2010, FieldRedOnExactInequalityWhileTheLinkStaysGrey)
{
    BODEN_GAMMA_2010 g = G2010(0x4 | 0x10);
    g.einwirkung[3][0] = 1.354;   /* standard 1.35 */
    Refresh_BODEN_GAMMA_2010_E(area, X0, Y0, &g);
    // 1.354 is red although it shows as 1.35 with two decimals, because the marking compares
    // exactly.
    EXPECT_EQ(Feld(&g.einwirkung[3][0])->colour, Rot());
    EXPECT_EQ(Feld(&g.einwirkung[3][1])->colour, BLACK_CI);
    /* The red field shows the decimal that makes it differ; the others keep
    ** the page's format. */
    EXPECT_STREQ(Feld(&g.einwirkung[3][0])->text, "%5.3f");
    EXPECT_STREQ(Feld(&g.einwirkung[3][1])->text, "%4.2f");
    // With only a third-decimal difference, the test expects no clickable link and grey link text.
    EXPECT_EQ(Link(), nullptr);
    auto link = Texte(">> Standardwerte wieder herstellen <<");
    ASSERT_EQ(link.size(), 1u);
    EXPECT_EQ(link[0]->colour, Grau());
    EXPECT_EQ(link[0]->x1, X0 + 160);
    EXPECT_EQ(Texte("(entspr. DIN 1054:2010 Tab.A 2.1)")[0]->colour, Grau());

    /* 1.356 is no longer standard: the link is offered in blue. */
    g.einwirkung[3][0] = 1.356;
    // Both 1.356 and 1.2 differ from their standards at two decimals, so either one alone is
    // enough for the blue link.
    g.sls_q = 1.2;
    Neu();
    Refresh_BODEN_GAMMA_2010_E(area, X0, Y0, &g);
    ASSERT_NE(Link(), nullptr);
    EXPECT_EQ(Texte(">> Standardwerte wieder herstellen <<")[0]->colour, Blau());
    EXPECT_EQ(Feld(&g.sls_q)->colour, Rot());
    EXPECT_EQ(Feld(&g.sls_g)->colour, BLACK_CI);
    EXPECT_STREQ(Feld(&g.einwirkung[3][0])->text, "%4.2f");   /* 1.36 already differs */
    EXPECT_STREQ(Feld(&g.sls_q)->text, "%4.2f");
}

TEST_F(Seiten2010, RedFieldShowsTheDecimalsThatMakeItDiffer)
{
    // Each case sets action row 3, situation 0 (standard 1.35) and names the format its field must
    // carry. The width is the decimals plus two, e.g. five decimals give %7.5f, and six decimals
    // is the most shown.
    const struct {
        const char *name;
        double wert;
        const char *format;
    } faelle[] = {
        {"standard", 1.35, "%4.2f"},
        {"second decimal", 1.36, "%4.2f"},
        {"third decimal", 1.351, "%5.3f"},
        {"fifth decimal", 1.35002, "%7.5f"},
        {"beyond six decimals", 1.3500000001, "%8.6f"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh record per case, so only the one changed factor differs.
        BODEN_GAMMA_2010 g = G2010(0x4 | 0x10);
        g.einwirkung[3][0] = f.wert;   /* standard 1.35 */
        Neu();
        Refresh_BODEN_GAMMA_2010_E(area, X0, Y0, &g);
        EXPECT_STREQ(Feld(&g.einwirkung[3][0])->text, f.format);
    }
}

TEST_F(Seiten2010, RestoreLinkStoresTheMarkerOne)
{
    BODEN_GAMMA_2010 g = G2010(0x4);
    g.widerstand[5][2] = 2.0;
    Refresh_BODEN_GAMMA_2010_R(area, X0, Y0, &g);
    const SCVIEW_ELEMENT *l = Link();
    ASSERT_NE(l, nullptr);
    // selvalue 1 is the value in target that counts as a click on the restore link.
    EXPECT_EQ(l->selvalue, 1);
    EXPECT_NE(l->target, nullptr);

    /* Any other value in the target is no click: nothing restored, and the
    ** target is cleared all the same. */
    *l->target = 7;
    // The pointer is kept so the target can still be read after the next drawing.
    int *pResponse = l->target;
    Neu();
    Refresh_BODEN_GAMMA_2010_R(area, X0, Y0, &g);
    // 7 is not the marker, so the changed resistance stays.
    EXPECT_EQ(g.widerstand[5][2], 2.0);
    EXPECT_EQ(*pResponse, 0);
}

TEST_F(Seiten2010, ActionsRestoreResetsEveryGroupAndAllRowSwitches)
{
    BODEN_GAMMA_2010 g = G2010(0x4);
    const BODEN_GAMMA_2010 std = G2010(0x4);
    g.einwirkung[0][0] = 3.0;   /* EQU, not shown */
    g.einwirkung[6][3] = 1.7;   /* GEO-2 */
    g.sls_q = 1.5;              /* SLS, not shown */
    // A resistance change, which the actions restore must leave alone.
    g.widerstand[4][0] = 9.0;
    // Every row switch is off, so the restore has to bring each one back.
    for (int k = 0; k < GAM2010_NZ; k++)
        g.zeile_aktiv[k] = 0;
    Refresh_BODEN_GAMMA_2010_E(area, X0, Y0, &g);
    // The click takes effect on the next refresh of the same page, after Neu().
    Klick();
    Neu();
    Refresh_BODEN_GAMMA_2010_E(area, X0, Y0, &g);
    // All action groups, shown or not, return to the standards of a fresh record with the same
    // flags.
    EXPECT_EQ(memcmp(g.einwirkung, std.einwirkung, sizeof g.einwirkung), 0);
    EXPECT_EQ(g.sls_q, 1.0);
    EXPECT_EQ(g.widerstand[4][0], 9.0);
    // The group flags are not part of the restore.
    EXPECT_EQ(g.flags, 0x4);
    for (int k = 0; k < GAM2010_NZ; k++)
        EXPECT_EQ(g.zeile_aktiv[k], 1) << k;
    /* The same drawing shows the link grey. */
    EXPECT_EQ(Link(), nullptr);

    /* One restore per click: a later edit stays. */
    g.einwirkung[6][3] = 1.7;
    Neu();
    Refresh_BODEN_GAMMA_2010_E(area, X0, Y0, &g);
    EXPECT_EQ(g.einwirkung[6][3], 1.7);
}

TEST_F(Seiten2010, ResistancesRestoreBringsHiddenAnchorRowsBack)
{
    BODEN_GAMMA_2010 g = G2010(0x4 | 0x200);
    for (int k = 21; k < 27; k++)
        g.zeile_aktiv[k] = 0;
    g.widerstand[9][1] = 2.0;   /* a pile row, not shown */
    g.widerstand[0][0] = 1.1;
    g.einwirkung[3][0] = 1.5;
    EXPECT_EQ(Refresh_BODEN_GAMMA_2010_R(area, X0, Y0, &g), 247);
    Klick();
    Neu();
    /* The anchor rows a caller hid come back with the restore. */
    EXPECT_EQ(Refresh_BODEN_GAMMA_2010_R(area, X0, Y0, &g), 247 + 21 + 63);
    // Hidden pile row 9 also returns to its standard.
    EXPECT_EQ(g.widerstand[9][1], GAM_GEO2_ST[1]);
    EXPECT_EQ(g.widerstand[0][0], 1.0);
    // The resistances restore leaves the actions as edited.
    EXPECT_EQ(g.einwirkung[3][0], 1.5);
    EXPECT_EQ(g.flags, 0x4 | 0x200);
    EXPECT_EQ(Link(), nullptr);
}

TEST_F(Seiten2010, EachPageHasItsOwnLink)
{
    BODEN_GAMMA_2010 g = G2010(0x4);
    g.einwirkung[3][0] = 2.0;
    g.widerstand[4][0] = 2.0;
    // The link of the E page is clicked, but the next drawing is of the R page.
    Refresh_BODEN_GAMMA_2010_E(area, X0, Y0, &g);
    Klick();
    Neu();
    Refresh_BODEN_GAMMA_2010_R(area, X0, Y0, &g);
    // Neither page restores: the R page does not act on the click meant for the E page, and the E
    // page is not drawn again.
    EXPECT_EQ(g.widerstand[4][0], 2.0);
    EXPECT_EQ(g.einwirkung[3][0], 2.0);
}

TEST_F(Seiten2010, ResetForgetsAPendingClick)
{
    BODEN_GAMMA_2010 g = G2010(0x4);
    g.einwirkung[3][0] = 2.0;
    Refresh_BODEN_GAMMA_2010_E(area, X0, Y0, &g);
    Klick();
    // The pending click is dropped before the next drawing, so nothing is restored.
    BODEN_Reset_State();
    Neu();
    Refresh_BODEN_GAMMA_2010_E(area, X0, Y0, &g);
    EXPECT_EQ(g.einwirkung[3][0], 2.0);
}

/* ==================== DIN 1054:2005 ==================== */

class Seiten2005 : public SeitenTest {};

struct Hoehe2005 {
    const char *name;
    int flags;
    int erwartetE;
    int erwartetR;
};
// Flags 0x200 and 0x400 change nothing without a group, so in the flags-alone case both pages keep
// the bare 74.
static const Hoehe2005 HOEHEN_2005[] = {
    {"no group", 0, 74, 74},
    {"all groups", 0x1 | 0x2 | 0x4 | 0x8, 459, 507},
    {"no piles, no anchors", 0x1 | 0x2 | 0x4 | 0x8 | 0x200 | 0x400, 459, 338},
    {"GZ 1B only", 0x2, 74 + 112, 334},
    {"GZ 1B without anchors", 0x2 | 0x400, 186, 268},
    {"piles and anchors flags alone", 0x200 | 0x400, 74, 74},
    {"GZ 1C and GZ 2", 0x4 | 0x8, 74 + 140, 74 + 173},
};

TEST_F(Seiten2005, HeightsFollowGroupFlags)
{
    for (const Hoehe2005 &f : HOEHEN_2005) {
        SCOPED_TRACE(f.name);
        BODEN_GAMMA_2005 g = G2005(f.flags);
        Neu();
        EXPECT_EQ(Refresh_BODEN_GAMMA_2005_E(area, X0, Y0, &g), f.erwartetE);
        Neu();
        EXPECT_EQ(Refresh_BODEN_GAMMA_2005_R(area, X0, Y0, &g), f.erwartetR);
    }
}

TEST_F(Seiten2005, RowsBindTheirFactors)
{
    BODEN_GAMMA_2005 g = G2005(0x1 | 0x2 | 0x4 | 0x8);
    Refresh_BODEN_GAMMA_2005_E(area, X0, Y0, &g);
    const int aY[GAM2005_NE] = {123, 144, 165, 186, 207, 256, 277, 298, 319, 368, 389};
    for (int i = 0; i < GAM2005_NE; i++)
        for (int j = 0; j < 3; j++) {
            SCOPED_TRACE(i * 10 + j);
            const SCVIEW_ELEMENT *f = Feld(&g.einwirkung[i][j]);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->y1, Y0 + aY[i]);
            // Three columns at the same 350 + 50 * j + 7 positions as on the 2010 page.
            EXPECT_EQ(f->x1, X0 + 350 + 50 * j + 7);
        }
    EXPECT_EQ(Feld(&g.gz2_g)->y1, Y0 + 389 + 49);
    EXPECT_EQ(Texte("G\x81nstige st\x84ndige Einwirkungen")[0]->y1, Y0 + 123);
    EXPECT_EQ(Texte("LF 3")[0]->x1, X0 + 460);
    // No design situation heads appear here; the columns carry LF heads instead.
    EXPECT_EQ(Texte("BS-E").size(), 0u);
    // 500 = 350 + 3 * 50, one column fewer than the 550 of the 2010 page.
    EXPECT_EQ(Typ(SCVIEW_LINE)[0]->x2, X0 + 500);

    Neu();
    Refresh_BODEN_GAMMA_2005_R(area, X0, Y0, &g);
    const int aR[GAM2005_NW] = {144, 165, 210, 231, 252, 313, 334, 404, 425, 465, 486, 507};
    for (int i = 0; i < GAM2005_NW; i++) {
        SCOPED_TRACE(i);
        // Column 2 of each resistance row is checked for its baseline.
        const SCVIEW_ELEMENT *f = Feld(&g.widerstand[i][2]);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->y1, Y0 + aR[i]);
    }
    EXPECT_EQ(Texte("aufgrund von Erfahrungswerten")[0]->y1, Y0 + 268);
    EXPECT_EQ(Texte("Verpressankerwiderst\x84nde")[0]->y1, Y0 + 292);
}

TEST_F(Seiten2005, FieldRedWhileTheLinkStaysGrey)
{
    BODEN_GAMMA_2005 g = G2005(0x2);
    // Only the third decimal differs, so the field turns red while the link stays grey.
    g.widerstand[0][0] = GAM1B_EP[0] + 0.001;
    Refresh_BODEN_GAMMA_2005_R(area, X0, Y0, &g);
    EXPECT_EQ(Feld(&g.widerstand[0][0])->colour, Rot());
    EXPECT_EQ(Feld(&g.widerstand[0][1])->colour, BLACK_CI);
    EXPECT_EQ(Link(), nullptr);
    // Here the link starts 130 right of the origin, against 160 on the 2010 actions page.
    EXPECT_EQ(Texte(">> Standardwerte wieder herstellen <<")[0]->x1, X0 + 130);
    EXPECT_EQ(Texte("(entspr. DIN 1054 (1.05) Tab.3)")[0]->colour, Grau());
}

TEST_F(Seiten2005, ActionsRestoreAlsoResetsHiddenGroups)
{
    BODEN_GAMMA_2005 g = G2005(0x1);
    const BODEN_GAMMA_2005 std = G2005(0x1);
    g.einwirkung[0][0] = 1.2;    /* GZ 1A, shown */
    g.einwirkung[9][2] = 1.4;    /* GZ 1C, hidden */
    g.gz2_q = 1.3;               /* GZ 2, hidden */
    // Resistances stay out of the actions restore.
    g.widerstand[7][0] = 2.0;
    Refresh_BODEN_GAMMA_2005_E(area, X0, Y0, &g);
    Klick();
    Neu();
    Refresh_BODEN_GAMMA_2005_E(area, X0, Y0, &g);
    EXPECT_EQ(memcmp(g.einwirkung, std.einwirkung, sizeof g.einwirkung), 0);
    EXPECT_EQ(g.gz2_q, GAM2_Q);
    EXPECT_EQ(g.widerstand[7][0], 2.0);
    EXPECT_EQ(g.flags, 0x1);
    EXPECT_EQ(Link(), nullptr);
}

TEST_F(Seiten2005, ResistancesRestoreKeepsTheActions)
{
    BODEN_GAMMA_2005 g = G2005(0x4 | 0x200);
    // The standards are taken with no group flags. The restored resistances must still match them
    // although the record carries 0x4 | 0x200, so their standards do not depend on the flags.
    const BODEN_GAMMA_2005 std = G2005(0);
    g.widerstand[2][1] = 3.0;    /* a pile row, not shown */
    g.widerstand[11][0] = 1.9;
    g.einwirkung[1][1] = 1.6;
    Refresh_BODEN_GAMMA_2005_R(area, X0, Y0, &g);
    Klick();
    Neu();
    Refresh_BODEN_GAMMA_2005_R(area, X0, Y0, &g);
    EXPECT_EQ(memcmp(g.widerstand, std.widerstand, sizeof g.widerstand), 0);
    // The actions keep their edit.
    EXPECT_EQ(g.einwirkung[1][1], 1.6);
    EXPECT_EQ(g.flags, 0x4 | 0x200);
}

/* ==================== DIN 1054:1976 ==================== */

class SeiteEta : public SeitenTest {};

TEST_F(SeiteEta, FixedHeightAndEveryFactorBound)
{
    BODEN_ETA e;
    Init_BODEN_ETA(&e);
    // 323 is checked with no flags at all, because this page has no group switches.
    EXPECT_EQ(Refresh_BODEN_ETA(area, X0, Y0, &e), 323);
    const int aY[BODEN_ETA_N] = {85, 106, 127, 155, 183, 232, 253, 274, 295};
    for (int i = 0; i < BODEN_ETA_N; i++)
        for (int j = 0; j < 3; j++) {
            SCOPED_TRACE(i * 10 + j);
            const SCVIEW_ELEMENT *f = Feld(&e.eta[i][j]);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->y1, Y0 + aY[i]);
            // The same column positions as the 2005 page, with three columns.
            EXPECT_EQ(f->x1, X0 + 350 + 50 * j + 7);
            EXPECT_EQ(f->colour, BLACK_CI);
        }
    /* Eta symbols on the five rows with an index, none on the piles. */
    auto eta = Texte("\xC1");
    // Five of the rows carry an eta symbol; the last of them sits on the row at 183, and the pile
    // rows from 232 on have none.
    ASSERT_EQ(eta.size(), 5u);
    EXPECT_EQ(eta[4]->y1, Y0 + 183);
    EXPECT_EQ(eta[0]->x1, X0 + 280);
    EXPECT_EQ(Texte("Pf\x84hle mit gr\x94\xE1" "erer Wechselbeanspruchung")[0]->y1, Y0 + 295);
    EXPECT_EQ(Texte("Globale Sicherheiten")[0]->x1, X0);
    // Neither a selectable area nor link text appears, so this page offers no restore.
    EXPECT_EQ(Typ(SCVIEW_SELAREA).size(), 0u);
    EXPECT_EQ(Texte(">> Standardwerte wieder herstellen <<").size(), 0u);
}

TEST_F(SeiteEta, RedOnExactInequality)
{
    BODEN_ETA e;
    Init_BODEN_ETA(&e);
    e.eta[1][0] = 1.254;   /* standard 1.25: the test still passes */
    // Standard_BODEN_ETA still reports 1 for 1.254 while the field is drawn red, so the marking
    // and that function compare differently.
    ASSERT_EQ(Standard_BODEN_ETA(&e), 1);
    Refresh_BODEN_ETA(area, X0, Y0, &e);
    EXPECT_EQ(Feld(&e.eta[1][0])->colour, Rot());
    EXPECT_EQ(Feld(&e.eta[1][1])->colour, BLACK_CI);
}
