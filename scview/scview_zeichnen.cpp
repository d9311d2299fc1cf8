/* scview_zeichnen.cpp -- drawing of a scrollable view area through the
** host's pixel layer.
**
** The host clips every drawing to the area; only lines, rasters, rectangles,
** tree images and symbol lists far outside are skipped before they reach it.
*/
#include "scview.h"
#include "scview_intern.h"

#include <cmath>
#include <cstring>

#include "rivivizave.h"
#include "sctext.h"
#include "varivivoziz.h"

/* ==================== Built-in marks ==================== */

/* The marks are drawn into closed rectangles one pixel larger than the
** marks in each direction: every mask has an empty last row (and column). */

/* Check button, checked and unchecked: 12 x 12, two bytes a row. */
const unsigned char LBUT1_PIXEL[26] = {
    0xFF, 0xF0, 0x80, 0x10, 0x80, 0x50, 0x80, 0xD0, 0x81, 0xD0, 0xA3, 0x90, 0xB7,
    0x10, 0x9E, 0x10, 0x8C, 0x10, 0x84, 0x10, 0x80, 0x10, 0xFF, 0xF0, 0x00, 0x00,
};
// This mask has the same size and row layout as LBUT1_PIXEL, and drawButton picks it when the
// check value is zero or missing.
const unsigned char LBUT0_PIXEL[26] = {
    0xFF, 0xF0, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80,
    0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0xFF, 0xF0, 0x00, 0x00,
};
/* Alternative button, chosen and not chosen: 11 x 11. */
const unsigned char ABUT1_PIXEL[24] = {
    0x1F, 0x00, 0x60, 0xC0, 0x40, 0x40, 0x8E, 0x20, 0x9F, 0x20, 0x9F, 0x20,
    0x9F, 0x20, 0x8E, 0x20, 0x40, 0x40, 0x60, 0xC0, 0x1F, 0x00, 0x00, 0x00,
};
// drawButton picks this mask for an alternative whose value does not equal the element's aux.
const unsigned char ABUT0_PIXEL[24] = {
    0x1F, 0x00, 0x60, 0xC0, 0x40, 0x40, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20,
    0x80, 0x20, 0x80, 0x20, 0x40, 0x40, 0x60, 0xC0, 0x1F, 0x00, 0x00, 0x00,
};
/* Drop-down arrow of string and symbol lists: 12 x 12. */
static const unsigned char PFEIL_PIXEL[26] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xF0, 0x7F, 0xE0, 0x3F,
    0xC0, 0x1F, 0x80, 0x0F, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

/* ==================== Colours ==================== */

static int s_grey = -1, s_black = -1, s_white = -1;

// Setting the three caches back to -1 makes the next lookUp ask the host again for the nearest
// palette indices.
void SCVIEW_Draw_Reset_State(void)
{
    s_grey = s_black = s_white = -1;
}

static void lookUp(void)
{
    // s_grey stands for all three colours, because lookUp and the reset always set them together.
    if (s_grey >= 0)
        return;
    s_grey = Nearest_Color_Index(190, 190, 190);
    s_black = Nearest_Color_Index(0, 0, 0);
    s_white = Nearest_Color_Index(255, 255, 255);
}

int SCVIEW_Grey(void)
{
    lookUp();
    return s_grey;
}

/* ==================== Pieces ==================== */

static void text(int x, int y, const char *t, int bold)
{
    // With bold set, the same text is drawn again one pixel to the right, which thickens each
    // stroke; most callers pass e->x2 as the flag, so any nonzero value counts.
    int n = (int)strlen(t);
    pxText(x, y, t, n);
    if (bold)
        pxText(x + 1, y, t, n);
}

static void dottedLine(int x1, int y1, int x2, int y2)
{
    // The alternating bit pattern gives the dots, and pxSLn(0) is called after every single line.
    pxSULn((int)0xaaaaaaaa);
    pxLine(x1, y1, x2, y2);
    pxSLn(0);
}

