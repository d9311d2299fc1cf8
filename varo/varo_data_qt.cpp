/* varo_data_qt.cpp -- the widget side of the data binding: every input
** widget and table row of the main window into VRD and back.
**
** Load images and combinations are identified by the running row id of
** their table row (lastfall, nr); a combination's switches and factors
** follow its load images by (typ, lastfall) when the rows are read back.
*/
#include "varo_data.h"
#include "iqstring.h"
#include "iqtabelle.h"
#include "iqtablast.h"
#include "mainwindow.h"
#include "runden.h"
#include "varo_daten.h"
#include "varo_ui_global.h"
#include "varogrundeinstellungaktiv.h"
#include "varogrundeinstellungpassiv.h"
#include "zamalloc.h"

#include <QSignalBlocker>
#include <QStandardItem>
#include <cmath>
#include <cstdlib>
#include <cstring>

/* ==================== Internals ==================== */

/* Texts of the introduction and distribution cells. */
#define TXT_OBERFLAECHE QStringLiteral("Oberfl\u00E4che")
#define TXT_FREI QStringLiteral("Frei")

/* Table of a load-image type: area, strip, block, any other line. */
static int tabellenTyp(int typ)
{
    return typ >= VARO_LASTTYP_FLAECHE && typ <= VARO_LASTTYP_BLOCK ? typ : VARO_LASTTYP_LINIE;
}

static IQTabelle *lastTabelle(MainWindow *w, int typ)
{
    switch (tabellenTyp(typ)) {
    case VARO_LASTTYP_FLAECHE:
        return w->tabFlaechenlast;
    case VARO_LASTTYP_STREIFEN:
        return w->tabStreifenlast;
    case VARO_LASTTYP_BLOCK:
        return w->tabBlocklast;
    default:
        return w->tabLinienlast;
    }
}

static double zelleZahl(const IQTabelle *t, int row, int col)
{
    const QStandardItem *p = t->model->item(row, t->indexSpalte0() + col);
    return p ? p->data(Qt::EditRole).toDouble() : 0.0;
}

static QString zelleText(const IQTabelle *t, int row, int col)
{
    const QStandardItem *p = t->model->item(row, t->indexSpalte0() + col);
    return p ? p->data(Qt::DisplayRole).toString() : QString();
}

/* The running id of a row, carried by each of its cells. */
static int zeilenNr(const IQTabelle *t, int row)
{
    const QStandardItem *p = t->model->item(row, 0);
    return p ? p->data(Qt::UserRole).toInt() : -1;
}

/* Copies at most nMax characters of the text in the host character set into
** the field, which holds nMax + 1 bytes. */
static void nameKopieren(char *zZiel, const QString &text, int nMax)
{
    char *z = convert_QString_2_char(text);
    int i = 0;
    while (z && i < nMax && z[i] != '\0') {
        zZiel[i] = z[i];
        i++;
    }
    zZiel[i] = '\0';
    free(z);
}

static int gerundet(double v)
{
    return (int)(v < 0.0 ? v - 0.5 : v + 0.5);
}

static int an(const QAbstractButton *b)
{
    return b->isChecked() ? 1 : 0;
}

static int an(const QGroupBox *g)
{
    return g->isChecked() ? 1 : 0;
}

/* An index of the choice when it is one of the codes from..to, else deflt. */
static int code(const QComboBox *cb, int von, int bis, int deflt)
{
    const int i = cb->currentIndex();
    return i >= von && i <= bis ? i : deflt;
}

static QString zahlText(double v)
{
    return QString::number(v, 'f', 2);
}

/* A load image is kept when it loads the wall at all: a vertical or a
** horizontal ordinate that does not round to 0.00. */
static bool lastbildZaehlt(const VARO_LASTBILD *b)
{
    return roundXY(std::fabs(b->p), 2) != 0.0 || roundXY(std::fabs(b->h), 2) != 0.0;
}

static int verteilungCode(const QString &text)
{
    if (text == QLatin1String("DIN 4085"))
        return 0;
    if (text == QLatin1String("Trapez"))
        return 1;
    if (text == QLatin1String("Rechteck"))
        return 2;
    if (text == QLatin1String("Ril 836"))
        return 4;
    return 3;
}

static QString verteilungText(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Trapez");
    case 2:
        return QStringLiteral("Rechteck");
    case 4:
        return QStringLiteral("Ril 836");
    default:
        return QStringLiteral("DIN 4085");
    }
}

