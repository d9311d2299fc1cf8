/* oli_layout.cpp -- page layout of the print list: width, margins, moves,
** stored vertical positions, characters per line and comparison texts.
**
** The host layout library writes the layout records; this file converts lines
** to cm and keeps the values the writers need themselves.
*/
#include "oli_layout.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "oli_text.h"
#include "runden.h"
#include "varivivoziz.h"
#include "zamconsole.h"

/* ==== Process-wide state ================================================= */

double OLI_BREITE_CM = 17.0;
// Kept as float, so a margin read back by OliGetLinkenRand has float precision.
float LINKERRAND = 0.0f;
float RECHTERRAND = 0.0f;
// Occupancy flags of the stored-position slots, 0 free and 1 taken; OliStoreYPos picks the lowest
// free index.
int OLIYPOS[OLI_YPOS_SLOTS];

/* Characters on the full text width for the host fonts 0 to 10. */
static const int OLI_ZEICHEN_JE_FONT[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
#define OLI_ZEICHEN_SONST 96

/* Host mode of OLI_setYPositionCM. */
#define OLI_YPOS_RELATIV 1
#define OLI_YPOS_MAX     4

// Shared result of CmpTxtMode; a caller must copy the text before the next call.
static char CMPTXT_BUF[200];

/* ==== Width and line geometry ============================================ */

double OliDarstellungsbreite(void)
{
    return OLI_BREITE_CM;
}

void OliSetDarstellungsbreite(double cm)
{
    OLI_BREITE_CM = cm;
}

int OliMaxZeichenZeileFnt(int font)
{
    int nChars = (font >= 0 && font <= 10) ? OLI_ZEICHEN_JE_FONT[font] : OLI_ZEICHEN_SONST;
    // Only the left margin shortens the line. Example: font 4 (96 characters), left margin 2 cm
    // and width 17 cm give 96 * 15 / 17 = 84.7, rounded to 85.
    double n = nChars * (OLI_BREITE_CM - LINKERRAND) / OLI_BREITE_CM;
    return (int)lround(n);
}

int OliMaxZeichenZeile(void)
{
    return OliMaxZeichenZeileFnt(OliTxtZeileGetFont());
}

/* ==== Vertical position ================================================== */

void OliLinePos(FILE *stream, double lines)
{
    if (!stream) return;
    // The move is relative; 2 lines become 0.76 cm.
    OLI_setYPositionCM(stream, OLI_YPOS_RELATIV, (float)(lines * OLI_ZEILE_CM));
}

void OliSetYPosCM(FILE *stream, double cm)
{
    if (!stream) return;
    OLI_setYPositionCM(stream, OLI_YPOS_RELATIV, (float)cm);
}

void OliSetMaxYPos(FILE *stream)
{
    if (!stream) return;
    OLI_setYPositionCM(stream, OLI_YPOS_MAX, 0.0f);
}

void OliLineReserve(FILE *stream, double lines)
{
    if (!stream) return;
    OLI_reserveSpaceCM(stream, (float)(lines * OLI_ZEILE_CM));
}

void OliLineReserveS(FILE *stream, double lines)
{
    if (!stream) return;
    OLI_reserveSpaceCM(stream, (float)(lines * OLI_ZEILE_KLEIN_CM));
}

/* ==== Stored positions =================================================== */

int OliStoreYPos(FILE *stream)
{
    if (!stream) return -1;
    for (int i = 0; i < OLI_YPOS_SLOTS; i++) {
        if (OLIYPOS[i] == 0) {
            // The slot is marked taken before the host stores the position.
            OLIYPOS[i] = 1;
            OLI_storeYPosition(stream, i);
            return i;
        }
    }
    consolePrintf("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    fflush(NULL);
    return -1;
}

void OliRestoreYPos(FILE *stream, unsigned int slot)
{
    // The slot is unsigned, so a negative index passed in becomes large and is rejected here.
    if (!stream || slot >= OLI_YPOS_SLOTS) return;
    if (OLIYPOS[slot]) OLI_restoreYPosition(stream, (int)slot);
    // The slot is freed even when nothing was stored, so a second restore of the same slot does
    // not move.
    OLIYPOS[slot] = 0;
}

int OliRestoreYPos2(FILE *stream, unsigned int slot)
{
    // The slot stays taken, so the same position can be restored again; OliRestoreYPos or
    // OliClrYpos frees it.
    if (!stream || slot >= OLI_YPOS_SLOTS || !OLIYPOS[slot]) return 0;
    return OLI_restoreYPosition(stream, (int)slot);
}

void OliClrYpos(int slot)
{
    if (slot < 0 || slot >= OLI_YPOS_SLOTS) return;
    OLIYPOS[slot] = 0;
}

void OliClrAllYpos(void)
{
    memset(OLIYPOS, 0, sizeof OLIYPOS);
}

/* ==== Margins ============================================================ */

void OliSetLinkenRand(FILE *stream, double cm)
{
    LINKERRAND = (float)cm;
    // The host takes both margins together, so setting one resends the other unchanged.
    OLI_setMarginsCM(stream, 1, LINKERRAND, RECHTERRAND);
}

void OliSetRechtenRand(FILE *stream, double cm)
{
    RECHTERRAND = (float)cm;
    OLI_setMarginsCM(stream, 1, LINKERRAND, RECHTERRAND);
}

double OliGetLinkenRand(void)
{
    return LINKERRAND;
}

double OliGetRechtenRand(void)
{
    return RECHTERRAND;
}

/* ==== Comparison texts =================================================== */

char CmpSign(double a, double b, int n)
{
    // The difference is rounded, not the values: a = 1.004, b = 1.0, n = 2 gives 0.004, which
    // rounds to 0, hence '='.
    if (roundXY(fabs(a - b), n) == 0.0) return '=';
    return roundXY(a - b, n) < 0.0 ? '<' : '>';
}

char CmpSignTol(double a, double b, int n, double tol)
{
    if (roundXY(fabs(a - b), n) == 0.0) return '=';
    // Each ratio is tried only when its divisor rounded to five decimals is not zero. Example: a =
    // 100, b = 101, n = 0, tol = 0.02: the difference rounds to 1, and 1 - 101/100 = -0.01 has a
    // magnitude below 0.02, so the approximate sign results.
    if ((roundXY(fabs(a), 5) != 0.0 && fabs(1.0 - b / a) < tol) ||
        (roundXY(fabs(b), 5) != 0.0 && fabs(1.0 - a / b) < tol))
        return '\xF7'; /* approximately equal */
    return CmpSign(a, b, n);
}

const char *CmpTxtMode(double a, double b, int n, double tol, int mode, const char *name,
                       const char *unit)
{
    char cSign = CmpSignTol(a, b, n, tol);
    size_t len;

    /* The unit is text, never part of a format. */
    if (unit)
        snprintf(CMPTXT_BUF, sizeof CMPTXT_BUF, "%.*f %s %c %.*f %s", n, a, unit, cSign, n, b,
                 unit);
    else
        snprintf(CMPTXT_BUF, sizeof CMPTXT_BUF, "%.*f %c %.*f", n, a, cSign, n, b);
    if (!name) return CMPTXT_BUF;

    // The conclusion follows the rounded difference, so values equal at n decimals never get one,
    // while an approximate sign still can.
    double d = roundXY(a - b, n);
    int bAnhang;
    double wert;
    // Mode 2 appends a when a > b; 3 appends b when a < b; 4 appends b when a > b; any other mode
    // appends a when a < b.
    switch (mode) {
    case 2:  bAnhang = d > 0.0; wert = a; break;
    case 3:  bAnhang = d < 0.0; wert = b; break;
    case 4:  bAnhang = d > 0.0; wert = b; break;
    default: bAnhang = d < 0.0; wert = a; break;
    }
    if (!bAnhang) return CMPTXT_BUF;

    // Appended after the comparison; if that already filled the buffer, only the terminator fits
    // and nothing is added.
    len = strlen(CMPTXT_BUF);
    if (unit)
        snprintf(CMPTXT_BUF + len, sizeof CMPTXT_BUF - len, "  \x88  %s = %.*f %s", name, n, wert,
                 unit);
    else
        snprintf(CMPTXT_BUF + len, sizeof CMPTXT_BUF - len, "  \x88  %s = %.*f", name, n, wert);
    return CMPTXT_BUF;
}

int StrLenOB(const char *s)
{
    if (!s) return 0;
    int n = (int)strlen(s);
    while (n > 0 && s[n - 1] == ' ') n--;
    return n;
}

void OliLayout_Reset_State(void)
{
    OLI_BREITE_CM = 17.0;
    LINKERRAND = 0.0f;
    RECHTERRAND = 0.0f;
    memset(OLIYPOS, 0, sizeof OLIYPOS);
    // Slots are cleared without any host call, so positions stored with the host are simply
    // forgotten.
    memset(CMPTXT_BUF, 0, sizeof CMPTXT_BUF);
}
