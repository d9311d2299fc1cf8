/* blaetter_liste.h -- the property sheets that zam_blaetter opens by name. */
#ifndef BLAETTER_LISTE_H
#define BLAETTER_LISTE_H

typedef struct BLATT {
    const char *name;     /* the name on the command line */
    void (*lauf)(void);   /* shows the sheet and prints its result */
    const char *was;      /* one line for --liste */
} BLATT;

extern const BLATT BLAETTER[];
extern const int BLAETTER_ZAHL;

#endif
