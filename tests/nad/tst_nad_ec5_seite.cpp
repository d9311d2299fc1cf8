/* tst_nad_ec5_seite.cpp -- the EN 1995 editor page: its sections per
** program, the chapter tables of German and other blocks, the sketches and
** the k cr button, read from the view area's recorded elements. */
#include <cstdio>
#include <string>
#include <vector>

#include "nad_ec5.h"
#include "nad_ec5_teile.h"
#include "nad_seite_test.h"
#include "nad_seiten.h"

namespace {

// Knopf and Koepfe compare button texts against these titles exactly, so a title here must match
// the page's text character for character.
const char MATERIAL[] = "Materialsicherheitsbeiwerte";
const char RISS[] = "Tragf\x84higkeit: Rissfaktor";
const char KIPPEN[] = "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit";
const char GRUNDNORM[] = "EN 1995-1-1 (Eurocode 5, Grundnorm)";

// Each test sets a program, calls Fuellen, and then reads the elements recorded in the view area
// by type. After a click or a change to p, Fuellen must be called again so the recorded elements
// show the new state.
class Ec5SeiteTest : public NadSeiteTest {
protected:
    void SetUp() override
    {
        NadSeiteTest::SetUp();
        // The defaults are applied after the base SetUp, so p starts each test from the same block
        // before a test changes nation or kcr_mode.
        Set_Default_NAD_EC5_Params(&p);
    }

    // Returns the first label button whose text equals titel. Buttons without text are skipped.
    // nullptr means there is no such button, which the tests use to assert that a section or table
    // is absent.
    const SCVIEW_ELEMENT *Knopf(const char *titel) const
    {
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_LBUT))
            if (e->text && std::string(e->text) == titel)
                return e;
        return nullptr;
    }

    /* Titles and y of the section headers, in order. */
    std::vector<std::pair<std::string, int>> Koepfe() const
    {
        std::vector<std::pair<std::string, int>> k;
        // Section headers are told apart from other label buttons only by their left edge at x 26.
        // Buttons such as NA.1, which lie at x 62, are not counted.
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_LBUT))
            if (e->x1 == 26)
                k.push_back({e->text, e->y1});
        return k;
    }

    /* The sketch numbers of the draw areas, in order. */
    std::vector<int> Skizzen() const
    {
        std::vector<int> n;
        // Every draw area must use Draw_Skizze, and its user pointer must point at an int holding
        // the sketch number. The vector keeps the recording order.
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_DRAWFUNC)) {
            EXPECT_EQ(e->draw, Draw_Skizze);
            n.push_back(*(const int *)e->user);
        }
        return n;
    }

    // With editable 0 the page is filled read-only. The crack-factor test shows that this turns
    // off both the fields and the choice button.
    void Fuellen(int editable = 1) { Fill_NAD_EC5_Parameters_Area(area, &p, editable); }

    // Fields are found by the address of a member (Feld(&p.x)), so every value checked must be a
    // member of this p.
    NAD_EC5_PARAMS p;
};

using Koepfe_t = std::vector<std::pair<std::string, int>>;

