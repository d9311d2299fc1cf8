/* nad_ec3_seite.cpp -- the EN 1993 editor page: the EN 1993-1-1 sub-page
** (member factors, the buckling switch) and the sub-page of EN 1993-1-8,
** 1-5, 1-9 and 6, drawn one under the other on the common page frame.
**
** The two sub-pages keep their own colours, fonts and fold flags, as two
** pages would; each draws from the header position it is handed and hands
** back where the next part starts. Only the whole page clears and refreshes
** the area.
*/
#include <stdio.h>

#include "nad_ec3_teile.h"
#include "nad_seite.h"
#include "nad_seiten.h"
#include "rivivizave.h"
#include "scview.h"
#include "zeze.h"

using namespace nad_ec3;

/* ==== Process-wide state ================================================= */

static NAD_SEITE seite1 = NAD_SEITE_START;   /* EN 1993-1-1 sub-page */
// Starts at 1, so the part opens unfolded. NadSeite_Kopf is handed its address, and the body under
// the header is drawn only while it equals 1; any other value leaves just the header's 30 units.
static int grundnorm = 1;                    /* fold flag of EN 1993-1-1 */

// One record shared by all four parts of the second sub-page, so they use the same colours, fonts
// and activ flag, apart from seite1.
static NAD_SEITE seite8 = NAD_SEITE_START;   /* EN 1993-1-8 sub-page */
// Only the joints part starts unfolded; Fill_NAD_EC3_8_Parameters_Area draws a part's body only
// when its flag equals 1.
static int anschluesse = 1;                  /* fold flags of EN 1993-1-8, */
static int beulen = 0;                       /* 1-5, */
static int ermued = 0;                       /* 1-9 */
static int lastein = 0;                      /* and 6 */

// Puts both sub-page records through NadSeite_Reset and the five fold flags back to their initial
// values: 1 for the first part of each sub-page, 0 for the other three.
void NAD_EC3_Seite_Reset_State(void)
{
    NadSeite_Reset(&seite1);
    grundnorm = 1;
    NadSeite_Reset(&seite8);
    anschluesse = 1;
    beulen = 0;
    ermued = 0;
    lastein = 0;
}

/* Row texts of the member factors gamma M0, M1, M2. */
static const char *const gamMtxt[3] = {
    "Querschnittsversagen",
    "Stabilit" CP850_ae "tsversagen",
    "Bruchversagen infolge Zug",
};

/* Colours, fonts and activ of a sub-page; the area is left as it is (the
** area index -1 names none, so nothing is cleared). */
static void teilseite_beginn(NAD_SEITE *s, int editable)
{
    NadSeite_Beginn(s, -1, editable);
}

/* ==== EN 1993-1-1 ========================================================= */

static int Print_Zeile_1(int area, int y, int height, const char *kapitel, const char *parameter,
                         const char *erlaeuterung, int font)
{
    // Binds the EN 1993-1-1 record and row layout, so every row of this sub-page shares one column
    // set; the callers here ignore the returned value.
    return NadSeite_Zeile(&seite1, &NAD_ZEILE_EC3_1, area, y, height, kapitel, parameter, erlaeuterung, font);
}

/* One factor row at y: gamma M<i>, its field and its row text. */
static void faktor_1(int area, int y, int i, double *wert)
{
    char index[20];
    // i picks the subscript, so i = 1 gives "M1".
    snprintf(index, sizeof index, "M%d", i);
    // An empty 18-high row is drawn first; the symbol, field and row text are then placed on it at
    // the same y.
    Print_Zeile_1(area, y, 18, "", "", "", seite1.normal);
    NadSeite_Symbol(&seite1, area, NAD_X_PARAMETER, y, ZEZE_gamma, 75, index);
    // The field edits the factor in place through the pointer, shown with two decimals.
    NadSeite_Wert(&seite1, area, 136, y, wert, "%5.2f");
    // gamMtxt has three entries, so i must stay within 0 to 2.
    Add_Text_to_Scrollable_View_Area(area, NAD_X_ERKL, y, gamMtxt[i], seite1.small, BLACK_CI, 0);
}

