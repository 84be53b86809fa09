// The online monitor against a drive that answers any bytes (fed to the port as FeedLine.h
// tells; the first input byte picks the model word and the language): the switch-on reads the
// maximum frequency (and the DA300 family's identification), then the timer polls until the input
// is used up. The values of two to four bytes and the percentages divided out of them always fit
// the dials and the bar; monitoring is on exactly while the port is open, a failure ends it with
// the port closed, and Exit leaves the window unloaded with the port closed.

#include <array>

#include "FeedLine.h"
#include "FuzzProgram.h"
#include "monitor/frmMonitor.h"

using namespace orvane;

namespace {

constexpr std::array<const char *, 4> kModels = {"RO100", "Z100", "DA300", "R300I"};
// More ticks than an input of the corpus feeds, fewer than make a run slow.
constexpr int kMostTicks = 64;

void checkView(const monitor::frmMonitor &m, const platform::SerialPort &port)
{
    fuzz::check(m.Timer1.Enabled() == port.PortOpen(), "monitoring is on while the port is closed, or off while it is open");
    for (const forms::Gauge *g : {&m.GaugeSpeed, &m.GaugeCurrent, &m.GaugeDCLink})
        fuzz::check(g->Min() <= g->Value() && g->Value() <= g->Max(), "a dial shows a value off its scale");
    for (const forms::TextBox *t : {&m.SpeedText, &m.CurrentText, &m.PeakSpeed, &m.PeakCurrent})
        fuzz::check(t->Text().ends_with("%"), "a percentage box shows no percent sign");
    fuzz::check(m.shownFrame() >= 0 && m.shownFrame() <= 6, "the animation shows no frame");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::FuzzProgram &p = fuzz::program();
    shell::frmMain &main = p.readyForDrive();
    const fuzz::FeedPorts feed(data + 1, size - 1, p.env.clock);
    shell::MonitorModel = kModels[data[0] % kModels.size()];

    monitor::frmMonitor &m = (data[0] & 0x80) ? forms::instance<monitor::frmMonitor2>() : forms::instance<monitor::frmMonitor>();
    checkView(m, main.MSComm1);
    m.CommsOn.press();
    checkView(m, main.MSComm1);
    for (int tick = 0; tick < kMostTicks && m.Timer1.Enabled(); ++tick) {
        const std::size_t boxes = p.env.messageBox.calls.size();
        m.Timer1.TimerEvent();
        checkView(m, main.MSComm1);
        if (!m.Timer1.Enabled())
            fuzz::check(p.env.messageBox.calls.size() > boxes, "a poll ended monitoring without a box");
    }
    fuzz::check(main.sbStatusBar.PanelText(4) == (m.Timer1.Enabled() ? "Online" : "Offline"),
                "the status bar does not tell whether the monitor is online");
    m.ExitButton.press();
    fuzz::check(!m.isLoaded(), "Exit left the monitor window loaded");
    // The Online Monitor command sets text mode again once the window is gone.
    fuzz::check(!main.MSComm1.PortOpen(), "Exit left the port open");
    fuzz::check(main.sbStatusBar.PanelText(4) == "Offline", "the status bar still shows the drive online");
    return 0;
}
