/* datei.h -- versioned text data files: one current reader and one writer.
**
** A file starts with its data version; every nested structure starts with its
** own structure version. A field is read only when the file is at least as
** new as the field, else it gets its default without consuming input.
** Numbers are written and read in the C locale whatever the process locale.
*/
#ifndef DATEI_H
#define DATEI_H

#include <locale.h>
#include <stdio.h>

/* Deepest nesting of structures (level 0 is the data version). */
#define DATEI_MAX_EBENEN 20

/* Longest s or t word the reader keeps: destinations of _Lies with 's' or 't'
** hold LIES_WORT_MAX + 1 bytes. A longer word is cut and its rest dropped. */
#define LIES_WORT_MAX 255

/* The byte that stands for a blank inside a t word. */
#define DATEI_LEER_ZEICHEN '\x8C'

/* ---- Process-wide reader and writer state ----------------------------- */

extern FILE *IN;                         /* the file being read */
extern FILE *OUT;                        /* the file being written */
extern double DVERSNR[DATEI_MAX_EBENEN]; /* version per nesting level */
extern int NDVERSNR;                     /* current nesting level */

/* No current streams, level 0, every version 0. Part of ITOOLS_Reset_State. */
void DATEI_Reset_State(void);

/* The C locale for number formatting and parsing. Use it with uselocale() or
** the *_l functions; it is made once and never freed. */
locale_t DateiCLocale(void);

/* Bytes from the current position of f (read-ahead and pushed-back bytes
** counted as the C library counts them) to the end of its file, or -1 when
** that is not known (no regular file behind the stream, a failed ftell). A
** reader compares a count or length it has read with it before allocating:
** a file cannot hold more values than it has bytes. */
long long DateiRestBytes(FILE *f);

/* ---- Reading: 0 on success, 1 on a read error unless stated ---------- */

/* Makes f the current input, sets the level to 0 and reads the data version.
** Returns 0; -1 when the file's version is -1 (no data); 2 when the file is
** newer than version (after the message "Alte Programmversion -> kann Daten
** nicht lesen!"); 1 on a read error or a NULL stream. */
int LiesStart(FILE *f, double version);

/* Goes one level deeper and reads the structure version into it. Returns 0,
** 2 for a structure newer than version (with the message of LiesStart) or 1
** on a read error. Beyond DATEI_MAX_EBENEN levels it returns 1 and stays. */
int LiesStructStart(double version);

/* Goes one level up (never below 0). */
void LiesStructEnd(void);

/* Reads one field into ziel by its type letter: 'c' a char, 'd' a double,
** 'i' an int, 's' a word, 't' a word whose 0x8C bytes become blanks (one
** blank alone becomes the empty text); s and t destinations hold
** LIES_WORT_MAX + 1 bytes. When version is newer than the file's version of
** the current level, stores the default without reading: vorgabe for 'd',
** vorgabe rounded half away from zero for 'i', 0 for 'c', the empty text for
** 's' and 't'. Returns 0, or 1 on a read error or an unknown letter. */
int _Lies(void *ziel, int typ, double version, double vorgabe);

/* Frees *text (FREEN_) and reads a length-prefixed text into a new block, or
** copies vorgabe (NULL gives NULL) when version is newer than the file. A
** length of 0 leaves *text NULL. Returns 0; 1 when the length cannot be read,
** is negative, or the file ends before the announced bytes (*text NULL). A
** "\r\n" inside the text is read as "\n". The caller frees *text. */
int LiesTextV(char **text, double version, const char *vorgabe);

/* Reads one int and returns it; 1 when it cannot be read. */
int LiesEnum(void);

/* vorgabe rounded half away from zero when version is newer than the file,
** else LiesEnum(). */
int LiesEnumV(double version, double vorgabe);

/* The version of the current level, and overwriting it. */
double GetDVersnr(void);
void SetDVersnr(double version);

/* Byte position of the current input; -1 without one. */
long GetINPosition(void);

/* Sets the input's position, counted from the start of the file. Returns 0,
** or 1 without an input or when the position cannot be set. */
int SetINPsoition(long position);

FILE *IRW_GetFpIn(void);
FILE *IRW_GetFpOut(void);

/* ---- Writing: 0 on success, 1 when the output failed ------------------ */

/* Makes f the current output and writes the data version line. */
int SchreibStart(FILE *f, double version);

/* Writes a structure version line. */
int SchreibStructStart(double version);

/* Ends a structure; writes nothing. Returns 0. */
int SchreibStructEnd(void);

/* Writes text as the comment line "# text". */
int SchreibKommentar(const char *text);

/* Writes the value at wert by its type letter ('c', 'd', 'i', 's', 't' as
** for _Lies; for 's' and 't' wert is the text itself). A t text is cut to
** 255 characters, its blanks written as 0x8C and an empty text as one 0x8C.
** Returns 1 for an unknown letter. */
int _Schreib(const void *wert, int typ);

/* Ends the output line. */
int SchreibLEnd(void);

/* Writes *text as its length, one blank, the bytes and a line end; a NULL
** text is written with length 0. */
int SchreibText(char **text);

/* The t encoding in place: an empty text becomes one blank, then every blank
** becomes 0x8C. text must hold 2 bytes at least. Returns the new length. */
int StringSpacesFill(char *text);

/* The t decoding in place: every 0x8C becomes a blank, then a text of one
** blank becomes empty. Returns the length before that last step (0 for an
** empty text). */
int StringSpacesClear(char *text);

/* The names by which record readers and writers call the field functions. */
static inline int Lies(void *ziel, int typ, double version, double vorgabe)
{
    return _Lies(ziel, typ, version, vorgabe);
}
static inline int Schreib(const void *wert, int typ) { return _Schreib(wert, typ); }

/* ---- Plain streams in the C locale ----------------------------------- */

/* fscanf and fprintf on f in the C locale whatever the process locale, for
** text files of their own layout. Each returns what the C function returns;
** a NULL stream gives EOF (scan) or -1 (print) and touches nothing. */
int DateiFscanf(FILE *f, const char *format, ...) __attribute__((format(scanf, 2, 3)));
int DateiFprintf(FILE *f, const char *format, ...) __attribute__((format(printf, 2, 3)));

#endif