/* ==================== Widgets to record ==================== */

/* A spin box shows a fixed number of decimals, but the record may hold more
** (2/3 as the double nearest to two thirds). A field the user has not
** touched gives the record's value back, so that opening a position changes
** nothing and 2/3 stays 2/3. */
static double feldWert(const QDoubleSpinBox *sb, double alt)
{
    const double halbeStelle = 0.5 * std::pow(10.0, -sb->decimals());
    return std::fabs(sb->value() - alt) < halbeStelle ? alt : sb->value();
}


static void scalareLesen(MainWindow *w)
{
    const VaroGrundeinstellungAktiv *a = w->grundAktiv;
    const VaroGrundeinstellungPassiv *p = w->grundPassiv;
    VARO_PARAM *par = &VRD.param;
    VARO_SYSTEM *sys = &VRD.system;

    TEST_VGL_ZUMPO = an(w->cb_vglzumpo);
    TEST_ZWANGSGLEITFLAECHE = an(w->cb_zwangsgleitflaeche);
    TEST_THETAZWANG = w->dsb_thetaz->value();
    TEST_TAMSEL_WIRKA = an(w->cb_tamsel_wirka);

    par->art = w->rb_modus_aktiv->isChecked()  ? VARO_ART_AKTIV
               : w->rb_modus_ruhe->isChecked() ? VARO_ART_RUHE
                                               : VARO_ART_PASSIV;
    par->raeumlich = an(w->cb_raeumlich);

    par->deltaPhiAktiv = feldWert(a->dsb_fak_phi, par->deltaPhiAktiv);
    par->deltaPhiRuhe = feldWert(a->dsb_fak_phi_ruhe, par->deltaPhiRuhe);
    {
        const int i = a->cb_wandbeschaffenheit->currentIndex();
        par->wandreibungAktiv = (i == 0 || i == 2 || i == 3 || i == 4) ? i : 1;
    }
    par->erhoehterErddruck = an(a->gb_erhoehter_erddruck);
    par->nachgiebigkeit = code(a->cb_nachgiebigbekeit, 1, 4, 0);
    /* The yielding classes 0 to 3 fix the shares, and the calculation takes
    ** them from the class: their boxes show the class's shares and leave
    ** the record's as they are. Only free input ("freie Vorgabe") is taken. */
    if (a->cb_nachgiebigbekeit->currentIndex() == 4) {
        par->anteilAktiv = feldWert(a->dsb_fak_eah, par->anteilAktiv);
        par->anteilRuhe = feldWert(a->dsb_fak_e0h, par->anteilRuhe);
    }
    par->kohaesion = an(a->gb_kohaesion);
    par->kohaesionProzent = gerundet(a->dsb_fak_kohaesion->value());
    par->zugspannungen = an(a->cb_zug_aus_kohaesion);
    par->mindesterddruck = an(a->cb_mindesterddruck);
    par->mindesterddruckSchichtweise = a->cbb_mindesterddruck_mode->currentIndex();
    par->verdichtung = an(a->gb_verdichtung);
    par->verdichtungArt = code(a->cb_verdichtung_intensitaet, 1, 2, 0);
    par->evhNachgiebig = feldWert(a->dsb_verdichtung_evh_nachgiebig, par->evhNachgiebig);
    par->einflusstiefe = feldWert(a->dsb_verdichtung_za_nachgiebig, par->einflusstiefe);
    par->evhUnnachgiebig = feldWert(a->dsb_verdichtung_evh_unnachgiebig, par->evhUnnachgiebig);
    par->verfuellbreite = a->dsb_verdichtung_breite->value();
    par->verdichtungSchalter = an(a->cb_verdichtung_gekruemmt);
    par->umlagerung = an(a->gb_umlagerung);
    par->wandbewegung = code(a->cb_umlagerung_wandbewegung, 1, 3, 0);

    par->deltaPhiPassiv = feldWert(p->dsb_fak_phi, par->deltaPhiPassiv);
    {
        const int i = p->cb_wandbeschaffenheit->currentIndex();
        par->wandreibungPassiv = (i == 0 || i == 2 || i == 3 || i == 4) ? i : 1;
    }
    par->gekruemmt = an(p->gb_gekruemmt);
    par->kohaesionPassiv = an(p->gb_kohaesion);
    par->kohaesionProzentPassiv = gerundet(p->dsb_fak_kohaesion->value());
    par->umlagerungPassiv = an(p->gb_umlagerung);
    par->wandbewegungPassiv = code(p->cb_umlagerung_wandbewegung, 1, 3, 0);
    par->faktorEpgh = p->dsb_fak_epgh->value();

    sys->hoehe = w->dsb_hoehe->value();
    sys->wandneigung = w->dsb_neigung->value();
    sys->zWandkopf = w->dsb_z_wandkopf->value();
    sys->zSchicht = sys->zWandkopf;
    sys->proMeter = an(w->rb_wand_lfdm);
    sys->breite = w->dsb_wand_breite->value();
    sys->grundwasser = an(w->gb_gw);
    sys->zWasserVorn = w->dsb_zwl->value();
    sys->zWasserHinten = w->dsb_zwr->value();
    sys->oberflaeche = w->rb_gelaende_horizontal->isChecked() ? 0 : w->rb_gelaende_konstant->isChecked() ? 1 : 2;
    sys->beta = w->dsb_beta->value();
}

