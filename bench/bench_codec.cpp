// The parameter images: coding a filled document of each RO100 layout into its two blocks, and a
// filled titan document into its four EEPROM blocks, and reading them back into the document, as
// a download and an upload do around the transfer.
#include <benchmark/benchmark.h>

#include "BenchShell.h"
#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "link/RO100ParameterImage.h"
#include "link/da300/DA300ImageCodec.h"

using namespace orvane;

namespace {

void codeDocument(benchmark::State &state, const char *model, const char *voltageClass, bool decode)
{
    bench::BenchShell shellState;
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

// A titan document with its second motor set (the settings' design default).
void codeTitanDocument(benchmark::State &state, bool decode)
{
    bench::BenchShell shellState;
    shell::MarkingSuppressed = 1;

    select::frmSelect::LoadInverter3(">kTORVA< ZN titan 22", "400V", "NotFiled");
    auto &doc = dynamic_cast<document::da300::frmDocTitan &>(*document::activeSetupDocument());
    link::da300::DA300EepromImage image = link::da300::newFileImage();
    link::da300::EncodeDA300Image(doc, image);
    for (auto _ : state) {
        if (decode) {
            link::da300::DecodeDA300Image(doc, image);
        } else {
            link::da300::DA300EepromImage out = link::da300::newFileImage();
            link::da300::EncodeDA300Image(doc, out);
            benchmark::DoNotOptimize(out);
        }
    }
}

void BM_EncodeTitan(benchmark::State &state)
{
    codeTitanDocument(state, false);
}
void BM_DecodeTitan(benchmark::State &state)
{
    codeTitanDocument(state, true);
}

} // namespace

BENCHMARK(BM_EncodeZ100Layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeZ100Layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeRO100Layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeRO100Layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeTitan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeTitan)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
