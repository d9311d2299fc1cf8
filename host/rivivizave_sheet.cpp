/* rivivizave_sheet.cpp -- property sheets of the host stand-in: tables of
** members that Edit_Prop_Sheet tests against the presses of the event queue,
** the short editors, menus, the special-character chooser and the clipboard.
**
** Members keep the coordinates they were added with; on the screen they stand
** shifted by the sheet's displacement (the user's drags of its title bar).
*/
#include "rivivizave.h"
#include "rivivizave_intern.h"
#include "rivivizave_skript.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

/* ==================== Pictures ==================== */

/* 24 x 20 rasters, 3 bytes per row. */
static unsigned char s_bitsBreak[60] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x30, 0x0E, 0x00, 0x70,
    0x07, 0x00, 0xE0, 0x03, 0x81, 0xC0, 0x01, 0xC3, 0x80, 0x00, 0xE7, 0x00, 0x00, 0x7E, 0x00,
    0x00, 0x3C, 0x00, 0x00, 0x3C, 0x00, 0x00, 0x7E, 0x00, 0x00, 0xE7, 0x00, 0x01, 0xC3, 0x80,
    0x03, 0x81, 0xC0, 0x07, 0x00, 0xE0, 0x0E, 0x00, 0x70, 0x0C, 0x00, 0x30, 0x00, 0x00, 0x00};
static unsigned char s_bitsOk[60] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x1C,
    0x00, 0x00, 0x38, 0x00, 0x00, 0x70, 0x00, 0x00, 0xE0, 0x00, 0x01, 0xC0, 0x0C, 0x03, 0x80,
    0x0E, 0x07, 0x00, 0x07, 0x0E, 0x00, 0x03, 0x9C, 0x00, 0x01, 0xF8, 0x00, 0x00, 0xF0, 0x00,
    0x00, 0x60, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
static unsigned char s_bitsMore[60] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0x63, 0x18, 0xC0, 0x63, 0x18, 0xC0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0};

// Each picture is 24 wide and 20 high with 3 bytes per row, so its table holds 60 bytes. ausweg
// compares a button's picture pointer with SYMBOLIC_BREAK_RASTER itself, not its bits, to find the
// button that Esc or an empty queue should press.
RASTERDEF SYMBOLIC_BREAK_RASTER[1] = {{24, 20, 3, s_bitsBreak}};
RASTERDEF SYMBOLIC_OK_RASTER[1] = {{24, 20, 3, s_bitsOk}};
RASTERDEF SYMBOLIC_MORE_RASTER[1] = {{24, 20, 3, s_bitsMore}};

// Set by zeile to the key that ended the latest short edit. editiereFloat reads it right after the
// edit to decide whether auto mode moves on to the next float.
int LAST_SHEET_EDIT_KEY = 0;
int MENUE_CI = 7;
// Face colour of buttons marked by Snap_Colored_Layout_of_Single_Button; other buttons use colour
// 7.
int BUTTON_CI = 7;

/* ==================== Records ==================== */

enum {
    // Kinds start at 1, so a zero kind never names a member; druck and zeichneMember switch on
    // these values.
    ART_KNOPF = 1,
    ART_HILFE,
    ART_FLUCHT,
    ART_FLOAT,
    ART_REGISTER,
    ART_REITER,
    ART_RADIO,
    ART_BEREICH,
    ART_VSCHIEBER,
    ART_HSCHIEBER
};

// Height of the strip under a titled, framed sheet's top edge. A press inside it, bounds included,
// drags the sheet instead of reaching a member.
#define TITEL_HOEHE 20
// Define_Prop_Sheet returns 0 once this many sheets are stacked.
#define MAX_SHEETS  16

// One record serves every kind, and each kind reads only its own fields. ox, oy, cw and ch are
// shared: a scrollable area keeps its origin and content size there, a tab keeps its member number
// in ox, and a register keeps its row bottom in ch.
typedef struct MEMBER {
    int art;
    int x1, y1, x2, y2;        /* as added, without the displacement */
    int code;
    int aktiv;                 /* 1 active, 0 grey, -1 shown only */
    const RASTERDEF *bild;
    std::string kommentar;
    std::string text;          /* help key, label, format */
    int farbig;
    int gedrueckt;
    /* float fields */
    double *wert;
    int breite;
    int stufen;
    double min, schritt, max;
    /* escape areas */
    int beiBewegung;
    // -1 until the first move is seen, then 1 or 0. bewegung reports the area only on a change
    // from 1 to 0, so a sheet opened with the mouse outside needs a move inside first.
    int drinnen;
    /* registers and tabs */
    int reg;
    int gewaehlt;
    int sichtbar;
    /* radio buttons */
    int radioWert;
    int *ziel;
    int layout;                /* 0 square, RADIO_BUTTON_LAYOUT round */
    /* scrollable areas and sliders */
    ZAM_AREA_DRAW_FCT zeichne;
    void *user;
    // For an area, ox and oy are kept within 0 and the content size minus the visible span by
    // klemmeUrsprung.
    int ox, oy, cw, ch;
    int rahmen;
    // Handle of the scrollable area whose origin this slider moves.
    int bereich;
} MEMBER;

// Sheets stack in s_sheets, and every call works on the top one only. Its members' handles are
// 1-based positions in m.
typedef struct SHEET {
    int x1, y1, x2, y2;
    std::string titel;
    int ohneRahmen;
    // pdx and pdy point at caller integers that ziehen updates after each drag. They are
    // registered by Prop_Sheet_Displacement.
    int dx, dy;
    int *pdx, *pdy;
    std::vector<MEMBER> m;
    int schliessen;            /* Set_Windows_Break_Button */
    int ok;                    /* Set_Windows_OK_Button */
    int draussen;              /* Set_ClickOutsideEvent_to_PS */
    int aktiviert;
    int autoModus;
    int autoNaechstes;         /* float to edit on the next entry, 0 none */
} SHEET;

// Held by value, so pushing a sheet may move the earlier ones. Only pointers to the top sheet are
// used between calls.
static std::vector<SHEET> s_sheets;
static int s_keinRahmen = 0;
static int s_breakOhneSheet = 0;
// A right edge below the left edge (-1 < 0) means no base has been set, and
// Check_Prop_Sheet_Frames then uses the whole screen.
static int s_basis[4] = {0, 0, -1, -1};
static ZAM_SOMETIMES_FCT s_sometimes = nullptr;
static ZAM_SOMETIMES_FCT s_immer = nullptr;
// s_immer runs from RivMausBewegt only while s_immerAn is nonzero.
static int s_immerAn = 0;
static std::string s_clipboard;
// One-shot capacity for the next Short_Edit_Text, cleared as soon as it is read.
static int s_scrollMax = 0;

// Drops every sheet without restoring the screen under it and returns all file state, including
// the public colour and key globals, to its start values.
void RIVIVIZAVE_Sheet_Reset_State(void)
{
    s_sheets.clear();
    s_keinRahmen = 0;
    s_breakOhneSheet = 0;
    s_basis[0] = s_basis[1] = 0;
    s_basis[2] = s_basis[3] = -1;
    s_sometimes = nullptr;
    s_immer = nullptr;
    s_immerAn = 0;
    s_clipboard.clear();
    s_scrollMax = 0;
    LAST_SHEET_EDIT_KEY = 0;
    MENUE_CI = 7;
    BUTTON_CI = 7;
}

static SHEET *aktuell(void)
{
    // The newest sheet, or nullptr when none is open.
    return s_sheets.empty() ? nullptr : &s_sheets.back();
}

// Handles are looked up in the current sheet only. Zero, negative or too large handles give
// nullptr, and every public member call then does nothing or returns 0.
static MEMBER *member(int handle)
{
    SHEET *s = aktuell();
    if (!s || handle < 1 || handle > (int)s->m.size())
        return nullptr;
    return &s->m[(size_t)handle - 1];
}