static void systemTabellenLesen(MainWindow *w)
{
    VARO_SYSTEM *sys = &VRD.system;

    const int nBoeschung = w->tabBoeschung->anzahlZeilen();
    FREEN_(&sys->boeschung);
    sys->anzBoeschung = nBoeschung;
    if (nBoeschung > 0)
        sys->boeschung = (VRAO_BOESCHUNG *)ReallocCheck_(nullptr, (size_t)nBoeschung * sizeof(VRAO_BOESCHUNG));
    for (int r = 0; r < nBoeschung; r++) {
        VRAO_BOESCHUNG *b = &sys->boeschung[r];
        Init_VRAO_BOESCHUNG(b);
        b->abstand = zelleZahl(w->tabBoeschung, r, 0);
        b->laenge = zelleZahl(w->tabBoeschung, r, 1);
        b->hoehe = zelleZahl(w->tabBoeschung, r, 2);
        b->wichte = zelleZahl(w->tabBoeschung, r, 3);
    }

    const int nSchicht = w->tabSchichten->anzahlZeilen();
    FREEN_(&sys->schicht);
    sys->anzSchicht = nSchicht;
    if (nSchicht > 0)
        sys->schicht = (VARO_SCHICHT *)ReallocCheck_(nullptr, (size_t)nSchicht * sizeof(VARO_SCHICHT));
    for (int r = 0; r < nSchicht; r++) {
        VARO_SCHICHT *s = &sys->schicht[r];
        Init_VARO_SCHICHT(s);
        nameKopieren(s->name, zelleText(w->tabSchichten, r, 0), VARO_SCHICHT_NAME_MAX);
        s->dicke = zelleZahl(w->tabSchichten, r, 1);
        s->wichte = zelleZahl(w->tabSchichten, r, 2);
        s->wichteAuftrieb = zelleZahl(w->tabSchichten, r, 3);
        s->phi = zelleZahl(w->tabSchichten, r, 4);
        s->kohaesion = zelleZahl(w->tabSchichten, r, 5);
    }
}

