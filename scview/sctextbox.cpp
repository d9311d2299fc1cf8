/* sctextbox.cpp -- text boxes: line layout, drawing of the contents and the
** editor with its keys, mouse marks, clipboard and special characters.
**
** Lines are laid out anew on every drawing, so the line table always follows
** the text after an edit. The closing character of the text (by convention
** the line feed) is never deleted and the cursor never passes it.
*/
#include "sctextbox.h"

#include <cstdlib>
#include <cstring>

#include "rivivizave.h"
#include "scview_intern.h"
#include "zamalloc.h"

// Baselines lie this far apart, and both the visible line count and the mapping from mouse to line
// divide by it.
#define TB_ZEILE        14      /* line step in pixels */
#define TB_RAND_X       7       /* text start right of the box edge */
#define TB_BASIS        16      /* first baseline below the box top */
// When full, the table grows fourfold in zeileMerken: 50, 200, 800 entries.
#define TB_TABELLE      50      /* line-table capacity at creation */
// Fonts whose low 16 bits are zero are measured with a fixed width of 8 pixels per character less
// 3.
#define TB_FONT         4099    /* box font at creation */
// Clipboard text beyond this many bytes is not pasted.
#define TB_PASTE        5000    /* bytes read from the clipboard at most */
#define TB_MASKE        0x1400A /* keys, wheel, right and left button */
#define TB_ZIEH_MASKE   0x40000021 /* while marking: moves, wait limit */

// Set only while Edit_TextBox runs; the special-character menu entry and pxQTxX_Special read it.
SCVIEW_TEXTBOX *ACTIV_BOX = nullptr;

/* Colour indices looked up once (-1: not yet). */
static int s_markFarbe = -1, s_cursorFarbe = -1, s_fuellFarbe = -1, s_rollFarbe = -1;

void SCTEXTBOX_Reset_State(void)
{
    ACTIV_BOX = nullptr;
    s_markFarbe = s_cursorFarbe = s_fuellFarbe = s_rollFarbe = -1;
}

static void farbenHolen(void)
{
    // Looked up once after each reset; SCTEXTBOX_Reset_State sets them back to -1 so they are
    // looked up again.
    if (s_markFarbe >= 0)
        return;
    s_markFarbe = Nearest_Color_Index(153, 180, 209);
    s_cursorFarbe = Nearest_Color_Index(0, 0, 255);
    s_fuellFarbe = Nearest_Color_Index(255, 140, 140);
    s_rollFarbe = Nearest_Color_Index(88, 199, 143);
}

/* ==================== State ==================== */

SCVIEW_TEXTBOX *Create_SCVIEW_TEXTBOX(char *text, int maximum)
{
    SCVIEW_TEXTBOX *tb = static_cast<SCVIEW_TEXTBOX *>(ReallocCheck_(nullptr, sizeof *tb));
    // Zeroing leaves first, nlines, the marks and cursorx at 0 and element null.
    memset(tb, 0, sizeof *tb);
    tb->nlinemax = TB_TABELLE;
    tb->lines = static_cast<char **>(ReallocCheck_(nullptr, TB_TABELLE * sizeof(char *)));
    tb->font = TB_FONT;
    tb->maxlen = maximum;
    tb->len = text ? (int)strlen(text) : 0;
    // The box edits the caller's buffer in place and never owns it; an insert leaves strlen at
    // most maxlen, so the buffer needs maxlen + 1 bytes.
    tb->start = text;
    tb->cursor = text;
    return tb;
}

void Free_SCVIEW_TEXTBOX(SCVIEW_TEXTBOX *tb)
{
    if (!tb)
        return;
    // Clearing ACTIV_BOX keeps the menu hook from inserting into a freed box.
    if (ACTIV_BOX == tb)
        ACTIV_BOX = nullptr;
    // Only the line table and the box are freed; the text buffer stays with the caller.
    FREEN_(&tb->lines);
    FREEN_(&tb);
}

/* ==================== Measuring and layout ==================== */

