/* boden_seite_eta.cpp -- the editor page of the DIN 1054:1976 global
** safety factors: nine rows of three load cases, at fixed heights.
*/
#include "boden_seiten.h"

#include "boden_seiten_intern.h"
#include "rivivizave.h"
#include "va_text.h"
#include "zeze.h"

#define ae CP850_ae
#define oe CP850_oe
#define sz CP850_sz

#define NLF 3   /* load cases */
#define HOEHE 323

static const char *const KOEPFE[NLF] = {"LF 1", "LF 2", "LF 3"};

/* One row of the page: its baseline offset, label, whether the label is
** bold, and the index of its eta symbol (null: none). */
typedef struct ETA_ZEILE {
    int dy;
    const char *label;
    int fett;
    const char *index;
} ETA_ZEILE;

static const ETA_ZEILE ZEILEN[BODEN_ETA_N] = {
    {85, "Bezugsgr" oe sz "e Last", 0, "p"},
    {106, "Reibungswinkel bei Bezugsgr" oe sz "e Scherbeiwerte", 0, "r"},
    {127, "Koh" ae "sion bei Bezugsgr" oe sz "e Scherbeiwerte", 0, "c"},
    {155, "Gleiten", 1, "g"},
    {183, "Auftrieb", 1, "a"},
    {232, "Druckpf" ae "hle", 0, nullptr},
    {253, "Zugpf" ae "hle mit Neigung bis 2:1", 0, nullptr},
    {274, "Zugpf" ae "hle mit Neigung von 1:1", 0, nullptr},
    {295, "Pf" ae "hle mit gr" oe sz "erer Wechselbeanspruchung", 0, nullptr},
};

int Refresh_BODEN_ETA(int, int x, int y, BODEN_ETA *e)
{
    int *a = &BODEN_SEITE_ETA_active;
    /* The font stays as the caller set it. */
    VA_Fgc(BLACK_CI);
    VA_Bgc(Nearest_RGB_Color(220, 220, 220));
    VA_TextU(x, y, "Globale Sicherheiten", a);
    Boden_Seite_Koepfe(x, y, nullptr, KOEPFE, NLF, a);

    VA_TextB(x, y + 64, "Grundbruch", a);
    VA_TextB(x, y + 211, "Pf" ae "hle", a);
    for (int i = 0; i < BODEN_ETA_N; i++) {
        const ETA_ZEILE *z = &ZEILEN[i];
        const int h = y + z->dy;
        if (z->fett)
            VA_TextB(x, h, z->label, a);
        else
            VA_Text(x, h, z->label, a);
        Boden_Seite_Symbol(x, h, ZEZE_eta, z->index, nullptr, nullptr, a);
        Boden_Seite_Felder(x, h, e->eta[i], BODEN_ETA_STANDARD[i], NLF, a);
    }
    return HOEHE;
}
