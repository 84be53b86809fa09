/*
 * Shows live drive values by polling the main window's serial port from a timer. SwitchOn opens
 * the port and reads the scaling values; each timer tick then follows the model's PollPlan
 * (optional set-up write, then the reads) and hands the results to ShowPoll, or to FailurePath
 * when a step fails. Timer1 being enabled is the record that the monitor is on. m_busy is held
 * through SwitchOn and through each tick, so that clicks and ticks arriving in the middle of an
 * exchange are dropped.
 */
#include "monitor/frmMonitor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "forms/Hook.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "link/LinkExchange.h"
#include "link/da300/DriveLink.h"
#include "monitor/MonitorHost.h"

namespace orvane::monitor {

// The threshold is warning, so the qCDebug messages below appear only when this category is
// enabled in Qt's logging rules.
Q_LOGGING_CATEGORY(lcMonitor, "orvane.monitor", QtWarningMsg)

MonitorHost &monitorHost()
{
    // The cast also gives null when there is no main form at all, so both cases end in MissingHook
    // and callers can use the reference without a test.
    auto *host = dynamic_cast<MonitorHost *>(forms::Workspace::current().mainForm());
    if (!host)
        throw forms::MissingHook("monitor::MonitorHost (the main form)");
    return *host;
}

namespace {

using link::da300::FailedValue;

// One read of drive memory: address, number of bytes and divisor.
struct MemoryRead {
    std::uint16_t address;
    std::int16_t bytes;
    std::int16_t divisor;
};

// What a model is polled with: the maximum frequency read at switch-on, the set-up write before
// every poll (none for the DA300 family) and the reads of one poll in their order.
struct PollPlan {
    const char *model;
    bool ro100Family;
    MemoryRead maxFrequency;
    void (frmMonitor::*prepare)(double &);
    MemoryRead frequency;
    MemoryRead current;
    MemoryRead runState;
    MemoryRead dcLinkFactor; // RO100 family only
    MemoryRead dcLink;
};

// A model word must match an entry exactly, including case. The DA300 family entries leave the
// set-up write null and dcLinkFactor empty; Timer1_Timer tests for both before use. An entry with
// ro100Family set must therefore fill in dcLinkFactor.
const PollPlan kPlans[] = {
    {"RO100", true, {0xF788, 2, 100}, &frmMonitor::PrepareMonitorPollRO100, {0xFC40, 2, 100}, {0xF96C, 2, 10},
     {0xFC8D, 1, 1}, {0xF8B8, 1, 1}, {0xFA14, 2, 10}},
    {"Z100", true, {0xF788, 2, 1}, &frmMonitor::PrepareMonitorPollZ100, {0xFC04, 2, 100}, {0xF966, 2, 10},
     {0xFC50, 1, 1}, {0xF8B8, 1, 1}, {0xF9E6, 2, 10}},
    {"DA300", false, {0x00F8, 2, 1}, nullptr, {0x0400, 4, 1000}, {0x042C, 2, 10}, {0x044A, 1, 1}, {}, {0x043C, 2, 10}},
    {"R300I", false, {0x00F8, 2, 1}, nullptr, {0x0400, 4, 1000}, {0x042C, 2, 10}, {0x044A, 1, 1}, {}, {0x043C, 2, 10}},
};

// The result points into the static table. An unknown word gives null, which both callers answer
// by switching the monitor off.
const PollPlan *planFor(const std::string &model)
{
    for (const PollPlan &plan : kPlans)
        if (model == plan.model)
            return &plan;
    return nullptr;
}

// The set-up writes: count 2, the address low byte first, the two data bytes.
const link::Bytes kPrepareRO100{0x02, 0x16, 0xFA, 0xF8, 0x0C};
// The bytes E8 F9 stand for address 0xF9E8, and 16 FA above for 0xFA16. Each lies two bytes after
// the address of the same model's dcLink read.
const link::Bytes kPrepareZ100{0x02, 0xE8, 0xF9, 0xFB, 0xCC};

// The last of the frames 0 to 6. It is also part of the running animation, so it is not a picture
// reserved for the idle state.
constexpr int kIdleFrame = 6;

// Sets a flag for the life of the object.
class BusyScope {
public:
    // The destructor clears the flag on every way out, early returns and exceptions included. It
    // sets false and does not restore an earlier value, so scopes on one flag must not be nested;
    // the handlers test m_busy before making one.
    explicit BusyScope(bool &flag) : m_flag(flag) { m_flag = true; }
    ~BusyScope() { m_flag = false; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    bool &m_flag;
};

// Built anew for each switch-on and each tick, so a changed time-out takes effect with the next
// tick.
link::da300::LinkContext linkContext(MonitorHost &host, Language language)
{
    return {host.monitorPort(), host.monitorTimeoutSeconds(), language == Language::German};
}

double readMemory(const link::da300::LinkContext &link, const MemoryRead &read)
{
    // The address goes out as two halves: 0xFC40 becomes 0xFC and 0x40. Each half is 0 to 255 and
    // so fits the signed 16-bit parameter.
    return link::da300::ReadDriveValue(link, static_cast<std::int16_t>(read.address >> 8),
                                       static_cast<std::int16_t>(read.address & 0xFF), read.bytes, read.divisor);
}

// One set-up write on the open port; a wait that times out (or a port that fails) closes the
// port and gives 9999.
void prepareWrite(const link::Bytes &body, double &Result)
{
    MonitorHost &host = monitorHost();
    platform::SerialPort &port = host.monitorPort();
    try {
        // Result is left untouched on success, so the caller has to set it to something other than
        // FailedValue beforehand.
        const link::ExchangeResult result = link::LinkExchange(port, link::CmdWriteRam, body, 2,
                                                               link::Deadline::perWait(host.monitorTimeoutSeconds()));
        if (!result.timedOut)
            return;
        qCDebug(lcMonitor, "set-up write timed out");
    } catch (const forms::RunTimeError &e) {
        qCDebug(lcMonitor, "set-up write failed: error %d %s", e.number(), e.description().c_str());
    }
    // Reached both after a time-out and after a caught run-time error; only success returns
    // earlier.
    port.setPortOpen(false);
    Result = FailedValue;
}

} // namespace

// --- Number texts ----------------------------------------------------------------------------

std::string WholeNumberText(double value) { return forms::Format(value, "###"); }

// Reads a peak back out of its display text: "120%" gives 120. Text that is empty or does not
// start with a digit gives 0, so a cleared read-out counts as no peak yet.
double LeadingWholeNumber(const std::string &text)
{
    double number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c - '0');
    }
    return number;
}

