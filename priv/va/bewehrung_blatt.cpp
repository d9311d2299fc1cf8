/* bewehrung_blatt.cpp -- the bar-area sheet and boxed text on sheets; the bar
** table and its helpers lie in the base library (bewehrung.cpp).
*/
#include "bewehrung_blatt.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "bewehrung.h"
#include "psmenue.h"
#include "rivivizave.h"
#include "runden.h"

#define NSHEET 9

// Counts of bars per diameter and the last sheet centre; both last across openings of the sheet
// until BEWEHRUNG_Reset_State.
static double s_anzahl[NSHEET];
static int s_cx = -1, s_cy = -1;

void BEWEHRUNG_Reset_State(void)
{
    // A centre of -1 marks the sheet as not yet placed, so the next opening centres it on the
    // screen again.
    memset(s_anzahl, 0, sizeof s_anzahl);
    s_cx = s_cy = -1;
}

/* Area of one bar of diameter d. */
static double stabFlaeche(double d)
{
    // For d = 0.01 this gives about 7.854e-5, shown by flaechenText as 0.79 cm squared.
    return M_PI / 4.0 * d * d;
}

/* ==================== Bar-area sheet ==================== */

static const char *const DS_TEXT[NSHEET] = {"\x8C  6 =", "\x8C  8 =", "\x8C 10 =", "\x8C 12 =", "\x8C 14 =",
                                            "\x8C 16 =", "\x8C 20 =", "\x8C 25 =", "\x8C 28 ="};

/* Replaces the area text at (x, y): 11 characters cleared, the new one drawn. */
static void flaechenText(int x, int y, double m2)
{
    char t[32];
    // The area is multiplied by 10000 for the cm squared text, so it arrives in square metres.
    snprintf(t, sizeof t, "%6.2f cm\xFD", m2 * 10000.0);
    PSClrTextLine(x, y, 11);
    PSDrawText(x, y, t, 0, 1);
}

double EditCalcAsStabstahlPropertySheet(void)
{
    // On the first opening the sheet is centred; later openings use the centre where the user left
    // it.
    if (s_cx < 0 || s_cy < 0) {
        s_cx = NPIXEL_X / 2;
        s_cy = NPIXEL_Y / 2;
    }
    int x1 = s_cx - 109, y1 = s_cy - 165, x2 = s_cx + 108, y2 = s_cy + 164;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // X and Y hold the corner after Check_Prop_Sheet_Frames, which gets the corners by pointer;
    // all positions are taken from them.
    const int X = x1, Y = y1;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Bew.fl\x84" "che Stabstahl", 29, 1);
    for (int i = 0; i < NSHEET; i++) {
        Draw_Funny_Text_to_PS(X + 68, Y + 54 + 25 * i, DS_TEXT[i], 0, BLACK_CI);
        // Each field edits s_anzahl[i] directly, so counts entered stay for the next opening.
        int f = Add_Float_to_PS(X + 13, Y + 42 + 25 * i, 2, "%2.0f", 1, 10, &s_anzahl[i]);
        Add_SingleStep_to_Float(f, 0, 1, 99);
    }
    Draw_Funny_Line_to_PS(4, X + 80, Y + 264, X + 203, Y + 264);
    Draw_Funny_Text_to_PS(X + 91, Y + 283, "\xB2 =", 0, BLACK_CI);
    int abbruch = Add_Single_Button_to_PS(X + 12, Y + 301, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(abbruch, "abbrechen");
    int ok = Add_Single_Button_to_PS(X + 179, Y + 302, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "\x81" "bernehmen");
    Move_Mouse_Cursor_to_Button_of_PS(abbruch, 10, 5);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    /* The host keeps dx, dy up to date while the user moves the sheet; the
    ** texts are drawn where the sheet stands now. */
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    double ergebnis = -1;
    for (;;) {
        double summe = 0;
        for (int i = 0; i < NSHEET; i++) {
            // Counts are truncated to whole bars before multiplying, and every pass of the loop
            // redraws all nine areas and the sum.
            double a = roundXY(trunc(s_anzahl[i]) * stabFlaeche(DSTABSTAHL[i]), 6);
            summe += a;
            flaechenText(X + dx + 123, Y + dy + 54 + 25 * i, a);
        }
        flaechenText(X + dx + 123, Y + dy + 283, summe);
        pxFlsh();
        int r = Edit_Prop_Sheet();
        // Button 1 ends with -1, button 2 returns the sum; any other result redraws and edits
        // again.
        if (r == 1)
            break;
        if (r == 2) {
            ergebnis = summe;
            break;
        }
    }
    // The displacement is added to the stored centre so the sheet opens where it was moved to.
    s_cx += dx;
    s_cy += dy;
    Undefine_Prop_Sheet();
    return ergebnis;
}

/* ==================== Boxed text ==================== */

void Draw_Box_Text(int x1, int y1, int x2, int y2, const char *text, int alignment, int kind, int font,
                   int colour, int fill)
{
    // The drawing colour and the view port are saved here and restored at the end, so callers keep
    // their own settings.
    int fgc = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    int m = 0;
    if (kind > 0) {
        Draw_Funny_Area_to_PS(kind, x1, y1, x2, y2, 0);
        // Frames of kind 1 or 2 take one pixel, higher kinds two; the view is narrowed to the
        // inside of the frame.
        m = kind <= 2 ? 1 : 2;
        pxView(x1 + m, y1 + m, x2 - m, y2 - m);
    }
    // -10000 for fill or colour means no filling or no text.
    if (fill != -10000) {
        pxFgc(fill);
        pxRect(x1 + m, y1 + m, x2 - m, y2 - m);
    }
    if (text && colour != -10000) {
        if (font >= 0)
            Pop_RFont(font);
        pxFgc(colour);
        if (kind > 0)
            pxBTxt(x1 + m + 3, y1 + m, x2 - m - 1, y2 - m, text, (int)strlen(text), alignment);
        else
            pxBTxt(x1, y1, x2, y2, text, (int)strlen(text), alignment);
        if (font >= 0)
            Push_RFont();
    }
    pxFgc(fgc);
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
}
