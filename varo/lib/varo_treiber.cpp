/* varo_treiber.cpp -- the engine driver of the calculation run: the order in
** which the engine fills the diagram slots, and their labels.
**
** Active pressure and pressure at rest keep their segments in the right-hand
** list of a diagram, passive pressure in the left-hand one.
*/
#include "varo_treiber.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "erdd_diagramme.h"
#include "erdd_liste.h"
#include "erdd_mindest.h"
#include "erdd_umlagerung.h"
#include "erdd_verdichtung.h"
#include "runden.h"
#include "varo_erddr.h"
#include "varo_kurzbez.h"
#include "varo_lauf.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zeze.h"

using namespace VaroLauf;

/* Component selectors of the diagram writers. */
#define KIND_WASSER    4   /* water ordinates */
#define KIND_KOHAESION 6   /* the cohesion part */
#define KIND_OHNE_C    7   /* soil weight without the cohesion part */

/* ---------------------------------------------------------------------------
** Lists of the diagrams
** ------------------------------------------------------------------------- */

/* The diagram of slot i, or null for a slot that does not exist. */
static ERDDR_DIAGRAMM *slot(int i)
{
    // Slot indices left at -1 by the slot layout fall outside 0 .. NED-1 and yield null; callers
    // then turn the null into idUngueltig.
    return (i >= 0 && i < NED) ? &ED[i] : NULL;
}

/* The side in use of a diagram. */
static int *anzahl(ERDDR_DIAGRAMM *d)
{
    return P.art == VARO_ART_PASSIV ? &d->n_l : &d->n_r;
}

static ERDDR_RES **liste(ERDDR_DIAGRAMM *d)
{
    return P.art == VARO_ART_PASSIV ? &d->res_l : &d->res_r;
}

/* Releases a list of n segments with their texts. */
static void listeFrei(int n, ERDDR_RES **pRes)
{
    for (int i = 0; *pRes && i < n; i++) Erdd_Free_ERDDR_RES(&(*pRes)[i]);
    FREEN_(pRes);
}

/* Replaces the side in use of d by the n segments of *pRes (taken over). */
static void setzeListe(ERDDR_DIAGRAMM *d, int n, ERDDR_RES **pRes)
{
    // The old segments of the side in use are released first. For n <= 0 the side is left empty
    // and the engine's array is released as a list of 0 segments. *pRes is cleared either way, so
    // the caller cannot free it twice.
    listeFrei(*anzahl(d), liste(d));
    *anzahl(d) = n > 0 ? n : 0;
    *liste(d) = n > 0 ? *pRes : NULL;
    if (n <= 0) listeFrei(0, pRes);
    *pRes = NULL;
}

/* Appends the side in use of src, times f, to the side in use of dst. */
static void addiere(ERDDR_DIAGRAMM *dst, const ERDDR_DIAGRAMM *src, double f)
{
    // The cast is needed only because anzahl and liste take a non-const diagram; src itself is
    // only read. Erdd_ResAddFak returns the new segment count of dst.
    ERDDR_DIAGRAMM *s = const_cast<ERDDR_DIAGRAMM *>(src);
    int m = *anzahl(s);
    if (m <= 0) return;
    *anzahl(dst) = Erdd_ResAddFak(*anzahl(dst), liste(dst), m, *liste(s), f);
}

/* Superposes the side in use of d. */
static void ueberlagere(ERDDR_DIAGRAMM *d)
{
    *anzahl(d) = Erdd_Ueberlagerung(0, &EP, &EW, *anzahl(d), liste(d), NULL, NULL);
    // A negative count from the superposition is stored as 0, so the side counts as empty.
    if (*anzahl(d) <= 0) *anzahl(d) = 0;
}

static int idUngueltig(void)
{
    // Any return of 1 makes _InterfaceErddruckCalc skip every later step, including the labels.
    consolePrintf("\n>>> ID nicht gueltig !!\n");
    return 1;
}

/* ---------------------------------------------------------------------------
** Soil weight, compaction, redistribution, water
** ------------------------------------------------------------------------- */

/* Share handed to the compaction: the active share, a user share limited to
** 0..1, and 0 at rest. */
static double verdichtungsAnteil(void)
{
    // Unlike the slot layout, this reads _AnteilAktiv directly rather than EP.share. Example: 1.3
    // is handed on as 1.
    double s = _AnteilAktiv();
    if (s < 0) s = 0;
    if (s > 1) s = 1;
    return s;
}

