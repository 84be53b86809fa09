#include "shell/PrintCommand.h"

#include <optional>

#include <QString>

#include "document/common/RefuseNoDocument.h"
#include "document/common/SetupDocument.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "platform/Printer.h"
#include "print/KYV32Print.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"

namespace orvane::shell {

namespace {
// The printer dialog: no print-to-file box (100000 hex), no selection range (4).
constexpr std::int32_t PrinterDialogFlags = 0x100004;
} // namespace

void PrintActiveSetup(frmMain &main)
{
    if (!main.mnuFilePrint.Enabled())
        return;
    const bool german = !forms::instance<frmOptions>().Language(0).Value();
    const std::string title = german ? "Drucken" : "Print";
    if (!document::activeSetupDocumentOrRefuse(QString::fromStdString(title)))
        return;
    const Language language = german ? Language::German : Language::English;

    std::optional<forms::RunTimeError> failure;
    forms::CommonDialog &dialog = main.dlgCommonDialog;
    dialog.Flags = PrinterDialogFlags;
    bool cancelled = false;
    try {
        dialog.ShowPrinter();
    } catch (const forms::RunTimeError &e) {
        if (e.number() != forms::err::CancelSelected)
            throw;
        cancelled = true;
    }
    platform::Printer &printer = platform::ThePrinter();
    if (!cancelled) {
        const float copies = static_cast<float>(dialog.Copies);
        main.sbStatusBar.setPanelText(1, (german ? "Umrichter Setup ausdrucken nach " : "Printing Inverter Set-Up to ") +
                                             printer.DeviceName());
        try {
            // The document is asked for again: the dialog may have let the active window change.
            if (const document::SetupDocument *active = document::activeSetupDocument())
                print::PrintSetup(*active, copies);
        } catch (const forms::RunTimeError &e) {
            failure = e;
        }
    }
    main.sbStatusBar.setPanelText(1, IdleStatusText(language));
    // What a failure cut short still goes out; after the last copy nothing is pending.
    try {
        printer.EndDoc();
    } catch (const forms::RunTimeError &e) {
        if (!failure)
            failure = e;
    }
    if (failure)
        forms::MsgBox(forms::errorReportText(*failure, german) + "\r" + printer.DeviceName(), forms::mb::Critical,
                      title);
}

} // namespace orvane::shell
