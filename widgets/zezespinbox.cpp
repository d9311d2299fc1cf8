/* zezespinbox.cpp -- decimal spin box for German and C-locale input.
**
** The pattern's quantifier is written "{0,9}": QRegularExpression reads "{,9}"
** literally, which would refuse every decimal.
*/
#include "zezespinbox.h"
#include "widgets_global.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QWheelEvent>

/* ==================== Wheel ==================== */

/* A wheel event for a box without the focus is left unaccepted, so that the
** application hands it on to the box's parents. */
class RadFilter : public QObject
{
public:
    explicit RadFilter(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel) {
            QWidget *w = qobject_cast<QWidget *>(obj);
            if (w && !w->hasFocus()) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(obj, event);
    }
};

static void radFilterSetzen(QWidget *w)
{
    /* One filter per box: a second call leaves it alone. */
    if (w->property("varo_radfilter").toBool())
        return;
    w->setProperty("varo_radfilter", true);
    w->setFocusPolicy(Qt::StrongFocus);
    w->installEventFilter(new RadFilter(w));
}

void radNurMitFokus(QWidget *root)
{
    if (!root)
        return;
    QList<QWidget *> boxen;
    if (qobject_cast<QAbstractSpinBox *>(root) || qobject_cast<QComboBox *>(root))
        boxen << root;
    for (QAbstractSpinBox *sb : root->findChildren<QAbstractSpinBox *>())
        boxen << sb;
    for (QComboBox *cb : root->findChildren<QComboBox *>())
        boxen << cb;
    for (QWidget *w : boxen)
        if (!qobject_cast<ZEZESpinBox *>(w))   /* which takes care of itself */
            radFilterSetzen(w);
}

/* ==================== Spin box ==================== */

ZEZESpinBox::ZEZESpinBox(QWidget *parent)
    : QDoubleSpinBox(parent),
      m_trennzeichen(QStringLiteral(",")),
      m_gelesen(0.0),
      m_neu(false)
{
    setAlignment(Qt::AlignRight);
    /* Not by the wheel: a turn over the box while the page scrolls must
    ** neither focus it nor change it. */
    setFocusPolicy(Qt::StrongFocus);
    const QString muster = QStringLiteral("-?[0-9]*[.") + m_trennzeichen
                           + QStringLiteral("]?[0-9]{0,9}");
    lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(muster), this));
    connect(this, &QAbstractSpinBox::editingFinished, this, [this]() { (void)begrenzungMelden(); });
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
    m_getippt = s.trimmed();
    m_gelesen = ok ? wert : 0.0;
    m_neu = ok;
    return ok ? wert : 0.0;
}

void ZEZESpinBox::setFeldname(const QString &name)
{
    m_feldname = name;
}

QString ZEZESpinBox::feldname() const
{
    return m_feldname;
}

int ZEZESpinBox::begrenzungMelden()
{
    if (!m_neu)
        return 0;
    m_neu = false;
    /* The box rounds to its decimals before it holds the value to the
    ** limits: 69,999 in a box of two decimals up to 70 is no limitation. */
    const double gerundet = QString::number(m_gelesen, 'f', decimals()).toDouble();
    if (gerundet >= minimum() && gerundet <= maximum())
        return 0;
    if (WIDGETS_WERT_BEGRENZT)
        WIDGETS_WERT_BEGRENZT(m_feldname, m_getippt, minimum(), maximum(), decimals());
    return 1;
}

void ZEZESpinBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        /* Unaccepted, the event goes on to the parents: the page scrolls. */
        event->ignore();
        return;
    }
    QDoubleSpinBox::wheelEvent(event);
}
