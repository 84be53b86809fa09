#include "shell/SetupFileCommands.h"

#include <QLoggingCategory>

#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "forms/files.h"
#include "shell/KYV32Main.h"
#include "shell/SetupTransfer.h"
#include "shell/frmComms.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"

namespace orvane::shell {

namespace {

Q_LOGGING_CATEGORY(lcFiles, "orvane.files", QtWarningMsg)

using document::DocumentFamily;
namespace model = document::model;

// The dialog flags: no read-only box (4), the path (800) and the file (1000) must exist.
constexpr std::int32_t OpenFlags = 0x1804;
// Ask before replacing an existing file (2), no read-only box (4).
constexpr std::int32_t SaveAsFlags = 6;

bool english() { return forms::instance<frmOptions>().Language(0).Value(); }

Language language() { return english() ? Language::English : Language::German; }

// ProgressSwitch is "OFF" while a store or load procedure runs and "ON" again on every way out.
class ProgressStepsOff {
public:
    ProgressStepsOff() { ProgressSwitch = "OFF"; }
    ~ProgressStepsOff() { ProgressSwitch = "ON"; }
    ProgressStepsOff(const ProgressStepsOff &) = delete;
    ProgressStepsOff &operator=(const ProgressStepsOff &) = delete;
};

void showSaving(frmMain &main, const std::string &path)
{
    main.sbStatusBar.setPanelText(1, (english() ? "Saving File to " : "Speichern in Datei ") + path);
}

void showIdle(frmMain &main) { main.sbStatusBar.setPanelText(1, IdleStatusText(language())); }

// Runs the store procedure of the document's family with the path; true when it wrote the file
// (the path comes back), false when it gave "Failed".
bool StoreAt(const document::SetupDocument &doc, const std::string &path)
{
    std::string target = path;
    StoreSetup(doc.family(), target);
    qCDebug(lcFiles) << "store" << path.c_str() << "result:" << target.c_str();
    return target == path;
}

// A failure that Open, Save or Save As caught: a critical box titled after the command, with the
// error-report text, the file and the system's reason.
void reportFileFailure(const forms::RunTimeError &e, const std::string &path, const char *englishTitle,
                       const char *germanTitle)
{
    const bool german = !english();
    forms::MsgBox(forms::errorReportText(e, german, path), forms::mb::Critical, german ? germanTitle : englishTitle);
}

} // namespace

std::string SavedCaption(const std::string &caption, const std::string &path)
{
    constexpr std::string_view separator = " - ";
    const std::size_t at = caption.find(separator);
    if (at == std::string::npos)
        return caption + std::string(separator) + path;
    return caption.substr(0, at + separator.size()) + path;
}

void OpenCommand(frmMain &main)
{
    forms::CommonDialog &dialog = main.dlgCommonDialog;
    dialog.DialogTitle = "Open";
    dialog.Filter = SetupFileFilter;
    dialog.Flags = OpenFlags;
    dialog.FileName = "";
    dialog.ShowOpen();
    const std::string path = dialog.FileName;
    if (path.empty())
        return;

    ProgressStepsOff steps;
    try {
        const DocumentFamily family = SetupFileKindTest(path);
        qCDebug(lcFiles) << "open" << path.c_str() << (family == DocumentFamily::DA300 ? "DA300" : "RO100");
        std::string source = path;
        LoadSetup(family, source);
    } catch (const forms::RunTimeError &e) {
        qCDebug(lcFiles) << "open failed:" << e.number() << e.description().c_str();
        reportFileFailure(e, path, "Open", "Öffnen");
    }
    UnloadProgressWindow();
}

void SaveCommand(frmMain &main)
{
    if (!main.mnuFileSave.Enabled())
        return;
    document::SetupDocument *doc = document::activeSetupDocument();
    if (!doc)
        return;
    if (doc->FileSave.Text() == "NotFiled") {
        SaveAsCommand(main);
        return;
    }

    ProgressStepsOff steps;
    std::string path;
    try {
        path = doc->FileSave.Text();
        showSaving(main, path);
        if (StoreAt(*doc, path))
            doc->FileChange.setText("No");
        showIdle(main);
    } catch (const forms::RunTimeError &e) {
        qCDebug(lcFiles) << "save failed:" << e.number() << e.description().c_str();
        reportFileFailure(e, path, "Save", "Speichern");
    }
}

void SaveAsCommand(frmMain &main)
{
    if (!main.mnuFileSaveAs.Enabled())
        return;
    document::SetupDocument *doc = document::activeSetupDocument();
    if (!doc)
        return;

    forms::CommonDialog &dialog = main.dlgCommonDialog;
    dialog.DialogTitle = "Save As";
    dialog.Filter = SetupFileFilter;
    dialog.Flags = SaveAsFlags;
    dialog.FileName = "";
    // A name typed without an extension gets ".ISF" before the dialog checks for an existing
    // file; the other users of the dialog add none.
    dialog.DefaultExt = "ISF";
    try {
        dialog.ShowSave();
    } catch (...) {
        dialog.DefaultExt.clear();
        throw;
    }
    dialog.DefaultExt.clear();
    const std::string path = dialog.FileName;
    if (path.empty())
        return;

    ProgressStepsOff steps;
    try {
        showSaving(main, path);
        if (StoreAt(*doc, path)) {
            doc->setCaption(SavedCaption(doc->Caption(), path));
            doc->FileSave.setText(path);
            doc->FileChange.setText("No");
        }
        showIdle(main);
    } catch (const forms::RunTimeError &e) {
        qCDebug(lcFiles) << "save as failed:" << e.number() << e.description().c_str();
        reportFileFailure(e, path, "Save As", "Speichern unter");
    }
}

void ImportKYVCommand(frmMain &main)
{
    // The import fills the active set-up document; with another window active there is none.
    if (!document::activeSetupDocument())
        return;
    std::string mode = "KYVPlus";
    ProgressStepsOff steps;
    LoadSetup(DocumentFamily::RO100, mode);
    UnloadProgressWindow();
    if (mode == "SizeIncorrect") {
        // The message is English in both languages; its title is the status text.
        const std::string title = english() ? "Inverter Model Error!" : "Umrichtermodell-Fehler!";
        main.sbStatusBar.setPanelText(1, title);
        forms::MsgBox("KYV Plus file Inverter is Different Size to Selected File!!\nCheck Inverter Model Reference.",
                      forms::mb::Critical | forms::mb::OkOnly, title);
    }
    showIdle(main);
    main.sbStatusBar.setPanelText(4, "Offline");
}

void ImportVPXCommand(frmMain &)
{
    if (!document::activeSetupDocument())
        return;
    std::string mode = "VPX";
    ProgressStepsOff steps;
    LoadSetup(DocumentFamily::DA300, mode);
    UnloadProgressWindow();
}

} // namespace orvane::shell