static int aktivUndRuhe(void)
{
    ERDDR_DIAGRAMM *g = slot(IEDG);
    ERDDR_DIAGRAMM *r = slot(IEDR);
    if (!g || !r) return idUngueltig();
    // The mix share is saved here. EP.share is set to 1 for the pure active part and to 0 for the
    // pure at-rest part, and is restored before g is superposed. Example: s = 0.6 adds g1 times
    // 0.6 and g0 times 0.4 into g.
    double s = EP.share;

    // The active part is computed only when s is above 0 after rounding to two decimals; the
    // at-rest part only when s is below 1.
    if (roundXY(s, 2) > 0) {   /* active part */
        ERDDR_DIAGRAMM *g1 = slot(IEDG1);
        if (!g1) return idUngueltig();
        ERDDR_RES *aRes = NULL;
        int n;
        EP.share = 1.0;
        // The minimum pressure is used only for the active kind with cohesion switched on at a
        // positive percentage in some layer. It is either layer by layer or point by point.
        if (P.mindesterddruck && P.art == VARO_ART_AKTIV && P.kohaesion && P.kohaesionProzent > 0 &&
            _SchichtMitKohaesion()) {
            if (P.mindesterddruckSchichtweise)
                n = Erdd_EghMindesterdd_Schichtweise(&EP, &EW, _KohaesionVorhanden(), P.zugspannungen, &aRes);
            else
                n = Erdd_EghMindesterdd_Punktuell(&EP, &EW, _KohaesionVorhanden(), P.zugspannungen, &aRes);
        } else {
            n = Erdd_Egh(1, &EP, &EW, &aRes);
            // Without tension the result is superposed once more on a copy of the profile whose
            // k_min and e_min_floor are 0; EP itself stays unchanged.
            if (!P.zugspannungen) {
                /* No tension, but no minimum pressure either. */
                ERDDR_PROFIL kopie;
                // The copy is zeroed before its init, so the init never sees stack garbage.
                memset(&kopie, 0, sizeof kopie);
                Erdd_Init_ERDDR_PROFIL(&kopie, 0, 0, 0, NULL);
                Erdd_Copy_ERDDR_PROFIL(&kopie, &EP);
                kopie.k_min = 0.0;
                kopie.e_min_floor = 0.0;
                n = Erdd_Ueberlagerung(1, &kopie, &EW, n, &aRes, NULL, NULL);
                Erdd_Free_ERDDR_PROFIL(&kopie);
            }
        }
        setzeListe(g1, n, &aRes);
        addiere(g, g1, s);
        // The scaled part slots exist only for 0 < s < 1, so this is skipped otherwise.
        if (ERDDR_DIAGRAMM *g1f = slot(IEDG1F)) addiere(g1f, g1, s);
        // The cohesion slots receive the unscaled active list; the kind that beschriftung sets
        // later selects which component each one shows.
        if (_KohaesionSlots()) {
            ERDDR_DIAGRAMM *c = slot(IEDC), *g1c = slot(IEDG1C);
            if (!c || !g1c) return idUngueltig();
            addiere(c, g1, 1.0);
            addiere(g1c, g1, 1.0);
        }
    }

    if (roundXY(s - 1, 2) < 0) {   /* at-rest part */
        ERDDR_DIAGRAMM *g0 = slot(IEDG0);
        if (!g0) return idUngueltig();
        ERDDR_RES *aRes = NULL;
        EP.share = 0.0;
        int n = Erdd_Egh(1, &EP, &EW, &aRes);
        setzeListe(g0, n, &aRes);
        // The at-rest part enters g and g0f scaled by 1 - s.
        addiere(g, g0, 1 - s);
        if (ERDDR_DIAGRAMM *g0f = slot(IEDG0F)) addiere(g0f, g0, 1 - s);
    }

    EP.share = s;
    ueberlagere(g);

    ERDDR_DIAGRAMM *basis = g;
    // Redistribution is applied only for the active kind with the option on and a non-zero wall
    // movement. Otherwise the result is built from g itself.
    if (P.art == VARO_ART_AKTIV && P.umlagerung && P.wandbewegung) {
        ERDDR_DIAGRAMM *um = slot(IEDUM);
        if (!um) return idUngueltig();
        ERDDR_RES *aRes = NULL;
        // The engine reads g's right-hand list directly because active pressure is never passive
        // here.
        int n = Erdd_Umlagerung(1, (unsigned int)P.wandbewegung, g->n_r, g->res_r, &aRes);
        setzeListe(um, n, &aRes);
        basis = um;
    }
    addiere(r, basis, 1.0);
    // The compaction slot exists only outside passive pressure with compaction on. It is computed
    // from g, not from the redistributed list, and added to the result.
    if (ERDDR_DIAGRAMM *v = slot(IEDV)) {
        ERDDR_RES *aRes = NULL;
        int n = Erdd_Verdichtung(&EP, &EW, verdichtungsAnteil(), P.evhNachgiebig, P.einflusstiefe,
                                 P.evhUnnachgiebig, 1, g->n_r, g->res_r, &aRes);
        setzeListe(v, n, &aRes);
        addiere(r, v, 1.0);
    }
    ueberlagere(r);
    // The minimum-pressure flags are cleared on the result after the superposition.
    Erdd_ResClrMindestdruckFlag(r->n_r, r->res_r);
    return 0;
}

