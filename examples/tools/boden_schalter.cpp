/* boden_schalter.cpp -- draws the four switch pictures of the soil layer
** table into a folder (the sample data folder keeps them):
**
**     boden_schalter <folder>
**
** Each picture is 13 x 13 pixels on white, the colour the view area leaves
** out: a rounded track with a knob, left and grey when off, right and green
** when on; the inactive pair in pale tones.
*/
#include <cmath>
#include <cstdio>
#include <string>

#include "bitmap_test.h"

namespace {

const int WEISS = 0xFFFFFF;

/* The pixel (x, y) of a switch: track from x 1 to 11 between y 3 and 9,
** knob of radius 3.2 at x 4 (off) or 8 (on). */
int schalter(int x, int y, bool an, int spur, int rand, int knopf)
{
    const double kx = an ? 8.0 : 4.0, ky = 6.0;
    const double dk = std::hypot(x - kx, y - ky);
    if (dk <= 2.2)
        return knopf;
    if (dk <= 3.2)
        return rand;
    /* The track: a rectangle with half-round ends of radius 3. */
    const double cx = x < 4 ? 4.0 : x > 8 ? 8.0 : x;
    const double ds = std::hypot(x - cx, y - ky);
    if (ds <= 2.4)
        return spur;
    if (ds <= 3.4)
        return rand;
    return WEISS;
}

bool schreiben(const std::string &pfad, bool an, int spur, int rand, int knopf)
{
    return BmpSchreiben(pfad, 13, 13, [&](int x, int y) { return schalter(x, y, an, spur, rand, knopf); });
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "Aufruf: %s <Ordner>\n", argv[0]);
        return 2;
    }
    const std::string o = std::string(argv[1]) + "/";
    bool ok = schreiben(o + "switch_off.bmp", false, 0xC8C8C8, 0x606060, 0xF4F4F4)
              && schreiben(o + "switch_on.bmp", true, 0x3CB043, 0x1E6B24, 0xF4F4F4)
              && schreiben(o + "switch_off_inaktive.bmp", false, 0xE4E4E4, 0xB4B4B4, 0xF8F8F8)
              && schreiben(o + "switch_on_inaktive.bmp", true, 0xB8DDB9, 0x9AB89C, 0xF8F8F8);
    return ok ? 0 : 1;
}
