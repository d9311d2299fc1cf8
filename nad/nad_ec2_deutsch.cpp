/* nad_ec2_deutsch.cpp -- the EN 1992 block of the built-in annex
** "Deutschland", read once per process into a cache.
**
** The cache starts from the EN set, so a missing annex file, or one without
** an EN 1992 section, gives the EN set and never an empty block.
*/
#include <string.h>

#include "nad_aktiv_intern.h"
#include "nad_anhang.h"

static NAD_DATA DEUTSCH_CACHE;
static int DEUTSCH_GELADEN = 0;

void NAD_EC2_Deutsch_Reset_State(void)
{
    Free_NAD_EC1_Tabs(&DEUTSCH_CACHE.ec1);
    memset(&DEUTSCH_CACHE, 0, sizeof DEUTSCH_CACHE);
    DEUTSCH_GELADEN = 0;
}

void Set_GermanDefault_NAD_EC2_Params(NAD_EC2_PARAMS *p)
{
    if (p == NULL)
        return;
    if (!DEUTSCH_GELADEN) {
        Set_Default_NAD_EC2_Params(p);
        NAD_Vorgabe_Satz(&DEUTSCH_CACHE, 0);
        /* One attempt per process, whatever its outcome. */
        Load_NAD(0, "Deutschland", &DEUTSCH_CACHE);
        DEUTSCH_GELADEN = 1;
    }
    Copy_NAD_EC2_Params(p, &DEUTSCH_CACHE.ec2);
}
