// Link exchanges of the program's Qt serial line against the drive simulator paced at 4800 baud
// (11 bits a character, no turnaround). Reports the bytes on the wire per exchange (L + N + 14,
// one more for the 31-byte EEPROM block, whose check byte comes after the wait), the line time
// of the exchange, the share of the exchange's time on top of its line time (what the program
// and the wake-ups of both ends add; run on a quiet machine, since scheduling delays of a loaded
// one show up in the short exchanges) and the program thread's CPU time as a share.

#include <chrono>
#include <ctime>
#include <memory>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/Composition.h"
#include "forms/Services.h"
#include "link/LinkExchange.h"
#include "platform/QtSerialLine.h"
#include "platform/UserSettings.h"
#include "support/DriveSimulator.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using namespace orvane::link;
using namespace orvane::testsupport;

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Exchange {
    DriveModel model;
    std::uint8_t command;
    Bytes body;
};

Exchange exchangeFor(int which)
{
    switch (which) {
    case 0: return {DriveModel::RO100, CmdPanelKey, keyWordBody(KeyPanel0100)};
    case 1: return {DriveModel::RO100, CmdReadBlock1, commandBody(0x80, 0x0000)};
    case 2: return {DriveModel::RO100, CmdWriteBlock1, commandBody(0x80, 0x0000, Bytes(128, 0x11))};
    case 3: return {DriveModel::DA300, CmdReadEeprom, commandBody(0xFC, 0x000)};
    case 4: return {DriveModel::DA300, CmdWriteEeprom, commandBody(0xFC, 0x000, Bytes(252, 0x22))};
    default: return {DriveModel::DA300, CmdReadEeprom, commandBody(0x1F, 0x2DD)};
    }
}

void BM_LinkExchange(benchmark::State &state)
{
    const Exchange e = exchangeFor(static_cast<int>(state.range(0)));
    SimulatorOptions options;
    options.model = e.model;
    options.paced = true;
    options.turnaroundMs = 0;
    DriveSimulator sim(options);
    platform::saveSetting("Ports", "COM1", sim.devicePath());
    platform::SerialPort port;
    port.CommPort = 1;
    port.setInputMode(platform::InputModes::Binary);
    port.setPortOpen(true);
    const int replyLength = replyLengthFor(*findCommand(e.command), e.body.at(0));

    double totalMs = 0;
    double cpuMs = 0;
    std::size_t wireBytes = 0;
    std::int64_t exchanges = 0;
    for (auto _ : state) {
        sim.clearFrameLog();
        const double cpuStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        const ExchangeResult r = LinkExchange(port, e.command, e.body, replyLength, Deadline::perWait(8));
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        cpuMs += threadCpuMs() - cpuStart;
        if (r.timedOut) {
            state.SkipWithError("time-out");
            break;
        }
        // Let a check byte that comes after the wait reach the log before it is counted.
        sim.waitForFrames(6, 1000);
        std::size_t bytes = 0;
        for (const FrameRecord &f : sim.frameLog())
            bytes += f.bytes.size();
        wireBytes = bytes;
        ++exchanges;
        // A byte that follows the awaited reply (the check byte of the 31-byte EEPROM block) is
        // let in before the next exchange, so that it does not stand in for the next answer.
        const std::size_t replied = platform::bytesOf(r.reply).size();
        const std::size_t sentByDrive = sim.frameLog().back().bytes.size();
        if (sentByDrive > replied)
            port.waitForBytes(static_cast<int>(sentByDrive - replied), forms::services().clock->msecs() + 1000);
        port.Input();
    }
    port.setPortOpen(false);
    if (!exchanges)
        return;
    // The exchange ends with the last awaited byte: its line time is that of L + N + 14 bytes,
    // even where one more byte follows on the wire.
    const auto awaited = static_cast<double>(e.body.size() + static_cast<std::size_t>(replyLength) + 14);
    const double lineMs = awaited * CharacterMs;
    const double perExchangeMs = totalMs / static_cast<double>(exchanges);
    state.counters["L"] = static_cast<double>(e.body.size());
    state.counters["N"] = replyLength;
    state.counters["wire_bytes"] = static_cast<double>(wireBytes);
    state.counters["line_ms"] = lineMs;
    state.counters["exchange_ms"] = perExchangeMs;
    // Time on top of the line time, and the CPU time of the program's thread, as shares of the
    // exchange's time.
    state.counters["over_line_pct"] = 100.0 * (perExchangeMs - lineMs) / perExchangeMs;
    state.counters["own_cpu_pct"] = 100.0 * cpuMs / totalMs;
    state.SetLabel(findCommand(e.command)->name);
}

BENCHMARK(BM_LinkExchange)
    ->ArgName("exchange")
    ->DenseRange(0, 5)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const app::Composition lines = app::composeSerialLines(platform::qtSerialLineFactory());
    // The port's waits read the services' clock: real time here.
    SteadyClock clock;
    forms::Services services;
    services.clock = &clock;
    const app::Composition wired = app::composeServices(services);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
