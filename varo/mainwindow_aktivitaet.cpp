/* mainwindow_aktivitaet.cpp -- the main window's connections and the rules
** that make its inputs depend on each other.
**
** A spin box whose value the program fixes is disabled and carries the
** property "Info" = true, so that the style sheet shows it as information
** rather than as a greyed-out input.
*/
#include "mainwindow.h"
#include "dialoglkedit.h"
#include "dialogoliparam.h"
#include "exitdialog.h"
#include "iqtablast.h"
#include "optionsdialog.h"
#include "varo_daten.h"
#include "varogrundeinstellungaktiv.h"
#include "varogrundeinstellungpassiv.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStringList>

/* ==================== Internals ==================== */

/* Shares of E_ah and E_0h of the yielding classes 0 to 3. */
static const double ANTEIL_EAH[4] = {1.0, 0.75, 0.5, 0.25};

/* Pictures of the wall movement by the index of the active page's choice. */
static const char *const BILD_WANDBEWEGUNG[4] = {
    ":/varo/wandbewegung_fuss.png", ":/varo/wandbewegung_parallel.png",
    ":/varo/wandbewegung_kopf.png", ":/varo/wandbewegung_biegung.png",
};

/* e_vh for an unyielding wall after intensive compaction, kN/m2, from the
** fill width b in m: 40 up to 1 m, 25 from 2.5 m, linear between. */
static double evhUnnachgiebigIntensiv(double b)
{
    if (b <= 1.0)
        return 40.0;
    if (b >= 2.5)
        return 25.0;
    return 40.0 - 10.0 * (b - 1.0);
}

static void setEnabledAlle(std::initializer_list<QWidget *> widgets, bool bAn)
{
    for (QWidget *w : widgets)
        w->setEnabled(bAn);
}

/* The roughness class of a choice box filled with codes as item data; no
** choice counts as 0. */
static int rauhigkeit(const QComboBox *cb)
{
    return cb->currentData().toInt();
}

/* ==================== Connections ==================== */