static int passiv(void)
{
    ERDDR_DIAGRAMM *g1 = slot(IEDG1), *g = slot(IEDG), *r = slot(IEDR);
    if (!g1 || !g || !r) return idUngueltig();
    ERDDR_RES *aRes = NULL;
    // Flag 0 asks the engine for passive pressure, where the active driver passes 1.
    int n = Erdd_Egh(0, &EP, &EW, &aRes);
    setzeListe(g1, n, &aRes);
    addiere(g, g1, 1.0);
    if (_KohaesionSlots()) {
        ERDDR_DIAGRAMM *c = slot(IEDC), *g1c = slot(IEDG1C);
        if (!c || !g1c) return idUngueltig();
        addiere(c, g1, 1.0);
        addiere(g1c, g1, 1.0);
    }

    ERDDR_DIAGRAMM *basis = g;
    // Wall movement 1 means no redistribution. Movement 0 scales by faktorEpgh, and any other
    // value is handed to the engine as the movement.
    if (P.umlagerungPassiv && P.wandbewegungPassiv != 1) {
        ERDDR_DIAGRAMM *um = slot(IEDUM);
        if (!um) return idUngueltig();
        if (P.wandbewegungPassiv == 0)
            n = Erdd_UmlagerungFaktor(0, 0, g->n_l, g->res_l, P.faktorEpgh, &aRes);
        else
            n = Erdd_Umlagerung(0, (unsigned int)P.wandbewegungPassiv, g->n_l, g->res_l, &aRes);
        setzeListe(um, n, &aRes);
        basis = um;
    }
    addiere(r, basis, 1.0);
    ueberlagere(r);
    return 0;
}

static int wasser(void)
{
    if (!_GrundwasserVorhanden()) return 0;
    ERDDR_DIAGRAMM *w = slot(IEDW), *rw = slot(IEDRW), *r = slot(IEDR);
    if (!w || !rw || !r) return idUngueltig();
    ERDDR_RES *aRes = NULL;
    // The two water levels are passed in swapped order for passive pressure: front first, where
    // the other kinds pass back first.
    int n = P.art == VARO_ART_PASSIV ? Erdd_Ewh(&EP, &EW, SYS.zWasserVorn, SYS.zWasserHinten, 10.0, 10.0, &aRes)
                       : Erdd_Ewh(&EP, &EW, SYS.zWasserHinten, SYS.zWasserVorn, 10.0, 10.0, &aRes);
    w->kind = KIND_WASSER;
    setzeListe(w, n, &aRes);
    // rw is the superposition of the soil result r and the water diagram w; it needs r to be
    // complete, hence wasser runs after the soil step.
    addiere(rw, r, 1.0);
    addiere(rw, w, 1.0);
    ueberlagere(rw);
    return 0;
}

/* ---------------------------------------------------------------------------
** Loads and combinations
** ------------------------------------------------------------------------- */

