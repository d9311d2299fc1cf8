/* va_knopf.cpp -- picture and action buttons, roll-over buttons, pop-up
** comments and the watcher that shows them.
**
** The watcher draws straight onto the screen over the view area and saves
** what lies under a comment box or a highlighted button first; leaving puts
** the saved pixels back unchanged.
*/
#include "va_knopf.h"
#include "va_intern.h"
#include "va_text.h"

#include "rivivizave.h"
#include "scschnitt.h"
#include "scview.h"
#include "sctext.h"
#include "zamalloc.h"

#include <cstdio>
#include <cstring>

// Adds buttons to the current scrollable view area through the host's Add_ calls and records each
// element's rectangle and activity as the target of the next VA_RollOverAddComment. It also keeps
// tables of roll-over buttons and comments for a watcher. VA_RollOverStart pushes an area-info
// entry and, for the first one, installs _VA_CheckMousePos as the host's always-called function;
// VA_Knopf_NeueSeite then takes the escape code, origin and displacement ints of the newest entry
// for the area. Roll-over buttons and comments are recorded only while the watcher is on, and each
// carries its sheet's escape code, so it reacts only while that sheet is active.
VA_AREAINFO AREAINFO[VA_NAREAINFO];
// Stack of area-info entries, newest last; VA_RollOverEnd pops one.
int NAREA = 0;
VA_RO_BUTTON VA_RO_BUT[VA_NRO_BUT];
// Emptied by VA_Knopf_NeueSeite, so roll-over buttons and comments belong to the page being built.
int N_RO_BUT = 0;
VA_COMMENT COM[VA_NCOM];
int NCOM = 0;
// Set from the first VA_RollOverStart until the VA_RollOverEnd that empties the stack; roll-over
// buttons and comments are taken only while it is set.
int ROLLOVER_AKITV = 0;
// Escape code and screen origin of the current area's sheet; -1000 marks that no origin was found.
int ESC_COM = 0, XA_COM = -1000, YA_COM = -1000;
// Rectangle and activity of the element added last, the target of the next comment.
int XL_COM = 0, XR_COM = 0, YO_COM = 0, YU_COM = 0, ACTIVE_COM = 0;

static int *DX = nullptr;   /* displacement ints of the current area's sheet */
static int *DY = nullptr;

/* What the watcher shows: a comment box or a highlighted button, with the
** screen rectangle and the pixels saved under it. */
typedef struct VA_GEZEIGT {
    int an;                   /* 1 while shown */
    int nr;                   /* which button */
    int x1, y1, x2, y2;       /* screen rectangle */
    void *puffer;             /* saved pixels, grown as needed */
    int groesse;              /* bytes of puffer */
} VA_GEZEIGT;

static VA_GEZEIGT s_box;
static VA_GEZEIGT s_knopf;

/* Process-wide activity ints of the file-import buttons: elements keep a
** pointer to them, so the latest call decides the look of all. */
static int s_dateiImportAktiv = 0;
static int s_bauteilImportAktiv = 0;

void VA_KNOPF_Reset_State(void)
{
    memset(AREAINFO, 0, sizeof AREAINFO);
    NAREA = 0;
    N_RO_BUT = 0;
    NCOM = 0;
    ROLLOVER_AKITV = 0;
    ESC_COM = 0;
    XA_COM = YA_COM = -1000;
    XL_COM = XR_COM = YO_COM = YU_COM = ACTIVE_COM = 0;
    DX = DY = nullptr;
    // The buffers are released before the structs are zeroed, as zeroing first would lose their
    // pointers.
    FREEN_(&s_box.puffer);
    FREEN_(&s_knopf.puffer);
    memset(&s_box, 0, sizeof s_box);
    memset(&s_knopf, 0, sizeof s_knopf);
    s_dateiImportAktiv = 0;
    s_bauteilImportAktiv = 0;
}

