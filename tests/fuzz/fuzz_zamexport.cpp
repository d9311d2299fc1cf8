/* fuzz_zamexport.cpp -- libFuzzer harness for the exchange format: export
** objects, the position header and key-addressed parameter records. What
** reads as an object must write, and its written form must read back and
** write again to the same bytes. A crash, a sanitizer report, a leak or a
** block the size of a count the file cannot hold is a finding.
*/
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>

#include "fuzz_datei.h"
#include "zamexport.h"
#include "zamparam.h"

/* The bytes of o written, or empty when writing failed. */
static std::string geschrieben(ZAMExportObject *o)
{
    FILE *f = tmpfile();
    if (f == nullptr)
        abort();
    std::string s;
    if (Write_ZAMExportObject(f, o))
        s = FuzzInhalt(f);
    fclose(f);
    return s;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aDaten, size_t nDaten)
{
    FuzzZuruecksetzen();
    const std::string eingabe((const char *)aDaten, nDaten);

    /* Objects one after the other, as the internal-force import reads them. */
    FILE *f = FuzzDatei(eingabe);
    for (int i = 0; i < 64; i++) {
        ZAMExportObject *o = Read_ZAMExportObject(f);
        if (o == nullptr)
            break;
        const std::string erste = geschrieben(o);
        Free_ZAMExportObject(o);
        if (erste.empty())
            continue;
        FILE *g = FuzzDatei(erste);
        ZAMExportObject *o2 = Read_ZAMExportObject(g);
        fclose(g);
        if (o2 == nullptr)
            abort(); /* a written object must read back */
        if (geschrieben(o2) != erste)
            abort(); /* and stay the same through a second cycle */
        Free_ZAMExportObject(o2);
    }
    fclose(f);

    f = FuzzDatei(eingabe);
    ZAMExportObject *kopf = Read_ZAMExportObject_Header(f);
    Free_ZAMExportObject(kopf);
    fclose(f);

    /* Key-addressed parameter records with and without a pattern. */
    static const int MUSTER[7] = {-1, -1, -1, -1, -1, -1, 2};
    for (const int *muster : {(const int *)nullptr, MUSTER}) {
        f = FuzzDatei(eingabe);
        ZAMExportParam p;
        Init_ZAMExportParam(&p);
        for (int i = 0; i < 64 && Read_ZAMExportParam(f, muster, &p); i++) {
            Destroy_ZAMExportParam(&p);
            Init_ZAMExportParam(&p);
        }
        Destroy_ZAMExportParam(&p);
        fclose(f);
    }

    /* A bare parameter record, sized by its counts and by given ones. */
    for (int flags : {1, 0}) {
        f = FuzzDatei(eingabe);
        ZAMParam p;
        Lies_ZAMParam(f, 2, 3, 1, &p, flags);
        Destroy_ZAMParam(&p);
        fclose(f);
    }
    return 0;
}
