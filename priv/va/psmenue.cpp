/* psmenue.cpp -- sheet text lines, the two button menus and the visual-check
** button; the lightness of colours is in the base library (farbhelligkeit.cpp).
**
** The menus define, run and remove their own sheet within one call; only the
** place where the user left each kind of menu is kept for the next call.
*/
#include "psmenue.h"

#include <cmath>
#include <cstring>

#include "zamalloc.h"

/* Remembered cursor offsets from the sheet's top-left; 0: not yet set. */
static int s_hDx = 0, s_hDy = 0;
// The vertical menu keeps its own place, apart from the horizontal one.
static int s_vDx = 0, s_vDy = 0;

void PSMENUE_Reset_State(void)
{
    // Both menus go back to their default cursor places on their next call.
    s_hDx = s_hDy = s_vDx = s_vDy = 0;
}

/* ==================== Text lines ==================== */

void PSClrTextLineC(int x, int y, double n, int colour)
{
    pxFgc(colour);
    // Covers n characters at 8 pixels each, from 3 below the baseline to 10 above it. n = 10
    // clears x - 1 to x + 80.
    pxRect(x - 1, y + 3, (int)(x + n * 8), y - 10);
}

void PSClrTextLine(int x, int y, double n)
{
    // The foreground colour is saved and set back, because PSClrTextLineC leaves the clearing
    // colour set.
    int fgc = pxQFgc();
    PSClrTextLineC(x, y, n, GetZAMColor(-1));
    pxFgc(fgc);
}

void PSDrawTextC(int x, int y, const char *text, int font, int colour)
{
    /* The host's sheet text keeps colour and font the same way. */
    Draw_Funny_Text_to_PS(x, y, text, font, colour);
}

void PSDrawText(int x, int y, const char *text, int font, int state)
{
    // State -1 gives colour -6, any other nonzero state gives -9, and 0 gives -1.
    PSDrawTextC(x, y, text, font, state == -1 ? -6 : (state ? -9 : -1));
}

/* ==================== Menus ==================== */

void _Animate_2Rectangles(int a1, int b1, int c1, int d1, int a2, int b2, int c2, int d2)
{
    int fgc = pxQFgc();
    // Drawing uses colour 1 with pxSBop(3). Both are set back to the saved colour and operation 0
    // at the end.
    pxFgc(1);
    pxSBop(3);
    // Seven frames, i = 0..6, step in sixths from the first rectangle to the second. a1 = 0 and a2
    // = 60 give left edges 0, 10, ..., 60.
    const float sa = (float)(a2 - a1) / 6.0f, sb = (float)(b2 - b1) / 6.0f;
    const float sc = (float)(c2 - c1) / 6.0f, sd = (float)(d2 - d1) / 6.0f;
    for (int i = 0; i <= 6; i++) {
        int a = (int)(a1 + i * sa), b = (int)(b1 + i * sb);
        int c = (int)(c1 + i * sc), d = (int)(d1 + i * sd);
        // Each frame is drawn twice, with a ZAMSleep(10) pause after the first drawing.
        for (int mal = 0; mal < 2; mal++) {
            pxLine(a, b, c, b);
            pxLine(c, b, c, d);
            pxLine(c, d, a, d);
            pxLine(a, d, a, b);
            pxFlsh();
            if (mal == 0)
                ZAMSleep(10);
        }
    }
    pxFgc(fgc);
    pxSBop(0);
}

static int textBreite(const char *text)
{
    int box[4] = {0, 0, 0, 0};
    // The width is the text box's x extent; a null text measures as empty.
    pxQTxX(text ? text : "", text ? (int)strlen(text) : 0, 0, 0, box, 0);
    return box[1] - box[0];
}

static void schwarzerText(int x, int y, const char *text)
{
    if (!text)
        return;
    pxFgc(BLACK_CI);
    pxText(x, y, text, (int)strlen(text));
}

/* Start of both menus: the empty raster of one button, the array of n
** button handles (out of memory ends the program) and font 0 selected; rfh is
** that font's line height, tw the title's width in it. */
static int *menueStart(RASTERDEF *raster, int bw, int bh, int n, const char *title, int *rfh, int *tw)
{
    PSMakeLeerRaster(raster, bw, bh);
    int *knopf = (int *)ZAMCalloc((size_t)n, sizeof(int));
    IfNULLErrExit(knopf);
    Pop_RFont(0);
    *rfh = RFONT_HEIGHT;
    *tw = textBreite(title);
    return knopf;
}

