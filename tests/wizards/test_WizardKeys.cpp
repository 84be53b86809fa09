// The pump and fan wizard and the PID wizard drawn by the program's form view and worked with
// the keyboard alone: the Tab key, Space and Enter on the focused button, the arrows and Esc.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "WizardFixture.h"
#include "ui/FormView.h"
#include "ui/UiTest.h"

namespace orvane::wizardtest {
namespace {

using wizards::WizardFan;
using wizards::WizardPID;

// The wizard's window on the screen, taking the keys the user types.
class Keyboard {
public:
    // Waits until the window is active, because QApplication::focusWidget() is null while no
    // window of the program has the focus and focusedOn would then fail for any control. The check
    // is an EXPECT because a constructor cannot hold a fatal gtest assertion.
    explicit Keyboard(forms::Form &form) : m_view(form)
    {
        m_view.show();
        m_view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_view));
    }
    void type(Qt::Key key) { uitest::typeKey(&m_view, key); }
    // Also false when the view has no widget for the control, so a missing widget is not mistaken
    // for a null focus widget.
    bool focusedOn(const forms::Control &c) const
    {
        QWidget *w = m_view.widgetFor(c);
        return w && QApplication::focusWidget() == w;
    }
    // Tabs until the control has the focus; false when the Tab key never reaches it.
    bool tabTo(const forms::Control &c)
    {
        // The focus is tested before each Tab, so a control that already has it costs no key. The
        // limit of 30 turns an unreachable control into a false result instead of an endless loop.
        for (int i = 0; i < 30 && !focusedOn(c); ++i)
            type(Qt::Key_Tab);
        return focusedOn(c);
    }

private:
    ui::FormView m_view;
};

class WizardKeysTest : public WizardTest {
protected:
    // Runs before the test body, since Qt needs its application object before Keyboard can build a
    // widget.
    WizardKeysTest() { uitest::app(); }
};

TEST_F(WizardKeysTest, OnTheFirstFanPageTabAndDownReachNothingUnseen)
{
    SetupDocument &doc = ro100();
    const auto before = dump(doc);
    withFan([&](WizardFan &w) {
        Keyboard keys(w);
        // Read once before the loop, so a change made by any Down press shows in that round and is
        // not taken over as the new reference.
        const std::string voltage = w.ComboVoltage.Text();
        for (int i = 0; i < 24; ++i) {
            keys.type(Qt::Key_Tab);
            forms::Control *active = w.ActiveControl();
            ASSERT_NE(active, nullptr);
            // A control without a container passes, and so does one lying directly in Question(0).
            // Anything inside another page's frame fails and is named in the message.
            EXPECT_TRUE(!active->Container() || active->Container() == &w.Question(0)) << active->displayName();
            keys.type(Qt::Key_Down);
            EXPECT_EQ(w.ComboVoltage.Text(), voltage);
            EXPECT_EQ(w.shownPage(), 0);
        }
        w.CancelBut.userClick();
    });
    EXPECT_EQ(dump(doc), before);
}

TEST_F(WizardKeysTest, FinishTakesTheFocusOnTheSummarySoTheNextSpaceFinishes)
{
    SetupDocument &doc = ro100();
    bool closed = false;
    withFan([&](WizardFan &w) {
        Keyboard keys(w);
        ASSERT_TRUE(keys.tabTo(w.PageButton(1)));
        keys.type(Qt::Key_Space);
        EXPECT_EQ(w.shownPage(), 1);
        // No Tab is needed here: on the fan wizard's middle page the focus is still on the Next
        // button, so the same key goes on to the summary.
        keys.type(Qt::Key_Space);
        EXPECT_EQ(w.shownPage(), 2);
        EXPECT_TRUE(keys.focusedOn(w.FinishBut));
        EXPECT_EQ(w.ActiveControl(), &w.FinishBut);
        keys.type(Qt::Key_Space);
        closed = !w.isLoaded();
    });
    EXPECT_TRUE(closed);
    // An ASSERT, because calls[0] below must not be read from an empty list.
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].text, "Inverter Setup Now Complete!");
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
}

