// Change marking: what one slider edit of a document of either family costs, its change handling
// (dependent limits included) and the full repaint of the marks included.
#include <benchmark/benchmark.h>

#include "app/Composition.h"
#include "document/common/ChangeMarking.h"
#include "document/common/Region.h"
#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "marking/KYV32Compare.h"
#include "select/DA300Filler.h"
#include "select/RO100Filler.h"
#include "select/SelectionHost.h"

namespace {

using orvane::document::ro100::frmDocument;

// The European region, English texts, no main window.
class BenchHost : public orvane::select::SelectionHost {
public:
    bool germanSelected() override { return false; }
    bool regionSelected(orvane::document::Region region) override { return region == orvane::document::European; }
    orvane::forms::Form *dialogOwner() override { return nullptr; }
    void openSetupFile() override {}
};

// A filled ZN marabou document of the European region with the program's change marking, as a
// creator leaves it.
frmDocument &newDocument()
{
    static BenchHost host;
    static const orvane::app::Composition documents = [] {
        orvane::app::DocumentPieces pieces; // the program's change marking and fillers
        pieces.selection = &host;
        pieces.region = [] { return int(orvane::document::European); };
        return orvane::app::composeDocuments(pieces);
    }();
    orvane::marking::MarkingSuppressed = 1;
    frmDocument &doc = orvane::forms::Workspace::current().create<frmDocument>();
    doc.InvModel.setText(">kTORVA< ZN marabou 2.2");
    doc.InvClass.setText("400V");
    orvane::select::ro100::FillRO100Document(doc);
    doc.Defaults(0).setText(doc.Combo27.Text());
    for (int i = 1; i <= 4; ++i)
        doc.Defaults(i).setText(orvane::forms::NumText(doc.HScroll1(79 + i).Value()));
    doc.FileChange.setText("No");
    orvane::marking::MarkingSuppressed = 0;
    orvane::marking::MarkRO100Changes(doc);
    return doc;
}

// One edit of the acceleration ramp F02, alternately away from its default and back.
void BM_RO100SliderEdit(benchmark::State &state)
{
    frmDocument &doc = newDocument();
    orvane::forms::ScrollBar &bar = doc.HScroll1(2);
    bool away = false;
    for (auto _ : state) {
        away = !away;
        bar.setValue(away ? 101 : 100);
    }
    benchmark::DoNotOptimize(doc.Tab1P(2).BackColor());
}
BENCHMARK(BM_RO100SliderEdit)->Unit(benchmark::kMicrosecond);

// The marking alone: a full repaint of the document.
void BM_MarkRO100Changes(benchmark::State &state)
{
    frmDocument &doc = newDocument();
    for (auto _ : state)
        orvane::marking::MarkRO100Changes(doc);
}
BENCHMARK(BM_MarkRO100Changes)->Unit(benchmark::kMicrosecond);

// A filled ZN titan 22 document of the European region, as the creator leaves it.
orvane::document::da300::frmDocTitan &newTitan()
{
    using orvane::document::da300::frmDocTitan;
    newDocument(); // installs the marking, the host and the region
    orvane::marking::MarkingSuppressed = 1;
    frmDocTitan &doc = orvane::forms::Workspace::current().create<frmDocTitan>();
    doc.InvModel.setText(">kTORVA< ZN titan 22");
    doc.InvClass.setText("400V");
    orvane::select::da300::FillDA300Document(doc);
    doc.Defaults(0).setText(doc.Combo27.Text());
    for (int i = 1; i <= 5; ++i)
        doc.Defaults(i).setText(orvane::forms::NumText(doc.HScroll1(79 + i).Value()));
    doc.FileChange.setText("No");
    orvane::marking::MarkingSuppressed = 0;
    orvane::marking::MarkDA300Changes(doc);
    return doc;
}

// One edit of the maximum frequency A004 (which limits A003 and others), alternately away from
// its default and back: the change handling, the dependent limits and the marking of all 221
// controls. Target: at most 0.2 ms.
void BM_DA300SliderEdit(benchmark::State &state)
{
    auto &doc = newTitan();
    orvane::forms::ScrollBar &bar = doc.HScroll1(1);
    bool away = false;
    for (auto _ : state) {
        away = !away;
        bar.setValue(away ? 55 : 50);
    }
    benchmark::DoNotOptimize(doc.Tab1P(1).BackColor());
}
BENCHMARK(BM_DA300SliderEdit)->Unit(benchmark::kMicrosecond);

// The marking alone: a full repaint of a titan document.
void BM_MarkDA300Changes(benchmark::State &state)
{
    auto &doc = newTitan();
    for (auto _ : state)
        orvane::marking::MarkDA300Changes(doc);
}
BENCHMARK(BM_MarkDA300Changes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
