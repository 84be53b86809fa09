#include "document/common/RefuseNoDocument.h"

#include "document/common/SetupDocument.h"
#include "forms/Services.h"
#include "forms/Workspace.h"

namespace orvane::document {

namespace {

// Whether the settings store (reached by name) has German selected.
bool germanSelected()
{
    for (forms::Form *form : forms::Workspace::current().Forms()) {
        if (form->Name() != "frmOptions")
            continue;
        if (auto *option = dynamic_cast<forms::OptionButton *>(form->findControl("Language", 1)))
            return option->Value();
    }
    return false;
}

} // namespace

SetupDocument *activeSetupDocumentOrRefuse(const QString &title)
{
    if (SetupDocument *doc = activeSetupDocument())
        return doc;
    forms::MsgBox(germanSelected() ? "Das aktive Fenster ist kein Setup-Dokument."
                                   : "The active window is not a set-up document.",
                  forms::mb::Exclamation | forms::mb::OkOnly, title.toStdString());
    return nullptr;
}

} // namespace orvane::document
