#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/common/SetupDocument.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "link/InverterLink.h"
#include "link/TransferSteps.h"
#include "select/SelectFixture.h"
#include "shell/ConnectedDrive.h"
#include "shell/KYV32Main.h"
#include "shell/SetupTransfer.h"
#include "shell/frmComms.h"
#include "support/ScriptedPeer.h"

namespace orvane::transfertest {

using document::DocumentFamily;
using document::SetupDocument;
using link::Bytes;
using link::fromHex;

// The drive's answers to the identification of either family on a scripted peer.
inline const Bytes KeyHeader = fromHex("01 09 05 00 0C");
inline const Bytes PanelHeader = fromHex("01 0A 03 00 09");
inline const Bytes PanelFrame = fromHex("02 11 00 00 11");
inline const Bytes ReadRamHeader = fromHex("01 05 03 00 06");
inline const Bytes SeriesFrame = fromHex("02 01 F4 03 F6");

inline Bytes keyFrame(std::uint16_t key)
{
    const auto hi = static_cast<std::uint8_t>(key >> 8), lo = static_cast<std::uint8_t>(key & 0xFF);
    return {0x02, 0x02, 0x00, 0x00, hi, lo, static_cast<std::uint8_t>(0x02 ^ hi ^ lo)};
}

inline Bytes panelReply(const std::string &text)
{
    std::string shown = text;
    shown.resize(16, ' ');
    const std::string all = "\x02" + shown + "0\x3C";
    return Bytes(all.begin(), all.end());
}

// The panel detection's 17 exchanges with these two displays (the 0x0200 press, six presses,
// the first read, eight presses, the second read).
inline void scriptPanel(testsupport::ScriptedPeer &peer, const std::string &first, const std::string &second)
{
    for (int i = 0; i < 17; ++i) {
        const bool read = i == 7 || i == 16;
        if (read)
            peer.exchange(PanelHeader, PanelFrame, panelReply(i == 7 ? first : second));
        else
            peer.exchange(KeyHeader, keyFrame(i == 0 ? link::KeyPanel0200 : link::KeyPanel0100), {0x02, 0x00});
    }
}

// Scripts the drive so that the identification of the family gives modelWord: the series byte
// (0, 1, 2 for "Dunno"), the two displays, or silence for "Failed".
inline void scriptDrive(testsupport::ScriptedPeer &peer, bool da300Family, const std::string &modelWord)
{
    if (modelWord == "Failed")
        return;
    if (da300Family) {
        const std::uint8_t series = modelWord == "DA300" ? 0 : modelWord == "R300I" ? 1 : 2;
        peer.exchange(ReadRamHeader, SeriesFrame, {0x00, series, 0x00});
        return;
    }
    if (modelWord == "Z100")
        scriptPanel(peer, "/Hz  50.00", "F002");
    else if (modelWord == "RO100")
        scriptPanel(peer, "F001", "ADJ-O  0");
    else
        scriptPanel(peer, "F001", "F002");
}

// The shell with documents made as File, New makes them, a scripted drive on the main window's
// port, the progress steps on, and fake store and load procedures behind the seam. The trace
// records what the user sees in order: message boxes, changes of status panels 1 and 4, the
// calls of the procedures with the progress window as they find it.
class TransferTest : public selecttest::SelectTest {
protected:
    TransferTest()
    {
        shell::CommTimeoutSeconds = 8;
        shell::ProgressSwitch = "ON";
        mainForm().mnuFileDownload.setEnabled(true);
        mainForm().mnuFileUpload.setEnabled(true);
        statusObserver = mainForm().sbStatusBar.addObserver([this](forms::Control &, forms::Prop) { recordPanels(); });
        env.messageBox.whileOpen = [this](const testsupport::ScriptedMessageBox::Call &call) {
            trace.push_back("box " + call.title + ": " + call.text);
        };
        compose(transferPieces());
    }

    // The select fixture's pieces with the fake store and load procedures behind the seam.
    app::ProgramPieces transferPieces()
    {
        app::ProgramPieces pieces = selectPieces();
        pieces.link.storeSetup = [this](DocumentFamily family, std::string &mode) { behindTheSeam("store", family, mode); };
        pieces.link.loadSetup = [this](DocumentFamily family, std::string &mode) { behindTheSeam("load", family, mode); };
        return pieces;
    }
    ~TransferTest() override
    {
        env.messageBox.whileOpen = nullptr;
        if (auto *main = forms::Workspace::current().loadedInstance<shell::frmMain>())
            main->sbStatusBar.removeObserver(statusObserver);
    }

