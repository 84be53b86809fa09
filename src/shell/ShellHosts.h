#pragma once

#include "compare/CompareHost.h"
#include "document/common/DocumentHost.h"
#include "select/SelectionHost.h"

namespace orvane::shell {

// The shell's side of the model selection: the language and region of the options window and
// the main window as the dialog's owner and its File, Open.
class ModelSelectionHost : public select::SelectionHost {
public:
    bool germanSelected() override;
    bool regionSelected(document::Region region) override;
    forms::Form *dialogOwner() override;
    void openSetupFile() override;
};

// The shell's side of the compare window: the language option, the main window's common dialog,
// ProgressSwitch, the progress window's bar and the set-up loaders of both families.
class CompareFilesHost : public compare::CompareHost {
public:
    bool germanSelected() override;
    forms::CommonDialog &commonDialog() override;
    void setProgressSwitch(const std::string &value) override;
    void resetProgressBar() override;
    void loadSetupFile(document::DocumentFamily family, std::string &path) override;
};

// The main window as the host of the set-up documents: the workspace's main form when it is one
// (a document that closes with no main window has nobody to tell, and its Save saves nothing).
class MainWindowDocumentHost : public document::DocumentHost {
public:
    void mnuFileSave_Click() override;
    void uncheckSimulatorAndUnloadInverter() override;

private:
    static document::DocumentHost *mainWindow();
};

// The region of the factory defaults for the documents (document::currentRegion): the selected
// button of the options' Defaults, European when none is selected.
int SelectedRegion();

// Whether titan set-ups carry their second motor set (link::da300::secondMotorSetAvailable): not
// when the options' AdvFeature(0), "Not available for selection.", is selected.
bool SecondMotorSetAvailable();

} // namespace orvane::shell
