#pragma once

#include "forms/Hook.h"

namespace orvane::document {

// What a set-up document asks of the main window that holds it. The shell implements it and the
// program's composition root installs it in documentHostSlot. The main window's menu items are reached by name
// (DocumentMenuItems, SetupDocument.h).
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // File, Save on the active child window. Sets the document's FileChange to "No" before it
    // writes; a cancelled Save As dialog leaves it "Yes".
    virtual void mnuFileSave_Click() = 0;

    // Removes the check mark of the Simulator menu item and unloads the virtual inverter window.
    virtual void uncheckSimulatorAndUnloadInverter() = 0;
};

// The seam of the documents' host.
forms::Slot<DocumentHost> &documentHostSlot();

} // namespace orvane::document