/* Runs the defined menu sheet (x, y)-(x2, y2): puts the cursor at the
** remembered place, edits, remembers where the user left it, removes the
** sheet. Returns the sheet's code. */
static int menueLauf(int x, int y, int *pdx, int *pdy, int dx0, int dy0)
{
    // A stored 0 counts as unset and is replaced by the default, so a cursor left exactly on the
    // sheet's corner line falls back to the default next time.
    if (*pdx == 0)
        *pdx = dx0;
    if (*pdy == 0)
        *pdy = dy0;
    msStCu(x + *pdx, y + *pdy);
    Activate_Prop_Sheet();
    // Reads the current pixel buffer setting and sets it again unchanged.
    pxBuff(pxBuff(-1));
    int r = Edit_Prop_Sheet();
    GetZAMMessage(1, nullptr);
    int mx, my;
    // The cursor place at exit is stored relative to the sheet corner, so the next call puts it
    // there even if the sheet moves.
    msStat(&mx, &my, nullptr);
    *pdx = mx - x;
    *pdy = my - y;
    Undefine_Prop_Sheet();
    return r;
}

int PSButtonMenueH(int xa, int ya, int x, int y, const char *title, int bw, int bh, int n,
                   const char *const *comments, const char *bitmap)
{
    // With no buttons, nothing is shown and the escape code 99 is returned.
    if (n < 1)
        return 99;
    RASTERDEF raster;
    int rfh, tw;
    int *knopf = menueStart(&raster, bw, bh, n, title, &rfh, &tw);

    // Width is n buttons, 5-pixel gaps and a margin of 16: n = 3 and bw = 32 give 122. A wider
    // title sets the width to tw + 16 and centres the buttons instead.
    int t = n * bw + 5 * (n - 1) + 16, titelX, erster, basis;
    if (tw > t) {
        t = tw + 16;
        titelX = 8;
        int h = (int)((t - n * bw - 5 * (n - 1)) * 0.5);
        erster = h - 1;
        basis = h;
    } else {
        titelX = (int)((t - tw) * 0.5);
        erster = 7;
        basis = 8;
    }
    // Height covers the title line, the button and 20 pixels of margins.
    const int u = bh + rfh + 20;
    int x2 = x + t, y2 = y + u;
    Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
    // The animation grows from a half-size rectangle at (xa, ya) to the sheet's final place.
    _Animate_2Rectangles(xa, ya, xa + t / 2, ya + u / 2, x, y, x2, y2);

    Define_Prop_Sheet(x, y, x2, y2, 0, 0, "", n, 0);
    schwarzerText(x + titelX, y + rfh + 6, title);
    // The title is drawn twice, one pixel apart, to make it look bold.
    schwarzerText(x + titelX - 1, y + rfh + 6, title);
    // Pairs with the Pop_RFont(0) of menueStart, done here before the buttons are built.
    Push_RFont();
    for (int k = 0; k < n; k++) {
        // Buttons return codes 1..n and sit bw + 5 pixels apart in one row.
        knopf[k] = Add_Single_Button_to_PS(x + erster + k * (bw + 5), y + rfh + 12, 1, k + 1, 0, &raster, 0);
        Change_Action_State_PS(knopf[k], 0);
        Reset_Button_Frame(knopf[k]);
        Set_Comment_to_Button_PS(knopf[k], comments ? comments[k] : nullptr);
    }
    // One bitmap is drawn over the whole row of buttons, not one per button.
    pxDrawTransparentDIB(bitmap, x + erster + 1, y + rfh + 13, x + erster + n * (bw + 5) + 1, y + rfh + 13 + bh,
                         201, -1, 192, 192, 192);
    for (int k = 0; k < n; k++)
        Snap_Colored_Layout_of_Single_Button(knopf[k]);
    // Escape and a click outside both end the sheet with code 99.
    Add_Escape_Area_to_PS(x, y, x2, y2, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);

    int r = menueLauf(x, y, &s_hDx, &s_hDy, (int)(bw * 0.5 + basis), (int)(bh * 0.5 + rfh + 12));
    ZAMFree(raster.bits);
    ZAMFree(knopf);
    // Code n + 1 becomes -1; button codes 1..n and 99 are passed on unchanged.
    return r == n + 1 ? -1 : r;
}

