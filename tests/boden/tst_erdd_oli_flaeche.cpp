/* tst_erdd_oli_flaeche.cpp -- one side of a pressure diagram: areas by sign,
** separator, joining and closing lines, lightning symbols, depth clipping,
** the minimum-pressure mark and the value texts (plain, runs, jumps, kinks,
** circled signs).
**
** The graphic state is 1 cm per world unit in x and y unless a test says
** otherwise, so world coordinates appear unchanged in the records.
*/
#include <string.h>

#include "erdd_diagramm.h"
#include "erdd_oli_diagramm_intern.h"
#include "erdd_liste_hilfe.h"
#include "oli_boden_fixture.h"

class ErddOliFlaeche : public BodenOliTest {
protected:
    ERDDR_DIAGRAMM d;
    ERDDR_OLI_PARAM P;

    void SetUp() override {
        BodenOliTest::SetUp();
        Erdd_Init_ERDDR_DIAGRAMM(&d, 0, 0);
        Erdd_Default_ERDDR_OLI_PARAM(&P);
        Grafik(1.0, 1.0);
    }

    /* The side drawn with factor 1, one decimal, text column 1, text height
    ** 0.2 and 1 cm = 1 world unit. */
    void Seite(int kind, int side, double x_w, double v_max, int n, const ERDDR_RES *a) {
        d.kind = kind;
        _Erdd_Oli_Diagramm_Flaeche(&d, n, a, 1.0, 1, side, x_w, v_max, 1.0, 0.2, 1.0, 1.0, &P);
    }
};

/* One right-hand segment 0 -> 20 over 2 m: the area drawn twice (main and
** inner style) with its edge, the separator at the top without arrowhead
** (the top ordinate is 0), both values, the closing line and the bottom
** arrowhead. */
TEST_F(ErddOliFlaeche, DreieckRechtsZweimalGefuellt) {
    ERDDR_RES a[1] = {Segment(0, 2, 0, 20)};
    Seite(1, 1, 0, 20, 1, a);
    EXPECT_TRUE(GleicherText(Text(),
        " 30\n"
        " 20  32\n"
        " 18 3 0.000000 0.000000 20.000000 2.000000 0.000000 2.000000 \n"
        " 1  0.000000 0.000000 20.000000 2.000000\n"
        " 20  11\n"
        " 18 3 0.000000 0.000000 20.000000 2.000000 0.000000 2.000000 \n"
        " 1  0.000000 0.000000 20.000000 2.000000\n"
        " 31\n"
        " 1  0.000000 0.000000 21.000000 0.000000\n"
        " 14 0.000000 0\n"
        " 10 21.000000 0.066667 21.000000 0.066667 204 \xAE" "0.0\xAF\n"
        " 14 0.000000 0\n"
        " 10 21.000000 1.933333 21.000000 1.933333 228 \xAE" "20.0\xAF\n"
        " 1  0.000000 2.000000 21.000000 2.000000\n"
        " 1  0.000000 2.000000 0.100000 2.050000\n"
        " 1  0.000000 2.000000 0.100000 1.950000\n"));
    EXPECT_EQ(OLIDIAGRAMM_MINDESTERDDRUCK_MARKIERT, 0);
}