void VA_Knopf_NeueSeite(int area)
{
    NCOM = 0;
    N_RO_BUT = 0;
    XA_COM = YA_COM = -1000;
    // The newest entry for the area wins. When there is none, the origin stays at -1000, while
    // ESC_COM, DX and DY keep their earlier values.
    for (int i = NAREA - 1; i >= 0; i--) {
        if (AREAINFO[i].area == area) {
            ESC_COM = AREAINFO[i].esc;
            XA_COM = AREAINFO[i].x1;
            YA_COM = AREAINFO[i].y1;
            DX = AREAINFO[i].dx;
            DY = AREAINFO[i].dy;
            break;
        }
    }
}

int VA_AreaInfoBreite(int area)
{
    // Width x2 - x1 of the newest entry for the area; without one the host is asked for the view
    // area's width.
    for (int i = NAREA - 1; i >= 0; i--)
        if (AREAINFO[i].area == area)
            return AREAINFO[i].x2 - AREAINFO[i].x1;
    int w = 0, h = 0;
    Inquire_Scrollable_View_Area_Size(area, &w, &h);
    return w;
}

static void kommentarZiel(int x1, int x2, int y1, int y2, const int *aktiv)
{
    XL_COM = x1;
    XR_COM = x2;
    YO_COM = y1;
    YU_COM = y2;
    // A null activity pointer counts as active, so comments also attach to elements that have
    // none.
    ACTIVE_COM = aktiv ? *aktiv : 1;
}

static int istAktiv(const int *aktiv)
{
    return !aktiv || *aktiv;
}

static void kopie(char *ziel, size_t n, const char *text)
{
    // Null becomes an empty string, and overlong text is cut to n - 1 characters.
    snprintf(ziel, n, "%s", text ? text : "");
}

/* ---------------------------------------------------------------------------
** Picture buttons
** ------------------------------------------------------------------------- */

/* Rectangle of a picture button by its alignments. */
static void bildRechteck(double x, double y, int height, int width, int valign, int halign,
                         int *x1, int *y1, int *x2, int *y2)
{
    // x and y are truncated. halign 1 makes x the right edge, 4 the centre and any other value the
    // left edge; valign 2 makes y the bottom and 4 the centre. x 100, width 30 and halign 4 give
    // 85 to 115.
    int ix = (int)x, iy = (int)y;
    *x1 = halign == 1 ? ix - width : halign == 4 ? ix - width / 2 : ix;
    *y1 = valign == 2 ? iy - height : valign == 4 ? iy - height / 2 : iy;
    *x2 = *x1 + width;
    *y2 = *y1 + height;
}

/* The picture (when given) and, while active, the selectable area. */
static void bildKnopf(int area, int x1, int y1, int x2, int y2, const char *picture,
                      const char *inactivePicture, int transparent, int value, int *target,
                      int *active)
{
    // Only an active button gets a selectable area with a mouse layout; an inactive one shows just
    // its inactive picture, if any, but still becomes the comment target.
    if (istAktiv(active)) {
        if (picture)
            Add_Picture_to_Scrollable_View_Area(area, picture, x1, y1, x2, y2, transparent);
        Add_SingleSelectableArea_to_Scrollable_View_Area(area, x1, y1, x2, y2, value, target);
        Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(area, 18);
    } else if (inactivePicture) {
        Add_Picture_to_Scrollable_View_Area(area, inactivePicture, x1, y1, x2, y2, transparent);
    }
    kommentarZiel(x1, x2, y1, y2, active);
}

void VAAddBildButton(int area, double x, double y, int height, int width, int valign, int halign,
                     const char *picture, const char *inactivePicture, int transparent,
                     int value, int *target, int *active)
{
    int x1, y1, x2, y2;
    bildRechteck(x, y, height, width, valign, halign, &x1, &y1, &x2, &y2);
    bildKnopf(area, x1, y1, x2, y2, picture, inactivePicture, transparent, value, target, active);
}

