/* nad_ec5_skizzen.h -- the sketch picture of the EN 1995 editor page: nine
** sketches of the standard's tables as horizontal bands of one picture. */
#ifndef NAD_EC5_SKIZZEN_H
#define NAD_EC5_SKIZZEN_H

/* The picture's file name below the NAD folder. */
extern const char NAD_EC5_SKIZZEN[];

/* Writes the picture into the folder ordner (which must exist). Returns 0
** when written, 1 otherwise. */
int Nad_EC5_Skizzen_Schreiben(const char *ordner);

#endif
