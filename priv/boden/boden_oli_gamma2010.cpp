/* boden_oli_gamma2010.cpp -- the print-list sections of the DIN 1054:2010
** partial safety factors, one per side.
**
** The GEO-3 title prints 75 characters: a table that holds it gets a label
** column wide enough for all of them, so its closing reset is never cut off.
** The compression-pile symbol prints 8 and gets a symbol column to match.
*/
#include "boden_gamma2010.h"

#include <stdio.h>

#include "boden_sicherheit_intern.h"
#include "oli_tabelle.h"
#include "zeze.h"

#define B CP850_MARKUP "b"
#define U CP850_MARKUP "_"
#define R CP850_MARKUP "r"
#define IDX(i) ZEZE_IDX(i)
#define GAM ZEZE_gamma
#define ae CP850_ae
#define oe CP850_oe
#define ue CP850_ue

#define QUELLE "DIN 1054: Baugrund - Sicherheitsnachweise im Erd- und Grundbau - Erg" ae \
               "nzende Regeln zu DIN EN 1997-1, Dezember 2010"
#define TITEL_E "Teilsicherheitsbeiwerte auf der Einwirkungsseite"
#define TITEL_R "Teilsicherheitsbeiwerte auf der Widerstandsseite"

#define T_EQU B U "EQU: Grenzzustand des Verlusts der Lagesicherheit" R
#define T_GEO2 B U "GEO-2: Grenzzustd. des Versag. von Bauwerken,-teilen u. Baugrnd." R
#define T_GEO3 B U "GEO-3: Grenzzustand des Versagens durch Verlustes der Gesamtstandsicherheit" R
#define T_SLS B U "SLS: Grenzzustand der Gebrauchstauglichkeit" R

#define UNG_VERAENDERLICH "Ung" ue "nstige ver" ae "nderliche Einwirkungen"
#define PFAHL_DRUCK GAM IDX("b") "," GAM IDX("s") "," GAM IDX("t")

/* Label slot and width: 65 characters, or 76 for the GEO-3 title. */
#define LABEL_SLOT 71
#define LABEL_BREITE 65
// When GEO-3 is switched on, slot 82 with width 76 is used instead of 71 with 65. tabSchreib finds
// the width again from the slot, so the two slot values must stay distinct.
#define LABEL_SLOT_GEO3 82
#define LABEL_BREITE_GEO3 76
#define SYMBOL_SLOT 25
#define SYMBOL_BREITE 8
// This width is used only when pile rows are printed.
#define SYMBOL_BREITE_PFAHL 9

// There are four heads, matching the column count 4 in tabStart and the four columns of each
// factor row.
static const char *const KOEPFE[4] = {"BS-P", "BS-T", "BS-A", "BS-E"};

/* The table of a side with its label slot fitted to the GEO-3 title. */
static void tabStart(BODEN_SI_TAB *t, int nMax, const BODEN_GAMMA_2010 *g) {
    // The wider slot is chosen on both sides, since the action side prints the same GEO-3 title.
    Boden_Si_TabStart(t, nMax, 4, (g->flags & GAM2010_GEO3) ? LABEL_SLOT_GEO3 : LABEL_SLOT,
                      SYMBOL_SLOT);
}

static void tabSchreib(FILE *f, const BODEN_SI_TAB *t, int wSymbol) {
    // For example, a table started with slot 82 prints its labels 76 wide; any other slot prints
    // them 65 wide.
    int wLabel = t->nLabel == LABEL_SLOT_GEO3 ? LABEL_BREITE_GEO3 : LABEL_BREITE;
    Boden_Si_TabSchreib(f, t, "Einwirkung bzw. Beanspruchung", wLabel, wSymbol, KOEPFE);
}

