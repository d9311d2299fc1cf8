/* iqcss.h -- style sheets read from the module folder, with macros.
**
** A style sheet defines a macro as "@name = value*" (in practice inside a
** comment, whose closing star ends the value); "$name" elsewhere stands for
** the value.
*/
#ifndef IQCSS_H
#define IQCSS_H

#include "datei_lesen.h"

#include <QObject>
#include <QString>
#include <QStringList>

class IQcss : public QObject
{
    Q_OBJECT

public:
    IQcss(QString folder, QString file);

    /* Reads "zeze.css" (when common is set) and the window's file from the
    ** folder, expands the macros and stores the result. A file that cannot
    ** be read is skipped without a message; so is one that is no regular
    ** file (a pipe would block the reading for ever, a socket does not
    ** open) or another user's link that the reading does not follow, which
    ** abgewiesen then names for the caller to tell. Never waits on a file. */
    void getMyStyleSheet(bool common = true);

    /* The style sheet of the last getMyStyleSheet; empty before. */
    QString styleSheet() const;

    /* The files the last getMyStyleSheet left out as no regular files or
    ** as another user's links (paths as read); empty before. */
    QStringList abgewiesen() const;

    /* Why the file pfad of abgewiesen was left out: EINVAL for no regular
    ** file, DATEI_FREMDER_LINK for another user's link; 0 for a file not
    ** left out. */
    int abgewiesenGrund(const QString &pfad) const;

    /* The sizes of the file pfad of abgewiesen when it was left out as too
    ** large (abgewiesenGrund EFBIG, beyond DATEI_GRENZE_KLEIN); zeros
    ** otherwise. */
    DATEI_UMFANG abgewiesenUmfang(const QString &pfad) const;

private:
    QString m_folder;
    QString m_file;
    QString m_styleSheet;
    QStringList m_abgewiesen;
    QList<int> m_abgewiesenGrund;   /* per entry of m_abgewiesen */
    QList<DATEI_UMFANG> m_abgewiesenUmfang;   /* per entry of m_abgewiesen */
};

#endif
