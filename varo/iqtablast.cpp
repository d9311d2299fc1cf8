/* iqtablast.cpp -- the reactions of the load tables and of the
** load-combination list, and the terms of a combination's factor text.
**
** A load introduced at the surface has no depth of its own: its z cell is
** shown but not editable until the introduction is "Frei".
*/
#include "iqtablast.h"
#include "dialoglkedit.h"
#include "mainwindow.h"
#include "rivivizave.h"
#include "varo_ui_global.h"

#include <cstring>

/* ==================== Internals ==================== */

/* Enables the depth cell of the item's row exactly when the item is the
** introduction cell and its text differs from "Oberflaeche". */
static void tiefenRegel(QStandardItemModel *model, QStandardItem *item, int spEinleitung, int spZ)
{
    if (!item || spEinleitung < 0 || item->column() != spEinleitung)
        return;
    QStandardItem *pZ = model->item(item->row(), spZ);
    if (!pZ)
        return;
    const QString einleitung = item->data(Qt::EditRole).toString();
    pZ->setEnabled(einleitung != QStringLiteral("Oberfl\u00E4che"));
}

/* ==================== Tables ==================== */

IQTabFLast::IQTabFLast(QWidget *parent) : IQTabelle(parent) {}

void IQTabFLast::checkItem(QStandardItem *)
{
}

IQTabSLast::IQTabSLast(QWidget *parent) : IQTabelle(parent) {}

void IQTabSLast::checkItem(QStandardItem *item)
{
    tiefenRegel(model, item, ISP_EINLEITUNG_SL, ISP_Z_SL);
}

IQTabBLast::IQTabBLast(QWidget *parent) : IQTabelle(parent) {}

void IQTabBLast::checkItem(QStandardItem *item)
{
    tiefenRegel(model, item, ISP_EINLEITUNG_BL, ISP_Z_BL);
}

IQTabLLast::IQTabLLast(QWidget *parent) : IQTabelle(parent) {}

void IQTabLLast::checkItem(QStandardItem *item)
{
    tiefenRegel(model, item, ISP_EINLEITUNG_LL, ISP_Z_LL);
}

IQTabLkListe::IQTabLkListe(QWidget *parent) : IQTabelle(parent) {}

void IQTabLkListe::checkClickedIndex(const QModelIndex &index)
{
    if (!index.isValid() || index.column() != ISP_CALL_LKEDIT || !mainWin || !mainWin->dialogLkEdit)
        return;
    mainWin->lkEditZeile = index.row();
    mainWin->dialogLkEdit->showDialog(index.row());
    /* The style sheet marks the window while the editor is open. */
    mainWin->setMyProberty(mainWin, "Dialog", true);
    mainWin->refreshMyStyleSheet();
}

/* ==================== Factor text ==================== */

QString _fakTxt(double factor, const char *name)
{
    char zZahl[32];
    (void)formatNumber(factor, 882, 20, 5, 2, zZahl, sizeof zZahl);
    QString term;
    if (std::strcmp(zZahl, "1") != 0) {
        /* The window writes factors with the decimal comma of its users. */
        term = QString::fromLatin1(zZahl).replace(QLatin1Char('.'), QLatin1Char(',')) + QChar(0x00B7);
    }
    return term + QString::fromLatin1(name ? name : "") + QStringLiteral(" + ");
}
