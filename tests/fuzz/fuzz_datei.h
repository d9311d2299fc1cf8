/* fuzz_datei.h -- what the exchange-format harnesses share: every library
** back to its start, and the fuzzer's bytes as a file.
*/
#ifndef FUZZ_DATEI_H
#define FUZZ_DATEI_H

#include <stdio.h>
#include <stdlib.h>
#include <string>

#include "host_global.h"
#include "itools_global.h"
#include "scview_global.h"
#include "zamconsole.h"
#include "zamlib_global.h"
#include "zammsg.h"

static inline void FuzzZuruecksetzen(void)
{
    ZAMLIB_Reset_State();
    SCVIEW_Reset_State();
    ITOOLS_Reset_State();
    HOST_Reset_State();
    setConsolePrintfOn(0);
    MsgModeSet(3);
}

/* A temporary file holding the bytes, at its start: a real file, so that a
** reader can learn its size as it does with the files it is given. */
static inline FILE *FuzzDatei(const std::string &s)
{
    FILE *f = tmpfile();
    if (f == nullptr)
        abort();
    if (!s.empty() && fwrite(s.data(), 1, s.size(), f) != s.size())
        abort();
    rewind(f);
    return f;
}

/* Everything in f from its start. */
static inline std::string FuzzInhalt(FILE *f)
{
    std::string s;
    rewind(f);
    int c;
    while ((c = getc(f)) != EOF)
        s.push_back((char)c);
    return s;
}

#endif
