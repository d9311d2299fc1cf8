/* optionsdialog.cpp -- the screen-settings dialog.
**
** The buttons are connected once per dialog, not once per process: each main
** window owns its own dialog, so a second window is wired as well.
*/
#include "optionsdialog.h"
#include "dialogknoepfe.h"
#include "mainwindow.h"
#include "rivivizave.h"
#include "varo_ui_global.h"

#include <QPushButton>

// Parentless dialog; the buttons that act on the main window are wired later by show_options, so
// m_verbunden starts false.
OptionsDialog::OptionsDialog() : QDialog(nullptr), m_verbunden(false)
{
    setupUi(this);
    // Drops the title-bar help button; help comes only through the button box's helpRequested
    // signal.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    setDialogKnoepfe(buttonBox, "OptionsDialog");

    connect(buttonBox, &QDialogButtonBox::accepted, this, &OptionsDialog::storedata);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &OptionsDialog::show_helpview);
    gb_schriftart->hide();
}

void OptionsDialog::show_options()
{
    // The flag stops repeated calls from connecting again, since each extra connection would make
    // one click run the main-window slot once more. With mainWin null nothing is wired, and a
    // later call tries again.
    if (!m_verbunden && mainWin) {
        connect(pb_tools_oben, &QPushButton::clicked, mainWin, &MainWindow::toolbarOben);
        connect(pb_tool_rechts, &QPushButton::clicked, mainWin, &MainWindow::toolbarRechts);
        connect(pb_schrift_klein, &QPushButton::clicked, mainWin, &MainWindow::set_application_font_klein);
        connect(pb_schrift_mittel, &QPushButton::clicked, mainWin, &MainWindow::set_application_font_mittel);
        connect(pb_schrift_gross, &QPushButton::clicked, mainWin, &MainWindow::set_application_font_gross);
        connect(pb_bildschirmfont, &QPushButton::clicked, mainWin, &MainWindow::set_application_font);
        connect(pb_font_default, &QPushButton::clicked, mainWin, &MainWindow::set_application_default_font);
        m_verbunden = true;
    }
    // Non-modal: show returns at once, so each button acts on the main window while the dialog
    // stays open.
    show();
}

void OptionsDialog::storedata()
{
}

void OptionsDialog::init_input()
{
}

void OptionsDialog::show_helpview()
{
    (void)Helpview("options");
}
