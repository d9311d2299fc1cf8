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

/* Opens the regular file zName for reading. A symbolic link is followed by
** the same rule as NeueDateiOeffnen follows it (see there), so that no
** colleague's link makes the runner read what its owner could not. Returns
** the stream, or NULL with the reason in errno:
**   DATEI_FREMDER_LINK  a link of another user would have to be followed;
**   EINVAL              no regular file (a device, a pipe, a socket, a
**                       folder): reading those may never end;
**   ENOENT, EACCES, ... the system's reason why it does not open.
** Never blocks on a pipe. The caller closes. */
FILE *DateiLesenOeffnen(const char *zName);

/* A new version of a file, written under a temporary name. */
typedef struct {
    FILE *f;       /* the temporary file, open for writing; NULL when closed */
    char *zZiel;   /* the file it replaces (heap copy) */
    char *zTmp;    /* the temporary file's name (heap) */
    int fdSperre;  /* holds the lock until the file is renamed or removed */
} NEUE_DATEI;

/* The error number NeueDateiOeffnen gives when zZiel is a symbolic link of
** another user that it does not follow (see there). Outside the system's
** range of error numbers: strerror knows it as an unknown error, while
** DateiFehlerText has a text for it. */
#define DATEI_FREMDER_LINK (4096 + 1)

/* Creates an empty temporary file beside the file zZiel will replace, locks
** it (flock, exclusive) and opens it for writing into p->f. A zZiel that is a
** symbolic link stands for the file it points to (through any number of
** links): the temporary file lies beside that file and replaces it, and the
** link stays as it is. A link is followed only where that gives its owner no
** reach he did not have: the link is the runner's own, or the file it finally
** names and the folder that holds it both belong to the link's owner (every
** link of a chain is checked); a missing file is created through links only
** when every link is the runner's own. Returns p->f, or NULL with the reason in errno when no file
** could be made (p then holds nothing to release, and nothing was written):
**   DATEI_FREMDER_LINK  a link of another user would have to be followed;
**   ELOOP               the links do not end;
**   EISDIR              zZiel names a folder;
**   EINVAL              it names something else that is no regular file;
**   ENAMETOOLONG        its base name is too long for the temporary name
**                       (nothing is shortened);
**   EACCES              the file exists and the runner may not write it
**                       himself (its permissions and ACL, as for writing in
**                       place; root may, except on a read-only file system,
**                       which gives EROFS);
**   EPERM               the file is immutable or append-only (chattr +i,
**                       +a; for root too), or the folder is sticky and the
**                       runner owns neither the file nor the folder (and is
**                       not root): the rename would be refused after the
**                       whole file was written;
**   EACCES, EROFS, ...  the folder takes no new file;
**   EIO, ...            the lock failed otherwise than as "would block"
**                       (the file just made is removed again).
** Where the file system grants no locks at all (ENOLCK) the file is written
** without the lock. zZiel itself is not touched. */
FILE *NeueDateiOeffnen(NEUE_DATEI *p, const char *zZiel);

/* Removes the temporary files that runs killed while writing a new version
** of zZiel left beside it: files named exactly as NeueDateiOeffnen names the
** temporary files of zZiel, regular, owned by this user and locked by no
** writer (NeueDateiOeffnen locks its temporary file until it ends; a shared
** lock taken here on a file opened for reading tells that, also on NFS; a
** file that cannot be locked at all is left). For a zZiel that is a symbolic
** link both places are looked at: beside the link's own name, and beside the
** file it stands for where NeueDateiOeffnen would follow it. The temporary
** file of a run still writing is left alone, as is everything else: a name
** that merely ends like one ("wand.oli.Kopie1"), a link, a folder. Returns
** the number of files removed. */
int NeueDateiResteEntfernen(const char *zZiel);

/* The same for the nZiel files azZiel (NULL and empty names are skipped),
** listing each of their folders once whatever the number of files in it. */
int NeueDateienResteEntfernen(const char *const *azZiel, int nZiel);

/* The same for every file in the folder zOrdner whose base name pfZiel
** accepts (1), for a family of files such as numbered ones: only names of
** the temporary files' exact form are handed to pfZiel, without the '.' in
** front and the part from ".varo-tmp." on. */
int NeueDateiResteImOrdner(const char *zOrdner, int (*pfZiel)(const char *zBasis));

