/* iqtabellenansicht.cpp -- keyboard steps of the table view. */
#include "iqtabellenansicht.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

IQTabellenAnsicht::IQTabellenAnsicht(QWidget *parent)
    : QTableView(parent), m_ersteSpalte(0), m_editorSpalte(-1)
{
    IQTastaturBeobachten();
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

void IQTabellenAnsicht::setEditorSpalte(int spalte)
{
    m_editorSpalte = spalte < 0 ? -1 : spalte;
}

int IQTabellenAnsicht::editorSpalte() const
{
    return m_editorSpalte;
}

/* Return and F2 open the row's editor from any cell of the row, Space only
** from a cell that has no editor or check box of its own: there Space
** belongs to the cell, as in every view. True when the key opened it. */
bool IQTabellenAnsicht::zeileOeffnen(const QKeyEvent *event)
{
    const QAbstractItemModel *m = model();
    const QModelIndex cur = currentIndex();
    if (m_editorSpalte < 0 || !m || !cur.isValid() || imEditieren())
        return false;
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int key = event->key();
    if (key == Qt::Key_Space) {
        const Qt::ItemFlags f = cur.flags();
        if (cur.column() != m_editorSpalte && (f & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
            return false;
    } else if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_F2) {
        return false;
    }
    const QModelIndex ziel = m->index(cur.row(), m_editorSpalte, rootIndex());
    if (!ziel.isValid() || !(ziel.flags() & Qt::ItemIsEnabled))
        return false;
    emit zeileBearbeiten(ziel);
    return true;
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
    if (zeileOeffnen(event)) {
        event->accept();
        return;
    }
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
    fokusZeichnen();
}

bool IQTabellenAnsicht::zeigtTastaturRahmen() const
{
    return !imEditieren() && IQTastaturFokus(this);
}

/* A frame of two pixels in the text colour, which stands out from the
** selected row as from the plain one, around the current cell; around the
** whole view while it has no current cell on show. Only while the user
** works with the keyboard: the look under the mouse stays as it was. */
void IQTabellenAnsicht::fokusZeichnen()
{
    if (!zeigtTastaturRahmen())
        return;
    QRect r = visualRect(currentIndex());
    const bool bZelle = currentIndex().isValid() && r.isValid() && r.intersects(viewport()->rect());
    if (!bZelle)
        r = viewport()->rect();
    QPainter p(viewport());
    IQFokusRahmenZeichnen(&p, r, palette().color(bZelle ? QPalette::Text : QPalette::Highlight));
}
