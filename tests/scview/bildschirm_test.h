/* bildschirm_test.h -- reading back the host's screen in the tests. */
#ifndef BILDSCHIRM_TEST_H
#define BILDSCHIRM_TEST_H

#include <chrono>
#include <thread>
#include <vector>

#include "rivivizave.h"
#include "rivivizave_skript.h"

/* The pixels of the screen rectangle, row by row. */
inline std::vector<int> ausschnitt(int x1, int y1, int x2, int y2)
{
    std::vector<int> px;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            px.push_back(ZAMScreenPixel(x, y));
    return px;
}

inline std::vector<int> bildschirm()
{
    return ausschnitt(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

/* Waits (at most 10 s) until the busy animation's 84 x 84 square at (x, y)
** differs from vorher: its worker has drawn a frame. */
inline bool neuesBusyBild(int x, int y, const std::vector<int> &vorher)
{
    for (int i = 0; i < 1000; i++) {
        if (ausschnitt(x, y, x + 83, y + 83) != vorher)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

#endif
