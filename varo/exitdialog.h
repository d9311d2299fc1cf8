/* exitdialog.h -- the question at the end with unsaved changes: continue,
** end without saving or end with saving.
**
** The dialog only forwards the choice to MainWindow::Progammende of mainWin.
*/
#ifndef EXITDIALOG_H
#define EXITDIALOG_H

#include "ui_exitdialog.h"

#include <QDialog>

class ExitDialog : public QDialog, public Ui::ExitDialog
{
    Q_OBJECT

public:
    ExitDialog();

    /* Disables the main window, shows the dialog without waiting and centres
    ** it over the main window. */
    void starten();

public slots:
    void abbrechen();
    void Programmende_ohne_speichern();
    void Programmende_mit_speichern();

    /* Every rejection (the continue button, Escape, the window's close)
    ** enables the main window again before the dialog hides. */
    void reject() override;
};

#endif
