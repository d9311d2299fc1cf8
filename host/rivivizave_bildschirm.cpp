/* rivivizave_bildschirm.cpp -- the host's screen: an image in memory that the
** pixel layer paints with antialiasing off, its fonts, bitmaps and saved parts.
**
** Qt stays inside this unit. One lock guards the screen, because the busy
** animation draws from a thread of its own.
*/
#include "rivivizave.h"
#include "rivivizave_intern.h"
#include "rivivizave_schriftbreiten.h"
#include "rivivizave_skript.h"
#include "rivivizave_zeichen.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unistd.h>
#include <string>
#include <vector>

/* ==================== Process-wide state ==================== */

int RFONT_HEIGHT = 15;

#define RFONT_STACK  32
#define TEXT_SAETZE  1024
#define SAVE_STAPEL  64
#define DESKTOP_CI   6          /* teal */

static std::recursive_mutex s_lock;
static QImage *s_bild = nullptr;
static int s_fgc = 0;
static int s_bgc = 15;
static int s_bop = 0;
static int s_lnStyle = 0;
static int s_lnPattern = 0xFFFF;
static int s_faStyle = 0;
static int s_faRows[16];
static int s_vx1, s_vy1, s_vx2, s_vy2;   /* view port; x2 < x1: whole screen */
static int s_pxBuff = 0;
static int s_rfont = 4096;
static int s_rfontStack[RFONT_STACK];
static int s_nRfont = 0;
static double s_expF = 0.7, s_spac = 0.1, s_chH = 12.0, s_ornt = 0.0;
static ZAM_TEXT_SATZ s_texte[TEXT_SAETZE];
static int s_nTexte = 0;
static FILE *s_log = nullptr;
static int s_logVonUmgebung = 0;
static char s_bitmapOrdner[520] = "";
static int s_glyphen = -1;      /* -1: decide by the application */
static ZAM_ZEIGE_FCT s_zeige = nullptr;

typedef struct SAVE_SATZ {
    int x1, y1, x2, y2;
    QImage *bild;
} SAVE_SATZ;
static SAVE_SATZ s_save[SAVE_STAPEL];
static int s_nSave = 0;

/* ==================== Internals ==================== */

static QImage &bild(void)
{
    if (!s_bild || s_bild->width() != NPIXEL_X || s_bild->height() != NPIXEL_Y) {
        delete s_bild;
        s_bild = new QImage(NPIXEL_X, NPIXEL_Y, QImage::Format_RGB32);
        int r, g, b;
        pxQCR(DESKTOP_CI, &r, &g, &b);
        s_bild->fill(QColor(r, g, b));
    }
    return *s_bild;
}

static QColor farbe(int ci)
{
    int r, g, b;
    pxQCR(ci < 0 ? GetZAMColor(ci) : ci, &r, &g, &b);
    return QColor(r, g, b);
}

static void ordne(int *a, int *b)
{
    if (*a > *b) {
        int t = *a;
        *a = *b;
        *b = t;
    }
}

static QRect viewRect(void)
{
    if (s_vx2 < s_vx1)
        return QRect(0, 0, NPIXEL_X, NPIXEL_Y);
    return QRect(QPoint(s_vx1, s_vy1), QPoint(s_vx2, s_vy2));
}

/* A painter on the screen with the layer's colour, raster operation and
** clip. */
static void maler(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (s_bop == 3)
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setClipRect(viewRect());
    QPen pen(farbe(s_fgc));
    pen.setWidth(0);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
}

/* The brush of the fill style: solid, or the user pattern in the foreground
** colour with the clear bits left alone. */
static QBrush pinsel(void)
{
    if (s_faStyle == 0)
        return QBrush(farbe(s_fgc));
    QImage muster(16, 16, QImage::Format_ARGB32);
    muster.fill(Qt::transparent);
    QRgb c = farbe(s_fgc).rgb();
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (s_faRows[y] & (0x8000 >> x))
                muster.setPixel(x, y, c);
    return QBrush(muster);
}

static void verdecke(const QRect &r);

static void zeige(void)
{
    if (s_zeige)
        s_zeige();
}

void ZAMPxLog(const char *format, ...)
{
    if (!s_logVonUmgebung) {
        s_logVonUmgebung = 1;
        const char *pfad = getenv("ZAM_PX_LOG");
        if (pfad && *pfad && !s_log)
            s_log = fopen(pfad, "w");
    }
    if (!s_log)
        return;
    va_list ap;
    va_start(ap, format);
    vfprintf(s_log, format, ap);
    va_end(ap);
    fputc('\n', s_log);
    fflush(s_log);
}

void ZAMSetPxLog(FILE *f)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    s_logVonUmgebung = 1;
    s_log = f;
}

void ZAMSetShowFunction(ZAM_ZEIGE_FCT fct)
{
    s_zeige = fct;
}

void RIVIVIZAVE_Bildschirm_Reset_State(void)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    s_fgc = BLACK_CI;
    s_bgc = WHITE_CI;
    s_bop = 0;
    s_lnStyle = 0;
    s_lnPattern = 0xFFFF;
    s_faStyle = 0;
    memset(s_faRows, 0, sizeof s_faRows);
    s_vx1 = s_vy1 = 0;
    s_vx2 = s_vy2 = -1;
    s_pxBuff = 0;
    s_rfont = 4096;
    s_nRfont = 0;
    RFONT_HEIGHT = ZAMFontHeight(4096);
    s_expF = 0.7;
    s_spac = 0.1;
    s_chH = 12.0;
    s_ornt = 0.0;
    s_bitmapOrdner[0] = '\0';
    s_glyphen = -1;
    ZAMScreenClear();
}