/* A segment -5 -> +15 below a positive one, with colour output on: a
** negative triangle down to a quarter of its length and a positive one
** below; the joining line is split at the wall into a negative and a
** positive part. Brown (200, 80, 40) and light brown (166, 117, 68) reach
** the foreground colour record with their own channels. */
TEST_F(ErddOliFlaeche, VorzeichenwechselMitFarbe) {
    OliSetFarbStatus(1);
    ERDDR_RES a[2] = {Segment(0, 2, 10, 10), Segment(2, 6, -5, 15)};
    Seite(1, 1, 0, 15, 2, a);
    EXPECT_TRUE(GleicherText(Text(),
        /* first segment */
        " 30\n"
        " 52\n"
        " 20  32\n"
        "50 200 80 40\n"
        " 18 4 10.000000 0.000000 10.000000 2.000000 0.000000 2.000000 0.000000 0.000000 \n"
        " 1  10.000000 0.000000 10.000000 2.000000\n"
        " 20  11\n"
        "50 200 80 40\n"
        " 18 4 10.000000 0.000000 10.000000 2.000000 0.000000 2.000000 0.000000 0.000000 \n"
        "50 200 80 40\n"
        " 1  10.000000 0.000000 10.000000 2.000000\n"
        " 31\n"
        " 53\n"
        " 1  0.000000 0.000000 16.000000 0.000000\n"
        " 1  0.000000 0.000000 0.100000 0.050000\n"
        " 1  0.000000 0.000000 0.100000 -0.050000\n"
        " 14 0.000000 0\n"
        " 10 16.000000 0.066667 16.000000 0.066667 204 \xAE" "10.0\xAF\n"
        " 14 0.000000 0\n"
        " 10 16.000000 1.933333 16.000000 1.933333 228 \xAE" "10.0\xAF\n"
        /* second segment: crossing at z 3 */
        " 30\n"
        " 52\n"
        " 20  32\n"
        "50 166 117 68\n"
        " 18 3 -5.000000 2.000000 0.000000 3.000000 0.000000 2.000000 \n"
        " 1  -5.000000 2.000000 0.000000 3.000000\n"
        " 20  11\n"
        "50 166 117 68\n"
        " 18 3 -5.000000 2.000000 0.000000 3.000000 0.000000 2.000000 \n"
        "50 166 117 68\n"
        " 1  -5.000000 2.000000 0.000000 3.000000\n"
        " 20  32\n"
        "50 200 80 40\n"
        " 18 3 0.000000 3.000000 15.000000 6.000000 0.000000 6.000000 \n"
        " 1  0.000000 3.000000 15.000000 6.000000\n"
        " 20  11\n"
        "50 200 80 40\n"
        " 18 3 0.000000 3.000000 15.000000 6.000000 0.000000 6.000000 \n"
        "50 200 80 40\n"
        " 1  0.000000 3.000000 15.000000 6.000000\n"
        " 31\n"
        " 53\n"
        " 1  -5.000000 2.000000 16.000000 2.000000\n"
        " 14 0.000000 0\n"
        " 10 16.000000 2.066667 16.000000 2.066667 204 \xAE-5.0\xAF\n"
        " 14 0.000000 0\n"
        " 10 16.000000 5.933333 16.000000 5.933333 228 \xAE" "15.0\xAF\n"
        /* joining line to the first segment's bottom end (10, 2) */
        "50 166 117 68\n"
        " 1  -5.000000 2.000000 0.000000 2.000000\n"
        "50 200 80 40\n"
        " 1  0.000000 2.000000 10.000000 2.000000\n"
        "50 0 0 0\n"
        /* closing line and bottom arrowhead */
        " 1  0.000000 6.000000 16.000000 6.000000\n"
        " 1  0.000000 6.000000 0.100000 6.050000\n"
        " 1  0.000000 6.000000 0.100000 5.950000\n"));
}

/* On the left side positive areas lie left of the wall and the texts begin
** at the text edge x_w - (v_max + t). The top arrowhead's test e1 > dir/10
** lets a top ordinate of 0 have one on this side. */
TEST_F(ErddOliFlaeche, LinkeSeiteGespiegelt) {
    ERDDR_RES a[1] = {Segment(0, 2, 0, 20)};
    Seite(1, 0, 30, 20, 1, a);
    EXPECT_TRUE(GleicherText(Text(),
        " 30\n"
        " 20  32\n"
        " 18 3 30.000000 0.000000 10.000000 2.000000 30.000000 2.000000 \n"
        " 1  30.000000 0.000000 10.000000 2.000000\n"
        " 20  11\n"
        " 18 3 30.000000 0.000000 10.000000 2.000000 30.000000 2.000000 \n"
        " 1  30.000000 0.000000 10.000000 2.000000\n"
        " 31\n"
        " 1  30.000000 0.000000 9.000000 0.000000\n"
        " 1  30.000000 0.000000 29.900000 0.050000\n"
        " 1  30.000000 0.000000 29.900000 -0.050000\n"
        " 14 0.000000 0\n"
        " 10 9.000000 0.066667 9.000000 0.066667 201 \xAE" "0.0\xAF\n"
        " 14 0.000000 0\n"
        " 10 9.000000 1.933333 9.000000 1.933333 225 \xAE" "20.0\xAF\n"
        " 1  30.000000 2.000000 9.000000 2.000000\n"
        " 1  30.000000 2.000000 29.900000 2.050000\n"
        " 1  30.000000 2.000000 29.900000 1.950000\n"));
}

