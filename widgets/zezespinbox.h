/* zezespinbox.h -- a double spin box that takes a comma or a point.
**
** What the user may type is limited by the line edit's validator alone:
** an optional leading minus, digits, one separator, at most nine decimals,
** between prefix and suffix; the box rounds to its own decimals.
** Both '.' and ',' are the decimal sign whatever the locale; the value is
** shown with a point unless a caller gives the box a locale of its own.
** A typed value beyond the limits is held to them, and the user is told
** (WIDGETS_WERT_BEGRENZT). A text without a digit ("", "-", ",") is no
** value: the box keeps the value it had when the edit began, and the user
** is told (WIDGETS_WERT_BEHALTEN). A typed value with more decimals than the
** box keeps is rounded, and the user is told (WIDGETS_WERT_GERUNDET). The
** wheel changes the value only while the box has the focus; otherwise it
** scrolls what holds the box.
*/
#ifndef ZEZESPINBOX_H
#define ZEZESPINBOX_H

#include <QDoubleSpinBox>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QString>

class QWheelEvent;

class ZEZESpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit ZEZESpinBox(QWidget *parent = nullptr);

    /* Acceptable when the number between prefix and suffix holds a digit,
    ** else intermediate: the validator has already refused what is wrong,
    ** and a text without a digit must not be read as 0. */
    QValidator::State validate(QString &text, int &pos) const override;

    /* Turns a text without a digit back into the value the box had when
    ** the edit began, and marks it for the notice. */
    void fixup(QString &text) const override;

    /* Reads the text with ',' or '.' as separator, without suffix and
    ** prefix, rounded to the box's decimals; text that is no number gives 0. */
    double valueFromText(const QString &text) const override;

    /* The value with the box's decimals in its locale, never grouped. */
    QString textFromValue(double value) const override;

    /* The name under which the user is told of a limited value; empty
    ** tells the limits alone. */
    void setFeldname(const QString &name);
    QString feldname() const;

    /* Tells WIDGETS_WERT_BEGRENZT once when the text last read from the
    ** user lay beyond the limits, WIDGETS_WERT_BEHALTEN once when it held
    ** no number and the box kept its value, or WIDGETS_WERT_GERUNDET once
    ** when the box rounded it to its decimals; returns 1 when it told, else
    ** 0. Runs by itself when editing of a field ends, and then the next
    ** edit begins; a cell editor tells only when its delegate calls it as
    ** it takes the value, so that a cell edit ended by Escape tells
    ** nothing. */
    int begrenzungMelden();

    /* The table cell that the box edits as a cell editor, set by its
    ** delegate; invalid for a field of a form. A notice about the box is
    ** about that cell. */
    void setZelle(const QModelIndex &zelle);
    QModelIndex zelle() const;

    /* The box whose notice WIDGETS_WERT_BEGRENZT or WIDGETS_WERT_BEHALTEN
    ** is telling, while it does; null at any other time. */
    static ZEZESpinBox *meldendesFeld();
    /* True while the user types a value that is not finished yet: from the
    ** first key until the edit ends (Return, leaving the box), except during
    ** a step (arrow, Page key, spin button, wheel), whose value is whole at
    ** once. A value that another one follows from is taken over only when
    ** it is finished, not at every key. */
    bool inEingabe() const;

    /* Ends an edit under way as leaving the box would: the text is read (a
    ** text without a number puts the value back), editingFinished follows,
    ** and with it the notice and whatever waits for the finished value.
    ** Does nothing while no edit is under way. */
    void eingabeAbschliessen();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void stepBy(int steps) override;

private:
    QString m_trennzeichen;
    QString m_feldname;
    mutable QString m_getippt;   /* text of the last read, for the notice */
    mutable double m_gelesen;    /* value of the last read */
    mutable bool m_neu;          /* a read not yet checked against the limits */
    double m_anfang;             /* the value when the user's edit began */
    bool m_imEdit;               /* the user has typed since the edit ended */
    mutable bool m_behalten;     /* a text without a number was put back */
    QPersistentModelIndex m_zelle;   /* the cell edited, for a cell editor */
    bool m_schritt;              /* a step is under way */
    bool m_wartet;               /* a cell's edit ended with a notice due: the
                                 ** read waits for the delegate's call */
};

/* Makes every spin box and combo box below root (root included) take the
** wheel only while it has the focus: a wheel turned over one that has not
** goes on to what holds it, so that a page scrolls under the pointer
** instead of changing a value. The boxes no longer take the focus by the
** wheel. Boxes made later (cell editors) are not reached. */
void radNurMitFokus(QWidget *root);

#endif
