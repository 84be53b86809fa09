#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/common/SetupDocument.h"
#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "forms/Workspace.h"
#include "select/frmSelect.h"
#include "shell/ShellFixture.h"
#include "support/MarkingSpy.h"
#include "support/Variants.h"

namespace orvane::selecttest {

using document::DocLanguage;
using document::SetupDocument;

// One call of the RO100-family change marking, as the marking found the program.
struct MarkCall {
    forms::Form *active;
    int suppressed;
    std::string fileChange;
};

// The shell as at start-up with the program's own model selection: File, New shows the dialog and
// the test acts in it while it is open.
class SelectTest : public shelltest::ShellTest {
protected:
    SelectTest()
    {
        select::ResetSelectState();
        compose(selectPieces());
        shell::MainForm = &mainForm();
        markingSpy.onRO100 = [this] {
            const auto *doc = document::activeSetupDocument();
            marks.push_back({forms::Workspace::current().ActiveForm(), shell::MarkingSuppressed,
                             doc ? doc->FileChange.Text() : std::string()});
        };
    }
    ~SelectTest() override { select::ResetSelectState(); }

    // The shell's pieces with the program's own model selection and the marking spy (the
    // program's own change marking when realMarking is set).
    app::ProgramPieces selectPieces()
    {
        app::ProgramPieces pieces = programPieces();
        pieces.shell.showModelSelection = {}; // the program's own dialog
        pieces.documents.marking = realMarking ? nullptr : &markingSpy;
        return pieces;
    }

    void setGerman(bool german) { options().Language(german ? 1 : 0).setValue(true); }

    // Opens the dialog through File, New and runs act while it is shown.
    void withDialog(const std::function<void(select::frmSelect &)> &act)
    {
        bool shown = false;
        env.modalHost.onShow = [&](forms::Form &form) {
            if (auto *dialog = dynamic_cast<select::frmSelect *>(&form)) {
                shown = true;
                act(*dialog);
            }
        };
        mainForm().mnuFileNew_Click();
        env.modalHost.onShow = nullptr;
        ASSERT_TRUE(shown);
    }

    // Opens the dialog, chooses variant k and item i, and presses OK.
    void createThroughDialog(int k = 0, int item = 0)
    {
        withDialog([&](select::frmSelect &d) {
            d.SelectInv(k).userClick();
            d.modelList(k).userPick(item);
            d.OKButton.userClick();
        });
    }

    // Every model the dialog offers, variant by variant, with the variant's voltage class.
    struct OfferedModel {
        std::string model;
        std::string voltageClass;
    };
    std::vector<OfferedModel> everyModel()
    {
        std::vector<OfferedModel> out;
        withDialog([&](select::frmSelect &d) {
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i < d.modelList(k).ListCount(); ++i)
                    out.push_back({d.modelList(k).List(i), testsupport::kVariants[k].voltageClass});
            d.CancelButton.userClick();
        });
        return out;
    }

    static std::vector<SetupDocument *> documents()
    {
        std::vector<SetupDocument *> out;
        for (forms::Form *f : forms::Workspace::current().children())
            if (auto *doc = dynamic_cast<SetupDocument *>(f))
                out.push_back(doc);
        return out;
    }
    static SetupDocument *active() { return document::activeSetupDocument(); }

    // A new document as File, New makes it (the fillers installed), then as saved: no unsaved
    // changes, the language option back to English, no message box recorded. German documents
    // are made through the German creators (LoadInverter2, LoadInverter4).
    SetupDocument &newDocument(const std::string &model, const std::string &voltageClass, bool german)
    {
        setGerman(german);
        const bool titan = model.starts_with(document::model::Titan);
        (titan ? (german ? select::frmSelect::LoadInverter4 : select::frmSelect::LoadInverter3)
               : (german ? select::frmSelect::LoadInverter2 : select::frmSelect::LoadInverter))(model, voltageClass,
                                                                                                  "NotFiled");
        SetupDocument *doc = active();
        if (!doc)
            throw std::runtime_error("no document was created");
        doc->FileChange.setText("No");
        setGerman(false);
        env.messageBox.calls.clear();
        return *doc;
    }
    static bool dialogLoaded()
    {
        return forms::Workspace::current().loadedInstance<select::frmSelect>() != nullptr;
    }
    std::vector<std::string> boxTitles() const
    {
        std::vector<std::string> out;
        for (const auto &c : env.messageBox.calls)
            out.push_back(c.title);
        return out;
    }

    std::vector<MarkCall> marks;
    // In the place of the program's change marking; records the RO100-family marks.
    testsupport::MarkingSpy markingSpy;
    bool realMarking = false;
};

} // namespace orvane::selecttest
