/* blatt_sicherheit.cpp -- the register sheet of the DIN 1054 safety factors
** in zam_blaetter. Each record starts at the standard values with a few
** factors changed, so that red fields and the restore link show.
*/
#include "blatt_sicherheit.h"

#include "boden_editor.h"

#include <cstdio>
#include <cstring>

static const char *ergebnis(int r)
{
    return r ? "bestaetigt" : "abgebrochen";
}

void BlattSicherheit1976(void)
{
    BODEN_ETA e;
    Init_BODEN_ETA(&e);
    e.eta[3][1] = 1.4;   /* sliding, LF 2 */
    int r = Edit_BODEN_ETA_GAMMA(&e, nullptr, nullptr, BODEN_DIN1054_1976);
    printf("%s: eta_g LF 2 = %.3f\n", ergebnis(r), e.eta[3][1]);
}

void BlattSicherheit2005(void)
{
    BODEN_GAMMA_2005 g;
    memset(&g, 0, sizeof g);
    Init_BODEN_GAMMA_2005(&g, 1, 1, GAM2005_GZ1B | GAM2005_GZ1C | GAM2005_GZ2);
    g.einwirkung[5][0] = 1.354;   /* permanent actions, LF 1: red, still standard */
    g.widerstand[1][1] = 1.2;     /* sliding, LF 2 */
    int r = Edit_BODEN_ETA_GAMMA(nullptr, &g, nullptr, BODEN_DIN1054_2005);
    printf("%s: gamma_G LF 1 = %.3f, gamma_Gl LF 2 = %.3f\n", ergebnis(r), g.einwirkung[5][0],
           g.widerstand[1][1]);
}

void BlattSicherheit2010(void)
{
    BODEN_GAMMA_2010 g;
    memset(&g, 0, sizeof g);
    Init_BODEN_GAMMA_2010(&g, 1, 1, GAM2010_GEO2 | GAM2010_SLS);
    g.einwirkung[3][0] = 1.354;   /* permanent actions, BS-P: red, still standard */
    g.widerstand[5][0] = 1.5;     /* sliding, BS-P */
    g.widerstand[4][2] = 1.25;    /* passive earth resistance, BS-A */
    int r = Edit_BODEN_ETA_GAMMA(nullptr, nullptr, &g, BODEN_DIN1054_2010);
    printf("%s: gamma_G BS-P = %.3f, gamma_R,h BS-P = %.3f, gamma_R,e BS-A = %.3f\n", ergebnis(r),
           g.einwirkung[3][0], g.widerstand[5][0], g.widerstand[4][2]);
}