void Oli_BODEN_GAMMA_2010_E(FILE *f, int ebene, const BODEN_GAMMA_2010 *g) {
    if (!Boden_Si_Rahmen(f, ebene, TITEL_E, Standard_BODEN_GAMMA_2010_E(g), QUELLE,
                         "Tabelle A 2.1", "Tabelle A 2.1", 1))
        return;

    const double *const *std = GAM2010_EINWIRKUNG_STANDARD;
    const double(*e)[4] = g->einwirkung;
    BODEN_SI_TAB t;
    // The action table is started with a capacity of 15 rows.
    tabStart(&t, 15, g);
    if (g->flags & GAM2010_EQU) {
        Boden_Si_TabText(&t, T_EQU, OLITAB_STRICHE);
        Boden_Si_TabFaktor(&t, "Ung" ue "nstige st" ae "ndige Einwirkungen", GAM IDX("G,dst"), e[0], std[0]);
        Boden_Si_TabFaktor(&t, "G" ue "nstige st" ae "ndige Einwirkungen", GAM IDX("G,stb"), e[1], std[1]);
        Boden_Si_TabFaktor(&t, UNG_VERAENDERLICH, GAM IDX("Q,dst"), e[2], std[2]);
    }
    if (g->flags & GAM2010_GEO2) {
        Boden_Si_TabText(&t, T_GEO2, OLITAB_STRICHE);
        /* The at-rest row comes before the favourable one here. */
        const double *const aWert[4] = {e[3], e[5], e[4], e[6]};
        // The standards are permuted exactly like the values, so each printed value is still
        // compared with its own table.
        const double *const aStd[4] = {std[3], std[5], std[4], std[6]};
        Boden_Si_TabBeanspruchungen(&t, aWert, aStd);
    }
    if (g->flags & GAM2010_GEO3) {
        Boden_Si_TabText(&t, T_GEO3, OLITAB_STRICHE);
        Boden_Si_TabGesamtstandsicherheit(&t, e[7], std[7], e[8], std[8]);
    }
    if (g->flags & GAM2010_SLS) Boden_Si_TabGebrauch(&t, T_SLS, g->sls_g, g->sls_q);
    tabSchreib(f, &t, SYMBOL_BREITE);
    // Unlike the 2005 sections, tabSchreib does not free the table, so each section frees it after
    // writing.
    Boden_Si_TabFrei(&t);
}

/* Friction and cohesion rows of a group with their text rows. */
static void scherfestigkeit(BODEN_SI_TAB *t, const BODEN_GAMMA_2010 *g, int rPhi, int rC) {
    // rPhi and rC are 0 and 1 for GEO-2, and 2 and 3 for GEO-3. The text rows carry no factor of
    // their own.
    const double *const *std = GAM2010_WIDERSTAND_STANDARD;
    Boden_Si_TabText(t, B "Scherfestigkeit" R, OLITAB_LEER);
    Boden_Si_TabFaktor(t, "Reibungsbeiwert tan " ZEZE_phi "' des dr" ae "nierten Bodens",
                       GAM IDX(ZEZE_phi) "," GAM IDX(ZEZE_phi), g->widerstand[rPhi], std[rPhi]);
    Boden_Si_TabText(t, "und Reibungsbeiwert tan " ZEZE_phi " des undr" ae "nierten Bodens", OLITAB_LEER);
    Boden_Si_TabFaktor(t, "Koh" ae "sion c' des dr" ae "nierten Bodens", GAM IDX("c") "," GAM IDX("cu"),
                       g->widerstand[rC], std[rC]);
    Boden_Si_TabText(t, "und Scherfestigkeit c" IDX("u") " des undr" ae "nierten Bodens", OLITAB_LEER);
}