/* Width of the first n characters of s in the box font (selected). */
static int breite(const SCVIEW_TEXTBOX *tb, const char *s, int n)
{
    if (n <= 0)
        return 0;
    // Fixed width: five characters measure 8 * 5 - 3 = 37 pixels.
    if ((tb->font & 0xFFFF) == 0)
        return 8 * n - 3;
    int box[4] = {0, 0, 0, 0};
    pxQTxX(s, n, 0, 0, box, 0);
    return box[1] - box[0];
}

void pxQTxX_Special(const char *text, int n, int x, int y, int *box, int value)
{
    // Same fixed-width rule as breite, but keyed to the box being edited.
    if (ACTIV_BOX && (ACTIV_BOX->font & 0xFFFF) == 0) {
        box[0] = 0;
        box[1] = n > 0 ? 8 * n - 3 : 0;
        return;
    }
    pxQTxX(text, n, x, y, box, value);
}

static void zeileMerken(SCVIEW_TEXTBOX *tb, char *start)
{
    if (tb->nlines >= tb->nlinemax) {
        tb->nlinemax *= 4;
        tb->lines = static_cast<char **>(ReallocCheck_(tb->lines, (size_t)tb->nlinemax * sizeof(char *)));
    }
    tb->lines[tb->nlines++] = start;
}

static int istEnde(char c)
{
    return c == '\n' || c == '\0';
}

/* Start of the line after the one that starts at q (q not at the end). */
static char *naechsteZeile(const SCVIEW_TEXTBOX *tb, char *q, int aw)
{
    // A line feed at q ends an empty line, and the next line begins right after it.
    if (q[0] == '\n')
        return q + 1;
    // A line of one character; a line feed after it belongs to this line.
    if (istEnde(q[1]))
        return q + 1 + (q[1] == '\n');
    for (int n = 1;; n++) {
        int w = breite(tb, q, n);
        if (w <= aw) {
            if (istEnde(q[n + 1]))
                return q + n + 1 + (q[n + 1] == '\n');
            continue;
        }
        /* Too wide: end at the last blank of q[1 .. n], else split the word. */
        for (int k = n; k >= 1; k--)
            if (q[k] == ' ')
                return q + k + 1;
        return q + n;
    }
}

void TextBox_Layout(SCVIEW_TEXTBOX *tb, int x1, int x2)
{
    // The table is refilled from scratch on every layout.
    tb->nlines = 0;
    if (!tb->start)
        return;
    // Lines get the box width less 20 pixels: a box from 100 to 300 allows 180.
    const int aw = x2 - x1 - 20;
    // naechsteZeile measures in the selected font, so the box font is selected around the whole
    // layout.
    Pop_RFont(tb->font);
    char *q = tb->start;
    for (;;) {
        // The terminating zero gets its own entry, so nlines is one more than the number of text
        // lines and lines[k + 1] exists for each text line k; "ab\n" gives 2 entries.
        zeileMerken(tb, q);
        if (*q == '\0')
            break;
        q = naechsteZeile(tb, q, aw);
    }
    Push_RFont();
}

/* Index of the line that holds p: the last whose start is not after p. */
static int zeileVon(const SCVIEW_TEXTBOX *tb, const char *p)
{
    int k = 0;
    // Starts are in increasing order, so the last start not after p is the line that holds it.
    for (int i = 1; i < tb->nlines; i++)
        if (tb->lines[i] <= p)
            k = i;
    return k;
}

/* Characters of line k up to its end (a closing line feed included). */
static int zeilenLaenge(const SCVIEW_TEXTBOX *tb, int k)
{
    // The final entry marks the text end and has no length of its own.
    if (k + 1 >= tb->nlines)
        return 0;
    return (int)(tb->lines[k + 1] - tb->lines[k]);
}

/* The cursor's upper limit: the closing line feed, or the text end when
** the text has none (an empty buffer or a caller's text without it), so
** that typing there still appends. */
static char *letztes(const SCVIEW_TEXTBOX *tb)
{
    const size_t n = strlen(tb->start);
    // For "ab\n" the limit is the line feed at index 2; for "ab" it is the terminator at index 2.
    return n > 0 && tb->start[n - 1] == '\n' ? tb->start + n - 1 : tb->start + n;
}

