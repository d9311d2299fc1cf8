/* rivivizave_oli.cpp -- print-list viewer and printer of the host stand-in.
**
** The commands come from the user's own environment and are started
** directly, never through a shell, so a file name can never become a command.
*/
#include "rivivizave.h"
#include "rivivizave_intern.h"

#include <cstdio>
#include <cstdlib>

/* Runs the program named by the variable with the file as its one argument,
** or names the file on the console under the given action. */
static int zeigeOderDrucke(const char *variable, const char *aktion, const char *file)
{
    const char *zDatei = file ? file : "";
    const char *cmd = getenv(variable);
    if (!cmd || !*cmd) {
        fprintf(stdout, "Druckliste %s: %s\n", aktion, zDatei);
        fflush(stdout);
        return 0;
    }

    int gestartet;
    const int ok = RivProgrammStarten(cmd, zDatei, &gestartet);
    if (!gestartet)
        fprintf(stderr, "Druckliste %s: %s (Programm nicht startbar: %s)\n", aktion, zDatei, cmd);
    return ok;
}

int Quick_OLI_View_Ex(const char *, const char *file, int, int)
{
    return zeigeOderDrucke("ZAM_OLI_VIEW_CMD", "anzeigen", file);
}

int Quick_OLI_Print_Ex(const char *, const char *file, int, int)
{
    return zeigeOderDrucke("ZAM_OLI_PRINT_CMD", "drucken", file);
}
