/* nad_seite.cpp -- the frame the annex editor pages share: colours and fonts
** set once per page file, part headers, the column heading and the core of
** the row drawer.
**
** Consecutive rows overlap their bands by the band's reach above y, so the
** two outer columns read as continuous light bands.
*/
#include "nad_seite.h"

#include "rivivizave.h"
#include "scview.h"
#include "zeze.h"

// Fields are oben, obenSmall and einsWieZwei: EN 1992 bands start 5 above y for any font, and a
// height of 1 stays 1.
const NAD_ZEILENART NAD_ZEILE_EC2 = {5, 5, 0};
const NAD_ZEILENART NAD_ZEILE_EC5 = {10, 10, 1};
// EN 1993-1-1 starts its bands 8 above y for the small font and 10 above y otherwise.
const NAD_ZEILENART NAD_ZEILE_EC3_1 = {10, 8, 1};
const NAD_ZEILENART NAD_ZEILE_EC3_8 = {10, 10, 1};

void NadSeite_Reset(NAD_SEITE *s)
{
    // A static copy of the start initialiser lets the macro be assigned as a whole.
    static const NAD_SEITE START = NAD_SEITE_START;
    *s = START;
}

void NadSeite_Beginn(NAD_SEITE *s, int area, int editable)
{
    // spec_bg 0 marks colours and fonts as unset, so they are looked up only on the first fill
    // after a reset.
    if (s->spec_bg == 0) {
        s->spec_bg = Nearest_RGB_Color(234, 255, 251);
        s->dark_bg = Nearest_RGB_Color(205, 254, 244);
        s->grey_ci = Nearest_RGB_Color(130, 130, 130);
        s->fett = 0x11000;
        s->normal = 0x1000;
        s->small = 0x1002;
    }
    // Normalised to 0 or 1, since every input of the page is enabled through activ.
    s->activ = editable != 0 ? 1 : 0;
    Clear_Scrollable_View_Area(area);
}

static void text(int area, int x, int y, const char *t, int font)
{
    if (t != nullptr && t[0] != '\0')
        Add_Text_to_Scrollable_View_Area(area, x, y, t, font, BLACK_CI, 0);
}

int NadSeite_Zeile(const NAD_SEITE *s, const NAD_ZEILENART *art, int area, int y, int height,
                   const char *kapitel, const char *parameter, const char *erlaeuterung, int font)
{
    // Example with NAD_ZEILE_EC5: y 100, height 1 and the small font give height 2, bands from 90
    // to 102, and a return of 102. With NAD_ZEILE_EC2 a height of 1 stays 1.
    if (height == 1 && art->einsWieZwei)
        height = 2;
    if (height > 0) {
        int oben = y - (font == s->small ? art->obenSmall : art->oben);
        Add_Rectangle_to_Scrollable_View_Area(area, 4, oben, 56, y + height, s->spec_bg);
        Add_Rectangle_to_Scrollable_View_Area(area, 200, oben, NAD_X_RECHTS, y + height, s->spec_bg);
    }
    text(area, NAD_X_KAPITEL, y, kapitel, font);
    text(area, NAD_X_PARAMETER, y, parameter, font);
    text(area, NAD_X_ERKL, y, erlaeuterung, font);
    // Returns with the adjusted height, so the next row begins below the drawn band.
    return y + height;
}

void NadSeite_Kopf(NAD_SEITE *s, int area, int yb, const char *titel, int *fold)
{
    Add_Rectangle_to_Scrollable_View_Area(area, 4, yb - 13, NAD_X_RECHTS, yb + 6, s->dark_bg);
    // The fold button is enabled through the address of s->eins, which stays 1, so headers can be
    // folded even on pages that are not editable.
    Add_LBUT_to_Scrollable_View_Area(area, 26, yb, titel, s->fett, BLACK_CI, fold, &s->eins);
}

int NadSeite_Spalten(const NAD_SEITE *s, const NAD_ZEILENART *art, int area, int yb, int yLeer, int hLeer)
{
    // The spacer row has empty texts, so only its bands are drawn. It uses the normal font, so the
    // band reach is art->oben.
    NadSeite_Zeile(s, art, area, yLeer, hLeer, "", "", "", s->normal);
    NadSeite_Zeile(s, art, area, yb + 30, 30, "Kapitel", "Parameter", "Erl" CP850_ae "uterung", s->fett);
    Add_Line_to_Scrollable_View_Area(area, 4, yb + 36, NAD_X_RECHTS, yb + 36, BLACK_CI);
    return yb + 60;
}

int NadSeite_Naechster(int yb, int offen, int ende)
{
    // Example: a header at 100 gives 130 when folded, and 430 when open with ende 400.
    return (offen ? ende : yb) + 30;
}

void NadSeite_Symbol(const NAD_SEITE *s, int area, int x, int y, const char *zeichen, int xIndex,
                     const char *index)
{
    text(area, x, y, zeichen, s->normal);
    text(area, xIndex, y + 2, index, s->small);
}

void NadSeite_Erklaerung(const NAD_SEITE *s, int area, int y, const char *z1, const char *z2, const char *z3)
{
    // Without a second line, the first is drawn on y alone. With a second line, a NULL third line
    // is simply not drawn.
    if (z2 == nullptr) {
        text(area, NAD_X_ERKL, y, z1, s->small);
        return;
    }
    text(area, NAD_X_ERKL, y - 5, z1, s->small);
    text(area, NAD_X_ERKL, y + 6, z2, s->small);
    text(area, NAD_X_ERKL, y + 16, z3, s->small);
}

void NadSeite_Wert(NAD_SEITE *s, int area, int x, int y, double *wert, const char *format)
{
    Add_Float_to_Scrollable_View_Area(area, x, y, wert, format, 0, BLACK_CI, &s->activ);
}
