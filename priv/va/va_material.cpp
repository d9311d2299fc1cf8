/* va_material.cpp -- concrete and steel grade lists, their fields with the
** lines under them, the parameter blocks of a free material and the
** free-definition dialogs.
**
** A grade list row knows its grade by index into the tables of
** stb_din1045.h (old grades 0..4, old steels 0..2) or stb_din1045_1.h (new
** grades 5..19, lightweight grades 5..15, new steels 3..4); the free rows
** have the indices 20 (concrete) and 5 (steel).
*/
#include "va_material.h"

#include "va_intern.h"
#include "va_register.h"
#include "va_text.h"
#include "va_wert.h"

#include "rivivizave.h"
#include "scview.h"
#include "stb_din1045.h"
#include "zamalloc.h"
#include "zeze.h"

#include <cstdio>
#include <cstring>

int VA_MATERIAL_PARAM_NEW_SHEET = 0;
BetonDIN1045_1 *C1_EDIT = nullptr;
StahlDIN1045_1 *S1_EDIT = nullptr;

/* Requests set by the links "-> ... definieren"; kept between page builds so
** that a click on one build opens the dialog at the next. A link stores the
** number of its record in the table of records that showed a link (1 for the
** first), so that with several lists on a page the dialog opens on the record
** whose link was clicked, not on the list built first. */
#define VA_MAT_NLINK 20
typedef struct VA_MAT_LINKS {
    int anfrage;                    /* 0 none, else 1 + index into satz */
    const void *satz[VA_MAT_NLINK]; /* compared only, never read through */
    int n;                          /* entries in use */
    int neu;                        /* entry the next newcomer takes when full */
} VA_MAT_LINKS;
static VA_MAT_LINKS s_betonLinks;
static VA_MAT_LINKS s_stahlLinks;

/* The free-definition dialogs' descriptions, set to their defaults on the
** first call. */
static int s_betonInit = 0;
static VA_PS s_betonPS;
static VA_REG s_betonREG;
static int s_stahlInit = 0;
static VA_PS s_stahlPS;
static VA_REG s_stahlREG;

/* Activity ints of the fields the blocks show: editable and shown only. */
static int s_editierbar = 1;
static int s_nurZeigen = -1;

#define VA_MAT_TRENNTEXT "-------"
#define VA_MAT_FREITEXT  "frei"
#define VA_MAT_BETON_ZEILEN 35  /* rows of a concrete list with the new standard */
#define VA_MAT_STAHL_ZEILEN 8
#define VA_MAT_BETON_BREITE 9
#define VA_MAT_STAHL_BREITE 13

/* "kg/m" with the host's superscript three (the code page's middle dot). */
#define VA_MAT_KGM3 "kg/m" CP850_PUNKT
#define VA_MAT_MNM2 "MN/m" CP850_HOCH2

void Set_VA_MATERIAL_PARAM_NEW_SHEET(int flag)
{
    VA_MATERIAL_PARAM_NEW_SHEET = flag;
}

void VA_MATERIAL_Reset_State(void)
{
    VA_MATERIAL_PARAM_NEW_SHEET = 0;
    C1_EDIT = nullptr;
    S1_EDIT = nullptr;
    memset(&s_betonLinks, 0, sizeof s_betonLinks);
    memset(&s_stahlLinks, 0, sizeof s_stahlLinks);
    s_betonInit = s_stahlInit = 0;
    memset(&s_betonPS, 0, sizeof s_betonPS);
    memset(&s_betonREG, 0, sizeof s_betonREG);
    memset(&s_stahlPS, 0, sizeof s_stahlPS);
    memset(&s_stahlREG, 0, sizeof s_stahlREG);
}

/* ---------------------------------------------------------------------------
** Grade lists
** ------------------------------------------------------------------------- */

/* A list of capacity rows of breite bytes, every row unused: empty text,
** flag 0, index -1. */
static VA_STRLST_MATERIAL *neueListe(int neu, int capacity, int breite)
{
    VA_STRLST_MATERIAL *l = (VA_STRLST_MATERIAL *)ReallocCheck_(nullptr, sizeof *l);
    memset(l, 0, sizeof *l);
    l->neu = neu;
    l->breite = breite;
    l->text = (char *)ReallocCheck_(nullptr, (size_t)capacity * (size_t)breite);
    memset(l->text, 0, (size_t)capacity * (size_t)breite);
    l->farbe = (int *)ReallocCheck_(nullptr, (size_t)capacity * sizeof(int));
    l->flag = (int *)ReallocCheck_(nullptr, (size_t)capacity * sizeof(int));
    l->index = (int *)ReallocCheck_(nullptr, (size_t)capacity * sizeof(int));
    for (int i = 0; i < capacity; i++) {
        l->farbe[i] = BLACK_CI;
        l->flag[i] = 0;
        l->index[i] = -1;
    }
    return l;
}

