/* scview_ereignis.cpp -- mouse and keys in a scrollable view area: the hover
** phase with cursor shapes and tool-tips, the click phase with buttons,
** selections, the host's short editors and the pop-up lists, and the sheet
** short keys Esc, Enter and F1.
**
** Every loop here polls the host's input and ends when the host reports no
** more events (nobody there), so a dialog never hangs on an empty queue.
*/
#include "scview.h"
#include "scview_intern.h"

#include <cstring>

#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "sctext.h"

// Row height of the string pop-up, also used as the text baseline inside each row. Five items give
// a box 13 * 5 + 6 = 71 pixels high.
#define POPUP_ROW 13      /* row height of the string pop-up */

/* ==================== Process-wide state ==================== */

/* Tool-tip on the screen. */
typedef struct SCVIEW_TIP {
    // Bounds of the screen rectangle saved under the tip; removeTip restores exactly this
    // rectangle.
    int x1, y1, x2, y2;
    // Non-zero while a tip is on the screen. showTip refuses to draw a second tip while it is set,
    // so at most one saved rectangle is pending.
    int shown;
} SCVIEW_TIP;

static SCVIEW_TIP s_tip;
// Set once lookUpColours has asked the host for the palette indexes; cleared by
// SCVIEW_Event_Reset_State so the next use asks again.
static int s_coloursReady = 0;
static int s_tipWhite, s_tipBlack;
static int s_pale, s_white, s_darkBlue, s_track, s_black, s_red;

// Forgets any shown tip without restoring its screen rectangle, and makes the next lookUpColours
// query the colours afresh.
void SCVIEW_Event_Reset_State(void)
{
    memset(&s_tip, 0, sizeof s_tip);
    s_coloursReady = 0;
}

static void lookUpColours(void)
{
    if (s_coloursReady)
        return;
    // The flag is set first; the lookups below fill the statics that the tip and pop-up drawing
    // use.
    s_coloursReady = 1;
    s_tipWhite = Nearest_Color_Index(255, 255, 255);
    s_tipBlack = Nearest_Color_Index(0, 0, 0);
    s_pale = Nearest_Color_Index(235, 255, 255);
    s_white = Nearest_Color_Index(255, 255, 255);
    s_darkBlue = Nearest_Color_Index(0, 80, 150);
    s_track = Nearest_Color_Index(201, 237, 237);
    s_black = Nearest_Color_Index(0, 0, 0);
    s_red = Nearest_RGB_Color(255, 0, 0);
}

/* ==================== Helpers ==================== */

/* The host's origin of the area (the slot's for an area not shown). */
static void origin(const SCVIEW_AREA *a, int *ox, int *oy)
{
    *ox = a->ox;
    *oy = a->oy;
    // For a shown area, the host's current scroll position replaces the slot's stored origin. An
    // area not shown keeps a->ox and a->oy.
    if (SCVIEW_Shown(a))
        Inquire_Scrollable_Area_PS(a->handle, ox, oy);
}

/* Waits for an event of the mask; 0 when none will come any more (a wait
** with a time limit otherwise runs out again and again). */
static int nextEvent(int mask, ZAMMESSAGE *rec)
{
    // Returns the event bits as they come. It returns 0 only when the wait timed out and
    // ZAMScriptDry reports no more input; every caller treats 0 as "stop".
    int bits = GetZAMMessage(mask, rec);
    if (bits == ZAM_MSG_ZEIT && ZAMScriptDry())
        return 0;
    return bits;
}

static void waitRelease(void)
{
    // Loops until Get_Mouse_Event has cleared M_LEFT, so the release of a click is consumed here
    // and cannot reach the next phase.
    while (M_LEFT)
        Get_Mouse_Event();
}

