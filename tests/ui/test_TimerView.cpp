#include <gtest/gtest.h>

#include <functional>

#include <QTest>

#include "UiTest.h"
#include "app/Composition.h"
#include "forms/Controls.h"
#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "support/ScriptedServices.h"
#include "ui/FormView.h"
#include "ui/ViewManager.h"

using namespace orvane;

// A form's timers as the program runs them: shown through the program's views, each ticking from
// a timer of the event loop. Every wait is for a state of the model, with a deadline far beyond
// any machine's need.
namespace {

constexpr int kDeadlineMs = 30000;

// A timer that does the work under test, and a witness that ticks beside it the whole time: while
// the witness ticks, a timer that ought to be quiet has had every chance to tick too.
class TickingForm : public forms::Form {
public:
    TickingForm() : Form("frmTicking")
    {
        setCaption("Ticking");
        Move(0, 0, 3600, 2400);
        tmrWork.TimerEvent = [this] {
            ++workTicks;
            if (onWork)
                onWork();
        };
        tmrWitness.TimerEvent = [this] { ++witnessTicks; };
        tmrWitness.setInterval(1);
    }

    forms::Timer tmrWork{this, "tmrWork"};
    forms::Timer tmrWitness{this, "tmrWitness"};
    int workTicks = 0;
    int witnessTicks = 0;
    std::function<void()> onWork;
};

class TimerViewTest : public ::testing::Test {
protected:
    TimerViewTest()
    {
        form.Show();
        EXPECT_NE(views.viewFor(form), nullptr);
    }

    // Lets the witness tick a few more times: the work timer had as many chances.
    void letTheWitnessTick()
    {
        const int until = form.witnessTicks + 5;
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.witnessTicks >= until; }, kDeadlineMs));
    }
    bool waitForWorkTicks(int n)
    {
        return QTest::qWaitFor([&] { return form.workTicks >= n; }, kDeadlineMs);
    }

    QApplication &app = uitest::app();
    testsupport::ScriptedServices env;
    app::Composition facelessView = app::composeView(ui::facelessCustomWidgets());
    ui::ViewManager views;
    TickingForm &form = forms::Workspace::current().create<TickingForm>();
};

// A running timer ticks from the event loop; a handler that switches its own timer off gets no
// more ticks.
TEST_F(TimerViewTest, ATimerTicksUntilItsHandlerSwitchesItOff)
{
    form.onWork = [this] {
        if (form.workTicks == 3)
            form.tmrWork.setEnabled(false);
    };
    form.tmrWork.setInterval(1);
    ASSERT_TRUE(waitForWorkTicks(3));
    EXPECT_FALSE(form.tmrWork.Enabled());
    letTheWitnessTick();
    EXPECT_EQ(form.workTicks, 3);
}

// The timer follows its model: no ticks while it is off or has no interval, ticks at once when
// it is switched on or its long interval is shortened, none once it is switched off again.
TEST_F(TimerViewTest, ATimerFollowsItsEnabledStateAndInterval)
{
    form.tmrWork.setEnabled(false);
    form.tmrWork.setInterval(1);
    letTheWitnessTick();
    EXPECT_EQ(form.workTicks, 0) << "switched off";

    form.tmrWork.setInterval(0);
    form.tmrWork.setEnabled(true);
    letTheWitnessTick();
    EXPECT_EQ(form.workTicks, 0) << "no interval";

    form.tmrWork.setInterval(65535);
    letTheWitnessTick();
    EXPECT_EQ(form.workTicks, 0) << "a minute's interval";
    form.tmrWork.setInterval(1);
    ASSERT_TRUE(waitForWorkTicks(2)) << "the interval shortened";

    form.tmrWork.setEnabled(false);
    const int before = form.workTicks;
    letTheWitnessTick();
    EXPECT_EQ(form.workTicks, before) << "switched off again";
    form.tmrWork.setEnabled(true);
    EXPECT_TRUE(waitForWorkTicks(before + 2)) << "switched on again";
}

// An error that escapes a timer's handler is reported, and the timer goes on ticking.
TEST_F(TimerViewTest, AnErrorEscapingATimerHandlerIsReportedAndTheTimerGoesOn)
{
    form.onWork = [] { forms::raise(forms::err::InvalidPropertyValue); };
    form.tmrWork.setInterval(1);
    ASSERT_TRUE(waitForWorkTicks(3));
    form.tmrWork.setEnabled(false);
    ASSERT_GE(env.errors.errors.size(), 3u);
    EXPECT_EQ(env.errors.errors.front().number(), forms::err::InvalidPropertyValue);
}

// A handler may unload the timer's own form: the form and its window go, and the timer with them.
TEST_F(TimerViewTest, ATimerHandlerMayUnloadItsOwnForm)
{
    bool unloaded = false;
    form.onWork = [&] { unloaded = form.Unload(); };
    form.tmrWork.setInterval(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return unloaded; }, kDeadlineMs));
    EXPECT_TRUE(forms::Workspace::current().Forms().empty());
    // The view goes as the event loop takes it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace
