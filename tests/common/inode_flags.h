/* inode_flags.h -- setting the immutable and append-only flags of a file,
** for tests of what may not be replaced. */
#ifndef INODE_FLAGS_H
#define INODE_FLAGS_H

#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

/* Sets (bSetzen) or clears the inode flags nFlags of the file; false where
** the file system or the process may not. */
inline bool inodeFlags(const std::string &pfad, int nFlags, bool bSetzen)
{
    const int fd = open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int n = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &n) == 0;
    n = bSetzen ? (n | nFlags) : (n & ~nFlags);
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &n) == 0;
    close(fd);
    return ok;
}

#endif
