/* iqfokus.cpp -- the keyboard's focus mark: which input came last, and the
** frame that flat buttons and table cells draw for it.
*/
#include "iqfokus.h"
#include "widgets_global.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QRectF>

/* ==================== Internals ==================== */

/* Keys that only modify the next key or a click: pressed before a
** Ctrl+click they say nothing about keyboard work. */
static bool nurUmschalter(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

/* The widget with the focus draws its mark anew, or takes it away; a view
** draws it on its viewport. The windows' attribute, by which the styles
** draw their own focus marks, follows: Qt sets it at the first Tab and
** never takes it away. */
static void tastaturSetzen(bool bTastatur)
{
    if (WIDGETS_TASTATUR == bTastatur)
        return;
    WIDGETS_TASTATUR = bTastatur;
    for (QWidget *pFenster : QApplication::topLevelWidgets())
        pFenster->setAttribute(Qt::WA_KeyboardFocusChange, bTastatur);
    QWidget *f = QApplication::focusWidget();
    if (!f)
        return;
    f->update();
    if (QAbstractScrollArea *a = qobject_cast<QAbstractScrollArea *>(f))
        a->viewport()->update();
}

/* Sees every event of the application before its receiver and notes which
** input came last; it takes none of them. */
class TastaturBeobachter : public QObject
{
public:
    explicit TastaturBeobachter(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!nurUmschalter(static_cast<QKeyEvent *>(event)->key()))
                tastaturSetzen(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            tastaturSetzen(false);
            break;
        case QEvent::WindowActivate:
            /* A window opened by a key shows the marks at once, one opened
            ** by the mouse not even after an earlier Tab in it. */
            if (obj->isWidgetType() && static_cast<QWidget *>(obj)->isWindow())
                static_cast<QWidget *>(obj)->setAttribute(Qt::WA_KeyboardFocusChange, WIDGETS_TASTATUR);
            break;
        case QEvent::FocusIn:
            /* Tab and Backtab are keys seen above; their reasons are not
            ** asked, since a dialog that shows tells its focus widget
            ** "Tab" whatever opened it. A shortcut that moves the focus
            ** reaches no widget as a key. */
            if (obj->isWidgetType()) {
                const Qt::FocusReason grund = static_cast<QFocusEvent *>(event)->reason();
                if (grund == Qt::MouseFocusReason)
                    tastaturSetzen(false);
                else if (grund == Qt::ShortcutFocusReason)
                    tastaturSetzen(true);
            }
            break;
        default:
            break;
        }
        return false;
    }
};

/* The one watcher of the application; gone with it. */
static QPointer<TastaturBeobachter> s_pBeobachter;

/* Draws the mark on a flat button after the button has drawn itself. */
class FokusRahmen : public QObject
{
public:
    explicit FokusRahmen(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        QWidget *w = qobject_cast<QWidget *>(obj);
        if (!w || event->type() != QEvent::Paint || !IQTastaturFokus(w))
            return QObject::eventFilter(obj, event);
        /* The button first, then the mark on top; event() is public in
        ** QObject and does not pass this filter again. */
        (void)obj->event(event);
        QPainter p(w);
        IQFokusRahmenZeichnen(&p, w->rect(), w->palette().color(QPalette::Highlight));
        return true;
    }
};

/* ==================== API ==================== */

void IQTastaturBeobachten(void)
{
    if (s_pBeobachter || !qApp)
        return;
    s_pBeobachter = new TastaturBeobachter(qApp);
    qApp->installEventFilter(s_pBeobachter);
}

bool IQTastaturFokus(const QWidget *w)
{
    IQTastaturBeobachten();
    return w && w->hasFocus() && WIDGETS_TASTATUR;
}

void IQFokusRahmenAnbringen(QAbstractButton *knopf)
{
    static const char *const NAME = "iqfokusrahmen";
    if (!knopf || knopf->findChild<QObject *>(QLatin1String(NAME), Qt::FindDirectChildrenOnly))
        return;
    IQTastaturBeobachten();
    FokusRahmen *pRahmen = new FokusRahmen(knopf);
    pRahmen->setObjectName(QLatin1String(NAME));
    knopf->installEventFilter(pRahmen);
}

void IQFokusRahmenZeichnen(QPainter *p, const QRect &r, const QColor &farbe)
{
    p->setRenderHint(QPainter::Antialiasing, false);
    QPen stift(farbe);
    stift.setWidth(2);
    stift.setJoinStyle(Qt::MiterJoin);
    p->setPen(stift);
    p->setBrush(Qt::NoBrush);
    /* A pen of two pixels centred on a rectangle one pixel inside. */
    p->drawRect(QRectF(r).adjusted(1.0, 1.0, -1.0, -1.0));
}