int PSButtonMenueV(int xa, int ya, int x, int y, const char *title, int bw, int bh, int n,
                   const char *const *labels, const char *bitmap)
{
    if (n < 1)
        return 99;
    RASTERDEF raster;
    int rfh, tw;
    int *knopf = menueStart(&raster, bw, bh, n, title, &rfh, &tw);

    int v = bw + 16;
    // The width is the largest of button + 16, title + 16 and button + label + 21 over all labels.
    if (tw + 16 > v)
        v = tw + 16;
    for (int k = 0; k < n; k++) {
        int wk = textBreite(labels ? labels[k] : nullptr);
        if (bw + wk + 21 > v)
            v = bw + wk + 21;
    }
    // Height is n buttons with 5-pixel gaps below the title line, plus 20 pixels of margins.
    const int w = n * bh + 5 * (n - 1) + rfh + 12 + 8;
    int x2 = x + v, y2 = y + w;
    Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
    _Animate_2Rectangles(xa, ya, xa + v / 2, ya + w / 2, x, y, x2, y2);

    Define_Prop_Sheet(x, y, x2, y2, 0, 0, "", n, 0);
    schwarzerText(x + 8, y + rfh + 6, title);
    schwarzerText(x + 9, y + rfh + 6, title);
    for (int k = 0; k < n; k++) {
        const char *label = labels ? labels[k] : nullptr;
        int by = y + rfh + 12 + k * (bh + 5);
        // Buttons are right-aligned, 8 pixels in from the sheet's right edge.
        knopf[k] = Add_Single_Button_to_PS(x + v - bw - 8, by, 1, k + 1, 0, &raster, 0);
        Change_Action_State_PS(knopf[k], 0);
        Reset_Button_Frame(knopf[k]);
        // The label sits at the left and is centred on its button's height.
        schwarzerText(x + 8, by + 1 + (bh + rfh) / 2, label);
        Set_Comment_to_Button_PS(knopf[k], label);
    }
    pxDrawTransparentDIB(bitmap, x + v - bw - 7, y + rfh + 13, x + v - 7, y + rfh + 13 + n * (bh + 5), 201, -1,
                         192, 192, 192);
    for (int k = 0; k < n; k++)
        Snap_Colored_Layout_of_Single_Button(knopf[k]);
    Add_Escape_Area_to_PS(x, y, x2, y2, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);

    int r = menueLauf(x, y, &s_vDx, &s_vDy, (int)(bw * 0.5 + 8), (int)(bh * 0.5 + rfh + 12));
    // Here the font push comes after the sheet has run, unlike the horizontal menu.
    Push_RFont();
    ZAMFree(raster.bits);
    ZAMFree(knopf);
    return r == n + 1 ? -1 : r;
}

/* ==================== Buttons ==================== */

/* The eye of the visual-check button: 35 x 20, 5 bytes per row. */
static unsigned char s_augeBits[100] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00,
    0x01, 0xFF, 0xF0, 0x00, 0x00, 0x00, 0x00, 0xFC, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x00, 0x01, 0xFF, 0x83, 0xC0, 0x00, 0x03, 0x00, 0x00, 0xF0, 0x00,
    0x06, 0xFF, 0x80, 0x38, 0x00, 0x07, 0xEF, 0xE0, 0x00, 0x00, 0x07, 0xEF, 0xF8, 0x00, 0x00,
    0x03, 0xAD, 0xCC, 0x00, 0x00, 0x01, 0x8F, 0xC6, 0x00, 0x00, 0x00, 0xC7, 0x83, 0x00, 0x00,
    0x00, 0x30, 0x01, 0x80, 0x00, 0x00, 0x0F, 0x00, 0x40, 0x00, 0x00, 0x00, 0xFF, 0xC0, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
static RASTERDEF s_auge = {35, 20, 5, s_augeBits};

int AddPreviewButton(int x, int y, int code)
{
    int b = Add_Single_Button_to_PS(x, y, 1, code, 0, &s_auge, 0);
    Reset_Button_Frame(b);
    Set_Comment_to_Button_PS(b, "optische Kontrolle");
    return b;
}

int PSMakeLeerRaster(RASTERDEF *raster, int width, int height)
{
    raster->breite = width;
    raster->hoehe = height;
    raster->bytes = 0;
    // Only one row, (width + 7) / 8 bytes and at least 1, is allocated and zeroed; height does not
    // change the size. The caller frees bits.
    raster->bits = (unsigned char *)ZAMCalloc((size_t)((width + 7) / 8 > 0 ? (width + 7) / 8 : 1), 1);
    IfNULLErrExit(raster->bits);
    return 0;
}

void Prepare_MainButton(int button, int coloured, const char *comment)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    // The coloured layout and the comment are applied only when asked for; a null comment keeps
    // the one the button already has.
    if (coloured)
        Snap_Colored_Layout_of_Single_Button(button);
    if (comment)
        Set_Comment_to_Button_PS(button, comment);
}
