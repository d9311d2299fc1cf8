/* nad_ec0_seite.cpp -- the EN 1990 editor page: the load factors of one
** block as input fields laid over pictures of the annex tables, in a
** buildings and a bridges section with fold buttons.
**
** The page draws no rows of its own: row and column captions come from the
** pictures, and each field lies over its value cell. The bridges section
** moves down by the height the buildings section takes.
*/
#include "nad_filter.h"
#include "nad_seiten.h"
#include "rivivizave.h"
#include "scview.h"
#include "zeze.h"

/* ==== Process-wide state ================================================= */

static int activ;          /* 1 when the fields are editable */
static int col_dark_blue;  /* colour index of the section header bands */
static int HOCHBAU_LOG = 1; /* fold flag of the buildings section (1 open) */
static int BRIDGE_LOG = 1;  /* fold flag of the bridges section */
static int eins = 1;        /* enables the fold buttons on read-only pages */

void NAD_EC0_Seite_Reset_State(void)
{
    activ = 0;
    col_dark_blue = 0;
    HOCHBAU_LOG = 1;
    BRIDGE_LOG = 1;
    eins = 1;
}

/* ==== Page ================================================================ */

static const char GAM_FORMAT[] = "%5.2f";
static const char PSI_FORMAT[] = "%4.2f";

/* x of the sup and inf columns of the gamma tables, and of psi0 to psi2E. */
static const int X_GAM[2] = {262, 321};
static const int X_PSI[4] = {231, 281, 331, 381};

static void feld(int area, int x, int y, double *wert, const char *format)
{
    Add_Float_to_Scrollable_View_Area(area, x, y, wert, format, 0, BLACK_CI, &activ);
}

/* One gamma row: sup and inf. */
static void gamZeile(int area, int y, double wert[2])
{
    feld(area, X_GAM[0], y, &wert[0], GAM_FORMAT);
    feld(area, X_GAM[1], y, &wert[1], GAM_FORMAT);
}

/* Gamma rows of one situation: the rows listed (-1 ends), at y0 + 22 r.
** The bridges' seismic row 14 stands in the place of row 13, which that
** table does not offer. */
static void gamTabelle(int area, int y0, double (*gam)[2], const int *zeilen)
{
    for (int i = 0; zeilen[i] >= 0; i++) {
        int r = zeilen[i];
        gamZeile(area, y0 + 22 * (r == 14 ? 13 : r), gam[r]);
    }
}

/* One psi row of n values; without the middle one when ohneMitte. */
static void psiZeile(int area, int y, double *wert, int n, int ohneMitte)
{
    for (int c = 0; c < n; c++) {
        if (!(ohneMitte && c == 1))
            feld(area, X_PSI[c], y, &wert[c], PSI_FORMAT);
    }
}

static void kopf(int area, int s, int *fold, const char *titel)
{
    Add_Rectangle_to_Scrollable_View_Area(area, 10, 14 + s, 350, 33 + s, col_dark_blue);
    Add_LBUT_to_Scrollable_View_Area(area, 35, 28 + s, "                         ", 0, BLACK_CI, fold, &eins);
    Add_Text_to_Scrollable_View_Area(area, 35, 29 + s, titel, 0x11004, BLACK_CI, 0);
}

static void bild(int area, const char *datei, int x1, int y1, int x2, int y2, int weiss)
{
    Add_Picture_to_Scrollable_View_Area(area, datei, x1, y1, x2, y2, weiss);
}

static void hochbau(int area, NAD_EC0_PARAMS *p, int weiss)
{
    /* Rows each situation offers; the accidental and seismic rows only in
    ** their own situation. */
    static const int STAENDIG[] = {0, 1, 2, 3, 4, -1};
    static const int AUSSER[] = {0, 1, 2, 3, 4, 5, -1};
    static const int ERDBEBEN[] = {0, 1, 2, 3, 4, 6, -1};

    bild(area, "NAD/NAD-Kbws.bmp", 0, 30, 519, 1530, weiss);
    gamTabelle(area, 124, p->gam[0], STAENDIG);
    gamTabelle(area, 369, p->gam[1], AUSSER);
    gamTabelle(area, 613, p->gam[2], ERDBEBEN);
    gamTabelle(area, 861, p->gam[3], STAENDIG);
    /* The psi table's groups (categories, snow, the rest) are one row apart. */
    for (int r = 0; r < 12; r++) {
        int g = r < 3 ? 0 : r < 6 ? 1 : 2;
        psiZeile(area, 1113 + 22 * (r + g), p->psi[r], 4, 0);
    }
}