/* ==================== Screen ==================== */

void ZAMScreenClear(void)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    int r, gg, b;
    pxQCR(DESKTOP_CI, &r, &gg, &b);
    bild().fill(QColor(r, gg, b));
    for (int i = 0; i < s_nSave; i++)
        delete s_save[i].bild;
    s_nSave = 0;
    s_nTexte = 0;
}

int ZAMScreenPixel(int x, int y)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    if (x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y)
        return -1;
    return (int)(bild().pixel(x, y) & 0xFFFFFF);
}

int ZAMScreenColor(int x, int y)
{
    int rgb = ZAMScreenPixel(x, y);
    if (rgb < 0)
        return -1;
    for (int i = 0; i < ZAM_PALETTE_SIZE; i++) {
        int r, gg, b;
        pxQCR(i, &r, &gg, &b);
        if (((r << 16) | (gg << 8) | b) == rgb)
            return i;
    }
    return -1;
}

int ZAMScreenSavePNG(const char *path, int x1, int y1, int x2, int y2)
{
    if (!path)
        return 0;
    std::lock_guard<std::recursive_mutex> g(s_lock);
    QImage teil;
    if (x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0) {
        teil = bild();
    } else {
        ordne(&x1, &x2);
        ordne(&y1, &y2);
        teil = bild().copy(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    }
    return teil.save(QString::fromLocal8Bit(path), "PNG") ? 1 : 0;
}

void ZAMScreenCopy(unsigned int *argb)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    const QImage &b = bild();
    for (int y = 0; y < NPIXEL_Y; y++)
        memcpy(argb + (size_t)y * NPIXEL_X, b.constScanLine(y), (size_t)NPIXEL_X * 4);
}

void ZAMSetGlyphsEnabled(int on)
{
    s_glyphen = on ? 1 : 0;
}

int ZAMScreenTextCount(void)
{
    return s_nTexte < TEXT_SAETZE ? s_nTexte : TEXT_SAETZE;
}

const ZAM_TEXT_SATZ *ZAMScreenText(int i)
{
    int n = ZAMScreenTextCount();
    if (i < 0 || i >= n)
        return nullptr;
    /* The oldest kept text first. */
    int start = s_nTexte > TEXT_SAETZE ? s_nTexte % TEXT_SAETZE : 0;
    return &s_texte[(start + i) % TEXT_SAETZE];
}

const ZAM_TEXT_SATZ *ZAMScreenTextAt(int x1, int y1, int x2, int y2)
{
    ordne(&x1, &x2);
    ordne(&y1, &y2);
    for (int i = ZAMScreenTextCount() - 1; i >= 0; i--) {
        const ZAM_TEXT_SATZ *t = ZAMScreenText(i);
        if (t->x >= x1 && t->x <= x2 && t->y >= y1 && t->y <= y2)
            return t;
    }
    return nullptr;
}

/* ==================== Pixel layer ==================== */

int pxBuff(int state)
{
    ZAMPxLog("pxBuff %d", state);
    int old = s_pxBuff;
    if (state != -1)
        s_pxBuff = state;
    return old;
}

void pxFlsh(void)
{
    ZAMPxLog("pxFlsh");
    zeige();
}

void pxFgc(int ci)
{
    ZAMPxLog("pxFgc %d", ci);
    s_fgc = ci;
}

int pxQFgc(void)
{
    return s_fgc;
}

void pxBgc(int ci)
{
    ZAMPxLog("pxBgc %d", ci);
    s_bgc = ci;
}

int pxQBgc(void)
{
    return s_bgc;
}

void pxSBop(int op)
{
    ZAMPxLog("pxSBop %d", op);
    s_bop = op;
}

void pxSLn(int style)
{
    ZAMPxLog("pxSLn %d", style);
    s_lnStyle = style;
}

void pxSULn(int pattern)
{
    ZAMPxLog("pxSULn 0x%x", pattern);
    s_lnPattern = pattern & 0xFFFF;
    s_lnStyle = 5;
}

void pxSFA(int style)
{
    ZAMPxLog("pxSFA %d", style);
    s_faStyle = style;
}

void pxSUFA(const int *rows)
{
    ZAMPxLog("pxSUFA");
    if (!rows)
        return;
    for (int i = 0; i < 16; i++)
        s_faRows[i] = rows[i] & 0xFFFF;
    s_faStyle = 1;
}

void pxView(int x1, int y1, int x2, int y2)
{
    ZAMPxLog("pxView %d %d %d %d", x1, y1, x2, y2);
    ordne(&x1, &x2);
    ordne(&y1, &y2);
    s_vx1 = x1;
    s_vy1 = y1;
    s_vx2 = x2;
    s_vy2 = y2;
}

void pxQVwp(int *x1, int *y1, int *x2, int *y2)
{
    QRect r = viewRect();
    if (x1)
        *x1 = r.left();
    if (y1)
        *y1 = r.top();
    if (x2)
        *x2 = r.right();
    if (y2)
        *y2 = r.bottom();
}

void pxCls(void)
{
    ZAMPxLog("pxCls");
    std::lock_guard<std::recursive_mutex> g(s_lock);
    QPainter p(&bild());
    p.fillRect(viewRect(), farbe(s_bgc));
    verdecke(viewRect());
}

/* Dash patterns of the line styles, 16 pixels each, most significant bit
** first. */
static int linienMuster(void)
{
    switch (s_lnStyle) {
    case 1: return 0xFFF0;   /* dashed */
    case 2: return 0xCCCC;   /* dotted */
    case 3: return 0xFF18;   /* dash-dot */
    case 4: return 0xFC6C;   /* dash-dot-dot */
    case 5: return s_lnPattern;
    default: return 0xFFFF;
    }
}

