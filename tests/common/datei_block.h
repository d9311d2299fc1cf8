/* datei_block.h -- one block of a versioned data file written into, and read
** from, a temporary file that starts with the data version line 1.0. */
#ifndef DATEI_BLOCK_H
#define DATEI_BLOCK_H

#include <stdio.h>

#include <string>

#include "datei.h"
#include "datei_strom.h"

/* The data version line every block file starts with. */
inline std::string DatenKopf() { return " 1.000000  # Datenversionsnummer\n"; }

/* What schreib() writes after the data version line; its result goes to
** *ergebnis when given. */
template <typename F> std::string BlockGeschrieben(F schreib, int *ergebnis = nullptr)
{
    FILE *f = tmpfile();
    SchreibStart(f, 1.0);
    int r = schreib();
    if (ergebnis)
        *ergebnis = r;
    std::string s = inhalt(f);
    OUT = nullptr;
    fclose(f);
    return s.substr(DatenKopf().size());
}

/* Reads block with lies() after the data version line and returns its
** result; *rest gets what lies() left unread. */
template <typename F> int BlockGelesen(const std::string &block, F lies, std::string *rest = nullptr)
{
    FILE *f = dateiMit(DatenKopf() + block);
    LiesStart(f, 1.0);
    int r = lies();
    if (rest) {
        rest->clear();
        int c;
        while ((c = getc(f)) != EOF)
            rest->push_back((char)c);
    }
    IN = nullptr;
    fclose(f);
    return r;
}

#endif