TEST_F(Ec5SeiteTest, BarProgramsSections)
{
    ProgrammOhneZeilen(220);
    Fuellen();
    ASSERT_NE(Text("Parameter f\x81r alle zeze-Stabwerksprogramme"), nullptr);
    EXPECT_EQ(Text("Parameter f\x81r alle zeze-Stabwerksprogramme")->font, 0x1004);
    EXPECT_EQ(Koepfe(), (Koepfe_t{{MATERIAL, 45},
                                  {"Modifikationsbeiwerte", 308},
                                  {"Verformungsbeiwerte", 618},
                                  {"Verformungsgrenzwerte", 738},
                                  {RISS, 903},
                                  {"Gebrauchstauglichkeit: 3. Teilnachweis", 1088},
                                  {KIPPEN, 1248}}));
    // The recording order is not ascending, so this list also fixes which sketch comes first on
    // the page.
    EXPECT_EQ(Skizzen(), (std::vector<int>{5, 8, 1, 2, 3, 4, 6, 7}));
    /* A few fields where their sketches have their cells. */
    EXPECT_EQ(Feld(&p.gamma_m_brand)->y1, 45 + 183);
    // Positions are written relative to a section header. For example, kmod[4][2] lies 86 + 72 =
    // 158 px below the header at 308, so at y 466.
    EXPECT_EQ(Feld(&p.kmod[4][2])->x1, 94 + 108);
    EXPECT_EQ(Feld(&p.kmod[4][2])->y1, 308 + 86 + 72);
    EXPECT_EQ(Feld(&p.w_grenz[2][1])->y1, 738 + 132);
    EXPECT_EQ(Feld(&p.kipp_faktor)->y1, 1248 + 45);

    // Program 242 inserts a 140 px torsion section at 1088. This moves the last two headers from
    // 1088 to 1228 and from 1248 to 1388.
    ProgrammOhneZeilen(242);
    Fuellen();
    Koepfe_t k = Koepfe();
    ASSERT_EQ(k.size(), 8u);
    EXPECT_EQ(k[5], (std::pair<std::string, int>{"Tragf\x84higkeit: Nachweis der Torsionsspannungen", 1088}));
    EXPECT_EQ(k[6].second, 1228);
    EXPECT_EQ(k[7].second, 1388);
    EXPECT_EQ(Feld(&p.kshape_max)->x1, 290);
    // Bar programs get no chapter table at all.
    EXPECT_EQ(Knopf(GRUNDNORM), nullptr) << "no chapter table";
}

TEST_F(Ec5SeiteTest, WithoutBarProgramsStartsAt20)
{
    Programm("0 0 0 0 0 011111111");
    Fuellen();
    EXPECT_EQ(Text("Parameter f\x81r alle zeze-Stabwerksprogramme"), nullptr);
    Koepfe_t k = Koepfe();
    ASSERT_FALSE(k.empty());
    // Without the bar-program header text, the first section starts at y 20 instead of 45.
    EXPECT_EQ(k[0], (std::pair<std::string, int>{MATERIAL, 20}));
    EXPECT_EQ(Knopf(KIPPEN), nullptr);
    EXPECT_EQ(Feld(&p.kipp_faktor), nullptr);
    /* The chapter table follows the last section (net deflection at
    ** 20 + 263 + 310 + 120 + 165 + 185 + 140 = 1203, ending at 1363). */
    ASSERT_NE(Knopf(GRUNDNORM), nullptr);
    // The chapter-table button sits 15 px below the end of the last section: 1203 + 160 = 1363,
    // plus 15 gives 1378.
    EXPECT_EQ(Knopf(GRUNDNORM)->y1, 1363 + 15);

    /* A folded section ends 25 px lower. */
    EXPECT_EQ(Klick(Knopf(MATERIAL)), 1);
    Fuellen();
    // The folded material section keeps only its 25 px header, so the second header moves up from
    // 20 + 263 = 283 to 45.
    EXPECT_EQ(Koepfe()[1].second, 45);
    // With the section folded, the only gamma_m_vollholz field left is the one in the chapter
    // table, 144 px below the table's top (its button y minus 15).
    EXPECT_EQ(Feld(&p.gamma_m_vollholz)->y1, Knopf(GRUNDNORM)->y1 - 15 + 144) << "only in the chapter table";
}

