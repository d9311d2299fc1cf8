/* varo_app_global.cpp -- definitions of the application's process-wide values. */
#include "varo_app_global.h"

#include "zamalloc.h"

char PRESUFFIX[VARO_PRESUFFIX_LEN] = "";
bool REFRESH_CALC = false;
char *POSTEXT = nullptr;
int DETAILNACHWEIS = 1;
char INPUT_FILE[VARO_DATEINAME_LEN] = "";
char OLI_FILE[VARO_DATEINAME_LEN] = "";
char INIFILENAME[VARO_DATEINAME_LEN] = "";
char INIFILENAME_FONTS[VARO_DATEINAME_LEN] = "";

void VARO_APP_Reset_State(void)
{
    PRESUFFIX[0] = '\0';
    REFRESH_CALC = false;
    /* Start-up never frees the title; only a reset gives it back. */
    if (POSTEXT)
        ZAMFree(POSTEXT);
    POSTEXT = nullptr;
    DETAILNACHWEIS = 1;
    INPUT_FILE[0] = '\0';
    OLI_FILE[0] = '\0';
    INIFILENAME[0] = '\0';
    INIFILENAME_FONTS[0] = '\0';
}
