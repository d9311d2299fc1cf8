/* iqtabellenansicht.cpp -- keyboard steps of the table view. */
#include "iqtabellenansicht.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>

IQTabellenAnsicht::IQTabellenAnsicht(QWidget *parent)
    : QTableView(parent), m_ersteSpalte(0)
{
}

void IQTabellenAnsicht::setErsteSpalte(int spalte)
{
    m_ersteSpalte = spalte < 0 ? 0 : spalte;
}

int IQTabellenAnsicht::ersteSpalte() const
{
    return m_ersteSpalte;
}

bool IQTabellenAnsicht::imEditieren() const
{
    return state() == EditingState;
}

/* The next (richtung 1) or previous (-1) cell that Tab stops on, in the
** order the user sees rows and columns; invalid past either end. Hidden
** rows and columns, the row icons and disabled cells are passed over. */
QModelIndex IQTabellenAnsicht::schritt(int richtung) const
{
    const QAbstractItemModel *m = model();
    if (!m)
        return QModelIndex();
    const int nZeilen = m->rowCount(rootIndex());
    const int nSpalten = m->columnCount(rootIndex());
    if (nZeilen == 0 || nSpalten == 0)
        return QModelIndex();
    const QHeaderView *pZeilen = verticalHeader();
    const QHeaderView *pSpalten = horizontalHeader();
    const QModelIndex cur = currentIndex();
    int vz, vs;
    if (cur.isValid()) {
        vz = pZeilen->visualIndex(cur.row());
        vs = pSpalten->visualIndex(cur.column());
    } else if (richtung > 0) {
        vz = 0;
        vs = -1;
    } else {
        vz = nZeilen - 1;
        vs = nSpalten;
    }
    for (;;) {
        vs += richtung;
        if (vs >= nSpalten) {
            vs = 0;
            vz++;
        } else if (vs < 0) {
            vs = nSpalten - 1;
            vz--;
        }
        if (vz < 0 || vz >= nZeilen)
            return QModelIndex();
        const int r = pZeilen->logicalIndex(vz);
        const int c = pSpalten->logicalIndex(vs);
        if (c < m_ersteSpalte || isRowHidden(r) || isColumnHidden(c))
            continue;
        const QModelIndex i = m->index(r, c, rootIndex());
        if (i.flags() & Qt::ItemIsEnabled)
            return i;
    }
}

/* The first user cell of a row as the user sees the columns; invalid when
** the row has none on show. */
QModelIndex IQTabellenAnsicht::ersteZelleDerZeile(int row) const
{
    const QAbstractItemModel *m = model();
    const QHeaderView *pSpalten = horizontalHeader();
    for (int vs = 0; m && vs < m->columnCount(rootIndex()); vs++) {
        const int c = pSpalten->logicalIndex(vs);
        if (c >= m_ersteSpalte && !isColumnHidden(c))
            return m->index(row, c, rootIndex());
    }
    return QModelIndex();
}

QModelIndex IQTabellenAnsicht::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    /* Tab past the last cell and Shift+Tab before the first find no cell:
    ** the view then lets the focus go on to the next control. */
    if (cursorAction == MoveNext)
        return schritt(1);
    if (cursorAction == MovePrevious)
        return schritt(-1);
    QModelIndex neu = QTableView::moveCursor(cursorAction, modifiers);
    if (neu.isValid() && neu.column() < m_ersteSpalte) {
        const QModelIndex user = ersteZelleDerZeile(neu.row());
        if (user.isValid())
            neu = user;
    }
    return neu;
}

void IQTabellenAnsicht::keyPressEvent(QKeyEvent *event)
{
    /* Ctrl+Tab leaves a widget that keeps Tab for itself. */
    const bool bTab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (bTab && (event->modifiers() & Qt::ControlModifier)) {
        const bool bVor = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
        if (QAbstractScrollArea::focusNextPrevChild(bVor)) {
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void IQTabellenAnsicht::paintEvent(QPaintEvent *event)
{
    /* A stretched column gets its width late and without a signal: the rows
    ** are measured for the widths they are about to be drawn in. */
    QVector<int> breiten;
    const QAbstractItemModel *m = model();
    for (int c = 0; m && c < m->columnCount(rootIndex()); c++)
        breiten.append(columnWidth(c));
    if (breiten != m_spaltenBreiten) {
        m_spaltenBreiten = breiten;
        if (m && m->rowCount(rootIndex()) > 0)
            resizeRowsToContents();
    }
    QTableView::paintEvent(event);
}
