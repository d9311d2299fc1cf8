/* tst_nad_ec2_seite.cpp -- the EN 1992 editor page, read back from the
** elements it records in its view area: where the sections stand for the
** section flags of a program, the choice rows in their variants, German and
** read-only blocks, and clicks on the scripted host. */
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "nad_ec2.h"
#include "nad_ec2_bilder.h"
#include "nad_ec2_teile.h"
#include "nad_filter.h"
#include "nad_oli_test.h"
#include "nad_seiten.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "scview_elemente.h"
#include "temp_ordner.h"

namespace {

const char TITEL_GRUNDNORM[] = "EN 1992-1-1 (Eurocode 2, Hochbau)";
const char TITEL_BRAND[] = "EN 1992-1-2 (Eurocode 2, Brandfall)";
const char TITEL_BRUECKE[] = "EN 1992-2 (Eurocode 2, Betonbr\x81" "cken)";

using Elemente = std::vector<const SCVIEW_ELEMENT *>;

// Each test fills a 400 by 300 scrollable view area from the fixture's own block p, then inspects
// the elements the area records. Row strings choose which sections appear.
class Ec2Seite : public NadOliTest {
protected:
    int area = -1;
    NAD_EC2_PARAMS p;

    void SetUp() override
    {
        NadOliTest::SetUp();
        // The area starts at the origin, so element coordinates read as page coordinates. Tests
        // that click rebuild the area at another origin.
        area = Add_Scrollable_View_Area(0, 0, 400, 300, 0, 1);
        ASSERT_GE(area, 0);
        // p is zeroed before the defaults, so any bytes Set_Default_NAD_EC2_Params leaves
        // unwritten are zero in every test.
        memset(&p, 0, sizeof p);
        Set_Default_NAD_EC2_Params(&p);
    }
    void TearDown() override
    {
        Destroy_Scrollable_View_Areas();
        // Some tests define property sheets. Each one is undefined here until none remains, so the
        // next test starts without one.
        while (ZAMSheetCount() > 0)
            Undefine_Prop_Sheet();
        NadOliTest::TearDown();
    }

    /* The program's EN 1992 row string has "1" exactly at the positions. */
    void Abschnitte(const std::set<int> &pos)
    {
        // Example: {0, 31} gives a string of NAD_EC2_TEILE characters with "1" in the first and
        // the thirty-second place and "0" everywhere else.
        std::string s(NAD_EC2_TEILE, '0');
        for (int k : pos)
            s[k] = '1';
        Programm("1 1 " + s);
    }
    void AlleAbschnitte() { Abschnitte(AllePositionen()); }
    static std::set<int> AllePositionen()
    {
        std::set<int> s;
        for (int k = 0; k < NAD_EC2_TEILE; k++)
            s.insert(k);
        return s;
    }

    Elemente Fuellen(int editierbar = 1)
    {
        // Each fill records the page anew from p and the current section flags. editierbar 0 asks
        // for the read-only page.
        Fill_NAD_EC2_Parameters_Area(area, &p, editierbar);
        return SvaElemente(area);
    }

    // Typ keeps the elements of one type in the order the page added them, which the helpers below
    // and the index checks rely on.
    static Elemente Typ(const Elemente &e, int type)
    {
        Elemente v;
        for (const SCVIEW_ELEMENT *x : e)
            if (x->type == type)
                v.push_back(x);
        return v;
    }
    /* The texts equal to t, in the order added. */
    static Elemente Texte(const Elemente &e, const std::string &t)
    {
        Elemente v;
        for (const SCVIEW_ELEMENT *x : Typ(e, SCVIEW_TEXT))
            if (t == x->text)
                v.push_back(x);
        return v;
    }
    static const SCVIEW_ELEMENT *Text(const Elemente &e, const std::string &t)
    {
        Elemente v = Texte(e, t);
        // Text returns the first match only, or null when the text is absent.
        return v.empty() ? nullptr : v[0];
    }
    /* The float fields bound to d. */
    static Elemente Felder(const Elemente &e, const double *d)
    {
        // A float field is identified by the member of p it edits, because number holds the bound
        // address. Two rows bound to the same member both match.
        Elemente v;
        for (const SCVIEW_ELEMENT *x : Typ(e, SCVIEW_FLOAT))
            if (x->number == d)
                v.push_back(x);
        return v;
    }
    /* The choice buttons bound to i. */
    static Elemente Knoepfe(const Elemente &e, const int *i)
    {
        // Buttons are matched by the int they write. aux holds the value each button writes, as in
        // ChoiceRowShowsConstantOrFunction.
        Elemente v;
        for (const SCVIEW_ELEMENT *x : Typ(e, SCVIEW_ABUT))
            if (x->value == i)
                v.push_back(x);
        return v;
    }
    /* The fold button with the title, or null. */
    static const SCVIEW_ELEMENT *Falter(const Elemente &e, const char *titel)
    {
        // Fold buttons are the SCVIEW_LBUT elements. Falter returns null when that part is not on
        // the page.
        for (const SCVIEW_ELEMENT *x : Typ(e, SCVIEW_LBUT))
            if (strcmp(x->text, titel) == 0)
                return x;
        return nullptr;
    }
    /* Clause numbers (chapter texts beginning with a digit) with their y, in
    ** the order added. */
    static std::vector<std::pair<std::string, int>> Klauseln(const Elemente &e)
    {
        // Clause numbers stand at x 10 and begin with a digit. Example: "6.3.2(4)" counts, while
        // row labels such as "(6)" begin with "(" and are left out.
        std::vector<std::pair<std::string, int>> v;
        for (const SCVIEW_ELEMENT *x : Typ(e, SCVIEW_TEXT))
            if (x->x1 == 10 && x->text[0] >= '0' && x->text[0] <= '9')
                v.emplace_back(x->text, x->y1);
        return v;
    }
    /* Opens the fire part as a click on its fold button would. */
    void BrandOeffnen()
    {
        // This fill only serves to find the fire fold button. Writing 1 through its value takes
        // effect at the caller's next fill.
        const SCVIEW_ELEMENT *f = Falter(Fuellen(), TITEL_BRAND);
        ASSERT_NE(f, nullptr);
        *f->value = 1;
    }
};

using Klauselliste = std::vector<std::pair<std::string, int>>;

/* ---- Sequence ---------------------------------------------------------- */

TEST_F(Ec2Seite, EverySectionInOrderAtItsPlace)
{
    // With every position set, both Hochbau and Betonbruecke are set, so all three parts appear.
    AlleAbschnitte();
    Elemente e = Fuellen();
    /* Each section starts where the previous one ended (from y 80); the
    ** fire part is folded (header only), the bridge part's header stands
    ** 30 below its end, its sections from 60 below the header. */
    const Klauselliste soll = {
        {"2.4.2.4", 80},   {"3.1.6", 231},    {"11.3.5", 338},   {"12.3.1", 433},  {"4.4.1.2", 528},
        {"4.4.1.3", 859},  {"5.2", 913},      {"5.5", 967},      {"5.8.3.1", 1171}, {"5.8.6", 1244},
        {"6.2.2", 1307},   {"6.3.2(4)", 1491}, {"11.6.1", 1564}, {"12.6.3", 1821}, {"6.2.3", 1874},
        {"11.6.2", 2089},  {"6.2.4", 2183},   {"6.2.5", 2275},   {"6.8.4", 2416},  {"6.8.7", 2471},
        {"7.3.4", 2537},   {"7.4.2", 2609},   {"8.2", 2728},     {"9.2.1.1", 2779}, {"9.2.1.2", 2852},
        {"9.2.1.4", 2905}, {"9.2.2", 2958},   {"9.5.2", 3053},   {"9.6.2", 3136},
        /* EN 1992-2, header at 3249 */
        {"2.4.2.4", 3309}, {"5.10.9", 3435},  {"3.1.6", 3525},   {"6.2.2", 3632},  {"6.2.3", 3743},
        {"6.8.7", 3958},   {"7.2", 4024},     {"9.5.2", 4178},
    };
    // Example: EN 1992-1-1 ends at 3219, where the folded fire header stands. The header adds only
    // 30, so the bridge header is at 3249 and its first clause is 60 lower, at 3309.
    EXPECT_EQ(Klauseln(e), soll);

    /* The three headers: band, then the fold button at x 26. */
    struct Kopf {
        const char *titel;
        // yb is the fold button's y; offen is the value the button holds, 1 for open and 0 for
        // folded.
        int yb;
        int offen;
    };
    for (const Kopf &k : {Kopf{TITEL_GRUNDNORM, 20, 1}, Kopf{TITEL_BRAND, 3219, 0}, Kopf{TITEL_BRUECKE, 3249, 1}}) {
        SCOPED_TRACE(k.titel);
        const SCVIEW_ELEMENT *b = Falter(e, k.titel);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->x1, 26);
        EXPECT_EQ(b->y1, k.yb);
        EXPECT_EQ(*b->value, k.offen);
        // Fold buttons are active, and their font is recorded as 0x1000.
        EXPECT_EQ(*b->activity, 1);
        EXPECT_EQ(b->font, 0x1000);
    }
    /* The torsion rows of lightweight concrete have no clause number: their
    ** title stands 5 above the section start (1748). */
    Elemente t = Texte(e, "bei Leichtbeton f\x81r Torsion");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->y1, 1748 + 6);

    /* Elements come in page order: no band drawn later covers a text (its
    ** baseline start) or a diagram; on a read-only page neither. */
    for (int editierbar : {1, 0}) {
        // The page order must hold for the editable page and for the read-only page alike.
        Elemente r = Fuellen(editierbar);
        for (size_t i = 0; i < r.size(); i++) {
            if (r[i]->type != SCVIEW_TEXT)
                continue;
            // A text fails when a later rectangle spans its x1 and, vertically, the point 2 above
            // its y1. Example: a text at y 1000 fails under a later band from 990 to 1010.
            for (size_t j = i + 1; j < r.size(); j++)
                if (r[j]->type == SCVIEW_RECTANGLE && r[j]->x1 <= r[i]->x1 && r[i]->x1 < r[j]->x2
                    && r[j]->y1 < r[i]->y1 - 2 && r[i]->y1 - 2 < r[j]->y2)
                    ADD_FAILURE() << "\"" << r[i]->text << "\" covered at " << r[i]->y1;
        }
    }
    e = Fuellen();
    Elemente bilder = Typ(e, SCVIEW_PICTURE);
    // There are sixteen diagrams with every section set and the fire part folded.
    EXPECT_EQ(bilder.size(), 16u);
    for (const SCVIEW_ELEMENT *b : bilder) {
        // Only elements added after the picture can cover it. Any later rectangle whose box
        // overlaps the picture's box fails.
        bool danach = false;
        for (const SCVIEW_ELEMENT *x : e) {
            if (x == b)
                danach = true;
            else if (danach && x->type == SCVIEW_RECTANGLE && x->x2 > b->x1 && x->x1 < b->x2 && x->y2 > b->y1
                     && x->y1 < b->y2)
                ADD_FAILURE() << b->text << " covered at " << b->y1;
        }
    }
}

