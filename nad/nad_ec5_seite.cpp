/* nad_ec5_seite.cpp -- the EN 1995 editor page: folding sections whose input
** fields lie over sketches of the standard's tables, then the chapter table
** of EN 1995-1-1 on the common page frame.
**
** The sketches are nine bands of one picture, drawn by Draw_Skizze when the
** area is drawn. The German k cr button sets kcr_mode of the edited block
** through Kcr_Police; the crack-factor fields follow at the next fill.
*/
#include <stddef.h>

#include "nad_ec5_teile.h"
#include "nad_seite.h"
#include "nad_seiten.h"
#include "rivivizave.h"
#include "scview.h"
#include "zeze.h"

/* ==== Process-wide state ================================================= */

NAD_EC5_PARAMS *ACTIV_EC5_PARAMS = NULL;

// Page state shared by every NadSeite_ call in this file; its activ flag is the activity that the
// editable fields and buttons here are bound to.
static NAD_SEITE seite = NAD_SEITE_START;
static int grundnorm = 1;    /* fold flag of the chapter table */

/* Fold flags of the sections, in the order of the page. */
static int GAMMAM_LOG = 1, MODIFY_LOG = 1, DEFORM_LOG = 1, GRENZW_LOG = 1, RISSFC_LOG = 1, TSHAPE_LOG = 1,
           NETTOW_LOG = 1, KIPFAC_LOG = 1;

// Set from kcr_mode at each fill for a nation other than 0; its button writes back through
// Kcr_Police.
static int kcr_NAD = 1;      /* the German k cr button: kcr_mode 2 */
// Bound to the two k cr value fields in place of seite.activ, and recomputed by rissfaktor at each
// fill.
static int actriss = 0;      /* activity of the two k cr fields */
// Draw callbacks receive a pointer into this array, so it must outlive the fill; element n-1 holds
// n.
static int arg[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};   /* the sketch numbers */

// Returns every static above to its start value. With ACTIV_EC5_PARAMS at NULL, Kcr_Police changes
// no block until the next fill.
void NAD_EC5_Seite_Reset_State(void)
{
    ACTIV_EC5_PARAMS = NULL;
    NadSeite_Reset(&seite);
    grundnorm = 1;
    GAMMAM_LOG = MODIFY_LOG = DEFORM_LOG = GRENZW_LOG = RISSFC_LOG = TSHAPE_LOG = NETTOW_LOG = KIPFAC_LOG = 1;
    kcr_NAD = 1;
    actriss = 0;
    for (int i = 0; i < 9; i++)
        arg[i] = i + 1;
}

/* ==== Sketches and the k cr button ======================================== */

/* The bands of the sketch picture: first and last row, width and the height
** drawn. */
static const int SKIZZE[9][4] = {
    {0, 130, 368, 130},   {142, 237, 368, 95},  {244, 304, 368, 60},
    {310, 415, 368, 105}, {418, 541, 368, 123}, {540, 697, 376, 157},
    {700, 829, 376, 129}, {832, 944, 376, 112}, {940, 1049, 376, 109},
};

// nummer points at a sketch number from arg. The values 1 to 9 pick a band; NULL or any other
// value draws nothing. The unnamed width and height are not used, because the band sets the target
// size: sketch 5 covers 368 by 123 pixels from left, top.
void Draw_Skizze(int left, int top, int, int, void *nummer)
{
    if (nummer == NULL)
        return;
    int n = *(const int *)nummer;
    if (n < 1 || n > 9)
        return;
    const int *b = SKIZZE[n - 1];
    pxDrawPartialTransparentDIB("NAD\\EC5PelmoNads.bmp", 0, b[0], b[2], b[1], left, top, left + b[2], top + b[3], 201,
                                -1, 255, 251, 240);
}

// A nonzero button state means the German rule, mode 2; otherwise mode 1. The mode goes into the
// block of the last fill, if there is one, and is also returned.
int Kcr_Police(int state)
{
    int mode = state != 0 ? 2 : 1;
    if (ACTIV_EC5_PARAMS != NULL)
        ACTIV_EC5_PARAMS->kcr_mode = mode;
    return mode;
}

/* ==== Sections ============================================================ */

#define SCHRIFT_TITEL 0x21004   /* heading line of the page */
#define SCHRIFT_QUELLE 0x41006  /* source line above a sketch */

