/* tst_oli_ueberschrift.cpp -- numbered headings: numbering, text column and
** margins, bookmark groups, run-in headings and the old graphic form. */
#include "oli_fixture.h"

#include <sstream>

#include "oli_absatz.h"
#include "oli_layout.h"
#include "oli_ueberschrift.h"
#include "oli_zamversion.h"

using OliUeberschriftTest = OliTest;

/* The bookmark records of a print-list text, one per line. */
static std::string Lesezeichen(const std::string &text)
{
    // rfind at position 0 works as a prefix test, so only lines that begin with "#OLI_BOOKMARK"
    // are kept.
    std::istringstream in(text);
    std::string zeile, out;
    while (std::getline(in, zeile))
        if (zeile.rfind("#OLI_BOOKMARK", 0) == 0) out += zeile + "\n";
    return out;
}

TEST_F(OliUeberschriftTest, NummernFolge)
{
    struct Schritt {
        int level;
        const char *nummer;
    };
    static const Schritt SCHRITTE[] = {
        {1, "1."}, {2, "1.1."}, {2, "1.2."}, {1, "2."}, {2, "2.1."},
    };
    OliUeberschriftStart(3, 1, 0);
    EXPECT_STREQ(OliUberschrift_LetzteNummerierung(), "???");
    for (const Schritt &s : SCHRITTE) {
        SCOPED_TRACE(s.nummer);
        OliUeberschrift(f, s.level, "Titel");
        EXPECT_STREQ(OliUberschrift_LetzteNummerierung(), s.nummer);
    }
    EXPECT_EQ(OliUeberschriftGetNr(1), 2);
    EXPECT_EQ(OliUeberschriftGetNr(2), 1);
}

TEST_F(OliUeberschriftTest, EbeneEinsVollstaendig)
{
    /* The first heading after start-up: its tab stop must survive the text
    ** writer's initialisation. */
    OliUeberschriftStart(3, 1, 0);
    OliUeberschrift(f, 1, "Eingabe %d", 7);
    // Level 1 resets the margin, steps 0.254, reserves 3, writes bookmark code 16, puts the number
    // and title into a font 5 paragraph with a tab stop at 1.14, then sets the margin to 1.14 so
    // the following text lines up with the title.
    EXPECT_EQ(Text(),
              "#OLI_MARGINS 0x1 0 0\n"
              "#OLI_YPOS 1 0.254\n"
              "#OLI_RESERVE 3\n"
              "#OLI_BOOKMARK 16 \xAE\xCE@1. Eingabe 7\xAF\n"
              "\n#SHOWPARA\n0x40\n5\n0x0 1\n1 1.14\n-1\n"
              " \xCE@1.\xCEtEingabe 7\n"
              "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
              "#OLI_YPOS 1 0.1\n"
              "#OLI_MARGINS 0x1 1.14 0\n"
              "#OLI_YPOS 1 -0.19\n");
    EXPECT_FLOAT_EQ(LINKERRAND, 1.14f);
}

// With flag 1 the number and title are joined by a space in a plain paragraph with no tab stop,
// and the margin stays at 0; level 2 uses font 4 and bookmark code 0.
TEST_F(OliUeberschriftTest, EbeneZweiMitUndOhneTextLinks)
{
    struct Fall {
        const char *name;
        unsigned flags;
        const char *erwartet;
        float rand;
    };
    static const Fall FAELLE[] = {
        {"Textspalte", 0,
         "#OLI_MARGINS 0x1 0 0\n#OLI_YPOS 1 0.254\n#OLI_RESERVE 3\n"
         "#OLI_BOOKMARK 0 \xAE\xCE@1.1. Boden\xAF\n"
         "\n#SHOWPARA\n0x40\n4\n0x0 1\n1 1.14\n-1\n \xCEH\xCE@1.1.\xCEtBoden\xCEr\n"
         "#END_OF_TEXT\n0x0\n-1\n#OLI_MARGINS 0x1 1.14 0\n",
         1.14f},
        {"Text links", 1,
         "#OLI_MARGINS 0x1 0 0\n#OLI_YPOS 1 0.254\n#OLI_RESERVE 3\n"
         "#OLI_BOOKMARK 0 \xAE\xCE@1.1. Boden\xAF\n"
         "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH\xCE@1.1. Boden\xCEr\n"
         "#END_OF_TEXT\n0x0\n-1\n#OLI_MARGINS 0x1 0 0\n",
         0.0f},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        // The state is reset for each case so the numbering starts again at 1.
        ITOOLS_Reset_State();
        OliUeberschriftStart(3, 1, c.flags);
        OliUeberschrift(f, 1, "Eingabe");
        NeuerStrom();
        OliUeberschrift(f, 2, "Boden");
        EXPECT_EQ(Text(), c.erwartet);
        EXPECT_FLOAT_EQ(LINKERRAND, c.rand);
    }
}