static void zeile(VA_STRLST_MATERIAL *l, const char *text, int farbe, int flag, int index)
{
    snprintf(l->text + (size_t)l->n * (size_t)l->breite, (size_t)l->breite, "%s", text);
    l->farbe[l->n] = farbe;
    l->flag[l->n] = flag;
    l->index[l->n] = index;
    l->n++;
}

static void trenner(VA_STRLST_MATERIAL *l)
{
    zeile(l, VA_MAT_TRENNTEXT, Nearest_Color_Index(234, 164, 0), VA_MAT_TRENNER, -1);
}

static int gruen(void)
{
    return Nearest_Color_Index(0, 164, 0);
}

static int blau(void)
{
    return Nearest_Color_Index(0, 0, 255);
}

VA_STRLST_MATERIAL *VA_StrLstMaterial_Create_Beton(int neu, int flags)
{
    VA_STRLST_MATERIAL *l =
        neueListe(neu, neu ? VA_MAT_BETON_ZEILEN : DIN1045_N_BETON, VA_MAT_BETON_BREITE);
    l->alpha = (flags & VA_MAT_MIT_ALPHA) ? 1 : 0;
    if (flags & VA_MAT_MIT_ALT)
        for (int i = 0; i < DIN1045_N_BETON; i++)
            zeile(l, CONCRETBEZ[i], gruen(), VA_MAT_ALT, i);
    if (!neu)
        return l;
    if (flags & VA_MAT_MIT_ALT)
        trenner(l);
    for (int i = 0; i < DIN1045_1_N_BETON; i++)
        zeile(l, CONCRETBEZ_1[i], BLACK_CI, 0, DIN1045_N_BETON + i);
    if (flags & VA_MAT_MIT_LEICHT) {
        trenner(l);
        for (int i = 0; i < DIN1045_1_N_LBETON; i++)
            zeile(l, CONCRETBEZ_L1[i], Nearest_Color_Index(155, 126, 66), VA_MAT_LEICHT,
                  DIN1045_N_BETON + i);
    }
    if (flags & VA_MAT_MIT_FREI) {
        trenner(l);
        zeile(l, VA_MAT_FREITEXT, blau(), VA_MAT_FREI, VA_MAT_BETON_FREI);
    }
    return l;
}

VA_STRLST_MATERIAL *VA_StrLstMaterial_Create_Stahl(int mode)
{
    VA_STRLST_MATERIAL *l = neueListe(mode, VA_MAT_STAHL_ZEILEN, VA_MAT_STAHL_BREITE);
    for (int i = 0; i < DIN1045_N_STAHL; i++)
        zeile(l, STEELBEZ[i], gruen(), VA_MAT_STAHL_ALT, i);
    if (mode == 0)
        return l;
    trenner(l);
    for (int i = 0; i < DIN1045_1_N_STAHL; i++)
        zeile(l, mode == 2 ? EC2_STEELBEZ[i] : STEELBEZ_1[i], BLACK_CI, 0, DIN1045_N_STAHL + i);
    trenner(l);
    zeile(l, VA_MAT_FREITEXT, blau(), VA_MAT_STAHL_FREI, VA_MAT_STAHL_FREI_INDEX);
    return l;
}

void VA_StrLstMaterial_Destroy(VA_STRLST_MATERIAL *list)
{
    if (!list)
        return;
    FREEN_(&list->text);
    FREEN_(&list->farbe);
    FREEN_(&list->flag);
    FREEN_(&list->index);
    FREEN_(&list);
}

int VA_StrLstMaterial_GetZeile(const VA_STRLST_MATERIAL *list, int index, int mask)
{
    if (!list)
        return 0;
    for (int i = 0; i < list->n; i++)
        if (list->index[i] == index && (mask == 0 || (list->flag[i] & mask)))
            return i;
    return 0;
}

/* The row itself, or for a separator the nearest row above it that is none
** (not above row 0). */
static int ohneTrenner(const VA_STRLST_MATERIAL *list, int row)
{
    while (row > 0 && row < list->n && (list->flag[row] & VA_MAT_TRENNER))
        row--;
    return row;
}