/* A segment from z 1 to 3 with 10 -> 30 cut at z_from 2 is drawn from 20 at
** z 2 to 30 at z 3; a segment wholly below z_to is passed over and one that
** reaches below it ends there. */
TEST_F(ErddOliFlaeche, Tiefenbereich) {
    ERDDR_RES a[3] = {Segment(1, 3, 10, 30), Segment(3, 5, 30, 10), Segment(5, 6, 10, 10)};
    P.z_from = 2;
    P.z_to = 4;
    Seite(4, 1, 0, 30, 3, a);   /* kind 4 draws ew: use the same values there */
    std::string s = Text();
    EXPECT_EQ(BodenRecords(s, " 18"), "");   /* ew is 0 everywhere: no area */

    Leeren();
    for (ERDDR_RES &r : a) {
        r.ew_top = r.eh_top;
        r.ew_bottom = r.eh_bottom;
    }
    Seite(4, 1, 0, 30, 3, a);
    s = Text();
    EXPECT_TRUE(GleicherText(BodenRecords(s, " 18"),
        " 18 4 20.000000 2.000000 30.000000 3.000000 0.000000 3.000000 0.000000 2.000000 \n"
        " 18 4 20.000000 2.000000 30.000000 3.000000 0.000000 3.000000 0.000000 2.000000 \n"
        " 18 4 30.000000 3.000000 20.000000 4.000000 0.000000 4.000000 0.000000 3.000000 \n"
        " 18 4 30.000000 3.000000 20.000000 4.000000 0.000000 4.000000 0.000000 3.000000 \n"));
    EXPECT_TRUE(GleicherText(BodenRecords(s, " 10"),
        " 10 31.000000 2.066667 31.000000 2.066667 204 \xAE" "20.0\xAF\n"
        " 10 31.000000 2.933333 31.000000 2.933333 228 \xAE" "30.0\xAF\n"
        " 10 31.000000 3.066667 31.000000 3.066667 204 \xAE" "30.0\xAF\n"
        " 10 31.000000 3.933333 31.000000 3.933333 228 \xAE" "20.0\xAF\n"));
    /* Kind 4 has no bottom arrowhead: the text ends with the closing line. */
    EXPECT_EQ(TextZeilen(s).back(), " 1  0.000000 4.000000 31.000000 4.000000");
}

/* Plain value texts by the height a segment has on paper (text height
** 0.2 cm, d = 1/15 cm): two texts need more than 2h + 2d, one more than
** h + 2d, and that one is the larger value. */
TEST_F(ErddOliFlaeche, WerteNachVerfuegbarerHoehe) {
    struct Fall {
        const char *name;
        double laenge, a, b;
        const char *soll;
    };
    const Fall FAELLE[] = {
        {"1.0 cm: beide", 1.0, 5, 8,
         " 10 9.000000 0.066667 9.000000 0.066667 204 \xAE" "5.0\xAF\n"
         " 10 9.000000 0.933333 9.000000 0.933333 228 \xAE" "8.0\xAF\n"},
        {"0.4 cm: der untere groessere", 0.4, 5, 8,
         " 10 9.000000 0.333333 9.000000 0.333333 228 \xAE" "8.0\xAF\n"},
        {"0.4 cm: der obere groessere", 0.4, 8, 5,
         " 10 9.000000 0.066667 9.000000 0.066667 204 \xAE" "8.0\xAF\n"},
        {"0.4 cm: gleiche Werte", 0.4, 8, 8, ""},
        {"0.3 cm: keiner", 0.3, 5, 8, ""},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leeren();
        ERDDR_RES a[1] = {Segment(0, f.laenge, f.a, f.b)};
        Seite(1, 1, 0, 8, 1, a);
        EXPECT_TRUE(GleicherText(BodenRecords(Text(), " 10"), f.soll));
    }
}

