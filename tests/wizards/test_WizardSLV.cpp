// The SLV wizard's window: the command's model gate, the pages and how they are left, the
// diagnostic view and the texts of both windows.

#include <gtest/gtest.h>

#include "AutotuneFixture.h"
#include "document/common/RefuseNoDocument.h"

namespace orvane::wizardtest {
namespace {

using Lines = std::vector<std::string>;

// The refusal must come from the command itself, before any window is shown or any tuning starts.
// The text follows the language, but the title is the same in both.
TEST_F(AutotuneTest, TheCommandRefusesEveryVariantButFulmar)
{
    struct Case {
        const char *model;
        bool german;
        const char *text;
    };
    const char *english = "SLV Autotune function is not available\nfor the >kTORVA< linnet/marabou/titan series inverter !";
    const char *german = "SLV Autotuning ist nicht verfügbar bei >kTORVA< ZN linnet/marabou/titan !";
    const Case cases[] = {
        {">kTORVA< ZN linnet 0.4", false, english}, {">kTORVA< ZN marabou 2.2", false, english},
        {">kTORVA< ZN titan 11", false, english},    {">kTORVA< ZN linnet 0.4", true, german},
        {">kTORVA< ZN marabou 2.2", true, german},   {">kTORVA< ZN titan 11", true, german},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + (c.german ? " German" : " English"));
        document(c.model, c.german);
        setGerman(c.german);
        // The recorded boxes and windows are cleared in each round, so the count of one belongs to
        // this model alone.
        env.messageBox.calls.clear();
        env.modalHost.shown.clear();
        mainForm().mnuSLV_Click();
        EXPECT_TRUE(env.modalHost.shown.empty());
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].text, c.text);
        EXPECT_EQ(env.messageBox.calls[0].title, "SLV Wizard");
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Exclamation);
        EXPECT_TRUE(tuning->log.empty());
        closeDocuments();
    }
}

TEST_F(AutotuneTest, TheCommandOpensTheWindowOfTheLanguageForAFulmar)
{
    for (const bool german : {false, true}) {
        fulmar(german);
        setGerman(german);
        env.modalHost.shown.clear();
        mainForm().mnuSLV_Click();
        // Exactly one window may be shown, and each language has a form name of its own.
        EXPECT_EQ(env.modalHost.shown, Lines{german ? "WizardSLV2" : "WizardSLV"});
        EXPECT_TRUE(env.messageBox.calls.empty());
        closeDocuments();
    }
}

TEST_F(AutotuneTest, TheCommandWithoutASetupDocumentRefusesAndADisabledOneDoesNothing)
{
    // An MDI child that is not a set-up document. It is shown after the Fulmar document and so
    // becomes the active window, which proves that the command looks at the active window and is
    // not satisfied by a set-up document open behind it.
    class OtherChild : public forms::Form {
    public:
        OtherChild() : forms::Form("frmBrowser") { setMDIChild(true); }
    };
    fulmar();
    mainForm().ApplyLanguage(shell::Language::English);
    forms::Workspace::current().create<OtherChild>().Show();
    mainForm().mnuSLV_Click();
    EXPECT_TRUE(env.modalHost.shown.empty());
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].text, "The active window is not a set-up document.");
    EXPECT_EQ(env.messageBox.calls[0].title, "SLV Autotune");

    env.messageBox.calls.clear();
    // The unsuitable window is still active, so an enabled command would show the refusal again.
    // The empty lists show that a disabled one stops before that check.
    mainForm().mnuSLV.setEnabled(false);
    mainForm().mnuSLV_Click();
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_TRUE(env.modalHost.shown.empty());
}

TEST_F(AutotuneTest, TheWindowOpensOnTheMethodPageInItsDesignState)
{
    fulmar();
    // The first round leaves the other method chosen, a box ticked and a later page shown. The
    // second round then fails if any of this is carried over to a new opening.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        withSLV([&](WizardSLV &w) {
            EXPECT_EQ(w.shownPage(), 0);
            EXPECT_TRUE(w.TuneType(0).Value());
            EXPECT_FALSE(w.TuneType(1).Value());
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(w.Check(i).Value(), 0);
            for (int k = 0; k < 8; ++k)
                EXPECT_FALSE(w.ProgressLabel(k).Visible());
            EXPECT_FALSE(w.DisplayText.Visible());
            // The diagnostic text keeps its design content even while it is hidden.
            EXPECT_EQ(w.DisplayText.Text(), "VPX Text Data");
            EXPECT_EQ(w.ProgressBar.Value(), 0);
            EXPECT_TRUE(w.CancelBut.Enabled());
            // Leave it changed: the next opening starts afresh.
            w.TuneType(1).userClick();
            w.Q1But.userClick();
            w.Check(0).userClick();
            w.CancelBut.userClick();
            EXPECT_FALSE(w.isLoaded());
        });
    }
    // Choosing a method and ticking a box must not start any tuning.
    EXPECT_TRUE(tuning->log.empty());
}