/* The buckling switch of 6.3.2.2(2) from y; returns the y below it. */
static int knicklinien(int area, int y, NAD_EC3_1_PARAMS *p)
{
    // Offsets from y of three overlapping background bands, each drawn left of the button (x 4 to
    // 56) and right of the labels (x 200 to the right edge); for y = 200 they span 190 to 230, 200
    // to 233 and 223 to 251.
    static const int BAND[3][2] = {{-10, 30}, {0, 33}, {23, 51}};
    for (const auto &b : BAND) {
        Add_Rectangle_to_Scrollable_View_Area(area, 4, y + b[0], 56, y + b[1], seite1.spec_bg);
        Add_Rectangle_to_Scrollable_View_Area(area, 200, y + b[0], NAD_X_RECHTS, y + b[1], seite1.spec_bg);
    }
    Add_Text_to_Scrollable_View_Area(area, NAD_X_KAPITEL, y + 10, "6.3.2.2", seite1.normal, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, NAD_X_ERKL, y + 10, "Knicklinien Biegedrillknicken", seite1.small, BLACK_CI,
                                     0);
    Add_Text_to_Scrollable_View_Area(area, NAD_X_KAPITEL, y + 33, "(2)", seite1.normal, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, NAD_X_PARAMETER, y + 28, "Faktor f zur Modifizierung", seite1.small,
                                     BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, NAD_X_ERKL, y + 28, "Allgemeiner Fall", seite1.small, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, NAD_X_PARAMETER, y + 39, "von          ansetzen", seite1.small, BLACK_CI,
                                     0);
    Add_Text_to_Scrollable_View_Area(area, NAD_X_PARAMETER, y + 36, "     " ZEZE_chi, seite1.normal, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, NAD_X_PARAMETER, y + 40, "          LT", seite1.small, BLACK_CI, 0);
    // The button at x 62 sits in the gap right of the left bands and writes straight into
    // p->chi_lt_mod.
    Add_LBUT_to_Scrollable_View_Area(area, 62, y + 33, "", seite1.small, BLACK_CI, &p->chi_lt_mod, &seite1.activ);
    // 51 is the bottom offset of the lowest band, so the next content starts under the shading.
    return y + 51;
}

