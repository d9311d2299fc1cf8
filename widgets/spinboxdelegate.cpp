/* spinboxdelegate.cpp -- editor and display of number cells.
**
** The cell keeps a double in its edit role; the table and the editor show
** it with '.', whatever the user's locale, so that a number never changes
** its look when its cell is opened; the editor reads ',' as well.
*/
#include "spinboxdelegate.h"
#include "zezespinbox.h"

#include <QLocale>

// Keeps the range, decimals and step that each new editor of a number cell is given.
SpinBoxDelegate::SpinBoxDelegate(QObject *parent, int decimals, double minimum,
                                 double maximum, double step)
    : QStyledItemDelegate(parent),
      m_minimum(minimum),
      m_decimals(decimals),
      m_maximum(maximum),
      m_step(step)
{
}

// Only editors created afterwards get the new range, since createEditor alone reads it.
void SpinBoxDelegate::set_minmax(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void SpinBoxDelegate::set_precision(int decimals)
{
    m_decimals = decimals;
}

void SpinBoxDelegate::setFeldname(const QString &name)
{
    m_feldname = name;
}

void SpinBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    // Asks for right alignment, matching the editor set up in createEditor.
    QStyleOptionViewItem opt = option;
    opt.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    QStyledItemDelegate::paint(painter, opt, index);
}

QWidget *SpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &index) const
{
    // A frameless editor sized to the cell by updateEditorGeometry; setZelle hands it the index it
    // edits.
    ZEZESpinBox *pEditor = new ZEZESpinBox(parent);
    pEditor->setDecimals(m_decimals);
    pEditor->setRange(m_minimum, m_maximum);
    pEditor->setSingleStep(m_step);
    pEditor->setFrame(false);
    pEditor->setAlignment(Qt::AlignRight);
    pEditor->setFeldname(m_feldname);
    pEditor->setZelle(index);
    return pEditor;
}

void SpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    ZEZESpinBox *pEditor = qobject_cast<ZEZESpinBox *>(editor);
    if (!pEditor) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // A cell without a number reads as 0.0, which setValue then keeps inside the range: with a
    // minimum of 1 the editor shows 1.
    pEditor->setValue(index.model()->data(index, Qt::EditRole).toDouble());
}

void SpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    ZEZESpinBox *pEditor = qobject_cast<ZEZESpinBox *>(editor);
    if (!pEditor) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Takes text the user typed but has not yet confirmed into value(), so the model gets what the
    // editor shows.
    pEditor->interpretText();
    (void)pEditor->begrenzungMelden();
    model->setData(index, pEditor->value(), Qt::EditRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

QString SpinBoxDelegate::displayText(const QVariant &value, const QLocale &) const
{
    // The C locale always writes '.', whatever the user's locale: 1234.5 with 2 decimals shows as
    // "1234.50".
    return QLocale::c().toString(value.toDouble(), 'f', m_decimals);
}

void SpinBoxDelegate::valueChanged(double)
{
    // Works only as a slot connected to an editor's signal: called directly it has no sender and
    // commits nothing.
    QWidget *pEditor = qobject_cast<QWidget *>(sender());
    if (pEditor)
        emit commitData(pEditor);
}
