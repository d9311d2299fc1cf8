/* varogrundeinstellungaktiv.h -- basic settings of active earth pressure and
** earth pressure at rest: a plain container of input widgets.
**
** The main window places, connects and fills the widgets, which it reaches
** by their object names as public members of the page.
*/
#ifndef VAROGRUNDEINSTELLUNGAKTIV_H
#define VAROGRUNDEINSTELLUNGAKTIV_H

#include "ui_varogrundeinstellungaktiv.h"

#include <QWidget>

class VaroGrundeinstellungAktiv : public QWidget, public Ui::varo_grundeinstellung_aktiv
{
    Q_OBJECT

public:
    /* Builds the page with the roughness choice at its first item, hidden. */
    explicit VaroGrundeinstellungAktiv(QWidget *parent = nullptr);
};

#endif