/* The picture of a state button over its mark. */
static void zustandsBild(int area, int x, int y, int gesetzt, const int *aktiv, const char *p1,
                         const char *p0, const char *i1, const char *i0)
{
    // The picture is chosen by activity and state and sits in a 12-by-12 box ending 2 pixels below
    // y, left of the host button placed 20 pixels to the right with an empty caption.
    const char *bild = istAktiv(aktiv) ? (gesetzt ? p1 : p0) : (gesetzt ? i1 : i0);
    if (bild)
        Add_Picture_to_Scrollable_View_Area(area, bild, x, y - 10, x + 12, y + 2, WHITE_CI);
    kommentarZiel(x, x + 12, y - 10, y + 2, aktiv);
}

void VAAddAltBildButton(int area, double x, double y, int value, int *chosen,
                        const char *chosenPicture, const char *otherPicture,
                        const char *chosenInactive, const char *otherInactive, int *aktiv)
{
    int ix = (int)x, iy = (int)y;
    Add_ABUT_to_Scrollable_View_Area(area, ix + 20, iy, "", 0, WHITE_CI, value, chosen, aktiv);
    // A null chosen pointer counts as not chosen.
    zustandsBild(area, ix, iy, chosen && *chosen == value, aktiv, chosenPicture, otherPicture,
                 chosenInactive, otherInactive);
}

void VAAddLogBildButton(int area, double x, double y, int *value,
                        const char *onPicture, const char *offPicture,
                        const char *onInactive, const char *offInactive, int *aktiv)
{
    int ix = (int)x, iy = (int)y;
    Add_LBUT_to_Scrollable_View_Area(area, ix + 20, iy, "", 0, WHITE_CI, value, aktiv);
    zustandsBild(area, ix, iy, value && *value, aktiv, onPicture, offPicture, onInactive,
                 offInactive);
}

/* ---------------------------------------------------------------------------
** Action buttons
** ------------------------------------------------------------------------- */

#define IMPORT_BILD "QuarnixGrImportButton.bmp"

int VA_ButtonTabelleLoeschen(int x, int y, const char *tooltip, int code, int *target, int *aktiv)
{
    int area = VA_GetArea();
    // Without a current area nothing is added and 0 is returned, as in the other action buttons.
    if (area < 0)
        return 0;
    Add_ActionButton_to_Scrollable_View_Area(area, x, y, 51, 36, IMPORT_BILD, 36,
                                             Nearest_Color_Index(198, 222, 228), 18, tooltip, code,
                                             target, aktiv);
    /* ".... alle Lastkollektive loeschen" */
    return VA_Text(x + 51, y + 12, ".... alle Lastkollektive l\x94schen", aktiv);
}

int VA_ButtonSchnittgroessenimportZEZE(int x, int y, const char *label, int code, int *target,
                                        int *aktiv)
{
    int area = VA_GetArea();
    if (area < 0)
        return 0;
    /* Offered only where the host's internal-force selection can be started. */
    s_bauteilImportAktiv = istAktiv(aktiv) && BeamCutImportEnabled();
    int w = VA_Text(x, y, label ? label : "Lagergr\x94\xe1" "en importieren aus ", &s_bauteilImportAktiv);
    if (s_bauteilImportAktiv)
        Add_Picture_to_Scrollable_View_Area(area, "QuarnixNOVX.bmp", x + w, y - 12, x + w + 55, y + 2, WHITE_CI);
    else
        VA_Text(x + w, y, "NOVX-", &s_bauteilImportAktiv);
    // The text after the picture or name starts 21 pixels after the label, and e is where it ends.
    int e = x + w + 21 + VA_Text(x + w + 21, y, "Programmen ...", &s_bauteilImportAktiv);
    Add_ActionButton_to_Scrollable_View_Area(area, e + 3, y - 23, 51, 33, IMPORT_BILD, 0, WHITE_CI, 18,
                                             "Werte aus ZAM-Bauteil\nimportieren", code, target,
                                             &s_bauteilImportAktiv);
    // The width runs to the button's right edge: a 3-pixel gap plus the 51-pixel button.
    return e - x + 54;
}