/* One pixel in the foreground colour and raster operation, inside the view
** port; the lock is held by the caller. */
static void punkt(QImage &b, const QRect &view, QRgb c, int x, int y)
{
    if (!view.contains(x, y))
        return;
    if (s_bop == 3)
        b.setPixel(x, y, (b.pixel(x, y) ^ c) | 0xFF000000u);
    else
        b.setPixel(x, y, c);
}

void pxLine(int x1, int y1, int x2, int y2)
{
    ZAMPxLog("pxLine %d %d %d %d", x1, y1, x2, y2);
    std::lock_guard<std::recursive_mutex> g(s_lock);
    /* Both end points belong to the line, every pixel is set once (so that
    ** exclusive or drawn twice restores it), and the dash pattern starts
    ** anew at the first end. */
    QImage &b = bild();
    QRect view = viewRect().intersected(b.rect());
    QRgb c = farbe(s_fgc).rgb() & 0xFFFFFF;
    int muster = linienMuster();
    int dx = abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, i = 0;
    for (;;) {
        if (muster & (0x8000 >> (i % 16)))
            punkt(b, view, c, x1, y1);
        i++;
        if (x1 == x2 && y1 == y2)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void pxDot(int x, int y)
{
    ZAMPxLog("pxDot %d %d", x, y);
    std::lock_guard<std::recursive_mutex> g(s_lock);
    QImage &b = bild();
    punkt(b, viewRect().intersected(b.rect()), farbe(s_fgc).rgb() & 0xFFFFFF, x, y);
}

void pxTkLn(int x1, int y1, int x2, int y2, int width)
{
    ZAMPxLog("pxTkLn %d %d %d %d %d", x1, y1, x2, y2, width);
    std::lock_guard<std::recursive_mutex> g(s_lock);
    QPainter p(&bild());
    maler(p);
    QPen pen = p.pen();
    pen.setWidth(width < 1 ? 1 : width);
    p.setPen(pen);
    p.drawLine(x1, y1, x2, y2);
}

void pxRect(int x1, int y1, int x2, int y2)
{
    ZAMPxLog("pxRect %d %d %d %d", x1, y1, x2, y2);
    ordne(&x1, &x2);
    ordne(&y1, &y2);
    std::lock_guard<std::recursive_mutex> g(s_lock);
    QPainter p(&bild());
    maler(p);
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), pinsel());
    if (s_faStyle == 0 && s_bop != 3)
        verdecke(QRect(QPoint(x1, y1), QPoint(x2, y2)).intersected(viewRect()));
}

void pxFill(int n, const int *xs, const int *ys)
{
    ZAMPxLog("pxFill %d", n);
    if (n < 1 || !xs || !ys)
        return;
    QPolygon poly(n);
    for (int i = 0; i < n; i++)
        poly.setPoint(i, xs[i], ys[i]);
    std::lock_guard<std::recursive_mutex> g(s_lock);
    QPainter p(&bild());
    maler(p);
    /* A solid fill covers its outline as well; a pattern leaves it out. */
    if (s_faStyle != 0)
        p.setPen(Qt::NoPen);
    p.setBrush(pinsel());
    p.drawPolygon(poly);
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytesPerRow)
{
    ZAMPxLog("pxMask %d %d %d %d %d", x1, y1, x2, y2, bytesPerRow);
    if (!bits || bytesPerRow <= 0)
        return;
    ordne(&x1, &x2);
    ordne(&y1, &y2);
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2 && (x - x1) / 8 < bytesPerRow; x++)
            if (bits[(size_t)(y - y1) * bytesPerRow + (x - x1) / 8] & (0x80 >> ((x - x1) % 8)))
                pxDot(x, y);
}

/* ==================== Fonts and texts ==================== */

/* Line height and glyph size in pixels per font, and its advances: font 0,
** the fixed font of the editors, has 8 pixels per character and 4099, the
** text boxes' font, 7; the others are proportional
** (rivivizave_schriftbreiten.h). Bold and shadow flags do
** not change the metrics: bold is drawn twice, one pixel apart, and so is
** one pixel wider in all. */
typedef struct SCHRIFT {
    int code;                       /* low 16 bits of the font code */
    int vorschub;                   /* fixed pixels per character, 0: proportional */
    const unsigned char *breiten;   /* advance per host byte when proportional */
    int hoehe;                      /* line height */
    int groesse;                    /* glyph pixel size */
    const unsigned char *oben;      /* rows a glyph inks above the baseline */
    const unsigned char *unten;     /* and below it */
} SCHRIFT;

static const SCHRIFT SCHRIFTEN[] = {
    /* the fixed font of sheets and editors */
    {0, 8, nullptr, 13, 12, TINTE_OBEN_FEST, TINTE_UNTEN_FEST},
    /* the standard font */
    {4096, 0, BREITEN_11, 15, 11, TINTE_OBEN_11, TINTE_UNTEN_11},
    {4097, 0, BREITEN_11, 15, 11, TINTE_OBEN_11, TINTE_UNTEN_11},
    /* second style: indices, explanations, column captions */
    {4098, 0, BREITEN_9, 15, 9, TINTE_OBEN_9, TINTE_UNTEN_9},
    /* text boxes: what the user types, in a fixed face of 7 pixels */
    {4099, 7, nullptr, 14, 11, TINTE_OBEN_FEST, TINTE_UNTEN_FEST},
};
static const SCHRIFT SCHRIFT_SONST = {-1, 0, BREITEN_11, 15, 11, TINTE_OBEN_11, TINTE_UNTEN_11};

