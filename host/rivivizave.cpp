/* rivivizave.cpp -- stand-in for the host environment's window library.
**
** Nothing here opens a window: messages go to standard error, sheets and
** pixels are accepted and forgotten. The state kept (message lines, font
** stack, buffering state, periodic callback) is reset by HOST_Reset_State.
*/
#include "rivivizave.h"
#include "rivivizave_intern.h"
#include "rivivizave_zeichen.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <langinfo.h>
#include <locale.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Declared here so that posix_spawnp can hand the child this process's own environment.
extern char **environ;

/* ---------------------------------------------------------------------------
** Process-wide state
** ------------------------------------------------------------------------- */

ZAM_STDIO_FCT_TAB *ZAM_STDIO_FCT = nullptr;
int BLACK_CI = 0;
int WHITE_CI = 15;
int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;

// The message window keeps at most 64 lines of at most 511 characters each; Fill_Message drops any
// line after the 64th.
#define MSGWIN_LINES 64
#define MSGWIN_LEN   512

static char s_msgLines[MSGWIN_LINES][MSGWIN_LEN];
static int s_nMsgLines = 0;
static char s_msgTitle[MSGWIN_LEN] = "";

/* Program number of the current object; 0 until a test sets one. */
static int s_applicationNumber = 0;

void RIVIVIZAVE_Reset_State(void)
{
    s_nMsgLines = 0;
    s_msgTitle[0] = '\0';
    BLACK_CI = 0;
    WHITE_CI = 15;
    NPIXEL_X = 1280;
    NPIXEL_Y = 1024;
    RIVIVIZAVE_Ereignis_Reset_State();
    RIVIVIZAVE_Sheet_Reset_State();
    RIVIVIZAVE_Bildschirm_Reset_State();
    RIVIVIZAVE_Prozess_Reset_State();
    s_applicationNumber = 0;
    /* ZAM_STDIO_FCT is the program's wiring, set once at start-up: kept. */
}

/* ---------------------------------------------------------------------------
** Start-up, environment, stdio table
** ------------------------------------------------------------------------- */

int SetZAMDllDirectory(const char *)
{
    // Ignores the folder and always reports success, so start-up never fails here.
    return 1;
}

char *ZAMGetEnv(const char *name)
{
    // A null name gives null instead of reaching getenv; the pointer returned is the environment's
    // own text.
    return name ? getenv(name) : nullptr;
}

void ZAMSetStdioFctPtr(ZAM_STDIO_FCT_TAB *tab)
{
    ZAM_STDIO_FCT = tab;
}

/* ---------------------------------------------------------------------------
** Number formatting
** ------------------------------------------------------------------------- */