static int lasten(void)
{
    if (EP.n_auflast <= 0) return 0;
    // The count comes from the engine profile, not from L.anzLastbild. Checking the first and last
    // slot is enough because load slots are consecutive.
    if (!slot(IEDLB0) || !slot(IEDLB0 + EP.n_auflast - 1)) return idUngueltig();
    STREIFENLAST_SCHMAL = (int *)ReallocCheck_(STREIFENLAST_SCHMAL, (size_t)EP.n_auflast * sizeof(int));
    N_STREIFENLAST_SCHMAL = EP.n_auflast;
    for (int i = 0; i < EP.n_auflast; i++) {
        ERDDR_RES *aRes = NULL;
        int n = Erdd_Elh(P.art == VARO_ART_PASSIV ? 0 : 1, i, &EP, &EW, &aRes);
        setzeListe(slot(IEDLB0 + i), n, &aRes);
        // The narrow-strip flag is read right after the Erdd_Elh call for the same load and is
        // stored per load.
        STREIFENLAST_SCHMAL[i] = Erdd_Elh_schmal();
    }
    return 0;
}

static int kombinationen(void)
{
    if (L.anzLk <= 0) return 0;
    if (!slot(IEDLK0) || !slot(IEDLK0 + L.anzLk - 1)) return idUngueltig();
    for (int k = 0; k < L.anzLk; k++) {
        const VARO_LK *lk = &L.lk[k];
        ERDDR_DIAGRAMM *d = slot(IEDLK0 + k);
        // The soil result enters only with its switch on and a factor that is non-zero at two
        // decimals; a missing result slot is a failure.
        if (lk->g && roundXY(fabs(lk->fg), 2) != 0) {
            if (!slot(IEDR)) return idUngueltig();
            addiere(d, slot(IEDR), lk->fg);
        }
        // Unlike the soil result, a missing water slot is skipped here, not treated as a failure.
        if (lk->w && roundXY(fabs(lk->fw), 2) != 0 && slot(IEDW)) addiere(d, slot(IEDW), lk->fw);
        for (int j = 0; j < L.anzLastbild; j++) {
            // A load counts only when both per-load arrays exist and its switch is on; factors
            // that round to 0 are skipped.
            if (!lk->ein || !lk->faktor || !lk->ein[j]) continue;
            if (roundXY(fabs(lk->faktor[j]), 2) == 0) continue;
            if (!slot(IEDLB0 + j)) return idUngueltig();
            addiere(d, slot(IEDLB0 + j), lk->faktor[j]);
        }
        ueberlagere(d);
        // Outside passive pressure the minimum-pressure flags are cleared after superposing, as
        // for the result slot.
        if (P.art != VARO_ART_PASSIV) Erdd_ResClrMindestdruckFlag(*anzahl(d), *liste(d));
    }
    return 0;
}

/* ---------------------------------------------------------------------------
** Labels
** ------------------------------------------------------------------------- */

/* Symbol, subscript and title of the side in use of slot i. */
static void beschrifte(int i, const char *symbol, const char *index, const char *titel)
{
    ERDDR_DIAGRAMM *d = slot(i);
    // Missing slots are ignored, so every possible label can be written whatever the slot layout.
    if (!d) return;
    char *zSymbol = P.art == VARO_ART_PASSIV ? d->symbol_l : d->symbol_r;
    char *zIndex = P.art == VARO_ART_PASSIV ? d->index_l : d->index_r;
    char *zTitel = P.art == VARO_ART_PASSIV ? d->text_l : d->text_r;
    snprintf(zSymbol, sizeof d->symbol_r, "%s", symbol);
    snprintf(zIndex, sizeof d->index_r, "%s", index);
    snprintf(zTitel, sizeof d->text_r, "%s", titel);
}

