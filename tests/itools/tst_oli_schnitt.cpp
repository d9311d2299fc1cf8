/* tst_oli_schnitt.cpp -- section lines and boundary lines with their records. */
#include "oli_symbol_hilfe.h"

#include <string.h>

#include "oli_schnitt.h"
#include "zamalloc.h"

class OliSchnittTest : public OliGrafikTest {
protected:
    OLI_GRENZLINIE g{};

    void SetUp() override
    {
        OliGrafikTest::SetUp();
        Block(0, 0, 10, 10);
    }

    void TearDown() override
    {
        Destroy_OLI_GRENZLINIE(&g);
        OliGrafikTest::TearDown();
    }

    /* A base from (0, 0) to (4, 0) with ordinates at 0, 1, 2, ... */
    void Werte(std::initializer_list<double> w)
    {
        Destroy_OLI_GRENZLINIE(&g);
        InitAlloc_OLI_GRENZLINIE(&g, (int)w.size());
        g.x2 = 4;
        g.parallel = 0;
        int i = 0;
        for (double v : w) {
            g.position[i] = i;
            g.wert[i] = v;
            i++;
        }
    }
};

/* Size 0.5 and one-letter texts: stubs of 1 cm on the left, arrows of 0.26 cm
** opening towards the line, each letter (1 + 0.5) x 0.25 / 2.7 cm beyond its
** stub's end. */
TEST_F(OliSchnittTest, Schnittlinie)
{
    OliSchnittlinie_cm(0, 0, 4, 0, 0.5, "A", "A");
    EXPECT_TRUE(GleicherText(Grafik(),
                             " 30\n"
                             " 6 0.025000\n"
                             " 38 4 0.2 0.07 0.008 0.07 0\n"
                             " 1  0.000000 1.000000 0.000000 0.000000\n"
                             " 1  0.000000 0.000000 4.000000 0.000000\n"
                             " 1  4.000000 0.000000 4.000000 1.000000\n"
                             " 20  64\n"
                             " 38 0   0\n"
                             " 18 3 0.000000 1.000000 0.130000 0.774833 -0.130000 0.774833 \n"
                             " 18 3 4.000000 1.000000 4.130000 0.774833 3.870000 0.774833 \n"
                             " 13 0.250000\n"
                             " 8 6\n"
                             " 14 0.000000 0\n"
                             " 10 0.000000 1.138889 0.000000 1.138889 210 \xAE" "A\xAF\n"
                             " 14 0.000000 0\n"
                             " 10 4.000000 1.138889 4.000000 1.138889 210 \xAE" "A\xAF\n"
                             " 31\n"));
}

TEST_F(OliSchnittTest, SchnittlinieEnden)
{
    /* No first text: neither stub, arrow nor text at the start. */
    OliSchnittlinie_cm(0, 0, 4, 0, 0.5, nullptr, "B");
    std::string s = Grafik();
    EXPECT_EQ(OliRecords(s, 1),
              (std::vector<std::string>{" 1  0.000000 0.000000 4.000000 0.000000",
                                        " 1  4.000000 0.000000 4.000000 1.000000"}));
    EXPECT_EQ(OliRecords(s, 18).size(), 1u);
    EXPECT_EQ(OliRecordTexte(s, 10), std::vector<std::string>{"B"});

    /* Negative size: stubs to the right, texts beyond them. An empty text
    ** keeps stub and arrow. */
    Leere();
    OliSchnittlinie_cm(0, 0, 4, 0, -0.5, "A", "");
    s = Grafik();
    EXPECT_EQ(OliRecords(s, 1)[0], " 1  0.000000 -1.000000 0.000000 0.000000");
    std::vector<std::string> pfeile = OliRecords(s, 18);
    ASSERT_EQ(pfeile.size(), 2u);
    EXPECT_EQ(pfeile[0], " 18 3 0.000000 -1.000000 -0.130000 -0.774833 0.130000 -0.774833 ");
    EXPECT_EQ(OliRecords(s, 10),
              std::vector<std::string>{" 10 0.000000 -1.138889 0.000000 -1.138889 210 \xAE" "A\xAF"});
}

/* Two ordinates 1 and 2 at 1 and 3 on a base of 4, side 0: the area left of
** the base, both end labels, the base line last. */
TEST_F(OliSchnittTest, Grenzlinie)
{
    InitAlloc_OLI_GRENZLINIE(&g, 2);
    g.x2 = 4;
    g.parallel = 0;
    g.seite = 0;
    g.nachkomma = 1;
    g.position[0] = 1;
    g.position[1] = 3;
    g.wert[0] = 1;
    g.wert[1] = 2;
    OliGrenzline(&g);
    EXPECT_TRUE(GleicherText(
        Grafik(),
        " 38 0   0\n"
        " 4 1\n"
        " 20  11\n"
        " 18 4 1.000000 1.000000 3.000000 2.000000 4.000000 0.000000 0.000000 0.000000 \n"
        " 1  1.000000 1.000000 3.000000 2.000000\n"
        " 1  3.000000 2.000000 4.000000 0.000000\n"
        " 1  4.000000 0.000000 0.000000 0.000000\n"
        " 1  1.000000 1.000000 0.000000 0.000000\n"
        " 1  1.000000 0.000000 1.000000 1.000000\n"
        " 9 1.000000 1.300000 1.000000 1.300000 210 \xAE" "1.0\xAF\n"
        " 1  3.000000 0.000000 3.000000 2.000000\n"
        " 9 3.000000 2.300000 3.000000 2.300000 210 \xAE" "2.0\xAF\n"
        " 38 0   0\n"
        " 4 3\n"
        " 1  0.000000 0.000000 4.000000 0.000000\n"));
}

