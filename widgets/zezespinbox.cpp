/* zezespinbox.cpp -- decimal spin box for German and C-locale input.
**
** The pattern's quantifier is written "{0,9}": QRegularExpression reads "{,9}"
** literally, which would refuse every decimal.
*/
#include "zezespinbox.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

ZEZESpinBox::ZEZESpinBox(QWidget *parent)
    : QDoubleSpinBox(parent),
      m_trennzeichen(QStringLiteral(","))
{
    setAlignment(Qt::AlignRight);
    const QString muster = QStringLiteral("-?[0-9]*[.") + m_trennzeichen
                           + QStringLiteral("]?[0-9]{0,9}");
    lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(muster), this));
}

QValidator::State ZEZESpinBox::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

double ZEZESpinBox::valueFromText(const QString &text) const
{
    QString s = text;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!suffix().isEmpty())
        s.remove(suffix(), Qt::CaseSensitive);
    if (!prefix().isEmpty())
        s.remove(prefix(), Qt::CaseSensitive);
    bool ok = false;
    const double wert = s.toDouble(&ok);
    return ok ? wert : 0.0;
}
