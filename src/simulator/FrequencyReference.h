#pragma once

#include "document/common/SetupDocument.h"
#include "simulator/SimulationState.h"

// The frequency the simulated inverter is asked to run at: the frequency source of the set-up,
// the panel's reference sliders through the set-up's analog input characteristics, the jog and
// multi-speed override, the range of the input in use, and the up and down terminal functions.
namespace orvane::simulator {

// An analog input characteristic: the straight line through (x1 %, f1 Hz) and (x2 %, f2 Hz).
struct AnalogMap {
    double x1 = 0, x2 = 100, f1 = 0, f2 = 0;
    // The frequency at x, also outside x1 to x2; with x1 equal to x2 there is no slope and every
    // input gives f1.
    double operator()(double x) const;
    double lo() const;
    double hi() const;
};

// The maps of a tick: the voltage input O (both classes; it serves OI too in class 1), and in
// class 3 the current input OI and the bipolar input O2, with their corrections for maxF.
struct AnalogMaps {
    AnalogMap O, OI, O2;
};
AnalogMaps analogMaps(const document::SetupDocument &doc, int cls, double maxF);

// The window's reference sliders: pot p (%), voltage v, current c (% of span), O2 o2 (-100..100).
struct PanelReferences {
    double p = 0, v = 0, c = 0, o2 = 0;
};

// SimTargetFrequency by the frequency source, then the jog and multi-speed override. A source
// the simulation does not know leaves the target as it was.
void computeTarget(const document::SetupDocument &doc, int cls, double maxF, const AnalogMaps &maps,
                   const PanelReferences &panel, SimulationState &sim);

// The range of the analog input in use, then the sign: the simulation knows no reverse.
void applyRangeLimits(const document::SetupDocument &doc, int cls, const AnalogMaps &maps, SimulationState &sim);

// The up and down terminal functions on F01 (acceleration step a and deceleration step d, Hz per
// tick), and in class 3 the clearing of F001 while decelerating. Each write is an ordinary edit of
// the document's F01 slider.
void upAndDown(document::SetupDocument &doc, int cls, double a, double d, const SimulationState &sim);

} // namespace orvane::simulator