/* Rebuilds the load images of VRD from the four load tables; rows that load
** nothing are left out. */
static void _getQTLastbilder(MainWindow *w)
{
    VARO_LAST *l = &VRD.last;
    IQTabelle *const TABELLEN[4] = {w->tabFlaechenlast, w->tabStreifenlast, w->tabBlocklast, w->tabLinienlast};
    int nZeilen = 0;
    for (IQTabelle *t : TABELLEN)
        nZeilen += t->anzahlZeilen();

    FREEN_(&l->lastbild);
    l->anzLastbild = 0;
    if (nZeilen == 0)
        return;
    l->lastbild = (VARO_LASTBILD *)ReallocCheck_(nullptr, (size_t)nZeilen * sizeof(VARO_LASTBILD));
    for (int k = 0; k < nZeilen; k++)
        Init_VARO_LASTBILD(&l->lastbild[k]);

    int k = 0;
    for (int typ = VARO_LASTTYP_FLAECHE; typ <= VARO_LASTTYP_LINIE; typ++) {
        const IQTabelle *t = TABELLEN[typ];
        for (int r = 0; r < t->anzahlZeilen(); r++) {
            VARO_LASTBILD *b = Init_VARO_LASTBILD(&l->lastbild[k]);
            b->typ = typ;
            b->lastfall = zeilenNr(t, r);
            nameKopieren(b->name, zelleText(t, r, 0), VARO_LASTBILD_NAME_MAX);
            b->p = zelleZahl(t, r, 1);
            int iEinleitung = -1, iVerteilung = -1, iZ = -1;
            if (typ == VARO_LASTTYP_STREIFEN) {
                b->h = zelleZahl(t, r, 2);
                b->a = zelleZahl(t, r, 3);
                b->laenge = zelleZahl(t, r, 4);
                iEinleitung = 5;
                iZ = 6;
                iVerteilung = 7;
            } else if (typ == VARO_LASTTYP_BLOCK) {
                b->a = zelleZahl(t, r, 2);
                b->laenge = zelleZahl(t, r, 3);
                b->breite = zelleZahl(t, r, 4);
                iEinleitung = 5;
                iZ = 6;
                iVerteilung = 7;
            } else if (typ == VARO_LASTTYP_LINIE) {
                b->h = zelleZahl(t, r, 2);
                b->a = zelleZahl(t, r, 3);
                iEinleitung = 4;
                iZ = 5;
            }
            if (iEinleitung >= 0) {
                b->aufOberflaeche = zelleText(t, r, iEinleitung) == TXT_OBERFLAECHE ? 1 : 0;
                b->z = zelleZahl(t, r, iZ);
            }
            if (iVerteilung >= 0)
                b->verteilung = verteilungCode(zelleText(t, r, iVerteilung));
            if (lastbildZaehlt(b))
                k++;
        }
    }
    l->anzLastbild = k;
}

/* Gives every combination one entry per new load image: the switch and
** factor of the old image of the same type and number, or off and 1.0. */
static void kombinationenAnpassen(const VARO_LASTBILD *pAlt, int nAlt)
{
    VARO_LAST *l = &VRD.last;
    const int m = l->anzLastbild;
    int *aAltIndex = m > 0 ? (int *)ReallocCheck_(nullptr, (size_t)m * sizeof(int)) : nullptr;
    for (int j = 0; j < m; j++) {
        aAltIndex[j] = -1;
        for (int i = 0; i < nAlt; i++) {
            if (pAlt[i].typ == l->lastbild[j].typ && pAlt[i].lastfall == l->lastbild[j].lastfall) {
                aAltIndex[j] = i;
                break;
            }
        }
    }
    for (int k = 0; k < l->anzLk; k++) {
        VARO_LK *pLk = &l->lk[k];
        VARO_LK neu;
        InitAlloc_VARO_LK(&neu, m);
        neu.nr = pLk->nr;
        std::memcpy(neu.name, pLk->name, sizeof neu.name);
        neu.g = pLk->g;
        neu.w = pLk->w;
        neu.fg = pLk->fg;
        neu.fw = pLk->fw;
        for (int j = 0; j < m; j++) {
            const int i = aAltIndex[j];
            if (i >= 0 && pLk->ein && pLk->faktor) {
                neu.ein[j] = pLk->ein[i];
                neu.faktor[j] = pLk->faktor[i];
            } else {
                neu.ein[j] = 0;
                neu.faktor[j] = 1.0;
            }
        }
        Destroy_VARO_LK(pLk);
        *pLk = neu;
    }
    if (aAltIndex)
        FREEN_(&aAltIndex);
}

/* Switches, factors and soil and water settings of quelle onto ziel, which
** has nBilder entries. */
static void einstellungenUebernehmen(VARO_LK *ziel, const VARO_LK *quelle, int nBilder)
{
    for (int j = 0; j < nBilder; j++) {
        ziel->ein[j] = quelle->ein ? quelle->ein[j] : 0;
        ziel->faktor[j] = quelle->faktor ? quelle->faktor[j] : 1.0;
    }
    ziel->g = quelle->g;
    ziel->w = quelle->w;
    ziel->fg = quelle->fg;
    ziel->fw = quelle->fw;
}

