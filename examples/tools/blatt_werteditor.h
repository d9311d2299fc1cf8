/* blatt_werteditor.h -- the value-editor sheet of zam_blaetter and its
** pictures. */
#ifndef BLATT_WERTEDITOR_H
#define BLATT_WERTEDITOR_H

#include <QString>

/* Writes the sheet's bitmaps into the folder; false when one failed. */
bool WerteditorBilder(const QString &ordner);
/* Runs the sheet until it is confirmed and prints the bound values. */
void BlattWerteditor(void);

#endif