// The dial runs from 0 to 300 with 0 % at 250, and the needle passes through the end of the scale.
// 20 % gives exactly 300, 40 % gives 350 and wraps to 50, and 100 % gives 500 and wraps to 200.
// Anything above 100 % stays at 200.
int DialValue(double percent)
{
    const double p = std::min(percent, 100.0);
    double x = 250 + 2.5 * p;
    if (x > 300)
        x -= 300;
    return static_cast<int>(std::floor(x));
}

// The limits match the 0 to 900 range the bar is designed with in the constructor, so change both
// together. 712.6 gives 712, and 950 gives 900.
int BarValue(double volts)
{
    return static_cast<int>(std::floor(std::clamp(volts, 0.0, 900.0)));
}

// --- The window ------------------------------------------------------------------------------

frmMonitor::frmMonitor() : frmMonitor(Language::English) {}

// The German window runs the same code; the language selects the form name and the texts, and is
// passed on to the link.
frmMonitor2::frmMonitor2() : frmMonitor(Language::German) {}

frmMonitor::frmMonitor(Language language)
    : Form(language == Language::German ? "frmMonitor2" : "frmMonitor"), m_language(language)
{
    const bool german = language == Language::German;
    setCaption(">kTORVA< ZN Online Monitor.");
    setBorderStyle(3);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(StartUp::CenterScreen);
    // The client area is 7320 x 5130; the outer size adds the frame and the title bar.
    setScaleSize(7320, 5130);
    setWidth(7410);
    setHeight(5505);

    const forms::Color dialGround = forms::colors::rgb(52, 20, 78);
    const forms::Color needle = forms::colors::rgb(255, 214, 64);
    for (forms::Gauge *dial : {&GaugeSpeed, &GaugeCurrent}) {
        dial->design(forms::Gauge::NeedleFullCircle, 0, 300);
        dial->setPicture("PercentDial");
        dial->setForeColor(needle);
        dial->setBackColor(dialGround);
        // 250 is the position DialValue gives for 0 %, so the needles rest at zero.
        dial->setValue(250);
    }
    GaugeSpeed.Move(120, 120, 3510, 3510);
    GaugeCurrent.Move(3720, 120, 3510, 3510);

    GaugeDCLink.design(forms::Gauge::HorizontalBar, 0, 900);
    GaugeDCLink.setForeColor(forms::colors::Red);
    GaugeDCLink.setBackColor(forms::colors::ButtonFace);
    GaugeDCLink.Move(120, 3720, 6495, 495);

    // Labels on the dials: light text on the dial's ground.
    auto onDial = [](forms::Label &label, int left, int top, int width, const char *caption) {
        label.Move(left, top, width, 255);
        label.setCaption(caption);
        label.setBackStyle(0);
        label.setForeColor(forms::colors::White);
    };
    onDial(Label5, 240, 240, 1815, german ? "Drehzahl" : "Inverter Speed");
    onDial(Label6, 3840, 240, 1815, german ? "Motorstrom" : "Inverter Current");
    // The value boxes sit in the lower corners of each dial, their labels under them.
    struct Corner {
        forms::TextBox *box;
        forms::Label *label;
        int left;
        const char *english;
        const char *german;
    };
    const Corner corners[] = {
        {&SpeedText, &Label1, 240, "Actual", "Aktuell"},
        {&PeakSpeed, &Label2, 3015, "Peak", "Peak"},
        {&CurrentText, &Label3, 3840, "Actual", "Aktuell"},
        {&PeakCurrent, &Label4, 6615, "Peak", "Peak"},
    };
    for (const Corner &c : corners) {
        c.box->Move(c.left, 3000, 495, 285);
        // A read-out only shows values (a peak box keeps the peak the next poll compares with).
        c.box->setLocked(true);
        c.box->setAlignment(2);
        // Stands only until Form_Load, where ResetMonitorView overwrites all four boxes.
        c.box->setText("100%");
        // Starting 60 further left and being 120 wider than the box centres the label under it: a
        // box from 240 to 735 gets a label from 180 to 795.
        onDial(*c.label, c.left - 60, 3300, 615, german ? c.german : c.english);
        c.label->setAlignment(2);
    }

    // Both captions lie on top of the bar, which spans 120 to 6615 across and 3720 to 4215 down,
    // so their backgrounds are left transparent to keep it visible.
    DCLinkLabel.Move(240, 3840, 3135, 255);
    DCLinkLabel.setBackStyle(0);
    DCPeakLabel.Move(3480, 3840, 3015, 255);
    DCPeakLabel.setBackStyle(0);
    DCPeakLabel.setAlignment(1);

    // All seven frames share one spot, and the one in front is the one seen. The index range must
    // agree with kIdleFrame and with the wrap-around in ShowPoll.
    for (int i = 0; i <= 6; ++i) {
        forms::PictureBox &frame = Pic.Load(i);
        frame.Move(6720, 3720, 495, 495);
        frame.setPicture("MonitorLink" + std::to_string(i));
        frame.setBorderStyle(false);
    }

    StatusText.Move(120, 4320, 7095, 285);
    StatusText.setLocked(true);
    CommsOn.Move(120, 4680, 3495, 375);
    CommsOn.setCaption(offCaption());
    ExitButton.Move(3720, 4680, 3495, 375);
    ExitButton.setCaption(german ? "Beenden" : "Exit");

    for (forms::Label *label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &DCLinkLabel, &DCPeakLabel})
        label->setFontBold(true);

    // With a 1 ms interval the next tick is due almost as soon as the last one ends, so the pace
    // of polling is set by the serial exchanges.
    Timer1.setInterval(1);
    Timer1.setEnabled(false);

    CommsOn.Click = [this] { CommsOn_Click(); };
    ExitButton.Click = [this] { ExitButton_Click(); };
    Timer1.TimerEvent = [this] { Timer1_Timer(); };
    // The window has no control box: a close request (the window manager, Esc) leaves as Exit does.
    closeRequest = [this] { ExitButton_Click(); };
}

