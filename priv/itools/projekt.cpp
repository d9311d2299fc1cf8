/* projekt.cpp -- project name, project file names, temporary files, default
** value lines and the host start-up hooks.
**
** Every name is built with bounded formatting: a name that would not fit is
** refused, because a cut name could point at another position's files.
*/
#include "projekt.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "datei.h"
#include "zamconsole.h"

/* ==== Process-wide state ============================================== */

char PROJECT[ZAM_NAME_BUF];
unsigned int PROJECT_LEN = 0;
char PROJECT_PATH[ZAM_NAME_BUF];
ZAM_TMPFILE_DESC _TmpFileDesc[ZAM_TMP_SLOTS];

/* The result buffer of ProjectFileName and the name tests. */
static char PROJECT_FILE_NAME[ZAM_NAME_BUF];

ZAM_STDIO_FCT_TAB _ZAM_STDIO_FCT = {
    18,      fopen, fclose, fread,   fwrite, ferror, fscanf, fprintf, fseek, ftell,
    fsetpos, fgetpos, fgets, fgetc, fputs,  fputc,  ungetc, sscanf, sprintf,
};

void PROJEKT_Reset_State(void)
{
    PROJECT[0] = '\0';
    PROJECT_LEN = 0;
    PROJECT_PATH[0] = '\0';
    PROJECT_FILE_NAME[0] = '\0';
    for (int i = 0; i < ZAM_TMP_SLOTS; i++) {
        if (_TmpFileDesc[i].fp != NULL) {
            fclose(_TmpFileDesc[i].fp);
            remove(_TmpFileDesc[i].name);
        }
        _TmpFileDesc[i].fp = NULL;
        _TmpFileDesc[i].name[0] = '\0';
    }
}

/* ==== Paths ============================================================ */

char *ZAMJoinPath(char *ziel, size_t groesse, const char *ordner, const char *name)
{
    if (ziel == NULL || groesse == 0)
        return NULL;
    if (ordner == NULL)
        ordner = "";
    if (name == NULL)
        name = "";
    size_t lo = strlen(ordner);
    const char *trenner = "";
    if (lo > 0 && name[0] != '\0') {
        if (ordner[lo - 1] == '/') {
            while (name[0] == '/')
                name++;
        } else if (name[0] != '/') {
            trenner = "/";
        }
    }
    int n = snprintf(ziel, groesse, "%s%s%s", ordner, trenner, name);
    if (n < 0 || (size_t)n >= groesse) {
        ziel[0] = '\0';
        return NULL;
    }
    return ziel;
}

/* ==== Project name ===================================================== */

/* Project name plus suffix into ziel of groesse bytes. Returns 0 when the
** whole name fits both ziel and the 260-character limit, else 1 (ziel then
** holds as much as fits). */
static int projekt_name(char *ziel, size_t groesse, const char *suffix)
{
    if (suffix == NULL)
        suffix = "";
    int n = snprintf(ziel, groesse, "%s%s", PROJECT, suffix);
    if (n < 0)
        return 1;
    return ((size_t)n >= groesse || n > ZAM_MAX_NAME) ? 1 : 0;
}

char *SetProjectName(const char *name)
{
    size_t n = name != NULL ? strlen(name) : 0;
    if (n > ZAM_MAX_NAME)
        n = ZAM_MAX_NAME;
    if (n > 0)
        memcpy(PROJECT, name, n);
    PROJECT[n] = '\0';
    PROJECT_LEN = (unsigned int)n;

    memcpy(PROJECT_PATH, PROJECT, n + 1);
    char *schnitt = strrchr(PROJECT_PATH, '/');
    char *rueck = strrchr(PROJECT_PATH, '\\');
    if (rueck != NULL && (schnitt == NULL || rueck > schnitt))
        schnitt = rueck;
    if (schnitt != NULL) {
        /* A name right below the root keeps the root as its folder. */
        if (schnitt == PROJECT_PATH && *schnitt == '/')
            schnitt++;
        *schnitt = '\0';
    } else if ((schnitt = strrchr(PROJECT_PATH, ':')) != NULL) {
        schnitt[1] = '\0';
    } else if (getcwd(PROJECT_PATH, sizeof PROJECT_PATH) == NULL) {
        PROJECT_PATH[0] = '\0';
    }
    return PROJECT;
}

char *ProjectName(void) { return PROJECT; }

char *ProjectPath(void) { return PROJECT_PATH; }

