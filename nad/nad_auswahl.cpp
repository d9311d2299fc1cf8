/* nad_auswahl.cpp -- the sheets of the annex registry: the selection sheet
** "Nationale Anwendungsdokumente", the warning sheet "Warnung", starting the
** annex editor tool, and the flag pictures of the annexes.
**
** Positions inside a sheet are given relative to its frame and moved onto
** the screen here; each sheet remembers its centre across openings.
*/
#include <stdio.h>
#include <string.h>

#include "nad_aktiv.h"
#include "nad_aktiv_intern.h"
#include "nad_norm.h"
#include "rivivizave.h"
#include "scview.h"
#include "sctext.h"
#include "zamconsole.h"
#include "zammsg.h"

/* The picture file of the sheets' buttons, below the data folder. */
static const char BUTTONS_BMP[] = "NAD/Buttons.bmp";

/* Sheet centres (x < 0: the screen centre, taken at the first opening). */
static int AUSWAHL_X = -1, AUSWAHL_Y = -1;
static int WARNUNG_X = -1, WARNUNG_Y = -1;

/* Colours of the list, made on its first fill (-1 until then). */
static int LISTE_WEISS = -1, LISTE_BLAU = -1;

/* The row clicked since the last fill (index into the list), -1 none. */
static int SELECT = -1;

void NAD_Auswahl_Reset_State(void)
{
    AUSWAHL_X = AUSWAHL_Y = -1;
    WARNUNG_X = WARNUNG_Y = -1;
    LISTE_WEISS = LISTE_BLAU = -1;
    SELECT = -1;
}

/* ==== Flags ============================================================== */

static void nad_flagge(int x, int y, int symbol)
{
    char pfad[1024];
    const char *data = ZAMGetEnv("DATA");
    if (data == NULL || *data == '\0')
        return;
    int n = snprintf(pfad, sizeof pfad, "%s/NAD/EuroFlags.bmp", data);
    if (n < 0 || n >= (int)sizeof pfad)
        return;
    pxDrawPartialTransparentDIB(pfad, 0, 19 * symbol, 25, 19 * symbol + 18, x, y, x + 24, y + 18, 201, -1,
                                255, 251, 240);
}

void Draw_NAD_Symbol(int x1, int y1, int, int, void *symbol)
{
    if (symbol != NULL)
        nad_flagge(x1, y1, *(const int *)symbol);
}

void Draw_ActivNadSymbol(int x, int y)
{
    nad_flagge(x, y, ACTIV_NADSYMBOL);
}

void SCView_Activ_NAD_Symbol_DrawFunc(int x1, int y1, int, int, void *)
{
    Draw_ActivNadSymbol(x1, y1);
}

/* ==== The list =========================================================== */

/* The label of a row: the name, or its longest shortening by whole
** characters that fits 180 pixels of the host font 4096 with "...". */
static void nad_zeilentext(char *help, size_t n, const char *name)
{
    snprintf(help, n, "%s", name);
    Pop_RFont(4096);
    size_t len = strlen(name);
    while (Get_TextLength(help) > 180 && len > 0) {
        len--;
        snprintf(help, n, "%.*s...", (int)len, name);
    }
    Push_RFont();
}

void Fill_NADs_Area(int area)
{
    char help[52];
    if (LISTE_WEISS < 0) {
        LISTE_WEISS = Nearest_RGB_Color(255, 255, 255);
        LISTE_BLAU = Nearest_RGB_Color(0, 100, 150);
    }
    if (SELECT >= 0 && SELECT < N_NADNAMES && NADNAME[SELECT] != NULL)
        NAD_Setze_AktivName(NADNAME[SELECT]);
    SELECT = -1;

    Clear_Scrollable_View_Area(area);
    int p = 0;
    for (int i = 0, y = 5; i < N_NADNAMES; i++, y += 25) {
        if (NADNAME[i] == NULL)
            continue;
        if (ACTIV_NADNAME != NULL && strcmp(NADNAME[i], ACTIV_NADNAME) == 0) {
            Add_Rectangle_to_Scrollable_View_Area(area, 2, y - 1, 240, y + 23, LISTE_WEISS);
            Add_Line_to_Scrollable_View_Area(area, 2, y - 1, 240, y - 1, BLACK_CI);
            Add_Line_to_Scrollable_View_Area(area, 240, y - 1, 240, y + 23, BLACK_CI);
            Add_Line_to_Scrollable_View_Area(area, 240, y + 23, 2, y + 23, BLACK_CI);
            Add_Line_to_Scrollable_View_Area(area, 2, y + 23, 2, y - 1, BLACK_CI);
            p = y + 25;
        }
        Add_DrawFunc_to_Scrollable_View_Area(area, 5, y + 2, 220, y + 27, &NADSYMBOL[i], Draw_NAD_Symbol);
        nad_zeilentext(help, sizeof help, NADNAME[i]);
        Add_Text_to_Scrollable_View_Area(area, 37, y + 14, help, 0x11000, i < 2 ? LISTE_BLAU : BLACK_CI, 0);
        Add_SingleSelectableArea_to_Scrollable_View_Area(area, 2, y - 1, 220, y + 23, i, &SELECT);
    }
    Move_ViewPort_of_Scrollable_View_Area(area, 0, p - 35, 100, p + 35);
    Refresh_Scrollable_View_Area(area);
}

