/* varogrundeinstellungpassiv.h -- basic settings of passive earth pressure:
** a plain container of input widgets, reached through its public members.
*/
#ifndef VAROGRUNDEINSTELLUNGPASSIV_H
#define VAROGRUNDEINSTELLUNGPASSIV_H

#include "ui_varogrundeinstellungpassiv.h"

#include <QWidget>

class VaroGrundeinstellungPassiv : public QWidget, public Ui::varo_grundeinstellung_passiv
{
    Q_OBJECT

public:
    /* Builds the page with the roughness choice at its first item, hidden. */
    explicit VaroGrundeinstellungPassiv(QWidget *parent = nullptr);
};

#endif
