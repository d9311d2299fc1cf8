/* exitdialog.h -- the question at the end with unsaved changes: continue,
** end without saving or end with saving.
**
** The dialog only forwards the choice to MainWindow::Progammende of mainWin.
*/
#ifndef EXITDIALOG_H
#define EXITDIALOG_H

#include "ui_exitdialog.h"

#include <QDialog>
#include <QPointer>

class ExitDialog : public QDialog, public Ui::ExitDialog
{
    Q_OBJECT

public:
    ExitDialog();

    /* Disables the main window, shows the dialog without waiting and centres
    ** it over the main window. The widget of the main window that has the
    ** keyboard focus is noted: every way back to the window returns it. */
    void starten();

public slots:
    void abbrechen();
    /* Hide the dialog and end as chosen; where the end asks and the answer
    ** keeps the program going, the user is back in the window. */
    void Programmende_ohne_speichern();
    void Programmende_mit_speichern();

    /* Every rejection (the continue button, Escape, the window's close)
    ** enables the main window again before the dialog hides, and then gives
    ** the keyboard focus back to the widget that had it. */
    void reject() override;

private:
    /* Enables the main window, makes it the active window and returns the
    ** keyboard focus to m_fokus, where that widget is still there to take
    ** it. */
    void fensterZurueck();

    QPointer<QWidget> m_fokus;   /* the main window's focus widget at starten */
};

#endif
