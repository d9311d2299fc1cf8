/* varo_ergebnis.cpp -- the result sections of the print list.
**
** The diagram height on paper follows the system drawing (or its own absolute
** value); reservations before each group keep the graphic and its heading on
** one page. Moves are in text lines unless a name says cm.
*/
#include "varo_ergebnis.h"

#include <math.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "erdd_diagramm.h"
#include "erdd_oli_tabelle.h"
#include "erdd_resultante.h"
#include "oli_erl.h"
#include "oli_layout.h"
#include "oli_lk.h"
#include "oli_tabelle.h"
#include "oli_text.h"
#include "oli_ueberschrift.h"
#include "runden.h"
#include "varivivoziz.h"
#include "varo_erddr.h"
#include "varo_kurzbez.h"
#include "varo_lauf.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zeze.h"

using namespace VaroLauf;

#define MK CP850_MARKUP

/* Flags of the ordinate tables (only the low 32 bits carry bits). */
#define TAB_OHNE_RES        0x2000000u    /* no resultant values */
#define TAB_OHNE_VERTIKAL   0x2800000u    /* no vertical and no resultant values */
#define TAB_ERL_VOLL        0x40000000u   /* explanations with the columns, before the table */
#define TAB_ERL_LISTE       0x80000000u   /* explanation list before the table */

/* Modes of the ordinate tables. */
#define MODUS_BODEN          0
#define MODUS_RUHE           1
#define MODUS_LAST           2
#define MODUS_WASSER         3
#define MODUS_SUMME          4
#define MODUS_RAEUMLICH      5
#define MODUS_LAST_RAEUMLICH 6
#define MODUS_VERDICHTUNG    7
#define MODUS_UMLAGERUNG     8

/* Width of a result graphic: 6 cm per diagram shown, at least 15 cm. */
#define DIAGRAMM_BREITE_JE 6.0
#define DIAGRAMM_BREITE_MIN 15.0

/* ---------------------------------------------------------------------------
** Small helpers
** ------------------------------------------------------------------------- */

static double diagrammHoehe(void)
{
    return OLI.diagrammRelativ ? OLI.systemHoehe * OLI.diagrammFaktor : OLI.diagrammHoehe;
}

static ERDDR_DIAGRAMM *slot(int i)
{
    return (ED && i >= 0 && i < NED) ? &ED[i] : NULL;
}

static int anzahl(const ERDDR_DIAGRAMM *d)
{
    return P.art == VARO_ART_PASSIV ? d->n_l : d->n_r;
}

static const ERDDR_RES *liste(const ERDDR_DIAGRAMM *d)
{
    return P.art == VARO_ART_PASSIV ? d->res_l : d->res_r;
}

static void zeige(int i)
{
    if (ERDDR_DIAGRAMM *d = slot(i)) d->show = 1;
}

static void verberge(int i)
{
    if (ERDDR_DIAGRAMM *d = slot(i)) d->show = 0;
}

static void alleVerbergen(void)
{
    for (int i = 0; ED && i < NED; i++) ED[i].show = 0;
}

static int gezeigt(int i)
{
    ERDDR_DIAGRAMM *d = slot(i);
    return d && d->show;
}

/* Copies a user text for a printf format: every percent sign doubled, so that
** the text comes out as it stands. */
static void formatSicher(char *dst, size_t n, const char *src)
{
    size_t k = 0;
    for (; src && *src && k + 2 < n; src++) {
        if (*src == '%') dst[k++] = '%';
        dst[k++] = *src;
    }
    if (n > 0) dst[k < n ? k : n - 1] = '\0';
}

static int istErhoeht(void)
{
    double s = roundXY(_AnteilAktiv(), 2);
    return P.art == VARO_ART_AKTIV && s > 0 && s < 1;
}

