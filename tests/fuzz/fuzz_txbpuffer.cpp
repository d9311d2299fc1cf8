/* fuzz_txbpuffer.cpp -- libFuzzer harness for text-box blocks and the name
** records that carry them: a text read must write and read back to itself.
** A crash, a sanitizer report, a leak or a block the size of a length the
** file cannot hold is a finding.
*/
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "fuzz_datei.h"
#include "txbpuffer.h"
#include "zamparam.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aDaten, size_t nDaten)
{
    FuzzZuruecksetzen();
    const std::string eingabe((const char *)aDaten, nDaten);

    FILE *f = FuzzDatei(eingabe);
    char *text = Read_TextBoxText(f);
    fclose(f);
    if (text != nullptr) {
        FILE *g = tmpfile();
        if (g == nullptr || !Write_TextBoxText(g, text))
            abort();
        rewind(g);
        char *zurueck = Read_TextBoxText(g);
        fclose(g);
        /* An empty text is written with length 0, which reads as none. */
        if (text[0] != '\0' && (zurueck == nullptr || strcmp(zurueck, text) != 0))
            abort();
        Free_TextBoxText(zurueck);
        Free_TextBoxText(text);
    }

    /* A name record with its comment block. */
    f = FuzzDatei(eingabe);
    ZAMName n;
    Lies_ZAMName(f, &n);
    Destroy_ZAMName(&n);
    fclose(f);
    return 0;
}
