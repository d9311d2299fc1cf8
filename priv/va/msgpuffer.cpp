/* msgpuffer.cpp -- message buffers as a whole, progress window and busy box.
**
** The buffer storage (MSGBUFFER, MSGLINE, ...) belongs to the messages; this
** file decides when a buffer is open, current and shown. Each stored line
** ends with '\n' and may begin with "^" markup pairs, which only the view
** area renders.
*/
#include "msgpuffer.h"
#include "psmenue.h"

#include <ctype.h>
#include <math.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include "oli_erl.h"
#include "rivivizave.h"
#include "scbusy.h"
#include "scview.h"
#include "txtpuf.h"
#include "va_register.h"
#include "va_text.h"
#include "va_wert.h"
#include "va_zeichnen.h"
#include "zamalloc.h"

/* ==== Process-wide state ================================================= */

char MSGBUFFERTITEL[MSGBUFFER_N][MSGBUFFERTITEL_LEN];
// All ten buffers start with -1, which means no symbol; the host window only takes a symbol
// greater than 0, so 0 also shows none.
int MSGBUFFERSYMBOL[MSGBUFFER_N] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int MSG_VIEWAREA_BGC = -1;
int MSGBUFFERNR_VA = -1;
int BVA = 0;
int VA_QUESTION_NOTAGAIN = 0;
int VA_LOG_NOTAGAIN = 0;
// The progress window is allowed from the start; MsgCalcSetInaktiv must be called to forbid it.
int MSG_CALC_AKTIV = 1;
MSG_CALC_INFO *CLC_INFO = NULL;
int BALKEN_MAXVALUE[MSG_CALC_BALKEN];
int BALKEN_VALUE[MSG_CALC_BALKEN];
char TITEL2[MSG_CALC_BALKEN][MSG_CALC_TEXT_LEN];
int MSG_CLC_INFO_AREA = -1;
int MSG_CLC_BALKEN_CI = 0;
int MSG_CLC_BG_CI = 0;
int MSG_BUSY_AKTIV = 0;

/* The register of the buffer sheet, prepared once. */
static VA_REG s_vaReg;
// Set once InitVA_REG has prepared s_vaReg. MSGPUFFER_Reset_State clears it, so the next view-area
// show prepares the register again.
static int s_vaRegBereit = 0;

/* The progress window: its centre on the screen (-1: not placed yet), its
** width and number of bars. */
static int s_clcCx = -1;
// -1 makes the first MsgCalcInfoStart centre the window on the screen. Each later start reuses the
// centre it corrected last time, so the window stays where it was.
static int s_clcCy = -1;
// Overwritten by each MsgCalcInfoStart with the clamped width, which is never below 200.
static int s_clcBreite = 200;
static int s_clcN = 0;

#define VA_FONT_NORMAL  4096
#define VA_FONT_ZWEITE  4098
#define VA_ZEILE        16    /* pixels per buffer line */
#define VA_BREITE_MAX   800
#define NOTAGAIN_TEXT   "Diesen Hinweis nicht nochmal anzeigen"

static const char *const BUSY_TEXT = "................... Bitte etwas Geduld ...................";

/* ==== Helpers ============================================================ */

static int rundeHalb(double x)
{
    // Rounds half away from zero: 2.5 gives 3 and -2.5 gives -3.
    return (int)(x < 0 ? -floor(-x + 0.5) : floor(x + 0.5));
}

static int pufferNr(int nr)
{
    return nr >= 0 && nr < MSGBUFFER_N;
}

static int pufferOffen(int nr)
{
    return pufferNr(nr) && !MSGBUFFERFREE[nr];
}

static const char *pufferZeile(int nr, int i)
{
    // Lines sit at fixed MSGBUFFER_SLOT strides, so line i starts i slots into the buffer's
    // storage.
    return MSGBUFFER[nr] + (size_t)i * MSGBUFFER_SLOT;
}

