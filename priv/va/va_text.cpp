/* va_text.cpp -- the value-editor layer's state, the markup-aware text width
** and the text elements.
**
** Texts may carry print-list markup: 0xCE, a code letter, the content, a
** closing 0xCE and its letter. Only what the view area shows counts for the
** width: the content of a "B" markup, the part of a "C" markup behind its
** colour word.
*/
#include "va_text.h"
#include "va_intern.h"
#include "va_knopf.h"
#include "va_tabkopf.h"
#include "va_wert.h"
#include "va_zeichnen.h"

#include "rivivizave.h"
#include "scview.h"
#include "sctext.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

// Keeps the layer's shared state (current area, font, colours, the per-column colour tables and
// the tabulator), measures texts, and adds text elements to the current view area. Every adder
// first checks that an area is current. It then adds the element through the local text helper,
// which picks the colour from the activity int. It returns a width worked out from the
// markup-aware pixel length, so callers can chain elements along a line. The widths come from
// fixed fonts or the current font, never from the element after it is added.
int _active = 1;
int _inactive = 0;

static int AREA = -1;            /* current view area, -1 none */
static int FONT = 4096;          /* current font code with style flags */
static int FGCOLOR = 0;          /* current foreground colour index */
static int BGCOLOR = 15;         /* current background colour index */
// -1 in entry 0 marks a table as unset; the setters and getters below fill in the defaults before
// using it.
static int FCI[3] = {-1, -1, -1};  /* colours of value fields by column */
static int TCI[3] = {-1, -1, -1};  /* colours of texts by column */
static double DXVIEWAREA = 20.0;   /* column step of the tabulator */
static double RXVIEWAREA = 10.0;   /* left margin of the tabulator */

#define VA_TEXT_MAX 256   /* formatted texts: 255 characters */
#define MARKE '\xCE'

// Also resets the drawing, button, value and table-header modules, so one call returns the whole
// layer to its start values. The colours here come from BLACK_CI and WHITE_CI, while VA_Area looks
// them up by RGB.
void VA_Reset_State(void)
{
    AREA = -1;
    FONT = 4096;
    FGCOLOR = BLACK_CI;
    BGCOLOR = WHITE_CI;
    for (int i = 0; i < 3; i++)
        FCI[i] = TCI[i] = -1;
    DXVIEWAREA = 20.0;
    RXVIEWAREA = 10.0;
    _active = 1;
    _inactive = 0;
    VA_ZEICHNEN_Reset_State();
    VA_KNOPF_Reset_State();
    VA_WERT_Reset_State();
    VA_TABKOPF_Reset_State();
}

/* ---------------------------------------------------------------------------
** Shared helpers
** ------------------------------------------------------------------------- */

int VA_Runden(double v)
{
    // Rounds half away from zero: 2.5 gives 3, -2.5 gives -3, and 2.4 gives 2.
    return (int)(v < 0.0 ? ceil(v - 0.5) : floor(v + 0.5));
}

// Hands data to the last element of the area as its free function, but only when the area is open,
// that element has the given type, and it has no free function yet. In every other case data is
// freed at once, so the caller must not touch data after this call.
void VA_EigentumAnLetztes(int area, int type, void *data, void (*frei)(void *))
{
    SCVIEW_AREA *a = area >= 0 && area < SCVIEW_NAREA && SCVIEW[area].handle >= 0 ? &SCVIEW[area] : nullptr;
    if (a && a->tail && a->tail->type == type && !a->tail->freefunc) {
        Set_FreeFunc_to_last_Member_of_SVA(area, frei, data);
        return;
    }
    frei(data);
}

int VA_GrauCI(void)
{
    return Nearest_Color_Index(198, 195, 198);
}

// A null activity pointer counts as active.
int VA_AktivFarbe(const int *aktiv)
{
    return !aktiv || *aktiv ? FGCOLOR : VA_GrauCI();
}

