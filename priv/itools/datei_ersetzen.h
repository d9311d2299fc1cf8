/* datei_ersetzen.h -- the one door through which every file of a position
** and of the user's settings is read, replaced or removed; nothing else
** opens one of them by name.
**
** A name is resolved once, component by component, into an open folder and
** a name in it; every check and every later step acts on that open folder,
** so that a folder swapped for a link meanwhile changes nothing. A new
** version is written under a temporary name beside the file and renamed
** over the old one only when it is complete, so a reader sees either the
** old or the new file, never a part. The temporary name of
** "<folder>/<name>" is "<folder>/.<name>.varo-tmp." followed by six letters
** or digits; no other file is ever taken for one.
*/
#ifndef DATEI_ERSETZEN_H
#define DATEI_ERSETZEN_H

#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>

/* How a name is resolved, for every function below. The path is walked one
** component at a time from the root or the working folder, no link followed
** by the system. A symbolic link on the way to the last folder (a folder
** link) is followed where it is the runner's own or root's, or where its
** owner owns the folder it finally names; a link that another user owns
** and that leads into a folder not his is refused (DATEI_FREMDER_LINK). A
** symbolic link in the last place stands for the file it finally names, by
** the rule NeueDateiOeffnen gives. What was checked is then acted on through
** the open folder: a swap of a folder or link after the check changes
** nothing, or the step is refused. */

/* Opens the regular file zName for reading. A symbolic link is followed by
** the same rule as NeueDateiOeffnen follows it (see there), so that no
** colleague's link makes the runner read what its owner could not; the
** file is opened in the folder that was checked, and its owner is checked
** on the opened file. Returns the stream, or NULL with the reason in errno:
**   DATEI_FREMDER_LINK  a link of another user would have to be followed;
**   EINVAL              no regular file (a device, a pipe, a socket, a
**                       folder): reading those may never end;
**   ENOENT, EACCES, ... the system's reason why it does not open.
** Never blocks on a pipe. The caller closes. */
FILE *DateiLesenOeffnen(const char *zName);

/* 1 when something stands under the name zName: its folder is walked by
** the rule above, and the name in it is looked at without following a link
** in its place (a link, dangling or another user's, is something there).
** 0 when nothing is, or when the folder cannot be reached, with errno. */
int DateiNameDa(const char *zName);

/* DateiNameDa, and what stands there in *pSt (lstat's record of the name,
** a link not followed); *pSt is zeroed when nothing is, or when the folder
** cannot be reached (errno as DateiNameDa leaves it). For a message that
** names what stands in a file's place. */
int DateiNameAnsehen(const char *zName, struct stat *pSt);

/* A new version of a file, written under a temporary name. */
typedef struct {
    FILE *f;       /* the temporary file, open for writing; NULL when closed */
    char *zZiel;   /* the file it replaces (heap copy), the name for messages */
    char *zTmp;    /* the temporary file's name (heap), for messages */
    int fdSperre;  /* holds the lock until the file is renamed or removed */
    int fdOrdner;  /* the folder that was checked, in which both names lie */
} NEUE_DATEI;

/* The error number NeueDateiOeffnen gives when zZiel is a symbolic link of
** another user that it does not follow (see there). Outside the system's
** range of error numbers: strerror knows it as an unknown error, while
** DateiFehlerText has a text for it. */
#define DATEI_FREMDER_LINK (4096 + 1)

/* The error number NeueDateiOeffnen and DateiEntfernen give when the folder
** of the file refuses every change or removal: it is immutable or
** append-only (chattr +i, +a; for root too). Found before a temporary file
** is made, as an append-only folder would keep every temporary file for
** good. It is the folder, not the file, that is the cause: a caller naming
** the reason names the folder (DateiFehlerText: "folder is immutable or
** append-only"). Outside the system's range, as DATEI_FREMDER_LINK. */
#define DATEI_ORDNER_GESPERRT (4096 + 2)

