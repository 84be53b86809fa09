// Comparing two set-up files as File, Compare Files does: both files loaded into temporary
// documents, listed and closed, then the listings compared line by line (target: two titan files
// in under 50 ms).
#include <benchmark/benchmark.h>

#include <string>

#include <QTemporaryDir>

#include "BenchShell.h"
#include "document/common/SetupDocument.h"
#include "compare/frmCompareFile.h"
#include "shell/SetupTransfer.h"

using namespace orvane;

namespace {

// Stores a new document of the model under path; the second file differs in one slider.
void makeFile(const std::string &model, const std::string &path, bool changed)
{
    if (model.starts_with(document::model::Titan))
        select::frmSelect::LoadInverter3(model, "400V", "NotFiled");
    else
        select::frmSelect::LoadInverter(model, "400V", "NotFiled");
    document::SetupDocument *doc = document::activeSetupDocument();
    if (changed) {
        forms::ScrollBar &bar = doc->HScroll1(1);
        bar.setValue(bar.Value() == bar.Max() ? bar.Min() : bar.Max());
    }
    std::string target = path;
    shell::StoreSetup(doc->family(), target);
    doc->FileChange.setText("No");
    doc->Unload();
}

void compareFiles(benchmark::State &state, const std::string &model)
{
    bench::BenchShell shellState;
    shell::CompareEnabled = 1;
    QTemporaryDir dir;
    const std::string a = (dir.path() + "/a.ISF").toStdString();
    const std::string b = (dir.path() + "/b.ISF").toStdString();
    makeFile(model, a, false);
    makeFile(model, b, true);
    for (auto _ : state) {
        shellState.env.dialogs.fileAnswers = {a, b};
        auto &window = forms::instance<compare::frmCompareFile>();
        state.PauseTiming();
        if (window.ListBox(0).ListCount() != 1)
            state.SkipWithError("the comparison did not find the one difference");
        window.Unload();
        state.ResumeTiming();
    }
}

void BM_CompareTitanFiles(benchmark::State &state) { compareFiles(state, ">kTORVA< ZN titan 22"); }
void BM_CompareFulmarFiles(benchmark::State &state) { compareFiles(state, ">kTORVA< ZN fulmar 2.2"); }

} // namespace

BENCHMARK(BM_CompareTitanFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareFulmarFiles)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