// Corners are sorted so x1 <= x2 and y1 <= y2; for example (30, 10, 5, 40) is stored as 5, 10, 30,
// 40. The new member starts active, visible and framed with drinnen at -1, is not drawn here, and
// its handle is the new member count.
static int neu(SHEET *s, int art, int x1, int y1, int x2, int y2, int code)
{
    MEMBER m;
    m.art = art;
    m.x1 = x1 < x2 ? x1 : x2;
    m.x2 = x1 < x2 ? x2 : x1;
    m.y1 = y1 < y2 ? y1 : y2;
    m.y2 = y1 < y2 ? y2 : y1;
    m.code = code;
    m.aktiv = 1;
    m.bild = nullptr;
    m.farbig = 0;
    m.gedrueckt = 0;
    m.wert = nullptr;
    m.breite = 0;
    m.stufen = 0;
    m.min = m.schritt = m.max = 0;
    m.beiBewegung = 0;
    m.drinnen = -1;
    m.reg = 0;
    m.gewaehlt = 0;
    m.sichtbar = 1;
    m.radioWert = 0;
    m.ziel = nullptr;
    m.layout = 0;
    m.zeichne = nullptr;
    m.user = nullptr;
    m.ox = m.oy = m.cw = m.ch = 0;
    m.rahmen = 1;
    m.bereich = 0;
    s->m.push_back(m);
    return (int)s->m.size();
}

/* ==================== Drawing ==================== */

/* Keeps the caller's colour, fill style, raster operation and view port
** while the host draws its own parts. */
typedef struct ZUSTAND {
    int fgc, bgc;
    int vx1, vy1, vx2, vy2;
} ZUSTAND;

static ZUSTAND sichern(void)
{
    // Only the two colours and the view port are kept. The view port is then opened to the whole
    // screen so host parts outside the caller's clip still show, and each sichern is paired with
    // zurueck.
    ZUSTAND z;
    z.fgc = pxQFgc();
    z.bgc = pxQBgc();
    pxQVwp(&z.vx1, &z.vy1, &z.vx2, &z.vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    return z;
}

static void zurueck(const ZUSTAND &z)
{
    pxFgc(z.fgc);
    pxBgc(z.bgc);
    pxView(z.vx1, z.vy1, z.vx2, z.vy2);
}

static void rechteck(int ci, int x1, int y1, int x2, int y2)
{
    // Leaves the foreground colour set to ci.
    pxFgc(ci);
    pxRect(x1, y1, x2, y2);
}

/* A 3-D frame: kind 1 raised, 2 sunk, 3 pressed, 4 etched. */
static void rahmen(int art, int x1, int y1, int x2, int y2)
{
    // Kind 1 paints the top and left edges light and the bottom and right dark. Kinds 2 and 3 swap
    // the two. Kind 4 draws a dark and a light frame offset by one pixel and returns early.
    int hell = WHITE_CI, dunkel = 8;
    if (art == 2 || art == 3) {
        hell = 8;
        dunkel = WHITE_CI;
    }
    if (art == 4) {
        pxFgc(8);
        pxLine(x1, y1, x2, y1);
        pxLine(x1, y1, x1, y2);
        pxLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
        pxLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
        pxFgc(WHITE_CI);
        pxLine(x1 + 1, y1 + 1, x2 - 2, y1 + 1);
        pxLine(x1 + 1, y1 + 1, x1 + 1, y2 - 2);
        pxLine(x1, y2, x2, y2);
        pxLine(x2, y1, x2, y2);
        return;
    }
    pxFgc(hell);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(dunkel);
    pxLine(x1, y2, x2, y2);
    pxLine(x2, y1, x2, y2);
}

/* The round button of alternative choices, 11 x 11 from (x, y): a white
** disc in a sunk ring, with a dot when chosen. */
static void rundKnopf(int x, int y, int gewaehlt, int aktiv)
{
    static const unsigned char SCHEIBE[22] = {0x0E, 0x00, 0x3F, 0x80, 0x7F, 0xC0, 0x7F, 0xC0, 0xFF, 0xE0, 0xFF,
                                              0xE0, 0xFF, 0xE0, 0x7F, 0xC0, 0x7F, 0xC0, 0x3F, 0x80, 0x0E, 0x00};
    static const unsigned char OBEN[22] = {0x0E, 0x00, 0x31, 0x80, 0x40, 0x00, 0x40, 0x00, 0x80, 0x00, 0x80,
                                           0x00, 0x80, 0x00, 0x40, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00};
    static const unsigned char UNTEN[22] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x40, 0x00, 0x20, 0x00,
                                            0x20, 0x00, 0x20, 0x00, 0x40, 0x40, 0x40, 0x31, 0x80, 0x0E, 0x00};
    static const unsigned char PUNKT[22] = {0, 0, 0, 0, 0, 0, 0x0E, 0x00, 0x1F, 0x00, 0x1F,
                                            0x00, 0x1F, 0x00, 0x0E, 0x00, 0, 0, 0, 0, 0, 0};
    // Each mask is 11 rows of 2 bytes, 22 in all. They are laid in order: disc, upper ring edge,
    // lower ring edge, then the dot only when chosen. An inactive button gets colour 7 for its
    // disc and colour 8 for its dot.
    pxFgc(aktiv ? WHITE_CI : 7);
    pxMask(x, y, x + 10, y + 10, SCHEIBE, 2);
    pxFgc(8);
    pxMask(x, y, x + 10, y + 10, OBEN, 2);
    pxFgc(WHITE_CI);
    pxMask(x, y, x + 10, y + 10, UNTEN, 2);
    if (gewaehlt) {
        pxFgc(aktiv ? BLACK_CI : 8);
        pxMask(x, y, x + 10, y + 10, PUNKT, 2);
    }
}

static void text0(int x, int y, const char *t, int ci)
{
    // Draws in font 0 and then restores the caller's font with Push_RFont. The foreground stays at
    // ci.
    Pop_RFont(0);
    pxFgc(ci);
    pxText(x, y, t, (int)strlen(t));
    Push_RFont();
}

/* Writes v with a caller's printf format for one double; a format with any
** other conversion (or none, or more than one) is replaced by "%g", so that no
** format can read what was not passed. */
static void zahlText(char *out, size_t n, const char *format, double v)
{
    // Each '%' is parsed as flags, width and precision followed by one of f, e, E, g or G, and
    // "%%" is skipped. For example "%8.3f kg" counts one conversion and is kept, while "%d", "%lf"
    // or "%f %f" fall back to "%g".
    int konversionen = 0, ok = format != nullptr;
    for (const char *p = format; ok && *p; p++) {
        if (*p != '%')
            continue;
        if (p[1] == '%') {
            p++;
            continue;
        }
        p++;
        while (*p && strchr("-+ #0", *p))
            p++;
        while (*p >= '0' && *p <= '9')
            p++;
        if (*p == '.') {
            p++;
            while (*p >= '0' && *p <= '9')
                p++;
        }
        if (*p == 'l' || *p == 'L')
            ok = 0;
        else if (*p && strchr("feEgG", *p))
            konversionen++;
        else
            ok = 0;
        // A format ending right after '%' or its modifiers leaves p on the terminator, and the
        // loop's p++ would step past it.
        if (!*p)
            break;
    }
    if (!ok || konversionen != 1)
        format = "%g";
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(out, n, format, v);
#pragma GCC diagnostic pop
}

static void formatiere(const MEMBER &m, char *out, size_t n)
{
    // Without a value pointer the field shows empty text.
    if (!m.wert) {
        out[0] = '\0';
        return;
    }
    zahlText(out, n, m.text.c_str(), *m.wert);
}

