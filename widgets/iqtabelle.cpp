/* iqtabelle.cpp -- the editable table of the window side.
**
** A change that the single-record view writes into the table rebuilds that
** view only after the writing signal has returned: rebuilding it at once
** would destroy the very editor that is committing.
*/
#include "iqtabelle.h"
#include "comboboxdelegate.h"
#include "iqfokus.h"
#include "iqmsg.h"
#include "runden.h"
#include "spinboxdelegate.h"
#include "textdelegate.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QKeySequence>
#include <QLineEdit>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

/* ==================== Internals ==================== */

/* The keys of the row icons as a German keyboard names them. */
#define TASTE_NEU QStringLiteral("Strg+N oder Einfg")
#define TASTE_DUPLIZIEREN QStringLiteral("Strg+D")
#define TASTE_LOESCHEN QStringLiteral("Entf")

/* A bound truncated to an int; bounds beyond the int range are cut. */
static int alsInt(double x)
{
    const double grenze = 2.0e9;
    return (int)std::max(-grenze, std::min(grenze, x));
}

/* Fixed width in pixels of a column with a positive width switch: room for
** title and unit, for a run of 'M' one longer than the switch and, for
** numbers, for the widest value with sign and decimals. */
static int spaltenBreite(const QFontMetrics &fm, const IQSPalte *c)
{
    double breite = std::max(fm.horizontalAdvance(c->titel), fm.horizontalAdvance(c->einheit)) * 1.2
                    + fm.horizontalAdvance(QStringLiteral("    "));
    breite = std::max(breite, (double)fm.horizontalAdvance(QString(c->breite + 1, QLatin1Char('M'))));
    if (c->art == IQSPalte::SP_ZAHL) {
        int g;
        if (std::fabs(c->maximum) > std::fabs(c->minimum)) {
            g = ZiffernInt(alsInt(c->maximum));
        } else {
            g = ZiffernInt(alsInt(c->minimum));
            if (roundXY(c->minimum, c->nachkomma) < 0.0)
                g++;
        }
        const int e = c->nachkomma > 0 ? c->nachkomma + 1 : 0;
        breite = std::max(breite, 1.1 * fm.horizontalAdvance(QString(2 + g + e, QLatin1Char('9'))));
    }
    return (int)std::lround(breite);
}

/* ==================== Construction ==================== */

IQTabelle::IQTabelle(QWidget *parent)
    : QWidget(parent), modelM1(nullptr), model(nullptr), m_flags(),
      m_minZeilen(0), m_laufendeId(0), m_inM1Schreiben(false), m_m1Ausstehend(-1),
      m_aktNeu(nullptr), m_aktDuplizieren(nullptr), m_aktLoeschen(nullptr)
{
    Init();
}

IQTabelle::IQTabelle(QFlags<IQTabelle::TabelleFlag> flags, QWidget *parent)
    : QWidget(parent), modelM1(nullptr), model(nullptr), m_flags(flags),
      m_minZeilen(0), m_laufendeId(0), m_inM1Schreiben(false), m_m1Ausstehend(-1),
      m_aktNeu(nullptr), m_aktDuplizieren(nullptr), m_aktLoeschen(nullptr)
{
    Init();
}