static const SCHRIFT *schrift(int font)
{
    int code = font & 0xFFFF;
    for (const SCHRIFT &s : SCHRIFTEN)
        if (s.code == code)
            return &s;
    return &SCHRIFT_SONST;
}

/* Advance of one host byte in a font. */
static int zeichenBreite(const SCHRIFT *s, unsigned char c)
{
    return s->breiten ? s->breiten[c] : s->vorschub;
}

/* A piece of a text that is shown: n bytes from von, bold or not. */
typedef struct STUECK {
    int von, n;
    int fett;
} STUECK;

#define MARKE 0xCE   /* the print-list markup byte */

/* The pieces of a text that show, read as the view areas measure texts with
** print-list markup: a marker byte, a code letter, the content and a closing
** marker with its letter. Of a markup with the letter B the content shows in
** bold (when it is longer than one byte), of one with C the part after the
** content's first blank; of any other nothing. So drawing and measuring agree
** on every text, with or without markup. The fixed font of the editors
** shows what was typed, markers too. */
static void zerlege(const SCHRIFT *s, const char *t, int n, std::vector<STUECK> &stuecke)
{
    if (!s->breiten) {
        if (n > 0)
            stuecke.push_back({0, n, 0});
        return;
    }
    int pos = 0;
    for (;;) {
        int m = pos;
        while (m < n && (unsigned char)t[m] != MARKE)
            m++;
        if (m > pos)
            stuecke.push_back({pos, m - pos, 0});
        if (m >= n)
            return;
        const int code = m + 1 < n ? toupper((unsigned char)t[m + 1]) : 0;
        const int anfang = m + 2 < n ? m + 2 : n;
        int ende = anfang;
        while (ende < n && (unsigned char)t[ende] != MARKE)
            ende++;
        const int laenge = ende - anfang;
        if (code == 'B' && laenge > 1) {
            stuecke.push_back({anfang, laenge, 1});
        } else if (code == 'C') {
            int leer = anfang;
            while (leer < ende && t[leer] != ' ')
                leer++;
            if (leer + 1 < ende)
                stuecke.push_back({leer + 1, ende - leer - 1, 0});
        }
        /* The scan goes on past the closing marker and its letter, unless
        ** at most one byte follows the marker. */
        if (ende >= n || n - (ende + 1) <= 1)
            return;
        pos = ende + 2;
    }
}

/* Width of n bytes of text in a font: the sum of the advances of what shows,
** plus the pixel that bold adds (none when nothing shows). */
static int textBreite(int font, const char *text, int n)
{
    const SCHRIFT *s = schrift(font);
    std::vector<STUECK> stuecke;
    zerlege(s, text, n, stuecke);
    int w = 0, zeichen = 0;
    for (const STUECK &st : stuecke)
        for (int i = st.von; i < st.von + st.n; i++, zeichen++)
            w += zeichenBreite(s, (unsigned char)text[i]);
    if (zeichen > 0 && (font & 0x10000))
        w++;
    return w;
}

int ZAMTextWidth(int font, const char *text, int len)
{
    if (!text || len <= 0)
        return 0;
    int n = 0;
    while (n < len && text[n])
        n++;
    return textBreite(font, text, n);
}

int ZAMFontHeight(int font)
{
    return schrift(font)->hoehe;
}

static void waehleSchrift(int font)
{
    s_rfont = font;
    RFONT_HEIGHT = ZAMFontHeight(font);
}

void Pop_RFont(int font)
{
    if (s_nRfont < RFONT_STACK)
        s_rfontStack[s_nRfont] = s_rfont;
    s_nRfont++;
    waehleSchrift(font);
}

void Push_RFont(void)
{
    if (s_nRfont == 0)
        return;
    s_nRfont--;
    if (s_nRfont < RFONT_STACK)
        waehleSchrift(s_rfontStack[s_nRfont]);
}

int Get_RFont(void)
{
    return s_rfont;
}

void pxSFnt(int font)
{
    ZAMPxLog("pxSFnt %d", font);
    waehleSchrift(font);
}

void Set_RFont(int font)
{
    waehleSchrift(font);
}

