/* boden_spalten.cpp -- captions, print widths and pixel layout of the 31
** columns of the soil layer table.
**
** Widths and offsets are pixels of the screen table; BREITE counts characters.
*/
#include "boden_spalten.h"

#include <string.h>

#include "zeze.h"

BODEN_SPBEZ SPBEZ[BODEN_SPALTEN];
int BREITE[BODEN_SPALTEN];
int XS[BODEN_SPALTEN];
int DXS[BODEN_SPALTEN];
int *SAKTIVE = NULL;
int _SAKTIVE[BODEN_SPALTEN];
int BODEN_TYP_LISTE_DX = 0;

/* Start widths in characters, per column. */
static const int BREITE_START[BODEN_SPALTEN] = {
    13, 19, 4, 5, 5, 5, 4, 6, 6, 6, 6, 7, 7, 7, 6, 6, 6, 6, 4, 6, 6,
    5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

#define KN_M2 "kN/m" CP850_HOCH2
#define KN_M3 "kN/m" CP850_HOCH3
#define MN_M2 "MN/m" CP850_HOCH2
#define MN_M3 "MN/m" CP850_HOCH3

/* Captions with every partner shown. */
static const BODEN_SPBEZ SPBEZ_START[BODEN_SPALTEN] = {
    {"Bodentyp", "", "", "Bodentyp"},
    {"Bezeichnung", "", "", ""},
    {"K.bez,", "", "", "Kurzbezeichnung"},
    {"d", "", "m", "Schichtdicke"},
    {ZEZE_gamma, "", KN_M3, "Wichte"},
    {ZEZE_gamma "'", "", KN_M3, "Wichte unter Auftrieb"},
    {ZEZE_phi, "", CP850_GRAD, "Reibungswinkel"},
    {"c", "", KN_M2, "Koh" CP850_ae "sion"},
    {"c", "u", KN_M2, "Scherfestigkeit des undr" CP850_ae "nierten Bodens"},
    {"q", "c", MN_M2, "mittl. Spitzenwiderstand der Drucksonde"},
    {"q", "u", MN_M2, "einaxiale Druckfestigkeit"},
    {"q", "bk", KN_M2, "Pfahlspitzenwiderstand"},
    {"q", "bk", KN_M2, "Pfahlspitzenwiderstand"},
    {"q", "bk", KN_M2, "Pfahlspitzenwiderstand"},
    {"q", "sk, ssg*", KN_M2, "Pfahlmantelreib. bei Mobil. des Bruchzustandes"},
    {"q", "sk, ssg", KN_M2, "Pfahlmantelreib. bei Grenzsetzung"},
    {"E", "so", MN_M2, "Steifemodul (oben)"},
    {"E", "su", MN_M2, "Steifemodul (unten)"},
    {ZEZE_kappa, "", "-", "Em = Es / " ZEZE_kappa},
    {"E", "mo", MN_M2, "Zusammendr" CP850_ue "ckungsmodul (oben)"},
    {"E", "mu", MN_M2, "Zusammendr" CP850_ue "ckungsmodul (unten)"},
    {"k", "so", MN_M3, "Bettungsmodul (oben)"},
    {"k", "su", MN_M3, "Bettungsmodul (unten)"},
    {ZEZE_delta, "a", CP850_GRAD, "Wandreibungswinkel (Aktivseite)"},
    {"f", "a", "-", "Faktor zur Berechnung von " ZEZE_delta "a"},
    {ZEZE_delta, "p", CP850_GRAD, "Wandreibungswinkel (Passivseite)"},
    {"f", "p", "-", "Faktor zur Berechnung von " ZEZE_delta "p"},
    {"K", "agh", "-", "horiz. Erddruckbeiwert (Aktivseite)"},
    {"K", "ach", "-", "horiz. Koh" CP850_ae "sionsbeiwert (Aktivseite)"},
    {"K", "pgh", "-", "horiz. Erddruckbeiwert (Passivseite)"},
    {"K", "pch", "-", "horiz. Koh" CP850_ae "sionsbeiwert (Passivseite)"},
};

/* Partner pairs; with cut_index the pair's subscripts shrink to their first
** letter when the partner is missing, else only the suffix in parentheses
** goes. */
struct Partner {
    int a, b;
    int cut_index;
};
static const Partner PARTNER[] = {
    {16, 17, 1}, {19, 20, 1}, {21, 22, 0}, {23, 25, 0}, {27, 29, 0}, {28, 30, 0}};

/* The caption of a column whose partner is not shown. */
static void ohnePartner(BODEN_SPBEZ *b, int cut_index) {
    if (cut_index) b->BezIndex[1] = '\0';
    char *klammer = strstr(b->Erlaeuterung, " (");
    if (klammer) *klammer = '\0';
}

void _Init_BODEN_SPALTEN_BEZ(const int *maske) {
    memcpy(SPBEZ, SPBEZ_START, sizeof SPBEZ);
    if (maske == NULL) return;
    for (const Partner &p : PARTNER) {
        if (maske[p.b] == 0) ohnePartner(&SPBEZ[p.a], p.cut_index);
        if (maske[p.a] == 0) ohnePartner(&SPBEZ[p.b], p.cut_index);
    }
}

/* A caption of column k may be replaced by text. */
static int setzbar(int k, const char *text) { return k >= 0 && k < BODEN_SPALTEN && text != NULL; }

void Set_BODEN_SCHICHT_Tab_Kopf_Bezeichnung(int k, const char *text) {
    if (setzbar(k, text)) Copy_String_Spaces(text, SPBEZ[k].Bezeichnung, (int)sizeof SPBEZ[k].Bezeichnung, 0);
}

void Set_BODEN_SCHICHT_Tab_Kopf_BezIndex(int k, const char *text) {
    if (setzbar(k, text)) Copy_String_Spaces(text, SPBEZ[k].BezIndex, (int)sizeof SPBEZ[k].BezIndex, 0);
}

void Set_BODEN_SCHICHT_Tab_Kopf_Einheit(int k, const char *text) {
    if (setzbar(k, text)) Copy_String_Spaces(text, SPBEZ[k].Einheit, (int)sizeof SPBEZ[k].Einheit, 0);
}

void Set_BODEN_SCHICHT_Tab_Kopf_Erlaeuterung(int k, const char *text) {
    if (setzbar(k, text)) Copy_String_Spaces(text, SPBEZ[k].Erlaeuterung, (int)sizeof SPBEZ[k].Erlaeuterung, 0);
}

void Init_BODEN_BREITE(void) { memcpy(BREITE, BREITE_START, sizeof BREITE); }

/* ------------------------------------------------------------------ Layout */

/* Placement of one column: pixel width, advance, lead before the column,
** and whether it belongs to a group. An advance of -1 is worked out from the
** mask (columns 0, 1 and 18). */
struct Platz {
    int k;
    int dx, vor, lead;
    int gruppe;
};

/* Columns in screen order; a row with k = -1 ends a group (two more pixels
** when a column of the group was shown). */
static const Platz LAYOUT[] = {
    {1, 167, -1, 0, 0},  {2, 47, 52, 0, 0},   {0, -1, -1, 0, 0},   {3, 55, 60, 0, 0},
    {4, 55, 58, 0, 1},   {5, 55, 58, 0, 1},   {-1, 0, 0, 0, 0},    {6, 47, 52, 0, 0},
    {7, 63, 66, 0, 1},   {8, 63, 66, 0, 1},   {-1, 0, 0, 0, 0},    {9, 63, 68, 0, 0},
    {10, 63, 68, 0, 0},  {11, 71, 74, 0, 1},  {12, 71, 74, 0, 1},  {13, 71, 74, 0, 1},
    {-1, 0, 0, 0, 0},    {14, 63, 66, 0, 1},  {15, 63, 66, 0, 1},  {-1, 0, 0, 0, 0},
    {16, 63, 66, 0, 1},  {17, 63, 67, 0, 1},  {18, 47, -1, 0, 1},  {19, 63, 66, 0, 1},
    {20, 63, 66, 0, 1},  {-1, 0, 0, 0, 0},    {21, 55, 58, 0, 1},  {22, 55, 58, 0, 1},
    {-1, 0, 0, 0, 0},    {23, 55, 73, 15, 1}, {24, 55, 58, 0, 1},  {25, 55, 73, 15, 1},
    {26, 55, 58, 0, 1},  {-1, 0, 0, 0, 0},    {27, 55, 73, 15, 1}, {28, 55, 73, 15, 1},
    {-1, 0, 0, 0, 0},    {29, 55, 73, 15, 1}, {30, 55, 73, 15, 1}, {-1, 0, 0, 0, 0},
};

int _SetSchichtSpaltenX(const int *maske) {
    Init_BODEN_BREITE();
    for (int k = 0; k < BODEN_SPALTEN; k++) {
        XS[k] = -1000;
        DXS[k] = 0;
    }
    if (maske == NULL) return 0;

    int x = 0, bGruppe = 0;
    /* Room for the modulus switch in front of column 16. */
    int bSchalter = maske[16] && maske[18] && maske[19];
    for (const Platz &p : LAYOUT) {
        if (p.k < 0) {
            if (bGruppe) x += 2;
            bGruppe = 0;
            continue;
        }
        if (!maske[p.k]) continue;
        int dx = p.dx, vor = p.vor;
        switch (p.k) {
        case 0:
            dx = BODEN_TYP_LISTE_DX;
            vor = dx + 5;
            break;
        case 1:
            vor = maske[2] ? 170 : 172;
            break;
        case 16:
            if (bSchalter) x += 13;
            break;
        case 18:
            vor = maske[16] && maske[19] ? 64 : 51;
            break;
        }
        XS[p.k] = x + p.lead;
        DXS[p.k] = dx;
        x += vor;
        if (p.gruppe) bGruppe = 1;
    }
    if (maske[0]) x += 137 - BODEN_TYP_LISTE_DX;
    return x;
}

int Get_BODEN_SCHICHT_TabBreite(const int *maske) { return _SetSchichtSpaltenX(maske); }

int *Set_BODEN_SCHICHT_SAKTIVE(int *spalte, const int *werte) {
    if (werte == NULL) {
        SAKTIVE = spalte;
        return SAKTIVE;
    }
    for (int k = 0; k < BODEN_SPALTEN; k++) _SAKTIVE[k] = spalte[k] ? werte[k] : 0;
    SAKTIVE = _SAKTIVE;
    return SAKTIVE;
}

void BodenSpalten_Reset_State(void) {
    _Init_BODEN_SPALTEN_BEZ(NULL);
    Init_BODEN_BREITE();
    for (int k = 0; k < BODEN_SPALTEN; k++) {
        XS[k] = -1000;
        DXS[k] = 0;
        _SAKTIVE[k] = 0;
    }
    SAKTIVE = NULL;
    BODEN_TYP_LISTE_DX = 0;
}
