/* host_fenster.cpp -- a small real window over the host stand-in's screen.
**
** The host's calls run on the GUI thread and wait inside the wait function
** below, which lets Qt deliver the user's events into the host's queue.
*/
#include "host_fenster.h"

#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "rivivizave_zeichen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

/* Host key code of a Qt key event; -1 when it has none. */
int hostTaste(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ZAM_KEY_ENTER;
    case Qt::Key_Escape: return ZAM_KEY_ESC;
    case Qt::Key_Backspace: return ZAM_KEY_BACKSPACE;
    case Qt::Key_Tab: return ZAM_KEY_TAB;
    case Qt::Key_F1: return ZAM_KEY_F1;
    case Qt::Key_Home: return e->modifiers() & Qt::ControlModifier ? ZAM_KEY_CTRL_HOME : ZAM_KEY_HOME;
    case Qt::Key_Up: return ZAM_KEY_UP;
    case Qt::Key_PageUp: return ZAM_KEY_PAGE_UP;
    case Qt::Key_Left: return ZAM_KEY_LEFT;
    case Qt::Key_Right: return ZAM_KEY_RIGHT;
    case Qt::Key_End: return e->modifiers() & Qt::ControlModifier ? ZAM_KEY_CTRL_END : ZAM_KEY_END;
    case Qt::Key_Down: return ZAM_KEY_DOWN;
    case Qt::Key_PageDown: return ZAM_KEY_PAGE_DOWN;
    case Qt::Key_Delete: return ZAM_KEY_DEL;
    default: break;
    }
    const QString t = e->text();
    if (t.size() == 1 && t.at(0).unicode() >= 0x20)
        return ZAMHostByte(t.at(0).unicode());
    if (t.size() == 1 && (e->modifiers() & Qt::ControlModifier) && t.at(0).unicode() < 0x20)
        return t.at(0).unicode();
    return -1;
}

class HostFenster : public QWidget {
public:
    explicit HostFenster(const QString &titel)
    {
        setWindowTitle(titel);
        setFixedSize(NPIXEL_X, NPIXEL_Y);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    bool geschlossen = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        std::vector<unsigned int> px((size_t)NPIXEL_X * NPIXEL_Y);
        ZAMScreenCopy(px.data());
        QImage bild(reinterpret_cast<const uchar *>(px.data()), NPIXEL_X, NPIXEL_Y, NPIXEL_X * 4,
                    QImage::Format_RGB32);
        QPainter p(this);
        p.drawImage(0, 0, bild);
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        ZAMScriptEvent(ZAM_EV_BEWEGEN, e->x(), e->y(), 0);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        ZAMScriptEvent(ZAM_EV_DRUECKEN, e->x(), e->y(), e->button() == Qt::RightButton ? 2 : 1);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        ZAMScriptEvent(ZAM_EV_LOSLASSEN, e->x(), e->y(), e->button() == Qt::RightButton ? 2 : 1);
    }
    void wheelEvent(QWheelEvent *e) override
    {
        const int schritte = e->angleDelta().y() / 120;
        if (schritte)
            ZAMScriptEvent(ZAM_EV_RAD, 0, 0, schritte);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_F12) {
            const char *pfad = getenv("ZAM_SCREEN_PNG");
            ZAMScreenSavePNG(pfad && *pfad ? pfad : "bildschirm.png", 0, 0, 0, 0);
            return;
        }
        const int k = hostTaste(e);
        if (k >= 0)
            ZAMScriptKey(k);
    }
    bool focusNextPrevChild(bool) override
    {
        return false; /* Tab belongs to the sheets */
    }
    void closeEvent(QCloseEvent *e) override
    {
        geschlossen = true;
        ZAMScriptEvent(ZAM_EV_SCHLIESSEN, 0, 0, 0);
        e->accept();
    }
};

HostFenster *s_fenster = nullptr;

/* Lets Qt deliver the user's events: until one reaches the queue (ms < 0)
** or for ms milliseconds. Other threads (the busy animation) only sleep. */
int warte(int ms)
{
    if (QThread::currentThread() != qApp->thread()) {
        if (ms > 0)
            QThread::msleep((unsigned long)ms);
        return 1;
    }
    if (!s_fenster || s_fenster->geschlossen)
        return 0;
    /* Before the user is waited for, the window shows the screen as it is
    ** now, not when Qt next gets round to painting it. */
    if (ms < 0 && s_fenster->isVisible())
        s_fenster->repaint();
    QElapsedTimer uhr;
    uhr.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!s_fenster || s_fenster->geschlossen)
            return ZAMScriptPending() > 0;
        if (ms < 0 && ZAMScriptPending() > 0)
            return 1;
        if (ms >= 0 && (uhr.elapsed() >= ms || ZAMScriptPending() > 0))
            return 1;
        QThread::msleep(5);
    }
}

void zeige()
{
    if (QThread::currentThread() == qApp->thread()) {
        if (s_fenster)
            s_fenster->update();
        return;
    }
    /* Another thread (the busy animation) asks the GUI thread to repaint as
    ** soon as it handles events; the window is only touched there. */
    QMetaObject::invokeMethod(qApp, [] {
        if (s_fenster)
            s_fenster->update();
    }, Qt::QueuedConnection);
}

} // namespace

int ZAMFensterOeffnen(const char *titel)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return 0;
    if (!s_fenster) {
        s_fenster = new HostFenster(QString::fromLocal8Bit(titel ? titel : ""));
        /* The window starts in the top left corner of the available area, so
        ** that as much of the screen as possible is seen; its frame is known
        ** once the window is on screen. */
        if (QScreen *pBild = QGuiApplication::primaryScreen())
            s_fenster->move(pBild->availableGeometry().topLeft());
        s_fenster->show();
        QElapsedTimer uhr;
        uhr.start();
        while (!(s_fenster->windowHandle() && s_fenster->windowHandle()->isExposed()) && uhr.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        QCoreApplication::processEvents();
    }
    ZAMSetWaitFunction(warte);
    ZAMSetShowFunction(zeige);
    return 1;
}

int ZAMFensterSichtbar(int *breite, int *hoehe)
{
    int b = NPIXEL_X, h = NPIXEL_Y, rc = 0;
    if (s_fenster) {
        QScreen *pBild = s_fenster->screen();
        if (pBild) {
            const QRect frei = pBild->availableGeometry();
            const QPoint oben = s_fenster->mapToGlobal(QPoint(0, 0));
            b = std::max(0, std::min(NPIXEL_X, frei.right() + 1 - oben.x()));
            h = std::max(0, std::min(NPIXEL_Y, frei.bottom() + 1 - oben.y()));
        }
        rc = 1;
    }
    if (breite)
        *breite = b;
    if (hoehe)
        *hoehe = h;
    return rc;
}

void ZAMFensterSchliessen(void)
{
    ZAMSetWaitFunction(nullptr);
    ZAMSetShowFunction(nullptr);
    delete s_fenster;
    s_fenster = nullptr;
}
