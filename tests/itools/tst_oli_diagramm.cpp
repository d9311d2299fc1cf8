/* tst_oli_diagramm.cpp -- framed line diagrams, the quick diagram and the
** value diagrams over depth. */
#include "oli_symbol_hilfe.h"

#include <string.h>

#include "oli_diagramm.h"

// Checks the diagram frame written by OliDiagrammStart and closed by OliDiagrammEnde, the quick
// diagram OliDiagramm, and the two value diagrams over depth, plot_z_Diagramm and
// plot_yz_Diagramm. Start writes a header, the paper extent line and the axes to graf, and records
// in DIAGRAMM_GUELTIG whether the frame was valid. After a failed Start, both the end line and the
// quick diagram write nothing. The value diagrams draw into the block set by Block; they return 1
// when drawn and 0 when the input is rejected, and write nothing in that case. Output is compared
// whole with GleicherText or picked by record code with OliRecords and OliRecordTexte.
class OliDiagrammTest : public OliGrafikTest {
protected:
    OLIDIAGRAMM d;

    void SetUp() override
    {
        OliGrafikTest::SetUp();
        // Filling with 'x' first makes every byte that InitOLIDIAGRAMM leaves alone visible, as
        // the titles' second character shows in Vorgaben.
        memset(&d, 'x', sizeof d);
        InitOLIDIAGRAMM(&d);
    }
};

TEST_F(OliDiagrammTest, Vorgaben)
{
    // The defaults are 5 cm wide with a 0.5 cm margin and values up to 100; the negative step
    // means no ticks are drawn, and there is no grid.
    EXPECT_EQ(d.breite, 5.0);
    EXPECT_EQ(d.rand_xmin, 0.5);
    EXPECT_EQ(d.xmax, 100.0);
    EXPECT_EQ(d.xrichtung, 1);
    EXPECT_EQ(d.yrichtung, 0);
    EXPECT_EQ(d.xteilung, -1.0);
    EXPECT_EQ(d.raster, 0);
    EXPECT_EQ(d.xtitel[0], '\0');
    EXPECT_EQ(d.ytitel[0], '\0');
    /* The rest of the titles is left alone. */
    EXPECT_EQ(d.xtitel[1], 'x');
    // It returns its argument, so a call can sit inside an expression.
    EXPECT_EQ(InitOLIDIAGRAMM(&d), &d);
}

/* The default frame: 4 cm for 100 values, 0.5 cm margins, arrows and titles. */
TEST_F(OliDiagrammTest, RahmenOhneTeilung)
{
    strcpy(d.xtitel, "x");
    strcpy(d.ytitel, "y");
    // A width of 5 less two margins of 0.5 leaves 4 cm for 0..100, so the x axis runs 0..4 and the
    // extent line is -0.5..4.5. The arrow tip lies 0.2 beyond the axis end, the x title 0.3 beyond
    // and the y title 0.25 beyond; a return of 0 means the frame was valid.
    EXPECT_EQ(OliDiagrammStart(graf, &d), 0);
    // The end adds only the closing -1 line.
    OliDiagrammEnde();
    EXPECT_TRUE(GleicherText(Grafik(),
                             "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                             "-0.500000 4.500000 -0.500000 4.500000\n"
                             " 13 0.250000\n"
                             " 16 2.000000\n"
                             " 38 0   0\n"
                             " 1  0.000000 0.000000 4.000000 0.000000\n"
                             " 18 3 4.200000 0.000000 4.000000 -0.100000 4.000000 0.100000 \n"
                             " 14 0.000000 0\n"
                             " 10 4.300000 0.000000 4.300000 0.000000 209 \xAEx\xAF\n"
                             " 4 2\n"
                             " 13 0.250000\n"
                             " 38 0   0\n"
                             " 1  0.000000 0.000000 0.000000 4.000000\n"
                             " 18 3 0.000000 4.200000 -0.100000 4.000000 0.100000 4.000000 \n"
                             " 14 0.000000 0\n"
                             " 10 0.000000 4.250000 0.000000 4.250000 226 \xAEy\xAF\n"
                             " -1\n"));
}

