/* rivivizave_prozess.cpp -- programs started by the host stand-in.
**
** Programs are started directly, never through a shell, so no argument can
** become a command. Children that the caller does not wait for are kept in a
** table and reaped, so none is left behind as a zombie.
*/
#include "rivivizave.h"
#include "rivivizave_intern.h"

#include <cerrno>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

#define KINDER 64

typedef struct KIND {
    pid_t pid;        /* 0: free slot */
    int beendet;
    int status;      /* exit status, -1 when killed by a signal */
} KIND;

static KIND s_kinder[KINDER];

void RIVIVIZAVE_Prozess_Reset_State(void)
{
    /* Running children stay in the table: they must still be reaped. */
    for (KIND &k : s_kinder)
        if (k.pid && k.beendet)
            k.pid = 0;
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

static void merke(pid_t pid)
{
    for (KIND &k : s_kinder)
        if (!k.pid) {
            k.pid = pid;
            k.beendet = 0;
            k.status = 0;
            return;
        }
    /* The table is full: the oldest ended entry goes first. */
    for (KIND &k : s_kinder)
        if (k.beendet) {
            k.pid = pid;
            k.beendet = 0;
            k.status = 0;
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
        merke(pid);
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

int FindZAMWindow(const char *, int)
{
    return 0;
}

int ShowZAMProcessWindow(int, int)
{
    return 0;
}

int _flushall(void)
{
    return fflush(nullptr);
}
