/* itools_global.cpp -- definitions of this library's process-wide variables. */
#include "itools_global.h"
#include "txtpuf.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zammsg.h"

#include "datei.h"
#include "datei_ersetzen.h"
#include "ibak.h"
#include "oli_absatz.h"
#include "oli_diagramm.h"
#include "oli_erl.h"
#include "oli_grafik.h"
#include "oli_layout.h"
#include "oli_lk.h"
#include "oli_masskette.h"
#include "oli_tabelle.h"
#include "oli_text.h"
#include "oli_ueberschrift.h"
#include "oli_zamversion.h"
#include "projekt.h"
#include "stb_din1045_1.h"

// Resets the modules in a fixed order: the file modules first, then the backup state (which lets
// the position go and closes its lock file), the print-list modules, the text buffer and the
// project, then messages, console and allocator last.
void ITOOLS_Reset_State(void)
{
    DATEI_Reset_State();
    DateiErsetzen_Reset_State();
    IBAK_Reset_State();
    OliAbsatz_Reset_State();
    OliLayout_Reset_State();
    OliUeberschrift_Reset_State();
    OliText_Reset_State();
    OliTabelle_Reset_State();
    OliLk_Reset_State();
    OliErl_Reset_State();
    OliGrafik_Reset_State();
    OliMasskette_Reset_State();
    OliDiagramm_Reset_State();
    TxtPuf_Reset_State();
    PROJEKT_Reset_State();
    // These two globals are set directly here rather than through one of the reset calls above.
    ITOOLS_ZAM_VERSION = 338;
    DIN1045_1_08 = 0;
    /* Messages and console release their blocks before the allocator resets. */
    ZAMMSG_Reset_State();
    ZAMCONSOLE_Reset_State();
    ZAMALLOC_Reset_State();
}
