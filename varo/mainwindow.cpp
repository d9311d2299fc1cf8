/* mainwindow.cpp -- construction of the main window, its window and font
** settings, and the navigation tree with the page help.
**
** The form fixes the structure; what it cannot hold (tables with typed
** columns, the basic-settings pages, tree entries, dialogs, title, fonts)
** is added here, in the order in which the other parts rely on it.
*/
#include "mainwindow.h"
#include "dialoglkedit.h"
#include "dialogoliparam.h"
#include "exitdialog.h"
#include "iqcss.h"
#include "iqspalte.h"
#include "iqstring.h"
#include "iqtablast.h"
#include "iqtextvalidator.h"
#include "optionsdialog.h"
#include "rivivizave.h"
#include "varo_app_global.h"
#include "varo_dateigrund.h"
#include "varo_daten.h"
#include "varo_einstellungen.h"
#include "varo_ui_global.h"
#include "varogrundeinstellungaktiv.h"
#include "varogrundeinstellungpassiv.h"
#include "widgets_global.h"
#include "zezespinbox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaProperty>
#include <QPersistentModelIndex>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>

/* ==================== Internals ==================== */

/* Objects whose font the font pass leaves alone: the size buttons of the
** screen-settings dialog show their size in their own font. */
static const char *const EIGENE_SCHRIFT[] = {
    "pb_font_default", "pb_schrift_klein", "pb_schrift_mittel", "pb_schrift_gross",
};

/* Help topics by the index of the shown page. */
static const char *const HILFE_THEMEN[] = {
    "Grundeinstellung", "System", "Belastung", "Lastkombinationen",
};

/* A number column: 2 decimals, fixed width; the unit may carry "~" escapes. */
static IQSPalte *zahl(const QString &titel, const char *einheit, double wert, double minimum,
                      double maximum)
{
    return new IQSPalte(titel, convertQString(QString::fromLatin1(einheit)), wert, minimum, maximum, 2, 1);
}

/* A text column whose cells keep at most nMax characters, as the name
** field of the record does. */
static IQSPalte *text(const QString &titel, const QString &vorgabe, int breite, int nMax)
{
    IQSPalte *s = new IQSPalte(titel, vorgabe, breite);
    s->maxZeichen = nMax;
    return s;
}

static IQSPalte *liste(const QString &titel, const QStringList &auswahl)
{
    return new IQSPalte(titel, auswahl, 0);
}

/* The wall roughness classes with their codes as item data. */
static void fuelleWandbeschaffenheit(QComboBox *cb)
{
    static const char *const KLASSEN[] = {"verzahnt", "rau", "weniger rau", "glatt", "frei"};
    const QSignalBlocker sperre(cb);
    cb->clear();
    for (int i = 0; i < 5; i++)
        cb->addItem(QIcon(), QString::fromLatin1(KLASSEN[i]), i);
}

