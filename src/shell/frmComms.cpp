/*
 * Shows how far a transfer has come and offers free functions to prepare, relabel and unload the
 * window. Preparing must come first, since it loads the window and sets the bar's range for the
 * connected model. The verify text appears only if that window is still loaded and ProgressSwitch
 * is "ON".
 */
#include "shell/frmComms.h"

#include "forms/Workspace.h"
#include "shell/KYV32Main.h"
#include "shell/frmOptions.h"

namespace orvane::shell {

frmComms::frmComms() : Form("frmComms")
{
    setCaption("frmComms");
    setBorderStyle(3);
    // Without a control box the title bar offers no button to close the window during a transfer.
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setWidth(4515);
    setHeight(1170);
    setScaleSize(4425, 795);

    PBar1.setMin(0);
    PBar1.Move(120, 120, 4215, 255);
    PLLabel.setCaption("Parameter:");
    PLLabel.Move(120, 480, 855, 255);
    forms::Label &code = PLabel.Load(0);
    code.setCaption(".........");
    code.Move(1080, 480, 2055, 255);
    forms::Label &count = PLabel.Load(1);
    count.setCaption("#");
    count.Move(3360, 480, 975, 255);
}

void frmComms::Form_Load()
{
    // Whatever is not English gets the German caption; Language(1) is not consulted.
    const bool english = forms::instance<frmOptions>().Language(0).Value();
    setCaption(english ? "Communication Status" : "Kommunikation Status");
    PLLabel.setCaption("Parameter:");
}

int ProgressMaximum(const std::string &modelWord)
{
    if (modelWord == "Z100")
        return 80;
    if (modelWord == "RO100")
        return 130;
    if (modelWord == "DA300")
        return 265;
    if (modelWord == "R300I")
        return 170;
    return 0;
}

void PrepareProgressWindow(const std::string &modelWord)
{
    frmComms &comms = forms::instance<frmComms>();
    comms.Show(forms::ShowMode::Modeless, nullptr);
    // The maximum, the bar and the code label are set afresh each time, because a window that is
    // still loaded would show the last transfer's values.
    comms.PBar1.setMax(ProgressMaximum(modelWord));
    comms.PBar1.setValue(0);
    comms.PLabel(0).setCaption(".............");
    // A modeless Show returns at once, so the window is painted here before the caller goes on
    // with its work.
    comms.Refresh();
}

void ShowVerifying()
{
    if (ProgressSwitch != "ON")
        return;
    // Uses a window that exists already; asking with forms::instance would bring up a progress
    // window nobody prepared.
    frmComms *comms = forms::Workspace::current().loadedInstance<frmComms>();
    if (!comms)
        return;
    const bool english = forms::instance<frmOptions>().Language(0).Value();
    comms->PLabel(0).setCaption(english ? "Verifying" : "Überprüfen");
    comms->Refresh();
}

void UnloadProgressWindow() { forms::Workspace::current().unloadInstance<frmComms>(); }

} // namespace orvane::shell