/* Line i of buffer nr without its trailing line feed, and optionally without
** its leading markup pairs. */
static void zeileOhne(TXTPUF *p, int nr, int i, int bMarkup)
{
    const char *z = pufferZeile(nr, i);
    if (bMarkup)
        while (z[0] == '^') z += z[1] ? 2 : 1;
    size_t n = strlen(z);
    // Only one trailing line feed is dropped; a line without one is taken whole.
    if (n > 0 && z[n - 1] == '\n') n--;
    TxtPufLeeren(p);
    TxtPufAdd(p, z, n);
}

/* ==== Message buffers ==================================================== */

int MsgBufferOpen(void)
{
    // Takes the lowest free slot. Its storage is released and its counts cleared so it opens
    // empty, and it becomes the current buffer.
    for (int i = 0; i < MSGBUFFER_N; i++) {
        if (!MSGBUFFERFREE[i]) continue;
        FREEN_(&MSGBUFFER[i]);
        MSGLINE[i] = 0;
        MAXMSGLINE[i] = 0;
        MSGBUFFERSYMBOL[i] = -1;
        MSGBUFFERFREE[i] = 0;
        AKTBUFFER = i;
        return i;
    }
    // All ten are in use; AKTBUFFER keeps its old value.
    return -1;
}

int MsgBufferSet(int nr)
{
    // The range check comes first, so MSGBUFFERFREE is never read outside 0..9.
    if (!pufferNr(nr)) return 2;
    if (MSGBUFFERFREE[nr]) return 1;
    AKTBUFFER = nr;
    return 0;
}

int MsgBufferTitel(int nr, const char *title)
{
    if (!pufferNr(nr)) return 2;
    if (MSGBUFFERFREE[nr]) return 1;
    TxtKopieren(MSGBUFFERTITEL[nr], MSGBUFFERTITEL_LEN, title);
    return 0;
}

int MsgBufferNrGetLines(int nr)
{
    return pufferOffen(nr) ? MSGLINE[nr] : 0;
}

int MsgBufferGetLines(void)
{
    return MsgBufferNrGetLines(AKTBUFFER);
}

int MsgBufferNrZeile(int nr, int i, TXTPUF *p)
{
    TxtPufLeeren(p);
    // MsgBufferNrGetLines returns 0 for a buffer that is not open, so every i is refused there and
    // p stays empty.
    if (i < 0 || i >= MsgBufferNrGetLines(nr))
        return 0;
    zeileOhne(p, nr, i, 1);
    return 1;
}

void MsgBufferSetViewareaBgc(int ci)
{
    MSG_VIEWAREA_BGC = ci;
}

void MsgBufferSetSymbol(int nr, int symbol)
{
    if (pufferNr(nr)) MSGBUFFERSYMBOL[nr] = symbol;
}

/* The register's refresh: the lines of the buffer shown, then the question. */
static void _RefreshVA(int area, int)
{
    TXTPUF z = TXTPUF_LEER;
    VA_Area(area);
    // -1 falls back to a light cream background.
    int bgc = MSG_VIEWAREA_BGC >= 0 ? MSG_VIEWAREA_BGC : Nearest_RGB_Color(255, 245, 220);
    Set_Scrollable_View_Area_BackgroundColor(area, bgc);
    VA_Bgc(bgc);
    VA_Fgc(BLACK_CI);

    int nAltModus = OUTPUT_MODE;
    MsgModeSet(4); /* the pen to 15, 20 */
    if (pufferOffen(MSGBUFFERNR_VA)) {
        for (int i = 0; i < MSGLINE[MSGBUFFERNR_VA]; i++) {
            // The markup pairs are kept here, because _MSG_MODE_VIEWAREA_Out, reached through mode
            // 4, turns them into font and step.
            zeileOhne(&z, MSGBUFFERNR_VA, i, 0);
            Msg("%s", TxtPufText(&z));
        }
    }
    // The old mode comes back only if the output left mode 4 in place; a mode changed during
    // output is kept.
    if (OUTPUT_MODE == 4) OUTPUT_MODE = nAltModus;
    TxtPufFrei(&z);

    if (VA_QUESTION_NOTAGAIN) {
        YVA += 25;
        VA_Fgc(Nearest_RGB_Color(130, 130, 130));
        // Centres the check button in the sheet width. With BVA 545 the button goes to x = 150.
        VA_LogBut(rundeHalb((BVA - 245) / 2.0), YVA, NOTAGAIN_TEXT, &VA_LOG_NOTAGAIN, NULL);
        VA_Fgc(BLACK_CI);
    }
}