TEST_F(Ec5SeiteTest, ChapterTableOfOtherAnnexes)
{
    Programm("0 0 0 0 0 000000010");
    Fuellen();
    /* The table stands where the first button would: y 20, header at 35. */
    EXPECT_EQ(Koepfe(), (Koepfe_t{{GRUNDNORM, 35}}));
    // The first rectangle frames the table's header line, from x 4 to 382 and from y 22 to 41.
    const SCVIEW_ELEMENT *r = Typ(SCVIEW_RECTANGLE)[0];
    EXPECT_EQ((std::vector<int>{r->x1, r->y1, r->x2, r->y2}), (std::vector<int>{4, 22, 382, 41}));
    // 164 = 20 + 144, the same offset inside the table as in the folded case.
    EXPECT_EQ(Feld(&p.gamma_m_vollholz)->y1, 164);
    EXPECT_EQ(Feld(&p.gamma_m_nagelpl)->y1, 20 + 306);
    EXPECT_EQ(Feld(&p.gamma_m_ausserg)->y1, 20 + 324);
    // Outside a German block the k cr values appear as fields. The German-block test shows them
    // replaced by a button.
    ASSERT_NE(Feld(&p.kcr_vh_bsh), nullptr);
    EXPECT_EQ(Feld(&p.kcr_vh_bsh)->x1, 136);
    EXPECT_EQ(Feld(&p.kcr_vh_bsh)->y1, 20 + 365);
    EXPECT_EQ(Feld(&p.kcr_andere)->y1, 20 + 383);
    EXPECT_NE(Text("Voll- und Brettschichtholz"), nullptr);
    EXPECT_EQ(Text("Stahl in Verbindungen"), nullptr);
    std::vector<const SCVIEW_ELEMENT *> b = Typ(SCVIEW_LBUT);
    // b[0] is the table's fold header, so the NA.1 button is b[1].
    ASSERT_EQ(b.size(), 2u) << "fold button and NA.1";
    EXPECT_EQ(b[1]->value, &p.tab_na1);
    EXPECT_EQ(b[1]->y1, 20 + 98);
    EXPECT_EQ(Text("Tabelle NA.1 anwenden")->font, 0x1002);
}

TEST_F(Ec5SeiteTest, ChapterTableOfAGermanBlock)
{
    Programm("0 0 0 0 0 000000010");
    // nation 1 makes the block German; kcr_mode 2 is the mode that sets the k cr button.
    p.nation = 1;
    p.kcr_mode = 2;
    Fuellen();
    EXPECT_EQ(Feld(&p.kcr_vh_bsh), nullptr);
    // The German block adds the steel and gypsum rows 18 px apart, where the other annexes have
    // the k cr fields.
    EXPECT_EQ(Feld(&p.gamma_m_stahl)->y1, 20 + 342);
    EXPECT_EQ(Feld(&p.gamma_m_gips)->y1, 20 + 360);
    EXPECT_NE(Text("NA.8.6 (NA.7) anwenden"), nullptr);
    // Entries are paired with offsets index by index. The nullptr entry, at offset 529, is the k
    // cr button; its value is not a member of p, so it is not compared.
    int *felder[] = {&p.tab_na1, &p.tab_na4, &p.tab_na15, &p.na11, nullptr, &p.gewindestangen,
                     &p.bdk_na,  &p.vm_na,   &p.na20,     &p.na21, &p.na816, &p.na7};
    const int offsets[] = {98, 401, 442, 483, 529, 570, 611, 652, 693, 716, 739, 762};
    std::vector<const SCVIEW_ELEMENT *> b = Typ(SCVIEW_LBUT);
    ASSERT_EQ(b.size(), 13u);
    for (int i = 0; i < 12; i++) {
        SCOPED_TRACE(offsets[i]);
        // b[0] is the fold header, so the twelve table buttons are b[1] to b[12], all at x 62.
        EXPECT_EQ(b[i + 1]->y1, 20 + offsets[i]);
        EXPECT_EQ(b[i + 1]->x1, 62);
        if (felder[i] != nullptr) {
            EXPECT_EQ(b[i + 1]->value, felder[i]);
        }
    }
    /* The k cr button shows the German rule and carries its check function. */
    const SCVIEW_ELEMENT *kcr = b[5];
    EXPECT_EQ(kcr->police, Kcr_Police);
    EXPECT_EQ(*kcr->value, 1);
    p.kcr_mode = 1;
    Fuellen();
    EXPECT_EQ(*Typ(SCVIEW_LBUT)[5]->value, 0);
}

