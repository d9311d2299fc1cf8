/* mainwindow_lasten.cpp -- the load-combination list of the main window: the
** factor text of each combination, the hand-over to the editor and the
** notice of combinations that lost a deleted load image.
**
** List row k shows combination k of VRD; the list is rebuilt into VRD
** whenever rows come or go, so row and combination never drift apart.
*/
#include "mainwindow.h"
#include "iqcss.h"
#include "iqtablast.h"
#include "runden.h"
#include "varo_data.h"
#include "varo_daten.h"
#include "varo_kurzbez.h"
#include "varo_ui_global.h"

#include <QFontMetrics>
#include <QStandardItem>
#include <QStatusBar>
#include <QVector>
#include <cmath>

/* A factor counts when it does not round to 0.00. */
static bool zaehlt(double faktor)
{
    return roundXY(std::fabs(faktor), 2) != 0.0;
}

/* The short label of every load image of VRD as the factor texts write it
** ("F1", "S2"), counted as the calculation counts: an image that loads
** nothing is left out, does not count and has an empty label. */
static QStringList kurzbezeichnungen()
{
    QVector<VARO_LASTBILD> wirkend;
    QVector<int> aNr(VRD.last.anzLastbild, -1);
    for (int i = 0; i < VRD.last.anzLastbild; i++)
        if (VaroLastbildWirkt(&VRD.last.lastbild[i])) {
            aNr[i] = wirkend.size();
            wirkend.append(VRD.last.lastbild[i]);
        }
    VARO_LAST gerechnet = VRD.last;
    gerechnet.anzLastbild = wirkend.size();
    gerechnet.lastbild = wirkend.data();
    QStringList aKurz;
    for (int i = 0; i < VRD.last.anzLastbild; i++)
        aKurz << (aNr[i] >= 0 ? QString::fromLatin1(LfKurzBez(aNr[i] + 2, &gerechnet)) : QString());
    return aKurz;
}

/* True when load image i stands in the factor text of the combination. */
static bool stehtImText(const VARO_LK *pLk, int i)
{
    return pLk->ein && pLk->faktor && pLk->ein[i] && zaehlt(pLk->faktor[i]);
}

void MainWindow::refreshLkFaktoren(int row)
{
    if (row < 0 || row >= VRD.last.anzLk || !VRD.last.lk)
        return;
    const VARO_LK *pLk = &VRD.last.lk[row];
    const QStringList aKurz = kurzbezeichnungen();

    QString text;
    if (pLk->g && zaehlt(pLk->fg))
        text += _fakTxt(pLk->fg, "G");
    if (pLk->w && zaehlt(pLk->fw))
        text += _fakTxt(pLk->fw, "W");
    for (int i = 0; i < VRD.last.anzLastbild; i++)
        if (!aKurz.at(i).isEmpty() && stehtImText(pLk, i))
            text += _fakTxt(pLk->faktor[i], aKurz.at(i).toLatin1().constData());
    if (text.length() < 3)
        text = QStringLiteral("-");
    else
        text.chop(3);   /* the trailing " + " */

    if (QStandardItem *pZelle = tabLastkombinationen->model->item(row, ISP_FAKTOREN))
        pZelle->setData(text, Qt::EditRole);
}

void MainWindow::refreshLkFaktorenAll()
{
    VRD.last.anzLk = QDATA.getQTLastkomb(VRD.last.anzLk, &VRD.last.lk, VRD.last.anzLastbild);
    lkTexteErneuern();
}

void MainWindow::lkTexteErneuern()
{
    for (int i = 0; i < VRD.last.anzLk; i++)
        refreshLkFaktoren(i);
}

void MainWindow::refreshLkFaktorenDialogfinished(int result)
{
    /* The editor's own handler ran first: the combination in VRD is new. */
    if (result == 1 && lkEditZeile >= 0)
        refreshLkFaktoren(lkEditZeile);
    lkEditZeile = -1;
    setMyProberty(this, "Dialog", false);
    updateAllWidgets(font());
    if (css)
        setStyleSheet(css->styleSheet());
}

/* ==================== Deleted load images ==================== */

