/* iqtextvalidator.h -- text fields that take only what the input file keeps.
**
** A text goes into the input record through the host conversion (iqstring.h),
** one byte per character, and not every character survives it. A field with
** this validator leaves out at once every typed or pasted character that
** would not come back unchanged, and cuts a text to the characters that its
** field of the record keeps; a dash, a typographic quote or apostrophe and a
** no-break space are put in as their plain twin instead. The user is told
** all that one entry left out (WIDGETS_TEXT_GEKUERZT). So a field always
** shows what will be saved.
*/
#ifndef IQTEXTVALIDATOR_H
#define IQTEXTVALIDATOR_H

#include <QString>
#include <QStringList>
#include <QValidator>

#include "widgets_global.h"

class QLabel;
class QPlainTextEdit;

class IQTextValidator : public QValidator
{
    Q_OBJECT

public:
    /* How the data file keeps the text. */
    enum Art {
        TEXT = 0,   /* as it stands, line breaks and tabs included */
        WORT = 1    /* as one word (a name): blanks are written as a mark
                    ** byte, so tabs, line breaks and the mark's own
                    ** character would split or change the word */
    };

    /* maxZeichen: the characters the field keeps, 0 for any number. The
    ** validator is a child of parent. */
    IQTextValidator(int maxZeichen, Art art, QObject *parent);

    /* The name under which the user is told (the field's label). */
    void setFeldname(const QString &name);
    QString feldname() const;
    int maxZeichen() const;

    /* Leaves out of input what the field does not keep, puts in the plain
    ** twin where there is one, and moves pos with the text; always
    ** Acceptable. A text longer than the field loses the end of what was
    ** typed or pasted last, else its own end. */
    State validate(QString &input, int &pos) const override;

    /* The entry was thrown away (Escape in a cell): emits verworfen when
    ** the entry told the user anything, so that the notice goes with it. */
    void eingabeVerwerfen();

    /* True when a field of the kind keeps the character of a plain text
    ** (line breaks as '\n'): it comes back unchanged from the host set and,
    ** for a word, neither splits nor changes the word in the file. */
    static bool haltbar(QChar zeichen, Art art);

    /* The plain character that a field puts in place of a character host
    ** text cannot hold: '-' for a dash, '"' for a typographic double quote,
    ** an apostrophe for a typographic single quote or apostrophe (the low
    ** ones included), a blank for a no-break space; a null character for
    ** any other. */
    static QChar zwilling(QChar zeichen);

    /* The sentences that tell the user what an entry left out, without the
    ** field's name; empty when it left out nothing. */
    static QString meldungText(const WIDGETS_TEXT_MELDUNG &meldung);

    /* Gives a plain-text editor the rule of a TEXT field of any length:
    ** characters that the host set cannot hold are taken out again or put
    ** in as their twin as soon as they arrive. The user is told in hinweis,
    ** which is shown then, beside the editor; with a null hinweis through
    ** WIDGETS_TEXT_GEKUERZT under the title of the editor's window. An
    ** entry begins when the editor takes the focus (not when its window
    ** comes back to the front) and when its text is set anew. */
    static void anbringen(QPlainTextEdit *editor, QLabel *hinweis);

    /* A plain-text editor given the rule begins a new entry: nothing is
    ** left out yet, and its notice is cleared and hidden. */
    static void neueEingabe(QPlainTextEdit *editor);

signals:
    /* The entry whose notice was told was thrown away. */
    void verworfen();

protected:
    /* A new entry begins when the field takes the focus. */
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    int m_maxZeichen;
    Art m_art;
    QString m_feldname;
    mutable QString m_letzter;   /* the text as last validated */
    mutable WIDGETS_TEXT_MELDUNG m_meldung;   /* what the entry left out so far */
};

#endif