int VA_ButtonSchnittgroessenimportDatei(int x, int y, const char *label, int code, int *target,
                                        int *aktiv)
{
    int area = VA_GetArea();
    if (area < 0)
        return 0;
    s_dateiImportAktiv = istAktiv(aktiv);
    char t[256];
    snprintf(t, sizeof t, "%s Datei ...", label ? label : "Lastkollektive importieren aus");
    int e = x + VA_Text(x, y, t, &s_dateiImportAktiv);
    Add_ActionButton_to_Scrollable_View_Area(area, e + 3, y - 16, 51, 36, IMPORT_BILD, 76, WHITE_CI, 18,
                                             "Werte aus ASCII-Datei\nimportieren", code, target,
                                             &s_dateiImportAktiv);
    return e - x + 54;
}

int VA_ButtonDateiFinden(int x, int y, int code, int *target, int *aktiv)
{
    int area = VA_GetArea();
    if (area < 0)
        return 0;
    Add_ActionButton_to_Scrollable_View_Area(area, x, y, 38, 38, "deskbuts.bmp", 250,
                                             Nearest_Color_Index(255, 251, 240), 18,
                                             "Aufruf Eplorer um Datei zu finden", code, target, aktiv);
    // The button's fixed width.
    return 38;
}

/* ---------------------------------------------------------------------------
** Roll-over registration and buttons
** ------------------------------------------------------------------------- */

void VA_RollOverStart(int esc, int area, int x1, int y1, int x2, int y2, int *dx, int *dy)
{
    // With the table full the call is ignored and nothing is pushed.
    if (NAREA >= VA_NAREAINFO)
        return;
    VA_AREAINFO *a = &AREAINFO[NAREA++];
    a->esc = esc;
    a->area = area;
    a->x1 = x1;
    a->y1 = y1;
    a->x2 = x2;
    a->y2 = y2;
    a->dx = dx;
    a->dy = dy;
    // Only the first entry installs and starts the watcher; nested entries reuse it.
    if (NAREA == 1) {
        Define_Call_Allways_Function(_VA_CheckMousePos);
        Activate_Call_Allways_Function(1);
        ROLLOVER_AKITV = 1;
    }
}

void VA_RollOverSwitch(int on)
{
    // Switching on has no effect unless a VA_RollOverStart is still open.
    Activate_Call_Allways_Function(on && ROLLOVER_AKITV ? 1 : 0);
}

void VA_RollOverEnd(void)
{
    // Popping an empty stack keeps it at 0 and switches the watcher off again.
    if (NAREA > 0)
        NAREA--;
    if (NAREA == 0) {
        Activate_Call_Allways_Function(0);
        ROLLOVER_AKITV = 0;
    }
}

/* A new roll-over entry, or null when the table is full. */
static VA_RO_BUTTON *neuerKnopf(void)
{
    if (N_RO_BUT >= VA_NRO_BUT)
        return nullptr;
    VA_RO_BUTTON *b = &VA_RO_BUT[N_RO_BUT++];
    // Zeroed so that unset pictures and text are empty strings; esc ties the entry to the current
    // sheet.
    memset(b, 0, sizeof *b);
    b->esc = ESC_COM;
    return b;
}

const char *VA_RollOverBildButton(int area, double x, double y, int height, int width, int valign,
                                  int halign, const char *picture, const char *inactivePicture,
                                  const char *rollPicture, const char *inactiveRollPicture,
                                  int transparent, int value, int *target, int *active)
{
    // With the watcher off nothing is added, not even the plain picture button.
    if (!ROLLOVER_AKITV)
        return nullptr;
    int x1, y1, x2, y2;
    bildRechteck(x, y, height, width, valign, halign, &x1, &y1, &x2, &y2);
    bildKnopf(area, x1, y1, x2, y2, picture, inactivePicture, transparent, value, target, active);
    int aktiv = istAktiv(active);
    const char *bild = aktiv ? picture : inactivePicture;
    const char *ro = aktiv ? rollPicture : inactiveRollPicture;
    // Without a roll-over picture for the present state, the button stays a plain picture button
    // and null is returned.
    if (!ro)
        return nullptr;
    VA_RO_BUTTON *b = neuerKnopf();
    if (!b)
        return nullptr;
    kopie(b->bild, sizeof b->bild, bild);
    kopie(b->robild, sizeof b->robild, ro);
    b->x1 = x1;
    b->x2 = x2;
    b->y1 = y1;
    b->y2 = y2;
    b->transparent = transparent;
    // Returns the roll-over picture in use, or null when no entry could be recorded because the
    // table is full.
    return ro;
}