TEST_F(Ec5SeiteTest, KcrButtonSetsTheMode)
{
    Programm("0 0 0 0 0 000000010");
    p.nation = 1;
    p.kcr_mode = 2;
    Fuellen();
    // Fuellen records p as the active block, which is the one Kcr_Police writes to.
    EXPECT_EQ(ACTIV_EC5_PARAMS, &p);
    // Each click switches kcr_mode between 1 and 2. The page is refilled between the clicks so
    // that the button reads the new mode.
    EXPECT_EQ(Klick(Typ(SCVIEW_LBUT)[5]), 1);
    EXPECT_EQ(p.kcr_mode, 1);
    Fuellen();
    EXPECT_EQ(Klick(Typ(SCVIEW_LBUT)[5]), 1);
    EXPECT_EQ(p.kcr_mode, 2);

    // As checked here, argument 0 yields and sets mode 1, and argument 5 yields and sets mode 2.
    EXPECT_EQ(Kcr_Police(0), 1);
    EXPECT_EQ(p.kcr_mode, 1);
    EXPECT_EQ(Kcr_Police(5), 2);
    EXPECT_EQ(p.kcr_mode, 2);
    NAD_EC5_Seite_Reset_State();
    EXPECT_EQ(ACTIV_EC5_PARAMS, nullptr);
    // After the reset there is no active block, so Kcr_Police only returns the mode and p keeps 2.
    EXPECT_EQ(Kcr_Police(0), 1) << "without a block only the result";
    EXPECT_EQ(p.kcr_mode, 2);
}

TEST_F(Ec5SeiteTest, CrackFactorFieldsFollowModeAndEditing)
{
    Programm("0 0 0 0 0 000001");
    struct Fall {
        int editable, mode, aktiv;
    };
    // Cases: editable with mode 1 makes the fields active; mode 2 turns them off even when
    // editable; a read-only page turns them off in any mode.
    for (const Fall &f : {Fall{1, 1, 1}, Fall{1, 2, 0}, Fall{0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(f.editable) + " " + std::to_string(f.mode));
        p.kcr_mode = f.mode;
        Fuellen(f.editable);
        EXPECT_EQ(Koepfe(), (Koepfe_t{{RISS, 20}}));
        EXPECT_EQ(Skizzen(), (std::vector<int>{6}));
        for (double *w : {&p.kcr_vh_bsh, &p.kcr_andere}) {
            ASSERT_NE(Feld(w), nullptr);
            EXPECT_EQ(Feld(w)->x1, 187);
            EXPECT_EQ(*Feld(w)->activity, f.aktiv);
        }
        std::vector<const SCVIEW_ELEMENT *> a = Typ(SCVIEW_ABUT);
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0]->y1, 20 + 73);
        EXPECT_EQ(a[1]->aux, 2);
        // The second choice button follows only editable, not the mode.
        EXPECT_EQ(*a[1]->activity, f.editable);
    }
}

TEST_F(Ec5SeiteTest, DrawSkizzeDrawsOnlyItsNineBands)
{
    FILE *log = tmpfile();
    ASSERT_NE(log, nullptr);
    ZAMSetPxLog(log);
    // Numbers 0, 10 and -1, and the null pointer below, must draw nothing; only sketch 6 draws.
    for (int n : {0, 10, -1}) {
        Draw_Skizze(10, 20, 400, 300, &n);
    }
    Draw_Skizze(10, 20, 400, 300, nullptr);
    int n = 6;
    Draw_Skizze(10, 20, 400, 300, &n);
    ZAMSetPxLog(nullptr);
    std::string s = NadTest::inhalt(log);
    fclose(log);
    // find equals rfind only when the call occurs once or not at all. The next check rules out
    // "not at all".
    EXPECT_EQ(s.find("pxDrawPartialTransparentDIB"), s.rfind("pxDrawPartialTransparentDIB")) << "one band drawn";
    // Sketch 6 copies the source rows 540 to 697 (157 rows, matching HOEHE[5]) to the target 10,
    // 20 to 386, 177, a 376 × 157 area.
    EXPECT_NE(s.find("pxDrawPartialTransparentDIB NAD\\EC5PelmoNads.bmp 0 540 376 697 10 20 386 177"),
              std::string::npos)
        << s;
}

