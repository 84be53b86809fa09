/*
 * Holds the steps that store and load procedures have in common: opening and closing the port,
 * choosing an import file, and ending a transfer well or badly. A transfer opens the port with
 * OpenTransferPort and ends in FinishLoad, FailLoad or FailStore, which close it again. The
 * procedure's string argument serves both ways: it names the file or source on entry and carries
 * "OK" or "Failed" on return, so the error paths show it before they overwrite it.
 */
#include "link/SetupRoads.h"

#include <QLoggingCategory>

#include "document/common/SetupDocument.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/basic.h"
#include "link/SetupHost.h"
#include "platform/SerialPort.h"

Q_LOGGING_CATEGORY(lcSetupRoads, "orvane.link.setup.roads", QtWarningMsg)

namespace orvane::link {

namespace {
// The common dialog's flags of an import: the file and the path must exist, no read-only box.
constexpr std::int32_t ImportDialogFlags = 0x1804;
} // namespace

void ShowTransferError(const forms::RunTimeError &e, const std::string &argument, bool upload)
{
    SetupHost &host = setupHost();
    const bool german = host.germanSelected();
    const std::string code = host.currentParameterCode();
    const std::string title = upload ? (german ? "Fehler beim Empfang " : "Upload Error ")
                                     : (german ? "Fehler beim Senden " : "Download Error ");
    // A file that could not be read or written: the system's reason too.
    forms::MsgBox(code + " " + forms::errorReportText(e, german, argument), forms::mb::Critical, title + code);
}

platform::SerialPort &OpenTransferPort()
{
    // The mode is set before the port opens, so the transfer starts in binary. CloseTransferPort
    // goes the other way round: it closes first, then returns to text mode.
    platform::SerialPort &port = setupHost().serialPort();
    port.setInputMode(platform::InputModes::Binary);
    port.setPortOpen(true);
    return port;
}

void CloseTransferPort()
{
    platform::SerialPort &port = setupHost().serialPort();
    port.setPortOpen(false);
    port.setInputMode(platform::InputModes::Text);
}

void CloseTransferPortQuietly()
{
    // The error paths use this variant, so that a port error cannot replace the transfer error
    // being handled or skip the clean-up after it.
    try {
        CloseTransferPort();
    } catch (const forms::RunTimeError &e) {
        qCDebug(lcSetupRoads, "closing the port: error %d", e.number());
    }
}

std::string ChooseImportFile(const char *filter)
{
    forms::CommonDialog &dialog = setupHost().commonDialog();
    // The name is emptied so that a cancelled dialog does not return the file chosen last time.
    dialog.FileName.clear();
    dialog.Filter = filter;
    dialog.Flags = ImportDialogFlags;
    dialog.ShowOpen();
    return dialog.FileName;
}

std::string SetupFileBeside(const std::string &importPath)
{
    // Four characters are cut whatever they are: "drive.dat" gives "drive.ISF", but "a.json" gives
    // "a..ISF".
    return forms::Left(importPath, forms::Len(importPath) - 4) + ".ISF";
}

document::SetupDocument *documentCreatedBy(const std::function<void()> &create)
{
    // The creator returns nothing, so a new document is recognised by the active one having
    // changed.
    document::SetupDocument *previous = document::activeSetupDocument();
    create();
    document::SetupDocument *made = document::activeSetupDocument();
    return made != previous ? made : nullptr;
}

void FailStore(const forms::RunTimeError &e, std::string &Target)
{
    qCDebug(lcSetupRoads, "store: error %d", e.number());
    ShowTransferError(e, Target, false);
    Target = "Failed";
    CloseTransferPortQuietly();
}

void FinishLoad(bool upload, document::SetupDocument &doc, std::string &Source, void (*markActive)())
{
    if (upload) {
        // Closing comes before "OK": if the port raises an error here, Source does not yet claim
        // success.
        CloseTransferPort();
        Source = "OK";
    } else {
        doc.FileChange.setText("No");
    }
    markActive();
    qCDebug(lcSetupRoads, "load done: %s", Source.c_str());
}

void FailLoad(const forms::RunTimeError &e, std::string &Source, const LoadUndo &undo, void (*markActive)())
{
    qCDebug(lcSetupRoads, "load: error %d", e.number());
    // A cancel leaves Source, the port and the document untouched, and undo is not applied.
    if (e.number() == forms::err::CancelSelected)
        return;
    ShowTransferError(e, Source, true);
    Source = "Failed";
    CloseTransferPortQuietly();
    if (undo.before)
        undo.before->restore();
    if (undo.created) {
        // Marked as saved first, so that Unload asks no save question.
        undo.created->FileChange.setText("No");
        undo.created->Unload();
    }
    try {
        markActive();
    } catch (const forms::RunTimeError &again) {
        qCDebug(lcSetupRoads, "marking after a failed load: error %d", again.number());
    }
}

} // namespace orvane::link