/* Two plain segments meeting at a boundary each write their own value there:
** the upper one standing above the boundary, the lower one hanging below. */
TEST_F(ErddOliFlaeche, ZweiWerteAnEinerGrenze) {
    ERDDR_RES a[2] = {Segment(0, 1, 5, 10), Segment(1, 2, 10, 5)};
    Seite(1, 1, 0, 10, 2, a);
    EXPECT_TRUE(GleicherText(BodenRecords(Text(), " 10"),
        " 10 11.000000 0.066667 11.000000 0.066667 204 \xAE" "5.0\xAF\n"
        " 10 11.000000 0.933333 11.000000 0.933333 228 \xAE" "10.0\xAF\n"
        " 10 11.000000 1.066667 11.000000 1.066667 204 \xAE" "10.0\xAF\n"
        " 10 11.000000 1.933333 11.000000 1.933333 228 \xAE" "5.0\xAF\n"));
}

/* One lightning symbol on each side: 0.4 cm long and 0.22 cm wide, reaching
** from its tip into the side. */
TEST_F(ErddOliFlaeche, Blitz) {
    _OliBlitz(1, 2, 1, 1.0, 1.0);
    EXPECT_TRUE(GleicherText(Text(),
        " 30\n"
        " 20  0\n"
        " 18 7 2.000000 1.000000 2.230000 0.800000 2.230000 0.900000 2.400000 0.780000"
        " 2.400000 0.900000 2.180000 1.000000 2.180000 0.920000 \n"
        " 1  2.000000 1.000000 2.230000 0.800000\n"
        " 1  2.230000 0.800000 2.230000 0.900000\n"
        " 1  2.230000 0.900000 2.400000 0.780000\n"
        " 1  2.400000 0.780000 2.400000 0.900000\n"
        " 1  2.400000 0.900000 2.180000 1.000000\n"
        " 1  2.180000 1.000000 2.180000 0.920000\n"
        " 1  2.000000 1.000000 2.180000 0.920000\n"
        " 31\n"));

    Leeren();
    _OliBlitz(0, 5, 1, 1.0, 1.0);
    EXPECT_TRUE(GleicherText(BodenRecords(Text(), " 18"),
        " 18 7 5.000000 1.000000 4.770000 1.200000 4.770000 1.100000 4.600000 1.220000"
        " 4.600000 1.100000 4.820000 1.000000 4.820000 1.080000 \n"));
}

/* A segment without a value 1.2 cm long on paper: round(3.6) = 4 symbols at
** 0, 1/4, 1/2 and 3/4 of its length and one at its bottom; no area, no
** text, no line. */
TEST_F(ErddOliFlaeche, SegmentOhneWertBlitze) {
    ERDDR_RES a[1] = {Segment(0, 1.2, -1e100, -1e100)};
    Seite(1, 1, 0, 0, 1, a);
    std::string s = Text();
    std::string spitzen;
    for (const std::string &z : TextZeilen(s))
        if (z.compare(0, 5, " 18 7") == 0) spitzen += z.substr(0, 28) + "\n";
    EXPECT_TRUE(GleicherText(spitzen,
        " 18 7 0.000000 0.000000 0.23\n"
        " 18 7 0.000000 0.300000 0.23\n"
        " 18 7 0.000000 0.600000 0.23\n"
        " 18 7 0.000000 0.900000 0.23\n"
        " 18 7 0.000000 1.200000 0.23\n"));
    /* Every other record belongs to the five symbols. */
    EXPECT_EQ(TextZeilen(s).size(), 5u * 11u);
    EXPECT_EQ(BodenRecords(s, " 10"), "");
}

