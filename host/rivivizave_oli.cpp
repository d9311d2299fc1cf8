/* rivivizave_oli.cpp -- print-list viewer and printer of the host stand-in.
**
** The commands come from the user's own environment and are started
** directly, never through a shell, so a file name can never become a command.
*/
#include "rivivizave.h"
#include "rivivizave_intern.h"

#include <cstdio>
#include <cstdlib>

RIV_OLI_STARTFEHLER_FKT RIV_OLI_STARTFEHLER = nullptr;

void RIVIVIZAVE_Oli_Reset_State(void)
{
    RIV_OLI_STARTFEHLER = nullptr;
}

/* Runs the program named by the variable with the file as its one argument,
** or names the file on the console under the given action. */
static int zeigeOderDrucke(const char *variable, const char *aktion, int bDrucken, const char *file)
{
    const char *zDatei = file ? file : "";
    const char *cmd = getenv(variable);
    if (!cmd || !*cmd) {
        fprintf(stdout, "Druckliste %s: %s\n", aktion, zDatei);
        fflush(stdout);
        return 0;
    }

    int gestartet, status;
    const int ok = RivProgrammStarten(cmd, zDatei, &gestartet, &status);
    if (!gestartet) {
        fprintf(stderr, "Druckliste %s: %s (Programm nicht startbar: %s)\n", aktion, zDatei, cmd);
        if (RIV_OLI_STARTFEHLER)
            RIV_OLI_STARTFEHLER(cmd, zDatei, bDrucken, RIV_OLI_NICHT_GESTARTET);
    } else if (!ok) {
        /* A program that starts and fails has shown nothing either. */
        if (status >= 0)
            fprintf(stderr, "Druckliste %s: %s (Programm %s endete mit Status %d)\n", aktion, zDatei, cmd, status);
        else
            fprintf(stderr, "Druckliste %s: %s (Programm %s abgebrochen)\n", aktion, zDatei, cmd);
        if (RIV_OLI_STARTFEHLER)
            RIV_OLI_STARTFEHLER(cmd, zDatei, bDrucken, status >= 0 ? status : RIV_OLI_ABGEBROCHEN);
    }
    return ok;
}

int Quick_OLI_View_Ex(const char *, const char *file, int, int)
{
    return zeigeOderDrucke("ZAM_OLI_VIEW_CMD", "anzeigen", 0, file);
}

int Quick_OLI_Print_Ex(const char *, const char *file, int, int)
{
    return zeigeOderDrucke("ZAM_OLI_PRINT_CMD", "drucken", 1, file);
}