/* The shipped sketch picture under the page: every field that lies over a
** sketch has an empty framed cell beneath it, and every choice button's mark
** a free place. */
TEST_F(Ec5SeiteTest, SketchesHaveCellsWhereTheFieldsLie)
{
    // Band height in pixels for sketch n at HOEHE[n - 1]. It bounds which elements count as lying
    // over a sketch.
    static const int HOEHE[9] = {130, 95, 60, 105, 123, 157, 129, 112, 109};
    ZAMSetBitmapFolder(VARO_SOURCE_DIR "/examples/DATA");
    Set_CurOb_Application_Number(0); /* every section */
    Fuellen();
    // The screen is cleared to this colour before each sketch, so pixels the sketch leaves
    // transparent keep it.
    const int GRUND = Nearest_RGB_Color(255, 0, 255);
    const int X0 = 10, Y0 = 10;
    int nZellen = 0, nKnoepfe = 0;
    for (const SCVIEW_ELEMENT *d : Typ(SCVIEW_DRAWFUNC)) {
        int n = *(const int *)d->user;
        SCOPED_TRACE("sketch " + std::to_string(n));
        pxFgc(GRUND);
        pxRect(0, 0, 500, 300);
        d->draw(X0, Y0, X0 + d->x2 - d->x1, Y0 + d->y2 - d->y1, d->user);
        // Bottom of the drawn band in page coordinates.
        const int unten = d->y1 + HOEHE[n - 1];
        EXPECT_NE(ZAMScreenPixel(X0 + 100, Y0 + 60), -1);
        for (const SCVIEW_ELEMENT *e : Elemente()) {
            /* A field's box reaches 14 px above its baseline, a mark 10. */
            int oben = e->type == SCVIEW_FLOAT ? 14 : 10;
            // An element counts only if its left edge lies inside the area and its box, from oben
            // above the baseline to 6 px below, fits between the area's top and the band's bottom.
            if (e->x1 < d->x1 || e->x1 > d->x2 || e->y1 - oben < d->y1 || e->y1 + 6 > unten)
                continue;
            // Converts page coordinates to screen coordinates, with the area's top left corner at
            // (X0, Y0).
            int x = X0 + e->x1 - d->x1, y = Y0 + e->y1 - d->y1;
            if (e->type == SCVIEW_FLOAT) {
                SCOPED_TRACE("field at " + std::to_string(e->x1) + ", " + std::to_string(e->y1));
                // Checks white inside the cell, and grey at 8 px left of x and at 8 * aux + 7 px
                // right of x, on the row 4 px above the baseline.
                EXPECT_EQ(ZAMScreenPixel(x + 4 * e->aux, y - 4), 0xFFFFFF) << "white cell";
                EXPECT_EQ(ZAMScreenPixel(x - 8, y - 4), 0x808080) << "its frame";
                EXPECT_EQ(ZAMScreenPixel(x + 8 * e->aux + 7, y - 4), 0x808080);
                nZellen++;
            } else if (e->type == SCVIEW_ABUT || e->type == SCVIEW_LBUT) {
                SCOPED_TRACE("button at " + std::to_string(e->x1) + ", " + std::to_string(e->y1));
                // The 12 × 12 square left of the button's position must match the pixel at screen
                // (490, 290). ASSERT stops at the first pixel that differs.
                for (int yy = y - 10; yy <= y + 1; yy++)
                    for (int xx = x - 20; xx <= x - 9; xx++)
                        ASSERT_EQ(ZAMScreenPixel(xx, yy), ZAMScreenPixel(X0 + 500 - 20, Y0 + 280)) << xx << " " << yy;
                nKnoepfe++;
            }
        }
    }
    /* gamma M: 4, k mod 15, k def 3, limits 6, k cr 2, k shape 2, k ipp 0. */
    EXPECT_EQ(nZellen, 32);
    EXPECT_EQ(nKnoepfe, 5) << "NA.1 (b), two k cr rules, two net deflections";
}

} // namespace
