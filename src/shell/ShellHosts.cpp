/*
 * Connects the document, model selection and compare code to the shell through small host classes,
 * plus two free functions that read the options. The hosts keep no state of their own and fetch
 * the main form, the options or the progress window on each call. Requests to the main window are
 * dropped when it is absent, except for the common dialog, whose caller needs a reference and gets
 * a run-time error instead.
 */
#include "shell/ShellHosts.h"

#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "shell/SetupTransfer.h"
#include "shell/frmComms.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"

namespace orvane::shell {

document::DocumentHost *MainWindowDocumentHost::mainWindow()
{
    // The cast gives null both when there is no main form and when that form is no DocumentHost,
    // so both callers test the result.
    return dynamic_cast<document::DocumentHost *>(forms::Workspace::current().mainForm());
}

void MainWindowDocumentHost::mnuFileSave_Click()
{
    if (document::DocumentHost *main = mainWindow())
        main->mnuFileSave_Click();
}

void MainWindowDocumentHost::uncheckSimulatorAndUnloadInverter()
{
    if (document::DocumentHost *main = mainWindow())
        main->uncheckSimulatorAndUnloadInverter();
}

bool ModelSelectionHost::germanSelected()
{
    return forms::instance<frmOptions>().selectedLanguage() == Language::German;
}

bool ModelSelectionHost::regionSelected(document::Region region)
{
    return forms::instance<frmOptions>().Defaults(region).Value();
}

// Passes MainForm on as it is, null included, so the caller has to accept a dialog without an
// owner.
forms::Form *ModelSelectionHost::dialogOwner() { return MainForm; }

void ModelSelectionHost::openSetupFile()
{
    if (MainForm)
        MainForm->mnuFileOpen_Click();
}

bool CompareFilesHost::germanSelected()
{
    return forms::instance<frmOptions>().selectedLanguage() == Language::German;
}

forms::CommonDialog &CompareFilesHost::commonDialog()
{
    if (!MainForm)
        forms::raise(forms::err::ObjectVariableNotSet);
    return MainForm->dlgCommonDialog;
}

void CompareFilesHost::setProgressSwitch(const std::string &value) { ProgressSwitch = value; }

void CompareFilesHost::resetProgressBar() { forms::instance<frmComms>().PBar1.setValue(0); }

void CompareFilesHost::loadSetupFile(document::DocumentFamily family, std::string &path) { LoadSetup(family, path); }

int SelectedRegion()
{
    // Looks for an options window that is already loaded, so asking for the region does not load
    // one as a side effect.
    auto *options = forms::Workspace::current().loadedInstance<frmOptions>();
    // A negative index covers both cases, no options window and no selected button, and the next
    // line turns either into European.
    const int selected = options ? forms::selectedIndex(options->Defaults) : -1;
    return selected < 0 ? int(document::European) : selected;
}

bool SecondMotorSetAvailable()
{
    // The settings store is loaded first when it is not.
    return !forms::instance<frmOptions>().AdvFeature(0).Value();
}

} // namespace orvane::shell