/* The focus leaves the table's widgets while they are destroyed: that must
** not reach a table that is half gone. */
IQTabelle::~IQTabelle()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void IQTabelle::Init()
{
    setupUi(this);
    modelM1 = new QStandardItemModel(this);
    model = new QStandardItemModel(this);
    m_minZeilen = 0;
    m_clrFrage = QStringLiteral("Wirklich alle Zeilen l\u00F6schen ?");
    model->setHorizontalHeaderItem(0, new QStandardItem(QString()));
    model->setHorizontalHeaderItem(1, new QStandardItem(QString()));
    tv->setModel(model);
    tv1->setModel(modelM1);
    tv->setCornerButtonEnabled(false);
    tv1->setCornerButtonEnabled(false);
    tv->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tv->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tv->setAlternatingRowColors(true);
    tv->setSelectionBehavior(QAbstractItemView::SelectRows);
    tv->setSelectionMode(QAbstractItemView::SingleSelection);
    tv->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    /* Row heights follow the cells as they are shown (the view measures them
    ** anew when column widths change): measured once, a row would keep the
    ** height that its text needed in a column not yet laid out, or before a
    ** later change of the text. */
    tv->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tv->setIconSize(QSize(500, 500));
    checkAktivitaet();

    connect(model, &QStandardItemModel::itemChanged, this, &IQTabelle::itemChanged);
    connect(modelM1, &QStandardItemModel::itemChanged, this, &IQTabelle::itemChangedM1);
    connect(tv, &QTableView::clicked, this, &IQTabelle::clicked);
    connect(tv, &QTableView::clicked, this, [this](const QModelIndex &index) { checkClickedIndex(index); });
    connect(pb_zurueck, &QPushButton::clicked, this, &IQTabelle::zeileZurueck);
    connect(pb_vor, &QPushButton::clicked, this, &IQTabelle::zeileVor);
    connect(pb_einfuegen_davor, &QPushButton::clicked, this, &IQTabelle::einfuegenDavor);
    connect(pb_einfuegen_dahinter, &QPushButton::clicked, this, &IQTabelle::einfuegenDanach);
    connect(pb_neu, &QPushButton::clicked, this, &IQTabelle::neuClicked);
    connect(pb_neu_2, &QPushButton::clicked, this, &IQTabelle::neuClicked);
    connect(pb_loeschen, &QPushButton::clicked, this, &IQTabelle::clearQuestion);
    connect(pb_loeschen_2, &QPushButton::clicked, this, &IQTabelle::clearQuestion);

    /* The keys of the row icons, while the table has the focus and no cell
    ** editor is open: an editor keeps every key for itself. */
    m_aktNeu = new QAction(this);
    m_aktNeu->setShortcuts({QKeySequence(QKeySequence::New), QKeySequence(Qt::Key_Insert)});
    m_aktDuplizieren = new QAction(this);
    m_aktDuplizieren->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_D));
    m_aktLoeschen = new QAction(this);
    m_aktLoeschen->setShortcut(QKeySequence(QKeySequence::Delete));
    for (QAction *a : {m_aktNeu, m_aktDuplizieren, m_aktLoeschen}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        tv->addAction(a);
    }
    connect(m_aktNeu, &QAction::triggered, this, [this]() {
        if (!zellEditorOffen())
            neuClicked();
    });
    connect(m_aktDuplizieren, &QAction::triggered, this, [this]() { aktuelleZeile(1); });
    connect(m_aktLoeschen, &QAction::triggered, this, [this]() { aktuelleZeile(0); });
    /* Opening and closing an editor moves the focus into it and out again. */
    connect(qApp, &QApplication::focusChanged, this, &IQTabelle::zeilenTastenPruefen);
    connect(qApp, &QApplication::focusChanged, this, &IQTabelle::editorVerfolgen);
    pb_neu_2->setToolTip(QStringLiteral("neue Zeile anf\u00FCgen (%1)").arg(TASTE_NEU));
    tv->setErsteSpalte(indexSpalte0());
    /* Return, F2 or Space on a row do what a click on its edit icon does. */
    connect(tv, &IQTabellenAnsicht::zeileBearbeiten, this, [this](const QModelIndex &index) {
        clicked(index);
        checkClickedIndex(index);
    });
    for (QPushButton *pb : findChildren<QPushButton *>())
        if (pb->isFlat())
            IQFokusRahmenAnbringen(pb);

    setFlags(m_flags);
}

/* True while a cell editor of the table is open: an edit in progress, or
** the focus in a widget on the view's viewport (an editor, also a
** persistent one, or the list that a choice editor pops up). */
bool IQTabelle::zellEditorOffen() const
{
    if (tv->imEditieren())
        return true;
    for (QWidget *w : {QApplication::focusWidget(), QApplication::activePopupWidget()})
        for (; w; w = w->parentWidget())
            if (w == tv->viewport())
                return true;
    return false;
}

QWidget *IQTabelle::offenerEditor(QAbstractItemView *v)
{
    /* The views edit only their current cell. */
    const QModelIndex cur = v->currentIndex();
    return cur.isValid() ? v->indexWidget(cur) : nullptr;
}