char *ProjectFileName(const char *suffix)
{
    if (projekt_name(PROJECT_FILE_NAME, sizeof PROJECT_FILE_NAME, suffix) != 0)
        return NULL;
    return PROJECT_FILE_NAME;
}

char *copyProjectFileName(char *ziel, const char *suffix, int groesse)
{
    if (ziel == NULL || groesse <= 0)
        return NULL;
    if (projekt_name(ziel, (size_t)groesse, suffix) != 0)
        return NULL;
    return ziel;
}

FILE *OpenProjectFILE(const char *suffix, const char *mode)
{
    if (mode == NULL)
        return NULL;
    const char *name = ProjectFileName(suffix);
    return name != NULL ? fopen(name, mode) : NULL;
}

int ExistProjectFile(const char *suffix)
{
    struct stat st;
    const char *name = ProjectFileName(suffix);
    return (name != NULL && stat(name, &st) == 0) ? 1 : 0;
}

int RemoveProjectFile(const char *suffix)
{
    const char *name = ProjectFileName(suffix);
    return (name != NULL && remove(name) == 0) ? 0 : 1;
}

int CopyProjectFile(const char *quelle, const char *ziel, int flag)
{
    char a[ZAM_NAME_BUF], b[ZAM_NAME_BUF];
    if (projekt_name(a, sizeof a, quelle) != 0 || projekt_name(b, sizeof b, ziel) != 0)
        return 0;
    return ZAMCopyFile(a, b, flag) != 0 ? 1 : 0;
}

int RenameProjectFile(const char *alt, const char *neu)
{
    char a[ZAM_NAME_BUF], b[ZAM_NAME_BUF];
    if (projekt_name(a, sizeof a, alt) != 0 || projekt_name(b, sizeof b, neu) != 0)
        return 0;
    return rename(a, b) == 0 ? 1 : 0;
}

/* Where the file part of a search pattern begins: behind its last '/', the
** only folder separator the host's file search knows here. */
static size_t dateiteil(const char *name)
{
    const char *s = strrchr(name, '/');
    return s != NULL ? (size_t)(s - name) + 1 : 0;
}

int RemoveProjectFileList(const char *suffix)
{
    char muster[ZAM_NAME_BUF], pfad[ZAM_NAME_BUF];
    if (projekt_name(muster, sizeof muster, suffix) != 0)
        return -1;

    size_t teil = dateiteil(muster);
    /* The part of the project's base name that lies in the file part: a found
    ** name must begin with it literally, because the search matches without
    ** regard to case and reads '*' or '?' in the project name as wildcards. */
    size_t praefix = PROJECT_LEN > teil ? PROJECT_LEN - teil : 0;

    int anzahl = 0;
    DOS_FIND_DATA fd;
    int gefunden = DOSFindFirstFile(muster, &fd);
    while (gefunden == 0) {
        const char *gef = fd.name;
        if (gef != NULL && strncmp(gef, PROJECT + teil, praefix) == 0) {
            int n = snprintf(pfad, sizeof pfad, "%.*s%s", (int)teil, muster, gef);
            if (n >= 0 && (size_t)n < sizeof pfad && remove(pfad) == 0)
                anzahl++;
        }
        gefunden = DOSFindNext(&fd);
    }
    DOSFindClose(&fd);
    return anzahl;
}

/* ==== Temporary files ================================================== */

/* Creates a unique empty file, exclusively, and writes its name into name
** (ZAM_NAME_BUF bytes). Returns its open descriptor, or -1. */
static int tmp_erzeugen(char *name)
{
    const char *ordner = ZAMGetEnv("TEMP");
    if (ordner != NULL && ordner[0] != '\0' &&
        ZAMJoinPath(name, ZAM_NAME_BUF, ordner, "ZAMXXXXXX") != NULL) {
        int fd = mkstemp(name);
        if (fd >= 0)
            return fd;
    }
    if (ZAMJoinPath(name, ZAM_NAME_BUF, P_tmpdir, "ZAM_XXXXXX") != NULL) {
        int fd = mkstemp(name);
        if (fd >= 0)
            return fd;
    }
    name[0] = '\0';
    return -1;
}

char *ZAMTmpName(char *buffer)
{
    if (buffer == NULL)
        return NULL;
    int fd = tmp_erzeugen(buffer);
    if (fd < 0)
        return NULL;
    close(fd);
    return buffer;
}