static int inside(int x, int y, int x1, int y1, int x2, int y2)
{
    // Both edges count: x == x1 and x == x2 are inside.
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

static int anyShortKey(void)
{
    return USE_BREAK_SHORTKEY || USE_OK_SHORTKEY || USE_HELP_SHORTKEY || USE_JUMP_SHORTKEY;
}

static int fieldElement(const SCVIEW_ELEMENT *e)
{
    // The element types that editChain steps through when an editor asks to go on to the next
    // field.
    return e->type == SCVIEW_FLOAT || e->type == SCVIEW_EDITTEXT || e->type == SCVIEW_STRINGLIST ||
           e->type == SCVIEW_SYMBOLLIST;
}

/* Pixel width of a field for hits and scrolling: formatted value, visible
** characters, list width. */
static int fieldWidth(const SCVIEW_ELEMENT *e)
{
    // Float: pixel width of the formatted value. Edit text: y2 holds the visible character count,
    // so y2 = 10 with an "X" 7 pixels wide gives 10 * 8 = 80. String list: aux + 18. Others: x2 +
    // 20.
    char t[SCVIEW_TEXTMAX + 1];
    switch (e->type) {
    case SCVIEW_FLOAT:
        return Get_TextLength_Using_Font(SCVIEW_FloatText(e, t), e->font);
    case SCVIEW_EDITTEXT:
        return e->y2 * (Get_TextLength_Using_Font("X", e->font) + 1);
    case SCVIEW_STRINGLIST:
        return e->aux + 18;
    default:
        return e->x2 + 20;
    }
}

/* ==================== Tool-tips ==================== */

static void showTip(const char *text)
{
    // Null or empty text draws nothing. A tip already up blocks a new one, so its saved rectangle
    // is never overwritten.
    if (!text || !*text || s_tip.shown)
        return;
    lookUpColours();
    // The font change here is undone by Push_RFont before returning; measuring and drawing both
    // use this font.
    Pop_RFont(4096);
    int lines = 0, widest = 0;
    // The first pass splits at '\n' to count lines and find the widest one. "Copy\nPaste" gives 2
    // lines, a box widest + 10 wide and 2 * RFONT_HEIGHT + 5 high.
    for (const char *p = text; *p;) {
        const char *q = strchr(p, '\n');
        int n = q ? (int)(q - p) : (int)strlen(p);
        int w = Get_TextLength_N(p, n);
        if (w > widest)
            widest = w;
        lines++;
        p = q ? q + 1 : p + n;
    }
    int w = widest + 10, h = lines * RFONT_HEIGHT + 5;
    // The tip sits 20 pixels below the mouse and is pushed left or up when it would come within 8
    // pixels of the screen edge. With NPIXEL_X = 640, w = 100 and M_XPOS = 600, left becomes 640 -
    // 9 - 100 = 531.
    int left = M_XPOS, top = M_YPOS + 20;
    if (left + w >= NPIXEL_X - 8)
        left = NPIXEL_X - 9 - w;
    if (top + h >= NPIXEL_Y - 8)
        top = NPIXEL_Y - 9 - h;
    // The viewport is saved and widened to the whole screen so the tip may extend beyond the
    // current clip; it is restored after drawing.
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int fgc = pxQFgc();
    // The screen under the box is saved before any drawing so removeTip can put it back.
    Save_Screen_Rectangle(left, top, left + w, top + h);
    pxFgc(s_tipWhite);
    pxRect(left, top, left + w, top + h);
    pxFgc(s_tipBlack);
    pxLine(left, top, left + w, top);
    pxLine(left, top + h, left + w, top + h);
    pxLine(left, top, left, top + h);
    pxLine(left + w, top, left + w, top + h);
    int k = 1;
    // The second pass draws line k with its baseline at top + k * RFONT_HEIGHT, starting with k =
    // 1.
    for (const char *p = text; *p; k++) {
        const char *q = strchr(p, '\n');
        int n = q ? (int)(q - p) : (int)strlen(p);
        pxText(left + 5, top + k * RFONT_HEIGHT, p, n);
        p = q ? q + 1 : p + n;
    }
    pxFgc(fgc);
    pxView(vx1, vy1, vx2, vy2);
    Push_RFont();
    pxFlsh();
    s_tip.x1 = left;
    s_tip.y1 = top;
    s_tip.x2 = left + w;
    s_tip.y2 = top + h;
    s_tip.shown = 1;
}

static void removeTip(void)
{
    if (!s_tip.shown)
        return;
    Restore_Screen_Rectangle(s_tip.x1, s_tip.y1, s_tip.x2, s_tip.y2);
    s_tip.shown = 0;
    pxFlsh();
}

/* ==================== Hover phase ==================== */

/* An action button in one of its frames, clipped to the area. */
static void buttonFrame(const SCVIEW_AREA *a, const SCVIEW_ELEMENT *e, int ox, int oy, int frame)
{
    // The button is clipped to the area and drawn at area left + x1 - scroll origin. Callers pass
    // 2 while hovered, 3 while pressed and 1 to go back.
    int ax1, ay1, ax2, ay2, vx1, vy1, vx2, vy2;
    SCVIEW_ScreenRect(a, &ax1, &ay1, &ax2, &ay2);
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(ax1, ay1, ax2, ay2);
    SCVIEW_DrawActionButton(e, ax1 + e->x1 - ox, ay1 + e->y1 - oy, frame);
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
}

typedef struct HOVER {
    // Screen rectangle the mouse must stay in for the hover phase: the whole area, or the cursor
    // rectangle when cursorflag is set.
    int bx1, by1, bx2, by2;   /* bounds on the screen */
} HOVER;

static int pendingShortKey(void)
{
    // hitkey only peeks at the key, so the key stays queued for shortKeys to act on and consume.
    int k = hitkey();
    return (k == ZAM_KEY_ESC && USE_BREAK_SHORTKEY) || (k == ZAM_KEY_ENTER && USE_OK_SHORTKEY) ||
           (k == ZAM_KEY_F1 && USE_HELP_SHORTKEY);
}

/* 1 when the hover phase must end now. */
static int hoverEnds(const SCVIEW_AREA *a, const HOVER *h)
{
    // Hover ends on a left press, on leaving the bounds, on a wheel move, when getkeymask is 1, on
    // any key with keyescape, on the right button with rightescape, or on a pending enabled short
    // key. Check_Buttons then sees the same state.
    return M_LEFT || !inside(M_XPOS, M_YPOS, h->bx1, h->by1, h->bx2, h->by2) || M_SCROLL != 0 ||
           getkeymask() == 1 || (a->keyescape && hitkey() >= 0) || (a->rightescape && M_RIGHT) ||
           pendingShortKey();
}

/* The element whose hover look applies under the mouse, or null. */
static SCVIEW_ELEMENT *hoverElement(const SCVIEW_AREA *a, int ox, int oy)
{
    int ax1, ay1, ax2, ay2;
    SCVIEW_ScreenRect(a, &ax1, &ay1, &ax2, &ay2);
    // The first match in list order wins. Only active action buttons count, and selection areas
    // that carry a cursor shape (aux) or tip text.
    for (SCVIEW_ELEMENT *e = a->head; e; e = e->next) {
        int isButton = e->type == SCVIEW_ACTIONBUTTON && SCVIEW_Activ(e);
        int isArea = e->type == SCVIEW_SELAREA && (e->aux || e->text);
        if (!isButton && !isArea)
            continue;
        if (inside(M_XPOS, M_YPOS, ax1 + e->x1 - ox, ay1 + e->y1 - oy, ax1 + e->x2 - ox, ay1 + e->y2 - oy))
            return e;
    }
    return nullptr;
}

void Check_MouseCursors_in_Scrollable_View_Area(int area)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    // An unknown slot does nothing.
    if (!a)
        return;
    int ox, oy, ax1, ay1, ax2, ay2;
    origin(a, &ox, &oy);
    SCVIEW_ScreenRect(a, &ax1, &ay1, &ax2, &ay2);
    HOVER h = {ax1, ay1, ax2, ay2};
    // With cursorflag, the hover bounds shrink to cx1..cx2 and cy1..cy2, shifted from area
    // coordinates to screen coordinates the same way as the elements.
    if (a->cursorflag) {
        h.bx1 = a->cx1 - ox + ax1;
        h.by1 = a->cy1 - oy + ay1;
        h.bx2 = a->cx2 - ox + ax1;
        h.by2 = a->cy2 - oy + ay1;
    }
    // Extra mask bits are added only for the options that need them: keyescape or any short key,
    // rightescape, and escapeflag. With escapeflag the wait is limited to 100, so the loop keeps
    // re-checking *escapeflag.
    int mask = 0x84022;
    if (a->keyescape || anyShortKey())
        mask |= 0x10000;
    if (a->rightescape)
        mask |= 0x8;
    if (a->escapeflag)
        mask |= 0x40000000;
    ZAMMESSAGE rec;
    InitZAMMessage(&rec);
    if (a->escapeflag)
        rec.warte = 100;

    // Without escapeflag, the loop runs until an ending event or until no input remains.
    while (!a->escapeflag || *a->escapeflag == 0) {
        if (!nextEvent(mask, &rec))
            return;   /* nobody there */
        if (hoverEnds(a, &h))
            return;
        // Outside any element nothing changes; the loop just waits for the next event.
        SCVIEW_ELEMENT *e = hoverElement(a, ox, oy);
        if (!e)
            continue;
        // Action buttons keep their cursor shape in colour, selection areas in aux. A shape of 0
        // leaves the cursor alone.
        int shape = e->type == SCVIEW_ACTIONBUTTON ? e->colour : e->aux;
        if (e->type == SCVIEW_ACTIONBUTTON)
            buttonFrame(a, e, ox, oy, 2);
        if (shape)
            setMouseCursor(shape);
        // The tip text is text2 for an action button and text for a selection area.
        showTip(e->type == SCVIEW_ACTIONBUTTON ? e->text2 : e->text);
        int ended = 0;
        // Stays while the mouse is over the same element. Moving onto another element, or onto
        // none, leaves with ended = 0, and the outer loop picks up the new one.
        for (;;) {
            if (a->escapeflag && *a->escapeflag) {
                ended = 1;
                break;
            }
            if (!nextEvent(mask, &rec)) {
                ended = 1;
                break;
            }
            if (hoverEnds(a, &h)) {
                ended = 1;
                break;
            }
            if (hoverElement(a, ox, oy) != e)
                break;
        }
        // The tip, the button frame and the cursor are all restored before either continuing or
        // returning, so no hover look outlives the phase.
        removeTip();
        if (e->type == SCVIEW_ACTIONBUTTON)
            buttonFrame(a, e, ox, oy, 1);
        if (shape)
            setMouseCursor(0);
        if (ended)
            return;
    }
}