static void zeichneMember(const SHEET &s, MEMBER &m)
{
    // Members are drawn at their stored corners plus the sheet's displacement.
    int x1 = m.x1 + s.dx, y1 = m.y1 + s.dy, x2 = m.x2 + s.dx, y2 = m.y2 + s.dy;
    switch (m.art) {
    case ART_KNOPF:
    case ART_HILFE: {
        /* An empty picture (0 bytes per row) leaves the face alone: the
        ** caller draws it from a bitmap. */
        if (!m.bild || m.bild->bytes > 0 || m.art == ART_HILFE)
            rechteck(m.farbig ? BUTTON_CI : 7, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
        // A button stays drawn pressed after a click until Reset_Button_Frame or
        // Change_Action_State_PS clears gedrueckt.
        rahmen(m.gedrueckt ? 3 : 1, x1, y1, x2, y2);
        if (m.art == ART_HILFE) {
            text0((x1 + x2) / 2 - 3, (y1 + y2) / 2 + 5, "?", m.aktiv == 1 ? BLACK_CI : 8);
        } else if (m.bild && m.bild->bytes > 0 && m.bild->bits) {
            pxFgc(m.aktiv == 1 ? BLACK_CI : 8);
            // The mask starts one pixel inside the frame and takes its size and row width from the
            // picture.
            pxMask(x1 + 1, y1 + 1, x1 + m.bild->breite, y1 + m.bild->hoehe, m.bild->bits, m.bild->bytes);
        }
        break;
    }
    case ART_FLOAT: {
        rechteck(m.aktiv == 1 ? WHITE_CI : 7, x1, y1, x2, y2);
        rahmen(2, x1, y1, x2, y2);
        char t[64];
        formatiere(m, t, sizeof t);
        // Text is black when active, GetZAMColor(-6) when shown only, and colour 8 when grey.
        text0(x1 + 3, y1 + 13, t, m.aktiv == 1 ? BLACK_CI : (m.aktiv == -1 ? GetZAMColor(-6) : 8));
        if (m.stufen) {
            // The arrows take an 11-pixel column right of the field, split at the middle row.
            // druck adds a step for presses in the upper half, up to and including the middle.
            int ax = x2 + 1, mitte = (y1 + y2) / 2;
            rechteck(7, ax, y1, ax + 10, y2);
            rahmen(1, ax, y1, ax + 10, mitte);
            rahmen(1, ax, mitte + 1, ax + 10, y2);
            pxFgc(BLACK_CI);
            int up[3] = {ax + 2, ax + 8, ax + 5}, upy[3] = {mitte - 2, mitte - 2, y1 + 2};
            int dn[3] = {ax + 2, ax + 8, ax + 5}, dny[3] = {mitte + 3, mitte + 3, y2 - 2};
            pxFill(3, up, upy);
            pxFill(3, dn, dny);
        }
        break;
    }
    case ART_REITER: {
        if (!m.sichtbar)
            break;
        // The chosen tab is drawn raised, the others sunk; invisible tabs are skipped.
        rahmen(m.gewaehlt ? 1 : 2, x1, y1, x2, y2);
        break;
    }
    case ART_RADIO: {
        // Buttons sharing one target form a group, and the one whose value equals the target is
        // drawn chosen.
        int on = m.ziel && *m.ziel == m.radioWert;
        if (m.layout == RADIO_BUTTON_LAYOUT) {
            rundKnopf(x1, y1, on, m.aktiv == 1);
            break;
        }
        rechteck(WHITE_CI, x1, y1, x1 + 10, y1 + 10);
        rahmen(2, x1, y1, x1 + 10, y1 + 10);
        if (on)
            rechteck(BLACK_CI, x1 + 3, y1 + 3, x1 + 7, y1 + 7);
        text0(x1 + 15, y1 + 10, m.text.c_str(), m.aktiv == 1 ? BLACK_CI : 8);
        break;
    }
    case ART_BEREICH: {
        if (m.rahmen)
            rahmen(2, x1 - 1, y1 - 1, x2 + 1, y2 + 1);
        // The callback runs only for active areas. The view port is clipped to the area while it
        // draws and then put back, and the callback gets the scroll origin along with the screen
        // rectangle.
        if (m.zeichne && m.aktiv == 1) {
            int vx1, vy1, vx2, vy2;
            pxQVwp(&vx1, &vy1, &vx2, &vy2);
            pxView(x1, y1, x2, y2);
            m.zeichne(0, m.ox, m.oy, x1, y1, x2, y2, m.user);
            pxView(vx1, vy1, vx2, vy2);
        }
        break;
    }
    case ART_VSCHIEBER:
    case ART_HSCHIEBER: {
        rechteck(m.aktiv == 1 ? 7 : 8, x1, y1, x2, y2);
        rahmen(1, x1, y1, x2, y2);
        break;
    }
    default:
        break;
    }
}

static void zeichneSheet(SHEET &s)
{
    ZUSTAND z = sichern();
    int x1 = s.x1 + s.dx, y1 = s.y1 + s.dy, x2 = s.x2 + s.dx, y2 = s.y2 + s.dy;
    // The sheet's background is filled before its frame. Without a frame, its title is not drawn
    // and druck does not allow dragging.
    rechteck(GetZAMColor(-1), x1, y1, x2, y2);
    if (!s.ohneRahmen) {
        pxFgc(BLACK_CI);
        pxLine(x1, y2, x2, y2);
        pxLine(x2, y1, x2, y2);
        rahmen(1, x1, y1, x2 - 1, y2 - 1);
        if (!s.titel.empty()) {
            rechteck(4, x1 + 2, y1 + 2, x2 - 3, y1 + TITEL_HOEHE - 1);
            text0(x1 + 6, y1 + 15, s.titel.c_str(), WHITE_CI);
        }
    }
    zurueck(z);
}

static void zeichneAlle(SHEET &s)
{
    ZUSTAND z = sichern();
    // Members are drawn in the order they were added, so later ones cover earlier ones. druck
    // searches from the end to match this.
    for (MEMBER &m : s.m)
        zeichneMember(s, m);
    zurueck(z);
    pxFlsh();
}

static void neuZeichnen(SHEET &s, MEMBER &m)
{
    // Members added before Activate_Prop_Sheet are not drawn here; zeichneAlle draws them all on
    // activation.
    if (!s.aktiviert)
        return;
    ZUSTAND z = sichern();
    zeichneMember(s, m);
    zurueck(z);
    pxFlsh();
}

/* ==================== Defining sheets ==================== */

void Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2)
{
    // The rectangle is shifted, never shrunk. Right and bottom are checked before left and top, so
    // one wider than the base ends flush with the left or top edge. For example, with a 0..639
    // base, 600..700 moves by 61 to 539..639.
    int bx1 = 0, by1 = 0, bx2 = NPIXEL_X - 1, by2 = NPIXEL_Y - 1;
    if (s_basis[2] >= s_basis[0]) {
        bx1 = s_basis[0];
        by1 = s_basis[1];
        bx2 = s_basis[2];
        by2 = s_basis[3];
    }
    if (*x2 > bx2) {
        int d = *x2 - bx2;
        *x1 -= d;
        *x2 -= d;
    }
    if (*x1 < bx1) {
        int d = bx1 - *x1;
        *x1 += d;
        *x2 += d;
    }
    if (*y2 > by2) {
        int d = *y2 - by2;
        *y1 -= d;
        *y2 -= d;
    }
    if (*y1 < by1) {
        int d = by1 - *y1;
        *y1 += d;
        *y2 += d;
    }
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2)
{
    // Kept until reset or changed; a right edge below the left turns the base off.
    s_basis[0] = x1;
    s_basis[1] = y1;
    s_basis[2] = x2;
    s_basis[3] = y2;
}

void Set_NoFrameFlag_to_Next_PropSheet(void)
{
    // Used by the next Define_Prop_Sheet only, which clears it.
    s_keinRahmen = 1;
}

void ZAMSetMinMaxSize(int minx, int miny, int maxx, int maxy)
{
    // Only logs the sizes.
    ZAMPxLog("ZAMSetMinMaxSize %d %d %d %d", minx, miny, maxx, maxy);
}

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int, int, const char *title, int, int)
{
    // Several arguments are ignored. The sheet's frame is drawn at once, but its members wait for
    // Activate_Prop_Sheet.
    if ((int)s_sheets.size() >= MAX_SHEETS)
        return 0;
    SHEET s;
    s.x1 = x1 < x2 ? x1 : x2;
    s.x2 = x1 < x2 ? x2 : x1;
    s.y1 = y1 < y2 ? y1 : y2;
    s.y2 = y1 < y2 ? y2 : y1;
    s.titel = title ? title : "";
    s.ohneRahmen = s_keinRahmen;
    s_keinRahmen = 0;
    s.dx = s.dy = 0;
    s.pdx = s.pdy = nullptr;
    s.schliessen = s.ok = s.draussen = 0;
    s.aktiviert = 0;
    s.autoModus = 0;
    s.autoNaechstes = 0;
    ZAMPxLog("Define_Prop_Sheet %d %d %d %d", s.x1, s.y1, s.x2, s.y2);
    // The screen under the sheet is saved before drawing so Undefine_Prop_Sheet can put it back.
    Save_Screen_Rectangle(s.x1, s.y1, s.x2, s.y2);
    s_sheets.push_back(s);
    zeichneSheet(s_sheets.back());
    return 1;
}

