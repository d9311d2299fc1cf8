/* nad_tabellen_schreiben.cpp -- writes the EN 1991 table files of the data
** folder anew.
**
**     nad_tabellen <folder>       (examples/DATA/NAD)
*/
#include <stdio.h>

#include "nad_tabellen.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "Aufruf: nad_tabellen <Ordner>\n");
        return 2;
    }
    if (NadTabellenSchreiben(argv[1]) != 0) {
        fprintf(stderr, "Tabellendateien nicht geschrieben: %s\n", argv[1]);
        return 1;
    }
    return 0;
}