/* Pixel length of the markup-aware text in the font currently selected. */
static int markupLaenge(const char *text)
{
    int n = 0;
    const char *p = text;
    char stueck[512];
    // Adds up the plain runs between markers and the visible part of each markup. Example "ab",
    // 0xCE, "Bxyz", 0xCE, "Bcd": it measures "ab", then "xyz", skips the closing marker and its
    // letter, and measures "cd".
    for (;;) {
        const char *m = strchr(p, MARKE);
        if (!m)
            return n + Get_TextLength(p);
        // A run longer than 511 bytes is measured only up to the buffer size.
        snprintf(stueck, sizeof stueck, "%.*s", (int)(m - p), p);
        n += Get_TextLength(stueck);
        /* A marker as the last byte has no code letter: the scan ends. */
        if (!m[1])
            return n;
        int letter = toupper((unsigned char)m[1]);
        const char *inhalt = m + 2;
        const char *ende = strchr(inhalt, MARKE);
        int len = ende ? (int)(ende - inhalt) : (int)strlen(inhalt);
        // For C only the text behind the first blank of the content counts, and nothing when the
        // blank is its last character. For B the content counts only when it is longer than one
        // character. Other code letters add nothing.
        if (letter == 'C') {
            const char *blank = (const char *)memchr(inhalt, ' ', (size_t)len);
            if (blank && blank + 1 < inhalt + len) {
                snprintf(stueck, sizeof stueck, "%.*s", (int)(inhalt + len - blank - 1), blank + 1);
                n += Get_TextLength(stueck);
            }
        } else if (letter == 'B' && len > 1) {
            snprintf(stueck, sizeof stueck, "%.*s", len, inhalt);
            n += Get_TextLength(stueck);
        }
        // The scan stops when there is no closing marker or nothing follows the closing marker's
        // letter; otherwise it continues behind that letter.
        if (!ende || strlen(ende + 1) <= 1)
            return n;
        p = ende + 2;
    }
}

int VA_PixLen(const char *text, int font)
{
    if (!text)
        return 0;
    // The font is selected with its style bits cleared, so bold or shadow never changes p; the
    // style allowance is added by the callers.
    Pop_RFont(font & ~VA_STYLE_BITS);
    int p = markupLaenge(text);
    Push_RFont();
    return p;
}

/* W from a measured p and the font's style bits. */
static int breiteW(int p, int font)
{
    // Example: p = 40 in a bold font gives 40 + 2 + 3 = 45; an empty text in the plain font gives
    // 0.
    int s = (font & VA_STYLE_BITS) ? 2 : 0;
    return p > 0 ? p + s + 3 : s;
}

int VATxtPixLen(const char *text, int font)
{
    return breiteW(VA_PixLen(text, font), font);
}

/* ---------------------------------------------------------------------------
** State
** ------------------------------------------------------------------------- */

void VA_Area(int area)
{
    AREA = area;
    FONT = 4096;
    // The colours are looked up by RGB because indices depend on the palette.
    FGCOLOR = Nearest_Color_Index(0, 0, 0);
    BGCOLOR = Nearest_Color_Index(255, 255, 255);
    // The button module starts a fresh page for this area.
    VA_Knopf_NeueSeite(area);
}

int VA_GetArea(void)
{
    return AREA;
}

int VA_GetFnt(void)
{
    return FONT;
}

int VA_GetFgc(void)
{
    return FGCOLOR;
}

int VA_GetBgc(void)
{
    return BGCOLOR;
}

void VA_Fnt(int font)
{
    FONT = font;
}

void VA_Fgc(int colour)
{
    FGCOLOR = colour;
}

void VA_Bgc(int colour)
{
    BGCOLOR = colour;
}

void VASetDefaultCIs(void)
{
    FCI[0] = BLACK_CI;
    FCI[1] = Nearest_Color_Index(100, 72, 49);
    FCI[2] = Nearest_Color_Index(0, 0, 150);
    TCI[0] = BLACK_CI;
    TCI[1] = Nearest_Color_Index(132, 97, 66);
    TCI[2] = Nearest_Color_Index(64, 128, 192);
}

static void setzeCI(int *tab, int index, int colour)
{
    if (index < 0)
        return;
    // Filling the defaults first keeps the other two entries from staying -1 after a single set.
    if (tab[0] == -1)
        VASetDefaultCIs();
    tab[index > 2 ? 2 : index] = colour;
}

void VASetTCI(int index, int colour)
{
    setzeCI(TCI, index, colour);
}

void VASetFCI(int index, int colour)
{
    setzeCI(FCI, index, colour);
}

static int holeCI(const int *tab, double x)
{
    if (tab[0] == -1)
        VASetDefaultCIs();
    // With margin 10 and step 20: x = 29.9 gives entry 0, x = 30 gives entry 1, and x = 50 gives
    // entry 2.
    if (x >= RXVIEWAREA + 2.0 * DXVIEWAREA)
        return tab[2];
    if (x >= RXVIEWAREA + DXVIEWAREA)
        return tab[1];
    return tab[0];
}

int VAGetTCI(double x)
{
    return holeCI(TCI, x);
}

int VAGetFCI(double x)
{
    return holeCI(FCI, x);
}

void VASetDefaultXAbstaende(void)
{
    RXVIEWAREA = 10.0;
    DXVIEWAREA = 20.0;
}

