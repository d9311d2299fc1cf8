/* main.cpp -- the program varo: builds the main window and runs the event
** loop. Numbers are read and written in the C locale from here on.
*/
#include "mainwindow.h"
#include "rivivizave.h"
#include "varo_ui_global.h"
#include "widgets_global.h"

#include <QApplication>
#include <clocale>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(varo);
    WIDGETS_HELPVIEW = Helpview;

    {
        MainWindow w;
        mainWin = &w;
        w.show();
        w.refreshMyStyleSheet();
        (void)app.exec();
        mainWin = nullptr;
    }
    return 1;
}
