/* comboboxdelegate.cpp -- choice cells.
**
** A cell text that is not among the choices leaves the combo box on its
** first entry; the cell changes only when the user picks an entry.
*/
#include "comboboxdelegate.h"

#include "zezespinbox.h"

#include <QComboBox>

// The choices keep their given order, which is the order of the combo box's entries; every editor
// this delegate creates gets the same list.
ComboBoxDelegate::ComboBoxDelegate(QObject *parent, QStringList choices)
    : QStyledItemDelegate(parent),
      m_choices(choices)
{
}

QWidget *ComboBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    QComboBox *pCombo = new QComboBox(parent);
    pCombo->addItems(m_choices);
    radNurMitFokus(pCombo);
    // Connected only after addItems, so the first entry that filling the list selects is not
    // committed; from here on every index change emits commitData, including one caused by
    // setEditorData.
    connect(pCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &ComboBoxDelegate::currentIndexChanged);
    return pCombo;
}

void ComboBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QComboBox *pCombo = qobject_cast<QComboBox *>(editor);
    if (!pCombo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.model()->data(index, Qt::EditRole).toString();
    // The match is exact and case-sensitive: a cell holding "ja" does not select "Ja". With no
    // match the model keeps its text until the user picks.
    const int i = pCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        pCombo->setCurrentIndex(i);
}

void ComboBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    QComboBox *pCombo = qobject_cast<QComboBox *>(editor);
    if (!pCombo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // The entry's text is stored, not its index, so the model holds what the user saw.
    model->setData(index, pCombo->currentText(), Qt::EditRole);
}

void ComboBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    QComboBox *pCombo = qobject_cast<QComboBox *>(editor);
    if (!pCombo) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    /* A combo box's size hint covers its longest entry with the arrow. */
    QRect r = option.rect;
    // Example: a 60-pixel cell at x = 240 with a 110-pixel hint in a 300-pixel parent gets width
    // 110; its right edge 349 exceeds 299, so it moves to x = 190.
    r.setWidth(qMax(r.width(), pCombo->sizeHint().width()));
    if (QWidget *pEltern = editor->parentWidget())
        if (r.right() > pEltern->width() - 1)
            r.moveLeft(qMax(0, pEltern->width() - r.width()));
    editor->setGeometry(r);
}

void ComboBoxDelegate::currentIndexChanged(int)
{
    // sender() is the combo box connected in createEditor; on a direct call it is null and nothing
    // is committed.
    QWidget *pEditor = qobject_cast<QWidget *>(sender());
    if (pEditor)
        emit commitData(pEditor);
}
