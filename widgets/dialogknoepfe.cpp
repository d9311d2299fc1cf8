/* dialogknoepfe.cpp -- the OK, Cancel and Help every dialog shows, and where
** a showing of the dialog puts the focus.
**
** The dialogs are built once and shown again and again: a button the user
** last pressed keeps the focus into the next showing, where Space would
** press it unseen. A showing therefore starts on the first control.
*/
#include "dialogknoepfe.h"
#include "iqfokus.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QSize>

/* ==================== Internals ==================== */

/* The first control of the dialog in the order of Tab that can take the
** focus, the box's buttons left out; null when there is none. */
static QWidget *ersteEingabe(QWidget *dlg, const QDialogButtonBox *box)
{
    for (QWidget *w = dlg->nextInFocusChain(); w && w != dlg; w = w->nextInFocusChain()) {
        if (!dlg->isAncestorOf(w) || box->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(dlg))
            return w;
    }
    return nullptr;
}

/* Watches the dialog's showings: one that would start with the focus on a
** button of the box, or nowhere, starts on the first control instead. A
** control the dialog or the user chose is left as it is. */
class ErsteEingabe : public QObject
{
public:
    explicit ErsteEingabe(QDialogButtonBox *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::Show && obj->isWidgetType()) {
            QWidget *dlg = static_cast<QWidget *>(obj);
            QWidget *f = dlg->focusWidget();
            if (!f || m_box->isAncestorOf(f) || !f->isEnabled() || !f->isVisibleTo(dlg))
                if (QWidget *w = ersteEingabe(dlg, m_box))
                    w->setFocus(Qt::OtherFocusReason);
        }
        return QObject::eventFilter(obj, event);
    }

private:
    QDialogButtonBox *m_box;
};

/* ==================== API ==================== */

void setDialogKnoepfe(QDialogButtonBox *box, const char *zKontext)
{
    const struct { QDialogButtonBox::StandardButton knopf; const char *tipp; } KNOEPFE[] = {
        {QDialogButtonBox::Ok, "<p>best&auml;tigen</p>"},
        {QDialogButtonBox::Cancel, "abbrechen"},
        {QDialogButtonBox::Help, "Hilfe"},
    };
    for (const auto &k : KNOEPFE) {
        QPushButton *pKnopf = box->button(k.knopf);
        if (!pKnopf)
            continue;
        pKnopf->setText(QString());
        pKnopf->setFlat(true);
        pKnopf->setIconSize(QSize(30, 28));
        pKnopf->setToolTip(QCoreApplication::translate(zKontext, k.tipp));
        IQFokusRahmenAnbringen(pKnopf);
    }
    if (QDialog *dlg = qobject_cast<QDialog *>(box->window()))
        dlg->installEventFilter(new ErsteEingabe(box));
}