/* Puts a table with its limits onto its page. The table takes the height
** the page has to spare; a legend above it keeps only what its lines need,
** so that no empty band lies between the legend and the table. */
static void einsetzen(IQTabelle *tab, QWidget *seite, int minZeilen, const QString &frage)
{
    tab->setMinAnzZeilen(minZeilen);
    tab->setClrFrage(frage);
    if (QBoxLayout *pBox = qobject_cast<QBoxLayout *>(seite->layout()))
        pBox->addWidget(tab, 1);
    else
        seite->layout()->addWidget(tab);
    for (QWidget *pLegende : seite->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (pLegende->objectName().startsWith(QLatin1String("wid_legende_")))
            pLegende->setMinimumHeight(0);
}

QTreeWidgetItem *_erzeugeBaumEintrag(QTreeWidget *tree, QTreeWidgetItem *parent, const QVariant &target,
                                     const char *text, const char *erlaeuterung)
{
    QTreeWidgetItem *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setData(0, Qt::DisplayRole, QString::fromLatin1(text ? text : ""));
    if (target.isValid() && !target.isNull()) {
        item->setData(0, Qt::UserRole, target);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    } else {
        item->setFlags(Qt::ItemIsEnabled);
    }
    if (erlaeuterung && *erlaeuterung)
        item->setData(1, Qt::UserRole, QString::fromLatin1(erlaeuterung));
    return item;
}

/* Plain text of a label that may hold rich text, without a closing "=" or
** ":". */
static QString labelText(const QLabel *l)
{
    QString t = l->text();
    if (Qt::mightBeRichText(t))
        t = QTextDocumentFragment::fromHtml(t).toPlainText();
    t = t.simplified();
    while (t.endsWith(QLatin1Char('=')) || t.endsWith(QLatin1Char(':')))
        t = t.left(t.size() - 1).trimmed();
    return t;
}

/* The label that stands for a field: its buddy, else the label before it in
** its row of a grid or box layout, else the label of its form row. */
static QString feldLabel(QWidget *feld)
{
    QWidget *pEltern = feld->parentWidget();
    if (!pEltern)
        return QString();
    for (QLabel *l : pEltern->findChildren<QLabel *>())
        if (l->buddy() == feld)
            return labelText(l);
    QList<QLayout *> layouts;
    if (pEltern->layout())
        layouts << pEltern->layout();
    for (int k = 0; k < layouts.size(); k++) {
        QLayout *pLayout = layouts.at(k);
        const int i = pLayout->indexOf(feld);
        if (i < 0) {
            for (int j = 0; j < pLayout->count(); j++)
                if (QLayout *pUnter = pLayout->itemAt(j)->layout())
                    layouts << pUnter;
            continue;
        }
        if (QGridLayout *g = qobject_cast<QGridLayout *>(pLayout)) {
            int row, col, rs, cs;
            g->getItemPosition(i, &row, &col, &rs, &cs);
            for (int c = col - 1; c >= 0; c--) {
                QLayoutItem *pItem = g->itemAtPosition(row, c);
                QLabel *l = pItem ? qobject_cast<QLabel *>(pItem->widget()) : nullptr;
                if (l && !labelText(l).isEmpty())
                    return labelText(l);
            }
        } else if (QFormLayout *f = qobject_cast<QFormLayout *>(pLayout)) {
            if (QLabel *l = qobject_cast<QLabel *>(f->labelForField(feld)))
                return labelText(l);
        } else {
            for (int j = i - 1; j >= 0; j--) {
                QLabel *l = qobject_cast<QLabel *>(pLayout->itemAt(j)->widget());
                if (l && !labelText(l).isEmpty())
                    return labelText(l);
            }
        }
        break;
    }
    if (QGroupBox *g = qobject_cast<QGroupBox *>(pEltern))
        return g->title();
    return QString();
}

/* Names every decimal spin box below root after its label, so that a
** limited value is told under the name the user reads. */
static void feldnamenSetzen(QWidget *root)
{
    for (ZEZESpinBox *sb : root->findChildren<ZEZESpinBox *>())
        if (sb->feldname().isEmpty())
            sb->setFeldname(feldLabel(sb));
}

/* Tells in the status bar that a typed value was held to the field's
** limits: the field, what was typed, the limits and what was kept. Numbers
** are written with a point, as the fields show them. */
static void wertBegrenztMelden(const QString &feld, const QString &getippt, double minimum, double maximum,
                               int decimals)
{
    if (!mainWin)
        return;
    const QString eingabe = QString(getippt).replace(QLatin1Char(','), QLatin1Char('.'));
    const double grenze = QLocale::c().toDouble(eingabe) < minimum ? minimum : maximum;
    QString text = feld.isEmpty() ? QString() : feld + QStringLiteral(": ");
    text += QStringLiteral("Die Eingabe %1 liegt au\u00DFerhalb von %2 bis %3 und wurde auf %4 gesetzt.")
                .arg(eingabe, QString::number(minimum, 'f', decimals), QString::number(maximum, 'f', decimals),
                     QString::number(grenze, 'f', decimals));
    mainWin->statusHinweis(text, ZEZESpinBox::meldendesFeld());
}

/* Tells in the status bar that a field left without a number kept the
** value it had before: the field and the value that stays. */
static void wertBehaltenMelden(const QString &feld, double wert, int decimals)
{
    if (!mainWin)
        return;
    QString text = feld.isEmpty() ? QString() : feld + QStringLiteral(": ");
    text += QStringLiteral("Die Eingabe enth\u00E4lt keine Zahl; der bisherige Wert %1 bleibt.")
                .arg(QString::number(wert, 'f', decimals));
    mainWin->statusHinweis(text, ZEZESpinBox::meldendesFeld());
}

/* A pipe in the place of a settings file is left alone, and the user is
** told so once. */
static const char EINSTELLUNGEN_FOLGE[] = "weder gelesen noch geschrieben";

/* The notice that the settings file zDatei was not read (bSchreiben 0) or
** not written, with the reason: the window goes on with what it has, and
** the file stays as it was. */
static QString einstellungenText(const char *zDatei, bool bSchreiben, const QString &grund)
{
    return QStringLiteral("Die Einstellungsdatei %1 wurde nicht %2: %3.")
        .arg(VaroDateiName(zDatei), bSchreiben ? QStringLiteral("geschrieben") : QStringLiteral("gelesen"), grund);
}

/* Tells in the status bar that the settings file zDatei was not read. */
static void einstellungenMelden(MainWindow *w, const char *zDatei, const QString &grund)
{
    w->statusHinweis(einstellungenText(zDatei, false, grund));
}

/* Writes the settings of datei back to zDatei. Returns the notice of a
** failure, empty when written. */
static QString einstellungenSchreiben(VaroEinstellungsDatei &datei, const char *zDatei)
{
    /* 2, written but not confirmed on the disk, counts as written: the
    ** window's settings are worth no box. */
    if (datei.schreiben() != 1)
        return QString();
    const int nFehler = errno;
    return einstellungenText(zDatei, true, datei.grund(nFehler));
}

/* The user's font settings from INIFILENAME_FONTS onto the window. False
** when there are none to take: no file, or one that could not be read
** (told in the status bar). The caller has made sure the name is set and
** names no pipe. */
static bool schriftEinstellungenLaden(MainWindow *w)
{
    VaroEinstellungsDatei datei(INIFILENAME_FONTS);
    if (datei.lesefehler() != 0) {
        einstellungenMelden(w, INIFILENAME_FONTS, datei.grund(datei.lesefehler()));
        return false;
    }
    if (!datei.gelesen())
        return false;
    QSettings &s = *datei.settings();
    if (s.contains(QStringLiteral("Font"))) {
        const QFont f = s.value(QStringLiteral("Font")).value<QFont>();
        w->setFont(f);
        w->updateAllWidgets(f);
    }
    const QString groesse = s.value(QStringLiteral("schriftgroesse"), QStringLiteral("mittel")).toString();
    const QString leiste = s.value(QStringLiteral("toolbar"), QStringLiteral("oben")).toString();
    w->setMyProberty(w, "schriftgroesse", groesse);
    w->setMyProberty(w->tabWidget, "schriftgroesse", groesse);
    w->setMyProberty(w, "toolbar", leiste);
    w->setMyProberty(w->tabWidget, "toolbar", leiste);
    if (w->property("toolbar").toString() == QLatin1String("rechts"))
        w->toolbarRechts();
    return true;
}

/* Tells in the status bar that a typed value was rounded to the decimals
** the field keeps: the field, what was typed and the value taken. */
static void wertGerundetMelden(const QString &feld, const QString &getippt, double wert, int decimals)
{
    if (!mainWin)
        return;
    const QString eingabe = QString(getippt).replace(QLatin1Char(','), QLatin1Char('.'));
    QString text = feld.isEmpty() ? QString() : feld + QStringLiteral(": ");
    const QString stellen = decimals <= 0 ? QStringLiteral("keine Nachkommastellen")
                            : decimals == 1 ? QStringLiteral("1 Nachkommastelle")
                                            : QStringLiteral("%1 Nachkommastellen").arg(decimals);
    /* + 0.0: a value rounded to zero from below is written "0", not "-0". */
    text += QStringLiteral("Die Eingabe %1 wurde als %2 \u00FCbernommen; das Feld hat %3.")
                .arg(eingabe, QString::number(wert + 0.0, 'f', decimals), stellen);
    mainWin->statusHinweis(text, ZEZESpinBox::meldendesFeld());
}

/* Property of the status bar: the shortened notice whose whole text its
** tool tip shows. */
static const char *const HINWEIS_GANZ_FUER = "hinweisGanzFuer";

/* Tells in the status bar what one entry into a text field left out:
** characters that the input file cannot hold, characters put in as their
** plain twin, and the end of a text longer than the field. */
static void textGekuerztMelden(const QString &feld, const WIDGETS_TEXT_MELDUNG &meldung, QWidget *wer)
{
    if (!mainWin)
        return;
    QString text = feld.isEmpty() ? QString() : feld + QStringLiteral(": ");
    text += IQTextValidator::meldungText(meldung);
    mainWin->statusHinweis(text, wer);
}

/* ==================== Construction ==================== */

MainWindow::MainWindow()
    : QMainWindow(nullptr),
      tabSchichten(nullptr), tabBoeschung(nullptr), tabFlaechenlast(nullptr), tabStreifenlast(nullptr),
      tabBlocklast(nullptr), tabLinienlast(nullptr), tabLastkombinationen(nullptr),
      grundAktiv(nullptr), grundPassiv(nullptr), dialogLkEdit(nullptr), lkEditZeile(-1),
      css(nullptr), exitDialog(nullptr), dialogOliParam(nullptr), optionsDialog(nullptr), m_bNurZustand(false)
{
    setupUi(this);

    char *pName = DETAILNACHWEIS ? POSTEXT : CurOb_Basicname();
    setWindowTitle(QStringLiteral("NOVX-VARO [") + convert_char_2_QString(pName) + QStringLiteral("]"));
    setWindowIcon(QIcon(QStringLiteral(":/winicon/grund.ico")));

    tree->hide();
    tb_erlaeuterung->hide();
    tb_ergebnis->hide();
    gv_syserg->hide();

    baueGrundeinstellung();
    baueTabellen();
    seitenRollbar();
    dialogLkEdit = new DialogLkEdit();
    dialogLkEdit->set_pointer(&VRD.last);
    baueBaum();

    dialogOliParam = new DialogOliParam();
    dialogOliParam->set_pointer(&VRD.oli);
    optionsDialog = new OptionsDialog();
    exitDialog = new ExitDialog();

    /* Two labels are only the second half of a sentence ("von b =",
    ** "mit HErg ="): a notice names those fields by what they hold. */
    dsb_wand_breite->setFeldname(QStringLiteral("Breite b"));
    /* Both water levels share the label "zw =": the side is in the label
    ** before it. */
    dsb_zwl->setFeldname(labelText(label_6) + QLatin1Char(' ') + labelText(label_4));
    dsb_zwr->setFeldname(labelText(label_7) + QLatin1Char(' ') + labelText(label_5));
    /* The share of E_0h stands after the label of E_ah ("* E_ah +") and
    ** before its own. */
    grundAktiv->dsb_fak_e0h->setFeldname(QStringLiteral("E0h"));
    dialogOliParam->sb_extremal_grafik_hoehe_auto_proz->setFeldname(
        QStringLiteral("H\u00F6he HErg der Grafiken in % von HSys"));
    /* Every field of the window and its dialogs: the wheel changes a value
    ** only in the field that has the focus, a limited value is told in the
    ** status bar under the field's name. */
    for (QWidget *pWurzel : {(QWidget *)this, (QWidget *)dialogOliParam, (QWidget *)dialogLkEdit,
                             (QWidget *)optionsDialog}) {
        radNurMitFokus(pWurzel);
        feldnamenSetzen(pWurzel);
    }
    /* The status bar stays on show, empty or not: coming and going with its
    ** notices, it would move the pages' buttons under the pointer. */
    statusBar()->setSizeGripEnabled(true);
    /* The whole of a shortened notice goes with it. */
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString &text) {
        if (text != statusBar()->property(HINWEIS_GANZ_FUER).toString()) {
            statusBar()->setToolTip(QString());
            statusBar()->setProperty(HINWEIS_GANZ_FUER, QString());
        }
    });
    WIDGETS_WERT_BEGRENZT = wertBegrenztMelden;
    WIDGETS_WERT_BEHALTEN = wertBehaltenMelden;
    WIDGETS_WERT_GERUNDET = wertGerundetMelden;
    WIDGETS_TEXT_GEKUERZT = textGekuerztMelden;
    /* A dialog's values go with its Cancel, and so do the notices about
    ** them. */
    for (QDialog *pDialog : {(QDialog *)dialogOliParam, (QDialog *)dialogLkEdit, (QDialog *)optionsDialog})
        connect(pDialog, &QDialog::rejected, this, [this, pDialog]() { dialogVerworfen(pDialog); });
    tb_ergebnis->blockSignals(true);
    m_uebernahmeTakt.setInterval(1000);
    connect(&m_uebernahmeTakt, &QTimer::timeout, this, &MainWindow::uebernahmeTakt);

    if (!INIFILENAME_FONTS[0] || !dateiNutzbar(INIFILENAME_FONTS, QString::fromLatin1(EINSTELLUNGEN_FOLGE))
        || !schriftEinstellungenLaden(this)) {
        set_application_default_font();
        setMyProberty(this, "schriftgroesse", QStringLiteral("mittel"));
        setMyProberty(tabWidget, "schriftgroesse", QStringLiteral("mittel"));
        setMyProberty(this, "toolbar", QStringLiteral("oben"));
        setMyProberty(tabWidget, "toolbar", QStringLiteral("oben"));
    }

    css = new IQcss(VARO_EXEC_PATH, QStringLiteral("varo.css"));
    css->getMyStyleSheet();
    /* The style sheets are read without waiting: one that is no regular
    ** file, another user's link or a giant file is left out, and the user learns which
    ** and why (once for the sheet both read). */
    for (IQcss *pCss : {css, dialogLkEdit->css})
        for (const QString &datei : pCss->abgewiesen())
            if (!m_abgewieseneDateien.contains(datei)) {
                m_abgewieseneDateien << datei;
                const DATEI_UMFANG umfang = pCss->abgewiesenUmfang(datei);
                VaroDateiNichtGelesen(datei.toLocal8Bit().constData(), pCss->abgewiesenGrund(datei),
                                      QStringLiteral("nicht gelesen"), &umfang);
            }

    /* The test switches stay on the removed page, unreachable for the user
    ** but still read and written with the input. */
    tabWidget->removeTab(tabWidget->indexOf(tab_test));
}