/* The last cursor position of line k: before the next line's start, or the
** upper limit on the last line. */
static char *zeilenEnde(const SCVIEW_TEXTBOX *tb, int k)
{
    char *e = tb->lines[k + 1];
    return *e == '\0' ? letztes(tb) : e - 1;
}

/* ==================== Drawing ==================== */

static void schneide(int *x1, int *y1, int *x2, int *y2, int bx1, int by1, int bx2, int by2)
{
    if (bx1 > *x1) *x1 = bx1;
    if (by1 > *y1) *y1 = by1;
    if (bx2 < *x2) *x2 = bx2;
    if (by2 < *y2) *y2 = by2;
}

void Draw_TextBox_Contents(SCVIEW_TEXTBOX *tb, int x1, int y1, int x2, int y2, int farbe, int hintergrund)
{
    if (!tb)
        return;
    farbenHolen();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    const int fg = pxQFgc();
    // Drawing is clipped to the inside of the frame and to the viewport the caller already set.
    int cx1 = x1 + 1, cy1 = y1 + 1, cx2 = x2 - 1, cy2 = y2 - 1;
    schneide(&cx1, &cy1, &cx2, &cy2, vx1, vy1, vx2, vy2);
    if (cx1 > cx2 || cy1 > cy2) {
        // cursorx 0 records that no cursor is on screen, so cursorLoeschen draws nothing.
        tb->cursorx = 0;
        return;
    }
    pxView(cx1, cy1, cx2, cy2);
    pxFgc(hintergrund);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    // A height of 100 gives (100 - 22) / 14 = 5, and the loop then draws up to 6 lines, the last
    // one cut by the clip.
    tb->visible = (y2 - y1 - 22) / TB_ZEILE;
    TextBox_Layout(tb, x1, x2);
    Pop_RFont(tb->font);
    const bool mark = tb->markstart && tb->markend && tb->markstart < tb->markend;
    // nlines - 1 leaves out the entry of the text end.
    for (int k = tb->first; k < tb->nlines - 1 && k <= tb->first + tb->visible; k++) {
        char *a = tb->lines[k];
        int n = zeilenLaenge(tb, k);
        // The line feed is neither drawn nor marked.
        if (n > 0 && a[n - 1] == '\n')
            n--;
        const int basis = y1 + TB_BASIS + TB_ZEILE * (k - tb->first);
        // Only the part of the mark inside this line is filled; vor and bis are the character
        // offsets where it starts and ends in the line.
        if (mark && tb->markstart < a + n && tb->markend > a) {
            int vor = tb->markstart > a ? (int)(tb->markstart - a) : 0;
            int bis = tb->markend < a + n ? (int)(tb->markend - a) : n;
            pxFgc(s_markFarbe);
            pxRect(x1 + TB_RAND_X + 1 + breite(tb, a, vor), basis - 10,
                   x1 + TB_RAND_X + breite(tb, a, bis) + 1, basis + 2);
        }
        if (n > 0) {
            pxFgc(farbe);
            pxText(x1 + TB_RAND_X, basis, a, n);
        }
    }
    Push_RFont();
    // The redraw erased the cursor, so its recorded position is cleared.
    tb->cursorx = 0;
    // The caller's colour and viewport are put back.
    pxFgc(fg);
    pxView(vx1, vy1, vx2, vy2);
}

/* Draws the cursor in the colour (the background erases it). */
static void cursorZeichnen(SCVIEW_TEXTBOX *tb, int farbe)
{
    if (!tb->cursor || tb->nlines == 0)
        return;
    const int k = zeileVon(tb, tb->cursor);
    // A cursor on a line scrolled out of view is not drawn, and cursorx keeps its value.
    if (k < tb->first || k > tb->first + tb->visible)
        return;
    const char *a = tb->lines[k];
    const int n = (int)(tb->cursor - a);
    const int x = tb->x1 + TB_RAND_X + (n > 0 ? breite(tb, a, n) + 2 : 0);
    const int y = tb->y1 + TB_BASIS + TB_ZEILE * (k - tb->first);
    const int fg = pxQFgc();
    pxFgc(farbe);
    pxLine(x, y - 10, x, y + 4);
    pxFgc(fg);
    // Drawing in the background colour erases the cursor, and cursorx 0 then records that none is
    // shown.
    tb->cursorx = farbe == tb->bgcolor ? 0 : x;
    tb->cursory = y;
}

