/* zamconsole.h -- console output and small utilities shared by all subsystems.
**
** CFprintf is the print-list writers' workhorse (a null stream writes
** nothing); consolePrintf is console output that refresh mode switches off.
*/
#ifndef ZAMCONSOLE_H
#define ZAMCONSOLE_H

#include <cstdio>
#include <ctime>

/* ---------------------------------------------------------------------------
** Process-wide state
** ------------------------------------------------------------------------- */

typedef void (*SOMTIMESFKT)(void);     /* periodic callback of the property sheets */

#define RECHENZEIT_SLOTS 100

extern int CONSOLEPRINTF;              /* console output on (1) or off */
extern int FIRST_CHECK;                /* sibling-module test not run yet */
extern int NOVIX_SARN_VORHANDEN2;      /* its cached result */
extern SOMTIMESFKT *SOMTIMESFKTMEM;    /* stack of periodic callbacks */
extern int N_SOMTIMESFKT;              /* callbacks on the stack */
extern int N_SOMTIMESFKTMEM;           /* its capacity */
extern int SOMTIMESFKT_ON;             /* periodic callbacks switched on */
extern int rechenzeit_on;              /* computing-time measurement on */
extern int first_rechenzeitstart;      /* no measurement started yet */
extern clock_t start_time[RECHENZEIT_SLOTS];
extern clock_t end_time[RECHENZEIT_SLOTS];

/* ---------------------------------------------------------------------------
** Output
** ------------------------------------------------------------------------- */

/* As fprintf; a null stream writes nothing and returns 0. */
int CFprintf(FILE *f, const char *format, ...) __attribute__((format(printf, 2, 3)));

/* While console output is on: prints to standard output, flushes it and
** returns the number of characters; while off: 0. */
int consolePrintf(const char *format, ...) __attribute__((format(printf, 1, 2)));

/* Console output on (non-zero) or off. */
void setConsolePrintfOn(int on);

/* ---------------------------------------------------------------------------
** Texts and numbers
** ------------------------------------------------------------------------- */

/* Length of the text without its in-text markup (as the host layout library's
** MT_String_Length). */
int StringLaengeNetto(const char *text);

/* Linear interpolation at x in n points (xs, ys) in any order: 0 for n < 1,
** ys[0] for n = 1; below the smallest x and above the largest the first and
** last two sorted points are extended. Equal x with different y give +1e100
** (x >= 0) or -1e100. Out of memory ends the program. */
double FktInterpol(int n, const double *xs, const double *ys, double x);

/* 1 when the sibling cross-section module is installed ("NOVX-SARN/S.exe" in
** the folder of the environment variable EXEC), else 0; tested on the first
** call only. */
int Novix_Sarn_Vorhanden(void);

/* Removes trailing blanks in place (newlines stay); returns the index of the
** last character that is neither blank nor newline, -1 when none. */
int StrClrEndeBlanks(char *text);

/* "keiner", "einer", "zwei", ... "neun" for 0 to 9, otherwise the digits; the
** text lives in a static buffer until the next call. */
char *IntZahlText(int n);

/* Suffix field of a version text: up to four characters and the terminator. */
#define VRNSNR_SUFFIX_LEN 5

/* Splits the version field behind the last blank of a version text ("%d", one
** separator, "%d", one separator, a suffix of up to 4 characters). Each out
** pointer may be null; suffix must hold VRNSNR_SUFFIX_LEN bytes. Without a
** field: 0, 0 and "???". */
void VrnsNrAnalyse(const char *text, int *n1, int *n2, char *suffix);

/* 1 when a is newer, -1 when b is newer (the second number decides, then the
** first), else the byte comparison of the suffixes (negative, 0, positive). */
int VrnsNrCmp(const char *a, const char *b);

/* Replaces every occurrence of pattern in the file by replacement; returns the
** number of replacements (0 when the file cannot be read or rewritten, the
** file then unchanged). The file is rewritten through a temporary file "_"
** plus its name in the same folder, renamed over it when complete. Lines are
** read in pieces of at most 254 characters; a pattern spanning two pieces is
** not found. A replacement that contains the pattern is applied once per
** occurrence (the search goes on behind it). */
int DateiReplace(const char *path, const char *pattern, const char *replacement);

/* ---------------------------------------------------------------------------
** Periodic callbacks of the property sheets
** ------------------------------------------------------------------------- */

/* Push a callback (it becomes the host's periodic callback), pop the top one
** (the new top, or none, goes to the host), switch off (none to the host, the
** stack stays), switch on (the top, or none, to the host), clear the stack.
** Out of memory in SomtimesFktPush ends the program. */
void SomtimesFktPush(SOMTIMESFKT fkt);
void SometimesFktPop(void);
void SometimesFktOff(void);
void SometimesFktOn(void);
void SometimesFktClr(void);

/* ---------------------------------------------------------------------------
** Computing time on the console
** ------------------------------------------------------------------------- */

/* Measurement on or off, announced with a console line. */
void RechenzeitSetOn(int on);
/* Records the start of slot 0..99 (nothing while off or outside). */
void RechenzeitStart(int slot);
/* Records the end of the slot and writes the elapsed processor seconds:
** ">> Rechenzeit %2d: %10.2f sec (%s)\n" or without label
** ">> Rechenzeit %2d: %10.2f sec\n". */
void RechenzeitEnde(int slot, const char *label);

/* Puts this file's process-wide state back to its start value. */
void ZAMCONSOLE_Reset_State(void);

#endif
