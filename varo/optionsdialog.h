/* optionsdialog.h -- screen settings: button bar at the top or on the right,
** font size of the window.
**
** Holds no data: each button acts at once on the main window; OK and Cancel
** only close the dialog.
*/
#ifndef OPTIONSDIALOG_H
#define OPTIONSDIALOG_H

#include "ui_optionsdialog.h"

#include <QDialog>

class OptionsDialog : public QDialog, public Ui::OptionsDialog
{
    Q_OBJECT

public:
    OptionsDialog();

public slots:
    /* Connects the buttons to mainWin on the first call that finds a main
    ** window, then shows the dialog without waiting. */
    void show_options();
    void storedata();
    void init_input();
    void show_helpview();

private:
    bool m_verbunden;   /* the buttons are connected to the main window */
};

#endif