/* Creates an empty temporary file beside the file zZiel will replace, locks
** it (flock, exclusive) and opens it for writing into p->f. A zZiel that is a
** symbolic link stands for the file it points to (through any number of
** links): the temporary file lies beside that file and replaces it, and the
** link stays as it is. A link is followed only where that gives its owner no
** reach he did not have: the link is the runner's own, or the file it finally
** names and the folder that holds it both belong to the link's owner (every
** link of a chain is checked); a missing file is created through links only
** when every link is the runner's own. The folder of the file is held open
** (p->fdOrdner) from the check to NeueDateiAbschliessen, and every step is
** made in it. Returns p->f, or NULL with the reason in errno when no file
** could be made (p then holds nothing to release, and nothing was written):
**   DATEI_FREMDER_LINK  a link of another user would have to be followed;
**   ELOOP               the links do not end;
**   EISDIR              zZiel names a folder;
**   EINVAL              it names something else that is no regular file;
**   ENAMETOOLONG        its base name is too long for the temporary name
**                       (nothing is shortened);
**   DATEI_ORDNER_GESPERRT  the folder is immutable or append-only;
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

/* What became of a new version, as a caller passes it on. */
typedef struct {
    int bGeschrieben;    /* 1: the new file is in place, on the disk or not */
    int bUnbestaetigt;   /* 1: in place, but not confirmed on the disk */
    int nFehler;         /* the reason of a failure or of the missing
                         ** confirmation (an error number); 0 when none is
                         ** known or needed */
    const char *zGrund;  /* DateiFehlerText(nFehler), "" for 0 */
} NEUE_DATEI_ERGEBNIS;

/* Ends the new version p as NeueDateiAbschliessen does and tells the result
** in *pErgebnis (may be NULL): "written, not confirmed on the disk" counts as
** written, since the new file holds what was written. Returns
** pErgebnis->bGeschrieben: 1 written, 0 not written (the old file stays).
** errno as NeueDateiAbschliessen leaves it. */
int NeueDateiBeenden(NEUE_DATEI *p, int bUebernehmen, NEUE_DATEI_ERGEBNIS *pErgebnis);

/* The system's text for the error number nFehler, in plain ASCII whatever
** the locale (for the console of refresh mode); for DATEI_FREMDER_LINK
** "symbolic link of another user, not followed", for DATEI_ORDNER_GESPERRT
** "folder is immutable or append-only". */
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

/* DateiEntfernen, only while the name zName still names the file open as
** fd (same device and inode), so that the file removed is the file the
** caller opened and checked, not one put in its place meanwhile. Returns 0
** when removed; 1 with the reason in errno as DateiEntfernen gives it, and
** ESTALE when the name names another file, EINVAL when something that is
** no regular file stands there now. fd stays open. */
int DateiEntfernenWennGleich(const char *zName, int fd);

/* 1 when the lock file's name zName, resolved as DateiSperreOeffnen
** resolves it, names the file open as fd (same device and inode; a link in
** the last place is never followed, so it names no lock file), as a lock is
** only worth anything on the file that the name still refers to. 0 when
** not, or when it cannot be told. */
int DateiGleicheDatei(int fd, const char *zName);

/* 1 when the file zName, resolved by the rule above, lies in a sticky
** folder that keeps this runner from replacing or removing it: there only
** the owner of the file or of the folder, or root, may. 0 otherwise, also
** when the file is missing or cannot be told. */
int DateiKlebrigFremd(const char *zName);

/* The folder that would hold a new version of the file zName: the name
** resolved by the rule above (a symbolic link in the last place stands for
** the file it finally names, as NeueDateiOeffnen follows it) and that
** folder opened, so that a check and a message about the folder concern
** the folder the door acts on, not one a second walk by name would reach.
** A missing file is no failure. Returns the folder's descriptor (closed on
** exec; opened for reading where the runner may, else O_PATH, which
** faccessat with AT_EMPTY_PATH takes), the caller closes it; -1 with the
** reason in errno as the walk refuses: ENOENT, ENOTDIR (a folder on the
** way is missing or none), EACCES, ELOOP, DATEI_FREMDER_LINK, EISDIR (the
** name ends in a folder), ... *pzOrdner (pzOrdner may be NULL) gets the
** folder's absolute name for messages, a string the caller frees with
** free: the system's name of the opened folder, or for one that did not
** open the path as far as the walk read it (from the working folder for a
** relative one); NULL where no name is known. */
int DateiOrdnerDerDatei(const char *zName, char **pzOrdner);