static void dottedFrame(int x1, int y1, int x2, int y2)
{
    dottedLine(x1, y1, x2, y1);
    dottedLine(x1, y2, x2, y2);
    dottedLine(x1, y1, x1, y2);
    dottedLine(x2, y1, x2, y2);
}

// The line's ends may come in either order, so they are sorted first; for example, a line from
// (50,10) to (5,30) becomes x 5..50 and y 10..30, and it overlaps an area with x 0..40 because 50
// >= 0 and 5 <= 40.
static int overlaps(int ax1, int ay1, int ax2, int ay2, int x1, int y1, int x2, int y2)
{
    if (ax1 > ax2) {
        int t = ax1;
        ax1 = ax2;
        ax2 = t;
    }
    if (ay1 > ay2) {
        int t = ay1;
        ay1 = ay2;
        ay2 = t;
    }
    return ax2 >= x1 && ax1 <= x2 && ay2 >= y1 && ay1 <= y2;
}

/* Shadow of a text: per channel the background's share a and the colour's
** share b. */
static int shadowColour(int bg, int colour, double a, double b)
{
    // Each channel mixes the two colours; with a = 0.65 and b = 0.35, a background red of 200 and
    // a text red of 0 give lround(130) = 130.
    int br, bgr, bb, cr, cg, cb;
    pxQCR(bg, &br, &bgr, &bb);
    pxQCR(colour, &cr, &cg, &cb);
    return Nearest_RGB_Color((int)lround(br * a + cr * b), (int)lround(bgr * a + cg * b),
                             (int)lround(bb * a + cb * b));
}

void SCVIEW_DrawActionButton(const SCVIEW_ELEMENT *e, int sx1, int sy1, int frame)
{
    // The image is a strip of frames, each w pixels wide, starting at row e->aux; with w = 20,
    // frame 2 takes source columns 40..59, and the colour in aux2 is passed as the transparent
    // colour.
    int w = e->x2 - e->x1, h = e->y2 - e->y1;
    int r = 0, g = 0, b = 0;
    pxQCR(e->aux2, &r, &g, &b);
    pxDrawPartialTransparentDIB(e->text, frame * w, e->aux, frame * w + w - 1, e->aux + h - 1, sx1, sy1,
                                sx1 + w - 1, sy1 + h - 1, 201, -1, r, g, b);
}

/* A check or alternative button. */
static void drawButton(const SCVIEW_ELEMENT *e, int sx, int sy)
{
    lookUp();
    Pop_RFont(e->font);
    int active = SCVIEW_Activ(e) != 0;
    pxFgc(active ? e->colour : s_grey);
    if (e->text)
        text(sx, sy, e->text, e->x2);
    // A check button is on when its value is nonzero, and an alternative is on when the shared
    // value equals its own aux; so with alternatives whose aux is 0, 1 and 2 and a value of 1,
    // only the second one is shown as chosen.
    int on = e->type == SCVIEW_LBUT ? (e->value && *e->value != 0) : (e->value && *e->value == e->aux);
    // image1 is used when the button is on and image2 when it is off; without an image, the
    // built-in mask is drawn to the left of the text at sx-20.
    const TREEVIEW_IMAGE *image = on ? e->image1 : e->image2;
    if (image)
        Draw_TreeViewImage(image, sx - 13, sy - 3, e->colour);
    else if (e->type == SCVIEW_LBUT)
        pxMask(sx - 20, sy - 10, sx - 8, sy + 2, on ? LBUT1_PIXEL : LBUT0_PIXEL, 2);
    else
        pxMask(sx - 20, sy - 10, sx - 9, sy + 1, on ? ABUT1_PIXEL : ABUT0_PIXEL, 2);
    Push_RFont();
}