static int zeigeImViewArea(int nr)
{
    TXTPUF z = TXTPUF_LEER;
    VA_PS ps;
    InitVA_PS(&ps);
    if (!s_vaRegBereit) {
        InitVA_REG(1, &s_vaReg);
        s_vaRegBereit = 1;
    }
    // _RefreshVA reads this number to know which buffer to draw each time the register refreshes.
    MSGBUFFERNR_VA = nr;
    ps.mode = 1;
    TxtKopieren(ps.title, sizeof ps.title, MSGBUFFERTITEL[nr]);
    // 16 pixels per line plus a margin of 50, or 70 when the check button is added. Ten lines give
    // 210 or 230.
    ps.height = MSGLINE[nr] * VA_ZEILE + (VA_QUESTION_NOTAGAIN ? 70 : 50);

    int nBreite = 0;
    for (int i = 0; i < MSGLINE[nr]; i++) {
        zeileOhne(&z, nr, i, 1);
        int w = VATxtPixLen(TxtPufText(&z), VA_FONT_NORMAL);
        if (w > nBreite) nBreite = w;
    }
    TxtPufFrei(&z);
    // The sheet is the widest unmarked line plus 40. A longest line of 900 pixels caps the sheet
    // at 800 and turns on the horizontal slider.
    BVA = nBreite + 40;
    s_vaReg.hslider = 0;
    if (BVA > VA_BREITE_MAX) {
        BVA = VA_BREITE_MAX;
        s_vaReg.hslider = 1;
    }
    ps.width = BVA;
    s_vaReg.vslider = 1;
    s_vaReg.refresh = _RefreshVA;

    // Polls mouse events until the left button is up before the sheet opens.
    do {
        Get_Mouse_Event();
    } while (M_LEFT);
    return VA_EditPropertySheetRegister2(&ps, 1, &s_vaReg);
}

static int zeigeImFenster(int nr)
{
    TXTPUF z = TXTPUF_LEER;
    Init_Message();
    for (int i = 0; i < MSGLINE[nr]; i++) {
        zeileOhne(&z, nr, i, 1);
        Fill_Message(TxtPufText(&z));
    }
    TxtPufFrei(&z);
    // Only symbols greater than 0 are passed to the host; 0 and -1 mean none.
    if (MSGBUFFERSYMBOL[nr] > 0) Set_Message_Symbol(MSGBUFFERSYMBOL[nr], 1, 0, 0);
    return Draw_Message();
}

int MsgBufferNrOut(int nr, int mode)
{
    // Nothing is shown and 0 is returned while messages are off or the buffer is not open or out
    // of range.
    if (!MSG_ON || !pufferOffen(nr)) return 0;
    // The mode stays set after the call, so it remains the current message mode.
    MsgModeSet(mode);
    if (mode == 4) return zeigeImViewArea(nr);
    if (mode == 1) {
        /* One console line per buffered line; the stored line feed is the
        ** buffer's, the console adds its own. */
        TXTPUF z = TXTPUF_LEER;
        for (int i = 0; i < MSGLINE[nr]; i++) {
            // Markup pairs stay in the console text; only the stored line feed is dropped.
            zeileOhne(&z, nr, i, 0);
            Msg("%s", TxtPufText(&z));
        }
        TxtPufFrei(&z);
        return 0;
    }
    // Any mode other than 1 and 4 uses the host's message window.
    return zeigeImFenster(nr);
}

