/* auswahl_raum.h -- the room a combo box leaves for its text: the width of
** its edit field as its style draws it, to hold each entry's width against.
*/
#ifndef AUSWAHL_RAUM_H
#define AUSWAHL_RAUM_H

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

inline int AuswahlTextRaum(const QComboBox *cb)
{
    QStyleOptionComboBox opt;
    opt.initFrom(cb);
    opt.rect = cb->rect();
    opt.frame = cb->hasFrame();
    opt.subControls = QStyle::SC_All;
    return cb->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb).width();
}

#endif
