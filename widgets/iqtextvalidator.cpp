/* iqtextvalidator.cpp -- the rule of text fields: what the input file keeps.
**
** Whether a character is kept is decided by one trip through the host
** conversion and back, the trip that every text makes when it is saved and
** read again; nothing here keeps a list of characters of its own.
*/
#include "iqtextvalidator.h"
#include "datei.h"
#include "iqstring.h"
#include "widgets_global.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdlib>

/* ==================== Internals ==================== */

/* The host byte of a character that the host set holds. */
static unsigned char hostByte(QChar zeichen)
{
    char *z = convert_QString_2_char(QString(zeichen));
    const unsigned char b = (unsigned char)z[0];
    std::free(z);
    return b;
}

/* The character that a plain-text document's toPlainText gives for one of
** its characters: line and paragraph separators as '\n', a no-break space
** as a blank. */
static QChar alsPlainText(QChar zeichen)
{
    switch (zeichen.unicode()) {
    case QChar::ParagraphSeparator:
    case QChar::LineSeparator:
        return QLatin1Char('\n');
    case QChar::Nbsp:
        return QLatin1Char(' ');
    default:
        return zeichen;
    }
}

/* Length of the character at text[i] in UTF-16 units: 2 for a whole
** surrogate pair, so that it is named and left out as one character. */
static int zeichenLaenge(const QString &text, int i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

/* ==================== Validator ==================== */

IQTextValidator::IQTextValidator(int maxZeichen, Art art, QObject *parent)
    : QValidator(parent), m_maxZeichen(maxZeichen > 0 ? maxZeichen : 0), m_art(art)
{
}

void IQTextValidator::setFeldname(const QString &name)
{
    m_feldname = name;
}

QString IQTextValidator::feldname() const
{
    return m_feldname;
}

int IQTextValidator::maxZeichen() const
{
    return m_maxZeichen;
}

bool IQTextValidator::haltbar(QChar zeichen, Art art)
{
    if (!convert_QChar_haltbar(zeichen))
        return false;
    if (art != WORT)
        return true;
    switch (zeichen.unicode()) {
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
        return false;
    default:
        return hostByte(zeichen) != (unsigned char)DATEI_LEER_ZEICHEN;
    }
}

QValidator::State IQTextValidator::validate(QString &input, int &pos) const
{
    QStringList aZeichen;
    QString neu;
    neu.reserve(input.size());
    int nPos = pos;
    for (int i = 0; i < input.size();) {
        const int n = zeichenLaenge(input, i);
        if (n == 1 && haltbar(input.at(i), m_art)) {
            neu.append(input.at(i));
        } else {
            const QString z = input.mid(i, n);
            if (!aZeichen.contains(z))
                aZeichen << z;
            if (i < pos)
                nPos -= qMin(n, pos - i);
        }
        i += n;
    }

    QString abgeschnitten;
    if (m_maxZeichen > 0 && neu.size() > m_maxZeichen) {
        /* What was typed or pasted last lies between the part that the text
        ** shares with the text before at its start and at its end; its end
        ** gives way, as a full field refuses a further key. */
        const QString &alt = m_letzter;
        int nVorn = 0;
        while (nVorn < alt.size() && nVorn < neu.size() && alt.at(nVorn) == neu.at(nVorn))
            nVorn++;
        int nHinten = 0;
        while (nHinten < alt.size() - nVorn && nHinten < neu.size() - nVorn
               && alt.at(alt.size() - 1 - nHinten) == neu.at(neu.size() - 1 - nHinten))
            nHinten++;
        const int nZuviel = neu.size() - m_maxZeichen;
        const int nEnde = neu.size() - nHinten;
        const int nVon = nEnde - nVorn >= nZuviel ? nEnde - nZuviel : m_maxZeichen;
        const int nBis = nVon + nZuviel;
        abgeschnitten = neu.mid(nVon, nZuviel);
        neu.remove(nVon, nZuviel);
        if (nPos >= nBis)
            nPos -= nZuviel;
        else if (nPos > nVon)
            nPos = nVon;
    }

    input = neu;
    pos = qBound(0, nPos, input.size());
    m_letzter = input;
    if ((!aZeichen.isEmpty() || !abgeschnitten.isEmpty()) && WIDGETS_TEXT_GEKUERZT)
        WIDGETS_TEXT_GEKUERZT(m_feldname, aZeichen, abgeschnitten, m_maxZeichen);
    return Acceptable;
}

/* ==================== Plain-text editors ==================== */

void IQTextValidator::anbringen(QPlainTextEdit *editor)
{
    QPointer<QPlainTextEdit> pEditor(editor);
    QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [pEditor]() {
        if (!pEditor)
            return;
        QTextDocument *pDok = pEditor->document();
        /* The last character of a document is its closing paragraph mark. */
        const int n = pDok->characterCount() - 1;
        QString text;
        text.reserve(n);
        for (int i = 0; i < n; i++)
            text.append(pDok->characterAt(i));
        QStringList aZeichen;
        QList<QPair<int, int>> aWeg;   /* position and length, front to back */
        for (int i = 0; i < n;) {
            const int nLaenge = zeichenLaenge(text, i);
            if (nLaenge == 2 || !haltbar(alsPlainText(text.at(i)), TEXT)) {
                const QString z = text.mid(i, nLaenge);
                if (!aZeichen.contains(z))
                    aZeichen << z;
                aWeg.append(qMakePair(i, nLaenge));
            }
            i += nLaenge;
        }
        if (aWeg.isEmpty())
            return;
        QTextCursor c(pDok);
        c.beginEditBlock();
        for (int k = aWeg.size() - 1; k >= 0; k--) {
            c.setPosition(aWeg.at(k).first);
            c.setPosition(aWeg.at(k).first + aWeg.at(k).second, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        c.endEditBlock();
        if (WIDGETS_TEXT_GEKUERZT)
            WIDGETS_TEXT_GEKUERZT(pEditor->window()->windowTitle(), aZeichen, QString(), 0);
    });
}
