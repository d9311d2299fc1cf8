/* tst_oli_tabelle.cpp -- result tables: block layout, special cells, row
** selection, marks, sums, footnotes, grouped headings, the swapped table, the
** inline objects, and the descriptor count that travels with the array. */
#include "oli_fixture.h"

#include <string.h>
#include <vector>

#include "bewehrung.h"
#include "oli_absatz.h"
#include "oli_tabelle.h"
#include "temp_ordner.h"
#include "zamalloc.h"

namespace {

/* A test's own descriptor array, freed at the end of the test. */
class OliTabelle : public OliTest {
protected:
    OLITABSPALTE *sp = nullptr;

    void TearDown() override
    {
        FREEN_(&sp);
        OliTest::TearDown();
    }

    void Spalte(int k, const char *header, const char *typ, int breite, int nk, const void *data)
    {
        snprintf(sp[k].header, sizeof sp[k].header, "%s", header);
        snprintf(sp[k].typ, sizeof sp[k].typ, "%s", typ);
        sp[k].breite = breite;
        sp[k].nk = nk;
        sp[k].data = data;
    }

    /* The lines of the text (without their line feeds). */
    std::vector<std::string> Zeilen()
    {
        std::vector<std::string> z;
        std::string t = Text();
        size_t a = 0;
        for (size_t e; (e = t.find('\n', a)) != std::string::npos; a = e + 1) z.push_back(t.substr(a, e - a));
        return z;
    }