bool IQTabelle::editorUebernehmen()
{
    bool bOffen = false;
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(tv), static_cast<QAbstractItemView *>(tv1)}) {
        QPointer<QWidget> pEditor = offenerEditor(v);
        if (!pEditor)
            continue;
        /* What the delegate itself signals when the focus leaves the editor:
        ** the view writes the cell through the delegate, then closes the
        ** editor (a persistent one stays). */
        QAbstractItemDelegate *pDelegate = v->itemDelegate(v->currentIndex());
        emit pDelegate->commitData(pEditor);
        if (pEditor)
            emit pDelegate->closeEditor(pEditor, QAbstractItemDelegate::NoHint);
        bOffen = true;
    }
    /* An editor without the focus closes without a change of focus. */
    editorVerfolgen();
    return bOffen;
}

/* Follows the open cell editor: the user's first change of its text and
** the end of an editor so changed go out through zellEditorBearbeitet.
** Opening and closing an editor moves the focus into it and out again. */
void IQTabelle::editorVerfolgen()
{
    QWidget *pEditor = offenerEditor(tv);
    if (!pEditor)
        pEditor = offenerEditor(tv1);
    /* An editor already gone counts as closed. */
    if (pEditor == m_editor && (pEditor || !m_editorBearbeitet))
        return;
    disconnect(m_editorText);
    const bool bWar = m_editorBearbeitet;
    m_editor = pEditor;
    m_editorBearbeitet = false;
    QLineEdit *pZeile = qobject_cast<QLineEdit *>(pEditor);
    if (!pZeile && pEditor)
        pZeile = pEditor->findChild<QLineEdit *>();
    /* A choice editor writes its cell at once: nothing to follow. */
    if (pZeile)
        m_editorText = connect(pZeile, &QLineEdit::textEdited, this, [this]() {
            if (m_editorBearbeitet)
                return;
            m_editorBearbeitet = true;
            emit zellEditorBearbeitet(true);
        });
    if (bWar)
        emit zellEditorBearbeitet(false);
}

/* The row keys act only while no cell editor is open: a disabled key
** reaches the editor as any other key does. */
void IQTabelle::zeilenTastenPruefen()
{
    const bool bAn = !m_flags.testFlag(FesteZeilen) && !zellEditorOffen();
    for (QAction *a : {m_aktNeu, m_aktDuplizieren, m_aktLoeschen})
        if (a)
            a->setEnabled(bAn);
}

/* Clicks the delete (0) or duplicate (1) cell of the current row, as the
** mouse would. */
void IQTabelle::aktuelleZeile(int spalte)
{
    const QModelIndex cur = tv->currentIndex();
    if (!cur.isValid() || m_flags.testFlag(FesteZeilen) || zellEditorOffen())
        return;
    clicked(model->index(cur.row(), spalte));
}

void IQTabelle::setMinAnzZeilen(int n)
{
    m_minZeilen = n < 0 ? 0 : n;
}

void IQTabelle::setClrFrage(QString frage)
{
    m_clrFrage = frage;
}

void IQTabelle::setFlags(QFlags<IQTabelle::TabelleFlag> flags)
{
    m_flags = flags;
    checkFlags();
}

/* Hides what the flags take away; nothing is shown again. */
void IQTabelle::checkFlags()
{
    if (m_flags.testFlag(OhneEinzelansicht))
        einzelansicht->hide();
    if (m_flags.testFlag(FesteZeilen)) {
        tv->setColumnHidden(0, true);
        tv->setColumnHidden(1, true);
    }
    zeilenTastenPruefen();
}

