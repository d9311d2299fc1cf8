/* exitdialog.cpp -- the three-button end dialog.
**
** The main window is disabled while the dialog is open, so every way out
** that does not end the program must enable it again: otherwise the user
** would be locked out behind a closed dialog.
*/
#include "exitdialog.h"
#include "mainwindow.h"
#include "varo_ui_global.h"

ExitDialog::ExitDialog() : QDialog(nullptr)
{
    setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    connect(pb_abbrechen, &QPushButton::clicked, this, &ExitDialog::abbrechen);
    connect(pb_ende_ohne_speichern, &QPushButton::clicked, this, &ExitDialog::Programmende_ohne_speichern);
    connect(pb_ende_mit_speichern, &QPushButton::clicked, this, &ExitDialog::Programmende_mit_speichern);
}

void ExitDialog::starten()
{
    if (mainWin)
        mainWin->setEnabled(false);
    show();
    if (mainWin)
        move(mainWin->x() + (mainWin->width() - width()) / 2,
             mainWin->y() + (mainWin->height() - height()) / 2);
}

void ExitDialog::abbrechen()
{
    reject();
}

void ExitDialog::reject()
{
    if (mainWin)
        mainWin->setEnabled(true);
    QDialog::reject();
}

void ExitDialog::Programmende_ohne_speichern()
{
    if (mainWin)
        mainWin->Progammende(false);
}

void ExitDialog::Programmende_mit_speichern()
{
    /* The choice is made: the dialog goes first. Where the input cannot be
    ** saved and nothing else holds it, the program goes on in the window,
    ** which must then take input again. */
    hide();
    if (mainWin) {
        mainWin->setEnabled(true);
        mainWin->Progammende(true);
    }
}