/* The explanation list of the shown diagrams: symbol with subscript, title. */
static void erlaeuterungen(FILE *f)
{
    StartOliErl();
    for (int i = 0; ED && i < NED; i++) {
        const ERDDR_DIAGRAMM *d = &ED[i];
        if (!d->show) continue;
        char zSymbol[80], zText[2 * sizeof d->text_r];
        const char *zSym = P.art == VARO_ART_PASSIV ? d->symbol_l : d->symbol_r;
        const char *zIdx = P.art == VARO_ART_PASSIV ? d->index_l : d->index_r;
        snprintf(zSymbol, sizeof zSymbol, "%s" MK "\\%s" MK "r", zSym, zIdx);
        formatSicher(zText, sizeof zText, P.art == VARO_ART_PASSIV ? d->text_l : d->text_r);
        AddOliErl(zSymbol, zText);
    }
    WriteOliErl2Sp(f);
}

/* ---------------------------------------------------------------------------
** Graphic
** ------------------------------------------------------------------------- */

void _InterfaceErddruckOliDiagramm(FILE *f, double masstab)
{
    int nGezeigt = 0;
    for (int i = 0; ED && i < NED; i++)
        if (ED[i].show) nGezeigt++;
    YPOS_DIAGRAMM = -1;
    if (nGezeigt == 0) return;

    ERDDR_OLI_PARAM par;
    Erdd_Default_ERDDR_OLI_PARAM(&par);
    par.height = diagrammHoehe();
    par.width = DIAGRAMM_BREITE_JE * nGezeigt;
    if (par.width < DIAGRAMM_BREITE_MIN) par.width = DIAGRAMM_BREITE_MIN;
    par.z_from = EW.z_top;
    par.z_to = EW.z_foot;
    par.scale_x = masstab;

    YPOS_DIAGRAMM = OliStoreYPos(f);
    if (Erdd_Oli_Diagramm(f, par, &EP, NED, ED) > 0) {
        par.scale_x = -1;
        Erdd_Oli_Diagramm(f, par, &EP, NED, ED);
    }
}

/* ---------------------------------------------------------------------------
** Summary rows
** ------------------------------------------------------------------------- */

void _addZusammenfassungTyp(const char *name, int index, char art)
{
    for (int i = 0; i < NRES; i++)
        if (RES_ID[i] == index) return;
    if (NRES >= NED) {
        consolePrintf("\n>>> Falscher Index fuer Zusammenfassung !\n");
        exit(1);
    }
    ERDDR_DIAGRAMM *d = slot(index);
    int n = NRES;
    snprintf(RES_BEZ[n], VARO_RES_BEZ_LEN, "%s", name ? name : "");
    RES_ID[n] = index;
    RES_EH[n] = RES_EV[n] = RES_ZH[n] = 0.0;
    if (d && art == 'w') {
        Erdd_ResIntegralW(&RES_EH[n], &RES_ZH[n], anzahl(d), liste(d));
    } else if (d) {
        Erdd_ResIntegral(&RES_EH[n], &RES_EV[n], NULL, &RES_ZH[n], anzahl(d), liste(d));
    }
    RES_ERES[n] = sqrt(RES_EH[n] * RES_EH[n] + RES_EV[n] * RES_EV[n]);
    RES_TRENNZEILE[n] = 0;
    NRES++;
}

/* ---------------------------------------------------------------------------
** Ordinate tables
** ------------------------------------------------------------------------- */

/* One ordinate table row of the table list. */
typedef struct {
    int id;               /* slot */
    const char *titel;    /* printed title, or null */
    int zeilen;           /* lines kept together with the title */
    char buchstabe;       /* letter of the table writer */
    int modus;            /* table mode */
    uint32_t flags;       /* flags */
    int spalteDelta;      /* wall-friction angle column */
    int spalteTheta;      /* slip-surface angle column */
    const char *summe;    /* summary row name, or null */
    char art;             /* summary kind */
} TABZEILE;