    /* The row lines of the table (sum row and rule lines included): the
    ** lines between the heading lines and "#END_OF_TEXT". */
    std::vector<std::string> Datenzeilen(int ncols = 1)
    {
        std::vector<std::string> z = Zeilen();
        std::vector<std::string> r;
        size_t i = 0;
        while (i < z.size() && z[i] != "#SHOWTABLE") i++;
        i += 3 + (ncols > 1 ? 1 : 0); /* counts, column line, tab line */
        while (i < z.size() && z[i].rfind(" \xCEr", 0) == 0) i++;
        for (; i < z.size() && z[i] != "#END_OF_TEXT"; i++) r.push_back(z[i]);
        return r;
    }
};

const unsigned OHNE = OLITAB_OHNE_EINHEIT | OLITAB_OHNE_YPOS;

/* ---- Block layout and special cells ------------------------------------ */

TEST_F(OliTabelle, SonderwerteRechtsbuendig)
{
    /* A ZZ column and a numeric column in kN/m (width 6, 2 decimals) with
    ** 1.5, infinity and n.e. */
    const double v[3] = {1.5, 1e100, 2e100};
    InitAllocOLITABSPALTE(2, &sp);
    Spalte(0, "Nr", "ZZ", 3, 0, nullptr);
    Spalte(1, "e", "kN/m", 6, 2, v);
    OliTabelleSZUEK(f, 2, 3, sp, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Text(),
              "#OLI_YPOS 1 0.1\n"
              "#SHOWTABLE\n 0 0 0\n"
              " 1 1 -1 -1 1\n"
              " 4.000000\n"
              " \xCEr Nr \xCEr    e  \n"
              " \xCEr    \xCEr kN/m  \n"
              "   1   1.50\n"
              "   2    \xEC  \n"
              "   3  n.e. \n"
              "#END_OF_TEXT\n"
              "#OLI_YPOS 1 -0.4\n");
}

TEST_F(OliTabelle, AlleSonderwerte)
{
    struct Fall { const char *name; double wert; const char *zelle; };
    const Fall FAELLE[] = {
        {"minus unendlich", -1e100, "     -\xEC  "},
        {"unendlich", 1e100, "      \xEC  "},
        {"n.e.", 2e100, "    n.e. "},
        {"auto", 3e100, "     auto"},
        {"striche", -2e100, "      ---"},
        {"leer", -3e100, "         "},
        {"knapp daneben bleibt Zahl", 1e100 * (1 + 1e-15), nullptr},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        NeuerStrom();
        InitAllocOLITABSPALTE(1, &sp);
        Spalte(0, "x", "-", 8, 2, &c.wert);
        OliTabelleSZUEK(f, 1, 1, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
        std::vector<std::string> z = Zeilen();
        ASSERT_EQ(z.size(), 6u);
        if (c.zelle)
            EXPECT_EQ(z[4], c.zelle);
        else
            EXPECT_GT(z[4].size(), 100u);
    }
}

TEST_F(OliTabelle, NichtsOhneStromSchalterZeilenOderSpalten)
{
    const double v[1] = {1.0};
    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "x", "-", 4, 1, v);
    OliTabelleSZUEK(nullptr, 1, 1, sp, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    OliTabelleSZUEK(f, 1, 0, sp, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    OliTabelleSZUEK(f, 0, 1, sp, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    OLIWRT_TABELLE = 0;
    OliTabelleSZUEK(f, 1, 1, sp, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Text(), "");
}

TEST_F(OliTabelle, KopfzeilenUeberschriftenUndSpaltenzeile)
{
    /* Three captions, flag 0x8 and a "+Nr" heading written flush right
    ** without its sign. */
    const int anz[3] = {1, 0, 2};
    const char *const titel[3] = {"Titel", "a", "b"};
    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "+Nr", "ZZ", 4, 0, nullptr);
    OliTabelleSZUEK(f, 1, 1, sp, nullptr, nullptr, 0, OHNE | OLITAB_ZUSATZ, anz, titel, 0, nullptr);
    EXPECT_EQ(Text(),
              "#SHOWTABLE\n 1 0 2\n Titel\n a\n b\n"
              " 1 0 -1 -1 0 0 0 0 0 0 0 0 2\n"
              " \xCEr  Nr \n"
              "    1\n"
              "#END_OF_TEXT\n");
}

TEST_F(OliTabelle, GruppenzeileUndTabulatoren)
{
    /* "Last" spans columns a and b (b continues it with "="); c has no group
    ** and gets a blank field; the ZZ column before the first group adds
    ** nothing. The continued column repeats the tab position before it. */
    const double v[1] = {1.0};
    InitAllocOLITABSPALTE(4, &sp);
    Spalte(0, "Nr", "ZZ", 2, 0, nullptr);
    Spalte(1, "a", "m", 4, 1, v);
    Spalte(2, "b", "m", 4, 1, v);
    Spalte(3, "c", "m", 4, 1, v);
    strcpy(sp[1].gruppe, "Last");
    strcpy(sp[2].gruppe, "=");
    OliTabelleSZUEK(f, 4, 1, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Text(),
              "#SHOWTABLE\n 0 0 0\n"
              " 2 0 -1 -1 3\n"
              " 3.000000 8.000000 8.000000\n"
              " \xCEr   Last   \xCEr     \n"
              " \xCErNr \xCEr   a \xCEr   b \xCEr   c \n"
              "  1  1.0  1.0  1.0\n"
              "#END_OF_TEXT\n");
}

TEST_F(OliTabelle, BreitenAusKopfEinheitUndWerten)
{
    /* The heading widens the second column, the unit the first; flag 0x20
    ** widens to the widest value; flag 0x80 keeps the given widths. */
    const double v[2] = {12345.678, -2.0};
    struct Fall { const char *name; unsigned flags; const char *tabs; const char *zeile; };
    const Fall FAELLE[] = {
        {"Kopf und Einheit", 0, " 6.000000", " 12346 12345.68"},
        {"Werte", OLITAB_BREITE_WERTE, " 7.000000", "  12346  12345.68"},
        {"fest", OLITAB_BREITE_FEST, " 3.000000", " 12346 12345.68"},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        NeuerStrom();
        InitAllocOLITABSPALTE(2, &sp);
        Spalte(0, "a", "kN/m", 2, 0, v);
        Spalte(1, "Laenge", "m", 3, 2, v);
        OliTabelleSZUEK(f, 2, 2, sp, nullptr, nullptr, 0, c.flags | OLITAB_OHNE_YPOS, nullptr,
                        nullptr, 0, nullptr);
        std::vector<std::string> z = Zeilen();
        ASSERT_GE(z.size(), 8u);
        EXPECT_EQ(z[3], c.tabs);
        EXPECT_EQ(z[6], c.zeile);
    }
}

TEST_F(OliTabelle, TextbreiteHochUndTiefgestellt)
{
    struct Fall { const char *name; const char *text; int breite; };
    const Fall FAELLE[] = {
        {"ohne Markup", "Tiefe", 5},
        {"fuenf tief", "E\xCE\\abcde\xCEr", 6},
        {"sechs hoch", "m\xCE/abcdef\xCEr", 6},
        {"zehn tief", "x\xCE\\abcdefghij", 10},
        {"elf tief", "x\xCE\\abcdefghijk\xCEr", 10},
        {"Objekt zaehlt nicht", "ab\xCE{\xCEL 0 -1 -1 1 1 }", 2},
        {"null", nullptr, 0},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OliTabelle_TXT_erfSpaltenbreite(c.text), c.breite);
    }
}

/* ---- Cells of the column kinds ----------------------------------------- */

TEST_F(OliTabelle, TextZeichenUndBewehrungszellen)
{
    /* Text cut to width - 1 visible characters (markup kept whole), an
    ** oversized element as "?????", a byte in the middle of its field, bar
    ** reinforcements flush right in width + 1. */
    static const char TXT[2][12] = {"E\xCE\\" "ab\xCEr xyz", "kurz"};
    std::vector<char> lang(1200, 'x');
    lang[1100] = '\0';
    const char zeichen[2] = {'x', 'y'};
    const BEWEHRUNG_GEW gew[6] = {{5, 1, 3}, {2, 2, 7}, {0, 1, 1}, {-1, 1, 1}, {3, 1, 12}, {1, 1, -1}};

    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "T", "TXT", 5, 12, TXT);
    OliTabelleSZUEK(f, 1, 2, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Datenzeilen(), (std::vector<std::string>{"  E\xCE\\" "ab\xCEr ", "  kurz"}));

    /* A cell cut inside bold or underlined text keeps its closing reset, so
    ** that the rest of the row is not bold; an object past the cut stays out. */
    static const char MARKIERT[2][32] = {"\xCE" "bfett und lang\xCEr",
                                         "\xCEu" "abcdef\xCE{\xCEL 0 }\xCEr"};
    NeuerStrom();
    Spalte(0, "T", "TXT", 5, 32, MARKIERT);
    OliTabelleSZUEK(f, 1, 2, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Datenzeilen(), (std::vector<std::string>{"  \xCE" "bfett\xCEr", "  \xCEu" "abcd\xCEr"}));

    NeuerStrom();
    Spalte(0, "T", "TXT", 5, 1200, lang.data());
    OliTabelleSZUEK(f, 1, 1, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Datenzeilen(), (std::vector<std::string>{"  ????"}));

    NeuerStrom();
    Spalte(0, "C", "CHAR", 3, 0, zeichen);
    OliTabelleSZUEK(f, 1, 2, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Datenzeilen(), (std::vector<std::string>{"  x ", "  y "}));

    NeuerStrom();
    Spalte(0, "As", "GEW", 8, 0, gew);
    OliTabelleSZUEK(f, 1, 6, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Datenzeilen(), (std::vector<std::string>{
                                 "   \xCE" "b\xCEu" "5 \x8C 12\xCEr",
                                 " \xCE" "b\xCEu" "2 \x8C 25 2er Bnd.\xCEr",
                                 "         ",
                                 "     --- ",
                                 "     --- ",
                                 "     --- ",
                             }));
}

TEST_F(OliTabelle, ZeilennummerAbStartwertUndFett)
{
    int fett[2] = {0, 1};
    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "Nr", "ZZ", 3, 10, nullptr);
    sp[0].fett = fett;
    OliTabelleSZUEK(f, 1, 2, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Datenzeilen(), (std::vector<std::string>{"  10", " \xCE" "b 11\xCEr"}));
}