/* The minimum-pressure mark stands at the centroid of the segment's last
** polygon, inside the saved state; a segment whose ordinates round to 0 has
** no polygon and gets no mark. */
TEST_F(ErddOliFlaeche, MindestdruckMarke) {
    ERDDR_RES a[1] = {Segment(0, 2, 0.00001, 0.00001)};
    a[0].min_flag = 1;
    Seite(1, 1, 0, 0, 1, a);
    EXPECT_EQ(BodenRecords(Text(), " 9"), "");
    EXPECT_EQ(OLIDIAGRAMM_MINDESTERDDRUCK_MARKIERT, 0);

    Leeren();
    a[0] = Segment(0, 2, 10, 10);
    a[0].min_flag = 1;
    Seite(1, 1, 0, 10, 1, a);
    std::string s = Text();
    EXPECT_NE(s.find(" 1  10.000000 0.000000 10.000000 2.000000\n"
                     " 7 3\n"
                     " 9 5.000000 1.000000 5.000000 1.000000 210 \xAEM\xAF\n"
                     " 31\n"),
              std::string::npos)
        << Cp850Utf8(s);
    EXPECT_EQ(OLIDIAGRAMM_MINDESTERDDRUCK_MARKIERT, 1);
}

/* Kind 0 with 0 -> 10, 10 -> 10, 10 -> 4: no jump; the run's peak lies at
** the lower end of the constant part (an equal value moves it down) and is
** labelled there; of the two kinks round(0.66) = 1 is tried, the stronger
** one at z 1. */
TEST_F(ErddOliFlaeche, LaufMitScheitelUndKnick) {
    ERDDR_RES a[3] = {Segment(0, 1, 0, 10), Segment(1, 2, 10, 10), Segment(2, 3, 10, 4)};
    Seite(0, 1, 0, 10, 3, a);
    EXPECT_TRUE(GleicherText(Text(),
        " 30\n"
        " 20  19\n"
        " 18 3 0.000000 0.000000 10.000000 1.000000 0.000000 1.000000 \n"
        " 1  0.000000 0.000000 10.000000 1.000000\n"
        " 20  11\n"
        " 18 3 0.000000 0.000000 10.000000 1.000000 0.000000 1.000000 \n"
        " 1  0.000000 0.000000 10.000000 1.000000\n"
        " 31\n"
        " 1  0.000000 0.000000 11.000000 0.000000\n"
        " 14 0.000000 0\n"
        " 10 11.000000 0.066667 11.000000 0.066667 204 \xAE" "0.0\xAF\n"
        " 30\n"
        " 20  19\n"
        " 18 4 10.000000 1.000000 10.000000 2.000000 0.000000 2.000000 0.000000 1.000000 \n"
        " 1  10.000000 1.000000 10.000000 2.000000\n"
        " 20  11\n"
        " 18 4 10.000000 1.000000 10.000000 2.000000 0.000000 2.000000 0.000000 1.000000 \n"
        " 1  10.000000 1.000000 10.000000 2.000000\n"
        " 31\n"
        " 1  10.000000 1.000000 10.000000 1.000000\n"
        " 30\n"
        " 20  19\n"
        " 18 4 10.000000 2.000000 4.000000 3.000000 0.000000 3.000000 0.000000 2.000000 \n"
        " 1  10.000000 2.000000 4.000000 3.000000\n"
        " 20  11\n"
        " 18 4 10.000000 2.000000 4.000000 3.000000 0.000000 3.000000 0.000000 2.000000 \n"
        " 1  10.000000 2.000000 4.000000 3.000000\n"
        " 31\n"
        " 14 0.000000 0\n"
        " 10 11.000000 2.933333 11.000000 2.933333 228 \xAE" "4.0\xAF\n"
        " 1  10.000000 2.000000 10.000000 2.000000\n"
        /* closing line */
        " 1  0.000000 3.000000 11.000000 3.000000\n"
        /* the run's peak at z 2 */
        " 1  0.000000 2.000000 11.000000 2.000000\n"
        " 14 0.000000 0\n"
        " 10 11.000000 1.933333 11.000000 1.933333 228 \xAE" "10.0\xAF\n"
        /* the kink at z 1 */
        " 14 0.000000 0\n"
        " 10 11.000000 0.933333 11.000000 0.933333 228 \xAE" "10.0\xAF\n"
        " 1  0.000000 1.000000 11.000000 1.000000\n"));
}

