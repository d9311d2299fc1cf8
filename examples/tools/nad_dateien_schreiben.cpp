/* nad_dateien_schreiben.cpp -- writes the annex files and pictures of the
** installation's data folder anew.
**
**     nad_dateien <folder>      (examples/DATA/NAD)
*/
#include <cstdio>

#include "nad_dateien.h"
#include "nad_global.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "Aufruf: %s <Ordner>\n", argv[0]);
        return 2;
    }
    NAD_Reset_State();
    return Nad_Installation_Schreiben(argv[1]);
}
