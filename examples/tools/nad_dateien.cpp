/* nad_dateien.cpp -- the installation's built-in annexes and the pictures of
** the annex sheets.
**
** No engineering value is typed here: the files hold the blocks' own default
** sets, and where a German value exists only as what a block reader supplies
** for an older German file, that reader supplies it. The pictures are drawn
** pixel by pixel, so every run writes the same bytes.
*/
#include "nad_dateien.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bitmap_test.h"
#include "nad_anhang.h"
#include "nad_ec0_bilder.h"

/* ==== Annex files ======================================================== */

/* The text a block writer puts out. */
template <typename T> static std::string geschrieben(void (*schreib)(FILE *, const T *), const T *block)
{
    std::string s;
    FILE *f = tmpfile();
    if (f == nullptr)
        return s;
    schreib(f, block);
    rewind(f);
    int c;
    while ((c = getc(f)) != EOF)
        s.push_back((char)c);
    fclose(f);
    return s;
}

/* A temporary stream holding text, at its start; the caller closes it. */
static FILE *strom(const std::string &text)
{
    FILE *f = tmpfile();
    if (f != nullptr) {
        fwrite(text.data(), 1, text.size(), f);
        rewind(f);
    }
    return f;
}

/* Replaces the first line of a block body (its format version). */
static std::string mitVersion(const std::string &text, const char *zeile)
{
    size_t n = text.find('\n');
    return n == std::string::npos ? text : std::string(zeile) + text.substr(n);
}

/* The German EN 1992 block: the EN set with the German flag, read back as a
** block of version 14, which makes the reader supply the German bridge,
** stress-limit and prestressing values that version lacks. */
static int deutschesEc2(NAD_EC2_PARAMS *p)
{
    NAD_EC2_PARAMS en;
    Set_Default_NAD_EC2_Params(&en);
    Set_NationFlag_EC2(&en, 1);
    std::string t = geschrieben(Write_NAD_EC2_Params, &en);
    /* Line 8 carries the block version. */
    size_t a = 0;
    for (int z = 1; z < 8 && a != std::string::npos; z++)
        a = t.find('\n', a) + 1;
    size_t e = t.find('\n', a);
    if (a == std::string::npos || e == std::string::npos)
        return 1;
    t = t.substr(0, a) + " 14" + t.substr(e);
    FILE *f = strom(t);
    if (f == nullptr)
        return 1;
    Read_NAD_EC2_Params(f, p);
    fclose(f);
    return p->version == 14 ? 0 : 1;
}

/* The German EN 1995 block: the EN set with the German flag, read back as a
** block of format 10, which makes the reader supply the German switches and
** k shape that later formats added. */
static int deutschesEc5(NAD_EC5_PARAMS *p)
{
    NAD_EC5_PARAMS en;
    Set_Default_NAD_EC5_Params(&en);
    Set_NationFlag_EC5(&en, 1);
    FILE *f = strom(mitVersion(geschrieben(Write_NAD_EC5_Params, &en), " 10"));
    if (f == nullptr)
        return 1;
    Read_NAD_EC5_Params(f, p, 1);
    fclose(f);
    return p->version == 10 ? 0 : 1;
}

static int schreibeAnhang(const std::string &pfad, const NAD_DATA *d)
{
    FILE *f = fopen(pfad.c_str(), "wb");
    if (f == nullptr)
        return 1;
    Write_NAD(f, d);
    int fehler = ferror(f);
    return (fclose(f) != 0 || fehler) ? 1 : 0;
}

/* ==== Pictures =========================================================== */

/* A picture of w x h pixels as 0xRRGGBB, y downwards. */
struct Bild {
    int w, h;
    std::vector<int> p;
    Bild(int breite, int hoehe, int grund) : w(breite), h(hoehe), p((size_t)breite * hoehe, grund) {}
    void punkt(int x, int y, int c)
    {
        if (x >= 0 && x < w && y >= 0 && y < h)
            p[(size_t)y * w + x] = c;
    }
    void rechteck(int x1, int y1, int x2, int y2, int c)
    {
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                punkt(x, y, c);
    }
    void rahmen(int x1, int y1, int x2, int y2, int c)
    {
        for (int x = x1; x <= x2; x++) {
            punkt(x, y1, c);
            punkt(x, y2, c);
        }
        for (int y = y1; y <= y2; y++) {
            punkt(x1, y, c);
            punkt(x2, y, c);
        }
    }
    /* A line in max(|dx|, |dy|) even steps. */
    void linie(int x1, int y1, int x2, int y2, int c)
    {
        int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int i = 0; i <= n; i++) {
            int x = n ? x1 + ((x2 - x1) * 2 * i + n) / (2 * n) : x1;
            int y = n ? y1 + ((y2 - y1) * 2 * i + n) / (2 * n) : y1;
            punkt(x, y, c);
        }
    }
};

