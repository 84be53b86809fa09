#pragma once

#include <functional>
#include <string>
#include <vector>

#include "document/common/DocumentHost.h"
#include "document/common/SetupDocument.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Workspace.h"

namespace orvane::document::testing {

// A main window with the document menu items and the two services a document asks of it.
class FakeMain : public forms::Form, public DocumentHost {
public:
    FakeMain() : forms::Form("frmMain")
    {
        setMDIForm(true);
        for (forms::Menu *m : items())
            m->setEnabled(false);
        Simulator.setChecked(true);
        mnuFileNew.setEnabled(false);
    }

    forms::Menu mnuFileDownload{this, "mnuFileDownload"};
    forms::Menu mnuFilePrint{this, "mnuFilePrint"};
    forms::Menu mnuFileSave{this, "mnuFileSave"};
    forms::Menu mnuFileSaveAs{this, "mnuFileSaveAs"};
    forms::Menu mnuCreateTXT{this, "mnuCreateTXT"};
    forms::Menu mnuFileUpload{this, "mnuFileUpload"};
    forms::Menu mnuFanLoad{this, "mnuFanLoad"};
    forms::Menu mnuPID{this, "mnuPID"};
    forms::Menu mnuSLV{this, "mnuSLV"};
    forms::Menu Simulator{this, "Simulator"};
    forms::Menu mnuFileImportKYV{this, "mnuFileImportKYV"};
    forms::Menu mnuFileImportVPX{this, "mnuFileImportVPX"};
    // Not a document menu item: stays as it is.
    forms::Menu mnuFileNew{this, "mnuFileNew"};

    std::vector<forms::Menu *> items()
    {
        return {&mnuFileDownload, &mnuFilePrint, &mnuFileSave, &mnuFileSaveAs,    &mnuCreateTXT,    &mnuFileUpload,
                &mnuFanLoad,      &mnuPID,       &mnuSLV,      &Simulator,        &mnuFileImportKYV, &mnuFileImportVPX};
    }
    // How many of the twelve items are enabled.
    int enabledItems()
    {
        int n = 0;
        for (forms::Menu *m : items())
            n += m->Enabled() ? 1 : 0;
        return n;
    }

    // Save marks the active document saved unless the user cancels its Save As dialog.
    bool saveSucceeds = true;
    std::vector<std::string> savedCaptions;
    int inverterUnloads = 0;

    void mnuFileSave_Click() override
    {
        auto *doc = dynamic_cast<SetupDocument *>(workspace().ActiveForm());
        savedCaptions.push_back(doc ? doc->Caption() : "(none)");
        if (doc && saveSucceeds)
            doc->FileChange.setText("No");
    }
    void uncheckSimulatorAndUnloadInverter() override
    {
        Simulator.setChecked(false);
        ++inverterUnloads;
    }
};

// A child window that is not a set-up document (the browser).
class FakeBrowser : public forms::Form {
public:
    explicit FakeBrowser(std::string caption) : forms::Form("frmBrowser")
    {
        setMDIChild(true);
        setCaption(caption);
    }
};

} // namespace orvane::document::testing
