/* iqcss.h -- style sheets read from the module folder, with macros.
**
** A style sheet defines a macro as "@name = value*" (in practice inside a
** comment, whose closing star ends the value); "$name" elsewhere stands for
** the value.
*/
#ifndef IQCSS_H
#define IQCSS_H

#include <QObject>
#include <QString>

class IQcss : public QObject
{
    Q_OBJECT

public:
    IQcss(QString folder, QString file);

    /* Reads "zeze.css" (when common is set) and the window's file from the
    ** folder, expands the macros and stores the result. A file that cannot
    ** be read is skipped without a message. */
    void getMyStyleSheet(bool common = true);

    /* The style sheet of the last getMyStyleSheet; empty before. */
    QString styleSheet() const;

private:
    QString m_folder;
    QString m_file;
    QString m_styleSheet;
};

#endif
