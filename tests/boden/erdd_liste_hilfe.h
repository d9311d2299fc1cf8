/* erdd_liste_hilfe.h -- small builders of segment lists for the engine tests.
** Lists live in checked memory (ReallocCheck_) so that the list operations
** may grow and replace them. */
#ifndef ERDD_LISTE_HILFE_H
#define ERDD_LISTE_HILFE_H

#include <initializer_list>

#include "erdd_records.h"
#include "zamalloc.h"

/* A default segment from zt to zb with the horizontal ordinates et, eb. */
inline ERDDR_RES Segment(double zt, double zb, double et, double eb)
{
    ERDDR_RES r;
    Init_ERDDR_RES(1, &r);
    r.z_top = zt;
    r.z_bottom = zb;
    r.eh_top = et;
    r.eh_bottom = eb;
    return r;
}

/* A new checked array holding plain copies of the segments (their texts move
** into the list). */
inline ERDDR_RES *Liste(std::initializer_list<ERDDR_RES> segs)
{
    ERDDR_RES *a = (ERDDR_RES *)ReallocCheck_(NULL, segs.size() * sizeof(ERDDR_RES));
    int i = 0;
    for (const ERDDR_RES &s : segs)
        a[i++] = s;
    return a;
}

/* Releases the texts of n segments and the array; *pRes becomes NULL. */
inline void ListeFrei(int n, ERDDR_RES **pRes)
{
    for (int i = 0; *pRes && i < n; i++)
        Erdd_Free_ERDDR_RES(&(*pRes)[i]);
    FREEN_(pRes);
}

#endif