int IQTabelle::addSpalte(IQSPalte *spalte)
{
    const int n = m_spalten.size();
    const int col = n + indexSpalte0();
    const bool bOhneEinheit = spalte->einheit == QLatin1String("-");

    model->setHorizontalHeaderItem(col, new QStandardItem(
        bOhneEinheit ? spalte->titel + QStringLiteral("\n")
                     : spalte->titel + QStringLiteral("\n[") + spalte->einheit + QStringLiteral("]")));
    modelM1->setVerticalHeaderItem(n, new QStandardItem(
        bOhneEinheit ? spalte->titel
                     : spalte->titel + QStringLiteral(" [") + spalte->einheit + QStringLiteral("]")));
    for (int r = 0; r < modelM1->rowCount(); r++)
        tv1->setRowHidden(r, false);

    /* The first icon column is the rows' edit icon. */
    if (spalte->art == IQSPalte::SP_ICON && tv->editorSpalte() < 0)
        tv->setEditorSpalte(col);

    QAbstractItemDelegate *pDelegate = nullptr;
    if (spalte->art == IQSPalte::SP_ZAHL) {
        SpinBoxDelegate *pZahl = new SpinBoxDelegate(this, spalte->nachkomma, spalte->minimum, spalte->maximum, 1.0);
        pZahl->setFeldname(bOhneEinheit ? spalte->titel
                                        : spalte->titel + QStringLiteral(" [") + spalte->einheit + QStringLiteral("]"));
        pDelegate = pZahl;
    } else if (spalte->art == IQSPalte::SP_LISTE) {
        pDelegate = new ComboBoxDelegate(this, spalte->auswahl);
    } else if (spalte->art == IQSPalte::SP_TEXT) {
        pDelegate = new TextDelegate(this, spalte->maxZeichen, spalte->titel);
    }
    if (pDelegate) {
        tv->setItemDelegateForColumn(col, pDelegate);
        tv1->setItemDelegateForRow(n, pDelegate);
    }

    QHeaderView *pKopf = tv->horizontalHeader();
    if (spalte->breite < 0) {
        pKopf->setSectionResizeMode(col, QHeaderView::Stretch);
    } else if (spalte->breite == 0) {
        pKopf->setSectionResizeMode(col, QHeaderView::ResizeToContents);
    } else {
        pKopf->setSectionResizeMode(col, QHeaderView::Fixed);
        pKopf->resizeSection(col, spaltenBreite(tv->fontMetrics(), spalte));
    }

    m_spalten.append(spalte);
    checkAktivitaet();
    return col;
}

/* ==================== Rows ==================== */

QList<QStandardItem *> IQTabelle::defaultZeile()
{
    QList<QStandardItem *> zeile;
    const int nr = model->rowCount() + 1;
    for (const IQSPalte *c : qAsConst(m_spalten)) {
        QStandardItem *p;
        switch (c->art) {
        case IQSPalte::SP_TEXT:
            p = new QStandardItem(c->defaultText + QString::number(nr));
            break;
        case IQSPalte::SP_ZAHL:
            p = new QStandardItem(QString::number(c->defaultWert, 'f', c->nachkomma));
            break;
        case IQSPalte::SP_LISTE:
            p = new QStandardItem(c->auswahl.isEmpty() ? QString() : c->auswahl.first());
            break;
        case IQSPalte::SP_CHECK:
            p = new QStandardItem();
            p->setCheckable(true);
            p->setCheckState(c->defaultCheck ? Qt::Checked : Qt::Unchecked);
            break;
        case IQSPalte::SP_ICON:
            p = new QStandardItem(c->icon, QString());
            p->setToolTip(QStringLiteral("bearbeiten"));
            break;
        default:
            p = new QStandardItem();
            break;
        }
        p->setEditable(c->editable());
        zeile.append(p);
    }
    return zeile;
}

void IQTabelle::neueZeile(QList<QStandardItem *> items, int row)
{
    QStandardItem *pLoeschen = new QStandardItem(QIcon(QStringLiteral(":/tabelle/trash.png")), QString());
    pLoeschen->setToolTip(QStringLiteral("Zeile l\u00F6schen (%1)").arg(TASTE_LOESCHEN));
    pLoeschen->setBackground(QBrush(Qt::darkRed));
    pLoeschen->setEditable(false);
    QStandardItem *pDuplizieren = new QStandardItem(QIcon(QStringLiteral(":/tabelle/duplicate.png")), QString());
    pDuplizieren->setToolTip(QStringLiteral("Zeile duplizieren (%1)").arg(TASTE_DUPLIZIEREN));
    pDuplizieren->setEditable(false);

    QList<QStandardItem *> zeile;
    zeile << pLoeschen << pDuplizieren << items;
    for (QStandardItem *p : qAsConst(zeile))
        if (p)
            p->setData(m_laufendeId, Qt::UserRole);
    m_laufendeId++;

    /* A row past the end would be refused by the model and its cells lost. */
    if (row < 0 || row > model->rowCount()) {
        model->appendRow(zeile);
        row = model->rowCount() - 1;
    } else {
        model->insertRow(row, zeile);
    }

    for (QStandardItem *p : qAsConst(zeile))
        if (p)
            checkItem(p);

    tv->resizeRowsToContents();
    updateM1(items, row);
    tv->setCurrentIndex(model->index(row, indexSpalte0()));
    checkAktivitaet();
}

int IQTabelle::anzahlZeilen() const
{
    return model->rowCount();
}

