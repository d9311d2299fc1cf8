/* tippen.h -- typing any text into a widget, key by key.
**
** QTest::keyClicks passes each character through Latin-1, so a euro sign or
** a Greek letter would arrive as a zero; here every character arrives as
** the text of its own key event, as a keyboard layout would send it.
*/
#ifndef TIPPEN_H
#define TIPPEN_H

#include <QString>
#include <QTest>
#include <QWidget>

inline void tippe(QWidget *w, const QString &text)
{
    for (int i = 0; i < text.size(); i++)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(text.at(i)), Qt::NoModifier);
}

#endif