TEST_F(Ec2Seite, FoldedPartsShowTheirHeaderOnly)
{
    AlleAbschnitte();
    BrandOeffnen();
    Elemente e = Fuellen();
    // The five fire clauses come directly after the 29 clauses of EN 1992-1-1, at indexes 29 to
    // 33.
    const Klauselliste brand = {{"3.2.3", 3279}, {"3.3.3", 3330}, {"6.1", 3403}, {"6.4.2.1", 3454}, {"6.4.2.2", 3505}};
    Klauselliste k = Klauseln(e);
    Klauselliste mitte(k.begin() + 29, k.begin() + 34);
    EXPECT_EQ(mitte, brand);
    // Opening the fire part moves the bridge header from 3249 to 3586.
    EXPECT_EQ(Falter(e, TITEL_BRUECKE)->y1, 3586);

    /* EN 1992-1-1 folded: the fire header 30 below its own. */
    *Falter(e, TITEL_GRUNDNORM)->value = 0;
    // After 0 is written through the fold value, EN 1992-1-1 shows only its header at 20. The fire
    // header follows at 50, and its first clause is 60 lower, at 110.
    e = Fuellen();
    EXPECT_EQ(Falter(e, TITEL_BRAND)->y1, 50);
    EXPECT_EQ(Klauseln(e).front(), (std::pair<std::string, int>{"3.2.3", 110}));
    // The first "Kapitel" caption belongs to the fire part, 30 below its header; the open bridge
    // part adds the second one.
    EXPECT_EQ(Text(e, "Kapitel")->y1, 80) << "only the open parts have column captions";
    EXPECT_EQ(Texte(e, "Kapitel").size(), 2u);
}

/* ---- EN 1992-1-1, chapters 2 to 5 --------------------------------------- */

TEST_F(Ec2Seite, SituationRowsOfThePartialFactors)
{
    struct Fall {
        const char *name;
        std::set<int> pos;
        // Example for one situation: the clause row is at 80, the factor row 47 below at 127, and
        // the serviceability row 25 below that at 152.
        int gzg;  /* y of the serviceability row */
    };
    const Fall faelle[] = {
        {"one situation", {0}, 80 + 47 + 25},
        {"four situations", {0, 1}, 80 + 47 + 3 * 18 + 25},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // The reset keeps the previous case's section flags from carrying over.
        NAD_Reset_State();
        Abschnitte(f.pos);
        Elemente e = Fuellen();
        // Position 1 adds three more situations. That gives four factor rows 18 apart from 127:
        // 127, 145, 163 and 181.
        int n = f.pos.count(1) ? 4 : 1;
        for (int i = 0; i < 4; i++) {
            Elemente c = Felder(e, &p.gamc[i]), s = Felder(e, &p.gams[i]);
            // Situations beyond those shown have no field at all.
            ASSERT_EQ((int)c.size(), i < n ? 1 : 0) << i;
            if (i < n) {
                EXPECT_EQ(c[0]->x1, 76);
                EXPECT_EQ(s[0]->x1, 136);
                EXPECT_EQ(c[0]->y1, 127 + 18 * i);
            }
        }
        const SCVIEW_ELEMENT *zwei = Text(e, "(2)");
        ASSERT_NE(zwei, nullptr);
        EXPECT_EQ(zwei->y1, f.gzg);
        EXPECT_EQ(Felder(e, &p.gamc_gzg)[0]->y1, f.gzg);
        EXPECT_EQ(Text(e, "Gebrauchstauglichkeit")->y1, f.gzg + 6);
        /* The situation explanations stand in the small font on their row. */
        EXPECT_EQ(Text(e, "st\x84ndig und vor\x81" "bergehend")->font, 0x1002);
        // The earthquake situation text appears only with four situations.
        EXPECT_EQ(Text(e, "Erdbeben") != nullptr, n == 4);
    }
}