/* The framed caption button; bg and robg are the background pictures (null
** for none). */
static void textKnopf(int area, double x, double y, int width, int valign, int halign, int textColour,
                      int frameColour, const char *caption, int value, int *target, int *active,
                      const char *bg, const char *robg)
{
    if (!ROLLOVER_AKITV)
        return;
    // The button spans x1 to x1 + w and y1 to y1 + 18 and is aligned as in bildRechteck, with the
    // height fixed at 18.
    int w = width - 1;
    int ix = (int)x, iy = (int)y;
    int x1 = halign == 1 ? ix - w : halign == 4 ? ix - w / 2 : ix;
    int y1 = valign == 2 ? iy - 18 : valign == 4 ? iy - 9 : iy;
    int aktiv = istAktiv(active);
    if (bg)
        Add_Picture_to_Scrollable_View_Area(area, bg, x1, y1, x1 + w, y1 + 18, WHITE_CI);
    int rahmen = aktiv ? frameColour : Nearest_Color_Index(196, 196, 196);
    Add_Line_to_Scrollable_View_Area(area, x1, y1, x1 + w, y1, rahmen);
    Add_Line_to_Scrollable_View_Area(area, x1 + w, y1, x1 + w, y1 + 18, rahmen);
    Add_Line_to_Scrollable_View_Area(area, x1 + w, y1 + 18, x1, y1 + 18, rahmen);
    Add_Line_to_Scrollable_View_Area(area, x1, y1 + 18, x1, y1, rahmen);
    int font = aktiv ? VA_BOLD : 0;
    int farbe = aktiv ? textColour : VA_GrauCI();
    int p = caption ? Get_TextLength_Using_Font(caption, 0) : 0;
    // The caption is centred by its width plus 3, so w 100 and p 37 start it 30 pixels in; a
    // caption of no width puts tx at the middle.
    int tx = p > 0 ? x1 + (w - (p + 3)) / 2 : x1 + w / 2, ty = y1 + 14;
    if (caption && *caption)
        Add_Text_to_Scrollable_View_Area(area, tx, ty, caption, font, farbe, 0);
    if (aktiv) {
        Add_SingleSelectableArea_to_Scrollable_View_Area(area, x1, y1, x1 + w, y1 + 18, value, target);
        Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(area, 18);
    }
    kommentarZiel(x1, x1 + w, y1, y1 + 18, active);
    // A roll-over entry is kept only when there is something to draw again: a roll-over picture or
    // a caption.
    if (!robg && !(caption && *caption))
        return;
    VA_RO_BUTTON *b = neuerKnopf();
    if (!b)
        return;
    kopie(b->bild, sizeof b->bild, bg);
    kopie(b->robild, sizeof b->robild, robg);
    b->x1 = x1;
    b->x2 = x1 + w - 1;
    b->y1 = y1;
    b->y2 = y1 + 18;
    b->transparent = WHITE_CI;
    // Caption, font, position and colour are stored because the roll-over picture covers the
    // caption and the watcher draws it again.
    kopie(b->text, sizeof b->text, caption);
    b->font = font;
    b->tx = tx;
    b->ty = ty;
    b->tfarbe = farbe;
}

void VA_RollOverTextButtonCol(int area, double x, double y, int width, int valign, int halign,
                              int textColour, int frameColour, int, const char *caption,
                              int value, int *target, int *active)
{
    // With no background pictures, the highlight only draws the caption again; the unnamed
    // argument is ignored.
    textKnopf(area, x, y, width, valign, halign, textColour, frameColour, caption, value, target,
              active, nullptr, nullptr);
}