void VA_StrLstMaterial_GetIndex(const VA_STRLST_MATERIAL *list, int row, int *index, int *flags)
{
    int i = -1, f = 0;
    /* A negative row is as far outside the list as one beyond its end. */
    if (list && row >= 0 && row < list->n) {
        row = ohneTrenner(list, row);
        i = list->index[row];
        f = list->flag[row];
    }
    if (index)
        *index = i;
    if (flags)
        *flags = f;
}

/* ---------------------------------------------------------------------------
** Fields
** ------------------------------------------------------------------------- */

int VA_StrLstMaterial(int x, int y, VA_STRLST_MATERIAL *list, int *row, int *aktiv)
{
    if (!list || !row)
        return 0;
    *row = ohneTrenner(list, *row);
    return VA_StrLst(x, y, list->text, list->farbe, list->breite, list->n, row, aktiv);
}

/* The label in style 2 in black. */
static void guete(int x, int y, const char *label)
{
    VA_Fgc(BLACK_CI);
    VA_TextB(x, y, label, &_active);
}

int VA_CONCRET(int, int x, int y, void *, VA_STRLST_MATERIAL *list, int *row)
{
    guete(x, y, "Betong" CP850_ue "te");
    VA_StrLstMaterial(x + 75, y, list, row, &_active);
    return 0;
}

int VA_STEEL(int, int x, int y, void *, VA_STRLST_MATERIAL *list, int *row)
{
    guete(x, y, "Stahlg" CP850_ue "te");
    VA_StrLstMaterial(x + 75, y, list, row, &_active);
    return 0;
}

int VA_CONCRET_1(int area, int x, int y, BetonDIN1045_1 *beton, VA_STRLST_MATERIAL *list, int *row)
{
    guete(x, y, "Betong" CP850_ue "te");
    return VA_CONCRET_1_Liste(area, x + 75, y, beton, list, row);
}

/* A dialog opened in the middle of a page build gives the page its area back
** with a fresh font and colours; the page goes on in its own. */
typedef struct VA_MAT_STIL {
    int font, fg, bg;
} VA_MAT_STIL;

static VA_MAT_STIL stilMerken(void)
{
    VA_MAT_STIL z = {VA_GetFnt(), VA_GetFgc(), VA_GetBgc()};
    return z;
}

static void stilZurueck(const VA_MAT_STIL *z)
{
    VA_Fnt(z->font);
    VA_Fgc(z->fg);
    VA_Bgc(z->bg);
}

/* The value of the links of satz: its number in the table, which it joins
** on its first link. A full table gives its oldest entry to a newcomer, so
** the records of the pages shown last keep theirs. */
static int linkWert(VA_MAT_LINKS *l, const void *satz)
{
    for (int i = 0; i < l->n; i++)
        if (l->satz[i] == satz)
            return i + 1;
    int i = l->n < VA_MAT_NLINK ? l->n++ : l->neu;
    l->neu = (i + 1) % VA_MAT_NLINK;
    l->satz[i] = satz;
    return i + 1;
}

/* 1 when the link of satz was clicked since the last build; the request is
** then taken. */
static int angefragt(VA_MAT_LINKS *l, const void *satz)
{
    if (!satz || l->anfrage < 1 || l->anfrage > l->n || l->satz[l->anfrage - 1] != satz)
        return 0;
    l->anfrage = 0;
    return 1;
}

/* The blue link at (x, y) that requests the dialog on satz at the next build. */
static void link(int x, int y, const char *text, VA_MAT_LINKS *l, const void *satz)
{
    VA_Fgc(blau());
    VA_TextLink(x, y, text, linkWert(l, satz), &l->anfrage, &_active);
    VA_Fgc(BLACK_CI);
}

/* A density field limited to 500 .. 2200 kg/m3 by the police of limited
** numbers; returns its width. */
static int dichteFeld(int x, int y, double *rho)
{
    int w = VA_Float(x, y, rho, 8, 1, &s_editierbar);
    if (VA_GetArea() >= 0 && VA_FMM_Eintragen(rho, 500.0, 2200.0))
        Add_PoliceFunc_to_last_Member_of_SVA(VA_GetArea(), _FloatMM_Police);
    return w;
}

