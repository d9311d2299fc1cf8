/* iqtextvalidator.h -- text fields that take only what the input file keeps.
**
** A text goes into the input record through the host conversion (iqstring.h),
** one byte per character, and not every character survives it. A field with
** this validator leaves out at once every typed or pasted character that
** would not come back unchanged, and cuts a text to the characters that its
** field of the record keeps; the user is told (WIDGETS_TEXT_GEKUERZT). So a
** field always shows what will be saved.
*/
#ifndef IQTEXTVALIDATOR_H
#define IQTEXTVALIDATOR_H

#include <QString>
#include <QStringList>
#include <QValidator>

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

    /* Leaves out of input what the field does not keep and moves pos with
    ** the text; always Acceptable. A text longer than the field loses the
    ** end of what was typed or pasted last, else its own end. */
    State validate(QString &input, int &pos) const override;

    /* True when a field of the kind keeps the character of a plain text
    ** (line breaks as '\n'): it comes back unchanged from the host set and,
    ** for a word, neither splits nor changes the word in the file. */
    static bool haltbar(QChar zeichen, Art art);

    /* Gives a plain-text editor the rule of a TEXT field of any length:
    ** characters that the host set cannot hold are taken out again as soon
    ** as they arrive, and the user is told under the title of the editor's
    ** window (a dialog of its own is named when it is shown). */
    static void anbringen(QPlainTextEdit *editor);

private:
    int m_maxZeichen;
    Art m_art;
    QString m_feldname;
    mutable QString m_letzter;   /* the text as last validated */
};

#endif