static int glyphenErlaubt(void)
{
    if (s_glyphen >= 0)
        return s_glyphen;
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

static int textLaenge(const char *text, int len)
{
    if (!text || len <= 0)
        return 0;
    int n = 0;
    while (n < len && text[n])
        n++;
    return n;
}

/* Ascent and descent of a font's text rectangle, as pxQTxX gives them. */
static int oberlaenge(const SCHRIFT *s)
{
    return s->hoehe - 4;
}
static const int UNTERLAENGE = 3;

/* Takes the texts whose rectangles lie wholly in r off the list of texts on
** the screen: a fill or a restored part has covered them. */
static void verdecke(const QRect &r)
{
    int n = ZAMScreenTextCount();
    int start = s_nTexte > TEXT_SAETZE ? s_nTexte % TEXT_SAETZE : 0;
    for (int i = 0; i < n; i++) {
        ZAM_TEXT_SATZ *t = &s_texte[(start + i) % TEXT_SAETZE];
        if (!t->sichtbar)
            continue;
        /* What the clip let show is what a fill can cover. */
        QRect clip(QPoint(t->view_x1, t->view_y1), QPoint(t->view_x2, t->view_y2));
        QRect teil = QRect(t->links, t->oben, t->breite, t->hoehe).intersected(clip);
        if (teil.isEmpty() || r.contains(teil))
            t->sichtbar = 0;
    }
}

static void merkeText(int x, int y, const char *text, int n, int font, int tx, int breite, int oben, int hoehe)
{
    ZAM_TEXT_SATZ *t = &s_texte[s_nTexte % TEXT_SAETZE];
    s_nTexte++;
    t->x = x;
    t->y = y;
    t->font = font;
    t->farbe = s_fgc < 0 ? GetZAMColor(s_fgc) : s_fgc;
    int k = n < (int)sizeof t->text - 1 ? n : (int)sizeof t->text - 1;
    memcpy(t->text, text, (size_t)k);
    t->text[k] = '\0';
    t->links = tx;
    t->oben = oben;
    t->breite = breite;
    t->hoehe = hoehe;
    QRect v = viewRect();
    t->view_x1 = v.left();
    t->view_y1 = v.top();
    t->view_x2 = v.right();
    t->view_y2 = v.bottom();
    t->sichtbar = 1;
    t->grafik = 0;
}

/* Draws n host characters, the i-th with its left edge at links[i] from x,
** baseline y, turned by winkel (radians, counter-clockwise) around the start;
** in the proportional face or, with mono, in the fixed one. Bold is the
** regular glyph drawn twice, one pixel apart, so that it keeps the regular
** advances and stays legible at small sizes. */
static void zeichneGlyphen(int x, int y, const char *text, int n, int font, int groesse,
                           const std::vector<double> &links, double winkel, bool mono,
                           const std::vector<char> *fettZeichen = nullptr)
{
    if (!glyphenErlaubt())
        return;
    QFont f(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("Liberation Sans"));
    f.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
    f.setPixelSize(groesse < 1 ? 1 : groesse);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    QPainter p(&bild());
    maler(p);
    p.setFont(f);
    p.translate(x, y);
    if (winkel != 0.0)
        p.rotate(-winkel * 180.0 / M_PI);
    auto mal = [&](int i) {
        return ((font & 0x10000) || (fettZeichen && (*fettZeichen)[(size_t)i])) ? 2 : 1;
    };
    const int schatten[2] = {0x20000, 0x40000};
    for (int s = 0; s < 2; s++) {
        if (!(font & schatten[s]))
            continue;
        p.setPen(farbe(s == 0 ? WHITE_CI : 8));
        for (int i = 0; i < n; i++)
            for (int k = 0; k < mal(i); k++)
                p.drawText(QPointF(links[(size_t)i] + 1 + k, 1), QString(QChar(ZAMHostZeichen((unsigned char)text[i]))));
    }
    p.setPen(farbe(s_fgc));
    for (int i = 0; i < n; i++) {
        if ((unsigned char)text[i] < 32)
            continue;
        for (int k = 0; k < mal(i); k++)
            p.drawText(QPointF(links[(size_t)i] + k, 0), QString(QChar(ZAMHostZeichen((unsigned char)text[i]))));
    }
}

void pxText(int x, int y, const char *text, int len)
{
    int n = textLaenge(text, len);
    if (n == 0) {
        ZAMPxLog("pxText %d %d 0 0 ", x, y);
        return;
    }
    std::lock_guard<std::recursive_mutex> g(s_lock);
    const SCHRIFT *s = schrift(s_rfont);
    /* Only what shows is drawn, one piece after the other; the rectangle
    ** spans the rows its glyphs ink. */
    std::vector<STUECK> stuecke;
    zerlege(s, text, n, stuecke);
    std::string zeichen;
    std::vector<double> links;
    std::vector<char> fett;
    int l = 0, tinteOben = 0, tinteUnten = 0, tinteLinks = -1, tinteRechts = 0;
    for (const STUECK &st : stuecke)
        for (int i = st.von; i < st.von + st.n; i++) {
            const unsigned char c = (unsigned char)text[i];
            zeichen += text[i];
            links.push_back(l);
            fett.push_back((char)st.fett);
            if (s->oben[c] > 0 || s->unten[c] > 0) {
                if (tinteLinks < 0)
                    tinteLinks = l;
                tinteRechts = l + zeichenBreite(s, c) + (st.fett || (s_rfont & 0x10000) ? 1 : 0);
            }
            l += zeichenBreite(s, c);
            if (s->oben[c] > tinteOben)
                tinteOben = s->oben[c];
            if (s->unten[c] > tinteUnten)
                tinteUnten = s->unten[c];
        }
    if (tinteLinks < 0)
        tinteLinks = tinteRechts = 0;
    const int oben = y - tinteOben, hoehe = tinteOben + tinteUnten;
    ZAMPxLog("pxText %d %d %d %d %.*s", x + tinteLinks, oben, tinteRechts - tinteLinks, hoehe, n, text);
    merkeText(x, y, text, n, s_rfont, x + tinteLinks, tinteRechts - tinteLinks, oben, hoehe);
    zeichneGlyphen(x, y, zeichen.data(), (int)zeichen.size(), s_rfont, s->groesse, links, 0.0, s->breiten == nullptr,
                   &fett);
}

void pxQTxX(const char *text, int len, int, int, int *box, int)
{
    if (!box)
        return;
    const SCHRIFT *s = schrift(s_rfont);
    box[0] = 0;
    box[1] = textBreite(s_rfont, text, textLaenge(text, len));
    box[2] = -oberlaenge(s);
    box[3] = UNTERLAENGE;
}

/* Baseline start of a text of width w and ascent a, descent d in a box by a
** placement code. */
static void platziere(int x1, int y1, int x2, int y2, int w, int a, int d, int code, int *x, int *y)
{
    ordne(&x1, &x2);
    ordne(&y1, &y2);
    switch (code & 0x7) {
    case 2: *x = (x1 + x2 - w) / 2; break;
    case 4: *x = x2 - w; break;
    default: *x = x1; break;
    }
    switch ((code >> 4) & 0xF) {
    case 0xD: *y = (y1 + y2 + a - d) / 2; break;
    case 0xE: *y = y2 - d; break;
    default: *y = y1 + a; break;
    }
}

void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int len, int code)
{
    int n = textLaenge(text, len);
    ZAMPxLog("pxBTxt %d %d %d %d %.*s %d", x1, y1, x2, y2, n, n ? text : "", code);
    if (n == 0)
        return;
    const SCHRIFT *s = schrift(s_rfont);
    int x, y;
    platziere(x1, y1, x2, y2, textBreite(s_rfont, text, n), oberlaenge(s), UNTERLAENGE, code, &x, &y);
    pxText(x, y, text, n);
}

