/* boden_sicherheit.cpp -- the deviation rule and the report frame and table
** that the safety-factor records of all three editions share.
**
** Labels and symbols go into fixed slots; a text longer than its slot is cut
** there, never inside a markup pair, so a slot can't be overrun by a factor
** read from a file.
*/
#include "boden_sicherheit_intern.h"

#include <math.h>
#include <string.h>

#include "oli_erl.h"
#include "oli_tabelle.h"
#include "oli_text.h"
#include "oli_ueberschrift.h"
#include "runden.h"
#include "txtpuf.h"
#include "zamalloc.h"
#include "zeze.h"

#define GAM ZEZE_gamma
#define IDX(i) ZEZE_IDX(i)
#define ae CP850_ae
#define ue CP850_ue

// Twelve blanks fill the symbol slot of title and text rows.
#define SYMBOL_LEER "            " /* symbol of title and text rows */

// A factor counts as deviating only when roundXY of |v - s| to 2 is non-zero. This decides the
// bold flags of the report tables.
int Boden_Si_Abweichend(double v, double s) { return roundXY(fabs(v - s), 2) != 0; }

int Boden_Si_Rahmen(FILE *f, int ebene, const char *titel, int standard, const char *quelle,
                    const char *zStd, const char *zAbw, int bTitelSatz) {
    OliUeberschrift(f, ebene, "%s", titel);
    // The source is registered to get the number n cited as [n].
    int n = AddOliQuelle(quelle);
    // The sentence naming the title is used only for a negative ebene with bTitelSatz set. The
    // return value tells the caller whether any factor deviates.
    if (standard) {
        if (ebene < 0 && bTitelSatz)
            OliTxtZeile(f, "%s entsprechen [%d] %s", titel, n, zStd);
        else
            OliTxtZeile(f, "Entsprechend [%d] %s", n, zStd);
        return 0;
    }
    OliTxtZeileS(f, "Die fettgedruckten Werte entsprechen nicht [%d] %s", n, zAbw);
    return 1;
}

void Boden_Si_TabStart(BODEN_SI_TAB *t, int nMax, int nWerte, int nLabel, int nSymbol) {
    // Zeroing first leaves the value and bold slots beyond nWerte null. Boden_Si_TabFrei walks all
    // four slots of each.
    memset(t, 0, sizeof *t);
    t->nMax = nMax;
    t->nWerte = nWerte;
    t->nLabel = nLabel;
    t->nSymbol = nSymbol;
    // There are nMax fixed slots of nLabel bytes; row i starts at i * nLabel. The symbol buffer
    // works the same way.
    t->aLabel = (char *)ReallocCheck_(NULL, (size_t)nMax * (size_t)nLabel);
    t->aSymbol = (char *)ReallocCheck_(NULL, (size_t)nMax * (size_t)nSymbol);
    for (int k = 0; k < nWerte; k++) {
        t->aWert[k] = (double *)ReallocCheck_(NULL, (size_t)nMax * sizeof(double));
        t->aFett[k] = (int *)ReallocCheck_(NULL, (size_t)nMax * sizeof(int));
    }
}

void Boden_Si_TabFrei(BODEN_SI_TAB *t) {
    FREEN_(&t->aLabel);
    FREEN_(&t->aSymbol);
    for (int k = 0; k < 4; k++) {
        FREEN_(&t->aWert[k]);
        FREEN_(&t->aFett[k]);
    }
}

/* The next row with its label and symbol; null when the buffers are full. */
static int neueZeile(BODEN_SI_TAB *t, const char *label, const char *symbol) {
    // This returns -1 once all nMax rows are used; callers then drop the row.
    if (t->n >= t->nMax) return -1;
    int i = t->n++;
    // TxtKopieren cuts a text that is too long at its slot's size.
    TxtKopieren(t->aLabel + (size_t)i * (size_t)t->nLabel, (size_t)t->nLabel, label);
    TxtKopieren(t->aSymbol + (size_t)i * (size_t)t->nSymbol, (size_t)t->nSymbol, symbol);
    return i;
}

void Boden_Si_TabText(BODEN_SI_TAB *t, const char *label, double leer) {
    int i = neueZeile(t, label, SYMBOL_LEER);
    if (i < 0) return;
    // A text row carries the placeholder value leer in every column and is never bold.
    for (int k = 0; k < t->nWerte; k++) {
        t->aWert[k][i] = leer;
        t->aFett[k][i] = 0;
    }
}

void Boden_Si_TabFaktor(BODEN_SI_TAB *t, const char *label, const char *symbol, const double *werte,
                        const double *standard) {
    int i = neueZeile(t, label, symbol);
    if (i < 0) return;
    // werte and standard must each hold nWerte values.
    for (int k = 0; k < t->nWerte; k++) {
        t->aWert[k][i] = werte[k];
        t->aFett[k][i] = Boden_Si_Abweichend(werte[k], standard[k]);
    }
}

void Boden_Si_TabBeanspruchungen(BODEN_SI_TAB *t, const double *const aWert[4],
                                 const double *const aStd[4]) {
    static const char *const LABEL[4] = {
        "Beanspruchungen aus st" ae "ndige Einwirkungen allgemein",
        "Beanspruchungen aus st" ae "ndigen Einwirkungen aus Erdruhedruck",
        "Beanspruchungen aus g" ue "nstigen st" ae "ndigen Einwirkungen",
        "Beanspruchungen aus ung" ue "nstigen ver" ae "nderlichen Einwirkungen",
    };
    // The blank padding differs with the index length of each symbol.
    static const char *const SYMBOL[4] = {
        "  " GAM IDX("G") "  ", " " GAM IDX("E0g") " ", GAM IDX("G,inf") "  ", "  " GAM IDX("Q") "  ",
    };
    for (int k = 0; k < 4; k++) Boden_Si_TabFaktor(t, LABEL[k], SYMBOL[k], aWert[k], aStd[k]);
}

void Boden_Si_TabGesamtstandsicherheit(BODEN_SI_TAB *t, const double *g, const double *gStd,
                                       const double *q, const double *qStd) {
    Boden_Si_TabFaktor(t, "St" ae "ndige Einwirkungen", "  " GAM IDX("G") "  ", g, gStd);
    Boden_Si_TabFaktor(t, "Ung" ue "nstige ver" ae "nderliche Einwirkungen", "  " GAM IDX("Q") "  ", q, qStd);
}

void Boden_Si_TabGebrauch(BODEN_SI_TAB *t, const char *titel, double g, double q) {
    /* Room for any double; the row slot cuts what does not fit. */
    char z[512];
    // Gebrauch writes three text rows: the title, then one line each for the G and Q factors
    // printed with three decimals.
    Boden_Si_TabText(t, titel, OLITAB_LEER);
    snprintf(z, sizeof z, GAM IDX("G") " = %.3lf f" ue "r st" ae "ndige Einwirkungen bzw. Beanspruchungen", g);
    Boden_Si_TabText(t, z, OLITAB_LEER);
    snprintf(z, sizeof z, GAM IDX("Q") " = %.3lf f" ue "r ver" ae "nderliche Einwirkungen bzw. Beanspruchungen", q);
    Boden_Si_TabText(t, z, OLITAB_LEER);
}

/* Fills one descriptor. */
static void spalte(OLITABSPALTE *c, const char *header, const char *typ, int breite, int nk,
                   const void *data, int *fett) {
    snprintf(c->header, sizeof c->header, "%s", header);
    snprintf(c->typ, sizeof c->typ, "%s", typ);
    c->breite = breite;
    c->nk = nk;
    c->data = data;
    // stride -1, faktor 1.0 and the bold flags are set the same way for every column.
    c->stride = -1;
    c->faktor = 1.0;
    c->fett = fett;
}

void Boden_Si_TabSchreib(FILE *f, const BODEN_SI_TAB *t, const char *kopf, int wLabel, int wSymbol,
                         const char *const *aKopf) {
    OLITABSPALTE *aSp = NULL;
    // sizeof aSp->header only reads the member's type, so it is valid while aSp is still NULL.
    char zKopf[sizeof aSp->header];
    // Eleven descriptors are allocated; only 2 + nWerte are filled and passed on.
    InitAllocOLITABSPALTE(11, &aSp);
    snprintf(zKopf, sizeof zKopf, "-%s", kopf);
    spalte(&aSp[0], zKopf, "TXT", wLabel, t->nLabel, t->aLabel, NULL);
    spalte(&aSp[1], "Formel", "TXT", wSymbol, t->nSymbol, t->aSymbol, NULL);
    // The value columns are 5 wide with 2 decimals. Each row's aFett flag marks deviating factors
    // bold.
    for (int k = 0; k < t->nWerte; k++) spalte(&aSp[2 + k], aKopf[k], "-", 5, 2, t->aWert[k], t->aFett[k]);
    OliTabelleSZUEK(f, 2 + t->nWerte, t->n, aSp, NULL, NULL, 0, OLITAB_OHNE_EINHEIT, NULL, NULL, 0,
                    NULL);
    // Only the descriptor array is freed here; the buffers stay with t until Boden_Si_TabFrei.
    FREEN_(&aSp);
}
