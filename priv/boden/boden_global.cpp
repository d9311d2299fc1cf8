/* boden_global.cpp -- definitions of this library's process-wide variables. */
#include "boden_global.h"

#include "boden_editor.h"
#include "boden_farben.h"
#include "boden_schicht_tab.h"
#include "boden_seiten.h"
#include "boden_spalten.h"
#include "erdd_diagramm.h"
#include "erdd_diagramme.h"
#include "erdd_mindest.h"
#include "erdd_texte.h"

// -1 means that no slip angle is forced.
double THETAZWANG = -1;
int TAMSEL_WIRKA = 0;
int VGL_ZUMPO = 0;
int EDDR_NS_MEMSIZE = 0;
int SCHMAL = 0;

// SCHMAL is not reset here, so it keeps its value across BODEN_Reset_State.
static void resetSchalter(void) {
    THETAZWANG = -1;
    TAMSEL_WIRKA = 0;
    VGL_ZUMPO = 0;
    EDDR_NS_MEMSIZE = 0;
}

// The engine switches are reset first, then each module's own state is reset in turn.
void BODEN_Reset_State(void) {
    resetSchalter();
    Erdd_Texte_Reset_State();
    BodenFarben_Reset_State();
    BodenSpalten_Reset_State();
    BodenSchichtTab_Reset_State();
    Erdd_Diagramme_Reset_State();
    Erdd_Mindest_Reset_State();
    Erdd_Diagramm_Reset_State();
    Boden_Seiten_Reset_State();
    Boden_Editor_Reset_State();
}