std::string frmMonitor::text(const char *english, const char *german) const
{
    return m_language == Language::German ? german : english;
}

// The frames share one name and differ by index. The last match in controls() is taken as the
// front one, which relies on that list running from back to front. Without a frame the result is
// -1.
int frmMonitor::shownFrame() const
{
    int front = -1;
    for (const forms::Control *c : controls())
        if (c->Name() == Pic.Name())
            front = c->Index();
    return front;
}

// Brings the frame to the front; the others stay loaded and are merely covered.
void frmMonitor::ShowFrame(int frame) { Pic(frame).ZOrder(0); }

// Clears what is displayed, including the peaks, which have no other store. MaxHzText, MaxAmps and
// PicValue keep their values.
void frmMonitor::ResetMonitorView()
{
    GaugeSpeed.setValue(250);
    GaugeCurrent.setValue(250);
    GaugeDCLink.setValue(0);
    const std::string none = WholeNumberText(0) + "%";
    SpeedText.setText(none);
    CurrentText.setText(none);
    PeakSpeed.setText(none);
    PeakCurrent.setText(none);
    StatusText.setText(text("Status : No communications with >kTORVA< Inverter",
                            "Status: Keine Verbindung mit >kTORVA< Umrichter."));
    DCLinkLabel.setCaption(text("DC Link Voltage ", "DC-Bus Spannung "));
    DCPeakLabel.setCaption("");
}

