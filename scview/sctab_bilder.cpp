/* sctab_bilder.cpp -- the layered icons of scrollable tables.
**
** Each icon is drawn as a picture of characters: '1' .. '7' put the pixel
** into that layer, '.' leaves it out. The layer masks and colours are built
** once, at the first table; the layer colours are the palette entries nearest
** to the RGB values listed with each icon, in layer order.
*/
#include "rivivizave.h"
#include "sctab_intern.h"
#include "varivivoziz.h"

#include <cstring>

#define HOEHE    16
#define EBENEN   7
#define BYTES    5   /* bytes per row of the widest icon (35 pixels) */

typedef struct BILD_QUELLE {
    TREEVIEW_IMAGE *bild;
    int breite;
    int n;                          /* layers */
    int rgb[EBENEN][3];             /* layer colours */
    const char *zeilen[HOEHE];      /* the picture, or null rows ... */
    const struct BILD_QUELLE *wie;  /* ... for the picture of this icon */
    const char *ebene;              /* with its layer k drawn in layer ebene[k - 1] */
} BILD_QUELLE;

/* A waste bin: lid, yellow body with brown stripes. */
static const BILD_QUELLE REMOVE = {
    &SCVT_Remove_IMAGE, 13, 5,
    {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}},
    {"....11111....",
     "....12221....",
     "1111111111111",
     "1222222222221",
     "1111111111111",
     ".11111111111.",
     ".12353535341.",
     ".12353535341.",
     ".12353535341.",
     ".12353535341.",
     ".12353535341.",
     ".12353535341.",
     ".12353535341.",
     ".12333333341.",
     "..111111111..",
     "............."},
    nullptr,
    nullptr};

/* Two sheets, the front one with lines of text and a red plus. */
static const BILD_QUELLE DUPLIC = {
    &SCVT_Duplic_IMAGE, 17, 6,
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138}, {187, 187, 187}, {255, 0, 0}},
    {"11111111111......",
     "15555555551......",
     "15555555551......",
     "15555555551......",
     "1555511111111111.",
     "1555512222222221.",
     "1555512333333321.",
     "1555512222222221.",
     "1555512333333321.",
     "1111112222222221.",
     ".....12332262221.",
     ".....12222464221.",
     ".....12266666661.",
     ".....12222464221.",
     ".....12222262221.",
     ".....11111111111."},
    nullptr,
    nullptr};

/* The same sheets greyed: duplicating is not possible (the red plus in the
** teal layer, its light halo white). */
static const BILD_QUELLE DUPLICX = {
    &SCVT_DuplicX_IMAGE, 17, 5,
    {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}},
    {},
    &DUPLIC,
    "123254"};

/* An empty row of three cells and a red plus. */
static const BILD_QUELLE CREATE = {
    &SCVT_Create_IMAGE, 35, 3,
    {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}},
    {"...................................",
     "...................................",
     "...................................",
     "111111111111111111111111111........",
     "122222222122222222122222221...33...",
     "122222222122222222122222221...33...",
     "122222222122222222122222221...33...",
     "122222222122222222122222221...33...",
     "122222222122222222122222221.3333333",
     "122222222122222222122222221.3333333",
     "122222222122222222122222221...33...",
     "122222222122222222122222221...33...",
     "111111111111111111111111111...33...",
     "..............................33...",
     "...................................",
     "..................................."},
    nullptr,
    nullptr};

/* A raised button with a list and a downward arrow. */
static const BILD_QUELLE CMENUE = {
    &SCVT_Cmenue_IMAGE, 27, 7,
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {0, 128, 128}, {128, 128, 128}, {200, 200, 170},
     {0, 160, 192}},
    {"111111111111111111111111111",
     "122222222222222222222222221",
     "126666666666666666666666651",
     "126666666666666666666666651",
     "126633644444444666666666651",
     "126633677777777666666666651",
     "126666666666666661111111651",
     "126633644444444666111116651",
     "126633677777777666611166651",
     "126666666666666666661666651",
     "126633644444444666666666651",
     "126633677777777666666666651",
     "126666666666666666666666651",
     "126666666666666666666666651",
     "125555555555555555555555551",
     "111111111111111111111111111"},
    nullptr,
    nullptr};

static const BILD_QUELLE *const QUELLEN[5] = {&REMOVE, &DUPLIC, &DUPLICX, &CREATE, &CMENUE};

/* Masks, colours and layer records of the five icons. */
static unsigned char s_masken[5][EBENEN][HOEHE * BYTES];
static int s_farben[5][EBENEN];
static TREEVIEW_LAYER s_ebenen[5][EBENEN];
static int s_fertig = 0;

TREEVIEW_IMAGE SCVT_Remove_IMAGE = {0, nullptr, 0, nullptr};
TREEVIEW_IMAGE SCVT_Duplic_IMAGE = {0, nullptr, 0, nullptr};
TREEVIEW_IMAGE SCVT_DuplicX_IMAGE = {0, nullptr, 0, nullptr};
TREEVIEW_IMAGE SCVT_Create_IMAGE = {0, nullptr, 0, nullptr};
TREEVIEW_IMAGE SCVT_Cmenue_IMAGE = {0, nullptr, 0, nullptr};

void SCVT_Init_Images(void)
{
    if (s_fertig)
        return;
    memset(s_masken, 0, sizeof s_masken);
    for (int b = 0; b < 5; b++) {
        const BILD_QUELLE *q = QUELLEN[b];
        const int bytes = (q->breite + 7) / 8;
        const BILD_QUELLE *bild = q->wie ? q->wie : q;
        for (int y = 0; y < HOEHE; y++)
            for (int x = 0; x < q->breite && bild->zeilen[y][x]; x++) {
                int e = bild->zeilen[y][x] - '1';
                if (q->wie && e >= 0 && e < (int)strlen(q->ebene))
                    e = q->ebene[e] - '1';
                if (e >= 0 && e < q->n)
                    s_masken[b][e][y * bytes + x / 8] |= (unsigned char)(0x80 >> (x % 8));
            }
        for (int e = 0; e < q->n; e++) {
            s_farben[b][e] = Nearest_Color_Index(q->rgb[e][0], q->rgb[e][1], q->rgb[e][2]);
            s_ebenen[b][e].breite = q->breite;
            s_ebenen[b][e].hoehe = HOEHE;
            s_ebenen[b][e].bytes = bytes;
            s_ebenen[b][e].maske = s_masken[b][e];
        }
        q->bild->n = q->n;
        q->bild->farben = s_farben[b];
        q->bild->frei = 0;
        q->bild->ebenen = s_ebenen[b];
    }
    s_fertig = 1;
}
