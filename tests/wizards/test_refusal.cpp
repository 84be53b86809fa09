/*
 * Checks how the fan and PID menu commands of the main form behave with and without an active
 * set-up document. The tests call the click handlers directly, then read what the environment
 * recorded: message boxes shown and modal windows opened. Those records grow with each call, so
 * loops over several cases clear them between passes.
 */
#include <gtest/gtest.h>

#include "WizardFixture.h"
#include "document/common/RefuseNoDocument.h"

namespace orvane::wizardtest {
namespace {

// A child window that is no set-up document.
class OtherChild : public forms::Form {
public:
    OtherChild() : forms::Form("frmBrowser") { setMDIChild(true); }
};

TEST_F(WizardTest, CommandsRefuseWhenTheActiveWindowIsNoSetupDocument)
{
    struct Case {
        // A member pointer lets one loop drive both handlers through the same checks.
        void (shell::frmMain::*command)();
        bool german;
        const char *title;
        const char *text;
    };
    const Case cases[] = {
        {&shell::frmMain::mnuFanLoad_Click, false, "Pump, fan", "The active window is not a set-up document."},
        {&shell::frmMain::mnuFanLoad_Click, true, "Pumpe, Lüfter", "Das aktive Fenster ist kein Setup-Dokument."},
        {&shell::frmMain::mnuPID_Click, false, "PID controller", "The active window is not a set-up document."},
        {&shell::frmMain::mnuPID_Click, true, "PID Regler", "Das aktive Fenster ist kein Setup-Dokument."},
    };
    ro100();
    forms::Workspace::current().create<OtherChild>().Show();
    // Stops the test here if a document is still active, since the refusals below depend on there
    // being none.
    ASSERT_EQ(active(), nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        setGerman(c.german);
        mainForm().ApplyLanguage(c.german ? shell::Language::German : shell::Language::English);
        env.messageBox.calls.clear();
        (mainForm().*c.command)();
        EXPECT_TRUE(env.modalHost.shown.empty());
        // Asserted rather than expected, because calls[0] is read next and must exist.
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].text, c.text);
        EXPECT_EQ(env.messageBox.calls[0].title, c.title);
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Exclamation);
    }
}

TEST_F(WizardTest, RefusalReturnsTheActiveDocumentWithoutABox)
{
    SetupDocument &doc = titan();
    // Compares addresses, so an equal copy of the document would not pass.
    EXPECT_EQ(document::activeSetupDocumentOrRefuse("Print"), &doc);
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(WizardTest, DisabledCommandsOpenNothing)
{
    ro100();
    mainForm().mnuFanLoad.setEnabled(false);
    mainForm().mnuPID.setEnabled(false);
    mainForm().mnuFanLoad_Click();
    mainForm().mnuPID_Click();
    EXPECT_TRUE(env.modalHost.shown.empty());
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(WizardTest, CommandsOpenTheWindowOfTheLanguageOption)
{
    ro100();
    for (const bool german : {false, true}) {
        setGerman(german);
        env.modalHost.shown.clear();
        mainForm().mnuFanLoad_Click();
        mainForm().mnuPID_Click();
        // Order counts: the fan window must come first, then the PID one, with nothing else
        // opened.
        EXPECT_EQ(env.modalHost.shown, german ? (std::vector<std::string>{"WizardFan2", "WizardPID2"})
                                              : (std::vector<std::string>{"WizardFan", "WizardPID"}));
    }
}

} // namespace
} // namespace orvane::wizardtest