void MainWindow::setConnects()
{
    connect(rb_modus_aktiv, &QRadioButton::toggled, this, &MainWindow::allgemeinAktivitaet);
    connect(rb_modus_ruhe, &QRadioButton::toggled, this, &MainWindow::allgemeinAktivitaet);
    connect(rb_modus_passiv, &QRadioButton::toggled, this, &MainWindow::allgemeinAktivitaet);
    connect(cb_raeumlich, &QCheckBox::toggled, this, &MainWindow::allgemeinAktivitaet);

    VaroGrundeinstellungAktiv *a = grundAktiv;
    connect(a->cb_wandbeschaffenheit, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::allgemeinAktivitaet_aktiv);
    connect(a->cb_mindesterddruck, &QCheckBox::toggled, this, &MainWindow::allgemeinAktivitaet);
    connect(a->gb_umlagerung, &QGroupBox::toggled, this, &MainWindow::allgemeinAktivUmlagerungToggled);
    connect(a->cb_umlagerung_wandbewegung, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::allgemeinAktivitaet_aktiv);
    connect(a->gb_verdichtung, &QGroupBox::toggled, this, &MainWindow::allgemeinAktivVerdichtungToggled);
    connect(a->gb_erhoehter_erddruck, &QGroupBox::toggled, this, &MainWindow::allgemeinAktivitaet_aktiv);
    connect(a->cb_nachgiebigbekeit, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::allgemeinAktivitaet_aktiv);
    connect(a->dsb_fak_eah, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MainWindow::dsb_fak_eah_valueChanged);
    connect(a->dsb_fak_e0h, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MainWindow::dsb_fak_e0h_valueChanged);
    /* A share typed is coupled when its edit ends, after the box has told
    ** of a limited or rounded input; leaving a share unchanged couples
    ** nothing. */
    connect(a->dsb_fak_eah, &QAbstractSpinBox::editingFinished, this, [this]() {
        if (m_bEahOffen)
            dsb_fak_eah_valueChanged(grundAktiv->dsb_fak_eah->value());
    });
    connect(a->dsb_fak_e0h, &QAbstractSpinBox::editingFinished, this, [this]() {
        if (m_bE0hOffen)
            dsb_fak_e0h_valueChanged(grundAktiv->dsb_fak_e0h->value());
    });
    connect(a->gb_verdichtung, &QGroupBox::toggled, this, &MainWindow::allgemeinAktivitaet_aktiv);
    connect(a->cb_verdichtung_intensitaet, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::allgemeinAktivitaet_aktiv);
    connect(a->dsb_verdichtung_breite, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MainWindow::allgemeinAktivitaet_aktiv);

    VaroGrundeinstellungPassiv *p = grundPassiv;
    connect(p->gb_gekruemmt, &QGroupBox::toggled, this, &MainWindow::allgemeinAktivitaet_passiv);
    connect(p->cb_wandbeschaffenheit, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::allgemeinAktivitaet_passiv);
    connect(p->cb_umlagerung_wandbewegung, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::allgemeinAktivitaet_passiv);

    /* The loaded input was filled in without reactions: apply its state now,
    ** without touching a value it holds. */
    m_bNurZustand = true;
    allgemeinAktivitaet();

    for (QRadioButton *rb : {rb_wand_lfdm, rb_wand_breite, rb_gelaende_horizontal, rb_gelaende_konstant,
                             rb_gelaende_gebrochen})
        connect(rb, &QRadioButton::toggled, this, &MainWindow::systemAktivitaet);
    systemAktivitaet();
    m_bNurZustand = false;

    connect(actionDruckeinstellung, &QAction::triggered, dialogOliParam, &DialogOliParam::showOliParam);
    connect(actionOptions, &QAction::triggered, optionsDialog, &OptionsDialog::show_options);
    connect(actionDaten_sichern, &QAction::triggered, this, &MainWindow::speichern);
    connect(actionDruckvorschau, &QAction::triggered, this, &MainWindow::Quick_OliView);
    connect(actionDrucken, &QAction::triggered, this, &MainWindow::Quick_OliPrint);
    connect(actionHilfe, &QAction::triggered, this, &MainWindow::show_helpview);
    connect(actionEnde, &QAction::triggered, this, &MainWindow::Call_ExitDialog);

    /* Every input of the window, whatever its kind, reports a change through
    ** the notify signal of its user property. */
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("Toolbar_ButtonAktivitat()"));
    for (QWidget *w : findChildren<QWidget *>()) {
        const QMetaProperty prop = w->metaObject()->userProperty();
        if (prop.isValid() && prop.isReadable() && prop.hasNotifySignal())
            connect(w, prop.notifySignal(), this, slot);
    }

    /* The loads page opens on the first of its sub-tabs that holds loads,
    ** else on the first. */
    const struct {
        QWidget *seite;
        const IQTabelle *tab;
    } LASTEN[] = {{tab_belastung_tab_flaechenlast, tabFlaechenlast}, {tab_belastung_tab_streifenlast, tabStreifenlast},
                  {tab_belastung_tab_blocklast, tabBlocklast}, {tab_belastung_tab_linienlast, tabLinienlast}};
    int iLasten = 0;
    for (const auto &l : LASTEN) {
        const int i = tab_belastung_tab->indexOf(l.seite);
        if (i >= 0 && l.tab->anzahlZeilen() > 0 && tab_belastung_tab->isTabEnabled(i)) {
            iLasten = i;
            break;
        }
    }
    tab_belastung_tab->setCurrentIndex(iLasten);

    connect(tab_system_tab, &QTabWidget::currentChanged, this, &MainWindow::setTabellenzeilenZaehler);
    connect(tab_belastung_tab, &QTabWidget::currentChanged, this, &MainWindow::setTabellenzeilenZaehler);
    for (IQTabelle *t : std::initializer_list<IQTabelle *>{tabSchichten, tabBoeschung, tabFlaechenlast,
                                                           tabStreifenlast, tabBlocklast, tabLinienlast}) {
        connect(t->model, &QAbstractItemModel::dataChanged, this, &MainWindow::Toolbar_ButtonAktivitat);
        connect(t->model, &QAbstractItemModel::rowsInserted, this, &MainWindow::setTabellenzeilenZaehler);
        connect(t->model, &QAbstractItemModel::rowsRemoved, this, &MainWindow::setTabellenzeilenZaehler);
    }
    /* Connected after the change detection, which copies the load tables
    ** into VRD first: the combination list then names the images anew. */
    for (IQTabelle *t : std::initializer_list<IQTabelle *>{tabFlaechenlast, tabStreifenlast, tabBlocklast,
                                                           tabLinienlast}) {
        connect(t->model, &QAbstractItemModel::dataChanged, this, &MainWindow::lkTexteErneuern);
        connect(t->model, &QAbstractItemModel::rowsInserted, this, &MainWindow::lkTexteErneuern);
        connect(t->model, &QAbstractItemModel::rowsRemoved, this, &MainWindow::lkTexteErneuern);
    }
    /* A deleted load leaves every combination: the status bar says which
    ** ones lost it, once their texts are new. */
    const struct {
        IQTabelle *tab;
        int typ;
    } LASTTABELLEN[] = {{tabFlaechenlast, VARO_LASTTYP_FLAECHE}, {tabStreifenlast, VARO_LASTTYP_STREIFEN},
                        {tabBlocklast, VARO_LASTTYP_BLOCK}, {tabLinienlast, VARO_LASTTYP_LINIE}};
    for (const auto &l : LASTTABELLEN) {
        IQTabelle *t = l.tab;
        const int typ = l.typ;
        connect(t->model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this, t, typ](const QModelIndex &, int first, int last) {
                    lastbilderVormerken(typ, t, first, last);
                });
        connect(t->model, &QAbstractItemModel::rowsRemoved, this, &MainWindow::lastbilderEntferntMelden);
    }
    connect(tabLastkombinationen->model, &QAbstractItemModel::dataChanged, this,
            &MainWindow::Toolbar_ButtonAktivitat);
    for (IQTabelle *t : findChildren<IQTabelle *>())
        connect(t, &IQTabelle::zellEditorBearbeitet, this, &MainWindow::zellEditorBearbeitet);
    /* An added, duplicated or removed combination changes the record at
    ** once: a removed one left behind would let the next edit of a later row
    ** land on the wrong combination, and a duplicate that changes no cell
    ** would otherwise leave the input looking unchanged. */
    connect(tabLastkombinationen->model, &QAbstractItemModel::rowsInserted, this,
            &MainWindow::lastkombinationenGeaendert);
    connect(tabLastkombinationen->model, &QAbstractItemModel::rowsRemoved, this,
            &MainWindow::lastkombinationenGeaendert);

    /* The editor connected its own handler when it was built, so the
    ** combination in VRD is written before the list row is refreshed. */
    connect(dialogLkEdit, &QDialog::finished, this, &MainWindow::refreshLkFaktorenDialogfinished);

    setTabellenzeilenZaehler();
}

