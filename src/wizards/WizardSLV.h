#pragma once

#include <functional>
#include <string>

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Hook.h"
#include "forms/RunTimeError.h"
#include "platform/SerialPort.h"
#include "wizards/WizardCommon.h"

namespace orvane::wizards {

// What the autotune needs of the main window and the program's module variables: the serial
// port it owns for a whole run, the reply time-out, the status bar the block write clears, the
// progress switch, the Upload command, the code of the last transfer step and the language of
// its error box. The shell implements it; the program's composition root installs it.
class AutotuneHost {
public:
    virtual ~AutotuneHost() = default;
    virtual platform::SerialPort &port() = 0;
    virtual int commTimeoutSeconds() = 0;
    virtual forms::StatusBar &statusBar() = 0;
    virtual void setProgressSwitch(const std::string &value) = 0;
    // The main window's Upload command; it reports its own result.
    virtual void upload() = 0;
    virtual std::string currentParameterCode() = 0;
    // Whether the settings store's language option is German (English otherwise).
    virtual bool german() = 0;
};

// The seam of the host.
forms::Slot<AutotuneHost> &autotuneHostSlot();
// The installed host; raises forms::MissingHook when there is none.
AutotuneHost &autotuneHost();

// The SLV autotune wizard: runs the motor autotuning of the connected drive and loads the tuned
// set-up into the active document. Seven pages lie on top of each other: method, check list,
// start, progress and the three results (communication failure, tuning failure, success). One
// class serves both windows: WizardSLV in English and WizardSLV2 in German.
class WizardSLV : public forms::Form {
public:
    explicit WizardSLV(Language language);
    WizardSLV();

    Language language() const { return m_language; }

    // The pages; the one on top is the one seen.
    forms::ControlArray<forms::Frame> Question{this, "Question"};
    // Page 0: the tuning method.
    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::OptionButton> TuneType{this, "TuneType"};
    forms::CommandButton Q1But{this, "Q1But"};
    // Page 1: the safety check list.
    forms::Label Label4{this, "Label4"};
    forms::ControlArray<forms::CheckBox> Check{this, "Check"};
    // Page 2: the warning and the start button.
    forms::Label Label8{this, "Label8"};
    forms::Label Label7{this, "Label7"};
    forms::CommandButton StartBut{this, "StartBut"};
    // Page 3: the progress lines and the diagnostic view of the display.
    forms::Label Label3{this, "Label3"};
    forms::ControlArray<forms::Label> ProgressLabel{this, "ProgressLabel"};
    forms::TextBox DisplayText{this, "DisplayText"};
    // Pages 4 to 6: the results.
    forms::Label Label2{this, "Label2"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label6{this, "Label6"};
    forms::ControlArray<forms::Label> LabelQ4{this, "LabelQ4"};
    // Under the pages.
    forms::ProgressBar ProgressBar{this, "ProgressBar"};
    forms::CommandButton CancelBut{this, "CancelBut"};
    forms::PictureBox Picture1{this, "Picture1"};

    void Q1But_Click();
    void Check_Click(int Index);
    // StartAutotune: runs the sequence of the document's family and shows its result page.
    void StartBut_Click();
    void CancelBut_Click();

    // The page on top.
    int shownPage() const;

protected:
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;

private:
    const char *t(const char *english, const char *german) const { return text(m_language, english, german); }

    // The two sequences; each leaves "OK", "Failed" or "TuneNG" in Result.
    void AutotuneRO100(std::string &Result);
    void AutotuneDA300(std::string &Result);
    // Makes progress line k visible and repaints the window at once.
    void ShowProgressLine(int k);
    // The end of each pass of a tuning poll: past the time limit the tuning has failed (true: stop
    // polling); before it the bar shows the seconds so far.
    bool TuningPastLimit(int elapsed, int &status);
    // The box of a sequence that met a run-time error.
    void ReportRunTimeError(const forms::RunTimeError &e);
    // Runs the steps of a sequence with the tuning status, then ends the run by that status:
    // "Failed" after a time-out or a run-time error (port closed, text mode), "TuneNG" after a
    // failed tuning (text mode); otherwise the steps have set the result.
    void RunSequence(std::string &Result, const std::function<void(int &status)> &steps);
    // The last steps of a run that wrote the drive: the Upload unless the tuning failed, the
    // last progress line and "OK".
    void CompleteRun(int status, std::string &Result);

    Language m_language;
};

class WizardSLV2 : public WizardSLV {
public:
    WizardSLV2();
};

// Opens the wizard in the language over the owner and returns when it has closed.
void ShowWizardSLV(Language language, forms::Form *owner);

} // namespace orvane::wizards