/* 1 when the table of slot i applies: it exists, is shown and its side in
** use (for the water pressure either side) has a segment. */
static int tabelleGilt(int i, int bWasser)
{
    ERDDR_DIAGRAMM *d = slot(i);
    if (!d || !d->show) return 0;
    if (bWasser) return d->n_l > 0 || d->n_r > 0;
    return anzahl(d) > 0;
}

static void tabelle(FILE *f, const TABZEILE *t)
{
    ERDDR_DIAGRAMM *d = slot(t->id);
    if (t->titel) {
        OliLineReserve(f, t->zeilen);
        OliTxtZeile(f, MK "b%s", t->titel);
    }
    if (t->modus == MODUS_VERDICHTUNG)
        OliTxtZeileS(f, "Entsprechend [%d], Abschnitt 11", AddOliQuelle(VARO_QUELLE_DIN4085));
    Erdd_Oli_TabelleDeltaTheta(f, t->buchstabe, &EP, &EW, anzahl(d), liste(d), 0, 0, NULL, t->modus,
                               (int64_t)t->flags, t->spalteDelta, t->spalteTheta);
    OLI_setYPositionCM(f, 1, 0.5f);
    OliSetMaxYPos(f);
    OliSetYPosCM(f, -0.5);
    OliLinePos(f, 0.5);
    if (t->summe) _addZusammenfassungTyp(t->summe, t->id, t->art);
}

/* The distribution line of a load image above its table. */
static void verteilungsZeile(FILE *f, int i)
{
    const VARO_LASTBILD *b = &L.lastbild[i];
    switch (b->verteilung) {
    case 2:
        OliTxtZeile(f, "Erddruckverteilung: gleichm" CP850_ae CP850_sz "ig bzw. rechteckig");
        break;
    case 1:
        OliTxtZeile(f, "Erddruckverteilung: entspr. [%d], Tabelle C.2, Zeile 2", AddOliQuelle(VARO_QUELLE_DIN4085));
        break;
    case 3: {
        int bSchmal = STREIFENLAST_SCHMAL && i < N_STREIFENLAST_SCHMAL && STREIFENLAST_SCHMAL[i];
        OliTxtZeile(f, "Erddruckverteilung: " MK "b%s" MK "r Streifenlast entspr. [%d], Abschn. 6.02.4.3",
                    bSchmal ? "schmale" : "breite", AddOliQuelle(VARO_QUELLE_TAMSEL));
        break;
    }
    case 4:
        OliTxtZeile(f, "Erddruckverteilung: entspr. [%d], Bild 2", AddOliQuelle(VARO_QUELLE_RIL836));
        break;
    default:
        OliTxtZeile(f, "Erddruckverteilung: entspr. [%d], Tabelle C.2", AddOliQuelle(VARO_QUELLE_DIN4085));
        break;
    }
}