TEST_F(OliUeberschriftTest, OhneNummern)
{
    OliUeberschriftStart(3, 1, 2);
    OliUeberschrift(f, 2, "Lasten");
    EXPECT_EQ(Text(),
              "#OLI_MARGINS 0x1 0 0\n#OLI_YPOS 1 0.254\n#OLI_RESERVE 3\n"
              "#OLI_BOOKMARK 0 \xAE" "Lasten\xAF\n"
              "\n#SHOWPARA\n0x0\n4\n-1\n \xCEHLasten\xCEr\n#END_OF_TEXT\n0x0\n-1\n"
              "#OLI_MARGINS 0x1 0 0\n");
    EXPECT_STREQ(OliUberschrift_LetzteNummerierung(), "???");
    EXPECT_EQ(OliUeberschriftGetNr(2), 1); /* counted all the same */
}

TEST_F(OliUeberschriftTest, TextspalteWaechstMitTiefsterEbene)
{
    struct Fall {
        const char *name;
        int levels, breite, level;
        const char *tab;
        const char *nummer;
    };
    // The tab stop depends on the level count and digit width, and it widens for the deepest level
    // actually used: level 3 with one declared level gives 1.14, and levels beyond 6 are numbered
    // like level 6.
    static const Fall FAELLE[] = {
        {"eine Ebene", 1, 1, 1, "1 0.63\n", "1."},
        {"dritte Ebene ohne zweite", 1, 1, 3, "1 1.14\n", "0.0.1."},
        {"zweistellig", 3, 2, 1, "1 1.74\n", "1."},
        {"sechs Ebenen", 6, 1, 6, "1 2.03\n", "0.0.0.0.0.1."},
        {"tiefer als sechs", 6, 1, 9, "1 2.03\n", "0.0.0.0.0.1."},
        {"vier Ebenen", 4, 1, 4, "1 1.32\n", "0.0.0.1."},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        ITOOLS_Reset_State();
        NeuerStrom();
        OliUeberschriftStart(c.levels, c.breite, 0);
        OliUeberschrift(f, c.level, "T");
        EXPECT_NE(Text().find(std::string("\n0x0 1\n") + c.tab), std::string::npos) << Text();
        EXPECT_STREQ(OliUberschrift_LetzteNummerierung(), c.nummer);
    }
}

TEST_F(OliUeberschriftTest, LesezeichenGruppenMitStandardwerten)
{
    // By default only levels 1 and 2 get bookmarks; level 1 opens a group (16), which is closed
    // (17) before the next level-1 heading and again by OliUeberschriftEnde.
    OliUeberschriftStart(3, 1, 0);
    OliUeberschrift(f, 1, "A");
    OliUeberschrift(f, 2, "B");
    OliUeberschrift(f, 3, "C"); /* deeper than MAXEBOOK: no bookmark */
    OliUeberschrift(f, 1, "D");
    OliUeberschriftEnde(f);
    EXPECT_EQ(Lesezeichen(Text()),
              "#OLI_BOOKMARK 16 \xAE\xCE@1. A\xAF\n"
              "#OLI_BOOKMARK 0 \xAE\xCE@1.1. B\xAF\n"
              "#OLI_BOOKMARK 17\n"
              "#OLI_BOOKMARK 16 \xAE\xCE@2. D\xAF\n"
              "#OLI_BOOKMARK 17\n");
    EXPECT_EQ(LAST_BOOKMARK_E, 1);
}