/* A jump from 12 to 30 between two kind-0 segments (v_max 30): 12 stands
** above and 30 hangs below the boundary's label line; the run's peak at the
** last text depth gets no label of its own. */
TEST_F(ErddOliFlaeche, LaufSprung) {
    ERDDR_RES a[2] = {Segment(0, 1, 12, 12), Segment(1, 2, 30, 30)};
    Seite(0, 1, 0, 30, 2, a);
    std::string s = Text();
    EXPECT_TRUE(GleicherText(BodenRecords(s, " 10"),
        " 10 31.000000 0.066667 31.000000 0.066667 204 \xAE" "12.0\xAF\n"
        " 10 31.000000 0.933333 31.000000 0.933333 228 \xAE" "12.0\xAF\n"
        " 10 31.000000 1.066667 31.000000 1.066667 204 \xAE" "30.0\xAF\n"
        " 10 31.000000 1.933333 31.000000 1.933333 228 \xAE" "30.0\xAF\n"));
    EXPECT_NE(s.find(" 14 0.000000 0\n"
                     " 10 31.000000 0.933333 31.000000 0.933333 228 \xAE" "12.0\xAF\n"
                     " 1  0.000000 1.000000 31.000000 1.000000\n"),
              std::string::npos);
}

/* Kink labels: the candidates by measure, round(0.33 n) of them tried (at
** most 3), while their measure is at least 0.5. The ordinate line rises by
** the given slope per metre in each 1-m segment, so the measure at the top
** of segment i is slope[i-1] - slope[i]. */
TEST_F(ErddOliFlaeche, KnickAuswahl) {
    struct Fall {
        const char *name;
        std::vector<double> steigung;
        std::vector<int> knickTiefen;
    };
    const Fall FAELLE[] = {
        {"Masse 2.0 0.8 0.6 0.3: round(1.32) = 1 Text", {10, 8, 7.2, 6.6, 6.3}, {1}},
        {"zwoelf Kandidaten, vier ab 0.5: hoechstens 3",
         {10, 9, 8.1, 7.3, 6.6, 6.5, 6.4, 6.3, 6.2, 6.1, 6.0, 5.9, 5.8},
         {1, 2, 3}},
        {"zehn Kandidaten, 1.0 0.9 0.4 ...: Schluss unter 0.5",
         {10, 9, 8.1, 7.7, 7.4, 7.1, 6.8, 6.5, 6.2, 5.9, 5.6},
         {1, 2}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leeren();
        int n = (int)f.steigung.size();
        std::vector<ERDDR_RES> a;
        std::vector<double> e(1, 0.0);
        for (int i = 0; i < n; i++) {
            e.push_back(e.back() + f.steigung[i]);
            a.push_back(Segment(i, i + 1, e[i], e[i + 1]));
        }
        Seite(0, 1, 0, e.back(), n, a.data());

        /* Texts: the first value, the kinks (standing above their depth) and
        ** the last value; the peak at the bottom is already labelled. */
        std::string soll;
        char z[160];
        double xt = e.back() + 1;
        snprintf(z, sizeof z, " 10 %f 0.066667 %f 0.066667 204 \xAE" "0.0\xAF\n", xt, xt);
        soll += z;
        snprintf(z, sizeof z, " 10 %f %f %f %f 228 \xAE%.1f\xAF\n", xt, n - 1.0 / 15, xt,
                 n - 1.0 / 15, e.back());
        soll += z;
        for (int k : f.knickTiefen) {
            snprintf(z, sizeof z, " 10 %f %f %f %f 228 \xAE%.1f\xAF\n", xt, k - 1.0 / 15, xt,
                     k - 1.0 / 15, e[k]);
            soll += z;
        }
        EXPECT_TRUE(GleicherText(BodenRecords(Text(), " 10"), soll));
    }
}

/* Circled signs in the middle of a run: with colour_mode 1 and colour output
** on they stand between the records 59 and 60; with colour output off, or
** colour_mode 2, without those records. */
TEST_F(ErddOliFlaeche, KreiszeichenNurOhneFarbe) {
    ERDDR_RES a[1] = {Segment(0, 2, 10, 10)};
    const char *ende =
        " 14 0.000000 0\n"
        " 10 5.000000 1.000000 5.000000 1.000000 210 \xAE+\xAF\n";
    struct Fall {
        const char *name;
        int farbe, modus;
        const char *anfang;
        bool endif;
    };
    const Fall FAELLE[] = {
        {"Farbausgabe, Modus 1", 1, 1, "61\n59\n 30\n 52\n 20  0\n 18 32 ", true},
        {"ohne Farbausgabe, Modus 1", 0, 1, "\n 30\n 20  0\n 18 32 ", false},
        {"Farbausgabe, Modus 2", 1, 2, "\n 30\n 52\n 20  0\n 18 32 ", false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leeren();
        OliSetFarbStatus(f.farbe);
        d.colour_mode = f.modus;
        Seite(0, 1, 0, 10, 1, a);
        std::string s = Text();
        size_t i = s.find(f.anfang);
        ASSERT_NE(i, std::string::npos) << Cp850Utf8(s);
        std::string soll = std::string(f.farbe ? " 31\n 53\n" : " 31\n") + ende + (f.endif ? "60\n" : "");
        ASSERT_GE(s.size(), soll.size());
        EXPECT_EQ(s.substr(s.size() - soll.size()), soll);
        EXPECT_EQ(s.find("\n61\n") != std::string::npos, f.endif);
    }
}

/* A factor that rounds to 0 draws nothing. */
TEST_F(ErddOliFlaeche, FaktorNullZeichnetNichts) {
    ERDDR_RES a[1] = {Segment(0, 2, 10, 10)};
    d.kind = 1;
    _Erdd_Oli_Diagramm_Flaeche(&d, 1, a, 0.0004, 1, 1, 0, 10, 1.0, 0.2, 1.0, 1.0, &P);
    EXPECT_EQ(Text(), "");
}

/* Vertical ordinates as an inner area inside the main one, and the vertical
** arrow of kind 2 beside the wall, pointing down for a positive bottom value. */
TEST_F(ErddOliFlaeche, InnereFlaecheUndVertikalpfeil) {
    ERDDR_RES a[1] = {Segment(0, 2, 10, 10)};
    a[0].ev_top = 4;
    a[0].ev_bottom = 4;
    d.with_ev = 1;
    Seite(1, 1, 0, 10, 1, a);
    std::string s = Text();
    EXPECT_TRUE(GleicherText(BodenRecords(s, " 18"),
        " 18 4 10.000000 0.000000 10.000000 2.000000 0.000000 2.000000 0.000000 0.000000 \n"
        " 18 4 4.000000 0.000000 4.000000 2.000000 0.000000 2.000000 0.000000 0.000000 \n"));
    EXPECT_TRUE(GleicherText(BodenRecords(s, " 20"), " 20  32\n 20  11\n"));

    Leeren();
    d.with_ev = 0;
    Seite(2, 1, 0, 4, 1, a);
    s = Text();
    EXPECT_TRUE(GleicherText(BodenRecords(s, " 20"), " 20  12\n 20  11\n"));
    EXPECT_NE(s.find(" 1  -0.100000 0.050000 -0.100000 1.950000\n"
                     " 1  -0.050000 1.850000 -0.100000 1.950000\n"
                     " 1  -0.150000 1.850000 -0.100000 1.950000\n"),
              std::string::npos)
        << Cp850Utf8(s);
}