/* The soil, water and resultant tables of active pressure and pressure at rest. */
static void tabellenAktivRuhe(FILE *f, uint32_t b)
{
    int bErhoeht = istErhoeht();
    char l = P.art == VARO_ART_RUHE ? '0' : 'a';
    char lG = bErhoeht ? ' ' : l;
    int bGGezeigt = gezeigt(IEDG);
    int bUM = slot(IEDUM) != NULL, bV = slot(IEDV) != NULL;
    int nBoden = 0;   /* soil tables written in this call */

    if (!bGGezeigt && tabelleGilt(IEDG1, 0)) {
        TABZEILE t = {IEDG1, bErhoeht ? NULL : "Boden", 13, 'a', MODUS_BODEN, b + TAB_ERL_VOLL,
                      OLI.tabellenFlagA, OLI.tabellenFlagB, bErhoeht ? NULL : "Boden", ' '};
        tabelle(f, &t);
        nBoden++;
    }
    if (!bGGezeigt && tabelleGilt(IEDG0, 0)) {
        TABZEILE t = {IEDG0, bErhoeht ? NULL : "Boden, Ruhedruck", 13, '0', MODUS_RUHE, b + TAB_ERL_VOLL,
                      OLI.tabellenFlagA, 0, bErhoeht ? NULL : "Boden, Ruhedruck", ' '};
        tabelle(f, &t);
        nBoden++;
    }
    if (tabelleGilt(IEDG, 0)) {
        char zTitel[VARO_RES_BEZ_LEN];
        snprintf(zTitel, sizeof zTitel, "%s%s", bErhoeht ? "Boden, erh" CP850_oe "hter aktiver Erddruck" : "Boden",
                 bUM ? " (vor Umlagerung)" : "");
        TABZEILE t = {IEDG, (bUM || bV) ? zTitel : NULL, 13, lG, MODUS_SUMME, b + TAB_ERL_VOLL, 0, 0, zTitel, ' '};
        tabelle(f, &t);
        nBoden++;
    }
    if (tabelleGilt(IEDUM, 0)) {
        TABZEILE t = {IEDUM, "Boden (nach Umlagerung)", 13, lG, MODUS_UMLAGERUNG, b + TAB_ERL_VOLL, 0, 0,
                      "Boden (nach Umlagerung)", ' '};
        tabelle(f, &t);
        nBoden++;
    }
    if (tabelleGilt(IEDV, 0)) {
        TABZEILE t = {IEDV, "Erh" CP850_oe "hung infolge Verdichtung", 10, ' ', MODUS_VERDICHTUNG, b, 0, 0,
                      "Erh" CP850_oe "hung infolge Verdichtung", ' '};
        tabelle(f, &t);
        nBoden++;
    }
    if (tabelleGilt(IEDW, 1)) {
        TABZEILE t = {IEDW, "Wasserdruck", 10, 'w', MODUS_WASSER, b + TAB_ERL_VOLL, 0, 0, "Wasserdruck", 'w'};
        tabelle(f, &t);
    }
    if (nBoden >= 2 && tabelleGilt(IEDR, 0)) {
        TABZEILE t = {IEDR, "Resultierender Erddruck aus Boden", 10, ' ', MODUS_SUMME, b, 0, 0,
                      "Res. Erddruck aus Boden", ' '};
        tabelle(f, &t);
    }
    if (tabelleGilt(IEDRW, 0)) {
        TABZEILE t = {IEDRW, "Resultierender Erddruck aus Boden inkl. Wasserdruck", 10, ' ', MODUS_SUMME, b, 0, 0,
                      "Res. Erddruck aus Boden + Wasserdruck", ' '};
        tabelle(f, &t);
    }
}

static void tabellenPassiv(FILE *f, uint32_t b)
{
    int bUM = slot(IEDUM) != NULL;
    if (tabelleGilt(IEDG1, 0)) {
        const char *zTitel = bUM ? "Boden (vor Umlagerung)" : "Boden";
        int modus = (!SYS.proMeter && P.raeumlich) ? MODUS_RAEUMLICH : MODUS_BODEN;
        TABZEILE t = {IEDG1, zTitel, 13, 'p', modus, b + TAB_ERL_VOLL, OLI.tabellenFlagA, OLI.tabellenFlagB,
                      zTitel, ' '};
        tabelle(f, &t);
    }
    if (tabelleGilt(IEDUM, 0)) {
        TABZEILE t = {IEDUM, "Boden (nach Umlagerung)", 13, 'p', MODUS_UMLAGERUNG, b + TAB_ERL_VOLL, 0, 0,
                      "Boden (nach Umlagerung)", ' '};
        tabelle(f, &t);
    }
    if (tabelleGilt(IEDW, 1)) {
        TABZEILE t = {IEDW, "Wasserdruck", 10, ' ', MODUS_WASSER, b + TAB_ERL_VOLL, 0, 0, "Wasserdruck", 'w'};
        tabelle(f, &t);
    }
    if (tabelleGilt(IEDRW, 0)) {
        TABZEILE t = {IEDRW, "Resultierender Erdwiderstand aus Boden inkl. Wasserdruck", 10, 'p', MODUS_SUMME, b,
                      0, 0, "Res. Erdwiderstand aus Boden + Wasserdruck", ' '};
        tabelle(f, &t);
    }
}

