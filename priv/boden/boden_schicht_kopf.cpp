/* boden_schicht_kopf.cpp -- head and legend of the soil layer table in the
** current view area, drawn for the effective column mask SAKTIVE.
**
** The first column starts 45 pixels right of the table's x; XS and DXS give
** each shown column's place.
*/
#include "boden_schicht_tab.h"

#include <string.h>

#include "rivivizave.h"
#include "va_text.h"
#include "va_zeichnen.h"

#define FONT_NORMAL 0x1000
#define FONT_FETT   0x11000

/* Centre of column k: its half width taken to the nearest pixel. */
static int spaltenMitte(int x, int k) { return x + 45 + XS[k] + (DXS[k] + 1) / 2; }

void Refresh_BODEN_SCHICHT_Tab_Kopf(int x, int y) {
    if (SAKTIVE == NULL) return;
    const int w = _SetSchichtSpaltenX(SAKTIVE);
    VA_Fgc(BLACK_CI);
    VA_Fnt(FONT_FETT);
    for (int k = 0; k < BODEN_SPALTEN; k++)
        if (SAKTIVE[k])
            VA_TextAlignIndex(spaltenMitte(x, k), y - 31, SPBEZ[k].Bezeichnung, SPBEZ[k].BezIndex, 2,
                              4, &_active);
    VA_Fgc(Nearest_RGB_Color(160, 160, 164));
    VA_Fnt(FONT_NORMAL);
    for (int k = 0; k < BODEN_SPALTEN; k++)
        if (SAKTIVE[k]) VA_TextAlign(spaltenMitte(x, k), y - 15, SPBEZ[k].Einheit, 2, 4, &_active);
    VA_Fgc(BLACK_CI);
    VA_LinieDSet(1);
    VA_Linie(x, y - 9, x + w, y - 9);
}

/* A later shown column has the same explanation (byte for byte). */
static int spaeterErklaert(int k) {
    for (int j = k + 1; j < BODEN_SPALTEN; j++)
        if (SAKTIVE[j] && strcmp(SPBEZ[j].Erlaeuterung, SPBEZ[k].Erlaeuterung) == 0) return 1;
    return 0;
}

void Refresh_BODEN_SCHICHT_Tab_Legende(int x, int y) {
    if (SAKTIVE == NULL) return;
    VA_Fgc(Nearest_RGB_Color(128, 128, 128));
    VA_Fnt(FONT_NORMAL);
    for (int k = 3; k < BODEN_SPALTEN; k++) {
        if (!SAKTIVE[k] || spaeterErklaert(k)) continue;
        VA_TextIndex(x, y, SPBEZ[k].Bezeichnung, SPBEZ[k].BezIndex, &_active);
        VA_Text(x + 50, y, SPBEZ[k].Erlaeuterung, &_active);
        y += 18;
    }
}