void Activate_Prop_Sheet(void)
{
    SHEET *s = aktuell();
    if (!s)
        return;
    // From here on each member change redraws at once.
    s->aktiviert = 1;
    zeichneAlle(*s);
}

void Undefine_Prop_Sheet(void)
{
    SHEET *s = aktuell();
    // With no sheet open, this clears a break code set by Set_Windows_Break_Button.
    if (!s) {
        s_breakOhneSheet = 0;
        return;
    }
    ZAMPxLog("Undefine_Prop_Sheet");
    // The restore uses the sheet's displaced position, where it stands after any drags.
    Restore_Screen_Rectangle(s->x1 + s->dx, s->y1 + s->dy, s->x2 + s->dx, s->y2 + s->dy);
    s_sheets.pop_back();
    pxFlsh();
}

int ZAMSheetCount(void)
{
    return (int)s_sheets.size();
}

int ZAMSheetRect(int *x1, int *y1, int *x2, int *y2)
{
    SHEET *s = aktuell();
    if (!s)
        return 0;
    // Screen coordinates, including the displacement. Null pointers are skipped.
    if (x1) *x1 = s->x1 + s->dx;
    if (y1) *y1 = s->y1 + s->dy;
    if (x2) *x2 = s->x2 + s->dx;
    if (y2) *y2 = s->y2 + s->dy;
    return 1;
}

int ZAMSheetMemberRect(int handle, int *x1, int *y1, int *x2, int *y2)
{
    SHEET *s = aktuell();
    MEMBER *m = member(handle);
    if (!m)
        return 0;
    // Also in screen coordinates; 0 for a handle unknown to the current sheet.
    if (x1) *x1 = m->x1 + s->dx;
    if (y1) *y1 = m->y1 + s->dy;
    if (x2) *x2 = m->x2 + s->dx;
    if (y2) *y2 = m->y2 + s->dy;
    return 1;
}

int ZAMSheetTabPoint(int k, int *x, int *y)
{
    SHEET *s = aktuell();
    if (!s)
        return 0;
    int n = 0;
    for (const MEMBER &m : s->m)
        if (m.art == ART_REITER && m.sichtbar && n++ == k) {
            if (x) *x = (m.x1 + m.x2) / 2 + s->dx;
            if (y) *y = (m.y1 + m.y2) / 2 + s->dy;
            return 1;
        }
    return 0;
}

const char *ZAMSheetComment(int handle)
{
    MEMBER *m = member(handle);
    // nullptr both for an unknown handle and for an empty comment.
    return m && !m->kommentar.empty() ? m->kommentar.c_str() : nullptr;
}

/* ==================== Members ==================== */

int Add_Single_Button_to_PS(int x, int y, int, int code, int, const RASTERDEF *picture, int)
{
    SHEET *s = aktuell();
    if (!s)
        return 0;
    ZAMPxLog("Add_Single_Button_to_PS %d %d %d", x, y, code);
    // The button is two pixels larger than its picture for the frame; without a picture it is 24 x
    // 20. A 24 x 20 picture at (10, 10) gives (10, 10) to (35, 31).
    int w = picture ? picture->breite : 24, h = picture ? picture->hoehe : 20;
    int k = neu(s, ART_KNOPF, x, y, x + w + 1, y + h + 1, code);
    s->m.back().bild = picture;
    neuZeichnen(*s, s->m.back());
    return k;
}

void Set_Comment_to_Button_PS(int button, const char *comment)
{
    MEMBER *m = member(button);
    if (m)
        m->kommentar = comment ? comment : "";
}

void Reset_Button_Frame(int button)
{
    MEMBER *m = member(button);
    if (!m)
        return;
    m->gedrueckt = 0;
    // Clears the pressed look left by a click.
    neuZeichnen(*aktuell(), *m);
}

void Change_Action_State_PS(int button, int state)
{
    MEMBER *m = member(button);
    if (!m)
        return;
    // Any nonzero state draws the button pressed.
    m->gedrueckt = state != 0;
    neuZeichnen(*aktuell(), *m);
}

void Snap_Colored_Layout_of_Single_Button(int button)
{
    MEMBER *m = member(button);
    if (m)
        m->farbig = 1;
}

void Change_Activity_PS(int handle, int activity)
{
    ZAMPxLog("Change_Activity_PS %d %d", handle, activity);
    MEMBER *m = member(handle);
    if (!m)
        return;
    // 1 makes the member take presses. 0 greys it, and presses fall through grey areas and
    // sliders. -1 shows it but swallows presses without a code.
    m->aktiv = activity;
    neuZeichnen(*aktuell(), *m);
}

int ActivState_of_Button_PS(int button)
{
    MEMBER *m = member(button);
    // 0 for an unknown handle, the same as a grey member.
    return m ? m->aktiv : 0;
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy)
{
    SHEET *s = aktuell();
    MEMBER *m = member(button);
    if (m)
        msStCu(m->x1 + s->dx + dx, m->y1 + s->dy + dy);
}

int Add_Help_to_PS(int x, int y, int, int, int, const char *helpkey)
{
    SHEET *s = aktuell();
    if (!s)
        return 0;
    // The help button is always 26 x 22; its text holds the key for Helpview.
    int k = neu(s, ART_HILFE, x, y, x + 25, y + 21, 0);
    s->m.back().text = helpkey ? helpkey : "";
    neuZeichnen(*s, s->m.back());
    return k;
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int, int code)
{
    SHEET *s = aktuell();
    // Nothing is drawn. druck reports a press in it only after members and step arrows have had
    // their turn.
    return s ? neu(s, ART_FLUCHT, x1, y1, x2, y2, code) : 0;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on)
{
    MEMBER *m = member(area);
    if (m && m->art == ART_FLUCHT)
        m->beiBewegung = on;
}

void Set_ClickOutsideEvent_to_PS(int code)
{
    SHEET *s = aktuell();
    // Code returned for presses outside the sheet. ausweg also falls back to it when Esc has no
    // break button code.
    if (s)
        s->draussen = code;
}

void Set_Windows_OK_Button(int code)
{
    SHEET *s = aktuell();
    if (s)
        s->ok = code;
}

void Set_Windows_Break_Button(int code)
{
    SHEET *s = aktuell();
    if (s)
        s->schliessen = code;
    else
        s_breakOhneSheet = code;
}

int Add_Float_to_PS(int x, int y, int width, const char *format, int activity, int code, double *value)
{
    SHEET *s = aktuell();
    if (!s)
        return 0;
    // The field is 8 pixels per character plus 5 wide and 18 high; width 6 gives a 53-pixel field.
    int k = neu(s, ART_FLOAT, x, y, x + width * 8 + 5, y + 17, code);
    MEMBER &m = s->m.back();
    m.text = format ? format : "%g";
    m.aktiv = activity;
    m.wert = value;
    m.breite = width;
    neuZeichnen(*s, m);
    return k;
}

void Add_SingleStep_to_Float(int field, double min, double step, double max)
{
    MEMBER *m = member(field);
    if (!m || m->art != ART_FLOAT)
        return;
    // The range also clamps values typed into the field, but only when the typed value differs
    // from the old one.
    m->stufen = 1;
    m->min = min;
    m->schritt = step;
    m->max = max;
    neuZeichnen(*aktuell(), *m);
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on)
{
    SHEET *s = aktuell();
    if (s)
        s->autoModus = on;
}

int Add_Alternative_Button_to_PS(int x, int y, int layout, int value, int *target, int code)
{
    SHEET *s = aktuell();
    if (!s)
        return 0;
    // A bare 11 x 11 button with no label.
    int k = neu(s, ART_RADIO, x, y, x + 10, y + 10, code);
    MEMBER &m = s->m.back();
    m.radioWert = value;
    m.ziel = target;
    m.layout = layout;
    neuZeichnen(*s, m);
    return k;
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int rowBottom)
{
    SHEET *s = aktuell();
    if (!s)
        return 0;
    int k = neu(s, ART_REGISTER, x1, y1, x2, y2, 0);
    // The row bottom is kept in ch and used as the lower edge of every tab added to this register.
    s->m.back().ch = rowBottom;
    return k;
}