TEST_F(OliTabelle, FaktorStrideUndFlaecheneinheit)
{
    /* Values read with a byte stride and scaled; in a cm^2 column a zero
    ** value becomes a dash in the middle of the field. */
    struct Rec { int id; double wert; };
    const Rec rec[2] = {{1, 2.5}, {2, 0.0}};
    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "A", "cm\xCE/2\xCEr", 6, 2, &rec[0].wert);
    sp[0].stride = sizeof(Rec);
    sp[0].faktor = 10.0;
    OliTabelleSZUEK(f, 1, 2, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Datenzeilen(), (std::vector<std::string>{"  25.00", "    -  "}));
}

TEST_F(OliTabelle, ProzentzeichenInZellen)
{
    static const char TXT[2][8] = {"50%%", "5% x"};
    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "T", "TXT", 7, 8, TXT);
    OliTabelleSZUEK(f, 1, 2, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Datenzeilen(), (std::vector<std::string>{"  50%  ", "  5% x  "}));
}

/* ---- Row selection ------------------------------------------------------- */

TEST_F(OliTabelle, CharakteristischeZeilen)
{
    /* 0, 1, 3, 2, -1, -1: only row 1 is left out (row 2 maximum and local
    ** extreme, rows 3 and 4 sign change, row 4 first minimum, first and last
    ** row). */
    const double v[6] = {0, 1, 3, 2, -1, -1};
    InitAllocOLITABSPALTE(2, &sp);
    Spalte(0, "Nr", "ZZ", 2, 0, nullptr);
    Spalte(1, "v", "m", 5, 2, v);
    OliTabelleSZUEK(f, 2, 6, sp, nullptr, nullptr, 0, OHNE | OLITAB_CHARAKTERISTISCH, nullptr,
                    nullptr, 0, nullptr);
    EXPECT_EQ(Text(),
              "#SHOWTABLE\n 0 0 0\n"
              " 1 0 -1 -1 1\n"
              " 3.000000\n"
              " \xCErNr \xCEr   v  \n"
              "  1  0.00\n"
              "  3  3.00\n"
              "  4  2.00\n"
              "  5 -1.00\n"
              "  6 -1.00\n"
              "#END_OF_TEXT\n");
}

