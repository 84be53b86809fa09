// The SLV wizard drawn by the program's form view while a tuning runs without the event loop:
// each repaint puts the progress lines shown so far on the screen.

#include <gtest/gtest.h>

#include <QTest>

#include "AutotuneFixture.h"
#include "ui/FormView.h"
#include "ui/UiTest.h"

namespace orvane::wizardtest {
namespace {

TEST_F(AutotuneTest, TheViewShowsEachProgressLineAtItsRepaint)
{
    uitest::app();
    prepareRO100Drive();
    tuning->tuning = {{"Tuning", 1000, 2}, {"Tuning END", 1000}};
    fulmar();
    std::vector<std::string> drawn;
    withSLV([&](WizardSLV &w) {
        ui::FormView view(w);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const int id = w.addObserver([&](forms::Form &, forms::FormEvent e, forms::Control *) {
            if (e != forms::FormEvent::Refresh)
                return;
            std::string shown;
            for (int k = 0; k < 8; ++k) {
                QWidget *line = view.widgetFor(w.ProgressLabel(k));
                if (line && line->isVisibleTo(&view))
                    shown += std::to_string(k);
            }
            if (drawn.empty() || drawn.back() != shown)
                drawn.push_back(shown);
        });
        w.Q1But.userClick();
        for (int i = 0; i < 3; ++i)
            w.Check(i).userClick();
        w.StartBut.userClick();
        w.removeObserver(id);
    });
    // The widgets as each repaint finds them.
    EXPECT_EQ(drawn, (std::vector<std::string>{"", "0", "01", "012", "0123", "01234", "012346", "0123467"}));
}

TEST_F(AutotuneTest, EscLeavesTheWizardAsExitDoes)
{
    uitest::app();
    fulmar();
    bool closed = false;
    withSLV([&](WizardSLV &w) {
        ui::FormView view(w);
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        w.Q1But.userClick();
        uitest::typeKey(&view, Qt::Key_Escape);
        closed = !w.isLoaded();
    });
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace orvane::wizardtest
