/* position_schreiben.cpp -- writes scaled positions as input files, so that
** the program itself can recalculate them in refresh mode.
**
**     varo_bench_position <folder> <n> [<n> ...]
**
** Position n goes to <folder>/gross_NN.inp with its title in gross_NN.txt
** (NN = n with two digits): the program's project "gross", process number n.
*/
#include "bench_position.h"
#include "varo_datei.h"

#include <cstdio>
#include <cstdlib>
#include <string>

/* Writes the input and the title file of position n; 0 when written. */
static int schreiben(const std::string &zOrdner, int n)
{
    char zStamm[64];
    std::snprintf(zStamm, sizeof zStamm, "/gross_%02d", n);
    BenchPositionFuellen(n);

    const std::string zInp = zOrdner + zStamm + ".inp";
    FILE *f = std::fopen(zInp.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", zInp.c_str());
        return 1;
    }
    int rc = VaroSchreibAll(f);
    if (std::fclose(f) != 0)
        rc = 1;
    if (rc != 0) {
        std::fprintf(stderr, "writing %s failed\n", zInp.c_str());
        return 1;
    }

    const std::string zTxt = zOrdner + zStamm + ".txt";
    f = std::fopen(zTxt.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", zTxt.c_str());
        return 1;
    }
    std::fprintf(f, "gross\n%d\nSkalierte Position %d: %d Schichten, %d Lastbilder, %d Kombinationen\n",
                 n, n, 30 * n, 40 * n, 20 * n);
    return std::fclose(f) != 0 ? 1 : 0;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <n> [<n> ...]\n", argv[0]);
        return 2;
    }
    for (int i = 2; i < argc; i++) {
        char *zEnde = nullptr;
        long n = std::strtol(argv[i], &zEnde, 10);
        if (zEnde == argv[i] || *zEnde != '\0' || n < 1 || n > 99) {
            std::fprintf(stderr, "not a position number 1..99: %s\n", argv[i]);
            return 2;
        }
        if (schreiben(argv[1], (int)n) != 0)
            return 1;
    }
    return 0;
}
