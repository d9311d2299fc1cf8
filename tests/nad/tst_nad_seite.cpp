/* tst_nad_seite.cpp -- the frame of the annex editor pages (row drawer,
** part header, column heading) and the EN 1996 page and report, read from
** the view area's recorded elements and from the print list as code page
** 850 bytes. */
#include <string>
#include <vector>

#include "nad_aktiv.h"
#include "nad_bericht.h"
#include "nad_norm.h"
#include "nad_seite.h"
#include "nad_seite_test.h"
#include "nad_seiten.h"

namespace {

// Colours are mapped through Nearest_RGB_Color, just as the page maps them, so the expected
// indices match on the same palette.
int SpecBg() { return Nearest_RGB_Color(234, 255, 251); }
int DarkBg() { return Nearest_RGB_Color(205, 254, 244); }
int Grau() { return Nearest_RGB_Color(130, 130, 130); }

/* One recorded rectangle as its corners and colour. */
std::vector<int> Ecken(const SCVIEW_ELEMENT *e) { return {e->x1, e->y1, e->x2, e->y2, e->colour}; }

/* ---- Frame --------------------------------------------------------------- */

using FrameTest = NadSeiteTest;

// Each row is drawn at y 100: the bands span columns 4..56 and 200..382 from oben to unten, and
// the result is the next y. For example, EN 1992 at height 23 gives bands 95..123 (y-5 to y+23)
// and returns 123. EN 1995 at height 1 uses height 2, giving 90..102 and returning 102. A negative
// or zero height draws no bands and returns 100 + height.
TEST_F(FrameTest, RowDrawerVariants)
{
    struct Fall {
        const char *name;
        const NAD_ZEILENART *art;
        int height;
        bool small;
        // For EN 1993-1-1 the small font starts the bands at y-8 (92) rather than y-10 (90).
        int oben, unten; /* band rows; oben -1: no bands */
        int ergebnis;
    };
    const Fall faelle[] = {
        {"EN 1992/1996", &NAD_ZEILE_EC2, 23, false, 95, 123, 123},
        {"EN 1992/1996 small", &NAD_ZEILE_EC2, 18, true, 95, 118, 118},
        {"EN 1992/1996 height 1", &NAD_ZEILE_EC2, 1, false, 95, 101, 101},
        {"EN 1992/1996 height 0", &NAD_ZEILE_EC2, 0, false, -1, 0, 100},
        {"EN 1995", &NAD_ZEILE_EC5, 18, false, 90, 118, 118},
        {"EN 1995 height 1 counts as 2", &NAD_ZEILE_EC5, 1, false, 90, 102, 102},
        {"EN 1995 negative height", &NAD_ZEILE_EC5, -3, false, -1, 0, 97},
        {"EN 1993-1-1 normal", &NAD_ZEILE_EC3_1, 18, false, 90, 118, 118},
        {"EN 1993-1-1 small from y-8", &NAD_ZEILE_EC3_1, 18, true, 92, 118, 118},
        {"EN 1993-1-1 height 1", &NAD_ZEILE_EC3_1, 1, true, 92, 102, 102},
        {"EN 1993-1-8", &NAD_ZEILE_EC3_8, 6, true, 90, 106, 106},
        {"EN 1993-1-8 height 0", &NAD_ZEILE_EC3_8, 0, false, -1, 0, 100},
    };
    // One NAD_SEITE serves every case; NadSeite_Beginn clears the area first, so Typ and Elemente
    // see only this case's row.
    NAD_SEITE s = NAD_SEITE_START;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        NadSeite_Beginn(&s, area, 1);
        int font = f.small ? s.small : s.normal;
        EXPECT_EQ(NadSeite_Zeile(&s, f.art, area, 100, f.height, "3.1.6", "x", "Text", font), f.ergebnis);
        std::vector<const SCVIEW_ELEMENT *> r = Typ(SCVIEW_RECTANGLE);
        if (f.oben < 0) {
            EXPECT_TRUE(r.empty());
        } else {
            ASSERT_EQ(r.size(), 2u);
            EXPECT_EQ(Ecken(r[0]), (std::vector<int>{4, f.oben, 56, f.unten, SpecBg()}));
            EXPECT_EQ(Ecken(r[1]), (std::vector<int>{200, f.oben, 382, f.unten, SpecBg()}));
        }
        /* The texts follow the bands, at their columns on y. */
        std::vector<const SCVIEW_ELEMENT *> t = Typ(SCVIEW_TEXT);
        ASSERT_EQ(t.size(), 3u);
        // The three texts "3.1.6", "x" and "Text" take columns 10, 67 and 206 for every row kind.
        const int xs[3] = {10, 67, 206};
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(t[i]->x1, xs[i]);
            EXPECT_EQ(t[i]->y1, 100);
            EXPECT_EQ(t[i]->font, font);
            EXPECT_EQ(t[i]->colour, BLACK_CI);
        }
        EXPECT_EQ(Elemente().size(), r.size() + 3) << "bands first, then the texts";
    }

    /* Empty and missing texts add nothing. */
    NadSeite_Beginn(&s, area, 1);
    // Empty and null texts draw nothing, and height 0 returns the y unchanged, 40.
    EXPECT_EQ(NadSeite_Zeile(&s, &NAD_ZEILE_EC2, area, 40, 0, "", nullptr, "", s.normal), 40);
    EXPECT_TRUE(Elemente().empty());
    // Only the middle text "p" is drawn, at its column 67.
    EXPECT_EQ(NadSeite_Zeile(&s, &NAD_ZEILE_EC5, area, 40, 0, nullptr, "p", nullptr, s.small), 40);
    ASSERT_EQ(Elemente().size(), 1u);
    EXPECT_EQ(Elemente()[0]->x1, 67);
}