TEST_F(AutotuneTest, TheThirdTickedBoxShowsTheStartPageAndClearingOneDoesNotGoBack)
{
    fulmar();
    withSLV([&](WizardSLV &w) {
        w.Q1But.userClick();
        EXPECT_EQ(w.shownPage(), 1);
        // The boxes are ticked in the order 2, 0, 1 to show that the page waits for all three and
        // not for a particular last one. Clearing a box afterwards changes its value to 0 but
        // leaves page 2 in place.
        w.Check(2).userClick();
        w.Check(0).userClick();
        EXPECT_EQ(w.shownPage(), 1);
        w.Check(1).userClick();
        EXPECT_EQ(w.shownPage(), 2);
        w.Check(1).userClick();
        EXPECT_EQ(w.Check(1).Value(), 0);
        EXPECT_EQ(w.shownPage(), 2);
    });
}

TEST_F(AutotuneTest, OnlyTheExactProjectTextVerboseShowsTheDiagnosticView)
{
    struct Case {
        const char *text;
        bool shown;
    };
    // The whole text is compared, with case and blanks: a blank before or after the word is enough
    // to keep the view hidden.
    const Case cases[] = {{"Verbose", true},   {"verbose", false},  {"VERBOSE", false},
                          {" Verbose", false}, {"Verbose ", false}, {"Verbose mode", false}};
    SetupDocument &doc = fulmar();
    // One document serves all the cases. The first shows the view, so the later ones also prove
    // that it does not stay visible from an earlier opening.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        doc.ProjectText.setText(c.text);
        withSLV([&](WizardSLV &w) {
            EXPECT_EQ(w.DisplayText.Visible(), c.shown);
            w.CancelBut.userClick();
        });
    }
}

TEST_F(AutotuneTest, ADocumentWithoutAStartableModelLeavesTheProgressPageBlank)
{
    // A marabou set-up reaches the start only when the wizard is opened without the command.
    document(">kTORVA< ZN marabou 2.2");
    // The first argument picks the English window, and opening it this way passes by the model
    // check in the menu command. The tuning must then end on page 3 with no progress line and an
    // untouched tuning log, but with the focus on the exit button so that the user can leave.
    withWizardOpened(false, [&](WizardSLV &w) { runTuning(w); });
    EXPECT_EQ(page, 3);
    EXPECT_EQ(lines, "");
    EXPECT_TRUE(tuning->log.empty());
    EXPECT_TRUE(exitFocused);
}

TEST_F(AutotuneTest, BothWindowsCarryTheirTexts)
{
    struct Case {
        bool german;
        const char *caption;
        int lastLine; // the last line of the tuning-failure page
        double barMax;
        const char *start;
        const char *exit;
        const char *success;
        const char *note3;
        const char *line1;
    };
    // The texts are compared character by character, so the double blank in the English motor
    // constant line and the blank at the end of the German success line belong to the expected
    // result.
    const Case cases[] = {
        {false, "Inverter Macro-wizard - SLV Autotune", 4, 201, "Start Autotune Function", "Exit",
         "5. Autotune Successful ! - SLV Autotune Macro-wizard Complete.",
         "2. Motor Constant  J H34 - Motor Inertia, Higher value slower response.",
         "2. Prepare Inverter for Autotune process."},
        {true, "Umrichter Makro-Assistant - SLV Autotuning", 12, 200, "Autotuning Start", "Beenden",
         "5. Autotuning erfolgreich abgeschlossen! SLV Autotuning Makro-Assistent komplett abgeschlossen. ",
         "2. Motor Konstante J H34 - Motorträgheitsmoment größer dann lansame Anregelzeit.",
         "2. Bereite Umricher auf Start."},
    };
    fulmar();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        // Both windows are handled through the WizardSLV type; the flag decides which of them
        // opens.
        withWizardOpened(c.german, [&](WizardSLV &w) {
            EXPECT_EQ(w.Caption(), c.caption);
            EXPECT_EQ(w.ProgressBar.Max(), c.barMax);
            EXPECT_EQ(w.StartBut.Caption(), c.start);
            EXPECT_EQ(w.CancelBut.Caption(), c.exit);
            EXPECT_EQ(w.Label6.Caption(), c.success);
            EXPECT_EQ(w.LabelQ4(9).Caption(), c.note3);
            EXPECT_EQ(w.ProgressLabel(1).Caption(), c.line1);
            // Must hold before LabelQ4(c.lastLine) is used below.
            ASSERT_NE(w.findControl("LabelQ4", c.lastLine), nullptr);
            // Each window has a label index that the other lacks: 4 is found only in the English
            // window and 12 only in the German one.
            EXPECT_EQ(w.findControl("LabelQ4", c.german ? 4 : 12), nullptr);
            // The failure text lies in the frame Question(5), although the label's name carries a
            // 4.
            EXPECT_EQ(w.LabelQ4(c.lastLine).Container(), &w.Question(5));
            EXPECT_TRUE(w.StartBut.FontBold());
            EXPECT_EQ(w.StartBut.FontSize(), 9.75);
            EXPECT_TRUE(w.Label7.FontBold());
            EXPECT_TRUE(w.ProgressLabel(4).FontBold());
            // Labels 4 and 5 share one row of the progress page.
            EXPECT_EQ(w.ProgressLabel(4).Top(), w.ProgressLabel(5).Top());
            EXPECT_EQ(w.ProgressLabel(7).Top(), 2880);
        });
    }
}

} // namespace
} // namespace orvane::wizardtest