TEST_F(OliTabelle, ZeilenauswahlFaelle)
{
    struct Fall {
        const char *name;
        unsigned flags;
        std::vector<double> v;
        std::vector<int> zeilen;   /* caller's row switches, empty for none */
        std::vector<std::string> nr;
    };
    const Fall FAELLE[] = {
        {"nur Min und Max", OLITAB_MINMAX, {0, 1, 3, 2, -1, -1}, {}, {"  3", "  5"}},
        {"Vorzeichenwechsel am Ende allein waehlt nichts", OLITAB_CHARAKTERISTISCH,
         {1, 2, 3, 2.5, -1}, {}, {"  1", "  3", "  5"}},
        {"Schalter der Zeilen", 0, {1, 2, 3}, {1, 0, 1}, {"  1", "  3"}},
        {"Nullzeilen fallen weg", OLITAB_OHNE_NULLZEILEN, {1, 0.004, -0.004, 2}, {}, {"  1", "  4"}},
        {"rueckwaerts", OLITAB_RUECKWAERTS, {1, 2, 3}, {}, {"  3", "  2", "  1"}},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        NeuerStrom();
        InitAllocOLITABSPALTE(2, &sp);
        Spalte(0, "Nr", "ZZ", 2, 0, nullptr);
        Spalte(1, "v", "m", 5, 2, c.v.data());
        OliTabelleSZUEK(f, 2, (int)c.v.size(), sp, c.zeilen.empty() ? nullptr : c.zeilen.data(),
                        nullptr, 0, c.flags | OHNE, nullptr, nullptr, 0, nullptr);
        std::vector<std::string> nr;
        for (const std::string &z : Datenzeilen(2)) nr.push_back(z.substr(0, 3));
        EXPECT_EQ(nr, c.nr);
    }
}

TEST_F(OliTabelle, OhneZahlenspalteUndNullzeilenKeineZeilen)
{
    static const char TXT[2][4] = {"a", "b"};
    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "T", "TXT", 3, 4, TXT);
    OliTabelleSZUEK(f, 1, 2, sp, nullptr, nullptr, 0, OHNE | OLITAB_OHNE_NULLZEILEN, nullptr,
                    nullptr, 0, nullptr);
    EXPECT_TRUE(Datenzeilen().empty());
}

