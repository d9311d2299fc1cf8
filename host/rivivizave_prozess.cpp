/* rivivizave_prozess.cpp -- programs started by the host stand-in.
**
** Programs are started directly, never through a shell, so no argument can
** become a command. Children that the caller does not wait for are kept in a
** table and reaped, so none is left behind as a zombie.
*/
#include "rivivizave.h"
#include "rivivizave_intern.h"
#include "rivivizave_skript.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

#define KINDER 64

typedef struct KIND {
    pid_t pid;        /* 0: free slot */
    int beendet;
    int status;      /* exit status, -1 when killed by a signal */
    char datei[64];  /* program file name without folder (cut) */
} KIND;

static KIND s_kinder[KINDER];

/* Windows a script has opened. */
#define SKRIPT_FENSTER 8
typedef struct SKRIPT_FENSTER_SATZ {
    char titel[128];   /* empty: free */
    long bis;          /* host clock end, -1: until closed */
} SKRIPT_FENSTER_SATZ;
static SKRIPT_FENSTER_SATZ s_fenster[SKRIPT_FENSTER];

/* The host's tools with their window titles (the third in Latin-1). */
static const struct {
    const char *datei;
    const char *titel;
} WERKZEUGE[] = {
    {"Velmora.exe", "ZAM - Bauteilauswahl"},
    {"Kestrix.exe", "ZAM - Planbearbeitung"},
    {"Quarnix.exe", "ZAM - Schnittgr\xF6\xDF" "enauswahl"},
};

void RIVIVIZAVE_Prozess_Reset_State(void)
{
    /* Running children stay in the table: they must still be reaped. */
    for (KIND &k : s_kinder)
        if (k.pid && k.beendet)
            k.pid = 0;
    memset(s_fenster, 0, sizeof s_fenster);
}

static int statusVon(int st)
{
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

/* Reaps every ended child of the table without waiting. */
static void ernten(void)
{
    for (KIND &k : s_kinder) {
        if (!k.pid || k.beendet)
            continue;
        int st = 0;
        pid_t r = waitpid(k.pid, &st, WNOHANG);
        if (r == k.pid) {
            k.beendet = 1;
            k.status = statusVon(st);
        } else if (r < 0 && errno == ECHILD) {
            k.beendet = 1;
            k.status = -1;
        }
    }
}

static KIND *kind(int id)
{
    for (KIND &k : s_kinder)
        if (k.pid && k.pid == (pid_t)id)
            return &k;
    return nullptr;
}

static void belege(KIND &k, pid_t pid, const char *path)
{
    k.pid = pid;
    k.beendet = 0;
    k.status = 0;
    const char *name = path;
    for (const char *p = path; *p; p++)
        if (*p == '/' || *p == '\\')
            name = p + 1;
    snprintf(k.datei, sizeof k.datei, "%s", name);
}

static void merke(pid_t pid, const char *path)
{
    for (KIND &k : s_kinder)
        if (!k.pid) {
            belege(k, pid, path);
            return;
        }
    /* The table is full: the oldest ended entry goes first. */
    for (KIND &k : s_kinder)
        if (k.beendet) {
            belege(k, pid, path);
            return;
        }
}

int ZAMSpawnv(int mode, const char *path, char *const argv[])
{
    ernten();
    if (!path || !argv)
        return -1;
    fflush(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0)
        return -1;
    if (mode != 0) {
        merke(pid, path);
        return mode == 2 ? (int)pid : 0;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return statusVon(status);
}

int CheckZAMProcess(int id, int *state)
{
    ernten();
    KIND *k = kind(id);
    if (!k)
        return 0;
    if (state)
        *state = k->beendet ? 0 : 1;
    return 1;
}

int ZAMProcessExitStatus(int id)
{
    ernten();
    KIND *k = kind(id);
    return k && k->beendet ? k->status : -1;
}

/* 1 when the first length characters of gesucht begin the title. */
static int titelPasst(const char *titel, const char *gesucht, int length)
{
    size_t n = strlen(titel);
    size_t l = length < 0 ? 0 : (size_t)length;
    return l <= n && strncmp(titel, gesucht, l) == 0;
}

int FindZAMWindow(const char *title, int length)
{
    if (!title || length < 0 || (size_t)length > strlen(title))
        return 0;
    for (const SKRIPT_FENSTER_SATZ &f : s_fenster)
        if (f.titel[0] && (f.bis < 0 || ZAMClock() < f.bis) && titelPasst(f.titel, title, length))
            return 1;
    ernten();
    for (const auto &w : WERKZEUGE) {
        if (!titelPasst(w.titel, title, length))
            continue;
        for (const KIND &k : s_kinder)
            if (k.pid && !k.beendet && strcasecmp(k.datei, w.datei) == 0)
                return 1;
    }
    return 0;
}

void ZAMScriptWindow(const char *title, int ms)
{
    if (!title || !*title)
        return;
    SKRIPT_FENSTER_SATZ *frei = nullptr;
    for (SKRIPT_FENSTER_SATZ &f : s_fenster) {
        if (f.titel[0] && strncmp(f.titel, title, sizeof f.titel - 1) == 0) {
            frei = &f;
            break;
        }
        if (!frei && (!f.titel[0] || (f.bis >= 0 && ZAMClock() >= f.bis)))
            frei = &f;
    }
    if (!frei)
        return;
    if (ms == 0) {
        frei->titel[0] = '\0';
        return;
    }
    snprintf(frei->titel, sizeof frei->titel, "%s", title);
    frei->bis = ms < 0 ? -1 : ZAMClock() + ms;
}

int ZAMSpawnvOutput(const char *path, char *const argv[], const char *out)
{
    ernten();
    if (!path || !argv)
        return -1;
    fflush(nullptr);
    posix_spawn_file_actions_t fa;
    if (posix_spawn_file_actions_init(&fa) != 0)
        return -1;
    if (out && posix_spawn_file_actions_addopen(&fa, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644) != 0) {
        posix_spawn_file_actions_destroy(&fa);
        return -1;
    }
    /* The output file is opened by the child: check first that it can be,
    ** so that a wrong folder is told apart from a failing program. */
    if (out) {
        int fd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) {
            posix_spawn_file_actions_destroy(&fa);
            return -1;
        }
        close(fd);
    }
    pid_t pid;
    int r = posix_spawn(&pid, path, &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    if (r != 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return statusVon(status);
}

int ShowZAMProcessWindow(int, int)
{
    return 0;
}

int _flushall(void)
{
    return fflush(nullptr);
}
