/* erdd_diagramm.cpp -- pressure diagram records, print parameters and the
** process-wide outcome of the last diagram graphic.
*/
#include "erdd_diagramm.h"

#include <string.h>

#include "erdd_liste.h"
#include "zamalloc.h"

/* ---------------------------------------------------------------- State */

double MX_OLI_DIAGRAMM = -1.0;
int IL_OLI_DIAGRAMM = -1;
int NL_OLI_DIAGRAMM = 1;
double OLIDIAGRAMM_GESAMT_BREITE_CM = 0;
int OLIDIAGRAMM_MINDESTERDDRUCK_MARKIERT = 0;
char OLIDIAGRAMM_MINDESTERDDRUCK_SYMBOL[24] = "M";

void Erdd_Diagramm_Reset_State(void) {
    MX_OLI_DIAGRAMM = -1.0;
    IL_OLI_DIAGRAMM = -1;
    NL_OLI_DIAGRAMM = 1;
    OLIDIAGRAMM_GESAMT_BREITE_CM = 0;
    OLIDIAGRAMM_MINDESTERDDRUCK_MARKIERT = 0;
    strcpy(OLIDIAGRAMM_MINDESTERDDRUCK_SYMBOL, "M");
}

double Erdd_Oli_Diagramm_letzterMasstab(void) {
    return MX_OLI_DIAGRAMM;
}

double Erdd_Oli_Diagramm_BreiteGesamtCM(void) {
    return OLIDIAGRAMM_GESAMT_BREITE_CM;
}

/* ---------------------------------------------------------------- Defaults */

static const ERDDR_OLI_PARAM OLI_PARAM_DEFAULT = {
    1,      /* layout_auto */
    2.5,    /* x_first */
    5.0,    /* x_step */
    0,      /* equalize */
    5.0,    /* height */
    5.0,    /* width */
    2.0,    /* min_width */
    -1,     /* scale_y: from height */
    -1,     /* scale_x: automatic */
    0.5,    /* margin_label */
    0.25,   /* margin_left */
    0.25,   /* margin_right */
    0.2,    /* margin_foot */
    0.5,    /* gap */
    1.0,    /* text_space */
    0.2,    /* text_height */
    0,      /* keep_spacing */
    0.0,    /* z_ref */
    0.0,    /* z_from */
    100.0,  /* z_to */
    "m",    /* unit */
    2,      /* decimals */
    2,      /* label_pos: symbols above */
};

ERDDR_OLI_PARAM *Erdd_Default_ERDDR_OLI_PARAM(ERDDR_OLI_PARAM *p) {
    *p = OLI_PARAM_DEFAULT;
    return p;
}

static ERDDR_RES *neueListe(int n) {
    if (n <= 0) return NULL;
    ERDDR_RES *aRes = (ERDDR_RES *)ReallocCheck_(NULL, (size_t)n * sizeof(ERDDR_RES));
    Init_ERDDR_RES(n, aRes);
    return aRes;
}

void Erdd_Init_ERDDR_DIAGRAMM(ERDDR_DIAGRAMM *d, int n_l, int n_r) {
    memset(d, 0, sizeof *d);
    d->show = 1;
    d->kind = 0;
    d->with_ev = 0;
    d->fill_style = -1;
    d->fill_style2 = -1;
    d->colour_mode = 0;
    d->colour_pos = -1;
    d->colour_neg = -1;
    d->colour_pos2 = -1;
    d->colour_neg2 = -1;
    d->no_value = -1e100;
    d->n_l = n_l;
    d->res_l = neueListe(n_l);
    d->factor_l = 1.0;
    d->decimals_l = 1;
    d->n_r = n_r;
    d->res_r = neueListe(n_r);
    d->factor_r = 1.0;
    d->decimals_r = 1;
}

/* ---------------------------------------------------------------- Copy, free */

/* Copies a zero-terminated text into a field of n bytes, always terminated. */
static void kopiereText(char *zDst, const char *zSrc, size_t n) {
    size_t i = 0;
    for (; i + 1 < n && zSrc[i]; i++) zDst[i] = zSrc[i];
    zDst[i] = 0;
}

/* Releases a list with the texts of its segments; *pn becomes 0. */
static void freiListe(int *pn, ERDDR_RES **paRes) {
    _ErddResFrei(*pn, paRes);
    *pn = 0;
}

/* Replaces the list (*pn, *paRes) by a copy of (n, aSrc). The old segments'
** texts are released first, so that copying into a diagram that already
** holds lists loses nothing. */
static void kopiereListe(int *pn, ERDDR_RES **paRes, int n, const ERDDR_RES *aSrc) {
    freiListe(pn, paRes);
    if (n > 0 && aSrc) {
        *paRes = neueListe(n);
        for (int i = 0; i < n; i++) Copy_ERDDR_RES(&(*paRes)[i], &aSrc[i]);
        *pn = n;
    } else {
        *pn = n > 0 ? 0 : n;
    }
}

void Erdd_Copy_ERDDR_DIAGRAMM(ERDDR_DIAGRAMM *d, const ERDDR_DIAGRAMM *s) {
    if (d == s) return;
    d->show = s->show;
    d->kind = s->kind;
    d->with_ev = s->with_ev;
    d->fill_style = s->fill_style;
    d->fill_style2 = s->fill_style2;
    d->colour_mode = s->colour_mode;
    d->colour_pos = s->colour_pos;
    d->colour_neg = s->colour_neg;
    d->colour_pos2 = s->colour_pos2;
    d->colour_neg2 = s->colour_neg2;
    d->no_value = s->no_value;
    kopiereText(d->symbol_l, s->symbol_l, sizeof d->symbol_l);
    kopiereText(d->index_l, s->index_l, sizeof d->index_l);
    kopiereListe(&d->n_l, &d->res_l, s->n_l, s->res_l);
    d->factor_l = s->factor_l;
    d->decimals_l = s->decimals_l;
    kopiereText(d->text_l, s->text_l, sizeof d->text_l);
    kopiereText(d->symbol_r, s->symbol_r, sizeof d->symbol_r);
    kopiereText(d->index_r, s->index_r, sizeof d->index_r);
    kopiereListe(&d->n_r, &d->res_r, s->n_r, s->res_r);
    d->factor_r = s->factor_r;
    d->decimals_r = s->decimals_r;
    kopiereText(d->text_r, s->text_r, sizeof d->text_r);
}

void Erdd_Free_ERDDR_DIAGRAMM(ERDDR_DIAGRAMM *d) {
    freiListe(&d->n_r, &d->res_r);
    freiListe(&d->n_l, &d->res_l);
}
