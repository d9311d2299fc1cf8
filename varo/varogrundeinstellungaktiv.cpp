/* varogrundeinstellungaktiv.cpp -- the page of active and at-rest settings. */
#include "varogrundeinstellungaktiv.h"

VaroGrundeinstellungAktiv::VaroGrundeinstellungAktiv(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    cb_wandbeschaffenheit->setCurrentIndex(0);
    hide();
}
