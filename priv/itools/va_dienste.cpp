/* va_dienste.cpp -- stand-ins for the property-sheet services.
**
** The VA_ adders put their elements into the real view areas, so that callers
** (the message view area, the buffer sheet) can be tested on the element list.
*/
#include "va_dienste.h"
#include "rivivizave.h"
#include "scview.h"

#include <cctype>
#include <cmath>
#include <cstring>

int BUSY_ANIMATION_FLAG = 0;

#define VA_PIX_PER_CHAR 7
#define VA_STYLE_BITS   0x70000

static int s_cur = -1;
static int s_font = 4096;
static int s_fgc = 0;
static int s_bgc = 15;
/* The view areas of the last register sheet: kept until the next sheet (or
** a reset), so that what the sheet showed can be read back. */
static int s_sheetAreas[SCVIEW_NAREA];
static int s_nSheetAreas = 0;

static void releaseLastSheet(void)
{
    for (int i = 0; i < s_nSheetAreas; i++)
        Free_Scrollable_View_Area(s_sheetAreas[i]);
    s_nSheetAreas = 0;
}

void VA_DIENSTE_Reset_State(void)
{
    s_cur = -1;
    s_font = 4096;
    s_fgc = BLACK_CI;
    s_bgc = WHITE_CI;
    s_nSheetAreas = 0;   /* the view areas themselves are reset with scview */
    BUSY_ANIMATION_FLAG = 0;
}

/* 1 while the current area is a view area in use. */
static int areaOk(void)
{
    return s_cur >= 0 && s_cur < SCVIEW_NAREA && SCVIEW[s_cur].handle >= 0;
}

/* Text colour: the foreground, or grey while the activity int is 0. */
static int textColour(const int *aktiv)
{
    return aktiv && *aktiv == 0 ? Nearest_Color_Index(198, 195, 198) : s_fgc;
}

/* ---------------------------------------------------------------------------
** Drawing layer
** ------------------------------------------------------------------------- */

void VA_Area(int area)
{
    s_cur = area >= 0 && area < SCVIEW_NAREA && SCVIEW[area].handle >= 0 ? area : -1;
    s_font = 4096;
    s_fgc = BLACK_CI;
    s_bgc = WHITE_CI;
}

void VA_Fnt(int font)
{
    s_font = font;
}

void VA_Fgc(int ci)
{
    s_fgc = ci;
}

void VA_Bgc(int ci)
{
    s_bgc = ci;
}

int VA_GetFgc(void)
{
    return s_fgc;
}

/* Visible characters of a text as the view area draws its markup: plain text,
** the text of a colour span after its first blank, the content of a bold
** span of more than one character; other spans count nothing. */
static int visibleChars(const char *text)
{
    if (!text)
        return 0;
    const char MARK = '\xCE';
    int n = 0;
    const char *p = text;
    for (;;) {
        const char *m = strchr(p, MARK);
        if (!m)
            return n + (int)strlen(p);
        n += (int)(m - p);
        if (!m[1])
            return n;
        int letter = toupper(static_cast<unsigned char>(m[1]));
        const char *start = m + 2;
        const char *end = strchr(start, MARK);
        int len = end ? (int)(end - start) : (int)strlen(start);
        if (letter == 'C') {
            const char *blank = static_cast<const char *>(memchr(start, ' ', (size_t)len));
            if (blank && blank + 1 < start + len)
                n += (int)(start + len - blank - 1);
        } else if (letter == 'B' && len > 1) {
            n += len;
        }
        if (!end || !end[1] || strlen(end + 1) <= 1)
            return n;
        p = end + 2;
    }
}

int VATxtPixLen(const char *text, int)
{
    return VA_PIX_PER_CHAR * visibleChars(text);
}

static int widthW(const char *text, int font)
{
    int p = VATxtPixLen(text, font & ~VA_STYLE_BITS);
    int s = (font & VA_STYLE_BITS) ? 2 : 0;
    return p > 0 ? p + s + 3 : s;
}

int VA_Text(int x, int y, const char *text, int *aktiv)
{
    if (!areaOk())
        return 0;
    Add_Text_to_Scrollable_View_Area(s_cur, x, y, text, s_font, textColour(aktiv), 0);
    return widthW(text, s_font);
}