/* ==================== Pop-up lists ==================== */

/* One open pop-up list: its box, rows and scroll state. */
typedef struct POPUP {
    // The element whose value receives the chosen index; for a symbol list its text is the image
    // the rows are cut from.
    const SCVIEW_ELEMENT *e;
    int n;             /* items */
    int rows;          /* visible rows */
    int rowh;          /* row height */
    int left, top, right, bottom;
    // Kept within 0 .. n - rows by clampInt wherever it changes.
    int first;         /* first visible item */
    int hl;            /* highlighted item, -1 none */
    int mark[4];       /* red mark */
    // Zero when there is no scroll bar; popupBar only drags the thumb while it is positive.
    double q;          /* thumb pixels per item */
    int thumbLen;
    int symbols;       /* 1: symbol list */
} POPUP;

/* Red mark 10 x 10 with an empty row below (drawn into 11 x 11). */
static const unsigned char MARK_PIXEL[22] = {
    0xC0, 0xC0, 0xE1, 0xC0, 0x73, 0x80, 0x3F, 0x00, 0x1E, 0x00, 0x1E,
    0x00, 0x3F, 0x00, 0x73, 0x80, 0xE1, 0xC0, 0xC0, 0xC0, 0x00, 0x00,
};
// Mask for the box at the top of the scroll bar, drawn with pxMask in the foreground colour.
static const unsigned char UP_PIXEL[24] = {
    0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x0F, 0x00, 0x1F, 0x80, 0x3F, 0xC0,
    0x7F, 0xE0, 0xFF, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};
static const unsigned char DOWN_PIXEL[24] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xF0, 0x7F, 0xE0,
    0x3F, 0xC0, 0x1F, 0x80, 0x0F, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00,
};

static int clampInt(int v, int lo, int hi)
{
    // The lower bound is tested first, so a hi below lo still yields lo for any v below lo.
    return v < lo ? lo : (v > hi ? hi : v);
}

static int hasBar(const POPUP *p)
{
    // The bar exists only when not every item fits in the visible rows.
    return p->rows < p->n;
}

static int thumbPos(const POPUP *p)
{
    // Rounds q * first to the nearest pixel. q = 2.5 and first = 3 give 7.5 + 0.5, which becomes
    // 8.
    return (int)(p->q * p->first + 0.5);
}

/* Keeps the highlighted item among the visible rows. */
static void follow(POPUP *p)
{
    // Scrolls by the least amount that keeps the highlight visible. With rows = 5, first = 0 and
    // hl = 7, first becomes 3.
    if (p->hl < 0)
        return;
    if (p->hl < p->first)
        p->first = p->hl;
    if (p->hl >= p->first + p->rows)
        p->first = p->hl - p->rows + 1;
    p->first = clampInt(p->first, 0, p->n - p->rows);
}