void MainWindow::lastbilderVormerken(int typ, IQTabelle *t, int first, int last)
{
    /* Rows that go for a loaded backup lose nothing: its own combinations
    ** come with it. */
    if (m_bLaedt)
        return;
    /* VRD still holds the images of the rows: every change of a load table
    ** has copied the tables into it. */
    const QStringList aKurz = kurzbezeichnungen();
    for (int r = first; r <= last; r++) {
        const QStandardItem *pZelle = t->model->item(r, 0);
        const int nr = pZelle ? pZelle->data(Qt::UserRole).toInt() : -1;
        for (int i = 0; i < VRD.last.anzLastbild; i++) {
            if (VRD.last.lastbild[i].typ != typ || VRD.last.lastbild[i].lastfall != nr)
                continue;
            QStringList aNamen;
            for (int k = 0; k < VRD.last.anzLk && !aKurz.at(i).isEmpty(); k++) {
                if (!stehtImText(&VRD.last.lk[k], i))
                    continue;
                const QStandardItem *pName =
                    tabLastkombinationen->model->item(k, tabLastkombinationen->indexSpalte0());
                aNamen << (pName ? pName->text() : QString());
            }
            /* The load as its table shows it: by its name, by its label
            ** in the factor texts only where it has none. */
            const QStandardItem *pBild = t->model->item(r, t->indexSpalte0());
            const QString name = pBild ? pBild->text() : QString();
            const QString bild = name.trimmed().isEmpty() ? aKurz.at(i)
                                                          : QStringLiteral("\u201E%1\u201C").arg(name);
            if (!aNamen.isEmpty())
                m_lkVerluste.append(qMakePair(bild, aNamen));
            break;
        }
    }
}

/* The combinations quoted and joined ("A", "B" und "C", with German
** quotation marks); beyond nMax names the rest is counted ("A" und 4
** weiteren). */
static QString kombinationenText(const QStringList &aNamen, int nMax)
{
    QStringList aTeile;
    for (int k = 0; k < aNamen.size() && k < nMax; k++)
        aTeile << QStringLiteral("\u201E%1\u201C").arg(aNamen.at(k));
    const int nRest = aNamen.size() - aTeile.size();
    if (nRest > 0)
        return aTeile.join(QStringLiteral(", ")) + QStringLiteral(" und %1 weiteren").arg(nRest);
    const QString letzter = aTeile.takeLast();
    return aTeile.isEmpty() ? letzter : aTeile.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzter;
}

static QString verlusteText(const QList<QPair<QString, QStringList>> &aVerluste, int nMax)
{
    if (aVerluste.size() == 1) {
        const QStringList &aNamen = aVerluste.first().second;
        return QStringLiteral("Lastbild %1 gel\u00F6scht und aus %2 %3 entfernt.")
            .arg(aVerluste.first().first,
                 aNamen.size() == 1 ? QStringLiteral("der Lastkombination") : QStringLiteral("den Lastkombinationen"),
                 kombinationenText(aNamen, nMax));
    }
    QStringList aTeile;
    for (const auto &v : aVerluste)
        aTeile << v.first + QStringLiteral(" aus ") + kombinationenText(v.second, nMax);
    return QStringLiteral("Lastbilder gel\u00F6scht und aus Lastkombinationen entfernt: ") +
           aTeile.join(QStringLiteral(", ")) + QLatin1Char('.');
}

void MainWindow::lastbilderEntferntMelden()
{
    if (m_lkVerluste.isEmpty())
        return;
    const QList<QPair<QString, QStringList>> aVerluste = m_lkVerluste;
    m_lkVerluste.clear();
    /* One line of the status bar: it draws its message between a small
    ** margin and the size grip, which 40 pixels leave room for; names that
    ** do not fit are counted instead, and a line still too long is cut with
    ** an ellipsis. */
    const QFontMetrics fm = statusBar()->fontMetrics();
    const int nBreite = width() - 40;
    int nMax = 0;
    for (const auto &v : aVerluste)
        nMax = qMax(nMax, (int)v.second.size());
    QString text = verlusteText(aVerluste, nMax);
    while (nMax > 1 && fm.horizontalAdvance(text) > nBreite)
        text = verlusteText(aVerluste, --nMax);
    statusHinweis(text);
}
