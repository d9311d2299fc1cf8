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

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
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

/* Notes a character in a list of the notice, once. */
static void einmal(QStringList &liste, const QString &z)
{
    if (!liste.contains(z))
        liste << z;
}

/* A focus that starts a new entry: the user or the program went to the
** field, not the field's window back to the front or a menu closed. */
static bool beginntEingabe(const QEvent *event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason grund = static_cast<const QFocusEvent *>(event)->reason();
    return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
}

/* How a notice names a character: quoted where it can be seen (a quotation
** mark itself between other marks), else by what it is or by its code. */
static QString zeichenName(const QString &z)
{
    const QChar c = z.at(0);
    if (z.size() == 1) {
        switch (c.unicode()) {
        case '\t':
            return QStringLiteral("Tabulator");
        case '\n':
        case '\r':
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
            return QStringLiteral("Zeilenumbruch");
        case ' ':
            return QStringLiteral("Leerzeichen");
        case QChar::Nbsp:
            return QStringLiteral("gesch\u00FCtztes Leerzeichen");
        case '"':
        case '\'':
        case 0x2018:
        case 0x2019:
        case 0x201A:
        case 0x201C:
        case 0x201D:
        case 0x201E:
            return QStringLiteral("\u00BB%1\u00AB").arg(z);
        default:
            break;
        }
        if (c.isSpace() || !c.isPrint())
            return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return QStringLiteral("\u201E%1\u201C").arg(z);
}

/* "a", "a und b", "a, b und c". */
static QString aufzaehlen(const QStringList &namen)
{
    if (namen.size() < 2)
        return namen.join(QString());
    return QStringList(namen.mid(0, namen.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" und ")
           + namen.last();
}

/* ==================== Validator ==================== */

IQTextValidator::IQTextValidator(int maxZeichen, Art art, QObject *parent)
    : QValidator(parent), m_maxZeichen(maxZeichen > 0 ? maxZeichen : 0), m_art(art)
{
    m_meldung.maxZeichen = m_maxZeichen;
    if (parent)
        parent->installEventFilter(this);
}

bool IQTextValidator::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == parent() && beginntEingabe(event)) {
        m_meldung = WIDGETS_TEXT_MELDUNG();
        m_meldung.maxZeichen = m_maxZeichen;
    }
    return QValidator::eventFilter(obj, event);
}