static void popupDraw(POPUP *p)
{
    // Pale fill, then a patterned black border; pxSLn(0) resets the line style before the rows are
    // drawn.
    pxFgc(s_pale);
    pxRect(p->left, p->top, p->right, p->bottom);
    pxFgc(s_black);
    pxSULn((int)0xaaaaaaaa);
    pxLine(p->left, p->top, p->right, p->top);
    pxLine(p->left, p->bottom, p->right, p->bottom);
    pxLine(p->left, p->top, p->left, p->bottom);
    pxLine(p->right, p->top, p->right, p->bottom);
    pxSLn(0);
    // Row text stops 16 pixels short of the right edge when the bar takes that strip.
    int textRight = hasBar(p) ? p->right - 16 : p->right - 2;
    for (int i = 0; i < p->rows && p->first + i < p->n; i++) {
        int item = p->first + i;
        int rt = p->top + p->rowh * i;
        // Each symbol is a strip of the image at y = item * y2, y2 high and x2 wide. The
        // highlighted one gets a white box with a double dark-blue frame.
        if (p->symbols) {
            const SCVIEW_ELEMENT *e = p->e;
            if (item == p->hl) {
                pxFgc(s_white);
                pxRect(p->left + 1, rt + 1, p->left + e->x2 + 5, rt + p->rowh + 3);
                pxFgc(s_darkBlue);
                pxLine(p->left + 1, rt + 1, p->left + e->x2 + 5, rt + 1);
                pxLine(p->left + 1, rt + p->rowh + 3, p->left + e->x2 + 5, rt + p->rowh + 3);
                pxLine(p->left + 1, rt + 1, p->left + 1, rt + p->rowh + 3);
                pxLine(p->left + e->x2 + 5, rt + 1, p->left + e->x2 + 5, rt + p->rowh + 3);
                pxLine(p->left + 2, rt + 2, p->left + e->x2 + 4, rt + 2);
                pxLine(p->left + 2, rt + p->rowh + 2, p->left + e->x2 + 4, rt + p->rowh + 2);
                pxLine(p->left + 2, rt + 2, p->left + 2, rt + p->rowh + 2);
                pxLine(p->left + e->x2 + 4, rt + 2, p->left + e->x2 + 4, rt + p->rowh + 2);
            }
            pxDrawPartialTransparentDIB(e->text, 0, item * e->y2, e->x2, item * e->y2 + e->y2, p->left + 3,
                                        rt + 3, p->left + e->x2 + 2, rt + e->y2 + 2, 201, -1, 255, 255, 255);
            continue;
        }
        // Items are copied into a bounded buffer. The highlighted row gets a dark-blue bar, with
        // its bottom kept inside the box, and pale text.
        const SCVIEW_STRINGITEM *it = &p->e->items[item];
        char t[SCVIEW_TEXTMAX + 1];
        SCVIEW_CopyText(t, it->text, SCVIEW_TEXTMAX);
        int colour = it->colour;
        if (item == p->hl) {
            pxFgc(s_darkBlue);
            pxRect(p->left + 2, rt + 2, textRight, rt + 16 > p->bottom - 1 ? p->bottom - 1 : rt + 16);
            colour = s_pale;
        }
        int vx1, vy1, vx2, vy2;
        pxQVwp(&vx1, &vy1, &vx2, &vy2);
        // Each row's text is clipped to the box interior, up to textRight.
        pxView(p->left + 1, p->top + 1, textRight, p->bottom - 1);
        pxFgc(colour);
        pxText(p->left + 7, rt + POPUP_ROW, t, (int)strlen(t));
        // A non-zero x2 draws the text a second time, one pixel to the right.
        if (p->e->x2)
            pxText(p->left + 8, rt + POPUP_ROW, t, (int)strlen(t));
        pxView(vx1, vy1, vx2, vy2);
    }
    // Bar layout: the top box, the bottom box, a track from top + 16 to bottom - 16, and the thumb
    // at top + 16 + thumbPos, thumbLen long.
    if (hasBar(p)) {
        pxFgc(s_pale);
        pxRect(p->right - 15, p->top + 1, p->right - 1, p->bottom - 1);
        pxFgc(s_black);
        pxMask(p->right - 14, p->top + 2, p->right - 3, p->top + 13, UP_PIXEL, 2);
        pxMask(p->right - 14, p->bottom - 13, p->right - 3, p->bottom - 2, DOWN_PIXEL, 2);
        pxFgc(s_track);
        pxRect(p->right - 13, p->top + 16, p->right - 5, p->bottom - 16);
        int t0 = p->top + 16 + thumbPos(p);
        pxFgc(s_pale);
        pxRect(p->right - 13, t0, p->right - 5, t0 + p->thumbLen);
        pxFgc(s_black);
        pxLine(p->right - 13, t0, p->right - 5, t0);
        pxLine(p->right - 13, t0 + p->thumbLen, p->right - 5, t0 + p->thumbLen);
        pxLine(p->right - 13, t0, p->right - 13, t0 + p->thumbLen);
        pxLine(p->right - 5, t0, p->right - 5, t0 + p->thumbLen);
    }
    // The red mark is drawn last, over everything. It may lie outside the box, which is why
    // popupRun saves the union of both rectangles.
    pxFgc(s_red);
    pxMask(p->mark[0], p->mark[1], p->mark[2], p->mark[3], MARK_PIXEL, 2);
    pxFlsh();
}