int MsgBufferOut(int mode)
{
    return MsgBufferNrOut(AKTBUFFER, mode);
}

int MsgBufferVA_QuestionAgain(void)
{
    if (!MSG_ON || !pufferOffen(AKTBUFFER)) return 1;
    // The flag is raised only for this one show: _RefreshVA adds the check button while it is set.
    // It is cleared afterwards so later shows do not offer it.
    VA_QUESTION_NOTAGAIN = 1;
    VA_LOG_NOTAGAIN = 0;
    MsgBufferNrOut(AKTBUFFER, 4);
    VA_QUESTION_NOTAGAIN = 0;
    // The result is inverted: a tick means do not ask again, so it returns 0.
    return VA_LOG_NOTAGAIN ? 0 : 1;
}

int MsgBufferFrage(int deflt)
{
    TXTPUF z = TXTPUF_LEER;
    int nr = AKTBUFFER;
    // Mode 1 is the console, which cannot ask; the answer is 0 as if declined.
    if (!MSG_ON || !pufferOffen(nr) || OUTPUT_MODE == 1) return 0;
    Init_Message();
    for (int i = 0; i < MSGLINE[nr]; i++) {
        zeileOhne(&z, nr, i, 1);
        Fill_Message(TxtPufText(&z));
    }
    TxtPufFrei(&z);
    // The question always carries symbol 0, whatever MSGBUFFERSYMBOL holds.
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(deflt);
}

void MsgBufferOliOut(FILE *stream)
{
    TXTPUF z = TXTPUF_LEER;
    int nr = AKTBUFFER;
    if (!stream || !pufferOffen(nr)) return;
    StartOliTextbuffer(4);
    for (int i = 0; i < MSGLINE[nr]; i++) {
        zeileOhne(&z, nr, i, 1);
        // Each line becomes a bold span (marker then 'b') in print-list text buffer 4.
        AddOliTextbuffer(4, "\xCE" "b%s", TxtPufText(&z));
    }
    TxtPufFrei(&z);
    WriteOliTextbufferBoxed(stream, 4, -1.0);
}

void MsgBufferClose(int nr)
{
    // Closing a free or out-of-range buffer does nothing, so a second close is harmless. AKTBUFFER
    // is not moved, and calls on the closed current buffer find it not open.
    if (!pufferOffen(nr)) return;
    MSGBUFFERTITEL[nr][0] = '\0';
    FREEN_(&MSGBUFFER[nr]);
    MSGLINE[nr] = 0;
    MAXMSGLINE[nr] = 0;
    MSGBUFFERFREE[nr] = 1;
}

/* ==== Messages in the view area (mode 4) ================================= */

/* Draws n bytes of s at (x, y) in the current font; returns the width. */
static int drawPiece(int x, int y, const char *s, size_t n, int bold)
{
    // An empty piece draws nothing and adds no width.
    if (n == 0)
        return 0;
    char piece[MSG_MAXLEN + 1];
    // A longer piece is cut to MSG_MAXLEN bytes and drawn only in part.
    if (n > MSG_MAXLEN)
        n = MSG_MAXLEN;
    memcpy(piece, s, n);
    piece[n] = '\0';
    return bold ? VA_TextB(x, y, piece, nullptr) : VA_Text(x, y, piece, nullptr);
}