/* Ends the new version. With bUebernehmen set, the new file gets the old
** file's owner, group, permissions and extended attributes (ACL included),
** is flushed to the disk, renamed over the target and the folder synced, so
** that the rename too survives a power cut. The result is
**   0  done: the new file is in place and on the disk;
**   1  failed, the reason in errno (bUebernehmen 0 always gives 1 and keeps
**      the caller's errno): a write error, a full disk or a failed rename
**      remove the temporary file and leave the target byte for byte as it
**      was;
**   2  the new file is in place (renamed), but the folder could not be
**      synced: written, not confirmed on the disk; the reason in errno.
** A folder that the runner may write but not read, which cannot be opened
** for its sync, gets its file system synced instead (that counts as done).
** Owner and group are kept where the process may (root keeps both, another
** user the group when he is a member of it); the file is written all the
** same. Where the group cannot be kept, the new group gets no more than
** others had (the group bits from the other bits, and the ACL's entry of
** the owning group alike); where the owner or group changes, the set-user-
** or set-group-id bit goes. An attribute that cannot be copied is dropped;
** an ACL that cannot be copied leaves the group bits at what the ACL gave
** the owning group, so that dropping it widens nothing. A new file gets what
** a file made by fopen(..., "w") gets: in a folder with a default ACL that
** ACL (with the group class's rights of mode 0666), elsewhere 0666 less the
** umask. The data are synced before owner and permissions are given, and
** both again before the rename. A file with further hard links gets a new
** inode: the other names keep the old content. p is released. */
int NeueDateiAbschliessen(NEUE_DATEI *p, int bUebernehmen);

/* The system's text for the error number nFehler, in plain ASCII whatever
** the locale (for the console of refresh mode); for DATEI_FREMDER_LINK
** "symbolic link of another user, not followed". */
const char *DateiFehlerText(int nFehler);

/* Removes the file that the name zName stands for, only where
** NeueDateiOeffnen would let a new version replace it: by the same link
** rule (a symbolic link stands for the file it finally names; that file is
** removed, the link stays) and with the same refusals, so that a file the
** runner may not write himself (his own write-protected file, a
** colleague's in a sticky folder, one behind another user's link) is never
** removed where it would not be replaced. Returns 0 when the file was
** removed; 1 when nothing was removed, with the reason in errno:
**   ENOENT              there is no such file (a dangling link of the
**                       runner's own included);
**   DATEI_FREMDER_LINK, ELOOP, EISDIR, EINVAL, ENAMETOOLONG, EACCES, EPERM,
**   EROFS, ...          as NeueDateiOeffnen refuses;
**   others              the system's reason from the removal itself.
** The folder of the file must take a new file for the check: the temporary
** file made for it is removed again, and nothing else is touched. */
int DateiEntfernen(const char *zName);

/* ==================== Lock files ==================== */

/* A lock file is a file that is never written: its open file carries byte-
** range locks (fcntl F_OFD_SETLK) by which processes working on the same
** files tell of each other. Such locks belong to the open file, go with the
** process however it ends, and hold over NFS. */

/* Opens the lock file zName, creating it where it is missing (with what a
** file made by fopen(..., "w") gets: 0666 less the umask, or the folder's
** default ACL). A symbolic link is followed by the rule of
** DateiLesenOeffnen, so that no colleague's link makes the runner lock, or
** create, a file its owner could not reach. Returns the descriptor (closed
** on exec), open for reading and writing where the runner may (a write
** lock needs it), else for reading only; -1 with the reason in errno:
**   DATEI_FREMDER_LINK  a link of another user would have to be followed;
**   EINVAL              no regular file;
**   EPERM               a file of another user in a sticky folder the
**                       runner does not own (and he is not root): no
**                       file of his there is the runner's to use;
**   ENOENT, EACCES, ... the system's reason why it does not open.
** Never blocks. The caller takes his locks and then checks with
** DateiSperreGleich that the name still names the file: a lock file
** removed (DateiSperreEntfernen) between the open and the lock must be
** opened anew. */
int DateiSperreOeffnen(const char *zName);

/* 1 when the name zName (its links followed as DateiSperreOeffnen follows
** them) names the open file fd now, else 0. */
int DateiSperreGleich(int fd, const char *zName);

/* Removes the lock file zName, only while the name still names the open
** file fd (a lock file made anew in its place by another process stays).
** The caller holds a lock that keeps every other process from using the
** file meanwhile. Returns 0 when removed; 1 with the reason in errno:
** ESTALE when the name names another file, else as DateiSperreOeffnen or
** the removal refuses. fd stays open. */
int DateiSperreEntfernen(int fd, const char *zName);

#endif
