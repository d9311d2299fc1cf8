/* varo_reste.cpp -- clean-up of the temporary files of killed writes of the
** position's files. A temporary file still written by another process of the
** same position is locked and stays.
*/
#include "varo_reste.h"

#include "datei_ersetzen.h"
#include "ibak.h"
#include "varo_app_global.h"

int VaroResteEntfernen(void)
{
    const char *const aDatei[] = {INPUT_FILE, OLI_FILE, BACKUP_DAT, CLC_BACKUP_DAT, CMP_DAT};
    int nEntfernt = 0;
    for (const char *zDatei : aDatei)
        if (zDatei[0] != '\0')
            nEntfernt += NeueDateiResteEntfernen(zDatei);
    return nEntfernt;
}