/* Scroll bar under the pressed left button; returns when it is released. */
static void popupBar(POPUP *p)
{
    ZAMMESSAGE rec;
    int y = M_YPOS;
    // A press in the top 14 pixels scrolls up; one in the 14 pixels above the bottom (except the
    // last 3) scrolls down. Each step moves one item and waits up to 100 for the next event while
    // the button is held.
    if (y <= p->top + 14 || (y >= p->bottom - 14 && y < p->bottom - 3)) {
        int step = y <= p->top + 14 ? -1 : 1;
        while (M_LEFT) {
            p->first = clampInt(p->first + step, 0, p->n - p->rows);
            popupDraw(p);
            InitZAMMessage(&rec);
            rec.warte = 100;
            if (!nextEvent(0x40000024, &rec))
                break;
            // An event with bit 0x4 in rec.art stops the repeat as if the button were released.
            if (rec.art & 0x4)
                M_LEFT = 0;
        }
        return;
    }
    // A press on the track above the thumb jumps to the first item, one below it jumps to the last
    // page, and one on the thumb drags it.
    int t0 = p->top + 16 + thumbPos(p);
    if (y < t0) {
        p->first = 0;
    } else if (y > t0 + p->thumbLen) {
        p->first = p->n - p->rows;
    } else {
        int pos0 = thumbPos(p), y0 = y;
        while (M_LEFT) {
            if (p->q > 0)
                p->first = clampInt((int)((pos0 + (M_YPOS - y0) - 0.5) / p->q), 0, p->n - p->rows);
            popupDraw(p);
            if (!Get_Mouse_Event())
                break;
        }
    }
    popupDraw(p);
    waitRelease();
}

/* Runs an open pop-up until a key or a click ends it. Returns 1 for Enter
** (the index stored), 0 otherwise (a click inside stores the index). */
static int popupRun(POPUP *p)
{
    // May be null; then neither Enter nor a click stores anything.
    int *index = p->e->value;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // The saved rectangle is the union of the box and the red mark, so closing restores both.
    int sx1 = p->left < p->mark[0] ? p->left : p->mark[0];
    int sy1 = p->top < p->mark[1] ? p->top : p->mark[1];
    int sx2 = p->right > p->mark[2] ? p->right : p->mark[2];
    int sy2 = p->bottom > p->mark[3] ? p->bottom : p->mark[3];
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Save_Screen_Rectangle(sx1, sy1, sx2, sy2);
    Save_Mouse_Position();
    // The mouse is held inside the box while the list is open and placed on the middle of the
    // highlighted row.
    Pop_Mouse_Move_Restriction(p->left, p->top, p->right, p->bottom);
    if (p->hl >= 0)
        msStCu(p->left + (p->right - p->left) / 2, p->top + p->rowh * (p->hl - p->first) + p->rowh / 2 + 2);
    Pop_RFont(p->e->font);

    int result = 0;
    ZAMMESSAGE rec;
    for (;;) {
        popupDraw(p);
        InitZAMMessage(&rec);
        int bits = GetZAMMessage(0x14022, &rec);
        // A result of 0 returns 0 and stores nothing.
        if (!bits)
            break;   /* nobody there: as a click outside */
        if (bits & 0x10000) {
            // The key is read from the record, then consumed with getkey. Up and down move the
            // highlight from hl, or from the current value when nothing is lit.
            int k = rec.taste;
            getkey();
            if (k == ZAM_KEY_UP || k == ZAM_KEY_DOWN) {
                int from = p->hl >= 0 ? p->hl : (index ? *index : 0);
                p->hl = clampInt(from + (k == ZAM_KEY_UP ? -1 : 1), 0, p->n - 1);
                follow(p);
                continue;
            }
            // Only Enter with a highlight stores and returns 1. Any other key, such as Esc, closes
            // without storing.
            if (k == ZAM_KEY_ENTER && p->hl >= 0 && index) {
                *index = p->hl;
                result = 1;
            }
            break;
        }
        // Outside the box the highlight goes out and wheel moves are dropped. A press outside
        // closes the list after the release.
        int in = inside(M_XPOS, M_YPOS, p->left, p->top, p->right, p->bottom);
        if (!in) {
            p->hl = -1;
            M_SCROLL = 0;
            if (M_LEFT) {
                waitRelease();
                break;
            }
            continue;
        }
        if (M_SCROLL) {
            // Each wheel notch moves both the first row and the highlight by one item; a positive
            // value moves up. M_SCROLL = 2 lowers first by 2.
            for (int s = M_SCROLL; s != 0; s += s > 0 ? -1 : 1) {
                int d = s > 0 ? -1 : 1;
                p->first = clampInt(p->first + d, 0, p->n - p->rows);
                if (p->hl >= 0)
                    p->hl = clampInt(p->hl + d, 0, p->n - 1);
            }
            M_SCROLL = 0;
            continue;
        }
        // Over the bar strip only a press acts; plain movement there changes nothing.
        if (hasBar(p) && M_XPOS >= p->right - 15) {
            if (M_LEFT)
                popupBar(p);
            continue;
        }
        // The row follows from the mouse height. With rowh = 13, M_YPOS - top - 2 = 30 gives row
        // 2, so hl = first + 2.
        int row = (M_YPOS - p->top - 2) / p->rowh;
        p->hl = clampInt(p->first + (row < 0 ? 0 : row), 0, p->n - 1);
        if (M_LEFT) {
            // A click stores the index but the result stays 0; only Enter returns 1.
            if (index)
                *index = p->hl;
            waitRelease();
            break;
        }
    }

    // Teardown runs in reverse order of setup: font, screen, viewport, mouse restriction, mouse
    // position.
    Push_RFont();
    Restore_Screen_Rectangle(sx1, sy1, sx2, sy2);
    pxView(vx1, vy1, vx2, vy2);
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    pxFlsh();
    return result;
}

/* Scroll bar geometry once rows and height are known. */
static void popupBarGeometry(POPUP *p)
{
    int h = p->bottom - p->top;
    int index = p->e->value ? *p->e->value : 0;
    // Centres the current value. Value 10 with rows = 5 gives first = 8, clamped to 0 .. n - rows;
    // popupOpen's follow may adjust it again.
    p->first = clampInt(index - p->rows / 2, 0, p->n - p->rows);
    p->q = 0;
    p->thumbLen = 0;
    if (!hasBar(p))
        return;
    // The track leaves 16 pixels at each end for the two boxes. The thumb is proportional, at
    // least 6 pixels. h = 71, n = 20, rows = 5 give track 39, len 9 and q = (39 - 9) / 15 = 2.
    int track = h - 32;
    int len = track * p->rows / p->n;
    p->thumbLen = len < 6 ? 6 : len;
    p->q = (double)(track - p->thumbLen) / (p->n - p->rows);
}