void frmMonitor::Form_Load()
{
    setCaption(">kTORVA< ZN Online Monitor.");
    ResetMonitorView();
    ShowFrame(kIdleFrame);
}

void frmMonitor::Form_QueryUnload(int &Cancel, forms::UnloadMode mode)
{
    (void)mode;
    // The window never refuses to close. After ExitButton_Click the timer is already off, so the
    // switch-off below does not run twice.
    Cancel = 0;
    // However the window goes, the port is not left open.
    if (Timer1.Enabled())
        SwitchOff(false);
}

// --- Switching on and off -----------------------------------------------------------------------

void frmMonitor::CommsOn_Click()
{
    // The click is dropped, not queued: switching off now would close the port in the middle of an
    // exchange.
    if (m_busy)
        return;
    if (Timer1.Enabled())
        SwitchOff();
    else
        SwitchOn();
}

void frmMonitor::SwitchOn()
{
    BusyScope busy(m_busy);
    MonitorHost &host = monitorHost();
    CommsOn.setCaption(text("Press to Switch Monitor 'Off'", "Drücke für Monitoring 'OFF'"));
    host.monitorStatusBar().setPanelText(4, "Online");
    // From here on the monitor counts as on, though the port is not open yet. Ticks that arrive
    // during the reads below are turned away by m_busy, and an unload in that time finds the timer
    // enabled and closes the port.
    Timer1.setEnabled(true);
    platform::SerialPort &port = host.monitorPort();
    port.setInputMode(platform::InputModes::Binary);
    try {
        port.setPortOpen(true);
    } catch (const forms::RunTimeError &e) {
        qCDebug(lcMonitor, "the port does not open: error %d %s", e.number(), e.description().c_str());
        Timer1.setEnabled(false);
        CommunicationsErrorBox();
        // Takes back the caption, the status panel and the input mode set above.
        SwitchOff();
        return;
    }

    const PollPlan *plan = planFor(host.monitorModel());
    if (!plan) {
        qCDebug(lcMonitor, "no poll for the model word \"%s\"", host.monitorModel().c_str());
        SwitchOff();
        return;
    }
    const link::da300::LinkContext link = linkContext(host, m_language);
    const double maxHz = readMemory(link, plan->maxFrequency);
    if (maxHz == FailedValue) {
        SwitchOff();
        return;
    }
    // Kept as the divisor that turns each polled frequency into a percentage.
    MaxHzText = maxHz;
    // The RO100 family's current reading is shown directly as a percentage, so no rated current is
    // needed.
    if (plan->ro100Family)
        return;

    const link::da300::DriveIdentity identity = link::da300::IdentifyDrive(link);
    // The rated current becomes the divisor for the current percentage, so a drive that reports
    // none is not monitored.
    if (identity.ratedAmps == 0) {
        SwitchOff();
        return;
    }
    host.monitorStatusBar().setPanelText(2, identity.modelName);
    MaxAmps = identity.ratedAmps;
}

