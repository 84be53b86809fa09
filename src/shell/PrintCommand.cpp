/*
 * Runs the print command from the menu check through the printer dialog to the closing of the
 * print job. The copy count from the dialog goes to the print code with the active document, and a
 * run-time error raised there is held until the status bar is idle again. A cancel skips the
 * printing but still passes through the closing steps.
 */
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
    float copies = 0;
    bool cancelled = false;
    try {
        copies = print::askPrinterCopies(main.dlgCommonDialog);
    } catch (const forms::RunTimeError &e) {
        // Only a cancel is absorbed here; another run-time error leaves the command before the
        // status bar has been touched.
        if (e.number() != forms::err::CancelSelected)
            throw;
        cancelled = true;
    }
    platform::Printer &printer = platform::ThePrinter();
    if (!cancelled) {
        main.sbStatusBar.setPanelText(1, (german ? "Umrichter Setup ausdrucken nach " : "Printing Inverter Set-Up to ") +
                                             printer.DeviceName());
        try {
            // The document is asked for again: the dialog may have let the active window change.
            if (const document::SetupDocument *active = document::activeSetupDocument())
                print::PrintSetup(*active, copies);
        } catch (const forms::RunTimeError &e) {
            // Kept rather than reported at once, so that the status bar returns to idle before
            // finishPrintCommand receives it.
            failure = e;
        }
    }
    main.sbStatusBar.setPanelText(1, IdleStatusText(language));
    // What a failure cut short still goes out; after the last copy nothing is pending.
    print::finishPrintCommand(failure, german);
}

} // namespace orvane::shell
