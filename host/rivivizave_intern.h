/* rivivizave_intern.h -- helpers shared by the files of the host stand-in;
** not part of its interface. */
#ifndef RIVIVIZAVE_INTERN_H
#define RIVIVIZAVE_INTERN_H

/* Starts the program cmd, searched along PATH, with arg as its one argument
** (no shell is involved) and waits for its end. Returns 1 when it ended with
** exit status 0, else 0; *pGestartet is set to 0 when it could not be
** started, else to 1. pStatus, when not null, gets the exit status of a
** program that ran, -1 when a signal ended it (and 0 when it did not run). */
int RivProgrammStarten(const char *cmd, const char *arg, int *pGestartet, int *pStatus);

/* Mouse position of "nobody there": far outside every screen. */
#define RIV_MAUS_FERN (-10000)

/* 1 once for every close action of the window taken from the queue. */
int RivSchliessenAngefordert(void);
/* The next menu pick taken from the queue, -1 when none. */
int RivMenueWahl(void);

/* Moves the screen part (x1, y1)-(x2, y2) by (dx, dy), bringing back what
** lay under it from the saved rectangle of the same corners. */
void RivBildschirmVerschieben(int x1, int y1, int x2, int y2, int dx, int dy);

/* Told by the event queue after every event that moved the mouse: calls the
** always-function while it is switched on (Activate_Call_Allways_Function). */
void RivMausBewegt(void);

/* Resets of the units. */
void RIVIVIZAVE_Bildschirm_Reset_State(void);
void RIVIVIZAVE_Ereignis_Reset_State(void);
void RIVIVIZAVE_Sheet_Reset_State(void);
void RIVIVIZAVE_Prozess_Reset_State(void);

#endif