// NadSeite_Beginn looks up the colours and sets the fonts, and its third argument becomes activ as
// 0 or 1; a 5 gives 1.
TEST_F(FrameTest, ColoursFontsHeaderAndColumnHeading)
{
    NAD_SEITE s = NAD_SEITE_START;
    NadSeite_Beginn(&s, area, 0);
    EXPECT_EQ(s.spec_bg, SpecBg());
    EXPECT_EQ(s.dark_bg, DarkBg());
    EXPECT_EQ(s.grey_ci, Grau());
    EXPECT_EQ(s.normal, 0x1000);
    EXPECT_EQ(s.small, 0x1002);
    EXPECT_EQ(s.fett, 0x11000);
    EXPECT_EQ(s.activ, 0);
    EXPECT_EQ(s.eins, 1);
    EXPECT_EQ(s.null, 0);
    /* Colours are taken once; activ follows every fill, and the area is
    ** cleared. */
    Add_Text_to_Scrollable_View_Area(area, 1, 1, "alt", 0, 0, 0);
    // A non-zero dark_bg survives the next Beginn, which shows that a colour is looked up only
    // while its field is 0.
    s.dark_bg = 3;
    NadSeite_Beginn(&s, area, 5);
    EXPECT_EQ(s.dark_bg, 3);
    EXPECT_EQ(s.activ, 1);
    EXPECT_TRUE(Elemente().empty());
    // Reset zeroes the colour fields but leaves eins at 1.
    NadSeite_Reset(&s);
    EXPECT_EQ(s.spec_bg, 0);
    EXPECT_EQ(s.eins, 1);

    NadSeite_Beginn(&s, area, 0);
    int fold = 1;
    // A header at y 140 gives a dark band from 127 to 146 (y-13 to y+6) across 4..382 and a bold
    // fold button at x 26 bound to fold.
    NadSeite_Kopf(&s, area, 140, "Titel", &fold);
    EXPECT_EQ(NadSeite_Spalten(&s, &NAD_ZEILE_EC2, area, 140, 159, 11), 200);
    std::vector<const SCVIEW_ELEMENT *> e = Elemente();
    // The total is 2 for the header, 2 spacer bands, 2 caption bands, 3 captions and 1 line.
    ASSERT_EQ(e.size(), 2u + 2u + 2u + 3u + 1u);
    EXPECT_EQ(Ecken(e[0]), (std::vector<int>{4, 127, 382, 146, DarkBg()}));
    ASSERT_EQ(e[1]->type, SCVIEW_LBUT);
    EXPECT_EQ(e[1]->x1, 26);
    EXPECT_EQ(e[1]->y1, 140);
    EXPECT_STREQ(e[1]->text, "Titel");
    EXPECT_EQ(e[1]->font, 0x1000);
    EXPECT_EQ(e[1]->x2, 1) << "bold";
    EXPECT_EQ(e[1]->value, &fold);
    EXPECT_EQ(*e[1]->activity, 1) << "fold buttons work on read-only pages";
    /* Spacer bands 154..170, caption bands 165..200, captions bold. */
    EXPECT_EQ(Ecken(e[2]), (std::vector<int>{4, 154, 56, 170, SpecBg()}));
    EXPECT_EQ(Ecken(e[5]), (std::vector<int>{200, 165, 382, 200, SpecBg()}));
    EXPECT_STREQ(e[6]->text, "Kapitel");
    EXPECT_STREQ(e[7]->text, "Parameter");
    EXPECT_STREQ(e[8]->text, "Erl\x84uterung");
    EXPECT_EQ(e[8]->y1, 170);
    EXPECT_EQ(e[8]->x2, 1);
    EXPECT_EQ(e[9]->type, SCVIEW_LINE);
    // The rule under the captions lies at y 176 across the whole width.
    EXPECT_EQ(Ecken(e[9]), (std::vector<int>{4, 176, 382, 176, BLACK_CI}));
}

