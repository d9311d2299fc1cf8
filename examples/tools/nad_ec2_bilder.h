/* nad_ec2_bilder.h -- the function diagrams of the EN 1992 editor page,
** drawn for the installation's data folder. */
#ifndef NAD_EC2_BILDER_H
#define NAD_EC2_BILDER_H

/* One diagram: its file name below the data folder's NAD folder, its size
** in pixels (the rectangle the page gives it) and the rows kept free at its
** top where a row's text of the page reaches into the rectangle. */
typedef struct {
    const char *datei;
    int breite, hoehe;
    int frei;
} NAD_EC2_BILD;

#define NAD_EC2_BILDER 13
extern const NAD_EC2_BILD NAD_EC2_BILD_LISTE[NAD_EC2_BILDER];

/* Writes the diagrams into the folder ordner (which must exist). Returns 0
** when all were written, 1 otherwise. */
int Nad_EC2_Bilder_Schreiben(const char *ordner);

#endif