static void cursorZeigen(SCVIEW_TEXTBOX *tb)
{
    cursorZeichnen(tb, s_cursorFarbe);
}

static void cursorLoeschen(SCVIEW_TEXTBOX *tb)
{
    if (tb->cursorx)
        cursorZeichnen(tb, tb->bgcolor);
}

static void inhaltZeichnen(SCVIEW_TEXTBOX *tb)
{
    Draw_TextBox_Contents(tb, tb->x1, tb->y1, tb->x2, tb->y2, tb->fgcolor, tb->bgcolor);
}

/* The fill bar of the length and, with more lines than shown, the scroll
** indicator. */
static void infoBalken(SCVIEW_TEXTBOX *tb)
{
    const int fg = pxQFgc();
    // The bar shows how much of maxlen is used: len 50 of maxlen 200 fills a quarter of the box
    // width less 7.
    const double anteil = tb->maxlen > 0 ? (double)tb->len / tb->maxlen : 0.0;
    pxFgc(s_fuellFarbe);
    pxRect(tb->x1 + 2, tb->y2 - 3, tb->x1 + 2 + (int)(anteil * (tb->x2 - tb->x1 - 7)), tb->y2 - 2);
    if (tb->nlines > tb->visible && tb->nlines > 1) {
        const double h = tb->y2 - tb->y1 - 4, n = tb->nlines - 1;
        pxFgc(s_rollFarbe);
        // The indicator spans lines first to first + visible + 1 out of nlines - 1, scaled to the
        // inner height.
        pxRect(tb->x2 - 3, tb->y1 + 2 + (int)(h * tb->first / n), tb->x2 - 2,
               tb->y1 + 2 + (int)(h * (tb->visible + tb->first + 1) / n));
    }
    pxFgc(fg);
}

/* Scrolls so that the cursor's line is shown; redraws when it scrolled. */
static void cursorSichtbar(SCVIEW_TEXTBOX *tb)
{
    const int k = zeileVon(tb, tb->cursor);
    int erste = tb->first;
    // Scrolls only as far as needed: up to the cursor's line, or down until it is the last of
    // visible + 1 shown lines.
    if (k < erste)
        erste = k;
    else if (k - erste > tb->visible)
        erste = k - tb->visible;
    if (erste != tb->first) {
        tb->first = erste;
        inhaltZeichnen(tb);
    }
}

/* ==================== Cursor ==================== */

static void markeWeg(SCVIEW_TEXTBOX *tb)
{
    tb->markstart = tb->markend = nullptr;
}

static bool hatMarke(const SCVIEW_TEXTBOX *tb)
{
    // A mark counts only when both ends are set and start lies before end.
    return tb->markstart && tb->markend && tb->markstart < tb->markend;
}

static void cursorKlemmen(SCVIEW_TEXTBOX *tb)
{
    // Keeps the cursor between start and the upper limit; it is called after every move and edit.
    if (tb->cursor < tb->start)
        tb->cursor = tb->start;
    char *l = letztes(tb);
    if (tb->cursor > l)
        tb->cursor = l;
}