/* ==================== Earth-pressure kind ==================== */

void MainWindow::allgemeinAktivitaet()
{
    VaroGrundeinstellungAktiv *a = grundAktiv;
    cb_raeumlich->hide();
    grundAktiv->hide();
    grundPassiv->hide();
    for (QWidget *w : {(QWidget *)a->label_delta_a, (QWidget *)a->label_delta_0,
                       (QWidget *)a->label_wandbeschaffenheit, (QWidget *)a->cb_wandbeschaffenheit})
        w->hide();
    rb_wand_lfdm->setEnabled(true);
    rb_gelaende_gebrochen->setEnabled(true);

    const bool bPassiv = !rb_modus_aktiv->isChecked() && !rb_modus_ruhe->isChecked();
    if (rb_modus_aktiv->isChecked()) {
        grundAktiv->show();
        for (QWidget *w : {(QWidget *)a->label_wandbeschaffenheit, (QWidget *)a->cb_wandbeschaffenheit,
                           (QWidget *)a->label_delta_a, (QWidget *)a->gb_erhoehter_erddruck,
                           (QWidget *)a->cb_mindesterddruck, (QWidget *)a->gb_kohaesion,
                           (QWidget *)a->gb_umlagerung})
            w->show();
        label_erddruck_typ->setPixmap(QPixmap(QStringLiteral(":/varo/erddrucktyp_aktiv.png")));
        allgemeinAktivitaet_aktiv();
    } else if (rb_modus_ruhe->isChecked()) {
        grundAktiv->show();
        a->label_delta_0->show();
        for (QWidget *w : {(QWidget *)a->gb_erhoehter_erddruck, (QWidget *)a->cb_mindesterddruck,
                           (QWidget *)a->gb_kohaesion, (QWidget *)a->gb_umlagerung})
            w->hide();
        label_erddruck_typ->setPixmap(QPixmap(QStringLiteral(":/varo/erddrucktyp_ruhe.png")));
        allgemeinAktivitaet_aktiv();
    } else {
        /* A choice the kind takes away is changed with a word to the user:
        ** it stays changed when the kind changes back. The notices are
        ** short enough for one line of the status bar, both together too. */
        bool bBreiteGesetzt = false, bHorizontalGesetzt = false;
        cb_raeumlich->show();
        if (cb_raeumlich->isChecked()) {
            /* Spatial resistance is always computed for a given wall width. */
            if (!m_bNurZustand) {
                bBreiteGesetzt = rb_wand_lfdm->isChecked();
                rb_wand_breite->setChecked(true);
                rb_wand_lfdm->setChecked(false);
            }
            rb_wand_lfdm->setEnabled(false);
        }
        grundPassiv->show();
        allgemeinAktivitaet_passiv();
        if (rb_gelaende_gebrochen->isChecked() && !m_bNurZustand) {
            rb_gelaende_horizontal->setChecked(true);
            bHorizontalGesetzt = true;
        }
        rb_gelaende_gebrochen->setEnabled(false);
        const QString breite = dsb_wand_breite->text().trimmed();
        if (bBreiteGesetzt && bHorizontalGesetzt)
            statusHinweis(QStringLiteral("Passiver Erddruck: \u201Ehorizontal\u201C statt \u201Egebrochen\u201C und "
                                         "absolute Breite b = %1 statt \u201Epro lfdm\u201C gesetzt; beides ist "
                                         "wieder w\u00E4hlbar.")
                              .arg(breite));
        else if (bBreiteGesetzt)
            statusHinweis(QStringLiteral("Wand: absolute Breite b = %1 statt \u201EBerechnung pro lfdm\u201C "
                                         "gesetzt; \u201Epro lfdm\u201C ist ohne \u201Er\u00E4umlich\u201C wieder "
                                         "w\u00E4hlbar.")
                              .arg(breite));
        else if (bHorizontalGesetzt)
            statusHinweis(QStringLiteral("Gel\u00E4nde Oberkante: \u201Ehorizontal\u201C statt \u201Egebrochen\u201C "
                                         "gesetzt; \u201Egebrochen\u201C ist bei aktivem Erddruck und Erdruhedruck "
                                         "wieder w\u00E4hlbar."));
        label_erddruck_typ->setPixmap(QPixmap(QStringLiteral(":/varo/erddrucktyp_passiv.png")));
        allgemeinAktivitaet_passiv();
    }

    dsb_zwl->setMinimum(-99.0);
    dsb_zwr->setMinimum(-99.0);
    if (!bPassiv) {
        dsb_zwl->setMinimum(0.0);
        dsb_zwr->setMinimum(0.0);
    }

    /* Passive resistance takes area loads only. */
    const int iStreifen = tab_belastung_tab->indexOf(tab_belastung_tab_streifenlast);
    for (int i = iStreifen; i < iStreifen + 3; i++)
        tab_belastung_tab->setTabEnabled(i, !bPassiv);
}

