/* comboboxdelegate.h -- choice cells edited with a combo box; a choice lands
** in the model at once, without leaving the cell. The editor is as wide as
** its longest entry, also where the cell is narrower.
*/
#ifndef COMBOBOXDELEGATE_H
#define COMBOBOXDELEGATE_H

#include <QStringList>
#include <QStyledItemDelegate>

class ComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ComboBoxDelegate(QObject *parent, QStringList choices);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    /* The cell's rectangle, widened to the combo box's longest entry when
    ** the cell is narrower, and moved left as far as needed to stay within
    ** the view. */
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

public slots:
    void currentIndexChanged(int);

private:
    QStringList m_choices;
};

#endif
