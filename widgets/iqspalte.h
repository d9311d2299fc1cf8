/* iqspalte.h -- description of one typed column of an IQTabelle.
**
** Created and kept alive by the caller; the table does not own it.
*/
#ifndef IQSPALTE_H
#define IQSPALTE_H

#include <QIcon>
#include <QString>
#include <QStringList>

class IQSPalte
{
public:
    /* Kinds of column. */
    enum { SP_TEXT = 0, SP_ZAHL = 1, SP_LISTE = 2, SP_CHECK = 3, SP_ICON = 4 };

    /* Choice list; the default text is the first choice. */
    IQSPalte(QString titel, QStringList auswahl, int breite);
    /* Number column; minimum and maximum are exchanged when given the wrong
    ** way round. */
    IQSPalte(QString titel,
             QString einheit,     /* "-": no unit */
             double defaultWert,  /* value of a new row */
             double minimum,
             double maximum,
             int nachkomma,       /* decimals shown and edited */
             int breite);         /* width switch, see IQTabelle::addSpalte */
    /* Text column; a new row's text is the default text and its row number. */
    IQSPalte(QString titel, QString defaultText, int breite);
    /* The same for a literal default text, so that a literal never picks the
    ** check-box constructor through its conversion to bool. */
    IQSPalte(QString titel, const char *defaultText, int breite);
    /* Check-box column. */
    IQSPalte(QString titel, bool defaultCheck, int breite);
    /* Icon column; not editable. */
    IQSPalte(QString titel, QIcon icon, int breite);
    IQSPalte();

    bool editable() const;
    void setEditable(bool editable);

    QString titel;          /* "~" escapes already replaced */
    QString einheit;        /* "-" means none */
    int breite;             /* >0 fixed, 0 fits contents, <0 stretches */
    int art;                /* SP_TEXT ... SP_ICON */
    QString defaultText;
    int nachkomma;
    double minimum;
    double maximum;
    double defaultWert;
    QStringList auswahl;
    bool defaultCheck;
    QIcon icon;
    int maxZeichen;         /* text columns: characters a cell keeps, 0 any */

private:
    bool m_editable;
};

#endif