static void tabellenLasten(FILE *f, uint32_t b)
{
    int bPassiv = P.art == VARO_ART_PASSIV;
    char l = bPassiv ? 'p' : P.art == VARO_ART_RUHE ? '0' : 'a';
    for (int i = 0; IEDLB0 >= 0 && i < L.anzLastbild; i++) {
        if (!tabelleGilt(IEDLB0 + i, 0)) continue;
        const VARO_LASTBILD *bi = &L.lastbild[i];
        char zName[VARO_KURZBEZ_LEN];
        _LastKurzname(&L, i, zName, sizeof zName);
        OliLinePos(f, 0.3);
        OliLineReserve(f, 13);
        OliTxtZeile(f, MK "b%s: %.99s", zName, bi->name);
        if (!bPassiv) {
            OliLinePos(f, 0.3);
            verteilungsZeile(f, i);
            OliLinePos(f, -0.2);
        }
        int modus = (bPassiv && bi->typ == VARO_LASTTYP_FLAECHE && !SYS.proMeter && P.raeumlich) ? MODUS_LAST_RAEUMLICH
                                                                                                 : MODUS_LAST;
        TABZEILE t = {IEDLB0 + i, NULL, 0, l, modus, b + (i == 0 ? TAB_ERL_VOLL : TAB_ERL_LISTE), 0, 0, bi->name,
                      ' '};
        tabelle(f, &t);
    }
}

static void tabellenKombinationen(FILE *f, uint32_t b)
{
    char l = P.art == VARO_ART_PASSIV ? 'p' : P.art == VARO_ART_RUHE ? '0' : 'a';
    for (int k = 1; IEDLK0 >= 0 && k <= L.anzLk; k++) {
        if (!tabelleGilt(IEDLK0 + k - 1, 0)) continue;
        char zTitel[VARO_RES_BEZ_LEN];
        snprintf(zTitel, sizeof zTitel, "LK %d: %s", k, GetTxt_LkFaktorisierung(k - 1));
        TABZEILE t = {IEDLK0 + k - 1, zTitel, 10, l, MODUS_SUMME, b, 0, 0, zTitel, ' '};
        tabelle(f, &t);
    }
}

void _InterfaceErddruckOliTabelle(FILE *f, double breite)
{
    if (!OLI.tabellen) {
        /* The position stored before the graphic is not needed: its slot is
        ** given back, or ten graphics would use up all slots. */
        OliClrYpos(YPOS_DIAGRAMM);
        YPOS_DIAGRAMM = -1;
        OLI_setFlags(f, 896);
        return;
    }
    double dRand = OliGetLinkenRand();
    if (OLI.diagramme) {
        if (OliDarstellungsbreite() - Erdd_Oli_Diagramm_BreiteGesamtCM() > breite) {
            /* The tables go beside the graphic. */
            if (YPOS_DIAGRAMM >= 0) OliRestoreYPos(f, (unsigned int)YPOS_DIAGRAMM);
            OliSetLinkenRand(f, OliDarstellungsbreite() + dRand - breite);
        } else {
            OliClrYpos(YPOS_DIAGRAMM);
        }
        YPOS_DIAGRAMM = -1;
    }
    uint32_t b = OLI.ohneVertikal ? TAB_OHNE_VERTIKAL : OLI.ohneResultierende ? TAB_OHNE_RES : 0u;
    OLI_setFlags(f, 640);

    if (P.art == VARO_ART_PASSIV) tabellenPassiv(f, b);
    else tabellenAktivRuhe(f, b);
    tabellenLasten(f, b);
    tabellenKombinationen(f, b);

    OliSetLinkenRand(f, dRand);
    OliSetMaxYPos(f);
    OLI_setFlags(f, 896);
}

