/* boden_oli_gamma2005.cpp -- the print-list sections of the DIN 1054 (2005)
** partial safety factors, one per side, with the three load cases as columns.
*/
#include "boden_gamma2005.h"

#include <stdio.h>

#include "boden_sicherheit_intern.h"
#include "oli_tabelle.h"
#include "zeze.h"

// B and U open markup in front of a title, and R resets it again, so the markup does not run into
// the next cell.
#define B CP850_MARKUP "b"
#define U CP850_MARKUP "_"
#define R CP850_MARKUP "r"
#define IDX(i) ZEZE_IDX(i)
#define GAM ZEZE_gamma
#define ae CP850_ae
#define oe CP850_oe
#define ue CP850_ue

#define QUELLE "DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005"
#define TITEL_E "Teilsicherheitsbeiwerte auf der Einwirkungsseite"
#define TITEL_R "Teilsicherheitsbeiwerte auf der Widerstandsseite"

#define T_GZ1A B U "GZ 1A: Grenzzustand des Verlustes der Lagesicherheit" R
#define T_GZ1B B U "GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen" R
#define T_GZ1C B U "GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit" R
#define T_GZ2 B U "GZ 2: Grenzzustand der Gebrauchstauglichkeit" R

#define UNG_VERAENDERLICH "Ung" ue "nstige ver" ae "nderliche Einwirkungen"

// The slots passed to Boden_Si_TabStart are larger than the printed widths passed to
// Boden_Si_TabSchreib: 71 against 65 for the label and 18 against 8 for the symbol.
#define LABEL_SLOT 71
#define LABEL_BREITE 65
#define SYMBOL_SLOT 18
#define SYMBOL_BREITE 8

// There are three heads, one per load case, which matches the column count 3 passed to
// Boden_Si_TabStart and the three-element factor rows.
static const char *const KOEPFE[3] = {"LF 1", "LF 2", "LF 3"};

// The table is freed right after it is written. A section whose Boden_Si_Rahmen call returns 0
// never starts a table and so never reaches this call.
static void tabSchreib(FILE *f, BODEN_SI_TAB *t) {
    Boden_Si_TabSchreib(f, t, "Einwirkung bzw. Beanspruchung", LABEL_BREITE, SYMBOL_BREITE, KOEPFE);
    Boden_Si_TabFrei(t);
}

void Oli_BODEN_GAMMA_2005_E(FILE *f, int ebene, const BODEN_GAMMA_2005 *g) {
    // Boden_Si_Rahmen receives the result of the standard test. When it returns 0 no table
    // follows, for example when the stream is null.
    if (!Boden_Si_Rahmen(f, ebene, TITEL_E, Standard_BODEN_GAMMA_2005_E(g), QUELLE,
                         "Tab.2, inklusive der Berichtigungen 1 bis 4.",
                         "Tab.2, inkl. Berichtigungen 1 bis 4.", 0))
        return;

    const double *const *std = GAM2005_EINWIRKUNG_STANDARD;
    const double(*e)[3] = g->einwirkung;
    BODEN_SI_TAB t;
    Boden_Si_TabStart(&t, 17, 3, LABEL_SLOT, SYMBOL_SLOT);
    if (g->flags & GAM2005_GZ1A) {
        Boden_Si_TabText(&t, T_GZ1A, OLITAB_STRICHE);
        // Each factor row is passed together with the standard row of the same index, so a
        // deviation is judged against that row's own table.
        Boden_Si_TabFaktor(&t, "G" ue "nstige st" ae "ndige Einwirkungen", GAM IDX("G,stb"), e[0], std[0]);
        Boden_Si_TabFaktor(&t, "Ung" ue "nstige st" ae "ndige Einwirkungen", GAM IDX("G,dst"), e[1], std[1]);
        Boden_Si_TabFaktor(&t, UNG_VERAENDERLICH, GAM IDX("Q,dst"), e[2], std[2]);
        Boden_Si_TabFaktor(&t, "Str" oe "mungskraft bei g" ue "nstigem Untergrund", GAM IDX("H,inf"), e[3],
                           std[3]);
        Boden_Si_TabFaktor(&t, "Str" oe "mungskraft bei ung" ue "nstigem Untergrund", "  " GAM IDX("H"), e[4],
                           std[4]);
    }
    if (g->flags & GAM2005_GZ1B) {
        Boden_Si_TabText(&t, T_GZ1B, OLITAB_STRICHE);
        // Rows 5 to 8 go to the shared helper as four-element arrays in record order, values and
        // standards alike.
        const double *const aWert[4] = {e[5], e[6], e[7], e[8]};
        const double *const aStd[4] = {std[5], std[6], std[7], std[8]};
        Boden_Si_TabBeanspruchungen(&t, aWert, aStd);
    }
    if (g->flags & GAM2005_GZ1C) {
        Boden_Si_TabText(&t, T_GZ1C, OLITAB_STRICHE);
        Boden_Si_TabGesamtstandsicherheit(&t, e[9], std[9], e[10], std[10]);
    }
    // The GZ2 factors are scalars, and the helper takes the group title itself, unlike the other
    // groups.
    if (g->flags & GAM2005_GZ2) Boden_Si_TabGebrauch(&t, T_GZ2, g->gz2_g, g->gz2_q);
    tabSchreib(f, &t);
}

