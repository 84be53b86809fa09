/*
 * Drives the virtual inverter's input terminals and checks the display, the run state and the
 * record of active functions that result. Each test builds a document, gives terminals a function
 * text and a contact, opens the panel with toggle() and then usually clicks terminals, where a
 * second click on a box releases it. Set-up comes before toggle() where the opening itself has to
 * evaluate it. The simulation state is reached through a global accessor and outlives a panel, so
 * the fixture resets it around each test, and loops over cases close the panel and unload the
 * document before going on.
 */
#include <gtest/gtest.h>

#include <string>

#include "SimulatorFixture.h"

using namespace orvane;
using namespace orvane::simtest;

namespace {

class InputTerminalsTest : public SimulatorTest {
protected:
    // Gives input terminal n (1 to 8) a function text and a contact type.
    static void assign(SetupDocument &doc, int input, const std::string &function, const char *contact = "NO")
    {
        // Function texts of inputs 1 to 7 sit in Tab1P 36 to 42, and input 8 breaks the run with
        // box 9. Input 3, for example, writes Tab1P(38) and InputToggle 2.
        const int box = input <= 6 ? 35 + input : input == 7 ? 42 : 9;
        doc.Tab1P(box).setText(function);
        control<forms::CommandButton>(doc, "InputToggle", input - 1).setCaption(contact);
    }
    static void click(frmInverter &w, int input) { w.TBInput(input - 1).userClick(); }
    // Reads the record by function code, not by terminal number: with "18-Reset" on input 5 the
    // entry to look at is fn(18).
    static int fn(int code) { return sim().SimInputFunctions[code]; }
};

// ---------------------------------------------------------------- at load

TEST_F(InputTerminalsTest, NormallyClosedTerminalsAreActiveAtLoad)
{
    SetupDocument &doc = newDocument(Marabou);
    assign(doc, 5, "18-Reset", "NC");
    assign(doc, 6, "07-DB Damping"); // a second reset terminal would be evaluated last
    // Opening evaluates the terminals once. Input 5 is unticked, and an NC contact counts as
    // active in that position, so the drive starts in reset without a click.
    frmInverter &w = *toggle();
    EXPECT_EQ(w.Display.Text(), "- - - -");
    EXPECT_EQ(sim().SimRunState, "Done");
    EXPECT_EQ(fn(18), 1);
    // Ticking the box opens the NC contact: the reset is released.
    click(w, 5);
    EXPECT_EQ(w.Display.Text(), "0.0");
}

TEST_F(InputTerminalsTest, HiddenInputsAreEvaluatedWithTheirBoxesClear)
{
    struct Case {
        const char *model;
        int input;
    };
    for (const Case &c : {Case{Titan, 6}, Case{Titan, 7}, Case{Titan, 8}, Case{Marabou, 6}}) {
        SCOPED_TRACE(std::string(c.model) + " input " + std::to_string(c.input));
        SetupDocument &doc = newDocument(c.model);
        assign(doc, c.input, "12-External Trip", "NC");
        frmInverter &w = *toggle();
        EXPECT_FALSE(w.TBInput(c.input - 1).Visible());
        EXPECT_EQ(w.Display.Text(), "E12");
        EXPECT_EQ(fn(12), 1);
        toggle();
        doc.Unload();
    }
}

// ---------------------------------------------------------------- run commands

TEST_F(InputTerminalsTest, ForwardAndReverseTogetherStopEvenWithThePanelKeys)
{
    SetupDocument &doc = newDocument(Marabou);
    chooseNumber(doc, "Combo2", 2);
    assign(doc, 1, "00-Forward");
    assign(doc, 2, "01-Reverse");
    frmInverter &w = *toggle();
    // The state is set by hand because terminal 1 gives no run command in this setting, and the
    // stop needs a running drive to show.
    sim().SimRunState = "ON";
    click(w, 1);
    EXPECT_EQ(sim().SimRunState, "ON"); // A02 2: the forward terminal gives no command
    click(w, 2);
    EXPECT_EQ(sim().SimRunState, "OFF");
}

TEST_F(InputTerminalsTest, ForwardAndReverseFromTheTerminalRail)
{
    SetupDocument &doc = newDocument(Marabou);
    assign(doc, 1, "00-Forward");
    assign(doc, 2, "01-Reverse");
    frmInverter &w = *toggle();
    click(w, 1);
    EXPECT_EQ(sim().SimRunState, "ON");
    EXPECT_TRUE(w.Timer1.Enabled());
    click(w, 1);
    EXPECT_EQ(sim().SimRunState, "OFF");
    click(w, 2);
    EXPECT_EQ(sim().SimRunState, "ON");
    click(w, 2);
    EXPECT_EQ(sim().SimRunState, "OFF");
}

TEST_F(InputTerminalsTest, TitanNoOperationCountsAsForwardInTheReverseGate)
{
    SetupDocument &doc = newDocument(Titan);
    assign(doc, 1, "00-NO(No Operation)");
    assign(doc, 2, "01-REV(Reverse run function)");
    frmInverter &w = *toggle();
    // Reverse runs alone first. Ticking input 1 then activates code 00, the number that means
    // forward on the marabou, and both together stop the drive.
    click(w, 2);
    EXPECT_EQ(sim().SimRunState, "ON");
    click(w, 1);
    EXPECT_EQ(sim().SimRunState, "OFF");
}

TEST_F(InputTerminalsTest, TitanForwardTerminal)
{
    newDocument(Titan);
    frmInverter &w = *toggle();
    // The forward terminal is box 8, counted from 0, and needs no function text. It drives
    // SimForwardState as well as the run state.
    w.TBInput(8).userClick();
    EXPECT_EQ(sim().SimForwardState, "ON");
    EXPECT_EQ(sim().SimRunState, "ON");
    w.TBInput(8).userClick();
    EXPECT_EQ(sim().SimForwardState, "OFF");
    EXPECT_EQ(sim().SimRunState, "OFF");
}

TEST_F(InputTerminalsTest, StartAndStopImpulses)
{
    SetupDocument &doc = newDocument(Titan);
    // Setting 2 takes run commands away from the forward terminal, so the start seen below comes
    // from the impulse function.
    chooseNumber(doc, "Combo2", 2);
    assign(doc, 1, "20-STA(Start impulse)");
    assign(doc, 2, "21-STP(Stop impulse)");
    frmInverter &w = *toggle();
    click(w, 1);
    EXPECT_EQ(sim().SimRunState, "ON");
    EXPECT_EQ(sim().SimForwardState, "ON");
    EXPECT_TRUE(w.Timer1.Enabled());
    click(w, 1);
    click(w, 2);
    EXPECT_EQ(sim().SimRunState, "OFF");
    EXPECT_EQ(sim().SimForwardState, "OFF");
}

// ---------------------------------------------------------------- jog and multi-speed

TEST_F(InputTerminalsTest, JogByItsStopMode)
{
    struct Case {
        const char *model;
        int stopMode;
        const char *display;
        bool armed;
    };
    // In these rows the marabou arms the jog only from a display of 0.0. The titan leaves mode 2
    // unarmed at 12.5, but modes 3 and 5 arm it while 12.5 or even E12 is shown.
    const Case cases[] = {
        {Marabou, 0, "0.0", true},  {Marabou, 0, "12.5", false}, {Marabou, 2, "12.5", false},
        {Titan, 2, "12.5", false},  {Titan, 3, "12.5", true},    {Titan, 5, "E12", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " J " + std::to_string(c.stopMode) + " " + c.display);
        SetupDocument &doc = newDocument(c.model);
        chooseNumber(doc, "Combo2", 2); // no run command from the rail
        chooseNumber(doc, "Combo15", c.stopMode);
        // The scroll bar holds tenths of a hertz: 45 gives the 4.5 expected as fixed frequency.
        doc.HScroll1(46).setValue(45);
        assign(doc, 1, "06-Jog");
        frmInverter &w = *toggle();
        sim().SimFixedFrequency = 0;
        w.Display.setText(c.display);
        click(w, 1);
        EXPECT_EQ(sim().SimJogActive, c.armed ? 1 : 0);
        EXPECT_DOUBLE_EQ(sim().SimFixedFrequency, c.armed ? 4.5 : 0);
        // Releasing an armed jog stops.
        sim().SimRunState = "ON";
        // The run state was forced to ON so that the release shows its effect: an armed jog turns
        // it OFF, an unarmed one leaves it alone.
        click(w, 1);
        EXPECT_EQ(sim().SimJogActive, 0);
        EXPECT_EQ(sim().SimRunState, c.armed ? "OFF" : "ON");
        toggle();
        doc.Unload();
    }
}

TEST_F(InputTerminalsTest, MultiSpeedBitsReadTheirSpeed)
{
    SetupDocument &doc = newDocument(Marabou);
    chooseNumber(doc, "Combo2", 2);
    assign(doc, 1, "02-Multispeed 1");
    assign(doc, 2, "03-Multispeed 2");
    assign(doc, 3, "04-Multispeed 3");
    assign(doc, 4, "05-Multispeed 4");
    // Speed n is kept in Tab1P 54 + n, boxes 55 to 69, as the text n.5, so the frequency read back
    // tells which speed was picked.
    for (int n = 1; n <= 15; ++n)
        doc.Tab1P(54 + n).setText(std::to_string(n) + ".5");
    frmInverter &w = *toggle();
    EXPECT_EQ(sim().SimMultiSpeedActive, 0);
    click(w, 1);
    EXPECT_EQ(sim().SimMultiSpeedActive, 1);
    EXPECT_DOUBLE_EQ(sim().SimFixedFrequency, 1.5);
    // Inputs 1 to 4 weigh 1, 2, 4 and 8. With 1 and 3 ticked the sum is 5, which reads 5.5; adding
    // 2 and 4 makes 15.
    click(w, 3);
    EXPECT_DOUBLE_EQ(sim().SimFixedFrequency, 5.5);
    click(w, 2);
    click(w, 4);
    EXPECT_DOUBLE_EQ(sim().SimFixedFrequency, 15.5);
    // Released in turn: 14, 12, 8, then none, which keeps the last frequency.
    for (int input = 1; input <= 3; ++input)
        click(w, input);
    EXPECT_DOUBLE_EQ(sim().SimFixedFrequency, 8.5);
    // With no bit left the multi-speed flag drops but the fixed frequency isn't cleared, so only
    // the flag tells that multi-speed has ended.
    click(w, 4);
    EXPECT_EQ(sim().SimMultiSpeedActive, 0);
    EXPECT_DOUBLE_EQ(sim().SimFixedFrequency, 8.5);
}

// ---------------------------------------------------------------- trip and reset

TEST_F(InputTerminalsTest, TripAndResetTogetherAndReleasedInTurn)
{
    SetupDocument &doc = newDocument(Marabou);
    chooseNumber(doc, "Combo2", 2);
    assign(doc, 1, "12-External Trip");
    assign(doc, 2, "18-Reset");
    frmInverter &w = *toggle();
    w.RunPicture.userClick();
    sim().SimOutputFrequency = 20;
    click(w, 1);
    EXPECT_EQ(w.Display.Text(), "E12");
    EXPECT_EQ(sim().SimOutputFrequency, 0);
    EXPECT_EQ(sim().SimRunState, "Done");
    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_FALSE(w.runLampLit());
    EXPECT_EQ(w.TBOutput(0).Value(), 0); // relay NC
    EXPECT_TRUE(w.Line2.Visible());
    // While both are active the reset's display wins. Releasing it brings E12 back because the
    // trip terminal is still ticked, and releasing the trip afterwards doesn't clear E12 either:
    // it is latched.
    click(w, 2);
    EXPECT_EQ(w.Display.Text(), "- - - -");
    click(w, 2);
    EXPECT_EQ(w.Display.Text(), "E12");
    click(w, 1);
    EXPECT_EQ(w.Display.Text(), "E12");
    // The STOP key clears it now.
    w.StopPicture.userClick();
    EXPECT_EQ(w.Display.Text(), "0.0");
}

TEST_F(InputTerminalsTest, TheTripSetsTheRelayByItsContactWhateverItsFunction)
{
    SetupDocument &doc = newDocument(Titan);
    assign(doc, 1, "12-EXT(External Fault)");
    chooseCode(doc, "Combo22", 3); // not simulated: the trip's value stays
    control<forms::CommandButton>(doc, "OutputToggle", 5).setCaption("NO");
    frmInverter &w = *toggle();
    click(w, 1);
    EXPECT_EQ(w.TBOutput(0).Value(), 1);
    EXPECT_TRUE(w.Line1.Visible());
}

// ---------------------------------------------------------------- codes and indices

TEST_F(InputTerminalsTest, AnEmptyFunctionTextWritesEntryZero)
{
    SetupDocument &doc = newDocument(Marabou);
    chooseNumber(doc, "Combo2", 2);
    assign(doc, 3, "");
    frmInverter &w = *toggle();
    // An empty text yields code 0, so the click marks the same entry as "00-Forward" would.
    click(w, 3);
    EXPECT_EQ(fn(0), 1);
}

TEST_F(InputTerminalsTest, IndicesOutsideTheBoxesRunEveryStepButTheEvaluation)
{
    for (int index : {9, -1}) {
        SCOPED_TRACE(index);
        SetupDocument &doc = newDocument(Marabou);
        frmInverter &w = *toggle();
        // Entry 0 at 1 stands for a forward command already given. The click adds nothing to the
        // record, yet its later steps act on this entry and start the drive.
        sim().SimInputFunctions[0] = 1;
        const auto before = sim().SimInputFunctions;
        w.TBInput_Click(index);
        EXPECT_EQ(sim().SimInputFunctions, before);
        EXPECT_EQ(sim().SimRunState, "ON"); // the run command of step 4
        EXPECT_TRUE(w.Timer1.Enabled());
        toggle();
        doc.Unload();
    }
}

TEST_F(InputTerminalsTest, ADA300SetUpEvaluatesItsForwardSevenAndEightBoxes)
{
    SetupDocument &doc = newDocument(PlainDA300);
    assign(doc, 7, "18-RS(External Reset)");
    frmInverter &w = *toggle();
    w.TBInput(8).userClick();
    EXPECT_EQ(sim().SimForwardState, "ON");
    EXPECT_EQ(sim().SimRunState, "ON");
    click(w, 7);
    EXPECT_EQ(w.Display.Text(), "- - - -");
}

TEST_F(InputTerminalsTest, ACodeOutsideTheRecordRecordsNothing)
{
    SetupDocument &doc = newDocument(Marabou);
    chooseNumber(doc, "Combo2", 2);
    assign(doc, 1, "-5 bogus");
    frmInverter &w = *toggle();
    const auto before = sim().SimInputFunctions;
    click(w, 1);
    EXPECT_EQ(sim().SimInputFunctions, before);
}

TEST_F(InputTerminalsTest, UpDownClearEditsF001)
{
    SetupDocument &doc = newDocument(Titan);
    chooseNumber(doc, "Combo2", 2);
    assign(doc, 1, "29-UDC(Motorpot reset)");
    doc.HScroll1(4).setValue(250);
    doc.FileChange.setText("No");
    frmInverter &w = *toggle();
    click(w, 1);
    EXPECT_EQ(doc.HScroll1(4).Value(), 0);
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
}

TEST_F(InputTerminalsTest, CurrentSelectAssignment)
{
    SetupDocument &doc = newDocument(Marabou);
    frmInverter &w = *toggle();
    EXPECT_EQ(sim().SimCurrentSelectAssigned, 0);
    assign(doc, 6, "16-Analog Input Vdc/ImA");
    // The assignment was changed with the panel open. A click on a different terminal is enough to
    // have the flag worked out again, since it depends on the assigned functions and not on the
    // active ones.
    click(w, 1);
    EXPECT_EQ(sim().SimCurrentSelectAssigned, 1);
    toggle();
    // Titan inputs 7 and 8 count as well.
    SetupDocument &titan = newDocument(Titan);
    assign(titan, 2, "00-NO(No Operation)");
    assign(titan, 8, "16-AT(Switch-over to ref. 4-20mA)");
    toggle();
    EXPECT_EQ(sim().SimCurrentSelectAssigned, 1);
}

// ---------------------------------------------------------------- a new opening

TEST_F(InputTerminalsTest, AFreeRunLeftActiveDoesNotOutliveTheOpening)
{
    SetupDocument &first = newDocument(Marabou);
    assign(first, 1, "11-Free Run Stop");
    frmInverter *w = toggle();
    click(*w, 1);
    EXPECT_EQ(fn(11), 1);
    toggle();

    SetupDocument &second = newDocument(Marabou);
    chooseNumber(second, "Combo1", 0);
    chooseNumber(second, "Combo2", 2);
    w = toggle();
    w->PotRef.setValue(100);
    w->RunPicture.userClick();
    // The timer handler is called directly for one tick, so no waiting is needed. That tick raises
    // the output from standstill to 0.5 Hz, which shows that the old free run isn't holding the
    // drive.
    w->Timer1_Timer();
    EXPECT_DOUBLE_EQ(sim().SimOutputFrequency, 0.5);
    EXPECT_EQ(sim().SimRunState, "ON");
}

} // namespace
