/* spinboxdelegate.h -- number cells: fixed-point text with a point in the
** table, and a ZEZESpinBox as editor that opens showing the number as the
** cell shows it and takes a point or a comma.
*/
#ifndef SPINBOXDELEGATE_H
#define SPINBOXDELEGATE_H

#include <QStyledItemDelegate>

class SpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    SpinBoxDelegate(QObject *parent,
                    int decimals,       /* decimals shown and edited */
                    double minimum,     /* smallest value of the editor */
                    double maximum,     /* largest value of the editor */
                    double step);       /* single step of the editor */

    void set_minmax(double minimum, double maximum);
    void set_precision(int decimals);

    /* The name under which the user is told when an editor held a typed
    ** value to the limits (the column's title and unit). */
    void setFeldname(const QString &name);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    /* The value in the C locale, fixed-point with the delegate's decimals. */
    QString displayText(const QVariant &value, const QLocale &locale) const override;

public slots:
    void valueChanged(double);

private:
    QString m_feldname;
    double m_minimum;
    int m_decimals;
    double m_maximum;
    double m_step;
};

#endif