int VARO_DATA::getQTLastkomb(int n, VARO_LK **lk, int nBilder)
{
    MainWindow *w = mainWin;
    VARO_LK *pAlt = nullptr;
    if (n > 0 && *lk) {
        pAlt = (VARO_LK *)ReallocCheck_(nullptr, (size_t)n * sizeof(VARO_LK));
        for (int i = 0; i < n; i++) {
            Init_VARO_LK(&pAlt[i]);
            Copy_VARO_LK(&pAlt[i], &(*lk)[i], nBilder);
        }
    } else {
        n = 0;
    }
    if (*lk) {
        /* The caller's count says how many elements hold blocks. */
        for (int i = 0; i < n; i++)
            Destroy_VARO_LK(&(*lk)[i]);
        FREEN_(lk);
    }

    const int nZeilen = w ? w->tabLastkombinationen->anzahlZeilen() : 0;
    VARO_LK *pNeu = nullptr;
    if (nZeilen > 0)
        pNeu = (VARO_LK *)ReallocCheck_(nullptr, (size_t)nZeilen * sizeof(VARO_LK));
    for (int r = 0; r < nZeilen; r++) {
        VARO_LK *pLk = &pNeu[r];
        InitAlloc_VARO_LK(pLk, nBilder);
        pLk->nr = zeilenNr(w->tabLastkombinationen, r);
        nameKopieren(pLk->name, zelleText(w->tabLastkombinationen, r, 0), VARO_LK_NAME_MAX);
        const VARO_LK *pGleich = nullptr;
        for (int i = 0; i < n && !pGleich; i++)
            if (pAlt[i].nr == pLk->nr)
                pGleich = &pAlt[i];
        /* A row copied in the list starts with the settings of its original,
        ** which stands right above it with the same name. */
        if (!pGleich && r > 0 && std::strcmp(pLk->name, pNeu[r - 1].name) == 0)
            pGleich = &pNeu[r - 1];
        if (pGleich)
            einstellungenUebernehmen(pLk, pGleich, nBilder);
    }

    for (int i = 0; i < n; i++)
        Destroy_VARO_LK(&pAlt[i]);
    if (pAlt)
        FREEN_(&pAlt);
    *lk = pNeu;
    return nZeilen;
}

int VARO_DATA::getQtData()
{
    MainWindow *w = mainWin;
    if (!w)
        return 0;
    scalareLesen(w);
    systemTabellenLesen(w);

    VARO_LAST *l = &VRD.last;
    const int nAlt = l->anzLastbild;
    VARO_LASTBILD *pAlt = nullptr;
    if (nAlt > 0 && l->lastbild) {
        pAlt = (VARO_LASTBILD *)ReallocCheck_(nullptr, (size_t)nAlt * sizeof(VARO_LASTBILD));
        for (int i = 0; i < nAlt; i++)
            Copy_VARO_LASTBILD(&pAlt[i], &l->lastbild[i]);
    }
    _getQTLastbilder(w);
    if (l->anzLk > 0)
        kombinationenAnpassen(pAlt, pAlt ? nAlt : 0);
    l->anzLk = getQTLastkomb(l->anzLk, &l->lk, l->anzLastbild);
    if (pAlt)
        FREEN_(&pAlt);
    return 0;
}

/* ==================== Record to widgets ==================== */

static void setzeWert(QDoubleSpinBox *sb, double v)
{
    const QSignalBlocker sperre(sb);
    sb->setValue(v);
}

static void setzeAn(QAbstractButton *b, int v)
{
    const QSignalBlocker sperre(b);
    b->setChecked(v != 0);
}

static void setzeAn(QGroupBox *g, int v)
{
    const QSignalBlocker sperre(g);
    g->setChecked(v != 0);
}

static void setzeIndex(QComboBox *cb, int i)
{
    const QSignalBlocker sperre(cb);
    cb->setCurrentIndex(i);
}