void _MSG_MODE_VIEWAREA_Text(int x, int y, const char *text)
{
    const char MARK = '\xCE';
    if (!text)
        return;
    const char *p = text;
    for (;;) {
        const char *m = strchr(p, MARK);
        if (!m) {
            drawPiece(x, y, p, strlen(p), 0);
            return;
        }
        // Text before the marker is drawn plain, and x advances by its width so the span follows
        // it.
        x += drawPiece(x, y, p, (size_t)(m - p), 0);
        // A marker as the last byte ends the text with nothing more drawn.
        if (!m[1])
            return;
        // The span letter is case-insensitive: 'c' and 'C' both mean colour.
        int letter = toupper(static_cast<unsigned char>(m[1]));
        const char *start = m + 2;
        const char *end = strchr(start, MARK);
        // A span runs to the next marker or, without one, to the end of the text.
        size_t n = end ? (size_t)(end - start) : strlen(start);
        if (letter == 'C') {
            char *rest = nullptr;
            long ci = strtol(start, &rest, 10);
            // A colour span needs a number then a blank within the span. For "C12 rot" it draws
            // "rot" in colour index 12 and then restores the old colour; without the blank nothing
            // of the span is drawn.
            if (rest && rest < start + n && *rest == ' ') {
                rest++;
                int old = VA_GetFgc();
                VA_Fgc((int)ci);
                x += drawPiece(x, y, rest, (size_t)(start + n - rest), 0);
                VA_Fgc(old);
            }
        } else if (letter == 'B') {
            x += drawPiece(x, y, start, n, 1);
        }
        if (!end || !end[1])
            return;
        // The byte after the closing marker is passed over with it; drawing resumes two bytes on,
        // and stops when at most one byte is left.
        p = end + 2;
        if (strlen(p) <= 1)
            return;
    }
}

void _MSG_MODE_VIEWAREA_Out(const char *text)
{
    char line[MSG_MAXLEN + 2];
    // Cuts the text to MSG_MAXLEN + 1 bytes, enough for a full message and its line feed.
    snprintf(line, sizeof line, "%s", text);
    size_t len = strlen(line);
    if (len > 0 && line[len - 1] == '\n')
        line[len - 1] = '\0';

    int font = 4096;
    int step = 16;
    const char *p = line;
    while (p[0] == '^') {
        switch (p[1]) {
        // '^b' sets the bold bit. '^p' toggles 0x1000, so 4096 becomes font 0 and a second '^p'
        // brings it back. '^2' halves the step to 8. Other letters are skipped.
        case 'b': font |= 0x10000; break;
        case 'p': font ^= 0x1000; break;
        case '2': step = 8; break;
        default: break;
        }
        p += p[1] ? 2 : 1;
    }
    VA_Fnt(font);
    // What follows the markup may still hold marker spans, which the text routine renders.
    _MSG_MODE_VIEWAREA_Text(XVA, YVA, p);
    YVA += step;
}

/* ==== Progress window ==================================================== */

void MsgCalcSetAktiv(void)
{
    MSG_CALC_AKTIV = 1;
}

void MsgCalcSetInaktiv(void)
{
    MSG_CALC_AKTIV = 0;
}

static int anzahlBalken(int n)
{
    // Clamps to 0..5: -3 gives 0, and 7 gives 5.
    return n < 0 ? 0 : (n > MSG_CALC_BALKEN ? MSG_CALC_BALKEN : n);
}

void Init_MSG_CALC_INFO(MSG_CALC_INFO *info, int n)
{
    if (!info) return;
    n = anzahlBalken(n);
    info[0].titel[0] = '\0';
    info[0].text2[0] = '\0';
    info[0].breite = -1;
    info[0].anzahl = n;
    // Entries 1 to n are written, so info must hold n + 1 entries.
    for (int i = 1; i <= n; i++) {
        info[i].titel[0] = '\0';
        info[i].breite = 0;
        info[i].anzahl = 0;
    }
}

int MsgCalcInfoAktiv(void)
{
    return CLC_INFO && MSG_CALC_AKTIV;
}

