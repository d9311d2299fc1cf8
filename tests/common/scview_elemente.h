/* scview_elemente.h -- the element list of a view area as a vector, for tests
** that check what callers put into an area. */
#ifndef SCVIEW_ELEMENTE_H
#define SCVIEW_ELEMENTE_H

#include <vector>

#include "scview.h"

/* The elements of area in the order added (empty for a free slot). */
inline std::vector<const SCVIEW_ELEMENT *> SvaElemente(int area)
{
    std::vector<const SCVIEW_ELEMENT *> v;
    if (area < 0 || area >= SCVIEW_NAREA || SCVIEW[area].handle < 0)
        return v;
    for (const SCVIEW_ELEMENT *e = SCVIEW[area].head; e; e = e->next)
        v.push_back(e);
    return v;
}

#endif
