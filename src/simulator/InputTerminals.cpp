#include <optional>

#include "forms/basic.h"
#include "simulator/SimDocument.h"
#include "simulator/SimulationState.h"
#include "simulator/frmInverter.h"

// The input terminals of the virtual inverter: each box evaluated into the record of active
// functions, and what the recorded functions decide.
namespace orvane::simulator {

using document::SetupDocument;

namespace {

enum Code {
    Forward = 0,
    Reverse = 1,
    MultiSpeed1 = 2,
    Jog = 6,
    ExternalTrip = 12,
    CurrentSelect = 16,
    Reset = 18,
    StartImpulse = 20,
    StopImpulse = 21,
    UpDownClear = 29,
};

constexpr int F01 = 4;
constexpr int JogFrequency = 46;
constexpr int FirstMultiSpeedBox = 54;

// The function text box of input box Index (0 to 7).
int functionBox(int Index)
{
    if (Index <= 5)
        return 36 + Index;
    return Index == 6 ? 42 : 9;
}

// Whether a terminal's function is active: closed with "NO" or open with "NC". Another caption
// or box value gives nothing.
std::optional<bool> functionActive(const std::string &contact, int box)
{
    if (box != 0 && box != 1)
        return std::nullopt;
    if (contact == "NO")
        return box == 1;
    if (contact == "NC")
        return box == 0;
    return std::nullopt;
}

} // namespace

void frmInverter::TBInput_Click(int Index)
{
    SetupDocument *doc = document::activeSetupDocument();
    if (!doc)
        return;
    SimulationState &sim = simulation();
    const int cls = simulationClass(*doc);
    layoutFor(*doc);

    // The terminal.
    const bool evaluated = (Index >= 0 && Index <= 5) || (cls == 3 && Index >= 6 && Index <= 8);
    if (evaluated) {
        const std::optional<bool> active =
            functionActive(contactCaption(*doc, "InputToggle", Index), TBInput(Index).Value());
        if (active && Index == 8) {
            sim.SimForwardState = *active ? "ON" : "OFF";
        } else if (active) {
            const double code = leadingNumber(parameterText(*doc, functionBox(Index)), 2);
            if (code >= 0 && code <= 99)
                sim.SimInputFunctions[static_cast<int>(code)] = *active ? 1 : 0;
        }
    }
    auto on = [&sim](int code) { return sim.SimInputFunctions[code] == 1; };
    auto runFromTerminals = [&doc] { return choiceNumber(*doc, "Combo2") == 1; };
    auto run = [&] {
        sim.SimRunState = "ON";
        Timer1.setEnabled(true);
    };

    // The run command.
    const bool FW = on(Forward);
    const bool RV = on(Reverse);
    if (cls == 1 && !RV) {
        if (FW && runFromTerminals())
            run();
        if (!FW && runFromTerminals())
            sim.SimRunState = "OFF";
    }
    if (cls == 3 && !RV) {
        if (sim.SimForwardState == "ON" && runFromTerminals())
            run();
        if (sim.SimForwardState == "OFF" && runFromTerminals())
            sim.SimRunState = "OFF";
    }
    if (!FW && sim.SimForwardState == "OFF") {
        if (RV && runFromTerminals())
            run();
        if (!RV && runFromTerminals())
            sim.SimRunState = "OFF";
    }
    if (FW && RV)
        sim.SimRunState = "OFF";
    if (sim.SimForwardState == "ON" && RV)
        sim.SimRunState = "OFF";
    if (on(StartImpulse)) {
        run();
        sim.SimForwardState = "ON";
    }
    if (on(StopImpulse)) {
        sim.SimRunState = "OFF";
        sim.SimForwardState = "OFF";
    }

    // Jog: the stop modes that are invalid on run (below 3) arm it only at standstill.
    const int jogStopMode = choiceNumber(*doc, "Combo15");
    const bool standing = forms::Val(Display.Text()) == 0;
    if (on(Jog) && (jogStopMode > 2 || standing)) {
        sim.SimFixedFrequency = sliderValue(*doc, JogFrequency) / 10.0;
        sim.SimJogActive = 1;
    }
    if (!on(Jog)) {
        if (sim.SimJogActive == 1)
            sim.SimRunState = "OFF";
        sim.SimJogActive = 0;
    }

    // Multi-speed, while no jog is asked for.
    if (!on(Jog)) {
        int n = 0;
        for (int bit = 0; bit < 4; ++bit)
            if (on(MultiSpeed1 + bit))
                n += 1 << bit;
        sim.SimMultiSpeedActive = 0;
        if (n > 0) {
            sim.SimFixedFrequency = forms::Val(parameterText(*doc, FirstMultiSpeedBox + n));
            sim.SimMultiSpeedActive = 1;
        }
    }

    // Clearing of the internal speed setting: an ordinary edit of the document.
    if (on(UpDownClear))
        doc->HScroll1(F01).setValue(0);
    doc = document::activeSetupDocument();
    if (!doc)
        return;

    sim.SimCurrentSelectAssigned = anyInputCarries(*doc, cls, CurrentSelect) ? 1 : 0;

    if (on(ExternalTrip)) {
        Display.setText("E12");
        setRunLamp(false);
        Timer1.setEnabled(false);
        sim.SimOutputFrequency = 0;
        sim.SimRunState = "Done";
        const std::string relayContact = contactCaption(*doc, "OutputToggle", cls == 3 ? 5 : 2);
        TBOutput(0).setValue(relayContact == "NO" ? 1 : 0);
    }
    if (on(Reset)) {
        Display.setText("- - - -");
        setRunLamp(false);
        Timer1.setEnabled(false);
        sim.SimOutputFrequency = 0;
        sim.SimRunState = "Done";
    }
    if (!on(Reset) && Display.Text() == "- - - -")
        Display.setText("0.0");

    updateOutputs(*doc);
}

} // namespace orvane::simulator