/* Runs a placed pop-up: the red mark of 10 x 10 from markTop at its right
** edge, the scroll bar, the current item highlighted. */
static int popupOpen(POPUP *p, int markTop)
{
    // The mark spans right - 14 to right - 4 across and markTop to markTop + 10 down.
    p->mark[0] = p->right - 14;
    p->mark[1] = markTop;
    p->mark[2] = p->right - 4;
    p->mark[3] = markTop + 10;
    popupBarGeometry(p);
    // The highlight starts on the current value, clamped to 0 .. n - 1, or on 0 when there is no
    // value.
    p->hl = p->e->value ? clampInt(*p->e->value, 0, p->n - 1) : 0;
    follow(p);
    return popupRun(p);
}

static int popupString(const SCVIEW_ELEMENT *e, int sx, int sy)
{
    POPUP p;
    memset(&p, 0, sizeof p);
    p.e = e;
    p.n = e->aux2;
    // A list with no items, or without an item array, opens nothing and returns 0.
    if (p.n < 1 || !e->items)
        return 0;
    lookUpColours();
    p.rowh = POPUP_ROW;
    // The full height is 13 per item plus 6. The width is aux made even, plus 32, starting 7
    // pixels left of the field.
    int h = POPUP_ROW * p.n + 6;
    int bw = SCVIEW_Even(e->aux) + 32;
    p.left = sx - 7;
    p.right = p.left + bw;
    p.rows = p.n;
    int below = NPIXEL_Y - sy;
    // The list goes below if it fits with 30 pixels to spare, otherwise above. Failing both, it is
    // shortened on the larger side. With NPIXEL_Y = 480, sy = 400 and n = 40: rows = 352 / 13 =
    // 27, top = 352 % 13 + 29 = 30, and h = 357.
    if (h < below - 30) {
        p.top = sy + 5;
    } else if (h < sy - 30) {
        p.top = sy - h - 13;
    } else if (below < sy) {
        p.rows = (sy - 48) / POPUP_ROW;
        p.top = (sy - 48) % POPUP_ROW + 29;
    } else {
        p.rows = (below - 48) / POPUP_ROW;
        p.top = sy + 5;
    }
    // At least one row is always shown.
    if (p.rows < 1)
        p.rows = 1;
    if (p.rows < p.n)
        h = POPUP_ROW * p.rows + 6;
    p.bottom = p.top + h;
    return popupOpen(&p, sy - 9);
}

static int popupSymbol(const SCVIEW_AREA *a, const SCVIEW_ELEMENT *e, int sx, int sy)
{
    POPUP p;
    memset(&p, 0, sizeof p);
    p.e = e;
    p.n = e->aux2;
    p.symbols = 1;
    if (p.n < 1)
        return 0;
    lookUpColours();
    int ax1, ay1, ax2, ay2;
    SCVIEW_ScreenRect(a, &ax1, &ay1, &ax2, &ay2);
    // Row height is the symbol height plus 4.
    p.rowh = e->y2 + 4;
    if (p.rowh < 1)
        p.rowh = 1;
    int h = p.n * p.rowh + 6;
    // The width is x2 + 20 rounded up to even. boxh is the field's own height, so a list that
    // opens below starts under the field.
    int w = e->x2 + 20;
    if (w % 2)
        w++;
    int boxh = SCVIEW_Even(e->y2 + 5);
    p.left = sx;
    p.right = sx + w;
    p.rows = p.n;
    // room is the space below the field inside the area, up the space above it. The four cases
    // mirror popupString, but with the area's limits instead of the screen's.
    int room = ay2 - sy - boxh, up = sy - ay1;
    int above = 0;
    if (h < room - 7) {
        p.top = sy + boxh;
    } else if (h < up - 15) {
        above = 1;
    } else if (room < up - 8) {
        p.rows = (up - 33) / p.rowh;
        above = 1;
    } else {
        p.rows = (room - 25) / p.rowh;
    }
    if (p.rows < 1)
        p.rows = 1;
    // When under a third of the items would show, the list opens below instead if the screen has
    // more room there, using at most half the items. n = 30, rows = 8, more = 20 gives rows = 15.
    if (3 * p.rows < p.n) {
        int more = (NPIXEL_Y - sy - p.rowh - 10) / p.rowh;
        if (more > p.rows) {
            p.rows = more < p.n / 2 ? more : p.n / 2;
            if (p.rows < 1)
                p.rows = 1;
            above = 0;
        }
    }
    if (p.rows < p.n)
        h = p.rows * p.rowh + 6;
    p.top = above ? sy - h : sy + boxh;
    p.bottom = p.top + h;
    return popupOpen(&p, sy + 4);
}

/* ==================== Click phase ==================== */

