/* varo_ui_test.h -- fixture and helpers of the window tests.
**
** Every test starts from the reset state of all libraries. Modal windows are
** answered by a timer, so that no test blocks in exec().
*/
#ifndef VARO_UI_TEST_H
#define VARO_UI_TEST_H

#include "boden_global.h"
#include "host_global.h"
#include "itools_global.h"
#include "mainwindow.h"
#include "temp_ordner.h"
#include "varo_app_global.h"
#include "varo_global.h"
#include "varo_ui_global.h"
#include "widgets_global.h"
#include "va_global.h"
#include "zamlib_global.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

/* Failure messages show strings as UTF-8 text. */
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{';
    for (const QString &s : l)
        *os << '"' << s.toStdString() << "\" ";
    *os << '}';
}

inline void alleZuruecksetzen()
{
    VAROUI_Reset_State();
    WIDGETS_Reset_State();
    VARO_Reset_State();
    BODEN_Reset_State();
    VALIB_Reset_State();
    ZAMLIB_Reset_State();
    ITOOLS_Reset_State();
    HOST_Reset_State();
}

class VaroUiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        alleZuruecksetzen();
        unsetenv("ZAM_HELPVIEW_CMD");
        /* Settings files of a test go to its own folder. */
        std::snprintf(INIFILENAME, sizeof INIFILENAME, "%s", ordner.datei("proj_03.ini").c_str());
        std::snprintf(INIFILENAME_FONTS, sizeof INIFILENAME_FONTS, "%s", ordner.datei("varo_fonts").c_str());
    }
    void TearDown() override
    {
        fenster.reset();
        alleZuruecksetzen();
    }

    /* Builds the main window the way start-up does and makes it mainWin. */
    MainWindow *baueFenster()
    {
        fenster.reset();
        mainWin = nullptr;
        fenster.reset(new MainWindow());
        mainWin = fenster.get();
        return mainWin;
    }

    TempOrdner ordner;
    std::unique_ptr<MainWindow> fenster;
};

/* Runs the answer on the next modal window as soon as it is shown, and keeps
** doing so for every further one while it lives. The answer must close the
** window. Lives on the test's stack; its timer ends with it. */
class ModalAntwort
{
public:
    explicit ModalAntwort(std::function<void(QWidget *)> antwort)
        : m_antwort(std::move(antwort))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible() || w == m_letztes)
                return;
            m_letztes = w;
            m_anzahl++;
            m_antwort(w);
            m_letztes = nullptr;
        });
        m_timer.start();
    }
    ~ModalAntwort() { m_timer.stop(); }

    /* How many modal windows were answered. */
    int anzahl() const { return m_anzahl; }

private:
    std::function<void(QWidget *)> m_antwort;
    QTimer m_timer;
    QWidget *m_letztes = nullptr;
    int m_anzahl = 0;
};

#endif
