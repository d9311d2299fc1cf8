/* nad_dateien.h -- the annex files and pictures of the installation's data
** folder, written with the annex library's own writers. */
#ifndef NAD_DATEIEN_H
#define NAD_DATEIEN_H

/* Writes Standard.NAD, Deutschland.NAD, EuroFlags.bmp, Buttons.bmp and the
** pictures of the EN 1990 page into the folder ordner (which must exist). Returns 0 when all were written,
** 1 otherwise. */
int Nad_Installation_Schreiben(const char *ordner);

#endif
