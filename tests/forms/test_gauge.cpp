/*
 * Checks a gauge control on a form: which values it accepts, when it tells its observers, and
 * which needle angle belongs to a value. Each test builds its own form and sets the design range
 * to 0 to 300 first, since the accepted values and the angle both depend on it.
 */
#include <gtest/gtest.h>

#include "forms/Form.h"
#include "forms/Gauge.h"
#include "forms/RunTimeError.h"

using namespace orvane::forms;

namespace {

class Gauges : public Form {
public:
    Gauges() : Form("frmGauges") {}
    Gauge Dial{this, "Dial"};
};

TEST(Gauge, TakesWholeValuesWithinItsDesignRangeOnlyAndTellsTheView)
{
    Gauges form;
    Gauge &dial = form.Dial;
    EXPECT_EQ(dial.kind(), ControlKind::Gauge);
    dial.design(Gauge::NeedleFullCircle, 0, 300);
    EXPECT_EQ(dial.Value(), 0);
    std::vector<Prop> told;
    dial.addObserver([&told](Control &, Prop p) { told.push_back(p); });
    dial.setValue(300);
    // Assigning the value already held must not notify, so two calls leave one entry in told.
    dial.setValue(300);
    EXPECT_EQ(told, (std::vector<Prop>{Prop::Value}));
    for (int bad : {-1, 301}) {
        try {
            dial.setValue(bad);
            ADD_FAILURE() << bad;
        } catch (const RunTimeError &e) {
            EXPECT_EQ(e.number(), 380);
        }
    }
    EXPECT_EQ(dial.Value(), 300);
    EXPECT_THROW(dial.design(Gauge::HorizontalBar, 5, 5), RunTimeError);
}

TEST(Gauge, TurnsTheNeedleByTheShareOfTheWholeCircle)
{
    Gauges form;
    form.Dial.design(Gauge::NeedleFullCircle, 0, 300);
    EXPECT_DOUBLE_EQ(form.Dial.needleDegrees(0), 0);
    EXPECT_DOUBLE_EQ(form.Dial.needleDegrees(75), 90);
    EXPECT_DOUBLE_EQ(form.Dial.needleDegrees(250), 300);
    // One of 300 steps on the full circle: 1 / 300 × 360 = 1.2 degrees.
    EXPECT_DOUBLE_EQ(form.Dial.needleDegrees(1), 1.2);
}

} // namespace