// The width is fixed at 410. n must lie in 1 to 9, since arg[n - 1] is handed to Draw_Skizze as
// its number.
static void skizze(int area, int x1, int y1, int y2, int n)
{
    Add_DrawFunc_to_Scrollable_View_Area(area, x1, y1, 410, y2, &arg[n - 1], Draw_Skizze);
}

static void text(int area, int x, int y, const char *t, int font)
{
    Add_Text_to_Scrollable_View_Area(area, x, y, t, font, BLACK_CI, 0);
}

// Editable number field bound to w, with its activity taken from the page state.
static void wert(int area, int x, int y, double *w, const char *format)
{
    NadSeite_Wert(&seite, area, x, y, w, format);
}

// Each section draws from its top yb and returns the top of the next one. Here that is the
// partial-factor sketch and the fire sketch, with four fields over them.
static int material(int area, int yb, NAD_EC5_PARAMS *p)
{
    skizze(area, 16, yb + 13, yb + 153, 5);
    wert(area, 201, yb + 49, &p->gamma_m_vollholz, "%4.2f");
    wert(area, 201, yb + 71, &p->gamma_m_bsh, "%4.2f");
    wert(area, 201, yb + 125, &p->gamma_m_ausserg, "%4.2f");
    skizze(area, 17, yb + 148, yb + 288, 8);
    wert(area, 201, yb + 183, &p->gamma_m_brand, "%4.2f");
    return yb + 263;
}