int formatNumber(double value, int flags, int width, int, int decimals, char *out, size_t nOut)
{
    // Without a buffer nothing is written and the length is 0.
    if (out == NULL || nOut == 0)
        return 0;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    // FN_TRIM wins over FN_INTEGER: with both flags the decimals stay, and the trimming below
    // removes the zeros.
    if ((flags & FN_INTEGER) && !(flags & FN_TRIM))
        decimals = 0;
    if (width < 0)
        width = 0;

    /* The print list always carries a point, whatever the process locale. */
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    // Switches only this thread to the C locale and puts the old one back after the formatting, so
    // the process locale is never touched.
    locale_t alt = uselocale(cLocale);
    /* 309 integer digits of the largest double, sign, point, 15 decimals. */
    char num[400];
    // Infinity and NaN skip the rounding and are printed as snprintf writes them.
    if (!std::isfinite(value)) {
        snprintf(num, sizeof num, "%f", value);
    } else if (fabs(value) >= 9007199254740992.0) {
        /* From 2^53 on every double is whole: nothing to round, and the
        ** product below could overflow to infinity. */
        snprintf(num, sizeof num, "%.*f", decimals, value);
    } else {
        /* Half away from zero on the extended-precision product. */
        long double p = powl(10.0L, decimals);
        // Example at 2 decimals: the double nearest 2.675 lies just below it, so the product is
        // 267.4999…, plus 0.5 floors to 267, giving 2.67; 0.125 gives 12.5 + 0.5, which floors to
        // 13, giving 0.13.
        long double m = floorl(fabsl((long double)value) * p + 0.5L);
        double r = (double)m / (double)p;
        // The sign comes back only when the rounded magnitude is non-zero: -0.004 at 2 decimals
        // gives m = 0 and "0.00", not "-0.00".
        if (m != 0.0L && value < 0)
            r = -r;
        snprintf(num, sizeof num, "%.*f", decimals, r);
    }
    uselocale(alt);

    // Example: "1.350" loses its zero and becomes "1.35"; "1.000" is cut to "1." and then to "1".
    // The trimmed form is never padded.
    if (flags & FN_TRIM) {
        char *dot = strchr(num, '.');
        if (dot) {
            char *end = num + strlen(num);
            while (end > dot + 1 && end[-1] == '0')
                *--end = '\0';
            if (end == dot + 1)
                *dot = '\0';
        }
        width = 0;
    }
    size_t nZahl = strlen(num);
    // The field is the number or the width, whichever is longer, so a number wider than width is
    // never cut here.
    size_t nFeld = nZahl > (size_t)width ? nZahl : (size_t)width;
    // Example: with nOut 5 and "123456" the field is 6 characters, which is at least nOut, so the
    // result is "****" (nOut - 1 stars); a width of 3 would give "***".
    if (nFeld >= nOut) {
        /* A cut number would show another value: the field is marked instead. */
        size_t nStern = nOut - 1;
        if (width > 0 && (size_t)width < nStern)
            nStern = (size_t)width;
        memset(out, '*', nStern);
        out[nStern] = '\0';
        return (int)nStern;
    }
    snprintf(out, nOut, "%*s", width, num);
    return (int)nFeld;
}

/* ---------------------------------------------------------------------------
** Colours
** ------------------------------------------------------------------------- */

static const unsigned char BASE16[16][3] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
static const int CUBE[6] = {0, 95, 135, 175, 215, 255};

int pxQCR(int ci, int *r, int *g, int *b)
{
    int c[3] = {0, 0, 0};
    int ok = 1;
    // Indices 0..15 are the fixed base colours.
    if (ci >= 0 && ci < 16) {
        c[0] = BASE16[ci][0];
        c[1] = BASE16[ci][1];
        c[2] = BASE16[ci][2];
    } else if (ci >= 16 && ci < 232) {
        // Cube index k = 36 r + 6 g + b. Example: ci 196 gives k 180, and the levels 5, 0, 0 give
        // (255, 0, 0).
        int k = ci - 16;
        c[0] = CUBE[k / 36];
        c[1] = CUBE[(k / 6) % 6];
        c[2] = CUBE[k % 6];
    } else if (ci >= 232 && ci < ZAM_PALETTE_SIZE) {
        // Example: ci 232 gives 8; ci 255 gives 8 + 230 = 238.
        c[0] = c[1] = c[2] = 8 + 10 * (ci - 232);
    } else {
        ok = 0;
    }
    if (r)
        *r = c[0];
    if (g)
        *g = c[1];
    if (b)
        *b = c[2];
    return ok;
}