TEST_F(WizardKeysTest, EachPIDPageChangeTakesTheFocusToCancelAndTheSummaryToFinish)
{
    ro100();
    withPID([&](WizardPID &w) {
        Keyboard keys(w);
        ASSERT_TRUE(keys.tabTo(w.PageButton(1)));
        // Enter on the focused Next, as Space would.
        keys.type(Qt::Key_Return);
        EXPECT_EQ(w.shownPage(), 1);
        EXPECT_TRUE(keys.focusedOn(w.CancelBut));
        ASSERT_TRUE(keys.tabTo(w.PageButton(1)));
        // The pages run 1, 2, 4 because page 3, the scale page, is passed over without scaling.
        // The loop stops at 4 before the Cancel check, as the summary gives the focus to Finish.
        for (int page : {2, 4}) {
            keys.type(Qt::Key_Space);
            EXPECT_EQ(w.shownPage(), page);
            if (page == 4)
                break;
            EXPECT_TRUE(keys.focusedOn(w.CancelBut));
            ASSERT_TRUE(keys.tabTo(w.PageButton(1)));
        }
        EXPECT_TRUE(keys.focusedOn(w.FinishBut));
        w.CancelBut.userClick();
    });
}

TEST_F(WizardKeysTest, ArrowKeysSelectWithinThePIDOptionGroups)
{
    ro100();
    withPID([&](WizardPID &w) {
        Keyboard keys(w);
        struct Step {
            Qt::Key key;
            forms::OptionButton *selected;
        };
        // Page 0: the feedback signal, round and round.
        w.Feedback(0).userClick();
        w.Feedback(0).SetFocus();
        // The group has two buttons, so Down from the second wraps to the first and Up from the
        // first wraps to the second. Feedback(1) stays selected at the end, which the next page
        // depends on.
        for (const Step &s : {Step{Qt::Key_Down, &w.Feedback(1)}, Step{Qt::Key_Down, &w.Feedback(0)},
                              Step{Qt::Key_Up, &w.Feedback(1)}}) {
            keys.type(s.key);
            EXPECT_TRUE(s.selected->Value()) << s.selected->displayName();
            EXPECT_TRUE(keys.focusedOn(*s.selected)) << s.selected->displayName();
        }
        // Page 1: with the 0-10 V feedback its own target is disabled and the arrows pass it.
        w.PageButton(1).userClick();
        ASSERT_FALSE(w.Target(1).Enabled());
        w.Target(0).userClick();
        w.Target(0).SetFocus();
        // From 0, Down passes the disabled 1 and lands on 2, and Up passes it again back to 0. Up
        // then wraps to 3, the last, and Right wraps forward to 0, moving the same way as Down.
        for (const Step &s : {Step{Qt::Key_Down, &w.Target(2)}, Step{Qt::Key_Up, &w.Target(0)},
                              Step{Qt::Key_Up, &w.Target(3)}, Step{Qt::Key_Right, &w.Target(0)}}) {
            keys.type(s.key);
            EXPECT_TRUE(s.selected->Value()) << s.selected->displayName();
            EXPECT_TRUE(keys.focusedOn(*s.selected)) << s.selected->displayName();
        }
        w.CancelBut.userClick();
    });
}

TEST_F(WizardKeysTest, EscClosesEitherWizardOnAnyPageAsCancelDoes)
{
    struct Case {
        const char *what;
        bool pid;
        int page;
    };
    // The page is also the number of Next presses. Four presses in the PID wizard give 1, 2, 4 and
    // 4 again, since Next on the summary stays there.
    const Case cases[] = {{"fan, page 0", false, 0}, {"fan, summary", false, 2}, {"PID, page 0", true, 0},
                          {"PID, summary", true, 4}};
    SetupDocument &doc = ro100();
    const auto before = dump(doc);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        bool closed = false;
        // Takes the common base class so that one body serves both wizards. A failed ASSERT leaves
        // only this lambda; closed then stays false and the check after the wizard reports it.
        auto act = [&](wizards::WizardWindow &w) {
            Keyboard keys(w);
            press(w.PageButton(1), c.page);
            ASSERT_EQ(w.shownPage(), c.page);
            keys.type(Qt::Key_Escape);
            closed = !w.isLoaded();
        };
        if (c.pid)
            withPID([&](WizardPID &w) { act(w); });
        else
            withFan([&](WizardFan &w) { act(w); });
        EXPECT_TRUE(closed);
        EXPECT_EQ(dump(doc), before);
        EXPECT_EQ(doc.FileChange.Text(), "No");
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

} // namespace
} // namespace orvane::wizardtest
