/* nad_ec2_bilder.cpp -- the function diagrams of the EN 1992 editor page:
** for each annex parameter that may be the factor x of a function of the
** standard, a small plot of the function's shape over its main variable.
**
** White is the page's transparent colour, so the light band of the
** explanation column shows through. Pixels are decided in integers only, so
** every build writes the same bytes.
*/
#include "nad_ec2_bilder.h"

#include <string>

#include "bitmap_test.h"

/* The page's picture rectangles run from x 206 to x 382 and are drawn
** unscaled, both edges included. */
const NAD_EC2_BILD NAD_EC2_BILD_LISTE[NAD_EC2_BILDER] = {
    {"NAD_Func1.bmp", 177, 71, 0},   /* k2, k4 over the ultimate strain */
    {"NAD_Func8.bmp", 177, 16, 0},   /* lambda lim over the axial force */
    {"NAD_Func2a.bmp", 177, 21, 0},  /* v min over the concrete strength */
    {"NAD_Func2b.bmp", 177, 33, 0},  /* nu over the concrete strength */
    {"NAD_Func2c.bmp", 177, 21, 0},  /* v l,min, lightweight concrete */
    {"NAD_Func2d.bmp", 177, 33, 0},  /* nu l over the density factor */
    {"NAD_Func7a.bmp", 177, 31, 0},  /* nu 1 over the concrete strength */
    {"NAD_Func7b.bmp", 177, 31, 0},  /* nu 1l over the density factor */
    {"NAD_Func5.bmp", 177, 49, 0},   /* A s,min of beams with its lower bound */
    {"NAD_Func6.bmp", 177, 41, 0},   /* rho w,min over the concrete strength */
    {"NAD_Func3a.bmp", 177, 51, 0},  /* A s,min of columns with its lower bound */
    {"NAD_Func3b.bmp", 177, 21, 0},  /* A s,vmin of walls over the section */
    {"NAD_Func4.bmp", 177, 56, 8},   /* lambda c between its two limits; the
                                      ** clause row 3.3.3 stands in its top */
};

static const int WEISS = 0xFFFFFF;
static const int ACHSE = 0x505050;
static const int KURVE = 0x1F3F9F;
static const int GRENZE = 0x9F3F1F;

/* The shapes, as the height of the curve in thousandths of the plot over t
** from 0 to 1000. */
static int isqrt(int n)
{
    int r = 0;
    while ((r + 1) * (r + 1) <= n)
        r++;
    return r;
}
static int fallend(int t) { return 300 + 700000 / (1000 + 3 * t); }    /* hyperbola */
static int wurzel(int t) { return isqrt(1000 * t); }                   /* root */
static int linearFallend(int t) { return 1000 - 6 * t / 10; }
static int linearSteigend(int t) { return 400 + 6 * t / 10; }
static int schlankheit(int t) { return 300 * 1000 / isqrt(1000 * (100 + t)); }
static int mitUntergrenze(int t) { return t < 300 ? 300 : t; }
static int quadratisch(int t) { return 1000 - t / 2 + t * t / 10000; }
static int quadratischUnten(int t) { return 800 - 45 * t / 100 + t * t / 10000; }
static int linear(int t) { return 100 + 9 * t / 10; }

typedef int (*FORM)(int t);

/* The curves of each diagram, in the list's order: the function and, where
** the standard sets one, its limit. */
static const FORM KURVEN[NAD_EC2_BILDER][2] = {
    {fallend, nullptr},      {schlankheit, nullptr},  {wurzel, nullptr},         {linearFallend, nullptr},
    {wurzel, nullptr},       {linearSteigend, nullptr}, {linearFallend, nullptr}, {linearSteigend, nullptr},
    {mitUntergrenze, nullptr}, {wurzel, nullptr},     {mitUntergrenze, nullptr}, {linear, nullptr},
    {quadratisch, quadratischUnten},
};

/* Row of the curve at plot column c of a plot cols wide and rows high: the
** height in thousandths scaled into the rows, 0 at the top. */
static int zeile(FORM f, int c, int cols, int rows)
{
    int t = cols > 1 ? 1000 * c / (cols - 1) : 0;
    int v = f(t);
    if (v < 0)
        v = 0;
    if (v > 1000)
        v = 1000;
    return (1000 - v) * (rows - 1) / 1000;
}

/* 1 when (x, y) of the plot lies on the curve: between the rows of its
** column and its neighbour, so steep parts stay closed. */
static int aufKurve(FORM f, int x, int y, int cols, int rows)
{
    int a = zeile(f, x, cols, rows);
    int b = zeile(f, x + 1 < cols ? x + 1 : x, cols, rows);
    int lo = a < b ? a : b, hi = a < b ? b : a;
    return y >= lo && y <= hi;
}

/* The diagram: the axes on the left and at the foot, the curves in the
** plot between them. */
static int farbe(int k, int x, int y)
{
    const NAD_EC2_BILD &b = NAD_EC2_BILD_LISTE[k];
    const int links = 6, oben = 2 + b.frei, rechts = b.breite - 6, unten = b.hoehe - 3;
    if ((x == links && y >= oben && y <= unten) || (y == unten && x >= links && x <= rechts))
        return ACHSE;
    /* The arrow heads of the axes. */
    if ((y == oben + 1 && (x == links - 1 || x == links + 1)) || (x == rechts - 1 && (y == unten - 1 || y == unten + 1)))
        return ACHSE;
    const int px = x - links - 2, py = y - oben - 1;
    const int cols = rechts - links - 4, rows = unten - oben - 2;
    if (px < 0 || py < 0 || px >= cols || py >= rows)
        return WEISS;
    if (KURVEN[k][0] && aufKurve(KURVEN[k][0], px, py, cols, rows))
        return KURVE;
    if (KURVEN[k][1] && aufKurve(KURVEN[k][1], px, py, cols, rows))
        return GRENZE;
    return WEISS;
}

int Nad_EC2_Bilder_Schreiben(const char *ordner)
{
    int fehler = 0;
    for (int k = 0; k < NAD_EC2_BILDER; k++) {
        const NAD_EC2_BILD &b = NAD_EC2_BILD_LISTE[k];
        std::string pfad = std::string(ordner) + "/" + b.datei;
        if (!BmpSchreiben(pfad, b.breite, b.hoehe, [k](int x, int y) { return farbe(k, x, y); }))
            fehler = 1;
    }
    return fehler;
}
