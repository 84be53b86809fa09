/*
 * Sets the output lamps from a table of conditions. Each function code has a step that switches it
 * off, followed by one that switches it on, and applyOutputSteps tests them in table order against
 * one reading. A lamp is written only when a step for its code holds; otherwise it keeps its
 * state, which is what gives the level functions their hysteresis. When both steps of a code hold,
 * the later one decides.
 */
#include "simulator/OutputTerminals.h"

#include <array>

#include "simulator/SimDocument.h"

namespace orvane::simulator {

namespace {

using R = OutputReading;

bool stopped(const R &r) { return r.display == "0.0" || r.display == "- - - -" || r.display == "E12"; }
bool tripOrReset(const R &r) { return r.display == "- - - -" || r.display == "E12"; }

// Above a level with hysteresis (codes 2 and 24) and inside a window (codes 6 and 25).
bool belowOff(const R &r, double off) { return r.f < off || r.shown == 0 || tripOrReset(r); }
bool aboveOn(const R &r, double on) { return r.f > on && r.shown != 0; }
// Exactly on an edge neither this nor insideWindow need hold, so the lamp then stays as it was.
bool outsideWindow(const R &r, double low, double high)
{
    return r.f < low || r.f > high || r.shown == 0 || tripOrReset(r);
}
bool insideWindow(const R &r, double low, double high) { return r.f > low && r.f < high && r.shown != 0; }

// The order matters: ro100Steps takes the first eight entries, so steps for the titan panel alone
// belong after them. With C042 at 50 and C043 at 40, code 2 switches on above 50 and off below 40,
// and at 45 changes nothing. For code 0, an output of 0.04 Hz displays as "0.0" and both steps
// hold; the on step comes second and wins.
constexpr std::array<OutputStep, 16> kSteps = {{
    {5, false, [](const R &r) { return r.display != "E12"; }},
    {5, true, [](const R &r) { return r.display == "E12"; }},
    {0, false, [](const R &r) { return stopped(r); }},
    {0, true, [](const R &r) { return r.f != 0; }},
    {1, false, [](const R &r) { return stopped(r) || r.f != r.t; }},
    {1, true, [](const R &r) { return !stopped(r) && r.f == r.t; }},
    {2, false, [](const R &r) { return belowOff(r, r.C043); }},
    {2, true, [](const R &r) { return aboveOn(r, r.C042); }},
    {6, false, [](const R &r) { return outsideWindow(r, r.C042, r.C043); }},
    {6, true, [](const R &r) { return insideWindow(r, r.C042, r.C043); }},
    {24, false, [](const R &r) { return belowOff(r, r.C046); }},
    {24, true, [](const R &r) { return aboveOn(r, r.C045); }},
    {25, false, [](const R &r) { return outsideWindow(r, r.C045, r.C046); }},
    {25, true, [](const R &r) { return insideWindow(r, r.C045, r.C046); }},
    {21, false, [](const R &r) { return r.f > r.C063 || r.runState == "Done" || tripOrReset(r); }},
    {21, true, [](const R &r) { return r.f <= r.C063 && r.runState == "ON"; }},
}};

// Lamp and toggle numbers differ: the relay is lamp 0 but toggle 2, the same toggle TBInput_Click
// reads on an external trip.
constexpr std::array<OutputTerminal, 3> kRO100Outputs = {{
    {0, "Combo22", 2},
    {1, "Combo20", 1},
    {2, "Combo21", 0},
}};

// Here the relay's toggle is 5, again matching TBInput_Click.
constexpr std::array<OutputTerminal, 6> kDA300Outputs = {{
    {0, "Combo22", 5},
    {1, "Combo20", 0},
    {2, "Combo21", 1},
    {3, "Combo34", 2},
    {4, "Combo35", 3},
    {5, "Combo36", 4},
}};

} // namespace

std::span<const OutputTerminal> ro100Outputs() { return kRO100Outputs; }
std::span<const OutputTerminal> da300Outputs() { return kDA300Outputs; }
std::span<const OutputStep> ro100Steps() { return std::span(kSteps).first(8); }
std::span<const OutputStep> da300Steps() { return kSteps; }

int lampValue(bool functionActive, const std::string &contactCaption)
{
    const bool normallyOpen = contactCaption == "NO";
    // Equal flags mean a closed contact: an active function on "NO" or an inactive one on a
    // normally closed contact gives 1.
    return functionActive == normallyOpen ? 1 : 0;
}

void applyOutputSteps(const document::SetupDocument &doc, std::span<const OutputTerminal> outputs,
                      std::span<const OutputStep> steps, const OutputReading &reading,
                      forms::ControlArray<forms::CheckBox> &lamps, forms::Line &line1, forms::Line &line2)
{
    for (const OutputStep &step : steps) {
        if (!step.holds(reading))
            continue;
        for (const OutputTerminal &output : outputs) {
            if (choiceCode(doc, output.functionList) != step.code)
                continue;
            lamps(output.lamp).setValue(lampValue(step.active, contactCaption(doc, "OutputToggle", output.toggle)));
        }
    }
    // Read back only after all steps have run, so the blade follows the relay's final state, even
    // when no step wrote it.
    const bool toUpper = lamps(0).Value() == 1;
    line1.setVisible(toUpper);
    line2.setVisible(!toUpper);
}

} // namespace orvane::simulator