/* Float field and edit text: the value (or the substitute of an inactive
** field) in a box sized to the value. */
static void drawField(const SCVIEW_ELEMENT *e, int sx, int sy)
{
    lookUp();
    char t[SCVIEW_TEXTMAX + 1];
    if (e->type == SCVIEW_FLOAT)
        SCVIEW_FloatText(e, t);
    else
        SCVIEW_CopyText(t, e->text, e->y2);
    Pop_RFont(e->font);
    // The box width follows the text; for example, a text 31 pixels long gives w = 32, a white box
    // from sx-6 to sx+38, and a frame from sx-7 to sx+39 just outside the box.
    int w = SCVIEW_Even(Get_TextLength(t));
    int active = SCVIEW_Activ(e) != 0;
    if (active) {
        pxFgc(s_white);
        pxRect(sx - 6, sy - 13, sx + w + 6, sy + 5);
    } else if (e->text2) {
        Set_RFont(4096);
        SCVIEW_CopyText(t, e->text2, SCVIEW_TEXTMAX);
    }
    pxFgc(e->colour);
    text(sx, sy, t, e->x2);
    Push_RFont();
    pxFgc(active ? s_black : s_grey);
    dottedFrame(sx - 7, sy - 13, sx + w + 7, sy + 5);
}

static void drawStringList(const SCVIEW_ELEMENT *e, int sx, int sy, int x2)
{
    lookUp();
    char t[SCVIEW_TEXTMAX + 1];
    t[0] = '\0';
    int colour = s_black;
    // The item is shown only when value lies in 0..aux2-1; otherwise the field stays empty and
    // black.
    if (e->items && e->value && *e->value >= 0 && *e->value < e->aux2) {
        SCVIEW_CopyText(t, e->items[*e->value].text, SCVIEW_TEXTMAX);
        colour = e->items[*e->value].colour;
    }
    int w = SCVIEW_Even(e->aux);
    int active = SCVIEW_Activ(e) != 0;
    Pop_RFont(e->font);
    if (active) {
        pxFgc(s_white);
        pxRect(sx - 6, sy - 13, sx + w + 24, sy + 5);
    }
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // The right edge of the clip is narrowed to sx+w+6 so that a long item stops short of the
    // arrow at sx+w+10; the full viewport is restored right after the text.
    if (sx + w + 6 < x2)
        pxView(vx1, vy1, sx + w + 6 < vx2 ? sx + w + 6 : vx2, vy2);
    pxFgc(colour);
    text(sx, sy, t, e->x2);
    pxView(vx1, vy1, vx2, vy2);
    Push_RFont();
    pxFgc(active ? s_black : s_grey);
    dottedFrame(sx - 7, sy - 13, sx + w + 25, sy + 5);
    pxMask(sx + w + 10, sy - 10, sx + w + 22, sy + 2, PFEIL_PIXEL, 2);
}

static void drawSymbolList(const SCVIEW_ELEMENT *e, int sx, int sy)
{
    lookUp();
    // x2 and y2 give the cell size in the symbol strip; for example, with 16 x 16 cells, bw = 36
    // and bh = Even(21) = 22.
    int sw = e->x2, sh = e->y2;
    int bw = SCVIEW_Even(sw + 20), bh = SCVIEW_Even(sh + 5);
    int active = SCVIEW_Activ(e) != 0;
    if (active) {
        pxFgc(s_white);
        pxRect(sx, sy, sx + bw, sy + bh);
    }
    pxFgc(active ? s_black : s_grey);
    dottedFrame(sx, sy, sx + bw, sy + bh);
    pxMask(sx + bw - 15, sy + 3, sx + bw - 3, sy + 15, PFEIL_PIXEL, 2);
    // The value picks the row, so value 2 reads source rows 32..48; column 0 is drawn when active
    // and column sw when inactive.
    int idx = e->value ? *e->value : 0;
    int srcx = active ? 0 : sw;
    pxDrawPartialTransparentDIB(e->text, srcx, idx * sh, srcx + sw, idx * sh + sh, sx + 3, sy + 3,
                                sx + sw + 2, sy + sh + 2, 201, -1, 255, 255, 255);
}