// NadSeite_Naechster(header y, open, end of rows): when folded the result is header + 30 (20 gives
// 50), when open it is end + 30 (900 gives 930).
TEST_F(FrameTest, NextPartFollowsThirtyBelow)
{
    /* Folded: 30 below the header, whatever the rows would have taken. */
    EXPECT_EQ(NadSeite_Naechster(20, 0, 900), 50);
    EXPECT_EQ(NadSeite_Naechster(20, 1, 900), 930);
    EXPECT_EQ(NadSeite_Naechster(215, 1, 215), 245);
}

/* ---- EN 1996 page ------------------------------------------------------ */

class Ec6SeiteTest : public NadSeiteTest {
protected:
    // Zero-initialised, then filled with the German defaults in SetUp.
    NAD_EC6_PARAMS p{};
    void SetUp() override
    {
        NadSeiteTest::SetUp();
        Set_GermanDefault_NAD_EC6_Params(&p);
    }

    /* The fields in the order added, as (x, y, bound element). */
    std::vector<std::vector<int>> Felder() const
    {
        std::vector<std::vector<int>> v;
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_FLOAT))
            v.push_back({e->x1, e->y1, (int)(e->number - p.gamM)});
        return v;
    }
};

// Programs 94 and 100 get all four gamM fields at y 127, 145, 163 and 188, with bands down to 213.
// Other programs get only gamM[0] and gamM[3], so 2.4.4 moves up to 152 and the bands end at 177.
TEST_F(Ec6SeiteTest, FactorsPerProgram)
{
    struct Fall {
        int nummer;
        std::vector<std::vector<int>> felder;
        int ende; /* lowest band row */
    };
    const Fall faelle[] = {
        {94, {{106, 127, 0}, {106, 145, 1}, {106, 163, 2}, {106, 188, 3}}, 213},
        {100, {{106, 127, 0}, {106, 145, 1}, {106, 163, 2}, {106, 188, 3}}, 213},
        {50, {{106, 127, 0}, {106, 152, 3}}, 177},
        {0, {{106, 127, 0}, {106, 152, 3}}, 177},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE("program " + std::to_string(f.nummer));
        ProgrammOhneZeilen(f.nummer);
        ALL_PROGS = 1; /* plays no part on this page */
        Fill_NAD_EC6_Parameters_Area(area, &p, 1);
        EXPECT_EQ(Felder(), f.felder);
        int unten = 0;
        // The lowest band is the largest y2 over all rectangles.
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_RECTANGLE))
            unten = std::max(unten, e->y2);
        EXPECT_EQ(unten, f.ende);
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_FLOAT)) {
            // Every field uses format "%5.2f", is black and is editable, because the call passes
            // 1.
            EXPECT_STREQ(e->text, "%5.2f");
            EXPECT_EQ(e->colour, BLACK_CI);
            EXPECT_EQ(*e->activity, 1);
        }
    }
}

// Program 94 on the editable page: title band 7..26 with the title at y 20, the caption rule at y
// 56, and a grey line across 67..186 at y 110.
TEST_F(Ec6SeiteTest, LayoutOfTheFullPage)
{
    ProgrammOhneZeilen(94);
    Fill_NAD_EC6_Parameters_Area(area, &p, 1);
    std::vector<const SCVIEW_ELEMENT *> e = Elemente();
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(Ecken(e[0]), (std::vector<int>{4, 7, 382, 26, DarkBg()}));
    EXPECT_STREQ(e[1]->text, "EN 1996-1-1 (Eurocode 6)");
    EXPECT_EQ(e[1]->y1, 20);

    struct Erwartet {
        const char *text;
        int x, y, font;
    };
    // Section numbers and the symbol column use 0x1000 and the explanations use 0x1002, which are
    // the normal and small fonts of the frame test.
    const Erwartet texte[] = {
        {"2.4.3", 10, 80, 0x1000},
        {"Materialsicherheitsbeiwerte", 206, 75, 0x1002},
        {"im Grenzzustand der Tragf\x84higkeit", 206, 86, 0x1002},
        {"(1)", 10, 103, 0x1000},
        {"\xC0", 127, 103, 0x1000},
        {"M", 135, 105, 0x1002},
        {"Bemessungssituation:", 206, 109, 0x1002},
        {"st\x84ndig und vor\x81" "bergehend", 206, 127, 0x1002},
        {"au\xE1" "ergew\x94hnlich", 206, 145, 0x1002},
        {"Erdbeben", 206, 163, 0x1002},
        {"2.4.4", 10, 188, 0x1000},
        {"Materialsicherheitsbeiwert", 206, 183, 0x1002},
        {"im Grenzzustand der Gebrauchstaugl.", 206, 194, 0x1002},
    };
    for (const Erwartet &t : texte) {
        SCOPED_TRACE(t.text);
        const SCVIEW_ELEMENT *x = Text(t.text);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->x1, t.x);
        EXPECT_EQ(x->y1, t.y);
        EXPECT_EQ(x->font, t.font);
    }
    std::vector<const SCVIEW_ELEMENT *> l = Typ(SCVIEW_LINE);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(Ecken(l[0]), (std::vector<int>{4, 56, 382, 56, BLACK_CI}));
    EXPECT_EQ(Ecken(l[1]), (std::vector<int>{67, 110, 186, 110, Grau()}));
    /* The first section row: bands from 75 to 103. */
    std::vector<const SCVIEW_ELEMENT *> r = Typ(SCVIEW_RECTANGLE);
    ASSERT_GE(r.size(), 7u);
    // Index 5 follows the header band, the two spacer bands and the two caption bands, so it is
    // the left band of the 2.4.3 row.
    EXPECT_EQ(Ecken(r[5]), (std::vector<int>{4, 75, 56, 103, SpecBg()}));
}

// The seventh word's two digits decide the fields: a leading 0 hides the part, "10" gives 2 fields
// and "11" gives all 4.
TEST_F(Ec6SeiteTest, FilterRows)
{
    struct Fall {
        const char *zeile;
        size_t felder;
    };
    /* Part 6 is the seventh word of the program's rows. */
    const Fall faelle[] = {{"01", 0}, {"00", 0}, {"10", 2}, {"11", 4}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        // Each case starts from the reset state, so it is built from its own program row alone.
        NAD_Reset_State();
        Programm(std::string("1 0 0 0 0 0 ") + f.zeile);
        Fill_NAD_EC6_Parameters_Area(area, &p, 1);
        EXPECT_EQ(Typ(SCVIEW_FLOAT).size(), f.felder);
        if (f.felder == 0) {
            /* Header, spacer, caption row and line only. */
            EXPECT_EQ(Elemente().size(), 2u + 2u + 2u + 3u + 1u);
            EXPECT_EQ(Text("2.4.3"), nullptr);
        }
    }
}

TEST_F(Ec6SeiteTest, ReadOnlyPageFoldsAndUnfolds)
{
    ProgrammOhneZeilen(94);
    // Passing 0 leaves the fields inactive.
    Fill_NAD_EC6_Parameters_Area(area, &p, 0);
    for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_FLOAT))
        EXPECT_EQ(*e->activity, 0);
    ASSERT_EQ(Typ(SCVIEW_FLOAT).size(), 4u);

    /* The fold button works all the same; the caller fills again. */
    ASSERT_EQ(Typ(SCVIEW_LBUT).size(), 1u);
    // The click reports 1 but does not redraw; the page changes only when the caller fills it
    // again.
    EXPECT_EQ(Klick(Typ(SCVIEW_LBUT)[0]), 1);
    Fill_NAD_EC6_Parameters_Area(area, &p, 0);
    ASSERT_EQ(Elemente().size(), 2u) << "folded: band and button only";
    EXPECT_EQ(Elemente()[0]->type, SCVIEW_RECTANGLE);

    /* The fold state lives across fills and blocks. */
    NAD_EC6_PARAMS q{};
    Fill_NAD_EC6_Parameters_Area(area, &q, 1);
    EXPECT_EQ(Elemente().size(), 2u);
    EXPECT_EQ(Klick(Typ(SCVIEW_LBUT)[0]), 1);
    Fill_NAD_EC6_Parameters_Area(area, &q, 1);
    EXPECT_EQ(Typ(SCVIEW_FLOAT).size(), 4u);
    // Fields bind to the block passed in, so the last one points at q.gamM[3].
    EXPECT_EQ(Typ(SCVIEW_FLOAT)[3]->number, &q.gamM[3]);

    /* The reset opens the part again. */
    EXPECT_EQ(Klick(Typ(SCVIEW_LBUT)[0]), 1);
    // The reset unfolds the part even though the last click folded it.
    NAD_EC6_Seite_Reset_State();
    Fill_NAD_EC6_Parameters_Area(area, &q, 1);
    EXPECT_EQ(Typ(SCVIEW_FLOAT).size(), 4u);
}