void VASetXRand(double margin)
{
    RXVIEWAREA = margin;
}

void VASetXTabulator(double step)
{
    DXVIEWAREA = step;
}

int VA_xt(double column)
{
    // Example: column 1.5 gives 1.5 * 20 + 10 = 40.
    return (int)(column * DXVIEWAREA + RXVIEWAREA);
}

void VA_Textbox(void)
{
}

/* ---------------------------------------------------------------------------
** Text elements
** ------------------------------------------------------------------------- */

/* Adds the text at (x, y) in font and the colour of the activity. */
static void text(int x, int y, const char *t, int font, const int *aktiv)
{
    // A null text is added as an empty string, so the view area never receives null.
    Add_Text_to_Scrollable_View_Area(AREA, x, y, t ? t : "", font, VA_AktivFarbe(aktiv), 0);
}

int VA_Text(int x, int y, const char *t, int *aktiv)
{
    if (AREA < 0)
        return 0;
    text(x, y, t, FONT, aktiv);
    return VATxtPixLen(t, FONT);
}

/* The formatted text (cut to 255 characters) by VA_Text or VA_TextB, always
** active. */
static int formatiert(int fett, int x, int y, const char *format, va_list ap)
{
    if (AREA < 0 || !format)
        return 0;
    char t[VA_TEXT_MAX];
    // Longer results are cut to 255 characters plus the terminator.
    vsnprintf(t, sizeof t, format, ap);
    return fett ? VA_TextB(x, y, t, &_active) : VA_Text(x, y, t, &_active);
}

int VA_TextActive(int x, int y, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int w = formatiert(0, x, y, format, ap);
    va_end(ap);
    return w;
}

int VA_TextB(int x, int y, const char *t, int *aktiv)
{
    if (AREA < 0)
        return 0;
    text(x, y, t, FONT | VA_STYLE2, aktiv);
    // The width is measured without the shadow style: p = 40 returns 45, an empty text returns 2.
    int p = VA_PixLen(t, FONT);
    return p > 0 ? p + 5 : 2;
}

int VA_TextBActive(int x, int y, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int w = formatiert(1, x, y, format, ap);
    va_end(ap);
    return w;
}

int VA_TextS(int x, int y, const char *t, int *aktiv)
{
    if (AREA < 0)
        return 0;
    // Adding 2 to the font code turns the standard font 4096 into the index font 4098. The width
    // is still measured in the current font with its style bits cleared, plus 2.
    text(x, y, t, FONT + 2, aktiv);
    return VATxtPixLen(t, FONT & ~VA_STYLE_BITS) + 2;
}

/* x after the alignment for a width w: 1 right-aligned, 4 centred. */
static int ausgerichtetX(int x, int w, int align)
{
    if (align == 1)
        return x - w;
    // Centring on x: w = 45 gives x - VA_Runden(22.5) = x - 23.
    if (align == 4)
        return x - VA_Runden(w / 2.0);
    return x;
}

static int grundlinie(int y, int vmode)
{
    return vmode == 0 ? y + 9 : vmode == 4 ? y + 5 : y;
}

int VA_TextAlign(int x, int y, const char *t, int vmode, int align, int *aktiv)
{
    if (AREA < 0)
        return 0;
    int w = VATxtPixLen(t, FONT);
    text(ausgerichtetX(x, w, align), grundlinie(y, vmode), t, FONT, aktiv);
    return w;
}

int VA_TextZentriert(int y, const char *t, int *aktiv)
{
    if (AREA < 0)
        return 0;
    int w = VATxtPixLen(t, FONT);
    // The area width from its area-info entry is halved with integer division: width 400 and w =
    // 45 place the text at 200 - 23 = 177.
    text(VA_AreaInfoBreite(AREA) / 2 - VA_Runden(w / 2.0), y, t, FONT, aktiv);
    return w;
}

int VA_TextBZentriert(int y, const char *t, int *aktiv)
{
    return VA_TextZentriert(y, t, aktiv);
}

int VA_TextLink(int x, int y, const char *t, int value, int *target, int *aktiv)
{
    if (AREA < 0)
        return 0;
    int w = VATxtPixLen(t, FONT);
    text(x, y, t, FONT, aktiv);
    // A null activity pointer draws the text in the foreground colour but adds no selectable area.
    if (aktiv && *aktiv) {
        // The clickable rectangle spans the text width from 10 pixels above the baseline down to
        // it.
        Add_SingleSelectableArea_to_Scrollable_View_Area(AREA, x, y - 10, x + w, y, value, target);
        Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(AREA, 18);
    }
    return w;
}