void pxExpF(double factor)
{
    ZAMPxLog("pxExpF %g", factor);
    s_expF = factor;
}

void pxSpac(double spacing)
{
    ZAMPxLog("pxSpac %g", spacing);
    s_spac = spacing;
}

void pxChH(double height)
{
    ZAMPxLog("pxChH %g", height);
    s_chH = height;
}

void pxOrnt(double angle, double)
{
    ZAMPxLog("pxOrnt %g", angle);
    s_ornt = angle;
}

/* Advance of a graphic character: 0.6 of the height plus the spacing. */
static double grafikVorschub(void)
{
    return s_chH * (0.6 + s_spac);
}

void pxQGTX(const char *text, int len, int *box)
{
    if (!box)
        return;
    box[0] = 0;
    box[1] = (int)lround(textLaenge(text, len) * grafikVorschub());
    box[2] = -(int)lround(s_chH);
    box[3] = (int)lround(s_chH * 0.25);
}

void pxGBTt(int x1, int y1, int x2, int y2, const char *text, int len, int code)
{
    int n = textLaenge(text, len);
    ZAMPxLog("pxGBTt %d %d %d %d %.*s %d", x1, y1, x2, y2, n, n ? text : "", code);
    if (n == 0)
        return;
    double w = n * grafikVorschub();
    double a = s_chH * 0.75, d = s_chH * 0.25;
    /* Placement in the text's own frame, turned about the box's anchor. */
    double bx, by;
    switch (code & 0x7) {
    case 2: bx = -w / 2; break;
    case 4: bx = -w; break;
    default: bx = 0; break;
    }
    switch ((code >> 4) & 0xF) {
    case 0xD: by = (a - d) / 2; break;
    case 0xE: by = -d; break;
    default: by = a; break;
    }
    /* The orientation counts from the text's reverse direction: pi is
    ** ordinary horizontal text, smaller values turn it counter-clockwise. */
    const double winkel = M_PI - s_ornt;
    double c = cos(winkel), s = sin(winkel);
    double ax = (x1 + x2) / 2.0, ay = (y1 + y2) / 2.0;
    int x = (int)lround(ax + bx * c + by * s);
    int y = (int)lround(ay - bx * s + by * c);
    std::lock_guard<std::recursive_mutex> g(s_lock);
    /* The rectangle of an upright text; a turned one keeps its start. */
    const double vorschub = grafikVorschub();
    merkeText(x, y, text, n, s_rfont, x, (int)lround(w), y - (int)lround(a), (int)lround(a + d));
    s_texte[(s_nTexte - 1) % TEXT_SAETZE].grafik = 1;
    std::vector<double> links((size_t)n);
    for (int i = 0; i < n; i++)
        links[(size_t)i] = i * vorschub;
    zeichneGlyphen(x, y, text, n, s_rfont, (int)lround(s_chH), links, winkel, true);
}

/* ==================== Checking the texts on the screen ==================== */

/* The clip a text was drawn in, on the screen. */
static QRect clipVon(const ZAM_TEXT_SATZ *t)
{
    return QRect(QPoint(t->view_x1, t->view_y1), QPoint(t->view_x2, t->view_y2)).intersected(QRect(0, 0, NPIXEL_X, NPIXEL_Y));
}

/* The words of a text as the screen shows them, each the rectangle of its
** inked glyphs inside the clip: a blank between words leaves room that a
** page may fill with a symbol or a field. A graphic text is one rectangle. */
static void woerter(const ZAM_TEXT_SATZ *t, std::vector<QRect> &r)
{
    const QRect clip = clipVon(t);
    if (t->grafik) {
        r.push_back(QRect(t->links, t->oben, t->breite, t->hoehe).intersected(clip));
        return;
    }
    const SCHRIFT *s = schrift(t->font);
    const int n = (int)strlen(t->text);
    std::vector<STUECK> stuecke;
    zerlege(s, t->text, n, stuecke);
    int l = t->x, anfang = -1, ende = 0, oben = 0, unten = 0;
    auto wortEnde = [&] {
        if (anfang >= 0)
            r.push_back(QRect(anfang, t->y - oben, ende - anfang, oben + unten).intersected(clip));
        anfang = -1;
        oben = unten = 0;
    };
    for (const STUECK &st : stuecke)
        for (int i = st.von; i < st.von + st.n; i++) {
            const unsigned char c = (unsigned char)t->text[i];
            const int w = zeichenBreite(s, c);
            if (s->oben[c] > 0 || s->unten[c] > 0) {
                if (anfang < 0)
                    anfang = l;
                ende = l + w + (st.fett || (t->font & 0x10000) ? 1 : 0);
                oben = s->oben[c] > oben ? s->oben[c] : oben;
                unten = s->unten[c] > unten ? s->unten[c] : unten;
            } else {
                wortEnde();
            }
            l += w;
        }
    wortEnde();
}