int VA_CONCRET_1_Liste(int area, int x, int y, BetonDIN1045_1 *beton, VA_STRLST_MATERIAL *list,
                       int *row)
{
    if (!list || !row)
        return 0;
    if (angefragt(&s_betonLinks, beton)) {
        VA_MAT_STIL z = stilMerken();
        Edit_CONCRET_1_PARAM(beton);
        stilZurueck(&z);
    }
    VA_StrLstMaterial(x, y, list, row, &_active);
    int h = 0;
    if (*row >= 0 && *row < list->n && beton) {
        int index, flags;
        VA_StrLstMaterial_GetIndex(list, *row, &index, &flags);
        if (index == VA_MAT_BETON_FREI) {
            if (VA_MATERIAL_PARAM_NEW_SHEET == 0)
                return VA_CONCRET_1_PARAM(area, x - 75, y - 34, beton);
            link(x - 75, y + 23, "-> Betonparameter definieren", &s_betonLinks, beton);
            return 23;
        }
        if (flags & VA_MAT_LEICHT) {
            h = 23;
            VA_Text(x - 75, y + h, "Rohdichte", &_active);
            int w = dichteFeld(x, y + h, &beton->rho);
            VA_Text(x + w + 3, y + h, VA_MAT_KGM3, &_active);
        }
    }
    if (list->alpha && beton) {
        h += 23;
        VA_TextIndex(x - 75, y + h, ZEZE_alpha, "c", &_active);
        VA_Float(x, y + h, &beton->alpha, 8, 3, &s_editierbar);
    }
    return h;
}

int VA_STEEL_1(int area, int x, int y, StahlDIN1045_1 *stahl, VA_STRLST_MATERIAL *list, int *row)
{
    if (!list || !row)
        return 0;
    if (angefragt(&s_stahlLinks, stahl)) {
        VA_MAT_STIL z = stilMerken();
        Edit_STEEL_1_PARAM(stahl);
        stilZurueck(&z);
    }
    guete(x, y, "Stahlg" CP850_ue "te");
    VA_StrLstMaterial(x + 75, y, list, row, &_active);
    if (*row < 0 || *row >= list->n || !stahl)
        return 0;
    int index;
    VA_StrLstMaterial_GetIndex(list, *row, &index, nullptr);
    if (index != VA_MAT_STAHL_FREI_INDEX)
        return 0;
    if (VA_MATERIAL_PARAM_NEW_SHEET == 0)
        return VA_STEEL_1_PARAM(area, x, y, stahl);
    link(x, y + 23, "-> Stahlparameter definieren", &s_stahlLinks, stahl);
    return 23;
}

/* ---------------------------------------------------------------------------
** Parameter blocks
** ------------------------------------------------------------------------- */

/* One line of a block: the field at x + 75 showing *number times factor with
** decimals, the unit 3 pixels after it; returns the x after the unit. */
static int feldZeile(int x, int y, double *number, double factor, int decimals, const char *unit,
                     int *aktiv)
{
    int xe = x + 75 + VA_FloatF(x + 75, y, number, factor, 8, decimals, aktiv);
    if (unit)
        xe += 3 + VA_Text(xe + 3, y, unit, &_active);
    return xe;
}

/* The picture of a block; its transparent colour is a pale green. */
static void bild(int area, const char *datei, int x1, int y1, int x2, int y2)
{
    if (VA_GetArea() >= 0)
        Add_Picture_to_Scrollable_View_Area(area, datei, x1, y1, x2, y2,
                                            Nearest_Color_Index(239, 253, 238));
}

/* The two minus signs in front of a strain shown with reversed sign. */
static void minus(int x, int y)
{
    VA_Text(x + 65, y, "-", &_active);
    VA_Text(x + 68, y, "-", &_active);
}

int VA_CONCRET_1_PARAM(int area, int x, int y, BetonDIN1045_1 *b)
{
    if (!b)
        return 183;
    bild(area, "tools\\vorer_fcd.bmp", x + 200, y, x + 420, y + 192);
    VA_Text(x, y + 57, "Rohdichte", &_active);
    int w = dichteFeld(x + 75, y + 57, &b->rho);
    VA_Text(x + 75 + w + 3, y + 57, VA_MAT_KGM3, &_active);
    VA_TextIndex(x, y + 80, ZEZE_alpha, "c", &_active);
    feldZeile(x, y + 80, &b->alpha, 1.0, 3, nullptr, &s_editierbar);
    VA_TextIndex(x, y + 103, "f", "ck", &_active);
    feldZeile(x, y + 103, &b->fck, 0.001, 2, VA_MAT_MNM2, &s_editierbar);
    VA_TextIndex(x, y + 126, ZEZE_epsilon, "c2", &_active);
    minus(x, y + 126);
    feldZeile(x, y + 126, &b->eps_c2, -1000.0, 3, ZEZE_Promille, &s_editierbar);
    VA_TextIndex(x, y + 149, ZEZE_epsilon, "c2u", &_active);
    minus(x, y + 149);
    feldZeile(x, y + 149, &b->eps_c2u, -1000.0, 3, ZEZE_Promille, &s_editierbar);
    VA_TextIndex(x, y + 172, "n", "c", &_active);
    feldZeile(x, y + 172, &b->n, 1.0, 2, nullptr, &s_editierbar);
    VA_TextIndex(x, y + 207, "E", "cm", &_active);
    int xe = feldZeile(x, y + 207, &b->E_cm, 0.001, 1, VA_MAT_MNM2,
                       b->ecm_auto ? &s_nurZeigen : &s_editierbar);
    VA_LogBut(xe + 15, y + 207, "E-Modul automatisch ermitteln", &b->ecm_auto, &s_editierbar);
    /* The modulus follows the strength shown: both fields may be scaled to
    ** MN/m2 (inside a dialog) or not (refused outside one). */
    if (b->ecm_auto)
        b->E_cm = Ecm(b->fck / VA_Faktor(&b->fck)) * VA_Faktor(&b->E_cm);
    return 183;
}

