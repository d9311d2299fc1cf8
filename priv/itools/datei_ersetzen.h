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

/* Creates an empty temporary file beside the file zZiel will replace, locks
** it (flock, exclusive) and opens it for writing into p->f. A zZiel that is a
** symbolic link stands for the file it points to (through any number of
** links): the temporary file lies beside that file and replaces it, and the
** link stays as it is. Returns p->f, or NULL with the reason in errno when no
** file could be made (p then holds nothing to release): also when zZiel
** names a folder (EISDIR) or something else that is no regular file
** (EINVAL), when the folder takes no new file (EACCES, EROFS, ...), or when
** its base name is too long for the temporary name (ENAMETOOLONG; nothing is
** shortened). As with every rename, the old file's own permissions do not
** matter, only the folder's. zZiel itself is not touched. */
FILE *NeueDateiOeffnen(NEUE_DATEI *p, const char *zZiel);

/* Removes the temporary files that runs killed while writing a new version
** of zZiel left beside it: files named exactly as NeueDateiOeffnen names the
** temporary files of zZiel, regular, owned by this user and locked by no
** writer (NeueDateiOeffnen locks its temporary file until it ends; a shared
** lock taken here on a file opened for reading tells that, also on NFS). The
** temporary file of a run still writing is left alone, as is everything
** else: a name that merely ends like one ("wand.oli.Kopie1"), a link, a
** folder. Returns the number of files removed. */
int NeueDateiResteEntfernen(const char *zZiel);

/* The same for the nZiel files azZiel (NULL and empty names are skipped),
** listing each of their folders once whatever the number of files in it. */
int NeueDateienResteEntfernen(const char *const *azZiel, int nZiel);

/* The same for every file in the folder zOrdner whose base name pfZiel
** accepts (1), for a family of files such as numbered ones: only names of
** the temporary files' exact form are handed to pfZiel, without the '.' in
** front and the part from ".varo-tmp." on. */
int NeueDateiResteImOrdner(const char *zOrdner, int (*pfZiel)(const char *zBasis));

/* Ends the new version. With bUebernehmen set, the file is flushed to the
** disk, renamed over the target and the folder synced, so that the rename
** too survives a power cut; when all that succeeds the result is 0. In
** every other case the result is 1 with the reason in errno (bUebernehmen 0
** keeps the caller's errno): a write error, a full disk or a failed rename
** remove the temporary file and leave the target byte for byte as it was;
** a folder that cannot be synced leaves the new file in place, not known to
** be on the disk. The new file keeps the old file's permissions, its group
** and, where the process may, its owner (else the process's own: the file is
** written all the same), or gets what a newly created file gets. A file
** with further hard links gets a new inode: the other names keep the old
** content. p is released. */
int NeueDateiAbschliessen(NEUE_DATEI *p, int bUebernehmen);

/* The system's text for the error number nFehler, in plain ASCII whatever
** the locale (for the console of refresh mode). */
const char *DateiFehlerText(int nFehler);

#endif
