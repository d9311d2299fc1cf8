/* varo_lauf_global.cpp -- definitions of the calculation run's working state. */
#include "varo_lauf.h"

#include <string.h>

#include "zamalloc.h"

namespace VaroLauf {

// Working copies of the record; VARO_Calc fills them, and VaroLauf_Reset_State destroys them and
// zeroes them again.
VARO_PARAM P;
VARO_SYSTEM SYS;
VARO_LAST L;
VARO_OLI OLI;
ERDDR_PROFIL EP;
ERDDR_WAND EW;
// 7.5 is also the value that VaroLauf_Reset_State restores, so every run after a reset starts with
// the same drawing height.
double OLI_H_CM = 7.5;

// -1 marks a diagram slot that the current run did not create; VaroLauf_Reset_State sets all
// fourteen slots back to -1.
int IEDG1 = -1;
int IEDC = -1;
int IEDG1C = -1;
int IEDG0 = -1;
int IEDG1F = -1;
int IEDG0F = -1;
int IEDG = -1;
int IEDV = -1;
int IEDUM = -1;
int IEDR = -1;
int IEDW = -1;
int IEDRW = -1;
int IEDLB0 = -1;
int IEDLK0 = -1;
int NED = 0;
ERDDR_DIAGRAMM *ED = NULL;

char (*RES_BEZ)[VARO_RES_BEZ_LEN] = NULL;
int *RES_ID = NULL;
double *RES_EH = NULL;
double *RES_EV = NULL;
double *RES_ERES = NULL;
double *RES_ZH = NULL;
int *RES_TRENNZEILE = NULL;
int NRES = 0;

int YPOS_DIAGRAMM = -1;
int *STREIFENLAST_SCHMAL = NULL;
int N_STREIFENLAST_SCHMAL = 0;

}  // namespace VaroLauf

using namespace VaroLauf;

// Each working record is destroyed before it is zeroed, so a second reset in a row meets only
// zeroed records. Each diagram record is freed before the array that holds it.
void VaroLauf_Reset_State(void)
{
    Destroy_VARO_PARAM(&P);
    Destroy_VARO_SYSTEM(&SYS);
    Destroy_VARO_LAST(&L);
    Destroy_VARO_OLI(&OLI);
    memset(&P, 0, sizeof P);
    memset(&SYS, 0, sizeof SYS);
    memset(&L, 0, sizeof L);
    memset(&OLI, 0, sizeof OLI);
    Erdd_Free_ERDDR_PROFIL(&EP);
    memset(&EP, 0, sizeof EP);
    Erdd_Free_ERDDR_WAND(&EW, NULL);
    memset(&EW, 0, sizeof EW);
    OLI_H_CM = 7.5;

    IEDG1 = IEDC = IEDG1C = IEDG0 = IEDG1F = IEDG0F = IEDG = -1;
    IEDV = IEDUM = IEDR = IEDW = IEDRW = IEDLB0 = IEDLK0 = -1;
    // The ED test keeps the loop from indexing a NULL array when NED still holds a stale count.
    for (int i = 0; ED && i < NED; i++) Erdd_Free_ERDDR_DIAGRAMM(&ED[i]);
    FREEN_(&ED);
    NED = 0;

    // The seven summary arrays are freed together and NRES is set to 0, so no row count outlives
    // its blocks.
    FREEN_(&RES_BEZ);
    FREEN_(&RES_ID);
    FREEN_(&RES_EH);
    FREEN_(&RES_EV);
    FREEN_(&RES_ERES);
    FREEN_(&RES_ZH);
    FREEN_(&RES_TRENNZEILE);
    NRES = 0;

    YPOS_DIAGRAMM = -1;
    FREEN_(&STREIFENLAST_SCHMAL);
    N_STREIFENLAST_SCHMAL = 0;
}
