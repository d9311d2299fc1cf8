/* iqspalte.cpp -- constructors of the column descriptions.
**
** Titles pass through convertQString so that callers write umlauts and
** Greek letters as "~" escapes in plain-ASCII literals.
*/
#include "iqspalte.h"
#include "iqstring.h"

// An editable text column titled "Titel" with two decimals and a range of -9999.99 to 9999.99; the
// title is not passed through convertQString.
IQSPalte::IQSPalte()
    : titel(QStringLiteral("Titel")), einheit(QStringLiteral("-")), breite(0), art(SP_TEXT),
      nachkomma(2), minimum(-9999.99), maximum(9999.99), defaultWert(0.0),
      auswahl(QStringLiteral("?")), defaultCheck(false), maxZeichen(0), m_editable(true)
{
}

// Number settings are all zero here, and the choices are kept as given.
IQSPalte::IQSPalte(QString titel_, QStringList auswahl_, int breite_)
    : titel(convertQString(titel_)), einheit(QStringLiteral("-")), breite(breite_), art(SP_LISTE),
      nachkomma(0), minimum(0.0), maximum(0.0), defaultWert(0.0),
      auswahl(auswahl_), defaultCheck(false), maxZeichen(0), m_editable(true)
{
    // With an empty list, defaultText stays empty and first() is never called.
    if (!auswahl.isEmpty())
        defaultText = auswahl.first();
}

IQSPalte::IQSPalte(QString titel_, QString einheit_, double defaultWert_, double minimum_,
                   double maximum_, int nachkomma_, int breite_)
    : titel(convertQString(titel_)), einheit(einheit_), breite(breite_), art(SP_ZAHL),
      nachkomma(nachkomma_), minimum(minimum_), maximum(maximum_), defaultWert(defaultWert_),
      auswahl(QStringLiteral("?")), defaultCheck(false), maxZeichen(0), m_editable(true)
{
    // The members already hold the parameters, so swapping from the parameters exchanges them:
    // minimum 5 and maximum 1 become 1 and 5.
    if (minimum > maximum) {
        minimum = maximum_;
        maximum = minimum_;
    }
}

// A text column keeps zero decimals and a range of 0..0.
IQSPalte::IQSPalte(QString titel_, QString defaultText_, int breite_)
    : titel(convertQString(titel_)), einheit(QStringLiteral("-")), breite(breite_), art(SP_TEXT),
      defaultText(defaultText_), nachkomma(0), minimum(0.0), maximum(0.0), defaultWert(0.0),
      auswahl(QStringLiteral("?")), defaultCheck(false), maxZeichen(0), m_editable(true)
{
}

// Delegates after decoding the literal as UTF-8.
IQSPalte::IQSPalte(QString titel_, const char *defaultText_, int breite_)
    : IQSPalte(titel_, QString::fromUtf8(defaultText_), breite_)
{
}

// The number settings repeat the default constructor's: two decimals and -9999.99 to 9999.99.
IQSPalte::IQSPalte(QString titel_, bool defaultCheck_, int breite_)
    : titel(convertQString(titel_)), einheit(QStringLiteral("-")), breite(breite_), art(SP_CHECK),
      nachkomma(2), minimum(-9999.99), maximum(9999.99), defaultWert(0.0),
      auswahl(QStringLiteral("?")), defaultCheck(defaultCheck_), maxZeichen(0), m_editable(true)
{
}

// The only constructor that starts with m_editable false; setEditable can change it afterwards.
IQSPalte::IQSPalte(QString titel_, QIcon icon_, int breite_)
    : titel(convertQString(titel_)), einheit(QStringLiteral("-")), breite(breite_), art(SP_ICON),
      nachkomma(0), minimum(0.0), maximum(0.0), defaultWert(0.0),
      auswahl(QStringLiteral("?")), defaultCheck(false), icon(icon_), maxZeichen(0), m_editable(false)
{
}

bool IQSPalte::editable() const
{
    return m_editable;
}

void IQSPalte::setEditable(bool editable)
{
    m_editable = editable;
}