/* Writes the picture as a 24-bit BMP. */
static int schreibeBmp(const std::string &pfad, const Bild &b)
{
    return BmpSchreiben(pfad, b.w, b.h, [&](int x, int y) { return b.p[(size_t)y * b.w + x]; }) ? 0 : 1;
}

/* The colour the sheets draw the pictures transparent in. */
static const int TRANSPARENT = 0xFFFBF0;

/* The flag picture: 20 flags of 26 x 19 pixels one under the other; flag s
** at row 19 s. Each is a field of 24 x 17 pixels with a dark frame. Symbol
** 18 is the German flag, 19 that of the standard parameters; the others are
** plain band flags for user annexes. */
static Bild flaggen(void)
{
    Bild b(26, 380, TRANSPARENT);
    /* Bands of the user flags: three colours and the direction (1 upright). */
    static const int BAENDER[18][4] = {
        {0x0055A4, 0xFFFFFF, 0xEF4135, 1}, {0x009246, 0xFFFFFF, 0xCE2B37, 1}, {0x000000, 0xFFD90C, 0xEF3340, 1},
        {0xFFFFFF, 0x0039A6, 0xD52B1E, 0}, {0xAE1C28, 0xFFFFFF, 0x21468B, 0}, {0xED2939, 0xFFFFFF, 0xED2939, 0},
        {0xFFFFFF, 0xDC143C, 0xFFFFFF, 0}, {0x169B62, 0xFFFFFF, 0xFF883E, 1}, {0xC8102E, 0xFFFFFF, 0x00843D, 0},
        {0x0065BD, 0xFFFFFF, 0x0065BD, 0}, {0xFFCD00, 0x0072CE, 0xFFCD00, 0}, {0x00966E, 0xFFFFFF, 0xD62612, 0},
        {0x002B7F, 0xFCD116, 0xCE1126, 1}, {0xFFFFFF, 0x00247D, 0xCE1126, 0}, {0x0033A0, 0xFFFFFF, 0x0033A0, 1},
        {0xFFFFFF, 0xED2939, 0xFFFFFF, 1}, {0x003580, 0xFFFFFF, 0x003580, 0}, {0x6F6F6F, 0xBFBFBF, 0x6F6F6F, 0},
    };
    for (int s = 0; s < 20; s++) {
        int y0 = 19 * s;
        if (s < 18) {
            const int *f = BAENDER[s];
            for (int k = 0; k < 3; k++) {
                if (f[3])
                    b.rechteck(1 + 8 * k, y0 + 1, 8 + 8 * k, y0 + 16, f[k]);
                else
                    b.rechteck(1, y0 + 1 + 5 * k + (k > 0), 24, y0 + 5 + 5 * k + (k > 0) + (k == 2), f[k]);
            }
        } else if (s == 18) {
            b.rechteck(1, y0 + 1, 24, y0 + 5, 0x000000);
            b.rechteck(1, y0 + 6, 24, y0 + 11, 0xDD0000);
            b.rechteck(1, y0 + 12, 24, y0 + 16, 0xFFCE00);
        } else {
            /* Standard parameters: a blue field with a ring of twelve dots. */
            b.rechteck(1, y0 + 1, 24, y0 + 16, 0x003399);
            static const int RING[12][2] = {{0, -6}, {3, -5}, {5, -3}, {6, 0},  {5, 3},   {3, 5},
                                            {0, 6},  {-3, 5}, {-5, 3}, {-6, 0}, {-5, -3}, {-3, -5}};
            for (const auto &r : RING)
                b.punkt(12 + r[0], y0 + 8 + r[1], 0xFFCC00);
        }
        b.rahmen(0, y0, 25, y0 + 17, 0x404040);
    }
    return b;
}

/* The looks of a button: frame 0 inactive, 1 normal, 2 under the mouse,
** 3 pressed. */
struct Knopf {
    int y, w, h;
};

static int grau(int c)
{
    int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    int v = (r * 30 + g * 59 + b * 11) / 100;
    v = 150 + v / 3;
    return (v << 16) | (v << 8) | v;
}

/* Draws the four looks of a button with the symbol zeichne(bild, x, y, farbe
** of look) on a face, from the row k.y. */
template <typename F> static void knopf(Bild &b, const Knopf &k, F zeichne)
{
    static const int FLAECHE[4] = {0xD4D0C8, 0xD4D0C8, 0xE8E6E0, 0xBCB8B0};
    for (int f = 0; f < 4; f++) {
        int x0 = f * k.w, d = f == 3 ? 1 : 0;
        b.rechteck(x0, k.y, x0 + k.w - 1, k.y + k.h - 1, FLAECHE[f]);
        int hell = f == 3 ? 0x808080 : 0xFFFFFF, dunkel = f == 3 ? 0xFFFFFF : 0x808080;
        b.linie(x0, k.y, x0 + k.w - 1, k.y, hell);
        b.linie(x0, k.y, x0, k.y + k.h - 1, hell);
        b.linie(x0, k.y + k.h - 1, x0 + k.w - 1, k.y + k.h - 1, dunkel);
        b.linie(x0 + k.w - 1, k.y, x0 + k.w - 1, k.y + k.h - 1, dunkel);
        zeichne(b, x0 + d, k.y + d, f);
    }
}

