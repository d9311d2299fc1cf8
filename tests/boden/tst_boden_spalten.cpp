/* tst_boden_spalten.cpp -- the columns of the soil layer table: pixel layout
** and total widths, print widths, captions with their partner rules, the
** caption setters and the effective column mask.
*/
#include <string.h>

#include <initializer_list>
#include <string>

#include "boden_fixture.h"
#include "boden_spalten.h"
#include "zeze.h"

namespace {

struct Maske {
    int m[BODEN_SPALTEN] = {0};
    Maske(std::initializer_list<int> k) {
        for (int i : k) m[i] = 1;
    }
    static Maske alle() {
        Maske a({});
        for (int &v : a.m) v = 1;
        return a;
    }
};

class BodenSpalten : public BodenTest {};

/* Totals of small masks, worked out from the placement rules by hand. */
TEST_F(BodenSpalten, GesamtbreiteKleinerMasken) {
    struct Fall {
        const char *name;
        Maske maske;
        int typListe;
        int breite;
    };
    const Fall FAELLE[] = {
        {"Bezeichnung allein", Maske({1}), 0, 172},
        {"Kurzname allein", Maske({2}), 0, 52},
        {"Bezeichnung und Kurzname", Maske({1, 2}), 0, 222},
        {"Bodenart mit Listenbreite 100", Maske({0}), 100, 142},
        {"Bodenart mit Listenbreite 60", Maske({0}), 60, 142},
        {"E_so, kappa, E_mo mit Schalter", Maske({16, 18, 19}), 0, 211},
        {"E_so und kappa ohne Schalter", Maske({16, 18}), 0, 119},
        {"E_su allein", Maske({17}), 0, 69},
        {"delta_a allein", Maske({23}), 0, 75},
        {"K_pgh und K_pch", Maske({29, 30}), 0, 148},
        {"q_c und q_u ohne Gruppe", Maske({9, 10}), 0, 136},
        {"keine Spalte", Maske({}), 0, 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        BODEN_TYP_LISTE_DX = f.typListe;
        EXPECT_EQ(_SetSchichtSpaltenX(f.maske.m), f.breite);
        EXPECT_EQ(Get_BODEN_SCHICHT_TabBreite(f.maske.m), f.breite);
    }
}

TEST_F(BodenSpalten, VersaetzeKleinerMasken) {
    _SetSchichtSpaltenX(Maske({16, 18, 19}).m);
    EXPECT_EQ(XS[16], 13);
    EXPECT_EQ(XS[18], 79);
    EXPECT_EQ(XS[19], 143);
    EXPECT_EQ(DXS[18], 47);
    EXPECT_EQ(XS[17], -1000);
    EXPECT_EQ(DXS[17], 0);

    _SetSchichtSpaltenX(Maske({16, 18}).m);
    EXPECT_EQ(XS[16], 0);
    EXPECT_EQ(XS[18], 66);

    _SetSchichtSpaltenX(Maske({23}).m);
    EXPECT_EQ(XS[23], 15);
    EXPECT_EQ(DXS[23], 55);

    _SetSchichtSpaltenX(Maske({29, 30}).m);
    EXPECT_EQ(XS[29], 15);
    EXPECT_EQ(XS[30], 88);

    BODEN_TYP_LISTE_DX = 100;
    _SetSchichtSpaltenX(Maske({0}).m);
    EXPECT_EQ(XS[0], 0);
    EXPECT_EQ(DXS[0], 100);
}

/* All 31 columns with a list width of 100: every offset by hand, the group
** 23 to 26 in the order 23, 24, 25, 26. */
TEST_F(BodenSpalten, AlleSpalten) {
    static const int SOLL_XS[BODEN_SPALTEN] = {
        222,  0,    170,  327,  387,  445,  505,  557,  623,  691,  759,
        827,  901,  975,  1051, 1117, 1198, 1264, 1331, 1395, 1461, 1529,
        1587, 1662, 1720, 1793, 1851, 1926, 1999, 2074, 2147};
    BODEN_TYP_LISTE_DX = 100;
    EXPECT_EQ(_SetSchichtSpaltenX(Maske::alle().m), 2244);
    for (int k = 0; k < BODEN_SPALTEN; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(XS[k], SOLL_XS[k]);
    }
    EXPECT_EQ(DXS[1], 167);
    EXPECT_EQ(DXS[11], 71);
    EXPECT_EQ(DXS[30], 55);
}

/* The layout puts the print widths back to their start values. */
TEST_F(BodenSpalten, LayoutSetztBreitenZurueck) {
    static const int START[BODEN_SPALTEN] = {13, 19, 4, 5, 5, 5, 4, 6, 6, 6, 6, 7, 7, 7, 6, 6,
                                             6,  6,  4, 6, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    BREITE[3] = 40;
    BREITE[30] = 1;
    _SetSchichtSpaltenX(Maske({3}).m);
    EXPECT_EQ(0, memcmp(BREITE, START, sizeof START));
}

/* Partner rules: a missing partner shortens subscript and explanation; the
** subgrade moduli keep their subscripts; the δ and K columns lose their side. */
TEST_F(BodenSpalten, Partnerregeln) {
    Maske m = Maske::alle();
    m.m[17] = 0;
    m.m[22] = 0;
    m.m[25] = 0;
    m.m[20] = 0;
    _Init_BODEN_SPALTEN_BEZ(m.m);
    EXPECT_STREQ(SPBEZ[16].BezIndex, "s");
    EXPECT_STREQ(SPBEZ[16].Erlaeuterung, "Steifemodul");
    EXPECT_STREQ(SPBEZ[21].BezIndex, "so");
    EXPECT_STREQ(SPBEZ[21].Erlaeuterung, "Bettungsmodul");
    EXPECT_STREQ(SPBEZ[19].BezIndex, "m");
    EXPECT_STREQ(SPBEZ[19].Erlaeuterung, "Zusammendr" CP850_ue "ckungsmodul");
    EXPECT_STREQ(SPBEZ[23].BezIndex, "a");
    EXPECT_STREQ(SPBEZ[23].Erlaeuterung, "Wandreibungswinkel");
    /* The columns switched off keep their full captions. */
    EXPECT_STREQ(SPBEZ[17].BezIndex, "su");
    EXPECT_STREQ(SPBEZ[17].Erlaeuterung, "Steifemodul (unten)");
    EXPECT_STREQ(SPBEZ[27].Erlaeuterung, "horiz. Erddruckbeiwert (Aktivseite)");

    /* Only 28 shown: it loses its side, its hidden partner 30 keeps it. */
    _Init_BODEN_SPALTEN_BEZ(Maske({28}).m);
    EXPECT_STREQ(SPBEZ[28].Erlaeuterung, "horiz. Koh" CP850_ae "sionsbeiwert");
    EXPECT_STREQ(SPBEZ[30].Erlaeuterung, "horiz. Koh" CP850_ae "sionsbeiwert (Passivseite)");
}

TEST_F(BodenSpalten, BeschriftungenMitHostzeichen) {
    _Init_BODEN_SPALTEN_BEZ(Maske::alle().m);
    EXPECT_STREQ(SPBEZ[2].Bezeichnung, "K.bez,");
    EXPECT_STREQ(SPBEZ[4].Bezeichnung, "\xC0");
    EXPECT_STREQ(SPBEZ[4].Einheit, "kN/m\xFC");
    EXPECT_STREQ(SPBEZ[5].Bezeichnung, "\xC0'");
    EXPECT_STREQ(SPBEZ[6].Bezeichnung, "\xDA");
    EXPECT_STREQ(SPBEZ[6].Einheit, "\xF8");
    EXPECT_STREQ(SPBEZ[7].Einheit, "kN/m\xFD");
    EXPECT_STREQ(SPBEZ[9].Einheit, "MN/m\xFD");
    EXPECT_STREQ(SPBEZ[13].Einheit, "kN/m\xFD");
    EXPECT_STREQ(SPBEZ[14].BezIndex, "sk, ssg*");
    EXPECT_STREQ(SPBEZ[18].Bezeichnung, "\xD5");
    EXPECT_STREQ(SPBEZ[21].Einheit, "MN/m\xFC");
    EXPECT_STREQ(SPBEZ[24].Erlaeuterung, "Faktor zur Berechnung von \xBD" "a");
    EXPECT_STREQ(SPBEZ[1].Erlaeuterung, "");
}

/* The setters take column 0..30 only and cut the text to its field; the
** next fill of the captions brings the standard texts back. */
TEST_F(BodenSpalten, KopfSetzer) {
    const std::string lang(150, 'x');
    Set_BODEN_SCHICHT_Tab_Kopf_Bezeichnung(11, lang.c_str());
    Set_BODEN_SCHICHT_Tab_Kopf_BezIndex(11, lang.c_str());
    Set_BODEN_SCHICHT_Tab_Kopf_Einheit(11, lang.c_str());
    Set_BODEN_SCHICHT_Tab_Kopf_Erlaeuterung(11, lang.c_str());
    EXPECT_EQ(std::string(SPBEZ[11].Bezeichnung), lang.substr(0, 29));
    EXPECT_EQ(std::string(SPBEZ[11].BezIndex), lang.substr(0, 14));
    EXPECT_EQ(std::string(SPBEZ[11].Einheit), lang.substr(0, 14));
    EXPECT_EQ(std::string(SPBEZ[11].Erlaeuterung), lang.substr(0, 99));

    BODEN_SPBEZ vorher[BODEN_SPALTEN];
    memcpy(vorher, SPBEZ, sizeof vorher);
    for (int k : {-1, 31, 1000}) {
        Set_BODEN_SCHICHT_Tab_Kopf_Bezeichnung(k, "X");
        Set_BODEN_SCHICHT_Tab_Kopf_BezIndex(k, "X");
        Set_BODEN_SCHICHT_Tab_Kopf_Einheit(k, "X");
        Set_BODEN_SCHICHT_Tab_Kopf_Erlaeuterung(k, "X");
    }
    EXPECT_EQ(0, memcmp(vorher, SPBEZ, sizeof vorher));

    _Init_BODEN_SPALTEN_BEZ(NULL);
    EXPECT_STREQ(SPBEZ[11].Bezeichnung, "q");
    EXPECT_STREQ(SPBEZ[11].Erlaeuterung, "Pfahlspitzenwiderstand");
}

TEST_F(BodenSpalten, WirksameMaske) {
    int spalte[BODEN_SPALTEN] = {0};
    int werte[BODEN_SPALTEN];
    for (int k = 0; k < BODEN_SPALTEN; k++) werte[k] = -1;
    spalte[3] = 1;
    spalte[7] = 2;
    EXPECT_EQ(Set_BODEN_SCHICHT_SAKTIVE(spalte, NULL), spalte);
    EXPECT_EQ(SAKTIVE, spalte);
    int *m = Set_BODEN_SCHICHT_SAKTIVE(spalte, werte);
    EXPECT_EQ(m, _SAKTIVE);
    EXPECT_EQ(m[3], -1);
    EXPECT_EQ(m[7], -1);
    EXPECT_EQ(m[4], 0);
}

}  // namespace
