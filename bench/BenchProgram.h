#pragma once

#include "app/Composition.h"
#include "platform/ProcessLauncher.h"

// The program wired as main wires it, with the given form-runtime services, no serial lines and
// no outside programs: what the benchmarks need of a running program.
namespace orvane::bench {

inline app::Composition composeForBench(const forms::Services &formServices, const app::ProgramPieces &pieces = {})
{
    app::ProgramServices s;
    s.forms = formServices;
    s.launcher = &platform::systemLauncher();
    s.serialLines = []() -> std::unique_ptr<platform::SerialLine> {
        throw platform::serialError(platform::serialerr::NoSuchPort, 1, {}, "no serial lines in a benchmark");
    };
    s.printers = platform::silentPrinterFactory();
    s.documentOpener = [](const std::string &) { return false; };
    s.quit = [] {};
    s.arrangeWindows = [](shell::frmMain::Arrangement) {};
    s.screenArea = [] { return std::optional<shell::ScreenArea>(); };
    return app::composeProgram(s, pieces);
}

} // namespace orvane::bench