/* ==== Sheet frames ====================================================== */

/* The frame of a sheet about its remembered centre (*cx < 0: the screen
** centre), halbB to either side, oben above and unten below, fitted onto
** the screen; the centre then follows the fitted frame. */
static void nad_rahmen(int *cx, int *cy, int halbB, int oben, int unten, int *x1, int *y1, int *x2, int *y2)
{
    if (*cx < 0) {
        *cx = NPIXEL_X / 2;
        *cy = NPIXEL_Y / 2;
    }
    *x1 = *cx - halbB;
    *x2 = *cx + halbB;
    *y1 = *cy - oben;
    *y2 = *cy + unten;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
    *cx = *x1 + halbB;
    *cy = *y1 + oben;
}

/* ==== The annex editor tool ============================================== */

/* Starts the annex editor with the active name as its one argument and waits
** for its end. 1 when it ran, 0 (after a message naming it) when it could
** not be started. */
static int nad_editor_starten(void)
{
    char pfad[1024];
    const char *exec = ZAMGetEnv("EXEC");
    int n = exec != NULL && *exec != '\0' ? snprintf(pfad, sizeof pfad, "%s/NAD-Edit", exec) : -1;
    if (n < 0 || n >= (int)sizeof pfad) {
        MsgMError(-1, "Das Programm \"NAD-Edit\" kann nicht gestartet werden: kein Programmordner");
        return 0;
    }
    char *argv[3] = {pfad, ACTIV_NADNAME, NULL};
    if (ZAMSpawnv(0, pfad, argv) < 0) {
        MsgMError(-1, "Das Programm \"%s\" kann nicht gestartet werden", pfad);
        return 0;
    }
    return 1;
}

/* ==== The selection sheet ================================================ */

/* A click in the list: a row clicked makes its annex the active one. */
static void nad_liste_klick(int liste)
{
    if (Check_Buttons_in_Scrollable_View_Area(liste))
        Fill_NADs_Area(liste);
}

/* A click in the head: its edit button starts the annex editor tool. */
static void nad_kopf_klick(int kopf, int liste, int *ergebnis)
{
    Check_Buttons_in_Scrollable_View_Area(kopf);
    if (*ergebnis == 0)
        return;
    *ergebnis = 0;
    if (nad_editor_starten()) {
        Load_NADNames();
        Fill_NADs_Area(liste);
    }
}

