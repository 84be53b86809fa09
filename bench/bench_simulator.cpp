// One tick of the virtual inverter on a titan document, with the up function held so that every
// tick writes F01 through the document's own change handling and marking. A tick must stay well
// inside its 100 ms; the target is 1 ms.
#include <benchmark/benchmark.h>

#include <QSettings>
#include <QTemporaryDir>

#include "BenchProgram.h"
#include "document/common/SetupDocument.h"
#include "forms/Workspace.h"
#include "select/frmSelect.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"
#include "simulator/SimDocument.h"
#include "simulator/SimulationState.h"
#include "simulator/frmInverter.h"
#include "support/ScriptedServices.h"

using namespace orvane;

namespace {

void chooseNumber(document::SetupDocument &doc, const char *list, int number)
{
    auto &combo = simulator::documentControl<forms::ComboBox>(doc, list);
    for (int i = 0; i < combo.ListCount(); ++i)
        if (simulator::leadingNumber(combo.List(i), 1) == number)
            combo.setListIndex(i);
}

void BM_TitanTickWithF01Write(benchmark::State &state)
{
    QTemporaryDir winDir;
    QTemporaryDir userDir;
    qputenv("ORVANE_WINDIR", winDir.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userDir.path());
    testsupport::ScriptedServices env;
    shell::ResetModuleState();
    shell::ShowModelSelection = [] {};
    select::ResetSelectState();
    const app::Composition program = bench::composeForBench(env.formServices());
    simulator::resetSimulation();
    shell::frmMain &main = forms::instance<shell::frmMain>();
    shell::MainForm = &main;
    forms::instance<shell::frmOptions>().Language(0).setValue(true);

    select::frmSelect::LoadInverter3(">kTORVA< ZN titan 22", "400V", "NotFiled");
    document::SetupDocument &doc = *document::activeSetupDocument();
    chooseNumber(doc, "Combo1", 0);
    chooseNumber(doc, "Combo2", 2);
    main.Simulator_Click();
    simulator::frmInverter &w = *forms::Workspace::current().loadedInstance<simulator::frmInverter>();
    w.PotRef.setValue(100);
    w.RunPicture.userClick();
    simulator::SimulationState &sim = simulator::simulation();
    sim.SimInputFunctions[27] = 1;

    for (auto _ : state) {
        state.PauseTiming();
        doc.HScroll1(4).setValue(0);
        sim.SimOutputFrequency = 25;
        state.ResumeTiming();
        w.Timer1_Timer();
    }
    if (doc.HScroll1(4).Value() == 0)
        state.SkipWithError("the tick wrote no F01");

    main.Unload();
    forms::Workspace::reset();
    shell::ResetModuleState();
    qunsetenv("ORVANE_WINDIR");
}
BENCHMARK(BM_TitanTickWithF01Write)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
