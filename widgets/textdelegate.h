/* textdelegate.h -- text cells: the usual line editor, which takes only what
** the input file keeps of the cell (iqtextvalidator.h). Escape throws the
** entry away, and the notice about it goes with it.
*/
#ifndef TEXTDELEGATE_H
#define TEXTDELEGATE_H

#include <QString>
#include <QStyledItemDelegate>

class TextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TextDelegate(QObject *parent,
                 int maxZeichen,          /* characters the cell keeps, 0 any */
                 const QString &feldname); /* name under which the user is told */

    /* The base delegate's editor; a line editor gets the validator. */
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    int m_maxZeichen;
    QString m_feldname;
};

#endif