MainWindow::~MainWindow()
{
    if (WIDGETS_WERT_BEGRENZT == wertBegrenztMelden)
        WIDGETS_WERT_BEGRENZT = nullptr;
    if (WIDGETS_WERT_BEHALTEN == wertBehaltenMelden)
        WIDGETS_WERT_BEHALTEN = nullptr;
    if (WIDGETS_WERT_GERUNDET == wertGerundetMelden)
        WIDGETS_WERT_GERUNDET = nullptr;
    if (WIDGETS_TEXT_GEKUERZT == textGekuerztMelden)
        WIDGETS_TEXT_GEKUERZT = nullptr;
    /* A cell editor still open commits when the window goes: its change
    ** must not reach this window's reactions any more. */
    for (IQTabelle *t : std::initializer_list<IQTabelle *>{tabSchichten, tabBoeschung, tabFlaechenlast,
                                                           tabStreifenlast, tabBlocklast, tabLinienlast,
                                                           tabLastkombinationen})
        if (t) {
            t->model->disconnect(this);
            t->disconnect(this);
        }
    /* So does a share being typed: it ends its edit when it loses the
    ** focus. */
    if (grundAktiv) {
        grundAktiv->dsb_fak_eah->disconnect(this);
        grundAktiv->dsb_fak_e0h->disconnect(this);
    }
    /* The dialogs are windows of their own, without a parent. */
    delete dialogLkEdit;
    delete dialogOliParam;
    delete optionsDialog;
    delete exitDialog;
    delete css;
    qDeleteAll(m_spalten);
}

