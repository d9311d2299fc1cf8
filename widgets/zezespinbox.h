/* zezespinbox.h -- a double spin box that takes a comma or a point.
**
** What the user may type is limited by the line edit's validator alone:
** an optional leading minus, digits, one separator, at most nine decimals.
*/
#ifndef ZEZESPINBOX_H
#define ZEZESPINBOX_H

#include <QDoubleSpinBox>
#include <QString>

class ZEZESpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit ZEZESpinBox(QWidget *parent = nullptr);

    /* Always acceptable: the validator has already refused what is wrong. */
    QValidator::State validate(QString &text, int &pos) const override;

    /* Reads the text with ',' or '.' as separator, without suffix and
    ** prefix; text that is no number gives 0. */
    double valueFromText(const QString &text) const override;

private:
    QString m_trennzeichen;
};

#endif
