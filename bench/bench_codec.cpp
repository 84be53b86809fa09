// The RO100-family parameter image: coding a filled document of each layout into its two blocks
// and reading them back into the document, as a download and an upload do around the transfer.
#include <benchmark/benchmark.h>

#include "BenchShell.h"
#include "document/ro100/frmDocument.h"
#include "link/RO100ParameterImage.h"

using namespace orvane;

namespace {

void codeDocument(benchmark::State &state, const char *model, const char *voltageClass, bool decode)
{
    bench::BenchShell shellState;
    link::setTransferSteps(&shell::transferSteps());
    shell::MarkingSuppressed = 1;

    select::frmSelect::LoadInverter(model, voltageClass, "NotFiled");
    auto &doc = dynamic_cast<document::ro100::frmDocument &>(*document::activeSetupDocument());
    link::RO100ParameterImage image;
    link::EncodeRO100Image(doc, image);
    for (auto _ : state) {
        if (decode) {
            link::DecodeRO100Image(doc, image);
        } else {
            link::RO100ParameterImage out;
            link::EncodeRO100Image(doc, out);
            benchmark::DoNotOptimize(out);
        }
    }
    link::setTransferSteps(nullptr);
}

void BM_EncodeZ100Layout(benchmark::State &state)
{
    codeDocument(state, ">kTORVA< ZN marabou 2.2", "400V", false);
}
void BM_DecodeZ100Layout(benchmark::State &state)
{
    codeDocument(state, ">kTORVA< ZN marabou 2.2", "400V", true);
}
void BM_EncodeRO100Layout(benchmark::State &state)
{
    codeDocument(state, ">kTORVA< ZN fulmar 2.2", "400V", false);
}
void BM_DecodeRO100Layout(benchmark::State &state)
{
    codeDocument(state, ">kTORVA< ZN fulmar 2.2", "400V", true);
}

} // namespace

BENCHMARK(BM_EncodeZ100Layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeZ100Layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeRO100Layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeRO100Layout)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