void IQTextValidator::eingabeVerwerfen()
{
    const bool bGemeldet = !m_meldung.weggelassen.isEmpty() || !m_meldung.ersetzt.isEmpty()
                           || !m_meldung.abgeschnitten.isEmpty();
    m_meldung = WIDGETS_TEXT_MELDUNG();
    m_meldung.maxZeichen = m_maxZeichen;
    if (bGemeldet)
        emit verworfen();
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

QChar IQTextValidator::zwilling(QChar zeichen)
{
    /* The twins that the host set holds and that mean the same in a name
    ** or a remark. Where the code page's own table turns a character into
    ** a mere look-alike (the em dash into '_', the low quotes into a
    ** comma, the opening single quote into a grave accent), the twin is
    ** the plain mark of the same meaning. */
    switch (zeichen.unicode()) {
    case 0x2013:   /* en dash */
    case 0x2014:   /* em dash */
        return QLatin1Char('-');
    case 0x201C:   /* left double quotation mark */
    case 0x201D:   /* right double quotation mark */
    case 0x201E:   /* double low-9 quotation mark */
        return QLatin1Char('"');
    case 0x2018:   /* left single quotation mark */
    case 0x2019:   /* right single quotation mark, the apostrophe */
    case 0x201A:   /* single low-9 quotation mark */
        return QLatin1Char('\'');
    case QChar::Nbsp:
        return QLatin1Char(' ');
    default:
        return QChar();
    }
}

QString IQTextValidator::meldungText(const WIDGETS_TEXT_MELDUNG &m)
{
    QStringList aSaetze;
    if (!m.ersetzt.isEmpty()) {
        /* Grouped by twin, in the order the twins were first met. */
        QStringList aZwillinge, aGruppen;
        for (int i = 0; i < m.ersetzt.size() && i < m.zwillinge.size(); i++)
            einmal(aZwillinge, m.zwillinge.at(i));
        for (const QString &zw : aZwillinge) {
            QStringList aNamen;
            for (int i = 0; i < m.ersetzt.size() && i < m.zwillinge.size(); i++)
                if (m.zwillinge.at(i) == zw)
                    aNamen << zeichenName(m.ersetzt.at(i));
            aGruppen << aufzaehlen(aNamen) + QStringLiteral(" als ") + zeichenName(zw);
        }
        QString satz = m.ersetzt.size() == 1
                           ? aGruppen.first().replace(QStringLiteral(" als "), QStringLiteral(" wurde als "))
                                 + QStringLiteral(" \u00FCbernommen.")
                           : QStringLiteral("\u00DCbernommen wurden ") + aGruppen.join(QStringLiteral(", ")) + QLatin1Char('.');
        satz[0] = satz.at(0).toUpper();
        aSaetze << satz;
    }
    if (!m.weggelassen.isEmpty()) {
        QStringList aNamen;
        for (const QString &z : m.weggelassen)
            aNamen << zeichenName(z);
        aSaetze << (m.weggelassen.size() == 1
                        ? QStringLiteral("Das Zeichen %1 kann in der Eingabedatei nicht gespeichert werden "
                                         "und wurde weggelassen.").arg(aufzaehlen(aNamen))
                        : QStringLiteral("Die Zeichen %1 k\u00F6nnen in der Eingabedatei nicht gespeichert "
                                         "werden und wurden weggelassen.").arg(aufzaehlen(aNamen)));
    }
    if (!m.abgeschnitten.isEmpty())
        aSaetze << QStringLiteral("Das Feld fasst h\u00F6chstens %1 Zeichen; \u201E%2\u201C wurde weggelassen.")
                       .arg(m.maxZeichen)
                       .arg(m.abgeschnitten.size() > 40 ? m.abgeschnitten.left(39) + QChar(0x2026)
                                                        : m.abgeschnitten);
    return aSaetze.join(QLatin1Char(' '));
}

QValidator::State IQTextValidator::validate(QString &input, int &pos) const
{
    bool bNeu = false;
    QString neu;
    neu.reserve(input.size());
    int nPos = pos;
    for (int i = 0; i < input.size();) {
        const int n = zeichenLaenge(input, i);
        const QChar zw = n == 1 ? zwilling(input.at(i)) : QChar();
        if (n == 1 && haltbar(input.at(i), m_art)) {
            neu.append(input.at(i));
        } else if (!zw.isNull() && haltbar(zw, m_art)) {
            neu.append(zw);
            if (!m_meldung.ersetzt.contains(QString(input.at(i)))) {
                m_meldung.ersetzt << QString(input.at(i));
                m_meldung.zwillinge << QString(zw);
            }
            bNeu = true;
        } else {
            einmal(m_meldung.weggelassen, input.mid(i, n));
            bNeu = true;
            if (i < pos)
                nPos -= qMin(n, pos - i);
        }
        i += n;
    }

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
        m_meldung.abgeschnitten += neu.mid(nVon, nZuviel);
        bNeu = true;
        neu.remove(nVon, nZuviel);
        if (nPos >= nBis)
            nPos -= nZuviel;
        else if (nPos > nVon)
            nPos = nVon;
    }

    input = neu;
    pos = qBound(0, nPos, input.size());
    m_letzter = input;
    if (bNeu && WIDGETS_TEXT_GEKUERZT)
        WIDGETS_TEXT_GEKUERZT(m_feldname, m_meldung, qobject_cast<QWidget *>(parent()));
    return Acceptable;
}

/* ==================== Plain-text editors ==================== */