/* Edits one field at (sx, sy); steps 2 to 4 of the editing. Returns the
** editor's result (non-zero: go on with the next field). */
static int editField(const SCVIEW_AREA *a, SCVIEW_ELEMENT *e, int sx, int sy)
{
    int r = 0;
    switch (e->type) {
    case SCVIEW_FLOAT:
        // Without a number pointer the float editor is skipped. policeFloat still runs afterwards
        // with the pointer as it is.
        if (e->number)
            r = Short_Edit_Float(sx - 8, sy - 14, e->text, e->number);
        if (e->policeFloat)
            e->policeFloat(e->number);
        break;
    case SCVIEW_EDITTEXT: {
        if (!e->text)
            break;
        // max is aux capped at SCVIEW_TEXTMAX, and visible is y2 capped at max. When fewer
        // characters show than fit, the editor is set to scroll up to max.
        int max = e->aux < SCVIEW_TEXTMAX ? e->aux : SCVIEW_TEXTMAX;
        int visible = e->y2 < max ? e->y2 : max;
        char copy[SCVIEW_TEXTMAX + 1], before[SCVIEW_TEXTMAX + 1];
        SCVIEW_CopyText(copy, e->text, max);
        memcpy(before, copy, sizeof before);
        if (visible < max)
            Set_Short_Edit_Text_Scrollmode(max);
        r = Short_Edit_Text(sx - 8, sy - 14, copy, visible, 0);
        /* The caller's buffer holds its maximum length. A text longer than
        ** the copy is written back only when the user changed it, so that
        ** opening and leaving the editor loses nothing. */
        copy[max] = '\0';
        if (strcmp(copy, before) != 0)
            memcpy(e->text, copy, strlen(copy) + 1);
        break;
    }
    case SCVIEW_STRINGLIST:
        r = popupString(e, sx, sy);
        // The callback gets the value after every pop-up, whether or not it changed.
        if (e->police && e->value)
            e->police(*e->value);
        break;
    case SCVIEW_SYMBOLLIST:
        r = popupSymbol(a, e, sx, sy);
        if (e->police && e->value)
            e->police(*e->value);
        break;
    default:
        break;
    }
    // Puts the mouse back on the field after the editor or list has moved it.
    msStCu(sx, sy - 8);
    return r;
}

/* Scrolls so that field e is visible with its width w. */
static void scrollIntoView(SCVIEW_AREA *a, const SCVIEW_ELEMENT *e, int w)
{
    int ax1, ay1, ax2, ay2, ox, oy;
    SCVIEW_ScreenRect(a, &ax1, &ay1, &ax2, &ay2);
    origin(a, &ox, &oy);
    int nx = ox, ny = oy;
    // Keeps margins of 9 on the left, 13 at the top, 6 past the field's width on the right and 5
    // at the bottom. With ax1 = 100, ax2 = 400, x1 = 500, w = 80 and ox = 0, nx becomes 100 + 500
    // + 80 - 400 + 6 = 286.
    if (e->x1 - nx <= 8)
        nx = e->x1 - 9;
    if (e->y1 - ny <= 12)
        ny = e->y1 - 13;
    if (ax1 + e->x1 - nx + w + 5 >= ax2)
        nx = ax1 + e->x1 + w - ax2 + 6;
    if (ay1 + e->y1 - ny + 4 >= ay2)
        ny = ay1 + e->y1 - ay2 + 5;
    nx = nx < 0 ? 0 : nx;
    ny = ny < 0 ? 0 : ny;
    if (nx == ox && ny == oy)
        return;
    // The slot's origin changes even for an area that is not shown.
    a->ox = nx;
    a->oy = ny;
    if (!SCVIEW_Shown(a))
        return;
    Set_Scrollable_Area_PS(a->handle, nx, ny);
    // The origin is read back from the host after setting it. Each slider is enabled (1) when the
    // content exceeds the area on its axis, and disabled (-1) otherwise.
    Inquire_Scrollable_Area_PS(a->handle, &a->ox, &a->oy);
    if (a->vslider)
        Change_Activity_PS(a->vslider, a->height > a->y2 - a->y1 ? 1 : -1);
    if (a->hslider)
        Change_Activity_PS(a->hslider, a->width > a->x2 - a->x1 ? 1 : -1);
}

/* Edits the clicked field and goes on along the chain of fields while the
** editors ask for it. */
static void editChain(int area, SCVIEW_AREA *a, SCVIEW_ELEMENT *e, int sx, int sy)
{
    // Waits for the release and drains pending keys so the first editor does not receive a
    // leftover key.
    waitRelease();
    while (hitkey() >= 0)
        getkey();
    int r = editField(a, e, sx, sy);
    while (r) {
        SCVIEW_ELEMENT *n = e->next;
        // The next field is the next active editable element in list order; the chain ends at the
        // end of the list.
        while (n && !(fieldElement(n) && SCVIEW_Activ(n)))
            n = n->next;
        if (!n)
            break;
        // Float fields get their even text width + 2, string lists aux + 18, and the rest
        // fieldWidth.
        int w = n->type == SCVIEW_FLOAT ? SCVIEW_Even(fieldWidth(n) + 2)
                                        : n->type == SCVIEW_STRINGLIST ? n->aux + 18 : fieldWidth(n);
        scrollIntoView(a, n, w);
        // Redraws after scrolling; the next field's screen position is then computed from the new
        // origin.
        SCVIEW_Redraw(area);
        int ax1, ay1, ax2, ay2, ox, oy;
        SCVIEW_ScreenRect(a, &ax1, &ay1, &ax2, &ay2);
        origin(a, &ox, &oy);
        e = n;
        r = editField(a, e, ax1 + e->x1 - ox, ay1 + e->y1 - oy);
    }
}