// *yb is both input and output: the header is drawn at its value, and on return it holds where the
// next part starts. With a NULL yb or p nothing is drawn and *yb stays as it was.
void Fill_NAD_EC3_1_Parameters_Area(int area, int *yb, NAD_EC3_1_PARAMS *p, int editable)
{
    if (yb == NULL || p == NULL)
        return;
    // The section flags are recomputed before any is read, so this sub-page follows the program at
    // hand, not the flags of an earlier call.
    Set_Parts_EC3();
    teilseite_beginn(&seite1, editable);
    const int y0 = *yb;
    NadSeite_Kopf(&seite1, area, y0, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &grundnorm);
    // Folded: only the header stays, and the next part starts 30 below its top.
    if (grundnorm != 1) {
        *yb = y0 + 30;
        return;
    }

    NadSeite_Spalten(&seite1, &NAD_ZEILE_EC3_1, area, y0, y0 + 24, 6);
    Print_Zeile_1(area, y0 + 60, 23, "6.1", "", "", seite1.normal);
    Add_Text_to_Scrollable_View_Area(area, NAD_X_ERKL, y0 + 60, "Allgemeines", seite1.small, BLACK_CI, 0);
    // Stays at y0 + 83 when the partial factor section is hidden, so the later sections move up.
    int y = y0 + 83;
    // Three factor rows (M0 to M2) with the tension flag, else two (M0, M1); the accidental
    // situation block uses the same count.
    int nFaktoren = Teilsicherheitsbeiwerte_Zug ? 3 : 2;

    if (Teilsicherheitsbeiwerte) {
        Print_Zeile_1(area, y0 + 83, 18, "(1)", "", "", seite1.normal);
        NadSeite_Erklaerung(&seite1, area, y0 + 83, "Teilsicherheitsbeiwerte f" CP850_ue "r", "Baustahl", NULL);
        // The two-line label of the persistent and transient situation is left out when the joints
        // flag is on.
        if (!Teilsicherheitsbeiwerte_Anschluesse) {
            Add_Text_to_Scrollable_View_Area(area, NAD_X_PARAMETER, y0 + 78, "st" CP850_ae "ndige und vor" CP850_ue
                                             "ber-", seite1.small, BLACK_CI, 0);
            Add_Text_to_Scrollable_View_Area(area, NAD_X_PARAMETER, y0 + 89, "gehende Situation", seite1.small,
                                             BLACK_CI, 0);
        }
        // Rows lie 18 apart from y0 + 112; after the loop y is the top of the last row, e.g. y0 +
        // 148 with three factors.
        for (int i = 0; i < nFaktoren; i++) {
            y = y0 + 112 + 18 * i;
            faktor_1(area, y, i, &p->gamma_m[0][i]);
        }
        // With both flags the two-line remark goes under the last row and y moves 40 down, e.g.
        // from y0 + 148 to y0 + 188; otherwise 18, to the bottom of the last row.
        if (Teilsicherheitsbeiwerte_Zug && Teilsicherheitsbeiwerte_Anschluesse) {
            Print_Zeile_1(area, y + 11, 18, "", "", "Beanspruchbarkeit von Schraube,", seite1.small);
            Print_Zeile_1(area, y + 22, 18, "", "", "Schwei" CP850_sz "naht, Blech auf Lochleibung", seite1.small);
            y += 40;
        } else {
            y += 18;
        }
    }
    // Starts wherever the sections above ended and fills the second set gamma_m[1], while the rows
    // above fill gamma_m[0].
    if (Teilsicherheitsbeiwerte_spec_Bemsit) {
        const int Y = y;
        Print_Zeile_1(area, Y + 11, 18, "", "", "", seite1.normal);
        Add_Text_to_Scrollable_View_Area(area, NAD_X_PARAMETER, Y + 6, "au" CP850_sz "ergew" CP850_oe "hnliche",
                                         seite1.small, BLACK_CI, 0);
        Add_Text_to_Scrollable_View_Area(area, NAD_X_PARAMETER, Y + 17, "Situation", seite1.small, BLACK_CI, 0);
        for (int i = 0; i < nFaktoren; i++) {
            y = Y + 40 + 18 * i;
            faktor_1(area, y, i, &p->gamma_m[1][i]);
        }
        y += 18;
    }
    // The buckling switch adds 51, and the final *yb keeps a gap of 30 below the last drawn row.
    if (Knicklinien)
        y = knicklinien(area, y, p);
    *yb = y + 30;
}

/* ==== EN 1993-1-8, 1-5, 1-9 and 6 ======================================== */

static int Print_Zeile_8(int area, int y, int height, const char *kapitel, const char *parameter,
                         const char *erlaeuterung, int font)
{
    return NadSeite_Zeile(&seite8, &NAD_ZEILE_EC3_8, area, y, height, kapitel, parameter, erlaeuterung, font);
}

/* A clause row: chapter and a one-line title. */
static void klausel_8(int area, int y, int height, const char *kapitel, const char *titel)
{
    Print_Zeile_8(area, y, height, kapitel, "", "", seite8.normal);
    NadSeite_Erklaerung(&seite8, area, y, titel, NULL, NULL);
}

