#pragma once

#include "forms/Hook.h"

#include <string>

#include "document/common/SetupDocument.h"

namespace orvane::forms {
class CommonDialog;
}

// What the compare window asks of the program around it: the options' language, the main
// window's file dialog, the switch of the transfer progress window and its bar, and the loader of
// a set-up file of either family. The shell implements it; the composition root installs it.
namespace orvane::compare {

class CompareHost {
public:
    virtual ~CompareHost() = default;

    // True when the options have the German texts selected.
    virtual bool germanSelected() = 0;
    // The main window's common dialog (dlgCommonDialog).
    virtual forms::CommonDialog &commonDialog() = 0;
    // Sets ProgressSwitch ("ON" or "OFF").
    virtual void setProgressSwitch(const std::string &value) = 0;
    // Sets the progress window's bar (frmComms.PBar1) to 0; the window is loaded, not shown.
    virtual void resetProgressBar() = 0;
    // Loads the set-up file at path into a new document of the family (LoadRO100Setup,
    // LoadDA300Setup); path is written back as the loader leaves it.
    virtual void loadSetupFile(document::DocumentFamily family, std::string &path) = 0;
};

// The seam of the host.
forms::Slot<CompareHost> &compareHostSlot();

// The host installed; raises forms::MissingHook when there is none.
CompareHost &compareHost();

} // namespace orvane::compare