void MainWindow::baueGrundeinstellung()
{
    grundAktiv = new VaroGrundeinstellungAktiv(this);
    grundPassiv = new VaroGrundeinstellungPassiv(this);
    tab_allgemein->layout()->addWidget(grundAktiv);
    tab_allgemein->layout()->addWidget(grundPassiv);
    rb_modus_aktiv->setChecked(true);
    fuelleWandbeschaffenheit(grundAktiv->cb_wandbeschaffenheit);
    fuelleWandbeschaffenheit(grundPassiv->cb_wandbeschaffenheit);
    tab_allgemein->layout()->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    /* Narrow top and bottom margins in the groups, so that the active page
    ** with every group open fits the default window size. */
    for (QWidget *pSeite : {(QWidget *)grundAktiv, (QWidget *)grundPassiv})
        for (QGroupBox *g : pSeite->findChildren<QGroupBox *>())
            if (QLayout *l = g->layout()) {
                const QMargins m = l->contentsMargins();
                l->setContentsMargins(m.left(), std::min(m.top(), 4), m.right(), std::min(m.bottom(), 4));
            }
}

/* Scroll bars whose handle stands out from the groove, so that its place
** shows which part of a page is in view. */
static const char ROLLBALKEN_STIL[] =
    "QScrollBar:vertical { background: #ececec; width: 14px; margin: 0px; }"
    "QScrollBar:horizontal { background: #ececec; height: 14px; margin: 0px; }"
    "QScrollBar::handle:vertical { background: #a0a0a0; min-height: 24px; margin: 2px; border-radius: 4px; }"
    "QScrollBar::handle:horizontal { background: #a0a0a0; min-width: 24px; margin: 2px; border-radius: 4px; }"
    "QScrollBar::handle:hover { background: #787878; }"
    "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }"
    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";

void MainWindow::seitenRollbar()
{
    for (int i = 0; i < tabWidget->count(); i++) {
        QWidget *pSeite = tabWidget->widget(i);
        QLayout *pLayout = pSeite->layout();
        if (!pLayout)
            continue;
        /* The page's layout moves with its widgets onto the scrolled area;
        ** the page keeps its place and name in the tab widget. */
        QWidget *pInhalt = new QWidget();
        pInhalt->setObjectName(pSeite->objectName() + QStringLiteral("_inhalt"));
        pInhalt->setLayout(pLayout);
        QScrollArea *pRollen = new QScrollArea(pSeite);
        pRollen->setObjectName(pSeite->objectName() + QStringLiteral("_scrollArea"));
        /* No stop of its own between the page tabs and the first field: the
        ** area shows no focus frame, and its keys would scroll instead of
        ** reaching the field. */
        pRollen->setFocusPolicy(Qt::NoFocus);
        pRollen->setFrameShape(QFrame::NoFrame);
        pRollen->setWidgetResizable(true);
        pRollen->setWidget(pInhalt);
        QVBoxLayout *pSeitenLayout = new QVBoxLayout(pSeite);
        pSeitenLayout->setContentsMargins(0, 0, 0, 0);
        pSeitenLayout->setSpacing(0);
        pSeitenLayout->addWidget(pRollen);
    }
    scrollArea->setStyleSheet(QString::fromLatin1(ROLLBALKEN_STIL));
}

