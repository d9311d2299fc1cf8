/* tst_oli_layout.cpp -- page layout: moves and reservations, stored positions,
** margins, characters per line and the comparison texts. */
#include "oli_fixture.h"

#include "oli_layout.h"
#include "oli_text.h"

using OliLayout = OliTest;
using OliVergleich = OliTest;

TEST_F(OliLayout, BewegungenUndReservierungen)
{
    // Line moves are written in cm at 0.38 per line: −2 gives −0.76 and 0.5 gives 0.19.
    // OliLineReserve uses the same 0.38 (3 × 0.38 = 1.14), and OliLineReserveS uses 0.286 (2 ×
    // 0.286 = 0.572). The cm call writes mode 1 with the value as given; OliSetMaxYPos writes mode
    // 4 with 0.
    OliLinePos(f, -2);
    OliLinePos(f, 0.5);
    OliSetYPosCM(f, 1.5);
    OliSetMaxYPos(f);
    OliLineReserve(f, 3);
    OliLineReserveS(f, 2);
    EXPECT_EQ(Text(),
              "#OLI_YPOS 1 -0.76\n#OLI_YPOS 1 0.19\n#OLI_YPOS 1 1.5\n#OLI_YPOS 4 0\n"
              "#OLI_RESERVE 1.14\n#OLI_RESERVE 0.572\n");
}

TEST_F(OliLayout, OhneStromKeineBewegung)
{
    // With a null stream every call is a no-op: nothing is written, OliStoreYPos returns −1 and
    // slot 0 stays free.
    OliLinePos(nullptr, 1);
    OliSetYPosCM(nullptr, 1);
    OliSetMaxYPos(nullptr);
    OliLineReserve(nullptr, 1);
    OliLineReserveS(nullptr, 1);
    EXPECT_EQ(OliStoreYPos(nullptr), -1);
    EXPECT_EQ(OLIYPOS[0], 0);
    EXPECT_EQ(Text(), "");
}

TEST_F(OliLayout, ElfterSpeicherplatzWirdAbgelehnt)
{
    std::string erwartet;
    // Ten slots are handed out in order 0 to 9, each one announced in the stream.
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(OliStoreYPos(f), i);
        erwartet += "#OLI_STOREYPOS " + std::to_string(i) + "\n";
    }
    testing::internal::CaptureStdout();
    // The eleventh request returns −1, prints the error to stdout and writes nothing to the
    // stream.
    EXPECT_EQ(OliStoreYPos(f), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    EXPECT_EQ(Text(), erwartet);
}

TEST_F(OliLayout, ZurueckkehrenUndFreigeben)
{
    EXPECT_EQ(OliStoreYPos(f), 0);
    EXPECT_EQ(OliStoreYPos(f), 1);
    OliRestoreYPos(f, 3);  /* free: no host call */
    OliRestoreYPos(f, 10); /* no such slot */
    // OliRestoreYPos2 writes the restore and returns 0 but keeps slot 1 occupied (it still reads
    // 1). On the free slot 5 it also returns 0 and writes nothing.
    EXPECT_EQ(OliRestoreYPos2(f, 1), 0);
    EXPECT_EQ(OLIYPOS[1], 1);
    EXPECT_EQ(OliRestoreYPos2(f, 5), 0);
    // OliRestoreYPos writes the restore and frees slot 0.
    OliRestoreYPos(f, 0);
    EXPECT_EQ(OLIYPOS[0], 0);
    EXPECT_EQ(OliStoreYPos(f), 0); /* the freed slot is taken again */
    // OliClrYpos frees slot 1 without writing anything; −1 and 10 are out of range and ignored.
    OliClrYpos(1);
    OliClrYpos(-1);
    OliClrYpos(10);
    EXPECT_EQ(OLIYPOS[1], 0);
    OliClrAllYpos();
    EXPECT_EQ(OLIYPOS[0], 0);
    EXPECT_EQ(Text(),
              "#OLI_STOREYPOS 0\n#OLI_STOREYPOS 1\n#OLI_RESTOREYPOS 1\n#OLI_RESTOREYPOS 0\n"
              "#OLI_STOREYPOS 0\n");
}

TEST_F(OliLayout, Raender)
{
    // Each setter writes both margins as they stand: the first call shows right margin 0, the
    // second shows left 2.5 and right 1.
    OliSetLinkenRand(f, 2.5);
    OliSetRechtenRand(f, 1.0);
    EXPECT_EQ(OliGetLinkenRand(), 2.5);
    EXPECT_EQ(OliGetRechtenRand(), 1.0);
    OliSetLinkenRand(nullptr, 3.0); /* stored even without a stream */
    EXPECT_EQ(LINKERRAND, 3.0f);
    EXPECT_EQ(Text(), "#OLI_MARGINS 0x1 2.5 0\n#OLI_MARGINS 0x1 2.5 1\n");
}

