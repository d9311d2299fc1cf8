/* varo_app_global.cpp -- definitions of the application globals. */
#include "varo_app_global.h"

#include <string.h>

#include "zamalloc.h"

bool REFRESH_CALC = false;
char *POSTEXT = NULL;
int DETAILNACHWEIS = 1;
char INPUT_FILE[VARO_APP_PFAD_LEN] = "";
char OLI_FILE[VARO_APP_PFAD_LEN] = "";
char INIFILENAME[VARO_APP_PFAD_LEN] = "";
char INIFILENAME_FONTS[VARO_APP_PFAD_LEN] = "";

void VaroApp_Reset_State(void)
{
    REFRESH_CALC = false;
    FREEN_(&POSTEXT);
    DETAILNACHWEIS = 1;
    INPUT_FILE[0] = '\0';
    OLI_FILE[0] = '\0';
    INIFILENAME[0] = '\0';
    INIFILENAME_FONTS[0] = '\0';
}
