/* widgets_test.h -- fixture and helpers of the widget toolkit's tests.
**
** Modal boxes are answered by a timer that waits for the box to appear, so
** that no test blocks in exec().
*/
#ifndef WIDGETS_TEST_H
#define WIDGETS_TEST_H

#include "widgets_global.h"

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

/* Failure messages show strings as UTF-8 text. */
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class WidgetsTest : public ::testing::Test
{
protected:
    void SetUp() override { WIDGETS_Reset_State(); }
    void TearDown() override { WIDGETS_Reset_State(); }
};

/* Runs the answer on the next modal window as soon as it is shown. The answer
** must close the window. Lives on the test's stack; its timer ends with it. */
class ModalAntwort
{
public:
    explicit ModalAntwort(std::function<void(QWidget *)> antwort)
        : m_antwort(std::move(antwort))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            m_timer.stop();
            m_gesehen = true;
            m_antwort(w);
        });
        m_timer.start();
    }
    ~ModalAntwort() { m_timer.stop(); }

    /* True once a modal window was shown and answered. */
    bool gesehen() const { return m_gesehen; }

private:
    std::function<void(QWidget *)> m_antwort;
    QTimer m_timer;
    bool m_gesehen = false;
};

#endif
