// File, Open (command to filled document) and File, Save (command to written file) of a set-up
// of each variant, through the program as it is composed. Target: under 20 ms each.

#include <benchmark/benchmark.h>

#include <exception>
#include <string>

#include <QDir>

#include "BenchShell.h"
#include "document/common/SetupDocument.h"
#include "support/Variants.h"

namespace {

using namespace orvane;

using testsupport::kVariants;
using testsupport::Variant;

document::SetupDocument *createDocument(const Variant &v)
{
    const bool titan = std::string_view(v.model).starts_with(document::model::Titan);
    (titan ? select::frmSelect::LoadInverter3 : select::frmSelect::LoadInverter)(v.model, v.voltageClass, "NotFiled");
    return document::activeSetupDocument();
}

std::string filePath(const bench::BenchShell &shell, const char *name)
{
    return QDir(shell.winDir.path()).filePath(QString::fromLatin1(name)).toStdString();
}

// A new document of the variant saved once at path through the command; null (and the benchmark
// skipped) when the family's procedures are not part of the program or wrote nothing.
document::SetupDocument *savedDocument(benchmark::State &state, bench::BenchShell &shell, const std::string &path)
{
    shell::CompareEnabled = 1;
    document::SetupDocument *doc = createDocument(kVariants[state.range(0)]);
    if (!doc) {
        state.SkipWithError("no document");
        return nullptr;
    }
    shell.env.dialogs.fileAnswers.push_back(path);
    try {
        shell.main.mnuFileSaveAs_Click();
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
    if (doc->FileSave.Text() != path) {
        state.SkipWithError("the file was not written");
        return nullptr;
    }
    state.SetLabel(kVariants[state.range(0)].model);
    return doc;
}

void BM_Save(benchmark::State &state)
{
    bench::BenchShell shell;
    document::SetupDocument *doc = savedDocument(state, shell, filePath(shell, "bench.ISF"));
    if (!doc)
        return;
    for (auto _ : state) {
        doc->FileChange.setText("Yes");
        shell.main.mnuFileSave_Click();
    }
    if (doc->FileChange.Text() != "No")
        state.SkipWithError("the file was not written");
}

void BM_Open(benchmark::State &state)
{
    bench::BenchShell shell;
    const std::string path = filePath(shell, "bench.ISF");
    document::SetupDocument *doc = savedDocument(state, shell, path);
    if (!doc)
        return;
    doc->Unload();
    for (auto _ : state) {
        shell.env.dialogs.fileAnswers.push_back(path);
        shell.main.mnuFileOpen_Click();
        state.PauseTiming();
        document::SetupDocument *opened = document::activeSetupDocument();
        if (!opened || opened->FileChange.Text() != "No") {
            state.SkipWithError("the file was not opened");
            break;
        }
        opened->Unload();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Save)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