/* Two drawings of one text one pixel apart are one text made bold or
** shadowed, not two texts. */
static int einText(const ZAM_TEXT_SATZ *a, const ZAM_TEXT_SATZ *b)
{
    return strcmp(a->text, b->text) == 0 && abs(a->x - b->x) <= 1 && abs(a->y - b->y) <= 1;
}

/* A host text in UTF-8 for a report line. */
static std::string druckbar(const char *text)
{
    QString u;
    for (const char *c = text; *c; c++)
        u += QChar(ZAMHostZeichen((unsigned char)*c));
    return u.toUtf8().toStdString();
}

int ZAMScreenTextFaults(FILE *report, int *checked)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    std::vector<const ZAM_TEXT_SATZ *> v;
    std::vector<std::vector<QRect>> w;
    for (int i = 0; i < ZAMScreenTextCount(); i++) {
        const ZAM_TEXT_SATZ *t = ZAMScreenText(i);
        if (!t->sichtbar || t->breite <= 0)
            continue;
        std::vector<QRect> r;
        woerter(t, r);
        bool zeigt = false;
        for (const QRect &q : r)
            zeigt = zeigt || !q.isEmpty();
        if (!zeigt)
            continue;
        v.push_back(t);
        w.push_back(r);
    }
    if (checked)
        *checked = (int)v.size();
    int fehler = 0;
    for (size_t i = 0; i < v.size(); i++) {
        const ZAM_TEXT_SATZ *a = v[i];
        /* Cut by the right edge of the area it was drawn in. */
        const int rechts = a->links + a->breite - 1;
        const bool ganzerSchirm = a->view_x1 <= 0 && a->view_x2 >= NPIXEL_X - 1;
        if (!ganzerSchirm && a->links <= a->view_x2 && rechts > a->view_x2) {
            fehler++;
            if (report)
                fprintf(report, "abgeschnitten %d %d %d %d bis %d: %s\n", a->links, a->oben, a->breite, a->hoehe,
                        a->view_x2, druckbar(a->text).c_str());
        }
        for (size_t k = i + 1; k < v.size(); k++) {
            const ZAM_TEXT_SATZ *b = v[k];
            if (einText(a, b))
                continue;
            bool ueber = false;
            for (const QRect &ra : w[i])
                for (const QRect &rb : w[k])
                    ueber = ueber || ra.intersects(rb);
            if (!ueber)
                continue;
            fehler++;
            if (report)
                fprintf(report, "ueberdeckt %d %d %d %d: %s | %d %d %d %d: %s\n", a->links, a->oben, a->breite,
                        a->hoehe, druckbar(a->text).c_str(), b->links, b->oben, b->breite, b->hoehe,
                        druckbar(b->text).c_str());
        }
    }
    return fehler;
}

/* ==================== Bitmaps ==================== */

void ZAMSetBitmapFolder(const char *folder)
{
    snprintf(s_bitmapOrdner, sizeof s_bitmapOrdner, "%s", folder ? folder : "");
}

static QString bitmapOrdner(void)
{
    if (s_bitmapOrdner[0])
        return QString::fromLocal8Bit(s_bitmapOrdner);
    const char *env = getenv("ZAM_BITMAP_DIR");
    if (env && *env)
        return QString::fromLocal8Bit(env);
    char exe[1024];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return QStringLiteral("bitmaps");
    exe[n] = '\0';
    return QFileInfo(QString::fromLocal8Bit(exe)).absolutePath() + QStringLiteral("/bitmaps");
}

/* The file's path in the bitmap folder (from the root for a name that
** begins with '/'), each part of the name matched without regard to case;
** empty when there is none. */
static QString findeBitmap(const char *file)
{
    if (!file || !*file)
        return QString();
    QString name = QString::fromLocal8Bit(file);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList teile = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    /* A full path (a folder of the host's settings put in front) starts at
    ** the root instead of the bitmap folder. */
    QDir dir(name.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : bitmapOrdner());
    for (int i = 0; i < teile.size(); i++) {
        const QStringList eintraege = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QString treffer;
        for (const QString &e : eintraege)
            if (e.compare(teile[i], Qt::CaseInsensitive) == 0) {
                treffer = e;
                break;
            }
        if (treffer.isEmpty())
            return QString();
        if (i + 1 < teile.size() && !dir.cd(treffer))
            return QString();
        if (i + 1 == teile.size())
            return dir.filePath(treffer);
    }
    return QString();
}

/* Source bounds of one axis by the one rule: corners, a width, or the
** target's size. */
static void quellAchse(int s1, int s2, int zielLaenge, int *a, int *laenge)
{
    *a = s1;
    if (s2 < 0)
        *laenge = zielLaenge;
    else if (s2 < s1)
        *laenge = s2;
    else
        *laenge = s2 - s1 + 1;
}