/* Cursor from a mouse position inside the box. */
static void cursorVonMaus(SCVIEW_TEXTBOX *tb, int mx, int my)
{
    if (tb->nlines == 0)
        TextBox_Layout(tb, tb->x1, tb->x2);
    // With y1 100, first 0 and the mouse at 130, (130 - 100 - 7) / 14 = 1 selects the second line.
    int k = (my - tb->y1 - 7) / TB_ZEILE + tb->first;
    if (k < 0)
        k = 0;
    // Below the last text line the cursor goes to the upper limit.
    if (k >= tb->nlines - 1) {
        tb->cursor = letztes(tb);
        return;
    }
    char *a = tb->lines[k];
    const int n = zeilenLaenge(tb, k);
    const int x0 = tb->x1 + TB_RAND_X;
    int i = 0;
    // Stops at the first character boundary to the right of the mouse.
    while (i < n && mx > x0 + breite(tb, a, i) + 2)
        i++;
    if (i >= n) {
        tb->cursor = zeilenEnde(tb, k);
    } else if (i > 0) {
        const int links = x0 + breite(tb, a, i - 1) + 2, rechts = x0 + breite(tb, a, i) + 2;
        // The nearer boundary wins: with links 110 and rechts 118, a mouse at 113 puts the cursor
        // before character i - 1.
        tb->cursor = a + (mx - links < rechts - mx ? i - 1 : i);
    } else {
        tb->cursor = a;
    }
    cursorKlemmen(tb);
}

/* Pixel offset of the cursor in its line. */
static int cursorVersatz(const SCVIEW_TEXTBOX *tb, int k)
{
    const int n = (int)(tb->cursor - tb->lines[k]);
    return n > 0 ? breite(tb, tb->lines[k], n) + 2 : 0;
}

static void waagrecht(SCVIEW_TEXTBOX *tb, int n)
{
    markeWeg(tb);
    // Moving left past the start stops at the start and never forms a pointer before the buffer.
    if (n < 0 && tb->cursor - tb->start < -n)
        tb->cursor = tb->start;
    else
        tb->cursor += n;
    cursorKlemmen(tb);
}

static void senkrecht(SCVIEW_TEXTBOX *tb, int n)
{
    markeWeg(tb);
    if (tb->nlines < 2)
        return;
    const int k = zeileVon(tb, tb->cursor);
    // The pixel offset is kept so that up and down land near the same column even with
    // proportional fonts.
    const int versatz = cursorVersatz(tb, k);
    int z = k + n;
    // nlines - 2 is the last text line, because the final entry is the text end.
    if (z > tb->nlines - 2)
        z = tb->nlines - 2;
    if (z < 0)
        z = 0;
    char *a = tb->lines[z];
    char *ende = zeilenEnde(tb, z);
    char *p = a;
    // Steps until the offset in the target line reaches the old one; a line feed stops it.
    while (p < ende && *p != '\n' && breite(tb, a, (int)(p - a)) + 2 < versatz)
        p++;
    tb->cursor = p;
    cursorKlemmen(tb);
}

/* ==================== Text changes ==================== */

static void nachAenderung(SCVIEW_TEXTBOX *tb)
{
    tb->len = (int)strlen(tb->start);
    // The redraw also lays the lines out again, and cursorSichtbar needs that new table, so the
    // order of these calls matters.
    inhaltZeichnen(tb);
    cursorSichtbar(tb);
    cursorZeigen(tb);
}

static void markeLoeschen(SCVIEW_TEXTBOX *tb)
{
    if (!hatMarke(tb)) {
        markeWeg(tb);
        return;
    }
    const size_t alt = strlen(tb->start);
    const size_t rest = strlen(tb->markend) + 1;
    // The rest of the text moves down together with its terminator.
    memmove(tb->markstart, tb->markend, rest);
    const size_t neu = strlen(tb->start);
    // The freed tail is zeroed, so no old text remains behind the new end.
    memset(tb->start + neu, 0, alt - neu);
    tb->cursor = tb->markstart;
    markeWeg(tb);
    nachAenderung(tb);
}

/* Inserts c at the cursor unless the buffer is full; returns 1 when done. */
static int einfuegen(SCVIEW_TEXTBOX *tb, char c)
{
    if (hatMarke(tb))
        markeLoeschen(tb);
    markeWeg(tb);
    const size_t n = strlen(tb->start);
    // When the buffer is full nothing is inserted, but a marked range has already been deleted.
    if ((long)n >= tb->maxlen)
        return 0;
    memmove(tb->cursor + 1, tb->cursor, strlen(tb->cursor) + 1);
    *tb->cursor++ = c;
    // Nothing is redrawn here; the caller calls nachAenderung.
    tb->len = (int)n + 1;
    return 1;
}