/* ---------------------------------------------------------------------------
** Groups
** ------------------------------------------------------------------------- */

/* The smallest diagram scale of the current pass. */
static double s_minMasstab = 1e100;

/* A group: heading (level 3, or none), explanations of the shown diagrams,
** the graphic and the tables. aGrafik are shown in addition for the graphic
** only, aTabelle join (and aOhneTabelle leave) for the tables only; the lists
** end with -2. */
static void gruppe(FILE *f, double masstab, const char *ueberschrift, double reserve, const int *aGezeigt,
                   const int *aGrafik, const int *aTabelle, const int *aOhneTabelle)
{
    alleVerbergen();
    for (const int *p = aGezeigt; *p != -2; p++) zeige(*p);
    if (ueberschrift) {
        OLI_reserveSpaceCM(f, (float)(diagrammHoehe() + reserve));
        OliUeberschrift(f, 3, "%s", ueberschrift);
    }
    erlaeuterungen(f);
    OliLinePos(f, 0.3);
    if (OLI.diagramme) {
        for (const int *p = aGrafik; p && *p != -2; p++) zeige(*p);
        _InterfaceErddruckOliDiagramm(f, masstab);
        double m = Erdd_Oli_Diagramm_letzterMasstab();
        if (m > 0 && !(m > s_minMasstab)) s_minMasstab = m;
        for (const int *p = aGrafik; p && *p != -2; p++) verberge(*p);
        for (const int *p = aGezeigt; *p != -2; p++) zeige(*p);
    }
    for (const int *p = aOhneTabelle; p && *p != -2; p++) verberge(*p);
    for (const int *p = aTabelle; p && *p != -2; p++) zeige(*p);
    _InterfaceErddruckOliTabelle(f, 14.0);
    alleVerbergen();
}

/* A list of slots that exist, ending with -2. */
struct SLOTS {
    int a[16];
    int n;
};

static void dazu(SLOTS *s, int id)
{
    if (id >= 0 && s->n < 15) s->a[s->n++] = id;
    s->a[s->n] = -2;
}

static SLOTS leer(void)
{
    SLOTS s;
    s.n = 0;
    s.a[0] = -2;
    return s;
}

/* The water group after a soil group: W and RW explained; the graphic also
** shows the redistributed diagram and, with compaction, the resultant; the
** tables are those of W and RW. */
static void wasserGruppe(FILE *f, double masstab, const char *ueberschrift)
{
    SLOTS gez = leer(), graf = leer(), tab = leer(), ohne = leer();
    dazu(&gez, IEDW);
    dazu(&gez, IEDRW);
    dazu(&graf, IEDUM);
    if (IEDV >= 0) dazu(&graf, IEDR);
    dazu(&ohne, IEDUM);
    dazu(&tab, IEDR);
    gruppe(f, masstab, ueberschrift, 3.0, gez.a, graf.a, tab.a, ohne.a);
}