TEST_F(OliUeberschriftTest, TiefereLesezeichenGruppen)
{
    OliUeberschriftStart(3, 1, 0);
    // Raising both limits lets levels 2 and 3 open groups too, and each new heading closes the
    // open groups at its level and below.
    OliUeberschriftSetBookmarkEbene(4);
    OliUeberschriftSetBookmarkMaxBlockEbene(3);
    OliUeberschrift(f, 1, "A");
    OliUeberschrift(f, 2, "B");
    OliUeberschrift(f, 3, "C");
    OliUeberschrift(f, 2, "D"); /* closes the groups of C and B */
    OliUeberschriftEnde(f);     /* closes D and A */
    EXPECT_EQ(Lesezeichen(Text()),
              "#OLI_BOOKMARK 16 \xAE\xCE@1. A\xAF\n"
              "#OLI_BOOKMARK 16 \xAE\xCE@1.1. B\xAF\n"
              "#OLI_BOOKMARK 16 \xAE\xCE@1.1.1. C\xAF\n"
              "#OLI_BOOKMARK 17\n#OLI_BOOKMARK 17\n"
              "#OLI_BOOKMARK 16 \xAE\xCE@1.2. D\xAF\n"
              "#OLI_BOOKMARK 17\n#OLI_BOOKMARK 17\n");
}

TEST_F(OliUeberschriftTest, OhneLesezeichenUndEigenerCode)
{
    OliUeberschriftStart(3, 1, 0);
    // No_Bookmark writes no bookmark, and BMT writes its own code 5 instead of 0 or 16; because no
    // group was opened, LAST_BOOKMARK_E stays -1.
    OliUeberschrift_No_Bookmark(f, 1, "A");
    OliUeberschriftBMT(f, 2, 5, "B");
    OliUeberschriftBMT(f, 3, 5, "C"); /* deeper than MAXEBOOK */
    OliUeberschriftEnde(f);
    EXPECT_EQ(Lesezeichen(Text()), "#OLI_BOOKMARK 5 \xAE\xCE@1.1. B\xAF\n");
    EXPECT_EQ(LAST_BOOKMARK_E, -1);
}

