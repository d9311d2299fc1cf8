/* boden_farben.cpp -- fill colours and fill patterns of soil layers.
**
** Cohesive soils are looked up by a cohesion key, the others by their friction
** angle. Every comparison with a table key is made on the difference taken to
** two decimals, so keys that differ only in the third decimal count as equal.
*/
#include "boden_farben.h"

#include <math.h>

#include "runden.h"
#include "rivivizave.h"
#include "oli_grafik.h"

int PREV_MUSTERINDEX = -1;
int PREV_MUSTERINDEX_CHECK = 0;

/* Colour tables: key, red, green, blue; keys strictly ascending. */
static const double FARBE_NICHTBINDIG_OLI[4][4] = {
    {30.0, 255.0, 255.0, 0.0},
    {35.0, 255.0, 166.0, 0.0},
    {40.0, 210.0, 210.0, 210.0},
    {45.0, 128.0, 128.0, 128.0},
};

static const double FARBE_NICHTBINDIG_SCREEN[4][4] = {
    {30.0, 255.0, 255.0, 170.0},
    {35.0, 255.0, 225.0, 170.0},
    {40.0, 215.0, 215.0, 215.0},
    {45.0, 140.0, 140.0, 140.0},
};

static const double FARBE_BINDIG_OLI[3][4] = {
    {1.0, 128.0, 128.0, 0.0},
    {15.0, 238.0, 130.0, 238.0},
    {25.0, 165.0, 62.0, 42.0},
};

static const double FARBE_BINDIG_SCREEN[3][4] = {
    {1.0, 230.0, 230.0, 0.0},
    {15.0, 244.0, 181.0, 244.0},
    {25.0, 213.0, 120.0, 80.0},
};

/* Pattern tables: threshold and fill-style number of the print list. */
typedef struct {
    double grenze;
    int muster;
} BODEN_MUSTER;

#define N_MUSTER 8

/* 34.4 rather than 34.5 is the table's own value. */
static const BODEN_MUSTER MUSTER_NICHTBINDIG[N_MUSTER] = {
    {30.0, 2}, {31.5, 3}, {33.0, 4}, {34.4, 5},
    {36.0, 6}, {37.5, 7}, {39.0, 8}, {41.5, 25},
};

static const BODEN_MUSTER MUSTER_BINDIG[N_MUSTER] = {
    {3.0, 26}, {6.0, 29}, {9.0, 59}, {12.0, 15},
    {15.0, 31}, {18.0, 23}, {21.0, 32}, {24.0, 53},
};

void BodenFarben_Reset_State(void)
{
    PREV_MUSTERINDEX = -1;
    PREV_MUSTERINDEX_CHECK = 0;
}

/* ---------------------------------------------------------------------------
** Internals
** ------------------------------------------------------------------------- */

/* Difference a - b taken to two decimals: the tolerant comparison of this file. */
static double diff2(double a, double b)
{
    return roundXY(a - b, 2);
}

/* Decides between the cohesive and the non-cohesive tables. Returns 1 for a
** cohesive soil with *pX the cohesion key, else 0 with *pX = phi. */
static int bindig(double phi, double untergrenze, double c, double *pX)
{
    double k = (c - 60.0) * 0.13157894736842105;   /* 5/38 */
    if (k < untergrenze)
        k = untergrenze;
    if (roundXY(c, 2) > 0.0 && k < 1.0)
        k = 1.0;
    if (roundXY(k, 2) > 0.0) {
        *pX = k;
        return 1;
    }
    *pX = phi;
    return 0;
}

/* Rounds half away from zero to an int. */
static int ganz(double v)
{
    return (int)(v < 0.0 ? v - 0.5 : v + 0.5);
}

/* Colour of x in a table of n rows, interpolated linearly between the keys
** and held constant beyond the first and the last key. A value that is no
** number gets the first key's colour instead of an undefined conversion. */
static void farbe(const double (*aTab)[4], int n, double x, int *pR, int *pG, int *pB)
{
    double rgb[3];
    if (!isfinite(x) || diff2(x, aTab[0][0]) <= 0.0) {
        rgb[0] = aTab[0][1]; rgb[1] = aTab[0][2]; rgb[2] = aTab[0][3];
    } else if (diff2(x, aTab[n - 1][0]) >= 0.0) {
        rgb[0] = aTab[n - 1][1]; rgb[1] = aTab[n - 1][2]; rgb[2] = aTab[n - 1][3];
    } else {
        int i = 0;
        while (i < n - 2 && !(diff2(aTab[i][0], x) <= 0.0 && diff2(x, aTab[i + 1][0]) <= 0.0))
            i++;
        double t = (x - aTab[i][0]) / (aTab[i + 1][0] - aTab[i][0]);
        for (int k = 0; k < 3; k++)
            rgb[k] = aTab[i][k + 1] + t * (aTab[i + 1][k + 1] - aTab[i][k + 1]);
    }
    *pR = ganz(rgb[0]);
    *pG = ganz(rgb[1]);
    *pB = ganz(rgb[2]);
}

/* ---------------------------------------------------------------------------
** Look-ups
** ------------------------------------------------------------------------- */

int Boden_Farbindex_Screen(double phi, double untergrenze, double c)
{
    double x;
    int r, g, b;
    if (bindig(phi, untergrenze, c, &x))
        farbe(FARBE_BINDIG_SCREEN, 3, x, &r, &g, &b);
    else
        farbe(FARBE_NICHTBINDIG_SCREEN, 4, x, &r, &g, &b);
    return Nearest_RGB_Color(r, g, b);
}

int Boden_Farbindex_Oli(double phi, double untergrenze, double c)
{
    double x;
    int r, g, b;
    if (bindig(phi, untergrenze, c, &x))
        farbe(FARBE_BINDIG_OLI, 3, x, &r, &g, &b);
    else
        farbe(FARBE_NICHTBINDIG_OLI, 4, x, &r, &g, &b);
    return Oli_GetCI(r, g, b);
}

int Boden_Musterindex_Oli(double phi, double untergrenze, double c)
{
    double x;
    const BODEN_MUSTER *aMuster =
        bindig(phi, untergrenze, c, &x) ? MUSTER_BINDIG : MUSTER_NICHTBINDIG;

    int iMuster = 0;
    if (diff2(x, aMuster[N_MUSTER - 1].grenze) >= 0.0) {
        iMuster = N_MUSTER - 1;
    } else {
        while (iMuster < N_MUSTER - 1 && diff2(x, aMuster[iMuster].grenze) > 0.0)
            iMuster++;
    }

    /* Only the table index is compared, whichever table the previous layer
    ** used; the raised index is what the next layer is compared with. */
    if (PREV_MUSTERINDEX_CHECK && PREV_MUSTERINDEX >= 0 && iMuster == PREV_MUSTERINDEX
        && iMuster < N_MUSTER - 1)
        iMuster++;
    PREV_MUSTERINDEX = iMuster;
    return aMuster[iMuster].muster;
}

void Boden_Musterindex_SetPrevCheck(int check)
{
    PREV_MUSTERINDEX_CHECK = check;
}