FILE *OpenTmpFILE(const char *mode)
{
    if (mode == NULL)
        return NULL;
    for (int i = 0; i < ZAM_TMP_SLOTS; i++) {
        ZAM_TMPFILE_DESC *d = &_TmpFileDesc[i];
        if (d->fp != NULL)
            continue;
        int fd = tmp_erzeugen(d->name);
        if (fd < 0)
            return NULL;
        d->fp = fdopen(fd, mode);
        if (d->fp == NULL) {
            close(fd);
            remove(d->name);
            d->name[0] = '\0';
        }
        return d->fp;
    }
    return NULL;
}

int CloseTmpFILE(FILE *f)
{
    if (f == NULL)
        return 0;
    for (int i = 0; i < ZAM_TMP_SLOTS; i++) {
        ZAM_TMPFILE_DESC *d = &_TmpFileDesc[i];
        if (d->fp != f)
            continue;
        int rc = fclose(f);
        d->fp = NULL;
        remove(d->name);
        d->name[0] = '\0';
        return rc == 0 ? 1 : 0;
    }
    return 0;
}

/* ==== Default values =================================================== */

static int ist_leer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/* Parses one number at p into *wert: a double (ganz == 0) or an int with
** base prefix. Returns the end of the number, or p when none is there. */
static const char *zahl_lesen(const char *p, int ganz, double *dwert, int *iwert)
{
    char *ende;
    if (ganz) {
        long v = strtol(p, &ende, 0);
        if (v > INT_MAX)
            v = INT_MAX;
        if (v < INT_MIN)
            v = INT_MIN;
        *iwert = (int)v;
    } else {
        /* A denormal value sets ERANGE and is still right. */
        *dwert = strtod_l(p, &ende, DateiCLocale());
    }
    return ende;
}

static int default_zeile(FILE *f, double *dw, int *iw, int n)
{
    char zeile[200];
    int ganz = iw != NULL;
    if (iw == NULL && dw == NULL)
        return 0;
    if (f == NULL || fgets(zeile, sizeof zeile, f) == NULL) {
        for (int i = 0; i < n; i++) {
            if (ganz)
                iw[i] = 0;
            else
                dw[i] = 0.0;
        }
        return 0;
    }
    if (n <= 0)
        return 1;

    const char *p = zeile;
    int i = 0;
    while (i < n) {
        while (*p != '\0' && ist_leer(*p))
            p++;
        double d = 0.0;
        int k = 0;
        const char *ende = zahl_lesen(p, ganz, &d, &k);
        if (ende == p)
            break;
        if (ganz)
            iw[i] = k;
        else
            dw[i] = d;
        i++;
        p = ende;
        while (*p != '\0' && !ist_leer(*p))
            p++;
    }
    for (; i < n; i++) {
        if (ganz)
            iw[i] = 0;
        else
            dw[i] = 0.0;
    }
    return 1;
}

int ReadDefaultValues(FILE *f, double *werte, int n) { return default_zeile(f, werte, NULL, n); }

int ReadDefaultInts(FILE *f, int *werte, int n) { return default_zeile(f, NULL, werte, n); }

int ReadValues(FILE *f, double *werte, int n)
{
    if (f == NULL || werte == NULL || n <= 0)
        return 0;
    int i = 0;
    locale_t alt = uselocale(DateiCLocale());
    while (i < n && fscanf(f, " %lf", &werte[i]) == 1)
        i++;
    uselocale(alt);
    for (int k = i; k < n; k++)
        werte[k] = 0.0;
    return i;
}

int ReadInts(FILE *f, int *werte, int n)
{
    if (f == NULL || werte == NULL || n <= 0)
        return 0;
    int i = 0;
    locale_t alt = uselocale(DateiCLocale());
    while (i < n && fscanf(f, " %i", &werte[i]) == 1)
        i++;
    uselocale(alt);
    for (int k = i; k < n; k++)
        werte[k] = 0;
    return i;
}

/* ==== Host start-up ==================================================== */

void ZAMCheckCWD(void)
{
    const char *cwd = ZAMGetEnv("_ZAM_CWD_");
    if (cwd != NULL && chdir(cwd) != 0) {
        CFprintf(stdout, "ZAMCheckCWD: Fehler beim Setzen des CWD=%s\n", cwd);
        fflush(stdout);
    }
}

void ZAMInitStdioFct(void) { ZAMSetStdioFctPtr(&_ZAM_STDIO_FCT); }

void ZAMInitQT(void)
{
    SetZAMDllDirectory(0);
    ZAMCheckCWD();
    ZAMInitStdioFct();
}