namespace {

/* The rule of one plain-text editor: what its entry left out so far, and
** where the user is told. A child of the editor. */
class TextRegel : public QObject
{
public:
    TextRegel(QPlainTextEdit *editor, QLabel *hinweis) : QObject(editor), m_editor(editor), m_hinweis(hinweis)
    {
        setObjectName(QStringLiteral("IQTextRegel"));
        editor->installEventFilter(this);
    }

    /* A new entry: nothing left out yet, no notice on show. */
    void neu()
    {
        m_meldung = WIDGETS_TEXT_MELDUNG();
        if (m_hinweis) {
            m_hinweis->clear();
            m_hinweis->hide();
        }
    }

    void pruefen();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (obj == m_editor && beginntEingabe(event))
            m_meldung = WIDGETS_TEXT_MELDUNG();
        return QObject::eventFilter(obj, event);
    }

private:
    QPlainTextEdit *m_editor;
    QPointer<QLabel> m_hinweis;
    WIDGETS_TEXT_MELDUNG m_meldung;
};

void TextRegel::pruefen()
{
    QTextDocument *pDok = m_editor->document();
    /* The last character of a document is its closing paragraph mark. */
    const int n = pDok->characterCount() - 1;
    QString text;
    text.reserve(n);
    for (int i = 0; i < n; i++)
        text.append(pDok->characterAt(i));
    struct Aenderung { int pos, laenge; QChar zwilling; };
    QList<Aenderung> aAenderungen;   /* front to back */
    for (int i = 0; i < n;) {
        const int nLaenge = zeichenLaenge(text, i);
        const QChar c = text.at(i);
        const QChar zw = nLaenge == 1 ? IQTextValidator::zwilling(c) : QChar();
        if (!zw.isNull()) {
            /* A no-break space reads as a blank in the plain text already:
            ** it is put in as one all the same, so that what shows is what
            ** is saved. */
            if (!m_meldung.ersetzt.contains(QString(c))) {
                m_meldung.ersetzt << QString(c);
                m_meldung.zwillinge << QString(zw);
            }
            aAenderungen.append({i, 1, zw});
        } else if (nLaenge == 2 || !IQTextValidator::haltbar(alsPlainText(c), IQTextValidator::TEXT)) {
            einmal(m_meldung.weggelassen, text.mid(i, nLaenge));
            aAenderungen.append({i, nLaenge, QChar()});
        }
        i += nLaenge;
    }
    if (aAenderungen.isEmpty())
        return;
    QTextCursor c(pDok);
    c.beginEditBlock();
    for (int k = aAenderungen.size() - 1; k >= 0; k--) {
        const Aenderung &a = aAenderungen.at(k);
        c.setPosition(a.pos);
        c.setPosition(a.pos + a.laenge, QTextCursor::KeepAnchor);
        if (a.zwilling.isNull())
            c.removeSelectedText();
        else
            c.insertText(QString(a.zwilling));
    }
    c.endEditBlock();
    if (m_hinweis) {
        m_hinweis->setText(IQTextValidator::meldungText(m_meldung));
        m_hinweis->show();
    } else if (WIDGETS_TEXT_GEKUERZT) {
        WIDGETS_TEXT_GEKUERZT(m_editor->window()->windowTitle(), m_meldung, m_editor);
    }
}

} // namespace

void IQTextValidator::anbringen(QPlainTextEdit *editor, QLabel *hinweis)
{
    TextRegel *pRegel = new TextRegel(editor, hinweis);
    QObject::connect(editor, &QPlainTextEdit::textChanged, pRegel, [pRegel]() { pRegel->pruefen(); });
}

void IQTextValidator::neueEingabe(QPlainTextEdit *editor)
{
    if (TextRegel *pRegel = static_cast<TextRegel *>(
            editor->findChild<QObject *>(QStringLiteral("IQTextRegel"), Qt::FindDirectChildrenOnly)))
        pRegel->neu();
}
