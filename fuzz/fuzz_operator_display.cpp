// The operator display as the autotune wizard reads it, from a drive that answers any bytes (fed
// to the port as FeedLine.h tells; the first input byte picks the set-up family, the tuning
// method and the language): the wizard runs the whole tuning of the active document's family,
// polling the display text (the panel read of the RO100 family, the operator text of the DA300
// family) until it tells the end, an error or a failure. Whatever the drive shows, the wizard
// ends with the port closed, the progress steps on again and no error escaped, and Exit closes
// it.

#include "FeedLine.h"
#include "FuzzProgram.h"
#include "wizards/WizardSLV.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::FuzzProgram &p = fuzz::program();
    const bool da300 = data[0] & 1;
    const bool dynamic = data[0] & 2;
    const bool german = data[0] & 4;
    // The wizard tunes a fulmar of the RO100 family and, of the titan documents, a plain DA300.
    const testsupport::Variant &v = fuzz::kDriveSetups[da300 ? fuzz::kTitanSetup : fuzz::kFulmarSetup];
    document::SetupDocument &doc = fuzz::FuzzProgram::newDocument(v.model, v.voltageClass);
    if (da300) {
        doc.InvModel.setText("DA300 11");
        doc.FileChange.setText("No");
    }
    shell::frmMain &main = p.readyForDrive();
    const fuzz::FeedPorts feed(data + 1, size - 1, p.env.clock);
    shell::ProgressSwitch = "ON";

    bool opened = false;
    p.env.modalHost.onShow = [&](forms::Form &form) {
        auto *w = dynamic_cast<wizards::WizardSLV *>(&form);
        if (!w)
            return;
        opened = true;
        if (dynamic)
            w->TuneType(1).userClick();
        w->Q1But.userClick();
        for (int i = 0; i < 3; ++i)
            w->Check(i).userClick();
        w->StartBut.userClick();
        // Closed; the input mode is the one the last step left (the Upload at the end of a
        // tuning leaves binary mode when its series probe fails, as every probe does).
        fuzz::check(!main.MSComm1.PortOpen(), "the tuning left the port open");
        fuzz::check(w->CancelBut.Enabled(), "Exit is not enabled after the tuning");
        w->CancelBut.userClick();
        fuzz::check(!w->isLoaded(), "Exit left the wizard loaded");
    };
    wizards::ShowWizardSLV(german ? wizards::Language::German : wizards::Language::English, &main);
    p.env.modalHost.onShow = nullptr;
    fuzz::check(opened, "the wizard did not open");
    fuzz::check(shell::ProgressSwitch == "ON", "the progress steps were not switched on again");
    fuzz::check(p.env.errors.errors.empty(), "an error escaped the wizard");
    fuzz::FuzzProgram::closeDocumentsBut(nullptr);
    return 0;
}
