/* varivivoziz.cpp -- stand-in for the host layout library (first cut). */
#include "varivivoziz.h"

int OLI_setYPositionCM(FILE *, int, float) { return 0; }
int OLI_reserveSpaceCM(FILE *, float) { return 0; }
int OLI_setMarginsCM(FILE *, int, float, float) { return 0; }
int OLI_storeYPosition(FILE *, int) { return 0; }
int OLI_restoreYPosition(FILE *, int) { return 0; }
int OLI_setBookmark(FILE *, int, const char *) { return 0; }
int OLI_setFlags(FILE *, int) { return 0; }
int OLI_setLayout(FILE *, int) { return 0; }
int OLI_pushMargins(FILE *) { return 0; }
int OLI_popMargins(FILE *, int) { return 0; }
int OLI_resetMaxMargin(FILE *) { return 0; }
int MT_String_Length(const char *text)
{
    int n = 0;
    if (!text) return 0;
    for (const unsigned char *p = (const unsigned char *)text; *p; p++) {
        if (*p == 0xCE) { if (p[1]) p++; continue; }
        n++;
    }
    return n;
}
