/* nad_seiten_lage.h -- where nad_seiten puts its sheet on the host's
** screen: the page area and, for a person in the host's window, the cancel
** and confirm buttons in a strip of their own below the area, everything
** inside the sheet and the sheet inside the part of the screen that is
** seen. */
#ifndef NAD_SEITEN_LAGE_H
#define NAD_SEITEN_LAGE_H

#include "rivivizave.h"

#include <algorithm>

struct NadSeitenLage {
    int bx1, by1, bx2, by2;   /* the sheet */
    int x1, y1, x2, y2;       /* the page area; its slider lies right of x2 */
    int abbruchX, abbruchY;   /* top left corner of the cancel button */
    int okX, okY;             /* and of the confirm button */
};

/* Both buttons are 24 x 20 pictures in a frame: 26 x 22 pixels. */
enum { NAD_SEITEN_KNOPF_B = 26, NAD_SEITEN_KNOPF_H = 22 };

/* The layout for a seen part of breite x hoehe pixels from the screen's top
** left corner; knoepfe when the buttons are wanted. The area is at most
** 560 x 960 pixels; it gets shorter where the seen part is, and no
** narrower or shorter than 100 pixels. */
inline NadSeitenLage Nad_Seiten_Lage(int breite, int hoehe, bool knoepfe)
{
    NadSeitenLage l;
    /* below the area: a margin, or the button strip with a gap above and
    ** below the buttons */
    const int unten = knoepfe ? 6 + NAD_SEITEN_KNOPF_H + 6 : 20;
    l.x1 = 40;
    l.y1 = 40;
    l.x2 = std::max(l.x1 + 100, std::min(600, breite - 1 - 20 - ZAM_SCHIEBER_BREITE));
    l.y2 = std::max(l.y1 + 100, std::min(1000, hoehe - 1 - unten));
    l.bx1 = l.x1 - 20;
    l.by1 = l.y1 - 30;
    l.bx2 = l.x2 + 20;
    l.by2 = l.y2 + unten;
    l.abbruchX = l.x1 - 8;
    l.okX = l.x2 - 20;
    l.abbruchY = l.okY = l.y2 + 6;
    return l;
}

#endif