IQSPalte *MainWindow::spalte(IQSPalte *s)
{
    m_spalten.append(s);
    return s;
}

void MainWindow::baueTabellen()
{
    const QStringList EINLEITUNG = {QStringLiteral("Oberfl\u00E4che"), QStringLiteral("Frei")};
    const QStringList VERTEILUNG = {QStringLiteral("DIN 4085"), QStringLiteral("Trapez"),
                                    QStringLiteral("Rechteck"), QStringLiteral("Ril 836")};

    tabSchichten = new IQTabelle(IQTabelle::OhneEinzelansicht, tab_system_tab_schichten);
    tabSchichten->addSpalte(
        spalte(text(QStringLiteral("Bezeichnung"), QStringLiteral("Schicht"), -1, VARO_SCHICHT_NAME_MAX)));
    tabSchichten->addSpalte(spalte(zahl(QStringLiteral("d"), "m", 0, 0, 99)));
    tabSchichten->addSpalte(spalte(zahl(QStringLiteral("~gamma"), "kN/m~^3", 19, 0, 40)));
    tabSchichten->addSpalte(spalte(zahl(QStringLiteral("~gamma'"), "kN/m~^3", 10, 0, 40)));
    tabSchichten->addSpalte(spalte(zahl(QStringLiteral("~phi'"), "~grad", 30, 0, 70)));
    tabSchichten->addSpalte(spalte(zahl(QStringLiteral("c'"), "kN/m~^2", 0, 0, 50)));
    einsetzen(tabSchichten, tab_system_tab_schichten, 1, QStringLiteral("Wirklich alle Schichten l\u00F6schen ?"));

    tabBoeschung = new IQTabelle(IQTabelle::OhneEinzelansicht, tab_system_tab_boeschung);
    tabBoeschung->addSpalte(spalte(zahl(QStringLiteral("a"), "m", 0, 0, 99)));
    tabBoeschung->addSpalte(spalte(zahl(QStringLiteral("l"), "m", 0, 0, 99)));
    tabBoeschung->addSpalte(spalte(zahl(QStringLiteral("h"), "m", 0, 0, 99)));
    tabBoeschung->addSpalte(spalte(zahl(QStringLiteral("~gamma"), "kN/m~^3", 19, 0, 99)));
    einsetzen(tabBoeschung, tab_system_tab_boeschung, 1, QStringLiteral("Wirklich die ganze B\u00F6schung l\u00F6schen ?"));

    tabFlaechenlast = new IQTabFLast(tab_belastung_tab_flaechenlast);
    tabFlaechenlast->einzelansicht->hide();
    tabFlaechenlast->addSpalte(
        spalte(text(QStringLiteral("Bezeichnung"), QStringLiteral("Fl\u00E4chenlast"), 20, VARO_LASTBILD_NAME_MAX)));
    tabFlaechenlast->addSpalte(spalte(zahl(QStringLiteral("p"), "kN/m~^2", 0, 0, 999)));
    einsetzen(tabFlaechenlast, tab_belastung_tab_flaechenlast, 0,
              QStringLiteral("Wirklich alle Fl\u00E4chenlasten l\u00F6schen ?"));

    tabStreifenlast = new IQTabSLast(tab_belastung_tab_streifenlast);
    tabStreifenlast->einzelansicht->hide();
    tabStreifenlast->addSpalte(
        spalte(text(QStringLiteral("Bezeichnung"), QStringLiteral("Streifenlast"), -1, VARO_LASTBILD_NAME_MAX)));
    tabStreifenlast->addSpalte(spalte(zahl(QStringLiteral("p'"), "kN/m~^2", 0, 0, 999)));
    tabStreifenlast->addSpalte(spalte(zahl(QStringLiteral("H"), "kN/m", 0, 0, 999)));
    tabStreifenlast->addSpalte(spalte(zahl(QStringLiteral("a"), "m", 0, 0, 99)));
    tabStreifenlast->addSpalte(spalte(zahl(QStringLiteral("l"), "m", 0, 0, 99)));
    ISP_EINLEITUNG_SL = tabStreifenlast->addSpalte(spalte(liste(QStringLiteral("Einleitung"), EINLEITUNG)));
    ISP_Z_SL = tabStreifenlast->addSpalte(spalte(zahl(QStringLiteral("z"), "m", 0, -99, 99)));
    tabStreifenlast->addSpalte(spalte(liste(QStringLiteral("Verteilung"), VERTEILUNG)));
    einsetzen(tabStreifenlast, tab_belastung_tab_streifenlast, 0,
              QStringLiteral("Wirklich alle Streifenlasten l\u00F6schen ?"));

    tabBlocklast = new IQTabBLast(tab_belastung_tab_blocklast);
    tabBlocklast->einzelansicht->hide();
    tabBlocklast->addSpalte(
        spalte(text(QStringLiteral("Bezeichnung"), QStringLiteral("Blocklast"), -1, VARO_LASTBILD_NAME_MAX)));
    tabBlocklast->addSpalte(spalte(zahl(QStringLiteral("P"), "kN", 0, 0, 999)));
    tabBlocklast->addSpalte(spalte(zahl(QStringLiteral("a"), "m", 0, 0, 99)));
    tabBlocklast->addSpalte(spalte(zahl(QStringLiteral("l"), "m", 0, 0, 99)));
    tabBlocklast->addSpalte(spalte(zahl(QStringLiteral("b"), "m", 0, 0, 99)));
    ISP_EINLEITUNG_BL = tabBlocklast->addSpalte(spalte(liste(QStringLiteral("Einleitung"), EINLEITUNG)));
    ISP_Z_BL = tabBlocklast->addSpalte(spalte(zahl(QStringLiteral("z"), "m", 0, 0, 99)));
    tabBlocklast->addSpalte(spalte(liste(QStringLiteral("Verteilung"), VERTEILUNG.mid(0, 3))));
    einsetzen(tabBlocklast, tab_belastung_tab_blocklast, 0, QStringLiteral("Wirklich alle Blocklasten l\u00F6schen ?"));

    tabLinienlast = new IQTabLLast(tab_belastung_tab_linienlast);
    tabLinienlast->einzelansicht->hide();
    tabLinienlast->addSpalte(
        spalte(text(QStringLiteral("Bezeichnung"), QStringLiteral("Linienlast"), 20, VARO_LASTBILD_NAME_MAX)));
    tabLinienlast->addSpalte(spalte(zahl(QStringLiteral("p\u00AF"), "kN/m", 0, 0, 999)));
    tabLinienlast->addSpalte(spalte(zahl(QStringLiteral("H"), "kN/m", 0, 0, 999)));
    tabLinienlast->addSpalte(spalte(zahl(QStringLiteral("a"), "m", 0, 0, 99)));
    ISP_EINLEITUNG_LL = tabLinienlast->addSpalte(spalte(liste(QStringLiteral("Einleitung"), EINLEITUNG)));
    ISP_Z_LL = tabLinienlast->addSpalte(spalte(zahl(QStringLiteral("z"), "m", 0, 0, 99)));
    einsetzen(tabLinienlast, tab_belastung_tab_linienlast, 0, QStringLiteral("Wirklich alle Linienlasten l\u00F6schen ?"));

    tabLastkombinationen = new IQTabLkListe(gb_lastkollektive);
    tabLastkombinationen->einzelansicht->hide();
    tabLastkombinationen->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tabLastkombinationen->addSpalte(
        spalte(text(QStringLiteral("Bezeichnung"), QStringLiteral("Lastkomb."), 10, VARO_LK_NAME_MAX)));
    IQSPalte *pFaktoren = spalte(text(QStringLiteral("Faktorisierung"), QStringLiteral("Faktoren"), -1, 0));
    pFaktoren->setEditable(false);
    ISP_FAKTOREN = tabLastkombinationen->addSpalte(pFaktoren);
    ISP_CALL_LKEDIT = tabLastkombinationen->addSpalte(
        spalte(new IQSPalte(QStringLiteral("Bearbeiten"), QIcon(QStringLiteral(":/tabelle/edit_more.png")), 0)));
    einsetzen(tabLastkombinationen, gb_lastkollektive, 0,
              QStringLiteral("Wirklich alle Lastkombinationen l\u00F6schen ?"));

    label_belastung->hide();
    label_lastkollektive->hide();
}

