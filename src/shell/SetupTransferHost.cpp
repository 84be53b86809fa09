/*
 * Answers link::SetupHost from the shell's live objects, so that the link code needs no knowledge
 * of the windows. The class adds no data of its own: each call looks up the main window, the
 * options or a module variable at that moment. The three control getters go through one lookup
 * that raises when there is no main window. Suppressing and releasing the marking share one module
 * flag, and document creation picks a loader by language and model.
 */
#include "shell/SetupTransferHost.h"

#include "document/common/SetupDocument.h"
#include "forms/Form.h"
#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "select/frmSelect.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"

namespace orvane::shell {

namespace {
frmMain &mainWindow()
{
    // A missing main window becomes a run-time error here; otherwise the getters would bind a
    // reference through a null pointer.
    if (!MainForm)
        forms::raise(forms::err::ObjectVariableNotSet);
    return *MainForm;
}
} // namespace

platform::SerialPort &SetupTransferHost::serialPort() { return mainWindow().MSComm1; }

forms::StatusBar &SetupTransferHost::statusBar() { return mainWindow().sbStatusBar; }

forms::CommonDialog &SetupTransferHost::commonDialog() { return mainWindow().dlgCommonDialog; }

int SetupTransferHost::commTimeoutSeconds() { return CommTimeoutSeconds; }

bool SetupTransferHost::germanSelected()
{
    return forms::instance<frmOptions>().selectedLanguage() == Language::German;
}

std::string SetupTransferHost::currentParameterCode() { return CurrentParameterCode; }

void SetupTransferHost::suppressMarking() { MarkingSuppressed = 1; }

void SetupTransferHost::releaseMarking()
{
    // The flag falls back to 0 only while CompareEnabled is 1; with another value a preceding
    // suppressMarking stays in force.
    if (CompareEnabled == 1)
        MarkingSuppressed = 0;
}

void SetupTransferHost::createDocument(const std::string &model, const std::string &voltageClass,
                                       const std::string &path)
{
    const bool german = germanSelected();
    // The model's prefix picks the pair and the language the member of it: a titan model in German
    // goes to LoadInverter4, another model in German to LoadInverter2.
    if (model.starts_with(document::model::Titan))
        (german ? select::frmSelect::LoadInverter4 : select::frmSelect::LoadInverter3)(model, voltageClass, path);
    else
        (german ? select::frmSelect::LoadInverter2 : select::frmSelect::LoadInverter)(model, voltageClass, path);
}

// Uses the titan pair of loaders whatever the model text says, so no prefix is tested here.
void SetupTransferHost::createDA300Document(const std::string &model, const std::string &voltageClass,
                                            const std::string &path)
{
    (germanSelected() ? select::frmSelect::LoadInverter4 : select::frmSelect::LoadInverter3)(model, voltageClass, path);
}

} // namespace orvane::shell
