// File, Download and File, Upload of a set-up of each family as the user runs them (the
// identification of the drive, the progress window, the store or load procedure with its checks,
// the report) against the drive simulator paced at 4800 baud on a pseudo-terminal. A download
// reads the drive's image twice, writes it and reads it back to verify it; an upload reads the
// image twice and loads it when both readings agree: the image reads of each run are counted. Each run is set against
// what the line and the drive impose on it: the line time of every byte on the wire (11 bits at
// 4800 baud), the drive's turnaround before each of its answers, and 5 ms for each progress
// step. The target is a ratio of at most 1.08 (the line settles for a few characters' time before
// each exchange of a reading); run on a quiet machine, since the scheduling
// delays of a loaded one show up in every one of the many short exchanges.

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "BenchShell.h"
#include "document/common/SetupDocument.h"
#include "link/InverterLink.h"
#include "platform/QtSerialLine.h"
#include "platform/UserSettings.h"
#include "shell/DriveMemory.h"
#include "support/DriveSimulator.h"

using namespace orvane;
using namespace orvane::testsupport;

namespace {

constexpr double StepMs = 5.0;

struct Variant {
    const char *model;
    DriveModel drive;
    const char *downloadComplete;
};
// A marabou on a Z100 (the Z100 layout, 77 sections), a fulmar on an RO100 (127 sections) and a
// titan on an R300I.
constexpr Variant Variants[] = {
    {">kTORVA< ZN marabou 2.2", DriveModel::Z100, "Connected to >kTORVA< ZN Series Inverter & Download Complete."},
    {">kTORVA< ZN fulmar 2.2", DriveModel::RO100, "Connected to >kTORVA< ZN Series Inverter & Download Complete."},
    {">kTORVA< ZN titan 11", DriveModel::R300I, "Connected to >kTORVA< ZN titan Inverter & Download Complete."},
};

// The program with its real serial lines and clock, a new document of the variant, and the drive
// on COM1 holding that document's set-up (so that its size fits).
struct TransferBench {
    explicit TransferBench(const Variant &variant, double turnaroundMs)
    {
        realLines.emplace(app::composeSerialLines(platform::qtSerialLineFactory()));
        forms::Services services = forms::services();
        services.clock = &clock;
        realServices.emplace(app::composeServices(services));
        shell::CommTimeoutSeconds = 8;

        const bool titan = std::string(variant.model).starts_with(document::model::Titan);
        (titan ? select::frmSelect::LoadInverter3 : select::frmSelect::LoadInverter)(variant.model, "400V",
                                                                                      "NotFiled");
        doc = document::activeSetupDocument();

        SimulatorOptions options;
        options.model = variant.drive;
        options.paced = true;
        options.turnaroundMs = turnaroundMs;
        sim = std::make_unique<DriveSimulator>(options);
        platform::saveSetting("Ports", "COM1", sim->devicePath());
        program.main.MSComm1.CommPort = 1;
        if (doc)
            transfertest::setDriveMemory(*sim, transfertest::overlaid(*doc, transfertest::driveMemory(*sim)));
        app::LinkPieces counting;
        counting.stepProbe = [this](const std::string &) { ++steps; };
        countedSteps.emplace(app::composeLink(counting));
        shell::ProgressSwitch = "ON";
    }
    ~TransferBench()
    {
        countedSteps.reset();
        program.main.MSComm1.setPortOpen(false);
    }

    // The line time of everything on the wire since the log was cleared, the drive's answers and
    // the reads of whole images (the second block or EEPROM block of each reading).
    void lineAndAnswers(double &lineMs, int &answers, int &imageReads) const
    {
        lineMs = 0;
        answers = 0;
        imageReads = 0;
        for (const FrameRecord &r : sim->frameLog()) {
            lineMs += static_cast<double>(r.bytes.size()) * CharacterMs;
            if (!r.fromHost)
                ++answers;
            else if (r.kind == "header" && r.command == link::CmdReadBlock2)
                ++imageReads;
            // The read of the last EEPROM block: 31 bytes.
            else if (r.kind == "data" && r.command == link::CmdReadEeprom && r.bytes.size() > 1 && r.bytes[1] == 0x1F)
                ++imageReads;
        }
    }

    SteadyClock clock;
    bench::BenchShell program;
    // The real serial lines and clock, and the link counting the progress steps, over the program.
    std::optional<app::Composition> realLines, realServices, countedSteps;
    document::SetupDocument *doc = nullptr;
    std::unique_ptr<DriveSimulator> sim;
    int steps = 0;
};

void runCommand(benchmark::State &state, bool download)
{
    const Variant &variant = Variants[state.range(0)];
    const double turnaroundMs = static_cast<double>(state.range(1));
    TransferBench b(variant, turnaroundMs);
    if (!b.doc) {
        state.SkipWithError("no document");
        return;
    }
    const std::string complete =
        download ? variant.downloadComplete : "Connected to >kTORVA< ZN Inverter & Upload Complete.";
    double commandMs = 0, lineMs = 0, turnMs = 0, stepMs = 0;
    int runs = 0, reads = 0;
    for (auto _ : state) {
        // A user's next command comes well after the last byte of the one before (the drive's
        // late check byte of the last EEPROM block, 2.3 ms after the wait that read the block).
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        state.ResumeTiming();
        b.sim->clearFrameLog();
        b.steps = 0;
        b.program.env.messageBox.calls.clear();
        const auto start = std::chrono::steady_clock::now();
        download ? b.program.main.mnuFileDownload_Click() : b.program.main.mnuFileUpload_Click();
        commandMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const auto &boxes = b.program.env.messageBox.calls;
        if (boxes.empty() || boxes.back().text != complete) {
            state.SkipWithError(boxes.empty() ? "no report" : boxes.back().text.c_str());
            return;
        }
        double line = 0;
        int answers = 0, imageReads = 0;
        b.lineAndAnswers(line, answers, imageReads);
        reads += imageReads;
        lineMs += line;
        turnMs += answers * turnaroundMs;
        stepMs += b.steps * StepMs;
        ++runs;
    }
    const double n = runs;
    const double budget = (lineMs + turnMs + stepMs) / n;
    state.counters["command_ms"] = commandMs / n;
    state.counters["line_ms"] = lineMs / n;
    state.counters["turnaround_ms"] = turnMs / n;
    state.counters["steps"] = stepMs / n / StepMs;
    state.counters["image_reads"] = reads / n;
    state.counters["budget_ms"] = budget;
    // The target: at most 1.08.
    state.counters["ratio"] = commandMs / n / budget;
    state.SetLabel(std::string(variant.model).substr(12) + (download ? " download+verify" : " upload, read twice"));
}

void BM_Download(benchmark::State &state) { runCommand(state, true); }
void BM_Upload(benchmark::State &state) { runCommand(state, false); }

BENCHMARK(BM_Download)
    ->ArgNames({"variant", "turnaround_ms"})
    ->ArgsProduct({{0, 1, 2}, {0, 5}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Upload)
    ->ArgNames({"variant", "turnaround_ms"})
    ->ArgsProduct({{0, 1, 2}, {0, 5}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
