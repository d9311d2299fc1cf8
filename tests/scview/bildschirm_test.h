/* bildschirm_test.h -- reading back the host's screen in the tests. */
#ifndef BILDSCHIRM_TEST_H
#define BILDSCHIRM_TEST_H

#include <chrono>
#include <thread>
#include <vector>

#include "rivivizave.h"
#include "rivivizave_skript.h"

/* The pixels of the screen rectangle as 0xRRGGBB, row by row (-1 outside
** the screen); read in one copy under the screen's lock. */
inline std::vector<int> ausschnitt(int x1, int y1, int x2, int y2)
{
    std::vector<unsigned int> alle((size_t)NPIXEL_X * NPIXEL_Y);
    ZAMScreenCopy(alle.data());
    std::vector<int> px;
    px.reserve((size_t)(x2 - x1 + 1) * (size_t)(y2 - y1 + 1));
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) {
            const bool drin = x >= 0 && y >= 0 && x < NPIXEL_X && y < NPIXEL_Y;
            px.push_back(drin ? (int)(alle[(size_t)y * NPIXEL_X + x] & 0xFFFFFF) : -1);
        }
    return px;
}

inline std::vector<int> bildschirm()
{
    return ausschnitt(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

/* Waits (at most 60 s) until the busy animation's 84 x 84 square at (x, y)
** differs from vorher: its worker has drawn a frame. */
inline bool neuesBusyBild(int x, int y, const std::vector<int> &vorher)
{
    for (int i = 0; i < 6000; i++) {
        if (ausschnitt(x, y, x + 83, y + 83) != vorher)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

#endif
