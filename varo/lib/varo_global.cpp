/* varo_global.cpp -- definitions of the module library's process-wide variables. */
#include "varo_global.h"

#include <string.h>

#include "varo_app_global.h"
#include "varo_daten.h"
#include "varo_kurzbez.h"
#include "varo_lauf.h"

VARO VRD;
int TEST_VGL_ZUMPO = 0;
int TEST_TAMSEL_WIRKA = 0;
int TEST_ZWANGSGLEITFLAECHE = 0;
double TEST_THETAZWANG = 45.0;
int VARO_ERSTER_AUFRUF = 1;

void VARO_Reset_State(void)
{
    VaroLauf_Reset_State();
    VaroKurzbez_Reset_State();
    // Destroy_VARO runs before the memset, while VRD still holds the pointers to its blocks;
    // zeroing first would lose them.
    Destroy_VARO(&VRD);
    // Zeroed, VRD has null pointers and zero counts, the state of a record that was never
    // initialised.
    memset(&VRD, 0, sizeof(VRD));
    TEST_VGL_ZUMPO = 0;
    TEST_TAMSEL_WIRKA = 0;
    TEST_ZWANGSGLEITFLAECHE = 0;
    TEST_THETAZWANG = 45.0;
    VARO_ERSTER_AUFRUF = 1;
    VARO_APP_Reset_State();
}
