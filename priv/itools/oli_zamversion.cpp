/* oli_zamversion.cpp -- the host version number of the print-list forms. */
#include "oli_zamversion.h"

int ITOOLS_ZAM_VERSION = 338;

void OliSetZAMVersion(int version)
{
    ITOOLS_ZAM_VERSION = version;
}

int OliGetZAMVersion(void)
{
    return ITOOLS_ZAM_VERSION;
}