int Add_Member_to_Register(int reg, int x1, int x2, int code, int visible)
{
    SHEET *s = aktuell();
    MEMBER *r = member(reg);
    if (!r || r->art != ART_REGISTER)
        return 0;
    // A tab spans from the register's top to its row bottom.
    neu(s, ART_REITER, x1, r->y1, x2, r->ch, code);
    MEMBER &m = s->m.back();
    m.reg = reg;
    m.sichtbar = visible;
    // Counts this register's tabs, the new one included, so the number returned is the tab's
    // 1-based place in the register, not a member handle. The first tab starts chosen.
    int n = 0;
    for (const MEMBER &o : s->m)
        if (o.art == ART_REITER && o.reg == reg)
            n++;
    m.ox = n;                  /* member number */
    if (n == 1)
        m.gewaehlt = 1;
    neuZeichnen(*s, m);
    return n;
}

void Set_Selected_Register_Member(int reg, int number)
{
    SHEET *s = aktuell();
    if (!s || !member(reg))
        return;
    for (MEMBER &m : s->m)
        if (m.art == ART_REITER && m.reg == reg) {
            // A number matching no tab leaves every tab unchosen.
            m.gewaehlt = m.ox == number;
            neuZeichnen(*s, m);
        }
}

int Inquire_Selected_Register_Member(int reg)
{
    SHEET *s = aktuell();
    if (!s)
        return 0;
    for (const MEMBER &m : s->m)
        if (m.art == ART_REITER && m.reg == reg && m.gewaehlt)
            return m.ox;
    return 0;
}

int Add_Radio_Button_to_PS(int x, int y, const char *label, int value, int *target, int code)
{
    SHEET *s = aktuell();
    if (!s)
        return 0;
    // 15 pixels of box and gap plus 8 per label character; "Auto" gives 47.
    int w = 15 + (label ? (int)strlen(label) : 0) * 8;
    int k = neu(s, ART_RADIO, x, y, x + w, y + 11, code);
    MEMBER &m = s->m.back();
    m.text = label ? label : "";
    m.radioWert = value;
    m.ziel = target;
    neuZeichnen(*s, m);
    return k;
}

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int, int, int code, int,
                              ZAM_AREA_DRAW_FCT draw, void *user, int)
{
    ZAMPxLog("Add_Scrollable_Area_to_PS %d %d %d %d %d", x1, y1, x2, y2, code);
    SHEET *s = aktuell();
    if (!s)
        return 0;
    int k = neu(s, ART_BEREICH, x1, y1, x2, y2, code);
    MEMBER &m = s->m.back();
    m.zeichne = draw;
    m.user = user;
    // The content starts as large as the visible part, so the origin stays at 0 until
    // Resize_Origin_of_Scrollable_Area_PS enlarges it.
    m.cw = m.x2 - m.x1;
    m.ch = m.y2 - m.y1;
    neuZeichnen(*s, m);
    return k;
}

static MEMBER *bereich(int area)
{
    MEMBER *m = member(area);
    return m && m->art == ART_BEREICH ? m : nullptr;
}

static int schieber(int area, int art)
{
    ZAMPxLog("%s %d", art == ART_VSCHIEBER ? "Add_VSlider_to_Scrollable_Area" : "Add_HSlider_to_Scrollable_Area", area);
    SHEET *s = aktuell();
    MEMBER *b = bereich(area);
    if (!b)
        return 0;
    int x1, y1, x2, y2;
    // A vertical slider sits just right of the area and a horizontal one just below it, each
    // ZAM_SCHIEBER_BREITE pixels thick.
    if (art == ART_VSCHIEBER) {
        x1 = b->x2 + 1;
        x2 = b->x2 + ZAM_SCHIEBER_BREITE;
        y1 = b->y1;
        y2 = b->y2;
    } else {
        x1 = b->x1;
        x2 = b->x2;
        y1 = b->y2 + 1;
        y2 = b->y2 + ZAM_SCHIEBER_BREITE;
    }
    int k = neu(s, art, x1, y1, x2, y2, 0);
    s->m.back().bereich = area;
    neuZeichnen(*s, s->m.back());
    return k;
}

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int)
{
    return schieber(area, ART_VSCHIEBER);
}

int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int)
{
    return schieber(area, ART_HSCHIEBER);
}

// Speeds are accepted and ignored; sliders always step by 10.
void Set_VSlider_Speed(int, double, double) {}
void Set_HSlider_Speed(int, double, double) {}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int)
{
    ZAMPxLog("Reshape_Scrollable_Area_PS %d %d %d %d %d", area, x1, y1, x2, y2);
    SHEET *s = aktuell();
    MEMBER *b = bereich(area);
    if (!b)
        return;
    /* The rectangle comes in screen coordinates. */
    b->x1 = x1 - s->dx;
    b->y1 = y1 - s->dy;
    b->x2 = x2 - s->dx;
    b->y2 = y2 - s->dy;
}

static void klemmeUrsprung(MEMBER *b)
{
    // The largest origin is the content size minus the visible span. With cw 500 and a span of
    // 199, ox is held to 0..301. Content smaller than the view gives a negative maximum, and the
    // lower clamp, applied last, turns that into 0.
    int mx = b->cw - (b->x2 - b->x1), my = b->ch - (b->y2 - b->y1);
    if (b->ox > mx)
        b->ox = mx;
    if (b->oy > my)
        b->oy = my;
    if (b->ox < 0)
        b->ox = 0;
    if (b->oy < 0)
        b->oy = 0;
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height)
{
    ZAMPxLog("Resize_Origin_of_Scrollable_Area_PS %d %d %d", area, width, height);
    MEMBER *b = bereich(area);
    if (!b)
        return;
    b->cw = width;
    b->ch = height;
    // The origin is clamped again at once, so shrinking the content can pull it back.
    klemmeUrsprung(b);
}

void Set_Scrollable_Area_PS(int area, int x, int y)
{
    ZAMPxLog("Set_Scrollable_Area_PS %d %d %d", area, x, y);
    MEMBER *b = bereich(area);
    if (!b)
        return;
    // Out-of-range origins are clamped, not refused.
    b->ox = x;
    b->oy = y;
    klemmeUrsprung(b);
}

void Inquire_Scrollable_Area_PS(int area, int *x, int *y)
{
    ZAMPxLog("Inquire_Scrollable_Area_PS %d", area);
    MEMBER *b = bereich(area);
    if (!b)
        return;
    // Nothing is written for an unknown area.
    if (x)
        *x = b->ox;
    if (y)
        *y = b->oy;
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag)
{
    ZAMPxLog("Set_Scrollable_Area_PS_Frameflag %d %d", area, flag);
    MEMBER *b = bereich(area);
    // 0 drops the sunk frame drawn one pixel outside the area.
    if (b)
        b->rahmen = flag;
}

/* ==================== Decoration ==================== */

void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2)
{
    ZUSTAND z = sichern();
    int hell = WHITE_CI, dunkel = 8;
    if (kind == 2 || kind == 3) {
        hell = 8;
        dunkel = WHITE_CI;
    }
    // The dark line is drawn first, then a light one a pixel below it for horizontal lines or a
    // pixel right of it otherwise. Kinds 2 and 3 swap the colours. Coordinates are screen
    // coordinates, without displacement.
    pxFgc(dunkel);
    pxLine(x1, y1, x2, y2);
    pxFgc(hell);
    if (y1 == y2)
        pxLine(x1, y1 + 1, x2, y2 + 1);
    else
        pxLine(x1 + 1, y1, x2 + 1, y2);
    zurueck(z);
}

void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int fill)
{
    ZUSTAND z = sichern();
    if (fill)
        rechteck(GetZAMColor(-1), x1, y1, x2, y2);
    rahmen(kind, x1, y1, x2, y2);
    // Kinds 3 and 4 get a second frame inside: kind 3 repeats the pressed frame and kind 4 adds a
    // sunk one.
    if (kind > 2)
        rahmen(kind == 4 ? 2 : kind, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    zurueck(z);
}

void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int colour)
{
    if (!text)
        return;
    // Only the foreground colour and font are restored afterwards.
    int fgc = pxQFgc();
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, (int)strlen(text));
    Push_RFont();
    pxFgc(fgc);
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2)
{
    Draw_Funny_Area_to_PS(2, x1, y1, x2, y2, 0);
}

