/* varo_nachweis.cpp -- proof types reported to the national-annex library.
**
** Every type counts as active and the module lists no proofs of its own.
*/
#include "varo_nachweis.h"

int Inquire_Number_of_Activ_NachweisTyp(int nachweisTyp)
{
    (void)nachweisTyp;
    return 1;
}

int N_Nachweis(void)
{
    return 0;
}

int Nachweis_Index(void)
{
    return 0;
}

int Nachweis_Activity(void)
{
    return 0;
}
