/* busy_window.cpp -- the busy picture of preview and print.
**
** Nothing animates: the picture stays as loaded while the host call blocks
** the thread.
*/
#include "busy_window.h"
#include "mainwindow.h"
#include "varo_ui_global.h"

#include <QPixmap>

BUSY_WINDOW::BUSY_WINDOW() : QWidget(nullptr, Qt::SplashScreen)
{
    setupUi(this);
}

void BUSY_WINDOW::showBusyWindow(QString path)
{
    label_pixmap->setPixmap(QPixmap(path));
    show();
    raise();
}

void BUSY_WINDOW::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!mainWin)
        return;
    /* Frame position of the main window, client sizes of both; a window
    ** larger than the main window lands left of and above it. */
    move(mainWin->x() + (mainWin->width() - width()) / 2,
         mainWin->y() + (mainWin->height() - height()) / 2);
}