void VA_RollOverTextButton(int area, double x, double y, int width, int valign, int halign,
                           const char *caption, int value, int *target, int *active)
{
    // The frame grey and the background pictures follow the activity; textKnopf greys inactive
    // text itself.
    if (istAktiv(active))
        textKnopf(area, x, y, width, valign, halign, BLACK_CI, Nearest_Color_Index(144, 144, 144),
                  caption, value, target, active, "TextButtonBg.bmp", "TextButtonBg_ro.bmp");
    else
        textKnopf(area, x, y, width, valign, halign, BLACK_CI, Nearest_Color_Index(196, 196, 196),
                  caption, value, target, active, "TextButtonBgInaktive.bmp",
                  "TextButtonBgInaktive_ro.bmp");
}

/* ---------------------------------------------------------------------------
** Comments
** ------------------------------------------------------------------------- */

void VA_RollOverAddComment(const char *text, int below, int side)
{
    // Ignored while the watcher is off, for an inactive target, with a full table and for null
    // text.
    if (!ROLLOVER_AKITV || !ACTIVE_COM || NCOM >= VA_NCOM || !text)
        return;
    VA_COMMENT *c = &COM[NCOM++];
    memset(c, 0, sizeof *c);
    c->esc = ESC_COM;
    c->xl = XL_COM;
    c->xr = XR_COM;
    c->yo = YO_COM;
    c->yu = YU_COM;
    c->unten = below;
    c->seite = side;
    int n = 0, len = 0;
    // Lines break at each newline and after VA_COM_ZEILE - 1 characters, and the zeroed entry
    // supplies the terminators; text beyond VA_COM_ZEILEN lines is dropped.
    for (const char *p = text; *p && n < VA_COM_ZEILEN; p++) {
        if (*p == '\n') {
            n++;
            len = 0;
            continue;
        }
        if (len == VA_COM_ZEILE - 1) {
            n++;
            len = 0;
            if (n == VA_COM_ZEILEN)
                break;
        }
        c->zeile[n][len++] = *p;
    }
    // A text ending in a newline keeps its empty last line.
    c->nzeilen = n < VA_COM_ZEILEN ? n + 1 : VA_COM_ZEILEN;
    int breit = 0;
    for (int i = 0; i < c->nzeilen; i++) {
        int p = Get_TextLength_Using_Font(c->zeile[i], 4096);
        int b = p > 0 ? p + 3 : 0;
        if (b > breit)
            breit = b;
    }
    // The widest line plus 3, plus a 6-pixel margin, and 12 pixels per line plus 6; two lines at
    // most 60 pixels wide give a 69-by-30 box.
    c->breite = breit + 6;
    c->hoehe = c->nzeilen * 12 + 6;
}

/* ---------------------------------------------------------------------------
** Watcher
** ------------------------------------------------------------------------- */

/* Saves the screen rectangle into g's buffer. */
static void sichern(VA_GEZEIGT *g, int x1, int y1, int x2, int y2)
{
    // The buffer only grows, to the size the host reports for the rectangle.
    int n = pxQSvR(x1, y1, x2, y2);
    if (n > g->groesse) {
        g->puffer = ReallocCheck_(g->puffer, (size_t)n);
        g->groesse = n;
    }
    pxSvRc(x1, y1, x2, y2, g->puffer);
    g->x1 = x1;
    g->y1 = y1;
    g->x2 = x2;
    g->y2 = y2;
    g->an = 1;
}

static void zuruecklegen(VA_GEZEIGT *g)
{
    // The pixels go back at the saved top-left; without a saved buffer nothing is drawn, but the
    // entry is marked hidden.
    if (g->an && g->puffer)
        pxStRc(g->x1, g->y1, g->puffer);
    g->an = 0;
}

static int sheetAktiv(int esc)
{
    // Only state 1 of the sheet's escape button counts as active.
    return ActivState_of_Button_PS(esc) == 1;
}

