/* nad_nachweis.cpp -- the module answer the annex library asks for, with
** answers that a test sets. */
#include "nad_nachweis.h"

#include "nad_bericht.h"

NadNachweise NAD_NACHWEISE;

void NadNachweiseReset(void) { NAD_NACHWEISE = NadNachweise(); }

int Inquire_Number_of_Activ_NachweisTyp(int nachweisTyp)
{
    NAD_NACHWEISE.gefragt.push_back(nachweisTyp);
    auto it = NAD_NACHWEISE.antwort.find(nachweisTyp);
    return it != NAD_NACHWEISE.antwort.end() ? it->second : NAD_NACHWEISE.vorgabe;
}