double _OliErgebnisBodeneigenlast(FILE *f, double masstab)
{
    s_minMasstab = 1e100;
    OliUeberschrift(f, 2, "Aus Bodeneigenlast");
    int bWasser = IEDW >= 0;

    if (istErhoeht()) {
        SLOTS g = leer();
        dazu(&g, IEDG1);
        dazu(&g, IEDC);
        dazu(&g, IEDG1C);
        gruppe(f, masstab, "Aktiver Erddruck", 2.0, g.a, NULL, NULL, NULL);
        g = leer();
        dazu(&g, IEDG0);
        gruppe(f, masstab, "Ruhedruck", 2.0, g.a, NULL, NULL, NULL);

        g = leer();
        dazu(&g, IEDG1F);
        dazu(&g, IEDG0F);
        dazu(&g, IEDG);
        const char *zUe = "Erh" CP850_oe "hter aktiver Erddruck";
        if (IEDUM >= 0) {
            zUe = "Erh" CP850_oe "hter aktiver Erddruck und Umlagerung";
            dazu(&g, IEDUM);
        } else if (IEDV >= 0) {
            zUe = "Erh" CP850_oe "hter aktiver Erddruck und Verdichtung";
            dazu(&g, IEDV);
            dazu(&g, IEDR);
        }
        gruppe(f, masstab, zUe, 3.0, g.a, NULL, NULL, NULL);
        if (bWasser) wasserGruppe(f, masstab, "Erh" CP850_oe "hter aktiver Erddruck und Wasserdruck");
        return s_minMasstab;
    }

    /* Plain active pressure, pressure at rest, passive pressure. An active
    ** share of 0 is computed as pressure at rest and shown as such. */
    int bRuhe = P.art == VARO_ART_RUHE || (P.art == VARO_ART_AKTIV && IEDG0 >= 0);
    const char *zArt = P.art == VARO_ART_RUHE ? "Ruhedruck" : "Erdruck";
    SLOTS g = leer();
    if (bRuhe) {
        dazu(&g, IEDG0);
    } else {
        dazu(&g, IEDG1);
        dazu(&g, IEDC);
        dazu(&g, IEDG1C);
    }
    const char *zSuffix = "";
    if (IEDV >= 0) {
        zSuffix = " mit Verdichtung";
        dazu(&g, IEDV);
        dazu(&g, IEDR);
    } else if (IEDUM >= 0) {
        zSuffix = " mit Umlagerung";
        dazu(&g, IEDUM);
    }
    if (IEDV < 0 && IEDUM < 0) {
        if (bWasser) {
            dazu(&g, IEDW);
            dazu(&g, IEDRW);
        }
        gruppe(f, masstab, NULL, 0.0, g.a, NULL, NULL, NULL);
        return s_minMasstab;
    }
    if (!bWasser) {
        gruppe(f, masstab, NULL, 0.0, g.a, NULL, NULL, NULL);
        return s_minMasstab;
    }
    char zUe[120];
    snprintf(zUe, sizeof zUe, "%s%s", zArt, zSuffix);
    gruppe(f, masstab, zUe, 3.0, g.a, NULL, NULL, NULL);
    snprintf(zUe, sizeof zUe, "%s%s und Wasserdruck", zArt, zSuffix);
    wasserGruppe(f, masstab, zUe);
    return s_minMasstab;
}

/* ---------------------------------------------------------------------------
** Loads and combinations
** ------------------------------------------------------------------------- */

static void trennzeile(void)
{
    if (NRES > 0) RES_TRENNZEILE[NRES - 1] = 1;
}

/* One diagram alone: graphic and tables. */
static void einzeln(FILE *f, double masstab, int id, double breite)
{
    alleVerbergen();
    zeige(id);
    if (OLI.diagramme) _InterfaceErddruckOliDiagramm(f, masstab);
    _InterfaceErddruckOliTabelle(f, breite);
    alleVerbergen();
}

/* 1 when the diagram of slot i has no segment on the side in use: its load
** reaches no part of the wall. */
static int ohneWirkung(int i)
{
    ERDDR_DIAGRAMM *d = slot(i);
    return d && anzahl(d) == 0;
}

void _OliErgebnisLasten(FILE *f, double masstab)
{
    if (L.anzLastbild <= 0 || IEDLB0 < 0) return;
    OLI_reserveSpaceCM(f, (float)(diagrammHoehe() + 1));
    OliUeberschrift(f, 2, "Aus " CP850_ae "u" CP850_sz "eren Lasten");
    trennzeile();
    alleVerbergen();
    for (int i = 0; i < L.anzLastbild; i++)
        if (!ohneWirkung(IEDLB0 + i)) zeige(IEDLB0 + i);
    erlaeuterungen(f);
    alleVerbergen();
    for (int i = 0; i < L.anzLastbild; i++) {
        OliLinePos(f, 0.5);
        if (ohneWirkung(IEDLB0 + i)) {
            /* Named, so that a load the combinations list is not lost
            ** without a word. */
            char zName[VARO_KURZBEZ_LEN];
            _LastKurzname(&L, i, zName, sizeof zName);
            OliLineReserve(f, 2);
            OliTxtZeile(f, MK "b%s: %.99s", zName, L.lastbild[i].name);
            OliTxtZeile(f, "Last ohne Wirkung auf die Wand");
            continue;
        }
        einzeln(f, masstab, IEDLB0 + i, 12.0);
    }
}

