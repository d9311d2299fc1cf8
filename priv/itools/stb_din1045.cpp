/* stb_din1045.cpp -- the DIN 1045 (7.88) grade tables and their initialisers.
**
** Only the five concrete grades and three steels of the tables exist; a
** freely defined grade of this edition is replaced by a fixed one on reading.
*/
#include "stb_din1045.h"

#include <assert.h>
#include <stdio.h>

#include "zamconsole.h"
#include "zeze.h"

const char CONCRETBEZ[DIN1045_N_BETON][5] = {"B15", "B25", "B35", "B45", "B55"};
const char CONCRETBEZ_MASQUE[DIN1045_N_BETON][5] = {" B15", " B25", " B35", " B45", " B55"};
const double BETAWN[DIN1045_N_BETON] = {15000, 25000, 35000, 45000, 55000};
const double BETAR[DIN1045_N_BETON] = {10500, 17500, 23000, 27000, 30000};
/* The fourth row is offered to the family's modules; nothing here reads it. */
const double TAU0X[4][DIN1045_N_BETON] = {
    {250, 350, 400, 500, 550},
    {350, 500, 600, 700, 800},
    {1200, 1800, 2400, 2700, 3000},
    {500, 750, 1000, 1100, 1250},
};
const double ZULTAU1[2][DIN1045_N_BETON] = {
    {1400, 1800, 2200, 2600, 3000},
    {700, 900, 1100, 1300, 1500},
};
const double EMODB1045[DIN1045_N_BETON] = {26000000, 30000000, 34000000, 37000000, 39000000};

const char STEELBEZ[DIN1045_N_STAHL][13] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
const char STEELBEZ_MASQUE[DIN1045_N_STAHL][15] = {" BSt 220/340", " BSt 420 S", " BSt 500 S"};
const double BETAS[DIN1045_N_STAHL] = {220000, 420000, 500000};
const double BETAZ[DIN1045_N_STAHL] = {340000, 420000, 500000};
const double EPSU[DIN1045_N_STAHL] = {0.005, 0.005, 0.005};
const double ALPHAS[DIN1045_N_STAHL] = {1.01, 1.3, 1.4};

/* The grades a freely defined one of this edition is replaced by. */
#define ERSATZ_BETON 1  /* B25 */
#define ERSATZ_STAHL 2  /* BSt 500 S */

static const char NORM_DIN1045[] = "DIN 1045 (7.88)";

void InitBetonDIN1045(BetonDIN1045 *b, int index)
{
    assert(index >= 0);
    if (index >= DIN1045_N_BETON)
        index = DIN1045_N_BETON - 1;
    snprintf(b->name, sizeof b->name, "%s", CONCRETBEZ[index]);
    b->betaWN = BETAWN[index];
    b->betaR = BETAR[index];
    b->tau011 = TAU0X[0][index];
    b->tau012 = TAU0X[1][index];
    b->tau02 = TAU0X[2][index];
    b->zul_tau1_I = ZULTAU1[0][index];
    b->zul_tau1_II = ZULTAU1[1][index];
    b->E_b = EMODB1045[index];
}

void InitStahlDIN1045(StahlDIN1045 *s, int index)
{
    assert(index >= 0);
    if (index >= DIN1045_N_STAHL)
        index = DIN1045_N_STAHL - 1;
    snprintf(s->name, sizeof s->name, "%s", STEELBEZ[index]);
    s->betaS = BETAS[index];
    s->eps_u = EPSU[index];
    s->alpha_s = ALPHAS[index];
    s->E_s = DIN1045_E_STAHL;
}

/* "Intialiesierung" is the text users have always seen; it stays as it is. */
int LiesBetonDIN1045(BetonDIN1045 *b)
{
    consolePrintf("Freie Betondef. f" CP850_ue "r %s nicht m" CP850_oe "glich!\nIntialiesierung mit %s.",
                  NORM_DIN1045, CONCRETBEZ[ERSATZ_BETON]);
    InitBetonDIN1045(b, ERSATZ_BETON);
    return 1;
}

int LiesStahlDIN1045(StahlDIN1045 *s)
{
    consolePrintf("Freie Stahldef. f" CP850_ue "r %s nicht m" CP850_oe "glich!\nIntialiesierung mit %s.",
                  NORM_DIN1045, STEELBEZ[ERSATZ_STAHL]);
    InitStahlDIN1045(s, ERSATZ_STAHL);
    return 1;
}

int SchreibBetonDIN1045(void) { return 1; }

int SchreibStahlDIN1045(void) { return 1; }