    // A new document of the model; "DA300 11" gives a titan document with that model text.
    SetupDocument &document(const std::string &model, bool german = false)
    {
        if (model.starts_with("DA300")) {
            SetupDocument &doc = newDocument(">kTORVA< ZN titan 11", "400V", german);
            doc.InvModel.setText(model);
            doc.FileChange.setText("No");
            return doc;
        }
        return newDocument(model, model.starts_with(document::model::Linnet) ? "230V" : "400V", german);
    }

    // A fresh drive that answers the identification of the family with modelWord.
    testsupport::ScriptedPeer &drive(bool da300Family, const std::string &modelWord)
    {
        scripted.reset();
        scripted.emplace(env.clock);
        scriptDrive(scripted->peer, da300Family, modelWord);
        return scripted->peer;
    }

    void recordPanels()
    {
        const std::string one = mainForm().sbStatusBar.PanelText(1), four = mainForm().sbStatusBar.PanelText(4);
        if (one != panel1)
            trace.push_back("1 " + one);
        if (four != panel4)
            trace.push_back("4 " + four);
        panel1 = one;
        panel4 = four;
    }
    void startTrace()
    {
        trace.clear();
        panel1 = mainForm().sbStatusBar.PanelText(1);
        panel4 = mainForm().sbStatusBar.PanelText(4);
        env.messageBox.calls.clear();
        env.cursor.history.clear();
    }

    // A fake procedure: notes its call with the progress window as it finds it, makes a step
    // for each of `sections` and writes `result` back, or "Failed" when a step raises (as the
    // real procedures report their run-time errors and give "Failed").
    void procedure(const std::string &kind, DocumentFamily family, std::string &mode)
    {
        traceCall(kind, family, mode);
        try {
            for (const std::string &code : sections)
                link::enterSection(code);
            mode = result;
        } catch (const forms::RunTimeError &e) {
            stepErrors.push_back(e.number());
            mode = "Failed";
        }
        if (afterSteps)
            afterSteps();
    }

    // "store RO100 Download [shown 80 0 ............. #]": a procedure's call as it finds the
    // progress window.
    void traceCall(const std::string &kind, DocumentFamily family, const std::string &mode)
    {
        trace.push_back(kind + (family == DocumentFamily::DA300 ? " DA300 " : " RO100 ") + mode + progressSeen());
    }

    // The progress window as a procedure finds it: " [shown 80 0 ............. #]", or nothing
    // while it is not loaded.
    static std::string progressSeen()
    {
        const shell::frmComms *comms = progressWindow();
        if (!comms)
            return {};
        return " [" + std::string(comms->Visible() ? "shown " : "hidden ") + forms::NumText(comms->PBar1.Max()) + " " +
               forms::NumText(comms->PBar1.Value()) + " " + comms->PLabel(0).Caption() + " " +
               comms->PLabel(1).Caption() + "]";
    }

    // The program's own store and load procedures behind the seam, traced as the fakes are, with
    // the progress window as they leave it ("steps [shown 80 77 F38 77]"); `sections` and
    // `result` have no say.
    void useComposedProcedures() { composedProcedures = true; }

    // What the seam runs: the fake procedure, or the program's own one traced.
    void behindTheSeam(const char *kind, DocumentFamily family, std::string &mode)
    {
        if (!composedProcedures) {
            procedure(kind, family, mode);
            return;
        }
        traceCall(kind, family, mode);
        (std::string_view(kind) == "store" ? app::storeSetup : app::loadSetup)(family, mode);
        trace.push_back("steps" + progressSeen());
    }

    static shell::frmComms *progressWindow()
    {
        return forms::Workspace::current().loadedInstance<shell::frmComms>();
    }

    // Whether the seam runs the program's own procedures (useComposedProcedures).
    bool composedProcedures = false;
    std::optional<testsupport::ScriptedPort> scripted;
    std::vector<std::string> trace;
    std::string panel1, panel4;
    int statusObserver = 0;
    std::vector<std::string> sections;
    std::string result = "OK";
    std::vector<int> stepErrors;
    std::function<void()> afterSteps;
};

} // namespace orvane::transfertest
