/* va_dienste.cpp -- stand-ins for the property-sheet services.
**
** A view area only records what is added to it, so that callers (the message
** view area, the buffer sheet) can be tested without a host window.
*/
#include "va_dienste.h"
#include "rivivizave.h"

#include <cctype>
#include <cmath>
#include <cstring>

#define VA_PIX_PER_CHAR 7
#define VA_STYLE_BITS   0x70000

typedef struct VA_AREA_REC {
    int used;
    int bgc;
    int aktiv;
    int n;                          /* elements added, also beyond the kept ones */
    VA_ELEMENT el[VA_NELEMENT];
} VA_AREA_REC;

static VA_AREA_REC s_area[VA_NAREA];
static int s_cur = -1;
static int s_font = 4096;
static int s_fgc = 0;
static int s_bgc = 15;

void VA_DIENSTE_Reset_State(void)
{
    memset(s_area, 0, sizeof s_area);
    s_cur = -1;
    s_font = 4096;
    s_fgc = BLACK_CI;
    s_bgc = WHITE_CI;
}

/* ---------------------------------------------------------------------------
** View areas
** ------------------------------------------------------------------------- */

static VA_AREA_REC *areaRec(int area)
{
    if (area < 0 || area >= VA_NAREA || !s_area[area].used)
        return nullptr;
    return &s_area[area];
}

int Add_Scrollable_View_Area(int, int, int, int, int, int)
{
    for (int i = 0; i < VA_NAREA; i++) {
        if (!s_area[i].used) {
            memset(&s_area[i], 0, sizeof s_area[i]);
            s_area[i].used = 1;
            s_area[i].aktiv = 1;
            s_area[i].bgc = WHITE_CI;
            return i;
        }
    }
    return -1;
}

void Set_Scrollable_View_Area_BackgroundColor(int area, int ci)
{
    VA_AREA_REC *a = areaRec(area);
    if (a)
        a->bgc = ci;
}

void Clear_Scrollable_View_Area(int area)
{
    VA_AREA_REC *a = areaRec(area);
    if (a)
        a->n = 0;
}

void Free_Scrollable_View_Area(int area)
{
    VA_AREA_REC *a = areaRec(area);
    if (a)
        a->used = 0;
    if (s_cur == area)
        s_cur = -1;
}

int Refresh_Scrollable_View_Area(int)
{
    return 0;
}

void Set_ActivState_of_Scrollable_View_Area(int area, int state)
{
    VA_AREA_REC *a = areaRec(area);
    if (a)
        a->aktiv = state;
}

int VA_ElementCount(int area)
{
    if (area < 0 || area >= VA_NAREA)
        return 0;
    return s_area[area].n;
}

const VA_ELEMENT *VA_Element(int area, int i)
{
    if (area < 0 || area >= VA_NAREA || i < 0 || i >= s_area[area].n || i >= VA_NELEMENT)
        return nullptr;
    return &s_area[area].el[i];
}

/* Adds an element to the current area; null while none is current. */
static VA_ELEMENT *addElement(int kind, int x, int y, const char *text, const int *aktiv)
{
    VA_AREA_REC *a = areaRec(s_cur);
    if (!a)
        return nullptr;
    int i = a->n++;
    if (i >= VA_NELEMENT)
        return nullptr;
    VA_ELEMENT *e = &a->el[i];
    memset(e, 0, sizeof *e);
    e->kind = kind;
    e->x = x;
    e->y = y;
    e->font = s_font;
    e->fgc = s_fgc;
    e->bgc = s_bgc;
    e->aktiv = aktiv ? *aktiv : 1;
    snprintf(e->text, sizeof e->text, "%s", text ? text : "");
    return e;
}

/* ---------------------------------------------------------------------------
** Drawing layer
** ------------------------------------------------------------------------- */

void VA_Area(int area)
{
    s_cur = areaRec(area) ? area : -1;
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
    if (!areaRec(s_cur))
        return 0;
    addElement(VA_EL_TEXT, x, y, text, aktiv);
    return widthW(text, s_font);
}

int VA_TextB(int x, int y, const char *text, int *aktiv)
{
    if (!areaRec(s_cur))
        return 0;
    VA_ELEMENT *e = addElement(VA_EL_TEXTB, x, y, text, aktiv);
    if (e)
        e->font = s_font | 0x10000;
    int p = VATxtPixLen(text, s_font & ~VA_STYLE_BITS);
    return p > 0 ? p + 5 : 2;
}

int VA_TextAlign(int x, int y, const char *text, int vmode, int align, int *aktiv)
{
    if (!areaRec(s_cur))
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
    addElement(VA_EL_TEXT, x, y, text, aktiv);
    return w;
}

int VA_LogBut(int x, int y, const char *text, int *value, int *aktiv)
{
    if (!areaRec(s_cur))
        return 0;
    VA_ELEMENT *e = addElement(VA_EL_LOGBUT, x, y, text, aktiv);
    if (e)
        e->x2 = value ? *value : 0;
    if (!text || !*text)
        return 13;
    int p = VATxtPixLen(text, s_font & ~VA_STYLE_BITS);
    int s = (s_font & VA_STYLE_BITS) ? 2 : 0;
    return p > 0 ? p + 23 + s : 20 + s;
}

static void addRect(int kind, double x1, double y1, double x2, double y2)
{
    VA_ELEMENT *e = addElement(kind, (int)lround(x1), (int)lround(y1), nullptr, nullptr);
    if (e) {
        e->x2 = (int)lround(x2);
        e->y2 = (int)lround(y2);
    }
}

void VA_Rechteck(double x1, double y1, double x2, double y2)
{
    addRect(VA_EL_RECHTECK, x1, y1, x2, y2);
}

void VA_RechteckFill(double x1, double y1, double x2, double y2)
{
    addRect(VA_EL_RECHTFILL, x1, y1, x2, y2);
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
        Free_Scrollable_View_Area(area);
    }
    s_cur = -1;
    return 0;
}

