#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "select/DA300Filler.h"
#include "select/RO100Filler.h"
#include "select/SelectFixture.h"
#include "support/ControlDump.h"
#include "wizards/WizardFan.h"
#include "wizards/WizardPID.h"

namespace orvane::wizardtest {

using document::SetupDocument;
using select::frmSelect;

// New documents of both families, made as File, New makes them, and the two wizards opened
// through the main window's commands while a test acts in them.
class WizardTest : public selecttest::SelectTest {
protected:
    WizardTest()
    {
        select::InstallRO100Fillers();
        select::InstallDA300Fillers();
    }

    SetupDocument &ro100(const std::string &size = "0.7", bool german = false)
    {
        return newDocument(">kTORVA< ZN marabou " + size, "400V", german);
    }
    SetupDocument &titan(bool german = false) { return newDocument(">kTORVA< ZN titan 11", "400V", german); }

    // Closes a document without asking about its changes.
    static void discard(SetupDocument &doc)
    {
        doc.FileChange.setText("No");
        doc.Unload();
    }

    template <class W> void withWizard(void (shell::frmMain::*command)(), const std::function<void(W &)> &act)
    {
        env.modalHost.onShow = [&](forms::Form &form) {
            if (auto *w = dynamic_cast<W *>(&form))
                act(*w);
        };
        (mainForm().*command)();
        env.modalHost.onShow = nullptr;
    }
    void withFan(const std::function<void(wizards::WizardFan &)> &act)
    {
        withWizard<wizards::WizardFan>(&shell::frmMain::mnuFanLoad_Click, act);
    }
    void withPID(const std::function<void(wizards::WizardPID &)> &act)
    {
        withWizard<wizards::WizardPID>(&shell::frmMain::mnuPID_Click, act);
    }

    // Opens the wizard through the command once for each page and each way out (Cancel, the close
    // box); each time the wizard is prepared, taken to the page and left. The document and its
    // FileChange stay as they were, and no box is shown.
    template <class W>
    void expectLeavingChangesNothing(SetupDocument &doc, void (shell::frmMain::*command)(), int pages,
                                     const std::function<void(W &)> &prepare)
    {
        const auto before = dump(doc);
        const std::string fileChange = doc.FileChange.Text();
        for (int page = 0; page < pages; ++page) {
            for (const bool closeBox : {false, true}) {
                SCOPED_TRACE(std::to_string(page) + (closeBox ? " close box" : " cancel"));
                withWizard<W>(command, [&](W &w) {
                    prepare(w);
                    press(w.PageButton(1), page);
                    if (closeBox)
                        w.userClose();
                    else
                        w.CancelBut.userClick();
                    EXPECT_FALSE(w.isLoaded());
                });
                EXPECT_EQ(dump(doc), before);
                EXPECT_EQ(doc.FileChange.Text(), fileChange);
            }
        }
        EXPECT_TRUE(env.messageBox.calls.empty());
    }

    // The one box of a Finish that could not write: critical, with the error report of a text
    // that no item of a list holds.
    void expectFinishRefused(const char *title) const
    {
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Critical);
        EXPECT_EQ(env.messageBox.calls[0].title, title);
        EXPECT_EQ(env.messageBox.calls[0].text,
                  forms::errorReportText(forms::RunTimeError(forms::err::PropertyCannotBeSet), false));
    }

    static std::vector<std::string> lines(const forms::ListBox &list) { return list.items(); }
    static forms::ScrollBar &slider(SetupDocument &doc, int i) { return doc.HScroll1(i); }
    static forms::ComboBox &list(SetupDocument &doc, const char *name)
    {
        return *dynamic_cast<forms::ComboBox *>(doc.findControl(name));
    }
    static forms::OptionButton &option(SetupDocument &doc, const char *name, int i)
    {
        return *dynamic_cast<forms::OptionButton *>(doc.findControl(name, i));
    }
    static std::map<std::string, std::vector<std::string>> dump(const SetupDocument &doc)
    {
        return testsupport::dumpByControl(doc);
    }
    static void press(forms::CommandButton &b, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            b.userClick();
    }
};

// Records the edits made to the named controls of a document, in order, as "HScroll1(33)=300",
// "Combo5=1-Reduced Torque" or "VBoost(1)".
class WriteLog {
public:
    WriteLog(SetupDocument &doc, const std::set<std::string> &names)
    {
        for (forms::Control *c : doc.controls()) {
            if (!names.count(c->Name()))
                continue;
            m_observers.push_back(
                {c, c->addObserver([this](forms::Control &control, forms::Prop p) { record(control, p); })});
        }
    }
    ~WriteLog()
    {
        for (auto &[c, id] : m_observers)
            c->removeObserver(id);
    }
    std::vector<std::string> entries;

private:
    void record(forms::Control &c, forms::Prop p)
    {
        if (auto *bar = dynamic_cast<forms::ScrollBar *>(&c); bar && p == forms::Prop::Value)
            entries.push_back(c.displayName() + "=" + std::to_string(bar->Value()));
        else if (auto *combo = dynamic_cast<forms::ComboBox *>(&c); combo && p == forms::Prop::Selection)
            entries.push_back(c.displayName() + "=" + combo->Text());
        else if (auto *button = dynamic_cast<forms::OptionButton *>(&c);
                 button && p == forms::Prop::Value && button->Value())
            entries.push_back(c.displayName());
    }
    std::vector<std::pair<forms::Control *, int>> m_observers;
};

} // namespace orvane::wizardtest