static void drawText(const SCVIEW_AREA *a, const SCVIEW_ELEMENT *e, int sx, int sy)
{
    Pop_RFont(e->font);
    // x2 picks the style: 2 and 3 draw a shadow one pixel to the right that mixes background and
    // colour 65/35 or 90/10, 1 draws bold, and any other value draws plain text.
    if (e->x2 == 2 || e->x2 == 3) {
        double sa = e->x2 == 2 ? 0.65 : 0.9, sb = e->x2 == 2 ? 0.35 : 0.1;
        pxFgc(shadowColour(a->bgcolor, e->colour, sa, sb));
        text(sx + 1, sy, e->text, 0);
        pxFgc(e->colour);
        text(sx, sy, e->text, 0);
    } else {
        pxFgc(e->colour);
        text(sx, sy, e->text, e->x2 == 1);
    }
    Push_RFont();
}

static void drawRotated(const SCVIEW_ELEMENT *e, int sx, int sy)
{
    Pop_RFont(e->font);
    pxFgc(e->colour);
    int n = (int)strlen(e->text);
    pxBTxt(sx, sy, sx, sy, e->text, n, e->y2);
    if (e->x2) {
        // When x2 is nonzero, a second pass offset by one pixel thickens the text; y2 = 512 gives
        // dx -1, 0 gives dx 1, 1024 gives dy 1, and 256 gives dy -1.
        int dx = e->y2 == 512 ? -1 : (e->y2 == 0 ? 1 : 0);
        int dy = e->y2 == 1024 ? 1 : (e->y2 == 256 ? -1 : 0);
        pxBTxt(sx + dx, sy + dy, sx + dx, sy + dy, e->text, n, e->y2);
    }
    Push_RFont();
}

/* ==================== Areas ==================== */