/* ==================== Editing ==================== */

void Set_CallSometimesFunc_to_PS(ZAM_SOMETIMES_FCT fct)
{
    // Called once after every event that Edit_Prop_Sheet handles, including the one that ends it.
    s_sometimes = fct;
}

ZAM_SOMETIMES_FCT Get_CallSometimesFunc_of_PS(void)
{
    return s_sometimes;
}

void Define_Call_Allways_Function(ZAM_SOMETIMES_FCT fct)
{
    s_immer = fct;
}

void Activate_Call_Allways_Function(int on)
{
    s_immerAn = on;
}

void RivMausBewegt(void)
{
    static int s_drin = 0;
    // s_drin stops the callback from starting again while it is still running.
    if (!s_immer || !s_immerAn || s_drin)
        return;
    s_drin = 1;
    s_immer();
    s_drin = 0;
}

void Prop_Sheet_Displacement(int *dx, int *dy)
{
    SHEET *s = aktuell();
    if (dx)
        *dx = s ? s->dx : 0;
    if (dy)
        *dy = s ? s->dy : 0;
    // The pointers are kept so that later drags write the new displacement into them; they must
    // stay valid until the sheet is undefined.
    if (s) {
        s->pdx = dx;
        s->pdy = dy;
    }
}

void Inquire_Prop_Sheet_Displacement(int *dx, int *dy)
{
    // Like Prop_Sheet_Displacement, but registers no pointers.
    SHEET *s = aktuell();
    if (dx)
        *dx = s ? s->dx : 0;
    if (dy)
        *dy = s ? s->dy : 0;
}

static int innen(const SHEET &s, const MEMBER &m, int x, int y)
{
    // Bounds are inclusive and include the displacement.
    return x >= m.x1 + s.dx && x <= m.x2 + s.dx && y >= m.y1 + s.dy && y <= m.y2 + s.dy;
}

/* The way out of a sheet when nobody is there any more. */
static int ausweg(const SHEET *s)
{
    // Without a sheet, the global break code is used, or the process exits with status 3.
    if (!s) {
        if (s_breakOhneSheet)
            return s_breakOhneSheet;
        fprintf(stderr, "Edit_Prop_Sheet: kein Blatt offen und kein Ausweg\n");
        fflush(stderr);
        exit(3);
    }
    // The order is break code, outside code, the button showing SYMBOLIC_BREAK_RASTER, then the
    // only button if there is exactly one. Otherwise a message goes to stderr and the process
    // exits with status 3.
    if (s->schliessen)
        return s->schliessen;
    if (s->draussen)
        return s->draussen;
    int knoepfe = 0, einziger = 0;
    for (const MEMBER &m : s->m) {
        if (m.art != ART_KNOPF)
            continue;
        if (m.bild == SYMBOLIC_BREAK_RASTER)
            return m.code;
        knoepfe++;
        einziger = m.code;
    }
    if (knoepfe == 1)
        return einziger;
    fprintf(stderr, "Edit_Prop_Sheet: das Blatt \"%s\" hat keinen Ausweg, und niemand bedient es\n",
            s->titel.c_str());
    fflush(stderr);
    exit(3);
}

/* Lets the user drag the sheet by its title bar: events up to the release. */
static void ziehen(SHEET &s, int x0, int y0)
{
    ZAM_EREIGNIS e;
    int x = x0, y = y0;
    // Takes queued events while the left button is down. The last move or release position gives
    // the drop point.
    while (M_LEFT && ZAMScriptTake(&e, 1)) {
        if (e.art == ZAM_EV_BEWEGEN || e.art == ZAM_EV_LOSLASSEN) {
            x = e.x;
            y = e.y;
        }
    }
    int dx = x - x0, dy = y - y0;
    /* The sheet stays on the screen. */
    int x1 = s.x1 + s.dx + dx, y1 = s.y1 + s.dy + dy, x2 = s.x2 + s.dx + dx, y2 = s.y2 + s.dy + dy;
    // The moved rectangle is kept within the base. Dragging a 100..300 sheet by +400 on a 640-wide
    // screen gives 500..700, shifted back to 439..639, so dx is 339.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    dx = x1 - (s.x1 + s.dx);
    dy = y1 - (s.y1 + s.dy);
    if (dx == 0 && dy == 0)
        return;
    // The screen content is moved first, then the displacement and any registered caller integers
    // follow.
    RivBildschirmVerschieben(s.x1 + s.dx, s.y1 + s.dy, s.x2 + s.dx, s.y2 + s.dy, dx, dy);
    s.dx += dx;
    s.dy += dy;
    if (s.pdx)
        *s.pdx = s.dx;
    if (s.pdy)
        *s.pdy = s.dy;
    pxFlsh();
}

static void editiereFloat(SHEET &s, MEMBER &m)
{
    double alt = *m.wert;
    Short_Edit_Float(m.x1 + s.dx, m.y1 + s.dy, m.text.c_str(), m.wert);
    // Clamping applies only to fields with steps and only when the value changed.
    if (m.stufen && *m.wert != alt) {
        if (*m.wert < m.min)
            *m.wert = m.min;
        if (*m.wert > m.max)
            *m.wert = m.max;
    }
    neuZeichnen(s, m);
    // After Tab or Down in auto mode, the handle (index + 1) of the next active float with a value
    // is stored. Any other end key, or no later field, leaves 0 and ends the chain.
    s.autoNaechstes = 0;
    if (s.autoModus && (LAST_SHEET_EDIT_KEY == ZAM_KEY_TAB || LAST_SHEET_EDIT_KEY == ZAM_KEY_DOWN)) {
        /* Auto mode: the next Edit_Prop_Sheet goes on with the next field. */
        size_t i = (size_t)(&m - &s.m[0]);
        for (size_t k = i + 1; k < s.m.size(); k++)
            if (s.m[k].art == ART_FLOAT && s.m[k].aktiv == 1 && s.m[k].wert) {
                s.autoNaechstes = (int)k + 1;
                break;
            }
    }
}

/* A press at (x, y) on the current sheet: the member's code, or 0 when the
** edit goes on. */
static int druck(SHEET &s, int x, int y)
{
    // The first pass goes from the last member backward, so the topmost hit wins. Escape areas and
    // registers are skipped here, and escape areas are tried after the step arrows.
    for (size_t i = s.m.size(); i-- > 0;) {
        MEMBER &m = s.m[i];
        if (m.art == ART_FLUCHT || m.art == ART_REGISTER || !innen(s, m, x, y))
            continue;
        if (m.art == ART_REITER && !m.sichtbar)
            continue;
        /* A grey area (the page of a register not shown) is not there: the
        ** press goes to what lies under it. */
        if (m.aktiv == 0 && (m.art == ART_BEREICH || m.art == ART_VSCHIEBER || m.art == ART_HSCHIEBER))
            continue;
        // A member shown only, or grey and not an area or slider, swallows the press and returns
        // 0.
        if (m.aktiv != 1)
            return 0;
        switch (m.art) {
        case ART_KNOPF:
            m.gedrueckt = 1;
            neuZeichnen(s, m);
            return m.code;
        case ART_HILFE:
            Helpview(m.text.c_str());
            return 0;
        case ART_FLOAT:
            if (m.wert)
                editiereFloat(s, m);
            // The code is returned after the edit, whatever its end key.
            return m.code;
        case ART_REITER:
            Set_Selected_Register_Member(m.reg, m.ox);
            return m.code;
        case ART_RADIO:
            if (m.ziel)
                *m.ziel = m.radioWert;
            // Every button with the same target is redrawn, so the one chosen before loses its
            // dot.
            for (MEMBER &o : s.m)
                if (o.art == ART_RADIO && o.ziel == m.ziel)
                    neuZeichnen(s, o);
            return m.code;
        case ART_BEREICH:
            return m.code;
        case ART_VSCHIEBER:
        case ART_HSCHIEBER: {
            MEMBER *b = bereich(m.bereich);
            if (!b)
                return 0;
            // A press past the slider's middle scrolls forward by 10 pixels, any other press back
            // by 10.
            int vor = m.art == ART_VSCHIEBER ? (y > (m.y1 + m.y2) / 2 + s.dy) : (x > (m.x1 + m.x2) / 2 + s.dx);
            if (m.art == ART_VSCHIEBER)
                b->oy += vor ? 10 : -10;
            else
                b->ox += vor ? 10 : -10;
            klemmeUrsprung(b);
            neuZeichnen(s, *b);
            return 0;
        }
        default:
            return 0;
        }
    }
    /* Float step arrows lie right of their field. */
    for (MEMBER &m : s.m) {
        if (m.art != ART_FLOAT || !m.stufen || m.aktiv != 1 || !m.wert)
            continue;
        int ax = m.x2 + 1 + s.dx;
        if (x < ax || x > ax + 10 || y < m.y1 + s.dy || y > m.y2 + s.dy)
            continue;
        // The upper half, middle row included, adds a step. Value 1.0 with step 0.5 and max 1.2
        // becomes 1.2.
        double v = *m.wert + (y <= (m.y1 + m.y2) / 2 + s.dy ? m.schritt : -m.schritt);
        *m.wert = v < m.min ? m.min : (v > m.max ? m.max : v);
        neuZeichnen(s, m);
        return m.code;
    }
    for (size_t i = s.m.size(); i-- > 0;) {
        MEMBER &m = s.m[i];
        if (m.art == ART_FLUCHT && m.aktiv == 1 && innen(s, m, x, y))
            return m.code;
    }
    int drin = x >= s.x1 + s.dx && x <= s.x2 + s.dx && y >= s.y1 + s.dy && y <= s.y2 + s.dy;
    // Only framed sheets with a title can be dragged.
    if (drin && !s.ohneRahmen && !s.titel.empty() && y <= s.y1 + s.dy + TITEL_HOEHE) {
        ziehen(s, x, y);
        return 0;
    }
    if (!drin && s.draussen)
        return s.draussen;
    return 0;
}