void MainWindow::baueBaum()
{
    QTreeWidgetItem *pSystem = _erzeugeBaumEintrag(tree, nullptr, QVariant(), "System", nullptr);
    _erzeugeBaumEintrag(tree, pSystem, QVariant::fromValue<QWidget *>(dsb_hoehe), "H\xF6he", "H\xF6he der Wand");
    _erzeugeBaumEintrag(tree, pSystem, QVariant::fromValue<QWidget *>(dsb_neigung), "Neigung", "Neigung der Wand");
    _erzeugeBaumEintrag(tree, pSystem, QVariant::fromValue<QWidget *>(dsb_z_wandkopf), "Wandkopf",
                        "z-Koordinate des Wandkopfes");
}

void MainWindow::resizeEvent(QResizeEvent *)
{
}

/* ==================== Notices about a field ==================== */

void MainWindow::statusHinweis(const QString &text, QWidget *feld)
{
    /* A dialog that is closed already has taken its values or thrown them
    ** away (Escape hides it before its field ends the edit): nothing of it
    ** is left to tell. */
    QWidget *pFenster = feld ? feld->window() : nullptr;
    if (pFenster && pFenster != this && !pFenster->isVisible())
        return;
    QObject::disconnect(m_hinweisFeld);
    m_hinweisText = hinweisZeigen(text);
    m_hinweisDialog = pFenster != this ? pFenster : nullptr;
    if (!feld)
        return;
    /* A cell editor is gone by the time the cell takes its next value: the
    ** notice watches the cell in its model. The editor may tell before it
    ** hands its value to the cell: only a value other than the one the
    ** notice is about is a new one. */
    const ZEZESpinBox *pBox = qobject_cast<const ZEZESpinBox *>(feld);
    const QPersistentModelIndex zelle(pBox ? pBox->zelle() : QModelIndex());
    if (zelle.isValid()) {
        const int nStellen = pBox->decimals();
        const QString gezeigt = QString::number(pBox->value(), 'f', nStellen);
        m_hinweisFeld = connect(zelle.model(), &QAbstractItemModel::dataChanged, this,
                                [this, zelle, nStellen, gezeigt](const QModelIndex &von, const QModelIndex &bis) {
                                    if (!zelle.isValid() || zelle.parent() != von.parent()
                                        || zelle.row() < von.row() || zelle.row() > bis.row()
                                        || zelle.column() < von.column() || zelle.column() > bis.column())
                                        return;
                                    const double wert = zelle.data(Qt::EditRole).toDouble();
                                    if (QString::number(wert, 'f', nStellen) != gezeigt)
                                        hinweisFeldGeaendert();
                                });
        return;
    }
    /* A text field tells at the keys of one entry, all that the entry
    ** left out so far: the notice stays while the entry goes on, and goes
    ** when the entry is thrown away. */
    if (const QLineEdit *pZeile = qobject_cast<const QLineEdit *>(feld))
        if (const IQTextValidator *pRegel = qobject_cast<const IQTextValidator *>(pZeile->validator())) {
            m_hinweisFeld = connect(pRegel, &IQTextValidator::verworfen, this, &MainWindow::hinweisFeldGeaendert);
            return;
        }
    /* Any other field by the notify signal of its user property, the value
    ** that the change detection watches as well. */
    const QMetaProperty wert = feld->metaObject()->userProperty();
    if (wert.isValid() && wert.hasNotifySignal())
        m_hinweisFeld = connect(feld, wert.notifySignal(), this,
                                metaObject()->method(metaObject()->indexOfSlot("hinweisFeldGeaendert()")));
}

