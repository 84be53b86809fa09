/*
 * Writes the active set-up document as a text file. The command asks for a path, has the listing
 * filled from the document, turns header and listing into bytes in memory and only then hands them
 * to the atomic write. A run-time error in these last three steps ends in one message box, and the
 * status bar then returns to idle as after a success.
 */
#include "shell/SetupTextFile.h"

#include <QString>

#include "document/common/RefuseNoDocument.h"
#include "document/common/SetupDocument.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "forms/files.h"
#include "listing/SetupListing.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"

namespace orvane::shell {

QByteArray SetupTextFile(const document::SetupDocument &doc, const listing::Lines &lines)
{
    // The header is four lines whatever texts a file brought: a line break in them is a space.
    forms::LineWriter file;
    file.writeLine(forms::OneLineText(doc.ProjectText.Text()));
    file.writeLine();
    file.writeLine(forms::OneLineText(doc.InvModel.Text()));
    file.writeLine();
    for (const std::string &line : lines) {
        // The first empty entry ends the listing: entries "A", "", "B" give only "A" after the
        // header.
        if (line.empty())
            break;
        file.writeLine(line);
    }
    return file.bytes();
}

void CreateTextFile(frmMain &main)
{
    const std::string title = main.mnuCreateTXT.Caption();
    const document::SetupDocument *doc = document::activeSetupDocumentOrRefuse(QString::fromStdString(title));
    if (!doc)
        return;
    const bool german = !forms::instance<frmOptions>().Language(0).Value();
    const Language language = german ? Language::German : Language::English;

    forms::CommonDialog &dialog = main.dlgCommonDialog;
    dialog.DialogTitle = "TXT Save As";
    dialog.Filter = "Text File (*.TXT)|*.TXT";
    // The same value as SaveAsFlags in SetupFileCommands.cpp: ask before replacing a file, no
    // read-only box.
    dialog.Flags = 6;
    // Cleared first, because the dialog object is shared with other commands and an empty name
    // afterwards means that no file was chosen.
    dialog.FileName = "";
    try {
        dialog.ShowSave();
    } catch (const forms::RunTimeError &e) {
        // With cancel-as-error on (after a print), a cancel arrives as an error: still a cancel.
        if (e.number() == forms::err::CancelSelected)
            return;
        throw;
    }
    const std::string path = dialog.FileName;
    if (path.empty())
        return;

    main.sbStatusBar.setPanelText(1, (german ? "Speichern in Datei " : "Saving File to ") + path);
    try {
        listing::Lines lines; // fresh and empty for each run
        listing::ListSetup(*doc, lines);
        forms::atomicWrite(path, SetupTextFile(*doc, lines));
    } catch (const forms::RunTimeError &e) {
        forms::MsgBox(forms::errorReportText(e, german, path), forms::mb::Critical, title);
    }
    main.sbStatusBar.setPanelText(1, IdleStatusText(language));
}

} // namespace orvane::shell