/* Opens the folder zOrdner by the rule above: a link on the way is followed
** only where it may be, and what is returned is the folder that was checked,
** so that a caller making or removing something in it acts on that folder
** and never looks the name up again. Returns the descriptor (opened for
** reading where the runner may, else O_PATH; closed on exec; good for the
** *at calls and fstat), the caller closes it; -1 with the reason in errno:
** DATEI_FREMDER_LINK, ELOOP, ENOENT, ENOTDIR, EACCES, ... */
int DateiOrdnerOeffnen(const char *zOrdner);

/* ==================== Lock files ==================== */

/* A lock file is a file that is never written: its open file carries byte-
** range locks (fcntl F_OFD_SETLK) by which processes working on the same
** files tell of each other. Such locks belong to the open file, go with the
** process however it ends, and hold over NFS. */

/* Opens the lock file zName, creating it where it is missing (with what a
** file made by fopen(..., "w") gets: 0666 less the umask, or the folder's
** default ACL), in the folder that was checked and never through a link
** (O_CREAT | O_EXCL | O_NOFOLLOW). Links on the way to its folder are
** followed by the rule above; a symbolic link in the lock file's own place
** is never followed, whoever owns it: a lock needs no link, and following
** one would make the runner lock, and at the end remove, a file that is
** not the position's. Returns the descriptor (closed on exec), open for
** reading and writing where the runner may (a write lock needs it), else
** for reading only; -1 with the reason in errno:
**   DATEI_FREMDER_LINK  a folder link of another user would have to be
**                       followed;
**   EINVAL              no regular file: a symbolic link in its place (the
**                       runner's own too), a pipe, a socket, a folder;
**   EPERM               a file of another user in a sticky folder the
**                       runner does not own (and he is not root): no
**                       file of his there is the runner's to use;
**   ENOENT, EACCES, ... the system's reason why it does not open.
** Never blocks. The caller takes his locks and then checks with
** DateiGleicheDatei that the name still names the file: a lock file
** removed (DateiSperreEntfernen) between the open and the lock must be
** opened anew. */
int DateiSperreOeffnen(const char *zName);

/* Removes the lock file zName, only while the name still names the open
** file fd (a lock file made anew in its place by another process stays; a
** link in its place is never followed and stays, and so does its target).
** The caller holds a lock that keeps every other process from using the
** file meanwhile. Returns 0 when removed; 1 with the reason in errno:
** ESTALE when the name names another file, EINVAL when no regular file
** (a link) is in its place, else as DateiSperreOeffnen or the removal
** refuses. fd stays open. */
int DateiSperreEntfernen(int fd, const char *zName);

/* ==== Test seam ==== */

/* The one test seam of the program's steps. The codes of each family lie in
** a range of their own: 1 to 19 the door's below, 20 to 39 the backup's
** (ibak.h), 40 to 59 the settings copy's (the module's settings). */

/* The steps after the check of a name, in their order. */
enum {
    DATEI_SCHRITT_GEPRUEFT = 1,   /* the folder is open, the file not yet checked */
    DATEI_SCHRITT_TEMP,           /* checked; the temporary file is made next */
    DATEI_SCHRITT_RECHTE,         /* written; the old file's owner, mode and
                                  ** attributes are read and given next */
    DATEI_SCHRITT_UMBENENNEN,     /* the rename is next */
    DATEI_SCHRITT_SYNC,           /* the folder's sync is next */
    DATEI_SCHRITT_ENTFERNEN,      /* DateiEntfernen: the removal is next */
    DATEI_SCHRITT_LESEN,          /* DateiLesenOeffnen: the open is next */
    DATEI_SCHRITT_GANZ_LESEN      /* DateiGanzLesen: the bytes are read next */
};

/* A test seam, never set by the program: where not NULL, called with the
** step's code at each step of every family (DateiSchritt), so that a test
** can change the file system there (swap a folder for a link) or make two
** processes meet there, without a race. NULL at start and after
** ITOOLS_Reset_State. */
extern void (*DATEI_SCHRITT_FKT)(int nSchritt);

/* Hands the step nSchritt to the test seam where one is set; errno is
** kept. */
void DateiSchritt(int nSchritt);

/* Puts the test seam back to NULL. Part of ITOOLS_Reset_State. */
void DateiErsetzen_Reset_State(void);

#endif