void SCVIEW_DrawArea(SCVIEW_AREA *a, int ox, int oy, int x1, int y1, int x2, int y2)
{
    // The colours are looked up first because the text-box case below uses s_black and s_grey
    // directly.
    lookUp();
    // The foreground colour, viewport and buffer mode are saved here and restored at the end, so
    // the caller's drawing state comes back unchanged.
    int fgc = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // The frame lies two pixels outside the area, so it is drawn before the viewport is clipped to
    // the area.
    if (a->frameflag)
        Draw_Funny_Area_to_PS(4, x1 - 2, y1 - 2, x2 + 2, y2 + 2, 0);
    pxView(x1, y1, x2, y2);
    int mode = pxBuff(-1);
    pxFgc(a->bgcolor);
    pxRect(x1, y1, x2, y2);

    // Elements are drawn in list order, so later ones cover earlier ones.
    for (SCVIEW_ELEMENT *e = a->head; e; e = e->next) {
        // Element coordinates are relative to the area's content; for example, x1 = 100, e->x1 =
        // 250 and an origin of 200 give sx = 150.
        int sx = x1 + e->x1 - ox, sy = y1 + e->y1 - oy;
        int sx2 = x1 + e->x2 - ox, sy2 = y1 + e->y2 - oy;
        switch (e->type) {
        case SCVIEW_TEXT:
            // Text drawn at sy reaches above that point, so a y of up to 12 pixels below the
            // bottom still shows the upper part of the text.
            if (y1 <= sy && sy <= y2 + 12 && sx <= x2)
                drawText(a, e, sx, sy);
            break;
        case SCVIEW_LINE:
            if (overlaps(sx, sy, sx2, sy2, x1, y1, x2, y2)) {
                pxFgc(e->colour);
                pxLine(sx, sy, sx2, sy2);
            }
            break;
        case SCVIEW_PICTURE: {
            int r = 0, g = 0, b = 0;
            pxQCR(e->colour, &r, &g, &b);
            // With aux set, the picture ignores the origin and stays fixed while the area scrolls.
            if (e->aux)
                pxDrawTransparentDIB(e->text, x1 + e->x1, y1 + e->y1, x1 + e->x2, y1 + e->y2, 201, -1, r, g, b);
            else
                pxDrawTransparentDIB(e->text, sx, sy, sx2, sy2, 201, -1, r, g, b);
            break;
        }
        case SCVIEW_DRAWFUNC:
            // A draw callback gets the screen rectangle and its user pointer, with no overlap
            // test.
            if (e->draw)
                e->draw(sx, sy, sx2, sy2, e->user);
            break;
        case SCVIEW_RASTER:
            if (e->raster && overlaps(sx, sy, sx2, sy2, x1, y1, x2, y2)) {
                pxFgc(e->colour);
                pxMask(sx, sy, sx2, sy2, e->raster->bits, e->raster->bytes);
            }
            break;
        case SCVIEW_ROTTEXT:
            drawRotated(e, sx, sy);
            break;
        case SCVIEW_LBUT:
        case SCVIEW_ABUT:
            drawButton(e, sx, sy);
            break;
        case SCVIEW_SELTEXT: {
            Pop_RFont(e->font);
            if (e->target && *e->target == e->selvalue) {
                pxFgc(e->aux2);
                pxRect(sx - 2, sy - 10, sx + Get_TextLength(e->text) + 4, sy + 2);
            }
            pxFgc(e->colour);
            text(sx, sy, e->text, e->x2);
            Push_RFont();
            break;
        }
        case SCVIEW_FLOAT:
        case SCVIEW_EDITTEXT:
            drawField(e, sx, sy);
            break;
        case SCVIEW_RECTANGLE:
            if (overlaps(sx, sy, sx2, sy2, x1, y1, x2, y2)) {
                pxFgc(e->colour);
                pxRect(sx, sy, sx2, sy2);
            }
            break;
        case SCVIEW_TREEIMAGE:
            // The tree image is drawn at the centre of the element's rectangle.
            if (e->image2 && overlaps(sx, sy, sx2, sy2, x1, y1, x2, y2))
                Draw_TreeViewImage(e->image2, x1 + (e->x1 + e->x2) / 2 - ox, y1 + (e->y1 + e->y2) / 2 - oy,
                                   e->colour);
            break;
        case SCVIEW_STRINGLIST:
            drawStringList(e, sx, sy, x2);
            break;
        case SCVIEW_SYMBOLLIST: {
            // This uses the same box size as drawSymbolList, so the skip test matches what would
            // be drawn.
            int bw = SCVIEW_Even(e->x2 + 20), bh = SCVIEW_Even(e->y2 + 5);
            if (overlaps(sx, sy, sx + bw, sy + bh, x1, y1, x2, y2))
                drawSymbolList(e, sx, sy);
            break;
        }
        case SCVIEW_ACTIONBUTTON:
            SCVIEW_DrawActionButton(e, sx, sy, SCVIEW_Activ(e) ? 1 : 0);
            break;
        case SCVIEW_TEXTBOX_EL:
            // With aux set, a text box gets a dotted frame, black when active and grey otherwise.
            if (e->aux) {
                pxFgc(SCVIEW_Activ(e) ? s_black : s_grey);
                dottedFrame(sx, sy, sx2, sy2);
            }
            SCVIEW_TextBox_Draw(e, sx, sy, sx2, sy2);
            break;
        default:   /* selectable areas and control points show nothing */
            break;
        }
    }

    pxBuff(mode);
    pxFgc(fgc);
    pxView(vx1, vy1, vx2, vy2);
}

// This is the host's draw callback; slot carries the area's own SCVIEW_AREA.
void Draw_Scrollable_View_Area(int, int ox, int oy, int x1, int y1, int x2, int y2, void *slot)
{
    SCVIEW_AREA *a = static_cast<SCVIEW_AREA *>(slot);
    // Only areas whose activ is exactly 1 are drawn; any other value leaves the host rectangle
    // untouched.
    if (a && a->activ == 1)
        SCVIEW_DrawArea(a, ox, oy, x1, y1, x2, y2);
}

void SCVIEW_Redraw(int area)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    // A free, only-prepared or inactive area is skipped, just as the callback skips it.
    if (!SCVIEW_Shown(a) || a->activ != 1)
        return;
    // The slot's stored origin is passed to the host query, which gives the current scroll origin
    // before drawing.
    int ox = a->ox, oy = a->oy, x1, y1, x2, y2;
    Inquire_Scrollable_Area_PS(a->handle, &ox, &oy);
    SCVIEW_ScreenRect(a, &x1, &y1, &x2, &y2);
    SCVIEW_DrawArea(a, ox, oy, x1, y1, x2, y2);
    pxFlsh();
}
