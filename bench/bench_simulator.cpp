// One tick of the virtual inverter on a titan document, with the up function held so that every
// tick writes F01 through the document's own change handling and marking. A tick must stay well
// inside its 100 ms; the target is 1 ms.
#include <benchmark/benchmark.h>

#include "BenchShell.h"
#include "document/common/SetupDocument.h"
#include "simulator/SimDocument.h"
#include "simulator/SimulationState.h"
#include "simulator/frmInverter.h"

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
    bench::BenchShell shellState;
    shell::frmMain &main = shellState.main;
    simulator::resetSimulation();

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
}
BENCHMARK(BM_TitanTickWithF01Write)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
