/* speichern.cpp -- the cost of writing the input file on a save, with the
** window's data of a scaled position, for a count of instructions under
** callgrind (bench/speichern.sh).
**
**     varo_bench_speichern <einmal|zweimal|fenster> <folder> [n] [times]
**
** "einmal" renders the input once and writes those bytes (what a save does
** now), "zweimal" renders it into memory for the next save's test and then
** once more into the file (what a save did before), "fenster" runs the
** window's whole save (settings files included). Each repeats it <times>
** (5 unless given) on position n (1 unless given), in the functions
** speichernEinmal, speichernZweimal and speichernFenster that callgrind is
** told to count. The input goes to <folder>/speichern_01.inp.
*/
#include "bench_fenster.h"
#include "ibak.h"
#include "mainwindow.h"
#include "varo_app_global.h"
#include "varo_data.h"
#include "varo_ui_global.h"

#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" {
__attribute__((noinline)) int speichernEinmal(void);
__attribute__((noinline)) int speichernZweimal(void);
__attribute__((noinline)) int speichernFenster(void);
}

/* Renders once: those bytes go into the file and stay for the next test. */
int speichernEinmal(void)
{
    static QByteArray s_daten;
    if (QDATA.write_text(&s_daten) != 0)
        return 1;
    return QDATA.write_bytes(INPUT_FILE, s_daten) != 0;
}

/* Renders into memory through the backup writer, then into the file. */
int speichernZweimal(void)
{
    static QByteArray s_daten;
    char *zText = nullptr;
    size_t nText = 0;
    if (IBAK_DatenText(&zText, &nText) != 0)
        return 1;
    s_daten = QByteArray(zText, (int)nText);
    std::free(zText);
    return QDATA.write_data(INPUT_FILE) != 0;
}

int speichernFenster(void)
{
    return mainWin->speichern() != 0;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s einmal|zweimal|fenster <folder> [n] [times]\n", argv[0]);
        return 2;
    }
    const std::string art = argv[1];
    const std::string ordner = argv[2];
    const int n = argc > 3 ? std::atoi(argv[3]) : 1;
    const int nMal = argc > 4 ? std::atoi(argv[4]) : 5;
    int (*pfSpeichern)(void) = art == "einmal" ? speichernEinmal
                               : art == "zweimal" ? speichernZweimal
                               : art == "fenster" ? speichernFenster
                                                  : nullptr;
    if (pfSpeichern == nullptr || n < 1 || nMal < 1) {
        std::fprintf(stderr, "unknown kind, position or count\n");
        return 2;
    }

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    BenchFensterVorbereiten(ordner + "/speichern", n);

    int rc = 0;
    {
        MainWindow w;
        mainWin = &w;
        QDATA.setQtData();
        w.setConnects();
        for (int i = 0; i < nMal && rc == 0; i++)
            rc = pfSpeichern();
        (void)IBAK_LoescheBackup();
        mainWin = nullptr;
    }
    if (rc != 0)
        std::fprintf(stderr, "saving failed\n");
    return rc;
}
