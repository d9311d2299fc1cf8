/* tst_nad_ec3_seite.cpp -- the EN 1993 editor page: its two sub-pages, the
** parts each program sees and where they stand, read from the view area's
** recorded elements. */
#include <string>
#include <vector>

#include "nad_ec3.h"
#include "nad_seite_test.h"
#include "nad_seiten.h"

namespace {

class Ec3SeiteTest : public NadSeiteTest {
protected:
    void SetUp() override
    {
        NadSeiteTest::SetUp();
        Set_GermanDefault_NAD_EC3_Params(&p);
    }

    /* The fold button of a part (its title), or null. */
    const SCVIEW_ELEMENT *Knopf(const char *titel) const
    {
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_LBUT))
            if (e->text && std::string(e->text) == titel)
                return e;
        return nullptr;
    }

    /* The y of each part header, in order. */
    std::vector<int> Koepfe() const
    {
        std::vector<int> y;
        for (const SCVIEW_ELEMENT *e : Typ(SCVIEW_LBUT))
            if (e->x1 == 26)
                y.push_back(e->y1);
        return y;
    }

    void Fuellen(int editable = 1) { Fill_NAD_EC3_Parameters_Area(area, &p, editable); }

    NAD_EC3_PARAMS p;
};

const char GRUNDNORM[] = "EN 1993-1-1 (Eurocode 3, Grundnorm)";
const char ANSCHLUESSE[] = "EN 1993-1-8 (Eurocode 3, Anschl\x81sse)";
const char BEULEN[] = "EN 1993-1-5 (Eurocode 3, Plattenbeulen)";
const char ERMUED[] = "EN 1993-1-9 (Eurocode 3, Erm\x81" "dung)";
const char LASTEIN[] = "EN 1993-6 (Eurocode 3, Kranbahnen)";

TEST_F(Ec3SeiteTest, Program150ConnectionsAndJoints)
{
    ProgrammOhneZeilen(150);
    Fuellen();
    /* Three factor rows from 132, the two lines of the connections below
    ** gamma M2 (168 + 40 = 208), the next header 30 lower. */
    EXPECT_EQ(Koepfe(), (std::vector<int>{20, 238}));
    ASSERT_NE(Knopf(ANSCHLUESSE), nullptr);
    for (int i = 0; i < 3; i++) {
        const SCVIEW_ELEMENT *f = Feld(&p.ec3_1.gamma_m[0][i]);
        ASSERT_NE(f, nullptr) << i;
        EXPECT_EQ(f->x1, 136);
        EXPECT_EQ(f->y1, 132 + 18 * i);
        EXPECT_EQ(*f->activity, 1);
    }
    ASSERT_NE(Text("Beanspruchbarkeit von Schraube,"), nullptr);
    EXPECT_EQ(Text("Beanspruchbarkeit von Schraube,")->y1, 179);
    EXPECT_EQ(Text("gehende Situation"), nullptr) << "the connection wording";
    EXPECT_EQ(Feld(&p.ec3_1.gamma_m[1][0]), nullptr);
    EXPECT_EQ(Typ(SCVIEW_LBUT).size(), 2u) << "no buckling switch";

    /* The joint factors in the page's order; gamma M5 and M7 have no field. */
    const int feld[4] = {0, 5, 1, 3};
    const char *index[4] = {"M3", "M3,ser", "M4", "M6,ser"};
    for (int r = 0; r < 4; r++) {
        SCOPED_TRACE(index[r]);
        const SCVIEW_ELEMENT *f = Feld(&p.ec3_8.gamma_m[feld[r]]);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->y1, 238 + 106 + 18 * r);
        const SCVIEW_ELEMENT *t = Text(index[r]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x1, 75);
        EXPECT_EQ(t->y1, f->y1 + 2);
    }
    EXPECT_EQ(Feld(&p.ec3_8.gamma_m[2]), nullptr);
    EXPECT_EQ(Feld(&p.ec3_8.gamma_m[4]), nullptr);
}

TEST_F(Ec3SeiteTest, FoldingTheBaseStandardMovesTheJoints)
{
    ProgrammOhneZeilen(150);
    Fuellen(0);
    EXPECT_EQ(Klick(Knopf(GRUNDNORM)), 1) << "fold buttons work on a read-only page";
    Fuellen(0);
    EXPECT_EQ(Koepfe(), (std::vector<int>{20, 50}));
    EXPECT_EQ(Feld(&p.ec3_1.gamma_m[0][0]), nullptr);
    /* The joints part is open; its fields are inert on this page. */
    ASSERT_NE(Feld(&p.ec3_8.gamma_m[0]), nullptr);
    EXPECT_EQ(*Feld(&p.ec3_8.gamma_m[0])->activity, 0);

    /* Folding the joints too: nothing but the headers. */
    EXPECT_EQ(Klick(Knopf(ANSCHLUESSE)), 1);
    Fuellen(0);
    EXPECT_TRUE(Typ(SCVIEW_FLOAT).empty());
    NAD_Reset_State();
    ProgrammOhneZeilen(150);
    Fuellen();
    EXPECT_EQ(Koepfe(), (std::vector<int>{20, 238})) << "the reset opens both parts";
}