static void bruecken(int area, NAD_EC0_PARAMS *p, int weiss, int s)
{
    /* Row 11 (construction) is carried in files only; row 13 belongs to the
    ** accidental and row 14 to the seismic situation. */
    static const int STAENDIG[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1};
    static const int AUSSER[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, -1};
    static const int ERDBEBEN[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, -1};

    bild(area, "NAD/NAD_bridge_str_b.bmp", 0, 29 + s, 381, 404 + s, weiss);
    gamTabelle(area, 123 + s, p->gambr[0], STAENDIG);
    bild(area, "NAD/NAD_bridge_ausser.bmp", 0, 415 + s, 381, 815 + s, weiss);
    gamTabelle(area, 509 + s, p->gambr[1], AUSSER);
    bild(area, "NAD/NAD_bridge_erdbeben.bmp", 0, 823 + s, 381, 1223 + s, weiss);
    gamTabelle(area, 917 + s, p->gambr[2], ERDBEBEN);
    bild(area, "NAD/NAD_bridge_gebrauch.bmp", 0, 1231 + s, 381, 1606 + s, weiss);
    gamTabelle(area, 1325 + s, p->gambr[3], STAENDIG);

    bild(area, "NAD/NAD_bridge_str_psi.bmp", 0, 1617 + s, 381, 2017 + s, weiss);
    for (int r = 0; r < 14; r++)
        psiZeile(area, 1692 + s + 22 * r, p->psi_str[r], 3, 0);
    bild(area, "NAD/NAD_bridge_fuss_psi.bmp", 0, 2005 + s, 381, 2246 + s, weiss);
    for (int r = 0; r < 7; r++)
        psiZeile(area, 2080 + s + 22 * r, p->psi_fuss[r], 3, 0);
    bild(area, "NAD/NAD_bridge_bahn_psi.bmp", 0, 2239 + s, 381, 3103 + s, weiss);
    for (int r = 0; r < 31; r++) {
        int y = r < 9 ? 2314 + 22 * r : 2530 + 22 * (r - 9);
        /* psi1 of LM 71, SW/0 and the earth pressure row is the factor a,
        ** which the picture shows in that place. */
        psiZeile(area, y + s, p->psi_bahn[r], 3, r == 0 || r == 1 || r == 8);
    }
    for (int k = 0; k < 3; k++)
        feld(area, X_PSI[1], 3044 + s + 22 * k, &p->a_bahn[k], PSI_FORMAT);
}

void Fill_NAD_EC0_Parameters_Area(int area, NAD_EC0_PARAMS *p, int editable)
{
    activ = editable != 0 ? 1 : 0;
    Clear_Scrollable_View_Area(area);
    col_dark_blue = Nearest_RGB_Color(83, 217, 190);
    int weiss = Nearest_RGB_Color(255, 255, 255);

    int s = 0;
    if (ShowPart(0, 0)) {
        kopf(area, 0, &HOCHBAU_LOG, "Faktoren f" CP850_ue "r den Hochbau");
        if (HOCHBAU_LOG && p != nullptr)
            hochbau(area, p, weiss);
        s = HOCHBAU_LOG ? 1541 : 30;
    }
    if (ShowPart(0, 1)) {
        kopf(area, s, &BRIDGE_LOG, "Faktoren f" CP850_ue "r den Br" CP850_ue "ckenbau");
        if (BRIDGE_LOG && p != nullptr)
            bruecken(area, p, weiss, s);
    }
    Refresh_Scrollable_View_Area(area);
}