int IQTabelle::indexSpalte0() const
{
    return 2;
}

/* The user cells of a table row, in column order (null where a row lacks one). */
QList<QStandardItem *> IQTabelle::userZellen(int row) const
{
    QList<QStandardItem *> zellen;
    for (int k = 0; k < m_spalten.size(); k++)
        zellen.append(model->item(row, k + indexSpalte0()));
    return zellen;
}

/* The table row whose cells carry the running id; -1 when there is none. */
int IQTabelle::zeileMitId(int id) const
{
    for (int r = 0; r < model->rowCount(); r++) {
        const QStandardItem *p = model->item(r, 0);
        if (p && p->data(Qt::UserRole).toInt() == id)
            return r;
    }
    return -1;
}

/* ==================== Single-record view ==================== */

void IQTabelle::updateM1(QList<QStandardItem *> items, int zz)
{
    if (!einzelansicht->isVisible())
        return;
    m_m1Ausstehend = -1;   /* this rebuild supersedes a deferred one */
    modelM1->removeColumns(0, modelM1->columnCount());
    QList<QStandardItem *> spalte;
    for (int k = 0; k < m_spalten.size(); k++) {
        QStandardItem *p = k < items.size() ? items.at(k) : nullptr;
        spalte.append(p ? p->clone() : new QStandardItem());
    }
    spalte.append(new QStandardItem(QString::number(zz)));
    modelM1->appendColumn(spalte);
    tv1->setRowHidden(m_spalten.size(), true);
}

/* Shows a table row in the single-record view and updates the buttons. */
void IQTabelle::zeigeZeile(int row)
{
    if (row >= 0 && row < model->rowCount())
        updateM1(userZellen(row), row);
    checkAktivitaet();
}

/* Rebuilds the single-record view for the row once the current signal has
** returned; the row is found again by its running id. */
void IQTabelle::zeigeZeileVerzoegert(int row)
{
    const QStandardItem *p = model->item(row, 0);
    if (!p)
        return;
    m_m1Ausstehend = p->data(Qt::UserRole).toInt();
    QTimer::singleShot(0, this, [this]() {
        if (m_m1Ausstehend < 0)
            return;
        const int r = zeileMitId(m_m1Ausstehend);
        m_m1Ausstehend = -1;
        zeigeZeile(r);
    });
}

/* ==================== Slots ==================== */

void IQTabelle::clear()
{
    model->removeRows(0, model->rowCount());
    checkAktivitaet();
}

void IQTabelle::neuBeginnen()
{
    clear();
    m_laufendeId = 0;
    /* A deferred rebuild of the view would find a new row by an old id. */
    m_m1Ausstehend = -1;
}

void IQTabelle::clearQuestion()
{
    if (m_minZeilen != 0)
        return;
    IQMsg frage;
    frage.AddText(m_clrFrage);
    frage.SetSymbol(IQMsg::MSG_WARNUNG);
    /* "ja" empties the table: Enter alone must keep the rows. */
    frage.SetFrageStandardNein(true);
    if (frage.Frage())
        clear();
}

void IQTabelle::clicked(const QModelIndex &index)
{
    if (!index.isValid() || index.model() != model) {
        checkAktivitaet();
        return;
    }
    const int r = index.row();
    const int n = model->rowCount();
    int zeige = r;

    if (index.column() == 0) {
        if (n > m_minZeilen) {
            model->removeRow(r);
            if (n > 1)
                zeige = r == 0 ? 0 : r - 1;
        }
    } else if (index.column() == 1) {
        QList<QStandardItem *> kopie;
        for (QStandardItem *p : userZellen(r))
            kopie.append(p ? p->clone() : new QStandardItem());
        neueZeile(kopie, r + 1);
    }

    if (model->rowCount() > 0 && zeige < model->rowCount())
        updateM1(userZellen(zeige), zeige);
    checkAktivitaet();
}

/* A changed cell only shows its row: a change of a delete or duplicate cell
** made by program never deletes or duplicates the row. */
void IQTabelle::itemChanged(QStandardItem *item)
{
    if (m_inM1Schreiben)
        zeigeZeileVerzoegert(item->row());
    else
        zeigeZeile(item->row());
    checkItem(item);
}