TEST_F(Ec2Seite, StrengthRowsFollowTheirFlags)
{
    /* Hochbau with only Betonzugfestigkeit: the alpha ct row 23 below the
    ** clause row; without Hochbau no 3.1.6 in EN 1992-1-1. */
    Abschnitte({3, 30});
    // Position 3 with position 30 gives Betonzugfestigkeit, with Hochbau set by its own position.
    Elemente e = Fuellen();
    EXPECT_EQ(Klauseln(e), (Klauselliste{{"3.1.6", 80}}));
    // The alpha ct row stands 23 below the clause row at 80.
    EXPECT_EQ(Text(e, "(2)P")->y1, 103);
    EXPECT_EQ(Text(e, "(1)P"), nullptr);
    EXPECT_EQ(Felder(e, &p.alpha_ct)[0]->y1, 103);
    EXPECT_TRUE(Felder(e, &p.alpha_cc).empty());
    const SCVIEW_ELEMENT *index = Text(e, "   ct");
    ASSERT_NE(index, nullptr);
    // The subscript text stands 2 below its row, in the small font 0x1002.
    EXPECT_EQ(index->y1, 105);
    EXPECT_EQ(index->font, 0x1002);
    EXPECT_EQ(Text(e, "\xE0")->x1, 67);

    NAD_Reset_State();
    Abschnitte({2, 3, 30});
    e = Fuellen();
    // Betondruckfestigkeit adds (1)P at 103 and pushes (2)P 34 further down, to 137.
    EXPECT_EQ(Text(e, "(1)P")->y1, 103);
    EXPECT_EQ(Text(e, "(2)P")->y1, 137);
    EXPECT_EQ(Klauseln(Fuellen()).size(), 1u);

    NAD_Reset_State();
    // Without positions 30 and 31, Hochbau is forced, so 3.1.6 stays in EN 1992-1-1.
    Abschnitte({2, 3});  /* buildings forced: still shown */
    EXPECT_EQ(Klauseln(Fuellen()).size(), 1u);
    NAD_Reset_State();
    // Position 31 without 30 leaves Hochbau clear, so EN 1992-1-1 is open but empty and ends at
    // 80.
    Abschnitte({2, 3, 31});
    // Example: the bridge header is 30 below 80, at 110, and its sections start 60 lower, at 170.
    // Its 7.2 follows at 170 + 23 + 34 + 50 = 277.
    e = Fuellen();
    /* Only the bridges' 3.1.6, and their 7.2 with Betondruckfestigkeit. */
    EXPECT_EQ(Klauseln(e), (Klauselliste{{"3.1.6", 170}, {"7.2", 170 + 23 + 34 + 50}}));
}

TEST_F(Ec2Seite, CoverTableAndReadOnlyPage)
{
    // Position 6 alone shows the cover table of Mindestbetondeckung.
    Abschnitte({6});
    for (int editierbar : {1, 0}) {
        SCOPED_TRACE(editierbar);
        Elemente e = Fuellen(editierbar);
        // There are twelve exposure rows 18 apart from 128, the last one at 326.
        for (int i = 0; i < 12; i++) {
            const SCVIEW_ELEMENT *name = Text(e, p.expo_name[i]);
            ASSERT_NE(name, nullptr) << i;
            EXPECT_EQ(name->x1, 59);
            EXPECT_EQ(name->y1, 128 + 18 * i);
            EXPECT_EQ(name->font, 0);
            EXPECT_EQ(Felder(e, &p.minc[i])[0]->x1, 94);
            EXPECT_EQ(Felder(e, &p.dcdury[i])[0]->x1, 150);
        }
        EXPECT_EQ(Text(e, "(6)")->y1, 158);
        const SCVIEW_ELEMENT *s4 = Text(e, "f\x81r die Anforderungsklasse S4");
        const SCVIEW_ELEMENT *tab = Text(e, "(vgl. Tabelle 4.4N)");
        // Only the read-only page adds the S4 note, 16 below the row at 104, and the table hint,
        // 27 below it at x 206.
        if (editierbar) {
            EXPECT_EQ(s4, nullptr);
            EXPECT_EQ(tab, nullptr);
        } else {
            ASSERT_NE(s4, nullptr);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(s4->y1, 104 + 16);
            EXPECT_EQ(tab->y1, 104 + 27);
            EXPECT_EQ(tab->x1, 206);
        }
        // The next clause row is at 435 on both pages, so the read-only notes take no extra
        // height.
        EXPECT_EQ(Text(e, "(1)P")->y1, 80 + 355);
    }
}

TEST_F(Ec2Seite, ReadOnlyPageGreysEveryInputButFolds)
{
    AlleAbschnitte();
    BrandOeffnen();
    for (int editierbar : {1, 0}) {
        SCOPED_TRACE(editierbar);
        Elemente e = Fuellen(editierbar);
        int felder = 0, knoepfe = 0;
        for (const SCVIEW_ELEMENT *f : Typ(e, SCVIEW_FLOAT)) {
            felder++;
            // Each float field's activity equals editierbar.
            EXPECT_EQ(*f->activity, editierbar) << f->x1 << ", " << f->y1;
        }
        for (const SCVIEW_ELEMENT *b : Typ(e, SCVIEW_ABUT)) {
            knoepfe++;
            /* The torsion rows' buttons only show another row's choice. */
            bool folgt = b->y1 == 1491 + 23 || b->y1 == 1491 + 41 || b->y1 == 1748 + 23 || b->y1 == 1748 + 41;
            EXPECT_EQ(*b->activity, folgt ? 0 : editierbar) << b->x1 << ", " << b->y1;
        }
        // These lower bounds stop an almost empty page from passing the loops above.
        EXPECT_GT(felder, 120);
        EXPECT_GT(knoepfe, 40);
        // Fold buttons stay active on the read-only page, so parts can still be opened there;
        // exactly three exist.
        for (const SCVIEW_ELEMENT *l : Typ(e, SCVIEW_LBUT))
            EXPECT_EQ(*l->activity, 1);
        EXPECT_EQ(Typ(e, SCVIEW_LBUT).size(), 3u);
    }
}

/* ---- Choice rows -------------------------------------------------------- */