/* A mouse move: the first escape area that reports moves and that the mouse
** has left ends the edit. */
static int bewegung(SHEET &s, int x, int y)
{
    // Every moving-aware area updates its inside state on each move, and the first one the mouse
    // has just left wins.
    for (MEMBER &m : s.m) {
        if (m.art != ART_FLUCHT || !m.beiBewegung || m.aktiv != 1)
            continue;
        int jetzt = innen(s, m, x, y);
        int vorher = m.drinnen;
        m.drinnen = jetzt;
        if (vorher == 1 && !jetzt)
            return m.code;
    }
    return 0;
}

static int taste(SHEET &s, int k)
{
    // Enter ends the edit only when an OK code is set; Esc goes through ausweg and may end the
    // process.
    if (k == ZAM_KEY_ENTER && s.ok)
        return s.ok;
    if (k == ZAM_KEY_ESC)
        return ausweg(&s);
    // F1 opens the help of every help button on the sheet.
    if (k == ZAM_KEY_F1)
        for (const MEMBER &m : s.m)
            if (m.art == ART_HILFE)
                Helpview(m.text.c_str());
    return 0;
}

int Edit_Prop_Sheet(void)
{
    SHEET *s = aktuell();
    if (!s)
        return ausweg(nullptr);
    // A pending auto-mode field is edited before any event is read, and its code is returned.
    if (s->autoNaechstes > 0 && s->autoNaechstes <= (int)s->m.size()) {
        MEMBER &m = s->m[(size_t)s->autoNaechstes - 1];
        editiereFloat(*s, m);
        return m.code;
    }
    pxFlsh();
    for (;;) {
        int code = 0;
        // Keys are read directly only when the script queue is empty. An empty queue with no key
        // makes ausweg pick the way out.
        if (hitkey() >= 0 && ZAMScriptPending() == 0) {
            code = taste(*s, getkey());
        } else {
            ZAM_EREIGNIS e;
            if (!ZAMScriptTake(&e, 1))
                return ausweg(s);
            switch (e.art) {
            case ZAM_EV_DRUECKEN:
                // Only presses whose value is 1 reach druck.
                if (e.wert == 1)
                    code = druck(*s, e.x, e.y);
                break;
            case ZAM_EV_BEWEGEN:
                code = bewegung(*s, e.x, e.y);
                break;
            case ZAM_EV_TASTE:
                code = taste(*s, getkey());
                break;
            case ZAM_EV_SCHLIESSEN:
                RivSchliessenAngefordert();
                code = ausweg(s);
                break;
            default:
                break;
            }
        }
        if (s_sometimes)
            s_sometimes();
        if (code)
            return code;
    }
}

/* ==================== Short editors ==================== */

/* Runs a one-line editor on text (capacity cap bytes) at (x, y), width
** visible characters. Returns the end key; the text holds the result unless
** the key is Esc. */
static int zeile(int x, int y, char *text, int cap, int visible, int ersetzen)
{
    ZUSTAND z = sichern();
    // Visible width is at least 2 characters; 6 gives a 53-pixel box.
    int w = (visible < 2 ? 2 : visible) * 8 + 5;
    Save_Screen_Rectangle(x, y, x + w, y + 17);
    std::string t = text;
    // With ersetzen set, the first printable key clears the old text. A backspace first keeps it
    // and edits it instead.
    int erste = ersetzen;
    int ende = ZAM_KEY_ENTER;
    for (;;) {
        rechteck(WHITE_CI, x, y, x + w, y + 17);
        rahmen(2, x, y, x + w, y + 17);
        // When the text is longer than the box, only its last visible characters are shown, with
        // the cursor after them.
        std::string sicht = t.size() > (size_t)visible && visible > 0 ? t.substr(t.size() - (size_t)visible) : t;
        text0(x + 3, y + 13, sicht.c_str(), BLACK_CI);
        int cx = x + 3 + (int)sicht.size() * 8;
        pxFgc(12);
        pxLine(cx, y + 3, cx, y + 14);
        pxFlsh();
        ZAM_EREIGNIS e;
        if (!ZAMScriptTake(&e, 1))
            break;
        if (e.art == ZAM_EV_DRUECKEN) {
            /* A press elsewhere takes the text as it stands. */
            break;
        }
        // A close request ends the edit as if Esc were pressed, so the text is kept.
        if (e.art == ZAM_EV_SCHLIESSEN) {
            ende = ZAM_KEY_ESC;
            break;
        }
        if (e.art != ZAM_EV_TASTE)
            continue;
        int k = getkey();
        if (k == ZAM_KEY_ENTER || k == ZAM_KEY_TAB || k == ZAM_KEY_ESC || k == ZAM_KEY_UP || k == ZAM_KEY_DOWN) {
            ende = k;
            break;
        }
        if (k == ZAM_KEY_BACKSPACE) {
            if (!t.empty())
                t.pop_back();
            erste = 0;
        } else if (k >= 32 && k < 256) {
            if (erste)
                t.clear();
            erste = 0;
            // Input stops at cap - 1 characters to leave room for the terminator; only codes 32 to
            // 255 are taken.
            if ((int)t.size() < cap - 1)
                t.push_back((char)k);
        }
    }
    Restore_Screen_Rectangle(x, y, x + w, y + 17);
    zurueck(z);
    pxFlsh();
    LAST_SHEET_EDIT_KEY = ende;
    // After Esc the caller's buffer keeps its old contents.
    if (ende != ZAM_KEY_ESC)
        snprintf(text, (size_t)cap, "%s", t.c_str());
    return ende;
}

int Short_Edit_Float(int x, int y, const char *format, double *value)
{
    if (!value)
        return 0;
    char t[64];
    zahlText(t, sizeof t, format, *value);
    /* The field shows the number without its padding. */
    char *a = t;
    while (*a == ' ')
        a++;
    char text[64];
    snprintf(text, sizeof text, "%s", a);
    // The box is as wide as the formatted text, padding included, but at least 6 characters.
    // "%8.2f" gives width 8.
    int breite = (int)strlen(t) < 6 ? 6 : (int)strlen(t);
    int k = zeile(x, y, text, (int)sizeof text, breite, 1);
    if (k != ZAM_KEY_ESC) {
        // A comma is taken as a decimal point, so "3,5" reads as 3.5.
        for (char *p = text; *p; p++)
            if (*p == ',')
                *p = '.';
        char *ende = nullptr;
        double v = strtod(text, &ende);
        while (ende && *ende == ' ')
            ende++;
        // The value changes only when the whole text, apart from trailing spaces, parses to a
        // finite number; "3.5x" or an empty field leave it as it was.
        if (ende != text && ende && *ende == '\0' && std::isfinite(v))
            *value = v;
    }
    // 1 only when Tab ended the edit.
    return k == ZAM_KEY_TAB;
}

