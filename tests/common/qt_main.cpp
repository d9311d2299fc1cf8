/* qt_main.cpp -- main() of the window tests.
**
** One QApplication for the whole run, numbers in the C locale as the program
** has them after start-up.
*/
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

/* Test executables that use resources of a static library define this to
** call Q_INIT_RESOURCE; the default does nothing. */
__attribute__((weak)) void varoTestInitResources() {}

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    varoTestInitResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
