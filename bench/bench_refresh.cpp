/* bench_refresh.cpp -- time and memory of one refresh calculation: reading the
** position's input and writing its whole print list, for each sample position
** and for the scaled positions of bench_position.h: the large one (30 layers,
** 40 load images, 20 combinations) and the doubled one (argument 2).
** Whole-process ratios against the program's quickest exit come from
** bench/verhaeltnisse.sh.
**
**     varo_bench [--benchmark_...]
**
** Peak memory is measured in a child process that runs one calculation:
** peak_rss_kB is its peak resident size, calc_kB what the calculation added
** to the resident size of a child that only read the input.
*/
#include "bench_position.h"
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

void grossFuellen(const std::string &zFaktor)
{
    VARO_Reset_State();
    BenchPositionFuellen(std::atoi(zFaktor.c_str()));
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

/* One calculation of the scaled position state.range(0) (the record is
** built once). */
void BM_GrossePosition(benchmark::State &state)
{
    const std::string oli = oliDatei();
    VARO_Reset_State();
    BenchPositionFuellen((int)state.range(0));
    for (auto _ : state) {
        if (VARO_Calc(oli.c_str(), &VRD) != 0) {
            state.SkipWithError("calculation failed");
            break;
        }
    }
    speicherZaehler(state, grossFuellen, std::to_string(state.range(0)));
    std::remove(oli.c_str());
}

BENCHMARK_CAPTURE(BM_Refresh, wand_01, "wand_01")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refresh, wand_02, "wand_02")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refresh, wand_03, "wand_03")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refresh, wand_04, "wand_04")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refresh, wand_05, "wand_05")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrossePosition)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/* The same with the allocator's verification of all live blocks switched
** off, which the program keeps on: what the calculation itself costs. */
void BM_GrossePositionOhneKettenpruefung(benchmark::State &state)
{
    const int alt = ZAMAllocFlags(0x1);
    BM_GrossePosition(state);
    ZAMAllocFlags(alt);
}
BENCHMARK(BM_GrossePositionOhneKettenpruefung)->Arg(1)->Unit(benchmark::kMillisecond);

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
