/* rivivizave_hilfe.cpp -- help viewer and current object of the host stand-in.
**
** The help command comes from the user's own environment; it is started
** directly, never through a shell, so a topic can never become a command.
*/
#include "rivivizave.h"
#include "rivivizave_intern.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#define HILFE_PFAD_LEN 520

static char s_hilfeDatei[HILFE_PFAD_LEN] = "";
static char s_leer[1] = "";

void RIVIVIZAVE_Hilfe_Reset_State(void)
{
    s_hilfeDatei[0] = '\0';
    s_leer[0] = '\0';
}

void Init_Helpview(const char *folder, const char *file)
{
    snprintf(s_hilfeDatei, sizeof s_hilfeDatei, "%s%s", folder ? folder : "", file ? file : "");
}

int Helpview(const char *topic)
{
    if (!topic)
        return 0;
    const char *cmd = getenv("ZAM_HELPVIEW_CMD");
    if (!cmd || !*cmd) {
        if (s_hilfeDatei[0])
            fprintf(stderr, "Helpview: %s (%s)\n", topic, s_hilfeDatei);
        else
            fprintf(stderr, "Helpview: %s\n", topic);
        return 0;
    }

    int gestartet;
    const int ok = RivProgrammStarten(cmd, topic, &gestartet, nullptr);
    if (!gestartet)
        fprintf(stderr, "Helpview: %s (Hilfeprogramm nicht startbar: %s)\n", topic, cmd);
    return ok;
}

char *CurOb_Basicname(void)
{
    /* A caller that wrote into the text gets it empty again. */
    s_leer[0] = '\0';
    return s_leer;
}