/* The joint factors; returns the end of the part. */
static int anschluss_teil(int area, int yb, NAD_EC3_8_PARAMS *p)
{
    /* gamma M5 and M7 have no row: the annex does not set them here. */
    static const struct {
        const char *index;
        // Index into p->gamma_m, so the rows show fields 0, 5, 1 and 3 in that order.
        int feld;
        const char *text;
    } ZEILEN[4] = {
        {"M3", 0, "Gleitfestigkeit (Kat.C, GZT)"},
        {"M3,ser", 5, "Gleitfestigkeit (Kat.B, GZG)"},
        {"M4", 1, "Injektionsschrauben"},
        {"M6,ser", 3, "Bolzen (GZG)"},
    };
    // Column heads 24 high here, unlike the 19 of the other three parts.
    NadSeite_Spalten(&seite8, &NAD_ZEILE_EC3_8, area, yb, yb + 24, 6);
    klausel_8(area, yb + 60, 23, "2.2", "Allgemeine Anforderungen");
    Print_Zeile_8(area, yb + 83, 18, "(2)", "", "", seite8.normal);
    NadSeite_Erklaerung(&seite8, area, yb + 83, "Teilsicherheitsbeiwerte f" CP850_ue "r", "Anschl" CP850_ue "sse",
                        NULL);
    for (int r = 0; r < 4; r++) {
        int y = yb + 106 + 18 * r;
        Print_Zeile_8(area, y, 18, "", "", ZEILEN[r].text, seite8.small);
        NadSeite_Symbol(&seite8, area, NAD_X_PARAMETER, y, ZEZE_gamma, 75, ZEILEN[r].index);
        NadSeite_Wert(&seite8, area, 136, y, &p->gamma_m[ZEILEN[r].feld], "%5.2f");
    }
    // A 7-high closing row after the four table rows, which is why the part ends at yb + 185.
    Print_Zeile_8(area, yb + 178, 7, "", "", "", seite8.normal);
    return yb + 185;
}

static int beulen_teil(int area, int yb, NAD_EC3_8_PARAMS *p)
{
    NadSeite_Spalten(&seite8, &NAD_ZEILE_EC3_8, area, yb, yb + 19, 11);
    klausel_8(area, yb + 60, 18, "3.3", "Schubverzerrungen");
    klausel_8(area, yb + 78, 30, "(1)", "Anmerkungen");
    Add_Text_to_Scrollable_View_Area(area, NAD_X_PARAMETER, yb + 78, "Anmerk.", seite8.normal, BLACK_CI, 0);
    // Both buttons share p->anmerkung, each carrying its own value, 2 or 3.
    Add_ABUT_to_Scrollable_View_Area(area, 142, yb + 78, "2", seite8.normal, BLACK_CI, 2, &p->anmerkung,
                                     &seite8.activ);
    Add_ABUT_to_Scrollable_View_Area(area, 182, yb + 78, "3", seite8.normal, BLACK_CI, 3, &p->anmerkung,
                                     &seite8.activ);
    klausel_8(area, yb + 108, 18, "5.1", "Schubbeulen");
    klausel_8(area, yb + 126, 18, "(2)", "Beiwert");
    NadSeite_Symbol(&seite8, area, NAD_X_PARAMETER, yb + 126, ZEZE_eta, 75, NULL);
    NadSeite_Wert(&seite8, area, 136, yb + 126, &p->eta, "%5.2f");
    return yb + 144;
}

static int ermuedung_teil(int area, int yb, NAD_EC3_8_PARAMS *p)
{
    NadSeite_Spalten(&seite8, &NAD_ZEILE_EC3_8, area, yb, yb + 19, 11);
    klausel_8(area, yb + 60, 23, "3", "Bemessungskonzepte");
    Print_Zeile_8(area, yb + 83, 25, "(7)", "", "", seite8.normal);
    NadSeite_Erklaerung(&seite8, area, yb + 83, "Teilsicherheitsbeiwerte f" CP850_ue "r",
                        "die Erm" CP850_ue "dungsfestigkeit", NULL);
    Add_Text_to_Scrollable_View_Area(area, NAD_X_PARAMETER, yb + 78, "     Schadensfolgen       ", seite8.small,
                                     BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, NAD_X_PARAMETER, yb + 89, "  niedrig             hoch", seite8.small,
                                     BLACK_CI, 0);
    Print_Zeile_8(area, yb + 108, 18, "", "", "Schadenstoleranz", seite8.small);
    // gamma_mf is [column][row]: the first index picks low (x 67) or high (x 136) consequence, the
    // second damage tolerance or failure without warning.
    NadSeite_Wert(&seite8, area, 67, yb + 108, &p->gamma_mf[0][0], "%5.2f");
    NadSeite_Wert(&seite8, area, 136, yb + 108, &p->gamma_mf[1][0], "%5.2f");
    Print_Zeile_8(area, yb + 126, 18, "", "", "Versagen ohne Vorank" CP850_ue "ndigung", seite8.small);
    NadSeite_Wert(&seite8, area, 67, yb + 126, &p->gamma_mf[0][1], "%5.2f");
    NadSeite_Wert(&seite8, area, 136, yb + 126, &p->gamma_mf[1][1], "%5.2f");
    // Drawn at yb + 117, halfway between the rows at 108 and 126, so one symbol labels both.
    NadSeite_Symbol(&seite8, area, 37, yb + 117, ZEZE_gamma, 45, "Mf");
    return yb + 144;
}