static void kopieren(SCVIEW_TEXTBOX *tb)
{
    if (!hatMarke(tb))
        return;
    const size_t n = (size_t)(tb->markend - tb->markstart);
    char *kopie = static_cast<char *>(malloc(n + 1));
    if (!kopie)
        return;
    memcpy(kopie, tb->markstart, n);
    // The marked text lies inside the buffer and is not terminated at markend, so the copy is
    // terminated here.
    kopie[n] = '\0';
    ZAMSetClipboardText(kopie);
    free(kopie);
}

static void einfuegenAblage(SCVIEW_TEXTBOX *tb)
{
    if (hatMarke(tb))
        markeLoeschen(tb);
    markeWeg(tb);
    char *ablage = static_cast<char *>(malloc(TB_PASTE));
    if (!ablage)
        return;
    const int n = ZAMGetClipboardText(ablage, TB_PASTE);
    // Each byte goes through einfuegen, so line feeds are inserted as they are, and pasting stops
    // once the buffer is full.
    for (int i = 0; i < n && tb->len < tb->maxlen; i++)
        einfuegen(tb, ablage[i]);
    free(ablage);
}

static void loeschen(SCVIEW_TEXTBOX *tb, int rueckwaerts)
{
    if (hatMarke(tb)) {
        markeLoeschen(tb);
        return;
    }
    markeWeg(tb);
    char *p = tb->cursor;
    // Backspace deletes before the cursor and Del at it; Del at the upper limit does nothing, so
    // the closing line feed remains.
    if (rueckwaerts) {
        if (p <= tb->start)
            return;
        p--;
    } else if (p >= letztes(tb)) {
        return;
    }
    memmove(p, p + 1, strlen(p + 1) + 1);
    tb->cursor = p;
    tb->len--;
}

/* Carries out one key. Returns 1 when the text or the cursor changed. */
static int taste(SCVIEW_TEXTBOX *tb, int k)
{
    // The cursor's line before the key, taken from the table of the last layout; Home and End use
    // it.
    const int k0 = tb->nlines ? zeileVon(tb, tb->cursor) : 0;
    switch (k) {
    case ZAM_KEY_CTRL_A:
        // A text that is empty or only a line feed has nothing to mark.
        if (letztes(tb) == tb->start)
            return 0;
        tb->markstart = tb->start;
        tb->markend = letztes(tb);
        tb->cursor = tb->markend;
        return 1;
    case ZAM_KEY_CTRL_C:
        // Copying changes neither the text nor the cursor, so it returns 0 and nothing is redrawn.
        kopieren(tb);
        return 0;
    case ZAM_KEY_CTRL_X:
        kopieren(tb);
        markeLoeschen(tb);
        return 1;
    case ZAM_KEY_CTRL_V:
        einfuegenAblage(tb);
        return 1;
    case ZAM_KEY_UP: senkrecht(tb, -1); return 1;
    case ZAM_KEY_DOWN: senkrecht(tb, 1); return 1;
    case ZAM_KEY_LEFT: waagrecht(tb, -1); return 1;
    case ZAM_KEY_RIGHT: waagrecht(tb, 1); return 1;
    case ZAM_KEY_PAGE_UP: senkrecht(tb, -tb->visible); return 1;
    case ZAM_KEY_PAGE_DOWN: senkrecht(tb, tb->visible); return 1;
    case ZAM_KEY_HOME:
        markeWeg(tb);
        if (tb->nlines)
            tb->cursor = tb->lines[k0];
        return 1;
    case ZAM_KEY_END:
        markeWeg(tb);
        if (k0 + 1 < tb->nlines)
            tb->cursor = zeilenEnde(tb, k0);
        return 1;
    case ZAM_KEY_CTRL_HOME:
        markeWeg(tb);
        tb->cursor = tb->start;
        return 1;
    case ZAM_KEY_CTRL_END:
        markeWeg(tb);
        tb->cursor = letztes(tb);
        return 1;
    case ZAM_KEY_BACKSPACE: loeschen(tb, 1); return 1;
    case ZAM_KEY_DEL: loeschen(tb, 0); return 1;
    case ZAM_KEY_ENTER: einfuegen(tb, '\n'); return 1;
    default:
        // Every byte code from 32 to 255 is typed in as it is.
        if (k >= 32 && k <= 255) {
            einfuegen(tb, (char)k);
            return 1;
        }
        return 0;
    }
}

