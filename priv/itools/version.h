/* version.h -- the version text of an installed module. */
#ifndef VERSION_H
#define VERSION_H

/* The version text of the module installed in the folder programm below the
** host's program folder (environment variable EXEC): the first line of
** "$EXEC/<programm>/VERSION" without its line end. Each '<' in a later line
** replaces the text's last two characters by the two characters behind it
** (a text shorter than two characters is left alone). The text lies in a
** process-wide buffer of 256 bytes that the next call overwrites; an empty
** file gives the empty text. NULL when EXEC is not set or the file cannot be
** opened, also when it is no regular file (a pipe is not waited on; a
** message names it); the buffer then keeps its previous text. */
char *Versionsnummer(const char *programm);

#endif