void IQTabelle::itemChangedM1(QStandardItem *item)
{
    const int nSpalten = m_spalten.size();
    const int k = item->row();
    const QStandardItem *pZz = modelM1->item(nSpalten, 0);
    if (k < 0 || k >= nSpalten || !pZz)
        return;
    bool ok = false;
    const int zz = pZz->text().toInt(&ok);
    QStandardItem *pZelle = ok ? model->item(zz, k + indexSpalte0()) : nullptr;
    if (!pZelle)
        return;

    m_inM1Schreiben = true;
    if (m_spalten.at(k)->art == IQSPalte::SP_CHECK)
        pZelle->setCheckState(item->checkState());
    else
        pZelle->setData(item->text(), Qt::DisplayRole);
    m_inM1Schreiben = false;
    tv->setCurrentIndex(pZelle->index());
}

void IQTabelle::zeileVor()
{
    const int n = model->rowCount();
    if (n == 0) {
        checkAktivitaet();
        return;
    }
    const QModelIndex cur = tv->currentIndex();
    const int r = std::min((cur.isValid() ? cur.row() : -1) + 1, n - 1);
    tv->setCurrentIndex(model->index(r, cur.isValid() ? cur.column() : indexSpalte0()));
    updateM1(userZellen(r), r);
    checkAktivitaet();
}

void IQTabelle::zeileZurueck()
{
    const int n = model->rowCount();
    if (n == 0) {
        checkAktivitaet();
        return;
    }
    const QModelIndex cur = tv->currentIndex();
    const int r = std::max((cur.isValid() ? cur.row() : 1) - 1, 0);
    tv->setCurrentIndex(model->index(r, cur.isValid() ? cur.column() : indexSpalte0()));
    updateM1(userZellen(r), r);
    checkAktivitaet();
}

void IQTabelle::neuClicked()
{
    neueZeile(defaultZeile(), -1);
}

void IQTabelle::einfuegenDavor()
{
    const QModelIndex cur = tv->currentIndex();
    neueZeile(defaultZeile(), cur.isValid() ? cur.row() : -1);
}

void IQTabelle::einfuegenDanach()
{
    const QModelIndex cur = tv->currentIndex();
    neueZeile(defaultZeile(), cur.isValid() ? cur.row() + 1 : 0);
}

/* ==================== Activity ==================== */

void IQTabelle::checkAktivitaet()
{
    const QSignalBlocker sperre(model);
    const int n = model->rowCount();
    const bool bFest = m_flags.testFlag(FesteZeilen);

    if (n == 0) {
        for (QWidget *w : {(QWidget *)tv1, (QWidget *)pb_vor, (QWidget *)pb_zurueck,
                           (QWidget *)pb_loeschen, (QWidget *)pb_loeschen_2,
                           (QWidget *)pb_einfuegen_davor, (QWidget *)pb_einfuegen_dahinter})
            w->setEnabled(false);
    } else {
        tv1->setEnabled(true);
        if (QStandardItem *p = model->item(0, 0))
            p->setEnabled(n > m_minZeilen);
        const int cur = tv->currentIndex().row();
        pb_vor->setEnabled(cur != n - 1);
        pb_zurueck->setEnabled(cur != 0);

        if (bFest) {
            pb_loeschen->hide();
            pb_loeschen_2->hide();
        } else if (m_minZeilen == 0) {
            pb_loeschen->setEnabled(true);
            pb_loeschen_2->setEnabled(true);
            pb_loeschen_2->show();
        } else {
            pb_loeschen->setEnabled(false);
            pb_loeschen_2->setEnabled(false);
            pb_loeschen_2->hide();
        }
        for (QPushButton *pb : {pb_einfuegen_davor, pb_einfuegen_dahinter}) {
            if (bFest) {
                pb->hide();
            } else {
                pb->setEnabled(true);
                pb->show();
            }
        }
        pb_neu->setHidden(bFest);
        pb_neu_2->setHidden(bFest);
    }

    /* Style sheets tell empty and filled tables apart by this property; a
    ** changed property takes effect only after a re-polish. */
    tv->setProperty("tabelle", n > 0 ? QStringLiteral("belegt") : QStringLiteral("leer"));
    tv->style()->unpolish(tv);
    tv->style()->polish(tv);
    tv->update();
    tv->viewport()->update();
}

/* ==================== Virtual hooks ==================== */

void IQTabelle::checkClickedIndex(const QModelIndex &)
{
}

void IQTabelle::checkItem(QStandardItem *)
{
}