TEST_F(OliLayout, ZeichenJeZeile)
{
    struct Fall {
        const char *name;
        int font;
        double rand;
        double breite;
        int erwartet;
    };
    // Counts round to nearest: 36.5 becomes 37 and 86.4 becomes 86. Fonts outside the known range,
    // 11 and −1, fall back to 96 at full width.
    static const Fall FAELLE[] = {
        {"Font 5 halbe Breite: 36.5 rundet auf", 5, 8.5, 17, 37},
        {"Font 2 volle Breite", 2, 0, 17, 165},
        {"Font 10 volle Breite", 10, 0, 17, 165},
        {"unbekannter Font", 11, 0, 17, 96},
        {"negativer Font", -1, 0, 17, 96},
        {"Font 4 schmale Seite", 4, 1, 10, 86}, /* 96 * 9 / 10 = 86.4 */
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        OliSetDarstellungsbreite(c.breite);
        OliSetLinkenRand(nullptr, c.rand);
        EXPECT_EQ(OliMaxZeichenZeileFnt(c.font), c.erwartet);
    }
    // Width 17 and margin 0 are restored so the counts below use the full width. Font 5 at full
    // width gives 73, twice the 36.5 above, rounded.
    OliSetDarstellungsbreite(17);
    OliSetLinkenRand(nullptr, 0);
    EXPECT_EQ(OliDarstellungsbreite(), 17.0);
    EXPECT_EQ(OliMaxZeichenZeile(), 106); /* text-line font 7 */
    OliTxtZeileFont(5);
    EXPECT_EQ(OliMaxZeichenZeile(), 73);
}

TEST_F(OliVergleich, Zeichen)
{
    struct Fall {
        const char *name;
        double a, b;
        int n;
        double tol;
        char sign, signTol;
    };
    // Here 0xF7 appears only where the values differ after rounding to n digits yet lie within the
    // tolerance. The cases fit a tolerance relative to a: 0.02 / 10 = 0.002 ≤ 0.01 and 0.001 /
    // 0.001 = 1 ≤ 2 give 0xF7, while 0.1 / 1 = 0.1 > 0.05 and a = 0 keep plain signs.
    static const Fall FAELLE[] = {
        {"fast gleich", 10.0, 10.02, 2, 0.01, '<', '\xF7'},
        {"gleich nach Rundung", 1.004, 1.0, 2, 0.0, '=', '='},
        {"groesser", 2.0, 1.5, 2, 0.01, '>', '>'},
        {"kleiner, Toleranz zu eng", 1.0, 1.1, 1, 0.05, '<', '<'},
        {"a null, b klein", 0.0, 0.001, 3, 0.5, '<', '<'},
        {"b null, relativ ueber a", 0.001, 0.0, 3, 2.0, '>', '\xF7'},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CmpSign(c.a, c.b, c.n), c.sign);
        EXPECT_EQ(CmpSignTol(c.a, c.b, c.n, c.tol), c.signTol);
    }
}

TEST_F(OliVergleich, TextMitSchluss)
{
    struct Fall {
        const char *name;
        double a, b;
        int mode;
        const char *name_;
        const char *unit;
        const char *erwartet;
    };
    // The conclusion after the 0x88 byte names the governing value. Mode 2 with a > b takes a.
    // Mode 3 adds it only for a < b and takes b. Mode 4 takes b. Other modes add it only for a < b
    // and take a. Without a name there is no conclusion, a null unit leaves bare numbers, and the
    // unit is copied as text, percent signs included.
    static const Fall FAELLE[] = {
        {"Modus 2, a > b", 3.5, 2.0, 2, "x", "m", "3.50 m > 2.00 m  \x88  x = 3.50 m"},
        {"Modus 3, a > b: kein Schluss", 3.5, 2.0, 3, "x", "m", "3.50 m > 2.00 m"},
        {"Modus 3, a < b", 1.0, 2.0, 3, "x", "m", "1.00 m < 2.00 m  \x88  x = 2.00 m"},
        {"Modus 4, a > b", 3.5, 2.0, 4, "x", "m", "3.50 m > 2.00 m  \x88  x = 2.00 m"},
        {"sonst, a < b", 1.0, 2.0, 0, "y", nullptr, "1.00 < 2.00  \x88  y = 1.00"},
        {"sonst, a > b", 3.0, 2.0, 1, "y", nullptr, "3.00 > 2.00"},
        {"ohne Namen", 1.0, 2.0, 0, nullptr, "kN", "1.00 kN < 2.00 kN"},
        {"Prozent in der Einheit bleibt Text", 1.0, 2.0, 0, nullptr, "%s%n", "1.00 %s%n < 2.00 %s%n"},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(CmpTxtMode(c.a, c.b, 2, 0.0, c.mode, c.name_, c.unit), c.erwartet);
    }
}

TEST_F(OliVergleich, LangerTextWirdGekuerzt)
{
    std::string lang(400, 'n');
    // A 400-character name cuts the result to 199 characters. The first 22 show the comparison,
    // the separator and the start of the name.
    const char *z = CmpTxtMode(1.0, 2.0, 2, 0.0, 0, lang.c_str(), "m");
    EXPECT_EQ(strlen(z), 199u);
    EXPECT_EQ(std::string(z, 22), "1.00 m < 2.00 m  \x88  nn");
}

TEST_F(OliVergleich, LaengeOhneEndleerzeichen)
{
    // Length runs up to the last non-blank: inner blanks count, while all-blank, empty and null
    // give 0.
    EXPECT_EQ(StrLenOB("abc  "), 3);
    EXPECT_EQ(StrLenOB(" a b "), 4);
    EXPECT_EQ(StrLenOB("   "), 0);
    EXPECT_EQ(StrLenOB(""), 0);
    EXPECT_EQ(StrLenOB(nullptr), 0);
}