/* Ticks every 0.5 over -1..1 at 1 cm per value, numbers with one decimal,
** the dashed grid through every tick. */
TEST_F(OliDiagrammTest, RahmenMitTeilungUndRaster)
{
    // Here 3 cm less two margins leaves 2 cm for -1..1, which is 1 cm per value. Ticks come only
    // at -0.5 and 0.5, not at the ends or at 0. Each has its number 0.2 below, a stroke 0.1 to
    // either side of the axis, the gitter records and a grid line across the whole range.
    d.breite = d.hoehe = 3.0;
    d.xmin = d.ymin = -1;
    d.xmax = d.ymax = 1;
    d.xteilung = d.yteilung = 0.5;
    d.raster = 1;
    strcpy(d.xtitel, "x");
    ASSERT_EQ(OliDiagrammStart(graf, &d), 0);
    // The same two records come before every grid line, so they are kept in one string.
    const std::string gitter = " 4 1\n 38 2 0.03 0.05 0\n";
    EXPECT_TRUE(GleicherText(
        Grafik(),
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
        "-1.500000 1.500000 -1.500000 1.500000\n"
        " 13 0.250000\n"
        " 16 2.000000\n"
        " 38 0   0\n"
        " 1  -1.000000 0.000000 1.000000 0.000000\n"
        " 18 3 1.200000 0.000000 1.000000 -0.100000 1.000000 0.100000 \n"
        " 14 0.000000 0\n"
        " 10 1.300000 0.000000 1.300000 0.000000 209 \xAEx\xAF\n"
        " 13 0.200000\n"
        " 14 0.000000 0\n"
        " 10 -0.500000 -0.200000 -0.500000 -0.200000 226 \xAE-0.5\xAF\n"
        " 4 2\n 38 0   0\n"
        " 1  -0.500000 -0.100000 -0.500000 0.100000\n" +
            gitter +
            " 1  -0.500000 -1.000000 -0.500000 1.000000\n"
            " 14 0.000000 0\n"
            " 10 0.500000 -0.200000 0.500000 -0.200000 202 \xAE" "0.5\xAF\n"
            " 4 2\n 38 0   0\n"
            " 1  0.500000 -0.100000 0.500000 0.100000\n" +
            gitter +
            " 1  0.500000 -1.000000 0.500000 1.000000\n"
            " 4 2\n"
            " 13 0.250000\n"
            " 38 0   0\n"
            " 1  0.000000 -1.000000 0.000000 1.000000\n"
            " 18 3 0.000000 1.200000 -0.100000 1.000000 0.100000 1.000000 \n"
            " 14 0.000000 0\n"
            " 10 0.000000 1.250000 0.000000 1.250000 226 \xAE\xAF\n"
            " 13 0.200000\n"
            " 14 0.000000 0\n"
            " 10 -0.150000 -0.500000 -0.150000 -0.500000 212 \xAE-0.5\xAF\n"
            " 4 2\n 38 0   0\n"
            " 1  -0.100000 -0.500000 0.100000 -0.500000\n" +
            gitter +
            " 1  -1.000000 -0.500000 1.000000 -0.500000\n"
            " 14 0.000000 0\n"
            " 10 -0.150000 0.500000 -0.150000 0.500000 212 \xAE" "0.5\xAF\n"
            " 4 2\n 38 0   0\n"
            " 1  -0.100000 0.500000 0.100000 0.500000\n" +
            gitter + " 1  -1.000000 0.500000 1.000000 0.500000\n"));
}

TEST_F(OliDiagrammTest, TeilungStellen)
{
    struct Fall {
        const char *name;
        double bereich, teilung;
        std::vector<std::string> zahlen;
    };
    const Fall FAELLE[] = {
        {"zwei Stellen", 0.1, 0.05, {"-0.05", "0.05"}},
        {"eine Stelle", 1.0, 0.5, {"-0.5", "0.5"}},
        {"keine Stelle", 5.0, 2.0, {"-2", "-4", "2", "4"}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        // The range is -bereich..bereich. The ends and 0 get no number, and the negative side
        // comes first, going outward from 0, as the order -2, -4, 2, 4 shows. The decimals follow
        // the step: 0.05 gives two, 0.5 one and 2 none.
        d.xmin = -f.bereich;
        d.xmax = f.bereich;
        d.xteilung = f.teilung;
        ASSERT_EQ(OliDiagrammStart(graf, &d), 0);
        // The first and last record 10 are the x and y titles, written even when empty, so only
        // the records between them are numbers.
        std::vector<std::string> t = OliRecordTexte(Grafik(), 10);
        ASSERT_EQ(t.size(), f.zahlen.size() + 2);
        EXPECT_EQ(std::vector<std::string>(t.begin() + 1, t.end() - 1), f.zahlen);
    }
}

/* Mirrored axes: the block's corners swap, the titles and numbers move to the
** other side. */
TEST_F(OliDiagrammTest, GespiegelteAchsen)
{
    d.breite = d.hoehe = 3.0;
    d.xmin = d.ymin = -1;
    d.xmax = d.ymax = 1;
    d.xteilung = d.yteilung = 0.5;
    // With xrichtung 3 and yrichtung 2 the extent line, z[4], lists both ranges from 1.5 down to
    // -1.5. The labels change their placement codes, and the y numbers move to x +0.15.
    d.xrichtung = 3;
    d.yrichtung = 2;
    ASSERT_EQ(OliDiagrammStart(graf, &d), 0);
    std::vector<std::string> z = TextZeilen(Grafik());
    ASSERT_GT(z.size(), 4u);
    EXPECT_EQ(z[4], "1.500000 -1.500000 1.500000 -1.500000");
    std::vector<std::string> t = OliRecords(Grafik(), 10);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0], " 10 1.300000 0.000000 1.300000 0.000000 212 \xAE\xAF");
    EXPECT_EQ(t[1], " 10 -0.500000 0.150000 -0.500000 0.150000 202 \xAE-0.5\xAF");
    EXPECT_EQ(t[2], " 10 0.500000 -0.150000 0.500000 -0.150000 226 \xAE" "0.5\xAF");
    EXPECT_EQ(t[3], " 10 0.000000 1.250000 0.000000 1.250000 202 \xAE\xAF");
    EXPECT_EQ(t[4], " 10 0.150000 -0.500000 0.150000 -0.500000 209 \xAE-0.5\xAF");
}