void _OliErgebnisKombinationen(FILE *f, double masstab)
{
    if (L.anzLk <= 0 || IEDLK0 < 0) return;
    OLI_reserveSpaceCM(f, (float)(diagrammHoehe() + 1));
    OliUeberschrift(f, 2, "Infolge Lastkombinationen");
    trennzeile();
    for (int k = 0; k < L.anzLk; k++) einzeln(f, masstab, IEDLK0 + k, 12.0);
}

/* ---------------------------------------------------------------------------
** Summary
** ------------------------------------------------------------------------- */

void _OliZusammenfassung(FILE *f)
{
    OliUeberschrift(f, 1, "Zusammenfassung");
    OliSetLinkenRand(f, 0.0);
    OliLinePos(f, 0.5);

    int nBreite = 45;
    for (int i = 0; i < NRES; i++) {
        int w = StringLaengeNetto(RES_BEZ[i]) + 1;
        if (w > nBreite) nBreite = w;
    }
    OLITABSPALTE *sp = NULL;
    InitAllocOLITABSPALTE(5, &sp);
    int c = 0;
    snprintf(sp[c].header, sizeof sp[c].header, "Erddruckart");
    snprintf(sp[c].typ, sizeof sp[c].typ, "TXT");
    sp[c].breite = nBreite;
    sp[c].nk = VARO_RES_BEZ_LEN;
    sp[c].data = RES_BEZ;
    sp[c++].stride = VARO_RES_BEZ_LEN;

    /* With a wall width the engine integrates over it: the forces are kN,
    ** as in the ordinate tables, not kN per metre. */
    const char *zKraft = (!SYS.proMeter && roundXY(SYS.breite, 3) > 0) ? "kN" : "kN/m";
    struct {
        int an;
        const char *header;
        const char *einheit;
        int breite;
        const double *werte;
    } aSp[4] = {
        {1, "E" MK "\\h" MK "r", zKraft, 8, RES_EH},
        {!OLI.ohneVertikal, "E" MK "\\v" MK "r", zKraft, 8, RES_EV},
        {!OLI.ohneResultierende, "E", zKraft, 8, RES_ERES},
        {1, "z" MK "\\E" MK "r", "m", 7, RES_ZH},
    };
    int bGruppe = 0;
    for (int k = 0; k < 4; k++) {
        if (!aSp[k].an) continue;
        OLITABSPALTE *s = &sp[c++];
        snprintf(s->header, sizeof s->header, "%s", aSp[k].header);
        snprintf(s->typ, sizeof s->typ, "%s", aSp[k].einheit);
        s->breite = aSp[k].breite;
        s->nk = 2;
        s->data = aSp[k].werte;
        s->stride = sizeof(double);
        if (k < 3) {
            snprintf(s->gruppe, sizeof s->gruppe, "%s", bGruppe ? "=" : "Erddruckkraft");
            bGruppe = 1;
        }
    }

    OLITABELLEX_PARAM par;
    InitAlloc_OLITABELLEX_PARAM(&par, NRES);
    par.linien = RES_TRENNZEILE;
    OliTabelleX(f, NRES, c, sp, &par);
    Destroy_OLITABELLEX_PARAM(&par);
    FREEN_(&sp);
    OliLinePos(f, 1.0);
}
