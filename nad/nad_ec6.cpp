/* nad_ec6.cpp -- the EN 1996 block: masonry partial factors. */
#include "nad_ec6.h"

#include "nad_intern.h"

// Entries follow the order of gamM: persistent and transient, accidental, seismic, serviceability.
// The EN set uses 1.5 for all three ultimate-limit-state situations.
static const double GAMM_EN[4] = {1.5, 1.5, 1.5, 1.0};
// The German set lowers the accidental factor to 1.3 and the seismic one to 1.2. Serviceability
// stays 1.0 in both sets.
static const double GAMM_DE[4] = {1.5, 1.3, 1.2, 1.0};

// Shared by both default routines and by the copy. It stores nation and the first four values of
// gamM, so gamM must hold at least four. p must not be NULL; every caller checks it first.
static void ec6_setzen(NAD_EC6_PARAMS *p, int nation, const double *gamM)
{
    p->nation = nation;
    for (int i = 0; i < 4; i++)
        p->gamM[i] = gamM[i];
}

void Set_Default_NAD_EC6_Params(NAD_EC6_PARAMS *p)
{
    if (p != NULL)
        ec6_setzen(p, 0, GAMM_EN);
}

NAD_EC6_PARAMS *Set_GermanDefault_NAD_EC6_Params(NAD_EC6_PARAMS *p)
{
    if (p != NULL)
        ec6_setzen(p, 1, GAMM_DE);
    return p;
}

NAD_EC6_PARAMS *Set_NationFlag_EC6(NAD_EC6_PARAMS *p, int flag)
{
    if (p != NULL)
        p->nation = flag;
    return p;
}

void Write_NAD_EC6_Params(FILE *f, const NAD_EC6_PARAMS *p)
{
    if (f == NULL || p == NULL)
        return;
    // The leading 1 is the section version that Read_NAD_EC6_Params requires to be above 0. A
    // failed write stops here and leaves a partial section in f.
    if (DateiFprintf(f, " %d\n", 1) < 0 || DateiFprintf(f, " %d\n", p->nation) < 0)
        return;
    for (int i = 0; i < 3; i++) {
        if (DateiFprintf(f, " %lf", p->gamM[i]) < 0)
            return;
    }
    DateiFprintf(f, " %lf\n", p->gamM[3]);
}

void Read_NAD_EC6_Params(FILE *f, NAD_EC6_PARAMS *p)
{
    int version = 0;
    if (f == NULL || p == NULL)
        return;
    // Clearing first means an early stop leaves zeros, not the block's earlier contents.
    p->nation = 0;
    for (int i = 0; i < 4; i++)
        p->gamM[i] = 0.0;
    // The nation is read before the version is tested. A section with version 0 therefore still
    // stores its nation flag but keeps all four factors at 0.
    if (!NadLiesInt(f, &version) || !NadLiesInt(f, &p->nation) || version <= 0)
        return;
    for (int i = 0; i < 3; i++) {
        if (!NadLiesDouble(f, &p->gamM[i]))
            return;
    }
    NadLiesDouble(f, &p->gamM[3]);
}

int Compare_NAD_EC6_Params(const NAD_EC6_PARAMS *a, const NAD_EC6_PARAMS *b)
{
    if (a == NULL || b == NULL || a->nation != b->nation)
        return 0;
    // NadVerschiedenN reports a difference over the four factors; the result is flipped so that
    // equal blocks give 1.
    return NadVerschiedenN(a->gamM, b->gamM, 4) ? 0 : 1;
}

void Copy_NAD_EC6_Params(NAD_EC6_PARAMS *ziel, const NAD_EC6_PARAMS *quelle)
{
    if (ziel != NULL && quelle != NULL)
        ec6_setzen(ziel, quelle->nation, quelle->gamM);
}