/* A title is text, not a format. */
TEST_F(OliDiagrammTest, TitelMitProzent)
{
    strcpy(d.xtitel, "Last [%s %d %%]");
    ASSERT_EQ(OliDiagrammStart(graf, &d), 0);
    EXPECT_EQ(OliRecordTexte(Grafik(), 10)[0], "Last [%s %d %%]");
}

/* An empty value range writes nothing, and the end line and the quick
** diagram wait for a valid frame. */
TEST_F(OliDiagrammTest, UngueltigerRahmen)
{
    const double x[2] = {0, 1}, y[2] = {0, 1};
    d.xmax = d.xmin = 5;
    EXPECT_EQ(OliDiagrammStart(graf, &d), 1);
    OliDiagrammEnde();
    OliDiagramm(graf, 2, x, y, 1, 0, 4, 2);
    EXPECT_EQ(Grafik(), "");
    EXPECT_EQ(DIAGRAMM_GUELTIG, 0);

    InitOLIDIAGRAMM(&d);
    // A ymax of 0.0004 with the other defaults is rejected as well, again without output.
    d.ymax = 0.0004;
    EXPECT_EQ(OliDiagrammStart(graf, &d), 1);
    EXPECT_EQ(Grafik(), "");

    InitOLIDIAGRAMM(&d);
    // A successful Start lets the quick diagram draw again; Leere drops the frame, so only the
    // quick diagram's output is checked.
    EXPECT_EQ(OliDiagrammStart(graf, &d), 0);
    Leere();
    OliDiagramm(graf, 2, x, y, 1, 0, 4, 2);
    EXPECT_NE(Grafik(), "");
}

TEST_F(OliDiagrammTest, SchnellDiagramm)
{
    const double x[3] = {0, 1, 2}, y[3] = {0, 2, 1};
    // With width 4 and height 2, x 0..2 maps to 0..4, which is 2 cm per value, and y 0..2 maps to
    // 0..2. The extent line adds 1 cm on each side, and no 30/31 group is written.
    OliDiagramm(graf, 3, x, y, 1, 0, 4, 2);
    EXPECT_TRUE(GleicherText(Grafik(),
                             "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                             "-1.000000 5.000000 -1.000000 3.000000\n"
                             " 1  0.000000 0.000000 4.000000 0.000000\n"
                             " 1  0.000000 0.000000 0.000000 2.000000\n"
                             " 1  0.000000 0.000000 2.000000 2.000000\n"
                             " 1  2.000000 2.000000 4.000000 1.000000\n"
                             " -1\n"));
    // The quick diagram leaves OFP pointing at graf, with MX and MMAX both 2 after this call.
    EXPECT_EQ(OFP, graf);
    EXPECT_EQ(MX, 2.0);
    EXPECT_EQ(MMAX, 2.0);

    Leere();
    // The arguments 3 and 2 swap both ranges in the extent line, to 5..-1 and 3..-1.
    OliDiagramm(graf, 3, x, y, 3, 2, 4, 2);
    EXPECT_EQ(TextZeilen(Grafik())[4], "5.000000 -1.000000 3.000000 -1.000000");

    Leere();
    // A count of 0 points writes nothing, not even the header.
    OliDiagramm(graf, 0, x, y, 1, 0, 4, 2);
    EXPECT_EQ(Grafik(), "");
}

