/* nad_ec9.cpp -- the EN 1999 block: aluminium partial factors. */
#include "nad_ec9.h"

#include "nad_intern.h"

// Both default routines use these nine values, so the German set differs from the EN set only in
// nation.
static const double GAMM_EN[9] = {1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};

static void ec9_setzen(NAD_EC9_PARAMS *p, int nation)
{
    p->nation = nation;
    // 3 is the section version that Write_NAD_EC9_Params always writes.
    p->version = 3;
    for (int i = 0; i < 9; i++)
        p->gamM[i] = GAMM_EN[i];
}

void Set_Default_NAD_EC9_Params(NAD_EC9_PARAMS *p)
{
    if (p != NULL)
        ec9_setzen(p, 0);
}

NAD_EC9_PARAMS *Set_GermanDefault_NAD_EC9_Params(NAD_EC9_PARAMS *p)
{
    if (p != NULL)
        ec9_setzen(p, 1);
    return p;
}

NAD_EC9_PARAMS *Set_NationFlag_EC9(NAD_EC9_PARAMS *p, int flag)
{
    if (p != NULL)
        p->nation = flag;
    return p;
}

void Write_NAD_EC9_Params(FILE *f, const NAD_EC9_PARAMS *p)
{
    if (f == NULL || p == NULL)
        return;
    // The version written is always 3, not p->version. A block read from an older section is saved
    // with all nine factors.
    if (DateiFprintf(f, " %d\n", 3) < 0 || DateiFprintf(f, " %d\n", p->nation) < 0)
        return;
    for (int i = 0; i < 8; i++) {
        // The eighth factor (index 7) ends the first line; the ninth follows on its own line.
        if (DateiFprintf(f, i < 7 ? " %lf" : " %lf\n", p->gamM[i]) < 0)
            return;
    }
    DateiFprintf(f, " %lf\n", p->gamM[8]);
}

/* Reads factors von to bis - 1; 0 at the first one missing. */
static int ec9_faktoren(FILE *f, NAD_EC9_PARAMS *p, int von, int bis)
{
    for (int i = von; i < bis; i++) {
        if (!NadLiesDouble(f, &p->gamM[i]))
            return 0;
    }
    return 1;
}

int Read_NAD_EC9_Params(FILE *f, NAD_EC9_PARAMS *p)
{
    int v = 0, nation = 0;
    if (f == NULL || p == NULL)
        return 0;
    // Starting from the EN set means any factor the section lacks keeps its EN value, not 0. A
    // missing version leaves nation 0 and version 3.
    ec9_setzen(p, 0);
    if (!NadLiesInt(f, &v))
        return 1;
    if (!NadLiesInt(f, &nation))
        return 1;
    // nation and version are stored only once both integers were read.
    p->nation = nation;
    p->version = v;
    // The short-circuit reads in steps: v 1 gives factors 1 to 3, and v 2 gives factors 1 to 8
    // with factor 9 kept at its EN value 1.2. A missing factor ends reading at once.
    if (v <= 0 || !ec9_faktoren(f, p, 0, 3) || v == 1 || !ec9_faktoren(f, p, 3, 8))
        return 1;
    if (v >= 3)
        ec9_faktoren(f, p, 8, 9);
    return 1;
}

int Compare_NAD_EC9_Params(const NAD_EC9_PARAMS *a, const NAD_EC9_PARAMS *b)
{
    if (a == NULL || b == NULL || a->nation != b->nation)
        return 0;
    // Only nation and the nine factors are compared; two blocks that differ in version alone count
    // as equal.
    return NadVerschiedenN(a->gamM, b->gamM, 9) ? 0 : 1;
}

// ec9_setzen is not used here, because it would overwrite the factors with the EN set and the
// version with 3.
void Copy_NAD_EC9_Params(NAD_EC9_PARAMS *ziel, const NAD_EC9_PARAMS *quelle)
{
    if (ziel == NULL || quelle == NULL)
        return;
    ziel->nation = quelle->nation;
    for (int i = 0; i < 9; i++)
        ziel->gamM[i] = quelle->gamM[i];
}
