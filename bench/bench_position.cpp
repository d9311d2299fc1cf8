/* bench_position.cpp -- the scaled positions of the benchmarks.
**
** The layers keep the wall height (each 0.5 m / n thick), the load images
** reach further from the wall with every further four, and each combination
** takes every third load image with its own factors.
*/
#include "bench_position.h"

#include "varo_daten.h"
#include "zamalloc.h"

#include <cstdio>

void BenchPositionFuellen(int n)
{
    // An n below 1 is taken as 1, so there are at least 30 layers, 40 load images and 20
    // combinations.
    if (n < 1)
        n = 1;
    // The counts grow linearly: n = 2 gives 60 layers, 80 load images and 40 combinations.
    const int nSchicht = 30 * n, nLast = 40 * n, nLk = 20 * n;

    VaroInitAll();
    Destroy_VARO(&VRD);
    _Init_VARO(&VRD);
    VARO_SYSTEM *s = &VRD.system;
    s->hoehe = 15.0;
    s->grundwasser = 1;
    s->zWasserHinten = 6.0;
    s->zWasserVorn = 9.0;
    s->anzSchicht = nSchicht;
    s->schicht = (VARO_SCHICHT *)ReallocCheck_(s->schicht, (size_t)nSchicht * sizeof(VARO_SCHICHT));
    for (int i = 0; i < nSchicht; i++) {
        VARO_SCHICHT *p = &s->schicht[i];
        Init_VARO_SCHICHT(p);
        std::snprintf(p->name, sizeof p->name, "Schicht %d", i + 1);
        // With 0.5 / n m each, the 30 n layers always add up to 15 m, the wall height set above.
        p->dicke = 0.5 / n;
        p->wichte = 18.0 + (i % 4) * 0.5;
        p->wichteAuftrieb = p->wichte - 10.0;
        p->phi = 25.0 + (i % 6) * 2.5;
        p->kohaesion = (i % 3) * 2.5;
    }

    VARO_LAST *l = &VRD.last;
    l->anzLastbild = nLast;
    l->lastbild = (VARO_LASTBILD *)ReallocCheck_(nullptr, (size_t)nLast * sizeof(VARO_LASTBILD));
    for (int i = 0; i < nLast; i++) {
        VARO_LASTBILD *b = Init_VARO_LASTBILD(&l->lastbild[i]);
        // The type cycles 0 to 3, and lastfall = i / 4 numbers each type's images from 0. For
        // example, i = 9 is type 1 with lastfall 2 and a = 0.5 + 0.4 * 2 = 1.3 m.
        b->typ = i % 4;
        b->lastfall = i / 4;
        std::snprintf(b->name, sizeof b->name, "Last %d", i + 1);
        b->a = 0.5 + 0.4 * (i / 4);
        // Images with i % 3 == 0 lie below the surface at 0.5 + 0.1 (i % 5) m, for example i = 3
        // at 0.8 m.
        b->aufOberflaeche = (i % 3) != 0;
        b->z = b->aufOberflaeche ? 0.0 : 0.5 + 0.1 * (i % 5);
        switch (b->typ) {
        case 0: b->p = 2.0 + (i % 5); break;
        case 1: b->p = 10.0 + i; b->laenge = 1.0 + 0.1 * (i % 7); b->h = (i % 2) * 2.0;
                b->verteilung = (i / 4) % 3; break;
        case 2: b->p = 100.0 + 5 * i; b->laenge = 1.2; b->breite = 1.5; b->verteilung = (i / 4) % 3; break;
        default: b->p = 5.0 + i % 7; b->h = 1.0; break;
        }
    }

    l->anzLk = nLk;
    l->lk = (VARO_LK *)ReallocCheck_(nullptr, (size_t)nLk * sizeof(VARO_LK));
    for (int k = 0; k < nLk; k++) {
        VARO_LK *lk = &l->lk[k];
        // Each combination gets one switch and one factor for each of the nLast load images.
        InitAlloc_VARO_LK(lk, nLast);
        lk->nr = k;
        std::snprintf(lk->name, sizeof lk->name, "LK %d", k + 1);
        lk->fg = k % 2 ? 1.35 : 1.0;
        lk->fw = lk->fg;
        for (int j = 0; j < nLast; j++) {
            // Combination k takes image j when (j + k) % 3 == 0, so k = 1 takes images 2, 5, 8 and
            // so on. Odd k use factor 1.35 for soil and water and 1.5 for loads.
            lk->ein[j] = (j + k) % 3 == 0;
            lk->faktor[j] = k % 2 ? 1.5 : 1.0;
        }
    }
}