TEST_F(Ec2Seite, ChoiceRowShowsConstantOrFunction)
{
    // Position 8 alone shows 5.8.3.1.
    Abschnitte({8});  /* 5.8.3.1 alone: lambda lim at y 103 */
    p.opt_lambda_lim = 1;
    Elemente e = Fuellen();
    Elemente k = Knoepfe(e, &p.opt_lambda_lim);
    ASSERT_EQ(k.size(), 2u);
    // The two choice buttons stand 18 apart, and aux is the value each one writes into
    // opt_lambda_lim.
    EXPECT_EQ(k[0]->x1, 55);
    EXPECT_EQ(k[0]->y1, 103);
    EXPECT_EQ(k[0]->aux, 1);
    EXPECT_EQ(k[1]->y1, 121);
    EXPECT_EQ(k[1]->aux, 2);
    EXPECT_STREQ(k[0]->text, "    ");
    EXPECT_EQ(Text(e, "   \xC5")->x1, 55);
    EXPECT_EQ(Text(e, "lim")->x1, 75);
    EXPECT_EQ(Text(e, "lim")->y1, 105);
    Elemente f = Felder(e, &p.lambda_lim);
    // With the constant choice, the field sits on the first button's row and the function row
    // reads "(Funktion wird ignoriert)".
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0]->x1, 136);
    EXPECT_EQ(f[0]->y1, 103);
    EXPECT_EQ(Text(e, "   x")->y1, 121);
    EXPECT_EQ(Text(e, "(Funktion wird ignoriert)")->x1, 82);
    EXPECT_EQ(Text(e, "= Funktion von x"), nullptr);
    const SCVIEW_ELEMENT *bild = Typ(e, SCVIEW_PICTURE).at(0);
    EXPECT_STREQ(bild->text, "NAD/NAD_Func8.bmp");
    EXPECT_EQ(bild->x1, 206);
    // The diagram's rectangle runs from 206 to 382 across and from 93 to 108 down, with inclusive
    // edges.
    EXPECT_EQ(bild->y1, 80 + 13);
    EXPECT_EQ(bild->x2, 382);
    EXPECT_EQ(bild->y2, 80 + 28);

    // The function choice moves the field to the second row, behind "= Funktion von x".
    p.opt_lambda_lim = 2;
    e = Fuellen();
    EXPECT_EQ(Text(e, "= Funktion von x")->x1, 87);
    EXPECT_EQ(Text(e, "   mit x =")->y1, 121);
    f = Felder(e, &p.lambda_lim);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0]->y1, 121);
    EXPECT_EQ(Text(e, "(Funktion wird ignoriert)"), nullptr);
    EXPECT_EQ(Typ(e, SCVIEW_PICTURE).size(), 1u) << "the diagram whatever the choice";
}

TEST_F(Ec2Seite, ChoiceRowUnitsAndWordings)
{
    // Positions 10, 14 and 30 are set.
    Abschnitte({10, 14, 30});  /* 6.2.2 with vmin, 11.6.1, 6.2.3, 11.6.2 */
    p.opt_vmin = 2;
    p.opt_nu_l = 1;
    Elemente e = Fuellen();
    /* vmin as a function: factor at x 121 with "/gamma c" behind it. */
    Elemente f = Felder(e, &p.vmin);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0]->x1, 121);
    const int y = f[0]->y1;
    // vmin's function row is 18 below its constant row at 126, which gives 144.
    EXPECT_EQ(y, 80 + 46 + 18);
    // The divisor text is taken from the field's own row, because the same text can stand on other
    // rows.
    const SCVIEW_ELEMENT *gamma = nullptr;
    for (const SCVIEW_ELEMENT *t : Texte(e, "/\xC0"))
        if (t->y1 == y)
            gamma = t;
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->x1, 178);
    EXPECT_EQ(Text(e, "= Funkt. von x")->x1, 99);
    /* nu l as a constant: field at x 121 followed by eta 1. */
    f = Felder(e, &p.nu_l);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0]->x1, 121);
    // Likewise, the eta text is taken from nu_l's row, 50 to the right of the field.
    const SCVIEW_ELEMENT *eta = nullptr;
    for (const SCVIEW_ELEMENT *t : Texte(e, " \xC1"))
        if (t->y1 == f[0]->y1)
            eta = t;
    ASSERT_NE(eta, nullptr);
    EXPECT_EQ(eta->x1, 171);
}

TEST_F(Ec2Seite, ClickOnValueTwoChangesTheChoiceAndTheNextFill)
{
    // The scripted clicks need a property sheet, so the area is rebuilt inside it with its origin
    // at 100, 100.
    ASSERT_EQ(Define_Prop_Sheet(10, 10, 1000, 900, 1, 1, "", 10, 1), 1);
    Destroy_Scrollable_View_Areas();
    area = Add_Scrollable_View_Area(100, 100, 500, 400, 0, 1);
    ASSERT_GE(area, 0);
    Abschnitte({8});
    p.opt_lambda_lim = 1;
    Fuellen();
    Activate_Prop_Sheet();
    Refresh_Scrollable_View_Area(area);
    // The click aims 5 pixels left of and above the second button's recorded point (55, 121),
    // shifted by the area's origin.
    ZAMScriptClick(100 + 55 - 5, 100 + 121 - 5);
    // Check_Buttons reports 1 after the click, and the choice takes the clicked button's aux, 2.
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(area), 1);
    EXPECT_EQ(p.opt_lambda_lim, 2);
    Elemente e = Fuellen();
    EXPECT_NE(Text(e, "= Funktion von x"), nullptr);
    EXPECT_EQ(Felder(e, &p.lambda_lim)[0]->y1, 121);

    /* The same click on a read-only page changes nothing. */
    p.opt_lambda_lim = 1;
    // On the read-only fill the same click is not taken: Check_Buttons reports 0 and the choice
    // stays 1.
    Fuellen(0);
    Refresh_Scrollable_View_Area(area);
    ZAMScriptClick(100 + 55 - 5, 100 + 121 - 5);
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(area), 0);
    EXPECT_EQ(p.opt_lambda_lim, 1);
}

