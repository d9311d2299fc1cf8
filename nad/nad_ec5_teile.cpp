/* nad_ec5_teile.cpp -- the EN 1995 section flags and their setter. */
#include "nad_ec5_teile.h"

#include "nad_filter.h"

int EC5_Part00_Stabwerksprogramm = 1, EC5_Part01_Materialsicherheit = 1, EC5_Part02_Modifikationsbeiwerte = 1,
    EC5_Part03_Verformungsbeiwerte = 1, EC5_Part04_Verformungsgrenzwerte = 1, EC5_Part05_Rissfaktor = 1,
    EC5_Part06_Gebrauchstauglichkeit3 = 1, EC5_Part07_Detailnachweise = 1, EC5_Part08_TorsionShape = 1;

/* The flags in the order of the filter's row positions. */
static int *const TEIL[NAD_EC5_TEILE] = {
    &EC5_Part00_Stabwerksprogramm,     &EC5_Part01_Materialsicherheit,    &EC5_Part02_Modifikationsbeiwerte,
    &EC5_Part03_Verformungsbeiwerte,   &EC5_Part04_Verformungsgrenzwerte, &EC5_Part05_Rissfaktor,
    &EC5_Part06_Gebrauchstauglichkeit3, &EC5_Part07_Detailnachweise,      &EC5_Part08_TorsionShape,
};

void NAD_EC5_Teile_Reset_State(void)
{
    for (int k = 0; k < NAD_EC5_TEILE; k++)
        *TEIL[k] = 1;
}

void Set_Parts_EC5(void)
{
    // Starts from all flags at 1, so each path below only clears flags.
    NAD_EC5_Teile_Reset_State();
    if (ShowPartMethod()) {
        for (int k = 0; k < NAD_EC5_TEILE; k++)
            *TEIL[k] = ShowPart(5, k) != 0;
        return;
    }

    int nummer = Wer_soll_ich_sein();
    // When ALL_PROGS is nonzero, all flags stay at 1.
    if (ALL_PROGS)
        return;
    if (nummer == 220 || nummer == 242) {
        EC5_Part07_Detailnachweise = 0;
        EC5_Part08_TorsionShape = nummer == 242;
    } else if (nummer >= 73 && nummer <= 76) {
        // For programs 73 to 76 only index 7, the chapter table, stays at 1.
        for (int k = 0; k < NAD_EC5_TEILE; k++)
            *TEIL[k] = k == 7;
    }
}
