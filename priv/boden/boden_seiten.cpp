/* boden_seiten.cpp -- the state of the safety-factor pages and the frame,
** heads and factor rows that the pages of all three editions draw.
**
** A factor is red on a page when it is not exactly its standard value, while
** the standard tests (and with them the restore link) allow a difference
** below 0.005: a page may show a red field beside a grey link.
*/
#include "boden_seiten.h"

#include "boden_seiten_intern.h"
#include "rivivizave.h"
#include "va_text.h"
#include "va_wert.h"
#include "va_zeichnen.h"
#include "zeze.h"

#include <cstdio>
#include <cstring>

#define FONT_NORMAL 0x1000

/* ==================== State ==================== */

static const BODEN_SEITE_ZUSTAND START = {
    1,                         /* active */
    0,                         /* inactive */
    BODEN_SEITE_SETSTANDARD,   /* setstandard */
    0,                         /* response: no click pending */
    nullptr,                   /* activety_setstandard: set at each drawing */
};

BODEN_SEITE_ZUSTAND BODEN_SEITE_2010_E = START;
BODEN_SEITE_ZUSTAND BODEN_SEITE_2010_R = START;
BODEN_SEITE_ZUSTAND BODEN_SEITE_2005_E = START;
BODEN_SEITE_ZUSTAND BODEN_SEITE_2005_R = START;
int BODEN_SEITE_ETA_active = 1;

void Boden_Seiten_Reset_State(void)
{
    BODEN_SEITE_2010_E = START;
    BODEN_SEITE_2010_R = START;
    BODEN_SEITE_2005_E = START;
    BODEN_SEITE_2005_R = START;
    BODEN_SEITE_ETA_active = 1;
}

int Boden_Seite_Angeklickt(BODEN_SEITE_ZUSTAND *s)
{
    int r = s->response == s->setstandard;
    s->response = 0;
    return r;
}

/* ==================== Frame and heads ==================== */

void Boden_Seite_Koepfe(int x, int y0, const char *kopf, const char *const *aKopf, int n, int *aktiv)
{
    if (kopf)
        VA_TextB(x, y0 + 28, kopf, aktiv);
    VA_TextB(x + 260, y0 + 28, "Formelzeichen", aktiv);
    VA_TextB(x + 400, y0 + 22, "Lastfall", aktiv);
    for (int j = 0; j < n; j++)
        VA_TextB(x + 360 + 50 * j, y0 + 35, aKopf[j], aktiv);
    VA_Linie(x, y0 + 40, x + 350 + 50 * n, y0 + 40);
    VA_Linie(x, y0 + 41, x + 350 + 50 * n, y0 + 41);
}

void Boden_Seite_Rahmen(BODEN_SEITE_ZUSTAND *s, int x, int y, const BODEN_SEITE_RAHMEN *r, int standard)
{
    VA_Fgc(BLACK_CI);
    VA_Fnt(FONT_NORMAL);
    VA_Bgc(Nearest_RGB_Color(220, 220, 220));
    VA_TextU(x + r->xTitel, y, r->titel, &s->active);

    if (standard) {
        VA_Fgc(Nearest_RGB_Color(198, 195, 198));
        s->activety_setstandard = &s->inactive;
    } else {
        VA_Fgc(Nearest_RGB_Color(0, 0, 160));
        s->activety_setstandard = &s->active;
    }
    VA_Fnt(FONT_NORMAL);
    VA_TextLink(x + r->xLink, y + 28, ">> Standardwerte wieder herstellen <<", s->setstandard, &s->response,
                s->activety_setstandard);
    VA_TextS(x + r->xQuelle, y + 38, r->quelle, s->activety_setstandard);

    VA_Fgc(BLACK_CI);
    VA_Fnt(FONT_NORMAL);
    Boden_Seite_Koepfe(x, y + 38, r->kopf, r->aKopf, r->nSpalten, &s->active);
}

/* ==================== Rows ==================== */

void Boden_Seite_Symbol(int x, int h, const char *base, const char *i1, const char *i2, const char *i3,
                        int *aktiv)
{
    if (!i1)
        return;
    if (!i2) {
        VA_TextIndex(x + 280, h, base, i1, aktiv);
        return;
    }
    const char *const aIndex[3] = {i1, i2, i3};
    int xs = x + 273;
    for (int k = 0; k < 3 && aIndex[k]; k++) {
        if (k > 0)
            xs += VA_Text(xs, h, ", ", aktiv);
        xs += VA_TextIndex(xs, h, base, aIndex[k], aktiv);
    }
}

static int farbe(double wert, double standard)
{
    /* Exact on purpose: the page shows every change, however small. */
    return wert == standard ? BLACK_CI : Nearest_RGB_Color(255, 0, 0);
}

/* Decimals of a field: the page's two, and more while the value would still
** read as its standard (1.354 shows as 1.354, not as the red 1.35 beside the
** standard 1.35); at most six. */
static int stellen(double wert, double standard)
{
    int d = 2;
    for (; d < 6 && wert != standard; d++) {
        char a[64], b[64];
        snprintf(a, sizeof a, "%.*f", d, wert);
        snprintf(b, sizeof b, "%.*f", d, standard);
        if (strcmp(a, b) != 0)
            break;
    }
    return d;
}

/* A factor's field, one character wider for every further decimal. */
static int faktorFeld(int x, int h, double *wert, double standard, int *aktiv)
{
    const int d = stellen(*wert, standard);
    return VA_FloatC(x, h, wert, 4 + d - 2, d, farbe(*wert, standard), aktiv);
}

void Boden_Seite_Felder(int x, int h, double *werte, const double *standard, int n, int *aktiv)
{
    for (int j = 0; j < n; j++)
        faktorFeld(x + 350 + 50 * j, h, &werte[j], standard[j], aktiv);
}

void Boden_Seite_Zeile(int x, int h, const char *label, const char *i1, const char *i2, const char *i3,
                       double *werte, const double *standard, int n, int *aktiv)
{
    VA_Text(x, h, label, aktiv);
    Boden_Seite_Symbol(x, h, ZEZE_gamma, i1, i2, i3, aktiv);
    Boden_Seite_Felder(x, h, werte, standard, n, aktiv);
}

void Boden_Seite_Gebrauch(int x, int h, const char *index, double *wert, double standard, const char *text,
                          int *aktiv)
{
    int xs = x + VA_TextIndex(x, h, ZEZE_gamma, index, aktiv) + 2;
    xs += VA_Text(xs, h, "=", aktiv) + 3;
    xs += faktorFeld(xs, h, wert, standard, aktiv) + 5;
    VA_Text(xs, h, text, aktiv);
}

void Boden_Seite_Undraeniert(int x, int h, int *aktiv)
{
    int xs = x + VA_Text(x, h, "Scherfestigkeit ", aktiv);
    xs += VA_TextIndex(xs, h, "c", "u", aktiv);
    VA_Text(xs, h, " des undr" CP850_ae "nierten Bodens ", aktiv);
}