/* ==================== Menu ==================== */

void Insert_userSelected_SC(void)
{
    const int c = Get_UserSelected_SpecialCharacter();
    if (c < 0 || !ACTIV_BOX)
        return;
    einfuegen(ACTIV_BOX, (char)(c == ZAM_KEY_ENTER ? '\n' : c));
    // After Menue_Manager returns, the editor's nachAenderung redraws the inserted character.
    ACTIV_BOX->len = (int)strlen(ACTIV_BOX->start);
}

static ZAM_MENUE_EINTRAG BOX_MENUE_EINTRAG[1] = {
    {"Sonderzeichen", 1, nullptr, "_SPEC", 0, Insert_userSelected_SC},
};
static ZAM_MENUE Box_Menue = {1, 13, 0, 0, 0, BOX_MENUE_EINTRAG};

/* ==================== Editor ==================== */

/* Marks text with the left button held: from the anchor to the mouse,
** scrolling at the box's top and bottom edges. */
static void markieren(SCVIEW_TEXTBOX *tb)
{
    // The mouse position at the press is the anchor of the mark.
    const int x0 = M_XPOS, y0 = M_YPOS;
    cursorLoeschen(tb);
    markeWeg(tb);
    cursorVonMaus(tb, x0, y0);
    char *anker = tb->cursor;
    ZAMMESSAGE rec;
    InitZAMMessage(&rec);
    rec.warte = 50;
    bool marke = false;
    for (;;) {
        rec.warte = 50;
        const int r = GetZAMMessage(TB_ZIEH_MASKE, &rec);
        // The loop ends when the left button is released.
        if (!M_LEFT)
            break;
        if (r == 0)
            ZAMSleep(50); /* a window's user holds the button still */
        const int mx = M_XPOS, my = M_YPOS;
        // Moves within 5 pixels of the press are ignored until a mark exists, so a plain click
        // only places the cursor.
        if (!marke && abs(mx - x0) <= 5 && abs(my - y0) <= 5)
            continue;
        // At or below the bottom edge the view scrolls down one line per pass, at the top edge up;
        // the 50 ms sleeps set the speed.
        if (my >= tb->y2) {
            if (tb->first + tb->visible < tb->nlines - 2) {
                tb->first++;
                inhaltZeichnen(tb);
                ZAMSleep(50);
            }
        } else if (my <= tb->y1 && tb->first > 0) {
            tb->first--;
            inhaltZeichnen(tb);
            ZAMSleep(50);
        }
        cursorVonMaus(tb, mx, my);
        if (tb->cursor != anker) {
            // The mark always runs from the lower pointer to the higher one, on whichever side of
            // the anchor the mouse is.
            tb->markstart = tb->cursor < anker ? tb->cursor : anker;
            tb->markend = tb->cursor < anker ? anker : tb->cursor;
            marke = true;
            inhaltZeichnen(tb);
        }
    }
    // Dragging back onto the anchor leaves no mark.
    if (!hatMarke(tb))
        markeWeg(tb);
    cursorZeigen(tb);
}

static bool imKasten(const SCVIEW_TEXTBOX *tb, int x, int y)
{
    return x >= tb->x1 && x <= tb->x2 && y >= tb->y1 && y <= tb->y2;
}

