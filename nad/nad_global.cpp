/* nad_global.cpp -- the reset of this library's process-wide state. */
#include "nad_global.h"

#include "nad_aktiv.h"
#include "nad_anhang.h"
#include "nad_ec2.h"
#include "nad_ec2_teile.h"
#include "nad_ec3_teile.h"
#include "nad_ec5_teile.h"
#include "nad_filter.h"
#include "nad_norm.h"
#include "nad_seiten.h"
#include "stbmat.h"

// Brings this library's process-wide state back to its start by calling each module's reset in
// turn. This covers the norm data, the EC2, EC3 and EC5 parts and pages, the EC0 and EC6 pages,
// the annex, the active annex, the material table, the literature and the filter.
void NAD_Reset_State(void)
{
    NAD_Norm_Reset_State();
    NAD_EC2_Reset_State();
    NAD_EC2_Teile_Reset_State();
    NAD_EC3_Teile_Reset_State();
    NAD_EC5_Teile_Reset_State();
    NAD_EC3_Seite_Reset_State();
    NAD_EC5_Seite_Reset_State();
    NAD_EC2_Seite_Reset_State();
    NAD_Anhang_Reset_State();
    NAD_Aktiv_Reset_State();
    STBMAT_Reset_State();
    // This frees the filter table's texts and puts ACTIV_APPNUM back to -1, so the next
    // Prepare_Filter builds the table again.
    NAD_Filter_Reset_State();
    NAD_Literatur_Reset_State();
    NAD_EC0_Seite_Reset_State();
    NAD_EC6_Seite_Reset_State();
}