/* Values 0, 2, 1 at equal steps over the area's height: the area from the
** zero line, the value axis at the bottom, ticks at 1 and 2, the label turned
** along the depth. */
TEST_F(OliDiagrammTest, WertDiagrammGleicheSchritte)
{
    const double v[3] = {0, 2, 1};
    Block(0, 0, 10, 10);
    // Depth 0..2 over the height 4 gives 2 cm per unit. Values 0..2 over x 0.46..5 give 2.27 cm
    // per unit, so value 1 lands at 0.46+2.27=2.73. The area starts and ends on the zero line.
    // Tick strokes reach 0.06 either side of y 4, with numbers 0.28 below in size 0.4, and the
    // label e without a title is a record 9 at mid height 2.
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 4, 0, 2, v, 3, "e", "", 0.5), 1);
    EXPECT_TRUE(GleicherText(
        Grafik(),
        " 30\n"
        " 20  11\n"
        " 6 0.015000\n"
        " 18 5 0.460000 0.000000 0.460000 0.000000 5.000000 2.000000 2.730000 4.000000 "
        "0.460000 4.000000 \n"
        " 1  0.460000 0.000000 0.460000 0.000000\n"
        " 1  0.460000 0.000000 5.000000 2.000000\n"
        " 1  5.000000 2.000000 2.730000 4.000000\n"
        " 1  2.730000 4.000000 0.460000 4.000000\n"
        " 1  0.460000 0.000000 0.460000 4.000000\n"
        " 6 0.040000\n"
        " 1  0.460000 0.000000 0.460000 4.000000\n"
        " 1  0.460000 4.000000 5.000000 4.000000\n"
        " 6 0.010000\n"
        " 8 6\n"
        " 13 0.400000\n"
        " 1  2.730000 3.940000 2.730000 4.060000\n"
        " 14 0.000000 0\n"
        " 10 2.730000 4.280000 2.730000 4.280000 210 \xAE" "1\xAF\n"
        " 1  5.000000 3.940000 5.000000 4.060000\n"
        " 14 0.000000 0\n"
        " 10 5.000000 4.280000 5.000000 4.280000 210 \xAE" "2\xAF\n"
        " 7 7\n"
        " 20  0\n"
        " 23 1 0\n"
        " 9 0.020000 2.000000 0.020000 2.000000 466 \xAE" "e\xAF\n"
        " 31\n"));
}

/* The same values over the depths 0, 1, 2 with a title: the area moves down
** by 1.3 text sizes, the label is a turned text, the title stands 0.95 text
** sizes above the area. */
TEST_F(OliDiagrammTest, WertDiagrammTiefen)
{
    const double z[3] = {0, 1, 2}, v[3] = {0, 2, 1};
    Block(0, 0, 10, 10);
    // The height 4.65 less 1.3*0.5=0.65 for the title leaves 4, so every y of the previous test
    // moves by 0.65. The title is centred at (0.46+5)/2=2.73 and stands at 0.65-0.95*0.5=0.175.
    // The label gets size 0.5 and direction 90, which is set back to 0 before the title.
    EXPECT_EQ(plot_yz_Diagramm(0, 0, 5, 4.65, z, v, 3, "e", "T", 0.5), 1);
    EXPECT_TRUE(GleicherText(
        Grafik(),
        " 30\n"
        " 20  11\n"
        " 6 0.015000\n"
        " 18 5 0.460000 0.650000 0.460000 0.650000 5.000000 2.650000 2.730000 4.650000 "
        "0.460000 4.650000 \n"
        " 1  0.460000 0.650000 0.460000 0.650000\n"
        " 1  0.460000 0.650000 5.000000 2.650000\n"
        " 1  5.000000 2.650000 2.730000 4.650000\n"
        " 1  2.730000 4.650000 0.460000 4.650000\n"
        " 1  0.460000 0.650000 0.460000 4.650000\n"
        " 6 0.040000\n"
        " 1  0.460000 0.650000 0.460000 4.650000\n"
        " 1  0.460000 4.650000 5.000000 4.650000\n"
        " 6 0.010000\n"
        " 8 6\n"
        " 13 0.400000\n"
        " 1  2.730000 4.590000 2.730000 4.710000\n"
        " 14 0.000000 0\n"
        " 10 2.730000 4.930000 2.730000 4.930000 210 \xAE" "1\xAF\n"
        " 1  5.000000 4.590000 5.000000 4.710000\n"
        " 14 0.000000 0\n"
        " 10 5.000000 4.930000 5.000000 4.930000 210 \xAE" "2\xAF\n"
        " 7 7\n"
        " 20  0\n"
        " 23 1 0\n"
        " 13 0.500000\n"
        " 14 90.000000 0\n"
        " 10 0.020000 2.650000 0.020000 2.650000 210 \xAE" "e\xAF\n"
        " 14 0.000000 0\n"
        " 10 2.730000 0.175000 2.730000 0.175000 210 \xAET\xAF\n"
        " 31\n"));
    // After the turned label the text direction ends at 0.
    EXPECT_EQ(OLIALPHATEXT, 0.0);
}

