/* varo_dateigrund.h -- the files the window side reads and writes: only
** regular ones, and the reason of a failure in the user's words.
**
** A pipe or a device in a file's place would block the program for ever
** when opened or read; such a file is refused with a box naming it.
*/
#ifndef VARO_DATEIGRUND_H
#define VARO_DATEIGRUND_H

#include "datei_lesen.h"

#include <QString>
#include <sys/types.h>

/* The reason for the error number nFehler of a failed open, read or write
** of a file, for a box: the system's text in the user's language, "keine
** regulaere Datei" for EINVAL (what the file functions give for a pipe, a
** device and the like), and the file functions' own text for their numbers
** beyond the system's (a link of another user, an immutable or append-only
** folder). */
QString VaroDateiGrund(int nFehler);

/* The same, and for EFBIG with the sizes of *pUmfang (the file helpers'
** refusal of a file too large to be read) "zu gro\u00DF (<n> Bytes,
** h\u00F6chstens <m>)". */
QString VaroDateiGrund(int nFehler, const DATEI_UMFANG *pUmfang);

/* The user's name of uid as the system knows it, its number where it
** knows none. */
QString VaroBenutzerName(uid_t uid);

/* The name zDatei as the user reads it in a box. */
QString VaroDateiName(const char *zDatei);

/* 1 when zDatei may be opened without blocking: it is missing or a regular
** file (links followed). 0 when it is something else (a pipe, a device, a
** folder); the reason is then in errno (EINVAL). Opens nothing. */
int VaroDateiHarmlos(const char *zDatei);

/* The box for a file that is no regular file and is therefore left alone:
** "Die Datei <name> ist keine regulaere Datei und wird <folge>." (folge
** e.g. "nicht gelesen"). */
void VaroDateiAbweisen(const char *zDatei, const QString &folge);

/* The box for a file that is there but is not read: for EINVAL the one of
** VaroDateiAbweisen; else "Die Datei <name> wird <folge>:" and the reason
** of nFehler as VaroDateiGrund gives it (another user's link, no
** permission to read it, a file too large with the sizes of *pUmfang). */
void VaroDateiNichtGelesen(const char *zDatei, int nFehler, const QString &folge,
                           const DATEI_UMFANG *pUmfang = nullptr);

#endif
