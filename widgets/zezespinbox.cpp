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
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QWheelEvent>

/* The box inside begrenzungMelden while it tells its hook; null outside. */
static ZEZESpinBox *s_pMeldend = nullptr;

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

/* ==================== Validator ==================== */

/* The number of a box's text: without prefix and suffix, trimmed. */
static QString zahlTeil(const QString &text, const QString &prefix, const QString &suffix)
{
    QString zahl = text;
    if (!prefix.isEmpty() && zahl.startsWith(prefix))
        zahl.remove(0, prefix.size());
    if (!suffix.isEmpty() && zahl.endsWith(suffix))
        zahl.chop(suffix.size());
    return zahl.trimmed();
}

static bool hatZiffer(const QString &zahl)
{
    for (const QChar c : zahl)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    return false;
}

/* The pattern applies to the number alone: the box's prefix and suffix stay
** in the line edit while the user types between them (the spin box keeps the
** cursor out of them). A box with fewer decimals than typed rounds, a box
** without decimals too: a separator refused there would turn "7,5" into 75. */
class ZahlValidator : public QRegularExpressionValidator
{
public:
    ZahlValidator(const QString &muster, ZEZESpinBox *box)
        : QRegularExpressionValidator(QRegularExpression(muster), box), m_box(box)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        QString zahl = input;
        int p = pos;
        const QString prefix = m_box->prefix(), suffix = m_box->suffix();
        if (!prefix.isEmpty() && zahl.startsWith(prefix)) {
            zahl.remove(0, prefix.size());
            p = qMax(0, p - prefix.size());
        }
        if (!suffix.isEmpty() && zahl.endsWith(suffix))
            zahl.chop(suffix.size());
        p = qMin(p, zahl.size());
        return QRegularExpressionValidator::validate(zahl, p);
    }

private:
    const ZEZESpinBox *m_box;
};

/* ==================== Spin box ==================== */

ZEZESpinBox::ZEZESpinBox(QWidget *parent)
    : QDoubleSpinBox(parent),
      m_trennzeichen(QStringLiteral(",")),
      m_gelesen(0.0),
      m_neu(false),
      m_anfang(0.0),
      m_imEdit(false),
      m_behalten(false),
      m_schritt(false),
      m_wartet(false)
{
    setAlignment(Qt::AlignRight);
    /* Not by the wheel: a turn over the box while the page scrolls must
    ** neither focus it nor change it. */
    setFocusPolicy(Qt::StrongFocus);
    /* Shown with a point and never grouped, as the cells of the tables show
    ** their numbers, whatever the user's locale; a cell editor sets the
    ** German locale afterwards and shows a comma. */
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    setLocale(c);
    const QString muster = QStringLiteral("-?[0-9]*[.") + m_trennzeichen
                           + QStringLiteral("]?[0-9]{0,9}");
    lineEdit()->setValidator(new ZahlValidator(muster, this));
    /* A cell editor tells when its delegate hands the value to the cell:
    ** the edit of a cell also ends when Escape throws its text away. Return
    ** has the box write its value into its text before the delegate comes:
    ** what was typed is kept for the notice until then. */
    connect(this, &QAbstractSpinBox::editingFinished, this, [this]() {
        if (m_zelle.isValid())
            m_wartet = m_neu || m_behalten;
        else
            (void)begrenzungMelden();
    });
    /* The line edit tells of the user's key before the box reads the text:
    ** the value is still the one from before the edit. */
    connect(lineEdit(), &QLineEdit::textEdited, this, [this]() {
        m_wartet = false;
        if (!m_imEdit) {
            m_anfang = value();
            m_imEdit = true;
        }
    });
}

QValidator::State ZEZESpinBox::validate(QString &text, int &) const
{
    return hatZiffer(zahlTeil(text, prefix(), suffix())) ? QValidator::Acceptable : QValidator::Intermediate;
}

void ZEZESpinBox::fixup(QString &text) const
{
    /* A number is left as it is: the base would take the C locale's group
    ** separator ',' out of it, which is a decimal sign here. */
    if (hatZiffer(zahlTeil(text, prefix(), suffix())))
        return;
    /* Without a user's edit (a text set by a program) the value has not
    ** moved since the edit began. */
    text = prefix() + textFromValue(m_imEdit ? m_anfang : value()) + suffix();
    m_behalten = true;
}

QString ZEZESpinBox::textFromValue(double value) const
{
    /* Whatever locale a caller gives the box: a group separator would be
    ** read back as a decimal sign. */
    QLocale l = locale();
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l.toString(value, 'f', decimals());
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
    if (!m_wartet) {
        m_getippt = s.trimmed();
        m_gelesen = ok ? wert : 0.0;
        m_neu = ok;
    }
    /* The value is what the box shows: more decimals may be typed than it
    ** keeps, and a value the user never sees must not reach the record. */
    return ok ? QString::number(wert, 'f', decimals()).toDouble() : 0.0;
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
    m_imEdit = false;
    m_wartet = false;
    if (m_behalten) {
        m_behalten = false;
        m_neu = false;
        if (WIDGETS_WERT_BEHALTEN) {
            s_pMeldend = this;
            WIDGETS_WERT_BEHALTEN(m_feldname, value(), decimals());
            s_pMeldend = nullptr;
        }
        return 1;
    }
    if (!m_neu)
        return 0;
    m_neu = false;
    /* The box rounds to its decimals before it holds the value to the
    ** limits: 69,999 in a box of two decimals up to 70 is no limitation. */
    const double gerundet = QString::number(m_gelesen, 'f', decimals()).toDouble();
    if (gerundet < minimum() || gerundet > maximum()) {
        if (WIDGETS_WERT_BEGRENZT) {
            s_pMeldend = this;
            WIDGETS_WERT_BEGRENZT(m_feldname, m_getippt, minimum(), maximum(), decimals());
            s_pMeldend = nullptr;
        }
        return 1;
    }
    /* Trailing zeros ("2.50" for 2.5) change nothing. */
    if (gerundet == m_gelesen)
        return 0;
    if (WIDGETS_WERT_GERUNDET) {
        s_pMeldend = this;
        WIDGETS_WERT_GERUNDET(m_feldname, m_getippt, gerundet, decimals());
        s_pMeldend = nullptr;
    }
    return 1;
}

void ZEZESpinBox::setZelle(const QModelIndex &zelle)
{
    m_zelle = zelle;
}

QModelIndex ZEZESpinBox::zelle() const
{
    return m_zelle;
}

ZEZESpinBox *ZEZESpinBox::meldendesFeld()
{
    return s_pMeldend;
}

bool ZEZESpinBox::inEingabe() const
{
    return m_imEdit && !m_schritt;
}

void ZEZESpinBox::eingabeAbschliessen()
{
    if (!m_imEdit)
        return;
    interpretText();
    emit editingFinished();
}

void ZEZESpinBox::stepBy(int steps)
{
    m_schritt = true;
    QDoubleSpinBox::stepBy(steps);
    m_schritt = false;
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