static int clamp255(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

int Nearest_RGB_Color(int red, int green, int blue)
{
    red = clamp255(red);
    green = clamp255(green);
    blue = clamp255(blue);
    int best = 0;
    long bestD = -1;
    // The strict comparison keeps the first of equally near entries, so pure red (255, 0, 0) gives
    // 9 rather than its cube twin 196.
    for (int i = 0; i < ZAM_PALETTE_SIZE; i++) {
        int r, g, b;
        pxQCR(i, &r, &g, &b);
        long d = (long)(r - red) * (r - red) + (long)(g - green) * (g - green) +
                 (long)(b - blue) * (b - blue);
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

int Nearest_Color_Index(int red, int green, int blue)
{
    return Nearest_RGB_Color(red, green, blue);
}

int GetZAMColor(int which)
{
    // The three negative host codes map to silver, grey and the current black; any other value
    // outside the palette also falls back to BLACK_CI.
    if (which == -1)
        return 7;
    if (which == -6)
        return 8;
    if (which == -9)
        return BLACK_CI;
    if (which >= 0 && which < ZAM_PALETTE_SIZE)
        return which;
    return BLACK_CI;
}

/* ---------------------------------------------------------------------------
** Message window
** ------------------------------------------------------------------------- */

/* The console's character set, from the locale the program runs in. */
typedef enum { KONSOLE_UTF8, KONSOLE_LATIN1, KONSOLE_HOST } KONSOLE_ZEICHEN;

/* A locale that names no character set (the plain C locale of a batch job)
** leaves the bytes as they are: nothing says what would show them. */
static KONSOLE_ZEICHEN konsoleZeichen(void)
{
    // The code set is read again on each call, so a locale changed at run time takes effect on the
    // next line.
    const char *zSatz = nl_langinfo(CODESET);
    if (!zSatz)
        return KONSOLE_HOST;
    if (strcasecmp(zSatz, "UTF-8") == 0 || strcasecmp(zSatz, "UTF8") == 0)
        return KONSOLE_UTF8;
    if (strncasecmp(zSatz, "ISO-8859-", 9) == 0 || strncasecmp(zSatz, "ISO8859-", 8) == 0
        || strncasecmp(zSatz, "CP125", 5) == 0)
        return KONSOLE_LATIN1;
    return KONSOLE_HOST;
}

void RivKonsoleZeile(FILE *f, const char *text)
{
    const KONSOLE_ZEICHEN art = konsoleZeichen();
    for (const unsigned char *p = (const unsigned char *)(text ? text : ""); *p; p++) {
        // ASCII bytes are always written unchanged; every byte is written unchanged when the
        // console's set is unknown.
        if (*p < 0x80 || art == KONSOLE_HOST) {
            fputc(*p, f);
            continue;
        }
        // Each byte from 0x80 on goes through the host character table to a code point below
        // 0x10000, so UTF-8 needs at most three bytes. Example: 0xE4 becomes 0xC3 0xA4.
        const unsigned short u = ZAMHostZeichen(*p);
        if (art == KONSOLE_LATIN1)
            fputc(u < 0x100 ? (int)u : '?', f);
        else if (u < 0x80)
            fputc((int)u, f);
        else if (u < 0x800) {
            fputc(0xC0 | (u >> 6), f);
            fputc(0x80 | (u & 0x3F), f);
        } else {
            fputc(0xE0 | (u >> 12), f);
            fputc(0x80 | ((u >> 6) & 0x3F), f);
            fputc(0x80 | (u & 0x3F), f);
        }
    }
    // Every line ends with a line feed, including an empty or null text.
    fputc('\n', f);
}

void PrintMessage(const char *text)
{
    RivKonsoleZeile(stderr, text);
    fflush(stderr);
}

void Init_Message(void)
{
    s_nMsgLines = 0;
    s_msgTitle[0] = '\0';
}

void Set_Message_Title(const char *title)
{
    // The title is cut to 511 characters; a null title clears it.
    snprintf(s_msgTitle, sizeof s_msgTitle, "%s", title ? title : "");
}

void Fill_Message(const char *line)
{
    if (s_nMsgLines >= MSGWIN_LINES)
        return;
    snprintf(s_msgLines[s_nMsgLines++], MSGWIN_LEN, "%s", line ? line : "");
}

void Set_Message_Symbol(int, int, int, int)
{
}

static void writeMessage(void)
{
    // The title goes before the lines only when one was set since the last Init_Message or
    // Quit_Message.
    if (s_msgTitle[0])
        RivKonsoleZeile(stderr, s_msgTitle);
    for (int i = 0; i < s_nMsgLines; i++)
        RivKonsoleZeile(stderr, s_msgLines[i]);
    fflush(stderr);
}

int Draw_Message(void)
{
    writeMessage();
    return 0;
}

void Show_Message(void)
{
    writeMessage();
}

void Quit_Message(void)
{
    s_nMsgLines = 0;
    s_msgTitle[0] = '\0';
}

int Answer_is_Yes(int deflt)
{
    writeMessage();
    // A negative answer means the queue had no answer, and then the caller's default is returned.
    int a = ZAMNextAnswer();
    return a < 0 ? deflt : (a != 0);
}

/* ---------------------------------------------------------------------------
** Files
** ------------------------------------------------------------------------- */

int ZAMCopyFile(const char *src, const char *dst, int flag)
{
    if (!src || !dst)
        return 0;
    struct stat st;
    // With flag set, an existing dst ends the copy before src is even opened.
    if (flag && stat(dst, &st) == 0)
        return 0;
    FILE *in = fopen(src, "rb");
    if (!in)
        return 0;

    // sizeof counts the terminator, so len fits dst, the suffix and the closing zero; mkstemp
    // replaces the six X with a unique name.
    size_t len = strlen(dst) + sizeof ".cpyXXXXXX";
    char *tmp = static_cast<char *>(malloc(len));
    if (!tmp) {
        fclose(in);
        return 0;
    }
    snprintf(tmp, len, "%s.cpyXXXXXX", dst);
    int fd = mkstemp(tmp);
    FILE *out = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!out) {
        if (fd >= 0) {
            close(fd);
            remove(tmp);
        }
        fclose(in);
        free(tmp);
        return 0;
    }

    int ok = 1;
    char buf[8192];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, in)) > 0)
        if (fwrite(buf, 1, n, out) != n) {
            ok = 0;
            break;
        }
    // A read error counts as failure even though the loop simply stopped.
    if (ferror(in))
        ok = 0;
    fclose(in);
    if (fclose(out) != 0)
        ok = 0;
    // mkstemp creates the file readable only by its owner, so the permission bits of src are
    // copied before the rename.
    if (ok && stat(src, &st) == 0)
        chmod(tmp, st.st_mode & 0777);
    if (ok && rename(tmp, dst) != 0)
        ok = 0;
    // On any failure the temporary file is removed and dst keeps its old contents.
    if (!ok)
        remove(tmp);
    free(tmp);
    return ok;
}