int NAD_Selection(void)
{
    char alt[NAD_NAME_MAX + 1];
    int ergebnis = 0, nie = 0, immer = 1, dx = 0, dy = 0;

    Load_NADNames();
    if (ACTIV_NADNAME == NULL) {
        /* No user folder and nothing active yet: there is no name to keep. */
        NAD_Setze_AktivName("Deutschland");
        Prepare_Activ_NAD();
    }
    NAD_Name_Kuerzen(alt, ACTIV_NADNAME);

    int knopfgrund = Nearest_RGB_Color(212, 208, 200);
    int puffer = pxBuff(-1);
    int x1, y1, x2, y2;
    nad_rahmen(&AUSWAHL_X, &AUSWAHL_Y, 145, 145, 144, &x1, &y1, &x2, &y2);
    int h = y2 - y1;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
    int abbruch = Add_Single_Button_to_PS(x1 + 16, y1 + 261, 1, 3, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 250, y1 + 261, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 237, y1 + 113, 0, 4, 0, SYMBOLIC_MORE_RASTER, 0);
    Add_Help_to_PS(x1 + 133, y1 + 261, 1, 0, 0, "NAD_SELECTION_SHEET");

    Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y1 + h - 37, 1, 1);
    int liste = Add_Scrollable_View_Area(x1 + 12, y1 + 60, x1 + 275, y1 + h - 37, 0, 1);
    Set_Scrollable_View_Area_FrameFlag(liste, 1);

    int kopfflucht = Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 1, 4);
    Set_Escape_Area_to_MouseMoveEvent(kopfflucht, 1);
    int kopf = Add_Scrollable_View_Area(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
    Set_Scrollable_View_Area_FrameFlag(kopf, 0);
    Set_Scrollable_View_Area_BackgroundColor(kopf, GetZAMColor(-1));
    Add_Text_to_Scrollable_View_Area(kopf, 3, 13, "Auswahl:", 0x1000, BLACK_CI, 0);
    Add_ActionButton_to_Scrollable_View_Area(kopf, 206, 6, 42, 8, BUTTONS_BMP, 577, knopfgrund, 0, NULL, 0,
                                             &ergebnis, &nie);
    Add_ActionButton_to_Scrollable_View_Area(kopf, 251, 7, 9, 7, BUTTONS_BMP, 587, knopfgrund, 0,
                                             "Anwendungs-\ndokumente\nbearbeiten", 1, &ergebnis, &immer);
    Refresh_Scrollable_View_Area(kopf);

    Fill_NADs_Area(liste);
    Move_Mouse_Cursor_to_Button_of_PS(abbruch, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(puffer);
    Prop_Sheet_Displacement(&dx, &dy);

    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == 1) {
            nad_liste_klick(liste);
        } else if (code == 4) {
            nad_kopf_klick(kopf, liste, &ergebnis);
        } else if (code == 2 || code == 3) {
            AUSWAHL_X += dx;
            AUSWAHL_Y += dy;
            Free_Scrollable_View_Area(liste);
            Free_Scrollable_View_Area(kopf);
            Undefine_Prop_Sheet();
            if (code == 3)
                NAD_Setze_AktivName(alt);
            break;
        } else if (code == 10) {
            /* The host may report a press on a view area by the areas' common
            ** code: the head takes it when it lies in the head. */
            if (M_XPOS >= x1 + 12 + dx && M_XPOS <= x1 + 275 + dx && M_YPOS >= y1 + 35 + dy && M_YPOS <= y1 + 50 + dy)
                nad_kopf_klick(kopf, liste, &ergebnis);
            else
                nad_liste_klick(liste);
        }
    }
    if (IODUMP)
        consolePrintf("\nSELECT: Preparing %s ...\n", ACTIV_NADNAME);
    return Prepare_Activ_NAD();
}

int Edit_EC2_NADs(void)
{
    return NAD_Selection();
}

/* ==== The warning sheet ================================================== */

int NAD_Warnung(const char *gesucht, const char *aktiv)
{
    int gedrueckt = 0, immer = 1;
    int gelb = Nearest_RGB_Color(232, 232, 0);
    int puffer = pxBuff(-1);
    int x1, y1, x2, y2;
    nad_rahmen(&WARNUNG_X, &WARNUNG_Y, 130, 112, 112, &x1, &y1, &x2, &y2);

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 16, 1);
    int flucht = Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(flucht, 1);
    int va = Add_Scrollable_View_Area(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
    Set_Scrollable_View_Area_FrameFlag(va, 0);
    Clear_Scrollable_View_Area(va);

    static const struct {
        int y;
        const char *text;
    } ZEILEN[] = {
        {20, "Das mit dem Programm verkn\x81pfte NAD"},
        {56, "kann nicht gefunden werden."},
        {79, "Um die Stabilit\x84t des Programms zu"},
        {95, "gew\x84hrleisten, wird auf das NAD"},
        {131, "umgeschaltet. Wenn Sie dies"},
        {147, "nicht w\x81nschen, w\x84hlen Sie"},
        {163, "bitte ein anderes NAD aus."},
    };
    for (const auto &z : ZEILEN)
        Add_Text_to_Scrollable_View_Area(va, 10, z.y, z.text, 0x41003, BLACK_CI, 0);
    Add_Rectangle_to_Scrollable_View_Area(va, 10, 27, 230, 42, gelb);
    Add_Text_to_Scrollable_View_Area(va, 14, 38, gesucht ? gesucht : "", 0x11003, BLACK_CI, 0);
    Add_Rectangle_to_Scrollable_View_Area(va, 10, 102, 230, 117, gelb);
    Add_Text_to_Scrollable_View_Area(va, 14, 113, aktiv ? aktiv : "", 0x11003, BLACK_CI, 0);
    Add_ActionButton_to_Scrollable_View_Area(va, 173, 124, 40, 41, BUTTONS_BMP, 598,
                                             Inquire_Scrollable_View_Area_BackgroundColor(va), 0,
                                             "Anwendungs-\ndokument\nausw\x84hlen", 1, &gedrueckt, &immer);
    Refresh_Scrollable_View_Area(va);

    Set_Windows_OK_Button(2);
    /* Closing the window acknowledges the warning as OK does. */
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    pxBuff(puffer);

    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == 1 || code == 10) {
            Check_Buttons_in_Scrollable_View_Area(va);
            if (gedrueckt)
                break;
        } else if (code == 2) {
            break;
        }
    }
    Free_Scrollable_View_Area(va);
    Undefine_Prop_Sheet();
    return gedrueckt ? NAD_Selection() : 0;
}