static void zeigeKommentar(const VA_COMMENT *c, int ox, int oy)
{
    // The box starts at the element's horizontal centre, or ends there for side 3, and lies 5
    // pixels below or above the element.
    int left = (c->xl + c->xr) / 2 + ox;
    if (c->seite == 3)
        left -= c->breite;
    int top = c->unten ? c->yu + oy + 5 : c->yo + oy - c->hoehe - 5;
    int right = left + c->breite, bottom = top + c->hoehe;
    // The pixels under the box are saved before drawing so that leaving can restore them; colour
    // and font are put back afterwards.
    sichern(&s_box, left, top, right, bottom);
    int fgc = pxQFgc(), font = Get_RFont();
    pxFgc(WHITE_CI);
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_Color_Index(64, 64, 64));
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    pxFgc(BLACK_CI);
    pxSFnt(4096);
    for (int i = 0; i < c->nzeilen; i++)
        pxText(left + 3, top + 12 * (i + 1), c->zeile[i], (int)strlen(c->zeile[i]));
    pxSFnt(font);
    pxFgc(fgc);
}

static void hebeKnopfHervor(int nr, int ox, int oy)
{
    const VA_RO_BUTTON *b = &VA_RO_BUT[nr];
    int x1 = b->x1 + ox, y1 = b->y1 + oy, x2 = b->x2 + ox, y2 = b->y2 + oy;
    sichern(&s_knopf, x1, y1, x2, y2);
    s_knopf.nr = nr;
    int fgc = pxQFgc(), font = Get_RFont();
    if (b->robild[0]) {
        int r = 0, g = 0, bl = 0;
        // The roll-over picture is drawn with the RGB of the recorded transparent colour as its
        // key.
        pxQCR(b->transparent, &r, &g, &bl);
        pxDrawPartialTransparentDIB(b->robild, 0, 0, -1, -1, x1, y1, x2, y2, 201, -1, r, g, bl);
    }
    if (b->text[0]) {
        // The bold bit is cleared, and bold is drawn as a second copy one pixel to the right.
        pxSFnt(b->font & ~VA_BOLD);
        pxFgc(b->tfarbe);
        int n = (int)strlen(b->text);
        pxText(b->tx + ox, b->ty + oy, b->text, n);
        if (b->font & VA_BOLD)
            pxText(b->tx + ox + 1, b->ty + oy, b->text, n);
    }
    pxSFnt(font);
    pxFgc(fgc);
}

// Runs as the host's always-called function while the watcher is switched on.
void _VA_CheckMousePos(void)
{
    int area = VA_GetArea();
    int sx = 0, sy = 0;
    if (area >= 0)
        Inquire_Scrollable_View_Area_Sliders(area, &sx, &sy);
    /* Area pixels to the screen: + ox, + oy. */
    int ox = (DX ? *DX : 0) + XA_COM - sx, oy = (DY ? *DY : 0) + YA_COM - sy;
    // Mouse position in area pixels; the area's screen origin is the displacement ints plus the
    // recorded origin, less the scroll sliders.
    int mx = M_XPOS - ox, my = M_YPOS - oy;

    int treffer = -1;
    // The first comment hit wins, and edges do not count; a box already shown stays until the
    // mouse leaves every comment.
    for (int i = 0; i < NCOM && treffer < 0; i++) {
        const VA_COMMENT *c = &COM[i];
        if (sheetAktiv(c->esc) && c->xl < mx && mx < c->xr && c->yo < my && my < c->yu)
            treffer = i;
    }
    if (treffer >= 0) {
        if (!s_box.an)
            zeigeKommentar(&COM[treffer], ox, oy);
    } else if (s_box.an) {
        zuruecklegen(&s_box);
    }

    treffer = -1;
    // Buttons are checked on their own, apart from the comment box, so a box and a highlight can
    // show at once.
    for (int i = 0; i < N_RO_BUT && treffer < 0; i++) {
        const VA_RO_BUTTON *b = &VA_RO_BUT[i];
        if (sheetAktiv(b->esc) && b->x1 < mx && mx < b->x2 && b->y1 < my && my < b->y2)
            treffer = i;
    }
    if (treffer >= 0) {
        if (!s_knopf.an)
            hebeKnopfHervor(treffer, ox, oy);
    } else if (s_knopf.an) {
        /* The saved pixels are the button's normal look, also where its
        ** picture is transparent. */
        zuruecklegen(&s_knopf);
    }
}