TEST_F(OliTabelle, SprungUeberKoordinateTrennUndLinienzeilen)
{
    /* Depth 1 appears twice with different values: with the depth as the
    ** coordinate column both rows of the jump are written. A separator
    ** follows output row 1; rule rows write a rule, but not after the last. */
    const double z[4] = {0, 1, 1, 2};
    const double e[4] = {5, 6, 8, 9};
    int trenn[4] = {0, 1, 0, 0};
    int linien[4] = {0, 0, 1, 1};
    InitAllocOLITABSPALTE(3, &sp);
    Spalte(0, "Nr", "ZZ", 2, 0, nullptr);
    Spalte(1, "z", "m", 5, 2, z);
    Spalte(2, "e", "m", 5, 2, e);
    OLITABELLEX_PARAM par;
    InitAlloc_OLITABELLEX_PARAM(&par, 4);
    par.flags = (int)(OHNE | OLITAB_CHARAKTERISTISCH);
    par.ixsp_koordinate = 1;
    par.trennzeilen = trenn;
    par.linien = linien;
    OliTabelleX(f, 4, 3, sp, &par);
    Destroy_OLITABELLEX_PARAM(&par);
    EXPECT_EQ(par.zeilen, nullptr);
    EXPECT_EQ(OLITAB_TRENNZEILE, nullptr);
    EXPECT_EQ(IXSP_KOORDINATE, -1);
    EXPECT_EQ(Datenzeilen(3), (std::vector<std::string>{
                                 "  1  0.00  5.00",
                                 "  2  1.00  6.00",
                                 " \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }",
                                 "  3  1.00  8.00 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }",
                                 "  4  2.00  9.00",
                             }));

    /* Without the coordinate column only first, last, minimum and maximum. */
    NeuerStrom();
    OliTabelleX(f, 4, 3, sp, nullptr);
    EXPECT_EQ(Datenzeilen(3).size(), 4u);
    NeuerStrom();
    InitAlloc_OLITABELLEX_PARAM(&par, 4);
    par.flags = (int)(OHNE | OLITAB_CHARAKTERISTISCH);
    OliTabelleX(f, 4, 3, sp, &par);
    Destroy_OLITABELLEX_PARAM(&par);
    EXPECT_EQ(Datenzeilen(3), (std::vector<std::string>{"  1  0.00  5.00", "  4  2.00  9.00"}));
}

/* ---- Marks and sums ------------------------------------------------------ */

TEST_F(OliTabelle, MarkierungBetragMinUndMax)
{
    /* Mode 3 on -4, 2, 1 marks 1 (smallest absolute value) and -4 (largest)
    ** with the markup u. */
    const double v[3] = {-4, 2, 1};
    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "x", "-", 5, 1, v);
    sp[0].markierung1 = 3;
    OliTabelleSZUEK(f, 1, 3, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Text(),
              "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n \xCEr    x \n"
              " \xCEu -4.0\xCEr\n"
              "   2.0\n"
              " \xCEu  1.0\xCEr\n"
              "#END_OF_TEXT\n");
}

TEST_F(OliTabelle, Markierungsmodi)
{
    /* Which rows each mode marks, for mode 1 (u) and mode 2 (bold); special
    ** values and rows not written take no part; ties go to the first row. */
    const double v[5] = {-4, 2, 1e100, 2, 1};
    const int zeilen[5] = {1, 1, 1, 1, 1};
    struct Fall { const char *name; int modus; std::vector<int> markiert; };
    const Fall FAELLE[] = {
        {"aus", 0, {}},
        {"groesster", 1, {1}},
        {"unbekannt wie 1", 7, {1}},
        {"groesster Betrag", 2, {0}},
        {"kleinster", -1, {0}},
        {"kleinster Betrag", -2, {4}},
    };
    for (int bFett = 0; bFett < 2; bFett++) {
        for (const Fall &c : FAELLE) {
            SCOPED_TRACE(std::string(c.name) + (bFett ? " fett" : " u"));
            NeuerStrom();
            InitAllocOLITABSPALTE(1, &sp);
            Spalte(0, "x", "-", 5, 1, v);
            (bFett ? sp[0].markierung2 : sp[0].markierung1) = c.modus;
            OliTabelleSZUEK(f, 1, 5, sp, zeilen, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
            std::vector<std::string> z = Datenzeilen();
            ASSERT_EQ(z.size(), 5u);
            std::vector<int> markiert;
            for (int i = 0; i < 5; i++)
                if (z[i].find(bFett ? "\xCE" "b" : "\xCEu") != std::string::npos) markiert.push_back(i);
            EXPECT_EQ(markiert, c.markiert);
        }
    }
}

TEST_F(OliTabelle, ErsteMarkierungGewinnt)
{
    const double v[2] = {1, 3};
    int fett[2] = {1, 1};
    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "x", "-", 5, 1, v);
    sp[0].markierung1 = 1;
    sp[0].fett = fett;
    OliTabelleSZUEK(f, 1, 2, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Datenzeilen(), (std::vector<std::string>{" \xCE" "b  1.0\xCEr", " \xCEu  3.0\xCEr"}));
}

