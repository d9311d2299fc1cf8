/* datei_ersetzen.cpp -- input files that are regular files, and output files
** replaced in one rename.
**
** rename() within one folder replaces the target atomically: the temporary
** file therefore lies beside the target, never in the system's temp folder.
*/
#include "datei_ersetzen.h"

#include <errno.h>
#include <stdlib.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zamalloc.h"

FILE *DateiLesenOeffnen(const char *zName)
{
    if (zName == NULL)
        return NULL;
    /* O_NONBLOCK: opening a pipe must not wait for a writer. */
    int fd = open(zName, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return NULL;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return NULL;
    }
    int nFlags = fcntl(fd, F_GETFL);
    if (nFlags >= 0)
        (void)fcntl(fd, F_SETFL, nFlags & ~O_NONBLOCK);
    FILE *f = fdopen(fd, "r");
    if (f == NULL)
        close(fd);
    return f;
}

/* The permissions a file made by fopen(..., "w") would get. */
static mode_t neueRechte(void)
{
    mode_t nMaske = umask(0);
    umask(nMaske);
    return (mode_t)0666 & ~nMaske;
}

FILE *NeueDateiOeffnen(NEUE_DATEI *p, const char *zZiel)
{
    static const char ENDUNG[] = ".XXXXXX";
    p->f = NULL;
    p->zZiel = NULL;
    p->zTmp = NULL;
    if (zZiel == NULL || zZiel[0] == '\0')
        return NULL;

    size_t n = strlen(zZiel);
    char *zTmp = (char *)ReallocCheck_(NULL, n + sizeof ENDUNG);
    memcpy(zTmp, zZiel, n);
    memcpy(zTmp + n, ENDUNG, sizeof ENDUNG);
    int fd = mkstemp(zTmp);
    if (fd < 0) {
        FREEN_(&zTmp);
        return NULL;
    }

    /* mkstemp makes the file for its owner only; the print list is read by
    ** others as the old one was. */
    struct stat st;
    mode_t nRechte = stat(zZiel, &st) == 0 && S_ISREG(st.st_mode) ? (st.st_mode & 07777) : neueRechte();
    (void)fchmod(fd, nRechte);

    FILE *f = fdopen(fd, "w");
    if (f == NULL) {
        close(fd);
        remove(zTmp);
        FREEN_(&zTmp);
        return NULL;
    }
    p->zZiel = (char *)ReallocCheck_(NULL, n + 1);
    memcpy(p->zZiel, zZiel, n + 1);
    p->zTmp = zTmp;
    p->f = f;
    return f;
}

int NeueDateiAbschliessen(NEUE_DATEI *p, int bUebernehmen)
{
    int rc = bUebernehmen ? 0 : 1;
    if (p->f != NULL) {
        /* A full disk shows in the flush, the sync or the close. */
        if (fflush(p->f) != 0 || ferror(p->f))
            rc = 1;
        if (rc == 0 && fsync(fileno(p->f)) != 0)
            rc = 1;
        if (fclose(p->f) != 0)
            rc = 1;
        p->f = NULL;
    } else {
        rc = 1;
    }
    if (p->zTmp != NULL) {
        if (rc == 0 && rename(p->zTmp, p->zZiel) != 0)
            rc = 1;
        if (rc != 0)
            remove(p->zTmp);
    }
    FREEN_(&p->zTmp);
    FREEN_(&p->zZiel);
    return rc;
}