static int kranbahn_teil(int area, int yb, NAD_EC3_8_PARAMS *p)
{
    NadSeite_Spalten(&seite8, &NAD_ZEILE_EC3_8, area, yb, yb + 19, 11);
    klausel_8(area, yb + 60, 18, "7.5", "Elastisches Verhalten");
    klausel_8(area, yb + 78, 18, "(1)", "Materialsicherheit (GZG)");
    NadSeite_Symbol(&seite8, area, NAD_X_PARAMETER, yb + 78, ZEZE_gamma, 75, "M,ser");
    NadSeite_Wert(&seite8, area, 136, yb + 78, &p->gamma_m_ser, "%5.2f");
    // 78 + 18, the bottom of the single factor row.
    return yb + 96;
}

void Fill_NAD_EC3_8_Parameters_Area(int area, int *yb, NAD_EC3_8_PARAMS *p, int editable)
{
    if (yb == NULL || p == NULL)
        return;
    Set_Parts_EC3();
    teilseite_beginn(&seite8, editable);

    // Built on every call, not kept static, because the zeigen entries must read the flags
    // Set_Parts_EC3 has just recomputed.
    const struct {
        int zeigen;
        const char *titel;
        int *fold;
        int (*teil)(int, int, NAD_EC3_8_PARAMS *);
    } TEILE[4] = {
        {Teilsicherheitsbeiwerte && Teilsicherheitsbeiwerte_Anschluesse && Teilsicherheitsbeiwerte_Anschluesse_Gesamt,
         "EN 1993-1-8 (Eurocode 3, Anschl" CP850_ue "sse)", &anschluesse, anschluss_teil},
        {Plattenbeulen, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &beulen, beulen_teil},
        {Ermuedung, "EN 1993-1-9 (Eurocode 3, Erm" CP850_ue "dung)", &ermued, ermuedung_teil},
        {Lasteinleitung, "EN 1993-6 (Eurocode 3, Kranbahnen)", &lastein, kranbahn_teil},
    };
    // Parts go in table order, each header at the current *yb: a hidden part takes no space, a
    // folded one 30, an open one its height plus 30. With *yb = 400 and the joints part open it
    // ends at 585, and the next starts at 615.
    for (const auto &t : TEILE) {
        if (!t.zeigen)
            continue;
        NadSeite_Kopf(&seite8, area, *yb, t.titel, t.fold);
        *yb = (*t.fold == 1 ? t.teil(area, *yb, p) : *yb) + 30;
    }
}

/* ==== The page ============================================================ */

void Fill_NAD_EC3_Parameters_Area(int area, NAD_EC3_PARAMS *p, int editable)
{
    // First header at 20; each sub-page advances yb, so EN 1993-1-8 starts where EN 1993-1-1
    // ended.
    int yb = 20;
    // Cleared once here because the sub-pages only add to the area; with a NULL p it is left empty
    // but still refreshed.
    Clear_Scrollable_View_Area(area);
    if (p != NULL) {
        Fill_NAD_EC3_1_Parameters_Area(area, &yb, &p->ec3_1, editable);
        Fill_NAD_EC3_8_Parameters_Area(area, &yb, &p->ec3_8, editable);
    }
    Refresh_Scrollable_View_Area(area);
}
