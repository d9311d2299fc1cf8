/* dialoglkedit.cpp -- the load-combination editor and its table.
**
** The dialog's own finished handler is connected in the constructor, before
** the main window connects its handler of the same signal: the combination
** is written before the list rebuilds its factor text from the record.
*/
#include "dialoglkedit.h"
#include "dialogknoepfe.h"
#include "iqcss.h"
#include "iqstring.h"
#include "iqtablast.h"
#include "mainwindow.h"
#include "rivivizave.h"
#include "varo_ui_global.h"
#include "zamalloc.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStandardItem>

int ISP_AKTIV = -1;
int ISP_FAKTOR = -1;

/* Role of a factor cell that holds the factor as stored in the record. */
static const int ROLLE_FAKTOR = Qt::UserRole + 1;

void DIALOGLKEDIT_Reset_State(void)
{
    ISP_AKTIV = -1;
    ISP_FAKTOR = -1;
}

/* Texts set by code, translated in the form's context like the form's own. */
static QString tx(const char *text)
{
    return QCoreApplication::translate("DialogLkEdit", text);
}

/* A check state read as an integer; a value that reads as none counts 0. */
static int alsZahl(const QVariant &wert)
{
    bool ok = false;
    const int n = wert.toInt(&ok);
    return ok ? n : 0;
}

/* ==================== Table ==================== */

IQTabLkEdit::IQTabLkEdit(QFlags<IQTabelle::TabelleFlag> flags, QWidget *parent)
    : IQTabelle(flags, parent)
{
}

void IQTabLkEdit::checkItem(QStandardItem *item)
{
    if (!item || item->column() != ISP_AKTIV)
        return;
    const int r = item->row();
    const QStandardItem *pAktiv = model->item(r, ISP_AKTIV);
    QStandardItem *pFaktor = model->item(r, ISP_FAKTOR);
    if (!pAktiv || !pFaktor)
        return;
    pFaktor->setEnabled(alsZahl(pAktiv->data(Qt::CheckStateRole)) != 0);
}

/* ==================== Dialog ==================== */

DialogLkEdit::DialogLkEdit()
    : QDialog(nullptr), css(nullptr), pLast(nullptr), lkIndex(-1), tabelle(nullptr),
      m_spAktiv(tx(" "), false, 0),
      m_spName(tx("Bezeichnung"), tx("Lastbild"), -1),
      m_spFaktor(tx("Faktor"), QStringLiteral("-"), 0.0, 0.0, 99.99, 2, 1)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    tabelle = new IQTabLkEdit(IQTabelle::OhneEinzelansicht | IQTabelle::FesteZeilen, this);
    ISP_AKTIV = tabelle->addSpalte(&m_spAktiv);
    tabelle->addSpalte(&m_spName);
    ISP_FAKTOR = tabelle->addSpalte(&m_spFaktor);
    verticalLayout->addWidget(tabelle);

    setDialogKnoepfe(buttonBox, "DialogLkEdit");

    connect(this, &QDialog::finished, this, &DialogLkEdit::exit);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DialogLkEdit::showHelpview);

    css = new IQcss(VARO_EXEC_PATH, QStringLiteral("varo_dialog.css"));
    css->setParent(this);
    css->getMyStyleSheet();
    setStyleSheet(css->styleSheet());
}

void DialogLkEdit::set_pointer(VARO_LAST *last)
{
    pLast = last;
}

void DialogLkEdit::refreshMyStyleSheet()
{
    setStyleSheet(css->styleSheet());
}

void DialogLkEdit::checkAktivitaet()
{
    setStyleSheet(css->styleSheet());
}

void DialogLkEdit::showDialog(int row)
{
    /* The designation is the one the list shows, edits not yet written into
    ** the record included. */
    QString bezeichnung;
    if (mainWin && mainWin->tabLastkombinationen) {
        const IQTabelle *pListe = mainWin->tabLastkombinationen;
        if (const QStandardItem *p = pListe->model->item(row, pListe->indexSpalte0()))
            bezeichnung = p->text();
    }
    setWindowTitle(tx("Lastkombination ") + QString::number(row + 1) + QStringLiteral(": ") + bezeichnung);

    setStyleSheet(css->styleSheet());
    tabelle->clear();
    lkIndex = row;

    if (pLast && row >= 0 && row < pLast->anzLk) {
        setData();
        /* Each opening starts on the first cell, the soil's switch: the
        ** keyboard begins at the top, and Space toggles that switch. */
        tabelle->tv->setCurrentIndex(tabelle->model->index(0, tabelle->indexSpalte0()));
        tabelle->tv->setFocus(Qt::OtherFocusReason);
        show();
    }
}

