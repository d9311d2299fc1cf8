/* nad_ec1_filter_vorgabe.cpp -- stand-ins for the EN 1991 load tables and the
** display filter as far as the registry calls them: no tables are built or
** read, the filter has nothing to prepare. The tables' and the filter's own
** sources replace this file.
*/
#include <string.h>

#include "nad_ec1.h"
#include "nad_filter.h"

int Build_NAD_EC1_Empty_Tabs(NAD_EC1_PARAMS *)
{
    return 0;
}

void Free_NAD_EC1_Tabs(NAD_EC1_PARAMS *p)
{
    if (p != NULL)
        memset(p->tab, 0, sizeof p->tab);
}

void Set_Default_NAD_EC1_Params(NAD_EC1_PARAMS *p)
{
    if (p == NULL)
        return;
    p->data1 = 2;
    p->data2 = 2;
}

void Read_NAD_EC1_Params(int, const char *, NAD_EC1_PARAMS *)
{
}

void Set_NationFlag_EC1(NAD_EC1_PARAMS *p, int german)
{
    if (p != NULL)
        p->nation = german != 0 ? 2 : 1;
}

void Prepare_Filter(void)
{
}