/* The pull-out rows of a group whose row switches start at iSchalter. */
static void herausziehen(BODEN_SI_TAB *t, const BODEN_GAMMA_2010 *g, int rErste, int iSchalter) {
    static const char *const LABEL[3] = {
        "Boden bzw. Felsn" ae "gel",
        "Verpressk" oe "rper von Verpressankern",
        "Flexible Bewehrungselemente",
    };
    // z points at three consecutive row switches: 21 to 23 for GEO-2 rows 10 to 12, and 24 to 26
    // for GEO-3 rows 13 to 15. Switch k belongs to row rErste + k.
    const int *z = &g->zeile_aktiv[iSchalter];
    // When all three switches are off, the sub-heading is left out as well.
    if (!z[0] && !z[1] && !z[2]) return;
    Boden_Si_TabText(t, B "Herauszieh-Widerst" ae "nde" R, OLITAB_LEER);
    for (int k = 0; k < 3; k++)
        if (z[k])
            Boden_Si_TabFaktor(t, LABEL[k], GAM IDX("a"), g->widerstand[rErste + k],
                               GAM2010_WIDERSTAND_STANDARD[rErste + k]);
}

void Oli_BODEN_GAMMA_2010_R(FILE *f, int ebene, const BODEN_GAMMA_2010 *g) {
    if (!Boden_Si_Rahmen(f, ebene, TITEL_R, Standard_BODEN_GAMMA_2010_R(g), QUELLE,
                         "Tabellen A 2.2 und A 2.3", "Tabellen A 2.2 und A 2.3", 1))
        return;

    const double *const *std = GAM2010_WIDERSTAND_STANDARD;
    const double(*w)[4] = g->widerstand;
    // bPfahl decides both whether the pile rows are printed and how wide the symbol column is.
    int bPfahl = (g->flags & GAM2010_GEO2) && !(g->flags & GAM2010_OHNE_PFAHL);
    BODEN_SI_TAB t;
    // Counting one row per TabText or TabFaktor call, 29 is the largest table: GEO-2 gives 4 plus
    // 6 pile rows, 4 pull-out rows and 5 shear rows, which is 19, and GEO-3 gives 1 plus 5 plus 4,
    // which is 10.
    tabStart(&t, 29, g);
    if (g->flags & GAM2010_GEO2) {
        Boden_Si_TabText(&t, T_GEO2, OLITAB_LEER);
        Boden_Si_TabText(&t, B "Bodenwiderst" ae "nde" R, OLITAB_LEER);
        Boden_Si_TabFaktor(&t, "Erdwiderstand und Grundbruchwiderstand", GAM IDX("R,e/v"), w[4], std[4]);
        Boden_Si_TabFaktor(&t, "Gleitwiderstand", GAM IDX("R,h"), w[5], std[5]);
        if (bPfahl) {
            Boden_Si_TabText(&t, B "Pfahlwiderst" ae "nde aus Probebelastung" R, OLITAB_LEER);
            Boden_Si_TabFaktor(&t, "Druckpf" ae "hle", PFAHL_DRUCK, w[6], std[6]);
            Boden_Si_TabFaktor(&t, "Zugpf" ae "hle", "  " GAM IDX("s,t") "  ", w[7], std[7]);
            Boden_Si_TabText(&t, B "Pfahlwiderst" ae "nde aus Erfahrungswerten" R, OLITAB_LEER);
            Boden_Si_TabFaktor(&t, "Druckpf" ae "hle", PFAHL_DRUCK, w[8], std[8]);
            Boden_Si_TabFaktor(&t, "Zugpf" ae "hle (nur in Ausnahmef" ae "llen)", "  " GAM IDX("s,t") "  ",
                               w[9], std[9]);
        }
        // GEO-2 prints its pull-out rows before its shear rows, while GEO-3 below prints them the
        // other way round.
        herausziehen(&t, g, 10, 21);
        scherfestigkeit(&t, g, 0, 1);
    }
    if (g->flags & GAM2010_GEO3) {
        Boden_Si_TabText(&t, T_GEO3, OLITAB_LEER);
        scherfestigkeit(&t, g, 2, 3);
        herausziehen(&t, g, 13, 24);
    }
    /* "gb,gs,gt" is one character wider than the symbol column. */
    tabSchreib(f, &t, bPfahl ? SYMBOL_BREITE_PFAHL : SYMBOL_BREITE);
    Boden_Si_TabFrei(&t);
}
