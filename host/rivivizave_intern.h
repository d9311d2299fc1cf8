/* rivivizave_intern.h -- helpers shared by the files of the host stand-in;
** not part of its interface. */
#ifndef RIVIVIZAVE_INTERN_H
#define RIVIVIZAVE_INTERN_H

/* Starts the program cmd, searched along PATH, with arg as its one argument
** (no shell is involved) and waits for its end. Returns 1 when it ended with
** exit status 0, else 0; *pGestartet is set to 0 when it could not be
** started, else to 1. */
int RivProgrammStarten(const char *cmd, const char *arg, int *pGestartet);

#endif
