/* nad_ec0_bilder.cpp -- the pictures of the annex tables that the EN 1990
** editor page lays its fields over: one for the buildings, seven for the
** bridges, at the sizes the page draws them.
**
** Each table has a title band, a column heading and one row per action with
** its caption and a framed white (transparent) value cell where the page
** puts a field; a place without a field is grey, the railway factor a is
** written into its place. Captions use a small pixel font of this file, so
** every run writes the same bytes. The files are 8-bit run-length BMPs.
*/
#include "nad_ec0_bilder.h"

#include <cstdio>
#include <string>
#include <vector>

#include "nad_ec0.h"

const char *const NAD_EC0_BILDER[8] = {
    "NAD-Kbws.bmp",           "NAD_bridge_str_b.bmp",   "NAD_bridge_ausser.bmp",   "NAD_bridge_erdbeben.bmp",
    "NAD_bridge_gebrauch.bmp", "NAD_bridge_str_psi.bmp", "NAD_bridge_fuss_psi.bmp", "NAD_bridge_bahn_psi.bmp",
};

/* ==== Colours =========================================================== */

enum { WEISS, SCHWARZ, RAHMEN, BAND, LEER, LINIE, NFARBEN };
static const int PALETTE[NFARBEN] = {0xFFFFFF, 0x000000, 0x808080, 0xD6E4F0, 0xDCDCDC, 0xB4B4B4};

/* ==== Pixel font ========================================================= */

/* Glyphs of 5 x 9 pixels: rows top down, bit 0x10 the leftmost column; rows
** 0 to 6 stand on the baseline, 7 and 8 hang below it. */
struct Glyphe {
    unsigned char code;
    unsigned char zeile[9];
};

static const Glyphe GLYPHEN[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'a', {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F}}, {'b', {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x1E}},
    {'c', {0x00, 0x00, 0x0E, 0x10, 0x10, 0x11, 0x0E}}, {'d', {0x01, 0x01, 0x0D, 0x13, 0x11, 0x11, 0x0F}},
    {'e', {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E}}, {'f', {0x06, 0x09, 0x08, 0x1C, 0x08, 0x08, 0x08}},
    {'g', {0x00, 0x00, 0x0F, 0x11, 0x11, 0x0F, 0x01, 0x11, 0x0E}},
    {'h', {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x11}}, {'i', {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E}},
    {'j', {0x02, 0x00, 0x06, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'k', {0x10, 0x10, 0x12, 0x14, 0x18, 0x14, 0x12}}, {'l', {0x0C, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'m', {0x00, 0x00, 0x1A, 0x15, 0x15, 0x11, 0x11}}, {'n', {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11}},
    {'o', {0x00, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E}},
    {'p', {0x00, 0x00, 0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'q', {0x00, 0x00, 0x0F, 0x11, 0x11, 0x0F, 0x01, 0x01, 0x01}},
    {'r', {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10}}, {'s', {0x00, 0x00, 0x0E, 0x10, 0x0E, 0x01, 0x1E}},
    {'t', {0x08, 0x08, 0x1C, 0x08, 0x08, 0x09, 0x06}}, {'u', {0x00, 0x00, 0x11, 0x11, 0x11, 0x13, 0x0D}},
    {'v', {0x00, 0x00, 0x11, 0x11, 0x11, 0x0A, 0x04}}, {'w', {0x00, 0x00, 0x11, 0x11, 0x15, 0x15, 0x0A}},
    {'x', {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11}},
    {'y', {0x00, 0x00, 0x11, 0x11, 0x11, 0x0F, 0x01, 0x11, 0x0E}},
    {'z', {0x00, 0x00, 0x1F, 0x02, 0x04, 0x08, 0x1F}},
    {0x84, {0x0A, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F}},   /* a umlaut */
    {0x94, {0x0A, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E}},   /* o umlaut */
    {0x81, {0x0A, 0x00, 0x11, 0x11, 0x11, 0x13, 0x0D}},   /* u umlaut */
    {0x8E, {0x0A, 0x00, 0x0E, 0x11, 0x1F, 0x11, 0x11}},   /* A umlaut */
    {0x99, {0x0A, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E}},   /* O umlaut */
    {0x9A, {0x0A, 0x00, 0x11, 0x11, 0x11, 0x11, 0x0E}},   /* U umlaut */
    {0xE1, {0x0C, 0x12, 0x12, 0x14, 0x12, 0x11, 0x16}},   /* sharp s */
    {0xC0, {0x00, 0x00, 0x11, 0x11, 0x0A, 0x0A, 0x04, 0x0A, 0x04}},   /* gamma */
    {0xD2, {0x00, 0x04, 0x15, 0x15, 0x15, 0x0E, 0x04, 0x04}},         /* psi */
    {',', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00}}, {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}}, {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}}, {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'*', {0x00, 0x04, 0x15, 0x0E, 0x15, 0x04, 0x00}}, {'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}},
};

