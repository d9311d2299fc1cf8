/* blatt_material.h -- the grade-field sheet of zam_blaetter and the two
** pictures of the free-material blocks. */
#ifndef BLATT_MATERIAL_H
#define BLATT_MATERIAL_H

#include <QString>

/* Writes "tools/vorer_fcd.bmp" and "tools/vorer_fyk.bmp" into the folder;
** false when one failed. */
bool MaterialBilder(const QString &ordner);
/* Runs a register dialog with the grade fields and prints the chosen grades
** and the free materials. */
void BlattMaterial(void);

#endif
