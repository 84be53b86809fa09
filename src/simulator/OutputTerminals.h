#pragma once

#include <span>
#include <string>

#include "document/common/SetupDocument.h"
#include "forms/ControlArray.h"
#include "forms/Controls.h"

// The output terminals of the virtual inverter: one table-driven engine for both panels.
namespace orvane::simulator {

// What the output steps read of the simulated drive and of the document's thresholds (Hz).
struct OutputReading {
    double f = 0;          // SimOutputFrequency
    double t = 0;          // SimTargetFrequency
    std::string display;   // the display's text
    double shown = 0;      // the display's numeric reading
    std::string runState;  // SimRunState
    double C042 = 0, C043 = 0, C045 = 0, C046 = 0, C063 = 0;
};

// One output: its lamp TBOutput(lamp), the document's function list and its contact-type button
// OutputToggle(toggle).
struct OutputTerminal {
    int lamp;
    const char *functionList;
    int toggle;
};

// One step: when the condition holds, every output whose function has this code gets the lamp of
// the function's state.
struct OutputStep {
    int code;
    bool active;
    bool (*holds)(const OutputReading &);
};

// The outputs of the RO100-family panel (relay, 11, 12) and of the titan panel (relay, 11 to 15),
// in the order every step treats them.
std::span<const OutputTerminal> ro100Outputs();
std::span<const OutputTerminal> da300Outputs();

// The steps of the RO100-family panel (eight) and of the titan panel (sixteen); the first eight
// of the titan steps are those of the RO100-family panel.
std::span<const OutputStep> ro100Steps();
std::span<const OutputStep> da300Steps();

// The lamp of a function state: lit (1) when the contact is closed. A caption other than exactly
// "NO" counts as normally closed.
int lampValue(bool functionActive, const std::string &contactCaption);

// Runs the steps over the outputs, then draws the relay blade after the relay's lamp TBOutput(0):
// Line1 (AL0 to AL1) while it is ticked, Line2 (AL0 to AL2) while it is clear.
void applyOutputSteps(const document::SetupDocument &doc, std::span<const OutputTerminal> outputs,
                      std::span<const OutputStep> steps, const OutputReading &reading,
                      forms::ControlArray<forms::CheckBox> &lamps, forms::Line &line1, forms::Line &line2);

} // namespace orvane::simulator
