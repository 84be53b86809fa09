// The online monitor's poll with the program's Qt serial line against the drive simulator paced at
// 4800 baud (11 bits a character). Reports, per tick, the bytes on the wire, their line time plus
// the simulator's turnarounds, the quiet the reads wait for to know they kept in step (one settled
// line after each exchange), the tick's time and its share on top of line time and quiet (the
// target is at most 5 %; run on a quiet machine, since scheduling delays of a loaded one show up
// here).

#include <chrono>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "BenchShell.h"
#include "forms/Workspace.h"
#include "link/LinkExchange.h"
#include "monitor/frmMonitor.h"
#include "platform/QtSerialLine.h"
#include "platform/UserSettings.h"
#include "support/DriveSimulator.h"

using namespace orvane;
using namespace orvane::testsupport;

namespace {

struct Model {
    DriveModel model;
    const char *word;
    // Exchanges a tick makes: each turns the line round three times at the simulator, and the line
    // is let settle once after each.
    int exchanges;
};

const Model kModels[] = {{DriveModel::RO100, "RO100", 6}, {DriveModel::Z100, "Z100", 6},
                         {DriveModel::DA300, "DA300", 4}};

void BM_MonitorTick(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "bench_monitor";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const Model &model = kModels[state.range(0)];
    const double turnaroundMs = static_cast<double>(state.range(1));
    bench::BenchShell shell;
    SteadyClock clock;
    forms::Services real = shell.env.formServices();
    real.clock = &clock;
    const app::Composition realServices = app::composeServices(real);
    const app::Composition realLines = app::composeSerialLines(platform::qtSerialLineFactory());
    shell::CommTimeoutSeconds = 8;
    {
        SimulatorOptions options;
        options.model = model.model;
        options.paced = true;
        options.turnaroundMs = turnaroundMs;
        DriveSimulator sim(options);
        platform::saveSetting("Ports", "COM1", sim.devicePath());
        shell.main.MSComm1.CommPort = 1;
        shell::MonitorModel = model.word;

        monitor::frmMonitor &m = forms::instance<monitor::frmMonitor>();
        m.CommsOn.press();
        double totalMs = 0;
        std::size_t wireBytes = 0;
        std::int64_t ticks = 0;
        if (!m.Timer1.Enabled())
            state.SkipWithError("the monitor did not switch on");
        for (auto _ : state) {
            if (!m.Timer1.Enabled()) {
                state.SkipWithError("a tick failed");
                break;
            }
            sim.clearFrameLog();
            const auto start = std::chrono::steady_clock::now();
            m.Timer1.tick();
            totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            std::size_t bytes = 0;
            for (const FrameRecord &f : sim.frameLog())
                bytes += f.bytes.size();
            wireBytes = bytes;
            ++ticks;
        }
        m.ExitButton.press();
        if (ticks) {
            const double lineMs = static_cast<double>(wireBytes) * CharacterMs + 3.0 * model.exchanges * turnaroundMs;
            const double quietMs = static_cast<double>(model.exchanges) * link::SettleQuietMs;
            const double tickMs = totalMs / static_cast<double>(ticks);
            state.counters["wire_bytes"] = static_cast<double>(wireBytes);
            state.counters["line_ms"] = lineMs;
            state.counters["quiet_ms"] = quietMs;
            state.counters["tick_ms"] = tickMs;
            state.counters["over_floor_pct"] = 100.0 * (tickMs - lineMs - quietMs) / (lineMs + quietMs);
            state.SetLabel(model.word);
        }
    }
}

BENCHMARK(BM_MonitorTick)
    ->ArgNames({"model", "turnaround_ms"})
    ->ArgsProduct({{0, 1, 2}, {0, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

BENCHMARK_MAIN();
