/* nad_ec2_bilder_schreiben.cpp -- writes the function diagrams of the EN 1992
** editor page anew.
**
**     nad_ec2_bilder <folder>      (examples/DATA/NAD)
*/
#include <cstdio>

#include "nad_ec2_bilder.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "Aufruf: %s <Ordner>\n", argv[0]);
        return 2;
    }
    return Nad_EC2_Bilder_Schreiben(argv[1]);
}
