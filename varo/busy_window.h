/* busy_window.h -- a frameless picture centred over the main window while the
** host shows or prints the print list.
**
** A caller creates it on the heap, shows it for one blocking host call and
** deletes it; it is not reused.
*/
#ifndef BUSY_WINDOW_H
#define BUSY_WINDOW_H

#include "ui_busy_window.h"

#include <QString>
#include <QWidget>

class QShowEvent;

class BUSY_WINDOW : public QWidget, public Ui::busy_window
{
    Q_OBJECT

public:
    BUSY_WINDOW();

    /* Loads the picture at path (a resource path; one that names no picture
    ** leaves the label empty), shows the window and raises it. */
    void showBusyWindow(QString path);

protected:
    /* Centres the window over mainWin, when there is one. */
    void showEvent(QShowEvent *event) override;
};

#endif
