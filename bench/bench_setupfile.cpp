// Saving an RO100-family set-up to its set-up file and opening that file into a new document, as
// File, Save and File, Open do (target: under 20 ms each).
#include <benchmark/benchmark.h>

#include <string>

#include <QTemporaryDir>

#include "BenchShell.h"
#include "document/ro100/frmDocument.h"
#include "link/RO100Setup.h"

using namespace orvane;

namespace {

// The document is created once, outside the timing, and each pass stores it under the same path
// again.
void BM_SaveSetupFile(benchmark::State &state)
{
    bench::BenchShell shellState;
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/bench.ISF").toStdString();
    select::frmSelect::LoadInverter(">kTORVA< ZN fulmar 2.2", "400V", "NotFiled");
    for (auto _ : state) {
        // The store takes a modifiable string, so each pass hands it a fresh copy and path itself
        // stays intact.
        std::string target = path;
        link::StoreRO100Setup(target);
        benchmark::DoNotOptimize(target);
    }
}

void BM_OpenSetupFile(benchmark::State &state)
{
    bench::BenchShell shellState;
    shell::CompareEnabled = 1;
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/bench.ISF").toStdString();
    select::frmSelect::LoadInverter(">kTORVA< ZN fulmar 2.2", "400V", "NotFiled");
    std::string target = path;
    // One untimed store provides the file that each timed pass opens.
    link::StoreRO100Setup(target);
    for (auto _ : state) {
        std::string source = path;
        link::LoadRO100Setup(source);
        state.PauseTiming();
        // A changed name counts as a failed open, which is why the load gets a copy to compare
        // with path.
        if (source != path)
            state.SkipWithError("the open failed");
        // Closed with the clock stopped, so that opened documents don't pile up from pass to pass.
        if (forms::Form *opened = forms::Workspace::current().ActiveForm())
            opened->Unload();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_SaveSetupFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSetupFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