typedef struct FIND_STATE {
    DIR *dir;
    // Set once by findFirst and used by every later findMatch of the same search.
    int wantDir;        /* 1: folders, 0: regular files */
    char *folder;       /* with its trailing '/', or "" */
    char *pattern;      /* name pattern */
    char name[256];     /* the last name found */
} FIND_STATE;

/* '*' and '?' wildcards, case-insensitive; "*.*" matches every name. */
static int wildMatch(const char *pat, const char *s)
{
    if (strcmp(pat, "*.*") == 0)
        return 1;
    const char *starP = nullptr, *starS = nullptr;
    while (*s) {
        // On a '*' the position is remembered; a later mismatch backtracks to it and lets the star
        // take one more character. Example: "a*c" against "abbc" matches after the star has taken
        // "bb".
        if (*pat == '*') {
            starP = pat++;
            starS = s;
        } else if (*pat == '?' ||
                   tolower(static_cast<unsigned char>(*pat)) == tolower(static_cast<unsigned char>(*s))) {
            pat++;
            s++;
        } else if (starP) {
            pat = starP + 1;
            s = ++starS;
        } else {
            return 0;
        }
    }
    // Stars left at the end of the pattern match the empty rest of the name.
    while (*pat == '*')
        pat++;
    return *pat == '\0';
}