/* Labels at both ends and at every turn of the values, circled signs at the
** turns (the first ordinate counts when its next difference is negative). */
TEST_F(OliSchnittTest, GrenzlinieExtrema)
{
    struct Fall {
        const char *name;
        std::initializer_list<double> werte;
        std::vector<std::string> texte;
        size_t kreise;
    };
    const Fall FAELLE[] = {
        {"auf ab auf", {1, 3, 2, 4}, {"1.00", "3.00", "+", "2.00", "+", "4.00"}, 2},
        {"fallend", {5, 4, 3}, {"5.00", "+", "3.00"}, 1},
        {"negativ", {-1, -3, -2}, {"-1.00", "-", "-3.00", "-", "-2.00"}, 2},
        {"steigend", {1, 2, 3}, {"1.00", "3.00"}, 0},
        {"eine", {2}, {"2.00"}, 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Leere();
        Werte(f.werte);
        OliGrenzline(&g);
        EXPECT_EQ(OliRecordTexte(Grafik(), 9), f.texte);
        std::vector<std::string> flaechen = OliRecords(Grafik(), 18);
        /* The ordinate area and one disc per circled sign. */
        EXPECT_EQ(flaechen.size(), 1 + f.kreise);
    }
}

TEST_F(OliSchnittTest, GrenzlinieSeiteUndLage)
{
    /* The initial side puts positive ordinates to the right of the base. */
    Werte({1, 2});
    OliGrenzline(&g);
    EXPECT_EQ(OliRecords(Grafik(), 18)[0],
              " 18 4 0.000000 -1.000000 1.000000 -2.000000 4.000000 0.000000 0.000000 0.000000 ");
    EXPECT_EQ(OliRecords(Grafik(), 9)[0], " 9 0.000000 -1.300000 0.000000 -1.300000 210 \xAE" "1.00\xAF");

    /* Positions beyond the base end are drawn at its end; a negative fill
    ** style keeps the current one. */
    Leere();
    Werte({1, 2});
    g.position[1] = 10;
    g.fuellstil = -1;
    g.seite = 0;
    OliGrenzline(&g);
    EXPECT_EQ(OliRecords(Grafik(), 18)[0],
              " 18 4 0.000000 1.000000 4.000000 2.000000 4.000000 0.000000 0.000000 0.000000 ");
    EXPECT_TRUE(OliRecords(Grafik(), 20).empty());

    /* The dashed parallel 0.1 cm to the right of the base's direction. */
    Leere();
    Werte({1});
    g.parallel = 1;
    OliGrenzline(&g);
    std::string s = Grafik();
    const std::string ende = " 1  0.000000 0.000000 4.000000 0.000000\n"
                             " 4 1\n"
                             " 38 2 0.1 0.1 0\n"
                             " 1  0.000000 -0.100000 4.000000 -0.100000\n";
    ASSERT_GE(s.size(), ende.size());
    EXPECT_TRUE(GleicherText(s.substr(s.size() - ende.size()), ende));
}

TEST_F(OliSchnittTest, GrenzlinieNichtGezeichnet)
{
    Werte({1, 2});
    g.x2 = 0.05;
    OliGrenzline(&g);
    Werte({});
    OliGrenzline(&g);
    EXPECT_EQ(Grafik(), "");
}

TEST_F(OliSchnittTest, GrenzlinieOhneFuellung)
{
    OliSetFilling(0);
    Werte({1, 2});
    OliGrenzline(&g);
    EXPECT_TRUE(OliRecords(Grafik(), 18).empty());
    EXPECT_EQ(OliRecords(Grafik(), 20), std::vector<std::string>{" 20  0"});
}

TEST_F(OliSchnittTest, Datensatz)
{
    int nalloc = NALLOC;
    OLI_GRENZLINIE z{};

    InitAlloc_OLI_GRENZLINIE(&g, 3);
    EXPECT_EQ(g.fuellstil, 11);
    EXPECT_EQ(g.parallel, 1);
    EXPECT_EQ(g.reserve, 2);
    EXPECT_EQ(g.n, 3);
    EXPECT_EQ(g.massstab, 1.0);
    EXPECT_EQ(g.textabstand, 0.3);
    EXPECT_EQ(g.nachkomma, 2);
    EXPECT_EQ(g.seite, 1);
    EXPECT_EQ(g.name[0], '\0');
    EXPECT_EQ(g.wert[2], 0.0);
    EXPECT_EQ(g.position[2], 0.0);
    g.wert[1] = 7;
    /* A name of twelve characters without terminator is cut to eleven. */
    memset(g.name, 'N', sizeof g.name);

    InitAlloc_OLI_GRENZLINIE(&z, 1);
    Copy_OLI_GRENZLINIE(&z, &g);
    EXPECT_STREQ(z.name, "NNNNNNNNNNN");
    EXPECT_EQ(z.n, 3);
    EXPECT_NE(z.wert, g.wert);
    EXPECT_EQ(z.wert[1], 7.0);
    g.wert[1] = 8;
    EXPECT_EQ(z.wert[1], 7.0);

    /* A source without ordinates releases the target's arrays. */
    OLI_GRENZLINIE leer{};
    InitAlloc_OLI_GRENZLINIE(&leer, 0);
    EXPECT_EQ(leer.wert, nullptr);
    Copy_OLI_GRENZLINIE(&z, &leer);
    EXPECT_EQ(z.n, 0);
    EXPECT_EQ(z.wert, nullptr);
    EXPECT_EQ(z.position, nullptr);

    Copy_OLI_GRENZLINIE(&z, &z);
    Destroy_OLI_GRENZLINIE(&z);
    Destroy_OLI_GRENZLINIE(&g);
    EXPECT_EQ(g.wert, nullptr);
    EXPECT_EQ(NALLOC, nalloc);
}
