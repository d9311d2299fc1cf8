/* bench_austausch.cpp -- reading an exchange object of n empty texts, which
** takes one block of the checking allocator per text: the time per kilobyte
** of file should not grow with n.
**
**     varo_bench_austausch [--benchmark_...]
**
** The object is written once per n with the exchange writers into a
** temporary file; each iteration reads it and releases it again, as a caller
** of the reader does. Counters: n (texts), file_kB (size of the file) and
** per_kB (CPU time of one read and release per kilobyte of file).
*/
#include "zamalloc.h"
#include "zamexport.h"
#include "zammsg.h"
#include "zamparam.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

/* A temporary file holding one object of n empty texts, rewound; null when
** it cannot be made. */
FILE *objektDatei(int n, long *groesse)
{
    ZAMExportObject *o = Create_ZAMExportObject(3, 1, 0, "Texte", 0, nullptr);
    if (!o)
        return nullptr;
    FILE *f = std::tmpfile();
    int ok = f && Realloc_ZAMParam(&o->params, 0, 0, n) && Write_ZAMExportObject(f, o);
    Free_ZAMExportObject(o);
    if (!ok || std::fflush(f) != 0) {
        if (f)
            std::fclose(f);
        return nullptr;
    }
    *groesse = std::ftell(f);
    std::rewind(f);
    return f;
}

void BM_ObjektMitLeerenTexten(benchmark::State &state)
{
    const int n = (int)state.range(0);
    long groesse = 0;
    FILE *f = objektDatei(n, &groesse);
    if (!f) {
        state.SkipWithError("writing the object failed");
        return;
    }
    for (auto _ : state) {
        std::rewind(f);
        ZAMExportObject *o = Read_ZAMExportObject(f);
        if (!o || o->params.nC != n) {
            state.SkipWithError("reading the object failed");
            Free_ZAMExportObject(o);
            break;
        }
        Free_ZAMExportObject(o);
    }
    std::fclose(f);
    const double kB = (double)groesse / 1024.0;
    state.counters["n"] = (double)n;
    state.counters["file_kB"] = kB;
    state.counters["per_kB"] = benchmark::Counter(
        kB, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ObjektMitLeerenTexten)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Arg(160000)
    ->Unit(benchmark::kMillisecond);

/* The same with the allocator's verification switched off, which the
** program keeps on: what reading costs without it. */
void BM_ObjektMitLeerenTextenOhneKettenpruefung(benchmark::State &state)
{
    const int alt = ZAMAllocFlags(0x1);
    BM_ObjektMitLeerenTexten(state);
    ZAMAllocFlags(alt);
}
BENCHMARK(BM_ObjektMitLeerenTextenOhneKettenpruefung)
    ->Arg(10000)
    ->Arg(160000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    /* Reports of the allocator would only disturb the figures. */
    MsgModeSet(3);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