void frmMonitor::SwitchOff(bool idlePicture)
{
    CommsOn.setCaption(offCaption());
    platform::SerialPort &port = monitorHost().monitorPort();
    port.setPortOpen(false);
    // The port belongs to the main window, so it is handed back in text mode after the binary
    // exchanges.
    port.setInputMode(platform::InputModes::Text);
    Timer1.setEnabled(false);
    ResetMonitorView();
    ShowOffline();
    if (idlePicture)
        ShowFrame(kIdleFrame);
}

std::string frmMonitor::offCaption() const
{
    return text("Press to Switch Monitor 'On'", "Drücke für Monitoring 'ON'");
}

void frmMonitor::ShowOffline()
{
    forms::StatusBar &bar = monitorHost().monitorStatusBar();
    bar.setPanelText(4, "Offline");
    // Panel 2 holds the drive's model name, or for the Z100 the DC link value, neither of which
    // applies any longer.
    bar.setPanelText(2, "");
}

void frmMonitor::ExitButton_Click()
{
    // Unloading runs Form_QueryUnload, which would close the port under the exchange in progress.
    // Close requests come through here too and are ignored in the same way.
    if (m_busy)
        return;
    // Exit's switch-off leaves the animation as it is.
    if (Timer1.Enabled())
        SwitchOff(false);
    Unload();
}

// --- The poll -----------------------------------------------------------------------------------

void frmMonitor::PrepareMonitorPollRO100(double &Result) { prepareWrite(kPrepareRO100, Result); }

void frmMonitor::PrepareMonitorPollZ100(double &Result) { prepareWrite(kPrepareZ100, Result); }

void frmMonitor::Timer1_Timer()
{
    // A tick never starts while another handler of this window is working the port (a message
    // box inside a read lets timer events through).
    if (m_busy || !Timer1.Enabled())
        return;
    BusyScope busy(m_busy);
    MonitorHost &host = monitorHost();
    const std::string model = host.monitorModel();
    const PollPlan *plan = planFor(model);
    if (!plan) {
        SwitchOff();
        return;
    }
    if (plan->prepare) {
        // Starts at 0 because the set-up write stores a value only when it fails.
        double result = 0;
        (this->*plan->prepare)(result);
        if (result == FailedValue) {
            FailurePath();
            return;
        }
    }
    const link::da300::LinkContext link = linkContext(host, m_language);
    // Every value is tested as soon as it is read; the first failure ends the tick.
    bool failed = false;
    // After a failure the remaining calls return 0 without touching the link, so a dead connection
    // costs one time-out and not five. Those zeros are never shown, because the test of failed
    // below ends the tick.
    auto read = [&](const MemoryRead &what) {
        if (failed)
            return 0.0;
        const double value = readMemory(link, what);
        failed = value == FailedValue;
        return value;
    };
    const double frequency = read(plan->frequency);
    const double current = read(plan->current);
    const double runState = read(plan->runState);
    const double dcFactor = plan->ro100Family ? read(plan->dcLinkFactor) : 1.0;
    const double dcReading = read(plan->dcLink);
    if (failed) {
        FailurePath();
        return;
    }

    // A maximum frequency of 0 gives no speed to divide by: the speed shows as 0 %.
    const double speed = MaxHzText == 0 ? 0.0 : frequency / MaxHzText * 100;
    // For the DA300 family a reading of 12.5 with a MaxAmps of 25 gives 50 %.
    const double currentPercent = plan->ro100Family ? current : current / MaxAmps * 100;
    // The RO100 family needs two reads for the voltage: a reading of 280.5 with a factor of 2
    // gives 561.
    const double dcLink = plan->ro100Family ? dcReading * dcFactor : dcReading;
    if (model == "Z100")
        host.monitorStatusBar().setPanelText(2, forms::NumText(dcLink));
    ShowPoll(speed, currentPercent, dcLink, runState);
}