/* ==================== Active and at-rest settings ==================== */

void MainWindow::allgemeinAktivitaet_aktiv()
{
    VaroGrundeinstellungAktiv *a = grundAktiv;
    const bool bRuhe = rb_modus_ruhe->isChecked();

    /* Wall friction: a fixed rule per roughness class or a free factor. */
    for (QWidget *w : {(QWidget *)a->gb_wandreibung, (QWidget *)a->label_fak_phi, (QWidget *)a->dsb_fak_phi,
                       (QWidget *)a->dsb_fak_phi_ruhe, (QWidget *)a->label_mal_phi})
        w->hide();
    const int r = rauhigkeit(a->cb_wandbeschaffenheit);
    if (!bRuhe) {
        a->gb_wandreibung->show();
        if (r >= 4) {
            a->dsb_fak_phi->show();
            a->label_mal_phi->show();
        } else {
            a->label_fak_phi->show();
            if (r == 2)
                a->label_fak_phi->setText(QStringLiteral("<p>1/2 &bull; &phi;&rsquo;<sub>k</sub></p>"));
            else if (r == 3)
                a->label_fak_phi->setText(QStringLiteral("0"));
            else
                a->label_fak_phi->setText(QStringLiteral("<p>2/3 &bull; &phi;&rsquo;<sub>k</sub></p>"));
        }
    }

    /* Shares of the increased active pressure: fixed by the yielding class
    ** unless the user gives them. */
    a->dsb_fak_eah->setEnabled(false);
    a->dsb_fak_e0h->setEnabled(false);
    a->dsb_fak_eah->blockSignals(true);
    a->dsb_fak_e0h->blockSignals(true);
    setMyProberty(a->dsb_fak_eah, "Info", false);
    setMyProberty(a->dsb_fak_e0h, "Info", false);
    /* Values only for a change by the user: the loaded input shows what it
    ** holds. */
    const bool bWerte = !m_bNurZustand;
    int y;
    if (bRuhe) {
        if (bWerte) {
            /* Shares the user gave ("freie Vorgabe") are not set again on
            ** the way back to active pressure, as a class's shares are: the
            ** user learns what became of them. */
            const int iKlasse = a->cb_nachgiebigbekeit->currentIndex();
            const bool bFrei = iKlasse < 0 || iKlasse > 3;
            const QString eah = a->dsb_fak_eah->text().trimmed(), e0h = a->dsb_fak_e0h->text().trimmed();
            const bool bGeaendert = a->dsb_fak_eah->value() != 1.0 || a->dsb_fak_e0h->value() != 0.0;
            a->dsb_fak_eah->setValue(1.0);
            a->dsb_fak_e0h->setValue(0.0);
            if (bFrei && bGeaendert)
                statusHinweis(QStringLiteral("Erdruhedruck: Anteile E'ah = %1 und E0h = %2 statt %3 und %4 "
                                             "gesetzt; bei aktivem Erddruck mit \u201Efreie Vorgabe\u201C "
                                             "wieder einstellbar.")
                                  .arg(a->dsb_fak_eah->text().trimmed(), a->dsb_fak_e0h->text().trimmed(), eah,
                                       e0h),
                              a->dsb_fak_eah);
        }
        y = 3;
    } else if (!a->gb_erhoehter_erddruck->isChecked()) {
        y = 0;
    } else {
        setMyProberty(a->dsb_fak_eah, "Info", true);
        setMyProberty(a->dsb_fak_e0h, "Info", true);
        y = a->cb_nachgiebigbekeit->currentIndex();
        if (y >= 0 && y <= 3) {
            if (bWerte) {
                a->dsb_fak_eah->setValue(ANTEIL_EAH[y]);
                a->dsb_fak_e0h->setValue(1.0 - ANTEIL_EAH[y]);
            }
        } else {
            a->dsb_fak_eah->setEnabled(true);
            a->dsb_fak_e0h->setEnabled(true);
            a->dsb_fak_eah->blockSignals(false);
            a->dsb_fak_e0h->blockSignals(false);
            setMyProberty(a->dsb_fak_eah, "Info", false);
            setMyProberty(a->dsb_fak_e0h, "Info", false);
        }
    }

    a->cbb_mindesterddruck_mode->setEnabled(a->cb_mindesterddruck->isChecked());

    const int iBewegung = a->cb_umlagerung_wandbewegung->currentIndex();
    if (a->gb_umlagerung->isChecked() && iBewegung != 0) {
        a->cb_zug_aus_kohaesion->setEnabled(true);
    } else {
        a->cb_zug_aus_kohaesion->setEnabled(false);
        if (bWerte)
            a->cb_zug_aus_kohaesion->setChecked(false);
    }
    a->label_img_umlagerung->setPixmap(
        QPixmap(QString::fromLatin1(BILD_WANDBEWEGUNG[iBewegung >= 1 && iBewegung <= 3 ? iBewegung : 0])));

    /* Compaction: presets by intensity, free values on request. */
    setEnabledAlle({a->label_verdichtung_breite, a->label_verdichtung_breite2, a->dsb_verdichtung_breite, a->gb_evh,
                    a->dsb_verdichtung_evh_nachgiebig, a->dsb_verdichtung_za_nachgiebig,
                    a->dsb_verdichtung_evh_unnachgiebig},
                   false);
    for (QWidget *w : {a->dsb_verdichtung_evh_nachgiebig, a->dsb_verdichtung_za_nachgiebig,
                       a->dsb_verdichtung_evh_unnachgiebig})
        setMyProberty(w, "Info", false);
    if (a->gb_verdichtung->isChecked()) {
        setEnabledAlle({a->label_nachgiebig, a->label_verdichtung_evh_nachgiebig, a->label_verdichtung_za,
                        a->label_unnachgiebig, a->gb_evh, a->label_verdichtung_evh_unnachgiebig},
                       true);
        for (QWidget *w : {a->dsb_verdichtung_evh_nachgiebig, a->dsb_verdichtung_za_nachgiebig,
                           a->dsb_verdichtung_evh_unnachgiebig})
            setMyProberty(w, "Info", true);
        const int iIntensitaet = a->cb_verdichtung_intensitaet->currentIndex();
        if (iIntensitaet == 0) {
            setEnabledAlle({a->label_verdichtung_breite, a->label_verdichtung_breite2, a->dsb_verdichtung_breite},
                           true);
            if (bWerte) {
                a->dsb_verdichtung_evh_nachgiebig->setValue(25.0);
                a->dsb_verdichtung_za_nachgiebig->setValue(2.0);
                a->dsb_verdichtung_evh_unnachgiebig->setValue(
                    evhUnnachgiebigIntensiv(a->dsb_verdichtung_breite->value()));
            }
        } else if (iIntensitaet == 1) {
            if (bWerte) {
                a->dsb_verdichtung_evh_nachgiebig->setValue(15.0);
                a->dsb_verdichtung_za_nachgiebig->setValue(2.0);
                a->dsb_verdichtung_evh_unnachgiebig->setValue(15.0);
            }
        } else {
            for (QWidget *w : {a->dsb_verdichtung_evh_nachgiebig, a->dsb_verdichtung_za_nachgiebig,
                               a->dsb_verdichtung_evh_unnachgiebig}) {
                w->setEnabled(true);
                setMyProberty(w, "Info", false);
            }
        }
    }

    /* A yielding wall has no unyielding row and the other way round. */
    if (y == 0) {
        setEnabledAlle({a->label_unnachgiebig, a->label_verdichtung_evh_unnachgiebig,
                        a->dsb_verdichtung_evh_unnachgiebig},
                       false);
        setMyProberty(a->dsb_verdichtung_evh_unnachgiebig, "Info", false);
    } else if (y == 3) {
        setEnabledAlle({a->label_nachgiebig, a->label_verdichtung_evh_nachgiebig, a->label_verdichtung_za,
                        a->dsb_verdichtung_evh_nachgiebig, a->dsb_verdichtung_za_nachgiebig},
                       false);
        setMyProberty(a->dsb_verdichtung_evh_nachgiebig, "Info", false);
        setMyProberty(a->dsb_verdichtung_za_nachgiebig, "Info", false);
    }
}

