/* fuzz_eingabe.cpp -- libFuzzer harness: an input file is read as start-up
** reads it and, when it is read, the whole calculation run writes its print
** list. A crash, a sanitizer report or a leak is a finding.
*/
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>

#include "boden_global.h"
#include "host_global.h"
#include "itools_global.h"
#include "projekt.h"
#include "varo_datei.h"
#include "varo_daten.h"
#include "varo_global.h"
#include "varo_lauf.h"
#include "zamconsole.h"
#include "va_global.h"
#include "zamlib_global.h"
#include "zammsg.h"

static std::string zOrdner, zName;

static void aufraeumen(void)
{
    remove(zName.c_str());
    rmdir(zOrdner.c_str());
}

/* The print list goes into a folder of its own, made once and removed at
** the end; in memory where possible, since every print list is synced. */
static std::string druckliste(void)
{
    if (zName.empty()) {
        const char *zBasis = getenv("TMPDIR");
        std::string basis = zBasis && *zBasis ? zBasis : (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        std::string muster = basis + "/varo_fuzz_XXXXXX";
        if (mkdtemp(&muster[0]) == nullptr)
            abort();
        zOrdner = muster;
        zName = muster + "/wand_01.oli";
        atexit(aufraeumen);
    }
    return zName;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aDaten, size_t nDaten)
{
    VARO_Reset_State();
    BODEN_Reset_State();
    VALIB_Reset_State();
    ZAMLIB_Reset_State();
    ITOOLS_Reset_State();
    HOST_Reset_State();
    ZAMInitStdioFct();
    setConsolePrintfOn(0);
    MsgModeSet(3);

    FILE *f = tmpfile();
    if (f == nullptr)
        abort();
    if (nDaten > 0 && fwrite(aDaten, 1, nDaten, f) != nDaten)
        abort();
    rewind(f);
    const int rc = VaroLiesAll(f);
    fclose(f);
    if (rc == 0)
        (void)VARO_Calc(druckliste().c_str(), &VRD);
    VARO_Reset_State();
    return 0;
}