static void beschriftung(void)
{
    int bPassiv = P.art == VARO_ART_PASSIV;
    // The subscript letter is p for passive, 0 at rest and a for active; it is used in the load
    // and combination labels.
    char c = bPassiv ? 'p' : P.art == VARO_ART_RUHE ? '0' : 'a';
    double s = EP.share;
    char zIndex[32], zTitel[160];

    // These kinds override KIND_GESAMT from the slot setup. This is why c and g1c can hold the
    // same list yet show different components.
    if (ERDDR_DIAGRAMM *d = slot(IEDG1)) d->kind = KIND_OHNE_C;
    if (ERDDR_DIAGRAMM *d = slot(IEDC)) d->kind = KIND_KOHAESION;
    if (ERDDR_DIAGRAMM *d = slot(IEDW)) d->kind = KIND_WASSER;

    if (bPassiv) {
        beschrifte(IEDG1, "e", "pgh", "horiz. Erdwiderstand infolge Bodengewicht (ohne Koh" CP850_ae "sion)");
        beschrifte(IEDC, "e", "ch", "horiz. Erdwiderstand infolge Koh" CP850_ae "sion");
        beschrifte(IEDG1C, "e", "p,g+c,h", "horiz. Erdwiderstand infolge Bodengewicht und Koh" CP850_ae "sion");
        beschrifte(IEDG, "e", "pgh", "horiz. Erdwiderstand aus Bodengewicht");
        beschrifte(IEDUM, "e", "pgh,Uml", "horiz. Erddruck infolge Bodengewicht nach Umlagerung");
        beschrifte(IEDR, "e", "h,Res", "resultierender horiz. Erdwiderstand");
        beschrifte(IEDW, "e", "wh", "horiz. Wasserdruck");
        beschrifte(IEDRW, "e", "h,Res+W", "resultierender horiz. Erdwiderstand mit Wasserdruck");
    } else {
        beschrifte(IEDG1, "e", "agh",
                   "horiz. aktiver Erddruck infolge Bodengewicht (ohne Koh" CP850_ae "sion)");
        beschrifte(IEDC, "e", "ch", "horiz. Entlastung infolge Koh" CP850_ae "sion");
        beschrifte(IEDG1C, "e", "a,g+c,h",
                   "horiz. aktiver Erddruck infolge Bodengewicht und Koh" CP850_ae "sion");
        beschrifte(IEDG0, "e", "0gh", "horiz. Ruhedruck infolge Bodengewicht");
        // Example: s = 0.6 gives "agh,60" followed by the doubled percent sign; the at-rest slot
        // below gets 40.
        snprintf(zIndex, sizeof zIndex, "agh,%.0f%%%%", 100 * s);
        beschrifte(IEDG1F, "e", zIndex, "horiz. Erddruck (Anteil aktiver Erddruck)");
        snprintf(zIndex, sizeof zIndex, "0gh,%.0f%%%%", 100 * (1 - s));
        beschrifte(IEDG0F, "e", zIndex, "horiz. Erddruck (Anteil Ruhedruck)");
        beschrifte(IEDG, "e", "gh", "horiz. Erddruck infolge Bodengewicht");
        beschrifte(IEDUM, "e", "agh,Uml", "horiz. Erddruck infolge Bodengewicht nach Umlagerung");
        beschrifte(IEDV, ZEZE_Delta "e", "vh", "horiz. Erddruckerh" CP850_oe "hung infolge Verdichtung");
        beschrifte(IEDR, "e", "h,Res", "resultierender horiz. Erddruck");
        beschrifte(IEDW, "e", "wh", "horiz. Wasserdruck");
        beschrifte(IEDRW, "e", "h,Res+W", "resultierender horiz. Erd- und Wasserdruck");
    }

    for (int i = 0; IEDLB0 >= 0 && i < L.anzLastbild; i++) {
        char zName[VARO_KURZBEZ_LEN];
        _LastKurzname(&L, i, zName, sizeof zName);
        // Each load's subscript is the letter, "ph" and its short name; the title cuts the load
        // name at VARO_LASTBILD_NAME_MAX characters.
        snprintf(zIndex, sizeof zIndex, "%c,ph,%s", c, zName);
        snprintf(zTitel, sizeof zTitel, bPassiv ? "horiz. Erdwiderstand aus %.*s" : "horiz. Erddruck aus %.*s",
                 VARO_LASTBILD_NAME_MAX, L.lastbild[i].name);
        beschrifte(IEDLB0 + i, "e", zIndex, zTitel);
    }
    for (int k = 0; IEDLK0 >= 0 && k < L.anzLk; k++) {
        // Combinations are numbered from 1 in their subscript, e.g. "a,ph,Lk1" for the first
        // active one.
        snprintf(zIndex, sizeof zIndex, "%c,ph,Lk%d", c, k + 1);
        beschrifte(IEDLK0 + k, "e", zIndex, "horiz. Erddruck aus Lastkombination");
    }
}

/* ---------------------------------------------------------------------------
** The driver
** ------------------------------------------------------------------------- */

int _InterfaceErddruckCalc(void)
{
    // The order is required: water needs the soil result, and combinations need the result, water
    // and load slots. The first failure stops the chain, and labels are written only after full
    // success.
    int rc = P.art == VARO_ART_PASSIV ? passiv() : aktivUndRuhe();
    if (rc == 0) rc = wasser();
    if (rc == 0) rc = lasten();
    if (rc == 0) rc = kombinationen();
    if (rc == 0) beschriftung();
    return rc;
}