TEST_F(Ec3SeiteTest, Program151AccidentalSituationAndBuckling)
{
    ProgrammOhneZeilen(151);
    Fuellen();
    EXPECT_EQ(Koepfe(), (std::vector<int>{20})) << "no joints part";
    ASSERT_NE(Text("gehende Situation"), nullptr);
    /* Persistent rows from 132; the accidental block from 186 (label at
    ** 192 and 203), its rows from 226; the buckling switch at 280. */
    EXPECT_EQ(Feld(&p.ec3_1.gamma_m[0][2])->y1, 168);
    ASSERT_NE(Text("Situation"), nullptr);
    EXPECT_EQ(Text("Situation")->y1, 203);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(Feld(&p.ec3_1.gamma_m[1][i])->y1, 226 + 18 * i);
    ASSERT_NE(Text("6.3.2.2"), nullptr);
    EXPECT_EQ(Text("6.3.2.2")->y1, 290);
    std::vector<const SCVIEW_ELEMENT *> b = Typ(SCVIEW_LBUT);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[1]->value, &p.ec3_1.chi_lt_mod);
    EXPECT_EQ(b[1]->x1, 62);
    EXPECT_EQ(b[1]->y1, 313);
    EXPECT_EQ(*b[1]->activity, 1);
}

TEST_F(Ec3SeiteTest, JointsNeedPositions0And2And3)
{
    Programm("0 0 0 0001");
    Fuellen();
    EXPECT_EQ(Koepfe(), (std::vector<int>{20}));
    /* Only the clause row: 83 + 30 would be the next header. */
    EXPECT_TRUE(Typ(SCVIEW_FLOAT).empty());

    NAD_Reset_State();
    Programm("0 0 0 1011");
    Fuellen();
    /* gamma M0 and M1 from 132, 18 below the last row, then 30. */
    EXPECT_EQ(Koepfe(), (std::vector<int>{20, 198}));
    EXPECT_EQ(Text("M2"), nullptr) << "without tension no gamma M2";

    /* Positions 0 and 3 without 2: the report's section, but no page part. */
    NAD_Reset_State();
    Programm("0 0 0 1001");
    Fuellen();
    EXPECT_EQ(Koepfe(), (std::vector<int>{20}));
}

TEST_F(Ec3SeiteTest, FurtherPartsStartFolded)
{
    Set_CurOb_Application_Number(0); /* no filter entry: every part */
    Fuellen();
    std::vector<int> k = Koepfe();
    ASSERT_EQ(k.size(), 5u);
    /* The joints part is open (185 + 30), the others folded (30 each). */
    EXPECT_EQ(k[2] - k[1], 215);
    EXPECT_EQ(k[3] - k[2], 30);
    EXPECT_EQ(k[4] - k[3], 30);
    int beulen = k[2], ermued = k[3];

    /* Opening plate buckling: its note choice and eta; fatigue moves 174. */
    EXPECT_EQ(Klick(Knopf(BEULEN)), 1);
    Fuellen();
    EXPECT_EQ(Koepfe()[3], beulen + 174);
    std::vector<const SCVIEW_ELEMENT *> a = Typ(SCVIEW_ABUT);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0]->x1, 142);
    EXPECT_EQ(a[0]->aux, 2);
    EXPECT_EQ(a[1]->x1, 182);
    EXPECT_EQ(a[1]->aux, 3);
    EXPECT_EQ(a[0]->value, &p.ec3_8.anmerkung);
    EXPECT_EQ(Feld(&p.ec3_8.eta)->y1, beulen + 126);

    /* Fatigue and crane runways. */
    EXPECT_EQ(Klick(Knopf(ERMUED)), 1);
    Fuellen();
    ermued = Koepfe()[3];
    EXPECT_EQ(Koepfe()[4], ermued + 174);
    EXPECT_EQ(Feld(&p.ec3_8.gamma_mf[0][1])->x1, 67);
    EXPECT_EQ(Feld(&p.ec3_8.gamma_mf[1][1])->y1, ermued + 126);
    EXPECT_EQ(Klick(Knopf(LASTEIN)), 1);
    Fuellen();
    EXPECT_EQ(Feld(&p.ec3_8.gamma_m_ser)->y1, Koepfe()[4] + 78);
    EXPECT_NE(Text("M,ser"), nullptr);
}

TEST_F(Ec3SeiteTest, SubPagesWithoutBlockOrPosition)
{
    int yb = 20;
    Fill_NAD_EC3_1_Parameters_Area(area, &yb, nullptr, 1);
    Fill_NAD_EC3_8_Parameters_Area(area, nullptr, &p.ec3_8, 1);
    EXPECT_EQ(yb, 20);
    Fill_NAD_EC3_Parameters_Area(area, nullptr, 1);
    EXPECT_TRUE(Elemente().empty());
    Fill_NAD_EC3_Parameters_Area(-1, &p, 1);
}

} // namespace