static const Glyphe *glyphe(unsigned char c)
{
    for (const Glyphe &g : GLYPHEN)
        if (g.code == c)
            return &g;
    return nullptr;
}

/* ==== Picture ============================================================ */

struct Bild {
    int w, h;
    std::vector<unsigned char> p;   /* palette index per pixel, y downwards */
    Bild(int breite, int hoehe) : w(breite), h(hoehe), p((size_t)breite * hoehe, WEISS) {}
    void punkt(int x, int y, int c)
    {
        if (x >= 0 && x < w && y >= 0 && y < h)
            p[(size_t)y * w + x] = (unsigned char)c;
    }
    void rechteck(int x1, int y1, int x2, int y2, int c)
    {
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                punkt(x, y, c);
    }
    void waagrecht(int x1, int x2, int y, int c) { rechteck(x1, y, x2, y, c); }
    void rahmen(int x1, int y1, int x2, int y2, int c)
    {
        waagrecht(x1, x2, y1, c);
        waagrecht(x1, x2, y2, c);
        rechteck(x1, y1, x1, y2, c);
        rechteck(x2, y1, x2, y2, c);
    }

    /* Text on the baseline y from x, 6 pixels a character; the print list's
    ** subscript markup sets its part 2 pixels lower. Bold draws twice.
    ** Returns the x after the text. */
    int text(int x, int y, const char *t, int fett = 0)
    {
        int tief = 0;
        for (const unsigned char *s = (const unsigned char *)t; *s; s++) {
            if (*s == 0xCE) {
                if (s[1] == '\\')
                    tief = 2;
                else if (s[1] == 'r')
                    tief = 0;
                if (s[1])
                    s++;
                continue;
            }
            const Glyphe *g = glyphe(*s);
            if (g != nullptr) {
                for (int r = 0; r < 9; r++)
                    for (int k = 0; k < 5; k++)
                        if (g->zeile[r] & (0x10 >> k)) {
                            punkt(x + k, y - 7 + r + tief, SCHWARZ);
                            if (fett)
                                punkt(x + k + 1, y - 7 + r + tief, SCHWARZ);
                        }
            }
            x += 6 + (fett ? 1 : 0);
        }
        return x;
    }
};