/* ==================== Passive settings ==================== */

void MainWindow::allgemeinAktivitaet_passiv()
{
    VaroGrundeinstellungPassiv *p = grundPassiv;
    p->label_fak_phi->show();
    p->dsb_fak_phi->hide();
    p->label_mal_phi->hide();
    const int r = rauhigkeit(p->cb_wandbeschaffenheit);
    if (r >= 4) {
        p->label_fak_phi->setText(QStringLiteral("= - "));
        p->dsb_fak_phi->show();
        p->label_mal_phi->show();
    } else if (p->gb_gekruemmt->isChecked()) {
        static const char *const GEKRUEMMT[4] = {
            "<p>= - &phi;&rsquo;<sub>k</sub></p>",
            "<p>&le;&nbsp; 27,5&deg;&nbsp; bzw&nbsp; &delta;<sub>p</sub> &le; &phi;&rsquo;<sub>k</sub> - 2.5&deg;</p>",
            "<p>= - 1/2 &bull; &phi;&rsquo;<sub>k</sub></p>",
            "= 0",
        };
        p->label_fak_phi->setText(QString::fromLatin1(GEKRUEMMT[r < 0 ? 0 : r]));
    } else {
        static const char *const EBEN[4] = {
            "<p>= - 2/3 &bull; &phi;&rsquo;<sub>k</sub></p>",
            "<p>= - 2/3 &bull; &phi;&rsquo;<sub>k</sub></p>",
            "<p>= - 1/2 &bull; &phi;&rsquo;<sub>k</sub></p>",
            "= 0",
        };
        p->label_fak_phi->setText(QString::fromLatin1(EBEN[r < 0 ? 0 : r]));
    }

    /* The factor of the redistributed resistance applies to rotation about
    ** the wall's foot only. */
    p->label_fak_epgh_1->hide();
    p->dsb_fak_epgh->hide();
    p->label_fak_epgh_2->hide();
    const int iBewegung = p->cb_umlagerung_wandbewegung->currentIndex();
    if (iBewegung == 1) {
        p->label_img_umlagerung->setPixmap(QPixmap(QStringLiteral(":/varo/wandbewegung_parallel_passiv.png")));
    } else if (iBewegung == 2) {
        p->label_img_umlagerung->setPixmap(QPixmap(QStringLiteral(":/varo/wandbewegung_kopf_passiv.png")));
    } else {
        p->label_img_umlagerung->setPixmap(QPixmap(QStringLiteral(":/varo/wandbewegung_fuss_passiv.png")));
        p->label_fak_epgh_1->show();
        p->dsb_fak_epgh->show();
        p->label_fak_epgh_2->show();
    }
}