void frmMonitor::ShowPoll(double speed, double current, double dcLink, double runState)
{
    SpeedText.setText(WholeNumberText(speed) + "%");
    CurrentText.setText(WholeNumberText(current) + "%");
    DCLinkLabel.setCaption(text("DC Link Voltage ", "DC-Bus Spannung ") + WholeNumberText(dcLink) + "Vdc");
    // The box itself stores the peak, as a rounded number. With "50%" shown, a speed of 50.6
    // writes "51%", and the next 50.6 leaves it alone.
    if (LeadingWholeNumber(PeakSpeed.Text()) < speed)
        PeakSpeed.setText(WholeNumberText(speed) + "%");
    if (LeadingWholeNumber(PeakCurrent.Text()) < current)
        PeakCurrent.setText(WholeNumberText(current) + "%");
    // The number has to come first in this caption, since reading it back stops at the first
    // character that is not a digit.
    if (LeadingWholeNumber(DCPeakLabel.Caption()) < dcLink)
        DCPeakLabel.setCaption(WholeNumberText(dcLink) + "Vdc Peak");

    // The texts show the full value while the needles stop at 100 %: a speed of 130 reads "130%"
    // with the needle at 200.
    GaugeSpeed.setValue(DialValue(speed));
    GaugeCurrent.setValue(DialValue(current));
    GaugeDCLink.setValue(BarValue(dcLink));

    // A run state other than 0, 1 or 2 leaves the previous status text in place.
    if (runState == 0)
        StatusText.setText(text("Status : Communications OK. Drive Currently in Stop Condition.",
                                "Status: Verbindung OK. Umrichter in Stop Mode."));
    else if (runState == 1)
        StatusText.setText(text("Status : Communications OK. Drive Currently in Forward Run Condition.",
                                "Status: Verbindung OK. Umrichter in Rechtslauf-Bewegung."));
    else if (runState == 2)
        StatusText.setText(text("Status : Communications OK. Drive Currently in Reverse Run Condition.",
                                "Status: Verbindung OK. Umrichter in Linkslauf-Bewegung."));

    // Steps through 0 to 6 and back to 0, one frame per successful poll, so a still picture means
    // that no new values are arriving. The count carries on from its last value after a
    // switch-off.
    PicValue = PicValue + 1 > 6 ? 0 : PicValue + 1;
    ShowFrame(PicValue);
}

void frmMonitor::CommunicationsErrorBox()
{
    forms::MsgBox(text("Communications Error!", "Kommunikationsfehler!"), forms::mb::Critical | forms::mb::OkOnly,
                  text("Communications", "Kommunikation"));
}

void frmMonitor::FailurePath()
{
    // The timer stops first: no tick runs while the message is open.
    Timer1.setEnabled(false);
    // The last readings stay in view until the message is dismissed. m_busy is still held by the
    // calling tick, so clicks on the window's buttons do nothing meanwhile. Afterwards the
    // disabled timer makes the next click on CommsOn a fresh switch-on.
    CommunicationsErrorBox();
    CommsOn.setCaption(offCaption());
    ResetMonitorView();
    ShowOffline();
}

} // namespace orvane::monitor