/* The button picture: each button's four looks side by side from the row
** of its picture number: 435 cancel (20 x 20), 458 ok (20 x 21), 577 the
** list mark of the selection sheet (42 x 8), 587 editing (9 x 7), 598
** choosing an annex (40 x 41). */
static Bild knoepfe(void)
{
    Bild b(168, 639, TRANSPARENT);
    auto farbe = [](int c, int look) { return look == 0 ? grau(c) : c; };
    knopf(b, {435, 20, 20}, [&](Bild &p, int x, int y, int f) {
        int c = farbe(0xC00000, f);
        for (int t = 0; t < 2; t++) {
            p.linie(x + 5 + t, y + 5, x + 14 + t, y + 14, c);
            p.linie(x + 14 + t, y + 5, x + 5 + t, y + 14, c);
        }
    });
    knopf(b, {458, 20, 21}, [&](Bild &p, int x, int y, int f) {
        int c = farbe(0x008000, f);
        for (int t = 0; t < 2; t++) {
            p.linie(x + 4, y + 10 + t, x + 8, y + 14 + t, c);
            p.linie(x + 8, y + 14 + t, x + 15, y + 5 + t, c);
        }
    });
    knopf(b, {577, 42, 8}, [&](Bild &p, int x, int y, int f) {
        int c = farbe(0x003399, f);
        for (int k = 0; k < 3; k++)
            p.rechteck(x + 15 + 5 * k, y + 3, x + 16 + 5 * k, y + 4, c);
    });
    knopf(b, {587, 9, 7}, [&](Bild &p, int x, int y, int f) {
        int c = farbe(0x000000, f);
        p.linie(x + 2, y + 2, x + 6, y + 2, c);
        p.linie(x + 3, y + 3, x + 5, y + 3, c);
        p.punkt(x + 4, y + 4, c);
    });
    knopf(b, {598, 40, 41}, [&](Bild &p, int x, int y, int f) {
        /* A list of three flags with the middle one chosen. */
        for (int k = 0; k < 3; k++) {
            int yy = y + 6 + 11 * k;
            if (k == 1) {
                p.rechteck(x + 4, yy - 2, x + 35, yy + 8, farbe(0xFFFFFF, f));
                p.rahmen(x + 4, yy - 2, x + 35, yy + 8, farbe(0x000000, f));
            }
            p.rechteck(x + 7, yy, x + 16, yy + 1, farbe(0x000000, f));
            p.rechteck(x + 7, yy + 2, x + 16, yy + 3, farbe(0xDD0000, f));
            p.rechteck(x + 7, yy + 4, x + 16, yy + 5, farbe(0xFFCE00, f));
            p.rechteck(x + 20, yy + 2, x + 32, yy + 3, farbe(k == 1 ? 0x003399 : 0x606060, f));
        }
    });
    return b;
}

/* ==== The folder ========================================================== */

int Nad_Installation_Schreiben(const char *ordner)
{
    const std::string o = ordner;
    int fehler = 0;
    NAD_DATA d;

    memset(&d, 0, sizeof d);
    NAD_Vorgabe_Satz(&d, 0);
    NAD_Name_Kuerzen(d.name, "EC-Standardparameter");
    d.symbol = 19;
    d.germanflag = 0;
    fehler |= schreibeAnhang(o + "/Standard.NAD", &d);

    memset(&d, 0, sizeof d);
    NAD_Vorgabe_Satz(&d, 0);
    NAD_Name_Kuerzen(d.name, "Deutschland");
    d.symbol = 18;
    d.germanflag = 1;
    fehler |= deutschesEc2(&d.ec2);
    Set_GermanDefault_NAD_EC3_Params(&d.ec3);
    fehler |= deutschesEc5(&d.ec5);
    Set_GermanDefault_NAD_EC6_Params(&d.ec6);
    Set_GermanDefault_NAD_EC9_Params(&d.ec9);
    fehler |= schreibeAnhang(o + "/Deutschland.NAD", &d);

    fehler |= schreibeBmp(o + "/EuroFlags.bmp", flaggen());
    fehler |= schreibeBmp(o + "/Buttons.bmp", knoepfe());
    fehler |= Nad_EC0_Bilder_Schreiben(ordner);
    return fehler ? 1 : 0;
}