void Set_Short_Edit_Text_Scrollmode(int maximum)
{
    // Used by the next Short_Edit_Text only.
    s_scrollMax = maximum;
}

int Short_Edit_Text(int x, int y, char *buffer, int visible, int)
{
    if (!buffer)
        return 0;
    int laenge = (int)strlen(buffer);
    // The capacity is the largest of scroll maximum, visible width and current length, plus 1. The
    // caller's buffer must hold that many bytes; "abc" with visible 10 allows up to 10 characters.
    int cap = (s_scrollMax > laenge ? s_scrollMax : (visible > laenge ? visible : laenge)) + 1;
    s_scrollMax = 0;
    std::vector<char> t((size_t)cap + 1, '\0');
    memcpy(t.data(), buffer, (size_t)laenge);
    int k = zeile(x, y, t.data(), cap, visible, 0);
    if (k != ZAM_KEY_ESC)
        memcpy(buffer, t.data(), strlen(t.data()) + 1);
    return k == ZAM_KEY_TAB;
}

/* ==================== Menus, special characters, clipboard ==================== */

static int menueZeigen(ZAM_MENUE *menu, int x, int y, int pick)
{
    if (!menu || menu->n < 1 || !menu->eintrag)
        return 0;
    // Each entry row is 16 pixels high; the box is the width in characters (12 by default) times 8
    // plus 10.
    int w = (menu->breite > 0 ? menu->breite : 12) * 8 + 10, h = menu->n * 16 + 4;
    int x2 = x + w, y2 = y + h;
    Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
    ZUSTAND z = sichern();
    Save_Screen_Rectangle(x, y, x2, y2);
    rechteck(GetZAMColor(-1), x, y, x2, y2);
    rahmen(1, x, y, x2, y2);
    for (int i = 0; i < menu->n; i++) {
        const ZAM_MENUE_EINTRAG &e = menu->eintrag[i];
        text0(x + 5, y + 15 + 16 * i, e.text ? e.text : "", e.aktiv ? BLACK_CI : 8);
    }
    zurueck(z);
    pxFlsh();
    int wahl = 0, unter = 0;
    if (pick > 0) {
        // A pick below 100 names an entry. A larger pick names entry pick / 100 - 1 and sub-entry
        // pick % 100, so 302 chooses entry 2 and its sub-entry 2.
        wahl = pick >= 100 ? pick / 100 - 1 : pick;
        unter = pick >= 100 ? pick % 100 : 0;
    } else {
        /* A press on an entry chooses it; any other event closes the menu. */
        ZAM_EREIGNIS e;
        while (ZAMScriptTake(&e, 1)) {
            if (e.art == ZAM_EV_BEWEGEN || e.art == ZAM_EV_LOSLASSEN)
                continue;
            // Only a press inside the box picks a row, (y - top - 2) / 16 + 1. Moves and releases
            // are skipped, and any other event closes with no choice.
            if (e.art == ZAM_EV_DRUECKEN && e.x >= x && e.x <= x2 && e.y > y + 2 && e.y < y2 - 2)
                wahl = (e.y - y - 2) / 16 + 1;
            break;
        }
    }
    Restore_Screen_Rectangle(x, y, x2, y2);
    pxFlsh();
    // Grey entries and rows past the end return 0.
    if (wahl < 1 || wahl > menu->n || !menu->eintrag[wahl - 1].aktiv)
        return 0;
    ZAM_MENUE_EINTRAG &e = menu->eintrag[wahl - 1];
    if (e.unter) {
        // The submenu opens over the menu's right edge at the chosen row, and the parent entry
        // counts only if the submenu chose something.
        int u = menueZeigen(e.unter, x2 - 10, y + 16 * wahl, unter > 0 ? unter : 0);
        return u ? wahl : 0;
    }
    if (e.aktion)
        e.aktion();
    return wahl;
}

int Menue_Manager(ZAM_MENUE *menu)
{
    ZAMPxLog("Menue_Manager");
    /* A pick that the script put next into the queue chooses at once. */
    ZAM_EREIGNIS e;
    int pick = 0;
    // Only a menu pick at the head of the queue is consumed; a pick of 0 or less cancels without
    // showing the menu.
    if (ZAMScriptPeek(&e) && e.art == ZAM_EV_MENUE) {
        ZAMScriptTake(&e, 0);
        pick = RivMenueWahl();
        if (pick <= 0)
            return 0;
    }
    // The menu opens at the mouse, or at the screen centre when the mouse position is negative.
    int x = M_XPOS < 0 ? NPIXEL_X / 2 : M_XPOS, y = M_YPOS < 0 ? NPIXEL_Y / 2 : M_YPOS;
    return menueZeigen(menu, x, y, pick);
}

/* The chooser's characters: host codes of Greek letters and signs. */
static const unsigned char SONDERZEICHEN[] = {
    0xA0, 0xA1, 0xA3, 0xA6, 0xB2, 0xB6, 0xBA, 0xBB, 0xBD, 0xBE, 0xC0, 0xC5, 0xC6, 0xC9, 0xCA,
    0xCC, 0xD0, 0xDA, 0xF8, 0xFD, 0xFC, 0xF1, 0xF2, 0xF3, 0x89, 0x8C, 0xDF, 0xAB, 0xAC, 0xE6};

int Get_UserSelected_SpecialCharacter(void)
{
    // Ten columns of 18-pixel cells, so 30 characters fill three rows.
    const int n = (int)sizeof SONDERZEICHEN, spalten = 10, zelle = 18;
    int x = NPIXEL_X / 2 - spalten * zelle / 2, y = NPIXEL_Y / 2 - 40;
    int x2 = x + spalten * zelle + 4, y2 = y + ((n + spalten - 1) / spalten) * zelle + 4;
    ZUSTAND z = sichern();
    Save_Screen_Rectangle(x, y, x2, y2);
    rechteck(GetZAMColor(-1), x, y, x2, y2);
    rahmen(1, x, y, x2, y2);
    for (int i = 0; i < n; i++) {
        char c[2] = {(char)SONDERZEICHEN[i], 0};
        text0(x + 7 + (i % spalten) * zelle, y + 16 + (i / spalten) * zelle, c, BLACK_CI);
    }
    zurueck(z);
    pxFlsh();
    int wahl = -1;
    ZAM_EREIGNIS e;
    while (ZAMScriptTake(&e, 1)) {
        if (e.art == ZAM_EV_MENUE) {
            int k = RivMenueWahl();
            // A scripted pick is an index into the table; out of range gives -1.
            wahl = k >= 0 && k < n ? SONDERZEICHEN[k] : -1;
            break;
        }
        if (e.art == ZAM_EV_DRUECKEN) {
            // A press outside the cells, or a key, closes with -1.
            int i = (e.y - y - 2) / zelle * spalten + (e.x - x - 2) / zelle;
            if (e.x > x + 2 && e.y > y + 2 && e.x < x2 - 2 && e.y < y2 - 2 && i >= 0 && i < n)
                wahl = SONDERZEICHEN[i];
            break;
        }
        if (e.art == ZAM_EV_TASTE) {
            getkey();
            break;
        }
    }
    Restore_Screen_Rectangle(x, y, x2, y2);
    pxFlsh();
    return wahl;
}

int ZAMGetClipboardText(char *buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    // Copies at most size - 1 bytes, always terminates, and returns the count copied.
    int n = (int)s_clipboard.size() < size - 1 ? (int)s_clipboard.size() : size - 1;
    memcpy(buffer, s_clipboard.data(), (size_t)n);
    buffer[n] = '\0';
    return n;
}

void ZAMSetClipboardText(const char *text)
{
    s_clipboard = text ? text : "";
}

const char *ZAMGetUserString(const char *name)
{
    if (!name || !*name)
        return nullptr;
    char var[128];
    // Looks up the environment variable ZAM_USER_ followed by the name; an empty or null name
    // gives nullptr.
    snprintf(var, sizeof var, "ZAM_USER_%s", name);
    return getenv(var);
}