static void scalareSetzen(MainWindow *w)
{
    VaroGrundeinstellungAktiv *a = w->grundAktiv;
    VaroGrundeinstellungPassiv *p = w->grundPassiv;
    const VARO_PARAM *par = &VRD.param;
    const VARO_SYSTEM *sys = &VRD.system;

    setzeAn(w->cb_vglzumpo, TEST_VGL_ZUMPO);
    setzeAn(w->cb_zwangsgleitflaeche, TEST_ZWANGSGLEITFLAECHE);
    setzeWert(w->dsb_thetaz, TEST_THETAZWANG);
    setzeAn(w->cb_tamsel_wirka, TEST_TAMSEL_WIRKA);

    setzeAn(par->art == VARO_ART_RUHE     ? w->rb_modus_ruhe
            : par->art == VARO_ART_PASSIV ? w->rb_modus_passiv
                                          : w->rb_modus_aktiv,
            1);
    setzeAn(w->cb_raeumlich, par->raeumlich);

    setzeWert(a->dsb_fak_phi, par->deltaPhiAktiv);
    setzeWert(a->dsb_fak_phi_ruhe, par->deltaPhiRuhe);
    setzeIndex(a->cb_wandbeschaffenheit, par->wandreibungAktiv);
    setzeAn(a->gb_erhoehter_erddruck, par->erhoehterErddruck);
    setzeIndex(a->cb_nachgiebigbekeit, par->nachgiebigkeit);
    /* The yielding class shows its preset shares; only class 4 shows the
    ** stored ones. */
    static const double EAH[5] = {1.0, 0.75, 0.5, 0.25, 0.0};
    static const double E0H[5] = {0.0, 0.25, 0.5, 0.75, 0.0};
    const int y = par->nachgiebigkeit;
    setzeWert(a->dsb_fak_eah, y == 4 ? par->anteilAktiv : (y >= 1 && y <= 3) ? EAH[y] : 1.0);
    setzeWert(a->dsb_fak_e0h, y == 4 ? par->anteilRuhe : (y >= 1 && y <= 3) ? E0H[y] : 0.0);
    setzeAn(a->gb_kohaesion, par->kohaesion);
    setzeWert(a->dsb_fak_kohaesion, par->kohaesionProzent);
    setzeAn(a->cb_zug_aus_kohaesion, par->zugspannungen);
    setzeAn(a->cb_mindesterddruck, par->mindesterddruck);
    setzeIndex(a->cbb_mindesterddruck_mode, par->mindesterddruckSchichtweise);
    setzeAn(a->gb_verdichtung, par->verdichtung);
    setzeIndex(a->cb_verdichtung_intensitaet, par->verdichtungArt);
    /* The calculation takes the stored compaction values whatever the
    ** intensity, so they are shown as stored; the presets of an intensity
    ** apply only when the user changes the intensity or the fill width. */
    setzeWert(a->dsb_verdichtung_evh_nachgiebig, par->evhNachgiebig);
    setzeWert(a->dsb_verdichtung_za_nachgiebig, par->einflusstiefe);
    setzeWert(a->dsb_verdichtung_evh_unnachgiebig, par->evhUnnachgiebig);
    setzeWert(a->dsb_verdichtung_breite, par->verfuellbreite);
    setzeAn(a->cb_verdichtung_gekruemmt, par->verdichtungSchalter);
    setzeAn(a->gb_umlagerung, par->umlagerung);
    setzeIndex(a->cb_umlagerung_wandbewegung, par->wandbewegung);

    setzeWert(p->dsb_fak_phi, par->deltaPhiPassiv);
    setzeIndex(p->cb_wandbeschaffenheit, par->wandreibungPassiv);
    setzeAn(p->gb_gekruemmt, par->gekruemmt);
    setzeAn(p->gb_kohaesion, par->kohaesionPassiv);
    setzeWert(p->dsb_fak_kohaesion, par->kohaesionProzentPassiv);
    setzeAn(p->gb_umlagerung, par->umlagerungPassiv);
    setzeIndex(p->cb_umlagerung_wandbewegung, par->wandbewegungPassiv);
    setzeWert(p->dsb_fak_epgh, par->faktorEpgh);

    setzeWert(w->dsb_hoehe, sys->hoehe);
    setzeWert(w->dsb_neigung, sys->wandneigung);
    setzeWert(w->dsb_z_wandkopf, sys->zWandkopf);
    setzeAn(sys->proMeter ? w->rb_wand_lfdm : w->rb_wand_breite, 1);
    setzeWert(w->dsb_wand_breite, sys->breite);
    setzeAn(w->gb_gw, sys->grundwasser);
    setzeWert(w->dsb_zwl, sys->zWasserVorn);
    setzeWert(w->dsb_zwr, sys->zWasserHinten);
    setzeAn(sys->oberflaeche == 1   ? w->rb_gelaende_konstant
            : sys->oberflaeche == 2 ? w->rb_gelaende_gebrochen
                                    : w->rb_gelaende_horizontal,
            1);
    setzeWert(w->dsb_beta, sys->beta);
}