TEST_F(OliTabelle, ExtremwahlUeberAlleSpalten)
{
    /* Selector above the column count: the overall largest value with u; 999
    ** writes it bold; -999 the overall smallest bold; a single column's
    ** selection changes nothing. */
    const double a[2] = {1, 7};
    const double b[2] = {-3, 5};
    struct Fall { const char *name; int wahl; std::vector<std::string> zeilen; };
    const Fall FAELLE[] = {
        {"groesster", 3, {"   1.0  -3.0", " \xCEu  7.0\xCEr   5.0"}},
        {"groesster fett", 999, {"   1.0  -3.0", " \xCE" "b  7.0\xCEr   5.0"}},
        {"kleinster fett", -999, {"   1.0 \xCE" "b -3.0\xCEr", "   7.0   5.0"}},
        {"beide", 9999, {"   1.0 \xCEu -3.0\xCEr", " \xCEu  7.0\xCEr   5.0"}},
        {"eine Spalte", 2, {"   1.0  -3.0", "   7.0   5.0"}},
    };
    for (const Fall &c : FAELLE) {
        SCOPED_TRACE(c.name);
        NeuerStrom();
        InitAllocOLITABSPALTE(2, &sp);
        Spalte(0, "a", "-", 5, 1, a);
        Spalte(1, "b", "-", 5, 1, b);
        OliTabelleSZUEK(f, 2, 2, sp, nullptr, nullptr, c.wahl, OHNE, nullptr, nullptr, 0, nullptr);
        EXPECT_EQ(Datenzeilen(2), c.zeilen);
    }
}

TEST_F(OliTabelle, SummenzeileMitZeichenUndNe)
{
    static const char TXT[2][6] = {"oben", "unten"};
    const double e[2] = {1.25, 2.5};
    const double g[2] = {1.0, 2e100};
    InitAllocOLITABSPALTE(3, &sp);
    Spalte(0, "-Lage", "TXT", 6, 6, TXT);
    Spalte(1, "E", "kN", 6, 2, e);
    Spalte(2, "F", "kN", 6, 2, g);
    sp[1].summe = 1;
    sp[2].summe = 1;
    OliTabelleSZUEK(f, 3, 2, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Text(),
              "#SHOWTABLE\n 0 0 0\n"
              " 1 0 -1 -1 2\n"
              " 7.000000 14.000000\n"
              " \xCEr Lage  \xCEr    E  \xCEr    F  \n"
              "  oben    1.25   1.00\n"
              "  unten   2.50  n.e. \n"
              "  \xB2       3.75   n.e. \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }\n"
              "#END_OF_TEXT\n");
}

TEST_F(OliTabelle, SummeUeberAlleZeilenOhneStricheUndLeer)
{
    /* Rows not written still count; "---" and blanks do not; a ZZ column
    ** carries the sign at its last position; 0 decimals give the integer. */
    const double v[4] = {1, 2, -2e100, -3e100};
    const int zeilen[4] = {1, 0, 1, 1};
    InitAllocOLITABSPALTE(2, &sp);
    Spalte(0, "Nr", "ZZ", 3, 0, nullptr);
    Spalte(1, "v", "-", 4, 0, v);
    sp[1].summe = 1;
    OliTabelleSZUEK(f, 2, 4, sp, zeilen, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    std::vector<std::string> z = Datenzeilen(2);
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[3], "   \xB2    3 \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }");
}

/* ---- Footnotes ----------------------------------------------------------- */

TEST_F(OliTabelle, FussnotenAnZellenUndUnterDerTabelle)
{
    /* Two cells with key 7 and one registered footnote a: both end with the
    ** raised a, and one small line for a follows the table. */
    const double v[2] = {1.0, 2.0};
    int keys[2] = {7, 7};
    OliTabelle_AddFussnote(7, "a", "Fussnote");
    OliTabelle_AddFussnote(8, "bb", "nie benutzt");
    OliTabelle_AddFussnote(7, "c", "gleicher Schluessel");
    OliTabelle_AddFussnote(9, "a", "gleiche Marke");
    EXPECT_EQ(OliTabelle_AnzFussnoten(), 2);
    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "v", "m", 5, 1, v);
    sp[0].fussnote = keys;
    OliTabelleSZUEK(f, 1, 2, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Text(),
              "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n \xCEr      v \n"
              "   1.0\xCE/a\xCEr \n"
              "   2.0\xCE/a\xCEr \n"
              "#END_OF_TEXT\n"
              "#OLI_RESERVE 0.572\n"
              "#OLI_YPOS 1 -0.114\n"
              "\n#SHOWPARA\n0x0\n3\n-1\n \xCE/a\xCEr Fussnote\n#END_OF_TEXT\n0x0\n-1\n"
              "#OLI_YPOS 1 0.228\n"
              "#OLI_MARGINS 0x1 0 0\n");
    OliTabelle_ClrFussnoten();
    EXPECT_EQ(OliTabelle_AnzFussnoten(), 0);
}