/* Constant values: the first and last count as 0 so the area has a width,
** reaching x2 between them; the caller's values stay. */
TEST_F(OliDiagrammTest, WertDiagrammKonstant)
{
    const double v[3] = {3, 3, 3};
    Block(0, 0, 10, 10);
    // With all values 3 the first and last points are drawn on the zero line at 0.46, and the
    // middle one at the right edge 5.
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 4, 0, 2, v, 3, "e", "", 0.5), 1);
    EXPECT_EQ(OliRecords(Grafik(), 18),
              std::vector<std::string>{" 18 5 0.460000 0.000000 0.460000 0.000000 5.000000 2.000000 "
                                       "0.460000 4.000000 0.460000 4.000000 "});
    EXPECT_EQ(v[0], 3.0);
    EXPECT_EQ(v[2], 3.0);
}

TEST_F(OliDiagrammTest, WertDiagrammTeilung)
{
    struct Fall {
        const char *name;
        double v0, v1;
        std::vector<std::string> zahlen;
    };
    // The label is a record 9 and the title is empty, so record 10 holds only tick numbers. In
    // these cases 0 gets a number only when the range crosses it.
    const Fall FAELLE[] = {
        {"Bereich 37: Schritt 20", 0, 37, {"20"}},
        {"Bereich 0.37: Schritt 0.2", 0, 0.37, {"0.2"}},
        {"beide Seiten", -1, 2, {"0", "2"}},
        {"negativ", -4, 1, {"0", "-3"}},
        {"nur negativ", -0.37, 0, {"-0.2"}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // Setting the block again in each pass clears the previous pass's records.
        Block(0, 0, 10, 10);
        const double v[2] = {f.v0, f.v1};
        EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 4, 0, 2, v, 2, "e", "", 0.5), 1);
        EXPECT_EQ(OliRecordTexte(Grafik(), 10), f.zahlen);
    }
}

/* Values far from 0 with a small range: only the ticks inside the range
** are visited. */
TEST_F(OliDiagrammTest, WertDiagrammFernVonNull)
{
    const double v[2] = {1e12, 1e12 + 0.37};
    Block(0, 0, 10, 10);
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 4, 0, 2, v, 2, "e", "", 0.5), 1);
    std::vector<std::string> t = OliRecordTexte(Grafik(), 10);
    ASSERT_EQ(t.size(), 1u);
    // The single number keeps all thirteen integer digits plus the one decimal of the 0.2 step.
    EXPECT_EQ(t[0], "1000000000000.2");
}

TEST_F(OliDiagrammTest, WertDiagrammNichtGezeichnet)
{
    // The arrays are zero except for the second entry, so two points give a real range.
    double v[101] = {0};
    double z[101] = {0};
    v[1] = 1;
    z[1] = 1;
    Block(0, 0, 10, 10);
    // Rejected in turn: 101 values, 1 value, a depth range of 0.05, a width of 0.5 and a height of
    // 0.05.
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 4, 0, 2, v, 101, "e", "", 0.5), 0);
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 4, 0, 2, v, 1, "e", "", 0.5), 0);
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 4, 0, 0.05, v, 2, "e", "", 0.5), 0);
    EXPECT_EQ(plot_z_Diagramm(0, 0, 0.5, 4, 0, 2, v, 2, "e", "", 0.5), 0);
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 0.05, 0, 2, v, 2, "e", "", 0.5), 0);
    /* The title's room leaves no height. */
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 0.7, 0, 2, v, 2, "e", "T", 0.5), 0);
    // plot_yz_Diagramm rejects 0 and 101 points, and none of the rejected calls has written
    // anything.
    EXPECT_EQ(plot_yz_Diagramm(0, 0, 5, 4, z, v, 0, "e", "", 0.5), 0);
    EXPECT_EQ(plot_yz_Diagramm(0, 0, 5, 4, z, v, 101, "e", "", 0.5), 0);
    EXPECT_EQ(Grafik(), "");
    // The same calls with 2 points draw and return 1.
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 4, 0, 2, v, 2, "e", "", 0.5), 1);
    EXPECT_EQ(plot_yz_Diagramm(0, 0, 5, 4, z, v, 2, "e", "", 0.5), 1);
    EXPECT_NE(Grafik(), "");
}