/* Draws the bars into the window's view area. */
static void _RefreshClcInfo(void)
{
    char zZahl[64];
    // Nothing is drawn without a shown, allowed window and its view area.
    if (!MsgCalcInfoAktiv() || MSG_CLC_INFO_AREA < 0) return;
    int area = MSG_CLC_INFO_AREA;
    int w = s_clcBreite;
    Clear_Scrollable_View_Area(area);
    VA_Area(area);
    Set_Scrollable_View_Area_BackgroundColor(area, MSG_CLC_BG_CI);

    for (int i = 0; i < s_clcN; i++) {
        const MSG_CALC_INFO *b = &CLC_INFO[i + 1];
        // Bars are stacked 47 pixels apart from y = 30; bar 2 is drawn at y = 124.
        int y = 30 + 47 * i;
        // A bar is drawn active only while its maximum is above 0; -1 and 0 both give the grey
        // empty bar.
        int bAktiv = BALKEN_MAXVALUE[i] > 0;
        VA_Fnt(VA_FONT_NORMAL);
        VA_Fgc(bAktiv ? BLACK_CI : Nearest_RGB_Color(120, 120, 120));
        VA_Text(20, y, b->titel, NULL);
        VA_Fgc(BLACK_CI);
        if (bAktiv) {
            if (TITEL2[i][0]) {
                VA_Fnt(VA_FONT_ZWEITE);
                // x = (w - 60) / 2 + 20 is the midpoint between the frame's edges at 20 and w -
                // 40.
                VA_TextAlign((w - 60) / 2 + 20, y, TITEL2[i], 1, 4, NULL);
            }
            // An anzahl of 1 in the bar's entry chooses the "von maximal" wording.
            snprintf(zZahl, sizeof zZahl, b->anzahl == 1 ? "%d von maximal %d" : "%d von %d",
                     BALKEN_VALUE[i], BALKEN_MAXVALUE[i]);
            VA_Fnt(0);
            VA_TextAlign(w - 40, y, zZahl, 1, 1, NULL);
            VA_Bgc(Nearest_RGB_Color(255, 255, 225));
            VA_RechteckFill(20, y + 7, w - 40, y + 22);
            VA_Fgc(BLACK_CI);
            VA_Rechteck(20, y + 7, w - 40, y + 22);
            // The ratio is clamped to 0..1, so a value above the maximum fills the bar. Three of
            // twelve at width 200 fills 0.25 * 136 = 34 pixels.
            double q = (double)BALKEN_VALUE[i] / BALKEN_MAXVALUE[i];
            if (q < 0.0) q = 0.0;
            if (q > 1.0) q = 1.0;
            int nLaenge = rundeHalb(q * (w - 64));
            // Seven fills, each one pixel smaller on top and bottom and lighter by 10 more per
            // step, lay a shaded bar over the first full-colour fill.
            for (int j = 0; j < 7; j++) {
                VA_Bgc(j == 0 ? MSG_CLC_BALKEN_CI : FarbHelligkeit(MSG_CLC_BALKEN_CI, 10.0 * j + 10.0));
                VA_RechteckFill(22, y + 9 + j, nLaenge + 22, y + 20 - j);
            }
        } else {
            VA_Fgc(Nearest_RGB_Color(80, 80, 80));
            VA_Rechteck(20, y + 7, w - 40, y + 22);
            VA_Bgc(Nearest_RGB_Color(225, 225, 225));
            VA_RechteckFill(22, y + 9, w - 42, y + 20);
            VA_Fgc(BLACK_CI);
        }
    }
    Set_ActivState_of_Scrollable_View_Area(area, 1);
    Refresh_Scrollable_View_Area(area);
}

