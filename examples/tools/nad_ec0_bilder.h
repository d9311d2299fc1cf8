/* nad_ec0_bilder.h -- the pictures of the annex tables under the fields of
** the EN 1990 editor page. */
#ifndef NAD_EC0_BILDER_H
#define NAD_EC0_BILDER_H

/* The pictures' file names below the NAD folder, in page order. */
extern const char *const NAD_EC0_BILDER[8];

/* Writes the eight pictures into the folder ordner (which must exist).
** Returns 0 when all were written, 1 otherwise. */
int Nad_EC0_Bilder_Schreiben(const char *ordner);

#endif
