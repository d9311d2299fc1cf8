/* varo_data_qt.cpp -- the widget side of the data binding: every input
** widget and table row of the main window into VRD and back.
**
** Load images and combinations are identified by the running row id of
** their table row (lastfall, nr); a combination's switches and factors
** follow its load images by (typ, lastfall) when the rows are read back.
**
** A field shows a value rounded to its decimals and within its limits, and
** a name through the host character table, which cannot give every byte
** back. So that opening and saving changes nothing the user did not touch,
** every value taken back from a field is the value read from the file as
** long as the field still shows what it showed for it.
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

/* Role of a cell filled from the record: the value as read (a double, the
** code of a choice as an int, or the name's bytes). */
static const int ROLLE_GELESEN = Qt::UserRole + 1;

/* What a table cell shows for a number: two decimals. */
static double gezeigteZahl(double v)
{
    return QString::number(v, 'f', 2).toDouble();
}

static double zelleZahl(const IQTabelle *t, int row, int col)
{
    const QStandardItem *p = t->model->item(row, t->indexSpalte0() + col);
    if (!p)
        return 0.0;
    const double v = p->data(Qt::EditRole).toDouble();
    const QVariant gelesen = p->data(ROLLE_GELESEN);
    if (gelesen.isValid() && gelesen.type() == QVariant::Double && gezeigteZahl(gelesen.toDouble()) == v)
        return gelesen.toDouble();
    return v;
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

/* The host text of a name as the window shows it. */
static QString nameText(const char *zName, int nMax)
{
    QByteArray kopie(zName, (int)qstrnlen(zName, (uint)nMax));
    return convert_char_2_QString(kopie.data());
}

/* A name cell into the field: the bytes read from the file while the cell
** still shows them, else the text the user typed. */
static void zelleName(char *zZiel, const IQTabelle *t, int row, int col, int nMax)
{
    const QStandardItem *p = t->model->item(row, t->indexSpalte0() + col);
    const QString text = p ? p->data(Qt::DisplayRole).toString() : QString();
    const QVariant gelesen = p ? p->data(ROLLE_GELESEN) : QVariant();
    if (gelesen.isValid() && gelesen.type() == QVariant::ByteArray) {
        const QByteArray bytes = gelesen.toByteArray();
        if (nameText(bytes.constData(), nMax) == text) {
            const int n = qMin(bytes.size(), nMax);
            std::memcpy(zZiel, bytes.constData(), (size_t)n);
            zZiel[n] = '\0';
            return;
        }
    }
    nameKopieren(zZiel, text, nMax);
}

/* A name cell that keeps the bytes it was filled from. */
static QStandardItem *nameZelle(const char *zName, int nMax)
{
    const QByteArray bytes(zName, (int)qstrnlen(zName, (uint)nMax));
    QStandardItem *p = new QStandardItem(nameText(zName, nMax));
    p->setData(bytes, ROLLE_GELESEN);
    return p;
}

/* A number cell that keeps the value it was filled from. */
static QStandardItem *zahlZelle(double v)
{
    QStandardItem *p = new QStandardItem(QString::number(v, 'f', 2));
    p->setData(v, ROLLE_GELESEN);
    return p;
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

/* An index of the choice when it is one of the codes from..to, else deflt;
** the code read (alt) as long as the choice shows what it showed for it. */
static int code(const QComboBox *cb, int von, int bis, int deflt, int alt)
{
    const int i = cb->currentIndex();
    if (alt >= 0 && alt < cb->count() && i == alt)
        return alt;
    /* A code the choice has no entry for (the passive movement 3) shows no
    ** entry and stays until the user picks one. */
    if (i == -1 && alt >= cb->count() && alt >= von && alt <= bis)
        return alt;
    return i >= von && i <= bis ? i : deflt;
}

/* The roughness class of a choice: 0, 2, 3 and 4 as they are, any other
** index 1. Every class the file may hold is a choice of its own. */
static int rauhigkeitCode(const QComboBox *cb)
{
    const int i = cb->currentIndex();
    return (i == 0 || i == 2 || i == 3 || i == 4) ? i : 1;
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

static int einleitungCode(const QString &text)
{
    return text == TXT_OBERFLAECHE ? 1 : 0;
}

static QString einleitungText(int code)
{
    return code ? TXT_OBERFLAECHE : TXT_FREI;
}

/* ==================== Widgets to record ==================== */

/* What a spin box shows for v: rounded to its decimals, within its limits
** (as QDoubleSpinBox::setValue makes it). */
static double gezeigt(const QDoubleSpinBox *sb, double v)
{
    const double gerundet = QString::number(v, 'f', sb->decimals()).toDouble();
    return qBound(sb->minimum(), gerundet, sb->maximum());
}

/* A spin box shows a fixed number of decimals within its limits, but the
** record may hold more (2/3 as the double nearest to two thirds) or a value
** the box cannot show (a water level below the active limit). A field that
** still shows what it showed for the record's value gives that value back,
** so that opening a position changes nothing and 2/3 stays 2/3. */
static double feldWert(const QDoubleSpinBox *sb, double alt)
{
    return sb->value() == gezeigt(sb, alt) ? alt : sb->value();
}

/* The same for a whole number shown in a spin box. */
static int feldGanzzahl(const QDoubleSpinBox *sb, int alt)
{
    return sb->value() == gezeigt(sb, alt) ? alt : gerundet(sb->value());
}

static void scalareLesen(MainWindow *w)
{
    const VaroGrundeinstellungAktiv *a = w->grundAktiv;
    const VaroGrundeinstellungPassiv *p = w->grundPassiv;
    VARO_PARAM *par = &VRD.param;
    VARO_SYSTEM *sys = &VRD.system;

    TEST_VGL_ZUMPO = an(w->cb_vglzumpo);
    TEST_ZWANGSGLEITFLAECHE = an(w->cb_zwangsgleitflaeche);
    TEST_THETAZWANG = feldWert(w->dsb_thetaz, TEST_THETAZWANG);
    TEST_TAMSEL_WIRKA = an(w->cb_tamsel_wirka);

    par->art = w->rb_modus_aktiv->isChecked()  ? VARO_ART_AKTIV
               : w->rb_modus_ruhe->isChecked() ? VARO_ART_RUHE
                                               : VARO_ART_PASSIV;
    par->raeumlich = an(w->cb_raeumlich);

    par->deltaPhiAktiv = feldWert(a->dsb_fak_phi, par->deltaPhiAktiv);
    par->deltaPhiRuhe = feldWert(a->dsb_fak_phi_ruhe, par->deltaPhiRuhe);
    par->wandreibungAktiv = rauhigkeitCode(a->cb_wandbeschaffenheit);
    par->erhoehterErddruck = an(a->gb_erhoehter_erddruck);
    par->nachgiebigkeit = code(a->cb_nachgiebigbekeit, 1, 4, 0, par->nachgiebigkeit);
    /* The yielding classes 0 to 3 fix the shares, and the calculation takes
    ** them from the class: their boxes show the class's shares and leave
    ** the record's as they are. Only free input ("freie Vorgabe") is taken. */
    if (a->cb_nachgiebigbekeit->currentIndex() == 4) {
        par->anteilAktiv = feldWert(a->dsb_fak_eah, par->anteilAktiv);
        par->anteilRuhe = feldWert(a->dsb_fak_e0h, par->anteilRuhe);
    }
    par->kohaesion = an(a->gb_kohaesion);
    par->kohaesionProzent = feldGanzzahl(a->dsb_fak_kohaesion, par->kohaesionProzent);
    par->zugspannungen = an(a->cb_zug_aus_kohaesion);
    par->mindesterddruck = an(a->cb_mindesterddruck);
    par->mindesterddruckSchichtweise =
        code(a->cbb_mindesterddruck_mode, 0, a->cbb_mindesterddruck_mode->count() - 1,
             a->cbb_mindesterddruck_mode->currentIndex(), par->mindesterddruckSchichtweise);
    par->verdichtung = an(a->gb_verdichtung);
    par->verdichtungArt = code(a->cb_verdichtung_intensitaet, 1, 2, 0, par->verdichtungArt);
    par->evhNachgiebig = feldWert(a->dsb_verdichtung_evh_nachgiebig, par->evhNachgiebig);
    par->einflusstiefe = feldWert(a->dsb_verdichtung_za_nachgiebig, par->einflusstiefe);
    par->evhUnnachgiebig = feldWert(a->dsb_verdichtung_evh_unnachgiebig, par->evhUnnachgiebig);
    par->verfuellbreite = feldWert(a->dsb_verdichtung_breite, par->verfuellbreite);
    par->verdichtungSchalter = an(a->cb_verdichtung_gekruemmt);
    par->umlagerung = an(a->gb_umlagerung);
    par->wandbewegung = code(a->cb_umlagerung_wandbewegung, 1, 3, 0, par->wandbewegung);

    par->deltaPhiPassiv = feldWert(p->dsb_fak_phi, par->deltaPhiPassiv);
    par->wandreibungPassiv = rauhigkeitCode(p->cb_wandbeschaffenheit);
    par->gekruemmt = an(p->gb_gekruemmt);
    par->kohaesionPassiv = an(p->gb_kohaesion);
    par->kohaesionProzentPassiv = feldGanzzahl(p->dsb_fak_kohaesion, par->kohaesionProzentPassiv);
    par->umlagerungPassiv = an(p->gb_umlagerung);
    par->wandbewegungPassiv = code(p->cb_umlagerung_wandbewegung, 1, 3, 0, par->wandbewegungPassiv);
    par->faktorEpgh = feldWert(p->dsb_fak_epgh, par->faktorEpgh);

    sys->hoehe = feldWert(w->dsb_hoehe, sys->hoehe);
    sys->wandneigung = feldWert(w->dsb_neigung, sys->wandneigung);
    /* The window shows no layer top of its own: it keeps its distance from
    ** the wall top, so a file whose layers begin below the wall top is
    ** computed as refresh mode computes it, and one whose layers begin at
    ** the wall top keeps them there when the wall top moves. */
    const double zWandkopf = feldWert(w->dsb_z_wandkopf, sys->zWandkopf);
    if (zWandkopf != sys->zWandkopf) {
        sys->zSchicht = zWandkopf + (sys->zSchicht - sys->zWandkopf);
        sys->zWandkopf = zWandkopf;
    }
    sys->proMeter = an(w->rb_wand_lfdm);
    sys->breite = feldWert(w->dsb_wand_breite, sys->breite);
    sys->grundwasser = an(w->gb_gw);
    sys->zWasserVorn = feldWert(w->dsb_zwl, sys->zWasserVorn);
    sys->zWasserHinten = feldWert(w->dsb_zwr, sys->zWasserHinten);
    sys->oberflaeche = w->rb_gelaende_horizontal->isChecked() ? 0 : w->rb_gelaende_konstant->isChecked() ? 1 : 2;
    sys->beta = feldWert(w->dsb_beta, sys->beta);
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
        zelleName(s->name, w->tabSchichten, r, 0, VARO_SCHICHT_NAME_MAX);
        s->dicke = zelleZahl(w->tabSchichten, r, 1);
        s->wichte = zelleZahl(w->tabSchichten, r, 2);
        s->wichteAuftrieb = zelleZahl(w->tabSchichten, r, 3);
        s->phi = zelleZahl(w->tabSchichten, r, 4);
        s->kohaesion = zelleZahl(w->tabSchichten, r, 5);
    }
}

/* A choice cell's code: the code read while the cell still shows the text
** of that code, else the code of the text. */
static int zelleCode(const IQTabelle *t, int row, int col, int (*ausText)(const QString &),
                     QString (*zuText)(int))
{
    const QStandardItem *p = t->model->item(row, t->indexSpalte0() + col);
    const QString text = p ? p->data(Qt::DisplayRole).toString() : QString();
    const QVariant gelesen = p ? p->data(ROLLE_GELESEN) : QVariant();
    if (gelesen.isValid() && gelesen.type() == QVariant::Int && text == zuText(gelesen.toInt()))
        return gelesen.toInt();
    return ausText(text);
}

/* Rebuilds the load images of VRD from the four load tables, every row in
** table order. A row whose ordinates round to 0.00 stays a load image of
** the record, so that its combinations keep its switches and factors; the
** calculation leaves it out while it loads nothing. A row filled from an
** image (same type and row id in pAlt) keeps what its table does not show,
** such as the distance of an area load. */
static void _getQTLastbilder(MainWindow *w, const VARO_LASTBILD *pAlt, int nAlt)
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
            const int nr = zeilenNr(t, r);
            for (int i = 0; i < nAlt; i++)
                if (pAlt[i].typ == typ && pAlt[i].lastfall == nr) {
                    Copy_VARO_LASTBILD(b, &pAlt[i]);
                    break;
                }
            b->typ = typ;
            b->lastfall = nr;
            zelleName(b->name, t, r, 0, VARO_LASTBILD_NAME_MAX);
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
                b->aufOberflaeche = zelleCode(t, r, iEinleitung, einleitungCode, einleitungText);
                b->z = zelleZahl(t, r, iZ);
            }
            if (iVerteilung >= 0)
                b->verteilung = zelleCode(t, r, iVerteilung, verteilungCode, verteilungText);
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
        zelleName(pLk->name, w->tabLastkombinationen, r, 0, VARO_LK_NAME_MAX);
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
    _getQTLastbilder(w, pAlt, pAlt ? nAlt : 0);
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

/* A choice cell that keeps the code it was filled from. */
static QStandardItem *codeZelle(const QString &text, int code)
{
    QStandardItem *p = new QStandardItem(convertQString(text));
    p->setData(code, ROLLE_GELESEN);
    return p;
}

/* Appends one row per load image to the table of its type. */
static void _setQTLastbilder(MainWindow *w, int n, const VARO_LASTBILD *images)
{
    for (int i = 0; i < n; i++) {
        const VARO_LASTBILD *b = &images[i];
        QList<QStandardItem *> z;
        z << nameZelle(b->name, VARO_LASTBILD_NAME_MAX) << zahlZelle(b->p);
        QStandardItem *pEinleitung = codeZelle(einleitungText(b->aufOberflaeche), b->aufOberflaeche);
        QStandardItem *pVerteilung = codeZelle(verteilungText(b->verteilung), b->verteilung);
        switch (tabellenTyp(b->typ)) {
        case VARO_LASTTYP_FLAECHE:
            delete pEinleitung;
            delete pVerteilung;
            break;
        case VARO_LASTTYP_STREIFEN:
            z << zahlZelle(b->h) << zahlZelle(b->a) << zahlZelle(b->laenge) << pEinleitung << zahlZelle(b->z)
              << pVerteilung;
            break;
        case VARO_LASTTYP_BLOCK:
            z << zahlZelle(b->a) << zahlZelle(b->laenge) << zahlZelle(b->breite) << pEinleitung << zahlZelle(b->z)
              << pVerteilung;
            break;
        default:
            z << zahlZelle(b->h) << zahlZelle(b->a) << pEinleitung << zahlZelle(b->z);
            delete pVerteilung;
            break;
        }
        lastTabelle(w, b->typ)->neueZeile(z, -1);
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
        w->tabBoeschung->neueZeile(QList<QStandardItem *>() << zahlZelle(b->abstand) << zahlZelle(b->laenge)
                                                            << zahlZelle(b->hoehe) << zahlZelle(b->wichte),
                                   -1);
    }
    for (int i = 0; i < sys->anzSchicht; i++) {
        const VARO_SCHICHT *s = &sys->schicht[i];
        w->tabSchichten->neueZeile(QList<QStandardItem *>() << nameZelle(s->name, VARO_SCHICHT_NAME_MAX)
                                                            << zahlZelle(s->dicke) << zahlZelle(s->wichte)
                                                            << zahlZelle(s->wichteAuftrieb) << zahlZelle(s->phi)
                                                            << zahlZelle(s->kohaesion),
                                   -1);
    }

    nummerieren(&VRD.last);
    _setQTLastbilder(w, VRD.last.anzLastbild, VRD.last.lastbild);
    for (int k = 0; k < VRD.last.anzLk; k++) {
        IQTabelle *t = w->tabLastkombinationen;
        t->neueZeile(t->defaultZeile(), -1);
        const char *zName = VRD.last.lk[k].name;
        if (QStandardItem *p = t->model->item(k, t->indexSpalte0())) {
            p->setData(nameText(zName, VARO_LK_NAME_MAX), Qt::EditRole);
            p->setData(QByteArray(zName, (int)qstrnlen(zName, VARO_LK_NAME_MAX)), ROLLE_GELESEN);
        }
        w->refreshLkFaktoren(k);
    }

    w->actionDaten_sichern->setEnabled(false);
    return 0;
}