QString MainWindow::hinweisZeigen(const QString &text)
{
    /* One line of the status bar, drawn between a small margin and the size
    ** grip: a notice too long for it ends in an ellipsis, and the whole
    ** notice shows as the status bar's tool tip while it stands. */
    QStatusBar *pLeiste = statusBar();
    const QString gezeigt = pLeiste->fontMetrics().elidedText(text, Qt::ElideRight, width() - 40);
    pLeiste->showMessage(gezeigt, HINWEIS_MS);
    if (gezeigt != text && pLeiste->currentMessage() == gezeigt) {
        pLeiste->setToolTip(text);
        pLeiste->setProperty(HINWEIS_GANZ_FUER, gezeigt);
    }
    m_hinweisGanz = text;
    m_hinweisGezeigt = gezeigt;
    return gezeigt;
}

void MainWindow::statusHinweisDazu(const QString &text)
{
    /* A notice the change itself brought stays beside it, whole: the line
    ** shows what fits, the tool tip all of it. */
    const QString alt = statusBar()->currentMessage();
    if (alt.isEmpty()) {
        statusHinweis(text);
        return;
    }
    const QString altGanz = alt == m_hinweisGezeigt ? m_hinweisGanz : alt;
    const QString gezeigt = hinweisZeigen(altGanz + QStringLiteral("  ") + text);
    if (alt == m_hinweisText)
        m_hinweisText = gezeigt;
}

void MainWindow::statusHinweisOhne(const QString &text)
{
    const QString alt = statusBar()->currentMessage();
    if (alt.isEmpty() || text.isEmpty())
        return;
    QString rest = alt == m_hinweisGezeigt ? m_hinweisGanz : alt;
    /* Joined notices stand two spaces apart (statusHinweisDazu). */
    const QString trenner = QStringLiteral("  ");
    if (rest == text)
        rest.clear();
    else if (rest.startsWith(text + trenner))
        rest.remove(0, text.size() + trenner.size());
    else if (rest.contains(trenner + text))
        rest.remove(rest.indexOf(trenner + text), trenner.size() + text.size());
    else
        return;
    if (rest.isEmpty()) {
        statusBar()->clearMessage();
        return;
    }
    const QString gezeigt = hinweisZeigen(rest);
    if (alt == m_hinweisText)
        m_hinweisText = gezeigt;
}

void MainWindow::dialogVerworfen(QWidget *dialog)
{
    if (!dialog || m_hinweisDialog != dialog)
        return;
    hinweisFeldGeaendert();
}

void MainWindow::hinweisFeldGeaendert()
{
    QObject::disconnect(m_hinweisFeld);
    /* Only the notice about the field: another may have replaced it. */
    if (statusBar()->currentMessage() == m_hinweisText)
        statusBar()->clearMessage();
}

/* ==================== Window and font settings ==================== */