void DialogLkEdit::setData()
{
    setStyleSheet(css->styleSheet());
    if (!pLast || lkIndex < 0 || lkIndex >= pLast->anzLk)
        return;
    const VARO_LK *lk = &pLast->lk[lkIndex];

    auto zeile = [this](const QString &name, int ein, double faktor) {
        QStandardItem *pAktiv = new QStandardItem();
        pAktiv->setCheckable(true);
        pAktiv->setCheckState(ein ? Qt::Checked : Qt::Unchecked);
        pAktiv->setEditable(false);
        QStandardItem *pName = new QStandardItem(name);
        pName->setEditable(false);
        QStandardItem *pFaktor = new QStandardItem(QString::number(faktor, 'f', 2));
        /* The factor as stored: confirming the dialog keeps it while the
        ** cell still shows it, also where it has more decimals. */
        pFaktor->setData(faktor, ROLLE_FAKTOR);
        tabelle->neueZeile(QList<QStandardItem *>() << pAktiv << pName << pFaktor, -1);
    };

    zeile(tx("Boden"), lk->g, lk->fg);
    zeile(tx("Wasser"), lk->w, lk->fw);
    for (int i = 0; i < pLast->anzLastbild; i++) {
        /* A combination made before its loads had images has no arrays:
        ** its images are then off with factor 0. */
        zeile(convert_char_2_QString(pLast->lastbild[i].name),
              lk->ein ? lk->ein[i] : 0,
              lk->faktor ? lk->faktor[i] : 0.0);
    }
}

void DialogLkEdit::getData()
{
    if (!pLast || lkIndex < 0 || lkIndex >= pLast->anzLk)
        return;
    VARO_LK *lk = &pLast->lk[lkIndex];
    const QStandardItemModel *m = tabelle->model;
    const int iAktiv = tabelle->indexSpalte0();
    const int iFaktor = iAktiv + 2;
    const int nBild = qMin(pLast->anzLastbild, m->rowCount() - 2);

    /* A combination without arrays gets them, sized for every load image,
    ** before the rows of the images are written. */
    if (nBild > 0 && !lk->ein) {
        lk->ein = (int *)ReallocCheck_(nullptr, (size_t)pLast->anzLastbild * sizeof(int));
        for (int i = 0; i < pLast->anzLastbild; i++)
            lk->ein[i] = 0;
    }
    if (nBild > 0 && !lk->faktor) {
        lk->faktor = (double *)ReallocCheck_(nullptr, (size_t)pLast->anzLastbild * sizeof(double));
        for (int i = 0; i < pLast->anzLastbild; i++)
            lk->faktor[i] = 0.0;
    }

    for (int r = 0; r < m->rowCount() && r < 2 + nBild; r++) {
        const QStandardItem *pAktiv = m->item(r, iAktiv);
        const QStandardItem *pFaktor = m->item(r, iFaktor);
        if (!pAktiv || !pFaktor)
            continue;
        const int ein = alsZahl(pAktiv->data(Qt::CheckStateRole)) != 0 ? 1 : 0;
        bool ok = false;
        double faktor = pFaktor->data(Qt::EditRole).toDouble(&ok);
        if (!ok)
            faktor = 0.0;
        const QVariant gespeichert = pFaktor->data(ROLLE_FAKTOR);
        if (ok && gespeichert.isValid() && QString::number(gespeichert.toDouble(), 'f', 2).toDouble() == faktor)
            faktor = gespeichert.toDouble();
        if (r == 0) {
            lk->g = ein;
            lk->fg = faktor;
        } else if (r == 1) {
            lk->w = ein;
            lk->fw = faktor;
        } else {
            lk->ein[r - 2] = ein;
            lk->faktor[r - 2] = faktor;
        }
    }
}

void DialogLkEdit::exit(int result)
{
    if (result == QDialog::Accepted)
        getData();
    if (mainWin)
        mainWin->Toolbar_ButtonAktivitat();
}

void DialogLkEdit::keyPressEvent(QKeyEvent *event)
{
    /* The cell's editor lets Return pass on to the dialog while the view
    ** commits the value; the dialog must not take it for its OK button. */
    const bool bZeilenende = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QWidget *pFokus = QApplication::focusWidget();
    if (bZeilenende && tabelle && pFokus && tabelle->tv->viewport()->isAncestorOf(pFokus)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogLkEdit::showHelpview()
{
    (void)Helpview("LkEdit");
}
