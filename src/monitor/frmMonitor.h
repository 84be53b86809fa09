#pragma once

#include <string>

#include <QLoggingCategory>

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Gauge.h"

namespace orvane::monitor {

// The monitor's exchanges and decisions (debug level; off by default).
Q_DECLARE_LOGGING_CATEGORY(lcMonitor)

enum class Language { English = 0, German = 1 };

// The online monitor: a modal window that polls the connected drive while monitoring is on and
// shows its speed and current on two dials, its DC-link voltage on a bar, and its run state. One
// class serves both windows: frmMonitor in English and frmMonitor2 in German. Monitoring is on
// exactly while Timer1 is enabled; the port is open exactly then.
class frmMonitor : public forms::Form {
public:
    explicit frmMonitor(Language language);
    frmMonitor();

    forms::Gauge GaugeSpeed{this, "GaugeSpeed"};
    forms::Gauge GaugeCurrent{this, "GaugeCurrent"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label6{this, "Label6"};
    forms::TextBox SpeedText{this, "SpeedText"};
    forms::TextBox CurrentText{this, "CurrentText"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox PeakSpeed{this, "PeakSpeed"};
    forms::TextBox PeakCurrent{this, "PeakCurrent"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label4{this, "Label4"};
    forms::Gauge GaugeDCLink{this, "GaugeDCLink"};
    forms::Label DCLinkLabel{this, "DCLinkLabel"};
    forms::Label DCPeakLabel{this, "DCPeakLabel"};
    // The transfer animation: seven pictures on one spot; the one in front is the frame shown.
    forms::ControlArray<forms::PictureBox> Pic{this, "Pic"};
    forms::TextBox StatusText{this, "StatusText"};
    forms::CommandButton CommsOn{this, "CommsOn"};
    forms::CommandButton ExitButton{this, "ExitButton"};
    // The poll: 1 ms, enabled exactly while monitoring is on.
    forms::Timer Timer1{this, "Timer1"};

    // The maximum frequency in Hz and the rated current in A, as read at switch-on.
    double MaxHzText = 0;
    double MaxAmps = 0;
    // The animation frame 0 to 6; carries over from one switch-on to the next.
    int PicValue = 0;

    Language language() const { return m_language; }
    // The frame in front of the animation pictures.
    int shownFrame() const;

    // Event handlers.
    void CommsOn_Click();
    void ExitButton_Click();
    void Timer1_Timer();

    // The resting view of load, switch-off, Exit and the failure path.
    void ResetMonitorView();

    // The set-up writes before the polls of an RO100 and of a Z100: Result := 9999 when a wait
    // times out (the port is then closed); unchanged otherwise.
    void PrepareMonitorPollRO100(double &Result);
    void PrepareMonitorPollZ100(double &Result);

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &Cancel, forms::UnloadMode mode) override;

private:
    void SwitchOn();
    // Closes the port and rests the view; the switch-off of Exit keeps the animation's frame.
    void SwitchOff(bool idlePicture = true);
    void FailurePath();
    // The failure path's message box.
    void CommunicationsErrorBox();
    // "Offline" in status panel 4 and an empty panel 2.
    void ShowOffline();
    // The caption of CommsOn while monitoring is off.
    std::string offCaption() const;
    void ShowFrame(int frame);
    void ShowPoll(double speed, double current, double dcLink, double runState);
    std::string text(const char *english, const char *german) const;

    Language m_language;
    // True while a handler of this window works the port: a tick that starts then (from inside a
    // message box) returns at once.
    bool m_busy = false;
};

class frmMonitor2 : public frmMonitor {
public:
    frmMonitor2();
};

// F(x): x rounded to the nearest whole number, halves away from zero, in plain digits; empty for
// anything that rounds to 0.
std::string WholeNumberText(double value);
// The whole number formed by the leading digits of a text; 0 when it begins with none.
double LeadingWholeNumber(const std::string &text);
// The value of a dial for a percentage: 250 at 0 %, 300 at 20 %, 75 at 50 %, 200 at 100 % and
// above.
int DialValue(double percent);
// The value of the DC-link bar for a voltage: rounded down, within 0 to 900.
int BarValue(double volts);

} // namespace orvane::monitor
