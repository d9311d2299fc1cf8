/* exitdialog.cpp -- the three-button end dialog.
**
** The main window is disabled while the dialog is open, so every way out
** that does not end the program must enable it again: otherwise the user
** would be locked out behind a closed dialog. Disabling the window takes the
** keyboard focus from its widgets, so every such way also gives it back:
** otherwise the window would start again at its first widget, the page tabs.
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
    m_fokus = mainWin ? mainWin->focusWidget() : nullptr;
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
    /* Activated once the modal dialog is gone, which would otherwise keep
    ** the activation for itself. */
    fensterZurueck();
}

void ExitDialog::fensterZurueck()
{
    if (!mainWin)
        return;
    mainWin->setEnabled(true);
    mainWin->activateWindow();
    /* A widget gone or hidden meanwhile (a cell editor) is not given the
    ** focus; the window then picks its own. A window not yet active takes
    ** the widget as its focus widget when it becomes active. */
    if (m_fokus && m_fokus->window() == mainWin && m_fokus->isVisible() && m_fokus->isEnabled())
        m_fokus->setFocus(Qt::ActiveWindowFocusReason);
}

void ExitDialog::Programmende_ohne_speichern()
{
    /* As with saving: a question on the way may keep the program going in
    ** the window. */
    hide();
    if (mainWin) {
        fensterZurueck();
        mainWin->Progammende(false);
        fensterZurueck();
    }
}

void ExitDialog::Programmende_mit_speichern()
{
    /* The choice is made: the dialog goes first. Where the input cannot be
    ** saved and nothing else holds it, the program goes on in the window,
    ** which must then take input again. */
    hide();
    if (mainWin) {
        fensterZurueck();
        mainWin->Progammende(true);
        /* Where the program goes on, its boxes have had the focus: the
        ** keyboard goes back to where it was. After an end this changes
        ** nothing the user sees. */
        fensterZurueck();
    }
}