static int modifikation(int area, int yb, NAD_EC5_PARAMS *p)
{
    text(area, 16, yb + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", SCHRIFT_QUELLE);
    skizze(area, 16, yb + 35, yb + 175, 1);
    // Field grid over the kmod sketch: column c at x 94 + 54c, row r at y yb + 86 + 18r. So
    // kmod[2][1] sits at 148, yb + 122.
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 3; c++)
            wert(area, 94 + 54 * c, yb + 86 + 18 * r, &p->kmod[r][c], "%4.2f");
    text(area, 16, yb + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", SCHRIFT_QUELLE);
    skizze(area, 16, yb + 195, yb + 285, 2);
    // A check button with a blank label, placed over the NA.1 (b) sketch and bound to kmod_na1b.
    Add_LBUT_to_Scrollable_View_Area(area, 38, yb + 208, "                                   ", 0, BLACK_CI,
                                     &p->kmod_na1b, &seite.activ);
    return yb + 310;
}

static int verformung(int area, int yb, NAD_EC5_PARAMS *p)
{
    text(area, 16, yb + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", SCHRIFT_QUELLE);
    skizze(area, 16, yb + 35, yb + 175, 3);
    for (int c = 0; c < 3; c++)
        wert(area, 92 + 54 * c, yb + 87, &p->kdef[c], "%4.2f");
    return yb + 120;
}

static int grenzwerte(int area, int yb, NAD_EC5_PARAMS *p)
{
    text(area, 16, yb + 25, "gem" CP850_ae CP850_sz " DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:", SCHRIFT_QUELLE);
    skizze(area, 16, yb + 35, yb + 140, 4);
    for (int r = 0; r < 3; r++) {
        // Three rows 21 pixels apart, with the normal span at x 106 and the cantilever at x 170;
        // shown without decimals.
        wert(area, 106, yb + 90 + 21 * r, &p->w_grenz[r][0], "%3.0f");
        wert(area, 170, yb + 90 + 21 * r, &p->w_grenz[r][1], "%3.0f");
    }
    return yb + 165;
}

static int rissfaktor(int area, int yb, NAD_EC5_PARAMS *p)
{
    skizze(area, 16, yb + 10, yb + 170, 6);
    // Two radio buttons on one field, giving kcr_mode the values 1 and 2.
    Add_ABUT_to_Scrollable_View_Area(area, 114, yb + 73, "        ", 0, BLACK_CI, 1, &p->kcr_mode, &seite.activ);
    Add_ABUT_to_Scrollable_View_Area(area, 114, yb + 116, "        ", 0, BLACK_CI, 2, &p->kcr_mode, &seite.activ);
    /* The values apply only while the annex uses them (mode 1). */
    actriss = seite.activ == 1 && p->kcr_mode == 1 ? 1 : 0;
    Add_Float_to_Scrollable_View_Area(area, 187, yb + 72, &p->kcr_vh_bsh, "%4.2f", 0, BLACK_CI, &actriss);
    Add_Float_to_Scrollable_View_Area(area, 187, yb + 90, &p->kcr_andere, "%4.2f", 0, BLACK_CI, &actriss);
    return yb + 185;
}

static int torsion(int area, int yb, NAD_EC5_PARAMS *p)
{
    skizze(area, 16, yb + 10, yb + 170, 9);
    wert(area, 290, yb + 90, &p->kshape_faktor, "%4.2f");
    wert(area, 290, yb + 108, &p->kshape_max, "%4.2f");
    return yb + 140;
}

static int netto(int area, int yb, NAD_EC5_PARAMS *p)
{
    skizze(area, 16, yb + 10, yb + 140, 7);
    // As in rissfaktor, two radio buttons set nettow_mode to 1 or 2.
    Add_ABUT_to_Scrollable_View_Area(area, 160, yb + 94, "                  ", 0, BLACK_CI, 1, &p->nettow_mode,
                                     &seite.activ);
    Add_ABUT_to_Scrollable_View_Area(area, 160, yb + 115, "                  ", 0, BLACK_CI, 2, &p->nettow_mode,
                                     &seite.activ);
    return yb + 160;
}

static int kippen(int area, int yb, NAD_EC5_PARAMS *p)
{
    text(area, 16, yb + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gem" CP850_ae CP850_sz " NCI Zu 6.3.3(2)",
         SCHRIFT_QUELLE);
    // The label leaves room for the field placed at x 76 on the same line.
    text(area, 16, yb + 45, "Faktor                   (nur f" CP850_ue "r Brettschichtholz)", seite.normal);
    wert(area, 76, yb + 45, &p->kipp_faktor, "%4.2f");
    return yb + 65;
}

/* ==== Chapter table ======================================================= */

static int Print_Zeile(int area, int y, int height, const char *kapitel, const char *parameter,
                       const char *erlaeuterung, int font)
{
    // Draws one row in the EC5 column layout and passes on the drawer's result, which the callers
    // here do not use.
    return NadSeite_Zeile(&seite, &NAD_ZEILE_EC5, area, y, height, kapitel, parameter, erlaeuterung, font);
}

static void baender(int area, int y1, int y2)
{
    // Background bands behind each switch row, over the check-button column (x 4 to 56) and the
    // meaning column (x 200 to the right edge).
    Add_Rectangle_to_Scrollable_View_Area(area, 4, y1, 56, y2, seite.spec_bg);
    Add_Rectangle_to_Scrollable_View_Area(area, 200, y1, NAD_X_RECHTS, y2, seite.spec_bg);
}

static void klausel(int area, int y, const char *kapitel, const char *titel)
{
    Print_Zeile(area, y, 23, kapitel, NULL, NULL, seite.normal);
    text(area, NAD_X_ERKL, y, titel, seite.small);
}

/* A switch row; pz draws its texts with the row drawer as well. The check
** button comes last, so that a check function can be attached to it. */
static void schalter(int area, int y, const char *absatz, const char *parameter, const char *erlaeuterung, int *feld,
                     int pz)
{
    // The band spans from 10 pixels above the row to 18 below it.
    baender(area, y - 10, y + 18);
    // With pz, the row drawer places the parameter and meaning. Without it, they are plain text at
    // the column positions, and each is skipped when NULL.
    if (pz) {
        Print_Zeile(area, y, 20, NULL, parameter, erlaeuterung, seite.small);
    } else {
        if (parameter != NULL)
            text(area, NAD_X_PARAMETER, y, parameter, seite.small);
        if (erlaeuterung != NULL)
            text(area, NAD_X_ERKL, y, erlaeuterung, seite.small);
    }
    if (absatz != NULL)
        text(area, NAD_X_KAPITEL, y, absatz, seite.normal);
    Add_LBUT_to_Scrollable_View_Area(area, 62, y, "", seite.small, BLACK_CI, feld, &seite.activ);
}

/* A partial-factor row: gamma M, its field and the material. */
static void gamma_m(int area, int y, const char *kapitel, const char *material, double *w)
{
    Print_Zeile(area, y, 18, kapitel, "", material, seite.small);
    // Gamma with index M is drawn at the parameter column, over the empty parameter text of the
    // row.
    NadSeite_Symbol(&seite, area, NAD_X_PARAMETER, y, ZEZE_gamma, 75, "M");
    wert(area, 136, y, w, "%5.2f");
}

/* A value row of k cr. */
static void kcr_wert(int area, int y, const char *absatz, const char *erlaeuterung, double *w)
{
    Print_Zeile(area, y, 18, absatz, "", "", seite.normal);
    text(area, NAD_X_ERKL, y, erlaeuterung, seite.small);
    NadSeite_Symbol(&seite, area, NAD_X_PARAMETER, y, "k", 75, "cr");
    wert(area, 136, y, w, "%5.2f");
}

static void kapitel_tabelle(int area, int y, NAD_EC5_PARAMS *p)
{
    // Pointers to members, so one table serves whatever block p points to; the order matches the
    // report's chapter table.
    static const struct {
        const char *material;
        double NAD_EC5_PARAMS::*feld;
    } GAMMA[9] = {
        {"Brettschichtholz", &NAD_EC5_PARAMS::gamma_m_bsh},
        {"LVL, Sperrholz, OSB", &NAD_EC5_PARAMS::gamma_m_lvl},
        {"Spanplatten", &NAD_EC5_PARAMS::gamma_m_span},
        {"Harte Faserplatten", &NAD_EC5_PARAMS::gamma_m_hart},
        {"Mittelharte Faserplatten", &NAD_EC5_PARAMS::gamma_m_mittelhart},
        {"MDF-Faserplatten", &NAD_EC5_PARAMS::gamma_m_mdf},
        {"Weiche Faserplatten", &NAD_EC5_PARAMS::gamma_m_weich},
        {"Verbindungen", &NAD_EC5_PARAMS::gamma_m_verb},
        {"Nagelplatten", &NAD_EC5_PARAMS::gamma_m_nagelpl},
    };

    // Only an annex with a nonzero nation shows the k cr switch, so only then is it set: checked
    // when kcr_mode is 2.
    if (p->nation != 0)
        kcr_NAD = p->kcr_mode == 2 ? 1 : 0;
    NadSeite_Kopf(&seite, area, y + 15, "EN 1995-1-1 (Eurocode 5, Grundnorm)", &grundnorm);
    // A folded table shows only its head.
    if (grundnorm != 1)
        return;
    NadSeite_Spalten(&seite, &NAD_ZEILE_EC5, area, y + 15, y + 34, 11);

    klausel(area, y + 75, "2.3.1.2", "Zuordnung von Einwirkungen zu");
    schalter(area, y + 98, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer", &p->tab_na1, 1);
    klausel(area, y + 121, "2.4.1", "Teilsicherheitsbeiwerte");
    gamma_m(area, y + 144, "Tab. 2.3", "Vollholz", &p->gamma_m_vollholz);
    // Nine rows 18 pixels apart, starting at y + 162 and ending at y + 306, before the
    // extraordinary row at y + 324.
    for (int i = 0; i < 9; i++)
        gamma_m(area, y + 162 + 18 * i, "", GAMMA[i].material, &(p->*GAMMA[i].feld));
    gamma_m(area, y + 324, "", "Au" CP850_sz "ergew" CP850_oe "hnliche Kombinationen", &p->gamma_m_ausserg);

    // Nation 0 ends with the two stored k cr values. Every other nation gets the steel, gypsum and
    // switch rows instead.
    if (p->nation == 0) {
        klausel(area, y + 342, "6.1.7", "GZT: Schub");
        kcr_wert(area, y + 365, "(2)", "Voll- und Brettschichtholz", &p->kcr_vh_bsh);
        kcr_wert(area, y + 383, "", "Andere", &p->kcr_andere);
        return;
    }
    gamma_m(area, y + 342, "", "Stahl in Verbindungen", &p->gamma_m_stahl);
    gamma_m(area, y + 360, "", "Gipskarton, etc.", &p->gamma_m_gips);
    klausel(area, y + 378, "3.1.3", "Modifikationsbeiwerte");
    schalter(area, y + 401, NULL, "Tabelle NA.4 anwenden", NULL, &p->tab_na4, 0);
    klausel(area, y + 419, "8.3.2", "fax, fhead f" CP850_ue "r profilierte N" CP850_ae "gel");
    schalter(area, y + 442, NULL, "Tabelle NA.15 anwenden", NULL, &p->tab_na15, 0);
    klausel(area, y + 460, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
    schalter(area, y + 483, "(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d", &p->na11, 1);
    klausel(area, y + 506, "6.1.7", "GZT: Schub");
    // The k is placed on its own; the switch text starts with spaces so that "cr" follows it.
    text(area, NAD_X_PARAMETER, y + 527, "k", seite.normal);
    schalter(area, y + 529, "(2)", "   cr nach NA-DE anwenden", NULL, &kcr_NAD, 0);
    // Attaches Kcr_Police to the k cr button just added, so a click writes kcr_mode of
    // ACTIV_EC5_PARAMS.
    Add_PoliceFunc_to_last_Member_of_SVA(area, Kcr_Police);
    klausel(area, y + 547, "8.5.3", "Gewindestangen zulassen");
    schalter(area, y + 570, "(2)", "Gewindestangen nach NA-DE", NULL, &p->gewindestangen, 0);
    klausel(area, y + 588, "6.3.3", "Biegedrillknicknachweis");
    schalter(area, y + 611, "(7)", "Biegedrillknicken nach NA-DE", NULL, &p->bdk_na, 0);
    klausel(area, y + 629, "8.2.4", "Verbindungsmittel");
    schalter(area, y + 652, "(1)", "Vereinfachtes Verfahren nach NA-DE", NULL, &p->vm_na, 0);
    klausel(area, y + 670, "9.2.4.2", "Wandscheiben Verfahren A");
    schalter(area, y + 693, NULL, "NA.20 anwenden", "Abminderung d. Tragf" CP850_ae "higkeit", &p->na20, 1);
    schalter(area, y + 716, NULL, "NA.21 anwenden", "Erh" CP850_oe "hung d. Tragf" CP850_ae "higkeit", &p->na21, 1);
    schalter(area, y + 739, NULL, "NA.8.1.6 anwenden", "Zugverbindungen", &p->na816, 1);
    schalter(area, y + 762, NULL, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &p->na7, 1);
}

/* ==== The page ============================================================ */

void Fill_NAD_EC5_Parameters_Area(int area, NAD_EC5_PARAMS *p, int editable)
{
    // Sections in page order, each with its show flag, heading, fold flag and drawer. Torsion
    // comes before the net-deflection section, and the lateral-buckling section under the
    // bar-structure flag comes last.
    const struct {
        int *zeigen;
        const char *titel;
        int *fold;
        int (*abschnitt)(int, int, NAD_EC5_PARAMS *);
    } ABSCHNITTE[8] = {
        {&EC5_Part01_Materialsicherheit, "Materialsicherheitsbeiwerte", &GAMMAM_LOG, material},
        {&EC5_Part02_Modifikationsbeiwerte, "Modifikationsbeiwerte", &MODIFY_LOG, modifikation},
        {&EC5_Part03_Verformungsbeiwerte, "Verformungsbeiwerte", &DEFORM_LOG, verformung},
        {&EC5_Part04_Verformungsgrenzwerte, "Verformungsgrenzwerte", &GRENZW_LOG, grenzwerte},
        {&EC5_Part05_Rissfaktor, "Tragf" CP850_ae "higkeit: Rissfaktor", &RISSFC_LOG, rissfaktor},
        {&EC5_Part08_TorsionShape, "Tragf" CP850_ae "higkeit: Nachweis der Torsionsspannungen", &TSHAPE_LOG, torsion},
        {&EC5_Part06_Gebrauchstauglichkeit3, "Gebrauchstauglichkeit: 3. Teilnachweis", &NETTOW_LOG, netto},
        {&EC5_Part00_Stabwerksprogramm, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", &KIPFAC_LOG,
         kippen},
    };

    // The flags are recomputed before they are read, and the block is stored so Kcr_Police can
    // write into it. A NULL block leaves only the frame.
    Set_Parts_EC5();
    ACTIV_EC5_PARAMS = p;
    NadSeite_Beginn(&seite, area, editable);
    if (p != NULL) {
        int yb = 20;
        // The bar-structure title takes the first line and moves the sections down 25 pixels.
        if (EC5_Part00_Stabwerksprogramm) {
            text(area, 6, 20, "Parameter f" CP850_ue "r alle zeze-Stabwerksprogramme", SCHRIFT_TITEL);
            yb = 45;
        }
        for (const auto &a : ABSCHNITTE) {
            if (!*a.zeigen)
                continue;
            NadSeite_Kopf(&seite, area, yb, a.titel, a.fold);
            // An open section returns its own end; a folded one takes only the 25 pixels of its
            // head. Starting at 45, an open material section moves yb to 308.
            yb = *a.fold == 1 ? a.abschnitt(area, yb, p) : yb + 25;
        }
        // The chapter table starts below the last section, whether that section is open or folded.
        if (EC5_Part07_Detailnachweise)
            kapitel_tabelle(area, yb, p);
    }
    Refresh_Scrollable_View_Area(area);
}