TEST_F(OliTabelle, UnbekannterSchluesselLeereMarke)
{
    const double v[1] = {1.0};
    int keys[1] = {3};
    OliTabelle_AddFussnote(1, "x", "t");
    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "v", "m", 5, 1, v);
    sp[0].fussnote = keys;
    OliTabelleSZUEK(f, 1, 1, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    std::vector<std::string> z = Zeilen();
    EXPECT_EQ(z[4], "   1.0\xCE/\xCEr ");
    /* The footnote was never called: reserve and moves, but no line. */
    EXPECT_EQ(Text().find("#SHOWPARA"), std::string::npos);
}

TEST_F(OliTabelle, ZeilenUnterDerTabelle)
{
    const double v[1] = {1.0};
    const char *const zeilen[2] = {"erste", "zweite"};
    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "v", "m", 5, 1, v);
    OliTabelleSZUEK(f, 1, 1, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 2, zeilen);
    std::string t = Text();
    size_t p = t.find("#END_OF_TEXT\n");
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(t.substr(p + 13),
              "#OLI_RESERVE 0.572\n#OLI_YPOS 1 -0.19\n"
              "\n#SHOWPARA\n0x0\n3\n-1\n erste\n#END_OF_TEXT\n0x0\n-1\n"
              "\n#SHOWPARA\n0x0\n3\n-1\n zweite\n#END_OF_TEXT\n0x0\n-1\n"
              "#OLI_YPOS 1 0.19\n");
}

/* ---- Host flags ------------------------------------------------------------ */

