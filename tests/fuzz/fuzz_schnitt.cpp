/* fuzz_schnitt.cpp -- libFuzzer harness for the result file of the
** internal-force selection tool, read as the import reads it: one cut, and
** the cuts' export objects with their line counts. Every line read must be
** reachable through the accessors. A crash, a sanitizer report, a leak or a
** block the size of a count the file cannot hold is a finding.
*/
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <vector>

#include "fuzz_datei.h"
#include "scschnitt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aDaten, size_t nDaten)
{
    FuzzZuruecksetzen();
    const std::string eingabe((const char *)aDaten, nDaten);

    /* The caller of a multi-cut import knows its number of cuts; here it is
    ** the one the file states, so that a mutated file is still read on. */
    int nSchnitte = 0;
    const size_t pos = eingabe.find("MULTICUT");
    if (pos != std::string::npos)
        nSchnitte = atoi(eingabe.c_str() + pos + 8) % (BEAMCUT_MAX_CUTS + 1);
    if (nSchnitte < 0)
        nSchnitte = -nSchnitte;
    for (int mehrere : {0, 1}) {
        FILE *f = FuzzDatei(eingabe);
        const int nZeilen = Read_BeamCutResults(f, mehrere, nSchnitte);
        fclose(f);
        if (nZeilen > 0) {
            /* Every value of a line took at least two bytes of the file. */
            std::vector<float> werte(nDaten / 2 + 64);
            (void)Get_BeamCutResultValues(0, werte.data());
            (void)Get_BeamCutResultValues(nZeilen - 1, werte.data());
            (void)Get_BeamCutResultName(nZeilen - 1);
            (void)Get_BeamCutResultObjectResultTitle(0);
        }
        for (int k = 0; mehrere && k < nSchnitte; k++) {
            (void)Get_BeamCutObjectInfo(k);
            (void)Number_of_BeamCutDependResultlines(k);
        }
    }
    Destroy_BeamCutResults();
    return 0;
}
