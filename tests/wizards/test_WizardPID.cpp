/*
 * Checks how the PID wizard reads a set-up document when it opens, what it shows on its pages and
 * what it writes back on Finish. A typical test sets the document's lists, sliders and options
 * first, then opens the wizard with a callback that presses its buttons as a user would. The
 * choices stay in the wizard's own controls until Finish, so the document and the recorded message
 * boxes are compared after the callback has ended. Page 4 is the summary, and page 3 appears only
 * when scaling is chosen, which is why the number of Next presses differs between tests.
 */
#include <gtest/gtest.h>

#include "WizardFixture.h"

namespace orvane::wizardtest {
namespace {

using wizards::WizardPID;

// ---------------------------------------------------------------- presets

TEST_F(WizardTest, PIDPresetsComeFromTheDocument)
{
    struct Case {
        const char *what;
        bool titan;
        int feedbackItem; // Combo6
        int sourceItem;   // Combo1
        int a75;          // HScroll1(28)
        // The button expected to be selected in the Feedback, Target and ScaleYN groups.
        int feedback, target, scale;
    };
    // Feedback follows Combo6 directly. Combo1 item 0 gives target 3 and item 1 gives the terminal
    // input that the feedback leaves free, so feedback 1 leads to target 0 and feedback 0 to
    // target 1. The other items give target 2. Scaling is preset to No, index 1, only where A75 is
    // 100; the values 1, 20, 1500 and 9999 all give Yes.
    const Case cases[] = {
        {"potentiometer", false, 0, 0, 100, 0, 3, 1},
        {"terminals with 0-10 V feedback take 4-20 mA", false, 1, 1, 100, 1, 0, 1},
        {"terminals with 4-20 mA feedback take 0-10 V", false, 0, 1, 1500, 0, 1, 0},
        {"internal preset", false, 0, 2, 20, 0, 2, 0},
        {"titan RS485 keeps the internal preset", true, 1, 3, 100, 1, 2, 1},
        {"titan option 1 keeps the internal preset", true, 0, 4, 9999, 0, 2, 0},
        {"titan option 2 keeps the internal preset", true, 0, 5, 1, 0, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetupDocument &doc = c.titan ? titan() : ro100();
        // The text is taken from the document's own list, so it is an entry that this kind of
        // document really offers.
        list(doc, "Combo6").setText(list(doc, "Combo6").List(c.feedbackItem));
        list(doc, "Combo1").setText(list(doc, "Combo1").List(c.sourceItem));
        slider(doc, 28).setValue(c.a75);
        // Set inside the callback, because a wizard that never opened would skip all the checks in
        // it without a failure.
        bool shown = false;
        withPID([&](WizardPID &w) {
            shown = true;
            EXPECT_EQ(forms::selectedIndex(w.Feedback), c.feedback);
            EXPECT_EQ(forms::selectedIndex(w.Target), c.target);
            EXPECT_EQ(forms::selectedIndex(w.ScaleYN), c.scale);
            EXPECT_EQ(w.MaxSPScroll.Value(), c.a75);
            EXPECT_EQ(w.MaxSP.Text(), std::to_string(c.a75));
            EXPECT_EQ(w.shownPage(), 0);
            EXPECT_FALSE(w.FinishBut.Enabled());
            w.CancelBut.userClick();
        });
        EXPECT_TRUE(shown);
        discard(doc);
    }
}

// ---------------------------------------------------------------- pages

TEST_F(WizardTest, PIDPagesSkipTheScalePageBothWaysWithoutScaling)
{
    struct Flow {
        const char *what;
        int a75;
        std::vector<int> buttons;
        std::vector<int> pages;
    };
    // Pressing buttons[i], 0 for Back and 1 for Next, must lead to pages[i]. Without scaling, Back
    // on page 0 stays there, four times Next gives 1, 2, 4, 4 and Back from the summary goes
    // straight to 2. With 1500 page 3 is visited in both directions.
    const Flow flows[] = {
        {"no scale", 100, {0, 1, 1, 1, 1, 0, 0, 0, 0}, {0, 1, 2, 4, 4, 2, 1, 0, 0}},
        {"scale", 1500, {1, 1, 1, 1, 1, 0, 0, 0}, {1, 2, 3, 4, 4, 3, 2, 1}},
    };
    for (const Flow &f : flows) {
        SCOPED_TRACE(f.what);
        SetupDocument &doc = ro100();
        slider(doc, 28).setValue(f.a75);
        withPID([&](WizardPID &w) {
            for (size_t i = 0; i < f.buttons.size(); ++i) {
                SCOPED_TRACE(i);
                // Emptied before each press, so the seven lines must come from that very press,
                // even when Next is pressed on the summary and the page stays at 4.
                w.ParaList.Clear();
                // Every page change takes the focus from the pressed button to Cancel, and to
                // Finish on the summary.
                w.userFocus(&w.PageButton(f.buttons[i]));
                press(w.PageButton(f.buttons[i]));
                EXPECT_EQ(w.shownPage(), f.pages[i]);
                EXPECT_EQ(w.PageText.Text(), std::to_string(f.pages[i]));
                EXPECT_EQ(w.LastPage.Text(), std::to_string(f.pages[i]));
                EXPECT_EQ(w.FinishBut.Enabled(), f.pages[i] == 4);
                EXPECT_EQ(w.ParaList.ListCount(), f.pages[i] == 4 ? 7 : 0);
                // Holds as well where the page number does not change, as with Back on page 0.
                EXPECT_EQ(w.ActiveControl(), f.pages[i] == 4 ? &w.FinishBut : &w.CancelBut);
            }
            w.CancelBut.userClick();
        });
        discard(doc);
    }
}

TEST_F(WizardTest, PIDNoScaleResetsTheMaximumAndSkipsFromThenOn)
{
    SetupDocument &doc = ro100();
    slider(doc, 28).setValue(1500);
    withPID([&](WizardPID &w) {
        // Two presses lead to the scale question, where Yes is already selected because A75 is
        // 1500. Clicking Yes again must therefore leave the maximum alone, while No sets it to 100
        // at once, without waiting for a page change.
        press(w.PageButton(1), 2);
        w.ScaleYN(0).userClick();
        EXPECT_EQ(w.MaxSPScroll.Value(), 1500);
        w.ScaleYN(1).userClick();
        EXPECT_EQ(w.MaxSPScroll.Value(), 100);
        EXPECT_EQ(w.MaxSP.Text(), "100");
        press(w.PageButton(1));
        EXPECT_EQ(w.shownPage(), 4);
        w.CancelBut.userClick();
    });
}

TEST_F(WizardTest, PIDScalePageNamesTheFeedbackSignal)
{
    SetupDocument &doc = ro100();
    // Any value other than 100 presets scaling to Yes, so three presses of Next reach page 3 and
    // three of Back return to the feedback question.
    slider(doc, 28).setValue(20);
    withPID([&](WizardPID &w) {
        w.Feedback(0).userClick();
        press(w.PageButton(1), 3);
        EXPECT_EQ(w.Label16.Caption(), "3a. Your feedback signal is 4-20mA and this represents e.g.");
        press(w.PageButton(0), 3);
        w.Feedback(1).userClick();
        press(w.PageButton(1), 3);
        EXPECT_EQ(w.Label16.Caption(), "3a. Your feedback signal is 0-10Vdc and this represents e.g.");
        w.CancelBut.userClick();
    });
}

TEST_F(WizardTest, PIDTargetOnTheFeedbackInputFallsBackToTheInternalPreset)
{
    SetupDocument &doc = ro100();
    // Item 1 selects the 0-10 V feedback, which disables Target(1) and leaves Target(0) free to be
    // chosen. Changing the feedback to 4-20 mA afterwards turns this round: the chosen Target(0)
    // becomes the disabled one, and the selection moves to the internal preset, index 2.
    list(doc, "Combo6").setText(list(doc, "Combo6").List(1));
    list(doc, "Combo1").setText(list(doc, "Combo1").List(2));
    withPID([&](WizardPID &w) {
        press(w.PageButton(1));
        EXPECT_TRUE(w.Target(0).Enabled());
        EXPECT_FALSE(w.Target(1).Enabled());
        w.Target(0).userClick();
        press(w.PageButton(0));
        w.Feedback(0).userClick();
        press(w.PageButton(1));
        EXPECT_FALSE(w.Target(0).Enabled());
        EXPECT_TRUE(w.Target(1).Enabled());
        EXPECT_EQ(forms::selectedIndex(w.Target), 2);
        w.CancelBut.userClick();
    });
}

// ---------------------------------------------------------------- summary and Finish

TEST_F(WizardTest, PIDSummaryHasTheSevenLines)
{
    SetupDocument &doc = ro100();
    list(doc, "Combo6").setText("0-Current Input OI Terminal");
    list(doc, "Combo1").setText("1-Terminal Rail");
    withPID([&](WizardPID &w) {
        press(w.PageButton(1), 3);
        // Three presses are enough, as page 3 is skipped. The A75 line shows a hundredth of the
        // slider value: 100 appears as 1, and 1500 in the second opening as 15. That opening needs
        // a fourth press, because its value brings page 3 back.
        EXPECT_EQ(lines(w.ParaList), (std::vector<std::string>{
                                         "F02 Acceleration Ramp in Seconds: 1",
                                         "F03 Deceleration Ramp in Seconds: 1",
                                         "A01 Method of Speed Command: 1-Terminal Rail",
                                         "A71 Selection of PID Function On/Off: 01-PID On",
                                         "A75 Scale Conversion of PID control Setting:  1",
                                         "A76 Feedback Destination Setting: 0-Current Input OI Terminal",
                                         "A81: 01 - AVR function is not available during all range of operation",
                                     }));
        w.CancelBut.userClick();
    });
    slider(doc, 28).setValue(1500);
    withPID([&](WizardPID &w) {
        press(w.PageButton(1), 4);
        EXPECT_EQ(w.ParaList.List(4), "A75 Scale Conversion of PID control Setting:  15");
        w.CancelBut.userClick();
    });
}

TEST_F(WizardTest, PIDFinishWritesEachParameterAsAnEditInOrderThenReports)
{
    const std::set<std::string> watched = {"HScroll1", "Combo1", "PID", "Combo6", "AVR"};
    for (const bool isTitan : {false, true}) {
        SCOPED_TRACE(isTitan ? "titan" : "RO100");
        SetupDocument &doc = isTitan ? titan() : ro100();
        // Each starting value differs from what the wizard is going to write: PID and AVR option 0
        // against 1, Combo1 item 0 against 2, Combo6 item 1 against 0. FileChange is set back
        // last, since edits to the document can set it to Yes.
        option(doc, "PID", 0).setValue(true);
        option(doc, "AVR", 0).setValue(true);
        list(doc, "Combo1").setText(list(doc, "Combo1").List(0));
        list(doc, "Combo6").setText(list(doc, "Combo6").List(1));
        doc.FileChange.setText("No");

        // Created after the preparation, so the log holds only the wizard's own edits.
        WriteLog log(doc, watched);
        bool hiddenDuringBox = false;
        // While the box is open the wizard must still be loaded but no longer visible. It is
        // looked up in the workspace, where it must be gone once Finish has ended.
        env.messageBox.whileOpen = [&](const auto &) {
            auto *w = forms::Workspace::current().loadedInstance<WizardPID>();
            hiddenDuringBox = w && !w->Visible();
        };
        withPID([&](WizardPID &w) {
            w.Feedback(0).userClick();
            press(w.PageButton(1));
            w.Target(2).userClick();
            press(w.PageButton(1));
            w.ScaleYN(0).userClick();
            press(w.PageButton(1));
            w.MaxSPScroll.userScroll(1500);
            press(w.PageButton(1));
            w.FinishBut.userClick();
        });
        // The handler refers to the local hiddenDuringBox and must not outlive this round.
        env.messageBox.whileOpen = nullptr;

        // The two kinds of document store the same ramp of 1 as different slider positions, 10 and
        // -9991; the text field Tab1P(2) reads "1" for both.
        const std::string ramp = isTitan ? "-9991" : "10";
        EXPECT_EQ(log.entries,
                  (std::vector<std::string>{"HScroll1(2)=" + ramp, "HScroll1(3)=" + ramp,
                                            "Combo1=" + list(doc, "Combo1").List(2), "PID(1)", "HScroll1(28)=1500",
                                            "Combo6=" + list(doc, "Combo6").List(0), "AVR(1)"}));
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        EXPECT_EQ(doc.Tab1P(2).Text(), "1");
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].text, "Inverter Setup Now Complete!");
        EXPECT_EQ(env.messageBox.calls[0].title, "PID Wizard");
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Information);
        EXPECT_TRUE(hiddenDuringBox);
        EXPECT_EQ(forms::Workspace::current().loadedInstance<WizardPID>(), nullptr);
        discard(doc);
        // Emptied so that the second document can again expect exactly one box.
        env.messageBox.calls.clear();
    }
}