TEST_F(OliUeberschriftTest, EbeneNullOhneNummerUndRand)
{
    OliUeberschriftStart(3, 1, 0);
    OliUeberschrift(f, 1, "A");
    NeuerStrom();
    OLI_PRINTF_TEXT_Font(7); /* the run-in heading sets its own font */
    // Level 0 steps only 0.114, writes a font 4 paragraph without a number, keeps the 1.14 margin
    // from level 1, leaves the last numbering as it was and switches the text font to 4.
    OliUeberschrift(f, 0, "Vorbemerkung");
    EXPECT_EQ(Text(),
              "#OLI_YPOS 1 0.114\n"
              "\n#SHOWPARA\n0x0\n4\n-1\n \xCEHVorbemerkung\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_FLOAT_EQ(LINKERRAND, 1.14f);
    EXPECT_STREQ(OliUberschrift_LetzteNummerierung(), "1.");
    EXPECT_EQ(OLI_PRINTF_TEXT_GetFont(), 4);
}

TEST_F(OliUeberschriftTest, NummernZugriffBegrenztDieEbene)
{
    // Levels are clamped to the range 1 to 6, and the setters return the level they used.
    EXPECT_EQ(OlieUberschriftSetNr(1, 3), 1);
    EXPECT_EQ(OlieUberschriftSetNr(9, 7), 6);
    // Inc(-1) is treated as level 1 and raises 3 to 4, which GetNr(0) then reads back through the
    // same clamping.
    EXPECT_EQ(OliUeberschriftInc(-1), 1);
    EXPECT_EQ(OliUeberschriftGetNr(0), 4);
    EXPECT_EQ(OliUeberschriftGetNr(9), 7);
    EXPECT_EQ(OliUeberschriftGetNr(6), 7);
}

TEST_F(OliUeberschriftTest, OhneStromOderMitNegativerEbeneNichts)
{
    OliUeberschriftStart(3, 1, 0);
    // A null stream or a negative level writes nothing and does not advance any counter.
    OliUeberschrift(nullptr, 1, "A");
    OliUeberschrift(f, -1, "A");
    OliUeberschrift_No_Bookmark(nullptr, 1, "A");
    OliUeberschriftBMT(f, -2, 0, "A");
    OliUeberschriftEnde(nullptr);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(OliUeberschriftGetNr(1), 0);
    EXPECT_EQ(LAST_BOOKMARK_E, -1);
}

TEST_F(OliUeberschriftTest, ZiffernbreitenSetzen)
{
    const int aBreite[3] = {2, 1, 2};
    OliUeberschriftStart(3, 1, 0);
    // Width 2 gives 0.48 and width 1 gives 0.28; the fourth entry, which is not in the array, gets
    // 0.28.
    OliUeberschrifteSetZiffernbreite(aBreite);
    EXPECT_DOUBLE_EQ(DHN[0], 0.48);
    EXPECT_DOUBLE_EQ(DHN[1], 0.28);
    EXPECT_DOUBLE_EQ(DHN[2], 0.48);
    EXPECT_DOUBLE_EQ(DHN[3], 0.28);
    OliUeberschrift(f, 1, "A"); /* 0.48 + 0.28 + 0.48 + 0.3 */
    EXPECT_NE(Text().find("\n0x0 1\n1 1.54\n"), std::string::npos);
}

TEST_F(OliUeberschriftTest, GrafikformEbeneEins)
{
    // Version 334 draws the heading as a graphic with the number at x 0 and the title at 1.14; the
    // bookmark has no number, a code-15 record follows it, and the numbering is not recorded.
    OliSetZAMVersion(334);
    OliUeberschriftStart(3, 1, 0);
    OliUeberschrift(f, 1, "Eingabe");
    EXPECT_EQ(Text(),
              "#OLI_MARGINS 0x1 0 0\n#OLI_RESERVE 3\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
              " 2 0.000000 0.200000 \xAE" "1.\xAF\n"
              " 2 1.140000 0.200000 \xAE" "Eingabe\xAF\n"
              " -1\n"
              "#OLI_BOOKMARK 16 \xAE" "Eingabe\xAF\n#OLI_BOOKMARK 15 \xAE\xAF\n"
              "#OLI_YPOS 1 -0.6\n#OLI_MARGINS 0x1 1.14 0\n#OLI_YPOS 1 -0.19\n");
    EXPECT_STREQ(OliUberschrift_LetzteNummerierung(), "???");
}

TEST_F(OliUeberschriftTest, GrafikformEbeneZweiFettUndTextLinks)
{
    // At version 300 with flag 1, level 2 prints the number and title as one string, four times at
    // offsets of 0.01 so it appears bold, and records "1.1.".
    OliSetZAMVersion(300);
    OliUeberschriftStart(3, 1, 1);
    OliUeberschrift(f, 1, "A");
    NeuerStrom();
    OliUeberschrift(f, 2, "B");
    EXPECT_EQ(Text(),
              "#OLI_MARGINS 0x1 0 0\n#OLI_RESERVE 3\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.700000\n 7 4\n"
              " 2 0.000000 0.100000 \xAE" "1.1. B\xAF\n"
              " 2 0.010000 0.100000 \xAE" "1.1. B\xAF\n"
              " 2 0.000000 0.110000 \xAE" "1.1. B\xAF\n"
              " 2 0.010000 0.110000 \xAE" "1.1. B\xAF\n"
              " -1\n"
              "#OLI_BOOKMARK 0 \xAE" "1.1. B\xAF\n#OLI_BOOKMARK 15 \xAE\xAF\n"
              "#OLI_YPOS 1 -0.6\n#OLI_MARGINS 0x1 0 0\n");
    EXPECT_STREQ(OliUberschrift_LetzteNummerierung(), "1.1.");
}

TEST_F(OliUeberschriftTest, GrafikformNummernteileJeEbene)
{
    /* Level 3 is bold as well; each number part stands at i times its width. */
    OliSetZAMVersion(334);
    OliUeberschriftStart(3, 1, 0);
    OliUeberschrift_No_Bookmark(f, 3, "C");
    std::string t = Text();
    // The second part sits at 0.28, so its bold copy appears at 0.29 and 0.11; the third part is
    // at 0.56, and the bold copy of the title is at 1.15.
    EXPECT_NE(t.find(" 2 0.000000 0.100000 \xAE" "0.\xAF\n"), std::string::npos);
    EXPECT_NE(t.find(" 2 0.290000 0.110000 \xAE" "0.\xAF\n"), std::string::npos);
    EXPECT_NE(t.find(" 2 0.560000 0.100000 \xAE" "1.\xAF\n"), std::string::npos);
    EXPECT_NE(t.find(" 2 1.150000 0.110000 \xAE" "C\xAF\n -1\n#OLI_YPOS 1 -0.6\n"),
              std::string::npos);
}