// Area -1 and area 19 draw nothing into area, and a null block still draws the header band and the
// fold button, which makes 2 elements.
TEST_F(Ec6SeiteTest, AreaWithoutSlotStaysEmpty)
{
    ProgrammOhneZeilen(94);
    Fill_NAD_EC6_Parameters_Area(-1, &p, 1);
    Fill_NAD_EC6_Parameters_Area(19, &p, 1);
    Fill_NAD_EC6_Parameters_Area(area, nullptr, 1);
    EXPECT_EQ(Elemente().size(), 2u) << "no block: header only";
}

/* ---- EN 1996 report ---------------------------------------------------- */

class Ec6OliTest : public NadOliTest {
protected:
    // Distinct values in the active German block let each printed line be matched to its factor:
    // 1.51 for 2.4.3, 1.32 and 1.23 for the extra situations, and 1.04 for 2.4.4.
    void SetUp() override
    {
        NadOliTest::SetUp();
        NAD_EC6_PARAMS *p = Inquire_ActivNadEC6Params();
        ASSERT_NE(p, nullptr);
        p->gamM[0] = 1.51;
        p->gamM[1] = 1.32;
        p->gamM[2] = 1.23;
        p->gamM[3] = 1.04;
    }

    // The expected start of the print list: the title table with the annex name, the designation
    // of id 22 taken from Normenbezeichnung so that it follows that table, and the column heading.
    static std::string Kopf()
    {
        return std::string("#OLI_FLAGS 0x380\n#OLI_RESERVE 6\n#SHOWTABLE\n1 1 0\n"
                           " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n"
                           "0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.5\n#SHOWTABLE\n0 0 1\n ") +
               Normenbezeichnung(22, 0, 0) +
               "\n0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.5\n#OLI_MARGINS 0x1 0 0\n"
               "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
               " Kapitel      Wert                          Bedeutung\n";
    }
};

// ZEILE_243 prints factor 1.51, ZEILEN_SPEC prints 1.32 and 1.23, and ZEILE_244 prints 1.04.
const char ZEILE_243[] = " 2.4.3                                      Teilsicherheitsbeiwerte f\x81r Mauerwerk\n"
                         "                                            im Grenzzustand der Tragf\x84higkeit f\x81r die\n"
                         "              \xC0\xCE\\M\xCEr = 1.51                     - st\x84ndige und vor\x81"
                         "bergehende Bemessungssituation\n";
const char ZEILEN_SPEC[] = "              \xC0\xCE\\M\xCEr = 1.32                     - au\xE1"
                           "ergew\x94hnliche Bemessungssituation\n"
                           "              \xC0\xCE\\M\xCEr = 1.23                     - Erdbeben-Bemessungssituation\n";
const char ZEILE_244[] = " 2.4.4        \xC0\xCE\\M\xCEr = 1.04                     im Grenzzustand der "
                         "Gebrauchstauglichkeit\n";

TEST_F(Ec6OliTest, Program94PrintsAllFourFactors)
{
    // Id 22 names EN 1996-1-1, which is the standard of this report.
    EXPECT_NE(std::string(Normenbezeichnung(22, 0, 0)).find("1996-1-1"), std::string::npos);
    ProgrammOhneZeilen(94);
    EXPECT_EQ(Liste(Write_NAD_EC6_Params_to_Oli),
              Kopf() + ZEILE_243 + ZEILEN_SPEC + ZEILE_244 + "#END_OF_TEXT\n");
}

TEST_F(Ec6OliTest, OtherProgramsAndFilterRows)
{
    // Program 58 leaves out the two middle factors, as the page does for programs other than 94
    // and 100.
    ProgrammOhneZeilen(58);
    EXPECT_EQ(Liste(Write_NAD_EC6_Params_to_Oli), Kopf() + ZEILE_243 + ZEILE_244 + "#END_OF_TEXT\n");

    /* Without position 0 only the heads. */
    NAD_Reset_State();
    // After the reset only gamM[0] is set again, and filter row "01" then hides the part, so only
    // the heading is printed.
    Inquire_ActivNadEC6Params()->gamM[0] = 1.51;
    Programm("1 0 0 0 0 0 01");
    EXPECT_EQ(Liste(Write_NAD_EC6_Params_to_Oli), Kopf() + "#END_OF_TEXT\n");

    // A null list is accepted; the call only has to return.
    FILE *f = nullptr;
    Write_NAD_EC6_Params_to_Oli(f);
}

} // namespace