static int findMatch(DOS_FIND_DATA *fd)
{
    FIND_STATE *st = static_cast<FIND_STATE *>(fd->state);
    // 0 means a name was found and 1 means no more; a search whose folder could not be opened
    // finds nothing.
    if (!st || !st->dir)
        return 1;
    struct dirent *e;
    while ((e = readdir(st->dir)) != nullptr) {
        if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0)
            continue;
        if (!wildMatch(st->pattern, e->d_name))
            continue;
        size_t len = strlen(st->folder) + strlen(e->d_name) + 1;
        char *full = static_cast<char *>(malloc(len));
        if (!full)
            return 1;
        snprintf(full, len, "%s%s", st->folder, e->d_name);
        struct stat sb;
        // stat follows symbolic links, so a link to a folder counts as a folder.
        int ok = stat(full, &sb) == 0 && (st->wantDir ? S_ISDIR(sb.st_mode) : S_ISREG(sb.st_mode));
        free(full);
        if (!ok)
            continue;
        // Names longer than 255 characters are cut in the record's own buffer, which the next call
        // overwrites.
        snprintf(st->name, sizeof st->name, "%s", e->d_name);
        fd->name = st->name;
        return 0;
    }
    fd->name = nullptr;
    return 1;
}

static int findFirst(const char *pattern, DOS_FIND_DATA *fd, int wantDir)
{
    fd->name = nullptr;
    fd->state = nullptr;
    if (!pattern)
        return 1;
    FIND_STATE *st = static_cast<FIND_STATE *>(calloc(1, sizeof(FIND_STATE)));
    if (!st)
        return 1;
    // The state is attached before the allocations below, so DOSFindClose releases it even when
    // this returns 1.
    fd->state = st;
    const char *slash = strrchr(pattern, '/');
    size_t flen = slash ? (size_t)(slash - pattern) + 1 : 0;
    st->folder = static_cast<char *>(malloc(flen + 1));
    st->pattern = strdup(pattern + flen);
    if (!st->folder || !st->pattern)
        return 1;
    memcpy(st->folder, pattern, flen);
    st->folder[flen] = '\0';
    st->wantDir = wantDir;
    st->dir = opendir(flen ? st->folder : ".");
    return findMatch(fd);
}

int DOSFindFirstFile(const char *pattern, DOS_FIND_DATA *fd)
{
    return findFirst(pattern, fd, 0);
}

int DOSFindFirstDirectory(const char *pattern, DOS_FIND_DATA *fd)
{
    return findFirst(pattern, fd, 1);
}

int DOSFindNext(DOS_FIND_DATA *fd)
{
    return findMatch(fd);
}

void DOSFindClose(DOS_FIND_DATA *fd)
{
    if (!fd)
        return;
    FIND_STATE *st = static_cast<FIND_STATE *>(fd->state);
    if (st) {
        if (st->dir)
            closedir(st->dir);
        free(st->folder);
        free(st->pattern);
        free(st);
    }
    // Cleared so that a second DOSFindClose or a later DOSFindNext on the record finds no search.
    fd->state = nullptr;
    fd->name = nullptr;
}

/* ---------------------------------------------------------------------------
** Programs and current object
** ------------------------------------------------------------------------- */

int RivProgrammStarten(const char *cmd, const char *arg, int *pGestartet, int *pStatus)
{
    /* argv of posix_spawnp is not const-qualified; the texts are not changed. */
    char *argv[3] = {const_cast<char *>(cmd), const_cast<char *>(arg), nullptr};
    pid_t pid;
    *pGestartet = 0;
    if (pStatus)
        *pStatus = 0;
    // posix_spawnp searches PATH for cmd; the child gets the program name and a single argument.
    if (posix_spawnp(&pid, cmd, nullptr, nullptr, argv, environ) != 0)
        return 0;
    *pGestartet = 1;
    int status = 0;
    // A wait interrupted by a signal is repeated; any other error reports the status as -1.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) {
            if (pStatus)
                *pStatus = -1;
            return 0;
        }
    if (pStatus)
        *pStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
}

int CurOb_Application_Number(void)
{
    return s_applicationNumber;
}

void Set_CurOb_Application_Number(int number)
{
    s_applicationNumber = number;
}

int Quick_OLI_View(const char *, const char *file)
{
    /* There is no print-list viewer here: say which file would be shown. */
    fprintf(stdout, "Druckliste anzeigen: %s\n", file ? file : "");
    // Flushed at once so that the line shows before any later output of the program.
    fflush(stdout);
    return 0;
}
