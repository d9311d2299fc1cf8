/* datei_ersetzen.h -- opening input files safely and replacing an output file
** in one step.
**
** A file that others read while it is written (the print list) is written
** under a temporary name beside it and renamed over the old one only when it
** is complete, so a reader sees either the old or the new file, never a part.
** The temporary name of "<folder>/<name>" is "<folder>/.<name>.varo-tmp."
** followed by six letters or digits; no other file is ever taken for one.
*/
#ifndef DATEI_ERSETZEN_H
#define DATEI_ERSETZEN_H

#include <stdio.h>

/* Opens the regular file zName for reading. Returns the stream, or NULL when
** the file does not open or is no regular file (a device, a pipe, a folder):
** reading those may never end. Never blocks on a pipe. The caller closes. */
FILE *DateiLesenOeffnen(const char *zName);

/* A new version of a file, written under a temporary name. */
typedef struct {
    FILE *f;       /* the temporary file, open for writing; NULL when closed */
    char *zZiel;   /* the file it replaces (heap copy) */
    char *zTmp;    /* the temporary file's name (heap) */
    int fdSperre;  /* holds the lock until the file is renamed or removed */
} NEUE_DATEI;

/* Creates an empty temporary file in zZiel's folder, locks it (flock,
** exclusive) and opens it for writing into p->f. Returns p->f, or NULL when
** no file could be made (p then holds nothing to release): also when zZiel
** names a folder, or when its base name is too long for the temporary name
** (errno ENAMETOOLONG; nothing is shortened). zZiel itself is not touched. */
FILE *NeueDateiOeffnen(NEUE_DATEI *p, const char *zZiel);

/* Removes the temporary files that runs killed while writing a new version
** of zZiel left beside it: files named exactly as NeueDateiOeffnen names the
** temporary files of zZiel, regular, owned by this user and locked by no
** writer (NeueDateiOeffnen locks its temporary file until it ends). The
** temporary file of a run still writing is left alone, as is everything
** else: a name that merely ends like one ("wand.oli.Kopie1"), a link, a
** folder. Returns the number of files removed. */
int NeueDateiResteEntfernen(const char *zZiel);

/* Ends the new version. With bUebernehmen set, the file is flushed to the
** disk and renamed over the target; when that succeeds the result is 0. In
** every other case (bUebernehmen 0, a write error, a full disk, a failed
** rename) the result is 1, the temporary file is removed and the target is
** left byte for byte as it was. A target that is a symbolic link is replaced
** by the file, never written through. The new file keeps the old file's
** permissions, or gets those of a newly created file. p is released. */
int NeueDateiAbschliessen(NEUE_DATEI *p, int bUebernehmen);

#endif