TEST_F(Ec2Seite, GermanBlockShowsItsOwnFunctions)
{
    Abschnitte({8, 13, 21, 24, 26, 30});
    p.nation = 1;
    struct Fall {
        const char *name;
        int *wahl;
        double *wert;
        // xBleibt tells whether constant mode keeps the x label on that row's function line.
        bool xBleibt;  /* constant mode keeps "   x    " */
    };
    const Fall faelle[] = {
        {"9.2.1.1", &p.opt_asmin_balken, &p.asmin_balken, false},
        {"9.2.2", &p.opt_rho_wmin, &p.rho_wmin, false},
        {"9.6.2", &p.opt_asvmin_wand, &p.asvmin_wand, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // All three rows start in constant mode, then only the case's own row switches to its
        // function.
        p.opt_asmin_balken = p.opt_rho_wmin = p.opt_asvmin_wand = 1;
        *f.wahl = 2;
        Elemente e = Fuellen();
        Elemente k = Knoepfe(e, f.wahl);
        ASSERT_EQ(k.size(), 2u);
        const int y = k[0]->y1;
        // In function mode the German block shows no field. Its "s. NA-DE" stands on the function
        // row, 18 below the buttons, at x 105.
        EXPECT_TRUE(Felder(e, f.wert).empty());
        Elemente na;
        for (const SCVIEW_ELEMENT *t : Texte(e, "s. NA-DE"))
            if (t->y1 == y + 18)
                na.push_back(t);
        ASSERT_EQ(na.size(), 1u);
        EXPECT_EQ(na[0]->x1, 105);
        // The constant row of that same block reads the shorter "(Fkt. wird ignoriert)".
        EXPECT_EQ(Texte(e, "(Fkt. wird ignoriert)").size(), 1u);
        EXPECT_EQ(Text(e, "(Fkt. wird ignoriert)")->y1, y);

        *f.wahl = 1;
        e = Fuellen();
        Elemente w = Felder(e, f.wert);
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0]->y1, y);
        // With all three rows in constant mode, each row prints the long note once.
        EXPECT_EQ(Texte(e, "(Funktion wird ignoriert)").size(), 3u);
        EXPECT_EQ(Texte(e, "   x    ").size(), 1u) << "only 9.6.2 keeps its x";
        EXPECT_EQ(Texte(e, "   x    ")[0]->y1 == y + 18, f.xBleibt);
    }

    /* lambda lim: no buttons and no field, "s. NA-DE" beside the symbol. */
    Elemente e = Fuellen();
    // With nation 1, the lambda lim row has neither buttons nor a field, and its reference stands
    // on the symbol's row at x 97.
    EXPECT_TRUE(Knoepfe(e, &p.opt_lambda_lim).empty());
    EXPECT_TRUE(Felder(e, &p.lambda_lim).empty());
    const SCVIEW_ELEMENT *lam = Text(e, "   \xC5");
    ASSERT_NE(lam, nullptr);
    bool da = false;
    for (const SCVIEW_ELEMENT *t : Texte(e, "s. NA-DE"))
        da |= t->x1 == 97 && t->y1 == lam->y1;
    EXPECT_TRUE(da);

    // Nation 0 brings the buttons back and drops every reference.
    p.nation = 0;
    e = Fuellen();
    EXPECT_TRUE(Texte(e, "s. NA-DE").empty());
    EXPECT_EQ(Knoepfe(e, &p.opt_lambda_lim).size(), 2u);
}

TEST_F(Ec2Seite, GermanBlockHasNoPlainConcreteFactor)
{
    // With position 13, 12.6.3 follows 6.2.2, which is 184 high with both choices set to constant.
    Abschnitte({10, 13});
    p.opt_vmin = p.opt_nu_vt = 1;
    for (int nation : {1, 0}) {
        SCOPED_TRACE(nation);
        p.nation = nation;
        Elemente e = Fuellen();
        /* 12.6.3 follows 6.2.2 (184): its k p row 23 below. */
        EXPECT_EQ(Text(e, "12.6.3")->y1, 80 + 184);
        Elemente na = Texte(e, "s. NA-DE"), f = Felder(e, &p.k_p);
        EXPECT_EQ(na.size(), nation ? 1u : 0u);
        EXPECT_EQ(f.size(), nation ? 0u : 1u);
        // Nation 1 shows the reference at x 87 and nation 0 the field at x 121, both 23 below the
        // row of 12.6.3.
        const SCVIEW_ELEMENT *x = nation ? na.at(0) : f.at(0);
        EXPECT_EQ(x->x1, nation ? 87 : 121);
        EXPECT_EQ(x->y1, 80 + 184 + 23);
    }
}

/* ---- EN 1992-1-1, chapters 6 to 9 --------------------------------------- */

TEST_F(Ec2Seite, ShearGroupOnlyWithShearDesign)
{
    // These are the clauses that depend on Querkraftbemessung.
    const std::set<std::string> gruppe = {"6.2.2", "6.3.2(4)", "11.6.1", "12.6.3", "6.2.3", "11.6.2", "6.2.4", "6.2.5"};
    std::set<int> pos = AllePositionen();
    // Position 31 goes too, so the bridge part's own 6.2.2 and 6.2.3 do not show up in the list.
    pos.erase(10);
    pos.erase(31);
    Abschnitte(pos);
    for (const auto &k : Klauseln(Fuellen()))
        EXPECT_EQ(gruppe.count(k.first), 0u) << k.first;
    // Without shear design, the joint factor fields are gone as well.
    EXPECT_TRUE(Felder(SvaElemente(area), &p.fuge_c[0]).empty());

    NAD_Reset_State();
    pos.insert(10);
    Abschnitte(pos);
    std::set<std::string> da;
    for (const auto &k : Klauseln(Fuellen()))
        da.insert(k.first);
    for (const std::string &g : gruppe)
        EXPECT_EQ(da.count(g), 1u) << g;

    /* Without Hochbau 6.2.2 keeps only its "(6)" rows and 6.2.3 goes. */
    NAD_Reset_State();
    // With positions 10 and 31, shear design is set for bridges only and Hochbau stays clear.
    Abschnitte({10, 31});
    p.opt_nu_vt = 1;
    Elemente e = Fuellen();
    Klauselliste k = Klauseln(e);
    ASSERT_GE(k.size(), 2u);
    EXPECT_EQ(k[0], (std::pair<std::string, int>{"6.2.2", 80}));
    // 6.2.2 keeps its (6) rows: the label at 103 and the nu v field at 126.
    EXPECT_EQ(Texte(e, "(6)")[0]->y1, 103);
    EXPECT_EQ(Felder(e, &p.nu_v)[0]->y1, 126);
    EXPECT_TRUE(Felder(e, &p.crdc).empty());
    // EN 1992-1-1 ends at 176, so the bridge header is at 206.
    EXPECT_EQ(Falter(e, TITEL_BRUECKE)->y1, 80 + 96 + 30);
}

