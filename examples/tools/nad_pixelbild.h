/* nad_pixelbild.h -- palette pictures with a small pixel font of their own,
** written as 8-bit run-length BMPs: the pictures that the annex editor pages
** lay their fields over.
**
** Every pixel is decided in integers and the font is part of this code, so
** every run writes the same bytes.
*/
#ifndef NAD_PIXELBILD_H
#define NAD_PIXELBILD_H

#include <string>
#include <vector>

/* A picture of palette indices; index 0 is the start colour of every pixel
** and index 1 the colour of texts. */
struct PixelBild {
    int w, h;
    std::vector<unsigned char> p;   /* palette index per pixel, y downwards */
    PixelBild(int breite, int hoehe) : w(breite), h(hoehe), p((size_t)breite * hoehe, 0) {}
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

    /* The cell under a value field of the page at x on the baseline y, n
    ** characters of the field font wide: framed in rahmenFarbe and, with
    ** innen >= 0, filled with that colour. */
    void feld(int x, int y, int n, int innen, int rahmenFarbe)
    {
        int x1 = x - 8, x2 = x + 8 * n + 7, y1 = y - 14, y2 = y + 6;
        if (innen >= 0)
            rechteck(x1, y1, x2, y2, innen);
        rahmen(x1, y1, x2, y2, rahmenFarbe);
    }

    /* Text on the baseline y from x, 6 pixels a character (glyphs of 5 x 7
    ** above the baseline, descenders 2 below); the print list's subscript
    ** markup sets its part 4 pixels lower, so that an index stands clearly
    ** below its letter, also beside a Greek letter with its descender. Bold
    ** draws twice. Characters without a glyph leave their place empty.
    ** Returns the x after the text. */
    int text(int x, int y, const char *t, int fett = 0);
};

/* Writes the picture as an 8-bit BMP of the palette (0xRRGGBB, nFarben colours),
** each row as runs of one colour. Returns 0 when written, 1 otherwise. */
int PixelBild_Schreiben(const std::string &pfad, const PixelBild &b, const int *palette, int nFarben);

#endif
