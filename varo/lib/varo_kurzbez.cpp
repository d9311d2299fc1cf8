/* varo_kurzbez.cpp -- short labels of the load components. */
#include "varo_kurzbez.h"

#include <stdio.h>
#include <string.h>

#include "varo_lauf.h"

using namespace VaroLauf;

// Shared result buffer of LfKurzBez; an index outside 0 .. anzLastbild + 1 leaves its previous
// text in place.
static char KURZBEZ[VARO_KURZBEZ_LEN] = "?";

char *_LastKurzname(const VARO_LAST *l, int i, char *buf, size_t n)
{
    static const char BUCHSTABE[] = "FSBL";
    // With n zero not even the terminating zero fits, so buf comes back untouched.
    if (n == 0) return buf;
    if (!l || i < 0 || i >= l->anzLastbild) {
        snprintf(buf, n, "?");
        return buf;
    }
    int typ = l->lastbild[i].typ;
    if (typ < VARO_LASTTYP_FLAECHE || typ > VARO_LASTTYP_LINIE) {
        snprintf(buf, n, "?");
        return buf;
    }
    // The number counts the earlier images of the same type: for images whose letters would be F,
    // S, F, the third is labelled F2.
    int nr = 1;
    for (int k = 0; k < i; k++)
        if (l->lastbild[k].typ == typ) nr++;
    snprintf(buf, n, "%c%d", BUCHSTABE[typ], nr);
    return buf;
}

const char *LfKurzBez(int i, const VARO_LAST *l)
{
    if (i == 0) snprintf(KURZBEZ, sizeof KURZBEZ, "G");
    else if (i == 1) snprintf(KURZBEZ, sizeof KURZBEZ, "W");
    else if (l && i >= 2 && i < l->anzLastbild + 2) _LastKurzname(l, i - 2, KURZBEZ, sizeof KURZBEZ);
    return KURZBEZ;
}

const char *_LfKurzBez_lokal(int i)
{
    return LfKurzBez(i, &L);
}

void VaroKurzbez_Reset_State(void)
{
    snprintf(KURZBEZ, sizeof KURZBEZ, "?");
}