TEST_F(OliTabelle, HostFlagsUmDieTabelle)
{
    const double v[2] = {1.0, 2.0};
    InitAllocOLITABSPALTE(1, &sp);
    Spalte(0, "v", "m", 5, 1, v);
    OliTabelleSZUEK(f, 1, 2, sp, nullptr, nullptr, 0, OHNE | OLITAB_HOSTFLAGS, nullptr, nullptr, 0,
                    nullptr);
    std::vector<std::string> z = Zeilen();
    EXPECT_EQ(z.front(), "#OLI_FLAGS 0x280");
    EXPECT_EQ(z.back(), "#OLI_FLAGS 0x380");

    /* A long table gets 640 before it, but nothing after it. */
    NeuerStrom();
    OliTabelle_SetNZ_Mehrspaltig(2);
    OliTabelleSZUEK(f, 1, 2, sp, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    z = Zeilen();
    EXPECT_EQ(z.front(), "#OLI_FLAGS 0x280");
    EXPECT_EQ(z.back(), "#END_OF_TEXT");
}

/* ---- Descriptor count ------------------------------------------------------ */

TEST_F(OliTabelle, DeskriptorenMitAnfangswerten)
{
    InitAllocOLITABSPALTE(3, &sp);
    EXPECT_EQ(NOLITABSPALTE, 3);
    for (int k = 0; k < 3; k++) {
        SCOPED_TRACE(k);
        EXPECT_STREQ(sp[k].header, "Nr");
        EXPECT_STREQ(sp[k].typ, "ZZ");
        EXPECT_STREQ(sp[k].gruppe, "");
        EXPECT_EQ(sp[k].breite, 4);
        EXPECT_EQ(sp[k].stride, -1);
        EXPECT_EQ(sp[k].faktor, 1.0);
        EXPECT_EQ(sp[k].nspalten, 3 - k);
    }
    EXPECT_EQ(OliTabSpalteDouble(&sp[0]), 0);
    strcpy(sp[0].typ, "kN");
    EXPECT_EQ(OliTabSpalteDouble(&sp[0]), 1);
    strcpy(sp[0].typ, "TXT m");
    EXPECT_EQ(OliTabSpalteDouble(&sp[0]), 0);
    strcpy(sp[0].typ, "CHARS");
    EXPECT_EQ(OliTabSpalteDouble(&sp[0]), 1);
}

TEST_F(OliTabelle, TeilfeldAbZweiterSpalte)
{
    /* A table may start in the middle of an allocated array. */
    const double v[1] = {1.0};
    InitAllocOLITABSPALTE(3, &sp);
    Spalte(1, "v", "m", 5, 1, v);
    Spalte(2, "w", "m", 5, 1, v);
    OliTabelleSZUEK(f, 2, 1, sp + 1, nullptr, nullptr, 0, OHNE, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Datenzeilen(2), (std::vector<std::string>{"   1.0   1.0"}));
}

/* Regression: the count of the last allocation used to stand for every
** array, so a table could read past a smaller array. The count now travels
** with the array; a too-small array ends the program after the print list
** written so far has been closed. */
TEST_F(OliTabelle, ZuWenigSpaltenBeendetMitGeschlossenerListe)
{
    TempOrdner tmp;
    std::string pfad = tmp.datei("liste.oli");
    OLITABSPALTE *gross = nullptr;
    InitAllocOLITABSPALTE(2, &sp);
    InitAllocOLITABSPALTE(5, &gross); /* the last allocation is the larger one */
    EXPECT_EXIT(
        {
            FILE *d = fopen(pfad.c_str(), "w");
            OLI_PRINTF_TEXT(d, "Text davor\n");
            OliTabelleSZUEK(d, 3, 1, sp, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        },
        ::testing::ExitedWithCode(0), "zu wenig Spalten allociert! -> Programmabbruch");
    EXPECT_EQ(DateiLesen(pfad), "\n#SHOWPARA\n0x0\n4\n-1\n Text davor\n#END_OF_TEXT\n0x0\n-1\n");
    FREEN_(&gross);
}

TEST_F(OliTabelle, ZuWenigSpaltenImTeilfeld)
{
    const double v[1] = {1.0};
    InitAllocOLITABSPALTE(2, &sp);
    Spalte(1, "v", "m", 5, 1, v);
    EXPECT_EXIT(OliTabelleSZUEK(f, 2, 1, sp + 1, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr),
                ::testing::ExitedWithCode(0), "zu wenig Spalten");
}

/* ---- Swapped table and inline objects -------------------------------------- */

TEST_F(OliTabelle, VertauschteTabelle)
{
    const double tiefe[2] = {0.0, 1.5};
    static const char bez[2][4] = {"ab", "cde"};
    OLITABZEILE rec[2];
    memset(rec, 0, sizeof rec);
    strcpy(rec[0].name, "Tiefe");
    strcpy(rec[0].typ, "m");
    rec[0].breite = 4;
    rec[0].nk = 1;
    rec[0].data = tiefe;
    rec[0].faktor = 1.0;
    strcpy(rec[1].name, "Bez");
    strcpy(rec[1].typ, "TXT");
    rec[1].breite = 3;
    rec[1].nk = 4;
    rec[1].data = bez;
    rec[1].faktor = 1.0;
    OliTabelleZ(f, 2, 2, rec);
    EXPECT_EQ(Text(),
              "#OLI_YPOS 1 0.1\n"
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n"
              " 6.000000 9.000000 14.000000\n"
              " \xCE" "bTiefe\xCEr  m\xCEr  0.0  1.5 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
              " \xCE" "bBez\xCEr    \xCEr   ab   cde\n"
              "#END_OF_TEXT\n"
              "#OLI_YPOS 1 -0.4\n");
}

TEST_F(OliTabelle, InlineObjekte)
{
    OliTabLinie(f, 0, 1, -0.5, 2);
    OliTabLinieH(f, 0.25);
    OliTab2LinieH(f, -1);
    OliTab2LinieH(f, 3);
    OliTabBox(f, 1, 70, 0, 1, 0.8, 0.2);
    OliTabBox(f, 0, 5, 0, 1, 0.2, 0.8);
    OliTabZBox(f, 1, 2);
    OliTabLinie(nullptr, 0, 1, 0, 1);
    EXPECT_EQ(Text(),
              " \xCE{\xCEL 0 0.000000 1.000000 0.000000 1.000000 } "
              " \xCE{\xCEL 0 -1 -1 0.250000 0.250000 }"
              " \xCE{\xCEL 0 -1 -1 -0.100000 -0.100000 } "
              " \xCE{\xCEL 0 -1 -1 0.100000 0.100000 } "
              " \xCE{\xCEL 0 -1 -1 0.900000 0.900000 } "
              " \xCE{\xCEL 0 -1 -1 1.100000 1.100000 } "
              " \xCE{\xCER 3840 0.000000 1.000000 0.200000 0.800000 } "
              " \xCE{\xCER 5 0.000000 1.000000 0.200000 0.800000 } "
              " \xCE{\xCER 3842 -1 -1 -1 -1} ");
}

} // namespace
