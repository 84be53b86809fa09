#pragma once

#include "forms/Hook.h"

#include "document/common/Region.h"

namespace orvane::forms {
class Form;
}

namespace orvane::select {

// What the model selection and the fillers of new documents ask of the program around them: the
// choices of the options window and the main window. The shell implements it; the program's
// composition root installs it.
class SelectionHost {
public:
    virtual ~SelectionHost() = default;

    // True when the user chose the German texts.
    virtual bool germanSelected() = 0;
    // True when this region's button of the options' Defaults is selected (read whenever a
    // step needs it; none may be selected).
    virtual bool regionSelected(document::Region region) = 0;
    // The window that owns the model-selection dialog: the main window (null when it has gone).
    virtual forms::Form *dialogOwner() = 0;
    // File, Open of the main window, for the dialog's button that opens an existing set-up.
    // Does nothing when the main window has gone.
    virtual void openSetupFile() = 0;
};

// The seam of the host.
forms::Slot<SelectionHost> &selectionHostSlot();

// The host installed; raises forms::MissingHook when there is none.
SelectionHost &selectionHost();

} // namespace orvane::select
