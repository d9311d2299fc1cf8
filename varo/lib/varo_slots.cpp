/* varo_slots.cpp -- the diagram slots of the calculation run and the arrays
** that hold one entry per slot.
**
** The slots are laid out before the engine runs, so that the print list can
** address every partial result by a fixed index.
*/
#include "varo_treiber.h"

#include "runden.h"
#include "varo_erddr.h"
#include "varo_lauf.h"
#include "zamalloc.h"

using namespace VaroLauf;

#define KIND_GESAMT 1   /* component selector: the total ordinates */

int _KohaesionSlots(void)
{
    if (P.art == VARO_ART_AKTIV) return P.kohaesion && P.kohaesionProzent >= 1 && _SchichtMitKohaesion();
    if (P.art == VARO_ART_PASSIV) return P.kohaesionPassiv && P.kohaesionProzentPassiv >= 1 && _SchichtMitKohaesion();
    return 0;
}

int _SetDiagrammSlots(void)
{
    int n = 0;
    IEDG1 = IEDC = IEDG1C = IEDG0 = IEDG1F = IEDG0F = IEDG = -1;
    IEDV = IEDUM = IEDR = IEDW = IEDRW = IEDLB0 = IEDLK0 = -1;

    if (P.art == VARO_ART_AKTIV) {
        IEDG1 = 0;
        if (_KohaesionSlots()) {
            IEDC = 1;
            IEDG1C = 2;
            n = 3;
        } else {
            n = 1;
        }
        double s = roundXY(_AnteilAktiv(), 2);
        if (s > 0 && s < 1) {
            IEDG0 = n;
            IEDG1F = n + 1;
            IEDG0F = n + 2;
            IEDG = n + 3;
            n += 4;
        } else if (s <= 0) {
            /* A share of 0 (only a file can hold one) asks for the at-rest
            ** pressure alone: it gets the at-rest slot it is computed in. */
            IEDG0 = n;
            IEDG = n + 1;
            n += 2;
        } else {
            IEDG = n;
            n += 1;
        }
    } else if (P.art == VARO_ART_RUHE) {
        IEDG0 = 0;
        IEDG = 1;
        n = 2;
    } else if (P.art == VARO_ART_PASSIV) {
        IEDG1 = 0;
        if (_KohaesionSlots()) {
            IEDC = 1;
            IEDG1C = 2;
            IEDG = 3;
            n = 4;
        } else {
            IEDG = 1;
            n = 2;
        }
    }
    /* An unknown kind (only a damaged file can hold one) gets no soil-weight
    ** slot, so that the driver stops with its failure instead of computing a
    ** mixture of kinds. */

    if (P.art != VARO_ART_PASSIV && P.verdichtung) IEDV = n++;
    if (_UmlagerungVorhanden()) IEDUM = n++;
    IEDR = n++;
    if (_GrundwasserVorhanden()) {
        IEDW = n;
        IEDRW = n + 1;
        n += 2;
    }
    if (L.anzLastbild > 0) {
        IEDLB0 = n;
        n += L.anzLastbild;
    }
    if (L.anzLk > 0) {
        IEDLK0 = n;
        n += L.anzLk;
    }
    NED = n;
    return n;
}

void _InitDiagramme(void)
{
    for (int i = 0; ED && i < NED; i++) Erdd_Free_ERDDR_DIAGRAMM(&ED[i]);
    FREEN_(&ED);
    NED = 0;

    int n = _SetDiagrammSlots();
    size_t nAlloc = (size_t)(n > 0 ? n : 1);
    ED = (ERDDR_DIAGRAMM *)ReallocCheck_(NULL, nAlloc * sizeof(ERDDR_DIAGRAMM));
    for (int i = 0; i < n; i++) {
        Erdd_Init_ERDDR_DIAGRAMM(&ED[i], 0, 0);
        ED[i].kind = KIND_GESAMT;
    }

    RES_BEZ = (char(*)[VARO_RES_BEZ_LEN])ReallocCheck_(RES_BEZ, nAlloc * VARO_RES_BEZ_LEN);
    RES_ID = (int *)ReallocCheck_(RES_ID, nAlloc * sizeof(int));
    RES_EH = (double *)ReallocCheck_(RES_EH, nAlloc * sizeof(double));
    RES_EV = (double *)ReallocCheck_(RES_EV, nAlloc * sizeof(double));
    RES_ERES = (double *)ReallocCheck_(RES_ERES, nAlloc * sizeof(double));
    RES_ZH = (double *)ReallocCheck_(RES_ZH, nAlloc * sizeof(double));
    RES_TRENNZEILE = (int *)ReallocCheck_(RES_TRENNZEILE, nAlloc * sizeof(int));
    for (size_t i = 0; i < nAlloc; i++) {
        RES_BEZ[i][0] = '\0';
        RES_ID[i] = -1;
        RES_EH[i] = RES_EV[i] = RES_ERES[i] = RES_ZH[i] = 0.0;
        RES_TRENNZEILE[i] = 0;
    }
    NRES = 0;
}

