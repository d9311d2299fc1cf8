/* varo_reste.cpp -- clean-up of the temporary files of killed writes of the
** position's files. A temporary file still written by another process of the
** same position is locked and stays.
*/
#include "varo_reste.h"

#include <string.h>

#include "datei_ersetzen.h"
#include "ibak.h"
#include "varo_app_global.h"

/* The print list whose remnants the last clean-up removed, until the next
** calculation asks. */
static char zOliFrisch[VARO_DATEINAME_LEN];

int VaroResteEntfernen(void)
{
    const char *const aDatei[] = {INPUT_FILE,     OLI_FILE, BACKUP_DAT,  CLC_BACKUP_DAT,
                                  CMP_DAT,        INIFILENAME, INIFILENAME_FONTS};
    const int nEntfernt = NeueDateienResteEntfernen(aDatei, (int)(sizeof aDatei / sizeof aDatei[0]));
    memcpy(zOliFrisch, OLI_FILE, sizeof zOliFrisch);
    return nEntfernt;
}

int VaroOliResteFrisch(const char *zDatei)
{
    /* A window runs for hours: only a refresh calculates right after its
    ** start. */
    const int bFrisch = REFRESH_CALC && zDatei != NULL && zOliFrisch[0] != '\0' && strcmp(zDatei, zOliFrisch) == 0;
    zOliFrisch[0] = '\0';
    return bFrisch;
}