void Edit_TextBox(SCVIEW_TEXTBOX *tb, int x1, int y1, int x2, int y2, int ax1, int ay1, int ax2, int ay2,
                  int farbe, int hintergrund)
{
    if (!tb || !tb->start)
        return;
    farbenHolen();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    int cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
    schneide(&cx1, &cy1, &cx2, &cy2, ax1, ay1, ax2, ay2);
    // Clipped to both the area and the current viewport.
    schneide(&cx1, &cy1, &cx2, &cy2, vx1, vy1, vx2, vy2);
    pxView(cx1, cy1, cx2, cy2);
    tb->x1 = x1;
    tb->y1 = y1;
    tb->x2 = x2;
    tb->y2 = y2;
    tb->fgcolor = farbe;
    tb->bgcolor = hintergrund;
    tb->len = (int)strlen(tb->start);
    markeWeg(tb);
    ACTIV_BOX = tb;
    Pop_RFont(tb->font);
    tb->visible = (y2 - y1 - 22) / TB_ZEILE;
    TextBox_Layout(tb, x1, x2);
    // The press that started editing places the cursor.
    cursorVonMaus(tb, M_XPOS, M_YPOS);
    cursorZeigen(tb);
    infoBalken(tb);
    pxFlsh();
    GetZAMMessage(ZAM_MSG_JETZT, nullptr);

    for (;;) {
        const int r = GetZAMMessage(TB_MASKE, nullptr);
        if (r == 0)
            break; /* nobody there any more */
        if (r & ZAM_MSG_RAD) {
            const int schritte = M_SCROLL;
            M_SCROLL = 0;
            // A negative wheel step scrolls down one line and moves the cursor with it, but only
            // while lines remain below the view.
            if (schritte < 0 && tb->first + tb->visible < tb->nlines - 2) {
                tb->first++;
                senkrecht(tb, 1);
            } else if (schritte > 0 && tb->first > 0) {
                tb->first--;
                senkrecht(tb, -1);
            }
            cursorLoeschen(tb);
            inhaltZeichnen(tb);
            cursorZeigen(tb);
        } else if (r & ZAM_MSG_LINKS) {
            // A left press outside the box ends editing.
            if (!imKasten(tb, M_XPOS, M_YPOS))
                break;
            markieren(tb);
        } else if (r & ZAM_MSG_RECHTS) {
            cursorLoeschen(tb);
            Menue_Manager(&Box_Menue);
            nachAenderung(tb);
        } else if (r & ZAM_MSG_TASTE) {
            const int k = getkey();
            cursorLoeschen(tb);
            if (taste(tb, k)) {
                // Clamping comes before nachAenderung, so the redraw and scrolling see a cursor
                // inside its range.
                cursorKlemmen(tb);
                nachAenderung(tb);
            } else {
                cursorZeigen(tb);
            }
        }
        infoBalken(tb);
        pxFlsh();
    }

    cursorLoeschen(tb);
    // After editing, the box is shown again from its first line without a mark.
    tb->first = 0;
    markeWeg(tb);
    inhaltZeichnen(tb);
    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
    ACTIV_BOX = nullptr;
}

/* ==================== Hooks of the view areas ==================== */

SCVIEW_TEXTBOX *SCVIEW_TextBox_New(SCVIEW_ELEMENT *e, char *buffer, int maxlen)
{
    SCVIEW_TEXTBOX *tb = Create_SCVIEW_TEXTBOX(buffer, maxlen);
    tb->element = e;
    return tb;
}

void SCVIEW_TextBox_Draw(SCVIEW_ELEMENT *e, int x1, int y1, int x2, int y2)
{
    if (e && e->box)
        Draw_TextBox_Contents(e->box, x1, y1, x2, y2, e->colour, e->aux2);
}

void SCVIEW_TextBox_Edit(int area, SCVIEW_ELEMENT *e, int x1, int y1, int x2, int y2)
{
    const SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a || !e || !e->box)
        return;
    int ax1, ay1, ax2, ay2;
    SCVIEW_ScreenRect(a, &ax1, &ay1, &ax2, &ay2);
    // Editing is clipped to the area's screen rectangle.
    Edit_TextBox(e->box, x1, y1, x2, y2, ax1, ay1, ax2, ay2, e->colour, e->aux2);
}

void SCVIEW_TextBox_Free(SCVIEW_TEXTBOX *box)
{
    Free_SCVIEW_TEXTBOX(box);
}
