/* nad_pelmo.cpp -- verification counts per Eurocode part and the annex
** report sections of a sibling module.
**
** The counts rest on the module's own answer per verification type
** (Inquire_Number_of_Activ_NachweisTyp), which the linking module supplies.
*/
#include "nad_bericht.h"

static const int TYPEN_EC0[] = {988, 989, 998, 999};
static const int TYPEN_EC2[] = {41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99};
static const int TYPEN_EC3[] = {211, 212, 213};
static const int TYPEN_EC5[] = {221, 222, 224, 225};

template <int N> static int summe(const int (&aTyp)[N])
{
    int nSumme = 0;
    for (int t : aTyp)
        nSumme += Inquire_Number_of_Activ_NachweisTyp(t);
    return nSumme;
}

int Inquire_Number_of_EC0_Nachweise_pelmo(void) { return summe(TYPEN_EC0); }
int Inquire_Number_of_EC2_Nachweise_pelmo(void) { return summe(TYPEN_EC2); }
int Inquire_Number_of_EC3_Nachweise_pelmo(void) { return summe(TYPEN_EC3); }
int Inquire_Number_of_EC5_Nachweise_pelmo(void) { return summe(TYPEN_EC5); }
int Inquire_Number_of_EC6_Nachweise_pelmo(void) { return 0; }

void Write_Pelmo_NAD_LFacs_to_Oli(FILE *file)
{
    /* Every count is asked, in this order, before the decision; the EN 1990
    ** count itself plays no part. */
    int n2 = Inquire_Number_of_EC2_Nachweise_pelmo();
    int n3 = Inquire_Number_of_EC3_Nachweise_pelmo();
    int n5 = Inquire_Number_of_EC5_Nachweise_pelmo();
    int n6 = Inquire_Number_of_EC6_Nachweise_pelmo();
    if (n2 != 0 || n3 != 0 || n5 != 0 || n6 != 0)
        Write_NAD_EC0_Params_to_Oli(file);
}

void Write_Pelmo_NAD_Params_to_Oli(FILE *file)
{
    int n2 = Inquire_Number_of_EC2_Nachweise_pelmo();
    int n3 = Inquire_Number_of_EC3_Nachweise_pelmo();
    int n5 = Inquire_Number_of_EC5_Nachweise_pelmo();
    int n6 = Inquire_Number_of_EC6_Nachweise_pelmo();
    if (n2 != 0)
        Write_NAD_EC2_Params_to_Oli(file);
    if (n3 != 0)
        Write_NAD_EC3_Params_to_Oli(file);
    if (n5 != 0)
        Write_NAD_EC5_Params_to_Oli(file);
    if (n6 != 0)
        Write_NAD_EC6_Params_to_Oli(file);
}