static int zeichneBitmap(const char *file, int sx, int sy, int sw, int sh, int tx1, int ty1, int tx2,
                         int ty2, int red, int green, int blue, int ganz, int mitTransparenz = 1)
{
    QString pfad = findeBitmap(file);
    if (pfad.isEmpty())
        return 0;
    QImage quelle(pfad);
    if (quelle.isNull())
        return 0;
    quelle = quelle.convertToFormat(QImage::Format_RGB32);
    ordne(&tx1, &tx2);
    ordne(&ty1, &ty2);
    if (ganz) {
        sx = sy = 0;
        sw = quelle.width();
        sh = quelle.height();
    }
    int w = sw < tx2 - tx1 + 1 ? sw : tx2 - tx1 + 1;
    int h = sh < ty2 - ty1 + 1 ? sh : ty2 - ty1 + 1;
    QRgb transparent = qRgb(red, green, blue);
    std::lock_guard<std::recursive_mutex> g(s_lock);
    QRect view = viewRect().intersected(QRect(0, 0, NPIXEL_X, NPIXEL_Y));
    QImage &b = bild();
    for (int y = 0; y < h; y++) {
        int qy = sy + y;
        if (qy < 0 || qy >= quelle.height())
            continue;
        for (int x = 0; x < w; x++) {
            int qx = sx + x;
            if (qx < 0 || qx >= quelle.width())
                continue;
            QRgb c = quelle.pixel(qx, qy);
            if (mitTransparenz && (c & 0xFFFFFF) == (transparent & 0xFFFFFF))
                continue;
            if (view.contains(tx1 + x, ty1 + y))
                b.setPixel(tx1 + x, ty1 + y, c);
        }
    }
    return 1;
}

int pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int, int, int red, int green,
                         int blue)
{
    ZAMPxLog("pxDrawTransparentDIB %s %d %d %d %d", file ? file : "", x1, y1, x2, y2);
    return zeichneBitmap(file, 0, 0, 0, 0, x1, y1, x2, y2, red, green, blue, 1);
}

int pxDrawDIB(const char *file, int x1, int y1, int x2, int y2, int, int)
{
    ZAMPxLog("pxDrawDIB %s %d %d %d %d", file ? file : "", x1, y1, x2, y2);
    return zeichneBitmap(file, 0, 0, 0, 0, x1, y1, x2, y2, 0, 0, 0, 1, 0);
}

int pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int tx1, int ty1,
                                int tx2, int ty2, int, int, int red, int green, int blue)
{
    ZAMPxLog("pxDrawPartialTransparentDIB %s %d %d %d %d %d %d %d %d", file ? file : "", sx1, sy1, sx2,
             sy2, tx1, ty1, tx2, ty2);
    int sx, sw, sy, sh;
    quellAchse(sx1, sx2, (tx2 > tx1 ? tx2 - tx1 : tx1 - tx2) + 1, &sx, &sw);
    quellAchse(sy1, sy2, (ty2 > ty1 ? ty2 - ty1 : ty1 - ty2) + 1, &sy, &sh);
    return zeichneBitmap(file, sx, sy, sw, sh, tx1, ty1, tx2, ty2, red, green, blue, 0);
}

/* ==================== Saved screen parts ==================== */

int pxQSvR(int x1, int y1, int x2, int y2)
{
    ordne(&x1, &x2);
    ordne(&y1, &y2);
    return (int)(2 * sizeof(int)) + (x2 - x1 + 1) * (y2 - y1 + 1) * 4;
}

void pxSvRc(int x1, int y1, int x2, int y2, void *buffer)
{
    if (!buffer)
        return;
    ordne(&x1, &x2);
    ordne(&y1, &y2);
    int w = x2 - x1 + 1, h = y2 - y1 + 1;
    int *kopf = static_cast<int *>(buffer);
    kopf[0] = w;
    kopf[1] = h;
    unsigned int *px = reinterpret_cast<unsigned int *>(kopf + 2);
    std::lock_guard<std::recursive_mutex> g(s_lock);
    QImage &b = bild();
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            int bx = x1 + x, by = y1 + y;
            px[y * w + x] = b.rect().contains(bx, by) ? b.pixel(bx, by) : 0xFF000000u;
        }
}

void pxStRc(int x, int y, const void *buffer)
{
    if (!buffer)
        return;
    const int *kopf = static_cast<const int *>(buffer);
    int w = kopf[0], h = kopf[1];
    const unsigned int *px = reinterpret_cast<const unsigned int *>(kopf + 2);
    std::lock_guard<std::recursive_mutex> g(s_lock);
    if (w > 0 && h > 0)
        verdecke(QRect(x, y, w, h));
    QImage &b = bild();
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if (b.rect().contains(x + i, y + j))
                b.setPixel(x + i, y + j, px[j * w + i]);
}

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    if (s_nSave >= SAVE_STAPEL)
        return;
    ordne(&x1, &x2);
    ordne(&y1, &y2);
    SAVE_SATZ *s = &s_save[s_nSave++];
    s->x1 = x1;
    s->y1 = y1;
    s->x2 = x2;
    s->y2 = y2;
    s->bild = new QImage(bild().copy(QRect(QPoint(x1, y1), QPoint(x2, y2))));
}

void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    ordne(&x1, &x2);
    ordne(&y1, &y2);
    for (int i = s_nSave - 1; i >= 0; i--) {
        SAVE_SATZ *s = &s_save[i];
        if (s->x1 != x1 || s->y1 != y1 || s->x2 != x2 || s->y2 != y2)
            continue;
        QPainter p(&bild());
        p.drawImage(x1, y1, *s->bild);
        p.end();
        verdecke(QRect(QPoint(x1, y1), QPoint(x2, y2)));
        for (int k = i; k < s_nSave; k++)
            delete s_save[k].bild;
        s_nSave = i;
        return;
    }
}

/* Moves the screen part (x1, y1)-(x2, y2) by (dx, dy): what lay under it
** comes back from its saved rectangle, which then is saved anew at the new
** place. Used when the user drags a sheet. */
void RivBildschirmVerschieben(int x1, int y1, int x2, int y2, int dx, int dy)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    QImage teil = bild().copy(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    Restore_Screen_Rectangle(x1, y1, x2, y2);
    Save_Screen_Rectangle(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    QPainter p(&bild());
    p.drawImage(x1 + dx, y1 + dy, teil);
}