/* ==================== Notices ==================== */

void MainWindow::statusHinweis(const QString &text)
{
    statusHinweis(text, nullptr);
}

/* ==================== System ==================== */

void MainWindow::systemAktivitaet()
{
    const bool bBreite = rb_wand_breite->isChecked();
    label_wand_breite->setVisible(bBreite);
    dsb_wand_breite->setVisible(bBreite);
    tab_system_tab->setTabEnabled(tab_system_tab->indexOf(tab_system_tab_boeschung),
                                  rb_gelaende_gebrochen->isChecked());
    const bool bKonstant = rb_gelaende_konstant->isChecked();
    label_beta->setVisible(bKonstant);
    dsb_beta->setVisible(bKonstant);
}

/* ==================== Exclusive groups and coupled shares ==================== */

/* The group unticked for the other is named in the status bar; a group
** already unticked changes nothing and is not mentioned. */
void MainWindow::allgemeinAktivUmlagerungToggled()
{
    const QSignalBlocker sperre(grundAktiv);
    if (!grundAktiv->gb_umlagerung->isChecked())
        return;
    const bool bAbgewaehlt = grundAktiv->gb_verdichtung->isChecked();
    grundAktiv->gb_verdichtung->setChecked(false);
    if (bAbgewaehlt && !m_bNurZustand)
        statusHinweis(QStringLiteral("Verdichtungserddruck ber\u00FCcksichtigen: abgew\u00E4hlt, da "
                                     "\u201EUmlagerung\u201C gew\u00E4hlt ist; beide schlie\u00DFen einander aus."));
}