int VA_TextB(int x, int y, const char *text, int *aktiv)
{
    if (!areaOk())
        return 0;
    Add_Text_to_Scrollable_View_Area(s_cur, x, y, text, s_font | 0x10000, textColour(aktiv), 0);
    int p = VATxtPixLen(text, s_font & ~VA_STYLE_BITS);
    return p > 0 ? p + 5 : 2;
}

int VA_TextAlign(int x, int y, const char *text, int vmode, int align, int *aktiv)
{
    if (!areaOk())
        return 0;
    int w = widthW(text, s_font);
    if (align == 1)
        x -= w;
    else if (align == 4)
        x -= (int)lround(w / 2.0);
    if (vmode == 0)
        y += 9;
    else if (vmode == 4)
        y += 5;
    Add_Text_to_Scrollable_View_Area(s_cur, x, y, text, s_font, textColour(aktiv), 0);
    return w;
}

int VA_LogBut(int x, int y, const char *text, int *value, int *aktiv)
{
    if (!areaOk())
        return 0;
    Add_LBUT_to_Scrollable_View_Area(s_cur, x, y, text, s_font, s_fgc, value, aktiv);
    if (!text || !*text)
        return 13;
    int p = VATxtPixLen(text, s_font & ~VA_STYLE_BITS);
    int s = (s_font & VA_STYLE_BITS) ? 2 : 0;
    return p > 0 ? p + 23 + s : 20 + s;
}

void VA_Rechteck(double x1, double y1, double x2, double y2)
{
    if (!areaOk())
        return;
    int ix1 = (int)lround(x1), iy1 = (int)lround(y1), ix2 = (int)lround(x2), iy2 = (int)lround(y2);
    Add_Line_to_Scrollable_View_Area(s_cur, ix1, iy1, ix2, iy1, s_fgc);
    Add_Line_to_Scrollable_View_Area(s_cur, ix2, iy1, ix2, iy2, s_fgc);
    Add_Line_to_Scrollable_View_Area(s_cur, ix2, iy2, ix1, iy2, s_fgc);
    Add_Line_to_Scrollable_View_Area(s_cur, ix1, iy2, ix1, iy1, s_fgc);
}

void VA_RechteckFill(double x1, double y1, double x2, double y2)
{
    if (!areaOk())
        return;
    Add_Rectangle_to_Scrollable_View_Area(s_cur, (int)lround(x1), (int)lround(y1), (int)lround(x2),
                                          (int)lround(y2), s_bgc);
}

/* ---------------------------------------------------------------------------
** Register sheets
** ------------------------------------------------------------------------- */

VA_PS *InitVA_PS(VA_PS *ps)
{
    memset(ps, 0, sizeof *ps);
    ps->hoehe = 150;
    ps->breite = 200;
    return ps;
}

void InitVA_REG(int n, VA_REG *reg)
{
    for (int i = 0; i < n; i++) {
        memset(&reg[i], 0, sizeof reg[i]);
        reg[i].aktiv = 1;
    }
}

int VA_EditPropertySheetRegister2(VA_PS *ps, int n, VA_REG *reg)
{
    releaseLastSheet();
    if (!ps || !reg || n < 1)
        return 0;
    for (int i = 0; i < n; i++) {
        if (!reg[i].refresh || reg[i].aktiv == -2)
            continue;
        int area = Add_Scrollable_View_Area(0, 0, ps->breite, ps->hoehe, reg[i].hslider,
                                            reg[i].vslider);
        if (area < 0)
            continue;
        VA_Area(area);
        reg[i].refresh(area);
        s_sheetAreas[s_nSheetAreas++] = area;
    }
    s_cur = -1;
    return 0;
}

/* ---------------------------------------------------------------------------
** Colours and busy animation
** ------------------------------------------------------------------------- */

int Start_BusyAnimation(int, int)
{
    BUSY_ANIMATION_FLAG = 1;
    return 0;
}

void Stop_BusyAnimation(void)
{
    BUSY_ANIMATION_FLAG = 0;
}
