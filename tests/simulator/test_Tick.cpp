/*
 * Drives the simulated inverter one timer tick at a time and checks its output frequency, display
 * text, run state and target. The tick tests prepare a document, open the window, press RUN or
 * STOP and then call the timer handler themselves, so no real time has to pass. The reference
 * tests leave the window out and call the target calculation directly on the active document. Both
 * groups share the state behind sim(), which tests also write directly to switch an input function
 * on or to start from a chosen frequency. Scroll bars take raw values: on Marabou an F02 of 100
 * means 10 s, and an A63 of 200 means 20 Hz.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLocale>

#include "SimulatorFixture.h"
#include "simulator/FrequencyReference.h"

using namespace orvane;
using namespace orvane::simtest;
using simulator::AnalogMap;
using simulator::PanelReferences;

namespace {

// Base for the tests that go through the window. Settings belong in the document before run(),
// while input functions and a forced output frequency are written to sim() after it, once the
// window has loaded.
class TickTest : public SimulatorTest {
protected:
    // A new document run from the panel keys with the built-in pot as its source.
    SetupDocument &keysAndPot(const char *model)
    {
        SetupDocument &doc = newDocument(model);
        // Combo1 picks the frequency source (0 the pot, 1 the terminals, 2 the internal setting)
        // and Combo2 the run command (1 the terminals, 2 the panel keys). Without the 2 here, the
        // RUN key pressed in run() would be ignored.
        chooseNumber(doc, "Combo1", 0);
        chooseNumber(doc, "Combo2", 2);
        return doc;
    }
    // Opens the window on the active document with the pot at pot % and presses RUN.
    frmInverter &run(int pot)
    {
        // toggle() closes a window that is already open and then returns null, so run() needs the
        // window closed. Tests that run twice call toggle() in between.
        frmInverter &w = *toggle();
        // The pot is set after opening because a new window starts with its sliders at zero.
        w.PotRef.setValue(pot);
        w.RunPicture.userClick();
        return w;
    }
    // n ticks of the timer, while it runs.
    static void ticks(frmInverter &w, int n)
    {
        // Checking the timer before each call mimics a real timer: once a tick has switched it
        // off, the remaining ticks do nothing. A test can therefore ask for too many ticks without
        // pushing a stopped drive further.
        for (int i = 0; i < n && w.Timer1.Enabled(); ++i)
            w.Timer1_Timer();
    }
    static double out() { return sim().SimOutputFrequency; }
};

// ---------------------------------------------------------------- the ramp

TEST_F(TickTest, TenSecondsFromZeroToFiftyHertzInBothFamilies)
{
    struct Case {
        const char *model;
        int f02raw;
    };
    // The two families store F02 on different raw scales. Both values here stand for 10 s, so both
    // must give the same step of 50 Hz x 0.1 s / 10 s = 0.5 Hz a tick.
    for (const Case &c : {Case{Marabou, 100}, Case{Titan, -9901}}) {
        SCOPED_TRACE(c.model);
        SetupDocument &doc = keysAndPot(c.model);
        doc.HScroll1(2).setValue(c.f02raw);
        frmInverter &w = run(100);
        ticks(w, 1);
        EXPECT_DOUBLE_EQ(out(), 0.5);
        EXPECT_EQ(w.Display.Text(), "0.5");
        EXPECT_TRUE(w.runLampLit());
        // 1 + 98 ticks give 99 x 0.5 = 49.5 Hz, and the hundredth lands exactly on 50 without
        // overshoot.
        ticks(w, 98);
        EXPECT_DOUBLE_EQ(out(), 49.5);
        ticks(w, 1);
        EXPECT_DOUBLE_EQ(out(), 50);
        EXPECT_EQ(w.Display.Text(), "50.0");
        EXPECT_DOUBLE_EQ(sim().SimTargetFrequency, 50);
        // Reaching the target does not end the run: the timer goes on, and five more ticks hold 50
        // Hz.
        EXPECT_TRUE(w.Timer1.Enabled());
        ticks(w, 5);
        EXPECT_DOUBLE_EQ(out(), 50);
        // The window is closed before its document goes, so that run() opens a fresh one in the
        // next round.
        toggle();
        doc.Unload();
    }
}

// One set of ramp settings with the output expected after each successive tick. Times are raw
// tenths of a second and A95 is raw tenths of a hertz. At 50 Hz maximum, a raw time of 100 gives
// 0.5 Hz a tick, 50 gives 1 Hz and 25 gives 2 Hz.
struct RampCase {
    const char *name;
    int selection;   // A94
    int accel1;      // F02 raw
    int accel2;      // A92 raw
    int changeOver;  // A95 raw
    bool secondRamp; // 2CH active
    std::vector<double> outputs;
};

TEST_F(TickTest, SecondRampByTerminalOrByChangeOverFrequency)
{
    // In the fourth case a 1 s ramp would step 5 Hz, but the step is cut to the A95 value of 0.3
    // Hz. In the last, the steps are 0.5 Hz up to 2.0 Hz; being at A95 already counts as above it,
    // so the next step is 2 Hz and gives 4.0.
    const RampCase cases[] = {
        {"selection 0, 2CH inactive", 0, 100, 50, 0, false, {0.5, 1.0, 1.5}},
        {"selection 0, 2CH active: second ramp from the first tick", 0, 100, 50, 0, true, {1.0, 2.0, 3.0}},
        {"selection 1, A95 0: second ramp from 0 Hz", 1, 100, 50, 0, false, {1.0, 2.0, 3.0}},
        {"selection 1, A95 0.3 Hz caps every step", 1, 10, 10, 3, false, {0.3, 0.6, 0.9, 1.2}},
        {"selection 1, A95 2 Hz: first ramp below, second from 2 Hz", 1, 100, 25, 20, false, {0.5, 1.0, 1.5, 2.0, 4.0}},
    };
    for (const RampCase &c : cases) {
        SCOPED_TRACE(c.name);
        SetupDocument &doc = keysAndPot(Marabou);
        chooseNumber(doc, "Combo8", c.selection);
        doc.HScroll1(2).setValue(c.accel1);
        doc.HScroll1(29).setValue(c.accel2);
        doc.HScroll1(31).setValue(c.changeOver);
        frmInverter &w = run(100);
        // SimInputFunctions is indexed by function code, 9 being 2CH. Both values are written, so
        // a case does not inherit the setting of the one before.
        sim().SimInputFunctions[9] = c.secondRamp ? 1 : 0;
        for (double expected : c.outputs) {
            ticks(w, 1);
            // Sums of steps such as 0.3 are not exact in binary, hence the tolerance.
            EXPECT_NEAR(out(), expected, 1e-9);
        }
        toggle();
        doc.Unload();
    }
}

TEST_F(TickTest, SecondRampByTerminalAppliesToDecelerationToo)
{
    SetupDocument &doc = keysAndPot(Marabou);
    doc.HScroll1(30).setValue(25); // A93: 2.5 s
    frmInverter &w = run(100);
    ticks(w, 10);
    // 2CH comes on after the rise, so the ten ticks still use the first ramp and reach 10 x 0.5 =
    // 5 Hz. The stop then uses A93: 50 x 0.1 / 2.5 = 2 Hz a tick, leaving 3 Hz.
    sim().SimInputFunctions[9] = 1;
    w.StopPicture.userClick();
    ticks(w, 1);
    EXPECT_NEAR(out(), 5.0 - 2.0, 1e-9);
}

TEST_F(TickTest, StopWhileRisingRampsDownAndLandingOnZeroGivesDoneOneTickLater)
{
    keysAndPot(Marabou);
    frmInverter &w = run(100);
    ticks(w, 3);
    EXPECT_DOUBLE_EQ(out(), 1.5);
    w.StopPicture.userClick();
    // STOP changes the state at once but not the output; the ticks that follow bring it down by
    // 0.5 Hz each: 1.5, 1.0, 0.5, 0.
    EXPECT_EQ(sim().SimRunState, "OFF");
    ticks(w, 2);
    EXPECT_DOUBLE_EQ(out(), 0.5);
    ticks(w, 1);
    EXPECT_DOUBLE_EQ(out(), 0);
    // The tick that lands on zero leaves the state at OFF with timer and lamp on. The next tick
    // finds the output already at zero, sets Done and switches both off.
    EXPECT_EQ(sim().SimRunState, "OFF");
    EXPECT_TRUE(w.Timer1.Enabled());
    EXPECT_TRUE(w.runLampLit());
    EXPECT_EQ(w.Display.Text(), "0.0");
    ticks(w, 1);
    EXPECT_DOUBLE_EQ(out(), 0);
    EXPECT_EQ(sim().SimRunState, "Done");
    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_FALSE(w.runLampLit());
}

TEST_F(TickTest, FreeRunStops)
{
    // B91 free-run: the first tick after the stop command.
    SetupDocument &doc = keysAndPot(Marabou);
    chooseCode(doc, "Combo23", 1);
    frmInverter &w = run(100);
    ticks(w, 10);
    w.StopPicture.userClick();
    // From 5 Hz a single tick goes straight to zero and to Done, without the ramp and without the
    // extra tick that a ramped stop needs.
    ticks(w, 1);
    EXPECT_EQ(out(), 0);
    EXPECT_EQ(sim().SimRunState, "Done");
    EXPECT_FALSE(w.Timer1.Enabled());
    // Closes the first window; otherwise the toggle() inside the next run() would close it instead
    // of opening one for the Titan document.
    toggle();

    // FRS while running: the next tick.
    keysAndPot(Titan);
    frmInverter &w2 = run(100);
    ticks(w2, 10);
    // Function 11 is FRS. STOP is not pressed here: the input alone takes a running drive to Done.
    sim().SimInputFunctions[11] = 1;
    ticks(w2, 1);
    EXPECT_EQ(out(), 0);
    EXPECT_EQ(sim().SimRunState, "Done");
    EXPECT_FALSE(w2.Timer1.Enabled());
    EXPECT_FALSE(w2.runLampLit());
}

// ---------------------------------------------------------------- the display

TEST_F(TickTest, StartFrequencyHoldsTheDisplayAtTheLowerLimitWhileRunning)
{
    SetupDocument &doc = keysAndPot(Marabou);
    doc.HScroll1(2).setValue(1000); // 0.05 Hz a tick
    doc.HScroll1(3).setValue(1000);
    doc.HScroll1(48).setValue(5); // B82 0.5 Hz
    frmInverter &w = run(100);
    // Six ticks of 0.05 Hz give 0.3 Hz, below the 0.5 Hz start frequency, so the display stays at
    // 0.0 although the output itself already rises. After twelve ticks 0.6 Hz is shown as it is.
    ticks(w, 6);
    EXPECT_NEAR(out(), 0.3, 1e-9);
    EXPECT_EQ(w.Display.Text(), "0.0");
    ticks(w, 6);
    EXPECT_NEAR(out(), 0.6, 1e-9);
    EXPECT_EQ(w.Display.Text(), "0.6");
    w.StopPicture.userClick();
    // The hold applies while running. On the way down the same 0.3 Hz is shown, because the state
    // is now OFF.
    ticks(w, 6);
    EXPECT_NEAR(out(), 0.3, 1e-9);
    EXPECT_EQ(w.Display.Text(), "0.3");
}

TEST_F(TickTest, UpperLimitCapsOnlyTheDisplay)
{
    SetupDocument &doc = keysAndPot(Marabou);
    doc.HScroll1(17).setValue(400);
    chooseCode(doc, "Combo20", 1); // output 11: arrival
    // With the contact set to NO, a lamp value of 1 means that the arrival signal is on.
    control<forms::CommandButton>(doc, "OutputToggle", 1).setCaption("NO");
    frmInverter &w = run(100);
    ticks(w, 81);
    EXPECT_DOUBLE_EQ(out(), 40.5);
    EXPECT_EQ(w.Display.Text(), "40.0");
    // The output goes on to 50 Hz behind a display held at 40.0. The arrival signal comes on all
    // the same, so it follows the real output and not the displayed value.
    ticks(w, 19);
    EXPECT_DOUBLE_EQ(out(), 50);
    EXPECT_EQ(w.Display.Text(), "40.0");
    EXPECT_EQ(w.TBOutput(1).Value(), 1);
}

TEST_F(TickTest, JumpBand)
{
    struct Case {
        const char *name;
        int pot;
        double from;
        const char *display;
    };
    // The band runs from 20 - 1 to 20 + 1 Hz. Rising from 19.0 the output becomes 19.5 and the
    // display holds the lower edge; falling from 21.0 it becomes 20.5 and the display holds the
    // upper edge. Resting at 20, the target of a 40 % pot, also shows the upper edge.
    const Case cases[] = {
        {"rising", 100, 19.0, "19.0"},
        {"falling", 0, 21.0, "21.0"},
        {"resting", 40, 20.0, "21.0"},
        {"outside", 100, 17.0, "17.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetupDocument &doc = keysAndPot(Marabou);
        doc.HScroll1(19).setValue(200); // A63 20 Hz
        doc.HScroll1(22).setValue(10);  // A64 1 Hz
        frmInverter &w = run(c.pot);
        // Starting from a forced output saves the ramp up to the band; the single tick then makes
        // one 0.5 Hz step towards the pot's target.
        sim().SimOutputFrequency = c.from;
        ticks(w, 1);
        EXPECT_EQ(w.Display.Text(), c.display);
        toggle();
        doc.Unload();
    }
}

TEST_F(TickTest, AJumpBandAtZeroIsIgnored)
{
    SetupDocument &doc = keysAndPot(Marabou);
    doc.HScroll1(19).setValue(0);
    doc.HScroll1(22).setValue(10);
    frmInverter &w = run(100);
    // The output of 0.5 Hz would lie inside a 1 Hz band around zero, yet it is shown unchanged.
    ticks(w, 1);
    EXPECT_EQ(w.Display.Text(), "0.5");
}

TEST_F(TickTest, TheDisplayUsesAPointInEveryLocale)
{
    // A default-constructed QLocale copies the current default. That default is shared by the
    // whole process, so it is put back before the checks to keep later tests unaffected.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    keysAndPot(Titan).HScroll1(2).setValue(-9901);
    frmInverter &w = run(100);
    ticks(w, 25);
    QLocale::setDefault(previous);
    EXPECT_EQ(w.Display.Text(), "12.5");
}

// ---------------------------------------------------------------- standstill, jog, trip

TEST_F(TickTest, JogIsArmedAtStandstillAndTheNextRunJogsInOneTick)
{
    SetupDocument &doc = keysAndPot(Marabou);
    doc.HScroll1(46).setValue(60); // A38 6 Hz
    frmInverter &w = run(100);
    ticks(w, 2);
    sim().SimInputFunctions[6] = 1;
    w.StopPicture.userClick();
    // The output is at 1.0 Hz, so two ticks bring it to zero and the third sets Done. That
    // standstill tick arms the jog and loads A38 as the fixed frequency.
    ticks(w, 3);
    EXPECT_EQ(sim().SimRunState, "Done");
    EXPECT_EQ(sim().SimJogActive, 1);
    EXPECT_DOUBLE_EQ(sim().SimFixedFrequency, 6);
    w.RunPicture.userClick();
    // One tick jumps to the full 6 Hz, where the ordinary ramp would have given 0.5 Hz.
    ticks(w, 1);
    EXPECT_DOUBLE_EQ(out(), 6);
    EXPECT_EQ(w.Display.Text(), "6.0");
}

TEST_F(TickTest, ATripDisplayStopsEveryTick)
{
    keysAndPot(Marabou);
    frmInverter &w = run(100);
    ticks(w, 4);
    // The text E12 in the display is itself what marks a trip for the tick; no other flag is set
    // here.
    w.Display.setText("E12");
    w.TBOutput(1).setValue(1);
    w.RunPicture.userClick();
    ticks(w, 3);
    // The timer must still be on, which proves that the three ticks really ran and left output,
    // display and lamp alone. The output stays at 4 x 0.5 = 2.0 Hz.
    EXPECT_TRUE(w.Timer1.Enabled());
    EXPECT_DOUBLE_EQ(out(), 2.0);
    EXPECT_EQ(w.Display.Text(), "E12");
    EXPECT_EQ(w.TBOutput(1).Value(), 1);
}

// ---------------------------------------------------------------- frequency reference

class ReferenceTest : public SimulatorTest {
protected:
    // The target of one tick's reference steps for the active document.
    static double target(const PanelReferences &panel)
    {
        // Repeats the reference steps of a tick without a window. The order matters:
        // computeTarget() writes the target into sim(), and applyRangeLimits() then works on that
        // value. The active document is used, so a test must create or activate its document
        // first.
        const SetupDocument &doc = *active();
        const int cls = simulator::simulationClass(doc);
        const double maxF = forms::Val(doc.Tab1P(1).Text());
        const simulator::AnalogMaps maps = simulator::analogMaps(doc, cls, maxF);
        simulator::computeTarget(doc, cls, maxF, maps, panel, sim());
        simulator::applyRangeLimits(doc, cls, maps, sim());
        return sim().SimTargetFrequency;
    }
    // The fields are pot, voltage, current and O2, all in percent; O2 may be negative, down to
    // -100.
    static PanelReferences v(double volts, double current = 0, double o2 = 0) { return {0, volts, current, o2}; }
    static void terminalsAnd(SetupDocument &doc) { chooseNumber(doc, "Combo1", 1); }
    // The O characteristic A11, A12 (Hz) and A13, A14 (%).
    static void voltageMap(SetupDocument &doc, int a11, int a12, const char *a13, const char *a14)
    {
        // Frequencies come in as whole hertz and are stored in tenths, while the percentages are
        // plain text fields.
        doc.HScroll1(5).setValue(a11 * 10);
        doc.HScroll1(6).setValue(a12 * 10);
        doc.Tab1P(7).setText(a13);
        doc.Tab1P(8).setText(a14);
    }
};

TEST_F(ReferenceTest, DefaultMapsGiveMaxFTimesThePercentage)
{
    SetupDocument &doc = newDocument(Marabou);
    terminalsAnd(doc);
    EXPECT_DOUBLE_EQ(target(v(50)), 25);
    // Voltage and current are added and capped at 100 %.
    EXPECT_DOUBLE_EQ(target(v(70, 60)), 50);
    EXPECT_DOUBLE_EQ(target(v(20, 10)), 15);
}

TEST_F(ReferenceTest, TheVoltageCharacteristicWithItsRangeAndStartPattern)
{
    SetupDocument &doc = newDocument(Marabou);
    terminalsAnd(doc);
    voltageMap(doc, 10, 50, "20", "80");
    chooseNumber(doc, "Combo3", 0);
    // The line runs from 20 %, 10 Hz to 80 %, 50 Hz, so 50 % gives 10 + 30 x 40 / 60 = 30 Hz. At
    // 10 % and 100 % it would give about 3.3 and 63.3 Hz, which are brought to the ends, 10 and 50
    // Hz.
    EXPECT_NEAR(target(v(50)), 30, 1e-9);
    EXPECT_NEAR(target(v(10)), 10, 1e-9);
    EXPECT_NEAR(target(v(100)), 50, 1e-9);
    // With Combo3 at 1, an input below the start point gives 0 Hz instead of the lower end of the
    // range.
    chooseNumber(doc, "Combo3", 1);
    EXPECT_NEAR(target(v(10)), 0, 1e-9);
}

TEST_F(ReferenceTest, CurrentSelectAssignedAndActive)
{
    SetupDocument &doc = newDocument(Marabou);
    terminalsAnd(doc);
    sim().SimCurrentSelectAssigned = 1;
    EXPECT_DOUBLE_EQ(target(v(50, 20)), 25); // the voltage input alone
    sim().SimInputFunctions[16] = 1;
    EXPECT_DOUBLE_EQ(target(v(50, 20)), 10); // the current input alone

    SetupDocument &titan = newDocument(Titan);
    terminalsAnd(titan);
    titan.HScroll1(121).setValue(400); // A102 40 Hz over 0 to 100 %
    titan.Tab1P(122).setText("0");
    titan.Tab1P(123).setText("100");
    // The current input's own map gives 50 % of 40 Hz = 20. The voltage input, also at 50 %, would
    // have given 25, so the result shows which input was used.
    EXPECT_DOUBLE_EQ(target(v(50, 50)), 20); // through the OI map (A005 0)
}

TEST_F(ReferenceTest, TitanWithoutCurrentSelectSumsInPercentOfMaxF)
{
    SetupDocument &doc = newDocument(Titan);
    terminalsAnd(doc);
    sim().SimCurrentSelectAssigned = 0;
    doc.HScroll1(6).setValue(200); // the O map plays no part
    // The percentages are added first and then held between 0 and 100: 30 + 20 + 10 gives 60 % of
    // 50 Hz = 30, 10 - 50 gives 0, and 80 + 50 gives 100 %.
    EXPECT_DOUBLE_EQ(target(v(30, 20, 10)), 30);
    EXPECT_DOUBLE_EQ(target(v(10, 0, -50)), 0);
    EXPECT_DOUBLE_EQ(target(v(80, 50, 0)), 50);
}

TEST_F(ReferenceTest, TheDesignO2MapWithAuxiliaryReference)
{
    SetupDocument &doc = newDocument(Titan);
    terminalsAnd(doc);
    sim().SimCurrentSelectAssigned = 1;
    chooseNumber(doc, "Combo39", 1);
    EXPECT_DOUBLE_EQ(target(v(50, 0, -100)), 0); // 25 - 50, negative gives 0
    // O2 at 20 % adds 10 Hz to the 25 Hz of the voltage input.
    EXPECT_DOUBLE_EQ(target(v(50, 0, 20)), 35);
    chooseNumber(doc, "Combo39", 2);
    EXPECT_DOUBLE_EQ(target(v(50, 0, -100)), 25); // made positive
}

TEST_F(ReferenceTest, AnUnknownSourceKeepsTheTarget)
{
    SetupDocument &doc = newDocument(Titan);
    chooseNumber(doc, "Combo1", 3);
    // A value that no source would produce here: 100 % voltage would give 50 Hz, so 12.5 can only
    // be the old target.
    sim().SimTargetFrequency = 12.5;
    EXPECT_DOUBLE_EQ(target(v(100)), 12.5);
}

TEST_F(ReferenceTest, OverridesAreBroughtIntoTheVoltageRange)
{
    SetupDocument &doc = newDocument(Marabou);
    terminalsAnd(doc);
    voltageMap(doc, 10, 40, "0", "100");
    chooseNumber(doc, "Combo3", 0);
    sim().SimMultiSpeedActive = 1;
    sim().SimFixedFrequency = 45;
    // The fixed frequency replaces the 0 % voltage input, but the range of 10 to 40 Hz still
    // holds: 45 becomes 40 and 5 becomes 10.
    EXPECT_DOUBLE_EQ(target(v(0)), 40);
    sim().SimFixedFrequency = 5;
    EXPECT_DOUBLE_EQ(target(v(0)), 10);
    // Jog wins over the source too, with the potentiometer.
    chooseNumber(doc, "Combo1", 0);
    sim().SimMultiSpeedActive = 0;
    sim().SimJogActive = 1;
    sim().SimFixedFrequency = 3;
    // Neither the 80 % pot nor the 10 Hz lower end has an effect; the jog frequency of 3 Hz passes
    // unchanged.
    EXPECT_DOUBLE_EQ(target({80, 0, 0, 0}), 3);
}

TEST_F(ReferenceTest, InternalSettingAndPotentiometer)
{
    SetupDocument &doc = newDocument(Marabou);
    chooseNumber(doc, "Combo1", 2);
    doc.HScroll1(4).setValue(123);
    EXPECT_DOUBLE_EQ(target(v(100)), 12.3);
    chooseNumber(doc, "Combo1", 0);
    EXPECT_DOUBLE_EQ(target({30, 100, 0, 0}), 15);
}

TEST(AnalogMapTest, ALineThroughTwoPointsAndOneWithoutSlope)
{
    const AnalogMap m{20, 80, 10, 50};
    // The arguments are the two inputs followed by the two outputs. The map itself does not limit:
    // 110 % gives 10 + 90 x 40 / 60 = 70, although hi() is 50.
    EXPECT_NEAR(m(50), 30, 1e-9);
    EXPECT_NEAR(m(110), 70, 1e-9);
    EXPECT_EQ(m.lo(), 10);
    EXPECT_EQ(m.hi(), 50);
    // Two equal inputs have no slope to divide by, so the first output is returned for any input.
    const AnalogMap flat{30, 30, 10, 50};
    EXPECT_EQ(flat(0), 10);
    EXPECT_EQ(flat(30), 10);
    EXPECT_EQ(flat(100), 10);
}

// ---------------------------------------------------------------- up and down

class UpDownTest : public TickTest {
protected:
    // One tick with UP and/or DWN held, on a document running from the pot at 0 %.
    int tickWith(SetupDocument &doc, bool up, bool down, int f01)
    {
        doc.HScroll1(4).setValue(f01);
        // The first call opens the window and later calls reuse it, as a second run() would close
        // it.
        frmInverter &w = inverter() ? *inverter() : run(0);
        // State, timer and both inputs are set on each call, so nothing from an earlier call
        // decides the result. ticks() would do nothing with the timer off.
        sim().SimRunState = "ON";
        w.Timer1.setEnabled(true);
        sim().SimInputFunctions[27] = up ? 1 : 0;
        sim().SimInputFunctions[28] = down ? 1 : 0;
        ticks(w, 1);
        return doc.HScroll1(4).Value();
    }
};

TEST_F(UpDownTest, F01FollowsTheRampRoundedHalfToEvenInsideItsRange)
{
    SetupDocument &doc = keysAndPot(Marabou);
    doc.HScroll1(2).setValue(1000); // 10 a = 0.5
    doc.HScroll1(3).setValue(500);  // 10 d = 1
    // The raw F01 moves by ten times the frequency step, as it counts tenths of a hertz. 100 + 0.5
    // rounds to the even 100, but 101 + 0.5 to the even 102.
    EXPECT_EQ(tickWith(doc, true, false, 100), 100);
    EXPECT_EQ(tickWith(doc, true, false, 101), 102);
    EXPECT_EQ(tickWith(doc, false, true, 101), 100);
    EXPECT_EQ(tickWith(doc, true, true, 101), 101); // 101.5 -> 102, then 101
    EXPECT_EQ(tickWith(doc, true, false, 500), 500);
    EXPECT_EQ(tickWith(doc, false, true, 0), 0);
    doc.HScroll1(2).setValue(30000); // F02 3000 s: 10 a rounds to nothing
    EXPECT_EQ(tickWith(doc, true, false, 250), 250);
}

TEST_F(UpDownTest, AnF01WriteIsAnOrdinaryEditInsideTheTick)
{
    SetupDocument &doc = keysAndPot(Marabou);
    frmInverter &w = run(0);
    doc.FileChange.setText("No");
    // Cleared after the window is open, so that the tick alone accounts for what is counted.
    marks.clear();
    sim().SimInputFunctions[27] = 1;
    int marksDuringTick = -1;
    std::string changeDuringTick;
    // The existing handler is kept and called first, so the values are recorded right after the
    // ordinary edit handling and still inside the tick.
    doc.HScroll1(4).Change = [&, previous = doc.HScroll1(4).Change] {
        previous();
        marksDuringTick = static_cast<int>(marks.size());
        changeDuringTick = doc.FileChange.Text();
    };
    ticks(w, 1);
    // One tick of 0.5 Hz is 5 raw steps of F01.
    EXPECT_EQ(doc.HScroll1(4).Value(), 5);
    EXPECT_EQ(changeDuringTick, "Yes");
    EXPECT_GE(marksDuringTick, 1);
}

TEST_F(UpDownTest, TitanClearsF001WhileDeceleratingWithUpAssigned)
{
    SetupDocument &doc = keysAndPot(Titan);
    doc.Tab1P(36).setText("27-UP(Motorpot increase)");
    chooseNumber(doc, "Combo76", 0);
    doc.HScroll1(4).setValue(300);
    frmInverter &w = run(100);
    ticks(w, 4);
    // While the drive is rising F001 keeps its 30 Hz; the first decelerating tick after STOP
    // clears it.
    EXPECT_EQ(doc.HScroll1(4).Value(), 300);
    w.StopPicture.userClick();
    ticks(w, 1);
    EXPECT_EQ(doc.HScroll1(4).Value(), 0);

    // With the store setting, F001 stays.
    toggle();
    chooseNumber(doc, "Combo76", 1);
    // The same document is used again with UP still assigned, so the cleared F001 has to be set
    // anew.
    doc.HScroll1(4).setValue(300);
    frmInverter &w2 = run(100);
    ticks(w2, 2);
    w2.StopPicture.userClick();
    ticks(w2, 1);
    EXPECT_EQ(doc.HScroll1(4).Value(), 300);
}

} // namespace
