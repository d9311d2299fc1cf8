/* datei_strom.h -- data files in an anonymous temporary file for the tests
** of the file readers and writers. */
#ifndef DATEI_STROM_H
#define DATEI_STROM_H

#include <stdio.h>

#include <string>

/* A temporary file holding text, positioned at its start; the caller closes
** it. */
inline FILE *dateiMit(const std::string &text)
{
    FILE *f = tmpfile();
    fwrite(text.data(), 1, text.size(), f);
    rewind(f);
    return f;
}

/* Everything the file holds, read from its start. */
inline std::string inhalt(FILE *f)
{
    std::string s;
    fflush(f);
    rewind(f);
    int ch;
    while ((ch = fgetc(f)) != EOF) s += (char)ch;
    return s;
}

#endif