static int leer(const char *t)
{
    return !t || !*t;
}

/* Text and lower index as VA_TextIndex; *pr gets the running width. */
static int textMitIndex(int x, int y, const char *t, const char *index, int font, const int *aktiv)
{
    // Text and index are always measured in the standard and index fonts, whatever the current
    // font is; bold only ORs 0x10000 into 4096 (0x11000) and 4098 (0x11002).
    int fett = (font & VA_BOLD) != 0;
    int b = fett ? 2 : 0;
    int p1 = VA_PixLen(t, 4096);
    int w = b + (p1 > 0 ? p1 + 3 : 0);
    text(x, y, t, fett ? 0x11000 : 4096, aktiv);
    if (leer(index))
        return w;
    // The index sits one pixel lower, behind the text. Plain, with p1 = 30 and p2 = 10: the text
    // takes 33, the index starts at x + 34, and the result is 33 + 14 = 47.
    text(x + w + 1, y + 1, index, fett ? 0x11002 : 4098, aktiv);
    int p2 = VA_PixLen(index, 4098);
    return w + b + (p2 > 0 ? p2 + 4 : 1);
}

int VA_TextIndex(int x, int y, const char *t, const char *index, int *aktiv)
{
    if (AREA < 0)
        return 0;
    return textMitIndex(x, y, t, index, FONT, aktiv);
}

int VA_TextIndexB(int x, int y, const char *t, const char *index, int *aktiv)
{
    if (AREA < 0)
        return 0;
    return textMitIndex(x, y, t, index, FONT | VA_BOLD, aktiv);
}

int VA_TextIndexUO(int x, int y, const char *t, const char *lower, const char *upper, int *aktiv)
{
    if (AREA < 0)
        return 0;
    int r = textMitIndex(x, y, t, lower, FONT, aktiv);
    if (leer(upper))
        return r;
    int fett = (FONT & VA_BOLD) != 0;
    int b = fett ? 2 : 0;
    int k = leer(lower) ? 0 : 1;
    // The upper index starts behind the lower one, pulled back one pixel when a lower index
    // exists; its width p3 + 3 is added to r.
    text(x + r - k, y - 5, upper, fett ? 0x11002 : 4098, aktiv);
    int p3 = VA_PixLen(upper, 4098);
    return b + r + (p3 > 0 ? p3 + 3 : 0) - k;
}

int VA_TextAlignIndex(int x, int y, const char *t, const char *index, int vmode, int align, int *aktiv)
{
    if (AREA < 0)
        return 0;
    int stil = FONT & VA_STYLE_BITS;
    int wText = breiteW(VA_PixLen(t, 4096), stil);
    int w = wText;
    if (!leer(index)) {
        int p2 = VA_PixLen(index, 4098);
        // Without style bits this matches textMitIndex: p = 30 and p2 = 10 give 33 + 16 - 2 = 47.
        // Both fonts keep the current style bits.
        w += (p2 > 0 ? p2 + 6 : 3) - (stil ? 0 : 2);
    }
    int xa = ausgerichtetX(x, w, align), ya = grundlinie(y, vmode);
    text(xa, ya, t, 4096 | stil, aktiv);
    if (!leer(index))
        text(xa + wText + 1, ya + 1, index, 4098 | stil, aktiv);
    return w;
}

int VA_Text_(int x, int y, const char *t, int *aktiv)
{
    if (AREA < 0)
        return 0;
    int w = VATxtPixLen(t, FONT);
    // The line is added before the text and reaches 2 pixels beyond it on each side, 3 pixels
    // below the baseline.
    VA_Linie(x - 2, y + 3, x + w + 2, y + 3);
    text(x, y, t, FONT, aktiv);
    return w + 4;
}

int VA_TextU(int x, int y, const char *t, int *aktiv)
{
    if (AREA < 0)
        return 0;
    int w = VATxtPixLen(t, FONT);
    VA_RechteckFill(x - 3, y + 5, x + w + 3, y - 12);
    text(x, y, t, FONT, aktiv);
    return w + 6;
}

int VA_TextUB(int x, int y, const char *t, int *aktiv)
{
    if (AREA < 0)
        return 0;
    int w = VATxtPixLen(t, FONT);
    VA_RechteckFill(x - 3, y + 5, x + w + 3, y - 12);
    text(x, y, t, FONT | VA_STYLE2, aktiv);
    // The width is the VA_TextB width plus 6 for the 3-pixel margins of the box.
    int p = VA_PixLen(t, FONT);
    return p > 0 ? p + 11 : 8;
}
