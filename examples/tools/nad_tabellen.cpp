/* nad_tabellen.cpp -- the EN 1991 table files of the installation.
**
** No table shapes and no load values are shipped: the definition file
** defines no table, and every values entry carries only the "~DATA"
** settings and the "~TAB99" integers of a fresh block.
*/
#include "nad_tabellen.h"

#include <stdio.h>
#include <string.h>

#include "nad_ec1.h"

/* The values entries: annex name and its nation flag (2 German). */
static const struct {
    const char *name;
    int nation;
} EINTRAEGE[] = {
    {"EC-Standardparameter", 1},
    {"Deutschland", 2},
    {"DIN 1055-(4+5)", 2},
};

static FILE *oeffnen(const char *ordner, const char *name)
{
    char pfad[1024];
    if (snprintf(pfad, sizeof pfad, "%s/%s", ordner, name) >= (int)sizeof pfad)
        return NULL;
    return fopen(pfad, "wb");
}

static int schliessen(FILE *f, int ok)
{
    return fclose(f) == 0 && ok;
}

int NadTabellenSchreiben(const char *ordner)
{
    FILE *f = oeffnen(ordner, "VOKA-Tabs.def");
    if (f == NULL)
        return 1;
    int ok = fputs("# EN 1991: keine Lasttabellen definiert\n", f) >= 0;
    if (!schliessen(f, ok))
        return 1;

    if ((f = oeffnen(ordner, "VOKA-Tabs.val")) == NULL)
        return 1;
    ok = 1;
    for (const auto &e : EINTRAEGE) {
        NAD_EC1_PARAMS p;
        memset(&p, 0, sizeof p);
        p.nation = e.nation;
        p.data1 = 2;
        p.data2 = 2;
        ok = ok && fprintf(f, "#NAD\n%s\n%d\n\n", e.name, p.nation) >= 0;
        ok = ok && Write_NAD_EC1_Data(f, &p);
    }
    return schliessen(f, ok) ? 0 : 1;
}
