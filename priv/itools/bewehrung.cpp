/* bewehrung.cpp -- reinforcing-bar helpers, the bar-area sheet and boxed text.
**
** Counts that come from a division go through one conversion that keeps them
** in the int range: a division by zero gives no count instead of undefined
** behaviour.
*/
#include "bewehrung.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "psmenue.h"
#include "rivivizave.h"
#include "runden.h"

const double DSTABSTAHL[10] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016, 0.020, 0.025, 0.028, 0.032};

#define NSHEET 9

static double s_anzahl[NSHEET];
static int s_cx = -1, s_cy = -1;

void BEWEHRUNG_Reset_State(void)
{
    memset(s_anzahl, 0, sizeof s_anzahl);
    s_cx = s_cy = -1;
}

/* ==================== Bar helpers ==================== */

static double stabFlaeche(double d)
{
    return M_PI / 4.0 * d * d;
}

/* A count from a double: 0 when it is no finite number, else cut to the int
** range. */
static int anzahl(double v)
{
    if (!std::isfinite(v))
        return 0;
    if (v >= (double)INT_MAX)
        return INT_MAX;
    if (v <= (double)INT_MIN)
        return INT_MIN;
    return (int)v;
}

double KonMaxDs(double d)
{
    if (d <= DSTABSTAHL[0])
        return -1;
    for (int i = 9; i >= 0; i--)
        if (DSTABSTAHL[i] < d)
            return DSTABSTAHL[i];
    return -1;
}

double KonAchsabstand(double c, double s, int n, double d)
{
    return n > 1 ? c + s + d : c + s + d / 2.0;
}

int KonNGew(double A, double d)
{
    return anzahl(ceil(A / stabFlaeche(d)));
}

int KonNGewBuegel(double A, double d, int k)
{
    return anzahl(ceil(A / (abs(k) * stabFlaeche(d))));
}

double KonSGew(double A, double d)
{
    if (fabs(A) < 1e-8)
        return 0;
    double s = stabFlaeche(d) / A * 100.0;
    double ganz = floor(s);
    if (s - ganz > 0.4999)
        ganz += 0.5;
    return ganz * 0.01;
}

int KonDsGew(double A, int n, int m)
{
    for (int i = 0; i < 10; i++)
        if (m * roundXY(n * stabFlaeche(DSTABSTAHL[i]), 6) >= A)
            return i;
    return -1;
}

/* The smallest count from first on for which m bars' rounded area of
** diameter d reaches A; -1 when none in the int range does. The rounded area
** grows with the count, so the search starts just below the quotient. */
static long kleinsteAnzahl(double A, int first, int m, double d)
{
    const double a = stabFlaeche(d);
    const double q = A / (m * a);
    if (q > (double)INT_MAX - 4)
        return -1;
    long n = (long)floor(q) - 2;
    if (n < first)
        n = first;
    for (; n <= INT_MAX; n++)
        if (A <= m * roundXY(n * a, 6))
            return n;
    return -1;
}

int KonNDsGew(double A, int first, int i1, int i2, int m, int *n, int *i)
{
    if (i1 > i2 || i1 < 0 || i2 > 9 || m < 1 || !std::isfinite(A))
        return -1;
    long bestN = -1;
    int bestI = -1;
    for (int k = i1; k <= i2; k++) {
        long nk = kleinsteAnzahl(A, first, m, DSTABSTAHL[k]);
        if (nk >= 0 && (bestN < 0 || nk < bestN)) {
            bestN = nk;
            bestI = k;
        }
    }
    if (bestN < 0)
        return -1;
    if (n)
        *n = (int)bestN;
    if (i)
        *i = bestI;
    return (int)bestN;
}

double KonAsVorh(int n, double d)
{
    return roundXY(n * stabFlaeche(d), 6);
}

double KonAsVorhBuendel(int n, int k, double d)
{
    double de = sqrt((double)(k > 0 ? k : 0)) * d;
    double a = n * stabFlaeche(de);
    return a > 0 ? a : 0;
}

double KonAsFVorh(double s, double d)
{
    if (fabs(s) < 1e-8)
        return 0;
    return roundXY(stabFlaeche(d) / s, 6);
}

int KonNMins(double l, double s)
{
    int n = anzahl(l / s + 1.0);
    return n < 2 ? 2 : n;
}

int KonNMins2(double a, double b, double c, double d)
{
    double frei = a - 2.0 * b - d;
    if (c + d > frei)
        return 0;
    return anzahl(frei / (c + d));
}

double KonLinieA(int n, double l)
{
    return n < 2 ? 1e100 : l / (n - 1);
}

double KonKreisA(int n, double r)
{
    return n < 1 ? 1e100 : 2.0 * r * sin(M_PI / n);
}

int KonKreisN(double s, double r)
{
    if (!(s > 0) || !(r > 0) || s > 2.0 * r)
        return 0;
    return anzahl(M_PI / asin(0.5 * s / r));
}

/* ==================== Bar-area sheet ==================== */

static const char *const DS_TEXT[NSHEET] = {"\x8C  6 =", "\x8C  8 =", "\x8C 10 =", "\x8C 12 =", "\x8C 14 =",
                                            "\x8C 16 =", "\x8C 20 =", "\x8C 25 =", "\x8C 28 ="};

/* Replaces the area text at (x, y): 11 characters cleared, the new one drawn. */
static void flaechenText(int x, int y, double m2)
{
    char t[32];
    snprintf(t, sizeof t, "%6.2f cm\xFD", m2 * 10000.0);
    PSClrTextLine(x, y, 11);
    PSDrawText(x, y, t, 0, 1);
}

double EditCalcAsStabstahlPropertySheet(void)
{
    if (s_cx < 0 || s_cy < 0) {
        s_cx = NPIXEL_X / 2;
        s_cy = NPIXEL_Y / 2;
    }
    int x1 = s_cx - 109, y1 = s_cy - 165, x2 = s_cx + 108, y2 = s_cy + 164;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const int X = x1, Y = y1;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Bew.fl\x84" "che Stabstahl", 29, 1);
    for (int i = 0; i < NSHEET; i++) {
        Draw_Funny_Text_to_PS(X + 68, Y + 54 + 25 * i, DS_TEXT[i], 0, BLACK_CI);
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
            double a = roundXY(trunc(s_anzahl[i]) * stabFlaeche(DSTABSTAHL[i]), 6);
            summe += a;
            flaechenText(X + dx + 123, Y + dy + 54 + 25 * i, a);
        }
        flaechenText(X + dx + 123, Y + dy + 283, summe);
        pxFlsh();
        int r = Edit_Prop_Sheet();
        if (r == 1)
            break;
        if (r == 2) {
            ergebnis = summe;
            break;
        }
    }
    s_cx += dx;
    s_cy += dy;
    Undefine_Prop_Sheet();
    return ergebnis;
}

/* ==================== Boxed text ==================== */

void Draw_Box_Text(int x1, int y1, int x2, int y2, const char *text, int alignment, int kind, int font,
                   int colour, int fill)
{
    int fgc = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    int m = 0;
    if (kind > 0) {
        Draw_Funny_Area_to_PS(kind, x1, y1, x2, y2, 0);
        m = kind <= 2 ? 1 : 2;
        pxView(x1 + m, y1 + m, x2 - m, y2 - m);
    }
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