TEST_F(WizardTest, PIDGermanWizardReportsInGerman)
{
    ro100();
    setGerman(true);
    withWizard<wizards::WizardPID2>(&shell::frmMain::mnuPID_Click, [&](wizards::WizardPID2 &w) {
        EXPECT_EQ(w.Caption(), "Umrichter Makro-Assistent - PID Regler");
        press(w.PageButton(1), 3);
        w.FinishBut.userClick();
    });
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].text, "Umrichter-Setup durchgeführt!");
    EXPECT_EQ(env.messageBox.calls[0].title, "PID-Assistent");
}

TEST_F(WizardTest, PIDCancelAndCloseLeaveTheDocumentAsItWas)
{
    SetupDocument &doc = ro100();
    slider(doc, 28).setValue(1500); // an unsaved change stays one
    ASSERT_EQ(doc.FileChange.Text(), "Yes");
    // The callback picks another feedback, so the wizard holds a choice that must not reach the
    // document when it is left.
    expectLeavingChangesNothing<WizardPID>(doc, &shell::frmMain::mnuPID_Click, 5,
                                           [](WizardPID &w) { w.Feedback(1).userClick(); });
}

// ---------------------------------------------------------------- other document kinds and faults

TEST_F(WizardTest, PIDTreatsADA300DocumentByItsKind)
{
    SetupDocument &doc = titan();
    // Only the model text is replaced; the document is still a titan. Its ramps must come out as
    // -9991, the titan's position for 1, and not as 10.
    doc.InvModel.setText("DA300-110HFE");
    withPID([&](WizardPID &w) {
        press(w.PageButton(1), 3);
        w.FinishBut.userClick();
    });
    EXPECT_EQ(slider(doc, 2).Value(), -9991);
    EXPECT_EQ(slider(doc, 3).Value(), -9991);
    EXPECT_EQ(doc.Tab1P(2).Text(), "1");
}

TEST_F(WizardTest, PIDFinishWritesNothingWhenAListLacksItsItem)
{
    SetupDocument &doc = ro100();
    // An empty list has no entry for the chosen feedback. The dump is taken after the clearing, so
    // it shows only what Finish does. The ramps come first in the write order, so an unchanged
    // dump means that the item is looked for before anything is written.
    list(doc, "Combo6").Clear();
    const auto before = dump(doc);
    withPID([&](WizardPID &w) {
        press(w.PageButton(1), 3);
        w.FinishBut.userClick();
        // A refused Finish leaves the wizard open, so it has to be closed with Cancel.
        EXPECT_TRUE(w.Visible());
        w.CancelBut.userClick();
    });
    EXPECT_EQ(dump(doc), before);
    expectFinishRefused("PID Wizard");
}

} // namespace
} // namespace orvane::wizardtest