/* Writes the picture as an 8-bit BMP, each row as runs of one colour. */
static int schreibeBmp(const std::string &pfad, const Bild &b)
{
    std::vector<unsigned char> daten;
    for (int y = b.h - 1; y >= 0; y--) {
        const unsigned char *z = &b.p[(size_t)y * b.w];
        for (int x = 0; x < b.w;) {
            int n = 1;
            while (x + n < b.w && n < 255 && z[x + n] == z[x])
                n++;
            daten.push_back((unsigned char)n);
            daten.push_back(z[x]);
            x += n;
        }
        daten.push_back(0);
        daten.push_back(y == 0 ? 1 : 0);   /* end of line, end of picture */
    }
    const int kopf = 14 + 40 + 4 * NFARBEN;
    std::vector<unsigned char> d((size_t)kopf, 0);
    auto le32 = [&](int at, unsigned v) {
        for (int i = 0; i < 4; i++)
            d[(size_t)at + i] = (unsigned char)(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    le32(2, (unsigned)(kopf + daten.size()));
    le32(10, kopf);
    le32(14, 40);
    le32(18, (unsigned)b.w);
    le32(22, (unsigned)b.h);
    d[26] = 1;
    d[28] = 8;
    le32(30, 1);   /* run-length coded, 8 bits */
    le32(34, (unsigned)daten.size());
    le32(38, 2835);
    le32(42, 2835);
    le32(46, NFARBEN);
    le32(50, NFARBEN);
    for (int i = 0; i < NFARBEN; i++)
        le32(54 + 4 * i, (unsigned)PALETTE[i]);
    d.insert(d.end(), daten.begin(), daten.end());
    FILE *f = fopen(pfad.c_str(), "wb");
    if (f == nullptr)
        return 1;
    size_t n = fwrite(d.data(), 1, d.size(), f);
    return (fclose(f) != 0 || n != d.size()) ? 1 : 0;
}

/* ==== Tables ============================================================= */

/* Places of a row, picture x of the fields' left ends: the page's field x. */
static const int X_GAM[2] = {262, 321};
static const int X_PSI[4] = {231, 281, 331, 381};

/* Kind of a value place. */
enum { ZELLE, OHNE, FAKTOR_A };

/* The value cell of a field at x on the baseline y, n characters wide. */
static void zelle(Bild &b, int x, int y, int n, int art)
{
    int x1 = x - 8, x2 = x + 8 * n + 7, y1 = y - 14, y2 = y + 6;
    if (art == OHNE)
        b.rechteck(x1, y1, x2, y2, LEER);
    b.rahmen(x1, y1, x2, y2, RAHMEN);
    if (art == FAKTOR_A)
        b.text(x + 4 * n - 3, y - 1, "a");
}

/* Title band with one or two lines above the heading row of a table whose
** first row stands on y0; the heading row carries the column captions. */
static void kopf(Bild &b, int x2, int y0, const char *z1, const char *z2, const char *spalte0,
                 const std::vector<std::pair<int, const char *>> &spalten)
{
    b.rechteck(2, y0 - 60, x2, y0 - 34, BAND);
    if (z2 == nullptr) {
        b.text(6, y0 - 43, z1, 1);
    } else {
        b.text(6, y0 - 48, z1, 1);
        b.text(6, y0 - 37, z2);
    }
    b.text(6, y0 - 23, spalte0);
    for (const auto &s : spalten)
        b.text(s.first, y0 - 23, s.second);
    b.waagrecht(2, x2, y0 - 15, SCHWARZ);
}

/* A row caption and the line below the row. */
static void zeile(Bild &b, int x2, int y, const char *t, const char *zweite = nullptr, int tiefer = 0)
{
    if (zweite != nullptr && tiefer == 0) {
        /* Two lines inside one row. */
        b.text(6, y - 4, t);
        b.text(6, y + 5, zweite);
    } else {
        b.text(6, y - 1, t);
        if (zweite != nullptr)
            b.text(6, y - 1 + tiefer, zweite);
    }
    b.waagrecht(2, x2, y + 7 + tiefer, LINIE);
}

static const char GAM_SUP[] = "\xC0\xCE\\F,sup\xCEr";
static const char GAM_INF[] = "\xC0\xCE\\F,inf\xCEr";

static const char *const SITUATION[4] = {
    "der st\x84ndigen und vor\x81" "bergehenden Bemessungssituation",
    "der au\xE1" "ergew\x94hnlichen Bemessungssituation",
    "der Erdbebenbemessungssituation",
    "der Gebrauchstauglichkeits- und Erm\x81" "dungsnachweise",
};

/* A gamma table: rows listed with their y; zeilen -1 ends; the text table
** gives the captions. ohne lists rows that show their caption without a
** field. */
static void gammaTabelle(Bild &b, int x2, int situation, const int *zeilen, const int *ys, const char *const *text,
                         const int *ohne)
{
    kopf(b, x2, ys[0], "Teilsicherheitsbeiwerte f\x81r Einwirkungen", SITUATION[situation], "Einwirkung",
         {{X_GAM[0], GAM_SUP}, {X_GAM[1], GAM_INF}});
    for (int i = 0; zeilen[i] >= 0; i++) {
        int r = zeilen[i], y = ys[i];
        zeile(b, x2, y, text[r]);
        int art = ZELLE;
        for (int k = 0; ohne != nullptr && ohne[k] >= 0; k++)
            if (ohne[k] == r)
                art = OHNE;
        zelle(b, X_GAM[0], y, 5, art);
        zelle(b, X_GAM[1], y, 5, art);
    }
}

static Bild hochbau(void)
{
    Bild b(520, 1501);
    const int oben = 30;
    const int x2 = 517;
    static const int R04[] = {0, 1, 2, 3, 4, -1};
    static const int R05[] = {0, 1, 2, 3, 4, 5, -1};
    static const int R046[] = {0, 1, 2, 3, 4, 6, -1};
    const int y0[4] = {124, 369, 613, 861};
    const int *zeilen[4] = {R04, R05, R046, R04};
    for (int s = 0; s < 4; s++) {
        int ys[8];
        for (int i = 0; zeilen[s][i] >= 0; i++)
            ys[i] = y0[s] - oben + 22 * zeilen[s][i];
        gammaTabelle(b, x2, s, zeilen[s], ys, gamtxt, nullptr);
    }
    /* Combination factors: three groups of rows, one row apart. */
    int yp = 1113 - oben;
    kopf(b, x2, yp, "Kombinationsbeiwerte", nullptr, "Einwirkung",
         {{180, "Kat."}, {X_PSI[0], "\xD2\xCE\\0\xCEr"}, {X_PSI[1], "\xD2\xCE\\1\xCEr"}, {X_PSI[2], "\xD2\xCE\\2\xCEr"},
          {X_PSI[3], "\xD2\xCE\\2E\xCEr"}});
    for (int r = 0; r < 12; r++) {
        int g = r < 3 ? 0 : r < 6 ? 1 : 2;
        int y = yp + 22 * (r + g);
        zeile(b, x2, y, psitxt[r]);
        b.text(180, y - 1, kattxt[r]);
        for (int c = 0; c < 4; c++)
            zelle(b, X_PSI[c], y, 4, ZELLE);
    }
    return b;
}

/* The bridges' gamma picture of one situation. */
static Bild brueckeGamma(int situation, int oben, int y0)
{
    Bild b(382, 376 + (situation == 1 || situation == 2 ? 25 : 0));
    static const int ALLE[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -1};
    /* Row 11 is never edited; 13 only in the accidental, 14 only in the
    ** seismic situation (in the place of 13). */
    int zeilen[16], ys[16], n = 0;
    for (int i = 0; ALLE[i] >= 0; i++) {
        int r = ALLE[i];
        if ((r == 13 && situation != 1) || (r == 14 && situation != 2))
            continue;
        zeilen[n] = r;
        ys[n] = y0 - oben + 22 * (r == 14 ? 13 : r);
        n++;
    }
    zeilen[n] = -1;
    static const int OHNE_11[] = {11, -1};
    gammaTabelle(b, 379, situation, zeilen, ys, gamtxtbr, OHNE_11);
    return b;
}

/* A psi picture of n rows; the railway one with its two-line rows and the
** factor a. */
static Bild psiBild(int hoehe, int y0, int n, const char *const *text, const char *titel, int bahn)
{
    Bild b(382, hoehe);
    kopf(b, 379, y0, titel, nullptr, "Einwirkung",
         {{X_PSI[0], "\xD2\xCE\\0\xCEr"}, {X_PSI[1], "\xD2\xCE\\1\xCEr"}, {X_PSI[2], "\xD2\xCE\\2\xCEr"}});
    for (int r = 0; r < n; r++) {
        int y = y0 + 22 * r;
        if (bahn && r >= 9)
            y = y0 + 216 + 22 * (r - 9);
        if (bahn && r == 8)
            zeile(b, 379, y, text[r], "\x9A" "berschreitung der Verkehrslasten", 18);
        else if (bahn && r == 25)
            zeile(b, 379, y, text[r], "Instandhaltung f\x81r Dienstgehwege");
        else
            zeile(b, 379, y, text[r]);
        int a = bahn && (r == 0 || r == 1 || r == 8);
        for (int c = 0; c < 3; c++)
            zelle(b, X_PSI[c], y, 4, a && c == 1 ? FAKTOR_A : ZELLE);
    }
    if (bahn) {
        int ya = 3044 - 2239;
        b.rechteck(2, ya - 36, 379, ya - 20, BAND);
        b.text(6, ya - 24, "Faktor a", 1);
        static const char *const GLEISE[3] = {"1 Gleis belastet", "2 Gleise gleichzeitig belastet",
                                              "3 und mehr Gleise gleichzeitig"};
        for (int k = 0; k < 3; k++) {
            zeile(b, 379, ya + 22 * k, GLEISE[k]);
            zelle(b, X_PSI[1], ya + 22 * k, 4, ZELLE);
        }
    }
    return b;
}

int Nad_EC0_Bilder_Schreiben(const char *ordner)
{
    const std::string o = std::string(ordner) + "/";
    int fehler = 0;
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[0], hochbau());
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[1], brueckeGamma(0, 29, 123));
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[2], brueckeGamma(1, 415, 509));
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[3], brueckeGamma(2, 823, 917));
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[4], brueckeGamma(3, 1231, 1325));
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[5],
                          psiBild(401, 1692 - 1617, 14, psi_str_txt, "Kombinationsbeiwerte Stra\xE1" "enbr\x81" "cken", 0));
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[6],
                          psiBild(242, 2080 - 2005, 7, psi_fuss_txt,
                                  "Kombinationsbeiwerte Fu\xE1g\x84ngerbr\x81" "cken", 0));
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[7],
                          psiBild(865, 2314 - 2239, 31, psi_bahn_txt, "Kombinationsbeiwerte Eisenbahnbr\x81" "cken", 1));
    return fehler ? 1 : 0;
}
