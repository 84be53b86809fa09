#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TuningDrive.h"
#include "shell/TransferFixture.h"
#include "wizards/WizardSLV.h"

namespace orvane::wizardtest {

using document::DocumentFamily;
using document::SetupDocument;
using wizards::WizardSLV;

// The shell with the SLV wizard opened through its command (or, for a DA300 set-up, directly)
// over a tuning drive on the fake clock. The Upload's load procedure is a fake that notes the
// progress switch it finds.
class AutotuneTest : public transfertest::TransferTest {
protected:
    AutotuneTest()
    {
        mainForm().mnuSLV.setEnabled(true);
        app::ProgramPieces pieces = transferPieces();
        pieces.link.loadSetup = [this](DocumentFamily family, std::string &mode) {
            uploads.push_back(std::string(family == DocumentFamily::DA300 ? "DA300 " : "RO100 ") +
                              shell::ProgressSwitch);
            mode = "OK";
        };
        compose(pieces);
        freshDrive();
    }

    // A new drive in place of the one there was.
    void freshDrive()
    {
        tuning.reset();
        tuning = std::make_unique<TuningDrive>(env.clock, mainForm().MSComm1);
    }

    SetupDocument &fulmar(bool german = false) { return document(">kTORVA< ZN fulmar 2.2", german); }

    // The drive as the tests find it: a fulmar set-up in its two blocks.
    void prepareRO100Drive()
    {
        for (int i = 0; i < 128; ++i) {
            tuning->block1[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x30 + i);
            tuning->block2[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x90 + i);
        }
        setByte(tuning->block2, 98, 1);    // A01
        setByte(tuning->block2, 99, 1);    // A02
        setByte(tuning->block1, 108, 0x13); // F01 50.00 Hz
        setByte(tuning->block1, 109, 0x88);
        setByte(tuning->block2, 94, 0x07);  // flags with DC braking on
        setByte(tuning->block2, 40, 0x01);  // F02 300
        setByte(tuning->block2, 41, 0x2C);
        setByte(tuning->block2, 42, 0x00);  // F03 100
        setByte(tuning->block2, 43, 0x64);
        setByte(tuning->block1, 69, 0);     // H02
        setByte(tuning->block1, 64, 0);     // A44
        tuning->tunedBlock1 = {{20, 0x5A}, {21, 0xA5}};
        originalBlock1 = tuning->block1;
        originalBlock2 = tuning->block2;
    }
    static void setByte(Bytes &block, int number, std::uint8_t value) { block[static_cast<std::size_t>(number - 1)] = value; }
    static int byteOf(const Bytes &block, int number) { return block[static_cast<std::size_t>(number - 1)]; }

    // Opens the wizard through SLV Autotune and runs act in it while it is open.
    void withSLV(const std::function<void(WizardSLV &)> &act)
    {
        bool opened = false;
        env.modalHost.onShow = [&](forms::Form &form) {
            if (auto *w = dynamic_cast<WizardSLV *>(&form)) {
                opened = true;
                act(*w);
            }
        };
        mainForm().mnuSLV_Click();
        env.modalHost.onShow = nullptr;
        EXPECT_TRUE(opened);
    }
    // Opens the wizard as its command would, without the command's model gate.
    void withWizardOpened(bool german, const std::function<void(WizardSLV &)> &act)
    {
        env.modalHost.onShow = [&](forms::Form &form) {
            if (auto *w = dynamic_cast<WizardSLV *>(&form))
                act(*w);
        };
        wizards::ShowWizardSLV(german ? wizards::Language::German : wizards::Language::English, &mainForm());
        env.modalHost.onShow = nullptr;
    }

    // Steps from page 0 to the start and starts the tuning with the method; notes the progress
    // lines at every repaint and the page shown at the end.
    void runTuning(WizardSLV &w, bool dynamic = false)
    {
        if (dynamic)
            w.TuneType(1).userClick();
        w.Q1But.userClick();
        for (int i = 0; i < 3; ++i)
            w.Check(i).userClick();
        const int id = w.addObserver([this, &w](forms::Form &, forms::FormEvent e, forms::Control *) {
            if (e != forms::FormEvent::Refresh)
                return;
            std::string shown;
            for (int k = 0; k < 8; ++k)
                if (w.ProgressLabel(k).Visible())
                    shown += std::to_string(k);
            if (repaints.empty() || repaints.back() != shown)
                repaints.push_back(shown);
            if (!shown.empty())
                exitEnabledWhileRunning = exitEnabledWhileRunning || w.CancelBut.Enabled();
        });
        w.StartBut.userClick();
        w.removeObserver(id);
        page = w.shownPage();
        lines.clear();
        for (int k = 0; k < 8; ++k)
            lines += w.ProgressLabel(k).Visible() ? std::to_string(k) : "";
        display = w.DisplayText.Text();
        exitFocused = w.ActiveControl() == &w.CancelBut && w.CancelBut.Enabled();
        portOpenAtEnd = mainForm().MSComm1.PortOpen();
        textModeAtEnd = mainForm().MSComm1.InputMode() == platform::InputModes::Text;
        progressSwitchAtEnd = shell::ProgressSwitch;
        // Exit closes the window; the next opening starts afresh.
        w.CancelBut.userClick();
    }

    // A fulmar set-up tuned through the wizard with the drive as prepared.
    void tuneFulmar(bool dynamic = false, bool german = false)
    {
        fulmar(german);
        setGerman(german);
        env.messageBox.calls.clear();
        withSLV([&](WizardSLV &w) { runTuning(w, dynamic); });
    }

    // Closes every document without asking about its changes.
    void closeDocuments()
    {
        for (SetupDocument *doc : documents()) {
            doc->FileChange.setText("No");
            doc->Unload();
        }
    }

    std::unique_ptr<TuningDrive> tuning;
    Bytes originalBlock1, originalBlock2;
    std::vector<std::string> uploads;
    std::vector<std::string> repaints;
    bool exitEnabledWhileRunning = false;
    bool exitFocused = false;
    bool portOpenAtEnd = true;
    bool textModeAtEnd = false;
    std::string progressSwitchAtEnd;
    int page = -1;
    std::string lines;
    std::string display;
};

} // namespace orvane::wizardtest