int VA_STEEL_1_PARAM(int area, int x, int y, StahlDIN1045_1 *s)
{
    if (!s)
        return 107;
    bild(area, "tools\\vorer_fyk.bmp", x + 220, y, x + 436, y + 141);
    VA_TextIndex(x, y + 23, "f", "yk", &_active);
    feldZeile(x, y + 23, &s->fyk, 0.001, 2, VA_MAT_MNM2, &s_editierbar);
    VA_TextIndex(x, y + 46, "f", "tk", &_active);
    feldZeile(x, y + 46, &s->ftk, 0.001, 2, VA_MAT_MNM2, &s_editierbar);
    VA_TextIndex(x, y + 69, ZEZE_epsilon, "su", &_active);
    feldZeile(x, y + 69, &s->eps_uk, 1000.0, 3, ZEZE_Promille, &s_editierbar);
    VA_TextIndex(x, y + 92, "E", "s", &_active);
    feldZeile(x, y + 92, &s->E_s, 0.001, 1, VA_MAT_MNM2, &s_editierbar);
    return 107;
}

/* ---------------------------------------------------------------------------
** Free-definition dialogs
** ------------------------------------------------------------------------- */

static void betonSeite(int area, int)
{
    VA_CONCRET_1_PARAM(area, 20, 0, C1_EDIT);
}

static void stahlSeite(int area, int)
{
    VA_STEEL_1_PARAM(area, 20, 15, S1_EDIT);
}

/* Sets up the one register of a free-definition dialog. */
static void einRegister(VA_PS *ps, VA_REG *reg, int *init, const char *name,
                        void (*seite)(int, int), const char *titel, int hoehe, int breite)
{
    if (!*init) {
        InitVA_PS(ps);
        InitVA_REG(1, reg);
        *init = 1;
    }
    snprintf(reg->name, sizeof reg->name, "%s", name);
    reg->refresh = seite;
    snprintf(ps->title, sizeof ps->title, "%s", titel);
    ps->height = hoehe;
    ps->width = breite;
    ps->mode = 0;
}

int Edit_CONCRET_1_PARAM(BetonDIN1045_1 *beton)
{
    if (!beton)
        return 0;
    einRegister(&s_betonPS, &s_betonREG, &s_betonInit, "Betonparameter", betonSeite,
                "Freie Definition des Betons", 220, 440);
    /* The copy comes first: a cancel gives back what the record held, an
    ** earlier free definition included, not the standard values. */
    BetonDIN1045_1 kopie = *beton;
    InitBetonDIN1045_1(beton, 3, 0, 2200.0);
    BetonDIN1045_1 *vorher = C1_EDIT;
    C1_EDIT = beton;
    int r = VA_EditPropertySheetRegister2(&s_betonPS, 1, &s_betonREG);
    C1_EDIT = vorher;
    if (r != 1) {
        *beton = kopie;
        return 0;
    }
    return 1;
}

int Edit_STEEL_1_PARAM(StahlDIN1045_1 *stahl)
{
    if (!stahl)
        return 0;
    einRegister(&s_stahlPS, &s_stahlREG, &s_stahlInit, "Stahlparameter", stahlSeite,
                "Freie Definition des Stahls", 170, 470);
    StahlDIN1045_1 kopie = *stahl;
    InitStahlDIN1045_1(stahl, 0);
    StahlDIN1045_1 *vorher = S1_EDIT;
    S1_EDIT = stahl;
    int r = VA_EditPropertySheetRegister2(&s_stahlPS, 1, &s_stahlREG);
    S1_EDIT = vorher;
    if (r != 1) {
        *stahl = kopie;
        return 0;
    }
    return 1;
}
