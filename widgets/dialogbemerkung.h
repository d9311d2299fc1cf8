/* dialogbemerkung.h -- dialog for a free remark text of a few lines.
**
** The owner sets titel, labelText and bemerkung, shows the dialog and reads
** bemerkung back after confirmation; a cancelled edit leaves it as it was.
*/
#ifndef DIALOGBEMERKUNG_H
#define DIALOGBEMERKUNG_H

#include "ui_dialogbemerkung.h"

#include <QDialog>
#include <QString>

class DialogBemerkung : public QDialog, public Ui::DialogBemerkung
{
    Q_OBJECT

public:
    DialogBemerkung();

    QString titel;       /* window title shown by showDialogBemerkung */
    QString labelText;   /* text above the editor */
    QString bemerkung;   /* the remark, line breaks included */

public slots:
    void showDialogBemerkung();
    void setData();
    void getData();
    void showHelpview();
};

#endif
