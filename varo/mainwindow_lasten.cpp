/* mainwindow_lasten.cpp -- the load-combination list of the main window: the
** factor text of each combination and the hand-over to the editor.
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

#include <QStandardItem>
#include <QVector>
#include <cmath>

/* A factor counts when it does not round to 0.00. */
static bool zaehlt(double faktor)
{
    return roundXY(std::fabs(faktor), 2) != 0.0;
}

void MainWindow::refreshLkFaktoren(int row)
{
    if (row < 0 || row >= VRD.last.anzLk || !VRD.last.lk)
        return;
    const VARO_LK *pLk = &VRD.last.lk[row];
    /* The short labels count the load images as the calculation does: an
    ** image that loads nothing is left out and does not count. */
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

    QString text;
    if (pLk->g && zaehlt(pLk->fg))
        text += _fakTxt(pLk->fg, "G");
    if (pLk->w && zaehlt(pLk->fw))
        text += _fakTxt(pLk->fw, "W");
    for (int i = 0; i < VRD.last.anzLastbild && pLk->ein && pLk->faktor; i++)
        if (aNr[i] >= 0 && pLk->ein[i] && zaehlt(pLk->faktor[i]))
            text += _fakTxt(pLk->faktor[i], LfKurzBez(aNr[i] + 2, &gerechnet));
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