TEST_F(Ec2Seite, BuildingOnlyRowsOfChaptersSixToNine)
{
    /* Without Hochbau EN 1992-1-1 drops 6.8.7 and 9.5.2; the bridge part
    ** (header 30 below, sections 60 below it) keeps its own. */
    struct Fall {
        const char *name;
        std::set<int> pos;
        Klauselliste soll;
    };
    // Example: the bridges move 6.8.7 from 135 to 225, by the header's 30 plus the 60 to the
    // sections. 9.5.2, whose clause stands 5 below its section start, moves from 85 to 175.
    const Fall faelle[] = {
        {"fatigue, buildings", {17}, {{"6.8.4", 80}, {"6.8.7", 135}}},
        {"fatigue, bridges", {17, 31}, {{"6.8.4", 80}, {"6.8.7", 80 + 55 + 90}}},
        {"columns, buildings", {25}, {{"9.5.2", 85}}},
        {"columns, bridges", {25, 31}, {{"9.5.2", 80 + 90 + 5}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from cleared flags.
        NAD_Reset_State();
        Abschnitte(f.pos);
        EXPECT_EQ(Klauseln(Fuellen()), f.soll);
    }
}

TEST_F(Ec2Seite, TorsionButtonsNeverChangeAnything)
{
    ASSERT_EQ(Define_Prop_Sheet(10, 10, 1000, 900, 1, 1, "", 10, 1), 1);
    Destroy_Scrollable_View_Areas();
    area = Add_Scrollable_View_Area(100, 100, 500, 700, 0, 1);
    // Positions 10, 11, 12 and 30 are set.
    Abschnitte({10, 11, 12, 30});
    p.opt_nu_vt = 1;
    p.opt_nu_l = 1;
    Elemente e = Fuellen();
    /* 6.2.2 (6) and 6.3.2(4) both bind opt_nu_vt; the second pair is inert. */
    Elemente vt = Knoepfe(e, &p.opt_nu_vt);
    // Four buttons bind opt_nu_vt: the active 6.2.2 pair first, then the inactive torsion pair.
    ASSERT_EQ(vt.size(), 4u);
    EXPECT_EQ(*vt[0]->activity, 1);
    EXPECT_EQ(*vt[2]->activity, 0);
    Elemente l = Knoepfe(e, &p.opt_nu_l);
    // Only the torsion pair binds opt_nu_l, and that pair is inactive.
    ASSERT_EQ(l.size(), 2u) << "11.6.2 is not shown: only the torsion pair";
    EXPECT_EQ(*l[0]->activity, 0);

    Activate_Prop_Sheet();
    Refresh_Scrollable_View_Area(area);
    // Clicks on the inert buttons report no change, and both values stay at 1.
    for (const SCVIEW_ELEMENT *b : {vt[3], l[1]}) {
        ZAMScriptClick(100 + b->x1 - 5, 100 + b->y1 - 5);
        EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(area), 0);
    }
    EXPECT_EQ(p.opt_nu_vt, 1);
    EXPECT_EQ(p.opt_nu_l, 1);
    /* The buttons show the shear choice: the torsion row's wording follows. */
    ZAMScriptClick(100 + vt[1]->x1 - 5, 100 + vt[1]->y1 - 5);
    // vt[1] is the active pair's second button, so this click sets 2.
    EXPECT_EQ(Check_Buttons_in_Scrollable_View_Area(area), 1);
    EXPECT_EQ(p.opt_nu_vt, 2);
    e = Fuellen();
    // After the refill, the nu t field follows onto the second torsion row, the row showing choice
    // 2.
    EXPECT_EQ(Felder(e, &p.nu_t)[0]->y1, Knoepfe(e, &p.opt_nu_vt)[3]->y1);
}

TEST_F(Ec2Seite, DeflectionTableAndItsReadOnlyHint)
{
    // Position 19 alone shows the deflection table.
    Abschnitte({19});
    for (int editierbar : {1, 0}) {
        SCOPED_TRACE(editierbar);
        Elemente e = Fuellen(editierbar);
        const char *namen[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragtr\x84ger"};
        for (int i = 0; i < 5; i++) {
            // The five system rows are 18 apart from 106.
            EXPECT_EQ(Text(e, namen[i])->y1, 104 + 18 * i + 2);
            EXPECT_EQ(Felder(e, &p.verf_K[i])[0]->x1, 141);
        }
        const SCVIEW_ELEMENT *t = Text(e, "(vgl. Tabelle 7.4N)");
        if (editierbar) {
            EXPECT_EQ(t, nullptr);
        } else {
            ASSERT_NE(t, nullptr);
            // The read-only hint stands at x 301, on the row of "statischen Systems" at 120.
            EXPECT_EQ(t->x1, 301);
            EXPECT_EQ(t->y1, 104 + 16);
            EXPECT_EQ(Text(e, "statischen Systems")->y1, 104 + 16);
        }
    }
}

TEST_F(Ec2Seite, TextsKeepTheirSpellings)
{
    AlleAbschnitte();
    Elemente e = Fuellen();
    // Each text must appear on the full page exactly as written here.
    for (const char *t : {"Querkraftbemesung, Bauteile ohne", "parellelen Einzelst\x84hlen od. Stahllagen",
                          "Faktor f\x81 Betondruckspannung", "Faktor f\x81 Spannstahlspannung",
                          "Mindestbewehrung f\x81r St\x81tzen [cm\xFD]", "Rauhigkeitsbeiwerte c, \xC6 und \xC7",
                          "der Knicksicherheit (Th.II.O. im Zust.2)", "Erl\x84uterung"})
        EXPECT_NE(Text(e, t), nullptr) << t;
}

/* ---- EN 1992-1-2 and EN 1992-2 ------------------------------------------ */

TEST_F(Ec2Seite, BridgeHeaderFollowsTheBuildingsWithoutFire)
{
    // Positions 0 and 31 are set.
    Abschnitte({0, 31});
    Elemente e = Fuellen();
    /* EN 1992-1-1 ends after 2.4.2.4 with one situation at 80 + 97. */
    EXPECT_EQ(Falter(e, TITEL_BRAND), nullptr);
    EXPECT_EQ(Falter(e, TITEL_BRUECKE)->y1, 177 + 30);
    bool band = false;
    // A header band spans x 4 to 382 and runs from 13 above to 6 below the header's y.
    for (const SCVIEW_ELEMENT *r : Typ(e, SCVIEW_RECTANGLE))
        band |= r->x1 == 4 && r->y1 == 207 - 13 && r->x2 == 382 && r->y2 == 207 + 6;
    EXPECT_TRUE(band);

    NAD_Reset_State();
    // Adding position 27 puts the folded fire header at 207 and the bridge header 30 below it, at
    // 237.
    Abschnitte({0, 27, 31});
    e = Fuellen();
    EXPECT_EQ(Falter(e, TITEL_BRAND)->y1, 207);
    EXPECT_EQ(*Falter(e, TITEL_BRAND)->value, 0) << "the fire part starts folded";
    EXPECT_EQ(Text(e, "3.2.3"), nullptr);
    EXPECT_EQ(Falter(e, TITEL_BRUECKE)->y1, 237);
}

TEST_F(Ec2Seite, GermanBlockKeepsTheFireFactorsAtOne)
{
    Abschnitte({27, 28, 29});
    BrandOeffnen();
    p.k_hfb = 0.8;
    p.km_hfb = 0.9;
    Elemente e = Fuellen();
    // With nation 0, both fields are active and keep their values.
    EXPECT_EQ(*Felder(e, &p.k_hfb)[0]->activity, 1);
    EXPECT_EQ(*Felder(e, &p.km_hfb)[0]->activity, 1);
    EXPECT_DOUBLE_EQ(p.k_hfb, 0.8) << "a block of another annex keeps its factors";

    // With nation 1, the fill greys both fields and writes 1.0 into both factors.
    p.nation = 1;
    e = Fuellen();
    Elemente k = Felder(e, &p.k_hfb), km = Felder(e, &p.km_hfb);
    ASSERT_EQ(k.size(), 1u);
    ASSERT_EQ(km.size(), 1u);
    EXPECT_EQ(*k[0]->activity, 0);
    EXPECT_EQ(*km[0]->activity, 0);
    /* EN 1992-1-1 is open without a section: it ends at 80. */
    EXPECT_EQ(k[0]->y1, 110 + 235 + 21);
    EXPECT_EQ(km[0]->y1, 110 + 235 + 51 + 21);
    EXPECT_DOUBLE_EQ(p.k_hfb, 1.0);
    EXPECT_DOUBLE_EQ(p.km_hfb, 1.0);

    /* Also without the fire part on the page. */
    NAD_Reset_State();
    Abschnitte({0});
    // The fill is read-only and the page has no fire part, yet both factors are expected at 1.0
    // afterwards.
    p.k_hfb = p.km_hfb = 0.5;
    Fuellen(0);
    EXPECT_DOUBLE_EQ(p.k_hfb, 1.0);
    EXPECT_DOUBLE_EQ(p.km_hfb, 1.0);
}

TEST_F(Ec2Seite, FireChoices)
{
    Abschnitte({27});
    BrandOeffnen();
    p.opt_lambda_c = 1;
    Elemente e = Fuellen();
    // yb is the fire header's y, 30 below the end of the empty EN 1992-1-1 at 80.
    const int yb = 80 + 30;
    Elemente stahl = Knoepfe(e, &p.stahl_klasse_brand);
    ASSERT_EQ(stahl.size(), 2u);
    // The steel class buttons write 0 and 1, and the first one is labelled "N".
    EXPECT_STREQ(stahl[0]->text, "N");
    EXPECT_EQ(stahl[0]->aux, 0);
    EXPECT_EQ(stahl[1]->x1, 182);
    EXPECT_EQ(stahl[1]->aux, 1);
    EXPECT_EQ(stahl[0]->y1, yb + 81);
    Elemente hfb = Knoepfe(e, &p.hfb_klasse);
    // There are three class buttons, and the last one writes 3.
    ASSERT_EQ(hfb.size(), 3u);
    EXPECT_EQ(hfb[2]->x1, 187);
    EXPECT_EQ(hfb[2]->aux, 3);
    // Choice 1 shows the fixed limit text at yb + 134 and no factor field.
    EXPECT_EQ(Text(e, "=  Grenzwert")->y1, yb + 134);
    EXPECT_TRUE(Felder(e, &p.lambda_c_fak).empty());
    p.opt_lambda_c = 2;
    e = Fuellen();
    // Choice 2 shows the factor field one row lower instead, at yb + 152.
    EXPECT_EQ(Felder(e, &p.lambda_c_fak)[0]->y1, yb + 134 + 18);
    EXPECT_EQ(Text(e, "=  Grenzwert"), nullptr);
}

TEST_F(Ec2Seite, BridgeSectionsFollowTheStrengthAndShearFlags)
{
    /* Only Betonzugfestigkeit: 3.1.6 with (102)P, no 7.2. */
    Abschnitte({3, 31});
    Elemente e = Fuellen();
    // The bridge sections start at 170.
    const int y0 = 80 + 30 + 60;  /* EN 1992-1-1 is open without a section */
    EXPECT_EQ(Klauseln(e), (Klauselliste{{"3.1.6", y0}}));
    EXPECT_EQ(Text(e, "(102)P")->y1, y0 + 23);
    EXPECT_EQ(Text(e, "(101)P"), nullptr);
    // The bridges' alpha ct field stands at 170 + 23 = 193.
    EXPECT_EQ(Felder(e, &p.alpha_ct_br)[0]->y1, y0 + 23);

    /* Betondruckfestigkeit brings 7.2 with its five factors 23 apart. */
    NAD_Reset_State();
    Abschnitte({2, 31});
    e = Fuellen();
    EXPECT_EQ(Klauseln(e), (Klauselliste{{"3.1.6", y0}, {"7.2", y0 + 57}}));
    // Example: spann_k[4] stands at 170 + 57 + 23 + 92 = 342.
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(Felder(e, &p.spann_k[i])[0]->y1, y0 + 57 + 23 + 23 * i);

    /* 6.2.3 whenever 6.2.2, Hochbau or not. */
    for (std::set<int> pos : {std::set<int>{10, 31}, std::set<int>{10, 30, 31}}) {
        // The same bridge clauses must appear with Hochbau and without it.
        NAD_Reset_State();
        Abschnitte(pos);
        e = Fuellen();
        // Bridge sections start 60 below the bridge header, so every clause from there on belongs
        // to the bridge part.
        int br = Falter(e, TITEL_BRUECKE)->y1 + 60;
        Klauselliste k = Klauseln(e);
        Klauselliste bruecke;
        for (const auto &c : k)
            if (c.second >= br)
                bruecke.push_back(c);
        // The bridges' 6.2.3 stands 111 below their 6.2.2.
        EXPECT_EQ(bruecke, (Klauselliste{{"6.2.2", br}, {"6.2.3", br + 111}}));
        EXPECT_EQ(Felder(e, &p.nu_1_br).size(), 1u);
    }
}

TEST_F(Ec2Seite, BridgePrestressRows)
{
    struct Fall {
        std::set<int> pos;
        int zeilen;
    };
    // Position 1 brings four situations and a second prestress row.
    for (const Fall &f : {Fall{{0, 2, 31}, 1}, Fall{{0, 1, 2, 31}, 2}}) {
        SCOPED_TRACE(f.zeilen);
        NAD_Reset_State();
        Abschnitte(f.pos);
        Elemente e = Fuellen();
        const int situationen = f.zeilen == 2 ? 4 : 1;
        /* EN 1992-1-1 shows its 2.4.2.4 only. */
        const int y0 = 80 + 47 + 18 * situationen + 7 + 25 + 30 + 60;
        EXPECT_EQ(Falter(e, TITEL_BRUECKE)->y1 + 60, y0);
        // With one situation, 5.10.9 stands at 267 + 47 + 18 + 7 = 339.
        const int ys = y0 + 47 + 18 * situationen + 7;  /* 5.10.9 */
        Klauselliste k = Klauseln(e);
        k.erase(k.begin());
        ASSERT_EQ(k.size(), 4u);
        EXPECT_EQ(k[1], (std::pair<std::string, int>{"5.10.9", ys}));
        EXPECT_EQ(Felder(e, &p.p_sup_sofort)[0]->y1, ys + 47);
        EXPECT_EQ(Felder(e, &p.p_sup_nachtr).size(), (size_t)(f.zeilen - 1));
        // With one prestress row, 3.1.6 stands at 339 + 47 + 18 + 7 = 411.
        EXPECT_EQ(k[2], (std::pair<std::string, int>{"3.1.6", ys + 47 + 18 * f.zeilen + 7}));
        EXPECT_EQ(Text(e, "sup")->x1, 105);
    }
}

TEST_F(Ec2Seite, NoAreaOrNoBlock)
{
    AlleAbschnitte();
    // Areas -1 and SCVIEW_NAREA are ignored without effect on the real area.
    Fill_NAD_EC2_Parameters_Area(-1, &p, 1);
    Fill_NAD_EC2_Parameters_Area(SCVIEW_NAREA, &p, 1);
    Fuellen();
    // A null block leaves the area with no elements, even after a full fill.
    Fill_NAD_EC2_Parameters_Area(area, nullptr, 1);
    EXPECT_TRUE(SvaElemente(area).empty());
}

/* ---- A caller's session ------------------------------------------------- */

TEST_F(Ec2Seite, SessionChangeScrollFoldAndFillAgain)
{
    /* The caller runs the sheet and fills the page again after every change
    ** the area reports, as the annex editor does. */
    const int AX1 = 30, AY1 = 40, AX2 = 460, AY2 = 600;
    // The sheet holds the area and the button added next at 36, 610. The loops below end on code
    // 3, which that button's press is expected to bring.
    ASSERT_EQ(Define_Prop_Sheet(20, 10, 470, 650, 1, 0, "EN 1992", 16, 1), 1);
    Add_Single_Button_to_PS(36, 610, 1, 3, 0, SYMBOLIC_BREAK_RASTER, 0);
    Destroy_Scrollable_View_Areas();
    area = Add_Scrollable_View_Area(AX1, AY1, AX2, AY2, 0, 1);
    Abschnitte({0, 1, 2, 6, 27, 31});
    Fuellen();
    Activate_Prop_Sheet();
    int hoch = 0, breit = 0;
    // This is the content height before folding, compared at the end.
    Inquire_Scrollable_View_Area_Contents_Size(area, &breit, &hoch);

    /* gamma c of the persistent situation: 127 below the area's top. */
    ZAMScriptClick(AX1 + 86, AY1 + 123);
    ZAMScriptMove(AX1 + 86, AY1 + 123);
    // The click at 123 hits the gamma c field recorded at 127, and the scripted text and Enter set
    // its value.
    ZAMScriptText("1.60");
    ZAMScriptKey(ZAM_KEY_ENTER);
    /* 25 presses on the slider's lower half: 10 pixels each. */
    for (int i = 0; i < 25; i++)
        ZAMScriptClick(AX2 - 8, AY2 - 20);
    // The break button is queued last.
    ZAMScriptClick(36 + 4, 610 + 4);
    int gefuellt = 0;
    // Edit_Prop_Sheet runs until code 3, for at most 50 rounds. Code 10 together with a reported
    // change leads to one refill.
    for (int runde = 0; runde < 50; runde++) {
        int code = Edit_Prop_Sheet();
        if (code == 3)
            break;
        if (code == 10 && Check_Buttons_in_Scrollable_View_Area(area)) {
            Fuellen();
            gefuellt++;
        }
    }
    EXPECT_DOUBLE_EQ(p.gamc[0], 1.6);
    // Exactly one event in the run carried code 10 together with a reported change.
    EXPECT_EQ(gefuellt, 1);
    int ox = 0, oy = 0;
    Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
    // 25 presses at 10 pixels each give a vertical offset of 250.
    EXPECT_EQ(oy, 250);
    Elemente e = SvaElemente(area);
    ASSERT_EQ(Felder(e, &p.gamc[0]).size(), 1u);

    /* Scrolled back, EN 1992-1-1 folded by its button: the filled page
    ** starts the fire header at 50 and the scroll range shrinks. */
    for (int i = 0; i < 25; i++)
        ZAMScriptClick(AX2 - 8, AY1 + 10);
    // The click hits the EN 1992-1-1 fold button at (26, 20), 5 pixels left of and above it.
    ZAMScriptClick(AX1 + 26 - 5, AY1 + 20 - 5);
    ZAMScriptClick(36 + 4, 610 + 4);
    for (int runde = 0; runde < 50; runde++) {
        int code = Edit_Prop_Sheet();
        if (code == 3)
            break;
        if (code == 10 && Check_Buttons_in_Scrollable_View_Area(area))
            Fuellen();
    }
    e = SvaElemente(area);
    EXPECT_EQ(*Falter(e, TITEL_GRUNDNORM)->value, 0);
    // After the refill, the fire header is at 50, and the gamc field is gone with the folded part.
    EXPECT_EQ(Falter(e, TITEL_BRAND)->y1, 50);
    EXPECT_TRUE(Felder(e, &p.gamc[0]).empty());
    int hoch2 = 0;
    Inquire_Scrollable_View_Area_Contents_Size(area, &breit, &hoch2);
    EXPECT_LT(hoch2, hoch);
    /* Every action was taken; the sheet ended on the break button's press. */
    ZAM_EREIGNIS ev;
    // One scripted event remains, the break button's release, so the sheet returned on the press.
    ASSERT_EQ(ZAMScriptPending(), 1);
    ZAMScriptPeek(&ev);
    EXPECT_EQ(ev.art, ZAM_EV_LOSLASSEN);
}

/* ---- Diagrams ------------------------------------------------------------ */

TEST_F(Ec2Seite, ShippedDiagramsFitTheirRectangles)
{
    TempOrdner neu;
    // The diagrams are written afresh into a temporary folder, and 0 means success.
    ASSERT_EQ(Nad_EC2_Bilder_Schreiben(neu.pfad().c_str()), 0);
    const std::string installation = VARO_SOURCE_DIR "/examples/DATA/NAD/";
    std::map<std::string, std::pair<int, int>> groesse;
    /* Width and height from the header of a picture file. */
    auto masse = [](const std::string &bmp) {
        // The lambda reads the width at byte 18 and the height at byte 22 of the BMP header,
        // taking the low 16 bits of each little-endian field. Files of 54 bytes or fewer are
        // rejected before it runs.
        auto le16 = [&](size_t at) { return (int)((unsigned char)bmp[at] | (unsigned char)bmp[at + 1] << 8); };
        return std::pair<int, int>{le16(18), le16(22)};
    };
    for (const NAD_EC2_BILD &b : NAD_EC2_BILD_LISTE) {
        SCOPED_TRACE(b.datei);
        std::string geliefert = DateiLesen(installation + b.datei);
        ASSERT_GT(geliefert.size(), 54u);
        std::string geschrieben = DateiLesen(neu.datei(b.datei));
        ASSERT_GT(geschrieben.size(), 54u);
        // Each generated file must match the size in pixels of its shipped counterpart.
        EXPECT_EQ(masse(geschrieben), masse(geliefert)) << "run nad_ec2_bilder";
        groesse[std::string("NAD/") + b.datei] = masse(geliefert);
    }

    /* Every diagram the page shows, in both shear variants, is shipped at
    ** the size of its rectangle (edges included). */
    std::set<std::string> gezeigt;
    // Both variants are filled, with Hochbau set and clear, each time with the fire part opened.
    for (int hochbau : {1, 0}) {
        NAD_Reset_State();
        std::set<int> pos = AllePositionen();
        if (!hochbau)
            pos.erase(30);
        Abschnitte(pos);
        BrandOeffnen();
        for (const SCVIEW_ELEMENT *b : Typ(Fuellen(), SCVIEW_PICTURE)) {
            SCOPED_TRACE(b->text);
            ASSERT_EQ(groesse.count(b->text), 1u);
            // Edges are inclusive: the Func8 rectangle from 206 to 382 by 93 to 108 needs a
            // picture of 177 by 16.
            EXPECT_EQ(groesse[b->text], (std::pair<int, int>{b->x2 - b->x1 + 1, b->y2 - b->y1 + 1}));
            // Every picture is recorded with the colour WHITE_CI.
            EXPECT_EQ(b->colour, WHITE_CI);
            gezeigt.insert(b->text);
        }
    }
    // Every shipped diagram must appear in at least one of the two variants.
    EXPECT_EQ(gezeigt.size(), groesse.size());
}

}  // namespace
