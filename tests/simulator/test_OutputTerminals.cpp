/*
 * Checks the output lamps and the relay blades of the virtual inverter, mainly against tables of
 * cases. A case holds one output's function and contact, the simulated drive's values, the
 * thresholds and the lamp before and after; run() writes them into an open panel and its document,
 * calls the update method of the panel's family and returns the lamp. Because the steps may switch
 * a lamp on, switch it off or leave it alone, the earlier lamp value is part of the input. The
 * remaining tests set up a panel by hand or check the step tables directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimulatorFixture.h"
#include "simulator/OutputTerminals.h"

using namespace orvane;
using namespace orvane::simtest;

namespace {

// One call of the output steps: the function and contact of one output, the simulated drive, the
// thresholds (Hz) and the lamp before and after.
struct OutputCase {
    const char *name;
    int code;
    const char *contact;
    // Output frequency, followed by the target frequency. The display text is given separately
    // because some steps go by the text shown and not by the frequency.
    double f;
    double t;
    const char *display;
    const char *runState;
    int before;
    int after;
    // C042/C43, C043/C43, C045, C046, C063.
    double c042 = 0, c043 = 0, c045 = 0, c046 = 0, c063 = 0;
};

// The cases of the functions both panels simulate (codes 0, 1, 2 and 5).
const std::vector<OutputCase> &sharedCases()
{
    // Numbers after the lamps fill C42, C43, C045, C046 and C063 in that order, and those left out
    // are 0. C42 and C43 form a hysteresis: with 40 and 30 the lamp comes on at 40.1, is kept down
    // to 30 and goes off at 29.9. Swapped to 30 and 40, 35 Hz meets both conditions and ends lit,
    // so the on step has to run after the off step. The run signal at 0 Hz goes dark with 0.0 or
    // E12 shown, but is kept with 12.5.
    static const std::vector<OutputCase> cases = {
        {"run: lit while f is not 0", 0, "NO", 0.5, 50, "0.5", "ON", 0, 1},
        {"run: lit while f is not 0, even at 0.0 shown", 0, "NO", 0.02, 0, "0.0", "OFF", 0, 1},
        {"run: dark at 0 Hz and 0.0", 0, "NO", 0, 0, "0.0", "Done", 1, 0},
        {"run: kept at 0 Hz with another text", 0, "NO", 0, 0, "12.5", "OFF", 1, 1},
        {"run: dark while E12", 0, "NO", 0, 0, "E12", "Done", 1, 0},
        {"run: NC", 0, "NC", 10, 50, "10.0", "ON", 1, 0},
        {"run: 'no' counts as NC", 0, "no", 10, 50, "10.0", "ON", 1, 0},
        {"arrival: lit at f = t", 1, "NO", 50, 50, "50.0", "ON", 0, 1},
        {"arrival: dark on the ramp", 1, "NO", 49.5, 50, "49.5", "ON", 1, 0},
        {"arrival: dark at standstill", 1, "NO", 0, 0, "0.0", "Done", 1, 0},
        {"above C42: on just above", 2, "NO", 40.1, 50, "40.1", "ON", 0, 1, 40, 30},
        {"above C42: not at exactly C42", 2, "NO", 40, 50, "40.0", "ON", 0, 0, 40, 30},
        {"above C42: kept down to C43", 2, "NO", 30, 0, "30.0", "OFF", 1, 1, 40, 30},
        {"above C42: off below C43", 2, "NO", 29.9, 0, "29.9", "OFF", 1, 0, 40, 30},
        {"above C42: C43 above C42, the later step wins", 2, "NO", 35, 50, "35.0", "ON", 0, 1, 30, 40},
        {"above C42: off while the display reads 0", 2, "NO", 45, 50, "0.0", "ON", 1, 0, 40, 30},
        {"above C42: off while E12", 2, "NO", 45, 50, "E12", "Done", 1, 0, 40, 30},
        {"above C42: off while reset", 2, "NO", 45, 50, "- - - -", "Done", 1, 0, 40, 30},
        {"alarm: NO lit while E12", 5, "NO", 0, 0, "E12", "Done", 0, 1},
        {"alarm: NO dark otherwise", 5, "NO", 0, 0, "0.0", "Done", 1, 0},
        {"alarm: NC dark while E12", 5, "NC", 0, 0, "E12", "Done", 1, 0},
        {"alarm: NC lit otherwise", 5, "NC", 20, 20, "20.0", "ON", 0, 1},
        {"overload is not simulated: kept lit", 3, "NO", 20, 20, "20.0", "ON", 1, 1},
        {"overload is not simulated: kept dark", 3, "NC", 0, 0, "E12", "Done", 0, 0},
        {"PID deviation is not simulated", 4, "NO", 0, 0, "0.0", "Done", 1, 1},
    };
    return cases;
}

// The functions only the titan panel simulates (codes 6, 21, 24 and 25), on output 13.
const std::vector<OutputCase> &titanCases()
{
    // Codes 6 and 25 light strictly inside a window, keep the lamp on its edges and clear it
    // outside; with bounds of 40 and 30 no frequency lies inside, so 35 Hz goes dark. Code 24 is a
    // hysteresis like code 2. Code 21 compares while the run state is ON: with a threshold of 3, 3
    // Hz lights the lamp and 3.1 Hz clears it, whereas 2 Hz in OFF leaves it as it was.
    static const std::vector<OutputCase> cases = {
        {"FA3: inside the window", 6, "NO", 35, 50, "35.0", "ON", 0, 1, 30, 40},
        {"FA3: kept at the lower edge", 6, "NO", 30, 50, "30.0", "ON", 1, 1, 30, 40},
        {"FA3: kept at the upper edge", 6, "NO", 40, 50, "40.0", "ON", 0, 0, 30, 40},
        {"FA3: off above", 6, "NO", 45, 50, "45.0", "ON", 1, 0, 30, 40},
        {"FA3: off below", 6, "NO", 25, 50, "25.0", "ON", 1, 0, 30, 40},
        {"FA3: reversed window never on", 6, "NO", 35, 50, "35.0", "ON", 1, 0, 40, 30},
        {"FA3: off while the display reads 0", 6, "NO", 35, 50, "0.0", "ON", 1, 0, 30, 40},
        {"FA4: on above C045", 24, "NO", 20.5, 50, "20.5", "ON", 0, 1, 0, 0, 20, 10},
        {"FA4: kept down to C046", 24, "NO", 15, 0, "15.0", "OFF", 1, 1, 0, 0, 20, 10},
        {"FA4: off below C046", 24, "NO", 9.9, 0, "9.9", "OFF", 1, 0, 0, 0, 20, 10},
        {"FA5: inside the second window", 25, "NO", 15, 50, "15.0", "ON", 0, 1, 0, 0, 10, 20},
        {"FA5: off above the second window", 25, "NO", 25, 50, "25.0", "ON", 1, 0, 0, 0, 10, 20},
        {"FA5: kept at its edge", 25, "NO", 20, 50, "20.0", "ON", 1, 1, 0, 0, 10, 20},
        {"zero speed: ON at C063", 21, "NO", 3, 50, "3.0", "ON", 0, 1, 0, 0, 0, 0, 3},
        {"zero speed: ON above C063", 21, "NO", 3.1, 50, "3.1", "ON", 1, 0, 0, 0, 0, 0, 3},
        {"zero speed: OFF below C063 keeps lit", 21, "NO", 2, 0, "2.0", "OFF", 1, 1, 0, 0, 0, 0, 3},
        {"zero speed: OFF below C063 keeps dark", 21, "NO", 2, 0, "2.0", "OFF", 0, 0, 0, 0, 0, 0, 3},
        {"zero speed: dark at standstill", 21, "NO", 0, 0, "0.0", "Done", 1, 0, 0, 0, 0, 0, 3},
        {"zero speed: ON with E12, the later step wins", 21, "NO", 0, 0, "E12", "ON", 0, 1, 0, 0, 0, 0, 3},
        {"zero speed: NC", 21, "NC", 1, 50, "1.0", "ON", 1, 0, 0, 0, 0, 0, 3},
        {"undervoltage is not simulated", 9, "NO", 20, 20, "20.0", "ON", 1, 1},
    };
    return cases;
}

class OutputTerminalsTest : public SimulatorTest {
protected:
    // Sets the case up on one output of the open panel, runs the panel's steps and returns the
    // output's lamp.
    int run(frmInverter &w, SetupDocument &doc, const simulator::OutputTerminal &output, const OutputCase &c)
    {
        const bool titan = simulator::simulationClass(doc) == 3;
        // chooseCode throws when the list lacks the code, so callers must pass only cases that the
        // output offers.
        chooseCode(doc, output.functionList, c.code);
        control<forms::CommandButton>(doc, "OutputToggle", output.toggle).setCaption(c.contact);
        // Scroll bars hold tenths, so 40 becomes 400. Thresholds a row leaves out are written as
        // 0, which clears those of the previous case on the same panel.
        doc.HScroll1(52).setValue(static_cast<int>(c.c042 * 10));
        doc.HScroll1(53).setValue(static_cast<int>(c.c043 * 10));
        if (titan) {
            doc.HScroll1(247).setValue(static_cast<int>(c.c045 * 10));
            doc.HScroll1(248).setValue(static_cast<int>(c.c046 * 10));
            doc.HScroll1(254).setValue(static_cast<int>(c.c063 * 10));
        }
        sim().SimOutputFrequency = c.f;
        sim().SimTargetFrequency = c.t;
        sim().SimRunState = c.runState;
        w.Display.setText(c.display);
        w.TBOutput(output.lamp).setValue(c.before);
        if (titan)
            w.UpdateOutputsDA300();
        else
            w.UpdateOutputsRO100();
        EXPECT_NE(w.Line1.Visible(), w.Line2.Visible()) << "exactly one relay blade";
        // The blades follow the relay lamp, output 0, even when another output is under test:
        // Line1 shows at 1, Line2 at 0.
        EXPECT_EQ(w.Line1.Visible(), w.TBOutput(0).Value() == 1);
        return w.TBOutput(output.lamp).Value();
    }
};

TEST_F(OutputTerminalsTest, SharedFunctionsOnEveryOutputOfBothPanels)
{
    for (const char *model : {Marabou, Titan}) {
        frmInverter &w = open(model);
        SetupDocument &doc = *active();
        const bool titan = simulator::simulationClass(doc) == 3;
        const auto outputs = titan ? simulator::da300Outputs() : simulator::ro100Outputs();
        for (const simulator::OutputTerminal &output : outputs) {
            for (const OutputCase &c : sharedCases()) {
                // The relay list of a marabou document offers only the alarm.
                if (!titan && output.lamp == 0 && c.code != 5)
                    continue;
                SCOPED_TRACE(std::string(model) + ", lamp " + std::to_string(output.lamp) + ": " + c.name);
                EXPECT_EQ(run(w, doc, output, c), c.after);
            }
        }
        toggle();
    }
}

TEST_F(OutputTerminalsTest, TitanFunctions)
{
    frmInverter &w = open(Titan);
    SetupDocument &doc = *active();
    for (const OutputCase &c : titanCases()) {
        for (int lamp : {3, 4}) {
            SCOPED_TRACE(std::string(c.name) + ", lamp " + std::to_string(lamp));
            EXPECT_EQ(run(w, doc, simulator::da300Outputs()[lamp], c), c.after);
        }
    }
}

TEST_F(OutputTerminalsTest, TheRelayOfANewDocumentFollowsTheTrip)
{
    for (const char *model : {Marabou, Titan}) {
        SCOPED_TRACE(model);
        frmInverter &w = open(model);
        EXPECT_EQ(w.TBOutput(0).Value(), 1);
        EXPECT_TRUE(w.Line1.Visible());
        EXPECT_FALSE(w.Line2.Visible());
        w.Display.setText("E12");
        // Index 9 is outside the terminal boxes, so no input is evaluated, but the click still
        // reaches the output steps, which read the display text just set.
        w.TBInput_Click(9);
        EXPECT_EQ(w.TBOutput(0).Value(), 0);
        EXPECT_FALSE(w.Line1.Visible());
        EXPECT_TRUE(w.Line2.Visible());
        w.Display.setText("0.0");
        w.TBInput_Click(9);
        EXPECT_EQ(w.TBOutput(0).Value(), 1);
        EXPECT_TRUE(w.Line1.Visible());
        toggle();
    }
}

TEST_F(OutputTerminalsTest, TitanOutputsWithoutAChoiceCountAsRunSignal)
{
    frmInverter &w = open(Titan);
    SetupDocument &doc = *active();
    for (int k = 2; k <= 4; ++k)
        control<forms::CommandButton>(doc, "OutputToggle", k).setCaption("NO");
    // The test is about a list with nothing chosen, so a preselected item ends it here. The empty
    // text counts as code 0, the run signal.
    ASSERT_EQ(control<forms::ComboBox>(doc, "Combo34").Text(), "");
    sim().SimOutputFrequency = 5;
    w.Display.setText("5.0");
    w.UpdateOutputsDA300();
    for (int lamp = 3; lamp <= 5; ++lamp)
        EXPECT_EQ(w.TBOutput(lamp).Value(), 1) << lamp;
    sim().SimOutputFrequency = 0;
    // The text has to read 0.0 as well: at 0 Hz with 5.0 still shown, the run lamp would keep its
    // value.
    w.Display.setText("0.0");
    w.UpdateOutputsDA300();
    for (int lamp = 3; lamp <= 5; ++lamp)
        EXPECT_EQ(w.TBOutput(lamp).Value(), 0) << lamp;
}

TEST_F(OutputTerminalsTest, ADA300SetUpDrivesTheTitanOutputs)
{
    SetupDocument &doc = newDocument(PlainDA300);
    // Setting 2 keeps the forward terminal from giving run commands, so the click below leaves the
    // ON set by hand, which code 21 needs to light the lamp.
    chooseNumber(doc, "Combo2", 2);
    frmInverter &w = *toggle();
    chooseCode(doc, "Combo34", 21);
    control<forms::CommandButton>(doc, "OutputToggle", 2).setCaption("NO");
    doc.HScroll1(254).setValue(30);
    sim().SimOutputFrequency = 1;
    sim().SimRunState = "ON";
    w.Display.setText("1.0");
    w.TBInput_Click(9);
    EXPECT_EQ(w.TBOutput(3).Value(), 1);
}

// Needs no panel or document. Only the exact text NO passes the value through; the other texts
// tried here, "NC", "no" and the empty one, invert it, so an inactive function with an empty
// contact gives 1.
TEST(OutputTables, LampTable)
{
    EXPECT_EQ(simulator::lampValue(true, "NO"), 1);
    EXPECT_EQ(simulator::lampValue(false, "NO"), 0);
    EXPECT_EQ(simulator::lampValue(true, "NC"), 0);
    EXPECT_EQ(simulator::lampValue(false, "NC"), 1);
    EXPECT_EQ(simulator::lampValue(true, "no"), 0);
    EXPECT_EQ(simulator::lampValue(false, ""), 1);
    // The sizes are asserted first because the loop below reads eight entries of both tables. It
    // holds the first eight da300 steps to the same codes, in the same order, as the ro100 ones.
    ASSERT_EQ(simulator::ro100Steps().size(), 8u);
    ASSERT_EQ(simulator::da300Steps().size(), 16u);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(simulator::ro100Steps()[i].code, simulator::da300Steps()[i].code);
}

} // namespace
