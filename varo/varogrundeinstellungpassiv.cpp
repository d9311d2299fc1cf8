/* varogrundeinstellungpassiv.cpp -- the page of passive settings. */
#include "varogrundeinstellungpassiv.h"

VaroGrundeinstellungPassiv::VaroGrundeinstellungPassiv(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    cb_wandbeschaffenheit->setCurrentIndex(0);
    hide();
}