void MainWindow::allgemeinAktivVerdichtungToggled()
{
    const QSignalBlocker sperre(grundAktiv);
    if (!grundAktiv->gb_verdichtung->isChecked())
        return;
    const bool bAbgewaehlt = grundAktiv->gb_umlagerung->isChecked();
    grundAktiv->gb_umlagerung->setChecked(false);
    if (bAbgewaehlt && !m_bNurZustand)
        statusHinweis(QStringLiteral("Umlagerung: abgew\u00E4hlt, da \u201EVerdichtungserddruck "
                                     "ber\u00FCcksichtigen\u201C gew\u00E4hlt ist; beide schlie\u00DFen einander aus."));
}

/* The spin box keeps two decimals, so a value set back equal to the shown
** one emits nothing and the exchange ends. A value still being typed is not
** coupled: each key's part ("0" on the way to "0.6") would be held to the
** limits, and the other share, set from it, would set it back under the
** user's cursor. Its edit's end couples it (editingFinished); a step does at
** once. */
void MainWindow::dsb_fak_eah_valueChanged(double v)
{
    m_bEahOffen = grundAktiv->dsb_fak_eah->inEingabe();
    if (!m_bEahOffen)
        grundAktiv->dsb_fak_e0h->setValue(1.0 - v);
}

void MainWindow::dsb_fak_e0h_valueChanged(double v)
{
    m_bE0hOffen = grundAktiv->dsb_fak_e0h->inEingabe();
    if (!m_bE0hOffen)
        grundAktiv->dsb_fak_eah->setValue(1.0 - v);
}
