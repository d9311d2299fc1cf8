/* aenderung.cpp -- the cost of one change of the input in the window of a
** scaled position, with the input unsaved: the change detection, the
** temporary backup and the check whether another window or program
** replaced the input file, for a count of instructions under callgrind
** (bench/aenderung.sh).
**
**     varo_bench_aenderung <folder> [n] [times]
**
** Saves position n (1 unless given) into <folder>/aenderung_01.inp, waits
** until the file's last change lies a few seconds back, as for a position
** opened a while ago, makes one change that is not counted, and then
** changes the wall's inclination <times> times (5 unless given) in the
** function aendern that callgrind is told to count. Prints the processor
** time and the minor page faults per change, which callgrind does not see.
*/
#include "bench_fenster.h"
#include "ibak.h"
#include "mainwindow.h"
#include "varo_data.h"
#include "varo_ui_global.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

extern "C" {
__attribute__((noinline)) void aendern(double neigung);
}

/* One change of a field, as typing it and leaving the field would make. */
void aendern(double neigung)
{
    mainWin->dsb_neigung->setValue(neigung);
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [n] [times]\n", argv[0]);
        return 2;
    }
    const std::string ordner = argv[1];
    const int n = argc > 2 ? std::atoi(argv[2]) : 1;
    const int nMal = argc > 3 ? std::atoi(argv[3]) : 5;
    if (n < 1 || nMal < 1) {
        std::fprintf(stderr, "unknown position or count\n");
        return 2;
    }

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    BenchFensterVorbereiten(ordner + "/aenderung", n);

    int rc = 0;
    {
        MainWindow w;
        mainWin = &w;
        QDATA.setQtData();
        w.setConnects();
        rc = w.speichern();
        /* A file changed within the last moments is read at every look,
        ** whatever its times say: the position counted is one saved a
        ** while ago. */
        sleep(3);
        const double neigung = w.dsb_neigung->value();
        w.dsb_neigung->setValue(neigung + 0.25);
        struct rusage vorher, nachher;
        getrusage(RUSAGE_SELF, &vorher);
        for (int i = 0; i < nMal && rc == 0; i++)
            aendern(neigung + 0.5 + 0.01 * i);
        getrusage(RUSAGE_SELF, &nachher);
        const double fUs = (nachher.ru_utime.tv_sec - vorher.ru_utime.tv_sec + nachher.ru_stime.tv_sec
                            - vorher.ru_stime.tv_sec) * 1e6
                           + (nachher.ru_utime.tv_usec - vorher.ru_utime.tv_usec + nachher.ru_stime.tv_usec
                              - vorher.ru_stime.tv_usec);
        std::printf("%.0f %.1f\n", fUs / nMal, (double)(nachher.ru_minflt - vorher.ru_minflt) / nMal);
        if (rc == 0 && !w.actionDaten_sichern->isEnabled())
            rc = 1;
        (void)IBAK_LoescheBackup();
        mainWin = nullptr;
    }
    if (rc != 0)
        std::fprintf(stderr, "saving failed or the change was not seen\n");
    return rc;
}
