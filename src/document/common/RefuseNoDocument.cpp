/*
 * Finds the active set-up document for a command, or tells the user that there is none. The
 * language of that message is looked up afresh on each call among the loaded forms.
 */
#include "document/common/RefuseNoDocument.h"

#include "document/common/SetupDocument.h"
#include "forms/Controls.h"
#include "forms/Services.h"
#include "forms/Workspace.h"

namespace orvane::document {

bool languageSelected(int index)
{
    // The settings store belongs to the shell; its language group is read by name.
    for (forms::Form *form : forms::Workspace::current().Forms()) {
        if (form->Name() != "frmOptions")
            continue;
        const auto *option = dynamic_cast<const forms::OptionButton *>(form->findControl("Language", index));
        // The first form named frmOptions decides; a missing button, or a control of another type,
        // reads as not selected, so germanSelected falls back to English.
        return option && option->Value();
    }
    return false;
}

bool germanSelected() { return languageSelected(1); }

SetupDocument *activeSetupDocumentOrRefuse(const QString &title)
{
    if (SetupDocument *doc = activeSetupDocument())
        return doc;
    forms::MsgBox(germanSelected() ? "Das aktive Fenster ist kein Setup-Dokument."
                                   : "The active window is not a set-up document.",
                  forms::mb::Exclamation, title.toStdString());
    return nullptr;
}

} // namespace orvane::document
