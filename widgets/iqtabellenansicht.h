/* iqtabellenansicht.h -- the table view of IQTabelle.
**
** Tab and Shift+Tab step through the user cells and, past the last or
** before the first, hand the focus on to the next or previous control;
** Ctrl+Tab and Ctrl+Shift+Tab leave the table from any cell. The keyboard
** never stops on the row icons in front of the user columns: they are
** buttons for the mouse, and the keys of the table do their work.
** Rows are measured anew whenever the columns have changed their widths,
** also by stretching, which the header reports to nobody.
** In a table whose rows open an editor of their own (an edit icon column),
** Return and F2 on a row, and Space on a cell without an editor of its own,
** open it as a click on the icon does.
** While the view has the focus and the user works with the keyboard
** (iqfokus.h), the current cell carries a plain frame (the whole view when
** it has no current cell): the style's own mark is hardly seen on a
** selected row.
*/
#ifndef IQTABELLENANSICHT_H
#define IQTABELLENANSICHT_H

#include "iqfokus.h"

#include <QModelIndex>
#include <QTableView>
#include <QVector>

class IQTabellenAnsicht : public QTableView
{
    Q_OBJECT

public:
    explicit IQTabellenAnsicht(QWidget *parent = nullptr);

    /* The first model column that the keyboard may reach; the columns in
    ** front of it are the row icons. */
    void setErsteSpalte(int spalte);
    int ersteSpalte() const;

    /* True while a cell of the view is being edited. */
    bool imEditieren() const;

    /* The model column whose click opens the row's own editor; -1 (the
    ** start) when the rows have none. */
    void setEditorSpalte(int spalte);
    int editorSpalte() const;

    /* True while the view draws the keyboard's frame: it has the focus, no
    ** cell is being edited and the user's last input came from the
    ** keyboard. */
    bool zeigtTastaturRahmen() const;

signals:
    /* The keyboard asks for the editor of a row: index is the row's cell
    ** in the editor column. */
    void zeileBearbeiten(const QModelIndex &index);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QModelIndex schritt(int richtung) const;
    QModelIndex ersteZelleDerZeile(int row) const;

    bool zeileOeffnen(const QKeyEvent *event);
    void fokusZeichnen();

    int m_ersteSpalte;
    int m_editorSpalte;
    QVector<int> m_spaltenBreiten;   /* column widths the rows were measured for */
};

#endif
