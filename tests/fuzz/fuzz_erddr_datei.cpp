/* fuzz_erddr_datei.cpp -- libFuzzer harness for the engine's record file:
** whatever reads must write, read back and write again to the same bytes.
*/
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>

#include "boden_global.h"
#include "erdd_datei.h"
#include "erdd_records.h"
#include "host_global.h"
#include "itools_global.h"
#include "zamconsole.h"
#include "va_global.h"
#include "zamlib_global.h"
#include "zammsg.h"

/* The file's bytes after writing the records; empty when writing failed. */
static std::string schreiben(const ERDDR_PROFIL *p, const ERDDR_WAND *w)
{
    std::string s;
    FILE *f = tmpfile();
    if (f == nullptr)
        abort();
    if (Erddr_Schreib(f, p, w) == 0) {
        rewind(f);
        int c;
        while ((c = getc(f)) != EOF)
            s.push_back((char)c);
    }
    fclose(f);
    return s;
}

static int lesen(const std::string &s, ERDDR_PROFIL *p, ERDDR_WAND *w)
{
    FILE *f = tmpfile();
    if (f == nullptr)
        abort();
    if (!s.empty() && fwrite(s.data(), 1, s.size(), f) != s.size())
        abort();
    rewind(f);
    const int rc = Erddr_Lies(f, p, w, NULL);
    fclose(f);
    return rc;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aDaten, size_t nDaten)
{
    BODEN_Reset_State();
    VALIB_Reset_State();
    ZAMLIB_Reset_State();
    ITOOLS_Reset_State();
    HOST_Reset_State();
    setConsolePrintfOn(0);
    MsgModeSet(3);

    ERDDR_PROFIL p, p2;
    ERDDR_WAND w, w2;
    Erdd_Init_ERDDR_PROFIL(&p, 0, 0, 0, NULL);
    Erdd_Init_ERDDR_PROFIL(&p2, 0, 0, 0, NULL);
    Erdd_Init_ERDDR_WAND(&w, NULL);
    Erdd_Init_ERDDR_WAND(&w2, NULL);

    if (lesen(std::string((const char *)aDaten, nDaten), &p, &w) == 0) {
        const std::string erste = schreiben(&p, &w);
        if (erste.empty() || lesen(erste, &p2, &w2) != 0)
            abort();    /* a record that was read must read back */
        if (schreiben(&p2, &w2) != erste)
            abort();    /* and must be stable through a second cycle */
    }
    Erdd_Free_ERDDR_PROFIL(&p);
    Erdd_Free_ERDDR_PROFIL(&p2);
    Erdd_Free_ERDDR_WAND(&w, NULL);
    Erdd_Free_ERDDR_WAND(&w2, NULL);
    return 0;
}
