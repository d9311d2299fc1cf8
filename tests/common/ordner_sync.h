/* ordner_sync.h -- a seam for the test programs that save through the
** file-replacement helper: fsync goes to the system unless a test makes the
** sync of a folder fail, as a file system may after the rename.
**
** Defines fsync for the whole test program: include it in one source file
** of a program only.
*/
#ifndef ORDNER_SYNC_H
#define ORDNER_SYNC_H

#include <cerrno>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

/* errno of a failed fsync of a folder; 0: the system's */
static int g_nOrdnerSyncFehler = 0;

extern "C" int fsync(int fd)
{
    struct stat st;
    if (g_nOrdnerSyncFehler != 0 && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = g_nOrdnerSyncFehler;
        return -1;
    }
    return (int)syscall(SYS_fsync, fd);
}

#endif
