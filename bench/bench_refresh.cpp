/* bench_refresh.cpp -- time and memory of one refresh calculation: reading the
** position's input and writing its whole print list, for each sample position
** and for a large position (30 layers, 40 load images, 20 combinations).
**
**     varo_bench [--benchmark_...]
**
** Peak memory is measured in a child process that runs one calculation:
** peak_rss_kB is its peak resident size, calc_kB what the calculation added
** to the resident size of a child that only read the input.
*/
#include "varo_datei.h"
#include "varo_daten.h"
#include "varo_global.h"
#include "varo_lauf.h"
#include "zamalloc.h"
#include "zammsg.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string BEISPIELE = VARO_SOURCE_DIR "/examples";

/* Where the print lists go: one file, overwritten by every run. */
std::string oliDatei()
{
    const char *tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/varo_bench_" + std::to_string(getpid()) + ".oli";
}

/* Reads a position's input file into VRD; 0 when read. */
int lesen(const std::string &pfad)
{
    FILE *f = std::fopen(pfad.c_str(), "r");
    if (!f)
        return 1;
    int rc = VaroLiesAll(f);
    std::fclose(f);
    return rc;
}

/* ==================== The large position ==================== */

/* 30 layers over a 15 m wall with groundwater, 40 load images of all four
** types, 20 combinations of soil weight, water and a changing set of loads. */
void grossePosition()
{
    VaroInitAll();
    Destroy_VARO(&VRD);
    _Init_VARO(&VRD);
    VARO_SYSTEM *s = &VRD.system;
    s->hoehe = 15.0;
    s->grundwasser = 1;
    s->zWasserHinten = 6.0;
    s->zWasserVorn = 9.0;
    s->anzSchicht = 30;
    s->schicht = (VARO_SCHICHT *)ReallocCheck_(s->schicht, 30 * sizeof(VARO_SCHICHT));
    for (int i = 0; i < 30; i++) {
        VARO_SCHICHT *p = &s->schicht[i];
        Init_VARO_SCHICHT(p);
        std::snprintf(p->name, sizeof p->name, "Schicht %d", i + 1);
        p->dicke = 0.5;
        p->wichte = 18.0 + (i % 4) * 0.5;
        p->wichteAuftrieb = p->wichte - 10.0;
        p->phi = 25.0 + (i % 6) * 2.5;
        p->kohaesion = (i % 3) * 2.5;
    }

    VARO_LAST *l = &VRD.last;
    l->anzLastbild = 40;
    l->lastbild = (VARO_LASTBILD *)ReallocCheck_(nullptr, 40 * sizeof(VARO_LASTBILD));
    for (int i = 0; i < 40; i++) {
        VARO_LASTBILD *b = Init_VARO_LASTBILD(&l->lastbild[i]);
        b->typ = i % 4;
        b->lastfall = i / 4;
        std::snprintf(b->name, sizeof b->name, "Last %d", i + 1);
        b->a = 0.5 + 0.4 * (i / 4);
        b->aufOberflaeche = (i % 3) != 0;
        b->z = b->aufOberflaeche ? 0.0 : 0.5 + 0.1 * (i % 5);
        switch (b->typ) {
        case 0: b->p = 2.0 + (i % 5); break;
        case 1: b->p = 10.0 + i; b->laenge = 1.0 + 0.1 * (i % 7); b->h = (i % 2) * 2.0;
                b->verteilung = (i / 4) % 3; break;
        case 2: b->p = 100.0 + 5 * i; b->laenge = 1.2; b->breite = 1.5; b->verteilung = (i / 4) % 3; break;
        default: b->p = 5.0 + i % 7; b->h = 1.0; break;
        }
    }

    l->anzLk = 20;
    l->lk = (VARO_LK *)ReallocCheck_(nullptr, 20 * sizeof(VARO_LK));
    for (int k = 0; k < 20; k++) {
        VARO_LK *lk = &l->lk[k];
        InitAlloc_VARO_LK(lk, 40);
        lk->nr = k;
        std::snprintf(lk->name, sizeof lk->name, "LK %d", k + 1);
        lk->fg = k % 2 ? 1.35 : 1.0;
        lk->fw = lk->fg;
        for (int j = 0; j < 40; j++) {
            lk->ein[j] = (j + k) % 3 == 0;
            lk->faktor[j] = k % 2 ? 1.5 : 1.0;
        }
    }
}

/* ==================== Memory ==================== */

/* Peak resident size in kB of a child that reads the input (fill) and, with
** rechnen set, runs one calculation. -1 when the child failed. */
long kindSpitze(void (*fuellen)(const std::string &), const std::string &arg, bool rechnen)
{
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        fuellen(arg);
        int rc = rechnen ? VARO_Calc(oliDatei().c_str(), &VRD) : 0;
        _exit(rc == 0 ? 0 : 1);
    }
    int status = 0;
    struct rusage ru;
    if (wait4(pid, &status, 0, &ru) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return ru.ru_maxrss;
}

void beispielFuellen(const std::string &stamm)
{
    VARO_Reset_State();
    lesen(BEISPIELE + "/" + stamm + ".inp");
}

void grossFuellen(const std::string &)
{
    VARO_Reset_State();
    grossePosition();
}

void speicherZaehler(benchmark::State &state, void (*fuellen)(const std::string &), const std::string &arg)
{
    const long ohne = kindSpitze(fuellen, arg, false);
    const long mit = kindSpitze(fuellen, arg, true);
    state.counters["peak_rss_kB"] = (double)mit;
    state.counters["calc_kB"] = ohne >= 0 && mit >= 0 ? (double)(mit - ohne) : -1.0;
}

/* ==================== Benchmarks ==================== */

/* One refresh calculation of a sample: read the input, write the print list. */
void BM_Refresh(benchmark::State &state, const char *stamm)
{
    const std::string oli = oliDatei();
    const std::string inp = BEISPIELE + "/" + stamm + ".inp";
    VARO_Reset_State();
    for (auto _ : state) {
        if (lesen(inp) != 0 || VARO_Calc(oli.c_str(), &VRD) != 0) {
            state.SkipWithError("calculation failed");
            break;
        }
    }
    speicherZaehler(state, beispielFuellen, stamm);
    std::remove(oli.c_str());
}

/* One calculation of the large position (the record is built once). */
void BM_GrossePosition(benchmark::State &state)
{
    const std::string oli = oliDatei();
    VARO_Reset_State();
    grossePosition();
    for (auto _ : state) {
        if (VARO_Calc(oli.c_str(), &VRD) != 0) {
            state.SkipWithError("calculation failed");
            break;
        }
    }
    speicherZaehler(state, grossFuellen, "");
    std::remove(oli.c_str());
}

BENCHMARK_CAPTURE(BM_Refresh, wand_01, "wand_01")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refresh, wand_02, "wand_02")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refresh, wand_03, "wand_03")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refresh, wand_04, "wand_04")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refresh, wand_05, "wand_05")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrossePosition)->Unit(benchmark::kMillisecond);

/* The same with the allocator's verification of all live blocks switched
** off, which the program keeps on: what the calculation itself costs. */
void BM_GrossePositionOhneKettenpruefung(benchmark::State &state)
{
    const int alt = ZAMAllocFlags(0x1);
    BM_GrossePosition(state);
    ZAMAllocFlags(alt);
}
BENCHMARK(BM_GrossePositionOhneKettenpruefung)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    /* The module's version text comes from the shipped module folder, and
    ** messages of the run go nowhere: only the figures are of interest. */
    setenv("EXEC", BEISPIELE.c_str(), 0);
    MsgModeSet(3);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