void MainWindow::setMyProberty(QWidget *widget, const char *name, QVariant value)
{
    if (!widget)
        return;
    widget->setProperty(name, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

bool MainWindow::dateiNutzbar(const char *zDatei, const QString &folge)
{
    if (VaroDateiHarmlos(zDatei))
        return true;
    const QString name = QString::fromLocal8Bit(zDatei);
    if (!m_abgewieseneDateien.contains(name)) {
        m_abgewieseneDateien << name;
        VaroDateiAbweisen(zDatei, folge);
    }
    return false;
}

void MainWindow::loadSettingsWindow()
{
    if (!INIFILENAME[0] || !dateiNutzbar(INIFILENAME, QString::fromLatin1(EINSTELLUNGEN_FOLGE)))
        return;
    VaroEinstellungsDatei datei(INIFILENAME);
    if (datei.lesefehler() != 0) {
        einstellungenMelden(this, INIFILENAME, datei.grund(datei.lesefehler()));
        return;
    }
    QSettings &s = *datei.settings();
    restoreGeometry(s.value(QStringLiteral("mainwindowGeometry")).toByteArray());
    tabWidget->setCurrentIndex(s.value(QStringLiteral("currentTabIndex"), 0).toInt());
    tab_system_tab->setCurrentIndex(s.value(QStringLiteral("currentTabIndexSystem"), 0).toInt());
    /* A splitter without a stored state keeps the sizes it has. */
    for (QWidget *w : QApplication::allWidgets()) {
        QSplitter *sp = qobject_cast<QSplitter *>(w);
        if (!sp || sp->objectName().isEmpty() || !s.contains(sp->objectName()))
            continue;
        sp->restoreState(s.value(sp->objectName()).toByteArray());
    }
}

void MainWindow::saveSettings()
{
    const QString hinweis = fensterEinstellungenSchreiben();
    if (!hinweis.isEmpty())
        statusHinweis(hinweis);
}

QString MainWindow::fensterEinstellungenSchreiben()
{
    if (!INIFILENAME[0] || !dateiNutzbar(INIFILENAME, QString::fromLatin1(EINSTELLUNGEN_FOLGE)))
        return QString();
    VaroEinstellungsDatei datei(INIFILENAME);
    if (!datei.settings())
        return einstellungenText(INIFILENAME, true, datei.grund(datei.lesefehler()));
    QSettings &s = *datei.settings();
    s.setValue(QStringLiteral("mainwindowGeometry"), saveGeometry());
    s.setValue(QStringLiteral("currentTabIndex"), tabWidget->currentIndex());
    s.setValue(QStringLiteral("currentTabIndexSystem"), tab_system_tab->currentIndex());
    /* An unnamed splitter has no key to be found by. */
    for (QWidget *w : QApplication::allWidgets()) {
        QSplitter *sp = qobject_cast<QSplitter *>(w);
        if (sp && !sp->objectName().isEmpty())
            s.setValue(sp->objectName(), sp->saveState());
    }
    return einstellungenSchreiben(datei, INIFILENAME);
}

void MainWindow::loadSettings_fonts_colors()
{
    if (INIFILENAME_FONTS[0] && dateiNutzbar(INIFILENAME_FONTS, QString::fromLatin1(EINSTELLUNGEN_FOLGE)))
        (void)schriftEinstellungenLaden(this);
}

void MainWindow::saveSettings_fonts_colors()
{
    const QString hinweis = schriftEinstellungenSchreiben();
    if (!hinweis.isEmpty())
        statusHinweis(hinweis);
}

QString MainWindow::schriftEinstellungenSchreiben()
{
    if (!INIFILENAME_FONTS[0] || !dateiNutzbar(INIFILENAME_FONTS, QString::fromLatin1(EINSTELLUNGEN_FOLGE)))
        return QString();
    VaroEinstellungsDatei datei(INIFILENAME_FONTS);
    if (!datei.settings())
        return einstellungenText(INIFILENAME_FONTS, true, datei.grund(datei.lesefehler()));
    QSettings &s = *datei.settings();
    s.setValue(QStringLiteral("Font"), font());
    s.setValue(QStringLiteral("toolbar"), property("toolbar"));
    s.setValue(QStringLiteral("schriftgroesse"), property("schriftgroesse"));
    return einstellungenSchreiben(datei, INIFILENAME_FONTS);
}

void MainWindow::einstellungenSpeichern()
{
    const QString fenster = fensterEinstellungenSchreiben();
    const QString schrift = schriftEinstellungenSchreiben();
    if (!fenster.isEmpty())
        statusHinweis(fenster);
    /* The second notice of one save stands beside the first. */
    if (!schrift.isEmpty()) {
        if (fenster.isEmpty())
            statusHinweis(schrift);
        else
            statusHinweisDazu(schrift);
    }
}

void MainWindow::set_application_font()
{
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, font(), nullptr, QString(), QFontDialog::FontDialogOptions());
    f.setPointSize(font().pointSize());
    updateAllWidgets(f);
}

void MainWindow::set_application_default_font()
{
    updateAllWidgets(QFont(QStringLiteral("Arial"), font().pointSize()));
}

void MainWindow::setSchriftgroesse(int punkte, const char *groesse)
{
    QFont f = font();
    f.setPointSize(punkte);
    setFont(f);
    setMyProberty(this, "schriftgroesse", QString::fromLatin1(groesse));
    setMyProberty(tabWidget, "schriftgroesse", QString::fromLatin1(groesse));
    updateAllWidgets(font());
    if (css)
        setStyleSheet(css->styleSheet());
}

void MainWindow::set_application_font_klein()
{
    setSchriftgroesse(8, "klein");
}

void MainWindow::set_application_font_mittel()
{
    setSchriftgroesse(10, "mittel");
}

void MainWindow::set_application_font_gross()
{
    setSchriftgroesse(12, "gross");
}

void MainWindow::toolbarOben()
{
    addToolBar(Qt::TopToolBarArea, toolBar);
    setMyProberty(this, "toolbar", QStringLiteral("oben"));
    setMyProberty(tabWidget, "toolbar", QStringLiteral("oben"));
}

void MainWindow::toolbarRechts()
{
    addToolBar(Qt::RightToolBarArea, toolBar);
    setMyProberty(this, "toolbar", QStringLiteral("rechts"));
    setMyProberty(tabWidget, "toolbar", QStringLiteral("rechts"));
}

void MainWindow::updateAllWidgets(const QFont &font)
{
    for (QWidget *w : QApplication::allWidgets()) {
        bool bEigen = false;
        for (const char *name : EIGENE_SCHRIFT)
            if (w->objectName() == QLatin1String(name))
                bEigen = true;
        if (bEigen)
            continue;
        w->setFont(font);
        w->update();
    }
}

void MainWindow::refreshMyStyleSheet()
{
    updateAllWidgets(font());
    if (css)
        setStyleSheet(css->styleSheet());
}

/* ==================== Navigation tree and help ==================== */

void MainWindow::treeAuswahl()
{
    QTreeWidgetItem *item = tree->currentItem();
    if (!item)
        return;
    QWidget *pZiel = item->data(0, Qt::UserRole).value<QWidget *>();
    if (pZiel) {
        pZiel->setFocus(Qt::OtherFocusReason);
        /* Nested tab widgets each bring forward the page holding the field. */
        for (QWidget *p = pZiel->parentWidget(); p; p = p->parentWidget()) {
            QTabWidget *tw = qobject_cast<QTabWidget *>(p);
            if (!tw)
                continue;
            for (int i = 0; i < tw->count(); i++)
                if (tw->widget(i)->findChildren<QWidget *>().contains(pZiel))
                    tw->setCurrentIndex(i);
        }
    }
    const QVariant erlaeuterung = item->data(1, Qt::UserRole);
    if (erlaeuterung.isValid())
        tb_erlaeuterung->setText(erlaeuterung.toString());
}

void MainWindow::show_helpview()
{
    const int i = tabWidget->currentIndex();
    if (i >= 0 && i < (int)(sizeof HILFE_THEMEN / sizeof HILFE_THEMEN[0]))
        (void)Helpview(HILFE_THEMEN[i]);
}

