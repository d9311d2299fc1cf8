/* bitmap_test.h -- writes small 24-bit BMP files for the tests of bitmap
** drawing, with the colour of each pixel given by a function. */
#ifndef BITMAP_TEST_H
#define BITMAP_TEST_H

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

/* Writes a w x h BMP whose pixel (x, y) (y downwards) is farbe(x, y) as
** 0xRRGGBB. Returns true when written. */
inline bool BmpSchreiben(const std::string &pfad, int w, int h, const std::function<int(int, int)> &farbe)
{
    const int zeile = (w * 3 + 3) / 4 * 4;
    const int groesse = 54 + zeile * h;
    std::vector<unsigned char> d((size_t)groesse, 0);
    auto le32 = [&](int at, int v) {
        for (int i = 0; i < 4; i++)
            d[(size_t)at + i] = (unsigned char)(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    le32(2, groesse);
    le32(10, 54);
    le32(14, 40);
    le32(18, w);
    le32(22, h);
    d[26] = 1;
    d[28] = 24;
    le32(34, zeile * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            int c = farbe(x, y);
            size_t at = 54 + (size_t)(h - 1 - y) * zeile + (size_t)x * 3;
            d[at] = (unsigned char)(c & 0xFF);
            d[at + 1] = (unsigned char)((c >> 8) & 0xFF);
            d[at + 2] = (unsigned char)((c >> 16) & 0xFF);
        }
    FILE *f = fopen(pfad.c_str(), "wb");
    if (!f)
        return false;
    bool ok = fwrite(d.data(), 1, d.size(), f) == d.size();
    return fclose(f) == 0 && ok;
}

#endif
