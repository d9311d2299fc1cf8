/* blatt_werteditor.h -- the value-editor sheet of zam_blaetter and its
** pictures. */
#ifndef BLATT_WERTEDITOR_H
#define BLATT_WERTEDITOR_H

#include <QString>

/* Writes the sheet's bitmaps into the folder; false when one failed. */
bool WerteditorBilder(const QString &ordner);
/* Runs the register dialog and prints the bound values. */
void BlattWerteditor(void);
/* Shows a message buffer in a register dialog with the "not again" question
** and prints the answer. */
void BlattMeldungspuffer(void);

#endif