void Oli_BODEN_GAMMA_2005_R(FILE *f, int ebene, const BODEN_GAMMA_2005 *g) {
    if (!Boden_Si_Rahmen(f, ebene, TITEL_R, Standard_BODEN_GAMMA_2005_R(g), QUELLE, "Tab.3.",
                         "Tab.3.", 0))
        return;

    const double *const *std = GAM2005_WIDERSTAND_STANDARD;
    const double(*w)[3] = g->widerstand;
    BODEN_SI_TAB t;
    // Counting one row per TabText or TabFaktor call, the largest table is 21 rows. GZ1B gives 4
    // plus 4 pile rows plus 3 anchor rows, which is 11, and GZ1C gives 10.
    Boden_Si_TabStart(&t, 21, 3, LABEL_SLOT, SYMBOL_SLOT);
    if (g->flags & GAM2005_GZ1B) {
        Boden_Si_TabText(&t, T_GZ1B, OLITAB_LEER);
        Boden_Si_TabText(&t, B "Bodenwiderst" ae "nde" R, OLITAB_LEER);
        Boden_Si_TabFaktor(&t, "Erdwiderstand und Grundbruchwiderstand", GAM IDX("Ep") "," GAM IDX("Gr"), w[0],
                           std[0]);
        Boden_Si_TabFaktor(&t, "Gleitwiderstand", GAM IDX("Gl"), w[1], std[1]);
        // The pile rows 2 to 4 and the anchor rows 5 and 6 sit inside the GZ1B branch, so without
        // GZ1B neither group is printed, whatever the OHNE flags say.
        if (!(g->flags & GAM2005_OHNE_PFAHL)) {
            Boden_Si_TabText(&t, B "Pfahlwiderst" ae "nde" R, OLITAB_LEER);
            Boden_Si_TabFaktor(&t, "Pfahldruckwiderstand bei Probebelastung", "  " GAM IDX("Pc") " ", w[2],
                               std[2]);
            Boden_Si_TabFaktor(&t, "Pfahlzugwiderstand bei Probebelastung", "  " GAM IDX("Pt") " ", w[3],
                               std[3]);
            Boden_Si_TabFaktor(&t, "Pfahlwiderstand auf Druck und Zug aufgr. v. Erfahrungswerten",
                               "  " GAM IDX("P") "  ", w[4], std[4]);
        }
        if (!(g->flags & GAM2005_OHNE_ANKER)) {
            Boden_Si_TabText(&t, B "Verpressankerwiderst" ae "nde" R, OLITAB_LEER);
            Boden_Si_TabFaktor(&t, "Widerstand des Stahlzuggliedes", "  " GAM IDX("M") "  ", w[5], std[5]);
            Boden_Si_TabFaktor(&t, "Herausziehen des Verpressk" oe "rpers", "  " GAM IDX("A") "  ", w[6],
                               std[6]);
        }
    }
    if (g->flags & GAM2005_GZ1C) {
        Boden_Si_TabText(&t, T_GZ1C, OLITAB_LEER);
        Boden_Si_TabText(&t, B "Scherfestigkeit" R, OLITAB_LEER);
        /* The second subscript reads "yu", as this report has always printed it. */
        Boden_Si_TabFaktor(&t, "Reibungsbeiwert tan " ZEZE_phi "' des dr" ae "nierten Bodens",
                           GAM IDX(ZEZE_phi) "," GAM IDX("yu"), w[7], std[7]);
        // This text row and the similar one below carry no factor. The undrained variant shares
        // the factor of the row above it.
        Boden_Si_TabText(&t, "und Reibungsbeiwert tan " ZEZE_phi "  des undr" ae "nierten Bodens",
                         OLITAB_LEER);
        Boden_Si_TabFaktor(&t, "Koh" ae "sion c' des dr" ae "nierten Bodens", GAM IDX("c") "," GAM IDX("cu"),
                           w[8], std[8]);
        Boden_Si_TabText(&t, "und Scherfestigkeit c" IDX("u") " des undr" ae "nierten Bodens", OLITAB_LEER);
        Boden_Si_TabText(&t, B "Herausziehwiderst" ae "nde" R, OLITAB_LEER);
        Boden_Si_TabFaktor(&t, "Boden- bzw. Felsn" ae "gel, Ankerzugpf" ae "hle", GAM IDX("N") "," GAM IDX("Z"),
                           w[9], std[9]);
        Boden_Si_TabFaktor(&t, "Verpressk" oe "rper von Verpressankern", "  " GAM IDX("A") "  ", w[10],
                           std[10]);
        Boden_Si_TabFaktor(&t, "Flexible Bewehrungselemente", "  " GAM IDX("B") "  ", w[11], std[11]);
    }
    // The table is written with whatever groups were switched on. With no group flag set, only the
    // head and no rows reach Boden_Si_TabSchreib.
    tabSchreib(f, &t);
}