/* The click on element e at (x, y): 1 when it was hit (and handled). */
static int hit(const SCVIEW_AREA *a, const SCVIEW_ELEMENT *e, int x, int y, int ox, int oy)
{
    int ax1, ay1, ax2, ay2;
    SCVIEW_ScreenRect(a, &ax1, &ay1, &ax2, &ay2);
    // sx, sy is the element's top-left (x1, y1) on the screen, and sx2, sy2 its (x2, y2).
    int sx = ax1 + e->x1 - ox, sy = ay1 + e->y1 - oy;
    int sx2 = ax1 + e->x2 - ox, sy2 = ay1 + e->y2 - oy;
    switch (e->type) {
    case SCVIEW_LBUT:
    case SCVIEW_ABUT: {
        if (!SCVIEW_Activ(e))
            return 0;
        // The hit box reaches 20 pixels left of the element and 10 above it, across to the end of
        // the label. A label 40 wide at (100, 50) covers x 80..140 and y 40..52. With no label, w
        // = -9.
        int w = e->text ? Get_TextLength_Using_Font(e->text, e->font) : 0;
        if (w == 0)
            w = -9;
        return inside(x, y, sx - 20, sy - 10, sx + w, sy + 2);
    }
    case SCVIEW_SELTEXT: {
        int w = Get_TextLength_Using_Font(e->text, e->font);
        return inside(x, y, sx - 2, sy - 9, sx + w + 2, sy + 2);
    }
    case SCVIEW_SELAREA:
    case SCVIEW_TEXTBOX_EL:
        return inside(x, y, sx, sy, sx2, sy2);
    case SCVIEW_ACTIONBUTTON:
        return SCVIEW_Activ(e) && inside(x, y, sx, sy, sx2, sy2);
    case SCVIEW_FLOAT:
    case SCVIEW_EDITTEXT:
    case SCVIEW_STRINGLIST: {
        // A field scrolled to within 12 pixels of the top, or at the area's bottom edge, cannot be
        // hit.
        if (!SCVIEW_Activ(e) || e->y1 - oy < 12 || sy + 2 >= ay2)
            return 0;
        return inside(x, y, sx - 6, sy - 13, sx + fieldWidth(e) + 6, sy + 5);
    }
    case SCVIEW_SYMBOLLIST:
        return SCVIEW_Activ(e) && inside(x, y, sx, sy, sx + e->x2 + 20, sy + e->y2 + 5);
    default:
        return 0;
    }
}

static int clickPhase(int area, SCVIEW_AREA *a)
{
    // Every non-zero selection-text target is cleared first. If any was, the phase returns 1 even
    // without a hit, so the caller sees the change.
    int reset = 0;
    for (SCVIEW_ELEMENT *e = a->head; e; e = e->next)
        if (e->type == SCVIEW_SELTEXT && e->target && *e->target != 0) {
            *e->target = 0;
            reset = 1;
        }
    int ox, oy, ax1, ay1, ax2, ay2;
    origin(a, &ox, &oy);
    SCVIEW_ScreenRect(a, &ax1, &ay1, &ax2, &ay2);
    int x = M_XPOS, y = M_YPOS;
    // Only the first element hit in list order is handled.
    for (SCVIEW_ELEMENT *e = a->head; e; e = e->next) {
        if (!hit(a, e, x, y, ox, oy))
            continue;
        int sx = ax1 + e->x1 - ox, sy = ay1 + e->y1 - oy;
        switch (e->type) {
        case SCVIEW_LBUT:
        case SCVIEW_ABUT:
            if (e->value) {
                // LBUT toggles the value between 0 and 1; ABUT stores its aux. Either way the
                // callback receives the new value.
                if (e->type == SCVIEW_LBUT)
                    *e->value = *e->value == 0 ? 1 : 0;
                else
                    *e->value = e->aux;
                if (e->police)
                    e->police(*e->value);
            }
            break;
        case SCVIEW_SELTEXT:
        case SCVIEW_SELAREA:
            if (e->target)
                *e->target = e->selvalue;
            break;
        case SCVIEW_ACTIONBUTTON:
            // The pressed frame stays until release; then the normal frame returns and e->font is
            // stored in the value.
            buttonFrame(a, e, ox, oy, 3);
            waitRelease();
            buttonFrame(a, e, ox, oy, 1);
            if (e->value)
                *e->value = e->font;
            break;
        case SCVIEW_TEXTBOX_EL: {
            const int bx2 = ax1 + e->x2 - ox, by2 = ay1 + e->y2 - oy;
            SCVIEW_TextBox_Edit(area, e, sx, sy, bx2, by2);
            /* Editing ends with a press outside the box; a press elsewhere
            ** in this area also means what lies there (the comment sheet's
            ** confirm button beside its box takes one click, not two). */
            if (M_LEFT && !inside(M_XPOS, M_YPOS, sx, sy, bx2, by2) && inside(M_XPOS, M_YPOS, ax1, ay1, ax2, ay2))
                return clickPhase(area, a);
            return 0;
        }
        // The remaining hit types are the editable fields, which start an edit chain.
        default:
            editChain(area, a, e, sx, sy);
            break;
        }
        // Only an area with activ == 1 is redrawn.
        if (a->activ == 1)
            SCVIEW_Redraw(area);
        waitRelease();
        // A handled hit returns 1 once the button is up.
        return 1;
    }
    if (reset && a->activ == 1)
        SCVIEW_Redraw(area);
    waitRelease();
    return reset;
}

/* ==================== Short keys ==================== */

static int shortKeys(SCVIEW_AREA *a)
{
    // With no short key enabled, keys are left for others.
    if (!anyShortKey())
        return 0;
    int k = hitkey();
    if (k < 0)
        return 0;
    int *target = nullptr, value = 0;
    if (k == ZAM_KEY_ESC && USE_BREAK_SHORTKEY) {
        target = a->esctarget;
        value = a->escvalue;
    } else if (k == ZAM_KEY_ENTER && USE_OK_SHORTKEY) {
        target = a->oktarget;
        value = a->okvalue;
    } else if (k == ZAM_KEY_F1 && USE_HELP_SHORTKEY) {
        target = a->helptarget;
        value = a->helpvalue;
    }
    // A key without an enabled short key or without a target stays in the queue; only a stored key
    // is consumed.
    if (!target)
        return 0;
    *target = value;
    getkey();
    return 1;
}

// The hover phase runs first when the button is up and returns on a press, a key or leaving. A key
// mask of 1 then returns 0, a press goes to the click phase, and otherwise the short keys are
// checked. The result is non-zero when a value was stored or reset.
int Check_Buttons_in_Scrollable_View_Area(int area)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return 0;
    if (!M_LEFT)
        Check_MouseCursors_in_Scrollable_View_Area(area);
    if (getkeymask() == 1)
        return 0;
    if (M_LEFT)
        return clickPhase(area, a);
    return shortKeys(a);
}