void MsgCalcInfoStart(MSG_CALC_INFO *info)
{
    // A forbidden window or a null description changes nothing, including a window already shown.
    if (!MSG_CALC_AKTIV || !info) return;
    // Closes a window already shown so that only one sheet and area exist.
    if (CLC_INFO) MsgCalcInfoEnde();

    CLC_INFO = info;
    MSG_CLC_BALKEN_CI = Nearest_RGB_Color(0, 88, 176);
    MSG_CLC_BG_CI = Nearest_RGB_Color(233, 240, 245);
    s_clcN = anzahlBalken(info[0].anzahl);
    for (int i = 0; i < MSG_CALC_BALKEN; i++) {
        /* Bars beyond the description are inactive: it has no entry for them. */
        BALKEN_MAXVALUE[i] = i < s_clcN ? info[i + 1].breite : -1;
        BALKEN_VALUE[i] = 0;
        TITEL2[i][0] = '\0';
    }
    if (s_clcCx < 0) {
        s_clcCx = NPIXEL_X / 2;
        s_clcCy = NPIXEL_Y / 2;
    }

    // Width is clamped to 200..NPIXEL_X - 44, so -1 gives 200. Height is 48 per bar plus 31, so
    // three bars need 175, capped at NPIXEL_Y - 87.
    int c = info[0].breite;
    if (c > NPIXEL_X - 44) c = NPIXEL_X - 44;
    if (c < 200) c = 200;
    int b = s_clcN * 48 + 31;
    if (b > NPIXEL_Y - 87) b = NPIXEL_Y - 87;
    s_clcBreite = c;
    // The sheet adds 14 pixels across and 42 down, matching the view area inset of 14 at the sides
    // and bottom and 42 at the top. Width 200 around centre 400 gives x1 = 293 and x2 = 506.
    int x1 = s_clcCx - (c + 14) / 2, x2 = x1 + c + 13;
    int y1 = s_clcCy - (b + 42) / 2, y2 = y1 + b + 41;
    // The frame check may move the sheet onto the screen; the centre is taken from the corrected
    // corner so the next start reuses it.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    s_clcCx = x1 + (c + 14) / 2;
    s_clcCy = y1 + (b + 42) / 2;

    // The pixel buffer setting is saved and set back after the sheet is defined.
    int nPuffer = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, info[0].titel, 40, 1);
    MSG_CLC_INFO_AREA = Add_Scrollable_View_Area(x1 + 14, y1 + 42, x2 - 14, y2 - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(nPuffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    // First drawing, with every value at 0.
    _RefreshClcInfo();
}

static int balkenNr(int bar)
{
    return bar >= 0 && bar < MSG_CALC_BALKEN;
}

void MsgCalcTitel2Set(int bar, const char *text)
{
    if (!balkenNr(bar)) return;
    TxtKopieren(TITEL2[bar], MSG_CALC_TEXT_LEN, text);
    _RefreshClcInfo();
}

void MsgCalcBalkenReset(int bar, int maximum)
{
    if (!balkenNr(bar)) return;
    BALKEN_MAXVALUE[bar] = maximum;
    BALKEN_VALUE[bar] = 0;
    _RefreshClcInfo();
}

void MsgCalcBalkenInc(int bar)
{
    // Inactive bars (maximum 0 or below) do not count.
    if (!balkenNr(bar) || BALKEN_MAXVALUE[bar] <= 0) return;
    BALKEN_VALUE[bar]++;
    _RefreshClcInfo();
}

void MsgCalcBalkenIncT2(int bar, const char *text)
{
    if (!balkenNr(bar)) return;
    if (text) TxtKopieren(TITEL2[bar], MSG_CALC_TEXT_LEN, text);
    // The text is taken even for an inactive bar; only the count waits for a maximum.
    if (BALKEN_MAXVALUE[bar] > 0) BALKEN_VALUE[bar]++;
    _RefreshClcInfo();
}

void MsgCalcBalkenSet(int bar, int value)
{
    if (!balkenNr(bar) || BALKEN_MAXVALUE[bar] <= 0) return;
    // The value is stored unclamped; drawing clamps the ratio to 0..1.
    BALKEN_VALUE[bar] = value;
    _RefreshClcInfo();
}

void MsgCalcBalkenSetInaktiv(int bar)
{
    if (!balkenNr(bar)) return;
    BALKEN_VALUE[bar] = 0;
    BALKEN_MAXVALUE[bar] = -1;
    _RefreshClcInfo();
}

void MsgCalcInfoEnde(void)
{
    /* A window shown while it was allowed is released even when it has been
    ** forbidden since; otherwise its sheet would stay on the screen. */
    if (CLC_INFO && MSG_CLC_INFO_AREA >= 0) {
        Free_Scrollable_View_Area(MSG_CLC_INFO_AREA);
        Undefine_Prop_Sheet();
    }
    // Cleared in every case, so MsgCalcInfoAktiv reports 0 afterwards.
    MSG_CLC_INFO_AREA = -1;
    CLC_INFO = NULL;
}

/* ==== Busy box =========================================================== */

static void _MsgBusyStart(const char *text)
{
    // The box is always centred on the screen.
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // Only the first call builds the message and starts the animation; later calls, and Update,
    // just redraw the text strip.
    if (!MSG_BUSY_AKTIV) {
        Init_Message();
        for (int i = 0; i < 6; i++) Fill_Message(" ");
        Fill_Message(BUSY_TEXT);
        Fill_Message(" ");
        Show_Message();
        Start_BusyAnimation(cx - 48, cy - 62);
    }
    pxFgc(GetZAMColor(-1));
    // Erases the old text strip in colour GetZAMColor(-1) before the new text is drawn.
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    pxSFnt(VA_FONT_ZWEITE);
    pxBTxt(cx, cy + 53, cx, cy + 53, text, (int)strlen(text), 210);
    pxFlsh();
    MSG_BUSY_AKTIV = 1;
}

void IMsgBusyStart(const char *format, ...)
{
    char zText[256];
    va_list ap;
    va_start(ap, format);
    // A null format or a formatting error shows an empty text; longer results are cut to 255
    // characters.
    if (!format || vsnprintf(zText, sizeof zText, format, ap) < 0) zText[0] = '\0';
    va_end(ap);
    _MsgBusyStart(zText);
}

void IMsgBusyUpdate(const char *format, ...)
{
    char zText[256];
    // Update does nothing unless the box is shown, so it cannot open one.
    if (!MSG_BUSY_AKTIV) return;
    va_list ap;
    va_start(ap, format);
    if (!format || vsnprintf(zText, sizeof zText, format, ap) < 0) zText[0] = '\0';
    va_end(ap);
    _MsgBusyStart(zText);
}

void IMsgBusyEnde(void)
{
    // Ends the animation and the message even if no box is shown, and clears the flag.
    Stop_BusyAnimation();
    Quit_Message();
    MSG_BUSY_AKTIV = 0;
}

/* ==== Reset ============================================================== */

void MSGPUFFER_Reset_State(void)
{
    memset(MSGBUFFERTITEL, 0, sizeof MSGBUFFERTITEL);
    for (int i = 0; i < MSGBUFFER_N; i++) MSGBUFFERSYMBOL[i] = -1;
    MSG_VIEWAREA_BGC = -1;
    MSGBUFFERNR_VA = -1;
    BVA = 0;
    VA_QUESTION_NOTAGAIN = 0;
    VA_LOG_NOTAGAIN = 0;
    MSG_CALC_AKTIV = 1;
    CLC_INFO = NULL;
    memset(BALKEN_MAXVALUE, 0, sizeof BALKEN_MAXVALUE);
    memset(BALKEN_VALUE, 0, sizeof BALKEN_VALUE);
    memset(TITEL2, 0, sizeof TITEL2);
    MSG_CLC_INFO_AREA = -1;
    MSG_CLC_BALKEN_CI = 0;
    MSG_CLC_BG_CI = 0;
    MSG_BUSY_AKTIV = 0;
    // Zeroing s_vaReg together with its flag makes the next view-area show prepare it anew.
    memset(&s_vaReg, 0, sizeof s_vaReg);
    s_vaRegBereit = 0;
    // -1 recentres the next progress window on the screen.
    s_clcCx = -1;
    s_clcCy = -1;
    s_clcBreite = 200;
    s_clcN = 0;
}