static QList<QStandardItem *> zeile(const QStringList &texte)
{
    QList<QStandardItem *> z;
    for (const QString &t : texte)
        z.append(new QStandardItem(t));
    return z;
}

/* Appends one row per load image to the table of its type. */
static void _setQTLastbilder(MainWindow *w, int n, const VARO_LASTBILD *images)
{
    for (int i = 0; i < n; i++) {
        const VARO_LASTBILD *b = &images[i];
        /* A copy: the conversion takes a writable text. */
        char zName[VARO_LASTBILD_NAME_LEN];
        std::memcpy(zName, b->name, sizeof zName);
        zName[VARO_LASTBILD_NAME_MAX] = '\0';
        const QString name = convert_char_2_QString(zName);
        const QString einleitung = convertQString(b->aufOberflaeche ? TXT_OBERFLAECHE : TXT_FREI);
        const QString verteilung = convertQString(verteilungText(b->verteilung));
        QStringList texte;
        switch (tabellenTyp(b->typ)) {
        case VARO_LASTTYP_FLAECHE:
            texte << name << zahlText(b->p);
            break;
        case VARO_LASTTYP_STREIFEN:
            texte << name << zahlText(b->p) << zahlText(b->h) << zahlText(b->a) << zahlText(b->laenge) << einleitung
                  << zahlText(b->z) << verteilung;
            break;
        case VARO_LASTTYP_BLOCK:
            texte << name << zahlText(b->p) << zahlText(b->a) << zahlText(b->laenge) << zahlText(b->breite)
                  << einleitung << zahlText(b->z) << verteilung;
            break;
        default:
            texte << name << zahlText(b->p) << zahlText(b->h) << zahlText(b->a) << einleitung << zahlText(b->z);
            break;
        }
        lastTabelle(w, b->typ)->neueZeile(zeile(texte), -1);
    }
}

/* Numbers the load images per table and the combinations in file order,
** as the tables number the rows filled from them: a file whose stored
** numbers run differently (rows deleted or moved before it was written, or
** an old file) keeps every switch and factor with its row. */
static void nummerieren(VARO_LAST *l)
{
    int aNaechste[4] = {0, 0, 0, 0};
    for (int i = 0; i < l->anzLastbild; i++)
        l->lastbild[i].lastfall = aNaechste[tabellenTyp(l->lastbild[i].typ)]++;
    for (int k = 0; k < l->anzLk; k++)
        l->lk[k].nr = k;
}

int VARO_DATA::setQtData()
{
    MainWindow *w = mainWin;
    if (!w)
        return 0;
    scalareSetzen(w);

    const VARO_SYSTEM *sys = &VRD.system;
    for (int i = 0; i < sys->anzBoeschung; i++) {
        const VRAO_BOESCHUNG *b = &sys->boeschung[i];
        w->tabBoeschung->neueZeile(
            zeile({zahlText(b->abstand), zahlText(b->laenge), zahlText(b->hoehe), zahlText(b->wichte)}), -1);
    }
    for (int i = 0; i < sys->anzSchicht; i++) {
        const VARO_SCHICHT *s = &sys->schicht[i];
        char zName[VARO_SCHICHT_NAME_LEN];
        std::memcpy(zName, s->name, sizeof zName);
        zName[VARO_SCHICHT_NAME_MAX] = '\0';
        w->tabSchichten->neueZeile(zeile({convert_char_2_QString(zName), zahlText(s->dicke), zahlText(s->wichte),
                                          zahlText(s->wichteAuftrieb), zahlText(s->phi), zahlText(s->kohaesion)}),
                                   -1);
    }

    nummerieren(&VRD.last);
    _setQTLastbilder(w, VRD.last.anzLastbild, VRD.last.lastbild);
    for (int k = 0; k < VRD.last.anzLk; k++) {
        IQTabelle *t = w->tabLastkombinationen;
        t->neueZeile(t->defaultZeile(), -1);
        char zName[VARO_LK_NAME_LEN];
        std::memcpy(zName, VRD.last.lk[k].name, sizeof zName);
        zName[VARO_LK_NAME_MAX] = '\0';
        if (QStandardItem *p = t->model->item(k, t->indexSpalte0()))
            p->setData(convert_char_2_QString(zName), Qt::EditRole);
        w->refreshLkFaktoren(k);
    }

    w->actionDaten_sichern->setEnabled(false);
    return 0;
}
