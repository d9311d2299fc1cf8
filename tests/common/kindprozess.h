/* kindprozess.h -- ending a forked child process of a test as a crash or the
** task manager would. */
#ifndef KINDPROZESS_H
#define KINDPROZESS_H

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

/* Kills the child *pPid (when there is one), reaps it and forgets it. */
inline void kindToeten(pid_t *pPid)
{
    if (*pPid > 0) {
        kill(*pPid, SIGKILL);
        waitpid(*pPid, nullptr, 0);
    }
    *pPid = -1;
}

#endif
